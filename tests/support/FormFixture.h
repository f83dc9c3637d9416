#pragma once
// A calculation form on the real shipped database in a temporary folder, shown and
// activated as the main window does, with every message box recorded. `Register` binds the
// forms of the form's library.
#include "CalcForm.h"
#include "FormData.h"
#include "KitData.h"
#include "Messages.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using testsupport::whenShown;

template <class Form, void (*Register)()>
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        Register();
        form = new Form;
        form->show();
        formactivation::windowActivated(form);
    }
    void TearDown() override
    {
        delete form;
        app::tearDownData();
    }

    testsupport::FormData data;
    msg::Recorder rec;
    Form* form = nullptr;
};
