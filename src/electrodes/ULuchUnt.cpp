/*
 * Calculates, fits, draws and reports an electrode of n equal rays at the ground surface. Compute
 * takes the fields through luch::ComputeRSurface, which gives the resistance and the function
 * N(n), writes both back to the form and then builds the calculation line from them. FitCompute
 * runs the same arithmetic on the fit members and leaves the fields alone. WriteReport reads the
 * finished results from the fields and spells out N(n) term by term, as text or as pictures,
 * before the resistance. The drawing helpers are shared by the report and the static drawers.
 */
#include "ULuchUnt.h"

#include "Canvas.h"
#include "CountEdit.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "Messages.h"
#include "NumText.h"
#include "RayStar.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// "N(n) = Ln(1+sin(П/n))/sin(П/n) + ... + Ln(...)" of the method, ending in `tail`.
void uLuchDrawFunction(draw::Bitmap& bm, const QString& tail)
{
    // The font comes first because the bitmap height below is measured with it.
    SetFormulaFont(bm);
    const int h = draw::textHeight(bm, QStringLiteral("N(n) = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("N(n) = Ln"), x);
    DrawFraction(bm, y, QStringLiteral("1+sin(П/n)"), QStringLiteral("sin(П/n)"), x);
    // Terms two and three differ just in the multiplier before П. The first term has none and the
    // last uses the letter k, so those are drawn outside the loop.
    for (const char* k : {"2", "3"}) {
        DrawCenteredText(bm, y, QStringLiteral(" + Ln"), x);
        DrawFraction(bm, y, QStringLiteral("1+sin(%1*П/n)").arg(QLatin1String(k)), QStringLiteral("sin(%1*П/n)").arg(QLatin1String(k)), x);
    }
    DrawCenteredText(bm, y, QStringLiteral(" + ... + Ln"), x);
    DrawFraction(bm, y, QStringLiteral("1+sin(k*П/n)"), QStringLiteral("sin(k*П/n)"), x);
    EndRFormula(bm, y, tail, x);
}

// "R = ro/under * [ Ln (4*l)/D -1+N(n) ]" with the given texts.
void uLuchDrawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
                const QString& d, const QString& tail)
{
    // The square bracket opened here is not closed here: the tail has to bring the rest of it,
    // such as "-1+N(n) ]", along with the ending.
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    DrawFraction(bm, y, QStringLiteral("4*") + l, d, x);
    EndRFormula(bm, y, tail, x);
}

// `pi` as num::pi gives it for the line's result.
QString uLuchTerm(int h, const QString& n, bool numerator, const QString& pi)
{
    // The multiplier is left out for the first term. With n = 4 and pi = "3,14", h = 1 gives the
    // argument "3,14/4" and h = 3 gives "3*3,14/4", so the numerator for h = 3 reads
    // "1+sin(3*3,14/4)".
    const QString arg = (h == 1 ? pi : QString::number(h) + u'*' + pi) + u'/' + n;
    return numerator ? QStringLiteral("1+sin(") + arg + u')' : QStringLiteral("sin(") + arg + u')';
}

}  // namespace

// The two text sets are built in the initializer list because the base class needs them before
// this body runs. The body then adapts the finished base form.
TULuchFrm::TULuchFrm(QWidget* parent)
    : TRayForm(
          rayTexts({QStringLiteral("Многолучевой заземлитель у поверхности земли."),
                    QStringLiteral("ULuch.bmp"),
                    QStringLiteral("l - длина луча, м:"),
                    QStringLiteral("Расчетная формула:   R = p / (П*l*n) * [Ln(4*l/D)-1+N(n)], Ом"),
                    QStringLiteral("Label5"),
                    QStringLiteral("Label6"),
                    QStringLiteral("PanelRaschet"),
                    {QStringLiteral("l >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                     QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")},
                    46,
                    QStringLiteral("Многолучевой заземлитель у поверхности земли 1.")}),
          [] {
              RayTexts r;
              r.nMax = 100;
              r.countCaption = QStringLiteral("n - количество лучей, шт.:");
              r.countRange = QStringLiteral("(2 .. 100)");
              r.coefName = QStringLiteral("EditN_n");
              r.coefCaption = QStringLiteral("N(n) - значение функции:");
              return r;
          }(),
          parent)
{
    setObjectName(QStringLiteral("ULuchFrm"));
    // An alias, not a second widget: N(n) is shown in the coefficient field the base form already
    // has, so whatever changes EditKI changes EditN_n too.
    EditN_n = EditKI;
    ButtonFrame1->btnLinkParam->setEnabled(false);
    btnPotencial->hide();
    // findChild returns null if no widget has this name, in which case the tooltip is simply
    // skipped.
    if (QWidget* range = findChild<QWidget*>(QStringLiteral("lblRangeN")))
        range->setToolTip(QStringLiteral("Диапазон допустимых значений количества лучей"));
    addRayChecks();
    // A count typed beyond the range (even one too long for a number) is refused here too.
    addCondition([this](const FormValues& v) {
        const int n = v.count(SpinN);
        return refuseUnless(n >= SpinN->MinValue() && n <= SpinN->MaxValue(), SpinN->RangeText());
    });
    addSibling(QStringLiteral("popUGorizFm"), QStringLiteral("Горизонтальный заземлитель на поверхности земли..."),
               QStringLiteral("TUGorizFm"),
               QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. Справочник. "
                              "М.: Военное издательство. 1988."));
    // The two offers differ in type: the ray length is varied as a double, the number of rays as
    // an integer.
    finishRays(QStringLiteral("Gor"),
               FitOffer{QStringLiteral("Длина луча, м"), QStringLiteral("3"), QStringLiteral("50"), QStringLiteral("1"),
                        QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("100"),
                        QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("l, м"),
                        QStringLiteral("l, м - длина луча, м")},
               FitOffer{QStringLiteral("Количество лучей, шт."), QStringLiteral("2"), QStringLiteral("10"), QStringLiteral("1"),
                        QStringLiteral("integer"), QStringLiteral("2"), QStringLiteral("100"),
                        QStringLiteral("начальное значение меньше конечного"), 3, QStringLiteral("n, шт."),
                        QStringLiteral("n, шт. - количество лучей, шт.")});
    // The list alternates a caption with its name, so entries have to be added or removed in pairs
    // or the later ones shift.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"), QStringLiteral("Удельное сопротивление грунта, Ом м:"),
                    QStringLiteral("P"), QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct"), QStringLiteral("Размер стержня, м:"),
                    QStringLiteral("Razmer"), QStringLiteral("Длина стержня, м:"), QStringLiteral("L"),
                    QStringLiteral("Количество лучей, шт.:"), QStringLiteral("Gor")});
}

bool TULuchFrm::Compute()
{
    // A text that does not parse as a number counts as 0 here, so the form's conditions have to be
    // checked before this runs.
    const double l = num::parseOr(EditDlina->text(), 0), d = diameter();
    double ro = 0, nn = 0;
    const double r = luch::ComputeRSurface(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), l, d, SpinN->value(),
                                           ro, nn);
    // Both results have to be in their fields before ShowCalculationLine, which reads them back
    // from there. In the other order the line would show the previous calculation.
    EditVS1->setText(num::general(r));
    EditN_n->setText(num::general(nn));
    ShowCalculationLine(d);
    return true;
}

FitStep TULuchFrm::FitCompute()
{
    // The comparison is written as a negation so that a NaN length or diameter is refused as well;
    // a plain "fitL_ <= fitD_" would be false for it. The count is checked before it is converted
    // to int below.
    if (!(fitL_ > fitD_) || fitN_ < SpinN->MinValue() || fitN_ > SpinN->MaxValue()) return FitStep::violated();
    // The conversion cuts off any fraction. The resistivity and N(n) of this step are left in
    // fitRo_ and fitCoef_.
    const double r = luch::ComputeRSurface(fitRo0_, fitK_, fitL_, fitD_, int(fitN_), fitRo_, fitCoef_);
    return FitStep::result(r);
}

void TULuchFrm::ShowCalculationLine(double d)
{
    EditRaschet->setText(luch::CalculationLineSurface(pFrame->EditRo->text(), EditDlina->text(), SpinN->text(), d,
                                                      EditN_n->text(), EditVS1->text()));
}

// Writes the soil, the construction, N(n) and then the resistance, since the last formula uses the
// N(n) value shown before it. Numbers are quoted from the fields and not recalculated, so the form
// must hold a finished calculation.
void TULuchFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    WriteSoilParagraph(word, pFrame);
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой многолучевой заземлитель у поверхности земли с "
                                "длиной луча l = ")
                     + EditDlina->text() + QStringLiteral(" м.\r"),
                 word);
    // Writes the construction paragraph and returns the diameter, which the resistance formula at
    // the end needs as text.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    const QString n = SpinN->text(), nn = EditN_n->text(), ro = pFrame->EditRo->text(), l = EditDlina->text(),
                  r = EditVS1->text();
    WordTypeText(QStringLiteral("Количество лучей заземляющего устройства n = ") + n + QStringLiteral(" шт.\r"), word);
    advance();
    WordTypeText(QStringLiteral("Значение функции N(n):\r"), word);
    word.alignCenter();
    const int count = SpinN->value();
    // num::pi takes the text of the result its line leads to: nn for the N(n) lines here, r for
    // the resistance lines further down.
    const QString pi = num::pi(nn);
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    if (!pictures) {
        WordTypeText(QStringLiteral("N(n) = Ln[(1+sin(П/n))/sin(П/n)]+Ln[(1+sin(2*П/n))/sin(2*П/n)]+ ... "
                                    "+Ln[(1+sin(k*П/n))/sin(k*П/n)], где k = n-1;\r"),
                     word);
        QString line = QStringLiteral("N(n) = ");
        // There are n-1 terms with a plus sign between neighbours but not after the last. For n =
        // 4, h runs 1, 2, 3 and two signs are written; for n = 2 the sum is the single term
        // Ln[(1+sin(π/2))/sin(π/2)] = Ln 2.
        for (int h = 1; h < count; ++h) {
            line += QStringLiteral("Ln[(") + uLuchTerm(h, n, true, pi) + QStringLiteral(")/") + uLuchTerm(h, n, false, pi) + u']';
            if (h < count - 1) line += QStringLiteral(" + ");
        }
        WordTypeText(line + QStringLiteral(" = ") + nn + QStringLiteral(";\r"), word);
    } else {
        uLuchDrawFunction(bm, QStringLiteral(", где k = n-1;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The terms in lines of at most 650 pixels; a broken line ends with its sign and the
        // next one repeats it.
        SetFormulaFont(bm);
        const int hgt = draw::textHeight(bm, QStringLiteral("N(n) = "));
        ResetFormulaBitmap(bm, 1000, 2 * hgt + 16);
        int y = bm.height() / 2, x = 10;
        // Cuts the 1000-pixel working bitmap to what was drawn plus a 10-pixel margin, inserts it
        // and starts an empty line. y and x are captured by reference because the caller goes on
        // drawing with the reset values.
        const auto flush = [&] {
            bm.setSize(x + 10, bm.height());
            WordInsertFormulaBitmap(bm, word, counter);
            ResetFormulaBitmap(bm, 1000, 2 * hgt + 16);
            y = bm.height() / 2;
            x = 10;
        };
        // The first term carries the "N(n) =" heading, so it is drawn ahead of the loop. With n =
        // 2 the loop does not run and this is the whole sum.
        DrawCenteredText(bm, y, QStringLiteral("N(n) = Ln"), x);
        DrawFraction(bm, y, uLuchTerm(1, n, true, pi), uLuchTerm(1, n, false, pi), x);
        const int plus = draw::textWidth(bm, QStringLiteral(" + ")), ln = draw::textWidth(bm, QStringLiteral("Ln"));
        for (int h = 2; h < count; ++h) {
            DrawCenteredText(bm, y, QStringLiteral(" + "), x);
            const QString a = uLuchTerm(h, n, true, pi), b = uLuchTerm(h, n, false, pi);
            // x already stands behind the plus sign just drawn; the extra plus keeps room for the
            // sign that will follow this term. With x = 400, a term 200 wide, Ln 20, plus 25 and
            // the margin of 10 the total is 655, so the line breaks.
            if (MaxTextWidth(bm, a, b) + ln + x + plus + 10 > 650) {
                flush();
                DrawCenteredText(bm, y, QStringLiteral("+ Ln"), x);
            } else {
                DrawCenteredText(bm, y, QStringLiteral("Ln"), x);
            }
            DrawFraction(bm, y, a, b, x);
        }
        // The result gets the same limit as the terms. If it does not fit, the equals sign closes
        // this line and is repeated at the start of the next, as the plus sign is.
        if (draw::textWidth(bm, QStringLiteral(" = ")) + x + draw::textWidth(bm, nn) + draw::textWidth(bm, QStringLiteral("."))
                + 10
            > 650) {
            DrawCenteredText(bm, y, QStringLiteral(" = "), x);
            flush();
        }
        DrawCenteredText(bm, y, QStringLiteral(" = ") + nn + u'.', x);
        // Inserts the last line, which no break has sent to the report yet.
        flush();
    }
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Сопротивление лучевого заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (П*l*n) * [Ln(4*l/D)-1+N(n)], Ом.\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(") + num::pi(r) + QStringLiteral("*") + l + u'*' + n + QStringLiteral(") * [Ln(4*") + l
                         + u'/' + d + QStringLiteral(")-1+") + nn + QStringLiteral("] = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // BeginRFormula starts a new formula on the same bitmap, which is free again because the
        // flush above has already inserted its contents.
        uLuchDrawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*l*n"), QStringLiteral("l"), QStringLiteral("D"),
                   QStringLiteral("-1+N(n) ], Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        uLuchDrawR(bm, ro, {}, num::pi(r) + QStringLiteral("*") + l + u'*' + n, l, d,
                   QStringLiteral("-1+") + nn + QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

void TULuchFrm::DrawFormulaN_n(draw::Bitmap& bm) { uLuchDrawFunction(bm, QStringLiteral(",")); }

// The comma at the end is the one difference from the report's letter formula, which ends in a
// semicolon because the line with numbers follows it.
void TULuchFrm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    uLuchDrawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*l*n"), QStringLiteral("l"), QStringLiteral("D"),
               QStringLiteral("-1+N(n) ], Ом,"));
}

// Works from the input fields alone, so the scheme does not depend on Compute having run.
draw::StarViews TULuchFrm::DrawSchemeViews(int scale)
{
    draw::SurfaceStar s;
    s.n = SpinN->value();
    s.l = num::parseOr(EditDlina->text(), 0);
    s.d = diameter();
    s.scale = scale;
    s.ground = homogeneousGround();
    return draw::DrawSurfaceStar(s);
}

// Gives null when the registry returns null or an object of another class.
TULuchFrm* ULuchFrm() { return qobject_cast<TULuchFrm*>(app::formByClass(QStringLiteral("TULuchFrm"))); }

namespace electrodes {

void registerULuchFrm()
{
    app::bindForm(QStringLiteral("TULuchFrm"), [] { return new TULuchFrm; });
    app::bindDrawer(QStringLiteral("TULuchFrm.DrawFormulaN_n"), [](draw::Bitmap& bm, int) { TULuchFrm::DrawFormulaN_n(bm); });
    app::bindDrawer(QStringLiteral("TULuchFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TULuchFrm::DrawFormulaR(bm); });
}

}  // namespace electrodes
