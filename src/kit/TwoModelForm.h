#pragma once
// The skeleton of the forms whose Nв vertical elements (stands, electrolytic electrodes) stand in
// a row, on a contour or in rows, joined by a horizontal conductor at the depth T, in multi-layer
// soil held twice (TLayerGridPair) and reduced to a two-layer model for the elements and one for
// the conductor. It owns the two grids with the model fields beside them and runs what the forms
// share: the reductions and their fields, Lг, the row sizes and the count limits of the
// placement, the range labels, the link marks and the installation's resistivity, the layer
// toolbar's rebuilds, the thickening of the last layer and the results. The form creates its
// inputs into the members below and gives the arithmetic's inputs.
#include "CalcForm.h"
#include "CountEdit.h"
#include "DeviceParts.h"
#include "LayerGridPair.h"
#include "TwoModelCalc.h"
#include "TwoModelReport.h"

#include "DeviceViews.h"
#include "RowSections.h"  // draw::LayerGrid

#include <functional>

class DbGrid;
class DbNavigator;
class DbTable;
class QCheckBox;
class QLayout;
class QTabWidget;
class ReportWriter;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TfrmSech;
namespace dlg {
struct Column;
}
namespace twomodelorder {
struct Order;
struct Words;
}

class TTwoModelForm : public TCalcForm {
    Q_OBJECT
public:
    // The words of the device in the grids' pages and hints.
    struct Texts {
        TLayerGridPair::Texts pair;
        double ratioLow = 0.5;  // S/Lв from ratioLow to 6
    };
    explicit TTwoModelForm(QWidget* parent = nullptr);

    // Created by the form.
    QLineEdit *EditLv = nullptr, *EditGlub = nullptr, *EditRasV = nullptr, *EditLg = nullptr;
    TCountEdit* SpinNV = nullptr;
    QComboBox *ComboRazm = nullptr, *cmbRazmerRyad = nullptr;
    QLabel *lblRazmerRyad = nullptr, *lblRangeLv = nullptr, *lblRangeS = nullptr, *lblRangeNv = nullptr;
    QCheckBox* chkNoCreateModel = nullptr;
    TfrmSech* frmSechG = nullptr;
    QLineEdit *EditRV1 = nullptr, *EditKIV = nullptr, *EditRV = nullptr, *EditRG1 = nullptr, *EditKIG = nullptr,
              *EditRG = nullptr, *EditVS1 = nullptr;
    QPushButton* btnScore = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // the calculation order
    // Created by buildLayers: the grids and the two models beside them.
    TLayerGridPair* Layers = nullptr;
    QLabel *lblHe1_v, *lblPe1_v, *lblHe2_v, *lblPe2_v, *lblPe1_Pe2_v, *lblH_T_L_v, *lblPe_Pe2_v, *lblPe_v;
    QLineEdit *EditHe1_v, *EditPe1_v, *EditHe2_v, *EditPe2_v, *EditPe1_Pe2_v, *EditH_T_L_v, *EditPe_Pe2_v, *EditPe_v;
    QLineEdit *EditHe1_g, *EditPe1_g, *EditHe2_g, *EditPe2_g, *EditPe1_Pe2_g, *EditH_T_L_g, *EditPe_Pe2_g, *EditPe_g;
    QLabel *lblSinhrPe1_v, *lblSinhrPe_v, *lblSinhrPe1_g, *lblSinhrPe_g;

    // The reductions of the two grids (Adjust: thicken the last layer) and their fields.
    void ReduceToTwoLayerModelV(bool adjust);
    void ReduceToTwoLayerModelG(bool adjust);
    const layers::Model& modelV() const { return modelV_; }
    const layers::Model& modelG() const { return modelG_; }
    void ComputeLg();
    void FillRowSizes();
    void ShowRangeLv();
    // The longest Lв the form's own check takes (the stand's full height), 0 for none.
    virtual double longestElement() const { return 0; }
    void ShowRangeS();
    void ShowRangeNv();
    void ShowLinkMarks();
    void SyncInstallationRo() override;
    virtual void WriteCalculationOrder() = 0;
    double conductorDiameter() const;
    // A number input at most 80 wide; `green` for the fields the fitting varies.
    static QLineEdit* numberEdit(QWidget* parent, const QString& name, const QString& text, bool green);

    // Handlers shared by the forms.
    void EditGlubChange();
    void SpinNVChange();
    void ComboRazmChange();
    void cmbRazmerRyadChange();
    void chkNoCreateModelClick();
    void layerAction(LayerAction action);
    void ButtonFrame1btnAutoScoreClick() override;
    bool ButtonFrame1btnMemoClick() override;
    // The three views: the sides of the placement, the form's main view, the view from the left
    // and the plan, each with the model strips where the device's main view has them.
    void ButtonFrame1btnViewSchemaClick() override;
    // The partial results and ρэ as the order and the reports write them.
    DeviceParts partTexts() const;

protected:
    // The words of the reports' account of the models.
    twomodelreport::ReportWords reportWords_;
    // While it lives, the reports spell their lines by `words`; the form's own words come back
    // when it goes.
    class ReportSpelling {
    public:
        ReportSpelling(TTwoModelForm& form, const twomodelreport::ReportWords& words)
            : form_(form), kept_(form.reportWords_)
        {
            form.reportWords_ = words;
        }
        ~ReportSpelling() { form_.reportWords_ = kept_; }
        ReportSpelling(const ReportSpelling&) = delete;
        ReportSpelling& operator=(const ReportSpelling&) = delete;

    private:
        TTwoModelForm& form_;
        const twomodelreport::ReportWords kept_;
    };
    // The conductor's model, utilisation and resistance are reported (a device may leave the
    // conductor out).
    virtual bool conductorInReport() const { return true; }
    // The two-layer models of the elements and of the conductor, from the reductions' step
    // records; `drawn`: the sums as formula pictures.
    void WriteReportModels(ReportWriter& word, const std::function<void()>& advance, bool drawn);
    // ηв or ηг from the count and s/Lв, as two centred lines under the title.
    void WriteReportUtilisation(ReportWriter& word, const QString& title, const QString& index, const QString& value);
    // "Параметры горизонтального проводника:" with its construction and Dг.
    void WriteReportConductorConstruction(ReportWriter& word);
    // "- длина проводника: Lг = …" from the placement; `end` closes the line (";\r", ".\r").
    void WriteReportConductorLength(ReportWriter& word, const QString& end);
    // Each layer: soil, ρ0, the elements' and (with the conductor) the conductor's Кп and ρ, H
    // and the elements' length in it.
    void WriteReportLayers(ReportWriter& word, const std::function<void()>& advance, bool withConductor);
    // rг = ρэ_г/(2·П·Lг)·Ln(Lг²/(Dг·`depth`)) as a typed line and its numbers.
    void WriteLinearConductorFormula(ReportWriter& word, const QString& depth);
    // Under their titles, centred: Rв = rв/(Nв·ηв) of `all` ("вертикальных электродов"), Rг =
    // rг/ηг with their influence, and R = Rв·Rг/(Rв + Rг), each the formula and its numbers,
    // typed or, given `bm`, as formula pictures (`pictures` counts them).
    void WriteReportElementsSum(ReportWriter& word, const QString& all, draw::Bitmap* bm, int& pictures);
    void WriteReportConductorSum(ReportWriter& word, const QString& all, draw::Bitmap* bm, int& pictures);
    void WriteReportTotal(ReportWriter& word, draw::Bitmap* bm, int& pictures);
    // The conductor's D in the numbers of rг: the equivalent diameter of a strip or an angle.
    QString reportConductorDiameter() const;

    // The two models with their grids and fields, for the order and the reports.
    twomodelorder::ModelSections modelSections(bool withConductor) const;
    // The order's derivations of the elements' model and (with the conductor) the conductor's.
    void WriteOrderModels(twomodelorder::Order& o, const twomodelorder::Words& w, bool withConductor) const;
    // The order from Kив to Rо and its conclusion, then into Memo1 and the viewer's list: `all`
    // names the elements ("железобетонных стоек"), rг is written by the device's formula and its
    // numbers (%1 ρэ_г, %2 Lг, %3 Dг, %4 T, %5 rг).
    struct OrderSumWords {
        QString all, rgFormula, rgNumbers;
    };
    void WriteOrderSums(twomodelorder::Order& o, const OrderSumWords& w, bool withConductor);

    // The scheme: the sides of the placement (nothing when the contour's shape was not picked),
    // the soil grid of the sections, the element's diameter, the device's section hooks and
    // its main view.
    std::optional<draw::StandSides> schemeSides(int scale) const;
    draw::LayerGrid schemeGrid(TLayerGridPair::Side side) const;
    virtual QString elementDiameterText() const = 0;
    virtual void prepareDeviceView(draw::DeviceView& view, const draw::StandSides& sides) = 0;
    virtual void DrawMainView(draw::Bitmap& bm, draw::StandSides& sides, draw::DeviceView& view) = 0;
    void appendModelStrips(draw::Bitmap& bm, int scale) const;
    // The pieces of the pentagon's and hexagon's main view over `grid`: the margin for the
    // layers' labels beside elements `half` px wide, and the soil down to `depthPx` below ground.
    static void setSlantedSoil(draw::DeviceView& view, const draw::LayerGrid& grid, int half, int depthPx);

    // The results with their captions and hints (`one` "одной железобетонной стойки", `all`
    // "железобетонных стоек", `k` the letter of Kив), the calculate button and the order memo.
    struct ResultWords {
        QString one, all, k;
    };
    QWidget* buildResults(const ResultWords& w);
    // The ratio tables beside the picture: the elements' (vert_2land1) in the pages' own table
    // `grid`, and the conductor's (gor_2land1) on the page "рэ_г/р2э_г" (TabSheet3) over
    // `notes`, its relative depth titled `htl` ("(H1э_г-T)/Lг").
    static void addRatioTables(QTabWidget* pages, DbGrid* grid, DbNavigator* navigator, const QString& htl,
                               const QStringList& notes);
    // A page "TabSheet<number>" of `pages` with the navigator DBNavigator<number> and the grid
    // DBGrid<number> of `table` over the note of `notes` (none when empty).
    struct GridPage {
        DbGrid* grid;
        DbNavigator* navigator;
    };
    static GridPage addGridPage(QTabWidget* pages, const QString& number, const QString& tab, DbTable* table,
                                const QVector<dlg::Column>& columns, const QStringList& notes);
    // The inputs over the conductor's frame, as the top row's column.
    QLayout* inputsColumn(QWidget* inputs);
    // The form: the bar; `top`; `layers` beside the results (null: the form placed them), the
    // order's caption and the order; the installation. On a screen too short for all, the
    // conductor's frame leaves the inputs' column for the foot of the layers: the top row is no
    // taller than the inputs, and the results and the order under it come into view.
    void layOutForm(QLayout* top, QWidget* layers, QWidget* results);
    // The checks after the inputs': a row size for "ряды" (`rowsMessage`), a layer, the models
    // (`models`: their message, empty when they pass) and S/Lв.
    void addPlacementAndModelChecks(const QString& rowsMessage, std::function<QString()> models,
                                    std::function<bool(double)> ratioInRange, const QString& ratioMessage);
    // A fitting step on the working inputs (the thickened layers kept) and the write-back's end.
    static FitStep fitStep(const twomodel::FitEval& eval, twomodel::Inputs& in);
    void finishWriteBack(bool violated, const twomodel::Result& result);
    // A sweep from a cell of either grid: the parameter of its column (ρ0, the grid's own Кп
    // `kv` or `kg`, H) with its offers; false (with the message of a missing soil) when none.
    bool layerSweepOffers(FitHost& host, QTableWidget* grid, const QString& kv, const QString& kg, const QString& whomV,
                          QString& name);
    // A working layer cell of the sweep: ρ0 and H in both grids, each Кп in its own.
    static void setLayerCell(twomodel::Inputs& in, int row, const QString& name, double value, const QString& kv,
                             const QString& kg);
    // The grids with their pages, the model fields beside them and the toolbar's handlers.
    void buildLayers(const Texts& texts);
    // The arithmetic's inputs as the form shows them.
    virtual twomodel::Inputs modelInputs() const = 0;
    // The inputs every device shows alike; `diameter` holds Dв of one element.
    void fillModelInputs(twomodel::Inputs& in, const QLineEdit* diameter) const;
    void ClearResultExtra() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    void showModelCaptions();
    // After a change of the inputs: the reductions whose inputs are usable (Adjust = automatic
    // mode), then calculate or clear, the range labels, the marks and the buttons.
    void afterChange(bool elements, bool conductor, bool ranges = true);
    void reduceBoth(bool adjust);
    void reduceVIfValid(bool adjust);
    void reduceGIfValid(bool adjust);
    void thickenLastLayer();
    void updateAllButtons();
    void enableAdviceButtons();
    void setCountLimits();
    void showRanges();
    void showResults(const twomodel::Result& r);
    // Runs `write` as the program's own write: the change handlers keep still.
    void programWrite(const std::function<void()>& write);
    bool writingByProgram() const { return programWrite_ > 0; }
    // The calculation: both reductions thickening, Lг, `compute` on the shown inputs, then the
    // results and the order, or the problem's message.
    bool computeShown(const std::function<twomodel::Result()>& compute);
    // The inputs' widgets both devices make alike: SpinNV from 2 to 100 at `count` (`noun` names
    // what is counted in its range message), and chkNoCreateModel with its hint.
    void createCountSpin(QWidget* parent, int count, const QString& noun = QStringLiteral("вертикальных электродов"));
    // The calculation's condition of Nв: a count within the placement's bounds (their message);
    // none given, it refuses without a word and the count's own check names it.
    void addCountCondition();
    void createNoModelCheck(QWidget* parent, const QString& hint);

    layers::Model modelV_, modelG_;
    twomodel::Result last_;

private:
    Texts texts_;
    int programWrite_ = 0;
};
