// Record checks of the reference tables, the utilisation coefficients and the corrosivity
// chain: filled fields, value rules and the derived defaults.
#include "RecordChecksFixture.h"
#include "RecordChecksReference.h"

#include <QSqlQuery>

using namespace checkstest;

namespace {

// The two sentences differ only in the leading "Ошибка. ". The korgrunt0, korgrunt1 and sparpod1
// expectations use the plain one, the other tables that ask for all fields the prefixed one, so
// they cannot be swapped.
const QString kFillAll = QStringLiteral("Ошибка. Заполнение всех полей обязательно.");
const QString kFillAllPlain = QStringLiteral("Заполнение всех полей обязательно.");

// A row with no cell empty. Numbers are typed as text with a decimal comma, and the refused
// raion.db case blanks just its last cell, G50m.
const Row kRaion = {{"Raion", "Тестовый"}, {"JanTemp1", "-20"}, {"JanTemp2", "-15"}, {"JuneTemp1", "16"},
                    {"JuneTemp2", "18"},   {"IceWater1", "190"}, {"IceWater2", "170"}, {"V3p", "1,9"},
                    {"V3s", "1,7"},        {"V3m", "1,5"},       {"V5p", "1,5"},       {"V5s", "1,4"},
                    {"V5m", "1,3"},        {"G10p", "3,5"},      {"G10s", "3"},        {"G10m", "2,5"},
                    {"G50p", "2,5"},       {"G50s", "2"},        {"G50m", "1,7"}};

// The row is taken by value, so the shared base rows stay unchanged from case to case. A change to
// "" keeps the field in the row with an empty text; it does not remove it.
Row with(Row row, const Row& changes)
{
    for (const auto& [f, v] : changes) {
        bool found = false;
        // The comma joins both assignments into one statement, so both depend on the if. Splitting
        // them without braces would set found for any field and new fields would no longer be
        // appended.
        for (auto& [rf, rv] : row)
            if (rf == f) rv = v, found = true;
        // Fields the base lacks go to the end: with(hak, {{"Lv", "0,5"}}) gains a sixth cell,
        // while with(kivz, {{"N", "1"}}) still has four.
        if (!found) row.emplace_back(f, v);
    }
    return row;
}

struct Case {
    const char* file;
    Row row;
    QString message;  // empty: the row posts
};

}  // namespace

// Every case starts from a complete row of its own, and a refused one usually differs from an
// accepted row in one cell, so the expected message points to a single rule.
TEST_F(RecordChecksTest, ReferenceRowsPostOnlyWhenFilledAndValid)
{
    emptyTables(sizeTables());  // the cases post sizes the shipped tables hold
    // The whole text has to match: "ряды" is refused although it begins with the permitted "ряд".
    const QString razm = QStringLiteral(
        "Ошибка. Поле \"Размещение\" (тип размещения вертикальных стержней) может принимать только два значения: "
        "\"ряд\" или \"контур\".");
    // Both ends belong to the range: the base row posts with 2, while 1 and 101 are refused.
    const QString row = QStringLiteral(
        "Ошибка. Значение поля \"Количество, шт.\" (количество вертикальных стержней) при размещении стержней в ряд "
        "должно быть в диапазоне 2 .. 100 шт.");
    // The limits depend on the placement. For a contour 3 and 301 are refused and 300 posts, a
    // count that a row placement would not allow.
    const QString contour = QStringLiteral(
        "Ошибка. Значение поля \"Количество, шт.\" (количество вертикальных стержней) при размещении стержней по "
        "контуру должно быть в диапазоне 4 .. 300 шт.");
    // 0,4 and 6,1 lie just outside and are refused; 6 itself posts.
    const QString otnosh = QStringLiteral(
        "Ошибка. Значение поля \"Отношение\" (отношение расстояния между вертикальными стержнями к их длине) должно "
        "быть в диапазоне 0,5 .. 6.");
    // The order is strict and one text covers each way of breaking it. From the steps 1, 0,5 and
    // 0,1, the cases make Inc2 equal to Inc1 (1), Inc3 equal to Inc2 (0,5), and Inc3 larger than
    // both (2).
    const QString steps = QStringLiteral(
        "Ошибка. Значение поля \"Шаг 1\" должно быть больше значений полей \"Шаг 2\" и \"Шаг 3\", а значение поля "
        "\"Шаг 2\" должно быть больше значения поля \"Шаг 3\".");
    // N stands at the lower limit for "ряд". A case that switches Razm to "контур" must change N
    // as well, because 2 is under the contour minimum of 4.
    const Row kivz = {{"Razm", "ряд"}, {"N", "2"}, {"Otnosh", "1"}, {"KI", "0,85"}};
    const Row sb = {{"Marka", "Ф1"}, {"DlinaSt", "2"}, {"DiamSt", "0,3"}, {"DlinaPl", "1"}, {"ShirPl", "1"}, {"VusPl", "0,3"}};
    // Lv is left out on purpose: the same row is complete for HakVert.db and incomplete for
    // HakGoriz.db.
    const Row hak = {{"Name", "X1"}, {"Material", "медь"}, {"D", "0,06"}, {"L", "3"}, {"Massa", "12"}};
    const Row ro = {{"MinValue", "1"}, {"MaxValue", "10"}, {"Inc1", "1"}, {"Inc2", "0,5"}, {"Inc3", "0,1"}};
    // Only Tol is given, not Sloev, since a coating variant takes one of the two. Blanking Tol
    // therefore leaves neither and brings up the message about filling one of them.
    const Row pok = {{"Tol", "2"}, {"Var", "7"}, {"Ri", "100"}, {"Sreda", "вода"}};
    emptyTables({"Kivz.DB", "KIGZ.DB", "Z05.db", "Psr.db"});

    // Equal bounds count as wrong in ro_inc.db (maximum 1 against minimum 1) and in korgrunt0.db
    // (100 against 100). u_color.db posts without UColor, so only its two limits are shown to be
    // required.
    const std::vector<Case> cases = {
        {"raion.db", kRaion, {}},
        {"raion.db", with(kRaion, {{"G50m", ""}}), leftEmpty(kFillAll, "G50m")},
        {"Kivz.DB", kivz, {}},
        {"Kivz.DB", with(kivz, {{"KI", ""}}), leftEmpty(kFillAll, "KI")},
        {"Kivz.DB", with(kivz, {{"Razm", "ряды"}}), razm},
        {"Kivz.DB", with(kivz, {{"N", "1"}}), row},
        {"Kivz.DB", with(kivz, {{"N", "101"}}), row},
        {"KIGZ.DB", with(kivz, {{"Razm", "контур"}, {"N", "3"}}), contour},
        {"KIGZ.DB", with(kivz, {{"Razm", "контур"}, {"N", "301"}}), contour},
        {"KIGZ.DB", with(kivz, {{"Razm", "контур"}, {"N", "300"}}), {}},
        {"KIGZ.DB", with(kivz, {{"Otnosh", "0,4"}}), otnosh},
        {"KIGZ.DB", with(kivz, {{"Otnosh", "6,1"}}), otnosh},
        {"KIGZ.DB", with(kivz, {{"Otnosh", "6"}}), {}},
        {"Z05.db", {{"L", "1"}, {"Rp", "2"}, {"Zo", "0,3"}}, {}},
        {"Z15.db", {{"L", "1"}, {"Rp", "2"}}, leftEmpty(kFillAll, "Zo")},
        {"m.DB", {{"N", "1"}, {"Otn", "1"}}, leftEmpty(kFillAll, "M")},
        {"P_udel.DB", {{"Grunt", "ил"}, {"PMin", "1"}, {"PMax", "5"}, {"PDefault", "2"}, {"Vkl", "+"}}, {}},
        // Without the use flag a soil is one in use, as the soil lists take it and the grid shows it.
        {"P_udel.DB", {{"Grunt", "ил речной"}, {"PMin", "1"}, {"PMax", "5"}, {"PDefault", "2"}}, {}},
        {"truboprov.DB", {{"Diam", "0,1"}}, leftEmpty(kFillAll, "Tol")},
        {"Psr.db", {{"H_L", "0,1"}, {"D_L", "0,01"}, {"Psr", "1,1"}}, {}},
        {"Psr.db", {{"H_L", "0,1"}, {"Psr", "1,1"}}, leftEmpty(kFillAll, "D_L")},
        {"ChemVert.DB", {{"L", "3,05"}}, leftEmpty(kFillAll, "Ld")},
        {"ei.db", {{"X", "123,5"}}, leftEmpty(kFillAll, "Ei")},
        {"u_color.db", {{"MinU", "5"}, {"MaxU", "6"}}, {}},
        {"u_color.db", {{"MinU", "5"}, {"UColor", "255"}}, leftEmpty("Ошибка. Заполнение полей таблицы обязательно.", "MaxU")},
        {"sv_fund.db", {{"Marka", "С1"}, {"Dlina", "3"}, {"Diam", "0,3"}}, {}},
        {"sv_fund1.DB", {{"Marka", "С1"}, {"Dlina", "3"}}, leftEmpty(kFillAll, "Diam")},
        {"sb_fund.db", with(sb, {{"VusPl", ""}}), leftEmpty(kFillAll, "VusPl")},
        {"sb_fund1.DB", sb, {}},
        {"sb_fund1.DB", with(sb, {{"Marka", ""}}), leftEmpty(kFillAll, "Marka")},
        {"HakVert.db", hak, {}},
        {"HakGoriz.db", hak, leftEmpty(kFillAll, "Lv")},  // the horizontal one needs its vertical part Lv too
        {"HakGoriz.db", with(hak, {{"Lv", "0,5"}}), {}},
        {"spr_obj.db", {{"Name", "КТП"}, {"Dlina", "3"}, {"Shir", "2"}}, leftEmpty(kFillAll, "Forma")},
        {"pokrutie0.db", {},
         QStringLiteral("Ошибка. Заполнение поля \"Вид защитного покрытия\" обязательно.")},
        {"pokrutie1.db", with(pok, {{"Tol", ""}}),
         QStringLiteral("Ошибка. Заполнение одного из полей \"Толщина, мм\" или \"Слоев, шт.\" обязательно.")},
        // Only the empty cells are named.
        {"pokrutie1.db", with(pok, {{"Sreda", ""}}), QStringLiteral("Ошибка. Заполнение поля \"Среда\" обязательно.")},
        {"pokrutie1.db", with(pok, {{"Var", ""}, {"Sreda", ""}}),
         QStringLiteral("Ошибка. Заполнение полей \"Вариант\" и \"Среда\" обязательно.")},
        {"pokrutie1.db", with(pok, {{"Var", ""}, {"Ri", ""}, {"Sreda", ""}}),
         QStringLiteral("Ошибка. Заполнение полей \"Вариант\", \"Rи, Ом м2\" и \"Среда\" обязательно.")},
        {"pokrutie1.db", pok, {}},
        {"ro_inc.db", ro, {}},
        {"ro_inc.db", with(ro, {{"Inc3", ""}}), leftEmpty(kFillAll, "Inc3")},
        {"ro_inc.db", with(ro, {{"MaxValue", "1"}}),
         QStringLiteral("Ошибка. Значение поля \"Максимум\" должно быть больше значения поля \"Минимум\".")},
        {"ro_inc.db", with(ro, {{"Inc2", "1"}}), steps},
        {"ro_inc.db", with(ro, {{"Inc3", "0,5"}}), steps},
        {"ro_inc.db", with(ro, {{"Inc3", "2"}}), steps},
        {"korgrunt0.db", {{"Name", "очень низкая"}, {"Pmin", "1000000"}, {"Pmax", "2000000"}}, {}},
        {"korgrunt0.db", {{"Name", "очень низкая"}, {"Pmin", "100"}}, leftEmpty(kFillAllPlain, "Pmax")},
        {"korgrunt0.db", {{"Name", "очень низкая"}, {"Pmin", "100"}, {"Pmax", "100"}},
         QStringLiteral("Ошибка. Значение поля \"р макс, Ом м\" должно быть больше значения поля \"р мин, Ом м\".")},
        {"korgrunt1.DB", {}, leftEmpty(kFillAllPlain, "Vid")},
        {"korgrunt1.DB", {{"Vid", "вертикальный"}}, {}},
    };
    for (const Case& c : cases) expectPost(QString::fromUtf8(c.file), c.row, c.message);
}

// A soil whose range or accepted value no soil frame can take, and a foundation or pile whose
// size is not above 0, are refused as typed; the boundaries themselves post.
TEST_F(RecordChecksTest, SoilAndFoundationRowsEveryCalculationCanUse)
{
    // Zero is refused as well as negative values. In the zero case PDefault is 0 too, which keeps
    // it inside 0 .. 30 and leaves the minimum as the only broken rule.
    const QString minimum = QStringLiteral(
        "Ошибка. Значение поля \"Минимум\" (минимальное удельное сопротивление грунта) должно быть больше 0.");
    // Unlike the corrosivity classes, equal bounds are allowed here. In the refused case PMin is
    // 40 and PMax 30, so the accepted value 20 is also below the minimum; expecting this text
    // fixes that crossed bounds are reported first.
    const QString crossed = QStringLiteral("Ошибка. Значение поля \"Минимум\" не должно быть больше значения поля \"Максимум\".");
    // The message quotes the row's own bounds as displayed, with a decimal comma, so each case
    // passes the range it expects, such as "0,2 .. 30". The ends are included: an accepted value
    // of 30 posts for 10 .. 30.
    const auto accepted = [](const char* range) {
        return QStringLiteral("Ошибка. Значение поля \"Принятое\" (удельное сопротивление грунта, принятое по умолчанию) "
                              "должно быть в интервале значений полей \"Минимум\" и \"Максимум\": ") +
               QString::fromUtf8(range) + u'.';
    };
    const Row soil = {{"Grunt", "ил"}, {"PMin", "10"}, {"PMax", "30"}, {"PDefault", "20"}, {"Vkl", "+"}};
    const Row sb = {{"Marka", "Ф1"}, {"DlinaSt", "2"}, {"DiamSt", "0,3"}, {"DlinaPl", "1"}, {"ShirPl", "1"}, {"VusPl", "0,3"}};
    // One row serves both sv_fund.db and sv_fund1.DB, but the same field is titled differently in
    // their messages: Dlina is "h, м" in the first and "L, м" in the second.
    const Row sv = {{"Marka", "С1"}, {"Dlina", "3"}, {"Diam", "0,3"}};
    const std::vector<Case> cases = {
        {"P_udel.DB", with(soil, {{"PMin", "-5"}}), minimum},
        {"P_udel.DB", with(soil, {{"PMin", "0"}, {"PDefault", "0"}}), minimum},
        {"P_udel.DB", with(soil, {{"PMin", "40"}}), crossed},
        {"P_udel.DB", with(soil, {{"PDefault", "100"}}), accepted("10 .. 30")},
        {"P_udel.DB", with(soil, {{"PMin", "0,2"}, {"PDefault", "0,1"}}), accepted("0,2 .. 30")},
        {"P_udel.DB", with(soil, {{"PDefault", "30"}}), {}},
        {"P_udel.DB", with(soil, {{"Grunt", "ил плотный"}, {"PMin", "30"}, {"PDefault", "30"}}), {}},  // a range of one
        {"sb_fund.db", with(sb, {{"DiamSt", "-1"}}),
         QStringLiteral("Ошибка. Значение поля \"c, м\" (поперечный размер стержня фундамента) должно быть больше 0.")},
        {"sb_fund.db", with(sb, {{"VusPl", "0"}}),
         QStringLiteral("Ошибка. Значение поля \"d, м\" (высота плиты фундамента) должно быть больше 0.")},
        {"sv_fund.db", with(sv, {{"Diam", "-2"}}),
         QStringLiteral("Ошибка. Значение поля \"c, м\" (поперечный размер фундамента) должно быть больше 0.")},
        {"sv_fund.db", with(sv, {{"Dlina", "0"}}),
         QStringLiteral("Ошибка. Значение поля \"h, м\" (полная высота фундамента) должно быть больше 0.")},
        {"sv_fund1.DB", with(sv, {{"Dlina", "-3"}}),
         QStringLiteral("Ошибка. Значение поля \"L, м\" (полная высота стойки) должно быть больше 0.")},
        {"sb_fund1.DB", with(sb, {{"ShirPl", "0"}}),
         QStringLiteral("Ошибка. Значение поля \"c2, м\" (ширина плиты подножника) должно быть больше 0.")},
        {"sb_fund1.DB", with(sb, {{"DlinaPl", "0,001"}}), {}},
    };
    for (const Case& c : cases) expectPost(QString::fromUtf8(c.file), c.row, c.message);

    // Every size of every catalogue, at 0.
    const std::vector<std::pair<const char*, Row>> catalogues = {
        {"sv_fund.db", sv}, {"sv_fund1.DB", sv}, {"sb_fund.db", sb}, {"sb_fund1.DB", sb}};
    // Two sizes in each of the sv tables and five in each of the sb tables give 14 refused rows.
    // expectPost is not used because the title in the message changes with the field, so only its
    // fixed beginning and end are compared.
    for (const auto& [file, row] : catalogues)
        for (const auto& [field, text] : row) {
            // Marka is the name of the product, not a size, and "0" would be a valid text for it.
            if (field == u"Marka") continue;
            DbTable* t = table(QString::fromUtf8(file));
            ASSERT_TRUE(t && t->append());
            type(t, with(row, {{field, "0"}}));
            EXPECT_FALSE(t->post()) << file << ' ' << field.toStdString();
            // One refused post must bring up one error box, not a box per check.
            EXPECT_EQ(boxes.texts(msg::Kind::Error).size(), 1) << file << ' ' << field.toStdString();
            EXPECT_TRUE(shown().starts_with("Ошибка. Значение поля \"") && shown().ends_with(") должно быть больше 0."))
                << file << ' ' << field.toStdString() << ": " << shown();
            // A refused post leaves the new row open, so it has to be dropped before the next
            // append on the same table.
            t->cancel();
            // Without this the count of one box would fail from the second row on.
            boxes.clear();
        }
}

// What the shipped tables hold stays acceptable, and a row stored before these checks is left
// as it is until the user edits it; edited, it must be put right.
TEST_F(RecordChecksTest, StoredSoilAndFoundationRowsAreKept)
{
    for (const char* file : {"P_udel.DB", "sv_fund.db", "sb_fund.db", "sv_fund1.DB", "sb_fund1.DB"}) {
        DbTable* t = table(QString::fromUtf8(file));
        // An empty table would pass the loop below without checking anything, so it must hold
        // rows.
        ASSERT_TRUE(t && t->recordCount() > 0) << file;
        for (t->first(); !t->eof(); t->next()) {
            // Nothing is changed between edit and post, so a failure here means a stored row
            // breaks the current rules.
            ASSERT_TRUE(t->edit());
            EXPECT_TRUE(t->post()) << file << " row " << t->recNo() << ": " << shown();
        }
    }
    // Plain SQL does not go through DbTable::post, which makes it possible to store a size that
    // the record check refuses.
    ASSERT_TRUE(db::exec("UPDATE sb_fund SET DiamSt = -1 WHERE Kod = 1"));
    DbTable* sb = DataModule1->SbFundTable;
    // The table has to reread its rows to see the SQL update, and then be placed on the changed
    // one.
    ASSERT_TRUE(sb->refresh());
    ASSERT_TRUE(sb->locate("Kod", 1));
    EXPECT_EQ(sb->displayText("DiamSt"), "-1");
    ASSERT_TRUE(sb->edit());
    // Only the name is edited. The post is still refused because of the untouched DiamSt: the
    // check covers the whole row, not just the changed cells.
    sb->setFieldText("Marka", "Ф1-Б");
    EXPECT_FALSE(sb->post());
    EXPECT_EQ(sb->state(), DbState::Edit);
    sb->cancel();
    // Neither the new name nor any correction of the size reached the database. SQL writes the
    // number out as -1.0, where the table displays -1.
    EXPECT_EQ(db::scalar("SELECT Marka || ' ' || DiamSt FROM sb_fund WHERE Kod = 1").toString(), "Ф1-А -1.0");
    EXPECT_EQ(shown(), "Ошибка. Значение поля \"c, м\" (поперечный размер стержня фундамента) должно быть больше 0.");
}

TEST_F(RecordChecksTest, SoilColourAndCoatingVariantGetTheirDefaults)
{
    // The typed row has no colour, yet a value is expected in GruntColor. Read as a signed 32-bit
    // number, 0x80000005 is 5 - 2147483648 = -2147483643.
    expectPost("P_udel.DB", {{"Grunt", "ил"}, {"PMin", "1"}, {"PMax", "5"}, {"PDefault", "2"}, {"Vkl", "-"}}, {});
    // The window colour, as the 32-bit colour value 0x80000005.
    EXPECT_EQ(db::scalar("SELECT GruntColor FROM P_udel WHERE Grunt = ?", {"ил"}).toLongLong(), -2147483643LL);

    // A variant with both a thickness and layers is refused naming both, the user put in the layers.
    DbTable* t = table("pokrutie1.db");
    QStringList refusedFields;
    // The signal carries a field index; storing the name keeps the comparison independent of the
    // column order.
    QObject::connect(t, &DbTable::fieldRefused, t, [&](int field) { refusedFields << t->fieldName(field); });
    expectPost("pokrutie1.db", {{"Tol", "2"}, {"Sloev", "1"}, {"Var", "1"}, {"Ri", "41,5"}, {"Sreda", "вода"}},
               QStringLiteral("Ошибка. Заполнены оба поля \"Толщина, мм\" и \"Слоев, шт.\": вариант покрытия задается "
                              "либо толщиной, либо количеством слоев. Очистите одно из них."));
    // The whole list is compared, so a second signal, or one for Tol, would fail too.
    EXPECT_EQ(refusedFields, QStringList{QStringLiteral("Sloev")});
    // Ri serves as the marker of this row. It is typed as 41,5 but compared in SQL with a decimal
    // point.
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM pokrutie1 WHERE Ri = 41.5").toInt(), 0);
    // The same row with Tol emptied is accepted, so having both cells filled was the only reason
    // for the refusal.
    expectPost("pokrutie1.db", {{"Tol", ""}, {"Sloev", "1"}, {"Var", "1"}, {"Ri", "41,5"}, {"Sreda", "вода"}}, {});
}

TEST_F(RecordChecksTest, EditedRowThatFailsStaysInEditState)
{
    DbTable* t = DataModule1->RoIncTable;
    ASSERT_TRUE(t->edit());
    // With Inc1 equal to Inc3, no Inc2 can lie strictly between them, so the row breaks the step
    // rule whatever values it holds.
    t->setFieldText("Inc1", t->displayText("Inc3"));
    EXPECT_FALSE(t->post());
    EXPECT_EQ(boxes.texts().size(), 1);
    // The row stays open with the typed values, so the user can correct them; cancel then gives
    // them up.
    EXPECT_EQ(t->state(), DbState::Edit);
    t->cancel();
}

TEST_F(RecordChecksTest, CorrosivityDetailsNeedTheirClassBoundsInOrder)
{
    // A class stored with crossed bounds (an old edit): none of its details can be posted.
    DbTable* k0 = DataModule1->TableKorGrunt0;
    // The update goes straight to the database, since posting equal bounds through the table would
    // be refused. It targets the class the table currently stands on.
    ASSERT_TRUE(db::exec("UPDATE korgrunt0 SET Pmax = Pmin WHERE Kod = ?", {k0->value("Kod")}));
    ASSERT_TRUE(k0->refresh());
    // Vid is filled, so the refusal comes from the bounds of the class and not from the detail
    // row. The same is then expected of korgrunt4.DB.
    expectPost("korgrunt1.DB", {{"Vid", "горизонтальный"}},
               QStringLiteral("Ошибка. Значение поля \"р макс, Ом м\" должно быть больше значения поля \"р мин, Ом м\"."));
    expectPost("korgrunt4.DB", {{"Razmer", "0,016"}},
               QStringLiteral("Ошибка. Значение поля \"р макс, Ом м\" должно быть больше значения поля \"р мин, Ом м\"."));
}

TEST_F(RecordChecksTest, FittingStepsCanBeEditedWhenFilled)
{
    ASSERT_TRUE(db::exec("INSERT INTO parpod0 (KodTip) VALUES (3)"));
    // The step refers to its parent by Kod0 = 1, so the parpod0 row inserted just before has to be
    // the one with that key.
    ASSERT_TRUE(db::exec("INSERT INTO sparpod1 (Kod0, Param, Shag) VALUES (1, 'Удельное сопротивление', 10)"));
    DbTable* t = DataModule1->TableSParPod1;
    ASSERT_TRUE(DataModule1->TableParPod0->refresh());
    // Only the parent table was refreshed, and the detail table must now show its one step; the
    // edits below need a current row.
    ASSERT_EQ(t->recordCount(), 1);
    ASSERT_TRUE(t->edit());
    t->setFieldText("Shag", "");
    EXPECT_FALSE(t->post());
    EXPECT_EQ(shown(), leftEmpty(kFillAllPlain, "Shag").toStdString());
    // No second edit() is needed: the refused post left the row in edit state.
    t->setFieldText("Shag", "5");
    EXPECT_TRUE(t->post());
    EXPECT_EQ(db::scalar("SELECT Shag FROM sparpod1").toDouble(), 5.0);
}

// The rules are called directly, without tables or message boxes. An empty string means that the
// values are accepted.
TEST(RecordCheckRules, UtilisationAndSpinStepRules)
{
    // Upper limit of the count and lower limit of the ratio for a row; the next line takes the
    // opposite ends for a contour, 4 and 6. All four are allowed.
    EXPECT_EQ(recordchecks::kivzError("ряд", 100, 0.5), QString());
    EXPECT_EQ(recordchecks::kivzError("контур", 4, 6), QString());
    EXPECT_NE(recordchecks::kivzError("Ряд", 10, 1), QString());  // the placement is compared exactly
    EXPECT_EQ(recordchecks::roIncError(0, 1, 0.1, 0.05, 0.01), QString());
    // Two equal steps, 0.1 and 0.1, are enough for a refusal.
    EXPECT_NE(recordchecks::roIncError(0, 1, 0.1, 0.1, 0.01), QString());
}
