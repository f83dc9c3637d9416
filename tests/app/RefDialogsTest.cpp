/*
 * Opens the reference dialogs over the shared tables and works them as a user would, by button
 * clicks, key presses and typed text, or by calling their handlers directly. A step is then
 * checked on up to three sides: the widget, the table's state and value, and the row in the
 * database. Dialog and table share one current record, so moving or cancelling the table shows in
 * the form, and an edit reaches the database only after the nbPost button. The messages shown
 * meanwhile gather in `boxes`.
 */
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DlgFixture.h"
#include "DrawSettings.h"
#include "KorGrUnt.h"
#include "NumText.h"
#include "PokrutUn.h"
#include "RaionUnt.h"
#include "SelRazUn.h"
#include "SizeText.h"
#include "StalUnit.h"
#include "UdelUnit.h"
#include "Ugl_Ki_U.h"
#include "WinColor.h"
#include "Z05Unit.h"

#include <QKeyEvent>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace {

struct RefDialogs : ShippedData {
    void TearDown() override
    {
        // The chooser is a global hook; left in place, it would go on answering for the colour
        // dialog in later tests.
        dlg::colourChooser = nullptr;
        ShippedData::TearDown();
    }
    // Delivers the press straight to the widget and returns once it is handled, so the result can
    // be checked on the next line. The character goes along as `text`, apart from the key code.
    static void key(QWidget* w, int k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(RefDialogs, SoilsUseFlagTakesOnlyPlusAndMinusAndColoursAreCopied)
{
    DbTable* t = DataModule1->TableUde;
    TUdeForm f;
    f.show();
    ASSERT_GT(t->recordCount(), 1);
    // There is nothing to paste until a colour has been copied.
    EXPECT_FALSE(f.btnPaste->isEnabled());
    EXPECT_EQ(f.DBGrid1->tableModel()->headerData(0, Qt::Horizontal).toString(), "Тип грунта");
    // The colour is no column of the grid; the form shows it in its swatch instead.
    EXPECT_EQ(dlg::columnOf(f.DBGrid1, "GruntColor"), -1);

    // Field numbers and grid columns are separate counts, so the column is asked of the model.
    const int vkl = f.DBGrid1->tableModel()->columnOfField(t->fieldIndex("Vkl"));
    f.DBGrid1->setCurrentIndex(f.DBGrid1->tableModel()->index(0, vkl));
    key(f.DBGrid1, Qt::Key_A, "a");
    EXPECT_EQ(t->state(), DbState::Browse);  // a letter does nothing here
    // The key alone starts the edit and sets the mark. The database gets it, as 0 for "-", after
    // the post below.
    key(f.DBGrid1, Qt::Key_Minus, "-");
    EXPECT_EQ(t->displayText("Vkl"), "-");
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_EQ(db::scalar("SELECT Vkl FROM P_udel WHERE Grunt = ?", {t->asString("Grunt")}).toInt(), 0);

    // Takes the place of the colour dialog: it sets a colour and returns true, as if the user had
    // accepted it.
    dlg::colourChooser = [](QColor& c) {
        c = QColor(10, 20, 30);
        return true;
    };
    f.btnEdit->click();
    // Choosing a colour leaves the record open for editing; it still has to be posted.
    EXPECT_EQ(t->state(), DbState::Edit);
    f.findChild<QToolButton*>("nbPost")->click();
    f.btnCopy->click();
    EXPECT_TRUE(f.btnPaste->isEnabled());
    // Moves to another soil, so the colour found there can only have come from the paste.
    t->next();
    f.btnPaste->click();
    f.findChild<QToolButton*>("nbPost")->click();
    // The table keeps a colour as a number, so the expected QColor is converted the same way
    // before comparing.
    EXPECT_EQ(t->value("GruntColor").toLongLong(), wincolor::fromColor(QColor(10, 20, 30)));
    EXPECT_EQ(f.swatchColour(), QColor(10, 20, 30));

    f.findChild<QToolButton*>("nbInsert")->click();
    EXPECT_EQ(f.swatchColour(), wincolor::toColor(wincolor::clWindow));  // a new soil: the window colour
    f.findChild<QToolButton*>("nbCancel")->click();
    f.hide();
}

// A soil another application added with its values alone (sqlite3) shows as the forms take it: in
// use («+»), in the colour the drawings give it; saved here, it is stored so.
TEST_F(RefDialogs, ASoilAddedWithItsValuesAloneShowsAsTheFormsTakeIt)
{
    // Vkl and GruntColor are left out on purpose: what the forms show for them is the subject of
    // the test.
    ASSERT_TRUE(db::exec("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault) VALUES ('сапропель', 10, 50, 20)"));
    DbTable* t = DataModule1->TableUde;
    TUdeForm f;
    f.show();
    ASSERT_TRUE(t->locate("Grunt", "сапропель"));
    const int vkl = f.DBGrid1->tableModel()->columnOfField(t->fieldIndex("Vkl"));
    EXPECT_EQ(f.DBGrid1->tableModel()->index(t->currentDisplayRow(), vkl).data().toString(), "+");
    const QColor drawn = draw::soilColor("сапропель", Qt::black);
    // Black is handed in above, yet the window colour must come out, the same one the form's
    // swatch shows.
    EXPECT_EQ(drawn, wincolor::toColor(wincolor::clWindow));
    EXPECT_EQ(f.swatchColour(), drawn);
    ASSERT_TRUE(t->edit());
    // Nothing but PMax is typed, yet the post must also store Vkl as 1, the "+" the grid was
    // already showing.
    ASSERT_TRUE(t->setFieldText("PMax", "60"));
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(db::scalar("SELECT Vkl FROM P_udel WHERE Grunt = 'сапропель'").toInt(), 1);
    EXPECT_EQ(draw::soilColor("сапропель", Qt::black), drawn);
    f.hide();
}

// A soil refused for its range is refused in the cell the message names, of two the one typed,
// wherever the cursor stood when the row was stored.
TEST_F(RefDialogs, ASoilRefusedPutsTheUserInTheCellNamed)
{
    DbTable* t = DataModule1->TableUde;
    TUdeForm f;
    f.show();
    const auto columnOf = [&](const char* field) { return f.DBGrid1->tableModel()->columnOfField(t->fieldIndex(field)); };
    struct Case {
        const char* typed;
        const char* text;
        const char* refusedIn;
    };
    // PMax of 0,001 and PMin of 1000000 set one bound against the other, so either cell could be
    // blamed; the message and the cursor must go to the one typed.
    for (const Case c : {Case{"PMin", "0", "PMin"}, Case{"PMax", "0,001", "PMax"}, Case{"PMin", "1000000", "PMin"},
                         Case{"PDefault", "1000000", "PDefault"}}) {
        SCOPED_TRACE(c.typed);
        boxes.clear();
        // Each case starts from the same soil with its stored values, since cancel() at the end of
        // the case drops what was typed.
        t->first();
        ASSERT_TRUE(t->edit());
        ASSERT_TRUE(t->setFieldText(c.typed, c.text));
        // The cursor is parked in the Vkl column, which no case expects, so it can reach the right
        // cell only through the refusal.
        f.DBGrid1->setCurrentIndex(f.DBGrid1->tableModel()->index(t->currentDisplayRow(), columnOf("Vkl")));
        f.findChild<QToolButton*>("nbPost")->click();
        EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
        EXPECT_EQ(f.DBGrid1->currentIndex().column(), columnOf(c.refusedIn)) << boxes.texts().join(u'|').toStdString();
        t->cancel();
    }
    f.hide();
}

// A soil's number stored as a word by another application (sqlite3) and shown so in its cell: the
// row posted from the dialog is refused in that cell's not-a-number message, the user put in it,
// never a range message that read the word as a number; the number typed there, the row is stored.
TEST_F(RefDialogs, ASoilsCellHoldingAWordIsNamedAsNoNumberWhenItsRowIsPosted)
{
    DbTable* t = DataModule1->TableUde;
    TUdeForm f;
    f.show();
    DbTableModel* model = f.DBGrid1->tableModel();
    const auto columnOf = [&](const char* field) { return model->columnOfField(t->fieldIndex(field)); };
    for (const auto& [field, title] : {std::pair{"PDefault", "Принятое"}, {"PMin", "Минимум"}, {"PMax", "Максимум"}}) {
        SCOPED_TRACE(field);
        t->first();
        // The name serves as the key for finding the soil again, because the table is refreshed
        // further down.
        const QString soil = t->asString("Grunt");
        // Kept as displayed, to be typed back into the cell at the end.
        const QString number = t->displayText(field);
        const QString select = QStringLiteral("SELECT %1 FROM P_udel WHERE Grunt = ?").arg(field);
        // SQLite keeps a text that is no number as text even in a numeric column, so the word
        // really does get into the row.
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE P_udel SET %1 = 'сорок' WHERE Grunt = ?").arg(field), {soil}));
        ASSERT_TRUE(t->refresh());
        ASSERT_TRUE(t->locate("Grunt", soil));
        const int row = t->currentDisplayRow();
        EXPECT_EQ(model->index(row, columnOf(field)).data().toString(), "сорок");
        boxes.clear();
        const QModelIndex use = model->index(row, columnOf("Vkl"));
        // The row needs some change to be posted. The use flag is switched to its opposite, so the
        // faulty number itself stays untouched by this edit.
        ASSERT_TRUE(model->setData(use, use.data().toString() == "-" ? "+" : "-"));
        f.findChild<QToolButton*>("nbPost")->click();
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("В таблице грунтов у грунта «%1» значение поля «%2» — «сорок» — не число.")
                                                 .arg(soil, QString::fromUtf8(title))});
        EXPECT_EQ(f.DBGrid1->currentIndex().column(), columnOf(field));
        // The refused post must not have replaced the word with some number.
        EXPECT_EQ(db::scalar(select, {soil}).toString(), "сорок");
        boxes.clear();
        // The refused edit is still open, so the number typed here completes it and the switched
        // flag is stored along with it.
        ASSERT_TRUE(model->setData(model->index(row, columnOf(field)), number));
        f.findChild<QToolButton*>("nbPost")->click();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        // `number` is display text, so it is parsed the way the program reads typed numbers; the
        // -1 would stand for a failed parse.
        EXPECT_EQ(db::scalar(select, {soil}).toDouble(), num::parseOr(number, -1));
        EXPECT_EQ(t->state(), DbState::Browse);
    }
    f.hide();
}

TEST_F(RefDialogs, RegionsEditThroughTheirFields)
{
    TRaionFrm f;
    f.show();
    DbTable* t = DataModule1->TableRaion;
    ASSERT_FALSE(t->isEmpty());
    EXPECT_TRUE(f.findChild<QToolButton*>("nbNext")->isVisible());
    // This dialog's navigator offers movement between records but shows no refresh button.
    EXPECT_FALSE(f.findChild<QToolButton*>("nbRefresh")->isVisible());
    DbFieldEdit* v3p = f.fieldEdit("V3p");
    ASSERT_TRUE(v3p);
    EXPECT_EQ(v3p->text(), t->displayText("V3p"));
    v3p->setText("1,95");
    // In Qt setText() does not emit textEdited, which stands for typing by the user; without this
    // signal the table would not go into Edit.
    emit v3p->textEdited("1,95");
    EXPECT_EQ(t->state(), DbState::Edit);
    EXPECT_EQ(t->displayText("V3p"), "1,95");
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
    // The typed text "1,95", with its decimal comma, must arrive in the database as the number
    // 1.95.
    EXPECT_DOUBLE_EQ(db::scalar("SELECT V3p FROM raion WHERE Raion = ?", {t->asString("Raion")}).toDouble(), 1.95);
    // A coefficient no soil can be multiplied by is refused where it was typed.
    DbFieldEdit* g50m = f.fieldEdit("G50m");
    ASSERT_TRUE(g50m);
    // The text before the bad value, to be compared after the cancel.
    const QString stored = g50m->text();
    g50m->setText("-1");
    emit g50m->textEdited("-1");
    f.findChild<QToolButton*>("nbPost")->click();
    ASSERT_EQ(boxes.texts(msg::Kind::Error).size(), 1);
    EXPECT_TRUE(boxes.texts(msg::Kind::Error).front().endsWith("должно быть больше 0.")) << boxes.texts().join("|").toStdString();
    // The user is put back into the field at fault, with the record still open to correct it.
    EXPECT_EQ(f.focusWidget(), g50m);
    EXPECT_EQ(t->state(), DbState::Edit);
    t->cancel();
    // Cancelling the table must also bring the field's text back, or it would go on showing -1.
    EXPECT_EQ(g50m->text(), stored);
    f.hide();
}

TEST_F(RefDialogs, CoatingsTrestleAndDeepenedElectrodesOpenOnTheirTables)
{
    TPokrutFm p;
    p.show();
    EXPECT_EQ(p.DBGrid1->table(), DataModule2->tblPokrutie0);
    DbTable* variants = DataModule2->tblPokrutie1;
    EXPECT_EQ(p.DBGrid2->tableModel()->headerData(p.DBGrid2->tableModel()->columnOfField(variants->fieldIndex("Ri")),
                                                  Qt::Horizontal).toString(),
              "Rи, Ом м2");
    EXPECT_EQ(dlg::columnOf(p.DBGrid2, "Ri"), 3);
    p.hide();

    TZ05Form z;
    EXPECT_EQ(z.shownTable(), DataModule1->TableZ15);
    z.setItemIndex(1);
    // The handler is called by hand after the choice is set; the table shown is checked only after
    // that.
    z.RadioGroup1Click();
    z.show();
    EXPECT_EQ(z.shownTable(), DataModule1->TableZ075);
    z.hide();

    TUgl_Ki_F u;
    EXPECT_EQ(u.DBGrid2->table(), DataModule1->tblUglZazKi1);
    EXPECT_TRUE(u.DBGrid1->tableModel()->readOnly());
}

TEST_F(RefDialogs, MaterialsLocateByConstructionAndSizeText)
{
    TStalForm f;
    // The size text is split into width and thickness: "0,04x0,004" must find the row with Shir
    // 0.04 and Tol 0.004, after the form has switched to the strip table.
    f.LocateMaterial("сталь полосовая", "0,04x0,004");
    EXPECT_EQ(f.itemIndex(), 5);
    DbTable* strip = DataModule1->TablePolos;
    EXPECT_EQ(f.DBGrid1->table(), strip);
    EXPECT_DOUBLE_EQ(strip->asFloat("Shir"), 0.04);
    EXPECT_DOUBLE_EQ(strip->asFloat("Tol"), 0.004);
    const auto cols = dlg::columns(f.DBGrid1);
    auto shir = std::find_if(cols.begin(), cols.end(), [](const dlg::Column& c) { return c.field == "Shir"; });
    ASSERT_NE(shir, cols.end());
    EXPECT_EQ(shir->pickList.size(), 21);
    // As many rows drop down as there are entries, so the whole list is seen without scrolling.
    EXPECT_EQ(shir->dropDownRows, 21);

    // Puts the cursor on a known row, so that recNo() still being 1 shows that the failed search
    // moved nothing.
    strip->first();
    f.LocateMaterial("сталь полосовая", "0,9x0,9");  // no such row: the table stays
    EXPECT_EQ(strip->recNo(), 1);

    // An angle's size has three parts, the flange width given twice: 0,05 goes to Shir and the
    // last part, 0,005, to Tol.
    f.LocateMaterial("сталь угловая", "0,05x0,05x0,005");
    EXPECT_EQ(f.itemIndex(), 7);
    EXPECT_DOUBLE_EQ(DataModule1->TableUglov->asFloat("Shir"), 0.05);
    EXPECT_DOUBLE_EQ(DataModule1->TableUglov->asFloat("Tol"), 0.005);
    const auto angleCols = dlg::columns(f.DBGrid1);
    EXPECT_TRUE(std::none_of(angleCols.begin(), angleCols.end(), [](const dlg::Column& c) { return !c.pickList.isEmpty(); }));

    // With no construction named, the size alone must not switch the table; the angle page chosen
    // before stays.
    f.LocateMaterial("", "0,016");
    EXPECT_EQ(f.itemIndex(), 7);
}

TEST_F(RefDialogs, CorrosivitySizesAreRenewedInTheOrderOfTheSectionTable)
{
    TKorGrFrm f;
    DbTable* constructs = DataModule1->TableKorGrunt3;
    DbTable* sizes = DataModule1->TableKorGrunt4;
    // The sizes belong to the current construction, so this choice decides whose rows are replaced
    // and cleared below.
    ASSERT_TRUE(constructs->locate("Construct", "сталь круглая"));
    const QStringList all = sizetext::sizesOf("сталь круглая");
    // Entries 0 and 2 are used below, so a shorter list has to stop the test here.
    ASSERT_GE(all.size(), 3);
    EXPECT_TRUE(f.btnEdit->isEnabled());

    ASSERT_TRUE(f.ReplaceSizes({all[2], all[0]}));
    EXPECT_EQ(sizes->recordCount(), 2);
    sizes->first();
    // The rows keep the order in which they were passed: all[2] comes first although sizesOf()
    // lists it after all[0].
    EXPECT_EQ(sizes->asString("Razmer"), all[2]);
    EXPECT_TRUE(f.btnClear->isEnabled());

    f.btnClearClick();
    EXPECT_TRUE(sizes->isEmpty());
    // With no sizes left there is nothing to clear, and the button follows that at once.
    EXPECT_FALSE(f.btnClear->isEnabled());
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

TEST_F(RefDialogs, SizeChooserChecksAndFormatLines)
{
    TSelRazFm f;
    f.EditMaterial->setText("сталь угловая");
    f.setItems({"a", "b", "c"}, {"b"});
    f.show();
    // The format line is derived from the material set before the form was shown.
    EXPECT_EQ(f.EditFormaData->text(), "\"ширина полки\" х \"ширина полки\" х \"толщина полки\", м");
    // One checked item, "b", is enough for OK; with none checked, after btnNothing, it is
    // disabled.
    EXPECT_TRUE(f.btnOK->isEnabled());
    f.btnNothing->click();
    EXPECT_FALSE(f.btnOK->isEnabled());
    f.btnInvert->click();
    // Inverting an empty choice checks everything, and the items come back in list order.
    EXPECT_EQ(f.checkedItems(), (QStringList{"a", "b", "c"}));
    f.hide();
    EXPECT_EQ(TSelRazFm::formatLine("сталь трубчатая", "x"), "\"внешний диаметр\", м");
    EXPECT_EQ(TSelRazFm::formatLine("медь полосовая", ""), "\"ширина полосы\" х \"толщина полосы\", м");
    // For a construction without a format of its own the second argument comes back unchanged; for
    // the known ones above it is ignored.
    EXPECT_EQ(TSelRazFm::formatLine("химические электроды ERICO", "прежний"), "прежний");
}

}  // namespace
