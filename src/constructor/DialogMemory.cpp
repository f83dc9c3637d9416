#include "DialogMemory.h"

#include "RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace zu {

namespace {

// A field of the dialog's own: named, and no part of a list, a count or a choice.
bool ownField(const QWidget* w, const QWidget* dialog)
{
    if (w->objectName().isEmpty() || w->window() != dialog)
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != dialog; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const TRadioGroup*>(p))
            return false;
    return true;
}

// Each value under the field's class and name; a name met again is counted on.
template <typename Visit>
void eachField(const QWidget* dialog, Visit visit)
{
    QHash<QString, int> seen;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!ownField(w, dialog))
            continue;
        QString key = QString::fromLatin1(w->metaObject()->className()) + u'/' + w->objectName();
        if (const int n = seen[key]++)
            key += u'#' + QString::number(n);
        visit(key, w);
    }
}

}  // namespace

QVariantHash DialogValues(const QWidget* dialog)
{
    QVariantHash values;
    eachField(dialog, [&](const QString& key, QWidget* w) {
        if (auto* g = qobject_cast<TRadioGroup*>(w))
            values.insert(key, g->itemIndex());
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            values.insert(key, e->text());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            values.insert(key, c->currentText());
        else if (auto* s = qobject_cast<QSpinBox*>(w); s && !s->isReadOnly())
            values.insert(key, s->value());
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable())
            values.insert(key, b->isChecked());
    });
    return values;
}

void SetDialogValues(QWidget* dialog, const QVariantHash& values)
{
    eachField(dialog, [&](const QString& key, QWidget* w) {
        if (!values.contains(key))
            return;
        const QVariant v = values.value(key);
        if (auto* g = qobject_cast<TRadioGroup*>(w)) {
            if (g->itemIndex() != v.toInt()) {
                g->setItemIndex(v.toInt());
                emit g->clicked(v.toInt());
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
            if (e->text() != v.toString())
                e->setText(v.toString());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->currentText() == v.toString())
                return;
            if (c->isEditable())
                c->setEditText(v.toString());
            else if (const int i = c->findText(v.toString()); i >= 0)
                c->setCurrentIndex(i);
        } else if (auto* s = qobject_cast<QSpinBox*>(w); s && !s->isReadOnly()) {
            s->setValue(v.toInt());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            b->setChecked(v.toBool());
        }
    });
}

}  // namespace zu
