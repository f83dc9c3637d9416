/*
 * Drives the window for standard devices through its handlers and simulated mouse input, then
 * compares what it shows with what the store holds. A test usually fills the store, calls open(),
 * and runs a command; the answer callback plays the user in dialogs, while boxes supplies queued
 * replies to message boxes and keeps their texts. Replies must therefore be set before the command
 * that asks. Results are read again from the store or the tables, so a change kept only in the
 * window would not pass. Three dialogs are also checked closely for their own rules.
 */
#include "CreateKontU.h"
#include "InsVertGU.h"
#include "MessageU.h"
#include "PlanFixture.h"
#include "ProjKonU.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "SdvigU.h"
#include "VertEqU.h"
#include "ConstructorForms.h"
#include "MainUnt.h"
#include "StoreFixture.h"
#include "KontWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QListWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <memory>

using namespace kont;
using namespace zutest;
using kontwin::KontWindow;

TEST_F(KontWindow, EmptyStoreOffersOnlyCreationAndCreatesTheChosenDevice)
{
    constructor::registerForms();
    // registerForms() has to come first: it fills the hook tested here, and ASSERT stops the test
    // if the hook is still empty.
    ASSERT_TRUE(TMainForm::showStandardConstructor);  // the main menu reaches the window
    open();
    EXPECT_EQ(enabledMenuItems(), QStringList({"mnCreateProj", "mnKI"}));
    EXPECT_EQ(form->windowTitle(), "Конструктор стандартных заземляющих устройств.");
    EXPECT_FALSE(form->button("btnAddVertElek")->isEnabled());
    // No project: no layer is offered (its row would be lost), ...
    EXPECT_FALSE(form->btnAdd->isEnabled());
    // The stub returns a complete layer row, so the soil table stays empty only if the handler
    // itself refuses. The handler is called directly because click() on a disabled Qt button does
    // nothing.
    form->layerDialog = [] { return std::optional<QStringList>({"глина", "100", "1", "100", "1", "100", "2"}); };
    form->btnAddClick();
    EXPECT_TRUE(form->soilTable().front().join("").isEmpty());
    // ... and a fast-input click adds nothing.
    form->button("btnSpeedVvod")->click();
    form->planPress(px(5, 5), Qt::LeftButton, {});
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_kont"), 0);

    // The callback returns CloseQuery(), so the project is accepted only if the dialog's own check
    // passes. The cast relies on this command opening a TProjKonF, which the check of dialogs
    // below confirms by name.
    answer = [](QDialog* d) {
        auto* p = static_cast<TProjKonF*>(d);
        EXPECT_EQ(p->EditName->text(), "Проект 1");
        EXPECT_EQ(p->cmbTipZU->currentText(), "ряд");
        p->cmbTipZU->setCurrentText("контур");
        return p->CloseQuery();
    };
    form->mnCreateProjClick();
    ASSERT_EQ(dialogs, QStringList({"ProjKonF"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM proj_kont WHERE Name = 'Проект 1' AND TipZU = 'контур'"), 1);
    EXPECT_EQ(form->CreateKontTipZU, kKonturVertElek);
    EXPECT_EQ(form->EditTipZU->text(), "Контурное ЗУ сложной формы с вертикальными электродами");
    EXPECT_EQ(form->windowTitle(), "Конструктор стандартных заземляющих устройств.");
    EXPECT_TRUE(form->menuItem("mnAddRegion")->isEnabled());
    EXPECT_TRUE(form->btnAdd->isEnabled());

    // A second project is proposed as "Проект 2" whatever the names.
    answer = [](QDialog* d) {
        // Returning false cancels the dialog, and the count of 1 below shows that a cancelled
        // project leaves no record.
        EXPECT_EQ(static_cast<TProjKonF*>(d)->EditName->text(), "Проект 2");
        return false;
    };
    form->mnCreateProjClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM proj_kont"), 1);
}

TEST_F(KontWindow, LoadedContourShowsItsTotalsGridAndOneContourOnly)
{
    rectangleDevice();
    open();
    // The second total is the number of electrodes, the third their mean length, and the last
    // equals 30 / 4 = 7,5.
    EXPECT_EQ(totals(), QStringList({"30", "4", "3", "30", "7,5"}));
    EXPECT_EQ(form->StrGridVertElek->rowCount(), 4);
    // Grid rows follow the order of the plan's electrodes, so row 1 belongs to electrodes[1],
    // which stands at x = 10.
    EXPECT_EQ(form->StrGridVertElek->item(1, 0)->text(), "10");
    EXPECT_EQ(form->StrGridVertElek->horizontalHeaderItem(8)->text(), "(Н1э_в-То)/Lв");
    // The last electrode is selected; a second contour is offered nowhere.
    EXPECT_TRUE(form->selectedShape().startsWith("shpVertElek"));
    EXPECT_FALSE(form->menuItem("mnAddRegion")->isEnabled());
    EXPECT_FALSE(form->button("btnAddRegion")->isEnabled());
    // The command is called past its disabled menu item and button: addElement itself must stop
    // before any dialog when a contour exists.
    form->addElement(zu::Kind::Region);
    EXPECT_TRUE(dialogs.isEmpty());
    // Row placement is for row devices only.
    form->SelectShape(form->plan().contours[0].shape);
    // Menu states depend on the selected element, so they are worked out again after SelectShape
    // before they are read.
    form->UpdateMenuItems();
    EXPECT_TRUE(form->menuItem("mnRegionInsVertElek")->isEnabled());
    EXPECT_FALSE(form->menuItem("mnCloneRegion")->isVisible());
}

TEST_F(KontWindow, AClickKeepsTheRecordADragRunsTheRefreshChain)
{
    const qint64 kod = rectangleDevice();
    open();
    // The cursor in metres and its snap point.
    form->planMove(QPoint(100, 100));
    // Pixel 100 is 13,158 m, so one metre takes 7,6 pixels here. The first field shows the raw
    // position, the second the snapped one.
    EXPECT_EQ(QStringList({form->EditTekX->text(), form->EditTekX1->text()}), QStringList({"13,158", "13"}));
    const zu::Electrode e = form->plan().electrodes[1];  // (10; 0)
    // Press and release at one point make a click. The record and the totals must both survive it.
    form->planPress(px(10, 0), Qt::LeftButton, e.shape);
    form->planRelease(px(10, 0));
    EXPECT_EQ(kont.loadPlan(kod).electrodes[1].left, 10);
    EXPECT_EQ(totals()[0], "30");

    // Dragged 2 m to the right the electrode leaves the contour: the silent test fails.
    form->planPress(px(10, 0), Qt::LeftButton, e.shape);
    // A drag is a press, a move and a release; the new x is read from the store, not from the
    // window.
    form->planMove(px(12, 0));
    form->planRelease(px(12, 0));
    EXPECT_EQ(kont.loadPlan(kod).electrodes[1].left, 12);
    // All five totals are emptied when the scheme fails its test, so no figure of the earlier
    // scheme stays on show. The grid still follows the moved electrode.
    EXPECT_EQ(totals(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(form->StrGridVertElek->item(1, 0)->text(), "12");

    // The test command shows the electrode in red with the rule's words.
    form->mnTestShemaClick();
    ASSERT_EQ(dialogs, QStringList({"MessageF"}));
    EXPECT_TRUE(form->messageForm()->Memo1->toPlainText().startsWith("Вертикальный электрод должен быть обязательно "
                                                                     "соединен с контуром"));
    // The painting is turned into an image to look at one pixel. px() gives plan pixels, so the
    // fault picture must keep the plan's scale and origin for this to hit the electrode at (12;
    // 0).
    const QImage fault = form->messageForm()->ImageZU->painting().toImage();
    EXPECT_EQ(fault.pixelColor(px(12, 0)), QColor(Qt::red));

    // Moved back by the buttons the scheme is sound again.
    form->SelectShape(e.shape);
    // Two presses bring the electrode from x = 12 back onto the contour. The totals return at
    // once, without the test command.
    form->button("btnL")->click();
    form->button("btnL")->click();
    EXPECT_EQ(totals()[4], "7,5");
    form->mnTestShemaClick();
    EXPECT_EQ(boxes.texts().last(), "Ошибки в схеме проекта не найдены.");
}

TEST_F(KontWindow, MissingElementsGoToAnErrorBox)
{
    const qint64 kod = kontProject(DeviceType::Row);
    // A row project with an electrode but no conductor: nothing wrong can be marked on a picture,
    // so one message box appears instead of the MessageF dialog, and the totals stay empty.
    zu::Electrode e = rod(1, 1);
    ASSERT_TRUE(kont.addElectrode(kod, e));
    open();
    EXPECT_EQ(form->CreateKontTipZU, kRyadVertElek);
    form->mnTestShemaClick();
    EXPECT_TRUE(dialogs.isEmpty());
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(totals()[0].isEmpty());
    EXPECT_EQ(form->selectedShape(), e.shape);  // the selection stays
}

TEST_F(KontWindow, TurningAContourDeviceIntoARowAsksFirst)
{
    const qint64 kod = rectangleDevice();
    open();
    answer = [](QDialog* d) {
        static_cast<TProjKonF*>(d)->cmbTipZU->setCurrentText("ряд");
        return true;
    };
    // With No, both the contour and the stored type must stay; changing only one of them would
    // leave a row device that still has a contour.
    boxes.queueAnswer(msg::Answer::No);
    form->mnEditProjClick();
    EXPECT_EQ(kont.loadPlan(kod).contours.size(), 1u);
    EXPECT_EQ(kont.options(kod)->type, DeviceType::Contour);

    boxes.queueAnswer(msg::Answer::Yes);
    form->mnEditProjClick();
    EXPECT_TRUE(boxes.texts().last().contains("контур заземляющего устройства будет удален"));
    EXPECT_TRUE(kont.loadPlan(kod).contours.empty());
    // The contour's rows in reg_kont1 go too, not only the contour that loadPlan returns.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_kont1"), 0);
    EXPECT_EQ(form->CreateKontTipZU, kRyadVertElek);
    EXPECT_EQ(form->EditTipZU->text(), "Рядное ЗУ сложной формы с вертикальными электродами");
}

TEST_F(KontWindow, SettingsAndLayersTravelWithTheProject)
{
    const qint64 kod = rectangleDevice();
    open();
    form->StringGridGrunt->setRowCount(2);
    // The table takes ownership of each item. The two rows are left partly empty on purpose: both
    // must be stored, and an empty cell must become NULL, as the query for H shows.
    form->StringGridGrunt->setItem(0, 0, new QTableWidgetItem("суглинок"));
    form->StringGridGrunt->setItem(0, 1, new QTableWidgetItem("100"));
    form->StringGridGrunt->setItem(1, 6, new QTableWidgetItem("2,5"));
    form->EditTo_v->setText("0,8");
    // Closing writes the layers and settings. The text 0,8 with a decimal comma is stored as the
    // number 0.8.
    form->close();
    EXPECT_EQ(count("SELECT COUNT(*) FROM land_kont WHERE Kod0 = ?", {kod}), 2);
    EXPECT_EQ(db::scalar("SELECT To_v FROM proj_kont WHERE Kod = ?", {kod}).toDouble(), 0.8);
    EXPECT_TRUE(db::scalar("SELECT H FROM land_kont WHERE Kod0 = ? ORDER BY Kod LIMIT 1", {kod}).isNull());

    form->show();
    EXPECT_EQ(form->StringGridGrunt->item(1, 6)->text(), "2,5");
    EXPECT_EQ(form->EditTo_v->text(), "0,8");
    // The queued text answers the request for the copy's name. Afterwards the copy is the open
    // project, so its key is taken from the window.
    boxes.queueInput(QStringLiteral("Подстанция_1"));
    form->mnSaveAsProjClick();
    const qint64 copy = form->openProject()->kod;
    ASSERT_NE(copy, kod);
    EXPECT_EQ(form->EditProjectName->text(), "Подстанция_1");
    EXPECT_EQ(kont.layers(copy), kont.layers(kod));
    EXPECT_EQ(kont.loadPlan(copy).electrodes.size(), 4u);
    EXPECT_EQ(totals()[4], "7,5");
}

TEST_F(KontWindow, FocusOnAnotherWindowStoresTheSettingsAndFreesTheImages)
{
    const qint64 kod = rectangleDevice();
    open();
    // The window must be active first, otherwise activating another one would not take the focus
    // away from it.
    QApplication::setActiveWindow(form.get());
    ASSERT_FALSE(form->shapeNames().isEmpty());
    form->EditTo_v->setText("0,8");

    // The window's own modal dialog keeps everything as it is.
    QDialog modal(form.get());
    modal.setModal(true);
    modal.show();
    QApplication::setActiveWindow(&modal);
    EXPECT_FALSE(form->shapeNames().isEmpty());
    modal.hide();
    QApplication::setActiveWindow(form.get());
    EXPECT_TRUE(db::scalar("SELECT To_v FROM proj_kont WHERE Kod = ?", {kod}).isNull());

    // A modeless window beside it: the settings go into the project, the images are freed ...
    QWidget beside(form.get(), Qt::Window);
    beside.show();
    QApplication::setActiveWindow(&beside);
    EXPECT_TRUE(form->shapeNames().isEmpty());
    EXPECT_EQ(db::scalar("SELECT To_v FROM proj_kont WHERE Kod = ?", {kod}).toDouble(), 0.8);
    // ... and come back from the store with the focus.
    db::exec("UPDATE proj_kont SET To_v = 1.2 WHERE Kod = ?", {kod});
    QApplication::setActiveWindow(form.get());
    // One contour and four electrodes make five images.
    EXPECT_EQ(form->shapeNames().size(), 5);
    EXPECT_EQ(form->EditTo_v->text(), "1,2");
}

TEST_F(KontWindow, DeletingTheLastProjectClearsTheWindow)
{
    rectangleDevice();
    open();
    // An unsaved layer is put in so that the test can see it cleared from the table, and see that
    // close() stores no layer without a project.
    form->StringGridGrunt->setItem(0, 0, new QTableWidgetItem("песок"));
    boxes.queueAnswer(msg::Answer::Yes);
    form->mnDeleteProjClick();
    EXPECT_EQ(count("SELECT COUNT(*) FROM proj_kont"), 0);
    EXPECT_EQ(form->windowTitle(), "Конструктор стандартных заземляющих устройств.");
    EXPECT_TRUE(form->EditProjectName->text().isEmpty());
    EXPECT_TRUE(form->EditTipZU->text().isEmpty());
    EXPECT_TRUE(form->StringGridGrunt->item(0, 0)->text().isEmpty());
    EXPECT_TRUE(form->shapeNames().isEmpty());
    EXPECT_TRUE(totals()[0].isEmpty());
    EXPECT_EQ(enabledMenuItems(), QStringList({"mnCreateProj", "mnKI"}));
    form->close();
    EXPECT_EQ(count("SELECT COUNT(*) FROM land_kont"), 0);
}

TEST_F(KontWindow, AShiftPastTheOriginIsRefused)
{
    const qint64 kod = rectangleDevice();
    open();
    // The contour starts at x = 0, so 4 to the left would give -4. The whole shift is refused with
    // a message and the stored contour stays where it was.
    answer = [](QDialog* d) {
        auto* s = static_cast<zu::TSdvigFrm*>(d);
        s->EditX->setText("4");
        s->rdgX->setItemIndex(0);  // to the left
        s->EditY->setText("0");
        return true;
    };
    form->mnSdvigClick();
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_EQ(kont.loadPlan(kod).contours[0].left, 0);
}

TEST_F(KontWindow, ElectrodesAlongTheSelectedConductor)
{
    const qint64 kod = kontProject(DeviceType::Row);
    zu::Segment g = along(0, 5, 10);
    ASSERT_TRUE(kont.addConductor(kod, g));
    zu::Electrode e = rod(10, 5, 2);
    ASSERT_TRUE(kont.addElectrode(kod, e));
    open();
    form->SelectShape(g.shape);
    form->UpdateMenuItems();
    ASSERT_TRUE(form->menuItem("mnGorProvInsVertElek")->isEnabled());
    // The count proves that the callback ran; without it the checks inside could be skipped
    // unnoticed.
    int shown = 0;
    answer = [&](QDialog* d) {
        auto* p = static_cast<TInsVertGF*>(d);
        ++shown;
        EXPECT_EQ(p->EditL->text(), "2");
        p->rdgTip->setItemIndex(3);
        p->EditVertElekOtstup->setText("1");
        p->EditVertElekKol->setText("1");
        EXPECT_FALSE(p->CloseQuery());  // a count below 2 keeps the dialog open
        // The same dialog is corrected and closed again. Offset 1 and 4 electrodes on a 10 m
        // conductor give steps of (10 - 1) / (4 - 1) = 3, that is x = 1, 4, 7 and 10.
        p->EditVertElekKol->setText("4");
        return p->CloseQuery();
    };
    form->mnGorProvInsVertElekClick();
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(boxes.texts().first(), "Ошибка. Значение количества вертикальных электродов должно быть не меньше 2.");
    std::vector<double> xs;
    for (const zu::Electrode& r : kont.loadPlan(kod).electrodes)
        xs.push_back(r.left);
    EXPECT_EQ(xs, std::vector<double>({10, 1, 4, 7}));  // 10 stood there already
    // Section 2 is the third line of the report, as sections count from 0. Only three of the four
    // are added, so the electrode total is 1 + 3 = 4.
    EXPECT_TRUE(form->insVertGForm()->Memo1->toPlainText().section('\n', 2, 2).startsWith("Проигнорировано добавление"));
    EXPECT_EQ(totals()[1], "4");
}

TEST_F(KontWindow, PlacementDialogOffersSpacingsAndRefusesAHang)
{
    TInsVertGF d;
    PlacementInput in;
    in.snap = 0.1;
    // In double arithmetic 0.7 / 0.1 falls just short of 7, so a plain test for a whole quotient
    // would miss the spacing 0,1 expected below.
    in.selected = along(0, 0, 0.7);
    in.conductors = {in.selected};
    QImage plan(100, 100, QImage::Format_RGB32);
    d.setInput(in, 500, zu::PlainPainting(plan.size(), Qt::white), plan, plan, "0,2");
    d.FillSpacingList();
    QStringList offered;
    for (int i = 0; i < d.cmbVertElekShag->count(); ++i)
        offered << d.cmbVertElekShag->itemText(i);
    EXPECT_TRUE(offered.contains("0,1")) << offered.join(' ').toStdString();

    msg::Recorder boxes;
    d.rdgTip->setItemIndex(4);
    // On 0,7 m this spacing means about 7000 steps, each a thousandth of the snap. The call must
    // return false with a single message.
    d.cmbVertElekShag->setCurrentText("0,0001");
    EXPECT_FALSE(d.PlaceElectrodes());
    EXPECT_EQ(boxes.texts().size(), 1);
}

TEST_F(KontWindow, ProjectDialogRefusesAPlanTooLargeToDraw)
{
    TProjKonF d;
    d.fillDefaults(0);
    // At 7,6 pixels per metre for 1 : 500, the scale 1 : 25 takes 152, so 5000 m would need 760
    // 000 pixels.
    d.cmbPlanScale->setCurrentText("25");
    d.EditPlanDlina->setText("5000");
    EXPECT_FALSE(d.CloseQuery());
    EXPECT_TRUE(boxes.texts().last().startsWith("План проекта слишком велик"));
    d.EditPlanDlina->setText("50");
    d.cmbPlanScale->setCurrentText("500");
    EXPECT_TRUE(d.CloseQuery());
    EXPECT_EQ(d.options().type, DeviceType::Row);
    d.DrawPreview();
    // 50 m at 1 : 500 are 50 * 7,6 = 380 pixels. The other side was not set, so its default is 50
    // m as well.
    EXPECT_EQ(d.preview_->plan().size(), QSize(380, 380));
}

TEST_F(KontWindow, OneNewLengthForTheLengthsTicked)
{
    const qint64 kod = kontProject(DeviceType::Row);
    zu::Segment g = along(0, 0, 30);
    ASSERT_TRUE(kont.addConductor(kod, g));
    for (auto [x, L] : {std::pair{0.0, 3.0}, {10.0, 2.5}, {20.0, 3.0}, {30.0, 5.0}}) {
        zu::Electrode e = rod(x, 0, L);
        ASSERT_TRUE(kont.addElectrode(kod, e));
    }
    open();
    // The selection only supplies the proposed length, 2,5. What changes is decided by the ticks,
    // so this electrode keeps its length.
    form->SelectShape(form->plan().electrodes[1].shape);
    answer = [](QDialog* d) {
        auto* v = static_cast<zu::TVertEqFm*>(d);
        QStringList items;
        for (int i = 0; i < v->CheckListBox1->count(); ++i)
            items << v->CheckListBox1->item(i)->text();
        EXPECT_EQ(items, QStringList({"2,5 м (1 шт.)", "3 м (2 шт.)", "5 м (1 шт.)"}));
        EXPECT_EQ(v->EditL->text(), "2,5");  // the selected electrode's
        // Items are sorted by length, so item 1 stands for both electrodes of 3 m, and one tick
        // changes the two of them.
        v->CheckListBox1->item(1)->setCheckState(Qt::Checked);
        v->EditL->setText("4");
        return v->CloseQuery();
    };
    form->mnVertElekEqualClick();
    std::vector<double> lengths;
    for (const zu::Electrode& e : kont.loadPlan(kod).electrodes)
        lengths.push_back(e.L);
    EXPECT_EQ(lengths, std::vector<double>({4, 2.5, 4, 5}));
    EXPECT_EQ(totals()[2], "3,88");  // 15,5 / 4
}
