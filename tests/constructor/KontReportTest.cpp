#include "KontCoefRows.h"
#include "KontReport.h"
#include "KontWindowFixture.h"
#include "NumText.h"
#include "../forms/PictureLines.h"
#include "../forms/PrintedArithmetic.h"
#include "ReportWindow.h"
#include "ReportWriter.h"
#include "SechFrame.h"
#include "WordReport.h"

#include <QComboBox>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

using kontcoef::kClay;
using kontcoef::kontOptions;
using kontcoef::kSand;
using kontwin::KontWindow;

namespace {

// A project calculated by the window's arithmetic and its report's texts.
struct KontReportCase : KontWindow {
    void SetUp() override
    {
        KontWindow::SetUp();
        kontcoef::insertKontParams();
        kontcoef::fillKontCoefTables(false);
    }

    QString spacing = "7,5";  // a

    // Electrodes of the given lengths at 7,5 m spacings round a 30 m contour (or along a row).
    KontReportInput calculated(const QStringList& lengths, const kont::SoilTable& soil, kont::SoilOptions options = kontOptions(),
                               double toG = 0.7, bool row = false)
    {
        KontCalcInput c;
        c.soil = soil;
        c.options = options;
        double sum = 0;
        for (int i = 0; i < lengths.size(); ++i) {
            c.electrodes.push_back({num::general(7.5 * i), "0", lengths[i]});
            sum += num::parseOr(lengths[i], 0);
        }
        c.toV = 0.5;
        c.toG = toG;
        c.dV = 0.016;
        c.dG = 0.02;
        c.Lg = "30";
        c.Nv = QString::number(lengths.size());
        c.LvSr = num::format("0.###", sum / lengths.size());
        c.A = spacing;
        c.contour = !row;
        const KontCalcResult r = computeKont(c);
        EXPECT_TRUE(r.ok() && r.conductorMessage.isEmpty()) << r.message.toStdString() << r.conductorMessage.toStdString();
        KontReportInput in;
        in.scheme = QImage(200, 100, QImage::Format_RGB32);
        in.scheme.fill(Qt::white);
        in.spacings = in.scheme;
        in.scale = 500;
        in.takeCalculation(c, r);
        in.v = {"круглая", "0,016", "0,016"};
        in.g = {"круглая", "0,02", "0,02"};
        in.lgm = "30";
        return in;
    }

    // The report's plain text (a picture is U+FFFC) and its progress steps.
    QString report(const KontReportInput& in, int* steps = nullptr)
    {
        QTextDocument doc;
        ReportWriter word(&doc);
        int n = 0;
        WriteKontReport(in, word, [&n] { ++n; });
        if (steps) *steps = n;
        return doc.toPlainText();
    }
    static int pictures(const QString& text) { return int(text.count(QChar::ObjectReplacementCharacter)); }
    static QString between(const QString& text, const QString& from, const QString& to)
    {
        const qsizetype a = text.indexOf(from);
        const qsizetype b = text.indexOf(to, a + 1);
        return a < 0 ? QString() : text.mid(a, b < 0 ? -1 : b - a);
    }
};

}  // namespace

TEST_F(KontReportCase, OneLengthContourDevice)
{
    int steps = 0;
    const QString text = report(calculated({"3", "3", "3", "3"}, {kClay, kSand}), &steps);
    // The heading, the scheme and the spacings pictures; no lengths picture.
    EXPECT_TRUE(text.startsWith("Стандартное заземляющее устройство в многослойной земле.\n\nЗаземляющее устройство"));
    EXPECT_FALSE(text.contains("Длины вертикальных электродов заземляющего устройства."));
    for (const char* line : {"Конструкция электрода: круглая диаметром DВ = 0,016 м.", "Глубина заложения электрода: ТO_В = 0,5 м.",
                             "Длина электродов: LВ = 3 м.", "Количество электродов: NВ = 4 шт.",
                             "TВ = LВ/2+TO_В, м;", "TВ = 3/2+0,5 = 2 м.", "Суммарное расстояние между электродами: Lsв = 30 м.",
                             "Порядок размещения электродов: контур.", "a = Lsв/NВ, м;", "a = 30/4 = 7,5 м.",
                             "Конструкция проводника: круглая диаметром DГ = 0,02 м.", "Длина проводника: LГ = 30 м.",
                             // Section 8 for the one length, then the conductor.
                             "Приведение многослойного грунта к двухслойной модели для вертикального электрода.",
                             "Hрасч.в = 2*(3+0,5) = 7 м.", "H1Э_В = 3+0,5 = 3,5 м.", "H2Э_В = 7-3,5 = 3,5 м.",
                             "(H1Э_В-TO)/LB = (3,5-0,5)/3 = 1.", "Hрасч.г = 0,1*LГ+TO_Г, м, но не более 10 м;",
                             "Hрасч.г = 0,1*30+0,7 = 3,7 м.", "ηВ = F(NВ; a/LВ);", "ηВ = F(4; 2,5) = 0,77.",
                             "ηГ = F(4; 2,5) = 0,6."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    // Both Ts of the middle depth are Latin with one length.
    EXPECT_FALSE(text.contains("ТВ = LВ/2"));
    EXPECT_FALSE(text.contains("Средняя длина электродов:"));
    EXPECT_FALSE(text.contains("Проводимость отдельного вертикального электрода:"));
    EXPECT_TRUE(text.trimmed().endsWith("Общее сопротивление заземляющего устройства:\n\uFFFC\n\uFFFC"));
    // Section 10 two pictures, 13 two, 14 two, 16 two, 17 two; the upper model layer's mean two.
    EXPECT_EQ(pictures(text), 2 + 2 + 2 + 2 + 2 + 2 + 2);
    // Sections 2 to 6, the 2 layers and the end of 7; 2 for the length, 2 for the conductor; then
    // 1 + 1 + 3 + 4 for sections 10 to 17.
    EXPECT_EQ(steps, 8 + 2 + 2 + 9);
}

TEST_F(KontReportCase, SeveralLengthsAreCountedInOrderAndNamedByTheirFirstText)
{
    int steps = 0;
    const KontReportInput in = calculated({"3", "2,5", "3,0", "5"}, {kClay, kSand});
    const auto lengths = KontLengthCounts(in.rods);
    ASSERT_EQ(lengths.size(), 3u);
    EXPECT_EQ((QStringList{lengths[0].text, lengths[1].text, lengths[2].text}), (QStringList{"2,5", "3", "5"}));
    EXPECT_EQ(lengths[1].count, 2);
    EXPECT_EQ(lengths[1].row, 0);

    const QString text = report(in, &steps);
    EXPECT_TRUE(text.contains("Длины вертикальных электродов заземляющего устройства.\n\uFFFC"));
    for (const char* line : {"- LВ1 = 2,5 м; NВ1 = 1 шт.;", "- LВ2 = 3 м; NВ2 = 2 шт.;", "- общее количество электродов: NВ = 4 шт.",
                             "LВ_СР = (LВ1*NВ1+LВ2*NВ2+...+LВN*NВN) / NВ, м;", "LВ_СР = (2,5*1+3*2+5*1) / 4 = 3,375 м.",
                             "ТВ = LВ/2+TO_В, м;", "- длина электрода 2,5 м: TВ1 = LВ1/2+TO_В = 2,5/2+0,5 = 1,75 м;",
                             "- длина электрода 5 м: TВ3 = LВ3/2+TO_В = 5/2+0,5 = 3 м.",
                             "Приведение многослойного грунта к двухслойной модели для вертикального электрода длиной 2,5 м.",
                             "Приведение многослойного грунта к двухслойной модели для вертикального электрода длиной 5 м.",
                             "Проводимость отдельного вертикального электрода:", "Общая проводимость вертикальных электродов:",
                             "JВ = jВ1*NВ1+jВ2*NВ2+...+jВN*NВN, 1/Ом;", "ηВ = F(NВ; a/LВ_СР);", "ηВ = F(4; 2,222)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    // J adds the whole conductances 1/17,53, 1/14,76 and 1/9,24 times their counts, written with
    // the digits J needs (their cells show 0,05705, 0,06775 and 0,10823).
    EXPECT_TRUE(text.contains("JВ = 0,0570451*1+0,0677507*2+0,108225*1 = 0,30077 1/Ом.")) << text.toStdString();
    // Section 10: one symbolic and three number pictures, each length under its own line.
    EXPECT_EQ(between(text, "Сопротивление отдельного вертикального электрода:", "Проводимость").count(QChar::ObjectReplacementCharacter),
              4);
    EXPECT_TRUE(text.contains("- длина электрода 3 м:\n\uFFFC"));
    // 2 per length and for the conductor, 3 for section 11, 1 for section 13.
    EXPECT_EQ(steps, 8 + 6 + 2 + 1 + 3 + 1 + 1 + 4);
}

TEST_F(KontReportCase, ConstructionLines)
{
    struct Row {
        const char *sech, *size, *equivalent, *electrode, *conductor;
    };
    const Row rows[] = {
        {"сталь квадратная", "0,012", "0,012", "Конструкция электрода: сталь квадратная со стороной 0,012 м, что соответствует диаметру DВ = 0,012 м.",
         "Конструкция проводника: сталь квадратная со стороной 0,012 м, что соответствует диаметру DГ = 0,012 м."},
        {"сталь полосовая", "0,04x0,004", "0,02",
         "Конструкция электрода: сталь полосовая 0,04x0,004 м с шириной полосы В = 0,04 м, что соответствует диаметру DВ = 0,5*B = 0,02 м.",
         "Конструкция проводника: сталь полосовая 0,04x0,004 м с шириной полосы В = 0,04 м, что соответствует диаметру DГ = 0,5*B =0,02 м."},
        {"сталь угловая", "0,05x0,05x0,005", "0,0475",
         "Конструкция электрода: сталь угловая 0,05x0,05x0,005 м с шириной полки В = 0,05 м, что соответствует диаметру DВ = 0,95*B = 0,0475 м.",
         "Конструкция проводника: сталь угловая 0,05x0,05x0,005 м с шириной полки В = 0,05 м, что соответствует диаметру DГ = 0,95*B = 0,0475 м."},
    };
    KontReportInput in = calculated({"3", "3", "3", "3"}, {kClay, kSand});
    for (const Row& r : rows) {
        in.v = in.g = {r.sech, r.size, r.equivalent};
        const QString text = report(in);
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.electrode))) << r.sech;
        EXPECT_TRUE(text.contains(QString::fromUtf8(r.conductor))) << r.sech;
    }
    EXPECT_EQ(KontReportConstruction({"сталь угловая", "0,05x0,05x0,005", "0,0475"}).formulaDiameter(), "0,0475");
    EXPECT_EQ(KontReportConstruction({"сталь квадратная", "0,012", "0,0135"}).formulaDiameter(), "0,012");
}

TEST_F(KontReportCase, RowDeviceAndSoilLayerLines)
{
    kont::SoilTable soil{{"Глина", "100", "1,2", "120", "1", "100", "2"}, kSand};
    const QString text = report(calculated({"3", "3", "3"}, soil, kontOptions(), 0.7, true));
    for (const char* line : {"Порядок размещения электродов: ряд.", "a = Lsв/(NВ-1), м;", "a = 30/(3-1) = 7,5 м.",
                             "1-й слой:\n- тип грунта: Глина;\n- удельное сопротивление слоя: ρ1 = 100 Ом м;\n"
                             "- поправочный коэффициент для вертикального электрода: 1,2; \n"
                             "- удельное сопротивление слоя для вертикального электрода с учетом поправочного коэффициента: "
                             "ρ1_В = 100*1,2 = 120 Ом м;\n"
                             "- удельное сопротивление слоя для горизонтального проводника: ρ1_Г = ρ1 = 100 Ом м;\n"
                             "- толщина слоя: Н1 = 2 м.",
                             "2-й слой:\n- тип грунта: Песок;"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(text.contains("контур."));
}

TEST_F(KontReportCase, TwoRealLayersAreNotReduced)
{
    kont::SoilOptions o = kontOptions();
    o.noCreateModel = true;
    int steps = 0;
    const QString text = report(calculated({"3", "3", "3", "3"}, {kClay, kSand}, o), &steps);
    EXPECT_TRUE(text.contains("\nДвухслойный грунт для вертикального электрода не приводится к двухслойной модели земли.\n\n"
                              "Отношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта для вертикального "
                              "электрода:\nρ1_В/ρ2_В = 100 / 50 = 2.\n"));
    EXPECT_TRUE(text.contains("(H1_В-TO)/LB = (2-0,5)/3 = 0,5."));
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление двухслойного грунта для вертикального электрода:\n"));
    EXPECT_FALSE(text.contains("Приведение многослойного грунта к двухслойной модели для вертикального электрода"));
    EXPECT_EQ(steps, 8 + 0 + 2 + 9);  // no step for the length left unreduced
}

TEST_F(KontReportCase, ModelLayersTold)
{
    // Three layers under a 3 m rod at 0,5 m: the upper model layer takes layer 1 whole and the
    // rod's part of layer 2; the lower one the rest of layer 2 and the top of layer 3 (ρ rises:
    // the weighted mean).
    const kont::SoilTable soil{kClay, {"Песок", "50", "1", "50", "1", "50", "3"}, {"Суглинок", "80", "1", "80", "1", "80", "10"}};
    const QString text = report(calculated({"3", "3", "3", "3"}, soil));
    const QString rod = between(text, "Приведение многослойного грунта к двухслойной модели для вертикального электрода.",
                                "Приведение многослойного грунта к двухслойной модели для горизонтального проводника.");
    EXPECT_TRUE(rod.contains("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\n\uFFFC\n\uFFFC\n"));
    EXPECT_TRUE(rod.contains("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\n\uFFFC\n\uFFFC\n"));
    EXPECT_TRUE(rod.contains("Отношение эквивалентных удельных сопротивлений верхнего и нижнего слоев двухслойной модели земли "
                             "для вертикального электрода:"));

    // A 3 m rod over 10 m of soil: the upper model layer takes layer 1 and the rod's part of
    // layer 2, the lower one lies in layer 2.
    const QString twoLayers = report(calculated({"3", "3", "3", "3"}, {kClay, kSand}));
    EXPECT_TRUE(twoLayers.contains("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\n\uFFFC\n\uFFFC\n"));
    EXPECT_TRUE(twoLayers.contains(
        "(нижний слой двухслойной модели полностью располагается в слое грунта № 2):\nρ2Э_В = ρ2_В = 50 Ом м."));

    // A 1 m rod ends in layer 1: the upper model layer lies there, the lower one is a mean.
    spacing = "3";
    const QString shortRod = report(calculated({"1", "1", "1", "1"}, {kClay, kSand}));
    spacing = "7,5";
    EXPECT_TRUE(shortRod.contains(
        "(верхний слой двухслойной модели полностью располагается в слое грунта № 1):\nρ1Э_В = ρ1_В = 100 Ом м."));
    EXPECT_TRUE(shortRod.contains("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:\n\uFFFC\n\uFFFC\n"));

    // A thick top layer holds both models whole: no ratio lines.
    const QString thick = report(calculated({"3", "3", "3", "3"}, {{"Глина", "100", "1", "100", "1", "100", "10"}, kSand}));
    EXPECT_TRUE(thick.contains("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью располагается в слое "
                               "грунта № 1):\nρЭ_В = ρ1_В = 100 Ом м."));
    EXPECT_TRUE(thick.contains("Так как Нрасч.г<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1."));
    EXPECT_FALSE(thick.contains("Отношение эквивалентных удельных сопротивлений"));
}

TEST_F(KontReportCase, ConductorModelCases)
{
    // Capped at 2,5 m: the conductor's upper model layer is layer 1, its lower one in layer 2.
    kont::SoilOptions capped = kontOptions();
    capped.gor.hMax = 2.5;
    const QString text = report(calculated({"3", "3", "3", "3"}, {kClay, kSand}, capped));
    for (const char* line : {"Hрасч.г = 0,1*30+0,7 = 3,7 м.", "Так как Hрасч.г > 2,5 м, то Нрасч.г = 2,5 м.",
                             "Так как ТO_Г<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 "
                             "многослойного грунта.",
                             "H1Э_Г = H1 = 2 м.", "ρ1Э_Г = ρ1_Г = 100 Ом м.", "H2Э_Г = 2,5-2 = 0,5 м.",
                             "Нижний слой двухслойной модели земли полностью располагается в слое № 2 многослойного грунта.",
                             "(H1Э_Г-TO)/LГ = (2-0,7)/30 = 0,04333."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;

    // A conductor in layer 2 whose model depth ends inside it: H1э reaches Hрасч.
    const QString deep = report(calculated({"3", "3", "3", "3"}, {kClay, kSand}, kontOptions(), 2.5));
    for (const char* line : {"Hрасч.г = 0,1*30+2,5 = 5,5 м.", "H1Э_Г = H1+H2', м;", "H1Э_Г = 2+3,5 = 5,5 м.",
                             "Толщина верхнего слоя двухслойной модели земли равна ее расчетной глубине: H1Э_Г = Нрасч.г.",
                             "ρЭ_Г = ρ1Э_Г = "})
        EXPECT_TRUE(deep.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(deep.contains("Толщина нижнего слоя двухслойной модели земли:\nH2Э_Г"));
    // ρ1э_г = ρ2э_г: no ratio lines for the conductor.
    EXPECT_FALSE(deep.contains("для горизонтального проводника:\nρ1Э_Г/ρ2Э_Г"));
}

// Every typed line and every formula picture of the report (read back from its drawing) follows
// from its own numbers within one unit of its last digit: one length, several, a row, three layers
// of resistivities that do not divide evenly (π drawn "3,14" put rВ0 and rГ units off there).
TEST_F(KontReportCase, EveryLineAndPictureChecksFromItsOwnNumbers)
{
    const kont::SoilTable uneven{{"Глина", "1371,3", "1,2", "1645,6", "1", "1371,3", "1,7"},
                                 {"Песок", "537,1", "1", "537,1", "1,3", "698,2", "2,9"},
                                 {"Суглинок", "817", "1", "817", "1", "817", "10"}};
    const struct {
        QStringList lengths;
        kont::SoilTable soil;
        bool row;
    } cases[] = {{{"3", "3", "3", "3"}, {kClay, kSand}, false},
                 {{"3", "2,5", "3,0", "5"}, {kClay, kSand}, false},
                 {{"3", "3", "3"}, {kClay, kSand}, true},
                 {{"3,3", "4,7", "3,3", "6,1"}, uneven, false}};
    QStringList misses;
    int lines = 0, pictures = 0, checked = 0, unsure = 0;
    for (const auto& c : cases) {
        spacing = c.row ? "15" : "7,5";  // Lsв 30 between the rods of a contour of 4 or a row of 3
        const KontReportInput in = calculated(c.lengths, c.soil, kontOptions(), 0.7, c.row);
        QTextDocument doc;
        ReportWriter word(&doc);
        formula::InsertedDrawings drawn;
        WriteKontReport(in, word, [] {});
        QStringList read = doc.toPlainText().split(u'\n');
        lines += int(read.size());
        for (const auto& drawing : drawn.drawings) {
            if (!drawing) continue;  // the scheme's pictures: pixels copied in, no formula
            read << picturelines::line(*drawing, &unsure);
            ++pictures;
        }
        for (const QString& line : read)
            for (const QString& miss : printedarith::misses(line, &checked, true) + printedarith::unread(line))
                misses << miss + QStringLiteral("   ← ") + line;
    }
    spacing = "7,5";
    EXPECT_GT(pictures, 50);
    EXPECT_GT(checked, 100);
    EXPECT_EQ(unsure, 0) << "strokes neither a fraction's bar nor the background";
    EXPECT_TRUE(misses.isEmpty()) << lines << " lines, " << pictures << " pictures, " << checked << " calculations:\n"
                                  << misses.join(u'\n').toStdString();
}

TEST_F(KontReportCase, AConversionFailureStopsWhereItIs)
{
    KontReportInput in = calculated({"3", "3", "3", "3"}, {kClay, kSand});
    in.rods[2][2] = "три";
    QTextDocument doc;
    ReportWriter word(&doc);
    try {
        WriteKontReport(in, word, [] {});
        ADD_FAILURE() << "no failure";
    } catch (const KontReportError& e) {
        EXPECT_TRUE(e.message.contains("\"три\"")) << e.message.toStdString();
    }
    // The heading and the scheme are typed, nothing after the lengths.
    EXPECT_TRUE(doc.toPlainText().contains("Схема заземляющего устройства."));
    EXPECT_FALSE(doc.toPlainText().contains("Параметры вертикальных электродов."));
}

// In the window: the report needs the device's R, appends at each run and resets its progress.
TEST_F(KontReportCase, WindowReportsACompleteResult)
{
    rectangleDevice();
    openWithDialog();
    form->EditTo_v->setText("0,5");
    add(kClay);
    add(kSand);
    chooseSections();
    QAction* item = form->menuItem("mnWordReport");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isEnabled());
    form->mnKontScoreProjClick();
    ASSERT_FALSE(form->EditR_->text().isEmpty());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(form->button("btnWordReport")->isEnabled());
    EXPECT_EQ(form->button("btnWordReport")->toolTip(), "Экспорт отчета в Microsoft Word");

    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    item->trigger();
    form->button("btnWordReport")->click();
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_EQ(text.count("Стандартное заземляющее устройство в многослойной земле."), 2);
    EXPECT_TRUE(text.contains("Длина электродов: LВ = 3 м."));
    EXPECT_TRUE(text.contains("Общее сопротивление заземляющего устройства:"));
    EXPECT_TRUE(text.contains("Порядок размещения электродов: контур."));
    EXPECT_EQ(form->ProgressBar1->value(), 0);
    EXPECT_EQ(form->ProgressBar1->maximum(), 19);

    // A text that is no number: the box with its message, the report stops, the bar resets.
    const int before = int(boxes.texts().size());
    form->EditA_->setText("?");
    item->trigger();
    ASSERT_EQ(int(boxes.texts().size()), before + 1);
    EXPECT_TRUE(boxes.texts().last().contains("\"?\""));
    EXPECT_EQ(form->ProgressBar1->value(), 0);

    // A calculation that stops before R leaves the report disabled.
    db::exec("DELETE FROM KIGZ");
    form->mnKontScoreProjClick();
    EXPECT_TRUE(form->EditR_->text().isEmpty());
    EXPECT_FALSE(item->isEnabled());
}
