/*
 * Collects a soil, its resistivity and a coefficient for each of two layers, one TFrameP per tab,
 * and the upper layer's thickness in EditH. Each time the program shows the dialog the tabs are
 * set up again, with the seven strings of PekvPresets on top if PekvPresetGiven is true, so the
 * caller sets these globals beforehand. OK goes through accept() to FormCloseQuery(), which checks
 * stored soils, empty fields, single numbers and last the ratio of the layers, and stops at the
 * first failure. The entries stay in the public widgets for the caller to read.
 */
#include "PekvUnit.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"
#include "pFrame.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

QStringList PekvPresets;
bool PekvPresetGiven = false;
TPekvForm* PekvForm = nullptr;

namespace {

constexpr int HelpContext = 13;

// The two texts are written last, so whatever the change handler puts into these fields for the
// newly selected soil gives way to the caller's earlier entry.
void applyPreset(TFrameP* frame, const QString& soil, const QString& ro0, const QString& coefficient)
{
    frame->selectSoil(soil);
    frame->ComboGruntChange();
    frame->EditRo0->setText(ro0);
    frame->EditPKV->setText(coefficient);
}

}  // namespace

TPekvForm::TPekvForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PekvForm"));
    setWindowTitle(QStringLiteral("Эквивалентное удельное сопротивление грунта."));
    auto* box = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Created without a parent; addTab() below hands ownership to the tab widget.
    pFrame1 = new TFrameP(nullptr, QStringLiteral("pFrame1"));
    pFrame2 = new TFrameP(nullptr, QStringLiteral("pFrame2"));
    PageControl1->addTab(pFrame1, QStringLiteral("Верхний слой грунта"));
    PageControl1->addTab(pFrame2, QStringLiteral("Нижний слой грунта"));
    for (TFrameP* f : {pFrame1, pFrame2}) f->setInputColor(palette().color(QPalette::Base));
    box->addWidget(PageControl1);

    auto* h = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("H - толщина (мощность) верхнего слоя земли, м:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    EditH = new QLineEdit(QStringLiteral("2"), this);
    EditH->setObjectName(QStringLiteral("EditH"));
    EditH->setMaximumWidth(80);
    InstallFloatKeyFilter(EditH);
    BindFloatExitCheck(EditH);
    btnH1 = MakeSpin(this, QStringLiteral("btnH1"), EditH, 1);
    btnH01 = MakeSpin(this, QStringLiteral("btnH01"), EditH, 0.1);
    btnH001 = MakeSpin(this, QStringLiteral("btnH001"), EditH, 0.01);
    h->addWidget(label);
    h->addWidget(EditH);
    h->setSpacing(1);
    for (auto* b : {btnH1, btnH01, btnH001}) h->addWidget(b);
    h->addStretch(1);
    box->addLayout(h);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Отмена"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button5 = new QPushButton(QStringLiteral("Справка..."), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    for (auto* b : {Button1, Button2, Button5}) buttons->addWidget(b);
    box->addLayout(buttons);
    Button1->setDefault(true);

    connect(Button1, &QPushButton::clicked, this, &TPekvForm::accept);
    connect(Button2, &QPushButton::clicked, this, &TPekvForm::reject);
    help::bind(this, HelpContext, Button5);
}

void TPekvForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored;
    // skipping them keeps what the user has typed so far.
    if (!event->spontaneous()) FormActivate();
}

void TPekvForm::FormActivate()
{
    pFrame1->InitSoil(QStringLiteral("2Sloy_Verh"));
    pFrame2->InitSoil(QStringLiteral("2Sloy_Niz"));
    // Without presets the coefficients return to 1, while EditH is not touched and keeps its text,
    // which is 2 after construction. With presets, value() gives an empty string for an entry the
    // list lacks, and FormCloseQuery() then reports the field as unfilled.
    if (!PekvPresetGiven) {
        pFrame1->EditPKV->setText(QStringLiteral("1"));
        pFrame2->EditPKV->setText(QStringLiteral("1"));
        return;
    }
    applyPreset(pFrame1, PekvPresets.value(0), PekvPresets.value(1), PekvPresets.value(2));
    applyPreset(pFrame2, PekvPresets.value(3), PekvPresets.value(4), PekvPresets.value(5));
    EditH->setText(PekvPresets.value(6));
}

bool TPekvForm::FormCloseQuery()
{
    // The soils as they are stored now (deleted, added back, their ranges changed meanwhile).
    for (TFrameP* f : {pFrame1, pFrame2}) {
        f->FollowSoilRecord();
        if (f->missingSoil().isEmpty() && f->wordFault().isEmpty()) continue;
        PageControl1->setCurrentWidget(f);
        msg::error(f->rangeMessage());
        return false;
    }
    const QWidget* required[] = {pFrame1->EditPKV, pFrame1->ComboGrunt, pFrame1->EditRo0, EditH,
                                 pFrame2->EditPKV, pFrame2->ComboGrunt, pFrame2->EditRo0};
    for (const QWidget* w : required) {
        const auto* list = qobject_cast<const QComboBox*>(w);
        // A combo box with no current item counts as unfilled, whatever text it shows.
        if ((list && list->currentIndex() < 0) || FieldText(w).trimmed().isEmpty()) {
            msg::error(QStringLiteral("Ошибка. Заполнение всех параметров обязательно."));
            return false;
        }
    }
    // A zero or unreadable coefficient or thickness would give the caller no usable soil.
    for (TFrameP* f : {pFrame1, pFrame2}) {
        // The first call is quiet and only finds the fault; the second reports it once the tab
        // that holds the field has been brought to the front.
        if (!CheckPositiveFloat(f->EditPKV, QStringLiteral("коэффициента поправки"), false)) {
            PageControl1->setCurrentWidget(f);
            CheckPositiveFloat(f->EditPKV, QStringLiteral("коэффициента поправки"), true);
            return false;
        }
    }
    if (!CheckPositiveFloat(EditH, QStringLiteral("толщины верхнего слоя земли"), true)) return false;

    double ro0[2] = {0, 0};
    int i = 0;
    for (TFrameP* f : {pFrame1, pFrame2}) {
        // This quiet check only decides whether to switch tabs. GetRo0() gives the message itself,
        // so it must run after the switch, and nothing more is reported here.
        const bool readable = CheckPositiveFloat(f->EditRo0, QStringLiteral("числового параметра"), false);
        if (!readable) PageControl1->setCurrentWidget(f);
        ro0[i] = f->GetRo0();  // with its own message when the text is not a positive number
        if (!readable) return false;
        if (ro0[i] < f->RMin || ro0[i] > f->RMax) {
            PageControl1->setCurrentWidget(f);
            msg::error(f->rangeMessage());
            FocusField(f->EditRo0);
            return false;
        }
        ++i;
    }
    const double ro1 = num::parseOr(pFrame1->EditPKV->text(), 0) * ro0[0];
    const double ro2 = num::parseOr(pFrame2->EditPKV->text(), 0) * ro0[1];
    // The earlier checks let only positive factors through, so neither quotient divides by zero.
    // Testing both directions lets either layer be the more resistive: 100 and 60 give 1.67 and
    // 0.6 and are refused, while 100 and 50 give 2 and pass.
    if (ro1 / ro2 < 2 && ro2 / ro1 < 2) {
        msg::error(QStringLiteral("Ошибка. Расчетные удельные сопротивления нижнего и верхнего слоев грунта должны "
                                  "отличаться не менее чем в 2 раза."));
        return false;
    }
    return true;
}

void TPekvForm::accept()
{
    // Only OK is checked; Cancel goes to reject() and closes with any content.
    if (FormCloseQuery()) QDialog::accept();
}

void TPekvForm::Button5Click() { help::showContext(HelpContext); }
