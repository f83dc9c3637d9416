#pragma once
// Stepping a numeric field with spin buttons: the spin-button widget and the routines that
// apply a rule (SpinRules.h) to a button's field.
#include "SpinRules.h"

#include <QString>
#include <QWidget>

class QToolButton;


// A pair of small up/down buttons bound to the field it steps (its FocusControl). A click
// first gives the field the focus, as the field's own spin buttons do. In the field Up and
// Down click the button of the smallest step, PageUp and PageDown the one of the largest.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr, const QString& name = {});
    void setFocusControl(QWidget* w);
    QWidget* FocusControl() const { return focusControl_; }
    // The step a click makes, with the hint that tells it ("Изменение значения параметра на 0,1").
    void setStep(double step);
    double step() const { return step_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    // Clicks the way a user does (tests and keyboard use).
    void clickUp();
    void clickDown();

signals:
    void upClick(TSpinButton* sender);
    void downClick(TSpinButton* sender);

private:
    QWidget* focusControl_ = nullptr;
    double step_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

// The rules applied to the sender's field.
void SpinUp(TSpinButton* sender, double step);
void SpinDownPositive(TSpinButton* sender, double step);
void SpinDownToZero(TSpinButton* sender, double step);
void SpinUpInRange(TSpinButton* sender, double step, double maximum);
void SpinDownInRange(TSpinButton* sender, double step, double minimum);

// Binds a button to its field with the plain rules (SpinUp / SpinDownPositive).
TSpinButton* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step);
// Binds a button that steps its field only while the new value stays within [minimum, maximum].
// With `numbersOnly` a click on a field that holds no number leaves it alone, without a message.
TSpinButton* MakeRangeSpin(QWidget* parent, const QString& name, QWidget* field, double step, double minimum,
                           double maximum, bool numbersOnly = false);
