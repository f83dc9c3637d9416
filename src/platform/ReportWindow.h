#pragma once
// The report document: the program's own window in which every report is written.
// Reports append at its selection; the user saves the document (.docx, .odt, .pdf) or
// prints it. Closing the window closes the document; the next report opens a new one.
#include "ReportWriter.h"

#include <QMainWindow>
#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;

// The file name a report of the calculation `name` is offered under: without invisible and
// control characters and those no file name takes, within the 255 bytes a file system allows.
QString ReportFileName(const QString& name, const QString& suffix);

class ReportWindow : public QMainWindow {
    Q_OBJECT
public:
    // The one window of the run, created on first use.
    static ReportWindow& instance();
    // What every report begins with: the window shown, a document made when none is open,
    // and a writer at the document's selection.
    static ReportWriter connectDocument();
    // For the program's exit: closes the window and its document if they exist (asking to
    // save a changed document); false when the user cancels.
    static bool closeIfOpen();

    bool hasDocument() const { return document_ != nullptr; }
    void ensureDocument();
    QTextDocument* document() const { return document_; }
    QTextEdit* editor() const { return edit_; }

    // Writes the document in the format of the file's extension (.docx, .odt or .pdf).
    bool saveTo(const QString& path, QString* error = nullptr) const;
    // Prints the document as the print dialog set the printer up; false with the reason when a
    // file printed to or the printer failed.
    bool printTo(QPrinter& printer, QString* error = nullptr) const;
    // Asks to save a changed document (Да saves it); false when the user cancels or the save
    // fails. Closes nothing.
    bool mayCloseDocument();
    // Asks as mayCloseDocument() and closes the document; false when the user cancels.
    bool closeDocument();
    // Empties the document after the user confirms.
    void clearDocument();
    // The name the save dialog offers: the saved calculation's name when the report has one.
    void setSuggestedName(const QString& name) { suggestedName_ = name; }
    // The file the save dialog offers: the suggested name (or "Отчет") in the last folder used.
    QString suggestedPath() const;

    void setVisible(bool visible) override;

public slots:
    // The save dialog; true when the document was saved.
    bool saveAs();
    void print();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit ReportWindow(QWidget* parent = nullptr);
    void buildMenus();
    // At the first showing: no larger than the screen's free room, in its middle.
    void placeOnScreen();
    void discardDocument();
    // Held by the writers of a report: the undo history is off until the last of them ends.
    std::shared_ptr<void> startWriting();

    QTextEdit* edit_ = nullptr;
    QTextDocument* document_ = nullptr;
    QTextDocument* placeholder_ = nullptr;  // shown while no document is open
    QString suggestedName_;
    int writing_ = 0;  // reports being written
};
