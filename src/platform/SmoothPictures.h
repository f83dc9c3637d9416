#pragma once
// The report window shows its formula pictures, drawn at print resolution, four times smaller.
// Scaled by picking pixels, a thin stroke falls between the pixels picked and "+" reads "|";
// this handler draws each picture averaged down to the screen pixels it covers.
#include <QCache>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTextObjectInterface>

class QTextDocument;

class SmoothPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // From now on the layout of `document` draws its pictures so.
    static void install(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

private:
    SmoothPictures(QObject* parent, QTextObjectInterface* plain);

    QPointer<QObject> plainObject_;           // Qt's own handler: sizes, and pictures not scaled down
    QTextObjectInterface* plain_ = nullptr;
    QCache<QString, QImage> scaled_{32 * 1024};  // KiB of pictures as shown
};
