#include "TableColumns.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace {

void widenToTitles(QHeaderView* header)
{
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const int title = header->sectionSizeHint(section);
        if (header->sectionSize(section) < title) header->resizeSection(section, title);
    }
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
        width += stretched ? header->sectionSizeHint(section) : header->sectionSize(section);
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
