#pragma once
// "Эквивалентное удельное сопротивление грунта.": a two-layer soil (upper and lower layer
// and the upper layer's thickness) from which the caller computes its equivalent resistivity.
#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrameP;
class TSpinButton;

// The caller's earlier entry: upper soil, upper ρ0, upper coefficient, lower soil, lower ρ0,
// lower coefficient, H; shown when PekvPresetGiven is true.
extern QStringList PekvPresets;
extern bool PekvPresetGiven;

class TPekvForm : public QDialog {
    Q_OBJECT
public:
    explicit TPekvForm(QWidget* parent = nullptr);

    void FormActivate();
    // The checks of OK; false (after the message) keeps the dialog open.
    bool FormCloseQuery();
    void Button5Click();

    QTabWidget* PageControl1;
    TFrameP *pFrame1, *pFrame2;
    QLineEdit* EditH;
    TSpinButton *btnH1, *btnH01, *btnH001;
    QPushButton *Button1, *Button2, *Button5;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TPekvForm* PekvForm;
