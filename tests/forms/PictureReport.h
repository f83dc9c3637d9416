#pragma once
// The report a form writes alone with its formulas as pictures ("Новый отчет"), into an empty
// report window: its typed lines, and the line each formula picture draws (PictureLines.h). The
// window is left empty again.
#include "CalcForm.h"
#include "CanvasVectors.h"
#include "FreshReport.h"
#include "PictureLines.h"
#include "WordReport.h"

#include <QStringList>

namespace testsupport {

struct PictureReport {
    QStringList lines;     // the typed ones, line by line
    QStringList pictures;  // one line a formula picture
    int unread = 0;        // pictures drawn past their canvas: no drawing to read
    int unsure = 0;        // strokes neither a fraction's bar nor the background
};

inline PictureReport pictureReport(TCalcForm* form)
{
    PictureReport out;
    formula::InsertedDrawings drawn;
    out.lines = freshReportLines(form, true);
    for (const auto& drawing : drawn.drawings) {
        if (drawing) out.pictures << picturelines::line(*drawing, &out.unsure);
        else ++out.unread;
    }
    return out;
}

}  // namespace testsupport
