// Every number field of every registered form, as a keyboard user meets it: in a field with
// spin buttons Up/Down step it as its button of the smallest step does and PageUp/PageDown as
// the one of the largest; Alt with a letter no label underlines, and a letter with other
// modifiers, type nothing; "абв" pasted is refused by Return in the field and by "Расчет" with
// a message that quotes it (or names the field's range), and nothing is calculated; a size or a
// count typed into a list stays as typed, the list completing none of it.
#include "CalcForm.h"
#include "CountEdit.h"
#include "FieldChecks.h"
#include "NumberLists.h"
#include "RegisteredFormWalk.h"
#include "ShellDialogsInstalled.h"
#include "SpinStep.h"
#include "ValidCase.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The field's name with its kind ("pFrame2/Panel1/EditRo0 (QLineEdit)").
std::string walkNameWithKind(const QWidget* w) { return walkFieldName(w) + " (" + w->metaObject()->className() + ')'; }

// The letters Alt takes in the window: underlined in a caption, or a shortcut's key with Alt.
QString altLetters(QWidget* window)
{
    QString letters;
    static const QRegularExpression underlined(QStringLiteral("&([^&\\s])"));
    const auto take = [&](const QString& text) {
        for (const auto& m : underlined.globalMatch(text)) letters += m.captured(1).toLower();
    };
    const auto takeKeys = [&](const QKeySequence& keys) {
        for (int i = 0; i < keys.count(); ++i)
            if (keys[i].keyboardModifiers() & Qt::AltModifier) letters += QChar(char16_t(keys[i].key())).toLower();
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w)) take(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) take(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) take(g->title());
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) take(t->tabText(i));
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        take(a->text());
        takeKeys(a->shortcut());
    }
    for (QShortcut* s : window->findChildren<QShortcut*>()) takeKeys(s->key());
    return letters;
}

// The spin buttons of a field the user can click.
QList<TSpinButton*> spinButtonsOf(QWidget* form, QWidget* field)
{
    QList<TSpinButton*> buttons;
    for (TSpinButton* b : form->findChildren<TSpinButton*>())
        if (b->FocusControl() == field && !b->isHidden()) buttons << b;
    return buttons;
}

// A range the message names ("1 .. 100", "(0,5 - 5)").
bool namesARange(const QString& text)
{
    static const QRegularExpression range(QStringLiteral("\\d\\s*(\\.\\.|-|…)\\s*\\d|от \\d\\S* до \\d"));
    return range.match(text).hasMatch();
}

class NumberFieldWalk : public RegisteredFormWalk {
protected:
    // The widget that takes the field's keys.
    static QWidget* keyTarget(QWidget* field)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == field || field->isAncestorOf(focus)) ? focus : field;
    }
    static void press(QWidget* field, int key, const QString& text, Qt::KeyboardModifiers modifiers)
    {
        QTest::sendKeyEvent(QTest::Click, keyTarget(field), Qt::Key(key), text, modifiers);
    }
    void spinKeysStep(const QList<QWidget*>& fields);
    void keysTypeNoLetter(const QList<QWidget*>& fields);
    void nonNumberRefused(const QList<QWidget*>& fields);
    int stepped = 0, middleTried = 0, altTried = 0, abcTried = 0;
};

// Up/Down in a field with spin buttons do what a click on its button of the smallest step does,
// PageUp/PageDown what one on its button of the largest step does, Ctrl+Up/Down (of three buttons
// or more) what one on the button between them does: the same text, the same words.
void NumberFieldWalk::spinKeysStep(const QList<QWidget*>& fields)
{
    for (QWidget* field : fields) {
        const QList<TSpinButton*> buttons = spinButtonsOf(form, field);
        if (buttons.isEmpty()) continue;
        SCOPED_TRACE(walkNameWithKind(field));
        if (buttons.size() > 1) {
            for (TSpinButton* b : buttons) ASSERT_GT(b->step(), 0) << b->objectName().toStdString() << " of several buttons tells no step";
        }
        const auto byStep = [](const TSpinButton* a, const TSpinButton* b) { return a->step() < b->step(); };
        TSpinButton* smallest = *std::min_element(buttons.begin(), buttons.end(), byStep);
        TSpinButton* largest = *std::max_element(buttons.begin(), buttons.end(), byStep);
        QList<TSpinButton*> sorted = buttons;
        std::stable_sort(sorted.begin(), sorted.end(), byStep);
        using Press = std::tuple<Qt::Key, TSpinButton*, bool, Qt::KeyboardModifiers>;
        QList<Press> presses{{Qt::Key_Up, smallest, true, Qt::NoModifier},
                             {Qt::Key_Down, smallest, false, Qt::NoModifier},
                             {Qt::Key_PageUp, largest, true, Qt::NoModifier},
                             {Qt::Key_PageDown, largest, false, Qt::NoModifier}};
        if (sorted.size() > 2) {
            TSpinButton* middle = sorted[sorted.size() / 2];
            presses << Press{Qt::Key_Up, middle, true, Qt::ControlModifier} << Press{Qt::Key_Down, middle, false, Qt::ControlModifier};
            ++middleTried;
        }
        const QString start = FieldText(field);
        bool changed = false;
        for (const auto& [key, button, up, modifiers] : presses) {
            SetFieldText(field, start);
            ShowField(field);
            rec.clear();
            QTest::mouseClick(up ? button->upButton() : button->downButton(), Qt::LeftButton);
            const QString clicked = FieldText(field);
            const QStringList clickSaid = rec.texts();
            SetFieldText(field, start);
            ShowField(field);
            rec.clear();
            press(field, key, {}, modifiers);
            const std::string keys = QKeySequence(int(modifiers) | key).toString().toStdString();
            EXPECT_EQ(FieldText(field), clicked) << keys << " from \"" << start.toStdString() << '"';
            EXPECT_EQ(rec.texts(), clickSaid) << keys;
            changed = changed || clicked != start;
        }
        SetFieldText(field, start);
        if (changed) ++stepped;
    }
}

// Alt with a letter no caption underlines, and a letter with Shift, Meta, Ctrl+Alt or Alt+Shift,
// leave the field's text as it was.
void NumberFieldWalk::keysTypeNoLetter(const QList<QWidget*>& fields)
{
    const QString taken = altLetters(form);
    QString letters;
    for (QChar c : QStringLiteral("qzjфажщы"))
        if (!taken.contains(c)) letters += c;
    ASSERT_GE(letters.size(), 2) << "Alt takes almost every letter: " << taken.toStdString();
    for (QWidget* field : fields) {
        SCOPED_TRACE(walkNameWithKind(field));
        ShowField(field);
        const QString before = FieldText(field);
        rec.clear();
        for (QChar c : letters) {
            const int key = c.toUpper().unicode();
            for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::MetaModifier),
                                                  Qt::ControlModifier | Qt::AltModifier}) {
                press(field, key, QString(c), m);
                EXPECT_EQ(FieldText(field), before) << "after " << QKeySequence(int(m) | key).toString().toStdString();
                SetFieldText(field, before);
            }
            for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::AltModifier | Qt::ShiftModifier}) {
                press(field, key, QString(c.toUpper()), m);
                EXPECT_EQ(FieldText(field), before) << "after " << QKeySequence(int(m) | key).toString().toStdString();
                SetFieldText(field, before);
            }
        }
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        ++altTried;
    }
}

// "абв" pasted over the field's number: Return in the field, and "Расчет" apart, each refuse it
// with a message that quotes it or names the field's range, never a value read in its place,
// and leave no result.
void NumberFieldWalk::nonNumberRefused(const QList<QWidget*>& fields)
{
    auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
    ASSERT_TRUE(score);
    for (QWidget* field : fields) {
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        if (auto* c = qobject_cast<QComboBox*>(field)) edit = c->lineEdit();
        if (!edit) continue;  // a spin box takes no text that is no number
        SCOPED_TRACE(walkNameWithKind(field));
        const QString valid = edit->text();
        for (const char* how : {"Return", "Расчет"}) {
            SCOPED_TRACE(how);
            testsupport::fillBoltDistances(form);  // a count stepped to 1 emptied them
            ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << rec.texts().join("|").toStdString();
            const QString shown = form->resultField()->text();
            ShowField(field);
            QApplication::clipboard()->setText(QStringLiteral("абв"));
            edit->selectAll();
            edit->paste();
            ASSERT_EQ(edit->text(), QStringLiteral("абв"));
            rec.clear();
            // A button that waits for a field the text emptied (a derived count) is not clicked.
            const bool answers = std::string(how) == "Return" || score->isEnabled();
            if (std::string(how) == "Return") press(field, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
            else QTest::mouseClick(score, Qt::LeftButton);
            const QStringList said = rec.texts();
            EXPECT_EQ(said.isEmpty(), !answers) << "said: " << said.join("|").toStdString();
            for (const QString& t : said)
                EXPECT_TRUE(t.contains(QStringLiteral("\"абв\"")) || namesARange(t)) << t.toStdString();
            // A refusal leaves no result; a button not clicked calculates nothing new.
            const QString r = form->resultField()->text();
            EXPECT_TRUE(r.isEmpty() || (!answers && r == shown)) << "R = " << r.toStdString();
            if (answers) {
                for (QLineEdit* f : form->resultFields())
                    EXPECT_TRUE(f->text().isEmpty()) << f->objectName().toStdString() << " = " << f->text().toStdString();
            }
            edit->setText(valid);
            testsupport::fillBoltDistances(form);
        }
        ++abcTried;
    }
}

TEST_P(NumberFieldWalk, KeysAndTextsOfEveryNumberField)
{
    activate();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const QList<QWidget*> fields = typedFieldsOf(form);
    ASSERT_FALSE(fields.isEmpty());
    for (QWidget* f : fields) {
        if (!qobject_cast<QAbstractSpinBox*>(f)) {
            EXPECT_TRUE(IsNumberField(f)) << walkNameWithKind(f) << " takes letters";
        }
    }
    {
        SCOPED_TRACE("spin keys");
        spinKeysStep(fields);
    }
    {
        SCOPED_TRACE("letters");
        keysTypeNoLetter(fields);
    }
    {
        SCOPED_TRACE("абв");
        nonNumberRefused(fields);
    }
    int lists = 0;
    for (QComboBox* list : testsupport::numberListsOf(form)) {
        if (!list->isEnabled() || !IsWithinReach(list)) continue;
        SCOPED_TRACE("list " + walkNameWithKind(list));
        ShowField(list);
        const auto [typed, shown] = testsupport::typeFirstDigitOfAnItem(list);
        EXPECT_EQ(shown, typed) << "the list completed what was typed";
        ++lists;
    }
    std::printf("[number fields] %s: %lld fields, %d with Alt letters, %d with \"абв\", %d stepped by the keys (%d by Ctrl "
                "too), %d lists typed into\n",
                text.toStdString().c_str(), static_cast<long long>(fields.size()), altTried, abcTried, stepped, middleTried, lists);
    form->close();
}

// What one way of refusing a text said first, and the result it left.
struct NumberWalkAnswer {
    QString first, r, field;  // the field's text after
};

// The form with its valid result, the automatic calculation off: each typed text clears the
// result, and only Return or "Расчет" calculate.
class NumberProbeWalk : public NumberFieldWalk {
protected:
    void SetUp() override
    {
        NumberFieldWalk::SetUp();
        if (!form) return;
        activate();
        if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
        score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
        ASSERT_TRUE(score);
    }
    // The valid text back in every field the probe may have moved, and the result calculated.
    bool restore(QWidget* field, const QString& valid)
    {
        SetFieldText(field, valid);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->interpretText();
        testsupport::fillBoltDistances(form);
        return testsupport::calculatesShowingR(form, rec);
    }
    // `text` typed over the field's text as the user types it.
    void typeOver(QWidget* field, const QString& text)
    {
        ShowField(field);
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        if (!edit) edit = field->findChild<QLineEdit*>();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(keyTarget(field), Qt::Key_Delete);
        else QTest::keyClicks(keyTarget(field), text);
    }
    // Return in the field, or a click on "Расчет", after `text` typed over the valid number.
    NumberWalkAnswer answer(QWidget* field, const QString& text, bool byReturn)
    {
        typeOver(field, text);
        rec.clear();
        if (byReturn) press(field, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
        else QTest::mouseClick(score, Qt::LeftButton);
        return {rec.texts().value(0), form->resultField()->text(), FieldText(field)};
    }
    QAbstractButton* score = nullptr;
    // The norms behind Rдоп.: without them the installation's resistances are no numbers to check.
    testsupport::ShellDialogsInstalled shell;
};

// The range a count's message names ("- 2 .. 100.").
bool namedCountRange(const QString& message, int& lo, int& hi)
{
    static const QRegularExpression range(QStringLiteral("(-?\\d+) \\.\\. (-?\\d+)\\.$"));
    const QRegularExpressionMatch m = range.match(message);
    if (!m.hasMatch()) return false;
    lo = m.captured(1).toInt();
    hi = m.captured(2).toInt();
    return true;
}

// A spin box's text is its number: a count below its range, one above it (typed digit by digit,
// so a box that cuts what it cannot hold shows less) and nothing stay as typed; the result goes
// as soon as the text changes; Return in the box and "Расчет" each refuse it with the same
// message, the range or a required value, and leave the text as it was typed.
TEST_P(NumberProbeWalk, ASpinBoxTextIsTheNumber)
{
    int checked = 0;
    for (QWidget* field : typedFieldsOf(form)) {
        auto* spin = qobject_cast<QSpinBox*>(field);
        if (!spin) continue;
        SCOPED_TRACE(walkNameWithKind(field));
        const QString valid = spin->text();
        // The range as the box's own check names it, from a count no range of a count holds.
        ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
        const NumberWalkAnswer probe = answer(field, QStringLiteral("0"), true);
        int lo = 0, hi = 0;
        ASSERT_TRUE(namedCountRange(probe.first, lo, hi)) << "0 in " << spin->minimum() << " .. " << spin->maximum()
                                                          << " said: \"" << probe.first.toStdString() << '"';
        const QStringList texts{QString::number(lo - 1), QString::number(hi + 1), QString::number(hi * 10), QString()};
        for (const QString& text : texts) {
            if (text.startsWith(u'-') && spin->minimum() >= 0) continue;  // no minus to type
            SCOPED_TRACE("\"" + text.toStdString() + '"');
            QStringList firsts;
            for (bool byReturn : {true, false}) {
                ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
                typeOver(field, text);
                EXPECT_EQ(spin->text(), text) << "typed into " << lo << " .. " << hi;
                EXPECT_EQ(form->resultField()->text(), "") << "R of " << valid.toStdString() << " beside it";
                // A button that waits for the empty field is not clicked.
                if (!byReturn && !score->isEnabled()) {
                    EXPECT_TRUE(text.isEmpty()) << "\"Расчет\" waits for a count typed";
                    continue;
                }
                SetFieldText(field, valid);
                spin->interpretText();
                ASSERT_TRUE(testsupport::calculatesShowingR(form, rec));
                const NumberWalkAnswer a = answer(field, text, byReturn);
                EXPECT_FALSE(a.first.isEmpty()) << (byReturn ? "Return" : "Расчет") << " said nothing, R = " << a.r.toStdString();
                EXPECT_EQ(a.r, "") << (byReturn ? "Return" : "Расчет");
                EXPECT_EQ(spin->text(), text) << (byReturn ? "after Return" : "after Расчет");
                firsts << a.first;
            }
            if (firsts.size() == 2) {
                EXPECT_EQ(firsts.value(0), firsts.value(1)) << "Return and Расчет say different things";
            }
            if (!text.isEmpty()) {
                EXPECT_TRUE(firsts.value(0).contains(QStringLiteral("%1 .. %2.").arg(lo).arg(hi))) << firsts.value(0).toStdString();
            }
        }
        ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
        ++checked;
    }
    std::printf("[spin boxes] %s: %d spin boxes checked\n", text.toStdString().c_str(), checked);
    form->close();
}

// Return in a field refuses what "Расчет" refuses, with the same first message: a number below
// the field's range and one above it (for a count the numbers beside its bounds; for any other
// number 0 and one beyond the largest input any field takes).
TEST_P(NumberProbeWalk, ReturnRefusesAsCalculateDoes)
{
    int tried = 0;
    for (QWidget* field : typedFieldsOf(form)) {
        if (qobject_cast<QComboBox*>(field)) continue;  // a list of offered numbers
        SCOPED_TRACE(walkNameWithKind(field));
        const QString valid = FieldText(field);
        QStringList probes{QStringLiteral("0"), QStringLiteral("99999999")};
        if (auto* count = qobject_cast<TCountEdit*>(field))
            probes = {QString::number(std::max(0, count->MinValue() - 1)), QString::number(count->MaxValue() + 1)};
        else if (auto* spin = qobject_cast<QSpinBox*>(field))
            probes = {QString::number(std::max(0, spin->minimum() - 1)), QString::number(std::min(spin->maximum(), 99999998) + 1)};
        for (const QString& probe : probes) {
            SCOPED_TRACE(probe.toStdString());
            ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
            const NumberWalkAnswer byReturn = answer(field, probe, true);
            ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
            typeOver(field, probe);
            if (!score->isEnabled()) {  // the button waits for a field: Return calculates nothing either
                EXPECT_EQ(byReturn.r, "") << "Return calculated what \"Расчет\" waits for";
                continue;
            }
            const NumberWalkAnswer byScore = answer(field, probe, false);
            EXPECT_EQ(byReturn.first, byScore.first) << "Return, then Расчет";
            // A text the field took back (the installation's Rтреб. too large) leaves the result of the text it holds.
            if (!byReturn.first.isEmpty() && byReturn.field == probe) {
                EXPECT_EQ(byReturn.r, "") << "a refusal by Return leaves a result: " << byReturn.first.toStdString();
            } else {
                EXPECT_EQ(byReturn.r, byScore.r);
            }
        }
        ASSERT_TRUE(restore(field, valid)) << rec.texts().join("|").toStdString();
        ++tried;
    }
    std::printf("[Return probes] %s: %d fields tried with Return below and above their range\n", text.toStdString().c_str(),
                tried);
    form->close();
}

// ρ0 of every soil frame at 0 and at "-0" (pasted: the keys type no minus): Return refuses it once
// and "Расчет" refuses it, naming the field as its other refusals do, never as "числового параметра".
TEST_P(NumberProbeWalk, AResistivityOfZeroIsRefusedNamingIt)
{
    int tried = 0;
    for (TSoilFrame* frame : form->findChildren<TSoilFrame*>()) {
        QLineEdit* ro0 = frame->EditRo0;
        if (!ro0->isEnabled() || ro0->isReadOnly() || !IsWithinReach(ro0)) continue;
        const QString valid = ro0->text();
        for (const QString& zero : {QStringLiteral("0"), QStringLiteral("-0")})
            for (const bool byReturn : {true, false}) {
                SCOPED_TRACE((frame->objectName() + u' ' + zero + (byReturn ? QStringLiteral(" Return") : QStringLiteral(" Расчет")))
                                 .toStdString());
                ASSERT_TRUE(restore(ro0, valid)) << rec.texts().join("|").toStdString();
                ShowField(ro0);
                ro0->setText(zero);
                rec.clear();
                if (byReturn) press(ro0, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
                else QTest::mouseClick(score, Qt::LeftButton);
                // The click says it also as the focus leaves the field (its exit check); a form of ranges
                // of its own says the range of ρ.
                const QStringList said = rec.texts();
                ASSERT_FALSE(said.isEmpty());
                if (byReturn) {
                    EXPECT_EQ(said.size(), 1) << said.join("|").toStdString();
                }
                for (const QString& t : said)
                    EXPECT_TRUE(t.contains(QStringLiteral("удельного сопротивления")) && !t.contains(QStringLiteral("числового параметра")))
                        << t.toStdString();
                EXPECT_EQ(form->resultField()->text(), "");
            }
        ASSERT_TRUE(restore(ro0, valid)) << rec.texts().join("|").toStdString();
        ++tried;
    }
    std::printf("[ρ0 of 0] %s: %d soil frames\n", text.toStdString().c_str(), tried);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, NumberFieldWalk, ::testing::Range(1, 81), registeredFormName);
INSTANTIATE_TEST_SUITE_P(Registered, NumberProbeWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
