/*
 * Calculates on the three grid forms and compares the reports they write, both as plain text and
 * with formulas drawn as pictures. A calculation must come first, because the report tells the
 * values that calculation took, and the shared report window is emptied before each report so that
 * texts do not mix. Expected lines carry whole formulas with their numbers, so each intermediate
 * value is checked as well as the result. The progress gauge is followed through both kinds of
 * report.
 */
#include "Database.h"
#include "GridFixture.h"
#include "LayerGrid.h"
#include "ReportWindow.h"
#include "RadioGroup.h"
#include "Set6_Unt.h"
#include "VertSetF.h"
#include "VertSetN1U.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

namespace {

QString vertSetReportOf(TCalcForm* form, bool pictures)
{
    // The window is a single instance that outlives a report, and it may have no document before
    // the first one. After Report the document is used without a check.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->Report(pictures);
    return ReportWindow::instance().document()->toPlainText();
}

// Three layers: the rods end inside the third, the lower model layer reaches into the fourth.
const layers::LayerRows kVertSetReportLayers{{"суглинок", "100", "1", "100", "2", "", ""},
                                             {"песок", "300", "1,0", "300", "3", "", ""},
                                             {"глина", "50", "1", "50", "1,5", "", ""},
                                             {"супесь", "200", "1", "200", "30", "", ""}};

// The two many-layer forms share field names, so one template serves both. Its base depends on
// Form, hence the this-> in front of inherited members.
template <class Form>
class VertSetReport : public GridFixture<Form> {
protected:
    void calculate(const layers::LayerRows& rows)
    {
        Form* f = this->form;
        f->LayerGrid1->setRows(rows);
        f->LayerGrid1->afterAction(LayerAction::Edit);
        // The first pair sets the type for the whole list, with the text as const char*, so texts
        // of different lengths fit together.
        for (auto [field, text] : {std::pair{f->EditA, "5"}, {f->EditB, "5"}, {f->EditNa, "4"}, {f->EditNb, "4"},
                                   {f->EditT, "0,7"}, {f->EditLv, "5"}})
            this->type(field, text);
        f->btnScore->click();
        // A failed assertion leaves this helper only; the calling test goes on and fails again on
        // its report.
        ASSERT_FALSE(f->EditVS1->text().isEmpty()) << this->rec.texts().join("|").toStdString();
    }
};

using VertSetFReport = VertSetReport<TVertSetF>;
using VertSetN1FReport = VertSetReport<TVertSetN1F>;

}  // namespace

// Both reports fill the gauge one step at a time up to its maximum.
void expectVertSetReportGauge(TCalcForm* form)
{
    for (bool pictures : {false, true}) {
        QProgressBar* gauge = form->ButtonFrame1->Gauge1;
        QList<int> shown;
        // The filter drops the return to zero at the start or the end of a report, so just the
        // forward steps are recorded.
        const QMetaObject::Connection c =
            QObject::connect(gauge, &QProgressBar::valueChanged, [&shown](int v) { if (v > 0) shown << v; });
        vertSetReportOf(form, pictures);
        // The slot writes to a list that lives for one round of the loop, so the connection must
        // be cut before the list goes.
        QObject::disconnect(c);
        QList<int> expected;
        for (int v = 1; v <= gauge->maximum(); ++v) expected << v;
        // A skipped, repeated or backward step makes the lists differ, as does a report that stops
        // short of the maximum.
        EXPECT_EQ(shown, expected) << pictures;
    }
}

// Pictures the report put in beyond the one-line report's.
int vertSetReportPictures(const QString& text) { return int(text.count(QChar(0xFFFC))); }

// The rods run from 0,7 to 5,7 m: 1,3 m in the first layer, 3 m in the second and 0,7 m in the
// third. The lower model layer goes on to 7,41 m through the remaining 0,8 m of the third and 0,91
// m of the fourth. The resistivities combine as thickness over the sum of thickness by
// resistivity: 5,7/0,044 = 129,55 and 1,71/0,02055 = 83,21.
TEST_F(VertSetFReport, TellsTheLayersAndTheReductionTheCalculationTook)
{
    calculate(kVertSetReportLayers);
    // The settings change after the calculation: the report tells what it took.
    db::exec("UPDATE params SET KHrasVert = 2", {});
    const QString text = vertSetReportOf(form, false);
    // A factor typed as 1,0 is printed as typed and brings the words on the correction; the layers
    // with plain 1 go without them.
    for (const char* line :
         {"длина рабочей части вертикального электрода в слое L1 = 1,3 м; \n",
          "ρ1 = 100 Ом м; толщина слоя Н1 = 2 м;",
          "поправочный коэффициент 1,0; с учетом поправочного коэффициента ρ2 = 300*1,0 = 300 Ом м;",
          "длина рабочей части вертикального электрода в слое L4 = 0 м.\n\nПриведение многослойного грунта к двухслойной модели.",
          "Hрасч. = 1,3*(Lв+T) = 1,3*(5+0,7) = 7,41 м.\n",
          "H2Э = Нрасч.-Н1Э = 7,41-5,7 = 1,71 м.\n",
          "ρ1Э = H1Э / (H1/ρ1 + H2/ρ2 + L3/ρ3), Ом м;\nρ1Э = 5,7 / (2/100 + 3/300 + 0,7/50) = 129,55 Ом м.",
          "ρ2Э = H2Э / (H3\"/ρ3 + H4\"/ρ4), Ом м;\nρ2Э = 1,71 / (0,8/50 + 0,91/200) = 83,21 Ом м.",
          "(при ρ1Э/ρ2Э=1,557; с/Lв=1; (H1Э-T)/Lв=1):\nρЭ/ρ2Э = 1,172.",
          "ρЭ = ρЭ/ρ2Э * ρ2Э = 1,172*83,21 = 97,52 Ом м.",
          "\n\nПри 0,1<Тотн.<=0,5 сопротивление заземляющего устройства:\n",
          "R = (0,385-0,25*0,285)*97,52/(400) 1/2 + 97,52/(200+16*5) = 1,878 Ом.",
          "то горизонтальную сетку с вертикальными электродами можно использовать"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // With the conductors' rule off there is one depth only, and it carries no letter for the
    // rods.
    EXPECT_FALSE(text.contains("Hрасч.в"));
    expectVertSetReportGauge(form);

    // Pictures: c, Тотн, ρ1э, ρ2э and R, each once with symbols and once with the numbers.
    const QString pictures = vertSetReportOf(form, true);
    // Each picture stands in the plain text as one object replacement character. Taking off the
    // count of the text report leaves out those both kinds have in common.
    EXPECT_EQ(vertSetReportPictures(pictures) - vertSetReportPictures(text), 10);
    // A formula that became a picture must be gone from the text, while the unpictured line for ρЭ
    // below stays.
    EXPECT_FALSE(pictures.contains("ρ1Э = 5,7 /"));
    EXPECT_TRUE(pictures.contains("\n\nМногослойный грунт в месте расположения заземляющего устройства:\n"));
    EXPECT_TRUE(pictures.contains("ρЭ = ρЭ/ρ2Э * ρ2Э = 1,172*83,21 = 97,52 Ом м."));
}

TEST_F(VertSetFReport, TellsTheConductorsDepthRuleAndItsCap)
{
    // The settings are changed before the calculation here, since the calculation is what reads
    // them. The conductors' rule gives 0,2·200 + 0,7 = 40,7 m, held at 10 m, and that is deeper
    // than the rods' 7,41 m.
    db::exec("UPDATE params SET HrasMaxVertSet = 1, KHrasGor = 0.2, HrasMaxGorSet = 10", {});
    calculate(kVertSetReportLayers);
    const QString text = vertSetReportOf(form, false);
    for (const char* line : {"Hрасч.в = 1,3*(Lв+T) = 1,3*(5+0,7) = 7,41 м.\n",
                             "Hрасч.г = 0,2*Lг+T, м, но не более 10 м;\nHрасч.г = 0,2*200+0,7 = 40,7 м.\n",
                             "Так как Hрасч.г > 10 м, то Нрасч.г = 10 м.\n",
                             "Поскольку Hрасч.в < Hрасч.г, то Нрасч. = Hрасч.г = 10 м.\n",
                             "H2Э = Нрасч.-Н1Э = 10-5,7 = 4,3 м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

TEST_F(VertSetFReport, TwoRealLayersAreToldWithoutTheModel)
{
    // With this box checked the two layers are used as they are, so the names in the report lose
    // the model's letter: ρ1/ρ2 and H1 instead of ρ1Э/ρ2Э and H1Э.
    form->chkNoCreateModel->setChecked(true);
    calculate({{"суглинок", "100", "1", "100", "2", "", ""}, {"песок", "300", "1", "300", "30", "", ""}});
    const QString text = vertSetReportOf(form, false);
    EXPECT_TRUE(text.contains("Двухслойный грунт не приводится к двухслойной модели земли.\n\nОтношение удельных "
                              "сопротивлений верхнего и нижнего слоев двухслойного грунта:\nρ1/ρ2 = 100 / 300"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("(H1-T)/Lв = (2-0,7)/5 = 0,26."));
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление двухслойного грунта:\nρЭ = ρЭ/ρ2 * ρ2 = "));
    EXPECT_FALSE(text.contains("Приведение многослойного грунта"));
}

TEST_F(VertSetN1FReport, TellsTheConstructionAndTheCoefficientsOfMethod1)
{
    calculate(kVertSetReportLayers);
    const QString text = vertSetReportOf(form, false);
    // m = 200/40 - 1 = 4, the cells on one side of the square grid. Aп = 0,233 - 0,183·lg(0,02/20)
    // = 0,233 + 0,549 = 0,782, as the logarithm is -3. The ratio is printed here to four decimals,
    // 1,5569, where the other method prints 1,557.
    for (const char* line :
         {"m = 200 / (2*400 1/2) - 1 = 4;\n- глубина заложения сетки: Т = 0,7 м.\nКонструкция заземлителя - ",
          "D = 0,5*B = 0,02 м.\n\nПараметры вертикальных электродов:",
          "Lв / S 1/2 = 5 / 400 1/2 = 0,25.\n", "T / S 1/2 = 0,7 / 400 1/2 = 0,035.\n\nМногослойный грунт",
          "(при ρ1Э/ρ2Э = 1,5569; с/Lв = 1; (H1Э-T)/Lв = 1):",
          "Aп = 0,233-0,183*Lg(0,02/400 1/2) = ", "d = 0,506.\n", "dH = 0,917.\n\nСопротивление растеканию",
          "R = Aп * d * dH * ρЭ / S 1/2, Ом;\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // ρэ and R are taken from the form's fields, so the last formula must repeat exactly what the
    // form shows.
    EXPECT_TRUE(text.contains(QStringLiteral(" * 0,506 * 0,917 * ") + form->EditPe->text() + QStringLiteral(" / 400 1/2 = ")
                              + form->EditVS1->text() + QStringLiteral(" Ом.")));
    EXPECT_FALSE(text.contains("Тотн"));
    // Pictures: m, c, ρ1э, ρ2э, Aп and R in pairs.
    const QString pictures = vertSetReportOf(form, true);
    EXPECT_EQ(vertSetReportPictures(pictures) - vertSetReportPictures(text), 12);
    EXPECT_TRUE(pictures.contains("Коэффициент подобия:\n"));
    expectVertSetReportGauge(form);
}

namespace {

// Loam of 100 over loam of 50 with factors of 1; the handler runs before the texts are set, so
// they are the last to be written.
class Set6Report : public GridFixture<TSet6_Frm> {
protected:
    void SetUp() override
    {
        GridFixture<TSet6_Frm>::SetUp();
        for (auto [frame, ro] : {std::pair{form->pFrame, "100"}, std::pair{form->pFrame1, "50"}}) {
            frame->selectSoil(QStringLiteral("суглинок"));
            frame->ComboGruntChange();
            frame->EditRo0->setText(ro);
            frame->EditPKV->setText("1");
        }
    }
};

}  // namespace

TEST_F(Set6Report, TableMethodPrintsTheRatioTheCalculationTook)
{
    // The number is the same as 1, but the text is not: the report copies 1,0 and adds the words
    // on the correction, which the lower layer with its plain 1 lacks.
    form->pFrame->EditPKV->setText("1,0");
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    const QString text = vertSetReportOf(form, false);
    for (const char* line :
         {"Горизонтальная сетка с вертикальными электродами в двухслойной земле.\n",
          "ρ1 = 100 Ом м; поправочный коэффициент 1,0; с учетом поправочного коэффициента ρ1 = 100*1,0 = 100 Ом м;\n"
          "- нижний слой: суглинок; удельное сопротивление ρ2 = 50 Ом м.\n",
          "- длина горизонтальных проводников сетки: Lг = Na*A + Nb*B = 5*20 + 5*20 = 200 м;\n",
          "- среднее расстояние между электродами: с = 2*(А+В)/Nв = 2*(20+20)/16 = 5 м.\n",
          "(H-To)/Lв = (2-0,7)/5 = 0,26.\n",
          "ρЭ/ρ2 = F(ρ1/ρ2; c/Lв; (H-То)/Lв) = F(2; 1; 0,26) = 1,103.\n",
          "ρЭ = (ρЭ/ρ2)*ρ2 = 1,103*50 = 55,15 Ом м.\n",
          "R = (0,385-0,25*0,285)*55,15/(400) 1/2 + 55,15/(200+16*5) = 1,062 Ом.\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // The exponent D belongs to the other method and must not show up here.
    EXPECT_FALSE(text.contains("D = "));
    expectVertSetReportGauge(form);
    // Pictures: c, Тотн and R.
    EXPECT_EQ(vertSetReportPictures(vertSetReportOf(form, true)) - vertSetReportPictures(text), 6);
}

// At c/Lв = 1 the logarithm is zero, so D = 0,43·0,26 = 0,112 and ρЭ = 50·2^0,112 = 54,036,
// against 55,15 by the table.
TEST_F(Set6Report, ExponentMethodPrintsItsRangeAndExponent)
{
    form->rdgScorePe->setItemIndex(1);
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    QString text = vertSetReportOf(form, false);
    for (const char* line : {"При 1<=ρ1/ρ2<=10:\nD = 0,43*(H-To)/Lв+0,27*Lg(с/Lв);\n"
                             "D = 0,43*(2-0,7)/5+0,27*Lg(5/5) = 0,112.\n",
                             "ρЭ = 50*(2) 0,112 = 54,036 Ом м.\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Тотн. = (Lв+То)"));
    // One pair more than the 6 pictures of the table method.
    EXPECT_EQ(vertSetReportPictures(vertSetReportOf(form, true)) - vertSetReportPictures(text), 8);

    // ρ1/ρ2 = 53,565/100: the lower range, with layers that do not divide evenly: the power takes
    // ρ1/ρ2 to 3 decimals, and the line writes that (100*0,53565^0,244 would be 85,871).
    form->pFrame->EditRo0->setText("50");
    form->pFrame->EditPKV->setText("1,0713");
    form->pFrame1->EditRo0->setText("100");
    // New inputs reach the report only through a new calculation.
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    text = vertSetReportOf(form, false);
    // D = 0,19·(1 + lg 1,92) = 0,244, and the spacing no longer takes part. The power is
    // 100·0,536^0,244 = 85,885.
    for (const char* line : {"При 0,1<ρ1/ρ2<1:\nD = 0,19*[1+Lg(4,8*H/Lв)];\nD = 0,19*[1+Lg(4,8*2/5)] = 0,244.\n",
                             "ρЭ = 100*(0,536) 0,244 = 85,885 Ом м.\n"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}
