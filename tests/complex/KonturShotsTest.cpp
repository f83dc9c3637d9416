/*
 * Saves pictures of three calculation forms on request. Each test asks konturShotsFolder for the
 * target folder, skips itself when there is none, fills its form, clicks the score button and
 * saves the grabbed window as PNG. Only the saving is checked, so a wrong number on a form does
 * not fail a test here.
 */
#include "ComplexFixture.h"
#include "Kontur2U.h"
#include "KonturEiU.h"
#include "KonturNU.h"
#include "LayerGrid.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString konturShotsFolder()
{
    // An unset variable gives an empty text; then no folder is made, and the empty result tells
    // the callers to skip.
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

class KonturShots2 : public ComplexFixture<TKontur2F> {};
class KonturShotsEi : public ComplexFixture<TKonturEiF> {};
class KonturShotsN : public ComplexFixture<TKonturNF> {};

}  // namespace

TEST_F(KonturShots2, ScreenshotsWhenAsked)
{
    const QString folder = konturShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    setSoil(form->pFrame, "суглинок", "100");
    setSoil(form->pFrame1, "суглинок", "50");
    type(form->EditA, "12,5");
    type(form->EditB, "8");
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/Kontur2F.png"));
}

TEST_F(KonturShotsEi, ScreenshotsWhenAsked)
{
    const QString folder = konturShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    setSoil(form->pFrame, "суглинок", "100");
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/KonturEiF.png"));
    form->PageControl1->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/KonturEiF-table.png"));
}

TEST_F(KonturShotsN, ScreenshotsWhenAsked)
{
    const QString folder = konturShotsFolder();
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    layers::LayerRows rows;
    for (auto [ro, h] : {std::pair{"200", "1"}, {"50", "3"}, {"300", "2"}}) {
        layers::LayerRow r;
        r.soil = "суглинок";
        r.ro0 = r.ro = ro;
        r.k = "1";
        r.h = h;
        rows << r;
    }
    form->EditS->setText("400");
    for (const layers::LayerRow& r : rows) {
        // The replaced callback hands back the prepared row, so btnAddClick needs no user. It
        // captures r by value and so keeps its own copy after the loop has moved on.
        form->LayerGrid1->layerDialog = [r] { return std::optional<layers::LayerRow>(r); };
        form->LayerGrid1->btnAddClick();
    }
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/KonturNF.png"));
}
