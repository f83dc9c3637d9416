#include "DiagForm.h"

#include "FitEngine.h"
#include "HelpWindow.h"
#include "LineChart.h"
#include "NumShown.h"
#include "NumText.h"
#include "ScreenFit.h"
#include "SweepModel.h"
#include "TableColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
constexpr int kHelpContext = 61;
constexpr int kMaxSeries = 8;
// Rows a chart takes whole; of more, the least and the largest value of each stretch of rows.
constexpr qsizetype kChartRows = 2000;
}  // namespace

TDiagForm* DiagForm()
{
    static TDiagForm* dialog = new TDiagForm;
    return dialog;
}

TDiagForm::TDiagForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DiagForm"));
    setWindowTitle(QStringLiteral("Подбор параметра."));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(900, 600);

    auto* left = new QWidget(this);
    Panel3 = new QWidget(left);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    lblItog = new QLabel(QStringLiteral("подбор параметра ..."), Panel3);
    lblItog->setObjectName(QStringLiteral("lblItog"));
    lblItog->setWordWrap(true);  // a broken sweep says where it stopped and what it found
    auto* result = new QHBoxLayout(Panel3);
    result->addWidget(new QLabel(QStringLiteral("Результат:"), Panel3));
    result->addWidget(lblItog, 1);

    Chart1 = new LineChart(left);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setTitle({});
    Chart1->setBottomTitle(QStringLiteral("Параметр"));
    Chart1->setLeftTitle(QStringLiteral("R - сопротивление растеканию, Ом"));
    Chart1->setLeftFromZero(true);
    Chart1->setMinLabelSpacing(30);

    auto* note = new QGroupBox(QStringLiteral(" Примечание "), left);
    Memo1 = new QPlainTextEdit(note);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(90);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), note);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), note);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto* noteLayout = new QHBoxLayout(note);
    noteLayout->addWidget(Memo1, 1);
    auto* noteButtons = new QVBoxLayout;
    noteButtons->addWidget(btnClose);
    noteButtons->addWidget(btnHelp);
    noteButtons->addStretch();
    noteLayout->addLayout(noteButtons);

    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(Panel3);
    leftLayout->addWidget(Chart1, 1);
    leftLayout->addWidget(note);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(100);
    Panel1->setMaximumWidth(480);
    StringGrid1 = new QTableView(Panel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    model_ = new TSweepModel(StringGrid1);
    StringGrid1->setModel(model_);
    newRowHeader();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(50);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableSizedByItsWindow(StringGrid1);  // fitTableWidth, at each fill
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setToolTip(QStringLiteral("Двойной щелчок по строке переносит ее значение параметра в форму."));
    connect(StringGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { pickRow(index.row()); });
    auto* tableLayout = new QVBoxLayout(Panel1);
    tableLayout->addWidget(new QLabel(QStringLiteral("Таблица подбора"), Panel1));
    tableLayout->addWidget(StringGrid1, 1);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(left);
    Splitter1->addWidget(Panel1);
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Splitter1);

    connect(btnClose, &QPushButton::clicked, this, &TDiagForm::accept);
    help::bind(this, kHelpContext, btnHelp);
}

void TDiagForm::FillResults(const QStringList& titles, fit::SweepRows rows)
{
    picked_.reset();
    model_->setRows(titles, std::move(rows));
    fitTableWidth(model_->columnCount());
    chartRows(titles);
    if (isVisible()) showLastRow();
}

// One line per result column, from the last one down to column 1, at most eight; a row without R
// is not charted, nor a cell that is no number.
void TDiagForm::chartRows(const QStringList& titles)
{
    const fit::SweepRows& rows = model_->rows();
    QList<int> columns;
    for (int c = rows.columnCount() - 1; c >= 1 && columns.size() < kMaxSeries; --c) columns << c;
    QStringList leftTitles;
    for (int c : columns) leftTitles << titles.value(c);

    // A form's cell as a number, each distinct text read once.
    std::vector<std::optional<double>> cellNumbers(rows.cellTexts().size());
    std::vector<bool> cellRead(rows.cellTexts().size());
    const auto number = [&](qsizetype row, int column) -> std::optional<double> {
        if (column == rows.resultColumn()) return rows.r(row);
        const std::uint32_t id = rows.cellId(row, column);
        if (!cellRead[id]) {
            cellRead[id] = true;
            double v = 0;
            if (num::tryParse(rows.cellTexts()[id], v)) cellNumbers[id] = v;
        }
        return cellNumbers[id];
    };

    // Every row holds its place along the bottom axis, a refused one without a point, so the axis
    // is the parameter's even scale however many steps are refused (the rows are at equal steps).
    // Of a long sweep, stretches of rows at equal steps, each giving the same number of places: the
    // rows holding the least and the largest value of every line, a stretch refused whole its first
    // row without a point.
    struct Place {
        qsizetype row;
        bool charted;
    };
    std::vector<Place> shown;
    if (rows.size() <= kChartRows) {
        for (qsizetype row = 0; row < rows.size(); ++row) shown.push_back({row, !rows.violated(row)});
    } else {
        const qsizetype perStretch = 2 * std::max<qsizetype>(1, columns.size());
        const qsizetype stretches = std::max<qsizetype>(1, kChartRows / perStretch);
        struct Extremes {
            qsizetype low = -1, high = -1;
            double least = 0, largest = 0;
        };
        std::vector<Extremes> extremes(std::size_t(columns.size()));
        std::vector<qsizetype> kept;
        qsizetype first = -1;  // a charted row of the stretch, when it has one
        qsizetype opening = 0;  // the stretch's first row
        const auto closeStretch = [&] {
            kept.clear();
            for (Extremes& e : extremes) {
                if (e.low >= 0) kept.push_back(e.low);
                if (e.high >= 0) kept.push_back(e.high);
                e = {};
            }
            if (kept.empty() && first >= 0) kept.push_back(first);
            const bool charted = !kept.empty();
            if (!charted) kept.push_back(opening);
            first = -1;
            std::sort(kept.begin(), kept.end());
            kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
            // A stretch whose lines are flat holds its room with its row repeated.
            for (qsizetype i = 0; i < perStretch; ++i)
                shown.push_back({kept[std::size_t(std::min<qsizetype>(i, qsizetype(kept.size()) - 1))], charted});
        };
        qsizetype stretch = 0;
        for (qsizetype row = 0; row < rows.size(); ++row) {
            const qsizetype at = row * stretches / rows.size();
            if (at != stretch) {
                closeStretch();
                stretch = at;
                opening = row;
            }
            if (rows.violated(row)) continue;
            if (first < 0) first = row;
            for (int s = 0; s < columns.size(); ++s) {
                const std::optional<double> v = number(row, columns[s]);
                if (!v) continue;
                Extremes& e = extremes[std::size_t(s)];
                if (e.low < 0 || *v < e.least) {
                    e.low = row;
                    e.least = *v;
                }
                if (e.high < 0 || *v > e.largest) {
                    e.high = row;
                    e.largest = *v;
                }
            }
        }
        closeStretch();
    }

    // R as its text reads: the chart's numbers are the table's; a place without a number is none.
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    QList<QList<ChartPoint>> points(columns.size());
    std::vector<bool> anyPoint(std::size_t(columns.size()), false);
    for (const Place& place : shown) {
        const QString label = rows.text(place.row, 0);
        for (int s = 0; s < columns.size(); ++s) {
            const std::optional<double> v = place.charted ? number(place.row, columns[s]) : std::nullopt;
            double y = none;
            if (v) {
                anyPoint[std::size_t(s)] = true;
                y = columns[s] == rows.resultColumn() ? num::fifteenDigits(*v) : *v;
            }
            points[s].append({label, y});
        }
    }
    for (int s = 0; s < columns.size(); ++s)
        if (!anyPoint[std::size_t(s)]) points[s].clear();  // a line with no point is no line

    if (!columns.isEmpty()) Chart1->setLeftTitle(leftTitles.join(QStringLiteral(" ; ")));
    Chart1->setBottomTitle(titles.value(0));
    // The axis writes round values of the parameter at equal steps, each where it falls.
    QList<double> values;
    values.reserve(qsizetype(shown.size()));
    for (const Place& place : shown) values.append(rows.value(place.row));
    Chart1->setBottomValues(values);
    QList<LineChart::Line> lines;
    for (int s = 0; s < columns.size(); ++s) lines.append({titles.value(columns[s]), points[s], 2});
    Chart1->setSeries(lines);
}

// Each column 50 px wide, or as wide as its title or its longest text needs (a number, or the
// message of a step the form refused), and the table as wide as its columns, up to half the
// screen's room beside the chart (further, it scrolls sideways).
void TDiagForm::fitTableWidth(int columns)
{
    // Measured in the font the table shows once polished: a desktop may give lists their own.
    StringGrid1->ensurePolished();
    const QFontMetricsF metrics(StringGrid1->font());
    for (int c = 0; c < columns; ++c) {
        int need = std::max(50, StringGrid1->horizontalHeader()->sectionSizeHint(c));
        if (const int widest = model_->widestRow(c, metrics); widest >= 0)
            need = std::max(need, CellWidthNeeded(StringGrid1, model_->index(widest, c)));
        StringGrid1->setColumnWidth(c, need);
    }
    const QMargins margins = Panel1->layout()->contentsMargins();
    const int wide = ColumnsWidth(StringGrid1) + margins.left() + margins.right();
    Panel1->setFixedWidth(std::clamp(wide, 100, std::max(100, ScreenRoom(this).width() / 2)));
}

void TDiagForm::pickRow(int row)
{
    const fit::SweepRows& rows = model_->rows();
    if (row < 0 || row >= rows.size() || rows.violated(row)) return;
    picked_ = num::fifteenDigits(rows.value(row));  // the value as its text reads
    accept();
}

// The rows' header, hidden: every row of one height, so nothing is measured row by row however
// many rows there are.
void TDiagForm::newRowHeader()
{
    auto* header = new QHeaderView(Qt::Vertical, StringGrid1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(18);
    header->hide();
    StringGrid1->setVerticalHeader(header);  // deletes the one it had
}

void TDiagForm::done(int result)
{
    // Hidden, not closed: a closed window loses its native window, and the next sweep's table
    // would wait for a new one to be made and taken in by the desktop.
    setResult(result);
    hide();
    emit finished(result);
    if (result == QDialog::Accepted) emit accepted();
    else if (result == QDialog::Rejected) emit rejected();
    model_->clear();
    // A header keeps the room of every row it had (8 bytes a row) even when they are gone.
    newRowHeader();
    Chart1->removeAllSeries();
#if defined(__GLIBC__)
    malloc_trim(0);  // the freed blocks of a long table back to the system, not kept for later
#endif
}

// The step that ended the sweep is in view, the table in focus.
void TDiagForm::showLastRow()
{
    const int last = model_->rowCount() - 1;
    if (last >= 0) {
        // The row selected whole from its first cell: a refused row's long words in R, the current
        // cell, scrolled the values and R out of sight.
        StringGrid1->setCurrentIndex(model_->index(last, 0));
        StringGrid1->scrollToBottom();
    }
    StringGrid1->setFocus();
}

void TDiagForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showLastRow();
}
