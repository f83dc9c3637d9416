// The one-line report of the electrolytic electrodes, paragraph by paragraph with its runs
// marked: a subscript _{…}, a superscript ^{…} (typed with its blank), a centred line "> ".
#include "Database.h"
#include "FormWidgets.h"
#include "HakVertFixture.h"
#include "RadioGroup.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include <tuple>

namespace {

// Adds two shortcuts to the shared form fixture: calculate demands a run without message boxes,
// and paragraphs cuts a stretch out of the marked one-line report. The expected numbers belong to
// the last calculation, so a test has to calculate after a change and before it reads paragraphs.
class HakVertReport : public hakverttest::HakVertForm {
protected:
    // `count` paragraphs of the one-line report from the one that reads `first`.
    QStringList paragraphs(const QString& first, int count)
    {
        const QStringList lines = markedReport(false);
        // The start must equal a whole paragraph, markup included, and the first match counts.
        // Without a match the list is empty and the comparison that follows fails; near the end of
        // the report mid returns fewer than count.
        const qsizetype at = lines.indexOf(first);
        return at < 0 ? QStringList{} : lines.mid(at, count);
    }
    // gtest allows ASSERT only in functions that return void. A failure here ends this helper, and
    // the test itself goes on to its own comparisons.
    void calculate()
    {
        rec.clear();
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << messages();
    }
};

}  // namespace

// Strings are compared by character code, and the expected texts mix Latin and Cyrillic letters
// that look alike, as in N_{B} and N_{В}. Copy such lines and do not retype them, as one wrong
// letter fails a line that reads the same.
TEST_F(HakVertReport, TheRowFromTheElectrodesToTheFill)
{
    calculate();
    // The 38 paragraphs run without a gap, so an extra, lost or moved line fails, and blank
    // paragraphs count too. The 3 m electrode has 2 m in layer 1 and the remaining 1 m in layer 2.
    // Layer 1 has a coefficient of 1,5 for the conductor and gets the product line, 100·1,5 = 150;
    // layer 2 has 1 and gets the plain equality.
    EXPECT_EQ(paragraphs("Параметры вертикальных электролитических электродов:", 38),
              (QStringList{
                  "Параметры вертикальных электролитических электродов:",
                  "- шифр электрода: ЭЛ-В-N54-3;",
                  "- материал электрода: сталь нержавеющая;",
                  "- диаметр электрода: D_{В} = 0,054 м;",
                  "- длина электрода: L_{В} = 3 м;",
                  "- коэффициент солевой обработки: C = 0,2;",
                  "- количество электродов: N_{В} = 3 шт.;",
                  "- расстояние между электродами: s = 6,6 м;",
                  "- порядок размещения электродов: ряд;",
                  "",
                  "Параметры горизонтального проводника:",
                  "- конструкция проводника: сталь полосовая 0,04x0,004 м с шириной полосы В = 0,04 м, что соответствует диаметру "
                  "D_{Г} = 0,5*B =0,02 м;",
                  "- длина проводника: L_{Г} = (N_{B} - 1) * s = (3 - 1) * 6,6 = 13,2 м;",
                  "- глубина заложения проводника: Т_{O} = 0,5 м.",
                  "",
                  "Многослойный грунт в месте расположения заземляющего устройства.",
                  "1-й слой:",
                  "- тип грунта: суглинок;",
                  "- удельное сопротивление слоя: ρ_{1} = 100 Ом м;",
                  "- удельное сопротивление слоя для вертикального электрода: ρ_{1_В} = ρ_{1} = 100 Ом м;",
                  "- поправочный коэффициент для горизонтального проводника: 1,5;",
                  "- удельное сопротивление слоя для горизонтального проводника с учетом поправочного коэффициента: ρ_{1_Г} = "
                  "100*1,5 = 150 Ом м;",
                  "- толщина слоя: Н_{1} = 2 м;",
                  "- длина рабочей части вертикального электрода в слое: L_{1_B} = 2 м.",
                  "2-й слой:",
                  "- тип грунта: супесь;",
                  "- удельное сопротивление слоя: ρ_{2} = 300 Ом м;",
                  "- удельное сопротивление слоя для вертикального электрода: ρ_{2_В} = ρ_{2} = 300 Ом м;",
                  "- удельное сопротивление слоя для горизонтального проводника: ρ_{2_Г} = ρ_{2} = 300 Ом м;",
                  "- толщина слоя: Н_{2} = 20 м;",
                  "- длина рабочей части вертикального электрода в слое: L_{2_B} = 1 м.",
                  "",
                  "Грунт - наполнитель для вертикального электрода:",
                  "- тип грунта: глина;",
                  "- диаметр грунта-наполнителя: Dа_в = 0,15 м;",
                  "- разность полудлин наполнителя и электрода: dL_в = 0,15 м;",
                  "- удельное сопротивление грунта-наполнителя: ρ_{Н_0} = 20 Ом м;",
                  "- расчетное удельное сопротивление грунта-наполнителя: ρ_{Н_В} = ρ_{H_0} = 20 Ом м.",
              }));
}

TEST_F(HakVertReport, TheResistancesByEitherFormulaOfOneElectrode)
{
    calculate();
    // The conductor's ratios end with a blank line; the means and their numbers stand at the left.
    EXPECT_EQ(paragraphs("Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника:", 3),
              (QStringList{"Эквивалентное удельное сопротивление многослойного грунта для горизонтального проводника:",
                           "ρ_{Э_Г} = ρ_{Э_Г}/ρ_{2Э_Г} * ρ_{2Э_Г} = 0,603*300 = 180,9 Ом м.", ""}));
    EXPECT_EQ(paragraphs("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:", 3),
              (QStringList{"Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:",
                           "ρ_{1Э_В} = H_{1Э_В} / (H_{1}/ρ_{1_В} + L_{2_В}/ρ_{2_В}), Ом м;",
                           "ρ_{1Э_В} = 3 / (2/100 + 1/300) = 128,57 Ом м."}));
    // Each value enters the next step as the line before wrote it, 6,3 and then 2,33, 21,3 and
    // then 40,96. The ratio 2,2 is s/Lв = 6,6/3 for both coefficients. The last entry is the
    // heading of the whole device, which shows that nothing stands in between; the lines under it
    // are compared at the end of the test.
    EXPECT_EQ(paragraphs("Сопротивление одного вертикального электрода:", 19),
              (QStringList{
                  "Сопротивление одного вертикального электрода:",
                  "> r_{В} = C/(2*П*L_{В}) * [ ρ_{Э_В}*(Ln(8*L_{В}/Dа_в)-1) + ρ_{H_В}*(Ln(8*L_{В}/D_{В})-1) - "
                  "ρ_{H_В}*(Ln(8*L_{В}/Dа_в)-1) ], Ом;",
                  "> r_{В} = 0,2/(2*3,142*3) * [ 140,7*(Ln(8*3/0,15)-1) + 20*(Ln(8*3/0,054)-1) - 20*(Ln(8*3/0,15)-1) ] = 6,3 Ом.",
                  "Коэффициент использования вертикальных электродов:",
                  "> η_{В} = F(N_{В}; s/L_{В});",
                  "> η_{В} = F(3; 2,2) = 0,9.",
                  "Общее сопротивление вертикальных электродов:",
                  "> R_{В} = r_{В} / (N_{В} * η_{В}), Ом;",
                  "> R_{В} = 6,3 / (3 * 0,9) = 2,33 Ом.",
                  "Сопротивление только горизонтального проводника:",
                  "> r_{Г} = ρ_{Э_Г}/(2*П*L_{Г}) * Ln[L_{Г}^{ 2}/(D_{Г}*To)], Ом;",
                  "> r_{Г} = 180,9/(2*3,142*13,2) * Ln[13,2^{ 2}/(0,02*0,5)] = 21,3 Ом.",
                  "Коэффициент использования горизонтального проводника:",
                  "> η_{Г} = F(N_{В}; s/L_{В});",
                  "> η_{Г} = F(3; 2,2) = 0,52.",
                  "Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:",
                  "> R_{Г} = r_{Г} / η_{Г}, Ом;",
                  "> R_{Г} = 21,3 / 0,52 = 40,96 Ом.",
                  "Общее сопротивление заземляющего устройства:",
              }));

    form->rdgFormulaRv->setItemIndex(1);
    calculate();
    // rв is read after the new calculation, and π comes from num::pi with that same text, so the
    // expected line follows the digits of the result and does not fix them here.
    const QString rv1 = form->partTexts().rv1;
    EXPECT_EQ(paragraphs("Сопротивление одного вертикального электрода:", 3),
              (QStringList{"Сопротивление одного вертикального электрода:",
                           "> r_{В} = C/(2*П*L_{В}) * [ ρ_{H_В}*Ln(4*L_{В}/D_{В})+0,5*(ρ_{Э_В}-ρ_{H_В})*Ln(((L_{В}^{ 2}+Da_в^{ 2}/4)^{ 1/2}"
                           "+L_{В})/((L_{В}^{ 2}+Da_в^{ 2}/4)^{ 1/2}-L_{В}))], Ом;",
                           "> r_{В} = 0,2/(2*" + num::pi(rv1) + "*3) * [ 20*Ln(4*3/0,054) + 0,5*(140,7-20)*Ln(((3^{ 2}+0,15^{ 2}/4)^{ 1/2}+3)/((3^{ 2}"
                           "+0,15^{ 2}/4)^{ 1/2}-3))] = "
                               + rv1 + " Ом."}));
    // The whole device.
    EXPECT_EQ(paragraphs("Общее сопротивление заземляющего устройства:", 3).mid(1),
              (QStringList{"> R = R_{В}*R_{Г} / (R_{В}+R_{Г}), Ом;",
                           QStringLiteral("> R = %1*%2 / (%1+%2) = %3 Ом.")
                               .arg(form->partTexts().rv, form->partTexts().rg, form->EditVS1->text())}));
}

TEST_F(HakVertReport, RowsCoefficientsAndTwoRealLayers)
{
    // Rows of 3x4; the electrodes' coefficient of layer 1 is 1,2 (its line ends "; "), the fill's 1,0.
    ASSERT_TRUE(db::exec("UPDATE params SET AllowTwoRyad = 0, MinNvManyRyad = 6"));
    // The settings exclude layouts in two rows, so the first size offered for 12 is 3x4, which the
    // report words as 3 electrodes in a row and 4 rows.
    placement(2);
    form->SpinNV->setValue(12);
    layers::LayerRows v = form->Layers->rows(TLayerGridPair::V), g = form->Layers->rows(TLayerGridPair::G);
    // Coefficient and product are separate texts of a row, so both are set to agree: 100·1,2 =
    // 120. The conductor's rows are handed back unchanged, because setRows takes both sets.
    v[0].k = "1,2";
    v[0].ro = "120";
    form->Layers->setRows(v, g);
    type(form->pFrameNap->EditPKV, "1,0");
    calculate();
    const QStringList lines = markedReport(false);
    // Only the presence of a line is checked here, not its place. The blank after "1,2;" belongs
    // to the text.
    for (const char* line :
         {"- порядок размещения электродов: ряды; количество электродов в ряду: b = 3 шт.; количество рядов: a = 4 шт.;",
          "- длина проводника: L_{Г} = [(b-1)*a + (a-1)*b] * s = [(3-1)*4 + (4-1)*3] * 6,6 = 112,2 м;",
          "- поправочный коэффициент для вертикального электрода: 1,2; ",
          "- удельное сопротивление слоя для вертикального электрода с учетом поправочного коэффициента: ρ_{1_В} = 100*1,2 = "
          "120 Ом м;",
          "- поправочный коэффициент грунта-наполнителя: Kпн_в = 1,0;",
          "ρ_{Н_В} = ρ_{H_0}*Kпн_в = 20*1,0 = 20 Ом м."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;

    // Two layers kept for the electrodes: no reduction, the real soil's ratios.
    placement(0);
    // The box leaves the conductor alone: the last expected paragraph shows that its soil is still
    // reduced to the model.
    form->chkNoCreateModel->click();
    calculate();
    // Results that the form shows are taken from its fields, so the check ties the report to the
    // form and not to fixed values; only 2/3, the first layer's 2 m over Lв, is written out. The
    // blank before the colon in one heading belongs to this report, and the picture report checked
    // below writes that heading without it.
    EXPECT_EQ(paragraphs("Двухслойный грунт для вертикального электрода не приводится к двухслойной модели земли.", 12),
              (QStringList{
                  "Двухслойный грунт для вертикального электрода не приводится к двухслойной модели земли.",
                  "",
                  "Отношение удельных сопротивлений верхнего и нижнего слоев двухслойного грунта для вертикального электрода:",
                  "ρ_{1_В}/ρ_{2_В} = " + form->EditPe1_v->text() + " / " + form->EditPe2_v->text() + " = "
                      + form->EditPe1_Pe2_v->text() + ".",
                  "Относительная глубина заложения вертикального электрода:",
                  "H_{1}/L_{B} = 2/3 = " + form->EditH_T_L_v->text() + ".",
                  "Отношение эквивалентного удельного сопротивления двухслойного грунта и удельного сопротивления его нижнего слоя "
                  "для вертикального электрода (при ρ_{1_В}/ρ_{2_В}="
                      + form->EditPe1_Pe2_v->text() + "; H_{1}/L_{B}=" + form->EditH_T_L_v->text() + "):",
                  "ρ_{Э_В}/ρ_{2_В} = " + form->EditPe_Pe2_v->text() + ".",
                  "Эквивалентное удельное сопротивление двухслойного грунта для вертикального электрода :",
                  "ρ_{Э_В} = ρ_{Э_В}/ρ_{2_В} * ρ_{2_В} = " + form->EditPe_Pe2_v->text() + "*" + form->EditPe2_v->text() + " = "
                      + form->partTexts().pev + " Ом м.",
                  "",
                  "Приведение многослойного грунта к двухслойной модели для горизонтального проводника.",
              }));
    // The pictures report keeps the shared spellings.
    EXPECT_TRUE(report(true).contains("Эквивалентное удельное сопротивление двухслойного грунта для вертикального электрода:\n"));
}

TEST_F(HakVertReport, ElectrodesEndingInsideALayerBelowTheFirst)
{
    // 1 m of 100, 2,5 m of 300, 1 m of 50, 20 m of 200: Lв 3 ends 0,5 m above the bottom of
    // layer 2; Hрасч.в 3,9 takes that rest and 0,4 m of layer 3, both marked.
    layers::LayerRows rows;
    // The coefficients are 1 and both grids get these same rows, so the given and the resulting
    // resistivities are equal.
    for (auto [soil, ro, h] : {std::tuple{"суглинок", "100", "1"}, {"супесь", "300", "2,5"}, {"глина", "50", "1"}, {"песок", "200", "20"}})
        rows.push_back({soil, ro, "1", ro, h, {}, {}});
    form->Layers->setRows(rows, rows);
    calculate();
    // The first layer counts in full and the second with 2 m of its 2,5, which gives 3/(0,01 +
    // 0,00667) = 180.
    EXPECT_EQ(paragraphs("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:", 3).mid(1),
              (QStringList{"ρ_{1Э_В} = H_{1Э_В} / (H_{1}/ρ_{1_В} + L_{2_В}/ρ_{2_В}), Ом м;",
                           "ρ_{1Э_В} = 3 / (1/100 + 2/300) = " + form->EditPe1_v->text() + " Ом м."}));
    // The model's lower layer is the stretch from 3 to 3,9 m, so its thickness in both formulas is
    // 0,5 + 0,4 = 0,9 m.
    const QStringList lower = paragraphs("Эквивалентное удельное сопротивление нижнего слоя двухслойной модели:", 3);
    // The entries are indexed below, so a heading that is not found must stop the test here.
    ASSERT_EQ(lower.size(), 3);
    // Resistivity falls from layer 2 to layer 3: the settings' formula for a fall decides the mean.
    const bool weighted = lower[1].startsWith("ρ_{2Э_В} = (");
    // The two means differ widely: weighted by thickness (150 + 20)/0,9 = 188,89, by conductivity
    // 0,9/(0,00167 + 0,008) = 93,1. The report's own formula line decides which numbers are
    // expected, so the test holds under either setting.
    EXPECT_EQ(lower[1], weighted ? "ρ_{2Э_В} = (ρ_{2_В}*H_{2}\" + ρ_{3_В}*H_{3}\") / H_{2Э_В}, Ом м;"
                                 : "ρ_{2Э_В} = H_{2Э_В} / (H_{2}\"/ρ_{2_В} + H_{3}\"/ρ_{3_В}), Ом м;");
    // ρ2э is written as its field shows it: the 2 decimals the next steps take.
    const QString head = weighted ? "ρ_{2Э_В} = (300*0,5 + 50*0,4) / 0,9 = " : "ρ_{2Э_В} = 0,9 / (0,5/300 + 0,4/50) = ";
    EXPECT_EQ(lower[2], head + form->EditPe2_v->text() + " Ом м.");
}
