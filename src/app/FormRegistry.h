#pragma once
// The calculation registry: the three calculation lists of the main window with their icons,
// and for each of the 80 calculation forms its list text, its methods-reference record, the
// formula drawers of that record in mark order, its codes and its help context. The main
// window, the calculation list, the methods reference and the forms all read this one table.
//
// The table is fixed (CalcTable.cpp). The forms, which live in libraries above this one, fill
// their slots at start-up: each form library has a registerForms() that main() calls, and a
// form binds its factory and its drawers there by its class name:
//
//   app::bindForm("TUVertFm", [] { return new TUVertFm; });
//   app::bindDrawer("TUVertFm.DrawFormulaR", [](draw::Bitmap& bm, int) { UVertFm()->DrawFormulaR(bm); });
//
// A form not bound yet opens nothing; a drawer not bound yet draws nothing.
#include "Canvas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QWidget;

namespace app {

enum class CalcListKind { Single, Complex, Structures };

// One entry of a calculation list: a list text and its icon file of the Buttons folder, or
// the separator "-" with no icon.
struct CalcListEntry {
    QString text;
    QString icon;
    bool isSeparator() const { return text == QLatin1String("-"); }
};

// The store of a form's saved calculations.
enum class SavedStore { Hist1, DGlubNap0, HistMK0, History };

// One picture of a formula mark: the drawer's full name ("TDPlRebroF.DrawFormulaR") and the
// variant it is called with (0: the drawer has no variant).
struct DrawerRef {
    QString name;
    int variant = 0;
};
// The pictures that one mark yields, in order (three for record 49's second mark).
using MarkDrawers = std::vector<DrawerRef>;

struct CalcForm {
    int record = 0;           // methods-reference record number, 1..80
    QString className;        // "TUVertFm"
    QString instanceName;     // "UVertFm"
    CalcListKind list = CalcListKind::Single;
    int item = 0;             // 1-based position in its list
    std::vector<MarkDrawers> marks;  // mark 1 first; its size is the marks the template must hold
    SavedStore store = SavedStore::Hist1;
    int savedCode = 0;        // KodTip / Tip; 0 when the store finds records by name
    int savedCodeAlt = 0;     // a second code the form switches to (0: none)
    int fittingCode = 0;      // KodTip of parpod0.db
    int fittingCodeAlt = 0;
    int helpContext = 0;      // 0: not known to the shell, the form sets its own
    QString picture;          // picture file of the Picture folder

    QString listText() const;
    QString caption() const;  // the list text without its last two full stops
    int markCount() const { return int(marks.size()); }
};

// --- the fixed table ---

// The three lists in menu order (39, 42 and 19 entries, separators included).
const std::vector<CalcListEntry>& calcList(CalcListKind kind);
// The list texts of a list (`CalcListSingle`, `CalcListComplex`, `CalcListStructures`).
QStringList calcListTexts(CalcListKind kind);
// The icon of a list text: the first equal entry in the order single, complex, structures;
// empty for a text that is in none of the lists.
QString iconOfListText(const QString& text);

// The 80 forms in record order.
const std::vector<CalcForm>& calcForms();
const CalcForm* calcFormByRecord(int record);
const CalcForm* calcFormByListText(const QString& text);  // exact comparison
const CalcForm* calcFormByClass(const QString& className);
const CalcForm* calcFormByCaption(const QString& caption);

// A form caption from a list text: the text without its last two characters.
QString captionOfListText(const QString& listText);

// --- the slots the forms fill ---

using FormFactory = std::function<QWidget*()>;
using FormulaDrawer = std::function<void(draw::Bitmap& bitmap, int variant)>;

// Binds the factory of a form of the table; false for a class the table does not know.
bool bindForm(const QString& className, FormFactory factory);
// Binds a drawer by its full name; false when no record of the table uses the name.
bool bindDrawer(const QString& drawerName, FormulaDrawer drawer);
// The bound drawer of a name; an empty function when none is bound.
FormulaDrawer drawer(const QString& drawerName);
// Binds a form's static drawers that take no variant as "<className>.<name>".
using StaticDrawer = void (*)(draw::Bitmap&);
void bindDrawers(const QString& className, std::initializer_list<std::pair<const char*, StaticDrawer>> drawers);

// Binds a factory to any list text: a form of the table by its text, or, for tests and
// tools, a text outside the lists.
void registerForm(const QString& listText, FormFactory factory);
// The list texts that have a factory, in the order they were bound.
QStringList registeredForms();
// Whether a factory is bound to the list text (the form is built).
bool hasForm(const QString& listText);
// The status line of a list text whose form is not built yet.
QString notBuiltText(const QString& listText);

// The single instance of a form, created on first use; nullptr when no factory is bound.
QWidget* formByListText(const QString& listText);
QWidget* formByClass(const QString& className);
// The same form, shown non-modal (tests and tools); nullptr when none is bound.
QWidget* openFormByListText(const QString& listText);
// Shows the form of the list text modally (to `over` alone when given, the window it opens
// from); false when none is bound.
bool execFormByListText(const QString& listText, QWidget* over = nullptr);
// Deletes the forms created so far (the factories and drawers stay bound).
void destroyForms();

}  // namespace app
