#include "ReportWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

// Each picture gets a resource name of its own within the run.
QUrl nextPictureName()
{
    static int counter = 0;
    return QUrl(QStringLiteral("report-picture:%1").arg(++counter));
}

// Reports repeat their general formulas: a picture equal to one the document holds is that
// resource again (stored once, saved once). Per document, the names of its pictures by a hash
// of their pixels.
QString reportPictureName(QTextDocument* doc, const QImage& image)
{
    static QHash<QTextDocument*, QMultiHash<size_t, QString>> documents;
    if (!documents.contains(doc)) QObject::connect(doc, &QObject::destroyed, [doc] { documents.remove(doc); });
    QMultiHash<size_t, QString>& names = documents[doc];
    const size_t key = qHashBits(image.constBits(), size_t(image.sizeInBytes()), size_t(image.width()));
    for (auto it = names.constFind(key); it != names.cend() && it.key() == key; ++it) {
        // A cleared document no longer holds it.
        const QImage held = doc->resource(QTextDocument::ImageResource, QUrl(*it)).value<QImage>();
        if (held == image && held.devicePixelRatio() == image.devicePixelRatio()) return *it;
    }
    const QUrl url = nextPictureName();
    doc->addResource(QTextDocument::ImageResource, url, image);
    names.insert(key, url.toString());
    return url.toString();
}

// The font of a run, without the picture properties when the run is a picture.
QTextCharFormat runFormat(QTextCharFormat format)
{
    for (int property : {int(QTextFormat::ObjectType), int(QTextFormat::ImageName), int(QTextFormat::ImageWidth),
                         int(QTextFormat::ImageHeight), int(QTextFormat::ImageQuality)})
        format.clearProperty(property);
    return format;
}

}  // namespace

ReportWriter::ReportWriter(QTextDocument* document) : cursor_(document)
{
    cursor_.movePosition(QTextCursor::End);
    format_ = runFormat(cursor_.charFormat());
}

ReportWriter::ReportWriter(QTextEdit* edit, std::shared_ptr<void> writing)
    : cursor_(edit->textCursor()), edit_(edit), writing_(std::move(writing))
{
    // Typing carries on in the format of the text before the selection.
    format_ = runFormat(cursor_.charFormat());
    start_ = cursor_.selectionEnd();  // text goes after the selection
}

void ReportWriter::sync()
{
    if (!edit_) return;
    edit_->setTextCursor(cursor_);  // scrolls to the cursor
    showStart();
}

void ReportWriter::showStart()
{
    // Everything is written after the start, so the text before it, and the start's place, stay.
    QTextDocument* doc = edit_->document();
    const QTextBlock block = doc->findBlock(start_);
    if (!block.isValid() || !doc->documentLayout()) return;
    double top = doc->documentLayout()->blockBoundingRect(block).top();
    if (const QTextLayout* layout = block.layout())
        if (const QTextLine line = layout->lineForTextPosition(start_ - block.position()); line.isValid()) top += line.y();
    QScrollBar* bar = edit_->verticalScrollBar();
    bar->setValue(std::min(int(top), bar->maximum()));
}

void ReportWriter::collapseToEnd()
{
    collapse();
    sync();
}

// Where a writing syncs once it is done: the edit is shown the cursor once, not twice.
void ReportWriter::collapse() { cursor_.setPosition(cursor_.selectionEnd()); }

void ReportWriter::collapseToStart()
{
    cursor_.setPosition(cursor_.selectionStart());
    sync();
}

void ReportWriter::insertRun(const QString& text)
{
    if (!text.isEmpty()) cursor_.insertText(text, format_);
}

void ReportWriter::insertText(const QString& text)
{
    collapse();
    QString run;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator) {
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            insertRun(run);
            run.clear();
            cursor_.insertBlock(cursor_.blockFormat(), format_);
        } else {
            run += ch;
        }
    }
    insertRun(run);
    sync();
}

void ReportWriter::newParagraph() { insertText(QStringLiteral("\r")); }

void ReportWriter::setFontName(const QString& family) { format_.setFontFamilies(QStringList{family}); }
void ReportWriter::setFontSize(double points) { format_.setFontPointSize(points); }
void ReportWriter::setBold(bool on) { format_.setFontWeight(on ? QFont::Bold : QFont::Normal); }
void ReportWriter::setItalic(bool on) { format_.setFontItalic(on); }

void ReportWriter::setSubscript(bool on)
{
    if (on)
        format_.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (format_.verticalAlignment() == QTextCharFormat::AlignSubScript)
        format_.setVerticalAlignment(QTextCharFormat::AlignNormal);
}

void ReportWriter::setSuperscript(bool on)
{
    if (on)
        format_.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format_.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        format_.setVerticalAlignment(QTextCharFormat::AlignNormal);
}

void ReportWriter::setFont(const QString& family, double points, bool bold, bool italic)
{
    setFontName(family);
    setFontSize(points);
    setBold(bold);
    setItalic(italic);
    collapseToEnd();
}

void ReportWriter::setAlignment(Qt::Alignment alignment)
{
    QTextBlockFormat block;
    block.setAlignment(alignment);
    cursor_.mergeBlockFormat(block);
    sync();
}

void ReportWriter::insertPicture(const QImage& image, const QString& altText)
{
    if (image.isNull()) return;
    collapse();
    const QString name = reportPictureName(cursor_.document(), image);
    QTextImageFormat picture;
    picture.setName(name);
    const QSizeF size = image.deviceIndependentSize();
    const double scale = std::min({1.0, kMaxPictureWidth / size.width(), kMaxPictureHeight / size.height()});
    picture.setWidth(size.width() * scale);
    picture.setHeight(size.height() * scale);
    // Keep the run's font on the picture so the text after it continues unchanged.
    picture.merge(format_);
    picture.setObjectType(QTextFormat::ImageObject);
    if (!altText.isEmpty()) {
        picture.setProperty(QTextFormat::ImageAltText, altText);
        picture.setProperty(QTextFormat::ImageTitle, altText);
    }
    cursor_.insertImage(picture);
    sync();
}

bool ReportWriter::insertPictureFile(const QString& path, double pixelRatio)
{
    QImage image(path);
    if (image.isNull()) return false;
    image.setDevicePixelRatio(std::max(1.0, pixelRatio));
    insertPicture(image);
    return true;
}

void ReportWriter::insertTable(const QList<QStringList>& rows)
{
    int columns = 0;
    for (const QStringList& row : rows) columns = std::max(columns, int(row.size()));
    if (rows.isEmpty() || columns == 0) return;
    collapse();
    QTextTableFormat table;
    table.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table.setBorder(1);
    table.setCellSpacing(0);
    table.setCellPadding(2);
    table.setBorderCollapse(true);
    QTextTable* t = cursor_.insertTable(int(rows.size()), columns, table);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            QTextCursor cell = t->cellAt(r, c).firstCursorPosition();
            QTextBlockFormat left;
            left.setAlignment(Qt::AlignLeft);
            cell.mergeBlockFormat(left);
            cell.insertText(rows[r][c], format_);
        }
    cursor_ = t->firstCursorPosition();
    sync();
}

void ReportWriter::moveDown(int count)
{
    collapse();
    for (int i = 0; i < count; ++i) {
        if (QTextTable* table = cursor_.currentTable()) {
            // The paragraph right after the table (a document always has one there).
            cursor_.setPosition(table->lastPosition() + 1);
        } else if (!cursor_.movePosition(QTextCursor::NextBlock)) {
            cursor_.movePosition(QTextCursor::EndOfBlock);
            break;
        }
    }
    sync();
}
