// The pictures of the potentials window read whole at any current it takes: no text of the plan,
// the curves or the maps covers another or leaves its picture, no curve crosses a text (17 labels
// of the curves at Iз 999999999999 were crossed by the curves drawn after them), every text stands
// on a ground it reads against (the levels' axis numbers were black on dark blue), and every
// legend label stands whole in its column beside its colour ("2754 - 4130" under the next
// column's squares read "2754 - 41"), and the diagram's axes write their numbers whole, without an
// exponent. A zone or a cell too small to draw is refused with its
// reason, a cell's size is never 0, and no painter complains. The window takes the room the
// screen gives: its views show their pictures without a scroll bar while the window has room to
// grow, both panes grow with it, the electrode's type reads whole; one close stops a running map
// and closes the window. It is opened as the user opens it, from every form that has potentials.
#include "FormsWalkFixture.h"

#include "KartaFrm.h"
#include "LineChart.h"
#include "Messages.h"
#include "NumText.h"
#include "PotentialsWindows.h"
#include "ScreenFit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <string_view>

namespace {

// What the painters complained of while the walk ran.
QStringList potentialWalkPainterWarnings;
QtMessageHandler potentialWalkPreviousHandler = nullptr;

void potentialWalkRecordWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("QPainter"))) potentialWalkPainterWarnings << text;
    if (potentialWalkPreviousHandler) potentialWalkPreviousHandler(type, context, text);
}

double potentialWalkLuminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double potentialWalkContrast(QRgb a, QRgb b)
{
    const double la = potentialWalkLuminance(a), lb = potentialWalkLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether `c` lies between the ground and the ink, as the edge of a letter blends them.
bool potentialWalkBlend(QRgb ground, QRgb ink, QRgb c)
{
    const double d[3] = {double(qRed(ink) - qRed(ground)), double(qGreen(ink) - qGreen(ground)), double(qBlue(ink) - qBlue(ground))};
    const double p[3] = {double(qRed(c) - qRed(ground)), double(qGreen(c) - qGreen(ground)), double(qBlue(c) - qBlue(ground))};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double t = length > 0 ? std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length, 0.0, 1.0) : 0;
    double off = 0;
    for (int i = 0; i < 3; ++i) off += (p[i] - t * d[i]) * (p[i] - t * d[i]);
    return off <= 16 * 16;
}

// The curves are drawn in pure red, which no text, grid line or electrode takes.
bool potentialWalkCurvePixel(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

QString potentialWalkRect(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The texts of a chart its axes cut to "...": too little room for a number or a title.
QStringList potentialWalkChartTextsCut(QChartView* chart)
{
    QStringList cut;
    for (const QGraphicsItem* item : chart->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible()) continue;
        const QString plain = text->toPlainText();
        if (plain.contains(QStringLiteral("...")) || plain.contains(QChar(0x2026))) cut << plain;
    }
    return cut;
}

// The windows placed and fitted as the program does it, whether another walk ran before in the
// process or not (alone, the window kept a height the screen has not: 675 px of 560).
class PotentialPicturesWalk : public walk::FormsWalk {
protected:
    static void SetUpTestSuite()
    {
        walk::FormsWalk::SetUpTestSuite();
        potentialWalkPreviousHandler = qInstallMessageHandler(potentialWalkRecordWarning);
    }
    static void TearDownTestSuite() { qInstallMessageHandler(potentialWalkPreviousHandler); }

    // Every text of the picture on its own ground, which it reads against: its ink (the pixel of
    // most contrast with the ground) stands out of its ground (the commonest colour of its box)
    // 3 : 1 at least, and every other pixel of its box blends the two (the edges of its letters),
    // none another ground's (black letters with the white of the plan at their edges on a dark
    // level); on the curves' plan, no curve crosses it.
    void expectReadable(const QImage& image, const std::vector<QRect>& texts, const QString& where, bool curves = false)
    {
        QStringList faults;
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        std::vector<std::pair<QRgb, int>> count;  // the colours of a box, a few dozen
        for (const QRect& box : texts) {
            count.clear();
            int crossing = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QRgb c = line[x] | 0xFF000000u;
                    size_t i = 0;
                    while (i < count.size() && count[i].first != c) ++i;
                    if (i == count.size()) count.push_back({c, 0});
                    ++count[i].second;
                    crossing += curves && potentialWalkCurvePixel(c);
                }
            }
            if (count.empty()) continue;
            const QRgb ground = std::max_element(count.begin(), count.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
            double contrast = 1;
            QRgb ink = ground;
            for (const auto& [c, n] : count)
                if (const double k = potentialWalkContrast(ground, c); k > contrast) {
                    contrast = k;
                    ink = c;
                }
            int foreign = 0;
            for (const auto& [c, n] : count)
                if (!potentialWalkBlend(ground, ink, c)) foreign += n;
            if (crossing > 0) {
                ++crossedTexts;
                faults << QStringLiteral("%1 crossed by a curve (%2 px)").arg(potentialWalkRect(box)).arg(crossing);
            }
            if (contrast < 3 || (crossing == 0 && foreign > 0)) {
                ++unreadableTexts;
                faults << QStringLiteral("%1 in %2 on %3 at %4 : 1, %5 px of another ground")
                              .arg(potentialWalkRect(box), QColor(ink).name(), QColor(ground).name())
                              .arg(contrast, 0, 'f', 1)
                              .arg(foreign);
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.size() << " faults, first "
                                      << faults.mid(0, 5).join(u"; ").toStdString();
    }

    // The views show their pictures whole unless the window already takes the screen's room that
    // way and its panes have no room for both pictures; the electrode's type reads whole.
    void expectRoomUsed(TKartaFrm* karta, const QString& where)
    {
        walk::settle(karta);
        ++roomSteps;
        const QSize room = ScreenRoom(karta);
        QStringList faults;
        // What the panes need to show both pictures whole: each picture with what stands around
        // its view (the pane's caption, margins and frames), or what stands beside it where taller.
        auto* splitter = karta->findChild<QSplitter*>(QStringLiteral("SplitterHoriz"));
        int panes = 0, needBoth = 0;
        QStringList needs;
        for (int i = 0; splitter && i < splitter->count(); ++i) {
            QWidget* pane = splitter->widget(i);
            auto* view = pane->findChild<QScrollArea*>();
            if (!view) continue;
            const int need = std::max(view->widget()->height() + pane->height() - view->viewport()->height(),
                                      pane->minimumSizeHint().height());
            panes += splitter->sizes().value(i);
            needBoth += need;
            needs << QStringLiteral("%1 of %2").arg(need).arg(splitter->sizes().value(i));
        }
        const bool roomForBoth = needBoth <= panes;
        for (const char* name : {"ScrollBox1", "ScrollBox2"}) {
            auto* view = karta->findChild<QScrollArea*>(QString::fromLatin1(name));
            if (!view) {
                faults << QStringLiteral("no %1").arg(QString::fromLatin1(name));
                continue;
            }
            const QSize picture = view->widget()->size();
            if (view->verticalScrollBar()->maximum() > 0 && (karta->height() < room.height() || roomForBoth))
                faults << QStringLiteral("%1 scrolls down a picture of %2 px in %3 px, the window %4 px high of %5, the panes needing %6 px")
                              .arg(QString::fromLatin1(name)).arg(picture.height()).arg(view->viewport()->height())
                              .arg(karta->height()).arg(room.height()).arg(needs.join(QStringLiteral(" and ")));
            if (view->horizontalScrollBar()->maximum() > 0 && karta->width() < room.width())
                faults << QStringLiteral("%1 scrolls sideways a picture of %2 px in %3 px, the window %4 px wide of %5")
                              .arg(QString::fromLatin1(name)).arg(picture.width()).arg(view->viewport()->width())
                              .arg(karta->width()).arg(room.width());
        }
        // The electrode's page scrolls only where the window cannot grow.
        if (auto* page = karta->findChild<QScrollArea*>(QStringLiteral("TabZazScroll"));
            page && page->verticalScrollBar()->maximum() > 0 && karta->height() < room.height())
            faults << QStringLiteral("the electrode's page scrolls %1 px, the window %2 px high of %3")
                          .arg(page->verticalScrollBar()->maximum()).arg(karta->height()).arg(room.height());
        if (auto* type = karta->findChild<QWidget*>(QStringLiteral("EditTipZaz"))) {
            const QFontMetrics fm(type->font());
            if (auto* edit = qobject_cast<QLineEdit*>(type); edit && fm.horizontalAdvance(edit->text()) > edit->contentsRect().width() - 4)
                faults << QStringLiteral("the type «%1» cut in %2 px").arg(edit->text()).arg(edit->width());
            if (auto* label = qobject_cast<QLabel*>(type)) {
                const int need = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                if (need > label->height() || (!label->wordWrap() && fm.horizontalAdvance(label->text()) > label->contentsRect().width()))
                    faults << QStringLiteral("the type «%1» cut in %2 x %3 px").arg(label->text()).arg(label->width()).arg(label->height());
            }
        }
        if (!faults.isEmpty()) ++roomFaults;
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << " (window " << karta->width() << " x " << karta->height()
                                      << "): " << faults.join(u"; ").toStdString();
    }

    // The window restored after maximising stands where it stood, as large as it was.
    void expectWhereItStood(TKartaFrm* karta, const QRect& before, const QString& where)
    {
        walk::settle(karta);
        ++roomSteps;
        const QRect now = karta->geometry() + WindowFrameMargins(karta);
        if (now != before) ++roomFaults;
        EXPECT_EQ(now, before) << where.toStdString() << ": the frame at " << now.x() << "," << now.y() << " (" << now.width()
                               << " x " << now.height() << "), before maximising at " << before.x() << "," << before.y()
                               << " (" << before.width() << " x " << before.height() << ")";
    }

    // Both panes grow with the window: made lower and as tall again, and maximised (the map's
    // pane stayed as it was).
    void expectPanesGrow(TKartaFrm* karta, const QString& where)
    {
        auto* splitter = karta->findChild<QSplitter*>(QStringLiteral("SplitterHoriz"));
        ASSERT_TRUE(splitter) << where.toStdString();
        const QSize normal = karta->size();
        const auto grows = [&](const QString& how, const std::function<void()>& grow) {
            const QList<int> before = splitter->sizes();
            const int height = karta->height();
            grow();
            walk::settle(karta);
            const QList<int> after = splitter->sizes();
            if (karta->height() < height + 100) return;
            for (int i = 0; i < int(before.size()) && i < int(after.size()); ++i)
                EXPECT_GT(after[i], before[i] + 30) << where.toStdString() << " / " << how.toStdString() << ": pane " << i
                                                    << " of " << before[i] << " px stays " << after[i] << " px in a window grown from "
                                                    << height << " to " << karta->height() << " px";
        };
        karta->resize(normal.width(), normal.height() - 150);
        walk::settle(karta);
        grows(QStringLiteral("made as tall again"), [&] { karta->resize(normal); });
        grows(QStringLiteral("maximised"), [&] { karta->showMaximized(); });
        karta->showNormal();
        karta->resize(normal);
        walk::settle(karta);
    }

    // A zone or cells too small to draw: refused with their reason; the cell's size is never 0.
    void expectTinyRefused(TKartaFrm* karta, const QString& form)
    {
        const struct {
            const char* side;
            int columns;
        } cases[] = {{"4", 1000}, {"0,04", 10}, {"1E-320", 10}};
        for (const auto& c : cases) {
            const QString where = QStringLiteral("%1 / А %2, %3 columns").arg(form, QString::fromLatin1(c.side)).arg(c.columns);
            karta->EditA_->setText(QString::fromLatin1(c.side));
            karta->SpinCol->setValue(c.columns);
            EXPECT_NE(karta->EditShir->text(), "0") << where.toStdString();
            EXPECT_FALSE(karta->EditShir->text().isEmpty()) << where.toStdString();
            std::vector<QPushButton*> buttons{karta->btnScoreKarta};
            if (std::string_view(c.side) == "1E-320") buttons.insert(buttons.end(), {karta->btnLevel, karta->btnScoreKriv});
            for (QPushButton* button : buttons) {
                if (!button->isEnabled()) continue;
                rec.clear();
                const QImage before = karta->mapImage();
                button->click();
                ++refusals;
                const QStringList said = rec.texts();
                const bool refused = said.size() == 1 && said.first().contains(QStringLiteral("меньше пикселя"));
                EXPECT_TRUE(refused) << where.toStdString() << " / " << button->text().toStdString() << ": "
                                     << said.join(u'|').toStdString();
                if (!refused) ++unrefused;
            }
        }
        rec.clear();
        karta->EditA_->setText(QStringLiteral("40"));
        karta->SpinCol->setValue(10);
    }

    // "Закрыть", Escape or the title bar's cross while the levels are built: the build stops and
    // the window closes, at once.
    void expectOneCloseCloses(TKartaFrm* karta, const QString& form)
    {
        const int way = closes++ % 3;
        const char* ways[] = {"Закрыть", "Escape", "the title bar's cross"};
        bool ran = false;
        QTimer closing;  // gone with this step, should the levels never let it run
        closing.setSingleShot(true);
        QObject::connect(&closing, &QTimer::timeout, karta, [karta, way, &ran] {
            ran = karta->loopRunning();
            if (way == 0) karta->btnClose->click();
            if (way == 1) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(karta, &escape);
            }
            if (way == 2) karta->close();
        });
        closing.start(0);
        karta->btnLevel->click();
        walk::settle(karta);
        EXPECT_TRUE(ran) << form.toStdString() << ": the levels ended before the close";
        EXPECT_FALSE(karta->loopRunning()) << form.toStdString();
        EXPECT_FALSE(karta->isVisible()) << form.toStdString() << ": still open after one close by " << ways[way];
        if (karta->isVisible()) ++stillOpen;
    }

    // The diagram drawn: every number of its axes as the fields write numbers, no exponent (its U
    // axis read «3E+06 2E+06 1E+06» at 100 000 A), on one line, none cut to "...", all inside the
    // chart and apart from each other.
    void expectChartWhole(TKartaFrm* karta, const QString& where)
    {
        const int page = karta->PageControl1->currentIndex();
        for (int i = 0; i < karta->PageControl1->count(); ++i)
            if (karta->PageControl1->tabText(i) == QStringLiteral("Диаграмма")) karta->PageControl1->setCurrentIndex(i);
        karta->btnDiag->click();
        walk::settle(karta);
        ++pictures;
        QStringList faults = potentialWalkChartTextsCut(karta->Chart1);
        const QRectF inside = karta->Chart1->chart()->rect();
        std::vector<QRectF> boxes;
        int numbers = 0;
        for (const QGraphicsItem* item : karta->Chart1->scene()->items()) {
            const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
            if (!text || !text->isVisible()) continue;
            const QString plain = text->toPlainText().remove(QChar(0xA0)).remove(QChar(0x200B)).trimmed();
            if (plain.isEmpty()) continue;
            const QRectF box = text->sceneBoundingRect();
            if (!inside.contains(box)) faults << QStringLiteral("«%1» outside the chart").arg(plain);
            for (const QRectF& other : boxes)
                if (other.intersects(box.adjusted(1, 1, -1, -1))) faults << QStringLiteral("«%1» over another text").arg(plain);
            boxes.push_back(box.adjusted(1, 1, -1, -1));
            double v = 0;
            if (!num::tryParse(plain, v)) continue;  // a title
            ++numbers;
            ++measured;
            if (plain != num::decimal(v) || plain.contains(u'E')) faults << QStringLiteral("«%1»").arg(plain);
            if (box.height() > 1.5 * QFontMetricsF(text->font()).height()) faults << QStringLiteral("«%1» over lines").arg(plain);
        }
        if (numbers < 4) faults << QStringLiteral("%1 numbers on the axes").arg(numbers);
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.join(u"; ").toStdString();
        karta->PageControl1->setCurrentIndex(page);
    }

    // No two texts of a picture meet and each lies inside it.
    void expectApart(const std::vector<QRect>& texts, const QSize& picture, const QString& where)
    {
        ++pictures;
        measured += int(texts.size());
        QStringList faults;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!QRect(QPoint(0, 0), picture).contains(texts[i]))
                faults << QStringLiteral("%1 leaves the picture of %2 x %3").arg(potentialWalkRect(texts[i])).arg(picture.width()).arg(picture.height());
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (texts[i].intersects(texts[j]))
                    faults << potentialWalkRect(texts[i]) + QStringLiteral(" covers ") + potentialWalkRect(texts[j]);
        }
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.size() << " faults, first "
                                      << faults.mid(0, 5).join(u"; ").toStdString();
    }

    // Each legend label whole, beside its colour, inside its column and in the legend's view.
    void expectLegendWhole(TKartaFrm* karta, const QString& where)
    {
        ++pictures;
        QWidget* legend = karta->Legend;
        const int viewHeight = legend->parentWidget()->height();  // the scroll box's view
        std::vector<QRect> squares, labels;
        QStringList faults;
        for (size_t k = 0; k < karta->colourLevels().size(); ++k) {
            auto* square = legend->findChild<QFrame*>(QStringLiteral("shpLevel%1").arg(k));
            auto* label = legend->findChild<QLabel*>(QStringLiteral("lblLevel%1").arg(k));
            if (!square || !label) {
                faults << QStringLiteral("level %1 has no square or label").arg(k);
                continue;
            }
            ++measured;
            squares.push_back(square->geometry());
            labels.push_back(label->geometry());
            const QFontMetrics fm(label->font());
            const QRect text = label->contentsRect().translated(label->pos());
            if (text.width() < fm.horizontalAdvance(label->text()) || text.height() < fm.height())
                faults << QStringLiteral("\"%1\" in %2").arg(label->text(), potentialWalkRect(text));
            if (label->x() < square->geometry().right() || std::abs(label->geometry().center().y() - square->geometry().center().y()) > 3)
                faults << QStringLiteral("\"%1\" not beside its colour").arg(label->text());
            if (label->geometry().bottom() >= viewHeight || !legend->rect().contains(label->geometry()))
                faults << QStringLiteral("\"%1\" out of the legend's view").arg(label->text());
        }
        // A column runs from its squares' left edge to the next column's.
        for (size_t k = 0; k < labels.size(); ++k)
            for (size_t j = 0; j < squares.size(); ++j) {
                if (squares[j].left() > squares[k].left() && labels[k].right() >= squares[j].left())
                    faults << QStringLiteral("level %1 runs into the column of level %2").arg(k).arg(j);
                if (j != k && (labels[k].intersects(labels[j]) || labels[k].intersects(squares[j])))
                    faults << QStringLiteral("level %1 covers level %2").arg(k).arg(j);
            }
        EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ": " << faults.join(u"; ").toStdString();
    }

    void shoot(TKartaFrm* karta, const QString& name)
    {
        const QString shots = qEnvironmentVariable("TOLMAR_SHOTS");
        if (shots.isEmpty()) return;
        QDir().mkpath(shots);
        karta->planImage().save(QStringLiteral("%1/potentials-%2-plan.png").arg(shots, name));
        karta->mapImage().save(QStringLiteral("%1/potentials-%2-map.png").arg(shots, name));
        karta->Legend->grab().save(QStringLiteral("%1/potentials-%2-legend.png").arg(shots, name));
    }

    // Every picture of the window at the currents and precisions that write the longest numbers.
    void walkPictures(TKartaFrm* karta, const QString& form)
    {
        expectRoomUsed(karta, form + " / opened");
        karta->btnLevel->click();
        expectApart(karta->mapTexts(), karta->mapImage().size(), form + " / levels");
        expectReadable(karta->mapImage(), karta->mapTexts(), form + " / levels");
        for (const char* current : {"100", "1000", "10000", "999999999999"})
            for (const char* digits : {"0", "3"}) {
                const QString where = QStringLiteral("%1 / Iз %2, precision %3").arg(form, current, digits);
                karta->EditIz_->setText(QString::fromLatin1(current));
                karta->cmbToch->setCurrentText(QString::fromLatin1(digits));
                if (karta->btnScoreKriv->isEnabled()) {
                    karta->btnScoreKriv->click();
                    expectApart(karta->planTexts(), karta->planImage().size(), where + " / curves");
                    expectReadable(karta->planImage(), karta->planTexts(), where + " / curves", true);
                }
                karta->btnScoreKarta->click();
                expectApart(karta->mapTexts(), karta->mapImage().size(), where + " / cell map");
                expectReadable(karta->mapImage(), karta->mapTexts(), where + " / cell map");
                // Every value written whole (it was «4E5» for 424 800 V) on one line (25 117 V read
                // «251» over «17»): where a cell of 30 pixels has no room for it even in the least
                // font, it stays empty and the note under the map counts it; up to 10 000 A at 0
                // decimals every cell takes its value.
                const int cells = karta->SpinCol->value() * karta->SpinRow->value();
                for (const QString& label : karta->cellLabels())
                    EXPECT_FALSE(label.contains(u'E')) << where.toStdString() << " / cell map: " << label.toStdString();
                EXPECT_EQ(karta->mapTexts().size(), size_t(karta->cellLabels().size())) << where.toStdString() << " / cell map: a value in parts";
                if (const int empty = cells - int(karta->cellLabels().size()); empty > 0) {
                    EXPECT_TRUE(karta->mapNote().contains(QStringLiteral(" %1 из %2 ячеек").arg(empty).arg(cells)))
                        << where.toStdString() << " / cell map: " << empty << " left out, the note «" << karta->mapNote().toStdString() << "»";
                }
                if (QByteArray(current) != "999999999999" && QByteArray(digits) == "0") {
                    EXPECT_EQ(karta->cellLabels().size(), cells) << where.toStdString() << " / cell map: " << karta->mapNote().toStdString();
                }
                expectChartWhole(karta, where + " / diagram");
                for (const char* parameter : {"U/Uз", "U"}) {
                    karta->cmbU->setCurrentText(QString::fromUtf8(parameter));
                    expectLegendWhole(karta, where + " / legend " + QString::fromUtf8(parameter));
                }
                EXPECT_TRUE(rec.boxes().empty()) << where.toStdString() << ": " << rec.texts().join(u'|').toStdString();
                rec.clear();
                shoot(karta, QStringLiteral("%1-%2-%3").arg(forms).arg(QString::fromLatin1(current), QString::fromLatin1(digits)));
            }
        karta->EditIz_->setText(QStringLiteral("100"));
        karta->cmbToch->setCurrentText(QStringLiteral("0"));
        karta->cmbU->setCurrentText(QStringLiteral("U/Uз"));
        expectRoomUsed(karta, form + " / drawn");
        if (forms == 1) {  // the same window for every form
            expectPanesGrow(karta, form);
            // Curves on a plan twice as large: the window grows for them as far as the room goes.
            karta->cmbPlanScale->setCurrentText(QStringLiteral("250"));
            karta->btnScoreKriv->click();
            expectRoomUsed(karta, form + " / curves at 1 : 250");
            karta->cmbPlanScale->setCurrentText(QStringLiteral("500"));
        }
        expectTinyRefused(karta, form);
        expectOneCloseCloses(karta, form);
    }

    // The pictures whole wherever the panes have room for both, whatever the user drew and
    // whether the window is maximised or not: the plan at 1 : 250 (605 px for the usual zone,
    // more than the pane it opens with) before anything is drawn, then a map and the curves where
    // the electrode has them (a device of several has none, and nothing drawn on its plan ever
    // gave the plan its room).
    void walkRoom(TKartaFrm* karta, const QString& form)
    {
        for (const bool maximised : {false, true}) {
            const QString how = form + (maximised ? QStringLiteral(" / maximised") : QStringLiteral(" / normal"));
            if (maximised) {
                // Placed away from the screen's corner, maximised and restored: where it stood, as
                // large as it was (it went to the screen's top-left corner).
                const QRect area = ScreenArea(karta);
                const QMargins frame = WindowFrameMargins(karta);
                const QRect placed = FrameInside(QRect(area.topLeft() + QPoint(area.width() / 8, area.height() / 16),
                                                       (karta->geometry() + frame).size()), area);
                karta->setGeometry(placed - frame);
                walk::settle(karta);
                const QRect before = karta->geometry() + frame;
                karta->showMaximized();
                walk::settle(karta);
                karta->showNormal();
                expectWhereItStood(karta, before, form + " / restored after maximising");
                karta->showMaximized();
            } else {
                // The plan made larger with a map shown: the map's pane scrolled and its last row
                // was cut, the window short of the screen's room.
                karta->btnScoreKarta->click();
                karta->cmbPlanScale->setCurrentText(QStringLiteral("250"));
                expectRoomUsed(karta, how + " / a map shown, then the plan at 1 : 250");
                // The panes shared while a view's bar stood for a moment (the plan's sideways bar
                // as the window grew under a desktop): the next layout gives each its room again.
                if (auto* splitter = karta->findChild<QSplitter*>(QStringLiteral("SplitterHoriz")); splitter && !karta->isMaximized()) {
                    const QList<int> sizes = splitter->sizes();
                    if (sizes.size() == 2 && sizes[1] > 40) splitter->setSizes({sizes[0] + 14, sizes[1] - 14});
                    QApplication::postEvent(karta, new QEvent(QEvent::LayoutRequest));
                    expectRoomUsed(karta, how + " / the panes shared short of the map, laid out again");
                }
                karta->cmbPlanScale->setCurrentText(QStringLiteral("500"));
                karta->ClearMap();
                // A zone typed digit by digit leaves the window as it is (it jumped with every
                // digit); entered, its plan of 760 px takes the room.
                walk::settle(karta);
                const QSize before = karta->size();
                for (const char* typed : {"1", "10", "100"}) {
                    karta->EditA_->setText(QString::fromLatin1(typed));
                    walk::settle(karta);
                    EXPECT_EQ(karta->size(), before) << how.toStdString() << " / А typed to " << typed;
                }
                QTest::keyClick(karta->EditA_, Qt::Key_Return);
                expectRoomUsed(karta, how + " / a zone of 100 m entered");
                karta->EditA_->setText(QStringLiteral("40"));
                QTest::keyClick(karta->EditA_, Qt::Key_Return);
            }
            karta->cmbPlanScale->setCurrentText(QStringLiteral("250"));
            expectRoomUsed(karta, how + " / plan at 1 : 250");
            karta->btnScoreKarta->click();  // the levels' map is of the same size
            expectRoomUsed(karta, how + " / cell map");
            if (karta->btnScoreKriv->isEnabled()) {
                karta->btnScoreKriv->click();
                expectRoomUsed(karta, how + " / curves");
            }
            if (maximised) {
                // A plan chosen larger while maximised: the restored window grows for it, where it
                // stood (it went to the screen's top-left corner).
                karta->cmbPlanScale->setCurrentText(QStringLiteral("200"));
                expectRoomUsed(karta, how + " / plan at 1 : 200");
                karta->showNormal();
                expectRoomUsed(karta, form + " / restored with the plan at 1 : 200");
            }
            karta->cmbPlanScale->setCurrentText(QStringLiteral("500"));
            EXPECT_TRUE(rec.boxes().empty()) << how.toStdString() << ": " << rec.texts().join(u'|').toStdString();
            rec.clear();
        }
    }

    msg::Recorder rec;
    int forms = 0, pictures = 0, measured = 0;
    int crossedTexts = 0, unreadableTexts = 0, roomSteps = 0, roomFaults = 0, refusals = 0, unrefused = 0, closes = 0,
        stillOpen = 0;
};

// Run on the walks' screen and once more on a 1920 x 1080 one (tests/CMakeLists.txt).
class PotentialRoomWalk : public PotentialPicturesWalk {};
// Run on the walks' screen and once more on 1024 x 600 and 1366 x 768 (tests/CMakeLists.txt).
class PotentialSmallScreenWalk : public PotentialPicturesWalk {
protected:
    // The window on the screen as the forms are: its frame in the screen's room, its body not
    // scrolled as a whole, nothing of any page cut or clipped; the plan it opens with whole.
    void expectFits(TKartaFrm* karta, const QString& where)
    {
        walk::settle(karta);
        const QRect frame = karta->geometry() + WindowFrameMargins(karta);
        EXPECT_TRUE(ScreenArea(karta).contains(frame)) << where.toStdString() << ": the frame at " << frame.x() << "," << frame.y()
                                                       << " (" << frame.width() << " x " << frame.height() << ")";
        EXPECT_EQ(ScrolledContent(karta), nullptr) << where.toStdString() << ": the window scrolls as a whole";
        const QStringList cut = walk::clippedTexts(karta) + walk::cutControls(karta);
        EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ": " << cut.join(u'\n').toStdString();
        expectRoomUsed(karta, where);
    }
};

TEST_F(PotentialPicturesWalk, EveryTextReadsWholeAtAnyCurrent)
{
    testsupport::eachPotentialsWindow(rec, [this](const QString& form, TKartaFrm* karta) {
        ++forms;
        walkPictures(karta, form);
    });
    EXPECT_GT(forms, 0);
    EXPECT_TRUE(potentialWalkPainterWarnings.isEmpty()) << potentialWalkPainterWarnings.join(u'|').toStdString();
    std::cout << "[ pictures ] potentials opened from " << forms << " forms: " << pictures << " pictures drawn, "
              << measured << " texts measured, " << crossedTexts << " crossed by a curve, " << unreadableTexts
              << " on a ground they do not read against; " << roomFaults << " windows not using the room; " << unrefused
              << " of " << refusals << " pictures too small to draw not refused; " << stillOpen << " of " << closes
              << " windows still open after one close; " << potentialWalkPainterWarnings.size() << " painter warnings\n";
}

// Opened from a rod in homogeneous soil and from the parallel strips in two-layer soil, whose
// type takes two lines and whose rows are all in use. At 1024 x 600 the window scrolled as a
// whole, its plan in 92 px beside captions standing in one line, its legend and "Закрыть" below
// the screen's edge: it fits as the forms do, its pages scrolling, its captions wrapping. Its diagram
// drawn reads its axes whole (at 1024 x 600 the numbers and the title under it were "...").
TEST_F(PotentialSmallScreenWalk, FitsTheScreenItsPagesScrolling)
{
    const auto which = [](const QString& form) {
        return form.startsWith(QStringLiteral("Вертикальный заземлитель у поверхности земли")) ||
               form.startsWith(QStringLiteral("Параллельно уложенные горизонтальные полосовые электроды в двухслойной земле"));
    };
    testsupport::eachPotentialsWindow(rec, [this](const QString& form, TKartaFrm* karta) {
        ++forms;
        expectFits(karta, form + " / opened");
        EXPECT_EQ(karta->ScrollBox1->horizontalScrollBar()->maximum(), 0) << form.toStdString() << ": the plan scrolls sideways";
        for (int page = 0; page < karta->PageControl1->count(); ++page) {
            karta->PageControl1->setCurrentIndex(page);
            expectFits(karta, form + " / " + karta->PageControl1->tabText(page));
        }
        // The diagram drawn: its axes' numbers and titles read whole.
        for (int page = 0; page < karta->PageControl1->count(); ++page)
            if (karta->PageControl1->tabText(page) == QStringLiteral("Диаграмма")) karta->PageControl1->setCurrentIndex(page);
        // At the largest current its U axis writes the longest numbers, without an exponent, in the
        // room the window has for it.
        for (const char* current : {"100", "999999999999"}) {
            karta->EditIz_->setText(QString::fromLatin1(current));
            karta->btnDiag->click();
            const QString where = form + " / a diagram drawn at Iз " + QString::fromLatin1(current);
            expectFits(karta, where);
            const QStringList cut = potentialWalkChartTextsCut(karta->Chart1);
            EXPECT_TRUE(cut.isEmpty()) << where.toStdString() << ": " << cut.join(u" | ").toStdString();
        }
        karta->EditIz_->setText(QStringLiteral("100"));
        if (const QString shots = qEnvironmentVariable("TOLMAR_SHOTS"); !shots.isEmpty())
            karta->grab().save(QStringLiteral("%1/potentials-diagram-%2.png").arg(shots).arg(forms));
        karta->PageControl1->setCurrentIndex(0);
        karta->btnScoreKarta->click();
        expectFits(karta, form + " / a map drawn");
        EXPECT_TRUE(rec.boxes().empty()) << form.toStdString() << ": " << rec.texts().join(u'|').toStdString();
    }, which);
    EXPECT_EQ(forms, 2);
}

TEST_F(PotentialRoomWalk, PicturesWholeWhereThePanesHaveRoom)
{
    testsupport::eachPotentialsWindow(rec, [this](const QString& form, TKartaFrm* karta) {
        ++forms;
        walkRoom(karta, form);
    });
    EXPECT_GT(forms, 0);
    const QSize screen = QApplication::primaryScreen()->availableSize();
    std::cout << "[ room     ] potentials opened from " << forms << " forms on " << screen.width() << " x " << screen.height()
              << ": " << roomFaults << " of " << roomSteps << " steps not using the room\n";
}

}  // namespace

