/*
 * An event filter on the whole application looks at paste keys and middle-button releases before
 * the widgets get them. It finds the editable text box the event is meant for, asks whether the
 * clipboard or the selection holds something that box can insert, and swallows the event if not.
 */
#include "PasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace pasteguard {
namespace {

bool editableTextBox(const QWidget* w)
{
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return !p->isReadOnly();
    return false;
}

// The editable text box `o` is, or whose viewport it is (the mouse's events go there); null
// for anything else.
QWidget* pasteTarget(QObject* o)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (editableTextBox(w)) return w;
    // Mouse events arrive at the viewport, a child of the text box. Comparing with viewport()
    // keeps out other children, such as a scroll bar's container.
    auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w && editableTextBox(area) ? area : nullptr;
}

class PasteRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
            // Returning true stops the event here. With no editable text box as target the result
            // is false, and the event goes on as usual.
            const QWidget* editor = pasteTarget(watched);
            return editor && !canInsert(editor, QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        }
        // The middle button pastes the selection where the window system keeps one (X).
        if (event->type() == QEvent::MouseButtonRelease) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton || !clipboard->supportsSelection()) return false;
            const QWidget* editor = pasteTarget(watched);
            return editor && !canInsert(editor, clipboard->mimeData(QClipboard::Selection));
        }
        return false;
    }
};

}  // namespace

bool canInsert(const QWidget* editor, const QMimeData* data)
{
    if (!data) return false;
    if (data->hasText() && !data->text().isEmpty()) return true;
    // Null for a QPlainTextEdit, so a clipboard with HTML but no plain text is refused there.
    const auto* rich = qobject_cast<const QTextEdit*>(editor);
    return rich && rich->acceptRichText() &&
           (data->hasHtml() || data->hasFormat(QStringLiteral("application/x-qrichtext")) ||
            data->hasFormat(QStringLiteral("application/x-qt-richtext")));
}

QObject* install()
{
    // The QApplication must exist by now: it is both the owner of the rule and the object
    // filtered.
    auto* rule = new PasteRule(qApp);
    qApp->installEventFilter(rule);
    return rule;
}

}  // namespace pasteguard
