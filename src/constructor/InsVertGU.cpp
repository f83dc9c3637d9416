#include "InsVertGU.h"

#include "FieldChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "ShapePictures.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kont {

namespace {

// A small circle for the legend and the preview: white for the project's, aqua for the new.
QImage insVertGCircle(const QColor& fill)
{
    QImage img(10, 10, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.setBrush(fill);
    g.drawEllipse(0, 0, 9, 9);
    return img;
}

QWidget* insVertGLegendRow(QWidget* parent, const QColor& fill, const QString& text)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    auto* pic = new QLabel(row);
    pic->setPixmap(QPixmap::fromImage(insVertGCircle(fill)));
    l->addWidget(pic);
    l->addWidget(new QLabel(text, row), 1);
    return row;
}

}  // namespace

TInsVertGF::TInsVertGF(QWidget* parent)
    : zu::TZuDialog(parent, QStringLiteral("InsVertGF"),
                    QStringLiteral("Расстановка вертикальных электродов по длине горизонтального проводника."), 914)
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    chkUseToAll = new QCheckBox(QStringLiteral("Применить ко всем горизонтальным проводникам проекта"), this);
    chkUseToAll->setObjectName(QStringLiteral("chkUseToAll"));
    left->addWidget(chkUseToAll);
    rdgTip = new TRadioGroup(this, QStringLiteral("rdgTip"), QStringLiteral(" Расстановка вертикальных электродов "),
                             {QStringLiteral("на концах проводника"), QStringLiteral("с заданным отступом от концов проводника"),
                              QStringLiteral("в центре проводника"), QStringLiteral("по заданному количеству электродов"),
                              QStringLiteral("по заданному расстоянию между электродами"),
                              QStringLiteral("в точках пересечения ветвей проводников")},
                             0);
    left->addWidget(rdgTip);
    auto* f = new QFormLayout;
    EditVertElekOtstup = numberEdit(this, QStringLiteral("EditVertElekOtstup"), QStringLiteral("0"));
    f->addRow(zu::namedLabel(this, QStringLiteral("lblVertElekOtstup"), QStringLiteral("Отступ от концов проводника, м:")),
              zu::withSpins(EditVertElekOtstup, QStringLiteral("btnVertElekOtstup"), zu::SpinDown::ToZero));
    EditVertElekKol = numberEdit(this, QStringLiteral("EditVertElekKol"), QStringLiteral("8"));
    EditVertElekKol->setToolTip(QStringLiteral("Количество вертикальных электродов, шт."));
    InstallIntegerKeyFilter(EditVertElekKol);
    {
        auto* row = new QWidget(this);
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        EditVertElekKol->setParent(row);
        l->addWidget(EditVertElekKol);
        auto* spin = new TSpinButton(row, QStringLiteral("btnVertElekKol1"));
        spin->setFocusControl(EditVertElekKol);
        connect(spin, &TSpinButton::upClick, this, [this](TSpinButton* s) {
            SpinUpInRange(s, 1, kMaxPlaced);
            ClearPreview();
        });
        connect(spin, &TSpinButton::downClick, this, [this](TSpinButton* s) {
            SpinDownInRange(s, 1, 2);
            ClearPreview();
        });
        l->addWidget(spin);
        l->addStretch(1);
        f->addRow(zu::namedLabel(this, QStringLiteral("lblVertElekKol"), QStringLiteral("Количество электродов, шт.:")),
                  row);
    }
    cmbVertElekShag = new QComboBox(this);
    cmbVertElekShag->setObjectName(QStringLiteral("cmbVertElekShag"));
    cmbVertElekShag->setEditable(true);
    cmbVertElekShag->setMaxVisibleItems(25);
    InstallFloatKeyFilter(cmbVertElekShag);
    f->addRow(zu::namedLabel(this, QStringLiteral("lblVertElekShag"), QStringLiteral("Расстояние между электродами, м:")),
              zu::withSpins(cmbVertElekShag, QStringLiteral("btnVertElekShag"), zu::SpinDown::Positive));
    EditL = numberEdit(this, QStringLiteral("EditL"), QStringLiteral("3"));
    f->addRow(QStringLiteral("Длина вертикальных электродов, м:"),
              zu::withSpins(EditL, QStringLiteral("btnL"), zu::SpinDown::Positive));
    left->addLayout(f);
    auto* legend = new QGroupBox(QStringLiteral(" Обозначения вертикальных электродов на схеме "), this);
    legend->setObjectName(QStringLiteral("GroupBox1"));
    auto* lg = new QVBoxLayout(legend);
    lg->addWidget(insVertGLegendRow(legend, Qt::white, QStringLiteral("- существующие вертикальные электроды проекта;")));
    lg->addWidget(insVertGLegendRow(legend, Qt::cyan, QStringLiteral("- добавляемые вертикальные электроды.")));
    left->addWidget(legend);
    auto* view = new QPushButton(QStringLiteral("Просмотр"), this);
    view->setObjectName(QStringLiteral("btnPreview"));
    view->setToolTip(QStringLiteral("Предварительный просмотр размещения вертикальных электродов на схеме"));
    left->addWidget(view);
    left->addWidget(new QLabel(QStringLiteral("Отчет по операции."), this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    left->addWidget(Memo1, 1);
    addButtons(left);
    main->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Просмотр."), this));
    preview_ = new zu::TPlanPreview(this);
    right->addWidget(preview_, 1);
    main->addLayout(right, 1);
    resize(1000, 660);

    cmbVertElekShag->setCurrentText(QStringLiteral("5"));
    connect(rdgTip, &TRadioGroup::clicked, this, [this] { rdgTipClick(); });
    connect(view, &QPushButton::clicked, this, [this] {
        if (!PlaceElectrodes())
            return;
        const QImage marker = insVertGCircle(Qt::cyan);
        for (QPointF p : result_.points)
            preview_->addImage(marker,
                               QPoint(draw::MetersToPixels(scale_, p.x()), draw::MetersToPixels(scale_, p.y())) -
                                   QPoint(5, 5),
                               zu::electrodeHint({0, {}, p.x(), p.y(), input_.L}));
    });
    auto refill = [this] {
        ClearPreview();
        if (isActiveWindow())
            FillSpacingList();
    };
    connect(EditL, &QLineEdit::textEdited, this, refill);
    connect(EditVertElekOtstup, &QLineEdit::textEdited, this, refill);
    connect(chkUseToAll, &QCheckBox::clicked, this, refill);
    connect(EditVertElekKol, &QLineEdit::textChanged, this, [this] { ClearPreview(); });
    connect(cmbVertElekShag, &QComboBox::editTextChanged, this, [this] { ClearPreview(); });
    rdgTipClick();
}

void TInsVertGF::setInput(const PlacementInput& in, int scale, const QImage& plan, const QImage& top,
                          const QImage& left, const QString& length)
{
    input_ = in;
    scale_ = scale;
    preview_->setPlan(plan, top, left);
    EditL->setText(length);
}

void TInsVertGF::rdgTipClick()
{
    const int r = rdgTip->itemIndex();
    const bool offset = r == 1 || r == 3 || r == 4;
    for (const char* n : {"lblVertElekOtstup", "EditVertElekOtstup", "btnVertElekOtstup10", "btnVertElekOtstup1",
                          "btnVertElekOtstup01", "btnVertElekOtstup001"})
        findChild<QWidget*>(QLatin1String(n))->setEnabled(offset);
    findChild<QWidget*>(QStringLiteral("lblVertElekKol"))->setEnabled(r == 3);
    findChild<QWidget*>(QStringLiteral("btnVertElekKol1"))->setEnabled(r == 3);
    for (const char* n : {"lblVertElekShag", "cmbVertElekShag", "btnVertElekShag10", "btnVertElekShag1",
                          "btnVertElekShag01", "btnVertElekShag001"})
        findChild<QWidget*>(QLatin1String(n))->setEnabled(r == 4);
    ClearPreview();
}

void TInsVertGF::ClearPreview()
{
    preview_->clearImages();
    Memo1->clear();
}

bool TInsVertGF::readCommon(bool offset)
{
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true))
        return false;
    if (offset && !CheckFloat(EditVertElekOtstup, QStringLiteral("отступа от конца проводника"), true))
        return false;
    input_.L = num::parseOr(EditL->text(), 0);
    input_.q = offset ? num::parseOr(EditVertElekOtstup->text(), 0) : 0;
    input_.toAll = chkUseToAll->isChecked();
    return true;
}

void TInsVertGF::FillSpacingList()
{
    const QString shown = cmbVertElekShag->currentText();
    if (!CheckPositiveFloat(EditL, QStringLiteral("длины вертикального электрода"), true) ||
        !CheckFloat(EditVertElekOtstup, QStringLiteral("отступа от начала проводника"), true))
        return;
    input_.L = num::parseOr(EditL->text(), 0);
    input_.q = num::parseOr(EditVertElekOtstup->text(), 0);
    input_.toAll = chkUseToAll->isChecked();
    cmbVertElekShag->clear();
    for (double s : FittingSpacings(input_))
        cmbVertElekShag->addItem(num::general(s));
    cmbVertElekShag->setCurrentText(shown);
}

bool TInsVertGF::PlaceElectrodes()
{
    ClearPreview();
    result_ = {};
    const int r = rdgTip->itemIndex();
    if (!readCommon(r == 1 || r == 3 || r == 4))
        return false;
    input_.mode = PlaceMode(r);
    if (input_.mode == PlaceMode::Count) {
        int n = 0;
        if (!num::tryParseInt(EditVertElekKol->text(), n) || n < 2) {
            msg::error(QStringLiteral("Ошибка. Значение количества вертикальных электродов должно быть больше 2."));
            FocusField(EditVertElekKol);
            return false;
        }
        input_.N = n;
    }
    if (input_.mode == PlaceMode::Spacing) {
        if (!CheckPositiveFloat(cmbVertElekShag, QStringLiteral("расстояния между вертикальными электродами"), true))
            return false;
        input_.s = num::parseOr(cmbVertElekShag->currentText(), 0);
    }
    auto out = kont::PlaceElectrodes(input_);
    if (auto* refusal = std::get_if<QString>(&out)) {
        msg::error(*refusal);
        FocusField(input_.mode == PlaceMode::Spacing ? static_cast<QWidget*>(cmbVertElekShag)
                   : input_.mode == PlaceMode::Count ? static_cast<QWidget*>(EditVertElekKol)
                                                     : static_cast<QWidget*>(EditVertElekOtstup));
        return false;
    }
    result_ = std::get<Placement>(out);
    Memo1->setPlainText(result_.report.join(QLatin1Char('\n')));
    return true;
}

void TInsVertGF::showEvent(QShowEvent* e)
{
    zu::TZuDialog::showEvent(e);
    ClearPreview();
    preview_->pinRulers();
    FillSpacingList();
}

}  // namespace kont
