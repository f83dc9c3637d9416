// Every test executable runs inside one offscreen Qt application.
#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starting the application leaves the upper halves of the AVX registers in use, and on many
// x86 processors every plain SSE instruction after that runs several times slower (the
// coefficient engine's tests took 7 times as long). Clearing them once restores the speed.
void clearUpperVectorState()
{
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (__builtin_cpu_supports("avx"))
        asm volatile("vzeroupper");
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolmarZU32-tests"));
    QStandardPaths::setTestModeEnabled(true);  // keep the user's configuration out of tests
    QTemporaryDir settings;  // and what the program remembers between runs
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    clearUpperVectorState();
    return RUN_ALL_TESTS();
}
