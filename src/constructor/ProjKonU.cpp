/*
 * Adds two fields to the base project dialog, in the layout it keeps for such rows, and carries
 * them to and from the store's options. The project's own settings still pass through the base
 * class.
 */
#include "ProjKonU.h"

#include "SchemeBase.h"

#include <QCheckBox>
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
    // The two-argument fillFrom hides the base one, hence the qualified call.
    zu::TProjForm::fillFrom(p);
    // The combo holds display texts, so tipOf here and deviceTypeOf in options() must stay inverse
    // to each other. A text missing from the list leaves the choice as it was.
    cmbTipZU->setCurrentText(tipOf(o.type));
    chkAllow_A_Lv_sr->setChecked(o.allowALv);
}

KontStore::Options TProjKonF::options() const
{
    return {deviceTypeOf(cmbTipZU->currentText()), chkAllow_A_Lv_sr->isChecked()};
}

}  // namespace kont
