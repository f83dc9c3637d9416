#include "SweepRoom.h"

#include "NumberRoom.h"
#include "WindowWalk.h"

#include "DiagForm.h"
#include "LineChart.h"
#include "ScreenFit.h"

#include <QDir>
#include <QScrollBar>
#include <QTableWidget>

namespace walk {
namespace {

int sweepRoomSizes = 0;

void sweepRoomAtSize(TDiagForm* diag, const QString& size, QStringList& out)
{
    settle(diag);
    ++sweepRoomSizes;
    QStringList cut;
    cutCellTexts(diag->StringGrid1, cut);
    cutAxisLabels(diag->Chart1, cut);
    // The table shows its columns beside the chart, unless they ask more than half the screen's
    // room for the window (a refused row's words may).
    if (diag->StringGrid1->horizontalScrollBar()->maximum() > 0 && diag->Panel1->width() < ScreenRoom(diag).width() / 2)
        cut << QStringLiteral("StringGrid1 scrolls sideways");
    const QString where = QStringLiteral("%1 (%2 x %3): ").arg(size).arg(diag->width()).arg(diag->height());
    for (const QString& line : cut) out << where + line;
    // For a look by eye: TOLMAR_SHOTS=/tmp/shots build/test/bin/test_walk --gtest_filter=SweepTableWalk.*
    if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        diag->grab().save(QStringLiteral("%1/sweep-%2-%3.png").arg(shots).arg(sweepRoomSizes).arg(size));
    }
}

}  // namespace

QStringList sweepNotWhole(TDiagForm* diag)
{
    QStringList out;
    const QSize size = diag->size();
    sweepRoomAtSize(diag, QStringLiteral("as it stands"), out);
    diag->showMaximized();
    sweepRoomAtSize(diag, QStringLiteral("maximised"), out);
    diag->showNormal();
    diag->resize(diag->minimumSizeHint().expandedTo(QSize(640, 420)));
    sweepRoomAtSize(diag, QStringLiteral("narrowed"), out);
    diag->resize(size);
    settle(diag);
    return out;
}

int sweepSizesMeasured() { return sweepRoomSizes; }

}  // namespace walk
