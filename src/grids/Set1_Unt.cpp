/*
 * Provides the form that calculates the resistance of a grid of horizontal electrodes in
 * homogeneous soil. Each change of a cell size or count refreshes S and L in their fields; Compute
 * then reads those fields, hands them to the set1 functions and shows R with its calculation line.
 * Fitting works on numbers of its own, copied from the fields at the start and written back at the
 * end, through the same set1 functions. The report takes its values from the fields and the
 * counts, so it should be written after a calculation. The scheme needs the sizes and counts but
 * no result.
 */
#include "Set1_Unt.h"

#include "CreateZUU.h"
#include "DrawSettings.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "HorGridParts.h"
#include "Messages.h"
#include "NumText.h"
#include "Set1Calc.h"
#include "CountEdit.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

// These texts are also keys: FitSet compares the name it receives with them, so the same constants
// must be used in the offers, the range fields and FitSet.
const QString Set1LengthName = QStringLiteral("Длина ячейки, м");
const QString Set1WidthName = QStringLiteral("Ширина ячейки, м");
const QString Set1AlongName = QStringLiteral("Количество ячеек по горизонтали, шт.");
const QString Set1AcrossName = QStringLiteral("Количество ячеек по вертикали, шт.");

}  // namespace

// Held in a static function object so that the dialog can be replaced by another source of a
// model; btnModelClick also copes with an empty one.
std::function<std::optional<zu::ModelTexts>()> TSet1_Frm::ShowModel = [] { return zu::ShowCreateZU(zu::kModeGrid); };

TSet1_Frm::TSet1_Frm(QWidget* parent)
    : THorGridForm(QStringLiteral("Сетка из горизонтальных электродов в земле."),
                   {QStringLiteral("Сложный заземлитель в виде "), QStringLiteral("сетки из горизонтальных электродов "),
                    QStringLiteral("(без вертикальных электродов) в "), QStringLiteral("однородной земле.")},
                   QStringLiteral("Расчетная формула:   R = 0,444*p / Корень(S) + р/L, Ом"), parent)
{
    setObjectName(QStringLiteral("Set1_Frm"));
    for (QToolButton* b : {ButtonFrame1->btnMaterial, ButtonFrame1->btnLinkParam, ButtonFrame1->btnKorGrunt,
                           ButtonFrame1->btnSpecifikation})
        b->setEnabled(false);

    QWidget* box = inputsBox_;
    const SpinRow length = addSpinRow(QStringLiteral("Label1"), QStringLiteral("A - длина ячейки, м:"), QStringLiteral("EditDlina"),
                                      QStringLiteral("3"), {{{"btnL10", 10}, {"btnL1", 1}, {"btnL01", 0.1}}});
    // The spin buttons come back in the order they were listed, 10, 1 and 0.1, and the members
    // take them by index; a changed list needs the indices changed too.
    Label1 = length.label;
    EditDlina = length.edit;
    btnL10 = length.spins[0];
    btnL1 = length.spins[1];
    btnL01 = length.spins[2];
    const SpinRow width = addSpinRow(QStringLiteral("Label2"), QStringLiteral("В - ширина ячейки, м:"), QStringLiteral("EditShir"),
                                     QStringLiteral("2"), {{{"SpinButton1", 10}, {"SpinButton2", 1}, {"SpinButton3", 0.1}}});
    Label2 = width.label;
    EditShir = width.edit;
    SpinButton1 = width.spins[0];
    SpinButton2 = width.spins[1];
    SpinButton3 = width.spins[2];
    Label3 = MakeLabel(box, QStringLiteral("Label3"), QStringLiteral("Nг - количество ячеек по горизонтали, шт.:"));
    SpinKolGor = new TCountEdit(box, QStringLiteral("SpinKolGor"), 1, 100, 4, QStringLiteral("ячеек по горизонтали"));
    addInputRow(Label3, SpinKolGor);
    Label4 = MakeLabel(box, QStringLiteral("Label4"), QStringLiteral("Nв - количество ячеек по вертикали, шт.:"));
    SpinKolVert = new TCountEdit(box, QStringLiteral("SpinKolVert"), 1, 100, 3, QStringLiteral("ячеек по вертикали"));
    addInputRow(Label4, SpinKolVert);
    // The count edits take the background of an ordinary input so that the four inputs look alike.
    for (TCountEdit* s : {SpinKolGor, SpinKolVert}) {
        QPalette pal = s->palette();
        pal.setColor(QPalette::Base, EditDlina->palette().color(QPalette::Base));
        s->setPalette(pal);
    }
    Label8 = MakeLabel(box, QStringLiteral("Label8"), QStringLiteral("S - площадь сетки, м2:"));
    EditS = resultEdit(QStringLiteral("EditS"));
    addInputRow(Label8, EditS);
    Label9 = MakeLabel(box, QStringLiteral("Label9"), QStringLiteral("L - длина горизонтальных электродов сетки, м:"));
    EditL = resultEdit(QStringLiteral("EditL"));
    addInputRow(Label9, EditL);

    btnModel = new QPushButton(QStringLiteral("Модель..."), this);
    btnModel->setObjectName(QStringLiteral("btnModel"));
    btnModel->setToolTip(QStringLiteral("Создание и загрузка модели ЗУ"));
    connect(btnModel, &QPushButton::clicked, this, [this] { btnModelClick(); });

    auto* Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    Image1 = MakeLabel(Panel2, QStringLiteral("Image1"), QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(200, 154);
    (new QVBoxLayout(Panel2))->addWidget(Image1);
    layOut(nullptr, nullptr, btnModel, Panel2);

    // The sizes follow every change before the automatic step sees them.
    for (QLineEdit* e : {EditDlina, EditShir, static_cast<QLineEdit*>(SpinKolGor), static_cast<QLineEdit*>(SpinKolVert)}) {
        // Qt calls slots in the order they were connected, so this connection must stay ahead of
        // bindInput; otherwise an automatic calculation could start from the S and L of the
        // previous text.
        connect(e, &QLineEdit::textChanged, this, [this] { UpdateGridSizes(); });
        addRequiredField(e);
        bindInput(e);
    }
    declareSoil();
    setPicture(Image1, QStringLiteral("Setka1.bmp"));
    setSavedCalculation(20, QStringLiteral("Сетка из горизонтальных электродов 1."));
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины ячейки"));
    addCheck(EditShir, Check::PositiveFloat, QStringLiteral("ширины ячейки"));
    addSoilRangeCheck(pFrame);
    setInapplicableAdvice(QStringLiteral("Проверьте размеры и количество ячеек сетки."));

    addStoredSoil(pFrame);
    addStoredEdit(EditDlina, QStringLiteral("A"), QStringLiteral("Длина ячейки, м:"));
    addStoredEdit(EditShir, QStringLiteral("B"), QStringLiteral("Ширина ячейки, м:"));
    // Counts are stored as numbers and not as the text typed. On loading, the text is rounded to a
    // whole number, so 3.6 becomes 4, and a text that cannot be parsed becomes 0.
    addStored(QStringLiteral("Gor"), QStringLiteral("Количество ячеек по горизонтали, шт.:"),
              [this] { return QVariant(SpinKolGor->value()); },
              [this](const QString& t) { SpinKolGor->setText(num::general(std::round(num::parseOr(t, 0)))); });
    addStored(QStringLiteral("Vert"), QStringLiteral("Количество ячеек по вертикали, шт.:"),
              [this] { return QVariant(SpinKolVert->value()); },
              [this](const QString& t) { SpinKolVert->setText(num::general(std::round(num::parseOr(t, 0)))); });

    // The two offers differ in the type, in the text "0,1" against "1", and in the number 2
    // against 3, which agrees with the one given to addFitRangeField for the same inputs below.
    const auto size = [](const QString& name, const QString& column, const QString& legend) {
        return FitOffer{name, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("double"),
                        QStringLiteral("0,1"), QString(), QStringLiteral("начальное значение меньше конечного"), 2, column,
                        legend};
    };
    const auto count = [](const QString& name, const QString& column, const QString& legend) {
        return FitOffer{name, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("integer"),
                        QStringLiteral("1"), QString(), QStringLiteral("начальное значение меньше конечного"), 3, column,
                        legend};
    };
    // The name inside the offer ties the input to its branch in FitSet; a parameter added here
    // also needs a line in FitStart, FitSet and FitWriteBack.
    addFitParam(size(Set1LengthName, QStringLiteral("A, м"), QStringLiteral("A, м - длина ячейки, м")), EditDlina);
    addFitParam(size(Set1WidthName, QStringLiteral("В, м"), QStringLiteral("В, м - ширина ячейки, м")), EditShir);
    addFitParam(count(Set1AlongName, QStringLiteral("Nг, шт."), QStringLiteral("Nг, шт. - количество ячеек по горизонтали, шт.")),
                SpinKolGor);
    addFitParam(count(Set1AcrossName, QStringLiteral("Nв, шт."), QStringLiteral("Nв, шт. - количество ячеек по вертикали, шт.")),
                SpinKolVert);
    addSoilFitParams();
    addFitRangeField(EditDlina, 2, Set1LengthName);
    addFitRangeField(EditShir, 2, Set1WidthName);
    addFitRangeField(SpinKolGor, 3, Set1AlongName);
    addFitRangeField(SpinKolVert, 3, Set1AcrossName);
    addFitRangeField(pFrame->EditPKV, 2, QStringLiteral("Коэффициент поправки"));
    addFitRangeField(pFrame->EditRo0, 1, QStringLiteral("Удельное сопротивление грунта, Ом м"));
    horgrid::AddHorizontalGridSiblings(*this, QStringLiteral("TSet1_Frm"));
    resize(900, 460);
}

void TSet1_Frm::UpdateGridSizes()
{
    // The two tryParse calls stand in the condition because they also deliver a and b, which the
    // checks before them do not. S and L are either both shown or both cleared, so one is not left
    // from older inputs.
    double a = 0, b = 0;
    // From counts the calculation takes only: a text that is no count is not read as 0.
    if (CheckPositiveFloat(EditDlina, QString(), false) && CheckPositiveFloat(EditShir, QString(), false)
        && num::tryParse(EditDlina->text(), a) && num::tryParse(EditShir->text(), b) && SpinKolGor->SpinNExit(false)
        && SpinKolVert->SpinNExit(false)) {
        // Cells of 3 × 2 m, 4 along and 3 across, give S = 72 and L = 78.
        const set1::Sizes s = set1::GridSizes(a, b, SpinKolGor->value(), SpinKolVert->value());
        // Sizes too large for a number show nothing; the checks name the input.
        if (std::isfinite(s.s) && std::isfinite(s.l)) {
            EditS->setText(num::computed(s.s));
            EditL->setText(num::computed(s.l));
            return;
        }
    }
    EditS->clear();
    EditL->clear();
}

bool TSet1_Frm::Compute()
{
    // S and L are worked out again first, as the code below reads them from their fields and not
    // from the inputs.
    UpdateGridSizes();
    // R divides by √S and by L, so a size that rounds to 0 has to be refused before ComputeR. A
    // cell of 0.05 × 0.05 m gives S = 0.0025, which becomes 0 at two decimals although both sides
    // are positive.
    if (const QString zero = set1::ZeroSize({FieldNumber(EditS), FieldNumber(EditL)}); !zero.isEmpty()) {
        msg::error(ZeroRefusal(zero));
        return false;
    }
    double ro = 0;
    // With ρ0 = 100, Кп = 1, S = 72 and L = 78 this is 44.4 / 8.485 + 100 / 78 = 5.233 + 1.282,
    // shown as 6.51. The ρ given back in `ro` is not needed here, as the calculation line takes
    // its text from EditRo.
    const double r = set1::ComputeR(pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0), FieldNumber(EditS),
                                    FieldNumber(EditL), ro);
    EditVS1->setText(num::computed(r));
    // Must follow the write to EditVS1, since the line is put together from the texts in the
    // fields.
    ShowCalcOrder();
    return true;
}

void TSet1_Frm::ShowCalcOrder()
{
    EditRaschet->setText(set1::CalculationLine(pFrame->EditRo->text(), EditS->text(), EditL->text(), EditVS1->text()));
}

void TSet1_Frm::ClearResultExtra() { EditRaschet->clear(); }

void TSet1_Frm::btnModelClick()
{
    // Calling an empty std::function would throw, so it counts as no model. Without a model the
    // form stays as it was.
    const std::optional<zu::ModelTexts> model = ShowModel ? ShowModel() : std::nullopt;
    if (!model) return;
    // One text serves both sides and one both counts, so a model gives square cells and equal
    // numbers of them each way.
    EditDlina->setText(model->B);
    EditShir->setText(model->B);
    SpinKolGor->setText(model->M);
    SpinKolVert->setText(model->M);
    EditS->setText(model->S);
    EditL->setText(model->Lgm);
    // The sizes shown in the end are those computed from the sides and counts just written; they
    // replace the model's texts for S and L, or clear them if an input does not pass the checks.
    UpdateGridSizes();
    Calculate(true);
}

// --- fitting ---------------------------------------------------------------------------------

void TSet1_Frm::FitStart()
{
    // The soil values fitRo0_ and fitK_ are not set here, so the base has to run as well. From
    // here on the fit changes these copies and leaves the grid's fields alone until FitWriteBack.
    THorGridForm::FitStart();
    fitA_ = FieldNumber(EditDlina);
    fitB_ = FieldNumber(EditShir);
    fitNg_ = SpinKolGor->value();
    fitNv_ = SpinKolVert->value();
}

void TSet1_Frm::FitSet(const QString& name, double value)
{
    // Each name goes to the base first, and one that is not among the four grid names changes
    // nothing below.
    THorGridForm::FitSet(name, value);
    if (name == Set1LengthName) fitA_ = value;
    else if (name == Set1WidthName) fitB_ = value;
    else if (name == Set1AlongName) fitNg_ = int(std::lround(value));
    else if (name == Set1AcrossName) fitNv_ = int(std::lround(value));
}

FitStep TSet1_Frm::FitCompute()
{
    // Fitting passes by the checks of the fields, so sizes and counts that make no grid are turned
    // away here, before anything is divided by them.
    if (fitA_ <= 0 || fitB_ <= 0 || fitNg_ < 1 || fitNv_ < 1) return FitStep::violated();
    const set1::Sizes s = set1::GridSizes(fitA_, fitB_, fitNg_, fitNv_);
    // Positive sides can still round to a zero area or length; this step carries the same refusal
    // text that Compute shows.
    if (const QString zero = set1::ZeroSize(s); !zero.isEmpty()) return FitStep::violated(ZeroRefusal(zero));
    // S and L are already rounded by GridSizes, so for the same soil values R agrees with what
    // Compute gets through the fields.
    return FitStep::result(set1::ComputeR(fitRo0_, fitK_, s.s, s.l, fitRo_));
}

void TSet1_Frm::FitWriteBack(const FitOutcome& outcome)
{
    writeBackSoil();
    // Writing the inputs refreshes S and L through their textChanged connections, which the
    // calculation line below relies on.
    EditDlina->setText(num::general(fitA_));
    EditShir->setText(num::general(fitB_));
    SpinKolGor->setText(QString::number(fitNg_));
    SpinKolVert->setText(QString::number(fitNv_));
    // The inputs keep the last values tried even when the limits were violated; only the result is
    // cleared.
    if (outcome.violated) {
        ClearResult();
        return;
    }
    // R goes in after the inputs, and the line after R, because ShowCalcOrder reads S, L and R
    // from the fields.
    EditVS1->setText(num::general(outcome.r));
    ShowCalcOrder();
}

// --- report, formula, scheme -----------------------------------------------------------------

namespace {

// "R = 0,444*ρ/S^1/2 + ρ/L" with the given texts; `plain` draws the numbers' line.
void drawSet1R(draw::Bitmap& bm, const QString& ro, const QString& s, const QString& l, const QString& tail, bool plain)
{
    // The width is a generous start, since the length of the texts is not known yet; the bitmap is
    // cut to the drawn width at the end. The height takes two lines of text for the fraction plus
    // a margin. As the bitmap is reset here, one bitmap can serve for several formulas.
    ResetFormulaBitmap(bm, 1000, 2 * draw::textHeight(bm, QStringLiteral("R = ")) + 16);
    const int y = bm.height() / 2;
    int x = 10;
    DrawCenteredText(bm, y, QStringLiteral("R = "), x);
    FormulaMarks num, den;
    // Positions count from 1: "0,444*" fills the first six, so the seventh is the letter r, which
    // the Symbol font shows as ρ. In the line of numbers that place holds a digit, which must stay
    // in the ordinary font.
    if (!plain) formula::mark(num, 7, QStringLiteral("Symbol"));
    // Raises the "1/2" appended to the text of S, whatever its length: positions 2 to 4 after "S",
    // 3 to 5 after "72".
    formula::markRange(den, int(s.size()) + 1, int(s.size()) + 3, QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, QStringLiteral("0,444*") + ro, s + QStringLiteral("1/2"), num, den, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    if (plain) {
        DrawFraction(bm, y, ro, l, x);
    } else {
        FormulaMarks rho;
        formula::mark(rho, 1, QStringLiteral("Symbol"));
        DrawFormulaFraction(bm, y, ro, l, rho, {}, x);
    }
    DrawCenteredText(bm, y, tail, x);
    // Each drawing call has moved x to the end of its text, so this leaves a margin of 10 on the
    // right, as on the left.
    bm.setSize(x + 10, bm.height());
}

}  // namespace

void TSet1_Frm::DrawFormulaR(draw::Bitmap& bm)
{
    // The font is set before drawing because drawSet1R takes the bitmap's height from the height
    // of its text.
    SetFormulaFont(bm);
    drawSet1R(bm, QStringLiteral("r"), QStringLiteral("S"), QStringLiteral("L"), QStringLiteral(", Ом,"), false);
}

QString TSet1_Frm::ReportHeading() const
{
    return QStringLiteral("Сложный заземлитель в виде сетки из горизонтальных электродов (без вертикальных электродов) в "
                          "однородной земле.");
}

void TSet1_Frm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    // The texts are taken as the form shows them, so the report repeats the same digits and does
    // not calculate anew.
    const QString ro = pFrame->EditRo->text(), a = EditDlina->text(), b = EditShir->text(), s = EditS->text(),
                  l = EditL->text(), r = EditVS1->text();
    const QString ng = QString::number(SpinKolGor->value()), nv = QString::number(SpinKolVert->value());
    WriteSoilParagraph(word, pFrame);
    advance();
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой сетку, состоящую из ячеек длиной А = ") + a
                     + QStringLiteral(" м и шириной В = ") + b + QStringLiteral(" м. ")
                     + QStringLiteral("Количество ячеек по горизонтали (длине сетки) Nг = ") + ng
                     + QStringLiteral(" шт.; количество ячеек по вертикали (ширине сетки) Nв = ") + nv
                     + QStringLiteral(" шт.\r"),
                 word);
    // The caption is typed before the switch to centring, which is meant for the formulas under
    // it; each section therefore ends with alignLeft.
    const auto section = [&word](const QString& caption) {
        WordTypeText(caption + QStringLiteral("\r"), word);
        word.alignCenter();
    };
    // The plain-text report puts spaces around its signs, the one with pictures does not; the
    // values are the same.
    const QString op = pictures ? QStringLiteral("*") : QStringLiteral(" * ");
    section(QStringLiteral("Площадь сетки:"));
    WordTypeText(pictures ? QStringLiteral("S = A*B*Nг*Nв, м") : QStringLiteral("S = A * B * Nг * Nв, м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(";\r"), word);
    WordTypeText(QStringLiteral("S = ") + a + op + b + op + ng + op + nv + QStringLiteral(" = ") + s + QStringLiteral(" м"), word);
    WordTypeSuperscript(QStringLiteral("2"), word);
    WordTypeText(QStringLiteral(".\r"), word);
    word.alignLeft();
    advance();
    section(QStringLiteral("Длина горизонтальных электродов:"));
    if (pictures) {
        WordTypeText(QStringLiteral("L = A*Nг*(Nв+1) + В*Nв*(Nг+1), м;\r"), word);
        // For 3 × 2 m cells, 4 by 3, this reads L = 3*4*(3+1) + 2*3*(4+1) = 78 м.
        WordTypeText(QStringLiteral("L = ") + a + u'*' + ng + QStringLiteral("*(") + nv + QStringLiteral("+1) + ") + b + u'*'
                         + nv + QStringLiteral("*(") + ng + QStringLiteral("+1) = ") + l + QStringLiteral(" м.\r"),
                     word);
    } else {
        WordTypeText(QStringLiteral("L = A * Nг * (Nв + 1) + В * Nв * (Nг + 1), м;\r"), word);
        WordTypeText(QStringLiteral("L = ") + a + QStringLiteral(" * ") + ng + QStringLiteral(" * (") + nv
                         + QStringLiteral(" + 1) + ") + b + QStringLiteral(" * ") + nv + QStringLiteral(" * (") + ng
                         + QStringLiteral(" + 1) = ") + l + QStringLiteral(" м.\r"),
                     word);
    }
    word.alignLeft();
    advance();
    section(QStringLiteral("Сопротивление растеканию заземлителя:"));
    if (pictures) {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        // The letters are drawn first and the numbers second in the same bitmap, so it has to be
        // inserted into the report before the next call resets it.
        drawSet1R(bm, QStringLiteral("r"), QStringLiteral("S"), QStringLiteral("L"), QStringLiteral(", Ом;"), false);
        WordInsertFormulaBitmap(bm, word, counter);
        drawSet1R(bm, ro, s, l, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), true);
        WordInsertFormulaBitmap(bm, word, counter);
    } else {
        // Without pictures the root is written as a power, with 1/2 as a superscript after the
        // brackets, and ρ as the letter r in the Symbol font.
        WordTypeText(QStringLiteral("R = 0,444 * "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / (S)"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + "), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(QStringLiteral(" / L, Ом;\r"), word);
        WordTypeText(QStringLiteral("R = 0,444 * ") + ro + QStringLiteral(" / (") + s + u')', word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" + ") + ro + QStringLiteral(" / ") + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    }
    word.alignLeft();
    // The last of four calls, one each after the soil, the area, the length and the resistance.
    advance();
}

namespace {

horgrid::GridScheme set1Scheme(const TSet1_Frm& f, int scale)
{
    horgrid::GridScheme g;
    g.scale = scale;
    // The depth and diameter are fixed for the drawing, as the calculation of R uses neither of
    // them.
    g.depth = 0.5;
    g.diameter = 0;
    g.cellLength = FieldNumber(f.EditDlina);
    g.cellWidth = FieldNumber(f.EditShir);
    g.along = f.SpinKolGor->value();
    g.across = f.SpinKolVert->value();
    // The scheme needs the whole grid besides the cell: 4 cells of 3 m make 12 m, and 3 of 2 m
    // make 6 m. Rounding removes the tails of products such as 3 × 0.1.
    g.length = num::round(g.along * g.cellLength, 3);
    g.width = num::round(g.across * g.cellWidth, 3);
    g.soil = f.pFrame->ComboGrunt->currentText();
    g.roText = f.schemeRoText();
    return g;
}

}  // namespace

draw::Bitmap TSet1_Frm::DrawScheme(int scale) { return horgrid::DrawGridViews(set1Scheme(*this, scale))[0]; }

void TSet1_Frm::ButtonFrame1btnViewSchemaClick()
{
    // DrawGridViews has to give at least three views, the first of which is also the one
    // DrawScheme returns.
    const auto views = horgrid::DrawGridViews(set1Scheme(*this, ButtonFrame1->scale()));
    ShowSchemeViews(views[0], &views[1], &views[2]);
}

// The cast gives null when the form found is not a TSet1_Frm or there is none, so callers must
// test the pointer.
TSet1_Frm* Set1_Frm() { return qobject_cast<TSet1_Frm*>(app::formByClass(QStringLiteral("TSet1_Frm"))); }

namespace grids {

void registerSet1_Frm()
{
    // The class name must be spelled as in Set1_Frm(), which looks the form up by it.
    app::bindForm(QStringLiteral("TSet1_Frm"), [] { return new TSet1_Frm; });
    // DrawFormulaR is static, so the formula can be drawn without creating the form; the integer
    // argument is ignored.
    app::bindDrawer(QStringLiteral("TSet1_Frm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TSet1_Frm::DrawFormulaR(bm); });
}

}  // namespace grids
