/*
 * Supplies the two-layer-model form of a grid with vertical rods: its texts, store columns, report
 * sections, formula pictures and the calculation of R. Compute works from the figures shown in the
 * fields, while fitStep does the same work on plain numbers for parameter fitting and keeps its
 * last good result for showFitResult. Both rest on vertset::ComputeK, and both have their outcome
 * spelled out by ShowCalculationOrder. The limits of the method come from
 * vertset::ConditionMessageK, called in a derived check for the form and twice inside fitStep.
 * registerVertSetF makes the form and its drawers available by name.
 */
#include "VertSetF.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "FormulaLayers.h"
#include "LayerGrid.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "VertNForm.h"
#include "GridParts.h"
#include "WordReport.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include "btnFrame.h"
#include <QLineEdit>
#include <cmath>
#include <limits>


// The Texts aggregate is filled by position, so an entry added or dropped shifts the meaning of
// those after it. The load columns listed here must also agree with storeFieldOf and with the
// titles set below.
TVertSetF::TVertSetF(QWidget* parent)
    : TVertSetForm(
          {QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная модель)."),
           QStringLiteral("VertSetNto2.bmp"),
           QStringLiteral("Расчетная формула:   R = K*pэ / Корень(S) + рэ/(Lг+Nв*Lв), Ом"),
           QStringLiteral("Таблица рэ/р2"),
           QString(),
           {QStringLiteral("р1э/р2э = 0,125 .. 10"), QStringLiteral("(Н1э-Т)/Lв = 0,025 .. 1"), QStringLiteral("A <= 30 м"),
            QStringLiteral("B <= 30 м"), QStringLiteral("c/Lв = 1 .. 4"), QStringLiteral("Тотн. = (Lв+Т) / Корень(S) "),
            QStringLiteral("0 <= Тотн. <= 0,5")},
           {QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной "
                           "модели земли."),
            QStringLiteral("c/Lв - отношение среднего расстояния между вертикальными электродами к их длине."),
            QStringLiteral("(H1э-T)/Lв - относительная глубина заложения вертикального электрода."),
            QStringLiteral("рэ/р2э - отношение эквивалентного удельного сопротивления многослойной земли и эквивалентного "
                           "удельного сопротивления нижнего слоя двухслойной модели.")},
           24,
           504,
           true,
           QStringLiteral("Загрузка горизонтальной сетки с вертикальными электродами."),
           {QStringLiteral("Name"), QStringLiteral("Ro0_nap"), QStringLiteral("Kp_nap"), QStringLiteral("L"), QStringLiteral("T"),
            QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R")},
           {QStringLiteral(" Наименование - наименование заземляющего устройства."),
            QStringLiteral(" А, м - длина ячейки сетки, м."), QStringLiteral(" В, м - ширина ячейки сетки, м."),
            QStringLiteral(" Nа, шт. - количество ячеек сетки по горизонтали, шт."),
            QStringLiteral(" Nb, шт. - количество ячеек сетки по вертикали, шт."),
            QStringLiteral(" Т, м - глубина заложения сетки, м."), QStringLiteral(" Lв, м - длина вертикального электрода, м."),
            QStringLiteral(" Nв, шт. - количество вертикальных электродов, шт."),
            QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")},
           {}},
          parent)
{
    setObjectName(QStringLiteral("VertSetF"));
    // The record keeps these inputs in columns named for other things, so the headings rename
    // them: column L is shown as Nа, column T as Nb and column Da as Т. The pairs have to match
    // storeFieldOf, or the load list would show one quantity under the name of another.
    texts_.loadTitles = {{QStringLiteral("Ro0_nap"), QStringLiteral("А, м")}, {QStringLiteral("Kp_nap"), QStringLiteral("В, м")},
                         {QStringLiteral("L"), QStringLiteral("Nа, шт.")},    {QStringLiteral("T"), QStringLiteral("Nb, шт.")},
                         {QStringLiteral("Da"), QStringLiteral("Т, м")},      {QStringLiteral("A"), QStringLiteral("Lв, м")},
                         {QStringLiteral("B"), QStringLiteral("Nв, шт.")}};
    addSibling(QStringLiteral("popVertSetN1F"),
               QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле 1 (2-слойная модель)..."),
               QStringLiteral("TVertSetN1F"),
               QStringLiteral("В578.2. Заземление и зануление электроустановок промышленных предприятий, 1991"));
    addResultField(EditPe_Pe2, QStringLiteral("отношение рэ/р2э"));
    addGridChecks();
    // This condition reads Тотн., c/Lв, р1э/р2э and (Н1э-Т)/Lв from the fields. The derived checks
    // of addGridChecks refresh the geometry and the model behind them, so it has to be added after
    // those. With show false it answers without a message.
    addDerivedCheck([this](bool show) {
        const QString problem = vertset::ConditionMessageK(FieldNumber(EditA), FieldNumber(EditB), FieldNumber(EditTotn),
                                                           FieldNumber(EditPe1_Pe2), FieldNumber(EditC_Lv),
                                                           FieldNumber(EditH_T_Lv), twoLayerMode());
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });
}

QString TVertSetF::storeFieldOf(const QString& input) const
{
    // Input T goes to column Da because column T already holds Nb. A name outside the table yields
    // an empty string from QHash::value, not an error.
    static const QHash<QString, QString> fields{{"A", "Ro0_nap"}, {"B", "Kp_nap"}, {"Na", "L"}, {"Nb", "T"},
                                                {"T", "Da"},      {"Lv", "A"},      {"Nv", "B"}};
    return fields.value(input);
}

hist::Values TVertSetF::extraStoreFields() const
{
    // These two columns go into the record without a value. The save code turns the invalid
    // QVariant of BtnNum into list mode 0 through toInt.
    return {{QStringLiteral("Grunt_nap"), QString()}, {QStringLiteral("BtnNum"), QVariant()}};
}

void TVertSetF::rangesOf(const vertset::Grid& g, bool automatic, double h1)
{
    // A range is shown when the values it depends on are positive; UpdateRanges passes 0 for an
    // invalid Lв or Nв. It also clears the labels beforehand, so a branch skipped here leaves its
    // label blank.
    const bool lv = g.lv > 0, nv = g.nv > 0;
    if (g.a > 0 && lv && nv) {
        lblRangeA->setText(vertset::RangeA(g));
        lblRangeNb->setText(vertset::RangeNb(g, automatic));
        lblRangeNa->setText(vertset::RangeNa(g, automatic));
        lblRangeB->setText(vertset::RangeB(g));
    }
    // With Nв invalid and the other inputs positive, T and Nв still get their ranges, while A, B,
    // Nа, Nb and Lв stay blank.
    if (g.a > 0 && g.b > 0 && g.t > 0 && lv) lblRangeT->setText(vertset::RangeT(g, h1));
    if (g.a > 0 && g.b > 0 && nv) lblRangeLv->setText(vertset::RangeLv(g, h1));
    if (g.a > 0 && g.b > 0 && lv) lblRangeNv->setText(vertset::RangeNv(g));
}

void TVertSetF::setUpTablePage()
{
    // Without the data module or its table the page is left unbound and nothing is reported.
    DbTable* t = DataModule1 ? DataModule1->tblHorSetVert1 : nullptr;
    if (!t) return;
    if (!t->isActive()) t->open();
    DBGrid1->setTable(t);
    DBNavigator1->setTable(t);
    dlg::Column p(QStringLiteral("P1_P2"), QStringLiteral("p1э/p2э"));
    // The list is split at spaces, so a value may not contain one. Its ends, 0,125 and 10, are the
    // limits of р1э/р2э stated in the form's conditions; the lists below follow their own
    // conditions in the same way.
    p.pickList = QStringLiteral("0,125 0,25 0,5 1 2 5 10").split(u' ');
    dlg::Column c(QStringLiteral("A_Lv"), QStringLiteral("c/Lв"));
    c.pickList = QStringLiteral("1 2 4").split(u' ');
    dlg::Column h(QStringLiteral("H_T_Lv"), QStringLiteral("(H1э-T)/Lв"));
    h.pickList = QStringLiteral("0,025 0,05 0,1 0,2 0,4 0,8 0,95 1").split(u' ');
    dlg::setColumns(DBGrid1, {p, c, h, dlg::Column(QStringLiteral("Pe_P2"), QStringLiteral("рэ/р2э"))});
}

bool TVertSetF::Compute()
{
    // The geometry is read back from the fields instead of being computed anew, so R follows from
    // the same rounded figures that the user sees and the report prints. The fields must be up to
    // date by now.
    vertset::Geometry geo;
    geo.s = FieldNumber(EditS);
    geo.lg = FieldNumber(EditLg);
    geo.c = FieldNumber(EditC);
    geo.cLv = FieldNumber(EditC_Lv);
    geo.totn = FieldNumber(EditTotn);
    // ρ1э, ρ2э and H1э as the model's fields show them.
    const vertset::KResult k = vertset::ComputeK(FieldNumber(EditPe1), FieldNumber(EditPe2), FieldNumber(EditHe1), grid(), geo);
    // A zero value named in k.zero is reported ahead of k.problem. The lambda captures k and geo
    // by reference, so it has to run before Compute returns.
    return acceptResult(k.zero.isEmpty() ? k.problem : ZeroRefusal(k.zero), [this, &k, &geo] {
        EditVS1->setText(num::general(k.r));
        EditH_T_Lv->setText(num::general(k.htl));
        EditPe_Pe2->setText(num::general(k.pep2));
        EditPe1_Pe2->setText(num::general(k.p1p2));
        // This comes after EditVS1 is written, because the worked formula ends with the text of
        // that field.
        ShowCalculationOrder(k.pe, geo.totn);
    });
}

void TVertSetF::ShowCalculationOrder(double pe, double totn)
{
    // Written first because the formula below reads рэ back from this field.
    EditPe->setText(num::general(pe));
    // K is linear in Тотн. with a break at 0,1, which itself belongs to the first branch. At Тотн.
    // = 0,2613 the text uses 0,385-0,25*Тотн., that is K = 0,3197. Just the text is built here; R
    // is taken from EditVS1 and not calculated again.
    EditRaschet->setText((totn <= 0.1 ? QStringLiteral("R = (0,444-0,84*") : QStringLiteral("R = (0,385-0,25*"))
                         + EditTotn->text() + QStringLiteral(")*") + EditPe->text() + QStringLiteral("/ Корень(")
                         + EditS->text() + QStringLiteral(") + ") + EditPe->text() + QStringLiteral(" / (") + EditLg->text()
                         + u'+' + EditNv->text() + u'*' + EditLv->text() + QStringLiteral(") = ") + EditVS1->text()
                         + QStringLiteral(" Ом"));
}

FitStep TVertSetF::fitStep(const vertset::Grid& g)
{
    const vertset::Geometry geo = vertset::geometry(g, 2, 3);
    // The negated comparison refuses a NaN area together with zero and negative ones.
    if (!(geo.s > 0)) return FitStep::violated(ZeroRefusal(QStringLiteral("значение площади сетки S")));
    const bool two = twoLayerMode();
    // р1э/р2э and (Н1э-Т)/Lв are unknown until the soil is reduced, so the first test gets NaN in
    // their place. A grid already outside the limits is thus refused before a model is made for
    // it.
    const double unknown = std::numeric_limits<double>::quiet_NaN();
    if (const QString p = vertset::ConditionMessageK(g.a, g.b, geo.totn, unknown, geo.cLv, unknown, two); !p.isEmpty())
        return FitStep::refused(p);
    const layers::Model m = fitModel(g, geo.lg);
    if (!m.sufficient()) return FitStep::violated();
    const vertset::KResult k =
        vertset::ComputeK(m.pe1Value, m.pe2Value, m.he1Value, g, geo);
    if (!k.zero.isEmpty()) return FitStep::violated(ZeroRefusal(k.zero));
    // The same test with both ratios known. It stands before k.ok(), so a breach of the conditions
    // is reported in preference to k.problem.
    if (const QString p = vertset::ConditionMessageK(g.a, g.b, geo.totn, k.p1p2, geo.cLv, k.htl, two); !p.isEmpty())
        return FitStep::refused(p);
    if (!k.ok()) return FitStep::missing(k.problem);
    // Kept for showFitResult, which is given no grid to calculate from. A step that is refused
    // earlier leaves the previous pair in place.
    fitResult_ = k;
    fitTotn_ = geo.totn;
    return FitStep::result(k.r);
}

void TVertSetF::showFitResult()
{
    EditH_T_Lv->setText(num::general(fitResult_.htl));
    EditPe_Pe2->setText(num::general(fitResult_.pep2));
    EditPe1_Pe2->setText(num::general(fitResult_.p1p2));
    // The worked formula also takes Тотн., S, Lг, Nв, Lв and R from the fields, so these must show
    // the fitted values by now. FitWriteBack writes the inputs and recomputes the geometry before
    // it shows the outcome.
    ShowCalculationOrder(fitResult_.pe, fitTotn_);
}

void TVertSetF::writeRelativeValues(ReportWriter& word, bool pictures, int& counter)
{
    const QString lv = EditLv->text(), t = EditT->text(), s = EditS->text();
    // Without pictures the square root is typed as a power, the base followed by 1/2 in
    // superscript, so the order of the calls is the order of the text. The picture counter is left
    // untouched on this path.
    if (!pictures) {
        WordTypeText(QStringLiteral("Относительная глубина заложения заземляющего устройства:\rТотн. = (Lв+Т)/(S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = (") + lv + u'+' + t + QStringLiteral(")/(") + s + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + EditTotn->text() + QStringLiteral(".\r\r"), word);
        return;
    }
    WordTypeText(QStringLiteral("Относительная глубина заложения заземляющего устройства:\r"), word);
    grids::insertTotnPictures(word, counter, QStringLiteral("Lв+Т"), lv + u'+' + t, s, EditTotn->text());
}

void TVertSetF::writeResistanceSection(ReportWriter& word, bool pictures, int& counter)
{
    // The seven texts are matched by position, with R last. Taking them from the fields makes the
    // report repeat what the form shows.
    grids::writeTotnResistance(word, pictures, counter,
                               {EditTotn->text(), EditPe->text(), EditS->text(), EditLg->text(), EditNv->text(),
                                EditLv->text(), EditVS1->text()},
                               QStringLiteral("\r"), QStringLiteral("\r\r"));
}

void TVertSetF::DrawFormulaTotn(draw::Bitmap& bm)
{
    grids::DrawFractionPicture(bm, QStringLiteral("Тотн. = "), QStringLiteral("Lв+Т"), {}, QStringLiteral("S1/2"),
                               grids::rootMarks(QStringLiteral("S")), QStringLiteral(";"));
}

void TVertSetF::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        const FormulaMarks rho = grids::rhoMarks();
        DrawCenteredText(bm, y, QStringLiteral("R = K*"), x);
        // Characters 2 to 4 of "S1/2", counted from 1, are the "1/2" to be raised, so the
        // denominator reads as the root of S. The running x must pass through the pieces from left
        // to right.
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("S1/2"), rho, formula::marked(2, 4, QStringLiteral("Super")), x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("Lг+Nв*Lв"), rho, {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

namespace grids {

void registerVertSetF()
{
    // The strings are lookup keys and must match the names used by callers, such as the class name
    // given to addSibling in another form. The form is made without a parent, so whoever requests
    // it has to see to its lifetime.
    app::bindForm(QStringLiteral("TVertSetF"), [] { return new TVertSetF; });
    app::bindDrawer(QStringLiteral("TVertSetF.DrawFormulaC"), [](draw::Bitmap& bm, int) { TVertSetForm::DrawFormulaC(bm); });
    app::bindDrawer(QStringLiteral("TVertSetF.DrawFormulaTotn"), [](draw::Bitmap& bm, int) { TVertSetF::DrawFormulaTotn(bm); });
    TVertNForm::bindMethodDrawers(QStringLiteral("TVertSetF"));
    app::bindDrawer(QStringLiteral("TVertSetF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TVertSetF::DrawFormulaR(bm); });
}

}  // namespace grids
