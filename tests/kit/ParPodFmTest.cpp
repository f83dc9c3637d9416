// The fitting-range editor on the shipped database: opened through the kit's hook on one
// form's rows, the located parameter, editing with its checks and key filters, closing.
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "KitHooks.h"
#include "ParPodFm.h"
#include "ParPodTestSupport.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

// These names go into the Param columns and are looked up there again, and the length and soil
// names also stand inside expected messages, so a changed spelling has to be carried into those
// message texts.
const QString Length = QStringLiteral("Длина стержня, м");
const QString Koef = QStringLiteral("Коэффициент поправки");
const QString Soil = QStringLiteral("Удельное сопротивление грунта, Ом м");
const QString Count = QStringLiteral("Количество стержней, шт.");

// Adds a few ranges of its own to the shipped data: parpod0 gets head 1 for form 3 and head 2 for
// form 4, and the rows of the other tables point to their head by Kod0. A length row stands under
// both heads with different borders (1 .. 5 and 2 .. 6), so a test can tell whose rows the editor
// shows.
struct ParPod : ShippedKitData {
    void SetUp() override
    {
        // The base opens the database that the exec calls below write to, so it has to run first.
        ShippedKitData::SetUp();
        // Form 3 (the rod at the surface) and form 4, which also has a length row.
        exec("INSERT INTO parpod0 (Kod, KodTip) VALUES (1, 3), (2, 4)");
        exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (1, ?, 1, 5, 1)", {Length});
        // A falling range, from 2 down to 1, is stored with a positive step; the direction comes
        // from the borders, not from the sign of the step.
        exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (1, ?, 2, 1, 0.1)", {Koef});
        exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (2, ?, 2, 6, 1)", {Length});
        exec("INSERT INTO sparpod1 (Kod0, Param, Shag) VALUES (1, ?, 1)", {Soil});
        exec("INSERT INTO iparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (1, ?, 2, 10, 1)", {Count});
        kithooks::fitRangesDialog = ShowParPodDialog;
    }
    void TearDown() override
    {
        // The hook is a global that outlives the fixture, so it is taken back before the data it
        // works on is torn down.
        kithooks::fitRangesDialog = nullptr;
        ShippedKitData::TearDown();
    }

    // Opens the editor for form 3 and runs `action` in it; the action closes it.
    static void editForm3(int kind, const QString& param, std::function<void(TParPodFm*)> action)
    {
        // The action has to be registered before the dialog opens: the call below returns after
        // the dialog has closed, so anything placed after it comes too late to act inside. An
        // action that leaves the dialog open would keep that call waiting.
        whenShown(ParPodFm(), [action] { action(ParPodFm()); });
        ShowFitRangesDialog(3, kind, param);
    }

    // Goes from the field name to the model's column and takes the row from the table's current
    // record, so the cell is found whatever the order of the columns. To reach another row, move
    // the table first.
    static QModelIndex cellOf(DbGrid* grid, const QString& field)
    {
        DbTable* t = grid->table();
        return grid->tableModel()->index(t->currentDisplayRow(), grid->tableModel()->columnOfField(t->fieldIndex(field)));
    }

    // Types `keys` into the cell's editor and commits it.
    static void type(DbGrid* grid, const QString& field, const QString& keys)
    {
        grid->setFocus();
        grid->setCurrentIndex(cellOf(grid, field));
        grid->edit(grid->currentIndex());
        // The view creates the in-place editor as a child of its viewport when edit() is called,
        // so it can be looked up from here on and not earlier.
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->clear();
        // The text goes in as single key presses because the key filter is part of what is tested;
        // setText would put the characters in without passing through key handling.
        QTest::keyClicks(editor, keys);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the view commits the cell after the key
    }
};

}  // namespace

TEST_F(ParPod, OpensOnTheFormsRowsAndLocatesTheFocusedParameter)
{
    // Expectations inside an action that never ran would pass unnoticed; the flag, checked after
    // the dialog closes, proves that it ran.
    bool shown = false;
    editForm3(2, Koef, [&shown](TParPodFm* dlg) {
        shown = true;
        EXPECT_EQ(dlg->windowTitle(), "Настройка параметров подбора.");
        EXPECT_EQ(ParPodParam, Koef);
        EXPECT_EQ(ParPodKind, 2);
        DbTable* real = DataModule1->TableRParPod1;
        EXPECT_EQ(real->recordCount(), 2);  // form 3 only
        EXPECT_EQ(real->asString("Param"), Koef);
        // Rows count from 0: the length row of form 3 is row 0 and the coefficient row, inserted
        // after it, is row 1.
        EXPECT_EQ(dlg->DBGrid2->currentIndex().row(), 1);
        EXPECT_EQ(dlg->focusWidget(), dlg->DBGrid2);
        EXPECT_EQ(DataModule1->TableSParPod1->recordCount(), 1);
        EXPECT_EQ(DataModule1->TableIParPod1->asString("Param"), Count);

        // Columns and navigators as the dialog shows them.
        QHeaderView* header = dlg->DBGrid2->horizontalHeader();
        // The titles are gathered by visual position, with hidden sections skipped, so the list
        // reads as the user sees the header even if columns are moved or hidden.
        QStringList titles;
        for (int v = 0; v < header->count(); ++v) {
            const int logical = header->logicalIndex(v);
            if (!header->isSectionHidden(logical))
                titles << dlg->DBGrid2->model()->headerData(logical, Qt::Horizontal).toString();
        }
        EXPECT_EQ(titles, (QStringList{"Параметр", "Начало", "Конец", "Шаг"}));
        EXPECT_FALSE(dlg->DBGrid1->model()->flags(cellOf(dlg->DBGrid1, "Param")) & Qt::ItemIsEditable);
        for (DbNavigator* nav : {dlg->DBNavigator1, dlg->DBNavigator2, dlg->DBNavigator3}) {
            // isHidden tells whether the button itself was hidden, independent of whether its
            // parents are on screen.
            EXPECT_TRUE(nav->button(DbNavigator::Insert)->isHidden());
            EXPECT_TRUE(nav->button(DbNavigator::Delete)->isHidden());
            EXPECT_FALSE(nav->button(DbNavigator::Edit)->isHidden());
            EXPECT_EQ(nav->button(DbNavigator::Post)->toolTip(), "Сохранение записи");
        }
        dlg->btnClose->click();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(ParPodFm()->result(), QDialog::Accepted);

    // Small steps and ends read in decimal notation, as typed ("1E-5" and "5E-6" before).
    exec("UPDATE rparpod1 SET BValue = 0.00001, Shag = 0.000005 WHERE Param = ?", {Koef});
    exec("UPDATE sparpod1 SET Shag = 0.00001");
    editForm3(2, Koef, [](TParPodFm* dlg) {
        // The first tuple is written out with its type because the list takes its element type
        // from it; the braces that follow are then converted to that type.
        for (const auto& [grid, field, text] : {std::tuple{dlg->DBGrid2, "BValue", "0,00001"},
                                                 {dlg->DBGrid2, "Shag", "0,000005"}, {dlg->DBGrid1, "Shag", "0,00001"}})
            EXPECT_EQ(cellOf(grid, field).data().toString(), text) << field;
        dlg->btnClose->click();
    });

    // Every number reads whole in its cell: a step of 0,000001 showed "0,00000" cut.
    exec("UPDATE rparpod1 SET BValue = 0.000001, EValue = 123456.000001, Shag = 0.000001 WHERE Param = ?", {Koef});
    editForm3(2, Koef, [](TParPodFm* dlg) {
        DbGrid* grid = dlg->DBGrid2;
        // This is the space Qt's item views leave beside the text of a cell; it stands on both
        // sides, hence twice the margin in the width check.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (const auto& [field, text] : {std::pair{"BValue", "0,000001"}, {"EValue", "123456,000001"}, {"Shag", "0,000001"}}) {
            const QModelIndex cell = cellOf(grid, field);
            EXPECT_EQ(cell.data().toString(), text) << field;
            // The model hands out the full text even where the view paints it cut, so the column
            // width is compared with the width of the text as well.
            EXPECT_GE(grid->columnWidth(cell.column()), grid->fontMetrics().horizontalAdvance(text) + 2 * margin) << field;
        }
        dlg->btnClose->click();
    });

    // Form 4 shows its own length row; no name locates nothing.
    whenShown(ParPodFm(), [] {
        EXPECT_EQ(DataModule1->TableRParPod1->recordCount(), 1);
        // The begin of 2 belongs to the row under head 2; the length row of form 3 begins at 1.
        EXPECT_EQ(DataModule1->TableRParPod1->asFloat("BValue"), 2);
        ParPodFm()->btnClose->click();
    });
    ShowFitRangesDialog(4, 1, QString());
}

TEST_F(ParPod, EditedRowsArePostedAndStepsThatCannotRunAreRefused)
{
    const int halfSteps = count("SELECT COUNT(*) FROM rparpod1 WHERE Shag = 0.5");  // shipped rows may have it
    editForm3(2, Length, [](TParPodFm* dlg) {
        DbTable* real = DataModule1->TableRParPod1;
        struct Case {
            QString shag;
            QString message;  // empty: posted
        };
        // The order matters for the count after the dialog: the refused entries are cancelled,
        // 1E-5 is posted, and then 0,5 is posted over it, so 0.5 is what the row holds at the end.
        const Case cases[] = {
            {"", "Заполнение всех полей обязательно."},
            {"0", "Ошибка. Шаг параметра \"Длина стержня, м\" равен 0."},
            {"1E-5", ""},
            {"0,5", ""},
        };
        for (const Case& c : cases) {
            // A recorder of its own for each case, so that the number of boxes counts this entry
            // alone.
            msg::Recorder rec;
            dlg->DBNavigator2->click(DbNavigator::Edit);
            ASSERT_TRUE(real->setFieldText("Shag", c.shag));
            dlg->DBNavigator2->click(DbNavigator::Post);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(rec.boxes().empty()) << c.shag.toStdString();
                EXPECT_EQ(real->state(), DbState::Browse);
                continue;
            }
            ASSERT_EQ(rec.boxes().size(), 1u) << c.shag.toStdString();
            EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
            EXPECT_TRUE(rec.boxes()[0].text.startsWith(c.message)) << rec.boxes()[0].text.toStdString();
            EXPECT_EQ(real->state(), DbState::Edit);  // the row stays in edit
            // Drops the refused step and ends the edit, so the next case starts from the stored
            // row again.
            dlg->DBNavigator2->click(DbNavigator::Cancel);
        }
        dlg->btnClose->click();
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM rparpod1 WHERE Param = ? AND Shag = 0.5 AND Kod0 = 1", {Length}), 1);
    // The total has grown by exactly one, so the step went into the edited row and into no other,
    // the length row of form 4 included.
    EXPECT_EQ(count("SELECT COUNT(*) FROM rparpod1 WHERE Shag = 0.5"), halfSteps + 1);

    // A negative step in the soil steps is refused too.
    editForm3(1, Soil, [](TParPodFm* dlg) {
        msg::Recorder rec;
        DbTable* soil = DataModule1->TableSParPod1;
        soil->edit();
        soil->setFieldText("Shag", "-5");
        dlg->DBNavigator1->click(DbNavigator::Post);
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Шаг параметра \"Удельное сопротивление грунта, Ом м\" должен быть больше 0."});
        // Closing posts a row still in edit, and the -5 would be refused again and keep the dialog
        // open, so the edit is dropped first.
        soil->cancel();
        dlg->btnClose->click();
    });
}

TEST_F(ParPod, GridCellsTakeDigitsAndTheCommaOfTheirKind)
{
    editForm3(2, Length, [](TParPodFm* dlg) {
        msg::Recorder rec;
        // The letter is filtered out and the comma kept, which leaves 7,5.
        type(dlg->DBGrid2, "EValue", "7a,5");
        EXPECT_EQ(DataModule1->TableRParPod1->asString("EValue"), "7,5");
        // A count takes no comma: of the keys 1 , 2 the digits remain and make 12.
        type(dlg->DBGrid3, "EValue", "1,2");
        EXPECT_EQ(DataModule1->TableIParPod1->asString("EValue"), "12");
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        dlg->btnClose->click();  // posts both rows
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM rparpod1 WHERE Param = ? AND EValue = 7.5", {Length}), 1);
    EXPECT_EQ(count("SELECT EValue FROM iparpod1 WHERE Kod0 = 1"), 12);
}

TEST_F(ParPod, ClosingKeepsTheDialogWhileARowCannotBePosted)
{
    editForm3(2, Length, [](TParPodFm* dlg) {
        msg::Recorder rec;
        DbTable* real = DataModule1->TableRParPod1;
        real->edit();
        real->setFieldText("Shag", "0");
        // Closing first tries to post the row in edit; the step of 0 is refused, so the dialog
        // stays with its message.
        dlg->btnClose->click();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Шаг параметра \"Длина стержня, м\" равен 0."});
        dlg->DBNavigator2->click(DbNavigator::Cancel);
        dlg->btnClose->click();
        EXPECT_FALSE(dlg->isVisible());
    });
    // The step of 1 given in SetUp is still stored: neither the refused close nor the cancel wrote
    // anything.
    EXPECT_EQ(count("SELECT Shag FROM rparpod1 WHERE Param = ? AND Kod0 = 1", {Length}), 1);
}

// Calls the row check directly with plain numbers, so it needs neither the fixture nor a database.
TEST(ParPodRowError, StepsThatCannotAdvanceAreNamed)
{
    struct Case {
        int kind;
        double begin, end, step;
        QString start;  // empty: accepted
    };
    // In the row with the end 1e20, neighbouring doubles near that end lie 16384 apart, so adding
    // a step of 1 there leaves the value as it was and the run could not advance. The cases of
    // kind 1 pass 0 for both borders and are judged by the step.
    const Case cases[] = {
        {2, 1, 5, 1, ""},
        {2, 2, 1, 0.1, ""},
        {2, 1, 5, 0, "Ошибка. Шаг параметра \"P\" равен 0."},
        {2, 1, 5, -1, "Ошибка. Шаг параметра \"P\" должен быть больше 0."},
        {2, 1, 5, 0.00001, ""},  // the step's decimals are the values' own
        {2, 1, 1e20, 1, "Ошибка. Шаг параметра \"P\" слишком мал"},
        {3, 2, 10, 1, ""},
        {3, 2, 10, 0, "Ошибка. Шаг параметра \"P\" равен 0."},
        {1, 0, 0, 5, ""},
        {1, 0, 0, 0, "Ошибка. Шаг параметра \"P\" равен 0."},
    };
    for (const Case& c : cases) {
        const QString error = ParPodRowError(c.kind, "P", c.begin, c.end, c.step);
        if (c.start.isEmpty()) EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        else EXPECT_TRUE(error.startsWith(c.start)) << c.step << ' ' << error.toStdString();
    }
}


// Every value a form refuses stands in a line, each run between its true borders, however long the
// range: of 20 001 counts sampled, 9 and 101 .. 104 fell between samples that the form took
// differently and were left out; a length refused above 7,3 by steps of 0,00001 was listed from
// the first sample above it (7,3183). A falling range lists its runs as it runs.
TEST(ParPodRangeVerdicts, RunsOfALongRangeStandBetweenTheirTrueBorders)
{
    // The line quotes a verdict without its "Ошибка." prefix and final stop and with a small first
    // letter: this one turns into "(значение вне пределов)".
    const QString beyond = QStringLiteral("Ошибка. Значение вне пределов.");
    const QString few = QStringLiteral("Ошибка. Слишком мало.");
    struct Case {
        FitRange range;
        std::function<std::optional<QString>(double)> refuses;
        QString line;
    };
    // In the first case 0 and 101 .. 20000 share a message and stand together in one line, 9 ..
    // 100 has the other message and gets its own line, and 1 .. 8 is accepted and not listed. The
    // last case refuses nothing and gives an empty line.
    const Case cases[] = {
        {{"N", 0, 20000, 1},
         [&](double v) -> std::optional<QString> {
             if (v == 0 || v > 100) return beyond;
             if (v >= 9) return few;
             return std::nullopt;
         },
         "N: 0; 101 .. 20000 (значение вне пределов).\nN: 9 .. 100 (слишком мало)."},
        {{"L", 0, 10, 0.00001},
         [&](double v) -> std::optional<QString> {
             if (v == 0) return few;
             if (v > 7.3) return beyond;
             return std::nullopt;
         },
         "L: 0 (слишком мало).\nL: 7,30001 .. 10 (значение вне пределов)."},
        {{"L", 10, 0, 0.00001},
         [&](double v) -> std::optional<QString> { return v > 7.3 ? std::optional(beyond) : std::nullopt; },
         "L: 10 .. 7,30001 (значение вне пределов)."},
        {{"L", 1, 2, 0.5}, [](double) { return std::nullopt; }, ""},
    };
    for (const Case& c : cases) {
        long long asked = 0;
        // The callback gets values in batches and answers with one verdict per value in the same
        // order; the count adds up the values of all batches.
        const ParPodVerdicts said = ParPodRangeVerdicts(c.range, [&](const std::vector<double>& values) {
            asked += qsizetype(values.size());
            std::vector<std::optional<QString>> out;
            for (double v : values) out.push_back(c.refuses(v));
            return out;
        });
        EXPECT_EQ(ParPodLimitsLine(c.range.name, said.values, said.verdicts), c.line) << c.range.end;
        EXPECT_LE(asked, 2200) << c.range.end;  // the samples and a few halvings, not a million values
    }
}
