// A message box opens over the window whose action it answers, whatever the desktop says of the
// box as it maps it: a reparenting desktop first reports the screen's corner, and the placement
// of windows took that passing word for the desktop's own placement and moved the box there
// ("Нарушение уникального ключа." of the trestle's table of input resistances stood at the
// screen's top-left corner, away from the dialog it answers). The walk repeats a row of every
// table of the shell's windows and the constructors, closes the window as the user does, and
// answers each box the refusal brings.
#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "FormsWalkFixture.h"
#include "ShellWindows.h"
#include "WindowWalk.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <iostream>
#include <gtest/gtest.h>

namespace msgplacewalk {

// Where the program last put the box: the place the desktop gives it in the end.
class ProgramPlace : public QObject {
public:
    explicit ProgramPlace(QWidget* box) : QObject(box), placed(box->geometry()) { box->installEventFilter(this); }
    QRect placed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !event->spontaneous())
            placed = static_cast<QWidget*>(watched)->geometry();
        return false;
    }
};

struct Seen {
    int boxes = 0;
    QStringList windows;  // the windows the boxes answered
    QStringList astray;  // boxes not over the window they answer
};

// `act` run with every message box it brings answered as it shows: the desktop's passing report
// of the screen's corner first, then the box's owner and its place checked against `window`.
void answerBoxesOver(QWidget* window, const std::function<void()>& act, Seen& seen)
{
    QList<QMessageBox*> answered;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || answered.contains(box)) return;
        answered << box;
        auto* place = new ProgramPlace(box);
        box->windowHandle()->setPosition(0, 0);
        QApplication::processEvents();
        ++seen.boxes;
        seen.windows << window->objectName();
        const QWidget* owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        const QRect over = window->frameGeometry();
        if (owner != window || !over.contains(place->placed.center()))
            seen.astray << window->objectName() + QStringLiteral(": \"") + box->text() + QStringLiteral("\" at ") +
                               QStringLiteral("%1,%2 over %3, the window at %4,%5 %6x%7")
                                   .arg(place->placed.x())
                                   .arg(place->placed.y())
                                   .arg(owner ? owner->objectName() : QStringLiteral("nothing"))
                                   .arg(over.x())
                                   .arg(over.y())
                                   .arg(over.width())
                                   .arg(over.height());
        box->accept();
    });
    timer.start(10);
    act();
}

// A row added to each table of `window` the user may add to, as a repeat of its current row (every
// field), and the window closed: the table refuses the row (or its start), the window stays with
// it, and is closed then.
void refuseRows(QWidget* window, Seen& seen)
{
    if (window->findChildren<DbGrid*>().isEmpty()) return;
    answerBoxesOver(window, [window] {
        window->show();
        window->activateWindow();
    }, seen);
    if (!QTest::qWaitForWindowActive(window)) return;
    for (DbGrid* g : window->findChildren<DbGrid*>()) {
        DbTable* t = g->table();
        if (g->window() != window || !t || !t->isActive() || t->isEmpty() || !g->isEnabled() || g->tableModel()->readOnly())
            continue;
        QVariantList row;
        for (int i = 0; i < t->fieldCount(); ++i) row << t->value(i);
        answerBoxesOver(window, [&] {
            if (!t->append()) return;  // refused as it begins
            for (int i = 0; i < t->fieldCount(); ++i) t->setFieldValue(i, row[i]);
            window->close();
        }, seen);
        if (t->state() != DbState::Browse) t->cancel();
    }
    window->hide();
}

}  // namespace msgplacewalk

namespace {

class MessagePlaceWalk : public walk::FormsData {
protected:
    static void SetUpTestSuite()
    {
        walk::FormsData::SetUpTestSuite();
        walk::placeWindowsAsTheProgram();
    }
    msgplacewalk::Seen seen;
};

TEST_F(MessagePlaceWalk, ABoxOfARefusedRowStandsOverItsWindow)
{
    walk::eachShellWindow({}, [this](QWidget* window) { msgplacewalk::refuseRows(window, seen); });
    walk::eachConstructor([this](QWidget* window) { msgplacewalk::refuseRows(window, seen); });
    std::cout << "[ boxes    ] " << seen.boxes << " boxes of refused rows" << std::endl;
    EXPECT_TRUE(seen.windows.contains(QStringLiteral("Z05Form"))) << seen.windows.join(u' ').toStdString();
    EXPECT_TRUE(seen.astray.isEmpty()) << seen.astray.size() << " boxes:\n" << seen.astray.join(u'\n').toStdString();
}

}  // namespace
