// A value the program works out is written to 15 significant digits: the last bits of binary
// arithmetic are no digits to show. Every number input of every form is typed in turn with values
// of one or two decimals (5,1; 0,7; 2,3; 0,1) and the count 7, the form calculated: no field,
// label, table cell or line of the calculation order, and no number of the report, is written with
// more than 15 significant digits (the standard device in multi-layer soil showed Lг
// "35,699999999999996" of 7 × 5,1, the standard device T "3,3499999999999996" of 0,8 + 5,1 / 2).
#include "CalcForm.h"
#include "FreshReport.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "WrittenNumbers.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

namespace {

const char* const kFifteenTyped[] = {"5,1", "0,7", "2,3", "0,1", "7"};

// The numbers `text` writes with more than 15 significant digits.
QStringList fifteenDigitsPassed(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\d.,])\\d+(?:[.,]\\d+)?(?:[eE][-+]?\\d+)?(?!\\d)"));
    static const QRegularExpression power(QStringLiteral("[eE]"));
    QStringList out;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString written = it.next().captured();
        QString digits = written.section(power, 0, 0);
        digits.remove(u',').remove(u'.');
        qsizetype first = 0, last = digits.size();
        while (first < last && digits[first] == u'0') ++first;
        while (last > first && digits[last - 1] == u'0') --last;
        if (last - first > 15) out << written;
    }
    return out;
}

class FifteenDigitsWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ fifteen digits ] " << forms << " forms, " << inputs << " inputs typed, " << calculations
                  << " calculations, " << reports << " reports read; " << passed
                  << " numbers written with more than 15 significant digits\n";
    }
    static inline int forms = 0, inputs = 0, calculations = 0, reports = 0, passed = 0;
};

TEST_P(FifteenDigitsWalk, WorkedOutValuesAreWrittenToFifteenDigits)
{
    if (!testsupport::giveValidCase(form, rec)) GTEST_SKIP() << "no case calculates";
    ++forms;
    QSet<QString> seen;
    QStringList misses;
    // `whatOf` names the place only for a number found: most texts pass, and naming every one
    // took a quarter of the walk.
    const auto note = [&](const QString& where, const auto& whatOf, const QString& text) {
        const QStringList found = fifteenDigitsPassed(text);
        if (found.isEmpty()) return;
        const QString what = whatOf();
        for (const QString& n : found) {
            ++passed;
            // One line per place and number: the same tail comes back with every input.
            if (!seen.contains(what + n)) {
                seen.insert(what + n);
                misses << where + QStringLiteral(": ") + what + QStringLiteral(" \"") + n + QStringLiteral("\" ← ") + text.left(160);
            }
        }
    };
    const auto look = [&](const QString& where) {
        testsupport::eachShownText(form, [&](const QWidget* w, const QString& text) {
            note(where, [w] { return QString::fromStdString(walkFieldName(w)); }, text);
        });
    };
    // The number fields, and the edits of the spin boxes (counts).
    QList<QLineEdit*> typedInputs = registeredFormNumberInputs(form);
    for (QAbstractSpinBox* spin : form->findChildren<QAbstractSpinBox*>())
        if (QLineEdit* edit = spin->findChild<QLineEdit*>(); edit && spin->isEnabled() && !spin->isReadOnly()) typedInputs << edit;
    for (QLineEdit* input : typedInputs) {
        if (!input->isEnabled() || input->isReadOnly() || !input->isVisibleTo(form)) continue;
        ++inputs;
        const QString was = input->text();
        for (const char* typed : kFifteenTyped) {
            const QString where = QString::fromStdString(walkFieldName(input)) + u' ' + QLatin1String(typed);
            FocusWithoutExitCheck(input, Qt::OtherFocusReason);
            input->setText(QLatin1String(typed));
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(input->parentWidget())) spin->interpretText();
            look(where + QStringLiteral(" typed"));
            if (!testsupport::calculatesShowingR(form, rec)) continue;
            ++calculations;
            look(where);
            ++reports;
            for (const QString& paragraph : testsupport::freshReportParagraphs(form)) note(where, [] { return QStringLiteral("отчет"); }, paragraph);
        }
        FocusWithoutExitCheck(input, Qt::OtherFocusReason);
        input->setText(was);
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(input->parentWidget())) spin->interpretText();
    }
    form->close();
    EXPECT_TRUE(misses.isEmpty()) << misses.size() << " places:\n" << misses.mid(0, 40).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, FifteenDigitsWalk, ::testing::Range(1, 81), registeredFormName);

TEST(FifteenDigits, ReadsTheSignificantDigitsOfEveryWrittenNumber)
{
    EXPECT_EQ(fifteenDigitsPassed(QStringLiteral("Hрасч.г = 0,2*35,699999999999996+0,8 = 7,94 м.")),
              QStringList{QStringLiteral("35,699999999999996")});
    EXPECT_EQ(fifteenDigitsPassed(QStringLiteral("3,3499999999999996 м; 1,6000000000000001E15")),
              (QStringList{QStringLiteral("3,3499999999999996"), QStringLiteral("1,6000000000000001E15")}));
    EXPECT_TRUE(fifteenDigitsPassed(QStringLiteral("0,333333333333333; 123456789012346000; 0,000012345678901234 1E-320")).isEmpty());
}

}  // namespace
