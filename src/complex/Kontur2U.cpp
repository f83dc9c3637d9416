/*
 * Calculates the resistance of a contour earthing device lying wholly in the upper of two soil
 * layers. The layers' resistivities, the thickness H and the area S give an equivalent resistivity
 * ρэ, and from it R = 0,52*ρэ/√S. Compute and the fitting methods share one calculation,
 * kontur2::Calculate; Compute takes its inputs from the fields, fitting from working copies that
 * FitWriteBack later puts on the form. The calculation order and the report read ρэ and R back
 * from the form's fields, so showResult has to fill these before either is written. The remaining
 * methods draw the fixed formula pictures.
 */
#include "Kontur2U.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kontur2form {

const QString Title = QStringLiteral("Заземляющее устройство представляет собой контурный заземлитель, образованный "
                                     "горизонтальной сеткой и вертикальными электродами и полностью расположенный в "
                                     "верхнем слое земли.");

// Ten decimals at most; a B too small for them with its significant digits.
QString bText(double b)
{
    // B gets tiny when the exponent is large: with d = 0.3 and the factor 84, e**(-25.2) is about
    // 1.1e-11 and B about 3.4e-12. Ten decimals would print that as 0, so it goes to
    // num::computed, while 0.25 keeps its short form. A true zero stays 0.
    const QString ten = num::format(QStringLiteral("0.##########"), b);
    return b != 0 && num::parseOr(ten, 0) == 0 ? num::computed(b) : ten;
}

// A one-line formula: the height of one line of "d = " + 10, the pen from x 10.
void lineFormula(draw::Bitmap& bm, const QString& text, const FormulaMarks& marks)
{
    // The font comes first because the height below is measured with it. The width of 1000 is
    // provisional: `x` moves along with the drawn text, and the bitmap is cut to its end plus a
    // margin of 10.
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, draw::textHeight(bm, QStringLiteral("d = ")) + 10);
    int x = 10;
    DrawCenteredFormulaText(bm, bm.height() / 2, text, marks, x);
    bm.setSize(x + 10, bm.height());
}

// ρЭ = ρ1·(...) + ρ2·(...): the marks in increasing order of position.
FormulaMarks pekvMarks(int second, int highFrom, int highTo, int tailFrom)
{
    // Positions count from 1. The first four marks fit any text that begins "rЭ = r1": r at 1 and
    // 6 is drawn as ρ in the Symbol font, with its index at 2 and 7. The arguments give what moves
    // with the length of the first exponent; the tail is the four characters "-B/d".
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::mark(m, 2, QStringLiteral("Sub"));
    formula::mark(m, 6, QStringLiteral("Symbol"));
    formula::mark(m, 7, QStringLiteral("Sub"));
    formula::markRange(m, highFrom, highTo, QStringLiteral("Super"));
    formula::mark(m, second, QStringLiteral("Symbol"));
    formula::mark(m, second + 1, QStringLiteral("Sub"));
    formula::markRange(m, tailFrom, tailFrom + 3, QStringLiteral("Super"));
    return m;
}

// For a text of `length` characters followed by "1/2", this raises those last three: "S1/2" has
// length 1 and marks 2 to 4, "1001/2" has length 3 and marks 4 to 6.
FormulaMarks rootMarks(int length) { return formula::marked(length + 1, length + 3, QStringLiteral("Super")); }

}  // namespace kontur2form

// Builds the soil and area parts first, since the later declarations, checks, stored fields and
// fitting parameters refer to their widgets. The handlers that renew ρэ are connected near the
// end, so the starting texts set before them start no recalculation through them.
TKontur2F::TKontur2F(QWidget* parent) : TKonturForm(parent)
{
    setObjectName(QStringLiteral("Kontur2F"));
    setWindowTitle(QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в двухслойной "
                                  "земле."));
    ButtonFrame1->btnShodScore->setEnabled(false);
    frmEU1 = new TfrmEU(this);
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;

    EditH = MakeInputEdit(inputsBox_, QStringLiteral("EditH"), QStringLiteral("3"));
    BindFloatExitCheck(EditH);
    SpinButton1 = MakeSpin(inputsBox_, QStringLiteral("SpinButton1"), EditH, 1);
    SpinButton2 = MakeSpin(inputsBox_, QStringLiteral("SpinButton2"), EditH, 0.1);
    SpinButton3 = MakeSpin(inputsBox_, QStringLiteral("SpinButton3"), EditH, 0.01);
    AddInputGridRow(Inputs, MakeLabel(inputsBox_, QStringLiteral("Label1"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:")),
                    EditH, SpinButton1, SpinButton2, SpinButton3);
    addArea();
    EditPekv = addResultRow(QStringLiteral("EditPekv"), QStringLiteral("Label7"),
                            QStringLiteral("рэ - эквивалентное удельное сопротивление земли, Ом м:"));
    // A starting text, which stays until UpdatePekv or a calculation replaces it.
    EditPekv->setText(QStringLiteral("80"));
    layOut(soil->PageControl2);

    soil->declare();
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Kontur2.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(200, QStringLiteral("Контурный заземлитель в двухслойной земле."));
    addRequiredField(EditH);
    area->addRequired();

    soil->addChecks();
    area->addAreaCheck();
    addCheck(EditH, Check::PositiveFloat, QStringLiteral("толщины (мощности) верхнего слоя земли"));
    soil->addRangeChecks();

    soil->addStored();
    // The thickness is kept in the field L. The history list below repeats both this caption and
    // this field name, so a change to one has to be made in both places.
    addStoredEdit(EditH, QStringLiteral("L"), QStringLiteral("Толщина верхнего слоя земли, м:"));
    area->addStored();
    setHistoryList(TwoLayerSoil::historyPairs() << QStringLiteral("Толщина верхнего слоя земли, м:") << QStringLiteral("L")
                                                << KonturArea::historyPairs());

    soil->addFitParams();
    soil->addThicknessParam(EditH, QString(), QString());
    area->addFitParams();

    // Soil and thickness report their changes here; a change of the area arrives through
    // AreaChanged instead.
    soil->onValueChanged = [this](TFrameP*, bool) { UpdatePekv(); };
    connect(EditH, &QLineEdit::textChanged, this, [this] { UpdatePekv(); });
    bindInput(EditH);
    resize(1000, 700);
}

// Keeps ρэ current while the user types, without a full calculation. If one of the four inputs is
// not a positive number the field is emptied, so no value is left beside inputs it does not belong
// to.
void TKontur2F::UpdatePekv()
{
    // Called without a name and with `false`, unlike the check in SweepParameter: here it just
    // answers whether the number can be used.
    const auto number = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    std::optional<double> pe;
    const double ro1 = FieldNumber(pFrame->EditRo), ro2 = FieldNumber(pFrame1->EditRo);
    if (number(pFrame->EditRo) && number(pFrame1->EditRo) && number(EditH) && number(EditS))
        pe = kontur2::Pekv(ro1, ro2, FieldNumber(EditH), FieldNumber(EditS));
    // Equal layers give ρ1 itself, not rounded again.
    EditPekv->setText(pe ? num::computed(ro1 == ro2 ? *pe : num::roundVisible(*pe, 2)) : QString());
}

// ρэ is renewed in either case, but the automatic step is held back while the form is being
// activated.
void TKontur2F::AreaChanged()
{
    UpdatePekv();
    if (!activating()) AutoStep();
}

// isVisibleTo asks whether the frame would show if the form did, so the answer is right even
// before the form itself is on the screen.
void TKontur2F::SyncInstallationRo() { soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TKontur2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// Starts from ρ0 and Кп of each layer, not from the products shown in the ρ fields. A refusal is
// shown as a message and leaves the fields untouched; a zero ρэ gets its text through ZeroRefusal,
// other problems are shown as they come.
bool TKontur2F::Compute()
{
    const kontur2::Result r = kontur2::Calculate(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), pFrame1->GetRo0(),
                                                 FieldNumber(pFrame1->EditPKV), FieldNumber(EditH), FieldNumber(EditS));
    if (!r.ok) {
        msg::error(r.zeroPe ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    showResult(r);
    return true;
}

// WriteCalculationOrder reads ρэ and R from these two fields, so it has to come after them; called
// earlier it would print the previous result.
void TKontur2F::showResult(const kontur2::Result& r)
{
    EditPekv->setText(num::computed(r.pe));
    EditVS1->setText(num::computed(r.r));
    WriteCalculationOrder();
}

// --- calculation order -------------------------------------------------------------------------

void TKontur2F::WriteCalculationOrder()
{
    namespace f = kontur2form;
    // Inputs, ρэ and R are printed as the fields show them, while d and B, which have no field,
    // are worked out again here.
    KonturOrder o = BeginKonturOrder(f::Title, frmEU1);
    const QString h = EditH->text(), s = EditS->text(), pe = EditPekv->text();
    WriteTwoLayerSoilOrder(o, pFrame, pFrame1, h);
    o.line(QString());
    area->writeOrder(o);
    o.line(QString());
    const double ro1 = FieldNumber(pFrame->EditRo), ro2 = FieldNumber(pFrame1->EditRo);
    // H = 3 and S = 100 give d = 3 / 10 = 0.3.
    const double d = kontur2::RelativeDepth(FieldNumber(EditH), FieldNumber(EditS));
    const QString dt = num::computed(d);
    // Equal layers make one uniform soil: ρэ is their common value, and d and B are left out of
    // the text because nothing depends on them.
    if (ro1 != ro2) {
        o.line(QStringLiteral("Параметр d:"));
        o.line(QStringLiteral("d = H / S**1/2;"));
        o.both(QStringLiteral("d = ") + h + QStringLiteral(" / ") + s + QStringLiteral("**1/2 = ") + dt + u'.',
               QStringLiteral("Параметр d"), QStringLiteral("d"), dt);
        o.line(QString());
        const bool greater = ro1 > ro2;
        // This is just the printed factor. ParameterB is given the flag and not the factor, so a
        // change to the number there has to be repeated here, in the report and in the formula
        // pictures.
        const QString c = greater ? QStringLiteral("3,7") : QStringLiteral("84");
        const QString bt = f::bText(kontur2::ParameterB(d, greater));
        o.line(QStringLiteral("Дальнейший расчет выполняется для условия: p1 ") + (greater ? u'>' : u'<') + QStringLiteral(" p2."));
        o.line(QString());
        o.line(QStringLiteral("Параметр B:"));
        o.line(QStringLiteral("B = -2,3*d*Lg(1-e**(-") + c + QStringLiteral(" * d));"));
        o.both(QStringLiteral("B = -2,3*") + dt + QStringLiteral("*Lg(1-e**(-") + c + QStringLiteral(" * ") + dt
                   + QStringLiteral(")) = ") + bt + u'.',
               QStringLiteral("Параметр B"), QStringLiteral("B"), bt);
        // Since 2,3*Lg is nearly the natural logarithm, e**(-B/d) comes close to 1-e**(-c*d), and
        // the two weights add up to about 1. For d = 0.3, p1 = 100 and p2 = 50 the weights are
        // 0.670 and 0.329, so pэ is about 67.0 + 16.5 = 83.5.
        o.line(QStringLiteral("Эквивалентное удельное сопротивление земли:"));
        o.line(QStringLiteral("pэ = p1*(1-e**(-") + c + QStringLiteral(" * d)) + p2*(1-e**(-B / d)), Ом м;"));
        o.line(QStringLiteral("pэ = ") + pFrame->EditRo->text() + QStringLiteral("*(1-e**(-") + c + QStringLiteral(" * ") + dt
               + QStringLiteral(")) + ") + pFrame1->EditRo->text() + QStringLiteral("*(1-e**(-") + bt + QStringLiteral(" / ")
               + dt + QStringLiteral(")) = ") + pe + QStringLiteral(" Ом м."));
    } else {
        o.line(QStringLiteral("Выполняется условие: p1 = p2."));
        o.line(QStringLiteral("Эквивалентное удельное сопротивление земли:"));
        o.line(QStringLiteral("pэ = p1 = p2 = ") + pe + QStringLiteral(" Ом м."));
    }
    // Both branches end in the same quantity, so it is entered once after them, without a formula
    // text of its own.
    o.both(QString(), QStringLiteral("Эквивалентное удельное сопротивление земли"), QStringLiteral("pэ"), pe);
    o.line(QStringLiteral("Сопротивление растеканию заземлителя:"));
    // Continuing the example, 0.52 * 83.5 / 10 is about 4.34 Ом for S = 100.
    o.line(QStringLiteral("Rз = 0,52 * pэ / S**1/2, Ом;"));
    o.both(QStringLiteral("Rз = 0,52 * ") + pe + QStringLiteral(" / ") + s + QStringLiteral("**1/2 = ") + EditVS1->text()
               + QStringLiteral(" Ом."),
           QStringLiteral("Сопротивление растеканию заземлителя"), QStringLiteral("Rз"), EditVS1->text());
    EndKonturOrder(o, frmEU1, QStringLiteral("контурный заземлитель"), QStringLiteral("Rз"), EditVS1->text(), Memo1);
}

// --- fitting -------------------------------------------------------------------------------------

void TKontur2F::SweepParameter(QLineEdit* field, bool withTable)
{
    // A sweep needs a positive permissible resistance and an area part ready for the chosen field.
    // Either refusal returns before the common sweep starts, so nothing has to be undone.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    if (!area->prepareSweep(field)) return;
    TKonturForm::SweepParameter(field, withTable);
}

// Copies the inputs so that trial values change these copies and not the form; the fields are
// written again in FitWriteBack.
void TKontur2F::FitStart()
{
    fitSoil_ = soil->values();
    fitArea_ = area->values();
    fitH_ = FieldNumber(EditH);
    fit_ = {};
}

// Each part is asked in turn and answers true when the name is its own, which ends the search. The
// thickness is matched by the beginning of its name, so an ending added to it does no harm. A name
// that nobody knows changes nothing.
void TKontur2F::FitSet(const QString& name, double value)
{
    if (TwoLayerSoil::setValue(fitSoil_, name, value)) return;
    if (KonturArea::setValue(fitArea_, name, value)) return;
    if (name.startsWith(TwoLayerSoil::thicknessName())) fitH_ = value;
}

FitStep TKontur2F::FitCompute()
{
    const TwoLayerSoil::Values& v = fitSoil_;
    fit_ = kontur2::Calculate(v.ro01, v.k1, v.ro02, v.k2, fitH_, fitArea_.area());
    // A trial may have changed ρ0 or Кп, so the resulting ρ of both layers is put back to keep the
    // working values consistent.
    fitSoil_.ro1 = fit_.ro1;
    fitSoil_.ro2 = fit_.ro2;
    // A failed trial becomes a violated step and not a message box, because fitting calls this
    // repeatedly. A zero ρэ alone carries a reason; other failures give an empty text.
    if (!fit_.ok) return FitStep::violated(fit_.zeroPe ? ZeroRefusal(fit_.problem) : QString());
    return FitStep::result(fit_.r);
}

// The inputs are written back even when fitting failed, and before the result. Setting H makes
// UpdatePekv fill the ρэ field, so clearing that field or showing the result first would be
// overwritten.
void TKontur2F::FitWriteBack(const FitOutcome& outcome)
{
    soil->writeBack(fitSoil_.ro01, fitSoil_.k1, fitSoil_.ro02, fitSoil_.k2);
    EditH->setText(num::general(fitH_));
    area->writeBack(fitArea_);
    if (outcome.violated || !fit_.ok) {
        EditPekv->clear();
        ClearResult();
        return;
    }
    showResult(fit_);
}

// --- reports and formula pictures ---------------------------------------------------------------

void TKontur2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace f = kontur2form;
    // Like the calculation order, the report prints the texts of the fields, so it needs a
    // finished calculation on the form. The calls of `advance` mark progress between its sections.
    soil->writeSoilParagraph(word, EditH->text());
    advance();
    WordTypeText(QStringLiteral("\r") + f::Title + QStringLiteral("\r"), word);
    area->writeReport(word);
    advance();
    word.alignLeft();
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    // The formula pictures write the index as a capital Э, and the typed formula of ρэ follows
    // them when pictures are on.
    const QString e = pictures ? QStringLiteral("Э") : QStringLiteral("э");
    const QString h = EditH->text(), s = EditS->text(), pe = EditPekv->text();
    const double ro1 = FieldNumber(pFrame->EditRo), ro2 = FieldNumber(pFrame1->EditRo);
    const double d = kontur2::RelativeDepth(FieldNumber(EditH), FieldNumber(EditS));
    const QString dt = num::general(d);
    // The counter and the bitmap are shared by the formula pictures of this report; the bitmap is
    // drawn anew before each insertion.
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    if (ro1 != ro2) {
        WordTypeText(QStringLiteral("Параметр d:\r"), word);
        word.alignCenter();
        // Formulas with a fraction, d and R, have a drawn and a typed form. Those of b and ρэ fit
        // on one line and are typed in both modes.
        if (pictures) {
            DrawFormulaPicture(bm, QStringLiteral("d = "), [&bm](int y, int& x) {
                DrawCenteredText(bm, y, QStringLiteral("d = "), x);
                DrawFormulaFraction(bm, y, QStringLiteral("H"), QStringLiteral("S1/2"), {}, f::rootMarks(1), x);
                DrawCenteredText(bm, y, QStringLiteral(";"), x);
            });
            WordInsertFormulaBitmap(bm, word, counter);
            DrawFormulaPicture(bm, QStringLiteral("d = "), [&](int y, int& x) {
                DrawCenteredText(bm, y, QStringLiteral("d = "), x);
                // The exponent's place depends on how many characters the area has: S = 100 gives
                // the text "1001/2" with characters 4 to 6 raised.
                DrawFormulaFraction(bm, y, h, s + QStringLiteral("1/2"), {}, f::rootMarks(int(s.size())), x);
                DrawCenteredText(bm, y, QStringLiteral(" = ") + dt + u'.', x);
            });
            WordInsertFormulaBitmap(bm, word, counter);
        } else {
            WordTypeText(QStringLiteral("d = H / S"), word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(";\r"), word);
            WordTypeText(QStringLiteral("d = ") + h + QStringLiteral(" / ") + s, word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(" = ") + dt + QStringLiteral(".\r"), word);
        }
        word.alignLeft();
        const bool greater = ro1 > ro2;
        // Here the minus belongs to the text, because the whole exponent is typed as one
        // superscript; the calculation order writes its minus separately.
        const QString c = greater ? QStringLiteral("-3,7") : QStringLiteral("-84");
        const QString bt = f::bText(kontur2::ParameterB(d, greater));
        WordTypeText(QStringLiteral("Дальнейший расчет выполняется для условия: "), word);
        rho(QStringLiteral("1"));
        WordTypeText(greater ? QStringLiteral(" > ") : QStringLiteral(" < "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral(".\rПараметр b:\r"), word);
        word.alignCenter();
        WordTypeText(QStringLiteral("b = -2,3*d*Lg(1-e"), word);
        WordTypeSuperscript(c + QStringLiteral(" * d"), word);
        WordTypeText(QStringLiteral(");\r"), word);
        WordTypeText(QStringLiteral("b = -2,3*") + dt + QStringLiteral("*Lg(1-e"), word);
        WordTypeSuperscript(c + QStringLiteral(" * ") + dt, word);
        WordTypeText(QStringLiteral(") = ") + bt + QStringLiteral(".\r"), word);
        word.alignLeft();
        WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление земли:\r"), word);
        word.alignCenter();
        rho(e);
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral("*(1-e"), word);
        WordTypeSuperscript(c + QStringLiteral(" * d"), word);
        WordTypeText(QStringLiteral(") + "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral("*(1-e"), word);
        WordTypeSuperscript(QStringLiteral("-b / d"), word);
        WordTypeText(QStringLiteral("), Ом м;\r"), word);
        rho(e);
        WordTypeText(QStringLiteral(" = ") + pFrame->EditRo->text() + QStringLiteral("*(1-e"), word);
        WordTypeSuperscript(c + QStringLiteral(" * ") + dt, word);
        WordTypeText(QStringLiteral(") + ") + pFrame1->EditRo->text() + QStringLiteral("*(1-e"), word);
        WordTypeSuperscript(QStringLiteral("-") + bt + QStringLiteral(" / ") + dt, word);
        WordTypeText(QStringLiteral(") = ") + pe + QStringLiteral(" Ом м.\r"), word);
    } else {
        // With equal layers the value printed is that of the upper layer's field, and the passage
        // on d and b is skipped.
        WordTypeText(QStringLiteral("Для условия "), word);
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral(": "), word);
        rho(e);
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("1"));
        WordTypeText(QStringLiteral(" = "), word);
        rho(QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = ") + pFrame->EditRo->text() + QStringLiteral(" Ом м.\r"), word);
    }
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (pictures) {
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = 0,52*"), x);
            // The numerator's marks turn "rЭ" into ρ with an index; the denominator's raise the
            // 1/2 after S.
            DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("S1/2"), formula::greekWithIndex(QStringLiteral("rЭ")),
                                f::rootMarks(1), x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = 0,52*"), x);
            DrawFormulaFraction(bm, y, pe, s + QStringLiteral("1/2"), {}, f::rootMarks(int(s.size())), x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(QStringLiteral("R = 0,52*"), word);
        rho(QStringLiteral("э"));
        WordTypeText(QStringLiteral(" / S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(", Ом;\r"), word);
        WordTypeText(QStringLiteral("R = 0,52*") + pe + QStringLiteral(" / ") + s, word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом.\r"), word);
    }
    // Alignment stays in force for the text that follows, so it is put back after the centred
    // formulas.
    word.alignLeft();
}

// Draws the formula in symbols, without the form's numbers, so it can be called before any
// calculation. The same holds for the other DrawFormula methods.
void TKontur2F::DrawFormulaD(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("d = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("d = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("H"), QStringLiteral("S1/2"), {}, kontur2form::rootMarks(1), x);
        DrawCenteredText(bm, y, QStringLiteral(","), x);
    });
}

// In this text "-3,7*d" takes positions 13 to 18, the second r stands at 23 and "-B/d" begins at
// 30. Any change to the wording before them shifts these numbers.
void TKontur2F::DrawFormulaPekv_P1Greater(draw::Bitmap& bm)
{
    kontur2form::lineFormula(bm, QStringLiteral("rЭ = r1*(1-e-3,7*d) + r2*(1-e-B/d), Ом м,"),
                             kontur2form::pekvMarks(23, 13, 18, 30));
}

// Positions 18 to 23 are the exponent "-3,7*d" after the e.
void TKontur2F::DrawFormulaB_P1Greater(draw::Bitmap& bm)
{
    kontur2form::lineFormula(bm, QStringLiteral("B = -2,3*d*Lg(1-e-3,7*d);"), formula::marked(18, 23, QStringLiteral("Super")));
}

// "-84*d" is one character shorter than "-3,7*d", so the exponent ends at 17 and the later marks
// move back by one, to 22 and 29.
void TKontur2F::DrawFormulaPekv_P1Less(draw::Bitmap& bm)
{
    kontur2form::lineFormula(bm, QStringLiteral("rЭ = r1*(1-e-84*d) + r2*(1-e-B/d), Ом м,"),
                             kontur2form::pekvMarks(22, 13, 17, 29));
}

// For the same reason the raised part ends at 22 here and not at 23.
void TKontur2F::DrawFormulaB_P1Less(draw::Bitmap& bm)
{
    kontur2form::lineFormula(bm, QStringLiteral("B = -2,3*d*Lg(1-e-84*d)."), formula::marked(18, 22, QStringLiteral("Super")));
}

void TKontur2F::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = 0,52*"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("S1/2"), formula::greekWithIndex(QStringLiteral("rЭ")),
                            kontur2form::rootMarks(1), x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом."), x);
    });
}

namespace complex {

// The drawers are registered under text names, so a renamed method needs its string kept or
// changed together with whatever asks for it. The form is made without a parent, which leaves its
// ownership to the caller of the factory.
void registerKontur2F()
{
    TKonturForm::bindFormAndDrawers(QStringLiteral("TKontur2F"), [] { return static_cast<QWidget*>(new TKontur2F); },
                                    {{"DrawFormulaD", &TKontur2F::DrawFormulaD},
                                     {"DrawFormulaPekv_P1Greater", &TKontur2F::DrawFormulaPekv_P1Greater},
                                     {"DrawFormulaB_P1Greater", &TKontur2F::DrawFormulaB_P1Greater},
                                     {"DrawFormulaPekv_P1Less", &TKontur2F::DrawFormulaPekv_P1Less},
                                     {"DrawFormulaB_P1Less", &TKontur2F::DrawFormulaB_P1Less},
                                     {"DrawFormulaR", &TKontur2F::DrawFormulaR}});
}

}  // namespace complex
