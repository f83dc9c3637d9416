/*
 * Builds a whole PNG in memory from an image's rows. A one-channel grey stream is tried first; the
 * first pixel whose red, green and blue differ abandons it, and the picture is compressed again
 * from its top row as RGB. Rows go to zlib one at a time through a single reused buffer, so no
 * converted copy of the picture is held. An empty array is the failure signal passed up to the
 * caller.
 */
#include "QuickPng.h"

#include <QtEndian>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace quickpng {
namespace {

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    uchar length[4];
    qToBigEndian(quint32(data.size()), length);
    out.append(reinterpret_cast<const char*>(length), 4);
    // Taken after the length is written, because a chunk's checksum covers its type and data but
    // not its length.
    const qsizetype at = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(out.constData() + at),
                            uInt(out.size() - at));
    uchar sum[4];
    qToBigEndian(quint32(crc), sum);
    out.append(reinterpret_cast<const char*>(sum), 4);
}

QByteArray bigEndian32(std::initializer_list<quint32> values)
{
    QByteArray bytes;
    for (quint32 v : values) {
        uchar b[4];
        qToBigEndian(v, b);
        bytes.append(reinterpret_cast<const char*>(b), 4);
    }
    return bytes;
}

// One row in PNG order after its filter byte (0: none); false when an RGB32 pixel is not grey
// while `grey` rows are asked for.
bool quickPngRow(const QImage& image, int y, bool grey, uchar* to)
{
    *to++ = 0;
    const int width = image.width();
    if (image.format() == QImage::Format_Grayscale8) {
        // Copies the width, not the stored line: QImage pads lines to 4 bytes, so 5 grey pixels
        // occupy 8.
        memcpy(to, image.constScanLine(y), size_t(width));
        return true;
    }
    const QRgb* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    if (grey) {
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x];
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return false;
            to[x] = uchar(qRed(p));
        }
        return true;
    }
    for (int x = 0; x < width; ++x) {
        const QRgb p = from[x];
        to[3 * x] = uchar(qRed(p));
        to[3 * x + 1] = uchar(qGreen(p));
        to[3 * x + 2] = uchar(qBlue(p));
    }
    return true;
}

// The zlib stream of the rows; empty when a grey stream meets a colour.
QByteArray quickPngData(const QImage& image, bool grey)
{
    const int channels = grey ? 1 : 3;
    // The extra byte holds the filter type: 100 pixels need 101 bytes in grey, 301 in RGB.
    std::vector<uchar> row(size_t(image.width()) * size_t(channels) + 1);
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    QByteArray out;
    // Room for zlib's worst case, so the doubling in the loop is only a fallback.
    out.resize(qsizetype(deflateBound(&z, uLong(row.size()) * uLong(image.height()))) + 64);
    bool ok = true;
    for (int y = 0; ok && y < image.height(); ++y) {
        if (!quickPngRow(image, y, grey, row.data())) {
            ok = false;
            break;
        }
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == image.height() ? Z_FINISH : Z_NO_FLUSH;
        for (;;) {
            if (qsizetype(z.total_out) == out.size()) out.resize(out.size() * 2);
            // Worked out again on each turn from total_out, since a resize may move the buffer.
            z.next_out = reinterpret_cast<Bytef*>(out.data()) + z.total_out;
            z.avail_out = uInt(out.size() - qsizetype(z.total_out));
            const int status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR) {
                ok = false;
                break;
            }
            // Before the last row, input used up with output room left means zlib needs no further
            // call. The last row goes on until Z_STREAM_END, or the stream would lack its closing
            // checksum.
            if (flush == Z_FINISH ? status == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0) break;
        }
    }
    const qsizetype written = qsizetype(z.total_out);
    deflateEnd(&z);
    if (!ok) return {};
    out.resize(written);
    return out;
}

}  // namespace

QByteArray encode(const QImage& image)
{
    if (image.isNull() || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_Grayscale8))
        return {};
    bool grey = true;
    QByteArray data = quickPngData(image, grey);
    // A finished zlib stream always has a header and checksum, so empty can only mean failure: a
    // colour met, or zlib itself.
    if (data.isEmpty()) {
        grey = false;
        data = quickPngData(image, grey);
        if (data.isEmpty()) return {};
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header = bigEndian32({quint32(image.width()), quint32(image.height())});
    header.append(char(8));             // bits per sample
    header.append(char(grey ? 0 : 2));  // grey or RGB
    header.append(3, char(0));          // deflate, adaptive filtering, no interlace
    appendChunk(png, "IHDR", header);
    // The resolution is written only when both axes have one, and before IDAT as PNG requires; 96
    // dpi is about 3780 dots per metre.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray dpi = bigEndian32({quint32(image.dotsPerMeterX()), quint32(image.dotsPerMeterY())});
        dpi.append(char(1));  // per metre
        appendChunk(png, "pHYs", dpi);
    }
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    return png;
}

}  // namespace quickpng
