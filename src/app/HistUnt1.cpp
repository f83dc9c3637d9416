/*
 * Runs the load dialog for hist1.db, whose parameter pane changes with the calling form. LoadHist1
 * filters the shared TableHist1 to the form's code, puts the caption and field pairs into
 * HistFieldList and runs the dialog. Showing it turns the pairs into labels and bound edits,
 * hiding it undoes that, and table signals keep OK in step with the list. The chosen record is
 * handed over as the current record of TableHist1.
 */
#include "HistUnt1.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "HistSave.h"
#include "ReloadOnShow.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHideEvent>
#include <QPushButton>
#include <QShowEvent>

// A flat list: captions at even indexes, their fields at the odd index after each. LoadHist1 fills
// it, FormActivate reads it and FormDeactivate empties it.
QStringList HistFieldList;
THistFrm1* HistFrm1 = nullptr;

namespace {

// Compares whole names without regard to case: "GRUNT1" is wide, "Grunt2" is not.
bool isWideField(const QString& field)
{
    static const QStringList wide{"Grunt", "Grunt1", "Construct", "Construct1", "Razmer", "Razmer1"};
    return wide.contains(field, Qt::CaseInsensitive);
}

}  // namespace

THistFrm1::THistFrm1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistFrm1"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Загрузка заземляющего устройства."));
    // Laid out, so that on a small screen the body scrolls and the buttons stay in view.
    auto* main = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    main->addLayout(body, 1);

    // The width the user adds goes to the names, not to the parameters beside them.
    auto* devices = new QVBoxLayout;
    body->addLayout(devices, 1);
    lblDevices = new QLabel(QStringLiteral("Заземляющие устройства"), this);
    lblDevices->setObjectName(QStringLiteral("lblDevices"));
    devices->addWidget(lblDevices);

    DBNavigator1 = new DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    dlg::askBeforeDeletingCalculation(DBNavigator1);
    DBNavigator1->setButtonVisible(DbNavigator::Insert, false);
    devices->addWidget(DBNavigator1);

    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumWidth(353);
    devices->addWidget(DBGrid1, 1);

    GroupBox1 = new QGroupBox(QStringLiteral(" Параметры "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // No smallest width of its own: the captions the form gives it decide (one of 446 px let
    // the layout squeeze them).
    auto* rows = new QGridLayout(GroupBox1);
    rows->setVerticalSpacing(4);
    // All 17 pairs are made once and hidden; FormActivate shows as many as the caller needs.
    // Counting starts at 1, so pair i sits in grid row i - 1 and slot 0 of both arrays stays null.
    for (int i = 1; i <= RowCount; ++i) {
        Label[i] = new QLabel(GroupBox1);
        Label[i]->setObjectName(QStringLiteral("Label%1").arg(i));
        Label[i]->hide();
        DBEdit[i] = new DbFieldEdit(GroupBox1, QStringLiteral("DBEdit%1").arg(i));
        DBEdit[i]->setFixedWidth(50);
        DBEdit[i]->setShowOnly(true);
        DBEdit[i]->hide();
        rows->addWidget(Label[i], i - 1, 0);
        rows->addWidget(DBEdit[i], i - 1, 1, Qt::AlignLeft);
    }
    rows->setColumnStretch(1, 1);
    // Row 17 lies below the last pair (row 16) and takes the spare height, which keeps the shown
    // rows together at the top.
    rows->setRowStretch(RowCount, 1);
    body->addWidget(GroupBox1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    main->addLayout(buttons);
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    Button1 = new QPushButton(QStringLiteral("Справка..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    for (QPushButton* b : {btnOK, btnCancel, Button1}) buttons->addWidget(b);
    resize(824, 585);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 35, Button1);

    // Without a data module the dialog is still built, its grid having no table; the handlers
    // below therefore test the grid's table for null.
    DbTable* t = DataModule1 ? DataModule1->TableHist1 : nullptr;
    if (t) {
        DBGrid1->setTable(t);
        dlg::setColumns(DBGrid1, {dlg::nameColumn(QStringLiteral("Наименование"), 260),
                                  dlg::col(QStringLiteral("R"), QStringLiteral("R, Ом"), 52, true, true)});
        DBNavigator1->setTable(t);
        dlg::captionsGiveWayToNames(DBGrid1, GroupBox1);
        for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged, &DbTable::afterOpen})
            connect(t, signal, this, &THistFrm1::DataSource1DataChange);
        connect(t, &DbTable::afterDelete, this, &THistFrm1::DBNavigator1Click);
    }
}

THistFrm1::~THistFrm1()
{
    // Cleared only when it still points here, so destroying a dialog that has been replaced leaves
    // the pointer to its successor alone.
    if (HistFrm1 == this) HistFrm1 = nullptr;
}

void THistFrm1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    FormActivate();
    dlg::openWideForNames(this, DBGrid1);  // with the captions of its caller's parameters
}

void THistFrm1::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // Minimising also hides the window, but spontaneously; the pairs must survive that, since the
    // show that follows does not set them up again.
    if (!e->spontaneous()) FormDeactivate();
}

void THistFrm1::FormActivate()
{
    // Pair 1 reads indexes 0 and 1, pair 2 reads 2 and 3. With five strings the loop stops after
    // pair 2 and the unpaired fifth is ignored; an empty list shows no parameters.
    for (int i = 1; 2 * i <= HistFieldList.size(); ++i) {
        // The list is a global any form can fill, so the bound of the arrays is checked here
        // besides the cut in LoadHist1.
        if (i > RowCount) break;
        const QString caption = HistFieldList[2 * i - 2];
        const QString field = HistFieldList[2 * i - 1];
        Label[i]->setText(caption);
        Label[i]->show();
        // The designed width, wider where the value shown asks.
        DBEdit[i]->setFixedWidth(isWideField(field) ? 193 : 50);
        DBEdit[i]->bind(DataModule1 ? DataModule1->TableHist1 : nullptr, field);
        DBEdit[i]->show();
    }
    DbTable* t = DBGrid1->table();
    btnOK->setEnabled(t && t->isActive() && !t->isEmpty());
}

void THistFrm1::FormDeactivate()
{
    HistFieldList.clear();
    // Goes over all pairs, not just those in use, as the list that told their number is already
    // empty. Accepting or cancelling hides the dialog before exec() returns, so the edits are
    // unbound by the time LoadHist1 goes on.
    for (int i = 1; i <= RowCount; ++i) {
        Label[i]->hide();
        DBEdit[i]->hide();
        DBEdit[i]->bind(nullptr, {});
    }
}

void THistFrm1::DataSource1DataChange()
{
    DbTable* t = DBGrid1->table();
    btnOK->setEnabled(t && t->state() == DbState::Browse && !t->isEmpty());
}

void THistFrm1::DBNavigator1Click()
{
    DbTable* t = DBGrid1->table();
    btnOK->setEnabled(t && t->isActive() && !t->isEmpty());
}

void THistFrm1::Button1Click() { help::showContext(35); }

namespace hist {

bool LoadHist1(int kodTip, const QStringList& fields)
{
    if (!ReadForLoad([kodTip] { FilterHist1(kodTip); })) return false;
    THistFrm1* f = dlg::renew(HistFrm1);
    // Must precede exec(), whose show event reads the list. mid() keeps at most 34 strings, that
    // is 17 pairs, and takes a shorter list whole.
    HistFieldList = fields.mid(0, 2 * THistFrm1::RowCount);
    if (f->exec() != QDialog::Accepted || !HoldForLoad(DataModule1->TableHist1)) return false;
    // The form's code goes with the record, since names in this store are looked up within one
    // code.
    NoteOpened(DataModule1->TableHist1, kodTip);
    return true;
}

}  // namespace hist
