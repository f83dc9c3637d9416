#pragma once
// The arithmetic of a printed line ("Rв = 25,83 / (5 * 0,742) = 6,961 Ом."): the expression
// before the last "=" read back from its own numbers, to compare with the number after it.
// Decimal comma, + - * / ^ ** (and "x**1/2" as the square root), ( ) [ ] { }, a report's
// superscript marked "^{…}" as a power, the functions the orders write (sin and arcsin too), e and е as the
// base of natural logarithms, "3,14" as π (the lines write π so). Anything else (a symbol, a
// word, a comparison) makes the expression unreadable, and the line is not one of numbers. An
// expression whose products pass the largest double ("4*1E308 / (1E308-4)") is read again in the
// wider long double. A line of sums, products and quotients alone is also read exactly as written
// (each number from its digits, in 113 bits): "4*4,0000002 / (4,0000002-4)" gives 80000004, where
// the doubles of its numbers give 80000003,8.
#include "NumText.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>

namespace printedarith {

#if defined(__SIZEOF_FLOAT128__) && LDBL_MANT_DIG < 113
using Exact = __float128;
#else
using Exact = long double;
#endif

template <typename Real>
class Reader {
    // The 113-bit reading knows sums, products and quotients, not powers or functions.
    static constexpr bool kFunctions = !std::is_same_v<Real, Exact>;

public:
    // `piAsWritten`: "3,14" is the number it writes, not π (a line whose result shows more digits
    // than it carries does not follow from it).
    explicit Reader(const QString& text, bool piAsWritten = false) : s_(text), piAsWritten_(piAsWritten) {}

    std::optional<Real> value()
    {
        ok_ = true;
        const Real v = sum();
        skipSpace();
        if (!ok_ || pos_ != s_.size() || !operators_) return std::nullopt;
        return v;
    }
    // Whether a divisor was 0.
    bool dividedByZero() const { return zeroDivisor_; }

private:
    void skipSpace()
    {
        while (pos_ < s_.size() && s_[pos_].isSpace()) ++pos_;
    }
    bool take(QStringView token)
    {
        skipSpace();
        if (!s_.mid(pos_).startsWith(token)) return false;
        pos_ += token.size();
        return true;
    }
    Real fail()
    {
        ok_ = false;
        return 0;
    }
    Real sum()
    {
        Real v = product();
        while (ok_) {
            if (take(u"+")) v += product();
            else if (take(u"-") || take(u"−")) v -= product();
            else break;
            ++operators_;
        }
        return v;
    }
    Real product()
    {
        Real v = signedPower();
        while (ok_) {
            skipSpace();
            if (s_.mid(pos_).startsWith(u"**")) break;
            if (take(u"*") || take(u"·") || take(u"×")) v *= signedPower();
            else if (take(u"/")) {
                const Real divisor = signedPower();
                if (divisor == 0) zeroDivisor_ = true;
                v /= divisor;
            }
            else break;
            ++operators_;
        }
        return v;
    }
    Real signedPower()
    {
        if (take(u"-") || take(u"−")) {
            ++operators_;
            return -signedPower();
        }
        if (take(u"+")) return signedPower();
        return power();
    }
    Real power()
    {
        const Real base = primary();
        if (!ok_) return base;
        if constexpr (!kFunctions) {
            skipSpace();
            if (s_.mid(pos_).startsWith(u"^") || s_.mid(pos_).startsWith(u"**")) return fail();
            return base;
        } else {
            if (take(u"^{")) {  // a superscript of a report
                ++operators_;
                const Real exponent = sum();
                return take(u"}") ? std::pow(base, exponent) : fail();
            }
            if (take(u"**") || take(u"^")) {
                ++operators_;
                // "S**1/2" is the square root, as the orders write it.
                static const QRegularExpression fraction(QStringLiteral("\\G\\s*(\\d+)/(\\d+)(?![\\d,])"));
                if (const QRegularExpressionMatch m = fraction.match(s_, pos_); m.hasMatch()) {
                    pos_ += m.capturedLength();
                    return std::pow(base, Real(m.captured(1).toDouble()) / Real(m.captured(2).toDouble()));
                }
                return std::pow(base, signedPower());
            }
            return base;
        }
    }
    Real bracketed()
    {
        static const QString open = QStringLiteral("([{"), close = QStringLiteral(")]}");
        skipSpace();
        const qsizetype kind = pos_ < s_.size() ? open.indexOf(s_[pos_]) : -1;
        if (kind < 0) return fail();
        ++pos_;
        const Real v = sum();
        if (!take(QStringView(close).mid(kind, 1))) return fail();
        return v;
    }
    Real primary()
    {
        skipSpace();
        if (pos_ >= s_.size()) return fail();
        if (QStringLiteral("([{").contains(s_[pos_])) return bracketed();
        static const QRegularExpression number(QStringLiteral("\\G\\d+(?:,\\d+)?(?:[EeЕе][-+]?\\d+)?(?![\\d,])"));
        static const QRegularExpression word(QStringLiteral("\\G[A-Za-zА-Яа-яЁё]+"));
        if (const QRegularExpressionMatch m = number.match(s_, pos_); m.hasMatch()) {
            pos_ += m.capturedLength();
            if constexpr (!kFunctions) {
                if (m.captured() == QStringLiteral("3,14") && !piAsWritten_) return fail();
                return digitsOf(m.captured());
            } else {
                if (m.captured() == QStringLiteral("3,14") && !piAsWritten_) return std::numbers::pi_v<Real>;
                return Real(num::parseOr(m.captured(), 0));
            }
        }
        const QRegularExpressionMatch m = word.match(s_, pos_);
        if (!m.hasMatch()) return fail();
        if constexpr (!kFunctions) {
            return fail();
        } else {
            const QString name = m.captured().toLower();
            pos_ += m.capturedLength();
            if (name == u"e" || name == u"е") return std::numbers::e_v<Real>;
            Real (*f)(Real) = nullptr;
            if (name == u"корень" || name == u"sqrt") f = [](Real x) { return std::sqrt(x); };
            else if (name == u"ln") f = [](Real x) { return std::log(x); };
            else if (name == u"lg" || name == u"log") f = [](Real x) { return std::log10(x); };
            else if (name == u"exp") f = [](Real x) { return std::exp(x); };
            else if (name == u"arctg" || name == u"arctan") f = [](Real x) { return std::atan(x); };
            else if (name == u"arcsin") f = [](Real x) { return std::asin(x); };
            else if (name == u"sin") f = [](Real x) { return std::sin(x); };
            else if (name == u"cos") f = [](Real x) { return std::cos(x); };
            else if (name == u"sh") f = [](Real x) { return std::sinh(x); };
            else if (name == u"ch") f = [](Real x) { return std::cosh(x); };
            else if (name == u"th") f = [](Real x) { return std::tanh(x); };
            if (!f) return fail();
            ++operators_;
            return f(bracketed());
        }
    }

    // The number as written, from its digits.
    Real digitsOf(const QString& text)
    {
        bool negative = false;
        std::string digits;
        int exponent = 0;
        if (!num::tryDigits(text, negative, digits, exponent)) return fail();
        Real v = 0;
        for (const char c : digits) v = v * 10 + (c - '0');
        Real power = 1;
        for (int i = 0; i < (exponent < 0 ? -exponent : exponent) && i < 5000; ++i) power *= 10;
        v = exponent < 0 ? v / power : v * power;
        return negative ? -v : v;
    }

    QString s_;
    qsizetype pos_ = 0;
    bool piAsWritten_ = false;
    bool ok_ = true;
    int operators_ = 0;
    bool zeroDivisor_ = false;
};

// The expression's value, when it is one of numbers with at least one operation.
inline std::optional<double> evaluate(const QString& expression, bool piAsWritten = false)
{
    const std::optional<double> v = Reader<double>(expression, piAsWritten).value();
    if (!v || std::isfinite(*v)) return v;
    const std::optional<long double> wide = Reader<long double>(expression, piAsWritten).value();
    if (!wide) return std::nullopt;
    return static_cast<double>(*wide);
}
// The value of an expression of sums, products and quotients read exactly as written; none for
// any other.
inline std::optional<long double> exactValue(const QString& expression, bool piAsWritten = false)
{
    const std::optional<Exact> v = Reader<Exact>(expression, piAsWritten).value();
    if (!v) return std::nullopt;
    return static_cast<long double>(*v);
}
// Whether the expression divides by 0 ("4*4 / (4-4)"), read exactly where it can be
// ("4*4,0000000000000001 / (4,0000000000000001-4)" does not, though the doubles of its numbers do).
inline bool dividesByZero(const QString& expression)
{
    if (Reader<Exact> exact(expression); exact.value()) return exact.dividedByZero();
    Reader<double> r(expression);
    return r.value() && r.dividedByZero();
}

// One "… = expression = result" of a printed line.
struct Claim {
    QString expression;
    QString result;  // the number as printed
};

// A number's text at the start of a piece ("6,961 Ом."), or empty; a number an operator follows
// begins an expression ("130*70"), not a result.
inline QString leadingNumber(const QString& piece)
{
    static const QRegularExpression number(QStringLiteral("^\\s*(-?\\d+(?:,\\d+)?(?:E[-+]?\\d+)?)(?!\\s*[-−+*/^·×(\\[]|[\\d,])"));
    const QRegularExpressionMatch m = number.match(piece);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The claims of a line: every "=" whose right side begins with a number and whose left side,
// back to the "=" before it, is an expression of numbers. Clauses after ";" stand apart.
inline QList<Claim> claims(const QString& line)
{
    QList<Claim> out;
    for (const QString& clause : line.split(u';')) {
        const QStringList pieces = clause.split(u'=');
        for (qsizetype i = 1; i < pieces.size(); ++i) {
            const QString result = leadingNumber(pieces[i]);
            if (result.isEmpty()) continue;
            out.append({pieces[i - 1].trimmed(), result});
        }
    }
    return out;
}

// One unit of the last digit of a printed number.
inline double lastDigit(const QString& number)
{
    int exponent = 0;
    QString mantissa = number;
    if (const qsizetype e = number.indexOf(u'E'); e >= 0) {
        exponent = number.mid(e + 1).toInt();
        mantissa = number.left(e);
    }
    const qsizetype comma = mantissa.indexOf(u',');
    const int decimals = comma < 0 ? 0 : int(mantissa.size() - comma - 1);
    return std::pow(10.0, exponent - decimals);
}

// Whether an expression is one of numbers alone (no letter but the functions' names and e, its
// brackets closed): one the reader must read. A piece cut off by a clause's ";" («F(7,5; 0,26)»)
// or an index («E1») is none.
inline bool ofNumbers(const QString& expression)
{
    static const QRegularExpression functions(QStringLiteral("(?i:корень|sqrt|ln|lg|log|exp|arctg|arctan|arcsin|sin|cos|sh|ch|th)(?=\\s*[(\\[{])|(?<![A-Za-zА-Яа-яЁё])[eе](?![A-Za-zА-Яа-яЁё\\d])"));
    static const QRegularExpression letter(QStringLiteral("[A-Za-zА-Яа-яЁёΑ-Ωα-ω]"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QString rest = expression;
    rest.remove(functions);
    if (!rest.contains(digit) || rest.contains(letter)) return false;
    int depth = 0;
    for (const QChar c : rest) {
        if (c == u'(' || c == u'[' || c == u'{') ++depth;
        else if ((c == u')' || c == u']' || c == u'}') && --depth < 0) return false;
    }
    return depth == 0;
}

// The claims of a line of numbers alone its reader cannot read ("2*3,1416^{*}52": a raised mark
// one place off): "expression = result (unread)".
inline QStringList unread(const QString& line)
{
    QStringList out;
    for (const Claim& c : claims(line))
        if (ofNumbers(c.expression) && !evaluate(c.expression, true))
            out << QStringLiteral("%1 = %2 (unread)").arg(c.expression, c.result);
    return out;
}

// The claims of a line that do not check: "expression = result (gives value)". With
// `piAsWritten`, a "3,14" of the line is the number it writes.
inline QStringList misses(const QString& line, int* checked = nullptr, bool piAsWritten = false)
{
    QStringList out;
    for (const Claim& c : claims(line)) {
        std::optional<double> got = evaluate(c.expression, piAsWritten);
        if (!got) continue;
        if (const std::optional<long double> exact = exactValue(c.expression, piAsWritten)) got = double(*exact);
        if (checked) ++*checked;
        if (dividesByZero(c.expression)) {
            out << QStringLiteral("%1 = %2 (divides by 0)").arg(c.expression, c.result);
            continue;
        }
        const double shown = num::parseOr(c.result, 0);
        if (!(std::fabs(*got - shown) <= lastDigit(c.result) * (1 + 1e-9) + 1e-12 * std::fabs(shown)))
            out << QStringLiteral("%1 = %2 (gives %3)").arg(c.expression, c.result, num::general(*got));
    }
    return out;
}

}  // namespace printedarith
