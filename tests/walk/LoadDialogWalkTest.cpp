// The dialog that loads a saved calculation, as every registered form opens it, and the
// constructors' project list: the saved names read whole where it has the room (the name column
// takes the width the other columns leave), it opens as wide as they need where the screen has
// room, the width the user adds by hand goes to them, a name still cut shows its end (names often
// differ only there: three names alike but for their last characters read apart as the table
// paints them, opened and narrowed to 900 px) and reads whole in its tooltip, the captions of a
// panel beside the names give them their width before a name is cut, and it opens at one size for
// its caller every time, whichever forms opened it before. Numbers come first: as it opens and at
// its narrowest, every value beside the names reads whole and in view, the names and the soils
// giving way down to a width they still read by; only below that does a table scroll sideways,
// and no dialog opens wider than its screen. Its notes read whole where they stand.
#include "WindowWalk.h"
#include "PaintedText.h"
#include "FormsWalkFixture.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "OpenUnit.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "ScreenFit.h"
#include "TableColumns.h"
#include "btnFrame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

class LoadDialogWalk : public walk::FormsWalk {};

// Two names a user gives, one long: each reads whole in a dialog of the room.
const QStringList kLoadWalkNames{QStringLiteral("Сложный заземлитель в двухслойной земле у подстанции 110 кВ"),
                                 QStringLiteral("Горизонтальная сетка в двухслойной земле, вариант 2")};
// Three names of 120 characters alike but for their last ones: cut, each must show its end.
QStringList loadWalkAlikeNames()
{
    const QString name = QStringLiteral("Вертикальный заземлитель у поверхности земли - длинное наименование расчета для "
                                        "проверки загрузки диалогов, вариант 000%1");
    return {name.arg(1), name.arg(2), name.arg(3)};
}

struct LoadDialogSeen {
    QStringList cut;  // names shown cut while the table had the room for them
    QStringList narrow;  // names shown cut while the screen had the room to open wider
    QStringList byHand;  // names cut that the width added by hand passed by
    QStringList tips;  // names cut that their tooltip does not show whole
    QStringList endsHidden;  // names painted cut but at their end once, or painted as another name is
    QStringList captionsKept;  // captions beside names painted cut that keep the width of one line
    QStringList numbersCut;  // cells beside the names (R) that read cut
    QStringList numbersAside;  // cells beside the names out of view while the names could give way
    QStringList notesCut;  // notes beside the tables not read whole where they stand
    QString tooWide;  // the dialog wider than its screen
    QString dialog;
    QSize size;
    QStringList wrapped;  // the labels wrapped to fit, with their lines
};

// The visible labels of the dialog that were wrapped to fit its room.
QStringList loadWalkWrappedLabels(QDialog* dialog)
{
    QStringList wrapped;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && label->property("wrappedToFit").toBool())
            wrapped << QStringLiteral("\"%1\" in %2 lines").arg(label->text()).arg(label->property("wrapLines").toInt());
    wrapped.sort();
    return wrapped;
}

// The dialog's notes (its "Примечание" lists, the legend of its columns) as they stand in it: each
// line no wider than the part of its list in view, and every line in view, the list not scrolling,
// on a screen of 1280 x 720 or more (at 1280 x 720 the deep electrodes' notes stood past the
// dialog's edge, "Наименование - наименование заземл", the lower one a strip 80 px wide; the Hakel
// electrodes' upper note showed 13 of its 19 lines); on a smaller one, four lines at least.
QStringList loadWalkNotesCut(QDialog* dialog)
{
    QStringList cut;
    for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
        if (!list->isVisible() || list->count() == 0) continue;
        const QRect shown = list->viewport()->visibleRegion().boundingRect();
        const int need = list->sizeHintForColumn(0), line = list->sizeHintForRow(0);
        int rows = 0;
        for (int r = 0; r < list->count(); ++r) rows += list->sizeHintForRow(r);
        const int least = walk::smallScreen() ? std::min(rows, 4 * line) : rows;
        if (need > shown.width() || list->horizontalScrollBar()->maximum() > 0 || shown.height() < least ||
            (!walk::smallScreen() && list->verticalScrollBar()->maximum() > 0))
            cut << QStringLiteral("%1: lines of %2 px, %3 rows of %4 px in all, %5 x %6 px of it in view (\"%7\")")
                       .arg(list->objectName()).arg(need).arg(list->count()).arg(rows).arg(shown.width()).arg(shown.height())
                       .arg(list->item(0)->text().left(40));
    }
    return cut;
}

// The names of the dialog's table of saved calculations that read cut while the columns beside
// leave their column the room to show them.
QStringList loadWalkCutNames(QDialog* dialog)
{
    QStringList cut;
    for (QTableView* table : dialog->findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model) continue;
        int column = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!table->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString() == u"Наименование") column = c;
        if (column < 0) continue;
        int others = 0;
        for (int c = 0; c < model->columnCount(); ++c)
            if (c != column && !table->isColumnHidden(c)) others += table->columnWidth(c);
        const int room = table->viewport()->width() - others;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, column);
            const QString name = cell.data().toString();
            const int need = table->sizeHintForIndex(cell).width();  // as the table draws it
            if (need > table->columnWidth(column) && need <= room)
                cut << QStringLiteral("\"%1\" needs %2 px, its column has %3 of %4")
                           .arg(name).arg(need).arg(table->columnWidth(column)).arg(room);
        }
    }
    return cut;
}

// Whether the table's column gives way to the others: the saved names, a layer's soil.
bool loadWalkGivesWay(const QTableView* table, int column)
{
    return GivesWayDownTo(table, column) >= 0 ||
           table->model()->headerData(column, Qt::Horizontal).toString().startsWith(u"Наименование");
}

// The cells of the columns beside the names (R and the like) that read cut: the names give way,
// never a number ("2364..." for R 2364,77 while the names took the width).
QStringList loadWalkCutBeside(QDialog* dialog, const QString& step)
{
    QStringList cut;
    for (QTableView* table : dialog->findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model) continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table->isColumnHidden(c) || loadWalkGivesWay(table, c)) continue;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex cell = model->index(r, c);
                const int need = table->sizeHintForIndex(cell).width();
                if (need > table->columnWidth(c))
                    cut << QStringLiteral("%1: \"%2\" needs %3 px, its column \"%4\" has %5")
                               .arg(step, cell.data().toString()).arg(need)
                               .arg(model->headerData(c, Qt::Horizontal).toString()).arg(table->columnWidth(c));
            }
        }
    }
    return cut;
}

// The columns beside the names and soils that stand beyond their table's view as it scrolls from
// its start, while the names or soils are wider than the width they read by (their title's where
// the table sets none), or the dialog is narrower than the screen's room: R behind a sideways
// scroll bar while long names took the width.
QStringList loadWalkNumbersAside(QDialog* dialog, const QString& step)
{
    QStringList aside;
    const bool screenWide = dialog->width() >= ScreenRoom(dialog).width() - 1;
    for (QTableView* table : dialog->findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model) continue;
        QStringList giving, beyond;
        bool gaveAll = screenWide;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (table->isColumnHidden(c)) continue;
            const QString title = model->headerData(c, Qt::Horizontal).toString();
            if (loadWalkGivesWay(table, c)) {
                const int least = std::max(GivesWayDownTo(table, c), table->horizontalHeader()->sectionSizeHint(c));
                giving << QStringLiteral("\"%1\" %2 px, its least %3").arg(title).arg(table->columnWidth(c)).arg(least);
                if (table->columnWidth(c) > least + 1) gaveAll = false;
            } else if (table->columnViewportPosition(c) + table->horizontalScrollBar()->value() + table->columnWidth(c) >
                       table->viewport()->width()) {
                beyond << title;
            }
        }
        if (!giving.isEmpty() && !beyond.isEmpty() && !gaveAll)
            aside << QStringLiteral("%1, %2 px wide: %3 beyond the view of %4 px beside %5")
                         .arg(step).arg(dialog->width()).arg(beyond.join(u", ")).arg(table->viewport()->width())
                         .arg(giving.join(u", "));
    }
    return aside;
}

// The dialog at its narrowest: the numbers whole and in view first.
void loadWalkNarrowest(QDialog* dialog, LoadDialogSeen& seen)
{
    const QSize opened = dialog->size();
    dialog->resize(walk::minimumOf(dialog).width(), opened.height());
    walk::settle(dialog);
    const QString step = QStringLiteral("at its narrowest");
    seen.numbersCut << loadWalkCutBeside(dialog, step);
    seen.numbersAside << loadWalkNumbersAside(dialog, step);
    dialog->resize(opened);
    walk::settle(dialog);
}

// The dialog's table of saved calculations, and its name column; null when it has none.
std::pair<QTableView*, int> loadWalkNameColumn(QDialog* dialog)
{
    for (QTableView* table : dialog->findChildren<QTableView*>()) {
        QAbstractItemModel* model = table->model();
        if (!table->isVisible() || !model) continue;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!table->isColumnHidden(c) && model->headerData(c, Qt::Horizontal).toString().startsWith(u"Наименование"))
                return {table, c};
    }
    return {nullptr, -1};
}

// The names of the column that read cut, with their cells.
QList<QModelIndex> loadWalkCutCells(QTableView* table, int column)
{
    QList<QModelIndex> cut;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        const QModelIndex cell = table->model()->index(r, column);
        if (table->sizeHintForIndex(cell).width() > table->columnWidth(column)) cut << cell;
    }
    return cut;
}

// The names of the column as the table paints them (each cell scrolled into view): one line per
// name painted cut elsewhere than once in its middle (its end not shown, or cut twice), and per
// name painted as another one is. `cutOut` tells whether a name was painted cut.
QStringList loadWalkEndsHidden(QTableView* table, int column, bool* cutOut = nullptr)
{
    QStringList hidden;
    QHash<QString, QString> names;  // what was painted, for which name
    bool cut = false;
    QList<walk::PaintedRun> runs = walk::paintedTexts(table->viewport());
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        const QModelIndex cell = table->model()->index(r, column);
        const QString name = cell.data().toString();
        if (!table->viewport()->rect().contains(table->visualRect(cell))) {
            table->scrollTo(cell);
            runs = walk::paintedTexts(table->viewport());
        }
        // Lines a row shows in full read as one.
        const QString painted = walk::textWithin(runs, table->visualRect(cell)).replace(u'\n', u' ');
        if (painted.simplified() != name.simplified()) {
            cut = true;
            const int marks = int(painted.count(u'\u2026') + painted.count(QStringLiteral("...")));
            if (marks != 1 || !painted.endsWith(name.right(4)))
                hidden << QStringLiteral("\"%1\" painted \"%2\" in a column %3 px wide")
                              .arg(name.left(60), painted).arg(table->columnWidth(column));
        }
        if (const QString other = names.value(painted); !other.isNull() && other != name)
            hidden << QStringLiteral("\"%1\" and \"%2\" both painted \"%3\"").arg(other.right(20), name.right(20), painted);
        names.insert(painted, name);
    }
    if (cutOut) *cutOut = cut;
    return hidden;
}

// Where names are painted cut, the widest caption of each box beside the table (a panel of the
// calculation's parameters) that reads in one line and could read in two: width the box keeps from
// the names.
QStringList loadWalkCaptionsKept(QDialog* dialog, QTableView* table)
{
    QStringList kept;
    const QRect names(table->mapTo(dialog, QPoint()), table->size());
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
        const QRect at(box->mapTo(dialog, QPoint()), box->size());
        if (!box->isVisible() || at.top() > names.bottom() || at.bottom() < names.top() ||
            (at.left() <= names.right() && at.right() >= names.left()))
            continue;
        // The width a caption asks: its line, or, wrapped, the least its lines take.
        const auto asks = [](const QLabel* l) {
            return l->wordWrap() ? std::max(l->minimumWidth(), l->minimumSizeHint().width()) : l->sizeHint().width();
        };
        QLabel* widest = nullptr;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && (!widest || asks(label) > asks(widest))) widest = label;
        if (widest && !widest->wordWrap() && widest->text().trimmed().contains(u' '))
            kept << QStringLiteral("\"%1\" (%2 px) in \"%3\"").arg(widest->text()).arg(asks(widest)).arg(box->title().trimmed());
    }
    return kept;
}

// The names as painted at the dialog's present width: ends hidden, and captions beside that keep
// their width while a name is cut.
void loadWalkPainted(QDialog* dialog, LoadDialogSeen& seen, const QString& step)
{
    const auto [table, column] = loadWalkNameColumn(dialog);
    if (!table) return;
    bool cut = false;
    for (const QString& line : loadWalkEndsHidden(table, column, &cut)) seen.endsHidden << step + QStringLiteral(": ") + line;
    seen.numbersCut << loadWalkCutBeside(dialog, step);
    if (cut)
        for (const QString& line : loadWalkCaptionsKept(dialog, table))
            seen.captionsKept << QStringLiteral("%1, %2 px wide: %3").arg(step).arg(dialog->width()).arg(line);
}

// The text the cell's tooltip shows as the mouse rests on it.
QString loadWalkTooltip(QTableView* table, const QModelIndex& cell)
{
    table->scrollTo(cell);
    const QPoint at = table->visualRect(cell).center();
    QHelpEvent help(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

// The dialog as it opened: names cut while the screen left it the room to be wider, and names
// whose tooltip does not show them whole.
void loadWalkOpenWidth(QDialog* dialog, LoadDialogSeen& seen)
{
    const auto [table, column] = loadWalkNameColumn(dialog);
    if (!table) return;
    const int room = ScreenRoom(dialog).width() - dialog->width();
    for (const QModelIndex& cell : loadWalkCutCells(table, column))
        if (room > 0)
            seen.narrow << QStringLiteral("\"%1\" cut in a dialog %2 px wide while the screen has %3 px more")
                               .arg(cell.data().toString().left(60)).arg(dialog->width()).arg(room);
    loadWalkPainted(dialog, seen, QStringLiteral("opened"));
}

// Widened by hand from narrower than it opened (as far as it can be narrowed) to wider (as far as
// the screen lets it grow): what the user adds goes to the names cut, and a name cut reads whole
// in its tooltip and shows its end.
void loadWalkWidthByHand(QDialog* dialog, LoadDialogSeen& seen)
{
    const auto [table, column] = loadWalkNameColumn(dialog);
    if (!table) return;
    const QSize opened = dialog->size();
    const int least = walk::minimumOf(dialog).width(), most = ScreenRoom(dialog).width();
    const int from = opened.width() - std::min(150, opened.width() - least);
    const int to = opened.width() + std::min(150, std::max(0, most - opened.width()));
    if (to - from < 40) return;
    dialog->resize(from, opened.height());
    walk::settle(dialog);
    const int before = table->columnWidth(column);
    const QList<QModelIndex> cut = loadWalkCutCells(table, column);
    for (const QModelIndex& cell : cut)
        if (loadWalkTooltip(table, cell) != cell.data().toString())
            seen.tips << QStringLiteral("\"%1\"").arg(cell.data().toString().left(60));
    loadWalkPainted(dialog, seen, QStringLiteral("narrowed by hand"));
    // As narrow as a user makes it to see the form beside it.
    if (const int narrow = std::max(least, 900); narrow < from) {
        dialog->resize(narrow, opened.height());
        walk::settle(dialog);
        loadWalkPainted(dialog, seen, QStringLiteral("narrowed to 900 px"));
    }
    dialog->resize(to, opened.height());
    walk::settle(dialog);
    const int after = table->columnWidth(column);
    // Passed by while a name is still cut: once they read whole, captions beside may take back
    // the line they gave the names.
    if (!cut.isEmpty() && !loadWalkCutCells(table, column).isEmpty() && after - before < to - from - 2)
        seen.byHand << QStringLiteral("%1 px added by hand, %2 to the names (\"%3\" cut)")
                           .arg(to - from).arg(after - before).arg(cut.first().data().toString().left(60));
    dialog->resize(opened);
    walk::settle(dialog);
}

LoadDialogSeen openLoadDialog(TCalcForm* form, bool byHand = false)
{
    LoadDialogSeen seen;
    testsupport::onNextModal([&seen, byHand] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        walk::settle(dialog);
        seen.dialog = dialog->windowTitle();
        seen.cut = loadWalkCutNames(dialog);
        seen.numbersCut = loadWalkCutBeside(dialog, QStringLiteral("opened"));
        seen.numbersAside = loadWalkNumbersAside(dialog, QStringLiteral("opened"));
        seen.notesCut = loadWalkNotesCut(dialog);
        if (const QRect frame = dialog->geometry() + WindowFrameMargins(dialog); !ScreenArea(dialog).contains(frame))
            seen.tooWide = QStringLiteral("its frame %1 x %2 at %3, %4 beyond the screen's room %5 x %6")
                               .arg(frame.width()).arg(frame.height()).arg(frame.left()).arg(frame.top())
                               .arg(ScreenArea(dialog).width()).arg(ScreenArea(dialog).height());
        seen.size = dialog->size();
        seen.wrapped = loadWalkWrappedLabels(dialog);
        if (byHand) {
            loadWalkNarrowest(dialog, seen);
            loadWalkOpenWidth(dialog, seen);
            loadWalkWidthByHand(dialog, seen);
        }
        dialog->reject();
    });
    form->ButtonFrame1->btnLoad->click();
    return seen;
}

// Each form saves two names (one long) and opens its load dialog; then, after every form opened
// it once, each opens it again (in the reverse order, so that other callers came between).
TEST_F(LoadDialogWalk, TheSavedNamesReadWholeAtOneSize)
{
    QStringList callers;
    QHash<QString, LoadDialogSeen> first;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        msg::Recorder rec;
        if (!testsupport::giveValidCase(form, rec) || !form->ButtonFrame1->btnSave->isEnabled() ||
            !form->ButtonFrame1->btnLoad->isVisible()) {
            form->close();
            continue;
        }
        for (const QString& name : kLoadWalkNames + loadWalkAlikeNames()) {
            rec.queueInput(name);
            form->ButtonFrame1->btnSave->click();
        }
        ASSERT_TRUE(form->ButtonFrame1->btnLoad->isEnabled()) << rec.texts().join(u'|').toStdString();
        const LoadDialogSeen seen = openLoadDialog(form, true);
        callers << text;
        first.insert(text, seen);
        EXPECT_TRUE(seen.cut.isEmpty()) << seen.dialog.toStdString() << ": " << seen.cut.join(u'\n').toStdString();
        EXPECT_TRUE(seen.narrow.isEmpty()) << seen.dialog.toStdString() << ": " << seen.narrow.join(u'\n').toStdString();
        EXPECT_TRUE(seen.byHand.isEmpty()) << seen.dialog.toStdString() << ": " << seen.byHand.join(u'\n').toStdString();
        EXPECT_TRUE(seen.tips.isEmpty()) << seen.dialog.toStdString() << ", no tooltip shows whole: "
                                         << seen.tips.join(u'\n').toStdString();
        EXPECT_TRUE(seen.endsHidden.isEmpty()) << seen.dialog.toStdString() << ", not told apart: "
                                               << seen.endsHidden.join(u'\n').toStdString();
        EXPECT_TRUE(seen.numbersCut.isEmpty()) << seen.dialog.toStdString() << ", numbers cut: "
                                               << seen.numbersCut.join(u'\n').toStdString();
        EXPECT_TRUE(seen.numbersAside.isEmpty()) << seen.dialog.toStdString() << ", numbers out of view first: "
                                                 << seen.numbersAside.join(u'\n').toStdString();
        EXPECT_TRUE(seen.tooWide.isEmpty()) << seen.dialog.toStdString() << ": " << seen.tooWide.toStdString();
        EXPECT_TRUE(seen.notesCut.isEmpty()) << seen.dialog.toStdString() << ", notes cut: " << seen.notesCut.join(u'\n').toStdString();
        EXPECT_TRUE(seen.captionsKept.isEmpty()) << seen.dialog.toStdString() << ", names cut beside captions in one line: "
                                                 << seen.captionsKept.join(u'\n').toStdString();
        form->close();
    }
    EXPECT_GT(callers.size(), 40);
    QHash<QString, int> dialogs;
    for (const LoadDialogSeen& seen : first) ++dialogs[seen.dialog];
    for (auto d = dialogs.cbegin(); d != dialogs.cend(); ++d)
        std::printf("[load dialogs] \"%s\" opened by %d forms\n", qPrintable(d.key()), d.value());

    for (auto text = callers.crbegin(); text != callers.crend(); ++text) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(*text));
        ASSERT_TRUE(form);
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        const LoadDialogSeen& before = first[*text];
        const LoadDialogSeen again = openLoadDialog(form);
        EXPECT_EQ(again.size, before.size) << again.dialog.toStdString() << " opened again at " << again.size.width()
                                           << "x" << again.size.height() << ", first at " << before.size.width() << "x"
                                           << before.size.height();
        EXPECT_EQ(again.wrapped, before.wrapped) << again.dialog.toStdString() << " opened again with its labels wrapped: "
                                                 << again.wrapped.join(u'|').toStdString() << "; first: "
                                                 << before.wrapped.join(u'|').toStdString();
        form->close();
    }
}

// The constructors' project list, the scheme not shown: names that differ only at their end read
// apart, and the width the list opens with or the user adds goes to them, not to the empty scheme.
TEST_F(LoadDialogWalk, ProjectNamesTakeTheRoomAndShowTheirEnds)
{
    std::vector<zu::ProjectSettings> projects(3);
    const QString name = QStringLiteral("Заземляющее устройство подстанции 110/10 кВ «Северная» с контуром из стали круглой "
                                        "диаметром 12 мм, вариант %1");
    for (int i = 0; i < 3; ++i) {
        projects[i].kod = i + 1;
        projects[i].name = name.arg(i + 1, 3, 10, QLatin1Char('0'));
        projects[i].date = QStringLiteral("2026-12-15");
        projects[i].time = QStringLiteral("10:15:00");
    }
    zu::TOpenForm dialog;
    dialog.setProjects(projects, 1, {}, {QStringLiteral("Контур"), QStringLiteral("Ряд"), QStringLiteral("Контур")});
    LoadDialogSeen seen;
    testsupport::onNextModal([&dialog, &seen] {
        walk::settle(&dialog);
        loadWalkOpenWidth(&dialog, seen);
        loadWalkWidthByHand(&dialog, seen);
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(seen.narrow.isEmpty()) << seen.narrow.join(u'\n').toStdString();
    EXPECT_TRUE(seen.byHand.isEmpty()) << seen.byHand.join(u'\n').toStdString();
    EXPECT_TRUE(seen.endsHidden.isEmpty()) << "cut at their end: " << seen.endsHidden.join(u'\n').toStdString();
}

}  // namespace
