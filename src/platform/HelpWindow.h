#pragma once
// The help window: the help pages in a browser with the list of contents beside it.
// One window for the run; it stays usable while a modal window is open, and over the main window.
#include "BesideWindow.h"

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace help {

// Opens the page of a help context number (the contents page when it has none), over the window
// that asked (the active window when not given), clear of `used`, the control that asked (its
// focused control, or the button under the pointer, when not given).
void showContext(int context, QWidget* asker = nullptr, QWidget* used = nullptr);
// Opens the default topic, the contents page.
void showContents(QWidget* asker = nullptr);

// F1 inside `widget` and a click on `button` (when given) open `context`; the number is
// also kept on the widget for contextOf(). The button is never the dialog's default: Return in a
// field does its main action, and opens help only on the button focused.
void bind(QWidget* widget, int context, QAbstractButton* button = nullptr);
// The context bound to the widget or its nearest bound parent; 0 when none.
int contextOf(const QWidget* widget);

}  // namespace help

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    static HelpWindow& instance();
    // An existing page file ("#anchor" allowed); shows the window over `asker` (the active window
    // when null): restored when minimised, and beside the asker when it was closed or minimised,
    // clear of its title bar and of `used`, the control that asked.
    void openPage(const QString& path, QWidget* asker = nullptr, QWidget* used = nullptr);
    // The least size its pages read at: where the screen has no room beside the window that
    // asked, it shrinks no further.
    QSize leastReadableSize() const;
    QString currentPage() const;  // the file shown, without anchor
    void reloadContents();

    QTextBrowser* browser() const { return browser_; }
    QListWidget* contents() const { return contents_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Whether it stands over a button or box of the asking dialog.
    bool coversButtonsOf(const QWidget* asker) const;
    void bringForward(QWidget* asker, QWidget* used);
    void keepUsersSize();
    void markCurrent(const QString& page);

    QListWidget* contents_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
    QSize wanted_{900, 650};  // as the user last sized it; a placement beside a window may shrink it
    QSize placed_;  // the size the last placement gave it
    QMargins frame_;  // the desktop's frame round it as last seen
    struct Beside {
        QPointer<QWidget> asker;
        BesideWish wish;
    } beside_;  // the placement of its opening, until the desktop has drawn its frame
    QRect aimed_;  // where the last placement put it, until the desktop says it stands there
    int aimedAgain_ = 0;  // how often it may be put there again
};
