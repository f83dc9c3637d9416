#pragma once
// The dialog of a horizontal conductor on the plan (or a group of them).
#include "ElementDlg.h"

namespace zu {

class TGorProvFm : public TElementDlg {
    Q_OBJECT
public:
    explicit TGorProvFm(QWidget* parent = nullptr);
};

}  // namespace zu
