/*
 * Builds the widgets that the derived forms of horizontal grids need and registers them with
 * TCalcForm. The constructor only creates and connects them. A derived form then adds its rows to
 * `inputs_` through addSpinRow or addInputRow, and layOut puts the finished pieces into columns.
 * declareSoil and addSoilFitParams hand the soil fields to the base class. While fitting runs,
 * FitStart and FitSet work on the copies `fitRo0_`, `fitK_` and `fitRo_`, and the edits change
 * only when writeBackSoil is called.
 */
#include "HorGridForm.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "KitData.h"
#include "NumText.h"
#include "RodForm.h"
#include "SpinStep.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor HorGridMoneyGreen(0xC0, 0xDC, 0xC0);
// These two names are keys as well as captions: addSoilFitParams offers the parameters under them
// and FitSet compares the incoming name with them. Both places must use the same constant, or a
// fitted value would be ignored.
const QString HorGridKName = QStringLiteral("Коэффициент поправки");
const QString HorGridRoName = QStringLiteral("Удельное сопротивление грунта, Ом м");

}  // namespace

THorGridForm::THorGridForm(const QString& caption, const QStringList& memo, const QString& formula, QWidget* parent)
    : TCalcForm(parent)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    pFrame = new TFrameP(this);
    frmEU1 = new TfrmEU(this);

    Label7 = MakeLabel(this, QStringLiteral("Label7"), QStringLiteral("Справка."));
    QFont bold = Label7->font();
    bold.setBold(true);
    Label7->setFont(bold);
    Memo1 = new QPlainTextEdit(memo.join(QLatin1Char('\n')), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::ClickFocus);
    // One line more than the memo has, plus 12 pixels, so five strings get the height of six
    // lines. Lines that wrap do not count here, and a memo that needs more room scrolls.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * (int(memo.size()) + 1) + 12);

    inputsBox_ = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox_);
    inputs_->setContentsMargins(0, 0, 0, 0);

    const ResistanceResult resistance = MakeResistanceResult(this);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    const CalculationPanelParts calculation =
        MakeCalculationPanel(this, QStringLiteral("Label5"), formula, QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    Label5 = calculation.formula;
    Label6 = calculation.order;
    EditRaschet = calculation.line;

    // These calls take the pointers as they are now, so they must come after the frame, the result
    // edit and the button have been created.
    setInstallationFrame(frmEU1);
    setResult(EditVS1, btnScore);
}

int THorGridForm::addInputRow(QLabel* label, QWidget* field, std::initializer_list<TSpinButton*> spins, QLabel* range)
{
    // Rows are appended in the order of the calls. The count is read before anything is added, so
    // it is the index of the first unused row.
    const int row = inputs_->rowCount();
    inputs_->addWidget(label, row, 0);
    inputs_->addWidget(field, row, 1);
    int col = 2;
    for (TSpinButton* s : spins) inputs_->addWidget(s, row, col++);
    // The range has the fixed column 5, so it lines up in rows with fewer buttons. Three buttons
    // fill columns 2 to 4; a fourth would land on the range.
    if (range) inputs_->addWidget(range, row, 5);
    return row;
}

QLineEdit* THorGridForm::inputEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, inputsBox_);
    e->setObjectName(name);
    e->setMinimumWidth(60);
    e->setMaximumWidth(90);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, HorGridMoneyGreen);
    e->setPalette(pal);
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

THorGridForm::SpinRow THorGridForm::addSpinRow(const QString& labelName, const QString& caption, const QString& editName,
                                               const QString& text, const std::array<SpinName, 3>& spins, QLabel* range)
{
    SpinRow row;
    row.label = MakeLabel(inputsBox_, labelName, caption);
    row.edit = inputEdit(editName, text);
    // The edit has to exist before this loop, because each button is made for it.
    for (size_t i = 0; i < spins.size(); ++i) row.spins[i] = MakeSpin(inputsBox_, spins[i].name, row.edit, spins[i].step);
    addInputRow(row.label, row.edit, {row.spins[0], row.spins[1], row.spins[2]}, range);
    return row;
}

QLineEdit* THorGridForm::resultEdit(const QString& name) { return MakeResultEdit(inputsBox_, name, QString()); }

// Call it once, after the constructor's widgets exist. `left`, `section`, `extra` and `aside` may
// be null and then take no place. The columns share the width 2 : 5 : 3, or 5 : 3 without `left`.
void THorGridForm::layOut(QWidget* left, QWidget* section, QWidget* extra, QWidget* aside, bool inputsUnderSoil)
{
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(Label10);
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    if (extra) resultRow->addWidget(extra);
    resultRow->addStretch();
    auto* memo = new QVBoxLayout;
    memo->addWidget(Label7);
    memo->addWidget(Memo1);
    memo->addStretch();
    auto* soilColumn = new QVBoxLayout;
    soilColumn->addWidget(pFrame);
    if (section) soilColumn->addWidget(section);
    auto* other = new QVBoxLayout;
    if (inputsUnderSoil) {
        soilColumn->addWidget(inputsBox_);
        soilColumn->addLayout(resultRow);
        other->addLayout(memo);
        if (aside) other->addWidget(aside);
    } else {
        auto* memoRow = new QHBoxLayout;
        memoRow->addLayout(memo, 1);
        if (aside) memoRow->addWidget(aside);
        soilColumn->addLayout(memoRow);
        other->addWidget(inputsBox_);
        other->addLayout(resultRow);
    }
    soilColumn->addStretch();
    other->addStretch();
    auto* middle = new QHBoxLayout;
    if (left) middle->addWidget(left, 2);
    middle->addLayout(soilColumn, 5);
    middle->addLayout(other, 3);
    LayOutFormFrame(this, ButtonFrame1, middle, {PanelRaschet, frmEU1});
}

void THorGridForm::declareSoil()
{
    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    // The casts give the list one element type; the combo box and the edits are different classes
    // and the loop could not deduce it otherwise.
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV)})
        addRequiredField(f);
    addSoilChecks(pFrame);
}

void THorGridForm::addSoilFitParams()
{
    addFitParam(FitOffer{HorGridKName, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                         QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("начальное значение больше конечного"), 2,
                         QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV);
    addFitParam(FitOffer{HorGridRoName, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(),
                         QString(), QStringLiteral("начальное значение больше конечного"), 1, QStringLiteral("p, Ом м"),
                         QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0);
}

QString THorGridForm::schemeRoText() const
{
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? pFrame->EditRo->text() : pFrame->EditRo0->text();
}

void THorGridForm::FitStart()
{
    fitRo0_ = pFrame->GetRo0();
    // A factor that cannot be read counts as 0, which makes the working ρ 0 as well.
    fitK_ = num::parseOr(pFrame->EditPKV->text(), 0);
    fitRo_ = num::round(fitRo0_ * fitK_, 5);
}

// Each call changes at most one of the two factors and keeps the other from FitStart or an earlier
// call, so FitStart has to run first. With ρ0 = 100 and Кп set to 1,5 the product becomes 150.
// Another name leaves both factors as they were.
void THorGridForm::FitSet(const QString& name, double value)
{
    if (name == HorGridKName) fitK_ = value;
    else if (name == HorGridRoName) fitRo0_ = value;
    fitRo_ = num::round(fitRo0_ * fitK_, 5);
}

void THorGridForm::writeBackSoil()
{
    pFrame->EditRo0->setText(num::general(fitRo0_));
    pFrame->EditPKV->setText(num::general(fitK_));
    pFrame->EditRo->setText(num::general(fitRo_));
}

void THorGridForm::ClearResultExtra() { EditRaschet->clear(); }
