// Windows on a laptop screen: placed by their frame, narrowed by wrapping labels, pictures
// scaled rather than cut.
#include "ScreenFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QRect kRoom(QPoint(), QSize(1366, 728));

}  // namespace

TEST(ScreenFit, AFrameIsMovedAndShrunkIntoTheRoom)
{
    const struct {
        QRect frame, expected;
    } cases[] = {
        {{100, 50, 800, 600}, {100, 50, 800, 600}},      // fits: stays
        {{100, -32, 816, 740}, {100, 0, 816, 728}},      // title bar above the screen, too tall
        {{0, 40, 1016, 800}, {0, 0, 1016, 728}},         // runs off the bottom
        {{900, 100, 600, 400}, {766, 100, 600, 400}},    // off the right edge
        {{-50, 10, 1500, 300}, {0, 10, 1366, 300}},      // wider than the screen
    };
    for (const auto& c : cases) EXPECT_EQ(FrameInside(c.frame, kRoom), c.expected) << c.frame.x() << "," << c.frame.y();
}

TEST(ScreenFit, AWindowShowsWithItsFrameOnTheScreen)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    // Placed by its client area at the top (its title above the screen), and one taller than the
    // screen placed below the top.
    for (const QRect& placed : {QRect(0, 0, 800, 700), QRect(0, 40, 1000, 760)}) {
        QWidget w;
        w.setGeometry(placed);
        w.show();
        const QRect frame = w.geometry() + WindowFrameMargins(&w);
        EXPECT_TRUE(kRoom.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                           << frame.height();
    }
    // One that fits where it is stays there.
    QWidget fits;
    fits.setGeometry(200, 100, 400, 300);
    fits.show();
    EXPECT_EQ(fits.geometry(), QRect(200, 100, 400, 300));
}

// The frame a window not shown yet is fitted by. A message box read while the desktop still drew
// it at its first size said 337 px on the right; kept as the largest frame seen, it held every
// later window 338 px narrower than the screen until the program closed.
TEST(ScreenFit, OneOddFrameNeverDecidesTheFrameOfTheOthers)
{
    const QMargins openbox(1, 20, 1, 5), odd(1, 20, 337, 55), dialog(1, 20, 1, 1);
    const struct {
        const char* what;
        QList<QMargins> frames;
        std::optional<QMargins> expected;
    } cases[] = {
        {"none shown", {}, std::nullopt},
        {"a form and a box read too early", {openbox, odd}, openbox},
        {"the odd one among several", {odd, openbox, openbox}, openbox},
        {"two kinds of frame, one more often", {dialog, openbox, openbox}, openbox},
        {"alone, it is all there is", {openbox}, openbox},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonFrame(c.frames), c.expected) << c.what;
}

// Where a window shows, with the frame of a reparenting desktop (a 20 px title bar, 1 px borders).
TEST(ScreenFit, AWindowIsPlacedByItsRealFrame)
{
    const QMargins frame(1, 20, 1, 1);
    const QRect room(QPoint(), QSize(1366, 768));
    const struct {
        const char* what;
        QRect client;
        bool moved;
        QRect last, expected;
    } cases[] = {
        {"new, left to the desktop", {500, 300, 300, 200}, false, {}, {}},
        {"new, taller than the screen: centred", {0, 0, 400, 800}, false, {}, {483, 20, 400, 747}},
        {"placed, fits", {100, 100, 300, 200}, true, {}, {100, 100, 300, 200}},
        {"placed, its title above the screen", {100, 5, 300, 200}, true, {}, {100, 20, 300, 200}},
        {"shown again where it was", {533, 284, 300, 200}, false, {302, 24, 300, 200}, {302, 24, 300, 200}},
        {"shown again with its frame in the corner", {533, 284, 300, 200}, false, {1, 20, 300, 200}, {1, 20, 300, 200}},
        {"shown again, larger now", {533, 284, 760, 680}, false, {302, 100, 300, 200}, {302, 87, 760, 680}},
        {"placed meanwhile: where placed", {40, 60, 300, 200}, true, {302, 24, 300, 200}, {40, 60, 300, 200}},
    };
    for (const auto& c : cases) {
        const QRect placed = PlaceShownWindow(c.client, c.moved, c.last, frame, room);
        EXPECT_EQ(placed, c.expected) << c.what << ": " << placed.x() << "," << placed.y() << " " << placed.width()
                                      << "x" << placed.height();
    }
}

// A dialog the program shows again without placing it opens where it was, whether the desktop
// placed it or the user moved it: a dialog centres itself by its frame at every showing, and the
// desktop then counted the frame once more (one title bar lower the second time). Also with its
// frame in the screen's corner, where counting the frame twice would push it in.
TEST(ScreenFit, ADialogReopensWhereItWasShown)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QDialog dialog;
    dialog.resize(300, 200);
    dialog.show();
    const QMargins frame = WindowFrameMargins(&dialog);
    const QPoint centred = dialog.geometry().topLeft();
    dialog.hide();
    for (const QPoint at : {centred, QPoint(100, 100), QPoint(frame.left(), frame.top()), QPoint(1000, 500)}) {
        dialog.show();
        dialog.windowHandle()->setPosition(at);  // where the desktop or the user put it
        QApplication::processEvents();
        ASSERT_EQ(dialog.geometry().topLeft(), at);
        dialog.hide();
        for (int again = 1; again <= 2; ++again) {
            dialog.show();
            QApplication::processEvents();
            EXPECT_EQ(dialog.geometry(), QRect(at, QSize(300, 200))) << at.x() << "," << at.y() << " again " << again;
            dialog.hide();
        }
    }
}

TEST(ScreenFit, LongLabelsWrapUntilTheWindowFits)
{
    QWidget w;
    auto* row = new QHBoxLayout(&w);
    const QString text = QStringLiteral("р - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия):");
    auto* a = new QLabel(text, &w);
    auto* b = new QLabel(text, &w);
    auto* shortLabel = new QLabel(QStringLiteral("Тип:"), &w);
    row->addWidget(a);
    row->addWidget(b);
    row->addWidget(shortLabel);
    const int before = row->totalMinimumSize().width();
    const int target = before * 2 / 3;
    EXPECT_LE(WrapLabelsToFit(&w, target), target);
    EXPECT_LE(row->totalMinimumSize().width(), target);
    EXPECT_TRUE(a->wordWrap() && b->wordWrap());
    EXPECT_FALSE(shortLabel->wordWrap());
    // A window that fits keeps its labels on one line.
    QWidget narrow;
    auto* one = new QLabel(text, &narrow);
    (new QVBoxLayout(&narrow))->addWidget(one);
    WrapLabelsToFit(&narrow, 1366);
    EXPECT_FALSE(one->wordWrap());
}

TEST(ScreenFit, OnlyTheRowTooWideHasItsLabelWrapped)
{
    // The longest label stands on a row that fits; the row too wide holds a shorter one beside a
    // wide field. Wrapping the longest first does not narrow the window: it reads on one line again.
    QWidget w;
    auto* rows = new QVBoxLayout(&w);
    auto* tight = new QHBoxLayout;
    auto* near = new QLabel(QStringLiteral("Nв - количество электродов в ряду, шт.:"), &w);
    auto* field = new QLineEdit(&w);
    tight->addWidget(near);
    tight->addWidget(field);
    rows->addLayout(tight);
    auto* longest = new QLabel(QStringLiteral("р - удельное сопротивление грунта (воды), Ом м (при температуре 20 град. Цельсия):"), &w);
    rows->addWidget(longest);
    const int target = longest->sizeHint().width() + 40;
    field->setMinimumWidth(target - 150);
    ASSERT_GT(rows->totalMinimumSize().width(), target);
    EXPECT_LE(WrapLabelsToFit(&w, target), target);
    EXPECT_TRUE(near->wordWrap());
    EXPECT_FALSE(longest->wordWrap()) << "the longest label wrapped though its row fits";
    // Where the window stays too wide whatever wraps (a field wider than the room sets it), a long
    // label over the field's row narrows nothing and keeps its line: a formula read in three
    // lines 140 px wide beside 850 px of free room.
    QWidget wide;
    auto* column = new QVBoxLayout(&wide);
    auto* formula = new QLabel(QStringLiteral("Расчетная формула:   R = pэ / (2*П*L*Kи*Кф) * Ln[L*L/(T*D)], Ом"), &wide);
    auto* order = new QLineEdit(&wide);
    order->setMinimumWidth(3 * formula->sizeHint().width());
    column->addWidget(formula);
    column->addWidget(order);
    WrapLabelsToFit(&wide, 2 * formula->sizeHint().width());
    EXPECT_FALSE(formula->wordWrap()) << "wrapped to " << formula->minimumWidth() << " px";
}

TEST(ScreenFit, APictureIsScaledIntoItsLabelNotCut)
{
    // Left half red, right half blue: a cut picture would show red only.
    QPixmap pm(400, 300);
    pm.fill(Qt::red);
    {
        QPainter p(&pm);
        p.fillRect(200, 0, 200, 300, Qt::blue);
    }
    QWidget w;
    auto* image = new QLabel(&w);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(pm);
    (new QVBoxLayout(&w))->addWidget(image);
    FitPictureToLabel(image);
    EXPECT_LT(w.layout()->totalMinimumSize().width(), 400);  // the picture no longer widens the window
    w.resize(220, 170);
    w.show();
    QApplication::processEvents();
    const QImage shot = image->grab().toImage();
    const QPoint centre = image->contentsRect().center();
    EXPECT_EQ(shot.pixelColor(centre.x() - 40, centre.y()), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(centre.x() + 40, centre.y()), QColor(Qt::blue));
}

TEST(ScreenFit, ANumberShowsWholeInAnEditANarrowLayoutSqueezes)
{
    QWidget w;
    auto* row = new QHBoxLayout(&w);
    auto* edit = new QLineEdit(QStringLiteral("3,48"), &w);
    edit->setMaximumWidth(90);
    auto* capped = new QLineEdit(&w);
    capped->setMaximumWidth(30);
    row->addWidget(edit);
    row->addWidget(capped);
    HoldNumbersWhole(&w);
    EXPECT_GE(edit->minimumWidth(), edit->fontMetrics().horizontalAdvance(QStringLiteral("00000,00")));
    EXPECT_EQ(capped->minimumWidth(), 30);  // no wider than its maximum
}

namespace {

// A window of a bar over `rows` rows, each a long label beside an edit.
struct BarAndRows {
    QWidget window;
    QPushButton* bar = new QPushButton(QStringLiteral("Панель"), &window);
    QList<QLabel*> labels;
    explicit BarAndRows(int rows, int labelWidth = 0)
    {
        window.setObjectName(QStringLiteral("Form"));
        auto* main = new QVBoxLayout(&window);
        main->addWidget(bar);
        for (int i = 0; i < rows; ++i) {
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(QStringLiteral("р - удельное сопротивление грунта (воды), Ом м:"), &window);
            if (labelWidth > 0) label->setMinimumWidth(labelWidth);
            labels << label;
            row->addWidget(label);
            row->addWidget(new QLineEdit(&window));
            main->addLayout(row);
        }
    }
};

}  // namespace

TEST(ScreenFit, ATooTallWindowScrollsItsBodyUnderABarThatStays)
{
    BarAndRows form(60);
    form.window.layout()->activate();  // laid out once: its minimum is its rows'
    ScrollWhenTooLarge(&form.window, QSize(800, 400), form.bar);
    EXPECT_LE(form.window.height(), 400);  // before it shows, so that it is placed as it opens
    QWidget* body = ScrolledContent(&form.window);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isAncestorOf(form.bar));
    EXPECT_TRUE(body->isAncestorOf(form.labels.front()) && body->isAncestorOf(form.labels.back()));
    EXPECT_EQ(form.window.layout()->indexOf(form.bar), 0);  // the bar stays on top
    form.window.show();
    QApplication::processEvents();
    EXPECT_LE(form.window.height(), 400);
    EXPECT_EQ(form.bar->mapTo(&form.window, QPoint()).y(), form.window.layout()->contentsMargins().top());
    // Once only: a second call leaves the scrolled window as it is.
    ScrollWhenTooLarge(&form.window, QSize(800, 400), form.bar);
    EXPECT_EQ(form.window.findChildren<QScrollArea*>().size(), 1);
}

TEST(ScreenFit, AWindowThatGrowsOnceShownIsFittedAgain)
{
    // Fits as it shows; then its rows grow wider than the room (a list filled), then more of
    // them show than the room is high.
    BarAndRows form(3);
    int narrowed = 0;
    KeepWithinScreenRoom(&form.window, form.bar, [&narrowed] { return ++narrowed < 3; });
    form.window.show();
    QApplication::processEvents();
    EXPECT_FALSE(form.labels.front()->wordWrap());
    for (QLabel* l : form.labels) l->setText(l->text().repeated(6));
    QApplication::processEvents();
    EXPECT_LE(form.window.width(), ScreenRoom(&form.window).width());
    EXPECT_TRUE(form.labels.front()->wordWrap());
    // Unwrapped labels as wide as the room: wrapping is not enough, the narrowing is asked until
    // it has no more to offer, and the body scrolls.
    auto* wide = new QLineEdit(&form.window);
    wide->setMinimumWidth(ScreenArea(&form.window).width() + 200);
    static_cast<QBoxLayout*>(form.window.layout())->addWidget(wide);
    for (int i = 0; i < 40; ++i) static_cast<QBoxLayout*>(form.window.layout())->addWidget(new QLineEdit(&form.window));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(narrowed, 3);
    ASSERT_NE(ScrolledContent(&form.window), nullptr);
    EXPECT_FALSE(ScrolledContent(&form.window)->isAncestorOf(form.bar));
    EXPECT_LE(form.window.width(), ScreenRoom(&form.window).width());
    EXPECT_LE(form.window.height(), ScreenRoom(&form.window).height());
}

// A window that set its own smallest size (its layout then sets none) and whose body scrolls
// down, a field of the body wider than the size the window asked for (a number's width given
// to every field as it shows): the window is as wide as the body, as far as the room goes,
// rather than cut it at its edge.
TEST(ScreenFit, AWindowWhoseBodyScrollsIsAsWideAsTheBody)
{
    BarAndRows form(60);
    form.window.setMinimumSize(300, 200);
    form.window.resize(600, 400);
    form.labels.front()->setMinimumWidth(700);
    KeepWithinScreenRoom(&form.window, form.bar);
    form.window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    QWidget* body = ScrolledContent(&form.window);
    ASSERT_NE(body, nullptr);
    const QWidget* area = body->parentWidget()->parentWidget();
    EXPECT_LE(area->mapTo(&form.window, QPoint()).x() + area->width(), form.window.width())
        << "a body " << area->width() << " px wide in a window of " << form.window.width();
    EXPECT_LE(form.window.width(), ScreenRoom(&form.window).width());
}

TEST(ScreenFit, AWrappedLabelKeepsTheHeightOfItsLines)
{
    // Three wrapped labels in a window too low for them: a layout gives each one line.
    BarAndRows form(3, 120);
    for (QLabel* l : form.labels) l->setWordWrap(true);
    form.window.resize(400, 60);
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    form.window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    for (QLabel* l : form.labels) EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->width();
}

TEST(ScreenFit, AWindowThatGrowsOffTheScreenOnceShownIsMovedBack)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QWidget w;
    w.setGeometry(100, 300, 600, 300);
    w.show();
    QApplication::processEvents();
    w.resize(600, 600);  // its content grew
    QApplication::processEvents();
    const QRect frame = w.geometry() + WindowFrameMargins(&w);
    EXPECT_TRUE(kRoom.contains(frame)) << frame.y() << " " << frame.height();
    EXPECT_EQ(w.size(), QSize(600, 600));  // moved, not shrunk
}

// A window the desktop places that grows before the desktop said where it put it: its position
// is still the guess the window started with, the corner of the screen. Taken for its place, it
// moved the window there (its frame above the screen under a reparenting desktop) where the
// desktop would have centred it, on a slow machine only. Once the desktop placed it, a window
// that grew off the screen is moved back as any other.
TEST(ScreenFit, AWindowGrownBeforeTheDesktopPlacedItIsLeftToTheDesktop)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QWidget w;
    w.resize(600, 300);
    w.show();
    w.resize(600, 320);  // grew as it showed, before the desktop's word
    QApplication::processEvents();
    EXPECT_FALSE(w.testAttribute(Qt::WA_Moved)) << w.x() << "," << w.y();
    // The desktop places it low on the screen; then it grows off the screen's foot.
    w.windowHandle()->setPosition(100, 400);
    QApplication::processEvents();
    w.resize(600, 600);
    QApplication::processEvents();
    const QRect frame = w.geometry() + WindowFrameMargins(&w);
    EXPECT_TRUE(kRoom.contains(frame)) << frame.y() << " " << frame.height();
}

TEST(ScreenFit, ACaptionTakesTwoLinesAndTheNarrowerArrangementBeforeAThird)
{
    // A caption beside a part that can be arranged more narrowly: in two lines the window is still
    // too wide, in three it would fit; the part gives way first and the caption keeps two lines.
    QWidget w;
    auto* row = new QHBoxLayout(&w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* caption = new QLabel(QStringLiteral("рэ - эквивалентное удельное сопротивление двухслойной земли, Ом м:"), &w);
    auto* part = new QWidget(&w);
    row->addWidget(caption);
    row->addWidget(part);
    const int width = ScreenRoom(&w).width() - w.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    const int whole = caption->sizeHint().width();
    part->setMinimumWidth(width - whole / 2 + 20);  // room beside it for the caption in three lines, not two
    int narrowed = 0;
    KeepWithinScreenRoom(&w, nullptr, [&] {
        if (narrowed++) return false;
        part->setMinimumWidth(width - whole);  // the whole caption beside it, less its margins
        return true;
    });
    EXPECT_EQ(narrowed, 1);
    EXPECT_LE(w.layout()->totalMinimumSize().width(), width);
    EXPECT_LE(caption->property("wrapLines").toInt(), 2);
}

TEST(ScreenFit, ATextBoxGrowsIntoTheRoomItsWindowHas)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QStringList lines;
    for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Строка справки %1").arg(i);
    const auto window = [&lines](int lowest, bool grows) {
        auto w = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(w.get());
        column->addWidget(new QLabel(QStringLiteral("Справка."), w.get()));
        auto* box = new QPlainTextEdit(w.get());
        box->setPlainText(lines.join(u'\n'));
        box->setMaximumHeight(70);
        if (grows) GrowIntoRoom(box);
        column->addWidget(box);
        auto* rest = new QWidget(w.get());
        rest->setMinimumHeight(lowest);
        column->addWidget(rest);
        return w;
    };
    // Room to spare: the box shows every line, the window grown with it.
    const auto roomy = window(100, true);
    roomy->show();
    QApplication::processEvents();
    auto* box = roomy->findChild<QPlainTextEdit*>();
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(box->height(), 70);
    // As far as the room goes: the window as tall as the room, the box scrolls the rest.
    const auto tight = window(ScreenRoom(roomy.get()).height() - 150, true);
    tight->show();
    QApplication::processEvents();
    EXPECT_GT(tight->findChild<QPlainTextEdit*>()->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(tight->height(), ScreenRoom(tight.get()).height());
    // A box not marked keeps its height (a calculation order written later).
    const auto kept = window(100, false);
    kept->show();
    QApplication::processEvents();
    EXPECT_LE(kept->findChild<QPlainTextEdit*>()->height(), 70);
}

TEST(ScreenFit, APanelThatScrollsDownOnlyIsAsWideAsItsCaptions)
{
    QWidget w;
    auto* area = new QScrollArea(&w);
    area->setWidgetResizable(true);
    auto* panel = new QWidget;
    auto* rows = new QVBoxLayout(panel);
    auto* caption = new QLabel(QStringLiteral("р2 - удельное сопротивление нижнего слоя, Ом м:"), panel);
    rows->addWidget(caption);
    area->setWidget(panel);
    (new QVBoxLayout(&w))->addWidget(area);
    ScrollDownOnly(area);
    EXPECT_GE(area->minimumWidth(), caption->sizeHint().width());
    EXPECT_GE(w.layout()->totalMinimumSize().width(), caption->sizeHint().width());  // the window counts it
    caption->setText(caption->text().repeated(2));  // a longer caption widens it again
    QApplication::processEvents();
    EXPECT_GE(area->minimumWidth(), caption->sizeHint().width());
}

// The order and the installation in view before the reference texts: a window too tall for the
// room takes back first what its boxes grew into, then the height of its panels of reference;
// its body scrolls only when that is not enough.
TEST(ScreenFit, GrownBoxesAndReferencesGiveTheirRoomBeforeTheBodyScrolls)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QWidget w;
    auto* column = new QVBoxLayout(&w);
    auto* lines = new QVBoxLayout;
    for (int i = 1; i <= 10; ++i) lines->addWidget(new QLabel(QStringLiteral("Условие применения формулы %1").arg(i)));
    auto* reference = new QScrollArea(&w);
    auto* content = new QWidget;
    content->setLayout(lines);
    reference->setWidget(content);
    GiveWayWhenShort(reference, 40);
    auto* order = new QPlainTextEdit(&w);
    order->setMinimumHeight(60);
    GrowIntoRoom(order, 10);
    auto* installation = new QWidget(&w);
    for (QWidget* part : {static_cast<QWidget*>(reference), static_cast<QWidget*>(order), installation}) column->addWidget(part);
    const int room = ScreenRoom(&w).height();
    const int whole = reference->minimumHeight();
    installation->setMinimumHeight(room - whole - 60 - 120);  // the order grows by about 120
    w.show();
    QApplication::processEvents();
    ASSERT_GT(order->height(), 100);
    const auto settled = [&w] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        return ScrolledContent(&w) == nullptr && w.height() <= ScreenRoom(&w).height();
    };
    // The installation grows by less than the order took: the order gives it back.
    installation->setMinimumHeight(installation->minimumHeight() + 80);
    EXPECT_TRUE(settled());
    EXPECT_EQ(order->minimumHeight(), 60);
    EXPECT_EQ(reference->minimumHeight(), whole);
    // By more: the reference gives its height and scrolls, the body does not.
    installation->setMinimumHeight(installation->minimumHeight() + 100);
    EXPECT_TRUE(settled());
    EXPECT_GE(reference->height(), 40);
    EXPECT_GT(reference->verticalScrollBar()->maximum(), 0);
    // By more than both give: the body scrolls.
    installation->setMinimumHeight(installation->minimumHeight() + 300);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_NE(ScrolledContent(&w), nullptr);
}

// The focus chain of a window's own fields, from the window on, in the order Tab takes them.
static QList<QWidget*> screenFitTabChain(QWidget* window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain << w;
    return chain;
}

// Its body moved into a scroll area (a user shrank the window), the fields keep their Tab order:
// the first field is still where Tab starts, not the row of buttons that stays in view.
TEST(ScreenFit, ABodyThatScrollsKeepsItsTabOrder)
{
    QDialog window;
    auto* column = new QVBoxLayout(&window);
    for (int i = 0; i < 30; ++i) column->addWidget(new QLineEdit(QStringLiteral("поле %1").arg(i)));
    auto* row = new QHBoxLayout;
    row->addWidget(new QCheckBox(QStringLiteral("Автоматически")));
    row->addWidget(new QPushButton(QStringLiteral("OK")));
    row->addWidget(new QPushButton(QStringLiteral("Отмена")));
    column->addLayout(row);
    window.layout()->activate();
    const QList<QWidget*> before = screenFitTabChain(&window);
    ScrollWhenTooLarge(&window, QSize(800, 300));
    ASSERT_NE(ScrolledContent(&window), nullptr);
    QList<QWidget*> after = screenFitTabChain(&window);
    after.removeIf([](QWidget* w) { return qobject_cast<QAbstractScrollArea*>(w); });
    EXPECT_EQ(after, before);
}

// Columns side by side whose last ends in OK, Отмена and Справка... (under a preview, to spare the
// dialog height): where the body scrolls, that row stays in view at the window's foot, and where
// the window fits it stays where it was.
TEST(ScreenFit, TheButtonRowUnderTheLastOfTwoColumnsStaysInViewWhenTheBodyScrolls)
{
    for (const bool scrolls : {true, false}) {
        SCOPED_TRACE(scrolls ? "scrolling" : "fitting");
        QDialog window;
        auto* columns = new QHBoxLayout(&window);
        auto* left = new QVBoxLayout;
        for (int i = 0; i < 20; ++i) left->addWidget(new QLineEdit(QStringLiteral("поле %1").arg(i)));
        columns->addLayout(left);
        auto* right = new QVBoxLayout;
        right->addWidget(new QLabel(QStringLiteral("Просмотр")), 1);
        auto* row = new QHBoxLayout;
        auto* ok = new QPushButton(QStringLiteral("OK"));
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(new QPushButton(QStringLiteral("Отмена")));
        right->addLayout(row);
        columns->addLayout(right, 1);
        window.layout()->activate();
        ScrollWhenTooLarge(&window, QSize(800, scrolls ? 300 : 2000));
        const QWidget* body = ScrolledContent(&window);
        ASSERT_EQ(body != nullptr, scrolls);
        window.resize(scrolls ? QSize(800, 300) : window.sizeHint());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect shown(ok->mapTo(&window, QPoint()), ok->size());
        EXPECT_TRUE(window.rect().contains(shown)) << shown.y() << " in " << window.height();
        if (scrolls) EXPECT_FALSE(body->isAncestorOf(ok));
        else EXPECT_EQ(ok->parentWidget(), &window);
    }
}

// A part of the window marked to stay (the installation frame with the required resistance)
// keeps its place at the foot when the body scrolls, as a dialog's row of buttons does.
TEST(ScreenFit, APartMarkedToStayInViewStaysOutOfTheScrollingBody)
{
    BarAndRows form(60);
    auto* installation = new QLabel(QStringLiteral("Rтреб., Ом:"), &form.window);
    static_cast<QBoxLayout*>(form.window.layout())->addWidget(installation);
    StayInViewWhenScrolling(installation);
    form.window.layout()->activate();
    ScrollWhenTooLarge(&form.window, QSize(800, 400), form.bar);
    QWidget* body = ScrolledContent(&form.window);
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isAncestorOf(installation));
    EXPECT_TRUE(body->isAncestorOf(form.labels.back()));
    EXPECT_EQ(form.window.layout()->indexOf(installation), form.window.layout()->count() - 1);
    form.window.show();
    QApplication::processEvents();
    EXPECT_LE(installation->mapTo(&form.window, QPoint(0, installation->height())).y(), form.window.height());
}

// Measured before it shows, a tab widget whose page holds a wrapped label counts the page at its
// width in the window, not at a child's first size of 100 x 30: a window that fits takes none of
// its shorter arrangements (a form on a large screen laid out as for a small one).
TEST(ScreenFit, ATabWidgetNotShownYetIsMeasuredAtItsOwnWidth)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QWidget w;
    auto* column = new QVBoxLayout(&w);
    auto* tabs = new QTabWidget(&w);
    auto* page = new QWidget;
    auto* note = new QLabel(QStringLiteral("p1э/p2э - отношение эквивалентных удельных сопротивлений верхнего и нижнего "
                                           "слоев двухслойной модели земли для вертикального электрода.").repeated(3),
                            page);
    note->setWordWrap(true);
    (new QVBoxLayout(page))->addWidget(note);
    tabs->addTab(page, QStringLiteral("рэ/р2э"));
    column->addWidget(tabs);
    auto* rest = new QWidget(&w);
    rest->setMinimumSize(900, ScreenRoom(&w).height() - 250);
    column->addWidget(rest);
    int steps = 0;
    KeepWithinScreenRoom(&w, nullptr, {}, [&steps] { return ++steps == 1; });
    EXPECT_EQ(steps, 0);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(ScrolledContent(&w), nullptr);
}

// A table or a text box of reference marked to give way takes its least height, after the
// panels of reference, before the body scrolls; where the window has the room it keeps its own.
TEST(ScreenFit, ABoxOfReferenceGivesItsHeightBeforeTheBodyScrolls)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    const auto window = [](int rest) {
        auto w = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(w.get());
        auto* group = new QGroupBox(QStringLiteral("Справка."), w.get());
        auto* catalogue = new QTableWidget(20, 3, group);
        catalogue->setMinimumHeight(200);
        BoxGivesWayWhenShort(catalogue, 60);
        (new QVBoxLayout(group))->addWidget(catalogue);
        column->addWidget(group);
        auto* installation = new QWidget(w.get());
        installation->setMinimumHeight(rest);
        column->addWidget(installation);
        return w;
    };
    const auto roomy = window(200);
    roomy->show();
    QApplication::processEvents();
    EXPECT_EQ(roomy->findChild<QTableWidget*>()->minimumHeight(), 200);
    const auto tight = window(ScreenRoom(roomy.get()).height() - 180);
    tight->show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(tight->findChild<QTableWidget*>()->minimumHeight(), 60);
    EXPECT_EQ(ScrolledContent(tight.get()), nullptr);
    EXPECT_LE(tight->height(), ScreenRoom(tight.get()).height());
    // The group box that holds it is laid out as tall as it now is, not cut at the height the
    // layouts above it last read.
    const auto* group = tight->findChild<QGroupBox*>();
    EXPECT_GE(group->height(), group->minimumSizeHint().height());
}

// The desktop's word on where a new window stands can come late under load: placed on the screen
// first, then put with its title bar above it (complex 36 at 1024 x 600 under a load of 12-16,
// frame at -1, -20). Whenever it comes, the window is brought back onto the screen, frame and all.
TEST(ScreenFit, ALateMoveOfTheDesktopLeavesNoTitleBarAboveTheScreen)
{
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    QDialog w;  // placed by the desktop: never moved by the program
    w.resize(1008, 564);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto desktopPuts = [&w](const QPoint& frameAt) {
        w.windowHandle()->setFramePosition(frameAt);
        QApplication::processEvents();
        QMoveEvent moved(w.pos(), w.pos());
        QSpontaneKeyEvent::setSpontaneous(&moved);
        qApp->notify(&w, &moved);
        QApplication::processEvents();
    };
    desktopPuts(QPoint(7, 7));
    ASSERT_TRUE(kRoom.contains(w.frameGeometry())) << w.frameGeometry().x() << "," << w.frameGeometry().y();
    const QMargins frame = WindowFrameMargins(&w);
    desktopPuts(QPoint(-1, -frame.top()));
    const QRect at = w.geometry() + WindowFrameMargins(&w);
    EXPECT_TRUE(kRoom.contains(at)) << "frame at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    EXPECT_GE(at.top(), kRoom.top());
}


// Restored from maximised by the desktop: the state comes first, then the size, while the position
// still reads the maximised window's (its frame a pixel above the screen's corner). The window is
// not moved from there into the corner: the desktop puts it back where it stood (a program's move
// then went first, and the restored window stood in the screen's top-left corner).
TEST(ScreenFit, AWindowRestoredByTheDesktopIsNotMovedToTheCorner)
{
    QWidget w;
    w.setGeometry(300, 200, 600, 400);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QMargins frame = WindowFrameMargins(&w);
    // Where the maximised window stood, by the size it is restored to (the platform takes a
    // window's place by its frame, which the client area stands inside).
    w.windowHandle()->setFramePosition(kRoom.topLeft() - QPoint(1, 1));
    QApplication::processEvents();
    const QRect stale = w.geometry();
    ASSERT_FALSE(kRoom.contains(stale + frame)) << stale.x() << "," << stale.y();
    std::unique_ptr<QObject> placement(KeepWindowsOnScreen(kRoom));
    const auto deliver = [&w](QEvent& e) {
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(&w, &e);
    };
    QWindowStateChangeEvent restored(Qt::WindowMaximized);
    deliver(restored);
    QResizeEvent sized(QSize(600, 400), kRoom.size());
    deliver(sized);
    EXPECT_EQ(w.geometry(), stale) << "moved to " << w.x() << "," << w.y();
    // A size of its own later is kept on the screen as before.
    w.resize(640, 420);
    QApplication::processEvents();
    EXPECT_TRUE(kRoom.contains(w.geometry() + WindowFrameMargins(&w)));
}
