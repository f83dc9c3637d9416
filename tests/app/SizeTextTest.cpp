/*
 * Checks that sizes turn into text and back without loss, that malformed texts give no result, and
 * that constructions are found by their exact Russian names.
 */
#include "SizeText.h"

#include <gtest/gtest.h>

namespace {

using sizetext::Form;

TEST(SizeText, WritesAndParsesEveryForm)
{
    struct Case {
        Form form;
        // A Single ignores the thickness in its text: 0.016 with 0 gives "0,016", not "0,016x0".
        double first, thickness;
        const char* text;
        // Kept apart from the inputs because the count depends on the form: an angle writes its
        // first number twice but parses to two values, not three.
        std::vector<double> parsed;
    };
    const Case cases[] = {
        {Form::Single, 0.016, 0, "0,016", {0.016}},
        {Form::Strip, 0.04, 0.004, "0,04x0,004", {0.04, 0.004}},
        {Form::Angle, 0.05, 0.005, "0,05x0,05x0,005", {0.05, 0.005}},
        {Form::Single, 3.05, 0, "3,05", {3.05}},
        {Form::Strip, 0.1, 0.01, "0,1x0,01", {0.1, 0.01}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sizetext::write(c.form, c.first, c.thickness), QString::fromUtf8(c.text)) << c.text;
        const auto parsed = sizetext::parse(c.form, QString::fromUtf8(c.text));
        // Stops the test here, since the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        // Compares doubles exactly, so parsing must yield the same value as the literal.
        EXPECT_EQ(*parsed, c.parsed) << c.text;
    }
}

TEST(SizeText, TextsThatNameNoNumbersGiveNothing)
{
    // Refused here: a decimal point, too few parts, a Cyrillic separator, letters and an empty
    // last part.
    const std::pair<Form, const char*> bad[] = {
        {Form::Single, ""},       {Form::Single, "0.016"},      {Form::Strip, "0,04"},
        {Form::Strip, "0,04х0,004"} /* Cyrillic letter */,      {Form::Angle, "0,05x0,005"},
        {Form::Strip, "axb"},     {Form::Angle, "0,05x0,05x"},
    };
    for (const auto& [form, text] : bad) EXPECT_FALSE(sizetext::parse(form, QString::fromUtf8(text))) << text;
    // An angle skips its middle value, whatever it says.
    EXPECT_EQ(*sizetext::parse(Form::Angle, "0,05x9x0,005"), (std::vector<double>{0.05, 0.005}));
}

TEST(SizeText, ConstructionsKnowTheirTablesAndForms)
{
    EXPECT_EQ(sizetext::constructions().size(), 11u);
    // Passing true adds two entries to the default eleven.
    EXPECT_EQ(sizetext::constructions(true).size(), 13u);
    ASSERT_TRUE(sizetext::find("сталь угловая"));
    EXPECT_EQ(sizetext::find("сталь угловая")->form, Form::Angle);
    EXPECT_EQ(sizetext::find("сталь угловая")->fileName, "st_uglov.db");
    EXPECT_EQ(sizetext::find("медь полосовая")->form, Form::Strip);
    EXPECT_FALSE(sizetext::find("трубы для трубопроводов"));
    ASSERT_TRUE(sizetext::find("химические электроды ERICO", true));
    EXPECT_EQ(sizetext::find("химические электроды ERICO", true)->fields, QStringList{"L"});
}

}  // namespace
