#pragma once
// The width of many short texts (numbers, table cells) summed from their characters' advances,
// each ASCII advance measured once: no kerning widens such a text, so the sum bounds its width and
// only a text that may be the widest needs measuring whole.
#include <QFontMetricsF>
#include <QString>
#include <array>

class TextAdvances {
public:
    explicit TextAdvances(const QFontMetricsF& metrics);
    qreal sum(const QString& text);

private:
    QFontMetricsF metrics_;
    std::array<qreal, 128> ascii_;
};
