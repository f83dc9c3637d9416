#pragma once
// The selection of the report document: everything a report types goes through here.
// Like a word processor's selection, it carries a character format that applies to the
// runs typed after it, and text always goes after the selection, never over it.
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>

class QTextDocument;
class QTextEdit;

class ReportWriter {
public:
    // Widest picture in pixels (the text width of an A4 page at 96 dpi); wider ones are scaled down.
    static constexpr int kMaxPictureWidth = 623;
    // Tallest picture in pixels: an A4 page's text at 96 dpi (971) less the room its line takes
    // beside it, so that a picture is never cut at a page's foot.
    static constexpr int kMaxPictureHeight = 950;

    // Writes at the end of `document`.
    explicit ReportWriter(QTextDocument* document);
    // Writes at the edit's selection and keeps the edit's cursor in step, while the view stays
    // on the line where this writer began (a report's title), not on the end of what it wrote.
    // `writing` is kept while the writer or a copy of it lives: its end is the report's end.
    explicit ReportWriter(QTextEdit* edit, std::shared_ptr<void> writing = {});

    // Text in the current format; "\r", "\n" and "\r\n" become paragraph breaks.
    void insertText(const QString& text);
    void newParagraph();

    // Character format of the following runs.
    void setFontName(const QString& family);
    void setFontSize(double points);
    void setBold(bool on);
    void setItalic(bool on);
    void setSubscript(bool on);    // switches superscript off when on
    void setSuperscript(bool on);  // switches subscript off when on
    void setFont(const QString& family, double points, bool bold, bool italic);
    QTextCharFormat format() const { return format_; }

    // Alignment of the current paragraph; new paragraphs inherit it.
    void setAlignment(Qt::Alignment alignment);
    void alignLeft() { setAlignment(Qt::AlignLeft); }
    void alignCenter() { setAlignment(Qt::AlignHCenter); }

    // An inline picture embedded in the document (not linked to any file), placed at its size
    // in device-independent pixels: a print-resolution image keeps all its pixels for paper.
    // `altText` says what it shows, for a reader of the saved document that has no picture.
    void insertPicture(const QImage& image, const QString& altText = {});
    // The picture of a file, `pixelRatio` image pixels to a layout pixel; false (and nothing
    // inserted) when it cannot be read.
    bool insertPictureFile(const QString& path, double pixelRatio = 1.0);

    // A table of text cells (the first row usually the header); the selection is left
    // inside the table, so moveDown(1) steps to the line below it.
    void insertTable(const QList<QStringList>& rows);

    void collapseToEnd();
    void collapseToStart();
    // Down by paragraphs; out of a table in one step. Stays at the end of the last paragraph.
    void moveDown(int count = 1);

    QTextCursor cursor() const { return cursor_; }

private:
    void sync();
    void showStart();
    void collapse();
    void insertRun(const QString& text);

    QTextCursor cursor_;
    QTextCharFormat format_;
    QPointer<QTextEdit> edit_;
    int start_ = 0;  // where the writer began in the edit's document
    std::shared_ptr<void> writing_;
};
