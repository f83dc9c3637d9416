/*
 * Drives the form for a vertical rod at the surface through its widgets and handlers, then
 * compares field texts, stored rows, report text and recorded messages with known values. A test
 * usually fills the inputs with setRod, calculates, and reads EditVS1 for the resistance and
 * EditRaschet for the line with the numbers. Name prompts and questions go through rec, so answers
 * are queued before the call that asks. Modal dialogs get their callback from onNextModal before
 * the call that opens them, since that call returns only once the dialog has closed. Expected
 * figures follow R = ρ/(2πL)·ln(4L/d).
 */
#include "Canvas.h"
#include "Database.h"
#include "DiagForm.h"
#include "EUFrame.h"
#include "HistUnt1.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "SweepTable.h"
#include "TabOrder.h"
#include "TestSupport.h"
#include "UVertFixtureSupport.h"
#include "UVertUn.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QProgressBar>
#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

using UVert = VertFixture<TUVertFm>;

// The soil's 100 Ом м times the correction 1,5 gives the 150 used in the formula. With L = 5 and d
// = 0,012 the logarithm is ln(1666,7) = 7,419, and 150/31,416 · 7,419 = 35,42.
TEST_F(UVert, MainPathGivesTheResultAndTheCalculationLine)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->pFrame->EditRo->text(), "150");
    EXPECT_EQ(form->EditVS1->text(), "35,42");
    EXPECT_EQ(form->EditRaschet->text(), "R = 150 / (2*3,1416*5) * ln(4*5/0,012) = 35,42 Ом");
    // These buttons need a result to work on, so they are checked only after a successful
    // calculation; AutomaticModeAndButtonEnabling shows two of them going off again once the
    // result is cleared.
    for (QToolButton* b : {form->ButtonFrame1->btnSave, form->ButtonFrame1->btnReport, form->ButtonFrame1->btnViewSchema})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(form->btnPotencial->isEnabled());
}

// Each case spoils otherwise valid inputs and expects exactly one message, which pins both the
// wording and the rule that checking ends at the first failure.
TEST_F(UVert, ChecksStopAtTheFirstFailureWithTheirMessages)
{
    struct Case {
        std::function<void(TUVertFm*)> change;
        QString message;
    };
    const std::vector<Case> cases = {
        {[](TUVertFm* f) { f->pFrame->EditPKV->setText("0"); }, "Значение коэффициента поправки должно быть больше 0."},
        {[](TUVertFm* f) { f->pFrame->ComboGrunt->setCurrentIndex(-1); }, "Введите значение типа грунта."},
        {[](TUVertFm* f) { f->pFrame->EditRo0->setText(""); }, "Введите значение удельного сопротивления грунта."},
        {[](TUVertFm* f) { f->EditDlina->setText(""); }, "Введите значение длины заземлителя."},
        {[](TUVertFm* f) { f->pFrame->EditRo0->setText("151"); },
         "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."},
        {[](TUVertFm* f) { f->EditDlina->setText("0,01"); },
         "Ошибка. Длина вертикального заземлителя должна быть больше диаметра."},
        {[](TUVertFm* f) {
             // Two faults at once: the zero correction and a length of 0,01 below the diameter
             // 0,012. Only the correction's message may appear, so the plain value checks must run
             // before the geometry check.
             f->pFrame->EditPKV->setText("0");
             f->EditDlina->setText("0,01");
         },
         "Значение коэффициента поправки должно быть больше 0."},
    };
    for (const Case& c : cases) {
        // Restores the valid inputs on the same form, so a fault from the previous case cannot
        // mask the one under test.
        setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
        c.change(form);
        // Cleared after the edit, so that only messages raised by Calculate are compared.
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{c.message});
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_EQ(form->EditRaschet->text(), "");
    }
    // The bounds of the soil's range are accepted.
    setRod(form, "150", "1", "сталь круглая", "0,012", "5");
    // 150 is the upper end of the range 40 .. 150 and must pass, while 151 was refused above; the
    // comparison therefore has to include the bound.
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

// Follows one form through manual mode, automatic mode and an incomplete input; each stage relies
// on the state left by the one before, so the steps cannot be reordered.
TEST_F(UVert, AutomaticModeAndButtonEnabling)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    // In manual mode an edit discards the old result instead of recalculating. Otherwise 35,42,
    // which belongs to 5 m, would stand beside a length of 6 m.
    form->EditDlina->setText("6");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_FALSE(form->btnPotencial->isEnabled());
    // Copying and fitting need complete inputs but no result, so they stay enabled after the
    // result is cleared. Pasting stays off because nothing has been copied yet.
    EXPECT_TRUE(form->ButtonFrame1->btnCopy->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnPodbor->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    // Switching automatic mode on calculates at once for the length already typed: 150/(2π·6) ·
    // ln(24/0,012) = 30,24.
    form->ButtonFrame1->btnAutoScore->click();
    EXPECT_EQ(form->EditVS1->text(), "30,24");
    // The spin button changes the length by 1, from 6 to 7, and the edit itself triggers the new
    // calculation, giving 26,45.
    form->SpinButtonA1->clickUp();
    EXPECT_EQ(form->EditDlina->text(), "7");
    EXPECT_EQ(form->EditVS1->text(), "26,45");
    // In automatic mode the emptied field is reported without a click. Comparing the whole list
    // also proves that the earlier steps raised no message.
    form->EditDlina->setText("");
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение длины заземлителя."});
    EXPECT_FALSE(form->btnScore->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnCopy->isEnabled());
}

// Activation may run start-up work on the inputs, so a typed value serves as the marker: if 120
// survives, closing a child dialog did not restart that work.
TEST_F(UVert, ActivationIsNotRerunWhenADialogOfTheFormCloses)
{
    form->pFrame->EditRo0->setText("120");
    QDialog modal(form);
    modal.setModal(true);
    // The order imitates a dialog taking the focus and then giving it back to its parent form.
    formactivation::windowActivated(&modal);
    formactivation::windowActivated(form);
    EXPECT_EQ(form->pFrame->EditRo0->text(), "120");
    // A form shown modally by the main window still counts as activated.
    form->hide();
    // The modality is changed while the form is hidden, because Qt applies a new window modality
    // only when the window is shown again.
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    formactivation::windowActivated(form);
    EXPECT_TRUE(form->isActiveForm());
    EXPECT_EQ(form->pFrame->EditRo0->text(), "120");
}

// Saves one calculation twice under names that differ only in letter case, then loads it over
// other inputs.
TEST_F(UVert, SaveLoadRoundTripOverwritesByNameAndKeepsAutomaticMode)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    rec.queueInput(QString("Мой стержень"));
    form->ButtonFrame1btnSaveClick();
    // No answer is queued for the replace question here, yet the row is still replaced; the
    // refusal is covered by the next test.
    rec.queueInput(QString("МОЙ СТЕРЖЕНЬ"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(rec.texts(msg::Kind::Input).size(), 2);
    EXPECT_EQ(rec.boxes()[0].text, "Наименование заземляющего устройства:");
    // One row with the later spelling shows that names are matched without regard to case,
    // Cyrillic letters included, and that the new spelling overwrites the old.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 3").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 3").toString(), "МОЙ СТЕРЖЕНЬ");
    // The stored resistance is the two-decimal value shown in the form, not the unrounded result
    // of about 35,4211.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 3").toDouble(), 35.42);

    // Values different from the saved ones, so that the checks after loading cannot pass on
    // leftovers.
    setRod(form, "120", "1", "сталь круглая", "0,016", "7");
    // Loading must show the saved 35,42 even with automatic mode off, and must not switch that
    // mode on.
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    rec.clear();
    loadInDialog(form, {{1, "Тип грунта:"}, {5, "Размер стержня, м:"}});
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->pFrame->EditRo0->text(), "100");
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1,5");
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), "0,012");
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), "35,42");
    EXPECT_FALSE(form->ButtonFrame1->btnAutoScore->isChecked());
}

// A save under a name already saved, in another letter case, replaces that calculation only when
// the user says so: "Нет" asks the name again with the text typed and keeps the earlier one.
TEST_F(UVert, ASaveUnderANameAlreadySavedReplacesItOnlyWhenTheUserSaysSo)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    rec.queueInput(QString("Дубль"));
    form->ButtonFrame1btnSaveClick();
    // A different length gives 26,45 instead of 35,42, so the stored R tells which of the two
    // calculations survived.
    form->EditDlina->setText("7");
    form->btnScore->click();
    ASSERT_EQ(form->EditVS1->text(), "26,45");

    rec.clear();
    // Queued in the order the prompts appear: the name, the refusal to replace, and then an empty
    // optional that cancels the repeated name prompt and ends the save.
    rec.queueInput(QString("дубль"));
    rec.queueAnswer(msg::Answer::No);
    rec.queueInput(std::nullopt);
    form->ButtonFrame1btnSaveClick();
    // Asserted before the indexed reads below, which need all three boxes: name, question, name
    // again.
    ASSERT_EQ(rec.boxes().size(), 3u) << rec.texts().join("|").toStdString();
    EXPECT_EQ(rec.boxes()[1].text, "Расчет «Дубль» уже сохранен. Заменить его?");
    EXPECT_EQ(rec.boxes()[2].offered, "дубль");
    // The refusal must leave the name's old spelling and the old resistance untouched.
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 3").toString(), "Дубль");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 3").toDouble(), 35.42);

    rec.clear();
    rec.queueInput(QString("дубль"));
    rec.queueAnswer(msg::Answer::Yes);
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 3").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 3").toString(), "дубль");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 3").toDouble(), 26.45);
}

// Checks that the copy buffer accepts valid inputs only, and that pasting brings back both the
// inputs and their result.
TEST_F(UVert, CopyAndPasteCarryTheInputs)
{
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    // A correction of 0 fails the input checks, so nothing is copied and pasting stays disabled.
    form->pFrame->EditPKV->setText("0");
    form->ButtonFrame1btnCopyClick();
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    form->pFrame->EditPKV->setText("1,5");
    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    setRod(form, "120", "1", "сталь круглая", "0,016", "7");
    // With automatic mode on, each field written by the paste could start a calculation; the end
    // state must still be 35,42 with the mode left on.
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    rec.clear();
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->pFrame->EditRo0->text(), "100");
    EXPECT_EQ(form->frmSech1->cmbDiam->currentText(), "0,012");
    EXPECT_EQ(form->EditDlina->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), "35,42");
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
}

// Starts at 1 m and asks for at most 30 Ом. A length of 3 m gives 36,65 and 4 m gives 28,63, so 4
// is the first whole length that satisfies the requirement.
TEST_F(UVert, FittingFindsTheLengthAndWritesItBack)
{
    setRod(form, "100", "1", "сталь круглая", "0,012", "1");
    form->frmEU1->EditRtreb->setText("30");
    // Runs inside the dialog's modal loop, so it has to press OK itself; otherwise the click below
    // would not return.
    onNextModal([] {
        TParam1Fm* dlg = Param1Fm();
        EXPECT_EQ(dlg->EditR->text(), "30");
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина стержня, м", Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditVS1->text(), "28,63");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,1416*4) * ln(4*4/0,012) = 28,63 Ом");
    // The progress bar belongs to the search only and must be hidden again when it ends.
    EXPECT_TRUE(form->ButtonFrame1->Gauge1->isHidden());
}

// The same search as in the fitting test, but started from the popup menu and shown step by step:
// 92,46, 51,74, 36,65 and 28,63 Ом for 1 to 4 m.
TEST_F(UVert, SweepOfTheLengthListsTheStepsTried)
{
    setRod(form, "100", "1", "сталь круглая", "0,012", "1");
    form->frmEU1->EditRtreb->setText("30");
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable seen;
    onNextModal([&] {
        // The table is copied while the window is open, and the window is then closed so that
        // N2Click can return; the checks follow outside the callback.
        seen = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    });
    // The popup's handler decides whether the menu may open, so it is asked first, as it would be
    // for a user.
    ASSERT_TRUE(form->PopupMenu1Popup());
    form->N2Click(form->EditDlina);
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра успешен.");
    EXPECT_EQ(seen.rowCount(), 4);  // 1, 2, 3, 4
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditVS1->text(), "28,63");
    // An empty required resistance closes the popup's gate.
    form->frmEU1->EditRtreb->setText("");
    rec.clear();
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts().size(), 1);
}

// The resistance 35,42 exceeds the required 30, which selects the sentence saying that the rod
// cannot serve alone as the grounding device.
TEST_F(UVert, ReportEndsItsFormulaWithTheNumbers)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    form->frmEU1->EditRtreb->setText("30");
    form->frmEU1->chkInclude->setChecked(true);
    // Formulas are written as text here, so their numbers can be searched for; as pictures they
    // would leave no characters to match.
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Вертикальный заземлитель у поверхности земли.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = 150/(2*3,1416*5) * Ln(4*5/0,012) = 35,42 Ом.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Поправочный коэффициент")) << text.toStdString();
    EXPECT_TRUE(text.contains("Так как R > Rтреб., то заземлитель нельзя использовать в качестве заземляющего устройства."))
        << text.toStdString();
    // The picture report appends to the same document.
    const auto count = [] { return ReportWindow::instance().document()->toPlainText().count("R = 150"); };
    // The picture report must leave this count unchanged, while the heading count grows by one;
    // together they show that a report was added and that its formulas are not text.
    const qsizetype before = count();
    form->Report(true);
    EXPECT_EQ(count(), before);  // its formulas are pictures
    EXPECT_EQ(ReportWindow::instance().document()->toPlainText().count("Сопротивление растеканию заземлителя:"),
              text.count("Сопротивление растеканию заземлителя:") + 1);
}

TEST_F(UVert, SchemeBitmapAndFormulaDrawer)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    const draw::Bitmap bm = form->DrawScheme(200);
    EXPECT_EQ(bm.width(), 160);
    EXPECT_EQ(bm.height(), 155);
    // Deliberately tiny: the drawer has to resize the bitmap to fit the formula, and a width still
    // near 10 would show that it had not.
    draw::Bitmap f(10, 10);
    TUVertFm::DrawFormulaR(f);
    EXPECT_GT(f.width(), 100);
    EXPECT_LT(f.width(), 1000);
}

// Covers typing, Enter, the Tab order and Esc in one pass. Esc comes last because it closes the
// form.
TEST_F(UVert, KeyboardTypesTheCommaCalculatesOnEnterAndClosesOnEsc)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->EditDlina->clear();
    form->EditDlina->setFocus();
    QTest::keyClicks(form->EditDlina, "6.0");  // the point is the decimal comma, not lost
    EXPECT_EQ(form->EditDlina->text(), "6,0");
    EXPECT_EQ(form->EditVS1->text(), "");
    QTest::keyClick(form->EditDlina, Qt::Key_Return);
    EXPECT_EQ(form->EditVS1->text(), "30,24");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // Tab: the main inputs, then the installation frame, then the button bar.
    const QList<QWidget*> chain = ReadingOrder(form, {form->frmEU1, form->ButtonFrame1});
    // Gives -1 for a widget outside the chain, which is why the length field is asserted first and
    // the installation fields are skipped when absent.
    const auto at = [&chain](QWidget* w) { return chain.indexOf(w); };
    ASSERT_GE(at(form->EditDlina), 0);
    EXPECT_LT(at(form->pFrame->EditRo0), at(form->EditDlina));
    const QList<QLineEdit*> installation = form->frmEU1->findChildren<QLineEdit*>();
    for (QLineEdit* e : installation)
        if (at(e) >= 0) {
            EXPECT_GT(at(e), at(form->EditDlina)) << e->objectName().toStdString();
        }
    EXPECT_EQ(chain.last()->parentWidget(), form->ButtonFrame1);
    // Compares the computed reading order with Qt's real focus chain at the point where the main
    // inputs end.
    EXPECT_EQ(form->EditDlina->nextInFocusChain(), chain[at(form->EditDlina) + 1]);

    QTest::keyClick(form->EditDlina, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// Return and keypad Enter on the focused «Расчет» calculate, as Space does; on the focused
// «Изменить...» they open the norms dialog; neither calculates in its place.
TEST_F(UVert, ReturnAndEnterPressTheFocusedButton)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->EditDlina->setText("6");
    for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        // Empties the result before each pass, so that the second key cannot pass on the value
        // left by the first.
        form->ClearResult();
        ASSERT_EQ(form->EditVS1->text(), "");
        form->btnScore->setFocus(Qt::TabFocusReason);
        // Qt has separate key codes for the main Return and the keypad Enter, and the latter also
        // carries the keypad modifier; both must press the button.
        QTest::keyClick(form->btnScore, m == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter, m);
        EXPECT_EQ(form->EditVS1->text(), "30,24") << (m == Qt::NoModifier ? "Return" : "Enter");
    }
    QPushButton* change = form->findChild<QPushButton*>(QStringLiteral("Button4"));
    ASSERT_TRUE(change);
    form->ClearResult();
    int opened = 0;
    // The dialog is reached through a replaceable function shared by the forms, so the current one
    // is kept and put back after use.
    const auto kept = TfrmEU::NormsDialog();
    // Counts the openings and returns false, so no modal window blocks the test.
    TfrmEU::NormsDialog() = [&opened](NormsDialogData&) { return ++opened, false; };
    change->setFocus(Qt::TabFocusReason);
    QTest::keyClick(change, Qt::Key_Return);
    QTest::keyClick(change, Qt::Key_Enter, Qt::KeypadModifier);
    TfrmEU::NormsDialog() = kept;
    EXPECT_EQ(opened, 2) << "the norms dialog opened by Return and Enter";
    // An empty result shows that the focused button consumed the key, and that the form's own
    // calculation on Enter did not run as well.
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// A resistance above 0 is shown with its significant digits, not rounded to 0 and then refused as
// "не больше нуля" (Кп 1E-320: R about 2,3E-319 Ом).
TEST_F(UVert, ATinyResistanceIsShownNotRefusedAsNotAboveZero)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    // The correction lies below the smallest normal double, about 2,2E-308, so it keeps only a few
    // significant digits. The test therefore checks the leading digits and the exponent and leaves
    // the rest open.
    form->pFrame->EditPKV->setText("1E-320");
    form->btnScore->click();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(form->EditVS1->text().startsWith("2,3")) << form->EditVS1->text().toStdString();
    EXPECT_TRUE(form->EditVS1->text().endsWith("E-319")) << form->EditVS1->text().toStdString();
}
