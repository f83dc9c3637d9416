#include "WindowWalk.h"

#include "CoalescedCall.h"
#include "EUFrame.h"
#include "ScreenFit.h"
#include "TableColumns.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>
#include <QApplication>
#include <cmath>
#include <functional>
#include <optional>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStackedWidget>
#include <QTabWidget>
#include <QAbstractSpinBox>
#include <QToolBar>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace walk {

QSize screen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().size() : QSize(1280, 720);
}

void placeWindowsAsTheProgram()
{
    static QObject* placement = KeepWindowsOnScreen();
    Q_UNUSED(placement);
}

bool smallScreen()
{
    const QSize s = screen();
    return s.width() < 1280 || s.height() < 720;
}

namespace {

// The widest line of a plain or rich text in the font.
int textWidth(const QString& text, const QFont& font)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        return int(std::ceil(doc.idealWidth()));
    }
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString plain(QString text) { return text.remove(u'&'); }

QString describe(const QWidget* w, const QString& text, int needed, int room)
{
    return QStringLiteral("%1 %2 «%3»: %4 px in %5 px")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(60))
        .arg(needed)
        .arg(room);
}

// Room and need of one control; need 0 when it shows no text of its own.
void checkOne(QWidget* w, QStringList& out)
{
    int need = 0, room = w->width();
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return;
        if (label->wordWrap()) {
            // A wrapped label needs the height of its lines at its width.
            const int tall = label->heightForWidth(label->width());
            if (tall > label->height() + 1)
                out << QStringLiteral("%1 %2 «%3»: %4 px high in %5 px")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), label->text().left(60))
                           .arg(tall)
                           .arg(label->height());
            return;
        }
        text = label->text();
        need = textWidth(text, label->font());
        room = label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    } else if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        text = b->text();
        if (text.isEmpty()) return;
        need = b->sizeHint().width();
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        text = plain(push->text());
        need = QFontMetrics(push->font()).horizontalAdvance(text) + 6;
    } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) return;
        if (!tool->icon().isNull() && tool->toolButtonStyle() != Qt::ToolButtonTextOnly) return;
        text = plain(tool->text());
        need = QFontMetrics(tool->font()).horizontalAdvance(text) + 4;
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        text = plain(group->title());
        need = QFontMetrics(group->font()).horizontalAdvance(text) + (group->isCheckable() ? 28 : 12);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
        const QFontMetrics fm(combo->font());
        for (int i = 0; i < combo->count(); ++i) {
            const int width = fm.horizontalAdvance(combo->itemText(i)) + 2;
            if (width > need) {
                need = width;
                text = combo->itemText(i);
            }
        }
        if (combo->isEditable() && fm.horizontalAdvance(combo->currentText()) + 4 > need) {
            text = combo->currentText();
            need = fm.horizontalAdvance(text) + 4;
        }
    } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
        // Every title of a table's columns reads whole in its section.
        if (header->orientation() != Qt::Horizontal || !header->model()) return;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
            if (title.isEmpty()) continue;
            const int width = header->sectionSizeHint(section);
            if (width > header->sectionSize(section) + 1) out << describe(w, title, width, header->sectionSize(section));
        }
        return;
    } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
        // A tool bar folds the buttons it has no room for behind its extension button.
        const auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (more && more->isVisible())
            out << describe(w, QStringLiteral("»"), bar->sizeHint().width(), bar->width());
        return;
    } else if (auto* list = qobject_cast<QListView*>(w)) {
        // A list that cannot scroll sideways must hold its longest line.
        if (list->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || list->wordWrap() || !list->model()) return;
        room = list->viewport()->width();
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, list->modelColumn());
            const int width = list->sizeHintForIndex(index).width();
            if (width > need) {
                need = width;
                text = index.data().toString();
            }
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // The edit of a combo box is checked with its combo box.
        if (qobject_cast<QComboBox*>(edit->parentWidget())) return;
        text = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
        if (text.isEmpty()) return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - 4 -
               edit->textMargins().left() - edit->textMargins().right();
        need = QFontMetrics(edit->font()).horizontalAdvance(text);
    } else {
        return;
    }
    if (need > room + 1) out << describe(w, text, need, room);
}

// A scroll area of the window's own layout (not a list, a table or a text) that scrolls sideways.
void checkSideways(QWidget* w, QStringList& out)
{
    auto* area = qobject_cast<QScrollArea*>(w);
    if (!area || !area->widget() || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) return;
    const QWidget* content = area->widget();
    int need = content->width();
    if (area->widgetResizable()) {
        const QSize hint = content->layout() ? content->layout()->totalMinimumSize() : content->minimumSizeHint();
        need = std::max(content->minimumWidth(), hint.width());
    }
    const int room = area->viewport()->width();
    if (need > room || area->horizontalScrollBar()->isVisible())
        out << QStringLiteral("%1 %2 scrolls sideways: %3 px in %4 px")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(need)
                   .arg(room);
}

// A text box whose lines run wider than its viewport.
void checkTextWidth(QWidget* w, QStringList& out)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area || (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w))) return;
    const QScrollBar* bar = area->horizontalScrollBar();
    if (bar->maximum() > 0 || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        out << QStringLiteral("%1 %2 needs a sideways scroll: %3 px more than its %4 px")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(bar->maximum())
                   .arg(area->viewport()->width());
}

// How far right the control paints: a label its text, a check box its box and caption, the
// others their whole frame.
int paintedRight(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || !(label->alignment() & Qt::AlignLeft)) return w->width();
        return std::min(w->width(), label->contentsRect().left() + std::max(0, label->indent()) + label->margin() +
                                        textWidth(label->text(), label->font()));
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return std::min(w->width(), w->sizeHint().width());
    return w->width();
}

// A control of a scrolled body or panel that reaches under the area's vertical scroll bar, or
// stands against it (its frame then reads as cut by the bar's): the body laid out as if the bar
// took no room. Where the body scrolls sideways, the bar stands at its right edge once scrolled
// there.
void checkUnderBar(QWidget* w, QStringList& out)
{
    constexpr int kBarGap = 2;  // a pixel of background at least between the two frames
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w) &&
        !qobject_cast<QTabWidget*>(w) && !qobject_cast<QAbstractScrollArea*>(w))
        return;
    if (const auto* label = qobject_cast<QLabel*>(w); label && label->text().trimmed().isEmpty()) return;
    // The scroll area that holds it; a control of a table, a list, a tab bar or a box of its own
    // is laid out by that.
    QScrollArea* area = nullptr;
    for (QWidget* p = w->parentWidget(); p && !p->isWindow() && !area; p = p->parentWidget()) {
        if (qobject_cast<QTabBar*>(p) || qobject_cast<QToolBar*>(p) || qobject_cast<QComboBox*>(p) ||
            qobject_cast<QAbstractSpinBox*>(p))
            return;
        if (auto* a = qobject_cast<QAbstractScrollArea*>(p)) {
            area = qobject_cast<QScrollArea*>(a);
            if (!area || !area->widget() || !area->widget()->isAncestorOf(w)) return;
        }
    }
    if (!area || !area->verticalScrollBar()->isVisible()) return;
    const QWidget* content = area->widget();
    const bool sideways = area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar = sideways ? std::max(content->width(), area->viewport()->width()) : area->viewport()->width();
    const int right = w->mapTo(content, QPoint(paintedRight(w), 0)).x();
    if (right + kBarGap > bar)
        out << QStringLiteral("%1 %2 under the scroll bar of %3: its right edge at %4, the bar at %5")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), area->objectName())
                   .arg(right)
                   .arg(bar);
}

// Where a control stands in its window, the scrolling of the window's body counted, and the part
// of it the window shows there (the body's view and the window's edges).
std::pair<QRect, QRect> standsAndShows(const QWidget* w)
{
    const QWidget* window = w->window();
    const QRect whole(w->mapTo(window, QPoint()), w->size());
    QRect shown = whole & window->rect();
    if (const QWidget* body = ScrolledContent(window); body && body->isAncestorOf(w)) {
        const QWidget* view = body->parentWidget();  // the scroll area's viewport
        shown &= QRect(view->mapTo(window, QPoint()), view->size());
    }
    return {whole, shown};
}

// Whether the control stands in a panel of its window that scrolls on its own (not the body the
// window scrolls), a tab bar, a tool bar or a control of its own.
bool inPanelOrControl(const QWidget* w)
{
    const QWidget* body = ScrolledContent(w->window());
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QToolBar*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && !(body && area->isAncestorOf(body))) return true;
    }
    return false;
}

// The push buttons of a dialog's lowest row (OK, Отмена, Закрыть, Справка...), with those stacked
// right over it (Закрыть over Справка...), by where they stand in the dialog: of those that stay
// in view beside the body it scrolls, where some do.
QList<const QPushButton*> closingRow(const QWidget* dialog)
{
    const QWidget* body = ScrolledContent(dialog);
    QList<const QPushButton*> candidates;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->window() == dialog && b->isVisibleTo(dialog) && !inPanelOrControl(b)) candidates << b;
    if (std::any_of(candidates.begin(), candidates.end(), [body](const QPushButton* b) { return body && !body->isAncestorOf(b); }))
        candidates.removeIf([body](const QPushButton* b) { return body->isAncestorOf(b); });
    QList<std::pair<const QPushButton*, QRect>> buttons;
    int lowest = -1;
    for (const QPushButton* b : candidates) {
        const QRect r = standsAndShows(b).first;
        buttons.append({b, r});
        lowest = std::max(lowest, r.center().y());
    }
    QRect row;
    QList<const QPushButton*> inRow;
    for (const auto& [b, r] : buttons)
        if (r.top() <= lowest && r.bottom() >= lowest) {
            row |= r;
            inRow << b;
        }
    for (bool grew = !row.isEmpty(); grew;) {
        grew = false;
        for (const auto& [b, r] : buttons)
            if (!inRow.contains(b) && r.bottom() < row.top() && row.top() - r.bottom() <= r.height() && r.left() <= row.right() &&
                r.right() >= row.left()) {
                row |= r;
                inRow << b;
                grew = true;
            }
    }
    return inRow;
}

// A dialog's button shown only in part at the dialog's edge, and its lowest row of push buttons
// (the range editor's «Закрыть» and «Справка...» cut at the window's foot until its body was
// scrolled) anywhere but wholly in view. What the body of a dialog scrolls, or a panel that
// scrolls on its own, stands at its edge in part as in any scrolled view; so does what the body
// of a calculation form scrolls on a small screen, which shows what it is made for first.
void checkButtonWhole(QWidget* w, QStringList& out)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    QWidget* window = b ? b->window() : nullptr;
    if (!b || b->isWindow() || !qobject_cast<QDialog*>(window) || b->size().isEmpty() || !b->isVisibleTo(window) ||
        inPanelOrControl(b))
        return;
    const auto [whole, shown] = standsAndShows(b);
    const QWidget* body = ScrolledContent(window);
    const bool closing = qobject_cast<QPushButton*>(b) && closingRow(window).contains(b);
    if (closing ? shown != whole : !(body && body->isAncestorOf(b)) && !shown.isEmpty() && shown != whole)
        out << QStringLiteral("%1 %2 «%3» shown %4x%5 of %6x%7")
                   .arg(QString::fromLatin1(b->metaObject()->className()), b->objectName(), b->text())
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(whole.width())
                   .arg(whole.height());
}

// A control its parent cuts: laid out past the parent's edge (a scrolled body's viewport may
// hold more than it shows, its scroll bars tell), or under a scroll bar; a button shown in part.
void checkCut(QWidget* w, QStringList& out)
{
    checkUnderBar(w, out);
    checkButtonWhole(w, out);
    QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow() || qobject_cast<QScrollBar*>(w) || parent->size().isEmpty()) return;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w) &&
        !qobject_cast<QAbstractScrollArea*>(w))
        return;
    // Inside a scroll area's viewport, inside a tab bar, a tool bar or a control of its own.
    if (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) && parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
        return;
    for (const QWidget* p = parent; p; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QToolBar*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return;
    const QRect inside = QRect(QPoint(), parent->size()).adjusted(-1, -1, 1, 1);
    if (!inside.contains(w->geometry()))
        out << QStringLiteral("%1 %2 cut by %3: %4,%5 %6x%7 in %8x%9")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), parent->objectName())
                   .arg(w->x())
                   .arg(w->y())
                   .arg(w->width())
                   .arg(w->height())
                   .arg(parent->width())
                   .arg(parent->height());
}

// A picture shown cut to its label's room: larger than the room and painted at its own size
// (what the label shows is the middle of it), not scaled down into the room.
void checkPictureWhole(QWidget* w, QStringList& out)
{
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->pixmap().isNull() || label->hasScaledContents()) return;
    // A picture a scroll area shows as its whole content may be scrolled over.
    if (label->parentWidget() && label->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport")) return;
    const QPixmap pm = label->pixmap();
    const QRect room = label->contentsRect();
    if (room.isEmpty() || (pm.width() <= room.width() && pm.height() <= room.height())) return;
    // What the label paints there, against the picture cut to the room and the picture scaled
    // down into it: whichever it is nearer.
    const QImage shown = label->grab(room).toImage().convertToFormat(QImage::Format_RGB32);
    const auto painted = [&](bool scaled) {
        QImage image = shown.copy();
        QPainter p(&image);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize size = scaled ? pm.size().scaled(room.size(), Qt::KeepAspectRatio) : pm.size();
        p.drawPixmap(QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room).translated(-room.topLeft()), pm);
        return image;
    };
    const auto apart = [&shown](const QImage& other) {
        qint64 sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = other.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        return sum;
    };
    const QRect both = QStyle::alignedRect(label->layoutDirection(), label->alignment(), pm.size(), room) & room;
    if (apart(painted(false)) < apart(painted(true)))
        out << QStringLiteral("QLabel %1 shows %2x%3 of its picture of %4x%5")
                   .arg(label->objectName())
                   .arg(both.width())
                   .arg(both.height())
                   .arg(pm.width())
                   .arg(pm.height());
}

// A table that hides columns sideways (scrolled, or cut where it does not scroll), whatever room
// its window has: at 1024 x 600 the second table of «Таблицы коэффициентов использования.» hid
// its «КИ». A list of saved calculations, whose names give way to the values beside them, scrolls
// sideways where its values alone are wider than the screen, as a user of such a list expects
// (the deep electrode's has some forty of them). A picture a scroll area shows at its own size (a
// plan with its rulers) hides its side the same way while its window has the room on the screen
// to grow by it.
void checkTableWhole(QWidget* w, QStringList& out)
{
    const int wide = (w->window()->geometry() + WindowFrameMargins(w->window())).width();
    if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && !area->widgetResizable()) {
        const int hidden = area->widget()->width() - area->viewport()->width();
        if (hidden > 0 && wide + hidden <= screen().width())
            out << QStringLiteral("%1 %2 hides %3 px of its picture sideways in a window %4 px wide")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(hidden)
                       .arg(wide);
        return;
    }
    auto* table = qobject_cast<QTableView*>(w);
    if (!table || !table->model() || table->model()->columnCount() == 0) return;
    const int hidden = table->horizontalHeader()->length() - table->viewport()->width();
    if (hidden <= 0) return;
    bool names = false;
    for (int c = 0; c < table->horizontalHeader()->count(); ++c) names = names || GivesWayDownTo(table, c) >= 0;
    if (names && ColumnsWidth(table) > screen().width()) return;
    out << QStringLiteral("%1 %2 hides %3 px of its columns in a window %4 px wide")
               .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
               .arg(hidden)
               .arg(wide);
}

// A column of a table that cuts its title or a value, whatever room the table or its window could
// give it: «при р<=500…» with 115 px of the grid free, «при р‹=10…» beside Рмин, Рмакс, Uлин and R
// of about 100 px each for five characters, a book's name ending «…перераб. и доп. - М.: ...» on a
// narrow screen. A cell that wraps its text into its row's height is whole, unless the column is
// narrower than its longest word («Uлин=6…» in a column of 72 px).
void checkColumnsWhole(QWidget* w, QStringList& out)
{
    auto* table = qobject_cast<QTableView*>(w);
    if (!table || !table->model() || table->model()->columnCount() == 0) return;
    const QHeaderView* header = table->horizontalHeader();
    // Room for a couple of letters at least: a pixel or two beside the columns shows nothing more.
    const int letters = 2 * QFontMetrics(table->font()).averageCharWidth();
    const int free = table->viewport()->width() - header->length();
    std::vector<int> needs(size_t(header->count()), 0);
    int spare = 0;
    QString wide;  // the column with the most room to spare
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        needs[size_t(c)] = std::max(static_cast<const QAbstractItemView*>(table)->sizeHintForColumn(c), header->sectionSizeHint(c));
        if (const int more = header->sectionSize(c) - needs[size_t(c)]; more > spare) {
            spare = more;
            wide = table->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    const int window = (w->window()->geometry() + WindowFrameMargins(w->window())).width();
    const auto wrappedWhole = [table](int c) {
        if (!table->wordWrap()) return false;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.rect = QRect(0, 0, table->columnWidth(c), table->rowHeight(row));
            option.features |= QStyleOptionViewItem::WrapText;
            const QModelIndex cell = table->model()->index(row, c);
            QAbstractItemDelegate* delegate = table->itemDelegateForIndex(cell);
            if (delegate->sizeHint(option, cell).height() > table->rowHeight(row)) return false;
        }
        return true;
    };
    // The widest word of the column's texts: a column narrower than that cuts it whatever it wraps.
    const auto longestWord = [table](int c) {
        const QFontMetrics fm(table->font());
        int widest = 0;
        QString word;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            for (const QString& w : table->model()->index(row, c).data().toString().split(u' ', Qt::SkipEmptyParts))
                if (const int width = fm.horizontalAdvance(w); width > widest) {
                    widest = width;
                    word = w;
                }
        return std::pair{widest, word};
    };
    for (int c = 0; c < header->count(); ++c) {
        if (header->isSectionHidden(c)) continue;
        const int size = header->sectionSize(c);
        if (needs[size_t(c)] <= size) continue;
        const auto [word, which] = longestWord(c);
        // Room for the word beside the cell's margins (a letter's width).
        const bool broken = word + QFontMetrics(table->font()).averageCharWidth() > size;
        const bool whole = !broken && wrappedWhole(c);
        if (whole) continue;
        const QString beside = broken ? QStringLiteral("its word «%1» %2 px wide").arg(which).arg(word)
                               : free >= letters ? QStringLiteral("%1 px left empty").arg(free)
                               : spare >= letters
                                   ? QStringLiteral("«%1» %2 px wider than it needs").arg(wide).arg(spare)
                                   : QStringLiteral("a window %1 px wide on a screen %2 px wide").arg(window).arg(screen().width());
        out << QStringLiteral("%1 %2: column «%3» %4 px cuts what needs %5 px beside %6")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                        table->model()->headerData(c, Qt::Horizontal).toString())
                   .arg(size)
                   .arg(needs[size_t(c)])
                   .arg(beside);
    }
}

// A text box too low to show four lines.
void checkTextHeight(QWidget* w, QStringList& out)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area || (!qobject_cast<QPlainTextEdit*>(w) && !qobject_cast<QTextEdit*>(w))) return;
    const int lines = area->viewport()->height() / QFontMetrics(w->font()).lineSpacing();
    if (lines < 4)
        out << QStringLiteral("%1 %2 shows %3 lines in %4 px")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(lines)
                   .arg(area->viewport()->height());
}

// A layer table that hides columns sideways; a tab bar that cuts or scrolls its titles.
void checkTablesAndTabs(QWidget* w, QStringList& out)
{
    // The layer tables a form asks to be filled before it calculates, and the tables of layers
    // the user keeps.
    const auto layers = [](const QWidget* t) {
        for (const QWidget* p = t->parentWidget(); p; p = p->parentWidget())
            if (p->inherits("TLayerGrid")) return true;
        return false;
    };
    if (auto* table = qobject_cast<QTableView*>(w); table && table->model() && layers(table)) {
        if (table->horizontalScrollBar()->maximum() > 0)
            out << QStringLiteral("%1 %2 hides columns sideways: %3 px more than its %4 px")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                       .arg(table->horizontalScrollBar()->maximum())
                       .arg(table->viewport()->width());
        return;
    }
    auto* bar = qobject_cast<QTabBar*>(w);
    if (!bar || bar->count() == 0) return;
    const int need = bar->sizeHint().width();  // every tab at its own size
    if (need > bar->width() + 1)
        out << QStringLiteral("QTabBar of %1 cuts its titles: %2 px in %3 px")
                   .arg(bar->parentWidget() ? bar->parentWidget()->objectName() : QString())
                   .arg(need)
                   .arg(bar->width());
}

// A range hint ("( 0,5 .. 6 )") on a row apart from every field beside it.
void checkHintBeside(QWidget* w, QStringList& out)
{
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->wordWrap()) return;
    const QString text = label->text().trimmed();
    static const QRegularExpression range(QStringLiteral(R"(^\(.*\d.*(\.\.|<|>|…).*\)$|^\(.*(\.\.|<|>|…).*\d.*\)$)"));
    int letters = 0;  // a range names a value by a symbol or two ("То"), a remark says more
    for (const QChar c : text) letters += c.isLetter();
    if (!range.match(text).hasMatch() || letters > 6) return;
    QWidget* parent = label->parentWidget();
    const int middle = label->geometry().center().y();
    bool beside = false;
    for (QWidget* f : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!f->isVisible() || (!qobject_cast<QLineEdit*>(f) && !qobject_cast<QComboBox*>(f) && !qobject_cast<QAbstractSpinBox*>(f)))
            continue;
        beside = beside || (f->geometry().top() <= middle && middle <= f->geometry().bottom());
    }
    if (!beside) {
        out << QStringLiteral("QLabel %1 «%2» stands apart from its field").arg(label->objectName(), text);
        return;
    }
    // On its field's row, just after what the rows of its column of hints hold: the field, its
    // spin buttons, or whatever reaches furthest in those rows.
    constexpr int kHintGap = 40;
    int top = label->y(), bottom = label->geometry().bottom();
    for (const QLabel* other : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (other->isVisible() && std::abs(other->x() - label->x()) <= 1 && range.match(other->text().trimmed()).hasMatch()) {
            top = std::min(top, other->y());
            bottom = std::max(bottom, other->geometry().bottom());
        }
    int reach = -1;
    for (const QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = c->geometry();
        if (!c->isVisible() || g.right() >= label->x() || g.bottom() < top || g.top() > bottom) continue;
        reach = std::max(reach, qobject_cast<const QLabel*>(c) ? c->x() + paintedRight(c) - 1 : g.right());
    }
    if (reach >= 0 && label->x() - reach > kHintGap) {
        out << QStringLiteral("QLabel %1 «%2» stands %3 px right of what its row holds")
                   .arg(label->objectName(), text)
                   .arg(label->x() - reach);
        return;
    }
    // Nor further from its own field than the column's rows of three spin buttons hold it: past
    // a "..." beside them it reads as the hint of whatever stands right of it.
    int own = -1;
    for (const QWidget* c : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = c->geometry();
        if (!c->isVisible() || g.right() >= label->x() || g.bottom() < label->y() || g.top() > label->geometry().bottom()) continue;
        own = std::max(own, qobject_cast<const QLabel*>(c) ? c->x() + paintedRight(c) - 1 : g.right());
    }
    // Where the column's other rows hold three spin buttons (63 px), its hint stands after them.
    constexpr int kOwnRowGap = 72;
    if (own >= 0 && label->x() - own > kOwnRowGap)
        out << QStringLiteral("QLabel %1 «%2» stands %3 px right of its field")
                   .arg(label->objectName(), text)
                   .arg(label->x() - own);
}

// Whether the label names a field: its buddy, or a field beside it on its row.
bool namesField(const QLabel* l)
{
    if (l->buddy()) return true;
    const int middle = l->geometry().center().y();
    for (const QWidget* f : l->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!f->isVisible() || f->x() <= l->x() ||
            (!qobject_cast<const QLineEdit*>(f) && !qobject_cast<const QComboBox*>(f) && !qobject_cast<const QAbstractSpinBox*>(f)))
            continue;
        if (f->geometry().top() <= middle && middle <= f->geometry().bottom()) return true;
    }
    return false;
}

// The lines of a label's plain text as it breaks them at its width.
struct WrappedLines {
    QStringList lines;
    qreal widest = 0, last = 0;
};
WrappedLines wrappedLines(const QLabel* l)
{
    const QString text = plain(l->text());
    QTextLayout layout(text, l->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const int width = l->contentsRect().width() - 2 * std::max(l->margin(), 0);
    WrappedLines out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out.lines << text.mid(line.textStart(), line.textLength()).trimmed();
        out.last = line.naturalTextWidth();
        out.widest = std::max(out.widest, out.last);
    }
    layout.endLayout();
    return out;
}

// The least width at which a plain text breaks into `lines` lines or fewer.
int widthForLines(const QString& text, const QFont& font, int lines)
{
    const auto count = [&](int width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int n = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++n;
        }
        layout.endLayout();
        return n;
    };
    int low = 1, high = textWidth(text, font) + 1;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (count(mid) <= lines) high = mid;
        else low = mid + 1;
    }
    return high;
}

// The room of a tab widget's page that is the tab widget's: a page stands as tall as the
// tallest. Beside a calculation order that scrolls, a page may stand as tall as its tab widget
// prefers (a picture at its own size). While the body scrolls (`bodyScrolls`), only what the
// tallest page needs is the tab widget's: room beyond it is the column's beside it, which the body
// could have had.
int roomOfTabs(const QWidget* w, bool bodyScrolls = false)
{
    const auto asks = [bodyScrolls](const QWidget* page) {
        const QLayout* l = page->layout();
        return bodyScrolls ? std::max(l ? l->totalMinimumSize().height() : 0, page->minimumSizeHint().height())
                           : std::max(l ? l->totalSizeHint().height() : 0, page->sizeHint().height());
    };
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const auto* pages = qobject_cast<const QStackedWidget*>(p->parentWidget());
        if (!pages) continue;
        if (!bodyScrolls) return std::max(0, p->height() - asks(p));
        int tallest = 0;
        for (int i = 0; i < pages->count(); ++i) tallest = std::max(tallest, asks(pages->widget(i)));
        return std::max(0, std::min(p->height(), tallest) - asks(p));
    }
    return 0;
}

// The bands of 100 px or more left empty at the foot of the widget's layouts (a column shorter
// than its neighbour, a frame taller than what it holds; not the room a page has for its tab
// widget's taller page), in the window's coordinates.
void collectEmptyBands(QWidget* w, QWidget* window, QList<QRect>& out, bool bodyScrolls = false)
{
    constexpr int kBand = 100;
    QLayout* l = w->layout();
    if (!l || l->geometry().width() < kBand) return;
    const int tabs = roomOfTabs(w, bodyScrolls);
    QList<QLayout*> layouts{l};
    for (int i = 0; i < layouts.size(); ++i) {
        const QLayout* at = layouts[i];
        int bottom = -1;
        for (int n = 0; n < at->count(); ++n) {
            QLayoutItem* item = at->itemAt(n);
            if (item->layout()) layouts << item->layout();
            if (!item->isEmpty() && !item->spacerItem()) bottom = std::max(bottom, item->geometry().bottom());
        }
        const QRect g = at->geometry();
        if (bottom >= 0 && g.width() >= kBand && g.bottom() - bottom - tabs >= kBand)
            out << QRect(w->mapTo(window, QPoint(g.left(), bottom + 1)), QPoint(w->mapTo(window, g.bottomRight())));
    }
}

// Room of 100 px or more inside a control that shows nothing there: a picture's label taller
// than the picture it paints, a label taller than its lines, a table below its last row (beside
// a calculation order that scrolls: a table the user fills keeps a few rows to add to where the
// body scrolls); and a control standing in a cell of its layout that much taller than itself.
void collectRoomInside(QWidget* w, QWidget* window, bool orderScrolls, bool bodyScrolls, QStringList& out)
{
    constexpr int kBand = 100;
    int shows = -1;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->parentWidget() && label->parentWidget()->objectName() == QLatin1String("qt_scrollarea_viewport")) return;
        const QRect room = label->contentsRect();
        if (!label->pixmap().isNull()) {
            const QSize pm = label->pixmap().size();
            shows = pm.width() <= room.width() && pm.height() <= room.height() ? pm.height()
                                                                               : pm.scaled(room.size(), Qt::KeepAspectRatio).height();
        } else if (!label->text().isEmpty()) {
            shows = label->wordWrap() ? label->heightForWidth(label->width())
                                      : int(label->text().count(u'\n') + 1) * label->fontMetrics().lineSpacing();
        }
        if (shows >= 0) shows += label->height() - room.height();
    } else if (const auto* table = qobject_cast<const QTableView*>(w); table && table->model()) {
        // A list of records not made yet (saved calculations) holds its room for them.
        if (!orderScrolls || table->verticalScrollBar()->maximum() > 0 || table->model()->rowCount() == 0) return;
        shows = table->height() - table->viewport()->height();
        for (int row = 0; row < table->model()->rowCount(); ++row) shows += table->rowHeight(row);
    }
    // A page shorter than another of its tab widget stands as tall as that one: that room is the
    // tab widget's.
    if (shows >= 0 && w->height() - shows - roomOfTabs(w->parentWidget(), bodyScrolls) >= kBand) {
        out << QStringLiteral("%1 %2 holds %3 px that show nothing at %4,%5")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(w->height() - shows)
                   .arg(w->mapTo(window, QPoint()).x())
                   .arg(w->mapTo(window, QPoint()).y());
        return;
    }
    // Centred or aligned in a cell of its layout taller than itself.
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->layout() || w->isWindow()) return;
    QList<const QLayout*> layouts{parent->layout()};
    for (int i = 0; i < layouts.size(); ++i)
        for (int n = 0; n < layouts[i]->count(); ++n) {
            QLayoutItem* item = layouts[i]->itemAt(n);
            if (item->layout()) layouts << item->layout();
            if (item->widget() != w) continue;
            if (const int spare = item->geometry().height() - w->height(); spare >= kBand)
                out << QStringLiteral("%1 %2 stands in a cell %3 px taller than itself at %4,%5")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                           .arg(spare)
                           .arg(w->mapTo(window, QPoint()).x())
                           .arg(w->mapTo(window, QPoint()).y());
            return;
        }
}

// A field's caption wrapped into three lines or more.
struct Squeezed {
    const QLabel* label;
    int lines;
};
void collectSqueezed(QWidget* w, QList<Squeezed>& out)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || !l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()) || !namesField(l)) return;
    if (const int n = int(wrappedLines(l).lines.size()); n >= 3) out.append({l, n});
}

// What a text box or a panel of controls scrolled within the window hides: its height beyond
// what it shows; 0 for a list, a table or a picture, which may scroll over any size.
int hiddenHeight(const QAbstractScrollArea* a)
{
    const int hidden = a->verticalScrollBar()->maximum();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(a)) return hidden * QFontMetrics(box->font()).lineSpacing();
    if (qobject_cast<const QTextEdit*>(a)) return hidden;
    const auto* area = qobject_cast<const QScrollArea*>(a);
    return area && area->widget() && area->widget()->layout() ? hidden : 0;
}

void checkVisible(QWidget* root, QWidget* window, QStringList& out, void (*check)(QWidget*, QStringList&))
{
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        if (w->window() != window) continue;  // a window of its own is walked by itself
        check(w, out);
    }
}

// The layouts take the change in: the events it posted, three turns over.
void layOutAgain()
{
    for (int round = 0; round < 3; ++round) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Runs `look` over the window as shown, then over each page its tab widgets hide, in view and
// laid out in turn; the pages shown before are shown again.
void lookAtEveryPage(QWidget* window, const std::function<void(QWidget* page)>& look)
{
    look(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            // The page's layout settles: a wrapped label shown takes the height of its lines at
            // the width it was given, and the layouts above it follow.
            layOutAgain();
            look(tabs->widget(i));
        }
        tabs->setCurrentIndex(shown);
        layOutAgain();  // as it shows, for the checks that follow
    }
}

// What a check that looks at every page does with one in view: it adds its lines to `out`. Empty
// for a window it has nothing to look for in.
using Look = std::function<void(QWidget* page, QStringList& out)>;

// The lines of a look over the window as shown and over every page its tab widgets hide.
QStringList linesOf(QWidget* window, const Look& look)
{
    QStringList out;
    if (look) lookAtEveryPage(window, [&](QWidget* page) { look(page, out); });
    out.removeDuplicates();
    return out;
}

// A check of each visible control of the page.
Look eachControl(QWidget* window, void (*check)(QWidget*, QStringList&))
{
    return [window, check](QWidget* page, QStringList& out) { checkVisible(page, window, out, check); };
}

QStringList checkPages(QWidget* window, void (*check)(QWidget*, QStringList&)) { return linesOf(window, eachControl(window, check)); }

Look wrappedLook(QWidget* window);
Look squeezedLook(QWidget* window);
Look scrollingLook(QWidget* window);

}  // namespace

void settle(QWidget* window)
{
    QSize before;
    for (int round = 0; round < 10 && window->size() != before; ++round) {
        before = window->size();
        while (CoalescedCallWaits(window)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        for (int i = 0; i < 3; ++i) {
            QApplication::sendPostedEvents();
            QApplication::processEvents();
        }
    }
}

QSize minimumOf(const QWidget* window)
{
    QSize m = window->minimumSize();
    const QSize hint = window->layout() ? window->layout()->totalMinimumSize() : window->minimumSizeHint();
    if (m.width() <= 0) m.setWidth(std::max(0, hint.width()));
    if (m.height() <= 0) m.setHeight(std::max(0, hint.height()));
    return m;
}

QStringList onEveryPage(QWidget* window, void (*check)(QWidget*, QStringList&)) { return checkPages(window, check); }

QStringList clippedTexts(QWidget* window) { return checkPages(window, checkOne); }

QStringList unlikePages(QWidget* window)
{
    QStringList out;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(window)) continue;
        // The frames of the program's own classes that each page holds, by class.
        QMap<QByteArray, QList<QPair<int, QWidget*>>> kinds;
        for (int i = 0; i < tabs->count(); ++i)
            for (QWidget* frame : tabs->widget(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QByteArray kind = frame->metaObject()->className();
                if (!kind.startsWith('Q') && frame->isVisibleTo(tabs->widget(i))) kinds[kind] << qMakePair(i, frame);
            }
        const int shown = tabs->currentIndex();
        for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
            if (kind.value().size() < 2) continue;
            // Where each named control of a frame stands in it, with its page in view: its row
            // (a text of another length may move it sideways).
            QList<QMap<QString, QRect>> places;
            for (const auto& [page, frame] : kind.value()) {
                tabs->setCurrentIndex(page);
                QApplication::processEvents();
                QMap<QString, QRect> at;
                for (QWidget* w : frame->findChildren<QWidget*>())
                    if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_") && w->isVisibleTo(frame))
                        at.insert(w->objectName(), QRect(w->mapTo(frame, QPoint()), w->size()));
                places << at;
            }
            for (int other = 1; other < places.size(); ++other)
                for (auto it = places[0].cbegin(); it != places[0].cend(); ++it) {
                    const QRect there = places[other].value(it.key());
                    if (!there.isNull() && (there.y() != it.value().y() || there.height() != it.value().height()))
                        out << QStringLiteral("%1 %2 on «%3»: %4,%5 %6x%7, on «%8»: %9,%10 %11x%12")
                                   .arg(QString::fromLatin1(kind.key()), it.key(), tabs->tabText(kind.value()[0].first))
                                   .arg(it.value().x()).arg(it.value().y()).arg(it.value().width()).arg(it.value().height())
                                   .arg(tabs->tabText(kind.value()[other].first))
                                   .arg(there.x()).arg(there.y()).arg(there.width()).arg(there.height());
                }
        }
        tabs->setCurrentIndex(shown);
    }
    return out;
}

QStringList sidewaysScrolls(QWidget* window) { return checkPages(window, checkSideways); }

QStringList sidewaysTexts(QWidget* window) { return checkPages(window, checkTextWidth); }

QStringList cutControls(QWidget* window) { return checkPages(window, checkCut); }

QStringList lowTextBoxes(QWidget* window) { return checkPages(window, checkTextHeight); }

QStringList hiddenColumnsAndTitles(QWidget* window) { return checkPages(window, checkTablesAndTabs); }

QStringList hintsApart(QWidget* window) { return checkPages(window, checkHintBeside); }

QStringList wrappedWithRoomToSpare(QWidget* window) { return linesOf(window, wrappedLook(window)); }

namespace {

// What the window needs and has is read as it shows, before a page is turned to.
Look wrappedLook(QWidget* window)
{
    const QWidget* content = ScrolledContent(window);
    const QLayout* layout = content ? content->layout() : window->layout();
    if (!layout) return {};
    // What the window needs as its labels stand, against the screen's room beside its frame.
    const int need = layout->totalMinimumSize().width() + (content ? window->width() - content->width() : 0);
    const QMargins frame = WindowFrameMargins(window);
    const int room = screen().width() - frame.left() - frame.right();
    constexpr int kSlack = 16;  // the fitting's own margins (a scroll bar's width, the frame's reading)
    // With each page in view: a label of a page not in view is laid out once it is.
    return [window, need, room](QWidget*, QStringList& out) {
        for (const QLabel* l : window->findChildren<QLabel*>()) {
            // The fitting's labels, and a field's caption its form wraps.
            const bool fitted = l->property("wrappedToFit").toBool();
            if (!l->isVisibleTo(window) || !(fitted || (l->wordWrap() && !l->text().isEmpty() && namesField(l)))) continue;
            const QString text = plain(l->text());
            if (l->contentsRect().width() >= textWidth(text, l->font())) continue;
            // In a line fewer the label asks that much width at least: the window's need grows by
            // no more than what that adds to the label's own least width.
            const int lines = Qt::mightBeRichText(text) ? 2 : int(wrappedLines(l).lines.size());
            const int fewer = lines > 2 ? widthForLines(text, l->font(), lines - 1) : textWidth(text, l->font());
            const int least = l->minimumWidth() > 0 ? l->minimumWidth() : l->minimumSizeHint().width();
            if (need + fewer - least + kSlack <= room)
                out << describe(l, text, fewer, l->width()) +
                           QStringLiteral(" in %1 lines, the window needs %2 px of %3").arg(lines).arg(need).arg(room);
        }
    };
}

}  // namespace

QStringList lastWordsAlone(QWidget* window)
{
    QStringList out;
    for (const QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->property("wrappedToFit").toBool() || !l->isVisibleTo(window) || Qt::mightBeRichText(l->text())) continue;
        const QString text = plain(l->text());
        const WrappedLines lines = wrappedLines(l);
        // Two words may well stand one a line where the room asks; a short word under long lines
        // reads as left over.
        if (lines.lines.size() > 1 && text.count(u' ') > 1 && !lines.lines.last().contains(u' ') && lines.last * 3 < lines.widest)
            out << describe(l, text, textWidth(text, l->font()), l->contentsRect().width() - 2 * std::max(l->margin(), 0)) +
                       QStringLiteral(": «%1» alone on its last line").arg(lines.lines.last());
    }
    return out;
}

QStringList squeezedBesideEmptyBands(QWidget* window) { return linesOf(window, squeezedLook(window)); }

namespace {

Look squeezedLook(QWidget* window)
{
    // With each page in view: a hidden page's controls have no place.
    return [window](QWidget*, QStringList& out) {
        QList<QRect> bands;
        QList<Squeezed> squeezed;
        collectEmptyBands(window, window, bands);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->window() != window) continue;
            collectEmptyBands(w, window, bands);
            collectSqueezed(w, squeezed);
        }
        // The room lies in the caption's window: the parts could be arranged to give it.
        if (bands.isEmpty()) return;
        const QRect& band = bands.first();
        for (const Squeezed& s : squeezed)
            out << QStringLiteral("QLabel %1 «%2» in %3 lines %4 px wide, %5 px left empty at %6,%7 (%8 px wide)")
                       .arg(s.label->objectName(), plain(s.label->text()))
                       .arg(s.lines)
                       .arg(s.label->width())
                       .arg(band.height())
                       .arg(band.x())
                       .arg(band.y())
                       .arg(band.width());
    };
}

// The text box of the calculation order: the one its caption "Порядок расчета:" stands over or
// beside; null where the order is a line or there is none.
QPlainTextEdit* orderBox(QWidget* window)
{
    for (const QLabel* caption : window->findChildren<QLabel*>()) {
        if (!caption->isVisibleTo(window) || !caption->text().startsWith(QStringLiteral("Порядок расчета"))) continue;
        const QRect at(caption->mapTo(window, QPoint()), caption->size());
        QPlainTextEdit* nearest = nullptr;
        int distance = 0;
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>()) {
            if (!box->isVisibleTo(window)) continue;
            const QRect b(box->mapTo(window, QPoint()), box->size());
            const int d = std::max(std::abs(b.top() - at.bottom()), 0) + std::max(b.left() - at.right(), 0) +
                          std::abs(b.left() - at.left());
            if ((b.top() >= at.bottom() - 2 || b.left() >= at.right()) && (!nearest || d < distance)) {
                nearest = box;
                distance = d;
            }
        }
        if (nearest && distance < 40) return nearest;
    }
    return nullptr;
}

// The read-only line of the calculation order its caption "Порядок расчета:" stands beside; null
// where the order is a box or there is none.
QLineEdit* orderLine(QWidget* window)
{
    for (const QLabel* caption : window->findChildren<QLabel*>()) {
        if (!caption->isVisibleTo(window) || !caption->text().startsWith(QStringLiteral("Порядок расчета"))) continue;
        const QRect at(caption->mapTo(window, QPoint()), caption->size());
        for (QLineEdit* line : window->findChildren<QLineEdit*>()) {
            if (!line->isVisibleTo(window) || !line->isReadOnly()) continue;
            const QRect l(line->mapTo(window, QPoint()), line->size());
            if (l.left() >= at.right() && l.left() - at.right() < 40 && l.top() <= at.center().y() && at.center().y() <= l.bottom())
                return line;
        }
    }
    return nullptr;
}

const QScrollArea* bodyArea(const QWidget* window)
{
    const QWidget* body = ScrolledContent(window);
    return body ? qobject_cast<const QScrollArea*>(body->parentWidget()->parentWidget()) : nullptr;
}

bool bodyScrolls(const QWidget* window)
{
    const QScrollArea* area = bodyArea(window);
    return area && area->verticalScrollBar()->maximum() > 0;
}

}  // namespace

QStringList emptyBandsWhileScrolling(QWidget* window)
{
    const QPlainTextEdit* order = orderBox(window);
    const bool orderScrolls = order && order->verticalScrollBar()->maximum() > 0;
    const bool body = bodyScrolls(window);
    if (!body && !orderScrolls) return {};
    // The window as it shows: a page a tab widget holds shorter than another is the tab widget's.
    QList<QRect> bands;
    QStringList inside;
    collectEmptyBands(window, window, bands, body);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && w->window() == window) {
            collectEmptyBands(w, window, bands, body);
            collectRoomInside(w, window, orderScrolls, body, inside);
        }
    const QString scrolling = body ? QStringLiteral("the body") : QStringLiteral("the calculation order");
    QStringList out;
    for (const QRect& band : bands)
        out << QStringLiteral("%1 px left empty at %2,%3 (%4 px wide) while %5 scrolls")
                   .arg(band.height())
                   .arg(band.x())
                   .arg(band.y())
                   .arg(band.width())
                   .arg(scrolling);
    for (const QString& line : inside) out << line + QStringLiteral(" while ") + scrolling + QStringLiteral(" scrolls");
    out.removeDuplicates();
    return out;
}

QStringList orderBoxSqueezed(QWidget* window)
{
    constexpr int kLines = 10;
    const QPlainTextEdit* order = orderBox(window);
    if (!order || order->verticalScrollBar()->maximum() == 0) return {};
    const int lines = order->viewport()->height() / order->fontMetrics().lineSpacing();
    const int tall = (window->geometry() + WindowFrameMargins(window)).height();
    if (lines >= kLines || tall + order->fontMetrics().lineSpacing() > screen().height()) return {};
    return {QStringLiteral("QPlainTextEdit %1 shows %2 lines of the calculation order, %3 more to scroll, in a window %4 px high")
                .arg(order->objectName())
                .arg(lines)
                .arg(order->verticalScrollBar()->maximum())
                .arg(tall)};
}

QStringList orderOutOfView(QWidget* window)
{
    // The order's first lines: the device it calculates and the installation it serves.
    constexpr int kFirstLines = 6;
    constexpr int kLines = 10;  // what an order box asks where its window has the room
    if (!bodyScrolls(window)) return {};
    const QScrollArea* area = bodyArea(window);
    const QWidget* body = area->widget();
    const int view = area->viewport()->height();  // what shows of the body scrolled to its top
    const int scrolls = area->verticalScrollBar()->maximum();
    QStringList out;
    if (const QPlainTextEdit* box = orderBox(window)) {
        const int spacing = box->fontMetrics().lineSpacing();
        const int top = box->viewport()->mapTo(body, QPoint()).y();
        const int lines = std::clamp(view - top, 0, box->viewport()->height()) / spacing;
        if (lines < kFirstLines)
            out << QStringLiteral("QPlainTextEdit %1 shows %2 lines of the calculation order as the form opens, its body scrolling %3 px")
                       .arg(box->objectName())
                       .arg(lines)
                       .arg(scrolls);
        // What it asks beyond ten lines at least, not what a tall column beside it leaves it.
        const int asks = std::max(box->minimumHeight(), box->minimumSizeHint().height()) - (box->height() - box->viewport()->height());
        if (const int beyond = asks - kLines * spacing - 2 * int(box->document()->documentMargin()); beyond > 0 && beyond >= scrolls)
            out << QStringLiteral("QPlainTextEdit %1 asks %2 px beyond ten lines of the calculation order while the body scrolls %3 px")
                       .arg(box->objectName())
                       .arg(beyond)
                       .arg(scrolls);
    } else if (const QLineEdit* line = orderLine(window)) {
        const int bottom = line->mapTo(body, QPoint(0, line->height())).y();
        if (bottom > view)
            out << QStringLiteral("QLineEdit %1 of the calculation order stands %2 px below the body's view as the form opens")
                       .arg(line->objectName())
                       .arg(bottom - view);
    }
    return out;
}

QStringList requiredOutOfView(QWidget* window)
{
    const QScrollArea* area = bodyArea(window);
    const QWidget* body = area ? area->widget() : nullptr;
    QStringList out;
    QList<const QLineEdit*> fields;
    for (const TfrmEU* frame : window->findChildren<TfrmEU*>()) fields << frame->EditRsu << frame->EditRtreb;
    for (const QLineEdit* field : fields) {
        if (!field->isVisibleTo(window)) continue;
        const QString name = field->objectName();
        // Up to the window, each panel it stands in shows it whole; the body scrolled to its top
        // shows what its view's height holds.
        for (const QWidget* p = field->parentWidget(); p; p = p->parentWidget()) {
            const bool view = body && p == area->viewport();
            const QRect at(field->mapTo(view ? body : p, QPoint()), field->size());
            const QRect room = view ? QRect(QPoint(), QSize(body->width(), p->height())) : p->rect();
            if (!room.contains(at)) {
                out << QStringLiteral("%1 of the installation frame stands %2 px beyond the bottom of %3 %4 after the calculation")
                           .arg(name)
                           .arg(std::max(0, at.bottom() - room.bottom()))
                           .arg(QString::fromLatin1(p->metaObject()->className()), p->objectName());
                break;
            }
            if (p == window) break;
        }
    }
    return out;
}

QStringList croppedPictures(QWidget* window) { return checkPages(window, checkPictureWhole); }

QStringList tablesHidingColumns(QWidget* window) { return checkPages(window, checkTableWhole); }

QStringList columnsCut(QWidget* window) { return checkPages(window, checkColumnsWhole); }

QStringList scrollingWhileRoomToGrow(QWidget* window) { return linesOf(window, scrollingLook(window)); }

namespace {

// The window's height is read as it shows, before a page is turned to.
Look scrollingLook(QWidget* window)
{
    const int tall = (window->geometry() + WindowFrameMargins(window)).height();
    const QWidget* body = ScrolledContent(window);
    // With each page in view: a page that is not may scroll its own panel once turned to.
    return [window, tall, body](QWidget*, QStringList& out) {
        for (const QAbstractScrollArea* a : window->findChildren<QAbstractScrollArea*>()) {
            if (!a->isVisibleTo(window) || a->window() != window || (body && a->isAncestorOf(body))) continue;
            if (const int hidden = hiddenHeight(a); hidden > 0 && tall + hidden <= screen().height())
                out << QStringLiteral("%1 %2 scrolls %3 px in a window %4 px high")
                           .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName())
                           .arg(hidden)
                           .arg(tall);
        }
    };
}

// The look of a check that looks at every page (empty without a window); none for another check.
std::optional<Look> lookOf(Check check, QWidget* window)
{
    struct Entry {
        Check check;
        Look (*look)(QWidget*);
    };
    static const Entry kLooks[] = {
        {clippedTexts, [](QWidget* w) { return eachControl(w, checkOne); }},
        {sidewaysScrolls, [](QWidget* w) { return eachControl(w, checkSideways); }},
        {sidewaysTexts, [](QWidget* w) { return eachControl(w, checkTextWidth); }},
        {cutControls, [](QWidget* w) { return eachControl(w, checkCut); }},
        {lowTextBoxes, [](QWidget* w) { return eachControl(w, checkTextHeight); }},
        {hiddenColumnsAndTitles, [](QWidget* w) { return eachControl(w, checkTablesAndTabs); }},
        {hintsApart, [](QWidget* w) { return eachControl(w, checkHintBeside); }},
        {croppedPictures, [](QWidget* w) { return eachControl(w, checkPictureWhole); }},
        {tablesHidingColumns, [](QWidget* w) { return eachControl(w, checkTableWhole); }},
        {columnsCut, [](QWidget* w) { return eachControl(w, checkColumnsWhole); }},
        {wrappedWithRoomToSpare, wrappedLook},
        {squeezedBesideEmptyBands, squeezedLook},
        {scrollingWhileRoomToGrow, scrollingLook},
    };
    for (const Entry& e : kLooks)
        if (e.check == check) return window ? e.look(window) : Look();
    return std::nullopt;
}

}  // namespace

QList<QStringList> together(QWidget* window, const QList<Check>& checks)
{
    QList<QStringList> found(checks.size());
    QList<qsizetype> pages;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < checks.size(); ++i) (lookOf(checks[i], nullptr) ? pages : others) << i;
    // The first sees the window as it opened. Turning to a page not seen before lays it out, and
    // the window may grow with it: the others read it and look once that is done, as one by one
    // they did.
    for (const QList<qsizetype>& part : {pages.mid(0, 1), pages.mid(1)}) {
        QList<std::pair<qsizetype, Look>> looks;
        for (const qsizetype i : part)
            if (Look look = *lookOf(checks[i], window)) looks.append({i, std::move(look)});
        if (!looks.isEmpty())
            lookAtEveryPage(window, [&](QWidget* page) {
                for (const auto& [i, look] : looks) look(page, found[i]);
            });
        for (const auto& [i, look] : looks) found[i].removeDuplicates();
    }
    // The pages shown again as they were: what the others read.
    for (const qsizetype i : others) found[i] = checks[i](window);
    return found;
}

QStringList scrollingInScrollingBody(QWidget* window)
{
    if (!bodyScrolls(window)) return {};
    const QWidget* body = ScrolledContent(window);
    const QPlainTextEdit* order = orderBox(window);
    QStringList out;
    for (const QAbstractScrollArea* a : body->findChildren<QAbstractScrollArea*>()) {
        // The order scrolls a text of any length; a panel of reference gives its height first.
        if (!a->isVisibleTo(window) || a == order || a->property("givesWayDownTo").isValid()) continue;
        if (const int hidden = hiddenHeight(a); hidden > 0)
            out << QStringLiteral("%1 %2 scrolls %3 px of its own in a body that scrolls")
                       .arg(QString::fromLatin1(a->metaObject()->className()), a->objectName())
                       .arg(hidden);
    }
    return out;
}

}  // namespace walk
