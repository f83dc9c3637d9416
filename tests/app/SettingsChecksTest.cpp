/*
 * Runs the settings check over plain texts, with no dialog and no database. A helper builds a full
 * set of field texts that passes; one test proves that set clean, and the table test then spoils a
 * single field per case in a fresh copy. The check is expected to give back nothing for a good
 * set, or the failing field's name with the whole message. Numbers are typed with a decimal comma,
 * and a flag for two rows moves the lower limit of one count.
 */
#include "ParPrChecks.h"

#include <gtest/gtest.h>

namespace {

// The shipped settings, as the dialog's edits show them.
QHash<QString, QString> shipped()
{
    // A field left out would reach the check without a text, so every checked field gets "1" first
    // and the values below then replace it. "1" would not do for all of them: GraphicDiamVertMin
    // must be even, hence 4, and KHrasVert must lie within 1,1 .. 2, hence 1,3.
    QHash<QString, QString> t;
    for (const QString& f : parpr::CheckedFields()) t[f] = "1";
    const std::pair<const char*, const char*> values[] = {
        {"KrugMinDiam", "10"},     {"KvadMinStor", "10"},    {"PolosMinTol", "4"},     {"PolosMinSech", "100"},
        {"TrubMinTol", "3,5"},     {"TrubMinDiam", "32"},    {"KHrasVert", "1,3"},     {"KHrasGor", "0,2"},
        {"KHrasGorHakel", "0,3"},  {"HrasMaxGor", "10"},     {"GraphicDiamVertMin", "4"}, {"GraphicDiamNapMin", "10"},
        {"Graphic_dLa_Def", "0,15"}, {"Graphic_Da_Def", "0,25"}, {"GraphicGorZazDlinaMax", "400"},
        {"GraphicGorLuchDlinaMax", "200"}, {"MinNvManyRyad", "6"},
    };
    for (const auto& [f, v] : values) t[f] = v;
    return t;
}

// The baseline of the table test: if this set failed by itself, a case there could report a field
// it never touched. The flag has to be true, since the count of 6 in MinNvManyRyad is under the
// limit of 9 that holds without it.
TEST(SettingsChecks, TheShippedSettingsPass) { EXPECT_FALSE(parpr::CheckSettings(shipped(), true)); }

TEST(SettingsChecks, EveryFailureNamesItsFieldAndMessage)
{
    struct Case {
        const char* field;
        const char* text;
        bool twoRows;
        const char* message;  // nullptr: accepted
    };
    // Texts sit on both sides of a limit. For KHrasVert, 1,0999 and 2,0004 pass while 2,0006 is
    // refused, so the ends of 1,1 .. 2 give way by less than 0,0006. For GraphicDiamVertMin, 5 is
    // refused as odd, but 0, though even, gets the message about being above 0. Rows with the flag
    // false all set MinNvManyRyad, because its 6 in the base set would fail there too.
    const Case cases[] = {
        {"PK", "", true, "Введите значение коэффициента поправки."},
        {"PK_2sloy_Niz", "0", true, "Значение коэффициента поправки должно быть больше 0."},
        {"PK_Elektrolit_Nap", "а", true, "\"а\" - некорректное значение для коэффициента поправки."},
        {"KrugMinDiam", "0", true, "Значение минимального диаметра круглой стали должно быть больше 0."},
        {"TrubMinDiam", "", true, "Введите значение минимального внешнего диаметра стальной трубы."},
        {"StPolosZnMinSech", "-90", true, "Значение минимального сечения полосовой оцинкованной стали должно быть больше 0."},
        {"CuPolosMinTol", "", true, "Введите значение минимальной толщины полосовой меди."},
        {"HrasMaxGorSet", "0", true, "Значение максимальной расчетной глубины двухслойной модели земли должно быть больше 0."},
        {"KHrasVert", "1,0999", true, nullptr},
        {"KHrasVert", "2,0004", true, nullptr},
        {"KHrasVert", "2,0006", true,
         "Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли\" (страница "
         "\"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих вертикальные "
         "электроды\") должно иметь значение в пределах от 1,1 до 2."},
        {"KHrasGorHakel", "0,6", true,
         "Ошибка. Поле \"К - коэффициент определения расчетной глубины Нрасч. двухслойной модели земли для "
         "горизонтальных электролитических электродов\" (страница \"Двухслойные модели\", панель \"Двухслойная модель "
         "земли для заземляющих устройств, содержащих только горизонтальные проводники\") должно иметь значение в "
         "пределах от 0,05 до 0,5."},
        {"GraphicDiamVertMin", "5", true,
         "Ошибка. Поле \"Минимальный диаметр заземлителя, пикселей\" (страница \"Графика\", панель \"Параметры "
         "графических схем\") должно иметь чётное значение."},
        {"GraphicDiamVertMin", "0", true,
         "Значение минимального диаметра заземлителя на графической схеме должно быть больше 0."},
        {"GraphicDiamNapMin", "4,5", true,
         "\"4,5\" - некорректное значение для минимального диаметра наполнителя на графической схеме."},
        // Kept in whole pixels: a fraction is refused, not stored as another number. The name's
        // closing comma gives way to the full stop.
        {"GraphicGorZazDlinaMax", "1E-320", true,
         "\"1E-320\" - некорректное значение для максимальной длины горизонтального заземлителя, выводимой на "
         "графической схеме без разрывов."},
        {"MinNvManyRyad", "6", false,
         "Количество вертикальных электродов, допускающее формирование многорядных конфигураций контуров, должно "
         "быть в пределах от 9 до 300."},
        {"MinNvManyRyad", "301", true,
         "Количество вертикальных электродов, допускающее формирование многорядных конфигураций контуров, должно "
         "быть в пределах от 6 до 300."},
        {"MinNvManyRyad", "9", false, nullptr},
    };
    for (const Case& c : cases) {
        auto texts = shipped();
        texts[c.field] = QString::fromUtf8(c.text);
        const auto failure = parpr::CheckSettings(texts, c.twoRows);
        if (!c.message) {
            EXPECT_FALSE(failure) << c.field << " " << c.text;
            continue;
        }
        // Stops the test when nothing was refused, since the lines below read the field and
        // message out of the result.
        ASSERT_TRUE(failure) << c.field << " " << c.text;
        EXPECT_EQ(failure->field, c.field);
        EXPECT_EQ(failure->message, QString::fromUtf8(c.message));
    }
}

}  // namespace
