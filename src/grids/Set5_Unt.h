#pragma once
// "Сложный заземлитель из горизонтальной сетки и вертикальных электродов.": the grid and its
// electrodes combined through Schwarz's coefficients C11, C22, C12 with the table
// coefficients K1 and K2 (editable on the form).
#include "GridRodForm.h"

class DbGrid;
class DbNavigator;

class TSet5_Frm : public TGridRodForm {
    Q_OBJECT
public:
    explicit TSet5_Frm(QWidget* parent = nullptr);
    static constexpr int kHelpContext = 104;
    int HelpContext() const override { return kHelpContext; }

    QLineEdit *EditK1, *EditK2, *EditC11, *EditC22, *EditC12;
    DbGrid *DBGrid1, *DBGrid2;
    DbNavigator *DBNavigator1, *DBNavigator2;

    std::optional<int> MaxElectrodesByFormula() const override;
    void WriteCalculationOrder() override;

    // The formula pictures of the methods reference (marks 0 to 5).
    static void DrawFormulaE(draw::Bitmap& bm);
    static void DrawFormulaKts(draw::Bitmap& bm);
    static void DrawFormulaC11(draw::Bitmap& bm);
    static void DrawFormulaC22(draw::Bitmap& bm);
    static void DrawFormulaC12(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool ComputeGridRod(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv, int ne,
                        double e, double kts) override;
    void ClearGridRodResults() override;
    FitStep StepResistance(const FitValues& v) override;
    void ShowStepResults() override;
    void ActivateFields() override;
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }
    int ReportSteps() const override { return 12; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    void writeResults(const gridrod::ComplexResult& r);
    // The report's values computed as the texts print them: Dг′, e and Kтs.
    QString depthDiameterText(const QString& dg) const;
    QString ratioText() const;
    QString depthRatioText() const;
    gridrod::ComplexResult step_;
};

namespace grids {
void registerSet5_Frm();
}
