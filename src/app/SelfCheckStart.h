#pragma once
// The start of `TolmarZU32 --self-check`: it asks no one and changes none of the user's files.
// The display is chosen before the application object exists (with none, the check runs
// offscreen and says so); the user's database and its backup are only read: the check opens a
// copy in the private temporary folder, brought up to date as a start would, and works there;
// so do the settings. Whatever would stop or hold up a start is said as a "problem:" line.
#include "DisplayProbe.h"

#include <QString>
#include <QTextStream>
#include <memory>

namespace selfcheckstart {

// Before QApplication: nothing when the platform Qt is to use has a display it can use whole (the
// X server's connection then held in `probe` until the application has its own). When it has none
// (no server answers, it has no such screen, it refuses the connection), QT_QPA_PLATFORM is set to
// offscreen (a -platform argument is dropped from argv) and the answer says why in English: the
// program's window could not open here.
QString chooseDisplay(int& argc, char** argv, std::unique_ptr<display::Probe>& probe);
// Qt's end of the process as the application object is made (displaystart::QtStartWatch): the
// "problem:" line with Qt's words and the verdict, on standard output.
void sayQtFailed(const QString& plugin, const QString& qtWords);

// Once the application object has its name: the settings and the database alias registry are
// read from copies in the private temporary folder and written only there, the check's lines
// take Qt's and the system's words in English, and the offscreen platform's notice that it keeps
// no size hints is not written (the check's windows need none; every other message goes out).
void keepApart();

// False, with the "problem:" line, when no private temporary folder can be made: then nothing
// can be kept apart and the check goes no further.
bool sayTempFolder(QTextStream& out);

struct Store {
    bool open = false;  // the connection is open on the copy: the calculation can be checked
    int problems = 0;   // "problem:" lines said
};
// The database at `dbPath`, its folder and its backup as the start would find them, said on
// `out`. A missing database with no backup is made as at a first start (nothing was there to
// change) when `mayMake`; an existing one is copied, never opened.
Store openCopy(QTextStream& out, const QString& dbPath, bool mayMake);

struct Place {
    int problems = 0;
    bool besidePassedOver = false;  // a Data folder beside the program is there, but not used
};
// The Data folder beside the program that is passed over for the user's (the calculations in it
// are not seen: a problem), and the display (`noDisplay`: why there is none, chooseDisplay): the
// lines said before the database's.
Place sayPlace(QTextStream& out, const QString& exeDir, const QString& noDisplay);

}  // namespace selfcheckstart
