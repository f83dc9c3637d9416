/*
 * Builds the labels, edits and buttons that calculation forms share, and lets a partial result be
 * shown short but reported in more digits. ShowPart writes a rounded text into an edit and stores
 * the number, its decimals and that text as dynamic properties of the same edit. PartText compares
 * the stored text with what the edit shows now, to decide whether the number still counts. The two
 * Hold functions search the children a window already has, so they belong after the window has
 * been filled.
 */
#include "FormWidgets.h"

#include "FieldChecks.h"
#include "NumText.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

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
    // ClickFocus leaves the edit out of the Tab chain, so Tab passes it by, while a click still
    // lets the user select and copy the number.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(width);
    return e;
}

ResistanceResult MakeResistanceResult(QWidget* parent)
{
    QLabel* label = MakeLabel(parent, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* e = new QLineEdit(QStringLiteral("0.00"), parent);
    e->setObjectName(QStringLiteral("EditVS1"));
    e->setReadOnly(true);
    e->setFont(bold);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMinimumWidth(80);  // the result must show whole in the narrowest window
    e->setMaximumWidth(110);
    return {label, e};
}

double FieldNumber(const QLineEdit* edit) { return num::parseOr(edit->text(), 0); }

void ShowPart(QLineEdit* edit, double value, int decimals)
{
    // A part too small for its decimals keeps its significant digits: never 0 for a value above it.
    const QString text = num::computed(num::roundVisible(value, decimals));
    edit->setText(text);
    edit->setProperty("partValue", value);
    edit->setProperty("partDecimals", decimals);
    edit->setProperty("partText", text);
}

namespace {

// The text of a partial result written with at least `digits` significant digits.
QString formWidgetsPartText(const QLineEdit* edit, int digits)
{
    // An edit that ShowPart never touched has no partText property; it reads as an empty string,
    // so the plain text is returned.
    const QString text = edit->text();
    // A field cleared or written since keeps no number of its own.
    if (text.isEmpty() || edit->property("partText").toString() != text) return text;
    return num::detailed(edit->property("partValue").toDouble(), edit->property("partDecimals").toInt(), digits);
}

}  // namespace

QString PartText(const QLineEdit* edit) { return formWidgetsPartText(edit, 4); }

QString PartText(const QLineEdit* edit, const QString& result, int extra)
{
    // An operand gets more digits than the result it leads to: a result written with 3 digits and
    // the default extra of 1 gives 4.
    return formWidgetsPartText(edit, num::writtenDigits(result) + extra);
}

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

void HoldTabTitlesWhole(QWidget* window)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(false);
    }
}

void HoldTextBoxesReadable(QWidget* window)
{
    for (QAbstractScrollArea* box : window->findChildren<QAbstractScrollArea*>()) {
        if (!qobject_cast<QPlainTextEdit*>(box) && !qobject_cast<QTextEdit*>(box)) continue;
        const int margin = qobject_cast<QPlainTextEdit*>(box)
                               ? int(static_cast<QPlainTextEdit*>(box)->document()->documentMargin())
                               : int(static_cast<QTextEdit*>(box)->document()->documentMargin());
        // Four lines plus the document margin and the frame on both sides: a line spacing of 16, a
        // margin of 4 and a frame of 1 give 64 + 8 + 2 = 74 pixels.
        const int lines = 4 * QFontMetrics(box->font()).lineSpacing() + 2 * margin + 2 * box->frameWidth();
        // The minimum is only raised, so a larger one set by the form survives.
        if (box->minimumHeight() < lines) box->setMinimumHeight(lines);
    }
}
