#pragma once
// What the forms of natural grounding devices in homogeneous soil (a rail network, an ore
// deposit) share on top of the skeleton: the soil and installation frames, the picture, the
// inputs grid, the result with the calculate button, the calculation panel, the soil's checks,
// stored values and fitted parameters (K, ρ0).
#include "CalcForm.h"
#include "StructureParts.h"

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TFrameP;

class TNaturalForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame;
    QFrame* Panel2;
    QLabel* Image1;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLabel *lblFormula, *lblOrder;
    QLineEdit* EditRaschet;

protected:
    struct Texts {
        QString caption, picture, formula, formulaName;
        int code = 0;
        QString defaultName;
    };
    explicit TNaturalForm(const Texts& texts, QWidget* parent = nullptr);

    // An input row of the inputs grid: label, field, its spin buttons and, when given, the label
    // of its range in `rangeColumn_`.
    void addInputRow(QLabel* label, QLineEdit* field, QLabel* range, std::initializer_list<structures::SpinOf> spins);
    int rangeColumn_ = 5;

    // The soil's checks in the order these forms run them: Кп, soil, ρ0 > 0.
    void addSoilInputChecks();
    // Offers K and ρ0 for fitting, with their popups and range fields.
    void addSoilFitParams();
    static QString coefficientName() { return QStringLiteral("Коэффициент поправки"); }
    static QString resistivityName() { return QStringLiteral("Удельное сопротивление грунта, Ом м"); }

    void ClearResultExtra() override;

    // Working values of fitting: the soil's ρ0, Кп and ρ.
    double fitRo0_ = 0, fitK_ = 0, fitRo_ = 0;
    void FitStart() override;
    // True when the name was the soil's.
    bool setSoilValue(const QString& name, double value);
    void FitSet(const QString& name, double value) override { setSoilValue(name, value); }
    void writeBackSoil();

    QGridLayout* inputs_;
    // The column left of the inputs (the picture by default) and the soil's place below them.
    QVBoxLayout *left_, *right_;
};
