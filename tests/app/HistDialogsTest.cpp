#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DlgFixture.h"
#include "HistGlubU.h"
#include "HistSave.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

using hist::Value;

struct HistTest : ShippedData {
    DbTable* hist1() const { return DataModule1->TableHist1; }
    int records(int code) { return count("SELECT count(*) FROM hist1 WHERE KodTip = ?", {code}); }
};

TEST_F(HistTest, SavingOverwritesByNameAndCodeWhateverFilterALoadLeft)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Опора 1", {{"L", "2,5"}, {"Grunt", "глина"}, {"R", 12.5}}));
    ASSERT_TRUE(hist::SaveHist1(5, "Опора 1", {{"L", "7"}}));  // another form's code: a record of its own
    hist::FilterHist1(5);  // a load of form 5 leaves hist1 filtered on its code
    EXPECT_EQ(hist1()->recordCount(), 1);

    ASSERT_TRUE(hist::SaveHist1(3, "опора 1", {{"L", "3,25"}, {"Grunt", ""}}));
    EXPECT_EQ(records(3), 1);
    EXPECT_EQ(records(5), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 3").toString(), "опора 1");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 3").toDouble(), 3.25);
    EXPECT_TRUE(db::scalar("SELECT Grunt FROM hist1 WHERE KodTip = 3").isNull());
    EXPECT_DOUBLE_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 3").toDouble(), 12.5);
    EXPECT_FALSE(hist1()->isActive());  // closed after the save, filter kept for the next load
    EXPECT_TRUE(hist1()->filtered());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(HistTest, AValueTheFieldCannotTakeSavesNothing)
{
    ASSERT_TRUE(hist::SaveHist1(3, "А", {{"L", "1"}}));
    EXPECT_FALSE(hist::SaveHist1(3, "а", {{"L", "два"}}));
    EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{"\"два\" - некорректное значение для поля \"L\"."});
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 3").toDouble(), 1.0);
}

TEST_F(HistTest, LayersAreReplacedInOneTransaction)
{
    const hist::Rows three{{{"Grunt", "глина"}, {"Hi", "1"}}, {{"Grunt", "песок"}, {"Hi", "2"}}, {{"Grunt", "скала"}}};
    ASSERT_TRUE(hist::SaveGlub(2, "Г", {{"L", "10"}}, three, {{{"Grunt", "вода"}}}));
    const QVariant kod = db::scalar("SELECT Kod FROM DGlubNap0 WHERE Tip = 2");
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 1);

    // A refused row leaves the old record and rows in place.
    EXPECT_FALSE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "глина"}}, {{"Hi", "x"}}}));
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM DGlubNap0 WHERE Kod = ?", {kod}).toDouble(), 10.0);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 3);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 1);

    ASSERT_TRUE(hist::SaveGlub(2, "г", {{"L", "20"}}, {{{"Grunt", "глина"}}}));
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap0"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod}), 1);
    EXPECT_EQ(count("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}), 0);
}

TEST_F(HistTest, FoundationFieldAndStandardDeviceSaveByNameAlone)
{
    ASSERT_TRUE(hist::SaveHistMK("Цех", {{"A", "10"}, {"Nb", "4"}}, {{{"Xi", "0,5"}}, {{"Xi", "1"}}}));
    ASSERT_TRUE(hist::SaveHistMK("ЦЕХ", {{"A", "12"}}, {{{"Xi", "2"}}}));
    EXPECT_EQ(count("SELECT count(*) FROM histmk0"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM histmk1"), 1);

    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "3"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"}};
    ASSERT_TRUE(hist::SaveHistory("ТП-1", device));
    ASSERT_TRUE(hist::SaveHistory("тп-1", device));
    EXPECT_EQ(count("SELECT count(*) FROM history"), 1);
}

TEST_F(HistTest, RowsShowTheCallersPairsAndAreHiddenAtClose)
{
    ASSERT_TRUE(hist::SaveHist1(3, "Один", {{"Construct", "сталь круглая"}, {"L", "2,5"}, {"R", 40}}));
    hist::FilterHist1(3);
    THistFrm1 f;
    HistFieldList = QStringList{"Тип грунта:", "Grunt", "Конструкция:", "Construct", "L, м:", "L",
                                "a", "A", "b", "B", "t", "T"};
    f.show();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(f.findChild<QLabel*>(QString("Label%1").arg(i))->isVisible()) << i;
    EXPECT_FALSE(f.findChild<QLabel*>("Label7")->isVisible());
    EXPECT_EQ(f.findChild<QLabel*>("Label2")->text(), "Конструкция:");
    auto* construct = f.findChild<DbFieldEdit*>("DBEdit2");
    EXPECT_EQ(construct->width(), 193);
    EXPECT_EQ(construct->text(), "сталь круглая");
    EXPECT_EQ(f.findChild<DbFieldEdit*>("DBEdit3")->width(), 50);
    EXPECT_EQ(f.findChild<DbFieldEdit*>("DBEdit3")->text(), "2,5");
    EXPECT_TRUE(f.btnOK->isEnabled());
    f.hide();
    EXPECT_TRUE(HistFieldList.isEmpty());

    HistFieldList = QStringList{"x", "L", "y", "T", "z", "A"};
    f.show();
    EXPECT_TRUE(f.findChild<QLabel*>("Label3")->isVisible());
    EXPECT_FALSE(f.findChild<QLabel*>("Label4")->isVisible());
    EXPECT_FALSE(f.findChild<DbFieldEdit*>("DBEdit4")->isVisible());
    f.hide();
}

TEST_F(HistTest, RenameInTheGridAndDeleteTheLastRecord)
{
    ASSERT_TRUE(hist::SaveHist1(7, "Старое", {{"R", 3}}));
    hist::FilterHist1(9);
    EXPECT_TRUE(hist1()->isEmpty());
    {
        THistFrm1 f;
        f.show();
        EXPECT_FALSE(f.btnOK->isEnabled());  // no saved calculation of this form
        f.hide();
    }
    hist::FilterHist1(7);
    THistFrm1 f;
    f.show();
    EXPECT_TRUE(f.btnOK->isEnabled());
    DbTableModel* model = f.DBGrid1->tableModel();
    const int name = model->columnOfField(hist1()->fieldIndex("Name"));
    const int r = model->columnOfField(hist1()->fieldIndex("R"));
    EXPECT_EQ(model->headerData(r, Qt::Horizontal).toString(), "R, Ом");
    EXPECT_EQ(dlg::columnOf(f.DBGrid1, "Kod"), -1);
    EXPECT_FALSE(f.DBGrid1->itemDelegateForColumn(r)->createEditor(&f, {}, model->index(0, r)));
    ASSERT_TRUE(model->setData(model->index(0, name), "Новое"));
    EXPECT_FALSE(f.btnOK->isEnabled());  // not while a rename is being edited
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_TRUE(f.btnOK->isEnabled());
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 7").toString(), "Новое");

    EXPECT_FALSE(f.findChild<QToolButton*>("nbInsert")->isVisible());
    // One click never deletes: the question defaults to No.
    boxes.queueAnswer(msg::Answer::No);
    f.findChild<QToolButton*>("nbDelete")->click();
    EXPECT_EQ(count("SELECT count(*) FROM hist1"), 1);
    f.findChild<QToolButton*>("nbDelete")->click();
    EXPECT_EQ(count("SELECT count(*) FROM hist1"), 0);
    EXPECT_FALSE(f.btnOK->isEnabled());
    EXPECT_EQ(boxes.texts(), QStringList(2, "Удалить расчет «Новое»?"));
}

TEST_F(HistTest, StandardDeviceShowsButtonStatesAndRefusesInsertWhileShown)
{
    const hist::Values device{{"PKV", "1"}, {"RoV", "100"}, {"DlinaV", "3"}, {"GlubV", "0,7"}, {"Razm", "ряд"},
                              {"RasSt", "3"}, {"NV", "4"}, {"PKG", "1"}, {"RoG", "100"}, {"SechV", "сталь круглая"},
                              {"GruntV", "глина"}, {"SechG", "сталь полосовая"}, {"GruntG", "глина"},
                              {"BtnDownV", 1}, {"BtnDownG", 2}};
    ASSERT_TRUE(hist::SaveHistory("ТП", device));
    THistForm* f = dlg::ensure(HistForm);
    ASSERT_TRUE(f->HistoryTable->open());
    f->show();
    EXPECT_EQ(f->EditBtnDownV->text(), "рекомендуемые конструкции и размеры");
    EXPECT_EQ(f->EditBtnDownG->text(), "допустимые конструкции и размеры");
    EXPECT_EQ(f->btnOK->text(), "OK");
    EXPECT_TRUE(f->btnOK->isEnabled());
    EXPECT_FALSE(f->HistoryTable->insert());
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Ошибка. Добавление набора параметров заземляющего устройства в ручном режиме запрещено."});
    f->hide();
    EXPECT_EQ(THistForm::ButtonStateText(7, "прежний"), "прежний");
}

TEST_F(HistTest, MultiLayerDialogShowsTheCallersColumnsAndIsRestored)
{
    ASSERT_TRUE(hist::SaveGlub(20, "В", {{"L", "3"}, {"ModelNto2", 1}}, {{{"Grunt", "глина"}}}));
    hist::FilterGlub(20);
    THistGlubF* f = dlg::ensure(HistGlubF);
    f->ShowColumns({"Name", "L", "R"}, {{"L", "Lв, м"}});
    f->ShowSecondLayers("Параметры слоев многослойного грунта для вертикального электрода");
    f->show();
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "Name"), 0);
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "L"), 1);
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "T"), -1);
    EXPECT_TRUE(f->chkModelNto2->isChecked());
    EXPECT_TRUE(f->DBGrid3->isVisible());
    EXPECT_EQ(f->DBGrid2->table()->recordCount(), 1);
    f->hide();
    f->RestoreDesign();
    EXPECT_EQ(dlg::columnOf(f->DBGrid1, "T"), 10);
    EXPECT_EQ(DataModule1->tblDGlubNap0->displayLabel(DataModule1->tblDGlubNap0->fieldIndex("L")), "L, м");
    EXPECT_FALSE(f->DBGrid3->isVisibleTo(f));
    EXPECT_EQ(f->DBGrid2->height(), 220);
}

}  // namespace
