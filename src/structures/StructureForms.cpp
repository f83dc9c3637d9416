#include "StructureForms.h"

#include "EstakUt.h"
#include "GDPolUnt.h"
#include "RudUnit.h"
#include "FormRegistry.h"
#include "FundUnit.h"

namespace structures {

// Each form adds one line here: its unit's registration binds the form's factory and its
// formula drawers by name.
void registerForms()
{
    registerFundForm();
    registerEstakFm();
    registerGDPolFrm();
    registerRudForm();
}

}  // namespace structures
