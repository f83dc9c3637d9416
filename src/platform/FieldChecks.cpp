#include "FieldChecks.h"

#include "FocusRules.h"
#include "Messages.h"
#include "NumText.h"
#include "NumberSpin.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>
#include <vector>
#include <cmath>
#include <limits>
#include <utility>

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void drop(QChar& key)
{
    QApplication::beep();
    key = QChar(0);
}

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, bool real, bool sign) : QObject(parent), real_(real), sign_(sign) {}
    bool real() const { return real_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        return FilterKeyPress(watched, static_cast<QKeyEvent*>(event), real_, sign_);
    }

private:
    bool real_;
    bool sign_;
};

// True while an exit check runs: the focus it gives back to its field takes it from the field
// the user was going to, which the user did not leave, so that field's check does not start.
bool g_exitCheckRunning = false;

// The field a typing key goes into while it is down.
QPointer<QWidget> g_typedField;
unsigned g_presses = 0;
// What the last typing key's change of a field has to say at the edit's end.
QPointer<QWidget> g_heldField;
struct HeldSaying {
    std::function<void()> say;
    bool returnSays;  // Return in the field says it itself
};
std::vector<HeldSaying> g_held;
QMetaObject::Connection g_heldChange;
// The field whose exit check the held sayings took the place of, as it is left.
QPointer<QWidget> g_exitSaid;

// A key that types or deletes a character, with no Ctrl, Alt or Windows key (a shortcut).
bool typesACharacter(const QKeyEvent* key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return true;
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

// The field a widget with the focus types into: a combo box's or spin box's edit stands for its owner.
QWidget* typedFieldOf(QObject* receiver)
{
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w) return nullptr;
    if (QWidget* owner = w->parentWidget();
        owner && (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner)))
        return owner;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly() ? nullptr : w;
    if (qobject_cast<QAbstractSpinBox*>(w)) return w;
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) return w;
    return nullptr;
}

void forgetHeld()
{
    g_held.clear();
    g_heldField = nullptr;
    QObject::disconnect(g_heldChange);
}

// Says what the field's typing kept, as an exit check would: the focus it gives back to the
// field sets off no check of the field the user was going to.
void sayHeld(bool byReturn = false);

class TypingFollower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            g_typedField = typesACharacter(key) ? typedFieldOf(watched) : nullptr;
            // A press whose release never comes here (sent alone, released in another window)
            // types no longer than its own handling: later boxes are not held for it.
            if (g_typedField)
                QMetaObject::invokeMethod(qApp, [press = ++g_presses] {
                    if (press == g_presses) g_typedField = nullptr;
                }, Qt::QueuedConnection);
            g_exitSaid = nullptr;
            // A new key of the field says what it keeps itself; Return ends the edit.
            if (g_typedField) forgetHeld();
            else if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && g_heldField &&
                     typedFieldOf(watched) == g_heldField)
                sayHeld(true);
            break;
        }
        case QEvent::KeyRelease:
            g_typedField = nullptr;
            break;
        case QEvent::FocusOut: {
            g_typedField = nullptr;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving to another window (a message box, a dialog) is not leaving the field.
            if (g_heldField && typedFieldOf(watched) == g_heldField && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason && !g_exitCheckRunning)
                sayHeld();
            break;
        }
        default:
            break;
        }
        return false;
    }
};

void followTyping()
{
    static bool following = false;
    if (following || !qApp) return;
    following = true;
    qApp->installEventFilter(new TypingFollower(qApp));
}

void installKeyFilter(QWidget* field, bool real, bool sign = false)
{
    if (!field) return;
    followTyping();
    QObject* target = field;
    QLineEdit* edit = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        target = edit = combo->lineEdit();
        // A number typed is the number: "3" must not become the list's "30" as it is typed.
        combo->setCompleter(nullptr);
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) target = spin;
    target->installEventFilter(new KeyFilter(target, real, sign));
    // A combo box with the focus hands its keys to its edit past the edit's event filters.
    if (target == edit && edit->parentWidget() == field) field->installEventFilter(new KeyFilter(field, real, sign));
    // Pasted text passes no key filter: its points become commas here.
    if (real && edit)
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            if (!text.contains(u'.')) return;
            const int cursor = edit->cursorPosition();
            edit->setText(QString(text).replace(u'.', u','));
            edit->setCursorPosition(cursor);
        });
}


// Nothing typed: an empty field is left freely, the calculation names what is missing.
bool nothingTyped(const QWidget* field)
{
    if (auto* spin = qobject_cast<const QSpinBox*>(field)) return spin->cleanText().trimmed().isEmpty();
    return FieldText(field).trimmed().isEmpty();
}

class ExitCheck : public QObject {
public:
    ExitCheck(QObject* parent, QWidget* field, std::function<void()> handler)
        : QObject(parent), field_(field), handler_(std::move(handler))
    {
    }
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    // The check as leaving the field runs it: true when it said nothing.
    bool run()
    {
        if (g_exitCheckRunning || nothingTyped(field_)) return true;
        g_exitCheckRunning = true;
        struct Done {
            ~Done() { g_exitCheckRunning = false; }
        } done;
        const unsigned said = msg::saidCount();
        handler_();
        return msg::saidCount() == said;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut) return false;
        // Leaving to another window (a message box, a dialog) is not leaving the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // What the field's typing kept was said in its place.
        if (g_exitSaid && g_exitSaid == field_) {
            g_exitSaid = nullptr;
            return false;
        }
        run();
        return false;
    }

private:
    QWidget* field_;
    std::function<void()> handler_;
};

bool isField(const QWidget* c) { return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c); }
bool isIntegerField(const QWidget* c) { return isField(c) || qobject_cast<const QSpinBox*>(c); }

enum class Rule { Filled, Float, PositiveFloat, PositiveInteger };

// The largest number each field takes, by the field: read at every step of a fitting, so no
// property lookup.
QHash<const QWidget*, double>& fieldChecksMaximums()
{
    static QHash<const QWidget*, double> maximums;
    return maximums;
}

bool check(QWidget* control, const QString& name, bool show, Rule rule)
{
    const bool accepted = rule == Rule::PositiveInteger ? isIntegerField(control) : isField(control);
    if (!accepted) return false;
    const QString text = FieldText(control);
    if (text.isEmpty()) {
        if (show) msg::error(msg::sentence(QStringLiteral("Введите значение ") + name));
        if (rule == Rule::Filled || show) FocusField(control);
        return false;
    }
    if (rule == Rule::Filled) return true;
    double value = 0;
    bool ok = false;
    if (rule == Rule::PositiveInteger) {
        int v = 0;
        ok = num::tryParseInt(text, v);
        value = v;
    } else {
        ok = num::tryParse(text, value);
    }
    if (!ok) {
        if (show) {
            msg::error(InvalidValueText(text, name));
            FocusField(control);
        }
        return false;
    }
    if (const std::optional<QString> refused = FieldNumberRefusal(control, name, value, rule != Rule::Float, false)) {
        if (show) {
            msg::error(*refused);
            FocusField(control);
        }
        return false;
    }
    return true;
}

}  // namespace

void SetFieldMaximum(QWidget* field, double maximum)
{
    if (!field) return;
    if (!fieldChecksMaximums().contains(field))
        QObject::connect(field, &QObject::destroyed, [field] { fieldChecksMaximums().remove(field); });
    fieldChecksMaximums().insert(field, maximum);
}

bool PositiveFieldNumber(const QWidget* field, double& v)
{
    auto* control = const_cast<QWidget*>(field);  // a silent check moves no focus
    return control && check(control, QString(), false, Rule::PositiveFloat) && num::tryParse(FieldText(field), v);
}

std::optional<QString> FieldNumberRefusal(const QWidget* field, const QString& name, double value, bool positive,
                                          bool integer)
{
    return FieldNumberRefusal(name, value, positive, integer, FieldMaximum(field));
}

std::optional<QString> FieldNumberRefusal(const QString& name, double value, bool positive, bool integer, double maximum)
{
    if (integer && value != std::round(value)) return InvalidValueText(num::general(value), name);
    if (positive && !(value > 0)) return QStringLiteral("Значение ") + name + QStringLiteral(" должно быть больше 0.");
    if (std::abs(value) > maximum) return FieldMaximumText(name, maximum);
    return std::nullopt;
}

double FieldMaximum(const QWidget* field)
{
    const auto maximum = fieldChecksMaximums().constFind(field);
    return maximum != fieldChecksMaximums().cend() ? *maximum : std::numeric_limits<double>::infinity();
}

QString FieldMaximumText(const QString& name, double maximum)
{
    return QStringLiteral("Значение ") + name + QStringLiteral(" должно быть не больше ") + num::general(maximum) + u'.';
}

QString InvalidValueText(const QString& text, const QString& name)
{
    return msg::sentence(u'"' + msg::shownValue(text) + QStringLiteral("\" - некорректное значение для ") + name);
}

void FilterFloatKey(QObject*, QChar& key)
{
    if (key == u'.') key = u',';
    if (isDigit(key) || key == u',' || key == QChar(8) || key == QChar(9)) return;
    drop(key);
}

void FilterIntegerKey(QObject*, QChar& key)
{
    if (isDigit(key) || key == QChar(8) || key == QChar(9)) return;
    drop(key);
}

bool FilterKeyPress(QObject* watched, QKeyEvent* key, bool real, bool sign)
{
    // Enter and Escape belong to the dialog (default button, cancel), not to the field.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) return false;
    const QString text = key->text();
    // With Alt or the Windows key a key is a shortcut or nothing: the shortcuts had it before the
    // field, so what comes here types nothing (Qt's edits would type the letter).
    if (key->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return !text.isEmpty() && text.at(0).isPrint();
    // Ctrl alone: copy, paste, select all and the like, which Qt's edits type nothing with.
    if (key->modifiers() & Qt::ControlModifier) return false;
    // Arrows, Home and Delete edit (X11 gives Delete the text DEL, which is no character to type).
    if (text.isEmpty() || key->key() == Qt::Key_Delete) return false;
    const QChar typed = key->key() == Qt::Key_Backspace ? QChar(8) : key->key() == Qt::Key_Tab ? QChar(9) : text.at(0);
    if (sign && typed == u'-') return false;
    QChar c = typed;
    if (real) FilterFloatKey(watched, c);
    else FilterIntegerKey(watched, c);
    if (c.isNull()) return true;
    if (c == typed) return false;
    QKeyEvent replaced(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(), QString(c));
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}

namespace {

// The key filters on the field, the last installed (the one that sees a key first) last.
QList<const KeyFilter*> keyFiltersOf(const QWidget* field)
{
    QList<const KeyFilter*> filters;
    if (!field) return filters;
    const QObject* target = field;
    if (auto* combo = qobject_cast<const QComboBox*>(field); combo && combo->lineEdit()) target = combo->lineEdit();
    for (const QObject* o : target->children())
        if (auto* f = dynamic_cast<const KeyFilter*>(o)) filters << f;
    return filters;
}

}  // namespace

bool IsNumberField(const QWidget* field) { return !keyFiltersOf(field).isEmpty(); }

bool IsWithinReach(const QWidget* field)
{
    for (const QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !(qobject_cast<const QStackedWidget*>(w->parentWidget()) &&
                               qobject_cast<const QTabWidget*>(w->parentWidget()->parentWidget())))
            return false;
    return true;
}

bool IsIntegerField(const QWidget* field)
{
    const QList<const KeyFilter*> filters = keyFiltersOf(field);
    return std::any_of(filters.begin(), filters.end(), [](const KeyFilter* f) { return !f->real(); });
}

void InstallFloatKeyFilter(QWidget* field) { installKeyFilter(field, true); }
void InstallIntegerKeyFilter(QWidget* field) { installKeyFilter(field, false); }
void InstallSignedFloatKeyFilter(QWidget* field) { installKeyFilter(field, true, true); }
void InstallSignedIntegerKeyFilter(QWidget* field) { installKeyFilter(field, false, true); }

void CheckFloatOnExit(QWidget* sender)
{
    if (!isField(sender)) return;
    double v = 0;
    const QString text = FieldText(sender);
    if (text.trimmed().isEmpty() || num::tryParse(text, v)) return;
    msg::error(InvalidValueText(text, QStringLiteral("числового параметра")));
    FocusField(sender);
}

void CheckIntegerOnExit(QWidget* sender)
{
    if (!isIntegerField(sender)) return;
    int v = 0;
    const QString text = FieldText(sender);
    if (text.trimmed().isEmpty() || num::tryParseInt(text, v)) return;
    msg::error(InvalidValueText(text, QStringLiteral("целочисленного параметра")));
    FocusField(sender);
}

namespace {

QObject* exitCheckTarget(const QWidget* field)
{
    if (auto* combo = qobject_cast<const QComboBox*>(field); combo && combo->lineEdit()) return combo->lineEdit();
    return const_cast<QWidget*>(field);
}

ExitCheck* boundExitCheck(const QWidget* field)
{
    for (QObject* o : exitCheckTarget(field)->children())
        if (auto* bound = dynamic_cast<ExitCheck*>(o)) return bound;
    return nullptr;
}

}  // namespace

void BindExitHandler(QWidget* field, std::function<void()> handler)
{
    if (!field) return;
    // One check a field: a form's own check takes the place of the plain one its field was made with.
    if (ExitCheck* bound = boundExitCheck(field)) {
        bound->setHandler(std::move(handler));
        return;
    }
    QObject* target = exitCheckTarget(field);
    target->installEventFilter(new ExitCheck(target, field, std::move(handler)));
}

bool HasExitCheck(const QWidget* field) { return field && boundExitCheck(field); }

bool PassExitCheck(QWidget* field)
{
    ExitCheck* bound = field ? boundExitCheck(field) : nullptr;
    return !bound || bound->run();
}

void UnbindExitCheck(QWidget* field)
{
    if (ExitCheck* bound = field ? boundExitCheck(field) : nullptr) delete bound;
}

void FocusWithoutExitCheck(QWidget* field, Qt::FocusReason reason)
{
    if (!field) return;
    const bool running = std::exchange(g_exitCheckRunning, true);
    field->setFocus(reason);
    g_exitCheckRunning = running;
}

QWidget* FieldBeingTyped() { return g_typedField; }

bool HoldUntilEditEnds(std::function<void()> say, bool returnSays)
{
    QWidget* field = g_typedField;
    if (!field) return false;
    if (g_heldField != field) {
        forgetHeld();
        g_heldField = field;
        // A change that is no typing (a paste, a spin arrow, the program's) tells what it refuses itself.
        QLineEdit* edit = qobject_cast<QLineEdit*>(field);
        if (!edit) edit = field->findChild<QLineEdit*>();
        if (edit)
            g_heldChange = QObject::connect(edit, &QLineEdit::textChanged, edit, [] {
                if (!g_typedField) forgetHeld();
            });
    }
    g_held.push_back({std::move(say), returnSays});
    return true;
}

namespace {

void sayHeld(bool byReturn)
{
    QWidget* field = g_heldField;
    std::vector<HeldSaying> held = std::move(g_held);
    forgetHeld();
    const bool running = std::exchange(g_exitCheckRunning, true);
    for (const HeldSaying& h : held)
        if (!(byReturn && h.returnSays)) h.say();
    g_exitCheckRunning = running;
    if (!byReturn) g_exitSaid = field;
}

}  // namespace

void BindFloatExitCheck(QWidget* field) { BindExitHandler(field, [field] { CheckFloatOnExit(field); }); }
void BindIntegerExitCheck(QWidget* field) { BindExitHandler(field, [field] { CheckIntegerOnExit(field); }); }

bool CheckFilled(QWidget* c, const QString& name, bool show) { return check(c, name, show, Rule::Filled); }
bool CheckFloat(QWidget* c, const QString& name, bool show) { return check(c, name, show, Rule::Float); }
bool CheckPositiveFloat(QWidget* c, const QString& name, bool show) { return check(c, name, show, Rule::PositiveFloat); }
bool CheckPositiveInteger(QWidget* c, const QString& name, bool show) { return check(c, name, show, Rule::PositiveInteger); }

QString FieldText(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(control)) return s->text();
    return {};
}

void SetFieldText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        e->setText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else if (auto* s = qobject_cast<QSpinBox*>(control)) {
        int v = 0;
        if (!num::tryParseInt(text, v)) return;
        if (auto* n = qobject_cast<TNumberSpin*>(s)) n->setValue(v);
        else s->setValue(v);
    }
}

bool HasInputFocus(const QWidget* control)
{
    if (!control) return false;
    const QWidget* focus = control->window()->focusWidget();
    if (!focus) return false;
    if (focus == control) return true;
    // The line edit inside a combo box or spin box stands for its owner.
    return focus->parentWidget() == control && (qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control));
}

namespace {

// While a key types into a field no check takes the focus from it: the next keys go where the
// user types, not into the field a check names.
bool fieldChecksTypingElsewhere(const QWidget* control)
{
    const QWidget* typed = g_typedField;
    return typed && typed != control && !control->isAncestorOf(typed) && !typed->isAncestorOf(control);
}

int g_focusHeld = 0;

}  // namespace

FocusHeld::FocusHeld() { ++g_focusHeld; }
FocusHeld::~FocusHeld() { --g_focusHeld; }

void FocusField(QWidget* control)
{
    if (!control || g_focusHeld > 0 || !control->isEnabled() || !control->isVisible() || fieldChecksTypingElsewhere(control))
        return;
    control->setFocus(Qt::OtherFocusReason);
    BringIntoView(control);  // also when it had the focus, scrolled out of sight
}

void ShowField(QWidget* control)
{
    if (!control || g_focusHeld > 0 || fieldChecksTypingElsewhere(control)) return;
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
    // The pages just turned take their geometry before the scroll areas measure the field.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* w = control->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isAncestorOf(control))
            area->ensureWidgetVisible(control);
    FocusField(control);
}

void RunFocused(QWidget* field, const std::function<void()>& change)
{
    QWidget* kept = field->window()->focusWidget();
    field->setFocus();
    change();
    if (kept) kept->setFocus();
}

int GetRoundDigits(double x)
{
    QString text = num::computed(x);
    int exponent = 0;
    if (const qsizetype e = text.indexOf(u'E'); e >= 0) {
        exponent = text.mid(e + 1).toInt();
        text.truncate(e);
    }
    const qsizetype comma = text.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(text.size() - comma - 1);
    return std::min(0, exponent - decimals);
}
