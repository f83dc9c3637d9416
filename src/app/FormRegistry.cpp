/*
 * Holds what the forms bind at start-up and the form instances made from it, and looks up the
 * fixed calculation table. Factories and forms are keyed by list text, so a class name is first
 * turned into its list text through the table. The calls that open or run a form go through
 * formByListText, which returns the living form or has the factory make one. Binding therefore has
 * to come before the first opening.
 */
#include "FormRegistry.h"

#include <QDialog>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace app {
namespace {

struct Slots {
    QStringList order;                           // list texts with a factory, in binding order
    QHash<QString, FormFactory> factories;       // by list text
    // QPointer empties itself when a form is deleted elsewhere, and the next request then makes a
    // new one.
    QHash<QString, QPointer<QWidget>> forms;     // by list text
    QHash<QString, FormulaDrawer> drawers;       // by full drawer name
};

Slots& bindings()
{
    // Built at the first call, so binding does not depend on the order in which globals are
    // initialised.
    static Slots s;
    return s;
}

bool drawerKnown(const QString& name)
{
    for (const CalcForm& f : calcForms())
        for (const MarkDrawers& mark : f.marks)
            for (const DrawerRef& ref : mark)
                if (ref.name == name) return true;
    return false;
}

// Shows a form modally and returns when it is closed: modal to the window it opens from where
// one is given, so that the similar calculations it opens beside itself take input as windows of
// their own (a form modal to the whole program blocks every window but those the desktop then
// keeps above it).
void execModal(QWidget* form, QWidget* over)
{
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        dialog->exec();
        return;
    }
    // Null when no window is given or when it has no native handle yet; the form then blocks the
    // whole program.
    QWindow* opener = over ? over->window()->windowHandle() : nullptr;
    form->setWindowModality(opener ? Qt::WindowModal : Qt::ApplicationModal);
    form->setAttribute(Qt::WA_NativeWindow);  // a window handle before it shows
    // Set at each opening, so a form kept from an earlier one does not stay tied to that opener; a
    // null opener clears the tie.
    if (QWindow* handle = form->windowHandle()) handle->setTransientParent(opener);
    form->show();
    QEventLoop loop;
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (form->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

QString CalcForm::listText() const
{
    const auto& entries = calcList(list);
    // Separators count as positions: item 1 is entries[0], whatever it holds. An item outside the
    // list, such as the default 0, gives an empty text.
    return item >= 1 && item <= int(entries.size()) ? entries[item - 1].text : QString();
}

QString CalcForm::caption() const { return captionOfListText(listText()); }

QStringList calcListTexts(CalcListKind kind)
{
    QStringList texts;
    for (const CalcListEntry& e : calcList(kind)) texts << e.text;
    return texts;
}

QString iconOfListText(const QString& text)
{
    for (CalcListKind kind : {CalcListKind::Single, CalcListKind::Complex, CalcListKind::Structures})
        for (const CalcListEntry& e : calcList(kind))
            if (!e.isSeparator() && e.text == text) return e.icon;
    return {};
}

const CalcForm* calcFormByRecord(int record)
{
    const auto& forms = calcForms();
    // Relies on the table standing in record order without gaps: record 49 is forms[48].
    return record >= 1 && record <= int(forms.size()) ? &forms[record - 1] : nullptr;
}

const CalcForm* calcFormByListText(const QString& text)
{
    for (const CalcForm& f : calcForms())
        if (f.listText() == text) return &f;
    return nullptr;
}

const CalcForm* calcFormByClass(const QString& className)
{
    for (const CalcForm& f : calcForms())
        if (f.className == className) return &f;
    return nullptr;
}

const CalcForm* calcFormByCaption(const QString& caption)
{
    for (const CalcForm& f : calcForms())
        if (f.caption() == caption) return &f;
    return nullptr;
}

// Cuts without looking at what it cuts: "Abc.." gives "Abc". For a text of one character the
// length is negative and left() returns it whole, so "-" stays "-".
QString captionOfListText(const QString& listText) { return listText.left(listText.size() - 2); }

bool bindForm(const QString& className, FormFactory factory)
{
    const CalcForm* f = calcFormByClass(className);
    if (!f) return false;
    registerForm(f->listText(), std::move(factory));
    return true;
}

bool bindDrawer(const QString& drawerName, FormulaDrawer drawer)
{
    if (!drawerKnown(drawerName)) return false;
    bindings().drawers.insert(drawerName, std::move(drawer));
    return true;
}

FormulaDrawer drawer(const QString& drawerName) { return bindings().drawers.value(drawerName); }

void bindDrawers(const QString& className, std::initializer_list<std::pair<const char*, StaticDrawer>> drawers)
{
    // The function pointer is copied into the lambda, which outlives the loop and the list; the
    // variant is dropped because these drawers take none.
    for (const auto& [name, fn] : drawers)
        bindDrawer(className + u'.' + QLatin1String(name), [fn = fn](draw::Bitmap& bm, int) { fn(bm); });
}

void registerForm(const QString& listText, FormFactory factory)
{
    Slots& s = bindings();
    // Binding a text again replaces its factory but keeps its place in the order. A form already
    // made stays in use until it is destroyed.
    if (!s.factories.contains(listText)) s.order << listText;
    s.factories.insert(listText, std::move(factory));
}

QStringList registeredForms() { return bindings().order; }

// A text without a factory yields an empty function, which reads as false, as does an empty
// factory bound on purpose.
bool hasForm(const QString& listText) { return bool(bindings().factories.value(listText)); }

QString notBuiltText(const QString& listText)
{
    return QStringLiteral("Расчет «%1» в этой версии программы еще не доступен.").arg(captionOfListText(listText));
}

QWidget* formByListText(const QString& listText)
{
    Slots& s = bindings();
    // A form deleted since reads as null here and falls through to the factory.
    if (QWidget* w = s.forms.value(listText)) return w;
    const auto it = s.factories.constFind(listText);
    if (it == s.factories.cend() || !*it) return nullptr;
    QWidget* w = (*it)();
    s.forms.insert(listText, w);
    return w;
}

QWidget* formByClass(const QString& className)
{
    const CalcForm* f = calcFormByClass(className);
    return f ? formByListText(f->listText()) : nullptr;
}

QWidget* openFormByListText(const QString& listText)
{
    QWidget* w = formByListText(listText);
    if (w) w->show();
    return w;
}

bool execFormByListText(const QString& listText, QWidget* over)
{
    QWidget* w = formByListText(listText);
    if (!w) return false;
    execModal(w, over);
    return true;
}

void destroyForms()
{
    Slots& s = bindings();
    // Deleting one form may take others with it as its children; their pointers are null by then,
    // and deleting null does nothing.
    for (const auto& w : std::as_const(s.forms)) delete w.data();
    s.forms.clear();
}

}  // namespace app
