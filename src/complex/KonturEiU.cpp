/*
 * Drives the calculation of a contour electrode whose soil resistivity changes with depth at the
 * rate k, from the entered fields to R, the written order and the Word report. The constructor
 * fills the shared contour layout and registers each input for checking, storing and fitting.
 * While the user types, UpdatePekv previews r0 and ρэ; Compute and FitCompute both go through
 * konturei::Calculate, so a fitted R and a calculated R follow the same arithmetic. The order and
 * the report do no arithmetic: they quote the texts of the fields, so the results must be in the
 * fields before either is written.
 */
#include "KonturEiU.h"

#include "CoefLookup.h"
#include "DataUnit1.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace konturei {

// These names are keys as well as captions: addFitParam registers a parameter under one of them
// and FitSet compares the incoming name with the same constants. A name typed separately in one
// place would no longer match and its value would be handed to the area instead.
const QString KName = QStringLiteral("Коэффициент скорости изменения удельного сопротивления по глубине");
const QString RoName = QStringLiteral("Удельное сопротивление грунта, Ом м");
const QString KpName = QStringLiteral("Коэффициент поправки");

// A one-line formula whose height is one line of `probe` + 10.
void eiLineFormula(draw::Bitmap& bm, const QString& probe, const QString& text, const FormulaMarks& marks)
{
    // The formula is drawn on a strip 1000 wide from x = 10, and the drawing moves x to the right
    // end of the text. The strip is then cut to x + 10, which leaves the same margin of 10 on both
    // sides: a text 300 wide ends at x = 310 and gives a width of 320.
    SetFormulaFont(bm);
    ResetFormulaBitmap(bm, 1000, draw::textHeight(bm, probe) + 10);
    int x = 10;
    DrawCenteredFormulaText(bm, bm.height() / 2, text, marks, x);
    bm.setSize(x + 10, bm.height());
}

}  // namespace konturei

TKonturEiF::TKonturEiF(QWidget* parent) : TKonturForm(parent)
{
    namespace f = konturei;
    setObjectName(QStringLiteral("KonturEiF"));
    setWindowTitle(QStringLiteral("Контурный заземлитель в земле с непрерывным изменением удельного сопротивления по "
                                  "глубине."));
    // Both frames have to exist before layOut, which puts pFrame above the inputs and frmEU1 at
    // the foot of the window; the base constructor creates neither of them.
    frmEU1 = new TfrmEU(this);
    pFrame = new TFrameP(this, QStringLiteral("pFrame"));

    // The page of the exponential integral.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    DBNavigator1 = new DbNavigator(TabSheet2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    dlg::setupNavigator(DBNavigator1);
    // A record of the Ei table is deleted from this navigator without a question.
    DBNavigator1->setConfirmDelete(false);
    DBGrid1 = new DbGrid(TabSheet2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    GroupBox1 = new QGroupBox(QStringLiteral(" Примечание "), TabSheet2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    auto* note = new QVBoxLayout(GroupBox1);
    for (const QString& line : {QStringLiteral("-x - значение аргумента."),
                                QStringLiteral("Ei(-x) - значение интегральной показа- тельной функции.")}) {
        auto* l = new QLabel(line, GroupBox1);
        // A child label takes over the bold font that the group box has for its title, so each
        // line of the note is set back to a plain weight explicitly.
        QFont plain = l->font();
        plain.setBold(false);
        l->setFont(plain);
        l->setWordWrap(true);
        note->addWidget(l);
    }
    auto* p2 = new QVBoxLayout(TabSheet2);
    p2->addWidget(DBNavigator1);
    p2->addWidget(DBGrid1, 1);
    p2->addWidget(GroupBox1);
    PageControl1->addTab(TabSheet2, QStringLiteral("Функция Ei(-x)"));

    // The starting text is set before textChanged is connected at the end of the constructor, so
    // building the form does not start UpdatePekv while its other fields are still missing.
    EditK = MakeInputEdit(inputsBox_, QStringLiteral("EditK"), QStringLiteral("0,01"));
    BindFloatExitCheck(EditK);
    // A stepped k is written with at most five decimals.
    const auto kSpin = [this](const QString& name, double step) {
        TSpinButton* b = MakeSpin(inputsBox_, name, EditK, step);
        // Adding a binary 0,1 or 0,001 can leave a tail of digits, which the format cuts:
        // 0,30000000000000004 becomes 0,3. Slots run in the order they were connected, so this one
        // reads the field after whatever MakeSpin itself connected to the click.
        const auto reformat = [this] { EditK->setText(num::format(QStringLiteral("0.#####"), FieldNumber(EditK))); };
        connect(b, &TSpinButton::upClick, this, reformat);
        connect(b, &TSpinButton::downClick, this, reformat);
        return b;
    };
    btnK01 = kSpin(QStringLiteral("btnK01"), 0.1);
    btnK001 = kSpin(QStringLiteral("btnK001"), 0.01);
    btnK0001 = kSpin(QStringLiteral("btnK0001"), 0.001);
    AddInputGridRow(Inputs,
                    MakeLabel(inputsBox_, QStringLiteral("Label1"),
                              QStringLiteral("k - коэффициент скорости изменения удельного сопротивления по глубине:")),
                    EditK, btnK01, btnK001, btnK0001);
    // Rows are appended to the grid, so the order of these calls is the order on the screen: k,
    // the area, r0, ρэ. The call also sets area and EditS, which the registrations below and
    // UpdatePekv dereference.
    addArea();
    EditR0 = addResultRow(QStringLiteral("EditR0"), QStringLiteral("Label4"),
                          QStringLiteral("r0 - радиус эквивалентного полусферического заземлителя, м:"));
    EditPekv = addResultRow(QStringLiteral("EditPekv"), QStringLiteral("Label7"),
                            QStringLiteral("рэ - эквивалентное удельное сопротивление земли, Ом м:"));
    // A starting text only; ActivateFields ends with UpdatePekv, which replaces it with the value
    // for the current inputs or empties it.
    EditPekv->setText(QStringLiteral("80"));
    // Its pages as tall as its inputs: the order below both.
    layOut(pFrame, OrderPlace::Below);

    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("KonturEi.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(202, QStringLiteral("Контурный заземлитель в земле с непрерывным изменением удельного "
                                            "сопротивления по глубине."));
    // The casts give the list one element type; a combo box and line edits would otherwise not
    // deduce to a common initializer list.
    for (QWidget* w : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(EditK)})
        addRequiredField(w);
    area->addRequired();

    addSoilChecks(pFrame);
    area->addAreaCheck();
    addCheck(EditK, Check::PositiveFloat, QStringLiteral("коэффициента скорости изменения удельного сопротивления по глубине"));
    addSoilRangeCheck(pFrame);

    addStoredSoil(pFrame);
    addStoredEdit(EditK, QStringLiteral("L"), QStringLiteral("Коэффициент скорости изменения удельного сопротивления по глубине:"));
    area->addStored();
    // Captions alternate with the keys of the stored values. The key L is the one addStoredEdit
    // uses for k just above, so the two have to be changed together.
    setHistoryList(QStringList{QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"),
                               QStringLiteral("Удельное сопротивление грунта, Ом м:"), QStringLiteral("P"),
                               QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                               QStringLiteral("Коэффициент скорости изменения удельного сопротивления по глубине:"),
                               QStringLiteral("L")}
                   << KonturArea::historyPairs());

    const QString down = QStringLiteral("начальное значение больше конечного");
    // ρ and Kп are offered downwards (Kп from 2 to 1) and k upwards (from 0,01 to 0,1), because
    // both directions lower R. ρэ is proportional to ρ0·Kп, while the bracket e^(−x) + x·Ei(−x)
    // with x = k·r0 has the derivative Ei(−x), which is negative, so it falls as k grows.
    addFitParam(FitOffer{f::RoName, QString(), QString(), "1", "double", QString(), QString(), down, 1,
                         QStringLiteral("p, Ом м"), QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0, pFrame);
    addFitParam(FitOffer{f::KpName, "2", "1", "0,1", "double", "1", "10", down, 2, QStringLiteral("Кп"),
                         QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV, pFrame);
    addFitParam(FitOffer{f::KName, "0,01", "0,1", "0,01", "double", "0,001", QString(),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("k"),
                         QStringLiteral("k - коэффициент скорости изменения удельного сопротивления по глубине")},
                EditK);
    addFitRangeField(pFrame->EditRo0, 1, f::RoName);
    addFitRangeField(pFrame->EditPKV, 2, f::KpName);
    addFitRangeField(EditK, 2, f::KName);
    area->addFitParams();

    addSibling(QStringLiteral("popKonturNF"),
               QStringLiteral("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в многослойной "
                              "земле..."),
               QStringLiteral("TKonturNF"),
               QStringLiteral("Заземляющие устройства промышленных электроустановок. Справочник электромонтажника, 1989"));
    // The preview follows k on every change of its text, also when code sets the text;
    // FitWriteBack depends on this order of events.
    connect(EditK, &QLineEdit::textChanged, this, [this] { UpdatePekv(); });
    bindInput(EditK);
    resize(1000, 700);
}

double TKonturEiF::InterpolateEi(double x) { return coef::InterpolateEi(x).value.value_or(-1); }

void TKonturEiF::ActivateFields()
{
    // The page stays without a table when the data module does not exist; the preview below is
    // refreshed in either case.
    if (DbTable* t = DataModule2 ? DataModule2->tblEi : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        dlg::Column x(QStringLiteral("X"), QStringLiteral("-x"), 55);
        x.centered = true;
        dlg::Column ei(QStringLiteral("Ei"), QStringLiteral("Ei(-x)"), 116);
        ei.centered = true;
        // The columns are set after the table is attached, and lastTakesRoom lets Ei(-x) fill the
        // width that the narrow -x column leaves.
        dlg::setColumns(DBGrid1, dlg::lastTakesRoom({x, ei}));
    }
    UpdatePekv();
}

void TKonturEiF::UpdatePekv()
{
    // Runs while the user is still typing, so a half-entered number empties the two results
    // instead of raising a message. The field names are left empty because nothing is reported
    // here.
    const auto number = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    if (!number(pFrame->EditRo) || !number(EditK) || !number(EditS)) {
        EditR0->clear();
        EditPekv->clear();
        return;
    }
    // The radius already rounded to 3 decimals goes into ρэ, as the printed substitution shows it.
    // For S = 100, r0 = 0,307·10 = 3,07; with ρ = 100 and k = 0,01 the argument is 0,0307 and ρэ
    // comes to about 87,96.
    const double r0 = konturei::Radius(FieldNumber(EditS));
    EditR0->setText(num::general(r0));
    const std::optional<double> pe = konturei::Pekv(FieldNumber(pFrame->EditRo), FieldNumber(EditK), r0);
    // When the Ei table has no value at this argument ρэ stays empty but r0 remains, since r0
    // depends on S alone. The message is left to Compute.
    EditPekv->setText(pe ? num::general(num::round(*pe, 2)) : QString());
}

void TKonturEiF::AreaChanged()
{
    // Filling the area fields during activation refreshes the preview but must not start the
    // automatic step; that is kept for changes made after the form is up.
    UpdatePekv();
    if (!activating()) AutoStep();
}

bool TKonturEiF::Compute()
{
    // ρ0 and Kп are passed separately and Calculate forms the design resistivity from them,
    // whereas UpdatePekv takes the product already standing in EditRo.
    const konturei::Result r = konturei::Calculate(pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), FieldNumber(EditK),
                                                   FieldNumber(EditS));
    // r0 is shown before the outcome is tested, so a refusal over ρэ still leaves the radius to
    // look at.
    EditR0->setText(num::general(r.r0));
    if (!r.found) {
        EditPekv->clear();
        // With zeroPe set, problem holds just the name of the quantity that rounded to 0, and
        // ZeroRefusal turns it into a sentence; otherwise problem is already the complete message.
        msg::error(r.zeroPe ? ZeroRefusal(r.problem) : r.problem);
        return false;
    }
    showResult(r);
    return true;
}

void TKonturEiF::ClearResultExtra() { Memo1->clear(); }

void TKonturEiF::showResult(const konturei::Result& r)
{
    // The three fields are written first because WriteCalculationOrder reads r0, ρэ and R back
    // from them; called earlier it would print the figures of the previous calculation. The
    // fitting reaches the screen through here too.
    EditR0->setText(num::general(r.r0));
    EditPekv->setText(num::general(r.pe));
    EditVS1->setText(num::general(r.r));
    WriteCalculationOrder();
}

// --- calculation order ---------------------------------------------------------------------------

void TKonturEiF::WriteCalculationOrder()
{
    // Every figure is taken as the text on the screen, so the order shows the same digits and
    // rounding as the form. It can therefore be written again at any time without recalculating.
    KonturOrder o = BeginKonturOrder(QStringLiteral("Заземляющее устройство представляет собой контурный заземлитель, "
                                                    "образованный горизонтальной сеткой и вертикальными электродами и "
                                                    "расположенный в земле с непрерывным изменением удельного "
                                                    "сопротивления по глубине."),
                                     frmEU1);
    const QString ro0 = pFrame->EditRo0->text(), kp = pFrame->EditPKV->text(), ro = pFrame->EditRo->text();
    const QString k = EditK->text(), s = EditS->text(), r0 = EditR0->text(), pe = EditPekv->text(), r = EditVS1->text();
    o.line(QStringLiteral("Грунт в месте расположения заземляющего устройства: ") + pFrame->ComboGrunt->currentText() + u'.');
    const QString surface = QStringLiteral("Удельное сопротивление поверхности грунта");
    o.both(surface + QStringLiteral(": p0 = ") + ro0 + QStringLiteral(" Ом м."), surface, QStringLiteral("p0"), ro0);
    // With Kп = 1 the correction would only repeat ρ, so both its lines drop out. Otherwise the
    // product is spelled out, for example 80*1,3 = 104.
    if (kp != u"1") {
        const QString kn = QStringLiteral("Поправочный коэффициент для удельного сопротивления p0 поверхности грунта");
        o.both(kn + QStringLiteral(": Kп = ") + kp + u'.', kn, QStringLiteral("Kп"), kp);
        const QString c = surface + QStringLiteral(" с учетом поправочного коэффициента");
        o.both(c + QStringLiteral(": p0 = ") + ro0 + u'*' + kp + QStringLiteral(" = ") + ro + QStringLiteral(" Ом м."), c,
               QStringLiteral("p0"), ro);
    }
    const QString kn = QStringLiteral("Коэффициент скорости изменения удельного сопротивления грунта по глубине");
    o.both(kn + QStringLiteral(": k = ") + k + u'.', kn, QStringLiteral("k"), k);
    o.line(QString());
    area->writeOrder(o);
    o.line(QString());
    orderRadius(o, r0);
    o.line(QStringLiteral("Эквивалентное удельное сопротивление земли:"));
    o.line(QStringLiteral("pэ = p0*[e**(-k*r0) + k*r0*Ei(-k*r0)], Ом м;"));
    // The product k*r0 is left unmultiplied in the substitution, for instance 0,01*3,07, so the
    // reader can follow where each factor came from.
    const QString kr = k + u'*' + r0;
    o.both(QStringLiteral("pэ = ") + ro + QStringLiteral("*[e**(-") + kr + QStringLiteral(") + ") + kr + QStringLiteral("*Ei(-")
               + kr + QStringLiteral(")] = ") + pe + QStringLiteral(" Ом м."),
           QStringLiteral("Эквивалентное удельное сопротивление земли"), QStringLiteral("pэ"), pe);
    o.line(QString());
    orderHemisphereR(o, pe, r0, r);
    EndKonturOrder(o, frmEU1, QStringLiteral("контурный заземлитель"), QStringLiteral("Rз"), r, Memo1);
}

// --- fitting --------------------------------------------------------------------------------------

void TKonturEiF::SweepParameter(QLineEdit* field, bool withTable)
{
    // A sweep compares R with the permitted resistance, so that value is demanded first. The base
    // sweep starts only after the area has accepted the swept field as well.
    if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
    if (!area->prepareSweep(field)) return;
    TKonturForm::SweepParameter(field, withTable);
}

void TKonturEiF::FitStart()
{
    // The fitting works on copies, so trying values does not touch the fields until FitWriteBack.
    // Resetting fit_ makes found false, and fitComputed_ records whether any step has run, so a
    // fitting that ends before its first step cannot write back the result of an earlier one.
    fitRo0_ = pFrame->GetRo0();
    fitKp_ = FieldNumber(pFrame->EditPKV);
    fitK_ = FieldNumber(EditK);
    fitArea_ = area->values();
    fit_ = {};
    fitComputed_ = false;
}

void TKonturEiF::FitSet(const QString& name, double value)
{
    namespace f = konturei;
    if (name == f::RoName) fitRo0_ = value;
    else if (name == f::KpName) fitKp_ = value;
    else if (name == f::KName) fitK_ = value;
    else KonturArea::setValue(fitArea_, name, value);
}

FitStep TKonturEiF::FitCompute()
{
    // The whole chain is recalculated at each step, because a new area changes r0 and with it the
    // argument of Ei, not just the divisor of R.
    fit_ = konturei::Calculate(fitRo0_, fitKp_, fitK_, fitArea_.area());
    fitComputed_ = true;
    // A combination that ei.db has no value for never meets the target, and says so.
    if (fit_.zeroPe) return FitStep::violated(ZeroRefusal(fit_.problem));
    // This test has to come before found: an area so small that r0 rounds to 0, such as S =
    // 0,000001 with 0,307·0,001 = 0,000307, would otherwise be reported as a missing table value.
    // Written as a negated comparison, it also catches a NaN.
    if (!(fit_.r0 > 0)) return FitStep::violated(fit_.problem);
    // A message here means that the table lacks a value, which is reported as missing rather than
    // as an ordinary failure to meet the target.
    if (!fit_.found) return fit_.problem.isEmpty() ? FitStep::violated() : FitStep::missing(fit_.problem);
    return FitStep::result(fit_.r);
}

void TKonturEiF::FitWriteBack(const FitOutcome& outcome)
{
    pFrame->EditRo0->setText(num::general(fitRo0_));
    pFrame->EditPKV->setText(num::general(fitKp_));
    // EditRo must hold the new product before EditK is set, since a changed k starts UpdatePekv,
    // which reads ρ from EditRo. The product is rounded to 5 decimals like the design resistivity
    // in the calculation.
    pFrame->EditRo->setText(num::computed(num::roundVisible(fitRo0_ * fitKp_, 5)));
    EditK->setText(num::general(fitK_));
    area->writeBack(fitArea_);
    if (fitComputed_) EditR0->setText(num::general(fit_.r0));
    // Setting k above may have refilled ρэ through the preview, so it is cleared only now,
    // together with R; a refused combination must not leave a ρэ that looks like a result.
    if (outcome.violated || !fit_.found) {
        EditPekv->clear();
        ClearResult();
        return;
    }
    showResult(fit_);
}

// --- reports and formula pictures ----------------------------------------------------------------

void TKonturEiF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro0 = num::general(pFrame->GetRo0()), kp = pFrame->EditPKV->text(), ro = pFrame->EditRo->text();
    const QString k = EditK->text(), s = EditS->text(), r0 = EditR0->text(), pe = EditPekv->text(), r = EditVS1->text();
    // The letter r in the symbol font is printed as ρ. An empty index gives the bare ρ, and Э
    // gives the equivalent resistivity.
    const auto rho = [&word](const QString& index) {
        WordTypeSymbol(QStringLiteral("r"), word);
        if (!index.isEmpty()) WordTypeSubscript(index, word);
    };
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства: ") + pFrame->ComboGrunt->currentText()
                     + QStringLiteral(" с удельным сопротивлением на поверхности "),
                 word);
    rho(QString());
    WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м.\r"), word);
    // Compared as a number, not as text; a factor of 1 changes nothing, so the sentence with the
    // product is left out.
    if (FieldNumber(pFrame->EditPKV) != 1) {
        WordTypeText(QStringLiteral("Поправочный коэффициент для удельного сопротивления "), word);
        rho(QString());
        WordTypeText(QStringLiteral(": K = ") + kp + QStringLiteral(". С учетом поправочного коэффициента "), word);
        rho(QString());
        WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + kp + QStringLiteral(" = ") + ro + QStringLiteral(" Ом м.\r"), word);
    }
    // This sentence ends without a paragraph mark because the next text begins with one.
    WordTypeText(QStringLiteral("Коэффициент скорости изменения удельного сопротивления грунта по глубине: k = ") + k + u'.',
                 word);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой контурный заземлитель, образованный "
                                "горизонтальной сеткой и вертикальными электродами.\r"),
                 word);
    area->writeReport(word);
    advance();
    reportRadius(word, r0, false);
    advance();
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление земли:\r"), word);
    word.alignCenter();
    rho(QStringLiteral("Э"));
    WordTypeText(QStringLiteral(" = "), word);
    rho(QString());
    WordTypeText(QStringLiteral("*[e"), word);
    WordTypeSuperscript(QStringLiteral("-k*r0"), word);
    WordTypeText(QStringLiteral(" + k*r"), word);
    WordTypeSubscript(QStringLiteral("0"), word);
    WordTypeText(QStringLiteral("*Ei(-k*r"), word);
    WordTypeSubscript(QStringLiteral("0"), word);
    WordTypeText(QStringLiteral(")], Ом м;\r"), word);
    rho(QStringLiteral("Э"));
    WordTypeText(QStringLiteral(" = ") + ro + QStringLiteral("*[e"), word);
    WordTypeSuperscript(QStringLiteral("-") + k + u'*' + r0, word);
    WordTypeText(QStringLiteral(" + ") + k + u'*' + r0 + QStringLiteral("*Ei(-") + k + u'*' + r0 + QStringLiteral(")] = ") + pe
                     + QStringLiteral(" Ом м.\r"),
                 word);
    // The alignment carries over to the following paragraphs, so it is put back after the two
    // centred formulas.
    word.alignLeft();
    advance();
    reportHemisphereR(word, pictures, pe, r0, r, false);
}

void TKonturEiF::DrawFormulaR0(draw::Bitmap& bm) { DrawHemisphereR0(bm, QStringLiteral("r = ")); }

void TKonturEiF::DrawFormulaPekv(draw::Bitmap& bm)
{
    // Positions count from 1 in the string drawn below, so any change to that text moves them. The
    // r at 1 and 6 become ρ, 11 to 15 raise -k*r0 to the exponent, and the r at 21 stays unmarked
    // because it is the radius.
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    formula::mark(m, 2, QStringLiteral("Sub"));
    formula::mark(m, 6, QStringLiteral("Symbol"));
    formula::mark(m, 7, QStringLiteral("Sub"));
    formula::markRange(m, 11, 15, QStringLiteral("Super"));
    formula::mark(m, 22, QStringLiteral("Sub"));
    formula::mark(m, 31, QStringLiteral("Sub"));
    konturei::eiLineFormula(bm, QStringLiteral("d = "), QStringLiteral("rЭ = r0*[e-k*r0 + k*r0*Ei(-k*r0)], Ом м,"), m);
}

void TKonturEiF::DrawFormulaR(draw::Bitmap& bm) { DrawHemisphereR(bm); }

namespace complex {

void registerKonturEiF()
{
    // The drawers are static and are bound by name beside the factory, so a formula picture can be
    // drawn without creating the form.
    TKonturForm::bindFormAndDrawers(QStringLiteral("TKonturEiF"), [] { return static_cast<QWidget*>(new TKonturEiF); },
                                    {{"DrawFormulaR0", &TKonturEiF::DrawFormulaR0},
                                     {"DrawFormulaPekv", &TKonturEiF::DrawFormulaPekv},
                                     {"DrawFormulaR", &TKonturEiF::DrawFormulaR}});
}

}  // namespace complex
