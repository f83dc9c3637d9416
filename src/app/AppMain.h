#pragma once
#include <functional>

namespace app {

// Starts the program: splash window, the alias, the store and both data modules, the main
// window maximised, the message loop. `installParts` runs once the application object
// exists and before any window opens: main() binds the calculation forms there (the form
// libraries sit above this one) and installs the dialogs of other parts.
// The command line is read first (CommandLine.h): --help, --version and a wrong option are
// answered on the console, with no window. With --self-check and a `selfCheck`, that runs in
// place of the message loop once the main window is up (the installed program's test) and its
// value is the exit code.
int run(int argc, char** argv, const std::function<void()>& installParts = {},
        const std::function<int()>& selfCheck = {});

}  // namespace app
