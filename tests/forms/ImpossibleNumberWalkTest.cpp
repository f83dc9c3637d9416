// Every registered form, whatever number an input is pasted with (the tiniest, zero, the
// largest), shows no impossible number at any moment: no INF or NAN in a field, an order or a
// label, and no resistance at or below zero, behind the message that refuses the result as
// much as after it ("Сопротивление, Ом: INF" stood behind "...формула неприменима..." until OK).
#include "CalcForm.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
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
                  << " inputs pasted with an extreme, " << boxes << " messages looked behind\n";
    }
    static inline int calculations = 0;
    static inline int inputs = 0;
    static inline int boxes = 0;
};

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
        const QString valid = input->text();
        for (const char* value : {"1E-320", "0", "1000000"}) {
            where = text + " / " + input->objectName() + " = " + QString::fromLatin1(value);
            input->setText(QString::fromLatin1(value));
            QStringList found = impossibleWalkFound(form);  // what the form derives as it is typed
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << " typed: " << found.join(QStringLiteral("; ")).toStdString();
            form->Calculate(true);
            ++calculations;
            found = impossibleWalkFound(form);
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ": " << found.join(QStringLiteral("; ")).toStdString();
        }
        input->setText(valid);
        testsupport::fillBoltDistances(form);
    }
    rec.whenSaid({});
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ImpossibleNumberWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
