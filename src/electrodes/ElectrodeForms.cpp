#include "ElectrodeForms.h"

#include "DVertUn.h"
#include "DVertUn1.h"
#include "UVertUn.h"

namespace electrodes {

// Each form adds one line here: its unit's registration binds the form's factory and its
// formula drawers by name (see UVertUn.cpp).
void registerForms()
{
    registerUVertFm();
    registerDVertFm();
    registerDVertFm1();
}

}  // namespace electrodes
