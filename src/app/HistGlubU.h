#pragma once
// Loading a saved calculation of the multi-layer forms (DGlubNap0.DB with its layer tables).
// The caller sets the caption, the shown columns and the legends, and restores the design
// state afterwards (RestoreDesign).
#include <QDialog>
#include <QStringList>
#include <functional>

class DbGrid;
class DbNavigator;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class THistGlubF : public QDialog {
    Q_OBJECT
public:
    explicit THistGlubF(QWidget* parent = nullptr);

    void FormActivate();
    void DataSource1DataChange();
    void btnHelpClick();

    // DBGrid1 shows only these fields, in this order (titles from the design unless given in
    // `titles`, by field).
    void ShowColumns(const QStringList& fields, const QHash<QString, QString>& titles = {});
    // Hides the columns and legends a caller chose, restores titles, order, the layer grids
    // and the label text.
    void RestoreDesign();
    // A form with separate layers for the horizontal conductor: both layer grids shown; the
    // first grid's titles by field where `firstTitles` names them ("Kp" → "Кпв").
    void ShowSecondLayers(const QString& firstTitle, const QHash<QString, QString>& firstTitles = {});

    QLabel* lblDevices;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QListWidget* lstPrim0;
    QCheckBox* chkModelNto2;
    QCheckBox* chkAutoScoreNv;
    QLabel* lblParamSloyGrunt;
    DbGrid* DBGrid2;
    QLabel* lblParamSloyGrunt1;
    DbGrid* DBGrid3;
    QListWidget* lstPrim1;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showChecks();
};

extern THistGlubF* HistGlubF;

namespace hist {

// The protocol of a multi-layer form's load button: the form's records (Tip = `tip`) listed,
// `setup` arranges the dialog; true on OK with tblDGlubNap0 on the chosen record and the layer
// tables on its rows. The dialog is restored to its design state afterwards.
bool LoadGlub(int tip, const std::function<void(THistGlubF&)>& setup);

}  // namespace hist
