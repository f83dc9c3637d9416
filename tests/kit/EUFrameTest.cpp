#include "EUFrame.h"
#include "../forms/PrintedArithmetic.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "SpinStep.h"
#include "pFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString NotFound = "Ошибка. Предельно допустимое сопротивление растеканию заземляющего устройства не найдено.";

// Norms that give R = 4 for "до 1 кВ" rules, R = 10 above 1 kV and an object table with one
// object, all for р up to 500.
eu::NormLookups fakeNorms()
{
    eu::NormLookups n;
    const auto upTo500 = [](double v, double p) { return p <= 500 ? std::optional<double>(v) : std::nullopt; };
    n.after1Ezn = [=](double p) { return upTo500(0.5, p); };
    n.after1In = [=](double izo, double p) { return upTo500(250 / izo, p); };
    n.befaf1In = [=](double izo, double p) { return upTo500(125 / izo, p); };
    n.before1Zn = [=](const QString& u, double p) { return u == "380/220" ? upTo500(4, p) : std::nullopt; };
    n.pBef1Zn = [=](const QString&, double p) { return upTo500(30, p); };
    n.bef1In = [=](double s, double p) { return upTo500(s > 100 ? 4 : 10, p); };
    n.opVL = [=](const QString& o, double p) { return o == "опора (ж/б)" ? upTo500(15, p) : std::nullopt; };
    return n;
}

struct EUFixture : ::testing::Test {
    KitTestDb db;
    QWidget window;
    TfrmEU* eu = new TfrmEU(&window);
    QLineEdit* other = new QLineEdit(&window);
    msg::Recorder rec;
    void SetUp() override
    {
        eu::Lookups() = fakeNorms();
        window.show();
    }
    void TearDown() override { eu::Lookups() = {}; }
    void type(QLineEdit* e, const QString& text)
    {
        e->setFocus();
        e->setText(text);
        other->setFocus();
    }
};

}  // namespace

TEST(EUCalc, RequiredAndExistingResistanceRoundTrips)
{
    const struct { const char *rdop, *rsu, *rtreb; } forward[] = {
        {"4", "10", "6,67"}, {"4", "", "4"}, {"4", "4", ""}, {"4", "3", ""}, {"0,5", "1", "1"},
        {"4", "99999999999999999", "4"}, {"4", "0,00000000000000001", ""}};
    for (const auto& c : forward) EXPECT_EQ(eu::RequiredFromExisting(c.rdop, c.rsu), QString(c.rtreb)) << c.rsu;
    // An Rсущ no report writes in 17 digits without a power of ten gives none (Rдоп·Rсущ beyond the
    // largest double included: never INF).
    for (const char* rsu : {"1E17", "1E308", "1,7976931348623157E308", "1E-320", "0,000000000000000015"})
        EXPECT_FALSE(eu::RequiredFromExisting("4", rsu).has_value()) << rsu;
    // Backwards Rсущ takes the digits with which Rдоп*Rсущ / (Rсущ-Rдоп), as the reports print it,
    // gives the Rтреб typed back to half a unit of its last digit (2 decimals where they do).
    const struct { const char *rdop, *rtreb, *rsu; } back[] = {
        {"4", "6,67", "9,99"}, {"4", "4", ""}, {"4", "2", ""}, {"4", "", ""}, {"", "", ""},
        {"4", "100", "4,167"}, {"4", "1000", "4,01606"}, {"4", "100000", "4,000160006"}};
    for (const auto& c : back) {
        bool indistinct = false;
        EXPECT_EQ(eu::ExistingFromRequired(c.rdop, c.rtreb, &indistinct), QString(c.rsu)) << c.rtreb;
        EXPECT_FALSE(indistinct) << c.rtreb;
    }
    // An Rтреб whose Rсущ no double tells from Rдоп: "4*4 / (4-4) = 1E308" is no line to print.
    for (const char* rtreb : {"1E308", "1,7976931348623157E308", "1E20"}) {
        bool indistinct = false;
        EXPECT_FALSE(eu::ExistingFromRequired("4", rtreb, &indistinct).has_value()) << rtreb;
        EXPECT_TRUE(indistinct) << rtreb;
    }
    EXPECT_FALSE(eu::RequiredFromExisting("4", "x").has_value());
    bool indistinct = false;
    EXPECT_FALSE(eu::ExistingFromRequired("", "5", &indistinct).has_value());
    EXPECT_FALSE(indistinct);
}

// One number has one outcome however it is written: its Rсущ, or the refusal. A taken one comes
// back from the report's line "Rтреб. = 4*Rсущ / (Rсущ-4) = Rтреб" worked out from the numbers as
// printed, to the unit it means ("1E3" 1000 to 1, as "1000"): "1E3" took 4,02, whose line gives
// 804; "1E8" 4,0000002, whose line gives 80000004, while "100000000" was refused.
TEST(EUCalc, EveryNotationOfARequiredResistanceHasOneOutcomeThatItsLineGivesBack)
{
    QStringList taken;
    for (int power = 3; power <= 15; ++power) {
        const QString scientific = QStringLiteral("1E%1").arg(power), full = u'1' + QString(power, u'0');
        bool indistinctScientific = false, indistinctFull = false;
        const auto rsu = eu::ExistingFromRequired("4", scientific, &indistinctScientific);
        EXPECT_EQ(rsu, eu::ExistingFromRequired("4", full, &indistinctFull)) << power;
        EXPECT_EQ(indistinctScientific, indistinctFull) << power;
        EXPECT_NE(rsu.has_value(), indistinctScientific) << power;
        if (!rsu) continue;
        taken << scientific;
        const auto back = printedarith::exactValue("4*" + *rsu + " / (" + *rsu + "-4)");
        ASSERT_TRUE(back) << rsu->toStdString();
        EXPECT_LE(std::fabs(*back - std::pow(10.0L, power)), 0.5L) << scientific.toStdString() << " ← " << rsu->toStdString();
    }
    EXPECT_EQ(taken.join(u' '), "1E3 1E4 1E5 1E6 1E7 1E8");
    // Rтреб from Rсущ as the line's numbers give it, not as the doubles of 4,00000000000001 and 4
    // do (1,6376725917710935E15), to its hundredths with every digit in its place (a double held
    // 1,6E17 of 160000000000000004); and back from it, Rсущ as typed.
    EXPECT_EQ(eu::RequiredFromExisting("4", "4,00000000000001"), "1600000000000004");
    EXPECT_EQ(eu::ExistingFromRequired("4", "1600000000000004"), "4,00000000000001");
    // Nearer, Rтреб takes more digits than its hundredths are known to (4,0000000000000001 gives
    // 1,6E17, whose plain hundredths the 113 bits do not hold): none.
    EXPECT_FALSE(eu::RequiredFromExisting("4", "4,0000000000000001").has_value());
    // Halves of a hundredth go to even, as the system rounds: 4*132 / 128 = 4,125.
    EXPECT_EQ(eu::RequiredFromExisting("4", "132"), "4,12");
    // An existing device of no resistance or less is none: no Rтреб of it.
    for (const char* rsu : {"-5", "0", "-0"}) EXPECT_FALSE(eu::RequiredFromExisting("4", rsu).has_value()) << rsu;
}

TEST(EUCalc, RuleOfEachTypeAndTheObjectName)
{
    const auto n = fakeNorms();
    const QStringList& t = eu::InstallationTypes();
    const auto rdop = [&](const QString& type, const QString& izo, const QString& s, const QString& p = "100",
                          const QString& tip = {}) { return eu::AllowedResistance({type, izo, "380/220", s, p, "", tip}, n); };
    EXPECT_EQ(rdop(t[0], "", ""), "0,5");
    EXPECT_EQ(rdop(t[1], "50", ""), "5");
    EXPECT_EQ(rdop(t[2], "50", ""), "2,5");  // the smaller of 2,5 and 4
    EXPECT_EQ(rdop(t[2], "25", ""), "4");    // the smaller of 5 and 4
    EXPECT_EQ(rdop(t[3], "25", "50"), "5");
    EXPECT_EQ(rdop(t[4], "", ""), "4");
    EXPECT_EQ(rdop(t[5], "", ""), "30");
    EXPECT_EQ(rdop(t[6], "", "400"), "4");
    // A value the rule needs that is empty, and a resistivity outside the norm table.
    EXPECT_EQ(rdop(t[1], "", ""), "");
    EXPECT_EQ(rdop(t[4], "", "", ""), "");
    EXPECT_EQ(rdop(t[4], "", "", "600"), "");
    EXPECT_EQ(rdop("неизвестный тип", "", ""), "");
    // The object is read from the frame's own type text; parentheses inside it stay.
    const QString tip = t[7] + " (опора (ж/б))";
    EXPECT_EQ(eu::ObjectName(tip), "опора (ж/б)");
    EXPECT_EQ(rdop(tip, "", "", "100", tip), "15");
    EXPECT_EQ(eu::DialogType(tip), t[7]);
    EXPECT_EQ(eu::DialogType(t[7]), "");
    EXPECT_EQ(eu::DialogType(t[4]), t[4]);
}

TEST_F(EUFixture, DefaultsFromTheSettingsThenTheRememberedTexts)
{
    eu->InitInstallation();
    EXPECT_EQ(eu->EditTip->text(), "напряжением до 1 кВ с заземленной нейтралью");
    EXPECT_EQ(eu->EditUlin->text(), "380/220");
    EXPECT_EQ(eu->EditIzo->text(), "");
    EXPECT_EQ(eu->EditP->text(), "100");
    EXPECT_EQ(eu->EditRtreb->text(), "4");
    EXPECT_EQ(eu->lblRdop->text(), "(4)");
    type(eu->EditRsu, "10");
    eu->RememberInstallation();
    db.setParam("Rtreb", 7);
    eu->EditRsu->setText("");
    eu->InitInstallation();
    EXPECT_EQ(eu->EditRsu->text(), "10");
    EXPECT_EQ(eu->EditRtreb->text(), "6,67");
}

TEST_F(EUFixture, TypingOneResistanceComputesTheOther)
{
    eu->InitInstallation();
    type(eu->EditRsu, "10");
    EXPECT_EQ(eu->EditRtreb->text(), "6,67");
    EXPECT_EQ(eu->lblRdop->text(), "(4)");
    type(eu->EditRtreb, "6,6");
    EXPECT_EQ(eu->EditRsu->text(), "10,15");
    type(eu->EditRtreb, "6,67");
    EXPECT_EQ(eu->EditRsu->text(), "9,99");
    type(eu->EditRtreb, "3");
    EXPECT_EQ(eu->EditRsu->text(), "");
    // No requirement names no existing device (Rдоп. was written into Rсущ.).
    type(eu->EditRtreb, "");
    EXPECT_EQ(eu->EditRsu->text(), "");
    // Text set by the program does not recompute.
    eu->EditRsu->setText("100");
    EXPECT_EQ(eu->EditRtreb->text(), "");
    // The spin buttons focus their field and so recompute.
    eu->EditRsu->setText("9");
    eu->SpinButton1->clickUp();
    EXPECT_EQ(eu->EditRsu->text(), "10");
    EXPECT_EQ(eu->EditRtreb->text(), "6,67");
    EXPECT_TRUE(rec.boxes().empty());
}

// An Rтреб whose Rсущ cannot be told from Rдоп, or of more digits than the relation tells apart, is
// refused naming it as the field holds it, and derives no Rсущ, so no report prints
// "Rтреб. = 4*4 / (4-4) = 1E308 Ом." or "4*1,6E20 / (1,6E20-4)"; the calculation's check says the same.
TEST_F(EUFixture, ARequiredResistanceNoExistingOneGivesIsRefused)
{
    eu->InitInstallation();
    const QString large = QStringLiteral("Ошибка. Значение Rтреб. = %1 Ом слишком велико: сопротивление растеканию существующего "
                                         "заземляющего устройства Rсущ. = Rдоп.*Rтреб. / (Rтреб.-Rдоп.) неотличимо от Rдоп. = 4 Ом.");
    const QString name = QStringLiteral("требуемого сопротивления растеканию рассчитываемого заземляющего устройства Rтреб.");
    const QString digits = QStringLiteral("Ошибка. Значение %1 = %2 Ом содержит больше 17 значащих цифр.").arg(name);
    const QString plain = QStringLiteral("Ошибка. Значение %1 = %2 Ом в записи без степени десяти содержит больше 17 цифр.").arg(name);
    const QString near = QStringLiteral("Ошибка. Значение Rтреб. = %1 Ом слишком близко к Rдоп. = 4 Ом: сопротивление растеканию "
                                        "существующего заземляющего устройства в записи без степени десяти содержит больше 17 цифр.");
    const struct {
        const char* rtreb;
        QString message;
    } cases[] = {{"1E308", plain.arg("1E308")},
                 {"1,7976931348623157E308", plain.arg("1,7976931348623157E308")},
                 {"1234567890", large.arg("1234567890")},
                 {"4,0000000000000000001", digits.arg("4,0000000000000000001")},
                 {"4,0000000000000001", near.arg("4,0000000000000001")}};
    for (const auto& c : cases) {
        type(eu->EditRtreb, "100");
        ASSERT_EQ(eu->EditRsu->text(), "4,167");
        rec.clear();
        type(eu->EditRtreb, c.rtreb);
        EXPECT_EQ(rec.texts(), QStringList{c.message}) << c.rtreb;
        EXPECT_EQ(eu->EditRtreb->text(), c.rtreb);
        EXPECT_EQ(eu->EditRsu->text(), "") << c.rtreb;
        rec.clear();
        EXPECT_FALSE(eu->CheckRequired(true)) << c.rtreb;
        EXPECT_EQ(rec.texts(), QStringList{c.message}) << c.rtreb;
    }
    // Nearest Rдоп. it takes: an Rсущ. of 17 digits, written without a power of ten.
    type(eu->EditRtreb, "4,000000000000001");
    EXPECT_EQ(eu->EditRsu->text(), "16000000000000000");
    EXPECT_TRUE(eu->CheckRequired(false));
}

// Typed key by key: every key stays and nothing is said while the keys go in; the calculation's
// check names the text the field holds ("1234567890123456789012345" kept "1234567896", and the
// message named 12345678965).
TEST_F(EUFixture, EveryKeyOfARefusedRequiredResistanceStays)
{
    eu->InitInstallation();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const char* typed : {"1234567890123456789012345", "1234567890", "4,0000000000000000001"}) {
        type(eu->EditRtreb, "100");
        eu->EditRtreb->setFocus();
        eu->EditRtreb->selectAll();
        rec.clear();
        QTest::keyClick(eu->EditRtreb, Qt::Key_Delete);
        QTest::keyClicks(eu->EditRtreb, typed);
        EXPECT_TRUE(rec.texts().isEmpty()) << typed << ": " << rec.texts().join(u'|').toStdString();
        EXPECT_EQ(eu->EditRtreb->text(), typed);
        EXPECT_EQ(eu->EditRsu->text(), "") << typed;
        EXPECT_FALSE(eu->CheckRequired(true));
        ASSERT_EQ(rec.texts().size(), 1) << typed;
        EXPECT_TRUE(rec.texts()[0].contains(QStringLiteral("Rтреб. = %1 Ом").arg(typed))) << rec.texts()[0].toStdString();
    }
}

// An existing device of 0 Ом or less is none: no Rтреб. is derived from it (a report printed
// "Rсущ. = -0 Ом." and the existing device sufficient), and the check a calculation runs names it.
// An empty Rсущ. is no existing device.
TEST_F(EUFixture, AnExistingResistanceNotAboveZeroIsRefusedNamingIt)
{
    eu->InitInstallation();
    for (const char* rsu : {"-5", "0", "-0"}) {
        type(eu->EditRsu, "10");
        ASSERT_EQ(eu->EditRtreb->text(), "6,67");
        rec.clear();
        type(eu->EditRsu, rsu);
        EXPECT_EQ(eu->EditRtreb->text(), "") << rsu;
        EXPECT_TRUE(rec.texts().isEmpty()) << rsu;  // typing, as "0,5" passes "0"
        EXPECT_FALSE(eu->CheckExisting(true)) << rsu;  // as the calculation checks it
        EXPECT_EQ(rec.texts(), QStringList{"Значение сопротивления растеканию существующего заземляющего устройства Rсущ. "
                                           "должно быть больше 0."}) << rsu;
        EXPECT_FALSE(eu->CheckExisting(false)) << rsu;
    }
    type(eu->EditRsu, "");
    EXPECT_TRUE(eu->CheckExisting(false));
    EXPECT_EQ(eu->EditRtreb->text(), "4");
    // More digits than the relation gives Rтреб. back from ("1,599999999999996E20" stood, whose line
    // gives 1,6000000000000000004E20): no Rтреб., refused naming Rсущ.
    rec.clear();
    type(eu->EditRsu, "4,0000000000000000001");
    EXPECT_EQ(eu->EditRtreb->text(), "");
    EXPECT_FALSE(eu->CheckExisting(true));
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Значение сопротивления растеканию существующего заземляющего устройства Rсущ. = "
                                       "4,0000000000000000001 Ом содержит больше 17 значащих цифр."});
    type(eu->EditRsu, "4,00000000000001");
    EXPECT_TRUE(eu->CheckExisting(false));
    EXPECT_EQ(eu->EditRtreb->text(), "1600000000000004");
    // One no report writes in 17 digits without a power of ten, and one so near Rдоп. that Rтреб. to
    // its hundredths takes more: no Rтреб., refused naming Rсущ.
    for (const char* rsu : {"1E20", "1E-320"}) {
        rec.clear();
        type(eu->EditRsu, rsu);
        EXPECT_EQ(eu->EditRtreb->text(), "") << rsu;
        EXPECT_FALSE(eu->CheckExisting(true)) << rsu;
        EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("Ошибка. Значение сопротивления растеканию существующего заземляющего "
                                                          "устройства Rсущ. = %1 Ом в записи без степени десяти содержит "
                                                          "больше 17 цифр.")
                                               .arg(rsu)});
    }
    rec.clear();
    type(eu->EditRsu, "4,0000000000000001");
    EXPECT_EQ(eu->EditRtreb->text(), "");
    EXPECT_FALSE(eu->CheckExisting(true));
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Значение Rсущ. = 4,0000000000000001 Ом слишком близко к Rдоп. = 4 Ом: "
                                       "требуемое сопротивление растеканию рассчитываемого заземляющего устройства в записи "
                                       "без степени десяти содержит больше 17 цифр."});
}

// A text that is no number is refused naming its field, once, with one full stop.
TEST_F(EUFixture, ATextThatIsNoNumberIsRefusedNamingItsField)
{
    eu->InitInstallation();
    type(eu->EditRtreb, "NaN");
    type(eu->EditRsu, "NaN");
    EXPECT_EQ(rec.texts(), QStringList({"\"NaN\" - некорректное значение для требуемого сопротивления растеканию рассчитываемого "
                                        "заземляющего устройства Rтреб.",
                                        "\"NaN\" - некорректное значение для сопротивления растеканию существующего "
                                        "заземляющего устройства Rсущ."}));
}

TEST_F(EUFixture, SynchronisationWithTheSoilFrame)
{
    auto* soil = new TFrameP(&window);
    eu->InitInstallation();
    soil->InitSoil("1Sloy");  // Суглинок 100, Кп 1,5 → 150
    ASSERT_EQ(soil->EditRo->text(), "150");
    eu->SyncRo(false, true, soil);
    EXPECT_EQ(eu->EditP->text(), "100");
    EXPECT_EQ(eu->EditP->toolTip(), "Удельное сопротивление грунта электроустановки. Синхронизация отключена.");
    eu->EditRsu->setText("10");
    soil->EditRo0->setText("120");
    eu->SyncRo(true, true, soil);
    EXPECT_EQ(eu->EditP->text(), "120");
    EXPECT_EQ(eu->EditP->toolTip(), "Удельное сопротивление грунта электроустановки. \rСинхронизация по удельному сопротивлению грунта.");
    EXPECT_EQ(eu->EditRtreb->text(), "6,67");
    db.setParam("SinhrUdel", 1);
    eu->SyncRo(true, true, soil);
    EXPECT_EQ(eu->EditP->text(), "180");
    EXPECT_EQ(eu->EditP->toolTip(),
              "Удельное сопротивление грунта электроустановки. \rСинхронизация по расчетному удельному сопротивлению грунта.");
    db.setParam("SinhrNas", 1);
    eu->SyncRoNas(true, true, soil, soil);
    EXPECT_TRUE(eu->EditP->toolTip().endsWith("Синхронизация по расчетному удельному сопротивлению насыпного грунта."));
    // No norm for р: the message, Rдоп "()" and an empty Rтреб.
    soil->EditRo0->setText("400");  // 600 design
    eu->SyncRo(true, true, soil);
    EXPECT_EQ(rec.texts(), QStringList({NotFound}));
    EXPECT_EQ(eu->lblRdop->text(), "()");
    EXPECT_EQ(eu->EditRtreb->text(), "");
}

TEST_F(EUFixture, NormsDialogTakesTheObjectAndGivesItsValuesBack)
{
    NormsDialogData seen;
    TfrmEU::NormsDialog() = [&](NormsDialogData& d) {
        seen = d;
        d.outType = eu::SupportsType();
        d.outObject = "опора (ж/б)";
        d.outP = "200";
        d.outRtreb = "15";
        d.outRdop = "15";
        return true;
    };
    eu->EditTip->setText(eu::SupportsType() + " (опора)");
    eu->Button4->click();
    EXPECT_EQ(seen.type, eu::SupportsType());
    EXPECT_EQ(seen.object, "опора");
    EXPECT_EQ(seen.ulin, "380/220");
    EXPECT_EQ(eu->EditTip->text(), eu::SupportsType() + " (опора (ж/б))");
    EXPECT_EQ(eu->EditUlin->text(), "");
    EXPECT_EQ(eu->lblRdop->text(), "(15)");
    TfrmEU::NormsDialog() = [](NormsDialogData&) { return false; };
    eu->Button4->click();
    EXPECT_EQ(eu->EditRtreb->text(), "15");
    TfrmEU::NormsDialog() = nullptr;
}

// On a screen too short for all, Rсущ. and Rтреб. join the type's row: the frame takes two rows,
// the type still whole; where the row would cut the type, the frame keeps its three.
TEST_F(EUFixture, ShorterLayoutPutsTheResistancesOnTheTypesRowWhereTheTypeReadsWhole)
{
    const auto rowOf = [this](const QWidget* w) { return w->mapTo(&window, QPoint(0, w->height() / 2)).y(); };
    eu->setGeometry(0, 0, 500, eu->sizeHint().height());
    QApplication::processEvents();
    EXPECT_FALSE(eu->ShorterLayout());
    EXPECT_NE(rowOf(eu->EditRtreb), rowOf(eu->EditTip));
    TfrmEU* wide = new TfrmEU(&window, QStringLiteral("frmEU2"));
    wide->setGeometry(0, 0, 1200, wide->sizeHint().height());
    wide->show();
    QApplication::processEvents();
    const int tall = wide->sizeHint().height();
    ASSERT_TRUE(wide->ShorterLayout());
    wide->resize(1200, wide->sizeHint().height());
    QApplication::processEvents();
    EXPECT_LT(wide->sizeHint().height(), tall - 20);
    for (const QWidget* w : {static_cast<QWidget*>(wide->EditRsu), static_cast<QWidget*>(wide->EditRtreb),
                             static_cast<QWidget*>(wide->Button4)})
        EXPECT_EQ(rowOf(w), rowOf(wide->EditTip)) << w->objectName().toStdString();
    EXPECT_GE(wide->EditTip->width(), wide->EditTip->fontMetrics().horizontalAdvance(wide->EditTip->text()));
    EXPECT_GT(wide->EditRtreb->mapTo(wide, QPoint()).x(), wide->Button4->mapTo(wide, QPoint()).x());
    EXPECT_FALSE(wide->ShorterLayout());  // once
}
