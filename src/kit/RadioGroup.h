#pragma once
// A captioned box of radio buttons addressed by item index, as the dialogs use them.
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items, int index = 0,
                bool horizontal = false);
    int itemIndex() const;
    // Selects an item without raising `clicked` (-1: none).
    void setItemIndex(int index);
    void setItemText(int index, const QString& text);
    QRadioButton* item(int index) const { return buttons_.value(index); }
    int count() const { return static_cast<int>(buttons_.size()); }

signals:
    // The user chose an item.
    void clicked(int index);

private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};
