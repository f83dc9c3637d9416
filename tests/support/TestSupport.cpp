#include "TestSupport.h"

namespace testsupport {

QString sourceDir() { return QStringLiteral(TOLMAR_SOURCE_DIR); }

}  // namespace testsupport
