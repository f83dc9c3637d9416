#include "TableColumns.h"

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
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
