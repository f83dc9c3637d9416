#pragma once
// What every grid in multi-layer soil shares on top of the skeleton, whether its conductors
// carry vertical rods or not: the pages with the coefficient table, the layer grid over the
// two-layer model's fields, the installation, the results block beside the grid's inputs, the
// sweep popup of the inputs and the layer cells, fitting's shared state, the sync marks, the
// store's buffer and the scheme's views.
#include "CalcForm.h"
#include "LayerGrid.h"
#include "LayerModel.h"
#include "LayerStore.h"

#include <initializer_list>
#include <vector>

class DbGrid;
class DbNavigator;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTabWidget;

class TLayeredGridForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QGroupBox* GroupBox2;
    TLayerGrid* LayerGrid1;
    QLabel *lblHe1, *lblPe1, *lblHe2, *lblPe2, *lblPe1_Pe2;
    QLineEdit *EditHe1, *EditPe1, *EditHe2, *EditPe2, *EditPe1_Pe2;
    QLabel *lblSinhrPe1, *lblSinhrPe;
    QLineEdit *EditPe_Pe2, *EditPe, *EditVS1;
    QPushButton *btnScore, *btnModel;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    const layers::Model& model() const { return model_; }
    // The reduction of the layers to the model over the grid's inputs.
    virtual void ReduceToTwoLayerModel(bool adjustLastLayer) = 0;
    virtual void UpdateRanges() = 0;
    void ShowSyncMarks();

    void SyncInstallationRo() override;
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnGruntClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // The views of the scheme: the sections and the plan over the layers.
    virtual std::vector<draw::Bitmap> DrawSchemeViews(int scale) = 0;
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;

protected:
    // The window, the pages (conditions with `notes`, the table on the tab `coefTab`), the
    // layer box with its column widths and the installation frame.
    TLayeredGridForm(const QString& caption, const QStringList& conditions, const QStringList& notes,
                     const QString& coefTab, const QList<int>& layerColumns, QWidget* parent);

    void ActivateFields() override;
    void ClearResultExtra() override;

    // Whether the grid's inputs allow the reduction.
    virtual bool reductionInputsValid() const = 0;
    // The reduction when its inputs are valid; else the model's fields show nothing, as no
    // model stands for inputs that are no numbers.
    void reduceIfValid(bool adjustLastLayer);
    // The grid's derived values from its inputs.
    virtual void updateGeometry() = 0;
    // The coefficient table on its page.
    virtual void setUpTablePage() = 0;
    // The fitted name of a grid input (empty: none of them).
    virtual QString fitNameOf(const QLineEdit* field) const = 0;
    virtual void showFitResult() = 0;

    // A derived value in the results block at `row`, `column` with its caption and hint.
    QLineEdit* addResultCell(QWidget* box, const QString& name, const QString& label, const QString& hint, int row,
                             int column);
    // The layer box over the inputs beside the results, the result row below; pages on the left.
    void layOutGridForm(QWidget* inputsBox, QWidget* resultsBox, QHBoxLayout* resultRow);
    // The skeleton's result, ρэ and the saved calculation.
    void declareGridResult(const QString& picture, int tip, const QString& defaultName);
    // A fitting parameter; `sweepOnly` ones are offered by the sweeps alone.
    void addGridFitParam(const FitOffer& offer, bool sweepOnly = false);
    // The sweep popup on the inputs and the layer grid's cells.
    void attachSweepPopup(std::initializer_list<QWidget*> fields);
    // The model's fields; the edit of the relative depth takes its hTL.
    void showModelFields(QLineEdit* relativeDepth);
    QLineEdit* relativeDepth_ = nullptr;  // as showModelFields was given it
    // The geometry, the model with the last layer thickened, one calculation and the ranges.
    void recalculate();
    // Load and paste: `fill` writes the inputs with automatic mode released, then recalculate().
    void restoreGrid(const std::function<void()>& fill);
    // A calculation's outcome: its problem's message and no result, or `show` and the
    // installation's sync.
    bool acceptResult(const QString& problem, const std::function<void()>& show);
    // After fitting: the outcome's R with the model of the written-back inputs, or no result.
    void showFitOutcome(const FitOutcome& outcome);
    void programWrite(const std::function<void()>& write);

    layers::Model model_;
    QGridLayout* inputs_;
    QGridLayout* results_;  // the derived values and results beside the inputs

    // Fitting over the grid and the current layer's cells.
    layers::LayerRows fitRows_;
    int fitRow_ = 0;
    bool sweeping_ = false;
    layers::ModelSettings fitSettings_;

    int programWrite_ = 0;
    QWidget* popupSource_ = nullptr;
    QMenu* popup_ = nullptr;
    layerstore::Buffer buffer_;
};
