#pragma once
// Loading a saved calculation of the forms in homogeneous and two-layer soil (hist1.db).
#include <QDialog>
#include <QStringList>

class DbGrid;
class DbNavigator;
class DbFieldEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// Pairs (label caption, hist1.db field name) that a form adds before it shows THistFrm1,
// at most 17; emptied when the dialog closes.
extern QStringList HistFieldList;

class THistFrm1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowCount = 17;

    explicit THistFrm1(QWidget* parent = nullptr);
    ~THistFrm1() override;

    void FormActivate();
    void FormDeactivate();
    void DataSource1DataChange();
    void DBNavigator1Click();
    void Button1Click();

    QLabel* lblDevices;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    QGroupBox* GroupBox1;
    QLabel* Label[RowCount + 1] = {};       // Label1 .. Label17 (index 0 unused)
    DbFieldEdit* DBEdit[RowCount + 1] = {};  // DBEdit1 .. DBEdit17
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

extern THistFrm1* HistFrm1;

namespace hist {

// The protocol of a form's load button: the form's records listed, `fields` (caption and
// field name pairs, at most 17) shown for the current one; true on OK with TableHist1 on
// the chosen record.
bool LoadHist1(int kodTip, const QStringList& fields);

}  // namespace hist
