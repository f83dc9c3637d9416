// Every registered form with a layer grid, given a layer whose Кп is 0 beside the ρ of a former
// Кп (as a stored calculation may hold it): the calculation is refused with the layer named,
// never done as if Кп were 1.
#include "CalcForm.h"
#include "RegisteredFormWalk.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "GridForms.h"
#include "LayerFill.h"
#include "LayerGrid.h"
#include "Messages.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QHash>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace layercoefwalk {

class LayerCoefficientWalk : public RegisteredFormWalk {};

}  // namespace layercoefwalk

using layercoefwalk::LayerCoefficientWalk;

TEST_P(LayerCoefficientWalk, AZeroCoefficientOfALayerIsRefusedWithTheLayerNamed)
{
    const app::CalcForm* entry = app::calcFormByRecord(GetParam());
    ASSERT_TRUE(entry);
    const QString text = entry->listText();
    if (!app::registeredForms().contains(text)) GTEST_SKIP() << "not built yet";
    auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
    if (!form) GTEST_SKIP() << "not a calculation form";
    const QList<TLayerGrid*> grids = form->findChildren<TLayerGrid*>();
    if (grids.isEmpty()) {
        form->close();
        GTEST_SKIP() << "no layer grid";
    }
    formactivation::windowActivated(form);
    testsupport::giveTwoLayers(form);
    // Forms whose defaults break a condition of their method get inputs that hold it.
    static const QHash<QString, QList<QPair<QString, QString>>> validInputs{
        {QStringLiteral("TVertSetF"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TVertSetN1F"), {{QStringLiteral("EditLv"), QStringLiteral("2")}}},
        {QStringLiteral("TGorSetN1F"), {{QStringLiteral("EditA"), QStringLiteral("5")}, {QStringLiteral("EditB"), QStringLiteral("5")}}}};
    for (const auto& [name, value] : validInputs.value(QLatin1String(form->metaObject()->className())))
        if (auto* e = form->findChild<QLineEdit*>(name)) e->setText(value);
    const auto calculates = [&] {
        rec.clear();
        form->Calculate(true);
        return form->resultField() && !form->resultField()->text().isEmpty();
    };
    ASSERT_TRUE(calculates()) << "no valid case: " << rec.texts().join("|").toStdString();

    for (TLayerGrid* grid : grids) {
        if (!grid->hasLayers()) continue;
        const int last = grid->layerCount();
        const QString kept = grid->cell(last, 2);
        grid->setCell(last, 2, QStringLiteral("0"));
        EXPECT_FALSE(calculates()) << grid->objectName().toStdString() << ": R = "
                                   << form->resultField()->text().toStdString();
        EXPECT_EQ(rec.texts().value(0),
                  QStringLiteral("Ошибка. Коэффициент поправки слоя грунта № %1 должен быть больше 0.").arg(last))
            << grid->objectName().toStdString();
        grid->setCell(last, 2, kept);
        EXPECT_TRUE(calculates()) << grid->objectName().toStdString() << ": " << rec.texts().join("|").toStdString();
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, LayerCoefficientWalk, ::testing::Range(1, 81), registeredFormName);
