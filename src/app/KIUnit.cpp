#include "KIUnit.h"

#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "DlgInputs.h"
#include "HelpWindow.h"
#include "NumText.h"
#include "ReloadOnShow.h"
#include "ScreenFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

const QString kRow = QStringLiteral("ряд");
const QString kContour = QStringLiteral("контур");
const QStringList kRatios{"0,5", "1", "2", "3", "4", "6"};
const QString kSortCaption = QStringLiteral("Сортировать по полю \"Отношение\"");

// Both lines of a short check list whole, never squashed by the chart beside them.
void fitRows(QListWidget* list, int rows)
{
    const int row = std::max(list->sizeHintForRow(0), list->fontMetrics().height() + 4);
    list->setFixedHeight(row * rows + 2 * list->frameWidth() + 4);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QListWidget* checkList(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

// By placement and ratio (the index iOtnosh), or by placement, count and ratio.
void sortBy(DbTable* table, bool byRatio)
{
    if (!table) return;
    if (byRatio) table->setIndexName(QStringLiteral("iOtnosh"));
    else table->setIndexFieldNames(QStringLiteral("Razm;N;Otnosh"));
}

}  // namespace

QList<ChartPoint> KICurvePoints(const QString& table, const QString& placement, double ratio)
{
    QList<ChartPoint> points;
    // Only the two tables of this dialog; the placement and the ratio are bound.
    const QString name = table.compare(QLatin1String("KIGZ"), Qt::CaseInsensitive) == 0 ? QStringLiteral("KIGZ")
                                                                                        : QStringLiteral("Kivz");
    QSqlQuery q = db::query(QStringLiteral("SELECT N, KI FROM ") + name +
                                QStringLiteral(" WHERE Razm = ? AND ABS(Otnosh - ?) < 1e-9 ORDER BY Razm, Otnosh, N"),
                            {placement, ratio});
    while (q.next()) points.append({q.value(0).toString(), q.value(1).toDouble()});
    return points;
}

QStringList KICountPickList(const QString& placement)
{
    if (placement == kRow) return {"2", "4", "6", "10", "20", "30", "50", "70", "100"};
    return {"4", "6", "10", "20", "40", "60", "100", "200", "300"};
}

TKIForm* KIForm = nullptr;

TKIForm* TKIForm::instance() { return dlg::ensure(KIForm); }

TKIForm::TKIForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KIForm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Таблицы коэффициентов использования."));
    if (DataModule1) {
        kivz_ = DataModule1->KIVZTable;
        kigz_ = DataModule1->KIGZTable;
    }
    auto* root = new QVBoxLayout(this);

    // Upper half: the two tables.
    auto* tables = new QHBoxLayout;
    auto makePanel = [&](QGroupBox*& panel, const char* name, const QString& heading, DbGrid*& grid, DbNavigator*& nav,
                         QCheckBox*& sort, const char* gridName, const char* navName, const char* sortName, DbTable* table) {
        panel = new QGroupBox(this);
        panel->setObjectName(QString::fromLatin1(name));
        auto* box = new QVBoxLayout(panel);
        auto* label = new QLabel(heading, panel);
        label->setWordWrap(true);
        box->addWidget(label);
        nav = dlg::navigator(panel, QString::fromLatin1(navName), table);
        box->addWidget(nav);
        grid = dlg::grid(panel, QString::fromLatin1(gridName), table);
        box->addWidget(grid);
        // The placement is chosen from its list only.
        dlg::BlockTyping(grid, {QStringLiteral("Razm")});
        updateCountList(grid);
        sort = new QCheckBox(kSortCaption, panel);
        sort->setObjectName(QString::fromLatin1(sortName));
        box->addWidget(sort);
        tables->addWidget(panel);
    };
    makePanel(Panel1, "Panel1",
              QStringLiteral("Вертикальные стержни группового заземлителя без учета влияния горизонтального заземлителя."),
              DBGrid1, DBNavigator1, CheckBox1, "DBGrid1", "DBNavigator1", "CheckBox1", kivz_);
    makePanel(Panel2, "Panel2", QStringLiteral("Горизонтальный заземлитель с учетом влияния  вертикальных стержней."), DBGrid2,
              DBNavigator2, CheckBox2, "DBGrid2", "DBNavigator2", "CheckBox2", kigz_);
    // The note stands beside the tables it explains: under them it took the height of their rows.
    auto* note = new QGroupBox(QStringLiteral(" Примечание"), this);
    auto* noteBox = new QVBoxLayout(note);
    for (const QString& line : {
             QStringLiteral("Количество, шт. - количество вертикальных стержней в групповом заземлителе (диапазоны допустимых "
                            "значений: при размещении в ряд - 2 .. 100; при размещении по контуру - 4 .. 300)."),
             QStringLiteral("Отношение - отношение расстояния между вертикальными стержнями к их длине (диапазон допустимых "
                            "значений - 0,5 .. 6)."),
             QStringLiteral("КИ - коэффициент использования."),
             QStringLiteral("Размещение - тип размещения вертикальных стержней группового заземлителя (возможные значения: "
                            "\"ряд\", \"контур\").")}) {
        auto* l = new QLabel(line, note);
        l->setWordWrap(true);
        noteBox->addWidget(l);
    }
    noteBox->addStretch();
    tables->addWidget(note);
    root->addLayout(tables, 1);

    // Lower half: the curves.
    auto* charts = new QGroupBox(QStringLiteral(" Графики коэффициентов использования"), this);
    auto* chartsBox = new QHBoxLayout(charts);
    Chart1 = new LineChart(charts);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitle({});
    Chart1->setLegendVisible(true);
    Chart1->setBottomTitle(QStringLiteral("Количество вертикальных стержней, шт."));
    Chart1->setLeftTitle(QStringLiteral("КИ - коэффициент использования"));
    Chart1->setLeftFromZero(true);  // its least height is the chart's own: its left title reads whole
    chartsBox->addWidget(Chart1, 3);

    auto* side = new QVBoxLayout;
    Memo1 = new QPlainTextEdit(charts);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringList{
        QStringLiteral(" Формат обозначений графиков:"),
        QStringLiteral(" \"ВС - \" - график для вертикальных стержней;"),
        QStringLiteral(" \"ГЗ - \" - график для горизонтального заземлителя;"),
        QStringLiteral(" \"- ряд -\" - график для рядного размещения вертикальных стержней;"),
        QStringLiteral(" \"- контур -\" - график для контурного размещения вертикальных стержней;"),
        QStringLiteral(" \"- 0,5\" - \"- 6\" - принятое для графика отношение расстояния между вертикальными стержнями к их длине."),
    }.join(u'\n'));
    GrowIntoRoom(Memo1);
    // The legend's key in a column of its own beside the choices: under them it made the chart's
    // group, and so the whole dialog, taller than the tables could spare.
    chartsBox->addWidget(Memo1, 1);

    auto* zazBox = new QGroupBox(QStringLiteral(" Тип заземлителя"), charts);
    auto* zazLay = new QVBoxLayout(zazBox);
    CheckListBoxZaz = checkList(zazBox, QStringLiteral("CheckListBoxZaz"),
                                {QStringLiteral("вертикальные стержни"), QStringLiteral("горизонтальный заземлитель")});
    fitRows(CheckListBoxZaz, 2);
    zazLay->addWidget(CheckListBoxZaz);
    side->addWidget(zazBox);

    rdgRazm = new QGroupBox(QStringLiteral(" Размещение"), charts);
    rdgRazm->setObjectName(QStringLiteral("rdgRazm"));
    auto* razmLay = new QHBoxLayout(rdgRazm);
    rbRow = new QRadioButton(kRow, rdgRazm);
    rbContour = new QRadioButton(kContour, rdgRazm);
    rbRow->setChecked(true);
    auto* razmGroup = new QButtonGroup(rdgRazm);
    razmGroup->addButton(rbRow, 0);
    razmGroup->addButton(rbContour, 1);
    razmLay->addWidget(rbRow);
    razmLay->addWidget(rbContour);
    side->addWidget(rdgRazm);

    auto* otnBox = new QGroupBox(QStringLiteral(" Отношение"), charts);
    auto* otnLay = new QVBoxLayout(otnBox);
    CheckListBoxOtn = checkList(otnBox, QStringLiteral("CheckListBoxOtn"), kRatios);
    CheckListBoxOtn->setFlow(QListView::TopToBottom);
    CheckListBoxOtn->setWrapping(true);  // three columns of two
    fitRows(CheckListBoxOtn, 2);
    otnLay->addWidget(CheckListBoxOtn);
    side->addWidget(otnBox);

    auto* autoRow = new QHBoxLayout;
    chkAuto = new QCheckBox(QStringLiteral("Автопостроение"), charts);
    chkAuto->setObjectName(QStringLiteral("chkAuto"));
    chkAuto->setToolTip(QStringLiteral("Автоматическое построение графиков"));
    btnDiag = new QPushButton(QStringLiteral("Графики"), charts);
    btnDiag->setObjectName(QStringLiteral("btnDiag"));
    btnDiag->setEnabled(false);
    autoRow->addWidget(chkAuto);
    autoRow->addWidget(btnDiag);
    side->addLayout(autoRow);
    side->addStretch();
    chartsBox->addLayout(side, 2);
    root->addWidget(charts, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    buttons->addWidget(btnClose);
    buttons->addWidget(btnHelp);
    root->addLayout(buttons);
    help::bind(this, 38, btnHelp);
    // As wide as the room allows: the tables, the note and the chart stand side by side.
    resize(QSize(1340, 760).boundedTo(ScreenRoom(this)));
    ScrollWhenTooLarge(this);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(CheckBox1, &QCheckBox::clicked, this, &TKIForm::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TKIForm::CheckBox2Click);
    connect(CheckListBoxZaz, &QListWidget::itemChanged, this, &TKIForm::SelectionChange);
    connect(CheckListBoxOtn, &QListWidget::itemChanged, this, &TKIForm::SelectionChange);
    connect(razmGroup, &QButtonGroup::idClicked, this, &TKIForm::SelectionChange);
    connect(chkAuto, &QCheckBox::clicked, this, &TKIForm::chkAutoClick);
    connect(btnDiag, &QPushButton::clicked, this, &TKIForm::btnDiagClick);
}

void TKIForm::updateCountList(DbGrid* grid)
{
    DbTable* table = grid->table();
    if (!table) return;
    const QString razm = table->isActive() ? table->asString(QStringLiteral("Razm")) : QString();
    dlg::Column placement = dlg::col(QStringLiteral("Razm"), QStringLiteral("Размещение"));
    placement.pickList = {kRow, kContour};
    placement.pickOnly = true;
    dlg::Column count = dlg::col(QStringLiteral("N"), QStringLiteral("Количество, шт."));
    count.pickList = KICountPickList(razm);
    count.dropDownRows = 10;
    count.centered = true;
    dlg::Column ratio = dlg::col(QStringLiteral("Otnosh"), QStringLiteral("Отношение"));
    ratio.pickList = kRatios;
    ratio.centered = true;
    dlg::Column ki = dlg::col(QStringLiteral("KI"), QStringLiteral("КИ"));
    ki.centered = true;
    // The keys as wide as their titles and values: both tables side by side with the note at
    // 1024 x 600, where КИ gives up the rest of its width.
    for (dlg::Column* c : {&placement, &count, &ratio}) c->fitsValues = true;
    dlg::setColumns(grid, {placement, count, ratio, ki});
}

void TKIForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // DataSource1 and DataSource2: follow the rows only while the dialog is shown.
    for (const auto& c : std::as_const(watch_)) disconnect(c);
    watch_.clear();
    if (kivz_) {
        watch_ << connect(kivz_, &DbTable::afterScroll, this, [this] { updateCountList(DBGrid1); });
        watch_ << connect(kivz_, &DbTable::fieldChanged, this, [this] { updateCountList(DBGrid1); });
        updateCountList(DBGrid1);
    }
    if (kigz_) {
        watch_ << connect(kigz_, &DbTable::afterScroll, this, [this] { updateCountList(DBGrid2); });
        watch_ << connect(kigz_, &DbTable::fieldChanged, this, [this] { updateCountList(DBGrid2); });
        updateCountList(DBGrid2);
    }
}

void TKIForm::hideEvent(QHideEvent* event)
{
    for (const auto& c : std::as_const(watch_)) disconnect(c);
    watch_.clear();
    QDialog::hideEvent(event);
}

void TKIForm::CheckBox1Click()
{
    sortBy(kivz_, CheckBox1->isChecked());
}

void TKIForm::CheckBox2Click()
{
    sortBy(kigz_, CheckBox2->isChecked());
}

int TKIForm::checkedCount(QListWidget* list) const
{
    int n = 0;
    for (int i = 0; i < list->count(); ++i) n += list->item(i)->checkState() == Qt::Checked;
    return n;
}

QString TKIForm::placement() const { return rbContour->isChecked() ? kContour : kRow; }

void TKIForm::SelectionChange()
{
    const bool any = checkedCount(CheckListBoxZaz) * checkedCount(CheckListBoxOtn) > 0;
    Chart1->removeAllSeries();
    btnDiag->setEnabled(any);
    if (chkAuto->isChecked() && any) BuildCurves();
}

void TKIForm::chkAutoClick()
{
    if (chkAuto->isChecked()) SelectionChange();
}

void TKIForm::btnDiagClick() { BuildCurves(); }

void TKIForm::BuildCurves()
{
    Chart1->removeAllSeries();
    if (checkedCount(CheckListBoxZaz) * checkedCount(CheckListBoxOtn) == 0) return;
    const QString razm = placement();
    const char* tables[] = {"Kivz", "KIGZ"};
    const char* prefixes[] = {"ВС-", "ГЗ-"};
    for (int t = 0; t < 2; ++t) {
        if (CheckListBoxZaz->item(t)->checkState() != Qt::Checked) continue;
        for (int i = 0; i < CheckListBoxOtn->count(); ++i) {
            QListWidgetItem* item = CheckListBoxOtn->item(i);
            if (item->checkState() != Qt::Checked) continue;
            const QList<ChartPoint> points =
                KICurvePoints(QString::fromLatin1(tables[t]), razm, num::parseOr(item->text(), 0));
            // A ratio without rows draws nothing.
            Chart1->addSeries(QString::fromUtf8(prefixes[t]) + razm + u'-' + item->text(), points, 2);
        }
    }
    Chart1->resetZoom();
}
