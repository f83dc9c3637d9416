// The two reports of the reinforced-concrete foundation form: formulas as one-line text runs
// or as pictures with built-up fractions, from the texts the last calculation left.
#include "Canvas.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FundUnit.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "WordReport.h"
#include "WordReportParagraphs.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace {

// A run of the line report: plain text, ρ in the Symbol font, or a raised " 1/2".
struct Run {
    enum Kind { Text, Rho, Root } kind;
    QString text;
};
// A piece of a formula picture: text, a fraction (its numerator's ρ marked when `rho`), or
// the raised root ")1/2".
struct Piece {
    enum Kind { Text, Fraction, Root } kind;
    QString a, b;
    bool rho = false;
};
// One formula in both report forms. A report uses just one of the two members, so a change to the
// wording or the numbers has to be made in each.
struct Formula {
    std::vector<Run> line;
    std::vector<Piece> picture;
};

Run text(const QString& t) { return {Run::Text, t}; }
Piece ptext(const QString& t) { return {Piece::Text, t, {}}; }
Piece fraction(const QString& a, const QString& b, bool rho = false) { return {Piece::Fraction, a, b, rho}; }

// Types formulas in the form chosen at construction. It keeps a reference to the report, which
// must outlive it, and reuses one bitmap and one counter for all its pictures; the counter is
// handed to each insertion and must not restart between formulas.
class Writer {
public:
    Writer(ReportWriter& word, bool pictures, const QString& heightText) : word_(word), pictures_(pictures)
    {
        if (!pictures) return;
        SetFormulaFont(bm_);
        // The height is measured once, so the pictures of one report are equally tall: two text
        // heights and 16 px, for example 56 px with text 20 px high. The line report leaves before
        // this and does not use the height.
        height_ = 2 * draw::textHeight(bm_, heightText) + 16;
    }

    // Types the caption, then the formula in symbols and the same formula with numbers. The
    // caption's own \r closes its paragraph before centring starts, and the return to left
    // alignment keeps the next paragraphs from being centred. An empty caption adds no line.
    void pair(const QString& caption, const Formula& formula, const Formula& numbers)
    {
        if (!caption.isEmpty()) WordTypeText(caption + QLatin1Char('\r'), word_);
        word_.alignCenter();
        for (const Formula* f : {&formula, &numbers}) {
            if (pictures_) drawPicture(f->picture);
            else typeLine(f->line);
        }
        word_.alignLeft();
    }

private:
    void typeLine(const std::vector<Run>& runs)
    {
        for (const Run& r : runs) {
            // The letter r shows as ρ in the Symbol font. The text of a Rho or Root run is not
            // read, which is why the callers leave it empty.
            if (r.kind == Run::Rho) WordTypeSymbol(QStringLiteral("r"), word_);
            else if (r.kind == Run::Root) WordTypeSuperscript(QStringLiteral("1/2"), word_);
            else WordTypeText(r.text, word_);
        }
        WordTypeText(QStringLiteral("\r"), word_);
    }
    void drawPicture(const std::vector<Piece>& pieces)
    {
        // The bitmap starts 1000 px wide because the formula's width is unknown until its pieces
        // are drawn; x is the pen position that the drawing calls move to the right.
        ResetFormulaBitmap(bm_, 1000, height_);
        const int y = bm_.height() / 2;
        int x = 10;
        for (const Piece& p : pieces) {
            if (p.kind == Piece::Text) {
                DrawCenteredText(bm_, y, p.a, x);
            } else if (p.kind == Piece::Root) {
                FormulaMarks marks;
                // Marks count characters from 1: in ")1/2" the bracket is the first and stays on
                // the line, while characters 2 to 4, the "1/2", are raised.
                for (int i : {2, 3, 4}) formula::mark(marks, i, QStringLiteral("Super"));
                DrawCenteredFormulaText(bm_, y, QStringLiteral(")1/2"), marks, x);
            } else if (p.rho) {
                FormulaMarks marks;
                // Character 6 of "1,75*r" is the r that has to show as ρ. A numerator passed with
                // `rho` set must therefore have its r in the sixth place.
                formula::mark(marks, 6, QStringLiteral("Symbol"));
                DrawFormulaFraction(bm_, y, p.a, p.b, marks, {}, x);
            } else {
                DrawFraction(bm_, y, p.a, p.b, x);
            }
        }
        // Trims the bitmap to the drawn width plus a right margin of 10 px, equal to the left one.
        // It has to come after the last piece and before the insertion.
        bm_.setSize(x + 10, bm_.height());
        WordInsertFormulaBitmap(bm_, word_, counter_);
    }

    ReportWriter& word_;
    bool pictures_;
    draw::Bitmap bm_ = NewFormulaBitmap();
    int height_ = 40;
    int counter_ = 0;
};

// An equivalent diameter of x and y: the root of 4·x·y/π or the perimeter form.
std::pair<Formula, Formula> diameter(const QString& symbol, bool byPerimeter, const QString& xs, const QString& ys,
                                     const QString& x, const QString& y, const QString& value)
{
    // The pictures write the first c of "4*с*c" in Cyrillic, as the method's drawers do.
    const QString pxs = xs == QStringLiteral("c") ? QStringLiteral("с") : xs;
    // The perimeter form gives the circle the perimeter of the rectangle, π·D = 2·(x + y). For x =
    // y = 0.4 m that is 1.6/3.14, about 0.51 m, while the area form below gives the root of
    // 0.64/3.14, about 0.45 m.
    if (byPerimeter)
        return {Formula{{text(symbol + QStringLiteral(" = 2*(") + xs + u'+' + ys + QStringLiteral(")/П, м;"))},
                        {ptext(symbol + QStringLiteral(" = ")), fraction(QStringLiteral("2*(") + pxs + u'+' + ys + u')', QStringLiteral("П")),
                         ptext(QStringLiteral(", м;"))}},
                Formula{{text(symbol + QStringLiteral(" = 2*(") + x + u'+' + y + QStringLiteral(")/") + num::pi(value) + QStringLiteral(" = ") + value + QStringLiteral(" м."))},
                        {ptext(symbol + QStringLiteral(" = ")), fraction(QStringLiteral("2*(") + x + u'+' + y + u')', num::pi(value)),
                         ptext(QStringLiteral(" = ") + value + QStringLiteral(" м."))}}};
    // The closing bracket comes from different places: the line report has it in the text before
    // the Root run, while the picture gets it from the Root piece, which draws ")1/2" whole.
    // Adding a bracket to the picture's text would show it twice.
    return {Formula{{text(symbol + QStringLiteral(" = (4*") + xs + u'*' + ys + QStringLiteral("/П)")), {Run::Root, {}},
                     text(QStringLiteral(", м;"))},
                    {ptext(symbol + QStringLiteral(" = (")), fraction(QStringLiteral("4*") + pxs + u'*' + ys, QStringLiteral("П")),
                     {Piece::Root, {}, {}}, ptext(QStringLiteral(", м;"))}},
            Formula{{text(symbol + QStringLiteral(" = (4*") + x + u'*' + y + QStringLiteral("/") + num::pi(value) + QStringLiteral(")")), {Run::Root, {}},
                     text(QStringLiteral(" = ") + value + QStringLiteral(" м."))},
                    {ptext(symbol + QStringLiteral(" = (")), fraction(QStringLiteral("4*") + x + u'*' + y, num::pi(value)),
                     {Piece::Root, {}, {}}, ptext(QStringLiteral(" = ") + value + QStringLiteral(" м."))}}};
}

// The stem's (or pile's) resistance R = 1,75·ρ/(2·π·l)·ln(4·l/D).
std::pair<Formula, Formula> stem(const QString& symbol, const QString& d, const QString& ro, const QString& l,
                                 const QString& dValue, const QString& value)
{
    // `d` is the symbol of the diameter and `dValue` its number; `value` is printed as given. With
    // ρ = 100, l = 2.5 and D = 0.5 the formula reads 175/15.7 · ln 20, about 33.4 Ohm. Only the
    // symbolic numerator is marked for ρ: with numbers, its sixth character belongs to the
    // resistivity and must stay in the ordinary font.
    return {Formula{{text(symbol + QStringLiteral(" = 1,75*")), {Run::Rho, {}},
                     text(QStringLiteral("/(2*П*l) * Ln(4*l/") + d + QStringLiteral("), Ом;"))},
                    {ptext(symbol + QStringLiteral(" = ")), fraction(QStringLiteral("1,75*r"), QStringLiteral("2*П*l"), true),
                     ptext(QStringLiteral(" * Ln")), fraction(QStringLiteral("4*l"), d), ptext(QStringLiteral(", Ом;"))}},
            Formula{{text(symbol + QStringLiteral(" = 1,75*") + ro + QStringLiteral("/(2*") + num::pi(value) + QStringLiteral("*") + l + QStringLiteral(") * Ln(4*") + l
                          + u'/' + dValue + QStringLiteral(") = ") + value + QStringLiteral(" Ом."))},
                    {ptext(symbol + QStringLiteral(" = ")), fraction(QStringLiteral("1,75*") + ro, QStringLiteral("2*") + num::pi(value) + QStringLiteral("*") + l),
                     ptext(QStringLiteral(" * Ln")), fraction(QStringLiteral("4*") + l, dValue),
                     ptext(QStringLiteral(" = ") + value + QStringLiteral(" Ом."))}}};
}

}  // namespace

QString TFundForm::ReportHeading() const
{
    return kind() == fund::Kind::Prefab ? QStringLiteral("Железобетонный фундамент из сборных фундаментов.")
                                        : QStringLiteral("Железобетонный фундамент из свайных фундаментов.");
}

void TFundForm::WriteReportPictures(ReportWriter& word)
{
    WordTypeText(QStringLiteral("Схема расположения фундаментов:\r"), word);
    // The scheme number becomes part of the file name, so each value FundScheme can take needs a
    // picture of that name.
    WordInsertPicture(QStringLiteral("fund%1.bmp").arg(FundScheme), word);
    WordTypeText(QStringLiteral("Изображение одиночного фундамента:\r"), word);
    WordInsertPicture(kind() == fund::Kind::Prefab ? QStringLiteral("sbfund.bmp") : QStringLiteral("svfund.bmp"), word);
}

// Puts together texts already on the form and in the current catalogue record and computes
// nothing. The record and the inputs must still be those of the last calculation, or the printed
// parameters would not lead to the printed results. advance() runs three times on either branch:
// after the soil, after the single foundation and after the number of foundations.
void TFundForm::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    const bool prefab = kind() == fund::Kind::Prefab;
    // Only item 1 selects the perimeter form; any other index, including no selection, prints the
    // area form.
    const bool byPerimeter = rdgFormulaDekv->itemIndex() == 1;
    WriteSoilParagraph(word, pFrame);
    advance();

    const auto field = [this](int i) { return catalogue_->text(i); };
    // Fields are taken by position: 3 is the cross size, 4 and 5 are the plate's sides. They are
    // read for piles too, where a and b go unused; a position beyond the table's last field gives
    // an empty text.
    const QString c = field(3), a = field(4), b = field(5);
    const QString ro = pFrame->EditRo->text(), l = EditGlub->text();
    // The symbol given here serves only to measure the picture height.
    Writer w(word, pictures, prefab ? QStringLiteral("Dст = ") : QStringLiteral("Dф = "));
    const auto lines = [&word](const QStringList& list) {
        for (const QString& s : list) WordTypeText(s + QLatin1Char('\r'), word);
    };
    if (prefab) {
        lines({QStringLiteral("Тип отдельного фундамента - сборный."), QStringLiteral("Параметры фундамента:"),
               QStringLiteral("- марка: ") + field(1) + u';', QStringLiteral("- полная высота фундамента: h = ") + field(2) + QStringLiteral(" м;"),
               QStringLiteral("- поперечный размер стержня: с = ") + c + QStringLiteral(" м;"),
               QStringLiteral("- длина плиты: а = ") + a + QStringLiteral(" м;"), QStringLiteral("- ширина плиты: b = ") + b + QStringLiteral(" м;"),
               QStringLiteral("- высота плиты: d = ") + field(6) + QStringLiteral(" м;"),
               QStringLiteral("- глубина заложения стержня: l = ") + l + QStringLiteral(" м.")});
        // The stem is square, so its side c goes in as both x and y; the plate below passes its
        // two sides a and b.
        auto p = diameter(QStringLiteral("Dст"), byPerimeter, QStringLiteral("c"), QStringLiteral("c"), c, c, EditDst->text());
        w.pair(QStringLiteral("Эквивалентный диаметр стержня фундамента:"), p.first, p.second);
        p = stem(QStringLiteral("Rст"), QStringLiteral("Dст"), ro, l, EditDst->text(), EditRst->text());
        w.pair(QStringLiteral("Сопротивление стержня фундамента:"), p.first, p.second);
        p = diameter(QStringLiteral("Dпл"), byPerimeter, QStringLiteral("a"), QStringLiteral("b"), a, b, EditDpl->text());
        w.pair(QStringLiteral("Эквивалентный диаметр плиты фундамента:"), p.first, p.second);
        // The plate's resistance is 1,75·ρ/(2·D): with ρ = 100 and D = 2 it is 175/4 = 43.75 Ohm.
        w.pair(QStringLiteral("Сопротивление плиты фундамента:"),
               Formula{{text(QStringLiteral("Rпл = 1,75*")), {Run::Rho, {}}, text(QStringLiteral(" / (2*Dпл), Ом;"))},
                       {ptext(QStringLiteral("Rпл = ")), fraction(QStringLiteral("1,75*r"), QStringLiteral("2*Dпл"), true), ptext(QStringLiteral(", Ом;"))}},
               Formula{{text(QStringLiteral("Rпл = 1,75*") + ro + QStringLiteral(" / (2*") + EditDpl->text() + QStringLiteral(") = ")
                             + EditRpl->text() + QStringLiteral(" Ом."))},
                       {ptext(QStringLiteral("Rпл = ")), fraction(QStringLiteral("1,75*") + ro, QStringLiteral("2*") + EditDpl->text()),
                        ptext(QStringLiteral(" = ") + EditRpl->text() + QStringLiteral(" Ом."))}});
        const QString rst = EditRst->text(), rpl = EditRpl->text();
        // Stem and plate act in parallel, and the factor 0,9 raises the result: 30 and 60 Ohm give
        // 1800/(0.9·90), about 22.2 Ohm, against 20 without it. The square brackets of the line
        // form are left out of the picture, where the fraction bar does the grouping.
        w.pair(QStringLiteral("Полное сопротивление одного фундамента:"),
               Formula{{text(QStringLiteral("Rф = Rст*Rпл / [0,9*(Rст+Rпл)], Ом;"))},
                       {ptext(QStringLiteral("Rф = ")), fraction(QStringLiteral("Rст*Rпл"), QStringLiteral("0,9*(Rст+Rпл)")), ptext(QStringLiteral(", Ом;"))}},
               Formula{{text(QStringLiteral("Rф = ") + rst + u'*' + rpl + QStringLiteral(" / [0,9*(") + rst + u'+' + rpl + QStringLiteral(")] = ")
                             + EditRf->text() + QStringLiteral(" Ом."))},
                       {ptext(QStringLiteral("Rф = ")), fraction(rst + u'*' + rpl, QStringLiteral("0,9*(") + rst + u'+' + rpl + u')'),
                        ptext(QStringLiteral(" = ") + EditRf->text() + QStringLiteral(" Ом."))}});
    } else {
        lines({QStringLiteral("Тип отдельного фундамента - свайный."), QStringLiteral("Параметры фундамента:"),
               QStringLiteral("- марка: ") + field(1) + u';', QStringLiteral("- полная высота: h = ") + field(2) + QStringLiteral(" м;"),
               QStringLiteral("- поперечный размер: с = ") + c + QStringLiteral(" м;"),
               QStringLiteral("- глубина заложения: l = ") + l + QStringLiteral(" м.")});
        // A pile has no plate, so its diameter takes the field that holds the stem's diameter for
        // a prefab foundation, and the resistance formula leads straight to EditRf with no
        // combining step.
        auto p = diameter(QStringLiteral("Dф"), byPerimeter, QStringLiteral("c"), QStringLiteral("c"), c, c, EditDst->text());
        w.pair(QStringLiteral("Эквивалентный диаметр фундамента:"), p.first, p.second);
        p = stem(QStringLiteral("Rф"), QStringLiteral("Dф"), ro, l, EditDst->text(), EditRf->text());
        w.pair(QStringLiteral("Сопротивление одного фундамента:"), p.first, p.second);
    }
    advance();

    lines({QStringLiteral("Количество фундаментов в железобетонном фундаменте: N = ") + EditN->text() + QStringLiteral(" шт."),
           QStringLiteral("Коэффициент использования фундаментов: Ки = ") + EditKI->text() + u'.'});
    advance();
    // Both kinds meet here with the resistance of one foundation in EditRf. With Rф = 20, N = 4
    // and Ки = 0.8 the total is 20/3.2 = 6.25 Ohm.
    w.pair(QStringLiteral("Сопротивление всего фундамента:"),
           Formula{{text(QStringLiteral("R = Rф / (N*Ки), Ом;"))},
                   {ptext(QStringLiteral("R = ")), fraction(QStringLiteral("Rф"), QStringLiteral("N*Ки")), ptext(QStringLiteral(", Ом;"))}},
           Formula{{text(QStringLiteral("R = ") + EditRf->text() + QStringLiteral(" / (") + EditN->text() + u'*' + EditKI->text()
                         + QStringLiteral(") = ") + EditVS1->text() + QStringLiteral(" Ом."))},
                   {ptext(QStringLiteral("R = ")), fraction(EditRf->text(), EditN->text() + u'*' + EditKI->text()),
                    ptext(QStringLiteral(" = ") + EditVS1->text() + QStringLiteral(" Ом."))}});
}
