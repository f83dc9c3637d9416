#pragma once
// The glyphs of the button bars. The standard actions come from the desktop's icon theme, or
// from the Tango theme the program installs where the desktop has none of them; the program's
// own actions are drawn as SVG (src/kit/glyphs, compiled in).
#include <QIcon>
#include <QString>

namespace baricons {

// The icon `name` of the desktop's theme, else of the Tango theme in the icon search paths;
// null when neither has it.
QIcon themed(const QString& name);
// The program's own glyph `name` (":/glyphs/<name>.svg"); null when there is none.
QIcon drawn(const QString& name);

}  // namespace baricons
