// Two copies of the program name a project at once: the other copy's project «Гонка» comes after
// this copy's dialog looked the name up and before this copy's write. The write meets it: the user
// is told the name is taken and the dialog opens again with what was typed; one project of the name.
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "KontStore.h"
#include "OtherCopyWrite.h"
#include "ProjKonU.h"
#include "StoreFixture.h"

#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

struct ProjectNameRace : StoreFixture {
    struct Case {
        const char* what;
        QString table;  // the window's projects
        std::function<std::unique_ptr<zu::TCreateZUF>()> window;
        bool edit;  // the project's settings edited; otherwise a new one created
    };
    // The window's command with the name «Гонка» typed; the other copy saves its project of the
    // name once the dialog has looked. The texts the dialog showed as its name, each time it opened.
    QStringList run(const Case& c)
    {
        std::unique_ptr<zu::TCreateZUF> form = c.window();
        testsupport::OtherCopyWrite other(db::path());
        QStringList shown;
        form->runDialog = [&](QDialog* d) {
            auto* dialog = static_cast<zu::TProjForm*>(d);
            shown << dialog->EditName->text();
            if (shown.size() > 1) return false;
            dialog->EditName->setText(QStringLiteral("Гонка"));
            if (!dialog->CloseQuery()) return false;
            EXPECT_TRUE(other.start({QStringLiteral("INSERT INTO %1 (Name) VALUES ('Гонка')").arg(c.table)}))
                << c.what << ": " << other.error().toStdString();
            return true;
        };
        form->show();
        if (c.edit) form->mnEditProjClick();
        else form->mnCreateProjClick();
        EXPECT_TRUE(other.finish()) << "the other copy did not commit: " << other.error().toStdString();
        return shown;
    }
};

TEST_F(ProjectNameRace, ANameAnotherCopyTookMeanwhileIsRefusedAndAskedAgain)
{
    const Case cases[] = {
        {"grid constructor, new project", "project", [] { return std::make_unique<zu::TCreateZUF>(); }, false},
        {"grid constructor, settings", "project", [] { return std::make_unique<zu::TCreateZUF>(); }, true},
        {"standard constructor, new project", "proj_kont", [] { return std::make_unique<kont::TCreateKontF>(); }, false},
        {"standard constructor, settings", "proj_kont", [] { return std::make_unique<kont::TCreateKontF>(); }, true},
    };
    for (const Case& c : cases) {
        QCoreApplication::processEvents();  // a command of its own: the wait for a lock begins anew
        ASSERT_TRUE(db::exec("DELETE FROM project"));
        ASSERT_TRUE(db::exec("DELETE FROM proj_kont"));
        zu::ProjectSettings p;
        p.name = QStringLiteral("Подстанция");
        ASSERT_TRUE(c.table == u"project" ? store.createProject(p) : kont::KontStore().createProject(p, {})) << c.what;
        boxes.clear();
        const QStringList shown = run(c);
        ASSERT_EQ(shown.size(), 2) << c.what << ": the dialog did not open again";
        EXPECT_EQ(shown[1], QStringLiteral("Гонка")) << c.what << ": the name typed is not kept";
        EXPECT_EQ(boxes.texts(msg::Kind::Error), QStringList{"Ошибка. Проект «Гонка» уже сохранен. Введите другое наименование."})
            << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = 'Гонка'").arg(c.table)), 1) << c.what;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = 'Подстанция'").arg(c.table)), 1)
            << c.what << ": the project edited was renamed";
    }
}

}  // namespace
