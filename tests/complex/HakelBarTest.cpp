// The button bar of both electrolytic forms: the utilisation coefficient tables their
// calculations read open from it, and the scheme starts at 1 : 150.
#include "HakGorU.h"
#include "HakVertU.h"
#include "HakelFixture.h"
#include "UtilisationTables.h"
#include "btnFrame.h"

#include <QComboBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

template <class Form>
class HakelBar : public HakelFixture<Form> {};

using HakelBarForms = ::testing::Types<THakGorF, THakVertF>;
TYPED_TEST_SUITE(HakelBar, HakelBarForms);

}  // namespace

TYPED_TEST(HakelBar, UtilisationTablesOpenAndTheSchemeStartsAt150)
{
    TButtonFrame* bar = this->form->ButtonFrame1;
    EXPECT_EQ(bar->cmbScale->currentText(), "150");
    testsupport::expectUtilisationTablesOpen(bar);
}
