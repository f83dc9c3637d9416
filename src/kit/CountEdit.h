#pragma once
// The integer count field of the forms (SpinN): digits only, stepped by 1 with its own arrows
// within MinValue .. MaxValue, while the user may type any count. Leaving the field checks
// it: a count outside the range is refused with its message and the focus comes back, then it
// is brought to the nearer bound, unless the field keeps what was typed (setKeepOnExit); an
// empty field is left freely. The arrows leave a field that holds no count alone.
#include <QLineEdit>
#include <optional>

class TSpinButton;

class TCountEdit : public QLineEdit {
    Q_OBJECT
public:
    // `noun`: what is counted, in the genitive plural ("лучей", "пластин").
    TCountEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value, const QString& noun);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void setRange(int minValue, int maxValue);
    // The count typed, 0 when the text is no count.
    int value() const;
    void setValue(int v) { setText(QString::number(v)); }
    TSpinButton* arrows() const { return arrows_; }

    // The exit check: true when the text is a count within the range.
    bool SpinNExit(bool show = true);
    // Leaving the field with a count out of range keeps it (only the message and the focus).
    void setKeepOnExit(bool keep) { keepOnExit_ = keep; }
    // "Ошибка. Допустимые значения количества <noun> - <min> .. <max>."
    QString RangeText() const;
    // What the exit check says of the count `n` (a value of a fitting step); none when it takes it.
    std::optional<QString> CountRefusal(double n) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void step(int delta);
    void leave();
    int min_, max_;
    bool keepOnExit_ = false;
    QString noun_;
    TSpinButton* arrows_;
};
