#pragma once
// The arithmetic of the construction frame: the eleven constructions, their size texts,
// design dimensions, mass per metre and the material text of a bill of materials.
#include <QSqlRecord>
#include <QString>
#include <QStringList>

namespace sech {

enum class Profile { Round, Pipe, Square, Angle, Strip, Unknown };

struct Construction {
    QString text;
    QString table;
    Profile profile;
};

// The eleven constructions, in the order of the list of all constructions.
const QList<Construction>& Constructions();
const Construction* Find(const QString& text);
// Angle and strip by the words "угловая" and "полосовая" in the text; round, pipe and
// square otherwise.
Profile ProfileOf(const QString& text);

// The size text of a section row: its values as the table shows them, joined by "x".
QString SizeText(Profile profile, const QSqlRecord& row);

// The first dimension of a size text (b of angle and strip, the size itself otherwise).
double FirstDimension(const QString& sizeText);
// EditDiam0 and EditDiam of a size: for angle and strip b and 0.95·b or 0.5·b rounded to
// 3 decimals (both empty for an empty size); otherwise the size text and nothing.
void DesignDimensions(const QString& construct, const QString& sizeText, QString& diam0, QString& diam);

// Massa of the row of the construction's table that the size text names; 0 when none.
double MassPerMetre(const QString& construct, const QString& sizeText);

// "Сталь круглая d = 16 мм", with " (L = 5000 мм; N = 4 шт.)" when N is not 1.
QString MaterialText(const QString& construct, const QString& sizeText, int n, double length);

}  // namespace sech
