#include "MenuKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QShortcut>

namespace menukeys {

namespace {

// The letter after an '&' that is not itself "&&", or a null character.
QChar ownKey(const QString& text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') { ++i; continue; }
        return text[i + 1].toLower();
    }
    return QChar();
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

void assignActions(const QList<QAction*>& actions)
{
    QSet<QChar> taken;
    for (QAction* a : actions) {
        const QChar k = ownKey(a->text());
        if (!k.isNull()) taken.insert(k);
    }
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QString text = a->text();
        if (!ownKey(text).isNull()) continue;
        const int at = freePosition(text, taken);
        if (at < 0) continue;
        taken.insert(text[at].toLower());
        a->setText(text.left(at) + u'&' + text.mid(at));
    }
    for (QAction* a : actions)
        if (a->menu()) assign(a->menu());
}

}  // namespace

void assign(QMenuBar* bar)
{
    if (bar) assignActions(bar->actions());
}

void assign(QMenu* menu)
{
    if (menu) assignActions(menu->actions());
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
