#pragma once
// "Горизонтальная сетка в многослойной земле 1 (2-слойная модель).": the grid over the layers
// reduced to a two-layer model by method 1, R = Aп·dH·ρэ/√S, with the conductor's construction.
#include "GorSetN1Calc.h"
#include "GorSetNForm.h"

class TfrmSech;

class TGorSetN1F : public TGorSetNForm {
    Q_OBJECT
public:
    explicit TGorSetN1F(QWidget* parent = nullptr);
    int HelpContext() const override { return 601; }

    TfrmSech* frmSech1;
    QLineEdit *EditM, *EditD_S, *EditT_S, *EditKoefA, *EditdH;
    DbGrid *DBGrid2, *DBGrid4;
    DbNavigator *DBNavigator2, *DBNavigator4;

    // The conductor's diameter: the equivalent one of a strip or an angle, else the size.
    double diameter() const;
    void UpdateRanges() override;
    void BuildCalculationOrder();

    static void DrawFormulaM(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void setUpTablePage() override;
    void ApplySectionAdvice() override;
    void geometryExtra(bool valid) override;
    double schemeConductor() const override { return diameter(); }
    bool fitGeometryHolds(const gorsetform::Grid& g, const gorsetform::Geometry& geo) const override;
    FitStep fitStep(const gorsetform::Grid& g, const gorsetform::Geometry& geo, const layers::Model& m) override;
    void showFitResult() override;

    layerstore::Inputs inputs() const override;
    hist::Values storeExtra() const override;
    layerstore::LoadSetup loadSetup() const override;
    QStringList loadedValues(const layerstore::Inputs& in) const override;
    void restoreExtra(const layerstore::Inputs& in) override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeAfterDescription(ReportWriter& word, const std::function<void()>& advance) override;
    void writeAfterLength(ReportWriter& word, bool pictures, int& counter) override;
    void writeAfterDepth(ReportWriter& word) override;
    QString ratioDepthHeading() const override;
    void writeRelativeDepth(ReportWriter& word, bool numbers) override;

private:
    void showResult(const gorsetn1::Result& r);
    void enableAdviceButtons();
    gorsetn1::Result fitResult_;
};

namespace grids {
void registerGorSetN1F();
}
