#include "KorGrUnt.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"
#include "SelRazUn.h"
#include "SizeText.h"
#include "TableColumns.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TKorGrFrm* KorGrFrm = nullptr;

namespace {

DbTable* level(int i)
{
    if (!DataModule1) return nullptr;
    DbTable* tables[] = {DataModule1->TableKorGrunt0, DataModule1->TableKorGrunt1, DataModule1->TableKorGrunt2,
                         DataModule1->TableKorGrunt3, DataModule1->TableKorGrunt4};
    return tables[i];
}

dlg::Column pick(const char* field, const char* title, QStringList items, int rows = 0)
{
    dlg::Column c(QString::fromUtf8(field), QString::fromUtf8(title), 220);
    c.pickList = std::move(items);
    c.pickOnly = true;
    c.dropDownRows = rows;
    return c;
}

QStringList constructionNames()
{
    QStringList names;
    for (const auto& c : sizetext::constructions()) names << c.name;
    return names;
}

}  // namespace

TKorGrFrm::TKorGrFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KorGrFrm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Коррозионная активность грунтов."));
    resize(900, 600);

    auto* top = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    DbGrid** grids[] = {&DBGrid1, &DBGrid2, &DBGrid3, &DBGrid4, &DBGrid5};
    DbNavigator** navs[] = {&DBNavigator1, &DBNavigator2, &DBNavigator3, &DBNavigator4, &DBNavigator5};
    for (int i = 0; i < 5; ++i) {
        *navs[i] = dlg::navigator(this, QStringLiteral("DBNavigator%1").arg(i + 1), level(i));
        *grids[i] = dlg::grid(this, QStringLiteral("DBGrid%1").arg(i + 1), level(i));
        const int row = i < 3 ? 0 : 2;
        const int column = i < 3 ? i : i - 3;
        g->addWidget(*navs[i], row, column);
        g->addWidget(*grids[i], row + 1, column);
        if (i > 0) (*grids[i])->installEventFilter(this);
    }
    if (level(0))
        dlg::setColumns(DBGrid1, {dlg::Column("Name", "Коррозионная активность грунта", 200),
                                  dlg::Column("Pmin", "р мин, Ом м", 80), dlg::Column("Pmax", "р макс, Ом м", 80)});
    HoldColumnsInView(DBGrid1);  // the three columns read side by side, without sideways scrolling
    if (level(1)) dlg::setColumns(DBGrid2, {pick("Vid", "Вид заземлителя", {"вертикальный", "горизонтальный"})});
    if (level(2)) dlg::setColumns(DBGrid3, {pick("Status", "Статус использования", {"рекомендуется", "допускается"})});
    if (level(3)) dlg::setColumns(DBGrid4, {pick("Construct", "Конструкция заземлителя", constructionNames(), 12)});
    if (level(4)) {
        dlg::Column sizes("Razmer", "Размеры заземлителя", 220, true);
        dlg::setColumns(DBGrid5, {sizes});
    }
    top->addLayout(g, 1);

    auto* sizeButtons = new QHBoxLayout;
    btnEdit = dlg::button(this, QStringLiteral("btnEdit"), QStringLiteral("Изменить..."));
    btnClear = dlg::button(this, QStringLiteral("btnClear"), QStringLiteral("Очистить"));
    sizeButtons->addWidget(btnEdit);
    sizeButtons->addWidget(btnClear);
    sizeButtons->addStretch();
    top->addLayout(sizeButtons);
    top->addWidget(dlg::noteBox(this, {QStringLiteral("р мин, Ом м - нижний предел значений удельного сопротивления грунта, Ом м."),
                                       QStringLiteral("р макс, Ом м - верхний предел значений удельного сопротивления грунта, Ом м.")},
                                QStringLiteral(" Примечание")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button1->setDefault(true);  // Return closes; the sizes are changed on purpose only
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnEdit, &QPushButton::clicked, this, &TKorGrFrm::btnEditClick);
    connect(btnClear, &QPushButton::clicked, this, &TKorGrFrm::btnClearClick);
    help::bind(this, 58, Button2);

    for (int i : {3, 4})
        if (DbTable* t = level(i)) {
            for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged})
                connect(t, signal, this, &TKorGrFrm::DataSource1DataChange);
        }
    DataSource1DataChange();
}

void TKorGrFrm::DataSource1DataChange()
{
    DbTable* constructs = level(3);
    DbTable* sizes = level(4);
    btnEdit->setEnabled(constructs && constructs->isActive() && !constructs->isEmpty());
    btnClear->setEnabled(sizes && sizes->isActive() && !sizes->isEmpty());
}

bool TKorGrFrm::ReplaceSizes(const QStringList& list)
{
    DbTable* constructs = level(3);
    DbTable* sizes = level(4);
    if (!constructs || !sizes || constructs->isEmpty()) return false;
    const QVariant kod = constructs->value(QStringLiteral("Kod"));
    db::Transaction tx;
    bool ok = true;
    while (ok && !sizes->isEmpty()) {
        sizes->first();
        ok = sizes->deleteRecord();
    }
    for (const QString& s : list) {
        if (!ok) break;
        ok = sizes->append() && sizes->setFieldValue(QStringLiteral("Kod0"), kod)
             && sizes->setFieldValue(QStringLiteral("Razmer"), s) && sizes->post();
    }
    if (ok) ok = tx.commit();
    if (!ok) {
        sizes->cancel();
        tx.rollback();  // a refused row keeps the old sizes
        sizes->refresh();
    }
    return ok;
}

void TKorGrFrm::btnEditClick()
{
    DbTable* constructs = level(3);
    DbTable* sizes = level(4);
    if (!constructs || !sizes || constructs->isEmpty()) return;
    const QString construct = constructs->asString(QStringLiteral("Construct"));
    TSelRazFm* dialog = dlg::ensure(SelRazFm);
    dialog->EditMaterial->setText(construct);
    QStringList stored;
    for (int r = 0; r < sizes->recordCount(); ++r) stored << sizes->displayTextAt(r, sizes->fieldIndex(QStringLiteral("Razmer")));
    dialog->setItems(sizetext::sizesOf(construct), stored);
    if (dialog->exec() != QDialog::Accepted) return;
    ReplaceSizes(dialog->checkedItems());
}

void TKorGrFrm::btnClearClick() { ReplaceSizes({}); }

bool TKorGrFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The lower levels take their values from the pick lists only.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_F2: case Qt::Key_Return: case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;  // leaving, the list of a cell, saving and closing are no typing
        default: break;
        }
        for (DbGrid* g : {DBGrid2, DBGrid3, DBGrid4, DBGrid5})
            if (watched == g) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TKorGrFrm::Button2Click() { help::showContext(58); }
