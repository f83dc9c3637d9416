/*
 * Builds the dialog that works out the earthing resistance of a square grid of square cells with
 * vertical electrodes along its perimeter. UpdateDerivedValues turns the typed cell size, cell
 * count, electrode length and depth into S, Lг, Тотн and, in automatic mode, Nв; Compute then
 * reads these back from the fields and asks gridvert for R. Writes by the code itself go through
 * programWrite, whose counter keeps the change handlers from taking them for the user's typing.
 * Fitting works on the separate fit members: FitStart loads them, FitSet and FitCompute change
 * them, and FitWriteBack puts them into the fields. The report and the scheme take their values
 * from the fields, so those have to be up to date first.
 */
#include "Set2_Unt.h"

#include "CreateZUU.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GridParts.h"
#include "GridVertCalc.h"
#include "GridVertScheme.h"
#include "SchemeBase.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamFit.h"
#include "RowSections.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "UViewShem.h"
#include "Upr_dopU.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "ScreenFit.h"

#include <QBoxLayout>
#include <array>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

namespace set2form {

// These names are keys as well as captions: the constructor offers the fit parameters under them,
// and FitSet, SweepColumns and the two fitting button handlers compare or pass the same strings. A
// parameter offered under any other text would match no branch in FitSet and leave the fit values
// unchanged.
const QString AName = QStringLiteral("Размер ячейки, м");
const QString NName = QStringLiteral("Размер сетки, ячеек");
const QString LvName = QStringLiteral("Длина вертикального электрода, м");
const QString NvName = QStringLiteral("Количество вертикальных электродов, шт.");
const QString KName = QStringLiteral("Коэффициент поправки");
const QString RoName = QStringLiteral("Удельное сопротивление грунта, Ом м");
const QString Heading = QStringLiteral(
    "Сложный заземлитель в виде горизонтальной квадратной сетки с одинаковыми квадратными ячейками и вертикальными "
    "электродами, равномерно размещенными по периметру заземлителя.");

// Compute reads S, Lг and Тотн back from fields filled with this text, so whatever precision it
// keeps is the precision the calculation gets.
QString g(double x) { return grids::shownNumber(x); }

// The counts the grid's size and its vertical electrodes take.
constexpr int CountMin = 1, CountMax = 1000;

// A stored count into its field; a text that is no count within the bounds leaves the field
// empty for the user (the skeleton says which value was refused) rather than the previous count.
void setStoredCount(QSpinBox* spin, const QString& text)
{
    int v = 0;
    // Both bounds are accepted: 1 and 1000 are written, while 0, 1001 or a word empties the field.
    if (num::tryParseInt(text.trimmed(), v) && v >= CountMin && v <= CountMax) SetFieldText(spin, QString::number(v));
    else spin->clear();
}

// Raises the three characters of "1/2" that start at position at, so that a power of one half can
// stand under a fraction bar. Positions count from 1: in "S1/2" the S is 1 and the power takes 2
// to 4, hence the calls with 2.
FormulaMarks marksS12(int at)
{
    FormulaMarks m;
    formula::markRange(m, at, at + 2, QStringLiteral("Super"));
    return m;
}

// Puts the first character into the Symbol font, where the letter r is drawn as the Greek rho. The
// text given with these marks therefore has to begin with that r.
FormulaMarks marksRho()
{
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    return m;
}

}  // namespace set2form



// The work goes in a fixed order: the widgets, then the declarations to the base form that point
// at them, then the signal connections, and last the first fill of the derived fields. Since the
// connections come after the starting texts, setting those texts runs none of the handlers below.
TSet2_Frm::TSet2_Frm(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("Set2_Frm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Квадратная сетка с квадратными ячейками и вертикальными  электродами."));
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    // The checked state of this button decides in userChange and in FitSet whether a change of one
    // dimension also adjusts the others.
    ButtonFrame1->btnLinkParam->setEnabled(true);
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("200"));
    pFrame = new TFrameP(this);
    frmEU1 = new TfrmEU(this);

    auto* left = new QFrame(this);
    left->setObjectName(QStringLiteral("Panel2"));
    left->setFrameShape(QFrame::StyledPanel);
    Image1 = MakeLabel(left, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(160, 140);
    Memo1 = new QPlainTextEdit(left);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral("Сложный заземлитель в виде горизонтальной\nквадратной сетки с одинаковыми\nквадратными "
                                       "ячейками и вертикальными\nэлектродами, равномерно размещенными\nпо периметру заземлителя."));
    Memo1->setMaximumHeight(100);
    GrowIntoRoom(Memo1);
    GroupBox1 = new QGroupBox(QStringLiteral(" Условия применения формулы "), left);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* cond = new QVBoxLayout(GroupBox1);
    cond->addWidget(MakeLabel(GroupBox1, QStringLiteral("Label14"), QStringLiteral("Тотн. = (Lв + То) / Корень(S)")));
    cond->addWidget(MakeLabel(GroupBox1, QStringLiteral("Label15"), QStringLiteral("0 <= Тотн. <= 0,5")));
    auto* leftLay = new QVBoxLayout(left);
    leftLay->addWidget(Image1, 1);
    leftLay->addWidget(Memo1);
    leftLay->addWidget(GroupBox1);

    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Adds one line to the input grid. The row number is taken once, before the first addWidget,
    // because each added widget may raise rowCount and would otherwise spread the line over
    // several rows. Up to three spin buttons take columns 2 to 4, and the range label has the
    // fixed column 5, so the labels line up even on rows without spin buttons.
    const auto row = [grid](QLabel* l, QWidget* f, std::initializer_list<TSpinButton*> spins, QLabel* range) {
        const int r = grid->rowCount();
        grid->addWidget(l, r, 0);
        grid->addWidget(f, r, 1);
        int c = 2;
        for (TSpinButton* s : spins) grid->addWidget(s, r, c++);
        if (range) grid->addWidget(range, r, 5);
    };
    // An input with its spin buttons by 1, 0,1 and 0,01 and its range label, on a row of its own.
    const auto floatRow = [&](QLineEdit*& edit, const QString& name, const QString& text, const QString& spinBase,
                              const std::array<TSpinButton**, 3>& spins, QLabel*& range, const QString& rangeName,
                              const QString& rangeHint, const QString& labelName, const QString& label) {
        edit = MakeInputEdit(box, name, text);
        const std::pair<const char*, double> steps[] = {{"1", 1}, {"01", 0.1}, {"001", 0.01}};
        // The buttons are stored in the form's own members through the addresses passed in. For
        // the base name btnA the loop makes btnA1, btnA01 and btnA001, which step by 1, 0,1 and
        // 0,01; the order of the addresses has to follow the order of steps.
        for (size_t i = 0; i < spins.size(); ++i)
            *spins[i] = MakeSpin(box, spinBase + QLatin1String(steps[i].first), edit, steps[i].second);
        range = grids::makeRangeLabel(box, rangeName, rangeHint);
        row(MakeLabel(box, labelName, label), edit, {*spins[0], *spins[1], *spins[2]}, range);
    };
    floatRow(EditDlina, QStringLiteral("EditDlina"), QStringLiteral("2"), QStringLiteral("btnA"), {&btnA1, &btnA01, &btnA001},
             lblRangeA, QStringLiteral("lblRangeA"),
             QStringLiteral("Диапазон допустимых значений размера ячейки сетки для текущего допустимого значения площади сетки"),
             QStringLiteral("Label1"), QStringLiteral("а - размер ячейки, м:"));
    SpinKolGor = grids::makeCountSpin(box, QStringLiteral("SpinKolGor"), 5, set2form::CountMin, set2form::CountMax,
                                      QStringLiteral("размера сетки в ячейках"));
    row(MakeLabel(box, QStringLiteral("Label2"), QStringLiteral("N - размер сетки, ячеек:")), SpinKolGor, {}, nullptr);
    floatRow(EditLv, QStringLiteral("EditLv"), QStringLiteral("3"), QStringLiteral("btnLv"), {&btnLv1, &btnLv01, &btnLv001},
             lblRangeLv, QStringLiteral("lblRangeLv"),
             QStringLiteral("Диапазон допустимых значений длины вертикального электрода для текущих значений глубины его "
                            "заложения и площади сетки "),
             QStringLiteral("Label3"), QStringLiteral("Lв - длина вертикального электрода, м:"));
    floatRow(EditTo, QStringLiteral("EditTo"), QStringLiteral("0,7"), QStringLiteral("btnTo"), {&btnTo1, &btnTo01, &btnTo001},
             lblRangeTo, QStringLiteral("lblRangeTo"),
             QStringLiteral("Диапазон допустимых значений глубины заложения вертикального электрода для текущих значений его "
                            "длины и площади сетки"),
             QStringLiteral("Label4"), QStringLiteral("То - глубина заложения вертикального электрода, м:"));
    SpinNv = grids::makeCountSpin(box, QStringLiteral("SpinNv"), 8, set2form::CountMin, set2form::CountMax,
                                  QStringLiteral("количества вертикальных электродов"));
    row(MakeLabel(box, QStringLiteral("Label5"), QStringLiteral("Nв - количество вертикальных электродов, шт.:")), SpinNv, {},
        nullptr);
    chkAutoScoreNv = new QCheckBox(QStringLiteral("Автоматический расчет количества вертикальных электродов"), box);
    chkAutoScoreNv->setObjectName(QStringLiteral("chkAutoScoreNv"));
    chkAutoScoreNv->setChecked(true);
    grid->addWidget(chkAutoScoreNv, grid->rowCount(), 0, 1, 6);
    EditS = MakeResultEdit(box, QStringLiteral("EditS"), QString());
    lblRangeS = grids::makeRangeLabel(box, QStringLiteral("lblRangeS"),
                                      QStringLiteral("Диапазон допустимых значений площади сетки для текущих значений длины и "
                                                     "глубины заложения вертикального электрода"));
    row(MakeLabel(box, QStringLiteral("Label6"), QStringLiteral("S - площадь сетки, м2:")), EditS, {}, lblRangeS);
    EditL = MakeResultEdit(box, QStringLiteral("EditL"), QString());
    row(MakeLabel(box, QStringLiteral("Label7"), QStringLiteral("Lг - длина горизонтальных электродов сетки, м:")), EditL, {},
        nullptr);
    EditTotn = MakeResultEdit(box, QStringLiteral("EditTotn"), QString());
    row(MakeLabel(box, QStringLiteral("Label8"), QStringLiteral("Тотн. - относительная глубина заложения, м: ")), EditTotn, {},
        nullptr);

    QHBoxLayout* result = grids::setUpResultRow(this).row;
    grids::setUpFormulaPanel(this, QStringLiteral("Расчетная формула:   R = K*p / Корень(S) + р/(Lг+Nв*Lв), Ом"), true);

    auto* centre = new QVBoxLayout;
    centre->addWidget(box);
    centre->addLayout(result);
    centre->addWidget(pFrame);
    centre->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(left, 2);
    middle->addLayout(centre, 5);
    LayOutFormFrame(this, ButtonFrame1, middle, {PanelRaschet, frmEU1});

    // The skeleton's declarations.
    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("Setka2.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(21, QStringLiteral("Квадратная сетка 1."));
    // S, Lг and Тотн are left out because they are derived from these fields, and Nв has a
    // condition of its own because it is typed only in manual mode.
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(EditDlina),
                       static_cast<QWidget*>(SpinKolGor), static_cast<QWidget*>(EditLv), static_cast<QWidget*>(EditTo)})
        addRequiredField(f);
    // Nв the user types; the one worked out from N is empty only while N is refused, which the
    // calculation then names.
    addRequiredCondition([this] { return chkAutoScoreNv->isChecked() || !SpinNv->text().isEmpty(); });
    addResultButton(btnUpr_dop);
    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
    addCondition([this](const FormValues& v) {
        // Nв worked out from N is 4·N: it holds when N does.
        const bool automatic = v.fixed("set2AutoNv", [this] { return chkAutoScoreNv->isChecked() ? 1.0 : 0.0; }) != 0;
        // A count is accepted when it is above 0 and CountRefusal has nothing against it. In
        // automatic mode the test of SpinNv is skipped altogether, as the or stops at its first
        // true operand.
        const auto given = [&v](const QSpinBox* spin) { return v(spin) > 0 && !CountRefusal(v, spin); };
        return refuseUnless(given(SpinKolGor) && (automatic || given(SpinNv)), QString());
    });
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("размера ячейки"));
    addCheck(EditLv, Check::PositiveFloat, QStringLiteral("длины вертикального электрода"));
    addCheck(EditTo, Check::PositiveFloat, QStringLiteral("глубины заложения вертикального электрода"));
    addSoilRangeCheck(pFrame);
    addCondition([this](const FormValues& v) {
        // S to 0,01 м2, which Тотн and R divide by: a grid too small for it has none.
        return refuseUnless(set2::Area(v(EditDlina), v(SpinKolGor)) > 0,
                            ZeroRefusal(QStringLiteral("значение площади сетки S")));
    });
    addCondition([this](const FormValues& v) {
        // Тотн as the calculation takes it.
        const double s = set2::Area(v(EditDlina), v(SpinKolGor));
        // With Lв = 3, То = 0,7 and S = 100 the ratio is 3,7 / 10 = 0,37 and the input passes;
        // with S = 25 it is 3,7 / 5 = 0,74 and is refused. The limit itself, 0,5, is allowed. The
        // divisor is the root of S, which is why the condition on S is declared before this one.
        return refuseUnless(set2::RelativeDepth(v(EditLv), v(EditTo), s) <= 0.5,
                            QStringLiteral("Ошибка. Значение Тотн. должно быть в пределах от 0 до 0,5."));
    });

    // Stored in the order load and paste restore them: the automatic count before Nв.
    addStoredSoil(pFrame);
    // Makes the function that restores a stored text into one field. It writes under programWrite,
    // so loading does not set off the linked adjustment, which could change values already
    // restored.
    const auto edit = [this](QLineEdit* e) {
        return [this, e](const QString& t) { programWrite([e, t] { e->setText(t); }); };
    };
    addStored(QStringLiteral("A"), QStringLiteral("Размер ячейки, м:"), [this] { return QVariant(EditDlina->text()); },
              edit(EditDlina));
    // A gridCount of 0 is stored as 0. On the way back 0 lies below CountMin, so the field comes
    // back empty and not with some other count.
    addStored(QStringLiteral("Gor"), QStringLiteral("Размер сетки, ячеек:"), [this] { return QVariant(gridCount()); },
              [this](const QString& t) { programWrite([this, t] { set2form::setStoredCount(SpinKolGor, t); }); });
    addStored(QStringLiteral("L"), QStringLiteral("Длина вертикального электрода, м:"), [this] { return QVariant(EditLv->text()); },
              edit(EditLv));
    addStored(QStringLiteral("T"), QStringLiteral("Глубина заложения вертикального электрода, м::"),
              [this] { return QVariant(EditTo->text()); }, edit(EditTo));
    addStored(QStringLiteral("Vert"), QString(), [this] { return QVariant(chkAutoScoreNv->isChecked() ? 1 : 0); },
              [this](const QString& t) {
                  programWrite([this, t] { chkAutoScoreNv->setChecked(t.trimmed() == QLatin1String("1")); });
                  // setChecked does not emit clicked, so the handler is called by hand to enable
                  // or disable SpinNv and, in automatic mode, to work Nв out again.
                  chkAutoScoreNvClick();
              });
    addStored(QStringLiteral("N"), QStringLiteral("Количество вертикальных электродов, шт.:"),
              [this] { return QVariant(SpinNv->text()); },
              [this](const QString& t) {
                  // In automatic mode the stored Nв is passed over, since 4·N takes its place.
                  // This relies on the check box having been restored just before: were Nв
                  // restored first, a count typed by hand would be dropped whenever the box still
                  // stood checked.
                  if (!chkAutoScoreNv->isChecked()) programWrite([this, t] { set2form::setStoredCount(SpinNv, t); });
                  // This is the last stored value, and the earlier ones were written without their
                  // handlers running, so S, Lг, Тотн and the range labels are brought up to date
                  // here in one go.
                  refreshAll();
              });

    // Fitting: the parameters in the dialog's order; Nв only while counted by hand.
    const QString up = QStringLiteral("начальное значение меньше конечного");
    const QString down = QStringLiteral("начальное значение больше конечного");
    // Registers a geometry parameter whose offer is asked for through a function. That request
    // also records in sweeping_ whether a sweep is being prepared, and FitSet later reads the flag
    // to decide on linking. The coefficient and the soil resistivity take no part in the linking,
    // so they are declared with the plain addFitParam.
    const auto sized = [this](const FitOffer& o, QLineEdit* field) {
        addDynamicFitParam(
            [this, o](bool sweep) {
                sweeping_ = sweep;
                return o;
            },
            field);
    };
    sized({set2form::AName, "1", "5", "1", "double", "0,1", QString(), up, 2, "a, м", "a, м - размер ячейки, м"}, EditDlina);
    // The fit parameter is tied to a line edit, so for a spin box the editor inside it is looked
    // up and passed.
    sized({set2form::NName, "1", "5", "1", "integer", "1", QString(), up, 3, "N, ячеек", "N, ячеек - размер сетки, ячеек"},
          SpinKolGor->findChild<QLineEdit*>());
    sized({set2form::LvName, "1", "5", "1", "double", "0,5", QString(), up, 2, "Lв, м", "Lв, м - длина вертикального электрода, м"},
          EditLv);
    sized({set2form::NvName, "4", "20", "4", "integer", "4", QString(), up, 3, "Nв, шт.",
           "Nв, шт. - количество вертикальных электродов, шт."},
          SpinNv->findChild<QLineEdit*>());
    addFitParam({set2form::KName, "2", "1", "0,1", "double", "1", "10", down, 2, "Кп", "Кп - коэффициент поправки"}, pFrame->EditPKV);
    addFitParam({set2form::RoName, QString(), QString(), "1", "double", QString(), QString(), down, 1, "p, Ом м",
                 "p, Ом м - удельное сопротивление грунта, Ом м"},
                pFrame->EditRo0);

    addSibling(QStringLiteral("popSet6_Frm"),
               QStringLiteral("Горизонтальная сетка с вертикальными  электродами в двухслойной земле..."),
               QStringLiteral("TSet6_Frm"));
    addSibling(QStringLiteral("popVertSetF"),
               QStringLiteral("Горизонтальная сетка с вертикальными электродами в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TVertSetF"));

    // textChanged comes for setText from code as well as for typing. The handlers therefore run on
    // both, and userChange sorts them by programWrite_ and the focus.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(SpinKolGor, &QSpinBox::textChanged, this, [this] { SpinKolGorChange(); });
    connect(EditLv, &QLineEdit::textChanged, this, [this] { EditLvChange(); });
    connect(EditTo, &QLineEdit::textChanged, this, [this] { EditToChange(); });
    connect(SpinNv, &QSpinBox::textChanged, this, [this] {
        // Nв enters neither S nor Lг nor Тотн, so a typed count needs no derived values or ranges
        // refreshed, only a recalculation and the state of the buttons. The counts written by
        // UpdateDerivedValues stop here.
        if (programWrite_ > 0) return;
        AutoStep();
        UpdateButtons();
    });
    // clicked comes only from the user's action and not from setChecked, so code that changes the
    // box has to call chkAutoScoreNvClick itself.
    connect(chkAutoScoreNv, &QCheckBox::clicked, this, [this] { chkAutoScoreNvClick(); });
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });
    connect(btnUpr_dop, &QPushButton::clicked, this, [this] { btnUpr_dopClick(); });
    // Puts the starting state in order. The box is checked, so from a = 2, N = 5, Lв = 3 and То =
    // 0,7 this gives Nв = 20, S = 100, Lг = 120 and Тотн = 0,37, and SpinNv is locked. The range
    // labels are not filled by this call; ActivateFields and refreshAll do that.
    chkAutoScoreNvClick();
    resize(900, 640);
}

QString TSet2_Frm::closeVetoName() const
{
    return QStringLiteral("Квадратная сетка с квадратными ячейками и вертикальными  электродами по периметру");
}

bool TSet2_Frm::valid(QLineEdit* e) const { return CheckPositiveFloat(e, QString(), false); }
// A result of 0 stands for no usable count; UpdateDerivedValues, link and UpdateRangeSA test for
// it before they use N.
int TSet2_Frm::gridCount() const { return grids::countValue(SpinKolGor); }
int TSet2_Frm::rodCount() const { return grids::countValue(SpinNv); }

// Runs a write during which the change handlers hold back. The signals of the fields are delivered
// at once, while write is still running, so the raised counter is seen by each handler. It is a
// counter and not a flag so that one write may contain another: the end of the inner one takes it
// from 2 to 1, and the handlers stay quiet until the outer one ends.
void TSet2_Frm::programWrite(const std::function<void()>& write)
{
    ++programWrite_;
    write();
    --programWrite_;
}

// Fills the fields that follow from the inputs. Nв comes first and depends on N alone, so it is
// current even when the cell size is unusable and the method leaves early. It neither recalculates
// R nor touches the range labels; the callers do that afterwards, because the labels read the S
// written here.
void TSet2_Frm::UpdateDerivedValues()
{
    const int n = gridCount();
    // Nв = 4·N while it is worked out, and none while N is no count the form takes.
    if (chkAutoScoreNv->isChecked())
        programWrite([&] {
            // For N = 5 this writes 20. Without a usable N the editor inside the spin box is
            // emptied, so no count from an earlier N stays on show.
            if (n > 0) SetFieldText(SpinNv, QString::number(4 * n));
            else SpinNv->findChild<QLineEdit*>()->clear();
        });
    // S, Lг and Тотн are emptied together, so that none of them is left over from earlier inputs.
    // Lв and То are not asked for here, as S and Lг do not need them; they are tested below for
    // Тотн alone.
    if (!valid(EditDlina) || n == 0) {
        programWrite([this] {
            EditS->clear();
            EditL->clear();
            EditTotn->clear();
        });
        return;
    }
    const double a = FieldNumber(EditDlina);
    const double s = set2::Area(a, n);
    programWrite([&] {
        // A cell too small for the area's 2 decimals leaves the grid no area to show.
        EditS->setText(s > 0 ? set2form::g(s) : QString());
        EditL->setText(set2form::g(set2::ConductorLength(a, n)));
        if (s > 0 && valid(EditLv) && valid(EditTo))
            EditTotn->setText(set2form::g(set2::RelativeDepth(FieldNumber(EditLv), FieldNumber(EditTo), FieldNumber(EditS))));
        else
            EditTotn->clear();
    });
}

// "( <bound> )" of the two inputs while both hold positive numbers, else nothing; the bound's
// value, or nothing.
std::optional<double> TSet2_Frm::showRange(QLabel* label, QLineEdit* x, QLineEdit* y, const QString& head,
                                           double (*bound)(double, double))
{
    if (!valid(x) || !valid(y)) {
        label->clear();
        return std::nullopt;
    }
    // The two numbers go to bound in the order of the fields, so a caller must name the fields in
    // the order its function expects: S and То for the longest rod, S and Lв for the greatest
    // depth.
    const double value = bound(FieldNumber(x), FieldNumber(y));
    label->setText(QStringLiteral("( ") + head + set2form::g(value) + QStringLiteral(" )"));
    return value;
}

// Shows the least S and the least cell size, which both follow from Lв and То. The value returned
// by showRange serves only as a sign that the two were usable; the cell bound needs N as well. By
// the rule Тотн <= 0,5, Lв = 3 and То = 0,7 ask for a side of 3,7 / 0,5 = 7,4 m, which is S =
// 54,76, and with N = 5 for cells of 1,48 m.
void TSet2_Frm::UpdateRangeSA()
{
    const std::optional<double> x = showRange(lblRangeS, EditLv, EditTo, QStringLiteral("S >= "), set2::LeastArea);
    if (x && gridCount() > 0)
        lblRangeA->setText(QStringLiteral("( a >= ") + set2form::g(set2::LeastCell(FieldNumber(EditLv), FieldNumber(EditTo), gridCount()))
                           + QStringLiteral(" )"));
    else lblRangeA->clear();
}

// This bound and the next one read EditS, so UpdateDerivedValues has to run before them. When it
// has emptied S, the labels become empty too.
void TSet2_Frm::UpdateRangeLv() { showRange(lblRangeLv, EditS, EditTo, QStringLiteral("Lв <= "), set2::LongestRod); }

void TSet2_Frm::UpdateRangeTo() { showRange(lblRangeTo, EditS, EditLv, QStringLiteral("To <= "), set2::DeepestBurial); }

// Brings everything derived from the inputs up to date after writes that bypassed the handlers.
// The derived values go first because the Lв and То ranges are worked out from S. It does not
// start a calculation.
void TSet2_Frm::refreshAll()
{
    UpdateDerivedValues();
    UpdateRangeSA();
    UpdateRangeLv();
    UpdateRangeTo();
}

// Takes the same four steps as refreshAll in the same order, so a step added to one of them is
// wanted in the other.
void TSet2_Frm::ActivateFields()
{
    UpdateDerivedValues();
    UpdateRangeSA();
    UpdateRangeLv();
    UpdateRangeTo();
}

// The linked adjustment writes what the rule gives as the program's own write.
void TSet2_Frm::link(Moved moved)
{
    // The rule needs all four numbers. While one of them is missing, as in the middle of typing,
    // nothing is adjusted and the other fields keep their texts.
    if (!valid(EditDlina) || !valid(EditLv) || !valid(EditTo) || gridCount() == 0) return;
    set2::Linked in{FieldNumber(EditDlina), double(gridCount()), FieldNumber(EditLv), FieldNumber(EditTo)};
    const set2::Linked out = moved == Moved::Grid  ? set2::LinkAfterGrid(in)
                             : moved == Moved::Rod ? set2::LinkAfterRod(in)
                                                   : set2::LinkAfterDepth(in);
    programWrite([&] {
        // Only a value that the rule has changed is written. The other fields keep their text
        // exactly as typed, along with the cursor, which matters for the one the user is editing.
        if (out.a != in.a) EditDlina->setText(set2form::g(out.a));
        if (out.lv != in.lv) EditLv->setText(set2form::g(out.lv));
        if (out.to != in.to) EditTo->setText(set2form::g(out.to));
    });
    // The new texts were written with the handlers quiet, so the derived fields are worked out
    // again here. Then comes the range of the quantity that moved: the Lв bound, for example,
    // depends on S and То, which may just have been adjusted. userChange refreshes the other two
    // ranges.
    UpdateDerivedValues();
    if (moved == Moved::Grid) UpdateRangeSA();
    else if (moved == Moved::Rod) UpdateRangeLv();
    else UpdateRangeTo();
}

// A change counts as the user's while the field (or one of its spin buttons) has the focus.
void TSet2_Frm::userChange(QWidget* field, Moved moved)
{
    // Drops changes made by the code: those inside programWrite by the counter, and other setText
    // calls by the lack of focus.
    if (programWrite_ > 0 || !HasInputFocus(field)) return;
    // Linking comes first, so that the derived values, the recalculation and the ranges below all
    // see the adjusted dimensions. UpdateDerivedValues is still needed after it, because link may
    // have returned early or not have been called.
    if (ButtonFrame1->btnLinkParam->isChecked()) link(moved);
    UpdateDerivedValues();
    AutoStep();
    UpdateButtons();
    if (moved != Moved::Grid) UpdateRangeSA();
    if (moved != Moved::Rod) UpdateRangeLv();
    if (moved != Moved::Depth) UpdateRangeTo();
}

// The cell size and the cell count both count as a move of the grid, as either of them changes S.
void TSet2_Frm::EditDlinaChange() { userChange(EditDlina, Moved::Grid); }
void TSet2_Frm::SpinKolGorChange() { userChange(SpinKolGor, Moved::Grid); }
void TSet2_Frm::EditLvChange() { userChange(EditLv, Moved::Rod); }
void TSet2_Frm::EditToChange() { userChange(EditTo, Moved::Depth); }

void TSet2_Frm::ButtonFrame1btnLinkParamClick()
{
    // Switching the link off changes no dimension. Switching it on applies the rule at once, as if
    // the field in focus had just been edited.
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(SpinKolGor) || HasInputFocus(EditLv) || HasInputFocus(EditTo)) {
        // The quantity in focus is treated as the one that moved. SpinKolGor is the remaining case
        // here and stands for the grid.
        const Moved m = HasInputFocus(EditLv) ? Moved::Rod : HasInputFocus(EditTo) ? Moved::Depth : Moved::Grid;
        QWidget* f = m == Moved::Rod ? static_cast<QWidget*>(EditLv) : m == Moved::Depth ? static_cast<QWidget*>(EditTo) : SpinKolGor;
        userChange(f, m);
        return;
    }
    // With the focus in none of those three fields the grid is taken as moved. userChange ignores
    // a field without focus, so EditDlina receives it for the length of the call, and the widget
    // that had it gets it back; there may be none, hence the test.
    QWidget* had = focusWidget();
    EditDlina->setFocus();
    userChange(EditDlina, Moved::Grid);
    if (had) had->setFocus();
}

// Switches between the worked out and the typed Nв. Going to automatic replaces the count with
// 4·N; going to manual keeps the last count as a starting point, for example 20 after N = 5. A
// locked field takes the colour of a button and an open one the green of an input.
void TSet2_Frm::chkAutoScoreNvClick()
{
    const bool automatic = chkAutoScoreNv->isChecked();
    if (automatic) UpdateDerivedValues();
    SpinNv->setEnabled(!automatic);
    QPalette pal = SpinNv->palette();
    pal.setColor(QPalette::Base, automatic ? palette().color(QPalette::Button) : QColor(0xC0, 0xDC, 0xC0));
    SpinNv->setPalette(pal);
    // Inside a program write no recalculation is started, since other fields may still be waiting
    // for their values; the buttons are updated in any case.
    if (programWrite_ == 0) AutoStep();
    UpdateButtons();
}

// Works out R from the texts in the fields, S, Lг and Тотн included, after refreshing them. The
// result thus agrees with the numbers on the form and in the report, down to their shown
// precision.
bool TSet2_Frm::Compute()
{
    UpdateDerivedValues();
    const double totn = FieldNumber(EditTotn);
    double ro = 0;
    // The soil resistivity is multiplied by the correction coefficient and rounded to 5 decimals,
    // as FitCompute does too. By the formula in the report, ρ = 100 with S = 100, Lг = 120, Nв =
    // 20, Lв = 3 and Тотн = 0,37 gives (0,385 - 0,25·0,37)·100/10 + 100/(120 + 60) = 2,925 +
    // 0,556, about 3,48 Ом.
    const double r = gridvert::Resistance(ro = num::round(pFrame->GetRo0() * FieldNumber(pFrame->EditPKV), 5), totn,
                                          FieldNumber(EditS), FieldNumber(EditL), rodCount(), FieldNumber(EditLv));
    // R is written before the calculation line is composed, because ShowCalculationOrder takes it
    // from this field.
    EditVS1->setText(set2form::g(r));
    ShowCalculationOrder(totn);
    return true;
}

void TSet2_Frm::ShowCalculationOrder(double totn)
{
    EditRaschet->setText(gridvert::OrderLine(totn, EditTotn->text(), pFrame->EditRo->text(), EditS->text(), EditL->text(),
                                             QString::number(rodCount()), EditLv->text(), EditVS1->text()));
}

void TSet2_Frm::ClearResultExtra() { EditRaschet->clear(); }

// --- model and touch voltage ------------------------------------------------------------------

void TSet2_Frm::btnModelClick()
{
    // Takes the cell size, the cell count, the rod length and the number of rods from the
    // constructor's model. То is not among them and keeps its value. When no model comes back, the
    // form stays as it was.
    const std::optional<zu::ModelTexts> m = zu::ShowCreateZU(zu::kModeGridElectrodes);
    if (!m) return;
    programWrite([&] {
        EditDlina->setText(m->B);
        SetFieldText(SpinKolGor, m->M);
        EditLv->setText(m->LvSr);
        // The model brings a rod count of its own, so automatic mode has to go off; left on, the
        // next UpdateDerivedValues would replace that count with 4·N.
        if (chkAutoScoreNv->isChecked()) chkAutoScoreNv->setChecked(false);
    });
    chkAutoScoreNvClick();
    // Nв is written after the switch to manual mode, then the derived values and ranges catch up
    // with all the quiet writes, and only then is R calculated.
    programWrite([&] { SetFieldText(SpinNv, m->Nv); });
    refreshAll();
    Calculate(true);
}

void TSet2_Frm::btnUpr_dopClick()
{
    // Hands the results over to the touch voltage dialog; its fields are filled before exec, which
    // returns when the dialog closes.
    TUpr_dopF* d = TUpr_dopF::instance();
    d->MemoTipElectro->setPlainText(frmEU1->EditTip->text());
    d->EditH_->clear();
    // The soil here is homogeneous, so both layers get the same resistivity and their ratio is 1.
    // The layer thickness has no meaning then and is left empty.
    d->EditP1_->setText(pFrame->EditRo->text());
    d->EditP2_->setText(pFrame->EditRo->text());
    d->EditP1_P2_->setText(QStringLiteral("1"));
    d->EditLg_->setText(EditL->text());
    d->EditLv_->setText(EditLv->text());
    // The distance between rods is the perimeter 4·a·N divided by Nв: 4·2·5 / 20 = 2 m. The lower
    // bound of 1 keeps the division valid when there is no usable count.
    const int nv = std::max(rodCount(), 1);
    d->EditC_->setText(num::format(QStringLiteral("0.###"), 4 * FieldNumber(EditDlina) * gridCount() / nv));
    d->EditS_->setText(EditS->text());
    d->EditRz->setText(EditVS1->text());
    d->exec();
}

// --- fitting ----------------------------------------------------------------------------------

void TSet2_Frm::ButtonFrame1btnPodborClick()
{
    FitHost host = fitHost();
    // In automatic mode FitCompute sets the rod count to 4·N at each step, so a search over Nв
    // would have no effect. The offer is removed from the local host, only for this run.
    if (chkAutoScoreNv->isChecked())
        std::erase_if(host.offers, [](const FitOffer& o) { return o.name == set2form::NvName; });
    RunParameterFitting(host, frmEU1->EditRtreb->text());
}

// Opens the range settings for the parameter whose field has the focus. The number in kind repeats
// the one given with the same parameter's offer in the constructor, for example 2 for the cell
// size and 3 for the counts, so the two places have to be changed together.
void TSet2_Frm::ButtonFrame1btnParPodborClick()
{
    struct Pick {
        QWidget* field;
        int kind;
        QString name;
    };
    std::vector<Pick> picks{{EditDlina, 2, set2form::AName}, {SpinKolGor, 3, set2form::NName}, {EditLv, 2, set2form::LvName}};
    if (chkAutoScoreNv->isChecked()) {
        picks.push_back({pFrame->EditPKV, 2, set2form::KName});
        picks.push_back({pFrame->EditRo0, 1, set2form::RoName});
    } else {
        picks.push_back({SpinNv, 3, set2form::NvName});
    }
    for (const Pick& p : picks)
        if (HasInputFocus(p.field)) {
            ShowFitRangesDialog(21, p.kind, p.name);
            return;
        }
    // With the focus in none of the listed fields, automatic mode opens the dialog without naming
    // a parameter, while manual mode opens nothing.
    if (chkAutoScoreNv->isChecked()) ShowFitRangesDialog(21, 1, QString());
}

// Copies the form into the fit members. FitWriteBack writes nearly all of them back, whether they
// were fitted or not, so a member missed here would overwrite its field with a value from an
// earlier run. The counts are held as numbers with a fraction until they are written back.
void TSet2_Frm::FitStart()
{
    fitRo0_ = pFrame->GetRo0();
    fitK_ = FieldNumber(pFrame->EditPKV);
    fitRo_ = FieldNumber(pFrame->EditRo);
    fitA_ = FieldNumber(EditDlina);
    fitN_ = gridCount();
    fitLv_ = FieldNumber(EditLv);
    fitTo_ = FieldNumber(EditTo);
    fitNv_ = rodCount();
    fitS_ = FieldNumber(EditS);
    fitLg_ = FieldNumber(EditL);
    fitTotn_ = FieldNumber(EditTotn);
}

void TSet2_Frm::FitSet(const QString& name, double value)
{
    if (name == set2form::RoName) fitRo0_ = value;
    else if (name == set2form::KName) fitK_ = value;
    else if (name == set2form::AName) fitA_ = value;
    else if (name == set2form::NName) fitN_ = value;
    else if (name == set2form::LvName) fitLv_ = value;
    else if (name == set2form::NvName) fitNv_ = value;
    // A sweep keeps the geometry linked as the edits do; multi-parameter fitting does not.
    if (!sweeping_ || !ButtonFrame1->btnLinkParam->isChecked()) return;
    // Only the cell size, the cell count and the rod length set off linking; Nв, the coefficient
    // and the resistivity do not enter Тотн, so there is nothing to adjust for them.
    if (name != set2form::AName && name != set2form::NName && name != set2form::LvName) return;
    const set2::Linked in{fitA_, fitN_, fitLv_, fitTo_};
    const set2::Linked out = name == set2form::LvName ? set2::FitLinkAfterRod(in) : set2::FitLinkAfterGrid(in);
    // The adjusted a, Lв and То replace the current ones and serve as the starting point for the
    // next step of the sweep. N is not taken over, so it keeps the value it was given.
    fitA_ = out.a;
    fitLv_ = out.lv;
    fitTo_ = out.to;
}

// Evaluates one set of parameters without touching the fields. S and Lг are set before the first
// refusal, so FitWriteBack has them to show even for a set that is not allowed.
FitStep TSet2_Frm::FitCompute()
{
    fitS_ = set2::Area(fitA_, fitN_);
    fitLg_ = set2::ConductorLength(fitA_, fitN_);
    // S has to be above 0 before Тотн is worked out, because its root is the divisor. Written as a
    // negation, the test also refuses a value that is not a number.
    if (!(fitS_ > 0)) return FitStep::violated(ZeroRefusal(QStringLiteral("значение площади сетки S")));
    fitTotn_ = set2::RelativeDepth(fitLv_, fitTo_, fitS_);
    // The rod count follows the current N before R is calculated; otherwise a fit over N would
    // keep the number of rods from the start.
    if (chkAutoScoreNv->isChecked()) fitNv_ = 4 * fitN_;
    // With Lв = 3, То = 0,7 and N = 5, a cell of 1 m gives S = 25 and Тотн = 0,74, which is
    // refused; a cell of 2 m gives 0,37 and goes on to the resistance.
    if (!(fitTotn_ <= 0.5)) return FitStep::violated();
    fitRo_ = num::round(fitRo0_ * fitK_, 5);
    return FitStep::result(gridvert::Resistance(fitRo_, fitTotn_, fitS_, fitLg_, fitNv_, fitLv_));
}

void TSet2_Frm::FitWriteBack(const FitOutcome& outcome)
{
    // The derived fields are written from the fit values directly. With the handlers quiet, the
    // linked adjustment cannot move the dimensions that the fit has just found.
    programWrite([this] {
        pFrame->EditRo0->setText(set2form::g(fitRo0_));
        pFrame->EditPKV->setText(set2form::g(fitK_));
        EditDlina->setText(set2form::g(fitA_));
        // The count is rounded to the nearest whole number: a value such as 4,9999 left by steps
        // in floating point becomes 5, where a plain conversion to int would give 4.
        SpinKolGor->setValue(int(std::lround(fitN_)));
        EditLv->setText(set2form::g(fitLv_));
        EditTo->setText(set2form::g(fitTo_));
        EditS->setText(set2form::g(fitS_));
        EditL->setText(set2form::g(fitLg_));
        EditTotn->setText(set2form::g(fitTotn_));
        SpinNv->setValue(int(std::lround(fitNv_)));
    });
    UpdateRangeSA();
    UpdateRangeLv();
    UpdateRangeTo();
    // The parameters stay in the fields even when they break a condition or nothing was evaluated,
    // but then there is no R that belongs to them, so the result is cleared.
    if (outcome.violated || outcome.evaluations == 0) {
        ClearResult();
        return;
    }
    EditVS1->setText(set2form::g(outcome.r));
    ShowCalculationOrder(fitTotn_);
}

// Names the quantities that linking moves while the given parameter is swept, so the table can
// show them beside it: Lв and То for the cell size or count, a and То for the rod length, and none
// for the rest. Each column reads its fit member when it is called, so it gives the value of the
// current step, and it needs the form to be alive.
std::vector<FitHost::SweepColumn> TSet2_Frm::SweepColumns(const QString& name)
{
    const FitHost::SweepColumn lv{QStringLiteral("Lв, м"), QStringLiteral("Lв, м - длина вертикального электрода, м"),
                                  [this] { return set2form::g(fitLv_); }, EditLv, [this] { return fitLv_; }};
    const FitHost::SweepColumn to{QStringLiteral("То, м"), QStringLiteral("То, м - глубина заложения вертикального электрода, м"),
                                  [this] { return set2form::g(fitTo_); }, EditTo, [this] { return fitTo_; }};
    const FitHost::SweepColumn a{QStringLiteral("a, м"), QStringLiteral("a, м - размер ячейки, м"), [this] { return set2form::g(fitA_); },
                                 EditDlina, [this] { return fitA_; }};
    if (name == set2form::AName || name == set2form::NName) return {lv, to};
    if (name == set2form::LvName) return {a, to};
    return {};
}

// --- reports and the formula picture ------------------------------------------------------------

QString TSet2_Frm::ReportHeading() const { return set2form::Heading; }

// Writes the calculation step by step with the numbers as the fields show them. Formulas go in as
// pictures or as text with superscripts, according to pictures. advance is called five times on
// either path, so the progress does not depend on that choice.
void TSet2_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    WriteSoilParagraph(word, pFrame);
    advance();
    const QString a = EditDlina->text(), n = QString::number(gridCount()), lv = EditLv->text(), to = EditTo->text(),
                  s = EditS->text(), lg = EditL->text(), totn = EditTotn->text(), ro = pFrame->EditRo->text(),
                  r = EditVS1->text(), nv = QString::number(rodCount());
    // Chooses which of the two formulas for the coefficient the report quotes; it has to be the
    // one that the calculation used. Тотн = 0,37 belongs to the second and gives 0,385 - 0,25·0,37
    // = 0,2925. At the border 0,1 both give 0,36.
    const bool low = FieldNumber(EditTotn) <= 0.1;
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой сетку, состоящую из квадратных ячеек размером ") + a
                     + QStringLiteral(" х ") + a + QStringLiteral(" м (a = ") + a + QStringLiteral(" м). Размер самой сетки - ")
                     + n + QStringLiteral(" х ") + n + QStringLiteral(" ячеек (N = ") + n + QStringLiteral(" ячеек).\r"),
                 word);
    advance();
    WordTypeText(QStringLiteral("Площадь сетки:\r"), word);
    word.alignCenter();
    WordTypeText(QStringLiteral("S = a"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" * N"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(", м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(";\rS = ") + a, word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" * ") + n, word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(" = ") + s + QStringLiteral(" м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r"), word);
    word.alignLeft();
    WordTypeText(QStringLiteral("Длина горизонтальных электродов:\r"), word);
    word.alignCenter();
    // Both branches state the same formula and differ only in spacing. There are N + 1 lines in
    // each of two directions, each N·a long: for a = 2 and N = 5 that is 2·6·10 = 120 m.
    if (pictures)
        WordTypeText(QStringLiteral("Lг = 2*a*N*(N+1), м;\rLг = 2*") + a + u'*' + n + QStringLiteral("*(") + n
                         + QStringLiteral("+1) = ") + lg + QStringLiteral(" м.\r"),
                     word);
    else
        WordTypeText(QStringLiteral("Lг = 2 * a * N * (N + 1), м;\rLг = 2 * ") + a + QStringLiteral(" * ") + n
                         + QStringLiteral(" * (") + n + QStringLiteral(" + 1) = ") + lg + QStringLiteral(" м.\r"),
                     word);
    word.alignLeft();
    advance();
    WordTypeText(QStringLiteral("По периметру сетки равномерно расположены вертикальные электроды длиной Lв = ") + lv
                     + QStringLiteral(" м в количестве Nв = ") + nv + QStringLiteral(" шт. Глубина заложения электрода То = ")
                     + to + QStringLiteral(" м.\rПараметр Тотн.:\r"),
                 word);
    word.alignCenter();
    int counter = 0;
    draw::Bitmap bm = NewFormulaBitmap();
    // Prepares the shared bitmap for the next formula. The font is set first because the height is
    // measured with it: two lines of text for the fraction plus 16 pixels. The width of 1000 is
    // only room to draw in and is cut down afterwards.
    const auto start = [&bm](const QString& probe) {
        SetFormulaFont(bm);
        ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, probe) + 16);
    };
    if (pictures) {
        int x = 10;
        start(QStringLiteral("Tотн. = "));
        int y = bm.height() / 2;
        DrawCenteredText(bm, y, QStringLiteral("Tотн. = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("Lв+То"), QStringLiteral("S1/2"), {}, set2form::marksS12(2), x);
        DrawCenteredText(bm, y, QStringLiteral(";"), x);
        // After the drawing x stands behind the last character, so the picture is cut there with
        // the same margin of 10 as on the left.
        bm.setSize(x + 10, bm.height());
        WordInsertFormulaBitmap(bm, word, counter);
        x = 10;
        // The probe text and the font are the same as before, so the height comes out equal and
        // the middle line y still holds for the second formula.
        start(QStringLiteral("Tотн. = "));
        DrawCenteredText(bm, y, QStringLiteral("Tотн. = "), x);
        // The power follows the digits of S, so its position depends on their number: for "100" it
        // starts at 4 and raises the end of "1001/2".
        DrawFormulaFraction(bm, y, lv + u'+' + to, s + QStringLiteral("1/2"), {}, set2form::marksS12(int(s.size()) + 1), x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + totn + u'.', x);
        bm.setSize(x + 10, bm.height());
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(QStringLiteral("Tотн. = (Lв + То) / (S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(";\rTотн. = (") + lv + QStringLiteral(" + ") + to + QStringLiteral(") / (") + s
                         + QStringLiteral(")"),
                     word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + totn + QStringLiteral(".\r"), word);
    }
    word.alignLeft();
    advance();
    WordTypeText(low ? QStringLiteral("При 0<=Тотн.<=0,1 сопротивление заземляющего устройства:\r")
                     : QStringLiteral("При 0,1<Тотн.<=0,5 сопротивление заземляющего устройства:\r"),
                 word);
    word.alignCenter();
    if (pictures) {
        int x = 10;
        start(QStringLiteral("Tотн. = "));
        const int y = bm.height() / 2;
        DrawCenteredText(bm, y, low ? QStringLiteral("R = (0,444-0,84*Тотн.)*") : QStringLiteral("R = (0,385-0,25*Тотн.)*"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("S1/2"), set2form::marksRho(), set2form::marksS12(2), x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("Lг+Nв*Lв"), set2form::marksRho(), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом;"), x);
        bm.setSize(x + 10, bm.height());
        WordInsertFormulaBitmap(bm, word, counter);
        x = 10;
        start(QStringLiteral("Tотн. = "));
        DrawCenteredText(bm, y, (low ? QStringLiteral("R = (0,444-0,84*") : QStringLiteral("R = (0,385-0,25*")) + totn
                                    + QStringLiteral(")*"),
                         x);
        DrawFormulaFraction(bm, y, ro, s + QStringLiteral("1/2"), {}, set2form::marksS12(int(s.size()) + 1), x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        // The denominator here holds plain numbers without a power or a Greek letter, so no marks
        // are needed.
        DrawFraction(bm, y, ro, lg + u'+' + nv + u'*' + lv, x);
        DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        bm.setSize(x + 10, bm.height());
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        WordTypeText(low ? QStringLiteral("R = (0,444 - 0,84 * Toтн) * ") : QStringLiteral("R = (0,385 - 0,25 * Toтн) * "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (Lг + Nв * Lв), Ом;\r"), word);
        WordTypeText((low ? QStringLiteral("R = (0,444 - 0,84 * ") : QStringLiteral("R = (0,385 - 0,25 * ")) + totn
                         + QStringLiteral(") * ") + ro + QStringLiteral(" / (") + s + QStringLiteral(")"),
                     word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + ") + ro + QStringLiteral(" / (") + lg + QStringLiteral(" + ") + nv + QStringLiteral(" * ")
                         + lv + QStringLiteral(") = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    }
    word.alignLeft();
    advance();
}

// Draws the general formula with the coefficient K, without choosing between the two ranges of
// Тотн. It is static and reads no field, so registerSet2Form can offer it without creating a form.
void TSet2_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = K*"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("S1/2"), set2form::marksRho(), set2form::marksS12(2), x);
        DrawCenteredText(bm, y, QStringLiteral(" + "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("Lг+Nв*Lв"), set2form::marksRho(), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

// --- scheme -----------------------------------------------------------------------------------

std::vector<draw::Bitmap> TSet2_Frm::DrawSchemeViews(int scale)
{
    gridscheme::Device d;
    d.to = FieldNumber(EditTo);
    d.a = d.b = FieldNumber(EditDlina);
    // At least one cell is drawn even when the count is unusable. The same size and count are used
    // in both directions because the grid is square.
    d.nx = d.ny = std::max(gridCount(), 1);
    d.lv = FieldNumber(EditLv);
    d.nv = rodCount();
    d.automatic = chkAutoScoreNv->isChecked();
    d.soil = pFrame->ComboGrunt->currentText();
    // A drawing setting decides which resistivity labels the soil: the one corrected by the
    // coefficient when it is not 0, else the value as entered.
    const QString label = draw::drawSettings().gruntRoUdel != 0 ? pFrame->EditRo->text() : pFrame->EditRo0->text();
    gridscheme::HandSoil hand;
    {
        // The small bitmap exists only to measure the label. The scheme font is set on it before
        // measuring, so the margin fits the text that is drawn later, with 37 pixels to spare.
        draw::Bitmap probe(10, 10);
        draw::SetSchemeFont(probe);
        hand.margin = draw::textWidth(probe, label + QStringLiteral(" Ом м")) + 37;
    }
    const int depthPx = draw::MetersToPixels(scale, d.to) + draw::MetersToPixels(scale, d.lv);
    // Draws the soil behind a hand-made section. The ground surface lies at 30 pixels, below it
    // come the burial depth and the rod, then 80 pixels of space. The new bitmap replaces the one
    // passed in, so the font has to be set on it again. The function refers to local variables and
    // can be used only until DrawSchemeViews returns.
    hand.draw = [&](draw::Bitmap& bm, int drawnPx) {
        bm = draw::Bitmap(hand.margin + drawnPx + 100, 30 + depthPx + 80);
        draw::SetSchemeFont(bm);
        draw::DrawGroundSurface(bm, 30);
        draw::DrawHomogeneousSoil(bm, d.soil, label, 30);
    };
    return gridscheme::drawViews(
        d, scale,
        [&](draw::Bitmap& bm, int count, double spacing, double length, int& margin, int& px, bool& broken) {
            draw::DrawRowSectionHomogeneous(bm, d.soil, label, d.to, length, 0, d.lv, 0, spacing, count, scale, margin,
                                            px, broken);
        },
        hand);
}

// Takes the first view as the form's single scheme, so drawViews has to give at least one.
draw::Bitmap TSet2_Frm::DrawScheme(int scale) { return DrawSchemeViews(scale).front(); }

void TSet2_Frm::ButtonFrame1btnViewSchemaClick()
{
    gridscheme::showViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

namespace grids {

void registerSet2Form()
{
    // Binds the class name to a function that creates a new form at each call, and below it the
    // formula picture to its static drawing method. The names are plain strings, so a renamed
    // class has to be changed here by hand.
    app::bindForm(QStringLiteral("TSet2_Frm"), [] { return new TSet2_Frm; });
    app::bindDrawer(QStringLiteral("TSet2_Frm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TSet2_Frm::DrawFormulaR(bm); });
}

}  // namespace grids
