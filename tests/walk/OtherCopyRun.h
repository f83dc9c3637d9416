#pragma once
// The second copy of the program on the same database: this test program started again, which
// opens the data folder it is given and does one step there through its own dialogs and tables
// (OtherCopyStep.DISABLED_Run).
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace walk {

inline const char* const kOtherCopyFolder = "TOLMAR_OTHER_COPY";
inline const char* const kOtherCopyStep = "TOLMAR_OTHER_COPY_STEP";

// Runs `step` in the second copy on `folder`; false when it failed (its output in `output`).
inline bool runOtherCopy(const QString& folder, const QString& step, QString& output)
{
    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kOtherCopyFolder), folder);
    env.insert(QString::fromLatin1(kOtherCopyStep), step);
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::MergedChannels);
    copy.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=OtherCopyStep.DISABLED_Run"), QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool done = copy.waitForFinished(-1);
    output = QString::fromLocal8Bit(copy.readAll());
    return done && copy.exitStatus() == QProcess::NormalExit && copy.exitCode() == 0;
}

}  // namespace walk
