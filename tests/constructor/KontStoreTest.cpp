/*
 * Exercises the store of standard devices against a real database, reading results back both
 * through the store's own calls and through plain SQL counts. The shared filler builds one project
 * that has a row of nearly every kind, and the copy, delete and convert tests then check what each
 * operation carries over, removes or leaves alone. The inherited grounding store works beside it
 * and is used to show that neither set of tables leaks into the other.
 */
#include "KontStore.h"
#include "PlanFixture.h"
#include "StoreFixture.h"

using namespace kont;
using namespace zutest;

namespace {

struct KontStoreTest : StoreFixture {
    KontStore kont;

    qint64 kontProject(const QString& name, DeviceType type = DeviceType::Contour)
    {
        zu::ProjectSettings p;
        p.name = name;
        p.scale = 200;
        // A failed creation comes back as key 0 rather than stopping the test, so it shows up in
        // the checks that follow.
        return kont.createProject(p, {type, true}).value_or(0);
    }

    // An L-shaped contour with an electrode at each corner, a conductor, soil layers and
    // construction settings.
    qint64 kontFilled()
    {
        const qint64 kod = kontProject(QStringLiteral("Подстанция"));
        // Six corners, hence the six electrodes and six corner rows the tests below count on.
        zu::Contour c = poly(2, 2, {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 8}, {0, 8}});
        zu::Segment g = across(4, 2, 4);
        EXPECT_TRUE(kont.addContour(kod, c));
        EXPECT_TRUE(kont.addConductor(kod, g));
        // The electrodes need plan coordinates, so the corners are taken as absolute points and
        // not as the offsets from (2; 2) given above.
        for (QPointF p : zu::absoluteCorners(c)) {
            zu::Electrode e = rod(p.x(), p.y(), 5);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        // Written by SQL because these columns are not part of the contour, conductor or electrode
        // calls; a copy that handled only the drawn elements would lose them.
        EXPECT_TRUE(db::exec(QStringLiteral("UPDATE proj_kont SET To_v = 0.7, ConstructV = 'уголок' WHERE Kod = ?"), {kod}));
        for (double h : {1.5, 3.0})
            EXPECT_TRUE(db::exec(QStringLiteral("INSERT INTO land_kont (Kod0, Grunt, Ro0, H) VALUES (?, 'суглинок', 100, ?)"),
                                 {kod, h}));
        return kod;
    }
};

}  // namespace

// The copy is compared with its source by value, while keys and the names built from them must be
// its own. The size assertions come first because the indexing after them would otherwise run past
// the end.
TEST_F(KontStoreTest, SaveAsIsADeepCopyInItsOwnTables)
{
    const qint64 kod = kontFilled();
    const auto copy = kont.saveAs(kod, QStringLiteral("Подстанция_1"));
    ASSERT_TRUE(copy) << kont.lastError().toStdString();
    const zu::Plan a = kont.loadPlan(kod), b = kont.loadPlan(*copy);
    ASSERT_EQ(b.contours.size(), 1u);
    EXPECT_EQ(b.contours[0].corners, a.contours[0].corners);
    ASSERT_EQ(b.electrodes.size(), 6u);
    // Compared index by index, so the copy has to keep the order of the electrodes as well as
    // their positions.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(QPointF(b.electrodes[i].left, b.electrodes[i].top), QPointF(a.electrodes[i].left, a.electrodes[i].top));
    // A shape name ends in its element's key, so it has to be rebuilt for the copy; carried over
    // as text it would still name the source's electrode.
    EXPECT_EQ(b.electrodes[0].shape, "shpVertElek" + QString::number(b.electrodes[0].kod));
    EXPECT_EQ(kont.project(*copy)->scale, 200);
    EXPECT_TRUE(kont.options(*copy)->allowALv);
    EXPECT_EQ(db::scalar("SELECT ConstructV FROM proj_kont WHERE Kod = ?", {*copy}).toString(), "уголок");
    EXPECT_EQ(db::scalar("SELECT To_v FROM proj_kont WHERE Kod = ?", {*copy}).toDouble(), 0.7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM land_kont WHERE Kod0 = ? AND Grunt = 'суглинок'", {*copy}), 2);
    // The grounding device's tables stay untouched, and the copy tests and totals alike.
    EXPECT_EQ(count("SELECT COUNT(*) FROM project"), 0);
    // Only the standard store has written anything here, so the whole table must be empty and no
    // key is needed in the query.
    EXPECT_EQ(count("SELECT COUNT(*) FROM vert_obj"), 0);
    EXPECT_FALSE(TestScheme(b, DeviceType::Contour));
    EXPECT_EQ(ComputeTotals(b, DeviceType::Contour)->LsvText(), ComputeTotals(a, DeviceType::Contour)->LsvText());
}

TEST_F(KontStoreTest, DeleteTakesEveryRowOfTheProject)
{
    const qint64 kept = kontFilled();
    const qint64 gone = kontFilled();
    ASSERT_TRUE(kont.deleteProject(gone));
    // A table name cannot be bound as a parameter, so it is put into the text, while the project
    // key stays a bound value.
    for (const char* table : {"reg_kont", "gor_kont", "vert_kont", "land_kont"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Kod0 = ?").arg(table), {gone}), 0) << table;
    // Counted over the whole table: two projects give 12 corners before the deletion and 6 after
    // it, so corners left behind by the deleted contour would show.
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_kont1"), 6);  // the kept project's corners
    EXPECT_EQ(kont.loadPlan(kept).electrodes.size(), 6u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM land_kont WHERE Kod0 = ?", {kept}), 2);
}

TEST_F(KontStoreTest, ConvertingToARowDropsTheContourOnly)
{
    const qint64 kod = kontFilled();
    ASSERT_TRUE(kont.convertToRow(kod));
    const zu::Plan plan = kont.loadPlan(kod);
    EXPECT_TRUE(plan.contours.empty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM reg_kont1"), 0);
    EXPECT_EQ(plan.electrodes.size(), 6u);
    EXPECT_EQ(plan.conductors.size(), 1u);
    EXPECT_EQ(kont.options(kod)->type, DeviceType::Row);
}

TEST_F(KontStoreTest, DeviceTypeAndProposedName)
{
    EXPECT_EQ(deviceTypeOf(QStringLiteral("ряд")), DeviceType::Row);
    // The match is exact and minds the case: an empty text and a capitalised "Ряд" both fall back
    // to the contour type.
    for (const char* other : {"контур", "", "Ряд"})
        EXPECT_EQ(deviceTypeOf(QString::fromUtf8(other)), DeviceType::Contour) << other;
    EXPECT_EQ(kont.proposedName(), "Проект 1");
    // Names travel as values: quotes and SQL in a name are plain text.
    kontProject(QStringLiteral("Проект 1"));
    kontProject(QStringLiteral("Проект \"2\"'); DROP TABLE proj_kont; --"), DeviceType::Row);
    kontProject(QStringLiteral("Проект 4"));
    EXPECT_EQ(kont.projectCount(), 3);
    // Three projects give 3 + 1 = 4, though a project of that name is already stored: the proposal
    // is not a search for a free name.
    EXPECT_EQ(kont.proposedName(), "Проект 4");
    // Index 1 has to be the project with the quotes, the only row device created here, so this
    // also checks that its odd name did not disturb its options.
    EXPECT_EQ(kont.options(kont.projects()[1].kod)->type, DeviceType::Row);
}

TEST_F(KontStoreTest, LayersMatchTheTableDroppingSurplusFromTheFront)
{
    const qint64 kod = kontProject(QStringLiteral("Слои"));
    // Five records to start with, marked 'x' in a column the rows passed to setLayers do not
    // carry.
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(db::exec(QStringLiteral("INSERT INTO land_kont (Kod0, Grunt, H, RoLink) VALUES (?, ?, ?, 'x')"),
                             {kod, QStringLiteral("слой %1").arg(i), i}));
    // Rows of seven, two and no cells: the short ones are filled up, and every row reads back as
    // seven texts.
    const std::vector<QStringList> rows{{"песок", "200", "", "", "", "", "1,5"}, {"глина", "50"}, {}};
    ASSERT_TRUE(kont.setLayers(kod, rows));
    const auto back = kont.layers(kod);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], QStringList({"песок", "200", "", "", "", "", "1,5"}));
    EXPECT_EQ(back[2], QStringList({"", "", "", "", "", "", ""}));
    // The three kept records are the last three, rewritten; what the window does not show stays.
    EXPECT_EQ(count("SELECT COUNT(*) FROM land_kont WHERE Kod0 = ? AND RoLink = 'x' AND Kod > 2", {kod}), 3);

    // Four rows over three records: the one too many is added, and it must come back last.
    ASSERT_TRUE(kont.setLayers(kod, {{"суглинок"}, {"песок"}, {"глина"}, {"торф"}}));
    EXPECT_EQ(kont.layers(kod).back().front(), "торф");
    KontStore::Panel panel;
    panel.toV = "0,8";
    panel.modelNto2 = true;
    ASSERT_TRUE(kont.setPanel(kod, panel));
    const auto p = kont.panel(kod);
    EXPECT_EQ(p->toV, "0,8");
    // A field left unset reads back as empty text, not as a zero.
    EXPECT_TRUE(p->toG.isEmpty());
    EXPECT_TRUE(p->modelNto2);
}

TEST_F(KontStoreTest, ObjectsComeBackFromTheStandardTablesOnly)
{
    const qint64 kod = kontProject(QStringLiteral("Объекты"));
    // The key starts at 0 and is filled in by addObject, which is why the shape name below can be
    // checked against o.kod.
    zu::PlanObject o{0, {}, QStringLiteral("Разрядник"), 8, 8, 5, 3, 0x00FFFF, zu::kRectForm, -1};
    ASSERT_TRUE(kont.addObject(kod, o));
    const zu::Plan plan = kont.loadPlan(kod);
    ASSERT_EQ(plan.objects.size(), 1u);
    EXPECT_EQ(plan.objects[0].name, "Разрядник");
    EXPECT_EQ(plan.objects[0].shape, "shpObject" + QString::number(o.kod));
    EXPECT_TRUE(store.loadPlan(kod).objects.empty());  // the grounding device's table holds none
}
