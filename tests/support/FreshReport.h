#pragma once
// The report a form writes alone: into an empty report window, without its picture, read as
// marked paragraphs (MarkedReport.h); the window is left empty again. `formulaPictures` has the
// formulas drawn as pictures, as "Новый отчет" with pictures writes them.
#include "CalcForm.h"
#include "MarkedReport.h"
#include "ReportWindow.h"
#include "btnFrame.h"
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>

namespace testsupport {

inline QStringList freshReportParagraphs(TCalcForm* form, bool formulaPictures = false)
{
    ReportWindow& window = ReportWindow::instance();
    const auto empty = [&window] {
        if (!window.hasDocument()) return;
        window.document()->setModified(false);
        window.closeDocument();
    };
    empty();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(formulaPictures);
    const QStringList lines = markedParagraphs(window.hasDocument() ? window.document() : nullptr);
    empty();
    return lines;
}

// The same, line by line: a paragraph's line breaks split it.
inline QStringList freshReportLines(TCalcForm* form, bool formulaPictures = false)
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n\u2028]"));
    QStringList lines;
    for (const QString& paragraph : freshReportParagraphs(form, formulaPictures)) lines << paragraph.split(breaks);
    return lines;
}

}  // namespace testsupport
