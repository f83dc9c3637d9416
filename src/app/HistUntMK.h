#pragma once
// Loading a saved foundation field with metal columns (histmk0.db with histmk1.db).
#include <QDialog>

class DbGrid;
class DbNavigator;
class QPushButton;

class THistFrmMK : public QDialog {
    Q_OBJECT
public:
    explicit THistFrmMK(QWidget* parent = nullptr);

    void FormActivate();
    void DataSource1DataChange();
    void DBNavigator1Click();
    void Button1Click();

    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid2;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* e) override;
};

extern THistFrmMK* HistFrmMK;

namespace hist {

// Lists the saved foundation fields; true on OK with histmk0.db on the chosen record and
// histmk1.db on its points.
bool LoadHistMK();

}  // namespace hist
