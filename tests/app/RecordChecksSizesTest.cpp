// A product or material row whose length, diameter, section or mass is not above 0 cannot be:
// it is refused as it is saved, the message naming the cell as the table's window titles it,
// and the user is put in that cell of the row.
#include "RecordChecksFixture.h"

using namespace checkstest;

namespace {

struct SizeCase {
    const char* file;
    Row row;  // a row that posts
    std::vector<std::pair<const char*, const char*>> sizes;  // field, its title in the window
};

}  // namespace

TEST_F(RecordChecksTest, ARowWithASizeNotAboveZeroIsRefusedNamingTheCell)
{
    emptyTables(sizeTables());  // the cases post sizes the shipped tables hold
    const std::vector<SizeCase> cases = {
        {"ChemVert.DB", {{"L", "3,05"}, {"Ld", "10"}}, {{"L", "Длина, м"}, {"Ld", "Длина, фут."}}},
        {"HakVert.db",
         {{"Name", "ЭЛ-Т"}, {"Material", "медь"}, {"D", "0,054"}, {"L", "3"}, {"Massa", "15,8"}},
         {{"D", "D, м"}, {"L", "L, м"}, {"Massa", "Вес, кг"}}},
        {"HakGoriz.db",
         {{"Name", "ЭЛ-Т"}, {"Material", "медь"}, {"D", "0,054"}, {"L", "3"}, {"Lv", "0,5"}, {"Massa", "18,4"}},
         {{"D", "D, м"}, {"L", "L, м"}, {"Lv", "Lв, м"}, {"Massa", "Вес, кг"}}},
        {"truboprov.DB", {{"Diam", "0,1"}, {"Tol", "0,004"}}, {{"Diam", "Диаметр, м"}, {"Tol", "Толщина, м"}}},
        {"st_krug.db", {{"Diam", "0,012"}}, {{"Diam", "Диаметр, м"}}},
        {"st_kvad.db", {{"Storona", "0,012"}}, {{"Storona", "Сторона, м"}}},
        {"st_polos.db", {{"Shir", "0,04"}, {"Tol", "0,004"}}, {{"Shir", "Ширина, м"}, {"Tol", "Толщина, м"}}},
        {"st_truba.db", {{"Diam", "0,06"}, {"Tol", "0,0035"}}, {{"Diam", "Диаметр, м"}, {"Tol", "Толщина, м"}}},
        {"st_uglov.db",
         {{"Shir", "0,04"}, {"Tol", "0,005"}, {"Sech", "379"}},
         {{"Shir", "Ширина, м"}, {"Tol", "Толщина, м"}, {"Sech", "Сечение, мм2"}}},
        {"cu_krug.DB",
         {{"Diam", "0,012"}, {"Sech", "113"}, {"Massa", "1,01"}},
         {{"Diam", "Диаметр, м"}, {"Sech", "Сечение, мм2"}, {"Massa", "Масса 1 м, кг"}}},
        {"st_krug_zn.DB", {{"Diam", "0,012"}, {"Massa", "0,89"}}, {{"Massa", "Масса 1 м, кг"}}},
        {"st_polos_zn.DB",
         {{"Shir", "0,04"}, {"Tol", "0,004"}, {"Sech", "160"}, {"Massa", "1,26"}},
         {{"Shir", "Ширина, м"}, {"Tol", "Толщина, м"}, {"Sech", "Сечение, мм2"}, {"Massa", "Масса 1 м, кг"}}},
        {"cu_polos.DB", {{"Shir", "0,03"}, {"Tol", "0,003"}, {"Sech", "90"}}, {{"Sech", "Сечение, мм2"}}},
    };
    int refused = 0, tried = 0;
    for (const SizeCase& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        DbTable* t = table(file);
        ASSERT_TRUE(t);
        // The titles the table's window gives its columns.
        for (const auto& [field, title] : c.sizes) t->setDisplayLabel(QString::fromLatin1(field), QString::fromUtf8(title));
        expectPost(file, c.row, {});
        int marked = -1;
        const QMetaObject::Connection watch = QObject::connect(t, &DbTable::fieldRefused, [&marked](int f) { marked = f; });
        for (const auto& [field, title] : c.sizes)
            for (const char* value : {"0", "-1", "-0,001"}) {
                Row row = c.row;
                for (auto& [f, v] : row)
                    if (f == QLatin1String(field)) v = QString::fromLatin1(value);
                marked = -1;
                ++tried;
                expectPost(file, row,
                           QStringLiteral("Ошибка. Значение поля \"%1\" должно быть больше 0.").arg(QString::fromUtf8(title)));
                EXPECT_EQ(marked, t->fieldIndex(QString::fromLatin1(field))) << qPrintable(where(file, row));
                if (marked == t->fieldIndex(QString::fromLatin1(field))) ++refused;
            }
        QObject::disconnect(watch);
    }
    std::printf("[sizes] %d rows with a size not above 0, %d refused naming the cell, the user put in it\n", tried, refused);
}
