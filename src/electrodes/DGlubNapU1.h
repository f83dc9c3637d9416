#pragma once
// "Глубинный заземлитель в многослойном грунте с наполнителем 2.": a deep electrode with its
// top at To in a column of fill reaching dL beyond each end, T = To + L/2, La = L + 2·dL,
// R = ρ/(2πL)·[ln(2La/Da) + 0,5·ln((4T + La)/(4T − La)) + ρа/ρ·ln(Da/D)], ρ the mean along it.
#include "GlubNapForm.h"

class TDGlubNapF1 : public TGlubNapForm {
    Q_OBJECT
public:
    explicit TDGlubNapF1(QWidget* parent = nullptr);
    static void DrawFormulaPekv(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

    QLabel *lbldL, *lblT, *lblLa;
    QLineEdit *Edit_dL, *EditT, *EditLa;
    TSpinButton *SpinButton4, *SpinButton5;

protected:
    Outcome resistance(const Values& v, const dglub::Lengths& lengths) const override;
    QString calculationLine(double d) const override;
    bool fitConditions(const Values& v) const override;
    hist::Values extraStored() const override;
    void restoreExtra(const std::function<QString(const QString&)>& field) override;
    QStringList extraLoadColumns() const override;
    QHash<QString, QString> extraLoadTitles() const override;
    QStringList extraLoadLegend() const override;
    void readExtra(Values& v) const override;
    bool setExtraFitValue(Values& v, const QString& name, double value) override;
    void writeBackExtra(const Values& v) override;
    void addExtraFitting() override;
    void updateDerived() override;
    QString fillDescription(bool pictures) const override;
    double schemeOverhang() const override;
    std::optional<double> schemeMiddleDepth() const override;
    void writeReportRatios(ReportWriter& word) override;
    void writeReportFormulas(ReportWriter& word, bool pictures) override;
};

TDGlubNapF1* DGlubNapF1();

namespace electrodes {
void registerDGlubNapF1();
}
