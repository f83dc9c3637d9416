/*
 * Builds the widgets that the grid forms have in common and writes the formula part of their
 * reports. The widget makers hand back raw pointers to objects parented to the form or to a frame
 * on it, so Qt's parent deletes them and the caller just keeps the pointers it needs. The report
 * functions work in one direction: a caller's texts are drawn as pieces on a new formula bitmap,
 * which is then inserted into the report. The writer and the picture counter are passed by
 * reference through this chain, so calls have to follow the order of the finished document.
 * Functions that centre their output set the alignment back to left before returning.
 */
#include "GridParts.h"

#include "NumberSpin.h"

#include "FormRegistry.h"

#include "FieldChecks.h"
#include "FormWidgets.h"
#include "LayerGrid.h"
#include "Formula.h"
#include "WordReport.h"
#include "Messages.h"
#include "NumText.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>

namespace grids {

QString shownNumber(double x) { return std::isfinite(x) ? num::computed(x) : QString(); }

bool checkModel(const layers::Model& m, const QString& pe1, const QString& pe2, bool show)
{
    // The model passes when both resistivity texts are filled and it reports no problem; a
    // reported problem fails it even with both texts present. With `show` false the answer comes
    // silently, so the function can serve as a plain test.
    if (!pe1.isEmpty() && !pe2.isEmpty() && m.problem.isEmpty()) return true;
    if (show)
        msg::error(!m.problem.isEmpty()
                       ? m.problem
                       : QStringLiteral("Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. "
                                        "Добавьте слои грунта или увеличьте толщину имеющихся слоев."));
    return false;
}

QLabel* makeRangeLabel(QWidget* parent, const QString& name, const QString& hint)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    QPalette pal = l->palette();
    // A QLabel paints its text with the WindowText role. Changing a copy of the label's own
    // palette leaves the other roles as they were.
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    l->setPalette(pal);
    return l;
}

QSpinBox* makeCountSpin(QWidget* parent, const QString& name, int value, int minimum, int maximum, const QString& what)
{
    auto* s = new TNumberSpin(parent);
    s->setObjectName(name);
    // The box holds any count up to a few digits more (the program may write one beyond the
    // range); what the user gives is held to the range by the checks.
    s->setRange(0, 999999);
    // Set after the range, because a QSpinBox clamps a value to the range in force, by default
    // 0..99: a count of 150 set earlier would become 99.
    s->setValue(value);
    s->setMaximumWidth(90);
    // With tracking on, valueChanged comes at each keystroke, so whatever is connected to it can
    // see a half-typed count that the exit check has not judged yet.
    s->setKeyboardTracking(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Base, QColor(0xC0, 0xDC, 0xC0));
    s->setPalette(pal);
    InstallIntegerKeyFilter(s);
    SetSpinRangeName(s, what);
    SetSpinCountRange(s, minimum, maximum);
    BindExitHandler(s, [s] { CheckSpinCount(s, true); });
    return s;
}

int countValue(const QSpinBox* spin)
{
    // Whatever SpinCount left in n is dropped when it reports failure. Since 0 also stands for a
    // rejected text, a caller can tell the two apart only where the minimum is above 0.
    int n = 0;
    return SpinCount(spin, n) ? n : 0;
}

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
    // Created without a parent: the caller must add the row to a layout of the form, which then
    // takes ownership of it.
    r.row = new QHBoxLayout;
    QLabel* label = MakeLabel(parent, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    // One bold copy of the label's font serves both the caption and the result field, so the two
    // match.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    r.result = MakeResultEdit(parent, QStringLiteral("EditVS1"), QStringLiteral("0.00"));
    r.result->setMinimumWidth(70);
    r.result->setFont(bold);
    r.score = MakeScoreButton(parent);
    r.model = makeModelButton(parent);
    r.touch = makeTouchButton(parent);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile. The order here is the order from left to right.
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(r.result), static_cast<QWidget*>(r.score),
                       static_cast<QWidget*>(r.model), static_cast<QWidget*>(r.touch)})
        r.row->addWidget(w);
    // The stretch takes the spare width, so the widgets stay together at the left when the form is
    // widened.
    r.row->addStretch();
    return r;
}

FormulaPanel makeFormulaPanel(QWidget* parent, const QString& formula, bool kLine)
{
    FormulaPanel p;
    p.frame = new QFrame(parent);
    p.frame->setObjectName(QStringLiteral("PanelRaschet"));
    p.frame->setFrameShape(QFrame::StyledPanel);
    // Passing the frame to the constructor installs this as the frame's layout. The `order` row
    // below has no owner until addLayout puts it in here.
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
    // Stretch factor 1 gives the calculation line the width that its caption leaves.
    order->addWidget(p.line, 1);
    panel->addLayout(order);
    return p;
}

// `first` goes to DrawFormulaPicture alone and is not passed on to `pieces`, so a caller whose
// formula begins with that text draws it as its first piece. The pieces share x by reference, so
// their order in the lambda is their order in the picture.
void insertFormula(ReportWriter& word, int& counter, const QString& first,
                   const std::function<void(draw::Bitmap& bm, int y, int& x)>& pieces)
{
    draw::Bitmap bm = NewFormulaBitmap();
    DrawFormulaPicture(bm, first, [&](int y, int& x) { pieces(bm, y, x); });
    WordInsertFormulaBitmap(bm, word, counter);
}

void DrawFractionPicture(draw::Bitmap& bm, const QString& head, const QString& numerator,
                         const FormulaMarks& numeratorMarks, const QString& denominator,
                         const FormulaMarks& denominatorMarks, const QString& tail)
{
    DrawFormulaPicture(bm, head, [&](int y, int& x) {
        DrawCenteredText(bm, y, head, x);
        DrawFormulaFraction(bm, y, numerator, denominator, numeratorMarks, denominatorMarks, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

void insertFractionFormula(ReportWriter& word, int& counter, const QString& head, const QString& numerator,
                           const FormulaMarks& numeratorMarks, const QString& denominator,
                           const FormulaMarks& denominatorMarks, const QString& tail)
{
    draw::Bitmap bm = NewFormulaBitmap();
    DrawFractionPicture(bm, head, numerator, numeratorMarks, denominator, denominatorMarks, tail);
    WordInsertFormulaBitmap(bm, word, counter);
}

FormulaMarks rootMarks(const QString& before)
{
    // Positions count from 1 and include both ends. For "S" the range is 2..4, the "1/2" of
    // "S1/2"; for "12.5" it is 5..7.
    return formula::marked(int(before.size()) + 1, int(before.size()) + 3, QStringLiteral("Super"));
}

FormulaMarks rhoMarks()
{
    FormulaMarks m;
    // The letter r in the Symbol font shows as ρ, so the texts drawn with these marks must begin
    // with a Latin r.
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::mark(m, 2, QStringLiteral("Sub"));
    return m;
}

void insertSpacingPictures(ReportWriter& word, int& counter, const QString& perimeter, const QString& lead,
                           const QString& numbers, const QString& nv, const QString& c)
{
    word.alignCenter();
    insertFormula(word, counter, QStringLiteral("c = "), [&](draw::Bitmap& bm, int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("c = "), x);
        DrawFraction(bm, y, QStringLiteral("2*(") + perimeter + u')', QStringLiteral("Nв"), x);
        DrawCenteredText(bm, y, QStringLiteral(", м;"), x);
    });
    insertFormula(word, counter, QStringLiteral("c = "), [&](draw::Bitmap& bm, int y, int& x) {
        DrawCenteredText(bm, y, lead, x);
        DrawFraction(bm, y, QStringLiteral("2*(") + numbers + u')', nv, x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + c + QStringLiteral(" м."), x);
    });
    word.alignLeft();
}

void insertTotnPictures(ReportWriter& word, int& counter, const QString& numerator, const QString& numbers,
                        const QString& s, const QString& totn)
{
    const QString head = QStringLiteral("Тотн. = ");
    word.alignCenter();
    // The first picture has the letters, the second the numbers. The marks for the root depend on
    // the length of the text before "1/2", so they are worked out separately for "S" and for the
    // value of S.
    insertFractionFormula(word, counter, head, numerator, {}, QStringLiteral("S1/2"), rootMarks(QStringLiteral("S")),
                          QStringLiteral(";"));
    insertFractionFormula(word, counter, head, numbers, {}, s + QStringLiteral("1/2"), rootMarks(s),
                          QStringLiteral(" = ") + totn + u'.');
    word.alignLeft();
}

void writeTotnResistance(ReportWriter& word, bool pictures, int& counter, const TotnTexts& t, const QString& lead,
                         const QString& end, bool restartPictures)
{
    // The case is chosen from the shown text at 4 decimals, not from the unrounded depth: 0.10004
    // becomes 0.1 and takes the first formula, 0.1001 takes the second. A text that can't be read
    // counts as 0 and so also takes the first.
    const bool small = num::round(num::parseOr(t.totn, 0), 4) <= 0.1;
    // The bracket opened here is closed where the depth is appended, by "Toтн)*" in the letters
    // line and by ")*" in the numbers line.
    const QString k = small ? QStringLiteral("R = (0,444-0,84*") : QStringLiteral("R = (0,385-0,25*");
    WordTypeText(lead
                     + (small ? QStringLiteral("При 0<=Тотн.<=0,1 сопротивление заземляющего устройства:\r")
                              : QStringLiteral("При 0,1<Тотн.<=0,5 сопротивление заземляющего устройства:\r")),
                 word);
    word.alignCenter();
    // Left without brackets because the fraction bar groups it in the picture; the typed line puts
    // its own brackets round it.
    const QString sum = t.lg + u'+' + t.nv + u'*' + t.lv;
    if (pictures) {
        // Counter and restart matter only with pictures. The typed branch touches neither, and in
        // turn `end` is written only there.
        if (restartPictures) counter = 0;
        const FormulaMarks rho = rhoMarks();
        insertFormula(word, counter, k, [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, k + QStringLiteral("Toтн)*"), x);
            DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("S1/2"), rho,
                                formula::marked(2, 4, QStringLiteral("Super")), x);
            DrawCenteredText(bm, y, QStringLiteral(" + "), x);
            DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("Lг+Nв*Lв"), rho, {}, x);
            DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        });
        insertFormula(word, counter, k, [&](draw::Bitmap& bm, int y, int& x) {
            DrawCenteredText(bm, y, k + t.totn + QStringLiteral(")*"), x);
            DrawFormulaFraction(bm, y, t.pe, t.s + QStringLiteral("1/2"), {},
                                rootMarks(t.s), x);
            DrawCenteredText(bm, y, QStringLiteral(" + "), x);
            DrawFraction(bm, y, t.pe, sum, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + t.r + QStringLiteral(" Ом."), x);
        });
    } else {
        WordTypeText(k + QStringLiteral("Toтн)*"), word);
        // The typed form builds the same formula from runs: r in the Symbol font for ρ, a
        // subscript, and a raised 1/2 after a bracketed S in place of a root.
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/(S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral("/(Lг+Nв*Lв), Ом;\r"), word);
        WordTypeText(k + t.totn + QStringLiteral(")*") + t.pe + QStringLiteral("/(") + t.s + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + ") + t.pe + QStringLiteral("/(") + sum + QStringLiteral(") = ") + t.r
                         + QStringLiteral(" Ом.") + end,
                     word);
    }
    word.alignLeft();
}

}  // namespace grids
