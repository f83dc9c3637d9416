// The main() of every benchmark: a Qt application (offscreen unless a platform is set, so
// drawings and windows work) around Google Benchmark's runner.
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

// Declared in BenchStore.h.
QString benchSourceDir() { return QStringLiteral(TOLMAR_SOURCE_DIR); }

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
