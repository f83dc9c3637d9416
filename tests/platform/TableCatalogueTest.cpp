/*
 * Takes three tables through a catalogue's whole life: created from a static list of entries,
 * looked up by file name, linked, opened and closed. The callback given to both opening and
 * closing logs file names in one shared list, so the order of visits can be compared.
 */
#include "TableCatalogue.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

struct Module : QObject {
    DbTable* head = nullptr;
    DbTable* middle = nullptr;
    DbTable* detail = nullptr;
};

// The capitals in "middle.DB" let the lookup of "middle.db" below find nothing.
const catalogue::Entry<Module> kEntries[] = {
    {&Module::head, "tblHead", "head.db"}, {&Module::middle, "tblMiddle", "middle.DB"}, {&Module::detail, "tblDetail", "detail.db"}};

QStringList& visited()
{
    static QStringList files;
    return files;
}
void record(DbTable* t) { visited() << t->fileName(); }

}  // namespace

TEST(TableCatalogue, CreatesLinksOpensAndClosesTheDetailBeforeItsMaster)
{
    Module m;
    const QVector<DbTable*> tables = catalogue::create(&m, kEntries);
    ASSERT_EQ(tables, QVector<DbTable*>({m.head, m.middle, m.detail}));
    EXPECT_EQ(m.detail->objectName(), "tblDetail");
    EXPECT_EQ(m.detail->parent(), &m);
    EXPECT_EQ(catalogue::byFileName(tables, "middle.DB", "Module"), m.middle);
    EXPECT_EQ(catalogue::byFileName(tables, "middle.db", "Module"), nullptr);  // file names match exactly

    // Master first, detail second; the middle table is in no pair and so keeps a null master.
    const catalogue::Link links[] = {{"head.db", "detail.db"}};
    catalogue::link(tables, links, "Module");
    EXPECT_EQ(m.detail->master(), m.head);
    EXPECT_EQ(m.middle->master(), nullptr);

    const char* const order[] = {"head.db", "middle.DB", "detail.db"};
    QVector<DbTable*> opened;
    visited().clear();
    catalogue::open(tables, order, record, opened, "Module");
    EXPECT_EQ(visited(), QStringList({"head.db", "middle.DB", "detail.db"}));
    // Without this the closing names would follow the three logged on opening, six in all.
    visited().clear();
    catalogue::closeAll(opened, m.head, m.detail, record);
    EXPECT_EQ(visited(), QStringList({"detail.db", "middle.DB", "head.db"}));
}
