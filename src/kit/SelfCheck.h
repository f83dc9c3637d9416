#pragma once
// The program's check of itself where it is installed (`TolmarZU32 --self-check`): with the
// database opened as at every start, the first calculation of the single-electrode list
// calculates, saves its calculation under a name, loads it back and must show the same
// resistance, with no message box on the way. It works on a copy of the database in the
// private temporary folder (the connection stays on the copy to the end of the run), so the
// user's database is never written by it. It says on `out` what it did and where the
// database and the copy are.
#include <QTextStream>

namespace selfcheck {

// 0 when every step went as it should, 1 otherwise.
int run(QTextStream& out);

}  // namespace selfcheck
