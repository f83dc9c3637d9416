#include "ReportWindow.h"

#include "DocxWriter.h"
#include "FileDialogs.h"
#include "Messages.h"
#include "ProgramFolders.h"
#include "ModalPeer.h"
#include "UserSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMenuBar>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>

namespace {

const QString kDocxFilter = QStringLiteral("Документ Word (*.docx)");
const QString kOdtFilter = QStringLiteral("Документ OpenDocument (*.odt)");
const QString kPdfFilter = QStringLiteral("Документ PDF (*.pdf)");
const QString kFolderKey = QStringLiteral("report/folder");

QFont reportFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(12);
    return font;
}

// A4 with the margins of a Russian report: 3 cm left, 1.5 cm right, 2 cm top and bottom.
QPageLayout a4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(30, 20, 15, 20),
                       QPageLayout::Millimeter);
}

bool writePdf(QTextDocument& document, const QString& path)
{
    {
        QPdfWriter pdf(path);
        pdf.setPageLayout(a4Layout());
        pdf.setCreator(QStringLiteral("Tolmar ZU 3.2"));
        document.print(&pdf);
    }
    const QFileInfo written(path);
    return written.exists() && written.size() > 0;
}

}  // namespace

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
    // Forms are modal: the report must stay usable (save, print, scroll) beside its form.
    modalpeer::show(&window);
    return ReportWriter(window.edit_);
}

ReportWindow::ReportWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(QStringLiteral("Отчет - Tolmar ZU 3.2"));
    edit_ = new QTextEdit(this);
    edit_->setObjectName(QStringLiteral("ReportEdit"));
    placeholder_ = new QTextDocument(this);
    edit_->setDocument(placeholder_);
    edit_->setReadOnly(true);
    setCentralWidget(edit_);
    buildMenus();
    resize(800, 700);
}

void ReportWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    file->setObjectName(QStringLiteral("menuFile"));
    QAction* save = file->addAction(QStringLiteral("&Сохранить как..."), this, &ReportWindow::saveAs);
    save->setObjectName(QStringLiteral("actSaveAs"));
    save->setShortcut(QKeySequence::SaveAs);
    QAction* print = file->addAction(QStringLiteral("&Печать..."), this, &ReportWindow::print);
    print->setObjectName(QStringLiteral("actPrint"));
    print->setShortcut(QKeySequence::Print);
    file->addSeparator();
    QAction* clear = file->addAction(QStringLiteral("&Очистить документ"), this, &ReportWindow::clearDocument);
    clear->setObjectName(QStringLiteral("actClear"));
    QAction* close = file->addAction(QStringLiteral("&Закрыть"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("actClose"));
}

void ReportWindow::ensureDocument()
{
    if (document_) return;
    document_ = new QTextDocument(this);
    document_->setDefaultFont(reportFont());
    document_->setDocumentMargin(8);
    edit_->setDocument(document_);
    edit_->setReadOnly(false);
    document_->setModified(false);
}

void ReportWindow::discardDocument()
{
    if (!document_) return;
    edit_->setDocument(placeholder_);
    edit_->setReadOnly(true);
    document_->deleteLater();
    document_ = nullptr;
}

bool ReportWindow::saveTo(const QString& path, QString* error) const
{
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (!document_) return fail(QStringLiteral("Нет открытого документа."));
    const QString suffix = QFileInfo(path).suffix().toLower();
    bool ok = false;
    if (suffix == u"docx") {
        QString why;
        ok = docx::write(*document_, path, &why);
        if (!ok) return fail(QStringLiteral("Не удалось сохранить файл %1: %2").arg(path, why));
    } else if (suffix == u"odt") {
        QTextDocumentWriter writer(path, "odf");
        ok = writer.write(document_);
    } else if (suffix == u"pdf") {
        ok = writePdf(*document_, path);
    } else {
        return fail(QStringLiteral("Неизвестный формат файла %1.").arg(path));
    }
    if (!ok) return fail(QStringLiteral("Не удалось сохранить файл %1.").arg(path));
    return true;
}

QString ReportWindow::suggestedPath() const
{
    QString folder = UserSettings().value(kFolderKey).toString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = folders::documentsDir();
    // A calculation's name may hold characters no file name takes.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = suggestedName_.trimmed();
    name.replace(unsafe, QStringLiteral("_"));
    while (name.startsWith(u'.')) name.remove(0, 1);
    if (name.isEmpty()) name = QStringLiteral("Отчет");
    return QDir(folder).filePath(name + QStringLiteral(".docx"));
}

bool ReportWindow::saveAs()
{
    if (!document_) return false;
    QString filter = kDocxFilter;
    QString path = filedialogs::getSaveFileName(
        this, QStringLiteral("Сохранить отчет"), suggestedPath(),
        QStringList{kDocxFilter, kOdtFilter, kPdfFilter}.join(QStringLiteral(";;")), &filter);
    if (path.isEmpty()) return false;
    UserSettings().setValue(kFolderKey, QFileInfo(path).absolutePath());
    const QString wanted = filter == kOdtFilter ? QStringLiteral("odt")
                           : filter == kPdfFilter ? QStringLiteral("pdf")
                                                  : QStringLiteral("docx");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"docx" && suffix != u"odt" && suffix != u"pdf") path += u'.' + wanted;
    QString error;
    if (!saveTo(path, &error)) {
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
    printer.setPageLayout(a4Layout());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать отчета"));
    if (dialog.exec() == QDialog::Accepted) document_->print(&printer);
}

bool ReportWindow::closeDocument()
{
    if (!document_) return true;
    if (document_->isModified() && !document_->isEmpty()) {
        switch (msg::question(QStringLiteral("Сохранить изменения в документе отчета?"), msg::Buttons::YesNoCancel)) {
        case msg::Answer::Yes:
            if (!saveAs()) return false;
            break;
        case msg::Answer::No: break;
        default: return false;
        }
    }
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
    if (closeDocument())
        event->accept();
    else
        event->ignore();
}
