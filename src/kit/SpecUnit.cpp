/*
 * Shows up to two steel profiles with their quantities and masses in a read-only grid and copies
 * that grid into a Word report. fill computes and rounds the numbers and stores them as cell text;
 * the export reads the cells back, so the document repeats what the window shows and fill has to
 * run first. SpecForm hands out one shared window, so each fill replaces the previous contents.
 */
#include "SpecUnit.h"

#include "HelpWindow.h"
#include "NumText.h"
#include "WordReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

TSpecForm::TSpecForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SpecForm"));
    setWindowTitle(QStringLiteral("Спецификация материалов."));
    resize(820, 420);
    auto* box = new QVBoxLayout(this);
    lblScore = new QLabel(QStringLiteral("Расчет."), this);
    lblScore->setObjectName(QStringLiteral("lblScore"));
    lblScore->setWordWrap(true);
    QFont bold = lblScore->font();
    bold.setBold(true);
    lblScore->setFont(bold);
    lblSpec = new QLabel(QStringLiteral("Спецификация материалов."), this);
    lblSpec->setObjectName(QStringLiteral("lblSpec"));
    StringGrid1 = new QTableWidget(0, 6, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({"№ п/п", "Наименование материала", "Ед.изм.", "Масса ед., кг/ед.", "Количество", "Масса, кг"});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {48, 412, 49, 95, 68, 58};
    // The headers must show whole; the name column takes what is left.
    QHeaderView* header = StringGrid1->horizontalHeader();
    // A column gets its preset width or the width its header needs plus 8 pixels, whichever is
    // larger, so longer header text or a bigger font is not cut off.
    for (int i = 0; i < 6; ++i) StringGrid1->setColumnWidth(i, std::max(widths[i], header->sectionSizeHint(i) + 8));
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    box->addWidget(lblScore);
    box->addWidget(lblSpec);
    box->addWidget(StringGrid1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const auto push = [&](QPushButton*& b, const char* name, const char* text) {
        b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
    };
    push(btnExport, "btnExport", "Экспорт...");
    push(btnClose, "btnClose", "Закрыть");
    push(btnHelp, "btnHelp", "Справка...");
    btnClose->setDefault(true);  // Return closes; the export asks for a file on purpose only
    btnExport->setToolTip(QStringLiteral("Экспорт отчёта в документ Microsoft Word"));
    box->addLayout(buttons);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 906, btnHelp);
    connect(btnExport, &QPushButton::clicked, this, &TSpecForm::btnExportClick);
}

void TSpecForm::fill(const QString& caption, const std::vector<std::optional<SpecRow>>& rows)
{
    lblScore->setText(caption);
    int count = 0;
    // The number of present profiles fixes the layout: two give 3 rows, the last for the total,
    // and otherwise there is 1 row. With no profile at all that single row stays blank. The grid
    // is laid out for no more than two present profiles.
    for (const auto& r : rows) count += r.has_value();
    StringGrid1->clearContents();
    StringGrid1->setRowCount(count == 2 ? 3 : 1);
    const auto set = [this](int row, int col, const QString& text) { StringGrid1->setItem(row, col, new QTableWidgetItem(text)); };
    int row = 0;
    double total = 0;
    for (const auto& r : rows) {
        if (!r) continue;
        // The mass is taken from the rounded quantity, so that a reader can multiply the cells and
        // get the same figure. For n = 3, length = 2.5 and 3.77 kg per metre, q is 7.5 and the
        // mass 28.275.
        const double q = num::round(r->n * r->length, 3);
        const QString mass = num::general(num::round(r->massPerMetre * q, 3));
        set(row, 0, QString::number(row + 1));
        set(row, 1, r->material);
        set(row, 2, r->unit);
        set(row, 3, num::general(r->massPerMetre));
        set(row, 4, num::general(q));
        set(row, 5, mass);
        total += num::parseOr(mass, 0);  // the total adds the masses as the cells show them
        ++row;
    }
    if (count == 2) {
        // The total row first gets an empty item in each column; the two set calls below then
        // replace those of the name and the mass. The grid owns its items and deletes a replaced
        // one.
        for (int c = 0; c < 6; ++c) set(2, c, QString());
        set(2, 1, QStringLiteral("Всего"));
        set(2, 5, num::general(num::round(total, 3)));
    }
}

void TSpecForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
}

void TSpecForm::btnExportClick()
{
    ReportWriter word = WordConnectDocument();
    WordTypeHeading(QStringLiteral("Спецификация материалов."), word);
    word.newParagraph();
    WordSetFont(word, QStringLiteral("Times New Roman"), 12, false, false);
    word.newParagraph();
    QList<QStringList> rows;
    QStringList header;
    // The header labels become the first row of the Word table, so a column added to the grid
    // reaches the report without a change here.
    for (int c = 0; c < StringGrid1->columnCount(); ++c) header << StringGrid1->horizontalHeaderItem(c)->text();
    rows << header;
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < StringGrid1->columnCount(); ++c) {
            // A cell that was never set has no item, as in the blank row left when there are no
            // profiles. It is exported as an empty string to keep the row at full width.
            const auto* item = StringGrid1->item(r, c);
            cells << (item ? item->text() : QString());
        }
        rows << cells;
    }
    word.setFontSize(12);
    word.alignLeft();
    word.insertTable(rows);
    WordMoveDown(word, 1);
    word.newParagraph();
}

TSpecForm* SpecForm()
{
    // Created on the first call, without a parent, and kept until the program ends. Callers must
    // not delete it, since later calls return the same pointer.
    static TSpecForm* form = new TSpecForm;
    return form;
}
