/*
 * Registers the electrode forms by calling each unit's own registration function, after adding two
 * coefficient tables to the set walked as a whole. It keeps no state, so every call runs the full
 * list again.
 */
#include "ElectrodeForms.h"

#include "LuchCalc.h"

#include "DKolUnt.h"
#include "DKrugUnt.h"
#include "DPlManyU.h"
#include "DPlRebro2U.h"
#include "DPlRebroU.h"
#include "KolUnit.h"
#include "PSferaUn.h"
#include "PrPlastU.h"
#include "UKrugUnt.h"
#include "UKvadUnt.h"
#include "SferaUnt.h"

#include "DGlubUnt.h"
#include "DGlubNapU.h"
#include "DGlubNapU1.h"
#include "UGlubNapU.h"
#include "DVertUn.h"
#include "DVertNapU.h"
#include "DVertUn1.h"
#include "GorNUnt.h"
#include "GorNapUn.h"
#include "Goriz2Un.h"
#include "Goriz2_1Un.h"
#include "GorisUn.h"
#include "GorisUn1.h"
#include "Luch2Unt.h"
#include "LuchUnit.h"
#include "LuchNUnt.h"
#include "LuchUnt1.h"
#include "ULuchUnt.h"
#include "TruboUn.h"
#include "UGorisUn.h"
#include "UVertNapU.h"
#include "UVert2Un.h"
#include "UVertUn.h"
#include "UVertNUn.h"
#include "VertNUn.h"
#include "Vert2Un.h"
#include "Vert2_1U.h"
#include "Vert2_2U.h"
#include "VertNasU.h"

namespace electrodes {

// Each form adds one line here: its unit's registration binds the form's factory and its
// formula drawers by name (see UVertUn.cpp).
void registerForms()
{
    // The coefficient tables the electrodes read, for the walks over every table.
    coef::addMember(coef::kiluch1());
    // Both tables are added before the first form registers, so a registration that walks the
    // tables would already find them.
    coef::addMember(coef::kiluch());
    // A form needs two entries here: its unit's include above, which declares the function, and
    // its call in this list. Without the call the form still compiles but is not registered from
    // here.
    registerUVertFm();
    registerDVertFm();
    registerDGlubFrm();
    registerDGlubNapF();
    registerDGlubNapF1();
    registerUGlubNapF();
    registerDVertFm1();
    registerUVert2Fm();
    registerUVertNapF();
    registerDVertNapF();
    registerVertNFrm();
    registerUVertNFm();
    registerVert2Fm();
    registerVert2_1F();
    registerVert2_2F();
    registerVertNasF();
    registerGorizFm();
    registerGorizFm1();
    registerUGorizFm();
    registerTruboFm();
    registerGoriz2Fm();
    registerGoriz2_1Fm();
    registerLuchForm();
    registerLuchFrm1();
    registerLuch2Frm();
    registerULuchFrm();
    registerGorNapFm();
    registerGorNFrm();
    registerSferaFrm();
    registerPSferaFm();
    registerUKrugFrm();
    registerDKrugFrm();
    registerUKvadFrm();
    registerPrPlastF();
    registerDPlRebroF();
    registerDPlRebro2F();
    registerKolForm();
    registerDKolForm();
    registerDPlManyF();
    // The calls are explicit and run in the order written, so registration does not hang on the
    // order in which static objects of different units are initialised.
    registerLuchNFrm();
}

}  // namespace electrodes
