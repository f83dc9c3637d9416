#pragma once
// A form's own list of sizes from one column of a size table (the round steel's diameters of a
// range, the pipes' diameters): an item for each value, carrying the key of the first row that
// holds it. The size chosen is its record: its value edited in the materials, the list shows the
// value it holds now; its record gone, no other size is chosen in its place and the size is
// missing, named by the calculation.
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;

class TSizeList : public QObject {
    Q_OBJECT
public:
    // Owned by `list`; `offered` picks the values the form offers (all when empty).
    TSizeList(QComboBox* list, const QString& table, const QString& field, std::function<bool(double)> offered = {});

    // Refills the list from its table, keeping the size chosen by its record (by `kept` where it
    // was chosen by none, as a load chooses); the first size when none was chosen.
    void Refill(const QString& kept = QString());
    // Reads the chosen size's record again: its value now shown, or the size missing.
    void Follow();
    // The size chosen whose record is gone; empty while a size is chosen.
    QString missing() const;
    // "Ошибка. Размер "<size>" в таблице материалов не найден. Выберите <what>."
    QString missingMessage(const QString& what) const;
    QComboBox* combo() const { return list_; }
    QString table() const { return table_; }
    QString field() const { return field_; }

signals:
    // Follow showed another value or none: what the form derives from the size is stale.
    void sizeChanged();

private:
    void setMissing(const QString& size);

    QComboBox* list_;
    QString table_, field_;
    std::function<bool(double)> offered_;
    QString missing_;
};
