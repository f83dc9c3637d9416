#pragma once
// "Горизонтальная сетка с вертикальными электродами в многослойной земле 1 (2-слойная
// модель).": the grid by method 1, R = Aп·d·dH·ρэ/√S, with the conductor's construction.
#include "VertSetForm.h"

class TfrmSech;

class TVertSetN1F : public TVertSetForm {
    Q_OBJECT
public:
    explicit TVertSetN1F(QWidget* parent = nullptr);
    int HelpContext() const override { return 600; }

    TfrmSech* frmSech1;
    QLineEdit *EditM, *EditLv_S, *EditT_S;
    QLineEdit *EditKoefA, *EditD, *EditdH;

    // The conductor's diameter: the equivalent one of a strip or an angle, else the size.
    double diameter() const;
    void ShowCalculationOrder();

    static void DrawFormulaM(draw::Bitmap& bm);
    static void DrawFormulaKoefA(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

protected:
    bool Compute() override;
    void ClearResultExtra() override;
    void geometryExtra(bool gridValid) override;
    void afterReduction() override;
    void rangesOf(const vertset::Grid& g, bool automatic, double h1) override;
    QString storeFieldOf(const QString& input) const override;
    hist::Values extraStoreFields() const override;
    void restoreFields(const std::function<QString(const QString&)>& field) override;
    QStringList bufferExtra() const override;
    void restoreBufferExtra(const QStringList& extra) override;
    void setUpTablePage() override;
    void ApplySectionAdvice() override;
    FitStep fitStep(const vertset::Grid& g) override;
    void showFitResult() override;
    bool method1Report() const override { return true; }
    double schemeConductor() const override { return diameter(); }
    void writeFrequency(ReportWriter& word, bool pictures, int& counter) override;
    void writeConstruction(ReportWriter& word, const std::function<void()>& advance) override;
    void writeRelativeValues(ReportWriter& word, bool pictures, int& counter) override;
    void writeResistanceSection(ReportWriter& word, bool pictures, int& counter) override;

private:
    void showResult(const vertset::Method1Result& r);
    vertset::Method1Result fitResult_;
    double reportDiameter_ = 0;  // D of the construction line, for Aп
};

namespace grids {
void registerVertSetN1F();
}
