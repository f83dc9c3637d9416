#pragma once
// The display before the application object exists. Qt ends the process (an abort) when the
// platform it is to load cannot start, a display that does not answer above all: the program
// says so in words first and ends with status 1.
#include "DisplayProbe.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace displaystart {

// A start that opens the program's window: the X display it would open on is asked first (its
// connection held in `probe` until the application has its own). False, said on the error output
// in the user's words, when it cannot be used.
bool mayOpenWindow(int argc, char** argv, std::unique_ptr<display::Probe>& probe);

// While it watches, Qt's messages are held, and Qt's end of the process as the application object
// is made (qFatal, or the X connection broken) goes to `said` with Qt's words, those held before
// them first; the process then ends with status 1. end() lets the messages held go out as Qt would have written them.
class QtStartWatch {
public:
    explicit QtStartWatch(std::function<void(const QString& qtWords)> said);
    ~QtStartWatch();
    QtStartWatch(const QtStartWatch&) = delete;
    QtStartWatch& operator=(const QtStartWatch&) = delete;
    void end(bool keepWatching);
};

// Whether Qt's words tell that the X server broke the connection: Qt ends the process after them
// (Xlib's end of a connection that broke, status 1, its own words on the error output).
bool connectionBroke(const QString& qtWords);

// The line the normal start writes when its window cannot open: `why` in the user's words.
QString noWindowWords(const QString& why);

}  // namespace displaystart
