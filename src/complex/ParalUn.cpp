/*
 * Completes the strip form for homogeneous soil with one soil frame, one coefficient table and the
 * formula for R. The constructor creates the frames, lays the form out and then registers checks,
 * stored fields and fitted values, on which the base class acts. A calculation goes from the
 * fields through paral::ComputeR back to the fields, and the report and the potentials read the
 * texts shown there. Fitting keeps its own copy: FitStart fills it, FitSet changes it, FitCompute
 * evaluates it and FitWriteBack puts the final state into the fields.
 */
#include "ParalUn.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "TwoLayerSoil.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>


namespace {

// The single entry in tableTabs is what makes the base class build a homogeneous form. lMax and
// tMin drive the spin buttons and the checks, while the range labels and the conditions repeat the
// same bounds as text, so a changed bound has to be changed in both.
TParalForm::ParalTexts paralFmTexts()
{
    TParalForm::ParalTexts t;
    t.title = QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды.");
    t.objectName = QStringLiteral("ParalFm");
    t.formula = QStringLiteral("Расчетная формула:   R = [p / (2*П*L) * Ln(L*L/(T*D))] / (N*k), Ом");
    t.depthCaption = QStringLiteral("T - глубина заложения, м:");
    t.widthCaption = QStringLiteral("В - ширина полосы, м:");
    t.diameterCaption = QStringLiteral("D - расчетный диаметр, м:");
    t.lMax = paral::LMax;
    t.tMin = paral::TMin;
    t.lengthRange = QStringLiteral("(15 .. 200)");
    t.depthRange = QStringLiteral("(0,3 .. 0,8)");
    t.conditions = {QStringLiteral("L >> D; L >> 4T"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                    QStringLiteral("B = 0,02 .. 0,04 м"), QStringLiteral("L = 15 .. 200 м"), QStringLiteral("T = 0,3 .. 0,8 м"),
                    QStringLiteral("N = 2 .. 20 шт."), QStringLiteral("S = 1 .. 15 м")};
    t.tableTabs = {QStringLiteral("Коэффициенты использования")};
    t.tableNotes = {complex::kippNotes()};
    return t;
}

// The keys of this form's own fitted rows. FitSet compares with them, so the rows have to be
// offered under these very constants.
const QString ParalKName = QStringLiteral("Коэффициент поправки");
const QString ParalRoName = QStringLiteral("Удельное сопротивление грунта, Ом м");

}  // namespace

TParalFm::TParalFm(QWidget* parent) : TParalForm(paralFmTexts(), parent)
{
    complex::setKippColumns(DBGrid1);
    // Both frames have to exist before layOut, which takes pFrame as an argument and reads frmEU1
    // from the member.
    pFrame = new TFrameP(this, QStringLiteral("pFrame"));
    frmEU1 = new TfrmEU(this);
    layOut(pFrame, {}, {});

    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("paralel.bmp"));
    setSavedCalculation(33, QStringLiteral("Параллельные горизонтальные полосовые электроды 1."));
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV)})
        addRequiredField(f);

    // First come the checks that the fields are filled and positive, then those that compare
    // values with one another or with ranges. The later ones can then work with numbers that have
    // been read.
    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addCountFilled();
    addLengthCheck();
    addDepthCheck();
    addSpacingCheck();
    // A loaded or pasted width the list no longer offers leaves no diameter to calculate with.
    addCheck(cmbDiam, Check::Filled, QStringLiteral("ширины полосы"));
    addSoilRangeCheck(pFrame);
    // Together with the next check this keeps the logarithm positive: from L > D and L > 4T
    // follows L²/(T·D) > 4. Both stand before the plain ranges and so have their own messages for
    // short strips. L = 3 with T = 0,8 fails the second one, as 3 is not more than 3,2.
    addRangeCheck([this](const FormValues& v) { return v(EditDiam) < v(EditDlina); },
                  QStringLiteral("Ошибка. Длина полосы должна быть больше расчетного диаметра."));
    addRangeCheck([this](const FormValues& v) { return v(EditDlina) > 4 * v(EditGlub); },
                  QStringLiteral("Ошибка. Длина полосы должна быть больше глубины заложения более чем в 4 раза."));
    addStripRangeChecks(QStringLiteral("Ошибка. Длина полосы должна быть в пределах 15 .. 200 м."),
                        QStringLiteral("Ошибка. Глубина заложения должна быть в пределах 0,3 .. 0,8 м."), false);

    addStoredSoil(pFrame);
    addStoredStrips();
    // The soil comes first and the strips follow, the same order in which the stored fields were
    // added above. Each caption is followed by the name of its field.
    setHistoryList(QStringList{QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"),
                               QStringLiteral("Удельное сопротивление грунта, Ом м:"), QStringLiteral("P"),
                               QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP")}
                   + stripHistoryPairs());

    addStripFitParams();
    // The correction factor and the resistivity are offered as falling ranges, here from 2 down to
    // 1, so their message asks for a start above the end, the reverse of the strips. The
    // resistivity below has no preset start, end or limits.
    addFitParam(FitOffer{ParalKName, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                         QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("начальное значение больше конечного"), 2,
                         QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV);
    addFitParam(FitOffer{ParalRoName, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(), QString(),
                         QStringLiteral("начальное значение больше конечного"), 1, QStringLiteral("p, Ом м"),
                         QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0);
    addFitRangeField(pFrame->EditRo0, 1, ParalRoName);
    addFitRangeField(pFrame->EditPKV, 2, ParalKName);
    setInapplicableAdvice(QStringLiteral("Проверьте удельное сопротивление грунта и размеры полос."));
    // The list is filled at the end, when the fields and checks it may affect are in place, and D
    // is then derived from the width it selected.
    FillWidths();
    cmbDiamChange();
    resize(900, 600);
}

// Without a data module the list holds one null entry, which ActivateFields passes over.
QList<DbTable*> TParalFm::pageTables() const { return {DataModule1 ? DataModule1->KippTable : nullptr}; }

// Returns false when the coefficient table has no cell for the strips; the message is shown here
// and the result fields are not written. On success k and R have to be in their fields before
// ShowCalculationLine, which builds its text from them.
bool TParalFm::Compute()
{
    const paral::Outcome o = paral::ComputeR(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), strips());
    if (!o.ok()) {
        msg::error(o.problem);
        return false;
    }
    EditKI->setText(num::general(o.k));
    EditVS1->setText(num::general(o.r));
    ShowCalculationLine();
    return true;
}

// Uses the corrected resistivity K·ρ0 from EditRo, not the entered ρ0, and the texts as shown, so
// the line agrees with the fields digit for digit. Compute and FitWriteBack both call it last.
void TParalFm::ShowCalculationLine()
{
    EditRaschet->setText(paral::CalculationLine(pFrame->EditRo->text(), EditDlina->text(), EditGlub->text(),
                                                FieldNumber(EditDiam), SpinKol->text(), EditKI->text(), EditVS1->text()));
}

// Takes the starting state from the fields. The steps that follow change these members and leave
// the form alone, and the emptied result makes sure that nothing from an earlier fitting is
// written back.
void TParalFm::FitStart()
{
    fitRo0_ = pFrame->GetRo0();
    fitK_ = FieldNumber(pFrame->EditPKV);
    fitStrips_ = strips();
    fitResult_ = {};
}

// The strips get the name first; what they do not know is compared with the two soil rows. A name
// that matches none of them changes nothing.
void TParalFm::FitSet(const QString& name, double value)
{
    if (setStripValue(name, value)) return;
    if (name == ParalKName) fitK_ = value;
    else if (name == ParalRoName) fitRo0_ = value;
}

FitStep TParalFm::FitCompute()
{
    // The result is emptied and ρ = K·ρ0 set before the ranges are tested, because a violated step
    // ends here and FitWriteBack still writes ro1 to the form. With ρ0 = 100 and K = 1,5 the field
    // then shows 150 beside the values that broke the range.
    fitResult_ = {};
    fitResult_.ro1 = num::roundVisible(fitRo0_ * fitK_, 5);
    if (!paral::Applicable(fitStrips_)) return FitStep::violated();
    fitResult_ = paral::ComputeR(fitRo0_, fitK_, fitStrips_);
    // A step without a table cell is never a success: refused in the calculation's words.
    if (!fitResult_.ok()) return FitStep::missing(fitResult_.problem);
    return FitStep::result(fitResult_.r);
}

// The inputs reached by fitting are written in every case, the result just when there is one. Both
// conditions below are needed: a violated step has an empty problem text, so ok() alone would
// accept it and show k and R as 0.
void TParalFm::FitWriteBack(const FitOutcome& outcome)
{
    pFrame->EditRo0->setText(num::general(fitRo0_));
    pFrame->EditPKV->setText(num::general(fitK_));
    pFrame->EditRo->setText(num::general(fitResult_.ro1));
    writeBackStrips();
    if (outcome.violated || !fitResult_.ok()) {
        ClearResult();
        return;
    }
    EditKI->setText(num::general(fitResult_.k));
    EditVS1->setText(num::general(fitResult_.r));
    ShowCalculationLine();
}

// Writes the soil, the strips, k and then the formula twice, in letters and with the numbers.
// advance is called three times on either path, so a caller that counts the calls gets the same
// number with and without pictures.
void TParalFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), d = EditDiam->text(),
                  n = SpinKol->text(), k = EditKI->text(), r = EditVS1->text();
    WriteSoilParagraph(word, pFrame);
    advance();
    writeStripSentences(word, false);
    WordTypeText(QStringLiteral("Коэффициент использования электродов Ки = ") + k + QStringLiteral(".\r"), word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = ["), word);
        // The letter r in the Symbol font is the Greek ρ; the same device is used in the picture
        // through the marking "Symbol".
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (2*П*L) * Ln(L"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(" /(T*D))] / (N*Ки), Ом.\r"), word);
        WordTypeText(QStringLiteral("R = [") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + d + QStringLiteral("))] / (") + n + u'*' + k + QStringLiteral(") = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // One counter and one bitmap serve both formulas; the counter is passed to both insertions
        // and so has to live outside them. In the pictures N and Ки stand in the denominator of
        // the first fraction, which is the same value as dividing the bracket by N*Ки in the typed
        // form.
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("2*П*L*N*Kи"), formula::marked(1, 1, "Symbol"), {}, x);
            DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
            DrawFormulaFraction(bm, y, QStringLiteral("L2"), QStringLiteral("T*D"), formula::marked(2, 2, "Super"), {}, x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            DrawFraction(bm, y, ro, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l + u'*' + n + u'*' + k, x);
            DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
            // The square is a 2 appended to the length and raised by its position, counted from 1.
            // For l = "15" the text is "152" and the mark falls on character 3, which reads as
            // 15². The position has to follow the length of the text, since "100" needs 4.
            DrawFormulaFraction(bm, y, l + u'2', t + u'*' + d, formula::marked(int(l.size()) + 1, int(l.size()) + 1, "Super"),
                                {}, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Undoes the centring for both branches, so that whatever the caller writes next starts at the
    // left again.
    word.alignLeft();
    advance();
}

// The resistance R1 of one strip, before the group is taken into account. DrawFormulaR below
// continues from it by dividing by N*Ки, so the two pictures use the same symbol R1.
void TParalFm::DrawFormulaR1(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredFormulaText(bm, y, QStringLiteral("R1 = "), formula::marked(2, 2, "Sub"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("2*П*L"), formula::marked(1, 1, "Symbol"), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("L2"), QStringLiteral("T*D"), formula::marked(2, 2, "Super"), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

void TParalFm::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("R1"), QStringLiteral("N*Ки"), formula::marked(2, 2, "Sub"), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

// Sets up the window for one soil layer and passes the corrected resistivity. The strips' own rows
// and the resistance are filled in by the base class.
bool TParalFm::FillPotentials(TKartaFrm& karta)
{
    karta.EditTipZaz->setText(QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды"));
    karta.SetHomogeneousInputs(true, true, true);
    karta.EditRo_->setText(pFrame->EditRo->text());
    fillStripPotentials(karta);
    return true;
}

// The ground line lies at 30 px and the electrode below it at the scaled depth, so 80 px of soil
// remain under the electrode at any depth.
int TParalFm::schemeSectionHeight(int scale) const { return draw::MetersToPixels(scale, FieldNumber(EditGlub)) + 110; }

// The plan is seen from above, so its soil fills the bitmap from 0 and has no ground line. The two
// sections look alike in homogeneous soil; their 30 px has to match the ground level that
// DrawSchemeViews passes to the electrodes.
void TParalFm::drawSchemeSoil(draw::Bitmap& bm, int view, int)
{
    const QString soil = pFrame->ComboGrunt->currentText(), label = TwoLayerSoil::schemeLabel(pFrame);
    if (view == 2) {
        draw::DrawHomogeneousSoil(bm, soil, label, 0);
        return;
    }
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, soil, label, 30);
}

// Gives null when the registry returns no form or one of another class, so the caller has to test
// the pointer.
TParalFm* ParalFm() { return qobject_cast<TParalFm*>(app::formByClass(QStringLiteral("TParalFm"))); }

namespace complex {

// The class name is the key by which ParalFm() and the link from the two-layer form find this
// form, and the drawers are found by their full names. The second argument of a drawer is ignored,
// as these formulas do not depend on it.
void registerParalFm()
{
    app::bindForm(QStringLiteral("TParalFm"), [] { return new TParalFm; });
    app::bindDrawer(QStringLiteral("TParalFm.DrawFormulaR1"), [](draw::Bitmap& bm, int) { TParalFm::DrawFormulaR1(bm); });
    app::bindDrawer(QStringLiteral("TParalFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TParalFm::DrawFormulaR(bm); });
}

}  // namespace complex
