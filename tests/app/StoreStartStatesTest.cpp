// The rule above every start: whatever state the database is found in and whatever the user
// answers, a calculation the user saved is, after that start and the next, in the database or
// in a file the program named to the user, and no start deletes or overwrites its last copy.
#include "../platform/SeedFixture.h"
#include "Database.h"
#include "Messages.h"
#include "SeedStore.h"
#include "StoreStart.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A small program database: reference rows on pages of their own, and the saved calculations.
const char* kStatesSchema = R"(CREATE TABLE IF NOT EXISTS raion (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Raion TEXT);
CREATE TABLE IF NOT EXISTS DGlubNap0 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Tip INTEGER, Name TEXT, L REAL);
CREATE TABLE IF NOT EXISTS DGlubNap1 (Kod INTEGER PRIMARY KEY AUTOINCREMENT, Kod0 INTEGER, Grunt TEXT, Ro0 REAL);
CREATE INDEX IF NOT EXISTS DGlubNap1_Kod0 ON DGlubNap1 (Kod0);
)";
const QString kSaved = QStringLiteral("Опора у подстанции");

// True when the SQLite file at `path` holds the saved calculation (read through a connection
// of its own, read-only; a file too damaged to read does not hold it).
bool holdsSaved(const QString& path)
{
    if (!QFileInfo(path).isFile()) return false;
    const QString name = QStringLiteral("states-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool found = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(path);
        d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (d.open()) {
            QSqlQuery q(d);
            q.prepare(QStringLiteral("SELECT count(*) FROM DGlubNap0 WHERE Name = ?"));
            q.addBindValue(kSaved);
            found = q.exec() && q.next() && q.value(0).toInt() == 1;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

// The file named whole in a message: its path followed by the end of a word, not by more of a name.
bool namedInMessages(const QStringList& texts, const QString& path)
{
    const QRegularExpression re(QRegularExpression::escape(QDir::toNativeSeparators(path))
                                + QStringLiteral(R"((?=$|[\s),;?]|\.(\s|$)))"));
    for (const QString& t : texts)
        if (re.match(t).hasMatch()) return true;
    return false;
}

enum class StartOffer { Nothing, Error, Warning, BackupNewLeave, NewLeave };

struct StoreStartStates : ::testing::Test {
    QTemporaryDir dir;
    QString seed() const { return dir.filePath("seed"); }
    QString data() const { return dir.filePath("Data"); }
    QString dbPath() const { return dir.filePath("Data/TolmarZU32.sqlite"); }
    QString bak() const { return store::backupPath(dbPath()); }
    QByteArray sound;  // the database holding the saved calculation, as its .bak holds it too

    void SetUp() override
    {
        QString raion = "Raion\n";
        for (int i = 0; i < 400; ++i) raion += QString("Район номер %1 с длинным названием\n").arg(i);
        seedfixture::writeSeed(seed(), kStatesSchema, {{"raion", raion}});
        ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);
        ASSERT_TRUE(db::exec("INSERT INTO DGlubNap0 (Kod, Tip, Name, L) VALUES (1, 2, ?, 5)", {kSaved}));
        ASSERT_TRUE(db::exec("INSERT INTO DGlubNap1 (Kod0, Grunt, Ro0) VALUES (1, 'Суглинок', 100)"));
        db::close();
        ASSERT_TRUE(store::ensure(dbPath(), seed()).ok);  // the start's copy holds it too
        db::close();
        sound = testsupport::fileBytes(dbPath());
        ASSERT_TRUE(holdsSaved(bak()));
    }
    void TearDown() override
    {
        db::close();
        seedfixture::makeReadOnly(dbPath(), false);  // the folder can go
    }
    // Every run from the same files: the database and its copy `bak`, both holding the calculation.
    void restoreFiles(const QByteArray& soundBak)
    {
        db::close();
        seedfixture::makeReadOnly(dbPath(), false);
        QDir(data()).removeRecursively();
        QDir().mkpath(data());
        testsupport::writeFileBytes(dbPath(), sound);
        testsupport::writeFileBytes(bak(), soundBak);
    }

    // The type byte of the first page of a table's b-tree, flipped: the engine finds the damage,
    // the saved calculation on its own pages stays readable.
    static void damageReference(const QString& path)
    {
        QByteArray bytes = testsupport::fileBytes(path);
        qint64 page = 0, pageSize = 0;
        {
            const QString name = QStringLiteral("damage-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                d.setDatabaseName(path);
                ASSERT_TRUE(d.open());
                QSqlQuery q(d);
                ASSERT_TRUE(q.exec("SELECT rootpage FROM sqlite_master WHERE name = 'raion'") && q.next());
                page = q.value(0).toLongLong();
                ASSERT_TRUE(q.exec("PRAGMA page_size") && q.next());
                pageSize = q.value(0).toLongLong();
                d.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        ASSERT_GT(page, 1);
        const qint64 at = (page - 1) * pageSize;
        ASSERT_LT(at, bytes.size());
        bytes[at] = char(~bytes[at]);
        testsupport::writeFileBytes(path, bytes);
    }

    // A SQLite file of another program: its own tables, and one of ours by name with other columns.
    void writeForeign(const QString& path)
    {
        QFile::remove(path);
        const QString name = QStringLiteral("foreign-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            d.setDatabaseName(path);
            ASSERT_TRUE(d.open());
            QSqlQuery q(d);
            ASSERT_TRUE(q.exec("CREATE TABLE bookmarks (id INTEGER PRIMARY KEY, url TEXT)"));
            ASSERT_TRUE(q.exec("CREATE TABLE raion (id INTEGER PRIMARY KEY, title TEXT)"));
            ASSERT_TRUE(q.exec("INSERT INTO bookmarks (url) VALUES ('https://example.org')"));
            d.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    struct State {
        const char* what;
        std::function<bool(StoreStartStates&)> prepare;  // false: the state cannot be made here
        StartOffer offer;
        bool savedBefore = true;  // the user has saved the calculation before this start
    };
    static std::vector<State> states()
    {
        return {
            {"first start: no database, no copy",
             [](StoreStartStates& t) {
                 QFile::remove(t.dbPath());
                 QFile::remove(t.bak());
                 return true;
             },
             StartOffer::Nothing, false},
            {"0 bytes", [](StoreStartStates& t) { return QFile(t.dbPath()).resize(0); }, StartOffer::BackupNewLeave},
            {"truncated",
             [](StoreStartStates& t) { return QFile(t.dbPath()).resize(t.sound.size() / 2); },
             StartOffer::BackupNewLeave},
            {"a text file",
             [](StoreStartStates& t) {
                 testsupport::writeFileBytes(t.dbPath(), QByteArray("Список дел на неделю\n").repeated(50));
                 return true;
             },
             StartOffer::BackupNewLeave},
            {"a directory in its place",
             [](StoreStartStates& t) { return QFile::remove(t.dbPath()) && QDir().mkpath(t.dbPath()); },
             StartOffer::Error},
            {"another program's SQLite file",
             [](StoreStartStates& t) {
                 t.writeForeign(t.dbPath());
                 return true;
             },
             StartOffer::BackupNewLeave},
            {"damaged, sound .bak",
             [](StoreStartStates& t) {
                 damageReference(t.dbPath());
                 return true;
             },
             StartOffer::BackupNewLeave},
            {"damaged, damaged .bak",
             [](StoreStartStates& t) {
                 damageReference(t.dbPath());
                 damageReference(t.bak());
                 return true;
             },
             StartOffer::NewLeave},
            {".bak only", [](StoreStartStates& t) { return QFile::remove(t.dbPath()); }, StartOffer::BackupNewLeave},
            {"a damaged .bak only",
             [](StoreStartStates& t) {
                 damageReference(t.bak());
                 return QFile::remove(t.dbPath());
             },
             StartOffer::NewLeave},
            {"a read-only file",
             [](StoreStartStates& t) { return seedfixture::makeReadOnly(t.dbPath(), true); },
             StartOffer::Warning},
        };
    }
};

StartOffer startOfferOf(const msg::Recorder& boxes)
{
    const QStringList questions = boxes.texts(msg::Kind::Question);
    if (!questions.isEmpty())
        return questions[0].contains(QString::fromUtf8("Отмена - выйти")) ? StartOffer::BackupNewLeave
                                                                         : StartOffer::NewLeave;
    if (!boxes.texts(msg::Kind::Error).isEmpty()) return StartOffer::Error;
    if (!boxes.texts(msg::Kind::Warning).isEmpty()) return StartOffer::Warning;
    return StartOffer::Nothing;
}

TEST_F(StoreStartStates, ASavedCalculationOutlivesEveryStateAndAnswer)
{
    const QByteArray soundBak = testsupport::fileBytes(bak());
    for (const State& state : states()) {
        for (const msg::Answer answer : {msg::Answer::Yes, msg::Answer::No, msg::Answer::Cancel}) {
            restoreFiles(soundBak);
            if (!state.prepare(*this)) {
                std::cout << "[ SKIPPED  ] " << state.what << ": cannot be made on this system\n";
                break;
            }
            const std::string run = std::string(state.what) + ", answer "
                                    + (answer == msg::Answer::Yes ? "Yes" : answer == msg::Answer::No ? "No" : "Cancel");

            msg::Recorder boxes;
            boxes.setDefaultAnswer(answer);
            const bool first = app::openStore(dbPath(), seed());
            const StartOffer offer = startOfferOf(boxes);
            EXPECT_EQ(offer, state.offer) << run << ": " << boxes.texts().join(" | ").toStdString();
            db::close();
            const size_t firstBoxes = boxes.boxes().size();
            const bool second = app::openStore(dbPath(), seed());  // the same answer again
            if (first && state.offer != StartOffer::Warning) {  // the warning stays while the file does
                EXPECT_EQ(boxes.boxes().size(), firstBoxes) << run << ": the second start asks again: "
                                                            << boxes.texts().join(" | ").toStdString();
            }
            db::close();

            if (state.savedBefore) {
                QStringList holders;
                for (const QString& f : QDir(data()).entryList(QDir::Files | QDir::Hidden))
                    if (holdsSaved(data() + "/" + f)) holders << data() + "/" + f;
                bool kept = second && holdsSaved(dbPath());
                for (const QString& f : holders) kept = kept || namedInMessages(boxes.texts(), f);
                EXPECT_TRUE(kept) << run << ": held by " << holders.join(", ").toStdString()
                                  << "; the messages: " << boxes.texts().join(" | ").toStdString();
            } else {
                EXPECT_TRUE(first && second) << run;
                EXPECT_TRUE(boxes.texts().isEmpty()) << run << ": " << boxes.texts().join(" | ").toStdString();
            }
            // Only a question takes an answer: one run is enough without one.
            if (offer != StartOffer::BackupNewLeave && offer != StartOffer::NewLeave) break;
            if (offer == StartOffer::NewLeave && answer == msg::Answer::No) break;
        }
    }
}

// Every start state, every answer: the causes are said in the user's words; the engine's and
// the system's own words come at most as the last lines of a message ("Подробности: ..."),
// never inside its sentences.
TEST_F(StoreStartStates, TheStartSaysItsCausesInRussian)
{
    const QByteArray soundBak = testsupport::fileBytes(bak());
    const QRegularExpression path(QStringLiteral(R"(\S*/\S*)"));
    const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
    for (const State& state : states()) {
        for (const msg::Answer answer : {msg::Answer::Yes, msg::Answer::No, msg::Answer::Cancel}) {
            restoreFiles(soundBak);
            if (!state.prepare(*this)) break;
            msg::Recorder boxes;
            boxes.setDefaultAnswer(answer);
            app::openStore(dbPath(), seed());
            db::close();
            for (const QString& text : boxes.texts())
                for (QString line : text.split(u'\n')) {
                    if (line.startsWith(QStringLiteral("Подробности"))) continue;
                    line.remove(path).remove(QStringLiteral("SQLite"));
                    EXPECT_FALSE(english.match(line).hasMatch()) << state.what << ": " << text.toStdString();
                }
        }
    }
}

// The offer of the copy says all that goes back with it: not only the calculations saved since, but
// the reference, norm and coefficient rows and the settings changed since, which stay only in the
// damaged file.
TEST_F(StoreStartStates, TheRestoreQuestionNamesAllThatGoesBack)
{
    damageReference(dbPath());
    msg::Recorder boxes;
    boxes.setDefaultAnswer(msg::Answer::Cancel);
    EXPECT_FALSE(app::openStore(dbPath(), seed()));
    ASSERT_EQ(boxes.texts(msg::Kind::Question).size(), 1);
    const QString question = boxes.texts(msg::Kind::Question)[0];
    EXPECT_TRUE(question.contains(QStringLiteral("Восстановление вернет к состоянию копии всю базу данных: расчеты и проекты, "
                                                 "сохраненные позже, и изменения, внесенные позже в справочные таблицы, нормы, "
                                                 "таблицы коэффициентов и параметры программы, останутся только в файле ")))
        << question.toStdString();
}

// An empty file holds no calculation: the offer does not send the user to it for the later ones.
TEST_F(StoreStartStates, AnEmptyFileIsNotOfferedAsTheKeeperOfCalculations)
{
    ASSERT_TRUE(QFile(dbPath()).resize(0));
    QString withCopy, withoutCopy;
    {
        msg::Recorder boxes;
        boxes.setDefaultAnswer(msg::Answer::Cancel);
        EXPECT_FALSE(app::openStore(dbPath(), seed()));
        ASSERT_EQ(boxes.texts(msg::Kind::Question).size(), 1);
        withCopy = boxes.texts(msg::Kind::Question)[0];
    }
    damageReference(bak());
    {
        msg::Recorder boxes;
        boxes.setDefaultAnswer(msg::Answer::No);
        EXPECT_FALSE(app::openStore(dbPath(), seed()));
        ASSERT_EQ(boxes.texts(msg::Kind::Question).size(), 1);
        withoutCopy = boxes.texts(msg::Kind::Question)[0];
    }
    EXPECT_FALSE(withCopy.contains(QStringLiteral("останутся только в файле"))) << withCopy.toStdString();
    EXPECT_TRUE(withCopy.contains(QStringLiteral("Пустой файл не содержит расчетов: ни восстановление из копии, "
                                                 "ни новая база данных ничего не потеряют.")))
        << withCopy.toStdString();
    EXPECT_FALSE(withoutCopy.contains(QStringLiteral("в поврежденном файле"))) << withoutCopy.toStdString();
    EXPECT_TRUE(withoutCopy.contains(QStringLiteral("Сохраненные расчеты останутся только в резервной копии.")))
        << withoutCopy.toStdString();
    EXPECT_EQ(testsupport::fileBytes(dbPath()).size(), 0);  // asked, nothing changed
}

}  // namespace
