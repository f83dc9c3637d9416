#include "MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QShortcut>
#include <QVariant>

namespace menukeys {

namespace {

// The key the assignment gave an item (its text as then set): it yields to an own key that
// comes later. An item renamed since has its text, and its key, of its own.
const char* const kGivenText = "menukeysGivenText";

// The position of the '&' that marks the key (not "&&"), or -1.
int ownKeyAt(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') { ++i; continue; }
        return i;
    }
    return -1;
}

// The letter after an '&' that is not itself "&&", or a null character.
QChar ownKey(const QString& text)
{
    const int at = ownKeyAt(text);
    return at < 0 ? QChar() : text[at + 1].toLower();
}

bool keyGiven(const QAction* a)
{
    const QVariant given = a->property(kGivenText);
    return given.isValid() && given.toString() == a->text();
}

// The position of the key to mark: a free letter at a word's start first, then any free letter.
int freePosition(const QString& text, const QSet<QChar>& taken)
{
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
            const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
            if (pass == 0 && !wordStart) continue;
            return i;
        }
    return -1;
}

// Set while keys are being given: the renames it makes are its own.
bool g_assigning = false;

void assignActions(const QList<QAction*>& actions)
{
    const bool nested = g_assigning;
    g_assigning = true;
    // Own keys first; a key given before keeps its letter while no own key and no earlier item
    // wants it, else it is taken back and given anew.
    QSet<QChar> taken;
    for (QAction* a : actions)
        if (const QChar k = ownKey(a->text()); !k.isNull() && !keyGiven(a)) taken.insert(k);
    for (QAction* a : actions) {
        if (!keyGiven(a)) continue;
        const QString text = a->text();
        if (const QChar k = ownKey(text); !taken.contains(k)) {
            taken.insert(k);
            continue;
        }
        a->setText(QString(text).remove(ownKeyAt(text), 1));
        a->setProperty(kGivenText, QVariant());
    }
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        if (!ownKey(text).isNull()) continue;
        const int at = freePosition(text, taken);
        if (at < 0) continue;
        taken.insert(text[at].toLower());
        const QString marked = text.left(at) + u'&' + text.mid(at);
        a->setProperty(kGivenText, marked);
        a->setText(marked);
    }
    for (QAction* a : actions)
        if (a->menu()) assign(a->menu());
    g_assigning = nested;
}

// Gives the keys of a menu or menu bar whose items were added, removed or renamed.
class MenuKeyRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ActionAdded || type == QEvent::ActionChanged) && !g_assigning) {
            if (auto* menu = qobject_cast<QMenu*>(watched))
                assignActions(menu->actions());
            else if (auto* bar = qobject_cast<QMenuBar*>(watched))
                assignActions(bar->actions());
        }
        return false;
    }
};

}  // namespace

void assign(QMenuBar* bar)
{
    if (bar) assignActions(bar->actions());
}

void assign(QMenu* menu)
{
    if (menu) assignActions(menu->actions());
}

QObject* install()
{
    auto* rule = new MenuKeyRule(qApp);
    qApp->installEventFilter(rule);
    return rule;
}

void addLatinKey(QMenuBar* bar, QMenu* menu, const QKeySequence& keys)
{
    auto* shortcut = new QShortcut(keys, bar);  // while the bar's window is active
    QObject::connect(shortcut, &QShortcut::activated, bar, [bar, target = QPointer<QMenu>(menu)] {
        if (target && target->menuAction()->isVisible() && target->menuAction()->isEnabled())
            bar->setActiveAction(target->menuAction());
    });
}

}  // namespace menukeys
