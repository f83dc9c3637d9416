#pragma once
// What the forms of one vertical rod in homogeneous soil share on top of the skeleton: the
// soil, construction and installation frames, the length L with its spin buttons, the
// result with the calculate and potentials buttons, the conditions box, the calculation
// panel, the usual stored inputs and the three fitted parameters (L, K, ρ0).
#include "CalcForm.h"
#include "FormPanels.h"
#include "Formula.h"

#include <array>

class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TFrameP;
class TSpinButton;

// The depth row of a rod's top as a form names its widgets (TRodForm::addDepthRowTo fills them).
struct RodDepthFields {
    QLabel* Label3 = nullptr;
    QLineEdit* EditGlub = nullptr;
    TSpinButton *SpinButtonT1 = nullptr, *SpinButtonT01 = nullptr, *SpinButtonT001 = nullptr;
};
// The rows of a top at least MinDepth deep (TRodForm::addMinDepthRowsTo fills them).
struct RodMinDepthFields {
    QLabel* lblRangeTo = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* EditT = nullptr;
};

class TRodForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame;
    TfrmSech* frmSech1;
    QFrame* Panel2;
    QLabel* Image1;
    QLabel* lblDV;
    QLineEdit* EditDlina;
    TSpinButton *SpinButtonA1, *SpinButtonA01, *SpinButtonA001;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QGroupBox* GroupBox1;
    QFrame* PanelRaschet;
    QLabel *lblFormula, *lblOrder;
    QLineEdit* EditRaschet;

    // D by the form's rule: EditDiam for strip and angle, the size otherwise.
    virtual double diameter() const;
    // The same as the form shows it (the potentials window and the reports take it).
    virtual QString diameterText() const;
    // The calculation line from the shown texts and the design diameter.
    virtual void ShowCalculationLine(double d) = 0;

protected:
    struct Texts {
        QString caption, picture, lengthLabel, formula, formulaName, orderName, panelName;
        QStringList conditions;
        int code = 0;
        QString defaultName;
        // False for the forms that declare their soils themselves (two layers): pFrame is
        // then not declared, stored or fitted here, nor the construction stored.
        bool ownSoil = true;
        // The electrode's kind for the construction frame and the report ("вертикальный"
        // or "горизонтальный"); false for a form with a size list of its own (frmSech1 null).
        QString kind = QStringLiteral("вертикальный");
        bool ownSection = true;
        QString sizeCaption = QStringLiteral("Размер стержня, м:");  // of the size in the load dialog
        // The fitted length: its row name, range, minimum, legend and load-dialog caption.
        struct Length {
            QString name = QStringLiteral("Длина стержня, м"), begin = QStringLiteral("1"), end = QStringLiteral("5"),
                    minimum = QStringLiteral("0,5"), legend = QStringLiteral("L, м - длина стержня, м"),
                    stored = QStringLiteral("Длина стержня, м:");
        } length{};
        // The spin buttons of L: their names and steps.
        struct Spin {
            QString name;
            double step;
        };
        std::array<Spin, 3> lengthSpins{Spin{QStringLiteral("SpinButtonA1"), 1}, Spin{QStringLiteral("SpinButtonA01"), 0.1},
                                        Spin{QStringLiteral("SpinButtonA001"), 0.01}};
    };
    explicit TRodForm(const Texts& texts, QWidget* parent = nullptr);

    // A row of the inputs grid below L: label, field and its three spin buttons (may be null).
    int addInputRow(QLabel* label, QWidget* field, TSpinButton* s1 = nullptr, TSpinButton* s2 = nullptr,
                    TSpinButton* s3 = nullptr);
    // Call at the end of the form's constructor: the stored L, the fitted parameters, result row.
    // `lengthByUser`: L's change runs the automatic step only while the user edits it.
    void finishRod(bool lengthByUser = false);

    // The depth row of a rod's top below the inputs so far: Label3 with `caption`, EditGlub
    // ("0,7", checked as a number while typed and on leaving) and its spin buttons.
    struct DepthRow {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        TSpinButton *s1 = nullptr, *s01 = nullptr, *s001 = nullptr;
        int row = 0;
    };
    DepthRow addDepthRow(const QString& caption);
    // The same row kept in the form's own Label3, EditGlub and SpinButtonT1, T01, T001.
    template <class Form>
    DepthRow addDepthRowTo(Form* form, const QString& caption)
    {
        const DepthRow d = addDepthRow(caption);
        form->Label3 = d.label;
        form->EditGlub = d.edit;
        form->SpinButtonT1 = d.s1;
        form->SpinButtonT01 = d.s01;
        form->SpinButtonT001 = d.s001;
        return d;
    }
    // A top that lies at least MinDepth deep: the depth's down steps stop there, its row shows
    // the range, and the read-only row of the depth T (Label7, EditT) follows with `tCaption`.
    struct MinDepthRows {
        QLabel* range = nullptr;
        QLabel* tLabel = nullptr;
        QLineEdit* t = nullptr;
    };
    MinDepthRows addMinDepthRows(const DepthRow& depth, const QString& tCaption);
    // The same rows kept in the form's own lblRangeTo, Label7 and EditT.
    template <class Form>
    void addMinDepthRowsTo(Form* form, const DepthRow& depth, const QString& tCaption)
    {
        const MinDepthRows rows = addMinDepthRows(depth, tCaption);
        form->lblRangeTo = rows.range;
        form->Label7 = rows.tLabel;
        form->EditT = rows.t;
    }
    static constexpr double MinDepth = 0.5;
    // One down step of the depth that stops at MinDepth.
    void stepDepthDown(QLineEdit* depth, TSpinButton* sender, double step);
    // T = To + L/2 in `t` from the depth and L as typed; empty while either is no positive number.
    void showDepthT(QLineEdit* depth, QLineEdit* t);
    // The check before a calculation that the depth is at least MinDepth.
    void addMinDepthCheck(QLineEdit* depth);
    // The check before a calculation that the rod is longer than its diameter, with `message`.
    void addLengthOverDiameterCheck(const QString& message);

    // The pages on the left of the form in place of the picture panel, the frames above the
    // inputs beside them (the three columns side by side would not fit a 1366 pixels wide
    // screen).
    void placePagesLeft(QWidget* pages);

    void ClearResultExtra() override;
    bool FillPotentials(TKartaFrm& karta) override;

    // Working values of fitting shared by the rod forms.
    double fitRo0_ = 0, fitK_ = 0, fitL_ = 0, fitD_ = 0, fitRo_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    // Writes ρ0, K, ρ and L back (a form adds its own inputs), then R and the calculation
    // line, or the cleared result for a violated condition.
    virtual void writeBackInputs();
    void FitWriteBack(const FitOutcome& outcome) override;

    // The report's soil, electrode and construction paragraphs; returns the design diameter.
    double writeRodParagraphs(ReportWriter& word, const std::function<void()>& advance);
    // ρ in the formula pictures is the Symbol font's r.
    static QStringList rhoMarks();
    // The resistivity the scheme labels the soil with.
    QString schemeRoText() const;
    // A rod buried at `depth` in homogeneous soil, as the buried-rod forms draw it.
    draw::Bitmap drawBuriedRod(int scale, double depth, double length) const;
    // The potentials inputs of a buried rod: its type, the depth label and the depth text.
    bool fillBuriedRodPotentials(TKartaFrm& karta, const QString& depthLabel, const QString& depth);

    QGridLayout* inputs_;

    // The name of the fitted length's row.
    QString lengthName() const { return lengthName_; }

private:
    QString pictureName_;
    bool ownSoil_ = true;
    QString kind_;
    Texts::Length length_;
    QString lengthName_;
};

// The book of the method of a single rod's form, the hint of its item among the similar
// calculations whichever form offers it.
QString RodMethodBook(const QString& className);
// The popup's similar calculations of a vertical rod in the ground, one layer or more, and of
// one at the surface, all but the form `ownClass` itself, each with its book.
void AddVerticalRodSiblings(TCalcForm& form, const QString& ownClass);
void AddSurfaceRodSiblings(TCalcForm& form, const QString& ownClass);
