/*
 * Calculates the resistance R = Aп·d·dH·ρэ/√S of a grid with vertical electrodes over a two-layer
 * model of the soil, and shows, fits, stores and reports it. geometryExtra writes m, Lв/√S and
 * T/√S into result fields; the range check and Compute read them back from there, so the shown,
 * rounded texts are themselves inputs. Compute and fitting both end in showResult, but fitting
 * works from a Grid value and keeps its result in fitResult_ until it is shown. The report copies
 * the field texts instead of calculating again, and takes the diameter from reportDiameter_, so
 * the construction paragraph has to be written before the resistance section.
 */
#include "VertSetN1U.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GridParts.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "VertNForm.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

// The texts are a positional initializer of TVertSetForm::Texts, so their order must follow the
// struct's fields. 31 lands in tip, 601 in kodTip, which FormCode returns, and false in kLine. The
// last entry, loadTitles, is left empty here and filled in the body.
TVertSetN1F::TVertSetN1F(QWidget* parent)
    : TVertSetForm(
          {QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле 1 (2-слойная модель)."),
           QStringLiteral("VertSetNto2.bmp"),
           QStringLiteral("Расчетная формула:   R = Aп * d * dH * pэ / Корень(S), Ом"),
           QStringLiteral("Таблицы"),
           QString(),
           {QStringLiteral("р1э/р2э = 0,0625 .. 10"), QStringLiteral("(Н1э-Т)/Lв = 0,025 .. 1"), QStringLiteral("A <= 30 м"),
            QStringLiteral("В <= 30 м"), QStringLiteral("c/Lв = 1 .. 4"), QStringLiteral("T/Корень(S) = 0,001 .. 0,1 "),
            QStringLiteral("m = 1 .. 16 "), QStringLiteral("Lв/Корень(S) = 0,0312 .. 0,5 ")},
           {QStringLiteral("d - коэффициент, учитывающий снижение сопротивления заземляющего устройства от частоты сетки, "
                           "относительной длины вертикальных электродов и относительного расстояния между ними."),
            QStringLiteral("dH - коэффициент, учитывающий снижение сопротивления горизонтальной сетки при ее заглублении."),
            QStringLiteral("m - число ячеек на сторону горизонтальной сетки (частота сетки).")},
           31,
           601,
           false,
           QStringLiteral("Загрузка горизонтальной сетки с вертикальными электродами."),
           {QStringLiteral("Name"), QStringLiteral("Construct"), QStringLiteral("Razmer"), QStringLiteral("L"), QStringLiteral("T"),
            QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("Nv"),
            QStringLiteral("BtnNum"), QStringLiteral("R")},
           {QStringLiteral(" Наименование - наименование заземляющего устройства."),
            QStringLiteral(" Конструкция - конструкция проводника сетки."), QStringLiteral(" Размер - размер проводника сетки."),
            QStringLiteral(" А, м - длина ячейки сетки, м."), QStringLiteral(" В, м - ширина ячейки сетки, м."),
            QStringLiteral(" Nа, шт. - количество ячеек сетки по горизонтали, шт."),
            QStringLiteral(" Nb, шт. - количество ячеек сетки по вертикали, шт."),
            QStringLiteral(" Т, м - глубина заложения сетки, м."), QStringLiteral(" Lв, м - длина вертикального электрода, м."),
            QStringLiteral(" Nв, шт. - количество вертикальных электродов, шт."),
            QStringLiteral(" N - состояние кнопок выбора конструкции проводника сетки."),
            QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")},
           {}},
          parent)
{
    setObjectName(QStringLiteral("VertSetN1F"));
    // The store's columns carry other names than the inputs they hold, so the load dialog needs
    // these titles: column "L" holds side A and column "T" side B. The pairs must agree with
    // storeFieldOf, or values would appear under the wrong heading.
    texts_.loadTitles = {{QStringLiteral("L"), QStringLiteral("А, м")},     {QStringLiteral("T"), QStringLiteral("В, м")},
                         {QStringLiteral("Da"), QStringLiteral("Nа, шт.")}, {QStringLiteral("A"), QStringLiteral("Nb, шт.")},
                         {QStringLiteral("B"), QStringLiteral("Т, м")},     {QStringLiteral("S"), QStringLiteral("Lв, м")}};
    // The conductor's construction has its material and corrosivity references.
    ButtonFrame1->btnMaterial->setEnabled(true);
    ButtonFrame1->btnKorGrunt->setEnabled(true);
    addSibling(QStringLiteral("popVertSetF"),
               QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TVertSetF"), QStringLiteral("РД 153-34.3-35.125-99, 1999"));
    frmSech1 = new TfrmSech(this);
    // rowCount() is the first row past the existing ones, so the section frame goes below the
    // grid's inputs, across six columns.
    inputs_->addWidget(frmSech1, inputs_->rowCount(), 0, 1, 6);
    QWidget* box = results_->parentWidget();
    // Makes a result field with its label in the two neighbouring cells, the label at column c and
    // the field at c + 1. mid(4) drops "Edit" from the name, so "EditLv_S" gets the label
    // "lblLv_S"; a name without that prefix would lose its first four letters.
    const auto out = [this, box](const QString& name, const QString& label, const QString& hint, int r, int c) {
        QLineEdit* e = MakeResultEdit(box, name, QString(), 90);
        e->setMinimumWidth(70);
        QLabel* l = MakeLabel(box, QStringLiteral("lbl") + name.mid(4), label);
        l->setToolTip(hint);
        results_->addWidget(l, r, c);
        results_->addWidget(e, r, c + 1);
        return e;
    };
    EditM = out(QStringLiteral("EditM"), QStringLiteral("m:"), QStringLiteral("Число ячеек на сторону горизонтальной сетки"), 4, 0);
    EditLv_S = out(QStringLiteral("EditLv_S"), QStringLiteral("Lв/Корень(S):"), QString(), 4, 2);
    EditT_S = out(QStringLiteral("EditT_S"), QStringLiteral("T/Корень(S):"), QString(), 5, 0);
    EditKoefA = out(QStringLiteral("EditKoefA"), QStringLiteral("Ап:"), QStringLiteral("Коэффициент подобия"), 5, 2);
    EditD = out(QStringLiteral("EditD"), QStringLiteral("d:"), QString(), 6, 0);
    EditdH = out(QStringLiteral("EditdH"), QStringLiteral("dH:"), QString(), 6, 2);

    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), nullptr);
    addRequiredField(frmSech1->cmbSech);
    addRequiredField(frmSech1->cmbDiam);
    addCheck(frmSech1->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSech1->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    // The diameter stands under the logarithm of Aп, so it has to be above zero.
    addCheck(frmSech1->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    addGridChecks();
    // Tests the ranges of method 1 on values that come out of several fields together. An empty
    // text from Method1Problem means that all is in range; with show false the answer is given
    // without a message.
    addDerivedCheck([this](bool show) {
        vertset::Method1Values v;
        // ρ1э/ρ2э of the fields' numbers; a ρ2э that comes out 0 the calculation refuses.
        const double pe2 = FieldNumber(EditPe2);
        v.p1p2 = pe2 > 0 ? FieldNumber(EditPe1) / pe2 : 1;
        v.a = FieldNumber(EditA);
        v.b = FieldNumber(EditB);
        v.m = FieldNumber(EditM);
        v.cLv = FieldNumber(EditC_Lv);
        v.lvS = FieldNumber(EditLv_S);
        v.tS = FieldNumber(EditT_S);
        const double t = FieldNumber(EditT), lv = FieldNumber(EditLv);
        // The part of the rod's length above the model's boundary: with H1э = 2.7, T = 0.7 and Lв
        // = 5 it is 2 / 5 = 0.4, inside 0,025 .. 1.
        v.htl = (layers::relativeDepthH1(model_, t, lv) - t) / lv;
        v.twoLayers = twoLayerMode();
        const QString problem = vertset::Method1Problem(v);
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
    LayerGrid1->setColumnWidths({148, 75, 40, 75, 50, 50, 40});
}

// Text that can't be read as a number gives 0. Compute and fitStep both take the diameter from
// here; the report uses the one its construction paragraph returned.
double TVertSetN1F::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

// Fills the three fields that depend on geometry alone. A value that can't be formed is cleared,
// so that no number of an earlier grid stays behind for the check or Compute to read.
void TVertSetN1F::geometryExtra(bool gridValid)
{
    const auto ok = [](QLineEdit* e) { return CheckPositiveFloat(e, QString(), false); };
    // The report words it as m = Lг / (2·√S) - 1. A 20 by 20 m grid with 4 cells a side has S =
    // 400 and Lг = 200, which gives 200 / 40 - 1 = 4.
    if (gridValid) EditM->setText(grids::shownNumber(vertset::Frequency(FieldNumber(EditS), FieldNumber(EditLg))));
    else EditM->clear();
    // Taken before S is checked; the conditions below discard the quotient when S isn't positive,
    // so a zero or undefined root doesn't reach the fields.
    const double root = std::sqrt(FieldNumber(EditS));
    // Six decimals here and five for T/√S are the same roundings as in fitStep; change them
    // together, or a fitted grid would calculate differently from the form. Lв = 5 with S = 400
    // gives 0.25, T = 0.7 gives 0.035.
    EditLv_S->setText(ok(EditLv) && ok(EditS) ? grids::shownNumber(num::round(FieldNumber(EditLv) / root, 6)) : QString());
    EditT_S->setText(ok(EditT) && ok(EditS) ? grids::shownNumber(num::round(FieldNumber(EditT) / root, 5)) : QString());
}

// The resistivities of the layer at the grid's depth choose the recommended constructions.
void TVertSetN1F::afterReduction()
{
    // Both stay empty when no layer holds the depth, which clears the two fields below and
    // disables the buttons.
    QString ro0, ro;
    const double t = FieldNumber(EditT);
    double top = 0;
    for (const layers::LayerRow& r : LayerGrid1->rows()) {
        // Rounding removes the error of adding binary fractions: 0.1 + 0.2 comes out slightly
        // above 0.3, and a grid at T = 0.3 would then be put in the upper layer. A thickness that
        // can't be read counts as 0.
        const double bottom = num::round(top + num::parseOr(r.h, 0), 3);
        // A layer owns its top but not its bottom, so a grid lying on a boundary belongs to the
        // layer below. A row of zero thickness can't match.
        if (top <= t && t < bottom) {
            // The row's text is passed on as typed, and a missing or non-positive resistivity
            // leaves its field empty.
            if (num::parseOr(r.ro0, 0) > 0) ro0 = r.ro0;
            if (num::parseOr(r.ro, 0) > 0) ro = r.ro;
            break;
        }
        top = bottom;
    }
    if (LayerGrid1->EditRoMin0) LayerGrid1->EditRoMin0->setText(ro0);
    if (LayerGrid1->EditRoMin) LayerGrid1->EditRoMin->setText(ro);
    // The buttons depend on ro0 alone; a layer with only ro filled leaves them disabled.
    const bool shown = !ro0.isEmpty();
    frmSech1->btnRecMat->setEnabled(shown);
    frmSech1->btnDopMat->setEnabled(shown);
}

// Reads the two resistivity fields that afterReduction fills, so the advice belongs to the layer
// found by the last reduction. The KorGrunt parameter, when not zero, switches the design variant
// on.
void TVertSetN1F::ApplySectionAdvice()
{
    const bool design = kitdata::paramInt(QStringLiteral("KorGrunt")) != 0;
    frmSech1->InitLayeredSection(QStringLiteral("горизонтальный"), design, LayerGrid1->EditRoMin, LayerGrid1->EditRoMin0);
}

void TVertSetN1F::rangesOf(const vertset::Grid& g, bool automatic, double h1)
{
    // Leaves before any label is touched when B, Na, Nb or T is not positive, as the ranges are
    // worked out from these values.
    if (!(g.b > 0 && g.na > 0 && g.nb > 0 && g.t > 0)) return;
    if (g.a > 0) {
        lblRangeA->setText(vertset::Range1A(g));
        lblRangeB->setText(vertset::Range1B(g));
        lblRangeNa->setText(vertset::Range1Na(g, automatic));
        lblRangeNb->setText(vertset::Range1Nb(g, automatic));
        lblRangeT->setText(vertset::Range1T(g, h1));
        lblRangeLv->setText(vertset::Range1Lv(g, h1));
        if (g.lv > 0) lblRangeNv->setText(vertset::Range1Nv(g));
    } else {
        // Without A only its own range can be offered, which tells the user what may be entered;
        // the others wait until A is given.
        lblRangeA->setText(vertset::Range1A(g));
    }
}

// Gives the column that keeps an input; the names cross over, so depth T goes to "B", side B to
// "T" and Lв to "S", which here isn't the area. An unknown input comes back under its own name.
// Stored records depend on this table, so a changed pair would misread them.
QString TVertSetN1F::storeFieldOf(const QString& input) const
{
    static const QHash<QString, QString> fields{{"A", "L"}, {"B", "T"}, {"Na", "Da"}, {"Nb", "A"},
                                                {"T", "B"}, {"Lv", "S"}, {"Nv", "Nv"}};
    return fields.value(input, input);
}

// restoreFields reads the same three names back; a column renamed here must be renamed there.
hist::Values TVertSetN1F::extraStoreFields() const
{
    return {{QStringLiteral("Construct"), frmSech1->cmbSech->currentText()},
            {QStringLiteral("Razmer"), frmSech1->cmbDiam->currentText()},
            {QStringLiteral("BtnNum"), frmSech1->GetListMode()}};
}

void TVertSetN1F::restoreFields(const std::function<QString(const QString&)>& field)
{
    const QString construct = field(QStringLiteral("Construct"));
    if (construct.isEmpty()) return;  // the buffer brings them itself
    // Puts the stored columns in the order restoreBufferExtra expects: button state, construction,
    // size.
    restoreBufferExtra({field(QStringLiteral("BtnNum")), construct, field(QStringLiteral("Razmer"))});
}

// The order is a contract with restoreBufferExtra, which finds the three values by position.
QStringList TVertSetN1F::bufferExtra() const
{
    return {QString::number(frmSech1->GetListMode()), frmSech1->cmbSech->currentText(), frmSech1->cmbDiam->currentText()};
}

void TVertSetN1F::restoreBufferExtra(const QStringList& extra)
{
    // A list of any other length is ignored as a whole, leaving the conductor as it was.
    if (extra.size() != 3) return;
    // The restoring goes from the outer choice to the inner: buttons, construction, then size.
    // Text that isn't a number gives mode 0.
    frmSech1->SetListMode(extra[0].toInt());
    // The change handler is called by hand, and only if the stored construction was found in the
    // list.
    if (TfrmSech::selectText(frmSech1->cmbSech, extra[1])) frmSech1->cmbSechChange();
    giveStoredSize(frmSech1, QStringLiteral("Razmer"), QStringLiteral("Размер заземлителя, м:"), extra[2]);
}

void TVertSetN1F::setUpTablePage()
{
    // Without the data module or its table the page is left unset. The table belongs to the data
    // module and may already be open, so it is opened only when inactive.
    DbTable* t = DataModule1 ? DataModule1->tblVertSetN1_Pe : nullptr;
    if (!t) return;
    if (!t->isActive()) t->open();
    DBGrid1->setTable(t);
    DBNavigator1->setTable(t);
    dlg::setColumns(DBGrid1, {dlg::Column(QStringLiteral("P1_P2"), QStringLiteral("p1э/p2э")),
                              dlg::Column(QStringLiteral("A_Lv"), QStringLiteral("c/Lв")),
                              dlg::Column(QStringLiteral("H_T_Lv"), QStringLiteral("(H1э-T)/Lв")),
                              dlg::Column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2э"))});
}

// Takes S, m, c/Lв and both ratios as they stand in the fields, so geometryExtra must have run
// since the last change of an input. H1э is worked out anew from the current model.
bool TVertSetN1F::Compute()
{
    const double h1 = layers::relativeDepthH1(model_, FieldNumber(EditT), FieldNumber(EditLv));
    const vertset::Method1Result r =
        vertset::ComputeMethod1(FieldNumber(EditPe1), FieldNumber(EditPe2), h1, grid(), FieldNumber(EditS), FieldNumber(EditM),
                                FieldNumber(EditC_Lv), FieldNumber(EditLv_S), FieldNumber(EditT_S), diameter());
    // A zero value is reported before any other problem. The lambda holds r by reference, so it
    // may be called only while Compute is still running.
    return acceptResult(r.zero.isEmpty() ? r.problem : ZeroRefusal(r.zero), [this, &r] { showResult(r); });
}

// The one place where a result reaches the fields, for Compute and fitting alike.
// ShowCalculationOrder comes last because it builds its line from the texts just set.
void TVertSetN1F::showResult(const vertset::Method1Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditH_T_Lv->setText(num::general(r.htl));
    EditKoefA->setText(num::general(r.ap));
    EditD->setText(num::general(r.d));
    EditdH->setText(num::general(r.dh));
    EditPe_Pe2->setText(num::general(r.pep2));
    EditPe1_Pe2->setText(num::general(r.p1p2));
    EditPe->setText(num::general(r.pe));
    ShowCalculationOrder();
}

void TVertSetN1F::ShowCalculationOrder()
{
    EditRaschet->setText(QStringLiteral("R = ") + EditKoefA->text() + QStringLiteral(" * ") + EditD->text() + QStringLiteral(" * ")
                         + EditdH->text() + QStringLiteral(" * ") + EditPe->text() + QStringLiteral(" / Корень(") + EditS->text()
                         + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом"));
}

// Clears the three coefficients of the result after the base's own fields. m, Lв/√S and T/√S stay,
// since they follow from the inputs and not from the calculation.
void TVertSetN1F::ClearResultExtra()
{
    TVertSetForm::ClearResultExtra();
    for (QLineEdit* e : {EditKoefA, EditD, EditdH}) e->clear();
}

// Calculates one trial grid without reading the geometry fields. The cheap geometric tests come
// before the reduction, and the full range test after it, when the real ratios are known.
FitStep TVertSetN1F::fitStep(const vertset::Grid& g)
{
    const vertset::Geometry geo = vertset::geometry(g);
    // S is the divisor under the root in both ratios below; the negated comparison also catches a
    // value that is not a number.
    if (!(geo.s > 0)) return FitStep::violated(ZeroRefusal(QStringLiteral("значение площади сетки S")));
    const double m = vertset::Frequency(geo.s, geo.lg);
    const double lvS = num::round(g.lv / std::sqrt(geo.s), 6), tS = num::round(g.t / std::sqrt(geo.s), 5);
    // The geometric conditions first (ρ1э/ρ2э and the depth stand in as held until the model).
    if (const QString p = vertset::Method1Problem({1, g.a, g.b, m, geo.cLv, lvS, tS, 1, false}); !p.isEmpty())
        return FitStep::refused(p);
    const layers::Model model = fitModel(g, geo.lg);
    if (!model.sufficient()) return FitStep::violated();
    const double h1 = layers::relativeDepthH1(model, g.t, g.lv);
    const vertset::Method1Result r =
        vertset::ComputeMethod1(model.pe1Value, model.pe2Value, h1, g, geo.s, m, geo.cLv, lvS, tS, diameter());
    // Tested before the ranges, because the next check relies on the ratios inside r.
    if (!r.zero.isEmpty()) return FitStep::violated(ZeroRefusal(r.zero));
    // The same conditions again, now with the ratio of resistivities and the relative depth that
    // the model gave in place of the two ones.
    if (const QString p = vertset::Method1Problem({r.p1p2, g.a, g.b, m, geo.cLv, lvS, tS, r.htl, false}); !p.isEmpty())
        return FitStep::refused(p);
    if (!r.ok()) return FitStep::missing(r.problem);
    // Set only by a step that reached a resistance; a step turned down above leaves the earlier
    // result in place.
    fitResult_ = r;
    return FitStep::result(r.r);
}

void TVertSetN1F::showFitResult() { showResult(fitResult_); }

namespace vertsetn1report {

// Aп·d·dH·ρэ with ρэ marked.
FormulaMarks productMarks()
{
    // Positions count from 1 in "Aп * d * dH * rЭ": the 15th character is r, which the Symbol font
    // draws as ρ, and the 16th is its index Э. Any change of that text, in the report or in
    // DrawFormulaR, moves these numbers.
    FormulaMarks top;
    formula::mark(top, 15, QStringLiteral("Symbol"));
    formula::mark(top, 16, QStringLiteral("Sub"));
    return top;
}

// "<before>", "1/2" raised, "<after>".
void typeRoot(ReportWriter& word, const QString& before, const QString& after)
{
    WordTypeText(before, word);
    WordTypeSuperscript(QStringLiteral("1/2"), word);
    WordTypeText(after, word);
}

}  // namespace vertsetn1report

// Writes the formula twice, first in symbols and then with the values from the fields, either as
// pictures or as typed text. The centring is undone at the end, so that the next paragraph starts
// at the left.
void TVertSetN1F::writeFrequency(ReportWriter& word, bool pictures, int& counter)
{
    using vertsetn1report::typeRoot;
    const QString lg = EditLg->text(), s = EditS->text();
    WordTypeText(QStringLiteral("- расчетное число ячеек на сторону горизонтальной сетки (частота сетки):\r"), word);
    word.alignCenter();
    if (pictures) {
        // The radicand is kept without its exponent because rootMarks needs it alone, while the
        // drawn denominator gets "1/2" appended.
        const QString under = QStringLiteral("2*") + s;
        grids::insertFractionFormula(word, counter, QStringLiteral("m = "), QStringLiteral("Lг"), {}, QStringLiteral("2*S1/2"),
                                     grids::rootMarks(QStringLiteral("2*S")), QStringLiteral(" - 1;"));
        grids::insertFractionFormula(word, counter, QStringLiteral("m = "), lg, {}, under + QStringLiteral("1/2"),
                                     grids::rootMarks(under), QStringLiteral(" - 1 = ") + EditM->text() + u'.');
    } else {
        typeRoot(word, QStringLiteral("m = Lг / (2*S"), QStringLiteral(") - 1;\r"));
        typeRoot(word, QStringLiteral("m = ") + lg + QStringLiteral(" / (2*") + s,
                 QStringLiteral(") - 1 = ") + EditM->text() + QStringLiteral(";\r"));
    }
    word.alignLeft();
}

void TVertSetN1F::writeConstruction(ReportWriter& word, const std::function<void()>& advance)
{
    // Keeps the diameter that the paragraph returned; writeResistanceSection prints it, so this
    // must run first.
    reportDiameter_ = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
}

// Both ratios are typed in either kind of report, so the pictures flag and the counter go unused.
void TVertSetN1F::writeRelativeValues(ReportWriter& word, bool, int&)
{
    using vertsetn1report::typeRoot;
    typeRoot(word,
             QStringLiteral("Отношение длины вертикального электрода к корню квадратному из площади горизонтальной сетки "
                            "(относительная длина вертикального электрода):\rLв / S"),
             QStringLiteral(" = ") + EditLv->text() + QStringLiteral(" / ") + EditS->text());
    // typeRoot raises one exponent per call, and the line has two roots, so a second call with an
    // empty beginning finishes it.
    typeRoot(word, QString(), QStringLiteral(" = ") + EditLv_S->text() + QStringLiteral(".\r"));
    typeRoot(word,
             QStringLiteral("Отношение глубины заложения горизонтальной сетки к корню квадратному из ее площади:\rT / S"),
             QStringLiteral(" = ") + EditT->text() + QStringLiteral(" / ") + EditS->text());
    typeRoot(word, QString(), QStringLiteral(" = ") + EditT_S->text() + QStringLiteral(".\r\r"));
}

void TVertSetN1F::writeResistanceSection(ReportWriter& word, bool pictures, int& counter)
{
    using vertsetn1report::typeRoot;
    // The text puts D/√S under the logarithm: D = 0.016 and S = 400 give 0.0008, and Aп = 0.233 +
    // 0.183 · 3.097, about 0.8.
    const QString s = EditS->text(), d = num::general(reportDiameter_), koefA = EditKoefA->text();
    WordTypeText(QStringLiteral("\rКоэффициент подобия:\r"), word);
    if (pictures) {
        word.alignCenter();
        const QString head = QStringLiteral("Ап = 0,233-0,183*Lg");
        grids::insertFractionFormula(word, counter, head, QStringLiteral("D"), {}, QStringLiteral("S1/2"),
                                     grids::rootMarks(QStringLiteral("S")), QStringLiteral(";"));
        grids::insertFractionFormula(word, counter, head, d, {}, s + QStringLiteral("1/2"), grids::rootMarks(s),
                                     QStringLiteral(" = ") + koefA + u'.');
        word.alignLeft();
    } else {
        typeRoot(word, QStringLiteral("Aп = 0,233-0,183*Lg(D/S"), QStringLiteral(");\r"));
        typeRoot(word, QStringLiteral("Aп = 0,233-0,183*Lg(") + d + u'/' + s,
                 QStringLiteral(") = ") + koefA + QStringLiteral(".\r"));
    }
    typeRoot(word,
             QStringLiteral("Коэффициент, учитывающий снижение сопротивления заземляющего устройства от частоты сетки, "
                            "относительной длины вертикальных электродов и относительного расстояния между ними (при m = ")
                 + EditM->text() + QStringLiteral("; Lв/S"),
             QStringLiteral(" = ") + EditLv_S->text() + QStringLiteral("; c/Lв = ") + EditC_Lv->text() + QStringLiteral("):\r"));
    WordTypeText(QStringLiteral("d = ") + EditD->text() + QStringLiteral(".\r"), word);
    typeRoot(word,
             QStringLiteral("Коэффициент, учитывающий влияние глубины заложения на снижение сопротивления заземляющего "
                            "устройства (при c/Lв = ")
                 + EditC_Lv->text() + QStringLiteral("; Т/S"),
             QStringLiteral(" = ") + EditT_S->text() + QStringLiteral("):\r"));
    WordTypeText(QStringLiteral("dH = ") + EditdH->text() + QStringLiteral(".\r\r"), word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземляющего устройства:\r"), word);
    word.alignCenter();
    // The numerator with its numbers, shared by the picture and the typed form so that both show
    // the same values.
    const QString product = koefA + QStringLiteral(" * ") + EditD->text() + QStringLiteral(" * ") + EditdH->text()
                            + QStringLiteral(" * ") + EditPe->text();
    if (pictures) {
        grids::insertFractionFormula(word, counter, QStringLiteral("R = "), QStringLiteral("Aп * d * dH * rЭ"),
                                     vertsetn1report::productMarks(), QStringLiteral("S1/2"),
                                     grids::rootMarks(QStringLiteral("S")), QStringLiteral(", Ом;"));
        grids::insertFractionFormula(word, counter, QStringLiteral("R = "), product, {}, s + QStringLiteral("1/2"),
                                     grids::rootMarks(s), QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."));
    } else {
        WordTypeText(QStringLiteral("R = Aп * d * dH * "), word);
        typeRho(QStringLiteral("Э"), word);
        typeRoot(word, QStringLiteral(" / S"), QStringLiteral(", Ом;\r"));
        typeRoot(word, QStringLiteral("R = ") + product + QStringLiteral(" / ") + s,
                 QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом.\r\r"));
    }
    word.alignLeft();
}

void TVertSetN1F::DrawFormulaM(draw::Bitmap& bm)
{
    grids::DrawFractionPicture(bm, QStringLiteral("m = "), QStringLiteral("Lг"), {}, QStringLiteral("2*S1/2"),
                               grids::rootMarks(QStringLiteral("2*S")), QStringLiteral(" - 1."));
}

void TVertSetN1F::DrawFormulaKoefA(draw::Bitmap& bm)
{
    grids::DrawFractionPicture(bm, QStringLiteral("Ап = 0,233-0,183*Lg"), QStringLiteral("D"), {}, QStringLiteral("S1/2"),
                               grids::rootMarks(QStringLiteral("S")), QStringLiteral(","));
}

// Uses the same numerator and marks as the report's picture, so the two must be changed together.
void TVertSetN1F::DrawFormulaR(draw::Bitmap& bm)
{
    grids::DrawFractionPicture(bm, QStringLiteral("R = "), QStringLiteral("Aп * d * dH * rЭ"), vertsetn1report::productMarks(),
                               QStringLiteral("S1/2"), grids::rootMarks(QStringLiteral("S")), QStringLiteral(", Ом."));
}

namespace grids {

// Makes the form and its formula pictures available by name; the drawers' keys are the class name,
// a dot and the function. Until it has run, neither can be found under these names. The drawers
// ignore their integer argument.
void registerVertSetN1F()
{
    const QString c = QStringLiteral("TVertSetN1F.");
    // The factory makes a new form at each call and gives it no parent, so its lifetime is up to
    // whoever asked for it.
    app::bindForm(QStringLiteral("TVertSetN1F"), [] { return new TVertSetN1F; });
    app::bindDrawer(c + QStringLiteral("DrawFormulaC"), [](draw::Bitmap& bm, int) { TVertSetForm::DrawFormulaC(bm); });
    app::bindDrawer(c + QStringLiteral("DrawFormulaM"), [](draw::Bitmap& bm, int) { TVertSetN1F::DrawFormulaM(bm); });
    // Binds the method drawers of TVertNForm under this form's name, so their pictures are shared
    // and not drawn by code here.
    TVertNForm::bindMethodDrawers(QStringLiteral("TVertSetN1F"));
    app::bindDrawer(c + QStringLiteral("DrawFormulaKoefA"), [](draw::Bitmap& bm, int) { TVertSetN1F::DrawFormulaKoefA(bm); });
    app::bindDrawer(c + QStringLiteral("DrawFormulaR"), [](draw::Bitmap& bm, int) { TVertSetN1F::DrawFormulaR(bm); });
}

}  // namespace grids
