#include "StructureForms.h"

#include "EstakUt.h"
#include "GDPolUnt.h"
#include "RudUnit.h"
#include "UBakNUn.h"
#include "UglGorNU.h"
#include "FormRegistry.h"
#include "FundUnit.h"
#include "FundUnt2.h"
#include "FundNUnt.h"
#include "GBFundUt.h"
#include "MKFundUt.h"
#include "FundSvNU.h"

namespace structures {

// Each form adds one line here: its unit's registration binds the form's factory and its
// formula drawers by name.
void registerForms()
{
    registerFundForm();
    registerFundFrm2();
    registerEstakFm();
    registerGDPolFrm();
    registerRudForm();
    registerUBakNFm();
    registerUglGorNF();
    registerGBFundFm();
    registerMKFundFm();
    registerFundNFrm();
    registerFundSvNF();
}

}  // namespace structures
