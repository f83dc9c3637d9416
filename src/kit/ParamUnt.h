#pragma once
// The older fitting dialog of the standard grounding device: a fixed list of seven
// parameters with limits set by the host, and named fitting sets saved and loaded.
#include "ParamGrid.h"

#include <QString>

// Limits set by the host before it shows the dialog: the soil ranges of the vertical
// electrodes and of the horizontal conductor, the allowed numbers of electrodes.
extern double FitRoVMax, FitRoVMin, FitRoGMax, FitRoGMin;
extern int FitNvMin, FitNvMax;
// The host's arrangement of the electrodes (its ComboRazm); "ряды" leaves the number of
// electrodes out of the offered list.
extern QString FitRazm;

class TParamFrm : public TParamGridDialog {
    Q_OBJECT
public:
    explicit TParamFrm(QWidget* parent = nullptr);

    // The seven names, in the order of the offer.
    static QStringList AllParams();

    QPushButton *btnSave, *btnLoad;

public slots:
    void accept() override;
    void btnSaveClick();
    void btnLoadClick();

protected:
    QStringList offeredNames() const override;
    QStringList defaultsOf(const QString& name) const override;
    bool rowInteger(int row) const override;
    void refreshInfo() override;

private:
    bool checkLimits();
};

// The dialog of the run, created on first use.
TParamFrm* ParamFrm();
