#pragma once
// What the contour forms described by their area share on top of the skeleton: the picture
// page, the inputs grid with the area (KonturArea), ρэ, the result with its button, the
// calculation order in Memo1 and its viewer. The two-layer contour (TKontur2F) and the
// contour in soil of varying resistivity (TKonturEiF) derive from it.
#include "CalcForm.h"
#include "KonturArea.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class TKonturForm : public TCalcForm {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QLabel* Image1;
    QGridLayout* Inputs;  // the form's rows, then the area's, then the results'
    KonturArea* area = nullptr;
    QLineEdit *EditA = nullptr, *EditB = nullptr, *EditS = nullptr;
    QLineEdit* EditPekv = nullptr;
    QLabel* Label10;
    QLineEdit* EditVS1;
    QPushButton* btnScore;
    QPlainTextEdit* Memo1;

    // Writes the calculation order into Memo1 and MemoParamList.
    virtual void WriteCalculationOrder() = 0;
    bool ButtonFrame1btnMemoClick() override;

protected:
    explicit TKonturForm(QWidget* parent = nullptr);
    // The area's rows after the form's own; `onChanged` runs after each change of the area.
    void addArea();
    // A read-only result row of the inputs grid.
    QLineEdit* addResultRow(const QString& name, const QString& labelName, const QString& label);
    // The layout: the pages on the left, `soil` and the inputs in the middle, the order below.
    void layOut(QWidget* soil);
    void ClearResultExtra() override;
    // Runs after every change of the area: ρэ on screen, the automatic step, the buttons.
    virtual void AreaChanged() = 0;
    QWidget* inputsBox_;
};
