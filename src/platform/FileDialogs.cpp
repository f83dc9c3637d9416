#include "FileDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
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

QString runFileDialog(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                      QString* selectedFilter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, caption, start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setProxyModel(russianFileModel(&dialog));
    if (selectedFilter && !selectedFilter->isEmpty()) dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    if (selectedFilter) *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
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
