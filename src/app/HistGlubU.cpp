#include "HistGlubU.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "HistSave.h"
#include "ReloadOnShow.h"
#include "ScreenFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

THistGlubF* HistGlubF = nullptr;

namespace {

struct Design {
    const char* field;
    const char* title;
    int width;
    bool editable;
};

const Design kColumns[] = {
    {"Name", "Наименование", 144, true},     {"Grunt_nap", "Тип грунта", 187, false},
    {"Ro0_nap", "р0н, Ом м", 60, false},     {"Kp_nap", "Kпн", 42, false},
    {"Kp_nap1", "Kпн_г", 42, true},          {"Construct", "Конструкция", 100, false},
    {"Razmer", "Размер", 100, false},        {"Construct1", "Конструкция ГП", 100, false},
    {"Razmer1", "Размер ГП", 100, false},    {"L", "L, м", 42, false},
    {"T", "T, м", 42, false},                {"Da", "Da, м", 42, false},
    {"A", "A, м", 42, false},                {"B", "B, м", 42, false},
    {"Razm", "Размещение", 75, false},       {"S", "S, м", 42, false},
    {"Nv", "Nв, шт.", 42, false},            {"DL_v", "dL_в, м", 48, true},
    {"Da_v", "Da_в, м", 48, true},           {"DL_g", "dL_г, м", 48, true},
    {"Da_g", "Da_г, м", 48, true},           {"BtnNum", "N", 42, false},
    {"BtnNum1", "N(гп)", 42, false},         {"R", "R, Ом", 42, false},
};

dlg::Column designColumn(const Design& d, const QString& title = {})
{
    dlg::Column c;
    c.field = QString::fromUtf8(d.field);
    c.title = title.isEmpty() ? QString::fromUtf8(d.title) : title;
    c.width = d.width;
    c.readOnly = !d.editable;
    c.buttonFace = c.field != u"Name";
    // The names take the room the values beside them leave, as in every load dialog.
    c.fillsRoom = c.cutInMiddle = c.field == u"Name";
    if (c.fillsRoom) c.leastWidth = d.width;
    return c;
}

QVector<dlg::Column> layerColumns(bool second)
{
    auto col = [](const char* field, const char* title, int width) {
        dlg::Column c;
        c.field = QString::fromUtf8(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        c.readOnly = true;
        // The soils give way to the numbers beside them, as the names do.
        c.fillsRoom = c.cutInMiddle = c.field == u"Grunt";
        if (c.fillsRoom) c.leastWidth = 120;
        return c;
    };
    return {col("Grunt", "Тип грунта", 213), col("Ro0", "р0, Ом м", 55), col("Kp", second ? "Kпг" : "Kп", 50),
            col("Ro", second ? "рг, Ом м" : "р, Ом м", 50), col("Hi", "Hi, м", 50),
            col("Li", second ? "Lгi, м" : "Li, м", 50), col("RoLink", "p->p", 50)};
}

}  // namespace

THistGlubF::THistGlubF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistGlubF"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Загрузка глубинного заземлителя."));
    resize(910, 654);
    DbTable* t = DataModule1 ? DataModule1->tblDGlubNap0 : nullptr;

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(8, 6, 8, 6);
    auto* upper = new QWidget(this);
    auto* ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    // The title and the navigator share a row: the height is the notes'.
    auto* head = new QHBoxLayout;
    lblDevices = new QLabel(QStringLiteral("Заземляющие устройства"), upper);
    lblDevices->setObjectName(QStringLiteral("lblDevices"));
    lblDevices->setWordWrap(true);  // never wrapped to narrow the dialog: its row has the room
    lblDevices->setMinimumWidth(lblDevices->fontMetrics().horizontalAdvance(lblDevices->text()) + 2);
    head->addWidget(lblDevices);
    head->addSpacing(12);
    DBNavigator1 = new DbNavigator(upper);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    dlg::askBeforeDeletingCalculation(DBNavigator1);
    DBNavigator1->setButtonVisible(DbNavigator::Insert, false);
    head->addWidget(DBNavigator1, 1);
    ul->addLayout(head);
    // The note beside the table and the check boxes under it: its lines take their height too.
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    DBGrid1 = new DbGrid(upper);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    left->addWidget(DBGrid1, 1);
    row->addLayout(left, 1);
    auto* note0 = new QGroupBox(QStringLiteral(" Примечание "), upper);
    auto* n0 = new QVBoxLayout(note0);
    n0->setContentsMargins(4, 2, 4, 4);  // the lines, not the margins, take the height
    lstPrim0 = new QListWidget(note0);
    lstPrim0->setObjectName(QStringLiteral("lstPrim0"));
    n0->addWidget(lstPrim0);
    note0->setFixedWidth(260);
    row->addWidget(note0);
    ul->addLayout(row, 1);
    chkModelNto2 = new QCheckBox(QStringLiteral("Не приводить 2-слойный грунт к 2-слойной модели земли"), upper);
    chkModelNto2->setObjectName(QStringLiteral("chkModelNto2"));
    chkAutoScoreNv = new QCheckBox(QStringLiteral("Автоматический расчет количества вертикальных электродов"), upper);
    chkAutoScoreNv->setObjectName(QStringLiteral("chkAutoScoreNv"));
    for (QCheckBox* c : {chkModelNto2, chkAutoScoreNv}) {
        c->setAttribute(Qt::WA_TransparentForMouseEvents);  // read-only data check boxes
        c->setFocusPolicy(Qt::NoFocus);
        left->addWidget(c);
    }

    auto* lower = new QWidget(this);
    auto* ll = new QHBoxLayout(lower);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* grids = new QVBoxLayout;
    lblParamSloyGrunt = new QLabel(QStringLiteral("Параметры слоев многослойного грунта"), lower);
    lblParamSloyGrunt->setObjectName(QStringLiteral("lblParamSloyGrunt"));
    lblParamSloyGrunt->setWordWrap(true);  // as wide as its column, never narrowed for the dialog
    DBGrid2 = new DbGrid(lower);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setFixedHeight(220);
    lblParamSloyGrunt1 = new QLabel(QStringLiteral("Параметры слоев многослойного грунта для горизонтального проводника"), lower);
    lblParamSloyGrunt1->setObjectName(QStringLiteral("lblParamSloyGrunt1"));
    lblParamSloyGrunt1->setWordWrap(true);
    DBGrid3 = new DbGrid(lower);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setFixedHeight(96);
    for (QWidget* w : std::initializer_list<QWidget*>{lblParamSloyGrunt, DBGrid2, lblParamSloyGrunt1, DBGrid3})
        grids->addWidget(w);
    grids->addStretch();
    ll->addLayout(grids, 1);
    auto* note1 = new QGroupBox(QStringLiteral(" Примечание "), lower);
    auto* n1 = new QVBoxLayout(note1);
    n1->setContentsMargins(4, 2, 4, 4);
    lstPrim1 = new QListWidget(note1);
    lstPrim1->setObjectName(QStringLiteral("lstPrim1"));
    n1->addWidget(lstPrim1);
    note1->setFixedWidth(260);
    ll->addWidget(note1);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(upper);
    split->addWidget(lower);
    top->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    for (auto* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    top->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 109, btnHelp);

    if (t) {
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged, &DbTable::afterOpen})
            connect(t, signal, this, &THistGlubF::DataSource1DataChange);
        connect(t, &DbTable::afterDelete, this, &THistGlubF::FormActivate);
    }
    if (DataModule1 && DataModule1->tblDGlubNap1) DBGrid2->setTable(DataModule1->tblDGlubNap1);
    if (DataModule1 && DataModule1->tblDGlubNap2) DBGrid3->setTable(DataModule1->tblDGlubNap2);
    RestoreDesign();
}

void THistGlubF::ShowColumns(const QStringList& fields, const QHash<QString, QString>& titles)
{
    if (!DBGrid1->table()) return;
    QVector<dlg::Column> cols;
    for (const QString& f : fields)
        for (const Design& d : kColumns)
            if (f.compare(QString::fromUtf8(d.field), Qt::CaseInsensitive) == 0) cols << designColumn(d, titles.value(f));
    dlg::setColumns(DBGrid1, cols);
}

void THistGlubF::RestoreDesign()
{
    if (DBGrid1->table()) {
        QVector<dlg::Column> cols;
        for (const Design& d : kColumns) cols << designColumn(d);
        dlg::setColumns(DBGrid1, cols);
    }
    if (DBGrid2->table()) dlg::setColumns(DBGrid2, layerColumns(false));
    if (DBGrid3->table()) dlg::setColumns(DBGrid3, layerColumns(true));
    lstPrim0->clear();
    lstPrim1->clear();
    lblParamSloyGrunt->setText(QStringLiteral("Параметры слоев многослойного грунта"));
    DBGrid2->setFixedHeight(220);
    lblParamSloyGrunt1->hide();
    DBGrid3->hide();
    chkModelNto2->setEnabled(true);
    chkAutoScoreNv->setEnabled(true);
    setWindowTitle(QStringLiteral("Загрузка глубинного заземлителя."));
}

void THistGlubF::ShowSecondLayers(const QString& firstTitle, const QHash<QString, QString>& firstTitles)
{
    lblParamSloyGrunt->setText(firstTitle);
    if (DBGrid2->table() && !firstTitles.isEmpty()) {
        QVector<dlg::Column> cols = layerColumns(false);
        for (dlg::Column& c : cols) c.title = firstTitles.value(c.field, c.title);
        dlg::setColumns(DBGrid2, cols);
    }
    DBGrid2->setFixedHeight(96);
    lblParamSloyGrunt1->show();
    DBGrid3->show();
}

namespace {

// The note box as wide as its longest line, so that the lines read without sideways scrolling.
void fitHistGlubNote(QListWidget* list)
{
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
    auto* box = list->parentWidget();
    // Beside the lines: the box's margins, the list's frame, a vertical scroll bar, the items' margins.
    const QMargins margins = box->layout() ? box->layout()->contentsMargins() : QMargins();
    const int beside = margins.left() + margins.right() + 2 * list->frameWidth() + 2 * box->contentsMargins().left() +
                       list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 12;
    box->setFixedWidth(std::max(260, widest + beside));
}

// What the list's lines need beyond its view (below 0: room to spare).
int histGlubNoteWants(const QListWidget* list)
{
    int rows = 0;
    for (int r = 0; r < list->count(); ++r) rows += static_cast<const QAbstractItemView*>(list)->sizeHintForRow(r);
    return rows - list->viewport()->height();
}

// Each note's lines in view where the screen has the room: the part of the splitter with a
// note longer than its view takes what the other part's note leaves free, then the dialog grows
// as far as the screen goes.
void fitHistGlubNotesHeight(QDialog* dialog, QSplitter* split, QListWidget* upper, QListWidget* lower)
{
    const int wantUp = histGlubNoteWants(upper), wantLow = histGlubNoteWants(lower);
    if (wantUp <= 0 && wantLow <= 0) return;
    const QList<int> before = split->sizes();
    const int lowLeast = split->widget(1)->minimumSizeHint().height();
    const int upNeed = before[0] + std::max(0, wantUp), lowNeed = std::max(lowLeast, before[1] + wantLow);
    if (const int grow = upNeed + lowNeed - before[0] - before[1]; grow > 0) {
        dialog->resize(dialog->width(), std::min(dialog->height() + grow, ScreenRoom(dialog).height()));
        dialog->layout()->activate();
    }
    const QList<int> now = split->sizes();
    const int total = now[0] + now[1];
    // Each part what its note needs; short of room, shared by their needs.
    int up = total >= upNeed + lowNeed ? total - lowNeed : int(qint64(total) * upNeed / (upNeed + lowNeed));
    up = std::clamp(up, std::min(upNeed, total - lowLeast), std::max(0, total - lowLeast));
    split->setSizes({up, total - up});
}

}  // namespace

void THistGlubF::setVisible(bool visible)
{
    // The notes as wide as their lines before the dialog is fitted to its screen: widened as it
    // showed, after the fitting had given the table the rest of the screen's width, they pushed
    // the dialog past the screen's edge, and its body scrolled sideways and cut them.
    if (visible && !isVisible())
        for (QListWidget* list : {lstPrim0, lstPrim1}) fitHistGlubNote(list);
    QDialog::setVisible(visible);
}

void THistGlubF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    if (auto* split = findChild<QSplitter*>(); split && split->count() == 2) {
        layout()->activate();
        fitHistGlubNotesHeight(this, split, lstPrim0, lstPrim1);
    }
    // The values beside the names read whole (their columns as wide as their cells), and the
    // dialog opens as wide as the names ask where the screen has the room.
    dlg::openWideForNames(this, DBGrid1);
    FormActivate();
}

void THistGlubF::FormActivate()
{
    DbTable* t = DBGrid1->table();
    btnOK->setEnabled(t && t->isActive() && !t->isEmpty());
    showChecks();
}

void THistGlubF::showChecks()
{
    DbTable* t = DBGrid1->table();
    const bool any = t && t->isActive() && t->displayRowCount() > 0;
    chkModelNto2->setChecked(any && t->asBoolean(QStringLiteral("ModelNto2")));
    chkAutoScoreNv->setChecked(any && t->asBoolean(QStringLiteral("AutoScoreNv")));
}

void THistGlubF::DataSource1DataChange()
{
    DbTable* t = DBGrid1->table();
    btnOK->setEnabled(t && t->state() == DbState::Browse && !t->isEmpty());
    showChecks();
}

void THistGlubF::btnHelpClick() { help::showContext(109); }

namespace hist {

bool LoadGlub(int tip, const std::function<void(THistGlubF&)>& setup)
{
    if (!ReadForLoad([tip] { FilterGlub(tip); })) return false;
    THistGlubF* f = dlg::renew(HistGlubF);
    if (setup) setup(*f);
    const bool ok = f->exec() == QDialog::Accepted && HoldForLoad(DataModule1->tblDGlubNap0);
    f->RestoreDesign();
    if (ok) NoteOpened(DataModule1->tblDGlubNap0, tip);
    return ok;
}

}  // namespace hist
