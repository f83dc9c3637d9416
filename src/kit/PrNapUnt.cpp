/*
 * Computes the design diameter of a rectangular fill from its two sides and hands it to a field of
 * another form. Data runs one way: a change of either side rewrites the read-only result, and a
 * change of the result enables or disables OK. The button made at the end opens the one shared
 * dialog and copies the result into its own field.
 */
#include "PrNapUnt.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "NumText.h"
#include "SpinStep.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

QString FillDiameterText(const QString& a, const QString& b)
{
    double x = 0, y = 0;
    // Written as !(x > 0) so that a NaN is refused along with zero and negative numbers; x <= 0
    // would let it through.
    if (!num::tryParse(a, x) || !num::tryParse(b, y) || !(x > 0) || !(y > 0)) return {};
    // Sides 0.3 and 0.3 give 0.24; 0.2 and 0.5 give 0.253, shown as 0.25.
    return num::format(QStringLiteral("0.##"), 0.8 * std::sqrt(x * y));
}

TPrNapFrm::TPrNapFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrNapFrm"));
    setWindowTitle(QStringLiteral("Диаметр прямоугольного наполнителя."));
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromUtf8(name));
        return l;
    };
    const auto edit = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(QString::fromUtf8(text), this);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaximumWidth(80);
        return e;
    };
    Label1 = label("Label1", "a - толщина наполнителя, м:");
    EditA = edit("EditA", "0,3");
    lblH = label("lblH", "b - ширина наполнителя, м:");
    EditB = edit("EditB", "0,3");
    Label2 = label("Label2", "Da - расчетный диаметр, м:");
    // The starting result is written out, since no signal is connected yet to compute it; it has
    // to agree with the two starting sides.
    EditDa = edit("EditDa", "0,24");
    EditDa->setReadOnly(true);
    // Tab passes over the result, while a click still reaches it to select and copy the text.
    EditDa->setFocusPolicy(Qt::ClickFocus);
    btnA01 = MakeSpin(this, QStringLiteral("btnA01"), EditA, 0.1);
    btnA001 = MakeSpin(this, QStringLiteral("btnA001"), EditA, 0.01);
    SpinButton2 = MakeSpin(this, QStringLiteral("SpinButton2"), EditB, 0.1);
    SpinButton001 = MakeSpin(this, QStringLiteral("SpinButton001"), EditB, 0.01);
    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(EditA, 0, 1);
    g->addWidget(btnA01, 0, 2);
    g->addWidget(btnA001, 0, 3);
    g->addWidget(lblH, 1, 0);
    g->addWidget(EditB, 1, 1);
    g->addWidget(SpinButton2, 1, 2);
    g->addWidget(SpinButton001, 1, 3);
    g->addWidget(Label2, 2, 0);
    g->addWidget(EditDa, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (auto* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    g->addLayout(buttons, 3, 0, 1, 4);

    for (auto* e : {EditA, EditB}) {
        InstallFloatKeyFilter(e);
        BindFloatExitCheck(e);
        // textChanged also comes when code sets the text, not only on typing, so Da follows both.
        connect(e, &QLineEdit::textChanged, this, &TPrNapFrm::EditAChange);
    }
    connect(EditDa, &QLineEdit::textChanged, this, &TPrNapFrm::EditDaChange);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 119, btnHelp);
}

void TPrNapFrm::EditAChange() { EditDa->setText(FillDiameterText(EditA->text(), EditB->text())); }
// An empty result stands for sides that give no diameter, so OK cannot pass an empty text on.
void TPrNapFrm::EditDaChange() { btnOK->setEnabled(!EditDa->text().isEmpty()); }

TPrNapFrm* PrNapFrm()
{
    // One dialog serves all the buttons, so it opens with the sides entered last, also when those
    // were for another field.
    static TPrNapFrm* form = new TPrNapFrm;
    return form;
}

QToolButton* MakeFillDiameterButton(QWidget* parent, const QString& name, QLineEdit* target)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Расчетный диаметр прямоугольного наполнителя..."));
    // With `target` as the context object the connection ends when that field is destroyed, so the
    // click never reaches a dead pointer.
    QObject::connect(b, &QToolButton::clicked, target, [target] {
        TPrNapFrm* dialog = PrNapFrm();
        // On anything but OK the field keeps its text.
        if (dialog->exec() == QDialog::Accepted) target->setText(dialog->EditDa->text());
    });
    return b;
}
