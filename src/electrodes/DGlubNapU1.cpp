/*
 * Computes and reports the resistance of a deep rod in a column of fill that reaches dL past both
 * of its ends. The user types L, To and dL. updateDerived turns them into the read-only T and La,
 * and resistance, the report and the scheme then work from those two. The general flow of checks,
 * calculation, fitting, history and report belongs to TGlubNapForm, and this class plugs in the
 * dL-specific steps through its overrides. T and La must be up to date before a calculation,
 * because T is read back from the text of its field.
 */
#include "DGlubNapU1.h"

#include "DGlubNapCalc.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "FormulaLayers.h"
#include "FormWidgets.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Key of the dL parameter in the fitting. The offer, its range field and setExtraFitValue all
// compare or pass this same string, so a changed spelling in one place would leave the dL value
// unapplied.
const QString DGlubNap1Overhang = QStringLiteral("Разность полудлин, м");

// Settles the captions, the picture and the codes that the shared form shows for this variant. The
// conditions restate the relations the code computes with: T = To + L/2 and La = L + 2*dL.
TGlubNapForm::Texts dglubNap1Texts()
{
    TGlubNapForm::Texts t;
    t.objectName = QStringLiteral("DGlubNapF1");
    t.caption = QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 2.");
    t.picture = QStringLiteral("DGlubNap1.bmp");
    t.formula = QStringLiteral(
        "Расчетная формула:   R = р/(2*П*L) * [Ln(2*La/Da) + 0,5*Ln((4*T+La)/(4*T-La)) + pа/p*Ln(Da/D)], Ом");
    t.defaultName = QStringLiteral("Глубинный заземлитель 1.");
    t.conditions = QStringList{QStringLiteral("L >> D"),
                               QStringLiteral("To >= dL"),
                               QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                               QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"),
                               QStringLiteral("T = To + L/2"),
                               QStringLiteral("La = L+2*dL"),
                               QStringLiteral("p = L / (L1/p1+L2/p2+...+Ln/pn)")};
    t.tip = 4;
    t.code = 109;
    t.help = 110;
    t.depthCaption = QStringLiteral("To - расстояние от поверхности земли до заземлителя, м:");
    // To = 0 is ruled out here: dL has to be positive and may not exceed To, so a rod starting at
    // the surface would leave no permitted dL.
    t.depthMayBeZero = false;
    t.depthPopupTitle = QStringLiteral("То - расстояние от поверхности земли до заземлителя");
    t.depthLegend = QStringLiteral(" Т, м - расстояние от поверхности земли до заземлителя, м.");
    t.psrCaption = QStringLiteral("р - среднее удельное сопротивление грунта по глубине скважины, Ом м:");
    t.fitDaBegin = QStringLiteral("0,1");
    t.fitDaEnd = QStringLiteral("1");
    return t;
}

// dL against To as the check compares them: at 3 decimals.
bool dglubNap1OverhangFits(double dl, double to) { return num::round(dl, 3) <= num::round(to, 3); }

}  // namespace

// Adds the dL input and the derived T and La rows to the shared form, then registers checks,
// fitting and sibling forms. The textChanged handler is connected after the default 0,15 is set,
// so that default does not trigger it.
TDGlubNapF1::TDGlubNapF1(QWidget* parent) : TGlubNapForm(dglubNap1Texts(), parent)
{
    lbldL = makeLabel(QStringLiteral("lbldL"), QStringLiteral("dL - разность полудлин наполнителя и заземлителя, м:"));
    Edit_dL = makeInput(QStringLiteral("Edit_dL"), QStringLiteral("0,15"));
    SpinButton4 = MakeSpin(this, QStringLiteral("SpinButton4"), Edit_dL, 0.1);
    SpinButton5 = MakeSpin(this, QStringLiteral("SpinButton5"), Edit_dL, 0.01);
    addInputRow(lbldL, Edit_dL, {SpinButton4, SpinButton5});
    lblT = makeLabel(QStringLiteral("lblT"), QStringLiteral("T - глубина заложения, м:"));
    // T and La are result fields: updateDerived overwrites them whenever the inputs change, so
    // nothing else should treat them as a place for user input.
    EditT = MakeResultEdit(this, QStringLiteral("EditT"), QString(), 70);
    EditT->setMinimumWidth(60);
    addInputRow(lblT, EditT, {});
    lblLa = makeLabel(QStringLiteral("lblLa"), QStringLiteral("La - длина наполнителя, м:"));
    EditLa = MakeResultEdit(this, QStringLiteral("EditLa"), QString(), 70);
    EditLa->setMinimumWidth(60);
    addInputRow(lblLa, EditLa, {});
    addRequiredField(Edit_dL);

    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addCheck(Edit_dL, Check::PositiveFloat, QStringLiteral("разности полудлин наполнителя и заземлителя"));
    addCheck(EditDa, Check::PositiveFloat, QStringLiteral("диаметра наполнителя"));
    addTailChecks();
    // Besides keeping the fill below the surface, this keeps the second logarithm defined. Since
    // 4T - La = 4To + L - 2dL, the denominator stays positive when dL does not exceed To. With To
    // = 0,7, L = 10 and dL = 0,15 it is 2,8 + 10 - 0,3 = 12,5.
    addCondition([this](const FormValues& v) {
        return refuseUnless(dglubNap1OverhangFits(v(Edit_dL), v(EditGlub)), QStringLiteral("Ошибка. Разность полудлин наполнителя и заземлителя не должна быть больше расстояния "
                                      "от поверхности земли до верхнего края заземлителя."));
    });
    addStandardFitting();
    addGuideSibling(QStringLiteral("popDGlubNapF"), QStringLiteral("Глубинный заземлитель в многослойном грунте с наполнителем 1..."),
                    QStringLiteral("TDGlubNapF"));
    addGuideSibling(QStringLiteral("popUGlubNapF"),
                    QStringLiteral("Глубинный заземлитель у поверхности многослойного грунта с наполнителем..."),
                    QStringLiteral("TUGlubNapF"));

    // The order inside matters: recalcOrClear may start a calculation, and that needs the new La
    // and T in place first.
    connect(Edit_dL, &QLineEdit::textChanged, this, [this] {
        updateDerived();
        recalcOrClear();
    });
    // Fills T and La from the default inputs, which were set without a handler listening to dL.
    updateDerived();
}

// T depends on L and To, La on L and dL, and each is filled or blanked separately. A bad To
// therefore empties T but leaves La standing, while a bad L empties both. For To = 0,7, L = 10 and
// dL = 0,15 the sums are T = 0,7 + 5 = 5,7 and La = 10 + 0,3 = 10,3.
void TDGlubNapF1::updateDerived()
{
    // Only numbers the checks would pass: a typed 1e308 gives no T or La.
    const auto valid = [](QLineEdit* e, double& v) {
        return CheckPositiveFloat(e, QString(), false) && CheckInputMaximum(e, QString(), false) && num::tryParse(e->text(), v);
    };
    double l = 0, to = 0, dl = 0;
    const bool lOk = valid(EditDlina, l), toOk = valid(EditGlub, to), dlOk = valid(Edit_dL, dl);
    EditT->setText(lOk && toOk ? dglubnap::MiddleDepthText(to, l) : QString());
    EditLa->setText(lOk && dlOk ? dglubnap::FillLengthText(l, dl) : QString());
}

// Completes the values for a calculation. The caller must have set v.l already, since La is
// rebuilt from it and the dL just read. Text that does not parse counts as 0.
void TDGlubNapF1::readExtra(Values& v) const
{
    v.dl = num::parseOr(Edit_dL->text(), 0);
    v.t = num::parseOr(EditT->text(), 0);
    v.la = num::parseOr(dglubnap::FillLengthText(v.l, v.dl), 0);  // as EditLa shows it
}

// Puts one trial dL into the values during fitting and returns false for a parameter that is not
// its own. T is left alone because it does not depend on dL.
bool TDGlubNapF1::setExtraFitValue(Values& v, const QString& name, double value)
{
    if (name != DGlubNap1Overhang) return false;
    v.dl = value;
    // La has to follow at once, as resistance reads v.la and not v.dl. A trial dL of 0,25 on L =
    // 10 gives La = 10,5.
    v.la = v.l + 2 * v.dl;
    return true;
}

// Shows the fitted values in the form. A changed dL text fires the handler, which rewrites T and
// La from the inputs, so T is written after it.
void TDGlubNapF1::writeBackExtra(const Values& v)
{
    Edit_dL->setText(num::general(v.dl));
    // After the handlers of L, To and dL: the fitted T keeps its third decimal.
    EditT->setText(num::general(v.t));
}

// Offers dL for fitting as a falling range, from 1 down to 0,1 by 0,05, in line with its message
// that the initial value is greater than the final one.
void TDGlubNapF1::addExtraFitting()
{
    addFitParam(FitOffer{DGlubNap1Overhang, QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("0,05"),
                         QStringLiteral("double"), QStringLiteral("0"), QString(),
                         QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("dL, м"),
                         QStringLiteral("dL, м - разность полудлин, м")},
                Edit_dL);
    addFitRangeField(Edit_dL, 2, DGlubNap1Overhang);
}

// Holds trial values to the rule of the input check, so fitting cannot settle on a dL the form
// would then refuse. With To = 0,7 a trial dL of 0,75 is rejected and 0,7 is accepted.
bool TDGlubNapF1::fitConditions(const Values& v) const { return v.dl > 0 && dglubNap1OverhangFits(v.dl, v.to); }

TGlubNapForm::Outcome TDGlubNapF1::resistance(const Values& v, const dglub::Lengths& lengths) const
{
    Outcome out;
    // Without a mean resistivity there is nothing to put into the formula, so the outcome goes
    // back as meanResistivity left it.
    if (!meanResistivity(lengths, out)) return out;
    // Here out.psr carries the mean soil resistivity, not a dimensionless coefficient. By the
    // header's formula, ρ = 100, ρa = 20, L = 10, T = 5,7, La = 10,3, Da = 0,5 and D = 0,05 give
    // 100/(20π) * (3,718 + 0,487 + 0,461), about 7,43 Ом.
    out.r = dglubnap::ResistanceByFillLength(out.psr, dglubnap::FillResistivity(v.ro0a, v.ka), v.l, v.t, v.la, v.da, v.d);
    return out;
}

// Assembles the line from the texts on screen, so EditPsr and EditVS1 must already show the new
// result. The diameter has no such field here and comes as a number.
QString TDGlubNapF1::calculationLine(double d) const
{
    return dglubnap::LineByFillLength(EditPsr->text(), pFrame->EditRo->text(), EditDlina->text(), EditT->text(),
                                      EditLa->text(), EditDa->text(), num::general(d), EditVS1->text());
}

// Saves dL under the column "A". restoreExtra, extraLoadColumns and extraLoadTitles use the same
// key and must change together with it. T and La are left out because they follow from the inputs.
hist::Values TDGlubNapF1::extraStored() const { return {{QStringLiteral("A"), Edit_dL->text()}}; }

// Setting the text runs the dL handler when the text differs, and that refreshes La for the
// restored calculation.
void TDGlubNapF1::restoreExtra(const std::function<QString(const QString&)>& field)
{
    Edit_dL->setText(field(QStringLiteral("A")));
}

QStringList TDGlubNapF1::extraLoadColumns() const { return {QStringLiteral("A")}; }

QHash<QString, QString> TDGlubNapF1::extraLoadTitles() const { return {{QStringLiteral("A"), QStringLiteral("dL, м")}}; }

QStringList TDGlubNapF1::extraLoadLegend() const
{
    return {QStringLiteral(" dL, м - разность полудлин наполнителя и заземлителя, м.")};
}

double TDGlubNapF1::schemeOverhang() const { return num::parseOr(Edit_dL->text(), 0); }

// Hands the scheme a depth in every case: an empty T becomes 0, not an absent value.
std::optional<double> TDGlubNapF1::schemeMiddleDepth() const { return num::parseOr(EditT->text(), 0); }

QString TDGlubNapF1::fillDescription(bool pictures) const
{
    // The two branches differ in the last letter of the diameter's symbol, Cyrillic with pictures
    // and Latin without, so a text search for one does not find the other.
    return QStringLiteral("длиной La = ") + EditLa->text()
           + (pictures ? QStringLiteral(" м и диаметром Dа = ") : QStringLiteral(" м и диаметром Da = ")) + EditDa->text();
}

// This method uses no tabulated ratios, so the paragraph shows how T was obtained instead. With To
// = 0,7 and L = 10 the second line reads 0,7+10/2 = 5,7.
void TDGlubNapF1::writeReportRatios(ReportWriter& word)
{
    const QString to = EditGlub->text();
    WordTypeText(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя То = ") + to
                     + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения заземлителя Т = To+L/2 = ") + to + u'+' + EditDlina->text()
                     + QStringLiteral("/2 = ") + EditT->text() + QStringLiteral(" м.\r"),
                 word);
}

namespace {

// R = ρ/(2*П*L) * [ Ln(2La/Da) + 0,5*Ln((4T+La)/(4T-La)) + ρa/ρ*Ln(Da/D) ] in letters or numbers.
struct DGlubNap1Terms {
    // Texts of the formula's slots in drawing order. ro and da are each drawn twice, ro over 2*П*L
    // and again under roA, da under 2*La and again over D. Both users of the struct fill it by
    // position, so a member inserted here would silently shift the strings after it.
    QString ro, twoPiL, la2, da, t4p, t4m, roA, d, end;
    // Index and Greek-letter marks for the resistivities; they stay empty when the slots hold
    // numbers.
    FormulaMarks roMarks, roAMarks, roDenMarks;
};

// Draws the formula from left to right on one centre line. Each call moves x past what it drew, so
// the order of calls is the order on paper. The same routine serves letters and numbers, which
// keeps both pictures alike.
void dglubNap1Draw(draw::Bitmap& bm, const DGlubNap1Terms& t)
{
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    // The height leaves room for a fraction: two text lines plus 16. The width of 1000 is
    // provisional until the end of the formula is known.
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    DrawFormulaFraction(bm, y, t.ro, t.twoPiL, t.roMarks, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * [ Ln"), x);
    DrawFraction(bm, y, t.la2, t.da, x);
    DrawCenteredText(bm, y, QStringLiteral(" + 0,5*Ln"), x);
    DrawFraction(bm, y, t.t4p, t.t4m, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    DrawFormulaFraction(bm, y, t.roA, t.ro, t.roAMarks, t.roDenMarks, x);
    DrawCenteredText(bm, y, QStringLiteral("*Ln"), x);
    DrawFraction(bm, y, t.da, t.d, x);
    DrawCenteredText(bm, y, t.end, x);
    // Cuts the provisional width down to the drawn part plus a margin of 10, equal to the one on
    // the left.
    bm.setSize(x + 10, bm.height());
}

// Builds the symbolic version. The texts hold a Latin r, which the marks turn into the Greek
// letter. With subscriptA false the marks of the fill's resistivity are made from "r" alone,
// though its text stays "ra".
DGlubNap1Terms dglubNap1Letters(const QString& end, bool subscriptA)
{
    DGlubNap1Terms t{QStringLiteral("r"), QStringLiteral("2*П*L"), QStringLiteral("2*La"), QStringLiteral("Da"),
                     QStringLiteral("4*T+La"), QStringLiteral("4*T-La"), QStringLiteral("ra"), QStringLiteral("D"), end,
                     {}, {}, {}};
    t.roMarks = formula::greekWithIndex(QStringLiteral("r"));
    t.roDenMarks = t.roMarks;
    t.roAMarks = subscriptA ? formula::greekWithIndex(QStringLiteral("ra")) : formula::greekWithIndex(QStringLiteral("r"));
    return t;
}

}  // namespace

void TDGlubNapF1::DrawFormulaPekv(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormulaK(bm, QStringLiteral("r"), QStringLiteral("L"), QString());
}

void TDGlubNapF1::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    dglubNap1Draw(bm, dglubNap1Letters(QStringLiteral(" ], Ом,"), false));
}

// Writes the formula twice, first in letters and then with the numbers and the result. Without
// pictures both go in as typed text and the method returns early; with pictures both are bitmaps.
void TDGlubNapF1::writeReportFormulas(ReportWriter& word, bool pictures)
{
    const QString ro = EditPsr->text(), roA = pFrame->EditRo->text(), l = EditDlina->text(), la = EditLa->text(),
                  t = EditT->text(), da = EditDa->text(), d = num::general(diameter()), r = EditVS1->text();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("/(2*П*L) * [Ln(2*La/Da) + 0,5*Ln((4*T+La)/(4*T-La)) + "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("a"), word);
        WordTypeText(QStringLiteral("/"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("*Ln(Da/D)], Ом;\r"), word);
        WordTypeText(dglubnap::LineByFillLength(ro, roA, l, t, la, da, d, r) + QStringLiteral(".\r"), word);
        return;
    }
    draw::Bitmap bm = NewFormulaBitmap();
    dglubNap1Draw(bm, dglubNap1Letters(QStringLiteral(" ], Ом;"), true));
    WordInsertFormulaBitmap(bm, word, reportCounter_);
    // The bitmap is used again without clearing it here, because dglubNap1Draw resets its size and
    // content first. The three empty marks leave the numbers as plain text.
    dglubNap1Draw(bm, {ro, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l, QStringLiteral("2*") + la, da, QStringLiteral("4*") + t + u'+' + la,
                       QStringLiteral("4*") + t + u'-' + la, roA, d, QStringLiteral(" ] = ") + r + QStringLiteral(" Ом."),
                       {}, {}, {}});
    WordInsertFormulaBitmap(bm, word, reportCounter_);
}

// Gives a null pointer when the registry yields no form of this class, so callers have to test it.
TDGlubNapF1* DGlubNapF1() { return qobject_cast<TDGlubNapF1*>(app::formByClass(QStringLiteral("TDGlubNapF1"))); }

namespace electrodes {

// Binds the class name to a factory and its two formula drawers. The name must match the one
// DGlubNapF1 looks up. The drawers ignore their integer argument.
void registerDGlubNapF1()
{
    app::bindForm(QStringLiteral("TDGlubNapF1"), [] { return new TDGlubNapF1; });
    app::bindDrawer(QStringLiteral("TDGlubNapF1.DrawFormulaPekv"),
                    [](draw::Bitmap& bm, int) { TDGlubNapF1::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TDGlubNapF1.DrawFormulaR"), [](draw::Bitmap& bm, int) { TDGlubNapF1::DrawFormulaR(bm); });
}

}  // namespace electrodes
