#pragma once
// "Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная
// модель).": the grid by K of the relative depth with ρэ/ρ2э from HorSetVert1.
#include "VertSetForm.h"

class TVertSetF : public TVertSetForm {
    Q_OBJECT
public:
    explicit TVertSetF(QWidget* parent = nullptr);
    int HelpContext() const override { return 504; }

    void ShowCalculationOrder(double pe, double totn);
    static void DrawFormulaTotn(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void rangesOf(const vertset::Grid& g, bool automatic, double h1) override;
    QString storeFieldOf(const QString& input) const override;
    hist::Values extraStoreFields() const override;
    void setUpTablePage() override;
    FitStep fitStep(const vertset::Grid& g) override;
    void showFitResult() override;
    void writeRelativeValues(ReportWriter& word, bool pictures, int& counter) override;
    void writeResistanceSection(ReportWriter& word, bool pictures, int& counter) override;

private:
    vertset::KResult fitResult_;
    double fitTotn_ = 0;
};

namespace grids {
void registerVertSetF();
}
