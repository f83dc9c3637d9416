/*
 * Lists electrode lengths with tick boxes and takes one new length for the ticked ones; it changes
 * no electrode itself. setItems fills the list, and ticked and newLength give the answer back to
 * the caller. OK is enabled only while at least one row is ticked, which updateOk works out afresh
 * from the list after each change.
 */
#include "VertEqU.h"

#include "FieldChecks.h"
#include "NumText.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace zu {

TVertEqFm::TVertEqFm(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("VertEqFm"), QStringLiteral("Изменение длины вертикальных электродов."), 912)
{
    auto* l = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("Выбор значений длины вертикальных электродов проекта, которые подлежат "
                                           "изменению (в скобках - количество электродов указанной длины в проекте):"),
                            this);
    head->setWordWrap(true);
    l->addWidget(head);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // Wrapping with a downward flow continues a long list in further columns.
    CheckListBox1->setFlow(QListView::TopToBottom);
    CheckListBox1->setWrapping(true);
    l->addWidget(CheckListBox1, 1);
    auto* row = new QHBoxLayout;
    auto* all = new QPushButton(QStringLiteral("Всё"), this);
    all->setObjectName(QStringLiteral("btnAll"));
    all->setToolTip(QStringLiteral("Выбрать все элементы списка"));
    auto* none = new QPushButton(QStringLiteral("Ничего"), this);
    none->setObjectName(QStringLiteral("btnNichego"));
    none->setToolTip(QStringLiteral("Сбросить все элементы списка"));
    row->addWidget(all);
    row->addWidget(none);
    row->addStretch(1);
    l->addLayout(row);
    auto* f = new QFormLayout;
    EditL = numberEdit(this, QStringLiteral("EditL"), QStringLiteral("3"));
    f->addRow(QStringLiteral("Новое значение длины вертикальных электродов, м:"),
              withSpins(EditL, QStringLiteral("btnL"), SpinDown::Positive));
    l->addLayout(f);
    auto* note = new QLabel(QStringLiteral("Справка: новое значение длины будет присвоено тем вертикальным "
                                           "электродам проекта, текущее значение длины которых выбрано в списке."),
                            this);
    note->setWordWrap(true);
    l->addWidget(note);
    addButtons(l);
    // addButtons creates the button but doesn't return it, so it is found by name. This must come
    // after addButtons and before updateOk can run, because updateOk uses the pointer unchecked.
    btnOK = findChild<QPushButton*>(QStringLiteral("btnOK"));
    // Captures only this, so the connections below can keep their own copies after the constructor
    // has ended.
    auto tickAll = [this](bool on) {
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        updateOk();
    };
    connect(all, &QPushButton::clicked, this, [tickAll] { tickAll(true); });
    connect(none, &QPushButton::clicked, this, [tickAll] { tickAll(false); });
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { updateOk(); });
    resize(520, 380);
}

void TVertEqFm::setItems(const std::vector<LengthItem>& items, double lastLength)
{
    // Adding rows and setting their ticks would emit itemChanged time after time, each running
    // updateOk on a half filled list. With the signals held, updateOk has to be called by hand at
    // the end.
    const QSignalBlocker hold(CheckListBox1);
    CheckListBox1->clear();
    for (const LengthItem& i : items) {
        // Giving the list as parent both appends the row and makes the list its owner, so clear()
        // deletes it.
        auto* it = new QListWidgetItem(i.text(), CheckListBox1);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // An item shows a tick box only once it has a check state, so Unchecked is set explicitly.
        it->setCheckState(Qt::Unchecked);
    }
    EditL->setText(num::general(lastLength));
    updateOk();
}

// Entry i belongs to item i as passed to setItems: with the second of three rows ticked the result
// is false, true, false. The caller must therefore keep its own items in the same order.
std::vector<bool> TVertEqFm::ticked() const
{
    std::vector<bool> out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        out.push_back(CheckListBox1->item(i)->checkState() == Qt::Checked);
    return out;
}

double TVertEqFm::newLength() const { return num::parseOr(EditL->text(), 0); }

// A positive length is demanded here, before accept closes the dialog; newLength by itself doesn't
// check the range.
bool TVertEqFm::CloseQuery() { return CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true); }

void TVertEqFm::updateOk()
{
    const auto t = ticked();
    // An empty list has nothing ticked, so it leaves OK disabled too.
    btnOK->setEnabled(std::find(t.begin(), t.end(), true) != t.end());
}

}  // namespace zu
