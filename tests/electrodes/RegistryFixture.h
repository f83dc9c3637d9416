#pragma once
// The forms of this library bound to the registry, on the shipped database in a temporary
// folder, with every message box recorded; the forms opened are deleted afterwards.
#include "ElectrodeForms.h"
#include "FormData.h"
#include "Messages.h"

#include <gtest/gtest.h>

class RegistryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        electrodes::registerForms();
    }
    void TearDown() override { testsupport::FormData::close(); }

    testsupport::FormData data;
    msg::Recorder rec;
};
