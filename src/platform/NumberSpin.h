#pragma once
// The spin box of every window: its text is the number. Qt's own spin box cuts what it cannot
// hold (150 typed into 2 .. 100 shows 15) and puts its last value, or the nearer bound, back when
// the field is left or Return is pressed, so a calculation would take a number the user never
// saw. Here a whole number outside the range, or nothing, stays as typed until the field's check
// names it, and every change of the text is told by textChanged. The arrows and Up/Down step
// within the range; value() is the last count within it (read the text with SpinCount).
#include <QSpinBox>
#include <optional>

class TNumberSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit TNumberSpin(QWidget* parent = nullptr);
    // The edit inside (the fitting popup is bound to it).
    QLineEdit* edit() const { return lineEdit(); }
    // QSpinBox::setValue, and the text it puts in place of one typed out of the range is told
    // even when the value stays (Qt tells a change of the value only).
    void setValue(int v);
    QValidator::State validate(QString& input, int& pos) const override;
    // From a count typed beyond the range a step goes to the range (the nearer bound); a text
    // that is no count is left as it is.
    void stepBy(int steps) override;
    // A new range for the count: a whole number typed goes to the nearer bound, any other text
    // (nothing) stays. The range it has changes nothing, so the text stays as the user left it.
    // A number moved is told as setValue tells it; Qt's own move of its last value is not.
    void setCountRange(int minimum, int maximum);

protected:
    StepEnabled stepEnabled() const override;
    // Hidden and shown again (its window closed and opened again, its page turned away and back),
    // it shows what it showed.
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Runs Qt's handler of an event, the text as it was put back after it.
    template <typename Handler>
    void keepingText(Handler handler);
    QString qtTold_;  // the text Qt's own textChanged told last, until the edit's next change
    bool qtToldPending_ = false;
};

// What the range message counts, in the genitive ("количества вертикальных электродов"), and the
// message for an empty field when it is not the common one.
void SetSpinRangeName(QSpinBox* spin, const QString& what, const QString& emptyText = {});
// A range the user's count is held to that is narrower than the box's own (the program may
// write counts beyond it); the box's range by default.
void SetSpinCountRange(QSpinBox* spin, int minimum, int maximum);
// The count's range (SetSpinCountRange, else the box's own).
int SpinCountMinimum(const QSpinBox* spin);
int SpinCountMaximum(const QSpinBox* spin);
// "Ошибка. Допустимые значения <what> - <minimum> .. <maximum>."
QString SpinRangeText(const QSpinBox* spin);
// The text as a whole number within the count's range.
bool SpinCount(const QSpinBox* spin, int& n);
// What the count check says of the count `n` (a value of a fitting step): SpinRangeText when it
// is no whole number within the range; none when it takes it.
std::optional<QString> SpinCountRefusal(const QSpinBox* spin, double n);
// The spin box's check, on leaving it and before a calculation: an empty text gives "Ошибка. Ввод
// значения обязателен." (or the spin box's own text), one that is no whole number within the
// range SpinRangeText; with `show` the message is said and the focus goes back to the field.
bool CheckSpinCount(QSpinBox* spin, bool show);
