/*
 * Builds and runs one form that serves four kinds of plan element, choosing its fields by the kind
 * passed to the constructor. Fields a kind does not have stay null, and the methods test for that
 * before using them. prepareAdd or prepareEdit sets the form up, checkFields validates it, and
 * input gathers the values without checking them. preview draws those values over the plan handed
 * in by setPlan, using drawOne for each member. Any change to a field clears the drawn marks, so
 * they do not outlive the values they show.
 */
#include "ElementDlg.h"

#include "FieldChecks.h"
#include "NumberSpin.h"
#include "Messages.h"
#include "NumText.h"
#include "PlanSheet.h"
#include "RadioGroup.h"
#include "SchemeBase.h"
#include "ShapePictures.h"
#include "WinColor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace zu {

namespace {
// Colour of conductors and fence sections in the preview.
const QColor kAqua(0, 255, 255);
// Text that is not a number reads as 0, so call checkFields before relying on the result.
double value(const QLineEdit* e) { return num::parseOr(e->text(), 0); }
}  // namespace

// The field handlers are connected near the end, when the preview exists and the initial texts are
// in place. The closing calls to chkAddGroupClick and rdgOrientClick need the preview, the group
// panel and the position panel, so they must stay after all of these are created.
TElementDlg::TElementDlg(QWidget* parent, Kind kind, const QString& name, const QString& caption, int help,
                         const QString& lengthLabel, const QString& length, const QString& groupText,
                         const QString& countName, const QString& countLabel, const QString& shiftPanel, Names names,
                         const Look& look)
    : TZuDialog(parent, name, caption, help), kind_(kind), names_(std::move(names))
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    main->addLayout(left);
    auto* single = new QLabel(look.single, this);
    single->setObjectName(QStringLiteral("lblSingle"));
    left->addWidget(single);

    if (kind == Kind::Object) {
        auto* row = new QFormLayout;
        cmbName = new QComboBox(this);
        cmbName->setObjectName(QStringLiteral("cmbName"));
        cmbName->setEditable(true);
        cmbName->addItems({QStringLiteral("Силовой трансформатор"), QStringLiteral("Разрядник"),
                           QStringLiteral("Разъединитель"), QStringLiteral("Молниеотвод")});
        // Adding items to an empty combo box selects the first one; clearing the text makes the
        // user enter or choose a name, which checkFields demands on closing.
        cmbName->setCurrentText(QString());
        row->addRow(QStringLiteral("Наименование объекта:"), cmbName);
        left->addLayout(row);
    }
    // Only conductors and fence sections have a direction; for the other kinds rdgOrient stays
    // null and input leaves the orientation empty.
    if (kind == Kind::GorProv || kind == Kind::Ograda) {
        rdgOrient = new TRadioGroup(this, QStringLiteral("rdgOrient"),
                                    kind == Kind::GorProv ? QStringLiteral(" Ориентация проводника ")
                                                          : QStringLiteral(" Ориентация участка "),
                                    {kAlong, kAcross}, 0, true);
        left->addWidget(rdgOrient);
        connect(rdgOrient, &TRadioGroup::clicked, this, [this] { rdgOrientClick(); });
    }
    position_ = new QGroupBox(this);
    auto* pos = new QFormLayout(position_);
    EditX = numberEdit(position_, QStringLiteral("EditX"), QStringLiteral("5"));
    EditY = numberEdit(position_, QStringLiteral("EditY"), QStringLiteral("5"));
    pos->addRow(QStringLiteral("X, м:"), withSpins(EditX, QStringLiteral("btnX"), SpinDown::ToZero));
    pos->addRow(QStringLiteral("Y, м:"), withSpins(EditY, QStringLiteral("btnY"), SpinDown::ToZero));
    left->addWidget(position_);
    auto* sizes = new QFormLayout;
    EditL = numberEdit(this, QStringLiteral("EditL"), length);
    sizes->addRow(lengthLabel, withSpins(EditL, QStringLiteral("btnL"),
                                         kind == Kind::VertElek ? SpinDown::ToZero : SpinDown::Positive));
    if (kind == Kind::Object) {
        EditS = numberEdit(this, QStringLiteral("EditS"), QStringLiteral("20"));
        sizes->addRow(QStringLiteral("Ширина объекта, м:"), withSpins(EditS, QStringLiteral("btnS"), SpinDown::Positive));
    }
    left->addLayout(sizes);
    if (kind == Kind::Object) {
        auto* box = new QGroupBox(QStringLiteral(" Цвет объекта "), this);
        auto* l = new QHBoxLayout(box);
        shpObjectColor = new QFrame(box);
        shpObjectColor->setObjectName(QStringLiteral("shpObjectColor"));
        shpObjectColor->setFixedSize(40, 20);
        // A plain child frame does not paint its own background, so without this the colour would
        // not show. The palette is also where the chosen colour is stored: swatch reads it back
        // from there.
        shpObjectColor->setAutoFillBackground(true);
        QPalette pal = shpObjectColor->palette();
        pal.setColor(QPalette::Window, QColor(180, 180, 180));
        shpObjectColor->setPalette(pal);
        auto* change = new QPushButton(QStringLiteral("Изменить..."), box);
        change->setObjectName(QStringLiteral("Button1"));
        change->setToolTip(QStringLiteral("Изменить цвет объекта"));
        connect(change, &QPushButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(swatch(), this);
            // Cancelling the colour dialog returns an invalid colour; the old one and the preview
            // then stay as they are.
            if (!c.isValid())
                return;
            QPalette p = shpObjectColor->palette();
            p.setColor(QPalette::Window, c);
            shpObjectColor->setPalette(p);
            ClearPreview();
        });
        l->addWidget(shpObjectColor);
        l->addWidget(change);
        left->addWidget(box);
        rdgObjectForma = new TRadioGroup(this, QStringLiteral("rdgObjectForma"), QStringLiteral(" Форма объекта "),
                                         {kRectForm, kEllipseForm}, 0, true);
        connect(rdgObjectForma, &TRadioGroup::clicked, this, [this] { ClearPreview(); });
        left->addWidget(rdgObjectForma);
    }
    auto* groupTitle = new QLabel(look.group, this);
    groupTitle->setObjectName(QStringLiteral("lblGroup"));
    left->addWidget(groupTitle);
    chkAddGroup = new QCheckBox(groupText, this);
    chkAddGroup->setObjectName(QStringLiteral("chkAddGroup"));
    left->addWidget(chkAddGroup);
    groupBox_ = new QGroupBox(shiftPanel, this);
    auto* group = new QFormLayout(groupBox_);
    spnKol = new TNumberSpin(groupBox_);
    spnKol->setObjectName(countName);
    // A group starts at 2 because a single element is what the form gives with the box unticked.
    spnKol->setRange(2, 100);
    InstallIntegerKeyFilter(spnKol);
    SetSpinRangeName(spnKol, QStringLiteral("количества элементов в группе"));
    spnKol->setValue(2);
    group->addRow(countLabel, spnKol);
    EditdX = numberEdit(groupBox_, QStringLiteral("EditdX"), QStringLiteral("5"));
    EditdY = numberEdit(groupBox_, QStringLiteral("EditdY"), QStringLiteral("0"));
    group->addRow(QStringLiteral("По оси X, м:"), withSpins(EditdX, QStringLiteral("btndX"), SpinDown::ToZero));
    group->addRow(QStringLiteral("По оси Y, м:"), withSpins(EditdY, QStringLiteral("btndY"), SpinDown::ToZero));
    left->addWidget(groupBox_);
    // Uses toggled rather than clicked, so a tick set by code updates the panel too.
    connect(chkAddGroup, &QCheckBox::toggled, this, [this] { chkAddGroupClick(); });
    auto* previewButton = new QPushButton(QStringLiteral("Просмотр"), this);
    previewButton->setObjectName(QStringLiteral("btnPreview"));
    previewButton->setToolTip(look.previewHint);
    connect(previewButton, &QPushButton::clicked, this, [this] { preview(); });
    left->addWidget(previewButton);
    left->addStretch(1);
    addButtons(left);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Просмотр."), this));
    preview_ = new TPlanPreview(this);
    right->addWidget(preview_, 1);
    main->addLayout(right, 1);

    // EditS is null for all kinds but the object.
    for (QLineEdit* e : {EditX, EditY, EditL, EditS, EditdX, EditdY})
        if (e)
            connect(e, &QLineEdit::textChanged, this, [this] { ClearPreview(); });
    if (cmbName)
        connect(cmbName, &QComboBox::editTextChanged, this, [this] { ClearPreview(); });
    // Follows the text and not the value, so clearing or half typing the count also drops the
    // preview.
    connect(spnKol, &QSpinBox::textChanged, this, [this] { ClearPreview(); });
    setMinimumSize(look.minimum);
    resize(look.minimum);
    chkAddGroupClick();
    rdgOrientClick();
}

// Call this before preview: the scale turns metres into pixels and the step snaps the group
// members. Until then 500 and 1 apply.
void TElementDlg::setPlan(int scale, double snap, const PlanPainting& plan, const QImage& top, const QImage& left)
{
    scale_ = scale;
    snap_ = snap;
    preview_->setPlan(plan, top, left);
}

// Enabling the box again does not emit toggled, so the panel is refreshed by hand. A tick kept
// through an edit counts again from here.
void TElementDlg::prepareAdd()
{
    chkAddGroup->setEnabled(true);
    chkAddGroupClick();
}

// Overwrites the element's fields but leaves the count, the shifts and the group tick alone, so
// they are still there for the next adding.
void TElementDlg::prepareEdit(const ElementInput& v)
{
    EditX->setText(num::general(v.x));
    EditY->setText(num::general(v.y));
    EditL->setText(num::general(v.L));
    if (EditS)
        EditS->setText(num::general(v.S));
    if (cmbName)
        cmbName->setCurrentText(v.name);
    if (shpObjectColor) {
        QPalette p = shpObjectColor->palette();
        p.setColor(QPalette::Window, wincolor::toColor(v.color));
        shpObjectColor->setPalette(p);
    }
    // Whatever is not the rectangle selects the ellipse; in the same way, an orientation other
    // than kAlong selects the second choice below.
    if (rdgObjectForma)
        rdgObjectForma->setItemIndex(v.forma == kRectForm ? 0 : 1);
    if (rdgOrient)
        rdgOrient->setItemIndex(v.orient == kAlong ? 0 : 1);
    // Disabling is enough to switch the group off, since groupOn needs the box both enabled and
    // ticked.
    chkAddGroup->setEnabled(false);
    chkAddGroupClick();
    rdgOrientClick();
}

bool TElementDlg::groupOn() const { return chkAddGroup->isEnabled() && chkAddGroup->isChecked(); }

// Kinds without a colour field get an invalid colour.
QColor TElementDlg::swatch() const
{
    return shpObjectColor ? shpObjectColor->palette().color(QPalette::Window) : QColor();
}

// Does no checking. Fields absent for this kind and the group values without a group keep their
// defaults, so a single element always has count 1 and shifts of 0.
ElementInput TElementDlg::input() const
{
    ElementInput in;
    in.x = value(EditX);
    in.y = value(EditY);
    in.L = value(EditL);
    if (EditS)
        in.S = value(EditS);
    if (cmbName)
        in.name = cmbName->currentText();
    if (shpObjectColor)
        in.color = wincolor::fromColor(swatch());
    if (rdgObjectForma)
        in.forma = rdgObjectForma->itemIndex() == 0 ? kRectForm : kEllipseForm;
    if (rdgOrient)
        in.orient = rdgOrient->itemIndex() == 0 ? kAlong : kAcross;
    if (groupOn()) {
        in.count = spnKol->value();
        in.dx = value(EditdX);
        in.dy = value(EditdY);
    }
    return in;
}

// Stops at the first failing field, in the order the user sees them. Group fields are checked only
// when the group is on, so leftovers in a disabled panel cannot block the dialog.
bool TElementDlg::checkFields(bool withName)
{
    if (withName && cmbName && cmbName->currentText().isEmpty()) {
        msg::error(QStringLiteral("Поле \"Наименование объекта\" должно быть заполнено."));
        return false;
    }
    if (!CheckFloat(EditX, names_.position, true) || !CheckFloat(EditY, names_.position, true))
        return false;
    if (!CheckPositiveFloat(EditL, names_.length, true))
        return false;
    if (EditS && !CheckPositiveFloat(EditS, names_.width, true))
        return false;
    if (groupOn()) {
        if (!CheckSpinCount(spnKol, true)) return false;
        if (!CheckFloat(EditdX, names_.shiftX, true) || !CheckFloat(EditdY, names_.shiftY, true))
            return false;
        // One zero is fine, as in the initial 5 and 0; two would put every member on the same
        // spot.
        if (value(EditdX) == 0 && value(EditdY) == 0) {
            msg::error(QStringLiteral("Поля \"По оси X, м\" и \"По оси Y, м\" панели \"%1\" не могут одновременно "
                                      "иметь нулевые значения. Одно из полей должно быть ненулевым.")
                           .arg(names_.shiftPanel));
            FocusField(EditdX);
            return false;
        }
    }
    return true;
}

// Closing demands a name for an object, while preview accepts an empty one.
bool TElementDlg::CloseQuery() { return checkFields(true); }

void TElementDlg::ClearPreview() { preview_->clearImages(); }

// The position comes from the caller, but the size, shape and direction come from the form, so all
// members of a group look alike.
void TElementDlg::drawOne(double x, double y, const QString& label) const
{
    const int scale = scale_;
    auto px = [scale](double m) { return draw::MetersToPixels(scale, m); };
    const ElementInput in = input();
    const int X = px(x), Y = px(y), L = px(in.L);
    const bool along = in.orient == kAlong;
    // Each member is a mark of its own, so its hint shows on hover.
    QRect r;
    QString hint;
    switch (kind_) {
    case Kind::Object:
        // A side that comes to 0 pixels at a small scale is still drawn 1 pixel wide.
        r = QRect(X, Y, std::max(L, 1), std::max(px(in.S), 1));
        hint = objectHint({0, {}, label, x, y, in.L, in.S, in.color, in.forma});
        break;
    case Kind::GorProv:
        // The band is 4 pixels thick around the axis: for Y = 100 it covers rows 98 to 101.
        r = along ? QRect(X, Y - 2, L, 4) : QRect(X - 2, Y, 4, L);
        hint = conductorHint({0, {}, x, y, in.L, in.orient});
        break;
    case Kind::VertElek:
        // Centred on the point: X = 50 covers columns 45 to 55. The electrode's length shows only
        // in the hint.
        r = QRect(X - 5, Y - 5, 11, 11);
        hint = electrodeHint({0, {}, x, y, in.L});
        break;
    case Kind::Ograda:
        // Leaves 3 pixels on every side for the posts, whose radius is 3: with L = 30 along X the
        // mark runs from X - 3 to X + 33.
        r = along ? QRect(X - 3, Y - 3, L + 7, 7) : QRect(X - 3, Y - 3, 7, L + 7);
        hint = fenceHint({0, {}, x, y, in.L, in.orient});
        break;
    case Kind::Region: return;
    }
    const Kind kind = kind_;
    const QColor fill = swatch();
    const ShapePicture marker = electrodePreview();
    // Captures copies of locals and not the dialog, so the mark can be painted after this method
    // returns and does not follow later edits of the form.
    preview_->addMark(r, hint, [=](QPainter& g) {
        switch (kind) {
        case Kind::Object: {
            g.setPen(QPen(Qt::black, 1));
            g.setBrush(fill);
            // A 1-pixel outline covers one pixel more than the rectangle's size, so a mark 40 wide
            // needs a box of 39 to stay inside it.
            const QRect box(X, Y, r.width() - 1, r.height() - 1);
            if (in.forma == kRectForm)
                g.drawRect(box);
            else
                g.drawEllipse(box);
            g.drawText(box, Qt::AlignCenter, label);
            break;
        }
        case Kind::GorProv: g.fillRect(r, kAqua); break;
        case Kind::VertElek: g.drawImage(r.topLeft(), marker.image); break;
        case Kind::Ograda: {
            g.setPen(QPen(kAqua, 3));
            g.drawLine(X, Y, along ? X + L : X, along ? Y : Y + L);
            g.setPen(QPen(kAqua, 1));
            g.setBrush(draw::clWindow());
            // The posts within what the painter shows: a long section has a hundred thousand.
            const QRect shown = g.clipBoundingRect().toAlignedRect().adjusted(-4, -4, 4, 4);
            // Posts stand every 1.5 m from the start, so a 4 m section has them at 0, 1.5 and 3.
            // Each is converted from metres anew, which keeps rounding from piling up.
            for (int k = 0; k * 1.5 <= in.L; ++k) {
                const int d = px(k * 1.5);
                const QPoint at(along ? X + d : X, along ? Y : Y + d);
                // The margin of 4 exceeds the post radius, so posts cut by the edge are still
                // drawn. With no clip all are drawn; otherwise the loop ends once past the right
                // or lower edge, as positions only grow.
                if (shown.isEmpty() || shown.contains(at))
                    g.drawEllipse(at, 3, 3);
                else if (along ? at.x() > shown.right() : at.y() > shown.bottom())
                    break;
            }
            break;
        }
        case Kind::Region: break;
        }
    });
}

// Clears first, so a failed check leaves no old marks behind.
bool TElementDlg::preview()
{
    ClearPreview();
    if (!checkFields(false))
        return false;
    const ElementInput in = input();
    const QString name = cmbName ? cmbName->currentText() : QString();
    drawOne(in.x, in.y, groupOn() ? name + QStringLiteral(" 1") : name);
    // Members are numbered from 1, so i = 1 is labelled 2. With x = 5 and a shift of 5 it goes to
    // 10 before snapping.
    if (groupOn())
        for (int i = 1; i < in.count; ++i)
            drawOne(draw::SnapToStep(in.x + i * in.dx, snap_), draw::SnapToStep(in.y + i * in.dy, snap_),
                    name + QLatin1Char(' ') + QString::number(i + 1));
    return true;
}

// Setting the panel from groupOn also greys it out during an edit, even when the box is still
// ticked.
void TElementDlg::chkAddGroupClick()
{
    ClearPreview();
    groupBox_->setEnabled(groupOn());
}

// The title names the end that X and Y refer to: the left one for a section along X, the upper one
// for a section across. Without rdgOrient the direction does not matter.
void TElementDlg::rdgOrientClick()
{
    ClearPreview();
    const bool across = rdgOrient && rdgOrient->itemIndex() == 1;
    switch (kind_) {
    case Kind::Object: position_->setTitle(QStringLiteral(" Координаты левого верхнего угла объекта  ")); break;
    case Kind::VertElek: position_->setTitle(QStringLiteral(" Координаты вертикального электрода  ")); break;
    case Kind::GorProv:
        position_->setTitle(across ? QStringLiteral(" Координаты верхнего края проводника ")
                                   : QStringLiteral(" Координаты левого края проводника "));
        break;
    case Kind::Ograda:
        position_->setTitle(across ? QStringLiteral(" Координаты верхнего края участка ")
                                   : QStringLiteral(" Координаты левого края участка "));
        break;
    case Kind::Region: break;
    }
}

// The colour lives in a frame's palette and not in an input field, so it has to be added to the
// kept values by hand.
void TElementDlg::keepValues(QVariantHash& values) const
{
    if (shpObjectColor)
        values.insert(QStringLiteral("shpObjectColor"), swatch());
}

void TElementDlg::recallValues(const QVariantHash& values)
{
    // Without a stored colour the current one stays, instead of turning into an invalid one.
    if (!shpObjectColor || !values.contains(QStringLiteral("shpObjectColor")))
        return;
    QPalette p = shpObjectColor->palette();
    p.setColor(QPalette::Window, values.value(QStringLiteral("shpObjectColor")).value<QColor>());
    shpObjectColor->setPalette(p);
}

// Brings the titles and the group panel in line with fields that may have changed while the dialog
// was hidden, before the base class handles the event.
void TElementDlg::showEvent(QShowEvent* e)
{
    ClearPreview();
    preview_->pinRulers();
    rdgOrientClick();
    chkAddGroupClick();
    TZuDialog::showEvent(e);
}

}  // namespace zu
