/*
 * Drives the plan editor window of a grounding device: menus, tool buttons and pointer events
 * become writes to the project store, and the plan is read back after each of them. Data runs in
 * one direction, from store_ through reloadPlan into project_ and plan_, and from there through
 * syncItems or refreshItem into the scene items, which add nothing of their own but the stacking
 * order. An element's shape name ties the three together: it is the key of items_, the value of
 * selected_, and holds the element's kind and number. Changes end in afterChange, which refits the
 * scene and drops model results that no longer match the plan; a refused or failed write goes
 * through storeFailed, which shows the stored state again. The menus must be built before the tool
 * bars, and the mode must be set before the window is shown.
 */
#include "CreateZUU.h"

#include "BarIcons.h"
#include "Database.h"
#include "DbErrors.h"
#include "GorProvU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "VertElU.h"
#include "HelpWindow.h"
#include "InsVertU.h"
#include "MenuKeys.h"
#include "MessageU.h"
#include "Messages.h"
#include "NumText.h"
#include "OpenUnit.h"
#include "PlanPicture.h"
#include "ProjUnit.h"
#include "RegionUn.h"
#include "SaveName.h"
#include "SchemeBase.h"
#include "ScreenFit.h"
#include "SdvigU.h"
#include "ShapePictures.h"
#include "VertEqU.h"
#include "ZuDialog.h"
#include "ViewModelU.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "FieldChecks.h"
#include "PlanSheet.h"

namespace zu {

// ---------------------------------------------------------------------------------------------
TShapeItem::TShapeItem(const QString& name, Kind kind) : kind_(kind)
{
    // The object name carries the shape name; TPlanScene reads it back to tell the window which
    // element was pressed.
    setObjectName(name);
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);  // the part exposed is all that is painted
}

QRectF TShapeItem::boundingRect() const { return QRectF(QPointF(0, 0), drawing_.size); }

void TShapeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // An item has nothing to paint until its first setDrawing, hence the test. The exposed part is
    // cut to the item's own bounds before it is handed on.
    if (drawing_.paint)
        drawing_.paint(*painter, option->exposedRect & boundingRect());
}

void TShapeItem::setDrawing(const ShapeDrawing& drawing, QPoint corner)
{
    // The scene has to hear of a new bounding rectangle before it changes, or it goes on using the
    // old one to find and repaint the item. A blink that swaps two drawings of one size skips this
    // and only repaints.
    if (drawing.size != drawing_.size)
        prepareGeometryChange();
    drawing_ = drawing;
    setPos(corner);
    update();
}

namespace {

// The plan's sheet with its grid: the part in view painted, never a picture of the whole.
class TPlanSheetItem : public QGraphicsItem {
public:
    // Without this flag Qt gives the whole bounding rectangle as the exposed part, and each scroll
    // would paint the entire sheet.
    TPlanSheetItem() { setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); }
    QRectF boundingRect() const override { return QRectF(QPointF(0, 0), painting_.size()); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override
    {
        painting_.paint(*painter, option->exposedRect.toAlignedRect());
    }
    void setPainting(const PlanPainting& p)
    {
        // The sheet's size comes from the painting, so the change is announced before the new
        // painting is stored: another project may have a larger or smaller sheet.
        prepareGeometryChange();
        painting_ = p;
        update();
    }

private:
    PlanPainting painting_;
};

// The plan scene: hands presses, moves and releases to the window in plan pixels.
class TPlanScene : public QGraphicsScene {
public:
    explicit TPlanScene(TCreateZUF* owner) : QGraphicsScene(owner), owner_(owner) {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* e) override
    {
        QString shape;
        // items() lists what lies under the point from the top down, so the first TShapeItem is
        // the one the user sees. The sheet, the rulers and the drag frame fail the cast and are
        // passed over; if nothing else is hit, the name stays empty and the window takes the press
        // as one on the bare grid.
        for (QGraphicsItem* it : items(e->scenePos()))
            if (auto* s = dynamic_cast<TShapeItem*>(it)) {
                shape = s->objectName();
                break;
            }
        owner_->planPress(e->scenePos().toPoint(), e->button(), shape);
        // The base class handler is not called, so Qt's own selecting and dragging of items takes
        // no part; the window does both from the three calls it gets.
        e->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override { owner_->planMove(e->scenePos().toPoint()); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override { owner_->planRelease(e->scenePos().toPoint()); }

private:
    TCreateZUF* owner_;
};

const QString kGridRodsType = QStringLiteral("Горизонтальная сетка сложной формы с вертикальными электродами");
const QString kGridType = QStringLiteral("Горизонтальная сетка сложной формы (без вертикальных электродов)");

const QString kSteps = QStringLiteral(
    "Рекомендуемая последовательность действий при построении схемы заземляющего устройства и расчете его модели:\n"
    "1. Создайте новый проект (меню \"Проект\" - \"Создать...\", кнопка \"Создать новый проект\").\n"
    "2. Добавьте контуры заземляющего устройства (меню \"Контур\" - \"Добавить...\", кнопка \"Добавить контур\"). "
    "Контуры определяют площадь заземляющего устройства и часть длины его горизонтальных проводников.\n"
    "3. При необходимости добавьте участки ограждения (меню \"Ограждение\" - \"Добавить...\", кнопка \"Добавить "
    "участок ограждения\").\n"
    "4. При необходимости добавьте объекты (меню \"Объект\" - \"Добавить...\", кнопка \"Добавить объект\"). "
    "Участки ограждения и объекты не влияют на модель и только дополняют схему.\n"
    "5. Добавьте горизонтальные проводники (меню \"Проводник\" - \"Добавить...\", кнопка \"Добавить горизонтальный "
    "проводник\") - внутренние поперечные связи контуров и связи между контурами и с объектами.\n"
    "6. Только для сеток с вертикальными электродами добавьте вертикальные электроды (меню \"Электрод\" - "
    "\"Добавить...\", кнопка \"Добавить вертикальный электрод\").\n"
    "7. Проверьте схему (меню \"Проект\" - \"Тестирование схемы\", кнопка \"Тестирование схемы проекта\").\n"
    "8. Рассчитайте модель (меню \"Проект\" - \"Расчет модели\", кнопка \"Расчет модели проекта\"); расчет заполняет "
    "панели \"Исходные данные ЗУ\" и \"Параметры расчетной модели\".\n"
    "9. Просмотрите модель (меню \"Проект\" - \"Просмотр расчетной модели...\", кнопка \"Просмотр расчетной модели "
    "проекта\").\n"
    "10. Передайте параметры модели в форму расчета кнопкой \"OK\".");

// The word is a building block of object names: Region gives mnAddRegion, btnAddRegion and
// popAddRegion. The enabling rules look commands up by such names and kindColour reads the ending,
// so a changed word silently cuts these links.
QString kindWord(Kind k)
{
    switch (k) {
    case Kind::Region: return QStringLiteral("Region");
    case Kind::Object: return QStringLiteral("Object");
    case Kind::GorProv: return QStringLiteral("GorProv");
    case Kind::VertElek: return QStringLiteral("VertElek");
    case Kind::Ograda: return QStringLiteral("Ograda");
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
TCreateZUF::TCreateZUF(QWidget* parent) : TCreateZUF(EditorVariant{}, parent) {}

// variant.tables is dereferenced before the body runs and must not be null. The order in the body
// matters: buildMenus sets its bar on the layout made just above, the tool bars look up the
// actions that buildMenus registered, and buildPage puts its panel into middle_.
TCreateZUF::TCreateZUF(const EditorVariant& variant, QWidget* parent)
    : QDialog(parent), variant_(variant), store_(*variant.tables)
{
    setObjectName(variant.name);
    setWindowTitle(variant.caption);
    // The dialogs of this window are run through this function by way of run(), so whoever assigns
    // another one decides how they are shown and answered. By default they run modally and only an
    // accepted one counts as true.
    runDialog = [](QDialog* d) { return d->exec() == QDialog::Accepted; };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    buildMenus();
    buildToolBars(layout);

    auto* middle = new QHBoxLayout;
    scene_ = new TPlanScene(this);
    ScrollBox1 = new QGraphicsView(scene_, this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // A scene smaller than the view would otherwise be centred; this way the plan's origin stays
    // in the upper left corner, where the rulers start.
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Moves must arrive with no button held too, because the coordinate fields follow the bare
    // cursor.
    ScrollBox1->setMouseTracking(true);
    ScrollBox1->setContextMenuPolicy(Qt::NoContextMenu);
    // Wheel events go to the viewport and not to the view, so the filter has to sit there.
    ScrollBox1->viewport()->installEventFilter(this);
    middle->addWidget(ScrollBox1, 1);
    middle_ = middle;
    if (variant.modelPage)
        buildPage(middle);
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    // Builds one group with an X and a Y field. The field pointers are taken by reference, so the
    // call itself fills in the window's members.
    auto coords = [&](const QString& title, const QString& xName, const QString& xLabel, QLineEdit*& x,
                      const QString& yName, const QString& yLabel, QLineEdit*& y) {
        auto* box = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(box);
        row->addWidget(new QLabel(xLabel, box));
        row->addWidget(x = readOnlyEdit(box, xName));
        row->addWidget(new QLabel(yLabel, box));
        row->addWidget(y = readOnlyEdit(box, yName));
        bottom->addWidget(box);
    };
    coords(QStringLiteral(" Координаты курсора: "), "EditTekX", QStringLiteral("X, м:"), EditTekX, "EditTekY",
           QStringLiteral("Y, м:"), EditTekY);
    coords(QStringLiteral(" Координаты ближайшей точки привязки: "), "EditTekX1", QStringLiteral("Xп, м:"), EditTekX1,
           "EditTekY1", QStringLiteral("Yп, м:"), EditTekY1);
    bottom->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* helpButton = new QPushButton(QStringLiteral("Справка..."), this);
    helpButton->setObjectName(QStringLiteral("btnHelp1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, variant_.help, helpButton);  // F1 too; Return never opens help
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    bottom->addWidget(helpButton);
    layout->addLayout(bottom);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Half a second per phase, so the selected element goes through a full blink in one second.
    // The timer keeps running while the window is hidden or inactive; blink() then does nothing.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TCreateZUF::blink);
    Timer1->start();
    // The rulers are scene items and would scroll away with the plan; each scroll step puts them
    // back at the view's edges.
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TCreateZUF::placeRulers);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TCreateZUF::placeRulers);

    resize(1000, 760);
    setMinimumSize(1000, 700);
}

TCreateZUF::~TCreateZUF() = default;

// Makes a menu item and registers its action in menu_ under the name. That entry is what
// UpdateMenuItems enables or disables and what bindButton connects a tool button to, taking the
// hint from it as well, so a name must be unique and agree with the enabling rules.
QAction* TCreateZUF::addCommand(QMenu* menu, const QString& name, const QString& caption, const QString& hint,
                                std::function<void()> run)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setToolTip(hint);
    a->setStatusTip(hint);
    connect(a, &QAction::triggered, this, [run] { run(); });
    menu_.insert(name, a);
    return a;
}

void TCreateZUF::buildMenus()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    layout()->setMenuBar(bar);
    menuBar_ = bar;
    QMenu* p = bar->addMenu(QStringLiteral("Проект"));
    projectMenu_ = p;
    // The window has no status line: the items show their hints as tooltips.
    p->setToolTipsVisible(true);
    addCommand(p, "mnCreateProj", "Создать...", "Создать новый проект", [this] { mnCreateProjClick(); });
    addCommand(p, "mnOpenProj", "Открыть...", "Открыть существующий проект", [this] { mnOpenProjClick(); });
    addCommand(p, "mnEditProj", "Редактировать...", "Редактировать параметры проекта", [this] { mnEditProjClick(); });
    addCommand(p, "mnDeleteProj", "Удалить...", "Удалить проект", [this] { mnDeleteProjClick(); });
    addCommand(p, "mnSaveAsProj", "Сохранить как...", "Создать копию проекта", [this] { mnSaveAsProjClick(); });
    p->addSeparator();
    addCommand(p, "mnLinkToGrid", "Привязать к сетке", "Привязать все элементы проекта к сетке",
               [this] { mnLinkToGridClick(); });
    addCommand(p, "mnSdvig", "Сдвиг схемы ЗУ...", "Сдвиг схемы заземляющего устройства проекта",
               [this] { mnSdvigClick(); });
    addCommand(p, "mnRangeElement", "Порядок элементов", "Стандартный порядок размещения элементов по уровням плана",
               [this] { mnRangeElementClick(); });
    p->addSeparator();
    addCommand(p, "mnTestShema", "Тестирование схемы", "Тестирование схемы проекта", [this] { mnTestShemaClick(); });
    addCommand(p, "mnScoreProj", "Расчет модели", "Расчет модели проекта", [this] { mnScoreProjClick(); });
    addCommand(p, "mnViewModel", "Просмотр расчетной модели...", "Просмотр расчетной модели проекта",
               [this] { mnViewModelClick(); });

    struct KindMenu {
        Kind kind;
        const char* title;
        const char* noun;       // for the hints
        const char* popNoun;    // for the context menu captions
        const char* editPop;
    };
    const KindMenu kinds[] = {
        {Kind::Region, "Контур", "контур", "контур", "Редактировать параметры контура..."},
        {Kind::Object, "Объект", "объект", "объект", "Редактировать параметры объекта..."},
        {Kind::GorProv, "Проводник", "горизонтальный проводник", "горизонтальный проводник",
         "Редактировать параметры  горизонтального проводника..."},
        {Kind::VertElek, "Электрод", "вертикальный электрод", "вертикальный электрод",
         "Редактировать параметры  вертикального электрода..."},
        {Kind::Ograda, "Ограждение", "участок ограждения", "участок ограждения",
         "Редактировать параметры  участка ограждения..."},
    };
    // Each list holds the hints in the order add, edit, delete, duplicate; the loop below reads
    // them by index as h[0] to h[3].
    const QHash<Kind, QStringList> hints{
        {Kind::Region, {"Добавить контур", "Редактировать параметры контура", "Удалить контур", "Создать копию контура"}},
        {Kind::Object, {"Добавить объект", "Редактировать параметры объекта", "Удалить объект", "Создать копию объекта"}},
        {Kind::GorProv,
         {"Добавить горизонтальный проводник", "Редактировать параметры горизонтального проводника",
          "Удалить горизонтальный проводник", "Создать копию горизонтального проводника"}},
        {Kind::VertElek,
         {"Добавить вертикальный электрод", "Редактировать параметры вертикального электрода",
          "Удалить вертикальный электрод", "Создать копию вертикального электрода"}},
        {Kind::Ograda,
         {"Добавить участок ограждения", "Редактировать параметры участка ограждения", "Удалить участок ограждения",
          "Создать копию участка ограждения"}},
    };
    for (const KindMenu& k : kinds) {
        // A copy for the lambdas: they live as long as the menus, while the array that k refers to
        // ends with this method.
        const Kind kind = k.kind;
        const QString w = kindWord(kind);
        const QStringList& h = hints[kind];
        QMenu* m = bar->addMenu(QString::fromUtf8(k.title));
        m->setToolTipsVisible(true);
        kindMenus_.insert(kind, m);
        addCommand(m, "mnAdd" + w, "Добавить...", h[0], [this, kind] { addElement(kind); });
        addCommand(m, "mnEdit" + w, "Редактировать...", h[1], [this, kind] { editElement(kind); });
        addCommand(m, "mnDelete" + w, "Удалить", h[2], [this, kind] { deleteElement(kind); });
        addCommand(m, "mnClone" + w, "Дублировать", h[3], [this, kind] { cloneElement(kind); });
        if (kind == Kind::Region) {
            m->addSeparator();
            addCommand(m, "mnRegionSendToBack", "На задний план", "Переместить контур на задний план",
                       [this] { mnRegionSendToBackClick(); });
            m->addSeparator();
            addCommand(m, "mnRegionInsVertElek", "Расстановка электродов...",
                       "Расстановка вертикальных электродов по периметру контура...",
                       [this] { mnRegionInsVertElekClick(); });
        } else if (kind == Kind::GorProv) {
            m->addSeparator();
            addCommand(m, "mnDeleteGorProvAll", "Удалить все проводники", "Удалить все горизонтальные проводники проекта",
                       [this] { mnDeleteGorProvAllClick(); });
        } else if (kind == Kind::VertElek) {
            m->addSeparator();
            addCommand(m, "mnVertElekEqual", "Изменение длины электродов...",
                       "Изменение длины вертикальных электродов проекта", [this] { mnVertElekEqualClick(); });
            addCommand(m, "mnDeleteVertElekAll", "Удалить все электроды", "Удалить все вертикальные электроды проекта",
                       [this] { mnDeleteVertElekAllClick(); });
        }
        // The context menu of the kind: always enabled, the same commands.
        auto* pop = new QMenu(this);
        pop->setObjectName("pop" + w);
        const QString noun = QString::fromUtf8(k.popNoun);
        pop->addAction("Добавить " + noun + "...", this, [this, kind] { addElement(kind); })
            ->setObjectName("popAdd" + w);
        pop->addAction(QString::fromUtf8(k.editPop), this, [this, kind] { editElement(kind); })
            ->setObjectName("popEdit" + w);
        pop->addAction("Удалить " + noun, this, [this, kind] { deleteElement(kind); })->setObjectName("popDelete" + w);
        pop->addAction("Дублировать " + noun, this, [this, kind] { cloneElement(kind); })
            ->setObjectName("popClone" + w);
        if (kind == Kind::Region) {
            pop->addSeparator();
            pop->addAction(QStringLiteral("Переместить контур на задний план"), this,
                           [this] { mnRegionSendToBackClick(); })
                ->setObjectName(QStringLiteral("popSendToBackRegion"));
        }
        // planPress fetches the menu by kind after it has selected the element under the cursor,
        // so edit, delete and duplicate find that element as the selection.
        popups_.insert(kind, pop);
    }
    menukeys::assign(bar);
}

namespace {

// The standard action a command glyph stands for, drawn from the icon theme where it has one.
QString createZuThemeIcon(const QString& glyph)
{
    // A glyph missing here, such as ≡, gives an empty name, and glyphIcon then draws the sign
    // itself. The down arrow of the move buttons is listed too but keeps its drawn sign, because
    // those buttons call glyphIcon without a theme name.
    static const QHash<QString, QString> themed{
        {QStringLiteral("Н"), QStringLiteral("document-new")},   {QStringLiteral("О"), QStringLiteral("document-open")},
        {QStringLiteral("+"), QStringLiteral("list-add")},       {QStringLiteral("−"), QStringLiteral("list-remove")},
        {QStringLiteral("…"), QStringLiteral("document-properties")}, {QStringLiteral("2"), QStringLiteral("edit-copy")},
        {QStringLiteral("↓"), QStringLiteral("go-bottom")}};
    return themed.value(glyph);
}

// A small picture for a tool button: the glyph of the command (the theme's icon of a standard
// action, else its sign) over the colour of its kind.
QIcon glyphIcon(const QString& glyph, const QColor& colour, const QString& theme = {})
{
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    g.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
    // The theme's icon is used only when it really exists; an empty name or a theme that lacks the
    // icon falls through to drawing the glyph as text.
    if (const QIcon icon = theme.isEmpty() ? QIcon() : baricons::themed(theme); !icon.isNull()) {
        icon.paint(&g, QRect(2, 2, 16, 16));
        return QIcon(pm);
    }
    QFont f = g.font();
    f.setPixelSize(glyph.size() > 1 ? 10 : 13);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::black);
    g.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

// The colour is chosen by how the button's name ends, so btnAddRegion and btnSendToBackRegion
// share the contour colour, while btnCreateProj matches none of the endings and turns grey.
QColor kindColour(const QString& name)
{
    if (name.endsWith(QLatin1String("Region"))) return QColor(170, 190, 255);
    if (name.endsWith(QLatin1String("Object"))) return QColor(255, 230, 140);
    if (name.endsWith(QLatin1String("GorProv"))) return QColor(200, 200, 200);
    if (name.endsWith(QLatin1String("VertElek"))) return QColor(190, 240, 190);
    if (name.endsWith(QLatin1String("Ograda"))) return QColor(240, 200, 170);
    return QColor(225, 225, 225);
}

}  // namespace

// The button triggers the menu's action, so both ways run the same code and show the same hint. A
// command not in menu_ leaves a button without hint or effect. The enabled states are not shared:
// UpdateMenuItems sets the action's and UpdateToolButtons the button's. With `before` the button
// goes in front of that action, else to the end of the bar.
void TCreateZUF::bindButton(QToolBar* bar, const QString& name, const QString& command, const QString& glyph,
                            QAction* before)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setText(glyph);
    b->setIcon(glyphIcon(glyph, kindColour(name), createZuThemeIcon(glyph)));
    QAction* a = menu_.value(command);
    b->setToolTip(a ? a->toolTip() : QString());
    if (a)
        connect(b, &QToolButton::clicked, a, &QAction::trigger);
    if (before)
        bar->insertWidget(before, b);
    else
        bar->addWidget(b);
    buttons_.insert(name, b);
}

void TCreateZUF::buildToolBars(QVBoxLayout* layout)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1_ = bar;
    bar->setIconSize(QSize(18, 18));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Close together: every button shows within a 1024 px screen beside the window's borders.
    bar->setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; } QToolButton { padding: 1px; margin: 0px; }"));
    bindButton(bar, "btnCreateProj", "mnCreateProj", "Н");
    bindButton(bar, "btnOpenProj", "mnOpenProj", "О");
    bindButton(bar, "btnRangeElement", "mnRangeElement", "≡");
    bindButton(bar, "btnTestShema", "mnTestShema", "Т");
    bindButton(bar, "btnScoreProj", "mnScoreProj", "Р");
    bindButton(bar, "btnViewModel", "mnViewModel", "М");
    for (Kind k : {Kind::Region, Kind::Object, Kind::GorProv, Kind::VertElek, Kind::Ograda}) {
        bar->addSeparator();
        const QString w = kindWord(k);
        bindButton(bar, "btnAdd" + w, "mnAdd" + w, "+");
        bindButton(bar, "btnEdit" + w, "mnEdit" + w, "…");
        bindButton(bar, "btnDelete" + w, "mnDelete" + w, "−");
        bindButton(bar, "btnClone" + w, "mnClone" + w, "2");
        if (k == Kind::Region)
            bindButton(bar, "btnSendToBackRegion", "mnRegionSendToBack", "↓");
    }
    bar->addSeparator();
    const std::pair<const char*, const char*> moves[] = {
        {"btnL", "влево"},  {"btnLU", "влево-вверх"}, {"btnU", "вверх"}, {"btnRU", "вправо-вверх"},
        {"btnR", "вправо"}, {"btnRD", "вправо-вниз"}, {"btnD", "вниз"},  {"btnLD", "влево-вниз"}};
    // Runs parallel to moves: the arrow at an index belongs to the name and hint at the same
    // index, so both arrays must be changed together.
    const char* arrows[] = {"←", "↖", "↑", "↗", "→", "↘", "↓", "↙"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(bar);
        const QString name = QLatin1String(moves[i].first);
        b->setObjectName(name);
        b->setText(QString::fromUtf8(arrows[i]));
        b->setIcon(glyphIcon(b->text(), QColor(225, 225, 225)));
        b->setToolTip(QStringLiteral("Переместить элемент ") + QString::fromUtf8(moves[i].second));
        connect(b, &QToolButton::clicked, this, [this, name] {
            if (!project_)
                return;
            // The direction is scaled to one snap step. MoveSelected takes the vertical shift
            // first, hence y before x: a direction of (1, 0) with a snap of 0.5 calls
            // MoveSelected(0, 0.5), half a metre to the right.
            const QPointF d = moveDirection(name) * project_->snap;
            MoveSelected(d.y(), d.x());
        });
        bar->addWidget(b);
        buttons_.insert(name, b);
    }
    layout->addWidget(bar);

    auto* speed = new QToolBar(this);
    speed->setObjectName(QStringLiteral("ToolBar2"));
    // Makes a checkable button and registers it in buttons_, where button() and the enabling code
    // find it by name. The three button groups below are exclusive, as is Qt's default, and each
    // starts with one button down, so a kind, a way of entry and an orientation are always chosen.
    auto toggle = [&](const QString& name, const QString& text, const QString& hint, bool down) {
        auto* b = new QToolButton(speed);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(hint);
        b->setCheckable(true);
        b->setChecked(down);
        speed->addWidget(b);
        buttons_.insert(name, b);
        return b;
    };
    QToolButton* on = toggle("btnSpeedVvod", "Ускоренный ввод", "Включение режима ускоренного ввода элементов", false);
    speed->addSeparator();
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(toggle("btnSpeedGorProv", "Г", "Ускоренный ввод горизонтальных проводников", true));
    kinds->addButton(toggle("btnSpeedVertElek", "В", "Ускоренный ввод вертикальных электродов", false));
    kinds->addButton(toggle("btnSpeedOgrada", "Ог", "Ускоренный ввод участков ограждения", false));
    speed->addSeparator();
    auto* ways = new QButtonGroup(this);
    ways->addButton(toggle("btnSpeedOneClick", "1",
                           "Ввод одним щелчком мыши (по точке начала элемента и длине элемента)", true));
    ways->addButton(toggle("btnSpeedTwoClick", "2", "Ввод двумя щелчками мыши (по точкам начала и конца элемента)", false));
    ways->addButton(toggle("btnSpeedCepClick", "…",
                           "Ввод последовательными щелчками мыши (конец предыдущего элемента является началом "
                           "последующего элемента)",
                           false));
    speed->addSeparator();
    auto* orient = new QButtonGroup(this);
    orient->addButton(toggle("btnSpeedOrientProd", "—", "Продольная (горизонтальная) ориентация элемента", true));
    orient->addButton(toggle("btnSpeedOrientPoper", "|", "Поперечная (вертикальная) ориентация элемента", false));
    speed->addSeparator();
    auto* lbl = new QLabel(QStringLiteral("L, м:"), speed);
    lbl->setObjectName(QStringLiteral("lblSpeedL"));
    speed->addWidget(lbl);
    EditSpeedL = new QLineEdit(QStringLiteral("10"), speed);
    EditSpeedL->setObjectName(QStringLiteral("EditSpeedL"));
    EditSpeedL->setToolTip(QStringLiteral("Длина вводимого элемента, м"));
    EditSpeedL->setMaximumWidth(60);
    InstallFloatKeyFilter(EditSpeedL);
    BindFloatExitCheck(EditSpeedL);
    speed->addWidget(withSpins(EditSpeedL, QStringLiteral("btnSpeedL"), SpinDown::Positive));
    // The progress bar stands beside the quick-entry bar, where the room is to spare: the upper
    // bar keeps the window's whole width for its buttons, and neither bar folds it away.
    auto* row = new QHBoxLayout;
    row->addWidget(speed, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(16);
    ProgressBar1->setFixedWidth(120);
    ProgressBar1->setValue(0);
    row->addWidget(ProgressBar1);
    layout->addLayout(row);
    // clicked comes from the user only: setChecked in code does not send it. That is why the
    // places that release btnSpeedVvod themselves call UpdateSpeedInputButtons right after.
    for (const char* n : {"btnSpeedVvod", "btnSpeedGorProv", "btnSpeedOgrada", "btnSpeedOneClick", "btnSpeedTwoClick",
                          "btnSpeedCepClick", "btnSpeedOrientProd", "btnSpeedOrientPoper"})
        connect(buttons_.value(QLatin1String(n)), &QToolButton::clicked, this, [this] { UpdateSpeedInputButtons(); });
    // An electrode is one point with a length, so two clicks or a chain make no sense for it.
    // Choosing it moves the way of entry to one click before the states are worked out from the
    // buttons.
    connect(buttons_.value("btnSpeedVertElek"), &QToolButton::clicked, this, [this] {
        if (button("btnSpeedVertElek")->isEnabled() && button("btnSpeedVertElek")->isChecked())
            button("btnSpeedOneClick")->setChecked(true);
        UpdateSpeedInputButtons();
    });
    (void)on;
}

void TCreateZUF::buildPage(QHBoxLayout* layout)
{
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->addLayout(projectHead(page, EditProjectName, EditTipZU, DBEditScale, {kGridRodsType, kGridType}));
    // Adds one row, a label and a read-only field, to a group's form. The cast holds only if the
    // group already has a QFormLayout, so that layout is made first for each group. Labels asked
    // for through the last argument are the ones FormActivate greys out in the mode without
    // electrodes.
    auto rowOf = [](QGroupBox* box, const QString& labelName, const QString& caption, const QString& edit,
                    QLineEdit*& e, QLabel** label = nullptr) {
        auto* l = new QLabel(caption, box);
        l->setObjectName(labelName);
        e = readOnlyEdit(box, edit);
        e->setMaximumWidth(80);
        static_cast<QFormLayout*>(box->layout())->addRow(l, e);
        if (label)
            *label = l;
    };
    auto* source = new QGroupBox(QStringLiteral(" Исходные данные ЗУ "), page);
    new QFormLayout(source);
    rowOf(source, "lblLg_", QStringLiteral("Lг - длина горизонтальных проводников, м:"), "EditLg_", EditLg_);
    rowOf(source, "lblNv_", QStringLiteral("Nв - кол-во вертикальных электродов, шт.:"), "EditNv_", EditNv_, &lblNv_);
    rowOf(source, "lblLv_sr_", QStringLiteral("Lв_ср - средняя длина электродов, м:"), "EditLv_sr_", EditLv_sr_,
          &lblLv_sr_);
    rowOf(source, "lblS_", QStringLiteral("S - площадь сетки, м2:"), "EditS_", EditS_);
    v->addWidget(source);
    auto* model = new QGroupBox(QStringLiteral(" Параметры расчетной модели "), page);
    new QFormLayout(model);
    rowOf(model, "lblRootS_", QStringLiteral("Корень(S) - сторона сетки модели, м:"), "EditRootS_", EditRootS_);
    rowOf(model, "lblM_", QStringLiteral("m - количество ячеек на сторону модели, шт.:"), "EditM_", EditM_);
    rowOf(model, "lblB_", QStringLiteral("b - размер ячейки модели, м:"), "EditB_", EditB_);
    rowOf(model, "lblLgm_", QStringLiteral("Lгм - длина горизонтальных проводников, м:"), "EditLgm_", EditLgm_);
    rowOf(model, "lblA_", QStringLiteral("a - расстояние между электродами, м:"), "EditA_", EditA_, &lblA_);
    v->addWidget(model);
    v->addStretch(1);
    pages->addTab(page, QStringLiteral("Проект"));
    Memo1 = new QPlainTextEdit(kSteps);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    pages->addTab(Memo1, QStringLiteral("Краткое описание"));
    // At least 430 pixels, and more when the content needs it: a minimum hint of 470 gives a panel
    // of 470, one of 380 still gives 430. The plan takes the rest of the width.
    pages->setFixedWidth(std::max(430, pages->minimumSizeHint().width()));
    Q_UNUSED(layout);
    addSidePanel(pages);
}

// The panel is remembered as well as placed, because setVisible may later move it into a scroll
// area.
void TCreateZUF::addSidePanel(QWidget* panel)
{
    sidePanel_ = panel;
    middle_->addWidget(panel);
}

void TCreateZUF::setVisible(bool visible)
{
    // Before the window is placed: on a screen too short for the panel beside the plan, the
    // panel scrolls down on its own and the plan takes the height the window shows, its scroll
    // bars in view (the window's body scrolled with the plan's horizontal bar out of sight).
    if (visible && sidePanel_ && !sideScroll_) {
        // Polishing and activating the layout first makes the minimum size below reflect the final
        // style and fonts; measured earlier it could come out too small and the panel would not
        // get its scroll area.
        ensurePolished();
        layout()->activate();
        // The window's least height with its frame. For example, 760 for the content with 30 above
        // and 8 below makes 798, which does not fit a screen area of 768, so the panel gets its
        // own scroll area; on an area of 1040 it stays as it is and the test is made again at the
        // next show.
        const int tall = layout()->totalMinimumSize().height() + WindowFrameMargins(this).top() +
                         WindowFrameMargins(this).bottom();
        if (tall > ScreenArea(this).height()) {
            sideScroll_ = new QScrollArea(this);
            sideScroll_->setObjectName(QStringLiteral("SideScroll"));
            sideScroll_->setFrameShape(QFrame::NoFrame);
            sideScroll_->setWidgetResizable(true);
            // A little room between the panel's frames and the scroll bar.
            auto* holder = new QWidget;
            auto* column = new QVBoxLayout(holder);
            column->setContentsMargins(0, 0, 4, 0);
            // replaceWidget hands back the old layout item, which the caller must delete. The
            // panel itself survives that and moves into the holder on the next line.
            delete middle_->replaceWidget(sidePanel_, sideScroll_);
            column->addWidget(sidePanel_);
            sideScroll_->setWidget(holder);
            ScrollDownOnly(sideScroll_);
        }
    }
    QDialog::setVisible(visible);
}

// Turns a wheel step with Shift into one for the horizontal scroll bar: an angle of (0, 120) is
// sent on as (120, 0). Shift is taken out of the copy because a scroll bar moves by whole pages
// while it is held. A wheel that already reports a sideways angle is left to the normal handling,
// and returning true keeps the plan from scrolling down as well.
bool TCreateZUF::eventFilter(QObject* watched, QEvent* event)
{
    // Shift with the wheel over the plan scrolls it sideways.
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if ((wheel->modifiers() & Qt::ShiftModifier) && wheel->angleDelta().x() == 0 && wheel->angleDelta().y() != 0) {
            QWheelEvent sideways(wheel->position(), wheel->globalPosition(), QPoint(wheel->pixelDelta().y(), 0),
                                 QPoint(wheel->angleDelta().y(), 0), wheel->buttons(),
                                 wheel->modifiers() & ~Qt::ShiftModifier, wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(ScrollBox1->horizontalScrollBar(), &sideways);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- dialogs -----------------------------------------------------------------------------------
// The dialogs both constructors share come with the values of their last use in either.
namespace {
// Makes the dialog on the first request, with the window as its parent, and keeps it in the
// caller's pointer. The recall runs on each request and not only on the first, so callers must put
// in their own values after getting the dialog.
template <typename D>
D* sharedDialog(D*& kept, QWidget* owner)
{
    if (!kept)
        kept = new D(owner);
    kept->recallLastUse();
    return kept;
}
}  // namespace

// Skips the recall of last values that the other dialogs get: both users of this form fill it
// themselves, by fillDefaults for a new project or fillFrom for an edited one.
TProjForm* TCreateZUF::projForm() { return projForm_ ? projForm_ : projForm_ = new TProjForm(this); }
TOpenForm* TCreateZUF::openForm() { return sharedDialog(openForm_, this); }
TRegionFm* TCreateZUF::regionForm() { return sharedDialog(regionForm_, this); }
TMessageF* TCreateZUF::messageForm() { return sharedDialog(messageForm_, this); }
TSdvigFrm* TCreateZUF::sdvigForm() { return sharedDialog(sdvigForm_, this); }
TVertEqFm* TCreateZUF::vertEqForm() { return sharedDialog(vertEqForm_, this); }
TInsVertF* TCreateZUF::insVertForm() { return sharedDialog(insVertForm_, this); }
TViewModelF* TCreateZUF::viewModelForm() { return sharedDialog(viewModelForm_, this); }

// One dialog per kind, made when first needed. Contours have their own form, so Region gives null
// here; addElement and editElement branch off for it before they ask.
TElementDlg* TCreateZUF::elementForm(Kind kind)
{
    TElementDlg* d = elementForms_.value(kind);
    if (!d) {
        switch (kind) {
        case Kind::Object: d = new TObjectFm(this); break;
        case Kind::GorProv: d = new TGorProvFm(this); break;
        case Kind::VertElek: d = new TVertElFm(this); break;
        case Kind::Ograda: d = new TOgradaFm(this); break;
        case Kind::Region: return nullptr;
        }
        elementForms_.insert(kind, d);
    }
    d->recallLastUse();
    return d;
}

bool TCreateZUF::run(QDialog* d) { return runDialog(d); }

// --- the plan in memory ------------------------------------------------------------------------
template <typename T>
const T* TCreateZUF::find(const std::vector<T>& list, const QString& shape) const
{
    // The pointer returned lies inside the list searched. For the lists of plan_ it dies with the
    // next reloadPlan, so take what is needed from it before reloading. Null means that no record
    // has this shape name.
    for (const T& x : list)
        if (x.shape == shape)
            return &x;
    return nullptr;
}

const Contour* TCreateZUF::contourOf(const QString& shape) const { return find(plan_.contours, shape); }

// Reads the settings again as well as the elements, so a changed scale or snap comes in too. If
// the project is no longer stored, project_ becomes empty and the plan with it; callers that go on
// must allow for that.
void TCreateZUF::reloadPlan()
{
    if (project_)
        project_ = store_.project(project_->kod);
    plan_ = project_ ? store_.loadPlan(project_->kod) : Plan{};
}

// Redraws one item from its record in plan_, so plan_ must be reloaded first for a change to show.
// An unknown name or a missing project is passed over, and an item whose record is gone keeps its
// last drawing until syncItems removes it.
void TCreateZUF::refreshItem(const QString& name, bool highlighted)
{
    TShapeItem* item = items_.value(name);
    if (!item || !project_)
        return;
    const int s = project_->scale;
    // The record's position is in metres and is turned into pixels at the project's scale. The
    // drawing's own corner is added because a picture need not begin at the element's point.
    auto place = [&](const ShapeDrawing& d, double left, double top, const QString& hint) {
        item->setDrawing(d, QPoint(draw::MetersToPixels(s, left), draw::MetersToPixels(s, top)) + d.corner);
        item->setToolTip(hint);
    };
    switch (item->kind()) {
    case Kind::Region:
        if (auto* c = find(plan_.contours, name))
            place(contourDrawing(*c, s, highlighted), c->left, c->top, contourHint(*c));
        break;
    case Kind::Object:
        if (auto* o = find(plan_.objects, name))
            place(objectDrawing(*o, s, highlighted), o->left, o->top, objectHint(*o));
        break;
    case Kind::GorProv:
        if (auto* g = find(plan_.conductors, name))
            place(conductorDrawing(*g, s, highlighted), g->left, g->top, conductorHint(*g));
        break;
    case Kind::VertElek:
        if (auto* e = find(plan_.electrodes, name))
            place(electrodeDrawing(*e, highlighted), e->left, e->top, electrodeHint(*e));
        break;
    case Kind::Ograda:
        if (auto* f = find(plan_.fences, name))
            place(fenceDrawing(*f, s, highlighted), f->left, f->top, fenceHint(*f));
        break;
    }
}

// Puts a new item on top of the others: with items at levels 1 and 2 it gets 3, and the first one
// gets 1. The scene owns the item while items_ only points to it. It must be in items_ before
// refreshItem runs, since that looks it up by name.
void TCreateZUF::createItem(Kind kind, const QString& name)
{
    auto* item = new TShapeItem(name, kind);
    double top = 1;
    for (TShapeItem* other : std::as_const(items_))
        top = std::max(top, other->zValue() + 1);
    item->setZValue(top);
    scene_->addItem(item);
    items_.insert(name, item);
    refreshItem(name, false);
}

// Brings the items in line with the tables: new records get items on top, gone ones lose theirs.
void TCreateZUF::syncItems(bool stepProgress)
{
    // The names seen in the plan are collected on the way, and afterwards an item whose name is
    // not among them is deleted. Existing items are only redrawn, so they keep their stacking
    // level. Electrodes are visited in electrode mode only; in the other mode their records stay
    // in plan_ but have no items.
    QSet<QString> names;
    auto visit = [&](Kind kind, const QString& shape) {
        names.insert(shape);
        if (!items_.contains(shape))
            createItem(kind, shape);
        else
            refreshItem(shape, false);
        if (stepProgress)
            ProgressBar1->setValue(ProgressBar1->value() + 1);
    };
    for (const Segment& f : plan_.fences) visit(Kind::Ograda, f.shape);
    for (const Contour& c : plan_.contours) visit(Kind::Region, c.shape);
    for (const PlanObject& o : plan_.objects) visit(Kind::Object, o.shape);
    for (const Segment& g : plan_.conductors) visit(Kind::GorProv, g.shape);
    if (electrodeMode())
        for (const Electrode& e : plan_.electrodes) visit(Kind::VertElek, e.shape);
    for (auto it = items_.begin(); it != items_.end();) {
        if (!names.contains(it.key())) {
            delete it.value();
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    // The visit above painted the elements plain, so the selected one is highlighted again here. A
    // selection whose item has just been removed is dropped.
    if (!items_.contains(selected_))
        selected_.clear();
    else
        refreshItem(selected_, true);
}

// Rebuilds the scene for the project in project_. The old items go first, so the new ones are
// stacked purely in the order syncItems visits them: fences lowest, then contours, objects,
// conductors and electrodes.
void TCreateZUF::LoadProjectShapes()
{
    FreeProjectShapes();
    reloadPlan();
    if (!project_)
        return;
    EditProjectName->setText(project_->name);
    EditProjectName->setToolTip(project_->name);
    DBEditScale->setText(QString::number(project_->scale));
    const size_t shown = plan_.fences.size() + plan_.contours.size() + plan_.objects.size() +
                         plan_.conductors.size() + (electrodeMode() ? plan_.electrodes.size() : 0);
    // The range is at least 1 because Qt shows a bar with the range 0 to 0 as endlessly busy,
    // which an empty project would cause.
    ProgressBar1->setRange(0, int(std::max<size_t>(shown, 1)));
    ProgressBar1->setValue(0);
    syncItems(true);
    // The last image created stays selected.
    QString last;
    // Tests the kinds in the reverse of the order in which syncItems creates them, so the first
    // list with content ends in the topmost new item. With nothing in the plan, the empty name
    // clears the selection.
    if (electrodeMode() && !plan_.electrodes.empty()) last = plan_.electrodes.back().shape;
    else if (!plan_.conductors.empty()) last = plan_.conductors.back().shape;
    else if (!plan_.objects.empty()) last = plan_.objects.back().shape;
    else if (!plan_.contours.empty()) last = plan_.contours.back().shape;
    else if (!plan_.fences.empty()) last = plan_.fences.back().shape;
    SelectShape(last);
    ProgressBar1->setValue(0);
    DrawGridAndRulers();
}

// Deleting an item also takes it out of the scene. The sheet and rulers are not in items_ and
// stay, as do project_ and plan_.
void TCreateZUF::FreeProjectShapes()
{
    selected_.clear();
    qDeleteAll(items_);
    items_.clear();
}

// Makes the sheet and both rulers on the first call and then only gives them new pictures; it
// works without a project too, passing null on. The levels leave room between them: the sheet far
// below, elements around zero, the drag frame at 1e8 and the rulers above it, the left one
// covering the top one where they cross.
void TCreateZUF::DrawGridAndRulers()
{
    const ProjectSettings* p = project_ ? &*project_ : nullptr;
    if (!grid_) {
        grid_ = new TPlanSheetItem;
        grid_->setData(0, QStringLiteral("Image1"));
        grid_->setZValue(-1e9);
        scene_->addItem(grid_);
        topRuler_ = scene_->addPixmap({});
        leftRuler_ = scene_->addPixmap({});
        topRuler_->setZValue(1e9);
        leftRuler_->setZValue(1e9 + 1);
    }
    // The sheet is painted with an empty plan on purpose: the elements are separate items above it
    // and would otherwise show twice.
    static_cast<TPlanSheetItem*>(grid_)->setPainting(PaintProjectPlan(p, Plan{}));
    topRuler_->setPixmap(QPixmap::fromImage(HorizontalRulerOf(p)));
    leftRuler_->setPixmap(QPixmap::fromImage(VerticalRulerOf(p)));
    fitScene();
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    placeRulers();
}

// The scene reaches from the origin to the farthest right and lower edge of the sheet and items,
// plus 20 pixels. A sheet 800 wide with an item ending at 950 gives 970. What lies left of or
// above the origin does not widen it, so the plan's zero stays at the scene's zero.
void TCreateZUF::fitScene()
{
    if (!grid_)
        return;
    QRectF all = grid_->boundingRect();
    for (const TShapeItem* item : std::as_const(items_))
        all |= item->sceneBoundingRect();
    scene_->setSceneRect(QRectF(0, 0, all.right() + 20, all.bottom() + 20));
}

// Pins each ruler in one direction only: the top one follows the visible upper edge but keeps x at
// 0, so its marks scroll sideways with the plan, and the left one does the reverse. The lower
// bound of 0 keeps them on the sheet. Scroll bars may call this before the rulers exist.
void TCreateZUF::placeRulers()
{
    if (!topRuler_)
        return;
    const QPointF origin = ScrollBox1->mapToScene(0, 0);
    topRuler_->setPos(0, std::max(0.0, origin.y()));
    leftRuler_->setPos(std::max(0.0, origin.x()), 0);
    // The view scrolls by moving what it showed: a pinned ruler's copy moved with it stayed
    // drawn across the plan («30…50» after a sideways scroll) until the next change.
    ScrollBox1->viewport()->update();
}

// Repaints the old selection plain and the new one highlighted; a name without an item clears the
// selection. Calling it with selected_ itself restores the highlight that a blink may have left
// off. Command states are not touched, so a caller that changes the selection has to update them.
void TCreateZUF::SelectShape(const QString& name)
{
    if (!selected_.isEmpty())
        refreshItem(selected_, false);
    selected_ = items_.contains(name) ? name : QString();
    if (!selected_.isEmpty())
        refreshItem(selected_, true);
}

void TCreateZUF::blink()
{
    // With another window active, such as one of this window's dialogs, the element stays in the
    // phase it was in.
    if (selected_.isEmpty() || !isActiveWindow())
        return;
    blinkOn_ = !blinkOn_;
    refreshItem(selected_, blinkOn_);
}

// The values follow the field order of ModelTexts, which this list must match. A window built
// without the model page has null fields, and these give empty texts.
ModelTexts TCreateZUF::results() const
{
    auto t = [](const QLineEdit* e) { return e ? e->text() : QString(); };
    return {t(EditLg_), t(EditNv_), t(EditLv_sr_), t(EditS_), t(EditRootS_), t(EditM_), t(EditB_), t(EditLgm_), t(EditA_)};
}

// Gathers what the enabling rules depend on. Without a project the element counts keep their
// defaults. Electrodes are counted even when the mode hides them, so the mode is passed beside the
// count. Whether a model exists is read from the result fields, so these must be filled or cleared
// before the commands are updated.
EditorState TCreateZUF::editorState() const
{
    EditorState s;
    s.P = const_cast<ProjectStore&>(store_).projectCount();
    if (project_) {
        s.C = int(plan_.contours.size());
        s.O = int(plan_.objects.size());
        s.G = int(plan_.conductors.size());
        s.V = int(plan_.electrodes.size());
        s.F = int(plan_.fences.size());
    }
    if (!selected_.isEmpty())
        s.selection = kindOfShape(selected_);
    s.electrodeMode = electrodeMode();
    s.lgFilled = EditLg_ && !EditLg_->text().isEmpty();
    s.lgmFilled = EditLgm_ && !EditLgm_->text().isEmpty();
    return s;
}

void TCreateZUF::UpdateMenuItems()
{
    const auto e = menuRules();
    // Rules for names that have no action are ignored, and an action the rules do not mention
    // keeps its state.
    for (auto it = e.begin(); it != e.end(); ++it)
        if (QAction* a = menu_.value(it.key()))
            a->setEnabled(it.value());
}

void TCreateZUF::UpdateToolButtons()
{
    const auto e = toolRules();
    for (auto it = e.begin(); it != e.end(); ++it) {
        // The OK button stands in the bottom row and not in buttons_, so it is found by its object
        // name.
        if (it.key() == QLatin1String("btnOK"))
            findChild<QPushButton*>(QStringLiteral("btnOK"))->setEnabled(it.value());
        else if (QToolButton* b = buttons_.value(it.key()))
            b->setEnabled(it.value());
    }
}

// Upper left position in metres, searched through all five lists; this relies on a shape name
// occurring in one list only. No match, including the empty name, gives (0, 0).
QPointF TCreateZUF::positionOf(const QString& s) const
{
    if (auto* c = find(plan_.contours, s)) return {c->left, c->top};
    if (auto* o = find(plan_.objects, s)) return {o->left, o->top};
    if (auto* g = find(plan_.conductors, s)) return {g->left, g->top};
    if (auto* v = find(plan_.electrodes, s)) return {v->left, v->top};
    if (auto* f = find(plan_.fences, s)) return {f->left, f->top};
    return {};
}

// The states depend on the position as well as on the selection, so this must run again after each
// move. The step of 1 only stands in while no project is open. The names that moveEnabling returns
// must all be tool buttons, because they are looked up without a test.
void TCreateZUF::UpdateMoveButtons()
{
    const QPointF at = positionOf(selected_);
    const auto e = moveEnabling(hasProject(), !selected_.isEmpty(), at.x(), at.y(), project_ ? project_->snap : 1);
    for (auto it = e.begin(); it != e.end(); ++it)
        buttons_.value(it.key())->setEnabled(it.value());
}

// The fields are emptied first because the rules read them: updated the other way round, commands
// that need a model would stay enabled without one. A window without the model page has null
// fields, which are skipped. This is also the usual way to bring all command states up to date
// after a change.
void TCreateZUF::ClearModelResults()
{
    for (QLineEdit* e : {EditLg_, EditNv_, EditLv_sr_, EditS_, EditRootS_, EditM_, EditB_, EditLgm_, EditA_})
        if (e)
            e->clear();
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
}

// Derives the quick-entry bar from its checked buttons: it disables everything, then enables what
// fits the present choice. With the mode off it stops after the first step and resets speed_.
void TCreateZUF::UpdateSpeedInputButtons()
{
    const bool on = button("btnSpeedVvod")->isChecked();
    for (const char* n : {"btnSpeedGorProv", "btnSpeedVertElek", "btnSpeedOgrada", "btnSpeedOneClick",
                          "btnSpeedTwoClick", "btnSpeedCepClick", "btnSpeedOrientProd", "btnSpeedOrientPoper",
                          "lblSpeedL"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(n)))
            w->setEnabled(false);
    // The field's parent is switched and not the field alone, so whatever stands beside it in that
    // widget follows.
    EditSpeedL->parentWidget()->setEnabled(false);
    if (!on) {
        speed_.reset(false, SpeedWay::OneClick, false);
        return;
    }
    // The electrode button can still be down in a mode without electrodes. It then counts as a
    // line kind, and SpeedInputClick draws the same conclusion from the button being disabled and
    // enters a conductor.
    const bool lines = button("btnSpeedGorProv")->isChecked() || button("btnSpeedOgrada")->isChecked() ||
                       (button("btnSpeedVertElek")->isChecked() && !electrodeMode());
    button("btnSpeedGorProv")->setEnabled(true);
    button("btnSpeedOgrada")->setEnabled(true);
    button("btnSpeedOneClick")->setEnabled(true);
    button("btnSpeedVertElek")->setEnabled(electrodeMode());
    button("btnSpeedTwoClick")->setEnabled(lines);
    button("btnSpeedCepClick")->setEnabled(lines);
    const SpeedWay way = button("btnSpeedTwoClick")->isChecked() ? SpeedWay::TwoClicks
                         : button("btnSpeedCepClick")->isChecked() ? SpeedWay::Chain
                                                                   : SpeedWay::OneClick;
    speed_.reset(true, way, lines);
    const bool one = button("btnSpeedOneClick")->isChecked();
    // An orientation has to be given only for a line entered with one click; with two points it
    // follows from the points. The length field below goes by the one-click way alone, so it also
    // serves electrodes.
    button("btnSpeedOrientProd")->setEnabled(lines && one);
    button("btnSpeedOrientPoper")->setEnabled(lines && one);
    findChild<QWidget*>(QStringLiteral("lblSpeedL"))->setEnabled(one);
    EditSpeedL->parentWidget()->setEnabled(one);
}

// Every change of the plan: the rulers back in front, the model emptied, the commands anew.
void TCreateZUF::afterChange()
{
    fitScene();
    placeRulers();
    afterPlanChange();
}

// The hook for windows derived from this one: here a changed plan just empties the model, while an
// override can recalculate instead.
void TCreateZUF::afterPlanChange() { ClearModelResults(); }

// The common end of a write that did not succeed. It tells the reason and then shows what is
// stored, so that the screen never keeps a change the database refused.
void TCreateZUF::storeFailed()
{
    if (store_.staleRefusal()) {
        // Another copy deleted the project or an element since the plan was read: named, and the
        // plan shown as stored now (the project gone, the one shown after a delete).
        msg::error(store_.lastError());
        if (!project_ || !store_.project(project_->kod))
            return showLastProject();
        reloadPlan();
        syncItems();
        return afterChange();
    }
    // A fault of the database file (a full disk, a file another copy holds) in the words every save uses.
    const QString fault = dberr::faultMessageOfText(store_.lastError());
    // A fault that is recognised gets its own wording; for others the general sentence is shown
    // with the store's text put in.
    msg::error(!fault.isEmpty() ? fault
                                : QStringLiteral("Ошибка записи проекта в базу данных: %1. Проект оставлен без изменений.")
                                      .arg(store_.lastError()));
    reloadPlan();
    syncItems();
    afterChange();
}

// The common end of a write. The name to select comes as a pointer because the store fills it in
// during the write, and the write is often an argument of this very call: the address is the same
// before and after, whereas a copy might be taken too early. Null leaves the selection as it is.
void TCreateZUF::afterWrite(bool ok, const QString* select)
{
    if (!ok)
        return storeFailed();
    reloadPlan();
    syncItems();
    if (select)
        SelectShape(*select);
    afterChange();
}

// Empties the window for the state without a project. project_ must be reset before the sheet is
// drawn, or the old project's grid would be painted again. The command states are not updated
// here; callers follow with ClearModelResults.
void TCreateZUF::showNoProject()
{
    project_.reset();
    plan_ = {};
    FreeProjectShapes();
    // Quick entry writes into the open project.
    button("btnSpeedVvod")->setChecked(false);
    UpdateSpeedInputButtons();
    EditProjectName->clear();
    DBEditScale->clear();
    DrawGridAndRulers();
}

// Opens a project by its number, also to reload the present one after its settings changed. Only a
// project that is really found is remembered in lastKod_. ClearModelResults comes last in both
// cases, since a model belongs to the plan it was calculated from and the commands must fit the
// new state.
void TCreateZUF::openProject(qint64 kod)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    project_ = store_.project(kod);
    if (!project_) {
        showNoProject();
    } else {
        lastKod_ = kod;
        loadShapes();
    }
    QApplication::restoreOverrideCursor();
    ClearModelResults();
}

// --- showing and closing -----------------------------------------------------------------------
void TCreateZUF::showEvent(QShowEvent* e)
{
    // Each showing loads the project afresh, because closing the window frees its items.
    QDialog::showEvent(e);
    FormActivate();
}

void TCreateZUF::loadShapes() { LoadProjectShapes(); }

// The same window serves both modes in turn, so the type text and the greyed electrode fields are
// set at each showing and not in the constructor.
void TCreateZUF::FormActivate()
{
    const bool rods = electrodeMode();
    EditTipZU->setText(rods ? kGridRodsType : kGridType);
    EditTipZU->setToolTip(EditTipZU->text());
    for (QWidget* w : {static_cast<QWidget*>(lblNv_), static_cast<QWidget*>(EditNv_), static_cast<QWidget*>(lblLv_sr_),
                       static_cast<QWidget*>(EditLv_sr_), static_cast<QWidget*>(lblA_), static_cast<QWidget*>(EditA_)})
        w->setEnabled(rods);
    showLastProject();
}

// Reopens the project shown last if it is still stored, else the first in the list. With projects
// 3, 5 and 9 and 5 shown last, 5 comes back; once 5 is deleted, 3 opens. Zero stands for no
// project found. Quick entry ends switched off whichever way is taken.
void TCreateZUF::showLastProject()
{
    const auto list = store_.projects();
    qint64 kod = 0;
    for (const ProjectSettings& p : list)
        if (p.kod == lastKod_)
            kod = p.kod;
    if (!kod && !list.empty())
        kod = list.front().kod;
    if (kod) {
        openProject(kod);
    } else {
        // Only what needs no project is offered.
        showNoProject();
        ClearModelResults();
    }
    button("btnSpeedVvod")->setChecked(false);
    UpdateSpeedInputButtons();
}

// Accepting and rejecting both come through here, so the items are freed in either case. The
// result fields are left filled, and ShowCreateZU reads them after the window has closed.
void TCreateZUF::done(int result)
{
    FormDeactivate();
    QDialog::done(result);
}

void TCreateZUF::FormDeactivate()
{
    FreeProjectShapes();
    button("btnSpeedVvod")->setChecked(false);
    UpdateSpeedInputButtons();
}

// --- pointer -----------------------------------------------------------------------------------
void TCreateZUF::planPress(QPoint px, Qt::MouseButton button, const QString& shape)
{
    // With quick entry on, a press enters an element whichever button was used. Otherwise it
    // selects the element under the cursor, and the left button begins a drag while another opens
    // the context menu of its kind.
    if (!project_)
        return;
    if (this->button("btnSpeedVvod")->isChecked()) {
        // Brings the coordinate fields to the point pressed, because the entry below reads its
        // position from their texts. They hold the raw position; SpeedInputClick does the
        // snapping.
        planMove(px);
        SpeedInputClick(num::parseOr(EditTekX->text(), 0), num::parseOr(EditTekY->text(), 0));
        return;
    }
    if (shape.isEmpty())
        return;  // the empty grid changes nothing
    SelectShape(shape);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
    if (button == Qt::LeftButton) {
        dragging_ = true;
        dragStart_ = dragLast_ = px;
        dragRect_ = items_.value(shape)->sceneBoundingRect().toRect();
        return;
    }
    // The name comes from an existing item, so its kind can be taken without a test.
    if (QMenu* pop = popups_.value(*kindOfShape(shape)))
        pop->popup(ScrollBox1->viewport()->mapToGlobal(ScrollBox1->mapFromScene(px)));
}

// Has two tasks: during a drag it moves a dotted frame and leaves both the element and the
// coordinate fields alone; otherwise it writes the cursor's position and the nearest snap point in
// metres.
void TCreateZUF::planMove(QPoint px)
{
    if (dragging_) {
        // The frame is made at the first move and not at the press, so a plain click does not
        // flash one.
        if (!dragFrame_) {
            dragFrame_ = scene_->addRect(dragRect_, QPen(Qt::black, 1, Qt::DotLine));
            dragFrame_->setZValue(1e8);
        }
        // The shift is always applied to the rectangle taken at the press. Adding up single steps
        // would let the frame drift from the cursor.
        dragFrame_->setRect(dragRect_.translated(px - dragStart_));
        dragLast_ = px;
        return;
    }
    if (!project_)
        return;
    const double x = draw::PixelsToMeters(px.x(), project_->scale), y = draw::PixelsToMeters(px.y(), project_->scale);
    EditTekX->setText(num::general(x));
    EditTekY->setText(num::general(y));
    EditTekX1->setText(num::general(draw::SnapToStep(x, project_->snap)));
    EditTekY1->setText(num::general(draw::SnapToStep(y, project_->snap)));
}

// Ends a drag with one write of the new position. The drag state and the frame are cleared before
// any early return, so neither can outlive the button.
void TCreateZUF::planRelease(QPoint px)
{
    const bool was = dragging_;
    dragging_ = false;
    delete dragFrame_;
    dragFrame_ = nullptr;
    // A press and release in one place changes nothing: no write, the model kept.
    if (!was || px == dragStart_ || !project_ || selected_.isEmpty())
        return;
    const QPoint d = px - dragStart_;
    const int s = project_->scale;
    // The shift is added in pixels and the sum turned into snapped metres, so the element lands on
    // the grid even if it started off it. Negative results become 0: an element at 2 m dragged 5 m
    // to the left would come to -3 and is put at 0.
    auto moved = [&](double left, double top) {
        const double l = draw::PixelsToMetersSnapped(draw::MetersToPixels(s, left) + d.x(), s, true, project_->snap);
        const double t = draw::PixelsToMetersSnapped(draw::MetersToPixels(s, top) + d.y(), s, true, project_->snap);
        return QPointF(std::max(0.0, l), std::max(0.0, t));
    };
    const QString& n = selected_;
    const Kind kind = *kindOfShape(n);
    const QPointF from = positionOf(n);
    const QPointF to = moved(from.x(), from.y());
    // A shape name is the kind's prefix followed by the record's number; cutting off the prefix
    // leaves the number the store needs.
    const qint64 kod = n.mid(shapePrefix(kind).size()).toLongLong();
    if (!store_.moveElements(*project_, {{kind, kod, to.x(), to.y()}}))
        return storeFailed();
    reloadPlan();
    refreshItem(n, true);
    afterChange();
}

// The vertical shift comes first in the argument list. Both are in metres.
void TCreateZUF::MoveSelected(double dY, double dX)
{
    if (selected_.isEmpty() || !project_)
        return;
    const double s = project_->snap;
    const Kind kind = *kindOfShape(selected_);
    const QString& n = selected_;
    const QPointF at = positionOf(n);
    const double x = at.x(), y = at.y();
    const qint64 kod = n.mid(shapePrefix(kind).size()).toLongLong();
    // The sum is snapped and not the shift, so an element lying off the grid, as a duplicate may,
    // comes onto it with its first step.
    if (!store_.moveElements(*project_, {{kind, kod, draw::SnapToStep(x + dX, s), draw::SnapToStep(y + dY, s)}}))
        return storeFailed();
    reloadPlan();
    refreshItem(n, true);
    afterChange();
}

// --- project commands --------------------------------------------------------------------------
void TCreateZUF::guardProjectName(TProjForm* d, std::optional<qint64> editing)
{
    // A project keeps the name it has, also where a database written earlier holds it twice.
    const QString own = editing && project_ ? project_->name : QString();
    // The form is kept between uses, so this check replaces the one left by the previous command.
    // It returns the name of the project that holds the typed one, or nothing if the name is free.
    // When editing, the project's own number is left out of the search; for a new project nothing
    // is.
    d->nameHolder = [this, editing, own](const QString& name) -> std::optional<QString> {
        if (editing && savename::sameName(name, own)) return std::nullopt;
        const auto holder = store_.projectNamed(name, editing);
        return holder ? std::optional<QString>(holder->name) : std::nullopt;
    };
}

void TCreateZUF::mnCreateProjClick()
{
    TProjForm* d = projForm();
    d->fillDefaults(store_.projectCount());
    guardProjectName(d, std::nullopt);
    std::optional<qint64> kod;
    // The defaults are filled in before the loop, so a form opened again after a name clash still
    // shows what was typed. The loop repeats for that reason alone; cancelling leaves at once and
    // other failures go on to storeFailed.
    do {
        if (!run(d))
            return;
        kod = store_.createProject(d->settings(), true);
    } while (!kod && nameTakenSaid());
    if (!kod)
        return storeFailed();
    openProject(*kod);
}

bool TCreateZUF::nameTakenSaid()
{
    // Another copy saved a project under the name since the dialog looked: told, and the dialog
    // opens again with what was typed.
    if (!store_.nameTakenBy())
        return false;
    msg::error(store_.lastError());
    return true;
}

void TCreateZUF::mnOpenProjClick()
{
    TOpenForm* d = openForm();
    const auto list = store_.projects();
    // The form calls this back for the picture of a listed project. It reads that project's plan
    // on demand; one that has vanished since the list was read gives an empty picture.
    d->setProjects(list, project_ ? project_->kod : 0, [this](qint64 kod) {
        TOpenForm::Picture pic;
        auto p = store_.project(kod);
        if (!p)
            return pic;
        pic.plan = PaintProjectPlan(&*p, store_.loadPlan(kod));
        pic.top = HorizontalRulerOf(&*p);
        pic.left = VerticalRulerOf(&*p);
        return pic;
    }, projectTypes(list));
    if (!run(d) || !d->chosen())
        return;
    // The project as the list showed it, read whole with its plan in one hold of the file.
    const std::optional<ProjectSettings> listed = d->chosenProject();
    if (const std::optional<db::FaultNote> fault = db::holdReads()) {
        msg::error(dberr::faultMessage(fault->error, false));
        return;
    }
    // The list may also show a type text, which is not a value of the settings. It is passed along
    // as a pair, the text shown and the one worked out now, so that a changed type is noticed too.
    // If projectTypes returns nothing, value(0) gives an empty text.
    std::vector<ProjectStore::ShownValue> more;
    if (!d->chosenType().isEmpty())
        more.push_back({QStringLiteral("Тип ЗУ"), d->chosenType(), projectTypes({*listed}).value(0)});
    if (const std::optional<QString> changed = store_.changedSince(*listed, ProjectStore::Act::Open, more)) {
        msg::error(*changed);
        return;
    }
    openProject(listed->kod);
}

// Saves the edited settings against the ones shown. A name clash reopens the form, a project
// changed or deleted elsewhere is reported and the stored state shown, and other failures go to
// storeFailed.
void TCreateZUF::mnEditProjClick()
{
    if (!project_)
        return;
    TProjForm* d = projForm();
    d->fillFrom(*project_);
    guardProjectName(d, project_->kod);
    ProjectSettings p;
    bool ok = false;
    do {
        if (!run(d))
            return;
        p = d->settings();
        // The form's settings belong to no record, so the project's number is put back before the
        // write.
        p.kod = project_->kod;
        ok = store_.updateProject(p, true, *project_);
    } while (!ok && nameTakenSaid());
    if (!ok && store_.staleRefusal())
        return projectRefusedSaid();
    if (!ok)
        return storeFailed();
    // A full reopening, because a new scale or snap changes the pictures of all elements, the grid
    // and the rulers.
    openProject(p.kod);
}

void TCreateZUF::mnDeleteProjClick()
{
    if (!project_)
        return;
    // The question comes once the file and the project are known to be the ones shown.
    if (const std::optional<db::FaultNote> replaced = db::replacedFault()) {
        msg::error(dberr::faultMessage(replaced->error, true));
        return;
    }
    if (projectChangedSaid(ProjectStore::Act::Delete))
        return;
    if (msg::question(QStringLiteral("Удалить текущий проект?")) != msg::Answer::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The project to show afterwards is chosen while the doomed one is still in the list: the next
    // one, or the previous one if it is the last. Of 3, 5 and 9, deleting 5 leads to 9 and
    // deleting 9 leads to 5; deleting a sole project gives 0, which means none.
    const auto list = store_.projects();
    qint64 next = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].kod == project_->kod)
            next = i + 1 < list.size() ? list[i + 1].kod : i > 0 ? list[i - 1].kod : 0;
    const bool ok = store_.deleteProject(project_->kod, *project_);
    QApplication::restoreOverrideCursor();
    if (!ok && store_.staleRefusal())
        return projectRefusedSaid();
    if (!ok)
        return storeFailed();
    if (next)
        openProject(next);
    else {
        showNoProject();
        ClearModelResults();
    }
}

void TCreateZUF::projectRefusedSaid()
{
    msg::error(store_.lastError());
    showLastProject();  // as stored now
}

// True means that the command must stop and the user has been told why. A replaced database file
// is tested first, and then the window is left as it stands; if only the project differs from the
// one shown, the stored state is loaded.
bool TCreateZUF::projectChangedSaid(ProjectStore::Act act)
{
    if (const std::optional<db::FaultNote> replaced = db::replacedFault()) {
        msg::error(dberr::faultMessage(replaced->error, true));
        return true;
    }
    const std::optional<QString> changed = store_.changedSince(*project_, act);
    if (!changed)
        return false;
    msg::error(*changed);
    showLastProject();  // as stored now
    return true;
}

void TCreateZUF::mnSaveAsProjClick()
{
    if (!project_)
        return;
    // The name is asked once the project copied is known to be the one shown.
    if (projectChangedSaid(ProjectStore::Act::Copy))
        return;
    // A project of the name typed is replaced by the copy, when the user says so.
    std::optional<qint64> kod;
    bool stale = false;
    // The first lambda finds the project that a typed name would replace, the second writes the
    // copy. The name offered is the present one with _1 added. kod and stale are set anew at each
    // write, so after the call they describe the last one, and the returned flag tells whether the
    // copy was made.
    savename::askAndWrite(
        QStringLiteral("Сохранить как..."), QStringLiteral("Наименование проекта:"), project_->name + QStringLiteral("_1"),
        QStringLiteral("Проект"), [this](const QString& typed) { return store_.replacedBy(typed, project_->kod); },
        [this, &kod, &stale](const QString& name, savename::Answered& answered) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            kod = store_.saveAs(project_->kod, name, std::nullopt, &answered, *project_);
            QApplication::restoreOverrideCursor();
            stale = !kod && store_.staleRefusal();
            if (stale)
                msg::error(store_.lastError());
            else if (!kod && !answered.met)
                storeFailed();
            return kod.has_value();
        });
    // Reloading waits until the name dialog is over; the write itself only reports the refusal.
    if (stale)
        showLastProject();
    if (kod)
        openProject(*kod);
}

// --- element commands --------------------------------------------------------------------------
PlanPainting TCreateZUF::DrawProjectPlan(bool editMode) const
{
    return PaintProjectPlan(project_ ? &*project_ : nullptr, plan_, editMode ? selected_ : QString());
}

std::vector<QPointF> TCreateZUF::contourCornersAbsolute(const Contour& c) const { return absoluteCorners(c); }

namespace {
// Before the rulers have been drawn there is no item, and the dialogs get a null image.
QImage rulerOf(const QGraphicsPixmapItem* item) { return item ? item->pixmap().toImage() : QImage(); }
}  // namespace

// Runs the dialog for a new element and writes the result; the newly written element ends up
// selected. A contour has its own form and returns early, the other kinds share one path and may
// create a whole group from a single dialog.
void TCreateZUF::addElement(Kind kind)
{
    if (!project_)
        return;
    const ProjectSettings& p = *project_;
    const double snap = p.snap;
    if (kind == Kind::Region) {
        TRegionFm* d = regionForm();
        d->setPlan(p.scale, snap, DrawProjectPlan(false), rulerOf(topRuler_), rulerOf(leftRuler_));
        d->clearTables();
        if (!run(d))
            return;
        Contour c;
        // A polygon is stored as an origin and corners counted from it, both worked out by
        // storeCorners. The other form is a rectangle given by its corner and two sides; a field
        // that cannot be read counts as 0.
        if (d->polygon()) {
            const StoredCorners s = storeCorners(cornersOf(d->vertexRows()), snap);
            c.left = s.left;
            c.top = s.top;
            c.corners = s.corners;
        } else {
            c.left = draw::SnapToStep(num::parseOr(d->EditX->text(), 0), snap);
            c.top = draw::SnapToStep(num::parseOr(d->EditY->text(), 0), snap);
            c.L = num::parseOr(d->EditL->text(), 0);
            c.S = num::parseOr(d->EditS->text(), 0);
        }
        // The shape's name comes with the write.
        return afterWrite(store_.addContour(p, c), &c.shape);
    }
    TElementDlg* d = elementForm(kind);
    d->setPlan(p.scale, snap, DrawProjectPlan(false), rulerOf(topRuler_), rulerOf(leftRuler_));
    d->prepareAdd();
    if (kind == Kind::Object)
        static_cast<TObjectFm*>(d)->ObjectKodObj = -1;
    if (!run(d))
        return;
    const ElementInput in = d->input();
    // One position per element of the group, starting at the point entered and going on by the
    // steps dx and dy.
    const auto places = groupPositions(in.x, in.y, in.count, in.dx, in.dy, snap);
    QString last;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const double x = places[k].x(), y = places[k].y();
        bool ok = true;
        switch (kind) {
        case Kind::Object: {
            PlanObject o{0, {}, in.name, x, y, in.L, in.S, in.color, in.forma, -1};
            // Members of a group are told apart by number: a name N with a count of 3 gives N 1, N
            // 2 and N 3. A single object keeps the name as typed.
            if (places.size() > 1 || in.count > 1)
                o.name = in.name + QLatin1Char(' ') + QString::number(k + 1);
            ok = store_.addObject(p, o);
            last = o.shape;
            break;
        }
        case Kind::GorProv: {
            Segment g{0, {}, x, y, in.L, in.orient};
            ok = store_.addConductor(p, g);
            last = g.shape;
            break;
        }
        case Kind::Ograda: {
            Segment f{0, {}, x, y, in.L, in.orient};
            ok = store_.addFence(p, f);
            last = f.shape;
            break;
        }
        case Kind::VertElek: {
            Electrode e{0, {}, x, y, in.L};
            ok = store_.addElectrode(p, e);
            last = e.shape;
            break;
        }
        case Kind::Region: break;
        }
        // The elements are written one by one, so a failure ends the series but those before it
        // are not taken back here. storeFailed reloads the plan and thereby shows them.
        if (!ok)
            return storeFailed();
    }
    afterWrite(true, &last);
}

// Works only on a selection of the kind asked for. With nothing selected there is no kind to
// compare, so the command does nothing. The present values go into the dialog and are written back
// with the same number and shape name.
void TCreateZUF::editElement(Kind kind)
{
    if (!project_ || kindOfShape(selected_) != kind)
        return;
    const ProjectSettings& p = *project_;
    const double snap = p.snap;
    const QString name = selected_;
    bool ok = true;
    if (kind == Kind::Region) {
        const Contour* c = contourOf(name);
        TRegionFm* d = regionForm();
        d->setPlan(p.scale, snap, DrawProjectPlan(true), rulerOf(topRuler_), rulerOf(leftRuler_));
        d->clearTables();
        if (c->polygon()) {
            d->RegionForma = 1;
            TableRows rows;
            // The table shows plan coordinates, while the corners are stored relative to the
            // origin: an origin at 10 and a corner at 2.5 give 12.5.
            for (const QPointF& k : c->corners)
                rows.push_back({num::format("0.###", c->left + k.x()), num::format("0.###", c->top + k.y())});
            d->setVertexRows(rows);
        } else {
            d->RegionForma = 0;
            d->EditX->setText(num::general(c->left));
            d->EditY->setText(num::general(c->top));
            d->EditL->setText(num::general(c->L));
            d->EditS->setText(num::general(c->S));
        }
        if (!run(d))
            return;
        Contour e = *c;
        if (d->polygon()) {
            const StoredCorners s = storeCorners(cornersOf(d->vertexRows()), snap);
            e.left = s.left;
            e.top = s.top;
            e.corners = s.corners;
            // A contour keeps the data of one form only. Switching from rectangle to polygon
            // zeroes the sides here, and the other branch clears the corners, so nothing of the
            // former shape is left in the record.
            e.L = e.S = 0;
        } else {
            e.left = draw::SnapToStep(num::parseOr(d->EditX->text(), 0), snap);
            e.top = draw::SnapToStep(num::parseOr(d->EditY->text(), 0), snap);
            e.L = num::parseOr(d->EditL->text(), 0);
            e.S = num::parseOr(d->EditS->text(), 0);
            e.corners.clear();
        }
        ok = store_.updateContour(p, e);
    } else {
        TElementDlg* d = elementForm(kind);
        d->setPlan(p.scale, snap, DrawProjectPlan(true), rulerOf(topRuler_), rulerOf(leftRuler_));
        ElementInput v;
        // Fills the dialog's input for whichever kind the name belongs to. Values that the kind
        // does not have stay empty or zero, and the count is 1 with no steps, since an edit
        // concerns a single element.
        if (auto* o = find(plan_.objects, name)) {
            v = {o->left, o->top, o->L, o->S, o->name, o->color, o->forma, {}, 1, 0, 0};
            static_cast<TObjectFm*>(d)->ObjectKodObj = o->kodObj;
        } else if (auto* g = find(plan_.conductors, name)) {
            v = {g->left, g->top, g->L, 0, {}, 0, {}, g->orient, 1, 0, 0};
        } else if (auto* f = find(plan_.fences, name)) {
            v = {f->left, f->top, f->L, 0, {}, 0, {}, f->orient, 1, 0, 0};
        } else if (auto* e = find(plan_.electrodes, name)) {
            v = {e->left, e->top, e->L, 0, {}, 0, {}, {}, 1, 0, 0};
        }
        d->prepareEdit(v);
        if (!run(d))
            return;
        const ElementInput in = d->input();
        const double x = draw::SnapToStep(in.x, snap), y = draw::SnapToStep(in.y, snap);
        if (auto* o = find(plan_.objects, name))
            ok = store_.updateObject(p, {o->kod, o->shape, in.name, x, y, in.L, in.S, in.color, in.forma,
                                      static_cast<TObjectFm*>(d)->ObjectKodObj});
        else if (auto* g = find(plan_.conductors, name))
            ok = store_.updateConductor(p, {g->kod, g->shape, x, y, in.L, in.orient});
        else if (auto* f = find(plan_.fences, name))
            ok = store_.updateFence(p, {f->kod, f->shape, x, y, in.L, in.orient});
        else if (auto* e = find(plan_.electrodes, name))
            ok = store_.updateElectrode(p, {e->kod, e->shape, x, y, in.L});
    }
    if (!ok)
        return storeFailed();
    // The shape name does not change with an edit, so redrawing that one item is enough and it
    // keeps its stacking level.
    reloadPlan();
    refreshItem(name, true);
    afterChange();
}

// Goes through the kinds in the given order and selects the last record of the first kind that has
// one on the plan. The items_ test passes over electrodes that the mode hides. If no kind
// qualifies, nothing is selected.
void TCreateZUF::selectLastOf(const std::vector<Kind>& order)
{
    for (Kind k : order) {
        QString last;
        switch (k) {
        case Kind::Region: if (!plan_.contours.empty()) last = plan_.contours.back().shape; break;
        case Kind::Object: if (!plan_.objects.empty()) last = plan_.objects.back().shape; break;
        case Kind::GorProv: if (!plan_.conductors.empty()) last = plan_.conductors.back().shape; break;
        case Kind::VertElek: if (!plan_.electrodes.empty()) last = plan_.electrodes.back().shape; break;
        case Kind::Ograda: if (!plan_.fences.empty()) last = plan_.fences.back().shape; break;
        }
        if (!last.isEmpty() && items_.contains(last)) {
            SelectShape(last);
            return;
        }
    }
    SelectShape({});
}

// The number is taken from the selected name before the selection is cleared. After the reload
// syncItems removes the item, and a neighbour is selected in an order that depends on the kind
// deleted, so that the command can be repeated.
void TCreateZUF::deleteElement(Kind kind)
{
    if (!project_ || kindOfShape(selected_) != kind)
        return;
    const qint64 kod = selected_.mid(shapePrefix(kind).size()).toLongLong();
    if (!store_.deleteElements(*project_, kind, {kod}))
        return storeFailed();
    selected_.clear();
    reloadPlan();
    syncItems();
    selectLastOf(reselectOrder(kind));
    afterChange();
}

void TCreateZUF::cloneElement(Kind kind)
{
    if (!project_ || kindOfShape(selected_) != kind)
        return;
    const ProjectSettings& p = *project_;
    bool ok = true;
    QString made;
    // The copy lies 5 m to the right of and below the source, not snapped.
    auto clone = [&](const auto& list, auto add) {
        if (auto* source = find(list, selected_)) {
            auto copy = *source;
            copy.left += 5;
            copy.top += 5;
            ok = (store_.*add)(p, copy);
            made = copy.shape;
        }
    };
    // All five lists are tried, but the selected name occurs in one of them only, so a single add
    // takes place. The duplicate starts out with its source's shape name, and `made` is read after
    // the add has given it a new one. An electrode at (12, 7.5) is duplicated to (17, 12.5).
    clone(plan_.contours, &ProjectStore::addContour);
    clone(plan_.objects, &ProjectStore::addObject);
    clone(plan_.conductors, &ProjectStore::addConductor);
    clone(plan_.electrodes, &ProjectStore::addElectrode);
    clone(plan_.fences, &ProjectStore::addFence);
    afterWrite(ok, &made);
}

// Meant for conductors and electrodes: any kind other than GorProv would be given the electrodes'
// numbers. `any` is the caller's word that there is something to delete.
void TCreateZUF::deleteAllOf(Kind kind, bool any)
{
    if (!project_ || !any)
        return;
    SelectShape({});
    // The ones the plan shows: one another copy added since stays, and shows.
    std::vector<qint64> kods;
    if (kind == Kind::GorProv)
        for (const Segment& g : plan_.conductors) kods.push_back(g.kod);
    else
        for (const Electrode& e : plan_.electrodes) kods.push_back(e.kod);
    if (!store_.deleteElements(*project_, kind, kods))
        return storeFailed();
    reloadPlan();
    syncItems();
    selectLastOf(reselectOrderAfterAll(kind));
    afterChange();
}

void TCreateZUF::mnDeleteGorProvAllClick() { deleteAllOf(Kind::GorProv, !plan_.conductors.empty()); }
void TCreateZUF::mnDeleteVertElekAllClick() { deleteAllOf(Kind::VertElek, !plan_.electrodes.empty()); }

void TCreateZUF::mnRegionSendToBackClick()
{
    TShapeItem* item = items_.value(selected_);
    if (!item || item->kind() != Kind::Region)
        return;
    // Goes one level below the lowest item, counting from 0: the first contour sent back gets -1,
    // the next -2, both still far above the sheet. The level lives in the item alone and is not
    // stored, so it is gone once the items are rebuilt.
    double bottom = 0;
    for (TShapeItem* i : std::as_const(items_))
        bottom = std::min(bottom, i->zValue());
    item->setZValue(bottom - 1);
}

// Numbers the items from 1 upwards with contours lowest, then fences, objects, conductors and
// electrodes. This differs from the order after loading, where the fences lie below the contours.
// Records without an item use up no level. Redrawing the sheet also scrolls the plan back to its
// origin.
void TCreateZUF::mnRangeElementClick()
{
    double z = 1;
    auto raise = [&](const QString& shape) {
        if (TShapeItem* i = items_.value(shape))
            i->setZValue(z++);
    };
    for (const Contour& c : plan_.contours) raise(c.shape);
    for (const Segment& f : plan_.fences) raise(f.shape);
    for (const PlanObject& o : plan_.objects) raise(o.shape);
    for (const Segment& g : plan_.conductors) raise(g.shape);
    if (electrodeMode())
        for (const Electrode& e : plan_.electrodes) raise(e.shape);
    if (project_)
        EditProjectName->setText(project_->name);
    DrawGridAndRulers();
    SelectShape(selected_);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
}

// --- whole-scheme transformations --------------------------------------------------------------
void TCreateZUF::mnLinkToGridClick()
{
    if (!project_)
        return;
    // A shift of zero leaves only the snapping, so each element goes to its grid position. No name
    // is passed to afterWrite, and the selection stays.
    const auto moves = schemeMoves(plan_, 0, 0, project_->snap);
    afterWrite(store_.moveElements(*project_, moves));
}

void TCreateZUF::mnSdvigClick()
{
    if (!project_)
        return;
    TSdvigFrm* d = sdvigForm();
    if (!run(d))
        return;
    // The moves are worked out for the whole plan and checked before anything is written, so a
    // refused shift leaves the scheme as it was.
    const auto moves = schemeMoves(plan_, d->dX(), d->dY(), project_->snap);
    if (const auto why = ShiftRefusal(moves)) {
        msg::error(*why);
        return;
    }
    afterWrite(store_.moveElements(*project_, moves));
}

void TCreateZUF::mnVertElekEqualClick()
{
    if (!project_ || plan_.electrodes.empty())
        return;
    std::vector<double> lengths;
    // Runs parallel to plan_.electrodes, so an index returned by applyLengths below picks both the
    // electrode's number and its new length. Only the electrodes listed there are written.
    for (const Electrode& e : plan_.electrodes)
        lengths.push_back(e.L);
    const auto items = lengthItems(lengths);
    TVertEqFm* d = vertEqForm();
    // The selected electrode's length, or the last one's.
    const Electrode* current = find(plan_.electrodes, selected_);
    d->setItems(items, current ? current->L : lengths.back());
    if (!run(d))
        return;
    const auto changed = applyLengths(lengths, items, d->ticked(), d->newLength());
    std::vector<std::pair<qint64, double>> writes;
    for (int i : changed)
        writes.emplace_back(plan_.electrodes[i].kod, lengths[i]);
    afterWrite(store_.setElectrodeLengths(*project_, writes));
}

void TCreateZUF::mnRegionInsVertElekClick()
{
    const Contour* c = contourOf(selected_);
    if (!project_ || !c)
        return;
    InsVertInput in;
    in.snap = project_->snap;
    in.contour = absoluteCorners(*c);
    // For a rectangle the perimeter comes from its sides: 20 by 15 gives 2 * 20 + 2 * 15 = 70. A
    // polygon's is measured along its corners.
    in.perimeter = c->polygon() ? ContourPerimeter(c->corners) : r3(2 * c->L + 2 * c->S);
    for (const Electrode& e : plan_.electrodes)
        in.electrodes.emplace_back(e.left, e.top);
    for (const Segment& g : plan_.conductors)
        in.conductors.emplace_back(g.start(), g.end());
    TInsVertF* d = insVertForm();
    // The length offered is that of the last electrode in the plan, or 3 while there is none.
    d->setInput(in, project_->scale, DrawProjectPlan(true), rulerOf(topRuler_), rulerOf(leftRuler_),
                plan_.electrodes.empty() ? QStringLiteral("3") : num::general(plan_.electrodes.back().L));
    if (!run(d))
        return;
    std::vector<Electrode> rods;
    for (const InsVertPosition& p : d->result().added)
        rods.push_back({0, {}, p.x, p.y, p.L});
    addSnappedElectrodes(rods);
}

// Takes a copy of each electrode, moves it onto the grid and writes it; the copy receives its
// shape name from the store. The plan is reloaded once at the end. The last one is selected only
// if it has an item, which it lacks in a mode that hides electrodes. An empty list still leads to
// afterChange and so drops the model.
void TCreateZUF::addSnappedElectrodes(const std::vector<Electrode>& rods)
{
    QString last;
    for (Electrode e : rods) {
        e.left = draw::SnapToStep(e.left, project_->snap);
        e.top = draw::SnapToStep(e.top, project_->snap);
        if (!store_.addElectrode(*project_, e))
            return storeFailed();
        last = e.shape;
    }
    reloadPlan();
    syncItems();
    if (!last.isEmpty() && items_.contains(last))
        SelectShape(last);
    afterChange();
}

// --- quick entry -------------------------------------------------------------------------------
void TCreateZUF::SpeedInputClick(double xm, double ym)
{
    // Takes the point in metres as read from the cursor fields and snaps it here. Depending on the
    // bar it writes an electrode, a conductor or a fence section.
    if (!project_)
        return;
    const double snap = project_->snap;
    const double x = draw::SnapToStep(xm, snap), y = draw::SnapToStep(ym, snap);
    // Both conditions are needed: outside electrode mode the button may still be down but is
    // disabled, and the click then enters a conductor.
    const bool rods = button("btnSpeedVertElek")->isChecked() && button("btnSpeedVertElek")->isEnabled();
    const bool fence = button("btnSpeedOgrada")->isChecked();
    const bool oneClick = button("btnSpeedOneClick")->isChecked() || rods;
    Segment seg;
    bool ok = true;
    QString made;
    if (rods) {
        if (!CheckPositiveFloat(EditSpeedL, QStringLiteral("длины вертикального электрода"), true))
            return;
        Electrode e{0, {}, x, y, num::parseOr(EditSpeedL->text(), 0)};
        ok = store_.addElectrode(*project_, e);
        made = e.shape;
    } else {
        if (oneClick) {
            const QString name = fence ? QStringLiteral("длины участка ограждения")
                                       : QStringLiteral("длины горизонтального проводника");
            if (!CheckPositiveFloat(EditSpeedL, name, true))
                return;
            // With one click the point is the start and the field gives the length: a click at (3,
            // 4) with 10 in the field and the lengthwise button down gives a segment from (3, 4),
            // 10 m long, along the plan.
            seg = {0, {}, x, y, num::parseOr(EditSpeedL->text(), 0),
                   button("btnSpeedOrientProd")->isChecked() ? kAlong : kAcross};
        } else {
            // Without a result the click has only set a point, and nothing is written until a
            // later one completes the segment.
            const auto e = speed_.click(x, y);
            if (!e)
                return;
            seg = {0, {}, e->left, e->top, e->L, e->orient};
        }
        ok = fence ? store_.addFence(*project_, seg) : store_.addConductor(*project_, seg);
        made = seg.shape;
    }
    afterWrite(ok, &made);
}

// --- test, model, view -------------------------------------------------------------------------
bool TCreateZUF::TestScheme()
{
    if (!project_)
        return false;
    // The qualifier matters: without it the name would mean this method itself. No result means no
    // fault was found.
    const auto fault = zu::TestScheme(plan_, electrodeMode());
    if (!fault)
        return true;
    // Missing electrodes have no place on the plan to point at, so a plain message does; other
    // faults are shown in a picture.
    if (fault->kind == FaultKind::NoElectrodes) {
        msg::error(fault->message);
    } else {
        TMessageF* d = messageForm();
        d->setFault(PaintSchemeError(*project_, plan_, *fault, electrodeMode()), fault->message);
        run(d);
    }
    // A contour fault keeps the selection as it was, the other faults clear it.
    if (fault->kind != FaultKind::Kontur)
        SelectShape({});
    return false;
}

void TCreateZUF::mnTestShemaClick()
{
    if (TestScheme())
        msg::information(QStringLiteral("Ошибки в схеме проекта не найдены."));
    SelectShape(selected_);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
}

// Tests the scheme, calculates the model and fills the page. If the test fails, the results on
// show are left alone; if the calculation fails, they are cleared. The command states are updated
// after the fields are filled, because viewing the model depends on the texts being there.
void TCreateZUF::mnScoreProjClick()
{
    if (!TestScheme())
        return;
    const ModelOutcome r = computeModel(plan_, electrodeMode());
    if (!r.ok) {
        msg::error(r.message);
        ClearModelResults();
        return;
    }
    const ModelTexts& t = r.texts;
    EditLg_->setText(t.Lg);
    EditNv_->setText(t.Nv);
    EditLv_sr_->setText(t.LvSr);
    EditS_->setText(t.S);
    EditRootS_->setText(t.RootS);
    EditM_->setText(t.M);
    EditB_->setText(t.B);
    EditLgm_->setText(t.Lgm);
    EditA_->setText(t.A);
    SelectShape(selected_);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
    UpdateSpeedInputButtons();
}

void TCreateZUF::mnViewModelClick()
{
    if (!project_ || EditLgm_->text().isEmpty())
        return;
    // The model is kept only in the page's fields, so its numbers are read back from their texts
    // and the picture is drawn with the values as shown. Without electrodes the spacing is passed
    // as 0.
    const double rootS = num::parseOr(EditRootS_->text(), 0), b = num::parseOr(EditB_->text(), 0);
    const int m = EditM_->text().toInt();
    const double a = electrodeMode() ? num::parseOr(EditA_->text(), 0) : 0;
    TViewModelF* d = viewModelForm();
    d->setPictures(PaintDevicePicture(*project_, plan_, electrodeMode()), PaintModelPicture(*project_, rootS, m, b, a),
                   project_->scale);
    const std::pair<QLineEdit*, QLineEdit*> copies[] = {
        {d->EditLg_, EditLg_}, {d->EditNv_, EditNv_},     {d->EditS_, EditS_},     {d->EditRootS_, EditRootS_},
        {d->EditM_, EditM_},   {d->EditB_, EditB_},       {d->EditLgm_, EditLgm_}, {d->EditA_, EditA_},
        {d->EditLv_sr_, EditLv_sr_}};
    for (const auto& [to, from] : copies)
        to->setText(from->text());
    const bool rods = electrodeMode();
    for (QWidget* w : {static_cast<QWidget*>(d->lblNv_), static_cast<QWidget*>(d->EditNv_),
                       static_cast<QWidget*>(d->lblA_), static_cast<QWidget*>(d->EditA_),
                       static_cast<QWidget*>(d->lblLv_sr_), static_cast<QWidget*>(d->EditLv_sr_)})
        w->setEnabled(rods);
    if (!rods)
        d->EditLv_sr_->clear();
    d->lblLgm_->setText(QStringLiteral("Lгм - длина горизонтальных проводников модели, м:"));
    run(d);
    SelectShape(selected_);
    UpdateMenuItems();
    UpdateToolButtons();
    UpdateMoveButtons();
}

// ---------------------------------------------------------------------------------------------
TCreateZUF* CreateZUF()
{
    // One window serves the whole run. The guarded pointer turns null if the window is ever
    // destroyed, and the next call then makes a new one.
    static QPointer<TCreateZUF> form;
    if (!form)
        form = new TCreateZUF;
    return form;
}

// Runs the editor modally and returns the model's texts on OK, which are empty if no model was
// calculated, or nothing on cancel. Edits go to the store as they are made, so cancelling
// withholds only the results and does not undo changes to projects.
std::optional<ModelTexts> ShowCreateZU(const QString& mode)
{
    TCreateZUF* f = CreateZUF();
    // Set before exec, because showing the window runs FormActivate, which adapts the page to the
    // mode and loads the project.
    f->CreateZUTipZU = mode;
    if (f->exec() != QDialog::Accepted)
        return std::nullopt;
    return f->results();
}

}  // namespace zu
