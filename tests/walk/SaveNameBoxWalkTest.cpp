// The box that asks a saved calculation's name, as every registered form opens it: its caption
// and its default name read whole on the screen.
#include "WindowWalk.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "KitData.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "btnFrame.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// What a title bar needs for a caption: the text in the widest usual title font, and room for
// the window's icon and its three buttons.
int saveBoxTitleNeed(const QString& caption)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + 4 * 24;
}

struct SaveBoxSeen {
    QString caption, defaultName;
    int width = 0, titleNeed = 0;
    QStringList clipped;
    QString other;  // a box that is not the name box
};

class SaveNameBoxWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::registerAllForms();
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
    }
    void TearDown() override { testsupport::FormData::close(); }
    testsupport::FormData data;
};

TEST_F(SaveNameBoxWalk, CaptionAndDefaultNameReadWhole)
{
    int walked = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        if (!form) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        formactivation::windowActivated(form);
        {
            msg::Recorder rec;
            if (!testsupport::giveValidCase(form, rec) || !form->ButtonFrame1->btnSave->isEnabled()) {
                ADD_FAILURE() << "no valid case: " << rec.texts().join(u'|').toStdString();
                form->close();
                continue;
            }
        }
        SaveBoxSeen seen;
        testsupport::onNextModal([&seen] {
            QWidget* box = QApplication::activeModalWidget();
            auto* input = qobject_cast<QInputDialog*>(box);
            if (!input) {
                seen.other = box->windowTitle();
            } else {
                QApplication::processEvents();  // laid out as shown
                seen.caption = input->windowTitle();
                seen.defaultName = input->textValue();
                seen.width = input->width();
                seen.titleNeed = saveBoxTitleNeed(seen.caption);
                seen.clipped = walk::clippedTexts(input);
                EXPECT_LE(input->frameGeometry().width(), walk::screen().width());
            }
            if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
        });
        form->ButtonFrame1->btnSave->click();
        EXPECT_EQ(seen.other, QString());
        EXPECT_FALSE(seen.defaultName.isEmpty());
        EXPECT_GE(seen.width, std::min(seen.titleNeed, walk::screen().width()))
            << "the caption «" << seen.caption.toStdString() << "» is cut";
        EXPECT_TRUE(seen.clipped.isEmpty()) << seen.clipped.join(u'\n').toStdString();
        form->close();
        ++walked;
    }
    EXPECT_GT(walked, 0);
}

}  // namespace
