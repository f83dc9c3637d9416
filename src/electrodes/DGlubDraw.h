#pragma once
// The formulas of the deep electrodes in layered soil: "R = " Pср over
// "2*П*(" L1/ρ1 + ... ")" followed by a tail of the form's own.
#include "Canvas.h"
#include "Formula.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class ReportWriter;

namespace dglubdraw {

// A piece of the denominator: a small fraction or plain text, drawn on the line y.
struct Piece {
    QString numerator, denominator;
    FormulaMarks numMarks, denMarks;
    QString text;  // plain when the fraction is empty
};

// Draws what follows the main fraction on its line y, moving the pen.
using Tail = std::function<void(draw::Bitmap& bm, int y, int& pen)>;
Tail plainTail(const QString& text);

// "R = " numerator over the denominator and the tail; the main bar is as long as the wider of
// numerator and denominator plus `extra`.
void drawDeep(draw::Bitmap& bm, const QString& numerator, const QList<Piece>& denominator, int extra, const Tail& tail);

// The denominator of the general formula or of its numbers: head, then one fraction per layer
// joined by " + ", in parentheses for several layers.
QList<Piece> sumPieces(const QString& head, const QList<QPair<QString, QString>>& terms, bool symbols);

// "L1/ρ1+L2/ρ2+...+Ln/ρn" typed into a report, the indices as subscripts.
void typeSymbolicSum(ReportWriter& word);

}  // namespace dglubdraw
