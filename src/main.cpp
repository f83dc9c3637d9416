// The program: main() only. It binds the calculation forms of every form library to the
// registry of the shell and installs the dialogs that the lower libraries reach by hooks.
#include "AppMain.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "GridForms.h"
#include "HelpUnit.h"
#include "HelpWindow.h"
#include "KitHooks.h"
#include "ParPrUnt.h"
#include "SelfCheck.h"
#include "ShellDialogs.h"
#include "StandardForms.h"
#include "StructureForms.h"

namespace {

void installParts()
{
    electrodes::registerForms();
    constructor::registerForms();
    grids::registerForms();
    complex::registerForms();
    structures::registerForms();
    standard::registerForms();
    kithooks::methodWindow = [] { ShowMethodWindow(); };
    kithooks::help = [](int context) { help::showContext(context); };
    InstallSettingsDialog();
    kit::InstallShellDialogs();
}

int selfCheck(QTextStream& out) { return selfcheck::run(out); }

}  // namespace

int main(int argc, char** argv) { return app::run(argc, argv, installParts, selfCheck); }
