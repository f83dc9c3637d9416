#pragma once
// Binds the dialogs of the shell (norms, references) to the places of the kit that open them.

namespace kit {

// Called once at start, before any form opens.
void InstallShellDialogs();

}  // namespace kit
