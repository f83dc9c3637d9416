#pragma once
// Grids of captioned fields standing one under another read as one column: their captions'
// columns are as wide as the widest of them, so that the fields share one left edge.
#include <QList>
#include <functional>

class QGridLayout;

// Keeps the first column of each grid as wide as the widest first column among them, now and
// whenever one of them lays out again (a caption wrapping to fit, a row shown or hidden), while
// `together` says they stand one under another (always, where it is empty). A grid without a
// stretched column gets one past its rows, so the room beyond goes there.
void LineUpCaptionColumns(const QList<QGridLayout*>& grids, std::function<bool()> together = {});
