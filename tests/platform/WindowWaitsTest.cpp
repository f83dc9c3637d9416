// The tests' waits for a modal window end with the test that made them.
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QProcess>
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

namespace {

// Probes, run only by the test below in a process of their own: each waits for a window that
// never comes, so each must fail, and its failure must come before its result line.
TEST(WindowWaitsProbe, DISABLED_WhenShownOnADialogOfTheTestBody)
{
    QDialog dialog;
    testsupport::whenShown(&dialog, [] {});
}

TEST(WindowWaitsProbe, DISABLED_OnNextModal)
{
    testsupport::onNextModal([] {});
}

TEST(WindowWaits, AWaitThatSawNoWindowFailsBeforeItsResultLine)
{
    for (const char* probe : {"WindowWaitsProbe.DISABLED_WhenShownOnADialogOfTheTestBody",
                              "WindowWaitsProbe.DISABLED_OnNextModal"}) {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + probe});
        ASSERT_TRUE(run.waitForFinished(60000)) << probe;
        const QString out = QString::fromUtf8(run.readAll());
        EXPECT_NE(run.exitCode(), 0) << probe << '\n' << out.toStdString();
        const qsizetype failure = out.indexOf(QStringLiteral("a modal window was waited for here and none came"));
        const qsizetype failed = out.indexOf(QStringLiteral("[  FAILED  ] ") + probe + QStringLiteral(" ("));
        EXPECT_NE(failure, -1) << probe << '\n' << out.toStdString();
        EXPECT_TRUE(failure != -1 && failed > failure) << probe << '\n' << out.toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("[       OK ] ") + probe)) << probe << '\n' << out.toStdString();
    }
}

}  // namespace
