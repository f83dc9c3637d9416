/*
 * Builds the rail network form, computes its resistance, fits its parameters and writes its part
 * of the report. The constructor registers the fields, checks, stored names and fit parameters
 * with the base form, and the overrides below supply the work. Compute reads the fields and shows
 * Rп and R. Fitting runs on number copies instead: FitStart fills them, FitSet changes one,
 * FitCompute uses them and FitWriteBack returns them to the fields. Both paths go through
 * gdpol::ComputeR, while the calculation line and the report are built from the shown texts.
 */
#include "GDPolUnt.h"

#include "btnFrame.h"
#include "Canvas.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "GDPolCalc.h"
#include "NumText.h"
#include "pFrame.h"
#include "RangeHint.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "WordReport.h"
#include "ScreenFit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using structures::makeInput;
using structures::makeLabel;

namespace {

// These names are also keys: FitSet compares the name it receives with them, and the constructor
// passes the same constants to addFitParam and addFitRangeField. A parameter registered under
// another spelling would reach FitSet and change nothing.
const QString PshName = QStringLiteral("Удельное сопротивление шпал, Ом м");
const QString PbName = QStringLiteral("Удельное сопротивление балласта, Ом м");
const QString HpName = QStringLiteral("Высота земляного полотна, м");
const QString PpName = QStringLiteral("Удельное сопротивление земляного полотна, Ом м");
const QString LName = QStringLiteral("Длина рельсовой сети, км");

// The picture of Rп: `head`, the roadbed fraction 0,001 over 1,5 + 5,8/`hp`, then `tail`.
void drawRp(draw::Bitmap& bm, const QString& head, const FormulaMarks& headMarks, const QString& hp,
            const FormulaMarks& hpMarks, const QString& tail, const FormulaMarks& tailMarks)
{
    // The font has to be set before anything is measured, since the height, the fraction width and
    // the bar position below all come from text sizes in that font.
    SetFormulaFont(bm);
    const int h = draw::textHeight(bm, QStringLiteral("RП = "));
    // The bitmap starts 1000 wide as room to draw in and is cut to the drawn width at the end. The
    // height allows for a numerator above the main line and a second fraction below it.
    ResetFormulaBitmap(bm, 1000, 3 * h + 22);
    const int y = h + 8;
    int x = 10;
    DrawCenteredFormulaText(bm, y, head, headMarks, x);
    const QString plus = QStringLiteral("1,5+");
    // The inner fraction is as wide as the wider of 5,8 and the height, so a long value such as
    // 10,25 widens the outer bar as well.
    const int small = std::max(draw::textWidth(bm, QStringLiteral("5,8")), FormulaTextWidth(bm, hp, hpMarks));
    // Takes the wider of numerator and denominator, plus 12 so that the bar reaches past the text
    // on both sides.
    const int w = std::max(draw::textWidth(bm, QStringLiteral("0,001")), draw::textWidth(bm, plus) + small) + 12;
    x += 3;
    const int th = draw::textHeight(bm, QStringLiteral("0,001"));
    DrawFormulaText(bm, x + (w - draw::textWidth(bm, QStringLiteral("0,001"))) / 2, h - th + 5, QStringLiteral("0,001"), {});
    draw::line(bm, x, y, x + w, y);
    // The denominator is drawn with its own pen, centred under the bar, so x still marks the left
    // end of the fraction and x += w + 3 below lands just after it.
    int pen = x + (w - draw::textWidth(bm, plus) - small) / 2;
    // The centre line of the denominator: 1,5+ is centred on it and the bar of 5,8 over the height
    // lies on it, which keeps both level with each other.
    const int below = h + th + 14;
    DrawCenteredText(bm, below, plus, pen);
    DrawFormulaFraction(bm, below, QStringLiteral("5,8"), hp, {}, hpMarks, pen);
    x += w + 3;
    DrawCenteredFormulaText(bm, y, tail, tailMarks, x);
    // Cuts the unused width, leaving a margin of 10 to match the left one.
    bm.setSize(x + 10, bm.height());
}

// "R = " numerator/L tail.
void drawR(draw::Bitmap& bm, const QString& numerator, const FormulaMarks& m, const QString& l, const QString& tail,
           const QString& measure)
{
    DrawFormulaPicture(bm, measure, [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        // Without marks the numerator is plain digits and a simple fraction is enough; with them,
        // as in RП, it needs the drawing that lowers the index.
        if (m.isEmpty()) DrawFraction(bm, y, numerator, l, x);
        else DrawFormulaFraction(bm, y, numerator, l, m, {}, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

// rpHeadMarks counts positions in this string, so the two must be changed together.
const QString RpHead = QStringLiteral("RП = 0,142*0,001*rШ + 0,128*0,001*rБ + ");

FormulaMarks rpHeadMarks()
{
    // Positions are counted from 1: R is 1 and its index 2, the first r is 18 with its index at
    // 19, the second r is 35 with its index at 36. Symbol turns the Latin r into ρ.
    return formula::marksAt({{2, "Sub"}, {18, "Symbol"}, {19, "Sub"}, {35, "Symbol"}, {36, "Sub"}});
}
// Positions in "*rП + 0,0022*r": the first r is 2, its index 3, and the last r 14. The text after
// that carries no marks, so it may end differently in the report and in the reference.
FormulaMarks rpTailMarks() { return formula::marksAt({{2, "Symbol"}, {3, "Sub"}, {14, "Symbol"}}); }

}  // namespace

TGDPolFrm::TGDPolFrm(QWidget* parent)
    : TNaturalForm({QStringLiteral("Рельсовая сеть."), QStringLiteral("GDPolot.bmp"),
                    QStringLiteral("Расчетная формула:   R =  1/L * [0,142*0,001*pш + 0,128*0,001*рб + "
                                   "0,001/(1,5+5,8/Нп)*рп + 0,0022*р], Ом"),
                    QStringLiteral("Label5"), 45, QStringLiteral("Рельсы - земля 1.")},
                   parent)
{
    setObjectName(QStringLiteral("GDPolFrm"));
    ButtonFrame1->btnLinkParam->setEnabled(false);
    QWidget* box = inputs_->parentWidget();
    // Set before the first addInputRow call, ahead of the rows that carry a range label.
    rangeColumn_ = 6;
    Label1 = makeLabel(box, QStringLiteral("Label1"), QStringLiteral("рш - удельное сопротивление шпал, Ом м:"));
    EditPsh = makeInput(box, QStringLiteral("EditPsh"), QStringLiteral("45000"));
    lblRangePsh = makeLabel(box, QStringLiteral("lblRangePsh"), QStringLiteral("(3000 - 45000)"));
    addInputRow(Label1, EditPsh, lblRangePsh,
                {{&spnBtn10000, "spnBtn10000", 10000}, {&spnBtn1000, "spnBtn1000", 1000}, {&spnBtn100, "spnBtn100", 100},
                 {&spnBtn10, "spnBtn10", 10}});
    Label2 = makeLabel(box, QStringLiteral("Label2"), QStringLiteral("рб - удельное сопротивление балласта, Ом м:"));
    EditPb = makeInput(box, QStringLiteral("EditPb"), QStringLiteral("5000"));
    lblRangePb = makeLabel(box, QStringLiteral("lblRangePb"), QStringLiteral("(1000 - 5000)"));
    addInputRow(Label2, EditPb, lblRangePb,
                {{&SpinButton16, "SpinButton16", 1000}, {&SpinButton19, "SpinButton19", 100}, {&SpinButton20, "SpinButton20", 10}});
    Label3 = makeLabel(box, QStringLiteral("Label3"), QStringLiteral("Нп - высота земляного полотна, м:"));
    EditHp = makeInput(box, QStringLiteral("EditHp"), QStringLiteral("2"));
    lblRangeHp = makeLabel(box, QStringLiteral("lblRangeHp"), QStringLiteral("(1 - 12)"));
    addInputRow(Label3, EditHp, lblRangeHp, {{&spnBtn1, "spnBtn1", 1}, {&spnBtn01, "spnBtn01", 0.1}, {&spnBtn001, "spnBtn001", 0.01}});
    Label4 = makeLabel(box, QStringLiteral("Label4"), QStringLiteral("рп - удельное сопротивление полотна, Ом м:"));
    EditPp = makeInput(box, QStringLiteral("EditPp"), QStringLiteral("1000"));
    lblRangePp = makeLabel(box, QStringLiteral("lblRangePp"), QStringLiteral("(200 - 1000)"));
    addInputRow(Label4, EditPp, lblRangePp,
                {{&SpinButton24, "SpinButton24", 1000}, {&SpinButton25, "SpinButton25", 100}, {&SpinButton28, "SpinButton28", 10}});
    // The method's typical values, advice only: the calculation takes any positive value.
    for (QLabel* range : {lblRangePsh, lblRangePb, lblRangeHp, lblRangePp}) MarkAdvisoryRange(range);
    Label7 = makeLabel(box, QStringLiteral("Label7"), QStringLiteral("L - длина рельсовой сети, км:"));
    EditL = makeInput(box, QStringLiteral("EditL"), QStringLiteral("2"));
    // No range label here: nullptr stands in its place, and the length is held only by its
    // positive number check.
    addInputRow(Label7, EditL, nullptr,
                {{&SpinButton1, "SpinButton1", 1}, {&SpinButton2, "SpinButton2", 0.1}, {&SpinButton3, "SpinButton3", 0.01}});
    Label8 = makeLabel(box, QStringLiteral("Label8"), QStringLiteral("Rп - переходное сопротивление рельсовой сети, Ом км:"));
    EditRp = structures::makeOutput(box, QStringLiteral("EditRp"));
    // Rп is shown in the same grid as the inputs but is an output, so it gets no spin buttons, no
    // check and no stored name.
    addInputRow(Label8, EditRp, nullptr, {});

    LabelHelp = makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Справка."));
    // The help caption above took the object name Label10, so the label the base form holds under
    // that member is renamed; otherwise two objects would answer to one name.
    Label10->setObjectName(QStringLiteral("LabelResult"));
    QFont bold = LabelHelp->font();
    bold.setBold(true);
    LabelHelp->setFont(bold);
    Label11 = LabelHelp;
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Естественное заземляющее устройство, \nпредставляющее собой систему: рельсы \n"
                                       "- деревянные шпалы - щебеночный \nбалласт - земляное полотно - земля."));
    Memo2->setMaximumHeight(80);
    GrowIntoRoom(Memo2);
    Memo2->setMinimumWidth(250);
    // Inserted at the top, index 0 and then 1, so the caption and its text stand above what the
    // base form has already put into this column.
    left_->insertWidget(0, LabelHelp);
    left_->insertWidget(1, Memo2);
    right_->insertWidget(0, makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Удельное сопротивление земли.")));

    addSoilInputChecks();
    // ComputeR divides by the height and by the length, so for those two the positive check is a
    // precondition of the formula and not just advice about the data.
    addCheck(EditPsh, Check::PositiveFloat, QStringLiteral("удельного сопротивления шпал"));
    addCheck(EditPb, Check::PositiveFloat, QStringLiteral("удельного сопротивления балласта"));
    addCheck(EditHp, Check::PositiveFloat, QStringLiteral("высоты земляного полотна"));
    addCheck(EditPp, Check::PositiveFloat, QStringLiteral("удельного сопротивления земляного полотна"));
    addCheck(EditL, Check::PositiveFloat, QStringLiteral("длины рельсовой сети"));
    addSoilRangeCheck(pFrame);
    for (QLineEdit* e : {EditPsh, EditPb, EditHp, EditPp, EditL}) {
        addRequiredField(e);
        bindInput(e);
    }
    // The stored names don't follow the field names: the roadbed height goes under L, while the
    // network length, called L on the form, goes under D2. Exchanging them would load old records
    // into the wrong fields.
    addStoredEdit(EditPsh, QStringLiteral("D1"), QStringLiteral("Удельное сопротивление шпал, Ом м:"));
    addStoredEdit(EditPb, QStringLiteral("T"), QStringLiteral("Удельное сопротивление балласта, Ом м:"));
    addStoredEdit(EditHp, QStringLiteral("L"), QStringLiteral("Высота земляного полотна, м:"));
    addStoredEdit(EditPp, QStringLiteral("N"), QStringLiteral("Удельное сопротивление земляного полотна, Ом м:"));
    addStoredEdit(EditL, QStringLiteral("D2"), QStringLiteral("Длина рельсовой сети, км:"));

    addSoilFitParams();
    const QString down = QStringLiteral("начальное значение больше конечного");
    // The offered range runs from high to low because R falls with each of the resistivities and
    // with the roadbed height: 45000 down to 3000 by 1000 is 43 values.
    addFitParam({PshName, QStringLiteral("45000"), QStringLiteral("3000"), QStringLiteral("1000"), QStringLiteral("double"),
                 QStringLiteral("1000"), QStringLiteral("100000"), down, 2, QStringLiteral("pш, Ом м"),
                 QStringLiteral("pш, Ом м - удельное сопротивление шпал, Ом м")},
                EditPsh);
    addFitParam({PbName, QStringLiteral("5000"), QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("double"),
                 QStringLiteral("0"), QStringLiteral("10000"), down, 2, QStringLiteral("pб, Ом м"),
                 QStringLiteral("pб, Ом м - удельное сопротивление балласта, Ом м")},
                EditPb);
    addFitParam({HpName, QStringLiteral("12"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("double"),
                 QStringLiteral("0"), QStringLiteral("12"), down, 2, QStringLiteral("Нп, м"),
                 QStringLiteral("Нп, м - высота земляного полотна, м")},
                EditHp);
    addFitParam({PpName, QStringLiteral("1000"), QStringLiteral("200"), QStringLiteral("1"), QStringLiteral("double"),
                 QStringLiteral("0"), QStringLiteral("1000000"), down, 2, QStringLiteral("pп, Ом м"),
                 QStringLiteral("pп, Ом м - удельное сопротивление земляного полотна, Ом м")},
                EditPp);
    // Length is the one parameter here offered upwards, from 0,1 to 5, because R = Rп/L falls as
    // the network grows longer.
    addFitParam({LName, QStringLiteral("0,1"), QStringLiteral("5"), QStringLiteral("0,1"), QStringLiteral("double"),
                 QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("начальное значение меньше конечного"), 2,
                 QStringLiteral("L, км"), QStringLiteral("L, км - длина рельсовой сети, км")},
                EditL);
    // The number repeats the one given in the parameter's offer above, and the name ties the field
    // to that offer.
    addFitRangeField(EditPsh, 2, PshName);
    addFitRangeField(EditPb, 2, PbName);
    addFitRangeField(EditHp, 2, HpName);
    addFitRangeField(EditPp, 2, PpName);
    addFitRangeField(EditL, 2, LName);
    resize(861, 500);
}

bool TGDPolFrm::Compute()
{
    // ro is needed as an output argument but isn't shown from here; the calculation line takes the
    // soil resistivity from pFrame->EditRo.
    double ro = 0, rp = 0;
    const double r = gdpol::ComputeR(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), FieldNumber(EditPsh), FieldNumber(EditPb),
                                     FieldNumber(EditHp), FieldNumber(EditPp), FieldNumber(EditL), ro, rp);
    EditVS1->setText(num::computed(r));
    EditRp->setText(num::computed(rp));
    // Comes after EditVS1 has been filled, since the line ends with the text of that field.
    FillCalcOrder();
    return true;
}

void TGDPolFrm::ClearResultExtra()
{
    // The base form clears its own extras first; Rп is the one output this form adds to them.
    TNaturalForm::ClearResultExtra();
    EditRp->clear();
}

void TGDPolFrm::FillCalcOrder()
{
    // Uses the texts as shown and computes nothing, so the line agrees with the fields digit for
    // digit. It must be called again whenever a field or the result is rewritten.
    EditRaschet->setText(gdpol::CalculationLine(EditL->text(), EditPsh->text(), EditPb->text(), EditHp->text(),
                                                EditPp->text(), pFrame->EditRo->text(), EditVS1->text()));
}

// --- fitting ----------------------------------------------------------------------------------

void TGDPolFrm::FitStart()
{
    // The base call comes first and this form then copies its own fields. From here on the steps
    // work on the copies, so trying values doesn't touch the fields.
    TNaturalForm::FitStart();
    fitPsh_ = FieldNumber(EditPsh);
    fitPb_ = FieldNumber(EditPb);
    fitHp_ = FieldNumber(EditHp);
    fitPp_ = FieldNumber(EditPp);
    fitL_ = FieldNumber(EditL);
    fitRp_ = 0;
}

void TGDPolFrm::FitSet(const QString& name, double value)
{
    // Soil parameters are handled by the base form, which answers true when the name was one of
    // its own. The remaining names select one copy, and a name that matches none changes nothing.
    if (setSoilValue(name, value)) return;
    if (name == PshName) fitPsh_ = value;
    else if (name == PbName) fitPb_ = value;
    else if (name == HpName) fitHp_ = value;
    else if (name == PpName) fitPp_ = value;
    else if (name == LName) fitL_ = value;
}

FitStep TGDPolFrm::FitCompute()
{
    // A range that reaches a zero height or length has no R there.
    if (!(fitHp_ > 0) || !(fitL_ > 0)) return FitStep::violated();
    // fitRo_ and fitRp_ are outputs of this call. fitRp_ is kept because FitWriteBack shows the Rп
    // of the last step without computing it again.
    const double r = gdpol::ComputeR(fitRo0_, fitK_, fitPsh_, fitPb_, fitHp_, fitPp_, fitL_, fitRo_, fitRp_);
    return FitStep::result(r);
}

void TGDPolFrm::FitWriteBack(const FitOutcome& outcome)
{
    // The inputs are written back even when the fit gave no usable result, so the fields show the
    // values at which it stopped.
    writeBackSoil();
    EditPsh->setText(num::general(fitPsh_));
    EditPb->setText(num::general(fitPb_));
    EditHp->setText(num::general(fitHp_));
    EditPp->setText(num::general(fitPp_));
    EditL->setText(num::general(fitL_));
    // With no evaluation made, or a last step turned down, there is no R that belongs to these
    // inputs, so the result is cleared.
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    EditVS1->setText(num::general(outcome.r));
    EditRp->setText(num::computed(fitRp_));
    // Reads the inputs and EditVS1, so it has to follow both groups of setText calls.
    FillCalcOrder();
}

// --- reports and formula pictures -----------------------------------------------------------

void TGDPolFrm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // Types ρ as the letter r in the Symbol font, followed by its index as a subscript.
    const auto rhoSub = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(index, word);
    };
    // The pictures write their indices in capitals, so the surrounding text uses capitals too when
    // pictures are on, and the symbols look the same in both.
    const QString sh = pictures ? QStringLiteral("Ш") : QStringLiteral("ш");
    const QString b = pictures ? QStringLiteral("Б") : QStringLiteral("б");
    const QString p = pictures ? QStringLiteral("П") : QStringLiteral("п");
    const QString psh = EditPsh->text(), pb = EditPb->text(), hp = EditHp->text(), pp = EditPp->text(),
                  l = EditL->text(), ro = pFrame->EditRo->text(), rp = EditRp->text(), r = EditVS1->text();
    WordTypeText(QStringLiteral("\r"), word);
    WordTypeText(QStringLiteral("Удельное сопротивление шпал: "), word);
    rhoSub(sh);
    WordTypeText(QStringLiteral(" = ") + psh + QStringLiteral(" Ом м.\rУдельное сопротивление балласта: "), word);
    rhoSub(b);
    WordTypeText(QStringLiteral(" = ") + pb + QStringLiteral(" Ом м.\rВысота земляного полотна: Н"), word);
    WordTypeSubscript(p, word);
    WordTypeText(QStringLiteral(" = ") + hp + QStringLiteral(" м.\rУдельное сопротивление земляного полотна: "), word);
    rhoSub(p);
    WordTypeText(QStringLiteral(" = ") + pp + QStringLiteral(" Ом м.\r"), word);
    // Progress moves on at the same points with and without pictures; an advance placed inside one
    // branch alone would make the two counts differ.
    advance();
    WriteSoilParagraph(word, pFrame);
    advance();
    WordTypeText(QStringLiteral("Длина рельсовой сети: L = ") + l + QStringLiteral(" км.\r\r"), word);
    WordTypeText(QStringLiteral("Переходное сопротивление рельсовой сети:\r"), word);
    word.alignCenter();
    int counter = 0;
    // One bitmap serves the four pictures in turn, each being drawn and inserted before the next
    // is begun.
    draw::Bitmap bm = NewFormulaBitmap();
    if (!pictures) {
        WordTypeText(QStringLiteral("R"), word);
        WordTypeSubscript(QStringLiteral("п"), word);
        WordTypeText(QStringLiteral(" = 0,142*0,001*"), word);
        rhoSub(QStringLiteral("ш"));
        WordTypeText(QStringLiteral(" + 0,128*0,001*"), word);
        rhoSub(QStringLiteral("б"));
        WordTypeText(QStringLiteral(" + 0,001/(1,5+5,8/H"), word);
        WordTypeSubscript(QStringLiteral("п"), word);
        WordTypeText(QStringLiteral(")*"), word);
        rhoSub(QStringLiteral("п"));
        WordTypeText(QStringLiteral(" + 0,0022*"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(", Ом км;\r"), word);
        WordTypeText(QStringLiteral("R"), word);
        WordTypeSubscript(QStringLiteral("п"), word);
        WordTypeText(QStringLiteral(" = 0,142*0,001*") + psh + QStringLiteral(" + 0,128*0,001*") + pb
                         + QStringLiteral(" + 0,001/(1,5+5,8/") + hp + QStringLiteral(")*") + pp + QStringLiteral(" + 0,0022*")
                         + ro + QStringLiteral(" = ") + rp + QStringLiteral(" Ом км.\r\r"),
                     word);
    } else {
        drawRp(bm, RpHead, rpHeadMarks(), QStringLiteral("НП"), formula::marksAt({{2, "Sub"}}),
               QStringLiteral("*rП + 0,0022*r, Ом км;"), rpTailMarks());
        WordInsertFormulaBitmap(bm, word, counter);
        // The same picture with numbers: only RП still needs a mark, and the height and the tail
        // go in without any. With a roadbed of 1000 and Rп of 7,48 the tail begins "*1000" and
        // ends " = 7,48 Ом км.".
        drawRp(
            bm,
            QStringLiteral("RП = 0,142*0,001*") + psh + QStringLiteral(" + 0,128*0,001*") + pb + QStringLiteral(" + "),
            formula::marksAt({{2, "Sub"}}), hp, {},
            u'*' + pp + QStringLiteral(" + 0,0022*") + ro + QStringLiteral(" = ") + rp + QStringLiteral(" Ом км."), {});
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    WordTypeText(QStringLiteral("Сопротивление растеканию рельсовой сети:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = R"), word);
        WordTypeSubscript(QStringLiteral("п"), word);
        WordTypeText(QStringLiteral("/L, Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + rp + u'/' + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом.\r\r"), word);
    } else {
        drawR(bm, QStringLiteral("RП"), formula::marksAt({{2, "Sub"}}), QStringLiteral("L"), QStringLiteral(", Ом;"),
              QStringLiteral("R = "));
        WordInsertFormulaBitmap(bm, word, counter);
        // Empty marks send drawR to the plain fraction, here the shown Rп over the shown length.
        drawR(bm, rp, {}, l, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), QStringLiteral("R = "));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

void TGDPolFrm::DrawFormulaRp(draw::Bitmap& bm)
{
    // The report draws the same formula, but there it ends with a semicolon and here with a comma,
    // as one item in a running text.
    drawRp(bm, RpHead, rpHeadMarks(), QStringLiteral("НП"), formula::marksAt({{2, "Sub"}}),
           QStringLiteral("*rП + 0,0022*r, Ом км,"), rpTailMarks());
}

void TGDPolFrm::DrawFormulaR(draw::Bitmap& bm)
{
    drawR(bm, QStringLiteral("RП"), formula::marksAt({{2, "Sub"}}), QStringLiteral("L"), QStringLiteral(", Ом,"),
          QStringLiteral("r = "));
}

// Gives null when the registered form is absent or of another class, because qobject_cast passes a
// null pointer through and rejects a foreign type.
TGDPolFrm* GDPolFrm() { return qobject_cast<TGDPolFrm*>(app::formByClass(QStringLiteral("TGDPolFrm"))); }

namespace structures {

void registerGDPolFrm()
{
    // The class name is the key shared by the form factory, the drawers and GDPolFrm above, so the
    // spelling must agree in all three. The factory creates the form without a parent.
    app::bindForm(QStringLiteral("TGDPolFrm"), [] { return new TGDPolFrm; });
    app::bindDrawers(QStringLiteral("TGDPolFrm"),
                     {{"DrawFormulaRp", &TGDPolFrm::DrawFormulaRp}, {"DrawFormulaR", &TGDPolFrm::DrawFormulaR}});
}

}  // namespace structures
