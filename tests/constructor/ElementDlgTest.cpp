/*
 * Checks four element dialogs (object, conductor, electrode, fence section) by setting their
 * widgets and calling the methods behind their buttons. The tests cover the down buttons' lower
 * limits, the order of the checks on closing, the preview of a group, and each dialog's texts and
 * least size. Widgets without a public member are found by object name, so renaming one leaves
 * findChild with null and the test dereferences it.
 */
#include "GorProvU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "VertElU.h"
#include "Messages.h"
#include "SpinStep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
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
    // The first click takes 1 to 0 and the second must leave it there, so the pair shows a stop at
    // 0 and no negative value.
    conductor.EditX->setText("1");
    conductor.findChild<TSpinButton*>("btnX1")->clickDown();
    conductor.findChild<TSpinButton*>("btnX1")->clickDown();
    EXPECT_EQ(conductor.EditX->text(), "0");    // coordinates stop at 0
}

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
    // Zero offsets would put all the members in one place. They are set on purpose, so that
    // closing succeeds only if editing skips the group's checks, and the count still comes out as
    // 1.
    object.EditdX->setText("0");
    object.EditdY->setText("0");
    object.prepareEdit(object.input());
    EXPECT_TRUE(object.CloseQuery());
    EXPECT_EQ(object.input().count, 1);
}

TEST(ElementDialogs, APreviewedGroupShowsOnePictureWithItsHintPerMember)
{
    msg::Recorder boxes;
    TVertElFm rod;
    // The plan is at 1 : 500 with a snap step of 1 m, and it has to be set before the preview
    // because both values decide where the marks fall.
    rod.setPlan(500, 1, PlainPainting(QSize(400, 400), Qt::white), QImage(400, 20, QImage::Format_RGB32),
                QImage(20, 400, QImage::Format_RGB32));
    rod.prepareAdd();
    rod.EditX->setText("5");
    rod.EditY->setText("2");
    rod.EditL->setText("3");
    rod.chkAddGroup->setChecked(true);
    rod.spnKol->setValue(3);
    rod.EditdX->setText("2,4");
    rod.EditdY->setText("0");
    ASSERT_TRUE(rod.preview());
    const QList<PreviewMark> members = rod.preview_->marks();
    ASSERT_EQ(members.size(), 3);
    // Members after the first land on the snap step: 7,4 → 7, 9,8 → 10.
    EXPECT_TRUE(members[1].hint.contains("Х=7 м, Y=2 м"));
    // The offset is counted from the first member's typed position, not from the snapped
    // neighbour: 5 + 2 · 2,4 = 9,8 gives 10, while 7 + 2,4 = 9,4 would give 9.
    EXPECT_TRUE(members[2].hint.contains("Х=10 м, Y=2 м"));
    // The expected pixels come to about 7,6 per metre: 5 m gives 38, and 2 m gives 15,2, shown as
    // 15.
    EXPECT_EQ(members[0].rect.center(), QPoint(38, 15));  // centred on (5; 2) at 1 : 500
    rod.EditL->setText("4");  // any change drops the preview
    EXPECT_TRUE(rod.preview_->marks().isEmpty());
}

TEST(ElementDialogs, EachNamesItsPanelsAndPreviewAndKeepsItsLeastSize)
{
    TObjectFm object;
    TGorProvFm conductor;
    TVertElFm rod;
    TOgradaFm fence;
    struct Case {
        TElementDlg* dialog;
        const char *single, *group, *hint;
        QSize least;
    };
    for (const Case& c : {
             Case{&object, "Одиночный объект.", "Группа объектов.",
                  "Предварительный просмотр размещения объектов на схеме", {800, 610}},
             Case{&conductor, "Одиночный горизонтальный проводник.", "Группа горизонтальных проводников.",
                  "Предварительный просмотр размещения горизонтальных проводников на схеме", {740, 550}},
             Case{&rod, "Одиночный вертикальный электрод.", "Группа вертикальных электродов.",
                  "Предварительный просмотр размещения вертикальных электродов на схеме", {740, 510}},
             Case{&fence, "Одиночный участок ограждения.", "Группа участков ограждения.",
                  "Предварительный просмотр размещения участков ограждения на схеме", {740, 550}},
         }) {
        SCOPED_TRACE(c.single);
        EXPECT_EQ(c.dialog->findChild<QLabel*>("lblSingle")->text(), c.single);
        EXPECT_EQ(c.dialog->findChild<QLabel*>("lblGroup")->text(), c.group);
        EXPECT_EQ(c.dialog->findChild<QPushButton*>("btnPreview")->toolTip(), c.hint);
        EXPECT_EQ(c.dialog->minimumSize(), c.least);
        // Qt holds a resize to the widget's minimum size, so asking for 100 × 100 must end at
        // exactly the least size.
        c.dialog->resize(100, 100);
        EXPECT_EQ(c.dialog->size(), c.least);
    }
}
