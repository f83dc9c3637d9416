#include "InsVertU.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "ShapePictures.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zu {

TInsVertF::TInsVertF(QWidget* parent)
    : TZuDialog(parent, QStringLiteral("InsVertF"),
                QStringLiteral("Расстановка вертикальных электродов по периметру контура."), 913)
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    rdgTip = new TRadioGroup(this, QStringLiteral("rdgTip"), QStringLiteral(" Расстановка вертикальных электродов "),
                             {QStringLiteral("в вершинах контура"), QStringLiteral("с заданным отступом от вершин контура"),
                              QStringLiteral("в центрах сторон контура"), QStringLiteral("по заданному количеству электродов"),
                              QStringLiteral("по заданному расстоянию между электродами"),
                              QStringLiteral("в точках пересечения с горизонтальными проводниками")},
                             0);
    left->addWidget(rdgTip);
    auto* f = new QFormLayout;
    EditVertElekOtstup = numberEdit(this, QStringLiteral("EditVertElekOtstup"), QStringLiteral("1"));
    f->addRow(QStringLiteral("Отступ от вершин, м:"),
              withSpins(EditVertElekOtstup, QStringLiteral("btnVertElekOtstup"), SpinDown::Positive));
    cmbVertElekKol = new QComboBox(this);
    cmbVertElekKol->setObjectName(QStringLiteral("cmbVertElekKol"));
    cmbVertElekKol->setEditable(true);
    cmbVertElekKol->setMaxVisibleItems(25);
    cmbVertElekKol->setToolTip(QStringLiteral("Количество вертикальных электродов, шт."));
    InstallIntegerKeyFilter(cmbVertElekKol);
    {
        auto* row = new QWidget(this);
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        cmbVertElekKol->setParent(row);
        l->addWidget(cmbVertElekKol);
        auto* spin = new TSpinButton(row, QStringLiteral("btnVertElekKol1"));
        spin->setFocusControl(cmbVertElekKol);
        connect(spin, &TSpinButton::upClick, this, [this](TSpinButton* s) {
            SpinUpInRange(s, 1, 300);
            ClearPreview();
        });
        connect(spin, &TSpinButton::downClick, this, [this](TSpinButton* s) {
            SpinDownInRange(s, 1, 4);
            ClearPreview();
        });
        l->addWidget(spin);
        l->addStretch(1);
        f->addRow(QStringLiteral("Количество электродов, шт.:"), row);
    }
    cmbVertElekShag = new QComboBox(this);
    cmbVertElekShag->setObjectName(QStringLiteral("cmbVertElekShag"));
    cmbVertElekShag->setEditable(true);
    cmbVertElekShag->setMaxVisibleItems(25);
    InstallFloatKeyFilter(cmbVertElekShag);
    f->addRow(QStringLiteral("Расстояние между электродами, м:"),
              withSpins(cmbVertElekShag, QStringLiteral("btnVertElekShag"), SpinDown::Positive));
    EditL = numberEdit(this, QStringLiteral("EditL"), QStringLiteral("3"));
    f->addRow(QStringLiteral("Длина вертикальных электродов, м:"), withSpins(EditL, QStringLiteral("btnL"), SpinDown::Positive));
    left->addLayout(f);
    auto* view = new QPushButton(QStringLiteral("Просмотр"), this);
    view->setObjectName(QStringLiteral("btnPreview"));
    view->setToolTip(QStringLiteral("Предварительный просмотр размещения вертикальных электродов на схеме"));
    left->addWidget(view);
    left->addWidget(new QLabel(QStringLiteral("Отчет по операции."), this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    left->addWidget(Memo1, 1);
    auto* legend = new QGroupBox(QStringLiteral(" Обозначения вертикальных электродов на схеме "), this);
    auto* lg = new QVBoxLayout(legend);
    lg->addWidget(new QLabel(QStringLiteral("○ - существующие вертикальные электроды проекта;"), legend));
    lg->addWidget(new QLabel(QStringLiteral("● - добавляемые вертикальные электроды."), legend));
    left->addWidget(legend);
    addButtons(left);
    main->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Просмотр."), this));
    preview_ = new TPlanPreview(this);
    right->addWidget(preview_, 1);
    main->addLayout(right, 1);
    resize(960, 620);

    cmbVertElekKol->setCurrentText(QStringLiteral("4"));
    cmbVertElekShag->setCurrentText(QStringLiteral("5"));
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { ruleClick(); });
    connect(view, &QPushButton::clicked, this, [this] {
        ClearPreview();
        if (!PlaceElectrodes())
            return;
        const ShapePicture marker = electrodePreview();
        for (const InsVertPosition& p : result_.added)
            preview_->addImage(marker.image,
                               QPoint(draw::MetersToPixels(scale_, p.x), draw::MetersToPixels(scale_, p.y)) + marker.corner,
                               electrodeHint({0, {}, p.x, p.y, p.L}));
    });
    connect(EditL, &QLineEdit::textEdited, this, [this] {
        ClearPreview();
        FillCountAndSpacingLists();
    });
    for (QComboBox* c : {cmbVertElekKol, cmbVertElekShag})
        connect(c, &QComboBox::editTextChanged, this, [this] { ClearPreview(); });
    connect(EditVertElekOtstup, &QLineEdit::textChanged, this, [this] { ClearPreview(); });
    ruleClick();
}

void TInsVertF::setInput(const InsVertInput& in, int scale, const QImage& plan, const QImage& top,
                         const QImage& left, const QString& length)
{
    input_ = in;
    scale_ = scale;
    preview_->setPlan(plan, top, left);
    EditL->setText(length);
}

void TInsVertF::ruleClick()
{
    const int r = rdgTip->itemIndex();
    EditVertElekOtstup->setEnabled(r == 1);
    cmbVertElekKol->setEnabled(r == 3);
    cmbVertElekShag->setEnabled(r == 4);
    ClearPreview();
}

void TInsVertF::ClearPreview()
{
    preview_->clearImages();
    Memo1->clear();
}

void TInsVertF::FillCountAndSpacingLists()
{
    const QString kol = cmbVertElekKol->currentText(), shag = cmbVertElekShag->currentText();
    cmbVertElekKol->clear();
    cmbVertElekShag->clear();
    if (CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true)) {
        const double L = num::parseOr(EditL->text(), 0);
        cmbVertElekKol->addItems(proposedCounts(input_.perimeter, input_.snap, L));
        cmbVertElekShag->addItems(proposedSpacings(input_.perimeter, input_.snap, L));
    }
    cmbVertElekKol->setCurrentText(kol);
    cmbVertElekShag->setCurrentText(shag);
}

bool TInsVertF::PlaceElectrodes()
{
    ClearPreview();
    result_ = {};
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true))
        return false;
    InsVertParams p;
    p.rule = InsVertRule(rdgTip->itemIndex());
    p.length = num::parseOr(EditL->text(), 0);
    if (p.rule == InsVertRule::Offset) {
        if (!CheckPositiveFloat(EditVertElekOtstup, QStringLiteral("отступа от вершин контура"), true))
            return false;
        p.offset = num::parseOr(EditVertElekOtstup->text(), 0);
    }
    if (p.rule == InsVertRule::Count) {
        int count = 0;
        if (!num::tryParseInt(cmbVertElekKol->currentText(), count))
            count = 0;
        const QString fault = countFault(count);
        if (!fault.isEmpty()) {
            msg::error(fault);
            FocusField(cmbVertElekKol);
            return false;
        }
        p.count = count;
    }
    if (p.rule == InsVertRule::Spacing) {
        if (!CheckPositiveFloat(cmbVertElekShag, QStringLiteral("расстояния между вертикальными электродами"), true))
            return false;
        p.spacing = num::parseOr(cmbVertElekShag->currentText(), 0);
        const QString fault = spacingFault(p.spacing, input_.snap);
        if (!fault.isEmpty()) {
            msg::error(fault);
            FocusField(cmbVertElekShag);
            return false;
        }
    }
    result_ = placeElectrodes(input_, p);
    Memo1->setPlainText(result_.report().join(QLatin1Char('\n')));
    return true;
}

void TInsVertF::showEvent(QShowEvent* e)
{
    TZuDialog::showEvent(e);
    ClearPreview();
    preview_->pinRulers();
    FillCountAndSpacingLists();
}

}  // namespace zu
