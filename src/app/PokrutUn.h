#pragma once
// The protective coatings reference: kinds (pokrutie0.db) and their variants (pokrutie1.db).
#include <QDialog>

class DbGrid;
class DbNavigator;
class QPushButton;

class TPokrutFm : public QDialog {
    Q_OBJECT
public:
    explicit TPokrutFm(QWidget* parent = nullptr);
    void Button1Click();
    void Button2Click();

    DbNavigator* DBNavigator1;
    DbGrid* DBGrid1;
    DbNavigator* DBNavigator2;
    DbGrid* DBGrid2;
    QPushButton* Button1;
    QPushButton* Button2;
};

extern TPokrutFm* PokrutFm;
