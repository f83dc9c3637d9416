/*
 * Validates the texts of the settings fields and returns the first failure, with the field that
 * should take the focus, or nothing when every check passes. A table of fields drives the first
 * pass, in which each listed text must parse to a finite number above 0. The range, parity and
 * count checks that follow read the same texts again and rely on that pass: by then their fields
 * are known to parse, so the parse results need no second look. The same table yields the list of
 * checked fields, so a new row takes effect in both places. No state is kept between calls.
 */
#include "ParPrChecks.h"

#include "Messages.h"
#include "NumText.h"

#include <QStringList>
#include <cmath>

namespace parpr {

namespace {

// Chooses the parser as well as the rule: a PositiveInteger text goes through the whole-number
// parser, the other kind through the floating one.
enum class Kind { PositiveFloat, PositiveInteger };

// One row of the first pass. The name must read on after "Введите значение" and "Значение", hence
// the genitive; a name that ends in a participle clause carries its own closing comma, because
// "должно быть больше 0." is appended straight after it.
struct Check {
    const char* field;
    const char* name;  // in the genitive, as the input checks name a field
    Kind kind;
};

const QString kCoef = QStringLiteral("коэффициента поправки");

// In the order of the dialog's checks; the minima, coefficients and soil models the original
// order left unchecked follow their neighbours.
const Check kChecks[] = {
    {"PK", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_2sloy_Verh", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_2sloy_Niz", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_Nap_Main", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_Nap_Nap", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_Nas_Main", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_Nas_Nas", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_NSloy_Nap", "коэффициента поправки", Kind::PositiveFloat},
    {"PK_Elektrolit_Nap", "коэффициента поправки", Kind::PositiveFloat},
    {"KrugMinDiam", "минимального диаметра круглой стали", Kind::PositiveFloat},
    {"KvadMinStor", "минимальной стороны квадратной стали", Kind::PositiveFloat},
    {"PolosMinTol", "минимальной толщины полосовой стали", Kind::PositiveFloat},
    {"PolosMinSech", "минимального сечения полосовой стали", Kind::PositiveFloat},
    {"UgolMinTol", "минимальной толщины угловой стали", Kind::PositiveFloat},
    {"UgolMinSech", "минимального сечения угловой стали", Kind::PositiveFloat},
    {"TrubMinTol", "минимальной толщины стальной трубы", Kind::PositiveFloat},
    {"TrubMinDiam", "минимального внешнего диаметра стальной трубы", Kind::PositiveFloat},
    {"StKrugCuMinDiam", "минимального диаметра круглой омедненной стали", Kind::PositiveFloat},
    {"StKrugNzhMinDiam", "минимального диаметра круглой нержавеющей стали", Kind::PositiveFloat},
    {"StKrugZnMinDiam", "минимального диаметра круглой оцинкованной стали", Kind::PositiveFloat},
    {"StPolosZnMinTol", "минимальной толщины полосовой оцинкованной стали", Kind::PositiveFloat},
    {"StPolosZnMinSech", "минимального сечения полосовой оцинкованной стали", Kind::PositiveFloat},
    {"CuKrugMinDiam", "минимального диаметра круглой меди", Kind::PositiveFloat},
    {"CuPolosMinTol", "минимальной толщины полосовой меди", Kind::PositiveFloat},
    {"CuPolosMinSech", "минимального сечения полосовой меди", Kind::PositiveFloat},
    {"KHrasVert", "коэффициента расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"KHrasGor", "коэффициента расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"KHrasGorHakel", "коэффициента расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"HrasMaxGor", "максимальной расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"HrasMaxGorLuch", "максимальной расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"HrasMaxGorSet", "максимальной расчетной глубины двухслойной модели земли", Kind::PositiveFloat},
    {"GraphicDiamVertMin", "минимального диаметра заземлителя на графической схеме", Kind::PositiveInteger},
    {"GraphicDiamNapMin", "минимального диаметра наполнителя на графической схеме", Kind::PositiveInteger},
    {"Graphic_dLa_Def", "полуразницы длин наполнителя и заземлителя, принятой по умолчанию,", Kind::PositiveFloat},
    {"Graphic_Da_Def", "диаметра наполнителя, принятого по умолчанию,", Kind::PositiveFloat},
    // Whole pixels, as they are kept: a fraction would be stored as another number (1E-320 as 0).
    {"GraphicGorZazDlinaMax",
     "максимальной длины горизонтального заземлителя, выводимой на графической схеме без разрывов,", Kind::PositiveInteger},
    {"GraphicGorLuchDlinaMax", "максимальной длины горизонтального луча, выводимой на графической схеме без разрывов,",
     Kind::PositiveInteger},
    {"MinNvManyRyad", "количества электродов в контуре", Kind::PositiveInteger},
};

// Tests one text in a fixed order: empty, not a number, not above 0. The order gives a blank field
// a request for a value instead of a complaint about a wrong one. Returns the message to show, or
// nothing when the text passes.
std::optional<QString> checkOne(const Check& c, const QString& text)
{
    const QString name = QString::fromUtf8(c.name);
    if (text.trimmed().isEmpty()) return msg::sentence(QStringLiteral("Введите значение ") + name);
    double value = 0;
    int whole = 0;
    const bool ok = c.kind == Kind::PositiveFloat ? num::tryParse(text, value) : num::tryParseInt(text, whole);
    // Brings both kinds to one variable, so the finiteness and sign tests below serve whole
    // numbers too.
    if (c.kind == Kind::PositiveInteger) value = whole;
    // Finiteness has to be settled before the sign: a NaN compares false with 0 and would slip
    // through the next test, and an infinity is above 0. The message quotes the text as typed, not
    // trimmed.
    if (!ok || !std::isfinite(value)) return msg::sentence(u'"' + text + QStringLiteral("\" - некорректное значение для ") + name);
    // Zero is refused along with negatives: "0" parses but ends here.
    if (value <= 0) return QStringLiteral("Значение ") + name + QStringLiteral(" должно быть больше 0.");
    return std::nullopt;
}

// Fragments that place a field on its page and panel. They go between the field's title and the
// words about its range, so they carry neither a leading space nor a full stop.
const QString kVertPanel = QStringLiteral(
    "(страница \"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих "
    "вертикальные электроды\")");
const QString kGorPanel = QStringLiteral(
    "(страница \"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих "
    "только горизонтальные проводники\")");

}  // namespace

// Follows the table's row order, which is also the order in which the first pass reports failures.
QStringList CheckedFields()
{
    QStringList out;
    for (const Check& c : kChecks) out << QString::fromUtf8(c.field);
    return out;
}

// Stops at the first failure, so one call reports one field at most. The order of the blocks is
// therefore the order in which a user with several wrong fields meets the messages.
std::optional<Failure> CheckSettings(const QHash<QString, QString>& texts, bool allowTwoRows)
{
    for (const Check& c : kChecks) {
        const QString field = QString::fromUtf8(c.field);
        // A field absent from the hash yields an empty string here, and so gets the same "Введите
        // значение" message as a blank edit.
        if (auto m = checkOne(c, texts.value(field))) return Failure{field, *m};
    }
    // Rounds to 3 decimals before the ranges are compared, so a tiny excess is forgiven: 2.0004
    // counts as 2 and passes the upper limit of 2, while 2.0006 becomes 2.001 and fails. The
    // fallback 0 is not reached for the fields read below, since the loop has already parsed them.
    auto value = [&](const char* f) { return num::round(num::parseOr(texts.value(QString::fromUtf8(f)), 0), 3); };
    const double kVert = value("KHrasVert");
    // Both ends belong to the range: 2 passes, 2.1 is refused.
    if (kVert < 1.1 || kVert > 2)
        return Failure{QStringLiteral("KHrasVert"),
                       QStringLiteral("Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли\" ")
                           + kVertPanel + QStringLiteral(" должно иметь значение в пределах от 1,1 до 2.")};
    const double kGor = value("KHrasGor");
    if (kGor < 0.05 || kGor > 0.5)
        return Failure{QStringLiteral("KHrasGor"),
                       QStringLiteral("Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли\" ")
                           + kGorPanel + QStringLiteral(" должно иметь значение в пределах от 0,05 до 0,5.")};
    const double kHakel = value("KHrasGorHakel");
    if (kHakel < 0.05 || kHakel > 0.5)
        return Failure{QStringLiteral("KHrasGorHakel"),
                       QStringLiteral("Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли "
                                      "для горизонтальных электролитических электродов\" ")
                           + kGorPanel + QStringLiteral(" должно иметь значение в пределах от 0,05 до 0,5.")};
    // The parser's result can be ignored here because the first pass has already accepted this
    // text as a whole number above 0.
    int diam = 0;
    num::tryParseInt(texts.value(QStringLiteral("GraphicDiamVertMin")), diam);
    // Parity is the only thing left to test: 8 leaves remainder 0 and passes, 7 leaves 1 and is
    // refused.
    if (diam % 2 != 0)
        return Failure{QStringLiteral("GraphicDiamVertMin"),
                       QStringLiteral("Ошибка. Поле \"Минимальный диаметр заземлителя, пикселей\" (страница \"Графика\", панель "
                                      "\"Параметры графических схем\") должно иметь чётное значение.")};
    // The variable is reused; the successful parse overwrites the previous diameter.
    num::tryParseInt(texts.value(QStringLiteral("GraphicDiamNapMin")), diam);
    if (diam % 2 != 0)
        return Failure{QStringLiteral("GraphicDiamNapMin"),
                       QStringLiteral("Ошибка. Поле \"Минимальный диаметр наполнителя, пикселей\" (страница \"Графика\", панель "
                                      "\"Параметры графических схем\") должно иметь чётное значение.")};
    int count = 0;
    num::tryParseInt(texts.value(QStringLiteral("MinNvManyRyad")), count);
    // The lower limit depends on whether two rows are allowed: a count of 8 passes with
    // allowTwoRows and is refused without it. The upper limit of 300 is itself accepted. The
    // message shows the limit actually applied.
    const int low = allowTwoRows ? 6 : 9;
    if (count < low || count > 300)
        return Failure{QStringLiteral("MinNvManyRyad"),
                       QStringLiteral("Количество вертикальных электродов, допускающее формирование многорядных конфигураций "
                                      "контуров, должно быть в пределах от %1 до 300.")
                           .arg(low)};
    return std::nullopt;
}

}  // namespace parpr
