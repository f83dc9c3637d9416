#include "DialogRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace {

// The chosen button of the choice a radio button belongs to, or the button itself when none is
// chosen: Tab stops there.
QWidget* dialogRulesChosen(QRadioButton* radio)
{
    if (radio->isChecked()) return radio;
    QList<QAbstractButton*> choice;
    if (radio->group()) choice = radio->group()->buttons();
    else if (radio->autoExclusive() && radio->parentWidget())
        for (QRadioButton* r : radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->autoExclusive()) choice << r;
    const auto chosen = std::find_if(choice.begin(), choice.end(), [](const QAbstractButton* b) { return b->isChecked(); });
    return chosen != choice.end() ? *chosen : radio;
}

// Qt's own dialogs (boxes, file, colour and font dialogs, printing) put the focus where Qt does.
bool dialogRulesQtOwn(const QWidget* w)
{
    return qobject_cast<const QMessageBox*>(w) || qobject_cast<const QInputDialog*>(w) || qobject_cast<const QFileDialog*>(w) ||
           qobject_cast<const QColorDialog*>(w) || qobject_cast<const QFontDialog*>(w) ||
           qobject_cast<const QProgressDialog*>(w) || w->inherits("QAbstractPrintDialog") || w->inherits("QPageSetupDialog") ||
           w->inherits("QPrintPreviewDialog");
}

// The button Return presses in a dialog (its OK of a note with no field).
QPushButton* dialogRulesDefaultButton(QWidget* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == dialog && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

class DialogRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::ShowToParent) || !watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !qobject_cast<QDialog*>(w) || dialogRulesQtOwn(w)) return false;
        if (type == QEvent::Show) {
            // Before the dialog's own show handler: the focus left where the user left it when
            // the dialog closed is forgotten.
            if (QWidget* left = w->focusWidget()) left->clearFocus();
        } else if (!w->focusWidget()) {
            // Once shown, before it is activated (the focus it gets now is where activation puts
            // it), and only when its own show handler chose no place (the list of the caller's
            // parameter, say).
            if (QWidget* first = FirstField(w)) first->setFocus(Qt::OtherFocusReason);
            else if (QPushButton* main = dialogRulesDefaultButton(w)) main->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
};

}  // namespace

QWidget* FirstField(QWidget* window)
{
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w) || qobject_cast<QTabBar*>(w)) continue;
        if (auto* shown = qobject_cast<QLineEdit*>(w); shown && shown->isReadOnly()) continue;  // a value shown, not asked
        if (auto* radio = qobject_cast<QRadioButton*>(w)) return dialogRulesChosen(radio);
        return w;
    }
    return nullptr;
}

QObject* InstallDialogRules()
{
    auto* rules = new DialogRules(qApp);
    qApp->installEventFilter(rules);
    return rules;
}
