/*
 * Fills the hooks through which calculation forms reach the norms lookups and reference dialogs,
 * so those forms need no direct link to them. The lookup entries forward to the norms functions,
 * the norms hooks run one shared TRForm, and the remaining hooks open a reference form modally.
 * Installing only stores callables: a dialog is reached when its hook is called, so this must run
 * before a form uses one.
 */
#include "ShellDialogs.h"

#include "DlgCommon.h"
#include "EUCalc.h"
#include "EUFrame.h"
#include "KitHooks.h"
#include "KorGrUnt.h"
#include "NormCalc.h"
#include "Param1Fm.h"
#include "ParPodFm.h"
#include "RUnit.h"
#include "RaionUnt.h"
#include "StalUnit.h"
#include "UdelUnit.h"

namespace kit {

void InstallShellDialogs()
{
    auto& n = eu::Lookups();
    n.after1Ezn = [](double p) { return norms::LookupRdopAfter1Ezn(p); };
    n.after1In = [](double izo, double p) { return norms::LookupRdopAfter1In(izo, p); };
    n.befaf1In = [](double izo, double p) { return norms::LookupRdopBefaf1In(izo, p); };
    n.before1Zn = [](const QString& ulin, double p) { return norms::LookupRdopBefore1Zn(ulin, p); };
    // The norms lookup returns a record here, and the hook passes on only its each value. No
    // record found stays an empty optional, so the caller can tell it from a resistance of 0.
    n.pBef1Zn = [](const QString& ulin, double p) -> std::optional<double> {
        if (const auto r = norms::LookupRdopPBef1Zn(ulin, p)) return r->each;
        return std::nullopt;
    };
    n.bef1In = [](double s, double p) { return norms::LookupRdopBef1In(s, p); };
    n.opVL = [](const QString& object, double p) { return norms::LookupRdopOpVL(object, p); };
    n.opVLOfRecord = [](qint64 kod, double p) { return norms::LookupRdopOpVL(QString(), p, nullptr, kod); };

    TfrmEU::NormsDialog() = [](NormsDialogData& d) {
        // Without an answer the hook returns false before it writes any out field, so d keeps what
        // the caller put there.
        const auto a = TRForm::instance()->Execute({d.type, d.object, d.izo, d.ulin, d.s, d.p, d.rsu, d.objectKod});
        if (!a) return false;
        d.outType = a->type;
        d.outObject = a->object;
        d.outObjectKod = a->objectKod;
        d.outIzo = a->izo;
        d.outUlin = a->ulin;
        d.outS = a->s;
        d.outP = a->p;
        d.outRsu = a->rsu;
        d.outRtreb = a->rtreb;
        d.outRdop = a->rdop;
        return true;
    };
    // The fitting dialog takes only the allowed resistance from the norms dialog.
    TParam1Fm::allowedResistanceDialog = [](QWidget*) -> std::optional<QString> {
        const auto a = TRForm::instance()->Execute({});
        if (!a || a->rdop.isEmpty()) return std::nullopt;
        return a->rdop;
    };

    kithooks::fitRangesDialog = ShowParPodDialog;
    kithooks::regionsDialog = [] { dlg::ensure(RaionFrm)->exec(); };
    kithooks::soilsDialog = [] { dlg::ensure(UdeForm)->exec(); };
    kithooks::corrosivityDialog = [] { dlg::ensure(KorGrFrm)->exec(); };
    kithooks::materialsDialog = [](const QString& construct, const QString& size) {
        TStalForm* f = dlg::ensure(StalForm);
        // The material is located before exec, because exec does not return until the dialog is
        // closed.
        f->LocateMaterial(construct, size);
        f->exec();
    };
}

}  // namespace kit
