#pragma once
// What the horizontal grids in multi-layer soil share on top of the skeleton: the layer grid
// reduced to a two-layer model by the grid's rule (Hрасч from the conductors' length, capped by
// HrasMaxGorSet), the grid by its cell sides A, B, counts Nг, Nв and depth T with S, L and
// L/√S, the range labels, the multi-layer store and buffer, the constructor's model, fitting
// over the grid and the layer cells, and the report of the model's derivation.
#include "CalcForm.h"
#include "LayerModel.h"
#include "LayerStore.h"

class DbGrid;
class DbNavigator;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TLayerGrid;

namespace gorsetform {
// The grid's inputs as numbers.
struct Grid {
    double a = 0, b = 0, ng = 0, nv = 0, t = 0;
};
// S = A·B·Nг·Nв and L = A·Nг·(Nв + 1) + B·Nв·(Nг + 1), each to 2 decimals; L/√S of those to 5.
struct Geometry {
    double s = 0, l = 0, lS = 0;
};
Geometry geometry(const Grid& g);
}  // namespace gorsetform

class TGorSetNForm : public TCalcForm {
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
    QLineEdit *EditA, *EditB, *EditNg, *EditNv, *EditT;
    QLabel *lblRangeA, *lblRangeB, *lblRangeNg, *lblRangeNv, *lblRangeT;
    QLineEdit *EditS, *EditL, *EditL_S, *EditH_T_S, *EditPe_Pe2, *EditPe, *EditVS1;
    QPushButton *btnScore, *btnModel;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    gorsetform::Grid grid() const;
    // UpdateAreaAndLength: S, L and L/√S from valid inputs, else empty.
    void UpdateAreaAndLength();
    void ReduceToTwoLayerModel(bool adjustLastLayer);
    const layers::Model& model() const { return model_; }
    void UpdateRanges();
    void ShowSyncMarks();
    void btnModelClick();
    // The linked change of the inputs after a user's change of `changed`.
    void linkedChange(QLineEdit* changed);

    void SyncInstallationRo() override;
    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnGruntClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // Section along A, section along B and the plan over the layers.
    std::vector<draw::Bitmap> DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;

    static QString AName, BName, NgName, NvName, TName;

protected:
    struct Texts {
        QString caption, picture, formula, coefTab, defaultName, loadCaption;
        QStringList conditions, notes;
        int tip = 0, kodTip = 0;
    };
    TGorSetNForm(const Texts& texts, QWidget* parent = nullptr);

    int FormCode() const override { return texts_.kodTip; }
    void ActivateFields() override;
    void ClearResultExtra() override;

    // The coefficient table on its page.
    virtual void setUpTablePage() = 0;
    // The step of fitting for the grid `g` with its geometry and model; the form keeps its outputs.
    virtual FitStep fitStep(const gorsetform::Grid& g, const gorsetform::Geometry& geo, const layers::Model& m) = 0;
    virtual void showFitResult() = 0;

    // The input checks, T within HrasMaxGorSet, the layers and the model (after the geometry
    // and a reduction of the inputs as they stand).
    void addGridChecks();
    bool reductionInputsValid() const;
    void afterInputChange();
    void programWrite(const std::function<void()>& write);

    // The report from the grid's description through ρэ; the form adds R and its formula.
    void writeGridAndModel(ReportWriter& word, bool pictures, const std::function<void()>& advance);
    int ReportSteps() const override;
    QString ReportHeading() const override { return QStringLiteral("Горизонтальная сетка в многослойной земле."); }
    QString ReportObjectName() const override { return QStringLiteral("горизонтальную сетку"); }

    Texts texts_;
    layers::Model model_;
    QGridLayout* inputs_;

    // Fitting over the grid and the current layer's cells.
    gorsetform::Grid fit_;
    layers::LayerRows fitRows_;
    int fitRow_ = 0;
    bool sweeping_ = false;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    // The sweep table of a grid parameter shows the other grid values and H1э.
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    double fitHe1_ = 0;
    // The model's settings, read once a run.
    layers::ModelSettings fitSettings_;

private:
    void userChange(QLineEdit* field);
    void applyModel();
    layerstore::Inputs inputs() const;
    void restoreInputs(const layerstore::Inputs& in, const QStringList& values);
    QStringList values() const;

    int programWrite_ = 0;
    QWidget* popupSource_ = nullptr;
    QMenu* popup_ = nullptr;
    layerstore::Buffer buffer_;
    QStringList bufferValues_;
};
