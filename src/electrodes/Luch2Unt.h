#pragma once
// "Лучевой заземлитель в двухслойной земле.": a star of N round-steel rays of length L at
// the depth To in two-layer soil, R = A·ρ2/(N·k): A of one horizontal electrode from gz2land,
// k of the star from Kiluch1.
#include "CalcForm.h"
#include "DlgCommon.h"
#include "RayStar.h"
#include "TwoLayerSoil.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class TSizeList;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCountEdit;
class TFrameP;
class TSpinButton;

class TLuch2Frm : public TCalcForm {
    Q_OBJECT
public:
    explicit TLuch2Frm(QWidget* parent = nullptr);
    int HelpContext() const override { return 701; }

    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator *DBNavigator1, *DBNavigator2;
    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QLineEdit *EditH, *EditTo, *EditL, *EditP1_P2, *EditA, *EditKI;
    QComboBox* cmbDiam;
    TCountEdit* SpinN;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnL1, *btnL01, *btnL001, *btnT01, *btnT001;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    // The round-steel diameters of 0,01 .. 0,04 m, each once, the choice kept when listed.
    void FillDiameters();
    // ρ1/ρ2 of the frames' ρ to 3 decimals; empty unless both are positive numbers.
    void UpdateResistivityRatio();
    void ShowCalculationLine();
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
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
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }

private:
    TSizeList* diameters_ = nullptr;
    struct Values {
        double l = 0, h = 0, to = 0, d = 0, n = 0, ratio = 0, a = 0, k = 0, r = 0;
        bool found = false;
    };
    // A and k for the values; false with the lookup's message when a table has no cell.
    bool evaluate(Values& v, double ro1, double ro2, QString* problem) const;
    TwoLayerSoil::Values fitSoil_;
    Values fit_;
};

TLuch2Frm* Luch2Frm();

namespace electrodes {
void registerLuch2Frm();
}
