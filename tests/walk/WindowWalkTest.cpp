// Every built calculation form (through the registry, so a form added later is walked without
// a line here) and every shell window fits a 1366 x 768 screen and shows no clipped text.
#include "WindowWalk.h"

#include "AboutUnit.h"
#include "CompUnit.h"
#include "CalcForm.h"
#include "ComplexForms.h"
#include "ConstructorForms.h"
#include "DataUnit.h"
#include "DlgCommon.h"
#include "DiagForm.h"
#include "ElectrodeForms.h"
#include "FormRegistry.h"
#include "GridForms.h"
#include "HelpUnit.h"
#include "HelpWindow.h"
#include "HistGlubU.h"
#include "HistUnit.h"
#include "HistUnt1.h"
#include "HistUntMK.h"
#include "KIUnit.h"
#include "KartaFrm.h"
#include "KitData.h"
#include "KorGrUnt.h"
#include "MainUnt.h"
#include "MemoUnit.h"
#include "Messages.h"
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
#include "ReportWindow.h"
#include "RoIncUnt.h"
#include "SelKontU.h"
#include "SelRazUn.h"
#include "SpecUnit.h"
#include "StalUnit.h"
#include "StandardForms.h"
#include "StructureForms.h"
#include "SubMenuU.h"
#include "TestEntry.h"
#include "TestSupport.h"
#include "UViewShem.h"
#include "UdelUnit.h"
#include "Ugl_Ki_U.h"
#include "Upr_dopU.h"
#include "Z05Unit.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

class WindowWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        electrodes::registerForms();
        constructor::registerForms();
        grids::registerForms();
        complex::registerForms();
        structures::registerForms();
        standard::registerForms();
    }
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        kitdata::setPictureDir(testsupport::sourceDir() + QStringLiteral("/pictures/"));
    }
    void TearDown() override
    {
        app::destroyForms();
        app::tearDownData();
    }

    // Shows the window as the user would see it, checks it and hides it again.
    void walk(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        SCOPED_TRACE(window->objectName().toStdString() + " " + window->windowTitle().toStdString());
        window->show();
        QApplication::processEvents();
        const QSize minimum = walk::minimumOf(window);
        EXPECT_LE(minimum.width(), walk::kScreen.width());
        EXPECT_LE(minimum.height(), walk::kScreen.height());
        EXPECT_LE(window->width(), walk::kScreen.width());  // and it opens within the screen
        EXPECT_LE(window->height(), walk::kScreen.height());
        const QStringList clipped = walk::clippedTexts(window);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(u'\n').toStdString();
        // For a look by eye: TOLMAR_SHOTS=/tmp/shots build/test/bin/test_walk
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty()) {
            QDir().mkpath(shots);
            window->grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, window->objectName()).arg(walked));
        }
        window->hide();
        ++walked;
    }

    QTemporaryDir dir;
    msg::Recorder boxes;
    int walked = 0;
};

TEST_F(WindowWalk, EveryRegisteredFormFitsTheScreenWithNothingClipped)
{
    for (const QString& text : app::registeredForms()) walk(app::formByListText(text));
    EXPECT_GT(walked, 0);
}

TEST_F(WindowWalk, EveryShellWindowFitsTheScreenWithNothingClipped)
{
    MainForm = new TMainForm;
    walk(MainForm);
    TSubMenuF* list = subMenuF();
    for (auto kind : {app::CalcListKind::Single, app::CalcListKind::Complex, app::CalcListKind::Structures}) {
        list->FillList(app::calcListTexts(kind));
        list->ListBox1->setCurrentRow(0);
        walk(list);
    }
    // The windows of the run, created on first use.
    const std::function<QWidget*()> windows[] = {
        [] { return compForm(); },
        [] { return primForm(); },
        [] { return helpForm(); },
        [] { return TKIForm::instance(); },
        [] { return dlg::ensure(ParPrFrm); },
        [] { return TParRdopF::instance(); },
        [] { return TRForm::instance(); },
        [] { return TUpr_dopF::instance(); },
        [] { return DiagForm(); },
        [] { return MemoForm(); },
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
    for (const auto& window : windows) walk(window());
    // The dialogs their callers create when they open them.
    const std::function<QWidget*()> made[] = {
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
    };
    for (const auto& make : made) {
        std::unique_ptr<QWidget> window(make());
        walk(window.get());
    }
    delete MainForm;
    MainForm = nullptr;
}

}  // namespace
