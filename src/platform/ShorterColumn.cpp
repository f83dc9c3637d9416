#include "ShorterColumn.h"

#include "ScreenFit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <algorithm>

QLayout* layoutHolding(QWidget* window, QWidget* part)
{
    for (QLayout* l : window->findChildren<QLayout*>())
        if (l->indexOf(part) >= 0) return l;
    return nullptr;
}

namespace {

// The height the column needs for what it holds but `part`; `preferred`: the height its parts
// ask where the window has the room (a picture at its own size), else the least they take.
int heightWithoutPart(const QVBoxLayout* column, const QWidget* part, bool preferred)
{
    int height = 0, shown = 0;
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->widget() == part || item->spacerItem() || item->isEmpty()) continue;
        height += preferred ? std::max(item->sizeHint().height(), item->minimumSize().height()) : item->minimumSize().height();
        ++shown;
    }
    return height + std::max(0, shown - 1) * std::max(0, column->spacing());
}

const char* const kOwnStretches = "stretchesBeforePart";

// The column gives the room it has beyond what it holds to `part` alone (`taken`), or to what
// took it before the part came (its closing stretch, a picture's pages).
void giveColumnRoom(QVBoxLayout* column, QWidget* part, bool taken)
{
    if (taken && !column->property(kOwnStretches).isValid()) {
        QVariantList own;
        for (int i = 0; i < column->count(); ++i) own << column->stretch(i);
        column->setProperty(kOwnStretches, own);
    }
    const QVariantList own = column->property(kOwnStretches).toList();
    int kept = 0;  // the index among the column's items before the part came
    for (int i = 0; i < column->count(); ++i) {
        const bool isPart = column->itemAt(i)->widget() == part;
        const int stretch = isPart ? 1 : taken ? 0 : (kept < own.size() ? own[kept].toInt() : 0);
        if (!isPart) ++kept;
        if (column->stretch(i) != stretch) column->setStretch(i, stretch);
    }
}

// Whether the part, at its least under the column laid out at its least, would stand below the
// view of its window's scrolled body scrolled to its top (never where nothing scrolls).
bool belowScrolledView(QWidget* part, QVBoxLayout* column)
{
    QWidget* body = ScrolledContent(part->window());
    const QWidget* host = column->parentWidget();
    if (!body || !host || !body->isAncestorOf(host) || !column->geometry().isValid()) return false;
    const int top = host->mapTo(body, column->geometry().topLeft()).y();
    const int least = std::max(part->minimumHeight(), part->minimumSizeHint().height());
    const int bottom = top + heightWithoutPart(column, part, false) + std::max(0, column->spacing()) + least;
    return bottom > body->parentWidget()->height();  // the scroll area's viewport
}

// Moves the part under the column that is the shorter without it; the same columns always give
// the same place, so a move asks for no other. A part that takes the room has the stretch of
// its column's closing spacer, and stands under the column that asks less room for what it holds
// (a picture would stand in room it did not fill beside it), unless there it would be below the
// view where the body scrolls and under the other column it would not.
bool placeUnderShorter(QWidget* part, QVBoxLayout* left, QVBoxLayout* right, bool takesRoom)
{
    QVBoxLayout* to = heightWithoutPart(left, part, takesRoom) <= heightWithoutPart(right, part, takesRoom) ? left : right;
    QVBoxLayout* other = to == left ? right : left;
    if (takesRoom && belowScrolledView(part, to) && !belowScrolledView(part, other)) std::swap(to, other);
    if (to->indexOf(part) < 0) {
        if (QLayout* from = layoutHolding(part->window(), part)) from->removeWidget(part);
        int at = to->count();
        if (at > 0 && to->itemAt(at - 1)->spacerItem()) --at;  // before the closing stretch
        to->insertWidget(at, part, takesRoom ? 1 : 0);
    }
    if (takesRoom) {
        giveColumnRoom(to, part, true);
        if (other->property(kOwnStretches).isValid()) giveColumnRoom(other, part, false);
    }
    return to == right;
}

// Places the part again whenever the widget whose layouts hold it is asked to lay out (the
// window, or the body it scrolls once it does).
class ShorterColumnWatch : public QObject {
public:
    ShorterColumnWatch(QWidget* part, QVBoxLayout* left, QVBoxLayout* right, std::function<void(bool)> placed,
                       bool takesRoom = false)
        : QObject(part), part_(part), left_(left), right_(right), placed_(std::move(placed)), takesRoom_(takesRoom)
    {
        place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) place();
        return false;
    }

private:
    void place()
    {
        if (!left_ || !right_) return;
        const bool right = placeUnderShorter(part_, left_, right_, takesRoom_);
        if (placed_) placed_(right);
        if (QWidget* host = part_->parentWidget(); host && host != watched_) {
            if (watched_) watched_->removeEventFilter(this);
            watched_ = host;
            host->installEventFilter(this);
        }
    }

    QWidget* part_;
    QPointer<QVBoxLayout> left_, right_;
    std::function<void(bool)> placed_;
    bool takesRoom_;
    QPointer<QWidget> watched_;
};

}  // namespace

void KeepUnderShorterColumn(QWidget* part, QVBoxLayout* left, QVBoxLayout* right, std::function<void(bool right)> placed)
{
    new ShorterColumnWatch(part, left, right, std::move(placed));
}

void KeepUnderShorterColumnTakingRoom(QWidget* part, QVBoxLayout* left, QVBoxLayout* right)
{
    new ShorterColumnWatch(part, left, right, {}, true);
}
