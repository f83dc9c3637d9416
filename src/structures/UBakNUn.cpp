/*
 * Runs the form that finds the resistance of a metal tank in layered soil, on top of
 * TLayerModelForm, which supplies the soil layers and their model. The chosen cross-section
 * decides which sizes are inputs: D for a round tank, a and b for a rectangular one. The
 * text-change handlers fill the disabled sizes with the equivalent of the enabled ones, so D
 * serves the calculation in both shapes. Fitting repeats this link on plain numbers and writes the
 * result back to the fields. The calculation line, schemes and report read the field texts, so
 * they follow whatever the form currently shows.
 */
#include "UBakNUn.h"

#include "Canvas.h"
#include "DrawSettings.h"
#include "Formula.h"
#include "FormRegistry.h"
#include "InputChecks.h"
#include "KitData.h"
#include "LayerGrid.h"
#include "LayerModel.h"
#include "Messages.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UBakNCalc.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace ubaknun {

// These captions double as keys: the fit offers carry them as names, and FitSet and the sweep
// functions compare against them. Use the constants, since a retyped caption that differs in one
// character would match nothing.
const QString DiamParam = QStringLiteral("Диаметр круглого сечения бака, м");
const QString AParam = QStringLiteral("Длина прямоугольного сечения бака, м");
const QString BParam = QStringLiteral("Ширина прямоугольного сечения бака, м");

// The fitting dialog's size, titled in the sweep's table as its sweep titles it.
FitOffer sizeOffer(const QString& name)
{
    // Whatever is neither D's nor A's name is titled as B, so callers must pass one of the three
    // constants.
    const bool diam = name == DiamParam, a = name == AParam;
    const QString column = diam ? QStringLiteral("D, м") : a ? QStringLiteral("A, м") : QStringLiteral("B, м");
    const QString what = diam ? QStringLiteral("диаметр круглого сечения бака")
                         : a  ? QStringLiteral("длина прямоугольного сечения бака")
                              : QStringLiteral("ширина прямоугольного сечения бака");
    // The values bind by position and most are strings, so two swapped ones would still compile.
    return FitOffer{name,
                    QStringLiteral("0,5"),
                    QStringLiteral("5"),
                    QStringLiteral("0,1"),
                    QStringLiteral("double"),
                    QStringLiteral("0,1"),
                    QStringLiteral("100"),
                    QStringLiteral("начальное значение меньше конечного"),
                    2,
                    column,
                    column + QStringLiteral(" - ") + what + QStringLiteral(", м")};
}

}  // namespace ubaknun

// Evaluated as an argument of the base constructor, before any part of the form exists, so it must
// not touch members or widgets. The values in braces bind to Texts by position; the named
// assignments after them set further fields.
TLayerModelForm::Texts TUBakNFm::formTexts()
{
    Texts t{
        QStringLiteral("Металлический бак у поверхности многослойной земли (2-слойная модель)."),
        QStringLiteral("UBakFrm.bmp"),
        QStringLiteral("Расчетная формула:   R = 4*pэ / [D*(8+3,63*(4*L/D)**0,75 + 0,757 *(4*L/D) - 0,265*(4*L/D)**1,25)], Ом"),
        QString(),
        QStringLiteral("H1э/L"),
        QStringLiteral("H1э/L - относительная глубина заложения металлического бака."),
        QStringLiteral("Заземляющее устройство 1."),
        QStringLiteral("Загрузка заземляющего устройства."),
        QStringLiteral("btnL"),
        {QStringLiteral("p1э/p2э = 0,01 .. 100 "), QStringLiteral("H1э/L = 0,05 .. 4"),
         QStringLiteral("D = 2 * Корень(a*b/П)"), QStringLiteral("a = b = Корень(П*D*D/4)")},
        {QStringLiteral(" Наименование - наименование заземляющего устройства."),
         QStringLiteral(" Форма бака - форма поперечного сечения бака."),
         QStringLiteral(" L, м - глубина заложения бака, м."), QStringLiteral(" D, м - диаметр круглого сечения бака, м."),
         QStringLiteral(" a, м - длина прямоугольного сечения бака, м."),
         QStringLiteral(" b, м - ширина прямоугольного сечения бака, м."),
         QStringLiteral(" R, Ом - сопротивление заземляющего устройства, Ом.")},
        802,
        802};
    t.lengthCaption = QStringLiteral("L - глубина заложения бака, м");
    t.lengthName = QStringLiteral("глубины заложения бака");
    t.lengthParam = QStringLiteral("Глубина заложения бака, м");
    t.section = false;
    return t;
}


TUBakNFm::TUBakNFm(QWidget* parent) : TLayerModelForm(formTexts(), parent)
{
    setObjectName(QStringLiteral("UBakNFm"));
    EditDlina->setText(QStringLiteral("3"));
    lblDV->setText(QStringLiteral("L - глубина заложения бака, м:"));
    // Run once by hand, so that the relative-depth label and its hint have the tank's wording from
    // the start. The base constructor could not have reached this class's version, as the derived
    // part did not exist then.
    afterReduction();
    Label7->setToolTip(QStringLiteral("Эквивалентное удельное сопротивление многослойного грунта, Ом м"));
    btnPotencial->hide();
    for (QToolButton* b : {ButtonFrame1->btnShodScore, ButtonFrame1->btnSpecifikation, ButtonFrame1->btnMaterial,
                           ButtonFrame1->btnLinkParam, ButtonFrame1->btnKorGrunt})
        b->setEnabled(false);

    // The new widgets share the parent of the length field, the box whose rows they join.
    QWidget* box = EditDlina->parentWidget();
    rdgForma = new QGroupBox(QStringLiteral(" Форма поперечного сечения бака:  "), box);
    rdgForma->setObjectName(QStringLiteral("rdgForma"));
    rdgForma0 = new QRadioButton(QStringLiteral("круглая"), rdgForma);
    rdgForma0->setObjectName(QStringLiteral("rdgForma0"));
    rdgForma1 = new QRadioButton(QStringLiteral("прямоугольная"), rdgForma);
    rdgForma1->setObjectName(QStringLiteral("rdgForma1"));
    rdgForma0->setChecked(true);
    auto* radios = new QHBoxLayout(rdgForma);
    radios->addWidget(rdgForma0);
    radios->addWidget(rdgForma1);
    radios->addStretch();

    // The shape box takes row 1 across four columns and the sizes take rows 2 to 4. The numbers
    // are fixed, so a row inserted here means shifting those after it.
    inputs_->addWidget(rdgForma, 1, 0, 1, 4);
    // One short name yields both object names: "Diam" becomes lblDiam and EditDiam. The spin
    // buttons have a prefix of their own, "btnD" in that case.
    const auto sizeRow = [this](int row, const QString& name, const QString& caption, const QString& text,
                                const QString& spin) {
        return addInputRow(row, QStringLiteral("lbl") + name, caption, QStringLiteral("Edit") + name, text, spin);
    };
    // The three starting texts must agree by hand, because no change handler is connected yet:
    // sides of 1 and 1 correspond to D = 1,13.
    const InputRow d = sizeRow(2, QStringLiteral("Diam"), QStringLiteral("D - диаметр круглого сечения бака, м:"),
                               QStringLiteral("1,13"), QStringLiteral("btnD"));
    const InputRow a = sizeRow(3, QStringLiteral("A"), QStringLiteral("а - длина прямоугольного сечения бака, м:"),
                               QStringLiteral("1"), QStringLiteral("btnA"));
    const InputRow b = sizeRow(4, QStringLiteral("B"), QStringLiteral("b - ширина прямоугольного сечения бака, м:"),
                               QStringLiteral("1"), QStringLiteral("btnB"));
    lblDiam = d.label, EditDiam = d.edit, btnD1 = d.step1, btnD01 = d.step01, btnD001 = d.step001;
    lblA = a.label, EditA = a.edit, btnA1 = a.step1, btnA01 = a.step01, btnA001 = a.step001;
    lblB = b.label, EditB = b.edit, btnB1 = b.step1, btnB01 = b.step01, btnB001 = b.step001;

    addRequiredField(EditDiam);
    addRequiredField(EditA);
    addRequiredField(EditB);
    addCheck(EditDiam, Check::PositiveFloat, QStringLiteral("диаметра бака"));
    // Checks the model against the depth L, which counts as 0 if its text is no number. With show
    // false the check just returns its answer; the message needs show true.
    addDerivedCheck([this](bool show) {
        const QString problem = layers::checkModel(model_, 0, num::parseOr(EditDlina->text(), 0), realLayerMode());
        if (problem.isEmpty()) return true;
        if (show) msg::error(problem);
        return false;
    });

    addFitParam(FitOffer{lengthParam(), QStringLiteral("0,5"), QStringLiteral("10"), QStringLiteral("0,1"),
                         QStringLiteral("double"), QStringLiteral("0,1"), QStringLiteral("100"),
                         QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("L, м"),
                         QStringLiteral("L, м - глубина заложения бака, м")});
    // The name is captured by value since the list it comes from is gone after the loop, while the
    // offer is built later, for the shape chosen at that moment.
    for (const QString& name : {ubaknun::DiamParam, ubaknun::AParam, ubaknun::BParam})
        addDynamicFitParam(
            [this, name](bool) {
                // D is offered for a round tank, A and B for a rectangular one; a size that does
                // not fit the shape yields an empty offer. For AParam with a round tank the test
                // reads false != true, so the offer is empty.
                const bool round = forma() == 0;
                if ((name == ubaknun::DiamParam) != round) return FitOffer{};
                return ubaknun::sizeOffer(name);
            },
            nullptr);
    for (QLineEdit* e : {EditDiam, EditA, EditB}) addPopupField(e);

    // clicked comes from a click and not from setChecked, so rdgFormaClick can check a button
    // itself without being called again. Code that changes the shape must therefore call
    // rdgFormaClick, or the fields would keep the old enabled state.
    connect(rdgForma0, &QRadioButton::clicked, this, [this] { rdgFormaClick(0); });
    connect(rdgForma1, &QRadioButton::clicked, this, [this] { rdgFormaClick(1); });
    connect(EditDiam, &QLineEdit::textChanged, this, [this] { EditDiamChange(); });
    // Both sides share one handler, because D depends on the pair.
    connect(EditA, &QLineEdit::textChanged, this, [this] { EditBChange(); });
    connect(EditB, &QLineEdit::textChanged, this, [this] { EditBChange(); });
    // Brings the enabled state in line with the round button checked above, which emitted no
    // click.
    rdgFormaClick(0);
    resize(1040, 700);
}

int TUBakNFm::forma() const { return rdgForma1->isChecked() ? 1 : 0; }
QString TUBakNFm::formaText() const { return (forma() == 0 ? rdgForma0 : rdgForma1)->text(); }

void TUBakNFm::rdgFormaClick(int index)
{
    (index == 0 ? rdgForma0 : rdgForma1)->setChecked(true);
    // The enabled state set here is what the change handlers go by: they write into disabled sizes
    // and leave enabled ones to the user. The switch itself changes no text, so a round tank of
    // 1,13 with sides of 1 and 1 becomes rectangular with the same numbers.
    const bool round = index == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lblDiam, EditDiam, btnD1, btnD01, btnD001}) w->setEnabled(round);
    for (QWidget* w : std::initializer_list<QWidget*>{lblA, lblB, EditA, EditB, btnA1, btnA01, btnA001, btnB1, btnB01,
                                                      btnB001})
        w->setEnabled(!round);
    AutoStep();
    updateLayerButtons();
}

namespace ubaknun {

// A size the equivalent may be taken from: a positive number within the inputs' bound.
bool sizeIn(const QLineEdit* edit, double& v)
{
    // Parsing comes last: if either check refuses the text, v is not written and the caller must
    // not use it.
    return CheckPositiveFloat(const_cast<QLineEdit*>(edit), QString(), false)
           && CheckInputMaximum(const_cast<QLineEdit*>(edit), QString(), false) && num::tryParse(edit->text(), v);
}

}  // namespace ubaknun

// Turns the two sides into D while the shape is rectangular: 2 and 1 give 2·√(2/π) = 1.596, so
// 1.6. If either side is unusable, as in the middle of typing, D keeps its text. Writing D fires
// EditDiamChange, which finds both sides enabled and leaves them alone, so the two handlers cannot
// chase each other.
void TUBakNFm::EditBChange()
{
    double a = 0, b = 0;
    if (!EditDiam->isEnabled() && ubaknun::sizeIn(EditA, a) && ubaknun::sizeIn(EditB, b))
        EditDiam->setText(num::general(ubakn::EquivalentDiameter(a, b)));
    AutoStep();
    updateLayerButtons();
}

// The reverse link: D = 2 gives √π = 1.772, so 1.77 goes into both sides while they are disabled.
// Each of those writes fires EditBChange, which stops at the enabled EditDiam. Without that test
// the rounded sides would be turned back into D and overwrite what the user is typing.
void TUBakNFm::EditDiamChange()
{
    double d = 0;
    if (ubaknun::sizeIn(EditDiam, d)) {
        const QString side = num::general(ubakn::EquivalentSide(d));
        for (QLineEdit* e : {EditA, EditB})
            if (!e->isEnabled()) e->setText(side);
    }
    AutoStep();
    updateLayerButtons();
}

void TUBakNFm::afterReduction()
{
    // With real layers the upper thickness is the soil's own, Н1; otherwise it is the equivalent
    // one of the model, Н1э.
    lblH_T_L->setText(model_.realLayers ? QStringLiteral("Н1/L:") : QStringLiteral("Н1э/L:"));
    // The reduction writes the rods' hint; the tank keeps its own.
    lblH_T_L->setToolTip(QStringLiteral("Относительная глубина заложения бака"));
}

bool TUBakNFm::realLayerMode() const
{
    // Both conditions count: the box ticked with three layers in the grid still means working with
    // the two-layer model.
    return chkNoCreateModel->isChecked() && layers::layerCount(gridRows()) == 2;
}

// Valid for both shapes, since EditDiam holds the equivalent diameter of a rectangular tank. Text
// that is no number gives 0, for which ComputeR returns NaN.
double TUBakNFm::diameter() const { return num::parseOr(EditDiam->text(), 0); }

// The base passes the length before the diameter and ComputeR takes them the other way round. All
// are doubles, so the compiler would not notice a mix-up. The last argument is not used for a
// tank.
double TUBakNFm::resistance(double roE, double l, double d, double) const { return ubakn::ComputeR(roE, d, l); }

void TUBakNFm::ShowCalculationLine(double)
{
    // Copies the texts of the fields, so EditVS1 must already show R when this is called.
    EditRaschet->setText(ubakn::CalculationLine(EditPe->text(), EditDiam->text(), EditDlina->text(), EditVS1->text()));
}

// --- saved calculations and the buffer -------------------------------------------------------------

layerstore::Buffer& TUBakNFm::inputBuffer()
{
    // One buffer for the whole class: it outlives any single form, and two instances would share
    // it.
    static layerstore::Buffer buffer;
    return buffer;
}

layerstore::LoadSetup TUBakNFm::loadSetup() const
{
    // The base's setup is the starting point, and the assignments below replace the parts that
    // differ for a tank.
    layerstore::LoadSetup setup = TLayerModelForm::loadSetup();
    setup.columns = {QStringLiteral("Name"), QStringLiteral("Razmer"), QStringLiteral("L"), QStringLiteral("Da"),
                     QStringLiteral("A"),    QStringLiteral("B"),      QStringLiteral("R")};
    setup.titles = {{QStringLiteral("Razmer"), QStringLiteral("Форма бака")},
                    {QStringLiteral("Da"), QStringLiteral("D, м")},
                    {QStringLiteral("A"), QStringLiteral("a, м")},
                    {QStringLiteral("B"), QStringLiteral("b, м")}};
    setup.withCount = true;
    // These names must equal the keys used in storeExtraInputs and restoreExtraInputs.
    setup.extraFields = {QStringLiteral("A"), QStringLiteral("B")};
    return setup;
}

void TUBakNFm::storeExtraInputs(layerstore::Inputs& in) const
{
    // The tank borrows general fields: razmer carries the caption of the chosen shape and count
    // carries D, while the two sides travel as extra values. restoreExtraInputs has to read them
    // back from the same places.
    in.construct.clear();
    in.razmer = formaText();
    in.count = EditDiam->text();
    in.extra = {{QStringLiteral("A"), EditA->text()}, {QStringLiteral("B"), EditB->text()}};
}

void TUBakNFm::restoreExtraInputs(const layerstore::Inputs& in)
{
    // The shape comes first, because it decides which sizes the writes below recompute. For a
    // rectangular tank, writing A and then B ends with D derived from both restored sides; for a
    // round one, the restored sides do not alter D. The shape is recognised by its caption, so
    // rewording a radio button would stop earlier saved inputs from matching, and the current
    // shape would stay.
    if (in.razmer == rdgForma0->text()) rdgFormaClick(0);
    else if (in.razmer == rdgForma1->text()) rdgFormaClick(1);
    EditDiam->setText(in.count);
    EditA->setText(in.extra.value(QStringLiteral("A")));
    EditB->setText(in.extra.value(QStringLiteral("B")));
}

// --- fitting -------------------------------------------------------------------------------------

void TUBakNFm::FitStart()
{
    TLayerModelForm::FitStart();
    // Both sides are loaded even if one is varied, because FitSet derives D from the pair.
    fitA_ = num::parseOr(EditA->text(), 0);
    fitB_ = num::parseOr(EditB->text(), 0);
}

// Keeps the three sizes consistent as numbers, without touching the fields. Setting D to 2 makes
// both sides 1.77; setting A to 2 with B at 1 makes D 1.6. The rounding is the same as in the
// change handlers, so a fitted value and the same value typed in lead to the same D. Other names
// belong to the base.
void TUBakNFm::FitSet(const QString& name, double value)
{
    if (name == ubaknun::DiamParam) {
        fitD_ = value;
        fitA_ = fitB_ = ubakn::EquivalentSide(value);
    } else if (name == ubaknun::AParam || name == ubaknun::BParam) {
        (name == ubaknun::AParam ? fitA_ : fitB_) = value;
        fitD_ = ubakn::EquivalentDiameter(fitA_, fitB_);
    } else {
        TLayerModelForm::FitSet(name, value);
    }
}

void TUBakNFm::writeBackInputs()
{
    TLayerModelForm::writeBackInputs();
    // Writes just the sizes that are inputs in this shape; their change handlers then fill in the
    // disabled ones. In the rectangular case D is recomputed after each side and is final once B
    // is written.
    if (forma() == 0) {
        EditDiam->setText(num::general(fitD_));
    } else {
        EditA->setText(num::general(fitA_));
        EditB->setText(num::general(fitB_));
    }
}

QPair<QString, QString> TUBakNFm::extraSweepTarget(QWidget* source) const
{
    // Pairs the size's key with the caption shown beside its field. A widget that is none of the
    // three gives an empty pair.
    if (source == EditDiam) return {ubaknun::DiamParam, lblDiam->text()};
    if (source == EditA) return {ubaknun::AParam, lblA->text()};
    if (source == EditB) return {ubaknun::BParam, lblB->text()};
    return {};
}

void TUBakNFm::addExtraSweepOffers(FitHost& host) const
{
    // Unlike the dialog's offers, these cover all three sizes whatever the shape.
    for (const QString& name : {ubaknun::DiamParam, ubaknun::AParam, ubaknun::BParam}) {
        const FitOffer o = ubaknun::sizeOffer(name);
        host.offers.push_back(layerfit::sweepOffer(name, 2, o.column, o.legend));
    }
}

QString TUBakNFm::focusedExtraRange() const
{
    // An empty string tells the caller that none of the tank's own sizes has the focus.
    if (HasInputFocus(EditDiam)) return ubaknun::DiamParam;
    if (HasInputFocus(EditA)) return ubaknun::AParam;
    if (HasInputFocus(EditB)) return ubaknun::BParam;
    return QString();
}

// --- scheme ------------------------------------------------------------------------------------

draw::Bitmap TUBakNFm::drawSection(int scale, double s)
{
    const layers::LayerRows rows = gridRows();
    const draw::LayerGrid grid = schemeLayerGrid(rows);
    const int depth = draw::MetersToPixels(scale, num::parseOr(LayerGrid1->EditSH->text(), 0));
    const int sPx = draw::MetersToPixels(scale, s);
    // A throwaway bitmap for measuring: the final width is not known until the layer dimensions
    // have been measured. Both bitmaps need the scheme font, or the measured text would differ
    // from the drawn one. With the ground surface at 30, a height of depth + 40 leaves 10 pixels
    // under the lowest depth.
    draw::Bitmap probe(200, depth + 40);
    draw::SetSchemeFont(probe);
    const int w = schemeLabelWidth(rows);
    // Leaves 25 pixels of soil on each side of the tank. With w = 40 and sPx = 51 the half is 25,
    // so cx = 90 and right = 165: the tank reaches from 65 to 115, between the labels ending at 40
    // and the soil edge at right - 25 = 140. Halving and doubling keeps the sum symmetric for odd
    // widths.
    const int cx = sPx / 2 + w + 25, right = w + sPx / 2 * 2 + 75;
    int width = right + 20;
    draw::MeasureLayerDimensions(probe, grid, right + 20, 30, scale, width);
    draw::Bitmap bm(width, depth + 40);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawLayeredSoil(bm, grid, right + 20, 30, scale);
    // The tank is drawn with the vertical electrode's piece, given the width s and the length L.
    draw::DrawVerticalElectrode(bm, cx, 30, right - 25, scale, s, 0, num::parseOr(EditDlina->text(), 0));
    // With real layers there is no equivalent model to show beside the soil, so the strip is left
    // out.
    if (!realLayerMode())
        draw::DrawTwoLayerModelStrip(bm, EditPe1->text(), EditPe2->text(), num::parseOr(EditHe1->text(), 0),
                                     num::parseOr(EditHe2->text(), 0), 30, scale);
    return bm;
}

draw::Bitmap TUBakNFm::DrawScheme(int scale)
{
    // The front view shows D for a round tank and side a for a rectangular one; side b appears in
    // the second view.
    return drawSection(scale, forma() == 0 ? diameter() : num::parseOr(EditA->text(), 0));
}

draw::Bitmap TUBakNFm::drawBottom(int scale)
{
    const bool round = forma() == 0;
    // A round tank uses D both ways, so the ellipse below comes out as a circle.
    const double a = round ? diameter() : num::parseOr(EditA->text(), 0);
    const double b = round ? diameter() : num::parseOr(EditB->text(), 0);
    const int s1 = draw::MetersToPixels(scale, a), s2 = draw::MetersToPixels(scale, b);
    const layers::LayerRows rows = gridRows();
    const int w = schemeLabelWidth(rows);
    draw::Bitmap bm(s1 + w + 25 + 60, s2 + 40 + 80);
    draw::SetSchemeFont(bm);
    // value(0) gives a default row when the grid is empty, where indexing would go out of range.
    const layers::LayerRow first = rows.value(0);
    draw::DrawHomogeneousSoil(bm, first.soil, first.ro0, 0);
    // The soil is painted at full height and 30 pixels are then taken off: s2 = 100 gives 220,
    // then 190. The tank ends at 140 and its dimension reaches 165, so both still fit.
    bm.setSize(bm.width(), bm.height() - 30);
    const int x = w + 25, y = 40;
    // The thick pen and white fill are for the tank's outline; the pen goes back to 1 before the
    // dimension lines.
    bm.canvas.penWidth = 2;
    bm.canvas.brushColor = QColor(Qt::white);
    bm.canvas.brushStyle = draw::BrushStyle::Solid;
    if (round) draw::ellipse(bm, x, y, x + s1, y + s2);
    else draw::rectangle(bm, x, y, x + s1, y + s2);
    bm.canvas.penWidth = 1;
    draw::DrawHorizontalDimension(bm, x, y + s2, x + s1 - 1, y + s2 + 25, draw::mmText(a), true,
                                  true);
    // For a circle the horizontal dimension already says everything.
    if (!round)
        draw::DrawVerticalDimension(bm, x, y, w + 10, y + s2 - 1, draw::mmText(b), true, true);
    return bm;
}

void TUBakNFm::ButtonFrame1btnViewSchemaClick()
{
    const int scale = ButtonFrame1->cmbScale->currentText().toInt();
    const draw::Bitmap main = DrawScheme(scale);
    const double a = num::parseOr(EditA->text(), 0), b = num::parseOr(EditB->text(), 0);
    // The side view is the front view again for a round or square tank; otherwise the section is
    // redrawn with the width b.
    const draw::Bitmap left = forma() == 0 || a == b ? main : drawSection(scale, b);
    const draw::Bitmap top = drawBottom(scale);
    ShowSchemeViews(main, &left, &top);
}

// --- reports -------------------------------------------------------------------------------------

namespace ubaknun {

// R = numerator / D*[8+3,63*(4*L/D)^0,75+0,757*(4*L/D)-0,265*(4*L/D)^1,25] with the powers raised.
void drawTankFormula(draw::Bitmap& bm, const QString& numerator, const FormulaMarks& numeratorMarks, const QString& d,
                     const QString& l, const QString& tail)
{
    // The arguments may be letters or numbers, so one function draws both the general formula and
    // the one with values filled in.
    const QString x = QStringLiteral("(4*") + l + u'/' + d + u')';
    QString under = d + QStringLiteral("*[8+3,63*") + x;
    FormulaMarks marks;
    // Marks count characters from 1, so a power starts one past the current length. With D and L
    // as letters, "D*[8+3,63*(4*L/D)" has 17 characters and "0,75" takes 18 to 21. Taking
    // positions from the growing text keeps them right for numbers of any length.
    const auto raised = [&](const QString& power) {
        const int from = int(under.size()) + 1;
        under += power;
        formula::markRange(marks, from, int(under.size()), QStringLiteral("Super"));
    };
    raised(QStringLiteral("0,75"));
    under += QStringLiteral("+0,757*") + x + QStringLiteral("-0,265*") + x;
    raised(QStringLiteral("1,25"));
    under += u']';
    SetFormulaFont(bm);
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& px) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), px);
        DrawFormulaFraction(bm, y, numerator, under, numeratorMarks, marks, px);
        DrawCenteredText(bm, y, tail, px);
    });
}

FormulaMarks rhoNumerator()
{
    // Fits the text "4*rЭ" and no other: character 3 is the r that the Symbol font shows as ρ, and
    // character 4 is its subscript. A changed numerator needs changed positions.
    FormulaMarks m;
    formula::mark(m, 3, QStringLiteral("Symbol"));
    formula::markRange(m, 4, 4, QStringLiteral("Sub"));
    return m;
}

}  // namespace ubaknun

void TUBakNFm::DrawFormulaR(draw::Bitmap& bm)
{
    ubaknun::drawTankFormula(bm, QStringLiteral("4*rЭ"), ubaknun::rhoNumerator(), QStringLiteral("D"), QStringLiteral("L"),
                             QStringLiteral(", Ом,"));
}

void TUBakNFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // D is quoted for both shapes; for a rectangular tank it is the equivalent that the text below
    // derives from a and b.
    const QString l = EditDlina->text(), d = EditDiam->text();
    WordTypeText(QStringLiteral("\rЗаземлитель представляет собой металлический бак, расположенный у поверхности "
                                "многослойного грунта.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения бака: L = ") + l + QStringLiteral(" м.\r"), word);
    if (forma() == 0) {
        WordTypeText(QStringLiteral("Бак имеет круглое поперечное сечение диаметром: D = ") + d + QStringLiteral(" м.\r"),
                     word);
    } else {
        const QString a = EditA->text(), b = EditB->text();
        WordTypeText(QStringLiteral("Бак имеет прямоугольное поперечное сечение длиной a = ") + a
                         + QStringLiteral(" м и шириной b = ") + b
                         + QStringLiteral(" м. Это соответствует диаметру бака круглого поперечного сечения: D = 2*(a*b/П)"),
                     word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = 2*(") + a + u'*' + b + u'/' + num::pi(d) + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + d + QStringLiteral(" м.\r"), word);
    }
    advance();
    WordTypeText(QStringLiteral("\r"), word);
    writeLayerParagraphs(word, advance);
    // One counter serves the model's paragraphs and both tank formulas, so the numbering of
    // pictures runs on instead of starting again.
    int counter = 0;
    writeModelParagraphs(word, pictures, counter, advance);

    WordTypeText(QStringLiteral("\rСопротивление растеканию заземлителя:\r"), word);
    word.alignCenter();
    const QString pe = EditPe->text(), r = EditVS1->text();
    // Without pictures the formula is typed piece by piece, because each power needs its own
    // superscript call: first in letters, then with the numbers of the form.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = 4*"), word);
        typeRho(QStringLiteral("Э"), word);
        WordTypeText(QStringLiteral(" / [D*(8+3,63*(4*L/D)"), word);
        WordTypeSuperscript(QStringLiteral("0,75"), word);
        WordTypeText(QStringLiteral(" + 0,757 *(4*L/D) - 0,265*(4*L/D)"), word);
        WordTypeSuperscript(QStringLiteral("1,25"), word);
        WordTypeText(QStringLiteral(")], Ом;\r"), word);
        const QString x = QStringLiteral("(4*") + l + u'/' + d + u')';
        WordTypeText(QStringLiteral("R = 4*") + pe + QStringLiteral(" / [") + d + QStringLiteral("*(8+3,63*") + x, word);
        WordTypeSuperscript(QStringLiteral("0,75"), word);
        WordTypeText(QStringLiteral(" + 0,757*") + x + QStringLiteral(" - 0,265*") + x, word);
        WordTypeSuperscript(QStringLiteral("1,25"), word);
        WordTypeText(QStringLiteral(")] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        // The same bitmap is used twice, so the general formula must be inserted before the one
        // with numbers is drawn over it.
        draw::Bitmap bm = NewFormulaBitmap();
        ubaknun::drawTankFormula(bm, QStringLiteral("4*rЭ"), ubaknun::rhoNumerator(), QStringLiteral("D"),
                                 QStringLiteral("L"), QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The numerator is plain digits here, so it gets no marks; ρ's marks would restyle
        // characters of the number.
        ubaknun::drawTankFormula(bm, QStringLiteral("4*") + pe, {}, d, l, QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Undoes the centring set before the formulas, so that it does not carry over to what is
    // written next.
    word.alignLeft();
}

void TUBakNFm::writeDepthParagraphs(ReportWriter& word) { writeSurfaceDepth(word); }

QPair<QString, QString> TUBakNFm::relativeDepthAroundH() const { return {QString(), QString()}; }

// Joins the two texts without dividing them: 2 and 3 give "2/3".
QString TUBakNFm::relativeDepthNumbers() const { return EditHe1->text() + QStringLiteral("/") + EditDlina->text(); }

// Null if the registry returns no form or one of another class, so callers must be ready for that.
TUBakNFm* UBakNFm() { return qobject_cast<TUBakNFm*>(app::formByClass(QStringLiteral("TUBakNFm"))); }

namespace structures {

void registerUBakNFm()
{
    // The name must be the one UBakNFm() looks up. The lambda states its return type because it
    // would otherwise return TUBakNFm* and not match a factory of QWidget*. No form is built here,
    // just the way to build one.
    TLayerModelForm::bindFormAndDrawers(QStringLiteral("TUBakNFm"), []() -> QWidget* { return new TUBakNFm; },
                                        &TUBakNFm::DrawFormulaR);
}

}  // namespace structures
