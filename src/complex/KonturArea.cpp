/*
 * Keeps the length, width and area fields of a contour in step and turns them into fitting rows,
 * stored fields and lines of text. An edit of a side runs sideChanged, which writes S; that write
 * runs areaChanged, and this in turn calls onChanged. Whether both sides are filled decides
 * everywhere if the area is treated as a × b or as S alone. The free functions build a calculation
 * order around these lines: BeginKonturOrder has to come first, since it empties the shared
 * MemoParamList, and EndKonturOrder last, since it puts the collected lines into the memo.
 */
#include "KonturArea.h"

#include "CalcForm.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

const QString KonturArea::LengthName = QStringLiteral("Длина заземлителя, м");
const QString KonturArea::WidthName = QStringLiteral("Ширина заземлителя, м");
const QString KonturArea::AreaName = QStringLiteral("Площадь заземлителя, м2");

// The triple goes into MemoParamList as three consecutive entries. That list is shared and not
// part of the order, so two orders cannot be built at the same time.
void KonturOrder::both(const QString& text, const QString& name, const QString& symbol, const QString& value)
{
    lines << text;
    MemoParamList << name << symbol << value;
}

namespace konturarea {

// A side or the area: the key filter, and the exit check only while it holds a text.
QLineEdit* areaEdit(QWidget* parent, const QString& name, const QString& text)
{
    QLineEdit* e = MakeInputEdit(parent, name, text);
    // An empty side is a normal state, meaning that the area is given by S, so leaving such a
    // field must not raise a complaint.
    BindExitHandler(e, [e] {
        if (!e->text().isEmpty()) CheckFloatOnExit(e);
    });
    return e;
}

bool positive(QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); }

}  // namespace konturarea

// The form is the QObject parent and deletes this object; form_ is only a plain pointer back to
// it.
KonturArea::KonturArea(TCalcForm* form, QWidget* parent, QGridLayout* grid) : QObject(form), form_(form)
{
    namespace k = konturarea;
    EditA = k::areaEdit(parent, QStringLiteral("EditA"), QString());
    EditB = k::areaEdit(parent, QStringLiteral("EditB"), QString());
    EditS = k::areaEdit(parent, QStringLiteral("EditS"), QStringLiteral("100"));
    btnA10 = MakeSpin(parent, QStringLiteral("btnA10"), EditA, 10);
    btnA1 = MakeSpin(parent, QStringLiteral("btnA1"), EditA, 1);
    btnA01 = MakeSpin(parent, QStringLiteral("btnA01"), EditA, 0.1);
    btnB10 = MakeSpin(parent, QStringLiteral("btnB10"), EditB, 10);
    btnB1 = MakeSpin(parent, QStringLiteral("btnB1"), EditB, 1);
    btnB01 = MakeSpin(parent, QStringLiteral("btnB01"), EditB, 0.1);
    btnS100 = MakeSpin(parent, QStringLiteral("btnS100"), EditS, 100);
    btnS10 = MakeSpin(parent, QStringLiteral("btnS10"), EditS, 10);
    btnS1 = MakeSpin(parent, QStringLiteral("btnS1"), EditS, 1);
    btnS01 = MakeSpin(parent, QStringLiteral("btnS01"), EditS, 0.1);
    // The row number is taken before anything is added, so each call appends below what the grid
    // already holds. The spin buttons start at column 2, after the label and the field.
    const auto row = [&](const QString& label, const QString& text, QLineEdit* e, std::initializer_list<TSpinButton*> spins) {
        const int r = grid->rowCount();
        grid->addWidget(MakeLabel(parent, label, text), r, 0);
        grid->addWidget(e, r, 1);
        int c = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, r, c++);
    };
    row(QStringLiteral("lblA"), QStringLiteral("а - длина заземлителя, м:"), EditA, {btnA10, btnA1, btnA01});
    row(QStringLiteral("lblB"), QStringLiteral("b - ширина заземлителя, м:"), EditB, {btnB10, btnB1, btnB01});
    row(QStringLiteral("lblS"), QStringLiteral("S - площадь заземлителя, м2:"), EditS, {btnS100, btnS10, btnS1, btnS01});
    // Connected only after the fields have their starting texts, so the initial 100 of S sets
    // nothing off. textChanged also fires when code sets a text, and the rules below rely on that.
    connect(EditA, &QLineEdit::textChanged, this, [this] { sideChanged(); });
    connect(EditB, &QLineEdit::textChanged, this, [this] { sideChanged(); });
    connect(EditS, &QLineEdit::textChanged, this, [this] { areaChanged(); });
}

// While either side is not yet a positive number nothing happens: S keeps its last value and
// onChanged is not called. Sides of 12.5 and 8 put 100 into S.
void KonturArea::sideChanged()
{
    namespace k = konturarea;
    if (!k::positive(EditA) || !k::positive(EditB)) return;
    const QString s = num::general(num::round(FieldNumber(EditA) * FieldNumber(EditB), 2));
    // Setting an equal text emits no textChanged, so in that case onChanged has to be called here.
    // Calling it in both cases would run it twice for one edit.
    if (EditS->text() != s) EditS->setText(s);  // the change of S runs onChanged
    else if (onChanged) onChanged();
}

void KonturArea::areaChanged()
{
    namespace k = konturarea;
    // If one side is empty the other is emptied too, so after a change of S the sides are either
    // both filled or both empty.
    if (EditA->text().isEmpty()) EditB->clear();
    if (EditB->text().isEmpty()) EditA->clear();
    // S typed apart from the sides no longer equals a·b: the sides go.
    if (k::positive(EditA) && k::positive(EditB) && k::positive(EditS)
        && num::general(num::round(FieldNumber(EditA) * FieldNumber(EditB), 2)) != EditS->text()) {
        // Each clear runs sideChanged, which stops at once because a side is missing, so the typed
        // S is kept. The comparison above is between texts: with sides 10 and 5, an S retyped as
        // 50.0 also drops them. An S that is not a positive number leaves them alone.
        EditA->clear();
        EditB->clear();
    }
    // Runs for any text of S, an empty one included, so the callback has to cope with an area that
    // is not a number.
    if (onChanged) onChanged();
}

// Looks at the texts only: a side of 0 counts as filled here, while Values::area then falls back
// to S.
bool KonturArea::sides() const { return !EditA->text().isEmpty() && !EditB->text().isEmpty(); }

// Only S is checked, because two valid sides always end up in it through sideChanged.
void KonturArea::addAreaCheck(const QString& name) { form_->addCheck(EditS, TCalcForm::Check::PositiveFloat, name); }

void KonturArea::addRequired() { form_->addRequiredField(EditS); }

// The sides win over s, with the same rounding to 2 decimals as in the form, so fitting and the
// fields agree. With a = 12, b = 8.5 and s = 100 the result is 102.
double KonturArea::Values::area() const { return a > 0 && b > 0 ? num::round(a * b, 2) : s; }

KonturArea::Values KonturArea::values() const { return {FieldNumber(EditA), FieldNumber(EditB), FieldNumber(EditS)}; }

// False means that the name is not one of the area's and v is unchanged, so the caller can tell it
// from its own parameters.
bool KonturArea::setValue(Values& v, const QString& name, double value)
{
    if (name == LengthName) v.a = value;
    else if (name == WidthName) v.b = value;
    else if (name == AreaName) v.s = value;
    else return false;
    return true;
}

void KonturArea::writeBack(const Values& v) const
{
    // Each setText runs the form's rule at once, so S passes through an intermediate product:
    // going from 10 × 5 to 20 × 8 it reads 50, 100 and then 160, with onChanged run at both steps.
    if (v.a > 0 && v.b > 0) {
        EditA->setText(num::general(v.a));
        EditB->setText(num::general(v.b));
    } else if (v.s != 0) {
        // A new S also empties sides that no longer match it. With s = 0 and no sides the fields
        // stay as they are.
        EditS->setText(num::general(v.s));
    }
}

void KonturArea::addFitParams()
{
    const QString up = QStringLiteral("начальное значение меньше конечного");
    // The lambdas ask sides() each time they are called, so the rows on offer follow the fields
    // without being registered again; an empty FitOffer withholds a row. They hold this object's
    // pointer, and the text by value because it is local.
    form_->addDynamicFitParam(
        [this, up](bool) {
            if (!sides()) return FitOffer{};
            return FitOffer{LengthName, "5", "50", "1", "double", QString(), QString(), up, 2, QStringLiteral("a, м"),
                            QStringLiteral("a, м - длина заземлителя, м")};
        },
        EditA);
    form_->addDynamicFitParam(
        [this, up](bool) {
            if (!sides()) return FitOffer{};
            return FitOffer{WidthName, "5", "50", "1", "double", QString(), QString(), up, 2, QStringLiteral("b, м"),
                            QStringLiteral("b, м - ширина заземлителя, м")};
        },
        EditB);
    form_->addDynamicFitParam(
        [this, up](bool) {
            if (sides()) return FitOffer{};
            return FitOffer{AreaName, "50", "2500", "1", "double", QString(), QString(), up, 2, QStringLiteral("S, м2"),
                            QStringLiteral("S, м2 - площадь заземлителя, м2")};
        },
        EditS);
    form_->addFitRangeField(EditA, 2, LengthName);
    form_->addFitRangeField(EditB, 2, WidthName);
    form_->addFitRangeField(EditS, 2, AreaName);
}

bool KonturArea::prepareSweep(const QLineEdit* field) const
{
    // Without b the area would be taken from S, and a sweep of a would change nothing.
    if (field == EditA && EditB->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Перед подбором параметра \"Длина заземлителя, м\" (поле \"а - длина "
                                  "заземлителя, м\") заполните поле \"b - ширина заземлителя, м\"."));
        return false;
    }
    if (field == EditB && EditA->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Перед подбором параметра \"Ширина заземлителя, м\" (поле \"b - ширина "
                                  "заземлителя, м\") заполните поле \"а - длина заземлителя, м\"."));
        return false;
    }
    // Values::area prefers the sides: with 10 and 5 left in place every swept S would still give
    // 50.
    if (field == EditS) {
        EditA->clear();
        EditB->clear();
    }
    return true;
}

void KonturArea::addStored()
{
    form_->addStoredEdit(EditA, QStringLiteral("A"), QStringLiteral("Длина заземлителя, м:"));
    form_->addStoredEdit(EditB, QStringLiteral("B"), QStringLiteral("Ширина заземлителя, м:"));
    form_->addStoredEdit(EditS, QStringLiteral("S"), QStringLiteral("Площадь заземлителя, м2:"));
}

QStringList KonturArea::historyPairs()
{
    // The same captions and keys as in addStored, laid out flat as caption, key, caption, key.
    return {QStringLiteral("Длина заземлителя, м:"), QStringLiteral("A"), QStringLiteral("Ширина заземлителя, м:"),
            QStringLiteral("B"), QStringLiteral("Площадь заземлителя, м2:"), QStringLiteral("S")};
}

void KonturArea::writeOrder(KonturOrder& o) const
{
    // The texts of the fields are used as they stand, not numbers formatted again, so the order
    // shows what the form shows. Sides of 10 and 5 give "S = a*b = 10*5 = 50" and three triples; S
    // alone gives one.
    const QString a = EditA->text(), b = EditB->text(), s = EditS->text();
    const QString area = QStringLiteral("Площадь заземляющего устройства");
    if (sides()) {
        o.both(QStringLiteral("Длина заземляющего устройства: a = ") + a + QStringLiteral(" м."),
               QStringLiteral("Длина заземляющего устройства"), QStringLiteral("a"), a);
        o.both(QStringLiteral("Ширина заземляющего устройства: b = ") + b + QStringLiteral(" м."),
               QStringLiteral("Ширина заземляющего устройства"), QStringLiteral("b"), b);
        o.both(area + QStringLiteral(": S = a*b = ") + a + u'*' + b + QStringLiteral(" = ") + s + QStringLiteral(" м2."), area,
               QStringLiteral("S"), s);
    } else {
        o.both(area + QStringLiteral(": S = ") + s + QStringLiteral(" м2."), area, QStringLiteral("S"), s);
    }
}

void KonturArea::writeReport(ReportWriter& word) const
{
    const QString s = EditS->text();
    if (sides()) {
        WordTypeText(QStringLiteral("Длина заземляющего устройства: a = ") + EditA->text() + QStringLiteral(" м.\r"), word);
        WordTypeText(QStringLiteral("Ширина заземляющего устройства: b = ") + EditB->text() + QStringLiteral(" м.\r"), word);
        WordTypeText(QStringLiteral("Площадь заземляющего устройства: S = a*b = ") + EditA->text() + u'*' + EditB->text()
                         + QStringLiteral(" = ") + s + QStringLiteral(" м"),
                     word);
    } else {
        WordTypeText(QStringLiteral("Площадь заземляющего устройства: S = ") + s + QStringLiteral(" м"), word);
    }
    // Both branches end right after the unit, so that the raised 2 and the full stop can close the
    // same paragraph.
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r"), word);
}

// eu may be null; then, as with an unchecked box, the installation lines are left out, but the
// blank lines around them stay.
KonturOrder BeginKonturOrder(const QString& title, const TfrmEU* eu)
{
    MemoParamList.clear();
    KonturOrder o;
    o.line(title);
    o.line(QString());
    if (eu && eu->chkInclude->isChecked()) MemoWriteInstallationParagraph(InstallationTexts::fromFrame(eu), o.lines);
    o.line(QString());
    return o;
}

void EndKonturOrder(KonturOrder& o, const TfrmEU* eu, const QString& objectName, const QString& resistanceName,
                    const QString& r, QPlainTextEdit* memo)
{
    // A resistance text that is not a number goes into the conclusion as 0. The memo is replaced
    // as a whole, with or without the conclusion.
    if (eu && eu->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(eu), objectName, resistanceName, num::parseOr(r, 0), o.lines);
    memo->setPlainText(o.lines.join(u'\n'));
}

void WriteTwoLayerSoilOrder(KonturOrder& o, const TFrameP* upper, const TFrameP* lower, const QString& h)
{
    o.line(QStringLiteral("Грунты в месте расположения заземляющего устройства."));
    o.line(QStringLiteral("Грунт верхнего слоя земли: ") + upper->ComboGrunt->currentText() + u'.');
    o.both(QStringLiteral("Мощность (толщина) верхнего слоя: H = ") + h + QStringLiteral(" м."),
           QStringLiteral("Мощность (толщина) верхнего слоя"), QStringLiteral("H"), h);
    struct Layer {
        const TFrameP* frame;
        QString index, of, corrected;
    };
    // One body serves both layers; only the index and the wording differ. The upper ground is
    // already named above, before H, so inside the loop only the lower one is.
    for (const Layer& l : {Layer{upper, "1", QStringLiteral("верхнего слоя"), QStringLiteral("Удельное сопротивление верхнего слоя с учетом поправочного коэффициента")},
                           Layer{lower, "2", QStringLiteral("нижнего слоя"), QStringLiteral("Удельное сопротивлением нижнего слоя с учетом поправочного коэффициента")}}) {
        const QString ro0 = l.frame->EditRo0->text(), k = l.frame->EditPKV->text(), ro = l.frame->EditRo->text();
        if (l.frame == lower) o.line(QStringLiteral("Грунт нижнего слоя: ") + lower->ComboGrunt->currentText() + u'.');
        const QString name = QStringLiteral("Удельное сопротивление ") + l.of;
        o.both(name + QStringLiteral(": p") + l.index + QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м."), name,
               QStringLiteral("p") + l.index, ro0);
        // The text is compared, not the number, so 1.0 still prints the correction. With ro0 = 100
        // and k = 1.3 the line reads 100*1.3 = 130, and the symbol p1 gets a second triple under
        // the name of the corrected value.
        if (k != u"1") {
            const QString kn = QStringLiteral("Поправочный коэффициент для удельного сопротивления p") + l.index + u' ' + l.of;
            o.both(kn + QStringLiteral(": Kп") + l.index + QStringLiteral(" = ") + k + u'.', kn, QStringLiteral("Kп") + l.index, k);
            o.both(l.corrected + QStringLiteral(": p") + l.index + QStringLiteral(" = ") + ro0 + u'*' + k + QStringLiteral(" = ")
                       + ro + QStringLiteral(" Ом м."),
                   l.corrected, QStringLiteral("p") + l.index, ro);
        }
    }
}
