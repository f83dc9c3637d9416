#pragma once
// "Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель).": one rod from
// the surface of multi-layer soil reduced to a two-layer model (To = 0 throughout),
// R = ρэ/(2πL)·ln(4L/D).
#include "VertNForm.h"

class TUVertNFm : public TVertNForm {
    Q_OBJECT
public:
    explicit TUVertNFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 503; }

    bool realLayerMode() const override;
    void ShowCalculationLine(double d) override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override
    {
        return QStringLiteral("Вертикальный заземлитель у поверхности многослойного грунта.");
    }

protected:
    double topDepth() const override { return 0; }
    bool atSurface() const override { return true; }
    bool roundRowsFirst() const override { return true; }
    // L written by the program (load, paste, fitting) runs its handler as typed L does.
    bool ignoreProgramWrites() const override { return false; }
    double resistance(double roE, double l, double d, double to) const override;
    void afterReduction() override;
    layerstore::Buffer& inputBuffer() override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;
};

TUVertNFm* UVertNFm();

namespace electrodes {
void registerUVertNFm();
}
