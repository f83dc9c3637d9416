/*
 * Lists projects in a table and shows the chosen one's note, plan settings and, while the check
 * box is on, a drawing of its plan. setProjects copies the projects, their types and a drawing
 * callback into the dialog; table row r stands for entry r of both lists, so the table must not be
 * sorted or reordered alone. A change of row leads to rowChanged, which refills the fields and
 * calls DrawPreview when the box is checked. The caller reads the result with chosen,
 * chosenProject or chosenType.
 */
#include "OpenUnit.h"

#include "DlgCommon.h"
#include "NumText.h"
#include "SchemeBase.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace zu {

TOpenForm::TOpenForm(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("OpenForm"), QStringLiteral("Открытие проекта."), 812)
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Проекты."), this));
    DBGrid1 = new QTableWidget(0, 4, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Наименование проекта"), QStringLiteral("Тип ЗУ"),
                                        QStringLiteral("Дата"), QStringLiteral("Время")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Names often differ only at their ends: one line, cut in its middle. A name wrapped into
    // lines its row cannot show was cut at the end of the last line shown, whatever the mode.
    DBGrid1->setTextElideMode(Qt::ElideMiddle);
    DBGrid1->setWordWrap(false);
    // The list reads without sideways scrolling: the name takes the room the other columns leave.
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The type column gets no mode here, as setProjects sets its width itself from the texts.
    for (int c : {2, 3}) DBGrid1->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    left->addWidget(DBGrid1, 1);
    left->addWidget(new QLabel(QStringLiteral("Примечание"), this));
    DBMemo1 = new QPlainTextEdit(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setMaximumHeight(70);
    left->addWidget(DBMemo1);
    auto* planBox = new QGroupBox(QStringLiteral(" План "), this);
    auto* form = new QFormLayout(planBox);
    // The order of the captions is that of the values in rowChanged; the two lists must be changed
    // together.
    const char* captions[] = {"Длина плана, м:", "Ширина плана, м:", "Масштаб плана: 1 : ", "Шаг сетки плана, м:",
                              "Периодичность координатных надписей сетки плана, надпись / кол-во линий:",
                              "Шаг привязки, м:", "Наименование:", "Размер:"};
    for (int i = 0; i < 8; ++i) {
        DBEdit[i] = new QLineEdit(planBox);
        DBEdit[i]->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        DBEdit[i]->setReadOnly(true);
        // The values read whole beside captions on one line: a font's name is the longest.
        DBEdit[i]->setMinimumWidth(DBEdit[i]->fontMetrics().horizontalAdvance(QStringLiteral("Times New Roman")) + 12);
        auto* label = new QLabel(QString::fromUtf8(captions[i]), planBox);
        form->addRow(label, DBEdit[i]);
    }
    left->addWidget(planBox);
    addButtons(left, QStringLiteral("OK"));
    main->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Схема проекта."), this));
    preview_ = new TPlanPreview(this);
    right->addWidget(preview_, 1);
    chkView = new QCheckBox(QStringLiteral("Просмотр схемы"), this);
    chkView->setObjectName(QStringLiteral("chkView"));
    chkView->setToolTip(QStringLiteral("Включение (отключение) просмотра схемы проекта"));
    right->addWidget(chkView);
    main->addLayout(right, 0);
    setMinimumSize(900, 680);
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { rowChanged(); });
    connect(chkView, &QCheckBox::toggled, this, [this, main](bool on) {
        // The room to spare goes to the names, and is shared with the scheme while it is shown.
        main->setStretch(1, on ? 1 : 0);
        if (on)
            DrawPreview();
        else
            blank();
    });
    // Gives the preview a plain plan to start with, since the box is unchecked and the toggled
    // signal has not yet fired.
    blank();
}

void TOpenForm::setProjects(const std::vector<ProjectSettings>& projects, qint64 current, Preview preview,
                            const QStringList& types)
{
    projects_ = projects;
    types_ = types;
    drawPreview_ = std::move(preview);
    // Holds the table's signals until this function returns, so filling it and moving the current
    // row do not call rowChanged for half-filled data. choose at the end calls it directly, once
    // all is in place.
    const QSignalBlocker hold(DBGrid1);
    DBGrid1->setRowCount(int(projects.size()));
    DBGrid1->setColumnHidden(1, types.isEmpty());
    for (int r = 0; r < int(projects.size()); ++r) {
        const ProjectSettings& p = projects[r];
        // A types list shorter than the projects gives empty cells, and a date that is not in ISO
        // form becomes an empty text.
        const QString cells[] = {p.name, types.value(r), QDate::fromString(p.date, Qt::ISODate).toString("dd.MM.yyyy"),
                                 p.time};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setToolTip(cells[c]);  // a long name or type shows whole here
            DBGrid1->setItem(r, c, item);
        }
    }
    // The type as wide as its texts, but leaving the name the larger part of the list.
    if (!types.isEmpty()) {
        DBGrid1->resizeColumnToContents(1);
        // The texts' width is capped at 160, but the header's own need wins. If the header needs
        // 100, texts of 230 give 160, texts of 120 give 120 and texts of 60 give 100.
        DBGrid1->setColumnWidth(1, std::max(DBGrid1->horizontalHeader()->sectionSizeHint(1), std::min(DBGrid1->columnWidth(1), 160)));
    }
    // Room for the name's title beside the other columns.
    int width = DBGrid1->horizontalHeader()->sectionSizeHint(0) + 2 * DBGrid1->frameWidth() +
                DBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, DBGrid1) + DBGrid1->verticalHeader()->sizeHint().width();
    for (int c = 1; c < 4; ++c)
        if (!DBGrid1->isColumnHidden(c)) width += DBGrid1->columnWidth(c);
    // The minimum covers the name's header, the frame, a scroll bar, the row numbers and the
    // visible columns. The widths are summed only after the type column has got its final one.
    DBGrid1->setMinimumWidth(width);
    choose(current);
}

void TOpenForm::showEvent(QShowEvent* e)
{
    TZuDialog::showEvent(e);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // skipping them keeps the width the user has set.
    if (!e->spontaneous())
        dlg::openWideForNames(this, DBGrid1, 0);
}

void TOpenForm::choose(qint64 kod)
{
    // Takes the matching project or, failing that, the last one: with Kods 4, 7, 9 a call for 5
    // selects 9. With no projects the loop does not run and rowChanged clears the fields.
    for (int r = 0; r < int(projects_.size()); ++r)
        if (projects_[r].kod == kod || r == int(projects_.size()) - 1) {
            DBGrid1->setCurrentCell(r, 0);
            break;
        }
    // Called directly because the table sends no signal when the row stays the same or when
    // setProjects holds its signals.
    rowChanged();
}

qint64 TOpenForm::chosen() const
{
    // currentRow is -1 when nothing is current, hence the test at both ends before indexing.
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < int(projects_.size()) ? projects_[r].kod : 0;
}

std::optional<ProjectSettings> TOpenForm::chosenProject() const
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(projects_.size()))
        return std::nullopt;
    return projects_[r];
}

// value() returns an empty text for an index outside the list, which covers both no current row
// and a list given without types.
QString TOpenForm::chosenType() const { return types_.value(DBGrid1->currentRow()); }

void TOpenForm::rowChanged()
{
    const int r = DBGrid1->currentRow();
    if (r < 0 || r >= int(projects_.size())) {
        DBMemo1->clear();
        for (QLineEdit* e : DBEdit)
            e->clear();
        return;
    }
    const ProjectSettings& p = projects_[r];
    DBMemo1->setPlainText(p.memo);
    const QString values[] = {num::general(p.length), num::general(p.width), QString::number(p.scale),
                              num::general(p.gridStep), QString::number(p.labelEvery), num::general(p.snap),
                              p.fontName, QString::number(p.fontSize)};
    for (int i = 0; i < 8; ++i)
        DBEdit[i]->setText(values[i]);
    // The callback is asked for a drawing only while the box is checked; checking it later draws
    // the row that is current then.
    if (chkView->isChecked())
        DrawPreview();
}

void TOpenForm::DrawPreview()
{
    const qint64 kod = chosen();
    // With no project or no callback the preview keeps the picture it already shows.
    if (!kod || !drawPreview_)
        return;
    const Picture pic = drawPreview_(kod);
    preview_->setPlan(pic.plan, pic.top, pic.left);
}

void TOpenForm::blank()
{
    // The top ruler is 200 by 20 and the left one 20 by 200, to fit the plan of 200 by 200. A new
    // QImage has undefined pixels, so both are filled before use.
    QImage top(200, 20, QImage::Format_RGB32), left(20, 200, QImage::Format_RGB32);
    for (QImage* i : {&top, &left})
        i->fill(draw::clBtnFace());
    preview_->setPlan(PlainPainting(QSize(200, 200), draw::clBtnFace()), top, left);
}

}  // namespace zu
