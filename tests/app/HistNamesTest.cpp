// The saved calculations as the lists show them: a name reads as what it says, and a change
// another copy of the program made impossible names the calculation.
#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgFixture.h"
#include "HistSave.h"
#include "HistUnt1.h"
#include "SaveName.h"

#include <QToolButton>

namespace {

struct HistNames : ShippedData {
    DbTable* hist1() const { return DataModule1->TableHist1; }
    // A name a right-to-left override makes read "i1 abcexe.pdf".
    const QString disguised = QString::fromUtf8("i1 abc\u202Efdp.exe");
};

TEST_F(HistNames, TheListShowsANameAsItReadsAndLoadsItsRecord)
{
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, L, R) VALUES (7, ?, 2.5, 30)", {disguised}));
    hist::FilterHist1(7);
    THistFrm1 f;
    f.show();
    DbTableModel* model = f.DBGrid1->tableModel();
    const int name = model->columnOfField(hist1()->fieldIndex("Name"));
    EXPECT_EQ(model->data(model->index(0, name)).toString(), "i1 abcfdp.exe");
    boxes.queueAnswer(msg::Answer::No);
    f.findChild<QToolButton*>("nbDelete")->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Удалить расчет «i1 abcfdp.exe»?"});
    // The record the line shows is the one loaded, found by the name it has.
    EXPECT_EQ(hist1()->asString("Name"), disguised);
    EXPECT_DOUBLE_EQ(hist1()->asFloat("L"), 2.5);
    f.hide();
}

TEST_F(HistNames, ANameIsSavedAsItReadsOverTheRecordShownUnderIt)
{
    ASSERT_TRUE(db::exec("INSERT INTO hist1 (KodTip, Name, L) VALUES (7, ?, 2.5)", {disguised}));
    ASSERT_TRUE(hist::SaveHist1(7, "i1 abcfdp.exe", {{"L", "3"}}));
    EXPECT_EQ(count("SELECT count(*) FROM hist1 WHERE KodTip = 7"), 1);
    EXPECT_EQ(db::scalar("SELECT Name FROM hist1 WHERE KodTip = 7").toString(), "i1 abcfdp.exe");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT L FROM hist1 WHERE KodTip = 7").toDouble(), 3.0);

    ASSERT_TRUE(hist::SaveGlub(2, QString::fromUtf8("Опора\u200B 2\u2066"), {{"L", "10"}}, {}));
    EXPECT_EQ(db::scalar("SELECT Name FROM DGlubNap0 WHERE Tip = 2").toString(), QString::fromUtf8("Опора 2"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// The list's rows still hold a calculation another copy of the program deleted: a rename is
// refused in the words of the calculation, by the name it was saved under.
TEST_F(HistNames, ARenameOfACalculationDeletedElsewhereNamesTheCalculation)
{
    ASSERT_TRUE(hist::SaveHist1(7, "i1", {{"R", 3}}));
    hist::FilterHist1(7);
    THistFrm1 f;
    f.show();
    ASSERT_TRUE(db::exec("DELETE FROM hist1 WHERE KodTip = 7"));  // the other copy
    DbTableModel* model = f.DBGrid1->tableModel();
    ASSERT_TRUE(model->setData(model->index(0, model->columnOfField(hist1()->fieldIndex("Name"))), "i2"));
    f.findChild<QToolButton*>("nbPost")->click();
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Ошибка. Расчет «i1» не найден: его удалила другая копия программы или другое приложение. "
                          "Изменения не сохранены."});
    f.hide();
}

}  // namespace

namespace {

// A name typed (pasted) into the save's name box with a line break or another control character is
// refused there, naming the box's field, and asked again with what could be stored, which OK
// stores; nothing is saved under the name refused.
TEST_F(HistNames, ASaveNameWithAControlCharacterIsAskedAgainAsItCanBeStored)
{
    boxes.queueInput(QStringLiteral("Опора\n2"));
    // OK on what the box offers the second time.
    boxes.whenSaid([this](const msg::Box& b) {
        if (b.kind == msg::Kind::Input && boxes.texts(msg::Kind::Error).size() == 1) boxes.queueInput(b.offered);
    });
    const std::optional<QString> name =
        hist::AskCalculationName(QStringLiteral("Введите наименование."), QStringLiteral("Наименование заземляющего устройства:"),
                                 QString(), [](const QString& typed) { return hist::SavedHist1(7, typed); });
    EXPECT_EQ(name, std::optional<QString>(QStringLiteral("Опора 2")));
    EXPECT_EQ(boxes.texts(msg::Kind::Error),
              QStringList{"Ошибка. Значение поля \"Наименование заземляющего устройства\" не должно содержать перевод строки, "
                          "табуляцию или другие управляющие символы. Введите его в одну строку."});
    ASSERT_EQ(boxes.boxes().size(), 3u);
    EXPECT_EQ(boxes.boxes()[2].offered, QStringLiteral("Опора 2"));
}

// What the box offers again: the control characters out, a break or tab between words as the one
// space the box showed for it.
TEST(SaveNameControls, TheNameOfferedAgainHoldsNone)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Опора\n2", "Опора 2"},      {"Опора\r\n2", "Опора 2"}, {"\tОпора 2\n", "Опора 2"},
        {"Опора \n 2", "Опора  2"}, {"Опо\x07ра", "Опора"},       {"Опора\x1b 2", "Опора 2"},
    };
    for (const auto& [typed, offered] : cases) {
        const QString again = savename::withoutControlCharacters(QString::fromUtf8(typed));
        EXPECT_EQ(again, QString::fromUtf8(offered)) << typed;
        EXPECT_FALSE(savename::hasControlCharacters(again)) << typed;
    }
}

}  // namespace
