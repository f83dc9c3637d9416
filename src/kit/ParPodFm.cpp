/*
 * Builds the modal editor for the stored sweep steps and ranges of one calculation form and
 * reports which stored values that form refuses. ShowParPodDialog filters the parpod0 table to the
 * form, stores the parameter, kind and form code in file-level variables and runs the dialog;
 * showEvent then reads those variables, so they must be set first. Each post passes ParPodRowCheck
 * and, while the dialog is visible, makes ShowLimits read the rows again through SQL. ShowLimits
 * has ParPodRangeVerdicts sample the form's answers and ParPodLimitsLine turn them into text.
 * Closing by either route first goes through postEdits, which can keep the dialog open.
 */
#include "ParPodFm.h"

#include "CalcForm.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FitEngine.h"
#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RecordChecksReference.h"
#include "ReloadOnShow.h"
#include "ScreenFit.h"

#include <QChildEvent>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

// Both keep their last values after the dialog closes. ShowLimits also compares ParPodParam with
// each row's name to decide which range is tested with the form's focused field.
QString ParPodParam;
int ParPodKind = -1;

namespace {

int parPodCode = 0;  // the form code of the rows shown
constexpr int kHelpContext = 60;
// Marks a cell editor that already has its key filter, so a repeated event does not install a
// second one.
const char* const kFilteredProperty = "parPodKeyFilter";

TParPodFm* instance = nullptr;

// Null without the data module and for a kind outside 1..3, so callers that may get either must
// test the result.
DbTable* tableOf(int kind)
{
    if (!DataModule1) return nullptr;
    switch (kind) {
    case 1: return DataModule1->TableSParPod1;
    case 2: return DataModule1->TableRParPod1;
    case 3: return DataModule1->TableIParPod1;
    default: return nullptr;
    }
}

// Matches by the address of the table object, not by its name; 0 means the table is none of the
// three.
int kindOf(const DbTable& t)
{
    for (int kind = 1; kind <= 3; ++kind)
        if (tableOf(kind) == &t) return kind;
    return 0;
}

// Edit, post and cancel only, with the dialog's own hints.
void setupNavigator(DbNavigator* nav)
{
    // Everything is hidden first, so a button has to be listed below to appear at all.
    for (int b = 0; b < DbNavigator::ButtonCount; ++b) nav->setButtonVisible(DbNavigator::Button(b), false);
    const std::pair<DbNavigator::Button, const char*> shown[] = {{DbNavigator::Edit, "Редактирование записи"},
                                                                 {DbNavigator::Post, "Сохранение записи"},
                                                                 {DbNavigator::Cancel, "Отмена изменений"}};
    for (const auto& [b, hint] : shown) {
        nav->setButtonVisible(b, true);
        nav->button(b)->setToolTip(QString::fromUtf8(hint));
        nav->button(b)->setStatusTip(QString::fromUtf8(hint));
    }
}

// The grid and the navigator arrive as children of the dialog; adding them to the layouts of this
// box makes them its children, and the box then owns them.
QGroupBox* gridBox(QWidget* parent, const QString& title, const QString& chars, DbGrid* grid, DbNavigator* nav)
{
    auto* box = new QGroupBox(parent);
    auto* layout = new QVBoxLayout(box);
    auto* titles = new QVBoxLayout;
    titles->addWidget(new QLabel(title, box));
    titles->addWidget(new QLabel(chars, box));
    auto* head = new QHBoxLayout;
    // The stretch goes to the captions, which pushes the navigator to the right edge of the box.
    head->addLayout(titles, 1);
    head->addWidget(nav, 0, Qt::AlignBottom);
    layout->addLayout(head);
    layout->addWidget(grid);
    return box;
}

}  // namespace

TParPodFm* ParPodFm() { return dlg::ensure(instance); }

TParPodFm::TParPodFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParPodFm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Настройка параметров подбора."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QString realChars = QStringLiteral("(допустимые символы: '0' .. '9' и запятая)");
    const QString intChars = QStringLiteral("(допустимые символы: '0' .. '9')");
    // Addresses of the member pointers, so that one loop can fill all three sets. Index k stands
    // for kind k + 1.
    DbGrid** grids[] = {&DBGrid1, &DBGrid2, &DBGrid3};
    DbNavigator** navs[] = {&DBNavigator1, &DBNavigator2, &DBNavigator3};
    const QString titles[] = {QStringLiteral("Вещественные параметры с изменяемым шагом."),
                              QStringLiteral("Вещественные параметры с изменяемыми диапазоном и шагом."),
                              QStringLiteral("Целочисленные параметры с изменяемыми диапазоном и шагом.")};
    auto* layout = new QVBoxLayout(this);
    for (int k = 0; k < 3; ++k) {
        auto* grid = new DbGrid(this);
        grid->setObjectName(QStringLiteral("DBGrid%1").arg(k + 1));
        // Cell editors are children of the grid's viewport, so their child events arrive there and
        // not at the grid itself.
        grid->viewport()->installEventFilter(this);
        auto* nav = new DbNavigator(this);
        nav->setObjectName(QStringLiteral("DBNavigator%1").arg(k + 1));
        setupNavigator(nav);
        *grids[k] = grid;
        *navs[k] = nav;
        layout->addWidget(gridBox(this, titles[k], k == 2 ? intChars : realChars, grid, nav), 1);
    }

    lblLimits = new QLabel(this);
    lblLimits->setObjectName(QStringLiteral("lblLimits"));
    lblLimits->setWordWrap(true);
    lblLimits->hide();
    layout->addWidget(lblLimits);

    auto* note = new QGroupBox(QStringLiteral(" Примечание "), this);
    auto* noteLayout = new QHBoxLayout(note);
    noteLayout->addWidget(dlg::noteLabel(note, {QStringLiteral("Параметр - наименование параметра подбора."),
                                                QStringLiteral("Начало - начальное значение параметра."),
                                                QStringLiteral("Конец - конечное значение параметра."),
                                                QStringLiteral("Шаг - шаг изменения значения параметра.")}),
                          1);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), note);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), note);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnClose);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    noteLayout->addLayout(buttons);
    layout->addWidget(note);
    // «Закрыть» and «Справка...» stay in view where a small screen scrolls the tables: the tables
    // give their height first (they scroll their rows), then the body scrolls beside the note.
    StayInViewWhenScrolling(note);
    setFixedWidth(760);
    resize(760, 680);

    // The close button takes the accept route, so a row still in edit is posted before the dialog
    // goes.
    connect(btnClose, &QPushButton::clicked, this, &TParPodFm::accept);
    help::bind(this, kHelpContext, btnHelp);

    // Without the data module the widgets exist but have no tables, columns or post checks.
    if (!DataModule1) return;
    // Kind 1 has two columns, 520 + 160 = 680 pixels; the others have four, 391 + 3 · 95 = 676, so
    // the three grids come out almost equally wide.
    const int paramWidths[] = {520, 391, 391};
    for (int kind = 1; kind <= 3; ++kind) {
        DbTable* table = tableOf(kind);
        DbGrid* grid = gridOf(kind);
        grid->setTable(table);
        QVector<dlg::Column> columns{dlg::col(QStringLiteral("Param"), QStringLiteral("Параметр"),
                                              paramWidths[kind - 1], true, true)};
        if (kind != 1)
            columns << dlg::col(QStringLiteral("BValue"), QStringLiteral("Начало"), 95)
                    << dlg::col(QStringLiteral("EValue"), QStringLiteral("Конец"), 95);
        columns << dlg::col(QStringLiteral("Shag"), QStringLiteral("Шаг"), kind == 1 ? 160 : 95);
        // The name is the key that locateParameter searches by and ShowLimits compares, so it is
        // locked in the table as well as in the grid column.
        table->setFieldReadOnly(QStringLiteral("Param"), true);
        // Steps and ends in decimal notation, as they are typed ("0,00001", not "1E-5").
        if (kind != 3)
            for (const char* field : {"BValue", "EValue", "Shag"})
                table->setDisplayFormat(QLatin1String(field), QStringLiteral("0.###############"));
        dlg::setColumns(grid, columns);
        // Recorded after setColumns and before any refit is connected: these widths are the lower
        // bound that fitNumberColumns returns to when long texts disappear.
        QList<int>& widths = ownWidths_[grid];
        for (int c = 0; c < grid->model()->columnCount(); ++c) widths << grid->columnWidth(c);
        QAbstractItemModel* model = grid->model();
        const auto refit = [this, grid] { fitNumberColumns(grid); };
        connect(model, &QAbstractItemModel::modelReset, this, refit);
        connect(model, &QAbstractItemModel::dataChanged, this, refit);
        connect(model, &QAbstractItemModel::rowsInserted, this, refit);
        // A step that a sweep cannot run is refused like an empty field.
        table->setBeforePost(
            [](DbTable& t) { return recordchecks::TableSParPod1BeforePost(t) && ParPodRowCheck(t); });
        // Posts made while the dialog is hidden need no report, because showEvent runs ShowLimits
        // anyway.
        connect(table, &DbTable::afterPost, this, [this] {
            if (isVisible()) ShowLimits();
        });
    }
    DBNavigator1->setTable(DataModule1->TableSParPod1);
    DBNavigator2->setTable(DataModule1->TableRParPod1);
    DBNavigator3->setTable(DataModule1->TableIParPod1);
}

DbGrid* TParPodFm::gridOf(int kind) const
{
    switch (kind) {
    case 1: return DBGrid1;
    case 2: return DBGrid2;
    case 3: return DBGrid3;
    default: return nullptr;
    }
}

// Each number column gets the larger of its laid-out width and its widest text plus margins. With
// a laid-out width of 95 and margins of 10, a text of 110 pixels gives 120, while one of 60 leaves
// 95.
void TParPodFm::fitNumberColumns(DbGrid* grid)
{
    const QAbstractItemModel* model = grid->model();
    const QFontMetrics fm(grid->font());
    // The delegate's margin either side of a cell's text, and the grid line.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
    for (int c = 0; c < model->columnCount(); ++c) {
        // The name column is recognised by its heading, so changing that caption in the
        // constructor means changing it here too.
        if (grid->isColumnHidden(c) || model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Параметр")) continue;
        int widest = 0;
        for (int r = 0; r < model->rowCount(); ++r)
            widest = std::max(widest, fm.horizontalAdvance(model->index(r, c).data().toString()));
        grid->setColumnWidth(c, std::max(ownWidths_.value(grid).value(c), widest + margins));
    }
}

void TParPodFm::showEvent(QShowEvent* event)
{
    // The form it was opened from, when these are its rows: the editor is modal over it.
    TCalcForm* form = formactivation::activeForm();
    // Another form's rows would be judged by the wrong conditions, so on a code mismatch the
    // pointer stays null and ShowLimits hides its label. The QPointer also turns null if the form
    // is destroyed.
    form_ = form && form->fittingCode() == parPodCode ? form : nullptr;
    formField_ = form_ ? form_->focusWidget() : nullptr;
    QDialog::showEvent(event);
    locateParameter();
    ShowLimits();
}

// Soil steps are left out, since their rows hold no range of their own. The rows come from the
// database and not from the grids, so values still being typed do not count until they are posted.
void TParPodFm::ShowLimits()
{
    QStringList lines;
    if (auto* form = qobject_cast<TCalcForm*>(form_.data())) {
        for (const char* table : {"rparpod1", "iparpod1"}) {
            // The table name comes from the two literals above, while the form code is bound as a
            // parameter. If several parpod0 records share the code, the one with the lowest Kod is
            // used.
            QSqlQuery q = db::query(QStringLiteral("SELECT Param, BValue, EValue, Shag FROM ") + QLatin1String(table) +
                                        QStringLiteral(" WHERE Kod0 = (SELECT Kod FROM parpod0 WHERE KodTip = ? ORDER BY Kod "
                                                       "LIMIT 1) ORDER BY Kod"),
                                    {parPodCode});
            while (q.next()) {
                const FitRange range{q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
                // Kind 2 serves both tables, because ParPodRowError treats only kind 1
                // differently. A row that no sweep could run is skipped, as it has no usable
                // series of values to ask about.
                if (!ParPodRowError(2, range.name, range.begin, range.end, range.step).isEmpty()) continue;
                // The focused field belongs to the parameter the editor was opened for; other
                // ranges are asked with no field.
                QWidget* field = range.name == ParPodParam ? formField_.data() : nullptr;
                const ParPodVerdicts said = ParPodRangeVerdicts(range, [&](const std::vector<double>& values) {
                    return form->SweepVerdicts(range.name, values, field);
                });
                const QString line = ParPodLimitsLine(range.name, said.values, said.verdicts);
                if (!line.isEmpty()) lines << line;
            }
        }
    }
    if (lines.isEmpty()) {
        lblLimits->clear();
        lblLimits->hide();
        return;
    }
    lblLimits->setText(QStringLiteral("Значения вне допустимых формой при ее исходных данных:\n") + lines.join(u'\n') +
                       QStringLiteral("\nПри подборе сопротивление для них не рассчитывается и в форму они не записываются; "
                                      "в таблице подбора у каждого из них указана та же причина."));
    lblLimits->show();
}

void TParPodFm::locateParameter()
{
    // An empty name or kind -1 means no selection was requested, and the focus stays where it is.
    if (ParPodParam.isEmpty() || ParPodKind == -1) return;
    DbTable* table = tableOf(ParPodKind);
    DbGrid* grid = gridOf(ParPodKind);
    if (!table || !table->isActive()) return;
    table->locate(QStringLiteral("Param"), ParPodParam);
    grid->setFocus();
}

bool TParPodFm::eventFilter(QObject* watched, QEvent* event)
{
    // The value cells take digits (and the comma for real values) as they are typed.
    if (event->type() == QEvent::ChildPolished) {
        // ChildPolished comes once the child is fully constructed; at ChildAdded the cast to
        // QLineEdit could still fail.
        auto* editor = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child());
        if (editor && !editor->property(kFilteredProperty).toBool()) {
            editor->setProperty(kFilteredProperty, true);
            // Enter and Esc still commit and cancel the cell.
            if (watched != DBGrid3->viewport()) InstallFloatKeyFilter(editor);
            else InstallIntegerKeyFilter(editor);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Goes through the tables in order of kind and stops at the first refusal, putting the focus on
// that grid. Rows posted in earlier tables stay posted even though the dialog remains open.
bool TParPodFm::postEdits()
{
    for (int kind = 1; kind <= 3; ++kind) {
        DbTable* table = tableOf(kind);
        if (!table || !table->isActive()) continue;
        if (!table->checkBrowseMode()) {
            gridOf(kind)->setFocus();
            return false;
        }
    }
    return true;
}

void TParPodFm::accept()
{
    if (postEdits()) QDialog::accept();
}

// Esc and the title bar's close button arrive here and post just as accept does; leaving this way
// does not discard a row in edit.
void TParPodFm::reject()
{
    if (postEdits()) QDialog::reject();
}

void ShowParPodDialog(int formCode, int kind, const QString& paramName)
{
    if (!DataModule1) return;
    DbTable* master = DataModule1->TableParPod0;
    master->close();
    master->setFiltered(false);
    master->setFilter({{QStringLiteral("KodTip"), formCode}});
    master->setFiltered(true);
    OpenTableIfExists(master);
    // These three must be set before exec, because showEvent uses them to find the row and to
    // match the form.
    ParPodParam = paramName;
    ParPodKind = kind;
    parPodCode = formCode;
    ParPodFm()->exec();
}

QString ParPodRowError(int kind, const QString& param, double begin, double end, double step)
{
    // Only a negative step is caught here; a step of 0 goes on to checkRanges with the rest.
    if (step < 0)
        return QStringLiteral("Ошибка. Шаг параметра \"%1\" должен быть больше 0.").arg(param);
    // The soil steps run over the soil's range, known only when the sweep starts.
    const FitRange range = kind == 1 ? FitRange{param, 0, step, step} : FitRange{param, begin, end, step};
    // For kind 1 the range is made from the step itself: a step of 5 is checked as 0 to 5 by 5, so
    // the result depends on the step alone.
    return fit::checkRanges({range});
}

// Runs only after the filled-fields check has passed. The soil table's begin and end are never
// read, and 0 is passed in their place.
bool ParPodRowCheck(DbTable& table)
{
    const int kind = kindOf(table);
    const QString error = ParPodRowError(
        kind, table.asString(QStringLiteral("Param")), kind == 1 ? 0 : table.asFloat(QStringLiteral("BValue")),
        kind == 1 ? 0 : table.asFloat(QStringLiteral("EValue")), table.asFloat(QStringLiteral("Shag")));
    if (error.isEmpty()) return true;
    msg::error(error);
    return false;
}

// Works with places in the range (0, 1, 2 ...) and converts them to values only when asking, so
// neighbours are exact whatever the rounding of the values.
ParPodVerdicts ParPodRangeVerdicts(const FitRange& range, const ParPodAsk& verdicts, int most)
{
    long long count = fit::valueCount(range);
    while (count > 1 && !fit::levelValue(range, count - 1)) --count;
    // At least two samples are needed: the spreading below divides by most - 1.
    most = std::max(most, 2);
    // The values asked about so far, by their place in the range.
    std::map<long long, std::pair<double, std::optional<QString>>> known;
    // Asks for a batch and files the answers under their places; the map keeps them in range order
    // whatever the order of asking. An answer missing from a short reply counts as accepted.
    const auto ask = [&](const std::vector<long long>& at) {
        std::vector<double> values;
        for (long long k : at) values.push_back(fit::levelValue(range, k).value_or(range.end));
        const std::vector<std::optional<QString>> said = verdicts(values);
        for (std::size_t i = 0; i < at.size(); ++i)
            known[at[i]] = {values[i], i < said.size() ? said[i] : std::nullopt};
    };
    std::vector<long long> samples;
    // Both ends are always included. With 5000 values and most = 2000, sample 0 is place 0, sample
    // 1 is place 1 · 4999 / 1999 = 2, and sample 1999 is place 4999. A range of up to most values
    // is asked in full, and the halving then finds no gaps.
    for (long long i = 0; i < std::min<long long>(count, most); ++i)
        samples.push_back(count <= most ? i : i * (count - 1) / (most - 1));
    ask(samples);
    // Halving between two values taken differently, every such pair at once, until neighbours.
    for (;;) {
        // Say place 10 is accepted and 18 refused: 14 is asked and refused, then 12 and accepted,
        // then 13 and refused, so the border lies between 12 and 13. Two refusals for different
        // reasons also count as different answers. The middles are collected first because ask
        // inserts into the map being walked.
        std::vector<long long> middles;
        for (auto it = known.begin(), next = std::next(it); next != known.end(); it = next++)
            if (next->first > it->first + 1 && it->second.second != next->second.second)
                middles.push_back(it->first + (next->first - it->first) / 2);
        if (middles.empty()) break;
        ask(middles);
    }
    ParPodVerdicts out;
    // Ascending places give ParPodLimitsLine its values in range order, which it needs to form
    // runs.
    for (const auto& [k, answer] : known) {
        out.values.push_back(answer.first);
        out.verdicts.push_back(answer.second);
    }
    return out;
}

// For values 1 to 8 where condition A refuses 1, 7 and 8 and condition B refuses 3, the result is
// two lines: "1; 7 .. 8" with A, then "3" with B.
QString ParPodLimitsLine(const QString& param, const std::vector<double>& values,
                         const std::vector<std::optional<QString>>& verdicts)
{
    // Each value under the condition that refuses it: a line per condition, in the order the
    // conditions first refuse, its values in runs of neighbours it refuses alike.
    QStringList reasons;
    // Parallel to reasons: runs[r] holds the value texts for reasons[r], so both must grow
    // together.
    QList<QStringList> runs;
    for (std::size_t i = 0; i < values.size() && i < verdicts.size(); ++i) {
        if (!verdicts[i]) continue;
        const QString& reason = *verdicts[i];
        // Extends the run while the next listed value has the same reason. In a thinned range the
        // listed neighbours may have unasked values between them, which the run then covers.
        std::size_t last = i;
        while (last + 1 < values.size() && last + 1 < verdicts.size() && verdicts[last + 1] == reason) ++last;
        qsizetype at = reasons.indexOf(reason);
        if (at < 0) {
            at = reasons.size();
            reasons << reason;
            runs.append(QStringList());
        }
        runs[at] << (last == i ? num::decimal(values[i])
                               : num::decimal(values[i]) + QStringLiteral(" .. ") + num::decimal(values[last]));
        // Jumps to the end of the run; the loop's own increment then moves past it.
        i = last;
    }
    QStringList lines;
    for (qsizetype r = 0; r < reasons.size(); ++r) {
        QString why = fit::reasonClause(reasons[r]);
        // A reason that yields no clause still gets a general wording, so the brackets are never
        // empty.
        if (why.isEmpty()) why = QStringLiteral("не выполняются условия применения расчетной формулы");
        lines << param + QStringLiteral(": ") + runs[r].join(QStringLiteral("; ")) + QStringLiteral(" (") + why + QStringLiteral(").");
    }
    // With no refusals this is an empty string, which ShowLimits takes as nothing to report.
    return lines.join(u'\n');
}
