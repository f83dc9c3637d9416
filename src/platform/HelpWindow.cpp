#include "HelpWindow.h"

#include "BesideWindow.h"
#include "HelpMap.h"
#include "ScreenFit.h"
#include "WindowOwners.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QRegularExpression>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace help {
namespace {

const char* const kContextProperty = "helpContext";

// The <title> of a page, or its file name when it has none.
QString pageTitle(const QString& path)
{
    static const QRegularExpression title(QStringLiteral("<title>\\s*(.*?)\\s*</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QRegularExpressionMatch m = title.match(QString::fromUtf8(file.read(8192)));
        if (m.hasMatch() && !m.captured(1).isEmpty()) return m.captured(1);
    }
    return QFileInfo(path).completeBaseName();
}

}  // namespace

void showContext(int context, QWidget* asker, QWidget* used)
{
    HelpWindow::instance().openPage(pageForContext(context), asker, used);
}

void showContents(QWidget* asker) { HelpWindow::instance().openPage(contentsPage(), asker); }

void bind(QWidget* widget, int context, QAbstractButton* button)
{
    widget->setProperty(kContextProperty, context);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), widget);
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, widget,
                     [widget, context] { showContext(context, widget->window(), QApplication::focusWidget()); });
    if (!button) return;
    QObject::connect(button, &QAbstractButton::clicked, widget,
                     [widget, context, button] { showContext(context, widget->window(), button); });
    // Return does a dialog's main action, not help, wherever the focus is but on this button.
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
}

int contextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant v = widget->property(kContextProperty);
        if (v.isValid()) return v.toInt();
    }
    return 0;
}

}  // namespace help

HelpWindow& HelpWindow::instance()
{
    static QPointer<HelpWindow> window;
    if (!window) window = new HelpWindow;
    return *window;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Справка - Tolmar ZU 3.2"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* splitter = new QSplitter(this);
    contents_ = new QListWidget(splitter);
    contents_->setObjectName(QStringLiteral("ContentsList"));
    // Titles that begin alike must be told apart: whole, wrapped when longer than the pane.
    contents_->setWordWrap(true);
    contents_->setTextElideMode(Qt::ElideNone);
    browser_ = new QTextBrowser(splitter);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    // A narrow table cell never breaks a word inside it («неизолированног|о»): the table is as
    // wide as its longest words, and scrolls sideways only in a window narrower than that.
    browser_->setWordWrapMode(QTextOption::WordWrap);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 680});
    // Back and forward where one sees them, and by Alt+Left and Alt+Right from any part of the
    // window (the browser knows them only while it has the keys).
    const auto historyButton = [this](const char* name, const QString& text, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setToolTip(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setEnabled(false);
        return b;
    };
    back_ = historyButton("BackButton", QStringLiteral("Назад"), QStyle::SP_ArrowBack);
    forward_ = historyButton("ForwardButton", QStringLiteral("Вперед"), QStyle::SP_ArrowForward);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    auto* history = new QHBoxLayout;
    history->setContentsMargins(0, 0, 0, 0);
    history->addWidget(back_);
    history->addWidget(forward_);
    history->addStretch();
    // The mouse's back and forward buttons, wherever the pointer is in the window.
    for (QWidget* w : {static_cast<QWidget*>(this), browser_->viewport(), contents_->viewport()})
        w->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(history);
    layout->addWidget(splitter);
    // Tab from the contents reaches «Назад» and «Вперед» before the page, whose links Tab walks
    // one by one: after them they would come only past every link.
    setTabOrder(contents_, back_);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, browser_);
    resize(wanted_);
    for (const auto& [key, go] : {std::pair{Qt::Key_Left, &QTextBrowser::backward}, std::pair{Qt::Key_Right, &QTextBrowser::forward}})
        connect(new QShortcut(QKeySequence(Qt::ALT | key), this), &QShortcut::activated, browser_, go);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openPage(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openPage(item->data(Qt::UserRole).toString()); });
    // source() changes only after this signal, so mark the page it names.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) { markCurrent(url.toLocalFile()); });
    reloadContents();
    // Owned by no window of the program, it is blocked by no modal window; the desktop keeps it
    // over the main window, which a press never brings over it.
    windowowners::keepOverProgram(this);
}

void HelpWindow::reloadContents()
{
    contents_->clear();
    const QDir dir(help::helpDir());
    QList<std::pair<QString, QString>> pages;  // title, path
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files)) {
        if (info.fileName() == help::kContentsPage) continue;
        pages.append({help::pageTitle(info.filePath()), info.filePath()});
    }
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    const QString index = help::contentsPage();
    if (QFileInfo(index).isFile()) pages.prepend({QStringLiteral("Содержание"), index});
    for (const auto& [title, path] : pages) {
        auto* item = new QListWidgetItem(title, contents_);
        item->setData(Qt::UserRole, path);
    }
    markCurrent(currentPage());
    const int wanted = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() + 24;
    contents_->setMinimumWidth(std::clamp(wanted, 160, 360));
}

void HelpWindow::openPage(const QString& path, QWidget* asker, QWidget* used)
{
    const QString file = path.section(u'#', 0, 0);
    const QString anchor = path.section(u'#', 1);
    QUrl url = QUrl::fromLocalFile(file);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    if (QFileInfo(file).isFile()) {
        browser_->setSource(url);
    } else {
        browser_->clear();
        browser_->setHtml(QStringLiteral("<p>Файл справки %1 не найден.</p>").arg(file.toHtmlEscaped()));
    }
    bringForward(asker, used);
}

QString HelpWindow::currentPage() const { return browser_->source().toLocalFile(); }

void HelpWindow::markCurrent(const QString& page)
{
    const QString current = QFileInfo(page).absoluteFilePath();
    for (int i = 0; i < contents_->count(); ++i) {
        QListWidgetItem* item = contents_->item(i);
        if (QFileInfo(item->data(Qt::UserRole).toString()).absoluteFilePath() == current) {
            contents_->setCurrentItem(item);
            return;
        }
    }
    contents_->clearSelection();
}

QSize HelpWindow::leastReadableSize() const
{
    // The contents as narrow as they go beside a page column of some forty characters, twenty
    // lines high under the history buttons: with the window's margins, the splitter's handle, the
    // page's frame and its scroll bars (a page with a table or a picture wider than forty
    // characters scrolls sideways at this width; placed at this size, one showed nineteen lines).
    const QFontMetrics page(browser_->font());
    const QMargins margins = layout()->contentsMargins();
    const int spacing = std::max(0, layout()->spacing());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frames = 2 * browser_->frameWidth();
    const int handle = static_cast<const QSplitter*>(browser_->parentWidget())->handleWidth();
    const int width = margins.left() + margins.right() + contents_->minimumWidth() + handle + page.averageCharWidth() * 40 +
                      scrollBar + frames + 8;
    const int height =
        margins.top() + margins.bottom() + back_->sizeHint().height() + spacing + page.lineSpacing() * 20 + scrollBar + frames + 8;
    return {width, height};
}

// A size the user gave it (not the one a placement beside a window gave) is the size it opens at.
void HelpWindow::keepUsersSize()
{
    if (isMinimized() || isMaximized() || isFullScreen()) return;
    if (size() != placed_) wanted_ = size();
}

bool HelpWindow::coversButtonsOf(const QWidget* asker) const
{
    // By the frame the desktop draws now, as the placement reads it: the one Qt keeps from the
    // last move may be stale (on a busy desktop it once left the help over the buttons it covered).
    const QRect frame = geometry() + WindowFrameMargins(this);
    const QList<QRect> buttons = DialogButtons(asker);
    return std::any_of(buttons.begin(), buttons.end(), [&frame](const QRect& b) { return frame.intersects(b); });
}

void HelpWindow::bringForward(QWidget* asker, QWidget* used)
{
    if (!asker) asker = QApplication::activeWindow();
    if (asker) asker = asker->window();
    if (asker == this) asker = nullptr;
    if (asker && !used) {
        // A click leaves the focus where it was on a bar's buttons: the button under the pointer.
        used = QApplication::focusWidget();
        if (auto* pointed = qobject_cast<QAbstractButton*>(QApplication::widgetAt(QCursor::pos())))
            used = pointed;
    }
    if (used && used->window() != asker) used = nullptr;
    // Closed, it gives the keys back to the window that asked.
    if (asker) windowowners::setOpener(this, asker);
    // Closed or minimised, it comes beside the window that asked, at the size the user gave it
    // (shrunk where the screen has no room beside it); in view, it stays where the user put it
    // but over the asking dialog's buttons, which it leaves clear where the screen has room.
    const bool placing = asker && asker->isVisible() && (!isVisible() || isMinimized() || coversButtonsOf(asker));
    if (placing) {
        BesideWish wish{wanted_, leastReadableSize(), used, frame_};
        if (!isVisible()) {
            // By the frame it had when last seen, else by a guess, set right once the desktop draws it.
            if (wish.frame.isNull()) wish.frame = WindowFrameMargins(this);
            beside_ = {asker, wish};
            PlaceBesideAsShown(this, asker, wish);
        } else {
            PlaceBeside(this, asker, wish);
            placed_ = size();  // not a size the user gave it, if it is taken down on the way
        }
    }
    // Minimised (with the program), it would be shown and raised still minimised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    // F1 or "Справка..." asked for it: in front, with the keys.
    show();
    raise();
    activateWindow();
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
    if (placing) {
        placed_ = size();
        aimed_ = geometry();
        aimedAgain_ = 2;
    }
}

void HelpWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (!event->spontaneous() || aimed_.isNull() || isMinimized()) return;
    // The desktop's word on where the placement put it. Openbox answered the placement of a window
    // restored from minimised, or taken over by a modal window while in view, with a place it
    // was told before or had it at, over the window that asked: put there again.
    if (geometry() == aimed_ || aimedAgain_ == 0) {
        aimed_ = {};
        return;
    }
    --aimedAgain_;
    setGeometry(aimed_);
}

void HelpWindow::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        keepUsersSize();
        aimed_ = {};
    }
    QWidget::hideEvent(event);
}

void HelpWindow::changeEvent(QEvent* event)
{
    // Minimised from a size the user gave it: that size.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        const Qt::WindowStates was = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if (!(was & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) && size() != placed_) wanted_ = size();
    }
    QWidget::changeEvent(event);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        if (!windowHandle()->isExposed() || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
            return false;
        frame_ = WindowFrameMargins(this);
        // Placed by a frame the desktop does not draw (a dialog's has no resize handle): placed
        // again by the one it draws, once, as it opens.
        const Beside was = std::exchange(beside_, {});
        if (was.asker && was.asker->isVisible() && was.wish.frame != frame_) {
            BesideWish wish = was.wish;
            wish.frame = frame_;
            PlaceBeside(this, was.asker, wish);
            placed_ = size();
            aimed_ = geometry();
            aimedAgain_ = 2;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (button == Qt::BackButton) browser_->backward();
            else browser_->forward();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
