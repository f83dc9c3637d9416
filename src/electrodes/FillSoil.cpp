/*
 * Manages the two soils of an electrode laid in a fill: the main soil in pFrame and the fill in
 * pFrame1. The words given at construction supply the captions, parameter names and history keys,
 * so the same code serves different kinds of fill. values() reads both frames into one record,
 * setValue changes a single input by name and writeBack returns the record to the frames. The
 * remaining methods hook the pair into the form's checks, history, fit parameters, construction
 * advice and report.
 */
#include "FillSoil.h"

#include "CalcForm.h"
#include "DVertNapCalc.h"
#include "EUFrame.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "SechFrame.h"
#include "InputChecks.h"
#include "PrNapUnt.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// In the genitive, because it is appended to phrases such as "удельного сопротивления ". The
// `fill` word has to be in the same case, since both go through the same messages.
const QString MainSoil = QStringLiteral("основного грунта");

}  // namespace

namespace fillsoil {

// An input of the fill's geometry in `box`, coloured like `like`, taking numbers.
QLineEdit* geometryEdit(QWidget* box, const QString& name, const QString& value, const QLineEdit* like)
{
    // The edit belongs to `box` but is not placed in a layout; that is left to the caller. The
    // palette is copied once, so later colour changes of `like` do not carry over.
    auto* e = new QLineEdit(value, box);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    e->setPalette(like->palette());
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

}  // namespace fillsoil

FillSoil::FillSoil(TCalcForm* form, TFrameP* main, const Words& words)
    : TwoSoilPages(form, main,
                   {QStringLiteral("PageControl1"), QStringLiteral("Основной грунт"), words.fillPage, words.mainKey,
                    words.fillKey},
                   true),
      fill_(words)
{
    PageControl1 = pages_;
    pFrame1->Label18->setText(QStringLiteral("рн - расчетное удельное сопротивление грунта (воды), Ом м:"));
}

// `fill` is in the genitive for messages and captions, `fillItem` in the nominative for the
// report's list of soils. linkParam also decides which call sync() makes.
FillSoil::Words FillSoil::napWords()
{
    Words w;
    w.mainKey = QStringLiteral("Nap_Main");
    w.fillKey = QStringLiteral("Nap_Nap");
    w.fillPage = QStringLiteral("Наполнитель");
    w.fill = QStringLiteral("грунта-наполнителя");
    w.fillItem = QStringLiteral("грунт-наполнитель");
    w.adviceParam = QStringLiteral("Kor_1Sloy_Nap");
    w.linkParam = QStringLiteral("SinhrNap");
    // Keep the mixed alphabets: a lookalike typed in one alphabet is a different string and would
    // not compare equal.
    w.fillColumn = QStringLiteral("pа, Ом м");  // Latin p, Cyrillic а
    return w;
}

// `section` may be null, in which case the construction list is left alone; otherwise it must live
// as long as the handler. `activating` is asked at every change, not once at hookup.
void FillSoil::followSoilChanges(TfrmSech* section, std::function<bool()> activating)
{
    onValueChanged = [this, section, activating](TFrameP* frame, bool coefficient) {
        // While the form is being activated, values are filled in by the program, and neither the
        // list nor keepLine_ should react.
        if (activating()) return;
        const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) == 1;
        // A changed correction coefficient matters to the list only with KorGrunt 1; a changed
        // resistivity refills it in either case.
        if (section && section->GetListMode() != 0 && (!coefficient || design)) section->FillConstructions();
        // True only for a change of the main soil's resistivity with automatic calculation off; a
        // change in the fill or of a coefficient resets it.
        keepLine_ = frame == pFrame && !coefficient && !form_->ButtonFrame1->btnAutoScore->isChecked();
    };
    // textChanged also fires when the program sets the text, so any new text in the main
    // resistivity drops the flag, not just typing.
    connect(pFrame->EditRo0, &QLineEdit::textChanged, this, [this] { keepLine_ = false; });
}

// Creates the widgets and returns them for the caller to lay out. The diameter is also bound to
// the form as an input and made a required field, so the caller need not do either.
FillSoil::DiameterRow FillSoil::addDiameterRow(QWidget* box, QLineEdit* like, const QString& value)
{
    DiameterRow row;
    row.lblDa = new QLabel(QStringLiteral("Da - диаметр наполнителя, м:"), box);
    row.lblDa->setObjectName(QStringLiteral("lblDa"));
    QLineEdit* da = row.EditDa = fillsoil::geometryEdit(box, QStringLiteral("EditDa"), value, like);
    // The inputs' column is shared with the spin buttons and "...": keep numbers readable.
    da->setMinimumWidth(60);
    like->setMinimumWidth(60);
    row.SpinButton5 = MakeSpin(box, QStringLiteral("SpinButton5"), da, 0.1);
    row.SpinButton6 = MakeSpin(box, QStringLiteral("SpinButton6"), da, 0.01);
    row.btnParPrNap = new QToolButton(box);
    row.btnParPrNap->setObjectName(QStringLiteral("btnParPrNap"));
    row.btnParPrNap->setText(QStringLiteral("..."));
    row.btnParPrNap->setToolTip(QStringLiteral("Расчетный диаметр прямоугольного наполнителя..."));
    // The dialog's diameter is taken over only on acceptance; a cancelled dialog leaves Da as it
    // was.
    connect(row.btnParPrNap, &QToolButton::clicked, this, [da] {
        TPrNapFrm* dialog = PrNapFrm();
        if (dialog->exec() == QDialog::Accepted) da->setText(dialog->EditDa->text());
    });
    form_->bindInput(da);
    form_->addRequiredField(da);
    return row;
}

// Fills `rows` without laying anything out or binding dL to the form. La is a result field: its
// text is a starting value until showFillLength replaces it.
void FillSoil::makeOverhangRows(FillOverhangFields& rows, QWidget* box, QLineEdit* like, const QString& value)
{
    rows.Label8 = MakeLabel(box, QStringLiteral("Label8"), QStringLiteral("dL - разность полудлин, м:"));
    rows.Edit_dL = fillsoil::geometryEdit(box, QStringLiteral("Edit_dL"), value, like);
    rows.SpinButton2 = MakeSpin(box, QStringLiteral("SpinButton2"), rows.Edit_dL, 0.1);
    rows.SpinButton3 = MakeSpin(box, QStringLiteral("SpinButton3"), rows.Edit_dL, 0.01);
    rows.Label9 = MakeLabel(box, QStringLiteral("Label9"), QStringLiteral("La - длина наполнителя, м:"));
    rows.EditLa = MakeResultEdit(box, QStringLiteral("EditLa"), QStringLiteral("5,5"));
}

// Both lengths must be positive and within the input maximum; otherwise La is emptied, so that no
// length from earlier inputs stays beside the new ones.
void FillSoil::showFillLength(QLineEdit* l, QLineEdit* dl, QLineEdit* la)
{
    if (CheckPositiveFloat(l, QString(), false) && CheckPositiveFloat(dl, QString(), false)
        && CheckInputMaximum(l, QString(), false) && CheckInputMaximum(dl, QString(), false))
        la->setText(dvertnap::FillLengthText(num::parseOr(l->text(), 0), num::parseOr(dl->text(), 0)));
    else
        la->clear();
}

// Captions and field names alternate, so additions must come in twos. The construction goes to
// "Construct1" because historyPairs already uses "Construct" for the type of the fill.
QStringList FillSoil::overhangHistoryPairs() const
{
    return historyPairs()
           + QStringList{QStringLiteral("Конструкция заземлителя:"), QStringLiteral("Construct1"),
                         QStringLiteral("Размер заземлителя, м:"), QStringLiteral("Razmer"),
                         QStringLiteral("Длина заземлителя, м:"), QStringLiteral("L"),
                         QStringLiteral("Глубина заложения, м:"), QStringLiteral("S"),
                         QStringLiteral("Разность полудлин, м:"), QStringLiteral("A"),
                         QStringLiteral("Диаметр наполнителя, м:"), QStringLiteral("B")};
}

// The main soil's checks are added before the fill's, and within a soil the type comes before the
// resistivity and the coefficient.
void FillSoil::addChecks()
{
    using C = TCalcForm::Check;
    for (auto [f, soil] : {std::pair{pFrame, MainSoil}, {pFrame1, fill_.fill}}) {
        form_->addCheck(f->ComboGrunt, C::Filled, QStringLiteral("типа ") + soil);
        form_->addCheck(f->EditRo0, C::PositiveFloat, QStringLiteral("удельного сопротивления ") + soil);
        form_->addCheck(f->EditPKV, C::PositiveFloat, QStringLiteral("коэффициента поправки ") + soil);
    }
}

void FillSoil::addRangeChecks()
{
    for (auto [f, soil] : {std::pair{pFrame, MainSoil}, {pFrame1, fill_.fill}})
        form_->addCondition([f, soil](const FormValues& v) {
            // The frame is captured by pointer and its limits are read when the condition runs, so
            // they are the ones in force then, not those at registration. Both ends are allowed:
            // with limits 10 and 60, 60 passes and 60,1 is refused with "10 .. 60.".
            const double ro0 = v(f->EditRo0);
            const double pmin = f->RMin, pmax = f->RMax;
            return refuseUnless(ro0 >= pmin && ro0 <= pmax, [&] {
                return QStringLiteral("Ошибка. Допустимые значения удельного сопротивления ") + soil + QStringLiteral(": ")
                       + num::general(pmin) + QStringLiteral(" .. ") + num::general(pmax) + u'.';
            });
        });
}

QStringList FillSoil::historyPairs() const
{
    return {QStringLiteral("Тип основного грунта:"), QStringLiteral("Grunt"),
            QStringLiteral("Удельное сопротивление основного грунта, Ом м:"), QStringLiteral("P"),
            QStringLiteral("Коэффициент поправки основного грунта:"), QStringLiteral("KP"),
            QStringLiteral("Тип ") + fill_.fill + u':', QStringLiteral("Construct"),
            QStringLiteral("Удельное сопротивление ") + fill_.fill + QStringLiteral(", Ом м:"), QStringLiteral("D1"),
            QStringLiteral("Коэффициент поправки ") + fill_.fill + u':', QStringLiteral("T")};
}

// The names given here are the ones setValue compares with; a parameter renamed in one place only
// would no longer be set.
void FillSoil::addFitParams()
{
    addSoilFitParams({mainRoName(), mainKName(), QStringLiteral("p, Ом м"), QStringLiteral("Кп"), MainSoil, MainSoil},
                     {fillRoName(), fillKName(), fill_.fillColumn, QStringLiteral("Кпн"), fill_.fill, fill_.fill});
}

FillSoil::Values FillSoil::values() const
{
    Values v;
    readFrame(pFrame, v.ro0, v.k, v.ro);
    readFrame(pFrame1, v.ro0n, v.kn, v.ron);
    return v;
}

// Changes only the entered resistivity or coefficient. The calculated ro and ron keep their old
// values, so the caller must renew them before using or writing back the record. False means the
// name belongs to neither soil, and the caller can try its own parameters.
bool FillSoil::setValue(Values& v, const QString& name, double value) const
{
    if (name == mainRoName()) v.ro0 = value;
    else if (name == mainKName()) v.k = value;
    else if (name == fillRoName()) v.ro0n = value;
    else if (name == fillKName()) v.kn = value;
    else return false;
    return true;
}

// Writes the calculated resistivities as they stand in `v`, without deriving them from the inputs.
void FillSoil::writeBack(const Values& v) const
{
    writeFrame(pFrame, v.ro0, v.k, v.ro);
    writeFrame(pFrame1, v.ro0n, v.kn, v.ron);
}

// Two independent switches: adviceParam picks the soil, KorGrunt the calculated or the entered
// resistivity. With both 0 the advice follows EditRo0 of the main soil, and the hint reads "по
// удельному сопротивлению основного грунта". The hint and the field must come from the same two
// flags. Unlike in followSoilChanges, `section` must not be null.
void FillSoil::applySectionAdvice(TfrmSech* section, const QString& kind) const
{
    const bool onFill = kitdata::paramInt(fill_.adviceParam) != 0;
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    const TFrameP* soil = onFill ? pFrame1 : pFrame;
    const QString hint = (design ? QStringLiteral("по расчетному удельному сопротивлению ")
                                 : QStringLiteral("по удельному сопротивлению "))
                         + (onFill ? fill_.fill : MainSoil);
    section->InitSection(QStringLiteral("D"), QStringLiteral("B"), kind, hint,
                         design ? soil->EditRo : soil->EditRo0);
}

// A null `eu` is accepted and nothing happens. Any linkParam other than "SinhrNas" goes to
// SyncRoNap, as with the words from napWords.
void FillSoil::sync(TfrmEU* eu, bool linked, bool shown) const
{
    if (!eu) return;
    if (fill_.linkParam == QLatin1String("SinhrNas")) eu->SyncRoNas(linked, shown, pFrame, pFrame1);
    else eu->SyncRoNap(linked, shown, pFrame, pFrame1);
}

// The subscripts are for the fill alone; the main soil is written with empty ones. The break
// between the two lines is written here, so it is not expected from writeSoilLine.
void FillSoil::writeSoilParagraph(ReportWriter& word, const QString& fillSub, const QString& correctedSub) const
{
    WordTypeText(QStringLiteral("Грунты в месте расположения заземляющего устройства:\r"), word);
    writeSoilLine(word, pFrame, QStringLiteral("основной грунт"), QString(), QString(), QString(), false);
    WordTypeText(QStringLiteral("\r"), word);
    writeSoilLine(word, pFrame1, fill_.fillItem, QString(), fillSub, correctedSub, true);
}
