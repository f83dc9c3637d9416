/*
 * Runs the form TGreben2F on the database that FormFixture provides: the tests set text in its
 * fields, click btnScore and read back the result fields, the memo, the range labels and the
 * messages gathered in rec. SetUp leaves a filled form that the method accepts, so a test changes
 * just the inputs it is about. The numbers follow the chain that the tests of greben2::Calculate
 * check without a form, here with the coefficients taken from the real table. Fitting, saving,
 * loading, the clipboard, reports and drawings start from the same filled form. MemoParamList and
 * kithooks::materialsDialog live outside the form, so a test that replaces the hook has to put it
 * back.
 */
#include "ComplexFixture.h"
#include "Database.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "Greben2U.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SechFrame.h"
#include "btnFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The filled form puts the rod across the boundary of the layers: it runs from T = 0,5 down to 5,5
// m, and the boundary at H = 2,5 leaves 2 m of it in the upper soil and 3 m in the lower.
class Greben2 : public ComplexFixture<TGreben2F> {
protected:
    // The base SetUp has to come first, since the lines after it already use form. Numbers are
    // typed with a decimal comma, as the expected texts show them.
    void SetUp() override
    {
        ComplexFixture<TGreben2F>::SetUp();
        setSoil(form->pFrame, "суглинок", "100");
        setSoil(form->pFrame1, "суглинок", "50");
        // The first element is spelled as std::pair so that the element type of the list can be
        // deduced; the braces after it convert to that type.
        for (auto [e, t] : {std::pair{form->EditH, "2,5"}, {form->EditT, "0,5"}, {form->EditLv, "5"}, {form->EditA, "5"},
                            {form->EditM, "3"}})
            e->setText(t);
        // Drops whatever was recorded while the fields were being filled, so that a test sees the
        // messages of its own actions.
        rec.clear();
    }
    // Stands in for the table lookup when the cell is absent: the arguments are ignored, and the
    // reason travels in problem with no value set. The text names L = 10 because the filled form
    // gives Lг = (3-1)*5.
    static coef::Result greben2NoCell(double, double, double, double)
    {
        coef::Result none;
        none.problem = QStringLiteral("Ошибка. В таблице gz2_1land.DB нет значений для L = 10.");
        return none;
    }
};

}  // namespace

// Follows one calculation from the fields to the memo. The derived fields come first: 100/50 = 2,
// (3-1)*5 = 10, 2,5/5 = 0,5, 0,5/5 = 0,1 and 5/5 = 1. The last memo line then closes the chain:
// 3*0,076746 + 0,081235 = 0,311473, times 0,716 is 0,22301, and its inverse is 4,484.
TEST_F(Greben2, CalculationDerivedFieldsAndOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ((QStringList{form->EditP1_P2->text(), form->EditL->text(), form->EditH_Lv->text(), form->EditT_Lv->text(),
                           form->EditA_Lv->text()}),
              (QStringList{"2", "10", "0,5", "0,1", "1"}));
    EXPECT_EQ(form->EditVS1->text(), "4,484");
    // The lines are compared whole, so a change in rounding, spacing or wording of a memo line
    // fails here even when R stays the same.
    const QStringList lines = memo();
    // Rв and Rг as the calculation rounds them, Gв and Gг with the digits the line of R needs.
    for (const char* line : {"Gв = 1 / Rв = 1 / 13,03 = 0,076746 1/Ом.", "Gг = 1 / Rг = 1 / 12,31 = 0,081235 1/Ом.",
                             "Rо = 1 / [0,716*(3*0,076746+0,081235)] = 4,484 Ом."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(lines.contains("Вертикальный электрод располагается в двух слоях земли."));
    EXPECT_TRUE(lines.contains("L1в = H-T = 2,5-0,5 = 2 м."));
    EXPECT_TRUE(lines.contains("L2в = Lв-L1в = 5-2 = 3 м."));
    EXPECT_TRUE(lines.contains("pэ_в = 5 / (2/100+3/50) = 62,5 Ом м."));
    EXPECT_TRUE(lines.contains("Длина горизонтального элемента заземлителя: Lг = (m-1)*a = (3-1)*5 = 10 м."));
    EXPECT_TRUE(lines.contains("B1 = 0,88*(p1/p2)**0,0645 = 0,88*(2)**0,0645 = 0,92024."));
    EXPECT_FALSE(form->Memo1->toPlainText().contains("Kп1"));
    // The result goes to the end of MemoParamList as three entries in a row: caption, symbol and
    // value. Checking the tail leaves the entries before it free to change.
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3),
              (QStringList{"Общее сопротивление сложного заземлителя", "Rо", form->EditVS1->text()}));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnViewSchema->isEnabled());

    // Layers that do not divide evenly: B1 takes p1/p2 to 3 decimals (50,13/50 = 1,0026), and its line writes it.
    form->pFrame->EditPKV->setText("0,5013");
    form->btnScore->click();
    EXPECT_EQ(form->EditP1_P2->text(), "1,003");
    EXPECT_TRUE(memo().contains("B1 = 0,88*(p1/p2)**0,0645 = 0,88*(1,003)**0,0645 = 0,88017.")) << memo().join('\n').toStdString();
}

TEST_F(Greben2, ChecksOfTheMethodInTheirOrder)
{
    // Each value breaks one rule and keeps the others: a = 11 gives a/Lв = 2,2 while Lг = 22 is
    // still allowed, and Lв = 4 gives Т/Lв = 0,125 while a/Lв = 1,25 and H/Lв = 0,625 pass. The
    // last case differs: a = 0 also makes Lг 0, yet the message about a positive value is the one
    // expected, so that check has to run before the limits.
    expectCheckMessages({
        {form->EditM, "15", "Ошибка. Количество вертикальных электродов должно быть в пределах от 2 до 14 шт."},
        {form->EditT, "0,49999", "Ошибка. Глубина заложения заземлителя должна быть в пределах от 0,5 до 0,8 м."},
        {form->EditH, "0,9", "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 5 м."},
        {form->EditA, "11", "Ошибка. Отношение расстояния между вертикальными электродами к их длине a/Lв должно быть в "
                            "пределах от 0,5 до 2."},
        {form->EditLv, "4", "Ошибка. Отношение глубины заложения заземлителя к длине вертикальных электродов Т/Lв должно "
                            "быть в пределах от 0,05 до 0,1."},
        {form->EditA, "0", "Значение расстояния между вертикальными электродами должно быть больше 0."},
    });
    // m = 14 with a = 15,38 keeps Lг within 200; 15,39 does not.
    form->EditLv->setText("10");
    // With Lв = 10 the other ratios stay inside their limits (Т/Lв 0,08, H/Lв 0,5, a/Lв 1,538),
    // which leaves Lг as the one value on its edge: 13*15,38 = 199,94 and 13*15,39 = 200,07.
    form->EditT->setText("0,8");
    form->EditH->setText("5");
    form->EditM->setText("14");
    form->EditA->setText("15,38");
    EXPECT_EQ(form->EditL->text(), "199,94");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    form->EditA->setText("15,39");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(),
              QStringList{"Ошибка. Длина горизонтального элемента заземлителя должна быть в пределах от 5 до 200 м."});
    // The ratio is refused before the thickness.
    form->EditA->setText("5");
    // Two inputs are wrong at once: H = 0,9 is below 1, and 40/150 = 0,267 is below 0,5. One
    // message is expected, so checking stops at the first limit that fails.
    form->EditH->setText("0,9");
    setSoil(form->pFrame, "суглинок", "40");
    setSoil(form->pFrame1, "суглинок", "150");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно "
                                       "быть в пределах от 0,5 до 20."});
}

// Each limit refused by "Расчет" puts the user in the field its words name, wherever the focus was.
TEST_F(Greben2, RefusedLimitShowsTheFieldItNames)
{
    using Typed = std::vector<std::pair<QLineEdit*, const char*>>;
    // Each entry holds the fields to type and the widget that must end up focused. A ratio leads
    // to the field its message names first, so Lв = 4 leads to EditT and not to the edited EditLv.
    // The last entry needs four values to reach H/Lв = 1/12 = 0,083: with Lв = 12 the usual T
    // would give 0,042 and the usual a 0,417, and those limits would refuse first.
    const std::vector<std::pair<Typed, QWidget*>> cases = {
        {{{form->EditM, "2"}, {form->EditA, "4"}}, form->EditA},                                // Lг = 4
        {{{form->pFrame->EditRo0, "40"}, {form->pFrame1->EditRo0, "150"}}, form->pFrame->EditRo0},  // p1/p2
        {{{form->EditH, "0,9"}}, form->EditH},
        {{{form->EditT, "0,49999"}}, form->EditT},
        {{{form->EditM, "15"}}, form->EditM},
        {{{form->EditA, "11"}}, form->EditA},                                                   // a/Lв
        {{{form->EditLv, "4"}}, form->EditT},                                                   // Т/Lв
        {{{form->EditH, "1"}, {form->EditT, "0,8"}, {form->EditLv, "12"}, {form->EditA, "6"}}, form->EditH},  // H/Lв
    };
    // Qt gives keyboard focus to a widget in the active window, so the form is shown and activated
    // before focus is looked at.
    form->show();
    QApplication::setActiveWindow(form);
    for (const auto& [typed, focus] : cases) {
        QStringList kept;
        for (const auto& [field, text] : typed) {
            kept << field->text();
            field->setText(QString::fromUtf8(text));
        }
        // Focus starts in a field that no case expects. click() does not move focus by itself, so
        // a match below means that the refusal moved it.
        form->frmSechV->EditDiam0->setFocus();
        rec.clear();
        form->btnScore->click();
        const std::string what = typed.front().second;
        EXPECT_EQ(rec.texts().size(), 1) << what << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->focusWidget(), focus) << what << " " << rec.texts().join("|").toStdString();
        // Restores the texts last to first, so that a field typed twice in one case would end with
        // its original text. The index is unsigned, hence the test before the decrement, which
        // ends the loop after element 0.
        for (std::size_t i = typed.size(); i-- > 0;) typed[i].first->setText(kept[qsizetype(i)]);
    }
}

// Each label is recomputed as soon as a field it depends on changes, with no click. With a = 20,
// Lг up to 200 allows m - 1 up to 10, hence 11. With a = 0,3, even m = 14 gives Lг = 3,9, below 5,
// so no count fits and the label is "?". With m = 1 the length is 0 for any a, again "?". An empty
// field is a different case: the range is unknown, and the label stays blank.
TEST_F(Greben2, RangeLabelsFollowTheInputs)
{
    form->EditLv->setText("4");
    EXPECT_EQ(form->lblRangeH->text(), "(1<=H<=4,002)");
    EXPECT_EQ(form->lblRangeT->text(), "(0,5<=T<=0,5)");
    form->EditA->setText("20");
    EXPECT_EQ(form->lblRangeM->text(), "(2<=m<=11)");
    form->EditA->setText("0,3");
    EXPECT_EQ(form->lblRangeM->text(), "?");
    form->EditM->setText("1");
    EXPECT_EQ(form->lblRangeA->text(), "?");
    form->EditM->clear();
    EXPECT_EQ(form->lblRangeA->text(), "");
    EXPECT_EQ(form->EditL->text(), "");
}

// A coefficient that the checks let through but that rounds ρ2 to 0 gives no ratio (none is
// shown) and the ratio's limit refuses it, as it refuses such a step of fitting.
TEST_F(Greben2, DesignResistivityRoundedToZero)
{
    // 50 * 1e-308 is still above zero as a double, so a test for a positive number lets it pass;
    // it becomes 0 at the rounding that comes before the division.
    form->pFrame1->EditPKV->setText("1e-308");
    EXPECT_EQ(form->EditP1_P2->text(), "");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть "
                                       "в пределах от 0,5 до 20."});
    EXPECT_EQ(form->EditVS1->text(), "");
}

// A table without the cell: the message, no result, and a fitting step that never succeeds.
TEST_F(Greben2, MissingTableCell)
{
    // The form takes its table lookup from this member, so the missing cell can be produced
    // without touching the database.
    form->lookup = greben2NoCell;
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. В таблице gz2_1land.DB нет значений для L = 10."});
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());

    // Fitting goes through the same lookup. The missing cell must come back as an invalid step, so
    // that a search can pass over it.
    FitHost host = form->fitHost();
    host.start();
    EXPECT_FALSE(host.compute().valid);
}

TEST_F(Greben2, FittingSkipsCombinationsOutsideTheMethod)
{
    FitHost host = form->fitHost();
    QStringList names;
    // Values are later set by these names, so the names are part of the contract between the form
    // and the fitting; the order matters to offers[4] below.
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_EQ(names, (QStringList{"Удельное сопротивление верхнего слоя грунта, Ом м", "Коэффициент поправки верхнего слоя",
                                  "Удельное сопротивление нижнего слоя грунта, Ом м", "Коэффициент поправки нижнего слоя",
                                  "Толщина (мощность) верхнего слоя земли, м", "Длина вертикального электрода, м",
                                  "Расстояние между вертикальными электродами, м", "Количество вертикальных электродов, шт."}));
    // ρ1 ≥ ρ2: the thickness runs down from 5.
    EXPECT_EQ(host.offers[4].begin, "5");
    host.start();
    // 13*16 = 208 breaks the limit of 200, so the step is invalid. With a = 5 the same count gives
    // 13*5 = 65, and the step counts.
    host.setValue("Количество вертикальных электродов, шт.", 14);
    host.setValue("Расстояние между вертикальными электродами, м", 16);  // Lг 208
    EXPECT_FALSE(host.compute().valid);
    host.setValue("Расстояние между вертикальными электродами, м", 5);
    const FitStep step = host.compute();
    ASSERT_TRUE(step.valid);
    // The outcome is filled by hand as a search would report it. finish() has to leave the fitted
    // count, the length derived from it and the found R in the form's fields.
    FitOutcome out;
    out.end = FitEnd::Found;
    out.r = step.r;
    out.evaluations = 2;
    host.finish(out);
    EXPECT_EQ(form->EditM->text(), "14");
    EXPECT_EQ(form->EditL->text(), "65");
    EXPECT_EQ(form->EditVS1->text(), num::general(step.r));
}

TEST_F(Greben2, SaveLoadCopyAndPaste)
{
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    // The answer to the name prompt is queued before the save, because the prompt opens inside the
    // click handler.
    rec.queueInput(QString("Гребенка"));
    form->ButtonFrame1btnSaveClick();
    // Column names differ from the symbols on the form: Gor holds the count m, D1 the thickness H,
    // and P1 the resistivity 50 of the lower layer. KodTip 306 picks out the records of this
    // device.
    EXPECT_EQ(db::scalar("SELECT Gor FROM hist1 WHERE KodTip = 306").toDouble(), 3);
    EXPECT_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 306").toDouble(), 5);
    EXPECT_EQ(db::scalar("SELECT D1 FROM hist1 WHERE KodTip = 306").toDouble(), 2.5);
    EXPECT_EQ(db::scalar("SELECT P1 FROM hist1 WHERE KodTip = 306").toDouble(), 50);
    EXPECT_EQ(db::scalar("SELECT Construct1 FROM hist1 WHERE KodTip = 306").toString(), form->frmSechV->cmbSech->currentText());
    // The second name differs from the first in the case of one letter, and one record must
    // remain. SQLite by itself folds case for ASCII letters alone, so Cyrillic names need more
    // than its default comparison.
    rec.queueInput(QString("гребенка"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 306").toInt(), 1);

    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    form->EditM->setText("4");
    form->EditLv->setText("6");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditM->text(), "3");
    EXPECT_EQ(form->EditLv->text(), "5");

    form->EditM->setText("4");
    form->EditH->setText("3");
    // Has to be set up before the load is called, since the dialog blocks inside it. "accept" is
    // invoked by name, so the test needs no knowledge of the dialog's class; it takes the record
    // the dialog offers on opening.
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditM->text(), "3");
    EXPECT_EQ(form->EditH->text(), "2,5");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(Greben2, ReportsPerBranch)
{
    // "1,0" equals 1 as a number, so R stays 4,484, but the report must repeat the coefficient as
    // typed.
    form->pFrame1->EditPKV->setText("1,0");
    // Without this mark the report must have no "Заключение" section, which is checked below.
    form->frmEU1->chkInclude->setChecked(false);
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty());
    const QString crossing = report(false);
    EXPECT_TRUE(crossing.contains("Вертикальный электрод располагается в двух слоях земли: ")) << crossing.toStdString();
    // The limits keep the rods across the boundary; the report follows the fields as they stand.
    form->EditH->setText("0,5");
    const QString text = report(false);
    EXPECT_TRUE(text.contains("Вертикальный электрод полностью располагается в нижнем слое земли")) << text.toStdString();
    EXPECT_TRUE(text.contains("удельное сопротивление r1 = 100 Ом м;\r") || text.contains("= 100 Ом м;"));
    EXPECT_TRUE(text.contains(" поправочный коэффициент 1,0; с учетом поправочного коэффициента "));
    EXPECT_FALSE(text.contains("Заключение"));
    EXPECT_TRUE(text.contains("Длина вертикального электрода: Lв = 5 м."));
    EXPECT_TRUE(text.contains("L = (3-1)*5 = 10 м."));
    EXPECT_TRUE(crossing.contains("] = 4,484 Ом."));
    const QString pictures = report(true);
    EXPECT_TRUE(pictures.contains("Коэффициент использования:"));
    // With pictures the formula is drawn, so its text form must be absent while the heading above
    // it stays.
    EXPECT_FALSE(pictures.contains("Kи = B1 / m"));
}

TEST_F(Greben2, SchemePlanByTheCount)
{
    form->btnScore->click();
    const auto three = form->DrawSchemeViews(200);
    EXPECT_EQ(three.second.height(), 110);
    EXPECT_EQ(three.second.width(), three.first.width());
    // m = 2 with a = 10 keeps Lг at 10 m, as 3 rods 5 m apart do, so the change from 110 to 85
    // comes with the count and not with the length.
    form->EditM->setText("2");
    form->EditA->setText("10");
    const auto two = form->DrawSchemeViews(200);
    EXPECT_EQ(two.second.height(), 85);
}

TEST_F(Greben2, SiblingsOfTheMenu)
{
    QStringList items;
    for (QAction* a : form->ButtonFrame1->PopupMenuScore->actions()) items << a->objectName();
    EXPECT_EQ(items, (QStringList{"popStandFrm", "popKontur2F1", "popStandFmD", "popStandNFm", "popStandNFm1", "popStanNapNF"}));
}

// The drawers need no form: they are called through plain function pointers, with just a bitmap to
// draw on.
TEST(Greben2Drawers, PicturesAreCutToTheirContent)
{
    for (auto* drawer : {&TGreben2F::DrawFormulaPe_v, &TGreben2F::DrawFormulaRV, &TGreben2F::DrawFormulaGV,
                         &TGreben2F::DrawFormulaRG, &TGreben2F::DrawFormulaGG, &TGreben2F::DrawFormulaB1,
                         &TGreben2F::DrawFormulaB2, &TGreben2F::DrawFormulaKI, &TGreben2F::DrawFormulaR}) {
        draw::Bitmap bm(2000, 10);
        drawer(bm);
        const int width = bm.width();
        EXPECT_GT(width, 40);
        EXPECT_LT(width, 1000);
        // The second call starts from the bitmap already cut. An equal width shows that the result
        // depends on the content and not on the size passed in.
        drawer(bm);
        EXPECT_EQ(bm.width(), width);
    }
}

// Runs when the variable names a folder. The pictures are for looking at: the test checks that
// they were written, not what they show.
TEST_F(Greben2, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    QDir().mkpath(folder);
    QApplication::processEvents();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Greben2F.png"));
    form->PageControl1->setCurrentIndex(1);
    form->PageControl3->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Greben2F-pages.png"));
    const auto views = form->DrawSchemeViews(200);
    EXPECT_TRUE(views.first.image.save(folder + "/Greben2F-section.png"));
    EXPECT_TRUE(views.second.image.save(folder + "/Greben2F-plan.png"));
}

TEST_F(Greben2, TablePageOfTheRatios)
{
    const QVector<dlg::Column> columns = dlg::columns(form->DBGrid1);
    // Stops the test here when the count differs, since the indexes below would run past the end.
    ASSERT_EQ(columns.size(), 5);
    EXPECT_EQ(columns[0].title, "L, м");
    EXPECT_EQ(columns[0].pickList.size(), 12);
    EXPECT_EQ(columns[1].pickList, (QStringList{"0,5", "1", "2", "5", "10", "20"}));
    EXPECT_EQ(columns[4].title, "pe/p2");
}

TEST_F(Greben2, MaterialsOfTheFocusedFrame)
{
    // The replacement captures a local list by reference, so the kept hook must be back before the
    // test ends; otherwise a later call would write to a destroyed object.
    const auto kept = kithooks::materialsDialog;
    QStringList asked;
    kithooks::materialsDialog = [&asked](const QString& construct, const QString&) { asked << construct; };
    form->frmSechG->cmbSech->setFocus();
    form->ButtonFrame1btnMaterialClick();
    // EditH belongs to neither section frame; the section asked for is then that of frmSechV.
    form->EditH->setFocus();
    form->ButtonFrame1btnMaterialClick();
    kithooks::materialsDialog = kept;
    EXPECT_EQ(asked, (QStringList{form->frmSechG->cmbSech->currentText(), form->frmSechV->cmbSech->currentText()}));
    EXPECT_EQ(form->frmSechG->cmbSech->currentText(), "сталь полосовая");
}

// Every swept field finds its shipped range under the comb's code; the first value meets a
// generous requirement.
TEST_F(Greben2, SweepsFindTheirRanges)
{
    // The filled form already gives about 4,5 Ом, far below 100, so a sweep can stop at its first
    // value.
    form->frmEU1->EditRtreb->setText("100");
    // The form is not reset between sweeps: each one starts from the values the earlier ones left.
    // The two fields checked at the end therefore show the first values of their own ranges.
    for (QLineEdit* field : {form->pFrame->EditRo0, form->pFrame1->EditPKV, form->EditH, form->EditLv, form->EditA, form->EditM}) {
        rec.clear();
        form->N1Click(field);
        EXPECT_TRUE(rec.boxes().empty()) << field->objectName().toStdString() << ": " << rec.texts().join("|").toStdString();
        EXPECT_FALSE(form->EditVS1->text().isEmpty()) << field->objectName().toStdString();
    }
    EXPECT_EQ(form->EditM->text(), "2");
    EXPECT_EQ(form->EditLv->text(), "5");
}
