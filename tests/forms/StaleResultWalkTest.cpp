// No result stands for inputs it was not calculated from: on every registered form, with the
// automatic calculation off, once the user types another number over any field's number, R and
// the declared results are cleared, or are what "Расчет" gives for the new number (a field that
// takes no part in them).
#include "CalcForm.h"
#include "FieldChecks.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QAbstractSpinBox>
#include <QApplication>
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

INSTANTIATE_TEST_SUITE_P(Registered, StaleResultWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
