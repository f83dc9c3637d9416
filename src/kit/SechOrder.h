#pragma once
// The lines of a construction frame in a calculation order: the size of an angle or a strip
// with its flange or strip width and the design diameter, the side of a square, or the
// diameter of a round section; the diameter's triple goes to MemoParamList.
#include <QString>
#include <QStringList>

class TfrmSech;

// The letters the forms write for the flange width and in the factor of the design diameter
// ("0,95*В"), and whether an unnamed strip still gets the steel's size line.
struct SechOrderWords {
    QString flange = QStringLiteral("В");
    QString factor = QStringLiteral("В");
    bool anyStripHead = false;
};

// `whose`: "вертикального электрода" and the like; `symbol`: "Dв", "Dг". Returns the text of the
// diameter the formulas take.
QString WriteSechOrder(QStringList& lines, const TfrmSech* frame, const QString& whose, const QString& symbol,
                       const SechOrderWords& words = {});
