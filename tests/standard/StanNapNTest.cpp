// The standard device with fill in multi-layer soil: the fill's formulas and lengths, its
// checks, the form's calculation and refusals, the linked S, the store and the buffer with the
// fill's fields, fitting and sweeps of the fill, the formula pictures and the siblings.
#include "NumText.h"
#include "Database.h"
#include "DiagForm.h"
#include "SweepTable.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "HistGlubU.h"
#include "Param1Fm.h"
#include "PrNapUnt.h"
#include "SechFrame.h"
#include "StanNapNU.h"
#include "StandNFixture.h"
#include "btnFrame.h"
#include "pFrameGV.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <cmath>

namespace {

// One deep layer of 100 Ом м (both models homogeneous), five electrodes of 3 m in a row 3 m
// apart at To 0,7 with the fill's default sizes, ρ0н 20 with Кпн_в 1,5 and Кпн_г 2.
stanapn::Inputs stanNapNTestInputs()
{
    stanapn::Inputs in;
    standn::Inputs& d = in.dev;
    d.nv = 5;
    d.lv = 3;
    d.dv = 0.012;
    d.depth = 0.7;
    d.s = 3;
    d.dg = 0.01;
    // The strings read as name, ρ, correction factor, their product and thickness, so 100·1 = 100
    // is given ready-made. A test that changes ρ here has to change the product with it, as the
    // rows with 0,001 do.
    const layers::LayerRow layer{"суглинок", "100", "1", "100", "50", {}, {}};
    d.rowsV = d.rowsG = {layer};
    d.vert.kHras = 1.2;
    d.gor.kHras = 0.3;
    d.gor.hMax = 20;
    // The stub answers 0,8 for whatever table, layout, count and ratio it is asked for, so these
    // tests need no utilisation tables and a part's resistance is simply divided by 0,8.
    d.ki = [](const QString&, const QString&, int, double) { return std::optional<double>(0.8); };
    in.ro0 = 20;
    in.kv = 1.5;
    in.kg = 2;
    in.dlv = 0.15;
    in.dav = 0.25;
    in.dlg = 0.25;
    in.dag = 0.3;
    return in;
}

using StanNapN = StandNFixture<TStanNapNF>;

// Ratio tables that give 1 for equal layers over their whole range of depths.
struct StanNapNCalc : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(db::open(dir.filePath("stannapn.sqlite")));
        // The table name goes into the statement as text because SQL cannot bind an identifier;
        // the values inserted below are bound.
        for (const char* t : {"vert_2land1", "gor_2land1"})
            ASSERT_TRUE(db::exec(QStringLiteral("CREATE TABLE %1 (P1_P2 REAL, H_T_Lv REAL, Pe_P2 REAL)").arg(t)));
        // Two rows with the same Pe_P2 are enough: whatever depth lies between 0,05 and 4 finds 1
        // on both sides. The test's 100 Ом м soil therefore keeps ρэ 100, and the expected figures
        // depend on the fill's formulas alone.
        for (double h : {0.05, 4.0}) db::exec("INSERT INTO vert_2land1 VALUES (1, ?, 1)", {h});
        for (double h : {0.0, 1.0}) db::exec("INSERT INTO gor_2land1 VALUES (1, ?, 1)", {h});
    }
    void TearDown() override { db::close(); }
};

}  // namespace

TEST_F(StanNapNCalc, FillEntersTheFormulasOfBothElements)
{
    stanapn::Inputs in = stanNapNTestInputs();
    // ρэ 100 of the homogeneous soil; T 2,2, La_в 3,3, ρн_в 30; Lг 12, La_г 12,5, ρн_г 40.
    EXPECT_DOUBLE_EQ(num::round(stanapn::ElectrodeR(in, 100), 2), 24.29);
    // The third argument is Lг = (5 − 1)·3 = 12, passed in by the caller. The fill's length 12 +
    // 2·0,25 = 12,5 comes from the inputs, which is why the two formulas differ below:
    // 10,17·12,5/12 = 10,59.
    EXPECT_DOUBLE_EQ(num::round(stanapn::ConductorR(in, 100, 12), 2), 10.17);
    in.formula = stanapn::Formula::ByConductor;  // La_г/Lг times the second
    EXPECT_DOUBLE_EQ(num::round(stanapn::ConductorR(in, 100, 12), 2), 10.59);
    in.dev.placement = stand::Contour;  // La_г = Lг: both formulas alike
    // The lambda works on a copy, so `in` stays on ByConductor while the other side is calculated
    // with ByFill. The comparison is of unrounded values.
    EXPECT_DOUBLE_EQ(stanapn::ConductorR(in, 100, 12), stanapn::ConductorR([&] {
                         stanapn::Inputs b = in;
                         b.formula = stanapn::Formula::ByFill;
                         return b;
                     }(), 100, 12));

    // Each part to 2 decimals as the calculation keeps it, R of the rounded Rв and Rг.
    in = stanNapNTestInputs();
    // Compute runs the whole chain that the calls above took piece by piece: ρэ from the tables,
    // Lг from the layout, both single resistances, then the stubbed coefficients.
    const stanapn::Result r = stanapn::Compute(in);
    ASSERT_TRUE(r.ok()) << r.dev.problem.toStdString();
    EXPECT_DOUBLE_EQ(r.dev.rv1, 24.29);
    EXPECT_DOUBLE_EQ(r.dev.rg1, 10.17);
    EXPECT_DOUBLE_EQ(r.dev.rv, 6.07);   // 24,29/5/0,8
    EXPECT_DOUBLE_EQ(r.dev.rg, 12.71);  // 10,17/0,8
    // R comes from the two rounded parts: 6,07·12,71/(6,07 + 12,71) = 4,108, kept as 4,11.
    EXPECT_DOUBLE_EQ(r.dev.r, 4.11);
    // The fill's own resistivity is ρ0н times the factor of each element: 20·1,5 = 30 for the
    // electrodes and 20·2 = 40 for the conductor.
    EXPECT_DOUBLE_EQ(r.rov, 30);
    EXPECT_DOUBLE_EQ(r.rog, 40);
    EXPECT_DOUBLE_EQ(r.lav, 3.3);
    EXPECT_DOUBLE_EQ(r.lag, 12.5);
}

// ρэ of the soil is 0 within its 2 decimals (0,001 Ом м): the fill's formulas divide by it, so
// the calculation stops, naming it, and a fitting step is violated; first the electrodes', then,
// with the electrodes' soil as it was, the conductor's.
TEST_F(StanNapNCalc, AnEquivalentResistivityOfZeroIsNeverDividedBy)
{
    const layers::LayerRow tiny{"суглинок", "0,001", "1", "0,001", "50", {}, {}};
    stanapn::Inputs in = stanNapNTestInputs();
    // Only the electrodes' rows change. The conductor's soil keeps 100, so the problem reported
    // can come from the electrodes alone.
    in.dev.rowsV = {tiny};
    stanapn::Result r = stanapn::Compute(in);
    EXPECT_TRUE(r.dev.zero);
    EXPECT_EQ(r.dev.problem, standn::ZeroElectrodeResistivity());
    // The limit of 1000 is far above the R of 4,11 that the unchanged inputs give, so the step is
    // refused because of the zero and not because the requirement is missed.
    EXPECT_TRUE(stanapn::Evaluate(in, 1000, {}).violated);

    in = stanNapNTestInputs();
    in.dev.rowsG = {tiny};
    r = stanapn::Compute(in);
    EXPECT_TRUE(r.dev.zero);
    EXPECT_EQ(r.dev.problem, standn::ZeroConductorResistivity());
    // The electrodes are worked out before the conductor's guard stops the calculation, so their
    // 24,29 is already in the result. A caller must look at ok() before using the rest, since a
    // filled rv1 does not mean success.
    EXPECT_DOUBLE_EQ(r.dev.rv1, 24.29);  // the electrodes' part stands
}

TEST_F(StanNapNCalc, FillLengthsByPlacement)
{
    struct Case {
        QString placement;
        double lg, dlg, lag;
    };
    // A row has two free ends, so the fill adds dL at both: 3 + 2·0,25 = 3,5, and 3 + 2·0,1234 =
    // 3,2468 is rounded to 3,247. A contour and rows add nothing, whatever dL holds.
    for (const Case& c : {Case{stand::Row, 3, 0.25, 3.5}, Case{stand::Row, 3, 0.1234, 3.247},
                          Case{stand::Contour, 15, 0.25, 15}, Case{stand::Rows, 36, 0.25, 36}})
        EXPECT_DOUBLE_EQ(stanapn::ConductorFillLength(c.placement, c.lg, c.dlg), c.lag) << c.placement.toStdString();
    // An electrode gets dL at both ends too: 2,45 + 2·0,1234 = 2,6968, kept to 3 decimals as
    // 2,697.
    EXPECT_DOUBLE_EQ(stanapn::ElectrodeFillLength(2.45, 0.1234), 2.697);
}

TEST_F(StanNapNCalc, TheFillMayReachTheSurfaceButNotBeyond)
{
    struct Case {
        double dlv, dag;
        const char* message;
    };
    // The electrodes' top and the conductor both lie at To 0,7. dL_в is compared with that depth
    // directly, Da_г by its half: 1,4/2 = 0,7 just reaches the surface, while 1,402/2 = 0,701
    // passes it. The second row passes because 0,7004 and 1,4008/2 both round to 0,700.
    const Case cases[] = {
        {0.7, 1.4, ""},
        {0.7004, 1.4008, ""},  // equal to 3 decimals
        {0.701, 0.3,
         "Ошибка. Разность полудлин наполнителя и вертикального электрода не должна быть больше расстояния от "
         "поверхности земли до верхнего края электрода."},
        {0.15, 1.402,
         "Ошибка. Радиус наполнителя горизонтального проводника не должен быть больше глубины заложения проводника."},
    };
    for (const Case& c : cases) {
        stanapn::Inputs in = stanNapNTestInputs();
        in.dlv = c.dlv;
        in.dag = c.dag;
        EXPECT_EQ(stanapn::CheckFill(in), QString::fromUtf8(c.message)) << c.dlv << " " << c.dag;
        // The message doubles as the expected flag: an empty one means the fill is accepted.
        // Evaluate has to agree with CheckFill, otherwise fitting could settle on sizes that the
        // calculation refuses.
        EXPECT_EQ(stanapn::Evaluate(in, 100, {}).violated, *c.message != 0);
    }
}

TEST_F(StanNapNCalc, AFittingStepIsTheCalculationItself)
{
    // S/Lв 0,500002 unrounded; a lookup that tells it from 0,5 (its value to 5 decimals).
    stanapn::Inputs in = stanNapNTestInputs();
    // 1,500006/3 = 0,500002, which becomes exactly 0,5 once rounded to 5 decimals. The lookup
    // below answers 0,5 for that rounded ratio and 0,8 for the true one, so the kiv read back
    // shows which of the two was passed.
    in.dev.s = 1.500006;
    in.dev.ki = [](const QString&, const QString&, int, double ratio) { return std::optional<double>(ratio == 0.5 ? 0.5 : 0.8); };
    const stanapn::FitEval e = stanapn::Evaluate(in, 1000, {});
    ASSERT_FALSE(e.violated);
    EXPECT_TRUE(e.success);
    EXPECT_DOUBLE_EQ(e.result.dev.kiv, 0.8);
    EXPECT_DOUBLE_EQ(e.result.dev.r, stanapn::Compute(in).dev.r);
    // (5 − 1)·1,500006 = 6,000024; a length rounded to 3 decimals would read 6 here.
    EXPECT_DOUBLE_EQ(e.result.dev.lg, 6.000024);  // Lг unrounded as the calculation takes it

    in.dev.s = 1.49;  // S/Lв below 0,5: violated before any calculation
    EXPECT_TRUE(stanapn::Evaluate(in, 1000, {}).violated);
}

namespace {

// The fill of the calculation tests: ρ0н 20, Кпн_в 1,5, Кпн_г 2.
void stanNapNSetFill(TStanNapNF* form)
{
    // Plain setText is enough: the frame works out both products itself, and the form's test reads
    // 30 and 40 right after this call. Text takes the decimal comma, unlike the numbers in
    // stanNapNTestInputs.
    form->pFrameNap->EditRo0->setText("20");
    form->pFrameNap->EditPKV->setText("1,5");
    form->pFrameNap->EditPKG->setText("2");
}

}  // namespace

TEST_F(StanNapN, CalculatesWithTheFillAndShowsItsLengths)
{
    EXPECT_EQ(form->HelpContext(), 705);
    // These lengths are there before any layer is entered or calculation run, because they depend
    // on the sizes alone: 3 + 2·0,15 = 3,3.
    EXPECT_EQ(form->EditLa_v->text(), "3,3");
    EXPECT_EQ(form->EditLa_g->text(), "12,5");  // Lг 12 and 2·0,25
    EXPECT_FALSE(form->btnScore->isEnabled());   // no layers yet
    addLayer("суглинок", "100", "50");
    stanNapNSetFill(form);
    EXPECT_EQ(form->pFrameNap->EditRoV->text(), "30");
    EXPECT_EQ(form->pFrameNap->EditRoG->text(), "40");
    form->btnScore->click();
    // ASSERT rather than EXPECT: with a message box raised there is no result, and each check
    // below would fail for that same reason.
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditPe_v->text(), "100");
    EXPECT_EQ(form->EditPe_g->text(), "100");
    EXPECT_EQ(form->EditT->text(), "2,2");
    // The calculation tests get 24,29 from the same soil and fill with a diameter of 0,012. The
    // thicker electrode leaves less fill between its surface and Da_в, so its resistance is lower.
    EXPECT_EQ(form->EditRV1->text(), "23,83");  // Dв 0,016
    EXPECT_EQ(form->EditRG1->text(), "9,81");   // Dг 0,02
    // Rв 23,83/(5·0,742) = 6,42, Rг 9,81/0,313 = 31,34 and R of those two, each to 2 decimals.
    EXPECT_EQ((QStringList{form->EditKIV->text(), form->EditRV->text(), form->EditLg->text(), form->EditKIG->text(),
                           form->EditRG->text(), form->EditVS1->text()}),
              (QStringList{"0,742", "6,42", "12", "0,313", "31,34", "5,33"}));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    // Pictures are saved on request only and no check reads them. Page 0 is put back afterwards so
    // that the rest of the test runs on the same page with or without them.
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) {
        form->grab().save("/tmp/stannapn-form.png");
        form->PageControl2->setCurrentIndex(2);
        form->grab().save("/tmp/stannapn-fill.png");
        form->PageControl2->setCurrentIndex(0);
    }

    // The first formula divides by Lг; the contour's band is its conductor whatever dL_г holds.
    form->cmbFormula->setCurrentIndex(0);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is sent by
    // hand to run what a real choice would run.
    emit form->cmbFormula->activated(0);
    form->btnScore->click();
    // The fill's length in the divisor gives way to the shorter conductor: 9,81·12,5/12 = 10,22.
    EXPECT_EQ(form->EditRG1->text(), "10,22");
    pickLayout("контур");
    EXPECT_FALSE(form->Edit_dLg->isEnabled());
    EXPECT_EQ(form->EditLa_g->text(), form->EditLg->text());
    pickLayout("ряд");
    EXPECT_TRUE(form->Edit_dLg->isEnabled());

    // T as the form shows it, to 3 decimals; La_в follows Lв.
    type(form->EditLv, "2,45");
    // T = 0,7 + 2,45/2 = 1,925, and the fill's length below is 2,45 + 2·0,15 = 2,75.
    EXPECT_EQ(form->EditT->text(), "1,925");
    EXPECT_EQ(form->EditLa_v->text(), "2,75");
}

TEST_F(StanNapN, RefusesWhatTheFormulasCannotTake)
{
    addLayer("суглинок", "100", "50");
    struct Case {
        QLineEdit* TStanNapNF::*field;
        const char *text, *message;
    };
    // Rows fall into two kinds: values that must be above 0, and fills that would rise over the
    // surface with To 0,7 (0,701 directly, 1,41/2 = 0,705 by the radius). The last row is the
    // limit itself, accepted without a message and with a result.
    const Case cases[] = {
        {&TStanNapNF::EditGlub, "0", "Значение глубины заложения должно быть больше 0."},
        {&TStanNapNF::EditGlub, "-0,001", "Значение глубины заложения должно быть больше 0."},
        {&TStanNapNF::Edit_dLg, "0", "Значение разности полудлин наполнителя и горизонтального проводника должно быть больше 0."},
        {&TStanNapNF::Edit_dLv, "0,701",
         "Ошибка. Разность полудлин наполнителя и вертикального электрода не должна быть больше расстояния от "
         "поверхности земли до верхнего края электрода."},
        {&TStanNapNF::EditDa_g, "1,41",
         "Ошибка. Радиус наполнителя горизонтального проводника не должен быть больше глубины заложения проводника."},
        {&TStanNapNF::Edit_dLv, "0,7", ""},
    };
    for (const Case& c : cases) {
        QLineEdit* field = form->*c.field;
        // The old text is put back at the end of each round, so a case differs from a valid form
        // in one field only and its message cannot stem from the row before.
        const QString kept = field->text();
        field->setText(QString::fromUtf8(c.text));
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts().join("|"), QString::fromUtf8(c.message)) << c.text;
        EXPECT_EQ(form->EditVS1->text().isEmpty(), *c.message != 0) << c.text;
        field->setText(kept);
    }

    // A layer whose ρ makes ρэ 0 within its decimals: refused in the words of the guard, no result.
    form->Layers->setRows({layers::LayerRow{"суглинок", "100", "0,00001", "0,001", "50", {}, {}}},
                          form->Layers->rows(TLayerGridPair::G));
    rec.clear();
    // The electrodes' row holds 100·0,00001 = 0,001 Ом м, while the conductor's rows were handed
    // back unchanged. The message therefore has to name the vertical electrode.
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. При заданных значениях расчетная формула неприменима: эквивалентное "
                                       "удельное сопротивление грунта для вертикального электрода получается равным нулю "
                                       "в пределах точности формы. Проверьте удельное сопротивление грунта, коэффициент "
                                       "поправки, параметры вертикальных электродов и горизонтального проводника."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());

    // "ряды" without a row size cannot be started, and automatic mode says why.
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    // 7 is prime, so it has no row size, yet it is not below the smallest count of 6 set above.
    // What stops the calculation is the missing size and not the count.
    SetFieldText(form->SpinNV, "7");
    pickLayout("ряды");
    EXPECT_FALSE(form->btnScore->isEnabled());
    rec.clear();
    form->ButtonFrame1->btnAutoScore->click();
    EXPECT_EQ(rec.texts().value(0), "Ошибка. Заданное количество вертикальных электродов не может быть размещено в виде рядов.");
}

TEST_F(StanNapN, MissingCoefficientsGiveNoResultAndAViolatedStep)
{
    addLayer("суглинок", "100", "50");
    // An R of a few ohms would meet 1000 at the first length tried, so a failed fitting below can
    // only come from the missing coefficients.
    form->frmEU1->EditRtreb->setText("1000");
    const auto fitLength = [this] {
        // The handler is registered before the fitting is started, because the dialog's modal loop
        // runs inside ButtonFrame1btnPodborClick and nothing after that call is reached until the
        // dialog closes.
        testsupport::onNextModal([] {
            TParam1Fm* dlg = Param1Fm();
            dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина вертикального электрода, м", Qt::MatchExactly).value(0));
            dlg->btnAdd->click();
            dlg->btnOK->click();
        });
        form->ButtonFrame1btnPodborClick();
    };
    struct Case {
        const char *sql, *message;
    };
    // Each table missing in the order the calculation reaches them, backwards.
    for (const Case& c : {Case{"DELETE FROM kigz", "Коэффициент использования горизонтального проводника не найден. Расчет невозможен."},
                          Case{"DELETE FROM kivz", "Коэффициент использования вертикальных электродов не найден. Расчет невозможен."},
                          Case{"DELETE FROM vert_2land1", "Ошибка. В таблице коэффициентов"}}) {
        // Deletions add up from round to round. Emptying the table used last comes first, so the
        // earlier lookups still succeed; the other way round, each round would stop at vert_2land1
        // and the other two messages would never appear.
        ASSERT_TRUE(db::exec(c.sql));
        rec.clear();
        form->btnScore->click();
        ASSERT_EQ(rec.boxes().size(), 1u) << c.sql;
        // Only the beginning is compared, as details of the failed lookup may follow the sentence.
        EXPECT_TRUE(rec.texts()[0].startsWith(QString::fromUtf8(c.message))) << rec.texts()[0].toStdString();
        EXPECT_EQ(form->EditVS1->text(), "");
        EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
        rec.clear();
        fitLength();
        EXPECT_TRUE(rec.texts().join("|").startsWith("Подбор параметров неудачен.")) << c.sql;
        EXPECT_EQ(form->EditVS1->text(), "");
        // The flag must be true again after a failed fitting: the next round expects a plain
        // calculation to raise its one message box.
        EXPECT_TRUE(form->ShowKIMessages);
        form->EditLv->setText("3");  // the last length tried stays
    }
}

TEST_F(StanNapN, LinkedSpacingStaysWithinItsRatio)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *lv, *s, *typed, *lvAfter, *sAfter;
    };
    // The typed field stands and the other one moves to the nearest limit of S/Lв, 0,5 or 6: Lв 3
    // with S 1 gives S 1,5, S 30 with Lв 3 gives Lв 5. The result has 2 decimals and must stay
    // inside the limit, so S 0,0126 gives 0,0252, which rounds to 0,03 (ratio 0,42) and steps down
    // to 0,02 (0,63).
    const Case cases[] = {
        {"2", "1", "lv:3", "3", "1,5"},
        {"3", "3", "s:30", "5", "30"},
        {"3", "3", "s:1", "2", "1"},
        {"1", "3", "s:0,0126", "0,02", "0,0126"},
        {"3", "3", "s:30,03", "5,01", "30,03"},
        {"3", "0,1", "lv:0,322", "0,322", "0,17"},  // 0,161 rounds to 0,16: one step up
        {"3", "5", "lv:0,321", "0,321", "1,92"},    // 1,926 rounds to 1,93: one step down
    };
    for (const Case& c : cases) {
        form->btnScore->setFocus();  // the program's writes are no typing
        form->EditLv->setText(c.lv);
        form->EditRasV->setText(c.s);
        const QString typed = QString::fromUtf8(c.typed);
        // The part before the colon picks the field to type into and the rest is the text.
        type(typed.startsWith("lv") ? form->EditLv : form->EditRasV, typed.mid(typed.indexOf(':') + 1));
        EXPECT_EQ(form->EditLv->text(), c.lvAfter) << c.typed;
        EXPECT_EQ(form->EditRasV->text(), c.sAfter) << c.typed;
    }
}

TEST_F(StanNapN, StoreAndBufferCarryTheFill)
{
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    addLayer("суглинок", "100", "2", "1,3");
    addLayer("песок", "300", "40");
    // The second layer is marked through the link button; after loading, column 6 must show its
    // asterisk in the second row only.
    form->Layers->setCurrentRow(2);
    form->Layers->btnLink->click();
    stanNapNSetFill(form);
    form->Edit_dLv->setText("0,2");
    form->EditDa_v->setText("0,35");
    form->EditDa_g->setText("0,4");
    SetFieldText(form->SpinNV, "20");
    pickLayout("ряды");
    // The size is looked up by its text, since its index depends on which factorisations of 20 the
    // settings allow. The signal is again sent by hand, as setCurrentIndex does not emit
    // activated.
    form->cmbRazmerRyad->setCurrentIndex(form->cmbRazmerRyad->findText("5x4"));
    emit form->cmbRazmerRyad->activated(form->cmbRazmerRyad->currentIndex());
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    // This text is the reference for both ways back: the record loaded and the buffer pasted must
    // each calculate to it.
    const QString r = form->EditVS1->text();
    const QVariant kod = saveTwice("С наполнителем", "с НАПОЛНИТЕЛЕМ", 705);
    // A column name cannot be bound, so it is written into the statement, while the record's key
    // is bound.
    const auto field = [&kod](const char* name) {
        return db::scalar(QStringLiteral("SELECT %1 FROM DGlubNap0 WHERE Kod = ?").arg(QLatin1String(name)), {kod});
    };
    EXPECT_EQ(field("A").toInt(), 5);
    EXPECT_EQ(field("B").toInt(), 4);
    EXPECT_DOUBLE_EQ(field("Ro0_nap").toDouble(), 20);
    EXPECT_DOUBLE_EQ(field("Kp_nap").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(field("Kp_nap1").toDouble(), 2);
    EXPECT_DOUBLE_EQ(field("DL_v").toDouble(), 0.2);
    EXPECT_DOUBLE_EQ(field("Da_g").toDouble(), 0.4);
    EXPECT_EQ(field("Grunt_nap").toString(), form->pFrameNap->ComboGrunt->currentText());
    EXPECT_EQ(db::scalar("SELECT count(*) FROM DGlubNap2 WHERE Kod0 = ?", {kod}).toInt(), 2);
    // The buffer is filled now, before the form is changed, so the paste further down can only
    // bring back these values.
    form->ButtonFrame1btnCopyClick();

    // Load over other values: the fill and the layers come back and one calculation runs.
    form->Layers->setRows({}, {});
    pickLayout("ряд");
    form->pFrameNap->EditRo0->setText("50");
    form->Edit_dLv->setText("0,1");
    form->EditDa_g->setText("0,3");
    rec.clear();
    testsupport::onNextModal([] { HistGlubF->btnOK->click(); });
    form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->cmbRazmerRyad->currentText(), "5x4");
    EXPECT_EQ(form->pFrameNap->EditRo0->text(), "20");
    EXPECT_EQ(form->pFrameNap->EditPKG->text(), "2");
    EXPECT_EQ(form->Edit_dLv->text(), "0,2");
    EXPECT_EQ(form->EditDa_g->text(), "0,4");
    EXPECT_EQ(column(TLayerGridPair::V, 6), (QStringList{"", "*"}));
    // The calculate button is not pressed after loading, so this result comes from the load
    // itself.
    EXPECT_EQ(form->EditVS1->text(), r);

    // Paste in automatic mode: the mode stays on and the result is the copied one.
    form->Layers->setRows({}, {});
    // The diameter is changed away from the copied 0,35 so that the check after pasting cannot
    // pass on a value left over from the load.
    form->EditDa_v->setText("0,5");
    form->ButtonFrame1->btnAutoScore->click();
    rec.clear();
    form->ButtonFrame1btnPasteClick();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
    EXPECT_EQ(form->EditDa_v->text(), "0,35");
    // The first layer was added with the factor 1,3 and the second without one, which reads back
    // as 1.
    EXPECT_EQ(column(TLayerGridPair::G, 2), (QStringList{"1,3", "1"}));
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(StanNapN, FittingOffersTheFillAndWritesBackWhatItCalculated)
{
    addLayer("суглинок", "100", "50");
    stanNapNSetFill(form);
    form->btnScore->click();
    const double r3 = num::parseOr(form->EditVS1->text(), 0);
    form->frmEU1->EditRtreb->setText(num::general(r3 - 0.3));  // Lв 3 falls short, a longer one meets it
    QStringList offered;
    // `offered` is captured by reference and filled while the fitting call below is running, so it
    // is complete by the time it is compared.
    testsupport::onNextModal([&offered] {
        TParam1Fm* dlg = Param1Fm();
        for (int i = 0; i < dlg->ListBox1->count(); ++i) offered << dlg->ListBox1->item(i)->text();
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина вертикального электрода, м", Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
    QStringList expected{"Удельное сопротивление наполнителя, Ом м",
                           "Коэффициент поправки наполнителя для вертикальных электродов",
                           "Коэффициент поправки наполнителя для горизонтального проводника",
                           "Длина вертикального электрода, м", "Количество вертикальных электродов, шт.",
                           "Расстояние между вертикальными электродами, м",
                           "Разность полудлин наполнителя и вертикального электрода, м",
                           "Диаметр наполнителя для вертикального электрода, м",
                           "Разность полудлин наполнителя и горизонтального проводника, м",
                           "Диаметр наполнителя для горизонтального проводника, м"};
    offered.sort();  // the dialog lists them in order of their names
    expected.sort();
    EXPECT_EQ(offered, expected);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_EQ(form->EditLv->text(), "4");
    const QString fitted = form->EditVS1->text();
    ASSERT_FALSE(fitted.isEmpty());
    // The lengths shown follow the fitted electrode: 4 + 2·0,15 = 4,3.
    EXPECT_EQ(form->EditLa_v->text(), "4,3");
    form->btnScore->click();  // the success recalculates to itself
    EXPECT_EQ(form->EditVS1->text(), fitted);
}

TEST_F(StanNapN, SweepsOfTheFillFillTheirTables)
{
    addLayer("суглинок", "100", "50");
    form->frmEU1->EditRtreb->setText("0,01");  // never met: every value is tried
    TDiagForm* diag = DiagForm();
    testsupport::SweepTable grid;
    // The table is copied out before the dialog is closed. The same handler serves both sweeps and
    // must be registered before each one, because the sweep itself shows the dialog.
    const auto readAndClose = [&] {
        grid = testsupport::readSweepTable(diag);
        diag->btnClose->click();
    };
    whenShown(diag, readAndClose);
    form->SweepFrom(form->EditDa_v, true);
    ASSERT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.titles.value(0), "Da_в, м");
    EXPECT_GT(grid.rowCount(), 1);
    // The first value tried has to be the stored start of the range. The database writes it with a
    // point and the table shows a comma, hence the replacement.
    EXPECT_EQ(grid.cell(0, 0), db::scalar("SELECT BValue FROM rparpod1 WHERE Kod0 = 70500 AND Param = ?",
                                           {TStanNapNF::davName()})
                                    .toString()
                                    .replace('.', ','));
    EXPECT_TRUE(form->ShowKIMessages);

    // dL_г's range is stored for each formula of rг.
    form->cmbFormula->setCurrentIndex(0);
    // Index 0 is formula 1 in the name, so the range of the other formula is kept under a
    // different name.
    EXPECT_EQ(form->dlgSweepName(), "Разность полудлин наполнителя и горизонтального проводника, м (формула 1)");
    whenShown(diag, readAndClose);
    form->SweepFrom(form->Edit_dLg, true);
    EXPECT_EQ(grid.titles.value(0), "dL_г, м");
}

TEST_F(StanNapN, MethodPicturesBillAndSiblings)
{
    draw::Bitmap byLg, byLa;
    app::drawer("TStanNapNF.DrawFormulaRG1")(byLg, 1);
    app::drawer("TStanNapNF.DrawFormulaRG1")(byLa, 2);
    EXPECT_GT(byLg.width(), 100);
    EXPECT_NE(byLg.width(), byLa.width());  // "2*П*LГ" against "2*П*La_г"
    for (const char* name : {"DrawFormulaPe1_v", "DrawFormulaPe2_vByResistivity", "DrawFormulaPe2_vByConductivity",
                             "DrawFormulaPe1_g", "DrawFormulaPe2_gByResistivity", "DrawFormulaPe2_gByConductivity",
                             "DrawFormulaRV1", "DrawFormulaRV"})
        EXPECT_TRUE(bool(app::drawer(QStringLiteral("TStanNapNF.") + QLatin1String(name)))) << name;
    // R and Rг keep the height of the picture before them.
    draw::Bitmap r = byLg;
    // `r` starts as a copy of the Rг1 picture, and each drawer is handed the picture left by the
    // one before. The height must survive both calls.
    app::drawer("TStanNapNF.DrawFormulaRG")(r, 0);
    EXPECT_EQ(r.height(), byLg.height());
    app::drawer("TStanNapNF.DrawFormulaR")(r, 0);
    EXPECT_EQ(r.height(), byLg.height());

    // The bill of materials checks the lengths it reads.
    form->EditLv->setText("");
    rec.clear();
    form->ButtonFrame1->btnSpecifikation->click();
    EXPECT_EQ(rec.texts(), QStringList{"Введите значение длины вертикального электрода."});

    QStringList items;
    for (QAction* a : form->ButtonFrame1->PopupMenuScore->actions()) items << a->objectName();
    EXPECT_EQ(items, (QStringList{"popStandFrm", "popGreben2F", "popKontur2F1", "popStandFmD", "popStandNFm", "popStandNFm1"}));
}

TEST_F(StanNapN, ConstructionsFollowTheFillWhenTheSettingsSay)
{
    struct Case {
        int korNap, korGrunt;
        QLineEdit *v, *g;
    };
    TLayerGrid* lv = form->Layers->LayerGrid_v;
    TLayerGrid* lg = form->Layers->LayerGrid_g;
    // The first setting picks the source, fill or soil layers; the second picks the corrected or
    // the plain value. Without correction the fill has a single ρ0н, so both elements share one
    // field.
    const Case cases[] = {
        {1, 1, form->pFrameNap->EditRoV, form->pFrameNap->EditRoG},
        {1, 0, form->pFrameNap->EditRo0, form->pFrameNap->EditRo0},
        {0, 1, lv->EditRoMin, lg->EditRoMin},
        {0, 0, lv->EditRoMin0, lg->EditRoMin0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(db::exec("UPDATE params SET Kor_NSloy_Nap = ?, KorGrunt = ?", {c.korNap, c.korGrunt}));
        form->FormActivate();
        // The pointers are compared, not the texts: the frame has to refer to the live field, so
        // two fields that happen to hold equal values would still be told apart.
        EXPECT_EQ(form->frmSechV->RoEdit, c.v) << c.korNap << c.korGrunt;
        EXPECT_EQ(form->frmSechG->RoEdit, c.g) << c.korNap << c.korGrunt;
    }

    // The rectangular fill's design diameter goes into the fill it was asked for.
    testsupport::onNextModal([] {
        PrNapFrm()->EditA->setText("0,2");
        PrNapFrm()->EditB->setText("0,45");
        PrNapFrm()->btnOK->click();
    });
    form->BitBtn1Click();
    // √0,09 = 0,3 and 0,8·0,3 = 0,24. The electrodes' diameter below must keep its 0,25, as the
    // dialog was opened for the conductor.
    EXPECT_EQ(form->EditDa_g->text(), "0,24");  // 0,8·√(0,2·0,45)
    EXPECT_EQ(form->EditDa_v->text(), "0,25");
}

TEST_F(StanNapN, TheResultsShowTheFillLengthsWithoutAScrollBarOfTheirOwn)
{
    form->show();
    // Showing a window only queues its layout, so events are processed a few times before geometry
    // is measured.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const auto* box = form->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
    ASSERT_NE(box, nullptr);
    // A maximum of 0 means the contents fit and there is nothing to scroll.
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    // The field's corner is converted to the viewport's coordinates, since its own position is
    // relative to its parent and could not be compared with the viewport's rectangle.
    const QRect last(form->EditLa_g->mapTo(box->viewport(), QPoint()), form->EditLa_g->size());
    EXPECT_TRUE(box->viewport()->rect().contains(last)) << last.y() << " in " << box->viewport()->height();
}
