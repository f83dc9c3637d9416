#pragma once
// The program's check of itself where it is installed (`TolmarZU32 --self-check`), on the
// database the start opened for it (a copy of the user's, SelfCheckStart.h): the first
// calculation of the single-electrode list calculates, saves its calculation under a name,
// loads it back and must show the same resistance, with no error or warning on the way. Every
// line it says on `out` is English, as the rest of the check's: what it did, or a "problem:".
#include <QTextStream>

namespace selfcheck {

// 0 when every step went as it should, 1 otherwise.
int run(QTextStream& out);

}  // namespace selfcheck
