// What the grounding-device and the standard-device constructors share they do alike: one rule
// for a shift of the scheme.
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "KontStore.h"
#include "NumText.h"
#include "PlanFixture.h"
#include "RadioGroup.h"
#include "SdvigU.h"
#include "StoreFixture.h"

#include <QLineEdit>
#include <functional>
#include <memory>

using namespace zutest;

namespace {

struct BothConstructors : StoreFixture {
    kont::KontStore kont;
    std::function<bool(QDialog*)> answer = [](QDialog*) { return false; };

    // The window of a constructor (`standard` or the grounding one with electrodes), its
    // dialogs answered by `answer`.
    std::unique_ptr<zu::TCreateZUF> window(bool standard)
    {
        std::unique_ptr<zu::TCreateZUF> w;
        if (standard) {
            w = std::make_unique<kont::TCreateKontF>();
        } else {
            w = std::make_unique<zu::TCreateZUF>();
            w->CreateZUTipZU = zu::kModeGridElectrodes;
        }
        w->runDialog = [this](QDialog* d) { return answer(d); };
        return w;
    }
    zu::ProjectStore& storeOf(bool standard) { return standard ? static_cast<zu::ProjectStore&>(kont) : store; }
    // A 10 × 5 contour at (4; 2) with an electrode in each corner.
    qint64 device(bool standard)
    {
        zu::ProjectSettings p;
        p.name = QStringLiteral("Подстанция");
        const qint64 kod = standard ? kont.createProject(p, {kont::DeviceType::Contour, false}).value_or(0)
                                    : store.createProject(p).value_or(0);
        zu::Contour c = rect(4, 2, 10, 5);
        EXPECT_TRUE(storeOf(standard).addContour(kod, c));
        for (QPointF at : zu::absoluteCorners(c)) {
            zu::Electrode e = rod(at.x(), at.y());
            EXPECT_TRUE(storeOf(standard).addElectrode(kod, e));
        }
        return kod;
    }
};

// The shift dialog answered with OK and a shift of (dx; dy) m in plan directions.
std::function<bool(QDialog*)> shiftBy(double dx, double dy)
{
    return [dx, dy](QDialog* d) {
        auto* s = qobject_cast<zu::TSdvigFrm*>(d);
        if (!s) return false;
        s->EditX->setText(num::general(std::abs(dx)));
        s->rdgX->setItemIndex(dx < 0 ? 0 : 1);
        s->EditY->setText(num::general(std::abs(dy)));
        s->rdgY->setItemIndex(dy < 0 ? 0 : 1);
        return true;
    };
}

}  // namespace

// A shift that would carry an element left of or above the plan's origin is refused in both
// constructors, the scheme left where it was: there the plan, its pictures and its scroll bars
// do not reach (the grounding-device constructor moved it out of sight without a word).
TEST_F(BothConstructors, AShiftPastTheLeftOrTopEdgeIsRefusedInBoth)
{
    const QString refused = QStringLiteral(
        "Сдвиг схемы заземляющего устройства невозможен: элементы проекта вышли бы за левый или верхний край плана "
        "(координаты X и Y не могут быть отрицательными).");
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "standard-device constructor" : "grounding-device constructor");
        const qint64 kod = device(standard);
        auto w = window(standard);
        w->show();
        for (const QPointF shift : {QPointF(-10, 0), QPointF(0, -3), QPointF(-5.5, -2)}) {
            SCOPED_TRACE("shift " + std::to_string(shift.x()) + "; " + std::to_string(shift.y()));
            boxes.clear();
            answer = shiftBy(shift.x(), shift.y());
            w->mnSdvigClick();
            EXPECT_EQ(boxes.texts(), QStringList{refused});
            const zu::Plan plan = storeOf(standard).loadPlan(kod);
            EXPECT_EQ(QPointF(plan.contours[0].left, plan.contours[0].top), QPointF(4, 2));
            EXPECT_EQ(QPointF(plan.electrodes[0].left, plan.electrodes[0].top), QPointF(4, 2));
        }
        // Up to the edge, and to the right and down however far, the scheme goes.
        boxes.clear();
        answer = shiftBy(-4, -2);
        w->mnSdvigClick();
        answer = shiftBy(100, 0);
        w->mnSdvigClick();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        const zu::Plan plan = storeOf(standard).loadPlan(kod);
        EXPECT_EQ(QPointF(plan.contours[0].left, plan.contours[0].top), QPointF(100, 0));
        EXPECT_EQ(QPointF(plan.electrodes[3].left, plan.electrodes[3].top), QPointF(100, 5));
        w->close();
    }
}
