#pragma once
// A window that shows tables shows them as the database holds them each time it opens: another
// copy of the program may have changed them since they were read, and a row shown stale would
// be edited or written back from an older copy.
class QWidget;

namespace dlg {

// Re-reads the tables the window shows (its grids, navigators, data fields and memos) whenever
// it is shown by the program (not when it comes back from being minimised).
void reloadTablesOnShow(QWidget* window);
// Re-reads them now: each table at the head of its master-detail chain once (its details follow
// it), the current record kept where it still is. Nothing is re-read while one of the window's
// tables holds an edit.
void reloadTables(QWidget* window);

}  // namespace dlg
