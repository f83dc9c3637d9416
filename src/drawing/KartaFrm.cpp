#include "KartaFrm.h"

#include "FieldChecks.h"
#include "HelpWindow.h"
#include "NumberSpin.h"
#include "KartaInput.h"
#include "LineChart.h"
#include "Messages.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

double KonturA = 0;
double KonturB = 0;
bool PotentialBreak = false;

namespace {

std::function<void(QWidget*)> g_settingsOpener;

// The two panes one above the other; `resized` runs after the panes took the new height.
class KartaSplitter : public QSplitter {
public:
    KartaSplitter(QWidget* parent, std::function<void()> resized) : QSplitter(Qt::Vertical, parent), resized_(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QSplitter::resizeEvent(e);
        resized_();
    }

private:
    std::function<void()> resized_;
};

// The electrode's type in as many lines as its width needs. It holds that height itself: its
// text is set afresh for each electrode while its width stays, and a height held for a shorter
// type (one line) cut a longer one.
class KartaTypeLabel : public QLabel {
public:
    explicit KartaTypeLabel(QWidget* parent) : QLabel(parent)
    {
        setWordWrap(true);
        setProperty("heightHeld", true);  // the screen fitting's own holding left alone
    }
    void holdHeight()
    {
        const int need = heightForWidth(width());
        if (need > 0 && need != minimumHeight()) setMinimumHeight(need);
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QLabel::resizeEvent(e);
        holdHeight();
    }
};

// The pages beside the plan and the map: as narrow as their captions, read whole, let them be;
// the plan and the map take what is left. Its height is what its parts need at least, the lines
// of its wrapped captions held by them: asked for a height for its width, it gave the height its
// pages and pictures prefer, and the window scrolled as a whole on a screen 600 px high.
class KartaSidePanel : public QWidget {
public:
    explicit KartaSidePanel(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred); }
    QSize sizeHint() const override { return minimumSizeHint(); }
    bool hasHeightForWidth() const override { return false; }
};

constexpr int kHelpContext = 1000;
// Margins of the window and of its two panes.
constexpr int kOuterMargin = 6;
constexpr int kPaneMargin = 3;
// Width of a value box on the electrode tab: room for the captions beside it.
constexpr int kValueWidth = 64;
// A little lower than a standard edit so that all the rows fit in the tab.
constexpr int kValueHeight = 20;
// The largest side of a plan or map bitmap; a finer scale of a large zone is refused.
constexpr int kMaxImageSide = 6000;
// The side of the empty picture that stands where none is drawn.
constexpr int kEmptyPicture = 50;
// Cell lines closer than this (pixels) are not drawn: a line and four pixels of colour.
constexpr int kMinGridPitch = 5;
// The smallest font a cell's value is written in before it is left out.
constexpr int kSmallestLabelPoints = 5;
// Events are let run at least this often inside a loop (milliseconds).
constexpr qint64 kPumpInterval = 15;
// The property that keeps a row's caption as the window was built with it.
const char* const kOwnCaption = "ownCaption";
// The lines a page of the tabs shows at least where it scrolls.
constexpr int kPageLeastLines = 8;
// The captions of the plan, the map and the diagram; a picture drawn below the surface says its depth.
const char* const kPlanCaption = "План расчетной зоны.";
const char* const kMapCaption = "Карта потенциалов (вид сверху)";
const char* const kDiagramCaption = "Распределение потенциала U, В";

using karta::SpinDown;

const QStringList kScales = {"25", "50", "75", "100", "125", "150", "200", "250", "300", "400", "500",
                             "600", "700", "800", "900", "1000"};

double r3(double v) { return num::round(v, 3); }

// A side of the zone to 3 decimals; one under half a millimetre keeps its value, so that the
// pictures say it is too small to draw and its cells keep a size (it became 0).
double zoneSide(double v) { return r3(v) > 0 ? r3(v) : v; }

// A cell's side: the zone's side over the count to 2 decimals, a smaller one by its significant
// digits ("0,004", never 0).
double cellSide(double side, int count) { return num::roundVisible(side / count, 2); }

bool isAxisymmetric(pot::Formula f)
{
    using F = pot::Formula;
    return f == F::VerticalAtSurface || f == F::VerticalInGround || f == F::Hemisphere || f == F::RoundPlate ||
           f == F::Sphere || f == F::VerticalAtSurfaceTwoLayer || f == F::VerticalTwoLayer;
}

bool isConductor(pot::Formula f)
{
    using F = pot::Formula;
    return f == F::HorizontalInGround || f == F::HorizontalOnSurface || f == F::HorizontalTwoLayer;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& text, bool readOnly = false)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    if (readOnly) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
    } else {
        karta::installFloatFilter(e);
    }
    return e;
}

QComboBox* makeCombo(QWidget* parent, const char* name, const QStringList& items, const QString& chosen)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentText(chosen);
    return c;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// An edit with its spin buttons beside it, each step's pair up over down as a form's spin
// button (side by side, the four pairs of a coordinate took 136 px of a 1024 px screen's width).
QWidget* withSpins(QLineEdit* edit, const std::vector<karta::SpinStep>& steps, std::vector<QWidget*>* group)
{
    auto* row = new QWidget(edit->parentWidget());
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    edit->setParent(row);
    h->addWidget(edit);
    if (group) group->push_back(edit);
    const std::vector<QToolButton*> buttons = karta::makeSpinButtons(edit, steps, row);
    for (size_t i = 0; i + 1 < buttons.size(); i += 2) {
        auto* pair = new QVBoxLayout;
        pair->setSpacing(0);
        for (QToolButton* b : {buttons[i], buttons[i + 1]}) {
            b->setFixedSize(15, 10);
            pair->addWidget(b);
            if (group) group->push_back(b);
        }
        h->addLayout(pair);
    }
    return row;
}

// A page of the tabs whole where the screen has the room (the window grows for the tallest),
// scrolling down where it has not (1024 x 600): the column beside the pictures stays in the
// window, which scrolled as a whole and cut the plan.
QScrollArea* kartaScrolledPage(QWidget* page, const char* name)
{
    auto* area = new QScrollArea;
    area->setObjectName(QString::fromLatin1(name));
    area->setWidget(page);
    GiveWayWhenShort(area, kPageLeastLines * area->fontMetrics().lineSpacing());
    return area;
}

std::vector<karta::SpinStep> steps(std::initializer_list<double> values, SpinDown down)
{
    std::vector<karta::SpinStep> s;
    for (double v : values) s.push_back({v, down});
    return s;
}

}  // namespace

KartaImage::KartaImage(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void KartaImage::mouseMoveEvent(QMouseEvent* e)
{
    emit pointerMoved(e->position().toPoint());
    QLabel::mouseMoveEvent(e);
}

void KartaImage::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) emit clicked(e->position().toPoint());
    QLabel::mouseReleaseEvent(e);
}

KartaView::KartaView(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void KartaView::setPictureSize(const QSize& size)
{
    if (size == picture_) return;
    picture_ = size;
    updateGeometry();
}

QSize KartaView::sizeHint() const
{
    if (!picture_.isValid()) return QScrollArea::sizeHint();
    return picture_ + QSize(2 * frameWidth(), 2 * frameWidth());
}

void TKartaFrm::setSettingsOpener(std::function<void(QWidget*)> opener) { g_settingsOpener = std::move(opener); }

TKartaFrm::TKartaFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KartaFrm"));
    setWindowTitle(QStringLiteral("Потенциальные кривые."));
    buildUi();
    help::bind(this, kHelpContext, btnHelp);
}

// ---------------------------------------------------------------------------------------------
// Building the window

void TKartaFrm::buildUi()
{
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(kOuterMargin, kOuterMargin, kOuterMargin, kOuterMargin);
    auto* splitter = new KartaSplitter(this, [this] { sharePanes(); });
    SplitterHoriz = splitter;
    splitter->setObjectName(QStringLiteral("SplitterHoriz"));
    splitter->setHandleWidth(4);
    splitter->setChildrenCollapsible(false);

    // Upper pane: the plan and the point box. The panes keep their margins small: both pictures
    // of the usual zone (304 px) stand whole one above the other on a screen 720 px high.
    auto* planPane = new QGroupBox(QString::fromUtf8(kPlanCaption), splitter);
    planPane->setObjectName(QStringLiteral("pnlPlan"));
    pnlPlan = planPane;
    auto* planRow = new QHBoxLayout(planPane);
    planRow->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
    ScrollBox1 = new KartaView(planPane);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    Image1 = new KartaImage(ScrollBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    planRow->addWidget(ScrollBox1, 1);

    auto* pointBox = new QGroupBox(QStringLiteral(" Потенциал в заданной точке "), planPane);
    pointBox->setObjectName(QStringLiteral("gbPoint"));
    auto* pv = new QVBoxLayout(pointBox);
    auto* axes = new QLabel(pointBox);
    axes->setObjectName(QStringLiteral("imgAxes"));
    {
        QPixmap pm(110, 70);
        pm.fill(Qt::white);
        QPainter p(&pm);
        p.drawLine(8, 8, 100, 8);
        p.drawLine(100, 8, 94, 5);
        p.drawLine(100, 8, 94, 11);
        p.drawLine(8, 8, 8, 64);
        p.drawLine(8, 64, 5, 58);
        p.drawLine(8, 64, 11, 58);
        p.drawText(90, 24, QStringLiteral("x"));
        p.drawText(14, 62, QStringLiteral("y"));
        p.drawText(12, 22, QStringLiteral("0"));
        axes->setPixmap(pm);
    }
    pv->addWidget(axes);
    pv->addWidget(new QLabel(QStringLiteral("Система координат плана."), pointBox));
    auto* coords = new QGroupBox(QStringLiteral(" Координаты точки "), pointBox);
    coords->setObjectName(QStringLiteral("gbCoords"));
    auto* cf = new QFormLayout(coords);
    EditX0 = makeEdit(coords, "EditX0", QStringLiteral("5"));
    EditY0 = makeEdit(coords, "EditY0", QStringLiteral("5"));
    EditZ0 = makeEdit(coords, "EditZ0", QStringLiteral("0"));
    const auto pointSteps = steps({10, 1, 0.1, 0.01}, SpinDown::ToZero);
    cf->addRow(QStringLiteral("X, м:"), withSpins(EditX0, pointSteps, nullptr));
    cf->addRow(QStringLiteral("Y, м:"), withSpins(EditY0, pointSteps, nullptr));
    lblZ0 = new QLabel(QStringLiteral("Z, м:"), coords);
    lblZ0->setObjectName(QStringLiteral("lblZ0"));
    cf->addRow(lblZ0, withSpins(EditZ0, pointSteps, &zRow_));
    pv->addWidget(coords);
    auto* fRow = new QHBoxLayout;
    fRow->addWidget(new QLabel(QStringLiteral("U, В:"), pointBox));
    EditF = makeEdit(pointBox, "EditF", QString(), true);
    fRow->addWidget(EditF);
    pv->addLayout(fRow);
    btnScorePnt = makeButton(pointBox, "btnScorePnt", QStringLiteral("Расчет"));
    btnScorePnt->setDefault(true);  // Return in a coordinate calculates its potential
    pv->addWidget(btnScorePnt);
    pv->addStretch();
    pointBox->setMaximumWidth(300);
    planRow->addWidget(pointBox);

    // Lower pane: the map.
    auto* mapPane = new QGroupBox(QString::fromUtf8(kMapCaption) + u'.', splitter);
    mapPane->setObjectName(QStringLiteral("pnlMap"));
    pnlMap = mapPane;
    auto* mapRow = new QHBoxLayout(mapPane);
    mapRow->setContentsMargins(kPaneMargin, kPaneMargin, kPaneMargin, kPaneMargin);
    ScrollBox2 = new KartaView(mapPane);
    ScrollBox2->setObjectName(QStringLiteral("ScrollBox2"));
    Image2 = new KartaImage(ScrollBox2);
    Image2->setObjectName(QStringLiteral("Image2"));
    ScrollBox2->setWidget(Image2);
    mapRow->addWidget(ScrollBox2);
    splitter->addWidget(planPane);
    splitter->addWidget(mapPane);
    // Both panes grow with the window (the map's stayed short when the window was maximised);
    // until the user moves the splitter they share the height by what their pictures need.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { panesMoved_ = true; });
    main->addWidget(splitter, 1);

    // Right part.
    auto* right = new KartaSidePanel(this);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(right);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildElectrodeTab(), QStringLiteral("Заземлитель"));
    PageControl1->addTab(buildPlanTab(), QStringLiteral("План"));
    PageControl1->addTab(buildMapTab(), QStringLiteral("Карта"));
    PageControl1->addTab(buildDiagramTab(), QStringLiteral("Диаграмма"));
    rv->addWidget(PageControl1, 1);

    auto* tochRow = new QHBoxLayout;
    tochRow->addWidget(new QLabel(QStringLiteral("Точность расчета потенциала, знаков после запятой:"), right));
    cmbToch = makeCombo(right, "cmbToch", {"0", "1", "2", "3"}, QStringLiteral("0"));
    tochRow->addWidget(cmbToch);
    rv->addLayout(tochRow);

    auto* process = new QGroupBox(right);
    process->setObjectName(QStringLiteral("pnlProcess"));
    auto* ph = new QHBoxLayout(process);
    ph->addWidget(new QLabel(QStringLiteral("Процесс:"), process));
    ProgressBar1 = new QProgressBar(process);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ph->addWidget(ProgressBar1, 1);
    btnStop = makeButton(process, "btnStop", QStringLiteral("Стоп"));
    btnStop->setEnabled(false);
    ph->addWidget(btnStop);
    rv->addWidget(process);

    auto* levels = new QGroupBox(QStringLiteral(" Уровни потенциала "), right);
    levels->setObjectName(QStringLiteral("gbLevels"));
    auto* lv = new QVBoxLayout(levels);
    auto* uRow = new QHBoxLayout;
    uRow->addWidget(new QLabel(QStringLiteral("Выбор параметра уровня:"), levels));
    cmbU = makeCombo(levels, "cmbU", {QStringLiteral("U/Uз"), QStringLiteral("U")}, QStringLiteral("U/Uз"));
    uRow->addWidget(cmbU);
    lv->addLayout(uRow);
    lblColorU = new QLabel(QStringLiteral("Цвета уровня отношения U/Uз, о.е."), levels);
    lblColorU->setObjectName(QStringLiteral("lblColorU"));
    lv->addWidget(lblColorU);
    auto* legendScroll = new QScrollArea(levels);
    legendScroll->setObjectName(QStringLiteral("ScrollBoxLegend"));
    legendScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    legendScroll->setFixedHeight(72);
    Legend = new QWidget;
    Legend->setObjectName(QStringLiteral("Legend"));
    legendScroll->setWidget(Legend);
    lv->addWidget(legendScroll);
    btnParam = makeButton(levels, "btnParam", QStringLiteral("Параметры..."));
    lv->addWidget(btnParam, 0, Qt::AlignRight);
    rv->addWidget(levels);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnClose = makeButton(right, "btnClose", QStringLiteral("Закрыть"));
    btnHelp = makeButton(right, "btnHelp", QStringLiteral("Справка..."));
    buttons->addWidget(btnClose);
    buttons->addWidget(btnHelp);
    rv->addLayout(buttons);
    main->addWidget(right);
    // The plan the window opens with (a zone of 40 m at 1 : 500) stands whole beside the point
    // box on every screen: on a small one the captions beside wrap for it (at 1024 x 600 it
    // scrolled sideways in 92 px while they stood in one line).
    ScrollBox1->setMinimumWidth(pictureSize(planScale()).width() + 2 * ScrollBox1->frameWidth());

    // Handlers. A picture stands only beside the inputs it was drawn from: a change of one
    // clears what was drawn from it (the plan keeps its grid and electrode).
    const auto potentialsChanged = [this] {
        EditIz_Change();
        ClearPictures();
    };
    connect(EditIz_, &QLineEdit::textChanged, this, potentialsChanged);
    for (QLineEdit* e : {EditIz_, EditA_, EditB_}) taken_.emplace_back(e, e->text());
    connect(cmbToch, &QComboBox::currentIndexChanged, this, potentialsChanged);
    for (QLineEdit* e : {EditA_, EditB_}) {
        connect(e, &QLineEdit::textChanged, this, [this] {
            EditIz_Change();
            ShowCellSize();
            ClearMap();
            ClearDiagram();
            DrawEmptyPlan();
        });
    }
    for (QComboBox* c : {cmbPlanScale, cmbTochKoord, cmbKartaScale})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { DrawEmptyPlan(); });
    // A scale chosen or a zone typed to its end: the plan as it now stands takes its room.
    connect(cmbPlanScale, &QComboBox::currentIndexChanged, this, [this] { planSettled(); });
    for (QLineEdit* e : {EditA_, EditB_}) connect(e, &QLineEdit::editingFinished, this, [this] { planSettled(); });
    connect(cmbKartaScale, &QComboBox::currentIndexChanged, this, [this] { ClearMap(); });
    for (QLineEdit* e : {EditX0, EditY0, EditZ0}) connect(e, &QLineEdit::textChanged, EditF, &QLineEdit::clear);
    connect(EditZ0, &QLineEdit::textChanged, this, [this] { ClearPictures(); });
    connect(EditShag, &QLineEdit::textChanged, this, [this] { ClearCurves(); });
    for (QSpinBox* s : {SpinCol, SpinRow}) {
        connect(s, &QSpinBox::textChanged, this, [this] {
            ShowCellSize();
            ClearCellMap();
        });
    }
    connect(chkMapLabel, &QCheckBox::toggled, this, [this] {
        ClearCurves();
        ClearCellMap();
    });
    for (QCheckBox* c : {chkMapGrid, chkMapKontur}) connect(c, &QCheckBox::toggled, this, [this] { ClearCellMap(); });
    // The empty chart's axis already names the coordinate it will run along.
    connect(cmbDiagParam, &QComboBox::currentIndexChanged, this, [this] {
        ClearDiagram();
        Chart1->setBottomTitle(cmbDiagParam->currentText() == u"Y" ? QStringLiteral("X, м") : QStringLiteral("Y, м"));
    });
    for (QLineEdit* e : {EditDiamKoord, EditDiamShag}) connect(e, &QLineEdit::textChanged, this, [this] { ClearDiagram(); });
    connect(btnScorePnt, &QPushButton::clicked, this, [this] { btnScorePntClick(); });
    connect(Image1, &KartaImage::pointerMoved, this, [this](QPoint p) { Image1MouseMove(p); });
    connect(Image1, &KartaImage::clicked, this, [this](QPoint p) { Image1Click(p); });
    connect(Image2, &KartaImage::pointerMoved, this, [this](QPoint p) { Image2MouseMove(p); });
    connect(btnScoreKriv, &QPushButton::clicked, this, [this] { btnScoreKrivClick(); });
    connect(btnScoreKarta, &QPushButton::clicked, this, [this] { btnScoreKartaClick(); });
    connect(btnLevel, &QPushButton::clicked, this, [this] { btnLevelClick(); });
    connect(btnDiag, &QPushButton::clicked, this, [this] { btnDiagClick(); });
    connect(btnStop, &QPushButton::clicked, this, [this] { btnStopClick(); });
    connect(btnClose, &QPushButton::clicked, this, &TKartaFrm::reject);
    connect(cmbU, &QComboBox::currentIndexChanged, this, [this] {
        lblColorU->setText(cmbU->currentText() == u"U" ? QStringLiteral("Цвета уровня потенциала U, В:")
                                                       : QStringLiteral("Цвета уровня отношения U/Uз, о.е.:"));
        BuildColourLegend();
    });
    connect(btnParam, &QPushButton::clicked, this, [this] {
        const std::vector<karta::ColourLevel> before = karta::loadColourLevels();
        if (g_settingsOpener) g_settingsOpener(this);
        BuildColourLegend();
        // A map coloured by levels the settings changed no longer stands.
        const auto same = [](const karta::ColourLevel& a, const karta::ColourLevel& b) {
            return a.minText == b.minText && a.maxText == b.maxText && a.colour == b.colour;
        };
        if (!std::equal(before.begin(), before.end(), levels_.begin(), levels_.end(), same)) ClearMap();
    });

    // What a running loop must not have changed under it, nor started again.
    for (QWidget* w : std::initializer_list<QWidget*>{btnScorePnt, btnScoreKriv, btnScoreKarta, btnLevel, btnDiag,
                                                      btnParam, cmbToch, cmbPlanScale, cmbKartaScale, cmbTochKoord,
                                                      SpinCol, SpinRow, EditIz_->parentWidget(), EditA_->parentWidget(),
                                                      EditB_->parentWidget(), EditShag->parentWidget(),
                                                      EditZ0->parentWidget(), cmbDiagParam, EditDiamKoord->parentWidget(),
                                                      EditDiamShag->parentWidget()})
        locked_.push_back(w);
    ShowCellSize();
}

QWidget* TKartaFrm::buildElectrodeTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabZaz"));
    // A grid rather than a form: the captions wrap onto two lines and need the height that gives them.
    auto* g = new QGridLayout(page);
    g->setContentsMargins(6, 4, 6, 4);
    g->setVerticalSpacing(1);
    g->setColumnStretch(0, 1);
    // The type names are long ("Параллельно уложенные ... в двухслойной земле"), so the type takes
    // the whole width in as many lines as it needs: a field of one line cut it. The values' column
    // below keeps its own edge.
    EditTipZaz = new KartaTypeLabel(page);
    EditTipZaz->setObjectName(QStringLiteral("EditTipZaz"));
    EditTipZaz->setProperty("valueText", true);  // a value the form hands over, not a caption
    EditTipZaz->setTextFormat(Qt::PlainText);
    EditTipZaz->setTextInteractionFlags(Qt::TextSelectableByMouse);
    EditTipZaz->setFrameShape(QFrame::StyledPanel);
    EditTipZaz->setMargin(2);
    EditTipZaz->setAutoFillBackground(true);
    {
        QPalette pal = EditTipZaz->palette();
        pal.setColor(QPalette::Window, pal.color(QPalette::Button));
        EditTipZaz->setPalette(pal);
    }
    // Its caption beside it, so that the second line of a long type costs no more height than
    // the caption's own line did (the rows below would scroll at 1280 x 720).
    auto* typeRow = new QHBoxLayout;
    auto* typeCaption = new QLabel(QStringLiteral("Тип:"), page);
    typeCaption->setContentsMargins(0, 3, 0, 0);  // on the line of the type's first line
    typeRow->addWidget(typeCaption, 0, Qt::AlignTop);
    typeRow->addWidget(EditTipZaz, 1);
    g->addLayout(typeRow, 0, 0, 1, 2);
    const auto addRow = [&](QLabel* l, QWidget* field) {
        const int r = g->rowCount();
        g->addWidget(l, r, 0);
        g->addWidget(field, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
    };
    const auto row = [&](const char* lname, const QString& caption, const char* ename, const QString& def,
                         QLabel** label) {
        QLineEdit* e = makeEdit(page, ename, def, true);
        e->setFixedSize(kValueWidth, kValueHeight);
        auto* l = new QLabel(caption, page);
        l->setObjectName(QString::fromLatin1(lname));
        l->setProperty(kOwnCaption, caption);
        if (label) *label = l;
        addRow(l, e);
        return e;
    };
    EditRo_ = row("lblRo", QStringLiteral("р - удельное сопротивление земли, Ом м:"), "EditRo_", "100", &lblRo);
    EditRo2_ = row("lblRo2", QStringLiteral("р2 - удельное сопротивление нижнего слоя, Ом м:"), "EditRo2_", "50", &lblRo2);
    EditH_ = row("lblH", QStringLiteral("Н - толщина верхнего слоя земли, м:"), "EditH_", "1", &lblH);
    EditL_ = row("lblL", QStringLiteral("L - длина заземлителя, м:"), "EditL_", "5", &lblL);
    EditD_ = row("lblD", QStringLiteral("D - диаметр заземлителя, м:"), "EditD_", "0,02", &lblD);
    EditTo_ = row("lblTo", QStringLiteral("To - глубина заложения заземлителя, м:"), "EditTo_", "0,7", &lblTo);
    EditN_ = row("lblN", QStringLiteral("Nв - количество электродов, шт.:"), "EditN_", "1", &lblN);
    EditS_ = row("lblS", QStringLiteral("s - расстояние между электродами, м:"), "EditS_", "5", &lblS);
    EditRazm_ = row("lblRazm", QStringLiteral("Порядок размещения электродов:"), "EditRazm_", QStringLiteral("ряд"), &lblRazm);
    EditLg_ = row("lblLg", QStringLiteral("Lг - длина проводника, м:"), "EditLg_", "5", &lblLg);
    EditDg_ = row("lblDg", QStringLiteral("Dг - диаметр проводника, м:"), "EditDg_", "0,02", &lblDg);
    EditRz_ = row("lblRz", QStringLiteral("Rз - сопротивление заземлителя, Ом:"), "EditRz_", "4", nullptr);
    EditFz_ = row("lblFz", QStringLiteral("Uз - потенциал заземлителя, В:"), "EditFz_", "800", nullptr);
    EditIz_ = makeEdit(page, "EditIz_", QStringLiteral("100"));
    // As wide as the largest current it takes (10¹² A): a box of 64 px showed "99999999".
    EditIz_->setFixedHeight(kValueHeight);
    HoldTextsWhole(EditIz_, {num::general(pot::MaxCurrent), QStringLiteral("999999999999")});
    // The spin buttons would widen the value column and narrow every caption: this row spans both.
    auto* izRow = new QHBoxLayout;
    auto* lblIz = new QLabel(QStringLiteral("Iз - ток, стекающий в землю, А:"), page);
    izRow->addWidget(lblIz, 1);
    izRow->addWidget(withSpins(EditIz_, steps({10, 1}, SpinDown::Positive), nullptr));
    g->addLayout(izRow, g->rowCount(), 0, 1, 2);
    g->setRowStretch(g->rowCount(), 1);
    return kartaScrolledPage(page, "TabZazScroll");
}

QWidget* TKartaFrm::buildPlanTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabPlan"));
    auto* f = new QFormLayout(page);
    cmbPlanScale = makeCombo(page, "cmbPlanScale", kScales, QStringLiteral("500"));
    f->addRow(QStringLiteral("Масштаб плана 1 :"), cmbPlanScale);
    const auto zone = steps({10, 1, 0.1, 0.01}, SpinDown::Positive);
    EditA_ = makeEdit(page, "EditA_", QStringLiteral("40"));
    f->addRow(QStringLiteral("А - длина расчетной зоны, м:"), withSpins(EditA_, zone, nullptr));
    EditB_ = makeEdit(page, "EditB_", QStringLiteral("40"));
    f->addRow(QStringLiteral("В - ширина расчетной зоны, м:"), withSpins(EditB_, zone, nullptr));
    cmbTochKoord = makeCombo(page, "cmbTochKoord", {"0", "1", "2", "3"}, QStringLiteral("0"));
    f->addRow(QStringLiteral("Точность определения координат на плане, знаков:"), cmbTochKoord);
    EditShag = makeEdit(page, "EditShag", QStringLiteral("1"));
    f->addRow(QStringLiteral("Шаг построения потенциальной кривой, м:"),
              withSpins(EditShag, steps({1, 0.1, 0.01}, SpinDown::Positive), nullptr));
    auto* box = new QGroupBox(QStringLiteral(" Расчет потенциала в точке плана: "), page);
    box->setObjectName(QStringLiteral("rdgScore"));
    auto* bv = new QVBoxLayout(box);
    rdgScore0 = new QRadioButton(QStringLiteral("при перемещении мыши"), box);
    rdgScore1 = new QRadioButton(QStringLiteral("при щелчке мыши"), box);
    rdgScore2 = new QRadioButton(QStringLiteral("отключить"), box);
    rdgScore0->setObjectName(QStringLiteral("rdgScore0"));
    rdgScore1->setObjectName(QStringLiteral("rdgScore1"));
    rdgScore2->setObjectName(QStringLiteral("rdgScore2"));
    rdgScore0->setChecked(true);
    for (auto* r : {rdgScore0, rdgScore1, rdgScore2}) bv->addWidget(r);
    f->addRow(box);
    btnScoreKriv = makeButton(page, "btnScoreKriv", QStringLiteral("Кривые"));
    f->addRow(btnScoreKriv);
    lblPlanNote = new QLabel(page);
    lblPlanNote->setObjectName(QStringLiteral("lblPlanNote"));
    lblPlanNote->setWordWrap(true);
    lblPlanNote->hide();
    f->addRow(lblPlanNote);
    return kartaScrolledPage(page, "TabPlanScroll");
}

QWidget* TKartaFrm::buildMapTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabKarta"));
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral(" Параметры разбиения расчетной зоны "), page);
    auto* f = new QFormLayout(box);
    const auto spin = [box](const char* name) {
        auto* s = new TNumberSpin(box);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(1, 1000);
        s->setValue(10);
        InstallIntegerKeyFilter(s);
        return s;
    };
    SpinCol = spin("SpinCol");
    SpinRow = spin("SpinRow");
    SetSpinRangeName(SpinCol, QStringLiteral("количества колонок"));
    SetSpinRangeName(SpinRow, QStringLiteral("количества строк"));
    f->addRow(QStringLiteral("Количество колонок, шт.:"), SpinCol);
    f->addRow(QStringLiteral("Количество строк, шт.:"), SpinRow);
    EditShir = makeEdit(box, "EditShir", QString(), true);
    EditVus = makeEdit(box, "EditVus", QString(), true);
    f->addRow(QStringLiteral("Ширина ячейки, м:"), EditShir);
    f->addRow(QStringLiteral("Высота ячейки, м:"), EditVus);
    v->addWidget(box);
    auto* sRow = new QHBoxLayout;
    sRow->addWidget(new QLabel(QStringLiteral("Масштаб карты  1 :"), page));
    cmbKartaScale = makeCombo(page, "cmbKartaScale", kScales, QStringLiteral("500"));
    sRow->addWidget(cmbKartaScale);
    v->addLayout(sRow);
    const auto check = [page, v](const char* name, const QString& caption) {
        auto* c = new QCheckBox(caption, page);
        c->setObjectName(QString::fromLatin1(name));
        c->setChecked(true);
        v->addWidget(c);
        return c;
    };
    chkScoreKartaPoint = check("chkScoreKartaPoint", QStringLiteral("Расчет значения потенциала в точке"));
    chkMapLabel = check("chkMapLabel", QStringLiteral("Значение потенциала"));
    chkMapGrid = check("chkMapGrid", QStringLiteral("Сетка карты"));
    chkMapKontur = check("chkMapKontur", QStringLiteral("Внешний контур карты"));
    auto* bRow = new QHBoxLayout;
    btnScoreKarta = makeButton(page, "btnScoreKarta", QStringLiteral("Карта"));
    btnLevel = makeButton(page, "btnLevel", QStringLiteral("Уровни"));
    bRow->addWidget(btnScoreKarta);
    bRow->addWidget(btnLevel);
    v->addLayout(bRow);
    lblMapNote = new QLabel(page);
    lblMapNote->setObjectName(QStringLiteral("lblMapNote"));
    lblMapNote->setWordWrap(true);
    lblMapNote->hide();
    v->addWidget(lblMapNote);
    v->addStretch();
    return kartaScrolledPage(page, "TabKartaScroll");
}

QWidget* TKartaFrm::buildDiagramTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabDiag"));
    auto* v = new QVBoxLayout(page);
    lblDiag = new QLabel(QString::fromUtf8(kDiagramCaption), page);
    lblDiag->setObjectName(QStringLiteral("lblDiag"));
    lblDiag->setWordWrap(true);  // with its depth it is longer than the page is wide
    v->addWidget(lblDiag);
    Chart1 = new LineChart(page);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setLegendVisible(false);
    Chart1->setLeftTitle(QStringLiteral("U, В"));
    Chart1->setLeftFromZero(true);
    Chart1->setMinLabelSpacing(30);
    v->addWidget(Chart1, 1);
    auto* f = new QFormLayout;
    cmbDiagParam = makeCombo(page, "cmbDiagParam", {"X", "Y"}, QStringLiteral("X"));
    Chart1->setBottomTitle(QStringLiteral("Y, м"));  // along Y while X is fixed, from the first opening
    f->addRow(QStringLiteral("Фиксированная координата плана:"), cmbDiagParam);
    EditDiamKoord = makeEdit(page, "EditDiamKoord", QStringLiteral("20"));
    std::vector<karta::SpinStep> koord = {{10, SpinDown::ToZero}, {1, SpinDown::Positive}, {0.1, SpinDown::Positive},
                                          {0.01, SpinDown::Positive}};
    f->addRow(QStringLiteral("Значение фиксированной координаты, м:"), withSpins(EditDiamKoord, koord, nullptr));
    EditDiamShag = makeEdit(page, "EditDiamShag", QStringLiteral("0,1"));
    f->addRow(QStringLiteral("Шаг построения диаграммы, м:"),
              withSpins(EditDiamShag, steps({1, 0.1, 0.01}, SpinDown::Positive), nullptr));
    v->addLayout(f);
    btnDiag = makeButton(page, "btnDiag", QStringLiteral("Диаграмма"));
    btnDiag->setToolTip(QStringLiteral("Построение диаграммы"));
    v->addWidget(btnDiag);
    return kartaScrolledPage(page, "TabDiagScroll");
}

// ---------------------------------------------------------------------------------------------
// Layout operations

void TKartaFrm::setRow(QLabel* label, QLineEdit* edit, bool enabled, const QString& caption, const QString& hint)
{
    label->setEnabled(enabled);
    edit->setEnabled(enabled);
    // A row's own caption where the arrangement names none: the window is one for every form,
    // and the parallel strips' "N - количество полос, шт.:" stood on under a rod opened after them.
    label->setText(caption.isEmpty() ? label->property(kOwnCaption).toString() : caption);
    label->setToolTip(hint);
    edit->setToolTip(hint);
}

void TKartaFrm::SetHomogeneousInputs(bool lRow, bool toRow, bool zRow)
{
    setRow(lblRo, EditRo_, true, QStringLiteral("р- удельное сопротивление земли, Ом м"),
           QStringLiteral("Удельное сопротивление однородной земли, Ом м"));
    setRow(lblRo2, EditRo2_, false);
    setRow(lblH, EditH_, false);
    setRow(lblL, EditL_, lRow, QStringLiteral("L - длина заземлителя, м:"), QStringLiteral("Длина заземлителя, м"));
    setRow(lblD, EditD_, true, QStringLiteral("D - диаметр заземлителя, м:"), QStringLiteral("Диаметр заземлителя, м"));
    setRow(lblTo, EditTo_, toRow, QStringLiteral("Т - глубина заложения заземлителя, м"),
           QStringLiteral("Глубина заложения заземлителя, м"));
    for (auto [l, e] : {std::pair{lblN, EditN_}, {lblS, EditS_}, {lblRazm, EditRazm_}, {lblLg, EditLg_}, {lblDg, EditDg_}})
        setRow(l, e, false);
    lblZ0->setEnabled(zRow);
    for (QWidget* w : zRow_) w->setEnabled(zRow);
}

void TKartaFrm::SetTwoLayerInputs(bool lRow, bool toRow, bool zRow)
{
    SetHomogeneousInputs(lRow, toRow, zRow);
    setRow(lblRo, EditRo_, true, QStringLiteral("р1- удельное сопротивление верхнего слоя, Ом м:"),
           QStringLiteral("Удельное сопротивление верхнего слоя двухслойной земли, Ом м"));
    setRow(lblRo2, EditRo2_, true);
    setRow(lblH, EditH_, true);
}

void TKartaFrm::SetTwoLayerDeviceInputs(bool lRow, bool toRow, bool zRow)
{
    SetTwoLayerInputs(lRow, toRow, zRow);
    setRow(lblL, EditL_, lRow, QStringLiteral("Lв - длина электрода, м:"), QStringLiteral("Длина вертикального электрода, м"));
    setRow(lblD, EditD_, true, QStringLiteral("Dв - диаметр электрода, м:"), QStringLiteral("Диаметр вертикального электрода, м"));
    setRow(lblN, EditN_, true, QStringLiteral("Nв - количество электродов, шт.:"), QStringLiteral("Количество вертикальных электродов, шт."));
    setRow(lblS, EditS_, true, QStringLiteral("s - расстояние между электродами, м:"),
           QStringLiteral("Расстояние между вертикальными электродами, м"));
    setRow(lblRazm, EditRazm_, true);
    setRow(lblLg, EditLg_, true, QStringLiteral("Lг - длина проводника, м:"), QStringLiteral("Длина горизонтального проводника, м"));
    setRow(lblDg, EditDg_, true, QStringLiteral("Dг - диаметр проводника, м:"), QStringLiteral("Диаметр горизонтального проводника, м"));
}

// ---------------------------------------------------------------------------------------------
// Inputs and the point value

pot::Formula TKartaFrm::formula() const { return pot::formulaOf(EditTipZaz->text().toStdString()); }

bool TKartaFrm::readInputs(pot::Inputs& in, QString& error) const
{
    struct Field {
        QLineEdit* edit;
        double* value;
        const char* name;
    };
    double n = 0;
    const Field fields[] = {
        {EditRo_, &in.ro, "удельного сопротивления земли"}, {EditRo2_, &in.ro2, "удельного сопротивления нижнего слоя"},
        {EditH_, &in.H, "толщины верхнего слоя земли"},     {EditL_, &in.L, "длины заземлителя"},
        {EditD_, &in.D, "диаметра заземлителя"},            {EditTo_, &in.T, "глубины заложения заземлителя"},
        {EditN_, &n, "количества электродов"},              {EditS_, &in.s, "расстояния между электродами"},
        {EditLg_, &in.Lg, "длины проводника"},              {EditDg_, &in.Dg, "диаметра проводника"},
        {EditIz_, &in.I, "тока, стекающего в землю"},       {EditA_, &in.A, "длины зоны"},
        {EditB_, &in.B, "ширины зоны"},
    };
    for (const Field& f : fields)
        if (!num::tryParse(f.edit->text(), *f.value)) {
            error = f.edit->text().isEmpty()
                        ? QStringLiteral("Введите значение %1.").arg(QString::fromUtf8(f.name))
                        : QStringLiteral("\"%1\" - некорректное значение для %2.").arg(f.edit->text(), QString::fromUtf8(f.name));
            return false;
        }
    if (n != std::floor(n) || std::abs(n) > 1e6) {
        error = QStringLiteral("\"%1\" - некорректное значение для количества электродов.").arg(EditN_->text());
        return false;
    }
    in.N = static_cast<int>(n);
    in.konturA = KonturA;
    in.konturB = KonturB;
    in.digits = cmbToch->currentText().toInt();
    // the form's Rз, where it gave one; a two-layer electrode stands at Iз·Rз
    if (!num::tryParse(EditRz_->text(), in.R) || !(in.R > 0) || !std::isfinite(in.R)) in.R = 0;
    return true;
}

std::optional<double> TKartaFrm::PotentialAt(double x, double y, double z, bool report)
{
    pot::Inputs in;
    QString error;
    if (readInputs(in, error)) error = QString::fromStdString(pot::validate(formula(), in, EditTipZaz->text().toStdString()));
    if (!error.isEmpty()) {
        if (report) msg::error(error);
        return std::nullopt;
    }
    return pot::PotentialAt(formula(), in, x, y, z);
}

bool TKartaFrm::prepareRun(pot::Inputs& in, bool needUz, double* uz)
{
    QString error;
    if (readInputs(in, error)) error = QString::fromStdString(pot::validate(formula(), in, EditTipZaz->text().toStdString()));
    if (!error.isEmpty()) {
        msg::error(error);
        return false;
    }
    if (needUz) {
        // Uз is computed afresh for the run, never taken over from an earlier failure.
        const double u = pot::electrodePotential(formula(), in);
        if (!(u > 0) || !std::isfinite(u)) {
            EditFz_->clear();
            msg::error(QStringLiteral("Потенциал заземлителя Uз не определен (получено значение %1 В): "
                                      "отношение U/Uз вычислить нельзя.").arg(num::computed(u)));
            return false;
        }
        EditFz_->setText(karta::numberText(u));
        if (uz) *uz = u;
    }
    return true;
}

bool TKartaFrm::ownInputTaken(const QLineEdit* edit) const
{
    double v = 0;
    return num::tryParse(edit->text(), v) && v > 0 && v <= (edit == EditIz_ ? pot::MaxCurrent : MaxInputValue);
}

void TKartaFrm::putBackRefusedInputs()
{
    for (auto& [edit, text] : taken_)
        if (!ownInputTaken(edit)) edit->setText(text);
}

void TKartaFrm::EditIz_Change()
{
    // Checked quietly: this runs on every keystroke.
    for (auto& [edit, text] : taken_)
        if (ownInputTaken(edit)) text = edit->text();
    EditF->clear();
    pot::Inputs in;
    QString error;
    double uz = 0;
    if (readInputs(in, error) && pot::validate(formula(), in).empty()) uz = pot::electrodePotential(formula(), in);
    if (uz > 0 && std::isfinite(uz)) EditFz_->setText(karta::numberText(uz));
    else EditFz_->clear();
    if (cmbU->currentText() == u"U") BuildColourLegend();
}

void TKartaFrm::btnScorePntClick()
{
    double x = 0, y = 0, z = 0;
    if (!karta::checkFloat(EditX0, QStringLiteral("абсциссы расчетной точки"), true, &x) ||
        !karta::checkFloat(EditY0, QStringLiteral("ординаты расчетной точки"), true, &y) ||
        !karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), true, &z))
        return;
    if (const auto u = PotentialAt(x, y, z, true)) EditF->setText(karta::numberText(*u));
}

void TKartaFrm::Image1MouseMove(QPoint pos)
{
    const int digits = cmbTochKoord->currentText().toInt();
    const int n = planScale();
    const double x = num::round(draw::PixelsToMeters(pos.x(), n), digits);
    const double y = num::round(draw::PixelsToMeters(pos.y(), n), digits);
    EditX0->setText(num::general(x));
    EditY0->setText(num::general(y));
    if (!rdgScore0->isChecked()) return;
    double z = 0;
    if (!karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), false, &z)) return;
    if (const auto u = PotentialAt(x, y, z)) EditF->setText(karta::numberText(*u));
}

void TKartaFrm::Image1Click(QPoint)
{
    if (rdgScore1->isChecked()) btnScorePntClick();
    else EditF->clear();
}

void TKartaFrm::Image2MouseMove(QPoint pos)
{
    if (!chkScoreKartaPoint->isChecked()) return;
    const int digits = cmbTochKoord->currentText().toInt();
    const int n = mapScale();
    const double x = num::round(draw::PixelsToMeters(pos.x(), n), digits);
    const double y = num::round(draw::PixelsToMeters(pos.y(), n), digits);
    EditX0->setText(num::general(x));
    EditY0->setText(num::general(y));
    double z = 0;
    if (!karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), false, &z)) return;
    if (const auto u = PotentialAt(x, y, z)) EditF->setText(karta::numberText(*u));
}

// ---------------------------------------------------------------------------------------------
// Activation

void TKartaFrm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormActivate();
}

void TKartaFrm::FormActivate()
{
    EditTipZaz->setToolTip(EditTipZaz->text());
    static_cast<KartaTypeLabel*>(EditTipZaz)->holdHeight();  // the lines of this opening's type
    putBackRefusedInputs();
    // The electrode's description is checked once on opening, with one message.
    pot::Inputs in;
    if (!prepareRun(in, true)) EditFz_->clear();
    EditF->clear();
    DrawEmptyPlan();
    ClearMap();
    ClearDiagram();
    BuildColourLegend();
    takeRoomForPictures();  // a window restored smaller than its pictures ask grows
}

void TKartaFrm::reject()
{
    if (running_) {  // closing stops the loop first; the window closes as it ends
        PotentialBreak = true;
        closeAfterLoop_ = true;
        return;
    }
    QDialog::reject();
}

// ---------------------------------------------------------------------------------------------
// Plan

int TKartaFrm::planScale() const { return cmbPlanScale->currentText().toInt(); }
int TKartaFrm::mapScale() const { return cmbKartaScale->currentText().toInt(); }

bool TKartaFrm::zoneFits(double A, double B, int scale)
{
    const int w = draw::MetersToPixels(scale, A), h = draw::MetersToPixels(scale, B);
    if (w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide) return true;
    if (w <= 0 || h <= 0) {
        // A side under a pixel: said so, with what would draw it (it said the zone did not fit).
        const bool both = w <= 0 && h <= 0;
        const QString side = both ? QStringLiteral("длина и ширина") : w <= 0 ? QStringLiteral("длина") : QStringLiteral("ширина");
        const QString sideTo = both ? QStringLiteral("длину и ширину") : w <= 0 ? QStringLiteral("длину") : QStringLiteral("ширину");
        const int finest = kScales.first().toInt();
        const bool finer = scale != finest && draw::MetersToPixels(finest, A) > 0 && draw::MetersToPixels(finest, B) > 0;
        msg::error(QStringLiteral("Расчетная зона %1 x %2 м слишком мала для изображения: в масштабе 1 : %3 ее %4 меньше пикселя. "
                                  "Увеличьте %5 зоны%6.")
                       .arg(EditA_->text(), EditB_->text())
                       .arg(scale)
                       .arg(side, sideTo, finer ? QStringLiteral(" или выберите более крупный масштаб") : QString()));
        return false;
    }
    msg::error(QStringLiteral("Расчетная зона в масштабе 1 : %1 не помещается на изображение (%2 x %3 пикселей). "
                              "Выберите более мелкий масштаб.").arg(scale).arg(w).arg(h));
    return false;
}

QImage TKartaFrm::newPlanBitmap(int scale, double A, double B)
{
    QImage bm(draw::MetersToPixels(scale, A), draw::MetersToPixels(scale, B), QImage::Format_RGB32);
    bm.fill(Qt::white);
    return bm;
}

void TKartaFrm::DrawEmptyPlan()
{
    lblPlanNote->hide();
    lblPlanNote->clear();
    const int n = planScale();
    const std::optional<QSize> size = zonePixels(n);
    if (!size) {
        // No plan for a zone that is no number, or too large or too small at the scale (said
        // when drawn).
        QImage none(kEmptyPicture, kEmptyPicture, QImage::Format_RGB32);
        none.fill(QApplication::palette().color(QPalette::Button));
        showPlan(none, karta::PictureTexts(none.size()), false);
        return;
    }
    QImage bm(*size, QImage::Format_RGB32);
    bm.fill(Qt::white);
    karta::PictureTexts texts(bm.size());
    DrawCoordinateGrid(bm, n, texts);
    pot::Inputs in;
    QString error;
    if (readInputs(in, error)) DrawElectrodeOnPlan(bm, n, true, in);
    {
        QPainter p(&bm);
        texts.writePlaced(p);
    }
    showPlan(bm, texts, false);
}

QString TKartaFrm::depthText(double z) const
{
    // An electrode on the surface has no Z: its potentials stand on the surface whatever Z holds.
    if (!lblZ0->isEnabled() || z == 0) return {};
    return QStringLiteral("на глубине Z = %1 м").arg(karta::numberText(z));
}

void TKartaFrm::showPlan(const QImage& plan, const karta::PictureTexts& texts, bool curves, const QString& depth)
{
    pnlPlan->setTitle(curves && !depth.isEmpty() ? QStringLiteral("План расчетной зоны, кривые %1.").arg(depth)
                                                 : QString::fromUtf8(kPlanCaption));
    plan_ = plan;
    planTexts_ = texts.rects();
    planHasCurves_ = curves;
    Image1->setPixmap(QPixmap::fromImage(plan_));
    Image1->resize(plan_.size());
    // The window grows for the curves the user asked for, not for the empty plan that follows a
    // zone as it is typed (10, 100, 1000 m): it jumped with every digit. The empty plan takes its
    // room once its scale is chosen or its zone typed (planSettled), or as a picture is drawn.
    if (curves) takeRoomForPictures();
}

void TKartaFrm::planSettled()
{
    if (isVisible() && ScrollBox1->pictureSize() != plan_.size()) takeRoomForPictures();
}

void TKartaFrm::showMap(const QImage& map, const karta::PictureTexts& texts, bool cells, const QString& depth)
{
    pnlMap->setTitle(QString::fromUtf8(kMapCaption) + (depth.isEmpty() ? QString() : u' ' + depth) + u'.');
    map_ = map;
    mapTexts_ = texts.rects();
    mapShown_ = cells ? MapShown::Cells : MapShown::Levels;
    Image2->setPixmap(QPixmap::fromImage(map_));
    Image2->resize(map_.size());
    takeRoomForPictures();
}

std::optional<QSize> TKartaFrm::zonePixels(int scale) const
{
    double A = 0, B = 0;
    if (!num::tryParse(EditA_->text(), A) || !num::tryParse(EditB_->text(), B)) return std::nullopt;
    const QSize size(draw::MetersToPixels(scale, zoneSide(A)), draw::MetersToPixels(scale, zoneSide(B)));
    if (size.width() > 0 && size.height() > 0 && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide)
        return size;
    return std::nullopt;
}

QSize TKartaFrm::pictureSize(int scale) const { return zonePixels(scale).value_or(QSize(kEmptyPicture, kEmptyPicture)); }

void TKartaFrm::setVisible(bool visible)
{
    // Opened as large as its pictures ask, as far as the screen has room, before the dialog is
    // placed: at 1920 x 1080 it opened at 1232 x 706 and both pictures scrolled.
    if (visible && !isVisible()) {
        ScrollBox1->setPictureSize(pictureSize(planScale()));
        ScrollBox2->setPictureSize(pictureSize(mapScale()));
        panesMoved_ = false;
        resize(size().expandedTo(sizeHint()).boundedTo(ScreenRoom(this)).expandedTo(minimumSizeHint()));
    }
    QDialog::setVisible(visible);
}

bool TKartaFrm::growForPictures()
{
    if (!isVisible() || isMaximized() || isFullScreen() || !layout()) return false;
    layout()->activate();
    // What the views lack to show their pictures whole: the widest's width, the panes' heights;
    // a view that scrolls down for want of height needs its scroll bar's width too.
    int wider = 0;
    for (const KartaView* view : {ScrollBox1, ScrollBox2}) {
        const QScrollBar* bar = view->verticalScrollBar();
        wider = std::max(wider, view->sizeHint().width() + (bar->isVisible() ? bar->width() : 0) - view->width());
    }
    const QList<int> sizes = SplitterHoriz->sizes();
    int taller = paneNeed(0) + paneNeed(1);
    for (int size : sizes) taller -= size;
    const QSize want = (size() + QSize(std::max(wider, 0), std::max(taller, 0))).boundedTo(ScreenRoom(this)).expandedTo(size());
    if (want == size()) return false;
    resize(want);  // the panes are shared as the splitter takes the new height
    return true;
}

void TKartaFrm::takeRoomForPictures()
{
    // The views ask for the pictures they show: the plan as it stands, drawn or empty (a device
    // without curves never had its plan at 1 : 250 make room), and the map, or none.
    ScrollBox1->setPictureSize(plan_.size());
    ScrollBox2->setPictureSize(map_.size());
    panesMoved_ = false;
    if (!growForPictures()) sharePanes();
}

bool TKartaFrm::event(QEvent* e)
{
    const bool handled = QDialog::event(e);
    // Laid out anew (a field widened with its number, a caption wrapped, a view's scroll bar gone):
    // the pictures keep the room they need as far as the screen has it. The panes are shared
    // again too: shared while a bar stood for a moment (the plan's, as the window grew under a
    // desktop), the map's pane stayed short of its picture with the room there.
    if (e->type() == QEvent::LayoutRequest && !growForPictures()) sharePanes();
    return handled;
}

int TKartaFrm::paneNeed(int i) const
{
    // Its view's picture and what stands around the view (its caption and margins), or what
    // stands beside it (the point box beside the plan) where that is taller.
    const QWidget* pane = SplitterHoriz->widget(i);
    const KartaView* view = i == 0 ? ScrollBox1 : ScrollBox2;
    const QMargins around = pane->contentsMargins() + pane->layout()->contentsMargins();
    // A view that scrolls sideways (the window as wide as the screen lets it) needs the bar's height.
    const QScrollBar* bar = view->horizontalScrollBar();
    const int below = bar->isVisible() ? bar->height() : 0;
    return std::max(view->sizeHint().height() + below + around.top() + around.bottom(), pane->minimumSizeHint().height());
}

void TKartaFrm::sharePanes()
{
    if (panesMoved_ || !isVisible()) return;
    const QList<int> sizes = SplitterHoriz->sizes();
    if (sizes.size() != 2) return;
    const int need[2] = {paneNeed(0), paneNeed(1)};
    // What is left over is shared evenly, so that both panes grow with the window; where the
    // room is short of both pictures, each pane takes its part by what its picture needs.
    const int room = sizes[0] + sizes[1];
    const int left = room - need[0] - need[1];
    const int upper = left >= 0 ? need[0] + left / 2 : int(qint64(room) * need[0] / (need[0] + need[1]));
    const QList<int> shared{upper, room - upper};
    if (shared != sizes) SplitterHoriz->setSizes(shared);
}

void TKartaFrm::ClearCurves()
{
    if (planHasCurves_) DrawEmptyPlan();
}

void TKartaFrm::ClearCellMap()
{
    if (mapShown_ == MapShown::Cells) ClearMap();
}

void TKartaFrm::ClearPictures()
{
    ClearCurves();
    ClearMap();
    ClearDiagram();
}

void TKartaFrm::DrawCoordinateGrid(QImage& bm, int n, karta::PictureTexts& texts)
{
    const karta::KartaFonts fonts = karta::loadFonts();
    QPainter p(&bm);
    p.fillRect(bm.rect(), Qt::white);
    const QFont font = karta::drawingFont(fonts.planName, fonts.planSize);
    p.setFont(font);
    QPen pen(QColor(128, 128, 128), 1, Qt::DotLine);
    const int step = draw::MetersToPixels(n, n / 100.0);  // 38 pixels: n/100 metres
    const auto label = [n](int k) {
        double d = 0;
        if (n % 100 == 0) d = k * (n / 100);
        else if (n % 10 != 0) d = num::round(k * (n / 100.0), 2);
        else d = num::round(k * (n / 100.0), 1);
        return QStringLiteral(" %1 ").arg(num::general(d));
    };
    const QFontMetrics fm(font);
    // The labels are placed here and written by the caller over what it draws after the grid
    // (curves, the levels' colours), on the paper's white: black on a dark level could not be read.
    // A label at a line on the plan's edge is moved in rather than cut ("40" read "4"); a line
    // starts after its label, and a label that would cover another is left out.
    p.setPen(pen);
    for (int k = 1; step * k <= bm.height(); ++k) {
        const QString text = label(k);
        const int top = std::min(step * k - fm.height() / 2, bm.height() - fm.height());
        const bool written = texts.place(QRect(0, top, fm.horizontalAdvance(text), fm.height()), text, font, Qt::black, Qt::white);
        p.drawLine(written ? std::max(25, fm.horizontalAdvance(text)) : 25, step * k, bm.width(), step * k);
    }
    for (int k = 1; step * k <= bm.width(); ++k) {
        p.drawLine(step * k, std::max(20, 2 + fm.height()), step * k, bm.height());
        const QString text = label(k).trimmed();
        const int w = fm.horizontalAdvance(text);
        texts.place(QRect(std::min(step * k - w / 2, bm.width() - w - 1), 2, w, fm.height()), text, font, Qt::black, Qt::white);
    }
}

std::vector<QRect> TKartaFrm::DrawElectrodeOnPlan(QImage& bm, int n, bool solidBrush, const pot::Inputs& in)
{
    std::vector<QRect> shapes;
    using F = pot::Formula;
    const F f = formula();
    QPainter p(&bm);
    p.setPen(QPen(Qt::black, 1));
    const QBrush white = solidBrush ? QBrush(Qt::white) : QBrush(Qt::NoBrush);
    p.setBrush(white);
    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    const int xc = px(in.A / 2), yc = px(in.B / 2);
    const int d = std::max(px(in.D), 6), r = d / 2, l = px(in.L);
    const int t = std::max(px(in.Dg), 6) / 2;
    const auto circle = [&](int x, int y) {
        shapes.push_back(QRect(QPoint(x - r, y - r), QPoint(x + r - 1, y + r - 1)));
        p.drawEllipse(shapes.back());
    };
    const auto rect = [&](int x1, int y1, int x2, int y2) {
        shapes.push_back(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
        p.drawRect(shapes.back());
    };
    if (isAxisymmetric(f)) {
        circle(xc, yc);
    } else if (isConductor(f)) {
        rect(xc - l / 2, yc - r, xc + l / 2, yc + r);
    } else if (f == F::ParallelStrips || f == F::ParallelStripsTwoLayer) {
        const double y0 = in.N % 2 != 0 ? in.B / 2 - in.s * (in.N / 2) : in.B / 2 - in.s / 2 - in.s * (in.N / 2 - 1);
        for (int j = 0; j < in.N && j < 1000; ++j) {
            const int y = px(y0 + j * in.s);
            rect(xc - l / 2, y - r, xc + l / 2, y + r);
        }
    } else if (f == F::CombTwoLayer) {
        const double x0 = in.N % 2 != 0 ? in.A / 2 - in.s * (in.N / 2) : in.A / 2 - in.s / 2 - in.s * (in.N / 2 - 1);
        rect(px(x0), yc - t, px(x0) + px(in.Lg), yc + t);
        for (int i = 0; i < in.N && i < 1000; ++i) circle(px(x0 + i * in.s), yc);
    } else if (f == F::ContourTwoLayer) {
        const double x1 = in.A / 2 - in.konturA / 2, y1 = in.B / 2 - in.konturB / 2;
        const QRect outer(QPoint(px(x1) - t, px(y1) - t), QPoint(px(x1 + in.konturA) + t - 1, px(y1 + in.konturB) + t - 1));
        const QRect inner = outer.adjusted(2 * t - 1, 2 * t - 1, -(2 * t - 1), -(2 * t - 1));
        QPainterPath band;
        band.addRect(outer);
        band.addRect(inner);
        p.setBrush(QApplication::palette().color(QPalette::Button));
        p.drawPath(band);
        shapes.push_back(outer);
        pot::Inputs c = in;
        // rods at the layout of the contour (none for a number without one)
        const auto rods = [&](auto&& each) {
            int ni = 0, nj = 0;
            switch (c.N) {
            case 4: ni = 2; nj = 2; break;
            case 6: ni = 3; nj = 2; break;
            case 8: ni = 3; nj = 3; break;
            case 12: ni = c.konturA != c.konturB ? 5 : 4; nj = c.konturA != c.konturB ? 3 : 4; break;
            default: return;
            }
            for (int i = 0; i < ni; ++i)
                for (int j = 0; j < nj; ++j)
                    if (!(i > 0 && i < ni - 1 && j > 0 && j < nj - 1)) each(x1 + i * c.s, y1 + j * c.s);
        };
        rods([&](double x, double y) { circle(px(x), px(y)); });
    } else if (f == F::Rays) {
        rect(xc - l, yc - r, xc, yc + r);
        rect(xc, yc - r, xc + l, yc + r);
    }
    return shapes;
}

// ---------------------------------------------------------------------------------------------
// The loops

void TKartaFrm::beginLoop(int maximum)
{
    running_ = true;
    closeAfterLoop_ = false;
    PotentialBreak = false;
    lockedState_.clear();
    for (QWidget* w : locked_) {
        lockedState_.push_back(w->isEnabled());
        w->setEnabled(false);
    }
    btnStop->setEnabled(true);
    ProgressBar1->setRange(0, std::max(maximum, 1));
    ProgressBar1->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lastPump_ = 0;
    QApplication::processEvents();  // "Стоп" is live from the first step
}

bool TKartaFrm::stepLoop(int done)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastPump_ >= kPumpInterval) {
        // The bar repaints at once when it moves: only as often as events run.
        ProgressBar1->setValue(std::min(done, ProgressBar1->maximum()));
        QApplication::processEvents();
        lastPump_ = QDateTime::currentMSecsSinceEpoch();
    }
    return !PotentialBreak;
}

void TKartaFrm::endLoop()
{
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    btnStop->setEnabled(false);
    for (size_t i = 0; i < locked_.size() && i < lockedState_.size(); ++i) locked_[i]->setEnabled(lockedState_[i]);
    QApplication::restoreOverrideCursor();
    running_ = false;
    // One close (Закрыть, Escape, the title bar's cross) stopped the loop and closes the window.
    if (closeAfterLoop_) {
        closeAfterLoop_ = false;
        QDialog::reject();
    }
}

void TKartaFrm::btnScoreKrivClick()
{
    if (running_) return;
    double h = 0, A = 0, B = 0, z = 0;
    if (!karta::checkPositiveFloat(EditShag, QStringLiteral("шага потенциальных кривых"), true, &h) ||
        !karta::checkPositiveFloat(EditA_, QStringLiteral("длины зоны"), true, &A) ||
        !karta::checkPositiveFloat(EditB_, QStringLiteral("ширины зоны"), true, &B) ||
        !karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), true, &z))
        return;
    pot::Inputs in;
    if (!prepareRun(in, false)) return;
    const pot::Formula f = formula();
    const int n = planScale();
    A = zoneSide(A);
    B = zoneSide(B);
    h = r3(h);
    if (!(h > 0)) {
        msg::error(QStringLiteral("Значение шага потенциальных кривых должно быть больше 0."));
        return;
    }
    if (!zoneFits(A, B, n)) return;
    QImage bm = newPlanBitmap(n, A, B);
    karta::PictureTexts texts(bm.size());
    DrawCoordinateGrid(bm, n, texts);
    // The curves' labels keep off the electrode, drawn again over the curves at the end.
    for (const QRect& shape : DrawElectrodeOnPlan(bm, n, true, in)) texts.keepFree(shape.adjusted(-1, -1, 1, 1));
    const karta::KartaFonts fonts = karta::loadFonts();
    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    const double x = num::round(A / 2, 2);
    const int total = static_cast<int>(std::floor((B / 2) / h));
    beginLoop(total);
    QPainter p(&bm);
    p.setFont(karta::drawingFont(fonts.krivName, fonts.krivSize));
    const QFontMetrics fm(p.font());
    bool stopped = false;
    int curves = 0, unlabelled = 0;
    for (int m = 1; B / 2 - m * h >= 0; ++m) {
        const double y = num::round(B / 2 - m * h, 2);
        if (!stepLoop(m - 1)) {
            stopped = true;
            break;
        }
        const double um = pot::PotentialAt(f, in, x, y, z);
        const double R = m * h;
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::NoBrush);
        // Where the label may stand on the curve: above the electrode, below it, left, right, then
        // between them round the curve; each point with the way out of the curve there (the
        // innermost curve's points are all too near the electrode for a label across them, the
        // outermost's four at the plan's edge).
        struct Place {
            QPoint at;
            double dx, dy;
        };
        std::vector<Place> places{{{px(A / 2), px(B / 2 - R)}, 0, -1}, {{px(A / 2), px(B / 2 + R)}, 0, 1}};
        const auto aroundCurve = [&](double rx, double ry) {
            for (const double degrees : {180.0, 0.0, 135.0, 45.0, 225.0, 315.0, 157.5, 22.5, 202.5, 337.5, 112.5, 67.5,
                                         247.5, 292.5}) {
                const double a = degrees * std::numbers::pi / 180;
                places.push_back({{px(A / 2 + rx * std::cos(a)), px(B / 2 - ry * std::sin(a))}, std::cos(a), -std::sin(a)});
            }
        };
        if (isAxisymmetric(f)) {
            p.drawEllipse(QRect(QPoint(px(A / 2 - R), px(B / 2 - R)), QPoint(px(A / 2 + R) - 1, px(B / 2 + R) - 1)));
            aroundCurve(R, R);
        } else if (isConductor(f)) {
            // Along the conductor's axis, outward from the point at distance R, to where U falls to Um.
            double xs = A / 2 - R;
            for (int guard = 0; guard < 100000 && pot::PotentialAt(f, in, xs, B / 2, z) > um; ++guard) xs -= 0.1;
            p.drawEllipse(QRect(QPoint(px(xs), px(B / 2 - R)), QPoint(px(A - xs) - 1, px(B / 2 + R) - 1)));
            aroundCurve(A / 2 - xs, R);
        }
        // A label that would cover another, the electrode or leave the plan is moved to the next
        // place on its curve, then beside its curve outside it, touching it, or left out and
        // counted in the note. It is written after every curve, on its own ground: the curves
        // drawn after it crossed its first and last digits.
        if (chkMapLabel->isChecked() && std::isfinite(um)) {
            const QString text = QStringLiteral(" %1 ").arg(karta::numberText(um));
            const QRect box = karta::textBoxAround(fm, text, QPoint());
            ++curves;
            const auto placed = [&](bool beside) {
                for (const Place& place : places) {
                    QPoint centre = place.at;
                    if (beside)
                        centre += QPoint(int(std::lround(place.dx * (box.width() / 2 + 1))),
                                         int(std::lround(place.dy * (box.height() / 2 + 1))));
                    if (texts.place(karta::textBoxAround(fm, text, centre), text, p.font(), Qt::black, Qt::white)) return true;
                }
                return false;
            };
            if (!placed(false) && !placed(true)) ++unlabelled;
        }
    }
    p.end();
    endLoop();
    if (stopped) return;  // the plan keeps its previous picture
    DrawElectrodeOnPlan(bm, n, true, in);
    {
        QPainter labels(&bm);
        texts.writePlaced(labels);
    }
    showPlan(bm, texts, true, depthText(z));
    lblPlanNote->setVisible(unlabelled > 0);
    lblPlanNote->setText(unlabelled == 0 ? QString()
                                         : QStringLiteral("Подписи %1 из %2 потенциальных кривых не поместились на плане в "
                                                          "масштабе 1 : %3: выберите более крупный масштаб плана или больший "
                                                          "шаг построения потенциальной кривой.")
                                               .arg(unlabelled)
                                               .arg(curves)
                                               .arg(n));
}

bool TKartaFrm::prepareMapRun(MapRun& run)
{
    if (!karta::checkPositiveFloat(EditA_, QStringLiteral("длины зоны"), true, &run.A) ||
        !karta::checkPositiveFloat(EditB_, QStringLiteral("ширины зоны"), true, &run.B) ||
        !karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), true, &run.z))
        return false;
    if (!prepareRun(run.in, true, &run.uz)) return false;
    run.f = formula();
    run.n = mapScale();
    run.A = zoneSide(run.A);
    run.B = zoneSide(run.B);
    return zoneFits(run.A, run.B, run.n);
}

void TKartaFrm::btnScoreKartaClick()
{
    if (running_) return;
    MapRun run;
    if (!CheckSpinCount(SpinCol, true) || !CheckSpinCount(SpinRow, true) || !prepareMapRun(run)) return;
    const auto& [A, B, z, uz, in, f, n] = run;
    const int w = draw::MetersToPixels(n, A), h = draw::MetersToPixels(n, B);
    const int nc = SpinCol->value(), nr = SpinRow->value();
    const double cw = cellSide(A, nc), ch = cellSide(B, nr);
    ShowCellSize();
    // A cell under a pixel has no room for its colour: 1000 cells of a zone 4 m long, each
    // 0 m wide at 2 decimals, left the map white.
    const double cellPixels = std::min(cw, ch) * 3800.0 / n;
    if (!(cellPixels >= 1)) {
        msg::error(QStringLiteral("Ячейки карты %1 x %2 м в масштабе 1 : %3 меньше пикселя: карту нарисовать нельзя. "
                                  "Уменьшите количество колонок или строк или выберите более крупный масштаб.")
                       .arg(num::computed(cw), num::computed(ch))
                       .arg(n));
        return;
    }
    QImage bm(w, h, QImage::Format_RGB32);
    bm.fill(Qt::white);
    QPainter p(&bm);
    const karta::KartaFonts fonts = karta::loadFonts();
    p.setFont(karta::drawingFont(fonts.kartaName, fonts.kartaSize));
    const QFontMetrics fm(p.font());
    const auto px = [n](double m) { return draw::MetersToPixels(n, m); };
    levels_ = karta::loadColourLevels();
    karta::PictureTexts texts(bm.size());
    // A cell's value is written whole on one line inside the cell, clear of its lines: in the map's
    // font, else in a smaller one down to the least; a cell that takes it in none is left without,
    // and the note under the map says so.
    const bool labels = chkMapLabel->isChecked();
    std::vector<QFont> labelFonts{p.font()};
    for (int size = p.font().pointSize() - 1; size >= kSmallestLabelPoints; --size) {
        QFont smaller = p.font();
        smaller.setPointSize(size);
        labelFonts.push_back(smaller);
    }
    int unlabelled = 0;
    cellLabels_.clear();
    beginLoop(nc * nr);
    bool stopped = false;
    for (int i = 0; i < nc && !stopped; ++i)
        for (int j = 0; j < nr; ++j) {
            if (!stepLoop(i * nr + j)) {
                stopped = true;
                break;
            }
            const double x = num::round(cw / 2, 2) + cw * i, y = num::round(ch / 2, 2) + ch * j;
            const double u = pot::PotentialAt(f, in, x, y, z);
            const int level = karta::levelOf(levels_, u / uz);
            const QColor colour = level >= 0 ? levels_[level].colour : QColor(Qt::white);
            const QRect cell(QPoint(px(cw * i), px(ch * j)), QPoint(px(cw * (i + 1)) - 1, px(ch * (j + 1)) - 1));
            p.fillRect(cell, colour);
            if (labels && std::isfinite(u)) {
                p.setPen(karta::textColourOn(colour));
                const QRect room = cell.adjusted(1, 1, -1, -1);  // clear of the cell's lines and the outline
                if (!writeCellLabel(p, texts, labelFonts, karta::numberText(u), room)) ++unlabelled;
            }
        }
    if (stopped) {
        p.end();
        endLoop();
        return;  // the map keeps its previous picture
    }
    p.setPen(Qt::black);
    // Lines too close to be told apart would hide the colours: a direction whose cells are
    // narrower than that gets none.
    if (chkMapGrid->isChecked()) {
        if (px(cw) >= kMinGridPitch)
            for (int i = 1; i < nc; ++i) p.drawLine(px(cw * i), 0, px(cw * i), h - 1);
        if (px(ch) >= kMinGridPitch)
            for (int j = 1; j < nr; ++j) p.drawLine(0, px(ch * j), w - 1, px(ch * j));
    }
    if (chkMapKontur->isChecked()) p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    endLoop();
    showMap(bm, texts, true, depthText(z));
    if (unlabelled > 0) {
        lblMapNote->setText(QStringLiteral("Значения потенциала не помещаются в %1 из %2 ячеек карты в масштабе 1 : %3: "
                                           "выберите более крупный масштаб карты, уменьшите количество колонок или строк "
                                           "или число знаков после запятой.")
                                .arg(unlabelled)
                                .arg(nc * nr)
                                .arg(n));
        lblMapNote->show();
    }
}

void TKartaFrm::btnLevelClick()
{
    if (running_) return;
    MapRun run;
    if (!CheckSpinCount(SpinCol, true) || !CheckSpinCount(SpinRow, true) || !prepareMapRun(run)) return;
    const auto& [A, B, z, uz, in, f, n] = run;
    QImage bm = newPlanBitmap(n, A, B);
    karta::PictureTexts texts(bm.size());
    DrawCoordinateGrid(bm, n, texts);
    levels_ = karta::loadColourLevels();
    const int w = bm.width(), h = bm.height();
    beginLoop(w);
    bool stopped = false;
    const QRgb white = qRgb(255, 255, 255);
    for (int i = 0; i < w && !stopped; ++i) {
        const double x = draw::PixelsToMeters(i, n);
        for (int j = 0; j < h; ++j) {
            if (!stepLoop(i)) {
                stopped = true;
                break;
            }
            const double u = pot::PotentialAt(f, in, x, draw::PixelsToMeters(j, n), z);
            const int level = karta::levelOf(levels_, u / uz);
            // Grid lines and labels are never painted over.
            if (level >= 0 && bm.pixel(i, j) == white) bm.setPixel(i, j, levels_[level].colour.rgb());
        }
    }
    endLoop();
    if (stopped) return;
    DrawElectrodeOnPlan(bm, n, false, in);
    {
        // The grid's numbers on their white ground over the colours, the frame along the edges.
        QPainter p(&bm);
        texts.writePlaced(p);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, bm.width() - 1, bm.height() - 1);
    }
    showMap(bm, texts, false, depthText(z));
}

// ---------------------------------------------------------------------------------------------
// Diagram, map, legend

void TKartaFrm::ClearDiagram()
{
    Chart1->removeAllSeries();
    lblDiag->setText(QString::fromUtf8(kDiagramCaption));
}

void TKartaFrm::btnDiagClick()
{
    if (running_) return;
    double A = 0, B = 0, fixed = 0, step = 0, z = 0;
    if (!karta::checkPositiveFloat(EditA_, QStringLiteral("длины зоны"), true, &A) ||
        !karta::checkPositiveFloat(EditB_, QStringLiteral("ширины зоны"), true, &B) ||
        !karta::checkFloat(EditDiamKoord, QStringLiteral("значения координаты"), true, &fixed) ||
        !karta::checkPositiveFloat(EditDiamShag, QStringLiteral("шага диаграммы"), true, &step) ||
        !karta::checkFloat(EditZ0, QStringLiteral("аппликаты расчетной точки"), true, &z))
        return;
    pot::Inputs in;
    if (!prepareRun(in, false)) return;
    const pot::Formula f = formula();
    const bool fixedY = cmbDiagParam->currentText() == u"Y";
    const double end = fixedY ? A : B;
    if (num::round(step, 3) <= 0 || end / step > 100000) {
        msg::error(QStringLiteral("Шаг диаграммы слишком мал для расчетной зоны."));
        return;
    }
    ClearDiagram();
    Chart1->setBottomTitle(fixedY ? QStringLiteral("X, м") : QStringLiteral("Y, м"));
    QList<ChartPoint> points;
    for (double t = 0; t <= end; t = num::round(t + step, 3)) {
        const double u = fixedY ? pot::PotentialAt(f, in, t, fixed, z) : pot::PotentialAt(f, in, fixed, t, z);
        points.append({num::general(t), u});
    }
    Chart1->addSeries(QStringLiteral("1"), points, 2);
    const QString depth = depthText(z);
    lblDiag->setText(QString::fromUtf8(kDiagramCaption) + (depth.isEmpty() ? QString() : u' ' + depth));
}

bool TKartaFrm::writeCellLabel(QPainter& p, karta::PictureTexts& texts, const std::vector<QFont>& fonts, const QString& text,
                               const QRect& room)
{
    // On one line only: a number split over two («311» over «61,64») was read as its first line.
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        const QRect block = karta::textBoxIn(metrics, text, room);
        if (!room.contains(block) || !texts.fits(block)) continue;
        p.setFont(font);
        texts.write(p, block, text);
        p.setFont(fonts.front());
        cellLabels_ << text;
        return true;
    }
    return false;
}

void TKartaFrm::ClearMap()
{
    pnlMap->setTitle(QString::fromUtf8(kMapCaption) + u'.');
    lblMapNote->hide();
    lblMapNote->clear();
    cellLabels_.clear();
    QImage bm(kEmptyPicture, kEmptyPicture, QImage::Format_RGB32);
    bm.fill(QApplication::palette().color(QPalette::Button));
    map_ = bm;
    mapTexts_.clear();
    mapShown_ = MapShown::None;
    Image2->setPixmap(QPixmap::fromImage(map_));
    Image2->resize(map_.size());
}

void TKartaFrm::BuildColourLegend()
{
    for (QObject* child : Legend->children())
        if (child->isWidgetType()) delete child;
    levels_ = karta::loadColourLevels();
    const bool volts = cmbU->currentText() == u"U";
    const double uz = num::parseOr(EditFz_->text(), 0);
    // Three levels a column, each column as wide as its longest label (at least the 85 pixels of
    // the short ratios), the rows as high as the font: every label reads whole beside its
    // colour, the legend scrolling sideways when the columns are wider than its box.
    std::vector<QLabel*> labels;
    int widest = 0;
    for (size_t k = 0; k < levels_.size(); ++k) {
        auto* label = new QLabel(karta::legendText(levels_[k], volts, uz, cmbToch->currentText().toInt()), Legend);
        label->setObjectName(QStringLiteral("lblLevel%1").arg(k));
        label->adjustSize();
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(label->text()));
        labels.push_back(label);
    }
    const int height = std::max(13, Legend->fontMetrics().height());
    const int rowStep = height + 3;
    const int columnStep = std::max(85, 24 + widest + 10);
    int width = 0;
    for (size_t k = 0; k < levels_.size(); ++k) {
        const int c = static_cast<int>(k) / 3, q = static_cast<int>(k) % 3;
        const int top = rowStep * q + 5;
        auto* shape = new QFrame(Legend);
        shape->setObjectName(QStringLiteral("shpLevel%1").arg(k));
        shape->setGeometry(columnStep * c + 8, top + (height - 10) / 2, 10, 10);
        shape->setFrameShape(QFrame::Box);
        shape->setAutoFillBackground(true);
        QPalette pal = shape->palette();
        pal.setColor(QPalette::Window, levels_[k].colour);
        shape->setPalette(pal);
        QLabel* label = labels[k];
        label->setGeometry(columnStep * c + 24, top, std::max(label->width(), widest), height);
        width = std::max(width, label->geometry().right() + 1);
        shape->show();
        label->show();
    }
    Legend->resize(std::max(width + 8, 10), rowStep * 3 + 5);
    // The box holds the three rows above its sideways scroll bar.
    if (auto* box = qobject_cast<QScrollArea*>(Legend->parentWidget() ? Legend->parentWidget()->parentWidget() : nullptr))
        box->setFixedHeight(Legend->height() + 2 * box->frameWidth() + box->horizontalScrollBar()->sizeHint().height());
}

void TKartaFrm::ShowCellSize()
{
    double A = 0, B = 0;
    int nc = 0, nr = 0;
    const bool zone = num::tryParse(EditA_->text(), A) && num::tryParse(EditB_->text(), B) && A > 0 && B > 0;
    if (zone && SpinCount(SpinCol, nc) && SpinCount(SpinRow, nr)) {
        EditShir->setText(num::computed(cellSide(zoneSide(A), nc)));
        EditVus->setText(num::computed(cellSide(zoneSide(B), nr)));
    } else {
        EditShir->clear();
        EditVus->clear();
    }
}

bool TKartaFrm::HasCurves() const
{
    using F = pot::Formula;
    const F f = formula();
    return f != F::ParallelStrips && f != F::ParallelStripsTwoLayer && f != F::CombTwoLayer && f != F::ContourTwoLayer;
}
