#include "ComplexForms.h"

#include "FormRegistry.h"
#include "HakVertU.h"
#include "Kontur2U.h"
#include "KonturEiU.h"
#include "KonturNU.h"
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
    registerHakVertF();
}

}  // namespace complex
