#pragma once
#include <QTextStream>
#include <functional>

namespace app {

// Starts the program: splash window, the alias, the store and both data modules, the main
// window maximised, the message loop. `installParts` runs once the application object
// exists and before any window opens: main() binds the calculation forms there (the form
// libraries sit above this one) and installs the dialogs of other parts.
// The command line is read first (CommandLine.h): --help, --version and a wrong option are
// answered on the console, with no window. With --self-check and a `selfCheck`, the start opens
// a copy of the user's database without a question or a window of its own (SelfCheckStart.h),
// `selfCheck` checks a calculation in it, saying what it did on the stream (0 when all went well),
// and the program ends with 0 only when nothing stood in the way.
int run(int argc, char** argv, const std::function<void()>& installParts = {},
        const std::function<int(QTextStream&)>& selfCheck = {});

}  // namespace app
