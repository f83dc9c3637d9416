#pragma once
// "Многолучевой заземлитель в многослойной земле (2-слойная модель).": a star of N rays of
// length l at depth T in multi-layer soil, reduced to a two-layer model of a horizontal
// conductor of length N·l; R = [ρэ/(2πl)·ln(l²/(T·D))]/(N·k), k of the star from Kiluch1.
#include "LayerModelForm.h"
#include "RayStar.h"

class DbGrid;
class DbNavigator;
class TCountEdit;

class TLuchNFrm : public TLayerModelForm {
    Q_OBJECT
public:
    explicit TLuchNFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 505; }

    QLabel* Label1;
    QLineEdit* EditGlub;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    QLabel* lblRangeT;
    QLabel *lblN, *lblRangeN;
    TCountEdit* SpinN;
    QLabel* lblEL;
    QLineEdit* EditEL;  // L = N·l
    QLabel* lblKI;
    QLineEdit* EditKI;
    // The page " КИ ": the utilisation coefficients of the star, editable here.
    DbGrid* DBGrid2;
    DbNavigator* DBNavigator2;

    void ShowCalculationLine(double d) override;
    // "(2,5<=l<=30)" without a depth, else "(<lower><l<=30)" with the lower bound max(2,5; 4T).
    void ShowRangeL() override;
    void UpdateDepthRange();
    void EditGlubChange();
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    draw::StarViews DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override { return DrawSchemeViews(scale).main; }
    QString ReportHeading() const override { return QStringLiteral("Многолучевой заземлитель в многослойном грунте."); }

protected:
    void ActivateFields() override;
    double topDepth() const override;
    QWidget* topDepthField() const override;
private:
    void addCoefficientPage();

protected:
    QString topDepthText() const override;
    bool topDepthValid() const override;
    bool atSurface() const override { return false; }
    double modelLength(double l, bool fitting) const override;
    double resistance(double roE, double l, double d, double t) const override;
    QString missingCoefficient() const override { return lastMissing_; }
    void completeModelInput(layers::ModelInput& in) const override;
    void afterReduction() override { updateTotalLength(); }
    void beforeLengthReduction() override;
    void afterLengthReduction() override { updateTotalLength(); }
    bool Compute() override;
    void ClearResultExtra() override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void writeBackInputs() override;
    QPair<QString, QString> extraSweepTarget(QWidget* source) const override;
    void addExtraSweepOffers(FitHost& host) const override;
    QString focusedExtraRange() const override;
    bool sweepNeedsAllSizes(const QString& name) const override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;

    void restoreTopDepth(const QString& t) override;
    void storeExtraInputs(layerstore::Inputs& in) const override;
    void restoreExtraInputs(const layerstore::Inputs& in) override;
    layerstore::LoadSetup loadSetup() const override;
    layerstore::Buffer& inputBuffer() override;

private:
    static Texts formTexts();
    void countChanged();
    // EditEL := N·l to 3 decimals, empty while l, T or N is not valid; the range labels.
    void updateTotalLength();
    int rayCount() const;
    double fitN_ = 0, fitK_ = 0;
    mutable double lastK_ = 0;  // k of the last resistance
    mutable QString lastMissing_;  // the lookup's message where it had no k
    bool fitting_ = false, linkedSweep_ = false;
};

TLuchNFrm* LuchNFrm();

namespace electrodes {
void registerLuchNFrm();
}
