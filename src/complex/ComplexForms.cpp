#include "ComplexForms.h"

#include "ChemVert.h"
#include "FormRegistry.h"
#include "Kontur2U.h"
#include "KonturEiU.h"
#include "KonturNU.h"
#include "ParalUn.h"
#include "ParalUn2.h"
#include "SlKomb2U.h"

namespace complex {

// Each form adds one line here, calling the registration function of its own unit, which
// binds the form's factory and its formula drawers by name.
void registerForms()
{
    registerKontur2F();
    registerKonturEiF();
    registerKonturNF();
    registerSlKomb2F();
    registerParalFm();
    registerParalFm2();
    registerChemVertF();
}

}  // namespace complex
