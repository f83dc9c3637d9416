#include "ScreenFit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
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

void ScrollWhenTooLarge(QWidget* window, QSize limit, QWidget* fixed)
{
    if (limit.isEmpty()) limit = LaptopRoom(window);
    auto* old = qobject_cast<QBoxLayout*>(window->layout());
    if (!old || ScrolledContent(window)) return;
    const QSize minimum = old->totalMinimumSize();
    if (minimum.width() <= limit.width() && minimum.height() <= limit.height()) return;

    // Moved into the scroll area, the field that has the focus would lose it.
    const QPointer<QWidget> focus = window->focusWidget();
    auto* content = new QWidget;
    content->setObjectName(window->objectName() + QStringLiteral("Content"));
    auto* moved = new QBoxLayout(old->direction(), content);
    const bool keeps = fixed && old->indexOf(fixed) >= 0;
    moved->setContentsMargins(keeps ? QMargins() : old->contentsMargins());
    moved->setSpacing(old->spacing());
    // The fixed widget stays where it is; the scroll area takes the place of what it holds.
    int place = -1;
    for (int kept = 0; old->count() > kept;) {
        if (fixed && old->itemAt(kept)->widget() == fixed) {
            ++kept;
            continue;
        }
        if (place < 0) place = kept;
        const int stretch = old->stretch(kept);
        QLayoutItem* item = old->takeAt(kept);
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
    if (!keeps) old->setContentsMargins(0, 0, 0, 0);
    old->insertWidget(place < 0 ? old->count() : place, scroll, 1);
    // Shown at once with what it holds: a widget that moved with its layout is otherwise hidden
    // until the events run, and the form's rules read visibility.
    if (window->isVisible()) scroll->show();
    if (focus && focus->window() == window && window->focusWidget() != focus) focus->setFocus(Qt::OtherFocusReason);
    // The scroll area is as wide as its content beside the vertical scroll bar (within the
    // screen), so that it scrolls down only; it follows the content's layout as it changes.
    const int room = limit.width() - old->contentsMargins().left() - old->contentsMargins().right();
    const auto widen = [room, scroll, content] {
        const QLayout* inner = content->layout();
        const int need = (inner ? inner->totalMinimumSize().width() : content->minimumSizeHint().width()) +
                         scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth();
        scroll->setMinimumWidth(std::min(need, room));
    };
    widen();
    content->installEventFilter(new ContentWatch(content, [scroll, widen] { QTimer::singleShot(0, scroll, widen); }));
    // The window took its size from the layout before it showed: no larger than the screen
    // (once its minimum fell to the scroll area's, which a resize may not go below).
    old->activate();
    const auto fit = [window, limit] {
        window->resize(std::min(window->width(), limit.width()), std::min(window->height(), limit.height()));
    };
    fit();
    QTimer::singleShot(0, window, fit);
}

QSize LaptopRoom(const QWidget* window) { return kLaptopScreen.shrunkBy(WindowFrameMargins(window)); }

QWidget* ScrolledContent(const QWidget* window)
{
    const auto* scroll =
        window->findChild<QScrollArea*>(window->objectName() + QStringLiteral("Scroll"), Qt::FindDirectChildrenOnly);
    return scroll ? scroll->widget() : nullptr;
}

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
    // A window whose body scrolls is as wide as what it scrolls.
    QWidget* measured = ScrolledContent(window) ? ScrolledContent(window) : window;
    int now = layoutMinimumWidth(measured);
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
            now = layoutMinimumWidth(measured);
        }
    }
    HoldWrappedLabelsWhole(window);
    return now;
}

namespace {

// The height the lines of a wrapped label need at `width`. A label never reports less than its
// own minimum height, which is what is held here, so a twin without it measures.
int wrappedLinesHeight(const QLabel* label, int width)
{
    QLabel twin;
    twin.setFont(label->font());
    twin.setTextFormat(label->textFormat());
    twin.setText(label->text());
    twin.setWordWrap(true);
    twin.setAlignment(label->alignment());
    twin.setMargin(label->margin());
    twin.setIndent(label->indent());
    twin.setFrameStyle(label->frameStyle());
    twin.setLineWidth(label->lineWidth());
    twin.setMidLineWidth(label->midLineWidth());
    twin.setContentsMargins(label->contentsMargins());
    twin.setMinimumWidth(label->minimumWidth());
    return twin.heightForWidth(width);
}

// Keeps a wrapped label at least as high as its lines need at the width it was given, and no
// higher once they need less (wider, it takes back the lines it gave up).
class WrappedLabelHeight : public QObject {
public:
    explicit WrappedLabelHeight(QLabel* label) : QObject(label), base_(label->minimumHeight())
    {
        label->installEventFilter(this);
        // Laid out and shown already; a hidden page's label measures when it shows.
        if (label->isVisible() && label->testAttribute(Qt::WA_Resized)) hold(label);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) hold(static_cast<QLabel*>(watched));
        return false;
    }

private:
    void hold(QLabel* label) const
    {
        if (!label->wordWrap()) return;
        const int need = std::max(base_, wrappedLinesHeight(label, label->width()));
        if (need != label->minimumHeight()) label->setMinimumHeight(need);
    }

    int base_;
};

}  // namespace

void HoldWrappedLabelsWhole(QWidget* window)
{
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->wordWrap() || l->property("heightHeld").toBool()) continue;
        l->setProperty("heightHeld", true);
        new WrappedLabelHeight(l);
    }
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

namespace {

// The width the window's layout (or its scrolled body's) needs as it stands.
int fitNeed(const QWidget* window)
{
    const QWidget* content = ScrolledContent(window);
    const QWidget* measured = content ? content : window;
    const QLayout* layout = measured->layout();
    return layout ? layout->totalMinimumSize().width() : measured->minimumSizeHint().width();
}

// The width that need may take on the laptop: room is kept for a vertical scroll bar.
int fitWidth(const QWidget* window)
{
    return LaptopRoom(window).width() - window->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
}

}  // namespace

void WidenWithText(QLineEdit* edit, int widest)
{
    const int base = edit->minimumWidth();
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, widest, base](const QString& text) {
        const int need = edit->fontMetrics().horizontalAdvance(text) + 16;
        // Beside what else its row holds, within the laptop's room.
        const QWidget* window = edit->window();
        const int room = edit->minimumWidth() + fitWidth(window) - fitNeed(window);
        edit->setMinimumWidth(std::max(base, std::min({need, widest, room})));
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

namespace {

// Fits the window into the room whenever its content asks for more than the room.
class RoomKeeper : public QObject {
public:
    RoomKeeper(QWidget* window, QWidget* fixed, std::function<bool()> narrower)
        : QObject(window), window_(window), fixed_(fixed), narrower_(std::move(narrower))
    {
        window->installEventFilter(this);
    }

    void fit(bool measure = false)
    {
        if (busy_) return;
        busy_ = true;
        // Measured as the layouts stand once they took every change in.
        for (QWidget* w : {window_, ScrolledContent(window_)})
            if (QLayout* layout = w ? w->layout() : nullptr) layout->activate();
        const QSize room = LaptopRoom(window_);
        // Room for a vertical scroll bar is kept: a body too tall for the screen scrolls down only.
        const int width = fitWidth(window_);
        QWidget* content = ScrolledContent(window_);
        if (measure || (fitNeed(window_) > width && fitNeed(window_) != unfit_)) {
            int now = WrapLabelsToFit(window_, width);
            while (now > width && narrower_ && narrower_()) now = WrapLabelsToFit(window_, width);
            unfit_ = now > width ? now : -1;  // what no wrapping narrows is not tried again
        }
        if (!content) {
            ScrollWhenTooLarge(window_, room, fixed_);
            if ((content = ScrolledContent(window_))) content->installEventFilter(this);
        }
        if (window_->width() > room.width() || window_->height() > room.height())
            window_->resize(window_->size().boundedTo(room));
        busy_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest) fit();
        return false;
    }

private:
    QWidget* window_;
    QWidget* fixed_;
    std::function<bool()> narrower_;
    int unfit_ = -1;
    bool busy_ = false;
};

}  // namespace

void KeepWithinLaptopRoom(QWidget* window, QWidget* fixed, std::function<bool()> narrower)
{
    if (window->property("roomKept").toBool()) return;
    window->setProperty("roomKept", true);
    (new RoomKeeper(window, fixed, std::move(narrower)))->fit(true);  // before it showed: measured afresh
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

// The frame the shown windows had last time one was measured.
std::optional<QMargins>& lastFrameSeen()
{
    static std::optional<QMargins> margins;
    return margins;
}

// The frame of a window the desktop shows; none while it has not framed it yet (a box read
// before it is exposed tells the size of its first drawing, not its frame).
std::optional<QMargins> measureFrame(const QWindow* handle)
{
    if (!handle || !handle->isVisible() || !handle->isExposed() || (handle->flags() & Qt::FramelessWindowHint))
        return std::nullopt;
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
    return m;
}

// The frame of the shown windows, kept for the windows shown while none is.
std::optional<QMargins> shownWindowsFrame()
{
    QList<QMargins> frames;
    for (const QWindow* shown : QGuiApplication::topLevelWindows())
        if (const std::optional<QMargins> m = measureFrame(shown)) frames << *m;
    if (const std::optional<QMargins> common = CommonFrame(frames)) lastFrameSeen() = common;
    return lastFrameSeen();
}

}  // namespace

std::optional<QMargins> CommonFrame(const QList<QMargins>& frames)
{
    QList<QPair<QMargins, int>> seen;
    for (const QMargins& m : frames) {
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == m; });
        if (it == seen.end()) seen.append({m, 1});
        else ++it->second;
    }
    if (seen.isEmpty()) return std::nullopt;
    // The most frequent; of as many, the narrowest: a frame read while the desktop still drew the
    // window at another size is wider than it.
    const auto size = [](const QMargins& m) { return m.left() + m.top() + m.right() + m.bottom(); };
    return std::max_element(seen.begin(), seen.end(), [&](const auto& a, const auto& b) {
               return a.second != b.second ? a.second < b.second : size(a.first) > size(b.first);
           })->first;
}

namespace {

class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QObject* parent, const QRect& room) : QObject(parent), room_(room) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool resized = type == QEvent::Resize;
        if (type != QEvent::Show && type != QEvent::Hide && !resized) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || !IsPlacedWindow(w)) return false;
        if (type == QEvent::Show) HoldWrappedLabelsWhole(w);
        if (w->isMaximized() || w->isFullScreen() || (resized && !w->isVisible())) return false;
        if (type == QEvent::Hide) {
            // Where it was shown last, by its client area (closed, not minimised).
            if (!event->spontaneous()) w->setProperty(kLastShown, w->geometry());
            return false;
        }
        if (!resized && event->spontaneous()) return false;  // restored by the desktop
        QRect room = room_;
        if (room.isEmpty()) {
            const QScreen* screen = w->screen() ? w->screen() : QApplication::primaryScreen();
            if (!screen) return false;
            room = screen->availableGeometry();
        }
        if (resized) {
            // Sized as it shows (a message box fits its text then), before the dialog centres
            // itself on its parent: not a window that grew off the screen.
            if (!w->windowHandle() || !w->windowHandle()->isVisible()) return false;
            // A window that grew once shown (its lists filled) is moved back onto the screen.
            const QMargins m = WindowFrameMargins(w);
            const QRect frame = w->geometry() + m;
            const QRect inside = FrameInside(frame, room);
            if (inside != frame && inside.size() == frame.size()) w->setGeometry(inside - m);
            return false;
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
    return shownWindowsFrame().value_or(QMargins(8, 32, 8, 8));
}

QObject* KeepWindowsOnScreen(const QRect& room)
{
    auto* placement = new ScreenPlacement(qApp, room);
    qApp->installEventFilter(placement);
    return placement;
}
