#pragma once

namespace app {

// Starts the program: application object, store, data modules, main window, message loop.
int run(int argc, char** argv);

}  // namespace app
