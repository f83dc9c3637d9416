// The older fitting dialog: its fixed offer, defaults and info from the host's limits, its
// checks on OK, and saving and loading named sets.
#include "DbNavigator.h"
#include "DbTable.h"
#include "OtherCopyWrite.h"
#include "ParPodTestSupport.h"
#include "ParamUnt.h"
#include "PodborFm.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <utility>

namespace {

// These captions serve as keys as well as labels: the tests find a list entry by exact match, and
// compare the same text with the grid's first column, the Param values in podbor1 and the refusal
// messages. A changed letter or a missing unit breaks all of those lookups.
const QString KoefV = QStringLiteral("Поправочный коэффициент грунта вертикальных электродов");
const QString RoV = QStringLiteral("Удельное сопротивление грунта вертикальных электродов, Ом м");
const QString LengthV = QStringLiteral("Длина вертикального электрода, м");
const QString CountV = QStringLiteral("Количество вертикальных электродов, шт.");
const QString RoG = QStringLiteral("Удельное сопротивление грунта горизонтального проводника, Ом м");

// A cell with no item and a cell with empty text both come back as an empty string, so a caller
// cannot tell a blanked row from a missing one.
QString cell(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QString(); }

QStringList listed(QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

// Adds a parameter as the user would: select it in the list, then press the add button. The name
// must still be on offer, since a parameter leaves the list once it is chosen.
void choose(TParamFrm* dlg, const QString& name)
{
    // With no match, value(0) gives a null pointer rather than reading past the end, so the list
    // is left without a current item and the button is still clicked.
    dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(name, Qt::MatchExactly).value(0));
    dlg->btnAdd->click();
}

// Shows the dialog over the kit's data with known host limits. The fixture does not delete the
// dialog it gets from ParamFrm(); it hides it after each test, and showing it again starts a fresh
// choice.
struct OlderFitDialog : ShippedKitData {
    TParamFrm* dlg = nullptr;

    void SetUp() override
    {
        ShippedKitData::SetUp();
        // The host's limits are set before show(), because the offer and the default values are
        // built from them when the dialog appears.
        FitRoVMax = 300;
        FitRoVMin = 50;
        FitRoGMax = 150;
        // A fractional limit makes the refusal message print a decimal comma (40,5) and lets a
        // whole number, 40, fall just below the range.
        FitRoGMin = 40.5;
        FitNvMin = 2;
        FitNvMax = 100;
        FitRazm = "ряд";
        dlg = ParamFrm();
        dlg->show();
    }
    void TearDown() override
    {
        // Hide the dialog before the base class tears down the data beneath it.
        dlg->hide();
        ShippedKitData::TearDown();
    }
};

}  // namespace

TEST_F(OlderFitDialog, OffersTheSevenParametersWithTheHostsLimits)
{
    EXPECT_EQ(dlg->windowTitle(), "Параметры подбора.");
    EXPECT_EQ(dlg->ListBox1->count(), 7);
    EXPECT_EQ(dlg->ListBox1->item(0)->text(), LengthV);  // sorted

    // Grid rows follow the order of adding, not the sorted order of the list, so these three
    // become rows 0, 1 and 2.
    choose(dlg, RoV);
    choose(dlg, CountV);
    choose(dlg, KoefV);
    QTableWidget* grid = dlg->StringGrid1;
    EXPECT_EQ((QStringList{cell(grid, 0, 1), cell(grid, 0, 2), cell(grid, 0, 3)}), (QStringList{"300", "50", "1"}));
    EXPECT_EQ((QStringList{cell(grid, 1, 1), cell(grid, 1, 2), cell(grid, 1, 3)}), (QStringList{"2", "100", "1"}));
    EXPECT_EQ((QStringList{cell(grid, 2, 1), cell(grid, 2, 2), cell(grid, 2, 3)}), (QStringList{"2", "1", "0,1"}));
    // Both ends of a range count: 300 down to 50 by 1 is 251 values, 2 to 100 is 99, and 2 down to
    // 1 by 0,1 is 11, which gives 273339 combinations. Losing an end value to rounding of the 0,1
    // step would show here.
    EXPECT_EQ(dlg->CountCombinations(), 251LL * 99 * 11);

    struct Info {
        int row;
        QString chars, allowed, recommendation;
    };
    // Each recommendation agrees with the direction of the defaults above: resistivity and the
    // coefficient start high and go down, while the count starts low and goes up. The coefficient
    // has a lower bound only.
    const Info infos[] = {
        {0, "0..9", "50..300", "начальное значение больше конечного."},
        {1, "0..9", "2..100", "начальное значение меньше конечного."},
        {2, "0..9 и запятая", "не менее 1", "начальное значение больше конечного."},
    };
    for (const Info& i : infos) {
        grid->setCurrentCell(i.row, 2);
        EXPECT_EQ(dlg->lblAllowChar->text(), i.chars);
        EXPECT_EQ(dlg->lblDiapazon->text(), i.allowed);
        EXPECT_EQ(dlg->lblRecom->text(), i.recommendation);
    }
    // Column 0 holds the parameter's name, which has no range, so moving there must clear the hint
    // left by the previous cell.
    grid->setCurrentCell(0, 0);
    EXPECT_TRUE(dlg->lblDiapazon->text().isEmpty());

    // Rows of electrodes: the count is not offered.
    FitRazm = "ряды";
    // A new FitRazm takes effect when the dialog is shown again, and the same showing drops the
    // rows chosen before.
    dlg->hide();
    dlg->show();
    EXPECT_EQ(dlg->ListBox1->count(), 6);
    EXPECT_FALSE(listed(dlg->ListBox1).contains(CountV));
    EXPECT_TRUE(cell(grid, 0, 0).isEmpty());
}

TEST_F(OlderFitDialog, OkRefusesValuesOutsideTheLimitsWithTheirMessages)
{
    // The column selects which value of the row is edited: 1 is the initial value, 2 the final one
    // and 3 the step.
    struct Case {
        QString param;
        int column;
        QString text;
        QString message;  // empty: accepted
    };
    // Refused numbers lie just outside their range, such as 1 and 101 for 2..100, or 300,5 for
    // 50..300. The limit itself, 300, is accepted, and so is a very small step, as a step has to
    // be a number above 0. The length has no host limit and is checked against 0.
    const Case cases[] = {
        {CountV, 1, "1", "Ошибка. Для параметра \"Количество вертикальных электродов, шт.\" допускаются значения 2..100."},
        {CountV, 2, "101", "Ошибка. Для параметра \"Количество вертикальных электродов, шт.\" допускаются значения 2..100."},
        {RoG, 2, "40", "Ошибка. Для параметра \"Удельное сопротивление грунта горизонтального проводника, Ом м\" "
                       "допускаются значения 40,5..150."},
        {RoV, 1, "300,5", "Ошибка. Для параметра \"Удельное сопротивление грунта вертикальных электродов, Ом м\" "
                          "допускаются значения 50..300."},
        {KoefV, 2, "0,9", "Ошибка. Для параметра \"Поправочный коэффициент грунта вертикальных электродов\" "
                          "допускаются значения не менее 1."},
        {LengthV, 1, "0", "Ошибка. Допускаются значения больше 0."},
        {LengthV, 3, "x", "Ошибка. \"x\" - недопустимое числовое значение."},
        {LengthV, 3, "0,00001", ""},
        {LengthV, 2, "20", ""},
        {RoV, 1, "300", ""},
    };
    for (const Case& c : cases) {
        // Showing the dialog anew puts the parameter back on offer and empties the grid, so the
        // row under test is always row 0. It also reopens the dialog after an accepted case has
        // closed it.
        dlg->hide();
        dlg->show();
        choose(dlg, c.param);
        dlg->StringGrid1->item(0, c.column)->setText(c.text);
        // Created after the edit, so the boxes counted below come from the OK click.
        msg::Recorder rec;
        dlg->btnOK->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(dlg->ranges().size(), 1u);
            continue;
        }
        ASSERT_EQ(rec.boxes().size(), 1u) << c.text.toStdString();
        // Only the start of the text is compared; anything the dialog adds after it is not
        // checked.
        EXPECT_TRUE(rec.boxes()[0].text.startsWith(c.message)) << rec.boxes()[0].text.toStdString();
        EXPECT_TRUE(dlg->isVisible());
        // A refusal leaves the dialog open with the current cell in the offending column, ready
        // for correction.
        EXPECT_EQ(dlg->StringGrid1->currentColumn(), c.column);
    }
}

TEST_F(OlderFitDialog, SaveChecksItsInputsAndStoresTheSet)
{
    msg::Recorder rec;
    // At the first click both the resistance and the parameters are missing, yet only the
    // resistance is reported; the missing parameter is named once the resistance is filled in.
    dlg->EditR->clear();
    dlg->btnSave->click();
    dlg->EditR->setText("4,5");
    dlg->btnSave->click();
    EXPECT_EQ(rec.texts(), (QStringList{"Ошибка. Введите требуемое сопротивление заземляющего устройства.",
                                        "Ошибка. Введите хотя бы один параметр подбора."}));

    choose(dlg, LengthV);
    choose(dlg, KoefV);
    rec.clear();
    // An empty optional stands for Cancel in the name prompt, after which nothing may be stored.
    rec.queueInput(std::nullopt);  // Cancel
    dlg->btnSave->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor0"), 0);

    rec.queueInput(QStringLiteral("Мой подбор"));
    dlg->btnSave->click();
    // The cancelled prompt is still in the record, so the second prompt is box 1. The count of two
    // also shows that a successful save says nothing more.
    ASSERT_EQ(rec.boxes().size(), 2u);
    EXPECT_EQ(rec.boxes()[1].kind, msg::Kind::Input);
    EXPECT_EQ(rec.boxes()[1].caption, "Введите наименование подбора.");
    EXPECT_EQ(rec.boxes()[1].text, "Наименование подбора:");
    // The text 4,5 is stored as the number 4.5, not as text with a comma.
    EXPECT_EQ(db::scalar("SELECT R FROM podbor0 WHERE Name = ?", {"Мой подбор"}).toDouble(), 4.5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM podbor1"), 2);
    EXPECT_EQ(db::scalar("SELECT Param FROM podbor1 ORDER BY Kod").toString(), LengthV);
}

TEST_F(OlderFitDialog, LoadRebuildsTheChoiceFromTheChosenSet)
{
    // A row is given as parameter, initial value, final value and step; the number before the rows
    // is the set's resistance.
    ASSERT_TRUE(SavePodborSet("Первый", 4, {{LengthV, 1, 6, 1}}));
    ASSERT_TRUE(SavePodborSet("Второй", 2.5, {{RoV, 300, 50, 10}, {KoefV, 2, 1, 0.1}}));
    TPodborFm* podbor = PodborFm();
    // The handler has to be in place before btnLoad is clicked, because the list of sets is
    // opened, answered and closed within that click.
    whenShown(podbor, [podbor] {
        EXPECT_TRUE(podbor->btnOK->isEnabled());
        // OK loads the record the table stands on, so moving to the second set shows that the
        // choice is not simply the first one.
        podbor->Table1->locate("Name", "Второй");
        podbor->btnOK->click();
    });
    dlg->btnLoad->click();
    QTableWidget* grid = dlg->StringGrid1;
    EXPECT_EQ(dlg->EditR->text(), "2,5");
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cell(grid, 0, 0), RoV);
    EXPECT_EQ((QStringList{cell(grid, 1, 0), cell(grid, 1, 1), cell(grid, 1, 2), cell(grid, 1, 3)}),
              (QStringList{KoefV, "2", "1", "0,1"}));
    // Two of the seven parameters are now in the grid, which leaves five on offer.
    EXPECT_EQ(dlg->ListBox1->count(), 5);
    EXPECT_FALSE(listed(dlg->ListBox1).contains(RoV));
    EXPECT_EQ(dlg->ListBox1->currentRow(), 0);
    EXPECT_TRUE(dlg->btnOK->isEnabled());
    // Both tables must be closed once the list is done with, after OK here and after Cancel below.
    EXPECT_FALSE(podbor->Table1->isActive());
    EXPECT_FALSE(podbor->Table2->isActive());

    // Cancel leaves the choice as it was.
    whenShown(podbor, [podbor] { podbor->btnCancel->click(); });
    dlg->btnLoad->click();
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_FALSE(podbor->Table1->isActive());
}

namespace {

// Statements of another copy of the program on the open database, committed before it returns.
void otherCopyWrites(const QStringList& statements)
{
    // ASSERT_TRUE returns from this helper alone: if the write fails, the test is marked failed
    // but the calling code carries on.
    testsupport::OtherCopyWrite other(db::path());
    ASSERT_TRUE(other.start(statements, std::chrono::milliseconds(0))) << other.error().toStdString();
    ASSERT_TRUE(other.finish()) << other.error().toStdString();
}

// The sets as stored: name, R and their rows' steps.
QStringList storedSets()
{
    QStringList sets;
    // A set with one row of step 1 and resistance 4 reads "Мой 4 1". For a set without rows
    // group_concat yields NULL, which becomes empty text, so the entry ends in a space, as in "Мой
    // 9 ".
    QSqlQuery q = db::query("SELECT Name, R, (SELECT group_concat(printf('%g', Shag), '/') FROM podbor1 WHERE Kod0 = podbor0.Kod) "
                            "FROM podbor0 ORDER BY Kod");
    while (q.next()) sets << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + q.value(2).toString();
    return sets;
}

}  // namespace

// The dialog lists the set «Мой»; another copy of the program renames it, deletes it, saves it
// anew with other rows, or changes its resistance, while the list stays as read. A delete (before
// its question, or between the question and the delete) and OK act on nothing: each names the set
// the user saw with what is stored now, and the other copy's set stays as it left it.
TEST_F(OlderFitDialog, ASetIsDeletedOrLoadedOnlyAsTheListShowedIt)
{
    // The expected messages are assembled from these parts: what happened to the set, then, where
    // its name or resistance differs, the new value, and last what was not done.
    const QString head = "Ошибка. Набор параметров подбора «Мой» ";
    const QString gone = head + "не найден: его удалила другая копия программы или другое приложение.";
    const QString changed = head + "изменен другой копией программы или другим приложением после того, как был прочитан";
    const QString notDeleted = ". Набор параметров подбора не удален: в списке показан набор, как он сохранен. Удалите его "
                               "снова, если он больше не нужен.";
    const QString notLoaded = ". Набор параметров подбора не загружен: в списке показан набор, как он сохранен. Выберите его "
                              "снова, если он еще нужен.";
    struct Case {
        const char* what;
        QStringList otherCopy;
        QString deleted, loaded;  // what a delete and OK say
        QStringList left;         // the sets stored afterwards
    };
    // In the case saved anew, the name and resistance stay the same and only the rows differ, so
    // the change must be noticed from podbor1 and the message has no new value to quote.
    const Case cases[] = {
        {"renamed", {"UPDATE podbor0 SET Name = 'Чужой' WHERE Name = 'Мой'"},
         changed + ", теперь в нем: Наименование подбора: Чужой" + notDeleted,
         changed + ", теперь в нем: Наименование подбора: Чужой" + notLoaded, {"Чужой 4 1"}},
        {"deleted", {"DELETE FROM podbor1", "DELETE FROM podbor0"}, gone, gone + " Набор параметров подбора не загружен.", {}},
        {"saved anew with other rows",
         {"DELETE FROM podbor1", "INSERT INTO podbor1 (Kod0, Param, BValue, EValue, Shag) SELECT Kod, '" + LengthV
                                     + "', 2, 8, 2 FROM podbor0"},
         changed + notDeleted, changed + notLoaded, {"Мой 4 2"}},
        {"its resistance changed", {"UPDATE podbor0 SET R = 7"}, changed + ", теперь в нем: Сопротивление, Ом: 7" + notDeleted,
         changed + ", теперь в нем: Сопротивление, Ом: 7" + notLoaded, {"Мой 7 1"}},
    };
    TPodborFm* podbor = PodborFm();
    for (const Case& c : cases) {
        // Each case runs at three moments, twelve runs in all, and each run starts from a newly
        // stored set.
        for (const char* when : {"before the question", "after the question", "OK"}) {
            SCOPED_TRACE(std::string(c.what) + ", " + when);
            exec("DELETE FROM podbor1");
            exec("DELETE FROM podbor0");
            ASSERT_TRUE(SavePodborSet("Мой", 4, {{LengthV, 1, 6, 1}}));
            dlg->StringGrid1->clearContents();
            // Cleared so that an empty field at the end proves that nothing was loaded in this
            // run.
            dlg->EditR->clear();
            const std::string step = when;
            msg::Recorder rec;
            // The write happens while the question is on screen, so the set changes after the user
            // was asked and before the delete is carried out.
            if (step == "after the question")
                rec.whenSaid([&](const msg::Box& b) {
                    if (b.text.startsWith("Удалить параметры подбора")) otherCopyWrites(c.otherCopy);
                });
            QString listed;
            const bool shown = testsupport::onModalOf<TPodborFm>([&] { dlg->btnLoad->click(); }, [&](TPodborFm* f) {
                // The list has already been read at this point, so the write makes the record on
                // screen out of date.
                if (step != "after the question") otherCopyWrites(c.otherCopy);
                if (step == "OK") {
                    f->btnOK->click();
                    return;
                }
                f->DBNavigator1->click(DbNavigator::Delete);
                // Read before Cancel, since the tables are closed when the list goes away.
                listed = f->Table1->isEmpty() ? QString() : f->Table1->asString("Name");
                f->btnCancel->click();
            });
            rec.whenSaid(nullptr);
            EXPECT_TRUE(shown);
            // When the set changed before Delete was pressed, the refusal comes without any
            // question; otherwise the question comes first and the refusal follows it.
            const QStringList question =
                step == "after the question" ? QStringList{"Удалить параметры подбора «Мой»?"} : QStringList{};
            EXPECT_EQ(rec.texts(), question + QStringList{step == "OK" ? c.loaded : c.deleted});
            EXPECT_EQ(storedSets(), c.left);
            EXPECT_TRUE(dlg->EditR->text().isEmpty()) << "nothing loaded";
            if (step != "OK") {
                // The stored entry starts with the name, so its first word is what the list must
                // show after being read again: "Чужой 4 1" gives "Чужой".
                EXPECT_EQ(listed, c.left.isEmpty() ? QString() : c.left.front().section(u' ', 0, 0)) << "the list as stored";
            }
        }
    }
    EXPECT_FALSE(podbor->Table1->isActive());
}

// The question names the set «Мой» (R 4); while it is asked another copy deletes that set and
// saves another under the same name (R 9): "Да" writes over nothing, the user is asked about the
// one there now, and only "Да" to that replaces it.
TEST_F(OlderFitDialog, ASaveReplacesOnlyTheSetTheQuestionNamed)
{
    // Chosen once for both passes: saving leaves the grid and the resistance field as they are.
    choose(dlg, LengthV);
    dlg->EditR->setText("4,5");
    for (const msg::Answer second : {msg::Answer::No, msg::Answer::Yes}) {
        SCOPED_TRACE(second == msg::Answer::Yes ? "replaced" : "kept");
        exec("DELETE FROM podbor1");
        exec("DELETE FROM podbor0");
        ASSERT_TRUE(SavePodborSet("Мой", 4, {{LengthV, 1, 6, 1}}));
        msg::Recorder rec;
        rec.queueInput(QStringLiteral("Мой"));
        rec.queueAnswer(msg::Answer::Yes);
        rec.queueAnswer(second);
        // Refusing the replacement brings the name prompt back, and without a queued Cancel the
        // save would have no scripted way to end.
        if (second == msg::Answer::No) rec.queueInput(std::nullopt);  // the name asked again: Cancel
        bool replaced = false;
        rec.whenSaid([&](const msg::Box& b) {
            // The exchange lets the swap happen at the first question only. Repeating it at the
            // second would make the confirmed set out of date again. The new set gets no rows in
            // podbor1.
            if (b.kind == msg::Kind::Question && !std::exchange(replaced, true))
                otherCopyWrites({"DELETE FROM podbor1", "DELETE FROM podbor0", "INSERT INTO podbor0 (Name, R) VALUES ('Мой', 9)"});
        });
        dlg->btnSave->click();
        rec.whenSaid(nullptr);
        // The wording is the same both times because the name is the same; two questions prove
        // that the first "Да" did not cover the new set.
        EXPECT_EQ(rec.texts(msg::Kind::Question), QStringList(2, "Набор параметров подбора «Мой» уже сохранен. Заменить его?"));
        EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
        // After "Да" the dialog's own 4.5 and step 1 are stored; after a refusal the other copy's
        // set remains, with resistance 9 and no steps.
        EXPECT_EQ(storedSets(), QStringList{second == msg::Answer::Yes ? "Мой 4.5 1" : "Мой 9 "});
    }
}
