#include "PrintToFile.h"

#include "FileDialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <memory>

namespace printtofile {

void nameAsSaved(QPrintDialog* dialog, const QString& type)
{
    // The parts of Qt's print dialog, by the names its form gives them.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit || !buttons || dialog->metaObject()->indexOfMethod("_q_checkFields()") < 0) return;
    // The file the user agreed to replace in the save dialog: not asked about twice.
    auto agreed = std::make_shared<QString>();

    if (auto* browse = dialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))) {
        QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(browse, &QAbstractButton::clicked, dialog, [dialog, edit, type, agreed] {
            const QFileInfo typed(filedialogs::savedFile(QDir::homePath(), edit->text(), {type}).path);
            const auto chosen = filedialogs::askSaveFile(dialog, QStringLiteral("Печать в файл"), typed.absolutePath(),
                                                         typed.fileName(), {type});
            if (!chosen) return;
            *agreed = chosen->path;
            edit->setText(QDir::toNativeSeparators(chosen->path));
            // As Qt's own "..." does: the file is what is printed to.
            if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
                printers->setCurrentIndex(printers->count() - 1);
        });
    }

    QObject::disconnect(buttons, &QDialogButtonBox::accepted, dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, edit, type, agreed] {
        if (edit->isEnabled()) {  // printing to a file
            const QString path = filedialogs::savedFile(QDir::homePath(), edit->text(), {type}).path;
            edit->setText(QDir::toNativeSeparators(path));
            if (QFileInfo(path).isFile()) {
                if (path != *agreed && !filedialogs::confirmReplace(path)) return;
                // Qt's own check would ask about the file again.
                dialog->accept();
                return;
            }
        }
        QMetaObject::invokeMethod(dialog, "_q_checkFields");
    });
}

}  // namespace printtofile
