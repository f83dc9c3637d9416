#pragma once
// What the forms of one plate, ring or sphere share on top of the skeleton: the soil frame
// (or two layers), the size rows with their spin buttons and limit labels, the link of the
// sizes that follows only the user's own change, the result row, the conditions box, the
// calculation panel, the stored soil and sizes, the fitted rows of the sizes, Кп and ρ0, the
// report's soil paragraph and formulas, and the scheme's left and top views.
#include "CalcForm.h"
#include "FormPanels.h"
#include "Formula.h"

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TFrameP;
class TfrmSech;
class TSpinButton;

class TShapeForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame = nullptr;
    TfrmSech* frmSech1 = nullptr;
    QFrame* Panel2;
    QLabel* Image1;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QGroupBox* GroupBox1;
    QFrame* PanelRaschet;
    QLabel *lblFormula, *lblOrder;
    QLineEdit* EditRaschet;

    // The working inputs of a calculation or a fitting step: ρ0, Кп, ρ (given back), the
    // conductor's diameter d of the construction frame and the sizes in the order of their rows.
    struct Values {
        double ro0 = 0, k = 0, ro = 0, d = 0;
        std::array<double, 6> s{};
        double ro02 = 0, k2 = 0, ro2 = 0;  // the lower layer of two-layer soil
    };
    // The inputs as the fields hold them (0 for a field without a number).
    virtual Values fieldValues() const;

    // One size row: its edit, caption and default; its name in messages; its hist1.db field
    // and load-dialog caption; the letter of its spin buttons (SpinButton<X>1, 01, 001); its
    // limit label (none when empty); its fitted row (none when `fit.name` is empty).
    struct Size {
        QString edit, caption, value, name, field, stored, spin;
        QString range = {}, rangeHint = {};
        FitOffer fit = {};
        QStringList spinNames = {};  // other names of the three spin buttons
    };
    // A size row: its caption, edit, limit label (may be null), spin buttons and fitted row.
    struct SizeRow {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        QLabel* range = nullptr;
        std::array<TSpinButton*, 3> spins{};
        QString fitName, column, legend;  // of its fitted row and sweep column
    };
    const std::vector<SizeRow>& sizes() const { return sizes_; }

    // The link after a change the user made in size row `changed` (btnLinkParam down).
    void sizeChanged(int changed);
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    // The scheme's left and top views (none by default).
    virtual std::optional<draw::Bitmap> DrawLeftView(int /*scale*/) { return std::nullopt; }
    virtual std::optional<draw::Bitmap> DrawTopView(int /*scale*/) { return std::nullopt; }

protected:
    struct Texts {
        QString caption, picture, formula;
        QStringList conditions;
        QString conditionsTitle = QStringLiteral(" Условия применения формулы ");
        int code = 0;
        QString defaultName;
        bool potentials = false;
        bool link = false;  // btnLinkParam in use
        bool ownSoil = true;  // false: the form declares two layers itself
        bool section = false;  // a construction frame of horizontal conductors (d)
    };
    TShapeForm(const Texts& texts, QWidget* parent = nullptr);

    // Adds a size row; returns its edit.
    QLineEdit* addSize(const Size& size);
    // After the sizes: the ρ0 range check and the fitted rows of Кп and ρ0. The form's own
    // checks of its sizes follow this call.
    void finishShape();
    QLineEdit* sizeEdit(int i) const { return sizes_[size_t(i)].edit; }
    double sizeValue(int i) const;

    // The form's formula: R from the values, ρ written into them. Fitting calls it only
    // when `valid` holds.
    virtual double shapeR(Values& v) const = 0;
    virtual bool valid(const Values& /*v*/) const { return true; }
    // The calculation line from the texts on show.
    virtual QString calculationLine() const = 0;
    // The result as a calculation writes it (fitting always writes the shortest text).
    virtual QString resultText(double r) const;
    // The link rules after the user changed size `changed`; `v` holds every size as a
    // positive number; the sizes it changes are written back.
    virtual void linkSizes(int /*changed*/, Values& /*v*/) {}
    // What follows from size `changed` whatever the link (a diameter from the sides, ...).
    virtual void deriveSizes(int /*changed*/, Values& /*v*/) {}
    // The link of a sweep: the other sizes follow the swept one `changed` (btnLinkParam down).
    virtual void sweepLink(int /*changed*/, Values& /*v*/) {}
    // The limit labels from the sizes on show.
    virtual void showRanges() {}
    // Columns a sweep of size `i` shows besides the value (the other sizes, by index).
    virtual std::vector<int> sweepSizes(int /*i*/) const { return {}; }

    bool Compute() override;
    void ClearResultExtra() override;
    void ActivateFields() override;

    Values fit_;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    FitStep FitCompute() override;
    void FitWriteBack(const FitOutcome& outcome) override;
    void FitEnded() override;
    std::vector<FitHost::SweepColumn> SweepColumns(const QString& name) override;
    // Writes the working values into the fields (ρ0, Кп, ρ, sizes), then the ranges.
    virtual void writeBack(const Values& v);

    // Reports: the description after the soil paragraph (each line with its break), the
    // formula after "R = ρ" and the numbers' line; the two formula pictures.
    virtual QString reportDescription() const = 0;
    // The description as typed into the report (the text above by default).
    virtual void writeDescription(ReportWriter& word);
    virtual QString reportFormula() const { return {}; }
    virtual QString reportNumbers() const { return {}; }
    // The two lines of the one-line report: "R = ρ" + reportFormula(), then reportNumbers().
    virtual void writeFormulaLines(ReportWriter& word) const;
    virtual void drawFormula(draw::Bitmap& bm, bool numbers) const = 0;
    void WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance) override;

    // Scheme: the soil label of the picture, and the left and top views (none by default).
    QString schemeRoText() const;
    // A view from above: the whole picture soil (its label cut away with the lowest 30 pixels).
    draw::Bitmap soilPlan(int width, int height) const;
    // A section with the soil and its label under the ground line at y = 30.
    draw::Bitmap soilSection(int width, int height) const;
    // A plate (or conductor of diameter `d`) seen edge-on at `depth`, from x: its length
    // dimensioned `lengthOffset` pixels below, its depth `depthOffset` pixels to the right.
    draw::Bitmap plateSide(int scale, int x, int width, int height, double length, double depth, int lengthOffset,
                           int depthOffset = 25, double d = 0) const;
    // A disc of diameter D seen from above at x = 60 on the soil, with its diameter
    // dimensioned 25 pixels below from `dimX`.
    draw::Bitmap discPlan(int scale, double bigD, int dimX) const;
    // A ring of diameter D from a conductor of diameter d seen from above, both dimensioned.
    draw::Bitmap ringPlan(int scale, double bigD, double d) const;

    // Potentials: the type, the rows the window enables, ρ and R; the form adds its sizes.
    void fillPotentialBase(TKartaFrm& karta, const QString& type, bool lRow, bool toRow, bool zRow) const;

    QGridLayout* inputs_;
    QVBoxLayout* left_;
    QVBoxLayout* centre_;  // the sizes, the result row and the conditions
    // The sizes and the result under the soil in the left column rather than a column of their
    // own: for a form whose picture panel is taller than both, whose room beside it would stay empty.
    void stackSizesUnderSoil();
    std::vector<SizeRow> sizes_;
    // A one-parameter sweep runs (not the multi-parameter fitting).
    bool sweeping_ = false;

private:
    int sweepSize_ = -1;
    bool sweepLinked_ = false;
    bool ownSoil_ = true;
};

// ρ in the formula pictures is the Symbol font's r.
FormulaMarks ShapeRhoMarks();
// A disc of the electrode (2-pixel outline, the window colour inside) in the box from (x, y).
void DrawShapeDisc(draw::Bitmap& bm, int x, int y, int size);
// "( <text> )" limit label text; empty when `ok` is false.
QString ShapeRangeText(bool ok, const QString& text);

// The books the similar calculations of the family cite in their hints.
namespace shapebooks {
QString safety1988();      // Электробезопасность ... до 1000 В, 1988
QString handbook1982();    // Долин, Справочник по технике безопасности, 1982
QString industrial1989();  // Карякин, Солнцев, Заземляющие устройства промышленных электроустановок, 1989
QString wire1971();        // Руководство ... в установках проводной связи, 1971
}  // namespace shapebooks
