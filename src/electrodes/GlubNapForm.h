#pragma once
// What the three deep electrodes standing in a column of fill in multi-layer soil share on the
// skeleton: the layer grid of the main soil and the fill soil on the pages of PageControl2, the
// soil parameters box p0_ср/p_ср/p0_мин/p_мин with its marks, L (and the top's depth), Da
// with "...", the construction and installation frames, the multi-layer store and buffer,
// fitting over the fill, L, Da and the grid's cells, the report's soil and the fill-column
// scheme. The forms give their formula, their extra inputs and texts.
#include "DGlubLayerForm.h"

#include <functional>
#include <initializer_list>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TFrameP;
class TSpinButton;

class TGlubNapForm : public TDGlubLayerForm {
    Q_OBJECT
public:
    QTabWidget* PageControl2;
    TFrameP* pFrame;  // the fill
    QLabel* lblDa;
    QLineEdit* EditDa;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton3;
    QToolButton* btnParPrNap;

    // The layer lengths for the current L and top (a no-op while they are not valid numbers).
    void ComputeLayerLengths(bool adjustLastLayer);
    void SyncInstallationRo() override;
    bool PopupMenu1Popup() override;
    // The grid's popup items on the current cell.
    void SweepGridCell(bool withTable);

    void ButtonFrame1btnSaveClick() override;
    void ButtonFrame1btnLoadClick() override;
    void ButtonFrame1btnCopyClick() override;
    void ButtonFrame1btnPasteClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void ButtonFrame1btnGruntClick() override;
    void ButtonFrame1btnMaterialClick() override;
    draw::Bitmap DrawScheme(int scale) override;

    // The fitted names of the layer cells.
    static const QString& layerRoParam();
    static const QString& layerKParam();
    static const QString& layerHParam();

    struct Texts {
        QString objectName, caption, picture, formula, defaultName, closeName;
        QStringList conditions;
        int tip = 0, code = 0, help = 0;
        // The top's depth: its label (empty: the electrode starts at the surface) and whether
        // 0 passes its check.
        QString depthCaption;
        bool depthMayBeZero = true;
        // The top's depth in the sweep's refusal and in the load dialog's legend.
        QString depthPopupTitle = QStringLiteral("Т - глубина заложения");
        QString depthLegend = QStringLiteral(" Т, м - глубина заложения заземлителя, м.");
        QString psrCaption;  // the caption of EditPsr
        bool psrTable = false;  // the page "Коэффициент Рср"
        QString fitDaBegin = QStringLiteral("1"), fitDaEnd = QStringLiteral("0,1");
    };

protected:
    TGlubNapForm(const Texts& texts, QWidget* parent = nullptr);
    int HelpContext() const override { return texts_.help; }

    // Working values of a calculation or a fitting step.
    struct Values {
        double l = 0, to = 0, d = 0, da = 0, ro0a = 0, ka = 0, dl = 0;
        // T = To + L/2 of the form that shows it: its text, or to 3 decimals after a fitted L or To.
        double t = 0;
        // La = L + 2·dL of the same form: its text, or as it comes after a fitted L or dL.
        double la = 0;
        layers::LayerRows rows;
    };
    struct Outcome {
        double r = 0;
        double psr = 0;     // what EditPsr shows afterwards (Pср or ρ)
        QString problem;    // a message and no result
        bool noCell = false;  // the message is the coefficient lookup's
    };
    // R of `v` after its layer lengths (the rows hold them, the last layer perhaps thickened).
    virtual Outcome resistance(const Values& v, const dglub::Lengths& lengths) const = 0;
    virtual QString calculationLine(double d) const = 0;
    // ρ of the formulas that take the mean along the electrode: out.psr, or out.problem.
    static bool meanResistivity(const dglub::Lengths& lengths, Outcome& out);
    // Whether the working values pass the form's own conditions in fitting (beyond L > D).
    virtual bool fitConditions(const Values&) const { return true; }
    // EditPsr shows ρ (p_ср) and follows the lengths.
    virtual bool psrIsMean() const { return true; }
    // Inputs of the form beyond the shared ones, in the store (field → text) and the buffer.
    virtual hist::Values extraStored() const { return {}; }
    virtual void restoreExtra(const std::function<QString(const QString& field)>&) {}
    virtual QStringList extraLoadColumns() const { return {}; }
    virtual QHash<QString, QString> extraLoadTitles() const { return {}; }
    virtual QStringList extraLoadLegend() const { return {}; }
    // A fitted value of the form's own inputs; false for another name.
    virtual bool setExtraFitValue(Values&, const QString&, double) { return false; }
    virtual void readExtra(Values&) const {}
    virtual void writeBackExtra(const Values&) {}
    // T and La of the form that shows them, after a change of L, the top or dL.
    virtual void updateDerived() {}
    // The popup's message for a field whose sweep needs all sizes (empty: none).
    virtual QString popupTitle(QWidget* field) const;
    Values values() const;
    bool topValid() const;
    double top() const;
    bool atSurface() const { return EditGlub == nullptr; }

    bool Compute() override;
    void ActivateFields() override;
    void ApplySectionAdvice() override;
    int FormCode() const override { return texts_.code; }
    int ReportSteps() const override;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;
    QString ReportHeading() const override;
    // How far the drawn fill reaches beyond the rod's ends.
    virtual double schemeOverhang() const;
    // The depth of the rod's middle, dimensioned left of the fill column (none by default).
    virtual std::optional<double> schemeMiddleDepth() const { return std::nullopt; }
    // The fill's dimensions in the description, up to " м.".
    virtual QString fillDescription(bool pictures) const;
    // The paragraphs between the construction and "Сопротивление растеканию заземлителя:".
    virtual void writeReportRatios(ReportWriter&) {}
    virtual void writeReportFormulas(ReportWriter& word, bool pictures) = 0;
    // The layer list, the fill soil and the construction; returns D.
    double writeSoilAndConstruction(ReportWriter& word, bool pictures, const std::function<void()>& advance);
    // ρ = L / (L1/ρ1 + ...) of the forms whose formula takes the mean.
    void writeMeanResistivity(ReportWriter& word, bool pictures);
    int reportCounter_ = 0;  // the report's formula pictures

    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;

    // The fitted rows and sweeps: the fill's ρ0 and Кп, L, the form's own (addExtraFitting), Da
    // and the top's depth (sweeps only). Call at the end of the form's constructor.
    void addStandardFitting();
    // The last checks of every form: a layer in the grid, the fill's ρ0 in its range, D < L.
    void addTailChecks();
    // A similar calculation by the same guidance document.
    void addGuideSibling(const QString& item, const QString& caption, const QString& className);
    virtual void addExtraFitting() {}
    // Adds a row of an input with its spin buttons to the inputs' grid; returns the row.
    int addInputRow(QLabel* label, QLineEdit* edit, std::initializer_list<TSpinButton*> spins);
    QLineEdit* makeInput(const QString& name, const QString& text);
    QLabel* makeLabel(const QString& name, const QString& text);
    void recalcOrClear();
    void lengthChanged();

    Texts texts_;
    QGridLayout* inputs_;
    Values fit_;
    Outcome fitOut_;

private:
    void placePsrRow(int row);
    void afterLayerAction(LayerAction action);
    void enableAdviceButtons() override;
    bool addLayerSweepOffers(FitHost& host, const QString& param);
    void restore(const layerstore::Inputs& in, const std::function<QString(const QString&)>& field);
    // The fill, Da and the form's own fields as the store and the buffer keep them.
    hist::Values fillStored() const;
    layerstore::Buffer buffer_;
    hist::Values bufferExtra_;
    int psrRow_ = -1;  // the row of EditPsr, the last of the inputs once placed
};
