// Formula images: marked text, fractions and the layered-soil images.
#include "Formula.h"
#include "FormulaLayers.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Columns and rows that hold a non-white pixel.
QRect inkBox(const draw::Bitmap& bm, QRect area = {})
{
    // With no area given, the whole image is searched.
    if (area.isNull()) area = bm.image.rect();
    // Clipping keeps pixel() on valid coordinates; an area wholly outside leaves an empty
    // rectangle, so the loops do not run and the result is null.
    area &= bm.image.rect();
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (bm.image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(Formula, SymbolMarksPrintGreekLetters)
{
    EXPECT_EQ(formula::symbolText("r"), "ρ");
    EXPECT_EQ(formula::symbolText("pD"), "πΔ");
    EXPECT_EQ(formula::symbolText("1 = "), "1 = ");
    // Marks come in pairs of a 1-based position and a style: here r at 1 becomes Greek, while 1
    // and Э at 2 and 3 are indices.
    EXPECT_EQ(formula::greekWithIndex("r1Э"), (QStringList{"1", "Symbol", "2", "Sub", "3", "Sub"}));
    EXPECT_EQ(formula::withIndex("H1"), (QStringList{"2", "Sub"}));

    draw::Bitmap bm = NewFormulaBitmap(200, 40);
    // "r = " with ρ in place of r: the rest measured in the 12-point font.
    const int plain = draw::textWidth(bm, "ρ") + 2 * draw::textWidth(bm, " ") + draw::textWidth(bm, "=");
    EXPECT_EQ(FormulaTextWidth(bm, "r = ", {"1", "Symbol"}), plain);
    // Measuring must leave the 12-point font set, or later unmarked text would come out in another
    // size.
    EXPECT_EQ(bm.canvas.fontSize, 12);
}

TEST(Formula, IndicesAreDrawnSmallBelowOrAboveAndAdvanceByTheirWidthPlusTwo)
{
    for (const QString kind : {"Sub", "Super"}) {
        draw::Bitmap marked = NewFormulaBitmap(100, 40);
        DrawFormulaText(marked, 10, 10, "H1", {"2", kind});

        draw::Bitmap expected = NewFormulaBitmap(100, 40);
        draw::textOut(expected, 10, 10, "H");
        const int x = 10 + draw::textWidth(expected, "H");
        expected.canvas.fontSize = 7;
        // The index starts one pixel after the H, 7 below the text's y (10 + 7 = 17) or 2 above it
        // (10 - 2 = 8).
        draw::textOut(expected, x + 1, kind == "Sub" ? 17 : 8, "1");
        // Measured while the 7-point font is still set; at 12 points the expected advance would be
        // too large.
        const int indexWidth = draw::textWidth(expected, "1");
        expected.canvas.fontSize = 12;

        EXPECT_EQ(marked.image, expected.image) << kind.toStdString();
        EXPECT_EQ(FormulaTextWidth(marked, "H1", {"2", kind}), x - 10 + indexWidth + 2);
        EXPECT_EQ(marked.canvas.fontSize, 12);
    }
}

TEST(Formula, FractionCentresTheNarrowerPart)
{
    draw::Bitmap bm = NewFormulaBitmap(300, 60);
    int pen = 10;
    DrawFraction(bm, 30, "12345", "D", pen);
    const int wide = draw::textWidth(bm, "12345");
    EXPECT_EQ(pen, 10 + 3 + wide + 3);
    // The bar runs under the wider numerator, the line leaving out its end point.
    EXPECT_EQ(inkBox(bm, QRect(0, 30, 300, 1)), QRect(13, 30, wide, 1));
    const QRect denominator = inkBox(bm, QRect(0, 33, 300, 27));
    // The tolerance of 2 is there because a glyph's ink need not fill its advance width evenly.
    EXPECT_NEAR(denominator.center().x(), 13 + wide / 2, 2);

    draw::Bitmap bm2 = NewFormulaBitmap(300, 60);
    pen = 10;
    // Now the denominator is the wider part, so the numerator is the one to be centred, looked for
    // in the rows above the bar.
    DrawFormulaFraction(bm2, 30, "r", "2*П*L", {"1", "Symbol"}, {}, pen);
    const int den = draw::textWidth(bm2, "2*П*L");
    EXPECT_EQ(pen, 10 + 6 + den);
    EXPECT_NEAR(inkBox(bm2, QRect(0, 0, 300, 29)).center().x(), 13 + den / 2, 2);
}

TEST(Formula, LayeredSoilImagesFitTheirContent)
{
    const QStringList h{"H1", "H2"}, r{"r1", "r2"};
    draw::Bitmap bm = NewFormulaBitmap();
    DrawHarmonicFormula(bm, "rЭ", "L", h, r, {"false", "false"});
    const int lineHeight = draw::textHeight(bm, "R = ");
    EXPECT_EQ(bm.height(), 3 * lineHeight + 22);
    const int plainWidth = bm.width();
    EXPECT_LT(plainWidth, 1000);
    // With the pen at 300, say, the width is 310 and the last ink falls near column 299.
    EXPECT_NEAR(inkBox(bm).right(), plainWidth - 11, 3);  // the width is the pen plus 10

    DrawHarmonicFormula(bm, "rЭ", "L", h, r, {"true", "false"});
    EXPECT_GT(bm.width(), plainWidth);  // a primed thickness is wider

    // The same bitmap is reused, so each drawing has to set its size anew: here it shrinks from
    // three text lines to two, then grows back.
    DrawWeightedFormulaK(bm, "rЭ", "H", "");
    EXPECT_EQ(bm.height(), 2 * lineHeight + 16);
    EXPECT_GT(bm.width(), 200);
    DrawHarmonicFormulaK(bm, "rЭ", "H", "");
    EXPECT_EQ(bm.height(), 3 * lineHeight + 22);
}
