#pragma once
// A checksum of pictures, to pin drawings pixel for pixel: 64-bit FNV-1a over each image's
// size and its pixels as ARGB32, in hex; and the checksums pinned in a file.
#include "Canvas.h"
#include "SchemeBase.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace testsupport {

inline QString imageChecksum(const std::vector<QImage>& images)
{
    quint64 h = 14695981039346656037ull;
    const auto add = [&h](const uchar* p, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    for (const QImage& image : images) {
        const QImage im = image.convertToFormat(QImage::Format_ARGB32);
        const int size[2] = {im.width(), im.height()};
        add(reinterpret_cast<const uchar*>(size), sizeof size);
        for (int y = 0; y < im.height(); ++y) add(im.constScanLine(y), qsizetype(im.width()) * 4);
    }
    return QString::number(h, 16);
}

// The pinned checksums of a file of the source tree (relative to it): a line each, the
// picture's name and its checksum separated by a tab.
inline QMap<QString, QString> pinnedChecksums(const QString& file)
{
    QMap<QString, QString> pins;
    QFile f(sourceDir() + u'/' + file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return pins;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u'\t');
        if (parts.size() == 2) pins.insert(parts[0], parts[1]);
    }
    return pins;
}

// The scheme font as this machine draws it: the pinned pictures hold text, so another font
// build would change every checksum without a fault in the drawing. A pinned file carries this
// under the name "font"; a test whose font differs is skipped rather than failed.
inline QString schemeFontChecksum()
{
    draw::Bitmap bm(200, 40);
    draw::SetSchemeFont(bm);
    draw::textOut(bm, 2, 2, QStringLiteral("0123456789 Ом м, S"));
    return imageChecksum({bm.image});
}

inline bool fontDrawsAsPinned(const QMap<QString, QString>& pins)
{
    return pins.value(QStringLiteral("font")) == schemeFontChecksum();
}

}  // namespace testsupport
