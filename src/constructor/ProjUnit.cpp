/*
 * Builds the dialog of a project's parameters with a preview of the plan's grid beside them. The
 * fields are filled by fillDefaults or fillFrom, read back together by settings() and checked by
 * CloseQuery. Edits that alter the picture go through changed(), which requests a delayed redraw;
 * DrawPreview then checks the fields, reads the settings and paints. Showing the dialog draws at
 * once and hiding it drops a waiting draw, so filling a hidden dialog paints nothing.
 */
#include "ProjUnit.h"

#include "Canvas.h"
#include "CoalescedCall.h"
#include "FieldChecks.h"
#include "NumberSpin.h"
#include "Messages.h"
#include "NumText.h"
#include "PlanPicture.h"
#include "SaveName.h"
#include "SchemeBase.h"
#include "WinColor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <algorithm>

namespace zu {

namespace {
// The combo is not editable, so these are the only scales the user can choose; settings() turns
// the chosen text back into a number.
const QStringList kScales{"25", "50", "75", "100", "125", "150", "200", "250", "300",
                          "400", "500", "600", "700", "800", "900", "1000", "1500"};
// fillFrom looks a step up by the text num::general gives for it, so entries have to be spelled
// the same way, decimal comma included.
const QStringList kSnaps{"0,01", "0,05", "0,1", "0,25", "0,5", "1"};
// How long the automatic preview waits for the next key: a burst of typing draws once.
constexpr int kAutoPreviewWaitMs = 250;

// The column of the fields and the buttons: as narrow as its fields allow, whatever room the
// preview beside it takes or gives back, so that nothing in it moves as the preview changes.
class TProjFieldsColumn : public QWidget {
public:
    explicit TProjFieldsColumn(QWidget* parent) : QWidget(parent)
    {
        // A fixed policy holds the width at sizeHint(), which below returns the minimum, so spare
        // width goes elsewhere.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return minimumSizeHint(); }
};
}  // namespace

TProjForm::TProjForm(QWidget* parent) : TProjForm(parent, QStringLiteral("ProjForm"), 818) {}

TProjForm::TProjForm(QWidget* parent, const QString& name, int helpContext)
    : TZuDialog(parent, name, QStringLiteral("Параметры проекта."), helpContext)
{
    auto* main = new QHBoxLayout(this);
    auto* fields = new TProjFieldsColumn(this);
    auto* left = new QVBoxLayout(fields);
    left->setContentsMargins(0, 0, 0, 0);
    auto* form = new QFormLayout;
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    form->addRow(QStringLiteral("Наименование:"), EditName);
    dtpDate = new QDateEdit(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setCalendarPopup(true);
    form->addRow(QStringLiteral("Дата создания:"), dtpDate);
    dtpTime = new QTimeEdit(this);
    dtpTime->setObjectName(QStringLiteral("dtpTime"));
    dtpTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    form->addRow(QStringLiteral("Время создания:"), dtpTime);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setMaximumHeight(60);
    form->addRow(QStringLiteral("Примечание:"), Memo);
    EditPlanDlina = numberEdit(this, QStringLiteral("EditPlanDlina"), QStringLiteral("50"));
    form->addRow(QStringLiteral("Длина плана, м:"), withSpins(EditPlanDlina, QStringLiteral("btnA"), SpinDown::Positive));
    EditPlanShir = numberEdit(this, QStringLiteral("EditPlanShir"), QStringLiteral("50"));
    form->addRow(QStringLiteral("Ширина плана, м:"), withSpins(EditPlanShir, QStringLiteral("btnB"), SpinDown::Positive));
    cmbPlanScale = new QComboBox(this);
    cmbPlanScale->setObjectName(QStringLiteral("cmbPlanScale"));
    cmbPlanScale->addItems(kScales);
    cmbPlanScale->setMaxVisibleItems(20);
    cmbPlanScale->setCurrentText(QStringLiteral("500"));
    form->addRow(QStringLiteral("Масштаб плана: 1 : "), cmbPlanScale);
    EditPlanShagGrid = numberEdit(this, QStringLiteral("EditPlanShagGrid"), QStringLiteral("5"));
    form->addRow(QStringLiteral("Шаг сетки плана, м:"),
                 withSpins(EditPlanShagGrid, QStringLiteral("btnGrid"), SpinDown::Positive, {1, 0.1, 0.01}));
    SpinPlanLabelGrid = new TNumberSpin(this);
    SpinPlanLabelGrid->setObjectName(QStringLiteral("SpinPlanLabelGrid"));
    SpinPlanLabelGrid->setRange(1, 100);
    InstallIntegerKeyFilter(SpinPlanLabelGrid);
    SetSpinRangeName(SpinPlanLabelGrid, QStringLiteral("периодичности координатных надписей сетки плана"));
    auto* labelCaption = new QLabel(
        QStringLiteral("Периодичность координатных надписей сетки плана, надпись / кол-во линий:"), this);
    form->addRow(labelCaption, SpinPlanLabelGrid);
    cmbPlanShagPriv = new QComboBox(this);
    cmbPlanShagPriv->setObjectName(QStringLiteral("cmbPlanShagPriv"));
    cmbPlanShagPriv->addItems(kSnaps);
    cmbPlanShagPriv->setCurrentText(QStringLiteral("1"));
    form->addRow(QStringLiteral("Шаг привязки, м:"), cmbPlanShagPriv);
    left->addLayout(form);
    auto* fontBox = new QGroupBox(QStringLiteral(" Шрифт плана "), this);
    auto* fontForm = new QFormLayout(fontBox);
    lblPlanFontName = new QLabel(QStringLiteral("MS Sans Serif"), fontBox);
    lblPlanFontName->setObjectName(QStringLiteral("lblPlanFontName"));
    lblPlanFontSize = new QLabel(QStringLiteral("8"), fontBox);
    lblPlanFontSize->setObjectName(QStringLiteral("lblPlanFontSize"));
    fontForm->addRow(QStringLiteral("Наименование:"), lblPlanFontName);
    fontForm->addRow(QStringLiteral("Размер:"), lblPlanFontSize);
    auto* fontButton = new QPushButton(QStringLiteral("Изменить..."), fontBox);
    fontButton->setObjectName(QStringLiteral("btnPlanFont"));
    fontButton->setToolTip(QStringLiteral("Изменить шрифт плана"));
    fontForm->addRow(fontButton);
    left->addWidget(fontBox);
    // Left empty here for the rows of derived dialogs. Its place before the stretch and the
    // buttons puts those rows right under the font box.
    extra_ = new QFormLayout;
    left->addLayout(extra_);
    left->addStretch(1);
    addButtons(left);
    main->addWidget(fields);

    auto* right = new QGroupBox(QStringLiteral(" Предварительный просмотр сетки плана "), this);
    auto* r = new QVBoxLayout(right);
    preview_ = new TPlanPreview(right);
    r->addWidget(preview_, 1);
    auto* row = new QHBoxLayout;
    auto* view = new QPushButton(QStringLiteral("Просмотр"), right);
    // UpdateViewButton finds the button by this name, so a change here must be made there too.
    view->setObjectName(QStringLiteral("btnViewPlan"));
    view->setToolTip(QStringLiteral("Предварительный просмотр сетки плана проекта"));
    chkAutoPreview = new QCheckBox(QStringLiteral("Автопросмотр"), right);
    chkAutoPreview->setObjectName(QStringLiteral("chkAutoPreview"));
    chkAutoPreview->setChecked(true);
    row->addWidget(view);
    row->addWidget(chkAutoPreview);
    row->addStretch(1);
    r->addLayout(row);
    // Of the two parts only the preview has a stretch factor, so it takes the width gained when
    // the dialog grows.
    main->addWidget(right, 1);
    resize(900, 560);

    fontColor_ = QColor(Qt::black);
    // Must exist before the connections below are used: changed() and DrawPreview() both call it.
    autoPreview_ = new CoalescedCall(this, kAutoPreviewWaitMs, [this] { DrawPreview(); });
    connect(view, &QPushButton::clicked, this, [this] { DrawPreview(); });
    connect(chkAutoPreview, &QCheckBox::toggled, this, [this](bool on) {
        // Switching on draws at once, since the fields may have changed meanwhile. Switching off
        // leaves the picture in place until the next change clears it.
        if (on)
            DrawPreview();
    });
    // textEdited reports typing and not setText, so filling these fields from code does not come
    // through here.
    for (QLineEdit* e : {EditPlanDlina, EditPlanShir, EditPlanShagGrid})
        connect(e, &QLineEdit::textEdited, this, [this] { changed(); });
    // Unlike the signals around it, textChanged also fires when code sets the value, so
    // fillDefaults and fillFrom can reach changed() this way; its test for visibility keeps a
    // hidden dialog from drawing.
    connect(SpinPlanLabelGrid, &QSpinBox::textChanged, this, [this] { changed(); });
    // activated fires for the user's choice only. The snap step has no such connection, because
    // planProjectOf does not pass it to the picture.
    connect(cmbPlanScale, &QComboBox::activated, this, [this] { changed(); });
    connect(fontButton, &QPushButton::clicked, this, [this] {
        QFont start(lblPlanFontName->text(), lblPlanFontSize->text().toInt());
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, this);
        if (!ok)
            return;
        lblPlanFontName->setText(f.family());
        QFont shown = f;
        // The family name is shown in its own face but held at 8 points, so that a large plan font
        // does not stretch the column; the chosen size goes to the label below.
        shown.setPointSize(8);
        lblPlanFontName->setFont(shown);
        lblPlanFontSize->setText(QString::number(f.pointSize()));
        changed();
    });
}

void TProjForm::fillDefaults(int projectCount)
{
    // With 3 projects the name offered ends in 4. It comes from the count and not from a search,
    // so it may already be in use; CloseQuery asks nameHolder about that.
    EditName->setText(QStringLiteral("Проект ") + QString::number(projectCount + 1));
    // The clock is read once, so the date and the time cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    dtpDate->setDate(now.date());
    dtpTime->setTime(now.time());
    Memo->clear();
    cmbPlanScale->setCurrentText(QStringLiteral("500"));
    EditPlanDlina->setText(QStringLiteral("50"));
    EditPlanShir->setText(QStringLiteral("50"));
    EditPlanShagGrid->setText(QStringLiteral("5"));
    SpinPlanLabelGrid->setValue(1);
    cmbPlanShagPriv->setCurrentText(QStringLiteral("1"));
    lblPlanFontName->setText(QStringLiteral("MS Sans Serif"));
    fontColor_ = QColor(Qt::black);
    lblPlanFontSize->setText(QStringLiteral("8"));
}

void TProjForm::fillFrom(const ProjectSettings& p)
{
    EditName->setText(p.name);
    // Date and time are kept as ISO text, the form settings() writes. Text that does not parse
    // gives an invalid value, which the editors ignore, keeping what they showed.
    dtpDate->setDate(QDate::fromString(p.date, Qt::ISODate));
    dtpTime->setTime(QTime::fromString(p.time, Qt::ISODate));
    Memo->setPlainText(p.memo);
    // A scale missing from kScales leaves the combo's choice as it was, since the combo is not
    // editable.
    cmbPlanScale->setCurrentText(QString::number(p.scale));
    EditPlanDlina->setText(num::general(p.length));
    EditPlanShir->setText(num::general(p.width));
    EditPlanShagGrid->setText(num::general(p.gridStep));
    SpinPlanLabelGrid->setValue(p.labelEvery);
    const int snap = cmbPlanShagPriv->findText(num::general(p.snap));
    // A step missing from kSnaps gives -1, which would clear the combo; the choice already shown
    // is kept instead.
    if (snap >= 0)
        cmbPlanShagPriv->setCurrentIndex(snap);
    lblPlanFontName->setText(p.fontName);
    fontColor_ = wincolor::toColor(p.fontColor, Qt::black);
    lblPlanFontSize->setText(QString::number(p.fontSize));
}

// Reads the fields without reporting anything: a number that does not parse is replaced by the
// fallback beside it, the same value fillDefaults puts there. Code that must not take a fallback
// for the user's input has to run the checks first, as CloseQuery and DrawPreview do.
ProjectSettings TProjForm::settings() const
{
    ProjectSettings p;
    p.name = savename::asStored(EditName->text());
    p.date = dtpDate->date().toString(Qt::ISODate);
    p.time = dtpTime->time().toString(Qt::ISODate);
    p.memo = Memo->toPlainText();
    p.scale = cmbPlanScale->currentText().toInt();
    p.length = num::parseOr(EditPlanDlina->text(), 50);
    p.width = num::parseOr(EditPlanShir->text(), 50);
    p.gridStep = num::parseOr(EditPlanShagGrid->text(), 5);
    p.labelEvery = SpinPlanLabelGrid->value();
    p.snap = num::parseOr(cmbPlanShagPriv->currentText(), 1);
    p.fontName = lblPlanFontName->text();
    p.fontSize = lblPlanFontSize->text().toInt();
    p.fontColor = wincolor::fromColor(fontColor_);
    return p;
}

bool TProjForm::CloseQuery()
{
    // The stored form decides, so text that asStored reduces to nothing counts as an empty name.
    if (savename::asStored(EditName->text()).isEmpty()) {
        msg::error(QStringLiteral("Поле \"Наименование\" (наименование проекта) должно быть заполнено."));
        FocusField(EditName);
        return false;
    }
    // nameHolder is optional; when it is not set, no name counts as taken. When it returns a
    // holder, that goes into the message.
    if (const auto holder = nameHolder ? nameHolder(EditName->text()) : std::nullopt) {
        msg::error(savename::takenMessage(QStringLiteral("Проект"), *holder));
        FocusField(EditName);
        return false;
    }
    // The conditions stop at the first failure, so later fields are not checked until the earlier
    // ones pass. They also have to come before settings() below, or a fallback could stand in for
    // bad text in the size check.
    if (!(CheckPositiveFloat(EditPlanDlina, QStringLiteral("длины плана проекта"), true) &&
          CheckPositiveFloat(EditPlanShir, QStringLiteral("ширины плана проекта"), true) &&
          CheckPositiveFloat(EditPlanShagGrid, QStringLiteral("шага сетки плана"), true) &&
          CheckPositiveInteger(SpinPlanLabelGrid, QStringLiteral("периодичности координатных надписей сетки плана"),
                               true) &&
          CheckSpinCount(SpinPlanLabelGrid, true)))
        return false;
    // A plan larger than a picture can be would be shown and worked on cut at its edge.
    const ProjectSettings p = settings();
    // Both sides are measured in pixels at the chosen scale and the longer one is tested; a side
    // exactly at the limit is accepted.
    const int side = std::max(draw::MetersToPixels(p.scale, p.length), draw::MetersToPixels(p.scale, p.width));
    if (side > draw::kMaxBitmapSide) {
        msg::error(QStringLiteral("План проекта слишком велик для масштаба 1 : %1: его сторона составила бы %2 точек "
                                  "(не более %3). Уменьшите длину или ширину плана либо выберите более мелкий масштаб.")
                       .arg(p.scale)
                       .arg(side)
                       .arg(draw::kMaxBitmapSide));
        // Focus goes to the longer side, the one the message speaks of: 300 by 200 m picks the
        // length, 200 by 300 m the width, and equal sides the length.
        FocusField(p.length >= p.width ? EditPlanDlina : EditPlanShir);
        return false;
    }
    return true;
}

void TProjForm::DrawPreview()
{
    // Drawing now makes a waiting draw needless. It is dropped before the checks, so that it does
    // not run them again a moment later if they fail.
    autoPreview_->cancel();
    if (!CheckPositiveFloat(EditPlanDlina, QStringLiteral("длины плана"), true) ||
        !CheckPositiveFloat(EditPlanShir, QStringLiteral("ширины плана"), true) ||
        !CheckPositiveFloat(EditPlanShagGrid, QStringLiteral("шага сетки плана"), true)) {
        // A blank sheet replaces the old plan, which would no longer match the fields.
        ClearPreview();
        return;
    }
    const ProjectSettings p = settings();
    // An empty plan leaves just the grid. The painting keeps its own copy of what it needs from p,
    // so this local may go out of scope while the preview goes on painting.
    preview_->setPlan(PaintProjectPlan(&p, Plan{}), HorizontalRulerOf(&p), VerticalRulerOf(&p));
}

void TProjForm::ClearPreview()
{
    // Blank strips stand in for the rulers, 20 pixels thick and as long as the 200 pixel sheet
    // they border, because setPlan takes all three pieces together.
    QImage top(200, 20, QImage::Format_RGB32), left(20, 200, QImage::Format_RGB32);
    top.fill(draw::clBtnFace());
    left.fill(draw::clBtnFace());
    preview_->setPlan(PlainPainting(QSize(200, 200), draw::clWindow()), top, left);
}

void TProjForm::UpdateViewButton()
{
    auto* view = findChild<QPushButton*>(QStringLiteral("btnViewPlan"));
    // Only emptiness is tested here; whether a text is a usable number is left to DrawPreview.
    view->setEnabled(!EditPlanDlina->text().isEmpty() && !EditPlanShir->text().isEmpty() &&
                     !cmbPlanScale->currentText().isEmpty() && !EditPlanShagGrid->text().isEmpty());
}

void TProjForm::changed()
{
    if (!chkAutoPreview->isChecked()) {
        autoPreview_->cancel();
        // With the automatic preview off nothing will redraw the picture, so it is cleared at once
        // instead of showing a plan that differs from the fields.
        ClearPreview();
    } else if (isVisible()) {
        autoPreview_->request();  // a dialog being filled draws as it shows
    }
    // Runs in every case, since the button has to work with the automatic preview off as well.
    UpdateViewButton();
}

void TProjForm::showEvent(QShowEvent* e)
{
    TZuDialog::showEvent(e);
    // Draws even with the automatic preview off, and without the wait, so the dialog opens with a
    // picture of its current fields.
    DrawPreview();
    UpdateViewButton();
}

void TProjForm::hideEvent(QHideEvent* e)
{
    TZuDialog::hideEvent(e);
    // The constructor keeps the dialog for the next project: a draw that waited goes with it
    // closing (showing it again draws the plan afresh).
    autoPreview_->cancel();
}

}  // namespace zu
