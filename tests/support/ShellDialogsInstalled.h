#pragma once
// The shell's dialogs and norm lookups behind the forms' buttons and the installation frame, as
// the program installs them, for one test's time: the hooks it found are put back when it ends
// (another test would wait for a dialog).
#include "EUCalc.h"
#include "EUFrame.h"
#include "KitHooks.h"
#include "Param1Fm.h"
#include "ShellDialogs.h"

#include <functional>

namespace testsupport {

class ShellDialogsInstalled {
public:
    ShellDialogsInstalled() { kit::InstallShellDialogs(); }
    ~ShellDialogsInstalled()
    {
        kithooks::fitRangesDialog = fitRanges_;
        kithooks::regionsDialog = regions_;
        kithooks::soilsDialog = soils_;
        kithooks::materialsDialog = materials_;
        kithooks::corrosivityDialog = corrosivity_;
        TfrmEU::NormsDialog() = norms_;
        TParam1Fm::allowedResistanceDialog = allowed_;
        eu::Lookups() = lookups_;
    }
    ShellDialogsInstalled(const ShellDialogsInstalled&) = delete;
    ShellDialogsInstalled& operator=(const ShellDialogsInstalled&) = delete;

private:
    decltype(kithooks::fitRangesDialog) fitRanges_ = kithooks::fitRangesDialog;
    decltype(kithooks::regionsDialog) regions_ = kithooks::regionsDialog;
    decltype(kithooks::soilsDialog) soils_ = kithooks::soilsDialog;
    decltype(kithooks::materialsDialog) materials_ = kithooks::materialsDialog;
    decltype(kithooks::corrosivityDialog) corrosivity_ = kithooks::corrosivityDialog;
    std::function<bool(NormsDialogData&)> norms_ = TfrmEU::NormsDialog();
    decltype(TParam1Fm::allowedResistanceDialog) allowed_ = TParam1Fm::allowedResistanceDialog;
    eu::NormLookups lookups_ = eu::Lookups();
};

}  // namespace testsupport
