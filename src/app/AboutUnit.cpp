/*
 * Builds the about dialog in code: a picture beside the program's name and description, with a
 * button below that closes it.
 */
#include "AboutUnit.h"

#include "Emblem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе."));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 16);
    auto* row = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(app::emblem(96));
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addSpacing(16);
    auto* texts = new QVBoxLayout;
    auto* name = new QLabel(QStringLiteral("Tolmar ZU 3.2"), this);
    name->setObjectName(QStringLiteral("ProductName"));
    // The size is in pixels, so the name stays 48 pixels high whatever the screen's font
    // resolution, in step with the 96 passed for the emblem.
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(48);
    f.setBold(true);
    name->setFont(f);
    QPalette pal = name->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(pal);
    texts->addWidget(name);
    auto* line = new QLabel(QStringLiteral("Программа расчета сопротивления заземляющих устройств"), this);
    line->setObjectName(QStringLiteral("Comments"));
    texts->addWidget(line);
    // Takes up the spare height, so both labels stay at the top beside the picture.
    texts->addStretch();
    row->addLayout(texts);
    root->addLayout(row);
    root->addSpacing(12);
    OKButton = new QPushButton(QStringLiteral("ОК"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    root->addWidget(OKButton, 0, Qt::AlignHCenter);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Has to come last: the hint is computed from the layout, and widgets added after it would not
    // be counted in the fixed size.
    setFixedSize(sizeHint());
}
