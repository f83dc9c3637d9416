/*
 * Builds a dialog that shows one of three impedance tables, picked with radio buttons. A click,
 * the constructor and each showing of the window by the program all end in RadioGroup1Click, which
 * gives the grid and the navigator the same table. The tables belong to DataModule1, and while
 * that is null the dialog stays without one.
 */
#include "Z05Unit.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

TZ05Form* Z05Form = nullptr;

TZ05Form::TZ05Form(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Z05Form"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Входное сопротивление технологической эстакады."));
    resize(399, 407);

    auto* top = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral(" Продольное сопротивление технологической эстакады "), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QVBoxLayout(RadioGroup1);
    radioItems = new QButtonGroup(this);
    const char* items[] = {"Zo = 1,5 Ом/км (одна-две проложенные стальные трубы)",
                           "Zo = 0,75 Ом/км (три-четыре проложенные стальные трубы)",
                           "Zo = 0,5 Ом/км (пять и более проложенных стальных труб)"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(items[i]), RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        // The id equals the position in items, and RadioGroup1Click picks the table by it.
        // Reordering the texts means reordering its cases too.
        radioItems->addButton(b, i);
        rl->addWidget(b);
    }
    radioItems->button(0)->setChecked(true);
    connect(radioItems, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    top->addWidget(RadioGroup1);

    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), nullptr);
    top->addWidget(DBNavigator1);
    DBGrid1 = dlg::grid(this, QStringLiteral("DBGrid1"), nullptr);
    top->addWidget(DBGrid1, 1);
    top->addWidget(dlg::noteBox(this, {QStringLiteral("L, км - длина эстакады."),
                                       QStringLiteral("Rпер., Ом км - переходное сопротивление эстакады."),
                                       QStringLiteral("Zвх, Ом - входное сопротивление эстакады.")}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    help::bind(this, 39, Button2);
    // Checking the first button above raised no click signal, so the first table has to be loaded
    // by this call.
    RadioGroup1Click();
}

int TZ05Form::itemIndex() const { return radioItems->checkedId(); }

// An unknown index is ignored. Checking a button from code emits no idClicked, so the grid keeps
// its table until RadioGroup1Click runs or the dialog is shown again.
void TZ05Form::setItemIndex(int index)
{
    if (auto* b = radioItems->button(index)) b->setChecked(true);
}

DbTable* TZ05Form::shownTable() const { return DBGrid1->table(); }

void TZ05Form::RadioGroup1Click()
{
    if (!DataModule1) return;
    DbTable* t = nullptr;
    switch (itemIndex()) {
    case 0: t = DataModule1->TableZ15; break;
    case 1: t = DataModule1->TableZ075; break;
    case 2: t = DataModule1->TableZ05; break;
    default: return;
    }
    // Repeated calls for the table already shown end here, so showing the dialog again leaves the
    // grid and its columns as they are.
    if (!t || t == DBGrid1->table()) return;
    DBNavigator1->setTable(t);
    DBGrid1->setTable(t);
    dlg::Column l = dlg::col(QStringLiteral("L"), QStringLiteral("L, км"));
    l.pickList = QStringList{"0,05", "0,07", "0,1", "0,2", "0,3", "0,5", "0,7", "1", "1,5", "2", "3", "5"};
    dlg::Column rp = dlg::col(QStringLiteral("Rp"), QStringLiteral("Rпер., Ом км"));
    rp.pickList = QStringList{"0,01", "0,025", "0,05", "0,1", "0,25", "0,5", "1", "2,5", "5", "10"};
    dlg::setColumns(DBGrid1, {l, rp, dlg::col(QStringLiteral("Zo"), QStringLiteral("Zвх., Ом"))});
}

void TZ05Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and need no new choice of table.
    if (!e->spontaneous()) FormActivate();
}

void TZ05Form::FormActivate() { RadioGroup1Click(); }

void TZ05Form::Button2Click() { help::showContext(39); }
