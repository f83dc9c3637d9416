#pragma once
// "Горизонтальный заземлитель в многослойной земле (2-слойная модель).": one horizontal
// electrode at depth T in multi-layer soil reduced to a two-layer model for a horizontal
// conductor, R = ρэ/(2πL)·ln(L²/(T·D)).
#include "LayerModelForm.h"

class TGorNFrm : public TLayerModelForm {
    Q_OBJECT
public:
    explicit TGorNFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 501; }

    QLabel* Label1;
    QLineEdit* EditGlub;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    QLabel* lblRangeT;

    void ShowCalculationLine(double d) override;
    // "(L>4T)" and "(T<L/4)", empty while the other field is no positive number.
    void ShowRangeL() override;
    void UpdateRangeLabelT();
    void EditGlubChange();
    void ButtonFrame1btnLinkParamClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override { return QStringLiteral("Горизонтальный заземлитель в многослойном грунте."); }

protected:
    double topDepth() const override;
    QWidget* topDepthField() const override;
    QString topDepthText() const override;
    bool topDepthValid() const override;
    bool atSurface() const override { return false; }
    double resistance(double roE, double l, double d, double t) const override;
    void beforeLengthReduction() override;
    void afterLengthReduction() override { UpdateRangeLabelT(); }

    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;

    void restoreTopDepth(const QString& t) override;
    layerstore::Buffer& inputBuffer() override;

private:
    static Texts formTexts();
    bool linkedSweep_ = false;
};

TGorNFrm* GorNFrm();

namespace electrodes {
void registerGorNFrm();
}
