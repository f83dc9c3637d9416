#pragma once
// Binds the forms of this library to the calculation registry (app/FormRegistry.h).
// main() calls it once at start-up; a form test may call it too.

namespace structures {

void registerForms();

}  // namespace structures
