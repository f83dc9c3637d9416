#include "FormState.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>

namespace {

void formStateOfModel(const QAbstractItemModel* model, QStringList& out)
{
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < model->columnCount(); ++c) row << model->index(r, c).data().toString();
        out << row.join(u'\t');
    }
}

}  // namespace

QStringList FormWidgetState(const QWidget* form)
{
    // By name, not by the order of the children: a body that starts scrolling moves the form's
    // widgets into its scroll area, and the same values must read as the same state.
    QList<QPair<QString, QStringList>> widgets;
    const QWidget* window = form->window();
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        // A window the form owns (its report, shown beside the modal form) is not what it shows.
        if (w->window() != window) continue;
        const QString name = w->objectName() + u'=';
        QStringList out;
        if (auto* e = qobject_cast<const QLineEdit*>(w)) out << name + e->text();
        else if (auto* c = qobject_cast<const QComboBox*>(w)) out << name + QString::number(c->count()) + u' ' + c->currentText();
        else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable())
            out << name + (b->isChecked() ? u'1' : u'0');
        else if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) out << name + p->toPlainText();
        else if (auto* t = qobject_cast<const QTextEdit*>(w)) out << name + t->toPlainText();
        else if (auto* v = qobject_cast<const QAbstractItemView*>(w); v && v->model()) {
            out << name;
            formStateOfModel(v->model(), out);
        }
        if (!out.isEmpty()) widgets.append({w->objectName(), out});
    }
    std::stable_sort(widgets.begin(), widgets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& w : widgets) out << w.second;
    return out;
}
