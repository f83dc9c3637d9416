/*
 * Drives the element dialogs through their own fields and spin buttons, with no event loop, and
 * reads the results back as text. One test covers how far the down buttons go. The other walks
 * CloseQuery, the check behind OK, from refusal to acceptance, with a msg::Recorder collecting the
 * message texts.
 */
#include "ElementDialogs.h"
#include "Messages.h"
#include "SpinStep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace zu;

TEST(ElementDialogs, LengthsStepDownByTheirOwnRule)
{
    TVertElFm rod;
    TGorProvFm conductor;
    rod.EditL->setText("1");
    conductor.EditL->setText("0,5");
    rod.findChild<TSpinButton*>("btnL1")->clickDown();
    conductor.findChild<TSpinButton*>("btnL1")->clickDown();
    EXPECT_EQ(rod.EditL->text(), "0");          // an electrode's length reaches 0 (OK refuses it)
    EXPECT_EQ(conductor.EditL->text(), "0,5");  // a conductor's stays above one step
    conductor.EditX->setText("1");
    conductor.findChild<TSpinButton*>("btnX1")->clickDown();
    conductor.findChild<TSpinButton*>("btnX1")->clickDown();
    EXPECT_EQ(conductor.EditX->text(), "0");    // coordinates stop at 0
}

// The name is checked before the width, so each refusal is reached only once the fault ahead of it
// is mended. The recorder is made first because texts().last() needs a recorded message.
TEST(ElementDialogs, ChecksOfOkInOrder)
{
    msg::Recorder boxes;
    TObjectFm object;
    object.prepareAdd();
    EXPECT_FALSE(object.CloseQuery());
    EXPECT_EQ(boxes.texts().last(), "Поле \"Наименование объекта\" должно быть заполнено.");
    object.cmbName->setCurrentText("Разрядник");
    object.EditS->setText("0");
    EXPECT_FALSE(object.CloseQuery());
    EXPECT_EQ(boxes.texts().last(), "Значение ширины объекта должно быть больше 0.");
    object.EditS->setText("4");
    EXPECT_TRUE(object.CloseQuery());

    // Editing: the group is off and not checked, whatever its fields hold.
    object.chkAddGroup->setChecked(true);
    object.EditdX->setText("0");
    object.EditdY->setText("0");
    object.prepareEdit(object.input());
    EXPECT_TRUE(object.CloseQuery());
    EXPECT_EQ(object.input().count, 1);
}
