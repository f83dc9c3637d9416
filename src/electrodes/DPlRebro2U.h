#pragma once
// "Прямоугольная пластина в двухслойной земле (поставлена на ребро).": the plate on edge
// split at the layer boundary H into a1 above and a2 below, the soil replaced by
// ρэ = a/(a1/ρ1 + a2/ρ2) in the formula of the homogeneous plate.
#include "EdgePlateForm.h"

class TwoLayerSoil;

class TDPlRebro2F : public TEdgePlateForm {
    Q_OBJECT
public:
    explicit TDPlRebro2F(QWidget* parent = nullptr);
    int HelpContext() const override { return 54; }

    TwoLayerSoil* soil;
    TFrameP* pFrame1;
    QLineEdit *EditH, *EditA1, *EditA2, *EditPekv;

    // a1, a2 from H, To and a, and ρэ from them and the layers' ρ, as far as they are given.
    void UpdateLayerSplit();
    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaR(int index, draw::Bitmap& bm);
    draw::Bitmap DrawScheme(int scale) override;
    void SyncInstallationRo() override;
    void ButtonFrame1btnGruntClick() override;
    bool PopupMenu1Popup() override;

protected:
    Values fieldValues() const override;
    QString rhoText() const override;
    double shapeR(Values& v) const override;
    bool Compute() override;
    void FitSet(const QString& name, double value) override;
    void writeBack(const Values& v) override;
    QString reportDescription() const override { return {}; }
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 6; }

private:
    // a1, a2 and ρэ of the values.
    struct Split {
        double a1 = 0, a2 = 0, pekv = 0;
    };
    Split split(const Values& v) const;
    void showSplit(const Split& s);
    void writeSoilParagraph(ReportWriter& word) const;
    void writeSplitParagraph(ReportWriter& word) const;
};

namespace electrodes {
void registerDPlRebro2F();
}
