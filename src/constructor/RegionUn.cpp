/*
 * Builds and runs a dialog that describes a plot outline either as a rectangle (corner plus sizes)
 * or as a polygon, and previews it over the plan. A polygon is held twice, as corner coordinates
 * in StringGrid1 and as a start point with angles and lengths in EditXb, EditYb and StringGrid2.
 * Drawing and final checking work from the corner table, so data typed as sides is converted to
 * corners first, while mouse edits change the corners and then rebuild the sides. Table writes
 * made by the code block cell signals, so each path calls for its own conversion and redraw. The
 * outline is a separate layer over the plan, replaced whole at each change, and scale_ must be set
 * through setPlan before pixels and metres can be converted.
 */
#include "RegionUn.h"

#include "Canvas.h"
#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "PlanSheet.h"
#include "SchemeBase.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <QHelpEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

namespace zu {

namespace {

// The table starts with one row whose cells hold no items yet. The column count of two is also
// assumed by rowsOf, fill and the row commands.
QTableWidget* grid(QWidget* parent, const QString& name, const QStringList& header)
{
    auto* t = new QTableWidget(1, 2, parent);
    t->setObjectName(name);
    t->setHorizontalHeaderLabels(header);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return t;
}

// Reads every row, blank ones included, so a row index in the result is also the row index in the
// table. A cell without an item reads as an empty string, and trimming makes a cell of spaces
// count as blank.
TableRows rowsOf(const QTableWidget* t)
{
    TableRows out;
    for (int r = 0; r < t->rowCount(); ++r) {
        std::array<QString, 2> row;
        for (int c = 0; c < 2; ++c)
            row[c] = t->item(r, c) ? t->item(r, c)->text().trimmed() : QString();
        out.push_back(row);
    }
    return out;
}

// Replaces the whole content but never leaves the table without rows: an empty list gives one
// blank row to type into. Every cell gets a new item, and setItem deletes the one it replaces.
void fill(QTableWidget* t, const TableRows& rows)
{
    t->setRowCount(std::max<int>(1, int(rows.size())));
    for (int r = 0; r < t->rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            t->setItem(r, c, new QTableWidgetItem(r < int(rows.size()) ? rows[r][c] : QString()));
}

// Matches the single blank row that fill leaves for an empty list. Two blank rows are not empty in
// this sense and go on to the stricter TableFilled test.
bool emptyTable(const TableRows& rows) { return rows.size() == 1 && rows[0][0].isEmpty() && rows[0][1].isEmpty(); }

}  // namespace

// Inputs stand on the left, with preview, help and buttons on the right. Signals are connected
// only after the widgets their handlers use exist, because the handlers do not test for null.
TRegionFm::TRegionFm(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("RegionFm"), QStringLiteral("Параметры контура ЗУ."), 817)
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    rdgForma = new TRadioGroup(this, QStringLiteral("rdgForma"), QStringLiteral(" Тип контура "),
                               {QStringLiteral("простой прямоугольный"), QStringLiteral("сложный многоугольный")}, 0, true);
    left->addWidget(rdgForma);

    // The rectangle: its corner and its sizes, two panels as the dialog's own help names them.
    rectPanel_ = new QWidget(this);
    auto* rect = new QVBoxLayout(rectPanel_);
    rect->setContentsMargins(0, 0, 0, 0);
    auto* cornerPanel = new QGroupBox(QStringLiteral(" Координаты левой верхней вершины контура  "), rectPanel_);
    auto* sizePanel = new QGroupBox(QStringLiteral(" Размеры контура  "), rectPanel_);
    auto* cornerRows = new QFormLayout(cornerPanel);
    auto* sizeRows = new QFormLayout(sizePanel);
    EditX = numberEdit(cornerPanel, QStringLiteral("EditX"), QStringLiteral("5"));
    EditY = numberEdit(cornerPanel, QStringLiteral("EditY"), QStringLiteral("5"));
    EditL = numberEdit(sizePanel, QStringLiteral("EditL"), QStringLiteral("30"));
    EditS = numberEdit(sizePanel, QStringLiteral("EditS"), QStringLiteral("20"));
    QLabel* captions[] = {new QLabel(QStringLiteral("X, м:"), cornerPanel), new QLabel(QStringLiteral("Y, м:"), cornerPanel),
                          new QLabel(QStringLiteral("Длина контура, м:"), sizePanel),
                          new QLabel(QStringLiteral("Ширина контура, м:"), sizePanel)};
    // The four fields share one left edge across both panels.
    int captionWidth = 0;
    for (QLabel* l : captions) captionWidth = std::max(captionWidth, l->sizeHint().width());
    for (QLabel* l : captions) l->setMinimumWidth(captionWidth);
    cornerRows->addRow(captions[0], withSpins(EditX, QStringLiteral("btnX"), SpinDown::ToZero));
    cornerRows->addRow(captions[1], withSpins(EditY, QStringLiteral("btnY"), SpinDown::ToZero));
    sizeRows->addRow(captions[2], withSpins(EditL, QStringLiteral("btnL"), SpinDown::Positive));
    sizeRows->addRow(captions[3], withSpins(EditS, QStringLiteral("btnS"), SpinDown::Positive));
    auto* previewButton = new QPushButton(QStringLiteral("Просмотр"), sizePanel);
    previewButton->setObjectName(QStringLiteral("btnPreview"));
    previewButton->setToolTip(QStringLiteral("Предварительный просмотр размещения простого прямоугольного контура на схеме"));
    sizeRows->addRow(previewButton);
    rect->addWidget(cornerPanel);
    rect->addWidget(sizePanel);
    left->addWidget(rectPanel_);

    polyPanel_ = new QGroupBox(QStringLiteral(" Параметры многоугольного контура "), this);
    auto* pl = new QVBoxLayout(polyPanel_);
    rdgRejim = new TRadioGroup(polyPanel_, QStringLiteral("rdgRejim"), QStringLiteral(" Режим ввода вершин контура "),
                               {QStringLiteral("табличный"), QStringLiteral("разметка")}, 0, true);
    pl->addWidget(rdgRejim);
    auto* tools = new QHBoxLayout;
    // The first member of each pair becomes the object name and is also the command key that
    // rowCommand compares. rejimClick finds five of these buttons by the same names, so a rename
    // has to be made in all three places.
    const std::pair<const char*, const char*> buttons[] = {
        {"btnAdd", "Добавить пустую строку в таблицу"},         {"btnInsert", "Вставить пустую строку в таблицу"},
        {"btnDelete", "Удалить строку из таблицы"},             {"btnUp", "Переместить строку таблицы вверх"},
        {"btnDown", "Переместить строку таблицы вниз"},         {"btnClear", "Очистить таблицу и схему контура"},
        {"btnTest", "Тестирование таблиц и схемы контура"},     {"btnShema", "Построение схемы контура"}};
    // Glyphs are matched to the buttons by index, so both lists must keep the same order and the
    // length of eight used by the loop.
    const char* glyphs[] = {"+", "↳", "−", "↑", "↓", "✕", "✓", "▭"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(polyPanel_);
        b->setObjectName(QLatin1String(buttons[i].first));
        b->setToolTip(QString::fromUtf8(buttons[i].second));
        b->setText(QString::fromUtf8(glyphs[i]));
        tools->addWidget(b);
        const QString name = b->objectName();
        connect(b, &QToolButton::clicked, this, [this, name] { rowCommand(name); });
    }
    // A checkable switch rather than a command: its state is read at the moment a drawing may be
    // due, for instance in autoDraw and cornersChanged.
    btnAutoDraw = new QToolButton(polyPanel_);
    btnAutoDraw->setObjectName(QStringLiteral("btnAutoDraw"));
    btnAutoDraw->setToolTip(QStringLiteral("Автоматическое построение схемы контура"));
    btnAutoDraw->setText(QStringLiteral("А"));
    btnAutoDraw->setCheckable(true);
    btnAutoDraw->setChecked(true);
    tools->addWidget(btnAutoDraw);
    tools->addStretch(1);
    pl->addLayout(tools);
    PageUgol = new QTabWidget(polyPanel_);
    PageUgol->setObjectName(QStringLiteral("PageUgol"));
    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    p1->addWidget(new QLabel(QStringLiteral("Координаты вершин контура"), page1));
    StringGrid1 = grid(page1, QStringLiteral("StringGrid1"), {QStringLiteral("Xi, м"), QStringLiteral("Yi, м")});
    p1->addWidget(StringGrid1);
    p1->addWidget(new QLabel(QStringLiteral("Xi - абсцисса вершины, м; Yi - ордината вершины, м"), page1));
    auto* page2 = new QWidget;
    auto* p2 = new QVBoxLayout(page2);
    auto* start = new QGroupBox(QStringLiteral(" Координаты начала контура  "), page2);
    auto* sf = new QFormLayout(start);
    EditXb = numberEdit(start, QStringLiteral("EditXb"), QString());
    EditYb = numberEdit(start, QStringLiteral("EditYb"), QString());
    sf->addRow(QStringLiteral("X, м:"), withSpins(EditXb, QStringLiteral("btnXb"), SpinDown::ToZero));
    sf->addRow(QStringLiteral("Y, м:"), withSpins(EditYb, QStringLiteral("btnYb"), SpinDown::ToZero));
    p2->addWidget(start);
    p2->addWidget(new QLabel(QStringLiteral("Углы и длины сторон контура"), page2));
    StringGrid2 = grid(page2, QStringLiteral("StringGrid2"), {QStringLiteral("Аi, град."), QStringLiteral("Li, м")});
    p2->addWidget(StringGrid2);
    p2->addWidget(new QLabel(QStringLiteral("Аi - угол стороны контура, град.; Li - длина стороны контура, м\n"
                                            "Направления углов на плане: 0° вправо, 90° вниз, 180° влево, 270° вверх."),
                             page2));
    PageUgol->addTab(page1, QStringLiteral("Координаты вершин"));
    PageUgol->addTab(page2, QStringLiteral("Длины сторон"));
    pl->addWidget(PageUgol, 1);
    left->addWidget(polyPanel_, 1);
    main->addLayout(left);

    auto* right = new QGroupBox(QStringLiteral(" Просмотр "), this);
    auto* rv = new QVBoxLayout(right);
    auto* info = new QFormLayout;
    EditScale = new QLineEdit(right);
    EditScale->setObjectName(QStringLiteral("EditScale"));
    EditScale->setReadOnly(true);
    EditShagPriv = new QLineEdit(right);
    EditShagPriv->setObjectName(QStringLiteral("EditShagPriv"));
    EditShagPriv->setReadOnly(true);
    info->addRow(QStringLiteral("Масштаб плана: 1 : "), EditScale);
    info->addRow(QStringLiteral("Шаг привязки, м:"), EditShagPriv);
    rv->addLayout(info);
    preview_ = new TPlanPreview(right);
    rv->addWidget(preview_, 1);
    auto* pointer = new QHBoxLayout;
    EditMouseX = readOnlyEdit(right, QStringLiteral("EditMouseX"));
    EditMouseY = readOnlyEdit(right, QStringLiteral("EditMouseY"));
    pointer->addWidget(new QLabel(QStringLiteral("X, м:"), right));
    pointer->addWidget(EditMouseX);
    pointer->addWidget(new QLabel(QStringLiteral("Y, м:"), right));
    pointer->addWidget(EditMouseY);
    pointer->addStretch();
    rv->addLayout(pointer);
    // The help and the buttons under the preview: under the inputs they would make the dialog
    // taller than a laptop's screen.
    auto* side = new QVBoxLayout;
    side->addWidget(right, 1);
    side->addWidget(new QLabel(QStringLiteral("Справка."), this));
    MemoHelp = new QPlainTextEdit(this);
    MemoHelp->setObjectName(QStringLiteral("MemoHelp"));
    MemoHelp->setReadOnly(true);
    MemoHelp->setMaximumHeight(110);
    side->addWidget(MemoHelp);
    addButtons(side);
    main->addLayout(side, 1);
    resize(1100, 720);

    connect(rdgForma, &TRadioGroup::clicked, this, [this] { applyForma(); });
    connect(rdgRejim, &TRadioGroup::clicked, this, [this] { rejimClick(); });
    preview_->widget()->installEventFilter(this);
    // Without tracking Qt sends move events only while a button is held, and the pointer
    // coordinates would stand still between clicks.
    preview_->widget()->setMouseTracking(true);
    connect(previewButton, &QPushButton::clicked, this, [this] { btnPreviewClick(); });
    // A rectangle already drawn no longer fits once any of its four numbers changes, so it is
    // removed until the preview button is pressed again.
    for (QLineEdit* e : {EditX, EditY, EditL, EditS})
        connect(e, &QLineEdit::textChanged, this, [this] { ClearContourLayer(); });
    connect(PageUgol, &QTabWidget::currentChanged, this, [this](int p) { pageChanged(p); });
    // Typing in a cell arrives here. The code's own writes go through signal blockers, which keeps
    // autoDraw from starting itself when it refills the corner table.
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this] { autoDraw(); });
    connect(StringGrid2, &QTableWidget::cellChanged, this, [this] { autoDraw(); });
    // Comes last because it clears the preview layer and writes the help text, so preview_,
    // PageUgol and MemoHelp must already exist.
    applyForma();
}

// Stores the scale and snap step that later conversions between pixels and metres rely on. The two
// read-only fields showing them are filled in showEvent, not here.
void TRegionFm::setPlan(int scale, double snap, const PlanPainting& plan, const QImage& top, const QImage& left)
{
    scale_ = scale;
    snap_ = snap;
    preview_->setPlan(plan, top, left);
}

// Both tables are blocked so that half-cleared data does not trigger a redraw. The preview layer
// is left alone, and the callers here clear it themselves.
void TRegionFm::clearTables()
{
    const QSignalBlocker a(StringGrid1), b(StringGrid2);
    fill(StringGrid1, {});
    fill(StringGrid2, {});
    EditXb->clear();
    EditYb->clear();
}

// Writes the corner table silently: neither the side table nor the drawing follows. A caller that
// needs them goes on to cornersChanged or DrawContour.
void TRegionFm::setVertexRows(const TableRows& rows)
{
    const QSignalBlocker a(StringGrid1);
    fill(StringGrid1, rows);
}

// The block matters most on the sides page, where a cell signal would run autoDraw and rebuild the
// corners from a table that is only partly written.
void TRegionFm::setSideRows(const TableRows& rows)
{
    const QSignalBlocker a(StringGrid2);
    fill(StringGrid2, rows);
}

TableRows TRegionFm::vertexRows() const { return rowsOf(StringGrid1); }
TableRows TRegionFm::sideRows() const { return rowsOf(StringGrid2); }
bool TRegionFm::polygon() const { return rdgForma->itemIndex() != 0; }

// Enables the panel for the chosen kind of outline and drops the old layer, which may show the
// other kind. It draws nothing itself, so a caller that wants the outline draws it afterwards.
void TRegionFm::applyForma()
{
    rectPanel_->setEnabled(!polygon());
    polyPanel_->setEnabled(polygon());
    ClearContourLayer();
    ShowHelpText();
}

// Chooses the text by outline kind first and by table page second. The lines about the row buttons
// are then added for both polygon pages.
void TRegionFm::ShowHelpText()
{
    QStringList lines;
    if (!polygon())
        lines = {QStringLiteral("Заполните поля панели \"Координаты левой верхней вершины контура\"."),
                 QStringLiteral("Введите значения длины и ширины контура в поля панели \"Размеры контура\"."),
                 QStringLiteral("При необходимости, просмотрите размещение контура на плане (кнопка \"Просмотр\").")};
    else if (PageUgol->currentIndex() == 1)
        lines = {QStringLiteral("Введите значения координат начала контура в поля панели \"Координаты начала контура\"."),
                 QStringLiteral("Введите значения углов и длин сторон сложного многоугольного контура в ячейки "
                                "соответствующей таблицы (страница \"Длины сторон\"). Допустимые клавиши клавиатуры для "
                                "столбца \"Аі, град.\" - \"0\"..\"9\"; для столбца \"Li, м\" - \"0\"..\"9\" и \",\". При "
                                "этом допустимые значения столбца \"Аі, град.\" - 0, 90, 180 и 270 градусов.")};
    else
        lines = {QStringLiteral("Введите значения координат вершин сложного многоугольного контура в ячейки "
                                "соответствующей таблицы (страница \"Координаты вершин\"). Допустимые клавиши "
                                "клавиатуры - \"0\"..\"9\" и \",\".")};
    if (polygon())
        lines << QStringLiteral("Для добавления, вставки, удаления строк таблицы, изменения порядка их следования, "
                                "очистки и тестирования таблицы, построения схемы контура используйте кнопки управления "
                                "(над таблицей).")
              << QStringLiteral("При необходимости, просмотрите размещение контура на плане (кнопка панели "
                                "инструментов с всплывающей подсказкой \"Построение схемы контура\").");
    MemoHelp->setPlainText(lines.join(QLatin1Char('\n')));
}

void TRegionFm::ClearContourLayer() { preview_->setLayer({}); }

namespace {
// A 4 pixel pen reaches about 2 pixels to each side of the line, which the layer sizes below allow
// for with a few extra pixels.
void aquaPen(QPainter& g) { g.setPen(QPen(QColor(0, 255, 255), 4)); }

// The layer over the plan: as large as the plan, or as what is drawn beyond it.
QSize regionLayerSize(const PlanPainting& plan, QSize reach) { return plan.size().expandedTo(reach); }
}  // namespace

// Nothing is drawn until all four fields pass, and the checks stop at the first field that fails.
// A failed check leaves the current layer as it is.
void TRegionFm::btnPreviewClick()
{
    const QString corner = QStringLiteral("координаты левой верхней вершины контура");
    if (!CheckFloat(EditX, corner, true) || !CheckFloat(EditY, corner, true) ||
        !CheckPositiveFloat(EditL, QStringLiteral("длины контура"), true) ||
        !CheckPositiveFloat(EditS, QStringLiteral("ширины контура"), true))
        return;
    auto px = [this](const QLineEdit* e) { return draw::MetersToPixels(scale_, num::parseOr(e->text(), 0)); };
    // The length runs along X and the width along Y. The last two arguments are sizes, not a
    // second corner.
    const QRect r(px(EditX), px(EditY), px(EditL), px(EditS));
    // QRect::right() is left + width - 1, while drawRect strokes the far edge one pixel further.
    // With left 10 and width 100, right() is 109, the line is centred on 110 and the layer is 113
    // wide, enough for half the pen. The rectangle is captured by value because the painting runs
    // after this method has returned.
    preview_->setLayer(PlanPainting(regionLayerSize(preview_->plan(), QSize(r.right() + 4, r.bottom() + 4)),
                                    [r](QPainter& g, const QRect&) {
                                        aquaPen(g);
                                        g.setBrush(Qt::NoBrush);
                                        g.drawRect(r);
                                    }));
}

// Draws the corner table as far as it can be read. Rows after the first one with an unreadable
// number are left out, so a polygon still being typed shows its finished part.
void TRegionFm::DrawContour()
{
    const TableRows rows = vertexRows();
    std::vector<QPoint> pts;
    for (const auto& r : rows) {
        double x, y;
        if (!num::tryParse(r[0], x) || !num::tryParse(r[1], y))
            break;
        pts.emplace_back(draw::MetersToPixels(scale_, x), draw::MetersToPixels(scale_, y));
    }
    // Cleared before the empty test, so a table without a readable first row also removes the
    // earlier drawing.
    ClearContourLayer();
    if (pts.empty())
        return;
    QSize reach;
    QPolygon poly;
    for (const QPoint& p : pts) {
        // The 6 pixels leave room for the corner marker, which extends 4 pixels from its centre,
        // and for its border.
        reach = reach.expandedTo(QSize(p.x() + 6, p.y() + 6));
        poly << p;
    }
    preview_->setLayer(PlanPainting(regionLayerSize(preview_->plan(), reach), [poly](QPainter& g, const QRect& area) {
        aquaPen(g);
        g.setBrush(Qt::NoBrush);
        // drawPolygon joins the last point to the first by itself, so the table need not repeat
        // the first corner. The markers are painted afterwards and therefore lie over the outline.
        g.drawPolygon(poly);
        g.setPen(QPen(QColor(128, 128, 128), 1));
        g.setBrush(draw::clWindow());
        // The area is widened by 5 pixels because a marker whose centre lies just outside it can
        // still reach in. Without the margin such markers would be cut off when only part of the
        // view is repainted.
        const QRect reachable = area.adjusted(-5, -5, 5, 5);
        for (const QPoint& p : poly)
            if (reachable.contains(p))
                g.drawEllipse(QRect(p.x() - 4, p.y() - 4, 8, 8));
    }));
}

namespace {
// Must be given a fault, since the optional is read without a test. A negative row means that no
// cell is selected, and a negative column selects the first cell of the row.
void showFault(QTableWidget* t, const std::optional<TableFault>& f)
{
    msg::error(f->message);
    if (f->row >= 0)
        t->setCurrentCell(f->row, std::max(0, f->column));
}
}  // namespace

bool TRegionFm::TestVertexTable()
{
    // The zu:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function of the same name.
    const auto f = zu::TestVertexTable(vertexRows());
    if (f)
        showFault(StringGrid1, f);
    return !f;
}

bool TRegionFm::TestSideTable()
{
    const auto f = zu::TestSideTable(sideRows());
    if (f)
        showFault(StringGrid2, f);
    return !f;
}

// Returns true only when the chosen kind of outline passes its checks. For a polygon entered as
// sides it also refills the corner table, so that table holds the result whichever page was open.
bool TRegionFm::CloseQuery()
{
    if (!polygon()) {
        const QString corner = QStringLiteral("координаты левой верхней вершины контура");
        return CheckFloat(EditX, corner, true) && CheckFloat(EditY, corner, true) &&
               CheckPositiveFloat(EditL, QStringLiteral("длины контура"), true) &&
               CheckPositiveFloat(EditS, QStringLiteral("ширины контура"), true);
    }
    if (PageUgol->currentIndex() == 1) {
        if (!TestSideTable())
            return false;
        // Sides are tested before this conversion and the resulting corners after it, because rows
        // that are valid one by one may still give corners that fail the corner test.
        setVertexRows(SidesToVertices(EditXb->text(), EditYb->text(), sideRows()));
    }
    return TestVertexTable();
}

// Runs the button whose object name is passed in. Drawing, testing and clearing return early; the
// remaining names change rows of the open page's table and end in one redraw.
void TRegionFm::rowCommand(const QString& name)
{
    if (name == QLatin1String("btnShema") || name == QLatin1String("btnTest")) {
        if (PageUgol->currentIndex() == 1) {
            if (!TestSideTable()) {
                ClearContourLayer();
                return;
            }
            setVertexRows(SidesToVertices(EditXb->text(), EditYb->text(), sideRows()));
        }
        // Applies to both pages: on the sides page it tests the corners just computed. Any failure
        // removes the drawing, so no outline stays on view for data that was refused.
        if (!TestVertexTable()) {
            ClearContourLayer();
            return;
        }
        if (name == QLatin1String("btnShema") || btnAutoDraw->isChecked())
            DrawContour();
        if (name == QLatin1String("btnTest"))
            msg::information(QStringLiteral("Ошибки не найдены."));
        return;
    }
    if (name == QLatin1String("btnClear")) {
        ClearContourLayer();
        clearTables();
        return;
    }
    QTableWidget* t = PageUgol->currentIndex() == 0 ? StringGrid1 : StringGrid2;
    // An insertion or swap changes several cells, and each would otherwise start a redraw from a
    // half-changed table. The autoDraw call at the end takes their place.
    const QSignalBlocker hold(t);
    ClearContourLayer();
    // currentRow() is -1 when no cell is selected; the command then works on the first row.
    const int r = std::max(0, t->currentRow());
    auto emptyRow = [t](int at) {
        t->insertRow(at);
        for (int c = 0; c < 2; ++c)
            t->setItem(at, c, new QTableWidgetItem);
    };
    // Items are taken out before being set, because QTableWidget refuses an item that a table
    // still owns. takeItem may return null for a cell never filled, and setItem with null leaves
    // the cell empty.
    auto swapRows = [t](int a, int b) {
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem* x = t->takeItem(a, c);
            QTableWidgetItem* y = t->takeItem(b, c);
            t->setItem(a, c, y);
            t->setItem(b, c, x);
        }
    };
    if (name == QLatin1String("btnAdd")) {
        emptyRow(t->rowCount());
        t->setCurrentCell(t->rowCount() - 1, 0);
    } else if (name == QLatin1String("btnInsert")) {
        emptyRow(r);
        t->setCurrentCell(r, 0);
    } else if (name == QLatin1String("btnDelete")) {
        // The last remaining row is blanked instead of removed, which keeps the rule that a table
        // has at least one row.
        if (t->rowCount() > 1)
            t->removeRow(r);
        else
            for (int c = 0; c < 2; ++c)
                t->setItem(0, c, new QTableWidgetItem);
    } else if (name == QLatin1String("btnUp") && r > 0) {
        swapRows(r, r - 1);
        t->setCurrentCell(r - 1, t->currentColumn());
    } else if (name == QLatin1String("btnDown") && r + 1 < t->rowCount()) {
        swapRows(r, r + 1);
        t->setCurrentCell(r + 1, t->currentColumn());
    }
    // Also reached when Up on the first row or Down on the last one moved nothing; the layer was
    // cleared above and has to be drawn again.
    autoDraw();
}

// Redraws after table edits without showing messages, since the data may be half typed. With the
// switch off, or for a rectangle, it only removes the layer, which would no longer match the
// table.
void TRegionFm::autoDraw()
{
    if (!btnAutoDraw->isChecked() || !polygon()) {
        ClearContourLayer();
        return;
    }
    if (PageUgol->currentIndex() == 1) {
        // Corners up to the first incomplete side row.
        TableRows sides;
        // With rows (0; 30), (90; 20) and (180; blank), the first two are kept and the loop stops
        // at the third, even if complete rows follow it.
        for (const auto& s : sideRows()) {
            double a, l;
            if (!num::tryParse(s[0], a) || !num::tryParse(s[1], l))
                break;
            sides.push_back(s);
        }
        // Sides have no position without a start point. If either coordinate is unreadable the
        // corner table is emptied, and DrawContour then leaves the preview clear.
        double x, y;
        if (num::tryParse(EditXb->text(), x) && num::tryParse(EditYb->text(), y))
            setVertexRows(SidesToVertices(EditXb->text(), EditYb->text(), sides));
        else
            setVertexRows({});
    }
    DrawContour();
}

// Carries the data from the page being left to the page being opened, replacing what the latter
// held. If the source table is partly filled, the switch is undone and page_ keeps its value.
void TRegionFm::pageChanged(int page)
{
    // page_ is the last page whose conversion succeeded, so a signal for that same page has
    // nothing to convert.
    if (page == page_)
        return;
    // Going back to the old tab below would otherwise emit currentChanged and enter this method
    // again.
    const QSignalBlocker hold(PageUgol);
    if (page == 1) {
        const TableRows v = vertexRows();
        // A table with just one blank row may be left freely, so the user can look at the other
        // page before entering anything. The same holds in the other direction.
        if (!emptyTable(v) && !TableFilled(v)) {
            PageUgol->setCurrentIndex(0);
            msg::error(QStringLiteral("Ошибка. Заполните ячейки таблицы координат вершин контура корректными значениями "
                                      "(или удалите из таблицы строки с пустыми ячейками, или полностью очистите "
                                      "таблицу). После этого можно будет перейти к просмотру и редактированию таблицы "
                                      "углов и длин сторон контура (страница \"Длины сторон\")."));
            return;
        }
        const SideTable s = VerticesToSides(v);
        EditXb->setText(s.xb);
        EditYb->setText(s.yb);
        setSideRows(s.sides);
    } else {
        const TableRows s = sideRows();
        if (!emptyTable(s) && !TableFilled(s)) {
            PageUgol->setCurrentIndex(1);
            msg::error(QStringLiteral("Ошибка. Заполните ячейки таблицы углов и длин сторон контура корректными "
                                      "значениями (или удалите из таблицы строки с пустыми ячейками, или полностью "
                                      "очистите таблицу). После этого можно будет перейти к просмотру и редактированию "
                                      "таблицы координат вершин контура (страница \"Координаты вершин\")."));
            return;
        }
        setVertexRows(SidesToVertices(EditXb->text(), EditYb->text(), s));
    }
    // Set only after a successful conversion, so a refused switch is still compared with the old
    // page next time.
    page_ = page;
    ShowHelpText();
}

// The second mode counts only for a polygon. With a rectangle chosen, clicks on the preview are
// not treated as marking even if that mode is still selected.
bool TRegionFm::marking() const { return polygon() && rdgRejim->itemIndex() == 1; }

// Switches between typing and marking with the mouse. On entering marking, the data of the open
// page is checked and copied to the other representation, so that the mouse starts from matching
// tables.
void TRegionFm::rejimClick()
{
    const bool table = !marking();
    // Edit triggers stop only the user's typing. The marking code still writes the cells, so the
    // tables can be read while corners are moved.
    for (QTableWidget* t : {StringGrid1, StringGrid2})
        t->setEditTriggers(table ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    for (QLineEdit* e : {EditXb, EditYb})
        e->setReadOnly(!table);
    // The result of findChild is used without a test, so each name must be the object name of an
    // existing QToolButton.
    for (const char* n : {"btnAdd", "btnInsert", "btnDelete", "btnUp", "btnDown"})
        findChild<QToolButton*>(QLatin1String(n))->setEnabled(table);
    if (table) {
        ShowHelpText();
        return;
    }
    if (PageUgol->currentIndex() == 1)
        sidesToMarking();
    else
        verticesToMarking();
    MemoHelp->setPlainText(
        QStringList{QStringLiteral("На плане панели \"Просмотр\" щелчком левой кнопки мыши расставьте вершины сложного "
                                   "многоугольного контура, двигаясь по часовой стрелке или против часовой стрелки."),
                    QStringLiteral("После первичной разметки для перемещения отдельной вершины щелкните на ней левой "
                                   "кнопкой мыши и, не отпуская кнопку, перетащите вершину на новое место."),
                    QStringLiteral("Для вставки новой вершины до или после существующей вершины или для удаления "
                                   "существующей вершины щелкните на соответствующей вершине правой кнопкой мыши и в "
                                   "появившемся всплывающем меню выберите нужную операцию."),
                    QStringLiteral("Координаты вершин контура, углы и длины сторон контура можно просмотреть в "
                                   "соответствующих таблицах.")}
            .join(QLatin1Char('\n')));
}

// A blank table is a valid start for marking. A partly filled one is reported and cleared, and the
// call at the end then brings the side table into line with whatever is left.
void TRegionFm::verticesToMarking()
{
    const TableRows v = vertexRows();
    if (!emptyTable(v) && !TableFilled(v)) {
        msg::error(QStringLiteral("Ошибка. Ячейки таблицы координат вершин контура заполнены некорректными значениями. "
                                  "Таблица будет полностью очищена."));
        clearTables();
        ClearContourLayer();
    }
    cornersChanged();
}

// The typed start point and sides become the corners; anything the corners cannot be built from
// is said before the tables are cleared, never dropped silently.
void TRegionFm::sidesToMarking()
{
    const TableRows s = sideRows();
    // Entirely blank input passes without a message. Otherwise both start coordinates must be
    // numbers, while the side table may be blank or completely filled, so a start point alone is
    // accepted.
    if (!(EditXb->text().isEmpty() && EditYb->text().isEmpty() && emptyTable(s))) {
        double x, y;
        if (!num::tryParse(EditXb->text(), x) || !num::tryParse(EditYb->text(), y) ||
            (!emptyTable(s) && !TableFilled(s))) {
            msg::error(QStringLiteral("Ошибка. Ячейки таблицы углов и длин сторон контура заполнены некорректными "
                                      "значениями. Таблица будет полностью очищена."));
            clearTables();
            ClearContourLayer();
            return;
        }
    }
    // Only the corners are rewritten here, because the side table is the source and already holds
    // what the user typed.
    setVertexRows(SidesToVertices(EditXb->text(), EditYb->text(), s));
    if (btnAutoDraw->isChecked())
        DrawContour();
}

// Pixels to metres at 2 decimals, then to the snap step.
double TRegionFm::snapped(int pixels) const
{
    // Converting scale_ to double keeps the divisions from dropping fractions. At scale 500, 76
    // pixels give 76 * 500 / 38 / 100 = 10 m before the snap.
    return draw::SnapToStep(num::round(pixels * double(scale_) / 38 / 100, 2), snap_);
}

// Every mouse edit of the corners ends here. The side page is recomputed from the corner table,
// and the outline is redrawn only if automatic drawing is on; otherwise the layer stays as it was.
void TRegionFm::cornersChanged()
{
    const SideTable s = VerticesToSides(vertexRows());
    EditXb->setText(s.xb);
    EditYb->setText(s.yb);
    setSideRows(s.sides);
    if (btnAutoDraw->isChecked())
        DrawContour();
}

// Returns the table row of the corner under a pixel, or -1. Rows without two numbers are passed
// over but still counted, so the result indexes the table directly.
int TRegionFm::cornerAt(QPoint p) const
{
    const TableRows rows = vertexRows();
    // Goes from last to first because later markers are painted over earlier ones; where two
    // overlap, the visible one is picked.
    for (int r = int(rows.size()) - 1; r >= 0; --r) {
        double x, y;
        if (!num::tryParse(rows[r][0], x) || !num::tryParse(rows[r][1], y))
            continue;
        const QPoint c(draw::MetersToPixels(scale_, x), draw::MetersToPixels(scale_, y));
        // Matches the 8 pixel marker of DrawContour. For a corner at x = 100, pixels 96 to 104 hit
        // it.
        if (std::abs(c.x() - p.x()) <= 4 && std::abs(c.y() - p.y()) <= 4)
            return r;
    }
    return -1;
}

void TRegionFm::addCorner(QPoint p)
{
    TableRows rows = vertexRows();
    // The blank placeholder row has to go first. If it stayed above the new corner, DrawContour
    // would stop at it and show nothing.
    if (emptyTable(rows))
        rows.clear();
    rows.push_back({num::general(snapped(p.x())), num::general(snapped(p.y()))});
    setVertexRows(rows);
    StringGrid1->setCurrentCell(int(rows.size()) - 1, 0);
    cornersChanged();
}

void TRegionFm::moveCorner(int row, QPoint from, QPoint to)
{
    // A press and release in one place leaves the corner where it was.
    if (from == to)
        return;
    TableRows rows = vertexRows();
    double x, y;
    if (row < 0 || row >= int(rows.size()) || !num::tryParse(rows[row][0], x) || !num::tryParse(rows[row][1], y))
        return;
    // The pointer's shift is added to the corner's own position, so grabbing a marker off its
    // centre adds no offset. A corner at pixel 100 grabbed at 102 and released at 142 goes to 140,
    // which is then converted and snapped.
    rows[row] = {num::general(snapped(draw::MetersToPixels(scale_, x) + to.x() - from.x())),
                 num::general(snapped(draw::MetersToPixels(scale_, y) + to.y() - from.y()))};
    setVertexRows(rows);
    cornersChanged();
}

// Adds a corner halfway along the side before or after the given row. The corners form a ring, so
// the first and last rows are neighbours.
void TRegionFm::insertCorner(int row, bool after)
{
    TableRows rows = vertexRows();
    const int n = int(rows.size());
    if (row < 0 || row >= n)
        return;
    const auto c = cornersOf(rows);
    // With n = 4, inserting before row 0 takes a = (0 + 3) % 4 = 3 and b = 0, the closing side.
    // Inserting after row 3 takes a = 3 and b = 0, the same side. Adding n keeps the left operand
    // from being negative.
    const int a = after ? row : (row + n - 1) % n, b = after ? (row + 1) % n : row;
    const std::array<QString, 2> mid{num::general(draw::SnapToStep((c[a].x() + c[b].x()) / 2, snap_)),
                                     num::general(draw::SnapToStep((c[a].y() + c[b].y()) / 2, snap_))};
    // For the closing side the position still follows the request: before row 0 the new corner
    // becomes the first row, after the last row it goes to the end.
    rows.insert(rows.begin() + (after ? row + 1 : row), mid);
    setVertexRows(rows);
    cornersChanged();
}

void TRegionFm::deleteCorner(int row)
{
    TableRows rows = vertexRows();
    if (row < 0 || row >= int(rows.size()))
        return;
    rows.erase(rows.begin() + row);
    setVertexRows(rows);
    // cornersChanged does not touch the layer when automatic drawing is off, so the removal of the
    // last corner clears it here. setVertexRows has already put the blank row back.
    if (rows.empty())
        ClearContourLayer();
    cornersChanged();
}

// Gives an empty string for a row outside the table, including the -1 from cornerAt, which the
// tooltip code takes as a sign to hide the tip.
QString TRegionFm::cornerHint(int row) const
{
    const TableRows rows = vertexRows();
    if (row < 0 || row >= int(rows.size()))
        return {};
    return QStringLiteral("Х=") + rows[row][0] + QStringLiteral(" м, Y=") + rows[row][1] + QStringLiteral(" м");
}

// Keeps the layer as it was before the drag. dragTo paints on top of this copy and endDrag puts it
// back. A dragRow_ of 0 or more is what marks a drag as running.
void TRegionFm::startDrag(int row, QPoint at)
{
    dragRow_ = row;
    dragFrom_ = at;
    dragBase_ = preview_->layer();
}

// Shows only a frame; the table is not changed until the release. The stored row is used as an
// index directly, so rows must not be removed while a drag runs.
void TRegionFm::dragTo(QPoint at)
{
    if (dragRow_ < 0)
        return;
    const TableRows rows = vertexRows();
    double x, y;
    if (!num::tryParse(rows[dragRow_][0], x) || !num::tryParse(rows[dragRow_][1], y))
        return;
    // The dotted frame of the marker follows the pointer until the release.
    const QRect frame = QRect(draw::MetersToPixels(scale_, x) - 4, draw::MetersToPixels(scale_, y) - 4, 8, 8)
                            .translated(at - dragFrom_);
    // Starts from the saved layer and not from the one now shown, otherwise every move would leave
    // its frame behind. The lambda holds its own copy, so it does not depend on dragBase_ being
    // reset later.
    const PlanPainting base = dragBase_;
    const QSize size = regionLayerSize(preview_->plan(), QSize(frame.right() + 2, frame.bottom() + 2)).expandedTo(base.size());
    preview_->setLayer(PlanPainting(size, [base, frame](QPainter& g, const QRect& area) {
        base.paint(g, area);
        g.setPen(QPen(Qt::black, 1, Qt::DotLine));
        g.setBrush(Qt::NoBrush);
        g.drawRect(frame);
    }));
}

void TRegionFm::endDrag(QPoint at)
{
    // The row is kept locally and the member reset at once, so the drag is already over when the
    // steps below change the layer and the table.
    const int row = dragRow_;
    dragRow_ = -1;
    if (row < 0)
        return;
    // The frame goes with the drag; a redraw below paints the moved corner.
    preview_->setLayer(dragBase_);
    dragBase_ = {};
    StringGrid1->setCurrentCell(row, 0);
    moveCorner(row, dragFrom_, at);
}

// The snap step plays no part here, so the position shown can differ from the one a click would
// store through addCorner.
void TRegionFm::showPointer(QPoint planPx)
{
    EditMouseX->setText(num::general(draw::PixelsToMeters(planPx.x(), scale_)));
    EditMouseY->setText(num::general(draw::PixelsToMeters(planPx.y(), scale_)));
}

// Handles the preview's mouse and tooltip events and passes the rest to the base class. Event
// positions are used directly as plan pixels. Returning true keeps an event from reaching the
// preview widget.
bool TRegionFm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != preview_->widget())
        return TZuDialog::eventFilter(watched, e);
    if (e->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (dragRow_ >= 0 && marking())
            dragTo(p);
        else
            showPointer(p);
        // The move is only observed, so the widget still receives it. Pointer coordinates are
        // shown for rectangles and in table mode too, as this branch stands before the marking
        // test.
        return false;
    }
    if (!marking())
        return TZuDialog::eventFilter(watched, e);
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QString hint = cornerHint(cornerAt(h->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), hint, preview_->widget());
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        const int row = cornerAt(p);
        // A left press on a corner starts a drag and any other button there opens the menu. On
        // free space a left press adds a corner, while other buttons are consumed without effect.
        if (row >= 0 && m->button() == Qt::LeftButton) {
            startDrag(row, p);
        } else if (row >= 0) {
            StringGrid1->setCurrentCell(row, 0);
            QMenu menu(this);
            menu.setObjectName(QStringLiteral("popUgol"));
            QAction* before = menu.addAction(QStringLiteral("Вставить вершину до текущей вершины"));
            QAction* after = menu.addAction(QStringLiteral("Вставить вершину после текущей вершины"));
            QAction* remove = menu.addAction(QStringLiteral("Удалить вершину"));
            // exec returns null when the menu is dismissed, which matches none of the three
            // actions, so the corners stay unchanged.
            QAction* chosen = menu.exec(m->globalPosition().toPoint());
            if (chosen == before || chosen == after)
                insertCorner(row, chosen == after);
            else if (chosen == remove)
                deleteCorner(row);
        } else if (m->button() == Qt::LeftButton) {
            addCorner(p);
        }
        return true;
    }
    // Acts only while a drag is running. The release after adding a corner or using the menu goes
    // on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && dragRow_ >= 0) {
        endDrag(static_cast<QMouseEvent*>(e)->position().toPoint());
        return true;
    }
    return TZuDialog::eventFilter(watched, e);
}

void TRegionFm::keepValues(QVariantHash& values) const { values.insert(QStringLiteral("RegionForma"), RegionForma); }

void TRegionFm::recallValues(const QVariantHash& values)
{
    // The present value serves as the default, so a set of values without this key leaves
    // RegionForma unchanged.
    RegionForma = values.value(QStringLiteral("RegionForma"), RegionForma).toInt();
}

// Brings the controls into line with the stored fields at each showing. The order matters:
// applyForma clears the layer, so the outline can be drawn only after it.
void TRegionFm::showEvent(QShowEvent* e)
{
    TZuDialog::showEvent(e);
    rdgForma->setItemIndex(RegionForma);
    applyForma();
    EditScale->setText(QString::number(scale_));
    EditShagPriv->setText(num::general(snap_));
    // Corner rows may have been set before the dialog is shown. A non-blank first cell is taken as
    // the sign of that, and the start point and sides are computed so that both pages agree from
    // the start.
    if (polygon() && !vertexRows().empty() && !vertexRows()[0][0].isEmpty()) {
        const SideTable s = VerticesToSides(vertexRows());
        EditXb->setText(s.xb);
        EditYb->setText(s.yb);
        setSideRows(s.sides);
        if (btnAutoDraw->isChecked())
            DrawContour();
    }
}

}  // namespace zu
