#pragma once
// Printing to a file is a save: Qt's print dialog writes the name as typed ("печать3.pdf " with
// its space, "печать2" without an extension) and asks about replacing the name typed, not the file
// written.
class QPrintDialog;
class QString;

namespace printtofile {

// From now on the file `dialog` prints to is named as every save names it: trailing spaces
// dropped, the extension of `type` (a filter, "Документ PDF (*.pdf)") added where the name has
// none, a relative name in the home folder (where Qt puts it), and an existing file replaced only
// when the user says so for that very file. Its "..." opens the program's save dialog.
// Nothing changes for a dialog that is not Qt's own widget dialog.
void nameAsSaved(QPrintDialog* dialog, const QString& type);

}  // namespace printtofile
