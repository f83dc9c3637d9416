#include "TableColumns.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace {

void widenToTitles(QHeaderView* header)
{
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const int title = header->sectionSizeHint(section);
        if (header->sectionSize(section) < title) header->resizeSection(section, title);
    }
}

const char* const kGiveWay = "tableColumnsGiveWay";

// The columns of a table that take the room left, each down to its least width.
class GiveWay : public QObject {
public:
    explicit GiveWay(QTableView* table) : QObject(table->horizontalHeader()), table_(table)
    {
        setObjectName(QString::fromLatin1(kGiveWay));
        table->viewport()->installEventFilter(this);
        // A column beside them that widens (its values read again) takes from them.
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int s) {
            if (!leasts.contains(s)) fit();
        });
    }

    // The least width of the section now: at least its title's.
    int least(int section) const { return std::max(leasts.value(section), table_->horizontalHeader()->sectionSizeHint(section)); }

    void fit()
    {
        QHeaderView* header = table_->horizontalHeader();
        if (fitting_ || leasts.isEmpty()) return;
        fitting_ = true;
        int others = 0, keep = 0;
        for (int s = 0; s < header->count(); ++s) {
            if (header->isSectionHidden(s)) continue;
            if (leasts.contains(s)) keep += least(s);
            else others += header->sectionSize(s);
        }
        const bool room = table_->viewport()->width() - others >= keep;
        const QHeaderView::ResizeMode mode = room ? QHeaderView::Stretch : QHeaderView::Interactive;
        for (auto s = leasts.cbegin(); s != leasts.cend(); ++s) {
            if (s.key() >= header->count()) continue;
            if (header->sectionResizeMode(s.key()) != mode) header->setSectionResizeMode(s.key(), mode);
            if (!room && header->sectionSize(s.key()) != least(s.key())) header->resizeSection(s.key(), least(s.key()));
        }
        fitting_ = false;
    }

    QHash<int, int> leasts;  // by section

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) fit();
        return false;
    }

private:
    QTableView* table_;
    bool fitting_ = false;
};

GiveWay* giveWayOf(const QTableView* table)
{
    return table->horizontalHeader()->findChild<GiveWay*>(QString::fromLatin1(kGiveWay), Qt::FindDirectChildrenOnly);
}

const char* const kToView = "tableColumnsToView";
const char* const kColumnsFitting = "tableColumnsFittingToView";

// The columns of a table that give up their spare width where the table is narrower than they are.
class ToView : public QObject {
public:
    explicit ToView(QTableView* table) : QObject(table->horizontalHeader()), table_(table)
    {
        setObjectName(QString::fromLatin1(kToView));
        QHeaderView* header = table->horizontalHeader();
        table->viewport()->installEventFilter(this);
        // A width set by the program or the user is the column's own, taken back where there is room.
        connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
            if (!fitting_) own_.insert(section, size);
        });
        connect(header, &QHeaderView::sectionCountChanged, this, [this] {
            own_.clear();
            later();
        });
        if (QAbstractItemModel* model = table->model()) {
            connect(model, &QAbstractItemModel::modelReset, this, [this] { later(); });
            connect(model, &QAbstractItemModel::rowsInserted, this, [this] { later(); });
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { later(); });
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { later(); });
        }
    }

    void fit()
    {
        QHeaderView* header = table_->horizontalHeader();
        const int room = table_->viewport()->width();
        // A table out of view (a page not turned to) has no width of its own yet.
        if (fitting_ || room <= 0 || !table_->model() || !table_->isVisible()) return;
        if (const GiveWay* way = giveWayOf(table_); way && !way->leasts.isEmpty()) return;
        struct Column {
            int section, own, need;
        };
        QList<Column> columns;
        int others = 0;  // the width of the columns it may not resize
        int lastShown = -1;
        for (int visual = header->count() - 1; visual >= 0 && lastShown < 0; --visual)
            if (!header->isSectionHidden(header->logicalIndex(visual))) lastShown = header->logicalIndex(visual);
        for (int s = 0; s < header->count(); ++s) {
            if (header->isSectionHidden(s)) continue;
            if (header->sectionResizeMode(s) != QHeaderView::Interactive || (s == lastShown && header->stretchLastSection())) {
                others += header->sectionResizeMode(s) == QHeaderView::Interactive ? header->sectionSizeHint(s) : header->sectionSize(s);
                continue;
            }
            const int own = own_.value(s, header->sectionSize(s));
            own_.insert(s, own);
            columns.append({s, own, own});
        }
        int total = others, spare = 0;
        for (const Column& c : columns) total += c.own;
        // What the columns need is measured only where they do not fit: it reads every row.
        if (total > room)
            for (Column& c : columns) {
                const int need = std::max(header->sectionSizeHint(c.section),
                                          static_cast<const QAbstractItemView*>(table_)->sizeHintForColumn(c.section));
                c.need = std::min(c.own, need);
                spare += c.own - c.need;
            }
        // What each gives, in proportion to what it has to spare, the rounding's rest from the first.
        const int give = std::clamp(total - room, 0, spare);
        QList<int> widths;
        int given = 0;
        for (const Column& c : columns) {
            const int part = spare > 0 ? int(qint64(c.own - c.need) * give / spare) : 0;
            widths << c.own - part;
            given += part;
        }
        for (qsizetype i = 0; i < columns.size() && given < give;) {
            if (widths[i] > columns[i].need) {
                --widths[i];
                ++given;
            } else {
                ++i;
            }
        }
        fitting_ = true;
        header->setProperty(kColumnsFitting, true);
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (header->sectionSize(columns[i].section) != widths[i]) header->resizeSection(columns[i].section, widths[i]);
        header->setProperty(kColumnsFitting, false);
        fitting_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show) fit();
        return false;
    }

private:
    // Once for the changes of one turn of the events (a model read again row by row).
    void later()
    {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            fit();
        });
    }

    QTableView* table_;
    QHash<int, int> own_;  // by section
    bool fitting_ = false;
    bool pending_ = false;
};

}  // namespace

int ColumnsWidth(const QTableView* table)
{
    const QHeaderView* header = table->horizontalHeader();
    int width = 2 * table->frameWidth();
    if (table->verticalHeader()->isVisibleTo(table)) width += table->verticalHeader()->sizeHint().width();
    // A column stretched over the room left counts at its own size: the room is no need.
    const int last = header->count() - 1 - [header] {
        int hidden = 0;
        for (int s = header->count() - 1; s >= 0 && header->isSectionHidden(header->logicalIndex(s)); --s) ++hidden;
        return hidden;
    }();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section)) continue;
        const bool stretched = header->sectionResizeMode(section) == QHeaderView::Stretch ||
                               (visual == last && header->stretchLastSection());
        const int least = GivesWayDownTo(table, section);
        width += least >= 0 ? least : stretched ? header->sectionSizeHint(section) : header->sectionSize(section);
    }
    if (table->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table->verticalScrollBar());
    return width;
}

void HoldColumnTitlesWhole(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    if (header->property("titlesHeld").toBool()) {
        widenToTitles(header);
        return;
    }
    header->setProperty("titlesHeld", true);
    const auto again = [header] { widenToTitles(header); };
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, again);
    if (QAbstractItemModel* model = table->model()) {
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, header, again);
        QObject::connect(model, &QAbstractItemModel::modelReset, header, again);
    }
    widenToTitles(header);
}

void HoldColumnsInView(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    const auto hold = [table] { table->setMinimumWidth(ColumnsWidth(table)); };
    if (!header->property("columnsHeld").toBool()) {
        header->setProperty("columnsHeld", true);
        // Bound to the header, not the table: a table being destroyed deletes its header before its
        // model, whose reset would otherwise still measure the header gone.
        QObject::connect(header, &QHeaderView::sectionCountChanged, header, hold);
        if (QAbstractItemModel* model = table->model()) QObject::connect(model, &QAbstractItemModel::modelReset, header, hold);
    }
    hold();
}

void GiveWayDownTo(QTableView* table, int section, int least)
{
    GiveWay* way = giveWayOf(table);
    if (!way && least < 0) return;
    if (!way) way = new GiveWay(table);
    if (least < 0) {
        way->leasts.remove(section);
        return;
    }
    way->leasts.insert(section, least);
    way->fit();
}

int GivesWayDownTo(const QTableView* table, int section)
{
    const GiveWay* way = giveWayOf(table);
    return way && way->leasts.contains(section) ? way->least(section) : -1;
}

void ColumnsGiveWayToView(QTableView* table)
{
    QHeaderView* header = table->horizontalHeader();
    auto* toView = header->findChild<ToView*>(QString::fromLatin1(kToView), Qt::FindDirectChildrenOnly);
    if (!toView) toView = new ToView(table);
    toView->fit();
}

bool ColumnsGivingWayToView(const QTableView* table) { return table->horizontalHeader()->property(kColumnsFitting).toBool(); }
