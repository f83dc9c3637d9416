#pragma once
// "Лучевой заземлитель в земле.": rays at the depth T in homogeneous soil in one of seven fixed
// layouts, picked by their pictures; R = [ρ/(2πl)·ln(l²/(T·D))]/(N·k), k of the layout from
// Kiluch, whose page shows the layout's rows or the whole table.
#include "LuchCalc.h"
#include "RayForm.h"

#include <array>

class PictureChoices;
class QCheckBox;
class QScrollArea;

class TLuchForm : public TRayForm {
    Q_OBJECT
public:
    explicit TLuchForm(QWidget* parent = nullptr);
    int HelpContext() const override { return 41; }

    QScrollArea* ScrollBox1;
    std::array<QFrame*, 7> PanelImage{};
    std::array<QLabel*, 7> Images{};  // Image1 .. Image7
    QLabel* lblTip;
    QLabel* lblL;
    QCheckBox* chkFilter;

    // The layout chosen by its picture (1 .. 7).
    void Image1Click(int layout);
    int LuchSchema() const { return schema_; }
    // k of the layout for the length: −1 when Kiluch has no bracket for it.
    static double InterpolateKI(int layout, double l);

    void ShowCalculationLine(double d) override;
    // Layout 5: its six rays and the 10-m conductor between the joints.
    void ButtonFrame1btnSpecifikationClick() override;
    draw::StarViews DrawSchemeViews(int scale) override;

protected:
    bool lengthBounds(double& min, double& max) const override;
    bool depthBounds(double&, double&) const override { return false; }
    bool Compute() override;
    FitStep FitCompute() override;
    void ActivateFields() override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void WriteReportPictures(ReportWriter& word) override;

private:
    // The refusal of a coefficient that its 2 decimals take to 0.
    QString zeroCoefficientText() const;
    // Steps 1, 2, 4 and 5 of a choice: the pictures, the scroll, N and the table's filter.
    void showLayout(int layout);
    void applyFilter();
    int schema_ = 1;
    PictureChoices* choices_ = nullptr;
};

TLuchForm* LuchForm();

namespace electrodes {
void registerLuchForm();
}
