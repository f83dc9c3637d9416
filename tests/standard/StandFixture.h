#pragma once
// The standard device form on the shipped database in a temporary folder, shown and
// activated as the main window does, with every message box recorded.
#include "CalcForm.h"
#include "FieldChecks.h"
#include "FormData.h"
#include "KitData.h"
#include "Messages.h"
#include "StandUnt.h"
#include "StandardForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using testsupport::whenShown;

class StandFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        standard::registerForms();
        form = new TStandFrm;
        form->show();
        formactivation::windowActivated(form);
    }
    void TearDown() override
    {
        delete form;
        app::tearDownData();
    }

    // Picks a layout as the user does.
    void pickLayout(const QString& layout)
    {
        form->ComboRazm->setCurrentText(layout);
        emit form->ComboRazm->activated(form->ComboRazm->currentIndex());
    }
    // Types into a field as the user does (with the focus, so the coupling rule applies).
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }

    testsupport::FormData data;
    msg::Recorder rec;
    TStandFrm* form = nullptr;
};
