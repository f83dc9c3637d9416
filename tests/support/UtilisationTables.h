#pragma once
// The bar of a form that reads utilisation coefficients offers their tables: the button is
// enabled with its hint and opens them.
#include "KIUnit.h"
#include "TestSupport.h"
#include "btnFrame.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace testsupport {

inline void expectUtilisationTablesOpen(TButtonFrame* bar)
{
    ASSERT_TRUE(bar->btnKI->isEnabled());
    EXPECT_EQ(bar->btnKI->toolTip(), "Таблицы коэффициентов использования");
    bool shown = false;
    whenShown(TKIForm::instance(), [&shown] {
        shown = true;
        TKIForm::instance()->reject();
    });
    bar->btnKI->click();
    EXPECT_TRUE(shown);
}

}  // namespace testsupport
