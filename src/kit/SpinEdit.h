#pragma once
// The integer spin edit of the forms (a count of cells, of electrodes): an edit that takes
// digits only and may be left empty or out of its range while typed, with up and down arrows
// (also the arrow keys) that step by 1 within MinValue .. MaxValue. Leaving it empty or out
// of range says so and takes the focus back.
#include <QLineEdit>

class QAction;

class TSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    TSpinEdit(QWidget* parent, const QString& name, int minValue, int maxValue, int value);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    // The number typed, or MinValue when the text is none; held within the range.
    int Value() const;
    void setValue(int value);
    // The text holds a whole number.
    bool hasValue() const;
    void stepBy(int steps);

    // The exit check: "Ошибка. Ввод значения обязателен." for an empty text, else for a
    // number out of the range "Ошибка. Допустимые значения <what> - <min> .. <max>.".
    void bindRangeExit(const QString& what);
    // That check itself; true when the text passes.
    bool checkOnExit(bool show);

    QAction *upAction, *downAction;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    int min_, max_;
    QString what_;
};
