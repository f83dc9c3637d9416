#pragma once
// Saving a calculation under a name into its store, as every calculation form does from its
// save button. The record is located by name (letter case ignored) and the form's code in the
// whole table, whatever filter a load left on it, so an overwrite never becomes a duplicate; the
// record the form opened first, where it holds the name.
// A record with its detail rows is written in one transaction: a refused row leaves the store
// as it was.
#include "SaveName.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

class DbTable;

namespace hist {

// One stored value. A text is taken as the user typed it in the form's edit (decimal comma,
// an empty text leaves the field empty); any other value is stored as it is.
struct Value {
    QString field;
    QVariant value;
};
using Values = QVector<Value>;
using Rows = QVector<Values>;

// Names are saved as they are shown, without invisible characters (VisibleText); a record shown
// under the name is the one overwritten, whatever its stored name holds besides.

// `answered`: what the user answered for the name (savename::askAndWrite); the record the save
// finds under it inside its transaction is written over only when it is the one answered for.
// Without it the save writes over whatever record holds the name.
// hist1.db: the forms in homogeneous and two-layer soil; the table is closed afterwards.
bool SaveHist1(int kodTip, const QString& name, const Values& values, savename::Answered* answered = nullptr);
// DGlubNap0.DB with the layer rows of DGlubNap1.DB and DGlubNap2.DB.
bool SaveGlub(int tip, const QString& name, const Values& values, const Rows& layers, const Rows& layers2 = {},
              savename::Answered* answered = nullptr);
// histmk0.db with the points of histmk1.db (identified by name alone).
bool SaveHistMK(const QString& name, const Values& values, const Rows& points, savename::Answered* answered = nullptr);
// history.DB of the standard-device dialog (identified by name alone).
bool SaveHistory(const QString& name, const Values& values, savename::Answered* answered = nullptr);

// The record (its Kod, its name as the lists show it) a save of the same store under `name` would
// overwrite; nullopt when the save would add one.
std::optional<savename::Stored> SavedHist1(int kodTip, const QString& name);
std::optional<savename::Stored> SavedGlub(int tip, const QString& name);
std::optional<savename::Stored> SavedHistMK(const QString& name);
std::optional<savename::Stored> SavedHistory(const QString& name);
// Asks a calculation's name for a save: a name already saved (`saved`, one of the above) is
// taken only when the user agrees to replace that calculation.
std::optional<QString> AskCalculationName(const QString& caption, const QString& prompt, const QString& offered,
                                          const savename::Holder& saved);
// The same, then the save (`write`, one of the above given its Answered): the name saved.
std::optional<QString> AskCalculationName(const QString& caption, const QString& prompt, const QString& offered,
                                          const savename::Holder& saved, const savename::Write& write);

// The record a form's load just took, the current record of `table` (a store of saved
// calculations) under the form's `code` (0 for a store by name alone). A later save of the form
// under the name that record still has replaces that record, whatever other record holds the
// name (a database written before names stood once); each save notes the record it wrote.
void NoteOpened(DbTable* table, int code = 0);

// Puts hist1.db on one form's records (closed, filter "[KodTip]='<code>'", reopened); the same
// for DGlubNap0.DB by Tip.
void FilterHist1(int kodTip);
void FilterGlub(int tip);

// Reads a store's list for its load dialog (`read` puts the store on the form's records or reads
// it again); false, the user told, when the file would not give it (another copy's lock, the
// file replaced under the program): rows read earlier, or none, are not offered for a load.
bool ReadForLoad(const std::function<void()>& read);

// Once the user chose the record to load (the current record of `table`): the file held for
// reading while the form takes it (db::holdReads), so that no read of the load fails halfway, and
// the record found as the list showed it (DbTable::currentAsRead); false, the user told and the
// form left as it was, when the file cannot be read now or the record was deleted or changed since.
bool HoldForLoad(DbTable* table);

// A saved record another copy of the program deleted or changed since the list read it (an update,
// a delete or a load refused) is named by its saved name, not the table: "<kind> «<name>» не
// найден: …", "… изменен …, теперь в нем: …. <kind> не удален: в списке показан <listed>, как он
// сохранен. …". `table` holds the records with their Name; its own error handler runs first.
struct RecordWords {
    QString kind;    // a masculine noun as a sentence begins it: "Расчет", "Набор параметров подбора"
    QString listed;  // the same in a sentence's middle: "расчет", "набор"
};
void NameRecordWhenGone(DbTable* table, const RecordWords& words);
// The same for saved calculations ("Расчет").
void NameCalculationWhenGone(DbTable* table);

}  // namespace hist
