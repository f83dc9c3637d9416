#include "FocusStyle.h"

#include "MenuItemLines.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace {

// WCAG 2 relative luminance and contrast ratio.
double focusLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double focusContrast(const QColor& a, const QColor& b)
{
    const double la = focusLuminance(a), lb = focusLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool hasFocusState(const QStyleOption* opt) { return opt && (opt->state & QStyle::State_HasFocus); }

// The line edit of a spin box or a combo box: its owner draws the ring.
bool partOfInput(const QWidget* w)
{
    const QWidget* owner = w ? w->parentWidget() : nullptr;
    return qobject_cast<const QAbstractSpinBox*>(owner) || qobject_cast<const QComboBox*>(owner);
}

const char* const kRingedTable = "focusStyleRingedTable";

// A text box or a reading area: a scroll area that is no table (a table shows the focus on its
// cell), or a table ringed as a whole.
bool framedReading(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) &&
           (!qobject_cast<const QAbstractItemView*>(w) || w->property(kRingedTable).toBool());
}

class FocusStyle : public QProxyStyle {
public:
    explicit FocusStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric pm, const QStyleOption* opt, const QWidget* w) const override
    {
        // The whole ring in a ringed table's frame, as round a field: within a frame of one pixel
        // the viewport would cover the ring's inner half.
        if (pm == PM_DefaultFrameWidth && w && w->property(kRingedTable).toBool())
            return std::max(2, QProxyStyle::pixelMetric(pm, opt, w));
        return QProxyStyle::pixelMetric(pm, opt, w);
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        // Qt's own styles draw it faintly, and only once a key has moved the focus.
        if (pe == PE_FrameFocusRect) {
            DrawFocusRing(p, opt->rect, opt->palette);
            return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        if (pe == PE_PanelLineEdit && hasFocusState(opt) && !partOfInput(w)) DrawFocusRing(p, opt->rect, opt->palette);
    }

    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override
    {
        QProxyStyle::drawControl(ce, opt, p, w);
        if (!hasFocusState(opt)) return;
        // Fusion shows a focused button or tab only by a lighter outline or none at all.
        if (ce == CE_PushButton) DrawFocusRing(p, subElementRect(SE_PushButtonFocusRect, opt, w), opt->palette);
        if (ce == CE_TabBarTabLabel) DrawFocusRing(p, opt->rect.adjusted(2, 2, -2, -2), opt->palette);
        if (ce == CE_ShapedFrame && framedReading(w)) DrawFocusRing(p, opt->rect, opt->palette);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p, const QWidget* w) const override
    {
        if (cc == CC_ToolButton && hasFocusState(opt)) {
            // Round the button's edge, clear of its small icon (the style's own rect lies over it).
            if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(opt)) {
                QStyleOptionToolButton plain = *tool;
                plain.state &= ~State_HasFocus;
                QProxyStyle::drawComplexControl(cc, &plain, p, w);
                DrawFocusRing(p, opt->rect, opt->palette);
                return;
            }
        }
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        if ((cc == CC_ComboBox || cc == CC_SpinBox) && hasFocusState(opt)) DrawFocusRing(p, opt->rect, opt->palette);
    }
};

}  // namespace

QColor FocusColour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // Mixed with black (with white on a dark palette) step by step, as far as it must go.
    const QColor end = focusLuminance(window) < 0.3 ? QColor(Qt::white) : QColor(Qt::black);
    QColor c = highlight;
    for (int step = 1; step <= 20; ++step) {
        if (focusContrast(c, window) >= 4.5 && focusContrast(c, base) >= 4.5 && focusContrast(c, highlight) >= 4.0) break;
        const double t = step / 20.0;
        c = QColor::fromRgbF(highlight.redF() * (1 - t) + end.redF() * t, highlight.greenF() * (1 - t) + end.greenF() * t,
                             highlight.blueF() * (1 - t) + end.blueF() * t);
    }
    return c;
}

void DrawFocusRing(QPainter* p, const QRect& r, const QPalette& palette, const QColor& colour)
{
    if (r.width() < 6 || r.height() < 6) return;
    const QColor c = colour.isValid() ? colour : FocusColour(palette);
    constexpr int width = 2;
    p->fillRect(QRect(r.left(), r.top(), r.width(), width), c);
    p->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
    p->fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), c);
    p->fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), c);
}

void RingTableWithFocus(QAbstractItemView* table)
{
    table->setProperty(kRingedTable, true);
    table->setFrameStyle(table->frameStyle());  // the frame's width again, with room for the ring
}

void InstallFocusStyle()
{
    // Its base is the application's own style, its menu items kept within the screen; the
    // application owns it from here.
    QApplication::setStyle(new FocusStyle(NewMenuItemLinesStyle()));
}
