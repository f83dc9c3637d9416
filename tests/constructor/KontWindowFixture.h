/*
 * Drives the constructor window without a user: projects are seeded through the store, the window
 * is opened on them, and hooks on the window answer its dialogs from values the test sets. The
 * window does not exist until one of the two open methods has run, and the helpers that press
 * buttons or read fields use it without checking.
 */
#pragma once
// The standard-device constructor over a private store, its dialogs answered by the test.
#include "CreateKontU.h"
#include "PlanFixture.h"
#include "SchemeBase.h"
#include "StoreFixture.h"

#include "SechFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace kontwin {

using namespace kont;
using namespace zutest;

struct KontWindow : StoreFixture {
    KontStore kont;
    std::unique_ptr<TCreateKontF> form;
    QStringList dialogs;
    // By default a dialog is refused. The hook looks this up at each call, so a test may replace
    // it after the window is open.
    std::function<bool(QDialog*)> answer = [](QDialog*) { return false; };
    std::deque<QStringList> layers;  // the layer dialog's answers, in turn

    qint64 kontProject(DeviceType type, double snap = 1, const QString& name = QStringLiteral("Подстанция"))
    {
        zu::ProjectSettings p;
        p.name = name;
        p.snap = snap;
        return kont.createProject(p, {type, false}).value_or(0);
    }
    // A 10 × 5 rectangle with an electrode in each corner.
    qint64 rectangleDevice()
    {
        const qint64 kod = kontProject(DeviceType::Contour);
        zu::Contour c = rect(0, 0, 10, 5);
        EXPECT_TRUE(kont.addContour(kod, c));
        for (QPointF p : zu::absoluteCorners(c)) {
            zu::Electrode e = rod(p.x(), p.y(), 3);
            EXPECT_TRUE(kont.addElectrode(kod, e));
        }
        return kod;
    }
    void open()
    {
        form = std::make_unique<TCreateKontF>();
        // Set before show(), so that a dialog raised while the window appears is also recorded and
        // answered instead of waiting for a user.
        form->runDialog = [this](QDialog* d) {
            dialogs << d->objectName();
            return answer(d);
        };
        form->show();
    }
    // Opened with the layer dialog answered from `layers`, in turn.
    void openWithDialog()
    {
        open();
        form->layerDialog = [this]() -> std::optional<QStringList> {
            // An empty queue answers as a cancelled dialog does, with no layer.
            if (layers.empty()) return std::nullopt;
            QStringList l = layers.front();
            layers.pop_front();
            return l;
        };
    }
    void add(const QStringList& layer)
    {
        // The answer is queued before the click, since the click is what asks for it; this needs a
        // window opened by openWithDialog().
        layers.push_back(layer);
        form->btnAddClick();
    }
    // Round steel of 16 mm for the electrodes and 20 mm for the conductor.
    void chooseSections()
    {
        for (TfrmSech* f : {form->frmSechV, form->frmSechG}) {
            // Clearing and refilling would otherwise signal each half-made list to the frame. The
            // diameter field is not blocked, so its change is still announced.
            const QSignalBlocker b1(f->cmbSech), b2(f->cmbDiam);
            f->cmbSech->clear();
            f->cmbSech->addItem("круглая");
            f->cmbDiam->clear();
            f->cmbDiam->addItem(f == form->frmSechV ? "0,016" : "0,02");
            // The first item added to an empty combo box becomes the current one, so this text is
            // the diameter just added.
            f->EditDiam0->setText(f->cmbDiam->currentText());
        }
    }
    QStringList enabledMenuItems() const
    {
        QStringList on;
        for (QAction* a : form->findChildren<QAction*>())
            if (a->objectName().startsWith("mn") && a->isVisible() && a->isEnabled())
                on << a->objectName();
        // Sorted, so that a comparison does not hang on the order in which the actions were
        // created.
        on.sort();
        return on;
    }
    QStringList totals() const
    {
        return {form->EditLg_->text(), form->EditNv_->text(), form->EditLv_sr_->text(), form->EditLgm_->text(),
                form->EditA_->text()};
    }
    // Holds for a project at scale 500; kontProject() above sets none, so the default has to be
    // that.
    static QPoint px(double x, double y) { return {draw::MetersToPixels(500, x), draw::MetersToPixels(500, y)}; }
};

}  // namespace kontwin
