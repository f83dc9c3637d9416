#pragma once
// The program's windows apart from the calculation forms, for the walks that hold every window
// to a rule: a window added to the program is added here once and walked by all of them.
#include "FormRegistry.h"

#include <functional>
#include <vector>

class QWidget;

namespace walk {

// The windows of the run, created on first use and kept (the calling walk does not delete them).
std::vector<std::function<QWidget*()>> sharedWindows();
// The dialogs their callers create when they open them: the calling walk deletes each.
std::vector<std::function<QWidget*()>> createdDialogs();

// Every shell window in turn: the main window, the calculation list with each of `lists` filled
// (its first line chosen), the shared windows and the created dialogs (deleted after the visit).
void eachShellWindow(const std::vector<app::CalcListKind>& lists, const std::function<void(QWidget*)>& visit);
// Both constructors with a project open: the plan constructor in each of its modes, then the
// standard devices' constructor on a contour.
void eachConstructor(const std::function<void(QWidget*)>& visit);

}  // namespace walk
