// The two Word reports of the standard device in two-layer soil and the formula pictures of
// its method text.
#include "StandUnD.h"

#include "FormWidgets.h"
#include "NumText.h"
#include "StandFormula.h"
#include "WordReport.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// These letters serve as whole subscripts, as the first part of a layer index ("В" + "1" gives
// "В1") and, passed to marksOf and WordTypeWithSubscripts, as the letters to be set low. They are
// Cyrillic, so a Latin B typed in a formula text would not match them.
const QString StandDV = QStringLiteral("В"), StandDG = QStringLiteral("Г");

// ρ with its index as subscript.
void standDRho(ReportWriter& word, const QString& index)
{
    // The Latin r comes out as ρ because the Symbol font has that glyph in its place. The
    // resistance r is typed with WordTypeText instead, and the two calls must not be swapped.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// η with its index as subscript.
void standDEta(ReportWriter& word, const QString& index)
{
    // In the Symbol font h is the place of η; the picture formulas use the same letter for it.
    WordTypeSymbol(QStringLiteral("h"), word);
    WordTypeSubscript(index, word);
}

// One layer's lines: the type, (the thickness,) ρ and the two design resistivities.
void standDLayer(ReportWriter& word, const TFrameP_GV* f, const QString& index, const QString& thickness)
{
    WordTypeText(QStringLiteral("- тип грунта: ") + f->ComboGrunt->currentText() + QStringLiteral(";\r"), word);
    // An empty thickness drops this line. WriteReport passes H for the upper layer and an empty
    // string for the lower one, which has no lower boundary.
    if (!thickness.isEmpty()) WordTypeText(QStringLiteral("- мощность (толщина): Н = ") + thickness + QStringLiteral(" м;\r"), word);
    const QString ro0 = f->EditRo0->text();
    WordTypeText(QStringLiteral("- удельное сопротивление слоя: "), word);
    standDRho(word, index);
    WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м;\r"), word);
    // Types the lines for one kind of electrode. The coefficient is compared as text, so only the
    // exact string "1" takes the short form. With ρ1 = 100 and k = 2 the report shows the
    // coefficient and then "ρВ1 = 100*2 = 200"; with k = 1 it shows "ρВ1 = ρ1 = 100". The product
    // is not worked out here: ro is the text the form already holds.
    const auto kind = [&](const QString& k, const QString& ro, const QString& what, const QString& sub, const QString& end) {
        if (k != u"1") {
            WordTypeText(QStringLiteral("- поправочный коэффициент для ") + what + QStringLiteral(": ") + k + QStringLiteral(";\r"), word);
            WordTypeText(QStringLiteral("- удельное сопротивление для ") + what
                             + QStringLiteral(" с учетом поправочного коэффициента: "),
                         word);
            standDRho(word, sub);
            WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ") + ro + end, word);
        } else {
            // With a coefficient of 1 the design value equals the layer's own, so the line refers
            // back to ρ with the plain index and repeats ro0; the ro argument is not used.
            WordTypeText(QStringLiteral("- удельное сопротивление для ") + what + QStringLiteral(": "), word);
            standDRho(word, sub);
            WordTypeText(QStringLiteral(" = "), word);
            standDRho(word, index);
            WordTypeText(QStringLiteral(" = ") + ro0 + end, word);
        }
    };
    // The ending is passed in because the list is one sentence: this item closes with a semicolon,
    // the conductor's item after it with a full stop.
    kind(f->EditPKV->text(), f->EditRoV->text(), QStringLiteral("вертикального электрода"), StandDV + index,
         QStringLiteral(" Ом м;\r"));
    kind(f->EditPKG->text(), f->EditRoG->text(), QStringLiteral("горизонтального проводника"), StandDG + index,
         QStringLiteral(" Ом м.\r"));
}

// "Отношение ...: ρX1/ρX2 = a/b = ratio."
void standDRatio(ReportWriter& word, const QString& what, const QString& letter, const QString& top,
                 const QString& bottom, const QString& ratio)
{
    // The ratio is printed as given, not divided here. With 100 over 50 and the field showing 2
    // the line ends "ρВ1/ρВ2 = 100/50 = 2."
    WordTypeText(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли для ") + what
                     + QStringLiteral(": "),
                 word);
    standDRho(word, letter + u'1');
    WordTypeText(QStringLiteral("/"), word);
    standDRho(word, letter + u'2');
    WordTypeText(QStringLiteral(" = ") + top + u'/' + bottom + QStringLiteral(" = ") + ratio + QStringLiteral(".\r"), word);
}

// The formula as pieces laid out from left to right: text, fraction, text. Only the numerator gets
// marks, which set its В as a subscript; the denominator is drawn as plain characters.
std::vector<standformula::Piece> standDRvPieces()
{
    return {standformula::text(QStringLiteral("Rв = ")), standformula::frac(QStringLiteral("rВ"), QStringLiteral("Nв*Кив"), standformula::marksOf(QStringLiteral("rВ"), StandDV)),
            standformula::text(QStringLiteral(", Ом,"))};
}

}  // namespace

void TStandFmD::DrawFormulaRV(draw::Bitmap& bm) { standformula::drawPieces(bm, standDRvPieces()); }

void TStandFmD::DrawFormulaRG(draw::Bitmap& bm)
{
    standformula::drawPieces(bm,
                             {standformula::text(QStringLiteral("Rг = ")),
                              standformula::frac(QStringLiteral("rГ"), QStringLiteral("Киг"), standformula::marksOf(QStringLiteral("rГ"), StandDG)),
                              standformula::text(QStringLiteral(", Ом,"))},
                             true, 0);
}

// Rods and conductor are joined in parallel, hence the product over the sum. WriteReport prints
// the same formula with the numbers of the calculation.
void TStandFmD::DrawFormulaR(draw::Bitmap& bm)
{
    standformula::drawPieces(bm,
                             {standformula::text(QStringLiteral("R = ")), standformula::frac(QStringLiteral("Rв*Rг"), QStringLiteral("Rв+Rг")),
                              standformula::text(QStringLiteral(", Ом."))},
                             true);
}

// Writes the whole calculation from the texts the form shows. Apart from S/Lв nothing is
// calculated again, so the fields must already hold the results of the current inputs. `pictures`
// chooses between formulas inserted as bitmaps and formulas typed as text, for the total of the
// rods, the conductor with the rods' influence and the whole device; the other formulas are typed
// in both reports. `advance` is called twelve times whichever branch is taken, so a new stage with
// its own call changes the number of steps the caller sees.
void TStandFmD::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString h = EditH->text(), to = EditGlub->text(), dv = cmbDiamV->currentText(), lv = EditDlinaV->text(),
                  s = EditRasSt->text(), lg = EditDlinaG->text(), nv = QString::number(SpinNV->value());
    // The four partial resistances (one rod, all rods, the conductor alone and with the rods'
    // influence) come from partTexts; the coefficients and the final R come from the fields.
    const QString a = EditA->text(), rv1 = partTexts().rv1, kiv = EditKIV->text(), rv = partTexts().rv, b = EditB->text(),
                  rg1 = partTexts().rg1, kig = EditKIG->text(), rg = partTexts().rg, r = EditR->text();
    // The one number worked out here, with at most three decimals and no trailing zeros: S = 6 and
    // L = 3 give 2, S = 5 and L = 3 give 1.667. A length that cannot be read counts as 1, so the
    // fallback itself never divides by zero.
    const QString sLv = num::format(QStringLiteral("0.###"), num::parseOr(s, 0) / num::parseOr(lv, 1));
    const QString sizeText = cmbRazmerRyad->currentText();
    // The size text reads rods per row, then number of rows: "5x3" gives b = 5 and a = 3. Without
    // an "x" rowA is empty, which does not matter in a row or a contour, where neither part is
    // typed.
    const QString rowB = sizeText.section(QLatin1Char('x'), 0, 0), rowA = sizeText.section(QLatin1Char('x'), 1, 1);
    // The counter and the bitmap last for the whole report and are shared by all its pictures.
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    const auto picture = [&](const std::vector<standformula::Piece>& pieces, int tail = 10) {
        // The one bitmap is drawn anew for each formula, so it has to be inserted before the next
        // call draws over it.
        standformula::drawPieces(bm, pieces, false, tail);
        WordInsertFormulaBitmap(bm, word, counter);
    };
    // A block: the caption left, its lines centred, then left again.
    const auto caption = [&word](const QString& c) {
        // The return ends the caption's paragraph first, so the centring takes hold from the next
        // paragraph and the caption stays left. Whoever calls this must end the block with
        // alignLeft, or the following text is centred too.
        WordTypeText(c + u'\r', word);
        word.alignCenter();
    };

    // The resistance of one rod or of the conductor alone: r = coefficient * ρ2, with the numbers.
    const auto partBlock = [&](const QString& title, const QString& sub, const QString& coefficient, const QString& value,
                               const QString& ro2, const QString& r) {
        // The parameter r hides the outer r, which is the resistance of the whole device; here it
        // is the resistance of the one part. A coefficient of 0.4 and ρВ2 = 50 give the lines "rВ
        // = A * ρВ2" and "rВ = 0.4 * 50 = 20".
        caption(title);
        WordTypeText(QStringLiteral("r"), word);
        WordTypeSubscript(sub, word);
        WordTypeText(QStringLiteral(" = ") + coefficient + QStringLiteral(" * "), word);
        // Index 2 because the coefficient multiplies the design resistivity of the lower layer;
        // the ro2 passed in has to come from FrameP_GV2 to agree with it.
        standDRho(word, sub + u'2');
        WordTypeText(QStringLiteral(", Ом;\r"), word);
        WordTypeText(QStringLiteral("r"), word);
        WordTypeSubscript(sub, word);
        WordTypeText(QStringLiteral(" = ") + value + QStringLiteral(" * ") + ro2 + QStringLiteral(" = ") + r + QStringLiteral(" Ом.\r"),
                     word);
        word.alignLeft();
    };
    // A utilisation coefficient η = F(Nв; S/Lв) with the numbers.
    const auto utilisationBlock = [&](const QString& title, const QString& sub, const QString& value) {
        // Both coefficients are shown as functions of the same two arguments, the number of rods
        // and S/Lв; only the index and the value differ. Four rods at a ratio of 2 with a value of
        // 0.7 print "ηВ = F(4; 2) = 0.7."
        caption(title);
        standDEta(word, sub);
        WordTypeText(QStringLiteral(" = F(N"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral("; S/L"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(");\r"), word);
        standDEta(word, sub);
        WordTypeText(QStringLiteral(" = F(") + SpinNV->text() + QStringLiteral("; ") + sLv + QStringLiteral(") = ") + value
                         + QStringLiteral(".\r"),
                     word);
        word.alignLeft();
    };

    // Soils.
    WordTypeText(QStringLiteral("\rГрунты в месте расположения заземляющего устройства.\rВерхний слой:\r"), word);
    standDLayer(word, FrameP_GV1, QStringLiteral("1"), h);
    WordTypeText(QStringLiteral("Нижний слой:\r"), word);
    standDLayer(word, FrameP_GV2, QStringLiteral("2"), QString());
    advance();
    // Both layers' design values are used, with the correction coefficients already in them, since
    // A and B below are shown as functions of these ratios.
    standDRatio(word, QStringLiteral("вертикального электрода"), StandDV, FrameP_GV1->EditRoV->text(),
                FrameP_GV2->EditRoV->text(), EditP1v_P2v->text());
    standDRatio(word, QStringLiteral("горизонтального проводника"), StandDG, FrameP_GV1->EditRoG->text(),
                FrameP_GV2->EditRoG->text(), EditP1g_P2g->text());
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземляющего устройства: To = ") + to + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Диаметр вертикального электрода: D"), word);
    WordTypeSubscript(StandDV, word);
    WordTypeText(QStringLiteral(" = ") + dv + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Длина вертикального электрода: L"), word);
    WordTypeSubscript(StandDV, word);
    WordTypeText(QStringLiteral(" = ") + lv + QStringLiteral(" м.\r"), word);
    advance();

    // One rod.
    caption(QStringLiteral("Коэффициент A:"));
    // The arguments are named here in the order diameter, length, H, ratio. The line with the
    // numbers is built separately and must keep that order.
    WordTypeText(QStringLiteral("A = F(D"), word);
    WordTypeSubscript(StandDV, word);
    WordTypeText(QStringLiteral("; L"), word);
    WordTypeSubscript(StandDV, word);
    WordTypeText(QStringLiteral("; H; "), word);
    standDRho(word, StandDV + u'1');
    WordTypeText(QStringLiteral("/"), word);
    standDRho(word, StandDV + u'2');
    WordTypeText(QStringLiteral(");\r"), word);
    WordTypeText(QStringLiteral("A = F(") + dv + QStringLiteral("; ") + lv + QStringLiteral("; ") + h + QStringLiteral("; ")
                     + EditP1v_P2v->text() + QStringLiteral(") = ") + a + QStringLiteral(".\r"),
                 word);
    word.alignLeft();
    advance();
    partBlock(QStringLiteral("Сопротивление одного вертикального электрода:"), StandDV, QStringLiteral("A"), a,
              FrameP_GV2->EditRoV->text(), rv1);
    advance();

    // The rods together.
    WordTypeText(QStringLiteral("Количество вертикальных электродов: N"), word);
    WordTypeSubscript(StandDV, word);
    // Row and contour are tested by name, and any other layout is described as rows. For "5x3" the
    // text gives 5 electrodes in a row and 3 rows.
    QString placed;
    if (layout() == stand::Row) placed = QStringLiteral("в ряд.");
    else if (layout() == stand::Contour) placed = QStringLiteral("в замкнутом контуре.");
    else
        placed = QStringLiteral("в рядах размером ") + sizeText + QStringLiteral(" (количество электродов в ряду: b = ") + rowB
                 + QStringLiteral(" шт., количество рядов: a = ") + rowA + QStringLiteral(" шт.).");
    // The report with pictures ends the number with a full stop, the typed one with the unit,
    // whose own dot closes the sentence. Either way the next sentence starts with its own space.
    WordTypeText(QStringLiteral(" = ") + nv + (pictures ? QStringLiteral(".") : QStringLiteral(" шт."))
                     + QStringLiteral(" Они располагаются ") + placed + u'\r',
                 word);
    WordTypeText(QStringLiteral("Расстояние между вертикальными электродами: S = ") + s + QStringLiteral(" м.\r"), word);
    utilisationBlock(QStringLiteral("Коэффициент использования вертикальных электродов:"), StandDV, kiv);
    advance();
    caption(QStringLiteral("Общее сопротивление вертикальных электродов:"));
    // The typed form needs a separate call for each change of font, which is why one formula takes
    // so many lines. With r = 20, four rods and a coefficient of 0.5 the second line reads "20 /
    // (4 * 0.5) = 10".
    if (!pictures) {
        WordTypeText(QStringLiteral("R"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(" = r"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(" / (N"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(" * "), word);
        standDEta(word, StandDV);
        WordTypeText(QStringLiteral("), Ом;\r"), word);
        WordTypeText(QStringLiteral("Rв = ") + rv1 + QStringLiteral(" / (") + nv + QStringLiteral(" * ") + kiv
                         + QStringLiteral(") = ") + rv + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // Each marksOf call gets the very text it marks, so a changed formula text has to be
        // changed in both places. The extra "h" in the denominator names the letter that stands
        // for η, as in the typed form.
        picture({standformula::text(QStringLiteral("RВ = "), standformula::marksOf(QStringLiteral("RВ = "), StandDV)),
                 standformula::frac(QStringLiteral("rВ"), QStringLiteral("NВ*hВ"), standformula::marksOf(QStringLiteral("rВ"), StandDV),
                      standformula::marksOf(QStringLiteral("NВ*hВ"), StandDV, QStringLiteral("h"))),
                 standformula::text(QStringLiteral(", Ом;"))});
        // The same formula with numbers. Only the left part has an index, so the fraction and the
        // result go without marks.
        picture({standformula::text(QStringLiteral("RВ = "), standformula::marksOf(QStringLiteral("RВ = "), StandDV)),
                 standformula::frac(rv1, SpinNV->text() + u'*' + kiv), standformula::text(QStringLiteral(" = ") + rv + QStringLiteral(" Ом."))});
    }
    word.alignLeft();
    advance();

    // The conductor.
    caption(QStringLiteral("Длина горизонтального проводника:"));
    WordTypeText(QStringLiteral("L"), word);
    WordTypeSubscript(StandDG, word);
    // Each branch types the formula in letters and prepares the matching numbers, so the two lines
    // cannot come from different layouts. The length itself is read from the form, not calculated
    // here.
    QString numbers;
    // In an open row there is one gap fewer than rods: 4 rods at 5 m give (4 - 1) * 5 = 15 m.
    if (layout() == stand::Row) {
        WordTypeText(QStringLiteral(" = (N"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(" - 1) * s, м;\r"), word);
        numbers = QStringLiteral(" = (") + nv + QStringLiteral(" - 1) * ") + s;
    } else if (layout() == stand::Contour) {
        // A closed contour has as many gaps as rods, so 4 rods at 5 m give 20 m.
        WordTypeText(QStringLiteral(" = N"), word);
        WordTypeSubscript(StandDV, word);
        WordTypeText(QStringLiteral(" * s, м;\r"), word);
        numbers = QStringLiteral(" = ") + nv + QStringLiteral(" * ") + s;
    } else {
        // The conductor joins neighbours along the rows and across them. For "5x3" at 2 m that is
        // 4*3 = 12 gaps along and 2*5 = 10 across, so 22 * 2 = 44 m.
        WordTypeText(QStringLiteral(" = [(b-1)*a + (a-1)*b] * s, м;\r"), word);
        numbers = QStringLiteral(" = [(") + rowB + QStringLiteral("-1)*") + rowA + QStringLiteral(" + (") + rowA
                  + QStringLiteral("-1)*") + rowB + QStringLiteral("] * ") + s;
    }
    WordTypeText(QStringLiteral("L"), word);
    WordTypeSubscript(StandDG, word);
    WordTypeText(numbers + QStringLiteral(" = ") + lg + QStringLiteral(" м.\r"), word);
    word.alignLeft();
    caption(QStringLiteral("Коэффициент B:"));
    // The order differs from that of A: here the ratio comes second, before H and the depth, and
    // the line with the numbers follows it.
    WordTypeText(QStringLiteral("B = F(L"), word);
    WordTypeSubscript(StandDG, word);
    WordTypeText(QStringLiteral("; "), word);
    standDRho(word, StandDG + u'1');
    WordTypeText(QStringLiteral("/"), word);
    standDRho(word, StandDG + u'2');
    WordTypeText(QStringLiteral("; H; То);\r"), word);
    WordTypeText(QStringLiteral("B = F(") + lg + QStringLiteral("; ") + EditP1g_P2g->text() + QStringLiteral("; ") + h
                     + QStringLiteral("; ") + to + QStringLiteral(") = ") + b + QStringLiteral(".\r"),
                 word);
    word.alignLeft();
    advance();
    // The conductor's own design resistivity of the lower layer is used, which may differ from the
    // rods' because each has its own correction coefficient.
    partBlock(QStringLiteral("Сопротивление только горизонтального проводника:"), StandDG, QStringLiteral("В"), b,
              FrameP_GV2->EditRoG->text(), rg1);
    advance();
    utilisationBlock(QStringLiteral("Коэффициент использования горизонтального проводника:"), StandDG, kig);
    advance();
    caption(QStringLiteral("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:"));
    if (!pictures) {
        // The formula is split at η, which needs the Symbol font; the third call therefore begins
        // with the letter Г, the index of that η.
        standformula::WordTypeWithSubscripts(QStringLiteral("RГ = rГ / "), StandDG, word);
        WordTypeSymbol(QStringLiteral("h"), word);
        standformula::WordTypeWithSubscripts(QStringLiteral("Г, Ом;\r"), StandDG, word);
        standformula::WordTypeWithSubscripts(
            QStringLiteral("RГ = ") + rg1 + QStringLiteral(" / ") + kig + QStringLiteral(" = ") + rg + QStringLiteral(" Ом.\r"),
            StandDG, word);
    } else {
        // This picture passes a tail of 0 where the others keep the default of 10.
        picture({standformula::text(QStringLiteral("RГ = "), standformula::marksOf(QStringLiteral("RГ = "), StandDG)),
                 standformula::frac(QStringLiteral("rГ"), QStringLiteral("hГ"), standformula::marksOf(QStringLiteral("rГ"), StandDG),
                      standformula::marksOf(QStringLiteral("hГ"), StandDG, QStringLiteral("h"))),
                 standformula::text(QStringLiteral(", Ом;"))},
                0);
        picture({standformula::text(QStringLiteral("RГ = "), standformula::marksOf(QStringLiteral("RГ = "), StandDG)), standformula::frac(rg1, kig),
                 standformula::text(QStringLiteral(" = ") + rg + QStringLiteral(" Ом."))});
    }
    word.alignLeft();
    advance();

    // The device.
    if (!pictures) {
        caption(QStringLiteral("Общее сопротивление заземляющего устройства:"));
        // Both letters are passed together, so every В and Г in the text becomes a subscript,
        // whichever resistance it belongs to.
        standformula::WordTypeWithSubscripts(QStringLiteral("R = RВ*RГ / (RВ +RГ), Ом;\r"), StandDV + StandDG, word);
        // The result is the parallel connection of the two parts: 10 and 40 give 10*40 / (10+40) =
        // 8. The second return leaves an empty paragraph after the report.
        WordTypeText(QStringLiteral("R = ") + rv + u'*' + rg + QStringLiteral(" / (") + rv + u'+' + rg + QStringLiteral(") = ") + r
                         + QStringLiteral(" Ом.\r\r"),
                     word);
    } else {
        caption(QStringLiteral("Общее сопротивление устройства заземления:"));
        // One set of marks serves both halves of the fraction because "RВ*RГ" and "RВ+RГ" have
        // their index letters in the same places, the second and the fifth. If either text changes
        // length, it needs marks of its own.
        const FormulaMarks rMarks = standformula::marksOf(QStringLiteral("RВ*RГ"), StandDV + StandDG);
        picture({standformula::text(QStringLiteral("R = ")), standformula::frac(QStringLiteral("RВ*RГ"), QStringLiteral("RВ+RГ"), rMarks, rMarks),
                 standformula::text(QStringLiteral(", Ом;"))});
        picture({standformula::text(QStringLiteral("R = ")), standformula::frac(rv + u'*' + rg, rv + u'+' + rg),
                 standformula::text(QStringLiteral(" = ") + r + QStringLiteral(" Ом."))});
    }
    word.alignLeft();
    advance();
}
