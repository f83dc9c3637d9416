#include "EUCalc.h"

#include "NumText.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace eu {

const QStringList& InstallationTypes()
{
    static const QStringList types{
        "напряжением выше 1 кВ с заземленной нейтралью",
        "напряжением выше 1 кВ с изолированной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью и выше 1 кВ с изолированной нейтралью",
        "напряжением до 1 кВ и выше с изолированной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью",
        "напряжением до 1 кВ с заземленной нейтралью (повторные заземлители)",
        "напряжением до 1 кВ с изолированной нейтралью",
        "опоры ВЛ и другие заземляемые объекты",
    };
    return types;
}

const QString& SupportsType() { return InstallationTypes().at(7); }

NormLookups& Lookups()
{
    static NormLookups norms;
    return norms;
}

namespace {

std::optional<double> number(const QString& text)
{
    double v = 0;
    if (text.isEmpty() || !num::tryParse(text, v)) return std::nullopt;
    return v;
}

template <typename F, typename... A>
std::optional<double> call(const F& f, A&&... args)
{
    if (!f) return std::nullopt;
    return f(std::forward<A>(args)...);
}

std::optional<double> smaller(std::optional<double> a, const std::function<std::optional<double>()>& second)
{
    if (!a) return std::nullopt;
    const auto b = second();
    if (!b) return std::nullopt;
    return *a > *b ? b : a;
}

}  // namespace

QString AllowedResistance(const Inputs& in, const NormLookups& n)
{
    const QStringList& t = InstallationTypes();
    const auto p = number(in.p);
    const auto izo = number(in.izo);
    const auto s = number(in.s);
    std::optional<double> r;
    if (!p) return {};
    if (in.type == t[0]) r = call(n.after1Ezn, *p);
    else if (in.type == t[1]) r = izo ? call(n.after1In, *izo, *p) : std::nullopt;
    else if (in.type == t[2]) r = izo ? smaller(call(n.befaf1In, *izo, *p), [&] { return call(n.before1Zn, in.ulin, *p); }) : std::nullopt;
    else if (in.type == t[3]) r = izo && s ? smaller(call(n.befaf1In, *izo, *p), [&] { return call(n.bef1In, *s, *p); }) : std::nullopt;
    else if (in.type == t[4]) r = call(n.before1Zn, in.ulin, *p);
    else if (in.type == t[5]) r = call(n.pBef1Zn, in.ulin, *p);
    else if (in.type == t[6]) r = s ? call(n.bef1In, *s, *p) : std::nullopt;
    else if (in.type.contains(t[7])) r = call(n.opVL, ObjectName(in.tipText), *p);
    return r ? num::general(*r) : QString();
}

namespace {

// The installation's relation cancels Rсущ − Rдоп: near Rдоп the digits a double keeps of Rсущ
// are not the digits the report prints. It is worked out in 113 bits from the numbers as
// written, as the printed line reads.
#if defined(__SIZEOF_FLOAT128__) && LDBL_MANT_DIG < 113
using EuWide = __float128;
#else
using EuWide = long double;
#endif

EuWide euAbs(EuWide x) { return x < 0 ? -x : x; }

// The number a text writes (a number a double holds), from its written digits.
std::optional<EuWide> euWide(const QString& text)
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
    if (!number(text) || !num::tryDigits(text, negative, digits, exponent)) return std::nullopt;
    EuWide v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    EuWide power = 1;
    for (int i = 0; i < std::abs(exponent) && i < 5000; ++i) power *= 10;
    v = exponent < 0 ? v / power : v * power;
    return negative ? -v : v;
}

// One unit of the last digit a number's text writes: "6,67" 0,01, "1E308" 1E308, "100" 1.
double euLastDigit(const QString& text)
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
double euUnit(double value) { return std::min(1.0, euLastDigit(num::general(std::fabs(value)))); }

// `x` rounded to 2 decimals, ties to even, from its own digits (a double of 1,6E15 has no
// hundredths to round to).
double euHundredths(EuWide x)
{
    const EuWide scaled = x * 100;
    if (!(euAbs(scaled) < EuWide(1e36))) return static_cast<double>(x);
    const bool negative = scaled < 0;
    const EuWide magnitude = negative ? -scaled : scaled;
    auto n = static_cast<unsigned __int128>(magnitude);
    const EuWide rest = magnitude - static_cast<EuWide>(n);
    if (rest > EuWide(0.5) || (rest == EuWide(0.5) && n % 2 == 1)) ++n;
    const double r = static_cast<double>(static_cast<EuWide>(n) / 100);
    return negative ? -r : r;
}

// `x` (above 0) to `decimals` decimals, no trailing zeros; empty beyond 36 digits.
QString euFixed(EuWide x, int decimals)
{
    EuWide scaled = x;
    for (int i = 0; i < decimals; ++i) scaled *= 10;
    if (!(scaled < EuWide(1e36))) return {};
    auto n = static_cast<unsigned __int128>(scaled + EuWide(0.5));
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n != 0);
    if (int(digits.size()) <= decimals) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
    std::string fraction = digits.substr(digits.size() - size_t(decimals));
    digits.resize(digits.size() - size_t(decimals));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) digits.append(",").append(fraction);
    return QString::fromStdString(digits);
}

}  // namespace

std::optional<QString> RequiredFromExisting(const QString& rdop, const QString& rsu)
{
    if (rsu.isEmpty()) return rdop;
    const auto d = euWide(rdop), e = euWide(rsu);
    if (!d || !e || !(*e > 0)) return std::nullopt;
    if (!(*e > *d)) return QString();
    // Rдоп·(Rсущ/(Rсущ − Rдоп)): finite up to the largest Rсущ a double holds.
    const EuWide r = *d * (*e / (*e - *d));
    return num::general(euHundredths(r));
}

std::optional<QString> ExistingFromRequired(const QString& rdop, const QString& rtreb, bool* indistinct)
{
    if (indistinct) *indistinct = false;
    if (rtreb.isEmpty()) return rdop;
    const auto d = euWide(rdop), r = euWide(rtreb);
    if (!d || !r) return std::nullopt;
    if (!(*r > *d)) return QString();
    // The same relation backwards: Rсущ = Rдоп·Rтреб/(Rтреб − Rдоп).
    const EuWide exact = *d * (*r / (*r - *d));
    // Near Rдоп a hundredth of Rсущ moves Rтреб by far more: Rсущ takes the digits with which the
    // report's line gives Rтреб back from the numbers it prints (Rтреб 100 over Rдоп 4 needs
    // 4,167; 4,17 gives 98,1), to the unit Rтреб is meant to whichever way it is written.
    const EuWide tolerance = EuWide(0.5 * euUnit(static_cast<double>(*r)) * (1 + 1e-9));
    const auto givesBack = [&](const QString& text) {
        const auto x = euWide(text);
        if (!x || !(*x > *d)) return false;
        return euAbs(*d * *x / (*x - *d) - *r) <= tolerance;
    };
    QString text = num::computed(euHundredths(exact));
    if (givesBack(text)) return text;
    // At most the 17 digits that tell every double apart.
    for (int decimals = 3; decimals < 400; ++decimals) {
        text = euFixed(exact, decimals);
        if (text.isEmpty() || num::writtenDigits(text) > 17) break;
        if (givesBack(text)) return text;
    }
    if (indistinct) *indistinct = true;
    return std::nullopt;
}

QString ObjectName(const QString& tipText)
{
    const int open = tipText.indexOf(u'(');
    if (open < 0) return {};
    return tipText.mid(open + 1).chopped(tipText.size() > open + 1 ? 1 : 0);
}

QString DialogType(const QString& tipText)
{
    if (!tipText.contains(QStringLiteral("опоры ВЛ"))) return tipText;
    const int open = tipText.indexOf(u'(');
    return open > 0 ? tipText.left(open - 1) : QString();
}

}  // namespace eu
