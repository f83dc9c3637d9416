#include "DbTable.h"
#include "DlgCommon.h"
#include "DlgFixture.h"
#include "KIUnit.h"
#include "DbGrid.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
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

// On a 1366 x 768 screen (the taskbar leaves 728 px) the dialog fits without scrolling as a whole:
// its tables show the rows the room leaves them (about two and a half of them showed), and the
// ratios, "Автопостроение" and "Графики" stand in view. The empty chart already writes its axis
// titles by their axes (the bottom one stood at the top).
TEST_F(KIForm, TablesTakeTheRoomTheScreenHasAndTitlesStandByTheirAxes)
{
    const auto expectRoomUsed = [this](const char* when) {
        QApplication::processEvents();
        const QWidget* body = ScrolledContent(f);
        const auto* area = body ? qobject_cast<const QScrollArea*>(body->parentWidget()->parentWidget()) : nullptr;
        EXPECT_TRUE(!area || area->verticalScrollBar()->maximum() == 0)
            << when << ": the dialog scrolls " << area->verticalScrollBar()->maximum() << " px in " << f->height() << " px";
        for (DbGrid* grid : {f->DBGrid1, f->DBGrid2}) {
            const int row = grid->verticalHeader()->defaultSectionSize();
            EXPECT_GE(grid->viewport()->height() / std::max(1, row), 8)
                << when << ": " << grid->objectName().toStdString() << " shows " << grid->viewport()->height() << " px of rows of " << row;
        }
        for (QWidget* w : std::initializer_list<QWidget*>{f->CheckListBoxOtn, f->chkAuto, f->btnDiag, f->btnClose})
            EXPECT_TRUE(f->rect().contains(QRect(w->mapTo(f, QPoint()), w->size())) && w->visibleRegion().boundingRect().size() == w->size())
                << when << ": " << w->objectName().toStdString() << " not in view";
    };
    expectRoomUsed("opened");
    // The axis titles of the empty chart: the bottom one under the plot, the left one beside it.
    const QRectF plot = f->Chart1->chart()->plotArea();
    int titles = 0;
    for (QGraphicsItem* item : f->Chart1->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            const QRectF at = text->sceneBoundingRect();
            if (text->toPlainText() == u("Количество вертикальных стержней, шт.")) {
                ++titles;
                EXPECT_GE(at.top(), plot.bottom()) << "the bottom title at " << at.top() << ", the plot " << plot.top() << ".." << plot.bottom();
            }
            if (text->toPlainText().startsWith(u("КИ - "))) {  // in two lines where the plot is short
                ++titles;
                QString whole = text->toPlainText();
                whole.replace(QChar(0x2028), u' ').replace(u'\n', u' ');
                EXPECT_EQ(whole, u("КИ - коэффициент использования"));
                EXPECT_LE(at.right(), plot.left()) << "the left title at " << at.left() << ".." << at.right();
            }
        }
    EXPECT_EQ(titles, 2);

    // All twelve curves: each its own look, and the dialog still fits.
    for (const char* ratio : {"0.5", "3", "4", "6"})
        for (const char* table : {"Kivz", "KIGZ"})
            for (const int n : {2, 4, 10})
                db::exec(QStringLiteral("INSERT INTO %1 (Razm, N, Otnosh, KI) VALUES (?, ?, ?, ?)").arg(QString::fromLatin1(table)),
                         {u("ряд"), n, QString::fromLatin1(ratio).toDouble(), 0.9 - n / 100.0});
    for (const int n : {2, 4, 10}) db::exec("INSERT INTO KIGZ (Razm, N, Otnosh, KI) VALUES (?, ?, 2, ?)", {u("ряд"), n, 0.5});
    DataModule1->KIVZTable->refresh();
    DataModule1->KIGZTable->refresh();
    for (int i = 0; i < 2; ++i) check(f->CheckListBoxZaz, i);
    for (int i = 0; i < f->CheckListBoxOtn->count(); ++i) check(f->CheckListBoxOtn, i);
    f->btnDiag->click();
    ASSERT_EQ(f->Chart1->seriesCount(), 12);
    QSet<QString> looks;
    for (QAbstractSeries* s : f->Chart1->chart()->series()) {
        const QPen pen = static_cast<QLineSeries*>(s)->pen();
        looks << pen.color().name() + QString::number(int(pen.style()));
    }
    EXPECT_EQ(looks.size(), 12);
    expectRoomUsed("twelve curves drawn");
}
