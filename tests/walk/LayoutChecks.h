#pragma once
// How the controls of a window stand to one another: a field's spin buttons beside it, the rows
// of an input column lined up, a check box's caption in one piece; and the texts of a picture in
// view. The window walk reads the window as laid out, every page of its tab widgets in turn.
#include <QString>
#include <QStringList>

class QWidget;

namespace draw {
struct Bitmap;
}

namespace walk {

// One line per field whose spin buttons (TSpinButton) do not stand beside it in a row of like
// gaps: one pushed to the edge of a column that something wider set, or on another row.
QStringList spinsApart(QWidget* window);
// One line per labelled field (label | field) that stands offset sideways against the labelled
// field of the row just above it whose label starts where its own does: one input column whose
// fields do not line up, with spin buttons or without; and per field whose spin buttons do not
// stand under those of the row above.
QStringList rowsOffset(QWidget* window);
// One line per caption holding a run of spaces inside, and per caption alone on a row between
// the rows of an input column (a caption of something that stands elsewhere).
QStringList untidyCaptions(QWidget* window);
// One line per check box whose caption goes on in a label of its own beside it ("Автоматический
// расчет количества" | "вертикальных электродов").
QStringList splitCaptions(QWidget* window);

// One line per text of the SVG picture that a shape drawn after it covers in part ("ρ1, H1"
// under a column of fill reads "ρ1,"), or that ends in a comma.
QStringList coveredPictureTexts(const QString& svgFile);
// One line per text of the SVG picture that leaves it in part: strokes beyond its view box.
QStringList picturePassingTexts(const QString& svgFile);
// One line per text of a drawing that leaves the picture in part (a label over its top edge
// read «1033,» of «1033,3», on the screen and in the saved SVG).
QStringList drawingPassingTexts(const draw::Bitmap& bm, const QString& name);

}  // namespace walk
