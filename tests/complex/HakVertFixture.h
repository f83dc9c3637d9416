#pragma once
// The electrolytic electrodes' form on the shipped database, shared by its form and report tests.
#include "HakelFixture.h"
#include "HakVertU.h"
#include "LayerPairFill.h"
#include "MarkedReport.h"
#include "ReportWindow.h"
#include "SelKontU.h"
#include "UViewShem.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <array>

namespace hakverttest {

// The form with the first product code (Lв 3, Dв 0,054), fill of 20 Ом м and loam of 100 Ом м
// (Кп_г 1,5) 2 m thick over sandy loam of 300 Ом м 20 m thick; three electrodes in a row 6,6 m
// apart.
class HakVertForm : public HakelFixture<THakVertF>, protected testsupport::LayerPairFill {
protected:
    void SetUp() override
    {
        HakelFixture<THakVertF>::SetUp();
        attachLayers(form->Layers);
        setSoil(form->pFrameNap, form->pFrameNap->ComboGrunt->itemText(0), "20");
        addLayer("суглинок", "100", "1,5", "2");
        addLayer("супесь", "300", "1", "20");
        rec.clear();
    }

    // The three views of the scheme (main, left, plan); for a contour the configuration of
    // `shape` is picked (empty views when it is not offered).
    std::array<QImage, 3> schemeViews(const char* shape = nullptr)
    {
        TViewShemF& viewer = TViewShemF::instance();
        std::array<QImage, 3> views;
        const auto grab = [&] {
            views = {viewer.view(viewer.ImageMainVid), viewer.view(viewer.ImageVidSleva), viewer.view(viewer.ImageVidSverhu)};
            viewer.reject();
        };
        if (!shape) {
            onNextModal(grab);
        } else {
            onNextModal([&] {
                TSelKontF* picker = SelKontF();
                picker->chkFiveUgol->setChecked(true);
                picker->chkSixUgol->setChecked(true);
                picker->btnRefreshClick();
                bool picked = false;
                for (int i = 0; !picked && i * 7 < SelKontList.size(); ++i) {
                    if (SelKontList[i * 7] != QString::fromUtf8(shape)) continue;
                    const QRect r = picker->KontView->thumbnailRect(i);
                    if (r.isNull()) continue;
                    QTest::mouseClick(picker->KontView, Qt::LeftButton, {}, r.center());
                    picked = true;
                }
                if (!picked) return picker->reject();
                picker->btnOK->click();
                onNextModal(grab);
            });
        }
        form->ButtonFrame1->btnViewSchema->click();
        return views;
    }

    // The report's paragraphs with their runs marked (testsupport::markedParagraphs).
    QStringList markedReport(bool pictures)
    {
        report(pictures);
        return testsupport::markedParagraphs(ReportWindow::instance().document());
    }
};

}  // namespace hakverttest
