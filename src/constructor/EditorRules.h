#pragma once
// The editor's decisions apart from its widgets: which commands are enabled, where a group
// and a duplicate go, what is selected after a deletion, quick entry by clicks, the electrode
// length list.
#include "ProjectStore.h"
#include "ZuPlan.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zu {

struct EditorState {
    int P = 0;                      // projects
    int C = 0, O = 0, G = 0, V = 0, F = 0;  // elements of the open project
    std::optional<Kind> selection;
    bool electrodeMode = false;     // "GorGridVertElek"
    bool lgFilled = false;          // EditLg_ holds a result
    bool lgmFilled = false;         // EditLgm_ holds a result
};

// Enabled state by object name: the main menu items (mn...) and the tool buttons (btn...,
// btnOK and the quick-entry switch included).
QHash<QString, bool> menuEnabling(const EditorState& s);
QHash<QString, bool> toolEnabling(const EditorState& s);
// The eight move buttons for the selected element at (x, y) and the snap step.
QHash<QString, bool> moveEnabling(bool project, bool selection, double x, double y, double step);
// dX, dY of each move button in snap steps.
QPointF moveDirection(const QString& button);

// The first member at (x, y) and members k = 1 .. n − 1 shifted by k·(dx, dy), all snapped.
std::vector<QPointF> groupPositions(double x, double y, int n, double dx, double dy, double snap);

// Every anchor of the plan moved by (dx, dy) and snapped to the step, in the order contours,
// objects, conductors, electrodes, fence sections; (0, 0) snaps the scheme to the grid.
std::vector<ProjectStore::Move> schemeMoves(const Plan& plan, double dx, double dy, double snap);
// Why a shift may not be stored, in both constructors: an element would land left of or above
// the plan's origin, where the plan, its pictures and its scroll bars begin, so that nothing
// would show it or reach it (no field takes a minus, a drag and the move buttons stop at 0).
std::optional<QString> ShiftRefusal(const std::vector<ProjectStore::Move>& moves);

// The tables tried, in order, for the new selection after deleting an element of `kind`.
std::vector<Kind> reselectOrder(Kind deleted);
// After deleting every conductor (GorProv) or every electrode (VertElek).
std::vector<Kind> reselectOrderAfterAll(Kind deleted);

// Quick entry by two clicks or a chain of clicks.
enum class SpeedWay { OneClick, TwoClicks, Chain };
class SpeedEntry {
public:
    // 0 off or one click; 1/2 two clicks waiting for the start/end; 3/4 chain.
    int state() const { return state_; }
    void reset(bool on, SpeedWay way, bool wayEnabled);
    struct Element {
        double left, top, L;
        QString orient;
    };
    // One snapped click; an element when the click completes one.
    std::optional<Element> click(double x, double y);

private:
    int state_ = 0;
    double x_ = 0, y_ = 0;
};

// The distinct electrode lengths ascending, with their counts: "3 м (12 шт.)".
struct LengthItem {
    double length;
    int count;
    QString text() const;
};
std::vector<LengthItem> lengthItems(const std::vector<double>& lengths);
// New lengths of the electrodes whose length an item ticked names; later items see earlier
// changes. The indexes changed.
std::vector<int> applyLengths(std::vector<double>& lengths, const std::vector<LengthItem>& items,
                              const std::vector<bool>& ticked, double newLength);

}  // namespace zu
