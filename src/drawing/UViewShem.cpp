/*
 * Shows three drawings in scrollable, zoomable boxes and passes them on to a picture file or to
 * the report. Each label carries its unscaled picture and its zoom as dynamic properties, so the
 * pixmap on screen can be rescaled while saving and exporting read the picture itself. setView and
 * ClearView replace that state together with the vectors kept per label and the two empty flags,
 * which the context menu and the full export then consult. The right-click menu first records its
 * view, and its two actions work on that record.
 */
#include "UViewShem.h"

#include "CanvasVectors.h"
#include "HelpWindow.h"
#include "Messages.h"
#include "PictureSave.h"
#include "ProgramFolders.h"
#include "ReportWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <QVBoxLayout>

namespace {

// Qt keeps override cursors on a stack, so each set needs exactly one restore; the destructor
// gives it on every way out of the scope.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The report runs of the viewer: plain text and the heading, as every report writes them.
void typeText(ReportWriter& word, const QString& text)
{
    // The attributes are set again before each insertion, so the text does not depend on what the
    // previous run left in the writer.
    word.setFont(QStringLiteral("Times New Roman"), 12, false, false);
    word.setSubscript(false);
    word.setSuperscript(false);
    word.insertText(text);
    word.collapseToEnd();
}

void typeHeading(ReportWriter& word, const QString& text)
{
    // Read before centring and put back at the end, so that what follows the heading is aligned as
    // before it.
    const Qt::Alignment alignment = word.cursor().blockFormat().alignment();
    word.setFont(QStringLiteral("Times New Roman"), 12, true, false);
    word.alignCenter();
    word.insertText(text);
    word.collapseToEnd();
    word.setBold(false);
    word.setAlignment(alignment);
}

void insertPicture(ReportWriter& word, const QImage& image)
{
    word.insertPicture(image);
    // The carriage return separates the picture from whatever is written next.
    typeText(word, QStringLiteral("\r"));
}

}  // namespace

TViewShemF& TViewShemF::instance()
{
    // The static holds only a pointer, so no widget destructor runs at program exit, when the
    // QApplication it needs may already be gone.
    static TViewShemF* viewer = new TViewShemF;
    return *viewer;
}

// setWidget hands the label to the scroll area and makes it a child of the viewport. eventFilter,
// fitViews and imageAt rely on this when they take the label's parentWidget for its box.
QScrollArea* TViewShemF::viewBox(QLabel* image, const QString& name)
{
    image->setObjectName(name);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* box = new QScrollArea;
    box->setObjectName(name + QStringLiteral("Box"));
    box->setBackgroundRole(QPalette::Base);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, Qt::white);
    box->setPalette(pal);
    box->setWidget(image);
    // The label keeps the size that setView and setZoom give it; a larger one gets scroll bars
    // instead of being squeezed.
    box->setWidgetResizable(false);
    box->viewport()->installEventFilter(this);  // Ctrl + wheel zooms
    return box;
}

TViewShemF::TViewShemF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ViewShemF"));
    setWindowTitle(QStringLiteral("Просмотр графических схем."));
    // Qt holds back the resize event of a hidden widget until it is shown. By then the splitters
    // exist, which resizeEvent uses without a null check.
    resize(1000, 702);

    ImageMainVid = new QLabel;
    ImageVidSleva = new QLabel;
    ImageVidSverhu = new QLabel;
    // Puts a caption above a body; the stretch of 1 gives the body all the spare height.
    auto titled = [](const QString& caption, QWidget* body) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(caption));
        l->addWidget(body, 1);
        return w;
    };

    MemoTip = new QPlainTextEdit;
    MemoTip->setObjectName(QStringLiteral("MemoTip"));
    MemoTip->setReadOnly(true);
    MemoTip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lblScale = new QLabel(QStringLiteral("1 : 100"));
    lblScale->setObjectName(QStringLiteral("lblScale"));
    btnExport = new QPushButton(QStringLiteral("Экспорт..."));
    btnExport->setObjectName(QStringLiteral("btnExport"));
    btnExport->setToolTip(QStringLiteral("Экспорт графических схем в документ Microsoft Word"));
    btnClose = new QPushButton(QStringLiteral("Закрыть"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."));
    btnHelp->setObjectName(QStringLiteral("btnHelp"));

    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("PanelInfo"));
    info->setFixedHeight(150);
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    infoLayout->addWidget(new QLabel(QStringLiteral("Тип заземляющего устройства:")));
    infoLayout->addWidget(MemoTip, 1);
    auto* scaleRow = new QHBoxLayout;
    scaleRow->addWidget(new QLabel(QStringLiteral("Масштаб:")));
    scaleRow->addWidget(lblScale, 1);
    infoLayout->addLayout(scaleRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnExport);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnHelp);
    infoLayout->addLayout(buttons);

    auto* left = new QSplitter(Qt::Vertical);
    left->setObjectName(QStringLiteral("LeftSplitter"));
    left->addWidget(titled(QStringLiteral("Главный вид"), viewBox(ImageMainVid, QStringLiteral("ImageMainVid"))));
    left->addWidget(titled(QStringLiteral("Вид сверху"), viewBox(ImageVidSverhu, QStringLiteral("ImageVidSverhu"))));
    auto* right = new QSplitter(Qt::Vertical);
    right->setObjectName(QStringLiteral("RightSplitter"));
    right->addWidget(titled(QStringLiteral("Вид слева"), viewBox(ImageVidSleva, QStringLiteral("ImageVidSleva"))));
    right->addWidget(info);
    right->setStretchFactor(0, 1);
    auto* centre = new QSplitter(Qt::Horizontal);
    centre->setObjectName(QStringLiteral("CenterSplitter"));
    centre->addWidget(left);
    centre->addWidget(right);
    // Non-collapsible panes together with the minimum sizes below keep a view from being dragged
    // shut.
    for (QSplitter* s : {left, right, centre}) {
        s->setHandleWidth(5);
        s->setChildrenCollapsible(false);
    }
    left->widget(0)->setMinimumHeight(150);
    left->widget(1)->setMinimumHeight(150);
    right->widget(0)->setMinimumHeight(150);
    left->setMinimumWidth(290);
    right->setMinimumWidth(290);
    left_ = left;
    right_ = right;
    centre_ = centre;
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(5, 5, 5, 5);
    main->addWidget(centre);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    popSave = PopupMenu1->addAction(QStringLiteral("Сохранить..."));
    popSave->setObjectName(QStringLiteral("popSave"));
    popExportWord = PopupMenu1->addAction(QStringLiteral("Экспорт в Word..."));
    popExportWord->setObjectName(QStringLiteral("popExportWord"));
    connect(popSave, &QAction::triggered, this, &TViewShemF::popSaveClick);
    connect(popExportWord, &QAction::triggered, this, &TViewShemF::popExportWordClick);
    connect(btnExport, &QPushButton::clicked, this, &TViewShemF::btnExportClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    btnClose->setDefault(true);  // in the dialog by now: Return closes, the export is asked for on purpose
    help::bind(this, kHelpContext, btnHelp);
    auto* fit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(fit, &QShortcut::activated, this, &TViewShemF::fitViews);
    // The two factors are reciprocal (1.25 * 0.8 = 1), so a step in and a step out cancel unless a
    // zoom limit was hit between them. The keys step all three views, the wheel just one.
    for (const auto& [keys, factor] : {std::pair{QKeySequence::ZoomIn, 1.25}, std::pair{QKeySequence::ZoomOut, 0.8}}) {
        auto* shortcut = new QShortcut(keys, this);
        // Copied and captured by value: the pair lives only as long as the loop, the connection as
        // long as the shortcut.
        const double f = factor;
        connect(shortcut, &QShortcut::activated, this, [this, f] {
            for (QLabel* image : {ImageMainVid, ImageVidSleva, ImageVidSverhu}) setZoom(image, zoom(image) * f);
        });
    }

    // Gives each label a white picture and zoom 1, so view() and zoom() have something to return
    // before the first drawing arrives.
    ClearView(ImageMainVid);
    ClearView(ImageVidSleva);
    ClearView(ImageVidSverhu);
    LeftViewEmpty = true;
    TopViewEmpty = true;
}

// The picture overload has to run first because it drops the label's old vectors; inserting before
// it would lose the new ones. A bitmap of any other scale leaves the view with pixels alone.
void TViewShemF::setView(QLabel* image, const draw::Bitmap& bm)
{
    setView(image, bm.image);
    // The drawing's pixels are the view's only at the screen's size.
    if (bm.scale == 1) vectors_.insert(image, draw::vectorsOf(bm));
}

void TViewShemF::setView(QLabel* image, const QImage& picture)
{
    // Without this a later save would hand the previous drawing's vectors to the dialog along with
    // the new picture.
    vectors_.remove(image);
    image->setPixmap(QPixmap::fromImage(picture));
    // The unscaled picture is kept because setZoom scales from it each time, so repeated zooming
    // does not add up blur.
    image->setProperty("picture", picture);
    image->setProperty("zoom", 1.0);
    image->resize(picture.size());
    // Only the side views have a flag; the menu and the export treat the main view as filled.
    if (image == ImageVidSleva)
        LeftViewEmpty = false;
    if (image == ImageVidSverhu)
        TopViewEmpty = false;
}

void TViewShemF::ClearView(QLabel* image)
{
    vectors_.remove(image);
    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    image->setPixmap(QPixmap::fromImage(blank));
    image->setProperty("picture", blank);
    image->setProperty("zoom", 1.0);
    image->resize(blank.size());
    if (image == ImageVidSleva)
        LeftViewEmpty = true;
    if (image == ImageVidSverhu)
        TopViewEmpty = true;
}

// A null label, or one without the property, gives a null image, which setZoom and fitViews test
// for.
QImage TViewShemF::view(const QLabel* image) const
{
    return image ? image->property("picture").value<QImage>() : QImage();
}

double TViewShemF::zoom(const QLabel* image) const
{
    const QVariant z = image->property("zoom");
    return z.isValid() ? z.toDouble() : 1.0;
}

void TViewShemF::setZoom(QLabel* image, double zoom)
{
    const QImage picture = view(image);
    if (picture.isNull()) return;
    // Clamped before it is stored, so the next step starts from the zoom really shown: at the
    // limit of 8, one wheel step down gives 6.4.
    zoom = std::clamp(zoom, 0.05, 8.0);
    // A picture 5 pixels high at zoom 0.05 would round to a height of 0 and give an empty pixmap;
    // each side is therefore at least 1.
    const QSize size = (QSizeF(picture.size()) * zoom).toSize().expandedTo(QSize(1, 1));
    image->setProperty("zoom", zoom);
    image->setPixmap(QPixmap::fromImage(
        zoom == 1.0 ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    image->resize(size);
}

// Takes the smaller of the two side ratios, so the whole drawing fits. A 300 x 200 picture in a
// 604 x 304 box gives 600 / 300 = 2 and 300 / 200 = 1.5, hence zoom 1.5. The 4 pixels taken off
// are a margin against rounding.
void TViewShemF::fitViews()
{
    for (QLabel* image : {ImageMainVid, ImageVidSleva, ImageVidSverhu}) {
        const QImage picture = view(image);
        const QWidget* box = image->parentWidget();  // the scroll area's viewport
        // A box this small has no useful size yet, and taking 4 pixels off could make the ratio
        // zero or negative.
        if (picture.isNull() || !box || box->width() < 8 || box->height() < 8) continue;
        // The whole drawing in its box, enlarged at most fourfold.
        const double fit = std::min({double(box->width() - 4) / picture.width(),
                                     double(box->height() - 4) / picture.height(), 4.0});
        setZoom(image, fit);
    }
}

bool TViewShemF::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // The watched viewport is the parent of its label, which tells the view under the mouse.
        // With Ctrl held the event is consumed even without a vertical turn, so the box does not
        // scroll while zooming; a plain wheel goes on and scrolls.
        if (wheel->modifiers() & Qt::ControlModifier) {
            for (QLabel* image : {ImageMainVid, ImageVidSleva, ImageVidSverhu})
                if (image->parentWidget() == watched && wheel->angleDelta().y() != 0)
                    setZoom(image, zoom(image) * (wheel->angleDelta().y() > 0 ? 1.25 : 0.8));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Run by showEvent, so each opening starts from the pictures folder again, whatever
// SchemePictureDir held before.
void TViewShemF::FormActivate()
{
    SchemePictureDir = folders::picturesDir();
}

void TViewShemF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Two equal columns; the left one halved, the information panel 150 pixels high.
    const int w = width() - 10 - centre_->handleWidth(), h = height() - 10;
    centre_->setSizes({w - w / 2, w / 2});
    const int lh = h - left_->handleWidth();
    left_->setSizes({lh - lh / 2, lh / 2});
    right_->setSizes({h - right_->handleWidth() - 150, 150});
}

// The zoom left from an earlier showing is not kept, since each showing ends in a new fit.
void TViewShemF::showEvent(QShowEvent* event)
{
    FormActivate();
    QDialog::showEvent(event);
    // Once the boxes have their sizes: every drawing whole in its box.
    QTimer::singleShot(0, this, &TViewShemF::fitViews);
}

// Tests the whole viewport, so a click beside a small drawing still finds its view. Over the
// captions or the information panel the result is null and no menu opens.
QLabel* TViewShemF::imageAt(const QPoint& globalPos) const
{
    for (QLabel* image : {ImageMainVid, ImageVidSleva, ImageVidSverhu}) {
        const QWidget* box = image->parentWidget();  // the scroll area's viewport
        if (box && box->rect().contains(box->mapFromGlobal(globalPos)))
            return image;
    }
    return nullptr;
}

void TViewShemF::PopupMenu1Popup(QLabel* image)
{
    if (image != ImageMainVid && image != ImageVidSleva && image != ImageVidSverhu)
        return;
    // Remembered because the triggered signals do not say which view the menu was opened on. A
    // label that is none of the three leaves the previous choice untouched.
    popupImage_ = image;
    bool enabled = true;
    if (image == ImageVidSleva)
        enabled = !LeftViewEmpty;
    else if (image == ImageVidSverhu)
        enabled = !TopViewEmpty;
    popSave->setEnabled(enabled);
    popExportWord->setEnabled(enabled);
}

void TViewShemF::contextMenuEvent(QContextMenuEvent* event)
{
    QLabel* image = imageAt(event->globalPos());
    if (!image)
        return;
    // Must come before exec, which returns only after the menu has closed; the chosen action
    // already reads popupImage_ and the enabled states by then.
    PopupMenu1Popup(image);
    PopupMenu1->exec(event->globalPos());
}

void TViewShemF::popSaveClick()
{
    if (!popupImage_) return;
    const QImage picture = view(popupImage_);
    // The lambda holds its own share of the drawing, so the vectors live as long as the callback,
    // even if the view is set anew.
    if (const std::shared_ptr<const draw::vec::Drawing> drawing = vectors(popupImage_))
        picture::saveWithDialog(this, SchemePictureDir, picture, picture.size(),
                                [drawing](QPainter& painter) { draw::vec::paint(painter, *drawing); });
    else
        picture::saveWithDialog(this, SchemePictureDir, picture);
}

// With the scale text "1 : 100" the main view becomes "Главный вид (М 1 : 100).". Any label other
// than the main and the left one gets the title of the view from above.
QString TViewShemF::titleOf(const QLabel* image) const
{
    QString title;
    if (image == ImageMainVid)
        title = QStringLiteral("Главный вид (М ");
    else if (image == ImageVidSleva)
        title = QStringLiteral("Вид слева (М ");
    else
        title = QStringLiteral("Вид сверху (М ");
    return title + lblScale->text() + QStringLiteral(").");
}

// Writes the unscaled picture whatever the zoom on screen. It does not look at the empty flags:
// for the side views the disabled menu item is what keeps a blank picture out.
void TViewShemF::exportView(const QLabel* image)
{
    WaitCursor wait;
    const QImage copy = view(image);
    ReportWriter word = ReportWindow::connectDocument();
    typeText(word, titleOf(image) + QStringLiteral("\r"));
    insertPicture(word, copy);
}

void TViewShemF::exportAll()
{
    WaitCursor wait;
    ReportWriter word = ReportWindow::connectDocument();
    typeHeading(word, QStringLiteral("Графические схемы.\r\r"));
    typeText(word, QStringLiteral("Масштаб ") + lblScale->text() + QStringLiteral(".\r\r"));
    typeText(word, QStringLiteral("Главный вид.\r"));
    insertPicture(word, view(ImageMainVid));
    // The caption is skipped together with its picture, so an empty side view leaves no trace in
    // the report.
    if (!LeftViewEmpty) {
        typeText(word, QStringLiteral("Вид слева.\r"));
        insertPicture(word, view(ImageVidSleva));
    }
    if (!TopViewEmpty) {
        typeText(word, QStringLiteral("Вид сверху.\r"));
        insertPicture(word, view(ImageVidSverhu));
    }
}

void TViewShemF::popExportWordClick()
{
    // Null until the context menu has been opened over a view.
    if (popupImage_)
        exportView(popupImage_);
}

void TViewShemF::btnExportClick() { exportAll(); }

void TViewShemF::btnHelpClick() { help::showContext(kHelpContext); }
