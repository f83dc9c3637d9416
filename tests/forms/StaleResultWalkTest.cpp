// No result stands for inputs it was not calculated from: on every registered form, with the
// automatic calculation off, once the user types another number over any field's number, R and
// the declared results are cleared, or are what "Расчет" gives for the new number (a field that
// takes no part in them); and the values derived from a field as it is typed follow it.
#include "CalcForm.h"
#include "FieldChecks.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

std::string staleWalkName(const QWidget* w)
{
    QString path = w->objectName();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty()) path = p->objectName() + u'/' + path;
    return path.toStdString();
}

// The number fields the user types into: editable line edits with a number key filter (not the
// edit of a combo box), enabled and within reach; not the installation's resistances, which R is
// checked against rather than calculated from.
QList<QLineEdit*> staleWalkFields(QWidget* form)
{
    QList<QLineEdit*> fields;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->window() == form && e->isEnabled() && !e->isReadOnly() && IsNumberField(e) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            IsWithinReach(e) && staleWalkName(e).find("frmEU1/") == std::string::npos)
            fields << e;
    return fields;
}

// Another number than the field's: a tenth more (one more for a whole number).
QString anotherNumber(const QLineEdit* field)
{
    double v = 0;
    if (!num::tryParse(field->text(), v)) return QStringLiteral("1");
    if (IsIntegerField(field)) return QString::number(qint64(v) + 1);
    return num::general(v == 0 ? 1 : v * 1.1);
}

class StaleResultWalk : public RegisteredFormWalk {};

TEST_P(StaleResultWalk, ATypedNumberLeavesNoResultOfTheOldOne)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    formactivation::windowActivated(form);
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    int tried = 0;
    for (QLineEdit* field : staleWalkFields(form)) {
        SCOPED_TRACE(staleWalkName(field));
        const QString valid = field->text();
        if (valid.isEmpty()) continue;  // left empty, it takes no part in R
        testsupport::fillBoltDistances(form);
        if (!testsupport::calculatesShowingR(form, rec)) continue;  // a field that takes its value elsewhere
        ShowField(field);
        field->selectAll();
        QTest::keyClicks(field, anotherNumber(field));
        // What still shows must be what the new number gives.
        QStringList shown{form->resultField()->text()};
        for (QLineEdit* r : form->resultFields()) shown << r->objectName() + u'=' + r->text();
        if (!shown.first().isEmpty()) {
            rec.clear();
            form->Calculate(true);
            QStringList again{form->resultField()->text()};
            for (QLineEdit* r : form->resultFields()) again << r->objectName() + u'=' + r->text();
            EXPECT_EQ(shown, again) << "the result of \"" << valid.toStdString() << "\" stands after it became \""
                                    << field->text().toStdString() << '"';
        }
        field->setText(valid);
        ++tried;
    }
    std::printf("[stale results] %s: %d fields typed into\n", text.toStdString().c_str(), tried);
    form->close();
}

// The values the form shows beside its inputs and derives from them as they are typed (S and L of
// a grid, Lг of a device): read-only number fields that are neither R nor a declared result, nor
// the installation's.
QList<QLineEdit*> staleWalkDerived(TCalcForm* form)
{
    const QList<QLineEdit*> results = form->resultFields();
    QList<QLineEdit*> derived;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (e->window() == form && e->isReadOnly() && e != form->resultField() && !results.contains(e) &&
            !qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            IsWithinReach(e) && staleWalkName(e).find("frmEU1/") == std::string::npos)
            derived << e;
    return derived;
}

QStringList staleWalkTexts(const QList<QLineEdit*>& fields)
{
    QStringList texts;
    for (QLineEdit* e : fields) texts << e->text();
    return texts;
}

// A value derived from an input follows it: typed another number, the values that change with it
// are empty while the input holds no valid number pasted in its place (for a count, no whole
// number within its range), and show again what the number gave once it is typed back.
TEST_P(StaleResultWalk, ADerivedValueFollowsItsInput)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    formactivation::windowActivated(form);
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const QList<QLineEdit*> derived = staleWalkDerived(form), typed = staleWalkFields(form);
    // A typed number may move a linked input: what follows is compared for the same inputs only;
    // the values that follow the field show again, and any other value that shows is as it was (a
    // result the change cleared comes back with the calculation).
    const auto expectFollows = [&](const QStringList& inputsThen, const QStringList& derivedThen, const QString& how,
                                   const QList<QLineEdit*>& followers) {
        if (staleWalkTexts(typed) != inputsThen) return;
        const QStringList now = staleWalkTexts(derived);
        for (qsizetype i = 0; i < derived.size(); ++i) {
            if (derivedThen[i].isEmpty() || (now[i].isEmpty() && !followers.contains(derived[i]))) continue;
            EXPECT_EQ(now[i], derivedThen[i]) << derived[i]->objectName().toStdString() << ' ' << how.toStdString();
        }
    };
    int inputs = 0, followed = 0;
    for (QLineEdit* field : typed) {
        SCOPED_TRACE(staleWalkName(field));
        const QString valid = field->text();
        if (valid.isEmpty()) continue;
        testsupport::fillBoltDistances(form);
        const QStringList before = staleWalkTexts(derived);
        const QString other = anotherNumber(field);
        ShowField(field);
        field->selectAll();
        QTest::keyClicks(field, other);
        const QStringList withOther = staleWalkTexts(derived), inputsWithOther = staleWalkTexts(typed);
        QList<QLineEdit*> followers;
        for (qsizetype i = 0; i < derived.size(); ++i)
            if (withOther[i] != before[i] && !withOther[i].isEmpty()) followers << derived[i];
        if (!followers.isEmpty()) {
            ++inputs;
            followed += int(followers.size());
            const bool count = IsIntegerField(field);
            QStringList pasted{QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("1,5,5")};
            if (count) pasted << QStringLiteral("1e308") << QStringLiteral("-0") << QStringLiteral("99999999999999999999");
            for (const QString& text : pasted) {
                field->selectAll();
                QApplication::clipboard()->setText(text);
                field->paste();
                ASSERT_EQ(field->text(), text);
                for (QLineEdit* d : followers)
                    EXPECT_EQ(d->text(), "") << d->objectName().toStdString() << " while " << text.toStdString() << " is pasted";
            }
            field->selectAll();
            QTest::keyClicks(field, other);
            expectFollows(inputsWithOther, withOther, QStringLiteral("typed back as ") + other, followers);
        }
        field->setText(valid);
    }
    std::printf("[derived values] %s: %d inputs with %d derived values\n", text.toStdString().c_str(), inputs, followed);
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, StaleResultWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
