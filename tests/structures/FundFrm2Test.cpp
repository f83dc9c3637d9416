#include "Canvas.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "Param1Fm.h"
#include "SchemeBase.h"
#include "EUFrame.h"
#include "FormData.h"
#include "FundCalc2.h"
#include "FundUnt2.h"
#include "HistUnt1.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "SpinStep.h"
#include "StructureFixture.h"
#include "StructureForms.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QListWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The form on the shipped database with the stand "СТ4" (L 4, c 0,3) chosen ("СТ15" is thinner
// for four stands, "СТ04" short), the upper layer sandy loam of 300 Ом м over loam of 100 Ом м,
// H 2,5 and Lв 3.
class FundFrm2 : public StructureFixture<TFundFrm2> {
protected:
    void SetUp() override
    {
        StructureFixture<TFundFrm2>::SetUp();
        for (const char* row : {"'СТ4', 4, 0.3", "'СТ04', 0.4, 0.03", "'СТ15', 4, 0.15"})
            ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO sv_fund1 (Marka, Dlina, Diam) VALUES (%1)").arg(QString::fromUtf8(row))));
        DataModule1->tblSvFund->refresh();
        soil(form->pFrame, QStringLiteral("супесь"), "300");
        soil(form->pFrame1, QStringLiteral("суглинок"), "100");
        form->EditLo->setText("1");  // Lв = 3 follows the height
        choose("С30.30");
        choose("СТ4");
        type(form->EditH, "2,5");
        rec.clear();
    }

    static void soil(TFrameP* f, const QString& name, const QString& ro0)
    {
        f->selectSoil(name);
        f->ComboGruntChange();
        f->EditRo0->setText(ro0);
        f->EditPKV->setText("1");
    }
    void choose(const char* marka)
    {
        ASSERT_TRUE(form->referenceTable()->locate(QStringLiteral("Marka"), QString::fromUtf8(marka))) << marka;
    }
    void setType(int index)
    {
        form->rdgTip->setItemIndex(index);
        form->rdgTipClick();
    }
    // As the user types: the edit has the focus.
    static void type(QLineEdit* e, const char* text)
    {
        e->setFocus();
        e->setText(QString::fromUtf8(text));
    }
    std::string messages() const { return rec.texts().join(QStringLiteral(" | ")).toStdString(); }
};

}  // namespace

TEST_F(FundFrm2, SingleStandResultRatiosAndHints)
{
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditC->text(), "0,3");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // H/Lв shown to 4 decimals, looked up as 0,833: between the rows 0,8 and 0,9 of p1/p2 = 3.
    EXPECT_EQ(form->EditH_Lv->text(), "0,8333");
    EXPECT_EQ(form->EditP1_P2->text(), "3");
    EXPECT_EQ(form->EditC_Lv->text(), "0,1");
    EXPECT_EQ(form->EditKf->text(), "0,4982");
    EXPECT_EQ(form->EditPe_P2->text(), "1,812");
    EXPECT_EQ(form->EditVS1->text(), "30,09");
    EXPECT_EQ(form->EditRaschet->text(), "R = " + form->EditPe_P2->text() + " * 0,4982 * 100/3 = " + form->EditVS1->text() + " Ом");
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());

    EXPECT_EQ(form->lblRangeH->text(), "(0,59985<=H<=3,75014)");
    EXPECT_EQ(form->lblRangeC->text(), "(0,05985<=с<=0,60015)");
    EXPECT_EQ(form->lblRangeLv->text(), "(1,99993<=Lв<=4,00005)");
    EXPECT_FALSE(form->EditA1->isEnabled());

    // Switching the type clears the result with automatic mode off.
    setType(1);
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditA1->isEnabled());

    // Footings with Lв 2 and a1 2: a2 has no room.
    setType(2);
    ASSERT_TRUE(form->referenceTable()->locate(QStringLiteral("Marka"), QStringLiteral("Ф6-А")));
    type(form->EditLv, "2");
    type(form->EditA1, "2");
    EXPECT_EQ(form->lblRangeA2->text(), "?");
    EXPECT_TRUE(form->EditA2->isEnabled());
    EXPECT_EQ(form->lblA_Lv->text(), "а2/Lв:");
}

TEST_F(FundFrm2, ChecksHoldTheTablesRanges)
{
    const std::string hLv = "Ошибка. Отношение толщины верхнего слоя земли к глубине заложения фундамента H/Lв должно быть в "
                            "пределах от 0,2 до 1,25.";
    const std::string height = "Ошибка. Глубина заложения фундамента не может быть больше высоты стойки.";
    const std::string ratio = "Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли p1/p2 должно быть в "
                              "пределах от 1 до 50.";
    struct Case {
        const char *upper, *h, *lv;
        std::string message;
    };
    for (const Case& c : {Case{"300", "0,59988", "3", ""}, Case{"300", "0,5997", "3", hLv}, Case{"300", "2,5", "4", ""},
                          Case{"300", "2,5", "4,0001", height}, Case{"100", "2,5", "3", ""},
                          Case{"99", "2,5", "3", ratio}}) {
        soil(form->pFrame, QString::fromUtf8(num::parseOr(c.upper, 0) < 150 ? "суглинок" : "супесь"), c.upper);
        form->EditH->setText(c.h);
        form->EditLv->setText(c.lv);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(messages(), c.message) << c.h << " " << c.lv;
        EXPECT_EQ(form->EditVS1->text().isEmpty(), !c.message.empty());
    }
    // p1/p2 of exactly 50.
    soil(form->pFrame, QStringLiteral("известняк"), "5000");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

// A height typed into the stands' table counts once it is stored: while its record is in edit,
// the depth's check and its range hold to the height the database has.
TEST_F(FundFrm2, AHeightNotStoredTakesNoPart)
{
    const std::string height = "Ошибка. Глубина заложения фундамента не может быть больше высоты стойки.";
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    DbTable* t = form->referenceTable();
    const int column = form->DBGrid2->tableModel()->columnOfField(t->fieldIndex(QStringLiteral("Dlina")));
    form->DBGrid2->setFocus(Qt::TabFocusReason);
    form->DBGrid2->setCurrentIndex(form->DBGrid2->model()->index(t->currentDisplayRow(), column));
    QTest::keyClick(form->DBGrid2, Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // kept in edit, the focus in the table
    QApplication::processEvents();
    ASSERT_EQ(t->state(), DbState::Edit);
    rec.clear();
    form->EditLv->setText("4,5");
    form->ShowRanges();
    EXPECT_EQ(form->lblRangeLv->text(), "(1,99993<=Lв<=4,00005)");
    form->btnScore->click();
    EXPECT_EQ(messages(), height);
    EXPECT_TRUE(form->EditVS1->text().isEmpty());

    // Tab leaves the table with the row still in edit; stored by ✔, now it counts.
    QTest::keyClick(form->DBGrid2, Qt::Key_Tab);
    EXPECT_EQ(t->state(), DbState::Edit);
    QTest::mouseClick(form->DBNavigator2->button(DbNavigator::Post), Qt::LeftButton);
    EXPECT_EQ(t->state(), DbState::Browse);
    form->EditLv->setText("4,5");
    form->ShowRanges();
    EXPECT_EQ(form->lblRangeLv->text(), "(1,99993<=Lв<=5,00005)");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(FundFrm2, ChoosingAStandKeepsTheElevation)
{
    form->EditLo->setText("0,5");
    choose("С30.30");
    choose("СТ4");
    EXPECT_EQ(form->EditLv->text(), "3,5");
    EXPECT_EQ(form->EditLo->text(), "0,5");
    choose("СТ04");
    EXPECT_EQ(form->EditLv->text(), "0,4");
    EXPECT_EQ(form->EditLo->text(), "0");
    EXPECT_EQ(form->EditC->text(), "0,03");

    // Typing Lв moves Lо; spinning up stops at the height.
    choose("СТ4");
    type(form->EditLv, "3,95");
    EXPECT_EQ(form->EditLo->text(), "0,05");
    form->btnLv01->clickUp();
    EXPECT_EQ(form->EditLv->text(), "3,95");
    form->btnLv001->clickUp();
    EXPECT_EQ(form->EditLv->text(), "3,96");
}

TEST_F(FundFrm2, AnEmptiedTableIsNamedAndGivesNoResult)
{
    // Кф first (its table alone emptied), then ρэ/ρ2: each named, no R, not even 0 or −1.
    for (const char* table : {"fund1_land2", "vert_2land"}) {
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1").arg(table)));
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.boxes().size(), 1u) << messages();
        EXPECT_TRUE(rec.texts()[0].contains(QStringLiteral("\"%1.db\"").arg(table))) << messages();
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
        EXPECT_TRUE(form->EditKf->text().isEmpty());
        EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
    }
    // A sweep counts such steps as broken: no R meets even a large Rтреб.
    form->frmEU1->EditRtreb->setText("1000");
    rec.clear();
    form->N1Click(form->EditH);
    EXPECT_TRUE(messages().starts_with("Подбор параметра \"Толщина (мощность) верхнего слоя земли, м\" неудачен."));
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(FundFrm2, LinkedDimensionsFollowTheUser)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditLv, "1");
    EXPECT_EQ(form->EditH->text(), "1,25");

    type(form->EditLv, "3");
    type(form->EditH, "1");
    EXPECT_EQ(form->EditLv->text(), "3");
    type(form->EditH, "0,5");
    EXPECT_EQ(form->EditLv->text(), "2,5");
    EXPECT_EQ(form->EditLo->text(), "1,5");

    // A change made by the program corrects nothing.
    form->btnScore->setFocus();
    form->EditH->setText("10");
    EXPECT_EQ(form->EditLv->text(), "2,5");
    // Without linking the user's change stays alone.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    type(form->EditH, "0,1");
    EXPECT_EQ(form->EditLv->text(), "2,5");
}

TEST_F(FundFrm2, SaveLoadAndPasteOfAVanishedStand)
{
    setType(1);
    choose("СТ15");
    type(form->EditLv, "3");
    type(form->EditA1, "3");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << messages();
    rec.queueInput(QStringLiteral("Опора 2"));
    form->ButtonFrame1btnSaveClick();
    rec.queueInput(QStringLiteral("Опора 2"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist1 WHERE KodTip = 404").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT A FROM hist1 WHERE KodTip = 404").toDouble(), 3);
    EXPECT_TRUE(db::scalar("SELECT B FROM hist1 WHERE KodTip = 404").isNull());
    EXPECT_EQ(db::scalar("SELECT Grunt1 FROM hist1 WHERE KodTip = 404").toString(), "суглинок");
    form->ButtonFrame1btnCopyClick();

    // The stand is deleted: the load says so, takes the current stand's height and still calculates.
    ASSERT_TRUE(db::exec("DELETE FROM sv_fund1 WHERE Marka = 'СТ15'"));
    DataModule1->tblSvFund->refresh();
    choose("С60.30");
    setType(0);
    form->EditA2->setText("7");
    rec.clear();
    loadShownRecord(form);
    ASSERT_FALSE(rec.texts().isEmpty());
    EXPECT_EQ(rec.texts()[0], "Сохраненная в таблице базы данных стойка не найдена в справочной таблице.");
    EXPECT_EQ(form->rdgTip->itemIndex(), 1);
    EXPECT_EQ(form->EditLv->text(), "6");
    EXPECT_EQ(form->EditLo->text(), "0");
    EXPECT_EQ(form->EditA1->text(), "3");
    EXPECT_EQ(form->EditA2->text(), "7");
    EXPECT_EQ(form->pFrame1->EditRo0->text(), "100");

    rec.clear();
    form->ButtonFrame1btnPasteClick();
    ASSERT_FALSE(rec.texts().isEmpty());
    EXPECT_EQ(rec.texts()[0], "Сохраненная в оперативной памяти стойка не найдена в справочной таблице.");
}

TEST_F(FundFrm2, FittingTheDepthAloneStopsAtTheFirstFit)
{
    form->btnScore->click();
    const QString r3 = form->EditVS1->text();
    ASSERT_FALSE(r3.isEmpty()) << messages();
    // From 1 m the H/Lв condition holds from 2 m on; R falls with depth, so 3 m is the first fit.
    form->frmEU1->EditRtreb->setText(r3);
    fit({"Глубина заложения фундамента, м"});
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditLo->text(), "1");
    EXPECT_EQ(form->EditVS1->text(), r3);

    // No depth meets a tiny Rтреб: the form stays as it was, with the message.
    form->frmEU1->EditRtreb->setText("0,01");
    fit({"Глубина заложения фундамента, м"});
    EXPECT_TRUE(messages().starts_with("Подбор параметров неудачен."));
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditLo->text(), "1");
}

TEST_F(FundFrm2, SweepsMoveTheLinkedDimensionsAndMarkBrokenSteps)
{
    const auto sweep = [this](QLineEdit* field) {
        QStringList rows;
        onNextModal([&rows] {
            TDiagForm* diag = DiagForm();
            const testsupport::SweepTable t = testsupport::readSweepTable(diag);
            rows << t.titles.join('|');
            for (const QStringList& cells : t.rows) rows << cells.join('|');
            diag->reject();
        });
        rec.clear();
        form->N2Click(field);
        return rows;
    };
    form->frmEU1->EditRtreb->setText("0,01");

    // Four stands, Lв from 1 m to the height: H and a follow it into their ranges; c/Lв is
    // beyond 0,07 until 2,2 m.
    setType(1);
    choose("СТ15");
    type(form->EditLv, "3");
    type(form->EditA1, "3");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    QStringList rows = sweep(form->EditLv);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    ASSERT_EQ(rows.size(), 32);
    EXPECT_EQ(rows[0], "Lв, м|H, м|а, м|R, Ом");
    // A refused row says why, as "Расчет" does.
    const QString ratio = QStringLiteral("|Отношение длины стороны стойки к глубине заложения фундамента c/Lв должно быть в "
                                         "пределах от 0,02 до 0,07");
    EXPECT_EQ(rows[1], "1|1,25|2,2" + ratio);
    EXPECT_EQ(rows[12], "2,1|1,25|2,2" + ratio);
    EXPECT_TRUE(rows[13].startsWith("2,2|1,25|2,2|")) << rows[13].toStdString();
    EXPECT_TRUE(num::isNumberText(rows[13].section(u'|', -1))) << rows[13].toStdString();
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->EditLo->text(), "1");
    EXPECT_EQ(form->EditH->text(), "2,5");
    EXPECT_EQ(form->EditA1->text(), "3");  // nothing met the target: the inputs as entered
    EXPECT_TRUE(rows.last().startsWith("4|1,25|2,2|")) << rows.last().toStdString();
    EXPECT_TRUE(num::isNumberText(rows.last().section(u'|', -1))) << rows.last().toStdString();

    // A single stand without linking: the sweep of H leaves Lв; the last step breaks H/Lв and
    // the result is cleared.
    form->ButtonFrame1->btnLinkParam->setChecked(false);
    setType(0);
    choose("С60.30");
    type(form->EditLv, "6");
    type(form->EditH, "2,5");
    rows = sweep(form->EditH);
    ASSERT_EQ(rows.size(), 42);
    EXPECT_EQ(rows[0], "H, м|Lв, м|R, Ом");
    EXPECT_TRUE(num::isNumberText(rows[1].section(u'|', -1))) << rows[1].toStdString();
    EXPECT_EQ(rows.last(), "1|6|Отношение толщины верхнего слоя земли к глубине заложения фундамента H/Lв должно быть в пределах "
                           "от 0,2 до 1,25");
    EXPECT_EQ(form->EditLv->text(), "6");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());

    // The menu on a2 of a single stand does nothing.
    rec.clear();
    form->N1Click(form->EditA2);
    EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(FundFrm2, ReportsFollowTheTypeAndTheFormulaStyle)
{
    const auto report = [this](bool pictures) {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->ButtonFrame1->btnPicture->setChecked(false);
        form->frmEU1->chkInclude->setChecked(false);
        if (pictures) form->ButtonFrame1btnNewReportClick();
        else form->ButtonFrame1btnReportClick();
        return ReportWindow::instance().document()->toPlainText();
    };
    form->btnScore->click();
    QString text = report(false);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    for (const QString& line :
         {QStringLiteral("Железобетонный фундамент в двухслойной земле."),
          QStringLiteral("- верхний слой: супесь; мощность (толщина) Н = 2,5 м; удельное сопротивление ρ1 = 300 Ом м;"),
          QStringLiteral("- нижний слой: суглинок; удельное сопротивление ρ2 = 100 Ом м."),
          QStringLiteral("Заземляющее устройство представляет собой железобетонный фундамент, состоящий из одиночной стойки."),
          QStringLiteral("- возвышение над поверхностью земли: Lо = 1 м."),
          QStringLiteral("Коэффициент формы: Кф = F(c/Lв) = F(0,1) = 0,4982."),
          QStringLiteral("R = ρэ/ρ2 * Кф * ρ2/Lв, Ом."),
          QStringLiteral("R = ") + form->EditPe_P2->text() + QStringLiteral(" * 0,4982 * 100/3 = ") + form->EditVS1->text()
              + QStringLiteral(" Ом.")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Расстояние"));
    EXPECT_FALSE(text.contains("Схема расположения"));

    // Footings: both spacings, three arguments of Кф; the pictures replace the two R lines.
    setType(2);
    ASSERT_TRUE(form->referenceTable()->locate(QStringLiteral("Marka"), QStringLiteral("Ф6-А")));
    type(form->EditLv, "3");
    type(form->EditA1, "5");
    type(form->EditA2, "4");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << messages();
    text = report(true);
    for (const char* line : {"Параметры грибовидного подножника:", "- длина плиты: с1 = 3 м;", "Расстояние между рядами подножников: а2 = 4 м.",
                             "а2/а1 = 4/5 = 0,8.", "Коэффициент формы: Кф = F(a2/Lв; a2/a1; c/Lв) = F(1,3333; 0,8; 0,1667) = ",
                             "ρЭ/ρ2 = F(ρ1/ρ2; H/Lв)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("R = ρэ/ρ2"));
}

TEST_F(FundFrm2, SchemeSizesFollowTheElevation)
{
    form->btnScore->click();
    draw::Bitmap mainView, left, plan;
    form->DrawViews(200, mainView, left, plan);
    EXPECT_EQ(mainView.width(), 185);  // Lо 1 m above the ground
    type(form->EditLv, "4");
    form->DrawViews(200, mainView, left, plan);
    EXPECT_EQ(mainView.width(), 160);
    EXPECT_EQ(mainView.height(), draw::MetersToPixels(200, 4) + 80);
    setType(1);
    choose("СТ4");
    type(form->EditA1, "3");
    draw::Bitmap big;
    form->DrawViews(25, big, left, plan);
    EXPECT_EQ(big.width(), draw::MetersToPixels(25, 3) + 160);
    EXPECT_EQ(plan.width(), big.width());
}
