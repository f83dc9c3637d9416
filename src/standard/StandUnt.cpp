/*
 * Builds the window for a grounding device of vertical electrodes joined by one horizontal
 * conductor and connects its fields to the calculation in standcalc. The constructor creates the
 * widgets, then hands the soils, sections, checks and conditions to the base class. An edit goes
 * to a handler that couples Lв and S where linked, rewrites T and Lг, calls step() and refreshes
 * hints or buttons. Compute goes the other way: readInputs turns the form into numbers and
 * writeResults puts the answer back into the fields. The handlers share settings_, which
 * ComboRazmChange loads, and programWrite_, a counter raised while the code itself writes a
 * coupled field.
 */
#include "StandUnt.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "NumberSpin.h"
#include "SpinStep.h"
#include "StandSiblings.h"
#include "pFrame.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

// The order of the sections matters. The frames and EditGlub must exist before the required
// fields, checks and conditions take their pointers, so the declarations come after the widgets
// and the layout.
TStandFrm::TStandFrm(QWidget* parent) : TStandBase(parent, QStringLiteral("3"), QStringLiteral("3"))
{
    setObjectName(QStringLiteral("StandFrm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Стандартное заземляющее устройство."));
    ButtonFrame1->btnSpecifikation->setEnabled(true);

    // Soils, constructions and the installation.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    FramePV = new TFrameP(PageControl1, QStringLiteral("FramePV"));
    FramePG = new TFrameP(PageControl1, QStringLiteral("FramePG"));
    PageControl1->addTab(FramePV, QStringLiteral(" Грунт вертикального электрода "));
    PageControl1->addTab(FramePG, QStringLiteral(" Грунт горизонтального проводника "));
    PageControl3 = new QTabWidget(this);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    frmSechV = new TfrmSech(PageControl3, QStringLiteral("frmSechV"));
    frmSechG = new TfrmSech(PageControl3, QStringLiteral("frmSechG"));
    PageControl3->addTab(frmSechV, QStringLiteral("Конструкция вертикального электрода "));
    PageControl3->addTab(frmSechG, QStringLiteral("Конструкция горизонтального проводника "));
    frmEU1 = new TfrmEU(this);

    // The picture and the conditions.
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    auto* picturePage = new QWidget(PageControl2);
    Image1 = MakeLabel(picturePage, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 150);
    // Memo2 starts as a child of the picture page but is not added to that page's layout. It goes
    // into the left column further down, and Qt gives it a new parent when that column is
    // installed on a widget.
    Memo2 = new QPlainTextEdit(picturePage);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(QStringLiteral("Стандартное заземляющее устройство \nиз вертикальных электродов, размещенных\n"
                                       "в ряду, по контуру или в нескольких рядах, и \n"
                                       "соединяющего их горизонтального проводника. "));
    Memo2->setMinimumHeight(70);
    auto* pictureLayout = new QVBoxLayout(picturePage);
    pictureLayout->addWidget(Image1, 1);
    PageControl2->addTab(picturePage, QStringLiteral(" Изображение "));
    GroupBox1 = new QGroupBox(PageControl2);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* conditions = new QGridLayout(GroupBox1);
    // Display text only: changing a line here changes no check, and the counts do not follow
    // settings_ as lblRangeNv does. The three Lг formulas give different lengths for the same
    // electrodes. With Nв = 12 and S = 2, a row gives 11 * 2 = 22 m, a contour 12 * 2 = 24 m, and
    // rows with a = 3, b = 4 give (3 * 3 + 2 * 4) * 2 = 34 m.
    const QStringList lines{QStringLiteral("Lв >> D"), QStringLiteral("To >= 0,5 м"), QStringLiteral("Lг >> D "),
                            QStringLiteral("Lг >> 4Tо "), QStringLiteral("Nв = 2 .. 100 шт. (ряд)"),
                            QStringLiteral("Nв = 4 .. 300 шт. (контур)"), QStringLiteral("Nв = 12 .. 300 шт. (ряды)"),
                            QStringLiteral("S = (0,5 .. 6) * Lв "), QStringLiteral("T = To+Lв/2"),
                            QStringLiteral("Lг = (Nв-1)*S (ряд)"), QStringLiteral("Lг = Nв*S (контур)"),
                            QStringLiteral("Lг = [(b-1)*a+(a-1)*b]*S (ряды)"),
                            QStringLiteral("Для полосы шириной B: D = 0,5 B"),
                            QStringLiteral("Для уголка с шириной полки B: D = 0,95 B")};
    // Object names count from 1 while grid rows count from 0, so the first line is lblCondition1
    // in row 0.
    for (int i = 0; i < lines.size(); ++i)
        conditions->addWidget(MakeLabel(GroupBox1, QStringLiteral("lblCondition%1").arg(i + 1), lines[i]), i, 0);
    PageControl2->addTab(GroupBox1, QStringLiteral(" Условия "));
    // Long tab captions scroll rather than widen the window.
    for (QTabWidget* pages : {PageControl1, PageControl2, PageControl3}) pages->setUsesScrollButtons(true);

    // Creates EditGlub and the step buttons, so it has to run before the required fields and the
    // checks below use them.
    auto* inputsBox = new QWidget(this);
    buildInputs(inputsBox);

    // The results.
    EditRas = MakeResultEdit(this, QStringLiteral("EditRas"), QStringLiteral("2,2"));
    // EditRas is created just above because the list stores its pointer; the other result fields
    // already exist from the base class.
    QWidget* results = resultsPanel({{QStringLiteral("lblRas"), QStringLiteral("T, м:"), EditRas},
                                     {QStringLiteral("lblDlinaG"), QStringLiteral("Lг, м:"), EditDlinaG},
                                     {QStringLiteral("lblRV1"), QStringLiteral("rв, Ом:"), EditRV1},
                                     {QStringLiteral("lblKIV"), QStringLiteral("Кив:"), EditKIV},
                                     {QStringLiteral("lblRV"), QStringLiteral("Rв, Ом:"), EditRV},
                                     {QStringLiteral("lblRG1"), QStringLiteral("rг, Ом:"), EditRG1},
                                     {QStringLiteral("lblKIG"), QStringLiteral("Киг:"), EditKIG},
                                     {QStringLiteral("lblRG"), QStringLiteral("Rг, Ом:"), EditRG}});

    // Layout: the bar; soils, constructions and the inputs | the results over the calculation
    // order | the picture and the conditions; the installation.
    auto* left = new QVBoxLayout;
    left->addWidget(PageControl1);
    left->addWidget(PageControl3);
    left->addWidget(inputsBox);
    // The reference text under the inputs takes the height the column has beyond them: no band
    // left empty there beside the results and the order.
    left->addWidget(MakeLabel(this, QStringLiteral("Label20"), QStringLiteral("Справка.")));
    left->addWidget(Memo2, 1);
    layOutStand(left, results, PageControl2, 2, true);

    // The skeleton's declarations.
    addSoilFrame(FramePV, QStringLiteral("2Sloy_Niz"));
    addSoilFrame(FramePG, QStringLiteral("2Sloy_Verh"));
    addSectionFrame(frmSechV, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("вертикальный"), FramePV);
    addSectionFrame(frmSechG, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), FramePG);
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("StandFrm.bmp"));
    setResult(EditR, btnScore);
    setStepOnActivation(true);
    for (QWidget* f : std::initializer_list<QWidget*>{FramePV->ComboGrunt, FramePV->EditRo0, FramePV->EditPKV,
                                                      FramePG->ComboGrunt, FramePG->EditRo0, FramePG->EditPKV,
                                                      frmSechV->cmbSech, frmSechV->cmbDiam, frmSechG->cmbSech,
                                                      frmSechG->cmbDiam, EditDlinaV, EditGlub, EditRasSt, SpinNV})
        addRequiredField(f);
    // The row size matters for one layout only, so it is a condition and not a required field:
    // with a row or a contour an empty list does not hold up the calculation.
    addRequiredCondition([this] { return layout() != stand::Rows || !cmbRazmerRyad->currentText().isEmpty(); });

    // The ordered checks.
    addCheck(FramePV->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки вертикального электрода"));
    addCheck(FramePV->ComboGrunt, Check::Filled, QStringLiteral("типа грунта вертикального электрода"));
    addCheck(FramePV->EditRo0, Check::Filled, QStringLiteral("удельного сопротивления грунта вертикального электрода"));
    addCheck(frmSechV->cmbSech, Check::Filled, QStringLiteral("конструкции вертикальных электродов"));
    addCheck(frmSechV->cmbDiam, Check::Filled, QStringLiteral("размеров вертикальных электродов"));
    addCheck(frmSechV->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра вертикальных электродов"));
    addCheck(EditDlinaV, Check::PositiveFloat, QStringLiteral("длины вертикальных электродов"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения вертикальных электродов"));
    addCheck(EditRasSt, Check::PositiveFloat, QStringLiteral("расстояния между вертикальными электродами"));
    // The place of this call sets the turn of the count check: after the electrode's own fields
    // and before those of the conductor.
    addCountCheck();
    addCheck(FramePG->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки горизонтального проводника"));
    addCheck(FramePG->ComboGrunt, Check::Filled, QStringLiteral("типа грунта горизонтального проводника"));
    addCheck(FramePG->EditRo0, Check::Filled, QStringLiteral("удельного сопротивления грунта горизонтального проводника"));
    addCheck(frmSechG->cmbSech, Check::Filled, QStringLiteral("конструкции горизонтального проводника"));
    addCheck(frmSechG->cmbDiam, Check::Filled, QStringLiteral("размеров горизонтального проводника"));
    addCheck(frmSechG->EditDiam0, Check::PositiveFloat, QStringLiteral("диаметра горизонтального проводника"));
    // Makes one range condition per soil frame. The frame pointer and the name are captured by
    // value because the returned lambda outlives this call. RMin and RMax are read when the
    // condition runs, so it follows the frame's current limits. Both ends are allowed: with limits
    // 20 and 60, the value 60 passes and 60,5 is refused.
    const auto soilRange = [](TFrameP* frame, const QString& whose) {
        return [frame, whose](const FormValues& v) {
            const double ro0 = v(frame->EditRo0);
            return refuseUnless(ro0 >= frame->RMin && ro0 <= frame->RMax, [&] {
                return QStringLiteral("Ошибка. Допустимые значения удельного сопротивления грунта для %1: %2 .. %3.")
                    .arg(whose, num::general(frame->RMin), num::general(frame->RMax));
            });
        };
    };
    addCondition(soilRange(FramePV, QStringLiteral("вертикальных электродов")));
    // The condition must pass its own v to readInputs. Without the argument it would judge the
    // fields as they stand instead of the values it was given. An empty message means that the
    // condition holds.
    addCondition([this](const FormValues& v) {
        const QString m = standcalc::ElectrodeConditionMessage(readInputs(v));
        return refuseUnless(m.isEmpty(), m);
    });
    addCondition(soilRange(FramePG, QStringLiteral("горизонтального проводника")));
    // Lг is read from the result field EditDlinaG and is not worked out here, so the condition
    // depends on ComputeTAndLg or writeResults having filled that field for the current inputs.
    addCondition([this](const FormValues& v) {
        const QString m = standcalc::ConductorConditionMessage(readInputs(v), v(EditDlinaG), settings_);
        return refuseUnless(m.isEmpty(), m);
    });

    // Similar calculations.
    standard::AddStandSiblings(*this, QStringLiteral("TStandFrm"));

    declareFitting();
    resize(1300, 700);
}

// Lays out the inputs with the label in column 0, the field in column 1 and the step buttons from
// column 2 on. The fields for Lв, S, the layout, the row size and the count come ready from the
// base class; the depth field is created here.
void TStandFrm::buildInputs(QWidget* box)
{
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(2, 2, 2, 2);
    int row = 0;
    // row is captured by reference and moves on after the widgets are placed, so after a call the
    // row just filled is row - 1.
    const auto addRow = [&](QLabel* l, QWidget* field, std::initializer_list<QWidget*> rest) {
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* w : rest) grid->addWidget(w, row, col++);
        ++row;
    };
    lblDlinaV = MakeLabel(box, QStringLiteral("lblDlinaV"), QStringLiteral("Lв - длина вертикального электрода, м:"));
    btnLv1 = MakeSpin(box, QStringLiteral("btnLv1"), EditDlinaV, 1);
    btnLv01 = MakeSpin(box, QStringLiteral("btnLv01"), EditDlinaV, 0.1);
    btnLv001 = MakeSpin(box, QStringLiteral("btnLv001"), EditDlinaV, 0.01);
    addRow(lblDlinaV, EditDlinaV, {btnLv1, btnLv01, btnLv001});
    // Starting text until UpdateRangeLv replaces it. It fits S = 3 under the rule S = (0,5 .. 6) *
    // Lв: 3 / 6 = 0,5 and 3 / 0,5 = 6.
    lblRangeLv->setText(QStringLiteral("( 0,5 <= Lв <= 6 )"));
    AddHintBeside(grid, EditDlinaV, lblRangeLv, 5);

    lblGlub = MakeLabel(box, QStringLiteral("lblGlub"), QStringLiteral("То - глубина заложения, м:"));
    EditGlub = MakeInputEdit(box, QStringLiteral("EditGlub"), QStringLiteral("0,7"));
    BindExitHandler(EditGlub, [this] { EditGlubExit(); });
    btnTo1 = new TSpinButton(box, QStringLiteral("btnTo1"));
    btnTo01 = new TSpinButton(box, QStringLiteral("btnTo01"));
    btnTo001 = new TSpinButton(box, QStringLiteral("btnTo001"));
    // The depth never falls below 0,5 by a click.
    for (auto [b, stepValue, floor] : {std::tuple{btnTo1, 1.0, 1.5}, std::tuple{btnTo01, 0.1, 0.6},
                                       std::tuple{btnTo001, 0.01, 0.51}}) {
        b->setFocusControl(EditGlub);
        b->setStep(stepValue);
        connect(b, &TSpinButton::upClick, this, [stepValue](TSpinButton* s) { SpinUp(s, stepValue); });
        // The threshold is the step plus 0,5, tested before the step is taken. From 0,7 the 0,1
        // button goes to 0,6 and then to 0,5, where 0,5 < 0,6 stops it; the button of 1 does
        // nothing below 1,5. Text that is no number is left alone. Step and threshold are captured
        // by value because the loop variables are gone by the time of a click.
        connect(b, &TSpinButton::downClick, this, [this, stepValue, floor](TSpinButton* s) {
            double to = 0;
            if (num::tryParse(EditGlub->text(), to) && to >= floor) SpinDownPositive(s, stepValue);
        });
    }
    addRow(lblGlub, EditGlub, {btnTo1, btnTo01, btnTo001});
    lblGlubRange = MakeLabel(box, QStringLiteral("Label5"), QStringLiteral("( То >= 0,5 )"));
    AddHintBeside(grid, EditGlub, lblGlubRange, 5);

    lblRazm = MakeLabel(box, QStringLiteral("lblRazm"), QStringLiteral("Размещение электродов:"));
    addRow(lblRazm, ComboRazm, {});
    addRow(lblRazmerRyad, cmbRazmerRyad, {});

    lblRasSt = MakeLabel(box, QStringLiteral("lblRasSt"), QStringLiteral("S - расстояние между электродами, м:"));
    addRow(lblRasSt, EditRasSt, {btnRasSt1, btnRasSt01, btnRasSt001});
    // Starting text that fits Lв = 3: 0,5 * 3 = 1,5 and 6 * 3 = 18.
    lblRangeS->setText(QStringLiteral("( 1,5 <= S <= 18 )"));
    AddHintBeside(grid, EditRasSt, lblRangeS, 5);

    lblNV = MakeLabel(box, QStringLiteral("lblNV"), QStringLiteral("Nв - количество электродов, шт.:"));
    // Starting range, equal to the initial nvMin_ and nvMax_; ComboRazmChange takes the limits for
    // the chosen layout from the tables.
    SpinNV->setRange(2, 20);
    SetSpinRangeName(SpinNV, QStringLiteral("количества вертикальных электродов"),
                     QStringLiteral("Ошибка. Ввод значения количества вертикальных электродов обязателен."));
    lblRangeNv->setText(QStringLiteral("( 2 .. 100 )"));
    addRow(lblNV, SpinNV, {});
    // The count has no step buttons, so its hint spans columns 2 to 5 of the row that addRow has
    // just filled.
    grid->addWidget(lblRangeNv, row - 1, 2, 1, 4);
    grid->setColumnStretch(6, 1);

    // Connected after EditGlub received its starting text, so that first write does not reach
    // EditGlubChange while the form is still being built.
    connect(EditGlub, &QLineEdit::textChanged, this, [this] { EditGlubChange(); });
}

standcalc::Inputs TStandFrm::readInputs(const FormValues& v) const
{
    // The count keeps its default in Inputs unless the value is whole and fits an int: 12 is
    // taken, 12,5 is not. The range test comes before the cast because converting a double outside
    // the range of int is undefined.
    standcalc::Inputs in;
    in.ro0v = v(FramePV->EditRo0);
    in.kv = v(FramePV->EditPKV);
    in.lv = v(EditDlinaV);
    // The design diameter comes as text from the section frame, not from a field read directly, so
    // it is supplied by a function under a name. Text that does not parse counts as 0.
    in.dv = v.fixed("dv", [this] { return num::parseOr(frmSechV->designDiameterText(), 0); });
    in.to = v(EditGlub);
    in.s = v(EditRasSt);
    // A count that is no whole number is none (its own check names it).
    if (const double nv = v(SpinNV); nv == std::round(nv) && std::abs(nv) <= std::numeric_limits<int>::max())
        in.nv = int(nv);
    // Layout and row size come from the form itself and not from v, so a condition given other
    // values still works with the layout now chosen.
    in.layout = layout();
    in.size = rowSize();
    in.ro0g = v(FramePG->EditRo0);
    in.kg = v(FramePG->EditPKV);
    in.dg = v.fixed("dg", [this] { return num::parseOr(frmSechG->designDiameterText(), 0); });
    return in;
}

// --- the layout -----------------------------------------------------------------------------------

void TStandFrm::ComboRazmChange()
{
    // Must come first: the count limits below, the range hint, the conductor's condition and
    // Compute all use settings_.
    settings_ = stand::Settings::fromParams();
    const stand::CountRange r = stand::tableCountLimits(layout(), settings_);
    nvMin_ = r.min;
    // Keeps nvMax_ from falling below nvMin_ when the table limits are reversed or empty: min 4
    // with max 0 is stored as 4 and 4.
    nvMax_ = std::max(r.min, r.max);
    setCountRange(r);
    // The sizes are refilled before ComputeTAndLg because that passes rowSize() to the length
    // formula; the other order would compute Lг from the previous size.
    FillRowSizes();
    ComputeTAndLg();
    step();
    UpdateRangeNv();
    UpdateButtons();
}

void TStandFrm::SpinNVChange()
{
    // A count written by the program under programWrite_ is ignored here, so the code that writes
    // it must do the follow-up itself.
    if (programWrite_ > 0) return;
    FillRowSizes();
    ComputeTAndLg();
    step();
    UpdateButtons();
}

void TStandFrm::SpinNVExit()
{
    checkCountOnExit();
}

// Does not call FillRowSizes as the other layout handlers do, since that would rebuild the very
// list whose choice is being handled.
void TStandFrm::cmbRazmerRyadChange()
{
    ComputeTAndLg();
    step();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    UpdateButtons();
}

// Fills T and Lг ahead of the full calculation. With To = 0,7 and Lв = 3, T is 0,7 + 1,5 = 2,2; a
// row of 10 at S = 3 gives Lг = 9 * 3 = 27. An input that is missing or not positive clears the
// value that depends on it, so no old number stays beside new inputs.
void TStandFrm::ComputeTAndLg()
{
    double to = 0, lv = 0, s = 0;
    if (PositiveFieldNumber(EditGlub, to) && PositiveFieldNumber(EditDlinaV, lv))
        EditRas->setText(num::computed(num::parseOr(num::format(QStringLiteral("0.###"), to + lv / 2), 0)));
    else
        EditRas->clear();
    // Lг is handled apart from T: a bad depth clears T but leaves Lг, which needs just the
    // spacing, the count and the layout.
    int nv = 0;
    if (PositiveFieldNumber(EditRasSt, s) && SpinCount(SpinNV, nv))
        EditDlinaG->setText(num::computed(stand::conductorLength(layout(), nv, s, rowSize(), true)));
    else
        EditDlinaG->clear();
}

// The range of Lв follows from S, and that of S from Lв, so a change in one field has to refresh
// the hint of the other. Without a positive S the hint is empty.
void TStandFrm::UpdateRangeLv()
{
    double s = 0;
    lblRangeLv->setText(PositiveFieldNumber(EditRasSt, s) ? stand::rangeLvText(s) : QString());
}

void TStandFrm::UpdateRangeS()
{
    double lv = 0;
    lblRangeS->setText(PositiveFieldNumber(EditDlinaV, lv) ? stand::rangeSText(lv) : QString());
}

void TStandFrm::UpdateRangeNv() { lblRangeNv->setText(stand::countRangeText(layout(), settings_)); }

void TStandFrm::EditDlinaVChange()
{
    // The test for a user's edit sits here and not in lengthEdited, so a direct call of
    // lengthEdited skips it.
    if (userEditing(EditDlinaV, {btnLv1, btnLv01, btnLv001})) lengthEdited();
}

void TStandFrm::lengthEdited()
{
    double lv = 0, s = 0;
    if (ButtonFrame1->btnLinkParam->isChecked() && PositiveFieldNumber(EditDlinaV, lv) && PositiveFieldNumber(EditRasSt, s)) {
        // An empty result means that S stays as it is; otherwise it holds the new spacing for this
        // length.
        if (const auto coupled = stand::coupleS(lv, s)) {
            // setText sends textChanged before it returns, so the counter must be raised around
            // the call for handlers to tell this write from a user's. The two changes must stay
            // paired: a counter left above zero would make SpinNVChange and EditGlubChange return
            // at once from then on.
            ++programWrite_;
            EditRasSt->setText(num::general(*coupled));
            --programWrite_;
        }
        // S may just have moved, and the range of Lв depends on it. The range of S is refreshed at
        // the end in either case, because Lв itself has changed.
        UpdateRangeLv();
    }
    // Comes after the coupling, so that Lг uses the new S, and before step(), because the
    // conductor's condition reads Lг from its field.
    ComputeTAndLg();
    step();
    UpdateButtons();
    UpdateRangeS();
}

// The mirror of lengthEdited: here S leads and Lв follows. Both coupling functions take the length
// first and the spacing second.
void TStandFrm::EditRasStChange()
{
    if (!userEditing(EditRasSt, {btnRasSt1, btnRasSt01, btnRasSt001})) return;
    double lv = 0, s = 0;
    if (ButtonFrame1->btnLinkParam->isChecked() && PositiveFieldNumber(EditDlinaV, lv) && PositiveFieldNumber(EditRasSt, s)) {
        if (const auto coupled = stand::coupleLv(lv, s)) {
            ++programWrite_;
            EditDlinaV->setText(num::general(*coupled));
            --programWrite_;
        }
        UpdateRangeS();
    }
    // T depends on Lв, which the coupling may just have rewritten, so both values are computed
    // only now.
    ComputeTAndLg();
    step();
    UpdateRangeLv();
    UpdateButtons();
}

// The depth enters T but neither the coupling nor the range hints, so no hint is refreshed here.
void TStandFrm::EditGlubChange()
{
    if (programWrite_ > 0) return;
    ComputeTAndLg();
    step();
    UpdateButtons();
}

// The lower limit is tested on leaving the field and not while typing, because the first character
// of 0,7 already reads as 0. Exactly 0,5 is accepted, and text that does not parse skips the limit
// test.
void TStandFrm::EditGlubExit()
{
    CheckFloatOnExit(EditGlub);
    double to = 0;
    if (num::tryParse(EditGlub->text(), to) && to < 0.5) {
        msg::error(QStringLiteral("Глубина заложения должна быть не менее 0,5 м."));
        FocusField(EditGlub);
    }
}

// --- activation, calculation ------------------------------------------------------------------------

void TStandFrm::ActivateFields()
{
    // Runs first because it loads settings_, which UpdateRangeNv and Compute need.
    ComboRazmChange();
    // Compute reports a failure only while this is true. It is set after ComboRazmChange, so the
    // step() in there still sees the earlier value.
    ShowKIMessages = true;
    offerUtilisationTables();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
}

// Works with settings_ as last loaded and does not read the parameters again. On failure it
// returns false before touching the result fields or the calculation order, and the message
// depends on ShowKIMessages.
bool TStandFrm::Compute()
{
    const standcalc::Result r = standcalc::Compute(readInputs(), settings_, stand::tableLookup());
    if (!r.ok) {
        if (ShowKIMessages) msg::error(r.message);
        return false;
    }
    writeResults(r);
    FillCalcOrder();
    return true;
}

// Also overwrites T and Lг, which ComputeTAndLg had filled in advance, so the fields shown all
// come from one result. The conductor's condition later reads Lг from here.
void TStandFrm::writeResults(const standcalc::Result& r)
{
    EditRas->setText(num::general(r.t));
    EditRV1->setText(num::general(r.rv1));
    EditKIV->setText(num::general(r.kiv));
    EditRV->setText(num::general(r.rv));
    EditDlinaG->setText(num::general(r.lg));
    EditRG1->setText(num::general(r.rg1));
    EditKIG->setText(num::general(r.kig));
    EditRG->setText(num::general(r.rg));
    EditR->setText(num::general(r.r));
}

void TStandFrm::SyncInstallationRo()
{
    // isVisibleTo(this) asks whether the frame would show once the window does, so it can be true
    // before the window is on screen, where isVisible() would be false.
    frmEU1->SyncRoStand(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), FramePV, FramePG);
}

namespace standard {

// The strings are the keys under which the form and its drawers are bound, so they must match the
// names used to look them up. The form is created without a parent each time the factory runs, and
// its owner is whoever called it. The drawers ignore their int argument because the formula
// functions take only the bitmap.
void registerStandFrm()
{
    app::bindForm(QStringLiteral("TStandFrm"), [] { return new TStandFrm; });
    app::bindDrawer(QStringLiteral("TStandFrm.DrawFormulaRV1"), [](draw::Bitmap& bm, int) { TStandFrm::DrawFormulaRV1(bm); });
    app::bindDrawer(QStringLiteral("TStandFrm.DrawFormulaRV"), [](draw::Bitmap& bm, int) { TStandFrm::DrawFormulaRV(bm); });
    app::bindDrawer(QStringLiteral("TStandFrm.DrawFormulaRG1"), [](draw::Bitmap& bm, int) { TStandFrm::DrawFormulaRG1(bm); });
    app::bindDrawer(QStringLiteral("TStandFrm.DrawFormulaRG"), [](draw::Bitmap& bm, int) { TStandFrm::DrawFormulaRG(bm); });
    app::bindDrawer(QStringLiteral("TStandFrm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TStandFrm::DrawFormulaR(bm); });
}

}  // namespace standard
