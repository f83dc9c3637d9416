// The calculation order of the standard device in multi-layer soil: the device's lines in
// both variants, the layers with their correction coefficients, the two models told from the
// reductions' step records, the resistances, the installation and the verdict.
#include "Database.h"
#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "SechFrame.h"
#include "StandNFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// Gives the tests the order's text as lines, sections and named values, for either variant of the
// form. The text and MemoParamList are read afresh at each call, so a test has to calculate first.
// The base depends on Form, which is why form is brought in by name.
template <class Form>
class StandNOrderFixture : public StandNTextFixture<Form> {
protected:
    using StandNFixture<Form>::form;
    QStringList lines() const { return form->Memo1->toPlainText().split(u'\n'); }
    // The lines from the one that begins with `from` up to the one before `to`.
    QStringList between(const QString& from, const QString& to) const
    {
        // The end is looked for only after the start has been found, so an earlier line beginning
        // with `to` does no harm. If either line is missing the result is an empty list, and a
        // comparison with the expected text then fails instead of passing on a wrong section.
        const QStringList all = lines();
        qsizetype a = -1, b = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (a < 0 && all[i].startsWith(from)) a = i;
            else if (a >= 0 && all[i].startsWith(to)) {
                b = i;
                break;
            }
        }
        return a < 0 || b < 0 ? QStringList{} : all.mid(a, b - a);
    }
    // The viewer's triples whose name holds `part`.
    int triplesNaming(const QString& part) const
    {
        // The list is flat, with name, symbol and value in turn, so the step is 3 and only names
        // are compared. Each match adds 1.
        int n = 0;
        for (qsizetype i = 0; i + 2 < MemoParamList.size(); i += 3) n += MemoParamList[i].contains(part);
        return n;
    }
};

using StandNOrder = StandNOrderFixture<TStandNFm>;
using StandN1Order = StandNOrderFixture<TStandNFm1>;

}  // namespace

// One layer of 50 m holds both models whole, since they reach only 4,44 and 4,3 m down. Both
// equivalent resistivities are then simply the layer's 100, and the text takes its shortest form,
// without ratios or sums over layers.
TEST_F(StandNOrder, OneDeepLayerGivesTheWholeTextWithoutTheInstallation)
{
    // Without the installation the order starts directly with the depth and ends with the
    // resistance itself, which the last line checked here depends on.
    form->frmEU1->chkInclude->setChecked(false);
    choose(form->frmSechV, "сталь круглая", "0,016");
    addLayer("суглинок", "100", "50");
    calculate();
    const QStringList head{"Стандартное заземляющее устройство в многослойной земле.",
                           "",
                           "Глубина заложения заземляющего устройства: To = 0,7 м.",
                           "",
                           "Параметры вертикальных электродов.",
                           "Конструкция вертикального электрода: сталь круглая.",
                           "Диаметр вертикального электрода: Dв = 0,016 м.",
                           "Длина вертикального электрода: Lв = 3 м.",
                           "Расстояние от поверхности земли до середины вертикального электрода: Tв = To + Lв/2 = 0,7+3 / 2 = 2,2 м.",
                           "Количество вертикальных электродов: Nв = 5 шт.",
                           "Расстояние между вертикальными электродами: s = 3 м.",
                           "Порядок размещения вертикальных электродов: ряд.",
                           ""};
    EXPECT_EQ(lines().mid(0, head.size()), head);
    EXPECT_EQ(between("Приведение многослойного грунта", "Сопротивление одного"),
              (QStringList{"Приведение многослойного грунта к двухслойной модели для вертикального электрода.",
                           "Расчетная глубина двухслойной модели земли для вертикального электрода:",
                           "Hрасч.в = 1,2*(Lв+To) = 1,2*(3+0,7) = 4,44 м.",
                           "Толщина верхнего слоя двухслойной модели земли для вертикального электрода:",
                           "H1э_в = Lв+To = 3+0,7 = 3,7 м.",
                           "Толщина нижнего слоя двухслойной модели земли для вертикального электрода:",
                           "H2э_в = Hрасч.в-H1э_в = 4,44-3,7 = 0,74 м.",
                           "Эквивалентное удельное сопротивление грунта для вертикального электрода (двухслойная модель "
                           "полностью располагается в слое грунта № 1):",
                           "pэ_в = p1_в = 100 Ом м.",
                           "",
                           "Приведение многослойного грунта к двухслойной модели для горизонтального проводника.",
                           "Расчетная глубина двухслойной модели земли для горизонтального проводника:",
                           "Hрасч.г = 0,3*Lг+To, м, но не более 100 м;",
                           "Hрасч.г = 0,3*12+0,7 = 4,3 м.",
                           "Так как Hрасч.г<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1.",
                           "Эквивалентное удельное сопротивление грунта для горизонтального проводника:",
                           "pэ_г = p1_г = 100 Ом м.",
                           ""}));
    // The resistance is taken from the form's own texts, so this checks that the order and the
    // form agree on the number; the formula around it is spelled out.
    const QString rv1 = form->partTexts().rv1;
    EXPECT_EQ(between("Сопротивление одного", "Коэффициент использования вертикальных"),
              (QStringList{"Сопротивление одного вертикального электрода:",
                           "rв = pэ_в/(2*П*Lв) * [Ln(2*Lв/Dв)+1/2*Ln((4*Tв+Lв)/(4*Tв-Lв))], Ом;",
                           "rв = 100/(2*3,1416*3) * [Ln(2*3/0,016)+1/2*Ln((4*2,2+3)/(4*2,2-3))] = " + rv1 + " Ом.", ""}));
    EXPECT_TRUE(lines().contains("rг = pэ_г/(2*П*Lг) * Ln[Lг**2/(Dг*To)], Ом;"));
    EXPECT_EQ(lines().last(), "Rо = " + form->partTexts().rv + "*" + form->partTexts().rg + " / (" + form->partTexts().rv + "+"
                                  + form->partTexts().rg + ") = " + form->EditVS1->text() + " Ом.");
    // The triples: depth, Lв, Tв, Nв, s, Dв, Dг, Lг, the layer, the models, the resistances.
    EXPECT_EQ(MemoParamList.mid(0, 3), (QStringList{"Глубина заложения заземляющего устройства", "To", "0,7"}));
    EXPECT_EQ(MemoParamList.mid(MemoParamList.size() - 3),
              (QStringList{"Общее сопротивление сложного заземлителя", "Rо", form->EditVS1->text()}));
    // A value written without its name or symbol would shift all triples after it, and this
    // catches it.
    EXPECT_EQ(MemoParamList.size() % 3, 0);
}

// The switch governs both the paragraph after the title and the closing verdict. With 1 Ом
// required the resistance is too high, so the verdict starts from Rо being greater; with the
// switch off the last line is the bare resistance. The text is rewritten by calculate, so it is
// called again after the switch.
TEST_F(StandNOrder, InstallationAndVerdictOnlyWithTheSwitch)
{
    addLayer("суглинок", "100", "50");
    form->frmEU1->EditRtreb->setText("1");
    calculate();
    EXPECT_NE(lines()[1], "");  // the installation's paragraph after the title
    EXPECT_TRUE(lines().last().startsWith("Так как Rо >")) << lines().last().toStdString();
    form->frmEU1->chkInclude->setChecked(false);
    calculate();
    EXPECT_EQ(lines()[1], "");
    EXPECT_TRUE(lines().last().startsWith("Rо = "));
}

// The conductor's line shows the formula of the chosen placement with its numbers, and the lines
// on rows appear for several rows alone. In the size 3x4 the first number is b, the electrodes in
// a row, and the second is a, the rows: (2·4 + 3·3)·3 = 51.
TEST_F(StandNOrder, PlacementsWriteTheirOwnConductorLine)
{
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    addLayer("суглинок", "100", "50");
    struct Case {
        const char *layout, *nv, *line;
        bool rows;
    };
    for (const Case& c :
         {Case{"ряд", "5", "Длина горизонтального проводника: Lг = (Nв - 1) * s = (5 - 1) * 3 = 12 м.", false},
          Case{"контур", "5", "Длина горизонтального проводника: Lг = Nв * s = 5 * 3 = 15 м.", false},
          Case{"ряды", "12", "Длина горизонтального проводника: Lг = [(b-1)*a + (a-1)*b] * s = [(3-1)*4 + (4-1)*3] * 3 = 51 м.",
               true}}) {
        pickLayout(c.layout);
        SetFieldText(form->SpinNV, c.nv);
        calculate();
        const QStringList all = lines();
        // Comparing the whole filtered list also proves that the line occurs once and that no
        // other placement's line is left beside it.
        EXPECT_EQ(all.filter("Длина горизонтального проводника:"), QStringList{QString::fromUtf8(c.line)}) << c.layout;
        EXPECT_EQ(all.contains("Количество электродов в одном ряду: b = 3 шт."), c.rows) << c.layout;
        EXPECT_EQ(all.contains("Количество рядов электродов: a = 4 шт."), c.rows) << c.layout;
        EXPECT_EQ(triplesNaming("Количество рядов электродов"), c.rows ? 1 : 0) << c.layout;
        // The count is still 1 after the third calculation, so the list of values is built anew
        // each time and does not grow.
        EXPECT_EQ(triplesNaming("Длина горизонтального проводника"), 1) << c.layout;
    }
}

TEST_F(StandNOrder, ConstructionsAndCorrectionCoefficients)
{
    choose(form->frmSechV, "сталь угловая", "0,05x0,05x0,005");
    choose(form->frmSechG, "сталь круглая", "0,016");
    addLayer("суглинок", "100", "2", "1");
    addLayer("глина", "50", "2", "1,0");
    // The fourth argument is the conductor's coefficient and the fifth the electrodes': 200·0,9 =
    // 180 appears below under p3_в. The three layers thus carry none, one and two coefficients
    // that need a line.
    addLayer("песок", "200", "50", "1,3", "0,9");
    calculate();
    const QStringList all = lines();
    EXPECT_EQ(between("Конструкция вертикального", "Длина вертикального"),
              (QStringList{"Конструкция вертикального электрода: сталь угловая.", "Размеры угловой стали: 0,05x0,05x0,005 м.",
                           "Ширина полки: В = 0,05 м.",
                           "Расчетный диаметр вертикального электрода: Dв = 0,95*B = " + form->frmSechV->EditDiam->text() + " м."}));
    EXPECT_EQ(between("Конструкция горизонтального", "Длина горизонтального"),
              (QStringList{"Конструкция горизонтального проводника: сталь круглая.",
                           "Диаметр горизонтального проводника: Dг = 0,016 м."}));
    // A coefficient other than the text "1", even "1,0", gets its line and the product.
    EXPECT_TRUE(all.contains("- удельное сопротивление 1-го слоя для горизонтального проводника: p1_г = p1 = 100 Ом м;"));
    EXPECT_TRUE(all.contains("- поправочный коэффициент 2-го слоя для горизонтального проводника: Кп2_г = 1,0;"));
    EXPECT_TRUE(all.contains("- удельное сопротивление 3-го слоя для вертикального электрода с учетом поправочного "
                             "коэффициента: p3_в = p3*Кп3_в = 200*0,9 = 180 Ом м;"));
    // A layer has five values of its own, and each coefficient that gets a line adds one more:
    // none for the first layer, one for the second, two for the third.
    EXPECT_EQ(triplesNaming("1-го слоя"), 5);
    EXPECT_EQ(triplesNaming("2-го слоя"), 6);
    EXPECT_EQ(triplesNaming("3-го слоя"), 7);
}

// To 0,7, Lв 3: the electrodes end at 3,7, Hрасч.в 4,44.
TEST_F(StandNOrder, ElectrodesInsideLayerTwoTakeItsPartDownToTheirBottom)
{
    addLayer("суглинок", "100", "0,5");
    addLayer("глина", "50", "10");
    calculate();
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("p1э_в = H1э_в / (H1/p1_в + H2'/p2_в), Ом м;")) << all.join('\n').toStdString();
    // ρ1э as its field shows it: 3,7/0,069 = 53,623 to 2 decimals.
    EXPECT_TRUE(all.contains("p1э_в = 3,7 / (0,5/100 + 3,2/50) = 53,62 Ом м.")) << all.join('\n').toStdString();
    EXPECT_TRUE(all.contains("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели для вертикального электрода "
                             "(нижний слой двухслойной модели полностью располагается в слое грунта № 2):"));
}

// The first layer ends exactly at the electrodes' bottom, 0,7 + 3 = 3,7. It must count as the
// whole upper model layer, with no zero-length part of the next one. The lower model layer then
// takes all 0,5 m of layer 2 and 4,44 - 4,2 = 0,24 m of layer 3.
TEST_F(StandNOrder, ElectrodesEndingOnABoundaryLeaveNoRemainder)
{
    addLayer("суглинок", "100", "3,7");
    addLayer("глина", "50", "0,5");
    addLayer("песок", "200", "10");
    calculate();
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели для вертикального "
                             "электрода (верхний слой двухслойной модели полностью располагается в слое грунта № 1):"));
    EXPECT_TRUE(all.contains("p2э_в = H2э_в / (H2/p2_в + H3\"/p3_в), Ом м;")) << all.join('\n').toStdString();
    // 0,74/0,0112 = 66,0714…, written as the field shows it.
    EXPECT_TRUE(all.contains("p2э_в = 0,74 / (0,5/50 + 0,24/200) = 66,07 Ом м.")) << all.join('\n').toStdString();
}

TEST_F(StandNOrder, CappedConductorDepthSaysSoAndRecordsTheCap)
{
    // The cap is set just below the computed 4,3 so that it takes effect with the default device.
    ASSERT_TRUE(db::exec("UPDATE params SET HrasMaxGor = 4"));
    addLayer("суглинок", "100", "1");
    addLayer("песок", "300", "50");
    calculate();
    const QStringList all = lines();
    EXPECT_TRUE(all.contains("Hрасч.г = 0,3*12+0,7 = 4,3 м."));
    EXPECT_TRUE(all.contains("Так как Hрасч.г > 4 м, то Hрасч.г = 4 м."));
    const qsizetype at = MemoParamList.indexOf("Hрасч.г");
    // The symbol follows its name in the triple, so a valid position is above 0; the assertion
    // also stops the test before a missing entry is used as an index.
    ASSERT_GT(at, 0);
    EXPECT_EQ(MemoParamList[at + 1], "4");
    // The two models' layers differ: the ratio lines end the conductor's section with an empty line.
    EXPECT_EQ(between("Эквивалентное удельное сопротивление многослойного грунта для горизонтального", "Сопротивление одного")
                  .last(),
              "");
}

// The electrodes start at the surface, so To drops out of their sums: Hрасч.в is 1,2·3 = 3,6 and
// H1э_в is Lв. They pass through 2 m of the first layer and 1 m of the second, which the formula
// calls L2_в. The depth 0,7 is the conductor's and is written T.
TEST_F(StandN1Order, ElectrodesFromTheSurfaceWriteNoDepthLines)
{
    form->frmEU1->chkInclude->setChecked(false);
    addLayer("суглинок", "100", "2");
    addLayer("глина", "50", "5");
    addLayer("песок", "200", "10");
    calculate();
    const QStringList all = lines();
    EXPECT_EQ(all.mid(0, 3), (QStringList{"Стандартное заземляющее устройство в многослойной земле.", "",
                                          "Параметры вертикальных электродов."}));
    EXPECT_TRUE(all.filter("Tв = ").isEmpty());
    EXPECT_EQ(between("Глубина заложения горизонтального", "Длина горизонтального"),
              QStringList{"Глубина заложения горизонтального проводника: T = 0,7 м."});
    EXPECT_TRUE(all.contains("Hрасч.в = 1,2*Lв = 1,2*3 = 3,6 м."));
    EXPECT_TRUE(all.contains("H1э_в = Lв = 3 м."));
    EXPECT_TRUE(all.contains("p1э_в = H1э_в / (H1/p1_в + L2_в/p2_в), Ом м;"));
    EXPECT_TRUE(all.contains("H1э_в/Lв = 3/3 = " + form->EditH_T_L_v->text() + "."));
    EXPECT_TRUE(all.contains("rв = pэ_в/(2*П*Lв) * Ln(4*Lв/Dв), Ом;"));
    EXPECT_TRUE(all.contains("rг = pэ_г/(2*П*Lг) * Ln[Lг**2/(Dг*T)], Ом;"));
    // The conductor at 0,7 lies above the first boundary at 2, which is the case this sentence
    // stands for.
    EXPECT_TRUE(all.contains("Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 "
                             "многослойного грунта."));
    // The search is for the whole string, so it looks for the symbol To itself and not for words
    // that contain it.
    EXPECT_EQ(MemoParamList.indexOf("To"), -1);
}
