// Lint of the shipped database: built from the repository's schema.sql and CSV files, it must
// hold every table, consistent defaults, complete constructions, non-overlapping norm brackets
// and coefficient rows inside the ranges that the record checks accept.
#include "Database.h"
#include "NumText.h"
#include "SeedStore.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

// The same folder feeds the database build and the CSV comparison, so the row counts are checked
// against the very files that were loaded.
QString seedRoot() { return testsupport::sourceDir() + QStringLiteral("/data"); }

// Every table of the data store: the data modules' catalogue and the three dialog-owned tables.
const QStringList kTables = {
    "raion", "P_udel", "Kivz", "KIGZ", "st_krug", "st_kvad", "st_polos", "st_truba", "st_uglov", "hist1",
    "truboprov", "histmk0", "histmk1", "Z05", "Z075", "Z15", "Kipp", "m", "Kiluch", "sv_fund", "sb_fund",
    "kifund", "parpod0", "sparpod1", "iparpod1", "rparpod1", "ro_inc", "vz2land", "gz2land", "korgrunt0",
    "korgrunt1", "korgrunt2", "korgrunt3", "korgrunt4", "after1_ezn", "after1_in", "befaf1_in", "before1_zn",
    "p_bef1_zn", "bef1_in", "sRdopVar", "op_VL0", "op_VL1", "params", "k1", "k2", "Psr", "DGlubNap0",
    "DGlubNap1", "Kiluch1", "ChemVert", "gz2_1land", "ki_vesk", "ki_plast", "Luch_A", "LuchVert_B",
    "LuchVert_PeP2", "nakl_elek", "vert_2land", "fund1_land2", "fund4_land2", "fund4gr_land2", "sv_fund1",
    "sb_fund1", "HorSetVert", "Koef_M", "Upr_dop", "prim", "Koef_D", "vert_2land1", "gor_2land1", "gor_setka",
    "HorSetVert1", "Upr_dop1", "gorset1_A", "gorset1_dH", "gorset1_Pe", "vertset1_dH", "vertset1_d",
    "vertset1_Pe", "DGlubNap2", "HakVert", "u_color", "HakGoriz", "KoefK_a3_a2_a1", "prim1", "ugl_zaz0",
    "ugl_zaz1", "cu_krug", "cu_polos", "st_krug_cu", "st_krug_nzh", "st_krug_zn", "st_polos_zn", "ei",
    "pokrutie0", "pokrutie1", "project", "reg_obj", "object", "gor_obj", "vert_obj", "reg_obj1", "proj_kont",
    "reg_kont", "obj_kont", "gor_kont", "vert_kont", "reg_kont1", "land_kont", "spr_obj", "ograda_obj",
    "ograd_kont", "history", "podbor0", "podbor1"};

// All rows are copied out before returning, so callers can run further queries while they walk the
// result. A failed query marks the test as failed and yields an empty list, so the caller's loop
// simply does not run.
std::vector<QSqlRecord> rowsOf(const QString& sql, const QVariantList& values = {})
{
    std::vector<QSqlRecord> out;
    QSqlQuery q = db::query(sql, values);
    EXPECT_TRUE(q.isActive()) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
    while (q.next()) out.push_back(q.record());
    return out;
}

// There is no ORDER BY, so nothing may rely on the order of these rows; the tests that compare
// neighbours write their own query.
std::vector<QSqlRecord> tableRows(const QString& table) { return rowsOf("SELECT * FROM " + db::quoted(table)); }

// NULL and empty text both count as not filled, while 0 counts as filled. Thus a bound of 0 is a
// real bound.
bool filled(const QSqlRecord& r, const QString& f) { return !r.value(f).isNull() && r.value(f).toString() != ""; }
// NULL, text that is no number and an unknown column name all read as 0 here. Where that matters,
// test with filled() first or use opt().
double val(const QSqlRecord& r, const QString& f) { return r.value(f).toDouble(); }
// Keeps an absent value apart from 0, which val() cannot do; the norm brackets need this for rows
// without an upper bound.
std::optional<double> opt(const QSqlRecord& r, const QString& f)
{
    return filled(r, f) ? std::optional<double>(val(r, f)) : std::nullopt;
}

// The database built from the repository once per test program.
class DataLint : public ::testing::Test {
protected:
    // Building the database takes one pass for the whole suite, so the tests share it and must
    // leave its rows as they found them.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        // The directory is new, so the build has to start from nothing, and the catalogue test
        // demands that the result says so. The result is stored here and judged in SetUp().
        result_ = store::ensure(dir_->filePath(QStringLiteral("Data/TolmarZU32.sqlite")), seedRoot());
    }
    static void TearDownTestSuite()
    {
        // The connection is closed first because deleting the temporary directory removes the
        // database file along with it.
        db::close();
        delete dir_;
        dir_ = nullptr;
    }
    // A fatal failure here keeps the test body from running, so a failed build shows its own error
    // instead of many missing rows.
    void SetUp() override { ASSERT_TRUE(result_.ok) << qPrintable(result_.error); }

    // An empty table gives an empty record, whose fields all read as 0 or empty text. The settings
    // test checks that there is exactly one row.
    static QSqlRecord params()
    {
        const auto rows = tableRows(QStringLiteral("params"));
        return rows.empty() ? QSqlRecord() : rows.front();
    }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline store::Result result_;
};

// ------------------------------------------------------------------ catalogue

TEST_F(DataLint, EveryTableExistsAndEveryShippedRowIsLoaded)
{
    EXPECT_TRUE(result_.created);
    for (const QString& t : kTables) EXPECT_TRUE(db::tableExists(t)) << qPrintable(t);

    const QDir csvDir(seedRoot() + QStringLiteral("/csv"));
    const QStringList files = csvDir.entryList({QStringLiteral("*.csv")}, QDir::Files);
    EXPECT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString table = QFileInfo(file).completeBaseName();
        // The file's base name must be the table name, letter case included: Kivz.csv belongs to
        // Kivz. A new CSV file therefore needs its table in kTables as well.
        ASSERT_TRUE(kTables.contains(table)) << "a CSV file without a table: " << qPrintable(file);
        QFile f(csvDir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        std::vector<store::CsvRow> rows;
        ASSERT_TRUE(store::parseCsv(QString::fromUtf8(f.readAll()), rows)) << qPrintable(file);
        const auto count = db::scalar("SELECT count(*) FROM " + db::quoted(table)).toLongLong();
        // The parser returns the header line as a row too, hence the minus one: a file of 12
        // parsed rows must give 11 in the table.
        EXPECT_EQ(count, qint64(rows.size()) - 1) << qPrintable(table);
    }
}

// ------------------------------------------------------------------ sections

struct Construction {
    // Compared literally with the names stored in the settings and in korgrunt3, so a change of
    // wording has to be made in all of them.
    const char* name;
    const char* table;
    // The shape decides which columns are read: Diam for round, Storona for square, Shir and Tol
    // for strip and angle, Diam and Tol for pipe.
    enum Shape { Round, Square, Strip, Pipe, Angle } shape;
    // In kg/m3; multiplied by the area in m2 it gives the mass of one metre, which is what Massa
    // holds.
    double density;
};

// An entry here brings its table under the section and mass test and makes its name valid for the
// settings and the corrosivity chain. The minima test lists its tables separately.
const Construction kConstructions[] = {
    {"сталь круглая", "st_krug", Construction::Round, 7850},
    {"сталь круглая омедненная", "st_krug_cu", Construction::Round, 7850},
    {"сталь круглая нержавеющая", "st_krug_nzh", Construction::Round, 7850},
    {"сталь круглая оцинкованная", "st_krug_zn", Construction::Round, 7850},
    {"сталь трубчатая", "st_truba", Construction::Pipe, 7850},
    {"сталь угловая", "st_uglov", Construction::Angle, 7850},
    {"сталь квадратная", "st_kvad", Construction::Square, 7850},
    {"сталь полосовая", "st_polos", Construction::Strip, 7850},
    {"сталь полосовая оцинкованная", "st_polos_zn", Construction::Strip, 7850},
    {"медь круглая", "cu_krug", Construction::Round, 8920},
    {"медь полосовая", "cu_polos", Construction::Strip, 8920},
};

// Returns a pointer into the static array, or null for an unknown name; callers check for null
// with a fatal assertion before they use it.
const Construction* construction(const QString& name)
{
    for (const auto& c : kConstructions)
        if (name == QString::fromUtf8(c.name)) return &c;
    return nullptr;
}

// The size text that names a row: the values as displayed, joined by "x".
QString sizeText(const Construction& c, const QSqlRecord& r)
{
    const auto g = [&](const char* f) { return num::general(val(r, f)); };
    switch (c.shape) {
    // The angle has equal legs and stores the width once, so Shir appears twice in the text.
    case Construction::Angle: return g("Shir") + 'x' + g("Shir") + 'x' + g("Tol");
    case Construction::Strip: return g("Shir") + 'x' + g("Tol");
    case Construction::Square: return g("Storona");
    // Round bars and pipes both end up here. A pipe is named by its diameter alone, so two pipes
    // of one diameter with different walls would share a text and fail the uniqueness check.
    default: return g("Diam");
    }
}

// Repeated texts are kept, because the uniqueness check compares the length of this list with that
// of a set made from it.
QStringList sizeTexts(const Construction& c)
{
    QStringList out;
    for (const auto& r : tableRows(c.table)) out << sizeText(c, r);
    return out;
}

// With the default rounding mode a tie goes to the even neighbour: 112.5 gives 112 and 113.5 gives
// 114. Ordinary rounding would give 113 for the first.
double roundHalfEven(double v) { return std::nearbyint(v); }

TEST_F(DataLint, SectionRowsCarryTheirDerivedSectionAndMass)
{
    for (const auto& c : kConstructions) {
        const auto rows = tableRows(c.table);
        EXPECT_FALSE(rows.empty()) << c.table;
        const QStringList texts = sizeTexts(c);
        // Settings refer to a row by its size text only, so two rows with one text could not be
        // told apart.
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size())
            << "a size text must locate one row: " << c.table;
        for (const auto& r : rows) {
            const QString where = QString::fromUtf8(c.table) + ' ' + sizeText(c, r);
            double area = 0;  // m2
            switch (c.shape) {
            // For Diam = 0.012 the area is 0.000144 · π / 4 = 0.0001131 m2, so Sech must be 113
            // mm2; copper at 8920 kg/m3 then gives 1.0088, rounded to 1.01 kg.
            case Construction::Round: area = std::pow(val(r, "Diam"), 2) * M_PI / 4; break;
            case Construction::Square: area = std::pow(val(r, "Storona"), 2); break;
            case Construction::Strip: area = val(r, "Shir") * val(r, "Tol"); break;
            case Construction::Pipe: {
                const double d = val(r, "Diam"), t = val(r, "Tol");
                // Outer circle less the bore, which is narrower by two walls. For d = 0.05 and t =
                // 0.004 the bore is 0.042, the area 0.000578 m2 and the steel mass 4.54 kg per
                // metre.
                area = (d * d - (d - 2 * t) * (d - 2 * t)) * M_PI / 4;
                break;
            }
            case Construction::Angle: {
                // The standard's real area: both legs and a small root fillet.
                const double b = val(r, "Shir") * 1000, t = val(r, "Tol") * 1000;
                // Two legs that share the corner square give t(2b − t), and the fillet may add at
                // most 0.006b². For b = 50 and t = 5 mm, Sech must lie between 475 and 490 mm2.
                EXPECT_GE(val(r, "Sech"), t * (2 * b - t)) << qPrintable(where);
                EXPECT_LE(val(r, "Sech"), t * (2 * b - t) + 0.006 * b * b) << qPrintable(where);
                // The mass of an angle is checked against its tabulated section, since the exact
                // area with the fillet cannot be had from b and t alone.
                area = val(r, "Sech") / 1e6;
                break;
            }
            }
            // The angle has had its range check above, and the pipe is compared by mass only. For
            // the other shapes Sech is a whole number of mm2, equal to the rounded area.
            if (c.shape != Construction::Pipe && c.shape != Construction::Angle) {
                EXPECT_EQ(val(r, "Sech"), roundHalfEven(area * 1e6)) << qPrintable(where);
            }
            // The area goes in unrounded; only the product is rounded to two decimals. Taking the
            // rounded Sech instead could shift the last digit.
            EXPECT_DOUBLE_EQ(val(r, "Massa"), num::round(area * c.density, 2)) << qPrintable(where);
        }
    }
    // Copper is 8920 kg/m3: a 12 mm copper rod weighs 1,01 kg per metre (not 0,92).
    EXPECT_DOUBLE_EQ(db::scalar("SELECT Massa FROM cu_krug WHERE abs(Diam - 0.012) < 1e-9").toDouble(), 1.01);
}

TEST_F(DataLint, SectionRowsAreNotBelowTheMinimaOfTheSettings)
{
    const QSqlRecord p = params();
    // The settings hold these lengths in millimetres and the section tables in metres: a minimum
    // of 10 becomes 0.01.
    const auto min = [&](const char* f) { return val(p, f) / 1000; };
    // Tables may hold rows exactly at the minimum. The margin of 1e-12 keeps such a row from
    // failing on the rounding error of the division by 1000.
    const auto check = [&](const char* table, const char* field, double minimum) {
        for (const auto& r : tableRows(table))
            EXPECT_GE(val(r, field), minimum - 1e-12) << table << ' ' << field << ' ' << val(r, field);
    };
    check("st_krug", "Diam", min("KrugMinDiam"));
    check("st_kvad", "Storona", min("KvadMinStor"));
    check("st_polos", "Tol", min("PolosMinTol"));
    // Sections are in mm2 on both sides, so this minimum is passed without the division.
    check("st_polos", "Sech", val(p, "PolosMinSech"));
    check("st_uglov", "Tol", min("UgolMinTol"));
    check("st_uglov", "Sech", val(p, "UgolMinSech"));
    // The pipe minima are rounded to a tenth of a millimetre before the comparison: a setting of
    // 3.52 mm would be compared as 0.0035 m.
    check("st_truba", "Tol", num::round(min("TrubMinTol"), 4));
    check("st_truba", "Diam", num::round(min("TrubMinDiam"), 4));
    check("st_krug_cu", "Diam", min("StKrugCuMinDiam"));
    check("st_krug_nzh", "Diam", min("StKrugNzhMinDiam"));
    check("st_krug_zn", "Diam", min("StKrugZnMinDiam"));
    check("st_polos_zn", "Tol", min("StPolosZnMinTol"));
    check("st_polos_zn", "Sech", val(p, "StPolosZnMinSech"));
    check("cu_krug", "Diam", min("CuKrugMinDiam"));
    check("cu_polos", "Tol", min("CuPolosMinTol"));
    check("cu_polos", "Sech", val(p, "CuPolosMinSech"));
}

// ------------------------------------------------------------------ settings

TEST_F(DataLint, EveryDefaultOfTheSettingsExistsInItsTable)
{
    // Fatal, because params() takes the first row and the checks below would say nothing about a
    // second one.
    ASSERT_EQ(db::scalar("SELECT count(*) FROM params").toInt(), 1);
    const QSqlRecord p = params();

    // Exactly one enabled row must bear the name, so a soil that is switched off fails, and so
    // does one entered twice.
    const auto offeredSoil = [](const QString& name) {
        return db::scalar("SELECT count(*) FROM P_udel WHERE Grunt = ? AND Vkl = 1", {name}).toInt() == 1;
    };
    // Fields are found by the prefix of their names, so a new default soil setting is checked
    // without a change here, provided its name starts with Grunt.
    for (int i = 0; i < p.count(); ++i) {
        const QString field = p.fieldName(i);
        if (field.startsWith(QStringLiteral("Grunt"))) {
            EXPECT_TRUE(offeredSoil(p.value(i).toString())) << qPrintable(field) << ' ' << qPrintable(p.value(i).toString());
        }
    }
    // The fill of the touch-voltage check.
    EXPECT_TRUE(offeredSoil(QStringLiteral("гравий")));

    EXPECT_EQ(db::scalar("SELECT count(*) FROM raion WHERE Raion = ?", {p.value("Raion")}).toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM sRdopVar WHERE VarName = ?", {p.value("SourceRdop")}).toInt(), 1);

    // The construction name selects the section table, and the size text must then be one of that
    // table's. The two settings have to be changed together.
    for (const auto& [c, s] : {std::pair{"ConstructV", "RazmerV"}, std::pair{"ConstructG", "RazmerG"}}) {
        const Construction* con = construction(p.value(c).toString());
        ASSERT_NE(con, nullptr) << c;
        EXPECT_TRUE(sizeTexts(*con).contains(p.value(s).toString())) << qPrintable(p.value(s).toString());
    }

    const QStringList types = {
        "напряжением выше 1 кВ с заземленной нейтралью",
        "напряжением выше 1 кВ с изолированной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью и выше 1 кВ с изолированной нейтралью",
        "напряжением до 1 кВ и выше с изолированной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью (повторные заземлители)",
        "напряжением до 1 кВ с изолированной нейтралью"};
    const QString tip = p.value("TipEU").toString();
    const bool object = tip.startsWith(QStringLiteral("опоры ВЛ и другие заземляемые объекты ("));
    // The type is one of the seven fixed texts, or it starts with the prefix for overhead line
    // supports and other objects; what follows the bracket is not compared.
    EXPECT_TRUE(types.contains(tip) || object) << qPrintable(tip);
    EXPECT_TRUE(QStringList({"220/127", "380/220", "660/380", ""}).contains(p.value("Ulin").toString()));
    EXPECT_TRUE(QStringList({"ряд", "контур"}).contains(p.value("SelectKIManyRyad").toString()));
    EXPECT_GE(val(p, "KHrasVert"), 1.1);
    EXPECT_LE(val(p, "KHrasVert"), 2);
    for (const char* f : {"KHrasGor", "KHrasGorHakel"}) {
        EXPECT_GE(val(p, f), 0.05) << f;
        EXPECT_LE(val(p, f), 0.5) << f;
    }

    for (const auto& r : tableRows("u_color")) {
        EXPECT_TRUE(filled(r, "MinU") && filled(r, "MaxU"));
        // Strict, so a colour band of zero width is refused.
        EXPECT_LT(val(r, "MinU"), val(r, "MaxU"));
    }
}

TEST_F(DataLint, EverySoilHasStepsAndOneCorrosivityClass)
{
    const auto soils = tableRows("P_udel");
    ASSERT_FALSE(soils.empty());
    const auto steps = tableRows("ro_inc");
    const auto classes = tableRows("korgrunt0");
    for (const auto& s : soils) {
        const QString name = s.value("Grunt").toString();
        EXPECT_LE(val(s, "PMin"), val(s, "PDefault")) << qPrintable(name);
        EXPECT_LE(val(s, "PDefault"), val(s, "PMax")) << qPrintable(name);
        const double pmax = val(s, "PMax");
        int stepRows = 0;
        // The lower bound is excluded and the upper one included. With rows 0 .. 100 and 100 ..
        // 500, a PMax of 100 falls into the first only, so the count is 1.
        for (const auto& r : steps) stepRows += val(r, "MinValue") < pmax && pmax <= val(r, "MaxValue");
        EXPECT_EQ(stepRows, 1) << qPrintable(name);
        // The smallest, default and largest resistivity may fall into different classes, but each
        // needs exactly one. No class holds a value equal to its own lower bound.
        for (double p : {val(s, "PMin"), val(s, "PDefault"), pmax}) {
            int hits = 0;
            for (const auto& k : classes) hits += val(k, "Pmin") < p && p <= val(k, "Pmax");
            EXPECT_EQ(hits, 1) << qPrintable(name) << ' ' << p;
        }
    }
    for (const auto& r : steps) {
        EXPECT_LT(val(r, "MinValue"), val(r, "MaxValue"));
        // The three steps must grow strictly finer, from Inc1 down to Inc3; equal steps are
        // refused.
        EXPECT_GT(val(r, "Inc1"), val(r, "Inc2"));
        EXPECT_GT(val(r, "Inc2"), val(r, "Inc3"));
    }
}

// ------------------------------------------------------------------ corrosivity chain

TEST_F(DataLint, EveryConstructionOfTheCorrosivityChainHasSizes)
{
    // Each pair names a table and the one above it. Kod0 of the first points to Kod of the second,
    // which makes one chain from korgrunt0 down to korgrunt4.
    const std::pair<const char*, const char*> links[] = {
        {"korgrunt1", "korgrunt0"}, {"korgrunt2", "korgrunt1"}, {"korgrunt3", "korgrunt2"}, {"korgrunt4", "korgrunt3"}};
    for (const auto& [detail, master] : links) {
        // Counts detail rows whose parent does not exist; such rows could not be reached by
        // walking down the chain.
        const QString orphans = QStringLiteral("SELECT count(*) FROM %1 WHERE Kod0 NOT IN (SELECT Kod FROM %2)")
                                    .arg(detail, master);
        EXPECT_EQ(db::scalar(orphans).toInt(), 0) << detail;
        // The reverse: a parent without children would end the chain before a size is reached. The
        // placeholders are numbered, so the arguments keep the order detail, master although %2
        // comes first in the text.
        const QString childless = QStringLiteral("SELECT count(*) FROM %2 WHERE Kod NOT IN (SELECT Kod0 FROM %1)")
                                      .arg(detail, master);
        EXPECT_EQ(db::scalar(childless).toInt(), 0) << master << " rows without " << detail;
    }
    for (const auto& r : tableRows("korgrunt0")) EXPECT_GT(val(r, "Pmax"), val(r, "Pmin"));
    for (const auto& r : tableRows("korgrunt1"))
        EXPECT_TRUE(QStringList({"вертикальный", "горизонтальный"}).contains(r.value("Vid").toString()));
    for (const auto& r : tableRows("korgrunt2"))
        EXPECT_TRUE(QStringList({"рекомендуется", "допускается"}).contains(r.value("Status").toString()));

    for (const auto& r : tableRows("korgrunt3")) {
        const QString name = r.value("Construct").toString();
        const Construction* c = construction(name);
        // Fatal, because the pointer is dereferenced on the next line.
        ASSERT_NE(c, nullptr) << qPrintable(name);
        // The sizes are computed once per construction, then each korgrunt4 row must match one of
        // them as text, so a different way of writing the same number fails.
        const QStringList known = sizeTexts(*c);
        for (const auto& s : rowsOf("SELECT Razmer FROM korgrunt4 WHERE Kod0 = ?", {r.value("Kod")}))
            EXPECT_TRUE(known.contains(s.value(0).toString()))
                << qPrintable(name) << ": " << qPrintable(s.value(0).toString());
    }
}

// ------------------------------------------------------------------ norms

struct Bracket {
    // Excluded from the bracket, while the upper bound is included.
    double lo;
    std::optional<double> hi;  // none: no upper bound
    // Neighbouring rows can share a bound without overlapping: of (0, 100] and (100, no limit),
    // the value 100 is held by the first only and 100.1 by the second only.
    bool holds(double x) const { return lo < x && (!hi || x <= *hi); }
};

// Points that test a set of brackets: every bound, every midpoint, one point beyond.
std::vector<double> probes(const std::vector<Bracket>& brackets)
{
    // Zero is put in even if no row starts there, so a group whose first row begins at 10 gets a
    // probe at 5 and its gap is found.
    std::set<double> bounds{0.0};
    for (const auto& b : brackets) {
        bounds.insert(b.lo);
        if (b.hi) bounds.insert(*b.hi);
    }
    std::vector<double> out;
    double prev = 0;
    for (double b : bounds) {
        // The set is sorted, so one pass gives the midpoint and then the bound itself. Bounds 0,
        // 100 and 500 give 50, 100, 300 and 500. Zero is not probed, as no bracket that starts at
        // zero holds it.
        if (b > prev) out.push_back(prev + (b - prev) / 2);
        if (b > 0) out.push_back(b);
        prev = b;
    }
    // A point past the last bound, 1001 after 500. Only a row without an upper bound can hold it,
    // so each group must have one.
    out.push_back(prev * 2 + 1);
    return out;
}

// Each resistivity (and power) of a group falls into exactly one row: no overlap, no gap.
void expectExactlyOnce(const QString& what, const std::vector<Bracket>& p, const std::vector<Bracket>& s = {})
{
    ASSERT_FALSE(p.empty()) << qPrintable(what);
    // With s given, s[i] and p[i] describe the same row, so the two lists must have equal length
    // and order. Without s only resistivity counts.
    const bool twoD = !s.empty();
    // The single dummy value lets the inner loop run once in the one-dimensional case; its size
    // has no effect, because s is not consulted.
    const auto sProbes = twoD ? probes(s) : std::vector<double>{1};
    for (double x : probes(p)) {
        for (double y : sProbes) {
            int hits = 0;
            // A row is hit only if it holds both coordinates. A total of 0 means a gap at this
            // point, 2 or more an overlap.
            for (size_t i = 0; i < p.size(); ++i) hits += p[i].holds(x) && (!twoD || s[i].holds(y));
            EXPECT_EQ(hits, 1) << qPrintable(what) << ": p = " << x << (twoD ? ", S = " : "") << (twoD ? y : 0);
        }
    }
}

TEST_F(DataLint, NormBracketsOfOneSourceNeitherOverlapNorLeaveGaps)
{
    const auto sources = tableRows("sRdopVar");
    ASSERT_FALSE(sources.empty());
    // A missing lower bound is a failure, a missing upper one means no limit. If both are present
    // the upper must be greater, since an empty bracket would hold nothing.
    const auto bracket = [](const QSqlRecord& r, const char* lo, const char* hi) {
        EXPECT_TRUE(filled(r, lo));
        if (filled(r, hi)) {
            EXPECT_GT(val(r, hi), val(r, lo));
        }
        return Bracket{val(r, lo), opt(r, hi)};
    };
    for (const auto& src : sources) {
        const QVariant kod = src.value("Kod");
        const QString name = src.value("VarName").toString();
        for (const char* table : {"after1_ezn", "after1_in", "befaf1_in", "before1_zn", "p_bef1_zn", "bef1_in"}) {
            std::map<QString, std::vector<Bracket>> p, s;
            for (const auto& r : rowsOf(QStringLiteral("SELECT * FROM %1 WHERE Kod0 = ?").arg(table), {kod})) {
                // Rows are grouped by line voltage, since brackets of different voltages may cover
                // the same resistivities. Tables without the column go into one unnamed group.
                const QString group = r.indexOf("Ulin") >= 0 ? r.value("Ulin").toString() : QString();
                p[group].push_back(bracket(r, "Pmin", "Pmax"));
                // Only this table has power ranges. They are added in step with the resistivity
                // brackets, which keeps the two lists parallel.
                if (QString(table) == "bef1_in") s[group].push_back(bracket(r, "Smin", "Smax"));
                // Exactly one of R and K gives the value; the isolated-neutral rows need both.
                const bool both = QString(table).endsWith("_in") && QString(table) != "bef1_in";
                // True for after1_in and befaf1_in; bef1_in has the same ending but follows the
                // rule of the other tables.
                if (both) {
                    EXPECT_TRUE(filled(r, "R") && filled(r, "K")) << table;
                } else {
                    // Unequal truth values mean that one is filled and the other is not; both
                    // filled or both empty fails.
                    EXPECT_NE(filled(r, "R"), filled(r, "K")) << table << " row " << r.value("Kod").toInt();
                }
                if (QString(table) == "p_bef1_zn") {
                    EXPECT_NE(filled(r, "R1"), filled(r, "K1"));
                }
            }
            if (QString(table) == "before1_zn" || QString(table) == "p_bef1_zn") {
                // A voltage with no rows would form no group and so escape the bracket check,
                // hence this separate test for all three.
                for (const char* u : {"220/127", "380/220", "660/380"}) {
                    EXPECT_TRUE(p.count(u)) << table << ' ' << u;
                }
            }
            EXPECT_FALSE(p.empty()) << qPrintable(name) << ' ' << table;
            // For tables without power ranges s[group] is created empty on access, which makes the
            // check one-dimensional.
            for (const auto& [group, brackets] : p)
                expectExactlyOnce(name + ' ' + table + ' ' + group, brackets, s[group]);
        }
        // Here the brackets belong to an object, not directly to a source: op_VL0 lists the
        // objects of the source, and op_VL1 holds the rows of each.
        const auto objects = rowsOf("SELECT Kod, Name FROM op_VL0 WHERE Kod0 = ?", {kod});
        EXPECT_FALSE(objects.empty());
        for (const auto& o : objects) {
            std::vector<Bracket> p;
            for (const auto& r : rowsOf("SELECT * FROM op_VL1 WHERE Kod0 = ?", {o.value("Kod")})) {
                p.push_back(bracket(r, "Pmin", "Pmax"));
                // A row may be filled in three ways: R alone, R0 together with K, or K alone. Any
                // other mixture leaves no single way to get the value.
                const bool onlyR = filled(r, "R") && !filled(r, "R0") && !filled(r, "K");
                const bool r0k = !filled(r, "R") && filled(r, "R0") && filled(r, "K");
                const bool onlyK = !filled(r, "R") && !filled(r, "R0") && filled(r, "K");
                EXPECT_TRUE(onlyR || r0k || onlyK) << "op_VL1 row " << r.value("Kod").toInt();
            }
            expectExactlyOnce(name + " op_VL1 " + o.value("Name").toString(), p);
        }
    }

    for (const char* table : {"Upr_dop", "Upr_dop1"}) {
        // The order by duration is what makes the comparison with the previous row meaningful.
        const auto rows = rowsOf(QStringLiteral("SELECT Tv, Upr_dop FROM %1 ORDER BY Tv").arg(table));
        ASSERT_GE(rows.size(), 2u) << table;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GT(val(rows[i], "Tv"), 0) << table;
            // Rounding to five decimals first lets a stored 5.000001 pass as 5, while 5.0001 is
            // refused.
            EXPECT_LE(num::round(val(rows[i], "Tv"), 5), 5) << table;
            if (i == 0) continue;
            EXPECT_GT(val(rows[i], "Tv"), val(rows[i - 1], "Tv")) << table << ": one value per duration";
            // Neighbouring durations may share one permitted voltage, but it must not rise with
            // time; the durations themselves must differ.
            EXPECT_LE(val(rows[i], "Upr_dop"), val(rows[i - 1], "Upr_dop")) << table << ": longer is stricter";
        }
    }
}

// ------------------------------------------------------------------ coefficient tables

using Rule = std::function<QString(const QSqlRecord&)>;

// lo <= value <= hi; with `digits` >= 0 the value and both bounds are first rounded.
Rule range(const char* f, double lo, double hi, int digits = -1)
{
    // An empty string means that the row passes, otherwise the text names the field and its value.
    // The column name is kept as a pointer, so pass a string literal.
    return [=](const QSqlRecord& r) {
        double v = val(r, f), a = lo, b = hi;
        // The bounds are rounded like the value. With 7 digits and a lower bound of 0.00025, the
        // value 0.00024999999 becomes 0.00025 and passes, while 0.0002499 stays below it.
        if (digits >= 0) v = num::round(v, digits), a = num::round(a, digits), b = num::round(b, digits);
        return (a <= v && v <= b) ? QString() : QStringLiteral("%1 = %2").arg(f).arg(val(r, f));
    };
}

// A positive margin is strict: with 0.00001 around 0.02 the value 0.020005 passes and 0.03 does
// not. With the default of 0 the value must be exactly equal, which suits whole numbers.
Rule oneOf(const char* f, std::vector<double> values, double within = 0)
{
    return [=](const QSqlRecord& r) {
        for (double x : values)
            if (within > 0 ? std::abs(val(r, f) - x) < within : val(r, f) == x) return QString();
        return QStringLiteral("%1 = %2").arg(f).arg(val(r, f));
    };
}

Rule textOneOf(const char* f, QStringList values)
{
    return [=](const QSqlRecord& r) {
        return values.contains(r.value(f).toString()) ? QString() : QStringLiteral("%1 = %2").arg(f, r.value(f).toString());
    };
}

// Utilisation coefficients of rods: the count range depends on the placement.
Rule rodCount()
{
    return [](const QSqlRecord& r) {
        const int n = r.value("N").toInt();
        // Any text other than "ряд" gets the contour limits here, so the table also lists
        // textOneOf() ahead of this rule to refuse unknown placements. Three rods pass in a row
        // but not in a contour.
        const bool row = r.value("Razm").toString() == QStringLiteral("ряд");
        return (row ? (n >= 2 && n <= 100) : (n >= 4 && n <= 300)) ? QString() : QStringLiteral("N = %1").arg(n);
    };
}

// Grid coefficient K: e 1 .. 8 at Кts = 0, 1 .. 4 above.
Rule gridE()
{
    return [](const QSqlRecord& r) {
        const double e = val(r, "E");
        // At H_S = 0 an E of 8 passes; at H_S = 0.1 the limit drops to 4 and an E of 5 is refused.
        const double top = val(r, "H_S") == 0 ? 8 : 4;
        return (e >= 1 && e <= top) ? QString() : QStringLiteral("E = %1").arg(e);
    };
}

struct CoefTable {
    const char* table;
    // The order counts: the list is compared with the columns of a unique index in index order.
    QStringList args;  // a row is unique by these
    // Tried in this order, and the first that refuses a row supplies its message.
    std::vector<Rule> rules;
    // Set to false for ugl_zaz1 alone, whose rows may have empty columns.
    bool allFilled = true;
};

const std::vector<CoefTable>& coefficientTables()
{
    // Built on the first call and kept for the whole run, so references into it stay valid. Bounds
    // such as 0.49999 and 0.80001 leave a narrow margin around 0.5 and 0.8: 0.8 passes for T and
    // 0.81 does not. An empty rule list leaves the filled and uniqueness checks.
    static const std::vector<CoefTable> tables = {
        {"Kivz", {"Razm", "N", "Otnosh"}, {textOneOf("Razm", {"ряд", "контур"}), rodCount(), range("Otnosh", 0.5, 6)}},
        {"KIGZ", {"Razm", "N", "Otnosh"}, {textOneOf("Razm", {"ряд", "контур"}), rodCount(), range("Otnosh", 0.5, 6)}},
        {"Kipp", {"Dlina", "N", "Ras"}, {range("Dlina", 15, 200), range("N", 2, 20), range("Ras", 1, 15)}},
        {"Kiluch", {"N", "Dlina"}, {range("N", 1, 7)}},
        {"Kiluch1", {"N", "Diam", "Dlina"}, {range("N", 2, 6), range("Diam", 0.01, 0.04001), range("Dlina", 2.5, 30)}},
        {"kifund", {"Schema"}, {range("Schema", 1, 5)}},
        {"ki_vesk", {"P1_P2", "M", "A_B", "H_Lv", "S_Lv"},
         {range("P1_P2", 0.49999, 10), oneOf("M", {4, 6, 8, 12}), oneOf("A_B", {1, 2}), range("H_Lv", 0.19999, 1),
          range("S_Lv", 0.49999, 2)}},
        {"ki_plast", {"Orient", "N", "S_A"},
         {textOneOf("Orient", {"вдоль оси", "поперек оси"}), range("N", 2, 10), range("S_A", 2, 4)}},
        {"nakl_elek", {"N"}, {range("N", 2, 4)}},
        {"vz2land", {"D", "L", "H1", "P1_P2"},
         {oneOf("D", {0.02, 0.04}, 0.00001), range("L", 5, 20), range("H1", 1, 5), range("P1_P2", 0.49999, 10)}},
        {"gz2land", {"L", "H1", "P1_P2", "T"},
         {range("L", 5, 100), range("H1", 1, 5), range("P1_P2", 0.49999, 10), range("T", 0.49999, 0.80001)}},
        {"gz2_1land", {"L", "P1_P2", "H", "T"},
         {range("L", 5, 200), range("H", 1, 5), range("P1_P2", 0.49999, 20), range("T", 0.49999, 0.80001)}},
        {"vert_2land", {"P1_P2", "H_Lv"}, {range("P1_P2", 1, 50), range("H_Lv", 0.2, 1.25, 5)}},
        {"LuchVert_PeP2", {"P1_P2", "H_t_Lv"}, {range("P1_P2", 1, 100, 5), range("H_t_Lv", 0.1, 1, 5)}},
        {"Luch_A", {"D_L", "N"}, {range("D_L", 0.00025, 0.004, 7), range("N", 2, 6)}},
        {"LuchVert_B", {"Lv_N_L", "A_Lv"}, {range("Lv_N_L", 0.02, 1, 5), range("A_Lv", 0.5, 8, 5)}},
        {"vert_2land1", {"P1_P2", "H_T_Lv"}, {range("P1_P2", 0.01, 100), range("H_T_Lv", 0.05, 4, 5)}},
        {"gor_2land1", {"P1_P2", "H_T_Lv"}, {range("P1_P2", 0.01, 100), range("H_T_Lv", 0, 1, 5)}},
        {"gor_setka", {"P1_P2", "L_S", "H_T_S"},
         {range("P1_P2", 0.125, 8), range("L_S", 4, 34, 5), range("H_T_S", 0.00625, 100, 5)}},
        {"HorSetVert", {"P1_P2", "A_Lv", "H_T_Lv"},
         {range("P1_P2", 0.125, 10, 5), range("A_Lv", 1, 4, 5), range("H_T_Lv", 0.025, 0.95, 5)}},
        {"HorSetVert1", {"P1_P2", "A_Lv", "H_T_Lv"},
         {range("P1_P2", 0.125, 10, 5), range("A_Lv", 1, 4, 5), range("H_T_Lv", 0.025, 1, 5)}},
        {"gorset1_A", {"D_S", "M"}, {range("D_S", 0.000125, 0.002, 6), range("M", 1, 16)}},
        {"gorset1_dH", {"T_S", "M"}, {range("T_S", 0.001, 0.2, 5), range("M", 1, 16)}},
        {"gorset1_Pe", {"P1_P2", "M", "H_T_S"},
         {range("P1_P2", 0.125, 8), range("M", 1, 16), range("H_T_S", 0.005, 0.1, 5)}},
        {"vertset1_d", {"Lv_S", "A_Lv", "M"},
         {range("Lv_S", 0.0312, 0.5, 6), range("A_Lv", 1, 4, 5), range("M", 1, 16)}},
        {"vertset1_dH", {"T_S", "A_Lv"}, {range("T_S", 0.001, 0.1, 5), range("A_Lv", 1, 4, 5)}},
        {"vertset1_Pe", {"P1_P2", "A_Lv", "H_T_Lv"},
         {range("P1_P2", 0.0625, 10), range("A_Lv", 1, 4, 5), range("H_T_Lv", 0.025, 1, 5)}},
        {"m", {"N", "Otn"}, {}},
        {"k1", {"H_S", "E"}, {range("H_S", 0, 0.167), gridE()}},
        {"k2", {"H_S", "E"}, {range("H_S", 0, 0.167), gridE()}},
        {"Psr", {"H_L", "D_L"}, {}},
        {"fund1_land2", {"C_Lv"}, {range("C_Lv", 0.02, 0.2, 5)}},
        {"fund4_land2", {"A_Lv", "C_Lv"}, {range("A_Lv", 0.4, 2.2, 5), range("C_Lv", 0.02, 0.07, 5)}},
        {"fund4gr_land2", {"A2_Lv", "A2_A1", "C_Lv"},
         {range("A2_Lv", 1.2, 2.7, 5), range("A2_A1", 0.6, 1, 5), range("C_Lv", 0.08, 0.22, 5)}},
        {"KoefK_a3_a2_a1", {"A3_A2", "A2_A1"}, {range("A3_A2", 0.1, 1, 5), range("A2_A1", 0.1, 1, 5)}},
        {"Koef_M", {"P1_P2"}, {range("P1_P2", 0.1, 10, 5)}},
        {"Koef_D", {"H"}, {range("H", 0, 2, 5)}},
        {"ei", {"X"}, {}},
        {"ugl_zaz1", {"Kod0", "L"}, {}, false},
        {"Z05", {"L", "Rp"}, {}},
        {"Z075", {"L", "Rp"}, {}},
        {"Z15", {"L", "Rp"}, {}},
    };
    return tables;
}

// The rows of a coefficient table that its record check would refuse, one text each.
QStringList violations(const CoefTable& t)
{
    QStringList out;
    // At most one message per row: once a reason is found, the remaining fields and rules are
    // passed over. Kod is exempt from the check for empty fields.
    for (const auto& r : tableRows(t.table)) {
        QString why;
        if (t.allFilled)
            for (int i = 0; i < r.count() && why.isEmpty(); ++i)
                if (r.fieldName(i) != "Kod" && !filled(r, r.fieldName(i))) why = r.fieldName(i) + " empty";
        for (const auto& rule : t.rules)
            if (why.isEmpty()) why = rule(r);
        if (!why.isEmpty()) out << QString::fromUtf8(t.table) + ": " + why;
    }
    return out;
}

const CoefTable& coefficientTable(const char* name)
{
    for (const auto& t : coefficientTables())
        if (QString(t.table) == name) return t;
    // An unknown name throws, so a misspelt table stops the test instead of passing without any
    // rules.
    throw std::out_of_range(name);
}

// The argument columns of the table's unique indexes.
std::vector<QStringList> uniqueKeys(const QString& table)
{
    std::vector<QStringList> out;
    for (const auto& idx : rowsOf("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1", {table})) {
        QStringList cols;
        // Sorting by seqno gives the columns in the order of the index, which the comparison of
        // whole lists depends on.
        for (const auto& c : rowsOf("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {idx.value(0)}))
            cols << c.value(0).toString();
        out.push_back(cols);
    }
    return out;
}

TEST_F(DataLint, CoefficientRowsAreInsideTheirRangesAndUniqueByTheirArguments)
{
    for (const auto& t : coefficientTables()) {
        const QStringList bad = violations(t);
        EXPECT_TRUE(bad.isEmpty()) << qPrintable(bad.join(QStringLiteral("; ")));
        const auto keys = uniqueKeys(t.table);
        // List equality respects order, so an index on N, Razm, Otnosh would not satisfy Razm, N,
        // Otnosh. Other unique indexes on the table do no harm.
        EXPECT_NE(std::find(keys.begin(), keys.end(), t.args), keys.end())
            << "no unique index on the arguments of " << t.table;
        // The inner query gives one row for each argument combination that occurs more than once,
        // so the outer count must be 0.
        const QString dup = QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 GROUP BY %2 HAVING count(*) > 1)")
                                .arg(db::quoted(t.table), t.args.join(u','));
        EXPECT_EQ(db::scalar(dup).toInt(), 0) << t.table;
    }
    EXPECT_EQ(uniqueKeys("Kivz").size(), 1u);
    EXPECT_TRUE(db::scalar("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'KIVZTableIndex1'").toInt());
}

// The lint itself refuses what the record checks refuse (the cases of the coefficient tables).
TEST_F(DataLint, RangeLintRefusesRowsOutsideTheRanges)
{
    struct Case {
        const char* table;
        const char* insert;
        bool refused;
    };
    // The inserts name no columns, so their values follow the column order of the schema;
    // reordering a table there means changing its cases here. Several pairs sit on both sides of a
    // limit, such as T = 0.8 and 0.81.
    const Case cases[] = {
        {"vz2land", "INSERT INTO vz2land VALUES (0.03, 10, 2, 1, 0.5)", true},
        {"vz2land", "INSERT INTO vz2land VALUES (0.020005, 10, 2, 1, 0.5)", false},
        {"vz2land", "INSERT INTO vz2land VALUES (0.04, 10, 2, 1, 0.5)", false},
        {"gz2land", "INSERT INTO gz2land VALUES (10, 2, 0.5, 0.8, 0.1)", false},
        {"gz2land", "INSERT INTO gz2land VALUES (10, 2, 0.5, 0.81, 0.1)", true},
        {"Kivz", "INSERT INTO Kivz VALUES ('ряд', 1, 1, 0.9)", true},
        {"Kivz", "INSERT INTO Kivz VALUES ('ряд', 101, 1, 0.9)", true},
        {"Kivz", "INSERT INTO Kivz VALUES ('контур', 3, 1, 0.9)", true},
        {"Kivz", "INSERT INTO Kivz VALUES ('контур', 301, 1, 0.9)", true},
        {"Kivz", "INSERT INTO Kivz VALUES ('контур', 300, 1, 0.9)", false},
        {"Kivz", "INSERT INTO Kivz VALUES ('ряды', 10, 1, 0.9)", true},
        {"ki_vesk", "INSERT INTO ki_vesk VALUES (1, 5, 1, 0.5, 1, 0.7)", true},
        {"k1", "INSERT INTO k1 VALUES (0, 8, 1.2)", false},
        {"k1", "INSERT INTO k1 VALUES (0.1, 5, 1.2)", true},
        {"Luch_A", "INSERT INTO Luch_A VALUES (0.00024999999, 3, 1)", false},
        {"Luch_A", "INSERT INTO Luch_A VALUES (0.0002499, 3, 1)", true},
        {"m", "INSERT INTO m VALUES (1, 2, NULL)", true},
    };
    for (const auto& c : cases) {
        db::Transaction tx;
        // Fatal before the DELETE: without an open transaction the shipped rows would be gone for
        // the tests that follow.
        ASSERT_TRUE(tx.active());
        // the shipped rows go for the moment, so the probe row cannot collide with one of them
        ASSERT_TRUE(db::exec(QStringLiteral("DELETE FROM ") + db::quoted(QString::fromUtf8(c.table))));
        ASSERT_TRUE(db::exec(c.insert)) << c.insert;
        // The probe is now the only row in the table, so a violation is reported exactly when the
        // probe itself is refused.
        EXPECT_EQ(!violations(coefficientTable(c.table)).isEmpty(), c.refused) << c.insert;
        // Brings the shipped rows back and drops the probe before the next case.
        tx.rollback();
    }
}

// ------------------------------------------------------------------ exponential integral

// E1(x) for x > 0: power series up to 1, continued fraction above.
double e1(double x)
{
    // Sums (−x)^k / (k · k!) and returns −γ − ln x − sum. At x = 1 the sum is −0.79660, so the
    // result is −0.57722 + 0.79660 = 0.21938. The logarithm is why x must be above 0.
    if (x <= 1) {
        double sum = 0, term = 1;
        for (int k = 1; k < 200; ++k) {
            // Each term is made from the previous one, so no power or factorial is computed on its
            // own and neither can overflow.
            term *= -x / k;
            sum += term / k;
            if (std::abs(term / k) < 1e-18) break;
        }
        return -0.57721566490153286061 - std::log(x) - sum;
    }
    // Evaluates the fraction from the front, with c and d as the running ratios. The huge start
    // value of c makes a / c vanish in the first step.
    double b = x + 1, c = 1e300, d = 1 / b, h = d;
    for (int i = 1; i < 10000; ++i) {
        const double a = -double(i) * i;
        b += 2;
        d = 1 / (a * d + b);
        c = b + a / c;
        // The factor by which this step changes the result; once it is 1 to within rounding,
        // further steps add nothing.
        const double delta = c * d;
        h *= delta;
        if (std::abs(delta - 1) < 1e-16) break;
    }
    // The loop gives the fraction alone, so the exponential is multiplied in once at the end.
    return h * std::exp(-x);
}

TEST_F(DataLint, EiHoldsTheExponentialIntegralDenseEnoughForLinearInterpolation)
{
    // The function that judges the table is itself compared with known values first; a mistake in
    // it would otherwise look like wrong data.
    EXPECT_NEAR(e1(1), 0.219383934395520, 1e-14);
    EXPECT_NEAR(e1(0.1), 1.82292395841939, 1e-13);

    // Sorted, because the first and last row are taken as the ends of the grid and neighbours are
    // interpolated.
    const auto rows = rowsOf("SELECT X, Ei FROM ei ORDER BY X");
    ASSERT_GE(rows.size(), 2u);
    // The grid reaches past the fitting ranges of the contour form (x down to -1,535).
    EXPECT_LE(val(rows.front(), "X"), -5);
    // The grid must come this close to zero, where Ei falls towards minus infinity, but zero
    // itself is not allowed in it.
    EXPECT_GE(val(rows.back(), "X"), -1e-5);
    for (size_t i = 0; i < rows.size(); ++i) {
        const double x = val(rows[i], "X"), v = val(rows[i], "Ei");
        // Fatal, because e1() takes the logarithm of −x and has no value at zero.
        ASSERT_LT(x, 0);
        // For negative arguments Ei(x) = −E1(−x), so X = −1 must hold −0.219383934. The tolerance
        // is relative, as the values shrink quickly towards the far end.
        EXPECT_NEAR(v, -e1(-x), 1e-9 * std::abs(v)) << "X = " << x;
        if (i == 0) continue;
        const double x0 = val(rows[i - 1], "X"), v0 = val(rows[i - 1], "Ei");
        // Strict, so a repeated X fails; interpolating between two equal arguments would divide by
        // zero.
        EXPECT_LT(x0, x);
        // Linear interpolation is good to four significant digits (or to the sixth decimal
        // to which the form rounds a looked-up value).
        for (double t : {0.25, 0.5, 0.75}) {
            // Three inner points of each interval are tried, as the error of a straight line is
            // zero at its ends and largest somewhere between them.
            const double xm = x0 + (x - x0) * t;
            const double exact = -e1(-xm);
            const double linear = v0 + (v - v0) * t;
            // The relative limit rules while the value exceeds 0.01 in size, where 5e-5 · 0.01 =
            // 5e-7; below that the fixed limit takes over. At 0.2194 the allowed error is about
            // 1.1e-5.
            EXPECT_NEAR(linear, exact, std::max(5e-5 * std::abs(exact), 5e-7)) << "between " << x0 << " and " << x;
        }
    }
}

}  // namespace
