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
#include <QRegularExpression>
#include <algorithm>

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

// The extensions a filter lists ("Рисунок JPEG (*.jpg *.jpeg)": jpg, jpeg), in lower case.
QStringList filterExtensions(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    QStringList extensions;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(filter)) extensions << m.captured(1).toLower();
    return extensions;
}

// The name as the user meant it: the spaces after it are none of it.
QString withoutTrailingSpaces(QString name)
{
    while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
    return name;
}

// The file the name typed in `folder` names, "~" standing for the home folder as in Qt's dialog.
QString typedPath(const QString& folder, const QString& typed)
{
    QString name = withoutTrailingSpaces(typed);
    if (name == u'~' || name.startsWith(QStringLiteral("~/"))) name = QDir::homePath() + name.mid(1);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

// The saved file the path names: its own extension where it is one of the types' (its type then),
// else the chosen type's added. Only the file's name can hold the extension, never its folder.
SaveChoice completedSave(const QString& path, const QStringList& types, int type)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (int i = 0; !suffix.isEmpty() && i < types.size(); ++i)
        if (filterExtensions(types[i]).contains(suffix)) return {path, i};
    const QString extension = filterExtensions(types.value(type)).value(0);
    return {extension.isEmpty() ? path : path + u'.' + extension, type};
}

}  // namespace

SaveChoice savedFile(const QString& folder, const QString& typed, const QStringList& types, int type)
{
    return completedSave(typedPath(folder, typed), types, type);
}

bool confirmReplace(const QString& path)
{
    const QFileInfo file(path);
    // Replacing loses the earlier file: a stray Enter keeps it.
    return !file.exists() || file.isDir() ||
           msg::confirmRemoval(QStringLiteral("Файл %1 уже существует.\nЗаменить его?").arg(QDir::toNativeSeparators(path)));
}

namespace {

// Qt's dialog reads a name holding quotation marks as a list of quoted names (of
// `Отчет "К-2".docx` it kept "К-2"), and no escape lets a name hold one; and it asks about
// replacing the name as typed, while the save adds the type's extension after it. A dialog that
// takes one file takes the name typed as it stands: the file named, completed as the save will
// write it, or the user is told why not.
class OneNameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    // The file the typed name named; empty when Qt's dialog chose.
    QString typedFile() const { return typedFile_; }
    // The type of a save's file, by its index among the filters.
    int typedType() const { return typedType_; }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (acceptMode() == AcceptSave) {
            acceptSave(edit, typed);
            return;
        }
        if (!typed.contains(u'"') || fileMode() != ExistingFile) {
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
        if (!file.exists()) {
            msg::warning(QStringLiteral("Файл %1 не найден.").arg(QDir::toNativeSeparators(path)));
            return;
        }
        typedFile_ = path;
        QDialog::accept();
    }

private:
    void acceptSave(QLineEdit* edit, const QString& typed)
    {
        if (!edit || withoutTrailingSpaces(typed).isEmpty()) return;
        const QString path = typedPath(directory().absolutePath(), typed);
        if (QFileInfo(path).isDir()) {  // a folder's name opens it, as in Qt's dialog
            setDirectory(path);
            edit->clear();
            return;
        }
        const SaveChoice save = completedSave(path, nameFilters(), std::max<qsizetype>(0, nameFilters().indexOf(selectedNameFilter())));
        if (!confirmReplace(save.path)) return;
        typedFile_ = save.path;
        typedType_ = save.type;
        QDialog::accept();
    }

    QString typedFile_;
    int typedType_ = 0;
};

void prepareFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProxyModel(russianFileModel(&dialog));
}

}  // namespace

QAbstractProxyModel* russianFileModel(QObject* parent) { return new RussianFileModel(parent); }

std::optional<SaveChoice> askSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& name, const QStringList& types, int type)
{
    const QString start = existingFolder(folder);
    OneNameFileDialog dialog(parent, caption, name.isEmpty() ? start : QDir(start).filePath(name),
                             types.join(QStringLiteral(";;")));
    prepareFileDialog(dialog, QFileDialog::AcceptSave);
    if (type >= 0 && type < types.size()) dialog.selectNameFilter(types[type]);
    if (dialog.exec() != QDialog::Accepted || dialog.typedFile().isEmpty()) return std::nullopt;
    return SaveChoice{dialog.typedFile(), dialog.typedType()};
}

QString existingFolder(const QString& folder)
{
    if (folder.isEmpty()) return {};
    QString at = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo(at).isDir()) {
        const QString up = QFileInfo(at).absolutePath();
        if (up == at) return {};
        at = up;
    }
    return at;
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter)
{
    OneNameFileDialog dialog(parent, caption, start, filter);
    prepareFileDialog(dialog, QFileDialog::AcceptOpen);
    if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted) return {};
    if (dialog.typedFile().isEmpty() && dialog.selectedFiles().isEmpty()) return {};
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.typedFile().isEmpty() ? dialog.selectedFiles().constFirst() : dialog.typedFile();
}

}  // namespace filedialogs
