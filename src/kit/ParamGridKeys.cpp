/*
 * Gives the value cells of a grid a line editor whose key filter is picked by row at the moment
 * editing starts.
 */
#include "ParamGridKeys.h"

#include "InputChecks.h"

#include <QLineEdit>

ParamGridDelegate::ParamGridDelegate(std::function<bool(int row)> isInteger, QObject* parent)
    : QStyledItemDelegate(parent), isInteger_(std::move(isInteger))
{
}

QWidget* ParamGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() == 0) return nullptr;
    auto* edit = new QLineEdit(parent);
    // Without a callback each row gets the real-number filter.
    if (isInteger_ && isInteger_(index.row())) InstallIntegerKeyFilter(edit);
    else InstallFloatKeyFilter(edit);
    return edit;
}
