#pragma once
// "Горизонтальная сетка в многослойной земле (2-слойная модель).": the grid over the layers
// reduced to a two-layer model, ρэ/ρ2э from gor_setka and R = 0,444·ρэ/√S + ρэ/L.
#include "GorSetNForm.h"

namespace gorsetnf {
// The calculation from the model's ρ1э, ρ2э, H1э and the grid's S, L and T.
struct Result {
    double r = 0, p1p2 = 0, hTS = 0, pep2 = 0, pe = 0;
    QString problem;  // the lookup's message when the table has no cell
    QString zero;     // the name of ρ2э when it comes out 0 at its decimals, for the guard
    bool ok() const { return problem.isEmpty() && zero.isEmpty(); }
};
// ρ1э, ρ2э and H1э as their fields show them; ρ1э/ρ2э "0.###", (H1э − T)/√S "0.#######", ρэ
// "0.##", each read back, and R to 2 decimals.
Result compute(double pe1, double pe2, double he1, double t, double s, double l, double lS);
}  // namespace gorsetnf

class TGorSetNF : public TGorSetNForm {
    Q_OBJECT
public:
    explicit TGorSetNF(QWidget* parent = nullptr);
    int HelpContext() const override { return 502; }

    void BuildCalculationOrder();
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void setUpTablePage() override;
    FitStep fitStep(const gorsetform::Grid& g, const gorsetform::Geometry& geo, const layers::Model& m) override;
    void showFitResult() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

private:
    void showResult(const gorsetnf::Result& r);
    gorsetnf::Result fitResult_;
    gorsetform::Geometry fitGeo_;
};

namespace grids {
void registerGorSetNF();
}
