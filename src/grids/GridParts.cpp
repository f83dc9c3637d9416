#include "GridParts.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace grids {

QString shownNumber(double x) { return std::isfinite(x) ? num::general(x) : QString(); }

QLabel* makeRangeLabel(QWidget* parent, const QString& name, const QString& hint)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(pal);
    return l;
}

QSpinBox* makeCountSpin(QWidget* parent, const QString& name, int value, int minimum, int maximum, const QString& what)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    // The typed number is checked on leaving, as the bounds message says; the box itself
    // takes any count up to a few digits more.
    s->setRange(0, 999999);
    s->setValue(value);
    s->setMaximumWidth(90);
    s->setKeyboardTracking(true);
    s->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    s->setPalette(pal);
    BindExitHandler(s, [s, minimum, maximum, what] {
        if (s->cleanText().isEmpty()) {
            msg::error(QStringLiteral("Ошибка. Ввод значения обязателен."));
            FocusField(s);
            return;
        }
        if (s->value() < minimum || s->value() > maximum) {
            msg::error(QStringLiteral("Ошибка. Допустимые значения ") + what + QStringLiteral(" - ") + QString::number(minimum)
                       + QStringLiteral(" .. ") + QString::number(maximum) + u'.');
            FocusField(s);
        }
    });
    return s;
}

int countValue(const QSpinBox* spin) { return spin->cleanText().isEmpty() ? 0 : spin->value(); }

QPushButton* makeModelButton(QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("Модель..."), parent);
    b->setObjectName(QStringLiteral("btnModel"));
    b->setToolTip(QStringLiteral("Модель заземляющего устройства"));
    return b;
}

QPushButton* makeTouchButton(QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("Проверка Uпр.доп..."), parent);
    b->setObjectName(QStringLiteral("btnUpr_dop"));
    b->setToolTip(QStringLiteral("Проверка допустимого напряжения прикосновения"));
    return b;
}

}  // namespace grids
