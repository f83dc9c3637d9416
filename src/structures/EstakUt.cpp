/*
 * Computes the input resistance Rвх of a trestle or cable gallery and explains it in the
 * calculation order and the report. The type and the pipe count give Zo, which picks the table;
 * ρэ, D, T and a give Ro and then Rп, and the table is read at L and Rп. Compute and FitCompute
 * share computeResistance, one feeding it from the fields, the other from the fitting copies.
 * FillCalcOrder and WriteReport print the field texts, so the results must be in their fields
 * before either runs.
 */
#include "EstakUt.h"

#include "btnFrame.h"
#include "Canvas.h"
#include "DlgCommon.h"
#include "EstakCalc.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "PekvUnit.h"
#include "PekvParts.h"
#include "pFrame.h"
#include "RadioGroup.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "Z05Unit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

using structures::makeInput;
using structures::makeLabel;
using structures::makeOutput;

namespace {

// These names are keys as well as captions: the constructor registers the fitted parameters under
// them, and FitSet picks the variable to change by comparing with the same constants.
const QString LengthName = QStringLiteral("Длина, км");
// The length as its checks name it.
const QString LengthChecked = QStringLiteral("длины технологической эстакады (кабельной галереи)");
const QString PekvName = QStringLiteral("Эквивалентное удельное сопротивление грунта, Ом м");
const QString SizeName = QStringLiteral("Наибольший горизонтальный размер фундамента, м");
const QString SpacingName = QStringLiteral("Расстояние между соседними опорами, м");
// Used by SpinTrubExit and by the value check in the constructor, so a bad count is refused in the
// same words on both paths.
const QString PipesRangeText = QStringLiteral("Ошибка. Допустимые значения количества труб - 1 .. 100.");

// ρЭ: the Symbol r with the subscript Э.
FormulaMarks rhoMarks(int at = 1)
{
    // Positions count from 1. The default suits a text that is just rЭ; in Rо*а + 1,5*rЭ the r is
    // character 12 and Э character 13, which is why DrawFormulaRp passes 12.
    FormulaMarks m;
    formula::mark(m, at, QStringLiteral("Symbol"));
    formula::mark(m, at + 1, QStringLiteral("Sub"));
    return m;
}

// "Ro = [0,3*]numerator/denominator tail" as the drawers and the picture report draw it.
void drawRo(draw::Bitmap& bm, bool byD, const QString& numerator, const FormulaMarks& marks, const QString& denominator,
            const QString& tail)
{
    // byD chooses only the prefix with 0,3. The caller must pass the denominator that goes with
    // it, D when byD is true and T when it is false.
    pekvparts::drawFraction(bm, byD ? QStringLiteral("Ro = 0,3*") : QStringLiteral("Ro = "), numerator, marks,
                            denominator, {}, tail);
}

}  // namespace

// Builds the widgets, then declares them to the base form, and connects the signals last. The
// declarations take widget pointers, so they cannot move above the widgets, and the default texts
// set on the way start none of the handlers connected below.
TEstakFm::TEstakFm(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("EstakFm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Технологическая эстакада (кабельная галерея)."));
    structures::disablePictureButtons(ButtonFrame1);
    ButtonFrame1->btnShodScore->setEnabled(false);
    ButtonFrame1->btnKI->setEnabled(true);
    frmEU1 = new TfrmEU(this);

    // The structure: type, pipes, Zo, L.
    GroupBox1 = new QGroupBox(QStringLiteral(" Параметры технологической эстакады (кабельной галереи) "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QGridLayout(GroupBox1);
    // The order of the items matters, because gallery() tests for index 1. Saved calculations hold
    // the caption instead, so a record matches only while the caption stays the same.
    rdgTip = new TRadioGroup(GroupBox1, QStringLiteral("rdgTip"), QStringLiteral(" Тип "),
                             {QStringLiteral("технологическая эстакада"), QStringLiteral("кабельная галерея")}, 0, true);
    g1->addWidget(rdgTip, 0, 0, 1, 6);
    lblTrub = makeLabel(GroupBox1, QStringLiteral("lblTrub"), QStringLiteral("Количество проложенных труб, шт.:"));
    SpinTrub = makeInput(GroupBox1, QStringLiteral("SpinTrub"), QStringLiteral("1"));
    // Takes off the filter the field holds on itself before the integer filter goes in; Qt ignores
    // the removal if there is none.
    SpinTrub->removeEventFilter(SpinTrub);
    InstallIntegerKeyFilter(SpinTrub);
    SpinTrubButtons = new TSpinButton(GroupBox1, QStringLiteral("SpinTrubButtons"));
    SpinTrubButtons->setFocusControl(SpinTrub);
    SpinTrubButtons->setStep(1);
    // The bounds 1 and 100 appear again in the value check, in SpinTrubExit and in PipesRangeText,
    // so they have to change together.
    connect(SpinTrubButtons, &TSpinButton::upClick, this, [](TSpinButton* s) { SpinUpInRange(s, 1, 100); });
    connect(SpinTrubButtons, &TSpinButton::downClick, this, [](TSpinButton* s) { SpinDownInRange(s, 1, 1); });
    structures::addRow(g1, lblTrub, SpinTrub, {SpinTrubButtons});
    Label2 = makeLabel(GroupBox1, QStringLiteral("Label2"), QStringLiteral("Zo - продольное сопротивление, Ом/км:"));
    EditZ0 = makeOutput(GroupBox1, QStringLiteral("EditZ0"));
    // No handler is connected yet, so Zo is set by hand to what ZoText gives for the defaults
    // above, a trestle with one pipe.
    EditZ0->setText(QStringLiteral("1,5"));
    structures::addRow(g1, Label2, EditZ0);
    Label3 = makeLabel(GroupBox1, QStringLiteral("Label3"), QStringLiteral("L - длина, км:"));
    EditL = makeInput(GroupBox1, QStringLiteral("EditL"), QStringLiteral("3"));
    structures::addSpinRow(g1, Label3, EditL,
                           {{&SpinButtonA1, "SpinButtonA1", 1}, {&SpinButtonA01, "SpinButtonA01", 0.1},
                            {&SpinButtonA001, "SpinButtonA001", 0.01}, {&SpinButtonA0001, "SpinButtonA0001", 0.001}});

    // The soil, the foundation and the results.
    QWidget* soilRow =
        structures::makePekvRow(this, QStringLiteral("Label4"), {Label4, EditPekv, btnP100, btnP10, btnP1, btnPekv});

    GroupBox2 = new QGroupBox(QStringLiteral(" Параметры фундамента опоры "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* g2 = new QGridLayout(GroupBox2);
    Label5 = makeLabel(GroupBox2, QStringLiteral("Label5"), QStringLiteral("D - наибольший горизонтальный размер, м:"));
    EditRazmer = makeInput(GroupBox2, QStringLiteral("EditRazmer"), QStringLiteral("2,6"));
    structures::addSpinRow(g2, Label5, EditRazmer,
                           {{&SpinButton1, "SpinButton1", 1}, {&SpinButton2, "SpinButton2", 0.1}, {&SpinButton3, "SpinButton3", 0.01}});
    Label6 = makeLabel(GroupBox2, QStringLiteral("Label6"), QStringLiteral("T - глубина заложения, м:"));
    EditGlub = makeInput(GroupBox2, QStringLiteral("EditGlub"), QStringLiteral("6"));
    structures::addSpinRow(g2, Label6, EditGlub,
                           {{&SpinButton4, "SpinButton4", 1}, {&SpinButton5, "SpinButton5", 0.1}, {&SpinButton6, "SpinButton6", 0.01}});
    Label7 = makeLabel(GroupBox2, QStringLiteral("Label7"), QStringLiteral("Ro - сопротивление растеканию тока, Ом:"));
    EditR0 = makeOutput(GroupBox2, QStringLiteral("EditR0"));
    structures::addRow(g2, Label7, EditR0);

    auto* tail = new QWidget(this);
    auto* gt = new QGridLayout(tail);
    gt->setContentsMargins(0, 0, 0, 0);
    Label8 = makeLabel(tail, QStringLiteral("Label8"), QStringLiteral("а - расстояние между соседними опорами, м:"));
    EditRas = makeInput(tail, QStringLiteral("EditRas"), QStringLiteral("24"));
    structures::addSpinRow(gt, Label8, EditRas,
                           {{&SpinButton7, "SpinButton7", 1}, {&SpinButton8, "SpinButton8", 0.1}, {&SpinButton9, "SpinButton9", 0.01}});
    Label9 = makeLabel(tail, QStringLiteral("Label9"), QStringLiteral("Rп - переходное сопротивление, Ом км:"));
    EditRp = makeOutput(tail, QStringLiteral("EditRp"));
    structures::addRow(gt, Label9, EditRp);
    Label10 = makeLabel(tail, QStringLiteral("Label10"), QStringLiteral("Rвх - входное сопротивление, Ом:"));
    EditRvh = makeOutput(tail, QStringLiteral("EditRvh"));
    const int resultRow = structures::addBoldRow(gt, Label10, EditRvh);
    btnScore = MakeScoreButton(tail);
    // Beside the result across the spin buttons' columns, which keep their width.
    gt->addWidget(btnScore, resultRow, 2, 1, -1, Qt::AlignLeft);
    structures::lineUpRows({GroupBox1, soilRow, GroupBox2, tail});

    // The calculation order.
    const structures::OrderPanel order = structures::makeOrderPanel(this, QStringLiteral("Label11"));
    Label11 = order.label;
    Memo1 = order.memo;
    chkPekv = order.chkPekv;
    Label1 = Label11;
    structures::layOutBesideOrder(this, ButtonFrame1, {GroupBox1, soilRow, GroupBox2, tail}, order.box, frmEU1);

    // The skeleton's declarations.
    setInstallationFrame(frmEU1);
    setResult(EditRvh, btnScore);
    setSavedCalculation(31, QStringLiteral("Технологическая эстакада 1."));
    for (QWidget* f : {static_cast<QWidget*>(SpinTrub), static_cast<QWidget*>(EditPekv), static_cast<QWidget*>(EditL),
                       static_cast<QWidget*>(EditRazmer), static_cast<QWidget*>(EditGlub), static_cast<QWidget*>(EditRas)})
        addRequiredField(f);
    addCheck(EditPekv, Check::PositiveFloat, QStringLiteral("эквивалентного удельного сопротивления грунта"));
    // L is only checked for being filled here; an L outside the table is refused later by
    // LookupInputResistance.
    addCheck(EditL, Check::Filled, LengthChecked);
    // D divides ρэ as T and a do, and takes their range.
    addCheck(EditRazmer, Check::PositiveFloat, QStringLiteral("наибольшего горизонтального размера фундамента опоры"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения фундамента опоры"));
    addCheck(EditRas, Check::PositiveFloat, QStringLiteral("расстояния между соседними опорами"));
    // The count has two checks, one reading the field and one taking FormValues, and both must
    // accept the same counts. A trestle takes whole numbers from 1 to 100, so 2,5 and 101 are
    // refused. A gallery takes a whole number above 0 without an upper bound, because its Zo does
    // not depend on the count.
    addFieldCheck([this](bool show) { return SpinTrubExit(show); },
                  [this](const FormValues& v) {
                      const double n = v(SpinTrub);
                      const bool whole = n == std::round(n);
                      // Disabled, the count is the type's own and refuses without a word.
                      if (gallery()) return refuseUnless(whole && n > 0, QString());
                      return refuseUnless(whole && n >= 1 && n <= 100, PipesRangeText);
                  },
                  SpinTrub);

    addStored(QStringLiteral("Grunt"), QStringLiteral("Тип:"),
              [this] { return QVariant(rdgTip->item(rdgTip->itemIndex())->text()); },
              [this](const QString& t) {
                  // A text that matches no caption leaves the selection as it was. rdgTipClick is
                  // then called directly, so the pipe field's state and Zo follow the restored
                  // type without relying on a signal from setItemIndex.
                  for (int i = 0; i < rdgTip->count(); ++i)
                      if (rdgTip->item(i)->text() == t) rdgTip->setItemIndex(i);
                  rdgTipClick();
                  rdgTip->setFocus();
              });
    addStored(QStringLiteral("N"), QStringLiteral("Количество проложенных труб, шт.:"),
              [this] { return QVariant(SpinTrub->text()); }, [this](const QString& t) { SpinTrub->setText(t); },
              [this] { return SpinTrubExit(false); });
    addStoredEdit(EditL, QStringLiteral("L"), QStringLiteral("Длина, км:"));
    addStoredEdit(EditPekv, QStringLiteral("P"), QStringLiteral("Эквивалентное удельное сопротивление грунта, Ом м:"));
    addStoredEdit(EditRazmer, QStringLiteral("D1"), QStringLiteral("Наибольший горизонтальный размер фундамента, м:"));
    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения фундамента, м:"));
    addStoredEdit(EditRas, QStringLiteral("A"), QStringLiteral("Расстояние между соседними опорами, м:"));

    const QString up = QStringLiteral("начальное значение меньше конечного");
    const QString down = QStringLiteral("начальное значение больше конечного");
    addFitParam({LengthName, QStringLiteral("0,05"), QStringLiteral("5"), QStringLiteral("0,01"), QStringLiteral("double"),
                 QStringLiteral("0,05"), QStringLiteral("5"), up, 2, QStringLiteral("L, км"),
                 QStringLiteral("L, км - длина, км")},
                EditL);
    // ρэ and a start high and end low; Rп grows with both, so such a run brings it down.
    addFitParam({PekvName, QStringLiteral("150"), QStringLiteral("40"), QStringLiteral("1"), QStringLiteral("double"),
                 QString(), QString(), down, 2, QStringLiteral("рэ, Ом м"),
                 QStringLiteral("pэ, Ом м - эквивалентное удельное сопротивление грунта, Ом м")},
                EditPekv);
    // D has no effect until it reaches T, because below that ComputeRo takes ρэ/T. With ρэ = 100
    // and T = 6 the steps D = 2 to 5 all give Ro = 16.67, while D = 6 gives 0.3 * 100 / 6 = 5 and
    // larger values lower it further.
    addFitParam({SizeName, QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("double"),
                 QString(), QString(), up, 2, QStringLiteral("D, м"),
                 QStringLiteral("D, м - наибольший горизонтальный размер фундамента, м")},
                EditRazmer);
    addFitParam({SpacingName, QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("double"),
                 QString(), QString(), down, 2, QStringLiteral("a, м"),
                 QStringLiteral("a, м - расстояние между соседними опорами, м")},
                EditRas);
    addFitRangeField(EditL, 2, LengthName);
    addFitRangeField(EditPekv, 2, PekvName);
    addFitRangeField(EditRazmer, 2, SizeName);
    addFitRangeField(EditRas, 2, SpacingName);

    // Change handling.
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { rdgTipClick(); });
    connect(SpinTrub, &QLineEdit::textChanged, this, [this] { SpinTrubChange(); });
    BindExitHandler(SpinTrub, [this] { SpinTrubExit(); });
    // Zo is an output, yet it is bound like an input: its change is what starts the new
    // calculation after the type or the pipe count has moved it to another value.
    bindInput(EditZ0);
    connect(EditPekv, &QLineEdit::textChanged, this, [this] { EditPekvChange(); });
    for (QLineEdit* e : {EditL, EditRazmer, EditGlub, EditRas})
        connect(e, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
    // A second connection to the same signal: the reduction to ρэ needs L, so its button is off
    // while L is empty.
    connect(EditL, &QLineEdit::textChanged, this, [this] { btnPekv->setEnabled(!EditL->text().isEmpty()); });
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);
    // setChecked does not emit clicked, so the change handlers can clear this box without starting
    // another calculation.
    connect(chkPekv, &QCheckBox::clicked, this, [this] { recalculateIfAuto(); });
    connect(frmEU1->chkInclude, &QCheckBox::clicked, this, [this] { recalculateIfAuto(); });
    connect(btnPekv, &QPushButton::clicked, this, [this] { btnPekvClick(); });
    ButtonFrame1->btnKI->setToolTip(QStringLiteral("Таблицы входных сопротивлений технологических эстакад"));
    resize(861, 475);
}

bool TEstakFm::gallery() const { return rdgTip->itemIndex() == 1; }

int TEstakFm::pipes() const
{
    // Empty text, a fraction and a number too large for int all end as 0, which ZoText turns into
    // an empty Zo on a trestle.
    bool ok = false;
    const int n = SpinTrub->text().toInt(&ok);
    return ok ? n : 0;
}

// Serves the two checkboxes that decide which paragraphs FillCalcOrder writes. With automatic
// calculation off the order keeps its old text until the next calculation or until
// ButtonFrame1btnMemoClick rewrites it.
void TEstakFm::recalculateIfAuto()
{
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
}

// The count's text survives a switch to the gallery, so switching back restores the former Zo: 3
// pipes give 0,75, the gallery 0,5, the trestle 0,75 again. SpinTrubChange is called directly
// because the count has not changed and sends no signal.
void TEstakFm::rdgTipClick()
{
    lblTrub->setEnabled(!gallery());
    SpinTrub->setEnabled(!gallery());
    SpinTrubButtons->setEnabled(!gallery());
    SpinTrubChange();
}

void TEstakFm::SpinTrubChange()
{
    // On a trestle the step from 2 to 3 pipes moves Zo from 1,5 to 0,75 and takes the first branch
    // below; from 3 to 4 it stays at 0,75 and takes the second.
    const QString zo = estak::ZoText(gallery() ? 1 : 0, pipes());
    // A new Zo recalculates through its own change; an unchanged one here.
    if (EditZ0->text() != zo) EditZ0->setText(zo);
    else AutoStep();
}

// The count of pipes on leaving the field and in the calculation's checks: true to go on.
bool TEstakFm::SpinTrubExit(bool show)
{
    // Only a positive count is asked for, so 150 left in the field passes for a gallery although a
    // trestle refuses it.
    if (gallery()) return pipes() > 0;
    QString problem;
    if (SpinTrub->text().isEmpty()) problem = QStringLiteral("Ошибка. Ввод значения обязателен.");
    else if (pipes() < 1 || pipes() > 100) problem = PipesRangeText;
    if (problem.isEmpty()) return true;
    if (show) {
        msg::error(problem);
        FocusField(SpinTrub);
    }
    return false;
}

void TEstakFm::EditPekvChange()
{
    // A ρэ that has just changed is not taken to come from the kept layers, so its derivation must
    // not be printed. The setText in btnPekvClick passes through here too, and that method enables
    // the box again afterwards.
    chkPekv->setChecked(false);
    chkPekv->setEnabled(false);
    AutoStep();
    SyncRoPekv();
}

void TEstakFm::EditGlubChange()
{
    // L enters the two-layer reduction, so a ρэ derived for the former L is no longer explained by
    // the fields. The box stays off until btnPekvClick derives ρэ anew; the value in EditPekv is
    // kept.
    if (chkPekv->isEnabled()) {
        chkPekv->setChecked(false);
        chkPekv->setEnabled(false);
    }
    AutoStep();
}

void TEstakFm::SyncRoPekv()
{
    // isVisibleTo(this) tells whether the frame would show once the form is shown, so the answer
    // does not depend on the form being open already.
    frmEU1->SyncRoText(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), EditPekv->text(),
                       QStringLiteral("эквивалентному удельному сопротивлению грунта"));
}

void TEstakFm::btnPekvClick()
{
    // L takes part in the reduction: a text that is no number is refused as such, not read as 0.
    if (!CheckFloat(EditL, LengthChecked, true)) return;
    const TPekvForm* dialog = pekvparts::runPekvDialog(pekvPresets_);
    if (!dialog) return;
    // Held in locals until the check below has passed, so a refusal leaves RoVerh, RoNiz and HVerh
    // with the layers of the earlier derivation.
    const double l = FieldNumber(EditL), h = num::parseOr(dialog->EditH->text(), 0);
    // The reduction divides by L and by H.
    if (!(l > 0) || !(h > 0)) {
        msg::error(QStringLiteral("Ошибка. Для расчета эквивалентного удельного сопротивления грунта длина "
                                  "технологической эстакады (кабельной галереи) и толщина верхнего слоя земли "
                                  "должны быть больше 0."));
        return;
    }
    RoVerh = num::parseOr(dialog->pFrame1->EditRo->text(), 0);
    RoNiz = num::parseOr(dialog->pFrame2->EditRo->text(), 0);
    HVerh = h;
    // For layers of 100 and 50 with H = 2 m and L = 3 km the first term is about 0.41 and the
    // second 50, which gives 50.41. A changed text runs EditPekvChange, which disables chkPekv, so
    // the box can be enabled only after this line.
    EditPekv->setText(num::format(QStringLiteral("0.##"), estak::ComputePekv(RoVerh, RoNiz, HVerh, l)));
    chkPekv->setEnabled(true);
    EditPekv->setFocus();
}

// Takes the numbers as arguments so that fitting can try values without writing them to the
// fields; Zo is still read from EditZ0, as it is not fitted. With ρэ = 100, D = 2.6, T = 6 and a =
// 24, D < T gives Ro = 100 / 6 = 16.67, and Rп = (16.67 * 24 + 150) * 0.001 rounds to 0.55.
TEstakFm::Results TEstakFm::computeResistance(double l, double pekv, double d, double t, double a) const
{
    Results r;
    r.ro = estak::ComputeRo(pekv, d, t);
    r.rp = estak::ComputeRp(r.ro, a, pekv);
    // Rounding to 2 decimals can turn a small positive value into 0, and the table is then not
    // consulted. With ρэ = 0.05, D = 2.6, T = 6 and a = 24, Ro rounds to 0.01 but Rп = 0.000315
    // rounds to 0, so zero names the transition resistance and rvh stays empty.
    if (r.ro == 0 || r.rp == 0) {
        r.zero = r.ro == 0 ? QStringLiteral("сопротивление растеканию одного фундамента опоры")
                           : QStringLiteral("переходное сопротивление");
        return r;
    }
    const estak::InputResistance rvh = estak::LookupInputResistance(estak::TableOf(EditZ0->text()), l, r.rp);
    r.rvh = rvh.value;
    r.message = rvh.message;
    // The advice is empty while Rп lies within the table's bounds, so a refusal caused by L alone
    // keeps the plain message.
    if (const QString advice = estak::RpOutsideAdvice(rvh, EditPekv->text(), EditRas->text()); !advice.isEmpty())
        r.message += u' ' + advice;
    return r;
}

bool TEstakFm::Compute()
{
    const Results r = computeResistance(FieldNumber(EditL), FieldNumber(EditPekv), FieldNumber(EditRazmer), FieldNumber(EditGlub),
                                        FieldNumber(EditRas));
    if (!r.zero.isEmpty()) {
        msg::error(ZeroRefusal(r.zero));
        return false;
    }
    EditR0->setText(estak::RoText(r.ro));
    EditRp->setText(estak::RpText(r.rp));
    // Without Rвх the form keeps Ro and Rп on show; the empty result disables what needs it.
    if (!r.rvh) {
        msg::error(r.message);
        // Has to be set before returning, so that the next ClearResultExtra finds it and spares
        // the two values just written.
        keepParts_ = true;
        return false;
    }
    // Rвх must be in its field before FillCalcOrder runs, which reads Ro, Rп and Rвх back from the
    // fields.
    EditRvh->setText(num::computed(*r.rvh));
    FillCalcOrder();
    return true;
}

void TEstakFm::ClearResultExtra()
{
    // The flag lasts for one clearing: it is reset below in either case, so a later clearing
    // removes Ro and Rп as well. The order is always emptied, since it ends with an Rвх that is no
    // longer shown.
    if (!keepParts_) {
        EditR0->clear();
        EditRp->clear();
    }
    keepParts_ = false;
    Memo1->clear();
}

QString TEstakFm::ReportHeading() const
{
    return gallery() ? QStringLiteral("Кабельная галерея.") : QStringLiteral("Технологическая эстакада.");
}

// The name is in the accusative, as handed to MemoWriteConclusion; FillCalcOrder has its own
// genitive forms for its lines, so the two sets cannot be swapped.
QString TEstakFm::ReportObjectName() const
{
    return gallery() ? QStringLiteral("кабельную галерею") : QStringLiteral("технологическую эстакаду");
}

// Writes the order from the texts on show and computes no resistance itself, so it is called once
// the results are in place. MemoParamList outlives the call and gathers name, symbol and value in
// threes; it is emptied first because Compute, FitWriteBack and the order's button all come here
// and would otherwise pile up repeated entries.
void TEstakFm::FillCalcOrder()
{
    QStringList m;
    MemoParamList.clear();
    const auto param = [](const QString& name, const QString& symbol, const QString& value) {
        MemoParamList << name << symbol << value;
    };
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, m);
    const QString l = EditL->text(), zo = EditZ0->text(), pekv = EditPekv->text();
    const QString object = gallery() ? QStringLiteral("кабельной галереи") : QStringLiteral("технологической эстакады");
    m << QStringLiteral("Параметры ") + object + u':';
    m << QStringLiteral("- длина ") + object + QStringLiteral(": L = ") + l + QStringLiteral(" км;");
    param(QStringLiteral("длина ") + object, QStringLiteral("L"), l);
    if (!gallery()) {
        m << QStringLiteral("- количество проложенных труб технологической эстакады: N = ") + SpinTrub->text()
                 + QStringLiteral(" шт.;");
        param(QStringLiteral("количество проложенных труб технологической эстакады"), QStringLiteral("N"),
              SpinTrub->text());
    }
    m << QStringLiteral("- продольное сопротивление ") + object + QStringLiteral(": Zo = ") + zo + QStringLiteral(" Ом км.");
    param(QStringLiteral("продольное сопротивление ") + object, QStringLiteral("Zo"), zo);

    // The handlers of ρэ and L clear this box, so while it is checked the kept layers belong to
    // the ρэ printed here.
    if (chkPekv->isChecked()) {
        const estak::Coefficients c = estak::PekvCoefficients(RoVerh, RoNiz);
        const QString r1 = num::general(RoVerh), r2 = num::general(RoNiz), h = num::general(HVerh);
        const QString a = num::general(c.alpha), b = num::general(c.beta);
        pekvparts::orderLayers(RoVerh, RoNiz, HVerh, m, MemoParamList);
        m << (RoVerh >= RoNiz ? QStringLiteral("так как р1 >= р2, то А = 6,2; В = 0,057;")
                              : QStringLiteral("так как р1 < р2, то А = 350; В = 0,001;"));
        param(QStringLiteral("безразмерный коэффициент A"), QStringLiteral("A"), a);
        param(QStringLiteral("безразмерный коэффициент B"), QStringLiteral("B"), b);
        m << QStringLiteral("- эквивалентное удельное электрическое сопротивление земли:");
        m << QStringLiteral("pэ = p1*(1-е**(-A*H/(1000*L))) + p2*(1-е**(-B*1000*L/H)), Ом м;");
        // The factor 1000 takes L from km to metres, the unit of H. L and ρэ are printed as their
        // fields show them.
        m << QStringLiteral("pэ = ") + r1 + QStringLiteral("*(1-e**(-") + a + u'*' + h + QStringLiteral("/(1000*") + l
                 + QStringLiteral("))) + ") + r2 + QStringLiteral("*(1-e**(-") + b + QStringLiteral("*1000*") + l + u'/'
                 + h + QStringLiteral(")) = ") + pekv + QStringLiteral(" Ом м.");
        param(QStringLiteral("эквивалентное удельное электрическое сопротивление земли"), QStringLiteral("pэ"), pekv);
    } else {
        m << QStringLiteral("Эквивалентное удельное сопротивление грунта: pэ = ") + pekv + QStringLiteral(" Ом м.");
        param(QStringLiteral("Эквивалентное удельное сопротивление грунта"), QStringLiteral("pэ"), pekv);
    }

    const QString d = EditRazmer->text(), t = EditGlub->text(), ro = EditR0->text();
    m << QStringLiteral("Параметры фундамента:");
    m << QStringLiteral("- наибольший горизонтальный размер фундамента: D = ") + d + QStringLiteral(" м;");
    param(QStringLiteral("наибольший горизонтальный размер фундамента"), QStringLiteral("D"), d);
    m << QStringLiteral("- глубина заложения фундамента: T = ") + t + QStringLiteral(" м;");
    param(QStringLiteral("глубина заложения фундамента"), QStringLiteral("T"), t);
    // The same test as in ComputeRo, equality included, so the formula printed is the one that
    // gave Ro: D = T = 6 with ρэ = 100 is 0,3 * 100 / 6 = 5.
    if (FieldNumber(EditRazmer) >= FieldNumber(EditGlub)) {
        m << QStringLiteral("- сопротивление растеканию одного фундамента опоры для случая, когда D >= T:");
        m << QStringLiteral("Ro = 0,3 * рэ / D, Ом;");
        m << QStringLiteral("Ro = 0,3 * ") + pekv + QStringLiteral(" / ") + d + QStringLiteral(" = ") + ro + QStringLiteral(" Ом.");
    } else {
        m << QStringLiteral("- сопротивление растеканию одного фундамента опоры для случая, когда D < T:");
        m << QStringLiteral("Ro = pэ / T, Ом;");
        m << QStringLiteral("Ro = ") + pekv + QStringLiteral(" / ") + t + QStringLiteral(" = ") + ro + QStringLiteral(" Ом.");
    }
    param(QStringLiteral("сопротивление растеканию одного фундамента опоры"), QStringLiteral("Ro"), ro);
    m << QStringLiteral("Расстояние между соседними опорами: a = ") + EditRas->text() + QStringLiteral(" м.");
    param(QStringLiteral("Расстояние между соседними опорами"), QStringLiteral("a"), EditRas->text());
    const QString word = gallery() ? QStringLiteral("галереи") : QStringLiteral("эстакады");
    m << QStringLiteral("Переходное сопротивление ") + word + u':';
    m << QStringLiteral("Rп = (Ro * a + 1,5 * pэ) * 0,001, Ом км;");
    m << QStringLiteral("Rп = (") + ro + QStringLiteral(" * ") + EditRas->text() + QStringLiteral(" + 1,5 * ") + pekv
             + QStringLiteral(") * 0,001 = ") + EditRp->text() + QStringLiteral(" Ом км.");
    param(QStringLiteral("Переходное сопротивление"), QStringLiteral("Rп"), EditRp->text());
    m << QStringLiteral("Входное сопротивление ") + word + QStringLiteral(" (при Zo = ") + zo + QStringLiteral(" Ом км; L = ")
             + l + QStringLiteral(" км и Rп = ") + EditRp->text() + QStringLiteral(" Ом км):");
    m << QStringLiteral("Rвх = ") + EditRvh->text() + QStringLiteral(" Ом.");
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(eu, ReportObjectName(), QStringLiteral("Rвх"), FieldNumber(EditRvh), m);
    param(QStringLiteral("Входное сопротивление"), QStringLiteral("Rвх"), EditRvh->text());
    Memo1->setPlainText(m.join(u'\n'));
}

void TEstakFm::ButtonFrame1btnKIClick()
{
    TZ05Form* dialog = dlg::ensure(Z05Form);
    const QString zo = EditZ0->text();
    // Opens the dialog on the table of the present Zo: index 0 for 1,5, index 1 for 0,75 and index
    // 2 for anything else, an empty Zo included. The click handler is called directly so that the
    // dialog follows the index even when it was already selected.
    dialog->setItemIndex(zo == QStringLiteral("1,5") ? 0 : zo == QStringLiteral("0,75") ? 1 : 2);
    dialog->RadioGroup1Click();
    dialog->exec();
}

bool TEstakFm::ButtonFrame1btnMemoClick()
{
    // Written again before it is shown: with automatic calculation off, a click on chkPekv or
    // chkInclude changes what the order should hold without rewriting it.
    FillCalcOrder();
    ShowMemoLines(Memo1);
    return true;
}

// --- fitting ----------------------------------------------------------------------------------

void TEstakFm::FitStart()
{
    // Fitting works on these copies, and the fields keep their texts until FitWriteBack. T is
    // copied too although FitSet never changes it, because computeResistance needs it. Emptying
    // fitLast_ makes a FitWriteBack without a computed step clear the result instead of showing
    // one from an earlier run.
    fitL_ = FieldNumber(EditL);
    fitPekv_ = FieldNumber(EditPekv);
    fitD_ = FieldNumber(EditRazmer);
    fitT_ = FieldNumber(EditGlub);
    fitA_ = FieldNumber(EditRas);
    fitLast_ = {};
}

void TEstakFm::FitSet(const QString& name, double value)
{
    if (name == LengthName) fitL_ = value;
    else if (name == PekvName) fitPekv_ = value;
    else if (name == SizeName) fitD_ = value;
    else if (name == SpacingName) fitA_ = value;
}

FitStep TEstakFm::FitCompute()
{
    // The whole result is kept, not just Rвх, because FitWriteBack shows Ro and Rп of the last
    // step without computing them again. A value rounded to 0 is reported as refused, a point
    // without an Rвх as missing.
    fitLast_ = computeResistance(fitL_, fitPekv_, fitD_, fitT_, fitA_);
    if (!fitLast_.zero.isEmpty()) return FitStep::refused(ZeroRefusal(fitLast_.zero));
    // No Rвх in the table: refused in the calculation's words.
    if (!fitLast_.rvh) return FitStep::missing(fitLast_.message);
    return FitStep::result(*fitLast_.rvh);
}

void TEstakFm::FitWriteBack(const FitOutcome& outcome)
{
    // The inputs go back before the results: a changed text runs its field's handler, which calls
    // AutoStep and can withdraw the derivation of ρэ, so results written earlier would be exposed
    // to that.
    EditRas->setText(num::general(fitA_));
    EditL->setText(num::general(fitL_));
    EditRazmer->setText(num::general(fitD_));
    EditGlub->setText(num::general(fitT_));
    EditPekv->setText(num::general(fitPekv_));
    // The tried inputs stay in the fields even when no result can be shown for them.
    if (outcome.violated || !fitLast_.rvh) {
        ClearResult();
        return;
    }
    EditR0->setText(estak::RoText(fitLast_.ro));
    EditRp->setText(estak::RpText(fitLast_.rp));
    EditRvh->setText(num::computed(*fitLast_.rvh));
    FillCalcOrder();
}

// --- reports ------------------------------------------------------------------------------------

void TEstakFm::writePekvDerivation(ReportWriter& word, bool pictures, int& counter)
{
    const estak::Coefficients c = estak::PekvCoefficients(RoVerh, RoNiz);
    const double l = FieldNumber(EditL);
    const QString h = num::general(HVerh);
    const QString alpha = num::general(c.alpha), beta = num::general(c.beta), lt = EditL->text();
    // The exponents of ComputePekv, computed again for printing: 6.2 with H = 2 and L = 3 gives A
    // = -6.2 * 2 / 1000 / 3 = -0.00413, and 0.057 gives B = 3 * (-57) / 2 = -85.5.
    const QString a = pekvparts::exponentText(-c.alpha * HVerh / 1000 / l, EditPekv->text());
    const QString b = pekvparts::exponentText(l * (-c.beta * 1000) / HVerh, EditPekv->text());
    pekvparts::writeLayers(word, RoVerh, RoNiz, HVerh, alpha, beta, true);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("A = -"), word);
        WordTypeSymbol(QStringLiteral("a"), word);
        WordTypeText(QStringLiteral(" * H / (1000*L) = (-") + alpha + QStringLiteral(") * ") + h + QStringLiteral(" / (1000*")
                         + lt + QStringLiteral(") = ") + a + QStringLiteral(";\r"),
                     word);
        WordTypeText(QStringLiteral("B = -"), word);
        WordTypeSymbol(QStringLiteral("b"), word);
        WordTypeText(QStringLiteral(" * 1000 * L / H = (-") + beta + QStringLiteral(") * 1000 * ") + lt + QStringLiteral(" / ")
                         + h + QStringLiteral(" = ") + b + QStringLiteral(";\r"),
                     word);
    } else {
        // Both numerators begin with a minus, so the coefficient's letter is character 2 in each;
        // the Symbol font shows a as α and b as β.
        const FormulaMarks second = formula::marksAt({{2, "Symbol"}});
        pekvparts::insertFraction(word, counter, QStringLiteral("A = "), QStringLiteral("-a*H"), second,
                                  QStringLiteral("1000*L"), {}, QStringLiteral(";"));
        pekvparts::insertFraction(word, counter, QStringLiteral("A = "),
                                  QStringLiteral("(-") + alpha + QStringLiteral(")*") + h, {},
                                  QStringLiteral("1000*") + lt, {}, QStringLiteral(" = ") + a + u';');
        pekvparts::insertFraction(word, counter, QStringLiteral("B = "), QStringLiteral("-b*1000*L"), second,
                                  QStringLiteral("H"), {}, QStringLiteral(";"));
        pekvparts::insertFraction(word, counter, QStringLiteral("B = "),
                                  QStringLiteral("(-") + beta + QStringLiteral(")*1000*") + lt, {}, h, {},
                                  QStringLiteral(" = ") + b + u'.');
    }
    pekvparts::writeResult(word, pictures, RoVerh, RoNiz, a, b, EditPekv->text());
}

// advance is called at the same five points whichever branches are taken, so the number of steps
// does not depend on the type, the derivation or the pictures.
void TEstakFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = EditL->text(), zo = EditZ0->text(), pekv = EditPekv->text(), d = EditRazmer->text(),
                  t = EditGlub->text(), a = EditRas->text(), ro = EditR0->text(), rp = EditRp->text();
    // The drawn formulas carry a capital Э as the subscript of ρ, so the running text of a picture
    // report uses the capital too; the plain report keeps the small letter.
    const QString e = pictures ? QStringLiteral("Э") : QStringLiteral("э");
    // Passed by reference to the derivation and then to the pictures of Ro, so the second group
    // counts on from the first.
    int counter = 0;
    if (gallery()) {
        WordTypeText(QStringLiteral("Параметры кабельной галереи:\r- длина: L = ") + l + QStringLiteral(" км;\r"), word);
    } else {
        WordTypeText(QStringLiteral("Параметры технологической эстакады:\r- длина: L = ") + l
                         + QStringLiteral(" км;\r- количество проложенных труб: N = ") + SpinTrub->text()
                         + QStringLiteral(" шт.;\r"),
                     word);
    }
    WordTypeText(QStringLiteral("- продольное сопротивление: Zo = ") + zo + QStringLiteral(" Ом км.\r"), word);
    advance();
    if (chkPekv->isChecked()) {
        writePekvDerivation(word, pictures, counter);
    } else {
        WordTypeText(QStringLiteral("Эквивалентное удельное электрическое сопротивление земли: "), word);
        pekvparts::rho(word, e);
        WordTypeText(QStringLiteral(" = ") + pekv + QStringLiteral(" Ом м.\r"), word);
    }
    advance();
    WordTypeText(QStringLiteral("Параметры фундамента:\r- наибольший горизонтальный размер: D = ") + d
                     + QStringLiteral(" м;\r- глубина заложения: T = ") + t + QStringLiteral(" м;\r"),
                 word);
    advance();
    const bool byD = FieldNumber(EditRazmer) >= FieldNumber(EditGlub);
    WordTypeText(QStringLiteral("- сопротивление растеканию одного фундамента опоры ")
                     + (byD ? QStringLiteral("для случая, когда D >= T:\r") : QStringLiteral("для случая, когда D < T:\r")),
                 word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(byD ? QStringLiteral("Ro = 0,3 * ") : QStringLiteral("Ro = "), word);
        pekvparts::rho(word, e);
        WordTypeText(byD ? QStringLiteral(" / D, Ом;\r") : QStringLiteral(" / T, Ом;\r"), word);
        WordTypeText((byD ? QStringLiteral("Ro = 0,3 * ") + pekv + QStringLiteral(" / ") + d
                          : QStringLiteral("Ro = ") + pekv + QStringLiteral(" / ") + t)
                         + QStringLiteral(" = ") + ro + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        // One bitmap serves both formulas, so the first, with the symbols, has to be inserted
        // before the second, with the numbers, is drawn on it.
        draw::Bitmap bm = NewFormulaBitmap();
        drawRo(bm, byD, QStringLiteral("rЭ"), rhoMarks(), byD ? QStringLiteral("D") : QStringLiteral("Т"),
               QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        drawRo(bm, byD, pekv, {}, byD ? d : t, QStringLiteral(" = ") + ro + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    WordTypeText(QStringLiteral("Расстояние между соседними опорами: а = ") + a + QStringLiteral(" м.\r"), word);
    advance();
    const QString object = gallery() ? QStringLiteral("галереи") : QStringLiteral("эстакады");
    WordTypeText(QStringLiteral("Переходное сопротивление ") + object + QStringLiteral(":\r"), word);
    word.alignCenter();
    // The plain report writes Ro * a with spaces round the asterisk, the picture report Ro*a
    // without them.
    const QString sp = pictures ? QString() : QStringLiteral(" ");
    WordTypeText(QStringLiteral("Rп = (Ro") + sp + u'*' + sp + QStringLiteral("a + 1,5") + sp + u'*' + sp, word);
    pekvparts::rho(word, e);
    WordTypeText(QStringLiteral(") * 0,001, Ом км;\r"), word);
    WordTypeText(QStringLiteral("Rп = (") + ro + sp + u'*' + sp + a + QStringLiteral(" + 1,5") + sp + u'*' + sp + pekv
                     + QStringLiteral(") * 0,001 = ") + rp + QStringLiteral(" Ом км.\r"),
                 word);
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("Входное сопротивление ") + object + QStringLiteral(" (при Zo = ") + zo
                     + QStringLiteral(" Ом км, L = ") + l + QStringLiteral(" км и Rп = ") + rp + QStringLiteral(" Ом км):\r"),
                 word);
    word.alignCenter();
    WordTypeText(QStringLiteral("Rвх = ") + EditRvh->text() + QStringLiteral(" Ом.\r"), word);
    word.alignLeft();
}

// --- formula drawers of the methods reference ---------------------------------------------------

void TEstakFm::DrawFormulaPekv(draw::Bitmap& bm) { pekvparts::drawPekvFormula(bm); }

void TEstakFm::DrawFormulaA(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("A = "), QStringLiteral("-a*h"), formula::marksAt({{2, "Symbol"}}),
                            QStringLiteral("L"), {}, QStringLiteral(","));
}

void TEstakFm::DrawFormulaB(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("B = "), QStringLiteral("-b*L"), formula::marksAt({{2, "Symbol"}}),
                            QStringLiteral("h"), {}, QStringLiteral(","));
}

void TEstakFm::DrawFormulaR0ByT(draw::Bitmap& bm)
{
    drawRo(bm, false, QStringLiteral("rЭ"), rhoMarks(), QStringLiteral("Т"), QStringLiteral(", Ом;"));
}

void TEstakFm::DrawFormulaR0ByD(draw::Bitmap& bm)
{
    drawRo(bm, true, QStringLiteral("rЭ"), rhoMarks(), QStringLiteral("D"), QStringLiteral(", Ом,"));
}

void TEstakFm::DrawFormulaRp(draw::Bitmap& bm)
{
    // The denominator 1000 is the factor 0.001 of ComputeRp written as a fraction.
    pekvparts::drawFraction(bm, QStringLiteral("Rп = "), QStringLiteral("Rо*а + 1,5*rЭ"), rhoMarks(12),
                            QStringLiteral("1000"), {}, QStringLiteral(", Ом км,"));
}

// qobject_cast gives null when formByClass returns null or a form of another class, so a caller
// has to allow for null.
TEstakFm* EstakFm() { return qobject_cast<TEstakFm*>(app::formByClass(QStringLiteral("TEstakFm"))); }

namespace structures {

// The class name is the key by which EstakFm() asks for the form, and each drawer is bound under
// the string beside it, so renaming a method does not rename its key. The lambda creates the form
// only when it is called; registering creates none.
void registerEstakFm()
{
    app::bindForm(QStringLiteral("TEstakFm"), [] { return new TEstakFm; });
    app::bindDrawers(QStringLiteral("TEstakFm"), {{"DrawFormulaPekv", &TEstakFm::DrawFormulaPekv},
                                                  {"DrawFormulaA", &TEstakFm::DrawFormulaA},
                                                  {"DrawFormulaB", &TEstakFm::DrawFormulaB},
                                                  {"DrawFormulaR0ByT", &TEstakFm::DrawFormulaR0ByT},
                                                  {"DrawFormulaR0ByD", &TEstakFm::DrawFormulaR0ByD},
                                                  {"DrawFormulaRp", &TEstakFm::DrawFormulaRp}});
}

}  // namespace structures
