// A damaged database at start-up: found before anything is written, reported, and replaced
// only as the user chooses, with the damaged file kept.
#include "../platform/SeedFixture.h"
#include "Database.h"
#include "DbFile.h"
#include "Messages.h"
#include "SeedStore.h"
#include "StoreStart.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct StoreStartTest : ::testing::Test {
    QTemporaryDir dir;
    msg::Recorder boxes;
    qint64 pageSize = 0;

    QString dbPath() const { return dir.filePath("Data/TolmarZU32.sqlite"); }
    QString dataDir() const { return dir.filePath("Data"); }

    // The shipped database with one multi-layer calculation, started twice so that its last
    // good copy holds the calculation.
    void SetUp() override
    {
        ASSERT_TRUE(store::ensure(dbPath()).ok);
        ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name, L) VALUES (1, 2, 'Опора', 5)"));
        for (int i = 1; i <= 3; ++i)
            ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt, Ro0, Hi) VALUES (1, ?, ?, ?)",
                                 {QString("слой %1").arg(i), 100 * i, i}));
        pageSize = db::scalar("PRAGMA page_size").toLongLong();
        db::close();
        const store::Result second = store::ensure(dbPath());
        ASSERT_TRUE(second.ok) << second.error.toStdString();
        db::close();
    }
    void TearDown() override { db::close(); }

    qint64 rootPage(const QString& name)
    {
        EXPECT_TRUE(db::open(dbPath()));
        const qint64 page = db::scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {name}).toLongLong();
        db::close();
        return page;
    }
    // Flips every bit of the byte at `offset`.
    void flip(qint64 offset)
    {
        QByteArray bytes = testsupport::fileBytes(dbPath());
        ASSERT_LT(offset, bytes.size());
        bytes[offset] = char(~bytes[offset]);
        testsupport::writeFileBytes(dbPath(), bytes);
    }
    // The type byte of a b-tree page (page 1 keeps its b-tree header after the file header).
    qint64 pageStart(qint64 page) const { return (page - 1) * pageSize + (page == 1 ? 100 : 0); }

    QStringList keptFiles() const
    {
        return QDir(dataDir()).entryList({"TolmarZU32.sqlite.damaged-*"}, QDir::Files);
    }
    int layers() { return db::scalar("SELECT count(*) FROM DGlubNap1 WHERE Kod0 = 1").toInt(); }

    struct Damage {
        const char* what;
        std::function<void(StoreStartTest&)> apply;
    };
    static std::vector<Damage> damages()
    {
        return {
            {"a page of saved layers", [](StoreStartTest& t) { t.flip(t.pageStart(t.rootPage("DGlubNap1"))); }},
            {"a coefficient table's index", [](StoreStartTest& t) { t.flip(t.pageStart(t.rootPage("KIVZTableIndex1"))); }},
            {"the schema", [](StoreStartTest& t) { t.flip(t.pageStart(1)); }},
            {"a file cut in half",
             [](StoreStartTest& t) {
                 QFile f(t.dbPath());
                 ASSERT_TRUE(f.resize(f.size() / 2));
             }},
            {"a file zeroed in its middle",
             [](StoreStartTest& t) {
                 QByteArray bytes = testsupport::fileBytes(t.dbPath());
                 const qint64 quarter = bytes.size() / 4;
                 bytes.replace(quarter, 2 * quarter, QByteArray(2 * quarter, '\0'));
                 testsupport::writeFileBytes(t.dbPath(), bytes);
             }},
        };
    }
};

TEST_F(StoreStartTest, DamageIsFoundAndNothingIsWrittenIntoTheFile)
{
    const QByteArray sound = testsupport::fileBytes(dbPath());
    for (const Damage& d : damages()) {
        testsupport::writeFileBytes(dbPath(), sound);
        d.apply(*this);
        const QByteArray damaged = testsupport::fileBytes(dbPath());

        const store::Result r = store::ensure(dbPath());
        EXPECT_FALSE(r.ok) << d.what;
        EXPECT_TRUE(r.damaged) << d.what << ": " << r.error.toStdString();
        EXPECT_TRUE(r.error.startsWith("Ошибка. База данных " + QDir::toNativeSeparators(dbPath()) + " повреждена: "))
            << d.what << ": " << r.error.toStdString();
        EXPECT_FALSE(db::isOpen()) << d.what;
        EXPECT_EQ(testsupport::fileBytes(dbPath()), damaged) << d.what;
        EXPECT_FALSE(QFile::exists(dbPath() + "-journal")) << d.what;
        // The last good copy is not replaced by the damaged file.
        EXPECT_EQ(dbfile::checkFile(store::backupPath(dbPath())).state, dbfile::State::Sound) << d.what;
    }
}

// What Qt writes to the error output while alive (the start writes nothing there).
class StoreStartOutput {
public:
    StoreStartOutput() { previous_ = qInstallMessageHandler(&StoreStartOutput::take); }
    ~StoreStartOutput() { qInstallMessageHandler(previous_); }
    static QStringList& lines()
    {
        static QStringList said;
        return said;
    }

private:
    static void take(QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; }
    QtMessageHandler previous_ = nullptr;
};

TEST_F(StoreStartTest, TheLastGoodCopyIsOfferedAndRestoredAndTheDamagedFileKept)
{
    const QByteArray sound = testsupport::fileBytes(dbPath());
    const StoreStartOutput output;
    StoreStartOutput::lines().clear();
    int round = 0;
    for (const Damage& d : damages()) {
        for (const QString& f : keptFiles()) QFile::remove(dataDir() + "/" + f);
        testsupport::writeFileBytes(dbPath(), sound);
        d.apply(*this);
        const QByteArray damaged = testsupport::fileBytes(dbPath());
        boxes.clear();
        boxes.queueAnswer(msg::Answer::Yes);

        ASSERT_TRUE(app::openStore(dbPath())) << d.what << ": " << boxes.texts().join("|").toStdString();
        ASSERT_EQ(boxes.boxes().size(), 2u) << d.what;
        const QString question = boxes.boxes()[0].text;
        EXPECT_EQ(boxes.boxes()[0].kind, msg::Kind::Question);
        EXPECT_TRUE(question.contains("повреждена")) << d.what;
        EXPECT_TRUE(question.contains(QDir::toNativeSeparators(store::backupPath(dbPath())))) << d.what;
        EXPECT_TRUE(question.contains("Да - восстановить базу данных из этой копии.")) << d.what;
        EXPECT_EQ(boxes.boxes()[1].kind, msg::Kind::Information);
        EXPECT_TRUE(boxes.boxes()[1].text.startsWith("База данных восстановлена из резервной копии.")) << d.what;

        EXPECT_EQ(layers(), 3) << d.what;  // the saved calculation is back
        const QStringList kept = keptFiles();
        ASSERT_EQ(kept.size(), 1) << d.what;
        EXPECT_TRUE(question.contains(kept[0])) << d.what;
        EXPECT_EQ(testsupport::fileBytes(dataDir() + "/" + kept[0]), damaged) << d.what;
        db::close();
        ++round;
    }
    EXPECT_EQ(round, 5);
    EXPECT_TRUE(StoreStartOutput::lines().isEmpty()) << StoreStartOutput::lines().join("\n").toStdString();
}

TEST_F(StoreStartTest, ANewDatabaseOrLeavingAreTheOtherAnswers)
{
    flip(pageStart(rootPage("DGlubNap1")));
    const QByteArray damaged = testsupport::fileBytes(dbPath());
    const StoreStartOutput output;
    StoreStartOutput::lines().clear();

    // Cancel: nothing changes, the program ends.
    boxes.queueAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(app::openStore(dbPath()));
    EXPECT_EQ(testsupport::fileBytes(dbPath()), damaged);
    EXPECT_TRUE(keptFiles().isEmpty());
    EXPECT_FALSE(db::isOpen());

    // No: a new database from the shipped data; the damaged file kept as it was.
    boxes.clear();
    boxes.queueAnswer(msg::Answer::No);
    ASSERT_TRUE(app::openStore(dbPath())) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(layers(), 0);
    EXPECT_GT(db::scalar("SELECT count(*) FROM Kivz").toInt(), 0);
    ASSERT_EQ(keptFiles().size(), 1);
    EXPECT_EQ(testsupport::fileBytes(dataDir() + "/" + keptFiles()[0]), damaged);
    EXPECT_TRUE(boxes.texts(msg::Kind::Information).value(0).startsWith("Создана новая база данных"));
    EXPECT_TRUE(StoreStartOutput::lines().isEmpty()) << StoreStartOutput::lines().join("\n").toStdString();
}

TEST_F(StoreStartTest, WithoutAGoodCopyOnlyANewDatabaseIsOffered)
{
    testsupport::writeFileBytes(store::backupPath(dbPath()), "not a database at all, not even close to one........");
    flip(pageStart(1));
    boxes.queueAnswer(msg::Answer::No);
    EXPECT_FALSE(app::openStore(dbPath()));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_TRUE(boxes.boxes()[0].text.contains("Исправной резервной копии базы данных нет."));
    EXPECT_FALSE(boxes.boxes()[0].text.contains("Да - восстановить"));
    EXPECT_TRUE(keptFiles().isEmpty());
}

TEST_F(StoreStartTest, EveryCheckedStartReplacesTheCopyWithTheCurrentFile)
{
    ASSERT_TRUE(db::open(dbPath()));
    ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt) VALUES (1, 'четвертый')"));
    db::close();
    ASSERT_TRUE(app::openStore(dbPath()));
    db::close();
    ASSERT_TRUE(db::open(store::backupPath(dbPath())));
    EXPECT_EQ(layers(), 4);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

// A table the user emptied stays empty at the next start, without a word; a start that gives the
// database shipped rows (a table new to it, the fitting ranges of a form it lacked) says in which
// tables.
TEST_F(StoreStartTest, AnEmptiedTableStaysEmptyAndShippedRowsAddedAreNamed)
{
    ASSERT_TRUE(db::open(dbPath()));
    ASSERT_GT(db::scalar("SELECT count(*) FROM Koef_M").toInt(), 0);
    ASSERT_TRUE(db::exec("DELETE FROM Koef_M"));
    db::close();
    ASSERT_TRUE(app::openStore(dbPath()));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM Koef_M").toInt(), 0);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();

    // As an upgrade finds them: a table the database lacks, the ranges of a form it lacks.
    const int shipped = db::scalar("SELECT count(*) FROM Koef_D").toInt();
    ASSERT_TRUE(db::exec("DROP TABLE Koef_D"));
    ASSERT_TRUE(db::exec("DELETE FROM rparpod1 WHERE Kod0 = 3"));
    db::close();
    ASSERT_TRUE(app::openStore(dbPath()));
    EXPECT_EQ(db::scalar("SELECT count(*) FROM Koef_D").toInt(), shipped);
    EXPECT_GT(db::scalar("SELECT count(*) FROM rparpod1 WHERE Kod0 = 3").toInt(), 0);
    EXPECT_EQ(db::scalar("SELECT count(*) FROM Koef_M").toInt(), 0);
    EXPECT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.texts(msg::Kind::Information),
              QStringList{"В базу данных добавлены поставляемые данные таблиц: Koef_D.DB.\n"
                          "В таблицы диапазонов подбора параметров добавлены недостающие поставляемые строки: rparpod1.DB."});
    db::close();
    boxes.clear();
    ASSERT_TRUE(app::openStore(dbPath()));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
}

// A table of the user's own data gone from the file (saved calculations, their layers, projects) is
// made anew empty and said at start, naming what it held; before anything is made the file is kept
// as it was found, and the last start's copy too, said to hold the records of only those tables
// it holds records of (the layers here; the copy may have lost a table as well).
TEST_F(StoreStartTest, ATableOfTheUsersOwnDataGoneIsSaidAndTheFileAsFoundKept)
{
    const QString layersLine = "В базе данных не было таблицы слоев сохраненных расчетов DGlubNap1 (слои земли расчетов в "
                               "многослойной земле): она создана пустой; сохраненные в ней слои в этом файле не найдены.";
    const QString hist1Line = "В базе данных не было таблицы сохраненных расчетов hist1 (расчеты заземлителей в однородной и "
                              "двухслойной земле): она создана пустой; сохраненные в ней расчеты в этом файле не найдены.";
    struct Case {
        QStringList dropped;
        bool fromCopyToo;  // the last start's copy lacks them as well
        QString said;      // the lines naming the tables
        QString copy;      // what is said of the copy after its name
        int copyLayers;
    };
    const Case cases[] = {
        {{"DGlubNap1"}, false, layersLine, ": в ней есть записи таблицы DGlubNap1.", 3},
        {{"hist1"}, false, hist1Line, "; записей таблицы hist1 в ней тоже нет.", 3},
        {{"podbor0", "proj_kont"}, false,
         "В базе данных не было таблицы сохраненных наборов параметров подбора podbor0 (наборы параметров подбора): она "
         "создана пустой; сохраненные в ней наборы в этом файле не найдены.\n"
         "В базе данных не было таблицы проектов proj_kont (проекты конструктора стандартных заземляющих устройств): она "
         "создана пустой; сохраненные в ней проекты в этом файле не найдены.",
         "; записей таблиц podbor0, proj_kont в ней тоже нет.", 3},
        {{"DGlubNap1", "hist1"}, false, hist1Line + "\n" + layersLine,
         ": в ней есть записи таблицы DGlubNap1; записей таблицы hist1 в ней нет.", 3},
        {{"DGlubNap1"}, true, layersLine, "; записей таблицы DGlubNap1 в ней тоже нет.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped.join(", ").toStdString() + (c.fromCopyToo ? ", from the copy too" : ""));
        for (const QString& f : QDir(dataDir()).entryList({"TolmarZU32.sqlite.*-2*"}, QDir::Files)) QFile::remove(dir.filePath("Data/" + f));
        for (const QString& file : c.fromCopyToo ? QStringList{dbPath() + ".bak", dbPath()} : QStringList{dbPath()}) {
            ASSERT_TRUE(db::open(file));
            for (const QString& table : c.dropped) ASSERT_TRUE(db::exec("DROP TABLE " + table));
            db::close();
        }
        const auto bytesOf = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray asFound = bytesOf(dbPath());
        boxes.clear();
        ASSERT_TRUE(app::openStore(dbPath()));
        const QStringList found = QDir(dataDir()).entryList({"TolmarZU32.sqlite.as-found-*"}, QDir::Files);
        const QStringList kept = QDir(dataDir()).entryList({"TolmarZU32.sqlite.bak-*"}, QDir::Files);
        ASSERT_EQ(found.size(), 1);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(bytesOf(dir.filePath("Data/" + found[0])) == asFound) << "the copy is not the file as found, byte for byte";
        EXPECT_EQ(boxes.texts(msg::Kind::Information),
                  QStringList{c.said + "\nФайл базы данных в том виде, в каком он был найден, сохранен под именем "
                              + QDir::toNativeSeparators(dir.filePath("Data/" + found[0]))
                              + ". Резервная копия прошлого запуска сохранена под именем "
                              + QDir::toNativeSeparators(dir.filePath("Data/" + kept[0])) + c.copy});
        EXPECT_EQ(boxes.boxes().size(), 1u) << boxes.texts().join("|").toStdString();
        for (const QString& table : c.dropped) EXPECT_EQ(db::scalar("SELECT count(*) FROM " + table).toInt(), 0);
        db::close();
        // The file as found, without the tables; the copy of the last start with the layers.
        ASSERT_TRUE(db::open(dir.filePath("Data/" + found[0])));
        for (const QString& table : c.dropped) EXPECT_FALSE(db::tableExists(table));
        db::close();
        ASSERT_TRUE(db::open(dir.filePath("Data/" + kept[0])));
        EXPECT_EQ(layers(), c.copyLayers);
        db::close();
        // The next start finds the tables there: nothing more to say; the layers came back for the next case.
        boxes.clear();
        ASSERT_TRUE(app::openStore(dbPath()));
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join("|").toStdString();
        db::close();
        ASSERT_TRUE(db::open(dbPath()));
        for (int i = layers(); i < 3; ++i) {
            ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt, Ro0, Hi) VALUES (1, 'слой', 100, 1)"));
        }
        db::close();
        ASSERT_TRUE(store::ensure(dbPath()).ok);  // the next copy holds them again
        db::close();
    }
}

// A Data folder beside the program that cannot be written is passed over for the user's own:
// the user is told at start, once for as long as it stays so.
TEST_F(StoreStartTest, ADataFolderPassedOverIsToldOnce)
{
    const QString exeDir = dir.filePath("opt");
    const QString beside = exeDir + "/Data";
    ASSERT_TRUE(QDir().mkpath(beside));
    app::noteDataFolder(exeDir);  // used: nothing to tell
    EXPECT_TRUE(boxes.texts().isEmpty());
    if (!seedfixture::makeReadOnly(beside, true)) GTEST_SKIP() << "a folder cannot be made read-only here";
    app::noteDataFolder(exeDir);
    app::noteDataFolder(exeDir);
    const QStringList told = boxes.texts(msg::Kind::Information);
    seedfixture::makeReadOnly(beside, false);
    ASSERT_EQ(told.size(), 1) << boxes.texts().join("|").toStdString();
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(beside))) << told[0].toStdString();

    app::noteDataFolder(exeDir);  // writable again: used, and told again should it change back
    ASSERT_TRUE(seedfixture::makeReadOnly(beside, true));
    app::noteDataFolder(exeDir);
    seedfixture::makeReadOnly(beside, false);
    EXPECT_EQ(boxes.texts(msg::Kind::Information).size(), 2);
}

// A file named Data where the folder belongs: the user is told where the calculations are looked
// for instead, once, and again should the folder come back and go again.
TEST_F(StoreStartTest, AFileInTheDataFolderPlaceIsToldOnce)
{
    const QString exeDir = dir.filePath("copied");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    QFile file(exeDir + "/Data");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    app::noteDataFolder(exeDir);
    app::noteDataFolder(exeDir);
    const QStringList told = boxes.texts(msg::Kind::Information);
    ASSERT_EQ(told.size(), 1) << boxes.texts().join("|").toStdString();
    EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(exeDir + "/Data"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QString::fromUtf8("файл"))) << told[0].toStdString();

    ASSERT_TRUE(QFile::remove(exeDir + "/Data"));
    ASSERT_TRUE(QDir().mkpath(exeDir + "/Data"));
    app::noteDataFolder(exeDir);  // the folder is back and used
    ASSERT_TRUE(QDir(exeDir + "/Data").removeRecursively());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    app::noteDataFolder(exeDir);
    EXPECT_EQ(boxes.texts(msg::Kind::Information).size(), 2);
}

}  // namespace
