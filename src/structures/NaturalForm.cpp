/*
 * Builds the window shared by the forms for natural grounding devices and registers its soil
 * fields with the TCalcForm base. The constructor creates the widgets, arranges them and then
 * hands their pointers to the base, so a derived constructor can go on to add its own rows to
 * inputs_ and its own checks. During fitting FitStart copies the soil fields into fitRo0_, fitK_
 * and fitRo_, setSoilValue changes a copy by parameter name, and writeBackSoil puts the copies
 * back into the fields.
 */
#include "NaturalForm.h"

#include "btnFrame.h"
#include "EUFrame.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "pFrame.h"
#include "StructureParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TNaturalForm::TNaturalForm(const Texts& texts, QWidget* parent) : TCalcForm(parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    // ButtonFrame1 is inherited and already exists when this body runs. The casts give the
    // initializer list one element type.
    for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1->btnMaterial), static_cast<QWidget*>(ButtonFrame1->btnKorGrunt),
                       static_cast<QWidget*>(ButtonFrame1->btnViewSchema), static_cast<QWidget*>(ButtonFrame1->cmbScale),
                       static_cast<QWidget*>(ButtonFrame1->btnShodScore),
                       static_cast<QWidget*>(ButtonFrame1->btnSpecifikation)})
        w->setEnabled(false);
    pFrame = new TFrameP(this);
    frmEU1 = new TfrmEU(this);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Image1 = structures::makeLabel(Panel2, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(160, 160);
    (new QVBoxLayout(Panel2))->addWidget(Image1);

    auto* inputsBox = new QWidget(this);
    // The grid sits in a widget of its own; derived forms reach that widget through
    // inputs_->parentWidget() and use it as the parent of their fields.
    inputs_ = new QGridLayout(inputsBox);
    inputs_->setContentsMargins(0, 0, 0, 0);

    Label10 = structures::makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    EditVS1 = structures::makeOutput(this, QStringLiteral("EditVS1"));
    EditVS1->setText(QStringLiteral("0.00"));
    EditVS1->setFont(bold);
    btnScore = MakeScoreButton(this);
    auto* result = new QHBoxLayout;
    result->addWidget(Label10);
    result->addWidget(EditVS1);
    result->addWidget(btnScore);
    result->addStretch();

    PanelRaschet = new QFrame(this);
    PanelRaschet->setObjectName(QStringLiteral("PanelRaschet"));
    PanelRaschet->setFrameShape(QFrame::StyledPanel);
    lblFormula = structures::makeLabel(PanelRaschet, texts.formulaName, texts.formula);
    lblOrder = structures::makeLabel(PanelRaschet, QStringLiteral("Label6"), QStringLiteral("Порядок расчета:"));
    EditRaschet = new QLineEdit(PanelRaschet);
    EditRaschet->setObjectName(QStringLiteral("EditRaschet"));
    EditRaschet->setReadOnly(true);
    auto* panel = new QVBoxLayout(PanelRaschet);
    panel->addWidget(lblFormula);
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(lblOrder);
    orderRow->addWidget(EditRaschet, 1);
    panel->addLayout(orderRow);

    left_ = new QVBoxLayout;
    left_->addWidget(Panel2, 1);
    right_ = new QVBoxLayout;
    right_->addWidget(pFrame);
    auto* centre = new QVBoxLayout;
    centre->addWidget(inputsBox);
    centre->addLayout(result);
    centre->addLayout(right_);
    centre->addStretch();
    auto* middle = new QHBoxLayout;
    // Stretch 2 to 5: of 700 pixels the picture column gets about 200 and the centre about 500,
    // unless minimum sizes ask for more.
    middle->addLayout(left_, 2);
    middle->addLayout(centre, 5);
    LayOutFormFrame(this, ButtonFrame1, middle, {PanelRaschet, frmEU1});

    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    setSavedCalculation(texts.code, texts.defaultName);
    // Soil type, ρ0 and the correction coefficient are required for either kind of device; the
    // sizes differ, so a derived form declares those itself.
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV)})
        addRequiredField(f);
    addStoredSoil(pFrame);
}

// Left to the derived constructor to call, so that it decides where the soil's checks stand among
// its own.
void TNaturalForm::addSoilInputChecks()
{
    addCheck(pFrame->EditPKV, Check::PositiveFloat, QStringLiteral("коэффициента поправки"));
    addCheck(pFrame->ComboGrunt, Check::Filled, QStringLiteral("типа грунта"));
    addCheck(pFrame->EditRo0, Check::PositiveFloat, QStringLiteral("удельного сопротивления грунта"));
}

// The names given here come back later in setSoilValue. Both places take them from the same two
// functions, since a name that differed by one letter would not be applied.
void TNaturalForm::addSoilFitParams()
{
    addFitParam({coefficientName(), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                 QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("начальное значение больше конечного"), 2,
                 QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV);
    addFitParam({resistivityName(), QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(), QString(),
                 QStringLiteral("начальное значение больше конечного"), 1, QStringLiteral("p, Ом м"),
                 QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0);
    addFitRangeField(pFrame->EditRo0, 1, resistivityName());
    addFitRangeField(pFrame->EditPKV, 2, coefficientName());
}

// The order line quotes the result, so it must go when the result goes.
void TNaturalForm::ClearResultExtra() { EditRaschet->clear(); }

// A text that does not parse counts as 0. fitRo_ starts from the ρ on show, so writeBackSoil keeps
// that figure if no step computes a new one.
void TNaturalForm::FitStart()
{
    fitRo0_ = pFrame->GetRo0();
    fitK_ = num::parseOr(pFrame->EditPKV->text(), 0);
    fitRo_ = num::parseOr(pFrame->EditRo->text(), 0);
}

// False lets an override of FitSet try the soil first and then its own names.
bool TNaturalForm::setSoilValue(const QString& name, double value)
{
    if (name == coefficientName()) fitK_ = value;
    else if (name == resistivityName()) fitRo0_ = value;
    else return false;
    return true;
}

void TNaturalForm::writeBackSoil()
{
    pFrame->EditRo0->setText(num::general(fitRo0_));
    pFrame->EditPKV->setText(num::general(fitK_));
    pFrame->EditRo->setText(num::general(fitRo_));
}

// addSpinRow returns the index of the row it made, which puts the range label on the same line.
// With a null range that column stays empty.
void TNaturalForm::addInputRow(QLabel* label, QLineEdit* field, QLabel* range, std::initializer_list<structures::SpinOf> spins)
{
    const int row = structures::addSpinRow(inputs_, label, field, spins);
    if (range) inputs_->addWidget(range, row, rangeColumn_);
}
