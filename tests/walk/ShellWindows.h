#pragma once
// The program's windows apart from the calculation forms, for the walks that hold every window
// to a rule: a window added to the program is added here once and walked by all of them.
#include <functional>
#include <vector>

class QWidget;

namespace walk {

// The windows of the run, created on first use and kept (the calling walk does not delete them).
std::vector<std::function<QWidget*()>> sharedWindows();
// The dialogs their callers create when they open them: the calling walk deletes each.
std::vector<std::function<QWidget*()>> createdDialogs();

}  // namespace walk
