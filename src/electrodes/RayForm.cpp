/*
 * Holds what the ray electrode forms share: the rows for length, depth, count and coefficient, the
 * link between length and depth, the checks, fitting, report and formula pictures. Which rows
 * exist is decided by the constructor's texts, and later code follows by testing EditGlub and
 * SpinN for null. A change of the length or the depth first moves the linked field, then rewrites
 * the other one's range label. Fitting goes from FitStart through FitSet to FitWriteBack, which
 * shows the values in the fields together with the coefficient.
 */
#include "RayForm.h"

#include "CountEdit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "FieldChecks.h"
#include "FormWidgets.h"
#include "Formula.h"
#include "GorizCalc.h"
#include "LuchCalc.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "SechFrame.h"
#include "SoilSections.h"
#include "SpinStep.h"
#include "WordReport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QBoxLayout>
#include <QLayout>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>
#include <limits>

namespace {

const QColor RayFormMaroon(0x80, 0, 0);

QLabel* rayRangeLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setToolTip(hint);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, RayFormMaroon);
    l->setPalette(pal);
    // The minimum width is measured on a sample with a six-digit number, so the label keeps its
    // room in the grid when its text gets shorter or empty.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("( T < 000,000 )")));
    return l;
}

// These names are keys: FitSet compares the fitted parameter with them, so an offer for the length
// or the count must carry exactly this text, or the value goes past this class to the base.
const QString RayLengthName = QStringLiteral("Длина луча, м");
const QString RayCountName = QStringLiteral("Количество лучей, шт.");

}  // namespace

QString RayGuideBook()
{
    return QStringLiteral("Руководство по проектированию, строительству и эксплуатации заземлений в установках "
                          "проводной связи и радиотрансляционных узлов. Издательство \"Связь\". Москва. 1971.");
}

TRayForm::TRayForm(const Texts& texts, const RayTexts& rays, QWidget* parent) : TRodForm(texts, parent)
{
    QWidget* box = EditDlina->parentWidget();
    // The length's spin buttons keep the form's bounds and leave a field without a number alone.
    for (auto [button, step] : {std::pair{SpinButtonA1, texts.lengthSpins[0].step}, {SpinButtonA01, texts.lengthSpins[1].step},
                                {SpinButtonA001, texts.lengthSpins[2].step}}) {
        // Null for receiver and slot drops every connection of the signal, also the base's own
        // step; if that stayed, one click would step twice, once without regard to the bounds.
        disconnect(button, &TSpinButton::upClick, nullptr, nullptr);
        disconnect(button, &TSpinButton::downClick, nullptr, nullptr);
        connect(button, &TSpinButton::upClick, this, [this, step](TSpinButton* s) { stepLength(s, step, true); });
        connect(button, &TSpinButton::downClick, this, [this, step](TSpinButton* s) { stepLength(s, step, false); });
    }
    if (!rays.lengthRange.isEmpty())
        AddHintBeside(inputs_, EditDlina, MakeLabel(box, QStringLiteral("lblRangeL0"), rays.lengthRange), 5);

    if (!rays.depthSpins.isEmpty()) {
        Label3 = MakeLabel(box, QStringLiteral("Label3"), QStringLiteral("T - глубина заложения, м:"));
        EditGlub = new QLineEdit(QStringLiteral("0,7"), box);
        EditGlub->setObjectName(QStringLiteral("EditGlub"));
        EditGlub->setMaximumWidth(90);
        EditGlub->setPalette(EditDlina->palette());
        InstallFloatKeyFilter(EditGlub);
        BindFloatExitCheck(EditGlub);
        for (const Spin& sp : rays.depthSpins) {
            auto* b = new TSpinButton(box, sp.name);
            b->setFocusControl(EditGlub);
            // The step is copied because the handlers run long after the constructor's texts are
            // gone.
            const double step = sp.step;
            b->setStep(step);
            connect(b, &TSpinButton::upClick, this, [this, step](TSpinButton* s) { stepDepth(s, step, true); });
            connect(b, &TSpinButton::downClick, this, [this, step](TSpinButton* s) { stepDepth(s, step, false); });
            depthSpins << b;
        }
        // value(i) yields a null pointer for a missing entry, so fewer than three depth buttons
        // are fine; a fourth one would be connected but not placed in the row.
        const int row = addInputRow(Label3, EditGlub, depthSpins.value(0), depthSpins.value(1), depthSpins.value(2));
        if (!rays.depthRange.isEmpty()) {
            QLabel* range = MakeLabel(box, QStringLiteral("lblRangeT0"), rays.depthRange);
            range->setBuddy(EditGlub);
            inputs_->addWidget(range, row, 5);
        }
        // The first text fits the depth of 0,7 set above: 4 * 0,7 = 2,8.
        lblRangeL = rayRangeLabel(box, QStringLiteral("lblRangeL"), QStringLiteral("( l > 2,8 )"),
                                  QStringLiteral("Диапазон допустимых значений длины луча для текущего значения глубины "
                                                 "заложения"));
        lblRangeT = rayRangeLabel(box, QStringLiteral("lblRangeT"), QStringLiteral("( T < 2,5 )"),
                                  QStringLiteral("Диапазон допустимых значений глубины заложения для текущего значения "
                                                 "длины луча"));
        lblRangeT->setBuddy(EditGlub);
        AddHintBeside(inputs_, EditDlina, lblRangeL, 6);
        inputs_->addWidget(lblRangeT, row, 6);
        addRequiredField(EditGlub);
        // The link first, so that the automatic step sees the linked value.
        connect(EditDlina, &QLineEdit::textChanged, this, [this] {
            EditDlinaChange();
            UpdateDepthRange();
        });
        connect(EditGlub, &QLineEdit::textChanged, this, [this] {
            EditGlubChange();
            UpdateLengthRange();
        });
        bindInput(EditGlub);
    }

    lblN = MakeLabel(box, QStringLiteral("lblN"), rays.countCaption);
    if (rays.countEdit) {
        SpinN = new TCountEdit(box, QStringLiteral("SpinN"), rays.nMin, rays.nMax, rays.nDefault, QStringLiteral("лучей"));
        const int row = addInputRow(lblN, SpinN);
        // A count has no spin buttons of the column's: its hint stands right after its field.
        inputs_->addWidget(MakeLabel(box, QStringLiteral("lblRangeN"), rays.countRange), row, 2, 1, 5);
        addRequiredField(SpinN);
        bindInput(SpinN);
    } else {
        EditN = new QLineEdit(box);
        EditN->setObjectName(QStringLiteral("EditN"));
        EditN->setReadOnly(true);
        EditN->setFocusPolicy(Qt::ClickFocus);
        EditN->setMaximumWidth(90);
        addInputRow(lblN, EditN);
    }
    lblKI = MakeLabel(box, QStringLiteral("lblKI"), rays.coefCaption);
    EditKI = new QLineEdit(box);
    EditKI->setObjectName(rays.coefName);
    EditKI->setReadOnly(true);
    EditKI->setFocusPolicy(Qt::ClickFocus);
    EditKI->setMaximumWidth(90);
    addInputRow(lblKI, EditKI);
    setInapplicableAdvice(QStringLiteral("Проверьте длину, диаметр и глубину заложения лучей."));
}

double TRayForm::depth() const { return EditGlub ? num::parseOr(EditGlub->text(), 0) : 0; }

// The editor wins where there is one; otherwise the read-only field is parsed, and an empty or
// non-numeric text counts as no rays.
int TRayForm::rayCount() const
{
    if (SpinN) return SpinN->value();
    int n = 0;
    return EditN && num::tryParseInt(EditN->text(), n) ? n : 0;
}

// A step that would leave the bounds is dropped, not cut to the limit: at 9,5 with a maximum of 10
// a step of 1 changes nothing. If lengthBounds has no bounds to give, the spin functions step
// without them.
void TRayForm::stepLength(TSpinButton* sender, double step, bool up)
{
    double v = 0, min = 0, max = 0;
    if (!num::tryParse(EditDlina->text(), v)) return;
    if (!lengthBounds(min, max)) {
        if (up) SpinUp(sender, step);
        else SpinDownPositive(sender, step);
        return;
    }
    // The 1e-9 absorbs binary rounding: 0,1 + 0,2 comes out slightly above 0,3 and would otherwise
    // miss a maximum of 0,3.
    if (up && v + step <= max + 1e-9) SpinUp(sender, step);
    if (!up && v - step >= min - 1e-9) SpinDownPositive(sender, step);
}

// Works like stepLength with the bounds of the depth. It uses EditGlub without a test, as the
// depth buttons that call it exist only together with the field.
void TRayForm::stepDepth(TSpinButton* sender, double step, bool up)
{
    double v = 0, min = 0, max = 0;
    if (!num::tryParse(EditGlub->text(), v)) return;
    if (!depthBounds(min, max)) {
        if (up) SpinUp(sender, step);
        else SpinDownPositive(sender, step);
        return;
    }
    if (up && v + step <= max + 1e-9) SpinUp(sender, step);
    if (!up && v - step >= min - 1e-9) SpinDownPositive(sender, step);
}

// The limits of the length follow from the depth, so it is EditGlub that is read here; while that
// holds no positive number, the label is empty instead of showing stale limits.
void TRayForm::UpdateLengthRange()
{
    if (!lblRangeL) return;
    double t = 0;
    lblRangeL->setText(PositiveFieldNumber(EditGlub, t) ? luch::RangeTextL(t) : QString());
}

void TRayForm::UpdateDepthRange()
{
    if (!lblRangeT) return;
    double l = 0;
    lblRangeT->setText(PositiveFieldNumber(EditDlina, l) ? luch::RangeTextT(l) : QString());
}

// Only the field with the input focus leads. Setting EditGlub below raises its textChanged in
// turn, but EditGlubChange then finds the focus elsewhere and stops, so the two fields do not
// chase each other. If LinkedDepth returns nothing, the depth stays.
void TRayForm::EditDlinaChange()
{
    double l = 0, t = 0;
    if (!EditGlub || !ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(EditDlina)) return;
    if (!PositiveFieldNumber(EditDlina, l) || !PositiveFieldNumber(EditGlub, t)) return;
    if (const auto linked = goriz::LinkedDepth(l, t)) EditGlub->setText(num::general(*linked));
}

// Has no test for a missing depth row, so callers must make sure that EditGlub exists: the field's
// own signal implies it, and the link button tests first.
void TRayForm::EditGlubChange()
{
    double l = 0, t = 0;
    if (!ButtonFrame1->btnLinkParam->isChecked() || !HasInputFocus(EditGlub)) return;
    if (!PositiveFieldNumber(EditDlina, l) || !PositiveFieldNumber(EditGlub, t)) return;
    if (const auto linked = goriz::LinkedLength(l, t)) EditDlina->setText(num::general(*linked));
}

// Switching the link on applies it at once. The depth leads if it has the focus; otherwise the
// length does, and RunFocused is needed because EditDlinaChange does nothing for a field without
// focus.
void TRayForm::ButtonFrame1btnLinkParamClick()
{
    if (!EditGlub || !ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(EditGlub)) {
        EditGlubChange();
        return;
    }
    RunFocused(EditDlina, [this] { EditDlinaChange(); });
}

void TRayForm::ButtonFrame1btnSpecifikationClick()
{
    frmSech1->ShowSpecification(windowTitle(), nullptr, 0, 0, frmSech1, num::parseOr(EditDlina->text(), 0), rayCount());
}

void TRayForm::addRayChecks()
{
    addSoilChecks(pFrame);
    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины луча"));
    if (EditGlub) addCheck(EditGlub, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    // An empty count is told by the field's exit check; one that is no number (too long for
    // one) goes on to the form's range check.
    if (SpinN)
        addFieldCheck(
            [this](bool) {
                int n = 0;
                if (SpinN->text().trimmed().isEmpty()) return false;
                // Passes what is no whole number and refuses 0 or less: "0" stops here,
                // "99999999999" goes on to the range check.
                return !num::tryParseInt(SpinN->text().trimmed(), n) || n > 0;
            },
            [this](const FormValues& v) {
                // A step's count is never empty; one that is no whole number goes on as its text does.
                const double n = v(SpinN);
                // The step's number takes the same path as the text: 3,5 or a value beyond int
                // counts as not whole and passes, while 0 is refused with an empty message.
                const bool whole = n == std::round(n) && std::abs(n) <= std::numeric_limits<int>::max();
                return refuseUnless(!whole || n > 0, QString());
            },
            SpinN);
    addSoilRangeCheck(pFrame);
    addLengthOverDiameterCheck(QStringLiteral("Ошибка. Длина луча должна быть больше диаметра."));
    if (!EditGlub) return;
    addCondition([this](const FormValues& v) {
        // The bound is strict: for a checked depth of 0,7 m a length of 2,8 m is refused and 2,9 m
        // passes.
        return refuseUnless(v(EditDlina) > 4 * checkedDepth(EditGlub ? v(EditGlub) : 0.0), QStringLiteral("Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза."));
    });
}

// Registers storing, specification and fitting in one go, so the constructor's rows must be there.
// A countOffer makes sense only with a count editor, because its parameter is bound to SpinN.
void TRayForm::finishRays(const QString& countField, const FitOffer& lengthOffer, const std::optional<FitOffer>& countOffer)
{
    if (EditGlub) addStoredEdit(EditGlub, QStringLiteral("T"), QStringLiteral("Глубина заложения, м:"));
    addStoredEdit(EditDlina, QStringLiteral("L"), QStringLiteral("Длина стержня, м:"));
    if (SpinN && !countField.isEmpty())
        addStored(countField, QString(), [this] { return QVariant(SpinN->value()); }, [this](const QString& t) {
            SpinN->setText(QString::number(int(num::parseOr(t, 0))));
        });
    bindInput(EditDlina);
    const auto length = [this] { return num::parseOr(EditDlina->text(), 0); };
    setSpecification(nullptr, {}, 0, frmSech1, length, 1);
    if (SpinN) addFitRangeField(SpinN, 3, RayCountName);
    addFitParam(lengthOffer, EditDlina);
    if (countOffer) addFitParam(*countOffer, SpinN);
    FitOffer k{QStringLiteral("Коэффициент поправки"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"),
               QStringLiteral("double"), QStringLiteral("1"), QStringLiteral("10"),
               QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("Кп"),
               QStringLiteral("Кп - коэффициент поправки")};
    FitOffer ro{QStringLiteral("Удельное сопротивление грунта, Ом м"), QString(), QString(), QStringLiteral("1"),
                QStringLiteral("double"), QString(), QString(), QStringLiteral("начальное значение больше конечного"),
                1, QStringLiteral("p, Ом м"), QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")};
    addFitParam(k, pFrame->EditPKV);
    addFitParam(ro, pFrame->EditRo0);
    resize(900, 470);
}

// Replaces the base's picture and conditions box by those on the new tab pages. The members are
// reassigned right after the old widgets are deleted, so they do not dangle and setPicture reaches
// the new label. Only the address of the table function is kept here; the table itself is opened
// in ActivateFields.
void TRayForm::addTablePage(const QString& picture, const TablePagesTexts& texts, DbTable* (*table)(),
                            const QVector<dlg::Column>& columns)
{
    const TablePages p = buildTablePages(this, texts);
    delete Image1;
    delete GroupBox1;
    PageControl1 = p.pages;
    Image1 = p.image;
    GroupBox1 = p.conditions;
    DBGrid1 = p.grid;
    DBNavigator1 = p.navigator;
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigator1->setConfirmDelete(false);
    dlg::setColumns(DBGrid1, columns);
    placePagesLeft(PageControl1);
    setPicture(Image1, picture);
    table_ = table;
}

// A form without a table page has no table_ and skips the block. Grid and navigator get the same
// table, so the buttons move the row that the grid shows.
void TRayForm::ActivateFields()
{
    UpdateLengthRange();
    UpdateDepthRange();
    if (DbTable* t = table_ ? table_() : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
    }
}

void TRayForm::ClearResultExtra()
{
    TRodForm::ClearResultExtra();
    EditKI->clear();
}

void TRayForm::FitStart()
{
    TRodForm::FitStart();
    fitT_ = depth();
    fitN_ = rayCount();
    fitCoef_ = 0;
}

void TRayForm::FitSet(const QString& name, double value)
{
    if (name == RayLengthName) {
        fitL_ = value;
        if (sweepLinked_)
            if (const auto linked = goriz::LinkedDepth(fitL_, fitT_, 2)) fitT_ = *linked;
    } else if (name == RayCountName) {
        // Rays come in whole numbers: a step of 3,6 is calculated as 4.
        fitN_ = std::round(value);
    } else {
        TRodForm::FitSet(name, value);
    }
}

// Besides returning the extra column this sets sweepLinked_, which FitSet needs to move the depth
// along with the length, so it has to run before the first step. Later clicks on the link button
// do not reach a running sweep. The lambdas read fitT_ when called and so give the depth of the
// current step.
std::vector<FitHost::SweepColumn> TRayForm::SweepColumns(const QString& name)
{
    if (!EditGlub || name != RayLengthName) return {};
    sweepLinked_ = ButtonFrame1->btnLinkParam->isChecked();
    return {{QStringLiteral("T, м"), QStringLiteral("T, м - глубина заложения, м"), [this] { return num::general(fitT_); },
             EditGlub, [this] { return fitT_; }}};
}

// The range labels are renewed after the field they are derived from has its new value: the depth
// limits after the length, the length limits after the depth.
void TRayForm::writeBackInputs()
{
    TRodForm::writeBackInputs();
    UpdateDepthRange();
    if (EditGlub) EditGlub->setText(num::general(fitT_));
    UpdateLengthRange();
    if (SpinN) SpinN->setValue(int(fitN_));
}

// The link flag is cleared first, so a later fit of another parameter does not inherit it.
// Coefficient and calculation line are shown only for an outcome that violates nothing.
void TRayForm::FitWriteBack(const FitOutcome& outcome)
{
    sweepLinked_ = false;
    TRodForm::FitWriteBack(outcome);
    if (!outcome.violated) {
        EditKI->setText(num::general(fitCoef_));
        ShowCalculationLine(fitD_);
    }
}

// Needs a form with a depth row, since EditGlub is read without a test. advance is called twice,
// after the data paragraphs and at the end. spaced changes only the blanks in the typed letter
// formula.
void TRayForm::writeBuriedReport(ReportWriter& word, bool pictures, const std::function<void()>& advance,
                                 const QString& device, bool spaced)
{
    WriteSoilParagraph(word, pFrame);
    WordTypeText(QStringLiteral("Заземляющее устройство представляет собой ") + device + QStringLiteral(" с длиной луча l = ")
                     + EditDlina->text() + QStringLiteral(" м.\r"),
                 word);
    // This call types the construction paragraph and also returns the diameter, so moving it would
    // change the order of the report; d goes into the typed and the drawn numbers.
    const QString d = num::general(WriteConstructionParagraph(word, frmSech1, QStringLiteral("D")));
    const QString ro = pFrame->EditRo->text(), l = EditDlina->text(), t = EditGlub->text(), n = QString::number(rayCount()),
                  k = EditKI->text(), r = EditVS1->text();
    WordTypeText(QStringLiteral("Глубина заложения заземлителя Т = ") + t + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Количество лучей заземляющего устройства N = ") + n + QStringLiteral(" шт.\r"), word);
    WordTypeText(QStringLiteral("Коэффициент использования лучей Ки = ") + k + QStringLiteral(".\r"), word);
    advance();
    WordTypeText(QStringLiteral("Сопротивление лучевого заземлителя:\r"), word);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("R = ["), word);
        WordTypeSymbol(QStringLiteral("r"), word);
        WordTypeText(spaced ? QStringLiteral(" / (2*П*l) * Ln(l") : QStringLiteral("/(2*П*l) * Ln(l"), word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(spaced ? QStringLiteral(" /(T*D))] / [N * Ки], Ом.\r") : QStringLiteral("/(T*D))] / [N*Ки], Ом.\r"), word);
        WordTypeText(QStringLiteral("R = [") + ro + QStringLiteral("/(2*") + num::pi(r) + QStringLiteral("*") + l + QStringLiteral(") * Ln(") + l, word);
        WordTypeSuperscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/(") + t + u'*' + d + QStringLiteral("))] / [") + n + u'*' + k + QStringLiteral("] = ") + r
                         + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        // Both pictures are drawn on the one bitmap, and the first is inserted before the second
        // call draws anew. N*Ки stands in the denominator here, which equals the typed form [ ...
        // ] / [N*Ки].
        const auto picture = [&bm](const QString& ro, const FormulaMarks& roMarks, const QString& under, const QString& l,
                                   const QString& td, const QString& tail) {
            int x = 0;
            const int y = BeginRFormula(bm, ro, roMarks, under, {}, x);
            DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
            FormulaMarks sup;
            // The mark is counted from 1 and has to hit the appended 2: with l = "5,5" the text is
            // "5,52" and its fourth character is raised.
            formula::mark(sup, int(l.size()) + 1, QStringLiteral("Super"));
            DrawFormulaFraction(bm, y, l + u'2', td, sup, {}, x);
            EndRFormula(bm, y, tail, x);
        };
        picture(QStringLiteral("r"), rhoMarks(), QStringLiteral("2*П*l*N*Ки"), QStringLiteral("l"), QStringLiteral("T*D"),
                QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        picture(ro, {}, QStringLiteral("2*") + num::pi(r) + QStringLiteral("*") + l + u'*' + n + u'*' + k, l, t + u'*' + d,
                QStringLiteral(" = ") + r + QStringLiteral(" Ом."));
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    advance();
}

// Lays out the left side itself, because the 1 in R1 is lowered. The font must be set before the
// height is measured: a text 20 px high gives a bitmap of 56 px with the middle line at 28.
void TRayForm::DrawRayFormulaR1(draw::Bitmap& bm, const QString& length, bool equivalent)
{
    SetFormulaFont(bm);
    const int h = draw::textHeight(bm, QStringLiteral("R = "));
    ResetFormulaBitmap(bm, 1000, 2 * h + 16);
    const int y = bm.height() / 2;
    int x = 10;
    FormulaMarks sub;
    formula::mark(sub, 2, QStringLiteral("Sub"));
    DrawCenteredFormulaText(bm, y, QStringLiteral("R1 = "), sub, x);
    if (equivalent)
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("2*П*") + length,
                            formula::greekWithIndex(QStringLiteral("rЭ")), {}, x);
    else
        DrawFormulaFraction(bm, y, QStringLiteral("r"), QStringLiteral("2*П*") + length, rhoMarks(), {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    FormulaMarks sup;
    formula::mark(sup, 2, QStringLiteral("Super"));
    DrawFormulaFraction(bm, y, length + u'2', QStringLiteral("T*D"), sup, {}, x);
    EndRFormula(bm, y, QStringLiteral(", Ом,"), x);
}

void TRayForm::DrawRayFormulaR(draw::Bitmap& bm)
{
    SetFormulaFont(bm);
    FormulaMarks sub;
    formula::mark(sub, 2, QStringLiteral("Sub"));
    int x = 0;
    const int y = BeginRFormula(bm, QStringLiteral("R1"), sub, QStringLiteral("N*Ки"), {}, x);
    EndRFormula(bm, y, QStringLiteral(", Ом,"), x);
}

// The texts are captured by value, so the returned function does not touch the form and draws the
// soil chosen when it was made. View 2 has no surface line and its soil starts at the top edge;
// the other views have the ground at y = 30.
std::function<void(draw::Bitmap&, int)> TRayForm::homogeneousGround() const
{
    return [soil = pFrame->ComboGrunt->currentText(), label = schemeRoText()](draw::Bitmap& bm, int view) {
        if (view == 2) {
            draw::DrawHomogeneousSoil(bm, soil, label, 0);
            return;
        }
        draw::DrawGroundSurface(bm, 30);
        draw::DrawHomogeneousSoil(bm, soil, label, 30);
    };
}

void TRayForm::ButtonFrame1btnViewSchemaClick()
{
    draw::ShowSchemeViews(DrawSchemeViews(ButtonFrame1->scale()), windowTitle(), ButtonFrame1->cmbScale->currentText());
}

// Adds the ray forms listed here except the one named by ownClass. The book is picked by the guide
// flag first, then by class, and the last text is the fallback, so a new entry without its own
// case would get that one.
void AddRaySiblings(TCalcForm& form, const QString& ownClass)
{
    struct Item {
        const char *item, *caption, *cls;
        bool guide;
    };
    const Item items[] = {
        {"popLuchForm", "Лучевой заземлитель в земле...", "TLuchForm", false},
        {"popLuchFrm1", "Многолучевой заземлитель в земле...", "TLuchFrm1", true},
        {"popLuch2Frm", "Лучевой заземлитель в двухслойной земле...", "TLuch2Frm", false},
        {"popLuchNFrm", "Многолучевой заземлитель в многослойной земле (2-слойная модель)...", "TLuchNFrm", false}};
    for (const Item& i : items) {
        if (QString::fromUtf8(i.cls) == ownClass) continue;
        const QString book = i.guide ? RayGuideBook()
            : QString::fromUtf8(i.cls) == QStringLiteral("TLuchForm")
            ? QStringLiteral("Справочник по электроустановкам высокого напряжения. М.: Энергоатомиздат. 1989.")
            : QString::fromUtf8(i.cls) == QStringLiteral("TLuch2Frm")
            ? QStringLiteral("Справочник по технике безопасности. М.: Энергоиздат. 1982.")
            : QStringLiteral("Руководство по защите электрических сетей 6-1150 кВ от грозовых и внутренних перенапряжений "
                             "РД 153-34.3-35.125-99. Разработан АО НИИПТ и АО ВНИИЭ. 1999.");
        form.addSibling(QString::fromUtf8(i.item), QString::fromUtf8(i.caption), QString::fromUtf8(i.cls), book);
    }
}
