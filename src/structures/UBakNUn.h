#pragma once
// "Металлический бак у поверхности многослойной земли (2-слойная модель).": a metal tank let
// into the ground from the surface, round or rectangular in section, in multi-layer soil
// reduced to the two-layer model of a rod from the surface (To = 0).
#include "LayerModelForm.h"

class QGroupBox;
class QRadioButton;

class TUBakNFm : public TLayerModelForm {
    Q_OBJECT
public:
    explicit TUBakNFm(QWidget* parent = nullptr);
    int HelpContext() const override { return 802; }

    QGroupBox* rdgForma;  // " Форма поперечного сечения бака:  "
    QRadioButton *rdgForma0, *rdgForma1;  // "круглая", "прямоугольная"
    QLabel *lblDiam, *lblA, *lblB;
    QLineEdit *EditDiam, *EditA, *EditB;
    TSpinButton *btnD1, *btnD01, *btnD001, *btnA1, *btnA01, *btnA001, *btnB1, *btnB01, *btnB001;

    // 0 round, 1 rectangular.
    int forma() const;
    QString formaText() const;
    void rdgFormaClick(int index);
    void EditBChange();
    void EditDiamChange();

    bool realLayerMode() const override;
    double diameter() const override;
    void ShowCalculationLine(double d) override;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override
    {
        return QStringLiteral("Металлический бак у поверхности многослойного грунта.");
    }

protected:
    double topDepth() const override { return 0; }
    bool atSurface() const override { return true; }
    bool roundRowsFirst() const override { return true; }
    bool ignoreProgramWrites() const override { return false; }
    double resistance(double roE, double l, double d, double to) const override;
    void afterReduction() override;
    bool fitGeometryValid() const override { return fitL_ > 0 && fitD_ > 0; }
    bool sweepNeedsAllSizes(const QString&) const override { return false; }
    layerstore::Buffer& inputBuffer() override;
    layerstore::LoadSetup loadSetup() const override;
    void storeExtraInputs(layerstore::Inputs& in) const override;
    void restoreExtraInputs(const layerstore::Inputs& in) override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    QPair<QString, QString> extraSweepTarget(QWidget* source) const override;
    void addExtraSweepOffers(FitHost& host) const override;
    QString focusedExtraRange() const override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;

private:
    static Texts formTexts();
    // The section across the bottom size `s` (m) with the model strip unless two real layers.
    draw::Bitmap drawSection(int scale, double s);
    draw::Bitmap drawBottom(int scale);
    double fitA_ = 0, fitB_ = 0;
};

TUBakNFm* UBakNFm();

namespace structures {
void registerUBakNFm();
}
