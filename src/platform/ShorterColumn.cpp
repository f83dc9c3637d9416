#include "ShorterColumn.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

// The height the column needs for what it holds but `part`.
int heightWithoutPart(const QVBoxLayout* column, const QWidget* part)
{
    int height = 0, shown = 0;
    for (int i = 0; i < column->count(); ++i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->widget() == part || item->spacerItem() || item->isEmpty()) continue;
        height += item->minimumSize().height();
        ++shown;
    }
    return height + std::max(0, shown - 1) * std::max(0, column->spacing());
}

// Moves the part under the column that is the shorter without it; the same columns always give
// the same place, so a move asks for no other.
bool placeUnderShorter(QWidget* part, QVBoxLayout* left, QVBoxLayout* right)
{
    QVBoxLayout* to = heightWithoutPart(left, part) <= heightWithoutPart(right, part) ? left : right;
    if (to->indexOf(part) < 0) {
        (to == left ? right : left)->removeWidget(part);
        int at = to->count();
        if (at > 0 && to->itemAt(at - 1)->spacerItem()) --at;  // before the closing stretch
        to->insertWidget(at, part);
    }
    return to == right;
}

// Places the part again whenever the widget whose layouts hold it is asked to lay out (the
// window, or the body it scrolls once it does).
class ShorterColumnWatch : public QObject {
public:
    ShorterColumnWatch(QWidget* part, QVBoxLayout* left, QVBoxLayout* right, std::function<void(bool)> placed)
        : QObject(part), part_(part), left_(left), right_(right), placed_(std::move(placed))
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
        const bool right = placeUnderShorter(part_, left_, right_);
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
    QPointer<QWidget> watched_;
};

}  // namespace

void KeepUnderShorterColumn(QWidget* part, QVBoxLayout* left, QVBoxLayout* right, std::function<void(bool right)> placed)
{
    new ShorterColumnWatch(part, left, right, std::move(placed));
}
