#pragma once
// The dialog of an object on the plan (or a group of them).
#include "ElementDlg.h"

namespace zu {

class TObjectFm : public TElementDlg {
    Q_OBJECT
public:
    explicit TObjectFm(QWidget* parent = nullptr);
    int ObjectKodObj = -1;
};

}  // namespace zu
