#pragma once
// What the two forms of Hakel's electrolytic electrodes (vertical and horizontal) share: the
// product codes of their table, the bill of the electrodes and the conductor, and the inputs
// they store besides the layers under the same fields of DGlubNap0.DB.
#include "DlgCommon.h"
#include "ParamFit.h"
#include "TwoModelFit.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>

class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

class DbTable;
class TCalcForm;
class QComboBox;
class QLineEdit;
class QSpinBox;
class TFrameP;
class TfrmSech;

namespace hakel {

// The codes of `table` in table order, as the database holds them now, each item carrying its
// record's key. The code shown stays on its record under the name it holds now; a record gone
// leaves no code chosen and its code in `gone`; a list showing none stays so. The first code
// when the list was empty. `reread`: the table's cursor reads its rows again too (another copy
// may have changed them).
void FillCodes(QComboBox* codes, DbTable* table, QString* gone = nullptr, bool reread = true);
// The code chosen read again by its record before a calculation or a save (its name now; the
// product's values stay as the form was given them, a load's too). False where no record stands
// behind it: `missing` (the code whose record is gone) named when `say`; true for a list simply
// left empty, which its own check names.
bool FollowCode(QComboBox* codes, DbTable* table, QString& missing, bool say);
// "Ошибка. Электрод с шифром "<code>" в таблице электродов не найден. Выберите шифр электрода."
QString MissingCodeText(const QString& code);
// From now on the list follows what this copy writes into `table` (the form's "Электроды" page,
// another form's): the code shown renamed with its record at once, and a record deleted leaves
// no code chosen, its last name in `missing` (a rename and a delete in a row named the name the
// record had before the rename).
void FollowTable(QComboBox* codes, DbTable* table, QString* missing);
// The record of `code` made current (false: no code, or gone from the table).
bool LocateCode(DbTable* table, const QString& code);
// A product's number as a field shows it: none for a word stored in its place (named where read).
QString ShownNumber(double stored);
// The current record's material, diameter D and length L into their fields.
void ShowProduct(DbTable* table, QLineEdit* material, QLineEdit* d, QLineEdit* l);
// A stored code given to the list of codes during a load (TCalcForm::giveStored): the list read
// afresh from `table` and the code chosen; a code gone from the table leaves the list and the
// product's fields (`shown`) empty, and the list does not take it: the code is `missing` then, and
// the fields count as filled ("missingRecord"), so that "Расчет" names the product rather than
// stand disabled for want of its length. `changed` then shows the choice.
struct StoredCode {
    std::function<void(const QString&)> set;
    std::function<QVariant()> get;
    std::function<bool()> takes;
};
StoredCode StoredCodeOf(QComboBox* codes, DbTable* table, std::initializer_list<QLineEdit*> shown, QString* missing,
                        const std::function<void()>& changed);
// The bill: `count` electrodes of the code chosen in `codes` ("Вертикальный"/"Горизонтальный"
// `kind`) and the conductor of length `lg`; read afresh, so a code deleted from the table is named
// (as the calculation names it, `missing`).
void ShowBill(const QString& caption, QComboBox* codes, DbTable* table, QString& missing, const QString& kind, int count,
              TfrmSech* conductor, double lg);

// The products' columns, each as wide as its title and values: a material is never cut beside
// a column of short numbers.
QVector<dlg::Column> FittedColumns(QVector<dlg::Column> columns);

// The inputs both forms keep besides the layers, by their fields; `listModeField` names the
// field of the conductor frame's list mode.
struct Fields {
    TFrameP* fill;
    TfrmSech* conductor;
    QComboBox *placement, *rowSize;
    QLineEdit *s, *dl, *da, *c;
    QString count;  // the count as shown
    QString listModeField;
};
QHash<QString, QString> StoredFields(const Fields& f);
// The fill's soil, ρ0 and Кп back from those fields (a load of `form`'s).
void RestoreFill(TCalcForm* form, TFrameP* fill, const QHash<QString, QString>& fields);

// The rows of a form's inputs: label, field, up to three spin buttons and "...", the range
// label just after them.
class InputRows {
public:
    explicit InputRows(QWidget* box);
    void add(QLabel* label, QWidget* field, std::initializer_list<QWidget*> more = {}, QLabel* range = nullptr);
    // The product code and "Обновить" on the next row.
    void addCodeRow(QLabel* label, QComboBox*& codes, QPushButton*& refresh);
    QGridLayout* grid;
    int row = 0;
};

// The load dialog's columns; `listModeField` as in Fields.
QStringList StoreColumns(const QString& listModeField);

// The fill's frame "pFrameNap" (made by `owner`) on the page "Грунт - наполнитель" of `pages`,
// over the note that only the `whose` electrodes ("вертикальных") stand in fill.
TFrameP* AddFillPage(QWidget* owner, QTabWidget* pages, const QString& whose);

// The checks of the fill's soil, ρ0 and Кп in `form`'s order; `kWhose` ends the name of Кп
// (" для вертикального электрода").
void AddFillChecks(TCalcForm* form, TFrameP* fill, const QString& kWhose);

// The fill as a parameter of fitting and sweeps: its ρ and its Кп, whose symbol ("Кпн_в") and
// the end of whose name (" для вертикальных электродов") the form gives.
struct FillWords {
    QString kSymbol, kSuffix;
};
const QString& FillRoName();
QString FillKName(const FillWords& w);
// The fitting dialog's ρ over the fill soil's range (stored in `table`) and Кп from 2 to 1.
FitOffer FillRoOffer(const TFrameP* fill, int table, const QString& condition);
FitOffer FillKOffer(const FillWords& w, const QString& condition);
// A sweep from `source` begun (twomodelfit::beginSweep), and when `source` is the fill's ρ or
// Кп, that offered (`fillOffered`); false also for a fill soil that has no range.
bool BeginSweep(twomodelfit::Sweep& sweep, QWidget* source, QLineEdit* required, const TFrameP* fill,
                const FillWords& w, bool& fillOffered);

}  // namespace hakel
