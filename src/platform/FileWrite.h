#pragma once
// Writing a file the user keeps (a report, a picture, a text) so that a failed write never costs
// an earlier file of that name: the whole content is made in memory first, written to a temporary
// file beside the target and put in its place only once written whole. A failure names its cause
// in the user's words.
#include <QByteArray>
#include <QString>

namespace filewrite {

// The longest file name, in bytes, that can be written this way: the temporary file beside it
// adds ".XXXXXX" to the name, and a file system takes 255 bytes of a name.
constexpr int kNameBytes = 255 - 7;

// Writes `bytes` as the file `path`. On failure the earlier file is as it was, nothing of the
// write is left behind, and `cause` says why ("недостаточно места на диске").
bool replace(const QString& path, const QByteArray& bytes, QString* cause = nullptr);

// The cause of a failed write of `path` for the system's error number `code`, in the user's
// words; empty for a number it has no words for.
QString causeOf(int code, const QString& path);
// The system's error number behind a Qt file device's error text (Qt keeps only the text), 0
// when the text is none it knows.
int codeOf(const QString& systemText);

// "<lead with the path>: <cause>." and, when a file of that name is there (a failed write leaves
// it as it was), that it is unchanged. `lead` holds %1 for the path.
QString failure(const QString& lead, const QString& path, const QString& cause);

}  // namespace filewrite
