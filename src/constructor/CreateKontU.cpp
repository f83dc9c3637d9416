/*
 * Builds the editor window for standard grounding devices on top of zu::TCreateZUF, with a side
 * panel of soil, electrode and model pages and its own menu and tool commands. loadShapes takes a
 * project from the store into the widgets, and SaveProjectSettings writes the panel back, so the
 * project commands store the panel before they go on to open or change a project. A change of the
 * plan goes through afterPlanChange, which refills the electrode grid, clears the results, tests
 * the scheme without a message and shows new totals only when no fault is found. The text of the
 * result fields is also state: an empty field means the value is not computed, and kontState reads
 * it that way. The device type, contour or row, decides which elements and commands are allowed.
 */
#include "CreateKontU.h"

#include "InsVertGU.h"
#include "KontCells.h"
#include "MessageU.h"
#include "Messages.h"
#include "NumText.h"
#include "PlanPicture.h"
#include "ShapePictures.h"
#include "ProjKonU.h"
#include "SchemeBase.h"
#include "TableColumns.h"
#include "ZuDialog.h"
#include "SechFrame.h"
#include "pFrameGV.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGraphicsPixmapItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

namespace kont {

const QString kKonturVertElek = QStringLiteral("KonturVertElek");
const QString kRyadVertElek = QStringLiteral("RyadVertElek");

namespace {

zu::EditorVariant kontVariant()
{
    zu::EditorVariant v;
    v.name = QStringLiteral("CreateKontF");
    v.caption = QStringLiteral("Конструктор стандартных заземляющих устройств.");
    v.help = 909;
    // Stores an address, not a copy, so the object standardTables() refers to has to outlive every
    // use of the variant.
    v.tables = &standardTables();
    v.modelPage = false;
    return v;
}

const QString kContourType = QStringLiteral("Контурное ЗУ сложной формы с вертикальными электродами");
const QString kRowType = QStringLiteral("Рядное ЗУ сложной формы с вертикальными электродами");

const QString kKontSteps = QStringLiteral(
    "Рекомендуемая последовательность действий при создании заземляющего устройства (ЗУ).\n"
    "1. Создайте новый проект (меню \"Проект\" - \"Создать...\") и выберите в нем размещение электродов: "
    "\"контур\" или \"ряд\".\n"
    "2. На странице \" Грунты \" введите слои многослойного грунта.\n"
    "3. На странице \" Заземлители \" введите глубины заложения и конструкции вертикальных электродов и "
    "горизонтального проводника.\n"
    "4. При необходимости выполните вспомогательный расчет (меню \"Справочники\" - \"Вспомогательный расчет...\").\n"
    "5. Только для контурного ЗУ добавьте один контур (меню \"Контур\" - \"Добавить...\").\n"
    "6. При необходимости добавьте участки ограждения и объекты: они не влияют на модель и только дополняют схему.\n"
    "7. Добавьте горизонтальные проводники (меню \"Проводник\" - \"Добавить...\" или ускоренный ввод).\n"
    "8. Добавьте вертикальные электроды (меню \"Электрод\" - \"Добавить...\", расстановка по периметру контура "
    "или по длине проводника).\n"
    "9. Проверьте схему (меню \"Проект\" - \"Тестирование схемы\").\n"
    "10. Рассчитайте модель (меню \"Проект\" - \"Расчет модели\").\n"
    "11. Просмотрите расчетную модель (меню \"Проект\" - \"Просмотр расчетной модели...\").\n"
    "12. При необходимости просмотрите спецификацию материалов (меню \"Проект\" - \"Спецификация материалов...\").\n"
    "13. Экспортируйте отчет в Microsoft Word (меню \"Проект\" - \"Экспорт отчета в Microsoft Word...\").");

// Seven columns. loadPanel, clearLayerTable and SaveProjectSettings loop over the literal 7, so a
// column added here has to be added there as well, or it is neither loaded, cleared nor stored.
const QStringList kKontLayerTitles{"Тип грунта", "р0i, Ом м", "Кпi_в", "рi_в, Ом м", "Кпi_г", "рi_г, Ом м", "Нi, м"};
// FillElectrodeGrid writes only the first three columns, the position and length of a rod, and
// blanks the other eleven. The order of the titles is therefore tied to the column numbers used
// there.
const QStringList kKontElectrodeTitles{"X, м",       "Y, м",          "Lв, м",       "Н1э_в, м",    "p1э_в, Ом м",
                                       "Н2э_в, м",   "p2э_в, Ом м",   "p1э_в/p2э_в", "(Н1э_в-То)/Lв", "pэ_в/р2э_в",
                                       "pэ_в, Ом м", "T, м",          "r_в, Ом",     "g_в, 1/Ом"};

// The column count comes from the titles. The grid starts with one row, and the code that empties
// it keeps one blank row instead of going down to zero.
QTableWidget* kontGrid(QWidget* parent, const QString& name, const QStringList& titles)
{
    auto* g = new QTableWidget(1, int(titles.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(titles);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setDefaultSectionSize(72);
    HoldColumnTitlesWhole(g);
    return g;
}

// Without a ruler item the result is a null QImage, not a crash on the missing item.
QImage kontRuler(const QGraphicsPixmapItem* item) { return item ? item->pixmap().toImage() : QImage(); }

}  // namespace

TCreateKontF::TCreateKontF(QWidget* parent) : zu::TCreateZUF(kontVariant(), parent)
{
    // Electrodes are always part of a standard device.
    CreateZUTipZU = zu::kModeGridElectrodes;
    buildKontPages();
    buildKontCommands();
    // Both buttons are looked up by object name, and findChild gives null when there is none,
    // hence the checks.
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("btnOK")))
        ok->hide();
    if (auto* close = findChild<QPushButton*>(QStringLiteral("btnCancel")))
        close->setText(QStringLiteral("Закрыть"));
    resize(1101, 696);
    setMinimumSize(1100, 690);
}

void TCreateKontF::buildKontPages()
{
    auto* side = new QWidget(this);
    side->setFixedWidth(470);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    v->addLayout(zu::projectHead(side, EditProjectName, EditTipZU, DBEditScale, {kContourType, kRowType}));
    PageControl1 = new QTabWidget(side);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);

    // " Грунты ": the layer table with its buttons and status line.
    auto* soil = new QWidget;
    auto* sv = new QVBoxLayout(soil);
    auto* layers = new QGroupBox(QStringLiteral(" Многослойный грунт "), soil);
    auto* lv = new QVBoxLayout(layers);
    buildSoilButtons(layers, lv);
    StringGridGrunt = kontGrid(layers, QStringLiteral("StringGridGrunt"), kKontLayerTitles);
    StringGridGrunt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridGrunt->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(StringGridGrunt, &QTableWidget::currentCellChanged, this, [this] { UpdateLayerButtons(); });
    lv->addWidget(StringGridGrunt, 1);
    lblPrim = new QLabel(layers::emptyGridText(), layers);
    lblPrim->setObjectName(QStringLiteral("lblPrim"));
    lblPrim->setWordWrap(true);
    // Keeps room for two lines of text and 4 pixels more, so a message that wraps does not push
    // the table above it. With a line height of 16 pixels that is 36.
    lblPrim->setMinimumHeight(2 * lblPrim->fontMetrics().height() + 4);
    lblPrim->setStyleSheet(QStringLiteral("color: maroon"));
    lv->addWidget(lblPrim);
    chkAutoIncH = new QCheckBox(QStringLiteral("Автоматическое увеличение толщины нижнего слоя земли"), layers);
    chkAutoIncH->setObjectName(QStringLiteral("chkAutoIncH"));
    lv->addWidget(chkAutoIncH);
    sv->addWidget(layers, 1);
    // The fill soil is kept with the project; nothing shows it.
    auto* nap = new QGroupBox(QStringLiteral(" Грунт-наполнитель "), soil);
    nap->setObjectName(QStringLiteral("GroupBoxNap"));
    auto* nv = new QVBoxLayout(nap);
    chkUseGruntNap = new QCheckBox(QStringLiteral("Применение грунта-наполнителя"), nap);
    chkUseGruntNap->setObjectName(QStringLiteral("chkUseGruntNap"));
    nv->addWidget(chkUseGruntNap);
    pFrameNap = new TFrameP_GV(nap, QStringLiteral("pFrameNap"));
    nv->addWidget(pFrameNap);
    connect(chkUseGruntNap, &QCheckBox::toggled, this, [this](bool on) {
        // A loop over a braced list needs one element type, so each field is cast to QWidget*
        // first.
        for (QWidget* w : {static_cast<QWidget*>(pFrameNap->ComboGrunt), static_cast<QWidget*>(pFrameNap->EditRo0),
                           static_cast<QWidget*>(pFrameNap->EditPKV), static_cast<QWidget*>(pFrameNap->EditPKG)})
            w->setEnabled(on);
    });
    sv->addWidget(nap);
    // Hidden, not left out: loadPanel and SaveProjectSettings carry the stored fill soil through
    // these widgets, so they have to exist even though the user does not see them.
    nap->hide();
    // The page was created without a parent. addTab reparents it, so from here on the tab widget
    // owns it with everything on it.
    PageControl1->addTab(soil, QStringLiteral(" Грунты "));

    // " Заземлители ": depths, constructions and the two-layer models.
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    StrGridVertElek = kontGrid(TabSheet4, QStringLiteral("StrGridVertElek"), kKontElectrodeTitles);
    StrGridVertElek->setEditTriggers(QAbstractItemView::NoEditTriggers);
    buildRodPages(TabSheet4);
    PageControl1->addTab(TabSheet4, QStringLiteral(" Заземлители "));

    // " Модель ": the totals of the scheme and the results of the calculation.
    auto* model = TabSheet1 = new QWidget;
    model->setObjectName(QStringLiteral("TabSheet1"));
    // The captions take the page's width beside the values: wrapped into the column a form
    // layout gave them, the last row was cut while the room right of the values stood empty.
    auto* mf = new QGridLayout(model);
    mf->setColumnStretch(0, 1);
    // Appends one caption with its read-only field. An empty QGridLayout already reports one row,
    // so the first pair lands in row 1, row 0 stays empty and the twelfth pair is in row 12.
    auto row = [&](const QString& name, const QString& caption) {
        QLineEdit* e = zu::readOnlyEdit(model, name);
        e->setMaximumWidth(100);
        auto* l = new QLabel(caption, model);
        l->setWordWrap(true);
        l->setBuddy(e);
        const int r = mf->rowCount();
        mf->addWidget(l, r, 0);
        mf->addWidget(e, r, 1);
        return e;
    };
    EditLg_ = row("EditLg_", "Lг - общая длина горизонтальных проводников, м:");
    EditNv_ = row("EditNv_", "Nв - количество вертикальных электродов, шт.:");
    EditLv_sr_ = row("EditLv_sr_", "Lв_ср - средняя длина вертикальных электродов, м:");
    EditLgm_ = row("EditLgm_", "Lsв - суммарное расстояние между электродами, м:");
    EditA_ = row("EditA_", "a - среднее расстояние между вертикальными электродами, м:");
    EditRv1_ = row("EditRv1_", "rв - сопротивление вертикальных электродов (без учета Кив), Ом:");
    EditKIV_ = row("EditKIV_", "Кив - коэффициент использования вертикальных электродов:");
    EditRv_ = row("EditRv_", "Rв - сопротивление вертикальных электродов (с учетом Кив), Ом:");
    EditRg1_ = row("EditRg1_", "rг - сопротивление горизонтального проводника (без учета Киг), Ом:");
    EditKIG_ = row("EditKIG_", "Киг - коэффициент использования горизонтального проводника:");
    EditRg_ = row("EditRg_", "Rг - сопротивление горизонтального проводника (с учетом Киг), Ом:");
    EditR_ = row("EditR_", "R - сопротивление заземляющего устройства, Ом:");
    // The row after the last pair, number 13, takes all the spare height, which keeps the pairs
    // together at the top of the page.
    mf->setRowStretch(mf->rowCount(), 1);
    PageControl1->addTab(model, QStringLiteral(" Модель "));

    MemoSteps = new QPlainTextEdit(kKontSteps);
    MemoSteps->setObjectName(QStringLiteral("MemoSteps"));
    MemoSteps->setReadOnly(true);
    PageControl1->addTab(MemoSteps, QStringLiteral("Краткое описание"));
    PageControl1->setCurrentIndex(0);
    addSidePanel(side);
}

void TCreateKontF::buildKontCommands()
{
    // A contour has no duplicate.
    menuItem(QStringLiteral("mnCloneRegion"))->setVisible(false);
    // The calculation and the model view are this window's own.
    QAction* score = menuItem(QStringLiteral("mnScoreProj"));
    // Drops every receiver connected to triggered so far, otherwise an earlier handler would run
    // beside the one connected next. Any additional connection to this signal has to be made after
    // this line.
    disconnect(score, &QAction::triggered, nullptr, nullptr);
    connect(score, &QAction::triggered, this, [this] { mnKontScoreProjClick(); });
    QAction* view = menuItem(QStringLiteral("mnViewModel"));
    disconnect(view, &QAction::triggered, nullptr, nullptr);
    connect(view, &QAction::triggered, this, [this] { mnKontViewModelClick(); });
    buildReportCommand();
    for (const char* n : {"btnCloneRegion"})
        for (QAction* a : toolBar1_->actions())
            if (toolBar1_->widgetForAction(a) == button(QLatin1String(n)))
                a->setVisible(false);
    // Context menus are found by name because there can be several called popRegion. In each one
    // the duplicate action is hidden, not deleted, so pointers to it stay valid.
    for (QMenu* pop : findChildren<QMenu*>(QStringLiteral("popRegion")))
        for (QAction* a : pop->actions())
            if (a->objectName() == QLatin1String("popCloneRegion"))
                a->setVisible(false);

    buildReferenceMenu();
    addCommand(kindMenus_.value(zu::Kind::VertElek), QStringLiteral("mnTwoSloyVertElek"),
               QStringLiteral("Двухслойная модель земли..."), QString(), [this] { mnTwoSloyVertElekClick(); });
    addCommand(kindMenus_.value(zu::Kind::GorProv), QStringLiteral("mnTwoSloyGorProv"),
               QStringLiteral("Двухслойная модель земли..."), QString(), [this] { mnTwoSloyGorProvClick(); });

    QMenu* g = kindMenus_.value(zu::Kind::GorProv);
    QAction* before = menuItem(QStringLiteral("mnDeleteGorProvAll"));
    QAction* ins = addCommand(g, QStringLiteral("mnGorProvInsVertElek"), QStringLiteral("Расстановка электродов..."),
                              QStringLiteral("Расстановка вертикальных электродов по длине горизонтального проводника..."),
                              [this] { mnGorProvInsVertElekClick(); });
    // Moves the command from where addCommand put it to the place just above the one that deletes
    // all conductors. removeAction only takes the action out of the menu and does not delete it,
    // so it can be inserted again.
    g->removeAction(ins);
    g->insertAction(before, ins);

    // Tool buttons of the two placements, after their kinds' buttons.
    auto place = [this](const QString& name, const QString& command, const QString& after) {
        // Finds the action that follows the button named in after, which is where the new button
        // is to go in. If that button is at index 4, the anchor is the action at index 5. It stays
        // null when the button is not found or is the last one on the bar.
        QAction* anchor = nullptr;
        const auto acts = toolBar1_->actions();
        for (int i = 0; i + 1 < acts.size(); ++i)
            if (toolBar1_->widgetForAction(acts[i]) == button(after))
                anchor = acts[i + 1];
        bindButton(toolBar1_, name, command, QStringLiteral("⁞"), anchor);
    };
    place(QStringLiteral("btnRegionInsVertElek"), QStringLiteral("mnRegionInsVertElek"), QStringLiteral("btnSendToBackRegion"));
    place(QStringLiteral("btnGorProvInsVertElek"), QStringLiteral("mnGorProvInsVertElek"), QStringLiteral("btnCloneGorProv"));
}

// Made on first use, owned by the window and then reused. The dialog keeps the entries of its last
// run, so callers fill it again before each command.
TProjKonF* TCreateKontF::projKonForm() { return projKonForm_ ? projKonForm_ : projKonForm_ = new TProjKonF(this); }
TInsVertGF* TCreateKontF::insVertGForm() { return insVertGForm_ ? insVertGForm_ : insVertGForm_ = new TInsVertGF(this); }

// --- state and loading -------------------------------------------------------------------------
KontEditorState TCreateKontF::kontState() const
{
    KontEditorState s;
    // store_ is const inside this method; the cast is there only to allow the call to
    // projectCount().
    s.P = const_cast<zu::ProjectStore&>(store_).projectCount();
    if (project_) {
        s.C = int(plan_.contours.size());
        s.O = int(plan_.objects.size());
        s.G = int(plan_.conductors.size());
        s.V = int(plan_.electrodes.size());
    }
    if (!selected_.isEmpty())
        s.selection = zu::kindOfShape(selected_);
    s.type = deviceType();
    // The row count cannot tell an empty table, because a cleared one still has its blank row. The
    // name in the first cell decides instead.
    s.firstLayerNamed = !kontCell(StringGridGrunt, 0, 0).isEmpty();
    // These flags look at the shown text, not at values_. Clearing a field is thus enough to
    // withdraw whatever depends on it, and RefreshModel does that first.
    s.aFilled = !EditA_->text().isEmpty();
    s.materialsFilled = !EditNv_->text().isEmpty() && !EditLv_sr_->text().isEmpty() && !EditLg_->text().isEmpty();
    s.resultComplete = !EditR_->text().isEmpty();
    return s;
}

void TCreateKontF::FormActivate()
{
    leftForWindow_ = false;
    // Taking the kept model out empties keptModel_, so one snapshot is used for one activation at
    // most.
    const std::optional<ShownModel> kept = std::exchange(keptModel_, std::nullopt);
    // The soil and section lists are set up before the project is shown, since loadPanel selects
    // entries in them by their text.
    pFrameNap->InitSoil(QStringLiteral("Nap_Nap"));
    initSections();
    showLastProject();
    RefreshSoilModel(false);
    // The reload refreshed the model as after an edit; nothing it depends on changed meanwhile.
    if (kept && kept->inputs == modelInputs()) showModel(*kept);
    UpdateLayerButtons();
}

void TCreateKontF::FormDeactivate()
{
    // The old snapshot goes first, so one from an earlier visit cannot come back when there is
    // nothing to keep now.
    keptModel_.reset();
    // RefreshModel fills the totals but never EditRv1_, so text in this field means that
    // calculated results are on show and not just totals.
    if (project_ && !EditRv1_->text().isEmpty()) keptModel_ = shownModel();
    SaveProjectSettings();
    zu::TCreateZUF::FormDeactivate();
}

void TCreateKontF::loadShapes()
{
    reloadPlan();
    if (!project_)
        return;
    const auto o = kont_.options(project_->kod);
    // A project without stored options counts as a contour device. projectTypes uses the same
    // default, so the list and the window agree.
    const DeviceType type = o ? o->type : DeviceType::Contour;
    CreateKontTipZU = type == DeviceType::Row ? kRyadVertElek : kKonturVertElek;
    EditTipZU->setText(type == DeviceType::Row ? kRowType : kContourType);
    // The type text can be longer than its field: the tooltip shows it whole, and the cursor is
    // put at the start because setText leaves it at the end, which would scroll the beginning out
    // of sight.
    EditTipZU->setToolTip(EditTipZU->text());
    EditTipZU->setCursorPosition(0);
    // A row device keeps no contour.
    if (type == DeviceType::Row && !plan_.contours.empty() && !kont_.convertToRow(project_->kod))
        storeFailed();
    LoadProjectShapes();
    EditProjectName->setCursorPosition(0);
    // The panel is loaded before the refreshes below, so that they work on the layers and depths
    // of this project and not on those shown before it.
    loadPanel();
    FillElectrodeGrid();
    RefreshModel();
    RefreshSoilModel(chkAutoIncH->isChecked());
}

void TCreateKontF::loadPanel()
{
    const auto rows = kont_.layers(project_->kod);
    // Leaves one blank row, which is what stays on show when the project has no layers. For stored
    // rows, value(c) gives an empty string where a row has fewer than seven cells.
    clearLayerTable();
    if (!rows.empty()) {
        StringGridGrunt->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 7; ++c)
                kontSetCell(StringGridGrunt, r, c, rows[r].value(c));
    }
    const auto p = kont_.panel(project_->kod);
    // setText would emit change signals while the panel is only half loaded. loadShapes refreshes
    // everything once at its end, so they are not needed here.
    const QSignalBlocker blockV(EditTo_v), blockG(EditTo_g);
    EditTo_v->setText(p && !p->toV.isEmpty() ? p->toV : QStringLiteral("0,7"));
    EditTo_g->setText(p && !p->toG.isEmpty() ? p->toG : QStringLiteral("0,7"));
    chkNoCreateModel->setChecked(p && p->modelNto2);
    if (!p) return;
    for (auto [frame, construct, razmer, mode] : {std::tuple{frmSechV, p->constructV, p->razmerV, p->btnNumV},
                                                  std::tuple{frmSechG, p->constructG, p->razmerG, p->btnNumG}}) {
        // A new project, or one stored with no construction chosen, takes the construction the
        // frame shows with its size and dimensions, not an empty list beside them.
        if (!mode || construct.isEmpty()) continue;
        // The signals of both lists are blocked and the two change methods called by hand, so each
        // runs once and at a known point. The order matters: list mode, construction, its change
        // method, size, its change method. The sizes on offer follow from the construction, so a
        // size selected earlier would not last.
        const QSignalBlocker blockSech(frame->cmbSech), blockDiam(frame->cmbDiam);
        frame->SetListMode(*mode);
        // One no longer offered selects nothing, and then no size and no dimensions either.
        TfrmSech::selectText(frame->cmbSech, construct);
        frame->cmbSechChange();
        TfrmSech::selectText(frame->cmbDiam, razmer);
        frame->cmbDiamChange();
    }
    chkUseGruntNap->setChecked(p->useGruntNap);
    // The stored numbers are written after the soil is selected, so they are what ends up in the
    // fields whatever the selection itself puts there.
    if (p->useGruntNap) {
        pFrameNap->selectSoil(p->gruntNap);
        pFrameNap->EditRo0->setText(p->r0Nap);
        pFrameNap->EditPKV->setText(p->kpvNap);
        pFrameNap->EditPKG->setText(p->kpgNap);
        pFrameNap->EditPKVChange();
    }
}

void TCreateKontF::clearLayerTable()
{
    // Going down to one row keeps the contents of the first, so its cells are blanked separately.
    StringGridGrunt->setRowCount(1);
    for (int c = 0; c < 7; ++c)
        kontSetCell(StringGridGrunt, 0, c, {});
}

void TCreateKontF::SaveProjectSettings()
{
    // project_ may still be set after its record has left the store. Asking the store as well
    // avoids writing settings for a project that no longer exists.
    if (!project_ || !store_.project(project_->kod))
        return;
    std::vector<QStringList> rows;
    // There is at least one row, so an empty table is handed over as one row of seven empty
    // strings.
    for (int r = 0; r < StringGridGrunt->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 7; ++c)
            row << kontCell(StringGridGrunt, r, c);
        rows.push_back(row);
    }
    KontStore::Panel p;
    p.toV = EditTo_v->text();
    p.toG = EditTo_g->text();
    p.modelNto2 = chkNoCreateModel->isChecked();
    // The text is empty when no construction is selected, and loadPanel then leaves the frame as
    // it stands.
    p.constructV = frmSechV->cmbSech->currentText();
    p.razmerV = frmSechV->cmbDiam->currentText();
    p.btnNumV = frmSechV->GetListMode();
    p.constructG = frmSechG->cmbSech->currentText();
    p.razmerG = frmSechG->cmbDiam->currentText();
    p.btnNumG = frmSechG->GetListMode();
    p.useGruntNap = chkUseGruntNap->isChecked();
    p.gruntNap = pFrameNap->ComboGrunt->currentText();
    p.r0Nap = pFrameNap->EditRo0->text();
    p.kpvNap = pFrameNap->EditPKV->text();
    p.kpgNap = pFrameNap->EditPKG->text();
    // The second write is tried only if the first succeeds, so lastError() speaks of the write
    // that failed.
    if (!kont_.setPanel(project_->kod, p) ||
        !kont_.setLayers(project_->kod, rows))
        msg::error(msg::sentence(QStringLiteral("Ошибка записи параметров проекта в базу данных: ") + kont_.lastError()));
}

void TCreateKontF::showNoProject()
{
    zu::TCreateZUF::showNoProject();
    // Nothing of the deleted project stays on show.
    EditTipZU->clear();
    EditTipZU->setToolTip({});
    EditProjectName->setToolTip({});
    clearLayerTable();
    {
        // The braces limit the blocking to these two texts; signals work again for the steps that
        // follow.
        const QSignalBlocker blockV(EditTo_v), blockG(EditTo_g);
        EditTo_v->setText(QStringLiteral("0,7"));
        EditTo_g->setText(QStringLiteral("0,7"));
    }
    chkNoCreateModel->setChecked(false);
    FillElectrodeGrid();
    ClearModelResults();
}

QStringList TCreateKontF::projectTypes(const std::vector<zu::ProjectSettings>& projects)
{
    // One text for each project, in the order given, so the caller can match them by index.
    QStringList out;
    for (const zu::ProjectSettings& p : projects) {
        const auto o = kont_.options(p.kod);
        out << tipOf(o ? o->type : DeviceType::Contour);
    }
    return out;
}

// --- the refresh chain -------------------------------------------------------------------------
void TCreateKontF::RefreshModel()
{
    // All twelve fields are cleared before the test, so a scheme with a fault shows no outdated
    // numbers. Only the first five are filled again below. The other seven, from EditRv1_ on, stay
    // empty until the model is calculated.
    for (QLineEdit* e : {EditLg_, EditNv_, EditLv_sr_, EditLgm_, EditA_, EditRv1_, EditKIV_, EditRv_, EditRg1_, EditKIG_,
                         EditRg_, EditR_})
        e->clear();
    values_ = {};
    // The silent test is used because this runs after every change of the plan. A half-drawn
    // scheme is normal then and must not raise a message each time.
    if (!project_ || !TestSchemeSilently())
        return;
    const auto t = ComputeTotals(plan_, deviceType());
    if (!t)
        return;
    EditLg_->setText(t->LgText());
    EditNv_->setText(t->NvText());
    EditLv_sr_->setText(t->LvSrText());
    EditLgm_->setText(t->LsvText());
    EditA_->setText(t->aText());
}

void TCreateKontF::FillElectrodeGrid()
{
    const auto& rods = plan_.electrodes;
    // At least one row stays visible: no electrodes give one blank row, five give five.
    StrGridVertElek->setRowCount(std::max<int>(1, int(rods.size())));
    StrGridVertElek->clearContents();
    if (!project_)
        return;
    // Row k shows plan_.electrodes[k], so the grid keeps the order of the plan.
    for (int k = 0; k < int(rods.size()); ++k) {
        kontSetCell(StrGridVertElek, k, 0, num::general(rods[k].left));
        kontSetCell(StrGridVertElek, k, 1, num::general(rods[k].top));
        kontSetCell(StrGridVertElek, k, 2, num::general(rods[k].L));
    }
}


void TCreateKontF::afterPlanChange()
{
    FillElectrodeGrid();
    ClearModelResults();
}

void TCreateKontF::ClearModelResults()
{
    // The result fields are refreshed before the menus and buttons, because kontState() reads them
    // and would otherwise report results that no longer apply.
    RefreshModel();
    RefreshSoilModel(chkAutoIncH->isChecked());
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
    UpdateLayerButtons();
}

// --- scheme test -------------------------------------------------------------------------------
bool TCreateKontF::TestSchemeSilently()
{
    if (!project_)
        return false;
    // The qualified name calls the free function. Without it the lookup would find the member
    // TestScheme, which takes no arguments and shows a message.
    const auto fault = kont::TestScheme(plan_, deviceType());
    if (fault && !selected_.isEmpty())
        refreshItem(selected_, false);
    return !fault;
}

bool TCreateKontF::TestScheme()
{
    if (!project_)
        return false;
    const auto fault = kont::TestScheme(plan_, deviceType());
    if (!fault)
        return true;
    showFault(*fault);
    return false;
}

// Expects an open project, as project_ is dereferenced for the picture. A fault without a shape
// has no place to point at and gets a plain message; any other is drawn on the plan in the message
// window.
void TCreateKontF::showFault(const SchemeFault& fault)
{
    if (fault.shape == FaultShape::None) {
        msg::error(fault.message);
    } else {
        zu::TMessageF* d = messageForm();
        d->setFault(PaintSchemeFault(*project_, plan_, fault), fault.message);
        run(d);
    }
    if (!selected_.isEmpty())
        refreshItem(selected_, false);
}

zu::PlanPainting PaintSchemeFault(const zu::ProjectSettings& p, const zu::Plan& plan, const SchemeFault& fault)
{
    const zu::PlanPainting device = PaintKontDevice(p, plan);
    const int scale = p.scale;
    // scale and fault are captured by value, because the painting can be run after this call has
    // returned and its arguments are gone.
    return device.under(zu::PlanPainting(device.size(), [scale, fault](QPainter& g, const QRect&) {
        auto px = [scale](QPointF m) {
            return QPoint(draw::MetersToPixels(scale, m.x()), draw::MetersToPixels(scale, m.y()));
        };
        if (fault.shape == FaultShape::VertElek && !fault.points.empty()) {
            g.setPen(QPen(QColor(128, 128, 128), 1));
            g.setBrush(Qt::red);
            // Only the first point is used, as the centre of a circle 10 pixels across: a centre
            // at (100, 60) gives a square that starts at (95, 55).
            const QPoint c = px(fault.points.front());
            g.drawEllipse(QRect(c - QPoint(5, 5), QSize(10, 10)));
        } else if (fault.shape != FaultShape::None && !fault.points.empty()) {
            g.setPen(QPen(Qt::red, 4));
            g.setBrush(Qt::NoBrush);
            // The line is collected in pixels, which decides how it is drawn. A QRect includes
            // both of its corners, so points that all fall on pixel (40, 30) have a bounding box
            // of 1 by 1, not 0 by 0. This also catches a conductor that has some length in metres
            // but none at this scale.
            QPolygon line;
            for (QPointF m : fault.points)
                line << px(m);
            // A conductor of no length is a point: red as the message says, not the grey below.
            if (line.boundingRect().size() == QSize(1, 1))
                zu::DrawPointMark(g, line.first(), Qt::red);
            else
                g.drawPolyline(line);
            zu::MarkSmallFault(g, line.boundingRect());
        }
    }));
}

// --- project commands --------------------------------------------------------------------------
void TCreateKontF::mnCreateProjClick()
{
    TProjKonF* d = projKonForm();
    // Filled once, before the loop, so when a name is refused the dialog opens again with what the
    // user typed.
    d->fillDefaults(store_.projectCount());
    d->cmbTipZU->setCurrentIndex(0);
    guardProjectName(d, std::nullopt);
    SaveProjectSettings();
    std::optional<qint64> kod;
    // Repeats only when the store refuses the name, which kontNameTakenSaid reports to the user.
    // Cancelling leaves the command, and any other failure ends the loop without a kod and goes to
    // storeFailed.
    do {
        if (!run(d))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        kod = kont_.createProject(d->settings(), d->options(), true);
        // The normal cursor is back before any message about a failure appears.
        QApplication::restoreOverrideCursor();
    } while (!kod && kontNameTakenSaid());
    if (!kod)
        return storeFailed();
    openProject(*kod);
}

bool TCreateKontF::kontNameTakenSaid()
{
    // The window's own store took the write: its refusal of a name another copy took since.
    if (!kont_.nameTakenBy())
        return false;
    msg::error(kont_.lastError());
    return true;
}

void TCreateKontF::mnEditProjClick()
{
    if (!project_)
        return;
    TProjKonF* d = projKonForm();
    // A project without stored options opens with the defaults of KontStore::Options.
    d->fillFrom(*project_, kont_.options(project_->kod).value_or(KontStore::Options{}));
    guardProjectName(d, project_->kod);
    SaveProjectSettings();
    // Declared outside the loop because the accepted values are still needed after it.
    KontStore::Options o;
    zu::ProjectSettings p;
    bool named = false;
    do {
        if (!run(d))
            return;
        // The question comes before anything in this command changes the project itself, so
        // refusing leaves type and contour as they were. It is asked only when a contour would
        // really be lost.
        o = d->options();
        // A contour drawn in a contour device goes with the change to a row device: asked first.
        if (o.type == DeviceType::Row && deviceType() == DeviceType::Contour && !plan_.contours.empty() &&
            msg::question(QStringLiteral("При изменении размещения электродов на \"ряд\" контур заземляющего устройства "
                                         "будет удален из проекта. Продолжить?")) != msg::Answer::Yes)
            return;
        p = d->settings();
        p.kod = project_->kod;
        named = store_.updateProject(p, true, *project_);
    } while (!named && nameTakenSaid());
    // A stale refusal has its own message and is checked before the general failure, which would
    // otherwise report it as a store error.
    if (!named && store_.staleRefusal())
        return projectRefusedSaid();
    // The steps run in order and stop at the first failure: the options are written only for an
    // updated project, the contour removed only once the row type is stored. If that removal
    // fails, loadShapes tries it again the next time the project is loaded.
    if (!named || !kont_.setOptions(p.kod, o) ||
        (o.type == DeviceType::Row && !plan_.contours.empty() && !kont_.convertToRow(p.kod)))
        return storeFailed();
    openProject(p.kod);
}

void TCreateKontF::mnOpenProjClick()
{
    // Opening another project overwrites the panel widgets, so edits that exist only there would
    // be lost without this.
    SaveProjectSettings();
    zu::TCreateZUF::mnOpenProjClick();
}

void TCreateKontF::mnSaveAsProjClick()
{
    SaveProjectSettings();
    zu::TCreateZUF::mnSaveAsProjClick();
}

// --- element commands --------------------------------------------------------------------------
void TCreateKontF::addElement(zu::Kind kind)
{
    // One contour, and only in a contour device.
    if (kind == zu::Kind::Region && (deviceType() != DeviceType::Contour || !plan_.contours.empty()))
        return;
    zu::TCreateZUF::addElement(kind);
}

void TCreateKontF::cloneElement(zu::Kind kind)
{
    // Hiding the commands is not enough by itself; this stops a call that comes by another way.
    if (kind == zu::Kind::Region)
        return;
    zu::TCreateZUF::cloneElement(kind);
}

void TCreateKontF::mnGorProvInsVertElekClick()
{
    if (!project_ || deviceType() != DeviceType::Row)
        return;
    const zu::Segment* g = nullptr;
    // The selection is a shape of any kind. If it is not a conductor, nothing matches, g stays
    // null and the command ends.
    for (const zu::Segment& s : plan_.conductors)
        if (s.shape == selected_)
            g = &s;
    if (!g)
        return;
    PlacementInput in;
    in.snap = project_->snap;
    // Copied, together with the lists below, so the dialog works on its own data and not on a
    // pointer into plan_.
    in.selected = *g;
    in.conductors = plan_.conductors;
    for (const zu::Electrode& e : plan_.electrodes)
        in.electrodes.emplace_back(e.left, e.top);
    TInsVertGF* d = insVertGForm();
    // The length offered is that of the last electrode in the plan, or 3 when there is none yet.
    d->setInput(in, project_->scale, DrawProjectPlan(true), kontRuler(topRuler_), kontRuler(leftRuler_),
                plan_.electrodes.empty() ? QStringLiteral("3") : num::general(plan_.electrodes.back().L));
    if (!run(d))
        return;
    // Every new rod gets the one length entered in the dialog; only the positions differ.
    std::vector<zu::Electrode> rods;
    for (QPointF p : d->result().points)
        rods.push_back({0, {}, p.x(), p.y(), d->length()});
    addSnappedElectrodes(rods);
}

// ---------------------------------------------------------------------------------------------
TCreateKontF* CreateKontF()
{
    // QPointer turns null when the window is destroyed, so the next call builds a new one. A plain
    // static pointer would be left dangling.
    static QPointer<TCreateKontF> form;
    if (!form)
        form = new TCreateKontF;
    return form;
}

// The same window object is reused between calls, which is why FormActivate has to load the
// project again each time.
void ShowCreateKont() { CreateKontF()->exec(); }

}  // namespace kont
