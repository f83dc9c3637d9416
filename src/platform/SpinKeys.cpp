#include "SpinKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace spin {
namespace {

class SpinKeys : public QObject {
public:
    struct Entry {
        QPointer<QWidget> button;
        std::function<double()> step;
        std::function<void(bool)> click;
    };
    using QObject::QObject;
    QList<Entry> entries;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool arrow = k == Qt::Key_Up || k == Qt::Key_Down;
        // Alt+Down opens a list; Ctrl goes with the arrows only.
        if (!(modifiers == Qt::NoModifier && (arrow || k == Qt::Key_PageUp || k == Qt::Key_PageDown)) &&
            !(modifiers == Qt::ControlModifier && arrow))
            return false;
        QList<const Entry*> shown;
        for (const Entry& e : entries)
            if (e.button && !e.button->isHidden()) shown << &e;
        std::stable_sort(shown.begin(), shown.end(), [](const Entry* a, const Entry* b) { return a->step() < b->step(); });
        // The arrows the finest step, PageUp and PageDown the coarsest, Ctrl with the arrows the one
        // between them (of 1, 0,1 and 0,01 the 0,1).
        const Entry* chosen = nullptr;
        if (modifiers == Qt::ControlModifier) chosen = shown.size() > 2 ? shown[shown.size() / 2] : nullptr;
        else if (!shown.isEmpty())
            chosen = arrow ? shown.front() : *std::find_if(shown.begin(), shown.end(), [&](const Entry* e) { return e->step() == shown.back()->step(); });
        // A button the user cannot click steps nothing by the keys either.
        if (!chosen || !chosen->button->isEnabled()) return false;
        chosen->click(k == Qt::Key_Up || k == Qt::Key_PageUp);
        return true;
    }
};

SpinKeys* spinKeysOf(const QWidget* field)
{
    if (!field) return nullptr;
    for (QObject* o : field->children())
        if (auto* keys = dynamic_cast<SpinKeys*>(o)) return keys;
    return nullptr;
}

// The field a button is bound to, kept by the button, so binding it again unbinds it first.
class SpinKeysBinding : public QObject {
public:
    SpinKeysBinding(QWidget* button, QWidget* field) : QObject(button), field(field) {}
    QPointer<QWidget> field;
};

SpinKeysBinding* spinKeysBindingOf(QWidget* button)
{
    for (QObject* o : button->children())
        if (auto* b = dynamic_cast<SpinKeysBinding*>(o)) return b;
    return nullptr;
}

void spinKeysUnbind(QWidget* field, QWidget* button)
{
    if (SpinKeys* keys = spinKeysOf(field))
        keys->entries.removeIf([button](const SpinKeys::Entry& e) { return !e.button || e.button == button; });
}

}  // namespace

void bindKeys(QWidget* field, QWidget* button, std::function<double()> step, std::function<void(bool up)> click)
{
    if (!button) return;
    if (SpinKeysBinding* old = spinKeysBindingOf(button)) {
        spinKeysUnbind(old->field, button);
        delete old;
    }
    if (!field) return;
    SpinKeys* keys = spinKeysOf(field);
    if (!keys) {
        keys = new SpinKeys(field);
        field->installEventFilter(keys);
        // The edit of a combo box may hold the focus for it.
        if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) combo->lineEdit()->installEventFilter(keys);
    }
    keys->entries.append({button, std::move(step), std::move(click)});
    new SpinKeysBinding(button, field);
}

QList<KeyButton> keyButtons(const QWidget* field)
{
    QList<KeyButton> buttons;
    if (const SpinKeys* keys = spinKeysOf(field))
        for (const auto& e : keys->entries)
            if (e.button) buttons.append({e.button, e.step()});
    return buttons;
}

}  // namespace spin
