#include "DiagForm.h"

#include "FitEngine.h"
#include "HelpWindow.h"
#include "LineChart.h"
#include "NumText.h"
#include "ScreenFit.h"
#include "TableColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int kHelpContext = 61;
constexpr int kMaxSeries = 8;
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
    StringGrid1 = new QTableWidget(Panel1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(50);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableSizedByItsWindow(StringGrid1);  // fitTableWidth, at each fill
    StringGrid1->setToolTip(QStringLiteral("Двойной щелчок по строке переносит ее значение параметра в форму."));
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pickRow(row); });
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

void TDiagForm::FillResults(const QStringList& list, const QString&, int n)
{
    picked_.reset();
    if (n < 1) return;
    const int rows = int(list.size()) / n;
    StringGrid1->clear();
    StringGrid1->setColumnCount(n);
    StringGrid1->setRowCount(std::max(0, rows - 1));
    StringGrid1->setHorizontalHeaderLabels(list.mid(0, n));

    // Result columns from the last one down to column 1, at most eight.
    QList<int> columns;
    for (int c = n - 1; c >= 1 && columns.size() < kMaxSeries; --c) columns << c;
    QStringList leftTitles;
    for (int c : columns) leftTitles << list.value(c);
    QList<QList<ChartPoint>> points(columns.size());

    for (int row = 1; row < rows; ++row) {
        const int base = row * n;
        for (int c = 0; c < n; ++c) StringGrid1->setItem(row - 1, c, new QTableWidgetItem(list[base + c]));
        if (list[base + n - 1] == fit::ViolatedText) continue;
        for (int s = 0; s < columns.size(); ++s) {
            double value = 0;
            if (num::tryParse(list[base + columns[s]], value)) points[s].append({list[base], value});
        }
    }

    fitTableWidth(n);

    Chart1->removeAllSeries();
    if (!columns.isEmpty()) Chart1->setLeftTitle(leftTitles.join(QStringLiteral(" ; ")));
    Chart1->setBottomTitle(list.value(0));
    for (int s = 0; s < columns.size(); ++s) Chart1->addSeries(list.value(columns[s]), points[s], 2);
    Chart1->resetZoom();
}

// Each column 50 px wide, or as wide as its title or its longest text needs (a number, or the
// message of a step the form refused), and the table as wide as its columns, up to half the
// screen's room beside the chart (further, it scrolls sideways).
void TDiagForm::fitTableWidth(int columns)
{
    // Measured in the font the table shows once polished: a desktop may give lists their own.
    StringGrid1->ensurePolished();
    for (int c = 0; c < columns; ++c) {
        int need = std::max(50, StringGrid1->horizontalHeader()->sectionSizeHint(c));
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            need = std::max(need, CellWidthNeeded(StringGrid1, StringGrid1->model()->index(r, c)));
        StringGrid1->setColumnWidth(c, need);
    }
    const QMargins margins = Panel1->layout()->contentsMargins();
    const int wide = ColumnsWidth(StringGrid1) + margins.left() + margins.right();
    Panel1->setFixedWidth(std::clamp(wide, 100, std::max(100, ScreenRoom(this).width() / 2)));
}

void TDiagForm::pickRow(int row)
{
    const int last = StringGrid1->columnCount() - 1;
    const QTableWidgetItem* value = StringGrid1->item(row, 0);
    const QTableWidgetItem* r = StringGrid1->item(row, last);
    double v = 0;
    if (!value || !r || r->text() == fit::ViolatedText || !num::tryParse(value->text(), v)) return;
    picked_ = v;
    accept();
}

void TDiagForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The step that ended the sweep is in view.
    const int last = StringGrid1->rowCount() - 1;
    if (last >= 0) {
        StringGrid1->setCurrentCell(last, StringGrid1->columnCount() - 1);
        StringGrid1->scrollToBottom();
    }
    StringGrid1->setFocus();
}
