#include "ScreenFit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QBoxLayout>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>

namespace {

// Tells when the watched widget's layout changes.
class ContentWatch : public QObject {
public:
    ContentWatch(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) changed_();
        return false;
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void ScrollWhenTooLarge(QWidget* window, QSize limit)
{
    if (limit.isEmpty()) limit = LaptopRoom(window);
    auto* old = qobject_cast<QBoxLayout*>(window->layout());
    if (!old) return;
    const QSize minimum = old->totalMinimumSize();
    if (minimum.width() <= limit.width() && minimum.height() <= limit.height()) return;

    auto* content = new QWidget;
    content->setObjectName(window->objectName() + QStringLiteral("Content"));
    auto* moved = new QBoxLayout(old->direction(), content);
    moved->setContentsMargins(old->contentsMargins());
    moved->setSpacing(old->spacing());
    while (old->count() > 0) {
        const int stretch = old->stretch(0);
        QLayoutItem* item = old->takeAt(0);
        if (QWidget* w = item->widget()) {
            const bool hidden = w->isHidden();
            w->setParent(content);  // hides it
            moved->addWidget(w, stretch, item->alignment());
            w->setVisible(!hidden);
            delete item;
        } else if (QLayout* l = item->layout()) {
            moved->addLayout(l, stretch);  // its widgets follow it
        } else {
            moved->addItem(item);
        }
    }
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    old->setContentsMargins(0, 0, 0, 0);
    old->addWidget(scroll);
    // Shown at once with what it holds: a widget that moved with its layout is otherwise hidden
    // until the events run, and the form's rules read visibility.
    if (window->isVisible()) scroll->show();
    // The scroll area is as wide as its content beside the vertical scroll bar (within the
    // screen), so that it scrolls down only; it follows the content's layout as it changes.
    const auto widen = [limit, scroll, content] {
        const QLayout* inner = content->layout();
        const int need = (inner ? inner->totalMinimumSize().width() : content->minimumSizeHint().width()) +
                         scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
        scroll->setMinimumWidth(std::min(need, limit.width()));
    };
    widen();
    content->installEventFilter(new ContentWatch(content, [scroll, widen] { QTimer::singleShot(0, scroll, widen); }));
    // The window took its size from the layout before it showed: no larger than the screen.
    const auto fit = [window, limit] {
        window->resize(std::min(window->width(), limit.width()), std::min(window->height(), limit.height()));
    };
    fit();
    QTimer::singleShot(0, window, fit);
}

QSize LaptopRoom(const QWidget* window) { return kLaptopScreen.shrunkBy(WindowFrameMargins(window)); }

namespace {

int layoutMinimumWidth(QWidget* window)
{
    QLayout* layout = window->layout();
    if (!layout) return window->minimumSizeHint().width();
    // Every layout of the window measures afresh (a changed label would tell only its own before
    // the window shows and the layout requests travel up).
    const QList<QLayout*> all = window->findChildren<QLayout*>();
    for (QLayout* l : all) l->invalidate();
    for (QLayout* l : all)
        if (l->parentWidget() && l->parentWidget()->layout() == l) l->activate();
    return layout->totalMinimumSize().width();
}

int labelTextWidth(const QLabel* label)
{
    if (Qt::mightBeRichText(label->text())) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        return int(std::ceil(doc.idealWidth()));
    }
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

}  // namespace

int WrapLabelsToFit(QWidget* window, int width)
{
    int now = layoutMinimumWidth(window);
    if (now <= width) return now;
    struct Candidate {
        QLabel* label;
        int text, word;  // the whole text and its longest word
    };
    QList<Candidate> labels;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->wordWrap() || l->text().isEmpty() || l->window() != window) continue;
        if (const int text = labelTextWidth(l); text > 120) {
            int word = 0;
            for (const QString& w : l->text().split(u' ', Qt::SkipEmptyParts))
                word = std::max(word, l->fontMetrics().horizontalAdvance(w));
            labels.append({l, text, std::min(word, text)});
        }
    }
    std::sort(labels.begin(), labels.end(), [](const Candidate& a, const Candidate& b) { return a.text > b.text; });
    // Widest first until the window fits; one wrap alone may not narrow a row that holds two.
    for (int lines : {2, 3}) {
        for (const Candidate& c : labels) {
            if (now <= width) break;
            c.label->setWordWrap(true);
            c.label->setMinimumWidth(std::max(c.text / lines, c.word) + 8);  // no word cut
            now = layoutMinimumWidth(window);
        }
    }
    return now;
}

void HoldNumbersWhole(QWidget* window)
{
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (e->minimumWidth() > 0 || qobject_cast<QComboBox*>(e->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        const int number = e->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")) + 12;
        e->setMinimumWidth(std::min(number, e->maximumWidth()));
    }
}

void HoldTextsWhole(QLineEdit* edit, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, edit->fontMetrics().horizontalAdvance(text));
    // What the frame and the edit's own margins take of its width.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.rect = QRect(0, 0, 1000, edit->sizeHint().height());
    const int frame = opt.rect.width() - edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width();
    const QMargins margins = edit->textMargins();
    edit->setMinimumWidth(widest + frame + margins.left() + margins.right() + 6);
}

void WidenWithText(QLineEdit* edit, int widest)
{
    const int base = edit->minimumWidth();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, widest, base](const QString& text) {
        const int need = edit->fontMetrics().horizontalAdvance(text) + 16;
        edit->setMinimumWidth(std::max(base, std::min(need, widest)));
    });
}

namespace {

// Paints the label's picture scaled into its contents, centred as the label aligns it.
class PictureFit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint) return false;
        const QPixmap pm = label->pixmap();
        const QRect room = label->contentsRect();
        if (pm.isNull() || (pm.width() <= room.width() && pm.height() <= room.height())) return false;
        const QSize size = pm.size().scaled(room.size(), Qt::KeepAspectRatio);
        const QRect target = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room);
        QPainter p(label);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(target, pm);
        return true;
    }
};

}  // namespace

void FitPictureToLabel(QLabel* image)
{
    if (!image || image->findChild<PictureFit*>()) return;
    image->installEventFilter(new PictureFit(image));
    if (image->minimumWidth() <= 0) image->setMinimumWidth(160);
    if (image->minimumHeight() <= 0) image->setMinimumHeight(120);
}

QRect FrameInside(QRect frame, const QRect& room)
{
    frame.setWidth(std::min(frame.width(), room.width()));
    frame.setHeight(std::min(frame.height(), room.height()));
    frame.moveLeft(std::clamp(frame.left(), room.left(), room.right() + 1 - frame.width()));
    frame.moveTop(std::clamp(frame.top(), room.top(), room.bottom() + 1 - frame.height()));
    return frame;
}

bool IsPlacedWindow(const QWidget* w)
{
    if (!w->isWindow()) return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow: return false;
    default: return true;
    }
}

QRect PlaceShownWindow(const QRect& client, bool moved, const QRect& last, const QMargins& frame, const QRect& room)
{
    QRect at = client;
    if (!moved && !last.isNull()) {  // shown before: where it was
        at.moveTopLeft(last.topLeft());
        moved = true;
    }
    const QRect outer = at + frame;
    const QRect inside = FrameInside(outer, room);
    if (inside == outer) return moved ? at : QRect();
    if (moved) return inside - frame;
    if (inside.size() == outer.size()) return {};  // the desktop places it
    // Shrunk: in the middle of the room, as the desktop would place it.
    QRect centred(QPoint(), inside.size());
    centred.moveCenter(room.center());
    return centred - frame;
}

namespace {

const char* const kLastShown = "screenPlacementLastShown";

// The largest frame measured so far.
std::optional<QMargins>& largestFrameSeen()
{
    static std::optional<QMargins> margins;
    return margins;
}

// The frame of a shown window, kept among the largest seen; none when it has none yet.
std::optional<QMargins> measureFrame(const QWindow* handle)
{
    if (!handle || !handle->isVisible() || (handle->flags() & Qt::FramelessWindowHint)) return std::nullopt;
    // A maximised or full-screen window's frame lacks the borders the desktop draws around the others.
    if (handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return std::nullopt;
    switch (handle->type()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return std::nullopt;
    default: break;
    }
    const QMargins m = handle->frameMargins();
    if (m.isNull()) return std::nullopt;
    std::optional<QMargins>& largest = largestFrameSeen();
    const QMargins l = largest.value_or(m);
    largest = QMargins(std::max(l.left(), m.left()), std::max(l.top(), m.top()), std::max(l.right(), m.right()),
                       std::max(l.bottom(), m.bottom()));
    return m;
}

class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QObject* parent, const QRect& room) : QObject(parent), room_(room) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !IsPlacedWindow(w) || w->isMaximized() || w->isFullScreen()) return false;
        if (event->type() == QEvent::Hide) {
            // Where it was shown last, by its client area (closed, not minimised).
            if (!event->spontaneous()) w->setProperty(kLastShown, w->geometry());
            return false;
        }
        if (event->spontaneous()) return false;  // restored by the desktop
        QRect room = room_;
        if (room.isEmpty()) {
            const QScreen* screen = w->screen() ? w->screen() : QApplication::primaryScreen();
            if (!screen) return false;
            room = screen->availableGeometry();
        }
        // Shown again and not placed by the program meanwhile: where it was. A dialog centres
        // itself by its frame at every showing, and a reparenting desktop then added the frame
        // once more (one title bar lower), and the user's move was lost.
        const bool moved = w->testAttribute(Qt::WA_Moved);
        const QRect last = moved ? QRect() : w->property(kLastShown).toRect();
        const QRect placed = PlaceShownWindow(w->geometry(), moved, last, WindowFrameMargins(w), room);
        if (!placed.isNull() && (placed != w->geometry() || !last.isNull())) w->setGeometry(placed);
        return false;
    }

private:
    QRect room_;
};

}  // namespace

QMargins WindowFrameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    if (const std::optional<QMargins> own = measureFrame(window->windowHandle())) return *own;
    // Not shown yet: the desktop draws the frame of the windows it shows now (a guess of the
    // usual title bar and borders would place a window by a frame it does not have).
    for (const QWindow* shown : QGuiApplication::topLevelWindows()) measureFrame(shown);
    return largestFrameSeen().value_or(QMargins(8, 32, 8, 8));
}

QObject* KeepWindowsOnScreen(const QRect& room)
{
    auto* placement = new ScreenPlacement(qApp, room);
    qApp->installEventFilter(placement);
    return placement;
}
