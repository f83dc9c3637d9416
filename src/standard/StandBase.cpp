/*
 * Holds what the standard-device forms share: the widgets for placement, count, length and
 * spacing, their arrangement, the text of the calculation order, and the commands around a
 * parameter sweep. The constructor makes the widgets and connects them to handlers; layOutStand()
 * places them afterwards. Two pieces of state steer the flow: programWrite_ marks changes made by
 * code, so they can be told from typing, and sweptName_ names the length or spacing being swept,
 * which lets one follow the other. The order text is composed from the fields on the form, so the
 * results must be shown before it is built.
 */
#include "StandBase.h"

#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormWidgets.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "NumberSpin.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "SpinStep.h"
#include "StandScheme.h"
#include "WordReportParagraphs.h"
#include "btnFrame.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

// Creates the widgets without placing them; lv and s are the starting texts of length and spacing.
// The connections come last, so the initial values reach none of these handlers.
TStandBase::TStandBase(QWidget* parent, const QString& lv, const QString& s) : TCalcForm(parent)
{
    ButtonFrame1->setObjectName(QStringLiteral("btnFrame1"));
    ButtonFrame1->cmbScale->setCurrentText(QStringLiteral("200"));

    ComboRazm = new QComboBox(this);
    ComboRazm->setObjectName(QStringLiteral("ComboRazm"));
    ComboRazm->addItems({stand::Row, stand::Contour, stand::Rows});
    lblRazmerRyad = MakeLabel(this, QStringLiteral("lblRazmerRyad"), QStringLiteral("Размеры рядов (b x a):"));
    cmbRazmerRyad = new QComboBox(this);
    cmbRazmerRyad->setObjectName(QStringLiteral("cmbRazmerRyad"));
    lblRazmerRyad->setEnabled(false);
    cmbRazmerRyad->setEnabled(false);
    EditDlinaV = MakeInputEdit(this, QStringLiteral("EditDlinaV"), lv);
    BindFloatExitCheck(EditDlinaV);
    EditRasSt = MakeInputEdit(this, QStringLiteral("EditRasSt"), s);
    btnRasSt1 = MakeSpin(this, QStringLiteral("btnRasSt1"), EditRasSt, 1);
    btnRasSt01 = MakeSpin(this, QStringLiteral("btnRasSt01"), EditRasSt, 0.1);
    btnRasSt001 = MakeSpin(this, QStringLiteral("btnRasSt001"), EditRasSt, 0.01);
    lblRangeLv = MakeLabel(this, QStringLiteral("lblRangeLv"), QString());
    lblRangeS = MakeLabel(this, QStringLiteral("lblRangeS"), QString());
    lblRangeNv = MakeLabel(this, QStringLiteral("lblRangeNv"), QString());
    SpinNV = new TNumberSpin(this);
    SpinNV->setObjectName(QStringLiteral("SpinNV"));
    SpinNV->setRange(2, 100);
    SpinNV->setValue(5);
    SpinNV->setMaximumWidth(80);
    SetSpinRangeName(SpinNV, QStringLiteral("количества вертикальных электродов"));
    InstallIntegerKeyFilter(SpinNV);
    BindExitHandler(SpinNV, [this] { SpinNVExit(); });
    EditDlinaG = MakeResultEdit(this, QStringLiteral("EditDlinaG"), QStringLiteral("12"));

    for (auto [edit, name] : {std::pair{&EditRV1, "EditRV1"}, std::pair{&EditKIV, "EditKIV"}, std::pair{&EditRV, "EditRV"},
                              std::pair{&EditRG1, "EditRG1"}, std::pair{&EditKIG, "EditKIG"}, std::pair{&EditRG, "EditRG"}})
        *edit = MakeResultEdit(this, QLatin1String(name), QString());
    EditR = MakeResultEdit(this, QStringLiteral("EditR"), QStringLiteral("0.00"));
    btnScore = MakeScoreButton(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);  // read whole, without a sideways scroll

    // activated() reports a user's choice, while textChanged() below also fires when code sets the
    // text. Handlers of the edits therefore need userEditing() or programWrite_ to tell the two
    // apart.
    connect(ComboRazm, &QComboBox::activated, this, [this] { ComboRazmChange(); });
    connect(cmbRazmerRyad, &QComboBox::activated, this, [this] { cmbRazmerRyadChange(); });
    connect(SpinNV, &QSpinBox::textChanged, this, [this] { SpinNVChange(); });
    connect(EditDlinaV, &QLineEdit::textChanged, this, [this] { EditDlinaVChange(); });
    connect(EditRasSt, &QLineEdit::textChanged, this, [this] { EditRasStChange(); });
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        ButtonFrame1->btnMemo->setEnabled(!Memo1->toPlainText().isEmpty());
        UpdateButtons();
    });
    ButtonFrame1->btnMemo->setEnabled(false);
}

// The text is compared with stand::Row, stand::Contour and stand::Rows, so the list must hold
// exactly those constants. This name hides QWidget::layout().
QString TStandBase::layout() const { return ComboRazm->currentText(); }

stand::RowSize TStandBase::rowSize() const { return stand::parseRowSize(cmbRazmerRyad->currentText()); }

QLineEdit* TStandBase::SpinNVEdit() const { return SpinNV->edit(); }

void TStandBase::FillRowSizes()
{
    const bool rows = layout() == stand::Rows;
    // Cleared before the early return too, so no size from an earlier count or placement stays
    // selected.
    cmbRazmerRyad->clear();
    cmbRazmerRyad->setEnabled(rows);
    lblRazmerRyad->setEnabled(rows);
    if (!rows) return;
    int nv = 0;
    num::tryParseInt(SpinNV->text(), nv);
    cmbRazmerRyad->addItems(stand::rowSizes(nv, settings_));
    if (cmbRazmerRyad->count() > 0) cmbRazmerRyad->setCurrentIndex(0);
}

void TStandBase::checkCountOnExit() { CheckSpinCount(SpinNV, true); }

void TStandBase::addCountCheck()
{
    addFieldCheck([this](bool show) { return CheckSpinCount(SpinNV, show); },
                  [this](const FormValues& v) { return CountRefusal(v, SpinNV); }, SpinNV);
}

// A new range can force the value in the box to change and raise textChanged(); the raised counter
// marks that as a change by code. An upper bound below the lower one is lifted to it, so 4 to 2
// becomes 4 to 4.
void TStandBase::setCountRange(const stand::CountRange& r)
{
    ++programWrite_;
    SpinNV->setCountRange(r.min, std::max(r.min, r.max));
    --programWrite_;
}

// Remembers section and size as text, since the lists may differ after the dialog and the advice.
// The size is looked for after cmbSechChange() has handled the section; if the section is no
// longer listed, the advised choice stands.
void TStandBase::materialsOf(TfrmSech* section)
{
    const QString sech = section->cmbSech->currentText(), size = section->cmbDiam->currentText();
    if (kithooks::materialsDialog) kithooks::materialsDialog(sech, size);
    ApplySectionAdvice();
    if (TfrmSech::selectText(section->cmbSech, sech)) {
        section->cmbSechChange();
        if (TfrmSech::selectText(section->cmbDiam, size)) section->cmbDiamChange();
    }
    UpdateButtons();
}

// Works down the inputs and stops at the first bad one; for several rows the row size must be
// valid as well. refreshLg() runs before the bill is drawn up because the conductor's length is
// read from its field.
void TStandBase::showStandSpecification(TfrmSech* vertical, TfrmSech* horizontal, const QString& lengthName,
                                        const std::function<void()>& refreshLg)
{
    // The lengths the bill reads must be numbers: the input checks say what is missing.
    if (!CheckPositiveFloat(EditDlinaV, lengthName, true)
        || !CheckPositiveFloat(EditRasSt, QStringLiteral("расстояния между вертикальными электродами"), true))
        return;
    int nv = 0;
    if (!num::tryParseInt(SpinNV->text(), nv) || nv <= 0) {
        SpinNVExit();
        return;
    }
    if (layout() == stand::Rows && !rowSize().valid()) {
        msg::error(stand::rowSizeMessage());
        return;
    }
    refreshLg();
    vertical->ShowSpecification(windowTitle(), vertical, num::parseOr(EditDlinaV->text(), 0), nv, horizontal,
                                num::parseOr(EditDlinaG->text(), 0), 1);
}

// True when a change comes from the user: no program write is running and the focus is on the edit
// or on one of its spin buttons, whose up and down halves are tested separately.
bool TStandBase::userEditing(QWidget* edit, std::initializer_list<TSpinButton*> spins) const
{
    if (programWrite_ > 0) return false;
    if (HasInputFocus(edit)) return true;
    for (TSpinButton* s : spins)
        if (s->hasFocus() || s->upButton()->hasFocus() || s->downButton()->hasFocus()) return true;
    return false;
}

void TStandBase::step()
{
    if (activating()) return;  // activation ends with one step of its own
    AutoStep();
}

QString TStandBase::countSweepName() const
{
    return layout() == stand::Contour ? QStringLiteral("Количество вертикальных электродов, шт. (размещение по контуру)")
                                      : QStringLiteral("Количество вертикальных электродов, шт. (размещение в ряд)");
}

// Must run before a derived form calls addResultLines(), since it creates resultsScroll_ and the
// grid that method fills.
QWidget* TStandBase::resultsPanel(const QList<ResultLine>& lines)
{
    auto* results = new QWidget(this);
    auto* grid = new QGridLayout(results);
    grid->setContentsMargins(2, 2, 2, 2);
    resultsScroll_ = new QScrollArea(this);
    resultsScroll_->setObjectName(QStringLiteral("ScrollBox1"));
    resultsScroll_->setWidget(results);
    resultsScroll_->setWidgetResizable(true);
    addResultLines(lines);
    return resultsScroll_;
}

void TStandBase::addResultLines(const QList<ResultLine>& lines)
{
    QWidget* results = resultsScroll_->widget();
    auto* grid = static_cast<QGridLayout*>(results->layout());
    for (const ResultLine& l : lines) {
        // An empty QGridLayout already reports one row, so the first line lands in row 1. Later
        // calls go on below the lines present, which lets a derived form append its own.
        const int row = grid->rowCount();
        grid->addWidget(MakeLabel(results, l.labelName, l.caption), row, 0);
        grid->addWidget(l.edit, row, 1);
    }
    // Every result in view without a scroll bar of its own: a form too tall scrolls as a whole.
    resultsScroll_->setMinimumHeight(grid->totalMinimumSize().height() + 2 * resultsScroll_->frameWidth());
}

// Sets the form's main layout. With orderUnderPages, results and pages share a column above the
// order text. The stretches keep the proportions: for rightStretch 2 that column gets 3 + 2 = 5
// against 4 for the inputs and is split 3 to 2 inside, matching the flat 4 : 3 : 2 of the other
// arrangement.
void TStandBase::layOutStand(QLayout* left, QWidget* results, QWidget* right, int rightStretch, bool orderUnderPages)
{
    auto* lblR = MakeLabel(this, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    QFont bold = lblR->font();
    bold.setBold(true);
    lblR->setFont(bold);
    EditR->setFont(bold);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(lblR);
    resultRow->addWidget(EditR);
    resultRow->addWidget(btnScore);
    resultRow->addStretch();

    auto* orderPanel = new QWidget(this);
    auto* orderBox = new QVBoxLayout(orderPanel);
    orderBox->setContentsMargins(0, 0, 0, 0);
    orderBox->addWidget(MakeLabel(orderPanel, QStringLiteral("Label21"), QStringLiteral("Порядок расчета:")));
    orderBox->addWidget(Memo1, 1);
    LetOrderTakeRoom(Memo1);

    auto* centre = new QVBoxLayout;
    centre->addWidget(results, orderUnderPages ? 0 : 1);
    centre->addLayout(resultRow);
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 4);
    if (orderUnderPages) {
        // Beside the inputs: the results and the pages over the calculation order, which takes
        // the height the inputs leave; no picture stands in room it does not fill.
        centre->addStretch();
        auto* top = new QHBoxLayout;
        top->addLayout(centre, 3);
        top->addWidget(right, rightStretch);
        auto* beside = new QVBoxLayout;
        beside->addLayout(top);
        beside->addWidget(orderPanel, 1);
        middle->addLayout(beside, 3 + rightStretch);
    } else {
        centre->addWidget(orderPanel, 2);
        middle->addLayout(centre, 3);
        middle->addWidget(right, rightStretch);
    }
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addLayout(middle, 1);
    main->addWidget(frmEU1);
}

void TStandBase::ClearResultExtra()
{
    for (QLineEdit* e : {EditRV1, EditKIV, EditRV, EditRG1, EditKIG, EditRG}) e->clear();
    Memo1->clear();
}

void TStandBase::Order::both(const QString& text, const QString& name, const QString& symbol, const QString& value)
{
    lines << text;
    MemoParamList << name << symbol << value;
}

void TStandBase::orderLayout(Order& o) const
{
    o.line(QStringLiteral("Порядок размещения вертикальных электродов: ") + layout() + u'.');
    if (layout() != stand::Rows) return;
    const stand::RowSize size = rowSize();
    const QString b = QString::number(size.b), a = QString::number(size.a);
    o.both(QStringLiteral("Количество электродов в одном ряду: b = ") + b + QStringLiteral(" шт."),
           QStringLiteral("Количество электродов в одном ряду"), QStringLiteral("b"), b);
    o.both(QStringLiteral("Количество рядов электродов: a = ") + a + QStringLiteral(" шт."),
           QStringLiteral("Количество рядов электродов"), QStringLiteral("a"), a);
}

// Spells out the formula with its numbers but takes the result from EditDlinaG, so that field must
// be current. At S = 3, five electrodes give (5-1)*3 = 12 in a row and 5*3 = 15 on a contour; rows
// with b = 4 and a = 2 give [(4-1)*2 + (2-1)*4]*3 = 30.
void TStandBase::orderConductorLength(Order& o, const QString& nv) const
{
    const QString s = EditRasSt->text(), lg = EditDlinaG->text();
    const stand::RowSize size = rowSize();
    const QString b = QString::number(size.b), a = QString::number(size.a);
    QString line;
    if (layout() == stand::Row)
        line = QStringLiteral("Lг = (Nв - 1) * S = (") + nv + QStringLiteral(" - 1) * ") + s;
    else if (layout() == stand::Contour)
        line = QStringLiteral("Lг = Nв * S = ") + nv + QStringLiteral(" * ") + s;
    else
        line = QStringLiteral("Lг = [(b-1)*a + (a-1)*b] * S = [(") + b + QStringLiteral("-1)*") + a + QStringLiteral(" + (") + a
               + QStringLiteral("-1)*") + b + QStringLiteral("] * ") + s;
    o.both(QStringLiteral("Длина горизонтального проводника: ") + line + QStringLiteral(" = ") + lg + QStringLiteral(" м."),
           QStringLiteral("Длина горизонтального проводника"), QStringLiteral("Lг"), lg);
}

standard::StandSchemeInput TStandBase::schemeInput(double to) const
{
    standard::StandSchemeInput in;
    in.layout = layout();
    in.s = num::parseOr(EditRasSt->text(), 0);
    num::tryParseInt(SpinNV->text(), in.nv);
    in.lg = num::parseOr(EditDlinaG->text(), 0);
    in.size = rowSize();
    in.to = to;
    in.lv = num::parseOr(EditDlinaV->text(), 0);
    return in;
}

DeviceParts TStandBase::partTexts() const
{
    return ShownDeviceParts({EditRV1, EditRV, EditRG1, EditRG});
}

// Appends the conductor's and the whole device's resistance, then the conclusion if the
// installation is included, and shows the text. The memo is set last because the conclusion is
// still added to o.lines.
void TStandBase::finishOrder(Order& o, const QString& deviceFormula)
{
    const QString rg = QStringLiteral("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов");
    o.line(rg + u':');
    o.line(QStringLiteral("Rг = rг / Kиг, Ом;"));
    o.both(QStringLiteral("Rг = ") + partTexts().rg1 + QStringLiteral(" / ") + EditKIG->text() + QStringLiteral(" = ")
               + partTexts().rg + QStringLiteral(" Ом."),
           rg, QStringLiteral("Rг"), partTexts().rg);
    o.line(QString());

    o.line(QStringLiteral("Общее сопротивление сложного заземлителя:"));
    o.line(deviceFormula);
    o.both(QStringLiteral("Rо = ") + partTexts().rv + u'*' + partTexts().rg + QStringLiteral(" / (") + partTexts().rv + u'+'
               + partTexts().rg + QStringLiteral(") = ") + EditR->text() + QStringLiteral(" Ом."),
           QStringLiteral("Общее сопротивление сложного заземлителя"), QStringLiteral("Rо"), EditR->text());
    if (frmEU1->chkInclude->isChecked())
        MemoWriteConclusion(InstallationTexts::fromFrame(frmEU1), QStringLiteral("сложный заземлитель"),
                            QStringLiteral("Rо"), num::parseOr(EditR->text(), 0), o.lines);
    Memo1->setPlainText(o.lines.join(u'\n'));
}

// Puts a fit's outcome into the form. Automatic calculation is switched off meanwhile and restored
// at the end, so the written inputs do not set off calculations. programWrite_ is lowered again
// before afterInputs() runs. The result is written before FillCalcOrder(), because the order text
// reads the result fields; a violated run clears the result instead.
void TStandBase::finishFit(bool violated, const std::function<void()>& writeInputs,
                           const std::function<void()>& afterInputs, const std::function<void()>& writeResult)
{
    QToolButton* autoScore = ButtonFrame1->btnAutoScore;
    const bool wasDown = autoScore->isChecked();
    autoScore->setChecked(false);
    ++programWrite_;
    writeInputs();
    --programWrite_;
    afterInputs();
    UpdateRangeLv();
    UpdateRangeS();
    UpdateRangeNv();
    if (violated || fitViolated_) {
        ClearResult();
    } else {
        writeResult();
        FillCalcOrder();
    }
    autoScore->setChecked(wasDown);
    // A later plain calculation reports a missing utilisation coefficient again.
    ShowKIMessages = true;
    UpdateButtons();
}

// Stores a swept value and, when linked, derives its partner from the new value: a length sets S
// through followS(), a spacing sets Lв through followLv(). The link counts just while sweptName_
// is set. For other names it returns false and leaves both numbers alone.
bool TStandBase::setLinked(const QString& name, double value, double& lv, double& s) const
{
    const bool linked = ButtonFrame1->btnLinkParam->isChecked() && !sweptName_.isEmpty();
    if (name == lengthName()) {
        lv = value;
        if (linked) s = stand::followS(lv, s);
        return true;
    }
    if (name == spacingName()) {
        s = value;
        if (linked) lv = stand::followLv(lv, s);
        return true;
    }
    return false;
}

// Describes the partner's column for a sweep: S when the length is swept, Lв when the spacing is.
// The values come as functions, so they are read when called, not when the column is described.
std::vector<FitHost::SweepColumn> TStandBase::linkedColumns(const QString& name, const std::function<double()>& lv,
                                                            const std::function<double()>& s) const
{
    if (name == lengthName()) return {{spacingColumn(), spacingLegend(), [s] { return num::general(s()); }, EditRasSt, s}};
    if (name == spacingName()) return {{lengthColumn(), lengthLegend(), [lv] { return num::general(lv()); }, EditDlinaV, lv}};
    return {};
}

// --- commands --------------------------------------------------------------------------------------


bool TStandBase::ButtonFrame1btnMemoClick()
{
    // The order is rebuilt from the present fields, but just if there was one; an empty memo is
    // shown as it is.
    if (!Memo1->toPlainText().isEmpty()) FillCalcOrder();
    ShowMemoLines(Memo1);
    return true;
}

void TStandBase::ButtonFrame1btnViewSchemaClick()
{
    bool cancelled = false;
    const std::vector<draw::Bitmap> views = drawSchemeViews(ButtonFrame1->scale(), cancelled);
    if (!cancelled && views.size() == 3) ShowSchemeViews(views[0], &views[1], &views[2]);
}

// Switching the link on runs lengthEdited() as if the length had just been typed: the focus is
// moved to EditDlinaV for the call, as userEditing() goes by focus, and is given back afterwards.
// Switching it off changes no value.
void TStandBase::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    QWidget* was = focusWidget();
    EditDlinaV->setFocus();
    lengthEdited();
    if (was) was->setFocus();
}

void TStandBase::ButtonFrame1btnParPodborClick()
{
    if (HasInputFocus(SpinNV)) {
        if (layout() == stand::Rows) ShowFitRangesDialog(FormCode(), 1, QString());
        else ShowFitRangesDialog(FormCode(), 3, countSweepName());
        return;
    }
    TCalcForm::ButtonFrame1btnParPodborClick();
}

void TStandBase::SweepParameter(QLineEdit* field, bool withTable)
{
    // The required resistance is checked first, so when it is missing that message comes instead
    // of the refusal for several rows.
    if (field == SpinNVEdit() && layout() == stand::Rows) {
        if (!CheckPositiveFloat(frmEU1->EditRtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return;
        msg::error(QStringLiteral("Подбор количества вертикальных электродов при их многорядном размещении не допускается."));
        return;
    }
    // Set before the base runs, because setLinked() consults it, and cleared afterwards so that
    // the link has no effect outside a sweep. For a field other than length and spacing it stays
    // empty, which keeps the link off.
    sweptName_ = field == EditDlinaV ? lengthName() : field == EditRasSt ? spacingName() : QString();
    TCalcForm::SweepParameter(field, withTable);
    sweptName_.clear();
}
