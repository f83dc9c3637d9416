#include "StandardForms.h"

#include "StandNUn.h"
#include "StanNapNU.h"
#include "StandUnD.h"
#include "StandUnt.h"

namespace standard {

// Each form adds one line here: its unit's registration binds the form's factory and its
// formula drawers by name (see StandUnt.cpp).
void registerForms()
{
    registerStandFrm();
    registerStandFmD();
    registerStandNFm();
    registerStanNapNF();
}

}  // namespace standard
