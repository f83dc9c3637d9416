// The scheme, the two reports and the formula picture of the two-layer foundation form; they
// read the texts the last calculation left and the current stand or footing.
#include "Canvas.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "FundParts.h"
#include "FundUnt2.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "TwoLayerSoil.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace fundreport2 {

QString mm(double metres) { return draw::mmText(metres); }

// ρ with its index as a formula picture marks it: the first letter in the Symbol font, the
// second as a subscript.
FormulaMarks rhoIndex()
{
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::mark(m, 2, QStringLiteral("Sub"));
    return m;
}

// R = ρЭ/ρ2 * Кф * ρ2/Lв followed by `tail`.
void drawR(draw::Bitmap& bm, const QString& tail)
{
    // The first fraction stays whole, not cancelled against the second ρ2, because the form holds
    // ρЭ/ρ2 as a single number, EditPe_P2. `tail` is the only part that differs between the
    // callers.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("r2"), rhoIndex(), rhoIndex(), x);
        DrawCenteredText(bm, y, QStringLiteral(" * Кф * "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r2"), QStringLiteral("Lв"), rhoIndex(), {}, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// Types ρ with its index into running text. The paragraph stays open, so the caller has to end it.
void rho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// ρa/ρb.
void rhoRatio(ReportWriter& word, const QString& a, const QString& b)
{
    rho(word, a);
    WordTypeText(QStringLiteral("/"), word);
    rho(word, b);
}

// Plain text followed by a subscript.
void textSub(ReportWriter& word, const QString& text, const QString& sub)
{
    WordTypeText(text, word);
    WordTypeSubscript(sub, word);
}

}  // namespace fundreport2

// The form shows the formula alone, so it ends with a full stop; the report ends it with a
// semicolon because the line with numbers follows.
void TFundFrm2::DrawFormulaR(draw::Bitmap& bm) { fundreport2::drawR(bm, QStringLiteral(", Ом.")); }

// --- scheme --------------------------------------------------------------------------------

void TFundFrm2::DrawViews(int n, draw::Bitmap& mainView, draw::Bitmap& leftView, draw::Bitmap& plan)
{
    using fundreport2::mm;
    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    const fund2::Type t = type();
    const bool footings = t == fund2::Type::FourFootings;
    const double l = height(), c = crossSize(), lv = FieldNumber(EditLv);
    // Fields 4, 5 and 6 are the plate's sides and thickness and are read for footings only. Stands
    // keep zeros here.
    const double c1 = footings ? catalogue_->value(4) : 0, c2 = footings ? catalogue_->value(5) : 0;
    const double d = footings ? catalogue_->value(6) : 0;
    // For a footing this is the stem alone, since the plate's thickness is drawn separately; for a
    // stand it is the full height.
    const double length = footings ? l - d : l;
    // Rounding to three decimals drops the binary tail of the subtraction, so that a footing level
    // with the ground is not taken for one that rises above it when the plate's label is tested
    // below.
    const double above = footings ? num::round(l - lv, 3) : l - lv;
    const double a1 = FieldNumber(EditA1), a2 = FieldNumber(EditA2), h1 = FieldNumber(EditH);
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);

    // A throwaway bitmap that only measures text: the label widths are needed before the real
    // bitmaps can be sized. It must carry the scheme font, or the measured widths would not match
    // the drawn ones.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    const int upperWidth = draw::textWidth(probe, draw::resistivityLabel(upper));
    const int lowerWidth = draw::textWidth(probe, draw::resistivityLabel(lower));
    // The left strip holds the wider of the two resistivity labels plus 37 px: widths of 60 and 75
    // give 112.
    const int wL = 37 + (lowerWidth > upperWidth ? lowerWidth : upperWidth);
    // xA is the axis of the left element, half a plate or half a stem to the right of the label
    // strip; xB lies one spacing a1 further. Later positions are measured from these axes, not
    // from the edges.
    const int xA = wL + (footings ? px(c1) : px(c)) / 2;
    const int xB = xA + px(a1);
    // The ground line leaves 40 px over the top of the element, whatever its height above ground.
    const int yG = px(above) + 40;
    // True when the plate is drawn too thin for its thickness label with 4 px to spare and the
    // footing rises above ground; the section is then made 25 px wider.
    const bool thinPlate = above > 0 && px(d) < draw::textWidth(probe, mm(d)) + 4;
    const int height = footings ? px(length) + px(d) + 105 : px(length) + 80;

    // A section: along the row (a1, c1) or across the rows (a2, c2).
    const auto section = [&](draw::Bitmap& bm, bool across) {
        int width = 0, dimX = 0;
        // Only footings have a second spacing a2. Four stands form a square, so a1 serves in both
        // directions.
        const int second = footings && across ? xA + px(a2) : xB;
        if (footings) {
            // The width runs to the outer edge of the right plate plus a margin. With xB = 350, a
            // plate of 80 px and the usual 90 px margin it is 350 + 40 + 90 = 480, which puts dimX
            // at 450.
            width = (across ? xA + px(c2) / 2 + px(a2) : xB + px(c1) / 2) + (thinPlate ? 115 : 90);
        } else {
            // A stand that rises above ground gets 25 px more, and dimX moves right by the same
            // amount.
            const int base = above != 0 ? 185 : 160;
            width = t == fund2::Type::SingleStand ? base : px(a1) + base;
            dimX = (t == fund2::Type::SingleStand ? xA : xB) + (above != 0 ? 75 : 50);
        }
        if (footings) dimX = width - 30;
        // The caller's bitmap is replaced by a new one, so the scheme font has to be set again
        // before any text is drawn.
        bm = draw::Bitmap(width, height);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, yG);
        // The soil goes in before the elements, which are then drawn over it.
        draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h1, xA, yG,
                               dimX, n);
        // `dims` is set for one element in each section, the right one when there are two, so the
        // dimensions appear once and on the side of the free margin.
        const auto element = [&](int x, bool dims) {
            if (footings) draw::DrawPrefabFoundationSection(bm, x, yG, n, length, above, c, across ? c2 : c1, d, dims);
            else draw::DrawPileSection(bm, x, yG, n, c, above, length, dims);
        };
        if (t == fund2::Type::SingleStand) {
            element(xA, true);
        } else {
            element(xA, false);
            element(second, true);
        }
    };
    // The main view has to be drawn before the plan, which takes its width. For stands the two
    // sections come out alike, since `across` changes something only for footings.
    section(mainView, false);
    section(leftView, true);

    // The plan on the upper soil's colour, its label cut off.
    const int y0 = (footings ? px(c2) : px(c)) / 2 + 40;
    // 30 px of this height are cut off again below. For a single stand of 20 px, y0 is 50 and the
    // height 130, which leaves 100 after the cut: 40 px free above the square and 40 px below it.
    const int planHeight = t == fund2::Type::SingleStand ? y0 + px(c) / 2 + 70
                           : t == fund2::Type::FourStands ? y0 + px(c) + px(a1) + 75
                                                          : y0 + px(c2) + px(a2) + 50;
    plan = draw::Bitmap(mainView.width(), planHeight);
    draw::SetSchemeFont(plan);
    draw::DrawHomogeneousSoil(plan, pFrame->ComboGrunt->currentText(), upper, 0);
    // The cut comes after the soil is drawn, because the label is part of that drawing, and before
    // the elements, which are placed for the reduced height.
    plan.setSize(plan.width(), planHeight - 30);
    // A stand from above is drawn as a pile section of length c with half of it over the "ground"
    // line at y, which makes a square centred on (x, y): for c = 0.4 m it reaches 0.2 m each way.
    const auto square = [&](int x, int y) { draw::DrawPileSection(plan, x, y, n, c, c / 2, c, false); };
    if (t == fund2::Type::SingleStand) {
        square(xA, y0);
    } else if (t == fund2::Type::FourStands) {
        const int step = px(a1), half = px(c) / 2;
        for (auto [x, y] : {std::pair{xA, y0}, {xB, y0}, {xA, y0 + step}, {xB, y0 + step}}) square(x, y);
        // The dimension lines start from the lower and right edges of the outer squares and stand
        // 25 px away, in the margin left for them.
        draw::DrawHorizontalDimension(plan, xA - 1, y0 + step + half, xB - 1, y0 + step + half + 25, mm(a1), true, true);
        draw::DrawVerticalDimension(plan, xB + half, y0 - 1, xB + half + 25, y0 + step - 1, mm(a1), true, true);
    } else {
        // Rows are a2 apart and footings within a row a1 apart, so the vertical dimension shows a2
        // and the horizontal one a1.
        const int step = px(a2);
        for (auto [x, y] : {std::pair{xA, y0}, {xB, y0}, {xB, y0 + step}, {xA, y0 + step}})
            draw::DrawPrefabFoundationPlan(plan, x, y, n, c, c1, c2);
        draw::DrawHorizontalDimension(plan, xA - 1, y0 + step + px(c2) / 2, xB - 1, y0 + step + px(c2) / 2 + 25, mm(a1), true,
                                      true);
        draw::DrawVerticalDimension(plan, xB + px(c1) / 2, y0 - 1, xB + px(c1) / 2 + 25, y0 + step - 1, mm(a2), true, true);
    }
}

void TFundFrm2::ButtonFrame1btnViewSchemaClick()
{
    draw::Bitmap mainView, leftView, plan;
    // One scale from the frame serves all three views, so their sizes can be compared.
    DrawViews(ButtonFrame1->scale(), mainView, leftView, plan);
    ShowSchemeViews(mainView, &leftView, &plan);
}

// --- reports -------------------------------------------------------------------------------

void TFundFrm2::WriteReportPictures(ReportWriter& word)
{
    WordTypeText(QStringLiteral("Схема расположения фундамента:\r"), word);
    // The picture number is the type's value plus one, so reordering fund2::Type would attach the
    // wrong pictures.
    WordInsertPicture(QStringLiteral("Fund2F_%1.bmp").arg(int(type()) + 1), word);
}

// Prints the texts left on the form and in the current catalogue record without recalculating, so
// neither may have changed since the calculation. advance() runs four times for each type: after
// the soil, the parameters, the ratios and the shape coefficient.
void TFundFrm2::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    using fundreport2::rho;
    using fundreport2::rhoRatio;
    using fundreport2::textSub;
    const fund2::Type t = type();
    const bool footings = t == fund2::Type::FourFootings;
    // Ends the paragraph, unlike textSub() and rho(). A sentence with indices is therefore built
    // from those and closed by one call of line().
    const auto line = [&word](const QString& s) { WordTypeText(s + u'\r', word); };
    const QString lv = EditLv->text(), lo = EditLo->text(), a1 = EditA1->text(), a2 = EditA2->text();

    soil->writeSoilParagraph(word, EditH->text());
    advance();

    // The sentence is left open here and completed by the line that names the type.
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой железобетонный фундамент, "), word);
    line(t == fund2::Type::SingleStand  ? QStringLiteral("состоящий из одиночной стойки.")
         : t == fund2::Type::FourStands ? QStringLiteral("состоящий из четырех стоек.")
                                        : QStringLiteral("состоящий из четырех грибовидных подножников."));
    const auto field = [this](int i) { return catalogue_->text(i); };
    if (!footings) {
        for (const QString& s : {QStringLiteral("Параметры стойки:"), QStringLiteral("- марка: ") + field(1) + u';',
                                 QStringLiteral("- полная высота: L = ") + field(2) + QStringLiteral(" м;"),
                                 QStringLiteral("- поперечный размер: с = ") + field(3) + QStringLiteral(" м;")})
            line(s);
    } else {
        for (const QString& s : {QStringLiteral("Параметры грибовидного подножника:"), QStringLiteral("- марка: ") + field(1) + u';',
                                 QStringLiteral("- полная высота: L = ") + field(2) + QStringLiteral(" м;"),
                                 QStringLiteral("- поперечный размер стержня: с = ") + field(3) + QStringLiteral(" м;")})
            line(s);
        textSub(word, QStringLiteral("- длина плиты: с"), QStringLiteral("1"));
        line(QStringLiteral(" = ") + field(4) + QStringLiteral(" м;"));
        textSub(word, QStringLiteral("- ширина плиты: с"), QStringLiteral("2"));
        line(QStringLiteral(" = ") + field(5) + QStringLiteral(" м;"));
        line(QStringLiteral("- высота плиты: d = ") + field(6) + QStringLiteral(" м;"));
    }
    line(QStringLiteral("- глубина заложения: Lв = ") + lv + QStringLiteral(" м;"));
    line(QStringLiteral("- возвышение над поверхностью земли: Lо = ") + lo + QStringLiteral(" м."));
    // The spacing depends on the type: none for a single stand, one for four stands, two for
    // footings.
    if (t == fund2::Type::FourStands) line(QStringLiteral("Расстояние между стойками: а = ") + a1 + QStringLiteral(" м."));
    if (footings) {
        textSub(word, QStringLiteral("Расстояние между подножниками в ряду: а"), QStringLiteral("1"));
        line(QStringLiteral(" = ") + a1 + QStringLiteral(" м."));
        textSub(word, QStringLiteral("Расстояние между рядами подножников: а"), QStringLiteral("2"));
        line(QStringLiteral(" = ") + a2 + QStringLiteral(" м."));
    }
    advance();

    WordTypeText(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли: "), word);
    rhoRatio(word, QStringLiteral("1"), QStringLiteral("2"));
    // pFrame holds the upper layer and pFrame1 the lower one, so 200 over 50 Ohm·m prints as 4.
    line(QStringLiteral(" = ") + pFrame->EditRo->text() + u'/' + pFrame1->EditRo->text() + QStringLiteral(" = ")
         + EditP1_P2->text() + u'.');
    line(QStringLiteral("Отношение толщины верхнего слоя земли к глубине заложения фундамента: Н/Lв = ") + EditH->text() + u'/' + lv
         + QStringLiteral(" = ") + EditH_Lv->text() + u'.');
    line((footings ? QStringLiteral("Отношение поперечного размера стержня подножника к глубине заложения фундамента: c/Lв = ")
                   : QStringLiteral("Отношение поперечного размера стойки к глубине заложения фундамента: c/Lв = "))
         + field(3) + u'/' + lv + QStringLiteral(" = ") + EditC_Lv->text() + u'.');
    if (t == fund2::Type::FourStands)
        line(QStringLiteral("Отношение расстояния между стойками к глубине заложения фундамента: а/Lв = ") + a1 + u'/' + lv
             + QStringLiteral(" = ") + EditA_Lv->text() + u'.');
    // EditA_Lv has two meanings: a/Lв for four stands, but a2/Lв for footings, the spacing between
    // rows. With a2 = 5 and Lв = 2.5 it is 2.
    if (footings) {
        textSub(word, QStringLiteral("Отношение расстояния между рядами подножников к глубине заложения фундамента: а"),
                QStringLiteral("2"));
        line(QStringLiteral("/Lв = ") + a2 + u'/' + lv + QStringLiteral(" = ") + EditA_Lv->text() + u'.');
        textSub(word, QStringLiteral("Отношение расстояния между рядами подножников к расстоянию между подножниками в ряду: а"),
                QStringLiteral("2"));
        textSub(word, QStringLiteral("/а"), QStringLiteral("1"));
        line(QStringLiteral(" = ") + a2 + u'/' + a1 + QStringLiteral(" = ") + EditA2_A1->text() + u'.');
    }
    advance();

    WordTypeText(QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойной земли к удельному сопротивлению её "
                                "нижнего слоя: "),
                 word);
    // The index is a capital Э in the picture report to match the letter in the formula picture,
    // and a small э in the line report, as in its formula below.
    rhoRatio(word, pictures ? QStringLiteral("Э") : QStringLiteral("э"), QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = F("), word);
    rhoRatio(word, QStringLiteral("1"), QStringLiteral("2"));
    line(QStringLiteral("; H/Lв) = F(") + EditP1_P2->text() + QStringLiteral("; ") + EditH_Lv->text() + QStringLiteral(") = ")
         + EditPe_P2->text() + u'.');
    // The shape coefficient depends on c/Lв alone for one stand, on a/Lв as well for four stands,
    // and on a2/Lв, a2/a1 and c/Lв for footings. The numbers must follow in the order of the
    // symbols.
    if (t == fund2::Type::SingleStand) {
        line(QStringLiteral("Коэффициент формы: Кф = F(c/Lв) = F(") + EditC_Lv->text() + QStringLiteral(") = ") + EditKf->text() + u'.');
    } else if (t == fund2::Type::FourStands) {
        line(QStringLiteral("Коэффициент формы: Кф = F(a/Lв; c/Lв) = F(") + EditA_Lv->text() + QStringLiteral("; ") + EditC_Lv->text()
             + QStringLiteral(") = ") + EditKf->text() + u'.');
    } else {
        textSub(word, QStringLiteral("Коэффициент формы: Кф = F(a"), QStringLiteral("2"));
        textSub(word, QStringLiteral("/Lв; a"), QStringLiteral("2"));
        textSub(word, QStringLiteral("/a"), QStringLiteral("1"));
        line(QStringLiteral("; c/Lв) = F(") + EditA_Lv->text() + QStringLiteral("; ") + EditA2_A1->text() + QStringLiteral("; ")
             + EditC_Lv->text() + QStringLiteral(") = ") + EditKf->text() + u'.');
    }
    advance();

    line(QStringLiteral("Сопротивление железобетонного фундамента:"));
    word.alignCenter();
    const QString ro2 = pFrame1->EditRo->text(), pe = EditPe_P2->text(), kf = EditKf->text(), r = EditVS1->text();
    if (pictures) {
        draw::Bitmap bm = NewFormulaBitmap();
        // Both insertions below share this counter, so it has to be declared outside them and must
        // not be reset in between.
        int counter = 0;
        fundreport2::drawR(bm, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The same bitmap is redrawn for the numbers, which is possible only after the symbolic
        // formula has been inserted. With 1.5, 0.4, ρ2 = 100 and Lв = 2.5 the line reads 1.5 · 0.4
        // · 100/2.5 = 24 Ohm.
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = ") + pe + QStringLiteral(" * ") + kf + QStringLiteral(" * "), x);
            DrawFraction(bm, y, ro2, lv, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(QStringLiteral("R = "), word);
        rhoRatio(word, QStringLiteral("э"), QStringLiteral("2"));
        WordTypeText(QStringLiteral(" * Кф * "), word);
        rho(word, QStringLiteral("2"));
        line(QStringLiteral("/Lв, Ом."));
        line(QStringLiteral("R = ") + pe + QStringLiteral(" * ") + kf + QStringLiteral(" * ") + ro2 + u'/' + lv + QStringLiteral(" = ") + r
             + QStringLiteral(" Ом."));
    }
    // Ends the centring begun before the formulas in both forms, so that text typed after this
    // report starts at the left again.
    word.alignLeft();
}
