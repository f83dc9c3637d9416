// Every registered form keeps what it shows, its result included, when another window of the
// program (the report, help) was active meanwhile and nothing it was calculated from changed.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "ValidCase.h"
#include "GridForms.h"
#include "Messages.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "btnFrame.h"

#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ActivationWalk : public RegisteredFormWalk {};

TEST_P(ActivationWalk, AnotherWindowLeavesTheResultAndTheInputs)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_FALSE(form->ButtonFrame1->btnAutoScore->isChecked());

    const QStringList shown = FormWidgetState(form);
    QWidget report;  // a window of the program beside the form
    formactivation::windowActivated(&report);
    formactivation::windowActivated(form);
    EXPECT_EQ(changedLines(shown, FormWidgetState(form)), QString());
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ActivationWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
