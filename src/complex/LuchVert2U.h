#pragma once
// "Многолучевой заземлитель с вертикальными электродами в двухслойной земле.": N rays of length
// L at the depth T joined at one point, vertical electrodes of length Lв at the spacing a along
// each ray and optionally one at the junction; R = ρэ/ρ2 · A · Sв · ρ2 / L.
#include "CalcForm.h"
#include "LuchVert2Calc.h"
#include "RayStar.h"
#include "TwoLayerSoil.h"

class DbGrid;
class DbNavigator;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QFrame;
class TCountEdit;
class TFrameP;
class TSpinButton;
class TfrmSech;

class TLuchVert2F : public TCalcForm {
    Q_OBJECT
public:
    explicit TLuchVert2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 402; }

    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    QCheckBox* chkCenterVert;
    DbGrid *DBGrid1, *DBGrid2, *DBGrid3;
    DbNavigator *DBNavigator1, *DBNavigator2, *DBNavigator3;
    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    TfrmSech* frmSech1;
    QLineEdit *EditH, *EditGlub, *EditDlina, *EditLv, *EditA;
    TCountEdit* SpinN;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnT01, *btnT001, *btnL1, *btnL01, *btnL001, *btnLv1, *btnLv01, *btnLv001,
        *btnA1, *btnA01, *btnA001;
    QLabel *lblRangeH, *lblRangeT, *lblRangeL, *lblRangeN, *lblRangeLv, *lblRangeA;
    QLineEdit *EditP1_P2, *EditD_L, *EditLv_N_L, *EditA_Lv, *EditH_T_Lv, *EditKoefA, *EditSb, *EditPe_P2, *EditNv;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    // D of the rays: EditDiam for strip and angle, the size otherwise; 0 when not a number.
    double diameter() const;
    // The diameter of the shown ratio D/L: EditDiam for strip and angle, else EditDiam0.
    QLineEdit* ratioDiameterField() const;
    // The five ratios and Nв from the inputs.
    void UpdateRatios();
    // The six range labels in the order H, T, L, N, Lв, a.
    void UpdateRanges();
    void WriteCalcOrder();
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    draw::StarViews DrawSchemeViews(int scale);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }

private:
    // The geometry as typed (each field 0 when it holds no number).
    // The geometry from the values a condition reads (the fields as they stand by default).
    luchvert2::Geometry geometry(const FormValues& v = FormValues()) const;
    // A user's change of one geometric input: the linked moves while btnLinkParam is down,
    // the ratios, the automatic step and the labels.
    void geometryChanged(QLineEdit* edit, luchvert2::Changed what);
    void applyLink(luchvert2::Changed what);
    void sectionChanged();
    void showResult(const luchvert2::Result& r);
    bool linking_ = false;

    TwoLayerSoil::Values fitSoil_;
    luchvert2::Geometry fit_;
    luchvert2::Result fitResult_;
    bool sweepLinked_ = false;
    QString sweepName_;
};

TLuchVert2F* LuchVert2F();

namespace complex {
void registerLuchVert2F();
}
