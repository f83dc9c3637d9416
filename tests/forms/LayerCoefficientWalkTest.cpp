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
#include "ValidCase.h"

#include <QHash>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace layercoefwalk {

class LayerCoefficientWalk : public RegisteredFormWalk {};

}  // namespace layercoefwalk

using layercoefwalk::LayerCoefficientWalk;

TEST_P(LayerCoefficientWalk, AZeroCoefficientOfALayerIsRefusedWithTheLayerNamed)
{
    const QList<TLayerGrid*> grids = form->findChildren<TLayerGrid*>();
    if (grids.isEmpty()) {
        form->close();
        GTEST_SKIP() << "no layer grid";
    }
    testsupport::giveValidInputs(form);
    const auto calculates = [&] { return testsupport::calculatesShowingR(form, rec); };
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
