// The walks judge every window on a 1280 x 720 screen (a 1920 x 1080 laptop at 150 %), the
// smallest the program is made for, unless TOLMAR_TEST_SCREEN names another, under a desktop's
// title bar and borders (the offscreen platform's 2 px frame left 20 px more height than a real
// desktop gives). Set before the tests' main makes the application and its screen.
#include <QtGlobal>

namespace {

const bool walkScreenChosen = [] {
    if (qEnvironmentVariableIsEmpty("TOLMAR_TEST_SCREEN")) qputenv("TOLMAR_TEST_SCREEN", "1280x720");
    qputenv("TOLMAR_TEST_DESKTOP_FRAME", "1");
    return true;
}();

}  // namespace
