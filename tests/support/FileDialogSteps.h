#pragma once
// Answering the program's file dialog as a user does: a folder, a type from its list, a name
// typed and Return.
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// What the file dialog showed, and whether it was still open after Return (the user refused to
// replace a file, or it took the name for a folder and went there).
struct FileDialogSeen {
    bool shown = false;
    bool stayedOpen = false;
    QString folder;  // the folder it opened in
    QStringList types;
};

// Answers the next file dialog: goes to `folder` (none: stays where it opened), chooses the type
// whose filter lists `*.<ext>` (none: as it opened), types `name` and presses Return there. A
// dialog still open afterwards is cancelled.
inline void answerNextFileDialog(const QString& folder, const QString& ext, const QString& name,
                                 FileDialogSeen* seen = nullptr)
{
    onNextModal([=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        if (seen) {
            seen->shown = true;
            seen->folder = dialog->directory().absolutePath();
            seen->types = dialog->nameFilters();
        }
        if (!folder.isEmpty()) dialog->setDirectory(folder);
        if (!ext.isEmpty()) {
            bool chosen = false;
            for (const QString& filter : dialog->nameFilters())
                if (!chosen && (filter.contains(QStringLiteral("*.") + ext + u')') || filter.contains(QStringLiteral("*.") + ext + u' '))) {
                    dialog->selectNameFilter(filter);
                    chosen = true;
                }
            EXPECT_TRUE(chosen) << "no type *." << ext.toStdString() << " in " << dialog->nameFilters().join(u'|').toStdString();
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
        if (seen) seen->stayedOpen = dialog->isVisible();
        if (dialog->isVisible()) dialog->reject();
    });
}

}  // namespace testsupport
