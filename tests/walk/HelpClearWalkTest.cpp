// The help asked for from the dialogs a user opens over a form: the range editor («Настройка
// параметров подбора.»), the norms dialog and «Настройка таблиц определения допустимого
// сопротивления…» over it, the references the form's bar opens («Грунты.», the regions, the
// materials, the corrosivity, the tables of data of the forms that have them) and «Грунты.» from
// the settings, by F1 and by "Справка...", with the help open where the last window it served left
// it and with it closed: no push button, tool button (a table's ▲ ✔ ✖, a spin button) or check box
// of the asking dialog lies under the help where the screen has a place for it at its least size
// that covers none of them (else none of the row of OK, Отмена and Справка...). On an X display under a window manager
// (scripts/help-stack-walk.sh with HELP_STACK_FILTER=HelpClearWalk.*) the window manager places
// the windows; offscreen they stand where openbox put them: on the walks' 1280 x 720 and on
// 1366 x 768 where it put the form, the range editor, the norms dialog and its tables and the help
// when the help covered «Закрыть» and «Справка...» of the tables, «Автообоснование», «Обоснование»
// and «Настройка...» of the norms dialog, «Закрыть» of the range editor, and later the range
// editor's tables' ▲ ✔ ✖ and the norms dialog's spin buttons; elsewhere centred on the window
// they were opened from, as openbox puts a dialog (on 1024 x 600 the help lay over the ▲ ✔ ✖ of the
// range editor, the regions and the deep electrodes' coefficients and over the soils' «Изменить...»,
// «Копировать» and «Вставить», on 1366 x 768 over «Сортировать по полю "Отношение"» of the tables of
// utilisation coefficients). Where the screen has no place for the help at its least size clear of
// a dialog's buttons (the corrosivity's, whose tables each have their own), it says so.
#include "BesideWindow.h"
#include "CalcForm.h"
#include "HelpOverProgram.h"
#include "Messages.h"
#include "FormRegistry.h"
#include "ParPodFm.h"
#include "ParPrUnt.h"
#include "ParRdopU.h"
#include "RUnit.h"
#include "ScreenFit.h"
#include "ShellDialogsInstalled.h"
#include "UdelUnit.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Only a program that stopped answering waits this long.
constexpr int kClearHang = 60000;
const char* const kClearForm = "Сетка из горизонтальных электродов в земле...";

QString clearRect(const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

QRect clearFrame(const QWidget* w) { return w->geometry() + WindowFrameMargins(w); }

// An X display with a window manager that says so on the root window.
bool managedDisplay()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    const char* const name = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr);
    if (!atom) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool managed = r && xcb_get_property_value_length(r) == 4;
    free(r);
    free(atom);
    return managed;
}

// The window shown, and where the desktop put it no longer changing over `looks` looks.
bool standsStill(QWidget* w, int looks)
{
    if (!QTest::qWaitFor([w] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }, kClearHang))
        return false;
    QRect was = clearFrame(w);
    for (int same = 0, round = 0; round < 100; ++round) {
        QTest::qWait(60);
        const QRect now = clearFrame(w);
        same = now == was ? same + 1 : 0;
        was = now;
        if (same == looks) return true;
    }
    return false;
}

// What the help and the asking dialog went through while the help was asked for (moves, by the
// program or the desktop; activation, showing), for the message of a placement that went wrong.
class MoveLog : public QObject {
public:
    MoveLog(QWidget* help, QWidget* dialog) : watched_{help, dialog}
    {
        clock_.start();
        for (QWidget* w : watched_) w->installEventFilter(this);
    }
    ~MoveLog() override
    {
        for (QWidget* w : watched_) w->removeEventFilter(this);
    }
    std::string text() const { return text_.isEmpty() ? std::string(" nothing") : text_.toStdString(); }
    void note(const QString& what) { text_ += QStringLiteral(" %1 ms %2;").arg(clock_.elapsed()).arg(what); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(o);
        const QString who = w == watched_[0] ? QStringLiteral("help") : QStringLiteral("dialog");
        const QString by = e->spontaneous() ? QStringLiteral("desktop") : QStringLiteral("program");
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize: note(QStringLiteral("%1 at %2 by the %3").arg(who, clearRect(w->geometry()), by)); break;
        case QEvent::WindowActivate: note(who + QStringLiteral(" active")); break;
        case QEvent::WindowDeactivate: note(who + QStringLiteral(" inactive")); break;
        case QEvent::Show: note(who + QStringLiteral(" shown")); break;
        case QEvent::Hide: note(who + QStringLiteral(" hidden")); break;
        default: break;
        }
        return false;
    }

private:
    std::array<QWidget*, 2> watched_;
    QElapsedTimer clock_;
    QString text_;
};

// Whether `room` has a place for a frame of `size` over none of `rects`: pushed left and up until
// a rectangle or the room's edge stops it, such a place has its left edge at the room's or just
// right of a rectangle, and its top at the room's or just under one.
bool roomClearOf(const QRect& room, const QSize& size, const QList<QRect>& rects)
{
    QList<int> lefts{room.left()}, tops{room.top()};
    for (const QRect& r : rects) {
        lefts << r.right() + 1;
        tops << r.bottom() + 1;
    }
    for (const int left : lefts)
        for (const int top : tops) {
            const QRect place(QPoint(left, top), size);
            if (room.contains(place) && std::none_of(rects.begin(), rects.end(), [&place](const QRect& r) { return r.intersects(place); }))
                return true;
        }
    return false;
}

// The dialog's own «Справка...».
QPushButton* helpButtonOf(QDialog* dialog)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->window() == dialog && b->text() == QStringLiteral("Справка...")) return b;
    return nullptr;
}

// Where openbox put the windows on a screen (their frames), and the help beside the window asked
// before: beside the form, over the norms dialog's buttons; beside the norms dialog, over those of
// the tables; first opened from the range editor, over its «Закрыть».
struct OpenboxPlaces {
    QSize screen;
    QRect form, norms, tables, ranges;
    QRect helpBesideForm, helpBesideNorms, helpOverRanges;
};
const OpenboxPlaces kOpenbox[] = {
    {{1366, 768},
     {86, 120, 1194, 528},
     {320, 0, 725, 733},
     {18, 34, 1326, 625},
     {301, 11, 762, 701},
     {86, 422, 902, 346},
     {732, 20, 634, 675},
     {732, 31, 634, 633}},
    {{1280, 720},
     {43, 96, 1194, 528},
     {277, 0, 725, 720},
     {0, 27, 1276, 625},
     {258, 0, 762, 701},
     {43, 374, 902, 346},
     {646, 20, 634, 662},
     {646, 20, 634, 633}},
};

class HelpClearWalk : public walk::HelpOverProgram {
protected:
    void SetUp() override
    {
        desktop = managedDisplay();
        looks = desktop ? 4 : 1;
        if (!desktop && QGuiApplication::platformName() != QLatin1String("offscreen")) GTEST_SKIP() << "an X display without a window manager";
        for (const OpenboxPlaces& p : kOpenbox)
            if (QGuiApplication::primaryScreen()->size() == p.screen) places = p;
        ready = true;
        openProgram(kClearHang);
    }
    void TearDown() override
    {
        if (!ready) return;
        closeProgram();
        if (desktop) std::cout << "[ stack    ] " << faults << " faults in " << asked << " placements on " << screenText << '\n';
    }

    // A window shown: on the desktop where the window manager put it; offscreen where openbox put
    // it, by its frame's middle across and its top (the frames are not openbox's: the room on
    // either side compares as it did), or where no place of it is known, centred on the window
    // it was opened from (`from`) and moved into the screen, as openbox puts a dialog.
    void shown(QWidget* w, const QRect& openbox, const QWidget* from = nullptr)
    {
        ASSERT_TRUE(standsStill(w, looks));
        if (desktop) return;
        const QRect frame = clearFrame(w);
        QPoint at(openbox.center().x() - frame.width() / 2, openbox.top());
        if (openbox.isNull()) {
            QRect centred(QPoint(), frame.size());
            centred.moveCenter(from ? clearFrame(from).center() : ScreenArea(w).center());
            at = FrameInside(centred, ScreenArea(w)).topLeft();
        }
        w->move(w->pos() + at - frame.topLeft());
        ASSERT_TRUE(QTest::qWaitFor([w, at] { return clearFrame(w).topLeft() == at; }, 5000)) << clearRect(clearFrame(w)).toStdString();
    }

    // The help open at `frame` (offscreen; on the desktop where it stands), or closed.
    void helpAt(const std::optional<QRect>& frame)
    {
        HelpWindow& help = HelpWindow::instance();
        if (!frame) {
            help.close();
            return;
        }
        help.show();
        help.setGeometry(*frame - WindowFrameMargins(&help));
        ASSERT_TRUE(standsStill(&help, looks));
    }

    // The help asked for from `dialog` by F1 or its "Справка...", from where `start` leaves it:
    // once placed, on the screen and over none of the dialog's buttons.
    void ask(QDialog* dialog, bool byKey, const std::optional<QRect>& start)
    {
        HelpWindow& help = HelpWindow::instance();
        helpAt(start);
        const std::string how = "«" + dialog->windowTitle().left(40).toStdString() + "» " + (byKey ? "F1" : "Справка...") +
                                (start ? ", the help open at " + clearRect(clearFrame(&help)).toStdString() : ", the help closed");
        ASSERT_TRUE(byKey || helpButtonOf(dialog)) << how << ": no «Справка...»";
        MoveLog moves(&help, dialog);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, kClearHang)) << how;
        const QList<QRect> buttons = DialogButtons(dialog);
        QRect spread;
        for (const QRect& b : buttons) spread |= b;
        moves.note(QStringLiteral("asked, the dialog at %3, its buttons within %4, the help at %5 (its frame by Qt %6) %1 over them, "
                                  "the focus in «%2»")
                       .arg(std::any_of(buttons.begin(), buttons.end(), [&help](const QRect& b) { return clearFrame(&help).intersects(b); })
                                ? QStringLiteral("lying") : QStringLiteral("not lying"),
                            QApplication::focusWidget() ? QApplication::focusWidget()->window()->windowTitle().left(30) : QString(),
                            clearRect(clearFrame(dialog)), clearRect(spread), clearRect(clearFrame(&help)), clearRect(help.frameGeometry())));
        if (byKey) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_F1);
        else QTest::mouseClick(helpButtonOf(dialog), Qt::LeftButton);
        ASSERT_TRUE(standsStill(&help, looks)) << how;
        ++asked;
        const QRect frame = clearFrame(&help), room = ScreenArea(dialog);
        const std::string where = how + ": help " + clearRect(frame).toStdString() + ", dialog " +
                                  clearRect(clearFrame(dialog)).toStdString() + ", screen " + clearRect(room).toStdString();
        const int faultsBefore = faults;
        faults += !room.contains(frame);
        EXPECT_TRUE(room.contains(frame)) << where << ": off the screen";
        // Each button by the part of it the dialog shows; clear of them all wherever the screen
        // has a place for the help at its least size that covers none of them (nor the title
        // bar), else of the row of OK, Отмена and Справка... where it has one for that.
        QList<std::pair<QString, QRect>> shownButtons;
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) {
            if (b->window() != dialog || !b->isVisible() ||
                !(qobject_cast<const QPushButton*>(b) || qobject_cast<const QCheckBox*>(b) || qobject_cast<const QToolButton*>(b)))
                continue;
            QRect r(b->mapToGlobal(QPoint()), b->size());
            for (const QWidget* p = b->parentWidget(); p; p = p->parentWidget()) r &= QRect(p->mapToGlobal(QPoint()), p->size());
            if (!r.isEmpty()) shownButtons.append({b->text().isEmpty() ? b->objectName() : b->text(), r});
        }
        const QRect dialogFrame = clearFrame(dialog);
        const QRect title(dialogFrame.left(), dialogFrame.top(), dialogFrame.width(), dialog->geometry().top() - dialogFrame.top());
        const QSize least = help.leastReadableSize().grownBy(WindowFrameMargins(&help));
        QList<QRect> all{title};
        for (const auto& [name, r] : shownButtons) all << r;
        const QRect row = DialogButtonRow(dialog);
        const bool clearOfAll = roomClearOf(room, least, all), clearOfRow = roomClearOf(room, least, {title, row});
        if (!clearOfAll)
            std::cout << "[ clear    ] " << how << ": the screen has no place of " << least.width() << "x" << least.height()
                      << " clear of the dialog's buttons" << (clearOfRow ? "" : " nor of its row of buttons") << '\n';
        for (const auto& [name, r] : shownButtons) {
            if (!clearOfAll && !(clearOfRow && row.contains(r))) continue;
            faults += frame.intersects(r);
            EXPECT_FALSE(frame.intersects(r)) << where << ": over «" << name.toStdString() << "» " << clearRect(r).toStdString();
        }
        if (faults > faultsBefore)
            std::cout << how << ": moves since asked:" << moves.text() << " the page shown "
                      << QFileInfo(help.currentPage()).fileName().toStdString() << '\n';
    }

    // By F1 and by "Справка...", each from the same start: the help open where the window asked
    // before left it (offscreen: at `open`, where given), then closed; or closed first (`closedFirst`).
    void askEveryWay(QDialog* dialog, const QRect& open, bool closedFirst = false)
    {
        HelpWindow& help = HelpWindow::instance();
        for (const bool closed : {closedFirst, !closedFirst}) {
            const std::optional<QRect> start =
                closed ? std::nullopt : std::optional<QRect>(desktop || open.isNull() ? clearFrame(&help) : open);
            for (const bool byKey : {false, true}) ask(dialog, byKey, start);
        }
    }

    // The help asked for every way from a dialog opened from `from`, which closes then.
    void walkDialog(QDialog* dialog, const QWidget* from)
    {
        shown(dialog, {}, from);
        askEveryWay(dialog, {});
        ++dialogs;
        dialog->reject();
    }

    bool desktop = false, ready = false;
    int looks = 1;  // of the window standing still: offscreen nothing moves it but the program
    OpenboxPlaces places;
    int asked = 0, faults = 0, dialogs = 0;
};

TEST_F(HelpClearWalk, RangeEditorNormsDialogAndItsTables)
{
    testsupport::ShellDialogsInstalled dialogs;
    msg::Recorder rec;
    HelpWindow& help = HelpWindow::instance();
    const bool shown = testsupport::onModalOf<TCalcForm>(
        [] { MainForm->OpenCalculationForm(QString::fromUtf8(kClearForm)); },
        [&](TCalcForm* form) {
            this->shown(form, places.form);
            // The range editor with the help not yet opened (on the desktop: in this run, maybe).
            const bool rangesShown = testsupport::onModalOf<TParPodFm>([form] { form->ButtonFrame1->btnParPodbor->click(); },
                                                                       [&](TParPodFm* ranges) {
                                                                           this->shown(ranges, places.ranges, form);
                                                                           askEveryWay(ranges, places.helpOverRanges, true);
                                                                           ranges->reject();
                                                                       });
            EXPECT_TRUE(rangesShown);
            // The help beside the form, then the norms dialog and the tables over it.
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([form] { return QApplication::activeWindow() == form; }, kClearHang));
            help.close();
            QTest::keyClick(form, Qt::Key_F1);
            ASSERT_TRUE(standsStill(&help, looks));
            auto* change = form->findChild<QPushButton*>(QStringLiteral("Button4"));
            ASSERT_TRUE(change);
            const bool normsShown = testsupport::onModalOf<TRForm>([change] { change->click(); }, [&](TRForm* norms) {
                this->shown(norms, places.norms, form);
                askEveryWay(norms, places.helpBesideForm);
                const bool tablesShown = testsupport::onModalOf<TParRdopF>([norms] { norms->btnParam->click(); }, [&](TParRdopF* tables) {
                    this->shown(tables, places.tables, norms);
                    askEveryWay(tables, places.helpBesideNorms);
                    tables->reject();
                });
                EXPECT_TRUE(tablesShown);
                norms->reject();
            });
            EXPECT_TRUE(normsShown);
            help.close();
            form->close();
        });
    EXPECT_TRUE(shown);
}

// The references the form's bar opens (the soils, the regions, the materials, the corrosivity),
// the soil's coefficients (the "..." beside its field) and the tables of data of the forms that have them.
TEST_F(HelpClearWalk, ReferencesOfTheFormsBar)
{
    testsupport::ShellDialogsInstalled installed;
    msg::Recorder rec;
    const struct {
        const char* form;  // its class; null: the grid of the walk's other case
        QList<const char*> buttons;
    } forms[] = {
        {nullptr, {"btnGrunt", "btnKP", "SpeedButton2"}},
        {"TUVertFm", {"btnMaterial", "btnKorGrunt"}},
        {"THakGorF", {"btnKI"}},
        {"TUglGorNF", {"btnKI"}},
        {"TEstakFm", {"btnKI"}},
        {"TGBFundFm", {"btnKI"}},
    };
    int expected = 0;
    for (const auto& f : forms) {
        expected += int(f.buttons.size());
        const QString text = f.form ? app::calcFormByClass(QLatin1String(f.form))->listText() : QString::fromUtf8(kClearForm);
        const bool shown = testsupport::onModalOf<TCalcForm>([&text] { MainForm->OpenCalculationForm(text); }, [&](TCalcForm* form) {
            this->shown(form, f.form ? QRect() : places.form);
            for (const char* name : f.buttons) {
                auto* button = form->findChild<QAbstractButton*>(QLatin1String(name));
                const bool usable = button && button->isVisible() && button->isEnabled();
                EXPECT_TRUE(usable) << form->objectName().toStdString() << " " << name;
                if (!usable) continue;
                const bool opened = testsupport::onModalOf<QDialog>([button] { button->click(); }, [&](QDialog* dialog) {
                    if (qobject_cast<QMessageBox*>(dialog)) return dialog->reject();
                    walkDialog(dialog, form);
                });
                EXPECT_TRUE(opened) << form->objectName().toStdString() << " " << name;
            }
            HelpWindow::instance().close();
            form->close();
        });
        EXPECT_TRUE(shown) << (f.form ? f.form : kClearForm);
    }
    EXPECT_EQ(dialogs, expected);
}

// The settings over the main window with the help open where F1 in the main window put it, and
// «Грунты.» opened from them.
TEST_F(HelpClearWalk, SettingsAndTheSoilsFromThem)
{
    testsupport::ShellDialogsInstalled installed;
    InstallSettingsDialog();
    msg::Recorder rec;
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == MainForm; }, kClearHang));
    QTest::keyClick(MainForm, Qt::Key_F1);
    ASSERT_TRUE(standsStill(&HelpWindow::instance(), looks));
    const bool shown = testsupport::onModalOf<TParPrFrm>([] { MainForm->N50Click(); }, [&](TParPrFrm* settings) {
        this->shown(settings, {}, MainForm);
        askEveryWay(settings, {});
        const bool soils = testsupport::onModalOf<TUdeForm>([settings] { settings->btnGrunt->click(); },
                                                            [&](TUdeForm* dialog) { walkDialog(dialog, settings); });
        EXPECT_TRUE(soils);
        HelpWindow::instance().close();
        settings->reject();
    });
    EXPECT_TRUE(shown);
}

}  // namespace
