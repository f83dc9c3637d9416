/*
 * Builds the modal dialog that lists the records of history.DB with their parameters, and runs it
 * for a load. LoadHistory reads the table, waits for the user's choice, has the file held and the
 * chosen record checked, then notes that record for later saves. The dialog makes its own
 * HistoryTable, whose signals drive the OK button and the two texts that put stored mode numbers
 * into words. On success the table stays open on the chosen record, which is how the caller
 * receives the result.
 */
#include "HistUnit.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "HistSave.h"
#include "Messages.h"
#include "RecordChecksNames.h"
#include "ReloadOnShow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

THistForm* HistForm = nullptr;

namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

// A box of labelled data fields, one row each.
QGroupBox* fieldBox(QWidget* parent, const QString& title, DbTable* table, const Pairs& rows)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(6, 4, 6, 4);
    int r = 0;
    for (const auto& [caption, field] : rows) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), box), r, 0);
        // The column name serves twice, as the edit's own name and as the field it shows: the row
        // "Тип:" of the first box gets an edit named GruntV bound to the column GruntV.
        auto* edit = new DbFieldEdit(box, QString::fromUtf8(field));
        edit->setShowOnly(true);
        edit->bind(table, QString::fromUtf8(field));
        grid->addWidget(edit, r, 1);
        ++r;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

// Makes an edit for text the program works out. It is not bound to the table, because the stored
// value is a number while the user sees a phrase; DataSource1DataChange fills it.
QLineEdit* stateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}  // namespace

THistForm::THistForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistForm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Загрузка заземляющего устройства."));
    resize(655, 625);

    HistoryTable = new DbTable(QStringLiteral("HistoryTable"), QStringLiteral("history.DB"), this);
    HistoryTable->setObjectName(QStringLiteral("HistoryTable"));
    HistoryTable->setBeforeInsert([this](DbTable& t) { return HistoryTableBeforeInsert(t); });
    HistoryTable->setBeforePost(recordchecks::calculationNameStandsOnce);
    HistoryTable->setOnPostError([](DbTable&, DbError& e) { TranslateDBError(e); });
    // Comes after setOnPostError: the table's own error handler runs ahead of the wording added
    // here.
    hist::NameCalculationWhenGone(HistoryTable);

    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);
    top->setContentsMargins(6, 6, 6, 6);
    top->addWidget(new QLabel(QStringLiteral("Заземляющие устройства."), this));
    DBNavigator1 = new DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    dlg::askBeforeDeletingCalculation(DBNavigator1);
    // Hiding the button removes one way to add a record; HistoryTableBeforeInsert refuses an
    // insert that reaches the table by another way while the dialog is visible.
    DBNavigator1->setButtonVisible(DbNavigator::Insert, false);
    DBNavigator1->setTable(HistoryTable);
    top->addWidget(DBNavigator1);
    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(80);  // the list grows with the window; a laptop screen holds it all
    DBGrid1->setTable(HistoryTable);
    dlg::setColumns(DBGrid1, {dlg::nameColumn(QStringLiteral("Наименование"), 538),
                              dlg::col(QStringLiteral("R"), QStringLiteral("R, Ом"), 54, true, true)});
    top->addWidget(DBGrid1);

    auto* vert = new QGroupBox(QStringLiteral(" Параметры вертикальных электродов "), this);
    auto* vl = new QGridLayout(vert);
    vl->setVerticalSpacing(2);
    vl->addWidget(fieldBox(vert, QStringLiteral(" Грунт электрода "), HistoryTable,
                           {{"Тип:", "GruntV"}, {"р - удельное сопротивление, Ом м:", "RoV"}, {"Коэффициент поправки к р:", "PKV"}}),
                  0, 0);
    vl->addWidget(fieldBox(vert, QStringLiteral(" Конструкция одиночного электрода "), HistoryTable,
                           {{"Конструкция:", "SechV"}, {"Размер, м:", "RazmerV"}, {"L - длина электрода, м:", "DlinaV"},
                            {"То - глубина заложения, м:", "GlubV"}}),
                  1, 0);
    // Takes rows 0 and 1 of column 1, beside the two boxes stacked in column 0; the state caption
    // and its edit then use rows 2 and 3 across both columns.
    vl->addWidget(fieldBox(vert, QStringLiteral(" Размещение электродов "), HistoryTable,
                           {{"Порядок размещения:", "Razm"}, {"S - расстояние между электродами, м:", "RasSt"},
                            {"Nв - количество электродов, шт.:", "NV"}, {"b - количество электродов в ряду, шт.:", "B"},
                            {"а - количество рядов электродов, шт.:", "A"}}),
                  0, 1, 2, 1);
    vl->addWidget(new QLabel(QStringLiteral("Состояние кнопок выбора конструкции электрода:"), vert), 2, 0, 1, 2);
    EditBtnDownV = stateEdit(vert, "EditBtnDownV");
    vl->addWidget(EditBtnDownV, 3, 0, 1, 2);
    top->addWidget(vert);

    auto* gor = new QGroupBox(QStringLiteral(" Параметры горизонтального проводника "), this);
    auto* gl = new QGridLayout(gor);
    gl->setVerticalSpacing(2);
    gl->addWidget(fieldBox(gor, QStringLiteral(" Грунт проводника "), HistoryTable,
                           {{"Тип:", "GruntG"}, {"р - удельное сопротивление, Ом м:", "RoG"}, {"Коэффициент поправки к р:", "PKG"}}),
                  0, 0);
    gl->addWidget(fieldBox(gor, QStringLiteral(" Конструкция проводника "), HistoryTable,
                           {{"Конструкция:", "SechG"}, {"Размер, м:", "RazmerG"}}),
                  0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Состояние кнопок выбора конструкции проводника:"), gor), 1, 0, 1, 2);
    EditBtnDownG = stateEdit(gor, "EditBtnDownG");
    gl->addWidget(EditBtnDownG, 2, 0, 1, 2);
    top->addWidget(gor);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Button1 = new QPushButton(QStringLiteral("Справка..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (auto* b : {btnOK, btnCancel, Button1}) buttons->addWidget(b);
    top->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 36, Button1);

    // The braced list needs one common type, so only signals of the same signature can join it.
    // With afterClose among them, the mode texts and OK are judged again when the table closes.
    for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged, &DbTable::afterOpen,
                        &DbTable::afterClose})
        connect(HistoryTable, signal, this, &THistForm::DataSource1DataChange);
    connect(HistoryTable, &DbTable::afterDelete, this, &THistForm::DBNavigator1Click);
}

void THistForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // opening steps below are not repeated then.
    if (e->spontaneous()) return;
    FormActivate();
    dlg::openWideForNames(this, DBGrid1);
}

// isActive() goes first, so isEmpty() is asked only of an open table. The edit state is not looked
// at here, unlike in DataSource1DataChange.
void THistForm::FormActivate() { btnOK->setEnabled(HistoryTable->isActive() && !HistoryTable->isEmpty()); }

QString THistForm::ButtonStateText(int mode, const QString& previous)
{
    switch (mode) {
    case 0: return QStringLiteral("все конструкции и размеры");
    case 1: return QStringLiteral("рекомендуемые конструкции и размеры");
    case 2: return QStringLiteral("допустимые конструкции и размеры");
    // The caller passes the edit's present text as `previous`, so an unknown number changes
    // nothing: after a record with mode 1, a record with mode 3 still shows the phrase of mode 1,
    // and a cleared edit stays empty.
    default: return previous;
    }
}

void THistForm::DataSource1DataChange()
{
    // Only a record at rest counts: during an edit or an insert, or with no records, the texts are
    // cleared and OK is off, so the dialog cannot be confirmed by that button on a record not yet
    // posted.
    if (HistoryTable->state() == DbState::Browse && !HistoryTable->isEmpty()) {
        EditBtnDownV->setText(ButtonStateText(HistoryTable->asInteger(QStringLiteral("BtnDownV")), EditBtnDownV->text()));
        EditBtnDownG->setText(ButtonStateText(HistoryTable->asInteger(QStringLiteral("BtnDownG")), EditBtnDownG->text()));
        btnOK->setEnabled(true);
    } else {
        EditBtnDownV->clear();
        EditBtnDownG->clear();
        btnOK->setEnabled(false);
    }
}

// Runs on the table's afterDelete signal, so OK goes off once the last record is deleted.
void THistForm::DBNavigator1Click() { btnOK->setEnabled(HistoryTable->isActive() && !HistoryTable->isEmpty()); }

bool THistForm::HistoryTableBeforeInsert(DbTable&)
{
    // The ban holds only while the user can see the dialog; an insert made through this table by
    // the program while the dialog is hidden passes.
    if (!isVisible()) return true;
    msg::error(QStringLiteral("Ошибка. Добавление набора параметров заземляющего устройства в ручном режиме запрещено."));
    return false;
}

void THistForm::Button1Click() { help::showContext(36); }

namespace hist {

bool LoadHistory()
{
    THistForm* f = dlg::ensure(HistForm);
    DbTable* t = f->HistoryTable;
    // Carries the result of open() out of the lambda. The comma expression makes the refresh
    // branch count as opened, so false here can come only from open().
    bool opened = true;
    if (!ReadForLoad([t, &opened] { opened = t->isActive() ? (t->refresh(), true) : t->open(); })) return false;
    // A failed ReadForLoad has already told the user, but an open() that merely returned false has
    // not, so its error is shown here.
    if (!opened) {
        msg::error(f->HistoryTable->lastError());
        return false;
    }
    // HoldForLoad runs only after OK, so a cancelled dialog holds no file. Its refusal ends the
    // load like a cancel, the user already told.
    if (f->exec() != QDialog::Accepted || !HoldForLoad(f->HistoryTable)) return false;
    // Comes after the hold, so a record found deleted or changed is not noted. No code is passed,
    // because this store identifies records by name alone.
    NoteOpened(f->HistoryTable);
    return true;
}

}  // namespace hist
