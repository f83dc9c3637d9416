#include "ZuDialog.h"

#include "FieldChecks.h"
#include "HelpWindow.h"
#include "ScreenFit.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>

namespace zu {

TZuDialog::TZuDialog(QWidget* parent, const QString& name, const QString& caption, int helpContext)
    : QDialog(parent), helpContext_(helpContext)
{
    setObjectName(name);
    setWindowTitle(caption);
    help::bind(this, helpContext);  // F1; the help buttons below open the same page
}

void TZuDialog::accept()
{
    if (CloseQuery())
        QDialog::accept();
}

void TZuDialog::addButtons(QBoxLayout* layout, const QString& okText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(okText, this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* helpButton = new QPushButton(QStringLiteral("Справка..."), this);
    helpButton->setObjectName(QStringLiteral("btnHelp"));
    helpButton->setAutoDefault(false);  // Return does the dialog's OK, never opens help
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { help::showContext(helpContext_); });
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(helpButton);
    layout->addLayout(row);
}

QLineEdit* TZuDialog::numberEdit(QWidget* parent, const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setMaximumWidth(90);
    InstallFloatKeyFilter(e);
    BindFloatExitCheck(e);
    return e;
}

TPlanPreview::TPlanPreview(QWidget* parent, const QString& name) : QScrollArea(parent)
{
    setObjectName(name);
    setMinimumSize(300, 240);
    sheet_ = new QWidget;
    Image1 = new QLabel(sheet_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Layer = new QLabel(sheet_);
    Layer->setObjectName(QStringLiteral("ImageKontur"));
    Layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    TopImage = new QLabel(sheet_);
    TopImage->setObjectName(QStringLiteral("TopImage"));
    LeftImage = new QLabel(sheet_);
    LeftImage->setObjectName(QStringLiteral("LeftImage"));
    setWidget(sheet_);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TPlanPreview::pinRulers);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TPlanPreview::pinRulers);
}

void TPlanPreview::setPlan(const QImage& plan, const QImage& top, const QImage& left)
{
    plan_ = plan;
    Image1->setPixmap(QPixmap::fromImage(plan));
    Image1->resize(plan.size());
    TopImage->setPixmap(QPixmap::fromImage(top));
    TopImage->resize(top.size());
    LeftImage->setPixmap(QPixmap::fromImage(left));
    LeftImage->resize(left.size());
    sheet_->resize(std::max(plan.width(), top.width()), std::max(plan.height(), left.height()));
    // The plan whole with its rulers where the screen has the room ("45" read "4", "50" was gone).
    WidenToShowWhole(this, sheet_->width());
    setLayer({});
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    pinRulers();
}

QImage TPlanPreview::takePlan()
{
    Image1->setPixmap(QPixmap());
    QImage plan = std::move(plan_);
    plan_ = QImage();
    return plan;
}

void TPlanPreview::setLayer(const QImage& layer)
{
    layer_ = layer;
    Layer->setPixmap(layer.isNull() ? QPixmap() : QPixmap::fromImage(layer));
    Layer->resize(layer.isNull() ? QSize(0, 0) : layer.size());
    if (!layer.isNull())
        sheet_->resize(std::max(sheet_->width(), layer.width()), std::max(sheet_->height(), layer.height()));
    pinRulers();
}

QLabel* TPlanPreview::addImage(const QImage& image, QPoint planPos, const QString& hint)
{
    auto* l = new QLabel(sheet_);
    l->setObjectName(QStringLiteral("Preview%1").arg(images_.size() + 1));
    l->setPixmap(QPixmap::fromImage(image));
    l->setGeometry(QRect(planPos, image.size()));
    l->setToolTip(hint);
    l->show();
    images_ << l;
    sheet_->resize(std::max(sheet_->width(), l->geometry().right() + 1),
                   std::max(sheet_->height(), l->geometry().bottom() + 1));
    pinRulers();
    return l;
}

void TPlanPreview::clearImages()
{
    qDeleteAll(images_);
    images_.clear();
}

QList<QLabel*> TPlanPreview::images() const { return images_; }

QPoint TPlanPreview::scrollOffset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

void TPlanPreview::pinRulers()
{
    TopImage->move(0, verticalScrollBar()->value());
    LeftImage->move(horizontalScrollBar()->value(), 0);
    TopImage->raise();
    LeftImage->raise();
}

QLineEdit* readOnlyEdit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    return e;
}

QFormLayout* projectHead(QWidget* parent, QLineEdit*& name, QLineEdit*& type, QLineEdit*& scale, const QStringList& types)
{
    auto* head = new QFormLayout;
    head->addRow(QStringLiteral("Проект:"), name = readOnlyEdit(parent, QStringLiteral("EditProjectName")));
    head->addRow(new QLabel(QStringLiteral("Тип ЗУ:"), parent));
    head->addRow(type = readOnlyEdit(parent, QStringLiteral("EditTipZU")));
    HoldTextsWhole(type, types);
    head->addRow(QStringLiteral("Масштаб плана:  1 :"), scale = readOnlyEdit(parent, QStringLiteral("DBEditScale")));
    return head;
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QWidget* withSpins(QWidget* field, const QString& prefix, SpinDown down, std::initializer_list<double> steps)
{
    auto* row = new QWidget(field->parentWidget());
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    field->setParent(row);
    l->addWidget(field);
    for (double step : steps) {
        const QString suffix = step >= 10 ? QStringLiteral("10") : step >= 1 ? QStringLiteral("1")
                               : step >= 0.1                     ? QStringLiteral("01")
                                                                 : QStringLiteral("001");
        TSpinButton* b = MakeSpin(row, prefix + suffix, field, step);
        if (down == SpinDown::ToZero) {
            QObject::disconnect(b, &TSpinButton::downClick, nullptr, nullptr);
            QObject::connect(b, &TSpinButton::downClick, b, [step](TSpinButton* s) { SpinDownToZero(s, step); });
        }
        l->addWidget(b);
    }
    l->addStretch(1);
    return row;
}

QImage emptyLayer(const QImage& plan)
{
    QImage l(plan.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    l.fill(Qt::transparent);
    return l;
}

}  // namespace zu
