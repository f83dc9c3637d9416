#pragma once
// "Железобетонные фундаменты в многослойной земле (2-слойная модель).": Nв reinforced-concrete
// stands of one mark in a row, on a contour or in rows, joined by a horizontal conductor at the
// depth T, in multi-layer soil held twice (the stands' and the conductor's layers, each with its
// own coefficients) and reduced to a two-layer model for each. Arithmetic in FundSvNCalc.
#include "FundParts.h"
#include "FundSvNCalc.h"
#include "TwoModelForm.h"
#include "LayerStore.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;
class TSpinButton;

class TFundSvNF : public TTwoModelForm {
    Q_OBJECT
public:
    explicit TFundSvNF(QWidget* parent = nullptr);
    int HelpContext() const override { return 901; }

    // Inputs.
    fund::Catalogue* catalogue;
    DbGrid* DBGrid2;
    DbNavigator* DBNavigator2;
    QPlainTextEdit* MemoStands;
    QLineEdit *EditLo, *EditDst, *EditKb;
    TRadioGroup* rdgFormulaDekv;
    QCheckBox* chkUseGorProv;
    TSpinButton *SpinButtonLv1, *SpinButtonLv01, *SpinButtonLv001;
    QTabWidget* PageControl1;
    QLabel* Image1;

    // The inputs of the arithmetic as the form shows them.
    fundsvn::Inputs calcInputs() const;
    void WriteCalculationOrder() override;
    // The full height L of the current stand (0 without one).
    double standHeight() const;
    // A stand is buried no deeper than it is high: the range of Lв ends there.
    double longestElement() const override { return standHeight(); }

    // Handlers of the user's changes.
    void EditLvChange();
    void EditRasVChange();
    void StandChange();
    void rdgFormulaDekvClick();

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    bool PopupMenu1Popup() override;
    void SweepFrom(QWidget* source, bool withTable);
    QString closeVetoName() const override;

    // The formula pictures of the methods reference, in the order of its marks.
    static void DrawFormulaDstByArea(draw::Bitmap& bm);
    static void DrawFormulaDstByPerimeter(draw::Bitmap& bm);
    static void DrawFormulaRV1(draw::Bitmap& bm);
    static void DrawFormulaRV(draw::Bitmap& bm);
    static void DrawFormulaRG1(draw::Bitmap& bm);
    static void DrawFormulaRG(draw::Bitmap& bm);
    static void DrawFormulaR(draw::Bitmap& bm);

    QString ReportHeading() const override { return QStringLiteral("Железобетонные фундаменты в многослойной земле."); }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

protected:
    twomodel::Inputs modelInputs() const override { return calcInputs(); }
    bool conductorInReport() const override;
    bool Compute() override;
    int FormCode() const override { return fundsvn::Tip; }
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    int ReportSteps() const override { return 17; }
    QString elementDiameterText() const override;
    void prepareDeviceView(draw::DeviceView& view, const draw::StandSides& sides) override;
    void DrawMainView(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view) override;

private:
    void WriteReportHead(ReportWriter& word, const std::function<void()>& advance);
    void WritePictureReport(ReportWriter& word, const std::function<void()>& advance);
    void WriteLinearReport(ReportWriter& word, const std::function<void()>& advance);
    void applyLinkedS();
    void applyLinkedLv();
    layerstore::Inputs storedInputs() const;
    void restoreInputs(const layerstore::Inputs& in, const hist::Values& extra);
    hist::Values extraValues() const;
    void sweepLinkedMove(const QString& name);

    QMenu* popup_ = nullptr;
    QWidget* popupSource_ = nullptr;
    // The working values of a fitting or sweep.
    struct Fit {
        fundsvn::Inputs in;
        double l = 0, lo = 0;
        int row = 0;
        fundsvn::FitEval eval;
        bool linked = false;
    } fit_;
};

namespace structures {
void registerFundSvNF();
}
