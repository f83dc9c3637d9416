// Every registered form, whatever number an input is pasted with (the tiniest, zero, a million,
// the largest a double holds), shows no impossible number at any moment: no INF or NAN in a field,
// an order or a label, and no resistance at or below zero, behind the message that refuses the
// result as much as after it ("Сопротивление, Ом: INF" stood behind "...формула неприменима..."
// until OK); a result at the largest numbers writes a report without them ("Rтреб. = INF Ом" from
// Rсущ. 1e308).
#include "CalcForm.h"
#include "FieldChecks.h"
#include "FreshReport.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ShellDialogsInstalled.h"
#include "ValidCase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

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

class ImpossibleNumberWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ impossible ] " << calculations << " calculations of " << inputs
                  << " inputs pasted with an extreme, " << boxes << " messages looked behind; at 1E308 and "
                  << "1,7976931348623157E308: " << largest << " inputs, " << reports << " reports of a result\n";
    }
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
            if (std::find(std::begin(kImpossibleLargest), std::end(kImpossibleLargest), value) == std::end(kImpossibleLargest) ||
                !testsupport::showsResult(form))
                continue;
            ++reports;
            static const QRegularExpression notFinite(QStringLiteral("(^|[^A-Za-z])(INF|NAN|inf|nan)($|[^A-Za-z])"));
            for (const QString& line : testsupport::freshReportParagraphs(form))
                EXPECT_FALSE(line.contains(notFinite)) << where.toStdString() << ", the report: " << line.toStdString();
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
