#pragma once
// "Вертикальные электролитические электроды Hakel (2-слойная модель).": Nв vertical electrolytic
// electrodes of one product code of HakVert.db, each in a cylinder of fill soil, in a row, on a
// contour or in rows, joined by a horizontal conductor at the depth Tо, in multi-layer soil held
// twice (the electrodes' and the conductor's layers) and reduced to a two-layer model for each.
// Arithmetic in HakVertCalc.
#include "HakVertCalc.h"
#include "HakelParts.h"
#include "LayerStore.h"
#include "TwoModelForm.h"

class DbGrid;
class DbNavigator;
class QMenu;
class QTabWidget;
class TFrameP;
class TRadioGroup;
class TSpinButton;
class QToolButton;

class THakVertF : public TTwoModelForm {
    Q_OBJECT
public:
    explicit THakVertF(QWidget* parent = nullptr);
    int HelpContext() const override { return 800; }

    // Inputs.
    QComboBox* cmbShifrElektrod;
    QLineEdit *EditMaterialElektrod, *EditDv, *Edit_dLv, *EditDa_v, *EditC;
    QPushButton* btnRefreshShifr;
    QToolButton* btnParPrNap;
    QLabel *lblRangeTo, *lblRangeDa_v;
    TRadioGroup* rdgFormulaRv;
    TFrameP* pFrameNap;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001, *SpinButtonDa_v01, *SpinButtonDa_v001;
    DbGrid* DBGridHak;
    DbNavigator* DBNavigatorHak;
    QTabWidget *PageControl1, *PageControl3;
    QLabel* Image1;

    // The inputs of the arithmetic as the form shows them.
    hakvert::Inputs calcInputs() const;
    void WriteCalculationOrder() override;
    // The product codes of HakVert.db, keeping the shown one while it is there.
    void CreateShifrList();

    // Handlers of the user's changes.
    void cmbShifrElektrodChange();
    void EditRasVChange();
    void fillChange();

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    bool PopupMenu1Popup() override;
    void SweepFrom(QWidget* source, bool withTable);
    QString closeVetoName() const override;

    QString ReportHeading() const override
    {
        return QStringLiteral("Вертикальные электролитические электроды компании \"Хакель Рос\" в многослойной земле.");
    }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

protected:
    twomodel::Inputs modelInputs() const override { return calcInputs(); }
    bool Compute() override;
    void ActivateFields() override;
    int FormCode() const override { return hakvert::Tip; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 17; }
    QString elementDiameterText() const override;
    void prepareDeviceView(draw::DeviceView& view, const draw::StandSides& sides) override;
    void DrawMainView(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view) override;

private:
    layerstore::Inputs storedInputs() const;
    hist::Values extraValues() const;
    void restoreInputs(const layerstore::Inputs& in, const hist::Values& extra);
    void applyLinkedS();
    // The product record of the chosen code (false: gone from the table).
    bool locateProduct() const;
    bool FollowOwnRecords(bool show) override;
    QString missingCode_;  // the code chosen whose record is gone

    QMenu* popup_ = nullptr;
    QWidget* popupSource_ = nullptr;
    // The working values of a fitting or sweep.
    struct Fit {
        hakvert::Inputs in;
        int row = 0;
        hakvert::FitEval eval;
    } fit_;
};

namespace hakvert {
// The fill's Кп in fitting and sweeps.
inline hakel::FillWords FillWords() { return {QStringLiteral("Кпн_в"), QStringLiteral(" для вертикальных электродов")}; }
}  // namespace hakvert

namespace complex {
void registerHakVertF();
void registerHakVertFDrawers();
}
