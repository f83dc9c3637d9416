#pragma once
// The program's emblem: an electrode in the ground with the current spreading from it,
// drawn at any size (window icon, about box, splash window, main window).
#include <QPixmap>

namespace app {

QPixmap emblem(int size);

}  // namespace app
