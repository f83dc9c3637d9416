/*
 * Drives the dialog for the two soil layers through its widgets and checks what it shows, refuses
 * and returns. The fixture prepares a data folder, takes the form from dlg::ensure and clears the
 * globals PekvPresets and PekvPresetGiven. A test fills those globals before FormActivate, which
 * carries them into the two frames and the thickness field. Message boxes go to a recorder, so a
 * refusal is read as text and nothing waits for a user.
 */
#include "PekvUnit.h"

#include "DlgCommon.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "TestEntry.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PekvTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;
    TPekvForm* f = nullptr;

    void SetUp() override
    {
        QString error;
        // A fatal failure here skips the test body, but TearDown still runs, with f left null.
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        // The presets are globals and outlive a test, so they are cleared on both sides; otherwise
        // the first-opening test could start from another test's entry.
        PekvPresets.clear();
        PekvPresetGiven = false;
        f = dlg::ensure(PekvForm);
    }
    void TearDown() override
    {
        PekvPresets.clear();
        PekvPresetGiven = false;
        app::tearDownData();
    }

    // Opens the dialog on an earlier entry.
    void open(const QStringList& presets)
    {
        // Seven texts in a fixed order: the upper layer's soil, ρ0 and coefficient, the same three
        // for the lower layer, then the thickness H.
        PekvPresets = presets;
        PekvPresetGiven = true;
        f->FormActivate();
        // -1 is neither Accepted (1) nor Rejected (0), so finding it after a click means the
        // dialog did not close. It also wipes the result of the previous case in a loop.
        f->setResult(-1);
    }
    QStringList errors() const { return boxes.texts(msg::Kind::Error); }
};

TEST_F(PekvTest, FirstOpeningShowsUnitCoefficientsAndH2)
{
    f->FormActivate();
    EXPECT_EQ(f->windowTitle(), "Эквивалентное удельное сопротивление грунта.");
    EXPECT_EQ(help::contextOf(f), 13);
    const auto* pages = f->findChild<QTabWidget*>("PageControl1");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->tabText(0), "Верхний слой грунта");
    EXPECT_EQ(pages->tabText(1), "Нижний слой грунта");
    auto* upper = f->findChild<TFrameP*>("pFrame1");
    auto* lower = f->findChild<TFrameP*>("pFrame2");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->EditPKV->text(), "1");
    EXPECT_EQ(lower->EditPKV->text(), "1");
    EXPECT_EQ(f->findChild<QLineEdit*>("EditH")->text(), "2");
    // The two-layer defaults of the settings.
    EXPECT_EQ(upper->ComboGrunt->currentText(), "супесь");
    EXPECT_EQ(lower->ComboGrunt->currentText(), "глина");
    EXPECT_EQ(f->findChild<QPushButton*>("Button1")->text(), "ОК");
    EXPECT_EQ(f->findChild<QPushButton*>("Button2")->text(), "Отмена");
    EXPECT_EQ(f->findChild<QPushButton*>("Button5")->text(), "Справка...");
}

TEST_F(PekvTest, PresetsAreShown)
{
    open({"песок", "500", "1,5", "глина", "30", "2", "3,5"});
    EXPECT_EQ(f->pFrame1->ComboGrunt->currentText(), "песок");
    EXPECT_EQ(f->pFrame1->EditRo0->text(), "500");
    EXPECT_EQ(f->pFrame1->EditPKV->text(), "1,5");
    // The design value is ρ0 times the coefficient: 500·1,5 = 750 above and 30·2 = 60 below. They
    // differ 12,5 times, so OK accepts them.
    EXPECT_EQ(f->pFrame1->EditRo->text(), "750");
    EXPECT_EQ(f->pFrame2->ComboGrunt->currentText(), "глина");
    EXPECT_EQ(f->pFrame2->EditRo->text(), "60");
    EXPECT_EQ(f->EditH->text(), "3,5");
    f->Button1->click();
    EXPECT_TRUE(errors().isEmpty()) << errors().join(" | ").toStdString();
    EXPECT_EQ(f->result(), QDialog::Accepted);
}

// One row of the refusal table; error holds the full message or one of the short keys "twice" and
// "range", which the loop swaps for the long texts.
struct Case {
    QStringList presets;
    const char* error;  // nullptr: accepted
};

TEST_F(PekvTest, OkIsRefusedWithTheMessageOfTheFirstFault)
{
    const QString range40 = "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150.";
    const QString twice =
        "Ошибка. Расчетные удельные сопротивления нижнего и верхнего слоев грунта должны отличаться не менее чем в 2 раза.";
    // The limit of 2 is itself accepted: 100 against 50 passes whichever layer is higher, while
    // 100 against 60 (about 1,67) is refused. A ρ0 of 0 also lies outside 40 .. 150 yet must give
    // the "больше 0" message, so that check has to come before the range check.
    const Case cases[] = {
        {{"суглинок", "100", "1", "суглинок", "60", "1", "2"}, "twice"},
        {{"суглинок", "100", "1", "суглинок", "50", "1", "2"}, nullptr},
        {{"суглинок", "50", "1", "суглинок", "100", "1", "2"}, nullptr},
        {{"суглинок", "100", "1", "суглинок", "50", "1", ""}, "Ошибка. Заполнение всех параметров обязательно."},
        {{"суглинок", "100", "", "суглинок", "50", "1", "2"}, "Ошибка. Заполнение всех параметров обязательно."},
        {{"нет такого", "100", "1", "суглинок", "50", "1", "2"},
         "Ошибка. Грунт \"нет такого\" в таблице грунтов не найден. Выберите тип грунта."},
        {{"суглинок", "100", "1", "суглинок", "50", "0", "2"}, "Значение коэффициента поправки должно быть больше 0."},
        {{"суглинок", "100", "1", "суглинок", "50", "1", "0"},
         "Значение толщины верхнего слоя земли должно быть больше 0."},
        {{"суглинок", "200", "1", "суглинок", "50", "1", "2"}, "range"},
        {{"суглинок", "100", "1", "суглинок", "30", "1", "2"}, "range"},
        {{"суглинок", "100", "1", "суглинок", "0", "1", "2"}, "Значение удельного сопротивления грунта должно быть больше 0."},
        // The coefficients count: 100·1 against 60·0,5.
        {{"суглинок", "100", "1", "суглинок", "60", "0,5", "2"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presets.join(";").toStdString());
        // The recorder keeps adding texts, so without this a refusal would count against the next
        // case.
        boxes.clear();
        open(c.presets);
        f->Button1->click();
        if (!c.error) {
            EXPECT_TRUE(errors().isEmpty()) << errors().join(" | ").toStdString();
            EXPECT_EQ(f->result(), QDialog::Accepted);
            continue;
        }
        const QString expected = QString::fromUtf8(c.error) == u"twice"   ? twice
                                 : QString::fromUtf8(c.error) == u"range" ? range40
                                                                          : QString::fromUtf8(c.error);
        // Comparing with a list of one also proves that checking stops at the first fault.
        EXPECT_EQ(errors(), QStringList{expected});
        EXPECT_EQ(f->result(), -1);
        EXPECT_EQ(f->EditH->text(), c.presets[6]);  // the inputs stay
    }
}

TEST_F(PekvTest, CancelClosesWithoutChecks)
{
    // These inputs would fail OK twice over, with an empty thickness and a ratio below 2, so
    // silence here shows that Cancel checks neither.
    open({"суглинок", "100", "1", "суглинок", "60", "1", ""});
    f->Button2->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.boxes().empty());
}

}  // namespace
