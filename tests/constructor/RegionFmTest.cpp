#include "Messages.h"
#include "RadioGroup.h"
#include "RegionUn.h"
#include "Canvas.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zu;

namespace {
struct Region : ::testing::Test {
    msg::Recorder boxes;
    TRegionFm form;
    void SetUp() override
    {
        form.setPlan(500, 1, PlainPainting(QSize(400, 400), Qt::white), QImage(400, 20, QImage::Format_RGB32),
                     QImage(20, 400, QImage::Format_RGB32));
        form.rdgForma->setItemIndex(1);
        form.applyForma();
        form.clearTables();
    }
};

// Black dots of the drag frame inside the rectangle of the layer.
bool hasFrame(const PlanPainting& painting, const QRect& r)
{
    const QImage layer = painting.toImage();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (layer.valid(x, y) && layer.pixel(x, y) == qRgb(0, 0, 0))
                return true;
    return false;
}
}  // namespace

TEST_F(Region, MarkedCornersLandOnTheSnapGrid)
{
    form.addCorner(QPoint(42, 80));  // 5,53 and 10,53 m at 1 : 500
    EXPECT_EQ(form.vertexRows(), TableRows({{"6", "11"}}));
    EXPECT_EQ(form.EditXb->text(), "6");
    form.addCorner(QPoint(120, 80));
    EXPECT_EQ(form.sideRows(), TableRows({{"0", "10"}}));
    EXPECT_EQ(form.cornerAt(QPoint(200, 200)), -1);
}

TEST_F(Region, AClickOnACornerKeepsIt)
{
    form.setVertexRows({{"5,5", "0"}, {"10", "0"}});
    const QPoint at(42, 0);  // the pixel of 5,5 m
    ASSERT_EQ(form.cornerAt(at), 0);
    form.moveCorner(0, at, at);
    EXPECT_EQ(form.vertexRows()[0][0], "5,5");  // not 6
    form.moveCorner(0, at, at + QPoint(8, 0));
    EXPECT_EQ(form.vertexRows()[0][0], "7");
}

TEST_F(Region, ADraggedMarkerShowsAFrameAndItsHint)
{
    form.btnAutoDraw->setChecked(true);
    form.setVertexRows({{"5,5", "0"}, {"10", "0"}, {"10", "5"}});
    form.DrawContour();
    EXPECT_EQ(form.cornerHint(0), "Х=5,5 м, Y=0 м");
    const QPoint at(42, 0);
    form.startDrag(0, at);
    form.dragTo(at + QPoint(40, 40));
    // The dotted frame sits around the marker's new place, the table is not yet touched.
    EXPECT_TRUE(hasFrame(form.preview_->layer(), QRect(78, 36, 9, 9)));
    EXPECT_EQ(form.vertexRows()[0][0], "5,5");
    form.endDrag(at + QPoint(40, 40));
    EXPECT_EQ(form.vertexRows()[0], (std::array<QString, 2>{"11", "5"}));
    EXPECT_EQ(form.StringGrid1->currentRow(), 0);
    EXPECT_FALSE(hasFrame(form.preview_->layer(), QRect(QPoint(0, 0), form.preview_->layer().size())));
}

TEST_F(Region, InsertAndDeleteCorners)
{
    form.setVertexRows({{"0", "0"}});
    form.insertCorner(0, false);  // before the only corner: the same point
    EXPECT_EQ(form.vertexRows(), TableRows({{"0", "0"}, {"0", "0"}}));
    form.setVertexRows({{"0", "0"}, {"10", "0"}, {"10", "10"}});
    form.insertCorner(0, true);
    EXPECT_EQ(form.vertexRows()[1], (std::array<QString, 2>{"5", "0"}));
    form.deleteCorner(1);
    EXPECT_EQ(form.vertexRows().size(), 3u);
}

TEST_F(Region, ClosingTestsRefuseABadPolygon)
{
    form.setVertexRows({{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "10"}});
    EXPECT_FALSE(form.CloseQuery());
    EXPECT_TRUE(boxes.texts().last().contains("не менее 6"));
    form.setVertexRows({{"0", "0"}, {"10", "0"}, {"10", "5"}, {"15", "5"}, {"15", "10"}, {"0", "10"}});
    EXPECT_TRUE(form.CloseQuery());
}

// Marking begun on the side page builds the corners from the typed start point and sides; what
// cannot be built from is said before both tables go, never dropped silently.
TEST_F(Region, MarkingFromTheSidePageKeepsOrRefusesTheTypedSides)
{
    const TableRows sides{{"0", "10"}, {"90", "5"}, {"0", "5"}, {"90", "5"}, {"180", "15"}};
    struct Case {
        const char *name, *xb, *yb;
        TableRows sides;
        TableRows corners;  // empty: refused
    };
    const Case cases[] = {
        {"a whole polygon", "2", "3", sides, {{"2", "3"}, {"12", "3"}, {"12", "8"}, {"17", "8"}, {"17", "13"}, {"2", "13"}}},
        {"the start point alone", "2", "3", {{"", ""}}, {{"2", "3"}}},
        {"nothing typed", "", "", {{"", ""}}, {{"", ""}}},
        {"a start point not a number", "2", "", sides, {}},
        {"an incomplete side in the middle", "2", "3", {{"0", "10"}, {"90", ""}, {"0", "5"}}, {}},
    };
    for (bool autoDraw : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (autoDraw ? ", drawn" : ""));
            form.rdgRejim->setItemIndex(0);
            form.btnAutoDraw->setChecked(autoDraw);
            form.clearTables();
            form.PageUgol->setCurrentIndex(1);
            form.EditXb->setText(c.xb);
            form.EditYb->setText(c.yb);
            // Typed cell by cell, so the automatic drawing follows every cell.
            form.setSideRows(TableRows(c.sides.size(), {QString(), QString()}));
            for (int r = 0; r < int(c.sides.size()); ++r)
                for (int k = 0; k < 2; ++k) form.StringGrid2->item(r, k)->setText(c.sides[size_t(r)][size_t(k)]);
            const qsizetype before = boxes.texts().size();
            form.rdgRejim->setItemIndex(1);
            emit form.rdgRejim->clicked(1);
            if (c.corners.empty()) {
                ASSERT_EQ(boxes.texts().size(), before + 1);
                EXPECT_EQ(boxes.texts().last(), "Ошибка. Ячейки таблицы углов и длин сторон контура заполнены "
                                                "некорректными значениями. Таблица будет полностью очищена.");
                EXPECT_EQ(form.vertexRows(), TableRows({{"", ""}}));
                EXPECT_EQ(form.sideRows(), TableRows({{"", ""}}));
                EXPECT_EQ(form.EditXb->text() + form.EditYb->text(), "");
            } else {
                EXPECT_EQ(boxes.texts().size(), before);
                EXPECT_EQ(form.vertexRows(), c.corners);
                EXPECT_EQ(form.sideRows(), c.sides);  // as typed
                EXPECT_EQ(form.EditXb->text(), c.xb);
            }
            form.PageUgol->setCurrentIndex(0);
        }
}

// A contour a million metres away (an input the fields take) is drawn where the preview reaches
// it, on a layer painted where it is in view, never an image of gigabytes: the rectangle's
// preview, the polygon and a marker dragged there.
TEST_F(Region, AContourFarOffThePlanIsDrawnWhereItIs)
{
    // The part of the layer around a plan pixel, painted as the preview paints what it shows.
    const auto around = [this](QPoint at) {
        QImage part(40, 40, QImage::Format_ARGB32_Premultiplied);
        part.fill(Qt::transparent);
        QPainter g(&part);
        g.translate(-(at - QPoint(20, 20)));
        form.preview_->layer().paint(g, QRect(at - QPoint(20, 20), QSize(40, 40)));
        return part;
    };
    const auto drawnAt = [&](const char* what, QPoint at, QRgb colour) {
        const PlanPainting& layer = form.preview_->layer();
        EXPECT_GE(layer.width(), at.x()) << what;
        EXPECT_GE(layer.height(), at.y()) << what;
        const QImage part = around(at);
        int found = 0;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x) found += part.pixel(x, y) == colour;
        EXPECT_GT(found, 4) << what;
    };
    const QPoint far(7600000, 7600000);  // a million metres at 1 : 500
    form.rdgForma->setItemIndex(0);
    form.applyForma();
    for (QLineEdit* e : {form.EditX, form.EditY}) e->setText(QStringLiteral("1000000"));
    for (QLineEdit* e : {form.EditL, form.EditS}) e->setText(QStringLiteral("10"));
    form.btnPreviewClick();
    drawnAt("rectangle", far, qRgb(0, 255, 255));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();

    form.rdgForma->setItemIndex(1);
    form.applyForma();
    form.setVertexRows({{"5,5", "0"}, {"1000000", "1000000"}, {"10", "5"}});
    form.DrawContour();
    drawnAt("polygon", far, qRgb(0, 255, 255));
    form.setVertexRows({{"5,5", "0"}, {"10", "0"}, {"10", "5"}});
    form.DrawContour();
    form.startDrag(0, QPoint(42, 0));
    form.dragTo(far);
    drawnAt("dragged marker", far, qRgb(0, 0, 0));
    form.endDrag(QPoint(42, 0));
}

// The dialog's help sends the user to its panels and pages by name ("в поля панели "Размеры
// контура""): each one it names is there to be found, in every mode of the dialog.
TEST_F(Region, ItsHelpNamesOnlyPanelsAndPagesTheDialogHas)
{
    QStringList panels, pages;
    for (const QGroupBox* g : form.findChildren<QGroupBox*>()) panels << g->title().trimmed();
    for (int i = 0; i < form.PageUgol->count(); ++i) pages << form.PageUgol->tabText(i);
    static const QRegularExpression named(QStringLiteral("(панели|страница) \"([^\"]+)\""));
    const auto lacking = [&] {
        QStringList out;
        for (const QRegularExpressionMatch& m : named.globalMatch(form.MemoHelp->toPlainText()))
            if (!(m.captured(1) == QStringLiteral("панели") ? panels : pages).contains(m.captured(2)))
                out << m.captured(0);
        return out;
    };
    form.rdgForma->setItemIndex(0);  // the rectangle
    form.applyForma();
    EXPECT_EQ(lacking(), QStringList());
    form.rdgForma->setItemIndex(1);  // the polygon by its corners, then by its sides
    form.applyForma();
    EXPECT_EQ(lacking(), QStringList());
    form.PageUgol->setCurrentIndex(1);
    form.ShowHelpText();
    EXPECT_EQ(lacking(), QStringList());
}
