#pragma once
// Size texts of electrode sections: a section row's values as displayed (decimal comma)
// joined by the Latin "x" — the diameter, side or length alone, "width x thickness" for
// strips, "width x width x thickness" for angles. One routine writes and parses them for the
// settings, the materials and corrosivity dialogs, the construction frame and the stores.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class DbTable;

namespace sizetext {

enum class Form { Single, Strip, Angle };

// A construction name with its section table and the fields a size text names.
struct Construction {
    QString name;      // "сталь круглая"
    QString fileName;  // "st_krug.db"
    QStringList fields;  // located by: {"Diam"} or {"Shir", "Tol"}
    Form form = Form::Single;
};

// The eleven constructions of the frames and the corrosivity chain, in the order of its pick
// list; with `materials` also "трубы для трубопроводов" and "химические электроды ERICO".
const std::vector<Construction>& constructions(bool materials = false);
// The construction of a name (exact comparison); nullptr for any other name.
const Construction* find(const QString& name, bool materials = false);

// Writes the size text of values already in display form ("0,05"): a single value, or the
// width and thickness of a strip or an angle.
QString join(Form form, const QString& first, const QString& thickness = {});
// The same from numbers, each written as the general number format writes it.
QString write(Form form, double first, double thickness = 0);

// The numbers a size text names for locating its row: one value, or width and thickness
// (an angle's middle value is skipped). Nothing when a part is not a number.
std::optional<std::vector<double>> parse(Form form, const QString& text);

// The section table of a construction on the data modules; nullptr when unknown or closed.
DbTable* sectionTable(const Construction& c);
// The size text of the table's current row (empty when the table is empty or closed).
QString ofCurrentRow(const Construction& c);
// The size texts of every row of the construction's table in the table's order; empty for a
// name outside the list. The table's current row is left where it was.
QStringList sizesOf(const QString& construction, bool materials = false);
// Moves the construction's table to the row the size text names (exact comparison of the
// numbers); false, and the table where it was, when the text names no row.
bool locate(const Construction& c, const QString& text);

}  // namespace sizetext
