/*
 * A proxy style that steps in at two points, when a menu item is measured and when it is drawn.
 * Both ask the same helper to break the caption, and the result depends only on the item, its font
 * metrics and the screen, so the height reserved matches the lines painted. An empty list from the
 * helper, or an option that is no menu item, passes the call to the base style unchanged.
 */
#include "MenuItemLines.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QStringList>
#include <QStyleOption>
#include <QWidget>

namespace {

class MenuItemLinesStyle : public QProxyStyle {
public:
    explicit MenuItemLinesStyle(QStyle* base) : QProxyStyle(base) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& contents, const QWidget* w) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
        const QStringList lines = item ? linesOf(*item, w) : QStringList();
        if (type != CT_MenuItem || lines.size() < 2) return QProxyStyle::sizeFromContents(type, opt, contents, w);
        int wide = 0;
        for (const QString& line : lines) wide = std::max(wide, item->fontMetrics.horizontalAdvance(line));
        // The base style adds its margins around the widest line for one row, then the height is
        // multiplied: 3 lines of 22 pixels make 66.
        const QSize one = QProxyStyle::sizeFromContents(type, opt, QSize(wide, contents.height()), w);
        return {one.width(), one.height() * int(lines.size())};
    }

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt);
        const QStringList lines = ce == CE_MenuItem && item ? linesOf(*item, w) : QStringList();
        if (lines.size() < 2) return QProxyStyle::drawControl(ce, opt, p, w);
        // Each line in its band of the item, as the style draws a one-line item there.
        QStyleOptionMenuItem band = *item;
        const int n = int(lines.size());
        for (int i = 0; i < n; ++i) {
            // Both edges are computed from the full height, so rounding leaves no gap: 67 pixels
            // over 3 lines give bands of 22, 22 and 23.
            const int top = opt->rect.top() + opt->rect.height() * i / n;
            const int bottom = opt->rect.top() + opt->rect.height() * (i + 1) / n;
            band.rect = QRect(opt->rect.left(), top, opt->rect.width(), bottom - top);
            band.text = lines[i];
            QProxyStyle::drawControl(ce, &band, p, w);
        }
    }

private:
    // The caption's lines: one where it fits the screen's room beside the menu's frame and the
    // item's own margins, else broken between words as far as that room goes.
    QStringList linesOf(const QStyleOptionMenuItem& item, const QWidget* w) const
    {
        // A tab sets off the shortcut column, so such a caption is not split.
        if (item.menuItemType != QStyleOptionMenuItem::Normal || item.text.contains(u'\t') || item.text.isEmpty())
            return {};
        const QScreen* screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!screen) return {};
        const int frame = 2 * (pixelMetric(PM_MenuPanelWidth, nullptr, w) + pixelMetric(PM_MenuHMargin, nullptr, w));
        // Zero-width contents leave just the item's margins. The qualified call matters: the
        // override would call linesOf again without end.
        const int margins = QProxyStyle::sizeFromContents(CT_MenuItem, &item, QSize(0, item.fontMetrics.height()), w).width();
        const int room = screen->availableGeometry().width() - frame - margins - 8;
        const QFontMetrics& fm = item.fontMetrics;
        if (room <= 0 || fm.horizontalAdvance(item.text) <= room) return {};
        QStringList lines;
        QString line;
        for (const QString& word : item.text.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // The check for an empty line keeps a first word wider than the room from putting a
            // blank line above it.
            if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
        return lines;
    }
};

}  // namespace

// The proxy takes ownership of `base`; the returned style has no parent, so the caller owns it.
QProxyStyle* NewMenuItemLinesStyle(QStyle* base) { return new MenuItemLinesStyle(base); }
