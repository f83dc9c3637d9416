#include "ProjKonU.h"

#include "Canvas.h"
#include "SchemeBase.h"
#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace kont {

TProjKonF::TProjKonF(QWidget* parent) : zu::TProjForm(parent, QStringLiteral("ProjKonF"), 910)
{
    cmbTipZU = new QComboBox(this);
    cmbTipZU->setObjectName(QStringLiteral("cmbTipZU"));
    cmbTipZU->addItems({kTipRow, kTipContour});
    cmbTipZU->setToolTip(QStringLiteral("Порядок размещения вертикальных электродов"));
    extra_->addRow(QStringLiteral("Размещение электродов:"), cmbTipZU);
    chkAllow_A_Lv_sr =
        new QCheckBox(QStringLiteral("При выполнении расчета допускается нарушение условия а/Lв_ср = 0,5 .. 6"), this);
    chkAllow_A_Lv_sr->setObjectName(QStringLiteral("chkAllow_A_Lv_sr"));
    chkAllow_A_Lv_sr->setToolTip(QStringLiteral("Допускается выход отношения среднего расстояния между вертикальными "
                                                "электродами к их средней длине за пределы интервала 0,5 ... 6"));
    chkAllow_A_Lv_sr->setChecked(true);
    extra_->addRow(chkAllow_A_Lv_sr);
}

void TProjKonF::fillFrom(const zu::ProjectSettings& p, const KontStore::Options& o)
{
    zu::TProjForm::fillFrom(p);
    cmbTipZU->setCurrentText(tipOf(o.type));
    chkAllow_A_Lv_sr->setChecked(o.allowALv);
}

KontStore::Options TProjKonF::options() const
{
    return {deviceTypeOf(cmbTipZU->currentText()), chkAllow_A_Lv_sr->isChecked()};
}

bool TProjKonF::CloseQuery()
{
    if (!zu::TProjForm::CloseQuery())
        return false;
    const zu::ProjectSettings p = settings();
    const int side = std::max(draw::MetersToPixels(p.scale, p.length), draw::MetersToPixels(p.scale, p.width));
    if (side > draw::kMaxBitmapSide) {
        msg::error(QStringLiteral("План проекта слишком велик для масштаба 1 : %1: его сторона составила бы %2 точек "
                                  "(не более %3). Уменьшите длину или ширину плана либо выберите более мелкий масштаб.")
                       .arg(p.scale)
                       .arg(side)
                       .arg(draw::kMaxBitmapSide));
        FocusField(p.length >= p.width ? EditPlanDlina : EditPlanShir);
        return false;
    }
    return true;
}

}  // namespace kont
