// Every registered form, once it has shown a result, meets a calculation its checks refuse with
// no result left standing: not R, not a coefficient, ρэ or a calculation line of the run before.
#include "CalcForm.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class RefusedCalculationWalk : public RegisteredFormWalk {};

// What the read-only fields of the form show (line edits and text boxes): a calculation writes
// its results there, and so does a change of an input that shows what it leads to (ρ of a soil).
QHash<QWidget*, QString> refusedWalkShown(TCalcForm* form)
{
    QHash<QWidget*, QString> shown;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        QWidget* owner = e->parentWidget();
        if (e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(owner) && !qobject_cast<QComboBox*>(owner))
            shown.insert(e, e->text());
    }
    for (QPlainTextEdit* t : form->findChildren<QPlainTextEdit*>())
        if (t->isReadOnly()) shown.insert(t, t->toPlainText());
    for (QTextEdit* t : form->findChildren<QTextEdit*>())
        if (t->isReadOnly()) shown.insert(t, t->toPlainText());
    return shown;
}

// Fields a calculation fills that belong to an input rather than to the result: the bolts'
// coefficient Кп, which the table of the bolts' distances computes with its own "Расчет" and
// keeps with its cells.
bool refusedWalkShowsAnInput(const QWidget* field)
{
    return field->objectName() == QLatin1String("EditKp") && field->window()->inherits("TMKFundFm");
}

// The form's results: the fields it declares, and those a calculation fills that were empty
// before it (an input's derived value, as ρ of a soil, shows before the calculation already).
// Each input a check refuses ("абв") then leaves every one of them empty.
TEST_P(RefusedCalculationWalk, LeavesNoResultStanding)
{
    QHash<QWidget*, QString> before = refusedWalkShown(form);
    if (!testsupport::calculatesShowingR(form, rec)) {
        testsupport::giveValidInputs(form);
        before = refusedWalkShown(form);
        ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    }
    const QHash<QWidget*, QString> after = refusedWalkShown(form);
    QList<QWidget*> results;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!it.value().trimmed().isEmpty() && before.value(it.key()).trimmed().isEmpty() && !refusedWalkShowsAnInput(it.key()))
            results << it.key();
    for (QLineEdit* declared : form->resultFields())
        if (!results.contains(declared)) results << declared;
    ASSERT_TRUE(results.contains(form->resultField()));

    for (QLineEdit* input : registeredFormNumberInputs(form)) {
        const QString valid = input->text();
        const QString where = text + " / " + input->objectName() + " = \"абв\"";
        input->setText(QStringLiteral("абв"));
        bool refuses = false;
        {
            const msg::Recorder quiet;
            refuses = !form->CheckInputs(false);
        }
        if (!refuses) {
            input->setText(valid);  // a field no check reads (Rтреб)
            continue;
        }
        rec.clear();
        form->Calculate(true);
        const QHash<QWidget*, QString> refused = refusedWalkShown(form);
        for (QWidget* r : results)
            EXPECT_TRUE(refused.value(r).trimmed().isEmpty())
                << where.toStdString() << ": " << r->objectName().toStdString() << " still shows \""
                << refused.value(r).left(80).toStdString() << '"';
        input->setText(valid);
        testsupport::fillBoltDistances(form);
        ASSERT_TRUE(testsupport::calculatesShowingR(form, rec))
            << (text + " / " + input->objectName()).toStdString() << " no longer calculates: " << rec.texts().join("|").toStdString();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, RefusedCalculationWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
