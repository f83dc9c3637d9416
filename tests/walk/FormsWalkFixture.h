#pragma once
// The fixture of the walks that open the registered forms on the test's screen: every form
// registered, windows placed by their frame as the program places them, and each case on a
// fresh copy of the shipped data.
#include "AllForms.h"
#include "FormData.h"
#include "WindowWalk.h"
#include <QString>
#include <gtest/gtest.h>

namespace walk {

class FormsWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::registerAllForms();
        placeWindowsAsTheProgram();
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
};

}  // namespace walk
