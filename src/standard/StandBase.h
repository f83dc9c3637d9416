#pragma once
// What the standard-device forms share on top of the skeleton: the layout, the row size,
// the electrode length, the spacing and the count with their range labels, the partial
// results with the calculation order, the row sizes, the coupling of a swept length and
// spacing, and the commands that do the same in every soil. A form places the fields in its
// own grid and adds its soils, checks and formulas.
#include "CalcForm.h"
#include "DeviceParts.h"
#include "NumberSpin.h"
#include "StandCore.h"
#include "StandScheme.h"

#include <QStringList>
#include <functional>
#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class TSpinButton;
class TfrmSech;

class TStandBase : public TCalcForm {
    Q_OBJECT
public:
    // The names of the fitted length and spacing, which every standard device offers.
    static QString lengthName() { return QStringLiteral("Длина вертикального электрода, м"); }
    static QString spacingName() { return QStringLiteral("Расстояние между вертикальными электродами, м"); }
    // Their columns and legend lines in a sweep's table.
    static QString lengthColumn() { return QStringLiteral("Lв, м"); }
    static QString lengthLegend() { return QStringLiteral("Lв, м - длина вертикального электрода, м"); }
    static QString spacingColumn() { return QStringLiteral("S, м"); }
    static QString spacingLegend() { return QStringLiteral("S, м - расстояние между вертикальными электродами, м"); }

    // The calculation order: lines and their (name, symbol, value) triples.
    struct Order {
        QStringList lines;
        void line(const QString& text) { lines << text; }
        void both(const QString& text, const QString& name, const QString& symbol, const QString& value);
    };

    QComboBox *ComboRazm, *cmbRazmerRyad;
    QLabel *lblRazmerRyad, *lblRangeLv, *lblRangeS, *lblRangeNv;
    QLineEdit *EditDlinaV, *EditRasSt, *EditDlinaG;
    TSpinButton *btnRasSt1, *btnRasSt01, *btnRasSt001;
    TNumberSpin* SpinNV;
    QLineEdit *EditRV1, *EditKIV, *EditRV, *EditRG1, *EditKIG, *EditRG, *EditR;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    // On from every activation and at the end of every fitting run or sweep; a missing
    // utilisation coefficient is reported only while it is on.
    bool ShowKIMessages = true;

    QString layout() const;
    stand::RowSize rowSize() const;
    QLineEdit* SpinNVEdit() const;
    void FillRowSizes();

    // The handlers of the layout fields.
    virtual void ComboRazmChange() = 0;
    virtual void cmbRazmerRyadChange() = 0;
    virtual void SpinNVChange() = 0;
    virtual void SpinNVExit() = 0;
    virtual void EditDlinaVChange() = 0;
    virtual void EditRasStChange() = 0;
    virtual void UpdateRangeLv() = 0;
    virtual void UpdateRangeS() = 0;
    virtual void UpdateRangeNv() = 0;
    virtual void FillCalcOrder() = 0;
    // The main view, the view from the left and the plan; none when the picker was cancelled.
    virtual std::vector<draw::Bitmap> drawSchemeViews(int scale, bool& cancelled) = 0;

    // The partial results as the fields show them, which the order and the reports print (ρэ
    // where the form has it).
    virtual DeviceParts partTexts() const;

    bool ButtonFrame1btnMemoClick() override;
    void ButtonFrame1btnViewSchemaClick() override;
    void ButtonFrame1btnLinkParamClick() override;
    void ButtonFrame1btnParPodborClick() override;
    void SweepParameter(QLineEdit* field, bool withTable) override;

protected:
    // `lv` and `s` are the design texts of Lв and S.
    TStandBase(QWidget* parent, const QString& lv, const QString& s);

    // A new Lв by the user (also when the coupling is switched on).
    virtual void lengthEdited() = 0;
    // The name of the count in the fitting-range tables for the layout shown.
    QString countSweepName() const;

    // Leaving the count: an empty text or one outside the range of SpinNV is reported and the
    // focus goes back (the messages the calculation gives).
    void checkCountOnExit();
    // Nв's own check (its range, its message) in its place among the declared checks: the checks
    // after it read the conductor's length it gives, which a refused count leaves empty.
    void addCountCheck();
    // The count's range for the layout shown (TNumberSpin::setCountRange), as the program's write.
    void setCountRange(const stand::CountRange& r);
    // The materials reference on the construction of `section` (the page shown), then the
    // frames bound again with that construction and size kept where they are still offered.
    void materialsOf(TfrmSech* section);
    // The bill of materials: Nв electrodes of Lв and one conductor of Lг, once Lв, S, Nв and the
    // row size are checked (their messages otherwise; `lengthName` names Lв); `refreshLg`
    // recomputes Lг first.
    void showStandSpecification(TfrmSech* vertical, TfrmSech* horizontal, const QString& lengthName,
                                const std::function<void()>& refreshLg);
    // True when the change comes from the user: the edit or one of its spins has the focus.
    bool userEditing(QWidget* edit, std::initializer_list<TSpinButton*> spins) const;
    // A change of an input: recalculation in automatic mode, else the result cleared.
    void step();

    // The partial results in a scrolling panel, each with its label (name, caption) in order.
    struct ResultLine {
        QString labelName, caption;
        QLineEdit* edit;
    };
    QWidget* resultsPanel(const QList<ResultLine>& lines);
    // More lines at the foot of the results panel, which grows to keep them all in view.
    void addResultLines(const QList<ResultLine>& lines);
    // The form's layout: the bar; `left` | the results over the resistance and the calculation
    // order | `right`; the installation.
    // `orderUnderPages`: the calculation order stands under the results and the pages both (pages
    // lower than the inputs), else under the results only (pages as tall as the inputs).
    void layOutStand(QLayout* left, QWidget* results, QWidget* right, int rightStretch, bool orderUnderPages);

    void ClearResultExtra() override;
    // A later plain calculation reports a missing utilisation coefficient again.
    void FitEnded() override { ShowKIMessages = true; }

    // The scheme's inputs the layout fields give; `to` is the depth of the device.
    standard::StandSchemeInput schemeInput(double to) const;

    // The layout line with, for rows, b and a; the conductor's length from the count `nv`.
    void orderLayout(Order& o) const;
    void orderConductorLength(Order& o, const QString& nv) const;
    // The conductor with the electrodes' influence, the device (with `deviceFormula`) and the
    // conclusion; then the order is shown.
    void finishOrder(Order& o, const QString& deviceFormula);

    // The end of a fitting run or sweep: automatic mode released while `writeInputs` writes
    // the working values and `afterInputs` refreshes what follows from them; then the range
    // labels, the result (or none after a violated step) and the coefficient messages on again.
    void finishFit(bool violated, const std::function<void()>& writeInputs, const std::function<void()>& afterInputs,
                   const std::function<void()>& writeResult);
    // A swept Lв or S drags the other along while the coupling is on; false for another name.
    bool setLinked(const QString& name, double value, double& lv, double& s) const;
    // The column of the dragged value in a sweep's table.
    std::vector<FitHost::SweepColumn> linkedColumns(const QString& name, const std::function<double()>& lv,
                                                    const std::function<double()>& s) const;

    stand::Settings settings_;
    QScrollArea* resultsScroll_ = nullptr;
    int programWrite_ = 0;
    bool fitViolated_ = false;
    QString sweptName_;
};
