#pragma once
// The project parameters of the standard-device constructor: the grounding constructor's
// fields with the placement of the electrodes (row or contour device) and the permission to
// leave a/Lв_ср = 0,5 .. 6.
#include "KontStore.h"
#include "ProjUnit.h"

class QCheckBox;
class QComboBox;

namespace kont {

class TProjKonF : public zu::TProjForm {
    Q_OBJECT
public:
    explicit TProjKonF(QWidget* parent = nullptr);
    void fillFrom(const zu::ProjectSettings& p, const KontStore::Options& o);
    KontStore::Options options() const;

    QComboBox* cmbTipZU;
    QCheckBox* chkAllow_A_Lv_sr;
};

}  // namespace kont
