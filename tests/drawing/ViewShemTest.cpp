/*
 * Drives the scheme viewer through its clearing, saving, export, zoom and vector output. A view
 * has to be chosen with PopupMenu1Popup before popSaveClick, because the menu remembers which
 * picture was clicked, and the answer to the file dialog has to be queued before the save that
 * opens it. The tests share program-wide state: the flags LeftViewEmpty and TopViewEmpty, the
 * folder SchemePictureDir and one report window. Report text is therefore compared only from the
 * point where a test began to add to it, and the folder is cleared again after use.
 */
#include "DrawFixture.h"
#include "FileDialogSteps.h"
#include "GridPlans.h"
#include "Messages.h"
#include "PlanViews.h"
#include "ReportWindow.h"
#include "CanvasVectors.h"
#include "RowSections.h"
#include "SchemeBase.h"
#include "SoilSections.h"
#include "UViewShem.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QDir>
#include <QTest>
#include <QWheelEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace draw;

namespace {

// The elements of an SVG file by their names, and the texts of its <text> elements.
struct SvgElements {
    // Counts start elements, so an absent name reads as 0. Elements nested inside a text are not
    // counted, because reading the text consumes them.
    QHash<QString, int> counts;
    QStringList texts;
};

SvgElements svgElementsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    SvgElements found;
    // The reader also reports its end after a syntax error, so the check after the loop is what
    // tells a complete file from a broken one.
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        ++found.counts[xml.name().toString()];
        // Reading the text moves the reader past the closing tag, which is why the element is
        // counted first. Child elements are included because a nested span would otherwise raise a
        // reader error.
        if (xml.name() == u"text") found.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return found;
}

// The share of the pixels of `a` that `b` shows in another colour (beyond the edges' smoothing).
double svgPixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // Both pictures are read at the coordinates of a, so b must be at least as large, and
            // a must not be empty or the final division has no meaning.
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // The largest difference among the three channels decides. A pixel off by 100 in red
            // alone counts, while a smoothed edge off by 60 in all three does not.
            apart += std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())}) > 96;
        }
    return double(apart) / (a.width() * a.height());
}

// Returns an empty string while the window has no document. Callers keep the length of this text
// and later look only at what follows it.
QString reportText()
{
    ReportWindow& w = ReportWindow::instance();
    return w.document() ? w.document()->toPlainText() : QString();
}

}  // namespace

TEST(ViewShem, ClearedSideViewsOfferNeitherSavingNorExport)
{
    TViewShemF v;
    // The main view is filled and the other two are cleared, so the same menu has to switch its
    // items according to the label it is opened on.
    v.setView(v.ImageMainVid, QImage(50, 50, QImage::Format_RGB32));
    v.ClearView(v.ImageVidSleva);
    v.ClearView(v.ImageVidSverhu);
    EXPECT_TRUE(LeftViewEmpty);
    EXPECT_TRUE(TopViewEmpty);
    for (QLabel* side : {v.ImageVidSleva, v.ImageVidSverhu}) {
        v.PopupMenu1Popup(side);
        EXPECT_FALSE(v.popSave->isEnabled());
        EXPECT_FALSE(v.popExportWord->isEnabled());
    }
    v.PopupMenu1Popup(v.ImageMainVid);
    EXPECT_TRUE(v.popSave->isEnabled());
    EXPECT_TRUE(v.popExportWord->isEnabled());
    // Setting a picture again must lower the empty flag; otherwise the menu would go on refusing a
    // view that now holds a drawing.
    v.setView(v.ImageVidSverhu, QImage(30, 30, QImage::Format_RGB32));
    EXPECT_FALSE(TopViewEmpty);
    v.PopupMenu1Popup(v.ImageVidSverhu);
    EXPECT_TRUE(v.popSave->isEnabled());
    // A cleared view still returns a 20 by 20 picture. Emptiness is therefore told by the flags
    // and not by the picture's size.
    EXPECT_EQ(v.view(v.ImageVidSleva).size(), QSize(20, 20));
}

TEST(ViewShem, ComponentsCarryTheirNames)
{
    TViewShemF v;
    // Looks the parts up by object name, which breaks if a widget is renamed or created without
    // one.
    for (const char* name : {"ImageMainVid", "ImageVidSleva", "ImageVidSverhu", "MemoTip",
                             "lblScale", "btnExport", "btnClose", "btnHelp", "PopupMenu1"})
        EXPECT_NE(v.findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Просмотр графических схем."));
    EXPECT_EQ(v.lblScale->text(), QStringLiteral("1 : 100"));
}

// The view clicked is saved, through the program's one save-picture dialog opening in the
// viewer's folder: a typed picture type's extension is kept and that type written.
TEST(ViewShem, SavingWritesTheClickedViewInTheTypeTyped)
{
    QTemporaryDir dir;
    SchemePictureDir = dir.path();
    TViewShemF v;
    // The two views differ in size and colour, so saving the wrong one fails the comparisons
    // below.
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    v.setView(v.ImageMainVid, img);
    v.setView(v.ImageVidSverhu, QImage(20, 20, QImage::Format_RGB32));
    testsupport::FileDialogSeen seen;
    // The type chosen in the dialog is bmp but the typed name ends in .png. The typed extension
    // has to win, and the answer is queued first because the save runs the dialog to its end.
    testsupport::answerNextFileDialog({}, QStringLiteral("bmp"), QStringLiteral("схема1.png"), &seen);
    v.PopupMenu1Popup(v.ImageMainVid);
    v.popSaveClick();
    EXPECT_EQ(seen.folder, dir.path());
    // Reading with the format fixed to PNG fails if bitmap data was written under a .png name.
    const QImage saved(dir.filePath(QStringLiteral("схема1.png")), "PNG");
    ASSERT_EQ(saved.size(), img.size());
    EXPECT_EQ(saved.pixelColor(20, 15), QColor(Qt::blue));
    // One file in the folder rules out a second extension being added or a copy in the other type.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("схема1.png")});
    SchemePictureDir.clear();
}

TEST(ViewShem, ExportWritesTitlesScaleAndOnlyTheViewsThatHoldADrawing)
{
    msg::Recorder recorder;
    TViewShemF v;
    v.setView(v.ImageMainVid, QImage(50, 50, QImage::Format_RGB32));
    v.ClearView(v.ImageVidSleva);
    v.ClearView(v.ImageVidSverhu);
    v.lblScale->setText(QStringLiteral("1 : 250"));
    // The report window is shared and reports are appended, so the text before the export is
    // remembered and skipped.
    const QString before = reportText();
    v.btnExportClick();
    const QString all = reportText().mid(before.size());
    EXPECT_TRUE(all.contains(QStringLiteral("Графические схемы.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Масштаб 1 : 250.")));
    EXPECT_TRUE(all.contains(QStringLiteral("Главный вид.")));
    EXPECT_FALSE(all.contains(QStringLiteral("Вид слева.")));
    EXPECT_FALSE(all.contains(QStringLiteral("Вид сверху.")));

    v.setView(v.ImageVidSverhu, QImage(50, 50, QImage::Format_RGB32));
    const QString mid = reportText();
    // Exporting a single view puts the scale into its own caption, whereas the full export above
    // writes it as a separate line.
    v.exportView(v.ImageVidSverhu);
    EXPECT_TRUE(reportText().mid(mid.size()).contains(QStringLiteral("Вид сверху (М 1 : 250).")));
}

TEST(ViewShem, AHostDrawsASoilSectionARowSectionAndAGridPlanIntoTheViewer)
{
    DrawDb db;
    const int scale = 100;
    // Main view: a rod in two-layer soil.
    Bitmap main(460, 300);
    SetSchemeFont(main);
    DrawGroundSurface(main, 30);
    DrawTwoLayerSoil(main, QStringLiteral("Песок"), QStringLiteral("300"), QStringLiteral("Глина"),
                     QStringLiteral("50"), 2, 200, 30, 400, scale);
    DrawVerticalElectrode(main, 200, 30, 300, scale, 0.016, 0.7, 5);
    // View from the left: a row section in homogeneous soil.
    Bitmap left;
    // Filled by the row section and then passed on to the plan: the left margin, the drawn length
    // and the shortened state. This keeps the view from above aligned with the section. The full
    // 12 m would take 456 pixels at 1 : 100.
    int lm = 0, px = 0;
    bool broken = false;
    DrawRowSectionHomogeneous(left, QStringLiteral("Суглинок"), QStringLiteral("100"), 0.7, 12,
                              0.04, 3, 0.016, 3, 5, scale, lm, px, broken);
    // View from above: the grid plan of the same device.
    Bitmap top(px + lm + 80, 260);
    top.image.fill(Qt::white);
    DrawGridPlanWithElectrodes(top, lm, 40, 4, 2, QColor(192, 128, 64), scale, 3, 2.5, 0.04, 0.2,
                               QStringLiteral("P"), broken, false);

    TViewShemF v;
    v.setView(v.ImageMainVid, main);
    v.setView(v.ImageVidSleva, left);
    v.setView(v.ImageVidSverhu, top);
    v.MemoTip->setPlainText(QStringLiteral("Сетка с вертикальными электродами"));
    v.lblScale->setText(QStringLiteral("1 : 100"));
    v.show();
    const QImage shot = v.grab().toImage();
    // The picture of the window is written only when this environment variable names a folder, so
    // an ordinary run leaves no file.
    const QByteArray dir = qgetenv("TOLMAR_DRAW_OUT");
    if (!dir.isEmpty())
        shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/viewer.png"));
    EXPECT_FALSE(LeftViewEmpty);
    EXPECT_FALSE(TopViewEmpty);
    EXPECT_EQ(v.view(v.ImageVidSleva).size(), left.image.size());
    v.hide();
}

TEST(ViewShem, OpeningFitsEachDrawingToItsBoxAndCtrlWheelZooms)
{
    TViewShemF viewer;
    viewer.resize(1000, 700);
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::red);
    viewer.setView(viewer.ImageMainVid, big);
    viewer.show();
    // Lets the window be shown and laid out, so that the sizes compared below are the ones on
    // screen.
    QApplication::processEvents();
    QWidget* box = viewer.ImageMainVid->parentWidget();
    EXPECT_LE(viewer.ImageMainVid->width(), box->width());
    EXPECT_LE(viewer.ImageMainVid->height(), box->height());
    // The lower bound stops a fit that shrinks the drawing far more than the box requires.
    EXPECT_GT(viewer.ImageMainVid->width(), box->width() / 2);
    EXPECT_EQ(viewer.view(viewer.ImageMainVid).size(), big.size());  // saving and reports take the drawing itself
    const double fitted = viewer.zoom(viewer.ImageMainVid);
    const double side = viewer.zoom(viewer.ImageVidSleva);

    const QPointF at(10, 10);
    // 120 is one notch of an ordinary wheel. The event is sent straight to the box around the main
    // view, and one notch with Ctrl multiplies the zoom by 1.25.
    QWheelEvent in(at, box->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &in);
    EXPECT_DOUBLE_EQ(viewer.zoom(viewer.ImageMainVid), fitted * 1.25);
    EXPECT_EQ(viewer.zoom(viewer.ImageVidSleva), side);  // only the view under the mouse
    QWheelEvent plain(at, box->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &plain);  // without Ctrl the wheel scrolls
    EXPECT_DOUBLE_EQ(viewer.zoom(viewer.ImageMainVid), fitted * 1.25);

    viewer.activateWindow();
    // The key below is handled by the window as a shortcut, which needs the window to be active
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    QTest::keyClick(&viewer, Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 returns to the fitted zoom, undoing the step made with the wheel.
    EXPECT_DOUBLE_EQ(viewer.zoom(viewer.ImageMainVid), fitted);
    viewer.hide();
}

// A scheme saved as «Векторный рисунок SVG» holds its lines, areas and texts as vectors, no
// picture of pixels (it held one embedded PNG), and looks as the view does: the turned labels of
// the dimensions, the soils' fills and the filled bands in their places. A view of pixels alone is
// offered as what it is.
TEST(ViewShem, ASchemeSavedAsSvgHoldsItsLinesAndTextsAsVectors)
{
    DrawDb db;
    QTemporaryDir dir;
    SchemePictureDir = dir.path();
    Bitmap main(460, 300);
    SetSchemeFont(main);
    DrawGroundSurface(main, 30);
    DrawTwoLayerSoil(main, QStringLiteral("Песок"), QStringLiteral("300"), QStringLiteral("Глина"), QStringLiteral("50"), 2,
                     200, 30, 400, 100);
    DrawVerticalElectrode(main, 200, 30, 300, 100, 0.016, 0.7, 5);
    Bitmap top(420, 300);
    SetSchemeFont(top);
    DrawFilledContourPlan(top, 60, 60, clWindow(), QColor(192, 128, 64), 3, 2, 100, 6, 4, 3, 0.04, 0.2, 0.3, 0.1, 0.6,
                          QStringLiteral("20"), false, false);
    TViewShemF v;
    v.setView(v.ImageMainVid, main);
    v.setView(v.ImageVidSverhu, top);
    for (QLabel* view : {v.ImageMainVid, v.ImageVidSverhu}) {
        SCOPED_TRACE(view->objectName().toStdString());
        // A view set from a Bitmap carries its recorded drawing commands along. A plain QImage has
        // none and takes the other path at the end of this test.
        const std::shared_ptr<const vec::Drawing> drawing = v.vectors(view);
        ASSERT_TRUE(drawing);
        const QString file = view->objectName() + QStringLiteral(".svg");
        testsupport::FileDialogSeen seen;
        testsupport::answerNextFileDialog({}, QStringLiteral("svg"), file, &seen);
        v.PopupMenu1Popup(view);
        v.popSaveClick();
        EXPECT_TRUE(seen.types.contains(QStringLiteral("Векторный рисунок SVG (*.svg)"))) << seen.types.join(u'|').toStdString();
        const SvgElements svg = svgElementsOf(dir.filePath(file));
        EXPECT_EQ(svg.counts.value(QStringLiteral("image")), 0);
        EXPECT_GT(svg.counts.value(QStringLiteral("path")), 10);
        // Compares the texts in their order as well, so a label that is lost, doubled or moved
        // within the drawing shows up here.
        EXPECT_EQ(svg.texts, vec::texts(*drawing));
        EXPECT_FALSE(svg.texts.isEmpty());
        QSvgRenderer renderer(dir.filePath(file));
        ASSERT_TRUE(renderer.isValid());
        const QImage shown = v.view(view);
        EXPECT_EQ(renderer.viewBox(), QRect(QPoint(), shown.size()));
        QImage drawn(shown.size(), QImage::Format_RGB32);
        // An SVG leaves unpainted places transparent, so the target needs a white ground before it
        // can be compared with the view.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        painter.end();
        // Two per cent of the 460 by 300 main view is 2760 pixels. That leaves room for
        // differences in rendering text and edges, but not for a missing soil fill.
        EXPECT_LT(svgPixelsApart(shown, drawn), 0.02);
        if (const QByteArray out = qgetenv("TOLMAR_DRAW_OUT"); !out.isEmpty()) {
            drawn.save(QString::fromLocal8Bit(out) + u'/' + view->objectName() + QStringLiteral("-svg.png"));
            shown.save(QString::fromLocal8Bit(out) + u'/' + view->objectName() + QStringLiteral(".png"));
        }
    }
    // Pixels from elsewhere: SVG only as a picture of pixels.
    v.setView(v.ImageVidSleva, QImage(30, 30, QImage::Format_RGB32));
    testsupport::FileDialogSeen seen;
    testsupport::answerNextFileDialog({}, QStringLiteral("svg"), QStringLiteral("side.svg"), &seen);
    v.PopupMenu1Popup(v.ImageVidSleva);
    v.popSaveClick();
    EXPECT_TRUE(seen.types.contains(QStringLiteral("Рисунок SVG, точечный (*.svg)"))) << seen.types.join(u'|').toStdString();
    EXPECT_FALSE(seen.types.join(u'|').contains(QStringLiteral("Векторный")));
    SchemePictureDir.clear();
}
