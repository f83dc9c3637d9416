/*
 * Builds a dialog for editing DataModule1->RoIncTable in place, with a bar of record buttons, a
 * grid, a legend and the close and help buttons. The record buttons work on the table and not on
 * the grid: they look it up at each click and do nothing while there is no data module or the
 * table is inactive. The grid gets its table when the dialog is shown, not when it is built.
 * Button1 and the save button share post(), so a record in edit is written before Button1 closes
 * the dialog.
 */
#include "RoIncUnt.h"

#include "HelpWindow.h"
#include "Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbTable.h"
#include "ReloadOnShow.h"
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int HelpContext = 57;
}

TRoIncFrm::TRoIncFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RoIncFrm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Настройка шагов изменения удельного сопротивления грунта."));
    auto* box = new QVBoxLayout(this);
    auto* nav = new QHBoxLayout;
    // Sets the member through the reference `b`, so the connections further down find it filled;
    // the order of the calls is the order on the bar.
    const auto tool = [&](QToolButton*& b, const char* name, const char* text, const char* hint) {
        b = new QToolButton(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(hint));
        nav->addWidget(b);
    };
    tool(btnInsert, "btnInsert", "+", "Вставка записи");
    tool(btnDelete, "btnDelete", "−", "Удаление записи");
    tool(btnEdit, "btnEdit", "▲", "Редактирование записи");
    tool(btnPost, "btnPost", "✓", "Сохранение записи");
    tool(btnCancel, "btnCancel", "✗", "Отмена изменений");
    nav->addStretch(1);
    box->addLayout(nav);
    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    box->addWidget(DBGrid1, 1);

    auto* note = new QGroupBox(QStringLiteral(" Примечание "), this);
    auto* notes = new QVBoxLayout(note);
    for (const char* t : {"Минимум - нижний предел максимального удельного сопротивления грунта, Ом м.",
                          "Максимум - верхний предел максимального удельного сопротивления грунта, Ом м.",
                          "Шаг 1 - максимальный шаг изменения удельного сопротивления грунта, Ом м.",
                          "Шаг 2 - средний шаг изменения удельного сопротивления грунта, Ом м.",
                          "Шаг 3 - минимальный шаг изменения удельного сопротивления грунта, Ом м."})
        notes->addWidget(new QLabel(QString::fromUtf8(t), note));
    box->addWidget(note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Справка..."), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    box->addLayout(buttons);

    // A refused record leaves the dialog open, so the user can correct it or cancel the edit.
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (post()) accept();
    });
    help::bind(this, HelpContext, Button2);
    // Every change goes through the data module's cursor, so the table's record checks apply.
    const auto table = [] { return DataModule1 ? DataModule1->RoIncTable : nullptr; };
    // The lambda `table` is captured, not a pointer, so a table that appears after the dialog was
    // built is still found.
    connect(btnInsert, &QToolButton::clicked, this, [table] {
        if (DbTable* t = table(); t && t->isActive()) t->insert();
    });
    // Asks isEmpty() as well: an empty table is active but has no record to delete.
    connect(btnDelete, &QToolButton::clicked, this, [table] {
        if (DbTable* t = table(); t && t->isActive() && !t->isEmpty()) t->deleteRecord();
    });
    connect(btnEdit, &QToolButton::clicked, this, [table] {
        if (DbTable* t = table(); t && t->isActive()) t->edit();
    });
    connect(btnPost, &QToolButton::clicked, this, &TRoIncFrm::post);
    connect(btnCancel, &QToolButton::clicked, this, [table] {
        if (DbTable* t = table(); t && t->isActive()) t->cancel();
    });
}

// Titles and the hidden key column are set again on each show; without a table the dialog still
// opens, with the grid as it was.
void TRoIncFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    DbTable* t = DataModule1 ? DataModule1->RoIncTable : nullptr;
    if (!t) return;
    const std::pair<const char*, const char*> titles[] = {
        {"MinValue", "Минимум"}, {"MaxValue", "Максимум"}, {"Inc1", "Шаг 1"}, {"Inc2", "Шаг 2"}, {"Inc3", "Шаг 3"}};
    for (const auto& [field, title] : titles) t->setDisplayLabel(QString::fromLatin1(field), QString::fromUtf8(title));
    t->setFieldVisible(QStringLiteral("Kod"), false);
    // Showing the dialog again with the same table leaves the grid's binding alone.
    if (DBGrid1->table() != t) DBGrid1->setTable(t);
}

// True when nothing is left unposted (a refused post keeps the row in edit and says why).
bool TRoIncFrm::post()
{
    DbTable* t = DataModule1 ? DataModule1->RoIncTable : nullptr;
    // No table, an inactive one and one in Browse all count as nothing to post, so Button1 can
    // still close.
    if (!t || !t->isActive() || t->state() == DbState::Browse) return true;
    return t->post();
}

TRoIncFrm* RoIncFrm()
{
    // Made at the first call, which needs a running QApplication, and kept without a parent; later
    // calls return the same dialog.
    static TRoIncFrm* form = new TRoIncFrm;
    return form;
}
