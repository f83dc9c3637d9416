#pragma once
// The fixture of the walks over every registered calculation form: the data open, every form
// library registered, the message boxes recorded, the form of the test's record open and active;
// one test per record of the calculation list.
#include "CalcForm.h"
#include "FormData.h"
#include "AllForms.h"
#include "FormRegistry.h"
#include "Messages.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

class RegisteredFormWalk : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        testsupport::registerAllForms();
        const app::CalcForm* entry = app::calcFormByRecord(GetParam());
        ASSERT_TRUE(entry);
        text = entry->listText();
        if (!app::registeredForms().contains(text)) GTEST_SKIP() << "not built yet";
        form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) GTEST_SKIP() << "not a calculation form";
        formactivation::windowActivated(form);
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
    msg::Recorder rec;
    QString text;  // the form's line of the calculation list
    TCalcForm* form = nullptr;
};

// The test's name: the form's class and its record.
inline std::string registeredFormName(const ::testing::TestParamInfo<int>& info)
{
    const app::CalcForm* f = app::calcFormByRecord(info.param);
    return f ? f->className.toStdString() + "_" + std::to_string(info.param) : std::to_string(info.param);
}

// The lines of two snapshots of a form that differ, "before -> after".
inline QString changedLines(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
        if (before.value(i) != after.value(i)) changed << before.value(i).left(60) + QStringLiteral(" -> ") + after.value(i).left(60);
    return changed.join(QStringLiteral("; "));
}
