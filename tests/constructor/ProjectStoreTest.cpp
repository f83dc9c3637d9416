/*
 * Exercises the project store on a database: tests write through the store, then check the result
 * by reading the plan back and by counting rows in SQL. A shared helper fills one project with
 * elements of each kind, so that copying, replacing and deleting have rows to work on in the five
 * element tables and the corner table. Failures are provoked by triggers that abort one chosen
 * statement, after which the counts show whether the rest of the write was undone. Such a trigger
 * has to be dropped before the same operation can be expected to succeed.
 */
#include "PlanFixture.h"
#include "StoreFixture.h"

using namespace zu;
using namespace zutest;

namespace {

// One element of every kind, a polygonal contour among them.
qint64 filledProject(StoreFixture& f)
{
    const qint64 kod = f.newProject();
    Contour rectangle = rect(0, 0, 10, 10);
    // An L-shaped outline with six corners. Only this contour puts rows in reg_obj1, so the corner
    // counts in the tests are multiples of 6. It is added after the rectangle, and the tests find
    // it at contours[1].
    Contour polygon = poly(20, 0, {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
    PlanObject object{0, {}, QStringLiteral("Разрядник"), 1, 1, 2, 3, 255, kRectForm, -1};
    Segment conductor = along(0, 5, 10), fence = across(40, 0, 6);
    Electrode rodAt = rod(0, 0, 5);
    EXPECT_TRUE(f.store.addContour(kod, rectangle));
    EXPECT_TRUE(f.store.addContour(kod, polygon));
    EXPECT_TRUE(f.store.addObject(kod, object));
    EXPECT_TRUE(f.store.addConductor(kod, conductor));
    EXPECT_TRUE(f.store.addFence(kod, fence));
    EXPECT_TRUE(f.store.addElectrode(kod, rodAt));
    return kod;
}

}  // namespace

TEST_F(StoreFixture, ElementsAreNamedAfterTheirNewKod)
{
    const qint64 kod = filledProject(*this);
    const Plan plan = store.loadPlan(kod);
    // Has to stop the test on failure, since contours[1] is read below.
    ASSERT_EQ(plan.contours.size(), 2u);
    // The shape name is a prefix for the kind plus the row's own Kod: a contour with Kod 2 is
    // shpRegion2.
    EXPECT_EQ(plan.contours[1].shape, "shpRegion" + QString::number(plan.contours[1].kod));
    EXPECT_EQ(plan.contours[1].corners.size(), 6u);
    EXPECT_EQ(plan.objects[0].shape, "shpObject" + QString::number(plan.objects[0].kod));
    EXPECT_EQ(plan.conductors[0].shape, "shpGorProv" + QString::number(plan.conductors[0].kod));
    EXPECT_EQ(plan.electrodes[0].shape, "shpVertElek" + QString::number(plan.electrodes[0].kod));
    EXPECT_EQ(plan.fences[0].shape, "shpOgrada" + QString::number(plan.fences[0].kod));
    // A polygon keeps no L and S.
    EXPECT_TRUE(db::scalar("SELECT L FROM reg_obj WHERE Kod = ?", {plan.contours[1].kod}).isNull());
}

TEST_F(StoreFixture, SaveAsCopiesEveryKindUnderNewNames)
{
    const qint64 kod = filledProject(*this);
    const auto copy = store.saveAs(kod, QStringLiteral("Проект 1_1"));
    // The result is empty when the copy fails, so it must be checked before it is dereferenced.
    ASSERT_TRUE(copy);
    EXPECT_EQ(store.project(*copy)->name, "Проект 1_1");
    EXPECT_EQ(store.project(*copy)->date, "2026-12-13");
    const Plan a = store.loadPlan(kod), b = store.loadPlan(*copy);
    ASSERT_EQ(b.contours.size(), 2u);
    EXPECT_EQ(b.contours[1].corners, a.contours[1].corners);
    EXPECT_EQ(b.objects[0].name, "Разрядник");
    EXPECT_EQ(b.electrodes.size(), 1u);
    EXPECT_EQ(b.fences[0].orient, kAcross);
    // A shape name contains its row's Kod, so a copied element that kept the source's name would
    // point at the wrong row.
    for (const auto& [x, y] : {std::pair{a.contours[0].shape, b.contours[0].shape},
                               std::pair{a.conductors[0].shape, b.conductors[0].shape},
                               std::pair{a.electrodes[0].shape, b.electrodes[0].shape}})
        EXPECT_NE(x, y);
    EXPECT_EQ(b.conductors[0].shape, "shpGorProv" + QString::number(b.conductors[0].kod));
}

// A copy saved under another project's name takes its place: the project named goes with all its
// elements in the same write, and a refusal on the way leaves both as they were.
TEST_F(StoreFixture, SaveAsOverAProjectReplacesItWholeOrNotAtAll)
{
    const qint64 kod = filledProject(*this);
    const qint64 other = newProject(QStringLiteral("Дубль"));
    Segment keep = along(0, 0, 1);
    // Gives the project to be replaced a row in gor_obj. A row trigger fires only for rows
    // actually deleted, so without this conductor the refusal below would never happen.
    ASSERT_TRUE(store.addConductor(other, keep));
    // The lookup ignores case for Cyrillic too, which SQLite's built-in NOCASE does not do: it
    // folds ASCII letters only.
    ASSERT_EQ(store.projectNamed(QStringLiteral("дУБЛЬ"))->kod, other);
    EXPECT_FALSE(store.projectNamed(QStringLiteral("Дубль 2")));

    ASSERT_TRUE(db::exec("CREATE TRIGGER refuse BEFORE DELETE ON gor_obj BEGIN SELECT RAISE(ABORT, 'занято'); END"));
    EXPECT_FALSE(store.saveAs(kod, QStringLiteral("дубль"), other));
    // Still two: the replaced project is back and no half-made copy stays beside it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM project"), 2);
    EXPECT_EQ(store.project(other)->name, "Дубль");
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj WHERE Kod0 = ?", {other}), 1);
    ASSERT_TRUE(db::exec("DROP TRIGGER refuse"));

    const auto copy = store.saveAs(kod, QStringLiteral("дубль"), other);
    ASSERT_TRUE(copy);
    // The copy does not take over the replaced project's Kod: the old one finds nothing, while the
    // name now leads to *copy.
    EXPECT_FALSE(store.project(other));
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj WHERE Kod0 = ?", {other}), 0);
    EXPECT_EQ(store.projectNamed(QStringLiteral("Дубль"))->kod, *copy);
    EXPECT_EQ(store.loadPlan(*copy).contours.size(), 2u);
    // Over itself: the copy alone is left.
    const auto again = store.saveAs(*copy, QStringLiteral("ДУБЛЬ"), *copy);
    ASSERT_TRUE(again);
    EXPECT_EQ(count("SELECT COUNT(*) FROM project"), 2);
    // The one conductor is the one copied from the source; the replaced project's own must not be
    // merged in.
    EXPECT_EQ(store.loadPlan(*again).conductors.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_obj1"), 12);  // the source's corners and the copy's
}

TEST_F(StoreFixture, DeleteTakesEverythingOrNothing)
{
    const qint64 kod = filledProject(*this);
    const qint64 other = newProject(QStringLiteral("Другой"));
    Segment keep = along(0, 0, 1);
    // A row of a second project in a table the delete goes through, to show at the end that only
    // rows with the deleted Kod0 go.
    ASSERT_TRUE(store.addConductor(other, keep));

    // A refusal half way through (here at the fence sections) leaves the project whole.
    ASSERT_TRUE(db::exec("CREATE TRIGGER refuse BEFORE DELETE ON ograda_obj BEGIN SELECT RAISE(ABORT, 'занято'); END"));
    EXPECT_FALSE(store.deleteProject(kod));
    // The text given to RAISE in the trigger comes through in lastError, which shows that the
    // delete failed for the intended reason.
    EXPECT_TRUE(store.lastError().contains("занято"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_obj WHERE Kod0 = ?", {kod}), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_obj1"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj WHERE Kod0 = ?", {kod}), 1);
    EXPECT_TRUE(store.project(kod));

    ASSERT_TRUE(db::exec("DROP TRIGGER refuse"));
    EXPECT_TRUE(store.deleteProject(kod));
    EXPECT_FALSE(store.project(kod));
    // Counted without a project filter: the other project has no polygon, so any row left here
    // would be an orphaned corner.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_obj1"), 0);
    for (const char* t : {"reg_obj", "object", "gor_obj", "vert_obj", "ograda_obj"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kod0 = ?").arg(t), {kod}), 0) << t;
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj WHERE Kod0 = ?", {other}), 1);
}

TEST_F(StoreFixture, AFailedRenameLeavesNoNamelessRecord)
{
    const qint64 kod = newProject();
    // A conductor's name needs its Kod, which exists only after the insert, so ShapeName is set by
    // a second statement. The trigger fails that one, and the count of 0 below means the insert
    // was undone with it.
    ASSERT_TRUE(db::exec("CREATE TRIGGER refuse BEFORE UPDATE OF ShapeName ON gor_obj BEGIN SELECT RAISE(ABORT, 'x'); END"));
    Segment g = along(0, 0, 5);
    EXPECT_FALSE(store.addConductor(kod, g));
    EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj"), 0);
}

TEST_F(StoreFixture, ContourEditsReplaceTheCorners)
{
    const qint64 kod = newProject();
    Contour c = poly(0, 0, {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
    ASSERT_TRUE(store.addContour(kod, c));
    Contour r = c;
    // Without corners the contour becomes a rectangle described by L and S, here 8 by 4. The
    // update must remove the six stored corner rows, or they would outlive the polygon.
    r.corners.clear();
    r.L = 8;
    r.S = 4;
    ASSERT_TRUE(store.updateContour(kod, r));
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_obj1"), 0);
    EXPECT_DOUBLE_EQ(store.loadPlan(kod).contours[0].L, 8);
}

// The project the window shows, renamed, changed or deleted by another copy of the program since
// (sqlite3 here): its delete touches nothing and names it with what is stored now.
TEST_F(StoreFixture, ADeleteTakesOnlyTheProjectAsShown)
{
    struct Case {
        // One SQL statement whose single placeholder receives the project's Kod.
        const char* otherCopy;
        QString said;
        int left;  // the project's conductors afterwards
    };
    const Case cases[] = {
        {"UPDATE project SET Name = 'Подстанция 2' WHERE Kod = ?",
         "Ошибка. Проект «Подстанция» переименован другой копией программы или другим приложением: теперь он называется "
         "«Подстанция 2». Проект не удален.",
         1},
        {"UPDATE project SET PlanDlina = 70, ProjMemo = 'второй' WHERE Kod = ?",
         "Ошибка. Проект «Подстанция» изменен другой копией программы или другим приложением после того, как был "
         "прочитан, теперь в нем: Примечание: второй; Длина плана, м: 70. Проект не удален.",
         1},
        {"DELETE FROM project WHERE Kod = ?",
         "Ошибка. Проект «Подстанция» не найден: его удалила другая копия программы или другое приложение.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.otherCopy);
        // Projects from refused deletes stay in the database between cases, so the checks go by
        // this Kod and not by name or total.
        const qint64 kod = newProject(QStringLiteral("Подстанция"));
        Segment conductor = along(0, 0, 1);
        ASSERT_TRUE(store.addConductor(kod, conductor));
        // The settings as the window read them, held by value: the change made next does not reach
        // them, and the store can compare them with the stored row.
        const ProjectSettings shown = *store.project(kod);
        EXPECT_EQ(store.changedSince(shown, ProjectStore::Act::Delete), std::nullopt);
        ASSERT_TRUE(db::exec(QString::fromUtf8(c.otherCopy), {kod}));
        EXPECT_EQ(store.changedSince(shown, ProjectStore::Act::Delete), c.said);
        EXPECT_FALSE(store.deleteProject(kod, shown));
        EXPECT_TRUE(store.staleRefusal());
        EXPECT_EQ(store.lastError(), c.said);
        // One conductor remains even in the last case: the raw DELETE removes only the project
        // row, and the refused store delete must not go on to clear the elements.
        EXPECT_EQ(count("SELECT COUNT(*) FROM gor_obj WHERE Kod0 = ?", {kod}), c.left);
    }
    const qint64 kod = newProject(QStringLiteral("Подстанция"));
    EXPECT_TRUE(store.deleteProject(kod, *store.project(kod)));
    // A successful delete reports no stale refusal, although the previous call on the same store
    // ended in one.
    EXPECT_FALSE(store.staleRefusal());
    EXPECT_FALSE(store.project(kod));
}
