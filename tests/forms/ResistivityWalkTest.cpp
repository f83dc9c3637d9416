// Every calculation form bound to the registry, calculated at its defaults and again with every
// resistivity of its inputs multiplied by one factor: each soil's Кп, each layer's Кп (through
// the form's own layer toolbar and dialog) and the other resistivities a method holds. R and the
// equivalent resistivities shown must follow by the same factor, within the shown digits and
// 0,5 %: a rounding inside a calculation that depends on the soil's scale fails here.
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
#include "StandardForms.h"
#include "StructureForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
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

// Half a unit of the last digit the text shows, at least of the second decimal.
double resistivityHalfDigit(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    const qsizetype decimals = comma < 0 ? 0 : text.size() - comma - 1;
    return 0.5 * std::pow(10.0, -std::max<qsizetype>(decimals, 2));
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

    for (const double factor : {2.0, 50.0}) {
        SCOPED_TRACE(text.toStdString() + " ×" + std::to_string(int(factor)));
        for (const auto& [edit, base] : inputs) edit->setText(resistivityScaled(base, factor));
        layers.scale(factor);
        ASSERT_TRUE(calculate()) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        for (const auto& [edit, base] : shown) {
            const double expected = num::parseOr(base, 0) * factor;
            const double got = num::parseOr(edit->text(), 0);
            const double tolerance = factor * resistivityHalfDigit(base) + resistivityHalfDigit(edit->text()) + 0.005 * expected;
            EXPECT_NEAR(got, expected, tolerance) << edit->objectName().toStdString() << " = " << edit->text().toStdString()
                                                  << " at ×1 " << base.toStdString();
        }
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, ResistivityWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
