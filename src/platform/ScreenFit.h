#pragma once
// Windows larger than a laptop screen: their content goes into a scroll area.
#include <QSize>

class QWidget;

// The room a window has on a 1366 x 768 screen once the taskbar has its share.
inline constexpr QSize kLaptopScreen{1366, 728};

// When the minimum size of the window's box layout exceeds `limit`, moves everything the
// layout holds into a scroll area, so every control stays reachable; the window then opens
// no larger than `limit`. Does nothing for a window that fits or has no box layout.
void ScrollWhenTooLarge(QWidget* window, QSize limit = kLaptopScreen);
