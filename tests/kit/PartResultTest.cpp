// A partial result shown to 2 decimals keeps its number for the order and the reports, and only
// while the field still shows it: a cleared or rewritten field gives its own text.
#include "FormWidgets.h"

#include <QLineEdit>
#include <gtest/gtest.h>

TEST(PartResult, TheOrderWritesTheKeptNumberWhileTheFieldShowsIt)
{
    QLineEdit field;
    ShowPart(&field, 3.593127);
    EXPECT_EQ(field.text(), "3,59");
    EXPECT_EQ(PartText(&field), "3,593");
    ShowPart(&field, 117.444921);
    EXPECT_EQ(field.text(), "117,44");
    EXPECT_EQ(PartText(&field), "117,44");
    ShowPart(&field, 0.0359313);  // at 1 Ом·м the hundredths would leave one digit
    EXPECT_EQ(field.text(), "0,04");
    EXPECT_EQ(PartText(&field), "0,03593");

    field.clear();
    EXPECT_EQ(PartText(&field), "");
    ShowPart(&field, 52.3012);
    field.setText("52,31");  // written by another routine since
    EXPECT_EQ(PartText(&field), "52,31");
    field.setText("12,5");
    EXPECT_EQ(PartText(&field), "12,5");
}
