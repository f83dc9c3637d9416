/*
 * Turns a snapshot of the editor's state, or plan coordinates, into plain answers: enabled flags
 * by command name, new positions, selection orders and length lists. The free functions touch no
 * widget and keep nothing between calls. Only SpeedEntry remembers earlier input: reset picks its
 * mode, and click then steps through it. schemeMoves computes the shifted anchors that
 * ShiftRefusal can test before they are stored. applyLengths matches against the text LengthItem
 * builds, so those two must change together.
 */
#include "EditorRules.h"

#include "NumText.h"
#include "PlanSheet.h"

#include <cmath>

namespace zu {

// The selection is an optional, so with nothing selected every sel() test is false. mnScoreProj
// depends on the mode: with C = 1 and V = 0 it is on normally and off in electrode mode.
QHash<QString, bool> menuEnabling(const EditorState& s)
{
    const bool p = s.P >= 1;
    // F is not in the sum: a project with F = 4 and C, O, G, V all 0 keeps these commands off.
    const bool any = p && s.C + s.O + s.G + s.V >= 1;
    auto sel = [&](Kind k) { return s.selection == k; };
    QHash<QString, bool> e{
        {"mnCreateProj", true}, {"mnOpenProj", p}, {"mnEditProj", p}, {"mnDeleteProj", p}, {"mnSaveAsProj", p},
        {"mnLinkToGrid", any}, {"mnSdvig", any}, {"mnRangeElement", any}, {"mnTestShema", any},
        {"mnScoreProj", s.C >= 1 && (!s.electrodeMode || s.V >= 1)}, {"mnViewModel", s.lgmFilled},
        {"mnAddRegion", p}, {"mnAddObject", p}, {"mnAddGorProv", p}, {"mnAddOgrada", p},
        {"mnAddVertElek", p && s.electrodeMode},
        {"mnDeleteGorProvAll", s.G >= 1}, {"mnVertElekEqual", s.electrodeMode && s.V >= 1},
        {"mnDeleteVertElekAll", s.V >= 1},
        {"mnRegionSendToBack", sel(Kind::Region)}, {"mnRegionInsVertElek", sel(Kind::Region)},
    };
    const std::pair<Kind, QString> kinds[] = {{Kind::Region, "Region"}, {Kind::Object, "Object"},
                                              {Kind::GorProv, "GorProv"}, {Kind::VertElek, "VertElek"},
                                              {Kind::Ograda, "Ograda"}};
    // Builds names such as mnEditRegion, so a kind added to the array gets all three verbs.
    for (const auto& [k, n] : kinds)
        for (const char* verb : {"mnEdit", "mnDelete", "mnClone"})
            e[QLatin1String(verb) + n] = sel(k);
    return e;
}

// Unlike the menu, the buttons for a selected element also need a nonzero count of its kind, and
// those for electrodes need electrode mode as well.
QHash<QString, bool> toolEnabling(const EditorState& s)
{
    const bool p = s.P >= 1;
    const bool any = p && s.C + s.O + s.G + s.V >= 1;
    auto sel = [&](Kind k) { return s.selection == k; };
    QHash<QString, bool> e{
        {"btnCreateProj", true}, {"btnOpenProj", p}, {"btnRangeElement", any}, {"btnTestShema", any},
        {"btnScoreProj", s.C >= 1 && (!s.electrodeMode || s.V >= 1)}, {"btnViewModel", s.lgmFilled},
        {"btnAddRegion", p}, {"btnAddObject", p}, {"btnAddGorProv", p}, {"btnAddOgrada", p},
        {"btnAddVertElek", p && s.electrodeMode}, {"btnOK", s.lgFilled}, {"btnSpeedVvod", p},
        {"btnSendToBackRegion", s.C >= 1 && sel(Kind::Region)},
    };
    const std::tuple<Kind, QString, bool> kinds[] = {
        {Kind::Region, "Region", s.C >= 1}, {Kind::Object, "Object", s.O >= 1}, {Kind::GorProv, "GorProv", s.G >= 1},
        {Kind::VertElek, "VertElek", s.electrodeMode && s.V >= 1}, {Kind::Ograda, "Ograda", s.F >= 1}};
    for (const auto& [k, n, count] : kinds)
        for (const char* verb : {"btnEdit", "btnDelete", "btnClone"})
            e[QLatin1String(verb) + n] = count && sel(k);
    return e;
}

// Only moves to the left or up are limited, since coordinates may not fall below 0; right and down
// have no bound. With x = 1 and step 1 btnL is on (0 is allowed), with x = 0.5 it is off.
QHash<QString, bool> moveEnabling(bool project, bool selection, double x, double y, double step)
{
    const bool on = project && selection;
    const bool left = on && x - step >= 0, up = on && y - step >= 0;
    return {{"btnL", left}, {"btnLU", left && up}, {"btnU", up}, {"btnRU", up}, {"btnR", on},
            {"btnRD", on},  {"btnD", on},          {"btnLD", left}};
}

// Y grows downwards, so up is -1. An unknown name gives (0, 0), which is no move.
QPointF moveDirection(const QString& b)
{
    static const QHash<QString, QPointF> d{{"btnL", {-1, 0}}, {"btnLU", {-1, -1}}, {"btnU", {0, -1}},
                                           {"btnRU", {1, -1}}, {"btnR", {1, 0}},   {"btnRD", {1, 1}},
                                           {"btnD", {0, 1}},   {"btnLD", {-1, 1}}};
    return d.value(b);
}

// Each member is computed from the first anchor, not from its snapped neighbour, so rounding does
// not add up along the group. An n below 1 still gives one position.
std::vector<QPointF> groupPositions(double x, double y, int n, double dx, double dy, double snap)
{
    std::vector<QPointF> out;
    for (int k = 0; k < std::max(1, n); ++k)
        out.emplace_back(draw::SnapToStep(x + k * dx, snap), draw::SnapToStep(y + k * dy, snap));
    return out;
}

// Looks at final positions, after snapping; exactly 0 passes, and an empty list is never refused.
std::optional<QString> ShiftRefusal(const std::vector<ProjectStore::Move>& moves)
{
    for (const auto& m : moves)
        if (m.left < 0 || m.top < 0)
            return QStringLiteral("Сдвиг схемы заземляющего устройства невозможен: элементы проекта вышли бы за "
                                  "левый или верхний край плана (координаты X и Y не могут быть отрицательными).");
    return std::nullopt;
}

// The deleted kind comes first, so a neighbour of the same kind is preferred: GorProv gives
// GorProv, Region, Object, VertElek, Ograda.
std::vector<Kind> reselectOrder(Kind deleted)
{
    std::vector<Kind> order{deleted};
    for (Kind k : {Kind::Region, Kind::Object, Kind::GorProv, Kind::VertElek, Kind::Ograda})
        if (k != deleted)
            order.push_back(k);
    return order;
}

// The deleted kind is left out because none of its elements remain to select.
std::vector<Kind> reselectOrderAfterAll(Kind deleted)
{
    std::vector<Kind> order;
    for (Kind k : {Kind::Region, Kind::Object, Kind::GorProv, Kind::VertElek, Kind::Ograda})
        if (k != deleted)
            order.push_back(k);
    return order;
}

void SpeedEntry::reset(bool on, SpeedWay way, bool wayEnabled)
{
    if (!on || !wayEnabled || way == SpeedWay::OneClick)
        state_ = 0;
    else
        state_ = way == SpeedWay::TwoClicks ? 1 : 3;
}

// The first click only stores the start and moves 1 to 2 or 3 to 4. A chain from (2, 3) clicked at
// (7, 4) gives a section along X at (2, 3) of length 5 and goes on from (7, 3), not from the
// clicked point.
std::optional<SpeedEntry::Element> SpeedEntry::click(double x, double y)
{
    if (state_ == 1 || state_ == 3) {
        x_ = x;
        y_ = y;
        ++state_;
        return std::nullopt;
    }
    if (state_ != 2 && state_ != 4)
        return std::nullopt;
    const double x1 = x_, y1 = y_;
    Element e;
    // The larger distance decides the direction, and a tie goes along X. Taking the smaller
    // coordinate keeps the anchor at the left or upper end whichever way the user clicked.
    if (std::fabs(x1 - x) >= std::fabs(y1 - y)) {
        e = {std::min(x1, x), y1, num::parseOr(num::format("0.###", std::fabs(x1 - x)), 0), kAlong};
        x_ = x;  // a chain goes on from the far end
    } else {
        e = {x1, std::min(y1, y), num::parseOr(num::format("0.###", std::fabs(y1 - y)), 0), kAcross};
        y_ = y;
    }
    // Two-click entry waits for a new start; a chain stays in state 4, so its next click completes
    // another element.
    if (state_ == 2)
        state_ = 1;
    return e;
}

QString LengthItem::text() const
{
    return num::general(length) + QStringLiteral(" м (") + QString::number(count) + QStringLiteral(" шт.)");
}

// Keeps the list sorted while filling it: 5, 3, 5 gives 3 with count 1, then 5 with count 2.
// Lengths are the same only when exactly equal.
std::vector<LengthItem> lengthItems(const std::vector<double>& lengths)
{
    std::vector<LengthItem> out;
    for (double L : lengths) {
        auto it = std::find_if(out.begin(), out.end(), [&](const LengthItem& i) { return i.length == L; });
        if (it != out.end()) {
            ++it->count;
            continue;
        }
        auto pos = std::find_if(out.begin(), out.end(), [&](const LengthItem& i) { return i.length > L; });
        out.insert(pos, {L, 1});
    }
    return out;
}

std::vector<int> applyLengths(std::vector<double>& lengths, const std::vector<LengthItem>& items,
                              const std::vector<bool>& ticked, double newLength)
{
    std::vector<int> changed;
    for (int e = 0; e < int(lengths.size()); ++e)
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i >= ticked.size() || !ticked[i])
                continue;
            // The space ends the number, so a length of 3 matches "3 м (" but not "30 м (".
            if (items[i].text().startsWith(num::general(lengths[e]) + QLatin1Char(' '))) {
                lengths[e] = newLength;
                // Electrodes are visited in ascending order, so comparing with the last index is
                // enough to list each one once, even when several items match it.
                if (changed.empty() || changed.back() != e)
                    changed.push_back(e);
            }
        }
    return changed;
}

// Shifts and then snaps each coordinate on its own; the plan itself stays unchanged and the caller
// gets the list of moves.
std::vector<ProjectStore::Move> schemeMoves(const Plan& plan, double dx, double dy, double snap)
{
    auto to = [&](double v, double by) { return draw::SnapToStep(v + by, snap); };
    std::vector<ProjectStore::Move> moves;
    for (const Contour& c : plan.contours) moves.push_back({Kind::Region, c.kod, to(c.left, dx), to(c.top, dy)});
    for (const PlanObject& o : plan.objects) moves.push_back({Kind::Object, o.kod, to(o.left, dx), to(o.top, dy)});
    for (const Segment& g : plan.conductors) moves.push_back({Kind::GorProv, g.kod, to(g.left, dx), to(g.top, dy)});
    for (const Electrode& e : plan.electrodes) moves.push_back({Kind::VertElek, e.kod, to(e.left, dx), to(e.top, dy)});
    for (const Segment& f : plan.fences) moves.push_back({Kind::Ograda, f.kod, to(f.left, dx), to(f.top, dy)});
    return moves;
}

}  // namespace zu
