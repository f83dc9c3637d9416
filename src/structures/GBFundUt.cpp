/*
 * Computes the spreading resistance of a building's reinforced concrete foundation, R =
 * 0.52·k·ρэ/√S, and sets the working out as a memo and as a Word report. The factor k is 1, or
 * grows with the resistance Rи of a protective coating picked from two database tables. Choosing a
 * kind fills the thickness and layers lists, the variant current there writes Rи, and a change of
 * Rи recomputes k and then R. k is computed only while its field is enabled, so code that refills
 * the lists ticks the coating box for the duration and puts it back afterwards. Fitting works on
 * its own copies of the numbers and writes them into the fields at the end.
 */
#include "GBFundUt.h"

#include "BuildFundCalc.h"
#include "DataUnit1.h"
#include "Database.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "PekvParts.h"
#include "PokrutUn.h"
#include "SpinStep.h"
#include "StructureParts.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QToolButton>

namespace gbfundut {

// These texts are keys as well as captions: the constructor registers the fitting parameters under
// them and FitSet compares against them, so both sides must use the same constants.
const QString PekvParam = QStringLiteral("Эквивалентное удельное сопротивление грунта, Ом м");
const QString LengthParam = QStringLiteral("Длина здания, м");
const QString WidthParam = QStringLiteral("Ширина здания, м");
const QString AreaParam = QStringLiteral("Площадь здания, м2");
const QString AreaName = QStringLiteral("площади здания по периметру");

// Types ρ with its index э. The letter r set in the Symbol font appears as ρ; the index is a
// capital Э in a report with pictures, as in the drawn formulas, and a small one in a plain text
// report.
void rhoE(ReportWriter& word, bool pictures)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(pictures ? QStringLiteral("Э") : QStringLiteral("э"), word);
}

// The list of kinds shows its longest kind whole.
void fitKinds(QComboBox* box)
{
    // Measured with the box's own font, so it has to run again after each refill. An empty list
    // gets a minimum width of 40.
    int width = 0;
    for (int i = 0; i < box->count(); ++i) width = std::max(width, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    box->setMinimumWidth(width + 40);
}

// A variant of a coating as the messages name it: "<kind>", толщина 2 мм / слоев 3.
QString VariantText(const QString& kind, const QString& thickness, const QString& layers)
{
    // The thickness wins where both are given; a caller that wants the layers named passes an
    // empty thickness.
    return u'"' + kind + QStringLiteral("\", ") +
           (!thickness.isEmpty() ? QStringLiteral("толщина ") + thickness + QStringLiteral(" мм")
                                 : QStringLiteral("слоев ") + layers);
}

}  // namespace gbfundut

// The order matters in places: the widgets exist before they are declared to the base class, and
// the signals are connected after that. The closing chkPokrutieClick brings the coating fields
// into line with the box, which starts unticked.
TGBFundFm::TGBFundFm(QWidget* parent) : TBuildFundForm(parent)
{
    using structures::makeInput;
    using structures::makeLabel;
    using structures::makeOutput;
    setObjectName(QStringLiteral("GBFundFm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Железобетонный фундамент здания."));
    structures::disablePictureButtons(ButtonFrame1);
    // On this form the button opens the coating tables, see ButtonFrame1btnKIClick.
    ButtonFrame1->btnKI->setEnabled(true);
    ButtonFrame1->btnKI->setToolTip(QStringLiteral("Таблицы данных защитных покрытий"));
    frmEU1 = new TfrmEU(this);

    // The building.
    GroupBox1 = new QGroupBox(QStringLiteral(" Параметры здания "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* g1 = new QGridLayout(GroupBox1);
    lblA = makeLabel(GroupBox1, QStringLiteral("lblA"), QStringLiteral("а - длина , м:"));
    EditA = makeInput(GroupBox1, QStringLiteral("EditA"), QString());
    // Each entry names the member that receives the button, its object name and its step, so these
    // buttons change the length by 10, 1 and 0.1 m.
    structures::addSpinRow(g1, lblA, EditA, {{&btnA10, "btnA10", 10}, {&btnA1, "btnA1", 1}, {&btnA01, "btnA01", 0.1}});
    lblB = makeLabel(GroupBox1, QStringLiteral("lblB"), QStringLiteral("b - ширина , м:"));
    EditB = makeInput(GroupBox1, QStringLiteral("EditB"), QString());
    structures::addSpinRow(g1, lblB, EditB, {{&btnB10, "btnB10", 10}, {&btnB1, "btnB1", 1}, {&btnB01, "btnB01", 0.1}});
    lblS = makeLabel(GroupBox1, QStringLiteral("lblS"), QStringLiteral("S - площадь по периметру, м2:"));
    EditS = makeInput(GroupBox1, QStringLiteral("EditS"), QStringLiteral("100"));
    structures::addSpinRow(g1, lblS, EditS,
                           {{&btnS100, "btnS100", 100}, {&btnS10, "btnS10", 10}, {&btnS1, "btnS1", 1}, {&btnS01, "btnS01", 0.1}});

    // ρэ.
    QWidget* soilRow =
        structures::makePekvRow(this, QStringLiteral("lblPekv"), {lblPekv, EditPekv, btnP100, btnP10, btnP1, btnPekv});
    lblPekv->setWordWrap(true);
    structures::lineUpRows({GroupBox1, soilRow});

    // The coating.
    grpPokrutie = new QGroupBox(QStringLiteral(" Параметры защитного покрытия фундамента "), this);
    grpPokrutie->setObjectName(QStringLiteral("grpPokrutie"));
    auto* gp = new QGridLayout(grpPokrutie);
    chkPokrutie = new QCheckBox(QStringLiteral("Учет влияния защитного покрытия фундамента"), grpPokrutie);
    chkPokrutie->setObjectName(QStringLiteral("chkPokrutie"));
    gp->addWidget(chkPokrutie, 0, 0, 1, 2);
    // The lists are not editable, so their current text is either the text of an item or empty.
    // The code below relies on this when it takes an empty text for "no such value here".
    const auto combo = [this](const char* name) {
        auto* c = new QComboBox(grpPokrutie);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(false);
        return c;
    };
    lblVid = makeLabel(grpPokrutie, QStringLiteral("lblVid"), QStringLiteral("Вид защитного покрытия: "));
    cmbVid = combo("cmbVid");
    // The kinds are long: the list grows with the longest.
    cmbVid->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblTol = makeLabel(grpPokrutie, QStringLiteral("lblTol"), QStringLiteral("Толщина защитного покрытия, мм: "));
    cmbTol = combo("cmbTol");
    lblSloev = makeLabel(grpPokrutie, QStringLiteral("lblSloev"), QStringLiteral("Количество слоев защитного покрытия, шт.: "));
    cmbSloev = combo("cmbSloev");
    lblVar = makeLabel(grpPokrutie, QStringLiteral("lblVar"), QStringLiteral("Вариант антикоррозионной защиты поверхности: "));
    EditVar = makeOutput(grpPokrutie, QStringLiteral("EditVar"));
    lblRi = makeLabel(grpPokrutie, QStringLiteral("lblRi"), QStringLiteral("Rи - электрическое сопротивление покрытия, Ом м2: "));
    EditRi = makeOutput(grpPokrutie, QStringLiteral("EditRi"));
    lblSreda = makeLabel(grpPokrutie, QStringLiteral("lblSreda"), QStringLiteral("Среда: "));
    EditSreda = makeOutput(grpPokrutie, QStringLiteral("EditSreda"));
    EditSreda->setMaximumWidth(160);
    lblK = makeLabel(grpPokrutie, QStringLiteral("lblK"), QStringLiteral("k - коэффициент влияния защитного покрытия: "));
    EditK = makeOutput(grpPokrutie, QStringLiteral("EditK"));
    gp->addWidget(lblVid, 1, 0);
    gp->addWidget(cmbVid, 1, 1);
    // Row 0 holds the check box and row 1 the kind, so the remaining pairs start at 2. The label
    // and its field share a row, and the counter moves on with the field.
    int row = 2;
    for (auto [l, w] : std::initializer_list<std::pair<QLabel*, QWidget*>>{
             {lblTol, cmbTol}, {lblSloev, cmbSloev}, {lblVar, EditVar}, {lblRi, EditRi}, {lblSreda, EditSreda}, {lblK, EditK}}) {
        gp->addWidget(l, row, 0);
        gp->addWidget(w, row++, 1, Qt::AlignLeft);
    }

    // The result.
    auto* tail = new QWidget(this);
    auto* gt = new QGridLayout(tail);
    gt->setContentsMargins(0, 0, 0, 0);
    lblVS1 = makeLabel(tail, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    EditVS1 = makeOutput(tail, QStringLiteral("EditVS1"));
    // The row number is kept so that the calculate button lands beside the result.
    const int resultRow = structures::addBoldRow(gt, lblVS1, EditVS1);
    btnScore = MakeScoreButton(tail);
    gt->addWidget(btnScore, resultRow, 2);
    gt->setColumnStretch(3, 1);

    // The calculation order.
    const structures::OrderPanel order =
        structures::makeOrderPanel(this, QStringLiteral("Label3"), QStringLiteral("PanelRaschet"));
    Label3 = order.label;
    Memo1 = order.memo;
    chkPekv = order.chkPekv;
    structures::layOutBesideOrder(this, ButtonFrame1, {GroupBox1, soilRow, grpPokrutie, tail}, order.box, frmEU1);

    // The skeleton's declarations.
    setInstallationFrame(frmEU1);
    setResult(EditVS1, btnScore);
    setSavedCalculation(30, QStringLiteral("Железобетонный фундамент 1."));
    addRequiredField(EditS);
    addRequiredField(EditPekv);
    addCheck(EditPekv, Check::PositiveFloat, QStringLiteral("эквивалентного удельного сопротивления грунта"));
    // The formula divides by √S: a zero area is refused as well as an empty one.
    addCheck(EditS, Check::PositiveFloat, gbfundut::AreaName);
    // k is an output that ComputeK leaves empty when Rи, ρэ or S is not a positive number. With
    // the coating counted, such an empty k stops the calculation here; without it k plays no part
    // and the condition passes.
    addCondition([this](const FormValues&) {
        double k = 0;
        return refuseUnless(!coating() || PositiveFieldNumber(EditK, k), QStringLiteral("Ошибка. Коэффициент влияния защитного покрытия k не определен. Выберите вариант "
                                      "защитного покрытия с электрическим сопротивлением Rи больше 0 или отключите учет "
                                      "влияния защитного покрытия фундамента."));
    });

    addStoredEdit(EditPekv, QStringLiteral("P"), QString());
    addStoredEdit(EditA, QStringLiteral("A"), QString());
    addStoredEdit(EditB, QStringLiteral("B"), QString());
    addStoredEdit(EditS, QStringLiteral("S"), QString());
    // Builds the restorer of one list: it selects the stored text and then runs the list's change
    // handler, as a choice by hand would. The box is ticked first because ComputeK does nothing
    // while the coating fields are disabled.
    const auto storedCombo = [this](QComboBox* box, void (TGBFundFm::*change)()) {
        return [this, box, change](const QString& t) {
            chkPokrutie->setChecked(true);
            chkPokrutieClick();
            selectCoatingText(box, t);
            (this->*change)();
            // A stored variant its kind no longer holds is named, no other one shown in its place.
            if (box != cmbVid && box->currentIndex() < 0 && !t.isEmpty() && cmbVid->currentIndex() >= 0) {
                // For a stored layers count the thickness is passed empty, so that VariantText
                // names the layers: a stored 3 from cmbSloev reads "слоев 3", while a stored 2
                // from cmbTol reads "толщина 2 мм".
                missingVariant_ = gbfundut::VariantText(cmbVid->currentText(), box == cmbTol ? t : QString(), t);
                // Drops the variant that the kind's restorer selected, so that its Rи does not
                // enter the result under the saved calculation's name.
                clearVariant();
            }
        };
    };
    // The kind has to be restored before the thickness and the layers: its handler refills both
    // lists, which would discard a selection made in them earlier.
    addStored(QStringLiteral("Construct"), QString(), [this] { return QVariant(cmbVid->currentText()); },
              storedCombo(cmbVid, &TGBFundFm::cmbVidChange));
    addStored(QStringLiteral("D1"), QString(), [this] { return QVariant(cmbTol->currentText()); },
              storedCombo(cmbTol, &TGBFundFm::cmbTolChange));
    addStored(QStringLiteral("Razmer"), QString(), [this] { return QVariant(cmbSloev->currentText()); },
              storedCombo(cmbSloev, &TGBFundFm::cmbSloevChange));
    // This restorer has to run after those of the three lists, since each of them leaves the box
    // ticked; here the box gets its saved state.
    addStored(QStringLiteral("N"), QString(), [this] { return QVariant(chkPokrutie->isChecked() ? 1 : 0); },
              [this](const QString& t) {
                  // k is brought up to date before the box can be unticked, because afterwards
                  // ComputeK returns at once.
                  ComputeK();
                  // A value that is empty or not a number counts as 0 and leaves the coating out.
                  chkPokrutie->setChecked(num::parseOr(t, 0) != 0);
                  chkPokrutieClick();
              });
    setStoredShownIn(QStringLiteral("N"), chkPokrutie);
    // Captions and storage keys alternate. Each key must be one registered above, so a new stored
    // value needs its pair here to appear in the history.
    setHistoryList({QStringLiteral("Эквивалентное сопротивление земли, Ом м:"), QStringLiteral("P"),
                    QStringLiteral("Длина фундамента, м:"), QStringLiteral("A"),
                    QStringLiteral("Ширина фундамента, м:"), QStringLiteral("B"),
                    QStringLiteral("Площадь фундамента, м2:"), QStringLiteral("S"),
                    QStringLiteral("Учет влияния защитного покрытия  (1 - да, 0 - нет):"), QStringLiteral("N"),
                    QStringLiteral("Вид защитного покрытия:"), QStringLiteral("Construct"),
                    QStringLiteral("Толщина защитного покрытия, мм: "), QStringLiteral("D1"),
                    QStringLiteral("Количество слоев защитного покрытия, шт.: "), QStringLiteral("Razmer")});

    // Fitting: ρэ always; a and b while both are given, S otherwise (a sweep offers its own).
    addPekvFitParam(gbfundut::PekvParam);
    addBuildingFitParams(gbfundut::LengthParam, gbfundut::WidthParam, gbfundut::AreaParam);
    addBuildingSiblings(QStringLiteral("popMKFundFm"), QStringLiteral("Фундаментное поле здания с металлическими колоннами..."),
                        QStringLiteral("TMKFundFm"));

    // Change handling.
    connectBuildingInputs();
    // The link from a chosen variant to the result: showVariant writes Rи, and this handler
    // carries it on to k and R. Code that clears Rи blocks the signal and calls ComputeK itself,
    // so clearing starts no calculation from here.
    connect(EditRi, &QLineEdit::textChanged, this, [this] {
        ComputeK();
        AutoStep();
    });
    connect(chkPekv, &QCheckBox::clicked, this, [this] { recalculateIfAuto(); });
    // clicked is emitted for the user's click and not for setChecked, so code that sets the box
    // must call chkPokrutieClick itself.
    connect(chkPokrutie, &QCheckBox::clicked, this, [this] {
        chkPokrutieClick();
        AutoStep();
    });
    connect(cmbVid, &QComboBox::activated, this, [this] { cmbVidChange(); });
    // activated comes from a choice by the user and not from setCurrentIndex. Refilling the lists
    // therefore leaves sloevChosenLast_ as the user's last choice set it, and does not drop the
    // name of a missing variant through this handler.
    connect(cmbTol, &QComboBox::activated, this, [this] {
        sloevChosenLast_ = false;
        missingVariant_.clear();
        cmbTolChange();
    });
    connect(cmbSloev, &QComboBox::activated, this, [this] {
        sloevChosenLast_ = true;
        missingVariant_.clear();
        cmbSloevChange();
    });
    connect(frmEU1->chkInclude, &QCheckBox::clicked, this, [this] { recalculateIfAuto(); });
    chkPokrutieClick();
    resize(900, 560);
}

QString TGBFundFm::areaName() const { return gbfundut::AreaName; }

bool TGBFundFm::coating() const { return chkPokrutie->isChecked(); }

// The check boxes for the soil lines and for the installation come here: with automatic
// calculation on, the texts are written anew at once, otherwise they wait for the button.
void TGBFundFm::recalculateIfAuto()
{
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
}

void TGBFundFm::SyncInstallationRo()
{
    // isVisibleTo asks whether the frame itself is shown within the form, so the answer does not
    // depend on the form being open on the screen.
    frmEU1->SyncRoText(ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this), EditPekv->text(),
                       QStringLiteral("эквивалентному удельному сопротивлению грунта"));
}

// The enabled state set here is what ComputeK tests, so the fields are switched first and k is
// computed after. When the box is unticked, k keeps its last text, and Compute takes 1 in its
// place.
void TGBFundFm::chkPokrutieClick()
{
    const bool on = coating();
    for (QWidget* w : std::initializer_list<QWidget*>{lblVid, cmbVid, lblTol, cmbTol, lblSloev, cmbSloev, lblVar, EditVar,
                                                      lblSreda, EditSreda, lblRi, EditRi, lblK, EditK})
        w->setEnabled(on);
    ComputeK();
}

// Recomputes k from the texts of three fields, so it has to run after any change of ρэ, S or Rи.
// For example, with Rи = 50, ρэ = 100 and S = 400: k = 1 + 3.27·50 / (100·20) = 1.08175. If one of
// the three is missing or not positive, k is emptied rather than left at an old value.
void TGBFundFm::ComputeK()
{
    if (!EditK->isEnabled()) return;
    double pekv = 0, ri = 0, s = 0;
    if (PositiveFieldNumber(EditPekv, pekv) && PositiveFieldNumber(EditRi, ri) && PositiveFieldNumber(EditS, s))
        EditK->setText(num::computed(gbfund::ComputeK(ri, pekv, s)));
    else
        EditK->clear();
}

// --- the coating lists --------------------------------------------------------------------------

void TGBFundFm::selectCoatingText(QComboBox* box, const QString& text)
{
    // findText gives -1 for a text the list does not hold, and the list is then left with nothing
    // selected.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
}

namespace {
// The coating kinds as items carrying their Kod: two kinds of one name are two kinds.
void gbfundFillKinds(QComboBox* box, DbTable* kinds)
{
    box->clear();
    // The pass leaves the table past its last record, so a kind has to be located again before its
    // variants are read; refillCoatingLists does that.
    for (kinds->first(); !kinds->eof(); kinds->next())
        box->addItem(kinds->asString(QStringLiteral("Vid")), kinds->value(QStringLiteral("Kod")));
}

// The kinds' table on the kind `kind` of the list: the record of its current item where the
// item reads `kind`, else the first of the name.
bool gbfundLocateKind(DbTable* kinds, const QComboBox* box, const QString& kind)
{
    // Two kinds may share a name, so the key of the current item is used, but only if that item
    // really reads the wanted name.
    const QVariant kod = box->currentText() == kind ? box->currentData() : QVariant();
    if (kod.isValid() && kinds->locate(QStringLiteral("Kod"), kod)) return true;
    return kinds->locate(QStringLiteral("Vid"), kind);
}

// The item of the kind chosen before by its Kod, under whatever name it holds now (another kind
// may hold the one it read); by its name `kind` where it was chosen by none. -1 once it is gone.
int gbfundKindItem(const QComboBox* box, const QVariant& kod, const QString& kind)
{
    return kod.isValid() ? box->findData(kod) : box->findText(kind, Qt::MatchExactly);
}
}  // namespace

// A kind chosen in the list starts with its first variant: the null texts and the invalid key tell
// refillCoatingLists that there is nothing to keep. A missing kind or variant reported before is
// forgotten, as the user has now chosen. If the kind cannot be located, nothing changes.
void TGBFundFm::cmbVidChange()
{
    DbTable* kinds = DataModule2 ? DataModule2->tblPokrutie0 : nullptr;
    if (!kinds || !gbfundLocateKind(kinds, cmbVid, cmbVid->currentText())) return;
    missingKind_.clear();
    missingVariant_.clear();
    refillCoatingLists(cmbVid->currentText(), QString(), QString(), QVariant());
}

// Fills the thickness and layers lists with the variants of a kind and picks the one to show. A
// valid key decides alone; without one the old texts are looked for, and the first variant is
// taken if they are not found. It ends by writing the variant's values into the output fields,
// which through Rи also updates k.
void TGBFundFm::refillCoatingLists(const QString& kind, const QString& thickness, const QString& layers,
                                   const QVariant& variant)
{
    DbTable* kinds = DataModule2 ? DataModule2->tblPokrutie0 : nullptr;
    DbTable* variants = DataModule2 ? DataModule2->tblPokrutie1 : nullptr;
    if (!kinds || !variants) return;
    // The items carry their variant's Kod: the variant chosen is kept by it under the thickness or
    // layers it holds now, and is missing once gone (a text would find another variant).
    const auto fill = [variant](QComboBox* box, DbTable* t, const QString& field, const QString& keep) {
        box->clear();
        // Both lists get one item per variant in the same order and with the same key, so one key
        // selects matching items in both.
        for (t->first(); !t->eof(); t->next()) box->addItem(t->asString(field), t->value(QStringLiteral("Kod")));
        if (variant.isValid()) {
            // findData gives -1 for a key that is gone, which the check after both fills turns
            // into a missing variant.
            box->setCurrentIndex(box->findData(variant));
            return;
        }
        // A null text means that there is nothing to keep, while an empty one is a real value to
        // look for: a variant without a thickness has an empty item.
        const int at = keep.isNull() ? -1 : box->findText(keep, Qt::MatchExactly);
        box->setCurrentIndex(at >= 0 ? at : (box->count() > 0 ? 0 : -1));
    };
    // The kind's record is made current before the lists are read, because the loop in fill
    // applies no filter of its own. A null kind leaves the table where it stands.
    if (!kind.isNull() && !gbfundLocateKind(kinds, cmbVid, kind)) kinds->first();
    fill(cmbTol, variants, QStringLiteral("Tol"), thickness);
    fill(cmbSloev, variants, QStringLiteral("Sloev"), layers);
    if (variant.isValid() && cmbTol->currentIndex() < 0) {
        // Gone (deleted here or in another copy): no other variant stands in for it.
        missingVariant_ = gbfundut::VariantText(cmbVid->currentText(), thickness, layers);
        clearVariant();
        return;
    }
    // The variant shown follows the list chosen last.
    if (sloevChosenLast_) {
        // Both handlers write the same three output fields, so the second call decides what stays
        // in view; here that is the layers list, and the thickness list in the other branch.
        cmbTolChange();
        cmbSloevChange();
    } else {
        cmbSloevChange();
        cmbTolChange();
    }
}

// Shows the values of the variant current in the given list, found by the item's key and not its
// text. A list with no selection or an empty item changes nothing, so the values written by the
// other list stay.
void TGBFundFm::showVariant(const QComboBox* box)
{
    DbTable* variants = DataModule2 ? DataModule2->tblPokrutie1 : nullptr;
    if (!variants || box->currentText().isEmpty() || !variants->locate(QStringLiteral("Kod"), box->currentData())) return;
    EditVar->setText(variants->asString(QStringLiteral("Var")));
    EditRi->setText(variants->asString(QStringLiteral("Ri")));
    EditSreda->setText(variants->asString(QStringLiteral("Sreda")));
}

void TGBFundFm::cmbTolChange() { showVariant(cmbTol); }

void TGBFundFm::cmbSloevChange() { showVariant(cmbSloev); }

// The key of the chosen variant, or an invalid value when there is none. Callers save it before
// the lists are refilled, since refilling destroys the items it is read from.
QVariant TGBFundFm::variantKey() const
{
    // The one of the list chosen last that names a variant.
    const QComboBox* last = sloevChosenLast_ ? cmbSloev : cmbTol;
    const QComboBox* other = sloevChosenLast_ ? cmbTol : cmbSloev;
    // A variant given by its layers has an empty thickness. If the thickness list was chosen last
    // and reads empty, the key therefore comes from the layers list.
    const QComboBox* box = !last->currentText().isEmpty() ? last : other;
    return box->currentIndex() >= 0 ? box->currentData() : QVariant();
}

// Leaves the items in both lists, so that the user can pick another variant, and takes away the
// selection and its values. With the coating on, k becomes empty too, and the calculation is
// refused until a variant is chosen.
void TGBFundFm::clearVariant()
{
    cmbTol->setCurrentIndex(-1);
    cmbSloev->setCurrentIndex(-1);
    for (QLineEdit* e : {EditVar, EditRi, EditSreda}) {
        // Without the block, clearing Rи would run its change handler and could start an automatic
        // calculation halfway through the clearing.
        const QSignalBlocker quiet(e);
        e->clear();
    }
    ComputeK();
}

void TGBFundFm::ActivateFields()
{
    // The lists are refilled from the tables (they may have been edited meanwhile), keeping
    // the user's kind, thickness and layers while they exist, so the result stays.
    const bool was = coating();
    // Read before the refill, which empties the lists. The texts serve as a fallback and in
    // messages; the keys find the records again even if they were renamed.
    const QString kind = cmbVid->currentText(), thickness = cmbTol->currentText(), layers = cmbSloev->currentText();
    const QVariant kod = cmbVid->currentData(), variant = variantKey();
    // An empty list means that no kind has been loaded yet, and then the first kind is offered.
    // Later an empty selection is respected.
    const bool first = cmbVid->count() == 0;
    // Ticked for the time of the refill so that ComputeK does its work; the user's own setting is
    // put back below.
    chkPokrutie->setChecked(true);
    chkPokrutieClick();
    refillKinds(kod, kind, thickness, layers, variant, first);
    ComputeK();
    chkPokrutie->setChecked(was);
    chkPokrutieClick();
    // Without an area the button for ρэ stays disabled.
    btnPekv->setEnabled(!EditS->text().isEmpty());
    setStepOnActivation(true);
}

// Reads the kinds anew and restores the earlier choice by key. There are three outcomes: the kind
// is gone and the coating is cleared, a variant already reported missing stays missing, or the
// lists are refilled with the earlier variant. The table refresh is skipped unless the table is in
// browse state, so a record being edited is left alone.
void TGBFundFm::refillKinds(const QVariant& kod, const QString& kind, const QString& thickness, const QString& layers,
                            const QVariant& variant, bool first)
{
    DbTable* kinds = DataModule2 ? DataModule2->tblPokrutie0 : nullptr;
    if (!kinds) return;
    // The kinds and their variants as the database holds them now (another copy may have changed them).
    for (DbTable* t : {kinds, DataModule2->tblPokrutie1})
        if (t && t->state() == DbState::Browse) t->refresh();
    gbfundFillKinds(cmbVid, kinds);
    gbfundut::fitKinds(cmbVid);
    // The first filling takes the first kind, if there is one; later ones look for the earlier
    // choice and give -1 when it no longer exists.
    const int at = first ? (cmbVid->count() > 0 ? 0 : -1) : gbfundKindItem(cmbVid, kod, kind);
    cmbVid->setCurrentIndex(at);
    if (at < 0) {
        // Gone (deleted here or in another copy): no other kind's variant stands in for it.
        if (!kind.isEmpty()) missingKind_ = kind;
        clearCoating();
        return;
    }
    missingKind_.clear();
    if (!missingVariant_.isEmpty() && !variant.isValid()) {  // still gone: named until the user chooses
        // The refill selects the first variant by itself, so the selection has to be cleared right
        // after; the items stay for the user to choose from.
        refillCoatingLists(cmbVid->currentText(), QString(), QString(), QVariant());
        clearVariant();
        return;
    }
    missingVariant_.clear();
    // On the first filling null texts and an invalid key are passed, which makes
    // refillCoatingLists take the first variant.
    refillCoatingLists(cmbVid->currentText(), first ? QString() : thickness, first ? QString() : layers,
                       first ? QVariant() : variant);
}

// Goes further than clearVariant: the thickness and layers lists lose their items too, because
// they belong to the kind that is no longer selected.
void TGBFundFm::clearCoating()
{
    cmbVid->setCurrentIndex(-1);
    cmbTol->clear();
    cmbSloev->clear();
    for (QLineEdit* e : {EditVar, EditRi, EditSreda}) {
        const QSignalBlocker quiet(e);
        e->clear();
    }
    ComputeK();
}

// Checks the chosen kind and variant against the database and brings the lists into line with it.
// The result is false when the coating is counted but its kind or variant is gone; show decides
// whether the user is told. A missing coating does not matter while the box is unticked.
bool TGBFundFm::FollowOwnRecords(bool show)
{
    const QVariant kod = cmbVid->currentData();
    if (cmbVid->currentIndex() >= 0 && kod.isValid()) {
        // Asked of the database directly and not of the open table, so that a change made
        // elsewhere since the last refresh is seen.
        const QVariant now = db::scalar(QStringLiteral("SELECT Vid FROM pokrutie0 WHERE Kod = ?"), {kod});
        if (!now.isValid()) {
            missingKind_ = cmbVid->currentText();
            clearCoating();
        } else if (now.toString() != cmbVid->currentText()) {
            // A renamed kind is still the same record, so only the item's text changes and the
            // selection stays.
            cmbVid->setItemText(cmbVid->currentIndex(), now.toString());
        }
    }
    if (coating() && cmbVid->currentIndex() >= 0 && variantKey().isValid()) {
        // The variant chosen as the table holds it now: gone, or its thickness or layers edited,
        // the lists and its values are read again.
        QSqlQuery q = db::query(QStringLiteral("SELECT Kod0, Tol, Sloev FROM pokrutie1 WHERE Kod = ?"), {variantKey()});
        // The comparison is made on texts as the lists show them: the thickness goes through
        // num::general, and a NULL thickness equals the empty item. The kind's key is compared as
        // well, which catches a variant moved to another kind.
        const bool same = q.next() && q.value(0) == cmbVid->currentData() &&
                          (q.value(1).isNull() ? QString() : num::general(q.value(1).toDouble())) == cmbTol->currentText() &&
                          q.value(2).toString() == cmbSloev->currentText();
        if (!same) {
            // Rи may change during the refill; its handler is held back so that no automatic
            // calculation starts from within this check, and k is computed explicitly afterwards.
            const QSignalBlocker quiet(EditRi);
            refillKinds(cmbVid->currentData(), cmbVid->currentText(), cmbTol->currentText(), cmbSloev->currentText(),
                        variantKey(), false);
            ComputeK();
        }
    }
    // The lists have been brought up to date by now, but with the coating off nothing in them can
    // stop the calculation.
    if (!coating()) return true;
    QString missing;
    // The kind comes first: without it there are no variants to choose from. The variant is
    // reported only when its kind is still selected.
    if (cmbVid->currentIndex() < 0 && !missingKind_.isEmpty())
        missing = QStringLiteral("Защитное покрытие \"%1\" в таблице защитных покрытий не найдено. Выберите вид защитного "
                                 "покрытия").arg(missingKind_);
    else if (cmbVid->currentIndex() >= 0 && !variantKey().isValid() && !missingVariant_.isEmpty())
        missing = QStringLiteral("Вариант защитного покрытия %1, в таблице защитных покрытий не найден. Выберите толщину "
                                 "или количество слоев защитного покрытия").arg(missingVariant_);
    if (missing.isEmpty()) return true;
    if (show)
        msg::error(QStringLiteral("Ошибка. ") + missing +
                   QStringLiteral(" или отключите учет влияния защитного покрытия фундамента."));
    return false;
}

void TGBFundFm::ButtonFrame1btnKIClick()
{
    // The selection is remembered before the dialog opens, since its tables may be changed there
    // and the lists are rebuilt after it closes.
    const QString kind = cmbVid->currentText(), thickness = cmbTol->currentText(), layers = cmbSloev->currentText();
    const QVariant kod = cmbVid->currentData(), variant = variantKey();
    DbTable* kinds = DataModule2 ? DataModule2->tblPokrutie0 : nullptr;
    DbTable* variants = DataModule2 ? DataModule2->tblPokrutie1 : nullptr;
    // Puts the tables on the records chosen in the form before the dialog opens.
    if (kinds && variants && gbfundLocateKind(kinds, cmbVid, kind)) {
        if (!thickness.isEmpty()) variants->locate(QStringLiteral("Tol"), thickness);
        if (!layers.isEmpty()) variants->locate(QStringLiteral("Sloev"), layers);
    }
    // exec returns when the dialog is closed, so the refill below reads the tables with the edits
    // made in it.
    dlg::ensure(PokrutFm)->exec();
    const bool was = coating();
    // As in ActivateFields, the box is ticked while the lists are refilled and then returned to
    // the user's setting; the recalculation waits until that setting is back.
    chkPokrutie->setChecked(true);
    chkPokrutieClick();
    refillKinds(kod, kind, thickness, layers, variant, false);
    ComputeK();
    chkPokrutie->setChecked(was);
    chkPokrutieClick();
    AutoStep();
}

// --- calculation ----------------------------------------------------------------------------------

bool TGBFundFm::Compute()
{
    const double s = FieldNumber(EditS), pekv = FieldNumber(EditPekv);
    // With the coating off k is 1, whatever text EditK still holds.
    const double k = coating() ? FieldNumber(EditK) : 1;
    // With S = 400, ρэ = 100 and no coating: 0.52·100/20 = 2.6 Ом. The result has at most two
    // decimals and must be in its field before the calculation order is written, which reads it
    // from there.
    EditVS1->setText(num::format(QStringLiteral("0.##"), gbfund::ComputeR(k, s, pekv)));
    WriteCalculationOrder();
    return true;
}

void TGBFundFm::ClearResultExtra() { Memo1->clear(); }

// Writes the memo from the texts of the fields, not from the numbers, so it quotes exactly what
// the user sees. It has to run after the result is set, as Compute and FitWriteBack do.
void TGBFundFm::WriteCalculationOrder()
{
    if (EditPekv->text().isEmpty() || EditS->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Заполнение всех параметров обязательно."));
        return;
    }
    QStringList m;
    // The list is built anew along with the memo and holds triples: name, symbol, value. Every
    // addition has to keep three entries together.
    MemoParamList.clear();
    const auto param = [](const QString& name, const QString& symbol, const QString& value) {
        MemoParamList << name << symbol << value;
    };
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    if (frmEU1->chkInclude->isChecked()) MemoWriteInstallationParagraph(eu, m);
    const QString s = EditS->text();
    m << QString();
    m << QStringLiteral("Площадь производственного здания из сборного железобетона: S = ") + s + QStringLiteral(" кв. м.");
    param(QStringLiteral("Площадь производственного здания"), QStringLiteral("S"), s);
    m << QString();
    // The soil part either shows how ρэ was obtained or just states its value; in both cases ρэ is
    // taken from the same field.
    if (chkPekv->isChecked()) {
        soil.orderLines(s, EditPekv->text(), m, MemoParamList);
    } else {
        m << QStringLiteral("Эквивалентное удельное сопротивление грунта: pэ = ") + EditPekv->text() + QStringLiteral(" Ом м.");
        param(QStringLiteral("Эквивалентное удельное сопротивление грунта"), QStringLiteral("pэ"), EditPekv->text());
    }
    m << QString();
    const QString pekv = EditPekv->text(), k = EditK->text();
    if (coating()) {
        m << QStringLiteral("Параметры защитного покрытия железобетонного фундамента здания:");
        m << QStringLiteral("- вид защитного покрытия: ") + cmbVid->currentText() + u';';
        // A variant may be given by thickness or by layers, so the line for an empty value is left
        // out.
        if (!cmbTol->currentText().isEmpty())
            m << QStringLiteral("- толщина защитного покрытия: ") + cmbTol->currentText() + QStringLiteral(" мм;");
        if (!cmbSloev->currentText().isEmpty())
            m << QStringLiteral("- количество слоев защитного покрытия: ") + cmbSloev->currentText() + QStringLiteral(" шт.;");
        m << QStringLiteral("- вариант антикоррозионной защиты поверхности: ") + EditVar->text() + u';';
        m << QStringLiteral("- электрическое сопротивление покрытия: Rи = ") + EditRi->text() + QStringLiteral(" Ом м2;");
        m << QStringLiteral("- среда: ") + EditSreda->text() + u';';
        m << QStringLiteral("- коэффициент влияния защитного покрытия:");
        m << QStringLiteral("k = 1+3,27*Rи / (pэ*Корень(S));");
        m << QStringLiteral("k = 1+3,27*") + EditRi->text() + QStringLiteral(" / (") + pekv + QStringLiteral("*Корень(") + s
                 + QStringLiteral(")) = ") + k + u'.';
        param(QStringLiteral("электрическое сопротивление покрытия"), QStringLiteral("Rи"), EditRi->text());
        param(QStringLiteral("коэффициент влияния защитного покрытия"), QStringLiteral("k"), k);
        m << QString();
    }
    const QString r = EditVS1->text();
    m << QStringLiteral("Сопротивление растеканию железобетонного фундамента здания:");
    // The formula is printed without k when the coating is off, in keeping with the k = 1 used by
    // Compute.
    if (coating()) {
        m << QStringLiteral("Rр = 0,52 * k * pэ / Корень(S);");
        m << QStringLiteral("Rр = 0,52 * ") + k + QStringLiteral(" * ") + pekv + QStringLiteral(" / Корень(") + s
                 + QStringLiteral(") = ") + r + QStringLiteral(" Ом.");
    } else {
        m << QStringLiteral("Rр = 0,52 * pэ / Корень(S);");
        m << QStringLiteral("Rр = 0,52 * ") + pekv + QStringLiteral(" / Корень(") + s + QStringLiteral(") = ") + r
                 + QStringLiteral(" Ом.");
    }
    param(QStringLiteral("Сопротивление растеканию железобетонного фундамента здания"), QStringLiteral("Rр"), r);
    // The conclusion on the installation is written only when the installation is included, as is
    // its opening paragraph above.
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(eu, ReportObjectName(), QStringLiteral("Rр"), FieldNumber(EditVS1), m);
    Memo1->setPlainText(m.join(u'\n'));
}

// --- fitting ----------------------------------------------------------------------------------------

void TGBFundFm::FitStart()
{
    // Fitting varies these copies, so the form keeps its inputs until FitWriteBack.
    fitPekv_ = FieldNumber(EditPekv);
    fitA_ = num::parseOr(EditA->text(), 0);
    fitB_ = num::parseOr(EditB->text(), 0);
    fitS_ = num::parseOr(EditS->text(), 0);
    // Without a coating k stays 1 for the whole fit, since FitCompute recomputes it only when the
    // coating is counted.
    fitRi_ = coating() ? num::parseOr(EditRi->text(), 0) : 0;
    fitK_ = coating() ? num::parseOr(EditK->text(), 0) : 1;
    // Marks that no step has given a result yet; FitWriteBack tests for the same value.
    fitR_ = -1000;
}

// Sets the one parameter being varied; a name that matches none of the four is ignored.
void TGBFundFm::FitSet(const QString& name, double value)
{
    if (name == gbfundut::PekvParam) fitPekv_ = value;
    else if (name == gbfundut::LengthParam) fitA_ = value;
    else if (name == gbfundut::WidthParam) fitB_ = value;
    else if (name == gbfundut::AreaParam) fitS_ = value;
}

FitStep TGBFundFm::FitCompute()
{
    // S as the form shows it for a and b, so the answer written back computes the same R.
    if (fitA_ > 0 && fitB_ > 0) fitS_ = num::parseOr(buildfund::AreaText(fitA_, fitB_), 0);
    // Written as a negated comparison, so that a value that is not a number is refused along with
    // zero and negative ones. Both values end up in a denominator or under the root.
    if (!(fitS_ > 0) || !(fitPekv_ > 0)) return FitStep::violated();
    if (coating()) {
        if (!(fitRi_ > 0)) return FitStep::violated();
        // k depends on both ρэ and S, so it has to follow each step. When S grows from 400 to 900
        // with Rи = 50 and ρэ = 100, k falls from 1.08175 to 1 + 163.5/3000 = 1.0545.
        fitK_ = gbfund::ComputeK(fitRi_, fitPekv_, fitS_);
    }
    fitR_ = gbfund::ComputeR(fitK_, fitS_, fitPekv_);
    return FitStep::result(fitR_);
}

void TGBFundFm::FitWriteBack(const FitOutcome& outcome)
{
    EditPekv->setText(num::general(fitPekv_));
    // A zero here means that the field held no usable number, and its text is then left as it was.
    if (fitA_ != 0) EditA->setText(num::general(fitA_));
    if (fitB_ != 0) EditB->setText(num::general(fitB_));
    // With both sides given, the area is written by the same AreaText that FitCompute used, so the
    // shown S is the one the answer was computed with.
    if (fitS_ != 0) EditS->setText(fitA_ > 0 && fitB_ > 0 ? buildfund::AreaText(fitA_, fitB_) : num::general(fitS_));
    if (coating()) EditK->setText(num::general(fitK_));
    // Both tests are needed: a violated step leaves fitR_ at the value of an earlier step, and a
    // fit without any successful step leaves the mark set by FitStart.
    if (outcome.violated || fitR_ == -1000) {
        ClearResult();
        return;
    }
    EditVS1->setText(num::general(fitR_));
    // Comes after the result is written, because the memo takes R from its field.
    WriteCalculationOrder();
}

// --- reports ------------------------------------------------------------------------------------

void TGBFundFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The report quotes the fields as they stand and computes nothing, so it agrees with the form.
    const QString s = EditS->text(), pekv = EditPekv->text(), k = EditK->text(), r = EditVS1->text();
    // One counter serves the soil part and all the formula pictures below, so it must not be
    // started again between them.
    int counter = 0;
    WordTypeText(QStringLiteral("\rПлощадь производственного здания из сборного железобетона: S = ") + s + QStringLiteral(" м"),
                 word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r\r"), word);
    // Reports progress after each finished section: the area, the soil and the coating. The
    // coating step is reported even when there is no coating, which keeps the number of steps the
    // same.
    advance();
    if (chkPekv->isChecked()) {
        soil.writeReport(word, pictures, counter, s, pekv);
        WordTypeText(QStringLiteral("\r"), word);
    } else {
        WordTypeText(QStringLiteral("Эквивалентное удельное электрическое сопротивление земли: "), word);
        gbfundut::rhoE(word, pictures);
        WordTypeText(QStringLiteral(" = ") + pekv + QStringLiteral(" Ом м.\r\r"), word);
    }
    advance();
    if (coating()) {
        WordTypeText(QStringLiteral("Параметры защитного покрытия железобетонного фундамента здания:\r- вид защитного "
                                    "покрытия: ")
                         + cmbVid->currentText() + QStringLiteral(";\r"),
                     word);
        if (!cmbTol->currentText().isEmpty())
            WordTypeText(QStringLiteral("- толщина защитного покрытия: ") + cmbTol->currentText() + QStringLiteral(" мм;\r"),
                         word);
        if (!cmbSloev->currentText().isEmpty())
            WordTypeText(QStringLiteral("- количество слоев защитного покрытия: ") + cmbSloev->currentText()
                             + QStringLiteral(" шт.;\r"),
                         word);
        WordTypeText(QStringLiteral("- вариант антикоррозионной защиты поверхности: ") + EditVar->text()
                         + QStringLiteral(";\r- электрическое сопротивление покрытия: Rи = ") + EditRi->text()
                         + QStringLiteral(" Ом м"),
                     word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral(";\r- среда: ") + EditSreda->text() + QStringLiteral(";\r- коэффициент влияния "
                                                                                         "защитного покрытия:\r"),
                     word);
        // The formulas are centred, and alignLeft after them is needed so that the following text
        // does not stay centred.
        word.alignCenter();
        // Plain text reports type the formula on one line with raised indices; reports with
        // pictures draw it as a fraction. Both branches have to state the same formula and the
        // same numbers.
        if (!pictures) {
            WordTypeText(QStringLiteral("k = 1+3,27*Rи / ("), word);
            gbfundut::rhoE(word, false);
            WordTypeText(QStringLiteral("*S"), word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(");\rk = 1+3,27*") + EditRi->text() + QStringLiteral(" / (") + pekv + u'*' + s, word);
            WordTypeSuperscript(QStringLiteral("1/2"), word);
            WordTypeText(QStringLiteral(") = ") + k + QStringLiteral(".\r\r"), word);
        } else {
            draw::Bitmap bm = NewFormulaBitmap();
            // The marks give character positions counted from 1. In "rЭ*S1/2" the first is r,
            // drawn as ρ, the second its index, and 5 to 7 are "1/2", raised to show the square
            // root of S.
            pekvparts::drawFraction(
                bm, QStringLiteral("k = 1+"), QStringLiteral("3,27*Rи"), {}, QStringLiteral("rЭ*S1/2"),
                formula::marksAt({{1, "Symbol"}, {2, "Sub"}, {5, "Super"}, {6, "Super"}, {7, "Super"}}),
                QStringLiteral(";"));
            WordInsertFormulaBitmap(bm, word, counter);
            // The exponent's place depends on the length of the numbers, so rootMarks is given the
            // string itself: in "100*4001/2", for ρэ = 100 and S = 400, the exponent is characters
            // 8 to 10.
            const QString under = pekv + u'*' + s + QStringLiteral("1/2");
            pekvparts::drawFraction(bm, QStringLiteral("k = 1+"), QStringLiteral("3,27*") + EditRi->text(), {}, under,
                                    pekvparts::rootMarks(under), QStringLiteral(" = ") + k + u'.');
            WordInsertFormulaBitmap(bm, word, counter);
        }
        word.alignLeft();
    }
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию железобетонного фундамента здания:\r"), word);
    word.alignCenter();
    if (!pictures) {
        // As in the memo, k appears in the formula only when the coating is counted.
        WordTypeText(coating() ? QStringLiteral("R = 0,52*k*") : QStringLiteral("R = 0,52*"), word);
        gbfundut::rhoE(word, false);
        WordTypeText(QStringLiteral(" / S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(", Ом;\r"), word);
        WordTypeText((coating() ? QStringLiteral("R = 0,52*") + k + u'*' + pekv : QStringLiteral("R = 0,52*") + pekv)
                         + QStringLiteral(" / ") + s,
                     word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        draw::Bitmap bm = NewFormulaBitmap();
        pekvparts::drawFraction(bm, coating() ? QStringLiteral("R = 0,52*k*") : QStringLiteral("R = 0,52*"),
                                QStringLiteral("rЭ"), formula::marksAt({{1, "Symbol"}, {2, "Sub"}}),
                                QStringLiteral("S1/2"), formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}}),
                                QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // For S = 400 this gives "4001/2", where the last three characters are the exponent and
        // not part of the area.
        const QString under = s + QStringLiteral("1/2");
        pekvparts::drawFraction(bm, coating() ? QStringLiteral("R = 0,52*") + k + u'*' : QStringLiteral("R = 0,52*"),
                                pekv, {}, under, pekvparts::rootMarks(under),
                                QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
}

// --- formula drawers of the methods reference ---------------------------------------------------

void TGBFundFm::DrawFormulaPekv(draw::Bitmap& bm) { pekvparts::drawPekvFormula(bm); }

// Here the root stands alone in the denominator, so the exponent is characters 2 to 4 of "S1/2".
void TGBFundFm::DrawFormulaA(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("A = "), QStringLiteral("-a*h"), {}, QStringLiteral("S1/2"),
                            formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}}), QStringLiteral(","));
}

// The root is in the numerator this time: in "-b*S1/2" the exponent is characters 5 to 7, and the
// plain h below needs no marks.
void TGBFundFm::DrawFormulaB(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("B = "), QStringLiteral("-b*S1/2"),
                            formula::marksAt({{5, "Super"}, {6, "Super"}, {7, "Super"}}), QStringLiteral("h"), {},
                            QStringLiteral(","));
}

// The same fraction as in the report's coating section, but ending with a comma; a change to the
// formula has to be made in both places.
void TGBFundFm::DrawFormulaK(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("k = 1+"), QStringLiteral("3,27*Rи"), {}, QStringLiteral("rЭ*S1/2"),
                            formula::marksAt({{1, "Symbol"}, {2, "Sub"}, {5, "Super"}, {6, "Super"}, {7, "Super"}}),
                            QStringLiteral(","));
}

void TGBFundFm::DrawFormulaRWithCoating(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("R = 0,52*k*"), QStringLiteral("rЭ"),
                            formula::marksAt({{1, "Symbol"}, {2, "Sub"}}), QStringLiteral("S1/2"),
                            formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}}), QStringLiteral(", Ом,"));
}

void TGBFundFm::DrawFormulaR(draw::Bitmap& bm)
{
    pekvparts::drawFraction(bm, QStringLiteral("R = 0,52*"), QStringLiteral("rЭ"),
                            formula::marksAt({{1, "Symbol"}, {2, "Sub"}}), QStringLiteral("S1/2"),
                            formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}}), QStringLiteral(", Ом."));
}

// Gives null when the registered form is not a TGBFundFm, since qobject_cast checks the type.
TGBFundFm* GBFundFm() { return qobject_cast<TGBFundFm*>(app::formByClass(QStringLiteral("TGBFundFm"))); }

namespace structures {

// Ties the class name to a factory and to the formula drawers. The name must be spelled the same
// as in GBFundFm, which looks the form up by it.
void registerGBFundFm()
{
    // The form is built when the factory is called and not at registration.
    app::bindForm(QStringLiteral("TGBFundFm"), [] { return new TGBFundFm; });
    // The drawers are bound by name and use nothing but the bitmap they are given, so a formula
    // can be drawn without the form's data.
    app::bindDrawers(QStringLiteral("TGBFundFm"), {{"DrawFormulaPekv", &TGBFundFm::DrawFormulaPekv},
                                                   {"DrawFormulaA", &TGBFundFm::DrawFormulaA},
                                                   {"DrawFormulaB", &TGBFundFm::DrawFormulaB},
                                                   {"DrawFormulaK", &TGBFundFm::DrawFormulaK},
                                                   {"DrawFormulaRWithCoating", &TGBFundFm::DrawFormulaRWithCoating},
                                                   {"DrawFormulaR", &TGBFundFm::DrawFormulaR}});
}

}  // namespace structures
