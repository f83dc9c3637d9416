/*
 * Holds one table of limits for coefficient values and answers questions from it. A caller finds
 * the rule for a table and field with ruleOf(), tests a number with accepts() and gets the Russian
 * wording of the limit from ruleText(), which builds on boundsText(). The test and the wording
 * read the same atMost, so they cannot disagree about the upper limit.
 */
#include "CoefValueRules.h"

#include <cmath>
#include <vector>

namespace coefrules {

const std::vector<ValueRule>& rules()
{
    static const char* const utilisation = "коэффициент использования";
    static const char* const ratio = "отношение удельных сопротивлений";
    static const char* const factor = "коэффициент";
    // Order matters where a table has two rules: ugl_zaz1 lists Ki before Kf, so a lookup without
    // a field finds Ki.
    static const std::vector<ValueRule> list = {
        {"Kivz", "KI", utilisation, 1.0},
        {"KIGZ", "KI", utilisation, 1.0},
        {"Kipp", "KI", utilisation, 1.0},
        {"Kiluch", "KI", utilisation, 1.0},
        {"Kiluch1", "KI", utilisation, 1.0},
        {"kifund", "KI", utilisation, 1.0},
        {"ki_vesk", "KI", utilisation, 1.0},
        {"ki_plast", "KI", utilisation, 1.0},
        {"ugl_zaz1", "Ki", utilisation, 1.0},
        {"ugl_zaz1", "Kf", "коэффициент использования фундамента", 1.0},
        {"nakl_elek", "An", factor, std::nullopt},
        {"vz2land", "A", factor, std::nullopt},
        {"gz2land", "A", factor, std::nullopt},
        {"gz2_1land", "Pe_P2", ratio, std::nullopt},
        {"vert_2land", "Pe_P2", ratio, std::nullopt},
        {"LuchVert_PeP2", "Pe_P2", ratio, std::nullopt},
        {"Luch_A", "A", factor, std::nullopt},
        {"LuchVert_B", "B", factor, std::nullopt},
        {"vert_2land1", "Pe_P2", ratio, std::nullopt},
        {"gor_2land1", "Pe_P2", ratio, std::nullopt},
        {"gor_setka", "Pe_P2", ratio, std::nullopt},
        {"HorSetVert", "Pe_P2", ratio, std::nullopt},
        {"HorSetVert1", "Pe_P2", ratio, std::nullopt},
        {"gorset1_A", "A", factor, std::nullopt},
        {"gorset1_dH", "DH", factor, std::nullopt},
        {"gorset1_Pe", "Pe_P2", ratio, std::nullopt},
        {"vertset1_d", "D", factor, std::nullopt},
        {"vertset1_dH", "DH", factor, std::nullopt},
        {"vertset1_Pe", "Pe_P2", ratio, std::nullopt},
        {"m", "M", factor, std::nullopt},
        {"k1", "K", factor, std::nullopt},
        {"k2", "K", factor, std::nullopt},
        {"Psr", "Psr", "габаритный коэффициент", std::nullopt},
        {"fund1_land2", "R1", factor, std::nullopt},
        {"fund4_land2", "R1", factor, std::nullopt},
        {"fund4gr_land2", "R1", factor, std::nullopt},
        {"KoefK_a3_a2_a1", "K", factor, std::nullopt},
        {"Koef_M", "M", factor, std::nullopt},
        {"Z05", "Zo", "входное сопротивление", std::nullopt},
        {"Z075", "Zo", "входное сопротивление", std::nullopt},
        {"Z15", "Zo", "входное сопротивление", std::nullopt},
    };
    return list;
}

// Whole names are compared, so Kiluch does not match Kiluch1. The pointer leads into the static
// list and stays valid; it is null when nothing matches, including a known table with another
// field.
const ValueRule* ruleOf(const QString& table, const QString& field)
{
    for (const ValueRule& r : rules())
        if (table.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0
            && (field.isEmpty() || field.compare(QLatin1String(r.field), Qt::CaseInsensitive) == 0))
            return &r;
    return nullptr;
}

bool accepts(const ValueRule& rule, double value)
{
    // isfinite() is needed for infinity, which would pass a rule without an upper limit. With
    // atMost 1.0, the value 1 is accepted, while 0 and 1.01 are refused.
    return std::isfinite(value) && value > 0 && (!rule.atMost || value <= *rule.atMost);
}

QString boundsText(const ValueRule& rule)
{
    // number() prints 1.0 as "1", without a decimal part.
    return QStringLiteral("больше 0") + (rule.atMost ? QStringLiteral(" и не больше ") + QString::number(*rule.atMost) : QString());
}

QString ruleText(const ValueRule& rule)
{
    const QString meaning = QString::fromUtf8(rule.meaning);
    // Russian agreement: the neuter meanings starting with these two words take "должно", the
    // masculine ones "должен". A new neuter meaning with another first word has to be added here.
    const QString must = meaning.startsWith(QStringLiteral("отношение")) || meaning.startsWith(QStringLiteral("входное"))
                             ? QStringLiteral("должно быть")
                             : QStringLiteral("должен быть");
    return meaning + u' ' + must + u' ' + boundsText(rule);
}

}  // namespace coefrules
