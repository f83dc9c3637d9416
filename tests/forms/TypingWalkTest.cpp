// Automatic mode never cuts off typing: on every registered form, with "Режим авторасчета" down,
// every number field typed key by key from empty with a value the calculation takes whose first
// keys it refuses ("0,5", "140" where 40 .. 150, the field's default) says nothing while the keys
// go in, ends with the text typed, and Tab leaves R as "Расчет" gives it; a value the calculation
// refuses ("0", "99999999", a count beside its range, an installation's resistance of 25 digits)
// says nothing while typed, shows no result beside it, and Tab says what "Расчет" says, once.
#include "CalcForm.h"
#include "CountEdit.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "RegisteredFormWalk.h"
#include "ShellDialogsInstalled.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class TypingWalk : public RegisteredFormWalk {
protected:
    void SetUp() override
    {
        RegisteredFormWalk::SetUp();
        if (!form) return;
        activate();
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
        if (!form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
        ASSERT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
        score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
        ASSERT_TRUE(score);
    }
    static QWidget* typingTarget(QWidget* field)
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && (focus == field || field->isAncestorOf(focus)) ? focus : field;
    }
    // Every field's valid text back (a link may have moved another), the result calculated:
    // false when none shows.
    bool restore()
    {
        const msg::Recorder quiet;
        for (const auto& [field, text] : validTexts) {
            SetFieldText(field, text);
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->interpretText();
        }
        testsupport::fillBoltDistances(form);
        form->Calculate(true);
        if (testsupport::showsResult(form)) return true;
        // A count typed may have emptied what follows it (a table): the inputs as copied at the start.
        form->ButtonFrame1btnPasteClick();
        testsupport::fillBoltDistances(form);
        form->Calculate(true);
        return testsupport::showsResult(form);
    }
    // Whether "Расчет" takes `text` in the field (the others valid).
    bool takes(QWidget* field, const QString& text)
    {
        bool shown = false;
        {
            const msg::Recorder quiet;
            SetFieldText(field, text);
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) spin->interpretText();
            testsupport::fillBoltDistances(form);
            form->Calculate(true);
            // Taken by the calculation and by the field's own check on leaving (a range it holds alone).
            shown = testsupport::showsResult(form) && quiet.boxes().empty() && PassExitCheck(field) && quiet.boxes().empty();
        }
        restore();
        return shown;
    }
    // `text` typed key by key into the emptied field, then Tab; what "Расчет" says of it after.
    void typeAndTab(QWidget* field, const QString& text);
    QList<QPair<QWidget*, QString>> validTexts;
    QAbstractButton* score = nullptr;
    // The norms behind Rдоп.: without them the installation's resistances derive nothing.
    testsupport::ShellDialogsInstalled shell;
    int typed = 0, refused = 0, failedFields = 0;
};

void TypingWalk::typeAndTab(QWidget* field, const QString& text)
{
    SCOPED_TRACE("\"" + text.toStdString() + '"');
    ASSERT_TRUE(restore()) << "the valid case gives no result";
    const int failuresBefore = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    ShowField(field);
    if (!HasInputFocus(field)) FocusWithoutExitCheck(field, Qt::TabFocusReason);
    ASSERT_TRUE(HasInputFocus(field)) << "takes no focus";
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (!edit) edit = field->findChild<QLineEdit*>();
    ASSERT_TRUE(edit);
    rec.clear();
    edit->selectAll();
    QTest::keyClick(typingTarget(field), Qt::Key_Delete);
    QStringList typedKeys;
    for (const QChar c : text) {
        QTest::keyClick(typingTarget(field), c.toLatin1());
        typedKeys << FieldText(field);
        if (!rec.boxes().empty()) break;
    }
    EXPECT_TRUE(rec.boxes().empty()) << "a box while typing, the field read \"" << typedKeys.join("\", \"").toStdString()
                                     << "\": " << rec.texts().join("|").toStdString();
    EXPECT_EQ(FieldText(field), text) << "keys lost";
    // No result beside a text the calculation refuses (what it takes may show its result at once).
    const QString whileTyped = form->resultField()->text();
    rec.clear();
    QTest::keyClick(typingTarget(field), Qt::Key_Tab);
    const QStringList tabSaid = rec.texts();
    const QString afterTab = form->resultField()->text();
    EXPECT_EQ(FieldText(field), text) << "after Tab";
    rec.clear();
    if (score->isEnabled()) {
        // What "Расчет" does, the focus left where Tab put it (a click there would leave the field again).
        form->Calculate(true);
        const QStringList scoreSaid = rec.texts();
        const QString scored = form->resultField()->text();
        EXPECT_EQ(tabSaid, scoreSaid) << "Tab, then \"Расчет\"";
        EXPECT_EQ(afterTab, scored) << "R after Tab, then by \"Расчет\"";
        if (!scored.isEmpty()) {
            EXPECT_TRUE(whileTyped.isEmpty() || whileTyped == scored) << "R " << whileTyped.toStdString() << " while typed";
        } else {
            EXPECT_EQ(whileTyped, "") << "a result beside a refused text";
            ++refused;
        }
    } else {
        EXPECT_EQ(afterTab, "");
        EXPECT_EQ(whileTyped, "");
    }
    ++typed;
    if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() != failuresBefore) ++failedFields;
}

TEST_P(TypingWalk, AutomaticModeLetsEveryNumberBeTyped)
{
    int fields = 0;
    QList<QWidget*> typedFields;
    for (QWidget* field : typedFieldsOf(form))
        if (auto* c = qobject_cast<QComboBox*>(field); !c || c->isEditable()) typedFields << field;
    for (QWidget* field : typedFields) validTexts.append({field, FieldText(field)});
    {
        const msg::Recorder quiet;
        form->ButtonFrame1btnCopyClick();
    }
    for (QWidget* field : typedFields) {
        SCOPED_TRACE(walkFieldName(field));
        const QString valid = FieldText(field);
        const bool whole = IsIntegerField(field) || qobject_cast<QSpinBox*>(field);
        // A value taken whose first keys are refused where the field has one, else its own.
        QString inRange = valid;
        for (const QString& candidate : {QStringLiteral("0,5"), QStringLiteral("140")})
            if (!(whole && candidate.contains(u',')) && takes(field, candidate)) {
                inRange = candidate;
                break;
            }
        QStringList outOfRange{QStringLiteral("0"), QStringLiteral("99999999")};
        if (auto* count = qobject_cast<TCountEdit*>(field))
            outOfRange = {QString::number(std::max(0, count->MinValue() - 1)), QString::number(count->MaxValue() + 1)};
        else if (auto* spin = qobject_cast<QSpinBox*>(field))
            outOfRange = {QString::number(std::max(0, spin->minimum() - 1)), QString::number(std::min(spin->maximum(), 99999998) + 1)};
        // The installation's resistances: more digits than the relation tells apart, and an Rтреб.
        // whose Rсущ. no number tells from Rдоп. (keys went without a word, the message named a
        // number the field did not hold).
        if (const auto* eu = form->findChild<TfrmEU*>(); eu && (field == eu->EditRsu || field == eu->EditRtreb))
            outOfRange << QStringLiteral("1234567890123456789012345") << QStringLiteral("4,0000000000000000001")
                       << QStringLiteral("1234567890");
        if (!inRange.isEmpty()) typeAndTab(field, inRange);
        for (const QString& probe : outOfRange) typeAndTab(field, probe);
        restore();
        ++fields;
    }
    std::printf("[typing] %s: %d fields, %d values typed, %d refused at Tab, %d typings failed\n", text.toStdString().c_str(),
                fields, typed, refused, failedFields);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, TypingWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
