// A plan of any size the dialogs take costs the constructors about what a small one costs: a
// contour 100 km long (760 000 points at 1 : 500) and a plan of the largest side the project
// dialog takes are painted where they are in view, in the window, scrolled to their far end, and
// in every dialog that shows the plan, never held as a picture of the whole (the long contour
// took 1,3 GB).
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "ElementDlg.h"
#include "KontStore.h"
#include "PeakMemory.h"
#include "PlanFixture.h"
#include "StoreFixture.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cstdio>
#include <memory>

using namespace zutest;

namespace {

struct LargePlan {
    const char* name;
    double planLength, planWidth;     // PlanDlina, PlanShir
    double contourLength, contourWidth;
    double electrodeStep;             // along the contour's long sides
};

struct LargePlanMemory : StoreFixture {
    kont::KontStore kont;

    // The contour at (5; 5) with electrodes along its long sides and at its ends, and for the
    // grounding constructor a conductor along its middle.
    qint64 project(bool standard, const LargePlan& c)
    {
        zu::ProjectSettings p;
        p.name = QString::fromUtf8(c.name) + (standard ? QStringLiteral(" (ст)") : QString());
        p.length = c.planLength;
        p.width = c.planWidth;
        zu::ProjectStore& s = standard ? static_cast<zu::ProjectStore&>(kont) : store;
        const qint64 kod = standard ? kont.createProject(p, {kont::DeviceType::Contour, false}).value_or(0)
                                    : store.createProject(p).value_or(0);
        EXPECT_NE(kod, 0);
        zu::Contour r = rect(5, 5, c.contourLength, c.contourWidth);
        EXPECT_TRUE(s.addContour(kod, r));
        for (double x = 0; x <= c.contourLength; x += c.electrodeStep)
            for (double y : {0.0, c.contourWidth}) {
                zu::Electrode e = rod(5 + x, 5 + y);
                EXPECT_TRUE(s.addElectrode(kod, e));
            }
        if (!standard) {
            zu::Segment g = along(5, 5 + c.contourWidth / 2, c.contourLength);
            EXPECT_TRUE(s.addConductor(kod, g));
        }
        return kod;
    }

    // A dialog as the user meets it: shown, its preview asked for (of an element as long as the
    // contour), scrolled to the far end of what it shows, closed with "Отмена".
    static bool lookAt(QDialog* d, const LargePlan& c)
    {
        d->show();
        if (auto* element = qobject_cast<zu::TElementDlg*>(d))
            element->EditL->setText(QString::number(c.contourLength));
        if (auto* view = d->findChild<QCheckBox*>(QStringLiteral("chkView")))
            view->setChecked(true);
        if (auto* preview = d->findChild<QPushButton*>(QStringLiteral("btnPreview")))
            preview->click();
        d->grab();
        for (QAbstractScrollArea* a : d->findChildren<QAbstractScrollArea*>()) {
            a->horizontalScrollBar()->setValue(a->horizontalScrollBar()->maximum());
            a->verticalScrollBar()->setValue(a->verticalScrollBar()->maximum());
        }
        d->grab();
        d->hide();
        return false;
    }

    // The window opened on the project, painted, scrolled to the middle and the far end, and
    // every command that shows the plan run.
    void walk(bool standard, const LargePlan& c)
    {
        std::unique_ptr<zu::TCreateZUF> window;
        if (standard) {
            window = std::make_unique<kont::TCreateKontF>();
        } else {
            window = std::make_unique<zu::TCreateZUF>();
            window->CreateZUTipZU = zu::kModeGridElectrodes;
        }
        QStringList shown;
        window->runDialog = [&c, &shown](QDialog* d) {
            shown << d->objectName();
            return lookAt(d, c);
        };
        window->show();
        window->grab();
        QScrollBar* across = window->ScrollBox1->horizontalScrollBar();
        for (int at : {across->maximum() / 2, across->maximum()}) {
            across->setValue(at);
            window->ScrollBox1->viewport()->grab();
        }
        window->mnTestShemaClick();
        if (!standard) {
            window->mnScoreProjClick();
            window->mnViewModelClick();
        }
        window->SelectShape(window->plan().contours.front().shape);
        window->editElement(zu::Kind::Region);
        window->addElement(zu::Kind::GorProv);
        window->addElement(zu::Kind::Ograda);
        window->mnRegionInsVertElekClick();
        window->mnOpenProjClick();
        window->mnRangeElementClick();
        window->grab();
        window->close();
        QStringList expected{"RegionFm", "GorProvFm", "OgradaFm", "InsVertF", "OpenForm"};
        if (!standard)
            expected.insert(0, "ViewModelF");
        EXPECT_EQ(shown, expected);
    }

    // The peak of a walk over the large plan against one over a small plan.
    void compare(const LargePlan& large)
    {
        const LargePlan small{"Малый", 50, 50, 10, 5, 5};
        for (const bool standard : {false, true}) {
            SCOPED_TRACE(standard ? "standard-device constructor" : "grounding-device constructor");
            project(standard, small);
            walk(standard, small);  // what the first use creates once (dialogs, fonts) is not counted
            if (!testsupport::markPeakMemory())
                GTEST_SKIP() << "no peak of memory to read";
            walk(standard, small);
            const double smallPeak = testsupport::peakMemoryMb();
            for (const zu::ProjectSettings& p : store.projects()) store.deleteProject(p.kod);
            for (const zu::ProjectSettings& p : kont.projects()) kont.deleteProject(p.kod);
            project(standard, large);
            testsupport::markPeakMemory();
            walk(standard, large);
            const double largePeak = testsupport::peakMemoryMb();
            std::printf("[large plan] %s, %s: %.0f MB at the peak, %.0f MB with the small plan\n", large.name,
                        standard ? "standard" : "grounding", largePeak, smallPeak);
            EXPECT_LT(largePeak - smallPeak, 50) << largePeak << " MB against " << smallPeak << " MB";
            for (const zu::ProjectSettings& p : store.projects()) store.deleteProject(p.kod);
            for (const zu::ProjectSettings& p : kont.projects()) kont.deleteProject(p.kod);
        }
    }
};

}  // namespace

TEST_F(LargePlanMemory, AContourOneHundredKilometresLong)
{
    compare({"Контур 100 км", 50, 50, 100000, 10, 250});
}

// 2105 m at 1 : 500 is a side of 15 998 points, the largest the project dialog takes.
TEST_F(LargePlanMemory, APlanOfTheLargestSide)
{
    compare({"План 2105 м", 2105, 2105, 2000, 2000, 50});
}
