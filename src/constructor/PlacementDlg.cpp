/*
 * Builds the fields, legend, report and plan preview common to dialogs that place electrodes, and
 * leaves the calculation to the derived class. The preview button runs PlaceElectrodes and, if
 * that succeeds, draws a marker for each electrode returned by placed(); CloseQuery runs the same
 * check. A derived constructor can add its count field with addCountRow, and setPlan has to supply
 * the plan, its scale and the length before the dialog is shown. Showing it clears old results and
 * calls fillLists.
 */
#include "PlacementDlg.h"

#include "FieldChecks.h"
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

namespace {

QWidget* placementLegendRow(QWidget* parent, const QImage& mark, const QString& text)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    auto* pic = new QLabel(row);
    pic->setPixmap(QPixmap::fromImage(mark));
    l->addWidget(pic);
    l->addWidget(new QLabel(text, row), 1);
    return row;
}

}  // namespace

TPlacementDlg::TPlacementDlg(QWidget* parent, const QString& name, const QString& caption, int helpContext,
                             const Texts& t, QWidget* above)
    : TZuDialog(parent, name, caption, helpContext)
{
    auto* main = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    if (above) {
        // The widget is made before this dialog exists, so it is adopted here and is deleted with
        // the dialog.
        above->setParent(this);
        left->addWidget(above);
    }
    rdgTip = new TRadioGroup(this, QStringLiteral("rdgTip"), t.rules, t.items, 0);
    left->addWidget(rdgTip);
    fields_ = new QFormLayout;
    EditVertElekOtstup = numberEdit(this, QStringLiteral("EditVertElekOtstup"), t.offset);
    fields_->addRow(namedLabel(this, QStringLiteral("lblVertElekOtstup"), t.offsetLabel),
                    withSpins(EditVertElekOtstup, QStringLiteral("btnVertElekOtstup"), t.offsetDown));
    cmbVertElekShag = new QComboBox(this);
    cmbVertElekShag->setObjectName(QStringLiteral("cmbVertElekShag"));
    cmbVertElekShag->setEditable(true);
    cmbVertElekShag->setMaxVisibleItems(25);
    InstallFloatKeyFilter(cmbVertElekShag);
    fields_->addRow(namedLabel(this, QStringLiteral("lblVertElekShag"), QStringLiteral("Расстояние между электродами, м:")),
                    withSpins(cmbVertElekShag, QStringLiteral("btnVertElekShag"), SpinDown::Positive));
    EditL = numberEdit(this, QStringLiteral("EditL"), QStringLiteral("3"));
    fields_->addRow(QStringLiteral("Длина вертикальных электродов, м:"),
                    withSpins(EditL, QStringLiteral("btnL"), SpinDown::Positive));
    left->addLayout(fields_);
    auto* legend = new QGroupBox(QStringLiteral(" Обозначения вертикальных электродов на схеме "), this);
    legend->setObjectName(QStringLiteral("GroupBox1"));
    auto* lg = new QVBoxLayout(legend);
    lg->addWidget(placementLegendRow(legend, electrodePicture({}, false).image,
                                     QStringLiteral("- существующие вертикальные электроды проекта;")));
    lg->addWidget(placementLegendRow(legend, electrodePreview().image, QStringLiteral("- добавляемые вертикальные электроды.")));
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
    preview_ = new TPlanPreview(this);
    right->addWidget(preview_, 1);
    main->addLayout(right, 1);
    resize(1000, 660);

    // Set before editTextChanged is connected below, so this first value does not trigger
    // ClearPreview.
    cmbVertElekShag->setCurrentText(QStringLiteral("5"));
    connect(view, &QPushButton::clicked, this, [this] {
        // placed() is valid only after a successful run, so on failure nothing is drawn.
        if (!PlaceElectrodes())
            return;
        const ShapePicture marker = electrodePreview();
        for (const auto& [p, L] : placed())
            preview_->addImage(marker.image,
                               QPoint(draw::MetersToPixels(scale_, p.x()), draw::MetersToPixels(scale_, p.y())) +
                                   marker.corner,
                               electrodeHint({0, {}, p.x(), p.y(), L}));
    });
    // Markers and report belong to the spacing they were worked out for, so any edit of it, typed
    // or spun, removes them.
    connect(cmbVertElekShag, &QComboBox::editTextChanged, this, [this] { ClearPreview(); });
}

void TPlacementDlg::addCountRow(QWidget* field, int minimum, int maximum)
{
    field->setToolTip(QStringLiteral("Количество вертикальных электродов, шт."));
    InstallIntegerKeyFilter(field);
    auto* row = new QWidget(this);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    // The field moves into the row widget, so the form layout can treat the field and its spin
    // button as one cell.
    field->setParent(row);
    l->addWidget(field);
    auto* spin = new TSpinButton(row, QStringLiteral("btnVertElekKol1"));
    spin->setFocusControl(field);
    // The limits are captured by value, because the handler runs long after this function has
    // returned.
    connect(spin, &TSpinButton::upClick, this, [this, maximum](TSpinButton* s) {
        SpinUpInRange(s, 1, maximum);
        ClearPreview();
    });
    connect(spin, &TSpinButton::downClick, this, [this, minimum](TSpinButton* s) {
        SpinDownInRange(s, 1, minimum);
        ClearPreview();
    });
    l->addWidget(spin);
    l->addStretch(1);
    // Row 1 lies between the offset, row 0, and the spacing, which moves down. The constructor
    // must have added the offset row first.
    fields_->insertRow(1, namedLabel(this, QStringLiteral("lblVertElekKol"), QStringLiteral("Количество электродов, шт.:")),
                       row);
}

void TPlacementDlg::setPlan(int scale, const PlanPainting& plan, const QImage& top, const QImage& left, const QString& length)
{
    // The scale must be the one the plan was drawn at, since the preview button uses it to put
    // markers on that plan.
    scale_ = scale;
    preview_->setPlan(plan, top, left);
    EditL->setText(length);
}

void TPlacementDlg::ClearPreview()
{
    preview_->clearImages();
    Memo1->clear();
}

void TPlacementDlg::showEvent(QShowEvent* e)
{
    TZuDialog::showEvent(e);
    ClearPreview();
    preview_->pinRulers();
    // Called here and not in the constructor: it is pure virtual, so it can run only once the
    // derived object is complete, and by now setPlan has filled in the length it works from.
    fillLists();
}

}  // namespace zu
