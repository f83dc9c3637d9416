/*
 * Hands the program's windows to a callback one at a time, so that a test's rule is written once
 * and applied to them all. Two lists hold functions rather than windows, so nothing is built until
 * an entry is called; they differ in who owns the result. One walk goes through the main window,
 * the calculation list and both of these lists; the other creates projects in the stores and then
 * builds the constructors on them. The callback runs synchronously and must not keep the pointer
 * it gets, since many of the windows are destroyed soon after it returns.
 */
#include "ShellWindows.h"

#include "AboutUnit.h"
#include "CalcForm.h"
#include "CompUnit.h"
#include "CreateKontU.h"
#include "CreateZUU.h"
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
#include "KontStore.h"
#include "KorGrUnt.h"
#include "MainUnt.h"
#include "MemoUnit.h"
#include "MessageU.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "OpenUnit.h"
#include "Param1Fm.h"
#include "ParamUnt.h"
#include "ParPodFm.h"
#include "ParPrUnt.h"
#include "ParRdopU.h"
#include "PekvUnit.h"
#include "PodborFm.h"
#include "PokrutUn.h"
#include "PoprUnit.h"
#include "PrimUnit.h"
#include "PrNapUnt.h"
#include "ProjKonU.h"
#include "ProjUnit.h"
#include "ProjectStore.h"
#include "PUnit.h"
#include "RaionUnt.h"
#include "RegionUn.h"
#include "ReportWindow.h"
#include "RoIncUnt.h"
#include "RUnit.h"
#include "SdvigU.h"
#include "SelKontU.h"
#include "SelRazUn.h"
#include "SLAUnit.h"
#include "SpecUnit.h"
#include "StalUnit.h"
#include "SubMenuU.h"
#include "UdelUnit.h"
#include "Ugl_Ki_U.h"
#include "Upr_dopU.h"
#include "UViewShem.h"
#include "VertElU.h"
#include "VertEqU.h"
#include "ViewModelU.h"
#include "Z05Unit.h"

#include <memory>
#include <gtest/gtest.h>

namespace walk {

std::vector<std::function<QWidget*()>> sharedWindows()
{
    // No entry captures anything, so the list may be copied, or a single entry called, in any
    // order.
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
            // The lines are set before the window is handed over, so the visit meets it already
            // filled; every call of this entry sets them again.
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
        [] { return TSLAForm::instance(); },
        [] { return SpecForm(); },
        [] { return TCalcForm::PotentialWindow(); },
        [] { return &TViewShemF::instance(); },
        [] { return &ReportWindow::instance(); },
        [] { return &HelpWindow::instance(); },
    };
}

std::vector<std::function<QWidget*()>> createdDialogs()
{
    // Every call makes a new object with no parent passed. A window that an accessor keeps must
    // not be listed here: eachShellWindow would delete it after the visit.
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
        [] { return new zu::TProjForm; },
        [] { return new kont::TProjKonF; },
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

void eachShellWindow(const std::vector<app::CalcListKind>& lists, const std::function<void(QWidget*)>& visit)
{
    MainForm = new TMainForm;
    visit(MainForm);
    // One list window serves all the kinds: with three kinds the visit gets the same widget three
    // times, refilled in between, and with no kinds it does not get it at all.
    TSubMenuF* list = subMenuF();
    for (app::CalcListKind kind : lists) {
        list->FillList(app::calcListTexts(kind));
        list->ListBox1->setCurrentRow(0);
        visit(list);
    }
    for (const auto& window : sharedWindows()) visit(window());
    for (const auto& make : createdDialogs()) {
        // Destroyed at the end of each pass, before the next dialog is made, so the visit must not
        // delete it itself.
        std::unique_ptr<QWidget> window(make());
        visit(window.get());
    }
    delete MainForm;
    // The delete leaves the global pointing at freed memory, so it is cleared for whatever reads
    // it later.
    MainForm = nullptr;
}

void eachConstructor(const std::function<void(QWidget*)>& visit)
{
    zu::ProjectSettings project;
    project.name = QStringLiteral("Подстанция");
    // A failed assertion returns from this function only: no constructor is visited and the caller
    // runs on with the failure recorded.
    ASSERT_TRUE(zu::ProjectStore().createProject(project));
    for (const QString& mode : {zu::kModeGrid, zu::kModeGridElectrodes}) {
        auto grid = std::make_unique<zu::TCreateZUF>();
        // Set before the visit, on an object made anew for each mode, so nothing the first visit
        // did to its window carries over to the second.
        grid->CreateZUTipZU = mode;
        visit(grid.get());
    }
    // The same settings go to the other store, as this constructor has a project store of its own.
    ASSERT_TRUE(kont::KontStore().createProject(project, {kont::DeviceType::Contour, false}));
    auto standard = std::make_unique<kont::TCreateKontF>();
    visit(standard.get());
}

}  // namespace walk
