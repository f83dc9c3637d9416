#include "DbTable.h"
#include "DlgCommon.h"
#include "DlgFixture.h"
#include "KIUnit.h"

#include <QCheckBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

// The utilisation-coefficient dialog offscreen, over a few rows of its two tables.
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

struct KIForm : ShippedData {
    TKIForm* f = nullptr;
    void SetUp() override
    {
        ShippedData::SetUp();
        db::exec("DELETE FROM Kivz");
        db::exec("DELETE FROM KIGZ");
        const char* rows[][3] = {{"ряд", "10", "0.85"}, {"ряд", "2", "0.9"}, {"ряд", "4", "0.88"}, {"контур", "4", "0.8"},
                                 {"контур", "10", "0.7"}};
        for (const auto& r : rows) {
            db::exec("INSERT INTO Kivz (Razm, N, Otnosh, KI) VALUES (?, ?, 1, ?)", {u(r[0]), QString(r[1]).toInt(), QString(r[2]).toDouble()});
            db::exec("INSERT INTO Kivz (Razm, N, Otnosh, KI) VALUES (?, ?, 2, ?)", {u(r[0]), QString(r[1]).toInt(), QString(r[2]).toDouble() + 0.05});
            db::exec("INSERT INTO KIGZ (Razm, N, Otnosh, KI) VALUES (?, ?, 1, ?)", {u(r[0]), QString(r[1]).toInt(), QString(r[2]).toDouble() - 0.3});
        }
        // KIGZ.DB is missing from a store made before it was shipped; open it here.
        DataModule1->KIVZTable->refresh();
        if (!DataModule1->KIGZTable->isActive()) DataModule1->KIGZTable->open();
        DataModule1->KIGZTable->refresh();
        f = TKIForm::instance();
        f->show();
    }
    void check(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }
    QStringList titles() const
    {
        QStringList t;
        for (QAbstractSeries* s : f->Chart1->chart()->series()) t << s->name();
        return t;
    }
};

}  // namespace

TEST_F(KIForm, OneCurvePerCheckedTypeAndRatio)
{
    EXPECT_FALSE(f->btnDiag->isEnabled());
    check(f->CheckListBoxZaz, 0);
    EXPECT_FALSE(f->btnDiag->isEnabled());  // no ratio yet
    check(f->CheckListBoxOtn, 1);            // "1"
    ASSERT_TRUE(f->btnDiag->isEnabled());
    EXPECT_EQ(f->Chart1->seriesCount(), 0);
    f->btnDiag->click();
    ASSERT_EQ(titles(), QStringList{u("ВС-ряд-1")});
    // One point per row of the placement and ratio, by rising count.
    auto* series = qobject_cast<QLineSeries*>(f->Chart1->chart()->series().first());
    ASSERT_TRUE(series);
    ASSERT_EQ(series->count(), 3);
    EXPECT_DOUBLE_EQ(series->at(0).y(), 0.9);
    EXPECT_DOUBLE_EQ(series->at(2).y(), 0.85);
    EXPECT_EQ(f->Chart1->labels(), QStringList({"2", "4", "10"}));

    // Both types and three ratios: vertical rods first, ratios in list order; a ratio
    // without rows draws nothing.
    check(f->CheckListBoxZaz, 1);
    check(f->CheckListBoxOtn, 2);  // "2"
    check(f->CheckListBoxOtn, 0);  // "0,5": no rows
    EXPECT_EQ(f->Chart1->seriesCount(), 0);  // a change empties the chart
    f->btnDiag->click();
    EXPECT_EQ(titles(), QStringList({u("ВС-ряд-1"), u("ВС-ряд-2"), u("ГЗ-ряд-1")}));

    // Automatic: choosing "контур" redraws at once.
    f->chkAuto->click();
    f->rbContour->click();
    EXPECT_EQ(titles(), QStringList({u("ВС-контур-1"), u("ВС-контур-2"), u("ГЗ-контур-1")}));
    f->CheckListBoxZaz->item(0)->setCheckState(Qt::Unchecked);
    f->CheckListBoxZaz->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f->Chart1->seriesCount(), 0);
    EXPECT_FALSE(f->btnDiag->isEnabled());
}

TEST_F(KIForm, CountListFollowsThePlacementAndSortBoxes)
{
    DbTable* t = DataModule1->KIVZTable;
    auto countList = [this] {
        for (const dlg::Column& c : dlg::columns(f->DBGrid1))
            if (c.field == "N") return c.pickList;
        return QStringList();
    };
    ASSERT_TRUE(t->locate({"Razm", "N", "Otnosh"}, {u("контур"), 4, 1}));
    EXPECT_EQ(countList(), QStringList({"4", "6", "10", "20", "40", "60", "100", "200", "300"}));
    ASSERT_TRUE(t->locate({"Razm", "N", "Otnosh"}, {u("ряд"), 2, 1}));
    EXPECT_EQ(countList(), QStringList({"2", "4", "6", "10", "20", "30", "50", "70", "100"}));

    // The sort box orders by placement and ratio; unchecking restores placement, count, ratio.
    f->CheckBox1->click();
    EXPECT_EQ(t->indexName(), "iOtnosh");
    t->first();
    QStringList order;
    for (; !t->eof(); t->next()) order << t->asString("Razm") + t->asString("N") + "/" + t->asString("Otnosh");
    EXPECT_EQ(order.mid(0, 4), QStringList({u("контур4/1"), u("контур10/1"), u("контур4/2"), u("контур10/2")}));
    f->CheckBox1->click();
    EXPECT_EQ(t->indexName(), "");
    order.clear();
    for (t->first(); !t->eof(); t->next()) order << t->asString("Razm") + t->asString("N") + "/" + t->asString("Otnosh");
    EXPECT_EQ(order.mid(0, 5), QStringList({u("контур4/1"), u("контур4/2"), u("контур10/1"), u("контур10/2"), u("ряд2/1")}));
}
