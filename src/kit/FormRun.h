#pragma once
// A fitting or a sweep under way is a state of its form: the form's inputs and every command that
// would start a run or change them are unavailable while it runs, and each comes back as it was
// when it ends. The holders of the controls are held, not the controls one by one, so what the
// form itself enables or disables under the run shows once it ends; a form that asks whether an
// input applies reads its own mode, not the input's isEnabled(), which is false during a run.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <vector>

// Whether `w` is unavailable only for the run under way (its own state is what it was): a handler
// of its enabling that would take it as the form's mode (a toggle unchecked when it is of no use)
// leaves it alone.
bool HeldByRun(const QWidget* w);

class FormRun {
public:
    // Every control of `form` but `open` (the break button, the gauge, the help) made unavailable;
    // the keys go to the break button, so the field left runs no exit check.
    FormRun(QWidget* form, const QList<QWidget*>& open);
    // Each holder as it was, the focus back in the field that had it.
    ~FormRun();
    // Whether `w`, a control of the form, is available as the form has it, the run apart.
    bool availableButForRun(const QWidget* w) const;
    FormRun(const FormRun&) = delete;
    FormRun& operator=(const FormRun&) = delete;

private:
    struct Held {
        QPointer<QWidget> widget;
        bool enabled;
    };
    void hold(QWidget* root, const QList<QWidget*>& open);
    std::vector<Held> held_;
    QPointer<QWidget> focus_;
};
