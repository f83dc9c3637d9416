/*
 * Builds a dialog that shows a picture of the plan in a scrolling area over a read-only text. The
 * constructor lays out the widgets once, and setFault then supplies the picture and the text, so
 * it is to be called before the dialog is shown.
 */
#include "MessageU.h"

#include "HelpWindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace zu {

TMessageF::TMessageF(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("MessageF"), QStringLiteral("Ошибка в схеме проекта."), 911)
{
    auto* l = new QVBoxLayout(this);
    auto bold = [this](const QString& t) {
        auto* lb = new QLabel(t, this);
        QFont f = lb->font();
        f.setBold(true);
        lb->setFont(f);
        return lb;
    };
    l->addWidget(bold(QStringLiteral("Схема заземляющего устройства.")));
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns and deletes it.
    ImageZU = new TPaintedImage;
    ImageZU->setObjectName(QStringLiteral("ImageZU"));
    scroll->setWidget(ImageZU);
    l->addWidget(scroll, 1);
    l->addWidget(bold(QStringLiteral("Описание ошибки.")));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // The height limit and the stretch of 1 on the scroll area give the spare height to the
    // picture when the dialog grows.
    Memo1->setMaximumHeight(80);
    l->addWidget(Memo1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    auto* help = new QPushButton(QStringLiteral("Справка..."), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    help->setAutoDefault(false);  // Return closes, never opens help
    close->setDefault(true);
    // Closing goes through reject, so exec() returns Rejected; there is nothing here to accept.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { help::showContext(helpContext()); });
    row->addWidget(close);
    row->addWidget(help);
    l->addLayout(row);
    resize(760, 620);
}

void TMessageF::setFault(const PlanPainting& picture, const QString& text)
{
    // Both parts are replaced together, so a second call leaves nothing of the earlier fault on
    // show.
    ImageZU->setPainting(picture);
    Memo1->setPlainText(text);
}

}  // namespace zu
