// Every command of the two constructors' menus and tool bars: without a project only what needs
// none is offered, and whatever is offered does something or says why not.
#include "KontWindowFixture.h"
#include "ZuModelCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsItem>
#include <QMenuBar>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using kontwin::KontWindow;

namespace {

// openWindow() turns these into windows: Grid and GridRods are one class set to different modes,
// Standard is the standard-device class.
enum class Window { Grid, GridRods, Standard };

struct WindowCase {
    Window window;
    const char* name;
    // Compared whole with enabledCommands(), which sorts case-sensitively, so the entries must
    // stand in that order: "N21" comes before "btnCreateProj" because capitals sort before small
    // letters.
    QStringList withoutProject;  // enabled with no project
};

const WindowCase kWindows[] = {
    {Window::Grid, "grid", {"btnCreateProj", "mnCreateProj"}},
    {Window::GridRods, "grid with electrodes", {"btnCreateProj", "mnCreateProj"}},
    // The reference commands need no project.
    {Window::Standard, "standard device", {"N21", "btnCreateProj", "mnCreateProj", "mnKI"}},
};

// A command of a menu or a tool bar.
struct Command {
    QString name;
    // commands() sets exactly one of action and button, and enabled() and run() rely on it: button
    // is used only when action is null. Both pointers belong to the window, so a Command must not
    // outlive it.
    QAction* action = nullptr;
    QToolButton* button = nullptr;
    bool enabled() const { return action ? action->isEnabled() : button->isEnabled(); }
    void run() const
    {
        if (action)
            action->trigger();
        else
            button->click();
    }
};

struct ConstructorCommands : KontWindow {
    std::unique_ptr<zu::TCreateZUF> window;
    // Has a meaning only while window is set; openWindow() tests window first, so this initial
    // value never counts as a match.
    Window shownFor = Window::Grid;
    QStringList shown;  // the dialogs a command opened, through the window or on its own

    void TearDown() override
    {
        // The window goes before the base fixture is torn down; left to the member's own
        // destructor it would outlive TearDown() and the stores' clean-up there.
        window.reset();
        KontWindow::TearDown();
    }

    // Shows a window of the given kind, keeping the present one if it is of that kind. A test that
    // needs a new object, not only a reload, resets window first.
    void openWindow(Window w)
    {
        if (window && shownFor == w) {
            // Shown again, the window loads the store afresh as after a "Модель...".
            window->close();
            window->show();
            return;
        }
        shownFor = w;
        // Destroys the old window before the next is built; assignment alone would construct the
        // new one first and have two alive at once.
        window.reset();
        if (w == Window::Standard) {
            window = std::make_unique<kont::TCreateKontF>();
        } else {
            window = std::make_unique<zu::TCreateZUF>();
            window->CreateZUTipZU = w == Window::GridRods ? zu::kModeGridElectrodes : zu::kModeGrid;
        }
        // Stands in for running the dialog: its name is noted and false is returned, so the
        // command goes on as after a refusal. It is set before show(), so a dialog raised while
        // showing is caught too.
        window->runDialog = [this](QDialog* d) {
            shown << d->objectName();
            return false;
        };
        window->show();
    }

    // Every item of the menu bar and every button of the tool bars the window shows.
    std::vector<Command> commands() const
    {
        std::vector<Command> out;
        // Calls itself for submenus, hence a std::function captured by reference. An item that
        // opens a submenu is not a command itself; only its leaves are listed.
        std::function<void(QMenu*)> items = [&](QMenu* m) {
            for (QAction* a : m->actions()) {
                if (a->menu())
                    items(a->menu());
                else if (!a->isSeparator() && a->isVisible())
                    out.push_back({a->objectName(), a, nullptr});
            }
        };
        for (QAction* a : window->findChild<QMenuBar*>("MainMenu1")->actions())
            if (a->menu())
                items(a->menu());
        for (const char* bar : {"ToolBar1", "ToolBar2"}) {
            QToolBar* t = window->findChild<QToolBar*>(bar);
            // Separators and other widgets on the bar are no QToolButton, so the cast drops them.
            // A command present in both menu and bar is listed twice, under two object names, and
            // each is tried.
            for (QAction* a : t->actions())
                if (auto* b = qobject_cast<QToolButton*>(t->widgetForAction(a)); b && a->isVisible())
                    out.push_back({b->objectName(), nullptr, b});
        }
        return out;
    }
    QStringList enabledCommands() const
    {
        QStringList on;
        for (const Command& c : commands())
            if (c.enabled())
                on << c.name;
        on.sort();
        return on;
    }

    // What the user can see of the window and what the project holds.
    QStringList state() const
    {
        // A snapshot as plain strings, taken before and after a command and compared whole. An
        // effect that shows in none of these lines counts as nothing done, so a new kind of
        // visible effect needs a line here.
        QStringList s;
        const zu::StoreTables& t = window->store().tables();
        QStringList tables{t.project, t.region, t.corners, t.object, t.conductor, t.electrode, t.fence};
        for (const auto& d : t.details)
            tables << d.table;
        for (const QString& table : tables) {
            // Read straight from the tables, so a change counts even if the window does not
            // display it. The fixed row order keeps equal contents equal as text; a NULL and an
            // empty string read the same.
            QSqlQuery q = db::query("SELECT * FROM " + db::quoted(table) + " ORDER BY rowid");
            while (q.next()) {
                QStringList row;
                for (int i = 0; i < q.record().count(); ++i)
                    row << q.value(i).toString();
                s << table + ": " + row.join('|');
            }
        }
        s << "selected " + window->selectedShape();
        for (const QString& n : window->shapeNames()) {
            const zu::TShapeItem* i = window->shapeItem(n);
            s << QStringLiteral("%1 at %2,%3 z %4").arg(n).arg(i->x()).arg(i->y()).arg(i->zValue());
        }
        for (const QLineEdit* e : window->findChildren<QLineEdit*>())
            s << e->objectName() + " " + e->text();
        for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
            s << b->objectName() + QStringLiteral(" %1 %2").arg(b->isEnabled()).arg(b->isChecked());
        for (const QAction* a : window->findChildren<QAction*>())
            s << a->objectName() + QStringLiteral(" %1").arg(a->isEnabled());
        for (const QTableWidget* g : window->findChildren<QTableWidget*>())
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (const QTableWidgetItem* i = g->item(r, c))
                        s << g->objectName() + " " + i->text();
        // Lets a command count as acting when all it does is open or close a separate window.
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                s << "window " + w->objectName();
        return s;
    }

    // Runs the command; what it did or said, empty when it did nothing and said nothing. A
    // dialog opened on its own is closed as the user would.
    QString outcome(const Command& c)
    {
        shown.clear();
        boxes.clear();
        const QStringList before = state();
        // A modal dialog run by the command itself blocks c.run() in its own event loop. The
        // zero-interval timer fires inside that loop and rejects the dialog, which lets run()
        // return; without it the test would hang.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown << d->objectName();
                d->reject();
            }
        });
        closer.start(0);
        c.run();
        closer.stop();
        // The first match wins: a command that opened a dialog and also gave a message is reported
        // by the dialog alone, and the second snapshot is taken only when neither appeared.
        if (!shown.isEmpty())
            return "dialog " + shown.join(", ");
        if (!boxes.texts().isEmpty())
            return "message " + boxes.texts().join(" | ");
        return state() != before ? QStringLiteral("changed") : QString();
    }

    // A project holding one element of each kind, an electrode off the grid: each command
    // that acts on a plan finds something to do.
    void everyKind(Window w)
    {
        zu::ProjectSettings p;
        p.name = "Подстанция";
        p.snap = 1;
        // Both stores are used through their common base, except for creating the project, where
        // the standard store also needs a device type. A failed creation becomes 0 and stops at
        // the assertion below.
        zu::ProjectStore& s = w == Window::Standard ? static_cast<zu::ProjectStore&>(kont) : store;
        const qint64 kod = w == Window::Standard ? kont.createProject(p, {kont::DeviceType::Contour, false}).value_or(0)
                                                 : s.createProject(p).value_or(0);
        ASSERT_NE(kod, 0);
        zu::Contour c = zutest::rect(5, 5, 20, 10);
        zu::PlanObject o;
        o.name = "Здание";
        o.left = 30;
        o.top = 5;
        o.L = o.S = 5;
        zu::Segment g = zutest::along(5, 10, 20);
        zu::Segment f = zutest::along(2, 2, 30);
        ASSERT_TRUE(s.addContour(kod, c) && s.addObject(kod, o) && s.addConductor(kod, g) && s.addFence(kod, f));
        // The contour starts at (5; 5) and measures 20 by 10, so its corners are (5; 5), (25; 5),
        // (25; 15) and (5; 15). The last electrode stands at 5.3 instead of 5, off the grid step
        // of 1.
        for (QPointF at : {QPointF(5, 5), QPointF(25, 5), QPointF(25, 15), QPointF(5.3, 15)}) {
            zu::Electrode e = zutest::rod(at.x(), at.y());
            ASSERT_TRUE(s.addElectrode(kod, e));
        }
    }
    void dropProjects()
    {
        // Empties both stores whichever window is in use, so nothing is left over when the tests
        // move from one kind of window to another.
        for (zu::ProjectStore* s : {static_cast<zu::ProjectStore*>(&store), static_cast<zu::ProjectStore*>(&kont)})
            for (const zu::ProjectSettings& p : s->projects())
                ASSERT_TRUE(s->deleteProject(p.kod));
    }
    // The window afresh over a fresh project, the first element of `kind` clicked.
    void freshWithSelected(Window w, zu::Kind kind)
    {
        // The store is refilled before the window is shown, because showing is what loads it. The
        // shape names are then read back from the store, as the project is new each time.
        dropProjects();
        everyKind(w);
        openWindow(w);
        const zu::Plan plan = window->store().loadPlan(window->openProject()->kod);
        QString shape;
        switch (kind) {
        case zu::Kind::Region: shape = plan.contours.front().shape; break;
        case zu::Kind::Object: shape = plan.objects.front().shape; break;
        case zu::Kind::GorProv: shape = plan.conductors.front().shape; break;
        case zu::Kind::VertElek: shape = plan.electrodes.front().shape; break;
        case zu::Kind::Ograda: shape = plan.fences.front().shape; break;
        }
        // Press and release at the same point, the middle of the shape, make a click and not a
        // drag, so the selection is made without moving the element.
        const QPoint at = window->shapeItem(shape)->sceneBoundingRect().center().toPoint();
        window->planPress(at, Qt::LeftButton, shape);
        window->planRelease(at);
        ASSERT_EQ(window->selectedShape(), shape);
    }
};

TEST_F(ConstructorCommands, WithoutAProjectOnlyWhatNeedsNoneIsOffered)
{
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(w.name);
        openWindow(w.window);
        const QStringList offered = enabledCommands();
        EXPECT_EQ(offered, w.withoutProject);
        // Goes by name, not by Command, since the window is rebuilt for each one and the old
        // pointers die with it. Projects are dropped too, in case the command before created one.
        for (const QString& name : offered) {
            dropProjects();
            window.reset();
            openWindow(w.window);
            for (const Command& c : commands())
                if (c.name == name) {
                    EXPECT_FALSE(outcome(c).isEmpty()) << name.toStdString() << " does nothing";
                }
        }
    }
}

TEST_F(ConstructorCommands, WithAProjectEveryCommandOfferedDoesSomethingOrSaysWhy)
{
    using zu::Kind;
    struct Start {
        Kind selected;
        bool calculated;  // "Расчет модели" run first, where it is offered
    };
    const Start starts[] = {{Kind::Region, false}, {Kind::Object, false}, {Kind::GorProv, false},
                            {Kind::VertElek, false}, {Kind::Ograda, false}, {Kind::Region, true}};
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(w.name);
        // Shared by all starts of one window, so each command runs once, from the first start that
        // offers it. One enabled only with an object selected is thus first met at the second
        // start.
        QSet<QString> tried;
        for (const Start& start : starts) {
            if (start.selected == Kind::VertElek && w.window == Window::Grid)
                continue;  // electrodes are not shown on a grid without them
            auto begin = [&] {
                freshWithSelected(w.window, start.selected);
                if (start.calculated)
                    window->menuItem("mnScoreProj")->trigger();
            };
            begin();
            QStringList offered;
            for (const Command& c : commands())
                if (c.enabled() && !tried.contains(c.name))
                    offered << c.name;
            for (const QString& name : offered) {
                tried << name;
                // Starts over for each command, since the one before may have moved, deleted or
                // deselected what this one needs.
                begin();
                for (const Command& c : commands())
                    if (c.name == name) {
                        EXPECT_FALSE(outcome(c).isEmpty()) << name.toStdString() << " does nothing";
                    }
            }
        }
        // Guards against a hollow pass: had the calculation not worked, the button would stay
        // disabled, never be offered, and the loop above would not notice.
        if (w.window != Window::Standard) {
            EXPECT_TRUE(tried.contains("btnViewModel")) << "the model was not calculated";
        }
    }
}

}  // namespace
