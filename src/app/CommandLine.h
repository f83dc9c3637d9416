#pragma once
// The program's command line, read before the application object exists: --help and --version
// answer on the console and end (no display is needed for them), an unknown option ends with a
// message, --self-check runs the installed program's check. Qt's own options (-platform,
// -style, -display, ...) pass through to the application object.
#include <QString>
#include <QStringList>

namespace cmdline {

enum class Action { Start, SelfCheck, Help, Version, Wrong };

struct Parsed {
    Action action = Action::Start;
    QString error;  // Wrong: what is wrong, in Russian
};

// `arguments` as main() got them, the program's name first.
Parsed parse(const QStringList& arguments);
QStringList arguments(int argc, char** argv);

QString usage();
QString version();

// Help, version or a wrong command line written to the console: the exit code (0, or 2 for a
// wrong one). -1 when the program is to start.
int answer(const Parsed& parsed);

}  // namespace cmdline
