#pragma once
// "Вертикальный заземлитель в двухслойной земле 1.": one rod of round steel with its top at
// 0,5 m in two-layer soil, R = A·ρ2 with A from the coefficient table vz2land, whose page
// shows and edits the table.
#include "CalcForm.h"
#include "TwoLayerSoil.h"
#include "Vert2Calc.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TSizeList;
class TSpinButton;

class TVert2Fm : public TCalcForm {
    Q_OBJECT
public:
    explicit TVert2Fm(QWidget* parent = nullptr);
    int HelpContext() const override { return 51; }

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;
    QFrame* Panel3;
    QLabel* Image1;
    QGroupBox *GroupBox1, *GroupBox2;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QLabel *Label3, *Label11, *lblDV, *Label2, *Label1, *Label4, *Label12, *Label9, *Label8, *Label14, *Label13;
    QLineEdit *EditH, *EditL, *EditT, *EditP1_P2, *EditA;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnL1, *btnL01, *btnL001;
    QComboBox* cmbDiam;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QFrame* PanelRaschet;
    QLabel *Label5, *Label6;
    QLineEdit* EditRaschet;

    // The table's coefficient for the standard device, without the form shown: −1 when the
    // table has no cell.
    static double InterpolateCoefA(double d, double l, double h1, double p1p2);

    void UpdateDerivedValues();
    void ShowCalculationLine();
    // Fills cmbDiam with the round-steel diameters of 0,02 ... 0,04 m and selects `kept`
    // (else the first); true when `kept` was found. Activation keeps the size by its record.
    bool FillDiameters(const QString& kept);
    void cmbDiamChange();
    void SyncInstallationRo() override;

    static void DrawFormulaR(draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    QString ReportHeading() const override { return QStringLiteral("Вертикальный заземлитель в двухслойной земле."); }

    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnNewReportClick() override { Report(false); }
    bool PopupMenu1Popup() override;

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }
    bool FillPotentials(TKartaFrm& karta) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double diameter() const;
    void buildTablePage();

    TSizeList* diameters_ = nullptr;

    // Working values of fitting.
    TwoLayerSoil::Values fit_;
    double fitL_ = 0, fitH_ = 0, fitD_ = 0, fitP1P2_ = 0, fitA_ = -1;
};

TVert2Fm* Vert2Fm();

namespace electrodes {
void registerVert2Fm();
}
