#pragma once
// Helpers shared by every test executable.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <ostream>

class QWidget;

namespace testsupport {

// The repository's root (for the shipped data and pictures).
QString sourceDir();

// The bytes of a file, empty when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes `bytes` as the whole of the file (a failure fails the test).
void writeFileBytes(const QString& path, const QByteArray& bytes);

// Runs `action` on the modal dialog once it shows (its own loop is running then).
void whenShown(QWidget* dialog, std::function<void()> action);
// Runs `action` once any modal dialog is up (its own loop then runs the timer).
void onNextModal(std::function<void()> action);

}  // namespace testsupport

// Failures show QString values as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
