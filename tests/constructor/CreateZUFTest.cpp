/*
 * Drives the editor window for devices of complex form: drawing, dragging, quick entry, dialogs
 * and the calculation of the model. The Editor fixture replaces the running of dialogs with a
 * callback, so the tests go on without a user. Projects are normally put into the store before
 * open(), because the window loads its plan when shown. Commands then go through the window, and
 * their effect is checked both in the store and in results(), whose texts are filled by the
 * calculation and emptied by a changed plan.
 */
#include "CreateZUU.h"
#include "GorProvU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "VertElU.h"
#include "MessageU.h"
#include "NumText.h"
#include "PlanFixture.h"
#include "RegionUn.h"
#include "SchemeBase.h"
#include "StoreFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include "RadioGroup.h"
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <memory>

using namespace zu;
using namespace zutest;

namespace {

struct Editor : StoreFixture {
    std::unique_ptr<TCreateZUF> form;
    QStringList dialogs;                         // the dialogs the commands showed
    // By default a dialog counts as cancelled. A test that needs more sets its own callback before
    // the command, and the cast in it must match the dialog that the command opens.
    std::function<bool(QDialog*)> answer = [](QDialog*) { return false; };

    void open(const QString& mode)
    {
        // On a second call the new form is built before the old one is destroyed, so for a moment
        // both exist.
        form = std::make_unique<TCreateZUF>();
        // The mode and the dialog hook go in before show(): the shapes loaded there depend on the
        // mode, and a dialog must not really open.
        form->CreateZUTipZU = mode;
        form->runDialog = [this](QDialog* d) {
            dialogs << d->objectName();
            return answer(d);
        };
        form->show();
    }
    // A new project on a 0,1 m snap, open in the grid mode with quick entry by two clicks.
    qint64 openTwoClickEntry()
    {
        ProjectSettings p;
        p.name = "Проект";
        p.snap = 0.1;
        const qint64 kod = *store.createProject(p);
        open(kModeGrid);
        // setChecked() does not emit clicked, so the quick-entry state is brought up to date by an
        // explicit call after both buttons are set.
        form->button("btnSpeedVvod")->setChecked(true);
        form->button("btnSpeedTwoClick")->setChecked(true);
        form->UpdateSpeedInputButtons();
        return kod;
    }
    QString px(double metres) const { return QString::number(draw::MetersToPixels(500, metres)); }
    // An enabled btnOK stands for a model ready to hand over: off after opening, on after the
    // calculation, off again once the plan changes.
    bool ok() const { return form->findChild<QPushButton*>("btnOK")->isEnabled(); }
};

}  // namespace

TEST_F(Editor, ModelOfASquareReachesTheCallerAfterOk)
{
    const qint64 kod = newProject();
    Contour c = rect(5, 5, 10, 10);
    Segment g = along(5, 10, 10);
    ASSERT_TRUE(store.addContour(kod, c));
    ASSERT_TRUE(store.addConductor(kod, g));
    open(kModeGrid);
    EXPECT_EQ(form->EditTipZU->text(), "Горизонтальная сетка сложной формы (без вертикальных электродов)");
    EXPECT_FALSE(ok());
    form->mnScoreProjClick();
    const ModelTexts t = form->results();
    // The contour gives 40 m and the conductor 10 m, so Lg = 50. The model is a square of side 10
    // with 2 cells each way: cells of 10 / 2 = 5, and 3 lines each way, 6 * 10 = 60 m.
    EXPECT_EQ(QStringList({t.Lg, t.S, t.RootS, t.M, t.Lgm, t.B}), QStringList({"50", "100", "10", "2", "60", "5"}));
    // In the mode without electrodes their count and spacing stay empty texts, not zeros.
    EXPECT_TRUE(t.Nv.isEmpty() && t.A.isEmpty());
    EXPECT_TRUE(ok());
    EXPECT_TRUE(form->menuItem("mnViewModel")->isEnabled());
    form->findChild<QPushButton*>("btnOK")->click();
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // The caller reads the results after the window has been accepted, so OK must not clear them.
    EXPECT_EQ(form->results().Lgm, "60");
}

TEST_F(Editor, ElectrodeModeShowsAndCountsElectrodes)
{
    const qint64 kod = newProject();
    Contour c = rect(0, 0, 10, 10);
    ASSERT_TRUE(store.addContour(kod, c));
    for (auto [x, y, L] : {std::tuple{0.0, 0.0, 3.0}, {10.0, 0.0, 3.0}, {10.0, 10.0, 3.0}, {0.0, 10.0, 3.0},
                           {5.0, 0.0, 5.0}, {5.0, 10.0, 5.0}}) {
        Electrode e = rod(x, y, L);
        ASSERT_TRUE(store.addElectrode(kod, e));
    }
    open(kModeGrid);
    EXPECT_EQ(form->shapeNames().size(), 1);  // electrodes neither shown nor counted
    // The six electrodes are hidden in this mode, but their records exist, so the command to
    // delete them all stays available.
    EXPECT_TRUE(form->menuItem("mnDeleteVertElekAll")->isEnabled());
    form->close();

    open(kModeGridElectrodes);
    EXPECT_EQ(form->shapeNames().size(), 7);
    // Loading steps the progress bar once per image and leaves it at 0.
    QList<int> steps;
    // Connected after the first load, so only the explicit reload is recorded. valueChanged comes
    // only when the value differs, hence setting 0 on a bar already at 0 would add no entry.
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { steps << v; });
    form->LoadProjectShapes();
    EXPECT_EQ(steps, QList<int>({1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(form->ProgressBar1->maximum(), 7);
    EXPECT_TRUE(form->ProgressBar1->isVisible());
    form->mnScoreProjClick();
    EXPECT_EQ(form->results().Nv, "6");
    // Four electrodes of 3 m and two of 5 m: 22 / 6 = 3,667. The spacing is the contour's 40 m
    // over 6 electrodes, 6,67.
    EXPECT_EQ(form->results().LvSr, "3,667");
    EXPECT_EQ(form->results().A, "6,67");
}

TEST_F(Editor, DragSnapsAndAClickKeepsTheRecord)
{
    ProjectSettings p;
    p.name = "Проект";
    // The fine snap makes pixel rounding visible: 10,3 m is 78,28 pixels, and pixel 78 reads back
    // as 10,26 m. With a coarser grid a click that rewrote the record could go unnoticed.
    p.snap = 0.01;
    const qint64 kod = *store.createProject(p);
    Contour c = rect(0, 0, 20, 20);
    Electrode e = rod(10.3, 0, 3);
    ASSERT_TRUE(store.addContour(kod, c));
    ASSERT_TRUE(store.addElectrode(kod, e));
    open(kModeGridElectrodes);
    form->mnScoreProjClick();
    ASSERT_TRUE(ok());

    const QPoint at(draw::MetersToPixels(500, 10.3), 0);
    form->planPress(at, Qt::LeftButton, e.shape);
    EXPECT_EQ(form->selectedShape(), e.shape);
    form->planRelease(at);
    EXPECT_DOUBLE_EQ(store.loadPlan(kod).electrodes[0].left, 10.3);  // not 10,26
    EXPECT_TRUE(ok()) << "a click must not clear the model";

    form->planPress(at, Qt::LeftButton, e.shape);
    form->planMove(at + QPoint(8, 3));
    // The release point decides, not the last move. 78 + 8 = 86 pixels are 11,316 m, and y is 50
    // pixels above the origin.
    form->planRelease(at + QPoint(8, -50));
    const Electrode moved = store.loadPlan(kod).electrodes[0];
    EXPECT_DOUBLE_EQ(moved.left, 11.32);  // pixel 86 at 1 : 500, snapped to 0,01
    EXPECT_DOUBLE_EQ(moved.top, 0);       // clamped at the origin
    // The electrode still lies on the contour's upper side, yet the model is dropped: it was
    // calculated for the earlier plan.
    EXPECT_FALSE(ok());
    EXPECT_TRUE(form->results().Lg.isEmpty());
}

TEST_F(Editor, NestedContourIsRefusedWithThePicture)
{
    const qint64 kod = newProject();
    // The inner contour shares part of the outer one's left side. Touching does not make it
    // separate; it still counts as lying wholly inside.
    for (Contour c : {rect(0, 0, 20, 20), rect(0, 5, 5, 5)})
        ASSERT_TRUE(store.addContour(kod, c));
    open(kModeGrid);
    form->mnScoreProjClick();
    ASSERT_EQ(dialogs, QStringList({"MessageF"}));
    EXPECT_TRUE(form->messageForm()->Memo1->toPlainText().startsWith("Не должно быть полного вхождения"));
    EXPECT_FALSE(form->messageForm()->ImageZU->painting().isNull());
    EXPECT_TRUE(form->results().Lg.isEmpty());
    EXPECT_FALSE(ok());
}

TEST_F(Editor, ContoursOnOneAnotherGiveAMessageAndNoModel)
{
    const qint64 kod = newProject();
    // Two equal contours; a dialog could not draw them apart, the store can hold them.
    for (Contour c : {rect(0, 0, 10, 10), rect(0, 0, 10, 10)})
        ASSERT_TRUE(store.addContour(kod, c));
    open(kModeGrid);
    form->mnScoreProjClick();
    EXPECT_FALSE(ok());
    EXPECT_TRUE(form->results().M.isEmpty());
    // Either a message box or a dialog will do here; only silence fails the test.
    EXPECT_FALSE(boxes.texts().isEmpty() && dialogs.isEmpty());
}

TEST_F(Editor, GroupOfConductorsThroughTheDialog)
{
    const qint64 kod = newProject();
    Contour c = rect(0, 0, 30, 30);
    ASSERT_TRUE(store.addContour(kod, c));
    open(kModeGrid);
    answer = [](QDialog* d) {
        auto* g = static_cast<TElementDlg*>(d);
        g->EditX->setText("5");
        g->EditY->setText("5");
        g->EditL->setText("20");
        g->chkAddGroup->setChecked(true);
        g->spnKol->setValue(3);
        // The second and third members fall at 7,4 and 9,8 before snapping and are stored at 7 and
        // 10.
        g->EditdX->setText("2,4");
        g->EditdY->setText("0");
        return g->CloseQuery();
    };
    form->addElement(Kind::GorProv);
    const Plan plan = store.loadPlan(kod);
    ASSERT_EQ(plan.conductors.size(), 3u);
    EXPECT_DOUBLE_EQ(plan.conductors[1].left, 7);
    EXPECT_DOUBLE_EQ(plan.conductors[2].left, 10);
    // The last member of the group becomes the selected element, and this is the one deleted next.
    EXPECT_EQ(form->selectedShape(), plan.conductors[2].shape);

    // Deleting falls back to the last conductor; duplicating goes 5 m right and down.
    form->deleteElement(Kind::GorProv);
    EXPECT_EQ(form->selectedShape(), plan.conductors[1].shape);
    form->cloneElement(Kind::GorProv);
    const Segment copy = store.loadPlan(kod).conductors.back();
    EXPECT_DOUBLE_EQ(copy.left, 12);
    EXPECT_DOUBLE_EQ(copy.top, 10);

    // Both shifts 0 are refused.
    answer = [this](QDialog* d) {
        auto* g = static_cast<TElementDlg*>(d);
        g->EditdX->setText("0");
        const bool closed = g->CloseQuery();
        EXPECT_TRUE(boxes.texts().last().contains("не могут одновременно иметь нулевые значения"));
        return closed;
    };
    form->addElement(Kind::GorProv);
    // Two conductors were left after the deletion and the copy made three; the refused group adds
    // none.
    EXPECT_EQ(store.loadPlan(kod).conductors.size(), 3u);
}

TEST_F(Editor, PolygonThroughTheContourDialog)
{
    ProjectSettings p;
    p.name = "Проект";
    // The contour's corner at x = 3,37 goes to the nearest step, 3,5.
    p.snap = 0.5;
    const qint64 kod = *store.createProject(p);
    open(kModeGrid);
    answer = [](QDialog* d) {
        auto* r = static_cast<TRegionFm*>(d);
        r->rdgForma->setItemIndex(1);
        r->setVertexRows({{"3,37", "2"}, {"13,37", "2"}, {"13,37", "7"}, {"8,37", "7"}, {"8,37", "12"}, {"3,37", "12"}});
        return r->CloseQuery();
    };
    form->addElement(Kind::Region);
    const Plan plan = store.loadPlan(kod);
    ASSERT_EQ(plan.contours.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.contours[0].left, 3.5);
    // Corners are held relative to the contour's own origin: 13,37 - 3,37 = 10. The L consists of
    // 10 * 5 and 5 * 5, hence 75 m2 in the tooltip.
    EXPECT_DOUBLE_EQ(plan.contours[0].corners[1].x(), 10);
    EXPECT_EQ(form->selectedShape(), plan.contours[0].shape);
    EXPECT_TRUE(form->shapeItem(plan.contours[0].shape)->toolTip().contains("площадь: S=75 м2"));
}

TEST_F(Editor, QuickEntryByTwoClicks)
{
    const qint64 kod = openTwoClickEntry();
    // With two clicks the length comes from the points, so the length field is off.
    EXPECT_FALSE(form->EditSpeedL->isEnabled());
    form->SpeedInputClick(2.04, 3.1);
    // The clicks snap to (2; 3,1) and (10; 5,2). The x difference of 8 exceeds the y difference of
    // 2,1, so the conductor lies along x, at the height of the first click.
    form->SpeedInputClick(9.96, 5.2);
    const Plan plan = store.loadPlan(kod);
    ASSERT_EQ(plan.conductors.size(), 1u);
    EXPECT_EQ(num::general(plan.conductors[0].left) + ";" + num::general(plan.conductors[0].top) + ";" +
                  num::general(plan.conductors[0].L),
              "2;3,1;8");

    // One click with an empty length says so and writes nothing.
    form->button("btnSpeedOneClick")->setChecked(true);
    form->UpdateSpeedInputButtons();
    form->EditSpeedL->clear();
    form->SpeedInputClick(1, 1);
    EXPECT_EQ(store.loadPlan(kod).conductors.size(), 1u);
    EXPECT_EQ(boxes.texts().last(), "Введите значение длины горизонтального проводника.");
}

// A write of the plan the file refuses (a full disk, a file that became read-only) gives the
// message every save gives, in the user's words, not the engine's.
TEST_F(Editor, AWriteTheFileRefusesSaysWhyInTheSavesWords)
{
    const qint64 kod = openTwoClickEntry();
    const QString file = QDir::toNativeSeparators(db::path());
    struct Case {
        const char* fault;
        const char* mend;
        QString message;
    };
    // Each case pairs a fault with the statement that lifts it and with the text expected. The
    // path is in native form because the message shows it so.
    const Case cases[] = {
        {"full", "PRAGMA max_page_count = 1073741823",
         "Ошибка. Недостаточно места на диске для базы данных " + file
             + ". Изменения не сохранены. Освободите место на диске и повторите действие."},
        {"read-only", "PRAGMA query_only = OFF",
         "Ошибка. База данных " + file + " доступна только для чтения. Изменения не сохранены."},
    };
    for (const Case& c : cases) {
        // Clearing makes the count of one error below belong to this case alone.
        boxes.clear();
        if (c.fault == std::string("full")) {
            // No page left, and none free in the conductors' pages.
            ASSERT_TRUE(db::exec("PRAGMA max_page_count = " + db::scalar("PRAGMA page_count").toString()));
            // The condition does the work: rows go in until one is refused, which uses up the
            // space inside existing pages. Their Kod0 of -1 belongs to no project here, so
            // loadPlan(kod) does not return them.
            while (db::exec("INSERT INTO gor_obj (Kod0) VALUES (-1)")) {
            }
        } else {
            ASSERT_TRUE(db::exec("PRAGMA query_only = ON"));
        }
        form->SpeedInputClick(2, 3);
        // The first click only sets the starting point; the second one writes and meets the fault.
        form->SpeedInputClick(10, 3);
        // The fault is lifted before the checks, since a failing ASSERT leaves the test at once
        // and would otherwise skip this step.
        ASSERT_TRUE(db::exec(c.mend));
        ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1) << c.fault << ": " << boxes.texts().join("|").toStdString();
        EXPECT_TRUE(boxes.texts(msg::Kind::Error)[0].startsWith(c.message)) << boxes.texts(msg::Kind::Error)[0].toStdString();
        EXPECT_TRUE(store.loadPlan(kod).conductors.empty()) << c.fault;
    }
}

TEST_F(Editor, DeletingTheProjectAsksFirst)
{
    newProject("Первый");
    const qint64 second = newProject("Второй");
    open(kModeGrid);
    EXPECT_EQ(form->EditProjectName->text(), "Первый");
    // After No both projects must remain. After Yes the window goes on to the one that is left.
    boxes.queueAnswer(msg::Answer::No);
    form->mnDeleteProjClick();
    EXPECT_EQ(store.projectCount(), 2);
    boxes.queueAnswer(msg::Answer::Yes);
    form->mnDeleteProjClick();
    EXPECT_EQ(form->openProject()->kod, second);
    // No reply is queued for this deletion, so it relies on what boxes answers by default.
    form->mnDeleteProjClick();
    EXPECT_FALSE(form->openProject());
    EXPECT_EQ(form->windowTitle(), "Конструктор заземляющих устройств.");
    EXPECT_TRUE(form->menuItem("mnCreateProj")->isEnabled());
    EXPECT_FALSE(form->menuItem("mnAddRegion")->isEnabled());
}

// The window keeps its one title before the first project, with one and after the last is deleted.
TEST_F(Editor, OneTitleWithOrWithoutProjects)
{
    const QString title = "Конструктор заземляющих устройств.";
    open(kModeGrid);
    EXPECT_EQ(form->windowTitle(), title);
    // The dialog is accepted as it stands, so the project is made from the values it proposes
    // itself.
    answer = [](QDialog*) { return true; };
    form->mnCreateProjClick();
    ASSERT_TRUE(form->openProject());
    EXPECT_EQ(form->windowTitle(), title);
    boxes.queueAnswer(msg::Answer::Yes);
    form->mnDeleteProjClick();
    ASSERT_FALSE(form->openProject());
    EXPECT_EQ(form->windowTitle(), title);
    form->mnCreateProjClick();
    EXPECT_EQ(form->windowTitle(), title);
}
