/*
 * Disables a form's controls for as long as the object lives and restores them in its destructor.
 * The constructor notes the focus and moves it to a usable open widget before hold disables the
 * rest; held_ keeps what hold changed, for availableButForRun and the destructor to read.
 */
#include "FormRun.h"

#include "FieldChecks.h"

#include <algorithm>

namespace {
constexpr const char* kHeldByRun = "formRunHeld";
}  // namespace

bool HeldByRun(const QWidget* w) { return w && w->property(kHeldByRun).toBool(); }

FormRun::FormRun(QWidget* form, const QList<QWidget*>& open)
{
    focus_ = form->focusWidget();
    // Out of the field without its exit check: the field holds what the run started from.
    for (QWidget* w : open)
        if (w && w->isVisibleTo(form) && w->isEnabled()) {
            FocusWithoutExitCheck(w, Qt::OtherFocusReason);
            break;
        }
    hold(form, open);
}

void FormRun::hold(QWidget* root, const QList<QWidget*>& open)
{
    for (QObject* child : root->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || open.contains(w)) continue;
        // A holder of what stays open is opened up; any other is held whole.
        if (std::any_of(open.begin(), open.end(), [w](const QWidget* o) { return o && w->isAncestorOf(o); })) {
            hold(w, open);
            continue;
        }
        // WA_ForceDisabled tells a widget's own disabling from one inherited from its parent,
        // which isEnabled() would mix up.
        held_.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled)});
        // Marked before it is disabled, and unmarked only after its state is put back, so a
        // handler of either change finds HeldByRun true.
        w->setProperty(kHeldByRun, true);
        w->setEnabled(false);
    }
}

bool FormRun::availableButForRun(const QWidget* w) const
{
    // A held widget or ancestor answers by its recorded state, since its own flag now shows the
    // run.
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const auto held = std::find_if(held_.begin(), held_.end(), [w](const Held& h) { return h.widget == w; });
        if (held != held_.end() ? !held->enabled : w->testAttribute(Qt::WA_ForceDisabled)) return false;
    }
    return true;
}

FormRun::~FormRun()
{
    for (auto it = held_.rbegin(); it != held_.rend(); ++it)
        if (it->widget) {
            it->widget->setEnabled(it->enabled);
            it->widget->setProperty(kHeldByRun, QVariant());
        }
    if (focus_ && focus_->isEnabled() && focus_->isVisible()) FocusWithoutExitCheck(focus_, Qt::OtherFocusReason);
}
