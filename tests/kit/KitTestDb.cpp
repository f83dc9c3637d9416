/*
 * Builds a complete SQLite database in a temporary folder and registers it under one fixed
 * connection name. The constructor creates the tables and fills them with a few rows inside a
 * single transaction; the destructor closes and unregisters the connection. Statements fetch the
 * connection by name, so no handle is stored. Tests expect exact results from these rows, so a
 * changed number here has to be followed there. Only one such object can live at a time, because a
 * second would replace the connection.
 */
#include "KitTestDb.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {
const QString Conn = QStringLiteral("TolmarZU32");
}

KitTestDb::KitTestDb()
{
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Conn);
        db.setDatabaseName(dir_.filePath(QStringLiteral("kit.sqlite")));
        // EXPECT and not ASSERT: the latter returns from the function, which does not compile in a
        // constructor.
        EXPECT_TRUE(db.open());
    }
    const char* schema[] = {
        "CREATE TABLE P_udel (Grunt TEXT, PMin REAL, PMax REAL, PDefault REAL, GruntColor INTEGER, Vkl INTEGER)",
        "CREATE TABLE ro_inc (Kod INTEGER PRIMARY KEY, MinValue REAL, MaxValue REAL, Inc1 REAL, Inc2 REAL, Inc3 REAL)",
        "CREATE TABLE raion (Raion TEXT, V3p REAL, V3s REAL, V3m REAL, V5p REAL, V5s REAL, V5m REAL,"
        " G10p REAL, G10s REAL, G10m REAL, G50p REAL, G50s REAL, G50m REAL)",
        "CREATE TABLE params (Grunt TEXT, PK REAL, ConstructV TEXT, RazmerV TEXT, ConstructG TEXT, RazmerG TEXT,"
        " KorGrunt INTEGER, Raion TEXT, TipEU TEXT, Iz REAL, Ulin TEXT, S REAL, P REAL, Rsu REAL, Rdop REAL, Rtreb REAL,"
        " Grunt_2sloy_Verh TEXT, PK_2sloy_Verh REAL, Grunt_2sloy_Niz TEXT, PK_2sloy_Niz REAL,"
        " Grunt_Nap_Main TEXT, PK_Nap_Main REAL, Grunt_Nap_Nap TEXT, PK_Nap_Nap REAL,"
        " Grunt_Nas_Main TEXT, PK_Nas_Main REAL, Grunt_Nas_Nas TEXT, PK_Nas_Nas REAL,"
        " Grunt_NSloy_Nap TEXT, PK_NSloy_Nap REAL, Grunt_Elektrolit_Nap TEXT, PK_Elektrolit_Nap REAL,"
        " SinhrUdel INTEGER, SinhrSloy INTEGER, SinhrNap INTEGER, SinhrNas INTEGER)",
        "CREATE TABLE st_krug (Diam REAL, Sech REAL, Massa REAL)",
        "CREATE TABLE st_polos (Shir REAL, Tol REAL, Sech REAL, Massa REAL)",
        "CREATE TABLE st_uglov (Shir REAL, Tol REAL, Sech REAL, Massa REAL)",
        "CREATE TABLE st_kvad (Storona REAL, Sech REAL, Massa REAL)",
        "CREATE TABLE st_truba (Diam REAL, Tol REAL, Massa REAL)",
        "CREATE TABLE korgrunt0 (Kod INTEGER PRIMARY KEY, Name TEXT, Pmin REAL, Pmax REAL)",
        "CREATE TABLE korgrunt1 (Kod INTEGER PRIMARY KEY, Kod0 INTEGER, Vid TEXT)",
        "CREATE TABLE korgrunt2 (Kod INTEGER PRIMARY KEY, Kod0 INTEGER, Status TEXT)",
        "CREATE TABLE korgrunt3 (Kod INTEGER PRIMARY KEY, Kod0 INTEGER, Construct TEXT)",
        "CREATE TABLE korgrunt4 (Kod INTEGER PRIMARY KEY, Kod0 INTEGER, Razmer TEXT)",
    };
    // Without a surrounding transaction SQLite would commit each statement to disk separately,
    // which would slow every test that uses this database.
    QSqlDatabase::database(Conn).transaction();
    for (const char* s : schema) exec(QString::fromUtf8(s));

    // Soils: Суглинок 40..150 (default 100), Песок 400..1000 (700), Глина 8..70, not offered
    // Торф, and a narrow test soil 40..60 (50).
    const QVariantList soils[] = {
        {"Суглинок", 40, 150, 100, 1}, {"Песок", 400, 1000, 700, 1}, {"Торф", 10, 30, 20, 0},
        {"Глина", 8, 70, 40, 1}, {"Узкий", 40, 60, 50, 1}};
    // GruntColor is not listed and stays NULL.
    for (const auto& s : soils) exec(QStringLiteral("INSERT INTO P_udel (Grunt, PMin, PMax, PDefault, Vkl) VALUES (?,?,?,?,?)"), s);
    // The steps grow with the resistivity, and from Inc1 to Inc3 they get finer. Neighbouring
    // ranges share their bound: 100 ends this one and starts the next. Kod is left out, so SQLite
    // numbers the rows itself.
    exec(QStringLiteral("INSERT INTO ro_inc (MinValue, MaxValue, Inc1, Inc2, Inc3) VALUES (0, 100, 10, 1, 0.1)"));
    exec(QStringLiteral("INSERT INTO ro_inc (MinValue, MaxValue, Inc1, Inc2, Inc3) VALUES (100, 500, 50, 10, 1)"));
    exec(QStringLiteral("INSERT INTO ro_inc (MinValue, MaxValue, Inc1, Inc2, Inc3) VALUES (500, 100000, 100, 50, 10)"));
    // The values go by position, in the column order of the schema: p, s, m for V3, V5, G10 and
    // G50. In the row for zone II below, V3s is therefore 1.5 and G50s is 1.8.
    exec(QStringLiteral("INSERT INTO raion VALUES ('I', 1.8,1.7,1.6, 1.5,1.4,1.3, 4.5,4,3.5, 2.5,2.2,2)"));
    exec(QStringLiteral("INSERT INTO raion VALUES ('II', 1.65,1.5,1.4, 1.35,1.3,1.2, 3.5,3,2.5, 2,1.8,1.6)"));
    // The one settings record. Sizes are texts with a decimal comma and match rows of the steel
    // tables: '0,016' is the round bar 0.016, '0,04x0,004' the first strip. Columns not listed,
    // such as Rsu, stay NULL, and the four Sinhr flags start at 0.
    exec(QStringLiteral("INSERT INTO params (Grunt, PK, ConstructV, RazmerV, ConstructG, RazmerG, KorGrunt, Raion,"
                        " TipEU, Ulin, P, Rdop, Rtreb, Grunt_2sloy_Verh, PK_2sloy_Verh, Grunt_2sloy_Niz, PK_2sloy_Niz,"
                        " Grunt_Nap_Nap, PK_Nap_Nap, SinhrUdel, SinhrSloy, SinhrNap, SinhrNas)"
                        " VALUES ('Суглинок', 1.5, 'сталь круглая', '0,016', 'сталь полосовая', '0,04x0,004', 0, 'II',"
                        " 'напряжением до 1 кВ с заземленной нейтралью', '380/220', 100, 4, 4, 'Песок', 1.2, 'Глина', 1.1,"
                        " 'Глина', 1.3, 0, 0, 0, 0)"));
    // Diameter in metres, section in square millimetres: 0.016 gives π * 8 * 8 = 201.1.
    const QVariantList krug[] = {{0.012, 113.1, 0.888}, {0.016, 201.1, 1.58}, {0.02, 314.2, 2.47}};
    for (const auto& r : krug) exec(QStringLiteral("INSERT INTO st_krug VALUES (?,?,?)"), r);
    const QVariantList polos[] = {{0.04, 0.004, 160, 1.26}, {0.05, 0.005, 250, 1.96}};
    for (const auto& r : polos) exec(QStringLiteral("INSERT INTO st_polos VALUES (?,?,?,?)"), r);
    exec(QStringLiteral("INSERT INTO st_uglov VALUES (0.04, 0.004, 308, 2.42)"));
    exec(QStringLiteral("INSERT INTO st_uglov VALUES (0.05, 0.005, 480, 3.77)"));
    exec(QStringLiteral("INSERT INTO st_kvad VALUES (0.012, 144, 1.13)"));
    // The pipe table has no section column, hence three values and not four.
    exec(QStringLiteral("INSERT INTO st_truba VALUES (0.032, 0.0035, 2.46)"));
    // Corrosivity: one class 0 < p <= 500 for vertical electrodes.
    exec(QStringLiteral("INSERT INTO korgrunt0 VALUES (1, 'средняя', 0, 500)"));
    // From here on Kod0 points to the Kod of the table numbered one lower. The size
    // '0,05x0,05x0,005' leads through korgrunt3 row 2 (сталь угловая) to korgrunt2 row 2
    // (допускается), then to the vertical kind and the class 'средняя'.
    exec(QStringLiteral("INSERT INTO korgrunt1 VALUES (1, 1, 'вертикальный')"));
    exec(QStringLiteral("INSERT INTO korgrunt2 VALUES (1, 1, 'рекомендуется')"));
    exec(QStringLiteral("INSERT INTO korgrunt2 VALUES (2, 1, 'допускается')"));
    exec(QStringLiteral("INSERT INTO korgrunt3 VALUES (1, 1, 'сталь круглая')"));
    exec(QStringLiteral("INSERT INTO korgrunt3 VALUES (2, 2, 'сталь угловая')"));
    exec(QStringLiteral("INSERT INTO korgrunt4 VALUES (1, 1, '0,02')"));
    exec(QStringLiteral("INSERT INTO korgrunt4 VALUES (2, 1, '0,016')"));
    exec(QStringLiteral("INSERT INTO korgrunt4 VALUES (3, 2, '0,05x0,05x0,005')"));
    // Until this commit another connection to the same file would see none of the rows.
    QSqlDatabase::database(Conn).commit();
}

KitTestDb::~KitTestDb()
{
    // The argument false keeps the lookup from reopening the connection. The temporary handle is
    // gone by the next line, as removeDatabase expects, and dir_ deletes the file only after this
    // body has run.
    QSqlDatabase::database(Conn, false).close();
    QSqlDatabase::removeDatabase(Conn);
}

void KitTestDb::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(QSqlDatabase::database(Conn));
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString() << q.lastError().text().toStdString();
    // Values are bound by position from 0; an empty list leaves the statement as written.
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    ASSERT_TRUE(q.exec()) << sql.toStdString() << q.lastError().text().toStdString();
}

void KitTestDb::setParam(const QString& field, const QVariant& value)
{
    // A column name cannot be bound as a value and is joined into the SQL, so only the names
    // listed here are accepted. A column of params missing from the list, such as S, fails the
    // test.
    static const QStringList known{"Grunt", "PK", "KorGrunt", "TipEU", "P", "Rsu", "Rdop", "Rtreb", "Raion",
                                   "SinhrUdel", "SinhrSloy", "SinhrNap", "SinhrNas", "ConstructV", "RazmerV"};
    ASSERT_TRUE(known.contains(field));
    // No WHERE is needed, since params holds a single record.
    exec(QStringLiteral("UPDATE params SET ") + field + QStringLiteral(" = ?"), {value});
}
