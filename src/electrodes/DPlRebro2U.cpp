/*
 * Computes the earthing resistance of a rectangular plate set on edge across two soil layers, with
 * its input form, scheme and report. The layer boundary H divides the plate's width a into an
 * upper part a1 and a lower part a2; these give one equivalent resistivity ρэ, which then goes
 * into the one-layer plate formula. Numbers travel in Values: fieldValues() fills them from the
 * form, shapeR() adds the corrected resistivities, and split() relies on those. While the user
 * types, UpdateLayerSplit() keeps a1, a2 and ρэ current on screen, and the report and scheme read
 * these displayed fields.
 */
#include "DPlRebro2U.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "FormulaLayers.h"
#include "NumText.h"
#include "PlateSizes.h"
#include "SchemeBase.h"
#include "ShapeCalc.h"
#include "SoilSections.h"
#include "TwoLayerSoil.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace dplrebro2u {

// "ρ<sub>" typed into the report.
void typeRho(ReportWriter& word, const QString& sub)
{
    // The letter "r" is the glyph ρ in the Symbol font.
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(sub, word);
}

// Adds a calculated field to the input grid; NoFocus keeps it out of the tab order and away from
// typing. The label's name comes from the field's name without its first four letters, so
// "EditPekv" gets "lblPekv"; the name passed in must therefore start with "Edit".
QLineEdit* splitField(QWidget* box, QGridLayout* grid, const QString& name, const QString& caption)
{
    QLineEdit* e = MakeResultEdit(box, name, QString());
    e->setFocusPolicy(Qt::NoFocus);
    e->setMinimumWidth(70);
    AddInputGridRow(grid, MakeLabel(box, QStringLiteral("lbl") + name.mid(4), caption), e);
    return e;
}

// Extends the marks of the plain ρ with a "Sub" mark at index 2; DrawFormulaR() passes the result
// together with the label "rЭ".
FormulaMarks pekvMarks()
{
    FormulaMarks m = ShapeRhoMarks();
    formula::mark(m, 2, QStringLiteral("Sub"));
    return m;
}

}  // namespace dplrebro2u

// Builds the form in a fixed order: soil frames first, then sizes, calculated fields, signal
// connections, and the finishing calls that need all of these.
TDPlRebro2F::TDPlRebro2F(QWidget* parent)
    : TEdgePlateForm({QStringLiteral("Прямоугольная пластина в двухслойной земле (поставлена на ребро)."),
                      QStringLiteral("PrPlast2.bmp"), QString(),
                      {QStringLiteral("a < b < 4a"), QStringLiteral("2To >= a"), QStringLiteral("рэ = a / (a1/p1 + a2/p2), Ом м")},
                      QStringLiteral(" Условия применения формулы "), 41,
                      QStringLiteral("Прямоугольная пластина, поставленная на ребро, в двухслойной земле 1."), false, true,
                      false},
                     QStringLiteral("pэ"), parent)
{
    setObjectName(QStringLiteral("DPlRebro2F"));
    // The soil object supplies both layer frames: pFrame is the upper layer and pFrame1 the lower
    // one throughout this class.
    soil = new TwoLayerSoil(this);
    pFrame = soil->pFrame;
    pFrame1 = soil->pFrame1;
    left_->insertWidget(0, soil->PageControl2);
    soil->onValueChanged = [this](TFrameP*, bool) { UpdateLayerSplit(); };
    soil->declare();
    soil->addChecks();
    soil->addStored();
    soil->addFitParams();
    // Checked b, a, To, H; stored and listed H, To, b, a.
    addLength(QStringLiteral("L"), QStringLiteral("2"));
    addWidth(QStringLiteral("D2"), QStringLiteral("1"));
    addDepth(QStringLiteral("B"), QStringLiteral("Тo - глубина заложения пластины, м:"));
    // The order in which sizes are added sets their places in Values::s: b is s[0], a is s[1], To
    // is s[2] and H is s[3]. split() and FitSet() use these numbers directly, so a size inserted
    // earlier would shift them.
    EditH = addSize({QStringLiteral("EditH"), QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м:"),
                     QStringLiteral("1"), QStringLiteral("толщины (мощности) верхнего слоя земли"), QStringLiteral("A"),
                     QStringLiteral("Толщина верхнего слоя земли, м:"), QString(), QString(), QString(), FitOffer{},
                     {QStringLiteral("SpinButton1"), QStringLiteral("SpinButton2"), QStringLiteral("SpinButton3")}});
    EditH->setPalette(EditDlina->palette());
    // The calculated fields share the parent widget and grid of the inputs, so they line up below
    // H.
    QWidget* box = EditH->parentWidget();
    EditA1 = dplrebro2u::splitField(box, inputs_, QStringLiteral("EditA1"),
                                    QStringLiteral("a1 - ширина части пластины в верхнем слое, м:"));
    EditA2 = dplrebro2u::splitField(box, inputs_, QStringLiteral("EditA2"),
                                    QStringLiteral("а2 - ширина части пластины в нижнем слое, м:"));
    EditPekv = dplrebro2u::splitField(box, inputs_, QStringLiteral("EditPekv"),
                                      QStringLiteral("рэ - эквивалентное удельное сопротивление двухслойной земли, Ом м:"));
    // Connected after EditA1, EditA2 and EditPekv exist, because the handler writes to them. The
    // length b is left out since neither the split nor ρэ depends on it.
    for (QLineEdit* e : {EditH, EditGlub, EditShir}) connect(e, &QLineEdit::textChanged, this, [this] { UpdateLayerSplit(); });
    soil->addThicknessParam(EditH, QString(), QString());
    // Labels and keys alternate here, and the keys repeat those given when the sizes were added: A
    // for H, B for To, L for b, D2 for a. Changing a key in one place alone would break the match.
    setHistoryList(TwoLayerSoil::historyPairs()
                   + QStringList{QStringLiteral("Толщина верхнего слоя земли, м:"), QStringLiteral("A"),
                                 QStringLiteral("Глубина заложения, м:"), QStringLiteral("B"),
                                 QStringLiteral("Длина пластины, м:"), QStringLiteral("L"),
                                 QStringLiteral("Ширина пластины, м:"), QStringLiteral("D2")});
    soil->addRangeChecks();
    finishShape();
    // Positions of b, a and To in Values::s; H is not passed because it acts through ρэ alone.
    finishEdgePlate(0, 1, 2);
    addSibling(QStringLiteral("popDPlRebroF"), QStringLiteral("Прямоугольная пластина в земле (поставлена на ребро)..."),
               QStringLiteral("TDPlRebroF"), shapebooks::safety1988());
    addSibling(QStringLiteral("popDPlManyF"), QStringLiteral("Многопластинчатый заземлитель в земле..."),
               QStringLiteral("TDPlManyF"), shapebooks::handbook1982() + QStringLiteral("\n") + shapebooks::wire1971());
    resize(900, 560);
}

// Adds the uncorrected resistivity and correction factor of each layer to the base values: ro0 and
// k for the upper, ro02 and k2 for the lower. The products ro and ro2 are not set here; shapeR()
// derives them.
TShapeForm::Values TDPlRebro2F::fieldValues() const
{
    Values v = TShapeForm::fieldValues();
    v.ro0 = pFrame->GetRo0();
    v.k = FieldNumber(pFrame->EditPKV);
    v.ro02 = pFrame1->GetRo0();
    v.k2 = FieldNumber(pFrame1->EditPKV);
    return v;
}

// Gives ρэ as displayed instead of a single layer's resistivity, so EditPekv has to be current
// before a text that quotes it is built.
QString TDPlRebro2F::rhoText() const { return EditPekv->text(); }

TDPlRebro2F::Split TDPlRebro2F::split(const Values& v) const
{
    Split s;
    shape::EdgeSplit(v.s[3], v.s[2], v.s[1], s.a1, s.a2);
    s.pekv = shape::EquivalentRho(v.s[1], s.a1, s.a2, v.ro, v.ro2);
    return s;
}

// Writes the corrected resistivities into the caller's v before calling split(), which reads them.
// For example, ρ0 = 100 with a factor of 1.5 gives 150 Ом м. The layered soil is then treated as
// uniform soil of resistivity ρэ.
double TDPlRebro2F::shapeR(Values& v) const
{
    v.ro = shape::Rho(v.ro0, v.k);
    v.ro2 = shape::Rho(v.ro02, v.k2);
    return edgeR(split(v).pekv, v);
}

// Writing these three fields does not start UpdateLayerSplit() again, as that is connected to H,
// To and a.
void TDPlRebro2F::showSplit(const Split& s)
{
    EditA1->setText(num::general(s.a1));
    EditA2->setText(num::general(s.a2));
    EditPekv->setText(num::general(s.pekv));
}

bool TDPlRebro2F::Compute()
{
    Values v = fieldValues();
    // Must precede split(v): it fills v.ro and v.ro2 through the reference. The split is shown
    // before the texts are composed, so whatever they take from rhoText() is already new.
    const double r = shapeR(v);
    showSplit(split(v));
    EditVS1->setText(resultText(r));
    EditRaschet->setText(calculationLine());
    return true;
}

// Refreshes the split in two stages: a1 and a2 need valid H, To and a, while ρэ also needs both
// corrected resistivities. A stage whose inputs fail clears its fields, so no stale result stays
// beside an edited input.
void TDPlRebro2F::UpdateLayerSplit()
{
    const bool sizes = CheckPositiveFloat(EditH, QString(), false) && CheckPositiveFloat(EditGlub, QString(), false)
                       && CheckPositiveFloat(EditShir, QString(), false);
    if (sizes) {
        double a1 = 0, a2 = 0;
        shape::EdgeSplit(FieldNumber(EditH), FieldNumber(EditGlub), FieldNumber(EditShir), a1, a2);
        EditA1->setText(num::general(a1));
        EditA2->setText(num::general(a2));
    } else {
        EditA1->clear();
        EditA2->clear();
    }
    // Testing sizes first matters, because a1 and a2 are read back from the fields, which were
    // just cleared if it is false. Here ρэ is worked out from displayed texts, whereas Compute()
    // uses the numbers themselves.
    if (sizes && CheckPositiveFloat(pFrame->EditRo, QString(), false) && CheckPositiveFloat(pFrame1->EditRo, QString(), false))
        EditPekv->setText(num::general(shape::EquivalentRho(FieldNumber(EditShir), FieldNumber(EditA1), FieldNumber(EditA2),
                                                            FieldNumber(pFrame->EditRo), FieldNumber(pFrame1->EditRo))));
    else
        EditPekv->clear();
}

// Applies one trial value to fit_. The soil parameters are tried first, then the thickness,
// matched by the start of its name, and the rest goes to the base class.
void TDPlRebro2F::FitSet(const QString& name, double value)
{
    // The two zeros stand in the places of the corrected resistivities. They are not copied back,
    // since shapeR() recalculates them from ro0, k, ro02 and k2.
    TwoLayerSoil::Values soilValues{fit_.ro0, fit_.k, 0, fit_.ro02, fit_.k2, 0};
    if (TwoLayerSoil::setValue(soilValues, name, value)) {
        fit_.ro0 = soilValues.ro01;
        fit_.k = soilValues.k1;
        fit_.ro02 = soilValues.ro02;
        fit_.k2 = soilValues.k2;
    } else if (name.startsWith(TwoLayerSoil::thicknessName())) {
        fit_.s[3] = value;
    } else {
        TShapeForm::FitSet(name, value);
    }
}

// Returns chosen values to the form. The split is shown last so that it overrides anything
// UpdateLayerSplit() put there in response to the field changes.
void TDPlRebro2F::writeBack(const Values& v)
{
    soil->writeBack({v.ro0, v.k, shape::Rho(v.ro0, v.k), v.ro02, v.k2, shape::Rho(v.ro02, v.k2)});
    TShapeForm::writeBack(v);
    // A copy is needed because v is const and split() requires corrected resistivities, which are
    // calculated afresh here.
    Values w = v;
    w.ro = shape::Rho(v.ro0, v.k);
    w.ro2 = shape::Rho(v.ro02, v.k2);
    showSplit(split(w));
}

void TDPlRebro2F::SyncInstallationRo()
{
    // isVisibleTo(this) tells whether the frame would be visible once this form is shown, so the
    // answer does not depend on the form being on screen already.
    soil->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this));
}

void TDPlRebro2F::ButtonFrame1btnGruntClick() { soil->soilsDialog(); }

// The soil preconditions, which involve the required resistance field, are examined after the
// ordinary inputs have passed.
bool TDPlRebro2F::PopupMenu1Popup()
{
    if (!CheckInputs(true)) return false;
    return soil->fitPreconditions(frmEU1->EditRtreb, false);
}

// --- reports -----------------------------------------------------------------------------------

void TDPlRebro2F::writeSoilParagraph(ReportWriter& word) const
{
    // Writes one layer's resistivity. A factor of "1" gives the short form "ρ1 = 100 Ом м;". A
    // factor of 1.5 adds the factor and "ρ1 = 100*1.5 = 150 Ом м;". The full stop replaces the
    // semicolon only at the very end of the last layer's text.
    const auto layer = [&word](const TFrameP* f, const QString& sub, bool last) {
        // The factor is compared as text, so an entry such as "1.0" takes the long form.
        const bool corrected = f->EditPKV->text() != QStringLiteral("1");
        dplrebro2u::typeRho(word, sub);
        WordTypeText(QStringLiteral(" = ") + f->EditRo0->text() + (last && !corrected ? QStringLiteral(" Ом м.") : QStringLiteral(" Ом м;")),
                     word);
        if (!corrected) return;
        WordTypeText(QStringLiteral(" поправочный коэффициент ") + f->EditPKV->text()
                         + QStringLiteral("; с учетом поправочного коэффициента "),
                     word);
        dplrebro2u::typeRho(word, sub);
        WordTypeText(QStringLiteral(" = ") + f->EditRo0->text() + QStringLiteral("*") + f->EditPKV->text() + QStringLiteral(" = ")
                         + f->EditRo->text() + (last ? QStringLiteral(" Ом м.") : QStringLiteral(" Ом м;")),
                     word);
    };
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства:\r- верхний слой: ")
                     + pFrame->ComboGrunt->currentText() + QStringLiteral("; мощность (толщина) Н = ") + EditH->text()
                     + QStringLiteral(" м; удельное сопротивление "),
                 word);
    layer(pFrame, QStringLiteral("1"), false);
    WordTypeText(QStringLiteral("\r- нижний слой: ") + pFrame1->ComboGrunt->currentText()
                     + QStringLiteral("; удельное сопротивление "),
                 word);
    layer(pFrame1, QStringLiteral("2"), true);
}

void TDPlRebro2F::writeSplitParagraph(ReportWriter& word) const
{
    const QString a = EditShir->text(), a1 = EditA1->text(), a2 = EditA2->text();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой прямоугольную пластину длиной b = ")
                     + EditDlina->text() + QStringLiteral(" м и шириной a = ") + a
                     + QStringLiteral(" м.\rГлубина заложения заземлителя: Тo = ") + EditGlub->text() + QStringLiteral(" м.\r"),
                 word);
    // The displayed parts select the wording. For To = 0.6 and a = 1, H = 1 cuts the plate (0.4
    // and 0.6), H = 2 leaves it in the upper layer (1 and 0), and H = 0.5 puts it in the lower one
    // (0 and 1). If both parts are zero, no position is described.
    const bool upper = FieldNumber(EditA1) != 0, lower = FieldNumber(EditA2) != 0;
    const auto part = [&word](const QString& before, const QString& sub, const QString& after) {
        WordTypeText(before, word);
        WordTypeSubscript(sub, word);
        WordTypeText(after, word);
    };
    if (upper && lower) {
        part(QStringLiteral("Пластина располагается в двух слоях земли: \r- ширина части пластины в верхнем слое: а"),
             QStringLiteral("1"),
             QStringLiteral(" = H - To = ") + EditH->text() + QStringLiteral(" - ") + EditGlub->text() + QStringLiteral(" = ") + a1
                 + QStringLiteral(" м;\r"));
        part(QStringLiteral("- ширина части пластины в нижнем слое: a"), QStringLiteral("2"), QStringLiteral(" = a - a"));
        WordTypeSubscript(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(" = ") + a + QStringLiteral(" - ") + a1 + QStringLiteral(" = ") + a2 + QStringLiteral(" м.\r"),
                     word);
    } else if (upper) {
        part(QStringLiteral("Пластина полностью располагается в верхнем слое земли: \r- ширина части пластины в верхнем слое: а"),
             QStringLiteral("1"), QStringLiteral(" = a = ") + a + QStringLiteral(" м;\r"));
        part(QStringLiteral("- ширина части пластины в нижнем слое: a"), QStringLiteral("2"), QStringLiteral(" = 0 м.\r"));
    } else if (lower) {
        part(QStringLiteral("Пластина полностью располагается в нижнем слое земли: \r- ширина части пластины в верхнем слое: а"),
             QStringLiteral("1"), QStringLiteral(" = 0 м;\r"));
        part(QStringLiteral("- ширина части пластины в нижнем слое: a"), QStringLiteral("2"),
             QStringLiteral(" = а = ") + a + QStringLiteral(" м.\r"));
    }
    // Ends in a colon: WriteReport() has to continue directly with the ρэ formula or value.
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли:\r"), word);
}

// Takes its numbers from the form fields, so they must hold a finished calculation. Both variants
// share the soil and split paragraphs and differ in whether formulas are typed or inserted as
// pictures.
void TDPlRebro2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    writeSoilParagraph(word);
    advance();
    writeSplitParagraph(word);
    advance();
    const QString a = EditShir->text();
    if (!pictures) {
        word.alignCenter();
        // The typed variant gives the full fraction even when the plate lies in one layer; the
        // zero part then drops out, as a / (a/ρ1 + 0/ρ2) = ρ1.
        dplrebro2u::typeRho(word, QStringLiteral("э"));
        WordTypeText(QStringLiteral(" = a / (a"), word);
        WordTypeSubscript(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral("/"), word);
        dplrebro2u::typeRho(word, QStringLiteral("1"));
        WordTypeText(QStringLiteral(" + a"), word);
        WordTypeSubscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/"), word);
        dplrebro2u::typeRho(word, QStringLiteral("2"));
        WordTypeText(QStringLiteral("), Ом м;\r"), word);
        dplrebro2u::typeRho(word, QStringLiteral("э"));
        WordTypeText(QStringLiteral(" = ") + a + QStringLiteral(" / (") + EditA1->text() + QStringLiteral("/")
                         + pFrame->EditRo->text() + QStringLiteral(" + ") + EditA2->text() + QStringLiteral("/")
                         + pFrame1->EditRo->text() + QStringLiteral(") = ") + EditPekv->text() + QStringLiteral(" Ом м.\r"),
                     word);
        word.alignLeft();
        WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
        word.alignCenter();
        WordTypeText(QStringLiteral("R = "), word);
        dplrebro2u::typeRho(word, QStringLiteral("э"));
        // The divisor follows the chosen formula variant: a/(2*To) when halfDepth() is true,
        // otherwise a/(4*To).
        WordTypeText(QStringLiteral("/(2*П*a) * [Ln(4*a/b)+a/(") + (halfDepth() ? "2" : "4") + QStringLiteral("*To)], Ом;\r"),
                     word);
        WordTypeText(calculationLine() + QStringLiteral(".\r"), word);
        word.alignLeft();
        return;
    }
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    const bool upper = FieldNumber(EditA1) != 0, lower = FieldNumber(EditA2) != 0;
    // Exactly one part is nonzero, so ρэ equals that layer's resistivity and a plain equality
    // replaces the fraction.
    if (upper != lower) {
        const TFrameP* f = upper ? pFrame : pFrame1;
        dplrebro2u::typeRho(word, QStringLiteral("Э"));
        WordTypeText(QStringLiteral(" = "), word);
        dplrebro2u::typeRho(word, upper ? QStringLiteral("1") : QStringLiteral("2"));
        WordTypeText(QStringLiteral(" = ") + f->EditRo->text() + QStringLiteral(" Ом м.\r"), word);
    } else if (upper) {
        // Reached when both parts are nonzero: first the fraction in symbols, then the same
        // fraction with numbers.
        word.alignCenter();
        WordInsertHarmonicFormula(bm, word, QStringLiteral("rЭ"), QStringLiteral("a"), {QStringLiteral("a1"), QStringLiteral("a2")},
                                  {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")},
                                  counter);
        WordInsertHarmonicNumbers(bm, word, QStringLiteral("rЭ"), a, EditPekv->text(), {EditA1->text(), EditA2->text()},
                                  {pFrame->EditRo->text(), pFrame1->EditRo->text()}, counter);
        word.alignLeft();
    }
    WordTypeText(QStringLiteral("Сопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    // The same bitmap serves the symbolic and the numeric formula, so each must be inserted before
    // the next is drawn.
    drawFormula(bm, false);
    WordInsertFormulaBitmap(bm, word, counter);
    drawFormula(bm, true);
    WordInsertFormulaBitmap(bm, word, counter);
    word.alignLeft();
}

void TDPlRebro2F::DrawFormulaPekv(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    DrawHarmonicFormula(bm, QStringLiteral("rЭ"), QStringLiteral("a"), {QStringLiteral("a1"), QStringLiteral("a2")},
                        {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")});
}

void TDPlRebro2F::DrawFormulaR(int index, draw::Bitmap& bm)
{
    DrawEdgeFormula(bm, index, QStringLiteral("rЭ"), dplrebro2u::pekvMarks());
}

// Draws the plate's section in both layers at the given scale. All vertical positions are offset
// by 30 pixels, the level of the ground surface.
draw::Bitmap TDPlRebro2F::DrawScheme(int scale)
{
    const QString upper = TwoLayerSoil::schemeLabel(pFrame), lower = TwoLayerSoil::schemeLabel(pFrame1);
    // Text widths are needed before the size of the real bitmap is known, so a small one with the
    // same font is used for measuring.
    draw::Bitmap probe(10, 10);
    draw::SetSchemeFont(probe);
    const QString wider = draw::textWidth(probe, upper) >= draw::textWidth(probe, lower) ? upper : lower;
    const double b = FieldNumber(EditDlina), a = FieldNumber(EditShir), to = FieldNumber(EditGlub), h = FieldNumber(EditH);
    const double a2 = FieldNumber(EditA2);
    const int tp = draw::MetersToPixels(scale, to), bp = draw::MetersToPixels(scale, b), ap = draw::MetersToPixels(scale, a),
              hp = draw::MetersToPixels(scale, h);
    // The plate's left edge: the wider of the two resistivity labels sets the margin, leaving room
    // for both.
    const int x = 37 + draw::textWidth(probe, wider + QStringLiteral(" Ом м"));
    // A dimension label that does not fit along its line takes another 25 pixels of width. With tp
    // = 60, ap = 100 and hp = 100, the part below the boundary is 60 pixels high; a 30-pixel label
    // needs 34, which is less than 59, so e2 = 0.
    const int e1 = draw::textWidth(probe, draw::mmText(a)) + 4 < ap - 1 ? 0 : 25;
    const int e2 = (a2 == 0 || draw::textWidth(probe, draw::mmText(a2)) + 4 < ap - hp + tp - 1) ? 0 : 25;
    // The height covers whichever reaches deeper, the plate's lower edge or the layer boundary,
    // plus a margin.
    draw::Bitmap bm(x + bp + 80 + e1 + e2, std::max(tp + ap + 90, hp + 70));
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawTwoLayerSoil(bm, pFrame->ComboGrunt->currentText(), upper, pFrame1->ComboGrunt->currentText(), lower, h, x + bp,
                           30, x + bp + 50 + e1, scale);
    // Drawn after the soil layers so that their fill does not cover the plate.
    draw::DrawPlateSection(bm, x, 30, 25, 25, 25, scale, to, b, a);
    if (a2 > 0) {
        // This dimension runs from the layer boundary to the plate's lower edge. When the boundary
        // cuts the plate, that is a2: 1 - 1 + 0.6 = 0.6 m.
        const QString label = draw::mmText(a - h + to);
        if (e2 == 0) draw::DrawVerticalDimension(bm, x + bp + 25 + e1, 30 + hp, x + bp + 50 + e1, 30 + tp + ap - 1, label, false, true);
        else draw::DrawVerticalDimension(bm, x + bp + 25 + e1, 30 + hp, x + bp + 75 + e1, 30 + tp + ap - 1, label, true, true);
    }
    return bm;
}

namespace electrodes {

// Binds the form and its two formula drawers to text names. Drawers receive the bitmap first, so
// the lambdas adapt the call: one ignores the index, the other swaps the arguments for
// DrawFormulaR().
void registerDPlRebro2F()
{
    app::bindForm(QStringLiteral("TDPlRebro2F"), [] { return new TDPlRebro2F; });
    app::bindDrawer(QStringLiteral("TDPlRebro2F.DrawFormulaPekv"), [](draw::Bitmap& bm, int) { TDPlRebro2F::DrawFormulaPekv(bm); });
    app::bindDrawer(QStringLiteral("TDPlRebro2F.DrawFormulaR"),
                    [](draw::Bitmap& bm, int index) { TDPlRebro2F::DrawFormulaR(index, bm); });
}

}  // namespace electrodes
