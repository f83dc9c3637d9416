#pragma once
// The keyboard of a field with spin buttons: Up and Down step it as a click on its button of
// the smallest step does, PageUp and PageDown as one on its button of the largest step, and
// Ctrl+Up and Ctrl+Down as one on the button between them (of 1, 0,1 and 0,01 the 0,1), so a
// keyboard user steps a value as Qt's own spin boxes do and reaches every button.
#include <QList>
#include <functional>

class QWidget;

namespace spin {

// Binds `button` to the keys of `field`. `step` tells the button's step (a field's only button
// may leave it 0); `click(up)` clicks the button's arrow as the user does. A button bound again
// leaves the field it was bound to.
void bindKeys(QWidget* field, QWidget* button, std::function<double()> step, std::function<void(bool up)> click);
// The buttons bound to the field's keys, in the order they were bound.
struct KeyButton {
    QWidget* button;
    double step;
};
QList<KeyButton> keyButtons(const QWidget* field);

}  // namespace spin
