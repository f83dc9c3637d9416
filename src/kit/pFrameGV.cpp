/*
 * Builds a frame with two boxes, one for a vertical electrode and one for a horizontal conductor,
 * over the single ρ0 edit of the base class. The vertical coefficient lives in the base's EditPKV,
 * while the overrides here carry the horizontal one, EditPKG, alongside it. UpdateRo combines both
 * coefficients with the shared ρ0 into the two result fields. RememberSoil and restoreCoefficients
 * work as a pair through SavedPKG.
 */
#include "pFrameGV.h"

#include "SpinStep.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

QLineEdit* result(QWidget* parent, const char* name, const char* hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromUtf8(name));
    e->setToolTip(QString::fromUtf8(hint));
    e->setReadOnly(true);
    // Tab passes over the field, while a click still focuses it so that its text can be selected
    // and copied.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setMaximumWidth(80);
    QPalette p = e->palette();
    // The button colour sets a computed field apart from the input edits, which setInputColor
    // paints.
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    e->setPalette(p);
    return e;
}

QToolButton* chooser(QWidget* parent, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Выбор коэффициента поправки к р"));
    return b;
}

}  // namespace

TFrameP_GV::TFrameP_GV(QWidget* parent, const QString& name) : TSoilFrame(parent, name)
{
    GroupBoxV = new QGroupBox(QStringLiteral(" Вертикальный электрод "), Panel1);
    GroupBoxV->setObjectName(QStringLiteral("GroupBoxV"));
    Label30 = label(GroupBoxV, "Label30", "Коэффициент поправки:");
    // The base's pointer is null until the edit is created here, so this comes before the spin
    // buttons, the layout and the colouring that use it.
    EditPKV = makeCoefficientEdit(GroupBoxV, QStringLiteral("EditPKV"),
                                  QStringLiteral("Значение коэффициента поправки для вертикального электрода"));
    btnPKV1 = MakeSpin(GroupBoxV, QStringLiteral("btnPKV1"), EditPKV, 1);
    btnPKV01 = MakeSpin(GroupBoxV, QStringLiteral("btnPKV01"), EditPKV, 0.1);
    btnPKV001 = MakeSpin(GroupBoxV, QStringLiteral("btnPKV001"), EditPKV, 0.01);
    SpeedButton2 = chooser(GroupBoxV, "SpeedButton2");
    Label18 = label(GroupBoxV, "Label18", "р - расчетное удельное сопротивление грунта (воды), Ом м:");
    EditRoV = result(GroupBoxV, "EditRoV", "Расчетное удельное сопротивление грунта (воды) для вертикального электрода");

    GroupBoxG = new QGroupBox(QStringLiteral(" Горизонтальный проводник "), Panel1);
    GroupBoxG->setObjectName(QStringLiteral("GroupBoxG"));
    Label1 = label(GroupBoxG, "Label1", "Коэффициент поправки:");
    EditPKG = makeCoefficientEdit(GroupBoxG, QStringLiteral("EditPKG"),
                                  QStringLiteral("Значение коэффициента поправки для горизонтального проводника"));
    SpinButton1 = MakeSpin(GroupBoxG, QStringLiteral("SpinButton1"), EditPKG, 1);
    SpinButton2 = MakeSpin(GroupBoxG, QStringLiteral("SpinButton2"), EditPKG, 0.1);
    SpinButton3 = MakeSpin(GroupBoxG, QStringLiteral("SpinButton3"), EditPKG, 0.01);
    SpeedButton1 = chooser(GroupBoxG, "SpeedButton1");
    Label2 = label(GroupBoxG, "Label2", "р - расчетное удельное сопротивление грунта (воды), Ом м:");
    EditRoG = result(GroupBoxG, "EditRoG", "Расчетное удельное сопротивление грунта (воды) для горизонтального проводника");

    // The coefficient and the resistivity it gives in one column of fields.
    const auto fill = [](QGroupBox* box, QLabel* l, QLineEdit* k, std::initializer_list<QWidget*> buttons, QLabel* l2, QLineEdit* r) {
        auto* g = new QGridLayout(box);
        g->setContentsMargins(4, 2, 4, 2);
        g->setHorizontalSpacing(1);
        g->addWidget(l, 0, 0);
        g->addWidget(k, 0, 1);
        // Buttons start after the label and the edit: four of them take columns 2 to 5 and leave
        // column at 6. That empty column gets the stretch below, so spare width gathers at the
        // right instead of spreading the fields apart.
        int column = 2;
        for (QWidget* b : buttons) g->addWidget(b, 0, column++);
        g->addWidget(l2, 1, 0);
        g->addWidget(r, 1, 1);
        g->setColumnMinimumWidth(1, k->minimumWidth());
        g->setColumnStretch(column, 1);
    };
    fill(GroupBoxV, Label30, EditPKV, {btnPKV1, btnPKV01, btnPKV001, SpeedButton2}, Label18, EditRoV);
    fill(GroupBoxG, Label1, EditPKG, {SpinButton1, SpinButton2, SpinButton3, SpeedButton1}, Label2, EditRoG);
    grid_->addWidget(GroupBoxV, 3, 0, 1, 3);
    grid_->addWidget(GroupBoxG, 4, 0, 1, 3);
    // Needs both coefficient edits to exist already. Called from a constructor, it runs this
    // class's override, not that of a class derived further.
    setInputColor(QColor(0xC0, 0xDC, 0xC0));

    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        QString k;
        // Without OK the coefficient stays as it was.
        if (chooseCoefficient(k)) EditPKV->setText(k);
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        QString k;
        if (chooseCoefficient(k)) EditPKG->setText(k);
    });
}

void TFrameP_GV::setInputColor(const QColor& color)
{
    TSoilFrame::setInputColor(color);
    QPalette p = EditPKG->palette();
    p.setColor(QPalette::Base, color);
    EditPKG->setPalette(p);
}

void TFrameP_GV::UpdateRo()
{
    updateProduct(EditPKV, EditRo0, EditRoV);
    updateProduct(EditPKG, EditRo0, EditRoG);
}

bool TFrameP_GV::applyKey(const QString& key)
{
    // The key is compared first, so the base is not asked about this one and it is reported as
    // unknown.
    const bool known = key != u"Elektrolit_Nap" && TSoilFrame::applyKey(key);
    // Done for an unknown key too: the conductor starts from the electrode's coefficient, so "1.5"
    // there gives "1.5" here.
    EditPKG->setText(EditPKV->text());
    return known;
}

void TFrameP_GV::restoreCoefficients()
{
    TSoilFrame::restoreCoefficients();
    // An empty saved text means nothing was remembered, and the edit keeps what it holds.
    if (!SavedPKG.isEmpty()) EditPKG->setText(SavedPKG);
}

void TFrameP_GV::setUnitCoefficients()
{
    EditPKV->setText(QStringLiteral("1"));
    EditPKG->setText(QStringLiteral("1"));
}

void TFrameP_GV::RememberSoil()
{
    TSoilFrame::RememberSoil();
    // Kept as text, not as a number, so that restoring gives back exactly what was typed.
    SavedPKG = EditPKG->text();
}
