#include "ParRdopU.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DlgInputs.h"
#include "HelpWindow.h"
#include "NormCalc.h"
#include "ReloadOnShow.h"
#include "ScreenFit.h"
#include "TableColumns.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

void label(DbTable* t, const char* field, const QString& text)
{
    if (t && t->fieldIndex(QString::fromLatin1(field)) >= 0) t->setDisplayLabel(QString::fromLatin1(field), text);
}

}  // namespace

TParRdopF* ParRdopF = nullptr;

TParRdopF* TParRdopF::instance() { return dlg::ensure(ParRdopF); }

DbTable* TParRdopF::NormTable(int item)
{
    if (!DataModule1) return nullptr;
    switch (item) {
    case 0: return DataModule1->tblAfter1_ezn;
    case 1: return DataModule1->tblAfter1_in;
    case 2: return DataModule1->tblBefaf1_in;
    case 3: return DataModule1->tblBefore1_zn;
    case 4: return DataModule1->tblP_bef1_zn;
    case 5: return DataModule1->tblBef1_in;
    case 6: return DataModule1->tblOp_VL1;
    default: return nullptr;
    }
}

int TParRdopF::ItemOfNormsType(int normsType)
{
    static const int items[] = {0, 1, 2, 2, 3, 4, 5, 6};
    return normsType >= 0 && normsType < 8 ? items[normsType] : -1;
}

void TParRdopF::prepareTables()
{
    if (!DataModule1) return;
    for (int i = 0; i < 7; ++i) {
        DbTable* t = NormTable(i);
        label(t, "Pmin", QStringLiteral("Pмин, Ом м"));
        label(t, "Pmax", QStringLiteral("Pмакс, Ом м"));
        label(t, "R", QStringLiteral("R, Ом"));
        label(t, "Prim", QStringLiteral("Трактовка"));
        label(t, "Ulin", QStringLiteral("Uлин, В"));
        label(t, "Smin", QStringLiteral("Sмин, кВА"));
        label(t, "Smax", QStringLiteral("Sмакс, кВА"));
        label(t, "R0", QStringLiteral("R0, Ом"));
        label(t, "P", QStringLiteral("Вкл. p"));
    }
    label(DataModule1->tblP_bef1_zn, "R1", QStringLiteral("R, Ом"));
    label(DataModule1->tblP_bef1_zn, "R", QStringLiteral("Rобщ, Ом"));
    label(DataModule1->tblP_bef1_zn, "K", QStringLiteral("Kобщ"));
}

TParRdopF::TParRdopF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParRdopF"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Настройка таблиц определения допустимого сопротивления заземляющих устройств."));
    prepareTables();
    // The sources beside the types on top, the tables below them across the whole width: every
    // «Трактовка» reads whole on a narrow screen too (beside the type list it was a letter wide
    // at 1024 × 600).
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;

    grpSource = new QGroupBox(QStringLiteral("Источники настройки"), this);
    grpSource->setObjectName(QStringLiteral("grpSource"));
    auto* sourceBox = new QVBoxLayout(grpSource);
    navSource = dlg::navigator(grpSource, QStringLiteral("navSource"), nullptr);
    gridSource = dlg::grid(grpSource, QStringLiteral("gridSource"), nullptr);
    sourceBox->addWidget(navSource);
    sourceBox->addWidget(gridSource);
    top->addWidget(grpSource, 1);

    RadioGroup1 = new QGroupBox(QStringLiteral(" Тип электроустановки "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    QFont bold = RadioGroup1->font();
    bold.setBold(true);
    RadioGroup1->setFont(bold);
    auto* typeBox = new QVBoxLayout(RadioGroup1);
    typeGroup = new QButtonGroup(RadioGroup1);
    const QStringList& types = norms::InstallationTypes();
    const QStringList items{types[0], types[1], types[3], types[4], types[5], types[6], types[7]};
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], RadioGroup1);
        QFont normal = r->font();
        normal.setBold(false);
        r->setFont(normal);
        typeGroup->addButton(r, i);
        typeBox->addWidget(r);
    }
    typeGroup->button(0)->setChecked(true);
    top->addWidget(RadioGroup1);
    root->addLayout(top);

    grpObj = new QGroupBox(QStringLiteral("Таблица объектов"), this);
    grpObj->setObjectName(QStringLiteral("grpObj"));
    auto* objBox = new QVBoxLayout(grpObj);
    navObj = dlg::navigator(grpObj, QStringLiteral("navObj"), nullptr);
    gridObj = dlg::grid(grpObj, QStringLiteral("gridObj"), nullptr);
    objBox->addWidget(navObj);
    objBox->addWidget(gridObj);
    root->addWidget(grpObj, 1);

    grpNorm = new QGroupBox(QStringLiteral("Таблица настройки"), this);
    grpNorm->setObjectName(QStringLiteral("grpNorm"));
    auto* normBox = new QVBoxLayout(grpNorm);
    navNorm = dlg::navigator(grpNorm, QStringLiteral("navNorm"), nullptr);
    gridNorm = dlg::grid(grpNorm, QStringLiteral("gridNorm"), nullptr);
    // Line voltage and "Вкл. p" are chosen from their lists only.
    dlg::BlockTyping(gridNorm, {QStringLiteral("Ulin"), QStringLiteral("P")});
    normBox->addWidget(navNorm);
    normBox->addWidget(gridNorm);
    root->addWidget(grpNorm, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addWidget(btnClose);
    buttons->addWidget(btnHelp);
    root->addLayout(buttons);
    help::bind(this, 101, btnHelp);
    resize(980, 600);

    if (DataModule1) {
        navSource->setTable(DataModule1->tblRdopVar);
        gridSource->setTable(DataModule1->tblRdopVar);
        dlg::setColumns(gridSource, {dlg::col(QStringLiteral("VarName"), QStringLiteral("Источник настройки"))});
        navObj->setTable(DataModule1->tblOp_VL0);
        gridObj->setTable(DataModule1->tblOp_VL0);
        dlg::setColumns(gridObj, {dlg::col(QStringLiteral("Name"), QStringLiteral("Наименование объекта"))});
    }
    // The one column of the sources and of the objects: the grid at least as wide as its title and
    // names need, the column taking the grid's whole width.
    for (DbGrid* g : {gridSource, gridObj}) {
        g->resizeColumnsToContents();
        HoldColumnTitlesWhole(g);
        HoldColumnsInView(g);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    connect(typeGroup, &QButtonGroup::idClicked, this, &TParRdopF::RadioGroup1Click);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    RadioGroup1Click();
}

int TParRdopF::itemIndex() const { return typeGroup->checkedId(); }

void TParRdopF::setItemIndex(int item)
{
    if (QAbstractButton* b = typeGroup->button(item)) b->setChecked(true);
}

void TParRdopF::RadioGroup1Click()
{
    DbTable* t = NormTable(itemIndex());
    if (!t) return;
    navNorm->setTable(t);
    gridNorm->setTable(t);
    // Every field but the keys, titled by its label; pick lists where the Part of the table has them.
    QVector<dlg::Column> columns;
    for (int i = 0; i < t->fieldCount(); ++i) {
        const QString f = t->fieldName(i);
        if (f == u"Kod" || f == u"Kod0") continue;
        dlg::Column c = dlg::col(f);
        if (f == u"Pmin") c.pickList = QStringList{"0", "100", "500", "1000", "5000", "10000"};
        if (f == u"Pmax") c.pickList = QStringList{"100", "500", "1000", "5000", "10000"};
        if (f == u"P") c.pickList = QStringList{QStringLiteral("+"), QString()};
        if (f == u"Ulin") c.pickList = QStringList{"660/380", "380/220", "220/127"};
        c.pickOnly = f == u"P" || f == u"Ulin";
        // The interpretation's sentences take the room the numbers leave: with 115 px of the grid
        // free it showed «при р<=500…»; the numbers as wide as they and their titles need (at
        // 100 px each for five characters it read «при р‹=10…»).
        c.fillsRoom = f == u"Prim";
        c.fitsValues = !c.fillsRoom;
        columns << c;
    }
    dlg::setColumns(gridNorm, columns);
    // The objects table only for the supports; the norm grid takes its room otherwise.
    grpObj->setVisible(itemIndex() == 6);
    holdInterpretationWhole(t);
}

void TParRdopF::holdInterpretationWhole(DbTable* t)
{
    const int field = t->fieldIndex(QStringLiteral("Prim"));
    const int prim = field < 0 ? -1 : gridNorm->tableModel()->columnOfField(field);
    if (prim < 0) return;
    // The dialog takes the screen's room the sentences need (at 1280 × 720 they read «при р‹=10…»
    // with 150 px of the screen free on each side); where the screen has less, each wraps into
    // its row's height, never narrower than its longest word.
    const int whole = static_cast<const QAbstractItemView*>(gridNorm)->sizeHintForColumn(prim) + 1;
    GiveWayDownTo(gridNorm, prim, 0);
    const int others = ColumnsWidth(gridNorm) - GivesWayDownTo(gridNorm, prim);
    const auto across = [](const QLayout* l) { return l->contentsMargins().left() + l->contentsMargins().right(); };
    const int rest = across(layout()) + across(grpNorm->layout()) + grpNorm->contentsMargins().left() +
                     grpNorm->contentsMargins().right() + 4;
    const int room = ScreenRoom(this).width() - rest - others;
    const int title = gridNorm->horizontalHeader()->sectionSizeHint(prim);
    const QFontMetrics fm(gridNorm->font());
    int word = 0;
    for (int row = 0; row < gridNorm->model()->rowCount(); ++row)
        for (const QString& w : gridNorm->model()->index(row, prim).data().toString().split(u' ', Qt::SkipEmptyParts))
            word = std::max(word, fm.horizontalAdvance(w) + 2 * fm.averageCharWidth());
    GiveWayDownTo(gridNorm, prim, std::max({title, word, std::min(whole, room)}));
    gridNorm->setWordWrap(true);
    gridNorm->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

int TParRdopF::Execute(int normsType, const QString& object, const QVariant& objectKod)
{
    const int item = ItemOfNormsType(normsType);
    if (item >= 0) setItemIndex(item);
    if (normsType == 7 && DataModule1 && !(objectKod.isValid() && DataModule1->tblOp_VL0->locate(QStringLiteral("Kod"), objectKod))
        && !object.isEmpty())
        DataModule1->tblOp_VL0->locate(QStringLiteral("Name"), object);
    RadioGroup1Click();
    return exec();
}
