#pragma once
// The dialog of a vertical electrode on the plan (or a group of them).
#include "ElementDlg.h"

namespace zu {

class TVertElFm : public TElementDlg {
    Q_OBJECT
public:
    explicit TVertElFm(QWidget* parent = nullptr);
};

}  // namespace zu
