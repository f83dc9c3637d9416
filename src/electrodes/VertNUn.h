#pragma once
// "Вертикальный заземлитель в многослойной земле (2-слойная модель).": one rod with its top
// To below the surface in multi-layer soil reduced to a two-layer model,
// R = ρэ/(2πL)·[ln(2L/D) + 0,5·ln((4T+L)/(4T−L))], T = To + L/2.
#include "VertNForm.h"

class TVertNFrm : public TVertNForm {
    Q_OBJECT
public:
    explicit TVertNFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 500; }

    QLabel *Label1, *Label2;
    QLineEdit *EditGlub, *EditT;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    QLabel* lblRangeTo;

    bool realLayerMode() const override;
    void ShowCalculationLine(double d) override;
    void ShowRangeTo();
    void EditGlubChange();
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override { return QStringLiteral("Вертикальный заземлитель в многослойном грунте."); }

protected:
    double topDepth() const override;
    QWidget* topDepthField() const override;
    QString topDepthText() const override;
    bool topDepthValid() const override;
    bool rangeDepthValid() const override;
    bool atSurface() const override { return false; }
    double resistance(double roE, double l, double d, double to) const override;
    void afterReduction() override;
    void beforeLengthReduction() override { pullLinkedParameter(true); }
    void afterLengthReduction() override;

    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;

    void restoreTopDepth(const QString& to) override;
    layerstore::Buffer& inputBuffer() override;

private:
    // With the linked-parameters button in real-layer mode the other input follows a change
    // of L (true) or To (false) into the range that keeps (H1 − To)/L within [0,05; 4].
    void pullLinkedParameter(bool lengthChanged);
    // The same on the working values of a sweep of L or To.
    void pullLinkedWorkingValue(bool lengthChanged);
    bool linkedParameters() const;
    void showDepthT();
};

TVertNFrm* VertNFrm();

namespace electrodes {
void registerVertNFrm();
}
