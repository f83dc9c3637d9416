#pragma once
// The program's file dialogs: Qt's own dialog with every text in Russian. The Russian catalogue
// of Qt leaves the type of a folder ("Folder") and the dates of the system's locale, so the
// dialog's model passes through a proxy that writes them as the program's locale does.
#include <QString>
#include <QStringList>
#include <optional>

class QAbstractProxyModel;
class QObject;
class QWidget;

namespace filedialogs {

// The file a save dialog chose: its whole path and the index of its type among the filters.
struct SaveChoice {
    QString path;
    int type = 0;
};

// The one save dialog of every save, opening in `folder` (the nearest folder above it that
// exists, when it does not) with `name` offered. `types` are its filters ("Документ Word
// (*.docx)"), each listing its type's extensions; `type` is the one chosen first. The name typed,
// trailing spaces dropped, keeps an extension of one of the types (in any letter case; that type
// is chosen then) and takes the chosen type's first extension otherwise; a file of the completed
// name is replaced only when the user says so for that file. nullopt when the user cancels.
std::optional<SaveChoice> askSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                      const QString& name, const QStringList& types, int type = 0);
// The file a save writes for the name typed in `folder` (or a whole path): "~" the home folder,
// trailing spaces dropped, an extension of one of `types` kept (that type chosen) and the chosen
// type's first one added otherwise.
SaveChoice savedFile(const QString& folder, const QString& typed, const QStringList& types, int type = 0);
// Asks before the file `path` is replaced (No the default); true when it may be written.
bool confirmReplace(const QString& path);
// The nearest folder that exists of `folder` and those above it; empty for none.
QString existingFolder(const QString& folder);

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter = nullptr);

// The proxy over the dialog's file model (exposed for the tests).
QAbstractProxyModel* russianFileModel(QObject* parent);

}  // namespace filedialogs
