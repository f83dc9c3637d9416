/*
 * Drives the kit's dialogs without showing them: the tests write into their public fields, call
 * the event handlers directly and read the resulting texts. KitTestDb supplies the tables and
 * settings the dialogs read, and msg::Recorder collects the messages they would show. The layer
 * dialogs take their starting values from the shared records Layer and LayerGV, so these are
 * filled before FormActivate and emptied again at the end of a test.
 */
#include "KitTestDb.h"
#include "Messages.h"
#include "PUnit.h"
#include "pFrameGV.h"
#include "PoprUnit.h"
#include "PrNapUnt.h"
#include "RadioGroup.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(KitDialogs, FillDiameterEnablesOk)
{
    // Equal sides give 0.8 of the side (0.8 * 0,3 = 0,24); sides 0,5 and 0,2 give half of the
    // larger one. A blank or zero side gives a blank text, not a zero.
    EXPECT_EQ(FillDiameterText("0,3", "0,3"), "0,24");
    EXPECT_EQ(FillDiameterText("0,5", "0,2"), "0,25");
    EXPECT_EQ(FillDiameterText("0,5", ""), "");
    EXPECT_EQ(FillDiameterText("0", "1"), "");
    TPrNapFrm d;
    d.EditB->setText("");
    EXPECT_EQ(d.EditDa->text(), "");
    // OK follows the computed diameter: it is off while that is blank.
    EXPECT_FALSE(d.btnOK->isEnabled());
    d.EditB->setText("0,2");
    d.EditA->setText("0,5");
    EXPECT_EQ(d.EditDa->text(), "0,25");
    EXPECT_TRUE(d.btnOK->isEnabled());
}

TEST(KitDialogs, CorrectionCoefficientByZoneOrTemperature)
{
    KitTestDb db;
    TPoprForm d;
    // Reads the region from the settings record, so the database has to exist by now. Zone II
    // gives 1,5 from its V3s column.
    d.FormActivate();
    EXPECT_EQ(d.ComboRaion->currentText(), "II");
    EXPECT_EQ(d.regionField(), "V3s");
    EXPECT_EQ(d.EditPKV->text(), "1,5");
    d.rdgDlina->setItemIndex(1);
    d.LookupRegionK();
    EXPECT_EQ(d.EditPKV->text(), "1,3");  // V5s of zone II
    // The chosen length index 1 is kept when the kind changes, but its meaning moves from 5 to 50
    // metres, hence G50s and not G10s.
    d.rdgVid->setItemIndex(1);
    d.rdgVidClick();
    EXPECT_EQ(d.rdgDlina->item(0)->text(), "10 метров");
    EXPECT_EQ(d.EditPKV->text(), "1,8");  // G50s
    d.rdgKrit->setItemIndex(1);
    d.rdgKritClick();
    EXPECT_TRUE(d.SpinTemp->isEnabled());
    EXPECT_FALSE(d.ComboRaion->isEnabled());
    EXPECT_EQ(d.EditPKV->text(), "1");
    // Colder than 20 gives a K above 1, warmer gives one below. Neighbouring temperatures differ,
    // as a spin box signals only a change of value, and -10 also shows that its range reaches
    // below zero.
    const std::pair<int, const char*> temps[] = {{0, "1,55"}, {40, "0,64"}, {-10, "1,93"}, {20, "1"}};
    for (const auto& [t, k] : temps) {
        d.SpinTemp->setValue(t);
        EXPECT_EQ(d.EditPKV->text(), k) << t;
    }
    // A zone that is not in the table gives 1.
    d.rdgKrit->setItemIndex(0);
    d.rdgKritClick();
    d.ComboRaion->addItem("нет такого");
    // The added zone is the last item, so its index is count - 1.
    d.ComboRaion->setCurrentIndex(d.ComboRaion->count() - 1);
    d.ComboRaionChange();
    EXPECT_EQ(d.EditPKV->text(), "1");
}

// The settings' region deleted from its table: named, no other region chosen in its place, no K,
// and OK refused naming it until a region is chosen.
TEST(KitDialogs, CorrectionCoefficientOfADeletedRegionIsNamed)
{
    KitTestDb db;
    msg::Recorder rec;
    // Deleted before FormActivate reads the tables; the settings record still names "II".
    db.exec("DELETE FROM raion WHERE Raion = 'II'");
    TPoprForm d;
    d.FormActivate();
    EXPECT_EQ(d.ComboRaion->currentIndex(), -1);
    EXPECT_EQ(d.ComboRaion->placeholderText(), "«II» — нет в списке");
    EXPECT_EQ(d.EditPKV->text(), "");
    // click() does nothing on a disabled button, so the recorded message also shows that OK stays
    // enabled and refuses by itself.
    d.btnOK->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Климатический район \"II\" в таблице климатических районов не найден. "
                                       "Выберите климатический район."});
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    d.ComboRaion->setCurrentIndex(0);
    d.ComboRaionChange();
    EXPECT_EQ(d.EditPKV->text(), "1,7");  // V3s of zone I
}

// A region picked from the list read before another copy renamed or deleted it: renamed, its K
// under its new name; deleted, named, no K taken for it, and OK refused naming it.
TEST(KitDialogs, CorrectionCoefficientOfARegionPickedIsTakenAsItIsStoredNow)
{
    KitTestDb db;
    msg::Recorder rec;
    TPoprForm d;
    d.FormActivate();
    // Both changes come after FormActivate has filled the list, so the list still offers the old
    // names "I" and "II".
    db.exec("UPDATE raion SET Raion = 'I-а' WHERE Raion = 'I'");
    db.exec("DELETE FROM raion WHERE Raion = 'II'");
    // findText matches the whole text by default, so "I" does not find "II".
    d.ComboRaion->setCurrentIndex(d.ComboRaion->findText("I"));
    d.ComboRaionChange();
    EXPECT_EQ(d.ComboRaion->currentText(), "I-а");
    EXPECT_EQ(d.EditPKV->text(), "1,7");  // V3s of zone I
    d.ComboRaion->setCurrentIndex(d.ComboRaion->findText("II"));
    d.ComboRaionChange();
    EXPECT_EQ(d.ComboRaion->currentIndex(), -1);
    EXPECT_EQ(d.ComboRaion->placeholderText(), "«II» — нет в списке");
    EXPECT_EQ(d.EditPKV->text(), "");
    d.btnOK->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Климатический район \"II\" в таблице климатических районов не найден. "
                                       "Выберите климатический район."});
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
}

TEST(KitDialogs, LayerDialogPresetsAndOkChecks)
{
    KitTestDb db;
    msg::Recorder rec;
    TPForm d;
    // With an empty record the dialog opens on its defaults: K is 1, not the 1.5 of the settings,
    // and a thickness already typed is kept.
    Layer = {};
    d.EditH->setText("3");
    d.FormActivate();
    EXPECT_EQ(d.pFrame1->ComboGrunt->currentText(), "Суглинок");
    EXPECT_EQ(d.pFrame1->EditPKV->text(), "1");
    EXPECT_EQ(d.EditH->text(), "3");
    // The record holds no corrected ρ: the frame computes it, 55 * 1,2 = 66.
    Layer = {true, "Узкий", "55", "1,2", "4"};
    d.FormActivate();
    EXPECT_EQ(d.pFrame1->ComboGrunt->currentText(), "Узкий");
    EXPECT_EQ(d.pFrame1->EditRo0->text(), "55");
    EXPECT_EQ(d.pFrame1->EditRo->text(), "66");
    EXPECT_EQ(d.EditH->text(), "4");
    EXPECT_TRUE(d.FormCloseQuery());
    // 70 lies outside the 40..60 of the soil "Узкий".
    d.pFrame1->EditRo0->setText("70");
    EXPECT_FALSE(d.FormCloseQuery());
    // The resistivity is still 70 here, yet the one new message is about the blank field: blanks
    // are checked before the range, and a refusal gives a single message.
    d.EditH->setText("");
    EXPECT_FALSE(d.FormCloseQuery());
    EXPECT_EQ(rec.texts(), QStringList({"Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 60.",
                                        "Ошибка. Заполнение всех параметров обязательно."}));
    // The record outlives the dialog; left filled, it would preset the next layer dialog.
    Layer = {};
}

TEST(KitDialogs, LayerDialogRefusesAZeroCoefficientAndAZeroResistivity)
{
    KitTestDb db;
    msg::Recorder rec;
    TPForm d;
    Layer = {true, "Узкий", "55", "1", "4"};
    d.FormActivate();
    EXPECT_EQ(d.pFrame1->EditRo->text(), "55");
    struct Case {
        const char* k;
        QString message;
    };
    // Кп 0 leaves the former ρ beside it; a Кп however small gives a ρ above 0, written with its
    // significant digits (5,5E-7, never 0).
    for (const Case& c : {Case{"0", "Значение коэффициента поправки слоя грунта должно быть больше 0."},
                          Case{"0,00000001", {}}, Case{"2", {}}}) {
        // Cleared for each case, so that an accepted K can be checked to leave no message at all.
        rec.clear();
        d.pFrame1->EditPKV->setText(c.k);
        EXPECT_EQ(d.FormCloseQuery(), c.message.isEmpty()) << c.k;
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.k;
        if (QString(c.k) == "0,00000001") {
            EXPECT_EQ(d.pFrame1->EditRo->text(), "5,5E-7");
        }
    }
    Layer = {};
}

TEST(KitDialogs, TwoCoefficientLayerDialogRefusesAZeroCoefficient)
{
    KitTestDb db;
    msg::Recorder rec;
    TPGVForm d;
    LayerGV = {true, "Узкий", "55", "1,2", "1,5", "4"};
    d.FormActivate();
    EXPECT_TRUE(d.FormCloseQuery());
    // One coefficient is zeroed at a time and then restored, so the second refusal can come only
    // from the second field.
    for (QLineEdit* k : {d.FrameP_GV1->EditPKG, d.FrameP_GV1->EditPKV}) {
        const QString kept = k->text();
        k->setText("0");
        EXPECT_FALSE(d.FormCloseQuery());
        k->setText(kept);
    }
    // Must hold before the two texts are read by index.
    ASSERT_EQ(rec.texts().size(), 2);
    EXPECT_EQ(rec.texts()[0], rec.texts()[1]);
    EXPECT_TRUE(rec.texts()[0].contains("коэффициента поправки")) << rec.texts()[0].toStdString();
    LayerGV = {};
}
