#include "KartaFrm.h"

#include "Database.h"
#include "LineChart.h"
#include "Messages.h"
#include "NumText.h"
#include "PictureTexts.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <QAbstractAxis>
#include <QChart>
#include <cmath>
#include <memory>

namespace {

template <typename T>
T* find(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A window opened for an electrode as a calculation form opens it (shown, not modal).
struct KartaFixture : ::testing::Test {
    std::unique_ptr<TKartaFrm> w = std::make_unique<TKartaFrm>();
    msg::Recorder rec;

    void open(std::string_view type)
    {
        w->EditTipZaz->setText(QString::fromUtf8(type.data(), type.size()));
        w->SetHomogeneousInputs(true, false, true);
        w->show();
    }
    // The cell map of a rod at the surface in 3 x 3 cells, neither grid nor outline.
    void drawCellMap(bool labels)
    {
        open(pot::type::kVerticalAtSurface);
        find<QSpinBox>(w.get(), "SpinCol")->setValue(3);
        find<QSpinBox>(w.get(), "SpinRow")->setValue(3);
        w->chkMapLabel->setChecked(labels);
        w->chkMapGrid->setChecked(false);
        w->chkMapKontur->setChecked(false);
        w->btnScoreKarta->click();
    }
    void TearDown() override { w->hide(); }
};

TEST_F(KartaFixture, OpeningComputesUzAndItFollowsTheCurrent)
{
    open(pot::type::kVerticalAtSurface);
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_EQ(w->EditFz_->text(), "2199");  // the rod's own potential at 100 A, zone 40 × 40
    w->EditIz_->setText("200");
    EXPECT_EQ(w->EditFz_->text(), "4398");
    w->cmbToch->setCurrentText("1");
    EXPECT_EQ(w->EditFz_->text(), "4397,6");
    // the point value
    w->EditX0->setText("21");
    w->EditY0->setText("20");
    w->EditZ0->setText("0");
    w->EditIz_->setText("100");
    w->cmbToch->setCurrentText("0");
    find<QPushButton>(w.get(), "btnScorePnt")->click();
    EXPECT_EQ(w->EditF->text(), "736");
    w->EditX0->setText("");
    EXPECT_EQ(w->EditF->text(), "");
    find<QPushButton>(w.get(), "btnScorePnt")->click();
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение абсциссы расчетной точки."});
}

TEST_F(KartaFixture, UzThatCannotBeComputedIsReportedOnceAndDoesNotStick)
{
    KonturA = KonturB = 10;
    w->EditN_->setText("10");  // a contour of 10 rods has no layout
    open(pot::type::kContour);
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error);
    EXPECT_TRUE(rec.boxes()[0].text.startsWith("Расчет потенциалов для контура из 10 электродов не предусмотрен"));
    EXPECT_EQ(w->EditFz_->text(), "");
    // a map reports once and draws nothing
    rec.clear();
    const QImage before = w->mapImage();
    w->findChild<QPushButton*>("btnLevel")->click();
    EXPECT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(w->mapImage(), before);
    EXPECT_FALSE(w->loopRunning());
    // the next electrode gets its Uз again
    w->hide();
    rec.clear();
    w->EditN_->setText("8");
    w->show();
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_NE(w->EditFz_->text(), "");
    w->hide();
    open("Вертикальный заземлитель у поверхности земли.");  // one character more: no formula
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_EQ(rec.boxes()[0].text,
              "Расчет потенциалов для заземлителя типа \"Вертикальный заземлитель у поверхности земли.\" не предусмотрен.");
    w->hide();
    open(pot::type::kVerticalAtSurface);
    EXPECT_EQ(w->EditFz_->text(), "2199");
}

// A current or zone the window refused is not kept for the next opening: it opens on the last one
// it took, with no message about what the user typed in an earlier one (Iз 0 began every later
// opening with its error box).
TEST_F(KartaFixture, ARefusedValueIsNotKeptForTheNextOpening)
{
    open(pot::type::kVerticalAtSurface);
    w->EditIz_->setText("250");
    w->EditIz_->setText("0");
    w->EditA_->setText("0");
    w->btnScorePnt->click();
    EXPECT_EQ(rec.texts(), QStringList{"Значение тока, стекающего в землю должно быть больше 0."});
    w->hide();
    rec.clear();
    open(pot::type::kVerticalAtSurface);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
    EXPECT_EQ(w->EditIz_->text(), "250");
    EXPECT_EQ(w->EditA_->text(), "40");
    EXPECT_EQ(w->EditFz_->text(), "5497");
    // What it took stays as typed.
    w->EditIz_->setText("1000");
    w->hide();
    open(pot::type::kVerticalAtSurface);
    EXPECT_EQ(w->EditIz_->text(), "1000");
}

TEST_F(KartaFixture, CellMapColoursEachCellByItsLevel)
{
    drawCellMap(false);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("; ").toStdString();
    EXPECT_EQ(w->EditShir->text(), "13,33");
    EXPECT_EQ(w->EditVus->text(), "13,33");
    const QImage& map = w->mapImage();
    ASSERT_EQ(map.size(), QSize(304, 304));
    const auto& levels = w->colourLevels();
    for (auto [i, j] : {std::pair{0, 0}, {1, 1}, {2, 0}}) {
        const double x = 6.67 + 13.33 * i, y = 6.67 + 13.33 * j;
        const double ratio = *w->PotentialAt(x, y, 0) / 2199;
        const int level = karta::levelOf(levels, ratio);
        const QColor expected = level >= 0 ? levels[level].colour : QColor(Qt::white);
        EXPECT_EQ(QColor(map.pixel(50 + 101 * i, 50 + 101 * j)), expected) << i << " " << j;
    }
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_FALSE(w->btnStop->isEnabled());
}

TEST_F(KartaFixture, CellValuesAreWrittenInAColourThatReadsOnTheirLevel)
{
    const std::pair<QColor, QColor> cases[] = {{QColor(0, 0, 128), Qt::white}, {Qt::red, Qt::black}, {QColor(0, 160, 255), Qt::black}, {Qt::yellow, Qt::black},
                                               {Qt::white, Qt::black}, {QColor(0, 128, 0), Qt::white}};
    for (const auto& [level, text] : cases) EXPECT_EQ(karta::textColourOn(level), text) << level.name().toStdString();
    // The old desktop's tiny screen fonts become the program's font at a readable size.
    EXPECT_EQ(karta::drawingFont("Small Fonts", 6).family(), QApplication::font().family());
    EXPECT_EQ(karta::drawingFont("Small Fonts", 6).pointSize(), 8);
    EXPECT_EQ(karta::drawingFont("Liberation Serif", 12).family(), "Liberation Serif");

    drawCellMap(true);
    const QImage& map = w->mapImage();
    const auto& levels = w->colourLevels();
    for (int i = 0; i < 3; ++i) {
        const QColor cell(map.pixel(3 + 101 * i, 3 + 101 * i));
        const int level = karta::levelOf(levels, *w->PotentialAt(6.67 + 13.33 * i, 6.67 + 13.33 * i, 0) / 2199);
        ASSERT_GE(level, 0);
        EXPECT_EQ(cell, levels[level].colour);
        int inText = 0;
        for (int y = 101 * i; y < 101 * (i + 1); ++y)
            for (int x = 101 * i; x < 101 * (i + 1); ++x)
                if (std::abs(qGray(map.pixel(x, y)) - qGray(karta::textColourOn(cell).rgb())) < 48) ++inText;
        EXPECT_GT(inText, 10) << i;
    }
}

TEST_F(KartaFixture, LevelMapPaintsOnlyWhitePixelsAndOutlinesTheElectrode)
{
    open(pot::type::kVerticalAtSurface);
    w->EditA_->setText("8");
    w->EditB_->setText("8");
    w->cmbKartaScale->setCurrentText("100");  // 8 m are 304 pixels, grid every metre
    w->btnLevel->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("; ").toStdString();
    const QImage& map = w->mapImage();
    ASSERT_EQ(map.size(), QSize(304, 304));
    const auto& levels = w->colourLevels();
    const double uz = 2199;
    // a pixel away from grid lines takes the colour of its ratio's level
    for (auto [i, j] : {std::pair{50, 60}, {170, 140}, {290, 10 + 38 * 3}}) {
        const double ratio = *w->PotentialAt(i * 100 / 3800.0, j * 100 / 3800.0, 0) / uz;
        const int level = karta::levelOf(levels, num::round(ratio, 12));
        if (j % 38 == 0) continue;
        EXPECT_EQ(QColor(map.pixel(i, j)), level >= 0 ? levels[level].colour : QColor(Qt::white)) << i << " " << j;
    }
    // grid lines are dotted grey and stay so; the frame and the electrode's outline are black
    EXPECT_EQ(QColor(map.pixel(0, 100)), QColor(Qt::black));
    int grey = 0;
    for (int y = 40; y < 300; ++y) grey += QColor(map.pixel(38 * 2, y)) == QColor(128, 128, 128);
    EXPECT_GT(grey, 60);
    EXPECT_EQ(QColor(map.pixel(152 - 3, 152)), QColor(Qt::black));
}

TEST_F(KartaFixture, StopEndsARunningMapAndTheCommandsAreLockedMeanwhile)
{
    open(pot::type::kVerticalAtSurface);
    w->btnScoreKriv->setEnabled(false);  // as the device forms leave it
    const QImage before = w->mapImage();
    bool checked = false;
    QTimer::singleShot(0, w.get(), [&] {
        checked = true;
        EXPECT_TRUE(w->loopRunning());
        EXPECT_TRUE(w->btnStop->isEnabled());
        for (QWidget* b : std::initializer_list<QWidget*>{w->btnScoreKarta, w->btnLevel, w->btnScoreKriv, w->btnDiag,
                                                          w->btnScorePnt, w->EditIz_, w->EditA_, w->cmbToch, w->EditZ0})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        w->btnLevel->click();  // cannot start a second loop
        w->btnStop->click();
    });
    w->btnLevel->click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(PotentialBreak);
    EXPECT_FALSE(w->loopRunning());
    EXPECT_EQ(w->mapImage(), before);  // a stopped map leaves the previous one
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    EXPECT_FALSE(w->btnStop->isEnabled());
    EXPECT_TRUE(w->btnLevel->isEnabled());
    EXPECT_TRUE(w->btnScoreKarta->isEnabled());
    EXPECT_FALSE(w->btnScoreKriv->isEnabled());  // its state before the loop
    EXPECT_TRUE(w->EditIz_->isEnabled());
    EXPECT_TRUE(rec.boxes().empty());
}

TEST_F(KartaFixture, CurvesDrawCirclesAndStopKeepsThePlan)
{
    open(pot::type::kVerticalAtSurface);
    const QImage empty = w->planImage();
    w->EditShag->setText("3");
    int maximum = 0;
    QTimer::singleShot(0, w.get(), [&] {
        maximum = w->ProgressBar1->maximum();
        w->btnStop->click();
    });
    w->btnScoreKriv->click();
    EXPECT_EQ(maximum, 6);  // the whole part of 20/3
    EXPECT_EQ(w->planImage(), empty);
    w->btnScoreKriv->click();
    EXPECT_TRUE(rec.boxes().empty());
    const QImage& plan = w->planImage();
    // the curve of radius 3 m crosses the line through the centre 23 pixels from it at 1 : 500
    bool red = false;
    for (int x = 152 + 20; x <= 152 + 26; ++x)
        red = red || (QColor(plan.pixel(x, 152)).red() > 200 && QColor(plan.pixel(x, 152)).green() < 80);
    EXPECT_TRUE(red);
    EXPECT_TRUE(w->btnScoreKarta->isEnabled());
}

TEST_F(KartaFixture, DiagramAlongTheZone)
{
    open(pot::type::kVerticalAtSurface);
    // Empty at its first opening, the chart's axis already names the coordinate it runs along.
    const auto along = [this] { return w->Chart1->chart()->axes(Qt::Horizontal).value(0)->titleText(); };
    EXPECT_EQ(along(), "Y, м");
    w->btnDiag->click();
    EXPECT_TRUE(rec.boxes().empty());
    const QStringList labels = w->Chart1->labels();
    ASSERT_EQ(labels.size(), 401);
    EXPECT_EQ(labels.first(), "0");
    EXPECT_EQ(labels[1], "0,1");
    EXPECT_EQ(labels.last(), "40");
    w->EditDiamShag->setText("0");
    w->btnDiag->click();
    EXPECT_EQ(rec.texts(), QStringList{"Значение шага диаграммы должно быть больше 0."});
}

TEST_F(KartaFixture, LayoutOperationsArrangeTheRows)
{
    w->SetTwoLayerDeviceInputs(true, true, false);
    EXPECT_EQ(w->lblL->text(), "Lв - длина электрода, м:");
    EXPECT_EQ(w->lblRo->text(), "р1- удельное сопротивление верхнего слоя, Ом м:");
    EXPECT_TRUE(w->EditN_->isEnabled());
    EXPECT_FALSE(w->EditZ0->isEnabled());
    w->SetHomogeneousInputs(true, false, true);
    EXPECT_EQ(w->lblL->text(), "L - длина заземлителя, м:");
    EXPECT_FALSE(w->EditRo2_->isEnabled());
    EXPECT_FALSE(w->EditTo_->isEnabled());
    EXPECT_FALSE(w->EditN_->isEnabled());
    EXPECT_TRUE(w->EditZ0->isEnabled());
    EXPECT_TRUE(w->EditRo_->isReadOnly());
    EXPECT_FALSE(w->EditIz_->isReadOnly());
    // The window is one for every form: what a form wrote on a row (the parallel strips' N and S)
    // gives way to the row's own caption under the next electrode.
    w->lblN->setText(QStringLiteral("N - количество полос, шт.:"));
    w->lblS->setToolTip(QStringLiteral("Расстояние между полосами, м"));
    w->SetHomogeneousInputs(true, true, true);
    EXPECT_EQ(w->lblN->text(), "Nв - количество электродов, шт.:");
    EXPECT_TRUE(w->lblS->toolTip().isEmpty());
}

TEST_F(KartaFixture, LegendShowsTheLevelsOfTheSettingsTable)
{
    // without the table: the default levels
    w->BuildColourLegend();
    EXPECT_EQ(w->colourLevels().size(), 10u);

    QTemporaryDir dir;
    ASSERT_TRUE(db::open(dir.filePath("t.sqlite")));
    ASSERT_TRUE(db::exec("CREATE TABLE u_color (Kod INTEGER PRIMARY KEY, MinU REAL, MaxU REAL, UColor INTEGER)"));
    ASSERT_TRUE(db::exec("INSERT INTO u_color VALUES (1, 0.5, 0.6, ?), (2, 0.6, 1, ?)", {0x0000FF, 0x800000}));
    w->EditFz_->setText("1523,4");
    w->BuildColourLegend();
    ASSERT_EQ(w->colourLevels().size(), 2u);
    EXPECT_EQ(w->colourLevels()[0].colour, QColor(255, 0, 0));  // 0x00BBGGRR
    EXPECT_EQ(w->colourLevels()[1].colour, QColor(0, 0, 128));
    EXPECT_EQ(find<QLabel>(w->Legend, "lblLevel0")->text(), "0,5 - 0,6");
    w->cmbU->setCurrentText("U");
    EXPECT_EQ(w->lblColorU->text(), "Цвета уровня потенциала U, В:");
    EXPECT_EQ(find<QLabel>(w->Legend, "lblLevel0")->text(), "762 - 914");
    // in volts to the decimals chosen, as the potentials are written (at 3 they were «762 - 914»)
    for (const auto& [digits, said] : {std::pair{"1", "761,7 - 914"}, {"3", "761,7 - 914,04"}, {"0", "762 - 914"}}) {
        w->cmbToch->setCurrentText(digits);
        w->EditFz_->setText("1523,4");
        w->BuildColourLegend();
        EXPECT_EQ(find<QLabel>(w->Legend, "lblLevel0")->text(), QString::fromUtf8(said)) << digits;
    }
    w->EditFz_->clear();  // no volts without Uз
    w->BuildColourLegend();
    EXPECT_EQ(find<QLabel>(w->Legend, "lblLevel0")->text(), "");
    // the bounds: lower open, upper closed, the same on both maps
    EXPECT_EQ(karta::levelOf(w->colourLevels(), 0.5), -1);
    EXPECT_EQ(karta::levelOf(w->colourLevels(), 0.6), 0);
    EXPECT_EQ(karta::levelOf(w->colourLevels(), 1.0), 1);
    EXPECT_EQ(karta::levelOf(w->colourLevels(), 1.01), -1);
    db::close();
}

// "Ширина ячейки, м" and "Высота ячейки, м" show the cell the map will take before it is drawn,
// follow the zone and the counts as they are typed, and are empty while one is no valid number.
TEST_F(KartaFixture, CellSizeShowsTheCellTheMapWillTake)
{
    open(pot::type::kVerticalAtSurface);
    EXPECT_EQ(w->EditShir->text(), "4");
    EXPECT_EQ(w->EditVus->text(), "4");
    QLineEdit* columns = w->SpinCol->findChild<QLineEdit*>();
    ASSERT_TRUE(columns);
    const struct {
        const char *zone, *count, *width;
    } cases[] = {{"40", "3", "13,33"}, {"40,0004", "1000", "0,04"}, {"", "10", ""},
                 {"0", "10", ""},      {"40", "", ""},              {"40", "1001", ""}};
    for (const auto& c : cases) {
        w->EditA_->setText(c.zone);
        columns->setText(c.count);
        EXPECT_EQ(w->EditShir->text(), c.width) << c.zone << " / " << c.count;
        EXPECT_EQ(w->EditVus->text(), c.width[0] ? "4" : "") << c.zone << " / " << c.count;
    }
    columns->setText("3");
    w->EditA_->setText("40");
    w->btnScoreKarta->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("; ").toStdString();
    EXPECT_EQ(w->EditShir->text(), "13,33");
}

// A zone that is no number leaves no picture of the last one: the plan and the map are cleared.
TEST_F(KartaFixture, PicturesOfAZoneThatIsNoNumberAreCleared)
{
    open(pot::type::kVerticalAtSurface);
    w->btnScoreKriv->click();
    w->btnScoreKarta->click();
    ASSERT_EQ(w->planImage().size(), QSize(304, 304));
    ASSERT_EQ(w->mapImage().size(), QSize(304, 304));
    w->EditA_->setText("");
    EXPECT_EQ(w->planImage().size(), QSize(50, 50));
    EXPECT_TRUE(w->planTexts().empty());
    EXPECT_EQ(w->mapImage().size(), QSize(50, 50));
    EXPECT_TRUE(w->mapTexts().empty());
}

// The curves' labels stand apart, off the electrode: a label whose place above the electrode is
// taken moves below it, left or right on its curve, then round it; every curve keeps one (the
// innermost and the outermost were left without a word), or the note under the button says how
// many have none.
TEST_F(KartaFixture, EveryCurveKeepsItsLabelOrTheNoteCountsIt)
{
    open(pot::type::kVerticalAtSurface);
    const size_t grid = w->planTexts().size();
    w->btnScoreKriv->click();  // 20 curves a metre (7,6 pixels) apart
    const std::vector<QRect> texts(w->planTexts().begin() + grid, w->planTexts().end());
    EXPECT_EQ(texts.size(), 20u);
    EXPECT_TRUE(w->planNote().isEmpty()) << w->planNote().toStdString();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QRect& r) { return r.top() > 152; }));  // below
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_FALSE(texts[i].intersects(QRect(149, 149, 6, 6))) << i;  // the rod
        for (size_t j = 0; j < w->planTexts().size(); ++j)
            EXPECT_TRUE(i + grid == j || !texts[i].intersects(w->planTexts()[j])) << i << " " << j;
    }
    // Curves 20 cm apart on a small plan: most labels have no room, and the note says how many.
    w->EditShag->setText("0,2");
    w->btnScoreKriv->click();
    const size_t written = w->planTexts().size() - grid;
    ASSERT_LT(written, 100u);
    EXPECT_EQ(w->planNote(), QStringLiteral("Подписи %1 из 100 потенциальных кривых не поместились на плане в масштабе 1 : 500: "
                                            "выберите более крупный масштаб плана или больший шаг построения "
                                            "потенциальной кривой.")
                                 .arg(100 - written));
    // A zone typed anew clears the curves and their note.
    w->EditA_->setText("41");
    EXPECT_TRUE(w->planNote().isEmpty());
}

// Lines of cells too close to be told apart are left out and the colours show (1000 × 1000 cells
// drew a black square); cells wide enough keep theirs; cells under a pixel are refused, the map
// before them kept.
TEST_F(KartaFixture, CellLinesTooCloseToTellApartAreLeftOut)
{
    open(pot::type::kVerticalAtSurface);
    const struct {
        int cells;
        bool lines;
    } cases[] = {{100, false}, {50, true}, {1000, false}};
    for (const auto& c : cases) {
        w->SpinCol->setValue(c.cells);
        w->SpinRow->setValue(c.cells);
        const QImage before = w->mapImage();
        w->btnScoreKarta->click();
        if (c.cells == 1000) {  // 0,04 m: 0,3 pixel at 1 : 500
            EXPECT_EQ(rec.texts(), QStringList{"Ячейки карты 0,04 x 0,04 м в масштабе 1 : 500 меньше пикселя: карту нарисовать "
                                               "нельзя. Уменьшите количество колонок или строк или выберите более крупный масштаб."});
            EXPECT_EQ(w->mapImage(), before);
            continue;
        }
        EXPECT_TRUE(rec.boxes().empty()) << c.cells;
        const QImage& map = w->mapImage();
        int black = 0;
        for (int y = 1; y < map.height() - 1; ++y)
            for (int x = 1; x < map.width() - 1; ++x) black += map.pixel(x, y) == qRgb(0, 0, 0);
        const double share = double(black) / ((map.width() - 2) * (map.height() - 2));
        if (c.lines) EXPECT_GT(share, 0.2) << c.cells;  // a line every 6 pixels each way
        else EXPECT_LT(share, 0.01) << c.cells;
        EXPECT_TRUE(w->mapTexts().empty()) << c.cells;  // no cell has room for a digit
    }
}

// A zone under a pixel at the map's scale is said to be too small to draw, with what draws it.
TEST_F(KartaFixture, AZoneTooSmallToDrawIsRefusedWithItsReason)
{
    open(pot::type::kVerticalAtSurface);
    const struct {
        const char *side, *said;
    } cases[] = {
        {"0,04", "Расчетная зона 0,04 x 40 м слишком мала для изображения: в масштабе 1 : 500 ее длина меньше пикселя. "
                 "Увеличьте длину зоны или выберите более крупный масштаб."},
        {"1E-320", "Расчетная зона 1E-320 x 40 м слишком мала для изображения: в масштабе 1 : 500 ее длина меньше пикселя. "
                   "Увеличьте длину зоны."},
    };
    for (const auto& c : cases) {
        w->EditA_->setText(c.side);
        EXPECT_EQ(w->planImage().size(), QSize(50, 50)) << c.side;  // no plan of it, and no painter's complaint
        rec.clear();
        w->btnLevel->click();
        EXPECT_EQ(rec.texts(), QStringList{c.said});
    }
}

// A number of the window is written whole, without an exponent.
TEST(PictureTexts, NumbersWhole)
{
    const std::pair<double, QString> numbers[] = {
        {424800, "424800"}, {3314.8, "3314,8"}, {1.322e-5, "0,00001322"}, {1e20, "100000000000000000000"}, {INFINITY, ""}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(karta::numberText(value), text) << value;
}

// The cell map writes every value whole to the decimals chosen, at any current: at Iз 100 000 A
// its cells read «4E5» for 424 800 V and «2E5» for both 231 000 and 178 100 V, and with 3
// decimals chosen «3315» for 3 314,8. A value stands on one line, in a smaller font where it
// must (25 117 V read «251» over «17»): a cell too small for it even so stays empty and is
// counted in the note.
TEST_F(KartaFixture, CellValuesWholeAtAnyCurrent)
{
    open(pot::type::kVerticalAtSurface);
    w->EditIz_->setText("100000");
    for (const QString digits : {"0", "3"}) {
        w->cmbToch->setCurrentText(digits);
        w->btnScoreKarta->click();
        ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
        const int nc = w->SpinCol->value(), nr = w->SpinRow->value();
        const double cw = 40.0 / nc, ch = 40.0 / nr;
        QStringList expected;
        for (int i = 0; i < nc; ++i)
            for (int j = 0; j < nr; ++j)
                expected << karta::numberText(*w->PotentialAt(num::round(cw / 2, 2) + cw * i, num::round(ch / 2, 2) + ch * j, 0));
        for (const QString& label : w->cellLabels()) EXPECT_TRUE(expected.contains(label)) << label.toStdString();
        // one text on the map per value written: none in two parts
        EXPECT_EQ(w->mapTexts().size(), size_t(w->cellLabels().size())) << digits.toStdString();
        const int empty = int(expected.size()) - int(w->cellLabels().size());
        if (empty > 0) {
            EXPECT_TRUE(w->mapNote().startsWith(QStringLiteral("Значения потенциала не помещаются в %1 из %2 ячеек").arg(empty).arg(expected.size())))
                << digits.toStdString() << ": " << w->mapNote().toStdString();
            // The window's advice is the page's, word for word.
            QFile page(QDir(testsupport::sourceDir() + QStringLiteral("/help")).filePath(QStringLiteral("karta.html")));
            ASSERT_TRUE(page.open(QIODevice::ReadOnly));
            const QString advice = w->mapNote().section(QStringLiteral(": "), -1);
            EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(advice)) << advice.toStdString();
        } else {
            EXPECT_TRUE(w->mapNote().isEmpty()) << w->mapNote().toStdString();
        }
    }
    // Cells of 8 m at 1 : 500 take every value on one line, whatever the current.
    w->SpinCol->setValue(5);
    w->SpinRow->setValue(5);
    w->EditIz_->setText("1000000");
    w->btnScoreKarta->click();
    EXPECT_EQ(w->cellLabels().size(), 25);
    EXPECT_EQ(w->mapTexts().size(), 25u);
}

}  // namespace
