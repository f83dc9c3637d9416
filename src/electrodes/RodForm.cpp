/*
 * Builds the widgets that single-rod forms have in common and wires them to the skeleton's
 * services: storing, required fields, fitting, specification and report. The constructor makes the
 * frames and the length row, a form then adds its own rows to the same grid, and finishRod stores
 * and binds L last. Fitting works on copies of the fields: FitStart reads them, FitSet changes one
 * by name, and FitWriteBack puts them back with the result. Further helpers serve the depth row
 * with its lower limit, the scheme and the potentials window. The free functions at the end pick
 * each method's book and list the similar calculations in the popup.
 */
#include "RodForm.h"

#include "DVertCalc.h"
#include "EUFrame.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "InputChecks.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <tuple>

namespace {

// Background of the length field; addDepthRow copies that field's palette, so the depth field gets
// the same colour.
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

}  // namespace

// The order matters inside: the inputs grid has to exist before addInputRow, and the frames before
// they are declared to the skeleton. Two switches in the texts shape the form: ownSection decides
// whether frmSech1 exists at all, ownSoil whether the soil is declared, stored and fitted here.
TRodForm::TRodForm(const Texts& texts, QWidget* parent)
    : TCalcForm(parent), pictureName_(texts.picture), ownSoil_(texts.ownSoil), kind_(texts.kind), length_(texts.length),
      lengthName_(texts.length.name)
{
    setWindowFlag(Qt::Dialog);
    setWindowTitle(texts.caption);
    ButtonFrame1->cmbScale->setCurrentIndex(6);

    pFrame = new TFrameP(this);
    // Stays null for a form with its own size list, so later uses test it. Such a form has to
    // override diameterText or diameter, since the versions here then give an empty text and 0.
    frmSech1 = texts.ownSection ? new TfrmSech(this) : nullptr;
    frmEU1 = new TfrmEU(this);

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Image1 = MakeLabel(Panel2, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(180, 180);
    (new QVBoxLayout(Panel2))->addWidget(Image1);

    auto* inputsBox = new QWidget(this);
    inputs_ = new QGridLayout(inputsBox);
    // The room beyond the columns of spin buttons and range hints: a hint stands beside its field.
    inputs_->setColumnStretch(7, 1);
    lblDV = MakeLabel(inputsBox, QStringLiteral("lblDV"), texts.lengthLabel);
    EditDlina = new QLineEdit(QStringLiteral("5"), inputsBox);
    EditDlina->setObjectName(QStringLiteral("EditDlina"));
    EditDlina->setMaximumWidth(90);
    QPalette pal = EditDlina->palette();
    pal.setColor(QPalette::Base, MoneyGreen);
    EditDlina->setPalette(pal);
    InstallFloatKeyFilter(EditDlina);
    BindFloatExitCheck(EditDlina);
    SpinButtonA1 = MakeSpin(inputsBox, texts.lengthSpins[0].name, EditDlina, texts.lengthSpins[0].step);
    SpinButtonA01 = MakeSpin(inputsBox, texts.lengthSpins[1].name, EditDlina, texts.lengthSpins[1].step);
    SpinButtonA001 = MakeSpin(inputsBox, texts.lengthSpins[2].name, EditDlina, texts.lengthSpins[2].step);
    addInputRow(lblDV, EditDlina, SpinButtonA1, SpinButtonA01, SpinButtonA001);

    const ResistanceResult resistance = MakeResistanceResult(this);
    Label10 = resistance.label;
    EditVS1 = resistance.result;
    btnScore = MakeScoreButton(this);
    btnPotencial = MakePotentialButton(this);

    GroupBox1 = MakeConditionsBox(this, texts.conditions);
    const CalculationPanelParts calculation = MakeCalculationPanel(this, texts.formulaName, texts.formula, texts.orderName);
    PanelRaschet = calculation.frame;
    lblFormula = calculation.formula;
    lblOrder = calculation.order;
    EditRaschet = calculation.line;

    // Layout: the bar; soil and construction | inputs, result, conditions | picture; the
    // calculation panel; the installation.
    auto* left = new QVBoxLayout;
    left->addWidget(pFrame);
    if (frmSech1) left->addWidget(frmSech1);
    left->addStretch();
    QVBoxLayout* centre = MakeResultColumn(inputsBox, Label10, EditVS1, btnScore, btnPotencial, GroupBox1);
    // placePagesLeft later finds these columns by their position in the finished layout, so a
    // change of their order or nesting has to be made there too.
    LayOutCalcForm(this, ButtonFrame1, left, centre, Panel2, PanelRaschet, frmEU1);

    // The skeleton's declarations shared by the rod forms.
    if (ownSoil_) addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    // The construction frame is given the soil frame only when the soil is declared here; with
    // soils of the form's own it gets null and the form ties the two together itself.
    if (frmSech1) addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), kind_, ownSoil_ ? pFrame : nullptr);
    setInstallationFrame(frmEU1);
    setPicture(Image1, texts.picture);
    setResult(EditVS1, btnScore);
    setPotentialButton(btnPotencial);
    setSavedCalculation(texts.code, texts.defaultName);
    // The casts give the combo box and the edits one common type, without which the list's type
    // could not be deduced. These fields are required even when ownSoil is false, because the
    // early return comes further down.
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV)})
        addRequiredField(f);
    if (frmSech1) {
        addRequiredField(frmSech1->cmbSech);
        addRequiredField(frmSech1->cmbDiam);
        // Reads the field at the moment of the call, so the specification follows the current L;
        // text that is not a number counts as 0.
        const auto length = [this] { return num::parseOr(EditDlina->text(), 0); };
        // A horizontal rod goes into the second group of arguments, with the first left empty; any
        // other kind takes the short form.
        if (kind_ == QStringLiteral("горизонтальный")) setSpecification(nullptr, {}, 0, frmSech1, length, 1);
        else setSpecification(frmSech1, length, 1);
    }
    addRequiredField(EditDlina);
    // finishRod has the same early return, so the range fields below and the fitted parameters
    // there are declared together or not at all.
    if (!ownSoil_) return;
    addStoredSoil(pFrame);
    if (frmSech1) addStoredSection(frmSech1, texts.sizeCaption);
    // The row names here, in finishRod's offers and in FitSet's comparisons have to agree letter
    // for letter, or a fitted value would not reach its variable.
    addFitRangeField(EditDlina, 2, lengthName_);
    addFitRangeField(pFrame->EditRo0, 1, QStringLiteral("Удельное сопротивление грунта, Ом м"));
    addFitRangeField(pFrame->EditPKV, 2, QStringLiteral("Коэффициент поправки"));
}

// Returns the grid row used, which addMinDepthRows needs to put the range hint beside the depth
// field.
int TRodForm::addInputRow(QLabel* l, QWidget* field, TSpinButton* s1, TSpinButton* s2, TSpinButton* s3)
{
    return AddInputGridRow(inputs_, l, field, s1, s2, s3);
}

void TRodForm::finishRod(bool lengthByUser)
{
    addStoredEdit(EditDlina, QStringLiteral("L"), length_.stored);
    if (lengthByUser) bindUserInput(EditDlina);
    else bindInput(EditDlina);
    resize(861, 409);
    if (!ownSoil_) return;
    FitOffer l{lengthName_, length_.begin, length_.end, QStringLiteral("1"), QStringLiteral("double"), length_.minimum,
               QString(), QStringLiteral("начальное значение меньше конечного"), 2, QStringLiteral("L, м"), length_.legend};
    // K is offered falling from 2 to 1, while L by default rises from 1 to 5; the phrase about the
    // start and end values in each offer states that direction.
    FitOffer k{QStringLiteral("Коэффициент поправки"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"),
               QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10"),
               QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("Кп"),
               QStringLiteral("Кп - коэффициент поправки")};
    // ρ0 has no preset start, end or limits, unlike the other two.
    FitOffer ro{QStringLiteral("Удельное сопротивление грунта, Ом м"), QString(), QString(), QStringLiteral("1"),
                QStringLiteral("double"), QString(), QString(), QStringLiteral("начальное значение больше конечного"),
                1, QStringLiteral("p, Ом м"), QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")};
    addFitParam(l, EditDlina);
    addFitParam(k, pFrame->EditPKV);
    addFitParam(ro, pFrame->EditRo0);
}

// Goes through the virtual text, so a form that overrides diameterText alone changes the number as
// well. Empty or unreadable text gives 0.
double TRodForm::diameter() const { return num::parseOr(diameterText(), 0); }

QString TRodForm::diameterText() const { return frmSech1 ? frmSech1->designDiameterText() : QString(); }

// Relies on the layout made in the constructor: the main layout's second item is the middle row,
// whose first two items are the frames' and the inputs' layouts. The casts are not checked.
void TRodForm::placePagesLeft(QWidget* pages)
{
    auto* main = static_cast<QBoxLayout*>(layout());
    auto* middle = static_cast<QBoxLayout*>(main->itemAt(1)->layout());
    QLayout* frames = middle->itemAt(0)->layout();
    QLayout* centre = middle->itemAt(1)->layout();
    // Taking a nested layout out also frees it from its parent, so both can be added to the new
    // column below; they are therefore kept and only plain items deleted. Deleting a widget's item
    // leaves the widget alive.
    while (QLayoutItem* item = middle->takeAt(0))
        if (!item->layout()) delete item;  // the picture panel's item; the panel itself stays hidden
    Panel2->hide();
    // The frames' stretch would push the inputs down.
    for (int i = frames->count() - 1; i >= 0; --i)
        if (frames->itemAt(i)->spacerItem()) delete frames->takeAt(i);
    auto* right = new QVBoxLayout;
    right->addLayout(frames);
    right->addLayout(centre, 1);
    // The pages and the column beside them share the width 2 to 5, as far as their minimum sizes
    // allow.
    middle->addWidget(pages, 2);
    middle->addLayout(right, 5);
}

void TRodForm::ClearResultExtra() { EditRaschet->clear(); }

bool TRodForm::FillPotentials(TKartaFrm& karta)
{
    karta.EditRo_->setText(pFrame->EditRo->text());
    karta.EditL_->setText(EditDlina->text());
    karta.EditD_->setText(diameterText());
    karta.EditRz_->setText(EditVS1->text());
    return true;
}

// Copies the shown inputs so that trial values don't touch the fields. D is fixed for the whole
// run, as FitSet has no name for it. ρ starts at 0 and is not worked out here: the form's own
// computation has to set fitRo_ before the write-back shows it.
void TRodForm::FitStart()
{
    fitRo0_ = pFrame->GetRo0();
    fitK_ = num::parseOr(pFrame->EditPKV->text(), 0);
    fitD_ = diameter();
    fitL_ = num::parseOr(EditDlina->text(), 0);
    fitRo_ = 0;
}

// An unknown name is ignored, so a form with further parameters can call this and handle its own
// names besides.
void TRodForm::FitSet(const QString& name, double value)
{
    if (name == lengthName_) fitL_ = value;
    else if (name == QStringLiteral("Коэффициент поправки")) fitK_ = value;
    else if (name == QStringLiteral("Удельное сопротивление грунта, Ом м")) fitRo0_ = value;
}

void TRodForm::writeBackInputs()
{
    pFrame->EditRo0->setText(num::general(fitRo0_));
    pFrame->EditPKV->setText(num::general(fitK_));
    pFrame->EditRo->setText(num::general(fitRo_));
    EditDlina->setText(num::general(fitL_));
}

// Inputs are written first for two reasons: setText signals a change to whatever is bound to a
// field, and the calculation line is put together from the shown texts. The result written
// afterwards therefore stands and matches them. A violated condition still leaves the fitted
// inputs in the fields, but without a result.
void TRodForm::FitWriteBack(const FitOutcome& outcome)
{
    writeBackInputs();
    if (outcome.violated) {
        ClearResult();
    } else {
        EditVS1->setText(num::general(outcome.r));
        ShowCalculationLine(fitD_);
    }
}

// Calls `advance` twice, after the soil and after the construction paragraph. L is typed as the
// field shows it, not reformatted from a number.
double TRodForm::writeRodParagraphs(ReportWriter& word, const std::function<void()>& advance)
{
    WriteSoilParagraph(word, pFrame);
    advance();
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой ") + kind_ + QStringLiteral(" заземлитель длиной L = ")
                     + EditDlina->text() + QStringLiteral(" м.\r"),
                 word);
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
    return d;
}

QStringList TRodForm::rhoMarks()
{
    FormulaMarks m;
    formula::mark(m, 1, QStringLiteral("Symbol"));
    return m;
}

// A nonzero setting picks ρ, zero picks the entered ρ0.
QString TRodForm::schemeRoText() const
{
    return kitdata::paramInt(QStringLiteral("GraphicGruntRoUdel")) != 0 ? pFrame->EditRo->text() : pFrame->EditRo0->text();
}

draw::Bitmap TRodForm::drawBuriedRod(int scale, double depth, double length) const
{
    // Of the 60 extra pixels 30 lie above the ground line, leaving 30 under the rod. With a depth
    // of 40 pixels and a length of 200 the picture is 300 high.
    draw::Bitmap bm(160, draw::MetersToPixels(scale, depth) + draw::MetersToPixels(scale, length) + 60);
    draw::SetSchemeFont(bm);
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), schemeRoText(), 30);
    draw::DrawVerticalElectrode(bm, 80, 30, 120, scale, diameter(), depth, length);
    return bm;
}

bool TRodForm::fillBuriedRodPotentials(TKartaFrm& karta, const QString& depthLabel, const QString& depth)
{
    karta.EditTipZaz->setText(QStringLiteral("Вертикальный заземлитель в земле"));
    karta.SetHomogeneousInputs(true, true, true);
    karta.lblTo->setText(depthLabel);
    karta.lblTo->setToolTip(QStringLiteral("Расстояние от поверхности земли до верхнего края заземлителя, м"));
    karta.EditTo_->setText(depth);
    // The qualified name is needed: a form's FillPotentials override that calls this helper would
    // otherwise be entered again without end.
    return TRodForm::FillPotentials(karta);
}

// The row gets its number checks and spin buttons only; storing the depth, binding it to the
// calculation and requiring it are left to the form. The parent is L's own, the widget that holds
// the inputs grid.
TRodForm::DepthRow TRodForm::addDepthRow(const QString& caption)
{
    QWidget* box = EditDlina->parentWidget();
    DepthRow d;
    d.label = new QLabel(caption, box);
    d.label->setObjectName(QStringLiteral("Label3"));
    d.edit = new QLineEdit(QStringLiteral("0,7"), box);
    d.edit->setObjectName(QStringLiteral("EditGlub"));
    d.edit->setMaximumWidth(90);
    d.edit->setPalette(EditDlina->palette());
    InstallFloatKeyFilter(d.edit);
    BindFloatExitCheck(d.edit);
    d.s1 = MakeSpin(box, QStringLiteral("SpinButtonT1"), d.edit, 1);
    d.s01 = MakeSpin(box, QStringLiteral("SpinButtonT01"), d.edit, 0.1);
    d.s001 = MakeSpin(box, QStringLiteral("SpinButtonT001"), d.edit, 0.01);
    d.row = addInputRow(d.label, d.edit, d.s1, d.s01, d.s001);
    return d;
}

TRodForm::MinDepthRows TRodForm::addMinDepthRows(const DepthRow& depth, const QString& tCaption)
{
    for (auto [button, step] : {std::pair{depth.s1, 1.0}, {depth.s01, 0.1}, {depth.s001, 0.01}}) {
        // Drops every handler of the down click, including the plain step, or one click would step
        // twice and pass the limit. A handler a form adds itself must therefore be connected after
        // this call. The up clicks keep their handlers.
        disconnect(button, &TSpinButton::downClick, nullptr, nullptr);
        connect(button, &TSpinButton::downClick, this,
                [this, edit = depth.edit, step](TSpinButton* s) { stepDepthDown(edit, s, step); });
    }
    QWidget* box = EditDlina->parentWidget();
    MinDepthRows m;
    m.range = new QLabel(QStringLiteral("( To >= 0,5 )"), box);
    m.range->setObjectName(QStringLiteral("lblRangeTo"));
    m.range->setToolTip(QStringLiteral("Диапазон допустимых значений глубины заложения"));
    inputs_->addWidget(m.range, depth.row, 5);
    m.tLabel = new QLabel(tCaption, box);
    m.tLabel->setObjectName(QStringLiteral("Label7"));
    m.t = new QLineEdit(box);
    m.t->setObjectName(QStringLiteral("EditT"));
    m.t->setReadOnly(true);
    m.t->setFocusPolicy(Qt::ClickFocus);
    m.t->setMaximumWidth(90);
    addInputRow(m.tLabel, m.t);
    return m;
}

void TRodForm::stepDepthDown(QLineEdit* depth, TSpinButton* sender, double step)
{
    if (!CheckPositiveFloat(depth, QStringLiteral("числового параметра"), true)) return;
    // A step that would pass the limit is dropped whole, not shortened: from 0.7 a step of 0.1
    // gives 0.6 and is taken, a step of 1 would give -0.3 and leaves 0.7. The small tolerance lets
    // a step land on 0.5 itself despite binary rounding.
    if (num::parseOr(depth->text(), 0) - step >= MinDepth - 1e-9) SpinDownPositive(sender, step);
}

// For a depth of 0.7 and L = 5 the middle of the rod lies at 0.7 + 2.5 = 3.2. Clearing otherwise
// keeps an outdated T from standing beside changed inputs.
void TRodForm::showDepthT(QLineEdit* depth, QLineEdit* t)
{
    if (CheckPositiveFloat(EditDlina, QString(), false) && CheckPositiveFloat(depth, QString(), false))
        t->setText(dvert::DepthText(num::parseOr(depth->text(), 0), num::parseOr(EditDlina->text(), 0)));
    else
        t->clear();
}

// The down buttons stop at the limit, but a smaller depth can still be typed; this condition
// refuses it. Exactly 0.5 passes.
void TRodForm::addMinDepthCheck(QLineEdit* depth)
{
    addCondition([depth](const FormValues& v) {
        return refuseUnless(v(depth) >= MinDepth, QStringLiteral("Ошибка. Глубина заложения должна быть больше либо равна 0,5 м."));
    });
}

void TRodForm::addLengthOverDiameterCheck(const QString& message)
{
    // The diameter is asked for through a function, so the comparison uses the size chosen at the
    // time of the check and the form's own diameter rule.
    addRelation(StepRelation::above(EditDlina, "diameter", [this] { return diameter(); }),
                message);
}

// Class names are compared exactly, and any name not listed falls through to the default book. A
// new form with another source needs a line here.
QString RodMethodBook(const QString& className)
{
    const QString book1988 = QStringLiteral("Электробезопасность при эксплуатации электроустановок напряжением до 1000 В. "
                                            "Справочник. М.: Военное издательство. 1988.");
    const QString book1987 = QStringLiteral("Заземляющие устройства электроустановок. М.: Энергоатомиздат. 1987.");
    if (className == u"TDVertFm1" || className == u"TVert2_2F") return book1987;
    if (className == u"TVert2Fm") return QStringLiteral("Справочник по технике безопасности. М.: Энергоиздат. 1982.");
    if (className == u"TVertNFrm" || className == u"TUVertNFm")
        return QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних перенапряжений "
                              "РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999.");
    if (className == u"TDGlubFrm")
        return QStringLiteral("Нормы проектирования электрохимической защиты магистральных трубопроводов и площадок МН. "
                              "РД 153-39.4-039-99. Разработан АО \"ВНИИСТ\", ТОО \"КоррОлл\" и ОАО \"Гипротрубопровод\". "
                              "Москва. 1999.");
    // The buried rod's formula, and the surface rod's, with ρэ in place of ρ where the soil has layers.
    return book1988;
}

namespace {

// Items of item name, caption and form class.
void addRodSiblings(TCalcForm& form, const QString& ownClass,
                    std::initializer_list<std::tuple<const char*, const char*, const char*>> items)
{
    // The own class must be spelled as in the table, or the form would offer itself. With TVert2Fm
    // as the own class, five of the six vertical items are added. Captions are Cyrillic, hence the
    // UTF-8 conversion.
    for (auto [item, caption, cls] : items)
        if (QString::fromUtf8(cls) != ownClass)
            form.addSibling(QString::fromUtf8(item), QString::fromUtf8(caption), QString::fromUtf8(cls),
                            RodMethodBook(QString::fromUtf8(cls)));
}

}  // namespace

void AddVerticalRodSiblings(TCalcForm& form, const QString& ownClass)
{
    addRodSiblings(form, ownClass,
                   {{"popDVertFm", "Вертикальный заземлитель в земле...", "TDVertFm"},
                    {"popDVertFm1", "Вертикальный заземлитель в земле 1...", "TDVertFm1"},
                    {"popVert2Fm", "Вертикальный заземлитель в двухслойной земле 1...", "TVert2Fm"},
                    {"popVert2_1F", "Вертикальный заземлитель в двухслойной земле 2...", "TVert2_1F"},
                    {"popVert2_2F", "Вертикальный заземлитель в двухслойной земле 3...", "TVert2_2F"},
                    {"popVertNFrm", "Вертикальный заземлитель в многослойной земле (2-слойная модель)...", "TVertNFrm"}});
}

void AddSurfaceRodSiblings(TCalcForm& form, const QString& ownClass)
{
    // The class name in the third place also selects the book: TUVertNFm has one of its own, the
    // other two take the default.
    addRodSiblings(form, ownClass,
                   {{"popUVertFm", "Вертикальный заземлитель у поверхности земли...", "TUVertFm"},
                    {"popUVert2Fm", "Вертикальный заземлитель у поверхности двухслойной земли...", "TUVert2Fm"},
                    {"popUVertNFm", "Вертикальный заземлитель у поверхности многослойной земли (2-слойная модель)...",
                     "TUVertNFm"}});
}
