#pragma once
// The numeric fields of the shell's norm and touch-voltage dialogs: the field checks and spin
// rules every form shares (FieldChecks.h, SpinRules.h) under the dialogs' names, the typing
// block of pick-list columns and the dialogs' spin-button pair.
#include "FieldChecks.h"
#include "SpinRules.h"

#include <QString>
#include <QWidget>

class DbGrid;
class QToolButton;

namespace dlg {

using ::BindFloatExitCheck;
using ::CheckPositiveFloat;
using ::FieldText;
using ::InstallFloatKeyFilter;
using ::SetFieldText;
using ::SpinHint;

// In the columns of these fields nothing can be typed: of the keys only Tab and the
// navigation keys pass (the value is chosen from the column's pick list).
void BlockTyping(DbGrid* grid, const QStringList& fields);

// A pair of small up/down buttons that steps one field.
class SpinPair : public QWidget {
    Q_OBJECT
public:
    SpinPair(QWidget* parent, const QString& name, QWidget* field, double step);
    QWidget* field() const { return field_; }
    double step() const { return step_; }
    // A step that follows the data (a soil's steps), with its hint.
    void setStep(double step)
    {
        step_ = step;
        setToolTip(SpinHint(step));
    }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    void clickUp();
    void clickDown();

signals:
    void upClick(dlg::SpinPair* sender);
    void downClick(dlg::SpinPair* sender);

private:
    QWidget* field_;
    double step_;
    QToolButton* up_;
    QToolButton* down_;
};

// Empty or a zero text becomes the step; a positive value goes up by the step ("0.#####").
void SpinUp(QWidget* field, double step);
// Empty becomes the step; a positive value above the step goes down by it, else stays.
void SpinDownPositive(QWidget* field, double step);
// A pair bound to SpinUp / SpinDownPositive of its field.
SpinPair* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step);

}  // namespace dlg
