#include "ReportPages.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace reportpages {

namespace {

// Each fragment of the document, tables' cells included, in order (a block's iterator walks
// every block of every frame).
template <class Change>
void reportPagesEachFragment(QTextDocument& document, Change change)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) change(it.fragment());
}

void reportPagesMerge(QTextDocument& document, const QTextFragment& fragment, const QTextCharFormat& format)
{
    QTextCursor c(&document);
    c.setPosition(fragment.position());
    c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
    c.mergeCharFormat(format);
}

// A paragraph whose first line the layout moved to the next page (a picture that does not fit the
// rest of a page) begins that page: laid out so, it still began on the page before and was drawn
// at that page's foot as well.
void reportPagesBreakBeforeMovedLines(QTextDocument& document)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const double page = document.pageSize().height();
    if (!(page > 0)) return;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        // A table's rows are moved to the next page by the layout whole.
        if (!lines || lines->lineCount() == 0 || QTextCursor(block).currentFrame() != document.rootFrame()) continue;
        const QRectF box = layout->blockBoundingRect(block);
        const double first = box.top() + lines->lineAt(0).y();
        // The layout's own positions are in 64ths of a pixel: a line moved to a page's top may lie
        // a fraction above it.
        if (std::floor((first + 0.5) / page) <= std::floor((box.top() + 0.5) / page)) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

}  // namespace

QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(30, 20, 15, 20), QPageLayout::Millimeter);
}

double textWidth(const QPageLayout& layout, double dpi)
{
    // In millimetres: a layout in inches keeps two decimals (6,5 in for 165 mm).
    return layout.paintRect(QPageLayout::Millimeter).width() / 25.4 * dpi;
}

double pictureHeight(const QPageLayout& layout, double dpi)
{
    return layout.paintRect(QPageLayout::Millimeter).height() / 25.4 * dpi - 21 * dpi / 96;
}

void fitPictures(QTextDocument& document, double width, double height)
{
    struct Wide {
        QTextFragment fragment;
        QTextImageFormat format;
    };
    QList<Wide> wide;
    reportPagesEachFragment(document, [&](const QTextFragment& f) {
        if (!f.charFormat().isImageFormat()) return;
        QTextImageFormat image = f.charFormat().toImageFormat();
        double w = image.width(), h = image.height();
        if (!(w > 0)) {
            // A picture without its size is shown at the size of its pixels.
            const QImage pixels = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            if (pixels.isNull()) return;
            const QSizeF natural = pixels.deviceIndependentSize();
            w = natural.width();
            h = h > 0 ? h : natural.height();
        } else if (!(h > 0)) {
            const QImage pixels = document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            h = pixels.isNull() ? w : w * pixels.height() / std::max(1, pixels.width());
        }
        const double scale = std::min(width / w, height / h);
        if (scale >= 1) return;
        image.setWidth(w * scale);
        image.setHeight(h * scale);
        wide.append({f, image});
    });
    for (const Wide& w : wide) reportPagesMerge(document, w.fragment, w.format);
}

std::unique_ptr<QTextDocument> pagedCopy(const QTextDocument& document, const QPageLayout& layout)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    // Without a paint device of its own a document is laid out in pixels of the screen's logical
    // resolution, as a picture's size is counted, and printing scales that to the printer's.
    const double dpi = QImage(1, 1, QImage::Format_RGB32).logicalDpiX();
    const QRectF text = layout.paintRect(QPageLayout::Millimeter);
    const double width = textWidth(layout, dpi), height = text.height() / 25.4 * dpi;
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    root.setMargin(0);
    copy->rootFrame()->setFrameFormat(root);
    copy->setDocumentMargin(0);
    copy->setPageSize(QSizeF(width, height));
    fitPictures(*copy, width, pictureHeight(layout, dpi));
    reportPagesBreakBeforeMovedLines(*copy);
    return copy;
}

void print(const QTextDocument& document, QPagedPaintDevice* device, const QPageLayout& layout)
{
    const std::unique_ptr<QTextDocument> copy = pagedCopy(document, layout);
    QPainter p(device);
    if (!p.isActive()) return;
    const QSizeF page = copy->pageSize();
    // The copy's pixels on the device's: its page is the device's paint area.
    p.scale(device->width() / page.width(), device->height() / page.height());
    QAbstractTextDocumentLayout* pages = copy->documentLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    const double dpi = page.width() / (layout.paintRect(QPageLayout::Millimeter).width() / 25.4);
    for (int n = 0; n < copy->pageCount(); ++n) {
        if (n > 0) device->newPage();
        const QRectF view(0, n * page.height(), page.width(), page.height());
        p.save();
        p.translate(0, -view.top());
        // The layout draws every line the clip touches whole, a picture beginning the next page too.
        p.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // A pixel inside the page: a paragraph that begins the next page lies a fraction above
        // it in the layout's 64ths of a pixel, and would be drawn into this page's foot.
        context.clip = view.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        pages->draw(&p, context);
        p.restore();
        // The number in the middle of the lower margin, flush with the text's right edge, in the
        // copy's pixels as its text is.
        const QString number = QString::number(n + 1);
        QFont font = copy->defaultFont();
        font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * dpi / 72))));
        p.setFont(font);
        const QFontMetricsF metrics(font);
        const double y = page.height() + margins.bottom() / 25.4 * dpi / 2 + metrics.ascent() / 2;
        p.drawText(QPointF(page.width() - metrics.horizontalAdvance(number), y), number);
    }
}

std::unique_ptr<QTextDocument> namedFontsCopy(const QTextDocument& document)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    const QFont font = document.defaultFont();
    struct Unnamed {
        QTextFragment fragment;
        QTextCharFormat format;
    };
    QList<Unnamed> unnamed;
    reportPagesEachFragment(*copy, [&](const QTextFragment& f) {
        const QTextCharFormat own = f.charFormat();
        QTextCharFormat add;
        if (own.fontFamilies().toStringList().value(0).isEmpty()) add.setFontFamilies(QStringList{font.family()});
        if (!own.hasProperty(QTextFormat::FontPointSize) && !own.hasProperty(QTextFormat::FontPixelSize) && font.pointSizeF() > 0)
            add.setFontPointSize(font.pointSizeF());
        if (!add.properties().isEmpty()) unnamed.append({f, add});
    });
    for (const Unnamed& u : unnamed) reportPagesMerge(*copy, u.fragment, u.format);
    // A paragraph's own character format too (an empty paragraph's, the one a picture's run
    // falls back on).
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        if (!block.charFormat().fontFamilies().toStringList().value(0).isEmpty()) continue;
        QTextCharFormat add;
        add.setFontFamilies(QStringList{font.family()});
        QTextCursor(block).mergeBlockCharFormat(add);
    }
    return copy;
}

}  // namespace reportpages
