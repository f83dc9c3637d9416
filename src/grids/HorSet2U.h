#pragma once
// "Горизонтальная сетка в двухслойной земле.": a grid of horizontal conductors in the upper
// layer of two-layer soil, given by its sides and element counts or by S and L alone;
// R = ρ2·B1/(Q^B2·√S) by the branch of ρ1/ρ2.
#include "CalcForm.h"
#include "HorSet2Calc.h"

#include <QList>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;
class TFrameP;
class TRadioGroup;
class TwoLayerSoil;

class THorSet2F : public TCalcForm {
    Q_OBJECT
public:
    explicit THorSet2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 300; }

    TwoLayerSoil* soil;
    TFrameP *pFrame, *pFrame1;
    QTabWidget *PageControl1, *PageControl2;
    QLabel* Image1;
    QPlainTextEdit *Memo2, *Memo1;
    QGroupBox* GroupBox1;
    TRadioGroup* rdgE2;
    QLineEdit *EditH, *EditT, *EditA, *EditB, *EditS, *EditNa, *EditNb, *EditL;
    QLineEdit *EditP1_P2, *EditA_B, *EditQ, *EditVS1;
    QLabel *lblH, *Label18, *lblS, *lblP1_P2, *lblA_B, *lblQ;
    QPushButton *btnScore, *btnModel;
    QWidget* PanelRaschet;

    void UpdateRatioAndQ();
    void BuildCalculationOrder();
    void btnModelClick();
    void ButtonFrame1btnGruntClick() override;
    bool ButtonFrame1btnMemoClick() override;
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // The three views: section along a, along b, plan.
    std::array<draw::Bitmap, 3> DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;

    static void DrawFormulaQLowRatio(draw::Bitmap& bm);
    static void DrawFormulaQMidRatio(draw::Bitmap& bm);
    static void DrawFormulaQHighRatio(draw::Bitmap& bm);
    static void DrawFormulaB1(draw::Bitmap& bm);
    static void DrawFormulaB2(draw::Bitmap& bm);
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
    QString ReportObjectName() const override { return QStringLiteral("горизонтальную сетку"); }
    int ReportSteps() const override { return 8; }

private:
    void EditAChange();
    void EditNaChange();
    void EditSChange();
    void EditLChange();
    // The end of a change: ratio and Q, the automatic step; nested writes leave it to the outermost,
    // which steps when any of them asked for it (a and b change S, which steps).
    void changed(const std::function<void()>& body, bool step);
    bool negativeE2() const;
    // The grid as "Расчет" finds it with the values typed: a typed S (or L) empties the sides (and
    // the counts), typed sides or counts give S and L; `noArea` where a side is no number above 0
    // (S emptied).
    struct Grid {
        bool sides = false, noArea = false;
        double a = 0, b = 0, s = 0, l = 0;
    };
    Grid gridOf(const FormValues& v) const;
    // ρ1/ρ2 as the frames show it.
    double ratioOf(const FormValues& v) const;
    // The working set of fitting.
    struct FitState {
        double ro01 = 0, k1 = 0, ro02 = 0, k2 = 0, h = 0, a = 0, b = 0, s = 0, na = 0, nb = 0, l = 0;
        double ro1 = 0, ro2 = 0, k = 0, q = 0;
    };
    FitState fit_;
    // The inputs a sweep of S or L takes the grid from: a and b, or Na and Nb.
    QList<QLineEdit*> givesWay_;
    int depth_ = 0;
    bool stepAsked_ = false;
};

namespace grids {
void registerHorSet2F();
}
