#pragma once
// Stepping a numeric field with spin buttons: the five rules as text-to-text functions,
// the spin-button widget, and the routines that apply a rule to a button's field.
#include <QString>
#include <QWidget>

class QToolButton;

namespace spin {

// What a rule does with the field's text: set a new text, leave it, or refuse because the
// text fails the positive-number check (the caller then shows that check's message).
struct Outcome {
    enum Kind { Set, Keep, Invalid } kind = Keep;
    QString text;
    static Outcome set(const QString& t) { return {Set, t}; }
    static Outcome keep() { return {Keep, {}}; }
    static Outcome invalid() { return {Invalid, {}}; }
    bool operator==(const Outcome&) const = default;
};

Outcome up(const QString& text, double step);
Outcome downPositive(const QString& text, double step);
// `combo`: the field is a combo box (a value below 0 is refused rather than below −0.00001).
Outcome downToZero(const QString& text, double step, bool combo = false);
Outcome upInRange(const QString& text, double step, double maximum);
Outcome downInRange(const QString& text, double step, double minimum);

}  // namespace spin

// A pair of small up/down buttons bound to the field it steps (its FocusControl). A click
// first gives the field the focus, as the field's own spin buttons do.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr, const QString& name = {});
    void setFocusControl(QWidget* w) { focusControl_ = w; }
    QWidget* FocusControl() const { return focusControl_; }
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
    QToolButton* up_;
    QToolButton* down_;
};

// The hint texts of the usual three buttons of a field.
QString SpinHint(double step);

// The rules applied to the sender's field.
void SpinUp(TSpinButton* sender, double step);
void SpinDownPositive(TSpinButton* sender, double step);
void SpinDownToZero(TSpinButton* sender, double step);
void SpinUpInRange(TSpinButton* sender, double step, double maximum);
void SpinDownInRange(TSpinButton* sender, double step, double minimum);

// Binds a button to its field with the plain rules (SpinUp / SpinDownPositive).
TSpinButton* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step);
