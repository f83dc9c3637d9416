#pragma once
// Editors of the value cells of the fitting grids: digits only for an integer parameter,
// digits and the comma for a real one. The name column is never edited.
#include <QStyledItemDelegate>
#include <functional>

class ParamGridDelegate : public QStyledItemDelegate {
public:
    // `isInteger(row)`: whether the row's parameter takes whole numbers only.
    ParamGridDelegate(std::function<bool(int row)> isInteger, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    std::function<bool(int)> isInteger_;
};
