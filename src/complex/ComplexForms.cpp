#include "ComplexForms.h"

#include "CoefRayTables.h"

#include "ChemVert.h"
#include "FormRegistry.h"
#include "Greben2U.h"
#include "HakGorU.h"
#include "HakVertU.h"
#include "Kontur2U.h"
#include "Kontur2U1.h"
#include "KonturEiU.h"
#include "KonturNU.h"
#include "LuchVert2U.h"
#include "NaklUnit.h"
#include "ParalUn.h"
#include "ParalUn2.h"
#include "SlKomb2U.h"

namespace complex {

// Each form adds one line here, calling the registration function of its own unit, which
// binds the form's factory and its formula drawers by name.
void registerForms()
{
    // The coefficient tables of the complex devices, for the walks over every table.
    for (const coef::Table* t : {&coef::luchA(), &coef::luchVertB(), &coef::luchVertPeP2(), &coef::naklElek()})
        coef::addMember(*t);
    registerKontur2F();
    registerKontur2F1();
    registerKonturEiF();
    registerKonturNF();
    registerSlKomb2F();
    registerGreben2F();
    registerLuchVert2F();
    registerNaklForm();
    registerParalFm();
    registerParalFm2();
    registerChemVertF();
    registerHakVertF();
    registerHakGorF();
}

}  // namespace complex
