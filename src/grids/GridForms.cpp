#include "GridForms.h"

#include "FormRegistry.h"
#include "Set1_Unt.h"
#include "Set3_Unt.h"
#include "Set4_Unt.h"
#include "Set5_Unt.h"
#include "Set2_Unt.h"
#include "Set6_Unt.h"
#include "VertSetF.h"
#include "VertSetN1U.h"
#include "HorSet2U.h"
#include "GorSetNU.h"
#include "GorSetN1U.h"

namespace grids {

// Each form adds one line here, calling the registration function of its own unit, which
// binds the form's factory and its formula drawers by name, for example:
//   void registerUVertFm()
//   {
//       app::bindForm("TUVertFm", [] { return new TUVertFm; });
//       app::bindDrawer("TUVertFm.DrawFormulaR", [](draw::Bitmap& bm, int) { TUVertFm::DrawFormulaR(bm); });
//   }
void registerForms()
{
    registerSet1_Frm();
    registerSet3_Frm();
    registerSet4_Frm();
    registerSet5_Frm();
    registerSet2Form();
    registerSet6Form();
    registerVertSetF();
    registerVertSetN1F();
    registerHorSet2F();
    registerGorSetNF();
    registerGorSetN1F();
}

}  // namespace grids
