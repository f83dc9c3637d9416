#pragma once
// "Выбор коэффициента поправки к р.": the seasonal correction coefficient of the soil
// resistivity, by climatic zone, electrode kind, length and humidity, or by temperature.
#include "NumberSpin.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;
class TSpinButton;

class TPoprForm : public QDialog {
    Q_OBJECT
public:
    explicit TPoprForm(QWidget* parent = nullptr);

    void FormActivate();
    void rdgKritClick();
    void rdgVidClick();
    void ComboRaionChange() { LookupRegionK(); }
    void LookupRegionK();
    void SpinTempChange();
    void SpinTempExit();
    // The name of the raion.db field of the chosen kind, length and humidity (V5s, G10p...).
    QString regionField() const;

    TRadioGroup *rdgKrit, *rdgVid, *rdgDlina, *rdgVlaga;
    QComboBox* ComboRaion;
    TNumberSpin* SpinTemp;
    QLabel* Label30;
    QLineEdit* EditPKV;
    TSpinButton *SpinButton1, *SpinButton2, *SpinButton001;
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString missingRegion_;  // the settings' region its table no longer holds
};

// The one dialog of the program.
TPoprForm* PoprForm();
