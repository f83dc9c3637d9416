/*
 * Turns a construction name and a size text into design dimensions, a mass per metre and a
 * material line. The name gives a Profile, and the profile decides how a size text is put together
 * from a section row and taken apart again, so SizeText, MassPerMetre and MaterialText have to
 * agree on the order of its parts. Sizes come in as text in metres, and MaterialText converts them
 * to millimetres. Nothing but the constant list of constructions is kept between calls.
 */
#include "SechCalc.h"

#include "KitData.h"
#include "NumText.h"

namespace sech {

const QList<Construction>& Constructions()
{
    // Built once and never changed, so the pointers Find returns into it stay valid while the
    // program runs.
    static const QList<Construction> list{
        {"сталь круглая", "st_krug", Profile::Round},
        {"сталь круглая омедненная", "st_krug_cu", Profile::Round},
        {"сталь круглая нержавеющая", "st_krug_nzh", Profile::Round},
        {"сталь круглая оцинкованная", "st_krug_zn", Profile::Round},
        {"сталь трубчатая", "st_truba", Profile::Pipe},
        {"сталь угловая", "st_uglov", Profile::Angle},
        {"сталь квадратная", "st_kvad", Profile::Square},
        {"сталь полосовая", "st_polos", Profile::Strip},
        {"сталь полосовая оцинкованная", "st_polos_zn", Profile::Strip},
        {"медь круглая", "cu_krug", Profile::Round},
        {"медь полосовая", "cu_polos", Profile::Strip},
    };
    return list;
}

const Construction* Find(const QString& text)
{
    // The whole text must match, case included; anything else gives null, which callers have to
    // test.
    for (const auto& c : Constructions())
        if (c.text == text) return &c;
    return nullptr;
}

Profile ProfileOf(const QString& text)
{
    // Searches for a word inside the name, so "сталь полосовая оцинкованная" is a Strip too, and a
    // name absent from Constructions() can still get a profile. The match is case-sensitive; an
    // empty name ends as Unknown.
    if (text.contains(QStringLiteral("угловая"))) return Profile::Angle;
    if (text.contains(QStringLiteral("полосовая"))) return Profile::Strip;
    if (text.contains(QStringLiteral("трубчатая"))) return Profile::Pipe;
    if (text.contains(QStringLiteral("квадратная"))) return Profile::Square;
    if (text.contains(QStringLiteral("круглая"))) return Profile::Round;
    return Profile::Unknown;
}

namespace {
// A size field stored as a word shows its word (named where it was read), never 0.
QString field(const QSqlRecord& r, const char* name)
{
    const QVariant v = r.value(QLatin1String(name));
    if (v.isNull()) return QString();
    return v.typeId() == QMetaType::QString ? v.toString() : num::exact(v.toDouble());
}
}  // namespace

QString SizeText(Profile profile, const QSqlRecord& row)
{
    switch (profile) {
    // The width is written twice, which puts the thickness third, where MassPerMetre and
    // MaterialText look for it.
    case Profile::Angle: return field(row, "Shir") + u'x' + field(row, "Shir") + u'x' + field(row, "Tol");
    case Profile::Strip: return field(row, "Shir") + u'x' + field(row, "Tol");
    case Profile::Square: return field(row, "Storona");
    default: return field(row, "Diam");
    }
}

// A text without "x" is its own first section, so single sizes work too; an empty text or a word
// gives 0.
double FirstDimension(const QString& sizeText) { return num::parseOr(sizeText.section(u'x', 0, 0), 0); }

void DesignDimensions(const QString& construct, const QString& sizeText, QString& diam0, QString& diam)
{
    const Profile p = ProfileOf(construct);
    diam.clear();
    if (p != Profile::Angle && p != Profile::Strip) {
        double d = 0;
        diam0 = num::tryParse(sizeText, d) ? sizeText : QString();  // a word is no diameter
        return;
    }
    double b = 0;
    if (!num::tryParse(sizeText.section(u'x', 0, 0), b)) {  // none, or a word: no number of it
        diam0.clear();
        return;
    }
    diam0 = num::general(b);
    // An angle with b = 0.063 gives 0.05985, rounded to 0.06; a strip with b = 0.04 gives 0.02.
    diam = num::general(num::round((p == Profile::Angle ? 0.95 : 0.5) * b, 3));
}

double MassPerMetre(const QString& construct, const QString& sizeText)
{
    const Construction* c = Find(construct);
    if (!c) return 0;
    const QStringList parts = sizeText.split(u'x');
    // Rows are compared as text through the same field() that SizeText uses, so a size has to be
    // written just as the list shows it; an equal number in another notation finds no row. The
    // first match wins.
    for (const QSqlRecord& row : kitdata::sectionRows(c->table)) {
        bool match = false;
        switch (c->profile) {
        case Profile::Strip: match = parts.size() == 2 && field(row, "Shir") == parts[0] && field(row, "Tol") == parts[1]; break;
        case Profile::Angle: match = parts.size() == 3 && field(row, "Shir") == parts[0] && field(row, "Tol") == parts[2]; break;
        case Profile::Square: match = field(row, "Storona") == sizeText; break;
        default: match = field(row, "Diam") == sizeText; break;
        }
        if (match) return row.value(QStringLiteral("Massa")).toDouble();
    }
    return 0;
}

QString MaterialText(const QString& construct, const QString& sizeText, int n, double length)
{
    // 0.016 becomes 16; a part that is no number becomes 0.
    const auto mm = [](const QString& metres) { return num::general(num::parseOr(metres, 0) * 1000); };
    const QStringList parts = sizeText.split(u'x');
    QString text;
    switch (ProfileOf(construct)) {
    case Profile::Square: text = construct + QStringLiteral(" c = ") + mm(sizeText) + QStringLiteral(" мм"); break;
    // parts.value() gives an empty string for an absent part, so a short size text does not index
    // outside the list.
    case Profile::Angle:
        text = construct + u' ' + mm(parts.value(0)) + u'x' + mm(parts.value(0)) + u'x' + mm(parts.value(2)) + QStringLiteral(" мм");
        break;
    case Profile::Strip: text = construct + u' ' + mm(parts.value(0)) + u'x' + mm(parts.value(1)) + QStringLiteral(" мм"); break;
    default: text = construct + QStringLiteral(" d = ") + mm(sizeText) + QStringLiteral(" мм"); break;
    }
    if (n != 1)
        text += QStringLiteral(" (L = ") + num::computed(length * 1000) + QStringLiteral(" мм; N = ") + QString::number(n) +
                QStringLiteral(" шт.)");
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

}  // namespace sech
