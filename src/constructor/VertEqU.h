#pragma once
// One new length for the vertical electrodes of the lengths ticked in the list.
#include "EditorRules.h"
#include "ZuDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zu {

class TVertEqFm : public TZuDialog {
    Q_OBJECT
public:
    explicit TVertEqFm(QWidget* parent = nullptr);
    void setItems(const std::vector<LengthItem>& items, double lastLength);
    std::vector<bool> ticked() const;
    double newLength() const;
    bool CloseQuery() override;
    void updateOk();

    QListWidget* CheckListBox1;
    QLineEdit* EditL;
    QPushButton* btnOK;
};

}  // namespace zu
