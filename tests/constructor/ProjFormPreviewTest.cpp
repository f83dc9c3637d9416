// The project dialog's plan preview: what is typed is drawn once the keys stop, never once per
// key (a plan 10000 m square froze the dialog for 8 s a key and took 2 GB); "Просмотр" and
// opening the dialog draw at once.
#include "CoalescedCall.h"
#include "Messages.h"
#include "PlanPicture.h"
#include "ProjUnit.h"
#include "ZuDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ProjFormPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.fillDefaults(0);
        form.cmbPlanScale->setCurrentText(QStringLiteral("1500"));
        form.show();
    }
    // Keys typed one after another in place of the field's text, as a user types them.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // What a user waits for once the keys stop.
    void waitForPreview()
    {
        while (CoalescedCallWaits(&form)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The plan of the fields as the constructor draws it, and as the preview shows it.
    QImage planOfFields() const
    {
        const zu::ProjectSettings p = form.settings();
        return zu::DrawProjectPlan(&p, zu::Plan{});
    }
    QImage shown() const { return zu::OpaqueImage(form.preview_->plan()); }

    msg::Recorder boxes;
    zu::TProjForm form;
};

TEST_F(ProjFormPreview, KeysTypedInBothSidesAreDrawnOnceTheyStop)
{
    ASSERT_EQ(form.preview_->plan().size(), QSize(127, 127));  // drawn as it opened: 50 m at 1:1500
    type(form.EditPlanDlina, QStringLiteral("1000"));
    type(form.EditPlanShir, QStringLiteral("1000"));
    // No key drew: the keys were answered at once.
    EXPECT_EQ(form.preview_->plan().size(), QSize(127, 127));
    waitForPreview();
    EXPECT_EQ(form.preview_->plan().size(), QSize(2533, 2533));
    EXPECT_EQ(shown(), planOfFields());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
}

// "0,5" passes through "0" and "0,", which the preview's check refuses: it said so as they were
// typed.
TEST_F(ProjFormPreview, AValueTypedThroughZeroIsNotRefusedOnTheWay)
{
    type(form.EditPlanShagGrid, QStringLiteral("0,5"));
    waitForPreview();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(shown(), planOfFields());
}

// A length emptied while typing is told of once the keys stop, and the preview is blanked; the
// field keeps the keys.
TEST_F(ProjFormPreview, AnEmptiedLengthIsToldOfAndBlanksThePreview)
{
    type(form.EditPlanDlina, QString());
    QTest::keyClick(form.EditPlanDlina, Qt::Key_Backspace);
    waitForPreview();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Введите значение длины плана.")});
    EXPECT_EQ(form.preview_->plan().size(), QSize(200, 200));
    EXPECT_EQ(QApplication::focusWidget(), form.EditPlanDlina);
}

TEST_F(ProjFormPreview, ViewDrawsAtOnceAndClosingDropsADrawThatWaited)
{
    type(form.EditPlanDlina, QStringLiteral("300"));
    auto* view = form.findChild<QPushButton*>(QStringLiteral("btnViewPlan"));
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_FALSE(CoalescedCallWaits(&form));  // the draw that waited is done with
    EXPECT_EQ(shown(), planOfFields());

    type(form.EditPlanShir, QStringLiteral("70"));
    form.hide();
    EXPECT_FALSE(CoalescedCallWaits(&form));
    form.show();
    EXPECT_EQ(shown(), planOfFields());
}

// The grounding device constructor's project (the grid forms' model) takes no plan larger than a
// picture can be: it was shown cut at 16000 points without a word.
TEST_F(ProjFormPreview, APlanTooLargeToDrawIsRefused)
{
    form.cmbPlanScale->setCurrentText(QStringLiteral("25"));
    form.EditPlanShir->setText(QStringLiteral("5000"));
    EXPECT_FALSE(form.CloseQuery());
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral(
                                 "План проекта слишком велик для масштаба 1 : 25: его сторона составила бы 760000 точек "
                                 "(не более 16000). Уменьшите длину или ширину плана либо выберите более мелкий масштаб.")});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form.EditPlanShir);
    form.EditPlanShir->setText(QStringLiteral("50"));
    EXPECT_TRUE(form.CloseQuery());
}

}  // namespace

namespace {
QPoint buttonPlace(const zu::TProjForm& form, const char* name)
{
    const auto* b = form.findChild<QPushButton*>(QString::fromLatin1(name));
    return b->mapTo(&form, QPoint(0, 0));
}
}  // namespace

// The dialog keeps its place, its size and its buttons' places while the preview changes: a plan
// wider than the preview, the preview blanked, a small plan (OK went some 100 px aside as the
// preview cleared; a length of 300 widened the dialog by 250 px, and it opened so ever after).
TEST_F(ProjFormPreview, TheButtonsKeepTheirPlaceWhileThePreviewChanges)
{
    waitForPreview();
    const QPoint corner = form.pos();
    const QSize size = form.size();
    const QPoint ok = buttonPlace(form, "btnOK"), view = buttonPlace(form, "btnViewPlan");
    form.cmbPlanScale->setCurrentText(QStringLiteral("500"));
    for (const char* length : {"300", "", "20", "150"}) {
        SCOPED_TRACE(std::string("length \"") + length + '"');
        type(form.EditPlanDlina, QString::fromLatin1(length));
        if (!*length) QTest::keyClick(form.EditPlanDlina, Qt::Key_Backspace);
        waitForPreview();
        QApplication::processEvents();
        EXPECT_EQ(form.pos(), corner);
        EXPECT_EQ(form.size(), size);  // the preview scrolls what its room does not show
        EXPECT_EQ(buttonPlace(form, "btnOK"), ok);
        EXPECT_EQ(buttonPlace(form, "btnViewPlan"), view);
    }
}
