// Every built calculation form (through the registry, so a form added later is walked without
// a line here) and every shell window fits the screen and shows no clipped text.
#include "WindowWalk.h"
#include "FormsWalkFixture.h"

#include "ShellWindows.h"
#include "ShellDialogsInstalled.h"
#include "FormData.h"
#include "AboutUnit.h"
#include "CompUnit.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "CalcForm.h"
#include "DataUnit.h"
#include "GorProvU.h"
#include "InsVertGU.h"
#include "InsVertU.h"
#include "MessageU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "OpenUnit.h"
#include "RegionUn.h"
#include "SdvigU.h"
#include "VertElU.h"
#include "VertEqU.h"
#include "ViewModelU.h"
#include "DlgCommon.h"
#include "DiagForm.h"
#include "AllForms.h"
#include "FormRegistry.h"
#include "HelpUnit.h"
#include "HelpWindow.h"
#include "HistGlubU.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"
#include "InputChecks.h"
#include "LayoutChecks.h"
#include "KIUnit.h"
#include "KartaFrm.h"
#include "KorGrUnt.h"
#include "KontStore.h"
#include "MainUnt.h"
#include "MemoUnit.h"
#include "Messages.h"
#include "PUnit.h"
#include "ParPodFm.h"
#include "ParPrUnt.h"
#include "ParRdopU.h"
#include "Param1Fm.h"
#include "ParamUnt.h"
#include "PekvUnit.h"
#include "PodborFm.h"
#include "PokrutUn.h"
#include "PoprUnit.h"
#include "PrNapUnt.h"
#include "PrimUnit.h"
#include "RUnit.h"
#include "RaionUnt.h"
#include "ReportWindow.h"
#include "RoIncUnt.h"
#include "SelKontU.h"
#include "ScreenFit.h"
#include "btnFrame.h"
#include "SelRazUn.h"
#include "SpecUnit.h"
#include "StalUnit.h"
#include "SubMenuU.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "UViewShem.h"
#include "UdelUnit.h"
#include "ValidCase.h"
#include "Ugl_Ki_U.h"
#include "Upr_dopU.h"
#include "Z05Unit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>
#include <QDir>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace {

class WindowWalk : public walk::FormsWalk {
protected:
    // Shows the window as the user would see it, checks it (and runs `more` on it) and hides it
    // again.
    void walk(QWidget* window, const std::function<void()>& more = {})
    {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString() + " " + window->windowTitle().toStdString());
        window->show();
        walk::settle(window);
        // Its frame (title bar and borders) on the screen too, at its smallest and as it opened.
        const QMargins frame = WindowFrameMargins(window);
        const QSize minimum = walk::minimumOf(window).grownBy(frame);
        EXPECT_LE(minimum.width(), walk::screen().width());
        EXPECT_LE(minimum.height(), walk::screen().height());
        expectOnScreen(window, "opened");
        // The checks below read the window without changing it: its pages are turned to once for all.
        const bool room = !walk::smallScreen();
        QList<walk::Check> checks{walk::clippedTexts, walk::cutControls, walk::croppedPictures, walk::tablesHidingColumns, walk::sidewaysScrolls};
        if (room)
            checks << walk::sidewaysTexts << walk::lowTextBoxes << walk::hiddenColumnsAndTitles
                   << walk::hintsApart << walk::wrappedWithRoomToSpare << walk::lastWordsAlone
                   << walk::squeezedBesideEmptyBands << walk::scrollingWhileRoomToGrow << walk::emptyBandsWhileScrolling
                   << walk::orderOutOfView << walk::scrollingInScrollingBody;
        const QList<QStringList> found = walk::together(window, checks);
        const QStringList clipped = joined(found, 0, 4);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        const QStringList& sideways = found[4];
        EXPECT_TRUE(sideways.isEmpty()) << "opened: " << sideways.join(u'\n').toStdString();
        // On a screen with the room the program is made for: nothing to scroll sideways, text
        // boxes of four lines at least, tables to fill and tab titles whole, range hints beside
        // their fields, no label wrapped that the room shows whole, nor one leaving its last word
        // alone, no caption squeezed into three lines beside room left empty, no text box or panel
        // scrolling while its window has the room to show it whole. A smaller screen may scroll a
        // body sideways.
        if (room) {
            const QStringList texts = joined(found, 5, found.size());
            EXPECT_TRUE(texts.isEmpty()) << "opened: " << texts.join(u'\n').toStdString();
            // Spin buttons beside their fields, the rows of a column lined up, captions whole and
            // with what they name.
            const QStringList apart = walk::spinsApart(window) + walk::rowsOffset(window) + walk::splitCaptions(window) +
                                      walk::untidyCaptions(window);
            EXPECT_TRUE(apart.isEmpty()) << apart.join(u'\n').toStdString();
        }
        const QStringList jumps = walk::unlikePages(window);
        EXPECT_TRUE(jumps.isEmpty()) << jumps.join(u'\n').toStdString();
        // For a look by eye: TOLMAR_SHOTS=/tmp/shots build/test/bin/test_walk
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, window->objectName()).arg(walked));
        }
        expectBoxCentred(window);
        if (more) more();
        // Still there once every page was seen and the results were shown.
        expectOnScreen(window, "walked");
        window->hide();
        ++walked;
    }

    // A message box raised while the window is active opens centred on it, as far as the screen
    // lets it: a box whose text wraps takes its size as it shows, and that is no window grown
    // off the screen to be moved into the screen's corner.
    void expectBoxCentred(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        bool shown = false;
        QWidget* parent = nullptr;
        QRect box;
        testsupport::onNextModal([&] {
            auto* dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            parent = dialog->parentWidget();
            box = dialog->geometry();
            dialog->accept();
        });
        boxes.reset();  // a box of its own, as the user meets it
        msg::error(NegativeDepthText());  // the depth checks' message, long enough to wrap
        boxes.emplace();
        ASSERT_TRUE(shown);
        EXPECT_EQ(parent, window);
        // Where the dialog centres itself: on its parent's client area, moved into the screen. Its
        // frame goes there; where the windows read no frame, Qt takes one of 10 px a side and 40 px
        // on top, and the box stands that far up and left.
        const QRect desk = window->screen()->availableGeometry();
        const QPoint guess = window->windowHandle()->frameMargins().isNull() ? QPoint(10, 40) : QPoint();
        QRect centred(QPoint(), box.size());
        centred.moveCenter(window->geometry().center() - guess);
        centred.moveLeft(std::max(desk.left(), std::min(centred.left(), desk.right() + 1 - centred.width() - guess.x())));
        centred.moveTop(std::max(desk.top(), std::min(centred.top(), desk.bottom() + 1 - centred.height() - guess.y())));
        EXPECT_LE((box.topLeft() - centred.topLeft()).manhattanLength(), 4)
            << "the box at " << box.x() << "," << box.y() << ", centred at " << centred.x() << "," << centred.y();
    }

    // The window as it stands, with its frame, within the screen: where it was placed, or where
    // the desktop will place it.
    static void expectOnScreen(QWidget* window, const char* step)
    {
        walk::settle(window);
        QRect stands = window->geometry() + WindowFrameMargins(window);
        if (!window->testAttribute(Qt::WA_Moved)) stands.moveTopLeft(QPoint());
        EXPECT_TRUE(QRect(QPoint(), walk::screen()).contains(stands))
            << step << ": " << stands.x() << "," << stands.y() << " " << stands.width() << "x" << stands.height();
    }

    // The form as it opened, and once it calculated: its body scrolls only when the window takes
    // the screen's whole height; its result, "Расчет" and the button bar show without scrolling
    // (a smaller screen may scroll to them); on a large screen no label was wrapped to fit and
    // nothing scrolls.
    void expectRoomUsed(TCalcForm* form, const char* step)
    {
        SCOPED_TRACE(step);
        const QWidget* content = ScrolledContent(form);
        const auto* area = content ? qobject_cast<const QScrollArea*>(content->parentWidget()->parentWidget()) : nullptr;
        const int tall = (form->geometry() + WindowFrameMargins(form)).height();
        if (area && area->verticalScrollBar()->maximum() > 0) {
            EXPECT_GE(tall, walk::screen().height() - 2) << "the body scrolls " << area->verticalScrollBar()->maximum()
                                                         << " px in a window " << tall << " px high";
        }
        for (QWidget* w : {static_cast<QWidget*>(form->resultField()), form->findChild<QWidget*>(QStringLiteral("btnScore"))}) {
            if (!w || !w->isVisibleTo(form) || !area || !area->isAncestorOf(w) || walk::smallScreen()) continue;
            const QRect shown(w->mapTo(area->viewport(), QPoint()), w->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown))
                << w->objectName().toStdString() << " out of view at " << shown.y() << " in " << area->viewport()->height();
        }
        if (walk::screen().width() >= 1920 && walk::screen().height() >= 1000) {
            EXPECT_EQ(content, nullptr) << "the body scrolls on a large screen";
            for (const QLabel* l : form->findChildren<QLabel*>())
                EXPECT_FALSE(l->property("wrappedToFit").toBool()) << "wrapped on a large screen: " << l->text().toStdString();
        }
    }

    // Nothing scrolls sideways on the whole screen; nothing is clipped once the form calculated,
    // nor once a sweep wrote a value back.
    // The form shrinks and grows with the formula panel and the installation frame as the bar's
    // toggles hide and show them: no blank band where a panel stood, and the height it opened
    // with once both show again.
    void walkPanels(TCalcForm* form)
    {
        const int opened = form->height();
        const auto blank = [form] {
            QApplication::processEvents();
            if (const QWidget* body = ScrolledContent(form)) {
                const auto* area = static_cast<const QScrollArea*>(body->parentWidget()->parentWidget());
                // Wrapped labels take the height their lines need at the body's width.
                const QLayout* inner = body->layout();
                const int need = std::max(inner->totalMinimumSize().height(),
                                          inner->hasHeightForWidth() ? inner->totalHeightForWidth(body->width()) : 0);
                return std::max(0, area->viewport()->height() - need);
            }
            const QLayout* layout = form->layout();
            return form->height() - std::max(layout->totalMinimumSize().height(),
                                             layout->hasHeightForWidth() ? layout->totalHeightForWidth(form->width()) : 0);
        };
        const int spare = blank();
        for (QToolButton* toggle : {form->ButtonFrame1->btnFormula, form->ButtonFrame1->btnEU}) {
            toggle->click();
            EXPECT_LE(blank(), spare) << toggle->objectName().toStdString() << " up: " << form->height() << " px";
        }
        for (QToolButton* toggle : {form->ButtonFrame1->btnFormula, form->ButtonFrame1->btnEU}) toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(form->height(), opened) << "both panels shown again";
    }

    void walkResults(TCalcForm* form)
    {
        if (!form) return;
        walkPanels(form);
        // A body too large for the screen scrolls under the button bar, which stays in view.
        for (const QScrollArea* area : form->findChildren<QScrollArea*>()) {
            EXPECT_FALSE(area->isAncestorOf(form->ButtonFrame1))
                << "the button bar scrolls away in " << area->objectName().toStdString();
            if (area->parentWidget() == form) ++scrolled;
        }
        expectRoomUsed(form, "opened");
        const QSize opened = form->size();
        form->resize(walk::screen().shrunkBy(QMargins(0, WindowFrameMargins(form).top(), 0, 0)));  // the title stays
        QApplication::processEvents();
        const QStringList sideways = walk::smallScreen() ? QStringList() : walk::sidewaysScrolls(form);
        EXPECT_TRUE(sideways.isEmpty()) << "maximised: " << sideways.join(u'\n').toStdString();
        form->resize(opened);
        formactivation::windowActivated(form);
        // The layer tables filled as the user fills them before a calculation, where the form
        // would calculate without them too: the rows they hold take their room.
        testsupport::giveTwoLayers(form);
        const bool calculated = testsupport::calculateValidCase(form);
        EXPECT_TRUE(calculated) << boxes->texts().join(u'|').toStdString();
        expectOnScreen(form, "calculated");
        // Nothing cut, no column of a table either while room stands empty beside it or another
        // column holds more than it needs.
        QList<walk::Check> checks{walk::clippedTexts, walk::cutControls, walk::croppedPictures, walk::tablesHidingColumns,
                                  walk::columnsCut};
        if (!walk::smallScreen())
            checks << walk::sidewaysTexts << walk::sidewaysScrolls << walk::wrappedWithRoomToSpare
                   << walk::squeezedBesideEmptyBands << walk::emptyBandsWhileScrolling << walk::orderBoxSqueezed
                   << walk::orderOutOfView << walk::scrollingInScrollingBody << walk::requiredOutOfView;
        const QList<QStringList> found = walk::together(form, checks);
        QStringList clipped = joined(found, 0, 5);
        EXPECT_TRUE(clipped.isEmpty()) << "calculated: " << clipped.join(u'\n').toStdString();
        // The calculation order reads whole without a sideways scroll, and so does the form; the
        // results shown take no room a label had; no room is left empty while the form scrolls,
        // and the order takes the room the screen gives; the installation frame's Rсущ. and Rтреб.
        // show whole with R.
        const QStringList texts = joined(found, 5, found.size());
        EXPECT_TRUE(texts.isEmpty()) << "calculated: " << texts.join(u'\n').toStdString();
        expectRoomUsed(form, "calculated");
        shoot(form, QStringLiteral("calculated"));
        if (calculated) walkLoadDialog(form);
        // The first sweep that writes a value back.
        for (QLineEdit* field : form->findChildren<QLineEdit*>()) {
            if (!calculated || field->contextMenuPolicy() != Qt::CustomContextMenu || !field->isVisibleTo(form)) continue;
            const QString before = field->text();
            form->N1Click(field);
            if (field->text() == before) continue;
            expectOnScreen(form, "swept");
            clipped = walk::clippedTexts(form);
            EXPECT_TRUE(clipped.isEmpty()) << "swept " << field->objectName().toStdString() << ": "
                                           << clipped.join(u'\n').toStdString();
            shoot(form, QStringLiteral("swept"));
            break;
        }
        // Closed and opened again from its list, as the user does: at the size it opened at the
        // first time, whatever its calculation left in its boxes.
        form->hide();
        form->show();
        walk::settle(form);
        EXPECT_EQ(form->size(), opened) << "opened again, " << form->height() << " px high, first " << opened.height();
        shoot(form, QStringLiteral("again"));
        boxes->clear();
    }

    // The form's load dialog with its calculation saved: the captions of the values it lists,
    // which the form gives it, read whole.
    void walkLoadDialog(TCalcForm* form)
    {
        boxes->clear();
        boxes->queueInput(QStringLiteral("Проверка окна"));
        form->ButtonFrame1btnSaveClick();
        ASSERT_TRUE(boxes->texts(msg::Kind::Error).isEmpty()) << boxes->texts().join(u'|').toStdString();
        bool shown = false;
        testsupport::onNextModal([&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog) return;
            shown = true;
            SCOPED_TRACE(dialog->objectName().toStdString() + " of " + form->objectName().toStdString());
            walk::settle(dialog);
            expectOnScreen(dialog, "loading");
            // No wider at its least than the screen, its frame with it: a dialog that opens just
            // within it at 1024 × 600 needs no more than the screen gives.
            EXPECT_LE(walk::minimumOf(dialog).grownBy(WindowFrameMargins(dialog)).width(), walk::screen().width())
                << "loading: its least width " << walk::minimumOf(dialog).width();
            const QStringList clipped = walk::clippedTexts(dialog) + walk::cutControls(dialog);
            EXPECT_TRUE(clipped.isEmpty()) << "loading: " << clipped.join(u'\n').toStdString();
            shoot(dialog, form->objectName());
            if (auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))) cancel->click();
            else if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
        });
        form->ButtonFrame1btnLoadClick();
        EXPECT_TRUE(shown) << "no load dialog";
    }

    // Nothing clipped and nothing to scroll sideways at the window's smallest size and on the
    // whole screen.
    void walkSizes(QWidget* window)
    {
        const QSize opened = window->size();
        const QSize sizes[] = {walk::minimumOf(window), walk::screen().shrunkBy(QMargins(0, WindowFrameMargins(window).top(), 0, 0))};
        for (const QSize size : sizes) {
            window->resize(size);
            QApplication::processEvents();
            const std::string at = std::to_string(window->width()) + "x" + std::to_string(window->height()) + ": ";
            const QList<QStringList> found = walk::together(window, {walk::clippedTexts, walk::sidewaysScrolls, walk::sidewaysTexts});
            const QStringList& clipped = found[0];
            EXPECT_TRUE(clipped.isEmpty()) << at << clipped.join(u'\n').toStdString();
            const QStringList sideways = joined(found, 1, 3);
            EXPECT_TRUE(sideways.isEmpty()) << at << sideways.join(u'\n').toStdString();
            shoot(window, QString::number(window->width()));
        }
        window->resize(opened);
    }

    // No column of a dialog's table cut.
    static void expectColumnsTakeRoom(QWidget* window)
    {
        const QStringList cut = walk::columnsCut(window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }

    // The norm-table dialog shows another table for each installation type: each of them with its
    // columns whole, or the room beside them taken.
    void walkNormTables(TParRdopF* dialog)
    {
        const int shown = dialog->itemIndex();
        for (QAbstractButton* type : dialog->typeGroup->buttons()) {
            type->click();
            walk::settle(dialog);
            shoot(dialog, QStringLiteral("type%1").arg(dialog->itemIndex()));
            QStringList cut = joined(walk::together(dialog, {walk::columnsCut, walk::tablesHidingColumns}), 0, 2);
            // A text its cell cuts reads whole in its tooltip.
            QTableView* grid = dialog->gridNorm;
            for (int row = 0; row < grid->model()->rowCount(); ++row) {
                for (int column = 0; column < grid->model()->columnCount(); ++column) {
                    const QModelIndex cell = grid->model()->index(row, column);
                    if (grid->isColumnHidden(column)) continue;
                    grid->scrollTo(cell);
                    const QRect shown = grid->visualRect(cell);
                    if (static_cast<QAbstractItemView*>(grid)->sizeHintForIndex(cell).width() <= shown.width()) continue;
                    QHelpEvent rest(QEvent::ToolTip, shown.center(), grid->viewport()->mapToGlobal(shown.center()));
                    QApplication::sendEvent(grid->viewport(), &rest);
                    const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
                    QToolTip::hideText();
                    if (!tip.startsWith(cell.data().toString()))
                        cut << QStringLiteral("«%1» cut with the tooltip «%2»").arg(cell.data().toString(), tip);
                }
            }
            EXPECT_TRUE(cut.isEmpty()) << type->text().toStdString() << ": " << cut.join(u'\n').toStdString();
        }
        dialog->typeGroup->button(shown)->click();
    }

    // The plan stands whole in the window's view, its scroll bars with it: no scroll area of the
    // window around it (at 1024 × 600 the body scrolled the plan's horizontal bar out of sight).
    static void expectPlanWhole(QWidget* window)
    {
        const auto* plan = window->findChild<QAbstractScrollArea*>(QStringLiteral("ScrollBox1"));
        ASSERT_NE(plan, nullptr);
        for (const QWidget* p = plan->parentWidget(); p && p != window; p = p->parentWidget()) {
            const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
            if (!area || area->viewport() != p) continue;
            const QRect shown(plan->mapTo(p, QPoint()), plan->size());
            EXPECT_TRUE(p->rect().contains(shown))
                << "the plan " << shown.y() << "–" << shown.bottom() << " in " << area->objectName().toStdString() << " "
                << p->height() << " px high";
        }
    }

    // The lines of checks `from` up to `to` of a row run together, in their order.
    static QStringList joined(const QList<QStringList>& found, qsizetype from, qsizetype to)
    {
        QStringList lines;
        for (qsizetype i = from; i < to; ++i) lines += found[i];
        return lines;
    }

    static void shoot(QWidget* window, const QString& step)
    {
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, window->objectName(), step));
    }

    std::optional<msg::Recorder> boxes{std::in_place};
    int walked = 0;
    int scrolled = 0;
};

// Each form also maximised, with the values it shows once it has calculated and once a sweep
// has written a parameter back.
TEST_F(WindowWalk, EveryRegisteredFormFitsTheScreenWithNothingClipped)
{
    const QString only = qEnvironmentVariable("TOLMAR_WALK_ONLY");  // one form's class, for a look by eye
    for (const QString& text : app::registeredForms()) {
        if (!only.isEmpty() && app::formByListText(text)->objectName() != only) continue;
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(text));
        walk(form, [this, form] { walkResults(form); });
    }
    EXPECT_GT(walked, 0);
    EXPECT_GT(scrolled, 0);  // the bar's rule was put to the test
}

TEST_F(WindowWalk, EveryShellWindowFitsTheScreenWithNothingClipped)
{
    walk::eachShellWindow({app::CalcListKind::Single, app::CalcListKind::Complex, app::CalcListKind::Structures},
                          [this](QWidget* window) {
                              auto* norms = qobject_cast<TParRdopF*>(window);
                              walk(window, [this, window, norms] {
                                  expectColumnsTakeRoom(window);
                                  if (norms) walkNormTables(norms);
                              });
                          });
}

// The range editor opened from each form that has one, with what it says under its tables of the
// stored ranges the form does not take: at 1024 x 600 its «Справка...» stood cut at the window's
// foot until the body was scrolled.
TEST_F(WindowWalk, TheRangeEditorOfEveryFormFitsTheScreenWithNothingClipped)
{
    testsupport::ShellDialogsInstalled installed;
    int limits = 0;
    for (const QString& text : app::registeredForms()) {
        auto* form = qobject_cast<TCalcForm*>(app::formByListText(text));
        QToolButton* ranges = form ? form->ButtonFrame1->btnParPodbor : nullptr;
        if (!ranges || !ranges->isVisibleTo(form) || !ranges->isEnabled()) continue;
        form->show();
        walk::settle(form);
        formactivation::windowActivated(form);
        const bool shown = testsupport::onModalOf<TParPodFm>([ranges] { ranges->click(); }, [&](TParPodFm* editor) {
            SCOPED_TRACE(form->objectName().toStdString());
            limits += editor->lblLimits->isVisible();
            walk(editor);
        });
        EXPECT_TRUE(shown) << form->objectName().toStdString();
        form->hide();
    }
    EXPECT_GT(limits, 0);  // some say what the form does not take
}

// Both constructors with a project open, whose device's type is the longest they show: on the
// screen at their smallest and on the whole of it.
TEST_F(WindowWalk, BothConstructorsFitTheScreenAtEverySize)
{
    walk::eachConstructor([this](QWidget* window) {
        walk(window, [this, window] {
            expectColumnsTakeRoom(window);
            expectPlanWhole(window);
            walkSizes(window);
        });
    });
}

}  // namespace
