// The constructor's "Справочники" menu (the utilisation-coefficient tables, the auxiliary
// calculation in the multi-layer standard device form) and the project's bill of materials.
#include "CreateKontU.h"

#include "FormRegistry.h"
#include "KIUnit.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace kont {

namespace {

// A routine of the standard form by name; false when the form does not offer it.
bool kontAuxOffers(QWidget* form, const char* signature)
{
    return form->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature)) >= 0;
}

bool kontAuxInvoke(QWidget* form, const char* name)
{
    return kontAuxOffers(form, (QByteArray(name) + "()").constData()) && QMetaObject::invokeMethod(form, name);
}

// The form's reduction of its own table (adjusting its last layer), by length and depth.
bool kontAuxReduce(QWidget* form, const char* name, double length, double to)
{
    return kontAuxOffers(form, (QByteArray(name) + "(bool,double,double)").constData()) &&
           QMetaObject::invokeMethod(form, name, Q_ARG(bool, true), Q_ARG(double, length), Q_ARG(double, to));
}

void kontAuxCopyGrid(QTableWidget* to, const SoilTable& soil, const int (&columns)[5])
{
    if (!to) return;
    to->clearContents();
    to->setRowCount(int(soil.size()));
    for (int r = 0; r < int(soil.size()); ++r)
        for (int c = 0; c < 5; ++c) to->setItem(r, c, new QTableWidgetItem(soil[size_t(r)].value(columns[c])));
}

void kontAuxSection(TfrmSech* to, const TfrmSech* from)
{
    if (!to || !from) return;
    to->SetListMode(from->GetListMode());
    to->cmbSech->setCurrentIndex(to->cmbSech->findText(from->cmbSech->currentText()));
    to->cmbSechChange();
    to->cmbDiam->setCurrentIndex(to->cmbDiam->findText(from->cmbDiam->currentText()));
    to->cmbDiamChange();
}

}  // namespace

void TCreateKontF::buildReferenceMenu()
{
    QMenu* m = menuBar_->addMenu(QStringLiteral("Справочники"));
    m->setToolTipsVisible(true);
    addCommand(m, QStringLiteral("mnKI"), QStringLiteral("Коэффициенты использования..."),
               QStringLiteral("Коэффициенты использования вертикальных электродов и горизонтального проводника"),
               [this] { run(TKIForm::instance()); });
    // The hint cites what the standard device's method rests on.
    addCommand(m, QStringLiteral("N21"), QStringLiteral("Вспомогательный расчет..."),
               QStringLiteral("Расчет по методикам: Долин П.А. Справочник по технике безопасности (1982); "
                              "РД 153-34.3-35.125-99"),
               [this] { N21Click(); });
    // The bill of materials is the project's, beside its model and report.
    QAction* materials = addCommand(projectMenu_, QStringLiteral("mnSpecMat"), QStringLiteral("Спецификация материалов..."),
                                    QStringLiteral("Просмотр спецификации материалов"), [this] { mnSpecMatClick(); });
    projectMenu_->removeAction(materials);
    projectMenu_->insertAction(menuItem(QStringLiteral("mnWordReport")), materials);
}

void TCreateKontF::mnSpecMatClick()
{
    double sumLv = 0;
    for (int r = 0; r < StrGridVertElek->rowCount(); ++r)
        if (const QTableWidgetItem* it = StrGridVertElek->item(r, 2)) sumLv += num::parseOr(it->text(), 0);
    frmSechV->ShowSpecification(windowTitle(), frmSechV, sumLv, 1, frmSechG, num::parseOr(EditLg_->text(), 0), 1);
}

void TCreateKontF::N21Click()
{
    QWidget* f = app::formByClass(QStringLiteral("TStandNFm"));
    if (!f) {
        msg::error(QStringLiteral("Форма \"Стандартное заземляющее устройство в многослойной земле (2-слойная модель).\" "
                                  "недоступна в этой версии программы. Вспомогательный расчет невозможен."));
        return;
    }
    // Beside the constructor, taking input while the constructor stays open: a window of the
    // modal constructor's own is not blocked by it.
    if (f->parentWidget() != this) f->setParent(this, f->windowFlags() | Qt::Window);
    f->setWindowModality(Qt::NonModal);
    f->show();
    f->raise();
    f->activateWindow();

    auto* autoScore = f->findChild<QAbstractButton*>(QStringLiteral("btnAutoScore"));
    const bool wasAuto = autoScore && autoScore->isChecked();
    if (autoScore) {
        const QSignalBlocker block(autoScore);
        autoScore->setChecked(false);
    }

    const SoilTable soil = soilTable();
    if (kontHasLayers(soil)) {
        kontAuxCopyGrid(f->findChild<QTableWidget*>(QStringLiteral("StringGrid_v")), soil, {0, 1, 2, 3, 6});
        kontAuxCopyGrid(f->findChild<QTableWidget*>(QStringLiteral("StringGrid_g")), soil, {0, 1, 4, 5, 6});
    }
    auto* lv = f->findChild<QLineEdit*>(QStringLiteral("EditLv"));
    auto* glub = f->findChild<QLineEdit*>(QStringLiteral("EditGlub"));
    auto* t = f->findChild<QLineEdit*>(QStringLiteral("EditT"));
    auto* spinNv = f->findChild<QSpinBox*>(QStringLiteral("SpinNV"));
    auto* rasV = f->findChild<QLineEdit*>(QStringLiteral("EditRasV"));
    auto* razm = f->findChild<QComboBox*>(QStringLiteral("ComboRazm"));
    if (lv && !EditLv_sr_->text().isEmpty()) lv->setText(EditLv_sr_->text());
    if (glub && !EditTo_v->text().isEmpty()) glub->setText(EditTo_v->text());
    if (t && lv && glub && !lv->text().isEmpty() && !glub->text().isEmpty())
        t->setText(num::format(QStringLiteral("0.###"),
                               num::parseOr(glub->text(), 0) + num::parseOr(lv->text(), 0) / 2));
    if (rasV && !EditA_->text().isEmpty()) rasV->setText(EditA_->text());
    // The placement first, with its bounds of Nв applied every time (an index set by the program
    // emits no `activated`): a count set before would be clamped by the previous placement's bounds.
    if (razm) {
        razm->setCurrentIndex(
            razm->findText(deviceType() == DeviceType::Row ? QStringLiteral("ряд") : QStringLiteral("контур")));
        kontAuxInvoke(f, "ComboRazmChange");
    }
    if (spinNv && !EditNv_->text().isEmpty()) spinNv->setValue(EditNv_->text().toInt());
    if (auto* noModel = f->findChild<QCheckBox*>(QStringLiteral("chkNoCreateModel")))
        noModel->setChecked(chkNoCreateModel->isChecked());
    const double to = glub ? num::parseOr(glub->text(), 0) : 0;
    kontAuxReduce(f, "ReduceToTwoLayerModelV", lv ? num::parseOr(lv->text(), 0) : 0, to);
    kontAuxSection(f->findChild<TfrmSech*>(QStringLiteral("frmSechV")), frmSechV);
    kontAuxInvoke(f, "ComputeLg");
    auto* lg = f->findChild<QLineEdit*>(QStringLiteral("EditLg"));
    kontAuxReduce(f, "ReduceToTwoLayerModelG", lg ? num::parseOr(lg->text(), 0) : 0, to);
    kontAuxSection(f->findChild<TfrmSech*>(QStringLiteral("frmSechG")), frmSechG);

    if (autoScore) {
        const QSignalBlocker block(autoScore);
        autoScore->setChecked(wasAuto);
    }
    if (auto* shod = f->findChild<QAbstractButton*>(QStringLiteral("btnShodScore"))) shod->setEnabled(false);
}

}  // namespace kont
