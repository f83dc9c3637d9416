// The constructors write into the plan only what is stored as the plan was read: another copy of
// the program deletes an element or the whole project while this copy shows it, and the move, edit
// or delete that follows writes nothing, names what is gone and shows the plan as stored now.
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "KontStore.h"
#include "OtherCopyWrite.h"
#include "PlanFixture.h"
#include "StoreFixture.h"

#include <QLineEdit>
#include <QSqlRecord>
#include <functional>
#include <memory>

using namespace zu;
using namespace zutest;

namespace {

const QString kProjectGone = "Ошибка. Проект «Подстанция» не найден: его удалила другая копия программы или другое "
                             "приложение. Изменение плана не записано.";
QString elementGone(const QString& noun)
{
    return "Ошибка. В проекте «Подстанция» не найден " + noun +
           ": его удалила другая копия программы или другое приложение. Изменение плана не записано.";
}

struct PlanWrites : StoreFixture {
    qint64 kod = 0, other = 0;  // «Подстанция» with one element of each kind, «Цех» with a conductor
    Plan plan, otherPlan;

    // Both projects anew in the window's tables, nothing else in them.
    void fill(ProjectStore& s, const QString& table)
    {
        const StoreTables& t = s.tables();
        for (const QString& tb : {t.project, t.region, t.corners, t.object, t.conductor, t.electrode, t.fence})
            ASSERT_TRUE(db::exec("DELETE FROM " + tb));
        const auto create = [&](const char* name) {
            ProjectSettings p;
            p.name = QString::fromUtf8(name);
            return (table == u"project" ? s.createProject(p) : kont::KontStore().createProject(p, {})).value_or(0);
        };
        kod = create("Подстанция");
        other = create("Цех");
        Contour c = poly(0, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        PlanObject o{0, {}, QStringLiteral("Разрядник"), 1, 1, 2, 3, 255, kRectForm, -1};
        Segment g = along(0, 5, 10), g2 = along(0, 8, 10), f = across(40, 0, 6), elsewhere = along(1, 1, 4);
        Electrode e = rod(0, 0, 5);
        ASSERT_TRUE(s.addContour(kod, c) && s.addObject(kod, o) && s.addConductor(kod, g) && s.addConductor(kod, g2) &&
                    s.addFence(kod, f) && s.addElectrode(kod, e) && s.addConductor(other, elsewhere));
        plan = s.loadPlan(kod);
        otherPlan = s.loadPlan(other);
    }

    // Statements of another copy of the program on the open database, committed before it returns.
    static void otherCopyWrites(const QStringList& statements)
    {
        testsupport::OtherCopyWrite copy(db::path());
        ASSERT_TRUE(copy.start(statements, std::chrono::milliseconds(0))) << copy.error().toStdString();
        ASSERT_TRUE(copy.finish()) << copy.error().toStdString();
    }
    // What another copy's delete of the project leaves: no project row, no element of it.
    static QStringList projectDeleted(const StoreTables& t, qint64 kod)
    {
        const QString k = QString::number(kod);
        QStringList out{"DELETE FROM " + t.corners + " WHERE Kod0 IN (SELECT Kod FROM " + t.region + " WHERE Kod0 = " + k + ")"};
        for (const QString& table : {t.region, t.object, t.conductor, t.electrode, t.fence})
            out << "DELETE FROM " + table + " WHERE Kod0 = " + k;
        return out << "DELETE FROM " + t.project + " WHERE Kod = " + k;
    }

    // Every element table and the corners as stored.
    static QStringList stored(const StoreTables& t)
    {
        QStringList out;
        for (const QString& table : {t.project, t.region, t.corners, t.object, t.conductor, t.electrode, t.fence}) {
            QSqlQuery q = db::query("SELECT * FROM " + table + " ORDER BY Kod");
            while (q.next()) {
                QStringList row{table};
                for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
                out << row.join(u'|');
            }
        }
        return out;
    }
};

// Each plan write of the open project, on its element or elements as the plan shows them.
struct Write {
    const char* what;
    std::function<bool(ProjectStore&, const ProjectSettings&, const Plan&)> write;
    Kind kind;                                  // of the element another copy deletes
    std::function<qint64(const Plan&)> target;  // its Kod; none for an addition
};

std::vector<Write> writes()
{
    return {
        {"contour edited", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             Contour c = plan.contours[0];
             c.corners = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
             return s.updateContour(p, c);
         }, Kind::Region, [](const Plan& plan) { return plan.contours[0].kod; }},
        {"object edited", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             PlanObject o = plan.objects[0];
             o.name = "Шкаф";
             return s.updateObject(p, o);
         }, Kind::Object, [](const Plan& plan) { return plan.objects[0].kod; }},
        {"conductor edited", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             Segment g = plan.conductors[0];
             g.L = 12;
             return s.updateConductor(p, g);
         }, Kind::GorProv, [](const Plan& plan) { return plan.conductors[0].kod; }},
        {"fence edited", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             Segment f = plan.fences[0];
             f.orient = kAlong;
             return s.updateFence(p, f);
         }, Kind::Ograda, [](const Plan& plan) { return plan.fences[0].kod; }},
        {"electrode edited", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             Electrode e = plan.electrodes[0];
             e.L = 7;
             return s.updateElectrode(p, e);
         }, Kind::VertElek, [](const Plan& plan) { return plan.electrodes[0].kod; }},
        {"conductor and electrode moved", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             return s.moveElements(p, {{Kind::GorProv, plan.conductors[0].kod, 3, 3},
                                       {Kind::VertElek, plan.electrodes[0].kod, 4, 4}});
         }, Kind::VertElek, [](const Plan& plan) { return plan.electrodes[0].kod; }},
        {"lengths set", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             return s.setElectrodeLengths(p, {{plan.electrodes[0].kod, 9}});
         }, Kind::VertElek, [](const Plan& plan) { return plan.electrodes[0].kod; }},
        {"contour deleted", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             return s.deleteElements(p, Kind::Region, {plan.contours[0].kod});
         }, Kind::Region, [](const Plan& plan) { return plan.contours[0].kod; }},
        {"every conductor deleted", [](ProjectStore& s, const ProjectSettings& p, const Plan& plan) {
             return s.deleteElements(p, Kind::GorProv, {plan.conductors[0].kod, plan.conductors[1].kod});
         }, Kind::GorProv, [](const Plan& plan) { return plan.conductors[1].kod; }},
        {"electrode added", [](ProjectStore& s, const ProjectSettings& p, const Plan&) {
             Electrode e = rod(2, 2);
             return s.addElectrode(p, e);
         }, Kind::VertElek, nullptr},
    };
}

}  // namespace

// As read, each write goes through; with its element deleted by another copy, or the whole
// project, it writes nothing and names what is gone; an element of another project it never
// touches.
TEST_F(PlanWrites, APlanWriteGoesOnlyIntoTheElementsAsStored)
{
    for (const QString& table : {QStringLiteral("project"), QStringLiteral("proj_kont")}) {
        const bool standard = table == u"proj_kont";
        kont::KontStore kontStore;
        ProjectStore& s = standard ? static_cast<ProjectStore&>(kontStore) : store;
        const StoreTables& t = s.tables();
        for (const Write& w : writes()) {
            enum Change { None, ElementGone, ProjectGone, OthersElement };
            for (const Change change : {None, ElementGone, ProjectGone, OthersElement}) {
                if (change != None && change != ProjectGone && !w.target) continue;
                SCOPED_TRACE(std::string(standard ? "standard, " : "grid, ") + w.what + ", case " + std::to_string(change));
                fill(s, table);
                const ProjectSettings shown = *s.project(kod);
                if (change == ElementGone)
                    otherCopyWrites({QStringLiteral("DELETE FROM %1 WHERE Kod = %2").arg(t.of(w.kind)).arg(w.target(plan))});
                if (change == ProjectGone)
                    otherCopyWrites(projectDeleted(t, kod));
                if (change == OthersElement) {
                    // The Kod of «Цех»'s conductor (or the like) in place of the element shown.
                    otherCopyWrites({QStringLiteral("UPDATE %1 SET Kod0 = %2 WHERE Kod = %3")
                                         .arg(t.of(w.kind)).arg(other).arg(w.target(plan))});
                }
                const QStringList before = stored(t);
                const bool ok = w.write(s, shown, plan);
                EXPECT_EQ(ok, change == None) << s.lastError().toStdString();
                EXPECT_EQ(s.staleRefusal(), change != None);
                if (change == None) {
                    EXPECT_NE(stored(t), before);
                    continue;
                }
                EXPECT_EQ(stored(t), before);
                EXPECT_EQ(s.lastError(), change == ProjectGone ? kProjectGone : elementGone(elementNoun(w.kind)));
            }
        }
    }
}

// Several elements gone are counted; a project written without its name is named by none.
TEST_F(PlanWrites, ARefusalCountsTheElementsGone)
{
    fill(store, "project");
    otherCopyWrites({QStringLiteral("DELETE FROM gor_obj WHERE Kod0 = %1").arg(kod)});
    EXPECT_FALSE(store.deleteElements(*store.project(kod), Kind::GorProv, {plan.conductors[0].kod, plan.conductors[1].kod}));
    EXPECT_EQ(store.lastError(), "Ошибка. В проекте «Подстанция» не найдено элементов плана: 2; их удалила другая копия "
                                 "программы или другое приложение. Изменение плана не записано.");
    otherCopyWrites(projectDeleted(store.tables(), kod));
    Segment g = along(0, 0, 1);
    EXPECT_FALSE(store.addConductor(kod, g));
    EXPECT_EQ(store.lastError(), "Ошибка. Проект не найден: его удалила другая копия программы или другое приложение. "
                                 "Изменение плана не записано.");
    EXPECT_EQ(g.kod, 0);
    // A write refused for a fault of its own is no refusal of what is gone.
    ASSERT_TRUE(db::exec("CREATE TRIGGER refuse BEFORE UPDATE ON gor_obj BEGIN SELECT RAISE(ABORT, 'занято'); END"));
    EXPECT_FALSE(store.moveElements(other, {{Kind::GorProv, otherPlan.conductors[0].kod, 2, 2}}));
    EXPECT_FALSE(store.staleRefusal());
    EXPECT_TRUE(store.lastError().contains("занято"));
}

namespace {

struct PlanWindows : PlanWrites {
    struct Window {
        const char* what;
        QString table;
        std::function<std::unique_ptr<TCreateZUF>()> make;
    };
    static std::vector<Window> windows()
    {
        return {{"grid constructor", "project", [] { return std::make_unique<TCreateZUF>(); }},
                {"standard constructor", "proj_kont", [] { return std::make_unique<kont::TCreateKontF>(); }}};
    }
};

}  // namespace

// The window shows «Подстанция» with its conductor selected; another copy deletes the conductor,
// or the project: a move of it is named, and the window shows what is stored now.
TEST_F(PlanWindows, AMoveOfAnElementGoneNamesItAndShowsThePlanAsStored)
{
    for (const Window& w : windows()) {
        for (const bool projectGone : {false, true}) {
            SCOPED_TRACE(std::string(w.what) + (projectGone ? ", project gone" : ", conductor gone"));
            kont::KontStore kontStore;
            ProjectStore& s = w.table == u"proj_kont" ? static_cast<ProjectStore&>(kontStore) : store;
            fill(s, w.table);
            std::unique_ptr<TCreateZUF> form = w.make();
            form->show();
            ASSERT_EQ(form->EditProjectName->text(), QString("Подстанция"));
            form->SelectShape(plan.conductors[0].shape);
            ASSERT_EQ(form->selectedShape(), plan.conductors[0].shape);
            otherCopyWrites(projectGone ? projectDeleted(s.tables(), kod)
                                        : QStringList{QStringLiteral("DELETE FROM %1 WHERE Kod = %2")
                                                          .arg(s.tables().conductor).arg(plan.conductors[0].kod)});
            const QStringList before = stored(s.tables());
            boxes.clear();
            form->MoveSelected(1, 1);
            EXPECT_EQ(boxes.texts(), QStringList{projectGone ? kProjectGone : elementGone("горизонтальный проводник")});
            EXPECT_EQ(stored(s.tables()), before);
            EXPECT_EQ(form->EditProjectName->text(), projectGone ? "Цех" : "Подстанция");
            EXPECT_FALSE(form->shapeNames().contains(plan.conductors[0].shape));
            EXPECT_EQ(form->shapeNames().contains(plan.conductors[1].shape), !projectGone);
            EXPECT_EQ(form->shapeNames().contains(otherPlan.conductors[0].shape), projectGone);
        }
    }
}

// "Удалить все" goes to the conductors the plan shows: one another copy added since stays, and
// shows.
TEST_F(PlanWindows, DeletingEveryConductorLeavesOneAddedSince)
{
    fill(store, "project");
    TCreateZUF form;
    form.show();
    otherCopyWrites({QStringLiteral("INSERT INTO gor_obj (Kod0, ShapeName, DLeft, DTop, L, Orient) VALUES (%1, 'x', 0, 0, 3, "
                                    "'продольный')").arg(kod),
                     "UPDATE gor_obj SET ShapeName = 'shpGorProv' || Kod WHERE ShapeName = 'x'"});
    boxes.clear();
    form.mnDeleteGorProvAllClick();
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
    ASSERT_EQ(store.loadPlan(kod).conductors.size(), 1u);
    const QString added = store.loadPlan(kod).conductors[0].shape;
    EXPECT_NE(added, plan.conductors[1].shape);
    EXPECT_TRUE(form.shapeNames().contains(added));
}
