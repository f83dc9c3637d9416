// Every calculation form bound to the registry, calculated at its defaults and again with every
// resistivity of its inputs multiplied by one factor: each soil's Кп, each layer's Кп (through
// the form's own layer toolbar and dialog) and the other resistivities a method holds. R and the
// equivalent resistivities shown must follow by the same factor, within what the rounded steps of
// both calculations carry (each step nudged a unit of its last digit in turn), and no more; a
// conductance rounded on its way to them fails here.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ResistivityLayers.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "GridForms.h"
#include "LayerGrid.h"
#include "LayerGridPair.h"
#include "Messages.h"
#include "NumText.h"
#include "RoundingAllowance.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Resistivities a method holds beside its soils and an editable ρэ (EditPekv), by form class.
const QHash<QString, QStringList>& otherResistivities()
{
    static const QHash<QString, QStringList> extra{
        // the upper layer and the concrete around the bolts
        {QStringLiteral("TMKFundFm"), {QStringLiteral("EditP1"), QStringLiteral("EditPb")}},
        // the sleepers, the ballast and the road bed
        {QStringLiteral("TGDPolFrm"), {QStringLiteral("EditPsh"), QStringLiteral("EditPb"), QStringLiteral("EditPp")}}};
    return extra;
}

// Inputs set before the first calculation, so that ×50 stays within the method: sleepers of
// 45 000 Ом·м would leave the largest input, and the trestle's table of Rвх ends at Rп = 10 Ом км
// (ρэ about 1 800 Ом·м).
const QHash<QString, QList<QPair<QString, QString>>>& baseInputs()
{
    static const QHash<QString, QList<QPair<QString, QString>>> base{
        {QStringLiteral("TGDPolFrm"), {{QStringLiteral("EditPsh"), QStringLiteral("10000")}}},
        {QStringLiteral("TEstakFm"), {{QStringLiteral("EditPekv"), QStringLiteral("20")}}}};
    return base;
}

// Forms whose R does not follow ρ by their method, with the part that does: the trestle's input
// resistance comes from a table over the transition resistance Rп and the length (the metal's
// own impedance Zo stays), while Rп follows ρ.
const QHash<QString, QString>& proportionalPart()
{
    static const QHash<QString, QString> part{{QStringLiteral("TEstakFm"), QStringLiteral("EditRp")}};
    return part;
}

// The equivalent resistivities a form shows beside R.
const QStringList& shownResistivities()
{
    static const QStringList names{QStringLiteral("EditPe"), QStringLiteral("EditPe_v"), QStringLiteral("EditPe_g"),
                                   QStringLiteral("EditPekv")};
    return names;
}

class ResistivityWalk : public RegisteredFormWalk {};

TEST_P(ResistivityWalk, ResistanceFollowsEveryResistivity)
{

    const QString className = QLatin1String(form->metaObject()->className());
    for (const auto& [name, value] : baseInputs().value(className))
        if (auto* e = form->findChild<QLineEdit*>(name)) e->setText(value);
    QLineEdit* result = form->resultField();
    ASSERT_TRUE(result);
    const auto calculate = [&] {
        rec.clear();
        form->Calculate(true);
        return !result->text().isEmpty();
    };
    ResistivityLayers layers(form);
    if (!calculate()) {
        // An empty layer table says what is missing: on "Расчет", or beside the grid.
        if (layers.empty()) {
            auto* score = form->findChild<QAbstractButton*>(QStringLiteral("btnScore"));
            rec.clear();
            if (score && score->isEnabled()) score->click();
            EXPECT_TRUE(!rec.boxes().empty() || layers.statusShown()) << "an empty layer table says nothing";
        }
        layers.give();
        ASSERT_TRUE(calculate()) << "the defaults do not calculate: " << rec.texts().join("|").toStdString();
    }
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    layers.keep();

    QList<QPair<QLineEdit*, QString>> inputs = soilResistivityInputs(form);
    if (auto* pekv = form->findChild<QLineEdit*>(QStringLiteral("EditPekv")); pekv && !pekv->isReadOnly())
        inputs.append({pekv, pekv->text()});
    for (const QString& name : otherResistivities().value(className)) {
        auto* e = form->findChild<QLineEdit*>(name);
        ASSERT_TRUE(e) << name.toStdString();
        inputs.append({e, e->text()});
    }
    QLineEdit* followed = result;
    if (const QString part = proportionalPart().value(className); !part.isEmpty())
        followed = form->findChild<QLineEdit*>(part);
    ASSERT_TRUE(followed);
    QList<QPair<QLineEdit*, QString>> shown{{followed, followed->text()}};
    for (const QString& name : shownResistivities())
        if (auto* e = form->findChild<QLineEdit*>(name); e && !e->text().isEmpty()) shown.append({e, e->text()});

    // Each shown value under the probe: the form calculated, the fields read; a run's nudge may
    // write into an input (a length the form derives), which is set back after it.
    const auto run = [&]() -> std::optional<std::vector<double>> {
        if (!calculate()) return std::nullopt;
        std::vector<double> values;
        for (const auto& [edit, base] : shown) values.push_back(num::parseOr(edit->text(), NAN));
        return values;
    };
    const auto inputsNow = [&] {
        QList<QPair<QLineEdit*, QString>> texts;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            if (!e->isReadOnly()) texts.append({e, e->text()});
        return texts;
    };
    const auto restorer = [](const QList<QPair<QLineEdit*, QString>>& texts) {
        return [texts] {
            for (const auto& [edit, text] : texts)
                if (edit->text() != text) edit->setText(text);
        };
    };
    const auto setScale = [&](double factor) {
        for (const auto& [edit, base] : inputs) edit->setText(resistivityScaled(base, factor));
        layers.scale(factor);
    };
    const testsupport::ProbedRun plain = testsupport::probedRun(run);
    ASSERT_TRUE(plain.values) << rec.texts().join("|").toStdString();
    const auto baseTexts = inputsNow();

    for (const double factor : {2.0, 50.0}) {
        SCOPED_TRACE(text.toStdString() + " ×" + std::to_string(int(factor)));
        setScale(factor);
        const testsupport::ProbedRun scaled = testsupport::probedRun(run);
        ASSERT_TRUE(scaled.values) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        const auto [baseSteps, steps] = testsupport::scaleDependentSteps(plain, scaled);
        const auto shifts = testsupport::nudgedShifts(run, scaled, steps, restorer(inputsNow()));
        const std::vector<double> allowed = testsupport::shiftSum(shifts, shown.size());
        // A conductance rounded on its way to a shown value cuts its digits as ρ rises.
        for (const int step : testsupport::conductanceSteps(plain, scaled, factor)) {
            const auto at = std::find(steps.begin(), steps.end(), step);
            if (at == steps.end()) continue;
            for (qsizetype i = 0; i < shown.size(); ++i)
                EXPECT_EQ(shifts[at - steps.begin()][i], 0)
                    << "a conductance " << scaled.steps[step].value << " rounded to " << scaled.steps[step].decimals
                    << " decimals moves " << shown[i].first->objectName().toStdString();
        }
        setScale(1);
        const std::vector<double> baseAllowed = testsupport::roundingAllowance(run, plain, baseSteps, restorer(baseTexts));
        for (qsizetype i = 0; i < shown.size(); ++i) {
            const double expected = (*plain.values)[i] * factor;
            const double got = (*scaled.values)[i];
            const double tolerance = allowed[i] + factor * baseAllowed[i] + 1e-12 * std::abs(expected);
            EXPECT_NEAR(got, expected, tolerance) << shown[i].first->objectName().toStdString() << " = " << got
                                                  << " at ×1 " << shown[i].second.toStdString();
        }
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ResistivityWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
