// The calculation order of the stands calculation (Memo1 and the viewer's parameters), the
// report that tells it, and the scheme of the device.
#include "FundSvNU.h"

#include "Canvas.h"
#include "FormWidgets.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "EUFrame.h"
#include "LayerModelForm.h"
#include "TwoModelOrder.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SechFrame.h"
#include "WordReportParagraphs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

using FundSvnOrder = twomodelorder::Order;

const twomodelorder::Words& fundSvnOrderWords()
{
    // The two T strings look alike but are different letters, Latin and then Cyrillic, so neither
    // can replace the other.
    static const twomodelorder::Words w{QStringLiteral("для железобетонной стойки"), QStringLiteral("железобетонной стойки"),
                                        QStringLiteral("T"), QStringLiteral("Т"), QStringLiteral("H1_в/Lв"),
                                        QStringLiteral("H1_в/Lв")};
    return w;
}

}  // namespace

void TFundSvNF::WriteCalculationOrder()
{
    // Collects the text in the order of the calculation. Values come from the fields and from
    // partTexts() and are not computed again, so the order repeats what the form shows, and the
    // partial results have to be there before this runs. Where a line states a parameter, add
    // writes the sentence and triple records its name, symbol and value.
    FundSvnOrder o;
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    const bool withConductor = chkUseGorProv->isChecked();
    o.add(QStringLiteral("Железобетонные фундаменты в многослойной земле."));
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, o.lines);
    o.add({});

    // The stands.
    const QString diam = catalogue->text(3).isEmpty() ? QString() : num::general(catalogue->value(3));
    // With no catalogue row the height stays an empty text, so the order does not print a zero
    // that was never chosen. The transverse size above is guarded in the same way by its own cell.
    const QString height = catalogue->hasRow() ? num::general(catalogue->value(2)) : QString();
    const QString lv = EditLv->text(), nv = SpinNV->text(), s = EditRasV->text();
    o.add(QStringLiteral("Параметры железобетонных стоек."));
    o.add(QStringLiteral("Марка железобетонной стойки: %1.").arg(catalogue->text(1)));
    o.add(QStringLiteral("Полная высота железобетонной стойки: Lст = %1 м.").arg(height));
    o.triple(QStringLiteral("Полная высота железобетонной стойки"), QStringLiteral("Lст"), height);
    o.add(QStringLiteral("Поперечный размер железобетонной стойки: Cст = %1 м.").arg(diam));
    o.triple(QStringLiteral("Поперечный размер железобетонной стойки"), QStringLiteral("Cст"), diam);
    o.add(QStringLiteral("Глубина заложения железобетонной стойки: Lв = %1 м.").arg(lv));
    o.triple(QStringLiteral("Глубина заложения железобетонной стойки"), QStringLiteral("Lв"), lv);
    o.add(QStringLiteral("Возвышение железобетонной стойки над землей: Lo = %1 м.").arg(EditLo->text()));
    o.triple(QStringLiteral("Возвышение железобетонной стойки над землей"), QStringLiteral("Lo"), EditLo->text());
    o.add(QStringLiteral("Расчетный эквивалентный диаметр железобетонной стойки:"));
    // Item 1 selects 4c/π and the other item the root, the same split as in StandDiameter; both
    // places have to change together. For c = 0.2 the lines end in 0.255 and 0.226.
    o.add(rdgFormulaDekv->itemIndex() == 1
              ? QStringLiteral("Dв = 4*Cст/П = 4*%1/%3 = %2 м.").arg(diam, EditDst->text(), num::pi(EditDst->text()))
              : QStringLiteral("Dв = Корень(4*Cст*Cст/П) = Корень(4*%1*%1/%3) = %2 м.").arg(diam, EditDst->text(), num::pi(EditDst->text())));
    o.triple(QStringLiteral("Расчетный эквивалентный диаметр железобетонной стойки"), QStringLiteral("Dв"), EditDst->text());
    o.add(QStringLiteral("Количество железобетонных стоек: Nв = %1 шт.").arg(nv));
    o.triple(QStringLiteral("Количество железобетонных стоек"), QStringLiteral("Nв"), nv);
    o.add(QStringLiteral("Расстояние между железобетонными стойками: s = %1 м.").arg(s));
    o.triple(QStringLiteral("Расстояние между железобетонными стойками"), QStringLiteral("s"), s);
    const QString placement = ComboRazm->currentText();
    o.add(QStringLiteral("Порядок размещения железобетонных стоек: %1.").arg(placement));
    // The parsed size is kept because the conductor's length lines further down need it as well.
    const stand::RowSize size = stand::parseRowSize(cmbRazmerRyad->currentText());
    twomodelorder::rowSizeLines(o, placement, size, QStringLiteral("стоек"));

    // The conductor.
    o.add({});
    const QString t = EditGlub->text(), lg = EditLg->text();
    // Without the conductor one sentence replaces its whole block, and withConductor is handed on
    // so that the layers, models and sums can follow the same choice.
    if (!withConductor) {
        o.add(QStringLiteral("Сопротивление растеканию тока горизонтального проводника при расчете не учитывается."));
    } else {
        const QString construct = frmSechG->cmbSech->currentText(), sizeText = frmSechG->cmbDiam->currentText();
        o.add(QStringLiteral("Параметры горизонтального проводника."));
        o.add(QStringLiteral("Конструкция горизонтального проводника: %1.").arg(construct));
        twomodelorder::conductorLines(o, construct, sizeText, frmSechG->EditDiam->text());
        o.add(QStringLiteral("Глубина заложения горизонтального проводника: T = %1 м.").arg(t));
        o.triple(QStringLiteral("Глубина заложения горизонтального проводника"), QStringLiteral("T"), t);
        twomodelorder::conductorLengthLines(o, placement, size, nv, s, lg);
    }

    // The layers.
    o.add({});
    o.add(QStringLiteral("Многослойный грунт в месте расположения заземляющего устройства."));
    // Both grids are passed even when the conductor is left out; the flag goes with them.
    twomodelorder::layerLines(o, Layers->rows(TLayerGridPair::V), Layers->rows(TLayerGridPair::G), fundSvnOrderWords(), withConductor);
    o.add({});

    // The models.
    WriteOrderModels(o, fundSvnOrderWords(), withConductor);

    // The resistances.
    const QString kb = EditKb->text(), pev = partTexts().pev, dv = EditDst->text();
    o.add({});
    o.add(QStringLiteral("Сопротивление одной железобетонной стойки:"));
    o.add(QStringLiteral("rв = Kб*pэ_в/(2*П*Lв) * Ln(4*Lв/Dв), Ом;"));
    // All six texts are filled in by one arg call, where %6 is π and %3 appears twice. With Kб =
    // 1.75, ρэ = 100, Lв = 3 and Dв = 0.226 the factor is about 9.28 and the logarithm about 3.97,
    // giving roughly 36.9 Ом.
    o.add(QStringLiteral("rв = %1*%2/(2*%6*%3) * Ln(4*%3/%4) = %5 Ом.").arg(kb, pev, lv, dv, partTexts().rv1, num::pi(partTexts().rv1)));
    o.triple(QStringLiteral("Сопротивление одной железобетонной стойки"), QStringLiteral("rв"), partTexts().rv1);
    // The conductor's formula is passed as text, first with symbols and then with numbered places
    // for the values.
    WriteOrderSums(o,
                   {QStringLiteral("железобетонных стоек"), QStringLiteral("rг = pэ_г/(2*П*Lг) * Ln[Lг**2/(Dг*T)], Ом;"),
                    QStringLiteral("rг = %1/(2*%6*%2) * Ln[%2**2/(%3*%4)] = %5 Ом.")},
                   withConductor);
}

// The skeleton writes the heading, the picture, the installation and the conclusion itself.
void TFundSvNF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The picture report is a complete alternative, so the linear one must not follow it.
    if (pictures) {
        WritePictureReport(word, advance);
        return;
    }
    // Has to be a named local: it then lives until the end of the method and covers the whole of
    // WriteLinearReport, while an unnamed temporary would be gone before that call.
    const ReportSpelling spelling(*this, twomodelreport::oneLineWords(reportWords_));
    WriteLinearReport(word, advance);
}

// The scheme: stands in the stands' layers, seen through the section of a side.
QString TFundSvNF::elementDiameterText() const { return EditDst->text(); }

// Fills the view with drawing callbacks that run later. Field values are copied into them here, so
// later edits of the form do not reach a prepared view, whereas view itself is held by reference:
// it must outlive the callbacks, and its x0, dg and dv are read at drawing time.
void TFundSvNF::prepareDeviceView(draw::DeviceView& view, const draw::StandSides&)
{
    const draw::LayerGrid grid = schemeGrid(TLayerGridPair::V);
    double total = 0;
    // A thickness that does not parse adds nothing to the depth.
    for (const layers::LayerRow& r : Layers->rows(TLayerGridPair::V)) total += num::parseOr(r.h, 0);
    // A negative height above ground is treated as 0, so the top of the stand is never drawn below
    // the surface.
    const double lv = num::parseOr(EditLv->text(), 0), lo = std::max(0.0, num::parseOr(EditLo->text(), 0));
    const double to = num::parseOr(EditGlub->text(), 0), dst = num::parseOr(EditDst->text(), 0), dg = conductorDiameter();
    const bool conductor = chkUseGorProv->isChecked();
    const int scale = view.scale;
    view.section = [=, &view](draw::Bitmap& bm, double l, double s, int n, bool breaking, int& drawn, bool& broken) {
        // The soil is drawn at least as deep as the stand: layers of 2 m in total under a 3 m
        // stand give 3. The breaking flag is passed inverted, and drawn and broken carry results
        // back to the caller.
        draw::DrawPileRowSectionLayered(bm, grid, n, to, l, dg, lv, lo, dst, s, std::max(total, lv), scale, view.x0, drawn,
                                        conductor, !breaking, broken);
    };
    view.rear = [=, &view](draw::Bitmap& bm, const std::vector<int>& xs) {
        // Ground level is at 30 pixels, and the top of the stand lies above it by Lo. Lengths are
        // then measured from that top: with Lo = 1, Lв = 3 and T = 0.5 the stand is 4 m long and
        // the conductor crosses it at 1.5 m.
        const int top = 30 - draw::MetersToPixels(scale, lo);
        for (int x : xs) draw::DrawElectrodeAtConductor(bm, x, top, view.dg, draw::MetersToPixels(scale, lv + lo), view.dv,
                                                         draw::MetersToPixels(scale, to + lo));
    };
    view.toM = to;
    view.lvM = lv;
    // view.dv is used at once here, unlike in the callbacks, so it must be filled before this
    // method is called.
    setSlantedSoil(view, grid, view.dv / 2, draw::MetersToPixels(scale, lv) + 85);
    // The helper expects the part above ground and then the full length, hence lv + lo and not lv;
    // the ground is again at 30 pixels.
    view.column = [=, &view](draw::Bitmap& bm, int x) { draw::DrawPileSection(bm, x, 30, scale, dst, lo, lv + lo, false); };
    view.single = [=, &view](draw::Bitmap& bm) {
        // These only satisfy the reference parameters; a single stand has no drawn length to
        // report.
        int drawn = 0;
        bool broken = false;
        // One stand across the conductor: a row of one at no spacing.
        draw::DrawPileRowSectionLayered(bm, grid, 1, to, 0, dg, lv, lo, dst, 0, std::max(total, lv), scale, view.x0, drawn,
                                        false, true, broken);
    };
}

// Relies on prepareDeviceView having set view.section and view.rear.
void TFundSvNF::DrawMainView(draw::Bitmap& bm, draw::StandSides& d, draw::DeviceView& view)
{
    // The main view: the row, or side a of the rows and of the contour, with the stands of the
    // other sides behind it; the pentagon's tip and the hexagon's slanted sides beyond side a.
    if (d.shape == draw::StandShape::Pentagon || d.shape == draw::StandShape::Hexagon) {
        draw::DrawDeviceSlantedMain(bm, d, view);
        return;
    }
    // A row is measured by the whole conductor and all Nв stands, a contour or several rows by
    // side a and its own count. Both calls write the drawn length and the break mark back into d.
    if (d.shape == draw::StandShape::Row) view.section(bm, d.lg, d.s, d.nv, true, d.lgPx, d.br);
    else view.section(bm, d.la, d.s, d.na, true, d.wa, d.ba);
    // Must follow the section call, because the positions of the rear stands are taken from d
    // after the section has filled in its drawn length and break.
    view.rear(bm, draw::DeviceMainRearElements(d, view));
}
