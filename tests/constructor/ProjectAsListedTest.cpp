// Both constructors act on a project as they showed it: another copy of the program renames,
// deletes, replaces or changes a project while this copy's list or question names it, and the
// open or the copy acts on nothing but names it with what is stored now.
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "KontStore.h"
#include "OpenUnit.h"
#include "ProjUnit.h"
#include "OtherCopyWrite.h"
#include "StoreFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <utility>

namespace {

struct ListedProjects : StoreFixture {
    struct Window {
        const char* what;
        QString table;  // the window's projects
        std::function<std::unique_ptr<zu::TCreateZUF>()> make;
    };
    static std::vector<Window> windows()
    {
        return {{"grid constructor", "project", [] { return std::make_unique<zu::TCreateZUF>(); }},
                {"standard constructor", "proj_kont", [] { return std::make_unique<kont::TCreateKontF>(); }}};
    }

    // «Подстанция» (60 m long, shown by the window) and «Цех»; the Kod of «Цех».
    qint64 twoProjects(const Window& w)
    {
        EXPECT_TRUE(db::exec("DELETE FROM project"));
        EXPECT_TRUE(db::exec("DELETE FROM proj_kont"));
        qint64 kod = 0;
        for (const char* name : {"Подстанция", "Цех"}) {
            zu::ProjectSettings p;
            p.name = QString::fromUtf8(name);
            p.length = 60;
            kod = (w.table == u"project" ? store.createProject(p) : kont::KontStore().createProject(p, {})).value_or(0);
        }
        return kod;
    }

    // Statements of another copy of the program on the open database, committed before it returns.
    static void otherCopyWrites(const QStringList& statements)
    {
        testsupport::OtherCopyWrite other(db::path());
        ASSERT_TRUE(other.start(statements, std::chrono::milliseconds(0))) << other.error().toStdString();
        ASSERT_TRUE(other.finish()) << other.error().toStdString();
    }

    // The projects as stored: name and plan length.
    static QStringList stored(const QString& table)
    {
        QStringList out;
        QSqlQuery q = db::query(QStringLiteral("SELECT Name, PlanDlina FROM %1 ORDER BY Kod").arg(table));
        while (q.next()) out << q.value(0).toString() + u' ' + q.value(1).toString();
        return out;
    }
};

// The list shows «Цех»; before OK another copy renames it, deletes it, saves another project under
// its name in its place, changes its plan or its device type: the window says so with what is
// stored now and keeps the project it showed.
TEST_F(ListedProjects, AnOpenTakesOnlyTheProjectAsTheListShowedIt)
{
    const QString changed = "Ошибка. Проект «Цех» изменен другой копией программы или другим приложением после того, как был "
                            "прочитан, теперь в нем: ";
    const QString gone = "Ошибка. Проект «Цех» не найден: его удалила другая копия программы или другое приложение. Проект "
                         "не открыт.";
    struct Case {
        const char* what;
        QString otherCopy;  // %1 the table
        QString said;
        QStringList left;
        bool standardOnly = false;
    };
    const Case cases[] = {
        {"renamed", "UPDATE %1 SET Name = 'Цех 2' WHERE Name = 'Цех'",
         "Ошибка. Проект «Цех» переименован другой копией программы или другим приложением: теперь он называется «Цех 2». "
         "Проект не открыт.",
         {"Подстанция 60", "Цех 2 60"}},
        {"deleted", "DELETE FROM %1 WHERE Name = 'Цех'", gone, {"Подстанция 60"}},
        {"saved anew in its place", "DELETE FROM %1 WHERE Name = 'Цех'; INSERT INTO %1 (Name, PlanDlina) VALUES ('Цех', 9)",
         gone, {"Подстанция 60", "Цех 9"}},
        {"its plan changed", "UPDATE %1 SET PlanDlina = 70 WHERE Name = 'Цех'",
         changed + "Длина плана, м: 70. Проект не открыт.", {"Подстанция 60", "Цех 70"}},
        {"its type changed", "UPDATE %1 SET TipZU = 'ряд' WHERE Name = 'Цех'", changed + "Тип ЗУ: ряд. Проект не открыт.",
         {"Подстанция 60", "Цех 60"}, true},
    };
    for (const Window& w : windows()) {
        for (const Case& c : cases) {
            if (c.standardOnly && w.table != u"proj_kont") continue;
            SCOPED_TRACE(std::string(w.what) + ", " + c.what);
            const qint64 listed = twoProjects(w);
            std::unique_ptr<zu::TCreateZUF> form = w.make();
            form->runDialog = [&](QDialog* d) {
                static_cast<zu::TOpenForm*>(d)->choose(listed);
                otherCopyWrites(c.otherCopy.arg(w.table).split(QStringLiteral("; ")));
                return true;
            };
            form->show();
            ASSERT_EQ(form->EditProjectName->text(), QString("Подстанция"));
            boxes.clear();
            form->mnOpenProjClick();
            EXPECT_EQ(boxes.texts(), QStringList{c.said});
            EXPECT_EQ(form->EditProjectName->text(), QString("Подстанция"));
            EXPECT_EQ(stored(w.table), c.left);
        }
    }
}

// The question names «Цех»; while it is asked another copy deletes that project and saves another
// under the same name: "Да" writes over nothing, the user is asked about the one there now, and
// only "Да" to that replaces it with the copy.
TEST_F(ListedProjects, ASaveAsReplacesOnlyTheProjectTheQuestionNamed)
{
    for (const Window& w : windows()) {
        for (const msg::Answer second : {msg::Answer::No, msg::Answer::Yes}) {
            SCOPED_TRACE(std::string(w.what) + (second == msg::Answer::Yes ? ", replaced" : ", kept"));
            twoProjects(w);
            std::unique_ptr<zu::TCreateZUF> form = w.make();
            form->show();
            boxes.clear();
            boxes.queueInput(QStringLiteral("Цех"));
            boxes.queueAnswer(msg::Answer::Yes);
            boxes.queueAnswer(second);
            if (second == msg::Answer::No) boxes.queueInput(std::nullopt);  // the name asked again: Cancel
            bool replaced = false;
            boxes.whenSaid([&](const msg::Box& b) {
                if (b.kind == msg::Kind::Question && !std::exchange(replaced, true))
                    otherCopyWrites({QStringLiteral("DELETE FROM %1 WHERE Name = 'Цех'").arg(w.table),
                                     QStringLiteral("INSERT INTO %1 (Name, PlanDlina) VALUES ('Цех', 9)").arg(w.table)});
            });
            form->mnSaveAsProjClick();
            boxes.whenSaid(nullptr);
            EXPECT_EQ(boxes.texts(msg::Kind::Question), QStringList(2, "Проект «Цех» уже сохранен. Заменить его?"));
            EXPECT_TRUE(boxes.texts(msg::Kind::Error).isEmpty()) << boxes.texts().join("|").toStdString();
            EXPECT_EQ(stored(w.table), QStringList({"Подстанция 60", second == msg::Answer::Yes ? "Цех 60" : "Цех 9"}));
            EXPECT_EQ(form->EditProjectName->text(), QString(second == msg::Answer::Yes ? "Цех" : "Подстанция"));
        }
    }
}

// The project the window shows, renamed or deleted by another copy before "Сохранить как..." or
// while its name is asked: nothing is copied, the project is named with what is stored now and
// the window shows it as stored.
TEST_F(ListedProjects, ASaveAsCopiesOnlyTheProjectAsTheWindowShowsIt)
{
    struct Case {
        const char* what;
        QString otherCopy;
        QString said;
        QStringList left;
        QString shown;  // the window's project afterwards
    };
    const Case cases[] = {
        {"renamed", "UPDATE %1 SET Name = 'Подстанция 2' WHERE Name = 'Подстанция'",
         "Ошибка. Проект «Подстанция» переименован другой копией программы или другим приложением: теперь он называется "
         "«Подстанция 2». Копия проекта не сохранена.",
         {"Подстанция 2 60", "Цех 60"}, "Подстанция 2"},
        {"deleted", "DELETE FROM %1 WHERE Name = 'Подстанция'",
         "Ошибка. Проект «Подстанция» не найден: его удалила другая копия программы или другое приложение. Копия проекта "
         "не сохранена.",
         {"Цех 60"}, "Цех"},
    };
    for (const Window& w : windows()) {
        for (const Case& c : cases) {
            for (const bool asked : {false, true}) {
                SCOPED_TRACE(std::string(w.what) + ", " + c.what + (asked ? ", while the name is asked" : ", before"));
                twoProjects(w);
                std::unique_ptr<zu::TCreateZUF> form = w.make();
                form->show();
                boxes.clear();
                if (asked) {
                    boxes.queueInput(QStringLiteral("Копия"));
                    boxes.whenSaid([&](const msg::Box& b) {
                        if (b.kind == msg::Kind::Input) otherCopyWrites({c.otherCopy.arg(w.table)});
                    });
                } else {
                    otherCopyWrites({c.otherCopy.arg(w.table)});
                }
                form->mnSaveAsProjClick();
                boxes.whenSaid(nullptr);
                EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{c.said});
                EXPECT_EQ(boxes.texts(msg::Kind::Input).size(), asked ? 1 : 0);
                EXPECT_EQ(stored(w.table), c.left);
                EXPECT_EQ(form->EditProjectName->text(), c.shown);
            }
        }
    }
}

// The project's dialog shows «Подстанция»; before OK another copy renames, deletes or changes it:
// the settings typed are not written over what is stored now, which the window then shows.
TEST_F(ListedProjects, AnEditWritesOnlyIntoTheProjectAsTheDialogShowedIt)
{
    struct Case {
        const char* what;
        QString otherCopy;  // %1 the table
        QString said;
        QStringList left;
        QString shown;
    };
    const QString notWritten = "Изменения параметров проекта не записаны.";
    const Case cases[] = {
        {"renamed", "UPDATE %1 SET Name = 'Подстанция 2' WHERE Name = 'Подстанция'",
         "Ошибка. Проект «Подстанция» переименован другой копией программы или другим приложением: теперь он называется "
         "«Подстанция 2». " + notWritten,
         {"Подстанция 2 60", "Цех 60"}, "Подстанция 2"},
        {"its plan changed", "UPDATE %1 SET PlanDlina = 70 WHERE Name = 'Подстанция'",
         "Ошибка. Проект «Подстанция» изменен другой копией программы или другим приложением после того, как был "
         "прочитан, теперь в нем: Длина плана, м: 70. " + notWritten,
         {"Подстанция 70", "Цех 60"}, "Подстанция"},
        {"deleted", "DELETE FROM %1 WHERE Name = 'Подстанция'",
         "Ошибка. Проект «Подстанция» не найден: его удалила другая копия программы или другое приложение. " + notWritten,
         {"Цех 60"}, "Цех"},
    };
    for (const Window& w : windows()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.what) + ", " + c.what);
            twoProjects(w);
            std::unique_ptr<zu::TCreateZUF> form = w.make();
            form->runDialog = [&](QDialog* d) {
                auto* p = static_cast<zu::TProjForm*>(d);
                p->Memo->setPlainText(QStringLiteral("правка"));
                otherCopyWrites({c.otherCopy.arg(w.table)});
                return p->CloseQuery();
            };
            form->show();
            ASSERT_EQ(form->EditProjectName->text(), QString("Подстанция"));
            boxes.clear();
            form->mnEditProjClick();
            EXPECT_EQ(boxes.texts(), QStringList{c.said});
            EXPECT_EQ(stored(w.table), c.left);
            EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ProjMemo = 'правка'").arg(w.table)).toInt(), 0);
            EXPECT_EQ(form->EditProjectName->text(), c.shown);
        }
    }
}

}  // namespace
