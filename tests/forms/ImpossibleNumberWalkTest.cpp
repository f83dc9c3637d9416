// Every registered form, whatever number an input is pasted with (the tiniest, zero, a million,
// the largest a double holds), shows no impossible number at any moment: no INF or NAN in a field,
// an order or a label, and no resistance at or below zero, behind the message that refuses the
// result as much as after it ("Сопротивление, Ом: INF" stood behind "...формула неприменима..."
// until OK); a result at the largest numbers writes a report without them ("Rтреб. = INF Ом" from
// Rсущ. 1e308). And no quantity above 0 shows as 0: a number field that read a number other than 0
// in the valid case reads none after a positive input, and no line of an order or a report writes
// "= 0" after numbers that give more ("Ro = 0,3 * 100 / 1E308 = 0 Ом.", Ro and Rп "0" at
// pэ 1E-320).
#include "CalcForm.h"
#include "FieldChecks.h"
#include "FreshReport.h"
#include "NumText.h"
#include "PrintedArithmetic.h"
#include "RegisteredFormWalk.h"
#include "ShellDialogsInstalled.h"
#include "ValidCase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <string_view>

namespace {

// One line per text of the form that is no number at all (INF, NAN as the number text writes
// them), per resistance it shows at or below zero (R, or an order's "= -3 Ом").
QStringList impossibleWalkFound(TCalcForm* form)
{
    static const QRegularExpression notFinite(QStringLiteral("(^|[^A-Za-z])(INF|NAN|inf|nan)($|[^A-Za-z])"));
    static const QRegularExpression negativeOhms(QStringLiteral("=\\s*-\\s*\\d[\\d ,]*(E[-+]?\\d+)?\\s*Ом"));
    QStringList found;
    const auto look = [&](const QWidget* w, const QString& text) {
        QRegularExpressionMatch m = notFinite.match(text);
        if (!m.hasMatch()) m = negativeOhms.match(text);
        if (m.hasMatch())  // the words around it
            found << QStringLiteral("%1 «%2»").arg(w->objectName(), text.mid(std::max(0, int(m.capturedStart()) - 60), 100).simplified());
    };
    for (const QLineEdit* e : form->findChildren<QLineEdit*>()) look(e, e->text());
    for (const QPlainTextEdit* t : form->findChildren<QPlainTextEdit*>()) look(t, t->toPlainText());
    for (const QTextEdit* t : form->findChildren<QTextEdit*>()) look(t, t->toPlainText());
    for (const QLabel* l : form->findChildren<QLabel*>()) look(l, l->text());
    double r = 0;
    if (const QLineEdit* shown = form->resultField(); shown && !shown->text().isEmpty() &&
                                                     (!num::tryParse(shown->text(), r) || r <= 0))
        found << QStringLiteral("R «%1»").arg(shown->text());
    return found;
}

// The number fields the program writes, with what they show.
QHash<const QLineEdit*, QString> impossibleWalkWritten(TCalcForm* form)
{
    QHash<const QLineEdit*, QString> written;
    for (const QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->isReadOnly()) written.insert(e, e->text());
    return written;
}

// A line's claims whose numbers give more than 0 and that write 0 ("= 0 Ом"); `read` counts the
// claims looked at.
QStringList impossibleWalkZeroClaims(const QString& line, int& read)
{
    QStringList found;
    for (const printedarith::Claim& c : printedarith::claims(line)) {
        const std::optional<double> got = printedarith::evaluate(c.expression);
        if (!got) continue;
        ++read;
        if (*got > 0 && num::parseOr(c.result, -1) == 0) found << c.expression + QStringLiteral(" = ") + c.result;
    }
    return found;
}

class ImpossibleNumberWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ impossible ] " << calculations << " calculations of " << inputs
                  << " inputs pasted with an extreme, " << boxes << " messages looked behind; at 1E308 and "
                  << "1,7976931348623157E308: " << largest << " inputs, " << reports << " reports of a result; "
                  << fieldsRead << " written fields and " << linesRead << " order and report lines read for a 0 ("
                  << claimsRead << " of their calculations)\n";
    }
    // What the form shows as 0 that is above 0: a written field that read a number other than 0 in
    // the valid case (`valid`; after a positive input only; not one the method lays on its grid),
    // a calculation of an order's line.
    QStringList zeros(const QHash<const QLineEdit*, QString>& valid, bool positiveInput)
    {
        QStringList found;
        if (positiveInput)
            for (auto it = valid.begin(); it != valid.end(); ++it) {
                double before = 0, now = 0;
                if (!it.key()->isVisibleTo(form) || walkOnTheMethodsGrid(it.key()) || !num::tryParse(it.value(), before) ||
                    before == 0)
                    continue;
                ++fieldsRead;
                if (num::tryParse(it.key()->text(), now) && now == 0)
                    found << QStringLiteral("%1 «%2», «%3» in the valid case").arg(it.key()->objectName(), it.key()->text(), it.value());
            }
        for (const QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>())
            for (const QString& line : memo->toPlainText().split(u'\n'))
                found << orderZeros(line, memo->objectName());
        return found;
    }
    QStringList orderZeros(const QString& line, const QString& where)
    {
        ++linesRead;
        QStringList found;
        for (const QString& claim : impossibleWalkZeroClaims(line, claimsRead))
            found << QStringLiteral("%1: %2   ← %3").arg(where, claim, line);
        return found;
    }
    static inline int fieldsRead = 0;
    static inline int linesRead = 0;
    static inline int claimsRead = 0;
    static inline int calculations = 0;
    static inline int inputs = 0;
    static inline int boxes = 0;
    static inline int largest = 0;
    static inline int reports = 0;
    // The norms behind the installation frame's Rдоп. and Rтреб., as the program has them.
    testsupport::ShellDialogsInstalled shell;
};

// The largest numbers a double holds, as the user types them.
const char* const kImpossibleLargest[] = {"1E308", "1,7976931348623157E308"};

TEST_P(ImpossibleNumberWalk, NoneShowsEvenBehindAMessage)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join(u'|').toStdString();
    QString where;
    rec.whenSaid([&](const msg::Box& box) {
        ++boxes;
        const QStringList found = impossibleWalkFound(form);
        EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ", behind «" << box.text.left(90).toStdString()
                                     << "»: " << found.join(QStringLiteral("; ")).toStdString();
    });
    const QHash<const QLineEdit*, QString> validFields = impossibleWalkWritten(form);
    for (QLineEdit* input : registeredFormNumberInputs(form)) {
        ++inputs;
        ++largest;
        const QString valid = input->text();
        for (const char* value : {"1E-320", "0", "1000000", kImpossibleLargest[0], kImpossibleLargest[1]}) {
            where = text + " / " + input->objectName() + " = " + QString::fromLatin1(value);
            // Pasted into the field, as the user does: what follows the field as it is typed runs.
            FocusWithoutExitCheck(input, Qt::OtherFocusReason);
            input->setText(QString::fromLatin1(value));
            QStringList found = impossibleWalkFound(form);  // what the form derives as it is typed
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << " typed: " << found.join(QStringLiteral("; ")).toStdString();
            form->Calculate(true);
            ++calculations;
            found = impossibleWalkFound(form);
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ": " << found.join(QStringLiteral("; ")).toStdString();
            found = zeros(validFields, std::string_view(value) != "0");
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ", above 0 shown as 0: "
                                         << found.join(QStringLiteral("; ")).toStdString();
            if (std::find(std::begin(kImpossibleLargest), std::end(kImpossibleLargest), value) == std::end(kImpossibleLargest) ||
                !testsupport::showsResult(form))
                continue;
            ++reports;
            static const QRegularExpression notFinite(QStringLiteral("(^|[^A-Za-z])(INF|NAN|inf|nan)($|[^A-Za-z])"));
            for (const QString& line : testsupport::freshReportParagraphs(form)) {
                EXPECT_FALSE(line.contains(notFinite)) << where.toStdString() << ", the report: " << line.toStdString();
                const QStringList zero = orderZeros(line, QStringLiteral("the report"));
                EXPECT_TRUE(zero.isEmpty()) << where.toStdString() << ", above 0 shown as 0: " << zero.join(QStringLiteral("; ")).toStdString();
            }
        }
        FocusWithoutExitCheck(input, Qt::OtherFocusReason);
        input->setText(valid);
        testsupport::fillBoltDistances(form);
    }
    rec.whenSaid({});
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ImpossibleNumberWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
