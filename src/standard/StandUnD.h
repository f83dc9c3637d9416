#pragma once
// "Стандартное заземляющее устройство в двухслойной земле.": Nв round rods in a row, a closed
// contour or rows, joined by one horizontal conductor at To = 0,5 m, in two-layer soil; one
// rod and the conductor each a table coefficient times the lower layer's resistivity.
#include "DlgCommon.h"
#include "StandBase.h"
#include "StandCalcD.h"

class TSizeList;
class DbGrid;
class DbNavigator;
class QLineEdit;
class QTabWidget;
class TFrameP_GV;
class TSpinButton;

class TStandFmD : public TStandBase {
    Q_OBJECT
public:
    explicit TStandFmD(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 700;
    static constexpr int kCode = 701;
    int HelpContext() const override { return kHelpContext; }

    QTabWidget *PageControl1, *PageControl2;
    TFrameP_GV *FrameP_GV1, *FrameP_GV2;
    QLabel* Image1;
    DbGrid *DBGridA, *DBGridB;
    DbNavigator *DBNavigatorA, *DBNavigatorB;
    QLineEdit *EditH, *EditGlub;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnLv1, *btnLv01, *btnLv001;
    QComboBox* cmbDiamV;
    QLineEdit *EditP1v_P2v, *EditP1g_P2g, *EditA, *EditB;

    // The reactions of the layout, the row size, the lengths and the count.
    void ComboRazmChange() override;
    void cmbRazmerRyadChange() override;
    void SpinNVChange() override;
    void SpinNVExit() override;
    void EditDlinaVChange() override;
    void EditRasStChange() override;
    void ComputeRatiosAndLg();
    void UpdateRangeLv() override;
    void UpdateRangeS() override;
    void UpdateRangeNv() override;
    void FillDiameters();
    void SyncInstallationRo() override;
    void FillCalcOrder() override;

    // The inputs as numbers (ρ1 and ρ2 as the frames' ρ0), the settings and the row size.
    // The inputs among the values a condition reads (the fields as they stand by default).
    standcalcd::Inputs readInputs(const FormValues& v = FormValues()) const;
    // The lookups the calculation and fitting use; tests may take one away.
    standcalcd::Lookups lookups = standcalcd::Lookups::tables();

    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    void ButtonFrame1btnPodborClick() override;
    bool PopupMenu1Popup() override;
    std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled) override;

    // The formula pictures of the methods reference (marks 0 to 2).
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void lengthEdited() override;
    int FormCode() const override { return kCode; }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    // Ten steps of the device's own after the skeleton's three: the gauge is full from the
    // utilisation coefficient of the conductor on.
    int ReportSteps() const override { return 13; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

private:
    QWidget* buildInputs();
    void buildTablePages();
    void declareStored();
    void declareChecks();
    void declareFitting();
    // The coupling of Lв, S and Nв after the user changed one of them.
    enum class Linked { Length, Spacing, Count };
    void link(Linked changed);
    void writeLinked(double lv, double s, int nv);
    void writeResults(const standcalcd::Result& r);

    QString chosenDiameter_;
    TSizeList* diameters_ = nullptr;
    QList<QVector<dlg::Column>> tableColumns_;  // of the "А" and "В" pages
    QString pendingRowB_;  // b of a loaded row size until its a arrives
    // Fitting: the working inputs and the last result.
    standcalcd::Inputs fit_;
    standcalcd::Result fitResult_;
};

namespace standard {
void registerStandFmD();
}
