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

void fitPictures(QTextDocument& document, double width)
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
        if (w <= width) return;
        image.setWidth(width);
        image.setHeight(h * width / w);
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
    fitPictures(*copy, width);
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
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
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
