#pragma once
// The formula pictures of the fill's resistances, from the texts the form shows.
#include "StandFormula.h"

#include <vector>

namespace stanapnreport {

struct ConductorTexts {
    QString pe, length, la, da, depth, roFill, dg, rg1;
    bool byConductor = false;  // the first formula: divided by Lг
};
// rг in symbols and with its numbers; the root's exponents are superscripts.
void conductorPictures(const ConductorTexts& t, std::vector<standformula::Piece>& symbols,
                       std::vector<standformula::Piece>& numbers);

}  // namespace stanapnreport
