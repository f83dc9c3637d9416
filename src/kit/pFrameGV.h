#pragma once
// The soil frame of devices of vertical electrodes joined by a horizontal conductor: one
// soil and one ρ0, a correction coefficient and a design resistivity for each kind.
#include "pFrame.h"

class QGroupBox;

class TFrameP_GV : public TSoilFrame {
    Q_OBJECT
public:
    explicit TFrameP_GV(QWidget* parent = nullptr, const QString& name = QStringLiteral("FrameP_GV1"));
    void RememberSoil() override;
    void setInputColor(const QColor& color) override;

    QString SavedPKG;

    QGroupBox *GroupBoxV, *GroupBoxG;
    QLabel *Label30, *Label18, *Label1, *Label2;
    TSpinButton *btnPKV1, *btnPKV01, *btnPKV001, *SpinButton1, *SpinButton2, *SpinButton3;
    QToolButton *SpeedButton2, *SpeedButton1;
    QLineEdit *EditRoV, *EditPKG, *EditRoG;

protected:
    void UpdateRo() override;
    bool applyKey(const QString& key) override;
    void restoreCoefficients() override;
    void setUnitCoefficients() override;
};
