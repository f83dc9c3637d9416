// The scheme of the reinforced-concrete foundation form: the section along the first row, the
// section across the rows and the plan, with the spacings dimensioned.
#include "Canvas.h"
#include "DbTable.h"
#include "FundUnit.h"
#include "InputChecks.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <vector>

namespace {

// Positions in halves of S: 1 is S/2, 2 is S, 6 is 3·S.
struct Place {
    // x and y count half-steps of S from the first foundation, so a staggered foundation gets an
    // odd number and stays an integer.
    int x, y = 0;
    // Set on the last foundation to the right in a section, so the vertical dimensions are drawn
    // once and not at each foundation.
    bool dims = false;
};

// Halves are split into whole steps plus one optional half, so rounding happens at most once. With
// s = 75 pixels, 1 gives 37, 2 gives 75 and 3 gives 112; multiplying by a truncated s/2 would put
// 2 at 74, off the dimension lines drawn at the full spacing.
int offset(int halves, int s) { return (halves / 2) * s + (halves % 2 ? s / 2 : 0); }

// The list order is the painting order. For prefab plates the nearer foundation has to come last
// so that it covers those behind it: in scheme 4 the middle one stands in front, in scheme 5 it
// stands behind the outer pair and comes first. An unknown scheme falls back to one foundation.
std::vector<Place> mainPlaces(int scheme, bool prefab)
{
    switch (scheme) {
    case 2: return {{0}, {2, 0, true}};
    case 3: return {{0}, {2}, {4}, {6, 0, true}};
    case 4: return prefab ? std::vector<Place>{{0}, {2, 0, true}, {1}} : std::vector<Place>{{0}, {1}, {2, 0, true}};
    case 5: return prefab ? std::vector<Place>{{1}, {0}, {2, 0, true}} : std::vector<Place>{{0}, {1}, {2, 0, true}};
    default: return {{0, 0, true}};
    }
}

// Apart from scheme 3, a grid of four by two, these layouts are the same when x and y are swapped,
// which lets DrawViews use one list of places for both sections.
std::vector<Place> planPlaces(int scheme)
{
    switch (scheme) {
    case 2: return {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    case 3: return {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 2}};
    case 4: return {{0, 1}, {1, 0}, {2, 1}, {1, 2}};
    case 5: return {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}};
    default: return {{0, 0}};
    }
}

QString mm(double metres) { return draw::mmText(metres); }

}  // namespace

// Returns false before touching the three bitmaps when the spacing fails a check. Otherwise the
// two sections are built first and the plan after them, because the plan takes its width from the
// main view.
bool TFundForm::DrawViews(int n, draw::Bitmap& mainView, draw::Bitmap& leftView, draw::Bitmap& plan)
{
    const bool prefab = kind() == fund::Kind::Prefab;
    const int scheme = FundScheme;
    fund::Row row;
    currentRow(row);
    const double sText = num::parseOr(EditRas->text(), 0);
    if (scheme != 1 && !CheckPositiveFloat(EditRas, QStringLiteral("расстояния между фундаментами"), true)) return false;
    const double s = sText;
    // In schemes 2 and 3 neighbours stand a full S apart both ways, so S must cover each side of
    // the plate; equality is allowed and the plates then touch.
    if (prefab && (scheme == 2 || scheme == 3) && (s < row.a || s < row.b)) {
        msg::error(QStringLiteral("Ошибка. Для выбранной схемы расположения фундаментов расстояние между фундаментами должно "
                                  "быть не меньше длины и не меньше ширины плиты сборного фундамента."));
        return false;
    }
    // Staggered rows are only S/2 apart, so the width b has to fit into half the spacing: with b =
    // 1.2 m, S must be at least 2.4 m. Plates in the same row are still S apart, hence the plain
    // comparison with a.
    if (prefab && (scheme == 4 || scheme == 5) && (s < row.a || s < 2 * row.b)) {
        msg::error(QStringLiteral("Ошибка. Для выбранной схемы расположения фундаментов расстояние между фундаментами должно "
                                  "быть не меньше длины плиты и не меньше двойной ширины плиты сборного фундамента."));
        return false;
    }
    // Scheme 1 draws one foundation: its spacing is neither drawn nor editable.
    if (!prefab && scheme != 1 && s <= row.c) {
        msg::error(QStringLiteral("Ошибка. Расстояние между фундаментами должно быть больше поперечного размера свайного "
                                  "фундамента."));
        return false;
    }

    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    const double l = num::parseOr(EditGlub->text(), 0);
    const double length = prefab ? row.h - row.d : row.h;
    // Rounded to 3 decimals so that a subtraction residue does not pass for a part above ground in
    // the above > 0 test below.
    const double above = prefab ? num::round(row.h - row.d - l, 3) : row.h - l;
    const int pxS = px(s);
    // Centre of the first foundation. The main section computes the same value as x00, which keeps
    // the plan aligned under it.
    const int x0 = prefab ? px(row.a) / 2 + 60 : 80;
    const int yG = px(above) + 40;
    const QString soil = pFrame->ComboGrunt->currentText();
    const QString roText = kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? pFrame->EditRo->text()
                                                                                      : pFrame->EditRo0->text();
    // The views do not exist yet, so a small bitmap with the scheme font serves to measure the
    // label that decides their width.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    // True when the thickness label is longer than the plate is high on the drawing, with 4 pixels
    // to spare; the section is then widened by 90 instead of 65 pixels.
    const bool thinPlate = above > 0 && px(row.d) < draw::textWidth(probe, mm(row.d)) + 4;
    const int height = prefab ? yG + px(length) - px(above) + px(row.d) + 65 : yG + px(length) - px(above) + 40;

    // One section view: along the rows with a, across them with b.
    const auto section = [&](draw::Bitmap& bm, bool across) {
        const double plate = across ? row.b : row.a;
        int width = 170;
        if (prefab)
            width = px(plate) / 2 + x0 + ((thinPlate || (!across && scheme >= 4)) ? 90 : 65);
        const int x00 = prefab ? px(plate) / 2 + 60 : 80;
        // Across the rows the layout is one S deep in every scheme with several foundations; along
        // them scheme 3 needs three.
        if (across) width += scheme >= 2 ? pxS : 0;
        else width += scheme == 3 ? 3 * pxS : (scheme == 1 ? 0 : pxS);
        bm = draw::Bitmap(width, height);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, yG);
        draw::DrawHomogeneousSoil(bm, soil, roText, yG);
        std::vector<Place> places = mainPlaces(scheme, prefab);
        // Seen across, scheme 3 shows two rows, the same as scheme 2.
        if (across && scheme == 3) places = mainPlaces(2, prefab);
        for (const Place& p : places) {
            const int x = x00 + offset(p.x, pxS);
            // The two drawing helpers take length and above in opposite order.
            if (prefab) draw::DrawPrefabFoundationSection(bm, x, yG, n, length, above, row.c, plate, row.d, p.dims);
            else draw::DrawPileSection(bm, x, yG, n, row.c, above, length, p.dims);
        }
    };
    section(mainView, false);
    section(leftView, true);

    // The plan on the soil's colour, the label cut off.
    const int y0 = (prefab ? px(row.b) : px(row.c)) / 2 + 40;
    const int hx = (prefab ? px(row.a) : px(row.c)) / 2, hy = (prefab ? px(row.b) : px(row.c)) / 2;
    const int extent = prefab ? px(row.b) : px(row.c);
    int planHeight = scheme == 1 ? y0 + extent / 2 + 70 : y0 + extent + pxS + (scheme == 2 ? 50 : 75);
    if (!prefab && scheme != 1) planHeight += 25;
    plan = draw::Bitmap(mainView.width(), planHeight);
    draw::SetSchemeFont(plan);
    draw::DrawHomogeneousSoil(plan, soil, roText, 0);
    // The soil label lies in the bottom 30 pixels, so planHeight includes them until this cut;
    // changing one number means changing the other.
    plan.setSize(plan.width(), planHeight - 30);
    for (const Place& p : planPlaces(scheme)) {
        const int x = x0 + offset(p.x, pxS), y = y0 + offset(p.y, pxS);
        if (prefab) draw::DrawPrefabFoundationPlan(plan, x, y, n, row.c, row.a, row.b);
        else draw::DrawPileSection(plan, x, y, n, row.c, row.c / 2, row.c, false);
    }
    // Same truncation as offset(1, pxS), so the half-spacing dimensions meet the staggered
    // centres.
    const int half = pxS / 2;
    if (scheme == 2 || scheme == 3) {
        draw::DrawHorizontalDimension(plan, x0 - 1, y0 + pxS + hy, x0 + pxS - 1, y0 + pxS + hy + 25, mm(s), true, true);
        const int right = x0 + (scheme == 3 ? 3 * pxS : pxS);
        draw::DrawVerticalDimension(plan, right + hx, y0 - 1, right + hx + 25, y0 + pxS - 1, mm(s), true, true);
        if (scheme == 3)
            draw::DrawHorizontalDimension(plan, x0 - 1, y0 + pxS + hy, x0 + 3 * pxS - 1, y0 + pxS + hy + 50, mm(3 * s), true,
                                          true);
    } else if (scheme == 4 || scheme == 5) {
        // Extension lines for S start at the edge of the outermost foundations. In scheme 4 these
        // sit at half height and half width, in scheme 5 at the corners. The S/2 dimensions use
        // the 25 pixel tier and S the 50 pixel tier, so the lines do not coincide.
        const int fromS = scheme == 4 ? y0 + half + hy : y0 + pxS + hy;
        const int fromSx = scheme == 4 ? x0 + half + hx : x0 + pxS + hx;
        draw::DrawHorizontalDimension(plan, x0 + half - 1, y0 + pxS + hy, x0 + pxS - 1, y0 + pxS + hy + 25, mm(s / 2), true, true);
        draw::DrawHorizontalDimension(plan, x0 - 1, fromS, x0 + pxS - 1, y0 + pxS + hy + 50, mm(s), true, true);
        draw::DrawVerticalDimension(plan, x0 + pxS + hx, y0 - 1, x0 + pxS + hx + 25, y0 + half - 1, mm(s / 2), true, true);
        draw::DrawVerticalDimension(plan, fromSx, y0 - 1, x0 + pxS + hx + 50, y0 + pxS - 1, mm(s), true, true);
        if (scheme == 5) {
            // The centre foundation of scheme 5 lies inside the layout, so its axes are carried
            // out to where the S/2 dimensions begin.
            draw::line(plan, x0 + half - 1, y0 + half + hy, x0 + half - 1, y0 + pxS + hy);
            draw::line(plan, x0 + half + hx - 1, y0 + half - 1, x0 + pxS + hx, y0 + half - 1);
        }
    }
    return true;
}

void TFundForm::ButtonFrame1btnViewSchemaClick()
{
    draw::Bitmap mainView, leftView, plan;
    if (!DrawViews(ButtonFrame1->scale(), mainView, leftView, plan)) return;
    ShowSchemeViews(mainView, &leftView, &plan);
}
