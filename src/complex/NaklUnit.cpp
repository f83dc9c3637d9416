/*
 * Sets up the form for inclined electrodes by extending the common rod form with the count N, the
 * coefficient An and a page showing the An table. A calculation reads the fields, passes through
 * nakl::CalcResistance and writes An, R and the calculation line back. Parameter fitting uses the
 * same function but works on the fit members: FitStart loads them, FitSet changes one, FitCompute
 * evaluates and FitWriteBack puts the outcome into the fields. Checks, stored values and fit
 * offers are all registered in the constructor.
 */
#include "NaklUnit.h"

#include "CountEdit.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace naklform {

// These texts are also the keys of the fitting: FitSet recognises the count by comparing with
// NameN, so the offers must be registered with these constants and not with retyped copies.
const QString NameRo = QStringLiteral("Удельное сопротивление грунта, Ом м");
const QString NameK = QStringLiteral("Коэффициент поправки");
const QString NameL = QStringLiteral("Длина электрода, м");
const QString NameN = QStringLiteral("Количество электродов, шт.");

}  // namespace naklform

// Runs before the base class is constructed, since its result is the base's constructor argument;
// it is static and must not depend on any member of the form.
TRodForm::Texts TNaklForm::naklTexts()
{
    namespace f = naklform;
    TRodForm::Texts t;
    t.caption = QStringLiteral("Симметрично размещенные наклонные электроды у поверхности земли.");
    t.picture = QStringLiteral("NaklElek.bmp");
    t.lengthLabel = QStringLiteral("L - длина электрода, м:");
    t.formula = QStringLiteral("Расчетная формула:   R = p / (2*П*N*L) * [Ln(2*L/D) + An], Ом");
    t.formulaName = QStringLiteral("Label5");
    t.orderName = QStringLiteral("Label6");
    t.conditions = {QStringLiteral("L >> D"), QStringLiteral("Для полосы шириной B:  D = 0,5 B"),
                    QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B"), QStringLiteral("N = 2 .. 4")};
    t.code = 403;
    t.defaultName = QStringLiteral("Симметрично размещенные наклонные электроды у поверхности земли 1.");
    t.sizeCaption = QStringLiteral("Размер электрода, м:");
    t.length.name = f::NameL;
    t.length.begin = QStringLiteral("5");
    t.length.end = QStringLiteral("40");
    t.length.minimum = QString();
    t.length.legend = QStringLiteral("L, м - длина электрода, м");
    t.length.stored = QStringLiteral("Длина электрода, м:");
    t.lengthSpins = {TRodForm::Texts::Spin{QStringLiteral("btnL1"), 1}, TRodForm::Texts::Spin{QStringLiteral("btnL01"), 0.1},
                     TRodForm::Texts::Spin{QStringLiteral("btnL001"), 0.01}};
    return t;
}

// The base has already built the common fields from the texts. This part adds the N and An rows,
// exchanges the picture and the conditions for the paged version, and then registers checks,
// storage and fitting; the widgets must exist before they are registered.
TNaklForm::TNaklForm(QWidget* parent) : TRodForm(naklTexts(), parent)
{
    namespace f = naklform;
    setObjectName(QStringLiteral("NaklForm"));
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("400"));
    ButtonFrame1->btnShodScore->setEnabled(false);
    ButtonFrame1->btnLinkParam->setEnabled(false);
    // FillPotentials of this form returns false, so the button for potentials is not offered.
    btnPotencial->hide();
    EditDlina->setText(QStringLiteral("10"));

    QWidget* box = EditDlina->parentWidget();
    lblN = MakeLabel(box, QStringLiteral("lblN"), QStringLiteral("N - количество электродов, шт.:"));
    SpinN = new TCountEdit(box, QStringLiteral("SpinN"), 2, 4, 2, QStringLiteral("электродов"));
    // The row number is kept because the range hint has to go into the same row of the grid.
    const int row = addInputRow(lblN, SpinN);
    lblRangeN = MakeLabel(box, QStringLiteral("lblRangeN"), QStringLiteral("( N = 2 .. 4 )"));
    lblRangeN->setToolTip(QStringLiteral("Диапазон допустимых значений количества наклонных электродов"));
    // A count has no spin buttons of the column's: its hint stands right after its field.
    inputs_->addWidget(lblRangeN, row, 2, 1, 5);
    lblAn = MakeLabel(box, QStringLiteral("lblAn"), QStringLiteral("An - коэффициент:"));
    EditAn = MakeResultEdit(box, QStringLiteral("EditAn"), QString());
    addInputRow(lblAn, EditAn);

    // The picture and the conditions go onto the page "Условия" beside the table An.
    TablePagesTexts pages;
    // The title is taken from the base's group box here, before that box is deleted below.
    pages.conditionsTitle = GroupBox1->title();
    pages.conditions = naklTexts().conditions;
    pages.noteTitle = QStringLiteral(" Примечание ");
    pages.tableTab = QStringLiteral("Коэффициенты An");
    pages.notes = {QStringLiteral("N, шт. - количество наклонных электродов заземлителя."), QStringLiteral("An - коэффициент An.")};
    const TablePages p = buildTablePages(this, pages);
    // The base's picture and conditions are destroyed and their pointers set to the widgets on the
    // new pages. Between the deletes and the new assignments these pointers dangle, so nothing
    // that may use them belongs there; the picture is loaded only afterwards.
    delete Image1;
    delete GroupBox1;
    placePagesLeft(p.pages);
    PageControl1 = p.pages;
    Image1 = p.image;
    GroupBox1 = p.conditions;
    DBGrid1 = p.grid;
    DBNavigator1 = p.navigator;
    dlg::setupNavigator(DBNavigator1);
    DBNavigator1->setConfirmDelete(false);
    setPicture(Image1, naklTexts().picture);

    addRequiredField(SpinN);
    // L and N recalculate only when the user changes them; the program's changes end with their
    // own calculation.
    for (QLineEdit* e : {EditDlina, static_cast<QLineEdit*>(SpinN)})
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            if (HasInputFocus(e)) AutoStep();
        });

    using C = Check;
    addCheck(pFrame->EditPKV, C::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, C::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, C::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addCheck(frmSech1->cmbSech, C::Filled, QStringLiteral("конструкции электрода"));
    addCheck(frmSech1->cmbDiam, C::Filled, QStringLiteral("размеров электрода"));
    addCheck(frmSech1->EditDiam0, C::PositiveFloat, QStringLiteral("диаметра электрода"));
    addCheck(EditDlina, C::PositiveFloat, QStringLiteral("длины электрода"));
    addCondition([this](const FormValues&) { return refuseUnless(!SpinN->text().trimmed().isEmpty(), QString()); });
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина электрода должна быть больше его диаметра."));
    // N is read through the values handed to the condition, not from the widget, so it judges
    // whatever set of values it is given. The limits 2 and 4 also stand in SpinN, the table's pick
    // list, the fit offer, FitCompute and the drawing, and have to change together.
    addCondition([this](const FormValues& v) {
        const int count = v.count(SpinN);
        return refuseUnless(count >= 2 && count <= 4, QStringLiteral("Ошибка. Количество электродов заземлителя должно быть в пределах от 2 до 4."));
    });

    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина электрода, м:"));
    // A stored text that is not a number becomes 0, which lies outside 2 .. 4 and so cannot pass
    // for a valid count.
    addStored(QStringLiteral("Vert"), QStringLiteral("Количество электродов, шт.:"), [this] { return QVariant(SpinN->text()); },
              [this](const QString& t) { SpinN->setText(num::general(num::parseOr(t, 0))); });
    // Pairs of a label and a storage key. The keys "L" and "Vert" must match those given to the
    // two registrations above.
    setHistoryList({QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"), QStringLiteral("Удельное сопротивление грунта, Ом м:"),
                    QStringLiteral("P"), QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                    QStringLiteral("Конструкция электрода:"), QStringLiteral("Construct"), QStringLiteral("Размер электрода, м:"),
                    QStringLiteral("Razmer"), QStringLiteral("Длина электрода, м:"), QStringLiteral("L"),
                    QStringLiteral("Количество электродов, шт.:"), QStringLiteral("Vert")});

    // ρ and Кп are swept downwards (Кп from 2 to 1) and L and N upwards (L from 5 to 40): R is
    // proportional to the first two, while the other two stand in the denominator. The text in
    // each offer names the order its limits must not have, or must have, accordingly.
    const QString down = QStringLiteral("начальное значение больше конечного");
    const QString up = QStringLiteral("начальное значение меньше конечного");
    addFitParam(FitOffer{f::NameRo, {}, {}, QStringLiteral("1"), QStringLiteral("double"), {}, {}, down, 1, QStringLiteral("p, Ом м"),
                         QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0);
    addFitParam(FitOffer{f::NameK, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                         QStringLiteral("1"), QStringLiteral("10"), down, 2, QStringLiteral("Кп"),
                         QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV);
    addFitParam(FitOffer{f::NameL, QStringLiteral("5"), QStringLiteral("40"), QStringLiteral("1"), QStringLiteral("double"), {}, {},
                         up, 2, QStringLiteral("L, м"), QStringLiteral("L, м - длина электрода, м")},
                EditDlina);
    addFitParam(FitOffer{f::NameN, QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("integer"),
                         QStringLiteral("2"), QStringLiteral("4"), up, 3, QStringLiteral("N, шт."),
                         QStringLiteral("N, шт. - количество электродов, шт.")},
                SpinN);
    addFitRangeField(SpinN, 3, f::NameN);
    resize(900, 470);
}

// Without a data module the grid simply stays without a table. A table that is already open is not
// opened again, and the N column offers only the three counts the form accepts.
void TNaklForm::ActivateFields()
{
    if (DbTable* t = DataModule1 ? DataModule1->tblNaklElek : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
        dlg::Column n(QStringLiteral("N"), QStringLiteral("N, шт."), 60);
        n.pickList = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        n.dropDownRows = 3;
        dlg::setColumns(DBGrid1, {n, dlg::Column(QStringLiteral("An"), QStringLiteral("An"), 80)});
    }
}

// D is read once and used for both the result and the calculation line. When An is not found the
// message is shown and the result fields are left as they were; false tells the caller that there
// is no result.
bool TNaklForm::Compute()
{
    const double d = diameter();
    const nakl::Result r = nakl::CalcResistance(SpinN->value(), pFrame->GetRo0(), FieldNumber(pFrame->EditPKV),
                                                FieldNumber(EditDlina), d);
    if (!r.ok) {
        msg::error(r.problem);
        return false;
    }
    EditAn->setText(num::general(r.an));
    EditVS1->setText(num::general(r.r));
    // Comes last because the line is put together from the texts of An and R just written.
    ShowCalculationLine(d);
    return true;
}

void TNaklForm::ClearResultExtra()
{
    TRodForm::ClearResultExtra();
    EditAn->clear();
}

// Apart from D, everything is read from the fields, so they must be filled first. D comes as an
// argument because fitting passes its own fitD_ instead of the diameter in the form.
void TNaklForm::ShowCalculationLine(double d)
{
    EditRaschet->setText(nakl::CalculationLine(pFrame->EditRo->text(), SpinN->text(), EditDlina->text(), num::general(d),
                                               EditAn->text(), EditVS1->text()));
}

void TNaklForm::ButtonFrame1btnSpecifikationClick()
{
    // Only the one section exists here; it is passed with the length L and the count N, and the
    // arguments before it are left empty.
    frmSech1->ShowSpecification(windowTitle(), nullptr, 0, 0, frmSech1, FieldNumber(EditDlina), SpinN->value());
}

// N starts from the form's value, so it stays at that value when another parameter is the one
// being varied.
void TNaklForm::FitStart()
{
    TRodForm::FitStart();
    fitN_ = SpinN->value();
    fitAn_ = 0;
}

void TNaklForm::FitSet(const QString& name, double value)
{
    // Rounding rather than cutting off: a swept value of 2.9999999 has to count as 3, not 2.
    if (name == naklform::NameN) fitN_ = int(std::lround(value));
    else TRodForm::FitSet(name, value);
}

// Separates two kinds of refusal: violated when L ≤ D or N is outside 2 .. 4, and missing when the
// An lookup fails. The limits are tested first, so the lookup is not called with a count out of
// range.
FitStep TNaklForm::FitCompute()
{
    // The same product and rounding as inside CalcResistance, so fitRo_ equals the ρ behind R: 100
    // · 1.5 gives 150.
    fitRo_ = num::roundVisible(fitRo0_ * fitK_, 5);
    if (!(fitL_ > fitD_ && fitN_ >= 2 && fitN_ <= 4)) return FitStep::violated();
    const nakl::Result r = nakl::CalcResistance(fitN_, fitRo0_, fitK_, fitL_, fitD_);
    // A count without a table row is never a success: refused in the calculation's words.
    if (!r.ok) return FitStep::missing(r.problem);
    fitAn_ = r.an;
    return FitStep::result(r.r);
}

// The inputs are written back in either case. For a violated outcome the result is then cleared,
// so that no earlier R stands beside the new inputs; otherwise N, An and R must be in place before
// the line that reads them.
void TNaklForm::FitWriteBack(const FitOutcome& outcome)
{
    writeBackInputs();
    SpinN->setValue(fitN_);
    if (outcome.violated) {
        ClearResult();
        return;
    }
    EditAn->setText(num::general(fitAn_));
    EditVS1->setText(num::general(outcome.r));
    ShowCalculationLine(fitD_);
}

// Gives null when no form is found under this name or it is of another class.
TNaklForm* NaklForm() { return qobject_cast<TNaklForm*>(app::formByClass(QStringLiteral("TNaklForm"))); }

namespace complex {

// The class name bound here is the one NaklForm() looks up, so the two strings must stay equal.
// The drawer takes a second argument that the formula picture does not need.
void registerNaklForm()
{
    app::bindForm(QStringLiteral("TNaklForm"), [] { return new TNaklForm; });
    app::bindDrawer(QStringLiteral("TNaklForm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TNaklForm::DrawFormulaR(bm); });
}

}  // namespace complex
