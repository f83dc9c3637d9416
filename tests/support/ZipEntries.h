#pragma once
// The entries of a zipped file (.docx, .odt) by their names, for the tests that read a saved
// document back.
#include "TestSupport.h"
#include "ZipPackage.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace testsupport {

inline QMap<QString, QByteArray> zipEntries(const QString& path)
{
    QMap<QString, QByteArray> entries;
    for (const zippackage::Part& part : zippackage::read(fileBytes(path))) entries.insert(part.name, part.data);
    return entries;
}

}  // namespace testsupport
