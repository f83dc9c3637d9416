// What the grounding-device and the standard-device constructors share they do alike: one rule
// for a shift of the scheme, the dialogs they share remember their last use in either, and a
// fault is shown where it is.
#include "CreateKontU.h"
#include "CreateZUU.h"
#include "GorProvU.h"
#include "InsVertU.h"
#include "KontStore.h"
#include "MessageU.h"
#include "NumText.h"
#include "ObjectU.h"
#include "OgradaU.h"
#include "OpenUnit.h"
#include "PlanFixture.h"
#include "RadioGroup.h"
#include "RegionUn.h"
#include "SchemeBase.h"
#include "SdvigU.h"
#include "StoreFixture.h"
#include "VertElU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QPaintEvent>
#include <QSpinBox>
#include <algorithm>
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

// The plan's scroll area follows every change of the scheme: after a shift right or down, and
// after a contour grows, every element lies within the scroll bars' reach (the standard-device
// constructor kept the scene of the project as opened, its scheme out of sight and no bars).
TEST_F(BothConstructors, ThePlanScrollsToEveryElementAfterEachChange)
{
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "standard-device constructor" : "grounding-device constructor");
        const qint64 kod = device(standard);
        auto w = window(standard);
        w->resize(900, 600);
        w->show();
        const auto reachesAll = [&w] {
            const QRectF scene = w->ScrollBox1->sceneRect();
            QRectF all;
            for (const QGraphicsItem* item : w->ScrollBox1->scene()->items())
                if (dynamic_cast<const zu::TShapeItem*>(item)) all |= item->sceneBoundingRect();
            return scene.contains(all) ? QString() : QStringLiteral("scene %1 x %2, elements to %3; %4")
                                                         .arg(scene.right()).arg(scene.bottom())
                                                         .arg(all.right()).arg(all.bottom());
        };
        for (const QPointF shift : {QPointF(100, 0), QPointF(0, 100)}) {
            answer = shiftBy(shift.x(), shift.y());
            w->mnSdvigClick();
            EXPECT_EQ(reachesAll(), QString()) << "shift " << shift.x() << "; " << shift.y();
        }
        EXPECT_GT(w->ScrollBox1->horizontalScrollBar()->maximum(), 0);
        EXPECT_GT(w->ScrollBox1->verticalScrollBar()->maximum(), 0);
        // The contour's side made 200 m long through its dialog.
        answer = [](QDialog* d) {
            auto* r = qobject_cast<zu::TRegionFm*>(d);
            if (!r) return false;
            r->EditL->setText("200");
            return true;
        };
        w->SelectShape(storeOf(standard).loadPlan(kod).contours[0].shape);
        w->editElement(zu::Kind::Region);
        EXPECT_EQ(reachesAll(), QString()) << "a contour 200 m long";
        EXPECT_EQ(storeOf(standard).loadPlan(kod).contours[0].L, 200);
        w->close();
        for (const zu::ProjectSettings& p : storeOf(standard).projects()) storeOf(standard).deleteProject(p.kod);
    }
}

namespace {

// A shared dialog: the command that opens it, and its fields as the user sets them in one of
// two ways and as the dialog shows them when it opens.
struct SharedDialog {
    const char* name;
    std::function<void(zu::TCreateZUF&)> open;
    std::function<void(QDialog*, int way)> set;
    std::function<QStringList(QDialog*)> shown;
};

QString colourOf(const zu::TElementDlg* d) { return d->shpObjectColor->palette().color(QPalette::Window).name(); }

const std::vector<SharedDialog>& sharedDialogs()
{
    using zu::Kind;
    static const std::vector<SharedDialog> dialogs{
        {"conductor", [](zu::TCreateZUF& w) { w.addElement(Kind::GorProv); },
         [](QDialog* d, int way) {
             auto* g = qobject_cast<zu::TGorProvFm*>(d);
             g->rdgOrient->setItemIndex(way);
             g->EditX->setText(way ? "7" : "2,5");
             g->EditL->setText(way ? "12" : "30");
             g->chkAddGroup->setChecked(way == 0);
             g->spnKol->setValue(way ? 7 : 4);
             g->EditdY->setText(way ? "1" : "2");
         },
         [](QDialog* d) {
             auto* g = qobject_cast<zu::TGorProvFm*>(d);
             return QStringList{QString::number(g->rdgOrient->itemIndex()), g->EditX->text(), g->EditL->text(),
                                QString::number(g->chkAddGroup->isChecked()), g->spnKol->text(), g->EditdY->text()};
         }},
        {"object", [](zu::TCreateZUF& w) { w.addElement(Kind::Object); },
         [](QDialog* d, int way) {
             auto* o = qobject_cast<zu::TObjectFm*>(d);
             o->cmbName->setCurrentText(way ? "Опора" : "Разрядник");
             o->EditS->setText(way ? "3" : "4,5");
             o->rdgObjectForma->setItemIndex(1 - way);
             QPalette p = o->shpObjectColor->palette();
             p.setColor(QPalette::Window, way ? Qt::darkGreen : Qt::darkBlue);
             o->shpObjectColor->setPalette(p);
         },
         [](QDialog* d) {
             auto* o = qobject_cast<zu::TObjectFm*>(d);
             return QStringList{o->cmbName->currentText(), o->EditS->text(),
                                QString::number(o->rdgObjectForma->itemIndex()), colourOf(o)};
         }},
        {"electrode", [](zu::TCreateZUF& w) { w.addElement(Kind::VertElek); },
         [](QDialog* d, int way) {
             auto* e = qobject_cast<zu::TVertElFm*>(d);
             e->EditY->setText(way ? "4" : "8");
             e->EditL->setText(way ? "2,5" : "5");
         },
         [](QDialog* d) {
             auto* e = qobject_cast<zu::TVertElFm*>(d);
             return QStringList{e->EditY->text(), e->EditL->text()};
         }},
        {"fence", [](zu::TCreateZUF& w) { w.addElement(Kind::Ograda); },
         [](QDialog* d, int way) {
             auto* f = qobject_cast<zu::TOgradaFm*>(d);
             f->rdgOrient->setItemIndex(way);
             f->EditL->setText(way ? "20" : "45");
         },
         [](QDialog* d) {
             auto* f = qobject_cast<zu::TOgradaFm*>(d);
             return QStringList{QString::number(f->rdgOrient->itemIndex()), f->EditL->text()};
         }},
        {"contour", [](zu::TCreateZUF& w) { w.addElement(Kind::Region); },
         [](QDialog* d, int way) {
             auto* r = qobject_cast<zu::TRegionFm*>(d);
             r->EditX->setText(way ? "8" : "3");
             r->EditS->setText(way ? "6" : "15");
         },
         [](QDialog* d) {
             auto* r = qobject_cast<zu::TRegionFm*>(d);
             return QStringList{r->EditX->text(), r->EditS->text()};
         }},
        {"shift", [](zu::TCreateZUF& w) { w.mnSdvigClick(); },
         [](QDialog* d, int way) {
             auto* s = qobject_cast<zu::TSdvigFrm*>(d);
             s->EditX->setText(way ? "3" : "0,5");
             s->rdgX->setItemIndex(way);
             s->rdgY->setItemIndex(1 - way);
         },
         [](QDialog* d) {
             auto* s = qobject_cast<zu::TSdvigFrm*>(d);
             return QStringList{s->EditX->text(), QString::number(s->rdgX->itemIndex()),
                                QString::number(s->rdgY->itemIndex())};
         }},
        {"open", [](zu::TCreateZUF& w) { w.mnOpenProjClick(); },
         [](QDialog* d, int way) { qobject_cast<zu::TOpenForm*>(d)->chkView->setChecked(way == 0); },
         [](QDialog* d) { return QStringList{QString::number(qobject_cast<zu::TOpenForm*>(d)->chkView->isChecked())}; }},
        {"electrodes round the contour",
         [](zu::TCreateZUF& w) {
             if (w.plan().contours.empty()) {
                 zu::Contour c = rect(4, 2, 10, 5);
                 ASSERT_TRUE(w.store().addContour(w.openProject()->kod, c));
                 w.close();
                 w.show();
             }
             w.SelectShape(w.plan().contours.front().shape);
             w.mnRegionInsVertElekClick();
         },
         [](QDialog* d, int way) {
             auto* p = qobject_cast<zu::TInsVertF*>(d);
             p->rdgTip->setItemIndex(way ? 1 : 3);
             emit p->rdgTip->clicked(p->rdgTip->itemIndex());
             p->EditVertElekOtstup->setText(way ? "2" : "1,5");
             p->cmbVertElekKol->setCurrentText(way ? "6" : "10");
         },
         [](QDialog* d) {
             auto* p = qobject_cast<zu::TInsVertF*>(d);
             return QStringList{QString::number(p->rdgTip->itemIndex()), p->EditVertElekOtstup->text(),
                                p->cmbVertElekKol->currentText(), QString::number(p->EditVertElekOtstup->isEnabled())};
         }},
    };
    return dialogs;
}

}  // namespace

// The element, contour, shift, open and placement dialogs serve both constructors: each opens
// with the values of its last use, whichever constructor used it (the grounding-device
// constructor's copy opened on its defaults after a use in the standard-device constructor).
TEST_F(BothConstructors, TheSharedDialogsOpenWithTheValuesOfTheirLastUseInEither)
{
    // Contour devices with no contour yet (the standard constructor adds one only then).
    zu::ProjectSettings p;
    p.name = QStringLiteral("Подстанция");
    ASSERT_TRUE(store.createProject(p));
    ASSERT_TRUE(kont.createProject(p, {kont::DeviceType::Contour, false}));
    const auto grounding = window(false);
    const auto standard = window(true);
    // Set one way in one constructor and closed with "Отмена", the other way in the other.
    struct Step {
        zu::TCreateZUF* used;
        zu::TCreateZUF* then;
        int way;
    };
    const Step steps[] = {{standard.get(), grounding.get(), 0}, {grounding.get(), standard.get(), 1},
                          {standard.get(), standard.get(), 0}};
    for (const SharedDialog& dialog : sharedDialogs()) {
        SCOPED_TRACE(dialog.name);
        for (const Step& step : steps) {
            SCOPED_TRACE("way " + std::to_string(step.way));
            QStringList set, shown;
            answer = [&](QDialog* d) {
                dialog.set(d, step.way);
                set = dialog.shown(d);
                d->reject();
                return false;
            };
            step.used->show();
            dialog.open(*step.used);
            step.used->close();
            ASSERT_FALSE(set.isEmpty()) << "the dialog did not open";
            answer = [&](QDialog* d) {
                shown = dialog.shown(d);
                d->reject();
                return false;
            };
            step.then->show();
            dialog.open(*step.then);
            step.then->close();
            EXPECT_EQ(shown, set);
        }
    }
}

// A conductor of no length that joins nothing is the fault the scheme test names "выделен
// красным цветом": the fault's picture marks it in red where it stands, in both constructors
// (it was a grey point, or a red one 4 points wide).
TEST_F(BothConstructors, AFaultyElementOfNoLengthIsMarkedInRed)
{
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "standard-device constructor" : "grounding-device constructor");
        const qint64 kod = device(standard);
        zu::Segment point = along(30, 30, 0);
        ASSERT_TRUE(storeOf(standard).addConductor(kod, point));
        QImage fault;
        QString said;
        answer = [&](QDialog* d) {
            if (auto* m = qobject_cast<zu::TMessageF*>(d)) {
                fault = m->ImageZU->painting().toImage();
                said = m->Memo1->toPlainText();
            }
            return false;
        };
        auto w = window(standard);
        w->show();
        w->mnTestShemaClick();
        w->close();
        ASSERT_FALSE(fault.isNull()) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(said.endsWith("Проводник выделен красным цветом.")) << said.toStdString();
        // Red round where it stands (30; 30 m is 228; 228 at 1 : 500), as wide as an electrode's
        // mark at least (a red point 4 px wide was all).
        const QPoint at(draw::MetersToPixels(500, 30), draw::MetersToPixels(500, 30));
        QRect red;
        for (int y = at.y() - 20; y <= at.y() + 20; ++y)
            for (int x = at.x() - 20; x <= at.x() + 20; ++x)
                if (fault.pixel(x, y) == qRgb(255, 0, 0)) red |= QRect(x, y, 1, 1);
        EXPECT_TRUE(red.contains(at)) << red.x() << ", " << red.y() << " " << red.width() << " x " << red.height();
        EXPECT_GE(std::min(red.width(), red.height()), 10) << red.width() << " x " << red.height();
        // The conductor itself red, not a grey point inside a red ring.
        for (const QPoint d : {QPoint(0, 0), QPoint(-2, -2), QPoint(2, 2)})
            EXPECT_EQ(QColor(fault.pixel(at + d)), QColor(Qt::red)) << d.x() << ", " << d.y();
        // On the plan outside a test, a mark of a few pixels on each side (1 × 4 px was all).
        const QString shape = storeOf(standard).loadPlan(kod).conductors.back().shape;
        w->show();
        const zu::TShapeItem* item = w->shapeItem(shape);
        ASSERT_NE(item, nullptr);
        EXPECT_GE(std::min(item->boundingRect().width(), item->boundingRect().height()), 6)
            << item->boundingRect().width() << " x " << item->boundingRect().height();
        w->close();
        for (const zu::ProjectSettings& p : storeOf(standard).projects()) storeOf(standard).deleteProject(p.kod);
    }
}

// What a widget painted while it was watched.
struct PaintedRegion : QObject {
    explicit PaintedRegion(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
    QRegion region;
};

// Over the plan, Shift with the wheel scrolls it sideways (the wheel scrolled the window), and
// each step sideways draws the plan afresh: the view moves what it showed and draws only the
// strip it uncovers, so a copy of the pinned left ruler, moved with the picture, stayed drawn
// across the plan («30…50» after the scroll bar's left arrow, until the next change; seen on an X
// display, where the moved copy is what the window shows).
TEST_F(BothConstructors, ShiftWithTheWheelScrollsThePlanSidewaysLeavingNoRulerBehind)
{
    for (const bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "standard-device constructor" : "grounding-device constructor");
        device(standard);
        auto w = window(standard);
        w->resize(700, 500);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        answer = shiftBy(100, 0);
        w->mnSdvigClick();
        QScrollBar* across = w->ScrollBox1->horizontalScrollBar();
        QScrollBar* down = w->ScrollBox1->verticalScrollBar();
        ASSERT_GT(across->maximum(), 0);
        const int top = down->value();
        QWidget* plan = w->ScrollBox1->viewport();
        const QPoint middle = plan->rect().center();
        QWheelEvent wheel(middle, plan->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(plan, &wheel);
        EXPECT_GT(across->value(), 0);
        EXPECT_EQ(down->value(), top);
        across->setValue(across->maximum());
        QTest::qWait(20);
        for (int step = 0; step < 3; ++step) {
            PaintedRegion painted(plan);
            across->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QTest::qWait(20);
            EXPECT_TRUE((QRegion(plan->rect()) - painted.region).isEmpty())
                << "step " << step << ": drawn afresh " << painted.region.boundingRect().width() << " x "
                << painted.region.boundingRect().height() << " px of " << plan->width() << " x " << plan->height();
        }
        w->close();
        for (const zu::ProjectSettings& p : storeOf(standard).projects()) storeOf(standard).deleteProject(p.kod);
    }
}
