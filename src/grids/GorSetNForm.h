#pragma once
// What the horizontal grids in multi-layer soil share on top of the skeleton: the layer grid
// reduced to a two-layer model by the grid's rule (Hрасч from the conductors' length, capped by
// HrasMaxGorSet), the grid by its cell sides A, B, counts Nг, Nв and depth T with S, L and
// L/√S, the range labels, the multi-layer store and buffer, the constructor's model, fitting
// over the grid and the layer cells, and the report of the model's derivation.
#include "LayeredGridForm.h"

class QLabel;
class QLineEdit;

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
// The link button's move: after a change of `changed`, T and then the other
// sides and counts move into the bounds of density and depth (a change of T: depth only),
// H1э given.
enum class Input { A, B, Ng, Nv, T };
void moveLinked(Grid& g, Input changed, double he1);
}  // namespace gorsetform

class TGorSetNForm : public TLayeredGridForm {
    Q_OBJECT
public:
    QLineEdit *EditA, *EditB, *EditNg, *EditNv, *EditT;
    QLabel *lblRangeA, *lblRangeB, *lblRangeNg, *lblRangeNv, *lblRangeT;
    QLineEdit *EditS, *EditL, *EditL_S, *EditH_T_S;

    gorsetform::Grid grid() const;
    // UpdateAreaAndLength: S, L and L/√S from valid inputs, else empty.
    void UpdateAreaAndLength();
    void ReduceToTwoLayerModel(bool adjustLastLayer) override;
    void UpdateRanges() override;
    void btnModelClick();
    // The linked change of the inputs after a user's change of `changed`.
    void linkedChange(QLineEdit* changed);

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnAutoScoreClick() override;
    void ButtonFrame1btnPodborClick() override;
    // Section along A, section along B and the plan over the layers.
    std::vector<draw::Bitmap> DrawSchemeViews(int scale) override;

    static QString AName, BName, NgName, NvName, TName;

protected:
    struct Texts {
        QString caption, picture, formula, coefTab, defaultName, loadCaption;
        QStringList conditions, notes;
        int tip = 0, kodTip = 0;
    };
    TGorSetNForm(const Texts& texts, QWidget* parent = nullptr);

    int FormCode() const override { return texts_.kodTip; }
    void updateGeometry() override { UpdateAreaAndLength(); }
    QString fitNameOf(const QLineEdit* field) const override;

    // The step of fitting for the grid `g` with its geometry and model; the form keeps its outputs.
    virtual FitStep fitStep(const gorsetform::Grid& g, const gorsetform::Geometry& geo, const layers::Model& m) = 0;
    // The method's conditions a fitting step must keep before the model (besides the sides'
    // 30 m): the density L/√S within 4..34 by default.
    virtual bool fitGeometryHolds(const gorsetform::Grid& g, const gorsetform::Geometry& geo) const;
    // The derived fields of a form beyond S, L and L/√S, after each geometry update.
    virtual void geometryExtra(bool /*valid*/) {}
    // The conductor's size in the scheme (0: the thinnest line drawn).
    virtual double schemeConductor() const { return 0; }

    // The store and the buffer: what a record holds besides the layers, how the load dialog
    // lists the records, the five inputs of a loaded record, and the form's further inputs
    // restored before the geometry (the construction).
    virtual layerstore::Inputs inputs() const;
    virtual hist::Values storeExtra() const;
    virtual layerstore::LoadSetup loadSetup() const;
    virtual QStringList loadedValues(const layerstore::Inputs& in) const;
    virtual void restoreExtra(const layerstore::Inputs& /*in*/) {}
    // The Li line of the load dialog's layer legend.
    static QString gridLengthLegend();

    // The similar calculations of the two grids in multi-layer soil: the other one of them, the
    // grid in two-layer soil and the two grids in homogeneous soil.
    void addGridSiblings(const QString& ownClass);
    // The input checks, T within HrasMaxGorSet, the layers and the model (after the geometry
    // and a reduction of the inputs as they stand).
    void addGridChecks();
    bool reductionInputsValid() const override;
    void afterInputChange();

    // The report from the grid's description through ρэ; the form adds R and its formula.
    void writeGridAndModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance);
    // Its parts that differ by method: after the description (the construction), after L (m),
    // after the depth line (the relative values, ending the paragraph), and the relative depth
    // of the ratio block with its heading, with the numbers and as the table's point.
    virtual void writeAfterDescription(ReportWriter& /*word*/, const std::function<void()>& /*advance*/) {}
    virtual void writeAfterLength(ReportWriter& /*word*/, bool /*pictures*/, int& /*counter*/) {}
    virtual void writeAfterDepth(ReportWriter& word);
    virtual QString ratioDepthHeading() const { return QStringLiteral("Плотность горизонтальной сетки:\r"); }
    virtual void writeRelativeDepth(ReportWriter& word, bool numbers);
    int ReportSteps() const override;
    QString ReportHeading() const override { return QStringLiteral("Горизонтальная сетка в многослойной земле."); }
    QString ReportObjectName() const override { return QStringLiteral("горизонтальную сетку"); }

    Texts texts_;

    // Fitting over the grid and the current layer's cells.
    gorsetform::Grid fit_;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    // The sweep table of a grid parameter shows the other grid values and H1э.
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    double fitHe1_ = 0;
    bool fitHe1Now_ = false;  // fitHe1_ is the present step's (a refused step computes no model)

private:
    void userChange(QLineEdit* field);
    void applyModel();
    void restoreInputs(const layerstore::Inputs& in, const QStringList& values);
    QStringList values() const;

    QStringList bufferValues_;
};
