#pragma once
// What the forms of one electrode in multi-layer soil reduced to a two-layer model share on
// top of the skeleton: the layer grid in place of a soil frame, the two-layer model fields
// (the reduction of layers::reduce in the electrode's mode), the construction and
// installation frames, L with its spin buttons, the result, the pages "Условия" and
// "рэ/р2э", the multi-layer store and buffer, fitting over L and the grid's cells and the
// report of a rod's model derivation. The vertical rods (TVertNForm) and the horizontal
// conductor (TGorNFrm) derive from it.
#include "CalcForm.h"
#include "LayerGrid.h"
#include "LayerModel.h"
#include "LayerStore.h"

#include <optional>

class DbGrid;
class DbNavigator;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TLayerGrid;
class TSpinButton;
namespace draw {
struct LayerGrid;
}

// The pages on the left of the multi-layer forms: "Условия" with the picture and the
// conditions of the formula, and the coefficient table's page with its navigator, grid and
// note. The caller sets up the navigator.
struct TablePagesTexts {
    QString conditionsTitle, noteTitle, noteName, tableTab;
    QStringList conditions, notes;
};
struct TablePages {
    QTabWidget* pages;
    QLabel* image;
    QGroupBox* conditions;
    DbGrid* grid;
    DbNavigator* navigator;
};
TablePages buildTablePages(QWidget* owner, const TablePagesTexts& texts);
// A further table page: its navigator DBNavigator<number> and grid DBGrid<number> over the note
// with one label a line; the page is named `sheet`, its tab `tab`.
struct TablePage {
    DbGrid* grid;
    DbNavigator* navigator;
    QGroupBox* note;
};
TablePage addTablePage(QTabWidget* pages, const QString& sheet, const QString& number, const QString& tab,
                       const QString& noteTitle, const QStringList& notes);
// The same, into the form's members of those names.
template <class Form>
void setUpTablePages(Form* form, const TablePagesTexts& texts)
{
    const TablePages p = buildTablePages(form, texts);
    form->PageControl1 = p.pages;
    form->Image1 = p.image;
    form->GroupBox1 = p.conditions;
    form->DBGrid1 = p.grid;
    form->DBNavigator1 = p.navigator;
}

// The frame of the multi-layer forms: the bar; the pages beside `right`; the calculation panel;
// the installation.
void layOutForm(QWidget* owner, QWidget* bar, QWidget* pages, QLayout* right, QWidget* panel, QWidget* installation);

// The section of the layers (the grid's rows) with a vertical rod of diameter d and length l
// whose top lies at the depth to.
draw::Bitmap drawLayeredRod(int scale, const layers::LayerRows& rows, double to, double l, double d);
// The layers as the schemes draw them: the grid's titles, then its rows.
draw::LayerGrid schemeLayerGrid(const layers::LayerRows& rows);
// The widest label "<ρ> Ом м" of the layers in the scheme font, ρ designed or measured as the
// settings choose (GraphicGruntRoUdel); 0 without layers.
int schemeLabelWidth(const layers::LayerRows& rows);
// ρ with its index, in the report.
void typeRho(const QString& index, ReportWriter& word);
// "Многослойный грунт в месте расположения заземляющего устройства:" with a paragraph a layer;
// all but the last end in `more`, the last in " м.". `lengths`: the rod's length in each layer
// follows the thickness, named after `lengthOf`. `heading`: in place of the line above.
void writeLayerList(ReportWriter& word, const layers::LayerRows& rows, const QString& more,
                    const std::function<void()>& advance, bool lengths = true,
                    const QString& lengthOf = QStringLiteral("заземлителя"), const QString& heading = QString());

// The pieces of the model's derivation in a report, from the step record.
namespace layerreport {
// The texts of the ratio block: for two real layers (indices 1, 2) or the model's (1Э, 2Э).
struct RatioTexts {
    QString heading, upper, lower, tableRatio, equivalent, depthHeading;
    // The texts of two real layers, and of the model's two layers.
    static RatioTexts realLayers(const QString& depthHeading);
    static RatioTexts model(const QString& depthHeading);
};
struct RatioValues {
    QString pe1, pe2, ratio, pep2, pe;
};
// A model's numbers for its reports: the ratio and ρэ/ρ2э as shown, ρэ as written (`pe`), ρ1э and
// ρ2э written with the digits of the lines that take them (ρэ's own text where ρэ is ρ1э).
RatioValues modelValues(const layers::Model& m, const QString& ratio, const QString& pep2, const QString& pe);
// ρ1/ρ2, the relative depth, ρэ/ρ2 of the table at that point and ρэ = ρэ/ρ2 * ρ2.
void writeRatioBlock(ReportWriter& word, const RatioTexts& t, const RatioValues& v,
                     const std::function<void()>& relativeDepth, const std::function<void()>& relativeDepthPoint);
// ρ<index> = H<index> / (H1/ρ1 + ...) typed twice (symbols, numbers) or as two pictures.
void writeHarmonic(ReportWriter& word, bool pictures, int& counter, const QString& index,
                   const QVector<layers::Term>& terms, const QString& h, const QString& pe);
// ρ2э by the mean the step record chose, typed or as pictures.
void writeLowerMean(ReportWriter& word, bool pictures, int& counter, const layers::ModelSteps& s, const QString& he2,
                    const QString& pe2);
// "Толщина нижнего слоя..." H2э = Нрасч.-H1э, then ρ1э and ρ2э (or ρэ when the model lies in
// layer 1) as the reduction derived them.
void writeModelLayers(ReportWriter& word, bool pictures, int& counter, const layers::Model& m, const layers::LayerRows& rows,
                      const QString& he1, const QString& he2, const QString& pe1, const QString& pe2);
// A buried conductor's (or grid's) reduction from the step record, from "Приведение ..."
// through ρэ: the form gives its depth paragraphs and the relative depth with and without numbers.
struct ConductorModel {
    const layers::Model& model;
    const layers::LayerRows& rows;
    RatioValues values;
    QString he1, he2, depthHeading;
    std::function<void()> depthParagraphs, relativeDepth, relativeDepthPoint;
    bool leadingBreak = true;  // a blank line before "Приведение ..."
};
void writeConductorModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance,
                         const ConductorModel& c);
// Hрасч = K·L + T capped at `cap` (KHrasGor), with the numbers; `symbol` names the length.
// `factor`: the settings field of K (KHrasGorHakel for the electrolytic electrodes).
void writeCappedDepth(ReportWriter& word, const layers::Model& model, const QString& cap, const QString& length,
                      const QString& depth, const QString& symbol = QStringLiteral("L"),
                      const QString& factor = QStringLiteral("KHrasGor"));
}  // namespace layerreport

class TLayerModelForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;  // conditions of the formula
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QGroupBox* GroupBox2;  // " Многослойный грунт "
    TLayerGrid* LayerGrid1;
    QLabel *lblHe1, *lblPe1, *lblHe2, *lblPe2, *lblPe1_Pe2;
    QLineEdit *EditHe1, *EditPe1, *EditHe2, *EditPe2, *EditPe1_Pe2;
    QLabel *lblSinhrPe1, *lblSinhrPe;
    TfrmSech* frmSech1;
    QLabel* lblDV;
    QLineEdit* EditDlina;
    // SpinButtonL1.. on the buried rod, SpinButtonA1.. at the surface.
    TSpinButton *SpinButton1, *SpinButton01, *SpinButton001;
    QLabel* lblRangeL;
    QLabel *lblH_T_L, *lblPe_Pe2, *Label7;
    QLineEdit *EditH_T_L, *EditPe_Pe2, *EditPe;
    QCheckBox* chkNoCreateModel = nullptr;  // a rod's switch of two real layers
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QFrame* PanelRaschet;
    QLabel *Label3, *Label5;
    QLineEdit* EditRaschet;

    QMenu* PopupMenuN;  // PopupMenu1 of L, To and the grid

    // The reduction of the grid for this rod (L from EditDlina, To from the form); writes the
    // model fields, the status line, the grid's column "Li, м" and a thickened last layer.
    void ReduceToTwoLayerModel(bool adjustLastLayer);
    // The last reduction.
    const layers::Model& model() const { return model_; }
    // Two real layers in place of the model, as the checks and the reports judge it.
    virtual bool realLayerMode() const { return false; }
    // D by the form's rule: EditDiam for strip and angle, the size otherwise; a form without
    // the construction frame gives its own.
    virtual double diameter() const;
    virtual void ShowCalculationLine(double d) = 0;
    void SyncInstallationRo() override;
    // The range caption of L in real-layer mode.
    virtual void ShowRangeL();
    // The popup's gate for the field or grid cell it was opened on, and its two items.
    bool PopupMenu1Popup() override;
    void SweepFrom(QWidget* source, bool withTable);
    void setPopupSource(QWidget* source) { popupSource_ = source; }
    void EditDlinaChange();
    void thickenLastLayer();

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;

    // The drawers of the methods reference shared by both forms: ρ1э, ρ2э weighted and
    // ρ2э harmonic.
    static void DrawFormulaPe1(draw::Bitmap& bm);
    static void DrawFormulaPe2ByResistivity(draw::Bitmap& bm);
    static void DrawFormulaPe2ByConductivity(draw::Bitmap& bm);
    // Registers those three drawers under the form's class name.
    static void bindMethodDrawers(const QString& className);
    // Binds the form under its class name with the method drawers and its own R drawer.
    static void bindFormAndDrawers(const QString& className, QWidget* (*factory)(), void (*drawR)(draw::Bitmap&));

protected:
    struct Texts {
        QString caption, picture, formula, potentialType, htlTitle, htlNote, defaultName, loadCaption, spinName;
        QStringList conditions, loadLegend;
        int tip = 0;     // Tip in DGlubNap0.DB
        int kodTip = 0;  // KodTip of the fitting ranges
        // The electrode: the model's mode, its kind for the construction frame, the caption of
        // L and its coefficient table.
        layers::Electrode electrode = layers::Electrode::Rod;
        QString kind = QStringLiteral("вертикальный");
        QString lengthCaption = QStringLiteral("L - длина вертикального заземлителя, м");
        // The length field's name in the messages and in fitting.
        QString lengthName = QStringLiteral("длины заземлителя");
        QString lengthParam = QStringLiteral("Длина заземлителя, м");
        // The bounds the length's spin buttons keep (none while the maximum is 0).
        double lengthMin = 0, lengthMax = 0;
        // False: a body without the construction frame (the frame stays hidden and unchecked).
        bool section = true;
    };
    TLayerModelForm(const Texts& texts, QWidget* parent = nullptr);

    // The rod's top: its depth (0 at the surface), its text, whether it passes its silent
    // check, and whether the range of L may be shown for it.
    virtual double topDepth() const = 0;
    // The field that shows the top's depth (none where the form gives it no field), and the depth
    // among the values a condition reads.
    virtual QWidget* topDepthField() const { return nullptr; }
    double topDepthOf(const FormValues& v) const { return topDepthField() ? v(topDepthField()) : topDepth(); }
    virtual QString topDepthText() const { return QString(); }
    virtual bool topDepthValid() const { return true; }
    virtual bool rangeDepthValid() const { return true; }
    virtual bool atSurface() const = 0;
    // R from ρэ, L, D and To; NaN where the formula has no value.
    virtual double resistance(double roE, double l, double d, double to) const = 0;
    // Why the last resistance() had no value, where a coefficient's table has no cell for it (the
    // words "Расчет" says it in); empty otherwise.
    virtual QString missingCoefficient() const { return {}; }
    // The form's own writes after a reduction and after a change of L.
    virtual void afterReduction() {}
    virtual void beforeLengthReduction() {}
    virtual void afterLengthReduction() {}
    // The surface form rounds each row's thickness first in the lower walk.
    virtual bool roundRowsFirst() const { return false; }
    // The reduction's settings and switches beyond the grid, L, To and the thickening: a rod's,
    // or a single horizontal conductor's (KHrasGor, HrasMaxGor), by default.
    virtual void completeModelInput(layers::ModelInput& in) const;
    bool rod() const { return texts_.electrode == layers::Electrode::Rod; }
    // The change handler of L keeps still while the program writes L.
    virtual bool ignoreProgramWrites() const { return true; }

    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    int FormCode() const override { return texts_.kodTip; }
    int ReportSteps() const override;

    // The model's checks (steps 6 to 9) and D < L, after the form's own input checks.
    void addModelChecks();
    // A buried conductor's checks: T not below HrasMaxGor; the soil (layers, enough of them,
    // the model's own problem); ρ1э/ρ2э and (H1э − T)/L within the table's ranges.
    void addDepthCapCheck();
    void addSoilCheck();
    void addRatioCheck();
    // L in the fitting dialog.
    void addLengthFitting();
    const QString& lengthParam() const { return texts_.lengthParam; }
    // The model's L for the length field's value `l` (the rays pass N·l); `fitting`: from the
    // working values of a fitting run.
    virtual double modelLength(double l, bool /*fitting*/) const { return l; }
    bool reductionInputsValid() const;
    // The reduction when its inputs are valid; else the model's fields show nothing, as no
    // model stands for a length or depth that is no number.
    void reduceIfValid(bool adjustLastLayer);
    // After a change of the grid or the model switch: the reduction with the automatic-mode
    // state, then calculation or clearing, the marks and the buttons.
    void afterInputChange();
    void lengthChanged();
    // Runs `write` as the program's own write: the change handlers keep still.
    void programWrite(const std::function<void()>& write);
    bool writingByProgram() const { return programWrite_ > 0; }
    // A buried conductor's length and depth (the horizontal forms): a positive number typed in
    // the edit; "(T<l/4)" of the depth's range label; with the link on, the user's new length
    // moves the depth and the user's new depth moves the length (as the program's own writes).
    static bool positiveIn(const QLineEdit* edit, double& v);
    static QString depthBoundText(const QLineEdit* length);
    void linkDepthToLength(QLineEdit* length, QLineEdit* depth);
    void linkLengthToDepth(QLineEdit* length, QLineEdit* depth);
    void showSyncMark();
    // A length of the form's own in the inputs grid at `row`: its caption, the edit with the
    // number keys and the check on leaving, and the spin buttons <spinName>1, 01 and 001.
    struct InputRow {
        QLabel* label;
        QLineEdit* edit;
        TSpinButton *step1, *step01, *step001;
    };
    InputRow addInputRow(int row, const QString& labelName, const QString& caption, const QString& editName,
                         const QString& text, const QString& spinName);
    void updateLayerButtons();
    layers::LayerRows gridRows() const;
    int currentLayer() const;  // 0-based, -1 for none
    void addPopupField(QWidget* field);

    // Fitting over L (and the form's To) and the current layer's cells.
    double fitL_ = 0, fitTo_ = 0, fitD_ = 0;
    layers::LayerRows fitRows_;
    int fitRow_ = 0;
    layers::Equivalent fitEq_;
    bool sweeping_ = false;  // a one-parameter sweep runs (not the fitting dialog)
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    virtual void writeBackInputs();
    FitStep fitResistance();
    // The working sizes a fitting step can take at all (a rod: longer than thick).
    virtual bool fitGeometryValid() const { return fitL_ > fitD_; }
    // Sweeps of the form's own fields (To): their parameter and caption, their offers, and
    // the parameter of the focused field for the range dialog. By default those declared with
    // addExtraSweep.
    virtual QPair<QString, QString> extraSweepTarget(QWidget* source) const;
    virtual void addExtraSweepOffers(FitHost& host) const;
    virtual QString focusedExtraRange() const;
    // A field swept as a parameter of its own: the parameter, the caption of the field, and
    // the column and legend of the sweep's table. The field gets the sweep popup and its
    // ranges in table 2.
    struct ExtraSweep {
        QLineEdit* edit;
        QString name, caption, column, legend;
    };
    void addExtraSweep(const ExtraSweep& sweep);
    // A sweep of `name` needs every construction and size offered (the diameter may change).
    virtual bool sweepNeedsAllSizes(const QString& name) const { return layerfit::needsAllSizes(name); }

    // The report: the layers, and the reduction from the step record with ρэ; the form writes
    // its own depth paragraphs and relative depth.
    void writeLayerParagraphs(ReportWriter& word, const std::function<void()>& advance);
    void writeModelParagraphs(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance);
    virtual void writeDepthParagraphs(ReportWriter& word) = 0;
    // Those paragraphs of a body from the surface: Hрасч = K·L and H1э = L.
    void writeSurfaceDepth(ReportWriter& word);
    // Those paragraphs of a buried conductor: Hрасч = K·L + T capped at `cap`, with the numbers.
    void writeCappedDepth(ReportWriter& word, const QString& cap, const QString& length, const QString& depth);
    // A horizontal conductor's reduction from the step record, from "Приведение ..." through
    // ρэ; `depthHeading` names its relative depth.
    void writeConductorModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance,
                             const QString& depthHeading);
    // The relative depth: "H1/L" of the surface form, "(H1-To)/L" of the buried one; `real`
    // picks H1 over H1э. The form gives the text around H and the numbers over L.
    void writeRelativeDepth(ReportWriter& word, bool real);
    void writeRelativeDepthPoint(ReportWriter& word, bool real);
    virtual QPair<QString, QString> relativeDepthAroundH() const = 0;
    virtual QString relativeDepthNumbers() const = 0;
    // The letter of the length in the model depth and the relative depth.
    virtual QString lengthSymbol() const { return QStringLiteral("L"); }

    // The inputs as the store and the buffer keep them, and their return with the reduction
    // and one calculation (automatic mode released meanwhile).
    layerstore::Inputs inputs() const;
    void restoreInputs(const layerstore::Inputs& in);
    virtual void restoreTopDepth(const QString&) {}
    // The form's own inputs beyond the shared ones (the ray count), written with the programme's
    // writes before the reduction.
    virtual void storeExtraInputs(layerstore::Inputs&) const {}
    virtual void restoreExtraInputs(const layerstore::Inputs&) {}
    // The load dialog's arrangement: the shared columns by default.
    virtual layerstore::LoadSetup loadSetup() const;
    // The input buffer of the form's unit.
    virtual layerstore::Buffer& inputBuffer() = 0;

    QGridLayout* inputs_;
    Texts texts_;
    std::vector<ExtraSweep> extraSweeps_;
    layers::Model model_;

private:
    void applyModel();
    void enableAdviceButtons();
    void buildPopup();
    QPair<QString, QString> sweepTarget(QWidget* source) const;
    int programWrite_ = 0;
    bool materialAdvice_ = false;
    QWidget* popupSource_ = nullptr;
};
