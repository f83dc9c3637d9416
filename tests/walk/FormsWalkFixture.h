#pragma once
// The fixtures of the walks over the registered forms: every form registered and each case on a
// fresh copy of the shipped data; FormsWalk also places windows by their frame on the test's
// screen as the program places them.
#include "AllForms.h"
#include "FormData.h"
#include "WindowWalk.h"
#include <QString>
#include <gtest/gtest.h>

namespace walk {

class FormsData : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::registerAllForms(); }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
};

class FormsWalk : public FormsData {
protected:
    static void SetUpTestSuite()
    {
        FormsData::SetUpTestSuite();
        placeWindowsAsTheProgram();
    }
};

}  // namespace walk
