#pragma once
// What the forms of horizontal grids in homogeneous soil share on top of the skeleton: the
// soil and installation frames, the memo "Справка.", the grid of inputs, the result with the
// calculate button, the calculation panel, the layout, and the fitted soil (ρ0, Кп).
#include "CalcForm.h"

#include <array>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrameP;
class TSpinButton;

class THorGridForm : public TCalcForm {
    Q_OBJECT
public:
    TFrameP* pFrame;
    QLabel* Label7;  // "Справка."
    QPlainTextEdit* Memo1;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QFrame* PanelRaschet;
    QLabel *Label5, *Label6;
    QLineEdit* EditRaschet;

    // The resistivity the scheme labels the soil with (ρ or ρ0 by the settings).
    QString schemeRoText() const;

protected:
    THorGridForm(const QString& caption, const QStringList& memo, const QString& formula, QWidget* parent);

    // A labelled input row of the grid (field, up to three spin buttons, a range label).
    int addInputRow(QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins = {}, QLabel* range = nullptr);
    // An input edit in money green that takes numbers (checked on leaving), bound to the
    // automatic-mode step by the caller.
    QLineEdit* inputEdit(const QString& name, const QString& text);
    QLineEdit* resultEdit(const QString& name);
    // A row of a labelled input edit with its three spin buttons (names and steps).
    struct SpinName {
        QString name;
        double step;
    };
    struct SpinRow {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        std::array<TSpinButton*, 3> spins{};
    };
    SpinRow addSpinRow(const QString& labelName, const QString& caption, const QString& editName, const QString& text,
                       const std::array<SpinName, 3>& spins, QLabel* range = nullptr);
    // The form's layout: the bar; `left` (or nothing) | the soil, `section` (or nothing) and
    // under them the memo with `aside` beside it, | the inputs and the result with `extra` in
    // its row; or, `inputsUnderSoil`, the inputs under the soil and the memo over `aside` on
    // the right; the calculation panel; the installation.
    void layOut(QWidget* left, QWidget* section, QWidget* extra, QWidget* aside, bool inputsUnderSoil = false);

    // The checks and fitted parameters of the soil frame, and its stored fields.
    void declareSoil();
    void addSoilFitParams();

    // Working soil of fitting, and its write-back.
    double fitRo0_ = 0, fitK_ = 0, fitRo_ = 0;
    void FitStart() override;
    void FitSet(const QString& name, double value) override;
    void writeBackSoil();
    void ClearResultExtra() override;

    QWidget* inputsBox_;
    QGridLayout* inputs_;
};
