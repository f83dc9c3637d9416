/*
 * Types the report paragraphs that show how a vertical rod is divided between two soil layers and
 * what equivalent resistivity results. The caller supplies the split and the resistivity ready
 * made, and the functions only lay them out. Everything is appended to the report in call order,
 * so a symbol, its subscript and the text after it have to be typed one after another. One flag
 * chooses between typed formulas and drawn ones, and also changes how the lengths are named.
 */
#include "TwoLayerRodReport.h"

#include "FormulaLayers.h"
#include "NumText.h"
#include "ReportWriter.h"
#include "WordReport.h"

#include <QStringList>

namespace twolayerrod {

namespace {

// ρ is typed as the letter r through WordTypeSymbol, with its index following as a separate
// subscript.
void twoLayerRodRho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

}  // namespace

void WriteRodSplitReport(ReportWriter& word, const RodSplit& split, bool pictures, const QString& h, const QString& t,
                         const QString& lv)
{
    // Types the name of one part, with layer 1 for the upper and 2 for the lower. In the pictures
    // report the letter В moves from the name into the subscript, to match the names in the drawn
    // formulas.
    const auto part = [&word, pictures](int layer) {
        WordTypeText(pictures ? QStringLiteral("L") : QStringLiteral("Lв"), word);
        WordTypeSubscript((pictures ? QStringLiteral("В") : QString()) + QString::number(layer), word);
    };
    const QString l1 = num::general(split.l1), l2 = num::general(split.l2);
    const QString upperPart = QStringLiteral("- длина части электрода в верхнем слое: ");
    const QString lowerPart = QStringLiteral("- длина части электрода в нижнем слое: ");
    switch (split.kind) {
    case RodSplit::BothLayers:
        // Each "\r" ends a paragraph. The heading of the next part is typed in the same call as
        // the end of the previous line, so part() has to follow at once to put the symbol after
        // its heading.
        WordTypeText(QStringLiteral("Вертикальный электрод располагается в двух слоях земли: \r") + upperPart, word);
        part(1);
        WordTypeText(QStringLiteral(" = H - T = ") + h + QStringLiteral(" - ") + t + QStringLiteral(" = ") + l1
                         + QStringLiteral(" м;\r") + lowerPart,
                     word);
        part(2);
        // The L1 term is typed by hand here because the text before it belongs to the same run,
        // but it has to keep the naming that part() uses in both modes.
        WordTypeText(pictures ? QStringLiteral(" = Lв - L") : QStringLiteral(" = Lв - Lв"), word);
        WordTypeSubscript(pictures ? QStringLiteral("В1") : QStringLiteral("1"), word);
        WordTypeText(QStringLiteral(" = ") + lv + QStringLiteral(" - ") + l1 + QStringLiteral(" = ") + l2 + QStringLiteral(" м.\r"),
                     word);
        break;
    case RodSplit::UpperOnly:
        WordTypeText(QStringLiteral("Вертикальный электрод полностью располагается в верхнем слое земли: \r") + upperPart, word);
        part(1);
        WordTypeText(QStringLiteral(" = Lв = ") + lv + QStringLiteral(" м;\r") + lowerPart, word);
        part(2);
        WordTypeText(QStringLiteral(" = 0 м.\r"), word);
        break;
    case RodSplit::LowerOnly:
        // The zero length is still written out, so the report lists both parts for every kind of
        // split.
        WordTypeText(QStringLiteral("Вертикальный электрод полностью располагается в нижнем слое земли: \r") + upperPart, word);
        part(1);
        WordTypeText(QStringLiteral(" = 0 м;\r") + lowerPart, word);
        part(2);
        WordTypeText(QStringLiteral(" = Lв = ") + lv + QStringLiteral(" м.\r"), word);
        break;
    }
}

// The value `pe` is printed as given and not worked out from the split, so the caller has to pass
// the text that belongs to this split.
void WriteRodResistivityReport(ReportWriter& word, draw::Bitmap& bm, int& counter, bool pictures, const QString& symbol,
                               const RodSplit& split, const QString& pe, const QString& lv, const QString& ro1,
                               const QString& ro2)
{
    const QString l1 = num::general(split.l1), l2 = num::general(split.l2);
    WordTypeText(QStringLiteral("Эквивалентное удельное сопротивление двухслойной земли для вертикальных электродов:\r"), word);
    word.alignCenter();
    if (pictures) {
        // The formula is inserted twice, first with symbols and then with numbers. Both calls take
        // the same bitmap and the same counter, which the caller carries on through the report.
        WordInsertHarmonicFormula(bm, word, symbol, QStringLiteral("LВ"), {QStringLiteral("LB1"), QStringLiteral("LB2")},
                                  {QStringLiteral("r1"), QStringLiteral("r2")}, {QStringLiteral("false"), QStringLiteral("false")},
                                  counter);
        WordInsertHarmonicNumbers(bm, word, symbol, lv, pe, {l1, l2}, {ro1, ro2}, counter);
    } else {
        twoLayerRodRho(word, QStringLiteral("Э_В"));
        WordTypeText(QStringLiteral(" = Lв / (Lв"), word);
        WordTypeSubscript(QStringLiteral("1"), word);
        WordTypeText(QStringLiteral("/"), word);
        twoLayerRodRho(word, QStringLiteral("1"));
        WordTypeText(QStringLiteral(" + Lв"), word);
        WordTypeSubscript(QStringLiteral("2"), word);
        WordTypeText(QStringLiteral("/"), word);
        twoLayerRodRho(word, QStringLiteral("2"));
        WordTypeText(QStringLiteral("), Ом м;\r"), word);
        twoLayerRodRho(word, QStringLiteral("Э_В"));
        // With lengths 2 and 3, resistivities 100 and 50 and a rod of 5, the line reads 5 / (2/100
        // + 3/50) = 62,5.
        WordTypeText(QStringLiteral(" = ") + lv + QStringLiteral(" / (") + l1 + u'/' + ro1 + QStringLiteral(" + ") + l2 + u'/' + ro2
                         + QStringLiteral(") = ") + pe + QStringLiteral(" Ом м.\r"),
                     word);
    }
    // Centring was switched on for the formulas alone; without this, the paragraphs that follow
    // would stay centred.
    word.alignLeft();
}

}  // namespace twolayerrod
