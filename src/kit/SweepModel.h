#pragma once
// The table of a one-parameter sweep over its rows of plain values (SweepRows.h): a cell's text
// is written when the view asks for it, so a table of a million steps shows at once.
#include "SweepRows.h"

#include <QAbstractTableModel>
#include <QStringList>

class QFontMetricsF;

class TSweepModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TSweepModel(QObject* parent = nullptr);

    // The titles (one per column) and the rows, in place of what the model held.
    void setRows(const QStringList& titles, fit::SweepRows rows);
    // Empty, its rows' memory given back.
    void clear();
    const fit::SweepRows& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The row whose text in `column` is the widest in these metrics (-1 when there is none). The
    // texts are not all written: a number's text is written only where its sign, magnitude and
    // digits could make it wider than the widest found so far.
    int widestRow(int column, const QFontMetricsF& metrics) const;

private:
    QStringList titles_;
    fit::SweepRows rows_;
};
