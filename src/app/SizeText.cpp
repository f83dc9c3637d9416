/*
 * Ties each construction to its table, its size fields and the way its size is written, and turns
 * sizes into text and back. join and parse are the two halves of one format and have to change
 * together. ofCurrentRow and sizesOf go from table rows to text; locate goes back from text to a
 * record. Constructions come from two lists built once, a shorter one and one with two extra
 * materials.
 */
#include "SizeText.h"

#include "DataUnit.h"
#include "DataUnit1.h"
#include "NumText.h"

namespace sizetext {

namespace {

// parse steps over it by a single character, so it must stay one character long.
const QString kX = QStringLiteral("x");

// The order of the fields matters: the first is the leading dimension, the second the thickness.
// textAt reads them by position and locate pairs them with parse's numbers, so Single needs one
// field and the other forms two.
std::vector<Construction> build(bool materials)
{
    auto c = [](const char* name, const char* file, QStringList fields, Form form) {
        return Construction{QString::fromUtf8(name), QString::fromUtf8(file), std::move(fields), form};
    };
    const QStringList diam{QStringLiteral("Diam")};
    const QStringList strip{QStringLiteral("Shir"), QStringLiteral("Tol")};
    std::vector<Construction> list{
        c("сталь круглая", "st_krug.db", diam, Form::Single),
        c("сталь круглая омедненная", "st_krug_cu.DB", diam, Form::Single),
        c("сталь круглая нержавеющая", "st_krug_nzh.DB", diam, Form::Single),
        c("сталь круглая оцинкованная", "st_krug_zn.DB", diam, Form::Single),
        c("сталь трубчатая", "st_truba.db", diam, Form::Single),
        c("сталь угловая", "st_uglov.db", strip, Form::Angle),
        c("сталь квадратная", "st_kvad.db", {QStringLiteral("Storona")}, Form::Single),
        c("сталь полосовая", "st_polos.db", strip, Form::Strip),
        c("сталь полосовая оцинкованная", "st_polos_zn.DB", strip, Form::Strip),
        c("медь круглая", "cu_krug.DB", diam, Form::Single),
        c("медь полосовая", "cu_polos.DB", strip, Form::Strip),
    };
    if (materials) {
        list.push_back(c("трубы для трубопроводов", "truboprov.DB", diam, Form::Single));
        list.push_back(c("химические электроды ERICO", "ChemVert.DB", {QStringLiteral("L")}, Form::Single));
    }
    return list;
}

}  // namespace

// Both lists live until the program ends, so the pointers find gives out stay valid.
const std::vector<Construction>& constructions(bool materials)
{
    static const std::vector<Construction> frames = build(false);
    static const std::vector<Construction> all = build(true);
    return materials ? all : frames;
}

// Names must match exactly. The pipes and the electrodes are found only with `materials`;
// otherwise the answer is null.
const Construction* find(const QString& name, bool materials)
{
    for (const Construction& c : constructions(materials))
        if (c.name == name) return &c;
    return nullptr;
}

// An angle has equal legs, so its first dimension is written twice: 50 and 5 give 50x5 as a strip
// and 50x50x5 as an angle. Single ignores the thickness.
QString join(Form form, const QString& first, const QString& thickness)
{
    switch (form) {
    case Form::Single: return first;
    case Form::Strip: return first + kX + thickness;
    case Form::Angle: return first + kX + first + kX + thickness;
    }
    return first;
}

QString write(Form form, double first, double thickness)
{
    return join(form, num::general(first), num::general(thickness));
}

// For the angle 50x50x5 the first cut leaves 50x5 and the second leaves 5, giving {50, 5}; the
// repeated leg is skipped. A missing separator or a part that is no number gives nothing.
std::optional<std::vector<double>> parse(Form form, const QString& text)
{
    double a = 0, b = 0;
    if (form == Form::Single) {
        if (!num::tryParse(text, a)) return std::nullopt;
        return std::vector<double>{a};
    }
    const int x = text.indexOf(kX);
    if (x < 0) return std::nullopt;
    QString rest = text.mid(x + 1);
    if (form == Form::Angle) {
        const int x2 = rest.indexOf(kX);
        if (x2 < 0) return std::nullopt;
        rest = rest.mid(x2 + 1);
    }
    if (!num::tryParse(text.left(x), a) || !num::tryParse(rest, b)) return std::nullopt;
    return std::vector<double>{a, b};
}

// A table that is known but not open counts as absent, so callers test for null only.
DbTable* sectionTable(const Construction& c)
{
    DbTable* t = DataTableByFileName(c.fileName);
    return t && t->isActive() ? t : nullptr;
}

namespace {

// A negative `row` means the current record. A Single construction has no second field, and its
// thickness stays empty.
QString textAt(DbTable* t, const Construction& c, int row)
{
    const int first = t->fieldIndex(c.fields.value(0));
    const int second = c.fields.size() > 1 ? t->fieldIndex(c.fields.value(1)) : -1;
    const QString a = row < 0 ? t->displayText(first) : t->displayTextAt(row, first);
    const QString b = second < 0 ? QString() : row < 0 ? t->displayText(second) : t->displayTextAt(row, second);
    return join(c.form, a, b);
}

}  // namespace

QString ofCurrentRow(const Construction& c)
{
    DbTable* t = sectionTable(c);
    if (!t || t->isEmpty()) return {};
    return textAt(t, c, -1);
}

// An unknown construction or a closed table gives an empty list. Sizes follow the displayed order
// of the rows, and repeated ones are kept.
QStringList sizesOf(const QString& construction, bool materials)
{
    QStringList list;
    const Construction* c = find(construction, materials);
    DbTable* t = c ? sectionTable(*c) : nullptr;
    if (!t) return list;
    const bool inserting = t->state() == DbState::Insert;
    for (int row = 0; row < t->displayRowCount(); ++row) {
        if (inserting && row == t->currentDisplayRow()) continue;  // the unsaved new row names no size yet
        list << textAt(t, *c, row);
    }
    return list;
}

bool locate(const Construction& c, const QString& text)
{
    DbTable* t = sectionTable(c);
    const auto values = parse(c.form, text);
    if (!t || !values) return false;
    QVariantList keys;
    // Searched by number, not by text, with the keys in the order of c.fields: one for Single, two
    // for the rest.
    for (double v : *values) keys << v;
    return t->locate(c.fields, keys);
}

}  // namespace sizetext
