/*
 * Measures the text a widget shows against the width it has for it, and appends one readable line
 * to the caller's list per shortfall. The four cut functions share one signature, take any widget
 * and return silently when it is not their kind, so a walk over a window can hand them every
 * child. Fields and cells add to one running count and text-axis labels to another, which lets a
 * caller see that something was really measured. An empty list alone does not show that.
 */
#include "NumberRoom.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <algorithm>
#include <cmath>

namespace walk {
namespace {

int numberRoomMeasured = 0;
int numberRoomLabels = 0;

// A number, also one written beyond the range of a double ("1,79769313486232E308"): it reads
// whole or not as any other.
bool numberRoomShowsNumber(const QString& text)
{
    // The decimal sign is a comma, and digits may be missing on one side of it: "12," and ",5"
    // match, while "0.5" and "5 m" do not.
    static const QRegularExpression written(QStringLiteral("^\\s*[-+]?(\\d+,?\\d*|,\\d+)([eE][-+]?\\d+)?\\s*$"));
    return written.match(text).hasMatch();
}

}  // namespace

void cutNumber(QWidget* w, QStringList& out)
{
    QString text;
    int room = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // An edit inside a combo box is left to the combo's own branch, which would otherwise
        // count the same number twice.
        if (qobject_cast<QComboBox*>(edit->parentWidget()) || edit->echoMode() != QLineEdit::Normal) return;
        text = edit->text();
        if (!numberRoomShowsNumber(text)) return;
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        // A frameless edit gets width 0, so the style takes no border off its contents.
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        // The style option knows nothing of the edit's text margins, so they come off by hand.
        room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).width() - 4 -
               edit->textMargins().left() - edit->textMargins().right();
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        text = combo->currentText();
        if (!numberRoomShowsNumber(text)) return;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        // The style may lay out the edit field differently for an editable combo, so this is set
        // before the rectangle is asked for.
        opt.editable = combo->isEditable();
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width() - 2;
    } else {
        return;
    }
    if (!numberRoomShowsNumber(text)) return;
    ++numberRoomMeasured;
    const int need = QFontMetrics(w->font()).horizontalAdvance(text);
    // One pixel of tolerance: with a room of 40, a need of 41 passes and 42 is reported.
    if (need > room + 1)
        out << QStringLiteral("%1 «%2»: %3 px in %4 px").arg(w->objectName(), text).arg(need).arg(room);
}

namespace {

void numberRoomCells(QWidget* w, QStringList& out, bool numbersOnly)
{
    auto* table = qobject_cast<QTableView*>(w);
    if (!table || !table->model()) return;
    const QAbstractItemModel* model = table->model();
    // What a cell's margins and the grid line take of its column's width.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) +
                        (table->showGrid() ? 1 : 0);
    const QFontMetricsF metrics(table->font());
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString text = model->index(r, c).data().toString();
            if (text.isEmpty() || (numbersOnly && !numberRoomShowsNumber(text))) continue;
            // With numbersOnly false, texts that are not numbers add to this count too.
            ++numberRoomMeasured;
            // Rounded up before the margins are added: a text 40.2 px wide counts as 41.
            const int need = int(std::ceil(metrics.horizontalAdvance(text))) + margins;
            if (need > table->columnWidth(c))
                out << QStringLiteral("%1 [%2, %3] «%4»: %5 px in %6 px")
                           .arg(table->objectName())
                           .arg(r)
                           .arg(c)
                           .arg(text)
                           .arg(need)
                           .arg(table->columnWidth(c));
        }
}

}  // namespace

void cutNumberCells(QWidget* w, QStringList& out) { numberRoomCells(w, out, true); }
void cutCellTexts(QWidget* w, QStringList& out) { numberRoomCells(w, out, false); }

void cutAxisLabels(QWidget* w, QStringList& out)
{
    auto* view = qobject_cast<QChartView*>(w);
    if (!view || !view->chart() || !view->scene()) return;
    const QChart* chart = view->chart();
    // In the chart's own coordinates, yet compared below with scene rectangles, so the chart has
    // to sit at the scene's origin.
    const QRectF edge = chart->rect();
    QList<const QGraphicsTextItem*> texts;
    // Hidden items are dropped here, so an axis label the chart has hidden is later reported as
    // not shown whole.
    for (const QGraphicsItem* item : view->scene()->items())
        if (auto* t = dynamic_cast<const QGraphicsTextItem*>(item); t && t->isVisible() && !t->toPlainText().isEmpty())
            texts << t;
    const QString name = view->objectName();
    for (const QGraphicsTextItem* t : texts) {
        const QString text = t->toPlainText();
        if (text.endsWith(QLatin1String("...")) || text.endsWith(QChar(0x2026)))
            out << QStringLiteral("%1: a label cut to «%2»").arg(name, text);
    }
    // A text axis shows each of its labels whole, the labels of one axis apart and on the chart.
    for (QAbstractAxis* axis : chart->axes()) {
        // Axes of other kinds get only the ellipsis check above.
        auto* categories = qobject_cast<QCategoryAxis*>(axis);
        if (!categories) continue;
        QList<QRectF> shown;
        for (const QString& label : categories->categoriesLabels()) {
            ++numberRoomLabels;
            // The text read back gives a no-break space (the left numbers' padding) as a space.
            const QString plain = QString(label).replace(QChar(0xA0), u' ');
            // Labels are matched by text alone and the first equal item wins.
            const auto item = std::find_if(texts.begin(), texts.end(), [&plain](const QGraphicsTextItem* t) {
                return t->toPlainText() == plain;
            });
            const QString visible = QString(label).remove(QChar(0x200B)).remove(QChar(0xA0));
            if (item == texts.end()) {
                out << QStringLiteral("%1: the label «%2» is not shown whole").arg(name, visible);
                // Without an item there is no rectangle to test against the edge or the
                // neighbours.
                continue;
            }
            const QRectF rect = (*item)->sceneBoundingRect();
            if (rect.left() < edge.left() - 0.5 || rect.right() > edge.right() + 0.5)
                out << QStringLiteral("%1: the label «%2» beyond the chart's edge").arg(name, visible);
            // Only earlier labels of the same axis are compared, so an overlapping pair is
            // reported once, under the later label.
            for (const QRectF& other : shown)
                if (other.intersects(rect))
                    out << QStringLiteral("%1: the label «%2» over its neighbour").arg(name, visible);
            shown << rect;
        }
    }
}

int axisLabelsMeasured() { return numberRoomLabels; }

int numbersMeasured() { return numberRoomMeasured; }
// Leaves the axis label count as it is; that one runs on for the whole process.
void resetNumbersMeasured() { numberRoomMeasured = 0; }

}  // namespace walk
