#pragma once
// A report's paragraphs with their runs marked, for the tests that pin report lines: a
// subscript _{…}, a superscript ^{…}, a centred paragraph opened by "> ".
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>

namespace testsupport {

inline QStringList markedParagraphs(const QTextDocument* doc)
{
    QStringList lines;
    if (!doc) return lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QString line = b.blockFormat().alignment() & Qt::AlignHCenter ? QStringLiteral("> ") : QString();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const auto align = f.charFormat().verticalAlignment();
            line += align == QTextCharFormat::AlignSubScript     ? QStringLiteral("_{%1}").arg(f.text())
                    : align == QTextCharFormat::AlignSuperScript ? QStringLiteral("^{%1}").arg(f.text())
                                                                 : f.text();
        }
        lines << line;
    }
    return lines;
}

}  // namespace testsupport
