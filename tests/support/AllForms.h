#pragma once
// Every form library registered, as the program's start registers them (for the test targets
// that link them all: the walks).
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "ElectrodeForms.h"
#include "GridForms.h"
#include "StandardForms.h"
#include "StructureForms.h"

namespace testsupport {

inline void registerAllForms()
{
    electrodes::registerForms();
    constructor::registerForms();
    grids::registerForms();
    complex::registerForms();
    structures::registerForms();
    standard::registerForms();
}

}  // namespace testsupport
