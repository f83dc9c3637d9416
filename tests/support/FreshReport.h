#pragma once
// The report a form writes alone: into an empty report window, without its picture, read as
// marked paragraphs (MarkedReport.h); the window is left empty again.
#include "CalcForm.h"
#include "MarkedReport.h"
#include "ReportWindow.h"
#include "btnFrame.h"
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>

namespace testsupport {

inline QStringList freshReportParagraphs(TCalcForm* form)
{
    ReportWindow& window = ReportWindow::instance();
    const auto empty = [&window] {
        if (!window.hasDocument()) return;
        window.document()->setModified(false);
        window.closeDocument();
    };
    empty();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QStringList lines = markedParagraphs(window.hasDocument() ? window.document() : nullptr);
    empty();
    return lines;
}

// The same, line by line: a paragraph's line breaks split it.
inline QStringList freshReportLines(TCalcForm* form)
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n\u2028]"));
    QStringList lines;
    for (const QString& paragraph : freshReportParagraphs(form)) lines << paragraph.split(breaks);
    return lines;
}

}  // namespace testsupport
