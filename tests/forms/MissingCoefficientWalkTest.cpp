// Every registered form with each coefficient table it reads emptied: "Расчет" stops with one
// message, the form's own words for a missing coefficient (where it has them) followed by the
// table and what it lacks, and shows no result; a fitting step at the same values runs the same
// lookup and is refused in the same words, the range editor gives them as the reason and the
// sweep's row shows them in place of "Нарушение условий".
#include "CalcForm.h"
#include "CoefLookup.h"
#include "Database.h"
#include "FitEngine.h"
#include "ParamFit.h"
#include "RegisteredFormWalk.h"
#include "SweepRows.h"
#include "ValidCase.h"

#include <QLineEdit>
#include <iostream>
#include <gtest/gtest.h>

namespace {

class MissingCoefficientWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite() { std::cout << "[ missing  ] " << said << " tables emptied under a form and said so\n"; }
    static inline int said = 0;
};

// The first offered parameter whose field holds a number, with that number.
std::optional<std::pair<QString, double>> missingWalkParam(TCalcForm* form)
{
    for (const auto& [offer, field] : form->fitParams(false)) {
        double v = 0;
        if (field && num::tryParse(field->text(), v)) return std::pair{offer.name, v};
    }
    return std::nullopt;
}

TEST_P(MissingCoefficientWalk, AStepSaysWhatTheCalculationSays)
{
    // Two layers of soil where the form takes them, so that the two-layer model's table is read.
    testsupport::giveValidInputs(form);
    ASSERT_TRUE(testsupport::calculatesShowingR(form, rec)) << "no valid case: " << rec.texts().join("|").toStdString();
    const auto param = missingWalkParam(form);
    for (const coef::Table* t : coef::members()) {
        SCOPED_TRACE(t->caption.toStdString());
        db::Transaction undo;
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM %1").arg(t->table)));
        rec.clear();
        form->Calculate(true);
        const QString table = QStringLiteral("В таблице коэффициентов \"%1\"").arg(t->caption);
        if (rec.texts().isEmpty() || !rec.texts().constFirst().contains(table)) {
            EXPECT_TRUE(testsupport::showsResult(form)) << rec.texts().join("|").toStdString();
            continue;  // a table the form does not read
        }
        ++said;
        ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
        const QString words = rec.texts().constFirst();
        EXPECT_TRUE(words.endsWith(QStringLiteral(": таблица пуста."))) << words.toStdString();
        EXPECT_FALSE(testsupport::showsResult(form));
        if (!param) continue;
        FitHost host = form->fitHost();
        host.start();
        host.setValue(param->first, param->second);
        const FitStep step = host.compute();
        host.ended();
        EXPECT_FALSE(step.valid);
        EXPECT_TRUE(step.missingCoefficient);
        EXPECT_EQ(step.reason, words);
        const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts(param->first, {param->second});
        ASSERT_EQ(verdicts.size(), 1u);
        EXPECT_EQ(verdicts[0], std::optional<QString>(words));
        // One row of a sweep over the value: its R cell in the words.
        fit::SweepRows rows;
        FitHost sweep = form->fitHost(true);
        FitHooks hooks;
        hooks.setValue = sweep.setValue;
        hooks.compute = sweep.compute;
        hooks.yield = [] {};
        sweep.start();
        fit::sweep({param->first, param->second, param->second, 1}, -1, hooks, &rows);
        sweep.ended();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.refusal(0), words);
        EXPECT_TRUE(rows.text(0, rows.resultColumn()).startsWith(t->caption + QStringLiteral(": таблица пуста")))
            << rows.text(0, rows.resultColumn()).toStdString();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, MissingCoefficientWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
