/*
 * Turns the texts of the installation fields into an allowed resistance by picking norm lookups
 * from the installation type, and converts between required and existing resistance. The lookups
 * live in one shared set that starts empty, so a result depends on what was installed before the
 * call. An unusable input, an unset lookup and a norm without a row all travel as an empty
 * optional and end as an empty text.
 */
#include "EUCalc.h"

#include "NormRelation.h"
#include "NumText.h"

#include <cmath>

namespace eu {

// The order is a contract: AllowedResistance picks its rule by index and SupportsType takes index
// 7. The texts are compared whole with the type field, so they serve as keys too.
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

// Tests the function first, because calling an empty std::function throws.
template <typename F, typename... A>
std::optional<double> call(const F& f, A&&... args)
{
    if (!f) return std::nullopt;
    return f(std::forward<A>(args)...);
}

// Both limits must exist, or there is no result. The second is passed as a function so that it is
// looked up after the first was found; limits of 10 and 4 give 4.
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
    else if (in.type.contains(t[7]))
        r = in.objectKod && n.opVLOfRecord ? call(n.opVLOfRecord, *in.objectKod, *p) : call(n.opVL, ObjectName(in.tipText), *p);
    return r ? num::general(*r) : QString();
}

std::optional<QString> RequiredFromExisting(const QString& rdop, const QString& rsu)
{
    if (rsu.isEmpty()) return rdop;
    return norms::RequiredText(rdop, rsu);
}

std::optional<QString> ExistingFromRequired(const QString& rdop, const QString& rtreb, bool* indistinct)
{
    if (indistinct) *indistinct = false;
    // No requirement names no existing device: the user gave none.
    if (rtreb.isEmpty()) return QString();
    return norms::ExistingText(rdop, rtreb, indistinct);
}

QString ObjectName(const QString& tipText)
{
    // In "опоры ВЛ (X)" the bracket is at 9, the rest is "X)", and dropping its last character
    // leaves "X". With nothing after the bracket, nothing is dropped.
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
