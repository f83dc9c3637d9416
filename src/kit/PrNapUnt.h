#pragma once
// "Диаметр прямоугольного наполнителя.": the design diameter Da = 0.8·√(a·b) of a fill of
// rectangular cross-section.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TSpinButton;

class TPrNapFrm : public QDialog {
    Q_OBJECT
public:
    explicit TPrNapFrm(QWidget* parent = nullptr);

    void EditAChange();
    void EditDaChange();

    QLabel *Label1, *lblH, *Label2;
    QLineEdit *EditA, *EditB, *EditDa;
    TSpinButton *btnA01, *btnA001, *SpinButton2, *SpinButton001;
    QPushButton *btnOK, *btnCancel, *btnHelp;
};

// Da of a and b as the dialog shows it ("0.##"), empty unless both are positive numbers.
QString FillDiameterText(const QString& a, const QString& b);

TPrNapFrm* PrNapFrm();

class QToolButton;
// The "..." button beside a fill diameter: the dialog, and on OK its Da into `target`.
QToolButton* MakeFillDiameterButton(QWidget* parent, const QString& name, QLineEdit* target);
