/*
 * Drives the dialog that calculates the earthing resistance of prefab or pile foundations in soil
 * of one resistivity. The kind picks the catalogue table, the current row gives the sizes, and the
 * scheme gives the number of foundations and the utilisation coefficient. Compute reads the
 * fields, hands the numbers to fund::Compute and writes the results back, and the calculation
 * order is then built from the texts in those fields, so results must be shown before it. Load and
 * paste restore stored inputs in the order they were declared. Fitting works on a copy of the
 * inputs in fit_ and touches the form again when it writes back.
 */
#include "FundUnit.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "FormPanels.h"
#include "FormRegistry.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "FundOrder.h"
#include "FundParts.h"
#include "InputChecks.h"
#include "KitHooks.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "pFrame.h"
#include "PictureChoices.h"
#include "RadioGroup.h"
#include "SpinStep.h"
#include "TableRoutines.h"
#include "WordReportParagraphs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>

namespace {

const QColor MoneyGreen(0xC0, 0xDC, 0xC0);
// This string and the next are keys as well as captions: FitSet compares the parameter name with
// them, and the offers, the range fields and the fitting dialog are given the same constants. A
// different spelling in one place would leave the parameter unset.
const QString KName = QStringLiteral("Коэффициент поправки");
const QString RoName = QStringLiteral("Удельное сопротивление грунта, Ом м");
// Shown when usable() fails, so it also covers a closed or empty coefficient table and a
// coefficient that is not above 0.
const QString NoTableText = QStringLiteral("Ошибка. Заполните таблицу фундаментов.");

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, const QString& text, bool readOnly)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    e->setReadOnly(readOnly);
    if (readOnly) {
        // Tab passes over a read-only field, while a click still lets the user select and copy its
        // text.
        e->setFocusPolicy(Qt::ClickFocus);
    } else {
        QPalette pal = e->palette();
        // The green base marks the fields that accept typing; read-only ones keep the base colour
        // of the style.
        pal.setColor(QPalette::Base, MoneyGreen);
        e->setPalette(pal);
        InstallFloatKeyFilter(e);
    }
    return e;
}

// A scheme picture that reports its clicks.
class SchemeImage : public QLabel {
public:
    SchemeImage(QWidget* parent, const QString& name, std::function<void()> click) : QLabel(parent), click_(std::move(click))
    {
        setObjectName(name);
        setAlignment(Qt::AlignCenter);
        setMinimumSize(120, 120);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The event is not handed on to QLabel; other buttons are ignored here.
        if (e->button() == Qt::LeftButton) click_();
    }

private:
    std::function<void()> click_;
};

}  // namespace

// The order matters: controls first, then the layout, then the declarations to the base form
// (checks, stored inputs, fit parameters), then the connections. The table is attached last,
// because showing it reads and fills controls from all over the form.
TFundForm::TFundForm(QWidget* parent) : TCalcForm(parent)
{
    setObjectName(QStringLiteral("FundForm"));
    setWindowFlag(Qt::Dialog);
    setWindowTitle(QStringLiteral("Железобетонные фундаменты."));
    ButtonFrame1->cmbScale->setCurrentIndex(6);
    for (QToolButton* b : {ButtonFrame1->btnMaterial, ButtonFrame1->btnLinkParam, ButtonFrame1->btnKorGrunt,
                           ButtonFrame1->btnSpecifikation})
        b->setEnabled(false);

    pFrame = new TFrameP(this);
    frmEU1 = new TfrmEU(this);

    // The kind, the scheme pictures and the catalogue of the kind.
    rdgTip = new TRadioGroup(this, QStringLiteral("rdgTip"), QStringLiteral(" Тип одиночного фундамента "),
                             {QStringLiteral("сборный"), QStringLiteral("свайный")}, 0, true);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setMinimumHeight(150);
    auto* strip = new QWidget;
    auto* stripLayout = new QHBoxLayout(strip);
    for (int i = 0; i < 5; ++i) {
        PanelImage[i] = new QWidget(strip);
        PanelImage[i]->setObjectName(QStringLiteral("PanelImage%1").arg(i + 1));
        // Arrays count from 0 and schemes from 1: Image[0] is scheme 1, and Image1Click,
        // FundScheme and the picture files all use the number from 1.
        Image[i] = new SchemeImage(PanelImage[i], QStringLiteral("Image%1").arg(i + 1), [this, i] { Image1Click(i + 1); });
        DimPicture(Image[i], i != 0);
        // The five schemes side by side within the strip's width: no margins of their own.
        auto* panel = new QVBoxLayout(PanelImage[i]);
        panel->setContentsMargins(2, 2, 2, 2);
        panel->addWidget(Image[i]);
        stripLayout->addWidget(PanelImage[i]);
    }
    ScrollBox1->setWidget(strip);
    // The five schemes whole side by side: a narrow screen puts the catalogue under them.
    ScrollBox1->setMinimumWidth(strip->sizeHint().width() + 2 * ScrollBox1->frameWidth());
    // The scheme is passed as a getter, so the number is read when it is asked for and not fixed
    // at construction. A choice made here goes through Image1Click, the same path as a mouse
    // click.
    choices_ = new PictureChoices(strip, {Image.begin(), Image.end()}, [this] { return FundScheme; },
                                  [this](int n) { Image1Click(n); });
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("Схема расположения:"));
    lblTip = label(this, QStringLiteral("lblTip"), QStringLiteral("1"));

    LabelTable = label(this, QStringLiteral("LabelTable"), QStringLiteral("Сборные фундаменты"));
    // The callback uses chkFull, EditGlub and lblRangeS, which are created further down. The
    // catalogue gets its table from setFoundationTable at the end of the constructor, when they
    // exist.
    catalogue_ = new fund::Catalogue(this, [this] { DataSource1DataChange(); });
    DBNavigator2 = catalogue_->navigator;
    DBGrid2 = catalogue_->grid;
    Memo1 = catalogue_->legend;
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("Выбран фундамент:"));
    DBText1 = label(this, QStringLiteral("DBText1"), QString());

    // Inputs and results.
    auto* inputs = new QWidget(this);
    auto* grid = new QGridLayout(inputs);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Label, field, its two spin buttons, and a range hint or a button after the spin buttons'
    // columns, so that it widens none of them.
    const auto addRow = [&](QLabel* l, QWidget* field, std::initializer_list<QWidget*> spins = {}, QWidget* after = nullptr) {
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        int col = 2;
        for (QWidget* w : spins) grid->addWidget(w, row, col++);
        // Column 4 is fixed even for a row with fewer than two spin buttons, so hints line up
        // under each other.
        if (after) grid->addWidget(after, row, 4, Qt::AlignLeft);
        ++row;
    };
    LabelL = label(inputs, QStringLiteral("LabelL"), QStringLiteral("l - глубина заложения стержня, м"));
    EditGlub = edit(inputs, QStringLiteral("EditGlub"), QStringLiteral("2"), false);
    SpinButton2 = MakeSpin(inputs, QStringLiteral("SpinButton2"), EditGlub, 1);
    SpinButton3 = MakeSpin(inputs, QStringLiteral("SpinButton3"), EditGlub, 0.1);
    addRow(LabelL, EditGlub, {SpinButton2, SpinButton3});
    chkFull = new QCheckBox(QStringLiteral("Полное погружение фундамента"), inputs);
    chkFull->setObjectName(QStringLiteral("chkFull"));
    // While this is ticked, a change of the current row replaces the depth with the limit of that
    // row, so the "2" above is just a starting text.
    chkFull->setChecked(true);
    grid->addWidget(chkFull, row++, 0, 1, 4);
    LabelRas = label(inputs, QStringLiteral("LabelRas"), QStringLiteral("S - расстояние между фундаментами, м:"));
    EditRas = edit(inputs, QStringLiteral("EditRas"), QStringLiteral("2"), false);
    btnRas1 = MakeSpin(inputs, QStringLiteral("btnRas1"), EditRas, 1);
    btnRas01 = MakeSpin(inputs, QStringLiteral("btnRas01"), EditRas, 0.1);
    // A placeholder: UpdateSpacingRange writes the real lower bound or hides the label.
    lblRangeS = label(inputs, QStringLiteral("lblRangeS"), QStringLiteral("( 1,5 .. )"));
    lblRangeS->setStyleSheet(QStringLiteral("color: maroon"));
    addRow(LabelRas, EditRas, {btnRas1, btnRas01}, lblRangeS);
    LabelN = label(inputs, QStringLiteral("LabelN"), QStringLiteral("N - количество фундаментов, шт.:"));
    // Read-only because the count follows from the scheme: applyScheme fills this field and EditKI
    // together, and a count typed by hand would no longer fit the coefficient.
    EditN = edit(inputs, QStringLiteral("EditN"), QStringLiteral("1"), true);
    addRow(LabelN, EditN);
    LabelKI = label(inputs, QStringLiteral("LabelKI"), QStringLiteral("k - коэффициент использования:"));
    EditKI = edit(inputs, QStringLiteral("EditKI"), QString(), true);
    addRow(LabelKI, EditKI);
    LabelDst = label(inputs, QStringLiteral("LabelDst"), QStringLiteral("Dст - диаметр стержня, м"));
    EditDst = edit(inputs, QStringLiteral("EditDst"), QString(), true);
    addRow(LabelDst, EditDst);
    LabelRst = label(inputs, QStringLiteral("LabelRst"), QStringLiteral("Rст - сопротивление стержня, Ом:"));
    EditRst = edit(inputs, QStringLiteral("EditRst"), QString(), true);
    addRow(LabelRst, EditRst);
    LabelDpl = label(inputs, QStringLiteral("LabelDpl"), QStringLiteral("Dпл - диаметр плиты, м:"));
    EditDpl = edit(inputs, QStringLiteral("EditDpl"), QString(), true);
    addRow(LabelDpl, EditDpl);
    LabelRpl = label(inputs, QStringLiteral("LabelRpl"), QStringLiteral("Rпл - сопротивление плиты, Ом:"));
    EditRpl = edit(inputs, QStringLiteral("EditRpl"), QString(), true);
    addRow(LabelRpl, EditRpl);
    Label1 = label(inputs, QStringLiteral("Label1"), QStringLiteral("Rф - сопротивление фундамента, Ом:"));
    EditRf = edit(inputs, QStringLiteral("EditRf"), QString(), true);
    addRow(Label1, EditRf);
    Label10 = label(inputs, QStringLiteral("Label10"), QStringLiteral("Сопротивление, Ом:"));
    EditVS1 = edit(inputs, QStringLiteral("EditVS1"), QString(), true);
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    EditVS1->setFont(bold);
    // Label10, EditVS1 and this button are not added to the grid. They go into the result row
    // above the calculation order, and Qt gives them their new parent when that layout is
    // installed.
    btnScore = MakeScoreButton(inputs);
    // The empty sixth column takes the spare width, so fields and spin buttons stay next to their
    // labels.
    grid->setColumnStretch(5, 1);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);

    // Pages: the coefficient table and the picture of one foundation with the formula choice.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* kiPage = new QWidget;
    kiPage->setObjectName(QStringLiteral("TabSheet1"));
    // The data module may be absent, so each use of its tables in the form tests the pointer
    // first.
    DbTable* ki = DataModule1 ? DataModule1->KIFundTable : nullptr;
    DBNavigator1 = dlg::navigator(kiPage, QStringLiteral("DBNavigator1"), ki);
    DBGrid1 = dlg::grid(kiPage, QStringLiteral("DBGrid1"), ki);
    DBGrid1->verticalHeader()->hide();
    dlg::setColumns(DBGrid1, {dlg::col(QStringLiteral("Schema"), QStringLiteral("Номер")), dlg::col(QStringLiteral("KI"), QStringLiteral("КИ"))});
    chkFilter = new QCheckBox(QStringLiteral("Фильтрация по схеме расположения"), kiPage);
    chkFilter->setObjectName(QStringLiteral("chkFilter"));
    chkFilter->setChecked(true);
    // The table as tall as its rows with a few to add, its note under it: filtered to the scheme,
    // it held a row over the picture page's height of empty rows beside a scrolling order.
    DBGrid1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // Header, six rows and the frame on both edges: with a header and rows of 24 pixels and a
    // frame of 1, that is 24 + 144 + 2 = 170 pixels.
    DBGrid1->setMaximumHeight(DBGrid1->horizontalHeader()->sizeHint().height() +
                              6 * DBGrid1->verticalHeader()->defaultSectionSize() + 2 * DBGrid1->frameWidth());
    auto* kiLayout = new QVBoxLayout(kiPage);
    kiLayout->addWidget(DBNavigator1);
    kiLayout->addWidget(DBGrid1);
    kiLayout->addWidget(chkFilter);
    kiLayout->addWidget(dlg::noteLabel(kiPage, {QStringLiteral("Номер - номер схемы расположения."),
                                                QStringLiteral("КИ - коэффициент использования.")}));
    kiLayout->addStretch();
    PageControl1->addTab(kiPage, QStringLiteral("Коэффициенты использования"));
    auto* picturePage = new QWidget;
    picturePage->setObjectName(QStringLiteral("TabSheet2"));
    ImageSchema = label(picturePage, QStringLiteral("ImageSchema"), QString());
    ImageSchema->setAlignment(Qt::AlignCenter);
    ImageSchema->setMinimumSize(160, 200);
    // Index 0 takes the circle of equal area, index 1 the circle of equal perimeter; the
    // calculation and the order both test for index 1. For a square of 0.3 m the captions give
    // 0.339 m by area and 0.382 m by perimeter, so the choice changes the resistance.
    rdgFormulaDekv = new TRadioGroup(picturePage, QStringLiteral("rdgFormulaDekv"),
                                     QStringLiteral(" При расчете Dэкв. применять формулу: "),
                                     {QStringLiteral("Dэкв. = Корень(4*a*b/П)"), QStringLiteral("Dэкв. = 2*(a+b)/П")});
    auto* pictureLayout = new QVBoxLayout(picturePage);
    pictureLayout->addWidget(ImageSchema, 1);
    pictureLayout->addWidget(rdgFormulaDekv);
    PageControl1->addTab(picturePage, QStringLiteral("Изображение"));

    // Layout: bar; soil, kind and schemes | catalogue; inputs | pages; order; installation.
    auto* schemeRow = new QHBoxLayout;
    schemeRow->addWidget(Label2);
    schemeRow->addWidget(lblTip);
    schemeRow->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(pFrame);
    left->addWidget(rdgTip);
    left->addLayout(schemeRow);
    left->addWidget(ScrollBox1);
    auto* selected = new QHBoxLayout;
    selected->addWidget(Label3);
    selected->addWidget(DBText1, 1);
    auto* catalogue = new QVBoxLayout;
    catalogue->addWidget(LabelTable);
    catalogue->addWidget(DBNavigator2);
    catalogue->addWidget(DBGrid2, 1);
    catalogue->addLayout(selected);
    catalogue->addWidget(new QLabel(QStringLiteral("Справка."), this));
    catalogue->addWidget(Memo1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(catalogue, 4);
    auto* middle = new QHBoxLayout;
    middle->addWidget(inputs, 3);
    // R and "Расчет" head the order, not the eleven rows of the inputs: in view on a short screen.
    auto* result = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label10), static_cast<QWidget*>(EditVS1), static_cast<QWidget*>(btnScore)})
        result->addWidget(w);
    result->addStretch();
    auto* order = new QVBoxLayout;
    order->addLayout(result);
    order->addWidget(new QLabel(QStringLiteral("Порядок расчета:"), this));
    order->addWidget(Memo2, 1);
    LetOrderTakeRoom(Memo2);
    middle->addLayout(order, 3);
    middle->addWidget(PageControl1, 3);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(ButtonFrame1);
    main->addLayout(top, 1);
    main->addLayout(middle, 1);
    main->addWidget(frmEU1);

    // The skeleton's declarations, in the order of the checks.
    addSoilFrame(pFrame, QStringLiteral("1Sloy"));
    setInstallationFrame(frmEU1);
    setResult(EditVS1, btnScore);
    addResultField(EditDst, QStringLiteral("эквивалентный диаметр"));
    addResultResistance(EditRst, QStringLiteral("сопротивление стержня"));
    addResultResistance(EditRpl, QStringLiteral("сопротивление плиты"));
    addResultResistance(EditRf, QStringLiteral("сопротивление фундамента"));
    for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                       static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(EditGlub)})
        addRequiredField(f);
    // Filled fields are not enough: the sizes come from the catalogue row, so the table of the
    // current kind must be open and hold at least one row.
    addRequiredCondition([this] {
        DbTable* t = foundationTable();
        return t && t->isActive() && !t->isEmpty();
    });
    bindInput(EditGlub);

    // The depth is tested for being positive before the later condition compares it with the limit
    // of the foundation.
    addSoilChecks(pFrame);
    addCheck(EditGlub, Check::PositiveDepth, QStringLiteral("глубины заложения фундамента"));
    addSoilRangeCheck(pFrame);
    // A current foundation and a coefficient above 0 (a KI of 0 would divide by zero).
    addCondition([this](const FormValues& v) { return refuseUnless(usable(v(EditKI)), NoTableText); });
    addCondition([this](const FormValues& v) {
        // The foundation and its kind stand through a run: its limit is read once.
        const double limit = v.fixed("depthLimit", [this] {
            fund::Row r;
            currentRow(r);
            return fund::DepthLimit(kind(), r);
        });
        // Equality must pass, because showFullDepth fills in the limit itself. For a prefab
        // foundation 3 m high with a plate of 0.3 m the limit is 2.7 m: 2.7 is accepted and 2.8
        // refused.
        return refuseUnless(v(EditGlub) <= limit, [this] {
            return kind() == fund::Kind::Prefab
                       ? QStringLiteral("Ошибка. Для сборных фундаментов глубина заложения не может быть больше разности "
                                        "высоты фундамента и высоты его плиты.")
                       : QStringLiteral("Ошибка. Для свайных фундаментов глубина заложения не может быть больше высоты "
                                        "фундамента.");
        });
    });

    // Stored inputs in the order load and paste restore them; the catalogue's sizes are kept
    // for the load list only.
    addStoredSoil(pFrame);
    // "N" holds the code of the catalogue row, not the number of foundations, which follows from
    // "Schema". It stands before "T" for a reason: moving to another row can fill in the full
    // depth while chkFull is ticked, and the stored depth must then overwrite it.
    addStored(QStringLiteral("N"), QString(),
              [this] { return QVariant(catalogue_->kod()); },
              [this](const QString& kod) { locateFoundation(kod); });
    addStoredEdit(EditGlub, QStringLiteral("T"), QString());
    // A damaged number still gives a valid scheme: "3" stays 3, "7" becomes 5, and "0", "-2" or
    // text that is not a number become 1. Without the limits applyScheme would leave all five
    // pictures dimmed. It is called directly, so restoring does not start a calculation from here.
    addStored(QStringLiteral("Schema"), QString(), [this] { return QVariant(lblTip->text()); },
              [this](const QString& n) { applyScheme(std::clamp(num::parseOr(n, 1) > 0 ? int(num::parseOr(n, 1)) : 1, 1, 5)); });
    // Returns a getter, so the row is read when the inputs are saved and not now. Without a
    // current row it gives an invalid QVariant, not the text of some former row.
    const auto rowText = [this](int position) {
        return [this, position] { return catalogue_->hasRow() ? QVariant(catalogue_->text(position)) : QVariant(); };
    };
    // Adds the kind to the test: positions 4 to 6 are plate sizes, which a pile does not have, so
    // for piles the getter yields an invalid QVariant.
    const auto prefabText = [this, rowText](int position) {
        return [this, get = rowText(position)] { return kind() == fund::Kind::Prefab ? get() : QVariant(); };
    };
    // Restoring does nothing with the sizes: they belong to the row found by its code, and writing
    // them back would need an edit of the catalogue.
    const auto ignore = [](const QString&) {};
    // The positions are those of currentRow: 1 the mark, 2 the height h, 3 the size c, 4 and 5 the
    // plate sides a and b, 6 the plate height d. The keys differ from these letters: "L" is h,
    // "D1" is c and "D2" is d.
    addStored(QStringLiteral("Construct"), QString(), rowText(1), ignore);
    addStored(QStringLiteral("D1"), QString(), rowText(3), ignore);
    addStored(QStringLiteral("L"), QString(), rowText(2), ignore);
    addStored(QStringLiteral("D2"), QString(), prefabText(6), ignore);
    addStored(QStringLiteral("A"), QString(), prefabText(4), ignore);
    addStored(QStringLiteral("B"), QString(), prefabText(5), ignore);

    // Fitting: the depth of the kind up to its limit, K, ρ0.
    addDynamicFitParam(
        [this](bool) {
            // The offer is made when it is asked for, since the parameter name, the upper limit
            // and the captions depend on the kind and the current row at that moment.
            fund::Row r;
            currentRow(r);
            const QString limit = num::general(fund::DepthLimit(kind(), r));
            FitOffer o{fund::DepthParam(kind()), QStringLiteral("0,5"), limit, QStringLiteral("0,1"), QStringLiteral("double"),
                       QStringLiteral("0,5"), limit, QStringLiteral("начальное значение меньше конечного"), 1,
                       QStringLiteral("l, м"),
                       kind() == fund::Kind::Prefab ? QStringLiteral("l, м - глубина заложения стержня фундамента, м")
                                                    : QStringLiteral("l, м - глубина заложения фундамента, м")};
            o.ownBounds = true;
            return o;
        },
        EditGlub);
    // The coefficient runs downwards, from 2 to 1, where the depth runs upwards: less resistivity
    // and more depth both bring the resistance down.
    addFitParam(FitOffer{KName, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1"), QStringLiteral("double"),
                         QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("начальное значение больше конечного"), 2,
                         QStringLiteral("Кп"), QStringLiteral("Кп - коэффициент поправки")},
                pFrame->EditPKV);
    addFitParam(FitOffer{RoName, QString(), QString(), QStringLiteral("1"), QStringLiteral("double"), QString(), QString(),
                         QStringLiteral("начальное значение больше конечного"), 1, QStringLiteral("p, Ом м"),
                         QStringLiteral("p, Ом м - удельное сопротивление грунта, Ом м")},
                pFrame->EditRo0);
    // The name is a getter here because DepthParam changes with the kind; the two soil parameters
    // keep one name. The numbers 1, 1 and 2 are repeated in ButtonFrame1btnParPodborClick and must
    // agree with it.
    addFitRangeField(EditGlub, 1, [this] { return fund::DepthParam(kind()); });
    addFitRangeField(pFrame->EditRo0, 1, RoName);
    addFitRangeField(pFrame->EditPKV, 2, KName);

    addSibling(QStringLiteral("popFundFrm2"), QStringLiteral("Железобетонные фундаменты в двухслойной земле... "),
               QStringLiteral("TFundFrm2"));
    addSibling(QStringLiteral("popFundSvNF"),
               QStringLiteral("Железобетонные фундаменты в многослойной земле (2-слойная модель)..."),
               QStringLiteral("TFundSvNF"));

    // Reactions of the form's own controls.
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { rdgTipClick(); });
    connect(chkFull, &QCheckBox::clicked, this, [this] { chkFullClick(); });
    connect(chkFilter, &QCheckBox::clicked, this, [this] { chkFilterClick(); });
    // Both tables are watched from the start, so switching the kind later needs no new
    // subscription.
    if (DataModule1)
        for (DbTable* t : {DataModule1->SbFundTable, DataModule1->SvFundTable}) catalogue_->watch(t);
    setFoundationTable();
    resize(1180, 720);
}

// Any index other than 1, including no selection, counts as prefab.
fund::Kind TFundForm::kind() const { return rdgTip->itemIndex() == 1 ? fund::Kind::Pile : fund::Kind::Prefab; }

DbTable* TFundForm::foundationTable() const
{
    if (!DataModule1) return nullptr;
    return kind() == fund::Kind::Prefab ? DataModule1->SbFundTable : DataModule1->SvFundTable;
}

// Clears the row before anything else, so a caller that ignores the result does not work with
// sizes of an earlier row. Returns false without an open, non-empty table that has at least fields
// 0 to 3.
bool TFundForm::currentRow(fund::Row& row) const
{
    DbTable* t = foundationTable();
    row = fund::Row{};
    if (!t || !t->isActive() || t->isEmpty() || t->fieldCount() < 4) return false;
    // As stored: a size typed into the catalogue counts once it is stored.
    row.h = catalogue_->value(2);
    row.c = catalogue_->value(3);
    // The plate sizes sit at positions 4 to 6, so seven fields are needed. For a pile a, b and d
    // stay as the cleared row has them.
    if (kind() == fund::Kind::Prefab && t->fieldCount() >= 7) {
        row.a = catalogue_->value(4);
        row.b = catalogue_->value(5);
        row.d = catalogue_->value(6);
    }
    return true;
}

// Tells whether there is enough to divide by and to measure: an open coefficient table with rows,
// a current foundation and a coefficient above 0.
bool TFundForm::usable(double ki)
{
    DbTable* table = DataModule1 ? DataModule1->KIFundTable : nullptr;
    fund::Row r;
    return table && table->isActive() && !table->isEmpty() && currentRow(r) && ki > 0;
}

// --- kind, scheme, current row ---------------------------------------------------------------

void TFundForm::setFoundationTable()
{
    // Switches the grid, captions and enabled fields to the current kind. It does not recalculate;
    // rdgTipClick does that after calling it, and the constructor uses it alone.
    const bool prefab = kind() == fund::Kind::Prefab;
    DbTable* t = foundationTable();
    LabelTable->setText(prefab ? QStringLiteral("Сборные фундаменты") : QStringLiteral("Свайные фундаменты"));
    QVector<dlg::Column> columns;
    if (t) {
        // Prefab foundations have six columns and piles three, so the prefab ones are narrower.
        // The mark takes a double width: 96 + 5 * 48 = 336 against 140 + 2 * 70 = 280.
        const int width = prefab ? 48 : 70;
        // Field 0 is not shown. Fields past the known positions keep the display label of the
        // table.
        for (int i = 1; i < t->fieldCount(); ++i) {
            QString title = t->displayLabel(i);
            if (i == 1) title = QStringLiteral("Марка");
            if (i == 2) title = QStringLiteral("h, м");
            if (i == 3) title = QStringLiteral("c, м");
            if (prefab && i == 4) title = QStringLiteral("а, м");
            if (prefab && i == 5) title = QStringLiteral("b, м");
            if (prefab && i == 6) title = QStringLiteral("d, м");
            dlg::Column c = dlg::col(t->fieldName(i), title, i == 1 ? 2 * width : width);
            c.centered = i > 1;
            columns << c;
        }
    }
    catalogue_->show(t, columns,
                     prefab ? QStringLiteral("Марка - марка фундамента\nh, м - полная высота фундамента\n"
                                             "c, м - поперечный размер стержня фундамента\nа, м - длина плиты фундамента\n"
                                             "b, м - ширина плиты фундамента\nd, м - высота плиты фундамента")
                            : QStringLiteral("Марка - марка фундамента\nh, м - полная высота фундамента\n"
                                             "c, м - поперечный размер фундамента"));
    LabelL->setText(prefab ? QStringLiteral("l - глубина заложения стержня, м") : QStringLiteral("l - глубина заложения фундамента, м"));
    LabelDst->setText(prefab ? QStringLiteral("Dст - диаметр стержня, м") : QStringLiteral("Dф - диаметр фундамента, м"));
    for (QWidget* w : {static_cast<QWidget*>(LabelRst), static_cast<QWidget*>(EditRst), static_cast<QWidget*>(LabelDpl),
                       static_cast<QWidget*>(EditDpl), static_cast<QWidget*>(LabelRpl), static_cast<QWidget*>(EditRpl)})
        w->setEnabled(prefab);
    // A pile has no plate, and values of a prefab foundation would otherwise remain in the
    // disabled fields.
    if (!prefab) {
        EditDpl->clear();
        EditRpl->clear();
    }
    setSavedCalculation(prefab ? 34 : 35, prefab ? QStringLiteral("Сборный фундамент 1.") : QStringLiteral("Свайный фундамент 1."));
    DBText1->setText(t && !t->isEmpty() ? t->asString(QStringLiteral("Marka")) : QString());
}

void TFundForm::rdgTipClick()
{
    // The table comes first. Sizes are read through the catalogue at positions that depend on the
    // kind, so calculating before the switch would read the rows of the former kind.
    setFoundationTable();
    if (isVisible()) LoadPictureFile(ImageSchema, kind() == fund::Kind::Prefab ? QStringLiteral("sbfund.bmp") : QStringLiteral("svfund.bmp"));
    if (ButtonFrame1->btnAutoScore->isChecked()) Calculate(true);
    UpdateSpacingRange();
    // Switching the data set moves the current row.
    DataSource1DataChange();
}

// Sets the scheme and all that follows from it: the pictures, the count and the coefficient. It
// neither recalculates nor touches the spacing controls; Image1Click adds that for a choice by the
// user.
void TFundForm::applyScheme(int n)
{
    for (int i = 0; i < 5; ++i) DimPicture(Image[i], i + 1 != n);
    FundScheme = n;
    lblTip->setText(QString::number(n));
    choices_->showChosen();
    EditN->setText(QString::number(fund::SchemeCount(n)));
    DbTable* ki = DataModule1 ? DataModule1->KIFundTable : nullptr;
    QString kiText;
    if (ki && ki->isActive()) {
        // The filter is set even when the box is not ticked, and setFiltered alone decides whether
        // it acts. That is why chkFilterClick has nothing to do but switch it.
        ki->setFilter({{QStringLiteral("Schema"), n}});
        ki->setFiltered(chkFilter->isChecked());
        if (ki->locate(QStringLiteral("Schema"), n)) kiText = ki->asString(QStringLiteral("KI"));
    }
    // With no row for the scheme the field is emptied, so the coefficient of the former scheme
    // cannot go on being used with the new count.
    EditKI->setText(kiText);
}

void TFundForm::Image1Click(int n)
{
    // N and the coefficient must be in their fields before AutoStep, because Compute reads them
    // from there.
    applyScheme(n);
    // Scheme 1 has no spacing to enter; UpdateSpacingRange hides the range for it as well.
    for (QWidget* w : {static_cast<QWidget*>(LabelRas), static_cast<QWidget*>(EditRas), static_cast<QWidget*>(btnRas1),
                       static_cast<QWidget*>(btnRas01)})
        w->setEnabled(n != 1);
    AutoStep();
    UpdateSpacingRange();
}

void TFundForm::chkFilterClick()
{
    if (DbTable* ki = DataModule1 ? DataModule1->KIFundTable : nullptr) ki->setFiltered(chkFilter->isChecked());
}

void TFundForm::DataSource1DataChange()
{
    DbTable* t = foundationTable();
    DBText1->setText(t && !t->isEmpty() ? t->asString(QStringLiteral("Marka")) : QString());
    fund::Row r;
    // While a row is being typed in or inserted its sizes are unfinished, so the depth is left
    // alone until the table is back in Browse.
    if (t && t->state() == DbState::Browse && currentRow(r)) {
        if (chkFull->isChecked()) showFullDepth(r);
        AutoStep();
    }
    // Done in every state: the range label has to disappear when editing begins and return when it
    // ends.
    UpdateSpacingRange();
    UpdateButtons();
}

void TFundForm::chkFullClick()
{
    DbTable* t = foundationTable();
    fund::Row r;
    // Ticking the box fills in the limit; clearing it leaves the depth as it stands, for the user
    // to change.
    if (chkFull->isChecked() && t && t->state() == DbState::Browse && currentRow(r)) showFullDepth(r);
    AutoStep();
}

void TFundForm::showFullDepth(const fund::Row& r)
{
    const QString full = num::general(fund::DepthLimit(kind(), r));
    // During activation the field is rewritten only if the limit differs from the one last filled
    // in, so a depth typed by hand survives a return to the form. With "2,7" remembered and "1,5"
    // typed, an unchanged row keeps "1,5"; if the row now allows 3 m, the field becomes "3".
    // Outside activation the limit is written each time.
    if (!activating() || full != fullDepth_) EditGlub->setText(full);
    fullDepth_ = full;
}

void TFundForm::UpdateSpacingRange()
{
    DbTable* t = foundationTable();
    fund::Row r;
    // The range needs a stored current row and a scheme from 2 up; otherwise the label is hidden
    // and keeps its old text.
    const bool shown = t && t->state() == DbState::Browse && currentRow(r) && FundScheme >= 2;
    lblRangeS->setVisible(shown);
    if (!shown) return;
    // The plate sides exist for prefab foundations alone, so for a pile these texts stay empty and
    // positions 4 and 5 are not read.
    const QString pos4 = kind() == fund::Kind::Prefab ? catalogue_->text(4) : QString();
    const QString pos5 = kind() == fund::Kind::Prefab ? catalogue_->text(5) : QString();
    lblRangeS->setText(QStringLiteral("( ") + fund::SmallestSpacing(kind(), FundScheme, r, pos4, pos5, catalogue_->text(3))
                       + QStringLiteral(" .. )"));
}

void TFundForm::locateFoundation(const QString& kod)
{
    // The last test does the work: locate looks for the row with this code. An empty code, an
    // absent table and a row that was found all end quietly here.
    if (kod.isEmpty() || !foundationTable() || catalogue_->locate(kod)) return;
    // The saved mark is gone: say so and go on with the current row.
    msg::error(fund::VanishedText(fromBuffer_, QStringLiteral("фундамент"), false));
}

void TFundForm::ActivateFields()
{
    for (int i = 0; i < 5; ++i) LoadPictureFile(Image[i], QStringLiteral("fund%1.bmp").arg(i + 1));
    // This leads through DataSource1DataChange to showFullDepth, which is why that method treats
    // activation apart. The scheme follows and is applied again from FundScheme.
    rdgTipClick();
    Image1Click(FundScheme);
}

// --- calculation ---------------------------------------------------------------------------

bool TFundForm::Compute()
{
    // Works on the texts of the fields; one that does not parse counts as 0, or as 1 for the
    // count. The sizes come from the stored catalogue row.
    fund::Row r;
    currentRow(r);
    const fund::Result res = fund::Compute(kind(), pFrame->GetRo0(), num::parseOr(pFrame->EditPKV->text(), 0),
                                           num::parseOr(EditGlub->text(), 0), r, int(num::parseOr(EditN->text(), 1)),
                                           num::parseOr(EditKI->text(), 0), rdgFormulaDekv->itemIndex() == 1);
    // A non-empty zero names the quantity that prevents the calculation. The refusal comes before
    // any field is written, so no partial result appears.
    if (!res.zero.isEmpty()) {
        msg::error(ZeroRefusal(res.zero));
        return false;
    }
    // This order is required: WriteCalcOrder takes the results from the fields that showResults
    // fills.
    showResults(res);
    WriteCalcOrder();
    return true;
}

void TFundForm::showResults(const fund::Result& r)
{
    EditVS1->setText(num::general(r.r));
    EditDst->setText(num::general(r.dst));
    // A pile is one body, so it has a diameter and a resistance of the whole but no separate stem
    // and plate values. Clearing the three fields removes those of a prefab foundation calculated
    // earlier.
    if (kind() == fund::Kind::Prefab) {
        EditRst->setText(num::general(r.rst));
        EditDpl->setText(num::general(r.dpl));
        EditRpl->setText(num::general(r.rpl));
    } else {
        EditRst->clear();
        EditDpl->clear();
        EditRpl->clear();
    }
    EditRf->setText(num::general(r.rf));
}

void TFundForm::ClearResultExtra()
{
    // The calculation order describes the results, so it goes with them, and the memo button stays
    // disabled until WriteCalcOrder has written a new one.
    for (QLineEdit* e : {EditRst, EditDpl, EditRpl}) e->clear();
    Memo2->clear();
    ButtonFrame1->btnMemo->setEnabled(false);
}

void TFundForm::WriteCalcOrder()
{
    DbTable* t = foundationTable();
    fund::OrderTexts o;
    o.kind = kind();
    o.byPerimeter = rdgFormulaDekv->itemIndex() == 1;
    // Compared as a number, so different spellings of one, such as "1" and "1,0", count alike.
    o.kIsOne = num::parseOr(pFrame->EditPKV->text(), 0) == 1;
    o.soil = pFrame->ComboGrunt->currentText();
    o.ro0 = num::general(pFrame->GetRo0());
    o.k = pFrame->EditPKV->text();
    o.ro = pFrame->EditRo->text();
    if (t && !t->isEmpty()) {
        o.marka = catalogue_->text(1);
        o.h = catalogue_->text(2);
        o.c = catalogue_->text(3);
        if (o.kind == fund::Kind::Prefab && t->fieldCount() >= 7) {
            o.a = catalogue_->text(4);
            o.b = catalogue_->text(5);
            o.d = catalogue_->text(6);
        }
    }
    // The texts are taken as displayed and not from the numbers, so the order shows the same
    // digits as the form.
    o.l = EditGlub->text();
    o.dst = EditDst->text();
    o.rst = EditRst->text();
    o.dpl = EditDpl->text();
    o.rpl = EditRpl->text();
    o.rf = EditRf->text();
    o.n = EditN->text();
    o.ki = EditKI->text();
    o.r = EditVS1->text();
    const bool include = frmEU1->chkInclude->isChecked();
    const InstallationTexts eu = InstallationTexts::fromFrame(frmEU1);
    QStringList lines;
    // A null pointer stands for an installation that is not included. The order is written to
    // lines for Memo2, and MemoParamList is passed along as a member, so it outlasts this call.
    fund::WriteOrder(o, include ? &eu : nullptr, lines, MemoParamList);
    Memo2->setPlainText(lines.join(QLatin1Char('\n')));
    ButtonFrame1->btnMemo->setEnabled(true);
}

bool TFundForm::ButtonFrame1btnMemoClick()
{
    // An empty order means there is nothing calculated to show. Otherwise it is built again first,
    // so a change in the installation frame since the last calculation gets into the window.
    if (Memo2->toPlainText().isEmpty()) return true;
    WriteCalcOrder();
    TMemoForm memo(this);
    memo.setLines(Memo2->toPlainText().split(QLatin1Char('\n')));
    memo.exec();
    return true;
}

// --- load, copy, paste ---------------------------------------------------------------------

void TFundForm::ButtonFrame1btnLoadClick()
{
    // The list alternates captions and storage keys, and the keys are those given to addStored in
    // the constructor. It is made anew for each load because captions and plate sizes depend on
    // the kind.
    const bool prefab = kind() == fund::Kind::Prefab;
    QStringList pairs{QStringLiteral("Тип грунта:"), QStringLiteral("Grunt"),
                      QStringLiteral("Удельное сопротивление грунта, Ом м:"), QStringLiteral("P"),
                      QStringLiteral("Коэффициент поправки:"), QStringLiteral("KP"),
                      QStringLiteral("Марка фундамента:"), QStringLiteral("Construct"),
                      prefab ? QStringLiteral("Поперечный размер стержня фундамента, м:") : QStringLiteral("Поперечный размер фундамента, м:"),
                      QStringLiteral("D1"),
                      prefab ? QStringLiteral("Глубина заложения стержня фундамента, м:") : QStringLiteral("Глубина заложения фундамента, м:"),
                      QStringLiteral("T"), QStringLiteral("Полная высота фундамента, м:"), QStringLiteral("L")};
    if (prefab)
        pairs << QStringLiteral("Длина плиты фундамента, м:") << QStringLiteral("A") << QStringLiteral("Ширина плиты фундамента, м:")
              << QStringLiteral("B") << QStringLiteral("Высота плиты фундамента, м:") << QStringLiteral("D2");
    pairs << QStringLiteral("Номер схемы:") << QStringLiteral("Schema");
    setHistoryList(pairs);
    fromBuffer_ = false;
    TCalcForm::ButtonFrame1btnLoadClick();
}

void TFundForm::ButtonFrame1btnCopyClick()
{
    if (!CheckInputs(true)) return;
    // The kind is not among the stored inputs, so it is remembered here for the paste.
    copiedKind_ = rdgTip->itemIndex();
    TCalcForm::ButtonFrame1btnCopyClick();
}

void TFundForm::ButtonFrame1btnPasteClick()
{
    // Automatic calculation is held off while the kind changes: rdgTipClick would otherwise
    // calculate the new kind with the old inputs. The user's setting is put back before the values
    // are pasted.
    const bool wasDown = ButtonFrame1->btnAutoScore->isChecked();
    ButtonFrame1->btnAutoScore->setChecked(false);
    // The kind must be right before the base class pastes, because locateFoundation searches the
    // table of the current kind. The handler is called by hand after the index is set.
    if (rdgTip->itemIndex() != copiedKind_) {
        rdgTip->setItemIndex(copiedKind_);
        rdgTipClick();
    }
    rdgTip->setFocus();
    ButtonFrame1->btnAutoScore->setChecked(wasDown);
    // Raised just for the paste, so that a vanished foundation is reported in the wording for the
    // buffer and not for a load.
    fromBuffer_ = true;
    TCalcForm::ButtonFrame1btnPasteClick();
    fromBuffer_ = false;
}

// --- fitting -------------------------------------------------------------------------------

void TFundForm::ButtonFrame1btnParPodborClick()
{
    // The focused field decides which parameter the dialog opens on; focus anywhere else opens it
    // without a chosen one.
    QWidget* f = focusWidget();
    if (f == EditGlub) ShowFitRangesDialog(FormCode(), 1, fund::DepthParam(kind()));
    else if (f == pFrame->EditRo0) ShowFitRangesDialog(FormCode(), 1, RoName);
    else if (f == pFrame->EditPKV) ShowFitRangesDialog(FormCode(), 2, KName);
    else ShowFitRangesDialog(FormCode(), 1, QString());
}

bool TFundForm::PopupMenu1Popup()
{
    // The fitting conditions are not looked at until the ordinary inputs pass.
    return CheckInputs(true) && CheckFitPreconditions(frmEU1->EditRtreb, nullptr, nullptr, nullptr, nullptr, true, true);
}

void TFundForm::FitStart()
{
    // Starting from an empty Fit drops the result of an earlier run. The inputs and the row are
    // read once, and the steps then change this copy and leave the fields alone.
    fit_ = Fit{};
    fit_.ro0 = pFrame->GetRo0();
    fit_.k = num::parseOr(pFrame->EditPKV->text(), 0);
    fit_.l = num::parseOr(EditGlub->text(), 0);
    fit_.n = int(num::parseOr(EditN->text(), 1));
    fit_.ki = num::parseOr(EditKI->text(), 0);
    currentRow(fit_.row);
}

void TFundForm::FitSet(const QString& name, double value)
{
    // A name that matches none of the three changes nothing.
    if (name == RoName) fit_.ro0 = value;
    else if (name == KName) fit_.k = value;
    else if (name == fund::DepthParam(kind())) fit_.l = value;
}

FitStep TFundForm::FitCompute()
{
    // A depth beyond the kind's limit (or not above 0) is a violated step, never an answer.
    if (fit_.l <= 0 || fit_.l > fund::DepthLimit(kind(), fit_.row) || fit_.ki <= 0 || fit_.n <= 0) {
        // Without this, FitWriteBack could show the result of an earlier step beside inputs that
        // have none.
        fit_.computed = false;
        return FitStep::violated();
    }
    // The kind and the diameter formula are still read from the form, as they are not parameters
    // of the fitting; everything else comes from fit_.
    fit_.result = fund::Compute(kind(), fit_.ro0, fit_.k, fit_.l, fit_.row, fit_.n, fit_.ki, rdgFormulaDekv->itemIndex() == 1);
    fit_.computed = fit_.result.zero.isEmpty();
    if (!fit_.computed) return FitStep::refused(ZeroRefusal(fit_.result.zero));
    return FitStep::result(fit_.result.r);
}

void TFundForm::FitWriteBack(const FitOutcome& outcome)
{
    // The inputs reached are written even when no answer was found, so the user sees where the
    // fitting stopped. The results are then cleared, since the old ones would belong to other
    // inputs.
    pFrame->EditRo0->setText(num::general(fit_.ro0));
    pFrame->EditPKV->setText(num::general(fit_.k));
    if (fit_.computed) pFrame->EditRo->setText(num::general(fit_.result.ro));
    EditGlub->setText(num::general(fit_.l));
    if (outcome.violated || !fit_.computed || outcome.r == -1000) {
        ClearResult();
        return;
    }
    // The result and the inputs written above come from the same fit_, so they belong to the same
    // step; the order is built after both are in the fields.
    showResults(fit_.result);
    WriteCalcOrder();
}

// --- formula pictures ----------------------------------------------------------------------

namespace {

FormulaMarks rhoMarks()
{
    FormulaMarks m;
    // Positions count from 1: the sixth character of "1,75*r" is the r, which the Symbol font
    // draws as the Greek rho. A change to the text in front of it moves the position.
    formula::mark(m, 6, QStringLiteral("Symbol"));
    return m;
}

FormulaMarks rootMarks()
{
    FormulaMarks m;
    // Characters 2 to 4 of ")1/2" are the exponent, raised to show the square root as a power.
    for (int i : {2, 3, 4}) formula::mark(m, i, QStringLiteral("Super"));
    return m;
}

// Shared by the pile and the prefab stem, which differ in the names of the resistance and the
// diameter. As drawn, a resistivity of 100, l = 2 and a diameter of 0.3 give 175 / 12.57 *
// Ln(26.7), about 45.7 Ohm. Each call moves x on, so the parts must be drawn from left to right.
void stemFormula(draw::Bitmap& bm, const QString& head, const QString& d)
{
    DrawFormulaPicture(bm, head, [&](int y, int& x) {
        DrawCenteredText(bm, y, head, x);
        DrawFormulaFraction(bm, y, QStringLiteral("1,75*r"), QStringLiteral("2*П*l"), rhoMarks(), {}, x);
        DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
        DrawFraction(bm, y, QStringLiteral("4*l"), d, x);
        DrawCenteredText(bm, y, QStringLiteral(", Ом,"), x);
    });
}

void rootFormula(draw::Bitmap& bm, const QString& head, const QString& numerator)
{
    DrawFormulaPicture(bm, head + QStringLiteral(" = "), [&](int y, int& x) {
        DrawCenteredText(bm, y, head + QStringLiteral(" = ("), x);
        DrawFraction(bm, y, numerator, QStringLiteral("П"), x);
        DrawCenteredFormulaText(bm, y, QStringLiteral(")1/2"), rootMarks(), x);
        DrawCenteredText(bm, y, QStringLiteral(", м,"), x);
    });
}

void fractionFormula(draw::Bitmap& bm, const QString& first, const QString& head, const QString& numerator,
                     const QString& denominator, const QString& unit, bool rho = false)
{
    DrawFormulaPicture(bm, first, [&](int y, int& x) {
        DrawCenteredText(bm, y, head, x);
        // The rho mark has a fixed position, so the flag suits a numerator with its r in sixth
        // place.
        if (rho) DrawFormulaFraction(bm, y, numerator, denominator, rhoMarks(), {}, x);
        else DrawFraction(bm, y, numerator, denominator, x);
        DrawCenteredText(bm, y, unit, x);
    });
}

}  // namespace

void TFundForm::DrawFormulaRfPile(draw::Bitmap& bm) { stemFormula(bm, QStringLiteral("Rф = "), QStringLiteral("Dф")); }
void TFundForm::DrawFormulaDfByArea(draw::Bitmap& bm) { rootFormula(bm, QStringLiteral("Dф"), QStringLiteral("4*с*c")); }
void TFundForm::DrawFormulaDfByPerimeter(draw::Bitmap& bm)
{
    fractionFormula(bm, QStringLiteral("Dф = "), QStringLiteral("Dф = "), QStringLiteral("2*(с+c)"), QStringLiteral("П"),
                    QStringLiteral(", м,"));
}
// As drawn, a stem of 30 Ohm and a plate of 20 Ohm give 600 / (0.9 * 50), about 13.3 Ohm.
void TFundForm::DrawFormulaRfPrefab(draw::Bitmap& bm)
{
    fractionFormula(bm, QStringLiteral("Rф = "), QStringLiteral("Rф = "), QStringLiteral("Rст*Rпл"),
                    QStringLiteral("0,9*(Rст+Rпл)"), QStringLiteral(", Ом,"));
}
// As drawn, a resistivity of 100 and a plate diameter of 2 m give 175 / 4 = 43.75 Ohm.
void TFundForm::DrawFormulaRpl(draw::Bitmap& bm)
{
    fractionFormula(bm, QStringLiteral("Rпл = "), QStringLiteral("Rпл = "), QStringLiteral("1,75*r"), QStringLiteral("2*Dпл"),
                    QStringLiteral(", Ом,"), true);
}
// A plate of 1.5 by 1.2 m comes to about 1.51 m by area and 1.72 m by perimeter.
void TFundForm::DrawFormulaDplByArea(draw::Bitmap& bm) { rootFormula(bm, QStringLiteral("Dпл"), QStringLiteral("4*a*b")); }
void TFundForm::DrawFormulaDplByPerimeter(draw::Bitmap& bm)
{
    fractionFormula(bm, QStringLiteral("Dпл = "), QStringLiteral("Dпл = "), QStringLiteral("2*(a+b)"), QStringLiteral("П"),
                    QStringLiteral(", м,"));
}
void TFundForm::DrawFormulaRst(draw::Bitmap& bm) { stemFormula(bm, QStringLiteral("Rст = "), QStringLiteral("Dст")); }
// As drawn, 20 Ohm for one foundation, four foundations and a coefficient of 0.8 give 20 / 3.2 =
// 6.25 Ohm.
void TFundForm::DrawFormulaR(draw::Bitmap& bm)
{
    fractionFormula(bm, QStringLiteral("Rф = "), QStringLiteral("R = "), QStringLiteral("Rф"), QStringLiteral("N*Ки"),
                    QStringLiteral(", Ом,"));
}

// The cast gives null when the form found is not a TFundForm, so callers must test the result.
TFundForm* FundForm() { return qobject_cast<TFundForm*>(app::formByClass(QStringLiteral("TFundForm"))); }

namespace structures {

void registerFundForm()
{
    // Registration stores a factory; the form itself is built when the factory is called.
    app::bindForm(QStringLiteral("TFundForm"), [] { return new TFundForm; });
    const std::pair<const char*, void (*)(draw::Bitmap&)> drawers[] = {
        {"DrawFormulaRfPile", &TFundForm::DrawFormulaRfPile},
        {"DrawFormulaDfByArea", &TFundForm::DrawFormulaDfByArea},
        {"DrawFormulaDfByPerimeter", &TFundForm::DrawFormulaDfByPerimeter},
        {"DrawFormulaRfPrefab", &TFundForm::DrawFormulaRfPrefab},
        {"DrawFormulaRpl", &TFundForm::DrawFormulaRpl},
        {"DrawFormulaDplByArea", &TFundForm::DrawFormulaDplByArea},
        {"DrawFormulaDplByPerimeter", &TFundForm::DrawFormulaDplByPerimeter},
        {"DrawFormulaRst", &TFundForm::DrawFormulaRst},
        {"DrawFormulaR", &TFundForm::DrawFormulaR},
    };
    // Drawers are found by text such as "TFundForm.DrawFormulaR", so renaming one here breaks its
    // lookup. The function pointer is captured by value because the array ends with this function,
    // and the int argument is not used.
    for (const auto& [name, draw] : drawers)
        app::bindDrawer(QStringLiteral("TFundForm.") + QString::fromLatin1(name), [draw](draw::Bitmap& bm, int) { draw(bm); });
}

}  // namespace structures
