#pragma once
// Utilisation coefficients of deepened electrodes: kinds (ugl_zaz0.db, read-only) and their
// coefficients by length (ugl_zaz1.DB).
#include <QDialog>

class DbGrid;
class DbNavigator;
class QPushButton;

class TUgl_Ki_F : public QDialog {
    Q_OBJECT
public:
    explicit TUgl_Ki_F(QWidget* parent = nullptr);
    void Button2Click();

    DbGrid* DBGrid1;
    DbNavigator* DBNavigator1;
    DbGrid* DBGrid2;
    QPushButton* Button1;
    QPushButton* Button2;
};

extern TUgl_Ki_F* Ugl_Ki_F;
