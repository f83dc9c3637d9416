#pragma once
// What the two forms of parallel horizontal strips share: the strip width and its
// equivalent diameter, L, T, N and S with their spin buttons and range labels, k and R, the
// page of the utilisation coefficients (Kipp), the stored strips, their fitted rows, the
// report sentences on the strips, the three views of the scheme and the potentials. The
// forms add their soil, their checks and their own coefficient.
#include "CalcForm.h"
#include "Canvas.h"
#include "ParalCalc.h"

class DbGrid;
class DbNavigator;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TCountEdit;
class TSizeList;
class TSpinButton;

class TParalForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    // The pages of the coefficient tables in order (A first in two-layer soil, then Ки).
    DbGrid *DBGrid1, *DBGrid2 = nullptr;
    DbNavigator *DBNavigator1, *DBNavigator2 = nullptr;
    QComboBox* cmbDiam;
    QLineEdit *EditDiam, *EditDlina, *EditGlub, *EditRas, *EditKI;
    TCountEdit* SpinKol;
    TSpinButton *btnL10, *btnL1, *btnL01, *btnT01, *btnT001, *btnS1, *btnS01;
    QLabel *lblRangeB, *lblRangeL, *lblRangeT, *lblRangeN, *lblRangeS;
    QLineEdit* EditVS1;
    QPushButton *btnScore, *btnPotencial;
    QFrame* PanelRaschet;
    QLineEdit* EditRaschet;

    // The widths of st_polos within 0,02 .. 0,04 m, each once in table order; the width chosen
    // stays by its record (its value now), named once gone; the first when none was chosen.
    void FillWidths();
    // D := 0,5·B to 3 decimals into EditDiam (empty without a width).
    void cmbDiamChange();
    // Selects a stored or pasted width by its text; D follows.
    void selectWidth(const QString& text);
    void ButtonFrame1btnMaterialClick() override;

    // The strips as the fields hold them.
    paral::Strips strips() const;

    // The words of a form: captions, bounds, conditions and the pages of its tables.
    struct ParalTexts {
        QString title, objectName, formula;
        QString depthCaption;   // "T - глубина заложения, м:"
        QString widthCaption, diameterCaption;
        double lMax = paral::LMax, tMin = paral::TMin;
        QString lengthRange, depthRange;
        QStringList conditions;
        // The pages of the coefficient tables (tab caption and columns set up by the form).
        QStringList tableTabs;
        QList<QStringList> tableNotes;
    };

    // The three views: a section along one strip, a section across the strips and the plan.
    struct Views {
        draw::Bitmap main, left, top;
    };
    Views DrawSchemeViews(int scale);
    draw::Bitmap DrawScheme(int scale) override;
    void ButtonFrame1btnViewSchemaClick() override;

protected:
    struct Row {
        const char* labelName;
        QString caption;
        QWidget* field;
        QLabel* range = nullptr;
        QList<TSpinButton*> spins;
    };
    TParalForm(const ParalTexts& texts, QWidget* parent = nullptr);

    // A range label with its hint.
    QLabel* rangeLabel(const char* name, const QString& text, const QString& hint);
    // Lays the form out: the soil pages, the rows before the strips, the strip rows, the
    // coefficient rows before k, k and the result.
    void layOut(QWidget* soil, const QList<Row>& before, const QList<Row>& coefficients);
    // The stored strips and their captions in the load dialog, after the form's soil.
    void addStoredStrips();
    static QStringList stripHistoryPairs();
    // The fitted rows of L, N and S.
    void addStripFitParams();
    // The checks of L, T and S as positive numbers, and the count filled.
    void addLengthCheck();
    void addDepthCheck();
    void addSpacingCheck();
    void addCountFilled();
    // A range check with its error message.
    void addRangeCheck(std::function<bool(const FormValues&)> ok, const QString& message);
    // The range checks of L, T, N and S, the depth first in two-layer soil.
    void addStripRangeChecks(const QString& lengthMessage, const QString& depthMessage, bool depthFirst);

    void ActivateFields() override;
    // The tables of the pages in order (Kipp last).
    virtual QList<class DbTable*> pageTables() const = 0;
    void ClearResultExtra() override;

    // Fitting: the strips' working copy and their rows by name.
    paral::Strips fitStrips_;
    bool setStripValue(const QString& name, double value);
    void writeBackStrips();

    // Report sentences on the strips: the device, the construction, the depth and the count.
    void writeStripSentences(ReportWriter& word, bool twoLayer);

    // Soil of the scheme: the section's soil under the ground line at 30 (view 0 or 1) and the
    // plan's soil (view 2) with the ground line at 0; the left margin; the section height.
    virtual void drawSchemeSoil(draw::Bitmap& bm, int view, int scale) = 0;
    virtual int schemeMargin() const = 0;
    virtual int schemeSectionHeight(int scale) const = 0;
    virtual bool twoLayerScheme() const = 0;
    // The potentials window: the strips' rows, the length, depth, count and spacing.
    void fillStripPotentials(TKartaFrm& karta);

    ParalTexts texts_;

private:
    TSizeList* widths_ = nullptr;
    QWidget* inputs_;
    QGridLayout* grid_;
};

namespace dlg {
struct Column;
}

namespace complex {
// A column of a coefficient table's grid with its pick list.
dlg::Column paralTableColumn(const char* field, const char* title, const QStringList& picks);
// The grid of Kipp and its notes.
void setKippColumns(DbGrid* grid);
QStringList kippNotes();
// The name of a fitted row of the strips.
QString paralLengthName();
QString paralCountName();
QString paralSpacingName();
}  // namespace complex
