#pragma once
// The dialog of a fence section on the plan (or a group of them).
#include "ElementDlg.h"

namespace zu {

class TOgradaFm : public TElementDlg {
    Q_OBJECT
public:
    explicit TOgradaFm(QWidget* parent = nullptr);
};

}  // namespace zu
