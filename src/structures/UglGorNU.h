#pragma once
// "Углубленные заземлители возле фундамента в многослойной земле (2-слойная модель).": a
// horizontal electrode of one of ten kinds laid at depth T along a building's foundation, in
// multi-layer soil reduced to the two-layer model of a horizontal conductor,
// R = ρэ/(2π·L·Ки·Кф)·ln(L²/(T·D)) with Ки and Кф of ugl_zaz1.DB.
#include "LayerModelForm.h"

#include "CoefLookup.h"

class QComboBox;
namespace uglgornu {
struct SchemeSizes;
}

class TUglGorNF : public TLayerModelForm {
    Q_OBJECT
public:
    explicit TUglGorNF(QWidget* parent = nullptr);
    int HelpContext() const override { return 902; }

    QLabel* Label2;  // "Тип заземлителя:"
    QComboBox* cmbTip;
    QLabel *lblL1, *lblL2, *Label1;
    QLineEdit *EditL1, *EditL2, *EditGlub;
    TSpinButton *SpinButtonL1, *SpinButtonL01, *SpinButtonL001;
    TSpinButton *SpinButtonL21, *SpinButtonL201, *SpinButtonL2001;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    QLabel *Image2, *lblScoreL;
    QLabel *lblKi, *lblKf;
    QLineEdit *EditKi, *EditKf;

    int type() const;
    void cmbTipChange();
    void ComputeTotalLength();
    void EditL1Change();
    void EditGlubChange();
    void ButtonFrame1btnKIClick() override;

    void ShowCalculationLine(double d) override;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    QString SchemeTitle() const override;
    static void DrawFormulaR(draw::Bitmap& bm);
    QString ReportHeading() const override
    {
        return QStringLiteral("Углубленный горизонтальный заземлитель в многослойном грунте.");
    }

protected:
    double topDepth() const override;
    QWidget* topDepthField() const override;
    QString topDepthText() const override;
    bool topDepthValid() const override;
    bool atSurface() const override { return false; }
    double resistance(double roE, double l, double d, double t) const override;
    QString missingCoefficient() const override { return lastMissing_; }
    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackInputs() override;
    QPair<QString, QString> extraSweepTarget(QWidget* source) const override;
    void addExtraSweepOffers(FitHost& host) const override;
    bool sweepNeedsAllSizes(const QString& name) const override;
    QString focusedExtraRange() const override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    void WriteReportPictures(ReportWriter& word) override;
    int ReportSteps() const override { return TLayerModelForm::ReportSteps() + 1; }
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;

    layerstore::Buffer& inputBuffer() override;
    layerstore::LoadSetup loadSetup() const override;
    void storeExtraInputs(layerstore::Inputs& in) const override;
    void restoreExtraInputs(const layerstore::Inputs& in) override;

private:
    mutable QString lastMissing_;  // the Ки/Кф lookup's message where it had no row
    static Texts formTexts();
    // Ки and Кф at the lengths L1, L2 and L of the kind shown.
    coef::KiKf coefficients(double l1, double l2, double l) const;
    // The three views of the scheme and what they share.
    uglgornu::SchemeSizes schemeSizes(int scale) const;
    double schemeSecondLength() const;
    draw::Bitmap drawSectionView(int scale, int dimX, int width, int height,
                                 const std::function<void(draw::Bitmap&)>& drawElectrode);
    draw::Bitmap drawLeftView(int scale);
    draw::Bitmap drawPlan(int scale);
    // The report's description of the kind with its total length.
    void writeDescription(ReportWriter& word);
    // The user's edit of L1, L2 or T: L, the model, then calculation or clearing.
    void afterUserLength(bool total);
    double fitL1_ = 0, fitL2_ = 0;
    coef::KiKf fitK_;
};

TUglGorNF* UglGorNF();

namespace structures {
void registerUglGorNF();
}
