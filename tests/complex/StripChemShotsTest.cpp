// Screenshots of the strip forms and of the chemical electrodes with their schemes, written
// into the folder TOLMAR_SHOTS names (skipped without it).
#include "ChemVert.h"
#include "ComplexFixture.h"
#include "CountEdit.h"
#include "ParalUn.h"
#include "ParalUn2.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>

namespace {

// An empty result tells the caller to skip. Otherwise the folder is created along with missing
// parents, because saving an image does not create directories.
QString stripShotsFolder()
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

// TEST_F takes the fixture's name as the suite name, so each form type needs a named class of its
// own even though nothing is added to the base.
class StripShots1 : public ComplexFixture<TParalFm> {};
class StripShots2 : public ComplexFixture<TParalFm2> {};
class ChemShots : public ComplexFixture<TChemVertF> {};

}  // namespace

TEST_F(StripShots1, ScreenshotsWhenAsked)
{
    const QString folder = stripShotsFolder();
    // GTEST_SKIP returns from the function it stands in, so it has to be in the test body; inside
    // the helper it would not end the test.
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    setSoil(form->pFrame, "суглинок", "100");
    form->SpinKol->setText("4");
    form->btnScore->click();
    // Lets pending layout and paint events run before the form is grabbed, so that the picture
    // shows the calculated state.
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/ParalFm.png"));
    const TParalForm::Views v = form->DrawSchemeViews(200);
    // A failed save is reported by EXPECT_TRUE without stopping the test, so the remaining views
    // are still written.
    EXPECT_TRUE(v.main.image.save(folder + "/ParalFm-main.png"));
    EXPECT_TRUE(v.left.image.save(folder + "/ParalFm-left.png"));
    EXPECT_TRUE(v.top.image.save(folder + "/ParalFm-top.png"));
}

TEST_F(StripShots2, ScreenshotsWhenAsked)
{
    const QString folder = stripShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    setSoil(form->pFrame, "суглинок", "100");
    // This form takes a second soil, so both frames are filled before the calculation.
    setSoil(form->pFrame1, "суглинок", "50");
    form->EditGlub->setText("0,5");
    form->SpinKol->setText("20");
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/ParalFm2.png"));
    const TParalForm::Views v = form->DrawSchemeViews(400);
    EXPECT_TRUE(v.main.image.save(folder + "/ParalFm2-main.png"));
    EXPECT_TRUE(v.left.image.save(folder + "/ParalFm2-left.png"));
    EXPECT_TRUE(v.top.image.save(folder + "/ParalFm2-top.png"));
}

TEST_F(ChemShots, ScreenshotsWhenAsked)
{
    const QString folder = stripShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    setSoil(form->pFrame, "суглинок", "100");
    setSoil(form->pFrame1, "глина", "10");
    form->EditN->setText("3");
    form->EditRas->setText("4");
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/ChemVertF.png"));
    // Here the scheme is a single image, unlike the three separate views of the strip forms.
    EXPECT_TRUE(form->DrawScheme(100).image.save(folder + "/ChemVertF-scheme.png"));
}
