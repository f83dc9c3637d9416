#include "FormWidgets.h"

#include "FieldChecks.h"
#include "NumText.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* MakeInputEdit(QWidget* parent, const QString& name, const QString& text)
{
    static const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(80);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, MoneyGreen);
    e->setPalette(pal);
    InstallFloatKeyFilter(e);
    return e;
}

QLineEdit* MakeResultEdit(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(width);
    return e;
}

double FieldNumber(const QLineEdit* edit) { return num::parseOr(edit->text(), 0); }

QPushButton* MakeScoreButton(QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("Расчет"), parent);
    b->setObjectName(QStringLiteral("btnScore"));
    b->setToolTip(QStringLiteral("Выполнить расчет"));
    return b;
}

QPushButton* MakePotentialButton(QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("Потенциалы"), parent);
    b->setObjectName(QStringLiteral("btnPotencial"));
    b->setToolTip(QStringLiteral("Потенциальные кривые заземлителя"));
    return b;
}
