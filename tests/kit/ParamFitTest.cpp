// The fitting dialog, the sweep result dialog and a form's fitting run, driven by widget names.
#include "Database.h"
#include "DiagForm.h"
#include "LineChart.h"
#include "Messages.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "ParamFit.h"
#include "SweepRows.h"
#include "ScreenFit.h"
#include "SweepModel.h"
#include "SweepTable.h"
#include "TestSupport.h"
#include "btnFrame.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineSeries>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

namespace {

template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(c) << name;
    return c;
}

// The parameters of the vertical electrode at the surface.
std::vector<FitOffer> rodOffers()
{
    return {{"Длина стержня, м", "1", "5", "1", "double", "0,5", "", "начальное значение меньше конечного", 2, "L, м",
             "L, м - длина стержня, м"},
            {"Коэффициент поправки", "2", "1", "0,1", "double", "1", "10", "начальное значение больше конечного", 2, "Кп",
             "Кп - коэффициент поправки"},
            {"Удельное сопротивление грунта, Ом м", "300", "50", "1", "double", "50", "300",
             "начальное значение больше конечного", 1, "p, Ом м", "p, Ом м - удельное сопротивление грунта, Ом м"}};
}

void offer(const std::vector<FitOffer>& offers)
{
    FitParamList.clear();
    for (const FitOffer& o : offers)
        TParam1Fm::AddFitParam(o.name, o.begin, o.end, o.step, o.type, o.minimum, o.maximum, o.recommendation);
}

QString cell(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

void setCell(QTableWidget* t, int r, int c, const QString& text) { t->item(r, c)->setText(text); }

void choose(TParam1Fm* dlg, const QString& name)
{
    auto* list = dlg->ListBox1;
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    dlg->btnAdd->click();
}

// A rod at the surface: R = ρK/(2πL)·ln(4L/D), D = 0,012; L ≤ D violates the geometry.
struct RodForm {
    double rho = 100, k = 1, l = 1;
    int finished = 0;
    FitOutcome last;
    QProgressBar gauge;
    QPushButton breakButton, report;

    FitHost host()
    {
        FitHost h;
        h.formCode = 3;
        h.offers = rodOffers();
        h.setValue = [this](const QString& name, double v) {
            if (name.startsWith("Длина")) l = v;
            else if (name.startsWith("Коэффициент")) k = v;
            else rho = v;
        };
        h.compute = [this] {
            if (l <= 0.012) return FitStep::violated();
            return FitStep::result(rho * k / (2 * M_PI * l) * std::log(4 * l / 0.012));
        };
        h.finish = [this](const FitOutcome& out) {
            ++finished;
            last = out;
        };
        h.soilRange = [] { return std::pair<double, double>{50, 300}; };
        h.gauge = &gauge;
        h.breakButton = &breakButton;
        h.runBegins = [this] { report.setEnabled(false); };
        h.runEnds = [this] { report.setEnabled(true); };
        return h;
    }
};

using testsupport::whenShown;

}  // namespace

TEST(Param1Fm, ChoosingMovingAndCountingParameters)
{
    offer(rodOffers());
    TParam1Fm dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Параметры подбора.");
    ASSERT_EQ(dlg.ListBox1->count(), 3);
    EXPECT_EQ(dlg.ListBox1->item(0)->text(), "Длина стержня, м");  // sorted
    EXPECT_FALSE(dlg.btnOK->isEnabled());

    choose(&dlg, "Коэффициент поправки");
    choose(&dlg, "Длина стержня, м");
    QTableWidget* grid = child<QTableWidget>(&dlg, "StringGrid1");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cell(grid, 0, 0), "Коэффициент поправки");
    EXPECT_EQ((QStringList{cell(grid, 1, 1), cell(grid, 1, 2), cell(grid, 1, 3)}), (QStringList{"1", "5", "1"}));
    EXPECT_EQ(dlg.ListBox1->count(), 1);
    EXPECT_EQ(dlg.CountCombinations(), 11 * 5);
    EXPECT_TRUE(dlg.btnOK->isEnabled());

    // Info labels of the current value cell.
    grid->setCurrentCell(0, 1);
    EXPECT_EQ(dlg.lblAllowChar->text(), "0 .. 9 и запятая");
    EXPECT_EQ(dlg.lblDiapazon->text(), "1 .. 10");
    EXPECT_EQ(dlg.lblRecom->text(), "начальное значение больше конечного");
    grid->setCurrentCell(1, 2);
    EXPECT_EQ(dlg.lblDiapazon->text(), "больше либо равно 0,5");

    dlg.btnUp->click();  // the length becomes the outer loop
    EXPECT_EQ(cell(grid, 0, 0), "Длина стержня, м");
    EXPECT_EQ(grid->currentRow(), 0);
    dlg.btnDelete->click();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(cell(grid, 0, 0), "Коэффициент поправки");
    EXPECT_EQ(dlg.ListBox1->count(), 2);

    // Each opening starts from an empty choice, at the size the last one had (the stretched
    // last column counted into the grid's width made it wider at every opening).
    QApplication::processEvents();
    const QSize opened = dlg.size();
    for (int again = 1; again <= 2; ++again) {
        dlg.hide();
        dlg.show();
        QApplication::processEvents();
        EXPECT_EQ(dlg.width(), opened.width()) << again;
    }
    EXPECT_EQ(dlg.ListBox1->count(), 3);
    EXPECT_TRUE(cell(grid, 0, 0).isEmpty());
}

TEST(Param1Fm, OkRefusesBadValuesWithTheirMessages)
{
    offer(rodOffers());
    TParam1Fm dlg;
    dlg.show();
    choose(&dlg, "Коэффициент поправки");
    QTableWidget* grid = dlg.StringGrid1;
    struct Case {
        int column;
        QString text;
        QString message;  // empty: accepted
    };
    const Case cases[] = {
        {1, "abc", "Ошибка. \"abc\" - недопустимое числовое значение."},
        {3, "0", "Ошибка. Допускаются значения больше 0."},
        {1, "10,0006", "Ошибка. Для параметра \"Коэффициент поправки\" допускаются значения в пределах 1 .. 10."},
        {2, "0,9", "Ошибка. Для параметра \"Коэффициент поправки\" допускаются значения в пределах 1 .. 10."},
        {3, "0,00001", ""},
        {1, "10,0004", ""},
    };
    for (const Case& c : cases) {
        setCell(grid, 0, 1, "2");
        setCell(grid, 0, 2, "1");
        setCell(grid, 0, 3, "0,1");
        setCell(grid, 0, c.column, c.text);
        msg::Recorder rec;
        dlg.btnOK->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(rec.boxes().empty()) << c.text.toStdString();
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            continue;
        }
        ASSERT_EQ(rec.boxes().size(), 1u) << c.text.toStdString();
        EXPECT_TRUE(rec.boxes()[0].text.startsWith(c.message)) << rec.boxes()[0].text.toStdString();
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(grid->currentColumn(), c.column);
    }

    dlg.show();
    choose(&dlg, "Длина стержня, м");
    setCell(grid, 0, 1, "0,4");
    msg::Recorder rec;
    dlg.btnOK->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Для параметра \"Длина стержня, м\" допускаются значения не менее 0,5."});
    dlg.EditR->setText("abc");
    rec.clear();
    dlg.btnOK->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. \"abc\" - недопустимое числовое значение."});
}

TEST(Param1Fm, TypingIntoAnEmptyGridAsksForAParameter)
{
    offer(rodOffers());
    TParam1Fm dlg;
    dlg.show();
    msg::Recorder rec;
    QTest::keyClick(dlg.StringGrid1, Qt::Key_5);
    EXPECT_EQ(rec.texts(), QStringList{"Добавьте параметр."});
}

TEST(ParamFit, FittingRunFindsTheRodLengthAndRestoresTheForm)
{
    RodForm form;
    FitHost host = form.host();
    whenShown(Param1Fm(), [] {
        TParam1Fm* dlg = Param1Fm();
        EXPECT_EQ(dlg->EditR->text(), "30");
        choose(dlg, "Длина стержня, м");
        dlg->btnOK->click();
    });
    msg::Recorder rec;
    const auto out = RunParameterFitting(host, "30");
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->found());
    EXPECT_EQ(form.l, 4);
    EXPECT_NEAR(out->r, 28.63, 0.005);
    EXPECT_EQ(form.finished, 1);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(form.report.isEnabled());
    EXPECT_TRUE(form.gauge.isHidden());
    EXPECT_TRUE(form.breakButton.isHidden());
    EXPECT_FALSE(QApplication::overrideCursor());

    // No length meets 1 Ом: nothing is written back and the failure is reported once, with
    // the closest result and the range to widen.
    whenShown(Param1Fm(), [] {
        choose(Param1Fm(), "Длина стержня, м");
        Param1Fm()->btnOK->click();
    });
    const auto failed = RunParameterFitting(host, "1");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->end, FitEnd::Exhausted);
    EXPECT_EQ(form.finished, 1);
    EXPECT_EQ(rec.texts(), QStringList{"Подбор параметров неудачен. Наименьшее полученное сопротивление 23,61 Ом при "
                                       "L = 5 м; расширьте диапазон L."});

    // Broken off: nothing written back; said as a sweep's table says it (it said nothing).
    rec.clear();
    whenShown(Param1Fm(), [] {
        choose(Param1Fm(), "Длина стержня, м");
        Param1Fm()->btnOK->click();
    });
    QTimer breaker;  // the break button, pressed while the loop runs
    QObject::connect(&breaker, &QTimer::timeout, [] { FitBreak = true; });
    breaker.start(0);
    const auto broken = RunParameterFitting(host, "1");
    breaker.stop();
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->end, FitEnd::Broken);
    EXPECT_EQ(form.finished, 1);
    EXPECT_EQ(rec.texts(), QStringList{"Подбор параметров прерван при L = 1 м: проверено значений 1 из 5; наименьшее "
                                       "полученное сопротивление 92,46 Ом при L = 1 м."});
    EXPECT_EQ(form.l, 1);  // the last value tried, kept by the host only

    // Two parameters: the combination it stopped at and the count of combinations.
    FitOutcome two;
    two.values = {2, 1.5};
    two.bestValues = {1, 1};
    two.bestR = 20.123;
    two.evaluations = 7;
    EXPECT_EQ(fit::fitBrokenText(two, {{"Длина стержня, м", 1, 5, 1}, {"Коэффициент поправки", 1, 2, 0.5}},
                                 [](const QString& name) { return name.startsWith("Длина") ? QString("L, м") : QString("Кп"); }),
              "подбор параметров прерван при L = 2 м, Кп = 1,5: проверено сочетаний 7 из 15; наименьшее полученное "
              "сопротивление 20,12 Ом при L = 1 м, Кп = 1.");

    // Cancel: no run at all.
    whenShown(Param1Fm(), [] { Param1Fm()->btnCancel->click(); });
    EXPECT_FALSE(RunParameterFitting(host, ""));
    EXPECT_EQ(form.finished, 1);
}

class SweepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("fit.sqlite")));
        for (const char* sql :
             {"CREATE TABLE parpod0 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, KodTip INTEGER)",
              "CREATE TABLE sparpod1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Param TEXT, Shag REAL)",
              "CREATE TABLE rparpod1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Param TEXT, BValue REAL, "
              "EValue REAL, Shag REAL)",
              "CREATE TABLE iparpod1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Param TEXT, BValue INTEGER, "
              "EValue INTEGER, Shag INTEGER)"})
            ASSERT_TRUE(db::exec(QString::fromUtf8(sql)));
        db::exec("INSERT INTO parpod0 (Kod, KodTip) VALUES (7, 3)");
        db::exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (7, ?, 1, 5, 1)", {"Длина стержня, м"});
        db::exec("INSERT INTO rparpod1 (Kod0, Param, BValue, EValue, Shag) VALUES (7, ?, 2, 1, 0)", {"Коэффициент поправки"});
        db::exec("INSERT INTO sparpod1 (Kod0, Param, Shag) VALUES (7, ?, 50)", {"Удельное сопротивление грунта, Ом м"});
    }
    void TearDown() override { db::close(); }

    QTemporaryDir dir;
};

TEST_F(SweepTest, SweepWithTableListsEveryStepAndShowsTheVerdict)
{
    RodForm form;
    form.l = 4;
    FitHost host = form.host();
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable grid;
    int series = 0;
    whenShown(diag, [&] {
        grid = testsupport::readSweepTable(diag);
        series = diag->Chart1->seriesCount();
        diag->btnClose->click();
    });
    msg::Recorder rec;
    const auto out = RunParameterSweep(host, "Удельное сопротивление грунта, Ом м", 40, true);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->found());
    EXPECT_EQ(form.rho, 100);  // 300, 250, ..., 100 (R = 28,63)
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_EQ(diag->windowTitle(), "Подбор параметра \"Удельное сопротивление грунта, Ом м\".");
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра успешен.");
    EXPECT_EQ(diag->Memo1->toPlainText(), "p, Ом м - удельное сопротивление грунта, Ом м\nR, Ом - сопротивление растеканию, Ом");
    ASSERT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.titles.value(0), "p, Ом м");
    EXPECT_EQ(grid.cell(0, 0), "300");
    EXPECT_EQ(grid.cell(4, 0), "100");
    EXPECT_EQ(series, 1);
    // Closed, the window keeps no row of it.
    EXPECT_EQ(diag->StringGrid1->model()->rowCount(), 0);
    EXPECT_EQ(diag->StringGrid1->verticalHeader()->count(), 0);
    EXPECT_EQ(diag->Chart1->seriesCount(), 0);
}

// A sweep broken off says so, where it stopped and what it found up to there: it said
// "подбор параметра неудачен." as a sweep that ran to its end.
TEST_F(SweepTest, ABrokenSweepSaysWhereItStoppedAndWhatItFound)
{
    RodForm form;
    form.l = 4;
    FitHost host = form.host();
    TDiagForm* diag = DiagForm();
    QString itog, r;
    whenShown(diag, [&] {
        itog = diag->lblItog->text();
        r = testsupport::readSweepTable(diag).cell(0, 1);
        diag->btnClose->click();
    });
    QTimer breaker;  // the break button, pressed as the loop lets events run before its first step
    QObject::connect(&breaker, &QTimer::timeout, [] { FitBreak = true; });
    breaker.start(0);
    const auto out = RunParameterSweep(host, "Длина стержня, м", 1, true);
    breaker.stop();
    ASSERT_TRUE(out);
    EXPECT_EQ(out->end, FitEnd::Broken);
    EXPECT_EQ(itog, "подбор параметра прерван при L = 1 м: проверено значений 1 из 5; наименьшее полученное "
                    "сопротивление " + num::general(num::round(num::parseOr(r, 0), 2)) + " Ом при L = 1 м.");
    EXPECT_EQ(form.finished, 0);  // nothing written back

    // Nothing that gives R up to there: said so.
    FitOutcome none;
    none.values = {2};
    none.evaluations = 2;
    EXPECT_EQ(fit::sweepBrokenText(none, {"Длина стержня, м", 1, 5, 1}, "L, м"),
              "подбор параметра прерван при L = 2 м: проверено значений 2 из 5; ни одно из них не удовлетворяет условиям "
              "расчета.");
}

// The table's window is hidden between sweeps, not closed: the next sweep shows the same native
// window (a new one waits for the desktop to take it in), and paints it only with its rows.
TEST_F(SweepTest, TableWindowKeepsItsNativeWindowAndPaintsItsRowsWhole)
{
    RodForm form;
    form.l = 4;
    TDiagForm* diag = DiagForm();
    struct FirstPaint : QObject {
        TDiagForm* diag = nullptr;
        int rows = -1;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && rows < 0) rows = diag->model()->rowCount();
            return QObject::eventFilter(watched, event);
        }
    } paint;
    paint.diag = diag;
    diag->StringGrid1->viewport()->installEventFilter(&paint);
    QList<WId> windows;
    QList<int> rows, current;
    for (int run = 0; run < 2; ++run) {
        FitHost host = form.host();
        paint.rows = -1;
        whenShown(diag, [&] {
            for (int i = 0; i < 400 && paint.rows < 0; ++i) QTest::qWait(5);
            windows << diag->winId();
            rows << paint.rows;
            current << diag->StringGrid1->currentIndex().row();
            diag->btnClose->click();
        });
        msg::Recorder rec;
        ASSERT_TRUE(RunParameterSweep(host, "Удельное сопротивление грунта, Ом м", 40, true));
        EXPECT_FALSE(diag->isVisible());
    }
    diag->StringGrid1->viewport()->removeEventFilter(&paint);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[0], windows[1]);
    EXPECT_EQ(rows, (QList<int>{5, 5}));
    EXPECT_EQ(current, (QList<int>{4, 4}));  // the step that ended the sweep
}

// A sweep with its table whose rows would not fit the memory is refused before it starts, saying
// the count, the most a table holds and what will do; without its table it runs any count (it
// kept every row of 149 million, 45 MB a second, saying nothing).
TEST_F(SweepTest, ATableTooLongForTheMemoryIsRefusedBeforeTheSweepStarts)
{
    RodForm form;
    FitHost host = form.host();
    const long long count = fit::SweepRows::MaxRows + 1;
    db::exec("UPDATE rparpod1 SET BValue = 1, EValue = ?, Shag = 1 WHERE Param = ?", {double(count), "Длина стержня, м"});
    msg::Recorder rec;
    int shown = 0;
    QTimer tableWatch;
    QObject::connect(&tableWatch, &QTimer::timeout, [&shown] {
        if (!DiagForm()->isVisible()) return;
        ++shown;
        DiagForm()->reject();
    });
    tableWatch.start(0);
    EXPECT_FALSE(RunParameterSweep(host, "Длина стержня, м", 30, true));
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Подбор параметра \"Длина стержня, м\" с выводом данных проверил бы значений: " +
                                       QString::number(count) + ", а таблица подбора вмещает не больше " +
                                       QString::number(fit::SweepRows::mostRows(0)) +
                                       " строк. Увеличьте шаг параметра или сузьте его диапазон в окне «Настройка параметров "
                                       "подбора.»; подбор параметра без вывода данных проверяет любое число значений."});
    EXPECT_EQ(form.finished, 0);
    EXPECT_FALSE(FitRunUnderWay());

    // Without the table: it runs (met at L = 4 of 1, 2, 3, 4, ...).
    rec.clear();
    const auto out = RunParameterSweep(host, "Длина стержня, м", 30, false);
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->found());
    EXPECT_EQ(form.l, 4);
    EXPECT_EQ(shown, 0);

    // A cell of the form's takes its room: fewer rows fit.
    EXPECT_LE(fit::SweepRows::mostRows(2), fit::SweepRows::mostRows(0));
    EXPECT_GT(fit::SweepRows::mostRows(2), 0);
    EXPECT_EQ(SweepTableTooLong("L", fit::SweepRows::mostRows(0), 0), QString());
}

TEST_F(SweepTest, SweepWithoutTableReportsFailureAndRefusesBadRanges)
{
    RodForm form;
    FitHost host = form.host();
    msg::Recorder rec;
    const auto out = RunParameterSweep(host, "Длина стержня, м", 1, false);
    ASSERT_TRUE(out);
    EXPECT_EQ(form.finished, 0);  // nothing written back
    EXPECT_EQ(rec.texts(), QStringList{"Подбор параметра \"Длина стержня, м\" неудачен. Наименьшее полученное "
                                       "сопротивление 23,61 Ом при L = 5 м; расширьте диапазон L."});

    rec.clear();
    EXPECT_FALSE(RunParameterSweep(host, "Коэффициент поправки", 30, false));  // step 0 in the table
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Шаг параметра \"Коэффициент поправки\" равен 0."});
    EXPECT_EQ(form.finished, 0);

    rec.clear();
    db::exec("DELETE FROM rparpod1 WHERE Param = ?", {"Длина стержня, м"});
    EXPECT_FALSE(RunParameterSweep(host, "Длина стержня, м", 30, false));
    EXPECT_EQ(rec.texts(), QStringList{"Параметр \"Длина стержня, м\" в таблице параметров не найден."});
}

TEST(DiagForm, ViolatedRowsAreListedButNotCharted)
{
    TDiagForm diag;
    fit::SweepRows two;
    two.append(1, {}, std::nullopt);
    two.append(2, {}, std::nullopt);
    diag.FillResults({"L, м", "R, Ом"}, std::move(two));
    EXPECT_EQ(diag.model()->rowCount(), 2);
    EXPECT_EQ(diag.model()->index(1, 1).data().toString(), "Нарушение условий");
    EXPECT_EQ(diag.Chart1->seriesCount(), 0);

    // A form's cell between the value and R is charted as a line of its own.
    fit::SweepRows three(1);
    three.append(1, {"10"}, 20);
    three.append(2, {"11"}, std::nullopt);
    three.append(3, {"12"}, 22);
    diag.FillResults({"x", "A", "B"}, std::move(three));
    EXPECT_EQ(testsupport::readSweepTable(&diag).rows,
              (QList<QStringList>{{"1", "10", "20"}, {"2", "11", "Нарушение условий"}, {"3", "12", "22"}}));
    EXPECT_EQ(diag.Chart1->seriesCount(), 2);
    EXPECT_EQ(diag.Chart1->labels(), (QStringList{"1", "2", "3"}));  // the refused row keeps its place
}

// The parameter's scale stays even where most steps are refused: the ring's D 15 000 .. 150 000,
// refused above 27 000 (91 %), charted its labels at 15000 / 16621 / 18511 / 20401 (steps of 1621
// and 1890). Each label stands where its place on the axis puts it, of a short sweep and of a
// thinned one alike.
TEST(DiagForm, TheScaleStaysEvenWhereMostStepsAreRefused)
{
    TDiagForm diag;
    for (const double step : {100.0, 10.0}) {  // 1351 rows, each charted; 13501 rows, thinned
        fit::SweepRows rows;
        for (double d = 15000; d <= 150000; d += step)
            rows.append(d, {}, d <= 27000 ? std::optional<double>(1e5 / d) : std::nullopt);
        const qsizetype count = rows.size();
        diag.FillResults({"D, м", "R, Ом"}, std::move(rows));
        const QStringList labels = diag.Chart1->labels();
        ASSERT_GT(labels.size(), 1000) << step;
        ASSERT_LE(labels.size(), 2000) << step;
        const double slack = step * double(count) / double(labels.size()) * 2;
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const double expected = 15000 + 135000 * double(i) / double(labels.size() - 1);
            EXPECT_NEAR(num::parseOr(labels[i], 0), expected, slack) << step << " / " << i;
            if (HasFailure()) break;
        }
        EXPECT_EQ(diag.Chart1->seriesCount(), 1);
    }
}

// The axis writes round values of the parameter at equal steps of 1, 2, 2,5 or 5 times a power of
// ten, all with the step's decimals and no exponent, each where it falls among the rows: the
// ring's D 15 000 .. 150 000, 91 % refused, read 15000 / 23911 / 33091. Rising and falling, charted
// whole and thinned.
TEST(DiagForm, TheAxisWritesRoundValuesAtEqualSteps)
{
    TDiagForm diag;
    diag.resize(1000, 600);
    diag.show();
    const struct {
        double from, to, step;
    } cases[] = {{15000, 150000, 100}, {15000, 150000, 10}, {3.7, 0.5, -0.0137}, {0.00001, 0.00575, 0.00001}};
    for (const auto& c : cases) {
        fit::SweepRows rows;
        const int count = int(std::floor((c.to - c.from) / c.step + 1e-9)) + 1;
        for (int i = 0; i < count; ++i) {
            const double v = num::round(c.from + i * c.step, 10);
            rows.append(v, {}, i * 11 < count ? std::optional<double>(1e5 / v) : std::nullopt);
        }
        diag.FillResults({"D, м", "R, Ом"}, std::move(rows));
        QApplication::processEvents();
        const std::string where = num::general(c.from).toStdString() + " .. " + num::general(c.to).toStdString();
        auto* axis = qobject_cast<QCategoryAxis*>(diag.Chart1->chart()->axes(Qt::Horizontal).first());
        ASSERT_TRUE(axis) << where;
        QStringList texts = axis->categoriesLabels();
        ASSERT_GE(texts.size(), 3) << where;
        const qsizetype places = diag.Chart1->labels().size();
        const qsizetype decimals = texts[0].contains(u',') ? texts[0].size() - texts[0].indexOf(u',') - 1 : 0;
        std::vector<double> values;
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(u'E')) << where << ": " << text.toStdString();
            EXPECT_EQ(text.contains(u',') ? text.size() - text.indexOf(u',') - 1 : 0, decimals) << where << ": " << texts.join(" / ").toStdString();
            values.push_back(num::parseOr(text, std::nan("")));
            // Where it falls: the share of the axis its value has of the range.
            const double share = (values.back() - c.from) / (c.to - c.from);
            EXPECT_NEAR(axis->endValue(text), share * double(places - 1), 2.0 * double(places) / 1000 + 0.5) << where << ": " << text.toStdString();
        }
        const double step = std::abs(values[1] - values[0]);
        const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        const double m = step / power;
        EXPECT_TRUE(std::abs(m - 1) < 1e-6 || std::abs(m - 2) < 1e-6 || std::abs(m - 2.5) < 1e-6 || std::abs(m - 5) < 1e-6)
            << where << ": " << texts.join(" / ").toStdString();
        for (std::size_t i = 1; i < values.size(); ++i)
            EXPECT_NEAR(std::abs(values[i] - values[i - 1]), step, step * 1e-9) << where << ": " << texts.join(" / ").toStdString();
    }
}

// A refused row's words, wider than the table's room, leave it showing its first column: the last
// row's R cell scrolled the values and R out of sight.
TEST(DiagForm, LongRefusalWordsKeepTheValuesInSight)
{
    TDiagForm diag;
    fit::SweepRows rows;
    const QString words = QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: числитель формулы общего "
                                         "сопротивления получается не больше нуля. Проверьте исходные данные.");
    for (int i = 1; i <= 5; ++i) rows.append(i, {}, i < 5 ? std::optional<double>(10.0 / i) : std::nullopt, words);
    diag.FillResults({"L, м", "R, Ом"}, std::move(rows));
    diag.resize(700, 500);
    diag.show();
    QApplication::processEvents();
    QScrollBar* bar = diag.StringGrid1->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the words fit: no case";
    EXPECT_EQ(bar->value(), bar->minimum());
    EXPECT_EQ(diag.StringGrid1->currentIndex().row(), 4);
}

// Small values read in decimal notation in the table and under the chart ("1E-5" before).
TEST(DiagForm, SmallValuesReadInDecimalNotation)
{
    TDiagForm diag;
    fit::SweepRows rows;
    rows.append(0.00001, {}, 0.00005);
    rows.append(0.000015, {}, 2);
    diag.FillResults({"L, м", "R, Ом"}, std::move(rows));
    EXPECT_EQ(testsupport::readSweepTable(&diag).rows, (QList<QStringList>{{"0,00001", "0,00005"}, {"0,000015", "2"}}));
    EXPECT_EQ(diag.Chart1->labels(), (QStringList{"0,00001", "0,000015"}));
}

// A long sweep charts a few thousand points that keep the lines' shape: each stretch of rows gives
// its least and largest R, so a single spike and the lowest value are still drawn.
TEST(DiagForm, ALongSweepChartsItsExtremesInAFewThousandPoints)
{
    TDiagForm diag;
    fit::SweepRows rows;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        const double r = i == 123457 ? 1000 : i == 77 ? 0.5 : 10 + std::sin(i / 5000.0);
        rows.append(1 + i * 0.001, {}, i % 1000 == 999 ? std::nullopt : std::optional<double>(r));
    }
    diag.FillResults({"L, м", "R, Ом"}, std::move(rows));
    EXPECT_EQ(diag.model()->rowCount(), count);
    ASSERT_EQ(diag.Chart1->seriesCount(), 1);
    const auto* series = qobject_cast<QLineSeries*>(diag.Chart1->chart()->series().value(0));
    ASSERT_TRUE(series);
    EXPECT_LE(series->count(), 2000);
    EXPECT_GE(series->count(), 1000);
    double least = 1e9, largest = 0;
    for (const QPointF& p : series->points()) {
        least = std::min(least, p.y());
        largest = std::max(largest, p.y());
    }
    EXPECT_EQ(least, 0.5);
    EXPECT_EQ(largest, 1000);
    // The labels are the values of the rows charted, in their order.
    const QStringList labels = diag.Chart1->labels();
    ASSERT_EQ(labels.size(), series->count());
    for (qsizetype i = 1; i < labels.size(); ++i)
        EXPECT_LE(num::parseOr(labels[i - 1], 0), num::parseOr(labels[i], 0)) << labels[i].toStdString();
    EXPECT_TRUE(labels.contains("1,077"));    // the lowest R
    EXPECT_TRUE(labels.contains("124,457"));  // the spike
}

// A thinned chart keeps the parameter's scale even along its bottom axis: a label at a share of
// the axis reads the value at that share of the range, whether the curve is flat there (one row
// holding both extremes of a stretch), falls, or a stretch is broken by refused steps.
TEST(DiagForm, AThinnedChartKeepsItsLabelsAtEqualStepsOfTheParameter)
{
    TDiagForm diag;
    fit::SweepRows rows;
    const int count = 9932;
    for (int i = 0; i < count; ++i) {
        const double r = i < 5000 ? 5 : 10 - i * 1e-4 + (i % 2) * 1e-3;
        rows.append(1.5 + i * 0.1, {}, i % 7 == 3 ? std::nullopt : std::optional<double>(r));
    }
    diag.FillResults({"D, м", "R, Ом"}, std::move(rows));
    const QStringList labels = diag.Chart1->labels();
    ASSERT_GT(labels.size(), 1000);
    ASSERT_LE(labels.size(), 2000);
    const double first = 1.5, span = (count - 1) * 0.1;
    const double stretch = span * 2 / labels.size();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const double expected = first + span * double(i) / double(labels.size() - 1);
        EXPECT_NEAR(num::parseOr(labels[i], 0), expected, 1.5 * stretch) << i;
        if (HasFailure()) break;
    }
}

TEST(DiagForm, EachColumnAsWideAsItsLongestTextAndTheTableAsItsColumns)
{
    TDiagForm diag;
    diag.show();
    const QFontMetrics metrics = diag.StringGrid1->fontMetrics();
    // A resistance of 163 digits' magnitude, or the message of a refused step, widens its column
    // (it read "Нар…"); short numbers keep 50 px. The table shows its columns without scrolling.
    const QString huge = QStringLiteral("1,35275258473475E162");
    const struct {
        std::vector<std::pair<double, std::optional<double>>> rows;
        QString longest;  // of column 1
    } cases[] = {
        {{{1e-320, 1.35275258473475e162}, {1, 2.5}}, huge},
        {{{0.5, std::nullopt}, {100, 11.14}}, QStringLiteral("Нарушение условий")},
    };
    for (const auto& c : cases) {
        fit::SweepRows rows;
        for (const auto& [value, r] : c.rows) rows.append(value, {}, r);
        diag.FillResults({"S, м2", "R, Ом"}, std::move(rows));
        QApplication::processEvents();
        EXPECT_GT(diag.StringGrid1->columnWidth(1), metrics.horizontalAdvance(c.longest)) << c.longest.toStdString();
        EXPECT_EQ(diag.StringGrid1->columnWidth(0), 50);
        EXPECT_EQ(diag.StringGrid1->horizontalScrollBar()->maximum(), 0) << c.longest.toStdString();
    }
}

// The one sweep window shows sweep after sweep: a table of narrow numbers after one of wide
// numbers is as narrow as its columns, never held at the old width and cut by its panel.
TEST(DiagForm, ATableOfNarrowerNumbersIsWholeInItsPanelAfterAWiderOne)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(QRect(0, 0, 1280, 720)));
    TDiagForm diag;
    const auto sweep = [&](double value) {
        fit::SweepRows rows;
        for (int row = 0; row < 40; ++row) rows.append(value, {}, 11.14);
        diag.FillResults({QStringLiteral("S, м2"), QStringLiteral("R, Ом")}, std::move(rows));
        diag.show();
        QTest::qWait(20);
        const QRect table = diag.StringGrid1->geometry();
        EXPECT_LE(table.right(), diag.Panel1->contentsRect().right()) << value;
        EXPECT_EQ(diag.StringGrid1->horizontalScrollBar()->maximum(), 0) << value;
        diag.hide();
    };
    sweep(12345678901.2345);
    sweep(0.001);
    sweep(12345678901.2345);
}
