// The potentials window's pictures say the depth they are drawn at. Its Z stays from one opening
// to the next, from whichever form: a Z of 5 m left from an earlier probe gave the parallel
// strips a map of 238 V at the centre, against 418 V at Z 0, with nothing on screen saying so.
#include "FormsWalkFixture.h"

#include "CalcForm.h"
#include "FormRegistry.h"
#include "KartaFrm.h"
#include "Messages.h"
#include "NumText.h"
#include "TestSupport.h"
#include "ValidCase.h"
#include "WindowWalk.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

class PotentialDepthWalk : public walk::FormsData {
protected:
    // The window opened from the form, calculated with its valid case, while `walk` runs.
    void openFrom(const QString& text, const std::function<void(TKartaFrm*)>& walk)
    {
        auto* form = qobject_cast<TCalcForm*>(app::openFormByListText(text));
        ASSERT_NE(form, nullptr) << text.toStdString();
        formactivation::windowActivated(form);
        ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << text.toStdString() << ": " << rec.texts().join(u'|').toStdString();
        auto* button = form->findChild<QAbstractButton*>(QStringLiteral("btnPotencial"));
        ASSERT_NE(button, nullptr) << text.toStdString();
        rec.clear();
        const bool shown = testsupport::onModalOf<TKartaFrm>([button] { button->click(); }, [&](TKartaFrm* karta) {
            walk(karta);
            static_cast<QDialog*>(karta)->reject();
        });
        EXPECT_TRUE(shown) << text.toStdString();
        form->hide();
    }

    struct Captions {
        QString plan, map, diagram;
    };
    static Captions captions(TKartaFrm* karta)
    {
        const auto* plan = karta->findChild<QGroupBox*>(QStringLiteral("pnlPlan"));
        const auto* map = karta->findChild<QGroupBox*>(QStringLiteral("pnlMap"));
        const auto* diagram = karta->findChild<QLabel*>(QStringLiteral("lblDiag"));
        return {plan ? plan->title() : QStringLiteral("(no pnlPlan)"), map ? map->title() : QStringLiteral("(no pnlMap)"),
                diagram ? diagram->text() : QStringLiteral("(no lblDiag)")};
    }

    // Every picture drawn from the Z the window holds: the curves (where the electrode has them),
    // the cell map, the level map and the diagram, each caption read as it stands.
    static Captions drawEach(TKartaFrm* karta)
    {
        Captions drawn;
        if (karta->btnScoreKriv->isEnabled()) {
            karta->btnScoreKriv->click();
            drawn.plan = captions(karta).plan;
        }
        karta->btnScoreKarta->click();
        drawn.map = captions(karta).map;
        karta->btnLevel->click();
        const QString levels = captions(karta).map;
        EXPECT_EQ(levels, drawn.map) << "the level map against the cell map";
        karta->btnDiag->click();
        drawn.diagram = captions(karta).diagram;
        walk::settle(karta);
        const QStringList cut = walk::clippedTexts(karta);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        return drawn;
    }

    void TearDown() override
    {
        TCalcForm::PotentialWindow()->EditZ0->setText(QStringLiteral("0"));  // for the walks after
        walk::FormsData::TearDown();
    }

    msg::Recorder rec;
};

const QString kStrips = QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды...");
const QString kBuriedRod = QStringLiteral("Вертикальный заземлитель в земле...");
const QString kHemisphere = QStringLiteral("Полусферический заземлитель на поверхности земли...");

TEST_F(PotentialDepthWalk, PicturesSayTheDepthTheyStandAt)
{
    const Captions surface{QStringLiteral("План расчетной зоны."), QStringLiteral("Карта потенциалов (вид сверху)."),
                           QStringLiteral("Распределение потенциала U, В")};
    const Captions deep{QStringLiteral("План расчетной зоны, кривые на глубине Z = 5 м."),
                        QStringLiteral("Карта потенциалов (вид сверху) на глубине Z = 5 м."),
                        QStringLiteral("Распределение потенциала U, В на глубине Z = 5 м")};
    // A probe at 5 m under the strips, then their map and diagram at that depth.
    double stripsCentreDeep = 0;
    openFrom(kStrips, [&](TKartaFrm* karta) {
        karta->EditZ0->setText(QStringLiteral("5"));
        const Captions drawn = drawEach(karta);
        EXPECT_EQ(drawn.map, deep.map);
        EXPECT_EQ(drawn.diagram, deep.diagram);
        EXPECT_EQ(captions(karta).plan, surface.plan);  // no curves for strips
        stripsCentreDeep = karta->PotentialAt(20, 20, 5).value_or(0);
        EXPECT_LT(stripsCentreDeep, karta->PotentialAt(20, 20, 0).value_or(0));
    });
    // Opened from another form the window keeps the Z: it opens on empty pictures under their
    // plain captions, and every picture drawn says the depth; Z 0 clears them, and drawn again
    // they stand on the surface.
    openFrom(kBuriedRod, [&](TKartaFrm* karta) {
        EXPECT_EQ(karta->EditZ0->text(), "5");
        const Captions opened = captions(karta);
        EXPECT_EQ(opened.plan, surface.plan);
        EXPECT_EQ(opened.map, surface.map);
        EXPECT_EQ(opened.diagram, surface.diagram);
        const Captions drawn = drawEach(karta);
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty())
            karta->grab().save(shots + QStringLiteral("/potentials-at-depth.png"));
        EXPECT_EQ(drawn.plan, deep.plan);
        EXPECT_EQ(drawn.map, deep.map);
        EXPECT_EQ(drawn.diagram, deep.diagram);
        karta->EditZ0->setText(QStringLiteral("0"));
        const Captions cleared = captions(karta);
        EXPECT_EQ(cleared.plan, surface.plan);
        EXPECT_EQ(cleared.map, surface.map);
        EXPECT_EQ(cleared.diagram, surface.diagram);
        const Captions atSurface = drawEach(karta);
        EXPECT_EQ(atSurface.plan, surface.plan);
        EXPECT_EQ(atSurface.map, surface.map);
        EXPECT_EQ(atSurface.diagram, surface.diagram);
        // A depth of a fraction of a metre, written as the fields write it.
        karta->EditZ0->setText(QStringLiteral("0,25"));
        EXPECT_EQ(drawEach(karta).map, QStringLiteral("Карта потенциалов (вид сверху) на глубине Z = 0,25 м."));
        karta->EditZ0->setText(QStringLiteral("5"));
    });
    // An electrode on the surface has no Z: its pictures stand on the surface whatever Z holds.
    openFrom(kHemisphere, [&](TKartaFrm* karta) {
        EXPECT_EQ(karta->EditZ0->text(), "5");
        EXPECT_FALSE(karta->EditZ0->isEnabled());
        const Captions drawn = drawEach(karta);
        EXPECT_EQ(drawn.plan, surface.plan);
        EXPECT_EQ(drawn.map, surface.map);
        EXPECT_EQ(drawn.diagram, surface.diagram);
    });
    EXPECT_GT(stripsCentreDeep, 0);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join(u'|').toStdString();
}

}  // namespace
