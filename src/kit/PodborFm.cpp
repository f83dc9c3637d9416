/*
 * Shows the stored fitting sets in one grid with the rows of the current set in a second, lets the
 * user delete a set, and looks up and saves sets by name. The dialog works through two linked
 * tables, while lookup and save go to the database by SQL, so a save has to refresh the dialog's
 * list afterwards. Both sides share the note of the set loaded last, which decides between sets of
 * the same name. NotePodborSetOpened and a successful save are what change that note.
 */
#include "PodborFm.h"

#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "HistSave.h"
#include "Messages.h"
#include "ReloadOnShow.h"
#include "SaveName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

constexpr int kHelpContext = 40;

// Null until PodborFm() is first called. The functions below test it themselves, so saving or
// looking up a set does not build the dialog.
TPodborFm* instance = nullptr;

DbGrid* readOnlyGrid(QWidget* parent, const QString& name, DbTable* table)
{
    auto* grid = new DbGrid(parent);
    grid->setObjectName(name);
    grid->setTable(table);
    grid->tableModel()->setReadOnly(true);
    return grid;
}

}  // namespace

TPodborFm* PodborFm() { return dlg::ensure(instance); }

TPodborFm::TPodborFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PodborFm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Загрузка параметров подбора."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Table1 = new DbTable(QStringLiteral("Table1"), QStringLiteral("podbor0.DB"), this);
    Table2 = new DbTable(QStringLiteral("Table2"), QStringLiteral("podbor1.DB"), this);
    // Kod0 of a row holds the Kod of its set, so with Table1 as master the second grid follows the
    // set current in the first.
    Table2->setIndexName(QStringLiteral("Kod0"));
    Table2->setMaster(Table1);
    Table1->setDisplayLabel(QStringLiteral("Name"), QStringLiteral("Наименование подбора"));
    Table1->setDisplayLabel(QStringLiteral("R"), QStringLiteral("Сопротивление, Ом"));
    // The sets are written only by the fitting dialog's save, while this dialog is hidden.
    Table1->setBeforeInsert([this](DbTable&) {
        if (!isVisible()) return true;
        msg::error(QStringLiteral("Добавление записей запрещено."));
        return false;
    });
    // A set goes with its rows, and only as the list showed it (DbTable::deleteRecord).
    Table1->setDeleteDetails([](DbTable& t, QString* error) {
        // The rows go by the Kod of the set being deleted: for a set with Kod 7, those whose Kod0
        // is 7. A failure is handed back through `error`.
        return db::exec(QStringLiteral("DELETE FROM podbor1 WHERE Kod0 = ?"), {t.value(QStringLiteral("Kod"))}, error);
    });
    hist::NameRecordWhenGone(Table1, {QStringLiteral("Набор параметров подбора"), QStringLiteral("набор")});

    DBGrid1 = readOnlyGrid(this, QStringLiteral("DBGrid1"), Table1);
    dlg::setColumns(DBGrid1, {dlg::nameColumn(QStringLiteral("Наименование подбора"), 300),
                              dlg::col(QStringLiteral("R"), QStringLiteral("Сопротивление, Ом"), 150)});
    DBGrid2 = readOnlyGrid(this, QStringLiteral("DBGrid2"), Table2);
    dlg::setColumns(DBGrid2, {dlg::col(QStringLiteral("Param"), QStringLiteral("Параметр"), 300),
                              dlg::col(QStringLiteral("BValue"), QStringLiteral("Начало"), 60),
                              dlg::col(QStringLiteral("EValue"), QStringLiteral("Конец"), 60),
                              dlg::col(QStringLiteral("Shag"), QStringLiteral("Шаг"), 60)});
    DBNavigator1 = new DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // Delete alone stays visible: a set is picked in the grid itself and written by SavePodborSet.
    for (int b = 0; b < DbNavigator::ButtonCount; ++b)
        DBNavigator1->setButtonVisible(DbNavigator::Button(b), b == DbNavigator::Delete);
    DBNavigator1->setDeleteQuestion([](DbTable& t) {
        return QStringLiteral("Удалить параметры подбора «%1»?").arg(t.asString(QStringLiteral("Name")));
    });
    DBNavigator1->setTable(Table1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* setsHead = new QHBoxLayout;
    setsHead->addWidget(new QLabel(QStringLiteral("Подборы."), this));
    setsHead->addStretch();
    setsHead->addWidget(DBNavigator1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(setsHead);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Параметры подбора."), this));
    layout->addWidget(DBGrid2, 1);
    layout->addLayout(buttons);
    resize(620, 460);

    connect(btnOK, &QPushButton::clicked, this, &TPodborFm::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TPodborFm::reject);
    help::bind(this, kHelpContext, btnHelp);
    // The state of OK depends on the table being open and on its having rows, so opening, closing
    // and row changes each recheck it. The direct call below sets it before any of these signals
    // comes.
    connect(Table1, &DbTable::rowsChanged, this, &TPodborFm::UpdateButtons);
    connect(Table1, &DbTable::afterOpen, this, &TPodborFm::UpdateButtons);
    connect(Table1, &DbTable::afterClose, this, &TPodborFm::UpdateButtons);
    UpdateButtons();
}

void TPodborFm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UpdateButtons();
    // A spontaneous show comes from the window system, as when a minimized window is restored; the
    // dialog is then left at the size it has.
    if (!event->spontaneous()) dlg::openWideForNames(this, DBGrid1);
}

void TPodborFm::UpdateButtons() { btnOK->setEnabled(Table1->isActive() && !Table1->isEmpty()); }

namespace {

// The set loaded last, on the database open then.
struct OpenedPodborSet {
    // The connection the Kod was read on. A Kod means something only together with it, since
    // another database may give the same number to another set.
    quint64 connection = 0;
    QVariant kod;
} openedPodborSet;

// The set stored under `name` (letter case ignored; the set loaded last first): its Kod and
// Name in `found`, none when there is none; false with the engine's text when the sets cannot be
// read.
bool podborSetNamed(const QString& name, std::optional<savename::Stored>& found, QString& failure)
{
    // The order by Kod makes the choice below definite: without a set loaded last, the lowest Kod
    // that matches wins.
    QSqlQuery sets = db::query(QStringLiteral("SELECT Kod, Name FROM podbor0 ORDER BY Kod"));
    const bool opened = openedPodborSet.connection == db::dataVersion().connection && openedPodborSet.kod.isValid();
    found.reset();
    while (sets.next()) {
        if (!savename::sameName(sets.value(1).toString(), name)) continue;
        // The first match is kept, and only the set loaded last may replace it. With matches 3, 7
        // and 9 and 7 loaded last, 3 is taken, 7 replaces it and 9 is passed over; with nothing
        // loaded on this connection, 3 stays.
        if (!found || (opened && sets.value(0).toLongLong() == openedPodborSet.kod.toLongLong()))
            found = savename::Stored{sets.value(0).toLongLong(), sets.value(1).toString()};
    }
    // A query that failed to run ends the loop at once, just as an empty table does; only isActive
    // tells the two apart.
    if (!sets.isActive()) failure = sets.lastError().text();
    return sets.isActive();
}

}  // namespace

void NotePodborSetOpened()
{
    // With no dialog, a closed table or an empty list there is no current set, and the earlier
    // note stays.
    if (!instance || !instance->Table1->isActive() || instance->Table1->isEmpty()) return;
    openedPodborSet = {db::dataVersion().connection, instance->Table1->value(QStringLiteral("Kod"))};
}

std::optional<savename::Stored> SavedPodborSet(const QString& name)
{
    std::optional<savename::Stored> found;
    QString failure;
    // A failed read gives nullopt too; SavePodborSet looks the name up again in its own
    // transaction and reports the failure there.
    if (!podborSetNamed(name, found, failure)) return std::nullopt;
    return found;
}

bool SavePodborSet(const QString& typed, double r, const std::vector<FitRange>& rows, QString* error,
                   savename::Answered* answered)
{
    // Worked out once, so that the lookup, the update and the insert all use the same text.
    const QString name = savename::asStored(typed);
    QString failure;
    // Begun before the lookup, so that the set found and the writes based on it belong to one
    // transaction.
    db::Transaction transaction;
    std::optional<savename::Stored> found;
    // `ok` runs through the whole save: after the first failure the later steps are skipped, and
    // `failure` keeps the text of that one.
    bool ok = transaction.active();
    if (!ok) failure = transaction.error().text();
    ok = ok && podborSetNamed(name, found, failure);
    // Another copy may have saved under the name since the user answered for it, also in place
    // of the set the question named.
    if (ok && answered && !savename::answeredFor(*answered, found)) return false;
    QVariant kod = found ? QVariant(found->key) : QVariant();
    if (ok && found) {
        // The set keeps its Kod and takes the new spelling of its name, as the lookup ignores
        // letter case. The old rows are deleted whole, since the new ones may differ in number and
        // in parameters.
        ok = db::exec(QStringLiteral("UPDATE podbor0 SET Name = ?, R = ? WHERE Kod = ?"), {name, r, kod}, &failure)
             && db::exec(QStringLiteral("DELETE FROM podbor1 WHERE Kod0 = ?"), {kod}, &failure);
    } else if (ok) {
        QSqlQuery insert = db::query(QStringLiteral("INSERT INTO podbor0 (Name, R) VALUES (?, ?)"), {name, r});
        ok = insert.isActive();
        // The new rows need the key the database has just given the set, so the set is inserted
        // before them.
        if (ok) kod = insert.lastInsertId();
        else failure = insert.lastError().text();
    }
    // An empty `rows` is no failure: the set is then stored without rows.
    for (const FitRange& row : rows) {
        if (!ok) break;
        ok = db::exec(QStringLiteral("INSERT INTO podbor1 (Kod0, Param, BValue, EValue, Shag) VALUES (?, ?, ?, ?, ?)"),
                      {kod, row.name, row.begin, row.end, row.step}, &failure);
    }
    // A failed commit takes the same way out as a failed statement: rollback, then the engine's
    // text to the caller.
    if (ok && !transaction.commit()) {
        ok = false;
        failure = db::database().lastError().text();
    }
    if (!ok) {
        transaction.rollback();
        if (error) *error = failure;
        return false;
    }
    // The SQL above went past Table1, so an open list has to be read again to show the saved set.
    if (instance && instance->Table1->isActive()) instance->Table1->refresh();
    // Noted only after the commit, so a failed save leaves the earlier note. The next save under
    // this name then finds this set first, even if others share the name.
    openedPodborSet = {db::dataVersion().connection, kod};
    return true;
}
