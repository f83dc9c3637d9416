#include "FileDialogs.h"

#include "Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>

namespace filedialogs {
namespace {

class RussianFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case 2:  // type
            if (files->isDir(source))
                return files->parent(source).isValid() ? QStringLiteral("Папка") : QStringLiteral("Диск");
            break;
        case 3:  // date modified
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's dialog reads a name holding quotation marks as a list of quoted names (of
// `Отчет "К-2".docx` it kept "К-2"), and no escape lets a name hold one. A dialog that takes
// one file takes the name typed as it stands: the file named, or the user is told why not.
class OneNameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // The file the typed name named; empty when Qt's dialog chose.
    QString typedFile() const { return typedFile_; }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (!typed.contains(u'"') || (fileMode() != AnyFile && fileMode() != ExistingFile)) {
            QFileDialog::accept();
            return;
        }
        const QString path = QDir(directory().absolutePath()).absoluteFilePath(typed);
        const QFileInfo file(path);
        if (file.isDir()) {  // a folder's name opens it, as in Qt's dialog
            setDirectory(path);
            edit->clear();
            return;
        }
        const QString shown = QDir::toNativeSeparators(path);
        if (fileMode() == ExistingFile && !file.exists()) {
            msg::warning(QStringLiteral("Файл %1 не найден.").arg(shown));
            return;
        }
        if (acceptMode() == AcceptSave && file.exists() && !testOption(DontConfirmOverwrite) &&
            msg::question(QStringLiteral("Файл %1 уже существует.\nЗаменить его?").arg(shown)) != msg::Answer::Yes)
            return;
        typedFile_ = path;
        QDialog::accept();
    }

private:
    QString typedFile_;
};

QString runFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                      QString* selectedFilter, QFileDialog::AcceptMode mode)
{
    OneNameFileDialog dialog(parent, caption, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProxyModel(russianFileModel(&dialog));
    if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted) return {};
    if (dialog.typedFile().isEmpty() && dialog.selectedFiles().isEmpty()) return {};
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.typedFile().isEmpty() ? dialog.selectedFiles().constFirst() : dialog.typedFile();
}

}  // namespace

QAbstractProxyModel* russianFileModel(QObject* parent) { return new RussianFileModel(parent); }

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter)
{
    return runFileDialog(parent, caption, start, filter, selectedFilter, QFileDialog::AcceptSave);
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter)
{
    return runFileDialog(parent, caption, start, filter, selectedFilter, QFileDialog::AcceptOpen);
}

}  // namespace filedialogs
