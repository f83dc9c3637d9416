#pragma once
// What the two grid-and-rod forms share on top of the skeleton: the soil frame, the frames of
// the grid conductor and of the electrodes, the grid a × b × Nг × Nв at the depth T with Nэ
// electrodes of length Lв and their placement, the derived A, B, S, Lг, e, Kтs, the range
// hints and the linked parameters, the checks, the saved calculation and the buffer, fitting
// and the sweeps, the scheme, the model from the constructor, the touch-voltage check, the
// bill of materials and the sibling. The complex device (TSet5_Frm) and the contour device
// (TSet4_Frm) add their formula, results, calculation order, reports and method pictures.
#include "CalcForm.h"
#include "GridRodCalc.h"

#include "NumberSpin.h"
#include "ZuModelCalc.h"

#include <QSpinBox>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TRadioGroup;
class TSpinButton;

// A count field whose text edit the fitting popup can reach.
class TGridRodSpin : public TNumberSpin {
    Q_OBJECT
public:
    using TNumberSpin::TNumberSpin;
};

class TGridRodForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame;
    QTabWidget *PageControl1, *PageControl2;
    TfrmSech *frmSechG, *frmSechV;
    QLabel* Image1;
    QPlainTextEdit* Memo2;
    TRadioGroup* rdgAutoScoreNe;
    QCheckBox *chkLg, *chkFormula;
    QLabel* lblFormula;
    QLineEdit *EditDlina, *EditShir, *EditT, *EditLv;
    TSpinButton *btnA1, *btnA01, *btnA001, *btnB1, *btnB01, *btnB001, *btnT1, *btnT01, *btnT001, *btnLv1, *btnLv01,
        *btnLv001;
    TGridRodSpin *SpinKolGor, *SpinKolVert, *SpinNv;
    QLabel *lblRangeA, *lblRangeB, *lblRangeNg, *lblRangeNv, *lblRangeT, *lblRangeLv, *lblRangeNe, *lblRangeAA,
        *lblRangeBB, *lblRangeS, *lblRangeLg;
    QLineEdit *EditA, *EditB, *EditS, *EditL, *EditE, *EditKts;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnUpr_dop, *btnModel;
    QPlainTextEdit* Memo1;

    ~TGridRodForm() override;

    // The placement chosen (gridrod::Placement).
    int placement() const;
    // Dг and Dв by the frames' rule: the equivalent diameter of a strip or an angle, else the size.
    double gridDiameter() const;
    double rodDiameter() const;

    void UpdateGridGeometry();
    void UpdateRangeLabels();
    // The largest electrode count by the form's formula (none: no limit or incomplete inputs).
    virtual std::optional<int> MaxElectrodesByFormula() const = 0;

    // The change handlers of the inputs.
    void EditDlinaChange();
    void EditShirChange();
    void SpinKolGorChange();
    void SpinKolVertChange();
    void EditTChange();
    void EditLvChange();
    void rdgAutoScoreNeClick();
    void SpinKolGorExit();
    void SpinKolVertExit();
    void SpinNvExit();
    void chkLgClick();
    void chkFormulaClick();
    void lblFormulaClick();
    void ButtonFrame1btnLinkParamClick() override;
    // The linked parameters after a change of one input.
    void LinkOnCellLength();
    void LinkOnCellWidth();
    void LinkOnHorzCells();
    void LinkOnVertCells();
    void LinkOnDepth();

    void btnModelClick();
    void btnUpr_dopClick();
    void ButtonFrame1btnViewSchemaClick() override;
    void ButtonFrame1btnPodborClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnSpecifikationClick() override;
    bool ButtonFrame1btnMemoClick() override;
    bool PopupMenu1Popup() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;
    // The three views of the scheme: main, from the left, from above.
    std::vector<draw::Bitmap> DrawSchemeViews(int scale) const;
    draw::Bitmap DrawScheme(int scale) override;

    virtual void WriteCalculationOrder() = 0;

    // What a form of the pair sets itself apart by.
    struct Texts {
        QString caption, sibling, siblingClass, siblingItem, defaultName;
        int kodTip = 0, fitCode = 0, ng = 3, nv = 2;
        bool surfaceLimit8 = false;  // e up to 8 at T = 0; T may be 0 (complex device)
        bool modelArea = false;      // the model's copy-back also writes its S and Lг (recomputed after)
    };
    // Where the model comes from: the device constructor unless a test puts its own.
    std::function<std::optional<zu::ModelTexts>()> modelSource;

protected:
    TGridRodForm(const Texts& texts, QWidget* parent = nullptr);
    // Called by the subclass at the end of its constructor: the checks, stored fields, fitting.
    void declareSkeleton();

    int FormCode() const override { return texts_.fitCode; }
    void ActivateFields() override;
    void ClearResultExtra() override;
    // Reads the inputs, updates the geometry and runs the formula through ComputeGridRod.
    bool Compute() override;
    // The subclass's formula on the form's values as shown; writes its results.
    virtual bool ComputeGridRod(double ro0, double kp, double dg, double dv, double s, double lg, double t, double lv,
                                int ne, double e, double kts) = 0;
    virtual void ClearGridRodResults() = 0;

    // Fitting: the working values of one step.
    struct FitValues {
        double ro0 = 0, kp = 0, a = 0, b = 0, t = 0, lv = 0, dg = 0, dv = 0;
        int ng = 1, nv = 1, ne = 1;
        gridrod::Geometry g;
    };
    FitValues fit_;
    bool fitViolated_ = false;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    // The subclass's R of the step's values (geometry rounded as the step takes it); keeps its results.
    virtual FitStep StepResistance(const FitValues& v) = 0;
    // What "Расчет" and a step say of a formula that gave no resistance: its own reason (a table
    // cell missing names the table), else the guard's words of R.
    QString FormulaRefusal(const QString& message, double r) const;
    // Shows the results of the last step.
    virtual void ShowStepResults() = 0;

    // The calculation order: its lines and the triples of MemoParamList.
    struct OrderText {
        QStringList lines;
        void line(const QString& text) { lines << text; }
        void both(const QString& text, const QString& name, const QString& symbol, const QString& value);
    };
    // The title and the installation's lines; the soil; the construction lines of the grid
    // conductor or of the electrodes (returning the design diameter's text); the cells, S and
    // Lг; the electrodes from their heading to Nэ; the verdict.
    OrderText beginOrder(const QString& title) const;
    void orderSoil(OrderText& o) const;
    QString orderSection(OrderText& o, bool grid) const;
    void orderCells(OrderText& o) const;
    void orderRods(OrderText& o) const;
    void endOrder(OrderText& o);
    // The report's paragraphs of the same: the soil, the construction sentence (returns the
    // design diameter's text), the cells with S, the length Lг, the electrodes.
    void reportSoil(ReportWriter& word);
    QString reportSection(ReportWriter& word, bool grid) const;
    void reportCells(ReportWriter& word) const;
    void reportLength(ReportWriter& word, const QString& heading, const QString& end) const;
    void reportRods(ReportWriter& word) const;
    QString placementSentence() const;

    // The grid of the result fields (label, edit) above EditVS1.
    QGridLayout* resultGrid_ = nullptr;
    void addResultRow(const QString& labelName, const QString& caption, QLineEdit*& edit, const QString& name,
                      const QString& hint);
    // Texts the program writes without the focus rules of the change handlers.
    void programWrite(QWidget* field, const QString& text);
    bool inputsOfLinks(double& a, double& b, int& ng, int& nv, double& t) const;
    Texts texts_;

private:
    void buildInputs(QWidget* box);
    void buildPages();
    void declareFitting();
    bool userEditing(QWidget* field, std::initializer_list<TSpinButton*> spins) const;
    void afterGridEdit(void (TGridRodForm::*link)());
    void afterLinks(bool changed);
    // The range of A (`length`) or B from the other side and the depth; none while one is refused.
    std::optional<gridrod::Range> gridRange(bool length) const;
    // T as its check takes it, read without a word.
    bool shownDepth(double& t) const;
    QString sweptName_;
    int programWrite_ = 0;
};
