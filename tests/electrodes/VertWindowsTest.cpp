// The windows a rod form opens beside itself: the scheme viewer, the potentials window, the
// bill of materials and the similar calculations with the close veto.
#include "DVertUn.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "SpecUnit.h"
#include "UVertFixtureSupport.h"
#include "UVertUn.h"
#include "UViewShem.h"
#include "VertFixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Closes the modal window once it shows, after `look` has read it.
void closeWhenShown(QDialog* dialog, std::function<void()> look)
{
    // Has to be set up before the click that opens the window: a modal window holds that click
    // until it is closed, so code after it would run too late to read the window. `look` is copied
    // into the callback, and the locals it refers to outlive the click.
    onNextModal([dialog, look] {
        look();
        dialog->reject();
    });
}

// A cell without an item gives an empty string, so the list has one entry for each column and can
// be compared by position.
QStringList gridRow(QTableWidget* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) cells << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    return cells;
}

}  // namespace

using UVertWindows = VertFixture<TUVertFm>;
using DVertWindows = VertFixture<TDVertFm>;

TEST_F(UVertWindows, SchemeButtonFillsTheViewer)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    // The viewer is one shared window, so it is read while it shows this form's scheme.
    TViewShemF& viewer = TViewShemF::instance();
    QImage main;
    closeWhenShown(&viewer, [&] { main = viewer.view(viewer.ImageMainVid); });
    form->ButtonFrame1->btnViewSchema->click();
    EXPECT_FALSE(viewer.isVisible());
    // The picture is filled only inside the callback, so a null one means that the window never
    // showed or had no main view.
    ASSERT_FALSE(main.isNull());
    EXPECT_EQ(main.size(), QSize(160, 155));
    EXPECT_TRUE(LeftViewEmpty);
    EXPECT_TRUE(TopViewEmpty);
    EXPECT_EQ(viewer.MemoTip->toPlainText(), "Вертикальный заземлитель у поверхности земли.");
    EXPECT_EQ(viewer.lblScale->text(), "1 : " + form->ButtonFrame1->cmbScale->currentText());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(DVertWindows, SchemeIsDeeperByTheTopDistance)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "3");
    form->EditGlub->setText("0,5");
    form->btnScore->click();
    TViewShemF& viewer = TViewShemF::instance();
    QImage main;
    closeWhenShown(&viewer, [&] { main = viewer.view(viewer.ImageMainVid); });
    form->ButtonFrame1->btnViewSchema->click();
    // The expected size comes from the form's own drawing at the scale chosen in the button bar,
    // so it follows that choice.
    EXPECT_EQ(main.size(), form->DrawScheme(form->ButtonFrame1->scale()).image.size());
    EXPECT_EQ(viewer.MemoTip->toPlainText(), "Вертикальный заземлитель в земле.");
}

TEST_F(UVertWindows, PotentialsButtonFillsTheWindowsInputs)
{
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    TKartaFrm* karta = TCalcForm::PotentialWindow();
    QStringList seen;
    closeWhenShown(karta, [&] {
        seen << karta->EditTipZaz->text() << karta->EditRo_->text() << karta->EditL_->text() << karta->EditD_->text()
             << karta->EditRz_->text();
    });
    form->btnPotencial->click();
    // The window gets the corrected resistivity, 100·1,5 = 150, not the typed 100. Rz is the
    // form's R: 150·ln(4·5/0,012)/(2π·5) = 150·7,419/31,416 = 35,42.
    EXPECT_EQ(seen, (QStringList{"Вертикальный заземлитель у поверхности земли", "150", "5", "0,012", "35,42"}));
    // The values handed over are read-only, yet L stays enabled; the fields a rod at the surface
    // has no use for, its depth and a second soil, are disabled instead.
    for (QLineEdit* e : {karta->EditRo_, karta->EditL_, karta->EditD_, karta->EditRz_}) EXPECT_TRUE(e->isReadOnly());
    EXPECT_TRUE(karta->EditL_->isEnabled());
    EXPECT_FALSE(karta->EditTo_->isEnabled());
    EXPECT_FALSE(karta->EditRo2_->isEnabled());
    EXPECT_TRUE(karta->btnScoreKriv->isEnabled());
}

// The counterpart of the surface rod: here the top distance is passed on and its field is enabled.
// D and R are compared with the form's own fields, so the two windows must agree to the last
// digit.
TEST_F(DVertWindows, PotentialsCarryTheTopDistance)
{
    setRod(form, "100", "1,5", "сталь полосовая", "0,04x0,004", "3");
    form->EditGlub->setText("0,8");
    form->btnScore->click();
    TKartaFrm* karta = TCalcForm::PotentialWindow();
    QStringList seen;
    closeWhenShown(karta, [&] {
        seen << karta->EditTipZaz->text() << karta->EditTo_->text() << karta->lblTo->text() << karta->EditD_->text()
             << karta->EditRz_->text();
    });
    form->btnPotencial->click();
    EXPECT_EQ(seen, (QStringList{"Вертикальный заземлитель в земле", "0,8", "То - расстояние от поверхности земли, м:",
                                 form->frmSech1->EditDiam->text(), form->EditVS1->text()}));
    EXPECT_EQ(form->frmSech1->EditDiam->text(), "0,02");  // a strip: D = 0,5 B
    EXPECT_TRUE(karta->EditTo_->isEnabled());
}

TEST_F(UVertWindows, BillOfMaterialsHasOneRowForTheRod)
{
    struct Case {
        const char *construct, *size, *l;
        QStringList row;
    };
    // The total is the rounded mass per metre times the length: 0,89·5 = 4,45 and 1,26·2,5 = 3,15.
    // Multiplying first and rounding last would give 4,44 and 3,14 for steel of 7850 kg/m³.
    for (const Case& c : {Case{"сталь круглая", "0,012", "5", {"1", "", "м", "0,89", "5", "4,45"}},
                          Case{"сталь полосовая", "0,04x0,004", "2,5", {"1", "", "м", "1,26", "2,5", "3,15"}}}) {
        setRod(form, "100", "1,5", c.construct, c.size, c.l);
        form->btnScore->click();
        TSpecForm* spec = SpecForm();
        QStringList row;
        int rows = 0;
        QString caption;
        closeWhenShown(spec, [&] {
            rows = spec->StringGrid1->rowCount();
            row = gridRow(spec->StringGrid1, 0);
            caption = spec->lblScore->text();
        });
        form->ButtonFrame1->btnSpecifikation->click();
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(caption, "Вертикальный заземлитель у поверхности земли.");
        // Must hold before row[1] is touched, and stops the test if the callback never ran.
        ASSERT_EQ(row.size(), 6);
        EXPECT_FALSE(row[1].isEmpty());
        // The name in this column only has to be present; it is blanked so that the rest can be
        // compared with the expected row in one go.
        row[1].clear();
        EXPECT_EQ(row, c.row) << row.join("|").toStdString() << " / " << form->frmSech1->cmbDiam->currentText().toStdString();
    }
}

// The similar calculations of this forms live in later libraries: a rod form stands
// in for one so that the veto can be seen.
TEST_F(UVertWindows, CloseIsVetoedWhileAnOpenedSiblingShows)
{
    // Registered before the popup handler runs, so that the menu item for this class has a form to
    // open.
    ASSERT_TRUE(app::bindForm(QStringLiteral("TUVert2Fm"), [] { return new TDVertFm; }));
    auto* item = form->ButtonFrame1->PopupMenuScore->findChild<QAction*>(QStringLiteral("popUVert2Fm"));
    ASSERT_TRUE(item);
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    ASSERT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* sibling = qobject_cast<TCalcForm*>(app::formByClass(QStringLiteral("TUVert2Fm")));
    ASSERT_TRUE(sibling);
    EXPECT_TRUE(sibling->isVisible());
    // While it is open from here, the sibling may not open similar calculations of its own.
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());

    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Вертикальный заземлитель у поверхности "
                                       "земли\" возможно только после закрытия всех расчетных диалогов, вызванных из него."});
    // A sibling does not veto its own closing, and once it is gone the form closes.
    EXPECT_TRUE(sibling->close());
    // Drops the veto's message, so that the last check sees only what the second attempt to close
    // reports.
    rec.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(rec.boxes().empty());
    EXPECT_TRUE(sibling->ButtonFrame1->btnShodScore->isEnabled());

    app::destroyForms();
    // The registry outlives the test: once the forms are destroyed, the factory is replaced by an
    // empty one, so that later tests do not get a TDVertFm under this name.
    app::bindForm(QStringLiteral("TUVert2Fm"), app::FormFactory{});
}

// With TOLMAR_SHOTS naming a folder, each form after a calculation is saved there as PNG.
TEST_F(UVertWindows, ScreenshotsWhenAsked)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    setRod(form, "100", "1,5", "сталь круглая", "0,012", "5");
    form->btnScore->click();
    QApplication::processEvents();  // the layouts follow the new texts
    EXPECT_TRUE(form->grab().save(folder + "/UVertFm.png"));

    // This form is not the fixture's, so the test itself shows it and reports it as activated
    // before typing into it.
    TDVertFm deep;
    deep.show();
    formactivation::windowActivated(&deep);
    setRod(&deep, "100", "1,5", "сталь круглая", "0,012", "3");
    deep.EditGlub->setText("0,5");
    deep.btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(deep.grab().save(folder + "/DVertFm.png"));

    TViewShemF& viewer = TViewShemF::instance();
    // Each window needs its own callback, set just before its button is clicked; the picture is
    // saved while the window is open, and closing it lets the test go on.
    closeWhenShown(&viewer, [&] { EXPECT_TRUE(viewer.grab().save(folder + "/DVertFm-scheme.png")); });
    deep.ButtonFrame1->btnViewSchema->click();
    TKartaFrm* karta = TCalcForm::PotentialWindow();
    closeWhenShown(karta, [&] { EXPECT_TRUE(karta->grab().save(folder + "/DVertFm-potentials.png")); });
    deep.btnPotencial->click();
    TSpecForm* spec = SpecForm();
    closeWhenShown(spec, [&] { EXPECT_TRUE(spec->grab().save(folder + "/DVertFm-materials.png")); });
    deep.ButtonFrame1->btnSpecifikation->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
