#pragma once
// The soil corrosivity chain: classes, electrode kinds, statuses, constructions and sizes
// (korgrunt0.db to korgrunt4.DB).
#include <QDialog>

class DbGrid;
class DbNavigator;
class QPushButton;

class TKorGrFrm : public QDialog {
    Q_OBJECT
public:
    explicit TKorGrFrm(QWidget* parent = nullptr);

    void btnEditClick();   // "Изменить...": the sizes of the current construction
    void btnClearClick();  // "Очистить"
    void DataSource1DataChange();
    void Button2Click();

    // Replaces the sizes of the current construction by `sizes` in one transaction; false
    // (and the old sizes kept) when a row is refused.
    bool ReplaceSizes(const QStringList& sizes);

    DbGrid* DBGrid1;
    DbGrid* DBGrid2;
    DbGrid* DBGrid3;
    DbGrid* DBGrid4;
    DbGrid* DBGrid5;
    DbNavigator* DBNavigator1;
    DbNavigator* DBNavigator2;
    DbNavigator* DBNavigator3;
    DbNavigator* DBNavigator4;
    DbNavigator* DBNavigator5;
    QPushButton* btnEdit;
    QPushButton* btnClear;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TKorGrFrm* KorGrFrm;
