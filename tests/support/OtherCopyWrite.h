#pragma once
// Another copy of the program writing while this one saves, as two copies do when Return is
// pressed in both at once: the other copy's statements run on a connection of its own in another
// thread, inside a write transaction that it commits a moment later. start() returns once its
// rows are written and it holds the write lock: this copy still reads the file as it was, and a
// write of this copy's waits for the lock until the other copy has committed.
#include <QString>
#include <QStringList>
#include <chrono>
#include <future>
#include <sqlite3.h>
#include <thread>

namespace testsupport {

class OtherCopyWrite {
public:
    explicit OtherCopyWrite(QString path) : path_(std::move(path)) {}
    ~OtherCopyWrite() { finish(); }
    OtherCopyWrite(const OtherCopyWrite&) = delete;
    OtherCopyWrite& operator=(const OtherCopyWrite&) = delete;

    // False, with the engine's words in error(), when the statements could not be run.
    bool start(const QStringList& statements, std::chrono::milliseconds commitAfter = std::chrono::milliseconds(500))
    {
        finish();
        std::promise<bool> written;
        std::future<bool> ready = written.get_future();
        thread_ = std::thread([this, statements, commitAfter, written = std::move(written)]() mutable {
            sqlite3* db = nullptr;
            bool ok = sqlite3_open_v2(path_.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
            // As the other copy waits on a lock: its commit waits out this copy's brief read of the
            // file (a retried BEGIN IMMEDIATE holds one), else it is rolled back unseen.
            if (ok) sqlite3_busy_timeout(db, 10000);
            const auto run = [&](const QString& sql) {
                char* why = nullptr;
                if (ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &why) != SQLITE_OK) {
                    ok = false;
                    error_ = QString::fromUtf8(why ? why : sqlite3_errmsg(db)) + QStringLiteral(" (") + sql + u')';
                }
                sqlite3_free(why);
            };
            run(QStringLiteral("BEGIN IMMEDIATE"));
            for (const QString& sql : statements) run(sql);
            written.set_value(ok);
            std::this_thread::sleep_for(commitAfter);
            run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
            sqlite3_close(db);
        });
        return ready.get();
    }
    // Waits for the other copy's commit; false, with the engine's words in error(), when it failed.
    bool finish()
    {
        if (thread_.joinable()) thread_.join();
        return error_.isEmpty();
    }
    QString error() const { return error_; }

private:
    QString path_;
    std::thread thread_;
    QString error_;
};

}  // namespace testsupport
