// The check and the reading of method templates.
#include "MethodTemplate.h"

#include <gtest/gtest.h>

namespace {

// The checker's messages are compared whole, so rewording one there means changing it here too.
// This one goes with text standing before the opening brace, as in "см. {R}".
const QString kFirst = QStringLiteral("Открывающаяся фигурная скобка \"{\", обозначающая начало графической формулы, "
                                      "должна быть первым символом строки.");
const QString kSecond = QStringLiteral("Отсутствует закрывающаяся фигурная скобка \"}\", обозначающая окончание "
                                       "графической формулы.");
const QString kThird = QStringLiteral("Закрывающаяся фигурная скобка \"}\", обозначающая окончание графической "
                                      "формулы, должна быть последним символом строки.");
const QString kFourth = QStringLiteral("Отсутствует открывающаяся фигурная скобка \"(\", обозначающая начало "
                                       "графической формулы.");

}  // namespace

// Each malformed row breaks one rule of form. Record 0 accepts the single mark of the first row,
// so the failures below come from the form of a line and not from the number of marks.
TEST(CheckTemplate, MalformedLinesAreReportedWithTheirLine)
{
    struct Case {
        const char* text;
        // Empty for a template that must pass; the loop derives the expected ok from it.
        QString message;
        // Counted from 0, and -1 when no line is at fault: in "а\nб\n{R} Ом" the bad line is 2.
        int line;
    };
    const Case cases[] = {
        {"Текст\n{R}", {}, -1},
        {"Текст\nсм. {R}", kFirst, 1},
        {"{R\nтекст", kSecond, 0},
        {"а\nб\n{R} Ом", kThird, 2},
        {"а\nR}", kFourth, 1},
        {"{R}\r\nx {R}", kFirst, 1},  // any line break reads the same
    };
    for (const Case& c : cases) {
        const method::Check r = method::checkTemplate(QString::fromUtf8(c.text), 0);
        EXPECT_EQ(r.ok, c.message.isEmpty()) << c.text;
        // A null QString equals an empty one, so the {} of the passing row matches whichever the
        // checker returns.
        EXPECT_EQ(r.message, c.message) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
    }
    // An empty template is refused with a message of its own, before any talk of marks.
    const method::Check empty = method::checkTemplate(QString(), 1);
    EXPECT_FALSE(empty.ok);
    EXPECT_EQ(empty.message, "Заполнение шаблона методики расчета обязательно.");
}

TEST(CheckTemplate, MarkCountsOfEveryRecordAreChecked)
{
    const method::Check twoForOne = method::checkTemplate(QStringLiteral("Текст\n{R1}\n{R2}"), 22);
    EXPECT_FALSE(twoForOne.ok);
    EXPECT_EQ(twoForOne.message, "Шаблон методики расчета должен содержать 1 графическую формулу "
                                 "(найдено графических формул - 2).");
    // A wrong count belongs to the template as a whole, so no line is given.
    EXPECT_EQ(twoForOne.line, -1);
    EXPECT_EQ(method::checkTemplate(QStringLiteral("{R}"), 13).message,
              "Шаблон методики расчета не должен содержать графических формул (найдено графических формул - 1).");
    EXPECT_TRUE(method::checkTemplate(QStringLiteral("Текст без формул"), 19).ok);
    // Records 78 to 80 are counted too (11, 13 and 4 marks).
    QString twelve;
    // Every mark ends with a break, so the "{F}" appended below starts its own line and becomes
    // the thirteenth mark.
    for (int i = 0; i < 12; ++i) twelve += QStringLiteral("{F}\n");
    EXPECT_EQ(method::checkTemplate(twelve, 79).message,
              "Шаблон методики расчета должен содержать 13 графических формул (найдено графических формул - 12).");
    EXPECT_TRUE(method::checkTemplate(twelve + QStringLiteral("{F}"), 79).ok);
    EXPECT_FALSE(method::checkTemplate(QStringLiteral("{F}"), 80).ok);
    // A record number outside the table only needs well-formed marks.
    EXPECT_TRUE(method::checkTemplate(twelve, 81).ok);
}

TEST(CheckTemplate, RequirementTexts)
{
    // The noun follows Russian number agreement: 1, then 2 to 4, then 5 and up. 11 to 13 take the
    // form of 5 although they end in 1 to 3, and 0 has a wording without a number.
    const std::pair<int, const char*> cases[] = {
        {0, "Шаблон методики расчета не должен содержать графических формул"},
        {1, "Шаблон методики расчета должен содержать 1 графическую формулу"},
        {2, "Шаблон методики расчета должен содержать 2 графических формулы"},
        {4, "Шаблон методики расчета должен содержать 4 графических формулы"},
        {5, "Шаблон методики расчета должен содержать 5 графических формул"},
        {11, "Шаблон методики расчета должен содержать 11 графических формул"},
        {12, "Шаблон методики расчета должен содержать 12 графических формул"},
        {13, "Шаблон методики расчета должен содержать 13 графических формул"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(method::marksRequirement(n), QString::fromUtf8(text)) << n;
}

TEST(MethodItems, LogicalLinesWhateverTheLineBreaks)
{
    const auto lf = method::items(QStringLiteral("а\n\n{R}\nб\n{S}"));
    const auto crlf = method::items(QStringLiteral("а\r\n\r\n{R}\r\nб\r\n{S}"));
    // The sizes are asserted first because the loop and the checks after it index both lists up to
    // item 4.
    ASSERT_EQ(lf.size(), 5u);
    ASSERT_EQ(crlf.size(), 5u);
    for (size_t i = 0; i < lf.size(); ++i) {
        EXPECT_EQ(lf[i].isMark, crlf[i].isMark);
        EXPECT_EQ(lf[i].text, crlf[i].text);
    }
    EXPECT_TRUE(lf[1].text.isEmpty());  // a blank line stays a line
    EXPECT_TRUE(lf[4].isMark);          // a last mark without a break
    EXPECT_EQ(method::items(QStringLiteral("а\n")).size(), 1u);  // a final break adds no line
    // No text gives no items at all, unlike a blank line between others, which gives one empty
    // item.
    EXPECT_TRUE(method::items(QString()).empty());
}
