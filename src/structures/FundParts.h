#pragma once
// What the reinforced-concrete foundation forms share: the catalogue of foundations (stands,
// footings) read by field position with its grid, navigator and legend, the message of a
// saved foundation gone from its catalogue, the three scheme views in the viewer and the
// frame of their formula pictures.
#include <QObject>
#include <QString>
#include <QVector>
#include <functional>

class DbGrid;
class DbNavigator;
class DbTable;
class QPlainTextEdit;
class QWidget;
class TCalcForm;
namespace dlg {
struct Column;
}
namespace draw {
struct Bitmap;
}

namespace fund {

class Catalogue : public QObject {
    Q_OBJECT
public:
    // `changed` runs on every move and post of the shown table's current record.
    Catalogue(QWidget* parent, std::function<void()> changed);

    DbGrid* grid;
    DbNavigator* navigator;
    QPlainTextEdit* legend;

    // On a screen too short for all, the table shows two rows and the legend four lines (a text
    // box's least) where the catalogue stands over R and the order: they stay in view.
    void giveWayWhenShort();
    // One of the tables the form may show; its moves call `changed` while it is shown.
    void watch(DbTable* table);
    // Shows `table` (no `changed` while it switches) with its columns and legend lines.
    void show(DbTable* table, const QVector<dlg::Column>& columns, const QString& legendText);
    DbTable* table() const { return table_; }
    // The table is open and holds a record.
    bool hasRow() const;
    // ... and is not being edited.
    bool browsing() const;
    // The current record's field at `position` as stored (empty or 0 without one): what the
    // form computes from, never a value typed into the table and not yet stored.
    QString text(int position) const;
    double value(int position) const;
    // The key Kod of the current record, and moving to a key (false when it is gone).
    QString kod() const;
    bool locate(const QString& kod) const;

private:
    std::function<void()> changed_;
    DbTable* table_ = nullptr;
    bool switching_ = false;
};

// "Сохраненный в таблице базы данных фундамент не найден в справочной таблице." and its
// words for the copy buffer ("в оперативной памяти") and for a feminine noun (стойка).
QString VanishedText(bool fromBuffer, const QString& noun, bool feminine);


}  // namespace fund
