#include "KitTestDb.h"
#include "Messages.h"
#include "ReferenceCells.h"
#include "SpinStep.h"
#include "pFrame.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct SoilFixture : ::testing::Test {
    KitTestDb db;
    QWidget window;
    TFrameP* frame = new TFrameP(&window);
    msg::Recorder rec;
    void SetUp() override { window.show(); }
    void choose(const QString& soil)
    {
        frame->selectSoil(soil);
        frame->ComboGruntChange();
    }
};

}  // namespace

TEST_F(SoilFixture, ChoosingASoilSetsRangeDefaultStepsAndDesignResistivity)
{
    frame->InitSoil("1Sloy");
    choose("Узкий");
    EXPECT_EQ(frame->lblRMinMax->text(), "(40 - 60)");
    EXPECT_EQ(frame->EditRo0->text(), "50");
    EXPECT_EQ(frame->GetRoMin(), 40);
    EXPECT_EQ(frame->GetRoMax(), 60);
    EXPECT_EQ(frame->Shag1, 10);
    EXPECT_EQ(frame->btnShag3->toolTip(), "Изменение значения параметра на 0,1");
    frame->EditPKV->setText("1,3");
    EXPECT_EQ(frame->EditRo->text(), "65");
    frame->EditPKV->setText("");  // no ρ of a coefficient not given
    EXPECT_EQ(frame->EditRo->text(), "");
    frame->EditPKV->setText("2");
    EXPECT_EQ(frame->EditRo->text(), "100");
    // A soil that is not in the table.
    frame->ComboGrunt->setCurrentIndex(-1);
    frame->ComboGruntChange();
    EXPECT_EQ(frame->EditRo0->text(), "0");
    EXPECT_EQ(frame->lblRMinMax->text(), "");
    EXPECT_EQ(frame->GetRoMin(), 0);
    EXPECT_EQ(frame->GetRoMax(), 0);
    EXPECT_EQ(frame->Shag1, 10);  // steps stay
}

TEST_F(SoilFixture, SteppingRo0StaysInTheSoilsRange)
{
    frame->InitSoil("1Sloy");
    choose("Узкий");
    frame->EditRo0->setText("45");
    frame->btnShag1->clickUp();
    EXPECT_EQ(frame->EditRo0->text(), "55");
    frame->btnShag1->clickUp();
    EXPECT_EQ(frame->EditRo0->text(), "55");
    frame->EditRo0->setText("45");
    frame->btnShag1->clickDown();
    EXPECT_EQ(frame->EditRo0->text(), "45");
    frame->btnShag3->clickUp();
    EXPECT_EQ(frame->EditRo0->text(), "45,1");
    frame->EditRo0->setText("0");
    frame->btnShag2->clickUp();
    EXPECT_EQ(rec.texts(), QStringList({"Значение удельного сопротивления грунта должно быть больше 0."}));
    const std::pair<double, int> digits[] = {{10, 0}, {1, 0}, {0.1, -1}, {0.01, -2}, {0.25, -2}, {0.5, -1}};
    for (const auto& [step, d] : digits) EXPECT_EQ(TSoilFrame::StepRoundDigits(step), d) << step;
}

TEST_F(SoilFixture, DefaultsByKeyAndTheRememberedSoil)
{
    const struct { const char *key, *soil, *k, *ro0; } cases[] = {
        {"1Sloy", "Суглинок", "1,5", "100"}, {"2Sloy_Verh", "Песок", "1,2", "700"},
        {"2Sloy_Niz", "Глина", "1,1", "40"},
        // A key whose soil the list does not offer, and a key the frame does not know: the first soil,
        // with its values and Кп 1, never none (ρ0 "0" with no range).
        {"Nap_Main", "Суглинок", "1", "100"}, {"Unknown", "Суглинок", "1", "100"}};
    for (const auto& c : cases) {
        TFrameP f(&window);
        f.InitSoil(c.key);
        EXPECT_EQ(f.ComboGrunt->currentText(), c.soil) << c.key;
        EXPECT_EQ(f.EditPKV->text(), c.k) << c.key;
        EXPECT_EQ(f.EditRo0->text(), c.ro0) << c.key;
    }
    frame->InitSoil("1Sloy");
    choose("Глина");
    frame->EditRo0->setText("55");
    frame->EditPKV->setText("1,7");
    frame->RememberSoil();
    frame->InitSoil("1Sloy");
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Глина");
    EXPECT_EQ(frame->EditRo0->text(), "55");
    EXPECT_EQ(frame->EditPKV->text(), "1,7");
    // The remembered soil is no longer offered: the key's default, without ρ0 and Кп.
    db.exec("UPDATE P_udel SET Vkl = 0 WHERE Grunt = 'Глина'");
    frame->InitSoil("1Sloy");
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Суглинок");
    EXPECT_EQ(frame->EditRo0->text(), "100");
    EXPECT_EQ(frame->EditPKV->text(), "1,5");
    // The key's soil not offered (the lower layer's глина): named missing as the settings name it,
    // never another soil with its range and ρ0; a key whose soil is offered keeps it, though the
    // homogeneous default is not offered either.
    db.exec("UPDATE P_udel SET Vkl = 0 WHERE Grunt = 'Суглинок'");
    TFrameP f(&window);
    f.InitSoil("2Sloy_Niz");
    EXPECT_EQ(f.ComboGrunt->currentIndex(), -1) << f.ComboGrunt->currentText().toStdString();
    EXPECT_EQ(f.ComboGrunt->placeholderText(), "«Глина» — нет в списке");
    EXPECT_EQ(f.missingSoil(), "Глина");
    EXPECT_EQ(f.lblRMinMax->text(), "");
    EXPECT_EQ(f.EditRo0->text(), "");
    TFrameP upper(&window);
    upper.InitSoil("2Sloy_Verh");
    EXPECT_EQ(upper.ComboGrunt->currentText(), "Песок");
    EXPECT_EQ(upper.EditPKV->text(), "1,2");
}

// The soil chosen is a record: renamed, it stays under its new name, also where another soil takes
// its old one; gone, it stands missing, named: the choice empty, ρ0 and Кп as the user left them,
// and the message that would give its range (0 .. 0) names it instead, until a soil is chosen.
TEST_F(SoilFixture, TheSoilChosenIsARecordNamedWhenItIsGone)
{
    frame->InitSoil("1Sloy");
    choose("Глина");
    frame->EditRo0->setText("55");
    frame->RememberSoil();
    db.exec("UPDATE P_udel SET Grunt = 'Глина-2' WHERE Grunt = 'Глина'");
    db.exec("UPDATE P_udel SET Grunt = 'Глина' WHERE Grunt = 'Песок'");
    frame->InitSoil("1Sloy");
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Глина-2");
    EXPECT_EQ(frame->EditRo0->text(), "55");
    db.exec("UPDATE P_udel SET Grunt = 'Глина-3' WHERE Grunt = 'Глина-2'");  // by another copy, the form open
    frame->FollowSoilRecord();
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Глина-3");

    struct Case {
        const char* how;
        std::function<void(TFrameP&)> lose;
        QString soil;
    };
    const Case cases[] = {
        {"deleted while the form was left",
         [this](TFrameP& f) {
             f.RememberSoil();
             db.exec("DELETE FROM P_udel WHERE Grunt = 'Глина-3'");
             f.InitSoil("1Sloy");
         },
         "Глина-3"},
        {"deleted by another copy, the form open",
         [this](TFrameP& f) {
             db.exec("DELETE FROM P_udel WHERE Grunt = 'Узкий'");
             f.FollowSoilRecord();
         },
         "Узкий"},
        {"stored, and not in the table", [](TFrameP& f) { f.selectSoil("Ил"); }, "Ил"},
    };
    const QString chosen[] = {"Глина-3", "Узкий", "Суглинок"};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.how);
        TFrameP f(&window);
        f.InitSoil("1Sloy");
        f.selectSoil(chosen[i]);
        f.ComboGruntChange();
        f.EditRo0->setText("45");
        f.EditPKV->setText("1,3");
        c.lose(f);
        f.ComboGruntChange();  // as a host does after it sets the soil
        f.EditRo0->setText("45");
        EXPECT_EQ(f.ComboGrunt->currentIndex(), -1);
        EXPECT_EQ(f.missingSoil(), c.soil);
        EXPECT_EQ(f.EditPKV->text(), "1,3");
        const QString named = "Ошибка. Грунт \"" + c.soil + "\" в таблице грунтов не найден. Выберите тип грунта.";
        EXPECT_EQ(f.rangeMessage(), named);
        // Leaving ρ0 holds no one in it: the calculation names the soil, once.
        rec.clear();
        f.EditRo0Exit();
        EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
        // Remembered and restored, it is still the one missing, never the first soil.
        f.RememberSoil();
        f.InitSoil("1Sloy");
        EXPECT_EQ(f.ComboGrunt->currentIndex(), -1);
        EXPECT_EQ(f.missingSoil(), c.soil);
        f.selectSoil("Суглинок");
        f.ComboGruntChange();
        EXPECT_EQ(f.missingSoil(), "");
    }
}

// A soil picked from a list read before another copy renamed or deleted it is taken as it is
// stored now: renamed, under its new name with its values; deleted, it stands missing, named, and
// ρ0 stays as the user left it (never the 0 of no soil).
TEST_F(SoilFixture, ASoilPickedIsTakenAsItIsStoredNow)
{
    frame->InitSoil("1Sloy");
    choose("Суглинок");
    frame->EditRo0->setText("45");
    db.exec("UPDATE P_udel SET Grunt = 'Узкий-2', PMax = 80 WHERE Grunt = 'Узкий'");
    choose("Узкий");
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Узкий-2");
    EXPECT_EQ(frame->lblRMinMax->text(), "(40 - 80)");
    EXPECT_EQ(frame->EditRo0->text(), "50");

    frame->EditRo0->setText("45");
    db.exec("DELETE FROM P_udel WHERE Grunt = 'Глина'");
    choose("Глина");
    EXPECT_EQ(frame->ComboGrunt->currentIndex(), -1);
    EXPECT_EQ(frame->missingSoil(), "Глина");
    EXPECT_EQ(frame->EditRo0->text(), "45");
    EXPECT_EQ(frame->rangeMessage(), "Ошибка. Грунт \"Глина\" в таблице грунтов не найден. Выберите тип грунта.");
}

// A soil deleted and added back (sqlite3, another copy) before the frame heard of it is the soil
// at once, read as it is stored: leaving ρ0 judges it by the range it has now, and the choice stays.
TEST_F(SoilFixture, ASoilPutBackIsReadAsItIsStoredNow)
{
    frame->InitSoil("1Sloy");
    choose("Узкий");
    frame->EditRo0->setText("55");
    const auto putBack = [this](double pmax) {
        db.exec("DELETE FROM P_udel WHERE Grunt = 'Узкий'");
        db.exec(QStringLiteral("INSERT INTO P_udel (rowid, Grunt, PMin, PMax, PDefault) "
                               "VALUES ((SELECT max(rowid) + 10 FROM P_udel), 'Узкий', 40, %1, 45)").arg(pmax));
    };
    putBack(50);
    rec.clear();
    frame->EditRo0Exit();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 50."});
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Узкий");
    EXPECT_EQ(frame->lblRMinMax->text(), "(40 - 50)");
    EXPECT_EQ(frame->EditRo0->text(), "55");  // as the user left it
    putBack(60);
    frame->FollowSoilRecord();
    EXPECT_EQ(frame->missingSoil(), "");
    EXPECT_EQ(frame->ComboGrunt->currentText(), "Узкий");
    EXPECT_EQ(frame->RMax, 60);
    rec.clear();
    frame->EditRo0Exit();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
}

// A soil's values stored as words (sqlite3): no range and no ρ0 shown for them, never 0; the range
// check refuses in words that name the field and the word, and leaving ρ0 says nothing of it.
TEST_F(SoilFixture, ASoilsValuesStoredAsWordsShowNoNumber)
{
    refcells::install();  // the cells named as the program names them
    frame->InitSoil("1Sloy");
    db.exec("UPDATE P_udel SET PMin = 'сорок', PDefault = 'abc' WHERE Grunt = 'Узкий'");
    choose("Узкий");
    EXPECT_EQ(frame->lblRMinMax->text(), "");
    EXPECT_EQ(frame->EditRo0->text(), "");
    EXPECT_EQ(frame->rangeMessage(), "В таблице грунтов у грунта «Узкий» значение поля «Минимум» — «сорок» — не число.");
    frame->EditRo0->setText("45");
    rec.clear();
    frame->EditRo0Exit();
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join("|").toStdString();
    db.exec("UPDATE P_udel SET PMin = 40, PDefault = 50 WHERE Grunt = 'Узкий'");
    frame->FollowSoilRecord();
    EXPECT_EQ(frame->lblRMinMax->text(), "(40 - 60)");
    EXPECT_EQ(frame->wordFault(), "");
}

TEST_F(SoilFixture, LeavingRo0ChecksItIsGivenAndInRange)
{
    frame->InitSoil("1Sloy");
    frame->EditRo0->setText("");
    frame->EditRo0Exit();
    frame->EditRo0->setText("200");
    frame->EditRo0Exit();
    frame->EditRo0->setText("100");
    frame->EditRo0Exit();
    EXPECT_EQ(rec.texts(), QStringList({"Ошибка. Ввод значения обязателен.",
                                        "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."}));
    EXPECT_EQ(frame->GetRo0(), 100);
    frame->EditRo0->setText("-1");
    EXPECT_EQ(frame->GetRo0(), 0);
}

TEST_F(SoilFixture, TwoCoefficientFrame)
{
    TFrameP_GV gv(&window);
    gv.InitSoil("1Sloy");
    EXPECT_EQ(gv.ComboGrunt->currentText(), "Суглинок");
    EXPECT_EQ(gv.EditPKV->text(), "1,5");
    EXPECT_EQ(gv.EditPKG->text(), "1,5");
    EXPECT_EQ(gv.EditRoV->text(), "150");
    gv.EditPKG->setText("2");
    EXPECT_EQ(gv.EditRoG->text(), "200");
    EXPECT_EQ(gv.EditRoV->text(), "150");
    gv.RememberSoil();
    EXPECT_EQ(gv.SavedPKG, "2");
    TFrameP_GV e(&window);
    e.EditPKV->setText("1,4");
    e.InitSoil("Elektrolit_Nap");
    EXPECT_EQ(e.ComboGrunt->currentIndex(), 0);
    EXPECT_EQ(e.EditRo0->text(), "100");
    EXPECT_EQ(e.EditPKV->text(), "1");
    EXPECT_EQ(e.EditPKG->text(), "1");
}
