/*
 * Calculates the resistance R of a horizontal grid over soil reduced to a two-layer model, and
 * runs the form, fit and report around it. gorsetnf::compute is the shared core: Compute feeds it
 * from the fields, fitStep from a trial grid and model. Both routes end in showResult, which
 * writes the intermediate values and then rebuilds the calculation line from the field texts. The
 * range check and the report read those fields back, so they work on the rounded values on screen
 * and need a finished calculation first.
 */
#include "GorSetNU.h"

#include "CoefLookup.h"
#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "GridParts.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

namespace gorsetnf {

Result compute(double pe1, double pe2, double he1, double t, double s, double l, double lS)
{
    // Every ratio is rounded through its mask before the next step uses it. Example: pe1 = 100,
    // pe2 = 30, he1 = 2.5, t = 0.5, s = 400 give p1p2 = 3.333 and hTS = 2 / 20 = 0.1.
    Result res;
    // ρ2э as its field shows it: one that comes out 0 is no layer to divide by.
    if (!(pe2 > 0)) {
        res.zero = QStringLiteral("эквивалентное удельное сопротивление нижнего слоя двухслойной модели р2э");
        return res;
    }
    res.p1p2 = num::parseOr(num::format(QStringLiteral("0.###"), pe1 / pe2), 0);
    res.hTS = num::parseOr(num::format(QStringLiteral("0.#######"), (he1 - t) / std::sqrt(s)), 0);
    // An early return from here on leaves r at 0 but p1p2 and hTS already filled; fitStep relies
    // on that to test their ranges even when the lookup gave no value.
    const coef::Result k = coef::InterpolateGorSetkaPeP2(res.p1p2, lS, res.hTS);
    if (!k.value) {
        res.problem = k.problem;
        return res;
    }
    res.pep2 = *k.value;
    res.pe = num::parseOr(num::format(QStringLiteral("0.##"), res.pep2 * pe2), 0);  // "0.##", read back for R
    // With pe = 45, s = 400 and l = 200: 0.444 * 45 / 20 + 45 / 200 = 0.999 + 0.225 = 1.224, so r
    // is 1.22.
    res.r = num::round(0.444 * res.pe / std::sqrt(s) + res.pe / l, 2);
    return res;
}

bool gorsetnfWithin(double v, int decimals, double lo, double hi)
{
    // Rounding comes before the comparison, so a value just past a bound still passes: 34.000004
    // at 5 decimals is 34 and is accepted, 34.00001 is not. Both ends belong to the range.
    const double x = num::round(v, decimals);
    return x >= lo && x <= hi;
}

}  // namespace gorsetnf

TGorSetNF::TGorSetNF(QWidget* parent)
    : TGorSetNForm(
          {QStringLiteral("Горизонтальная сетка в многослойной земле (2-слойная модель)."), QStringLiteral("GorSetNto2.bmp"),
           QStringLiteral("Расчетная формула:   R = 0,444*pэ/Корень(S) + рэ/L, Ом"), QStringLiteral("рэ/р2э"),
           QStringLiteral("Горизонтальная сетка 1."), QStringLiteral("Загрузка горизонтальной сетки."),
           {QStringLiteral("p1э/p2э = 0,125 .. 8 "), QStringLiteral("A <= 30 м"), QStringLiteral("B <= 30 м"),
            QStringLiteral("L/Корень(S) = 4 .. 34 "), QStringLiteral("(H1э-T)/Корень(S) = 0,00625 .. 100 ")},
           {QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                           "модели."),
            QStringLiteral("L/V(S) - плотность горизонтальной сетки.*"),
            QStringLiteral("(H1э-T)/V(S) - относительная глубина заложения горизонтальной сетки.*"),
            QStringLiteral("рэ/р2э - отношение эквивалентных удельных сопротивлений многослойной земли и нижнего слоя "
                           "двухслойной модели."),
            QStringLiteral("* V(S) - корень квадратный из площади горизонтальной сетки.")},
           22,
           502},
          parent)
{
    setObjectName(QStringLiteral("GorSetNF"));
    // The picture on a page of its own before the conditions.
    auto* imagePage = new QWidget;
    imagePage->setObjectName(QStringLiteral("TabSheet3"));
    // The conditions page is reached through the parent of GroupBox1; the cast gives null if its
    // layout is not a vertical box, and that page is then left as it is.
    auto* conditions = qobject_cast<QVBoxLayout*>(GroupBox1->parentWidget()->layout());
    if (conditions) {
        conditions->removeWidget(Image1);
        // The stretch takes up the room the picture leaves, keeping the remaining conditions at
        // the top.
        conditions->addStretch(1);
    }
    auto* imageLayout = new QVBoxLayout(imagePage);
    imageLayout->addWidget(Image1, 1);
    PageControl1->insertTab(0, imagePage, QStringLiteral(" Изображение "));
    // Inserting at 0 has moved the conditions page to index 1, so the insertion must stay ahead of
    // this line.
    PageControl1->setTabText(1, QStringLiteral(" Условия "));
    PageControl1->setCurrentIndex(0);
    addGridSiblings(QStringLiteral("TGorSetNF"));
    addResultField(EditPe_Pe2, QStringLiteral("отношение рэ/р2э"));
    addGridChecks();
    addDerivedCheck([this](bool show) {
        // The message depends on show, the false result does not, so the same conditions can be
        // tested silently. The first broken condition ends the check.
        const auto fail = [show](const QString& text) {
            if (show) msg::error(text);
            return false;
        };
        if (!gorsetnf::gorsetnfWithin(FieldNumber(EditPe1_Pe2), 4, 0.125, 8))
            return fail(QStringLiteral("Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев "
                                       "двухслойной модели земли p1э/p2э должно быть в пределах от 0,125 до 8."));
        if (num::round(FieldNumber(EditA), 4) > 30)
            return fail(QStringLiteral("Ошибка. Длина ячейки горизонтальной сетки A не должна превышать 30 м."));
        if (num::round(FieldNumber(EditB), 4) > 30)
            return fail(QStringLiteral("Ошибка. Ширина ячейки горизонтальной сетки B не должна превышать 30 м."));
        const double ls = num::parseOr(num::format(QStringLiteral("0.#####"), FieldNumber(EditL) / std::sqrt(FieldNumber(EditS))), 0);
        if (!gorsetnf::gorsetnfWithin(ls, 5, 4, 34))
            return fail(QStringLiteral("Ошибка. Плотность горизонтальной сетки L/Корень(S) должна быть в пределах от 4 до 34."));
        // A grid lying below the upper layer is refused here too: with H1э = 2 and T = 2.5 the
        // difference is negative and falls under 0,00625.
        const double hts = num::parseOr(
            num::format(QStringLiteral("0.#######"), (FieldNumber(EditHe1) - FieldNumber(EditT)) / std::sqrt(FieldNumber(EditS))), 0);
        if (!gorsetnf::gorsetnfWithin(hts, 7, 0.00625, 100))
            return fail(QStringLiteral("Ошибка. Относительная глубина заложения горизонтальной сетки (H1э-T)/Корень(S) должна "
                                       "быть в пределах от 0,00625 до 100."));
        return true;
    });
}

void TGorSetNF::setUpTablePage()
{
    DbTable* t = DataModule1 ? DataModule1->tblGorSetN : nullptr;
    if (!t) return;
    // An already active table is used as it stands instead of being opened again.
    if (!t->isActive()) t->open();
    DBGrid1->setTable(t);
    DBNavigator1->setTable(t);
    dlg::Column p(QStringLiteral("P1_P2"), QStringLiteral("p1э/p2э"));
    p.pickList = QStringLiteral("0,125 0,25 0,5 1 2 4 8").split(u' ');
    dlg::Column l(QStringLiteral("L_S"), QStringLiteral("L/V(S)"));
    dlg::Column h(QStringLiteral("H_T_S"), QStringLiteral("(H1э-T)/V(S)"));
    dlg::setColumns(DBGrid1, {p, l, h, dlg::Column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2э"))});
}

bool TGorSetNF::Compute()
{
    // Must come first: S, L and L/√S are read from their fields in the call below.
    UpdateAreaAndLength();
    // ρ1э, ρ2э and H1э as the model's fields show them.
    const gorsetnf::Result res = gorsetnf::compute(FieldNumber(EditPe1), FieldNumber(EditPe2), FieldNumber(EditHe1),
                                                   FieldNumber(EditT), FieldNumber(EditS), FieldNumber(EditL),
                                                   FieldNumber(EditL_S));
    // A zero ρ2э takes precedence over the lookup's message. The callback holds res by reference,
    // so it may run only before Compute returns.
    return acceptResult(res.zero.isEmpty() ? res.problem : ZeroRefusal(res.zero), [this, &res] {
        // R is written before showResult, because the calculation line built there takes it from
        // this field.
        EditVS1->setText(num::general(res.r));
        showResult(res);
    });
}

void TGorSetNF::BuildCalculationOrder()
{
    EditRaschet->setText(QStringLiteral("R = 0,444*") + EditPe->text() + QStringLiteral("/Корень(") + EditS->text()
                         + QStringLiteral(") + ") + EditPe->text() + u'/' + EditL->text() + QStringLiteral(" = ")
                         + EditVS1->text() + QStringLiteral(" Ом"));
}

// ρ1э/ρ2э and the relative depth break the conditions after the model; a missing table cell too.
FitStep TGorSetNF::fitStep(const gorsetform::Grid& g, const gorsetform::Geometry& geo, const layers::Model& m)
{
    const gorsetnf::Result res = gorsetnf::compute(m.pe1Value, m.pe2Value, m.he1Value, g.t, geo.s, geo.l, geo.lS);
    // Tested before the ranges: with a zero ρ2э the ratio stays 0 and would otherwise be reported
    // as a plain violation without this text.
    if (!res.zero.isEmpty()) return FitStep::violated(ZeroRefusal(res.zero));
    // Ranges go before ok(), so a ratio outside the table's conditions counts as violated, and
    // only a failed lookup inside them counts as missing.
    if (!gorsetnf::gorsetnfWithin(res.p1p2, 4, 0.125, 8) || res.hTS < 0.00625 || res.hTS > 100) return FitStep::violated();
    if (!res.ok()) return FitStep::missing(res.problem);
    // Kept only for a step that gives a result; rejected steps leave the previous pair untouched,
    // and showFitResult shows this pair.
    fitResult_ = res;
    fitGeo_ = geo;
    return FitStep::result(res.r);
}

void TGorSetNF::showFitResult()
{
    // S, L and R are not written here, yet showResult puts their texts into the calculation line,
    // so those fields must already hold the fitted grid's values.
    EditL_S->setText(num::general(fitGeo_.lS));
    showResult(fitResult_);
}

// The values beside R and the calculation order.
void TGorSetNF::showResult(const gorsetnf::Result& r)
{
    // The first element names std::pair to fix the list's type; the braced ones after it convert
    // to that type.
    for (auto [edit, value] : {std::pair{EditH_T_S, r.hTS}, {EditPe_Pe2, r.pep2}, {EditPe1_Pe2, r.p1p2}})
        edit->setText(num::general(value));
    EditPe->setText(num::general(r.pe));
    // Stays last, since the line quotes EditPe as just set.
    BuildCalculationOrder();
}

void TGorSetNF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    int counter = 0;
    writeGridAndModel(word, pictures, counter, advance);
    // Field texts, not numbers, go into the report, so it repeats the digits shown on the form.
    const QString pe = EditPe->text(), s = EditS->text();
    WordTypeText(QStringLiteral("Сопротивление растеканию заземляющего устройства:\r"), word);
    word.alignCenter();
    if (pictures) {
        // Two pictures follow, the formula in symbols and then the same formula with the values
        // put in.
        draw::Bitmap bm = NewFormulaBitmap();
        DrawFormulaR(bm);
        WordInsertFormulaBitmap(bm, word, counter);
        bm = NewFormulaBitmap();
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            FormulaMarks none;
            const int n = int(s.size());
            DrawCenteredText(bm, y, QStringLiteral("R = "), x);
            // Mark positions count from 1 and depend on the length of S: for "400" n is 3, so
            // characters 4 to 6, the "1/2", are raised.
            DrawFormulaFraction(bm, y, QStringLiteral("0,444*") + pe, s + QStringLiteral("1/2"), none,
                                formula::marked(n + 1, n + 3, QStringLiteral("Super")), x);
            DrawCenteredText(bm, y, QStringLiteral(" + "), x);
            DrawFraction(bm, y, pe, EditL->text(), x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        // The typed variant gives the same two lines, the power 1/2 standing for the root.
        WordTypeText(QStringLiteral("R = 0,444 * "), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / (S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + "), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / L, Ом;\rR = 0,444 * ") + pe + QStringLiteral(" / (") + s + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + ") + pe + QStringLiteral(" / ") + EditL->text() + QStringLiteral(" = ") + EditVS1->text()
                         + QStringLiteral(" Ом.\r"),
                     word);
    }
    // Undoes the centring set before the formulas, in both branches.
    word.alignLeft();
    advance();
}

void TGorSetNF::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        FormulaMarks num;
        // "0,444*" fills positions 1 to 6, so r is 7 and Э is 8; in the Symbol font r appears as
        // ρ. Changing the coefficient's length means moving both marks.
        formula::mark(num, 7, QStringLiteral("Symbol"));
        formula::mark(num, 8, QStringLiteral("Sub"));
        const FormulaMarks rho = grids::rhoMarks();
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("0,444*rЭ"), QStringLiteral("S1/2"), num,
                            formula::marked(2, 4, QStringLiteral("Super")), x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("L"), rho, {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом."), x);
    });
}

namespace grids {

void registerGorSetNF()
{
    app::bindForm(QStringLiteral("TGorSetNF"), [] { return new TGorSetNF; });
    // The model's drawers and this form's own are bound under the same form name as the factory,
    // so the three strings must change together.
    TLayerModelForm::bindMethodDrawers(QStringLiteral("TGorSetNF"));
    grids::bindDrawers(QStringLiteral("TGorSetNF"), {{"DrawFormulaR", &TGorSetNF::DrawFormulaR}});
}

}  // namespace grids
