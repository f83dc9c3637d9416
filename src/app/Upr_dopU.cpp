/*
 * Checks the touch voltage of an earthing device and lets the user edit the reference tables
 * behind the check. On the first page the user gives the current, the duration and an optional
 * bedding soil, while the read-only fields are filled by the host. btnScoreClick validates them in
 * turn, gathers them with inputs(), calls touch::Calculate and shows the results with two
 * verdicts. A change to an editable field clears the results, and a filled EditUpr is the sign
 * that a report may be made. The bedding soil's limits and steps come from the database and are
 * kept in fillMin_, fillMax_ and steps_.
 */
#include "Upr_dopU.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DlgCommon.h"
#include "DlgInputs.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "NumText.h"
#include "ReloadOnShow.h"
#include "ReportWindow.h"
#include "StoredNumber.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

TUpr_dopF* Upr_dopF = nullptr;

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, bool readOnly)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

QLabel* label(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    return l;
}

void skyBlue(QLineEdit* e)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xA6, 0xCA, 0xF0));
    e->setPalette(p);
}

// Durations offered in the two tables of permissible voltage, written with a decimal comma. The
// lists differ only in "1,3", which goes between "1,01" and "5" to keep them ascending.
QStringList tvPickList(bool with13)
{
    QStringList l{"0,08", "0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1", "1,01"};
    if (with13) l << "1,3";
    l << "5";
    return l;
}

// Parameter names for dlg::CheckPositiveFloat, put in the genitive. The captions given to readHost
// are nominative because its messages quote them, so the two sets cannot be swapped.
const QString kIz = QStringLiteral("тока, стекающего с заземляющего устройства при однофазном КЗ,");
const QString kTv = QStringLiteral("расчетной длительности воздействия");
const QString kRop = QStringLiteral("удельного сопротивления грунта подсыпки");

}  // namespace

TUpr_dopF* TUpr_dopF::instance() { return dlg::ensure(Upr_dopF); }

// Gives the rounding place of a step as zero or a negative count of decimals, taken from the
// length of its text. "0,1" has three characters, so 2 - 3 = -1; "0,01" has four, so -2. The 2
// stands for the leading zero and the separator, which means the count holds for plain notation
// only. stepFill turns the sign round before rounding.
int TUpr_dopF::StepDigits(double step)
{
    if (step >= 1) return 0;
    return 2 - int(num::general(step).size());
}

TUpr_dopF::TUpr_dopF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Upr_dopF"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Напряжение прикосновения."));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    // --- "Проверка" ---
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* pageBox = new QHBoxLayout(page);
    auto* inputs = new QGridLayout;
    int row = 0;
    // Adds one line to the grid: caption, field, then spin buttons and an optional range hint
    // sharing the third column. It advances the captured row counter itself, so rows appear in the
    // order of the calls.
    auto addRow = [&](const QString& caption, QWidget* field, const QList<dlg::SpinPair*>& spins = {}, QWidget* extra = nullptr) {
        inputs->addWidget(label(page, caption), row, 0);
        inputs->addWidget(field, row, 1);
        auto* h = new QHBoxLayout;
        h->setSpacing(1);
        for (auto* s : spins) h->addWidget(s);
        if (extra) h->addWidget(extra);
        h->addStretch();
        inputs->addLayout(h, row++, 2);
    };
    EditIz = edit(page, "EditIz", QStringLiteral("1900"), false);
    addRow(QStringLiteral("Iз - ток, стекающий с заземляющего устройства при однофазном КЗ, А:"), EditIz,
           {dlg::MakeSpin(page, QStringLiteral("btnIz1000"), EditIz, 1000), dlg::MakeSpin(page, QStringLiteral("btnIz100"), EditIz, 100),
            dlg::MakeSpin(page, QStringLiteral("btnIz10"), EditIz, 10), dlg::MakeSpin(page, QStringLiteral("btnIz1"), EditIz, 1)});
    EditTv = edit(page, "EditTv", QStringLiteral("0,2"), false);
    addRow(QStringLiteral("Tв - расчетная длительность воздействия, с:"), EditTv,
           {dlg::MakeSpin(page, QStringLiteral("btnTv1"), EditTv, 1), dlg::MakeSpin(page, QStringLiteral("btnTv01"), EditTv, 0.1),
            dlg::MakeSpin(page, QStringLiteral("btnTv001"), EditTv, 0.01)},
           label(page, QStringLiteral("(0 .. 5)")));
    // From here to the resistance of the device the fields are read-only: the host supplies their
    // values, and the texts given here are only starting ones. btnScoreClick checks them through
    // readHost before they are used.
    EditH_ = edit(page, "EditH_", QStringLiteral("2"), true);
    addRow(QStringLiteral("H - толщина (мощность) верхнего слоя земли, м:"), EditH_);
    EditP1_ = edit(page, "EditP1_", QStringLiteral("200"), true);
    addRow(QStringLiteral("р1 - удельное сопротивление верхнего слоя земли, Ом м:"), EditP1_);
    EditP2_ = edit(page, "EditP2_", QStringLiteral("100"), true);
    addRow(QStringLiteral("р2 - удельное сопротивление нижнего слоя земли, Ом м:"), EditP2_);
    EditP1_P2_ = edit(page, "EditP1_P2_", QStringLiteral("2"), true);
    addRow(QStringLiteral("р1/р2 - отношение удельных сопротивлений верхнего и нижнего слоев земли:"), EditP1_P2_, {},
           label(page, QStringLiteral("(0,1 .. 10)")));
    EditLg_ = edit(page, "EditLg_", QStringLiteral("200"), true);
    addRow(QStringLiteral("Lг - длина горизонтальных проводников, м:"), EditLg_);
    EditS_ = edit(page, "EditS_", QStringLiteral("400"), true);
    addRow(QStringLiteral("S - площадь горизонтальной сетки, м2:"), EditS_);
    EditLv_ = edit(page, "EditLv_", QStringLiteral("5"), true);
    addRow(QStringLiteral("Lв - длина вертикального электрода, м:"), EditLv_);
    EditC_ = edit(page, "EditC_", QStringLiteral("5"), true);
    addRow(QStringLiteral("c - среднее расстояние между электродами, м:"), EditC_);
    EditRz = edit(page, "EditRz", QStringLiteral("5"), true);
    addRow(QStringLiteral("Rз - сопротивление заземляющего устройства, Ом:"), EditRz);
    MemoTipElectro = new QPlainTextEdit(page);
    MemoTipElectro->setObjectName(QStringLiteral("MemoTipElectro"));
    MemoTipElectro->setReadOnly(true);
    // The installation's type under the fields and their spin buttons, as wide as both, broken
    // between words only: its longest text reads in three of its four lines, with no scroll bar.
    MemoTipElectro->setWordWrapMode(QTextOption::WordWrap);
    // Space the text cannot use, counted on both sides. A frame of 1 px and a document margin of 4
    // px, for example, give 2 + 8 = 10 px. It is added to the width and the height below, or the
    // last line would be cut.
    const int memoFrame = 2 * MemoTipElectro->frameWidth() + 2 * int(MemoTipElectro->document()->documentMargin());
    MemoTipElectro->setMinimumWidth(
        MemoTipElectro->fontMetrics().horizontalAdvance(QStringLiteral("напряжением до 1 кВ с заземленной")) + memoFrame + 8);
    MemoTipElectro->setFixedHeight(4 * MemoTipElectro->fontMetrics().lineSpacing() + memoFrame);
    inputs->addWidget(label(page, QStringLiteral("Тип электроустановки:")), row, 0);
    inputs->addWidget(MemoTipElectro, row++, 1, 1, 2);

    inputs->setColumnStretch(0, 1);
    // By now the counter points at the empty row after the memo. Stretching that row takes up
    // spare height and keeps the fields together at the top.
    inputs->setRowStretch(row, 1);
    pageBox->addLayout(inputs, 3);

    auto* results = new QGroupBox(page);
    auto* res = new QGridLayout(results);
    int r = 0;
    // Takes the member pointer by reference and sets it to the new field, so a result field does
    // not exist before its call here. Anything that touches these fields, such as skyBlue or
    // ClearResults, has to come later.
    auto addResult = [&](QLineEdit*& e, const char* name, const QString& caption, QLabel* verdict = nullptr) {
        e = edit(results, name, {}, true);
        res->addWidget(label(results, caption), r, 0);
        res->addWidget(e, r, 1);
        if (verdict) res->addWidget(verdict, r, 2);
        ++r;
    };
    // Both verdict labels are created ahead of the rows because addResult receives the pointer by
    // value; created later, they would never enter the layout.
    lblUz = new QLabel(results);
    lblUz->setObjectName(QStringLiteral("lblUz"));
    lblResult = new QLabel(results);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    addResult(EditUpr_dop, "EditUpr_dop", QStringLiteral("Uпр.доп. - допустимое напряжение прикосновения, В:"));
    addResult(EditM, "EditM", QStringLiteral("Коэффициент М:"));
    addResult(EditB, "EditB", QStringLiteral("Коэффициент B:"));
    addResult(EditKp, "EditKp", QStringLiteral("Кп - коэффициент напряжения прикосновения:"));
    addResult(EditUz, "EditUz", QStringLiteral("Uз - потенциал на заземлителе, В:"), lblUz);
    addResult(EditRz_dop, "EditRz_dop", QStringLiteral("Rз.доп. - допустимое сопротивление заземляющего устройства, Ом:"));
    addResult(EditUpr, "EditUpr", QStringLiteral("Uпр. - напряжение прикосновения, В:"), lblResult);
    addResult(EditIz_max, "EditIz_max",
              QStringLiteral("Iз.max - наибольший допустимый ток, стекающий с заземляющего устройства при однофазном КЗ, А:"));
    skyBlue(EditUpr_dop);
    skyBlue(EditUpr);
    // The bedding stands under the results: in the column of inputs it made the page scroll
    // beside a results column left empty under its last row.
    auto* bedding = new QGroupBox(page);
    auto* bed = new QGridLayout(bedding);
    int b = 0;
    chkPodsupka = new QCheckBox(QStringLiteral("Применить подсыпку в районе рабочих мест (толщина слоя 0,1-0,2 м)"), bedding);
    chkPodsupka->setObjectName(QStringLiteral("chkPodsupka"));
    bed->addWidget(chkPodsupka, b++, 0, 1, 3);
    lblTipPodsupka = label(bedding, QStringLiteral("Тип грунта подсыпки:"));
    cmbTipPodsupka = new QComboBox(bedding);
    cmbTipPodsupka->setObjectName(QStringLiteral("cmbTipPodsupka"));
    bed->addWidget(lblTipPodsupka, b, 0);
    bed->addWidget(cmbTipPodsupka, b++, 1);
    lblRoPodsupka = label(bedding, QStringLiteral("рп - удельное сопротивление грунта подсыпки, Ом м:"));
    EditRoPodsupka = edit(bedding, "EditRoPodsupka", {}, false);
    // The three pairs start with a step of 0. cmbTipPodsupkaChange gives them the steps that suit
    // the chosen soil, and their clicks go to stepFill, which keeps the value within the soil's
    // limits.
    btnShag1 = new dlg::SpinPair(bedding, QStringLiteral("btnShag1"), EditRoPodsupka, 0);
    btnShag2 = new dlg::SpinPair(bedding, QStringLiteral("btnShag2"), EditRoPodsupka, 0);
    btnShag3 = new dlg::SpinPair(bedding, QStringLiteral("btnShag3"), EditRoPodsupka, 0);
    lblRMinMax = label(bedding, {});
    lblRMinMax->setObjectName(QStringLiteral("lblRMinMax"));
    bed->addWidget(lblRoPodsupka, b, 0);
    bed->addWidget(EditRoPodsupka, b, 1);
    {
        auto* h = new QHBoxLayout;
        h->setSpacing(1);
        for (auto* s : {btnShag1, btnShag2, btnShag3}) h->addWidget(s);
        h->addWidget(lblRMinMax);
        h->addStretch();
        bed->addLayout(h, b++, 2);
    }
    bed->setColumnStretch(0, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(results);
    right->addWidget(bedding);
    right->addStretch();
    pageBox->addLayout(right, 2);
    PageControl1->addTab(page, QStringLiteral("Проверка"));

    // --- "Справочники" ---
    auto* refs = new QWidget;
    refs->setObjectName(QStringLiteral("TabSheet2"));
    auto* refBox = new QGridLayout(refs);
    DbTable* tUpr = DataModule1 ? DataModule1->tblUpr_dop : nullptr;
    DbTable* tUpr1 = DataModule1 ? DataModule1->tblUpr_dop1 : nullptr;
    DbTable* tM = DataModule1 ? DataModule1->tblKoefM : nullptr;
    DbTable* tD = DataModule1 ? DataModule1->tblKoefD : nullptr;
    // Builds a navigator over a grid for one table and returns the box for the caller's layout.
    // The grid and nav arguments are references to members, which it fills. With a null table the
    // widgets are still made, only without columns.
    auto editor = [&](QWidget* parent, const QString& caption, DbGrid*& grid, DbNavigator*& nav, const char* gridName,
                      const char* navName, DbTable* t, QVector<dlg::Column> columns) {
        auto* box = new QWidget(parent);
        auto* lay = new QVBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        if (!caption.isEmpty()) lay->addWidget(label(box, caption));
        nav = dlg::navigator(box, QString::fromLatin1(navName), t);
        grid = dlg::grid(box, QString::fromLatin1(gridName), t);
        if (t) dlg::setColumns(grid, columns);
        grid->setHeightWanted(96);
        lay->addWidget(nav);
        lay->addWidget(grid, 1);
        return box;
    };
    // Pick values are a help for typing: pickOnly is left as dlg::col sets it.
    auto column = [](const char* field, const QString& title, const QStringList& pick = {}) {
        dlg::Column c = dlg::col(QString::fromLatin1(field), title);
        c.pickList = pick;
        return c;
    };
    auto* touchBox = new QGroupBox(QStringLiteral(" Напряжение прикосновения "), refs);
    auto* touchLay = new QVBoxLayout(touchBox);
    auto* touchGrids = new QHBoxLayout;
    touchGrids->addWidget(editor(touchBox, touch::RefTableTitle(touch::RefTable::UprDop),
                                 gridUprDop, navUprDop, "gridUprDop", "navUprDop", tUpr,
                                 {column("Tv", QStringLiteral("Tв, с"), tvPickList(true)),
                                  column("Upr_dop", QStringLiteral("Uпр.доп., В"))}));
    touchGrids->addWidget(editor(touchBox, touch::RefTableTitle(touch::RefTable::UprDop1),
                                 gridUprDop1, navUprDop1, "gridUprDop1", "navUprDop1", tUpr1,
                                 {column("Tv", QStringLiteral("Tв, с"), tvPickList(false)),
                                  column("Upr_dop", QStringLiteral("Uпр.доп., В"))}));
    touchLay->addLayout(touchGrids, 1);
    touchLay->addWidget(dlg::noteLabel(touchBox, {QStringLiteral("Тв, с - расчетная длительность воздействия, с."),
                                                  QStringLiteral("Uпр.доп., В - предельно допустимое напряжение прикосновения, В.")}));
    refBox->addWidget(touchBox, 0, 0, 1, 2);

    auto* mBox = new QGroupBox(u' ' + touch::RefTableTitle(touch::RefTable::KoefM) + u' ', refs);
    auto* mLay = new QVBoxLayout(mBox);
    QStringList mPick{"0,5", "0,6", "0,7", "0,8", "0,9"};
    // Whole numbers follow the five fractions, so the list runs from 0,5 to 10 in fifteen items,
    // within the 0,1 to 10 that the calculation accepts for the ratio.
    for (int i = 1; i <= 10; ++i) mPick << QString::number(i);
    // The empty caption leaves out the label above the navigator, since the group box already
    // carries the table's title.
    mLay->addWidget(editor(mBox, {}, gridKoefM, navKoefM, "gridKoefM", "navKoefM", tM,
                           {column("P1_P2", QStringLiteral("р1/р2"), mPick), column("M", QStringLiteral("M"))}),
                  1);
    mLay->addWidget(dlg::noteLabel(mBox, {QStringLiteral("р1/р2 - отношение удельных сопротивлений верхнего и нижнего слоёв земли."),
                                          QStringLiteral("М - коэффициент М.")}));
    refBox->addWidget(mBox, 1, 0);

    auto* dBox = new QGroupBox(u' ' + touch::RefTableTitle(touch::RefTable::KoefD) + u' ', refs);
    auto* dLay = new QVBoxLayout(dBox);
    dLay->addWidget(editor(dBox, {}, gridKoefD, navKoefD, "gridKoefD", "navKoefD", tD,
                           {column("H", QStringLiteral("H, м"), {"0", "0,5", "1", "2"}), column("D", QStringLiteral("d"))}),
                  1);
    dLay->addWidget(dlg::noteLabel(dBox, {QStringLiteral("Н - толщина (мощность) верхнего слоя земли, м."),
                                          QStringLiteral("d - коэффициент d.")}));
    refBox->addWidget(dBox, 1, 1);
    PageControl1->addTab(refs, QStringLiteral("Справочники"));

    auto* buttons = new QHBoxLayout;
    btnScore = dlg::button(this, QStringLiteral("btnScore"), QStringLiteral("Расчет"));
    btnReport = dlg::button(this, QStringLiteral("btnReport"), QStringLiteral("Отчет..."));
    btnClose = dlg::button(this, QStringLiteral("btnClose"), QStringLiteral("Закрыть"));
    btnHelp = dlg::button(this, QStringLiteral("btnHelp"), QStringLiteral("Справка..."));
    buttons->addStretch();
    for (QPushButton* b : {btnScore, btnReport, btnClose, btnHelp}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, so one that has the
        // focus would take Return away from btnScore.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    btnScore->setDefault(true);  // Return in a field calculates, as in a calculation form
    root->addLayout(buttons);
    help::bind(this, 406, btnHelp);

    // Only the fields a user can edit are watched. textChanged also fires when code sets a new
    // text, so a spin button or a newly chosen soil clears old results too. New host values do
    // not; showEvent deals with those.
    for (QLineEdit* e : {EditIz, EditTv, EditRoPodsupka}) {
        dlg::InstallFloatKeyFilter(e);
        dlg::BindFloatExitCheck(e);
        connect(e, &QLineEdit::textChanged, this, &TUpr_dopF::EditIzChange);
    }
    // clicked and, below, activated report user actions only. Code that ticks the box or selects a
    // soil has to call the handler itself, as the end of this constructor and chkPodsupkaClick do.
    connect(chkPodsupka, &QCheckBox::clicked, this, &TUpr_dopF::chkPodsupkaClick);
    connect(cmbTipPodsupka, &QComboBox::activated, this, &TUpr_dopF::cmbTipPodsupkaChange);
    for (int k = 0; k < 3; ++k) {
        dlg::SpinPair* s = (k == 0 ? btnShag1 : k == 1 ? btnShag2 : btnShag3);
        // k is captured by value and is the index into steps_, so the order of the pairs here has
        // to match the one in cmbTipPodsupkaChange.
        connect(s, &dlg::SpinPair::upClick, this, [this, k] { stepFill(k, true); });
        connect(s, &dlg::SpinPair::downClick, this, [this, k] { stepFill(k, false); });
    }
    connect(btnScore, &QPushButton::clicked, this, &TUpr_dopF::btnScoreClick);
    connect(btnReport, &QPushButton::clicked, this, &TUpr_dopF::btnReportClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    // Brings the bedding controls into line with the unticked box and sets the first state of the
    // buttons.
    chkPodsupkaClick();
}

// Runs at every showing, so results from an earlier one never stand beside values the host has
// since replaced.
void TUpr_dopF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TUpr_dopF::FormActivate()
{
    ClearResults();
    UpdateButtons();
}

// Emptying EditUpr also withdraws the report, but only once UpdateButtons looks at it; the callers
// therefore run UpdateButtons afterwards.
void TUpr_dopF::ClearResults()
{
    for (QLineEdit* e : {EditUpr_dop, EditM, EditB, EditKp, EditUz, EditRz_dop, EditUpr, EditIz_max}) e->clear();
    lblUz->clear();
    lblResult->clear();
}

// The report needs complete input and a finished calculation. A non-empty EditUpr stands for the
// latter, so nothing but a successful btnScoreClick should fill that field.
void TUpr_dopF::UpdateButtons()
{
    bool score = !EditIz->text().isEmpty() && !EditTv->text().isEmpty();
    if (chkPodsupka->isChecked())
        score = score && !cmbTipPodsupka->currentText().isEmpty() && !EditRoPodsupka->text().isEmpty();
    btnScore->setEnabled(score);
    btnReport->setEnabled(score && !EditUpr->text().isEmpty());
}

// Serves the duration and the bedding resistivity as well as the current: results always belong to
// the inputs on show.
void TUpr_dopF::EditIzChange()
{
    ClearResults();
    UpdateButtons();
}

// Ticking the box reloads the soils from the database, so changes to the table since the last time
// are picked up. Unticking empties the controls, and inputs() then leaves the bedding out.
void TUpr_dopF::chkPodsupkaClick()
{
    const bool on = chkPodsupka->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblTipPodsupka, cmbTipPodsupka, lblRoPodsupka, EditRoPodsupka, btnShag1,
                                                      btnShag2, btnShag3, lblRMinMax})
        w->setEnabled(on);
    {
        // Clearing the field would otherwise run EditIzChange halfway through the switch. The
        // blocker ends with this block, before cmbTipPodsupkaChange sets the new text.
        const QSignalBlocker block(EditRoPodsupka);
        if (on) {
            cmbTipPodsupka->clear();
            // Each soil by its record: two soils of one name are two items of their own. A row put
            // back without its use flag is in use, as in the forms' soil lists.
            QSqlQuery q = db::query(QStringLiteral("SELECT rowid, Grunt FROM P_udel WHERE Vkl IS NULL OR Vkl <> 0 ORDER BY rowid"));
            while (q.next()) cmbTipPodsupka->addItem(q.value(1).toString(), q.value(0));
            // Gravel is the preselected soil. If no row has that name, findText gives -1, nothing
            // is selected, and the call below takes its branch for no soil.
            cmbTipPodsupka->setCurrentIndex(cmbTipPodsupka->findText(QStringLiteral("гравий")));
        } else {
            cmbTipPodsupka->clear();
            EditRoPodsupka->clear();
            lblRMinMax->clear();
        }
    }
    // setCurrentIndex does not emit activated, so the limits, default and steps of the preselected
    // soil have to be loaded explicitly.
    if (on) cmbTipPodsupkaChange();
    ClearResults();
    UpdateButtons();
}

// Loads the chosen soil's limits, default resistivity and spin steps. With no soil chosen, or with
// its record deleted since the list was filled, the resistivity becomes 0, both limits become 0
// and the range text goes.
void TUpr_dopF::cmbTipPodsupkaChange()
{
    const QString soil = cmbTipPodsupka->currentText();
    double pdefault = 0;
    // Looks the record up by the rowid kept as item data, since names may repeat. The count tells
    // a deleted record from one that readFill can read.
    const bool read = !soil.isEmpty() && db::scalar(QStringLiteral("SELECT count(*) FROM P_udel WHERE rowid = ?"), {cmbTipPodsupka->currentData()}).toInt() > 0;
    if (read) {
        readFill(&pdefault);
        // No number shown for a word: the calculation names it.
        const bool bounds = !std::isnan(fillMin_) && !std::isnan(fillMax_);
        lblRMinMax->setText(bounds ? u'(' + num::exact(fillMin_) + QStringLiteral(" - ") + num::exact(fillMax_) + u')' : QString());
        EditRoPodsupka->setText(std::isnan(pdefault) ? QString() : num::exact(pdefault));
        // The lower limit is exclusive and the upper one inclusive, so a maximum on a shared
        // border matches one range. With ranges 0 to 100 and 100 to 1000, a maximum of 100 takes
        // the first. If ranges overlap, the lowest Kod wins.
        QSqlQuery inc = db::query(
            QStringLiteral("SELECT Inc1, Inc2, Inc3 FROM ro_inc WHERE MinValue < ? AND ? <= MaxValue ORDER BY Kod LIMIT 1"),
            {fillMax_, fillMax_});
        // A maximum in no range keeps the previous steps.
        if (inc.next()) {
            dlg::SpinPair* buttons[] = {btnShag1, btnShag2, btnShag3};
            for (int k = 0; k < 3; ++k) {
                // Each step is kept twice: steps_ is what stepFill counts with, and the button
                // pair gets its own copy.
                steps_[k] = inc.value(k).toDouble();
                buttons[k]->setStep(steps_[k]);
            }
        }
    } else {
        EditRoPodsupka->setText(QStringLiteral("0"));
        fillMin_ = fillMax_ = 0;
        lblRMinMax->clear();
    }
    // Still needed after setText: a soil with the same default leaves the text unchanged, so
    // textChanged is not emitted, yet the buttons also depend on a soil being selected.
    UpdateButtons();
}

// Reads the selected soil's limits into fillMin_ and fillMax_, and returns a message if a field
// holds a word instead of a number, otherwise an empty string. If the record is gone the message
// is empty too and the old limits stay.
QString TUpr_dopF::readFill(double* pdefault)
{
    // Has to exist before the first field is read, because message() at the end reports on the
    // reads made during its lifetime.
    const stored::WordWatch words;
    QSqlQuery q = db::query(QStringLiteral("SELECT rowid, PMin, PMax, PDefault FROM P_udel WHERE rowid = ?"), {cmbTipPodsupka->currentData()});
    if (!q.next()) return {};
    const auto value = [&q](int i, const char* field) {
        return stored::numberOr(q.value(i), QStringLiteral("P_udel"), q.value(0).toLongLong(), QString::fromLatin1(field));
    };
    fillMin_ = value(1, "PMin");
    fillMax_ = value(2, "PMax");
    // The default is read only on request. The calculation leaves it out, as it works with the
    // resistivity in the field, and so a word in PDefault does not stop it.
    if (pdefault) *pdefault = value(3, "PDefault");
    return words.message();
}

// Moves the bedding resistivity by one step if the result stays within the soil's limits;
// otherwise the field is left alone. Going up tests only the maximum and going down only the
// minimum, so a value typed outside the range can be stepped back towards it.
void TUpr_dopF::stepFill(int k, bool up)
{
    const double step = steps_[k];
    if (step <= 0 || !chkPodsupka->isChecked()) return;
    if (!dlg::CheckPositiveFloat(EditRoPodsupka, kRop, true)) return;
    const double v = num::parseOr(EditRoPodsupka->text(), 0);
    // Rounding to the step's own decimals keeps binary residue out of the comparison. 0.2 + 0.1
    // comes out slightly above 0.3 and would be refused at a maximum of 0.3; rounded to one
    // decimal it passes.
    const int digits = -StepDigits(step);
    if (up) {
        if (num::round(v + step, digits) <= fillMax_) dlg::SpinUp(EditRoPodsupka, step);
    } else if (num::round(v - step, digits) >= fillMin_) {
        dlg::SpinDownPositive(EditRoPodsupka, step);
    }
}

// Checks one host field and shows a single message for the first thing wrong. The order of the
// tests matters: tryParse fills value, and the sign tests after it depend on that. With positive
// set, zero is refused; without it, zero passes and only negative numbers fail.
bool TUpr_dopF::readHost(QLineEdit* e, const QString& caption, bool positive, double& value)
{
    // The host fills these fields; one it left empty or wrong is named, never converted blindly.
    const QString text = e->text();
    QString message;
    if (text.trimmed().isEmpty()) message = QStringLiteral("Ошибка. Не задано значение параметра \"%1\".").arg(caption);
    else if (!num::tryParse(text, value)) message = QStringLiteral("Ошибка. \"%1\" - некорректное значение параметра \"%2\".").arg(text, caption);
    else if (positive && !(value > 0)) message = QStringLiteral("Ошибка. Значение параметра \"%1\" должно быть больше 0.").arg(caption);
    else if (!positive && value < 0) message = QStringLiteral("Ошибка. Значение параметра \"%1\" не может быть меньше 0.").arg(caption);
    if (message.isEmpty()) return true;
    msg::error(message);
    return false;
}

// Gathers the fields for touch::Calculate. It reports nothing: unreadable text silently becomes 0,
// so btnScoreClick runs its checks first.
touch::Inputs TUpr_dopF::inputs() const
{
    touch::Inputs in;
    in.iz = num::parseOr(EditIz->text(), 0);
    in.tv = num::parseOr(EditTv->text(), 0);
    // An empty thickness is allowed and leaves in.h as touch::Inputs initialises it, which is
    // distinct from entering 0. The bedding resistivity below is likewise set only while the box
    // is ticked.
    if (!EditH_->text().trimmed().isEmpty()) in.h = num::parseOr(EditH_->text(), 0);
    in.p1 = num::parseOr(EditP1_->text(), 0);
    in.p2 = num::parseOr(EditP2_->text(), 0);
    in.p1p2 = num::parseOr(EditP1_P2_->text(), 0);
    in.lg = num::parseOr(EditLg_->text(), 0);
    in.lv = num::parseOr(EditLv_->text(), 0);
    in.a = num::parseOr(EditC_->text(), 0);
    in.s = num::parseOr(EditS_->text(), 0);
    in.rz = num::parseOr(EditRz->text(), 0);
    if (chkPodsupka->isChecked()) in.rop = num::parseOr(EditRoPodsupka->text(), 0);
    in.type = MemoTipElectro->toPlainText();
    return in;
}

// Validates, calculates and shows. Results are cleared before the first check, and each early exit
// goes through UpdateButtons, so a refused calculation leaves no old figures and no report button.
void TUpr_dopF::btnScoreClick()
{
    const stored::WordsTold told;  // a box said after a word met names the word
    ClearResults();
    // The second check runs only if the first passes, so the user sees one message at a time.
    if (!dlg::CheckPositiveFloat(EditIz, kIz, true) || !dlg::CheckPositiveFloat(EditTv, kTv, true)) return UpdateButtons();
    if (chkPodsupka->isChecked()) {
        // The fill soil as stored now.
        if (const QString word = readFill(); !word.isEmpty()) {
            msg::error(word);
            return UpdateButtons();
        }
        if (!dlg::CheckPositiveFloat(EditRoPodsupka, kRop, true)) return UpdateButtons();
        const double rop = num::parseOr(EditRoPodsupka->text(), 0);
        // Both limits are themselves allowed. They were re-read just above, so a range edited
        // after the soil was chosen already applies, even if the label still shows the former one.
        if (rop < fillMin_ || rop > fillMax_) {
            msg::error(QStringLiteral("Ошибка. Допустимые значения удельного сопротивления грунта подсыпки: ") + num::computed(fillMin_) +
                       QStringLiteral(" .. ") + num::computed(fillMax_) + u'.');
            return UpdateButtons();
        }
    }
    // Compared at five decimals, so a tiny excess is forgiven: 5.000004 rounds to 5 and passes,
    // while 5.00001 is refused.
    if (num::round(num::parseOr(EditTv->text(), 0), 5) > 5) {
        msg::error(QStringLiteral("Расчетная длительность воздействия Tв должна быть не более 5 секунд."));
        EditTv->setFocus();
        return UpdateButtons();
    }
    double v = 0;
    if (!readHost(EditP1_P2_, QStringLiteral("р1/р2 - отношение удельных сопротивлений верхнего и нижнего слоев земли"), true, v))
        return UpdateButtons();
    // The rounding serves this test only: 0.099996 becomes 0.1 and passes, but inputs() parses the
    // field again and hands on the unrounded value.
    const double ratio = num::round(v, 5);
    if (ratio < 0.1 || ratio > 10) {
        msg::error(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли р1/р2 должно быть в пределах от 0,1 до 10."));
        EditP1_P2_->setFocus();
        return UpdateButtons();
    }
    if (!EditH_->text().trimmed().isEmpty() &&
        !readHost(EditH_, QStringLiteral("H - толщина (мощность) верхнего слоя земли, м"), false, v))
        return UpdateButtons();
    // The array order is the order in which the fields are checked and reported. All of them must
    // be above zero, unlike the thickness, which may be 0 or empty.
    const std::pair<QLineEdit*, const char*> host[] = {
        {EditP1_, "р1 - удельное сопротивление верхнего слоя земли, Ом м"},
        {EditP2_, "р2 - удельное сопротивление нижнего слоя земли, Ом м"},
        {EditLg_, "Lг - длина горизонтальных проводников, м"},
        {EditS_, "S - площадь горизонтальной сетки, м2"},
        {EditLv_, "Lв - длина вертикального электрода, м"},
        {EditC_, "c - среднее расстояние между электродами, м"},
        {EditRz, "Rз - сопротивление заземляющего устройства, Ом"},
    };
    // The captions are narrow literals with Cyrillic text, so they have to be decoded as UTF-8;
    // fromLatin1, used for object names, would garble them.
    for (const auto& [e, caption] : host)
        if (!readHost(e, QString::fromUtf8(caption), true, v)) return UpdateButtons();

    // The outcome carries either a result or an error text. The result is tested before it is
    // dereferenced, and a refusal by the calculation ends like a failed check.
    const touch::Outcome out = touch::Calculate(inputs());
    if (!out.result) {
        msg::error(out.error);
        return UpdateButtons();
    }
    const touch::Result& r = *out.result;
    const std::pair<QLineEdit*, double> shown[] = {{EditUpr_dop, r.uprDop}, {EditM, r.m},       {EditB, r.b},
                                                   {EditKp, r.kp},          {EditUz, r.uz},     {EditRz_dop, r.rzDop},
                                                   {EditUpr, r.upr},        {EditIz_max, r.izMax}};
    // Written as the fields write numbers, never with an exponent (Rз.доп. 1,322E-5 at Iз 1E8).
    for (const auto& [e, value] : shown) e->setText(num::plain(num::computed(value)));
    // Exactly 10000 counts as within the limit and stays black. The style is set in both cases
    // because the label keeps the colour of the previous calculation.
    lblUz->setText(r.uz > 10000 ? QStringLiteral("Uз>10000") : QStringLiteral("Uз<=10000"));
    lblUz->setStyleSheet(r.uz > 10000 ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    // Compares the calculated numbers, not the texts in the fields, and equality counts as
    // permissible.
    lblResult->setText(r.upr > r.uprDop ? QStringLiteral("Uпр.>Uпр.доп.") : QStringLiteral("Uпр.<=Uпр.доп."));
    lblResult->setStyleSheet(r.upr > r.uprDop ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    // EditUpr is filled by now, so this call is what enables the report.
    UpdateButtons();
}

// Writes the report into the document that ReportWindow supplies. Qt keeps override cursors on a
// stack, so an exit added between the two cursor calls would have to restore the cursor as well.
void TUpr_dopF::btnReportClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReportWriter w = ReportWindow::connectDocument();
    writeReport(w);
    QApplication::restoreOverrideCursor();
}
