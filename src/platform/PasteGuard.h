#pragma once
// Pasting into the program's text boxes (the report, a note, a memo of a table). Qt's text
// editors end the program when they paste a clipboard that offers no format at all, as an X
// clipboard or selection nobody owns does: a paste goes ahead only when the clipboard holds
// something the editor can insert, and otherwise does nothing.
class QMimeData;
class QObject;
class QWidget;

namespace pasteguard {

// Whether the text box `editor` (a QTextEdit or a QPlainTextEdit) can insert `data`: a text that
// is not empty, or HTML or rich text where the editor takes rich text.
bool canInsert(const QWidget* editor, const QMimeData* data);

// From now on, in every window: Ctrl+V, Shift+Insert (any key of the paste) and the middle
// button paste into an editable text box only what it can insert, and do nothing otherwise.
// The rule is owned by the application; deleting the object returned ends it.
QObject* install();

}  // namespace pasteguard
