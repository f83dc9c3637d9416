#pragma once
// What the deep electrodes in multi-layer soil share on the skeleton, with a fill column or
// without: the pages with the table of Pср, the layer grid, the construction, L and the top's
// depth with their spin buttons, EditPsr, the result row, the soil parameters box, the
// calculation panel, the layer lengths, the installation's sync to the mean resistivity,
// the check D < L and the store's shared fields.
#include "CalcForm.h"
#include "DGlubCalc.h"
#include "DeepSoilBox.h"
#include "LayerGrid.h"
#include "LayerStore.h"

#include <functional>

class DbGrid;
class DbNavigator;
class QFrame;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class TSpinButton;

class TDGlubLayerForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QLabel* Image1;
    QGroupBox* GroupBox1;  // conditions of the formula
    DbGrid* DBGrid1 = nullptr;  // Psr.db
    DbNavigator* DBNavigator1 = nullptr;
    TLayerGrid* LayerGrid1;
    TfrmSech* frmSech1;
    QLabel *lblDlina, *lblGlub = nullptr, *lblPsr, *Label10;
    QLineEdit *EditDlina, *EditGlub = nullptr, *EditPsr, *EditVS1;
    TSpinButton *SpinButtonA1, *SpinButtonA01, *SpinButtonA001;
    TSpinButton *SpinButtonT1 = nullptr, *SpinButtonT01 = nullptr, *SpinButtonT001 = nullptr;
    QPushButton* btnScore;
    TDeepSoilBox* GroupBox2;  // " Параметры грунта "
    QLineEdit *EditRoSr0, *EditRoSr, *EditRoMin0, *EditRoMin;
    QLabel *lblRoSr0, *lblRoSr, *lblRoMin0, *lblRoMin;
    QFrame* PanelRaschet;
    QLabel *Label3, *Label5;
    QLineEdit* EditRaschet;
    QMenu* PopupMenuG;  // the popup of the layer grid

    double diameter() const;
    // "*" beside the mean the installation follows while no layer is linked.
    void MarkSyncAverage();

protected:
    explicit TDGlubLayerForm(QWidget* parent);

    void ClearResultExtra() override;

    // The Psr.db navigator without its moves.
    void setUpPsrNavigator();
    // LayerGrid1 in `parent` with the grid's column widths.
    void makeLayerGrid(QWidget* parent, const QList<int>& columnWidths);
    // L's spin buttons in `box`.
    void makeLengthSpins(QWidget* box);
    // T's spin buttons in `box`; with `mayBeZero` they go down to 0 (the top at the surface).
    void makeDepthSpins(QWidget* box, bool mayBeZero);
    // EditPsr in `box`: read-only, no focus.
    void makePsrEdit(QWidget* box);
    // The result (Label10, EditVS1, btnScore) in its row, the soil parameters box titled
    // `title` for `soil` and the calculation panel of `formula`.
    QHBoxLayout* makeResultParts(const QString& title, const QString& soil, const QString& formula);
    // D < L, else the message of the deep electrodes.
    void addDiameterCheck();
    // The installation follows the mean resistivity of `soil` along the electrode.
    void syncToMeanResistivity(const QString& soil);
    // The store's construction, L, T and layers.
    layerstore::Inputs storedInputs() const;
    // Load and paste: the layers, `fill` for the form's inputs, the construction, then one
    // calculation with automatic mode released meanwhile.
    void restoreInputs(const layerstore::Inputs& in, const std::function<void()>& fill);
    // The buttons, the layer grid's buttons and the construction advice.
    void updateAll();
    virtual void enableAdviceButtons() = 0;

    dglub::Lengths lengths_;
    int fitRow_ = 0;
};
