/*
 * Turns form texts into the report's Russian sentences on the installation, the soil, the
 * electrode's construction and the verdict, for the report document or for a plain memo.
 * `fromFrame` reads the widgets once into an `InstallationTexts`, and the installation and
 * conclusion writers work from that copy alone. One builder makes the installation lines for both
 * outputs; the writers differ in how they break lines and type ρ. Formulas are spelled around
 * results handed in as texts, not worked out here, so those results must already agree with their
 * inputs.
 */
#include "WordReportParagraphs.h"

#include "NumText.h"
#include "WordReport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// Looks the widget up by object name and reads it by its actual type: edit, combo box or label. A
// null frame, an unknown name or another kind of widget gives an empty string, the same as a field
// left blank.
QString childText(const QWidget* frame, const char* name)
{
    if (!frame) return {};
    const QWidget* w = frame->findChild<QWidget*>(QLatin1String(name));
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    return {};
}

// Rдоп: the label shows it in parentheses.
QString rdopOf(const QString& label) { return label.mid(1, label.size() - 2); }
QString rdop(const InstallationTexts& eu) { return rdopOf(eu.rdopLabel); }

// The admissible resistance gets its own line only where it differs from the required one: "(4)"
// against "4" is not shown, "(4)" against "6" is. The comparison is of text, which works because
// `fromFrame` passes both numbers through `num::plain`.
bool showsRdop(const InstallationTexts& eu) { return eu.rdopLabel != u'(' + eu.rtreb + u')'; }

// The required device works in parallel with the existing one, hence the product over the
// difference: Rдоп. 4 and Rсущ. 12 read "4*12 / (12-4) = 6". The result is the text of `rtreb`,
// not a calculation from the other two.
QString rtrebFormulaLine(const InstallationTexts& eu)
{
    return QStringLiteral("Rтреб. = ") + rdop(eu) + u'*' + eu.rsu + QStringLiteral(" / (") + eu.rsu + u'-' + rdop(eu)
           + QStringLiteral(") = ") + eu.rtreb + QStringLiteral(" Ом.");
}

// These sentences carry no line breaks of their own, since the memo takes them as separate entries
// and the report joins them with '\r' or a blank.
const QString kRtrebHead = QStringLiteral("Требуемое сопротивление растеканию рассчитываемого заземляющего устройства:");
const QString kRtrebRule = QStringLiteral("Rтреб. = Rдоп.*Rсущ. / (Rсущ.-Rдоп.), Ом;");
const QString kSatisfies = QStringLiteral("Существующее заземляющее устройство удовлетворяет нормативным требованиям.");
const QString kNoNeed = QStringLiteral("Необходимости в дополнительном заземляющем устройстве нет.");

// The lines of the paragraph; `symbolLine` is the resistivity line, typed with its ρ.
QStringList installationLines(const InstallationTexts& eu, bool memo, int* symbolLine)
{
    QStringList lines;
    lines << QStringLiteral("Тип электроустановки: ") + eu.type + u'.';
    if (!eu.izo.isEmpty()) lines << QStringLiteral("Расчетный ток замыкания на землю: Iзо = ") + eu.izo + QStringLiteral(" А.");
    if (!eu.ulin.isEmpty())
        lines << QStringLiteral("Линейное напряжение источника тока: Uлин. = ") + eu.ulin + QStringLiteral(" В.");
    if (!eu.s.isEmpty())
        lines << QStringLiteral("Суммарная мощность генераторов (трансформаторов): S = ") + eu.s + QStringLiteral(" кВА.");
    if (!eu.p.isEmpty()) {
        // The index is taken before the line is appended, and it moves with the optional lines
        // above: with the current given but no voltage or power it is 2, with none of the three it
        // is 1. It stays untouched when there is no resistivity.
        if (symbolLine) *symbolLine = int(lines.size());
        lines << QStringLiteral("Удельное сопротивление грунта: р = ") + eu.p + QStringLiteral(" Ом м.");
    }
    if (!eu.rsu.isEmpty())
        lines << QStringLiteral("Сопротивление растеканию существующего заземляющего устройства: Rсущ. = ") + eu.rsu
                     + QStringLiteral(" Ом.");
    if (showsRdop(eu))
        lines << QStringLiteral("Допустимое сопротивление растеканию всех заземляющих устройств: Rдоп. = ") + rdop(eu)
                     + QStringLiteral(" Ом.");
    // The formula needs both resistances. With only the required one its value is stated directly,
    // and with only the existing one the device is declared sufficient, so an empty `rtreb` beside
    // a filled `rsu` means that nothing more is required.
    if (!eu.rtreb.isEmpty() && !eu.rsu.isEmpty()) {
        // The memo gets three entries, one per displayed line; the report gets a single entry with
        // inner breaks, whose last '\r' is added by its writer.
        if (memo) lines << kRtrebHead << kRtrebRule << rtrebFormulaLine(eu);
        else lines << kRtrebHead + u'\r' + kRtrebRule + u'\r' + rtrebFormulaLine(eu);
    } else if (!eu.rtreb.isEmpty()) {
        lines << kRtrebHead + QStringLiteral(" Rтреб. = ") + eu.rtreb + QStringLiteral(" Ом.");
    } else if (eu.rsu.isEmpty()) {
        // No requirement and no existing device given: there is no device to call sufficient.
    } else if (memo) {
        lines << kSatisfies << kNoNeed;
    } else {
        lines << kSatisfies + u' ' + kNoNeed;
    }
    return lines;
}

// Equality passes: a required 4 accepts 4 and rejects 4,1. An unreadable requirement counts as 0
// and so rejects every positive resistance; the conclusion writers leave before this call when the
// text is empty.
bool meetsRequirement(const InstallationTexts& eu, double r) { return num::parseOr(eu.rtreb, 0) >= r; }

QString verdictTail(const QString& objectName, bool can)
{
    return QStringLiteral(" Rтреб., то ") + objectName
           + (can ? QStringLiteral(" можно использовать в качестве заземляющего устройства.")
                  : QStringLiteral(" нельзя использовать в качестве заземляющего устройства."));
}

}  // namespace

// The braces fill the fields by position, so their order must follow the declaration of
// `InstallationTexts`. Type and voltage are taken as they stand in the form.
InstallationTexts InstallationTexts::fromFrame(const QWidget* frame)
{
    // The numbers as the form writes numbers, not as they were typed (" 5 ", "+5", ",5", "1E+3"); the
    // resistances with every digit in its place: no report writes "4*1,6E20 / (1,6E20-4)".
    const auto number = [frame](const char* name) { return num::written(childText(frame, name)); };
    const auto resistance = [frame](const char* name) { return num::plain(childText(frame, name)); };
    // The admissible value is taken out of its parentheses, rewritten as a number and wrapped
    // again, because `rdop` strips one character at each end and `showsRdop` compares with the
    // parentheses on.
    return {childText(frame, "EditTip"), number("EditIzo"), childText(frame, "EditUlin"), number("EditS"),
            number("EditP"),             resistance("EditRsu"), resistance("EditRtreb"),
            u'(' + num::plain(rdopOf(childText(frame, "lblRdop"))) + u')'};
}

// ρ is typed through `WordTypeSymbol`, which is why each sentence is split into several runs. For
// a measured 100, a coefficient "1,5" and a design text "150" the last run reads " = 100*1,5 = 150
// Ом м."; the product is the caller's text.
void WordWriteSoilParagraph(const QString& soilName, const QString& correctionText, const QString& designText,
                            double measured, ReportWriter& word)
{
    const QString ro0 = num::general(measured);
    WordTypeText(QStringLiteral("Грунт в месте расположения заземляющего устройства: ") + soilName
                     + QStringLiteral(" с удельным сопротивлением "),
                 word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" = ") + ro0 + QStringLiteral(" Ом м.\r"), word);
    // A coefficient equal to 1 changes nothing, so the paragraph ends after the measured value,
    // its break already typed. The test is numeric, so "1" and "1,0" act alike; unreadable text
    // counts as 0 and is still written out.
    if (num::parseOr(correctionText, 0) == 1) return;
    WordTypeText(QStringLiteral("Поправочный коэффициент для удельного сопротивления "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(": K = ") + correctionText + u'.', word);
    WordTypeText(QStringLiteral(" С учетом поправочного коэффициента "), word);
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeText(QStringLiteral(" = ") + ro0 + u'*' + correctionText + QStringLiteral(" = ") + designText
                     + QStringLiteral(" Ом м.\r"),
                 word);
}

// Writes the whole paragraph and returns the diameter in metres that it names: the equivalent one
// for angle and strip, the size itself for square and round steel. A text that can't be read as a
// number is still printed, but returns 0.
double WordWriteConstructionParagraph(const QString& construction, const QString& size,
                                      const QString& equivalentDiameter, const QString& diameterSymbol,
                                      ReportWriter& word)
{
    QString line = QStringLiteral("Конструкция заземлителя - ") + construction;
    double diameter = 0;
    const bool angle = construction.contains(QStringLiteral("угловая"));
    const bool strip = construction.contains(QStringLiteral("полосовая"));
    if (angle || strip) {
        diameter = num::parseOr(equivalentDiameter, 0);
        // The width is what stands before the Latin 'x': "0,04x0,004" gives 0,04, which
        // corresponds to a diameter of 0,038 for an angle (0,95*B) and 0,02 for a strip (0,5*B).
        const QString b = size.section(u'x', 0, 0);
        const QString tail = QStringLiteral(" м, что соответствует диаметру ") + diameterSymbol;
        if (angle)
            line += u' ' + size + QStringLiteral(" м с шириной полки В = ") + b + tail + QStringLiteral(" = 0,95*B = ")
                    + equivalentDiameter + QStringLiteral(" м.");
        if (strip)
            line += u' ' + size + QStringLiteral(" м с шириной полосы В = ") + b + tail + QStringLiteral(" = 0,5*B = ")
                    + equivalentDiameter + QStringLiteral(" м.");
    } else if (construction == QStringLiteral("сталь квадратная")) {
        line += QStringLiteral(" со стороной ") + size + QStringLiteral(" м, что соответствует диаметру ") + diameterSymbol
                + QStringLiteral(" = ") + size + QStringLiteral(" м.");
        diameter = num::parseOr(size, 0);
    } else {
        line += QStringLiteral(" диаметром ") + diameterSymbol + QStringLiteral(" = ") + size + QStringLiteral(" м.");
        diameter = num::parseOr(size, 0);
    }
    WordTypeText(line + u'\r', word);
    return diameter;
}

// Continues a line the caller has begun: it types the size and the design diameter D with `sub` as
// a real subscript, which needs a run of its own. No break is added, so `end` must bring the
// punctuation and any '\r'.
void WordTypeConstructionSize(const QString& construction, const QString& size, const QString& equivalentDiameter,
                              const QString& sub, const QString& end, bool tightStrip, ReportWriter& word)
{
    const QString width = size.section(QLatin1Char('x'), 0, 0);
    const QString matches = QStringLiteral(" м, что соответствует диаметру D");
    if (construction.contains(QStringLiteral("полосовая"))) {
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полосы В = ") + width + matches, word);
        WordTypeSubscript(sub, word);
        // `tightStrip` only drops the blank after the second equals sign; the value is the same.
        WordTypeText((tightStrip ? QStringLiteral(" = 0,5*B =") : QStringLiteral(" = 0,5*B = ")) + equivalentDiameter + end,
                     word);
    } else if (construction == QStringLiteral("сталь угловая")) {
        WordTypeText(u' ' + size + QStringLiteral(" м с шириной полки В = ") + width + matches, word);
        WordTypeSubscript(sub, word);
        WordTypeText(QStringLiteral(" = 0,95*B = ") + equivalentDiameter + end, word);
    } else if (construction == QStringLiteral("сталь квадратная")) {
        WordTypeText(QStringLiteral(" со стороной ") + size + matches, word);
        WordTypeSubscript(sub, word);
        WordTypeText(QStringLiteral(" = ") + size + end, word);
    } else {
        WordTypeText(QStringLiteral(" диаметром D"), word);
        WordTypeSubscript(sub, word);
        WordTypeText(QStringLiteral(" = ") + size + end, word);
    }
}

void WordWriteInstallationParagraph(const InstallationTexts& eu, ReportWriter& word)
{
    // Stays -1 when no resistivity is given, so no line matches it in the loop.
    int symbolLine = -1;
    const QStringList lines = installationLines(eu, false, &symbolLine);
    for (int i = 0; i < lines.size(); ++i) {
        // The prepared line holds a plain letter for ρ, good enough for the memo. Here it is
        // discarded and typed again in three runs, so its wording must be kept in step with the
        // one in `installationLines`.
        if (i == symbolLine) {
            WordTypeText(QStringLiteral("Удельное сопротивление грунта: "), word);
            WordTypeSymbol(QStringLiteral("r"), word);
            WordTypeText(QStringLiteral(" = ") + eu.p + QStringLiteral(" Ом м.\r"), word);
        } else {
            WordTypeText(lines[i] + u'\r', word);
        }
    }
}

void WordWriteConclusion(const InstallationTexts& eu, const QString& objectName, double r, ReportWriter& word)
{
    // Without a required resistance there is nothing to compare with, and no verdict is written.
    if (eu.rtreb.isEmpty()) return;
    const bool can = meetsRequirement(eu, r);
    // The sign and the wording hang on the same flag: for a required 4, a resistance of 3,9 gives
    // "R <= Rтреб." and "можно", 4,2 gives "R >" and "нельзя".
    WordTypeText(QStringLiteral("Так как R ") + (can ? QStringLiteral("<=") : QStringLiteral(">"))
                     + verdictTail(objectName, can) + u'\r',
                 word);
}

// Appends to what the memo already holds, one entry per line and without '\r'; ρ keeps its plain
// letter, so no index is asked for.
void MemoWriteInstallationParagraph(const InstallationTexts& eu, QStringList& memo)
{
    memo << installationLines(eu, true, nullptr);
}

// Reaches the same verdict as the report's conclusion, but the caller names the resistance, and
// the entry carries no closing break.
void MemoWriteConclusion(const InstallationTexts& eu, const QString& objectName, const QString& resistanceName,
                         double r, QStringList& memo)
{
    if (eu.rtreb.isEmpty()) return;
    const bool can = meetsRequirement(eu, r);
    memo << QStringLiteral("Так как ") + resistanceName + (can ? QStringLiteral(" <=") : QStringLiteral(" >"))
                + verdictTail(objectName, can);
}
