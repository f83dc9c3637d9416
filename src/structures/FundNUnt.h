#pragma once
// "Фундамент у поверхности многослойной земли (2-слойная модель).": a box foundation of length
// A, width B and height C with its base at the depth T in multi-layer soil reduced to a
// two-layer model, R = C·ρэ/(Kр·A·T).
#include "LayerModelForm.h"

class DbGrid;
class DbNavigator;
class QLabel;
class QLineEdit;
class TSpinButton;

class TFundNFrm : public TLayerModelForm {
    Q_OBJECT
public:
    explicit TFundNFrm(QWidget* parent = nullptr);
    int HelpContext() const override { return 803; }

    TSpinButton* SpinButtonA10;
    QLabel *Label1, *Label2, *Label4, *lblRangeB, *lblRangeC, *lblRangeT, *lblK;
    QLineEdit *EditShir, *EditVus, *EditGlub, *EditK;
    TSpinButton *SpinButtonB10, *SpinButtonB1, *SpinButtonB01, *SpinButtonB001;
    TSpinButton *SpinButtonC10, *SpinButtonC1, *SpinButtonC01, *SpinButtonC001;
    TSpinButton *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    DbGrid* DBGrid2;
    DbNavigator* DBNavigator2;

    void ShowCalculationLine(double d) override;
    void ShowRangeL() override;
    void UpdateRanges();
    // A user's change of a size: the linked rule, then the reduction and the automatic step.
    void sizeChanged(QLineEdit* changed);
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;
    // The scheme's three views: the section along A, the one across B and the plan.
    struct SchemeFrame {
        layers::LayerRows rows;
        double a = 0, b = 0, c = 0, t = 0;
        int apx = 0, bpx = 0, shpx = 0, groundY = 0, u = 0;
        bool cutA = false, cutB = false;
        QString soil1, ro01;
    };
    SchemeFrame schemeFrame(int scale) const;
    draw::Bitmap drawSideView(const SchemeFrame& f, int scale, double length, int lengthPx, int measureOffset);
    static draw::Bitmap drawPlan(const SchemeFrame& f);
    static void DrawFormulaR(draw::Bitmap& bm);
    // The formula of R with its closing text (the form's ", Ом.", the report's ", Ом;").
    static void drawFormulaR(draw::Bitmap& bm, const QString& tail);
    QString ReportHeading() const override { return QStringLiteral("Фундамент у поверхности многослойного грунта."); }
    QString ReportObjectName() const override { return QStringLiteral("фундамент"); }
    QString closeVetoName() const override { return QStringLiteral("Фундамент в многослойной земле (2-слойная модель)"); }

protected:
    bool Compute() override;
    void ActivateFields() override;
    double topDepth() const override;
    QWidget* topDepthField() const override;
    QString topDepthText() const override;
    bool topDepthValid() const override;
    bool atSurface() const override { return false; }
    double resistance(double roE, double l, double d, double t) const override;
    QString missingCoefficient() const override { return lastMissing_; }
    void completeModelInput(layers::ModelInput& in) const override;
    // The user's new A moves the other sizes first when they are linked.
    void beforeLengthReduction() override { sizeChanged(EditDlina); }
    void afterLengthReduction() override { UpdateRanges(); }

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void writeBackInputs() override;
    QPair<QString, QString> extraSweepTarget(QWidget* source) const override;
    void addExtraSweepOffers(FitHost& host) const override;
    QString focusedExtraRange() const override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    // The gauge runs to the grid's row count + 5 and stays full for the last steps.
    int ReportSteps() const override { return TLayerModelForm::ReportSteps() + 1; }
    void writeDepthParagraphs(ReportWriter& word) override;
    QPair<QString, QString> relativeDepthAroundH() const override;
    QString relativeDepthNumbers() const override;
    QString lengthSymbol() const override { return QStringLiteral("A"); }

    void restoreTopDepth(const QString&) override {}
    void restoreExtraInputs(const layerstore::Inputs& in) override;
    layerstore::Buffer& inputBuffer() override;

private:
    mutable QString lastMissing_;  // the Kр lookup's message where it had no cell
    static Texts formTexts();
    double hrasMax() const;
    QStringList sizes() const;
    // The four sizes with the layers back on the form, then the reduction and one calculation.
    void restoreSizes(const QStringList& sizes, const layers::LayerRows& rows);
    double fitB_ = 0, fitC_ = 0, fitKr_ = 0;
    QStringList pendingSizes_;
    QStringList copySizes_;
    layers::LayerRows copyRows_;
};

TFundNFrm* FundNFrm();

namespace structures {
void registerFundNFrm();
}
