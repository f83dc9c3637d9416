#pragma once
// The standard device in multi-layer soil (TStandNFm, TStandNFm1, and the device with fill
// after them): the shared fields of the standard devices, the construction frames of the
// electrodes and the conductor, the two mirrored layer grids with their two-layer models, the
// ordered checks, the calculation, the store with both layer sets, the buffer and fitting. A
// variant says where the electrodes start; the arithmetic is StandNCalc.
#include "LayerGridPair.h"
#include "LayerModelFields.h"
#include "LayerStore.h"
#include "StandBase.h"
#include "StandNCalc.h"

namespace standformula {
struct Piece;
}

class QCheckBox;
namespace draw {
struct DeviceView;
struct LayerGrid;
struct StandSides;
struct StandPlan;
}  // namespace draw
class QMenu;
class QTableWidget;
class QTabWidget;
class TfrmSech;
namespace twomodelorder {
struct Order;
struct ModelSections;
struct SumTexts;
}
namespace twomodelreport {
struct ReportWords;
}

class TStandNBase : public TStandBase {
    Q_OBJECT
public:
    standn::Variant variant() const { return variant_; }
    bool tops() const { return variant_ == standn::Variant::Tops; }

    // The fields under the names of these forms (the shared ones of TStandBase renamed).
    QLineEdit *EditLv, *EditGlub, *EditRasV, *EditLg, *EditVS1;
    QLineEdit* EditT = nullptr;       // tops at To only: the electrodes' middle
    QLabel* lblRangeTo = nullptr;     // tops at To only
    QLabel* lblGlub;
    TSpinButton *SpinButtonL1, *SpinButtonL01, *SpinButtonL001, *SpinButtonT1, *SpinButtonT01, *SpinButtonT001;
    TSpinButton *btnRasV1, *btnRasV01, *btnRasV001;
    QCheckBox* chkNoCreateModel;
    TfrmSech *frmSechV, *frmSechG;
    TLayerGridPair* Layers;
    QTableWidget *StringGrid_v, *StringGrid_g;
    TModelFields modelV, modelG;  // EditHe1_v ..., EditHe1_g ...
    QLineEdit *EditHe1_v, *EditPe1_v, *EditPe2_v, *EditPe1_Pe2_v, *EditH_T_L_v, *EditPe_Pe2_v, *EditPe_v;
    QLineEdit *EditHe1_g, *EditPe1_g, *EditPe2_g, *EditPe1_Pe2_g, *EditH_T_L_g, *EditPe_Pe2_g, *EditPe_g;
    QTabWidget *PageControl1, *PageControl2;  // the conditions and tables; the two constructions
    QLabel* Image1;

    // The reductions of the two grids (AdjustLastLayer, then the length and the depth) as the
    // form, the constructor and the calculation run them.
    Q_INVOKABLE void ReduceToTwoLayerModelV(bool adjust, double l, double to);
    Q_INVOKABLE void ReduceToTwoLayerModelG(bool adjust, double l, double to);
    const layers::Model& shownModelV() const { return shownV_; }
    const layers::Model& shownModelG() const { return shownG_; }
    // Lг into EditLg from S, Nв and the layout; empty without S or Nв.
    Q_INVOKABLE virtual void ComputeLg();
    // Validate, calculate and show (the skeleton's calculation).
    void RunCalculation(bool show) { Calculate(show); }
    void ClearResults() { ClearResult(); }
    void UpdateCommands();
    void ShowSynchronisationMarks();
    void SyncInstallationRo() override;
    void UpdateRangeTo();
    void UpdateRangeLv() override;
    void UpdateRangeS() override;
    void UpdateRangeNv() override;
    void UpdateRanges();

    // The handlers.
    Q_INVOKABLE void ComboRazmChange() override;
    void cmbRazmerRyadChange() override;
    void SpinNVChange() override;
    void SpinNVExit() override;
    void EditDlinaVChange() override { EditLvChange(); }
    void EditRasStChange() override { EditRasVChange(); }
    void EditLvChange();
    void EditGlubChange();
    void EditRasVChange();
    void chkNoCreateModelClick();
    void ButtonFrame1btnAutoScoreClick() override;
    void FillCalcOrder() override;
    // The calculation order's lines and triples, as FillCalcOrder shows them.
    void WriteCalcOrder(twomodelorder::Order& o) const;
    std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled) override;

    // The inputs of the arithmetic as the form shows them.
    standn::Inputs calcInputs() const;
    // The last calculation shown.
    const standn::Result& lastResult() const { return last_; }

    // Store, buffer, fitting.
    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    bool PopupMenu1Popup() override;
    // The sweep of the parameter of `source` (a field or a layer grid at its current column).
    void SweepFrom(QWidget* source, bool withTable);
    // The field the popup was opened on.
    QWidget* popupSource() const { return popupSource_; }
    QMenu* sweepMenu() const { return popup_; }

    // The fitted parameters' names.
    static QString depthName() { return QStringLiteral("Глубина заложения, м"); }
    static QString kvName() { return QStringLiteral("Коэффициент поправки слоя грунта для вертикального электрода"); }
    static QString kgName() { return QStringLiteral("Коэффициент поправки слоя грунта для горизонтального проводника"); }
    static QString countRowName() { return QStringLiteral("Количество вертикальных электродов, шт. (размещение в ряд)"); }
    static QString countContourName()
    {
        return QStringLiteral("Количество вертикальных электродов, шт. (размещение по контуру)");
    }

    // The places in the calculation order and the reports after which a device adds its own
    // lines: the electrodes, the conductor, the layers and the models.
    enum class Place { Electrodes, Conductor, Layers, Models };

    DeviceParts partTexts() const override;

protected:
    // The first line of the calculation order.
    virtual QString orderTitle() const { return QStringLiteral("Стандартное заземляющее устройство в многослойной земле."); }
    // Lines a device adds to the calculation order at `place` (none here).
    virtual void orderExtra(twomodelorder::Order& /*o*/, Place /*place*/) const {}
    // The resistance of one electrode and the conductor's formula in the calculation order.
    virtual void orderElectrodeResistance(twomodelorder::Order& o) const;
    virtual void orderConductorFormula(twomodelorder::SumTexts& /*t*/) const {}
    // The two models with their grids and fields as the form shows them, for the order and the reports.
    twomodelorder::ModelSections modelSections() const;

    // Both reports: the device, its parts, the layers, the two models and the resistances
    // (typed, or as formula pictures); the skeleton writes the heading, the picture, the
    // installation and the verdict around them.
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString ReportHeading() const override { return QStringLiteral("Стандартное заземляющее устройство в многослойной земле."); }
    int ReportSteps() const override { return 17; }
    // Paragraphs a device adds to both reports at `place` (none here).
    virtual void reportExtra(ReportWriter& /*word*/, Place /*place*/, bool /*pictures*/) {}
    // The report's words of the soil ("в многослойной земле"); a device whose parts have lines
    // of their own after the placement and the conductor length ends those with ";".
    virtual QString reportSoil() const { return QStringLiteral("в многослойной земле"); }
    virtual bool reportPartsGoOn() const { return false; }
    // The typed formulas of one electrode and of the conductor alone.
    virtual void reportElectrodeResistanceLines(ReportWriter& word);
    virtual void reportConductorAloneLines(ReportWriter& word);
    // The two pictures (in symbols, with numbers) of one electrode and of the conductor alone.
    using FormulaPieces = std::vector<standformula::Piece>;
    virtual void reportElectrodePictures(FormulaPieces& symbols, FormulaPieces& numbers) const;
    virtual void reportConductorPictures(FormulaPieces& symbols, FormulaPieces& numbers) const;
    // The words of the models' account; the typed report ends ρэ's title of two real layers with " :".
    virtual twomodelreport::ReportWords reportWords(bool pictures) const;
    void WriteReportResistanceLines(ReportWriter& word, const std::function<void()>& advance);
    void WriteReportResistancePictures(ReportWriter& word, const std::function<void()>& advance);

    struct Texts {
        QString caption, picture, className;
        int code = 0;  // Tip and fitting code
        // A form with inputs of its own (the device with fill) declares its own checks and
        // fitting dialog parameters, and keeps S within 0,5·Lв .. 6·Lв on the 0,01 grid.
        bool ownChecks = false;
        bool ownFitOffers = false;
        bool followLinkedS = false;
    };
    TStandNBase(QWidget* parent, standn::Variant variant, const Texts& texts);

    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    void lengthEdited() override;
    int FormCode() const override { return texts_.code; }
    QString ReportObjectName() const override { return QStringLiteral("сложный заземлитель"); }

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;

    // The scheme's pieces: the section of a side, the rods behind it, a row seen from the left
    // and the pentagon's and hexagon's soil, then the main view and the plan. A device with fill
    // columns round its rods replaces them.
    virtual void prepareSchemeView(draw::DeviceView& view, const draw::StandSides& sides);
    virtual void drawSchemeMain(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view);
    virtual void drawSchemePlan(draw::Bitmap& bm, draw::StandSides& sides, const draw::DeviceView& view);
    // The plan's soil, widths and settings as the multi-layer device draws them.
    draw::StandPlan schemePlan(const draw::DeviceView& view) const;
    // The layers the sections show, and the two-layer models to the right of a section (the
    // electrodes' one left out when two real layers stand for it).
    draw::LayerGrid schemeGrid(bool conductor) const;
    draw::LayerGrid sectionGrid() const;  // the layers the sections show
    // The pentagon's and hexagon's main view: the bitmap `height` px high over the layers.
    void setSchemeSoil(draw::DeviceView& view, int height) const;
    void appendSchemeModelStrips(draw::Bitmap& bm, int scale) const;

    // The two real layers stand for the electrodes' model with the tops above the first's bottom.
    bool twoLayerCase() const;
    // H1э_в − To (tops) or H1э_в as a number > 0, when the two-layer case gives one.
    std::optional<double> upperDepth() const;

    // The pieces below are shared with the device with fill.
    QWidget* buildInputs();
    void buildPages();
    void declareSkeleton();
    void declareFitting();
    void declareFitOffers();
    void showModelCaptions(bool real);
    void showResults(const standn::Result& r);
    void reduceV(bool adjust);
    void reduceG(bool adjust);
    // The tail of every change: calculate or clear, the range labels, the commands.
    void tail();
    void layerAction(LayerAction action);
    void writeDepthMiddle();
    // True when the link moved S or To.
    bool linkAfterLength();
    void linkAfterSpacing();
    void linkAfterDepth();
    void setCountLimits();
    void programWrite(const std::function<void()>& write);
    void enableAdviceButtons();
    virtual layerstore::Inputs storedInputs() const;
    hist::Values extraValues() const;
    virtual void restoreInputs(const layerstore::Inputs& in, const hist::Values& extra);
    // A sweep of a field of the derived form: its name and offers into `host`; false for a
    // field it does not sweep.
    virtual bool sweepOwnField(QWidget* /*source*/, QString& /*name*/, FitHost& /*host*/) { return false; }
    // The calculation of the derived form and its further results (the fill's).
    virtual standn::Result computeDevice() { return standn::Compute(calcInputs()); }
    virtual void showOwnResults() {}
    // The fitted fields of the derived form written back with the shared ones.
    virtual void fitWriteOwnFields() {}
    // The checks in their order: the constructions, To (`depthCheck`), Lв, S and Nв; then the row
    // size, the layers and the models (the reductions as the grids stand).
    void declareGeometryChecks(Check depthCheck);
    void declareSoilChecks();
    bool checkModelsNow(bool show);
    // The sweep popup on a further field of the derived form.
    void attachSweepPopup(QWidget* field);
    // The depth's sweep range ends at H1 − step while the tops are tied to two real layers.
    bool depthTied() const;

    standn::Variant variant_;
    Texts texts_;
    layers::Model shownV_, shownG_;
    standn::Result last_;
    QMenu* popup_ = nullptr;
    QWidget* popupSource_ = nullptr;
    bool sweeping_ = false;
    struct Fit {
        standn::Inputs in;
        int row = 0;
        bool linked = false, tied = false;
        double h1 = 0;
        standn::FitEval eval;
    } fit_;
};
