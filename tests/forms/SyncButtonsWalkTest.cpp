// The bar's two synchronisation toggles stand enabled only where they change something. Down,
// btnLinkRo makes the installation's resistivity follow the soil, on every form. btnLinkParam
// moves inputs that follow one another: the forms below have such inputs; on any other form it
// is up and disabled, its hint saying why (before, ten forms offered it and nothing followed:
// the vertical rods in homogeneous, two-layer and filled soil, the deep electrode and the
// deepened electrodes near a foundation).
#include "CalcForm.h"
#include "EUFrame.h"
#include "RegisteredFormWalk.h"
#include "btnFrame.h"

#include <QLineEdit>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The forms whose inputs follow one another while btnLinkParam is down (sizes of a plate, ring
// or sphere; length and depth of a conductor or ray; spacing and length of electrodes; the
// sizes of grids, foundations, ore veins and standard devices).
const QSet<QString> kSyncButtonsLinked = {
    "TDKrugFrm", "TDKolForm",  "TDPlRebroF", "TDPlRebro2F", "TPrPlastF", "TSferaFrm",  "TDPlManyF", "TGorizFm",
    "TGorizFm1", "TGorNapFm",  "TTruboFm",   "TLuchForm",   "TLuchFrm1", "TLuchNFrm",  "TGorNFrm",  "TVertNFrm",
    "TSet2_Frm", "TSet3_Frm",  "TSet4_Frm",  "TSet5_Frm",   "TSet6_Frm", "TGorSetNF",  "TLuchVert2F", "THakVertF",
    "THakGorF",  "TFundFrm2",  "TFundNFrm",  "TFundSvNF",   "TRudForm",  "TStandFrm",  "TStandFmD", "TStandNFm",
    "TStandNFm1", "TStanNapNF"};

class SyncButtonsWalk : public RegisteredFormWalk {};

TEST_P(SyncButtonsWalk, EnabledOnlyWhereTheySynchronise)
{
    TButtonFrame* bar = form->ButtonFrame1;
    const QString cls = QString::fromLatin1(form->metaObject()->className());
    EXPECT_EQ(bar->btnLinkParam->isEnabled(), kSyncButtonsLinked.contains(cls)) << cls.toStdString();
    if (!bar->btnLinkParam->isEnabled()) {
        EXPECT_FALSE(bar->btnLinkParam->isChecked());
        EXPECT_EQ(bar->btnLinkParam->toolTip(),
                  "Синхронизация изменения связанных параметров недоступна: в этом расчете нет связанных параметров.");
    }

    ASSERT_TRUE(bar->btnLinkRo->isEnabled());
    ASSERT_TRUE(form->frmEU1);
    if (!form->frmEU1->isVisibleTo(form)) bar->btnEU->click();
    QLineEdit* p = form->frmEU1->EditP;
    EXPECT_TRUE(p->toolTip().endsWith("Синхронизация отключена.")) << p->toolTip().toStdString();
    bar->btnLinkRo->click();
    // Synchronised, or told why it cannot be yet (no soil layer entered): never left off.
    EXPECT_FALSE(p->toolTip().endsWith("Синхронизация отключена.")) << p->toolTip().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Registered, SyncButtonsWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
