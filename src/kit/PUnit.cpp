#include "PUnit.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "SpinStep.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LayerPreset Layer;
LayerGVPreset LayerGV;

TLayerDialog::TLayerDialog(QWidget* parent, const QString& name, const QString& caption, int helpContext)
    : QDialog(parent), helpContext_(helpContext)
{
    setObjectName(name);
    setWindowTitle(caption);
}

// Made after the layer's frame, so that Tab goes as the dialog reads: the soil, then H and the
// buttons; the dialog opens on the soil.
void TLayerDialog::finishLayout(QWidget* frameWidget)
{
    lblH = new QLabel(QStringLiteral("H - толщина (мощность) слоя земли, м:"), this);
    lblH->setObjectName(QStringLiteral("lblH"));
    EditH = new QLineEdit(QStringLiteral("2"), this);
    EditH->setObjectName(QStringLiteral("EditH"));
    EditH->setMaximumWidth(80);
    SpinButton1 = MakeSpin(this, QStringLiteral("SpinButton1"), EditH, 1);
    SpinButton2 = MakeSpin(this, QStringLiteral("SpinButton2"), EditH, 0.1);
    SpinButton001 = MakeSpin(this, QStringLiteral("SpinButton001"), EditH, 0.01);
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    InstallFloatKeyFilter(EditH);
    BindFloatExitCheck(EditH);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, helpContext_, btnHelp);

    auto* box = new QVBoxLayout(this);
    box->addWidget(frameWidget);
    auto* h = new QHBoxLayout;
    h->addWidget(lblH);
    h->addWidget(EditH);
    for (auto* b : {SpinButton1, SpinButton2, SpinButton001}) h->addWidget(b);
    h->addStretch(1);
    box->addLayout(h);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (auto* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    box->addLayout(buttons);
}

void TLayerDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

bool TLayerDialog::FormCloseQuery()
{
    for (QLineEdit* e : requiredEdits())
        if (e->text().isEmpty()) {
            msg::error(QStringLiteral("Ошибка. Заполнение всех параметров обязательно."));
            return false;
        }
    // The soil as it is stored now (deleted, added back, its range changed meanwhile).
    frame()->FollowSoilRecord();
    if (!frame()->missingSoil().isEmpty() || !frame()->wordFault().isEmpty()) {
        msg::error(frame()->rangeMessage());
        return false;
    }
    if (frame()->ComboGrunt->currentText().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Заполнение всех параметров обязательно."));
        return false;
    }
    for (QLineEdit* e : positiveEdits())
        if (!CheckPositiveFloat(e, QStringLiteral("коэффициента поправки слоя грунта"), true)) return false;
    TSoilFrame* f = frame();
    const double ro0 = f->GetRo0();
    if (ro0 < f->RMin || ro0 > f->RMax) {
        msg::error(f->rangeMessage());
        return false;
    }
    // A coefficient small enough gives ρ 0 at the frame's five decimals.
    for (QLineEdit* e : productEdits())
        if (!CheckPositiveFloat(e, QStringLiteral("расчетного удельного сопротивления слоя грунта"), true)) return false;
    return true;
}

void TLayerDialog::done(int result)
{
    if (result == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(result);
}

TPForm::TPForm(QWidget* parent)
    : TLayerDialog(parent, QStringLiteral("PForm"), QStringLiteral("Параметры слоя многослойного грунта."), 108)
{
    pFrame1 = new TFrameP(this, QStringLiteral("pFrame1"));
    pFrame1->setInputColor(palette().color(QPalette::Base));
    finishLayout(pFrame1);
}

TSoilFrame* TPForm::frame() const { return pFrame1; }
QList<QLineEdit*> TPForm::requiredEdits() const { return {pFrame1->EditPKV, pFrame1->EditRo0, EditH}; }
QList<QLineEdit*> TPForm::positiveEdits() const { return {pFrame1->EditPKV}; }
QList<QLineEdit*> TPForm::productEdits() const { return {pFrame1->EditRo}; }

void TPForm::FormActivate()
{
    pFrame1->InitSoil(QStringLiteral("1Sloy"));
    if (!Layer.edit) {
        pFrame1->EditPKV->setText(QStringLiteral("1"));
        return;
    }
    pFrame1->selectSoil(Layer.soil);
    pFrame1->ComboGruntChange();
    pFrame1->EditRo0->setText(Layer.ro0);
    pFrame1->EditPKV->setText(Layer.k);
    EditH->setText(Layer.h);
}

TPGVForm::TPGVForm(QWidget* parent)
    : TLayerDialog(parent, QStringLiteral("PGVForm"),
                   QStringLiteral("Параметры слоя многослойного грунта (для двух заземлителей)."), 704)
{
    FrameP_GV1 = new TFrameP_GV(this, QStringLiteral("FrameP_GV1"));
    FrameP_GV1->setInputColor(palette().color(QPalette::Base));
    finishLayout(FrameP_GV1);
}

TSoilFrame* TPGVForm::frame() const { return FrameP_GV1; }
QList<QLineEdit*> TPGVForm::requiredEdits() const
{
    return {FrameP_GV1->EditRo0, FrameP_GV1->EditPKG, FrameP_GV1->EditPKV, EditH};
}

QList<QLineEdit*> TPGVForm::positiveEdits() const { return {FrameP_GV1->EditPKV, FrameP_GV1->EditPKG}; }
QList<QLineEdit*> TPGVForm::productEdits() const { return {FrameP_GV1->EditRoV, FrameP_GV1->EditRoG}; }

void TPGVForm::FormActivate()
{
    FrameP_GV1->InitSoil(QStringLiteral("1Sloy"));
    if (!LayerGV.edit) {
        FrameP_GV1->EditPKG->setText(QStringLiteral("1"));
        FrameP_GV1->EditPKV->setText(QStringLiteral("1"));
        return;
    }
    FrameP_GV1->selectSoil(LayerGV.soil);
    FrameP_GV1->ComboGruntChange();
    FrameP_GV1->EditRo0->setText(LayerGV.ro0);
    FrameP_GV1->EditPKG->setText(LayerGV.kg);
    FrameP_GV1->EditPKV->setText(LayerGV.kv);
    EditH->setText(LayerGV.h);
}

TPForm* PForm()
{
    static TPForm* form = new TPForm;
    return form;
}

TPGVForm* PGVForm()
{
    static TPGVForm* form = new TPGVForm;
    return form;
}
