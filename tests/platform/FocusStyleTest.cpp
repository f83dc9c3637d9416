// The focus ring stands out on a light and on a dark palette, and without the focus every widget
// looks exactly as the application's own style draws it.
#include "FocusStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Gives the WCAG contrast ratio, from 1 for equal colours to 21 for black against white: (1 +
// 0.05) / (0 + 0.05). The order of the arguments does not matter.
double styleTestContrast(const QColor& a, const QColor& b)
{
    const auto lum = [](const QColor& c) {
        // Undoes the sRGB gamma, since the weights below apply only to linear light.
        const auto ch = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const double la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(FocusStyle, TheRingStandsOutOnALightAndADarkPalette)
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    for (const QPalette& p : {QApplication::palette(), dark}) {
        const QColor ring = FocusColour(p);
        // For the dark Window, luminance is about 0.036, so the ring needs at least 0.335; even a
        // black ring would reach only 1.7.
        EXPECT_GE(styleTestContrast(ring, p.color(QPalette::Window)), 4.5) << ring.name().toStdString();
        EXPECT_GE(styleTestContrast(ring, p.color(QPalette::Base)), 4.5) << ring.name().toStdString();
        // The tightest bound on the dark palette: Highlight has luminance about 0.215, so a
        // lighter ring needs about 0.88.
        EXPECT_GE(styleTestContrast(ring, p.color(QPalette::Highlight)), 3.5) << ring.name().toStdString();
    }
}

TEST(FocusStyle, WithoutTheFocusNothingLooksOtherwise)
{
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_TRUE(proxy);
    // The style under every proxy of the application's.
    QStyle* base = proxy->baseStyle();
    while (auto* under = qobject_cast<QProxyStyle*>(base)) base = under->baseStyle();
    // A separate instance of the same style, with no proxy over it. Declared before the window
    // because setStyle() takes no ownership, so it must outlive the widgets.
    std::unique_ptr<QStyle> own(QStyleFactory::create(base->name()));
    ASSERT_TRUE(own);
    QWidget window;
    auto* l = new QVBoxLayout(&window);
    auto* button = new QPushButton("OK");
    button->setDefault(true);
    auto* tool = new QToolButton;
    tool->setText("W");
    tool->setAutoRaise(true);
    auto* combo = new QComboBox;
    combo->addItem("100");
    combo->setFrame(false);
    auto* table = new QTableWidget(2, 2);
    // Gives the table a current cell, which a style may mark even without focus.
    table->setCurrentCell(1, 1);
    auto* tabs = new QTabBar;
    tabs->addTab("Условия");
    tabs->addTab("Таблица");
    const QList<QWidget*> widgets{button, tool, combo, new QLineEdit("2"), table, tabs};
    for (QWidget* w : widgets) l->addWidget(w);
    window.show();
    for (QWidget* w : widgets) {
        // Must be grabbed before the style is swapped, while the application's proxy still draws
        // the widget.
        const QImage ours = w->grab().toImage();
        w->setStyle(own.get());
        // A widget's style does not pass to its children, so the table's viewport and headers need
        // it set too.
        for (QWidget* child : w->findChildren<QWidget*>()) child->setStyle(own.get());
        EXPECT_TRUE(w->grab().toImage() == ours) << w->metaObject()->className();
        // Null returns the widget to the application's style.
        w->setStyle(nullptr);
        for (QWidget* child : w->findChildren<QWidget*>()) child->setStyle(nullptr);
    }
}
