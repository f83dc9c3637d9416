#include "FormRegistry.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace app {
namespace {

struct Registry {
    QStringList order;
    QHash<QString, FormFactory> factories;
    QHash<QString, QPointer<QWidget>> forms;
};

Registry& registry()
{
    static Registry r;
    return r;
}

}  // namespace

void registerForm(const QString& listText, FormFactory factory)
{
    Registry& r = registry();
    if (!r.factories.contains(listText)) r.order << listText;
    r.factories.insert(listText, std::move(factory));
}

QStringList registeredForms() { return registry().order; }

QWidget* formByListText(const QString& listText)
{
    Registry& r = registry();
    if (QWidget* w = r.forms.value(listText)) return w;
    const auto it = r.factories.constFind(listText);
    if (it == r.factories.cend() || !*it) return nullptr;
    QWidget* w = (*it)();
    r.forms.insert(listText, w);
    return w;
}

QWidget* openFormByListText(const QString& listText)
{
    QWidget* w = formByListText(listText);
    if (w) w->show();
    return w;
}

void destroyForms()
{
    Registry& r = registry();
    for (const auto& w : std::as_const(r.forms)) delete w.data();
    r.forms.clear();
}

}  // namespace app
