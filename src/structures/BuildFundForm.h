#pragma once
// The base of the two building-foundation forms measured by the area S (the building's
// reinforced-concrete foundation and the foundation field with metal columns): the building's
// sides and area with their rule, ρэ derived from a two-layer soil, their fitted parameters,
// the siblings, the calculation order's viewer and the checks before a sweep.
#include "BuildFundParts.h"
#include "CalcForm.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TBuildFundForm : public TCalcForm {
    Q_OBJECT
public:
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditS = nullptr, *EditPekv = nullptr;
    QPushButton* btnPekv = nullptr;
    QCheckBox* chkPekv = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // The two-layer soil of the last derivation of ρэ.
    buildfund::TwoLayerSoil soil;

    void EditAChange();
    void EditSChange();
    void EditPekvChange();
    void btnPekvClick();
    virtual void WriteCalculationOrder() = 0;

    bool ButtonFrame1btnMemoClick() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;

protected:
    explicit TBuildFundForm(QWidget* parent = nullptr);

    // ρэ offered for fitting.
    void addPekvFitParam(const QString& name);
    // a and b while both are given, S otherwise (a sweep offers any of them).
    void addBuildingFitParams(const QString& lengthName, const QString& widthName, const QString& areaName);
    // The sibling of the other building form, then the multi-layer foundation.
    void addBuildingSiblings(const QString& itemName, const QString& caption, const QString& className);
    // The change handlers of a, b, S, ρэ and the "..." button.
    void connectBuildingInputs();

    // The name of S in the dialog's message.
    virtual QString areaName() const = 0;
    // Values that follow S or ρэ, refreshed when either changes.
    virtual void refreshFromSoil() {}
    // The layers of a new ρэ are known, before ρэ itself is shown.
    virtual void layersDerived() {}
    // Further conditions of a sweep beyond the building's own.
    virtual bool sweepReady() { return true; }
};
