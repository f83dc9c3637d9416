#include "ConstructorForms.h"

#include "CreateKontU.h"
#include "FormRegistry.h"
#include "MainUnt.h"

namespace constructor {

// Each form adds one line here, calling the registration function of its own unit, which
// binds the form's factory and its formula drawers by name, for example:
//   void registerUVertFm()
//   {
//       app::bindForm("TUVertFm", [] { return new TUVertFm; });
//       app::bindDrawer("TUVertFm.DrawFormulaR", [](draw::Bitmap& bm, int) { TUVertFm::DrawFormulaR(bm); });
//   }
void registerForms()
{
    // "Конструкторы" > "Стандартное заземляющее устройство..."
    TMainForm::showStandardConstructor = [] { kont::ShowCreateKont(); };
}

}  // namespace constructor
