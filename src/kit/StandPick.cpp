/*
 * Turns a placement into its drawing sides, asking the user for a shape only when the layout is a
 * contour.
 */
#include "StandPick.h"

#include "SelKontU.h"

#include <QLineEdit>

namespace stand {

std::optional<draw::StandSides> pickSides(const QString& layout, int nv, double s, const QString& spacingText,
                                          const RowSize& size, double lg, int scale)
{
    if (layout == Contour) {
        TSelKontF* picker = SelKontF();
        picker->EditNv->setText(QString::number(nv));
        picker->EditRas->setText(spacingText);
        if (picker->exec() != QDialog::Accepted || SelKontIndex < 0) return std::nullopt;
        // Each shape takes seven consecutive entries of SelKontList: index 2 starts at 14, so
        // entry 14 and entries 15 to 18 are passed on.
        const int k = SelKontIndex * 7;
        std::optional<draw::StandSides> sides = draw::standContour(scale, s, SelKontList.value(k), SelKontList.mid(k + 1, 4));
        if (sides) sides->nv = nv;
        return sides;
    }
    // Any layout but the other two counts as a single row.
    draw::StandSides d = layout == Rows ? draw::standRows(scale, s, size.b, size.a) : draw::standRow(scale, s, nv, lg);
    d.nv = nv;
    return d;
}

}  // namespace stand
