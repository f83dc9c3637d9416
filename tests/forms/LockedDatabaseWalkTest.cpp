// Another copy of the program (or sqlite3 after BEGIN EXCLUSIVE) holds the database's write lock:
// the calculation waits once, a short while, then says the lock; nothing it could not read is
// taken for a record missing, and the first calculation once the lock is gone gives the result
// it gave before. Saving and loading a calculation, a reference table's post and the settings'
// save say the lock too and change nothing.
#include "DataUnit.h"
#include "Database.h"
#include "DbWait.h"
#include "DlgCommon.h"
#include "FormData.h"
#include "ParPrUnt.h"
#include "ModalSteps.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"
#include "FormState.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPushButton>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The locks another program holds on the file: in the middle of its write (exclusive), with a
// write begun (reserved), or reading in a transaction left open (shared).
enum class OtherLock { Exclusive, Reserved, Shared };

// A second connection on the same file holding one of them.
class LockedDatabaseOther {
public:
    explicit LockedDatabaseOther(OtherLock lock = OtherLock::Exclusive)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        d.setDatabaseName(db::path());
        QSqlQuery q(d);
        switch (lock) {
        case OtherLock::Exclusive: locked_ = d.open() && q.exec(QStringLiteral("BEGIN EXCLUSIVE")); break;
        case OtherLock::Reserved: locked_ = d.open() && q.exec(QStringLiteral("BEGIN IMMEDIATE")); break;
        case OtherLock::Shared:
            locked_ = d.open() && q.exec(QStringLiteral("BEGIN")) && q.exec(QStringLiteral("SELECT count(*) FROM P_udel")) && q.next();
            break;
        }
    }
    ~LockedDatabaseOther() { release(); }
    bool locked() const { return locked_; }
    void release()
    {
        if (!QSqlDatabase::contains(name())) return;
        {
            QSqlDatabase d = QSqlDatabase::database(name(), false);
            d.rollback();
            d.close();
        }
        QSqlDatabase::removeDatabase(name());
        locked_ = false;
    }

private:
    static QString name() { return QStringLiteral("lockedDatabaseOther"); }
    bool locked_ = false;
};

bool namesTheLock(const QString& text)
{
    return text.startsWith(QStringLiteral("Ошибка. База данных ")) &&
           text.contains(QStringLiteral("занята другой копией программы или другим приложением"));
}

class LockedDatabaseWalk : public RegisteredFormWalk {
protected:
    void SetUp() override
    {
        RegisteredFormWalk::SetUp();
        db::setLockWait(50);
    }
    void TearDown() override
    {
        db::setLockWait(3000);
        RegisteredFormWalk::TearDown();
    }
    // Back in the event loop: the next action is a new one, which reads the file afresh.
    static void nextAction() { QCoreApplication::processEvents(); }
};

TEST_P(LockedDatabaseWalk, TheCalculationNamesTheLockAndWorksOnceItIsGone)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    nextAction();
    {
        LockedDatabaseOther other;
        ASSERT_TRUE(other.locked());
        rec.clear();
        form->Calculate(true);
        // Read from what the form holds, a result may stand; a read the lock refused gives none.
        if (!rec.boxes().empty() || !testsupport::showsResult(form)) {
            EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
            EXPECT_TRUE(namesTheLock(rec.texts().value(0))) << rec.texts().join("|").toStdString();
            EXPECT_FALSE(testsupport::showsResult(form));
        }
    }
    nextAction();
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << "after the lock: " << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->resultField()->text(), result) << "after the lock";
}

// The lock taken while the load dialog stands open (its list read), met as OK loads the record:
// the lock named alone, the form as it was, and once the lock is gone it calculates as before.
TEST_P(LockedDatabaseWalk, ALoadNamesTheLockAloneAndLeavesTheForm)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    rec.clear();
    rec.queueInput(QStringLiteral("Загрузка под замком"));
    form->ButtonFrame1btnSaveClick();
    ASSERT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    nextAction();
    const QStringList shown = FormWidgetState(form);
    std::optional<LockedDatabaseOther> other;
    rec.clear();
    bool loaded = false;
    onNextModal([&] {
        QWidget* dialog = QApplication::activeModalWidget();
        other.emplace();
        auto* ok = dialog ? dialog->findChild<QPushButton*>(QStringLiteral("btnOK")) : nullptr;
        loaded = ok && ok->isEnabled();
        if (loaded) ok->click();
        else if (dialog) dialog->close();
    });
    form->ButtonFrame1btnLoadClick();
    ASSERT_TRUE(other && other->locked());
    ASSERT_TRUE(loaded) << "no OK to press";
    EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(namesTheLock(rec.texts().value(0))) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(rec.texts().value(0).contains(QStringLiteral("Сохраненное значение"))) << rec.texts().value(0).toStdString();
    EXPECT_EQ(changedLines(shown, FormWidgetState(form)), QString());
    other.reset();
    nextAction();
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << "after the lock: " << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->resultField()->text(), result) << "after the lock";
}

INSTANTIATE_TEST_SUITE_P(Registered, LockedDatabaseWalk, ::testing::Range(1, 81), registeredFormName);

// One form of each store of saved calculations.
class LockedDatabaseStores : public LockedDatabaseWalk {};

TEST_P(LockedDatabaseStores, ASaveAndALoadNameTheLockAndChangeNothing)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    const QString result = form->resultField()->text();
    const auto saved = [] {
        return db::scalar(QStringLiteral("SELECT (SELECT count(*) FROM hist1) + (SELECT count(*) FROM DGlubNap0) + "
                                         "(SELECT count(*) FROM histmk0)"))
            .toInt();
    };
    const int before = saved();
    // Whatever lock another program holds, the save says it once, after its one wait, and asks
    // no name it could not save under.
    for (const OtherLock lock : {OtherLock::Exclusive, OtherLock::Reserved, OtherLock::Shared}) {
        SCOPED_TRACE(static_cast<int>(lock));
        nextAction();
        LockedDatabaseOther other(lock);
        ASSERT_TRUE(other.locked());
        rec.clear();
        rec.queueInput(QStringLiteral("Под замком"));
        form->ButtonFrame1btnSaveClick();
        EXPECT_TRUE(rec.texts(msg::Kind::Input).isEmpty()) << "the name asked under the lock";
        EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(namesTheLock(rec.texts().value(0))) << rec.texts().join("|").toStdString();
    }
    EXPECT_EQ(saved(), before);
    nextAction();
    rec.clear();
    rec.queueInput(QStringLiteral("Без замка"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(saved(), before + 1) << "not saved once the lock was gone";

    nextAction();
    {
        LockedDatabaseOther other;
        ASSERT_TRUE(other.locked());
        rec.clear();
        // The lock may be met before the list of saved calculations shows, or on loading from it.
        testsupport::onModalOf<QWidget>([&] { form->ButtonFrame1btnLoadClick(); }, [](QWidget* dialog) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))) ok->click();
            else dialog->close();
        });
        const QStringList errors = rec.texts(msg::Kind::Error);
        ASSERT_FALSE(errors.isEmpty()) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(namesTheLock(errors.front())) << errors.front().toStdString();
    }
    nextAction();
    rec.clear();
    form->Calculate(true);
    EXPECT_TRUE(rec.boxes().empty()) << "after the lock: " << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->resultField()->text(), result) << "after the lock";
}

INSTANTIATE_TEST_SUITE_P(Stores, LockedDatabaseStores, ::testing::Values(22, 28, 56), registeredFormName);

// A soil's value posted from its grid and the settings saved from their dialog under each lock: the
// lock named, nothing written; once the lock is gone both go through.
TEST(LockedDatabase, AReferencePostAndTheSettingsNameTheLock)
{
    testsupport::FormData data;
    QString error;
    ASSERT_TRUE(data.open(&error)) << error.toStdString();
    db::setLockWait(50);
    msg::Recorder rec;
    DbTable* soils = DataModule1->TableUde;
    soils->first();
    const double pDefault = soils->asFloat(QStringLiteral("PDefault"));
    TParPrFrm* settings = dlg::ensure(ParPrFrm);
    settings->show();
    const double pk = db::scalar(QStringLiteral("SELECT PK FROM params")).toDouble();
    const auto post = [&] {
        rec.clear();
        if (!soils->edit() || !soils->setFieldValue(QStringLiteral("PDefault"), pDefault + 1)) return false;
        const bool posted = soils->post();
        if (!posted) soils->cancel();
        return posted;
    };
    const auto save = [&] {
        rec.clear();
        settings->edit(QStringLiteral("PK"))->setText(QStringLiteral("1,25"));
        return settings->btnSaveClick();
    };
    for (const OtherLock lock : {OtherLock::Exclusive, OtherLock::Reserved, OtherLock::Shared}) {
        SCOPED_TRACE(static_cast<int>(lock));
        QCoreApplication::processEvents();
        LockedDatabaseOther other(lock);
        ASSERT_TRUE(other.locked());
        EXPECT_FALSE(post());
        EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(namesTheLock(rec.texts().value(0))) << rec.texts().join("|").toStdString();
        QCoreApplication::processEvents();
        EXPECT_FALSE(save());
        EXPECT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
        EXPECT_TRUE(namesTheLock(rec.texts().value(0))) << rec.texts().join("|").toStdString();
    }
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PDefault FROM P_udel ORDER BY rowid LIMIT 1")).toDouble(), pDefault);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PK FROM params")).toDouble(), pk);
    QCoreApplication::processEvents();
    EXPECT_TRUE(post()) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(save()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT PK FROM params")).toDouble(), 1.25);
    settings->hide();
    db::setLockWait(3000);
    testsupport::FormData::close();
}

}  // namespace
