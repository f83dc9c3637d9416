/*
 * Lets the user pick one contour from a scrollable sheet of thumbnails. Each refresh checks the
 * fields, enumerates the contours, writes their strings to SelKontList and passes them to
 * TKontView, which lays them out, paints them and turns mouse clicks into an ordinal. That ordinal
 * is shared by the view's vectors, SelKontList and SelKontIndex, so filtered contours keep their
 * place and are merely not drawn. The dialog stores the choice in the globals, where it outlives
 * the clearing of the view on hiding.
 */
#include "SelKontU.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "SpinStep.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// Configuration i takes strings 7*i to 7*i + 6, so with SelKontIndex = 2 the chosen one starts at
// string 14.
QStringList SelKontList;
int SelKontIndex = -1;

TKontView::TKontView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KontView"));
    // paintEvent draws only lines, dots and text, so the background has to be filled for it.
    setAutoFillBackground(true);
}

// Needs one entry of shown for each configuration. The rectangles and the size of the widget are
// fixed here, for the client width given; a later change of the pane's width does not lay them out
// again.
void TKontView::setConfigs(std::vector<selkont::Config> configs, std::vector<bool> shown, int px, bool labels, int clientWidth)
{
    configs_ = std::move(configs);
    px_ = px;
    labels_ = labels;
    selected_ = -1;
    int w = 0, h = 0;
    // The cell is the largest width and height over all configurations, filtered ones included, so
    // the filter does not change the size of the thumbnails.
    for (const auto& c : configs_) {
        w = std::max(w, c.pixelWidth);
        h = std::max(h, c.pixelHeight);
    }
    thumb_ = QSize(w, h);
    rects_.assign(configs_.size(), QRect());
    int x = 10, y = 10, bottom = 0, right = 0;
    for (size_t i = 0; i < configs_.size(); ++i) {
        // The rectangle stays null, which painting and hit testing both take as "not shown", and
        // the ordinals after it do not shift.
        if (!shown[i]) continue;
        rects_[i] = QRect(QPoint(x, y), thumb_);
        // With labels on, 25 pixels under the cell leave room for the size text, which paintEvent
        // starts just below the thumbnail.
        bottom = y + h + (labels ? 25 : 10);
        right = std::max(right, x + w + 10);
        x += w + 10;
        // Wraps when the next cell and its margin would not fit. With cells 50 wide and a client
        // width of 200 they start at 10, 70 and 130; the next would need 250, so a row holds
        // three. The test comes after placing, so even a pane narrower than one cell gets one per
        // row.
        if (clientWidth < x + w + 10) {
            x = 10;
            y += h + (labels ? 25 : 10);
        }
    }
    // The widget takes the size of its contents, which is what the scroll area scrolls over; with
    // nothing shown it shrinks to 10 by 10.
    resize(std::max(right, 10), std::max(bottom, 10));
    update();
}

void TKontView::clear()
{
    configs_.clear();
    rects_.clear();
    selected_ = -1;
    resize(10, 10);
    update();
}

void TKontView::setSelected(int index)
{
    selected_ = index;
    update();
}

// A click in the gaps, on a label or in the place of no thumbnail gives -1, and mouseReleaseEvent
// then emits nothing.
int TKontView::indexAt(const QPoint& p) const
{
    for (size_t i = 0; i < rects_.size(); ++i)
        if (!rects_[i].isNull() && rects_[i].contains(p)) return static_cast<int>(i);
    return -1;
}

QRect TKontView::thumbnailRect(int index) const { return index >= 0 && index < int(rects_.size()) ? rects_[index] : QRect(); }

void TKontView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t i = 0; i < configs_.size(); ++i) {
        const QRect r = rects_[i];
        if (r.isNull()) continue;
        const auto& c = configs_[i];
        const auto outline = selkont::OutlineOf(c);
        double maxX = 0, maxY = 0;
        for (const auto& v : outline.vertices) {
            maxX = std::max(maxX, v.x());
            maxY = std::max(maxY, v.y());
        }
        // Centres the outline in the common cell. The vertices start from 0, so their maxima are
        // the full extent.
        const QPointF origin(r.left() + (r.width() - maxX * px_) / 2, r.top() + (r.height() - maxY * px_) / 2);
        const auto at = [&](const QPointF& v) { return origin + v * px_; };
        QPolygonF poly;
        for (const auto& v : outline.vertices) poly << at(v);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(poly);
        p.setBrush(Qt::black);
        const size_t n = outline.vertices.size();
        for (size_t s = 0; s < n; ++s) {
            const QPointF a = outline.vertices[s], b = outline.vertices[(s + 1) % n];
            const int k = outline.intervals[s];
            // Each side draws its first vertex and the points between, leaving its last vertex to
            // the next side, so corners are not counted twice: a 3x1 rectangle gets 3 + 1 + 3 + 1
            // = 8 dots. The minimum of one covers a side of zero spacings, such as the top of the
            // trapezium 1, 0, 1 for n = 3, and avoids dividing by zero.
            for (int t = 0; t < std::max(k, 1); ++t) p.drawEllipse(at(a + (b - a) * (k ? double(t) / k : 0)), 2.0, 2.0);
        }
        if (labels_) {
            const QStringList s = selkont::Strings(c);
            p.setPen(Qt::black);
            // The box reaches 100 pixels further left than the thumbnail, so a text wider than a
            // small cell still fits while staying aligned to its right edge.
            p.drawText(QRect(r.left() - 100, r.bottom() + 3, r.width() + 100, 16), Qt::AlignRight | Qt::AlignTop,
                       s[5] + QStringLiteral(" x ") + s[6] + QStringLiteral(" м"));
        }
        if (static_cast<int>(i) == selected_) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::blue, 2));
            // Drawn one pixel inside, so the two-pixel pen stays within the cell.
            p.drawRect(QRectF(r).adjusted(1, 1, -1, -1));
        }
    }
}

// Only reports the click; the frame appears when the dialog answers picked with setSelected.
void TKontView::mouseReleaseEvent(QMouseEvent* e)
{
    const int i = indexAt(e->position().toPoint());
    if (i >= 0) emit picked(i);
}

TSelKontF::TSelKontF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelKontF"));
    setWindowTitle(QStringLiteral("Конфигурация контура."));
    resize(887, 552);
    auto* g = new QGridLayout(this);
    const auto edit = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(QString::fromUtf8(text), this);
        e->setObjectName(QString::fromUtf8(name));
        e->setMaximumWidth(70);
        return e;
    };
    const auto label = [this](const char* text) { return new QLabel(QString::fromUtf8(text), this); };
    // The count and the spacing are read-only to the user, but btnRefreshClick reads them from
    // these fields, so they must be filled in before the dialog is shown.
    EditNv = edit("EditNv", "8");
    EditNv->setReadOnly(true);
    EditRas = edit("EditRas", "3");
    EditRas->setReadOnly(true);
    EditRasPixel = edit("EditRasPixel", "10");
    SpinButton7 = new TSpinButton(this, QStringLiteral("SpinButton7"));
    SpinButton7->setFocusControl(EditRasPixel);
    InstallIntegerKeyFilter(EditRasPixel);
    BindIntegerExitCheck(EditRasPixel);
    connect(SpinButton7, &TSpinButton::upClick, this, [](TSpinButton* s) { SpinUp(s, 1); });
    // 5 is the smallest spacing in pixels that btnRefreshClick accepts.
    connect(SpinButton7, &TSpinButton::downClick, this, [](TSpinButton* s) { SpinDownInRange(s, 1, 5); });

    auto* top = new QGridLayout;
    top->addWidget(label("Количество электродов, шт.:"), 0, 0);
    top->addWidget(EditNv, 0, 1);
    top->addWidget(label("Расстояние между электродами, м:"), 1, 0);
    top->addWidget(EditRas, 1, 1);
    top->addWidget(label("Расстояние между электродами на конфигурациях, пикселей:"), 2, 0);
    auto* px = new QHBoxLayout;
    px->addWidget(EditRasPixel);
    px->addWidget(SpinButton7);
    top->addLayout(px, 2, 1);
    g->addLayout(top, 0, 0);

    grpKontur = new QGroupBox(QStringLiteral(" Включить конфигурации контура: "), this);
    grpKontur->setObjectName(QStringLiteral("grpKontur"));
    auto* kinds = new QGridLayout(grpKontur);
    const auto check = [](QWidget* parent, const char* name, const char* text, bool on) {
        auto* c = new QCheckBox(QString::fromUtf8(text), parent);
        c->setObjectName(QString::fromUtf8(name));
        c->setChecked(on);
        return c;
    };
    chkTreug = check(grpKontur, "chkTreug", "треугольные", true);
    chkPryam = check(grpKontur, "chkPryam", "прямоугольные", true);
    chkTrap = check(grpKontur, "chkTrap", "трапецеидальные", true);
    chkFiveUgol = check(grpKontur, "chkFiveUgol", "пятиугольные", false);
    chkSixUgol = check(grpKontur, "chkSixUgol", "шестиугольные", false);
    kinds->addWidget(chkTreug, 0, 0);
    kinds->addWidget(chkPryam, 1, 0);
    kinds->addWidget(chkTrap, 2, 0);
    kinds->addWidget(chkFiveUgol, 0, 1);
    kinds->addWidget(chkSixUgol, 1, 1);
    g->addWidget(grpKontur, 0, 1);

    chkSizeKontur = check(this, "chkSizeKontur", "Размеры конфигурации контура", false);
    chkFilterSize = check(this, "chkFilterSize", "Фильтрация по размерам конфигурации", false);
    auto* opts = new QVBoxLayout;
    opts->addWidget(chkSizeKontur);
    opts->addWidget(chkFilterSize);
    g->addLayout(opts, 0, 2);

    grpFilterSize = new QGroupBox(QStringLiteral(" Параметры фильтрации по размерам: "), this);
    grpFilterSize->setObjectName(QStringLiteral("grpFilterSize"));
    auto* f = new QGridLayout(grpFilterSize);
    EditDlinaOt = edit("EditDlinaOt", "0");
    EditDlinaDo = edit("EditDlinaDo", "100");
    EditShirOt = edit("EditShirOt", "0");
    EditShirDo = edit("EditShirDo", "100");
    // Builds one row of the filter: a lower and an upper field, each with three spin buttons for
    // steps of 1, 0.1 and 10.
    const auto bounds = [&](int row, const char* caption, QLineEdit* from, QLineEdit* to, const QString& name) {
        f->addWidget(new QLabel(QString::fromUtf8(caption), grpFilterSize), row, 0);
        int col = 1;
        for (QLineEdit* e : {from, to}) {
            // The fields were created as children of the dialog; inside the group box they are
            // enabled and disabled along with it.
            e->setParent(grpFilterSize);
            InstallFloatKeyFilter(e);
            BindFloatExitCheck(e);
            f->addWidget(new QLabel(e == from ? QStringLiteral("от") : QStringLiteral("до"), grpFilterSize), row, col++);
            f->addWidget(e, row, col++);
            const bool lower = e == from;
            for (double step : {1.0, 0.1, 10.0}) {
                auto* b = new TSpinButton(grpFilterSize, name + (lower ? QStringLiteral("Ot") : QStringLiteral("Do")) + num::general(step));
                b->setFocusControl(e);
                b->setStep(step);
                connect(b, &TSpinButton::upClick, this, [step](TSpinButton* s) { SpinUp(s, step); });
                // Captures step and lower by value, since the handler runs long after the loop
                // variables are gone. The lower bound may step down to zero, while the upper one
                // has the handler for positive values.
                connect(b, &TSpinButton::downClick, this, [step, lower](TSpinButton* s) {
                    if (lower) SpinDownToZero(s, step);
                    else SpinDownPositive(s, step);
                });
                f->addWidget(b, row, col++);
            }
        }
    };
    bounds(0, "Длина, м:", EditDlinaOt, EditDlinaDo, QStringLiteral("btnDlina"));
    bounds(1, "Ширина, м:", EditShirOt, EditShirDo, QStringLiteral("btnShir"));
    // Matches the unticked chkFilterSize. The box is wired through clicked, which setChecked does
    // not emit, so code that ticks it must also call chkFilterSizeClick.
    grpFilterSize->setEnabled(false);
    g->addWidget(grpFilterSize, 1, 0, 1, 2);
    btnRefresh = new QPushButton(QStringLiteral("Обновить"), this);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    g->addWidget(btnRefresh, 1, 2);

    g->addWidget(new QLabel(QStringLiteral("Конфигурации контура."), this), 2, 0, 1, 3);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    KontView = new TKontView(ScrollBox1);
    ScrollBox1->setWidget(KontView);
    // The view sets its own size in setConfigs; a resizable widget would be stretched to the
    // viewport instead.
    ScrollBox1->setWidgetResizable(false);
    g->addWidget(ScrollBox1, 3, 0, 1, 3);
    g->setRowStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    for (auto* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    g->addLayout(buttons, 4, 0, 1, 3);

    connect(chkFilterSize, &QCheckBox::clicked, this, &TSelKontF::chkFilterSizeClick);
    connect(btnRefresh, &QPushButton::clicked, this, &TSelKontF::btnRefreshClick);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 602, btnHelp);
    // The one place a choice is made: the frame in the view, the global index and the OK button
    // change together. Cancelling does not undo SelKontIndex, so a caller has to go by the
    // dialog's result as well.
    connect(KontView, &TKontView::picked, this, [this](int i) {
        KontView->setSelected(i);
        SelKontIndex = i;
        UpdateOkButton();
    });
    UpdateOkButton();
}

void TSelKontF::UpdateOkButton() { btnOK->setEnabled(SelKontIndex >= 0); }

void TSelKontF::chkFilterSizeClick() { grpFilterSize->setEnabled(chkFilterSize->isChecked()); }

// Showing the dialog enumerates anew from the current fields, which drops the previous choice once
// the checks pass.
void TSelKontF::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    btnRefreshClick();
}

// Empties only the view; SelKontList and SelKontIndex stay for the caller to read after the dialog
// closes.
void TSelKontF::hideEvent(QHideEvent* e)
{
    KontView->clear();
    QDialog::hideEvent(e);
}

// All checks come before the first change, so a refused field leaves the previous list, thumbnails
// and choice as they were.
void TSelKontF::btnRefreshClick()
{
    int px = 0;
    if (!CheckPositiveInteger(EditRasPixel, QStringLiteral("расстояния между электродами в пикселях"), true)) return;
    num::tryParseInt(EditRasPixel->text(), px);
    if (px <= 4) {
        msg::error(QStringLiteral("Расстояние между электродами на конфигурациях контура должно быть не меньше 5 пикселей."));
        return;
    }
    const bool filter = chkFilterSize->isChecked();
    if (filter) {
        if (!CheckFloat(EditDlinaOt, QStringLiteral("длины конфигурации контура (от)"), true)) return;
        if (!CheckPositiveFloat(EditDlinaDo, QStringLiteral("длины конфигурации контура (до)"), true)) return;
        if (!CheckFloat(EditShirOt, QStringLiteral("ширины конфигурации контура (от)"), true)) return;
        if (!CheckPositiveFloat(EditShirDo, QStringLiteral("ширины конфигурации контура (до)"), true)) return;
        // Equal bounds pass and select a single size.
        if (num::parseOr(EditDlinaDo->text(), 0) < num::parseOr(EditDlinaOt->text(), 0)) {
            msg::error(QStringLiteral("Ошибка. Значение поля \"Длина, м от\" не должно быть больше значения поля \"Длина, м до\" (панель\"Параметры фильтрации по размерам\")."));
            FocusField(EditDlinaOt);
            return;
        }
        if (num::parseOr(EditShirDo->text(), 0) < num::parseOr(EditShirOt->text(), 0)) {
            msg::error(QStringLiteral("Ошибка. Значение поля \"Ширина, м от\" не должно быть больше значения поля \"Ширина, м до\" (панель\"Параметры фильтрации по размерам\")."));
            FocusField(EditShirOt);
            return;
        }
    }
    // No return may be added between here and restoreOverrideCursor, or the wait cursor would stay
    // on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int n = 0;
    num::tryParseInt(EditNv->text(), n);
    SelKontList.clear();
    KontView->clear();
    selkont::Shapes shapes;
    shapes.triangles = chkTreug->isChecked();
    shapes.rectangles = chkPryam->isChecked();
    shapes.trapezia = chkTrap->isChecked();
    shapes.pentagons = chkFiveUgol->isChecked();
    shapes.hexagons = chkSixUgol->isChecked();
    auto configs = selkont::Enumerate(n, shapes, num::parseOr(EditRas->text(), 0), px);
    std::vector<bool> shown;
    const double lo = num::parseOr(EditDlinaOt->text(), 0), hi = num::parseOr(EditDlinaDo->text(), 0);
    const double wlo = num::parseOr(EditShirOt->text(), 0), whi = num::parseOr(EditShirDo->text(), 0);
    for (const auto& c : configs) {
        // Filtered configurations are listed too, otherwise a thumbnail's ordinal would point at
        // the wrong seven strings.
        SelKontList << selkont::Strings(c);
        // The bounds are inclusive and compared with sizes already rounded to 0.1 m: a triangle of
        // 3 spacings of 3 m is 7.794 m wide, counts as 7.8 and passes a lower bound of 7.8.
        shown.push_back(!filter || (lo <= c.length && c.length <= hi && wlo <= c.width && c.width <= whi));
    }
    // Hands both vectors over, so neither may be used after this call.
    KontView->setConfigs(std::move(configs), std::move(shown), px, chkSizeKontur->isChecked(), ScrollBox1->viewport()->width());
    // setConfigs has dropped the frame in the view; the global index must follow, or OK would
    // accept an ordinal of the old list.
    SelKontIndex = -1;
    UpdateOkButton();
    QApplication::restoreOverrideCursor();
}

// Built on the first call, which therefore needs a running QApplication, and kept for the rest of
// the program, so the options and filter bounds persist from one showing to the next.
TSelKontF* SelKontF()
{
    static TSelKontF* form = new TSelKontF;
    return form;
}
