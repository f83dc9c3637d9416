// The help asked for from the potentials window, which leaves no side of the screen the room for
// the help whole: on the side with the most room (or the side opposite, where that keeps it clear
// of the window's buttons), narrowed no further than its pages read, clear of the window's title
// bar and of its "Справка...", on the screen; maximised and not. It stood
// in the screen's corner, 900 px wide over the window. Run on the walks' screen and once more on
// 1024 x 600 and 1920 x 1080 (tests/CMakeLists.txt).
#include "FormsWalkFixture.h"
#include "HelpMap.h"
#include "HelpWindow.h"
#include "KartaFrm.h"
#include "PotentialsWindows.h"
#include "ScreenFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <algorithm>
#include <iostream>

namespace {

QString helpBesideRect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class HelpBesideWalk : public walk::FormsWalk {
protected:
    void SetUp() override
    {
        walk::FormsWalk::SetUp();
        help::setHelpDir(testsupport::sourceDir() + QStringLiteral("/help"));
        HelpWindow::instance().reloadContents();
    }
    void TearDown() override
    {
        HelpWindow::instance().close();
        help::setHelpDir({});
        walk::FormsWalk::TearDown();
    }

    // "Справка..." of the potentials window pressed with the help closed: where the help stands.
    void expectBeside(TKartaFrm* karta, const QString& how)
    {
        HelpWindow& w = HelpWindow::instance();
        w.close();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(karta));
        auto* button = karta->findChild<QPushButton*>(QStringLiteral("btnHelp"));
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(w.isVisible()) << how.toStdString();
        QTest::qWait(0);  // the placement's own settling, as the desktop would give it

        const QRect room = ScreenArea(karta);
        const QRect client = karta->geometry(), host = client + WindowFrameMargins(karta);
        const QRect help = w.geometry() + WindowFrameMargins(&w);
        const QRect title(host.left(), host.top(), host.width(), client.top() - host.top());
        const QRect used(button->mapToGlobal(QPoint()), button->size());
        // The room on each side (right, left, below, above), and how far the help reaches over
        // the window from the side with the most.
        const int space[4] = {room.right() - host.right(), host.left() - room.left(), room.bottom() - host.bottom(),
                              host.top() - room.top()};
        const int side = int(std::max_element(space, space + 4) - space);
        const QRect over = help.intersected(host);
        const int across = over.isEmpty() ? 0 : side < 2 ? over.width() : over.height();
        const QSize least = w.leastReadableSize().grownBy(WindowFrameMargins(&w));
        const int leastAcross = side < 2 ? least.width() : least.height();
        // Where the side with the most room would put it over the window's buttons, it may stand on
        // the side opposite, clear of them, narrowed as far.
        bool clearOfButtons = true;
        for (const QAbstractButton* b : karta->findChildren<QAbstractButton*>())
            if (b->window() == karta && b->isVisible() &&
                (qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b) || qobject_cast<const QCheckBox*>(b)) &&
                help.intersects(QRect(b->mapToGlobal(QPoint()), b->size())))
                clearOfButtons = false;
        const int reach = std::max(0, leastAcross - std::max(0, space[side]));
        const int allowed = clearOfButtons ? std::max(reach, leastAcross - std::max(0, space[side ^ 1])) : reach;
        const QFontMetrics page(w.browser()->font());
        const std::string where = how.toStdString() + ": help " + helpBesideRect(help).toStdString() + ", window " +
                                  helpBesideRect(host).toStdString() + ", screen " + helpBesideRect(room).toStdString();
        ++placed;
        const int before = faults;
        faults += !room.contains(help) + help.intersects(title) + help.intersects(used) +
                  (across > allowed) +
                  (w.browser()->viewport()->width() < page.averageCharWidth() * 40) +
                  (w.browser()->viewport()->height() < page.lineSpacing() * 20);
        EXPECT_TRUE(room.contains(help)) << where << ": off the screen";
        EXPECT_FALSE(help.intersects(title)) << where << ": over the window's title bar";
        EXPECT_FALSE(help.intersects(used)) << where << ": over \"Справка...\" " << helpBesideRect(used).toStdString();
        EXPECT_LE(across, allowed) << where << ": over the window further than the side with the most room asks"
                                   << (clearOfButtons ? " (or the side opposite, clear of its buttons)" : "");
        EXPECT_GE(w.browser()->viewport()->width(), page.averageCharWidth() * 40) << where << ": page too narrow to read";
        EXPECT_GE(w.browser()->viewport()->height(), page.lineSpacing() * 20) << where << ": page too short to read";
        if (faults != before) std::cout << "[ help     ] " << where << '\n';
        w.close();
    }

    int placed = 0, faults = 0;
};

TEST_F(HelpBesideWalk, HelpFromThePotentialsWindowStandsBesideItReadable)
{
    msg::Recorder rec;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        QAbstractButton* potentials = form ? form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial")) : nullptr;
        if (!potentials || !potentials->isVisibleTo(form)) continue;
        formactivation::windowActivated(form);
        form->show();
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << text.toStdString();
        ASSERT_TRUE(potentials->isEnabled()) << text.toStdString();
        const bool shown = testsupport::onModalOf<TKartaFrm>([potentials] { potentials->click(); }, [&](TKartaFrm* karta) {
            // Once active, placed and sized by a desktop.
            EXPECT_TRUE(QTest::qWaitForWindowActive(karta));
            expectBeside(karta, text + QStringLiteral(" / potentials"));
            karta->showMaximized();
            // Maximised once its frame covers the screen's room.
            EXPECT_TRUE(QTest::qWaitFor([karta] {
                return karta->isMaximized() && (karta->geometry() + WindowFrameMargins(karta)).contains(ScreenArea(karta));
            }));
            expectBeside(karta, text + QStringLiteral(" / potentials maximised"));
            // Closed as it was opened: the window is one for the run, and the walks after this one
            // met it maximised.
            karta->showNormal();
            static_cast<QDialog*>(karta)->reject();
        });
        EXPECT_TRUE(shown) << text.toStdString();
        form->hide();
        break;  // one potentials window is as wide as another
    }
    EXPECT_EQ(placed, 2);
    std::cout << "[ help     ] " << faults << " faults in " << placed << " placements beside the potentials window\n";
}

}  // namespace
