// Every registered form keeps what it shows, its result included, when another window of the
// program (the report, help) was active meanwhile and nothing it was calculated from changed.
#include "CalcForm.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "FormState.h"
#include "FormValidCase.h"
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

QString activationWalkChanges(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i)) changed << before.value(i).left(60) + QStringLiteral(" -> ") + after.value(i).left(60);
    return changed.join(QStringLiteral("; "));
}

class ActivationWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        electrodes::registerForms();
        constructor::registerForms();
        grids::registerForms();
        complex::registerForms();
        structures::registerForms();
        standard::registerForms();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
    msg::Recorder rec;
};

TEST_P(ActivationWalk, AnotherWindowLeavesTheResultAndTheInputs)
{
    const app::CalcForm* entry = app::calcFormByRecord(GetParam());
    ASSERT_TRUE(entry);
    const QString text = entry->listText();
    if (!app::registeredForms().contains(text)) GTEST_SKIP() << "not built yet";
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
    if (!form) GTEST_SKIP() << "not a calculation form";
    formactivation::windowActivated(form);
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    ASSERT_FALSE(form->ButtonFrame1->btnAutoScore->isChecked());

    const QStringList shown = FormWidgetState(form);
    QWidget report;  // a window of the program beside the form
    formactivation::windowActivated(&report);
    formactivation::windowActivated(form);
    EXPECT_EQ(activationWalkChanges(shown, FormWidgetState(form)), QString());
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    form->close();
}

std::string activationWalkName(const ::testing::TestParamInfo<int>& info)
{
    const app::CalcForm* f = app::calcFormByRecord(info.param);
    return f ? f->className.toStdString() + "_" + std::to_string(info.param) : std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Registered, ActivationWalk, ::testing::Range(1, 81), activationWalkName);

}  // namespace
