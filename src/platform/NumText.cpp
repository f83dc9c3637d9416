#include "NumText.h"

#include "NumShown.h"
#include "RoundingProbe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace num {
namespace {

// The significant digits of |value| as a digit string (no trailing zeros) and the decimal
// exponent of the first digit: value = 0.d1d2d3… × 10^(exp+1). toDecimal gives 15 of them.
struct Decimal {
    std::string digits;
    int exp = 0;
    bool negative = false;
};

// The digits and exponent of `value` written in scientific notation as `s` ("1.5e+02").
Decimal fromScientific(double value, const std::string& s)
{
    Decimal d;
    d.negative = std::signbit(value) && value != 0.0;
    const auto e = s.find('e');
    d.exp = std::stoi(s.substr(e + 1));
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9') d.digits += c;
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits == "0") d.exp = 0;
    return d;
}

Decimal toDecimal(double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    return fromScientific(value, buf);
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A sign, digits with a comma, an exponent: the number syntax, whatever its magnitude.
bool numWritten(const QString& s)
{
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'-' || s[i] == u'+')) ++i;
    int intDigits = 0, fracDigits = 0;
    while (i < n && isDigit(s[i])) { ++i; ++intDigits; }
    if (i < n && s[i] == u',') {
        ++i;
        while (i < n && isDigit(s[i])) { ++i; ++fracDigits; }
    }
    if (intDigits + fracDigits == 0) return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) ++i;
        int expDigits = 0;
        while (i < n && isDigit(s[i])) { ++i; ++expDigits; }
        if (expDigits == 0) return false;
    }
    return i == n;
}

}  // namespace

bool isNumberText(const QString& text) { return numWritten(text.trimmed()); }

bool tryParse(const QString& text, double& value)
{
    const QString s = text.trimmed();
    const int n = s.size();
    if (!numWritten(s)) return false;
    // The text is plain ASCII now: strtod reads it from the stack with the decimal point.
    char stack[64];
    std::string heap;
    char* ascii = stack;
    if (n >= int(sizeof stack)) {
        heap.resize(size_t(n) + 1);
        ascii = heap.data();
    }
    for (int k = 0; k < n; ++k) ascii[k] = s[k] == u',' ? '.' : char(s[k].unicode());
    ascii[n] = '\0';
    // from_chars reads as strtod does, quicker; strtod takes the plus sign and the values beyond
    // the range of a double.
    double v = 0;
    const char* first = ascii[0] == '+' ? ascii + 1 : ascii;
    const auto [last, error] = std::from_chars(first, ascii + n, v);
    if (error != std::errc() || last != ascii + n) {
        char* end = nullptr;
        v = std::strtod(ascii, &end);
        if (end != ascii + n) return false;
    }
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

bool tryDigits(const QString& text, bool& negative, std::string& digits, int& exponent)
{
    const QString s = text.trimmed();
    if (!numWritten(s)) return false;
    negative = s.startsWith(u'-');
    digits.clear();
    int decimals = 0;
    bool afterComma = false;
    qsizetype i = negative || s.startsWith(u'+') ? 1 : 0;
    for (; i < s.size() && s[i] != u'e' && s[i] != u'E'; ++i) {
        if (s[i] == u',') {
            afterComma = true;
            continue;
        }
        if (afterComma) ++decimals;
        if (digits.empty() && s[i] == u'0') continue;
        digits += char(s[i].unicode());
    }
    bool ok = true;
    const long long power = i < s.size() ? s.mid(i + 1).toLongLong(&ok) : 0;
    if (!ok || power > 100000 || power < -100000) return false;
    if (digits.empty()) {
        digits = "0";
        exponent = 0;
        return true;
    }
    exponent = int(power) - decimals;
    return true;
}

bool tryParseInt(const QString& text, int& value)
{
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;
    for (int i = 0; i < s.size(); ++i)
        if (!isDigit(s[i]) && !(i == 0 && (s[i] == u'-' || s[i] == u'+') && s.size() > 1)) return false;
    bool ok = false;
    const int v = s.toInt(&ok);
    if (!ok) return false;
    value = v;
    return true;
}

double parseOr(const QString& text, double fallback)
{
    double v;
    return tryParse(text, v) ? v : fallback;
}

namespace {

// The fewest digits that read back as `value` (what std::to_chars gives, at most 17), no
// trailing zeros, and the decimal exponent of the first digit. Where its 15 digits read back as
// the value, these are they: no other decimal of 15 digits lies as near to a normal double.
Decimal shortestDecimal(double value)
{
    char buf[64];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    if (error != std::errc()) return toDecimal(value);
    return fromScientific(value, std::string(buf, end));
}

}  // namespace

namespace {

// The digits as the general format lays them out: plain, or scientific below 0.0001 and from 16
// digits before the comma (`scientific` off: plain always).
QString generalLayout(const Decimal& d, bool scientific = true)
{
    std::string out = d.negative ? "-" : "";
    if (scientific && (d.exp < -4 || d.exp >= 15)) {
        out += d.digits[0];
        // Appended piece by piece: GCC 12 warns a false -Wrestrict on "," + std::string at -O2.
        if (d.digits.size() > 1) out.append(",").append(d.digits, 1);
        out.append("E").append(std::to_string(d.exp));
        return QString::fromStdString(out);
    }
    if (d.exp < 0) {
        out += "0," + std::string(-d.exp - 1, '0') + d.digits;
    } else {
        std::string digits = d.digits;
        if (static_cast<int>(digits.size()) <= d.exp) digits.append(d.exp + 1 - digits.size(), '0');
        out += digits.substr(0, d.exp + 1);
        if (static_cast<int>(digits.size()) > d.exp + 1) out.append(",").append(digits, size_t(d.exp) + 1);
    }
    return QString::fromStdString(out);
}

}  // namespace

QString exact(double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0.0) return QStringLiteral("0");
    return generalLayout(shortestDecimal(value));
}

namespace {

QString numTypedLayout(const QString& text, bool scientific)
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
    double v = 0;
    if (!tryParse(text, v) || !tryDigits(text, negative, digits, exponent)) return text;
    if (digits == "0") return QStringLiteral("0");
    Decimal d;
    d.negative = negative;
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    d.exp = exponent + int(digits.size()) - 1;
    d.digits = std::move(digits);
    return generalLayout(d, scientific);
}

}  // namespace

QString written(const QString& text) { return numTypedLayout(text, true); }

QString plain(const QString& text) { return numTypedLayout(text, false); }

QString general(double value) { return exact(std::isfinite(value) ? fifteenDigits(value) : value); }

QString computed(double value) { return general(value); }

QString decimal(double value)
{
    const QString text = general(value);
    const double magnitude = std::fabs(value);
    return magnitude >= 1e-15 && magnitude < 1e15 ? plain(text) : text;
}

QString format(const QString& mask, double value)
{
    // A number of more than 18 digits before the comma is written in the general format, as the
    // masks write it: not in a hundred digits, and to 15 significant digits as a mask rounds.
    if (!std::isfinite(value) || std::abs(value) >= 1e18) return computed(value);
    const int dot = mask.indexOf(u'.');
    int required = 0, optional = 0;
    if (dot >= 0) {
        for (int i = dot + 1; i < mask.size(); ++i) {
            if (mask[i] == u'0') ++required;
            else if (mask[i] == u'#') ++optional;
        }
    }
    const int decimals = required + optional;
    // A probe's nudge: a unit of the last decimal more, whatever the half it falls on.
    if (RoundingProbe::take(value, decimals)) value += std::pow(10.0, -decimals);

    // Digits of |value| at `decimals` places, rounded half away from zero on the decimal text.
    Decimal d = toDecimal(value);
    std::string intPart, fracPart;
    if (value != 0.0) {
        // all digits as a fixed string: integer part and fraction part
        std::string digits = d.digits;
        const int point = d.exp + 1;  // digits before the decimal point
        std::string fixedInt, fixedFrac;
        if (point <= 0) {
            fixedInt = "0";
            fixedFrac = std::string(-point, '0') + digits;
        } else {
            if (static_cast<int>(digits.size()) < point) digits.append(point - digits.size(), '0');
            fixedInt = digits.substr(0, point);
            fixedFrac = digits.substr(point);
        }
        const bool roundUp = static_cast<int>(fixedFrac.size()) > decimals && fixedFrac[decimals] >= '5';
        fixedFrac.resize(decimals, '0');
        std::string all = fixedInt + fixedFrac;
        if (roundUp) {
            int i = static_cast<int>(all.size()) - 1;
            while (i >= 0 && all[i] == '9') all[i--] = '0';
            if (i >= 0) ++all[i];
            else all.insert(all.begin(), '1');
        }
        intPart = all.substr(0, all.size() - decimals);
        fracPart = all.substr(all.size() - decimals);
        const auto nz = intPart.find_first_not_of('0');
        intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    } else {
        intPart = "0";
        fracPart = std::string(decimals, '0');
    }
    while (static_cast<int>(fracPart.size()) > required && !fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();
    const bool zero = intPart == "0" && fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (d.negative && !zero) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "," + fracPart;
    return QString::fromStdString(out);
}

namespace {

double numRound(double value, int decimals)
{
    // From 2^52 up a double has no fraction to round, and value·10^n could overflow.
    if (!std::isfinite(value) || (decimals >= 0 && std::abs(value) >= 0x1p52)) return value;
    // The powers pow gives for 0..22 decimals (exact doubles), without calling it.
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double p = decimals >= 0 && decimals <= 22 ? powers[decimals] : std::pow(10.0, decimals);
    // A grid beyond the range of a double (1E-320 to its 335 decimals) leaves the value as it is.
    const double scaled = value * p;
    if (p == 0 || !std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / p;
}

}  // namespace

double round(double value, int decimals)
{
    // A probe's nudge: the rounded value a unit of its last decimal larger.
    if (RoundingProbe::take(value, decimals)) return numRound(value, decimals) + std::pow(10.0, -decimals);
    return numRound(value, decimals);
}

namespace {

// To n decimals towards +∞ (`up`) or −∞; a value on the grid but for its last bits stays.
double numRoundToward(double value, int decimals, bool up)
{
    if (!std::isfinite(value) || (decimals >= 0 && std::abs(value) >= 0x1p52)) return value;
    const double p = std::pow(10.0, decimals), scaled = value * p, nearest = std::nearbyint(scaled);
    if (std::abs(scaled - nearest) <= 1e-9 * std::max(1.0, std::abs(scaled))) return nearest / p;
    return (up ? std::ceil(scaled) : std::floor(scaled)) / p;
}

}  // namespace

double roundUp(double value, int decimals) { return numRoundToward(value, decimals, true); }

double roundDown(double value, int decimals) { return numRoundToward(value, decimals, false); }

namespace {

// `value` to the decimals that leave it at least `digits` significant digits (4 at least),
// `decimals` at least. A value so small that its decimals pass the powers of ten a double holds
// (a subnormal) is kept as it is: general() writes its few digits.
double numRoundSignificant(double value, int decimals, int digits)
{
    if (!std::isfinite(value) || value == 0) return round(value, decimals);
    const int more = std::max(decimals, std::max(digits, 4) - 1 - int(std::floor(std::log10(std::fabs(value)))));
    return more > 300 ? value : round(value, more);
}

}  // namespace

double roundVisible(double value, int decimals)
{
    const double rounded = round(value, decimals);
    return rounded != 0 || value == 0 || !std::isfinite(value) ? rounded : numRoundSignificant(value, decimals, 4);
}

QString detailed(double value, int decimals, int digits) { return computed(numRoundSignificant(value, decimals, digits)); }

QString detailed(double value, int decimals, const QString& result, int extra)
{
    return detailed(value, decimals, writtenDigits(result) + extra);
}

QString pi(const QString& result) { return detailed(std::numbers::pi, 2, result); }

int writtenDigits(const QString& written)
{
    int digits = 0;
    for (const QChar c : written) {
        if (c == u'E' || c == u'e') break;
        if (c.isDigit() && (digits > 0 || c != u'0')) ++digits;
    }
    return digits;
}

QString machine(double value)
{
    QString s = exact(value);
    s.replace(u',', u'.');
    return s;
}

}  // namespace num
