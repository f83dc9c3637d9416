/*
 * Builds the form for a buried rectangular lattice and runs its calculation, from the choice of a
 * type to the resistance R. Cell length and width give b, a, b/a and L through set3::Sizes;
 * Compute hands these, with soil, depth and diameter, to set3::ComputeR, which yields m and R or a
 * refusal. The sizes, ranges, table filter and fitting all depend on type_. Fitting works on its
 * own copies of the sizes and returns them to the fields in FitWriteBack. The connects in the
 * constructor stand in a fixed order, because a change of a size runs the link, the automatic step
 * and the ranges in turn.
 */
#include "Set3_Unt.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "FormRegistry.h"
#include "FormWidgets.h"
#include "HorGridParts.h"
#include "Messages.h"
#include "NumText.h"
#include "PictureChoices.h"
#include "RodForm.h"
#include "SechFrame.h"
#include "Set3Calc.h"
#include "SpinStep.h"
#include "TableRoutines.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QApplication>
#include <algorithm>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace {

// The fitting recognises a size by this text: the constructor registers it, and FitSet and
// SweepColumns compare against it. Sharing one constant keeps a change of wording from breaking
// the match.
const QString Set3LengthName = QStringLiteral("Длина ячейки, м");
const QString Set3WidthName = QStringLiteral("Ширина ячейки, м");
const QColor Set3Maroon(0x80, 0, 0);

// Makes the maroon label beside a size. The text given here is a starting one;
// UpdateCellLengthRange and UpdateCellWidthRange replace it later.
QLabel* set3RangeLabel(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    QLabel* l = MakeLabel(parent, name, text);
    l->setToolTip(hint);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Set3Maroon);
    l->setPalette(pal);
    // Reserves room for a long range, so that the row does not jump when a short text or an empty
    // one takes its place.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("( 0,00000 =< b/3 =< 000,00000 )")));
    return l;
}

// A positive number in the edit, read without a message.
bool set3Positive(const QLineEdit* edit, double& v)
{
    // The cast is needed because the check takes a non-const edit. If the check fails, && stops
    // before tryParse and v keeps the caller's value, so a caller must test the result before
    // using v.
    return CheckPositiveFloat(const_cast<QLineEdit*>(edit), QString(), false) && num::tryParse(edit->text(), v);
}

}  // namespace

// Creates the widgets, then connects them, then declares checks, stored values and fitting
// parameters to the base form. The starting texts are in the edits before the connects below, so
// they set off none of those handlers; ActivateFields later brings pictures, sizes and filter into
// line with the type.
TSet3_Frm::TSet3_Frm(QWidget* parent)
    : THorGridForm(QStringLiteral("Горизонтальная прямоугольная решетка, размещенная на глубине."),
                   {QStringLiteral("Контурный заземлитель в виде горизонтальной "),
                    QStringLiteral("прямоугольной решетки, размещенной на "), QStringLiteral("глубине в однородной земле.")},
                   QStringLiteral("Расчетная формула:   R = p /(2*П*L) * [Ln(L*L/(To*D)) + m], Ом"), parent)
{
    setObjectName(QStringLiteral("Set3_Frm"));
    ButtonFrame1->btnLinkParam->setToolTip(QStringLiteral("Синхронизация изменения связанных параметров"));

    // The pages: the lattice types and the table of m.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    ScrollBox1 = new QScrollArea(page1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    auto* strip = new QWidget;
    auto* stripLayout = new QVBoxLayout(strip);
    // Types count from 1 and the arrays from 0: type 1 is Image1 at index 0. Both arrays hold five
    // elements, so a TypeCount above 5 would write past their ends.
    for (int i = 0; i < set3::TypeCount; ++i) {
        PanelImage[size_t(i)] = new QFrame(strip);
        PanelImage[size_t(i)]->setObjectName(QStringLiteral("PanelImage%1").arg(i + 1));
        PanelImage[size_t(i)]->setFrameShape(QFrame::StyledPanel);
        Image[size_t(i)] = MakeLabel(PanelImage[size_t(i)], QStringLiteral("Image%1").arg(i + 1), QString());
        Image[size_t(i)]->setAlignment(Qt::AlignCenter);
        Image[size_t(i)]->setMinimumSize(160, 130);
        Image[size_t(i)]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal, so the form watches the label's events and eventFilter
        // turns a mouse release into Image1Click.
        Image[size_t(i)]->installEventFilter(this);
        (new QVBoxLayout(PanelImage[size_t(i)]))->addWidget(Image[size_t(i)]);
        stripLayout->addWidget(PanelImage[size_t(i)]);
    }
    ScrollBox1->setWidget(strip);
    // Must follow the loop, since it takes the label pointers as they are now. It reads the
    // current type through the first lambda and reports a choice through the second, which takes
    // the same path as a mouse click.
    choices_ = new PictureChoices(strip, {Image.begin(), Image.end()}, [this] { return type_; },
                                  [this](int type) { Image1Click(type); });
    Label11 = MakeLabel(page1, QStringLiteral("Label11"), QStringLiteral("Выбранный тип решетки:"));
    lblTip = MakeLabel(page1, QStringLiteral("lblTip"), QStringLiteral("1"));
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(Label11);
    tipRow->addWidget(lblTip);
    tipRow->addStretch();
    auto* page1Layout = new QVBoxLayout(page1);
    page1Layout->addWidget(ScrollBox1, 1);
    page1Layout->addLayout(tipRow);
    PageControl1->addTab(page1, QStringLiteral("Тип решетки"));

    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    DBNavigator1 = new DbNavigator(page2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    for (auto b : {DbNavigator::First, DbNavigator::Prior, DbNavigator::Next, DbNavigator::Last, DbNavigator::Refresh})
        DBNavigator1->setButtonVisible(b, false);
    DBNavigator1->setConfirmDelete(false);
    DBGrid1 = new DbGrid(page2);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->verticalHeader()->hide();
    chkFilter = new QCheckBox(QStringLiteral("Фильтрация по типу решетки"), page2);
    chkFilter->setObjectName(QStringLiteral("chkFilter"));
    chkFilter->setChecked(true);
    // clicked comes from the user's action and not from setChecked, so code that sets the box
    // itself has to call applyTableFilter.
    connect(chkFilter, &QCheckBox::clicked, this, [this] { chkFilterClick(); });
    GroupBox2 = new QGroupBox(QStringLiteral(" Примечание "), page2);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* noteLayout = new QVBoxLayout(GroupBox2);
    for (const char* line : {"Тип - номер типа решетки.", "Отношение - отношение длины решетки к ее ширине b/a.",
                             "m - значение коэффициента m."}) {
        auto* l = new QLabel(QString::fromUtf8(line), GroupBox2);
        l->setWordWrap(true);
        noteLayout->addWidget(l);
    }
    auto* page2Layout = new QVBoxLayout(page2);
    page2Layout->addWidget(DBNavigator1);
    page2Layout->addWidget(DBGrid1, 1);
    page2Layout->addWidget(chkFilter);
    page2Layout->addWidget(GroupBox2);
    PageControl1->addTab(page2, QStringLiteral("Коэффициент m"));
    // The first names are the table's fields: N is the one applyTableFilter filters on, so a
    // rename must reach both places.
    dlg::Column n(QStringLiteral("N"), QStringLiteral("Тип"), 40), otn(QStringLiteral("Otn"), QStringLiteral("Отношение"), 70),
        m(QStringLiteral("M"), QStringLiteral("m"), 50);
    // The five ratios lie within the allowed b/a of 1 to 4 and are written with a decimal comma;
    // five drop-down rows show them without scrolling.
    otn.pickList = {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    otn.dropDownRows = 5;
    dlg::setColumns(DBGrid1, {n, otn, m});

    frmSech1 = new TfrmSech(this);
    GroupBox1 = MakeConditionsBox(this, {QStringLiteral("b/a = 1 .. 4"), QStringLiteral("Для полосы шириной B: D = 0,5 B"),
                                         QStringLiteral("Для уголка с шириной полки B:  D = 0,95 B")});

    QWidget* box = inputsBox_;
    // Starting text for the width of 2 set below: with b/a from 1 to 4, the length may run from
    // 1*2 = 2 to 4*2 = 8.
    lblRangeB = set3RangeLabel(box, QStringLiteral("lblRangeB"), QStringLiteral("( 2 <= b <= 8 )"),
                               QStringLiteral("Диапазон допустимых значений длины ячейки для текущего значения ширины ячейки"));
    // The spins come back in the order listed here, steps 1, 0.1 and 0.01, and are picked out by
    // index below.
    const SpinRow length = addSpinRow(QStringLiteral("lblBY"), set3::LengthCaption(1), QStringLiteral("EditDlina"),
                                      QStringLiteral("2"), {{{"btnB1", 1}, {"btnB01", 0.1}, {"btnB001", 0.01}}}, lblRangeB);
    lblBY = length.label;
    EditDlina = length.edit;
    btnB1 = length.spins[0];
    btnB01 = length.spins[1];
    btnB001 = length.spins[2];
    // The same limits seen from a length of 2: the width may run from 2/4 = 0,5 to 2/1 = 2.
    lblRangeA = set3RangeLabel(box, QStringLiteral("lblRangeA"), QStringLiteral("( 0,5 <= a <= 2 )"),
                               QStringLiteral("Диапазон допустимых значений ширины ячейки для текущего значения длины ячейки"));
    const SpinRow width = addSpinRow(QStringLiteral("lblAY"), set3::WidthCaption(1), QStringLiteral("EditShir"),
                                     QStringLiteral("2"), {{{"btnA1", 1}, {"btnA01", 0.1}, {"btnA001", 0.01}}}, lblRangeA);
    lblAY = width.label;
    EditShir = width.edit;
    btnA1 = width.spins[0];
    btnA01 = width.spins[1];
    btnA001 = width.spins[2];
    const SpinRow depth = addSpinRow(QStringLiteral("Label3"), QStringLiteral("То - глубина заложения, м:"), QStringLiteral("EditT"),
                                     QStringLiteral("0,7"), {{{"SpinButtonT1", 1}, {"SpinButton3", 0.1}, {"SpinButton4", 0.01}}});
    Label3 = depth.label;
    EditT = depth.edit;
    SpinButtonT1 = depth.spins[0];
    SpinButton3 = depth.spins[1];
    SpinButton4 = depth.spins[2];
    Label1 = MakeLabel(box, QStringLiteral("Label1"), QStringLiteral("b - длина решетки, м:"));
    EditB = resultEdit(QStringLiteral("EditB"));
    addInputRow(Label1, EditB);
    Label2 = MakeLabel(box, QStringLiteral("Label2"), QStringLiteral("а - ширина решетки, м:"));
    EditA = resultEdit(QStringLiteral("EditA"));
    addInputRow(Label2, EditA);
    Label4 = MakeLabel(box, QStringLiteral("Label4"), QStringLiteral("Отношение b/a:"));
    EditB_A = resultEdit(QStringLiteral("EditB_A"));
    addInputRow(Label4, EditB_A);
    Label8 = MakeLabel(box, QStringLiteral("Label8"), QStringLiteral("L - суммарная длина проводников решетки, м:"));
    EditL = resultEdit(QStringLiteral("EditL"));
    addInputRow(Label8, EditL);
    Label9 = MakeLabel(box, QStringLiteral("Label9"), QStringLiteral("Коэффициент m:"));
    EditM = resultEdit(QStringLiteral("EditM"));
    addInputRow(Label9, EditM);
    // The check box has the widest fixed caption on the pages, so its size hint plus a margin
    // keeps it from being cut; 230 is the lower bound.
    PageControl1->setMinimumWidth(std::max(230, chkFilter->sizeHint().width() + 40));
    layOut(PageControl1, frmSech1, nullptr, GroupBox1, true);

    // The link and the sizes first, so that the automatic step sees the linked value.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { EditDlinaChange(); });
    connect(EditShir, &QLineEdit::textChanged, this, [this] { EditShirChange(); });
    declareSoil();
    addSectionFrame(frmSech1, QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("горизонтальный"), pFrame);
    for (QWidget* f : {static_cast<QWidget*>(frmSech1->cmbSech), static_cast<QWidget*>(frmSech1->cmbDiam),
                       static_cast<QWidget*>(EditDlina), static_cast<QWidget*>(EditShir), static_cast<QWidget*>(EditT)})
        addRequiredField(f);
    // Qt calls the slots of a signal in the order they were connected. This loop therefore has to
    // stay after the link connects above and before the range connects below; EditT takes part in
    // neither.
    for (QLineEdit* e : {EditDlina, EditShir, EditT}) bindInput(e);
    // The lengths after the automatic step: the other size's range.
    connect(EditDlina, &QLineEdit::textChanged, this, [this] { UpdateCellWidthRange(); });
    connect(EditShir, &QLineEdit::textChanged, this, [this] { UpdateCellLengthRange(); });
    setSavedCalculation(22, QStringLiteral("Горизонтальная решетка 1."));
    // The length goes in as a function, so it is read from EditL when asked for and follows later
    // changes of type or size.
    setSpecification(nullptr, {}, 0, frmSech1, [this] { return FieldNumber(EditL); }, 1);

    addSectionChecks(frmSech1);
    addCheck(EditDlina, Check::PositiveFloat, QStringLiteral("длины ячейки"));
    addCheck(EditShir, Check::PositiveFloat, QStringLiteral("ширины ячейки"));
    addCheck(EditT, Check::PositiveFloat, QStringLiteral("глубины заложения"));
    addSoilRangeCheck(pFrame);
    // Judges the ratio that UpdateLatticeSizes has put into EditB_A, not the raw cell sizes. With
    // show false it answers without a message.
    addDerivedCheck([this](bool show) {
        if (set3::RatioAllowed(FieldNumber(EditB_A))) return true;
        if (show) msg::error(set3::RatioRefusal());
        return false;
    });
    setInapplicableAdvice(QStringLiteral("Проверьте размеры решетки, глубину заложения и диаметр проводников."));

    addStoredSoil(pFrame);
    addStoredSection(frmSech1);
    addStoredEdit(EditT, QStringLiteral("T"), QString());
    // Mind the stored names: column A keeps the cell length and column B the cell width, while on
    // the form b is a length and a is a width.
    addStoredEdit(EditDlina, QStringLiteral("A"), QStringLiteral("Длина ячейки, м:"));
    // setText emits textChanged only when the text differs, so the setter refreshes both ranges
    // itself; otherwise a stored width equal to the present one would leave them as they were.
    addStored(QStringLiteral("B"), QStringLiteral("Ширина ячейки, м:"), [this] { return QVariant(EditShir->text()); },
              [this](const QString& t) {
                  EditShir->setText(t);
                  UpdateCellWidthRange();
                  UpdateCellLengthRange();
              });
    // The number is rounded to an int; text that is no number counts as 1, and selectType turns a
    // number outside the types into 1 as well. Loading goes through selectType and not
    // Image1Click, so the link is not run on the stored sizes from here.
    addStored(QStringLiteral("Schema"), QStringLiteral("Номер схемы:"), [this] { return QVariant(type_); },
              [this](const QString& t) { selectType(int(std::lround(num::parseOr(t, 1)))); });
    setStoredShownIn(QStringLiteral("Schema"), lblTip);

    // Both cell sizes offer the same fitting settings and differ in name, column heading and
    // legend, which are the lambda's arguments.
    const auto size = [](const QString& name, const QString& column, const QString& legend) {
        return FitOffer{name, QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("double"),
                        QStringLiteral("0,1"), QString(), QStringLiteral("начальное значение меньше конечного"), 2, column,
                        legend};
    };
    addFitParam(size(Set3LengthName, QStringLiteral("b, м"), QStringLiteral("b, м - длина ячейки, м")), EditDlina);
    addFitParam(size(Set3WidthName, QStringLiteral("a, м"), QStringLiteral("а, м - ширина ячейки, м")), EditShir);
    addSoilFitParams();
    addFitRangeField(EditDlina, 2, Set3LengthName);
    addFitRangeField(EditShir, 2, Set3WidthName);
    addFitRangeField(pFrame->EditPKV, 2, QStringLiteral("Коэффициент поправки"));
    addFitRangeField(pFrame->EditRo0, 1, QStringLiteral("Удельное сопротивление грунта, Ом м"));
    setSweepFailureError(true);
    horgrid::AddHorizontalGridSiblings(*this, QStringLiteral("TSet3_Frm"));
    resize(1100, 600);
}

// Compares the watched object with each picture label and passes index + 1 as the type. Returning
// true ends the event there; whatever is not a release on a picture goes on to the base class.
bool TSet3_Frm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (int i = 0; i < set3::TypeCount; ++i)
            if (watched == Image[size_t(i)]) {
                Image1Click(i + 1);
                return true;
            }
    return THorGridForm::eventFilter(watched, event);
}

// --- lattice type and sizes ------------------------------------------------------------------

void TSet3_Frm::selectType(int type)
{
    // A type outside the range, such as 0 or 6, falls back to 1, so that type_ stays usable as an
    // index once 1 is taken off.
    if (type < 1 || type > set3::TypeCount) type = 1;
    // Set before the calls below: showChosen, UpdateLatticeSizes and applyTableFilter read type_
    // and would otherwise work with the previous type.
    type_ = type;
    for (int i = 0; i < set3::TypeCount; ++i) DimPicture(Image[size_t(i)], i + 1 != type);
    lblTip->setText(QString::number(type));
    choices_->showChosen();
    UpdateLatticeSizes();
    applyTableFilter();
}

void TSet3_Frm::applyTableFilter()
{
    DbTable* t = DataModule1 ? DataModule1->MTable : nullptr;
    if (!t) return;
    // The filter is written even when the box is clear, and the next line decides whether it acts.
    // Without a data module or table there is nothing to filter and the method returns early.
    t->setFilter({{QStringLiteral("N"), type_}});
    t->setFiltered(chkFilter->isChecked());
}

void TSet3_Frm::chkFilterClick() { applyTableFilter(); }

// Selects the type first, since the linked size depends on it, then lets the link adjust the
// sizes, and then runs the automatic step on the adjusted values. The ranges come last, when type
// and sizes are settled.
void TSet3_Frm::Image1Click(int type)
{
    selectType(type);
    if (ButtonFrame1->btnLinkParam->isChecked()) {
        // The size being edited leads and the other follows; the length leads when the focus is
        // elsewhere. linkFrom still asks for the focus, so without it this call just recomputes
        // the lattice sizes.
        if (HasInputFocus(EditShir)) EditShirChange();
        else EditDlinaChange();
    }
    AutoStep();
    UpdateButtons();
    UpdateCellLengthRange();
    UpdateCellWidthRange();
}

// Turns the two cell sizes into the four derived fields, all or none: if either size is not a
// positive number, all four are emptied, so that no value of an earlier input stays beside a new
// one.
void TSet3_Frm::UpdateLatticeSizes()
{
    double c = 0, w = 0;
    if (!set3Positive(EditDlina, c) || !set3Positive(EditShir, w)) {
        for (QLineEdit* e : {EditB, EditA, EditB_A, EditL}) e->clear();
        return;
    }
    const set3::Lattice t = set3::Sizes(type_, c, w);
    // Sizes out of the range of numbers show nothing; the checks name the input.
    if (!std::isfinite(t.b) || !std::isfinite(t.a) || !std::isfinite(t.ratio) || !std::isfinite(t.l)) {
        for (QLineEdit* e : {EditB, EditA, EditB_A, EditL}) e->clear();
        return;
    }
    lblBY->setText(set3::LengthCaption(type_));
    lblAY->setText(set3::WidthCaption(type_));
    EditB->setText(num::general(t.b));
    EditA->setText(num::general(t.a));
    EditB_A->setText(num::general(t.ratio));
    EditL->setText(num::general(t.l));
}

// The length's limits depend on the width and the type, so this reads EditShir and not EditDlina.
// A width that is not positive leaves the label empty.
void TSet3_Frm::UpdateCellLengthRange()
{
    double w = 0;
    lblRangeB->setText(set3Positive(EditShir, w) ? set3::LengthRangeText(type_, w) : QString());
}

void TSet3_Frm::UpdateCellWidthRange()
{
    double c = 0;
    lblRangeA->setText(set3Positive(EditDlina, c) ? set3::WidthRangeText(type_, c) : QString());
}

// Tells the user's change from one made by the program, by the focus. This keeps the link from
// running in circles: typing a length sets EditShir, whose own handler finds the focus elsewhere
// and does not write back to EditDlina.
bool TSet3_Frm::userChange(QLineEdit* edit, const SizeSpins& spins) const
{
    if (HasInputFocus(edit)) return true;
    const QWidget* focus = QApplication::focusWidget();
    // A spin button may hold the focus in an inner widget, hence the ancestor test; focus is null
    // when no widget of the application has it.
    for (TSpinButton* s : spins)
        if (focus && (focus == s || s->isAncestorOf(focus))) return true;
    return false;
}

// Needs four things before it moves the other size: a change by the user, the link button down,
// and both sizes positive. Otherwise it goes straight to the derived sizes.
void TSet3_Frm::linkFrom(bool length)
{
    QLineEdit* typed = length ? EditDlina : EditShir;
    const SizeSpins spins = length ? SizeSpins{btnB1, btnB01, btnB001} : SizeSpins{btnA1, btnA01, btnA001};
    double c = 0, w = 0;
    if (userChange(typed, spins) && ButtonFrame1->btnLinkParam->isChecked() && set3Positive(EditDlina, c)
        && set3Positive(EditShir, w)) {
        QLineEdit* other = length ? EditShir : EditDlina;
        const double before = length ? w : c;
        const double linked = length ? set3::LinkedWidth(type_, c, w) : set3::LinkedLength(type_, c, w);
        // Writes only a value that really changed, so a size already in range keeps its text as
        // typed and sends no further textChanged.
        if (linked != before) other->setText(num::general(linked));
        length ? UpdateCellLengthRange() : UpdateCellWidthRange();
    }
    // Runs whether or not the link acted, since the changed size alone already alters b, a, b/a
    // and L.
    UpdateLatticeSizes();
}

void TSet3_Frm::EditDlinaChange() { linkFrom(true); }

void TSet3_Frm::EditShirChange() { linkFrom(false); }

// Releasing the button changes no size. Pressing it applies the link at once, led by the width if
// that has the focus and by the length otherwise.
void TSet3_Frm::ButtonFrame1btnLinkParamClick()
{
    if (!ButtonFrame1->btnLinkParam->isChecked()) return;
    if (HasInputFocus(EditShir)) {
        EditShirChange();
        return;
    }
    // userChange accepts a change only from a focused field, so the length borrows the focus for
    // the call and the former holder gets it back.
    QWidget* kept = focusWidget();
    EditDlina->setFocus();
    EditDlinaChange();
    if (kept) kept->setFocus();
}

// Loads the pictures, opens the table if it is closed and ties it to the grid and navigator.
// Without a data module the table part is skipped.
void TSet3_Frm::ActivateFields()
{
    for (int i = 0; i < set3::TypeCount; ++i)
        LoadPictureFile(Image[size_t(i)], QStringLiteral("Setka3_%1.bmp").arg(i + 1));
    if (DbTable* t = DataModule1 ? DataModule1->MTable : nullptr) {
        if (!t->isActive()) t->open();
        DBGrid1->setTable(t);
        DBNavigator1->setTable(t);
    }
    // Comes last because it dims the pictures loaded above and sets the filter on the table opened
    // above.
    Image1Click(type_);
}

// --- calculation -------------------------------------------------------------------------------

double TSet3_Frm::diameter() const { return num::parseOr(frmSech1->designDiameterText(), 0); }

bool TSet3_Frm::Compute()
{
    // Refreshes EditB_A and EditL first, because ComputeR below takes both from the fields.
    UpdateLatticeSizes();
    const double d = diameter();
    const set3::Outcome o = set3::ComputeR(type_, pFrame->GetRo0(), FieldNumber(pFrame->EditPKV), FieldNumber(EditB_A),
                                           FieldNumber(EditL), FieldNumber(EditT), d);
    // A zero is reported with its own message before the general problem. Both refusals return
    // before any result field is written.
    if (!o.zero.isEmpty()) {
        msg::error(ZeroRefusal(o.zero));
        return false;
    }
    if (!o.found()) {
        msg::error(o.problem);
        return false;
    }
    EditM->setText(num::general(o.m));
    EditVS1->setText(num::general(o.r));
    // Follows the two setText calls, since the calculation line quotes EditM and EditVS1 as text.
    ShowCalcOrder(d);
    return true;
}

void TSet3_Frm::ShowCalcOrder(double d)
{
    EditRaschet->setText(set3::CalculationLine(pFrame->EditRo->text(), EditL->text(), EditT->text(), num::general(d),
                                               EditM->text(), EditVS1->text()));
}

// Empties m and the calculation line, the two fields that Compute fills besides EditVS1.
void TSet3_Frm::ClearResultExtra()
{
    EditM->clear();
    EditRaschet->clear();
}

// --- fitting ---------------------------------------------------------------------------------

void TSet3_Frm::FitStart()
{
    THorGridForm::FitStart();
    // The trial steps run on these copies, so the fields keep the user's input until FitWriteBack.
    fitC_ = FieldNumber(EditDlina);
    fitW_ = FieldNumber(EditShir);
    fitTo_ = FieldNumber(EditT);
    fitD_ = diameter();
    // Holds until a step succeeds, so a run without one ends in FitWriteBack with the result
    // cleared.
    fitViolated_ = true;
    fitRatio_ = fitL_ = fitM_ = 0;
}

// Takes a trial value by its name; one that is neither of the two sizes is left to the base class,
// called first.
void TSet3_Frm::FitSet(const QString& name, double value)
{
    THorGridForm::FitSet(name, value);
    if (name == Set3LengthName) {
        fitC_ = value;
        // The other size follows only if SweepColumns saw the link down. It starts from the value
        // the previous step left, so the two sizes move on together through a sweep.
        if (sweepLinkLength_) fitW_ = set3::LinkedWidth(type_, fitC_, fitW_);
    } else if (name == Set3WidthName) {
        fitW_ = value;
        if (sweepLinkWidth_) fitC_ = set3::LinkedLength(type_, fitC_, fitW_);
    }
}

// Does one trial step on the copies, without touching fields or showing messages; a refusal
// travels in the returned FitStep. Unlike Compute, it takes b/a and L straight from set3::Sizes
// and not from the text of the fields.
FitStep TSet3_Frm::FitCompute()
{
    fitViolated_ = true;
    if (fitC_ <= 0 || fitW_ <= 0) return FitStep::violated();
    const set3::Lattice t = set3::Sizes(type_, fitC_, fitW_);
    // Stored before the ratio test, so that FitWriteBack can show the sizes of a refused step too.
    fitRatio_ = t.ratio;
    fitL_ = t.l;
    if (!set3::RatioAllowed(t.ratio)) return FitStep::refused(set3::RatioRefusal());
    const set3::Outcome o = set3::ComputeR(type_, fitRo0_, fitK_, t.ratio, t.l, fitTo_, fitD_);
    if (!o.zero.isEmpty()) return FitStep::violated(ZeroRefusal(o.zero));
    // A step without a table cell is never a success: refused in the calculation's words.
    if (!o.found()) return FitStep::missing(o.problem);
    fitM_ = o.m;
    // Cleared at the very end: each return above leaves the step marked as violated.
    fitViolated_ = false;
    return FitStep::result(o.r);
}

// Gives the extra column for the size that is not swept, and also notes the link state that FitSet
// will use. The lambdas read the member when called, so each row gets the value of its own step.
// Other names add no column.
std::vector<FitHost::SweepColumn> TSet3_Frm::SweepColumns(const QString& name)
{
    const bool linked = ButtonFrame1->btnLinkParam->isChecked();
    if (name == Set3LengthName) {
        sweepLinkLength_ = linked;
        return {{QStringLiteral("a, м"), QStringLiteral("а, м - ширина ячейки, м"), [this] { return num::general(fitW_); },
                 EditShir, [this] { return fitW_; }}};
    }
    if (name == Set3WidthName) {
        sweepLinkWidth_ = linked;
        return {{QStringLiteral("b, м"), QStringLiteral("b, м - длина ячейки, м"), [this] { return num::general(fitC_); },
                 EditDlina, [this] { return fitC_; }}};
    }
    return {};
}

void TSet3_Frm::FitWriteBack(const FitOutcome& outcome)
{
    // The link flags belong to one sweep; left set, they would make a later fit move the second
    // size as well.
    sweepLinkLength_ = sweepLinkWidth_ = false;
    writeBackSoil();
    EditDlina->setText(num::general(fitC_));
    UpdateCellWidthRange();
    EditShir->setText(num::general(fitW_));
    UpdateCellLengthRange();
    UpdateLatticeSizes();
    // After UpdateLatticeSizes, which fills the same two fields: they end up with the values the
    // last step worked with.
    EditL->setText(num::general(fitL_));
    EditB_A->setText(num::general(fitRatio_));
    // The sizes above stay on the form even when the fit failed, while the result is cleared, so
    // no R stands beside sizes it does not belong to.
    if (outcome.violated || fitViolated_) {
        ClearResult();
        return;
    }
    EditM->setText(num::general(fitM_));
    EditVS1->setText(num::general(outcome.r));
    ShowCalcOrder(fitD_);
}

// Null when no form is found under that name or the one found is of another class.
TSet3_Frm* Set3_Frm() { return qobject_cast<TSet3_Frm*>(app::formByClass(QStringLiteral("TSet3_Frm"))); }

namespace grids {

// Ties the class name to a function that creates the form, and the formula's name to its drawer.
// DrawFormulaR is static, so the picture can be drawn without a form; the drawer's int is not
// used.
void registerSet3_Frm()
{
    app::bindForm(QStringLiteral("TSet3_Frm"), [] { return new TSet3_Frm; });
    app::bindDrawer(QStringLiteral("TSet3_Frm.DrawFormulaR"), [](draw::Bitmap& bm, int) { TSet3_Frm::DrawFormulaR(bm); });
}

}  // namespace grids
