// "Просмотр расчетной модели..." of the standard-device constructor: the device as drawn and
// its model, the electrodes joined in the order the model counts their spacings.
#include "CreateKontU.h"

#include "NumText.h"
#include "PlanPicture.h"
#include "SchemeBase.h"
#include "ViewModelU.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace kont {

// Paints the device, and the electrode chains with their spacings over it, in two forms: paintings
// for the model view window and images for the report. Both forms go through PaintKontDevice and
// paintKontSpacings, so window and report show the same drawing at the project's scale. The menu
// handler hands the two paintings to the view form, copies the constructor's totals into it, sets
// which of its fields are enabled, and only then runs it.
zu::PlanPainting PaintKontDevice(const zu::ProjectSettings& p, const zu::Plan& plan)
{
    // Objects and fence sections take no part in the model.
    zu::Plan device;
    // The caller's plan is left as it is; whatever else a plan holds stays at its default in this
    // local one.
    device.contours = plan.contours;
    device.conductors = plan.conductors;
    device.electrodes = plan.electrodes;
    return zu::PaintDevicePicture(p, device, true);
}

QImage DrawKontDevice(const zu::ProjectSettings& p, const zu::Plan& plan)
{
    return zu::OpaqueImage(PaintKontDevice(p, plan));
}

namespace {
void paintKontSpacings(QPainter& g, int scale, const std::vector<Path>& chains)
{
    auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const QColor window = QColor(Qt::white);
    for (const Path& chain : chains) {
        g.setPen(QPen(Qt::cyan, 2));
        g.setBrush(Qt::NoBrush);
        // Written as i + 1 < size() so that an empty chain draws nothing; size() - 1 would wrap
        // round in unsigned arithmetic. The last point is not joined to the first here, so an
        // outline closes only if its chain repeats the starting point.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i)
            g.drawLine(px(chain[i].x()), px(chain[i].y()), px(chain[i + 1].x()), px(chain[i + 1].y()));
        g.setPen(QPen(Qt::gray, 1));
        g.setBrush(window);
        // Drawn after the lines, so the white fill covers the line ends. The 9-pixel square starts
        // 4 pixels before the point and is centred on it: a point at 100 takes pixels 96 to 104.
        for (QPointF e : chain) g.drawEllipse(QRect(px(e.x()) - 4, px(e.y()) - 4, 9, 9));
        const QFontMetrics fm(g.font());
        // A second pass over the chain, so that its own lines and circles cannot cover the labels.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            const QPointF a = chain[i], b = chain[i + 1];
            // Measured from the coordinates in metres, not from pixels, so the scale does not
            // affect it: 3 m across and 4 m down give 5.
            const QString text =
                QStringLiteral(" %1 ").arg(num::general(num::round(std::hypot(b.x() - a.x(), b.y() - a.y()), 2)));
            const int w = fm.horizontalAdvance(text), h = fm.height();
            // Centres the text on the segment whichever way it runs: ends at 100 and 200 with a
            // text 30 wide give 100 + 50 - 15 = 135.
            const int left = px(std::min(a.x(), b.x())) + px(std::abs(b.x() - a.x())) / 2 - w / 2;
            const int top = px(std::min(a.y(), b.y())) + px(std::abs(b.y() - a.y())) / 2 - h / 2;
            g.fillRect(QRect(left, top, w, h), window);
            g.setPen(Qt::black);
            g.drawText(QRect(left, top, w, h), Qt::AlignCenter, text);
        }
    }
}
}  // namespace

void DrawKontSpacings(QImage& img, const zu::ProjectSettings& p, const zu::Plan& plan, DeviceType type)
{
    QPainter g(&img);
    paintKontSpacings(g, p.scale, SpacingChains(plan, type));
}

zu::PlanPainting PaintKontSpacings(const zu::ProjectSettings& p, const zu::Plan& plan, DeviceType type)
{
    const zu::PlanPainting device = PaintKontDevice(p, plan);
    const std::vector<Path> chains = SpacingChains(plan, type);
    const int scale = p.scale;
    // The lambda holds copies of the scale and the chains, so it does not depend on this
    // function's locals when it is run.
    return device.under(zu::PlanPainting(device.size(), [scale, chains](QPainter& g, const QRect&) {
        paintKontSpacings(g, scale, chains);
    }));
}

void TCreateKontF::mnKontViewModelClick()
{
    if (!project_ || EditA_->text().isEmpty()) return;
    zu::TViewModelF* d = viewModelForm();
    d->setPictures(PaintKontDevice(*project_, plan_), PaintKontSpacings(*project_, plan_, deviceType()), project_->scale);
    d->lblScale->setText(QStringLiteral("1 : ") + DBEditScale->text());
    const std::pair<QLineEdit*, QLineEdit*> copies[] = {
        {d->EditLg_, EditLg_}, {d->EditNv_, EditNv_}, {d->EditLv_sr_, EditLv_sr_}, {d->EditLgm_, EditLgm_}, {d->EditA_, EditA_}};
    for (const auto& [to, from] : copies) to->setText(from->text());
    for (QLineEdit* e : {d->EditS_, d->EditRootS_, d->EditM_, d->EditB_}) e->clear();
    // These go grey and the next group is enabled on every click, so the result does not depend on
    // how the form was left before.
    for (QWidget* w : {static_cast<QWidget*>(d->lblS_), static_cast<QWidget*>(d->EditS_),
                       static_cast<QWidget*>(d->lblRootS_), static_cast<QWidget*>(d->EditRootS_),
                       static_cast<QWidget*>(d->lblM_), static_cast<QWidget*>(d->EditM_),
                       static_cast<QWidget*>(d->lblB_), static_cast<QWidget*>(d->EditB_)})
        w->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(d->lblLv_sr_), static_cast<QWidget*>(d->EditLv_sr_),
                       static_cast<QWidget*>(d->lblLgm_), static_cast<QWidget*>(d->EditLgm_),
                       static_cast<QWidget*>(d->lblNv_), static_cast<QWidget*>(d->EditNv_),
                       static_cast<QWidget*>(d->lblA_), static_cast<QWidget*>(d->EditA_)})
        w->setEnabled(true);
    d->lblLgm_->setText(QStringLiteral("Lsв - суммарное расстояние между электродами, м:"));
    run(d);
    refreshAfterCommand();
}

}  // namespace kont
