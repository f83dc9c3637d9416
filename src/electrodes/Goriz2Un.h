#pragma once
// "Горизонтальный заземлитель в двухслойной земле.": one horizontal electrode at To in
// two-layer soil, R = A·ρ2 with A from the coefficient table gz2land, whose page shows and
// edits the table. The second method (TGoriz2_1Fm) is built on it.
#include "CalcForm.h"
#include "DlgCommon.h"
#include "GorizCalc.h"
#include "TwoLayerSoil.h"

class DbGrid;
class DbNavigator;
class DbTable;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TSpinButton;

class TGoriz2Fm : public TCalcForm {
    Q_OBJECT
public:
    explicit TGoriz2Fm(QWidget* parent = nullptr);
    int HelpContext() const override { return texts_.help; }

    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;  // conditions of the formula
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    TfrmSech* frmSech1 = nullptr;  // the second method's construction
    QLabel *Label1, *lblDV, *Label3, *Label11, *Label2, *Label4, *Label8, *Label9, *Label13;
    QLineEdit *EditH, *EditL, *EditTo, *EditP1_P2, *EditA;
    TSpinButton *btnH1, *btnH01, *btnH001, *btnL1, *btnL01, *btnL001, *btnT01, *btnT001;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QFrame* PanelRaschet;
    QLabel *Label5, *Label6;
    QLineEdit* EditRaschet;

    // The coefficient A for any caller, without the form shown: −1 when the table has no cell.
    static double InterpolateCoefA(double l, double h1, double p1p2, double t);

    // ρ1/ρ2 from the frames' ρ, empty unless both are positive numbers.
    virtual void UpdateRatio();
    virtual void ShowCalculationLine();
    void SyncInstallationRo() override;
    draw::Bitmap DrawScheme(int scale) override;
    QString ReportHeading() const override { return texts_.reportHeading; }

    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnNewReportClick() override { Report(false); }

protected:
    struct Texts {
        QString caption, picture, defaultName, reportHeading;
        int code = 38, help = 50;
        double lMax = goriz2::LMax, ratioMax = goriz2::RatioMax;
        QString toLabel, formula;
        QStringList conditions;
        QString tableTab;
        DbTable* (*table)() = nullptr;
        QVector<dlg::Column> columns;
        QStringList notes;
        bool section = false;        // a construction frame, whose D enters the formula
    };
    TGoriz2Fm(const Texts& texts, QWidget* parent);
    // A column of the table's grid with its pick list.
    static dlg::Column tableColumn(const QString& field, const QString& title, int width, const QStringList& picks);

    // The inputs a calculation reads: both layers, L, H, To and D.
    struct Inputs {
        double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0, l = 0, h = 0, to = 0, d = 0;
    };
    virtual goriz2::Outcome evaluate(const Inputs& in) const;
    // The outcome's coefficient, result and derived fields shown.
    virtual void showOutcome(const goriz2::Outcome& o);
    double diameter() const;
    QString diameterText() const;

    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    // The report's lines after the ratio: the table's value and the resistance.
    virtual void writeResult(ReportWriter& word, bool pictures);
    int ReportSteps() const override { return 6; }
    bool FillPotentials(TKartaFrm& karta) override;

    Texts texts_;
    Inputs fit_;
    TwoLayerSoil::Values fitSoil_;
    goriz2::Outcome fitOutcome_;

private:
    void buildTablePage();
};

TGoriz2Fm* Goriz2Fm();

namespace electrodes {
void registerGoriz2Fm();
}
