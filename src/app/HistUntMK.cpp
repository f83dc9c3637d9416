/*
 * Runs the load dialog for histmk0.db, with the anchor bolt distances of histmk1.db in a second
 * grid. Both tables belong to the data module; the constructor binds a fixed set of parameters to
 * the first, so showing the dialog only has to judge the OK button and the width. LoadHistMK
 * rereads the list, runs the dialog, has the chosen record held and checked, and notes it. The
 * caller then finds its data in the current record of TableHistMK0.
 */
#include "HistUntMK.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "HistSave.h"
#include "ReloadOnShow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

THistFrmMK* HistFrmMK = nullptr;

THistFrmMK::THistFrmMK(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistFrmMK"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Загрузка заземляющего устройства."));
    resize(664, 459);
    // Either table is null when there is no data module. The widgets are made all the same, and
    // the two blocks at the end of the constructor attach only a table that exists.
    DbTable* t = DataModule1 ? DataModule1->TableHistMK0 : nullptr;
    DbTable* points = DataModule1 ? DataModule1->TableHistMK1 : nullptr;

    auto* top = new QGridLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Заземляющие устройства"), this));
    DBNavigator1 = new DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    dlg::askBeforeDeletingCalculation(DBNavigator1);
    DBNavigator1->setButtonVisible(DbNavigator::Insert, false);
    left->addWidget(DBNavigator1);
    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    left->addWidget(DBGrid1);
    // The list spans rows 0 and 1, with the parameters and the distances stacked beside it in
    // column 1; the buttons take row 2 under both.
    top->addLayout(left, 0, 0, 2, 1);

    auto* box = new QGroupBox(QStringLiteral(" Параметры "), this);
    auto* bl = new QGridLayout(box);
    // The same parameters serve each load, so they are bound once here and need no unbinding when
    // the dialog hides, unlike the pairs of THistFrm1.
    static const std::pair<const char*, const char*> rows[] = {
        {"Длина фундамента здания, м:", "A"},
        {"Ширина фундамента здания, м:", "B"},
        {"Площадь фундаментного поля здания, м2:", "S"},
        {"Эквивалентное удельное сопротивление грунта, Ом м", "Pe"},
        {"Удельное сопротивление верхнего слоя земли, Ом м", "P1"},
        {"Удельное сопротивление бетона, Ом м", "Pb"},
        {"Длина анкерного болта, м:", "L"},
        {"Диаметр анкерного болта, м:", "Db"},
        {"Диаметр анкерного болта с защитным слоем бетона, м:", "Dbb"},
        {"Количество анкерных болтов, шт.:", "Nb"},
        {"Количество фундаментов, шт.:", "Nf"},
    };
    int r = 0;
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), box);
        bl->addWidget(label, r, 0);
        // The name is built from the column, so the field Pe gets an edit named DBEditPe.
        auto* edit = new DbFieldEdit(box, QStringLiteral("DBEdit") + QString::fromUtf8(field));
        edit->setShowOnly(true);
        edit->bind(t, QString::fromUtf8(field));
        edit->setFixedWidth(60);
        // The increment comes with the second widget of the pair: the first caption and its edit
        // both land in row 0, and r is 1 for the next caption.
        bl->addWidget(edit, r++, 1);
    }
    top->addWidget(box, 0, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Расстояния до анкерных болтов"), this));
    DBGrid2 = new DbGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    right->addWidget(DBGrid2);
    auto* note = new QGroupBox(QStringLiteral(" Примечание "), this);
    auto* nl = new QVBoxLayout(note);
    nl->addWidget(dlg::noteLabel(note, {QStringLiteral("Xi - расстояние по горизонтали от 1-го анкерного болта до i-го."),
                                        QStringLiteral("Yi - расстояние по вертикали от 1-го анкерного болта до i-го."),
                                        QStringLiteral("Zi - полное расстояние от 1-го анкерного болта до i-го.")}));
    right->addWidget(note);
    top->addLayout(right, 1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Button1 = new QPushButton(QStringLiteral("Справка..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (auto* b : {btnOK, btnCancel, Button1}) buttons->addWidget(b);
    top->addLayout(buttons, 2, 0, 1, 2);
    top->setColumnStretch(0, 1);  // the width the user adds goes to the names
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 37, Button1);

    if (t) {
        DBGrid1->setTable(t);
        dlg::setColumns(DBGrid1, {dlg::nameColumn(QStringLiteral("Наименование"), 234),
                                  dlg::col(QStringLiteral("R"), QStringLiteral("R, Ом"), 52, true, true)});
        DBNavigator1->setTable(t);
        dlg::captionsGiveWayToNames(DBGrid1, box);
        // Moving through the list, changed rows, a changed edit state and opening can each alter
        // whether a record may be taken, so each leads to the same check.
        for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged, &DbTable::afterOpen})
            connect(t, signal, this, &THistFrmMK::DataSource1DataChange);
        // The dialog is the receiver, so Qt drops these connections when it is destroyed, while
        // the table, which is not its child, lives on.
        connect(t, &DbTable::afterDelete, this, &THistFrmMK::DBNavigator1Click);
    }
    // No signals are connected for the distances: OK depends on the list of calculations alone.
    if (points) {
        DBGrid2->setTable(points);
        dlg::setColumns(DBGrid2, {dlg::col(QStringLiteral("Xi"), QStringLiteral("Xi, м"), 60, true),
                                  dlg::col(QStringLiteral("Yi"), QStringLiteral("Yi, м"), 60, true),
                                  dlg::col(QStringLiteral("Zi"), QStringLiteral("Zi, м"), 60, true)});
    }
}

void THistFrmMK::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // When the window system brings the window back, as after minimising, the button and the width
    // are left as they are.
    if (e->spontaneous()) return;
    FormActivate();
    dlg::openWideForNames(this, DBGrid1);
}

void THistFrmMK::FormActivate()
{
    DbTable* t = DBGrid1->table();
    // The checks run left to right: a missing table, then a closed one, stops the test before
    // isEmpty() is called.
    btnOK->setEnabled(t && t->isActive() && !t->isEmpty());
}

void THistFrmMK::DataSource1DataChange()
{
    DbTable* t = DBGrid1->table();
    // Stricter than FormActivate: the table must be in Browse, so OK is off while a record is
    // being edited and returns when a state change reports the edit posted or cancelled.
    btnOK->setEnabled(t && t->state() == DbState::Browse && !t->isEmpty());
}

// Connected to afterDelete; with the last record gone, the check turns OK off.
void THistFrmMK::DBNavigator1Click() { FormActivate(); }

void THistFrmMK::Button1Click() { help::showContext(37); }

namespace hist {

bool LoadHistMK()
{
    DbTable* t = DataModule1->TableHistMK0;
    // Rereads only a table that is already open; a closed one is not opened by this step, and
    // FormActivate keeps OK off while it stays closed. A failed read ends the load before the
    // dialog appears.
    if (!ReadForLoad([t] {
            if (t->isActive()) t->refresh();
        }))
        return false;
    // The order matters: the dialog first settles which record is current, and only then is that
    // record held and compared with what the list showed. Cancel skips the hold.
    if (dlg::ensure(HistFrmMK)->exec() != QDialog::Accepted || !HoldForLoad(t)) return false;
    // Reached only with the record confirmed. The code is left at its default 0, as calculations
    // here are told apart by name alone.
    NoteOpened(DataModule1->TableHistMK0);
    return true;
}

}  // namespace hist
