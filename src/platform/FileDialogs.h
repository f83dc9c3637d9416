#pragma once
// The program's file dialogs: Qt's own dialog with every text in Russian. The Russian catalogue
// of Qt leaves the type of a folder ("Folder") and the dates of the system's locale, so the
// dialog's model passes through a proxy that writes them as the program's locale does.
#include <QString>

class QAbstractProxyModel;
class QObject;
class QWidget;

namespace filedialogs {

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter = nullptr);
QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start, const QString& filter,
                        QString* selectedFilter = nullptr);

// The proxy over the dialog's file model (exposed for the tests).
QAbstractProxyModel* russianFileModel(QObject* parent);

}  // namespace filedialogs
