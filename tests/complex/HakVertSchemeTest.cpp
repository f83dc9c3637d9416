// The scheme of the electrolytic electrodes: what the views decide, seen through their sizes.
#include "Database.h"
#include "HakVertFixture.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class HakVertScheme : public hakverttest::HakVertForm {
protected:
    // The main view's width for `count` electrodes `spacing` apart in a row.
    int rowWidth(int count, const char* spacing)
    {
        form->SpinNV->setValue(count);
        type(form->EditRasV, QString::fromUtf8(spacing));
        rec.clear();
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << messages();
        return schemeViews()[0].width();
    }
};

}  // namespace

TEST_F(HakVertScheme, ARowBreaksOnlyWhenItsElectrodesLeaveTheBreakClear)
{
    // At 1 : 150, 400 px at most unbroken; Lв 3, so S from 6,6 to 18.
    ASSERT_TRUE(db::exec("UPDATE params SET GraphicGorZazDlinaMax = 400"));
    form->ButtonFrame1->cmbScale->setCurrentText("150");
    // Three electrodes are never broken: 24 m stand at their 608 px, 36 m at 912 px.
    const int three = rowWidth(3, "12");
    EXPECT_EQ(rowWidth(3, "18") - three, 912 - 608);
    // Four 167 px apart leave the break clear: 19,8 m (502 px) are drawn 400 px long.
    EXPECT_EQ(rowWidth(4, "6,6") - three, 400 - 608);
    // Four 304 px apart do not: 36 m stand at their 912 px.
    EXPECT_EQ(rowWidth(4, "12") - three, 912 - 608);
}

TEST_F(HakVertScheme, AFillerBelowThePixelMinimumIsDrawnAtIt)
{
    // 0,15 m at 1 : 1500 is 0 px: the filler takes GraphicDiamNapMin, and the margins follow it.
    form->ButtonFrame1->cmbScale->setCurrentText("1500");
    ASSERT_TRUE(db::exec("UPDATE params SET GraphicDiamNapMin = 10"));
    const int narrow = rowWidth(3, "6,6");
    ASSERT_TRUE(db::exec("UPDATE params SET GraphicDiamNapMin = 30"));
    const int wide = rowWidth(3, "6,6");
    EXPECT_GT(wide, narrow);
}
