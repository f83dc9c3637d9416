#pragma once
// The shift of the whole scheme: distances along X and Y with their directions.
#include "ZuDialog.h"

class QLineEdit;
class TRadioGroup;

namespace zu {

class TSdvigFrm : public TZuDialog {
    Q_OBJECT
public:
    explicit TSdvigFrm(QWidget* parent = nullptr);
    bool CloseQuery() override;
    // The shift in plan directions (negative to the left and upward).
    double dX() const;
    double dY() const;

    QLineEdit* EditX;
    QLineEdit* EditY;
    TRadioGroup* rdgX;
    TRadioGroup* rdgY;
};

}  // namespace zu
