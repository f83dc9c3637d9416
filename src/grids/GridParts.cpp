#include "GridParts.h"

#include "FormRegistry.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "WordReport.h"
#include "Messages.h"
#include "NumText.h"

#include <QBoxLayout>
#include <QFrame>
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

ResultRow makeResultRow(QWidget* parent)
{
    ResultRow r;
    r.row = new QHBoxLayout;
    QLabel* label = MakeLabel(parent, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    r.result = MakeResultEdit(parent, QStringLiteral("EditVS1"), QStringLiteral("0.00"));
    r.result->setMinimumWidth(70);
    r.result->setFont(bold);
    r.score = MakeScoreButton(parent);
    r.model = makeModelButton(parent);
    r.touch = makeTouchButton(parent);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(r.result), static_cast<QWidget*>(r.score),
                       static_cast<QWidget*>(r.model), static_cast<QWidget*>(r.touch)})
        r.row->addWidget(w);
    r.row->addStretch();
    return r;
}

FormulaPanel makeFormulaPanel(QWidget* parent, const QString& formula, bool kLine)
{
    FormulaPanel p;
    p.frame = new QFrame(parent);
    p.frame->setObjectName(QStringLiteral("PanelRaschet"));
    p.frame->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QVBoxLayout(p.frame);
    panel->addWidget(MakeLabel(p.frame, QStringLiteral("Label11"), formula));
    if (kLine)
        panel->addWidget(MakeLabel(p.frame, QStringLiteral("Label12"),
                                   QStringLiteral("где K = 0,444 - 0,84*Тотн.  при  0 <= Тотн. <= 0,1  или  K = 0,385 - "
                                                  "0,25*Тотн.  при  0,1 < Тотн. <= 0,5")));
    auto* order = new QHBoxLayout;
    order->addWidget(MakeLabel(p.frame, QStringLiteral("Label13"), QStringLiteral("Порядок расчета:")));
    p.line = new QLineEdit(p.frame);
    p.line->setObjectName(QStringLiteral("EditRaschet"));
    p.line->setReadOnly(true);
    order->addWidget(p.line, 1);
    panel->addLayout(order);
    return p;
}

void writeResistance(ReportWriter& word, bool pictures, const QString& typedFormula,
                     const std::function<void(draw::Bitmap&)>& drawer, const QString& order)
{
    WordTypeText(QStringLiteral("Сопротивление заземляющего устройства:\r"), word);
    word.alignCenter();
    if (pictures) {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawer(bm);
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(typedFormula + QStringLiteral(";\r"), word);
    }
    WordTypeText(order + QStringLiteral(".\r"), word);
    word.alignLeft();
}

void bindDrawers(const QString& className, std::initializer_list<std::pair<const char*, GridDrawer>> drawers)
{
    for (const auto& [name, fn] : drawers)
        app::bindDrawer(className + u'.' + QLatin1String(name), [fn = fn](draw::Bitmap& bm, int) { fn(bm); });
}

}  // namespace grids
