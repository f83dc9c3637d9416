/*
 * Declares the calculation form: its input and result widgets, the handlers that react to edits,
 * and the overrides through which TCalcForm runs calculation, fitting, reports and scheme drawing.
 * Changes of the grid, the rod and the depth are told apart by Moved, which link and userChange
 * both take. Fitting has its own set of numbers, kept apart from the widgets. registerSet2Form is
 * the one entry point outside the class.
 */
#pragma once
// "Квадратная сетка с квадратными ячейками и вертикальными  электродами.": a square grid of
// N × N cells of side a in homogeneous soil with Nв rods of length Lв along its perimeter,
// buried at the depth To.
#include "CalcForm.h"

#include <optional>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TFrameP;
class TSpinButton;

class TSet2_Frm : public TCalcForm {
    Q_OBJECT
public:
    explicit TSet2_Frm(QWidget* parent = nullptr);
    int HelpContext() const override { return 28; }
    QString closeVetoName() const override;

    // None of these widget pointers has an initialiser, so they are indeterminate until assigned;
    // no handler or override may run before that.
    TFrameP* pFrame;
    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox1;
    QLineEdit *EditDlina, *EditLv, *EditTo;
    QSpinBox *SpinKolGor, *SpinNv;
    QCheckBox* chkAutoScoreNv;
    TSpinButton *btnA1, *btnA01, *btnA001, *btnLv1, *btnLv01, *btnLv001, *btnTo1, *btnTo01, *btnTo001;
    QLineEdit *EditS, *EditL, *EditTotn;
    QLabel *lblRangeS, *lblRangeA, *lblRangeLv, *lblRangeTo;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnModel, *btnUpr_dop;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    void UpdateDerivedValues();
    void UpdateRangeSA();
    void UpdateRangeLv();
    void UpdateRangeTo();
    void ShowCalculationOrder(double totn);
    // Declared outside a slots section, so connect these handlers by member pointer; a
    // string-based SLOT() connection would not find them.
    void EditDlinaChange();
    void SpinKolGorChange();
    void EditLvChange();
    void EditToChange();
    void chkAutoScoreNvClick();
    void btnModelClick();
    void btnUpr_dopClick();
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnParPodborClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    // The three views of the scheme: main, from the left, from above.
    std::vector<draw::Bitmap> DrawSchemeViews(int scale);

    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    // Takes no arguments, so a step's values must already be in the object; the fit fields hold
    // them, counts included, as doubles.
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString ReportHeading() const override;
    int ReportSteps() const override { return 8; }

private:
    enum class Moved { Grid, Rod, Depth };
    void link(Moved moved);
    void userChange(QWidget* field, Moved moved);
    void refreshAll();
    void programWrite(const std::function<void()>& write);
    bool valid(QLineEdit* e) const;
    // bound is a plain function pointer: a lambda with captures will not convert to it, so a bound
    // can depend only on its two numbers.
    std::optional<double> showRange(QLabel* label, QLineEdit* x, QLineEdit* y, const QString& head,
                                    double (*bound)(double, double));
    int gridCount() const;
    int rodCount() const;

    // An int rather than a bool, so it can count nested writes.
    int programWrite_ = 0;
    bool sweeping_ = false;
    // The working set of fitting.
    double fitRo0_ = 0, fitK_ = 0, fitRo_ = 0, fitA_ = 0, fitN_ = 0, fitLv_ = 0, fitTo_ = 0, fitNv_ = 0, fitS_ = 0,
           fitLg_ = 0, fitTotn_ = 0;
};

namespace grids {
void registerSet2Form();
}
