// The tests' waits for a modal window end with the test that made them.
#include "TestSupport.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A modal dialog up for a moment, as a later test would show it.
void showModalBriefly(QDialog& dialog)
{
    QTimer::singleShot(100, &dialog, &QDialog::reject);
    dialog.exec();
}

TEST(WindowWaits, AWaitThatSawNoWindowFailsItsTestAndEndsWithIt)
{
    for (const bool onAny : {true, false}) {
        QDialog dialog;
        bool ran = false;
        EXPECT_NONFATAL_FAILURE(
            {
                if (onAny) testsupport::onNextModal([&ran] { ran = true; });
                else testsupport::whenShown(&dialog, [&ran] { ran = true; });
                testsupport::endWindowWaits();
            },
            "a modal window was waited for here and none came");
        showModalBriefly(dialog);
        EXPECT_FALSE(ran) << (onAny ? "onNextModal" : "whenShown") << " answered a window of a later test";
    }
}

TEST(WindowWaits, AWaitThatSawItsWindowLeavesNothing)
{
    QDialog dialog;
    int ran = 0;
    testsupport::onNextModal([&] {
        ++ran;
        dialog.accept();
    });
    dialog.exec();
    testsupport::whenShown(&dialog, [&] {
        ++ran;
        dialog.accept();
    });
    dialog.exec();
    EXPECT_EQ(ran, 2);
    testsupport::endWindowWaits();  // a failure of its own would fail this test
}

}  // namespace
