/*
 * Calculates the resistance of vertical chemical electrodes set in a filler, and serves the
 * fitting, the report and the drawing for the same inputs. FillSoil supplies the main soil and the
 * filler, while the length comes from the ChemVert table. Compute passes these and the count to
 * chemvert::ComputeR, writes the result field and then builds the calculation line from the
 * fields. Fitting works on copies instead: FitStart takes them, FitSet and FitCompute change them,
 * and FitWriteBack returns them to the form. A chosen length that vanishes from the table is
 * remembered in missingLength_, so that FollowOwnRecords can name it and refuse.
 */
#include "ChemVert.h"

#include "ChemVertCalc.h"
#include "StoredNumber.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "InputChecks.h"
#include "KitData.h"
#include "KitHooks.h"
#include "LayerModelForm.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SectionPieces.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// Also the key of the count in fitting: the constructor offers the parameter under this name and
// FitSet recognises it by comparison.
const QString ChemCountName = QStringLiteral("Количество электродов, шт.");

// The formula with its letters: ρн and ρ over the length and the count, then the logarithm.
void chemFormulaPicture(draw::Bitmap& bm, const QString& tail)
{
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm, &tail](int y, int& x) {
        // Positions count from 1 within the numerator text: 6 and 14 are the two letters r, which
        // the Symbol font shows as ρ, and 7 is the index. Any change to that text shifts them.
        FormulaMarks top = formula::marked(6, 6, QStringLiteral("Symbol"));
        formula::mark(top, 14, QStringLiteral("Symbol"));
        formula::mark(top, 7, QStringLiteral("Sub"));
        DrawCenteredText(bm, y, QStringLiteral("R = 0,3*"), x);
        DrawFormulaFraction(bm, y, QStringLiteral("0,52*rН+0,48*r"), QStringLiteral("1,915*3,2787*L*N"), top, {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" * ( Ln"), x);
        DrawFraction(bm, y, QStringLiteral("96*3,2787*L"), QStringLiteral("2,625"), x);
        // The tail closes the bracket opened before Ln, so each caller has to supply the -1 and
        // the bracket along with its own punctuation.
        DrawCenteredText(bm, y, tail, x);
    });
}

}  // namespace

TChemVertF::TChemVertF(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("ChemVertF"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Вертикальные химические электроды ERICO."));
    for (QWidget* b : {static_cast<QWidget*>(ButtonFrame1->btnKorGrunt), static_cast<QWidget*>(ButtonFrame1->btnSpecifikation),
                       static_cast<QWidget*>(ButtonFrame1->btnLinkParam), static_cast<QWidget*>(ButtonFrame1->btnShodScore)})
        b->setEnabled(false);

    // Comes before the layout because the tab control and both soil frames placed on this form are
    // FillSoil's own: pFrame holds the main soil, pFrame1 the filler.
    fill = new FillSoil(this, nullptr, FillSoil::napWords());
    PageControl2 = fill->PageControl1;
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    pFrame = fill->pFrame;
    pFrame1 = fill->pFrame1;
    frmEU1 = new TfrmEU(this);

    // The picture and the conditions of the formula on the left.
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("PanelLeft"));
    auto* leftColumn = new QVBoxLayout(left);
    Image1 = new QLabel(left);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 220);
    GroupBox1 = MakeConditionsBox(left, {QStringLiteral("Диаметр электрода: D = 54 мм"),
                                         QStringLiteral("Длина электрода L: 3,05; 3,66; 4,57; 6,1 м")});
    leftColumn->addWidget(Image1, 1);
    leftColumn->addWidget(GroupBox1);

    auto* inputs = new QWidget(this);
    inputs->setObjectName(QStringLiteral("PanelInputs"));
    auto* grid = new QGridLayout(inputs);
    cmbDlina = new QComboBox(inputs);
    cmbDlina->setObjectName(QStringLiteral("cmbDlina"));
    // The diameter doesn't enter ComputeR; DrawScheme reads this field for the drawing.
    EditD = MakeResultEdit(inputs, QStringLiteral("EditD"), QStringLiteral("0,054"));
    EditN = MakeInputEdit(inputs, QStringLiteral("EditN"), QStringLiteral("1"));
    // The filter works while the user types, the exit check when the field is left.
    InstallIntegerKeyFilter(EditN);
    BindIntegerExitCheck(EditN);
    EditRas = MakeInputEdit(inputs, QStringLiteral("EditRas"), QStringLiteral("7"));
    BindFloatExitCheck(EditRas);
    for (QLineEdit* e : {EditD, EditN, EditRas}) e->setMinimumWidth(60);
    SpinButtonA1 = MakeSpin(inputs, QStringLiteral("SpinButtonA1"), EditN, 1);
    // Three spin buttons share one field, each with its own step, so the distance can be set
    // coarsely or to the centimetre.
    btnA1 = MakeSpin(inputs, QStringLiteral("btnA1"), EditRas, 1);
    btnA01 = MakeSpin(inputs, QStringLiteral("btnA01"), EditRas, 0.1);
    btnA001 = MakeSpin(inputs, QStringLiteral("btnA001"), EditRas, 0.01);
    SpinButtonA1->setToolTip(QStringLiteral("Изменение значения параметра на 1"));
    btnA1->setToolTip(QStringLiteral("Изменение значения параметра на 1"));
    btnA01->setToolTip(QStringLiteral("Изменение значения параметра на 0,1"));
    btnA001->setToolTip(QStringLiteral("Изменение значения параметра на 0,01"));
    AddInputGridRow(grid, MakeLabel(inputs, QStringLiteral("Label1"), QStringLiteral("L - длина электрода, м:")), cmbDlina);
    AddInputGridRow(grid, MakeLabel(inputs, QStringLiteral("Label2"), QStringLiteral("D - диаметр электрода, м:")), EditD);
    AddInputGridRow(grid, MakeLabel(inputs, QStringLiteral("Label3"), QStringLiteral("N - количество электродов, шт.:")), EditN,
                    SpinButtonA1);
    AddInputGridRow(grid, MakeLabel(inputs, QStringLiteral("Label4"), QStringLiteral("Расстояние между электродами, м:")), EditRas,
                    btnA1, btnA01, btnA001);
    grid->setColumnStretch(grid->columnCount(), 1);  // the fields stay beside their labels

    const ResistanceResult result = MakeResistanceResult(this);
    EditVS1 = result.result;
    btnScore = MakeScoreButton(this);
    const CalculationPanelParts calculation = MakeCalculationPanel(
        this, QStringLiteral("Label5"),
        QStringLiteral("Расчетная формула:   R = 0,3*(0,52*pн+0,48*р)/(1,915*3,2787*L) * [Ln(96*3,2787*L/2,625)-1]/N, Ом"),
        QStringLiteral("Label6"));
    PanelRaschet = calculation.frame;
    EditRaschet = calculation.line;

    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(result.label);
    resultRow->addWidget(EditVS1);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(PageControl2);
    right->addWidget(inputs);
    right->addLayout(resultRow);
    right->addStretch();
    layOutForm(this, ButtonFrame1, left, right, PanelRaschet, frmEU1);

    fill->declare();
    // The main ρ0 typed with automatic mode off keeps the calculation line (no construction here).
    fill->followSoilChanges(nullptr, [this] { return activating(); });
    setInstallationFrame(frmEU1);
    setPicture(Image1, QStringLiteral("ChemVert.bmp"));
    setResult(EditVS1, btnScore);
    setSavedCalculation(51, QStringLiteral("Вертикальные химические электроды в земле с наполнителем 1."));
    // An electrode gone from the table leaves "Расчет" to name it.
    addRequiredCondition([this] { return cmbDlina->currentIndex() >= 0 || !missingLength_.isEmpty(); });
    addRequiredField(EditN);
    // The diameter and the distance are inputs of R as the count is: their change is a step too.
    for (QLineEdit* e : {EditN, EditD, EditRas}) bindInput(e);
    // activated is emitted for the user's choice only. Filling the list or restoring a stored
    // length from code therefore starts no calculation step. The missing length is forgotten
    // first, since the new choice replaces it.
    connect(cmbDlina, &QComboBox::activated, this, [this] {
        missingLength_.clear();
        AutoStep();
    });

    fill->addChecks();
    addCheck(cmbDlina, Check::PositiveFloat, QStringLiteral("длины заземлителя"));
    addCheck(EditN, Check::PositiveInteger, QStringLiteral("количества заземлителей"));
    addCheck(EditRas, Check::PositiveFloat, QStringLiteral("расстояния между заземлителями"));
    fill->addRangeChecks();

    fill->addStored();
    addStored(QStringLiteral("L"), QStringLiteral("Длина электрода, м:"), [this] { return QVariant(cmbDlina->currentText()); },
              [this](const QString& t) {
                  double l = 0;
                  // The text is parsed and written anew before the search, so a stored 3,050 still
                  // finds 3,05. A text that is no number, or a length the list lacks, leaves
                  // nothing selected.
                  cmbDlina->setCurrentIndex(num::tryParse(t, l) ? cmbDlina->findText(num::general(l)) : -1);
              });
    addStoredCount(EditN, QStringLiteral("N"), QStringLiteral("Количество электродов, шт.:"));
    setHistoryList(fill->historyPairs()
                   + QStringList{QStringLiteral("Длина электрода, м:"), QStringLiteral("L"),
                                 QStringLiteral("Количество электродов, шт.:"), QStringLiteral("N")});

    fill->addFitParams();
    addFitParam(FitOffer{ChemCountName, QStringLiteral("1"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("integer"),
                         QStringLiteral("1"), QString(), QStringLiteral("начальное значение меньше конечного"), 3,
                         QStringLiteral("N, шт."), QStringLiteral("N, шт. - количество электродов, шт.")},
                EditN);
    addFitRangeField(EditN, 3, ChemCountName);
    // The spacing takes no part in R: its popup only checks the required resistance.
    addFitPopupField(EditRas);
    setInapplicableAdvice(QStringLiteral("Проверьте удельные сопротивления грунта и наполнителя и длину электрода."));
    resize(900, 600);
}

// Rebuilds the list of lengths from the table and restores the user's choice by record, not by
// text. An electrode whose length was edited from 3,66 to 3,7 stays chosen and shows the new
// value.
void TChemVertF::FillLengths()
{
    // The choice must be read before the list is cleared, which would lose both the text and the
    // record id.
    const QString kept = cmbDlina->currentText();
    const QVariant key = cmbDlina->currentData();
    // Only a list that was empty gets a default. Later on, a lost choice must stay lost, or
    // another electrode would silently take its place.
    const bool first = cmbDlina->count() == 0;
    if (DbTable* t = DataModule1 ? DataModule1->tblChemVert : nullptr) {
        if (!t->isActive()) t->open();
        t->refresh();
    }
    cmbDlina->clear();
    QSqlQuery q = db::query(QStringLiteral("SELECT rowid, L FROM ChemVert WHERE L IS NOT NULL ORDER BY rowid"));
    QStringList lengths;
    while (q.next()) {
        // A length stored as a word is none to offer: named, the calculation refuses it.
        const std::optional<double> length = stored::number(q.value(1), QStringLiteral("ChemVert"), q.value(0).toLongLong(), QStringLiteral("L"));
        if (!length) continue;
        // The record id goes along as item data and is the key by which the next refill finds the
        // choice again.
        cmbDlina->addItem(num::exact(*length), q.value(0));
        lengths << cmbDlina->itemText(cmbDlina->count() - 1);
    }
    // The conditions of the formula name the lengths the table offers, as the user edited them.
    if (auto* line = GroupBox1->findChild<QLabel*>(QStringLiteral("lblCondition2")))
        line->setText(lengths.isEmpty() ? QStringLiteral("Длина электрода L: в таблице нет электродов")
                                        : QStringLiteral("Длина электрода L: %1 м").arg(lengths.join(QStringLiteral("; "))));
    // The text is searched for only when no item was selected, since then there is no record id to
    // go by.
    int at = key.isValid() ? cmbDlina->findData(key) : cmbDlina->findText(kept);
    // The name is kept only when a selected record has disappeared. On the next refill nothing is
    // selected, the key is invalid, and the remembered name survives until a length is found or
    // picked.
    if (at < 0 && key.isValid()) missingLength_ = kept;
    if (at < 0 && first && cmbDlina->count() > 0) at = 0;
    cmbDlina->setCurrentIndex(at);
    if (at >= 0) missingLength_.clear();
}

// Refreshes the lengths first, so the answer reflects the table as it is now. Only a chosen
// electrode that has since vanished stops the calculation; a list with nothing chosen and nothing
// remembered passes. With show false the refusal is silent.
bool TChemVertF::FollowOwnRecords(bool show)
{
    FillLengths();
    if (cmbDlina->currentIndex() >= 0 || missingLength_.isEmpty()) return true;
    if (show)
        msg::error(QStringLiteral("Ошибка. Электрод длиной \"%1\" м в таблице химических электродов ERICO не найден. "
                                  "Выберите длину электрода.")
                       .arg(missingLength_));
    return false;
}

bool TChemVertF::Compute()
{
    const FillSoil::Values v = fill->values();
    // The main soil's values go before the filler's, while CalculationLine takes the filler first.
    // A length text that is no number is passed as 0.
    const chemvert::Outcome o = chemvert::ComputeR(FieldNumber(EditN), num::parseOr(cmbDlina->currentText(), 0),
                                                   pFrame->GetRo0(), v.k, pFrame1->GetRo0(), v.kn);
    // Must precede ShowCalculationLine, which reads the result back from this field.
    EditVS1->setText(num::general(o.r));
    ShowCalculationLine();
    return true;
}

void TChemVertF::ClearResultExtra()
{
    // The line is left in place while FillSoil asks to keep it, even though the result itself is
    // being cleared.
    if (!fill->keepsLine()) EditRaschet->clear();
}

// Works from the texts on the form, so the line repeats the figures as the user sees them. All the
// fields, the result included, have to be up to date before the call.
void TChemVertF::ShowCalculationLine()
{
    EditRaschet->setText(chemvert::CalculationLine(pFrame1->EditRo->text(), pFrame->EditRo->text(), cmbDlina->currentText(),
                                                   EditN->text(), EditVS1->text()));
}

// isVisibleTo(this) tells whether the installation frame is shown within the form, and holds even
// while the form itself is hidden; isVisible() would be false then.
void TChemVertF::SyncInstallationRo() { fill->sync(frmEU1, ButtonFrame1->btnLinkRo->isChecked(), frmEU1->isVisibleTo(this)); }

void TChemVertF::ButtonFrame1btnGruntClick()
{
    // The soil shown is located first, so that this is done by the time the base class handles the
    // button.
    fill->locateShownSoil();
    TCalcForm::ButtonFrame1btnGruntClick();
}

void TChemVertF::ButtonFrame1btnMaterialClick()
{
    // Remembered before the dialog opens, because the table may be edited there and the refill
    // below changes the text.
    const QString kept = cmbDlina->currentText();
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("химические электроды ERICO"), kept);
    FillLengths();
    // A length changed or gone in the table: the result follows it (a gone one is named).
    if (cmbDlina->currentText() != kept) AutoStep();
    UpdateButtons();
}

// Copies the form's values, so trial steps leave the fields untouched until FitWriteBack. It has
// to run before FitSet or FitCompute, which rely on these copies.
void TChemVertF::FitStart()
{
    fitSoil_ = fill->values();
    fitN_ = FieldNumber(EditN);
    fitR_ = 0;
}

void TChemVertF::FitSet(const QString& name, double value)
{
    // FillSoil is asked first and returns true for a parameter of its own. What remains is
    // compared with the count's name, and a name nobody knows changes nothing.
    if (fill->setValue(fitSoil_, name, value)) return;
    if (name == ChemCountName) fitN_ = value;
}

FitStep TChemVertF::FitCompute()
{
    // Length isn't a fitted parameter, so it is still read from the list, while everything else
    // comes from the copies.
    const chemvert::Outcome o = chemvert::ComputeR(fitN_, num::parseOr(cmbDlina->currentText(), 0), fitSoil_.ro0, fitSoil_.k,
                                                   fitSoil_.ro0n, fitSoil_.kn);
    // The resistivities worked out in this step are kept with the soil copy, so FitWriteBack hands
    // over the ones that belong to the last result.
    fitSoil_.ro = o.ro;
    fitSoil_.ron = o.ron;
    fitR_ = o.r;
    return FitStep::result(fitR_);
}

// The soil and the count found are written in either case. If the outcome is marked as violated
// the result is cleared, otherwise the resistance of the last FitCompute is shown.
void TChemVertF::FitWriteBack(const FitOutcome& outcome)
{
    fill->writeBack(fitSoil_);
    EditN->setText(num::general(fitN_));
    if (outcome.violated) {
        ClearResult();
        return;
    }
    EditVS1->setText(num::general(fitR_));
    // Runs last because it reads the soil, count and result fields filled just above.
    ShowCalculationLine();
}

QString TChemVertF::ReportHeading() const
{
    // The count is cut to a whole number before the comparison. A text that is no number counts as
    // 0 and gets the plural heading.
    return int(num::parseOr(EditN->text(), 0)) == 1 ? QStringLiteral("Вертикальный химический электрод в земле с наполнителем.")
                                                    : QStringLiteral("Вертикальные химические электроды в земле с наполнителем.");
}

QString TChemVertF::ReportObjectName() const
{
    return EditN->text() != QStringLiteral("1") ? QStringLiteral("совокупность химических электродов")
                                                : QStringLiteral("химический электрод");
}

void TChemVertF::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString l = cmbDlina->currentText(), n = EditN->text(), r = EditVS1->text(), ro = pFrame->EditRo->text(),
                  ron = pFrame1->EditRo->text();
    // The pictures write the filler's index as a capital, the typed formula as a small letter. The
    // soil paragraph gets the same form, so the report uses one notation throughout.
    const QString sub = pictures ? QStringLiteral("H") : QStringLiteral("н");
    fill->writeSoilParagraph(word, sub, sub);
    WordTypeText(QStringLiteral("\r"), word);
    if (int(num::parseOr(n, 0)) == 1)
        WordTypeText(QStringLiteral("Заземляющее устройство представляет собой вертикальный химический электрод (N = ") + n
                         + QStringLiteral(" шт.) длиной L = ") + l + QStringLiteral(" м, расположенный в земле с наполнителем.\r"),
                     word);
    else
        WordTypeText(QStringLiteral("Заземляющее устройство представляет собой совокупность ") + n
                         + QStringLiteral(" вертикальных химических электродов (N = ") + n + QStringLiteral(" шт.) длиной L = ") + l
                         + QStringLiteral(" м, расположенных в земле с наполнителем.\r"),
                     word);
    WordTypeText(QStringLiteral("Сопротивление растеканию заземляющего устройства:\r"), word);
    word.alignCenter();
    // Without pictures the formula is typed piece by piece, with the letters ρ as symbols. For ρн
    // = 50, ρ = 100, L = 3,05 and N = 1 it comes to 22,2/19,15*(5,902-1), about 5,68 Ом.
    if (!pictures) {
        WordTypeText(QStringLiteral("R = 0,3*(0,52*"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeSubscript(QStringLiteral("н"), word);
        WordTypeText(QStringLiteral("+0,48*"), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(")/(1,915*3,2787*L) * [Ln(96*3,2787*L/2,625)-1]/N, Ом;\r"), word);
        WordTypeText(chemvert::CalculationLine(ron, ro, l, n, r) + QStringLiteral(".\r"), word);
    } else {
        // One counter is passed to both insertions, so the second picture carries on from the
        // first.
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        chemFormulaPicture(bm, QStringLiteral("-1 ), Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The same formula with numbers. It holds no Greek letters or indices, so the plain
        // fraction without marks is enough.
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = 0,3*"), x);
            DrawFraction(bm, y, QStringLiteral("0,52*") + ron + QStringLiteral("+0,48*") + ro,
                         QStringLiteral("1,915*3,2787*") + l + u'*' + n, x);
            DrawCenteredText(bm, y, QStringLiteral(" * ( Ln"), x);
            DrawFraction(bm, y, QStringLiteral("96*3,2787*") + l, QStringLiteral("2,625"), x);
            DrawCenteredText(bm, y, QStringLiteral("-1 ) = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Undoes the centring set before the formulas, so that what follows in the report starts at
    // the left again.
    word.alignLeft();
    advance();
}

void TChemVertF::DrawFormulaR(draw::Bitmap& bm) { chemFormulaPicture(bm, QStringLiteral("-1 ), Ом,")); }

draw::Bitmap TChemVertF::DrawScheme(int scale)
{
    const auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const draw::DrawSettings set = draw::drawSettings();
    const double l = num::parseOr(cmbDlina->currentText(), 0), d = FieldNumber(EditD), s = FieldNumber(EditRas);
    const double dLa = kitdata::paramValue(QStringLiteral("Graphic_dLa_Def")).toDouble();
    const double da = kitdata::paramValue(QStringLiteral("Graphic_Da_Def")).toDouble();
    // An empty or zero count still draws one electrode.
    const int n = std::max(1, int(num::parseOr(EditN->text(), 1)));
    // The filler gets at least the minimum width from the settings, so that it stays visible at
    // small scales. The length and the distance are drawn true to scale.
    const int b = px(l), h = std::max(px(da), set.diamNapMin), o = px(s);
    // The axis of the first electrode. A single one is centred: a filler 40 pixels wide puts it at
    // 100 in a picture of 200, one 100 wide at 110 in a picture of 220. Three electrodes 150 apart
    // with a filler of 40 start at 80 and need 480.
    const int t = n > 1 || h >= 81 ? h / 2 + 60 : 100;
    const int width = n > 1 ? t + o * (n - 1) + h / 2 + 80 : (h < 81 ? 200 : h + 120);
    // The surface lies at 30, and this is the level of the filler's lower end, from which the
    // dimension and the picture's height are counted.
    const int g = 30 + b + px(dLa);
    // With two electrodes the distance is drawn 20 pixels lower than otherwise, so the picture is
    // made 25 higher.
    draw::Bitmap bm(width, n == 2 ? g + 85 : g + 60);
    draw::SetSchemeFont(bm);
    // One setting picks the field for both labels, so the main soil and the filler show the same
    // kind of resistivity.
    const bool design = set.gruntRoUdel == 1;
    const QString mainLabel = design ? pFrame->EditRo->text() : pFrame->EditRo0->text();
    const QString fillLabel = design ? pFrame1->EditRo->text() : pFrame1->EditRo0->text();
    draw::DrawGroundSurface(bm, 30);
    draw::DrawHomogeneousSoil(bm, pFrame->ComboGrunt->currentText(), mainLabel, 30);
    for (int i = 0; i < n; ++i) {
        const int x = t + o * i;
        const bool last = i == n - 1;
        bool inside = false;
        // Painted before the electrode, which would otherwise disappear under the filler.
        draw::DrawVerticalFiller(bm, pFrame1->ComboGrunt->currentText(), fillLabel, x, 30, scale, d, 0, l, da, dLa, last, inside);
        // Only the last electrode is drawn with DrawVerticalElectrode, which is given a position
        // to the right of the filler; the others are drawn plain. The filler call receives the
        // same distinction through last.
        if (last) draw::DrawVerticalElectrode(bm, x, 30, x + h / 2 + 45, scale, d, 0, l);
        else draw::DrawElectrodeAtConductor(bm, x, 30, 0, b, std::max(px(d), set.diamVertMin), 0);
    }
    // The spacing is equal throughout, so the first gap is dimensioned for all of them.
    if (n > 1) draw::DrawHorizontalDimension(bm, t - 1, g, t - 1 + o, g + (n == 2 ? 45 : 25), draw::mmText(s), true, true);
    return bm;
}

void TChemVertF::ButtonFrame1btnViewSchemaClick() { ShowSchemeViews(DrawScheme(ButtonFrame1->scale())); }

// Looks the form up by its class name on each call. The cast gives null when no such form is
// returned, so callers must be ready for that.
TChemVertF* ChemVertF() { return qobject_cast<TChemVertF*>(app::formByClass(QStringLiteral("TChemVertF"))); }

namespace complex {

void registerChemVertF()
{
    // The class name has to match the one ChemVertF() looks up, since it is the only link between
    // the two.
    app::bindForm(QStringLiteral("TChemVertF"), [] { return new TChemVertF; });
    // The drawing function is static, so the formula can be drawn without creating the form. The
    // second argument isn't used.
    app::bindDrawer(QStringLiteral("TChemVertF.DrawFormulaR"), [](draw::Bitmap& bm, int) { TChemVertF::DrawFormulaR(bm); });
}

}  // namespace complex
