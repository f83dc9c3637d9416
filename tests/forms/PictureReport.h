#pragma once
// The report a form writes alone with its formulas as pictures ("Новый отчет"), into an empty
// report window: its typed lines, and the line each formula picture draws (PictureLines.h). The
// window is left empty again.
#include "CalcForm.h"
#include "CanvasVectors.h"
#include "MarkedReport.h"
#include "PictureLines.h"
#include "ReportWindow.h"
#include "WordReport.h"
#include "btnFrame.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QToolButton>

namespace testsupport {

struct PictureReport {
    QStringList lines;     // the typed ones, line by line
    QStringList pictures;  // one line a formula picture
    int unread = 0;        // pictures drawn past their canvas: no drawing to read
    int unsure = 0;        // strokes neither a fraction's bar nor the background
};

inline PictureReport pictureReport(TCalcForm* form)
{
    ReportWindow& window = ReportWindow::instance();
    const auto empty = [&window] {
        if (!window.hasDocument()) return;
        window.document()->setModified(false);
        window.closeDocument();
    };
    empty();
    form->ButtonFrame1->btnPicture->setChecked(false);
    PictureReport out;
    {
        formula::InsertedDrawings drawn;
        form->Report(true);
        for (const auto& drawing : drawn.drawings) {
            if (drawing) out.pictures << picturelines::line(*drawing, &out.unsure);
            else ++out.unread;
        }
    }
    static const QRegularExpression breaks(QStringLiteral("[\r\n\u2028]"));
    for (const QString& paragraph : markedParagraphs(window.hasDocument() ? window.document() : nullptr))
        out.lines << paragraph.split(breaks);
    empty();
    return out;
}

}  // namespace testsupport
