/*
 * Checks the panel that picks an electrode's construction and size, the text and dimension helpers
 * behind it, and the bill of materials built from its masses. The fixture sets the panel up with
 * InitSection; choose() then plays the user, and RememberSection followed by another InitSection
 * plays leaving the form and coming back. SQL run between those calls changes the material tables
 * under the panel. The ro field supplies the resistivity by which the recommended lists are
 * filtered.
 */
#include "KitTestDb.h"
#include "Messages.h"
#include "SechCalc.h"
#include "SechFrame.h"
#include "SpecUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct SechFixture : ::testing::Test {
    // Declared first so that it is built before the panel and destroyed after the window, which
    // deletes its children frame and ro.
    KitTestDb db;
    QWidget window;
    TfrmSech* frame = new TfrmSech(&window);
    QLineEdit* ro = new QLineEdit("100", &window);
    msg::Recorder rec;
    void SetUp() override
    {
        window.show();
        frame->InitSection("D", "B", "вертикальный", "по удельному сопротивлению грунта", ro);
    }
    // Acts as a user picking both lists. The construction's handler must run before the size is
    // selected, since it refills the sizes for that construction. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void choose(const QString& construct, const QString& size)
    {
        ASSERT_TRUE(TfrmSech::selectText(frame->cmbSech, construct));
        frame->cmbSechChange();
        ASSERT_TRUE(TfrmSech::selectText(frame->cmbDiam, size)) << size.toStdString();
        frame->cmbDiamChange();
    }
};

}  // namespace

TEST(SechCalc, DesignDimensionsAndMaterialTexts)
{
    // Expected design diameters: half the width for a strip (0,04 / 2 = 0,02) and 0,95 of the
    // flange for an angle (0,95·0,04 = 0,038). Round steel has no second dimension, and an empty
    // size gives two empty texts.
    const struct { const char *construct, *size, *diam0, *diam; } dims[] = {
        {"сталь полосовая", "0,04x0,004", "0,04", "0,02"},
        {"сталь угловая", "0,04x0,04x0,004", "0,04", "0,038"},
        {"медь полосовая", "0,05x0,005", "0,05", "0,025"},
        {"сталь круглая", "0,016", "0,016", ""},
        {"сталь полосовая", "", "", ""}};
    for (const auto& c : dims) {
        QString d0, d;
        sech::DesignDimensions(c.construct, c.size, d0, d);
        EXPECT_EQ(d0, c.diam0) << c.size;
        EXPECT_EQ(d, c.diam) << c.size;
    }
    // Sizes and lengths in metres are written in millimetres, 0,016 as 16 and 5 as 5000. The
    // length and count appear only when there is more than one piece.
    EXPECT_EQ(sech::MaterialText("сталь круглая", "0,016", 1, 5), "Сталь круглая d = 16 мм");
    EXPECT_EQ(sech::MaterialText("сталь круглая", "0,016", 4, 5), "Сталь круглая d = 16 мм (L = 5000 мм; N = 4 шт.)");
    EXPECT_EQ(sech::MaterialText("сталь квадратная", "0,012", 1, 5), "Сталь квадратная c = 12 мм");
    EXPECT_EQ(sech::MaterialText("сталь угловая", "0,05x0,05x0,005", 1, 3), "Сталь угловая 50x50x5 мм");
    EXPECT_EQ(sech::MaterialText("сталь полосовая", "0,04x0,004", 2, 12.5), "Сталь полосовая 40x4 мм (L = 12500 мм; N = 2 шт.)");
}

TEST_F(SechFixture, DefaultsSizesAndLabels)
{
    EXPECT_EQ(frame->cmbSech->count(), 11);
    EXPECT_EQ(frame->cmbSech->currentText(), "сталь круглая");
    EXPECT_EQ(frame->cmbDiam->currentText(), "0,016");
    EXPECT_EQ(frame->EditDiam0->text(), "0,016");
    // For round steel the diameter is the size itself, so the design diameter and its label stay
    // hidden until a strip or an angle is chosen.
    EXPECT_TRUE(frame->lblRD->isHidden());
    EXPECT_TRUE(frame->EditDiam->isHidden());
    EXPECT_EQ(frame->lblD->text(), "D - диаметр, м:");
    EXPECT_EQ(frame->cmbDiam->toolTip(), "Диаметр круглой стали");
    choose("сталь полосовая", "0,04x0,004");
    EXPECT_EQ(frame->EditDiam0->text(), "0,04");
    EXPECT_EQ(frame->EditDiam->text(), "0,02");
    EXPECT_EQ(frame->lblD->text(), "B - ширина полосы, м:");
    EXPECT_FALSE(frame->EditDiam->isHidden());
    EXPECT_EQ(frame->designDiameterText(), "0,02");
    choose("сталь угловая", "0,04x0,04x0,004");
    EXPECT_EQ(frame->EditDiam->text(), "0,038");
    EXPECT_EQ(frame->lblD->text(), "B - ширина полки, м:");
    EXPECT_EQ(frame->btnRecMat->toolTip(), "Рекомендуемые конструкции и размеры заземлителя по удельному сопротивлению грунта");
    // A construction without rows leaves the size empty.
    choose("сталь трубчатая", "0,032");
    // choose() cannot be used here, because it demands a size and this construction has none. The
    // tube chosen before it leaves a size that must be cleared.
    ASSERT_TRUE(TfrmSech::selectText(frame->cmbSech, "медь круглая"));
    frame->cmbSechChange();
    EXPECT_EQ(frame->cmbDiam->count(), 0);
    EXPECT_EQ(frame->EditDiam0->text(), "");
}

// A size of all the materials that its table no longer holds when the form comes back (its row
// deleted in the materials, here or by another copy) is named, no other size chosen in its place,
// until the user chooses a size or a construction.
TEST_F(SechFixture, ASizeGoneFromItsTableIsNamedNeverReplaced)
{
    choose("сталь круглая", "0,02");
    // The size has to be remembered while its row still exists; the deletion then happens as if
    // the form were closed.
    frame->RememberSection();
    db.exec("DELETE FROM st_krug WHERE Diam = 0.02");
    frame->InitSection("D", "B", "вертикальный", "", ro);
    EXPECT_EQ(frame->cmbSech->currentText(), "сталь круглая");
    EXPECT_EQ(frame->cmbDiam->currentIndex(), -1);
    EXPECT_EQ(frame->missingSize(), "0,02");
    EXPECT_EQ(frame->missingSizeMessage(),
              "Ошибка. Размер \"0,02\" (сталь круглая) в таблице материалов не найден. Выберите размер заземлителя.");
    // A second round trip: the missing size must survive being remembered itself and not turn into
    // an empty or default choice.
    frame->RememberSection();
    frame->InitSection("D", "B", "вертикальный", "", ro);
    EXPECT_EQ(frame->missingSize(), "0,02");
    choose("сталь круглая", "0,016");
    EXPECT_EQ(frame->missingSize(), "");
}

// A size chosen from its table is its record: its value edited in the materials (another row may
// take the old value), the panel shows the value it holds now, whether the form comes back from
// another window or calculates where it stands; deleted where it stands, no size stands for it.
TEST_F(SechFixture, ASizeEditedInItsTableIsFollowedAsItsRecord)
{
    // In the first case 0,02 becomes 0,021 and then 0,016 becomes 0,02, so a search by the old
    // value would find the wrong row. The derived diameters must follow too: 0,046 / 2 = 0,023 for
    // the strip and 0,95·0,06 = 0,057 for the angle. activated chooses between coming back through
    // InitSection and FollowSizeRecord on the open form.
    const struct {
        const char *construct, *size;
        QStringList edits;
        bool activated;
        const char *now, *diam0, *diam;
    } cases[] = {
        {"сталь круглая", "0,02", {"UPDATE st_krug SET Diam = 0.021 WHERE Diam = 0.02", "UPDATE st_krug SET Diam = 0.02 WHERE Diam = 0.016"},
         true, "0,021", "0,021", ""},
        {"сталь полосовая", "0,04x0,004", {"UPDATE st_polos SET Shir = 0.046 WHERE Shir = 0.04"}, false, "0,046x0,004", "0,046", "0,023"},
        {"сталь угловая", "0,05x0,05x0,005", {"UPDATE st_uglov SET Shir = 0.06 WHERE Shir = 0.05"}, true, "0,06x0,06x0,005", "0,06", "0,057"},
        {"сталь квадратная", "0,012", {"UPDATE st_kvad SET Storona = 0.014"}, false, "0,014", "0,014", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.construct);
        choose(c.construct, c.size);
        frame->RememberSection();
        for (const QString& sql : c.edits) db.exec(sql);
        if (c.activated) frame->InitSection("D", "B", "вертикальный", "", ro);
        else frame->FollowSizeRecord();
        EXPECT_EQ(frame->cmbDiam->currentText(), c.now);
        EXPECT_EQ(frame->missingSize(), "");
        EXPECT_EQ(frame->EditDiam0->text(), c.diam0);
        EXPECT_EQ(frame->EditDiam->text(), c.diam);
    }
    choose("сталь трубчатая", "0,032");
    // Emptying the table leaves no row that could be offered in place of the lost one.
    db.exec("DELETE FROM st_truba");
    frame->FollowSizeRecord();
    EXPECT_EQ(frame->cmbDiam->currentIndex(), -1);
    EXPECT_EQ(frame->missingSize(), "0,032");
    EXPECT_EQ(frame->EditDiam0->text(), "");
}

TEST_F(SechFixture, ListModesFollowTheCorrosivityChain)
{
    // A size that is also in the first recommended list, so that switching the mode can show it
    // being kept.
    choose("сталь круглая", "0,02");
    frame->btnRecMat->click();
    EXPECT_EQ(frame->GetListMode(), 1);
    EXPECT_EQ(frame->cmbSech->count(), 1);
    EXPECT_EQ(frame->cmbSech->currentText(), "сталь круглая");
    EXPECT_EQ(frame->cmbDiam->count(), 2);
    EXPECT_EQ(frame->cmbDiam->currentText(), "0,02");  // kept
    // The next mode does not offer round steel, so the panel moves to a construction and size of
    // its own list.
    frame->SetListMode(2);
    EXPECT_EQ(frame->cmbSech->currentText(), "сталь угловая");
    EXPECT_EQ(frame->cmbDiam->currentText(), "0,05x0,05x0,005");
    // 0,95·0,05 = 0,0475, shown to three decimals.
    EXPECT_EQ(frame->EditDiam->text(), "0,048");
    ro->setText("600");  // outside every class
    frame->FillConstructions();
    EXPECT_EQ(frame->cmbSech->count(), 0);
    EXPECT_EQ(frame->cmbDiam->count(), 0);
    ro->setText("abc");
    frame->FillConstructions();
    EXPECT_EQ(rec.texts().value(0), "\"abc\" - некорректное значение для числового параметра.");
    // A valid resistivity again before returning to mode 0, which offers the full 11
    // constructions.
    ro->setText("100");
    frame->SetListMode(0);
    EXPECT_EQ(frame->cmbSech->count(), 11);
    // The remembered choice wins over the defaults at the next activation.
    choose("сталь полосовая", "0,05x0,005");
    frame->RememberSection();
    frame->InitSection("d", "b", "вертикальный", "", ro);
    EXPECT_EQ(frame->cmbDiam->currentText(), "0,05x0,005");
    // The first symbol given to InitSection labels the design diameter, so the new "d" must
    // replace the earlier "D".
    EXPECT_EQ(frame->lblRD->text(), "d - диаметр, м:");
}

TEST_F(SechFixture, BillOfMaterials)
{
    // Kilograms per metre of the default 16 mm steel bar.
    EXPECT_DOUBLE_EQ(frame->GetMassPerMetre(frame), 1.58);
    TfrmSech second(&window);
    second.InitSection("D", "B", "горизонтальный", "", ro);
    // The default depends on the electrode's position: a horizontal one starts with a strip, a
    // vertical one with round steel.
    EXPECT_EQ(second.cmbDiam->currentText(), "0,04x0,004");
    EXPECT_DOUBLE_EQ(second.GetMassPerMetre(&second), 1.26);
    TSpecForm* spec = SpecForm();
    // The empty second entry is skipped, and a single profile gets no total row. The row's length
    // is 4·5 = 20 m and its mass 20·1,58 = 31,6.
    spec->fill("Расчет.", {SpecRow{sech::MaterialText("сталь круглая", "0,016", 4, 5), 1.58, 4, 5}, std::nullopt});
    ASSERT_EQ(spec->StringGrid1->rowCount(), 1);
    const auto cell = [&](int r, int c) { return spec->StringGrid1->item(r, c)->text(); };
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), "Сталь круглая d = 16 мм (L = 5000 мм; N = 4 шт.)");
    EXPECT_EQ(cell(0, 2), "м");
    EXPECT_EQ(cell(0, 3), "1,58");
    EXPECT_EQ(cell(0, 4), "20");
    EXPECT_EQ(cell(0, 5), "31,6");
    // Two profiles add a third row with the sum: 5·1,58 = 7,9 and 40·1,26 = 50,4 give 58,3.
    spec->fill("Два профиля", {SpecRow{"a", 1.58, 1, 5}, SpecRow{"b", 1.26, 1, 40}});
    ASSERT_EQ(spec->StringGrid1->rowCount(), 3);
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 5), "50,4");
    EXPECT_EQ(cell(2, 1), "Всего");
    EXPECT_EQ(cell(2, 5), "58,3");
    EXPECT_EQ(spec->lblScore->text(), "Два профиля");
}
