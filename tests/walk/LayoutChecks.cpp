#include "LayoutChecks.h"

#include "Canvas.h"
#include "CanvasVectors.h"

#include "SpinStep.h"
#include "WindowWalk.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QGridLayout>
#include <QGroupBox>
#include <QStackedWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace walk {

namespace layoutparts {

// Spin buttons stand this close to one another (a grid's spacing is 6 px), and the first this
// close to its field (a field narrower than its column leaves a little more).
constexpr int kSpinGap = 10;
constexpr int kFieldGap = 20;
// Labels of one column start within this of one another.
constexpr int kColumnSlack = 24;

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint()), w->size()); }

QString named(const QWidget* w)
{
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

bool isField(const QWidget* w)
{
    if (qobject_cast<const QComboBox*>(w)) return true;
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QComboBox*>(w->parentWidget());
}

// The field's spin buttons as they show beside it, left to right (a count edit holds its own).
QList<TSpinButton*> spinsOf(const QWidget* field)
{
    QList<TSpinButton*> spins;
    for (TSpinButton* s : field->window()->findChildren<TSpinButton*>())
        if (s->FocusControl() == field && s->isVisible() && !field->isAncestorOf(s)) spins << s;
    std::sort(spins.begin(), spins.end(), [](const TSpinButton* a, const TSpinButton* b) { return inWindow(a).x() < inWindow(b).x(); });
    return spins;
}

void checkSpinsBeside(QWidget* w, QStringList& out)
{
    if (!isField(w) || !w->isVisible()) return;
    const QList<TSpinButton*> spins = spinsOf(w);
    if (spins.isEmpty()) return;
    const QRect field = inWindow(w);
    QRect before = field;
    QList<int> gaps;
    bool beside = true;
    for (const TSpinButton* s : spins) {
        const QRect at = inWindow(s);
        beside = beside && at.center().y() >= field.top() && at.center().y() <= field.bottom();
        gaps << at.left() - before.right() - 1;
        before = at;
    }
    const QList<int> between = gaps.mid(1);
    const auto [narrowest, widest] = std::minmax_element(between.cbegin(), between.cend());
    const bool even = between.isEmpty() || (*narrowest >= 0 && *widest <= kSpinGap && *widest - *narrowest <= 1);
    if (beside && even && gaps.first() >= 0 && gaps.first() <= kFieldGap) return;
    QStringList shown;
    for (const int g : gaps) shown << QString::number(g);
    out << QStringLiteral("%1: its %2 spin buttons stand %3 px apart%4")
               .arg(named(w))
               .arg(spins.size())
               .arg(shown.join(u'/'), beside ? QString() : QStringLiteral(", not on its row"));
}

// A field and the label left of it on its row, in the window's coordinates.
struct LabelledField {
    const QWidget* field = nullptr;
    const QLabel* label = nullptr;
    QRect fieldAt, labelAt;
};

std::optional<LabelledField> labelled(const QWidget* field)
{
    if (!isField(field) || !field->isVisible() || !field->parentWidget()) return std::nullopt;
    LabelledField row{field, nullptr, inWindow(field), {}};
    for (const QLabel* l : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!l->isVisible() || l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
        const QRect at = inWindow(l);
        if (at.right() >= row.fieldAt.left() || at.center().y() < row.fieldAt.top() || at.center().y() > row.fieldAt.bottom())
            continue;
        if (!row.label || at.right() > row.labelAt.right()) {
            row.label = l;
            row.labelAt = at;
        }
    }
    if (!row.label) return std::nullopt;
    return row;
}

// The box a field stands in: the nearest frame, group box, tab page or frame of the program's
// own around it; the rows of one column share it.
const QWidget* boxOf(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->isWindow() || qobject_cast<const QGroupBox*>(p) || qobject_cast<const QStackedWidget*>(p->parentWidget()) ||
            !QByteArray(p->metaObject()->className()).startsWith('Q'))
            return p;
        if (const auto* f = qobject_cast<const QFrame*>(p); f && f->frameShape() != QFrame::NoFrame) return p;
        if (p->objectName() == QLatin1String("qt_scrollarea_viewport")) return p;
    }
    return nullptr;
}

void checkRowLinedUp(QWidget* w, QStringList& out)
{
    const std::optional<LabelledField> row = labelled(w);
    // A result's caption in bold sets its row apart from the inputs above it.
    if (!row || row->label->font().bold()) return;
    // The labelled field just above in the same column: labels starting together, no more than
    // a row between them, and no field between them where the row stands (a row of another
    // arrangement: a value under its caption).
    std::optional<LabelledField> above;
    QList<QRect> controls;  // a row of other controls between two rows parts them
    for (const QWidget* other : w->window()->findChildren<QWidget*>()) {
        if (other == w || !other->isVisible() || other->isWindow()) continue;
        if (isField(other) || qobject_cast<const QAbstractButton*>(other)) controls << inWindow(other);
        if (!isField(other)) continue;
        const std::optional<LabelledField> o = labelled(other);
        if (!o || o->fieldAt.bottom() >= row->fieldAt.top() || o->label->font().bold() || boxOf(other) != boxOf(w)) continue;
        if (std::abs(o->labelAt.left() - row->labelAt.left()) > kColumnSlack) continue;
        if (!above || o->fieldAt.bottom() > above->fieldAt.bottom()) above = o;
    }
    if (!above || row->fieldAt.top() - above->fieldAt.bottom() > 5 * row->fieldAt.height() / 2) return;
    for (const QRect& c : controls)
        if (c.center().y() > above->fieldAt.bottom() && c.center().y() < row->fieldAt.top() &&
            c.left() <= std::max(row->fieldAt.right(), above->fieldAt.right()) && c.right() >= row->labelAt.left())
            return;
    const int offset = row->fieldAt.left() - above->fieldAt.left();
    if (std::abs(offset) > 1) {
        out << QStringLiteral("%1 «%2» stands %3 px %4 of %5 «%6» above it")
                   .arg(named(w), row->label->text().left(50))
                   .arg(std::abs(offset))
                   .arg(offset > 0 ? QStringLiteral("right") : QStringLiteral("left"))
                   .arg(named(above->field), above->label->text().left(50));
        return;
    }
    // Its spin buttons under those of the row above, one by one.
    const QList<TSpinButton*> own = spinsOf(w), upper = spinsOf(above->field);
    for (qsizetype i = 0; i < std::min(own.size(), upper.size()); ++i)
        if (const int apart = inWindow(own[i]).left() - inWindow(upper[i]).left(); std::abs(apart) > 1) {
            out << QStringLiteral("%1 «%2»: its spin button %3 stands %4 px off %5 above it")
                       .arg(named(w), row->label->text().left(50), own[i]->objectName())
                       .arg(apart)
                       .arg(upper[i]->objectName());
            return;
        }
}

void checkCaptionWhole(QWidget* w, QStringList& out)
{
    auto* box = qobject_cast<QCheckBox*>(w);
    if (!box || !box->parentWidget()) return;
    const QRect at = inWindow(box);
    // The label next to the right on the box's row.
    const QLabel* next = nullptr;
    QRect nextAt;
    for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = inWindow(l);
        if (!l->isVisible() || r.left() < at.left() + box->sizeHint().width() - 2 || r.center().y() < at.top() ||
            r.center().y() > at.bottom())
            continue;
        if (!next || r.left() < nextAt.left()) {
            next = l;
            nextAt = r;
        }
    }
    const QString text = next ? next->text().trimmed() : QString();
    if (text.isEmpty() || !text.front().isLower()) return;
    const int gap = nextAt.left() + next->contentsRect().left() - (at.left() + box->sizeHint().width());
    out << QStringLiteral("%1 «%2» goes on in %3 «%4», %5 px after it")
               .arg(named(box), box->text(), named(next), text)
               .arg(gap);
}

// A caption with a run of spaces inside ("элемента             (длина контура)"), set apart
// as a fixed-width screen once lined it up; and a caption alone on a row between the rows of an
// input column, naming nothing there.
void checkCaptionTidy(QWidget* w, QStringList& out)
{
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->isVisible() || !label->pixmap().isNull() || Qt::mightBeRichText(label->text())) return;
    const QString text = label->text().trimmed();
    if (text.isEmpty()) return;
    static const QRegularExpression run(QStringLiteral("\\S {3,}\\S"));
    bool names = false;  // a field's caption, left of it on its row
    for (const QWidget* f : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        names = names || (isField(f) && f->isVisible() && f->x() > label->x() && f->geometry().top() <= label->geometry().center().y() &&
                          label->geometry().center().y() <= f->geometry().bottom());
    if (names && run.match(text).hasMatch()) out << QStringLiteral("%1 «%2» holds a run of spaces").arg(named(label), text);
    auto* grid = label->parentWidget() && label->parentWidget()->layout()
                     ? qobject_cast<QGridLayout*>(label->parentWidget()->layout())
                     : nullptr;
    const int at = grid ? grid->indexOf(label) : -1;
    if (at < 0) return;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    // What the grid shows on a row: whether a field stands there, and whether anything but the label.
    const auto onRow = [grid, label](int r, bool fieldsOnly) {
        for (int i = 0; i < grid->count(); ++i) {
            QWidget* other = grid->itemAt(i)->widget();
            int rr = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(i, &rr, &c, &rs, &cs);
            if (!other || other == label || !other->isVisible() || r < rr || r >= rr + rs) continue;
            if (!fieldsOnly || isField(other)) return true;
        }
        return false;
    };
    if (!onRow(row, false) && onRow(row - 1, true) && onRow(row + 1, true))
        out << QStringLiteral("%1 «%2» stands alone between the rows of an input column").arg(named(label), text);
}

// The parts of an SVG drawing: its opening tag, and every shape or text in the order it is drawn,
// each inside the groups that hold it.
struct SvgParts {
    QString head;
    QStringList elements;
    QStringList texts;  // the text of each element that is a <text>, empty for the others
};

SvgParts svgParts(const QString& source)
{
    SvgParts parts;
    QXmlStreamReader xml(source);
    // The reader may have read a character past a tag: a tag ends at the last '>' it read.
    const auto tagEnd = [&] { return source.lastIndexOf(u'>', xml.characterOffset() - 1) + 1; };
    const auto tagStart = [&](qsizetype end) { return source.lastIndexOf(u'<', end - 1); };
    QStringList groups;  // the opening tags of the groups around what is read
    qsizetype start = -1;
    int depth = 0, shapeDepth = 0;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const qsizetype end = tagEnd();
            if (depth == 1) {
                parts.head = source.left(end);
            } else if (start < 0 && xml.name() == QLatin1String("g")) {
                groups << source.mid(tagStart(end), end - tagStart(end));
            } else if (start < 0) {
                start = tagStart(end);
                shapeDepth = depth;
                text.clear();
            }
        } else if (xml.isCharacters() && start >= 0) {
            text += xml.text();
        } else if (xml.isEndElement()) {
            if (start >= 0 && depth == shapeDepth) {
                parts.elements << groups.join(QString()) + source.mid(start, tagEnd() - start) +
                                      QStringLiteral("</g>").repeated(groups.size());
                parts.texts << (xml.name() == QLatin1String("text") ? text.simplified() : QString());
                start = -1;
            } else if (start < 0 && xml.name() == QLatin1String("g") && !groups.isEmpty()) {
                groups.removeLast();
            }
            --depth;
        }
    }
    return parts;
}

QImage renderSvg(const SvgParts& parts, qsizetype first, qsizetype count, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer((parts.head + parts.elements.mid(first, count).join(QString()) + QStringLiteral("</svg>")).toUtf8());
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace layoutparts

QStringList spinsApart(QWidget* window) { return onEveryPage(window, layoutparts::checkSpinsBeside); }

QStringList rowsOffset(QWidget* window) { return onEveryPage(window, layoutparts::checkRowLinedUp); }

QStringList splitCaptions(QWidget* window) { return onEveryPage(window, layoutparts::checkCaptionWhole); }

QStringList untidyCaptions(QWidget* window) { return onEveryPage(window, layoutparts::checkCaptionTidy); }

QStringList coveredPictureTexts(const QString& svgFile)
{
    using namespace layoutparts;
    QStringList out;
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly)) return {svgFile + QStringLiteral(": not read")};
    const SvgParts parts = svgParts(QString::fromUtf8(file.readAll()));
    const QString name = QFileInfo(svgFile).fileName();
    // At twice its size, for strokes fine enough to count.
    const QSize size = QSvgRenderer((parts.head + QStringLiteral("</svg>")).toUtf8()).defaultSize() * 2;
    const QImage whole = renderSvg(parts, 0, parts.elements.size(), size);
    for (qsizetype i = 0; i < parts.elements.size(); ++i) {
        const QString& text = parts.texts[i];
        if (text.isEmpty()) continue;
        if (text.endsWith(u',')) out << QStringLiteral("%1: «%2» ends in a comma").arg(name, text);
        // The text's own strokes, and how many of them the drawing after it paints over: changed
        // where something after it is drawn (a font cache warmed by other windows may shade the
        // text itself a little differently from one rendering to the next).
        const QImage alone = renderSvg(parts, i, 1, size);
        const QImage upToIt = renderSvg(parts, 0, i + 1, size);
        const QImage after = renderSvg(parts, i + 1, parts.elements.size() - i - 1, size);
        int ink = 0, covered = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                if (qAlpha(alone.pixel(x, y)) < 128) continue;
                ++ink;
                covered += whole.pixel(x, y) != upToIt.pixel(x, y) && qAlpha(after.pixel(x, y)) > 0;
            }
        // A dimension line brushing a letter (6 % of VertNas's «D») reads well; a shape over a
        // word or a line through a letter does not.
        if (covered * 10 > ink)
            out << QStringLiteral("%1: «%2» covered by what is drawn after it, %3 % of its strokes")
                       .arg(name, text)
                       .arg(covered * 100 / std::max(ink, 1));
    }
    return out;
}

namespace layoutparts {

// The texts of a drawing with the transform that takes each onto the picture, those of drawings
// copied in too.
void collectPlacedTexts(const draw::vec::Drawing& d, const QTransform& onto, QList<QPair<QString, QRectF>>& out)
{
    for (const draw::vec::Op& op : d.ops) {
        if (const auto* t = std::get_if<draw::vec::Text>(&op)) {
            const QRectF ink = QFontMetricsF(t->font).tightBoundingRect(t->text).translated(t->baseline);
            out.append({t->text, onto.mapRect(ink)});
        } else if (const auto* placed = std::get_if<draw::vec::Placed>(&op); placed && placed->drawing) {
            collectPlacedTexts(*placed->drawing, placed->transform * onto, out);
        }
    }
}

}  // namespace layoutparts

QStringList picturePassingTexts(const QString& svgFile)
{
    using namespace layoutparts;
    QFile file(svgFile);
    if (!file.open(QIODevice::ReadOnly)) return {svgFile + QStringLiteral(": not read")};
    const SvgParts parts = svgParts(QString::fromUtf8(file.readAll()));
    const QString name = QFileInfo(svgFile).fileName();
    QStringList out;
    for (qsizetype i = 0; i < parts.elements.size(); ++i) {
        if (parts.texts[i].isEmpty()) continue;
        // The text alone over its view box and a margin of half the box round it, two pixels a unit.
        QSvgRenderer renderer((parts.head + parts.elements[i] + QStringLiteral("</svg>")).toUtf8());
        const QRectF box = renderer.viewBoxF();
        const double margin = std::max(box.width(), box.height()) / 2;
        renderer.setViewBox(box.adjusted(-margin, -margin, margin, margin));
        QImage image(((box.size() + QSizeF(2 * margin, 2 * margin)) * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            renderer.render(&painter);
        }
        const QRect inside(QPointF(margin * 2, margin * 2).toPoint(), (box.size() * 2).toSize());
        int beyond = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) beyond += qAlpha(image.pixel(x, y)) >= 128 && !inside.contains(x, y);
        if (beyond > 0) out << QStringLiteral("%1: «%2» leaves the picture, %3 px of its strokes").arg(name, parts.texts[i]).arg(beyond);
    }
    return out;
}

QStringList drawingPassingTexts(const draw::Bitmap& bm, const QString& name)
{
    const auto vectors = draw::vectorsOf(bm);
    if (!vectors) return {};
    QList<QPair<QString, QRectF>> texts;
    layoutparts::collectPlacedTexts(*vectors, QTransform(), texts);
    const QRectF picture(0, 0, bm.width(), bm.height());
    QStringList out;
    for (const auto& [text, ink] : std::as_const(texts))
        if (!text.trimmed().isEmpty() && !picture.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
            out << QStringLiteral("%1: «%2» at %3; %4 to %5; %6 leaves the picture of %7 x %8")
                       .arg(name, text)
                       .arg(ink.left()).arg(ink.top()).arg(ink.right()).arg(ink.bottom())
                       .arg(bm.width()).arg(bm.height());
    return out;
}

}  // namespace walk
