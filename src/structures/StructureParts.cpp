#include "StructureParts.h"

#include "FieldChecks.h"
#include "SpinStep.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace structures {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* makeInput(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    e->setPalette(pal);
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

QLineEdit* makeOutput(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    return e;
}

int addRow(QGridLayout* grid, QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins)
{
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    int col = 2;
    for (TSpinButton* s : spins) grid->addWidget(s, row, col++);
    return row;
}

}  // namespace structures
