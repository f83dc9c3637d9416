// Every calculation form's order adds up from its own numbers: a line that combines the parts
// (Rо = Rв*Rг / (Rв+Rг), Rв = rв / (Nв*Kив), Rг = rг / Kиг) gives the result it shows, at the
// defaults and with every soil a hundredth and fifty times as resistive. The parts are written
// with at least 4 significant digits, so only the shown result's own rounding is left.
#include "CalcForm.h"
#include "NumText.h"
#include "RegisteredFormWalk.h"
#include "ResistivityLayers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Half a unit of the last digit of a number's text.
double orderSumsHalfDigit(const QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    return 0.5 * std::pow(10.0, -(comma < 0 ? 0 : text.size() - comma - 1));
}

struct OrderSum {
    QRegularExpression pattern;
    std::function<double(const QRegularExpressionMatch&)> value;  // from the parts' numbers
};

double orderSumsNumber(const QRegularExpressionMatch& m, int i) { return num::parseOr(m.captured(i), 0); }

const QList<OrderSum>& orderSums()
{
    static const QString n = QStringLiteral("(\\d+(?:,\\d+)?)");
    static const QList<OrderSum> sums{
        {QRegularExpression(QStringLiteral("= %1\\*%1 / \\(\\1\\+\\2\\) = %1 Ом").arg(n)),
         [](const QRegularExpressionMatch& m) {
             const double a = orderSumsNumber(m, 1), b = orderSumsNumber(m, 2);
             return a * b / (a + b);
         }},
        {QRegularExpression(QStringLiteral("= %1 / \\(%1 ?\\* ?%1\\) = %1 Ом").arg(n)),
         [](const QRegularExpressionMatch& m) {
             return orderSumsNumber(m, 1) / (orderSumsNumber(m, 2) * orderSumsNumber(m, 3));
         }},
        {QRegularExpression(QStringLiteral("= %1 / %1 = %1 Ом").arg(n)),
         [](const QRegularExpressionMatch& m) { return orderSumsNumber(m, 1) / orderSumsNumber(m, 2); }},
    };
    return sums;
}

// The order's lines that combine parts, each checked; the count of them.
int checkOrderSums(TCalcForm* form)
{
    int checked = 0;
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) {
        for (const QString& line : memo->toPlainText().split(u'\n')) {
            for (const OrderSum& sum : orderSums()) {
                const QRegularExpressionMatch m = sum.pattern.match(line);
                if (!m.hasMatch()) continue;
                const QString shown = m.captured(m.lastCapturedIndex());
                const double got = sum.value(m), result = num::parseOr(shown, 0);
                // The shown result's rounding, and 4 significant digits of the parts.
                EXPECT_NEAR(got, result, orderSumsHalfDigit(shown) + 5e-4 * std::fabs(got)) << line.toStdString();
                ++checked;
                break;
            }
        }
    }
    return checked;
}

class OrderSumsWalk : public RegisteredFormWalk {};

TEST_P(OrderSumsWalk, TheOrderAddsUpFromItsOwnNumbers)
{
    QLineEdit* result = form->resultField();
    ASSERT_TRUE(result);
    const auto calculate = [&] {
        rec.clear();
        form->Calculate(true);
        return !result->text().isEmpty();
    };
    ResistivityLayers layers(form);
    if (!calculate()) {
        layers.give();
        if (!calculate()) GTEST_SKIP() << "the defaults do not calculate";
    }
    layers.keep();
    if (checkOrderSums(form) == 0) GTEST_SKIP() << "no line combines parts";

    const QList<QPair<QLineEdit*, QString>> inputs = soilResistivityInputs(form);
    for (const double factor : {0.01, 50.0}) {
        SCOPED_TRACE(text.toStdString() + " ×" + std::to_string(factor));
        for (const auto& [edit, base] : inputs) edit->setText(resistivityScaled(base, factor));
        layers.scale(factor);
        if (calculate()) checkOrderSums(form);
    }
    form->close();
}

INSTANTIATE_TEST_SUITE_P(Registered, OrderSumsWalk, ::testing::Range(1, 81), registeredFormName);

}  // namespace
