#include "ReportWindow.h"

#include "DocxWriter.h"
#include "FileDialogs.h"
#include "FileWrite.h"
#include "HelpWindow.h"
#include "MenuKeys.h"
#include "Messages.h"
#include "OdtWriter.h"
#include "PrintToFile.h"
#include "ProgramEnd.h"
#include "ProgramFolders.h"
#include "ReportPages.h"
#include "ScreenFit.h"
#include "SmoothPictures.h"
#include "UserSettings.h"
#include "VisibleText.h"
#include "WindowOwners.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QMenuBar>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString kDocxFilter = QStringLiteral("Документ Word (*.docx)");
const QString kOdtFilter = QStringLiteral("Документ OpenDocument (*.odt)");
const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");
const QString kFolderKey = QStringLiteral("report/folder");
constexpr int kReportHelpContext = 915;

QFont reportFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    return font;
}

// The document in a file's format, made in memory whole before anything is written: `write`
// fills the device (the PDF engine closes its device, which a file written in place of another
// refuses). Empty when the document could not be converted.
QByteArray reportBytes(const std::function<bool(QIODevice*)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer)) return {};
    return bytes;
}

// Writes the made document as the file `path`; an earlier file of that name is replaced only by a
// whole one. False with the cause.
bool writeReportFile(const QString& path, const QByteArray& bytes, QString* why)
{
    if (bytes.isEmpty()) {
        *why = QStringLiteral("документ не удалось преобразовать в этот формат");
        return false;
    }
    return filewrite::replace(path, bytes, why);
}

bool writePdf(const QTextDocument& document, QIODevice* device, const QPageLayout& layout = reportpages::a4Layout())
{
    QPdfWriter pdf(device);
    pdf.setPageLayout(layout);
    pdf.setCreator(QStringLiteral("Tolmar ZU 3.2"));
    reportpages::print(document, &pdf, layout);
    return true;
}

}  // namespace

QString ReportFileName(const QString& name, const QString& suffix)
{
    // Invisible characters go (a right-to-left override shows "abc\u202Efdp.exe" as "abcexe.pdf"),
    // spacing ones become spaces, and those a file name cannot take on any system "_".
    QString clean;
    for (const QChar c : VisibleText(name))
        clean += c.isSpace() ? QChar(u' ') : QStringLiteral("\\/:*?\"<>|").contains(c) ? QChar(u'_') : c;
    clean = clean.simplified();
    // No hidden file and no trailing dot (Windows drops it): "земли." + ".docx" is "земли.docx".
    const auto trim = [](QString& text) {
        while (text.startsWith(u'.') || text.startsWith(u' ')) text.remove(0, 1);
        while (text.endsWith(u'.') || text.endsWith(u' ')) text.chop(1);
    };
    trim(clean);
    // A file system takes 255 bytes of a name, and the file written in its place until the report is
    // whole adds a few: whole characters (with their accents) up to what both take.
    const qsizetype room = filewrite::kNameBytes - (suffix.toUtf8().size() + 1);
    if (clean.toUtf8().size() > room) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, clean);
        qsizetype cut = 0, bytes = 0;
        for (qsizetype at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
            bytes += QStringView(clean).mid(cut, at - cut).toUtf8().size();
            if (bytes > room) break;
            cut = at;
        }
        clean.truncate(cut);
        trim(clean);
    }
    if (clean.isEmpty()) clean = QStringLiteral("Отчет");
    return clean + u'.' + suffix;
}

namespace {
QPointer<ReportWindow> g_window;  // lives until exit, like every window
}

ReportWindow& ReportWindow::instance()
{
    if (!g_window) g_window = new ReportWindow;
    return *g_window;
}

bool ReportWindow::closeIfOpen()
{
    if (!g_window) return true;
    if (!g_window->closeDocument()) return false;
    g_window->hide();
    return true;
}

ReportWriter ReportWindow::connectDocument()
{
    ReportWindow& window = instance();
    window.ensureDocument();
    if (QWidget* asking = QApplication::activeWindow(); asking && asking != &window) windowowners::setOpener(&window, asking);
    // Owned by no form, it stays usable (save, print, scroll) beside the modal form that writes it.
    window.show();
    window.raise();
    window.activateWindow();
    // Where the user clicked or selected marks nothing to write at. A report goes after what the
    // document holds, never into the middle of another one (it took the bold and the centring of
    // a title clicked into).
    const bool within = window.writing_ > 0;  // a report written inside another goes on with it
    std::shared_ptr<void> writing = window.startWriting();
    QTextCursor end(window.edit_->document());
    end.movePosition(QTextCursor::End);
    // It begins in a paragraph of its own: what the user typed or pasted at the end keeps its
    // text and format (a title glued onto " ENDTEXT" took it into its centred bold line).
    if (!within && end.block().length() > 1) {
        end.insertBlock(QTextBlockFormat(), QTextCharFormat());
    } else if (!within) {
        end.setBlockFormat(QTextBlockFormat());
        end.setBlockCharFormat(QTextCharFormat());
    }
    window.edit_->setTextCursor(end);
    return ReportWriter(window.edit_, std::move(writing));
}

std::shared_ptr<void> ReportWindow::startWriting()
{
    // A report is no edit of the user's, to be undone run by run (Ctrl+Z took its last line):
    // written with the history off, it leaves the history empty, also after a report written
    // inside another.
    struct Writing {
        QPointer<ReportWindow> window;
        ~Writing()
        {
            if (window && --window->writing_ == 0 && window->document_) window->document_->setUndoRedoEnabled(true);
        }
    };
    if (writing_++ == 0) document_->setUndoRedoEnabled(false);
    auto writing = std::make_shared<Writing>();
    writing->window = this;
    return writing;
}

ReportWindow::ReportWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QStringLiteral("Отчет - Tolmar ZU 3.2"));
    windowowners::keepOverProgram(this);
    edit_ = new QTextEdit(this);
    edit_->setObjectName(QStringLiteral("ReportEdit"));
    placeholder_ = new QTextDocument(this);
    edit_->setDocument(placeholder_);
    edit_->setReadOnly(true);
    setCentralWidget(edit_);
    buildMenus();
    help::bind(this, kReportHelpContext);  // F1: the page of this window, its menu, saving and printing
    resize(800, 700);  // placeOnScreen() fits it to the screen when it first shows
    // The program ends only once this window agreed; a document the user chose not to save goes
    // only when every other window agreed too.
    programend::add(
        this, [this] { return mayCloseDocument(); },
        [this] {
            discardDocument();
            hide();
        });
}

void ReportWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("menuFile"));
    menukeys::addLatinKey(menuBar(), file, QKeySequence(Qt::ALT | Qt::Key_F));  // "File" on a Latin layout
    QAction* save = file->addAction(QStringLiteral("&Сохранить как..."), this, &ReportWindow::saveAs);
    save->setObjectName(QStringLiteral("actSaveAs"));
    // Qt gives "Save as" its keys under GNOME and KDE only; the program's keys act on every desktop.
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QAction* print = file->addAction(QStringLiteral("&Печать..."), this, &ReportWindow::print);
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addSeparator();
    QAction* clear = file->addAction(QStringLiteral("&Очистить документ"), this, &ReportWindow::clearDocument);
    clear->setObjectName(QStringLiteral("actClear"));
    QAction* close = file->addAction(QStringLiteral("&Закрыть"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("actClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));  // as a dialog closes
    // Ctrl+Y redoes as Ctrl+Shift+Z does, on every desktop (Qt gives it to Windows and KDE only).
    auto* redo = new QAction(this);
    redo->setObjectName(QStringLiteral("actRedo"));
    redo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    connect(redo, &QAction::triggered, edit_, &QTextEdit::redo);
    addAction(redo);
}

void ReportWindow::ensureDocument()
{
    if (document_) return;
    document_ = new QTextDocument(this);
    document_->setDefaultFont(reportFont());
    document_->setDocumentMargin(8);
    edit_->setDocument(document_);
    SmoothPictures::install(document_);
    edit_->setReadOnly(false);
    document_->setModified(false);
}

void ReportWindow::setVisible(bool visible)
{
    if (visible) placeOnScreen();  // before the Show event, on which the memory of windows may place it
    QMainWindow::setVisible(visible);
}

void ReportWindow::placeOnScreen()
{
    // Once placed, the window stays where the user leaves it (and the memory of windows may
    // place it at its first showing instead).
    if (testAttribute(Qt::WA_Moved) || isVisible()) return;
    const QWidget* owner = QApplication::activeWindow();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Left to the desktop, it went below the form and past the bottom of a laptop's screen.
    const QRect room = screen->availableGeometry();
    const QMargins frame = WindowFrameMargins(this);
    const QSize size = QSize(800, 700).boundedTo(room.size().shrunkBy(frame));
    QRect placed(QPoint(), size.grownBy(frame));
    placed.moveCenter(room.center());
    resize(size);
    move(placed.topLeft());  // by its frame: openbox puts the frame where a client position is asked
}

void ReportWindow::discardDocument()
{
    if (!document_) return;
    edit_->setDocument(placeholder_);
    edit_->setReadOnly(true);
    document_->deleteLater();
    document_ = nullptr;
    suggestedName_.clear();  // the next document is named by its own first report
}

bool ReportWindow::saveTo(const QString& path, QString* error) const
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (!document_) return fail(QStringLiteral("Нет открытого документа."));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"docx" && suffix != u"odt" && suffix != u"pdf")
        return fail(QStringLiteral("Неизвестный формат файла %1.").arg(QDir::toNativeSeparators(path)));
    QByteArray bytes;
    if (suffix == u"docx") {
        bytes = docx::package(*document_);
    } else if (suffix == u"odt") {
        bytes = odt::package(*document_);
    } else {
        bytes = reportBytes([this](QIODevice* device) { return writePdf(*document_, device); });
    }
    QString why;
    if (writeReportFile(path, bytes, &why)) return true;
    return fail(filewrite::failure(QStringLiteral("Не удалось сохранить отчет в файл %1"), path, why));
}

QString ReportWindow::suggestedPath() const
{
    // A folder deleted since: the nearest one above it that is left.
    QString folder = filedialogs::existingFolder(UserSettings().value(kFolderKey).toString());
    if (folder.isEmpty()) folder = folders::documentsDir();
    return QDir(folder).filePath(ReportFileName(suggestedName_, QStringLiteral("docx")));
}

bool ReportWindow::saveAs()
{
    if (!document_) return false;
    const QFileInfo offered(suggestedPath());
    const auto chosen = filedialogs::askSaveFile(this, QStringLiteral("Сохранить отчет"), offered.path(), offered.fileName(),
                                                 {kDocxFilter, kOdtFilter, kPdfFilter});
    if (!chosen) return false;
    // The folder the user was in: a save refused for a folder not found leaves the next one where
    // the user typed the name, not in the home folder.
    UserSettings().setValue(kFolderKey, filedialogs::existingFolder(QFileInfo(chosen->path).absolutePath()));
    QString error;
    if (!saveTo(chosen->path, &error)) {
        msg::error(error);
        return false;
    }
    document_->setModified(false);
    return true;
}

void ReportWindow::print()
{
    if (!document_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportpages::a4Layout());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать отчета"));
    printtofile::nameAsSaved(&dialog, kPdfFilter);
    if (dialog.exec() != QDialog::Accepted) return;
    QString error;
    if (!printTo(printer, &error)) msg::error(error);
}

bool ReportWindow::printTo(QPrinter& printer, QString* error) const
{
    if (!document_) return false;
    const QString path = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat && !path.isEmpty()) {
        // Printed to a file: written as a saved PDF is, whole or not at all.
        QString why;
        const QPageLayout layout = printer.pageLayout();
        if (writeReportFile(path, reportBytes([&](QIODevice* device) { return writePdf(*document_, device, layout); }), &why))
            return true;
        if (error) *error = filewrite::failure(QStringLiteral("Не удалось напечатать отчет в файл %1"), path, why);
        return false;
    }
    reportpages::print(*document_, &printer, printer.pageLayout());
    if (printer.printerState() != QPrinter::Error) return true;
    if (error) *error = QStringLiteral("Не удалось напечатать отчет на принтере %1.").arg(printer.printerName());
    return false;
}

bool ReportWindow::mayCloseDocument()
{
    if (!document_ || !document_->isModified() || document_->isEmpty()) return true;
    switch (msg::question(QStringLiteral("Сохранить изменения в документе отчета?"), msg::Buttons::YesNoCancel)) {
    case msg::Answer::Yes: return saveAs();
    case msg::Answer::No: return true;
    default: return false;
    }
}

bool ReportWindow::closeDocument()
{
    if (!mayCloseDocument()) return false;
    discardDocument();
    return true;
}

void ReportWindow::clearDocument()
{
    if (!document_ || document_->isEmpty()) return;
    if (msg::question(QStringLiteral("Очистить документ отчета?")) != msg::Answer::Yes) return;
    document_->clear();
    document_->setDefaultFont(reportFont());
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    if (!closeDocument()) {
        event->ignore();
        return;
    }
    // The keys go back to the window the report came from (windowowners).
    event->accept();
}
