#include "ReportWindow.h"
#include "VisibleText.h"

#include <gtest/gtest.h>

namespace {

// What shows nothing goes; what shows stays, letters of every plane, tabs and line breaks included.
TEST(VisibleText, DropsWhatShowsNothingAndKeepsWhatShows)
{
    const struct {
        QString text, visible;
    } cases[] = {
        {QString::fromUtf8("i1 abc\u202Efdp.exe"), "i1 abcfdp.exe"},                   // right-to-left override
        {QString::fromUtf8("\u2067Опора\u2069 \u200Eу\u200F ТП"), QString::fromUtf8("Опора у ТП")},  // isolates, marks
        {QString::fromUtf8("за\u00ADзем\u200Bли\uFEFFтель"), QString::fromUtf8("заземлитель")},  // soft hyphen, zero widths
        {QString("a\x01" "b\x7F" "c"), "abc"},                                            // controls
        {QString("a\tb\nc"), "a\tb\nc"},                                                  // spacing controls stay
        {QString::fromUtf8("x\U000E0041y"), "xy"},                                        // a tag character
        {QString::fromUtf8("\U0001D400 \U0001F600"), QString::fromUtf8("\U0001D400 \U0001F600")},
        {QString("a") + QChar(0xD800) + "b", "ab"},                                      // an unpaired surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(VisibleText(c.text), c.visible) << c.text.toStdString();
}

// The report's file name is cleaned by the same routine.
TEST(VisibleText, TheReportFileNameReadsAsTheNameShown)
{
    EXPECT_EQ(ReportFileName(QString::fromUtf8("i1 abc\u202Efdp.exe"), "pdf"), "i1 abcfdp.exe.pdf");
    EXPECT_EQ(ReportFileName("a\tb/c", "docx"), "a b_c.docx");
}

}  // namespace
