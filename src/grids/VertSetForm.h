#pragma once
// What the two grids with vertical electrodes in multi-layer soil share on top of the
// skeleton: the layer grid and the two-layer model (the rod's depth rule with T and Lв, and
// the conductors' capped rule), the grid's inputs, geometry and range labels, the automatic
// rod count, the multi-layer store and buffer, fitting over the grid and the layer cells,
// the model dialog, the touch voltage, the siblings and the scheme over the layers.
// TVertSetF computes by K of the relative depth, TVertSetN1F by method 1.
#include "LayeredGridForm.h"
#include "VertSetCalc.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TSpinButton;

class TVertSetForm : public TLayeredGridForm {
    Q_OBJECT
public:
    QLabel *lblH_T_Lv, *lblPe_Pe2;
    QLineEdit *EditA, *EditB, *EditNa, *EditNb, *EditT, *EditLv, *EditNv;
    TSpinButton *btnNa1, *btnNb1, *btnNv1;
    QLabel *lblRangeA, *lblRangeB, *lblRangeNa, *lblRangeNb, *lblRangeT, *lblRangeLv, *lblRangeNv;
    QCheckBox *chkAutoScoreNv, *chkNoCreateModel;
    QLineEdit *EditS, *EditLg, *EditC, *EditC_Lv, *EditTotn;
    QLineEdit* EditH_T_Lv;
    QPushButton* btnUpr_dop;

    // The reduction over the grid (Lв from EditLv, T from EditT, Lг for the capped rule).
    void ReduceToTwoLayerModel(bool adjustLastLayer) override;
    void ComputeGeometry();
    void UpdateRanges() override;
    void chkAutoScoreNvClick();
    void btnModelClick();
    void btnUpr_dopClick();
    // Two real layers in place of the model (the box, two rows, T above the first bottom).
    bool twoLayerMode() const;
    vertset::Grid grid() const;

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnPodborClick() override;
    bool PopupMenu1Popup() override;
    std::vector<draw::Bitmap> DrawSchemeViews(int scale) override;

    static void DrawFormulaC(draw::Bitmap& bm);

protected:
    struct Texts {
        QString caption, picture, formula, coefTab, fitPrefix;
        QStringList conditions, notes;
        int tip = 0, kodTip = 0;
        bool kLine = false;  // the panel explains K of the relative depth
        QString loadCaption;
        QStringList loadColumns, loadLegend;
        QHash<QString, QString> loadTitles;  // the load dialog's titles of the form's fields
    };
    TVertSetForm(const Texts& texts, QWidget* parent = nullptr);

    int FormCode() const override { return texts_.kodTip; }
    void updateGeometry() override { ComputeGeometry(); }
    QString fitNameOf(const QLineEdit* field) const override;

    // The form's own geometry fields, range labels, checks after the model's and stored fields.
    virtual void geometryExtra(bool gridValid) { (void)gridValid; }
    virtual void rangesOf(const vertset::Grid& g, bool automatic, double h1) = 0;
    // The master field of the store that keeps an input ("A", "B", "Na", "Nb", "T", "Lv", "Nv"),
    // the form's further master fields, their return after a load, and the buffer's extras.
    virtual QString storeFieldOf(const QString& input) const = 0;
    virtual hist::Values extraStoreFields() const { return {}; }
    virtual void restoreFields(const std::function<QString(const QString&)>& field) { (void)field; }
    virtual QStringList bufferExtra() const { return {}; }
    virtual void restoreBufferExtra(const QStringList&) {}
    // After each reduction, before the range labels.
    virtual void afterReduction() {}
    // The result of the current inputs for fitting: the step and its outputs kept for write-back.
    virtual FitStep fitStep(const vertset::Grid& g) = 0;
    // Fitting rounds S and Lг to 2 decimals and c/Lв to 3 (the form: 3 and 5).
    virtual int fitDecimals() const { return 2; }
    virtual int fitCLvDecimals() const { return 3; }

    Texts texts_;
    layers::ModelSettings modelSettings_;  // what the last reduction took (the report tells it)

    // Fitting over the grid and the current layer's cells.
    vertset::Grid fit_;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    // The reduction of a fitting step over its working rows (the last layer thickened).
    layers::Model fitModel(const vertset::Grid& g, double lg);

    // The reports of both forms (typed formulas or pictures): the grid, its rods, the layers
    // and the reduction as the last calculation took it; the forms add their own lines.
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) final;
    QString ReportHeading() const override;
    QString ReportObjectName() const override;
    int ReportSteps() const override;
    // The grid conductor's size in the scheme, m (0: drawn GraphicDiamVertMin wide).
    virtual double schemeConductor() const { return 0; }
    // Method 1 words its ratios and depth lines apart from the first form.
    virtual bool method1Report() const { return false; }
    // After the area: method 1's grid frequency; after the depth: its construction.
    virtual void writeFrequency(ReportWriter& word, bool pictures, int& counter);
    virtual void writeConstruction(ReportWriter& word, const std::function<void()>& advance);
    // After the spacing: Тотн, or method 1's Lв/√S and T/√S.
    virtual void writeRelativeValues(ReportWriter& word, bool pictures, int& counter) = 0;
    virtual void writeResistanceSection(ReportWriter& word, bool pictures, int& counter) = 0;

    bool reductionInputsValid() const override;
    void afterInputChange();
    // The grid's inputs, the layers and the model.
    void addGridChecks();

private:
    void writeSoilModel(ReportWriter& word, bool pictures, int& counter, const std::function<void()>& advance);
    void writeDesignDepth(ReportWriter& word);
    void writeRatioSection(ReportWriter& word, bool real);
    QLineEdit* inputOf(const QString& input) const;
    void userChange(QWidget* field);
    layerstore::Inputs inputs() const;
    void restoreInputs(const layerstore::Inputs& in, const std::function<QString(const QString&)>& field,
                       const QStringList& extra = {});
    void applyModel();

    QStringList bufferExtra_;
    std::vector<std::pair<QString, QString>> bufferFields_;
};
