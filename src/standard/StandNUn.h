#pragma once
// "Стандартное заземляющее устройство в многослойной земле (2-слойная модель).": the tops of
// the vertical electrodes and the conductor at the depth To; and its twin "... 1", whose
// electrodes start at the ground surface while the conductor lies at the depth T. One design:
// everything lives in TStandNBase; the two forms name their variant, texts and codes.
#include "StandNBase.h"

class TStandNFm : public TStandNBase {
    Q_OBJECT
public:
    explicit TStandNFm(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 703;
    int HelpContext() const override { return kHelpContext; }
};

class TStandNFm1 : public TStandNBase {
    Q_OBJECT
public:
    explicit TStandNFm1(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 900;
    int HelpContext() const override { return kHelpContext; }
};

namespace standard {
void registerStandNFm();
}
