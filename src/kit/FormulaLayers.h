#pragma once
// The equivalent resistivity of layered soil as formula images: the harmonic mean
// ρX = H / (H1/ρ1 + H2/ρ2 + ...) and the thickness-weighted mean ρX = (ρ1*H1 + ...) / H,
// with symbols or with numbers. Symbol and value lists hold one entry per layer, top first;
// a primed flag other than "false" adds a prime to that layer's thickness symbol.
#include "Formula.h"

class ReportWriter;

// Drawn only, ending ", Ом м,".
void DrawHarmonicFormula(draw::Bitmap& bm, const QString& resultSymbol, const QString& numeratorSymbol,
                         const QStringList& thicknessSymbols, const QStringList& resistivitySymbols,
                         const QStringList& primed);
// The general image with the terms H1/r1, H2/r2, H3/r3 ... HK/rK (suffix after each r index).
void DrawHarmonicFormulaK(draw::Bitmap& bm, const QString& resultSymbol, const QString& numeratorSymbol,
                          const QString& suffix);
void DrawWeightedFormulaK(draw::Bitmap& bm, const QString& resultSymbol, const QString& denominatorSymbol,
                          const QString& suffix);

// Drawn and inserted into the report (", Ом м;" or " = <value> Ом м.").
void WordInsertHarmonicFormula(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& numeratorSymbol, const QStringList& thicknessSymbols,
                               const QStringList& resistivitySymbols, const QStringList& primed,
                               int& pictureCounter);
void WordInsertHarmonicNumbers(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& numeratorValue, const QString& resultValue,
                               const QStringList& thicknessValues, const QStringList& resistivityValues,
                               int& pictureCounter);
void WordInsertWeightedFormula(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& denominatorSymbol, const QStringList& thicknessSymbols,
                               const QStringList& resistivitySymbols, const QStringList& primed,
                               int& pictureCounter);
void WordInsertWeightedNumbers(draw::Bitmap& bm, ReportWriter& word, const QString& resultSymbol,
                               const QString& denominatorValue, const QString& resultValue,
                               const QStringList& thicknessValues, const QStringList& resistivityValues,
                               int& pictureCounter);
