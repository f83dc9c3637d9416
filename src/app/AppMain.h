#pragma once
#include <functional>

namespace app {

// Starts the program: splash window, the alias, the store and both data modules, the main
// window maximised, the message loop. `installParts` runs once the application object
// exists and before any window opens: main() binds the calculation forms there (the form
// libraries sit above this one) and installs the dialogs of other parts.
int run(int argc, char** argv, const std::function<void()>& installParts = {});

}  // namespace app
