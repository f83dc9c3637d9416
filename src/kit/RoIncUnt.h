#pragma once
// "Настройка шагов изменения удельного сопротивления грунта.": the resistivity spin steps
// by range, edited in place.
#include <QDialog>

class DbGrid;
class QToolButton;
class QPushButton;

class TRoIncFrm : public QDialog {
    Q_OBJECT
public:
    explicit TRoIncFrm(QWidget* parent = nullptr);

    DbGrid* DBGrid1;
    QToolButton *btnInsert, *btnDelete, *btnEdit, *btnPost, *btnCancel;
    QPushButton *Button1, *Button2;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool post();
};

TRoIncFrm* RoIncFrm();
