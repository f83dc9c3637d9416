// The form of the horizontal grid in two-layer soil, driven by its widgets.
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "HorSet2Calc.h"
#include "HorSet2U.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "TwoLayerSoil.h"
#include "btnFrame.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QRadioButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

class HorSet2 : public GridFixture<THorSet2F> {
protected:
    void SetUp() override
    {
        GridFixture<THorSet2F>::SetUp();
        setSoils("глина", "22,7", "суглинок", "100");
    }
    void setSoils(const char* upper, const char* ro1, const char* lower, const char* ro2)
    {
        for (auto [frame, soilName, ro] : {std::tuple{form->pFrame, upper, ro1}, std::tuple{form->pFrame1, lower, ro2}}) {
            frame->selectSoil(QString::fromUtf8(soilName));
            frame->ComboGruntChange();
            frame->EditRo0->setText(QString::fromUtf8(ro));
            frame->EditPKV->setText("1");
        }
    }
    QString calculate()
    {
        rec.clear();
        form->btnScore->click();
        return form->EditVS1->text();
    }
};

}  // namespace

TEST_F(HorSet2, StartValuesAndResult)
{
    // S, a/b and L keep their first texts (9620 is not 130·70) until a side or count is edited.
    EXPECT_EQ(form->EditP1_P2->text(), "0,227");
    EXPECT_EQ(form->EditQ->text(), "4,773");
    EXPECT_EQ(form->lblQ->text(), "(0,6 .. 14)");
    EXPECT_EQ(form->EditS->text(), "9620");
    EXPECT_EQ(form->EditA_B->text(), "1,757");
    EXPECT_EQ(calculate(), "0,402");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    const QString order = form->Memo1->toPlainText();
    for (const char* line : {"Выполняется условие: 0,1 <= p1/p2 <= 0,8.",
                             "Q = 100*3,5/Корень(9620)*lg[2134/Корень(9620)] = 4,773.",
                             "Площадь горизонтальной сетки: S = 9620 м2.",
                             "Общая длина горизонтальных элементов сетки: L = 2134 м.",
                             "Rз = 100*0,42 / [4,773**0,041103 * Корень(9620)] = 0,402 Ом."})
        EXPECT_TRUE(order.contains(QString::fromUtf8(line))) << line << "\n" << order.toStdString();
    EXPECT_FALSE(order.contains("Kп1")) << "a coefficient of \"1\" writes no correction";

    // The other formula of B2 gives another R; the item recalculates only in automatic mode.
    form->rdgE2->item(1)->click();
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_NE(calculate(), "0,402");
    EXPECT_TRUE(form->Memo1->toPlainText().contains("B2 = C2*(p1/p2)**(-E2) = 0,085*(0,227)**(-0,49) = "));

    // Layers that do not divide evenly: B1 and B2 take p1/p2 to 3 decimals (50/220 = 0,22727), and their lines write it.
    form->rdgE2->item(0)->click();
    setSoils("глина", "50", "суглинок", "100");
    form->pFrame1->EditPKV->setText("2,2");
    EXPECT_EQ(calculate(), "0,883") << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditP1_P2->text(), "0,227");
    EXPECT_TRUE(form->Memo1->toPlainText().contains("B2 = C2*(p1/p2)**E2 = 0,085*(0,227)**0,49 = 0,041103."))
        << form->Memo1->toPlainText().toStdString();
}

// S is a*b in the order and the reports only where it is: the first S (9620, not 130·70) is
// written as it stands, a side edited since makes it the product again.
TEST_F(HorSet2, TheAreaIsWrittenAsAProductOnlyWhereItIsOne)
{
    calculate();
    form->ButtonFrame1->btnPicture->setChecked(false);
    QString order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains("Площадь горизонтальной сетки: S = 9620 м2.")) << order.toStdString();
    EXPECT_FALSE(order.contains("S = a*b")) << order.toStdString();
    form->EditA->setText("100");
    EXPECT_EQ(form->EditS->text(), "7000");
    calculate();
    order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains("Площадь горизонтальной сетки: S = a*b = 100*70 = 7000 м2.")) << order.toStdString();
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.contains("Площадь горизонтальной сетки: S = a*b = 100*70 = 7000 м 2.")) << text.toStdString();
}

TEST_F(HorSet2, BranchesOfTheRatio)
{
    struct Case {
        const char *upper, *ro1, *ro2, *ratio, *range;
        bool refused;
    };
    const Case cases[] = {{"насыпной грунт", "80", "100", "0,8", "(0,6 .. 14)", false},
                          {"насыпной грунт", "80,1", "100", "0,801", "(4 .. 50)", false},
                          {"песок", "500", "100", "5", "(4 .. 50)", false},
                          {"песок", "500,1", "100", "5,001", "(3 .. 100)", false},
                          {"песок", "1000", "100", "10", "(3 .. 100)", false},
                          // Beyond every branch: no Q and no range of it.
                          {"песок", "1000", "99,99", "10,001", "", true}};
    for (const Case& c : cases) {
        setSoils(c.upper, c.ro1, "суглинок", c.ro2);
        const QString r = calculate();
        EXPECT_EQ(form->EditP1_P2->text(), c.ratio);
        EXPECT_EQ(form->lblQ->text(), c.range) << c.ratio;
        EXPECT_EQ(r.isEmpty(), c.refused) << c.ratio << " " << rec.texts().join("|").toStdString();
        if (c.refused) {
            EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение удельных сопротивлений верхнего и нижнего слоев земли должно "
                                               "быть в пределах от 0,1 до 10."});
        }
    }
}

TEST_F(HorSet2, BoundsOfTheInputs)
{
    const QString depth = "Ошибка. Глубина заложения горизонтальной сетки должна быть в пределах от 0,4 до 0,8 м.";
    const QString thickness = "Ошибка. Толщина (мощность) верхнего слоя земли должна быть в пределах от 1 до 4 м.";
    const QString sides = "Ошибка. Отношение длины горизонтальной сетки к ее ширине должно быть в пределах от 1 до 2.";
    const std::vector<std::tuple<QLineEdit*, const char*, QString>> cases{
        {form->EditT, "0,4", ""},          {form->EditT, "0,8", ""},     {form->EditT, "0,39", depth},
        {form->EditT, "0,81", depth},      {form->EditH, "1", ""},       {form->EditH, "4", ""},
        {form->EditH, "0,99", thickness},  {form->EditH, "4,01", thickness}};
    for (const auto& [field, value, message] : cases) {
        const QString before = field->text();
        type(field, value);
        const QString r = calculate();
        EXPECT_EQ(rec.texts(), message.isEmpty() ? QStringList{} : QStringList{message}) << value;
        EXPECT_EQ(r.isEmpty(), !message.isEmpty()) << value;
        type(field, before);
    }
    // a/b to 3 decimals: 2,0004 is 2, 2,0006 is not.
    type(form->EditB, "50");
    type(form->EditA, "100,02");
    EXPECT_EQ(form->EditS->text(), "5001");
    EXPECT_FALSE(calculate().isEmpty()) << rec.texts().join("|").toStdString();
    type(form->EditA, "100,03");
    EXPECT_TRUE(calculate().isEmpty());
    EXPECT_EQ(rec.texts(), QStringList{sides});
    // S outside its range, and Q outside the range of its branch.
    type(form->EditS, "399");
    calculate();
    EXPECT_EQ(rec.texts(),
              QStringList{"Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до 10000 м2."});
    type(form->EditS, "9620");
    type(form->EditL, "100");
    calculate();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Обобщенный параметр должен быть в пределах от 0,6 до 14."});
}

TEST_F(HorSet2, GridGivenBySidesOrByAreaAndLength)
{
    type(form->EditNa, "5");
    type(form->EditNb, "8");
    EXPECT_EQ(form->EditL->text(), "1210");  // 5·130 + 8·70
    type(form->EditA, "120");
    EXPECT_EQ(form->EditS->text(), "8400");
    EXPECT_EQ(form->EditA_B->text(), "1,714");
    EXPECT_EQ(form->EditL->text(), "1160");
    // S typed apart from a·b: the grid is given by S and L ("8400,0" is another text).
    type(form->EditS, "8400,0");
    for (QLineEdit* e : {form->EditA, form->EditB, form->EditNa, form->EditNb}) EXPECT_EQ(e->text(), "");
    EXPECT_EQ(form->EditL->text(), "1160");
    // L typed apart from the counts empties them and the sides.
    type(form->EditA, "100");
    type(form->EditB, "80");
    type(form->EditNa, "3");
    type(form->EditNb, "3");
    EXPECT_EQ(form->EditL->text(), "540");
    type(form->EditL, "600");
    for (QLineEdit* e : {form->EditA, form->EditB, form->EditNa, form->EditNb}) EXPECT_EQ(e->text(), "");
    EXPECT_EQ(form->EditS->text(), "8000");
}

TEST_F(HorSet2, ModelGivesTheRoundedSquare)
{
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditLgm_->setText("2157,76");
        c->EditS_->setText("9620");
        c->EditRootS_->setText("98,08");
        c->EditM_->setText("10");
        c->accept();
    });
    form->btnModelClick();
    EXPECT_EQ(form->EditA->text(), "98,08");
    EXPECT_EQ(form->EditB->text(), "98,08");
    EXPECT_EQ(form->EditS->text(), "9619,69");
    EXPECT_EQ(form->EditA_B->text(), "1");
    EXPECT_EQ(form->EditNa->text(), "11");
    EXPECT_EQ(form->EditNb->text(), "11");
    EXPECT_EQ(form->EditL->text(), "2157,76");
    EXPECT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
}

TEST(HorSet2Scheme, CellsOfTheDrawing)
{
    // From L and S: Round(2134/(2·98,0816) − 1) = 10 cells each way on a square of 98,082 m.
    horset2::SchemeGrid g = horset2::SchemeGridOf(false, 0, 0, false, 0, 0, 9620, 2134);
    EXPECT_EQ(g.f, 10);
    EXPECT_EQ(g.g, 10);
    EXPECT_DOUBLE_EQ(g.a, 98.082);
    EXPECT_DOUBLE_EQ(g.cellA, 9.808);
    // One element each way, or an estimate that rounds to 0, is one cell: no division by zero.
    g = horset2::SchemeGridOf(true, 130, 70, true, 1, 1, 9100, 200);
    EXPECT_EQ(g.f, 1);
    EXPECT_DOUBLE_EQ(g.cellB, 70);
    g = horset2::SchemeGridOf(false, 0, 0, false, 0, 0, 400, 20);
    EXPECT_EQ(g.g, 1);
    EXPECT_DOUBLE_EQ(g.cellA, 20);
}

TEST_F(HorSet2, SchemeViews)
{
    // One element each way draws a single cell; one cell across takes 75 pixels after the grid, more take 100.
    std::array<std::array<draw::Bitmap, 3>, 3> views;
    for (int i = 0; i < 3; ++i) {
        type(form->EditNa, QString::number(i + 1));
        type(form->EditNb, QString::number(i + 1));
        views[i] = form->DrawSchemeViews(2000);
        for (const draw::Bitmap& bm : views[i]) EXPECT_GT(bm.width(), 100) << i;
    }
    EXPECT_EQ(views[2][0].width() - views[1][0].width(), 25);
    EXPECT_EQ(views[2][2].height() - views[1][2].height(), 25);
    EXPECT_EQ(views[0][0].width(), views[1][0].width());
}

TEST_F(HorSet2, SaveLoadCopyPaste)
{
    // S as a·b, so that a load keeps the sides (9620 is not 130·70 and would empty them).
    type(form->EditS, "9100");
    form->rdgE2->item(1)->click();
    const QString r = calculate();
    for (const char* name : {"Сетка ПС", "СЕТКА пс"}) {
        rec.queueInput(QString::fromUtf8(name));
        form->ButtonFrame1btnSaveClick();
    }
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 300").toInt(), 1);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 300").toDouble(), 3.5);
    EXPECT_EQ(db::scalar("SELECT Construct FROM hist1 WHERE KodTip = 300").toString(), "суглинок");
    EXPECT_EQ(db::scalar("SELECT N FROM hist1 WHERE KodTip = 300").toInt(), 1);

    form->ButtonFrame1btnCopyClick();
    type(form->EditH, "2");
    form->rdgE2->item(0)->click();
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditH->text(), "3,5");
    EXPECT_EQ(form->rdgE2->itemIndex(), 1);
    EXPECT_EQ(form->EditVS1->text(), r);

    type(form->EditS, "5000");
    EXPECT_EQ(form->EditA->text(), "");
    form->pFrame->EditRo0->setText("30");
    onNextModal([] { QMetaObject::invokeMethod(QApplication::activeModalWidget(), "accept"); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(form->EditS->text(), "9100");
    EXPECT_EQ(form->EditA->text(), "130");
    EXPECT_EQ(form->EditB->text(), "70");
    EXPECT_EQ(form->pFrame->EditRo0->text(), "22,7");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(HorSet2, FittingConditionsAndSweeps)
{
    calculate();
    form->frmEU1->EditRtreb->setText("0,3");
    FitHost host = form->fitHost();
    // The dialog offers a and b while the sides are given, never S; the counts are empty, so L.
    QStringList names;
    for (const FitOffer& o : host.offers) names << o.name;
    EXPECT_TRUE(names.contains("Длина горизонтальной сетки, м"));
    EXPECT_FALSE(names.contains("Площадь горизонтальной сетки, м2"));
    EXPECT_TRUE(names.contains("Общая длина элементов сетки, м"));
    host.start();
    host.setValue("Длина горизонтальной сетки, м", 150);  // a/b = 2,143
    EXPECT_FALSE(host.compute().valid);
    host.setValue("Длина горизонтальной сетки, м", 130);
    host.setValue("Удельное сопротивление верхнего слоя грунта, Ом м", 8);  // k 0,08
    EXPECT_FALSE(host.compute().valid);
    host.setValue("Удельное сопротивление верхнего слоя грунта, Ом м", 22.7);
    const FitStep ok = host.compute();
    ASSERT_TRUE(ok.valid);
    EXPECT_DOUBLE_EQ(ok.r, 0.412);  // S follows a·b = 9100
    host.ended();

    // A sweep's step is refused as "Расчет" refuses the value typed, in its words: a side of 0
    // empties S, a typed S stands for the sides.
    const QString a = "Длина горизонтальной сетки, м", area = "Площадь горизонтальной сетки, м2";
    const QString areaWords = "Ошибка. Площадь горизонтальной сетки должна быть в пределах от 400 до 10000 м2.";
    const struct {
        QString name;
        double value;
        QString words;  // none: R
    } steps[] = {
        {a, 0, "Введите значение площади сетки."},
        {a, 150, "Ошибка. Отношение длины горизонтальной сетки к ее ширине должно быть в пределах от 1 до 2."},
        {a, 120, {}},
        {area, 10800, areaWords},
        {area, 300, areaWords},
        {area, 6400, {}},
    };
    QString swept;
    FitHost sweep;
    for (const auto& step : steps) {
        if (step.name != swept) {
            if (!swept.isEmpty()) sweep.ended();
            sweep = form->fitHost(true);
            sweep.start();
            swept = step.name;
        }
        sweep.setValue(step.name, step.value);
        const FitStep got = sweep.compute();
        EXPECT_EQ(got.valid, step.words.isEmpty()) << step.name.toStdString() << " = " << step.value;
        EXPECT_EQ(got.reason, step.words) << step.name.toStdString() << " = " << step.value;
    }
    sweep.ended();

    // A sweep of Na needs a, b and Nb.
    rec.clear();
    form->N1Click(form->EditNa);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Перед подбором параметра \"Количество элементов сетки длиной a, шт.\" (поле "
                                       "\"Nа - количество элементов сетки длиной a, шт.\") заполните поля \"а - длина "
                                       "горизонтальной сетки, м\", \"b - ширина горизонтальной сетки, м\" и \"Nb - количество "
                                       "элементов сетки длиной b, шт.\"."});
    // A sweep of H with its table: the range row by the order of the layers.
    GridSweepTable t;
    gridReadNextSweepTable(t);
    form->N2Click(form->EditH);
    EXPECT_EQ(t.headers.join('|'), "H, м|R, Ом");
    ASSERT_FALSE(t.rows.isEmpty());
    EXPECT_TRUE(t.rows[0].startsWith("1|")) << t.rows[0].toStdString();
    // A sweep of S that finds nothing leaves a and b as they were.
    GridSweepTable s;
    gridReadNextSweepTable(s);
    form->N2Click(form->EditS);
    EXPECT_EQ(form->EditA->text(), "130");
    EXPECT_EQ(form->EditB->text(), "70");
    ASSERT_FALSE(s.rows.isEmpty());
    EXPECT_EQ(s.headers.join('|'), "S, м2|R, Ом");
}

TEST_F(HorSet2, Reports)
{
    calculate();
    form->ButtonFrame1->btnPicture->setChecked(false);
    for (bool pictures : {false, true}) {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        const QString text = ReportWindow::instance().document()->toPlainText();
        for (const char* line : {"Горизонтальная сетка в двухслойной земле.", "Отношение удельных сопротивлений слоев грунта: ρ1/ρ2 = 22,7/100 = 0,227.",
                                 "Выполняется условие: 0,1 <= ρ1/ρ2 <= 0,8.", "Глубина заложения горизонтальной сетки: T = 0,5 м.",
                                 "Площадь горизонтальной сетки: S = 9620 м 2."})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << pictures << line << "\n" << text.toStdString();
        if (!pictures) {
            EXPECT_TRUE(text.contains("B1 = 0,565*(0,227) 0,2 = 0,42.")) << text.toStdString();
            EXPECT_TRUE(text.contains("R = 100*0,42 / (4,773 0,041103 * 9620 1/2) = 0,402 Ом.")) << text.toStdString();
        }
    }
}

TEST_F(HorSet2, ScreenshotWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    calculate();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/HorSet2F.png"));
    form->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/HorSet2F_conditions.png"));
    const std::array<draw::Bitmap, 3> views = form->DrawSchemeViews(500);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(views[size_t(i)].image.save(folder + QString("/HorSet2F_scheme%1.png").arg(i)));
}

// ρ1 and ρ2 to 5 decimals, the ratio's terms: a coefficient so small that ρ comes out 0 is refused
// in the guard's words, not divided by (it was taken with its digits and refused as a ratio of 0).
TEST_F(HorSet2, AResistivityThatRoundsToZeroIsRefusedNotDividedBy)
{
    for (TFrameP* frame : {form->pFrame, form->pFrame1}) {
        setSoils("глина", "22,7", "суглинок", "100");
        frame->EditPKV->setText("0,00000001");
        EXPECT_EQ(calculate(), "");
        ASSERT_EQ(rec.texts().size(), 1);
        EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: расчетное "
                                              "удельное сопротивление слоя грунта получается равным нулю в пределах точности формы."))
            << rec.texts()[0].toStdString();
    }
}
