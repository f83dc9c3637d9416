// The horizontal electrodes in homogeneous soil: buried (two methods), on the surface and the
// pipeline.
#include "Canvas.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "GorisUn.h"
#include "GorisUn1.h"
#include "HistUnt1.h"
#include "KartaFrm.h"
#include "ReportWindow.h"
#include "SpinStep.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Drives the forms for electrodes in homogeneous soil through their fields and buttons and reads
// back results, messages, records, drawings and reports. Buried supplies two ways of entering
// values: set() writes them as the program would, type() gives the field the focus first, as a
// user's edit has it. Several tests depend on that difference, because the link between length and
// depth and the clearing of an old result react to typed edits. The screenshot test uses no
// fixture, so it sets up and tears down the application data itself.
const QString FourTimes =
    "Ошибка. Длина горизонтального заземлителя должна быть больше глубины заложения более чем в 4 раза.";

template <class Form>
class Buried : public VertFixture<Form> {
protected:
    // ρ0 100, Кп 1, a round bar of 0,02 m, L and T as given.
    void set(const QString& l, const QString& t, const QString& ro0 = "100")
    {
        // Written before the depth, so a test that starts with set() has all its input in place
        // before it presses the button.
        setRod(this->form, ro0, "1", "сталь круглая", "0,02", l);
        this->form->EditGlub->setText(t);
    }
    // Types into the field as a user does: the field has the focus.
    void type(QLineEdit* field, const QString& text)
    {
        // The focus must come before the text: the form's reaction to the change depends on which
        // field has it at that moment.
        field->setFocus();
        field->setText(text);
    }
};

using Goriz = Buried<TGorizFm>;
using Goriz1 = Buried<TGorizFm1>;

}  // namespace

TEST_F(Goriz, ResultAndCalculationLine)
{
    set("5", "0,7");
    form->btnScore->click();
    // 100 / 31,416 = 3,1831 and Ln(25 / 0,014) = 7,4876, so R = 23,83.
    EXPECT_EQ(form->EditVS1->text(), "23,83");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,1416*5) * Ln[5*5/ (0,7*0,02)] = 23,83 Ом");
    // A strip enters with half its width.
    setRod(form, "150", "1", "сталь полосовая", "0,04x0,004", "10");
    form->EditGlub->setText("0,5");
    form->btnScore->click();
    // 150 / 62,832 = 2,3873 times Ln(100 / 0,01) = 9,2103 gives 21,99.
    EXPECT_EQ(form->EditVS1->text(), "21,99");
    EXPECT_EQ(form->EditRaschet->text(), "R = 150 / (2*3,1416*10) * Ln[10*10/ (0,5*0,02)] = 21,99 Ом");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Goriz1, ResultsAndCalculationLine)
{
    for (auto [l, r] : {std::pair{"5", "22,66"}, {"10", "13,36"}}) {
        set(l, "0,7");
        form->btnScore->click();
        EXPECT_EQ(form->EditVS1->text(), r);
    }
    // Read after the loop, so the line belongs to the last pair, length 10: 1,5915 * (8,8739 +
    // 0,14 - 0,0098 - 0,61) = 13,36.
    EXPECT_EQ(form->EditRaschet->text(),
              "R = 100 / (2*3,1416*10) * [Ln(10*10/(0,02*0,7)) + 2*0,7/10 - 0,5*(2*0,7/10)*(2*0,7/10) - 0,61] = 13,36 Ом");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Goriz, LengthBoundsAgainstDepthAndDiameter)
{
    struct Case {
        const char *l, *t;
        QString message;  // empty: accepted
    };
    // The bound is strict: 4 * 0,7 = 2,8 is refused and 2,81 accepted. In the last case the depth
    // of 0,001 keeps the length well above four depths, so the refusal comes from the length being
    // equal to the diameter.
    for (const Case& c : {Case{"2,8", "0,7", FourTimes}, Case{"2,81", "0,7", {}},
                          Case{"0,02", "0,001", "Ошибка. Длина горизонтального заземлителя должна быть больше диаметра."}}) {
        rec.clear();
        set(c.l, c.t);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.l;
        // The result and the calculation line are filled or left empty together.
        EXPECT_EQ(form->EditVS1->text().isEmpty(), !c.message.isEmpty()) << c.l;
        EXPECT_EQ(form->EditRaschet->text().isEmpty(), !c.message.isEmpty()) << c.l;
    }
}

TEST_F(Goriz1, SameBoundAsTheFirstMethod)
{
    set("2,8", "0,7");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{FourTimes});
}

TEST_F(Goriz, RangeLabelsFollowTheOtherField)
{
    set("5", "0,7");
    // Each label is worked out from the other field: 4 * 0,7 = 2,8 for the length and 5 / 4 = 1,25
    // for the depth. When that other field is empty or not a number, the label is blank.
    EXPECT_EQ(form->lblRangeL->text(), "( L > 2,8 )");
    EXPECT_EQ(form->lblRangeT->text(), "( T < 1,25 )");
    form->EditGlub->setText("");
    EXPECT_EQ(form->lblRangeL->text(), "");
    form->EditDlina->setText("abc");
    EXPECT_EQ(form->lblRangeT->text(), "");
    form->EditGlub->setText("1,01");
    EXPECT_EQ(form->lblRangeL->text(), "( L > 4,04 )");
}

TEST_F(Goriz, LinkActsOnTheUsersOwnEdits)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *l, *t;
        bool typeLength;  // else the depth is typed
        const char* typed;
        const char *expectL, *expectT;
    };
    // The link moves the other field 0,1 past the limit, and only if the pair breaks the rule.
    // Length 5 allows 1,25, so the depth becomes 1,15; depth 2 needs 8, so the length becomes 8,1.
    // For length 0,2 the depth would be 0,05 - 0,1, below zero, so it stays; length 30 already
    // fits.
    for (const Case& c : {Case{"10", "1,5", true, "5", "5", "1,15"}, Case{"5", "1", false, "2", "8,1", "2"},
                          Case{"5", "1", true, "0,2", "0,2", "1"}, Case{"20", "1", true, "30", "30", "1"}}) {
        set(c.l, c.t);
        type(c.typeLength ? form->EditDlina : form->EditGlub, c.typed);
        EXPECT_EQ(form->EditDlina->text(), c.expectL) << c.typed;
        EXPECT_EQ(form->EditGlub->text(), c.expectT) << c.typed;
    }
    // Changes the program makes (here a field set without the focus) are left alone.
    form->btnScore->setFocus();
    form->EditGlub->setText("3");
    EXPECT_EQ(form->EditDlina->text(), "30");
    // With the link off, typing changes nothing else.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    // Length 4 with depth 3 breaks the rule, yet the depth stays. The range label still follows,
    // as it does not depend on the link.
    type(form->EditDlina, "4");
    EXPECT_EQ(form->EditGlub->text(), "3");
    EXPECT_EQ(form->lblRangeT->text(), "( T < 1 )");
}

TEST_F(Goriz, OneTypedEditOneStepAndNoneForTheProgramsWrites)
{
    // Кп 0: every calculation refuses with its message, so the messages count the steps.
    set("10", "1,5");
    form->pFrame->EditPKV->setText("0");
    // Both switches are turned on after the input is set and the recorder is cleared after that,
    // so the count starts with the typed edit.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    rec.clear();
    type(form->EditDlina, "5");
    EXPECT_EQ(form->EditGlub->text(), "1,15");  // the link wrote T: no second step
    EXPECT_EQ(rec.texts(), QStringList{"Значение коэффициента поправки должно быть больше 0."});
    // L and T written by the program (a load, a paste, a write-back) leave the shown result
    // alone; that code calculates itself.
    form->pFrame->EditPKV->setText("1");
    // With automatic calculation off, whatever the result field shows comes from the button press
    // below.
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty());
    // Takes the focus off the input fields, so the next two writes count as the program's.
    form->btnScore->setFocus();
    rec.clear();
    form->EditDlina->setText("6");
    form->EditGlub->setText("0,8");
    EXPECT_EQ(form->EditVS1->text(), r);
    // Typed, each clears it.
    type(form->EditGlub, "0,7");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Goriz, SaveLoadAndTheSecondMethodsRecordsApart)
{
    set("5", "0,7");
    form->btnScore->click();
    rec.queueInput(QString("Полоса"));
    form->ButtonFrame1btnSaveClick();
    set("7", "0,9");
    // The same name in capitals must replace the first record, not add one: the count stays 1 and
    // the stored length becomes 7. SQLite's built-in NOCASE would not match these names, as it
    // folds ASCII letters only.
    rec.queueInput(QString("ПОЛОСА"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist1 WHERE KodTip = 6").toInt(), 1);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 6").toDouble(), 7);
    // A record of the second method under the same name.
    db::exec("INSERT INTO hist1 (Name, KodTip, Grunt, P, KP, L, T) VALUES ('Полоса', 303, 'суглинок', 100, 1, 9, 1)");
    set("5", "0,7");
    // Stays at -1 if the dialog never opens, so the check after the load fails instead of passing
    // on a default.
    int listed = -1;
    QString depthCaption;
    onNextModal([&] {
        auto* dlg = qobject_cast<THistFrm1*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        // Read while the dialog is open, to count what it offers: the record of type 303 has the
        // same name but must not be listed.
        listed = DataModule1->TableHist1->recordCount();
        depthCaption = dlg->Label[6]->text();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(depthCaption, "Глубина заложения, м:");
    EXPECT_EQ(form->EditDlina->text(), "7");
    EXPECT_EQ(form->EditGlub->text(), "0,9");
    EXPECT_EQ(form->lblRangeL->text(), "( L > 3,6 )");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Goriz, LengthFittingThatRunsOutEndsAtTheLastLength)
{
    set("3", "0,7");
    // Too low for any length the fitting tries, so it ends with its message.
    form->frmEU1->EditRtreb->setText("0,5");
    fitInDialog(form, "Длина заземлителя, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditDlina->text(), "3");  // as entered: nothing found, nothing written back
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(Goriz1, LengthFittingStopsAtTheFirstLengthThatMeetsTheTarget)
{
    set("3", "0,7");
    form->frmEU1->EditRtreb->setText("14");
    fitInDialog(form, "Длина заземлителя, м");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // By the same formula length 9 gives about 14,5, still above the target of 14, and length 10
    // gives 13,36.
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_EQ(form->EditVS1->text(), "13,36");
}

TEST_F(Goriz, SchemeOfFiveMetresAtTheDefaultScale)
{
    set("5", "0,7");
    form->btnScore->click();
    // Pins the scale the form starts with, the same 200 that is passed to DrawScheme below.
    ASSERT_EQ(form->ButtonFrame1->cmbScale->currentText(), "200");
    const draw::Bitmap bm = form->DrawScheme(200);
    EXPECT_EQ(bm.width(), 195);
    EXPECT_EQ(bm.height(), 123);
    // A long electrode is drawn at the cap, broken.
    form->EditDlina->setText("100");
    // Twenty times the length of 5 m, yet the picture is 500 wide against 195.
    EXPECT_EQ(form->DrawScheme(200).width(), 400 + 100);
}

TEST_F(Goriz1, ReportLinesAndPotentials)
{
    set("5", "0,7");
    form->btnScore->click();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Горизонтальный заземлитель в земле.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Заземляющее устройство представляет собой горизонтальный заземлитель длиной L = 5 м."));
    EXPECT_TRUE(text.contains("Глубина заложения заземлителя: Т = 0,7 м."));
    EXPECT_TRUE(text.contains("R = 100/(2*3,1416*5) * [Ln(5 2/(0,7*0,02)) + 2*0,7/5 - 0,5*(2*0,7/5) 2 - 0,61] = 22,66 Ом."))
        << text.toStdString();
    QStringList shown;
    // The callback reads the window and closes it while the click below is still in progress, so
    // the list is complete when the click returns.
    onNextModal([&shown] {
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        shown << karta->EditTipZaz->text() << karta->EditTo_->text() << karta->EditD_->text() << karta->EditRz_->text();
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_EQ(shown, QStringList({"Горизонтальный заземлитель в земле", "0,7", "0,02", "22,66"}));
}

// The six forms as a user sees them after a calculation, into the folder TOLMAR_SHOTS names.
// Each similar calculation names the book of its method in its hint.
TEST_F(Goriz, SimilarCalculationsCarryTheirBooks)
{
    QMenu* menu = form->ButtonFrame1->PopupMenuScore;
    const auto hint = [menu](const char* name) {
        // The actions are looked up by object name. A missing one gives an empty hint, which fails
        // the comparison instead of dereferencing null.
        QAction* a = menu->findChild<QAction*>(QString::fromUtf8(name));
        return a ? a->toolTip() : QString();
    };
    EXPECT_EQ(hint("popGorizFm1"), "Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.");
    EXPECT_EQ(hint("popGoriz2Fm"), "Справочник по технике безопасности. М.: Энергоиздат. 1982.");
    EXPECT_TRUE(hint("popGorNFrm").contains("РД 153-34.3-35.125-99"));
    EXPECT_FALSE(hint("popTruboFm").isEmpty());
}

TEST(HorizontalShots, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    QTemporaryDir dir;
    QString error;
    // Data and picture folder come before the forms are registered, and the recorder exists before
    // the first form is created, so messages raised while a form opens are caught too.
    ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
    kitdata::setPictureDir(testsupport::sourceDir() + QStringLiteral("/pictures/"));
    electrodes::registerForms();
    msg::Recorder rec;
    for (const char* cls : {"TGorizFm", "TGorizFm1", "TUGorizFm", "TTruboFm", "TGoriz2Fm", "TGoriz2_1Fm"}) {
        auto* form = qobject_cast<TCalcForm*>(app::formByClass(cls));
        ASSERT_TRUE(form) << cls;
        form->show();
        formactivation::windowActivated(form);
        form->Calculate(true);
        // Handles the pending events, such as layout and painting, before the window is measured
        // and grabbed.
        QApplication::processEvents();
        EXPECT_LE(form->width(), 1366) << cls;
        EXPECT_LE(form->height(), 728) << cls;
        EXPECT_TRUE(form->grab().save(folder + "/" + cls + ".png"));
        EXPECT_TRUE(form->DrawScheme(200).image.save(folder + "/" + cls + "-scheme.png"));
        form->hide();
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // The forms are destroyed first, while the data they were working with is still set up.
    app::destroyForms();
    app::tearDownData();
}
