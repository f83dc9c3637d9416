/*
 * Draws the pictures of a text document that are shown smaller than their own size from a smoothly
 * scaled copy. The object takes the place of the layout's image handler and keeps that handler for
 * sizes and for the pictures it does not scale itself. Scaled copies are cached between paints.
 */
#include "SmoothPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

void SmoothPictures::install(QTextDocument* document)
{
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    QTextObjectInterface* plain = layout->handlerForObject(QTextFormat::ImageObject);
    // A second install on the same layout stops here, so handlers are not stacked on one another.
    if (!plain || dynamic_cast<SmoothPictures*>(plain)) return;
    layout->registerHandler(QTextFormat::ImageObject, new SmoothPictures(layout, plain));
}

SmoothPictures::SmoothPictures(QObject* parent, QTextObjectInterface* plain)
    : QObject(parent), plainObject_(dynamic_cast<QObject*>(plain)), plain_(plain)
{
}

QSizeF SmoothPictures::intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format)
{
    return plainObject_ ? plain_->intrinsicSize(doc, posInDocument, format) : QSizeF();
}

void SmoothPictures::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                                const QTextFormat& format)
{
    const QVariant held = doc->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
    QImage image = held.value<QImage>();
    if (image.isNull() && held.canConvert<QPixmap>()) image = held.value<QPixmap>().toImage();
    // The device pixels the picture covers (a rotated painter is left to Qt).
    const QTransform& device = painter->deviceTransform();
    const QSize pixels = device.mapRect(rect).size().toSize();
    // With a scale of 1.5, a 600x400 rect covers 900x600 device pixels: a 1200x800 picture is
    // scaled here, an 800x500 one is not.
    const bool smaller = !image.isNull() && !pixels.isEmpty() && device.type() <= QTransform::TxScale
                         && (image.width() > pixels.width() || image.height() > pixels.height());
    if (!smaller) {
        if (plainObject_) plain_->drawObject(painter, rect, doc, posInDocument, format);
        return;
    }
    const QString key = QStringLiteral("%1 %2x%3").arg(image.cacheKey()).arg(pixels.width()).arg(pixels.height());
    QImage shown;
    if (const QImage* cached = scaled_.object(key)) {
        shown = *cached;
    } else {
        shown = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The cost is in KiB, at least 1; the cache may delete an entry costlier than its limit at
        // once, so `shown` is kept apart for drawing.
        scaled_.insert(key, new QImage(shown), std::max<qsizetype>(1, shown.sizeInBytes() / 1024));
    }
    painter->drawImage(rect, shown);
}
