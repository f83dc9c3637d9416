#pragma once
// "Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле.": the grid
// and its electrodes as two electrodes with the resistances R11, R22 and the mutual R12.
#include "GridRodForm.h"

class TSet4_Frm : public TGridRodForm {
    Q_OBJECT
public:
    explicit TSet4_Frm(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 103;
    int HelpContext() const override { return kHelpContext; }

    QLineEdit *EditR11, *EditR22, *EditR12;

    std::optional<int> MaxElectrodesByFormula() const override;
    void WriteCalculationOrder() override;

    // The formula pictures of the methods reference (marks 0 to 3).
    static void DrawFormulaR11(draw::Bitmap& bm);
    static void DrawFormulaR22(draw::Bitmap& bm);
    static void DrawFormulaR12(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool ComputeGridRod(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv, int ne,
                        double e, double kts) override;
    void ClearGridRodResults() override;
    FitStep StepResistance(const FitValues& v) override;
    void ShowStepResults() override;
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    int ReportSteps() const override { return 11; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    void writeResults(const gridrod::ContourResult& r);
    gridrod::ContourResult step_;
};

namespace grids {
void registerSet4_Frm();
}
