/*
 * Declares a calculation form that plugs into TCalcForm by overriding its hooks for computing,
 * fitting, sweeping, drawing and reporting. Grid inputs travel as set6::Values and outcomes as
 * set6::Result, so the arithmetic types stay apart from the widgets. Fitting keeps its own copies
 * of inputs and results beside those of the ordinary calculation, and the two groups must not be
 * mixed.
 */
#pragma once
// "Горизонтальная сетка с вертикальными  электродами в двухслойной земле.": a grid of Na
// longitudinal and Nb transverse conductors A × B with Nв rods of length Lв along its
// perimeter, in two-layer soil; ρэ by the table HorSetVert or by the exponent.
#include "CalcForm.h"
#include "Set6Calc.h"

// Forward declarations are enough for the pointer members below; a source that calls into these
// classes needs their full headers.
class DbGrid;
class DbNavigator;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TRadioGroup;
class TSpinButton;
class TwoLayerSoil;

class TSet6_Frm : public TCalcForm {
    Q_OBJECT
public:
    explicit TSet6_Frm(QWidget* parent = nullptr);
    int HelpContext() const override { return 405; }

    // The widget pointers have no initialisers, so they hold no usable value until assigned; a
    // handler or override must not run before that.
    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QTabWidget* PageControl1;
    QLabel* Image1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    TRadioGroup* rdgScorePe;
    QCheckBox* chkAutoScoreNv;
    QLineEdit *EditH, *EditTo, *EditA, *EditB, *EditNa, *EditNb, *EditLv, *EditNv;
    TSpinButton* btnNv1;
    QLineEdit *EditP1_P2, *EditLg, *EditS, *EditCellA, *EditCellB, *EditCellGor, *EditCellVert, *EditC, *EditC_Lv,
        *EditH_To_Lv, *EditTotn;
    QLabel *lblRangeH, *lblRangeTo, *lblRangeA, *lblRangeB, *lblRangeNa, *lblRangeNb, *lblRangeS, *lblRangeLv,
        *lblRangeNv;
    QLineEdit *EditPe, *EditVS1;
    QPushButton *btnScore, *btnModel, *btnUpr_dop;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    void UpdateDerivedValues();
    void UpdateRanges();
    void chkAutoScoreNvClick();
    void btnModelClick();
    void btnUpr_dopClick();
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnPodborClick() override;
    void SyncInstallationRo() override;
    std::vector<draw::Bitmap> DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    bool tableMethod() const;

    // Being static, the formula painters have no form to read from: what they draw cannot depend
    // on the entered values.
    static void DrawFormulaC(draw::Bitmap& bm);
    static void DrawFormulaTotn(draw::Bitmap& bm);
    static void DrawFormulaD_P1Less(draw::Bitmap& bm);
    static void DrawFormulaD_P1Greater(draw::Bitmap& bm);
    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    // Receives one named value per call, so the rest of the trial grid has to persist between
    // calls in the fit members.
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString ReportHeading() const override;
    // Fixed at 7, whichever ρэ method the report describes and whether or not it has pictures.
    int ReportSteps() const override { return 7; }

private:
    void userChange(QWidget* field, set6::Input input);
    void programWrite(const std::function<void()>& write);
    set6::Values values() const;
    // The counts come back through the references; test the returned bool before relying on them.
    bool counts(int& na, int& nb) const;
    void writeValues(const set6::Values& v, set6::Input changed);
    void showOrder(double pe, double totn);
    void writeSoilLayers(ReportWriter& word);
    // `counter` is a reference, so numbering advanced here carries on in the caller.
    void writeTableMethod(ReportWriter& word, bool pictures, int& counter);
    void writeExponentMethod(ReportWriter& word, bool pictures, int& counter);

    set6::Result shown_;  // the last calculation (the report prints its ρэ/ρ2 and D)
    // Held apart from shown_, so a trial step can be stored without replacing the result the
    // report reads.
    set6::Result fitShown_;  // the last step of a fitting, shown when it ends there

    int programWrite_ = 0;
    bool sweeping_ = false;
    // The working set of fitting.
    set6::Values fit_;
    // The zeros are starting values, not results: a step must fill a divisor before using it.
    double fitRo01_ = 0, fitK1_ = 0, fitRo02_ = 0, fitK2_ = 0, fitRo1_ = 0, fitRo2_ = 0, fitPe_ = 0;
    double fitS_ = 0, fitLg_ = 0, fitC_ = 0, fitTotn_ = 0;
};

namespace grids {
void registerSet6Form();
}
