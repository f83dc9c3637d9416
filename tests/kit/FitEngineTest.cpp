#include "FitEngine.h"
#include "SweepRows.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <map>

namespace {

// A toy form: named working values and a rod at the surface, R = ρ/(2πL)·ln(4L/D).
struct ToyForm {
    std::map<QString, double> values{{"L", 1}, {"K", 1}, {"p", 100}};
    std::vector<std::map<QString, double>> tried;
    int advances = 0;
    bool breakFlag = false;
    std::function<FitStep(ToyForm&)> formula = [](ToyForm& f) {
        const double L = f.values["L"], D = 0.012, rho = f.values["p"] * f.values["K"];
        if (L <= D) return FitStep::violated();
        return FitStep::result(rho / (2 * M_PI * L) * std::log(4 * L / D));
    };

    FitHooks hooks()
    {
        FitHooks h;
        h.setValue = [this](const QString& name, double v) { values[name] = v; };
        h.compute = [this] {
            tried.push_back(values);
            return formula(*this);
        };
        h.advance = [this] { ++advances; };
        h.yield = [] {};
        h.breakFlag = &breakFlag;
        return h;
    }
    std::vector<double> triedOf(const QString& name) const
    {
        std::vector<double> v;
        for (const auto& t : tried) v.push_back(t.at(name));
        return v;
    }
};

}  // namespace

TEST(FitEngine, StopsAtTheFirstRodLengthThatMeetsTheTarget)
{
    ToyForm form;
    const FitOutcome out = fit::run({{"L", 1, 5, 1}}, 30, form.hooks());
    EXPECT_EQ(out.end, FitEnd::Found);
    EXPECT_EQ(form.triedOf("L"), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_NEAR(out.r, 28.63, 0.005);
    EXPECT_EQ(form.values["L"], 4);  // the working value left for the write-back
    EXPECT_EQ(out.values, std::vector<double>{4});
    EXPECT_FALSE(out.violated);
}

TEST(FitEngine, LevelValuesFollowDirectionAndRoundingDigit)
{
    struct Case {
        FitRange range;
        std::vector<double> values;
    };
    const Case cases[] = {
        {{"K", 2, 1, 0.1}, {2, 1.9, 1.8, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1}},
        {{"L", 1, 2, 0.25}, {1, 1.25, 1.5, 1.75, 2}},
        {{"L", 0.5, 1.1, 0.3}, {0.5, 0.8, 1.1}},
        {{"p", 300, 297, 1}, {300, 299, 298, 297}},
        {{"L", 3, 3, 1}, {3}},
        {{"L", 1, 1.96, 0.5}, {1, 1.5, 2}},  // the end is rounded to the digit too
        {{"L", 1, 1.94, 0.5}, {1, 1.5}},
        // Values written with an exponent keep their decimals: the range starts at 1E-10, not 0.
        // Three steps of 100 pass 300 by 1E-10, the begin: the range still ends at 300.
        {{"S", 1e-10, 300, 100}, {1e-10, 100.0000000001, 200.0000000001, 300}},
        {{"S", 1e-10, 1e6, 250000}, {1e-10, 250000.0000000001, 500000.0000000001, 750000.0000000001, 1e6}},
        // Falling to 1E-10 in whole steps rounded to units: the last value is the end, not 0.
        {{"S", 1e6, 1e-10, 250000}, {1e6, 750000, 500000, 250000, 1e-10}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = fit::levelValues(c.range);
        EXPECT_EQ(got.size(), c.values.size()) << c.range.begin << ".." << c.range.end;
        if (got.size() != c.values.size()) continue;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.values[i]) << i;  // exact: no drift
    }
    EXPECT_EQ(fit::digits(1, 0.25), -2);
    EXPECT_EQ(fit::digits(0.125, 1), -3);
    EXPECT_EQ(fit::digits(2, 1), 0);
    EXPECT_EQ(fit::digits(1e-10, 100), -10);
}

TEST(FitEngine, RowOneIsOutermostAndInnerLevelsRestartFromTheirBegin)
{
    ToyForm form;
    form.formula = [](ToyForm&) { return FitStep::result(1000); };
    const FitOutcome out = fit::run({{"L", 1, 2, 1}, {"K", 1.2, 1, 0.1}}, 30, form.hooks());
    EXPECT_EQ(out.end, FitEnd::Exhausted);
    std::vector<std::pair<double, double>> order;
    for (const auto& t : form.tried) order.emplace_back(t.at("L"), t.at("K"));
    const std::vector<std::pair<double, double>> expected{{1, 1.2}, {1, 1.1}, {1, 1}, {2, 1.2}, {2, 1.1}, {2, 1}};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(form.advances, 6 + 2);  // every value of every level advances the gauge
    EXPECT_EQ(out.evaluations, 6);
    EXPECT_EQ(out.values, (std::vector<double>{2, 1}));
}

TEST(FitEngine, SuccessAllowsTheToleranceAboveTheTarget)
{
    const struct {
        double r;
        bool found;
    } cases[] = {{30, true}, {30.000005, true}, {29, true}, {30.00002, false}};
    for (const auto& c : cases) {
        ToyForm form;
        form.formula = [&](ToyForm&) { return FitStep::result(c.r); };
        const FitOutcome out = fit::run({{"L", 1, 1, 1}}, 30, form.hooks());
        EXPECT_EQ(out.found(), c.found) << c.r;
    }
}

TEST(FitEngine, BreakEndsAfterTheCurrentStepAndIsClearedAtStart)
{
    ToyForm form;
    form.breakFlag = true;  // left over from an earlier run
    form.formula = [](ToyForm& f) {
        if (f.tried.size() == 3) f.breakFlag = true;
        return FitStep::result(1000);
    };
    const FitOutcome out = fit::run({{"L", 1, 10, 1}}, 30, form.hooks());
    EXPECT_EQ(out.end, FitEnd::Broken);
    EXPECT_EQ(out.evaluations, 3);
    EXPECT_EQ(form.values["L"], 3);
}

TEST(FitEngine, AFailedComputationIsNeverASuccess)
{
    ToyForm form;
    int n = 0;
    // R = 0 or NaN would pass the test if the engine trusted them.
    form.formula = [&](ToyForm&) { return ++n == 1 ? FitStep::violated() : FitStep::result(std::nan("")); };
    const FitOutcome out = fit::run({{"L", 1, 2, 1}}, 30, form.hooks());
    EXPECT_EQ(out.end, FitEnd::Exhausted);
    EXPECT_TRUE(out.violated);
    EXPECT_EQ(out.r, -1000);  // no R was ever computed
}

TEST(FitEngine, StepsThatCannotAdvanceAreRefusedBeforeTheRun)
{
    EXPECT_EQ(fit::checkRanges({{"L", 1, 5, 1}, {"K", 2, 1, 0.1}, {"p", 0.0002, 0.0001, 0.0001}, {"K", 0.5, 1, 0.00005}}),
              QString());
    EXPECT_EQ(fit::checkRanges({{"Длина стержня, м", 1, 5, 0}}), "Ошибка. Шаг параметра \"Длина стержня, м\" равен 0.");
    // A number too large for the step to change it, at either end of the range.
    EXPECT_EQ(fit::checkRanges({{"L", 1, 5, 1}, {"Коэффициент поправки", 1, 1e20, 1}}),
              "Ошибка. Шаг параметра \"Коэффициент поправки\" слишком мал: значение параметра 1E20 с шагом 1 не изменяется.");
    EXPECT_FALSE(fit::checkRanges({{"K", 1e17, 1, 1}}).isEmpty());

    // Even unchecked, such a range never loops forever.
    ToyForm form;
    form.formula = [](ToyForm&) { return FitStep::result(1000); };
    const FitOutcome out = fit::run({{"K", 1e17, 2e17, 1}}, 30, form.hooks());
    EXPECT_EQ(out.end, FitEnd::Exhausted);
    EXPECT_EQ(out.evaluations, 1);
}

// Each step refused is listed in the words it was refused in (a check's, not only a missing
// coefficient's), one refused without a word as "Нарушение условий".
TEST(FitEngine, SweepListsEveryValueTriedWithViolatedSteps)
{
    ToyForm form;
    form.formula = [](ToyForm& f) {
        if (f.values["L"] < 1) return FitStep::violated();
        if (f.values["L"] < 2) return FitStep::refused("Ошибка. Длина должна быть не меньше 2 м.");
        return FitStep::result(10 / f.values["L"]);
    };
    fit::SweepRows table;
    const FitOutcome out = fit::sweep({"L", 0.5, 5, 0.5}, 4, form.hooks(), &table);
    EXPECT_TRUE(out.found());
    QStringList texts;
    for (qsizetype r = 0; r < table.size(); ++r) texts << table.text(r, 0) << table.text(r, 1);
    EXPECT_EQ(texts, (QStringList{"0,5", fit::ViolatedText, "1", "Длина должна быть не меньше 2 м", "1,5",
                                  "Длина должна быть не меньше 2 м", "2", "5", "2,5", "4"}));
    EXPECT_EQ(table.refusal(1), "Ошибка. Длина должна быть не меньше 2 м.");
    EXPECT_TRUE(table.refusal(0).isEmpty());
    EXPECT_EQ(fit::sweepFailedText("Длина стержня, м"), "Подбор параметра \"Длина стержня, м\" неудачен.");
    EXPECT_EQ(fit::fitFailedText(), "Подбор параметров неудачен.");
}

TEST(FitEngine, CountCombinationsMultipliesTheValueCounts)
{
    EXPECT_EQ(fit::countCombinations({{"K", 2, 1, 0.1}}), 11);
    EXPECT_EQ(fit::countCombinations({{"L", 1, 5, 1}, {"K", 2, 1, 0.1}}), 55);
    EXPECT_EQ(fit::countCombinations({{"L", 1, 2, 0.3}}), 4);  // Round(3.33) + 1
    EXPECT_EQ(fit::countCombinations({}), 1);
}

TEST(FitEngine, EventsRunBeforeTheFirstStepThenByTime)
{
    ToyForm form;
    int turns = 0;
    int stepsAtFirstTurn = -1;
    FitHooks hooks = form.hooks();
    hooks.yield = [&] {
        if (turns++ == 0) stepsAtFirstTurn = int(form.tried.size());
    };
    form.formula = [](ToyForm&) { return FitStep::result(1000); };
    // 20 000 steps that cost nothing: a turn of the event loop now and then, not at every step.
    const FitOutcome quick = fit::run({{"L", 1, 200, 1}, {"K", 1, 100, 1}}, 30, hooks);
    EXPECT_EQ(quick.evaluations, 20000);
    EXPECT_EQ(stepsAtFirstTurn, 0);
    EXPECT_GE(turns, 1);
    EXPECT_LT(turns, 1000);

    // Steps slower than the interval: a turn before each of them, so a break is seen at once.
    turns = 0;
    form.formula = [](ToyForm&) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() <= fit::EventInterval) {}
        return FitStep::result(1000);
    };
    hooks.yield = [&] {
        if (++turns == 3) form.breakFlag = true;  // the stop button, pressed during the third turn
    };
    const FitOutcome slow = fit::run({{"L", 1, 10, 1}}, 30, hooks);
    EXPECT_EQ(slow.end, FitEnd::Broken);
    EXPECT_EQ(slow.evaluations, 3);
}

// A failed run says how close it came, which ranges to widen and what the violated steps broke.
TEST(FitEngine, FailureDetailsNameTheClosestResultAndTheRangeToWiden)
{
    struct Case {
        const char* what;
        std::vector<FitRange> ranges;
        std::function<FitStep(ToyForm&)> formula;
        QString details;
    };
    const auto valley = [](ToyForm& f) { return FitStep::result(10 + std::fabs(f.values["L"] - 3)); };
    const auto shortRods = [](ToyForm& f) {
        if (f.values["L"] < 3) return FitStep::violated("L ≤ D");
        return FitStep::result(20 / f.values["L"]);
    };
    // The form's own checks refuse with their messages: the one refusing most steps is named.
    const auto ownChecks = [](ToyForm& f) {
        const double l = f.values["L"];
        if (l > 3) return FitStep::refused("Ошибка. Длина стержня L не должна превышать 3 м.");
        if (l < 2) return FitStep::refused("Ошибка. L должна быть не меньше 2 м.");
        return FitStep::result(20 / l);
    };
    const Case cases[] = {
        {"least R at the end of the outer range", {{"L", 1, 5, 1}, {"K", 2, 1, 0.5}}, ToyForm().formula,
         "Наименьшее полученное сопротивление 23,61 Ом при L = 5 м, K = 1; расширьте диапазон L, K."},
        {"least R inside the range: nothing to widen", {{"L", 1, 5, 1}}, valley,
         "Наименьшее полученное сопротивление 10 Ом при L = 3 м."},
        {"violated steps with their reason", {{"L", 1, 4, 1}}, shortRods,
         "Наименьшее полученное сопротивление 5 Ом при L = 4 м; расширьте диапазон L. Сочетаний, не удовлетворяющих "
         "условиям расчета: 2 из 4; чаще всего: L ≤ D."},
        // A unit with its own full stop ends the sentence: "шт.", not "шт..".
        {"a count's unit ends the sentence", {{"N", 1, 5, 1}},
         [](ToyForm& f) { return FitStep::result(10 + std::fabs(f.values["N"] - 3)); },
         "Наименьшее полученное сопротивление 10 Ом при Nв = 3 шт."},
        {"every step violated", {{"L", 1, 2, 1}}, shortRods,
         "Ни одно из проверенных сочетаний (2) не удовлетворяет условиям расчета; чаще всего: L ≤ D."},
        {"the message refusing most steps, as a clause", {{"L", 1, 6, 1}}, ownChecks,
         "Наименьшее полученное сопротивление 6,67 Ом при L = 3 м. Сочетаний, не удовлетворяющих условиям расчета: 4 из "
         "6; чаще всего: длина стержня L не должна превышать 3 м."},
    };
    for (const Case& c : cases) {
        ToyForm form;
        form.formula = c.formula;
        const FitOutcome out = fit::run(c.ranges, 1, form.hooks());
        ASSERT_EQ(out.end, FitEnd::Exhausted) << c.what;
        EXPECT_EQ(fit::failureDetails(out, c.ranges, [](const QString& name) {
                      return name == "L" ? QStringLiteral("L, м") : name == "N" ? QStringLiteral("Nв, шт.") : QString();
                  }),
                  c.details)
            << c.what;
    }
}
