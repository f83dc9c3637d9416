/*
 * Gives the dialogs their common frame: buttons, help, number fields, a check before closing and a
 * memory of the last values. Closing by OK or Cancel ends in done, which stores the field values
 * under the dialog's object name, and recallLastUse brings them into another copy of the same
 * name. TPlanPreview stacks a plan, a layer, marks and two rulers on one sheet inside a scroll
 * area. Its sheet is resized when any of these changes, and the rulers are moved back into view on
 * every scroll.
 */
#include "ZuDialog.h"

#include "DialogMemory.h"
#include "FieldChecks.h"
#include "HelpWindow.h"
#include "ScreenFit.h"
#include "SpinStep.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace zu {

TZuDialog::TZuDialog(QWidget* parent, const QString& name, const QString& caption, int helpContext)
    : QDialog(parent), helpContext_(helpContext)
{
    setObjectName(name);
    setWindowTitle(caption);
    help::bind(this, helpContext);  // F1; the help buttons below open the same page
}

// The OK button ends here. When CloseQuery refuses, nothing more happens and the dialog stays open
// with its fields as typed.
void TZuDialog::accept()
{
    if (CloseQuery())
        QDialog::accept();
}

namespace {
// The serial tells a newer use from an older one, so a copy can see whether the stored values are
// already its own.
struct DialogUse {
    quint64 serial = 0;
    QVariantHash values;
};
// The last use of each shared dialog, by its name, whichever constructor's copy it was.
QHash<QString, DialogUse>& lastUses()
{
    // A local static is created on the first call and then shared, so the values last for the
    // whole run of the program and outlive the dialogs.
    static QHash<QString, DialogUse> uses;
    return uses;
}
}  // namespace

// Runs for both accept and reject, so cancelled values are remembered as well. The counter is
// shared by all dialogs and starts at 1, and keepValues can add to the values before they are
// stored. A later use under the same name replaces the earlier one.
void TZuDialog::done(int result)
{
    static quint64 serial = 0;
    DialogUse use{++serial, DialogValues(this)};
    keepValues(use.values);
    use_ = use.serial;
    lastUses().insert(objectName(), use);
    QDialog::done(result);
}

// Does nothing if this name has no stored use or if the latest one is already in this copy. Say
// copy A closes with serial 5 while B last took 3: B loads A's values and notes 5, so a second
// call returns at once, and A itself never reloads.
void TZuDialog::recallLastUse()
{
    const auto last = lastUses().constFind(objectName());
    if (last == lastUses().constEnd() || last->serial == use_)
        return;
    use_ = last->serial;
    // The general fields are filled first, then recallValues gets the same set for whatever a
    // derived dialog keeps besides.
    SetDialogValues(this, last->values);
    recallValues(last->values);
}

void TZuDialog::addButtons(QBoxLayout* layout, const QString& okText)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* ok = new QPushButton(okText, this);
    // The name is part of the contract: TVertEqFm finds the button by it.
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* helpButton = new QPushButton(QStringLiteral("Справка..."), this);
    helpButton->setObjectName(QStringLiteral("btnHelp"));
    helpButton->setAutoDefault(false);  // Return does the dialog's OK, never opens help
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // accept is virtual, so the click reaches TZuDialog::accept and its CloseQuery even though the
    // base class is named here.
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

// The order of creation is the stacking order: each later child of the sheet lies above the
// earlier ones, so the layer covers the plan, the marks cover the layer and the rulers lie on top.
TPlanPreview::TPlanPreview(QWidget* parent, const QString& name)
    : QScrollArea(parent), marks_(std::make_shared<QList<PreviewMark>>())
{
    setObjectName(name);
    setMinimumSize(300, 240);
    sheet_ = new QWidget;
    Image1 = new TPaintedImage(sheet_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Layer = new TPaintedImage(sheet_);
    Layer->setObjectName(QStringLiteral("ImageKontur"));
    // The layer lies over the plan, so without this it would take the mouse events meant for the
    // image below.
    Layer->setAttribute(Qt::WA_TransparentForMouseEvents);
    Marks = new TPaintedImage(sheet_);
    Marks->setObjectName(QStringLiteral("ImagePreview"));
    Marks->setAttribute(Qt::WA_TransparentForMouseEvents);
    TopImage = new QLabel(sheet_);
    TopImage->setObjectName(QStringLiteral("TopImage"));
    LeftImage = new QLabel(sheet_);
    LeftImage->setObjectName(QStringLiteral("LeftImage"));
    setWidget(sheet_);
    // Hints belong to marks, not to widgets, so the sheet's tool tip events are answered in
    // eventFilter.
    sheet_->installEventFilter(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TPlanPreview::pinRulers);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TPlanPreview::pinRulers);
}

void TPlanPreview::setPlan(const PlanPainting& plan, const QImage& top, const QImage& left)
{
    Image1->setPainting(plan);
    TopImage->setPixmap(QPixmap::fromImage(top));
    TopImage->resize(top.size());
    LeftImage->setPixmap(QPixmap::fromImage(left));
    LeftImage->resize(left.size());
    // The old layer goes before the sheet is fitted, or its size would still count. The marks are
    // kept until clearImages.
    Layer->setPainting({});
    fitSheet();
    // The plan whole with its rulers where the screen has the room ("45" read "4", "50" was gone),
    // as the dialog opens; once it shows, it keeps its place and size while the user types, and
    // the preview scrolls what its room does not show (a length of 300 widened it by 250 px).
    if (!window()->isVisible() || opening_) WidenToShowWhole(this, sheet_->width());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // Setting a scroll bar to the value it already has emits no signal, so the rulers are placed
    // explicitly.
    pinRulers();
}

void TPlanPreview::setLayer(const PlanPainting& layer)
{
    Layer->setPainting(layer);
    fitSheet();
    pinRulers();
}

// Makes the sheet as large as its largest part. A QRect's right edge is its last pixel, hence the
// + 1: a plan of 400 × 300 with a mark ending at pixel 449 needs a width of 450. With no marks the
// empty rectangle ends at -1 and adds 0.
void TPlanPreview::fitSheet()
{
    QSize size = Image1->size().expandedTo(TopImage->size()).expandedTo(LeftImage->size()).expandedTo(Layer->size());
    QRect marked;
    for (const PreviewMark& m : std::as_const(*marks_))
        marked |= m.rect;
    size = size.expandedTo(QSize(marked.right() + 1, marked.bottom() + 1));
    const std::shared_ptr<const QList<PreviewMark>> marks = marks_;  // the list as it stands when painted
    Marks->setPainting(marks_->isEmpty() ? PlanPainting()
                                         : PlanPainting(QSize(marked.right() + 1, marked.bottom() + 1),
                                                        [marks](QPainter& g, const QRect& area) {
                                                            for (const PreviewMark& m : *marks)
                                                                if (m.rect.intersects(area)) {
                                                                    g.save();
                                                                    // A mark may not paint outside its rectangle, since
                                                                    // the sheet's size, the repainting and the hints all
                                                                    // go by it. save and restore keep its clip and pen
                                                                    // from reaching the next mark.
                                                                    g.setClipRect(m.rect, Qt::IntersectClip);
                                                                    m.paint(g);
                                                                    g.restore();
                                                                }
                                                        }));
    sheet_->resize(size);
}

// The rectangle and the closure both use sheet coordinates, so the closure must draw at the mark's
// place and not from (0, 0).
void TPlanPreview::addMark(const QRect& rect, const QString& hint, std::function<void(QPainter&)> paint)
{
    marks_->append({rect, hint, std::move(paint)});
    fitSheet();
    pinRulers();
}

void TPlanPreview::addImage(const QImage& image, QPoint planPos, const QString& hint)
{
    addMark(QRect(planPos, image.size()), hint, [image, planPos](QPainter& g) { g.drawImage(planPos, image); });
}

void TPlanPreview::clearImages()
{
    if (marks_->isEmpty())
        return;
    marks_->clear();
    fitSheet();
}

bool TPlanPreview::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == sheet_ && e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        // The mark on top (the last added) under the pointer.
        for (auto m = marks_->crbegin(); m != marks_->crend(); ++m)
            if (m->rect.contains(h->pos()) && !m->hint.isEmpty()) {
                // Passing the mark's rectangle makes the hint vanish once the pointer leaves it.
                // Marks without a hint are passed over, so one below them can still answer.
                QToolTip::showText(h->globalPos(), m->hint, sheet_, m->rect);
                return true;
            }
    }
    return QScrollArea::eventFilter(watched, e);
}

void TPlanPreview::showEvent(QShowEvent* e)
{
    QScrollArea::showEvent(e);
    // What the dialog draws as it opens widens it still; what comes later does not.
    opening_ = true;
    // A zero timer fires only when control is back in the event loop, so setPlan calls made while
    // the dialog is opening still see the flag. Having this as context cancels the timer if the
    // preview is destroyed first.
    QTimer::singleShot(0, this, [this] { opening_ = false; });
}

QPoint TPlanPreview::scrollOffset() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

// The rulers are children of the sheet and scroll with it, so each is moved by the scroll value
// along one axis only. Scrolled down by 120, the top ruler goes to y = 120, the upper edge of the
// view, and still follows the plan sideways. The left ruler is raised last and covers the top one
// in the corner.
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

// Moves the field into a new row and puts one button per step after it. The row is created on the
// field's present parent, so that has to be read before setParent changes it. The caller places
// the returned row in a layout, not the field.
QWidget* withSpins(QWidget* field, const QString& prefix, SpinDown down, std::initializer_list<double> steps)
{
    auto* row = new QWidget(field->parentWidget());
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    field->setParent(row);
    l->addWidget(field);
    for (double step : steps) {
        // The suffix comes from the step's range: 10 gives "10", 1 gives "1", 0.1 gives "01" and
        // less gives "001". Two steps in one range, such as 1 and 5, would get the same object
        // name.
        const QString suffix = step >= 10 ? QStringLiteral("10") : step >= 1 ? QStringLiteral("1")
                               : step >= 0.1                     ? QStringLiteral("01")
                                                                 : QStringLiteral("001");
        TSpinButton* b = MakeSpin(row, prefix + suffix, field, step);
        if (down == SpinDown::ToZero) {
            // The existing downClick handlers are removed first; otherwise one click would run
            // both them and the stepping down to zero.
            QObject::disconnect(b, &TSpinButton::downClick, nullptr, nullptr);
            QObject::connect(b, &TSpinButton::downClick, b, [step](TSpinButton* s) { SpinDownToZero(s, step); });
        }
        l->addWidget(b);
    }
    l->addStretch(1);
    return row;
}

}  // namespace zu
