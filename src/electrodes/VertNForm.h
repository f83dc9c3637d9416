#pragma once
// The forms of one vertical rod in multi-layer soil on the layer-model base: the rod's model
// (Hрасч = K·(To + L), two real layers on request), the section of the layers with the rod and
// the model strip, and the potentials of a rod in two-layer soil. The buried rod (TVertNFrm)
// adds To and T; the rod at the surface (TUVertNFm) runs with To = 0.
#include "LayerModelForm.h"

class TVertNForm : public TLayerModelForm {
    Q_OBJECT
public:
    bool realLayerMode() const override = 0;
    draw::Bitmap DrawScheme(int scale) override;

protected:
    TVertNForm(const Texts& texts, QWidget* parent = nullptr) : TLayerModelForm(texts, parent) {}
    bool FillPotentials(TKartaFrm& karta) override;
};
