#include "ShellWindows.h"

#include "AboutUnit.h"
#include "CalcForm.h"
#include "CompUnit.h"
#include "DiagForm.h"
#include "DlgCommon.h"
#include "GorProvU.h"
#include "HelpUnit.h"
#include "HelpWindow.h"
#include "HistGlubU.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"
#include "InsVertGU.h"
#include "InsVertU.h"
#include "KartaFrm.h"
#include "KIUnit.h"
#include "KorGrUnt.h"
#include "MemoUnit.h"
#include "MessageU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "OpenUnit.h"
#include "PUnit.h"
#include "ParPodFm.h"
#include "ParPrUnt.h"
#include "ParRdopU.h"
#include "Param1Fm.h"
#include "ParamUnt.h"
#include "PekvUnit.h"
#include "PodborFm.h"
#include "PokrutUn.h"
#include "PoprUnit.h"
#include "PrNapUnt.h"
#include "PrimUnit.h"
#include "RUnit.h"
#include "RaionUnt.h"
#include "RegionUn.h"
#include "ReportWindow.h"
#include "RoIncUnt.h"
#include "SdvigU.h"
#include "SelKontU.h"
#include "SelRazUn.h"
#include "SpecUnit.h"
#include "StalUnit.h"
#include "UViewShem.h"
#include "UdelUnit.h"
#include "Ugl_Ki_U.h"
#include "Upr_dopU.h"
#include "VertElU.h"
#include "VertEqU.h"
#include "ViewModelU.h"
#include "Z05Unit.h"

namespace walk {

std::vector<std::function<QWidget*()>> sharedWindows()
{
    return {
        [] { return compForm(); },
        [] { return primForm(); },
        [] { return helpForm(); },
        [] { return TKIForm::instance(); },
        [] { return dlg::ensure(ParPrFrm); },
        [] { return TParRdopF::instance(); },
        [] { return TRForm::instance(); },
        [] { return TUpr_dopF::instance(); },
        [] { return DiagForm(); },
        [] {
            // With an order line longer than the viewer is wide.
            MemoForm()->setLines({QStringLiteral("Rв = ρэ / (2·π·L) · (ln(2·L / d) + 0,5·ln((4·T + L) / (4·T − L))) = "
                                                 "100 / (2·3,14·5) · (ln(2·5 / 0,016) + 0,5·ln((4·3,2 + 5) / (4·3,2 − 5))) "
                                                 "= 21,87 Ом, где ρэ — эквивалентное удельное сопротивление грунта, Ом·м"),
                                  QStringLiteral("R = 3,48 Ом")});
            return MemoForm();
        },
        [] { return PForm(); },
        [] { return PGVForm(); },
        [] { return ParPodFm(); },
        [] { return Param1Fm(); },
        [] { return ParamFrm(); },
        [] { return PodborFm(); },
        [] { return PoprForm(); },
        [] { return PrNapFrm(); },
        [] { return RoIncFrm(); },
        [] { return SelKontF(); },
        [] { return SpecForm(); },
        [] { return TCalcForm::PotentialWindow(); },
        [] { return &TViewShemF::instance(); },
        [] { return &ReportWindow::instance(); },
        [] { return &HelpWindow::instance(); },
    };
}

std::vector<std::function<QWidget*()>> createdDialogs()
{
    return {
        [] { return new TAboutForm; },
        [] { return new THistGlubF; },
        [] { return new THistForm; },
        [] { return new THistFrm1; },
        [] { return new THistFrmMK; },
        [] { return new TKorGrFrm; },
        [] { return new TPokrutFm; },
        [] { return new TRaionFrm; },
        [] { return new TSelRazFm; },
        [] { return new TStalForm; },
        [] { return new TUdeForm; },
        [] { return new TUgl_Ki_F; },
        [] { return new TZ05Form; },
        [] { return new TPekvForm; },
        // The constructors' dialogs (the project dialogs' preview scrolls over a plan of any size).
        [] { return new zu::TOpenForm; },
        [] { return new zu::TRegionFm; },
        [] { return new zu::TMessageF; },
        [] { return new zu::TSdvigFrm; },
        [] { return new zu::TVertEqFm; },
        [] { return new zu::TInsVertF; },
        [] { return new kont::TInsVertGF; },
        [] { return new zu::TViewModelF; },
        [] { return new zu::TObjectFm; },
        [] { return new zu::TGorProvFm; },
        [] { return new zu::TVertElFm; },
        [] { return new zu::TOgradaFm; },
    };
}

}  // namespace walk
