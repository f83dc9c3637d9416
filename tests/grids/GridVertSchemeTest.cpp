/*
 * Checks two grid forms by the pixels and widths of the scheme bitmaps they draw, with the inputs
 * set through the forms' own widgets. Both tests press btnScore before each DrawSchemeViews(200),
 * so a drawing follows a calculation on the current inputs. They compare two drawings of the same
 * form instead of stored pictures: first the colour where a rod would stand at the far end, then
 * the width that a strip beside the layers adds.
 */
#include "GridFixture.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "SchemeBase.h"
#include "Set2_Unt.h"
#include "VertSetF.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

class Set2Scheme : public GridFixture<TSet2_Frm> {
protected:
    void SetUp() override
    {
        GridFixture<TSet2_Frm>::SetUp();
        loam(form->pFrame);
        // A click toggles the box, so this relies on the form opening with it checked.
        form->chkAutoScoreNv->click();  // the count typed by hand
    }
    // The middle of a rod at x of a section.
    QColor rodMiddle(const draw::Bitmap& view, int x) const
    {
        // Must equal the scale passed to DrawSchemeViews, or the sampled pixel misses the rod.
        const int scale = 200;
        const int y = 30 + draw::MetersToPixels(scale, num::parseOr(form->EditTo->text(), 0))
                      + draw::MetersToPixels(scale, num::parseOr(form->EditLv->text(), 0)) / 2;
        return view.pixel(x, y);
    }
    int farEnd() const
    {
        // The small bitmap only carries the scheme font for measuring: the resistivity label's
        // width shifts the grid to the right, so x must include it.
        draw::Bitmap probe(10, 10);
        draw::SetSchemeFont(probe);
        return draw::textWidth(probe, form->pFrame->EditRo0->text() + QStringLiteral(" Ом м")) + 37
               + draw::MetersToPixels(200, num::parseOr(form->EditDlina->text(), 0) * form->SpinKolGor->value());
    }
};

}  // namespace

TEST_F(Set2Scheme, HandTypedCountDrawsTheFarSidesRodsBehindTheConductor)
{
    form->SpinNv->setValue(20);
    form->btnScore->click();
    const std::vector<draw::Bitmap> many = form->DrawSchemeViews(200);
    form->SpinNv->setValue(1);
    form->btnScore->click();
    const std::vector<draw::Bitmap> one = form->DrawSchemeViews(200);
    ASSERT_EQ(many.size(), 3u);
    ASSERT_EQ(one.size(), 3u);
    // farEnd reads no rod count, so one x serves both drawings.
    const int x = farEnd();
    // Twenty rods put one at the far end of the main view; a single rod leaves it bare ...
    EXPECT_NE(rodMiddle(many[0], x), rodMiddle(one[0], x));
    // ... while the view from the left always ends in a rod.
    EXPECT_NE(rodMiddle(one[1], x), rodMiddle(one[0], x));
}

namespace {

class VertSetFScheme : public GridFixture<TVertSetF> {};

}  // namespace

TEST_F(VertSetFScheme, TheModelStripStandsBesideTheLayersUnlessTwoRealLayersTakeItsPlace)
{
    form->LayerGrid1->setRows({{"суглинок", "100", "1", "100", "2", "", ""}, {"песок", "300", "1", "300", "30", "", ""}});
    form->LayerGrid1->afterAction(LayerAction::Edit);
    for (auto [field, text] : {std::pair{form->EditA, "5"}, {form->EditB, "5"}, {form->EditNa, "4"}, {form->EditNb, "4"},
                               {form->EditT, "0,7"}, {form->EditLv, "5"}})
        type(field, text);
    for (bool automatic : {true, false}) {
        // Clicks only when the state differs, since a click on a matching box would flip it away.
        if (form->chkAutoScoreNv->isChecked() != automatic) form->chkAutoScoreNv->click();
        form->chkNoCreateModel->setChecked(false);
        form->btnScore->click();
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
        const std::vector<draw::Bitmap> model = form->DrawSchemeViews(200);
        form->chkNoCreateModel->setChecked(true);
        form->btnScore->click();
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
        const std::vector<draw::Bitmap> real = form->DrawSchemeViews(200);
        // Views 0 and 1 lose more than 40 pixels without the model; view 2 keeps its width.
        for (int view : {0, 1}) EXPECT_GT(model[view].width(), real[view].width() + 40) << automatic << view;
        EXPECT_EQ(model[2].width(), real[2].width());
    }
}
