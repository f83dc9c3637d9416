#include "NormRelation.h"

#include "NumText.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace norms {

namespace {

// The installation's relation cancels Rсущ − Rдоп: near Rдоп the digits a double keeps of Rсущ
// are not the digits the report prints. It is worked out in 113 bits from the numbers as
// written, as the printed line reads.
#if defined(__SIZEOF_FLOAT128__) && LDBL_MANT_DIG < 113
using RelationWide = __float128;
#else
using RelationWide = long double;
#endif

RelationWide relationAbs(RelationWide x) { return x < 0 ? -x : x; }

// The number a text writes (a number a double holds), from its written digits.
std::optional<RelationWide> relationNumber(const QString& text)
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
    double checked = 0;
    if (text.isEmpty() || !num::tryParse(text, checked) || !num::tryDigits(text, negative, digits, exponent)) return std::nullopt;
    RelationWide v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    RelationWide power = 1;
    for (int i = 0; i < std::abs(exponent) && i < 5000; ++i) power *= 10;
    v = exponent < 0 ? v / power : v * power;
    return negative ? -v : v;
}

// One unit of the last digit a number's text writes: "6,67" 0,01, "1E308" 1E308, "100" 1.
double relationLastDigit(const QString& text)
{
    QString mantissa = text.trimmed();
    int exponent = 0;
    if (const qsizetype e = mantissa.indexOf(u'E', 0, Qt::CaseInsensitive); e >= 0) {
        exponent = mantissa.mid(e + 1).toInt();
        mantissa.truncate(e);
    }
    const qsizetype comma = mantissa.indexOf(u',');
    return std::pow(10.0, exponent - (comma < 0 ? 0 : int(mantissa.size() - comma - 1)));
}

// The unit a number is meant to, however it is written: its last decimal as the general format
// writes it, and a whole number to its unit ("1E3" means 1000 to 1 as "1000" does; "1E15"
// 1000000000000000).
double relationUnit(double value) { return std::min(1.0, relationLastDigit(num::exact(std::fabs(value)))); }

// `x` rounded to 2 decimals, ties to even, from its own digits (a double of 1,6E15 has no
// hundredths to round to).
double relationHundredths(RelationWide x)
{
    const RelationWide scaled = x * 100;
    if (!(relationAbs(scaled) < RelationWide(1e36))) return static_cast<double>(x);
    const bool negative = scaled < 0;
    const RelationWide magnitude = negative ? -scaled : scaled;
    auto n = static_cast<unsigned __int128>(magnitude);
    const RelationWide rest = magnitude - static_cast<RelationWide>(n);
    if (rest > RelationWide(0.5) || (rest == RelationWide(0.5) && n % 2 == 1)) ++n;
    const double r = static_cast<double>(static_cast<RelationWide>(n) / 100);
    return negative ? -r : r;
}

// `x` (not below 0) to `decimals` decimals, halves up or (`tiesToEven`) to even, no trailing zeros;
// empty beyond 36 digits.
QString relationFixed(RelationWide x, int decimals, bool tiesToEven = false)
{
    RelationWide scaled = x;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    if (!(scaled >= 0 && scaled < RelationWide(1e36))) return {};
    auto n = static_cast<unsigned __int128>(scaled + RelationWide(0.5));
    if (tiesToEven) {
        n = static_cast<unsigned __int128>(scaled);
        const RelationWide rest = scaled - static_cast<RelationWide>(n);
        if (rest > RelationWide(0.5) || (rest == RelationWide(0.5) && n % 2 == 1)) ++n;
    }
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n != 0);
    if (int(digits.size()) <= decimals) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
    const size_t whole = digits.size() - size_t(decimals);
    std::string fraction = digits.substr(whole);
    digits.erase(whole);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) digits.append(",").append(fraction);
    return QString::fromStdString(digits);
}

}  // namespace

int PlainDigits(const QString& text)
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
    if (!num::tryDigits(text, negative, digits, exponent) || digits == "0") return 1;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // From the place of the first digit (or the units) down to that of the last (or the units); a
    // lone 0 before the comma is no digit of the number.
    const int first = exponent + int(digits.size()) - 1, last = exponent;
    return std::max(first, 0) - std::min(last, 0) + 1 - (first < 0 ? 1 : 0);
}

QString DigitsRefusal(const QString& name, const QString& text)
{
    if (SignificantDigits(text) > ExistingDigits)
        return QStringLiteral("Ошибка. Значение %1 = %2 Ом содержит больше %3 значащих цифр.")
            .arg(name, text.trimmed())
            .arg(ExistingDigits);
    if (PlainDigits(text) > ExistingDigits)
        return QStringLiteral("Ошибка. Значение %1 = %2 Ом в записи без степени десяти содержит больше %3 цифр.")
            .arg(name, text.trimmed())
            .arg(ExistingDigits);
    return {};
}

int SignificantDigits(const QString& text)
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
    if (!num::tryDigits(text, negative, digits, exponent) || digits == "0") return 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return int(digits.size());
}

std::optional<QString> RequiredText(const QString& rdop, const QString& rsu)
{
    const auto d = relationNumber(rdop), e = relationNumber(rsu);
    if (!d || !e || !(*e > 0) || SignificantDigits(rsu) > ExistingDigits || PlainDigits(rsu) > ExistingDigits)
        return std::nullopt;
    if (!(*e > *d)) return QString();
    // Rдоп·(Rсущ/(Rсущ − Rдоп)): finite up to the largest Rсущ a double holds. Its hundredths from
    // the 113 bits, not from a double's digits (1,600000000000004E15 of 4,00000000000001), every
    // digit in its place; an Rсущ so near Rдоп that they take more than 17 digits gives none (the
    // 113 bits do not hold the hundredths of 4,0000000000000001's 1,6E17).
    const RelationWide r = *d * (*e / (*e - *d));
    const QString text = relationFixed(r, 2, true);
    if (text.isEmpty() || PlainDigits(text) > ExistingDigits) return std::nullopt;
    return text;
}

std::optional<QString> ExistingText(const QString& rdop, const QString& rtreb, bool* indistinct)
{
    if (indistinct) *indistinct = false;
    const auto d = relationNumber(rdop), r = relationNumber(rtreb);
    if (!d || !r) return std::nullopt;
    if (!(*r > *d)) return QString();
    // The same relation backwards: Rсущ = Rдоп·Rтреб/(Rтреб − Rдоп).
    const RelationWide exact = *d * (*r / (*r - *d));
    // Near Rдоп a hundredth of Rсущ moves Rтреб by far more: Rсущ takes the digits with which the
    // report's line gives Rтреб back from the numbers it prints (Rтреб 100 over Rдоп 4 needs
    // 4,167; 4,17 gives 98,1), to the unit Rтреб is meant to whichever way it is written.
    const RelationWide tolerance = RelationWide(0.5 * relationUnit(static_cast<double>(*r)) * (1 + 1e-9));
    const auto givesBack = [&](const QString& text) {
        const auto x = relationNumber(text);
        if (!x || !(*x > *d)) return false;
        return relationAbs(*d * *x / (*x - *d) - *r) <= tolerance;
    };
    // At most the 17 digits that tell every double apart, written without a power of ten.
    QString text = num::plain(num::computed(relationHundredths(exact)));
    if (PlainDigits(text) <= ExistingDigits && givesBack(text)) return text;
    for (int decimals = 3; decimals < 400; ++decimals) {
        text = relationFixed(exact, decimals);
        if (text.isEmpty() || PlainDigits(text) > ExistingDigits) break;
        if (givesBack(text)) return text;
    }
    if (indistinct) *indistinct = true;
    return std::nullopt;
}

}  // namespace norms
