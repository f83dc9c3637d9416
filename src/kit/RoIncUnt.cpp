#include "RoIncUnt.h"

#include "KitHooks.h"
#include "Messages.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int HelpContext = 57;
}

TRoIncFrm::TRoIncFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("RoIncFrm"));
    setWindowTitle(QStringLiteral("Настройка шагов изменения удельного сопротивления грунта."));
    auto* box = new QVBoxLayout(this);
    auto* nav = new QHBoxLayout;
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
    DBGrid1 = new QTableView(this);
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

    connect(Button1, &QPushButton::clicked, this, [this] {
        post();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext); });
    connect(btnInsert, &QToolButton::clicked, this, [this] {
        if (!model_) return;
        const int row = std::max(DBGrid1->currentIndex().row(), 0);
        model_->insertRow(row);
        DBGrid1->setCurrentIndex(model_->index(row, 1));
        DBGrid1->edit(DBGrid1->currentIndex());
    });
    connect(btnDelete, &QToolButton::clicked, this, [this] {
        if (!model_ || !DBGrid1->currentIndex().isValid()) return;
        model_->removeRow(DBGrid1->currentIndex().row());
        post();
    });
    connect(btnEdit, &QToolButton::clicked, this, [this] {
        if (DBGrid1->currentIndex().isValid()) DBGrid1->edit(DBGrid1->currentIndex());
    });
    connect(btnPost, &QToolButton::clicked, this, &TRoIncFrm::post);
    connect(btnCancel, &QToolButton::clicked, this, [this] {
        if (model_) model_->revertAll();
    });
}

void TRoIncFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!model_) {
        model_ = new QSqlTableModel(this, QSqlDatabase::database(QStringLiteral("TolmarZU32"), false));
        model_->setTable(QStringLiteral("ro_inc"));
        model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
        DBGrid1->setModel(model_);
    }
    model_->select();
    const std::pair<const char*, const char*> titles[] = {
        {"MinValue", "Минимум"}, {"MaxValue", "Максимум"}, {"Inc1", "Шаг 1"}, {"Inc2", "Шаг 2"}, {"Inc3", "Шаг 3"}};
    for (const auto& [field, title] : titles) {
        const int c = model_->fieldIndex(QString::fromLatin1(field));
        if (c < 0) continue;
        model_->setHeaderData(c, Qt::Horizontal, QString::fromUtf8(title));
        DBGrid1->setColumnWidth(c, 82);
    }
    const int key = model_->fieldIndex(QStringLiteral("Kod"));
    if (key >= 0) DBGrid1->hideColumn(key);
}

void TRoIncFrm::post()
{
    if (!model_ || !model_->isDirty()) return;
    if (!model_->submitAll()) {
        msg::error(QStringLiteral("Ошибка записи в таблицу: ") + model_->lastError().text());
        model_->revertAll();
    }
}

TRoIncFrm* RoIncFrm()
{
    static TRoIncFrm* form = new TRoIncFrm;
    return form;
}
