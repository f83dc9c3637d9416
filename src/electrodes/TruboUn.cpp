/*
 * Calculates a buried pipeline on top of the horizontal electrode form, with the diameter chosen
 * from a list. The constructor renames the base's buttons, adds the list and its limit label, and
 * declares the checks and stored fields. A pipe chosen by the user goes through cmbDiamChange(),
 * which may raise the length, runs the automatic step and refreshes the label. The calculation
 * line and the report take the texts on show, so they need the result to be in EditVS1 already.
 */
#include "TruboUn.h"

#include "Canvas.h"
#include "DrawSettings.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SizeList.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

const QString LengthName = QStringLiteral("Длина трубопровода, м");

// R = ro/(under) * Ln l/(T*D)^1/2 with the given texts; `td` is "(T*D)" as shown.
void drawR(draw::Bitmap& bm, const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
           const QString& td, const QString& tail)
{
    int x = 0;
    const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    FormulaMarks root;
    // Positions count from 1: "(T*D)" has 5 characters, so 6 to 8 are raised, which is the "1/2"
    // that the next line appends. With numbers in `td` the marks move along with its length.
    formula::markRange(root, int(td.size()) + 1, int(td.size()) + 3, QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, l, td + QStringLiteral("1/2"), {}, root, x);
    EndRFormula(bm, y, tail, x);
}

}  // namespace

TTruboFm::TTruboFm(QWidget* parent)
    : THorizForm(
          [] {
              Texts t{QStringLiteral("Трубопровод в земле."),
                      QStringLiteral("goriz.bmp"),
                      QStringLiteral("L - длина трубопровода, м:"),
                      QStringLiteral("Расчетная формула:   R = p/(П*L) * Ln[L/Корень(T*D)], Ом"),
                      QStringLiteral("Label5"),
                      QStringLiteral("Label6"),
                      QStringLiteral("PanelRaschet"),
                      {QStringLiteral("L >> D ")},
                      15,
                      QStringLiteral("Трубопровод в земле 1.")};
              t = horizontalTexts(t);
              t.ownSection = false;
              t.length = {LengthName, QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("0,1"),
                          QStringLiteral("L, м - длина трубопровода, м"), QStringLiteral("Длина трубопровода, м:")};
              t.lengthSpins = {Texts::Spin{QStringLiteral("SpinButtonA100"), 100}, Texts::Spin{QStringLiteral("SpinButtonA10"), 10},
                               Texts::Spin{QStringLiteral("SpinButtonA1"), 1}};
              return t;
          }(),
          Depth::Plain, parent)
{
    setObjectName(QStringLiteral("TruboFm"));
    Panel2->setObjectName(QStringLiteral("Panel3"));
    GroupBox1->setTitle(QStringLiteral(" Условие применения формулы "));
    // The base's three length buttons move to the names with steps 100, 10 and 1. SpinButtonA1 has
    // to be read before it is overwritten with SpinButtonA001, and the two names left over become
    // null so that no two length members share a button.
    SpinButtonA100 = SpinButtonA1;
    SpinButtonA10 = SpinButtonA01;
    SpinButtonA1 = SpinButtonA001;
    SpinButtonA01 = SpinButtonA001 = nullptr;
    SpinButton2 = SpinButtonT01;
    SpinButton2->setObjectName(QStringLiteral("SpinButton2"));
    SpinButton3 = SpinButtonT001;
    SpinButton3->setObjectName(QStringLiteral("SpinButton3"));
    for (QToolButton* b : {ButtonFrame1->btnKorGrunt, ButtonFrame1->btnSpecifikation}) b->setEnabled(false);
    btnPotencial->hide();
    // The range label beside L is wider here ("( L > 0,057 )"): the picture gives way.
    Image1->setMinimumSize(150, 150);

    QWidget* box = EditDlina->parentWidget();
    Label1 = new QLabel(QStringLiteral("D - диаметр трубы, м:"), box);
    Label1->setObjectName(QStringLiteral("Label1"));
    cmbDiam = new QComboBox(box);
    cmbDiam->setObjectName(QStringLiteral("cmbDiam"));
    cmbDiam->setMaxVisibleItems(20);
    cmbDiam->setMinimumWidth(90);
    addInputRow(Label1, cmbDiam);
    lblRangeL = new QLabel(box);
    lblRangeL->setObjectName(QStringLiteral("lblRangeL"));
    lblRangeL->setToolTip(QStringLiteral("Диапазон допустимых значений длины трубопровода для текущего значения диаметра трубы"));
    QPalette pal = lblRangeL->palette();
    pal.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    lblRangeL->setPalette(pal);
    lblRangeL->setMinimumWidth(lblRangeL->fontMetrics().horizontalAdvance(QStringLiteral("( L > 0,000 )")));
    AddHintBeside(inputs_, EditDlina, lblRangeL, 5);
    // `activated` fires when the user picks an item and not when code sets the index, so loading a
    // stored pipe does not set off the link or the automatic step through this handler.
    connect(cmbDiam, &QComboBox::activated, this, [this] { cmbDiamChange(); });
    addRequiredField(cmbDiam);
    diameters_ = new TSizeList(cmbDiam, QStringLiteral("truboprov"), QStringLiteral("Diam"));
    addSizeList(diameters_, QStringLiteral("диаметр трубы"));
    connect(diameters_, &TSizeList::sizeChanged, this, [this] { UpdateRangeLabelL(); });

    setSaveQuery(QStringLiteral("Введите наименование трубопровода."), QStringLiteral("Наименование трубопровода:"));
    addSoilChecks(pFrame);
    addCheck(cmbDiam, Check::Filled, QStringLiteral("диаметра трубы"));
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины трубопровода"));
    addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина трубопровода должна быть больше диаметра трубы."));

    // A stored diameter that the list does not hold gives index -1, which clears the choice
    // instead of taking another pipe.
    addStored(QStringLiteral("D1"), QStringLiteral("Диаметр трубы, м:"), [this] { return QVariant(cmbDiam->currentText()); },
              [this](const QString& t) { cmbDiam->setCurrentIndex(cmbDiam->findText(t)); });
    addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    AddHorizontalSiblings(*this, QStringLiteral("TTruboFm"), false);
    finishRod();
    // A load or paste sets the pipe without its change handler; the label follows the list.
    connect(cmbDiam, &QComboBox::currentIndexChanged, this, [this] { UpdateRangeLabelL(); });
}

double TTruboFm::diameter() const { return num::parseOr(cmbDiam->currentText(), 0); }

QString TTruboFm::diameterText() const { return cmbDiam->currentText(); }

void TTruboFm::UpdateRangeLabelL()
{
    const bool shown = CheckPositiveFloat(cmbDiam, QString(), false);
    lblRangeL->setText(shown ? QStringLiteral("( L > ") + cmbDiam->currentText() + QStringLiteral(" )") : QString());
}

void TTruboFm::FillDiameters() { diameters_->Refill(); }

// The list is filled first because the label is built from the pipe it ends up showing.
void TTruboFm::ActivateFields()
{
    FillDiameters();
    UpdateRangeLabelL();
}

void TTruboFm::cmbDiamChange()
{
    double d = 0, l = 0;
    // With the link on, a pipe wider than the pipeline is long makes L = D + 0,1: D = 1,2 against
    // L = 1 gives 1,3. Both texts have to be positive numbers, else the length stays as it is. The
    // length is set before the automatic step so that the step calculates with it.
    if (ButtonFrame1->btnLinkParam->isChecked() && CheckPositiveFloat(cmbDiam, QString(), false)
        && CheckPositiveFloat(EditDlina, QString(), false) && num::tryParse(cmbDiam->currentText(), d)
        && num::tryParse(EditDlina->text(), l) && d > l)
        EditDlina->setText(num::computed(d + 0.1));
    if (!activating()) AutoStep();
    UpdateRangeLabelL();
}

// Pressing the link button applies the rule to the sizes already entered; releasing it changes
// nothing. The handler runs with the focus on the pipe list, as after a choice made there, and the
// focus then goes back to the widget that had it.
void TTruboFm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    QWidget* kept = focusWidget();
    cmbDiam->setFocus();
    cmbDiamChange();
    if (kept) kept->setFocus();
}

void TTruboFm::ButtonFrame1btnMaterialClick()
{
    const QString kept = cmbDiam->currentText();
    // The dialog is a hook that may be unset; the list is refilled either way. Refilling is not a
    // user's choice and sends no `activated` signal, hence the comparison with the kept text
    // below.
    if (kithooks::materialsDialog) kithooks::materialsDialog(QStringLiteral("трубы для трубопроводов"), kept);
    FillDiameters();
    if (cmbDiam->currentText() != kept) cmbDiamChange();  // edited or gone: as a size chosen
    UpdateButtons();
}

// The second check runs only on inputs that passed the first. The four null arguments are the
// places where TwoLayerSoil::fitPreconditions() passes the soil edits of its two layers.
bool TTruboFm::PopupMenu1Popup()
{
    return CheckInputs(true) && CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

// A short wide pipe laid deep (L² ≤ T·D) gives R ≤ 0, which the base's guard refuses.
double TTruboFm::formulaR(double ro0, double k, double l, double d, double t, double& ro) const
{
    return goriz::ComputeRPipe(ro0, k, l, d, t, ro);
}

// The diameter argument is ignored: the line quotes the list's text as shown, along with the
// result text, which has to be written before.
void TTruboFm::ShowCalculationLine(double)
{
    EditRaschet->setText(goriz::CalculationLinePipe(pFrame->EditRo->text(), EditDlina->text(), EditGlub->text(),
                                                    cmbDiam->currentText(), EditVS1->text()));
}

// The label is renewed after the base has written the fitted values, since it quotes the diameter
// then on show.
void TTruboFm::FitWriteBack(const FitOutcome& outcome)
{
    THorizForm::FitWriteBack(outcome);
    UpdateRangeLabelL();
}

void TTruboFm::DrawFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*L"), QStringLiteral("L"), QStringLiteral("(T*D)"),
          QStringLiteral(", Ом,"));
}

void TTruboFm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), d = cmbDiam->currentText(),
                  r = EditVS1->text();
    WriteSoilParagraph(word, pFrame);
    advance();
    WordTypeText(QStringLiteral("В качестве заземляющего устройства используется металлический неизолированный "
                                "трубопровод длиной L = ")
                     + l + QStringLiteral(" м и диаметром трубы D = ") + d + QStringLiteral(" м.\r"),
                 word);
    WordTypeText(QStringLiteral("Глубина заложения трубопровода: Т = ") + t + QStringLiteral(" м.\r"), word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление растеканию трубопровода:\r"), word);
    word.alignCenter();
    // Both branches write the formula twice, with letters and then with the numbers on show. As
    // text the square root becomes a raised 1/2 after the bracket; π takes its digits from the
    // result's text through num::pi().
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral("/(П*L) * Ln[L/(T*D)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral("], Ом;\r"), word);
        WordTypeText(QStringLiteral("R = ") + ro + QStringLiteral("/(") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln[") + l
                         + QStringLiteral("/(") + t + u'*' + d + u')',
                     word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral("] = ") + r + QStringLiteral(" Ом.\r"), word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        drawR(bm, QStringLiteral("r"), rhoMarks(), QStringLiteral("П*L"), QStringLiteral("L"), QStringLiteral("(T*D)"),
              QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        drawR(bm, ro, {}, num::pi(r) + QStringLiteral("*") + l, l, u'(' + t + u'*' + d + u')',
              QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    // Ends the centring for both branches, so the text that follows starts at the left.
    word.alignLeft();
}

// Half the pipe's diameter in pixels plus 30 more. The diameter counts as at least diamVertMin
// pixels, so a thin pipe still gets its distance: 40 pixels give 40 / 2 + 30 = 50.
int TTruboFm::schemeLengthOffset(int scale) const
{
    return std::max(draw::MetersToPixels(scale, diameter()), draw::drawSettings().diamVertMin) / 2 + 30;
}

TTruboFm* TruboFm() { return qobject_cast<TTruboFm*>(app::formByClass(QStringLiteral("TTruboFm"))); }

namespace electrodes {

// Nothing is built here: the first lambda makes the form when it is called, and the second paints
// the formula without one.
void registerTruboFm()
{
    app::bindForm(QStringLiteral("TTruboFm"), [] { return new TTruboFm; });
    app::bindDrawer(QStringLiteral("TTruboFm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TTruboFm::DrawFormulaR(bm); });
}

}  // namespace electrodes
