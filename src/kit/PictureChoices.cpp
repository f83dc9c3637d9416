/*
 * Makes a strip of picture labels work from the keyboard as one control. An event filter on the
 * strip handles focus, painting and keys, while the choice itself is kept by the owner: chosen_
 * reads its number, counted from 1, and choose_ changes it. After a key, a focus change or a new
 * layout the list around the strip, if there is one, is scrolled back to the chosen picture.
 */
#include "PictureChoices.h"

#include "FocusRules.h"
#include "FocusStyle.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

// The scroll area that `strip` is the widget of, or null.
QScrollArea* pictureListOf(QWidget* strip)
{
    // QScrollArea parents its widget to the viewport, and the viewport to itself, hence the two
    // steps up.
    QWidget* viewport = strip->parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return area && area->widget() == strip ? area : nullptr;
}

}  // namespace

PictureChoices::PictureChoices(QWidget* strip, const QList<QLabel*>& pictures, std::function<int()> chosen,
                               std::function<void(int)> choose)
    : QObject(strip), strip_(strip), pictures_(pictures), chosen_(std::move(chosen)), choose_(std::move(choose))
{
    // Reached with Tab, never taken by a click: a click chooses as before and leaves the focus.
    strip_->setFocusPolicy(Qt::TabFocus);
    for (QLabel* picture : pictures_) picture->setCursor(Qt::PointingHandCursor);
    strip_->installEventFilter(this);
    // Laid out anew (as the window shows, or grows): the list stands on the chosen picture again.
    if (QScrollArea* area = pictureListOf(strip_))
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            connect(bar, &QScrollBar::rangeChanged, this, [this] { showChosen(); });
}

QLabel* PictureChoices::chosenPicture() const
{
    // Choices count from 1 and the list from 0, so a choice of 0 is raised to 1 and gives the
    // first picture. The list must not be empty, as the clamp needs an upper bound of at least 1.
    return pictures_.value(std::clamp(chosen_(), 1, int(pictures_.size())) - 1);
}

QWidget* PictureChoices::panelOf(int choice) const
{
    // Climbs from the label to the direct child of the strip that holds it; null for a choice out
    // of range.
    QWidget* w = pictures_.value(choice - 1);
    while (w && w->parentWidget() != strip_) w = w->parentWidget();
    return w;
}

void PictureChoices::showChosen()
{
    QWidget* panel = panelOf(std::clamp(chosen_(), 1, int(pictures_.size())));
    QScrollArea* area = pictureListOf(strip_);
    if (!panel || !area) return;
    const QSize room = area->viewport()->size();
    // Centres the panel: at x 500, 100 wide in a room of 300, the bar goes to 500 - 100 = 400.
    // Near the ends the scroll bar limits the value itself.
    area->horizontalScrollBar()->setValue(panel->x() - (room.width() - panel->width()) / 2);
    area->verticalScrollBar()->setValue(panel->y() - (room.height() - panel->height()) / 2);
    strip_->update();
}

void PictureChoices::bringChosenIntoView()
{
    showChosen();
    if (QWidget* panel = panelOf(std::clamp(chosen_(), 1, int(pictures_.size())))) BringIntoView(panel);
}

bool PictureChoices::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != strip_) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        bringChosenIntoView();
        // Again once Qt's own Tab has had the scroll areas around show the strip as a whole.
        QTimer::singleShot(0, this, [this] {
            if (strip_->hasFocus()) bringChosenIntoView();
        });
        break;
    case QEvent::FocusOut: strip_->update(); break;
    case QEvent::Paint:
        // Drawn under the pictures, round the chosen one's panel in the room beside it.
        if (strip_->hasFocus())
            if (QWidget* panel = panelOf(chosen_())) {
                QPainter p(strip_);
                DrawFocusRing(&p, panel->geometry().adjusted(-3, -3, 3, 3), strip_->palette());
            }
        break;
    case QEvent::KeyPress: {
        if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const int count = int(pictures_.size()), now = std::clamp(chosen_(), 1, count);
        int next = 0;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: next = std::max(1, now - 1); break;
        case Qt::Key_Right:
        case Qt::Key_Down: next = std::min(count, now + 1); break;
        case Qt::Key_Home: next = 1; break;
        case Qt::Key_End: next = count; break;
        case Qt::Key_Space: next = now; break;
        default: return false;
        }
        // Space repeats the current choice, whereas an arrow at the end of the list chooses
        // nothing: Right on picture 5 of 5 leaves 5. The key is consumed in both cases.
        if (next != now || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) choose_(next);
        bringChosenIntoView();
        return true;
    }
    default: break;
    }
    return false;
}

void DimPicture(QLabel* picture, bool dimmed)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(picture->graphicsEffect());
    // The effect is created once, owned by the label, and afterwards only switched on or off. An
    // effect of another kind would be replaced.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(picture);
        effect->setOpacity(0.35);
        picture->setGraphicsEffect(effect);
    }
    effect->setEnabled(dimmed);
}
