#include "InputChecks.h"
#include "KitData.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "SpinStep.h"
#include "TableRoutines.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A shown window with an edit, a combo box with typed text and a spin box.
struct Fields {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QComboBox* combo = new QComboBox(&window);
    QSpinBox* spinEdit = new QSpinBox(&window);
    QLineEdit* other = new QLineEdit(&window);
    Fields()
    {
        auto* l = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(combo), static_cast<QWidget*>(spinEdit),
                           static_cast<QWidget*>(other)})
            l->addWidget(w);
        combo->setEditable(true);
        window.show();
        other->setFocus();
    }
};

}  // namespace

TEST(InputChecks, TypedKeysAreFilteredInTheEdit)
{
    Fields f;
    InstallFloatKeyFilter(f.edit);
    InstallIntegerKeyFilter(f.combo);
    // A typed point is the decimal comma, never lost ("5.5" must not become a 55 m rod).
    QTest::keyClicks(f.edit, "5.5-x");
    EXPECT_EQ(f.edit->text(), "5,5");
    QTest::keyClicks(f.combo->lineEdit(), "3,4.a");
    EXPECT_EQ(f.combo->currentText(), "34");
    QTest::keyClick(f.edit, Qt::Key_Backspace);
    EXPECT_EQ(f.edit->text(), "5,");
    // Delete deletes, with the text X11 gives it (DEL), in every kind of number field.
    for (QWidget* w : {static_cast<QWidget*>(f.edit), static_cast<QWidget*>(f.combo->lineEdit())}) {
        auto* e = qobject_cast<QLineEdit*>(w);
        e->setText(QStringLiteral("12"));
        e->setCursorPosition(0);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Delete, QString(QChar(0x7f)), Qt::NoModifier);
        EXPECT_EQ(e->text(), "2") << w->metaObject()->className();
    }
    // Enter reaches the edit (and so the dialog's default button) through the filter.
    QSignalSpy returns(f.edit, &QLineEdit::returnPressed);
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(returns.count(), 1);
}

// A number that may be below 0 (a temperature, a reference row's value) takes the minus beside
// what its kind takes: the point as the comma where it is real, neither where it is whole.
TEST(InputChecks, SignedFieldsTakeTheMinusToo)
{
    Fields f;
    InstallSignedFloatKeyFilter(f.edit);
    InstallSignedIntegerKeyFilter(f.spinEdit);
    f.spinEdit->setRange(-50, 50);
    QTest::keyClicks(f.edit, "-2.5x");
    EXPECT_EQ(f.edit->text(), "-2,5");
    EXPECT_TRUE(IsNumberField(f.edit) && !IsIntegerField(f.edit));
    f.spinEdit->clear();
    QTest::keyClicks(f.spinEdit, "-2.5");
    EXPECT_EQ(f.spinEdit->text(), "-25");
    EXPECT_TRUE(IsIntegerField(f.spinEdit));
}

// A number field takes no letter whatever the modifiers, also a combo box holding the focus
// itself: Alt or the Windows key with a key is a shortcut or nothing; Ctrl's editing shortcuts
// still work.
TEST(InputChecks, KeysTypeNoLetterWhateverTheModifiersAndShortcutsStillWork)
{
    Fields f;
    InstallFloatKeyFilter(f.edit);
    InstallIntegerKeyFilter(f.combo);
    int shortcuts = 0;
    QObject::connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Q), &f.window), &QShortcut::activated, [&] { ++shortcuts; });
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    for (QWidget* field : {static_cast<QWidget*>(f.edit), static_cast<QWidget*>(f.combo)}) {
        SetFieldText(field, "100");
        field->setFocus();
        QWidget* target = QApplication::focusWidget();
        const struct { int key; const char* text; Qt::KeyboardModifiers modifiers; } keys[] = {
            {Qt::Key_X, "x", Qt::NoModifier}, {0x424, "Ф", Qt::ShiftModifier},
            {0x424, "ф", Qt::AltModifier}, {0x410, "а", Qt::AltModifier}, {Qt::Key_J, "j", Qt::MetaModifier},
            {0x416, "ж", Qt::ControlModifier | Qt::AltModifier}, {Qt::Key_5, "5", Qt::AltModifier},
            {0x416, "Ж", Qt::AltModifier | Qt::ShiftModifier}};
        for (const auto& k : keys) {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key(k.key), QString::fromUtf8(k.text), k.modifiers);
            EXPECT_EQ(FieldText(field), "100") << k.text;
        }
        QTest::keyClick(target, Qt::Key_Q, Qt::AltModifier);
        EXPECT_EQ(FieldText(field), "100");
        QApplication::clipboard()->setText("25");
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(FieldText(field), "25");
    }
    EXPECT_EQ(shortcuts, 2);
}

TEST(InputChecks, PastedPointsBecomeCommasInRealFieldsOnly)
{
    Fields f;
    InstallFloatKeyFilter(f.edit);
    InstallFloatKeyFilter(f.combo);
    InstallIntegerKeyFilter(f.other);
    QApplication::clipboard()->setText("12.75");
    for (QLineEdit* e : {f.edit, f.combo->lineEdit()}) {
        e->setFocus();
        e->paste();
        EXPECT_EQ(e->text(), "12,75");
        EXPECT_EQ(e->cursorPosition(), 5);
    }
    // Text the program sets is left as it is.
    f.edit->setText("1.5");
    EXPECT_EQ(f.edit->text(), "1.5");
}

TEST(InputChecks, FullChecksReportInTheirOrderAndFocusTheField)
{
    struct Case {
        QString text;
        bool filled, real, positive;
        QString realMsg, positiveMsg;  // messages of CheckFloat and CheckPositiveFloat
    };
    const QString empty = "Введите значение длины.";
    const QString sign = "Значение длины должно быть больше 0.";
    const Case cases[] = {
        {"", false, false, false, empty, empty},
        {"2,5", true, true, true, "", ""},
        {"0", true, true, false, "", sign},
        {"0,0", true, true, false, "", sign},
        {"-3", true, true, false, "", sign},
        {"1a", true, false, false, "\"1a\" - некорректное значение для длины.", "\"1a\" - некорректное значение для длины."},
        {"2.5", true, false, false, "\"2.5\" - некорректное значение для длины.", "\"2.5\" - некорректное значение для длины."},
    };
    Fields f;
    for (QWidget* field : {static_cast<QWidget*>(f.edit), static_cast<QWidget*>(f.combo)}) {
        for (const auto& c : cases) {
            SetFieldText(field, c.text);
            msg::Recorder rec;
            f.other->setFocus();
            EXPECT_EQ(CheckFilled(field, "длины", true), c.filled) << c.text.toStdString();
            f.other->setFocus();
            EXPECT_EQ(CheckFloat(field, "длины", true), c.real);
            EXPECT_EQ(HasInputFocus(field), !c.real) << c.text.toStdString();
            f.other->setFocus();
            EXPECT_EQ(CheckPositiveFloat(field, "длины", true), c.positive);
            QStringList expected;
            if (!c.filled) expected << empty;
            if (!c.realMsg.isEmpty()) expected << c.realMsg;
            if (!c.positiveMsg.isEmpty()) expected << c.positiveMsg;
            EXPECT_EQ(rec.texts(msg::Kind::Error), expected) << c.text.toStdString();
            // Silent: no box; the focus stays, except for CheckFilled on an empty text.
            rec.clear();
            f.other->setFocus();
            EXPECT_EQ(CheckPositiveFloat(field, "длины", false), c.positive);
            EXPECT_TRUE(HasInputFocus(f.other));
            EXPECT_EQ(CheckFilled(field, "длины", false), c.filled);
            EXPECT_EQ(HasInputFocus(field), !c.filled);
            EXPECT_TRUE(rec.boxes().empty());
        }
    }
}

TEST(InputChecks, PositiveIntegerAcceptsSpinEditsAndRejectsFractions)
{
    Fields f;
    msg::Recorder rec;
    f.edit->setText("3,5");
    EXPECT_FALSE(CheckPositiveInteger(f.edit, "количества", true));
    f.edit->setText("4");
    EXPECT_TRUE(CheckPositiveInteger(f.edit, "количества", true));
    f.spinEdit->setValue(0);
    EXPECT_FALSE(CheckPositiveInteger(f.spinEdit, "количества", true));
    f.spinEdit->setValue(5);
    EXPECT_TRUE(CheckPositiveInteger(f.spinEdit, "количества", true));
    // Other classes are passed over silently.
    QLabel label("5");
    EXPECT_FALSE(CheckPositiveFloat(&label, "количества", true));
    EXPECT_FALSE(CheckFloat(f.spinEdit, "количества", true));
    EXPECT_EQ(rec.texts(), QStringList({"\"3,5\" - некорректное значение для количества.",
                                        "Значение количества должно быть больше 0."}));
}

TEST(InputChecks, ExitChecksRejectNonNumbersAndPassEmptyText)
{
    Fields f;
    msg::Recorder rec;
    f.edit->setText("");
    CheckFloatOnExit(f.edit);
    f.edit->setText("  ");
    CheckFloatOnExit(f.edit);
    f.edit->setText("12,5");
    CheckFloatOnExit(f.edit);
    f.combo->setEditText("");
    CheckIntegerOnExit(f.combo);
    f.combo->setEditText("12,5");
    CheckIntegerOnExit(f.combo);
    EXPECT_EQ(rec.texts(), QStringList({"\"12,5\" - некорректное значение для целочисленного параметра."}));
    EXPECT_TRUE(HasInputFocus(f.combo));
}

TEST(InputChecks, ExitCheckRunsWhenTheFieldLosesTheFocus)
{
    Fields f;
    BindFloatExitCheck(f.edit);
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.edit->setFocus();
    f.edit->setText("abc");
    msg::Recorder rec;
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rec.texts(), QStringList({"\"abc\" - некорректное значение для числового параметра."}));
    EXPECT_TRUE(HasInputFocus(f.edit));
}

TEST(SpinRules, ButtonsStepTheirFieldAndReportAnInvalidText)
{
    Fields f;
    auto* b = MakeSpin(&f.window, "btnL1", f.edit, 1);
    EXPECT_EQ(b->toolTip(), "Изменение значения параметра на 1");
    EXPECT_EQ(MakeSpin(&f.window, "btnL01", f.edit, 0.1)->toolTip(), "Изменение значения параметра на 0,1");
    f.edit->setText("2");
    b->clickUp();
    EXPECT_EQ(f.edit->text(), "3");
    EXPECT_TRUE(HasInputFocus(f.edit));
    b->clickDown();
    b->clickDown();
    EXPECT_EQ(f.edit->text(), "1");
    msg::Recorder rec;
    f.edit->setText("-2");
    b->clickUp();
    EXPECT_EQ(f.edit->text(), "-2");
    EXPECT_EQ(rec.texts(), QStringList({"Значение числового параметра должно быть больше 0."}));
    // The bounded variants only step an enabled field.
    f.edit->setText("4");
    f.edit->setEnabled(false);
    SpinUpInRange(b, 1, 5);
    EXPECT_EQ(f.edit->text(), "4");
    f.edit->setEnabled(true);
    SpinUpInRange(b, 1, 5);
    EXPECT_EQ(f.edit->text(), "5");
    f.combo->setEditText("1");
    b->setFocusControl(f.combo);
    SpinDownToZero(b, 1);
    EXPECT_EQ(f.combo->currentText(), "0");
}

// In a field with spin buttons Up and Down click the button of the smallest step, PageUp and
// PageDown the one of the largest, Ctrl+Up and Ctrl+Down the one between, as the user clicks
// them: the same rule and the same words.
TEST(SpinRules, KeysClickTheSmallestTheMiddleAndTheLargestButton)
{
    Fields f;
    TSpinButton* tenth = MakeSpin(&f.window, "btnL01", f.edit, 0.1);
    TSpinButton* one = MakeSpin(&f.window, "btnL1", f.edit, 1);
    TSpinButton* ten = MakeSpin(&f.window, "btnL10", f.edit, 10);
    for (TSpinButton* b : {tenth, one, ten}) b->show();  // made after the window was shown
    f.edit->setText("5");
    f.other->setFocus();
    const auto press = [&](int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f.edit, Qt::Key(key), m);
        return f.edit->text();
    };
    EXPECT_EQ(press(Qt::Key_Up), "5,1");
    EXPECT_TRUE(HasInputFocus(f.edit));
    EXPECT_EQ(press(Qt::Key_Down), "5");
    EXPECT_EQ(press(Qt::Key_PageUp), "15");
    EXPECT_EQ(press(Qt::Key_PageDown), "5");
    EXPECT_EQ(press(Qt::Key_Up, Qt::ControlModifier), "6");
    EXPECT_EQ(press(Qt::Key_Down, Qt::ControlModifier | Qt::KeypadModifier), "5");
    EXPECT_EQ(press(Qt::Key_Down, Qt::AltModifier), "5");
    EXPECT_EQ(press(Qt::Key_PageUp, Qt::ControlModifier), "5");
    // A hidden button is passed over (two left have no middle); a disabled one steps nothing, as
    // a click cannot.
    tenth->hide();
    EXPECT_EQ(press(Qt::Key_Up), "6");
    EXPECT_EQ(press(Qt::Key_Up, Qt::ControlModifier), "6");
    ten->setEnabled(false);
    EXPECT_EQ(press(Qt::Key_PageUp), "6");
    msg::Recorder rec;
    f.edit->setText("-2");
    EXPECT_EQ(press(Qt::Key_Down), "-2");
    EXPECT_EQ(rec.texts(), QStringList({"Значение числового параметра должно быть больше 0."}));
    // A button bound to another field leaves the keys of the first; a combo box steps its text.
    f.combo->addItems({"1", "7"});
    f.combo->setEditText("3");
    one->setFocusControl(f.combo);
    EXPECT_EQ(press(Qt::Key_Up), "-2");
    QTest::keyClick(f.combo, Qt::Key_Up);
    EXPECT_EQ(f.combo->currentText(), "4");
}

TEST(FitPreconditions, RequiredResistanceAndAllSizesForFittingTheSoil)
{
    Fields f;  // edit: Rтреб, combo: ρ0, other: Кп
    msg::Recorder rec;
    const QString empty = "Для подбора параметров необходимо, чтобы поле \"Rтреб., Ом\" панели \"Характеристика электроустановки\" имело непустое значение.";
    const QString zero = "Для подбора параметров необходимо, чтобы поле \"Rтреб., Ом\" панели \"Характеристика электроустановки\" имело ненулевое значение.";
    const QString soil = "Для подбора параметра \"р - удельное сопротивление грунта (воды)...\" необходимо, чтобы были доступны все конструкции и размеры заземлителей панели выбора конструкции заземлителя.";
    const QString coef = "Для подбора параметра \"Коэффициент поправки\" необходимо, чтобы были доступны все конструкции и размеры заземлителей панели выбора конструкции заземлителя.";
    f.edit->setText("");
    EXPECT_FALSE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true, 0));
    f.edit->setText("0,0");
    EXPECT_FALSE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true, 0));
    f.edit->setText("4");
    f.combo->setFocus();
    EXPECT_FALSE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true, 0));
    EXPECT_TRUE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, true, true, 0));
    f.other->setFocus();
    EXPECT_TRUE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true, 0));
    EXPECT_FALSE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true, 1));
    // The second pair with its own flag.
    EXPECT_FALSE(CheckFitPreconditions(f.edit, nullptr, nullptr, f.combo, f.other, true, false, 1));
    // A text that is not a number is refused with a message, not thrown.
    f.edit->setText("4a");
    EXPECT_FALSE(CheckFitPreconditions(f.edit, nullptr, nullptr, nullptr, nullptr, true, true, 0));
    EXPECT_EQ(rec.texts(), QStringList({empty, zero, soil, coef, coef,
                                        "\"4a\" - некорректное значение для числового параметра."}));
}

TEST(TableRoutines, SoilAndRegionListsAndTheSettingsSwitch)
{
    KitTestDb db;
    QStringList soils{"old"};
    FillSoilList(soils);
    EXPECT_EQ(soils, QStringList({"Суглинок", "Песок", "Глина", "Узкий"}));
    QStringList regions;
    FillRegionList(regions);
    EXPECT_EQ(regions, QStringList({"I", "II"}));
    db.setParam("KorGrunt", 1);
    Fields f;
    msg::Recorder rec;
    f.edit->setText("4");
    f.other->setFocus();
    EXPECT_FALSE(CheckFitPreconditions(f.edit, f.combo, f.other, nullptr, nullptr, false, true));
}

TEST(TableRoutines, LoadPictureFileTakesAnyShippedFormatOrReportsThePath)
{
    QTemporaryDir dir;
    kitdata::setPictureDir(dir.path());
    QPixmap pm(8, 6);
    pm.fill(Qt::red);
    ASSERT_TRUE(pm.save(dir.filePath("UVert.png")));
    QLabel image;
    msg::Recorder rec;
    EXPECT_TRUE(LoadPictureFile(&image, "UVert.bmp"));
    EXPECT_EQ(image.pixmap().size(), QSize(8, 6));
    EXPECT_FALSE(LoadPictureFile(&image, "Nothing.bmp"));
    EXPECT_EQ(rec.texts(), QStringList({"Ошибка. Графический файл " + dir.path() + "/Nothing.bmp не найден."}));
    EXPECT_EQ(image.pixmap().size(), QSize(8, 6));
    kitdata::setPictureDir({});
}
