// Every similar calculation opens beside the form it comes from, while that form is shown
// modally from the main window as the list shows it: on the screen, clear of the form where a
// side of it has the room, owned by the form (a modal window over either blocks both), and both
// take input while the main window waits.
#include "WindowWalk.h"
#include "FormsWalkFixture.h"

#include "AllForms.h"
#include "CalcForm.h"
#include "FormData.h"
#include "FormRegistry.h"
#include "Messages.h"
#include "ScreenFit.h"
#include "btnFrame.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class SiblingWalk : public walk::FormsWalk {
protected:
    msg::Recorder rec;
};

// A button of the window's tool bar that a press reaches (none that opens a menu).
QAbstractButton* siblingWalkButton(TCalcForm* form)
{
    for (QToolButton* b : form->ButtonFrame1->findChildren<QToolButton*>())
        if (b->isVisible() && b->isEnabled() && !b->menu() && b->popupMode() != QToolButton::InstantPopup) return b;
    return nullptr;
}

// A press of the mouse on the button, as the window system delivers it: a window that a modal
// one blocks does not get it.
bool siblingWalkPressReaches(QAbstractButton* button)
{
    QWindow* window = button->window()->windowHandle();
    if (!window) return false;
    QSignalSpy pressed(button, &QAbstractButton::pressed);
    QTest::mousePress(window, Qt::LeftButton, {}, button->mapTo(button->window(), button->rect().center()));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(1, 1));  // away from it: no click
    return pressed.count() == 1;
}

// The visible calculation forms but `but`.
QList<TCalcForm*> siblingWalkShown(const QWidget* but)
{
    QList<TCalcForm*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TCalcForm*>(w); f && f != but && f->isVisible()) shown << f;
    return shown;
}

// Whether a side of the host has the room for a frame of that size between it and the room's edge.
bool siblingWalkRoomBeside(const QRect& host, const QSize& frame, const QRect& room)
{
    return room.right() - host.right() >= frame.width() || host.left() - room.left() >= frame.width() ||
           room.bottom() - host.bottom() >= frame.height() || host.top() - room.top() >= frame.height();
}

TEST_F(SiblingWalk, EverySimilarCalculationOpensBesideItsHost)
{
    QMainWindow main;
    auto* lists = new QPushButton(QStringLiteral("Расчеты"), &main);
    main.setCentralWidget(lists);
    main.show();
    int opened = 0, clear = 0;
    for (const QString& text : app::registeredForms()) {
        auto* host = qobject_cast<TCalcForm*>(app::formByListText(text));
        if (!host || host->ButtonFrame1->PopupMenuScore->actions().isEmpty()) continue;
        QTimer::singleShot(0, host, [&, host] {
            walk::settle(host);
            QMenu* menu = host->ButtonFrame1->PopupMenuScore;
            host->ButtonFrame1PopupMenuScorePopup(menu);
            for (QAction* item : menu->actions()) {
                if (!item->isVisible() || !item->isEnabled()) continue;
                SCOPED_TRACE((host->windowTitle() + " -> " + item->text()).toStdString());
                item->trigger();
                const QList<TCalcForm*> shown = siblingWalkShown(host);
                EXPECT_EQ(shown.size(), 1);
                if (shown.size() != 1) continue;
                TCalcForm* sibling = shown.first();
                walk::settle(sibling);
                ++opened;
                EXPECT_EQ(sibling->windowModality(), Qt::NonModal);
                ASSERT_TRUE(sibling->windowHandle());
                EXPECT_EQ(sibling->windowHandle()->transientParent(), host->windowHandle())
                    << "a modal window over the host would not block it";
                EXPECT_TRUE(siblingWalkPressReaches(siblingWalkButton(sibling))) << "the similar calculation takes no input";
                EXPECT_TRUE(siblingWalkPressReaches(siblingWalkButton(host))) << "the host takes no input";
                EXPECT_FALSE(siblingWalkPressReaches(lists)) << "the main window takes input beside a modal form";
                // By their frames, the title bar and borders the desktop draws.
                const QRect frame = sibling->geometry() + WindowFrameMargins(sibling);
                const QRect hostFrame = host->geometry() + WindowFrameMargins(host);
                const QRect room = ScreenArea(sibling);
                EXPECT_TRUE(room.contains(frame)) << "off the screen";
                if (siblingWalkRoomBeside(hostFrame, frame.size(), room)) {
                    ++clear;
                    EXPECT_FALSE(frame.intersects(hostFrame)) << "covers the host while a side of it has the room " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " host " << hostFrame.x() << "," << hostFrame.y() << " " << hostFrame.width() << "x" << hostFrame.height();
                }
                sibling->close();
            }
            host->close();
        });
        app::execFormByListText(text, &main);
        host->hide();
    }
    EXPECT_GT(opened, 40);
    // On a screen of 1920 x 1080 some forms leave the room beside them (at 1280 x 720 none does).
    if (walk::screen().width() >= 1900) {
        EXPECT_GT(clear, 0);
    }
}

}  // namespace
