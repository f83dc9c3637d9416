#pragma once
// Input impedance of a technological trestle for three longitudinal resistances
// (Z15.db, Z075.db, Z05.db).
#include <QDialog>

class DbGrid;
class DbNavigator;
class DbTable;
class QButtonGroup;
class QGroupBox;
class QPushButton;

class TZ05Form : public QDialog {
    Q_OBJECT
public:
    explicit TZ05Form(QWidget* parent = nullptr);

    void RadioGroup1Click();
    void FormActivate();
    void Button2Click();
    // The chosen item (0: 1,5 Ом/км, 1: 0,75, 2: 0,5); -1 for none.
    int itemIndex() const;
    void setItemIndex(int index);
    // The table the grid and the navigator show.
    DbTable* shownTable() const;

    QGroupBox* RadioGroup1;
    QButtonGroup* radioItems;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TZ05Form* Z05Form;
