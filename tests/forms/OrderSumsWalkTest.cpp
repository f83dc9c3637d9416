// Every line a form prints that puts numbers into a formula gives, from its own numbers, the
// result it shows, within one unit of that result's last digit, and a line of numbers alone is
// one the reader reads: the calculation order, the report, and the report with its formulas as
// pictures (each picture's line read back from its drawing), at the defaults, with every soil a hundredth and fifty times as resistive, and with
// the n-th resistivity × (1 + 0,0713·n). The operands are written with the digits the result
// needs, so only its own rounding is left. The installation's lines as well: Rтреб. typed 1E308,
// whose Rсущ. no number tells from Rдоп. ("Rтреб. = 4*4 / (4-4) = 1E308 Ом." stood in the reports),
// is refused naming it as the field holds it (it went back to 100 unsaid), then 100 calculated: no
// line divides by 0, none writes a number with an exponent. Rсущ. of 0 or below is refused naming it, and every
// notation of one Rтреб. (1E3 … 1E15, 1000 … 1000000000000000) has one outcome: the one Rсущ.,
// whose line, worked out exactly from the numbers printed, gives Rтреб. back to its unit, or the
// refusal naming Rтреб. ("1E3" took 4,02, whose line gives 804; "100000000" was refused, "1E8"
// taken with a line giving 80000004).
#include "CalcForm.h"
#include "FreshReport.h"
#include "MarkedReport.h"
#include "NumText.h"
#include "PictureReport.h"
#include "PrintedArithmetic.h"
#include "RegisteredFormWalk.h"
#include "ReportWindow.h"
#include "ResistivityLayers.h"
#include "ShellDialogsInstalled.h"
#include "btnFrame.h"
#include "EUFrame.h"
#include "Formula.h"
#include "FitEngine.h"
#include "ParamFit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Every form's lines write π with the digits their results need, so a "3,14" is read as the
// number it writes (the comb printed 3,14 and worked with π, Rг 166 units of its last digit from
// its own numbers).
int orderSumsStrictClaims = 0;

// The lines of the form's order and of its report that do not check, or are numbers alone the
// reader cannot read; the count of those that check.
QStringList orderSumsMisses(const QStringList& lines, const QString& where, int& checked)
{
    QStringList out;
    for (const QString& line : lines) {
        const int before = checked;
        for (const QString& miss : printedarith::misses(line, &checked, true))
            out << where + QStringLiteral(": ") + miss + QStringLiteral("   ← ") + line;
        for (const QString& miss : printedarith::unread(line))
            out << where + QStringLiteral(": ") + miss + QStringLiteral("   ← ") + line;
        // A sign with nothing to act on, in a formula of letters too (the ring's «D²*/ (d*T)»).
        static const QRegularExpression stray(QStringLiteral("\\*\\s*[/)\\],;]|[/(\\[]\\s*\\*"));
        if (const QRegularExpressionMatch m = stray.match(line); m.hasMatch())
            out << where + QStringLiteral(": a stray «%1»   ← ").arg(m.captured()) + line;
        orderSumsStrictClaims += checked - before;
    }
    return out;
}

QStringList orderSumsOrderLines(TCalcForm* form)
{
    QStringList lines;
    for (QPlainTextEdit* memo : form->findChildren<QPlainTextEdit*>()) lines << memo->toPlainText().split(u'\n');
    // A form whose order is one line writes it into a line field.
    for (QLineEdit* line : form->findChildren<QLineEdit*>(QStringLiteral("EditRaschet"))) lines << line->text();
    return lines;
}

// The formula pictures' lines, with the typed lines of that report.
int pictureReports = 0, pictureLines = 0, pictureClaims = 0;

QStringList orderSumsPictureMisses(TCalcForm* form, const QString& where, int& checked)
{
    const testsupport::PictureReport drawn = testsupport::pictureReport(form);
    QStringList out;
    if (drawn.unread) out << where + QStringLiteral("рисунки: %1 drawn past their canvas, unread").arg(drawn.unread);
    // A stroke other than a fraction's bar (a root's sign, a bracket drawn) leaves the reading unsure.
    if (drawn.unsure) out << where + QStringLiteral("рисунки: %1 strokes neither a fraction's bar nor the background").arg(drawn.unsure);
    if (!drawn.pictures.isEmpty()) ++pictureReports;
    pictureLines += int(drawn.pictures.size());
    const int before = checked;
    out << orderSumsMisses(drawn.pictures, where + QStringLiteral("рисунок"), checked);
    pictureClaims += checked - before;
    out << orderSumsMisses(drawn.lines, where + QStringLiteral("отчет с рисунками"), checked);
    return out;
}

int fittedForms = 0, fittedRuns = 0;

// The order, the report and every result field as they stand.
QStringList orderSumsSnapshot(TCalcForm* form)
{
    QStringList shown = orderSumsOrderLines(form) + testsupport::freshReportLines(form);
    for (QLineEdit* r : form->resultFields()) shown << r->objectName() + QStringLiteral(": ") + r->text();
    return shown;
}

// Each offered parameter fitted from its first value to a resistance any step meets: what the
// fitting shows is what "Расчет" shows for the values it wrote back, and its lines check.
QStringList orderSumsAfterFitting(TCalcForm* form, const std::function<bool()>& calculate, const QString& where, int& checked)
{
    QStringList out;
    FitHost probe = form->fitHost(false);
    bool fitted = false;
    for (const FitOffer& offer : probe.offers) {
        FitHost host = form->fitHost(false);
        const auto same = std::find_if(host.offers.begin(), host.offers.end(), [&](const FitOffer& o) { return o.name == offer.name; });
        if (same == host.offers.end()) continue;
        const FitRange range{same->name, num::parseOr(same->begin, 0), num::parseOr(same->end, 0), num::parseOr(same->step, 0)};
        if (!fit::checkRanges({range}).isEmpty()) continue;
        host.start();
        FitHooks hooks;
        hooks.setValue = host.setValue;
        hooks.compute = host.compute;
        hooks.yield = [] {};
        const FitOutcome outcome = fit::run({range}, 1e300, hooks);
        if (!outcome.found()) {
            host.ended();
            continue;
        }
        host.finish(outcome);
        host.ended();
        ++fittedRuns;
        fitted = true;
        const QString what = where + QStringLiteral("подбор «%1»").arg(offer.name);
        const QStringList afterFit = orderSumsSnapshot(form);
        out << orderSumsMisses(afterFit, what, checked);
        if (!calculate()) {
            out << what + QStringLiteral(": «Расчет» after it gives no result");
            continue;
        }
        const QStringList afterScore = orderSumsSnapshot(form);
        if (afterFit != afterScore) out << what + QStringLiteral(" ≠ «Расчет»: ") + changedLines(afterFit, afterScore);
    }
    if (fitted) ++fittedForms;
    return out;
}

class OrderSumsWalk : public RegisteredFormWalk {
protected:
    static void TearDownTestSuite()
    {
        std::cout << "[ order sums ] " << installationForms << " forms with Rтреб. typed 1E308: " << largestRefused
                  << " refused naming it, then " << installationReports << " reports and their orders calculated, " << installationLines << " lines, " << installationChecked
                  << " of them calculations checked; Rсущ. not above 0 refused " << existingRefused << " times; "
                  << notationPairs << " notations of Rтреб. typed in pairs, " << notationRefused << " of them refused; "
                  << requiredLines << " lines of Rтреб. worked out exactly; " << writtenTexts
                  << " typed texts written as numbers, " << textsRefused << " refused naming their field once; "
                  << orderSumsStrictClaims << " calculations read with 3,14 as written; " << pictureReports
                  << " reports with formula pictures, " << pictureLines << " picture lines, " << pictureClaims
                  << " of their calculations checked; " << fittedRuns << " fittings on " << fittedForms
                  << " form states (each form at two soil sets) compared with «Расчет»\n";
    }
    static inline int installationForms = 0;
    static inline int installationReports = 0;
    static inline int installationLines = 0;
    static inline int installationChecked = 0;
    static inline int existingRefused = 0;
    static inline int notationPairs = 0;
    static inline int notationRefused = 0;
    static inline int requiredLines = 0;
    static inline int writtenTexts = 0;
    static inline int textsRefused = 0;
    static inline int largestRefused = 0;
    // The norms behind Rдоп.: without them Rдоп. is "()" and no Rтреб. derives an Rсущ.
    testsupport::ShellDialogsInstalled shell;
};

// The report's lines "Rтреб. = Rдоп*Rсущ / (Rсущ-Rдоп) = Rтреб Ом." that do not give `rtreb` back to
// its unit, worked out exactly from the numbers printed; `found` counts those worked out.
QStringList orderSumsRequiredMisses(const QStringList& lines, const QString& rtreb, int& found)
{
    QStringList out;
    const long double wanted = num::parseOr(rtreb, 0);
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("Rтреб. = "))) continue;
        for (const printedarith::Claim& c : printedarith::claims(line)) {
            const std::optional<long double> got = printedarith::exactValue(c.expression);
            if (!got) continue;
            ++found;
            if (!(std::fabs(*got - wanted) <= 0.5L))
                out << QStringLiteral("Rтреб. %1: gives %2   ← %3").arg(rtreb, num::general(double(*got)), line);
        }
    }
    return out;
}

// The numbers of the installation's lines (those naming Rсущ., Rтреб. or Rдоп.) not written as
// numbers are written: with a plus sign, a comma first or last, blanks about them, an exponent
// («4*1,6E20 / (1,6E20-4)»): a report writes every digit in its place.
QStringList orderSumsKeystrokes(const QStringList& lines)
{
    QStringList out;
    static const QRegularExpression number(QStringLiteral("[-+]?\\d*,?\\d+(?:[Ee][-+]?\\d+)?,?"));
    for (const QString& line : lines) {
        if (!line.contains(QStringLiteral("Rсущ. = ")) && !line.contains(QStringLiteral("Rтреб. = ")) &&
            !line.contains(QStringLiteral("Rдоп. = ")))
            continue;
        if (line.contains(QStringLiteral("  "))) out << QStringLiteral("blanks twice   ← ") + line;
        for (auto it = number.globalMatch(line); it.hasNext();) {
            const QString n = it.next().captured();
            if (num::plain(n) != n) out << QStringLiteral("«%1»   ← %2").arg(n, line);
        }
    }
    return out;
}

TEST_P(OrderSumsWalk, PrintedLinesCheckFromTheirOwnNumbers)
{
    QLineEdit* result = form->resultField();
    ASSERT_TRUE(result);
    const auto calculate = [this] { return calculated(); };
    ResistivityLayers layers(form);
    if (!layers.calculates(calculate)) GTEST_SKIP() << "the defaults do not calculate";
    layers.keep();

    int checked = 0;
    QStringList misses;
    const auto check = [&](const QString& factor) {
        misses << orderSumsMisses(orderSumsOrderLines(form), QStringLiteral("×%1 порядок").arg(factor), checked);
        misses << orderSumsMisses(testsupport::freshReportLines(form), QStringLiteral("×%1 отчет").arg(factor), checked);
        misses << orderSumsPictureMisses(form, QStringLiteral("×%1 ").arg(factor), checked);
    };
    check(QStringLiteral("1"));
    const QList<QPair<QLineEdit*, QString>> inputs = soilResistivityInputs(form);
    for (const double factor : {0.01, 0.02, 50.0}) {
        for (const auto& [edit, base] : inputs) edit->setText(resistivityScaled(base, factor));
        layers.scale(factor);
        if (calculate()) check(num::general(factor));
    }
    // Layers that do not divide evenly: a ratio of them written as a fraction must be the one
    // the calculation takes, not its rounding.
    const auto uneven = [](int n) { return 1 + 0.0713 * n; };
    for (int n = 0; n < inputs.size(); ++n) inputs[n].first->setText(resistivityScaled(inputs[n].second, uneven(n)));
    layers.scaleEach(uneven, int(inputs.size()));
    if (calculate()) check(QStringLiteral("(1+0,0713n)"));

    // A fitting that stops at its first step leaves the order and the results "Расчет" gives for
    // the values it wrote back (the ray form wrote π with fewer digits after a fitting).
    for (const double factor : {1.0, 50.0}) {
        for (const auto& [edit, base] : inputs) edit->setText(resistivityScaled(base, factor));
        layers.scale(factor);
        if (!calculate()) continue;
        misses << orderSumsAfterFitting(form, [&] { return calculate(); }, QStringLiteral("×%1 ").arg(num::general(factor)), checked);
    }

    // The installation typed as the user types it: the frame derives the other resistance.
    if (auto* eu = form->findChild<TfrmEU*>(); eu && eu->chkInclude->isChecked()) {
        ++installationForms;
        const auto typed = [](QLineEdit* field, const char* value) {
            FocusWithoutExitCheck(field, Qt::OtherFocusReason);
            field->setText(QString::fromUtf8(value));
        };
        // An existing device of no resistance is none: refused naming Rсущ., never a verdict.
        for (const char* rsu : {"-5", "0", "-0"}) {
            typed(eu->EditRsu, rsu);
            if (calculate() || !rec.texts().join(u'|').contains(QStringLiteral("Rсущ.")))
                misses << QStringLiteral("Rсущ. %1: %2").arg(rsu, calculate() ? QStringLiteral("calculated") : rec.texts().join(u'|'));
            else
                ++existingRefused;
        }
        typed(eu->EditRsu, "");
        // Each notation of one Rтреб.: one Rсущ., or the refusal naming Rтреб.; a few taken ones reported.
        for (int power = 3; power <= 15; ++power) {
            const QByteArray scientific = "1E" + QByteArray::number(power), full = '1' + QByteArray(power, '0');
            QString outcome[2];
            for (int i = 0; i < 2; ++i) {
                typed(eu->EditRtreb, "4");
                rec.clear();
                typed(eu->EditRtreb, (i ? full : scientific).constData());
                // Refused, the field keeps the text and no Rсущ. stands beside it.
                const bool refused = eu->EditRsu->text().isEmpty();
                if (refused && !rec.texts().join(u'|').contains(QStringLiteral("Rтреб.")))
                    misses << QStringLiteral("Rтреб. %1 refused without naming it").arg(QLatin1String(i ? full : scientific));
                outcome[i] = refused ? QStringLiteral("refused") : QStringLiteral("Rсущ. ") + eu->EditRsu->text();
                if (refused) continue;
                if (power != 3 && power != 8) continue;
                if (!calculate()) continue;
                const QStringList order = orderSumsOrderLines(form), report = testsupport::freshReportLines(form);
                const QString rtreb = QLatin1String(i ? full : scientific);
                misses << orderSumsRequiredMisses(order + report, rtreb, requiredLines);
                misses << orderSumsMisses(order + report, QStringLiteral("Rтреб. ") + rtreb, installationChecked);
            }
            ++notationPairs;
            if (outcome[0] == QStringLiteral("refused")) ++notationRefused;
            if (outcome[0] != outcome[1])
                misses << QStringLiteral("Rтреб. %1: %2, %3: %4").arg(QLatin1String(scientific), outcome[0], QLatin1String(full), outcome[1]);
        }
        // Texts the frame takes go into the order and the report written as numbers, not as keys:
        // no «Rсущ. =  5  Ом.», «4*+5 / (+5-4)», «,5», «1E+3», "5,", «1E16», «1,6E16»,
        // «1,600000000000004E15»; an Rсущ. or Rтреб. of more than 17 digits, significant or written
        // without a power of ten, refused naming it (an Rтреб. of 20 digits printed
        // «4*1,6E20 / (1,6E20-4)»), and so is one whose other takes more; a text that is no number
        // refused naming its field, once.
        const struct {
            QLineEdit* field;
            const char* text;
            const char* symbol;
        } texts[] = {{eu->EditRsu, " 5 ", "Rсущ."},  {eu->EditRsu, "+5", "Rсущ."},     {eu->EditRsu, "1E+3", "Rсущ."},
                     {eu->EditRsu, "5,", "Rсущ."},   {eu->EditRtreb, ",5", "Rтреб."},  {eu->EditRtreb, "+20", "Rтреб."},
                     {eu->EditRsu, "4,0000000000000000001", "Rсущ."}, {eu->EditRsu, "NaN", "Rсущ."},
                     {eu->EditRtreb, "NaN", "Rтреб."}, {eu->EditRtreb, "4,0000000000000000001", "Rтреб."},
                     {eu->EditRsu, "4,00000000000001", "Rсущ."}, {eu->EditRtreb, "4,0000000000000001", "Rтреб."},
                     {eu->EditRsu, "4,0000000000000001", "Rсущ."}, {eu->EditRsu, "1E20", "Rсущ."},
                     {eu->EditRtreb, "4,000000000000001", "Rтреб."}, {eu->EditRsu, "1E16", "Rсущ."}};
        for (const auto& t : texts) {
            typed(eu->EditRsu, "");
            typed(eu->EditRtreb, "4");
            rec.clear();
            typed(t.field, t.text);
            const QString what = QStringLiteral("%1 «%2»: ").arg(QString::fromUtf8(t.symbol), QString::fromUtf8(t.text));
            const QStringList typingSaid = rec.texts();
            if (calculate()) {
                const QStringList order = orderSumsOrderLines(form), report = testsupport::freshReportLines(form);
                ++writtenTexts;
                for (const QString& miss : orderSumsKeystrokes(order + report)) misses << what + miss;
                misses << orderSumsMisses(order + report, what, installationChecked);
                continue;
            }
            // Every message, while typing and from "Расчет", names the field once with one full stop.
            const QStringList said = typingSaid + rec.texts();
            const QString symbol = QString::fromUtf8(t.symbol);
            bool named = !said.isEmpty();
            for (const QString& text : said)
                if (text.count(symbol) != 1 || text.contains(symbol + u'.')) named = false;
            if (named) ++textsRefused;
            else misses << what + QStringLiteral("refused saying ") + said.join(u'|');
        }
        typed(eu->EditRsu, "");
        typed(eu->EditRtreb, "100");
        typed(eu->EditRtreb, "1E308");
        if (eu->EditRtreb->text() != QStringLiteral("1E308") || calculate() ||
            !rec.texts().join(u'|').contains(QStringLiteral("Rтреб. = 1E308 Ом")))
            misses << QStringLiteral("Rтреб. 1E308: the field «%1», %2").arg(eu->EditRtreb->text(), rec.texts().join(u'|'));
        else
            ++largestRefused;
        typed(eu->EditRtreb, "100");
        if (calculate()) {
            const QStringList order = orderSumsOrderLines(form), report = testsupport::freshReportLines(form);
            ++installationReports;
            installationLines += int(order.size() + report.size());
            misses << orderSumsMisses(order, QStringLiteral("Rтреб. 1E308 порядок"), installationChecked);
            misses << orderSumsMisses(report, QStringLiteral("Rтреб. 1E308 отчет"), installationChecked);
        }
    }
    form->close();
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
    if (checked == 0) GTEST_SKIP() << "no line puts numbers into a formula";
}

INSTANTIATE_TEST_SUITE_P(Registered, OrderSumsWalk, ::testing::Range(1, 81), registeredFormName);

// The reader of the printed lines, on the shapes the orders write.
TEST(PrintedArithmetic, ReadsTheLinesAsTheOrdersWriteThem)
{
    struct Case {
        const char* line;
        int claims, misses;
    } cases[] = {
        {"Rв = 25,83 / (5 * 0,742) = 6,961 Ом.", 1, 1},
        {"Rв = 25,83 / (5 * 0,742) = 6,962 Ом.", 1, 0},
        {"Площадь горизонтальной сетки: S = a*b = 130*70 = 9620 м2.", 1, 1},
        {"Т = То+L/2 = 0,5+3/2 = 2 м.", 1, 0},
        {"Rз = 2000*0,975 / [8**0,309 * Корень(400)] = 51,28 Ом.", 1, 0},
        {"rг = 100/(2*3,14*10) * Ln[10**2/(0,02*0,5)] = 14,66 Ом.", 1, 0},
        {"pэ = 100*(1-e**(-0,5*2/(1000*0,1))) + 50*(1-е**(-1*1000*0,1/2)) = 50,995 Ом м.", 1, 0},
        {"Gв = 1 / Rв = 1 / 12,76 = 0,07837 1/Ом; Rг = 18 / 0,313 = 57,52 Ом.", 2, 1},
        {"p1/p2 = 100/300 = 0,3333 < 1", 1, 0},
        {"R = 4*pэ / [D*(8+L)] = 12 Ом", 0, 0},
        {"T = 0,5 .. 0,8 м", 0, 0},
        {"K = 1,5E-3*2 = 3E-3", 1, 0},
        {"Rз = 0,52 * 214,3 / 100**1/2 = 11,14 Ом.", 1, 0},
        {"C22 = 0,5*[Ln(8*3/0,016) - 1 + 2*1,07*3/36**1/2*(12**1/2-1)**2] = 6,41.", 1, 0},
        {"B2 = 0,242*(300/40)^{-0,083} = 0,20473.", 1, 0},
        {"ρэ = 300*(1-e^{-3,7 * 0,3}) + 40*(1-e^{-0,1198 / 0,3}) = 214,3 Ом м.", 1, 0},
        {"ρ_{1Э}/ρ_{2Э} = 1,04 / 3 = 0,3467.", 1, 0},
        // A zero divisor is a miss whatever the result says; products beyond the largest double are
        // read in a wider one.
        {"Rтреб. = 4*4 / (4-4) = 1E308 Ом.", 1, 1},
        {"Rтреб. = 4*1E308 / (1E308-4) = 4 Ом.", 1, 0},
        {"Rтреб. = 4*4,167 / (4,167-4) = 100 Ом.", 1, 0},
        {"Rтреб. = 4*4,17 / (4,17-4) = 100 Ом.", 1, 1},
    };
    // Read as written, 3,14 is no π: the comb's «Rг = …(2*3,14*…) … = 32,6657» was 166 units off.
    EXPECT_EQ(printedarith::misses(QStringLiteral("R = 100/(2*3,14*10) = 1,5915")).size(), 0);
    EXPECT_EQ(printedarith::misses(QStringLiteral("R = 100/(2*3,14*10) = 1,5915"), nullptr, true).size(), 1);
    EXPECT_EQ(printedarith::misses(QStringLiteral("R = 100/(2*3,141593*10) = 1,5915"), nullptr, true).size(), 0);
    // Functions of angles; a line of numbers alone must be read, one with letters need not.
    EXPECT_EQ(printedarith::misses(QStringLiteral("N = Ln((1+sin(3,142/3))/(sin(3,142/3))) = 0,7677"), nullptr, true).size(), 0);
    EXPECT_EQ(printedarith::misses(QStringLiteral("R = 1+((2)/(3,1416))*arcsin(0,5) = 1,3333"), nullptr, true).size(), 0);
    EXPECT_EQ(printedarith::unread(QStringLiteral("R = ((100)/(2*3,1416^{*}52)) = 20,62 Ом.")).size(), 1);
    EXPECT_EQ(printedarith::unread(QStringLiteral("R = ((ρ)/(2*П*L^{2})), Ом; R = ((1)/(e^{2})) = 0,1353")).size(), 0);
    EXPECT_EQ(printedarith::unread(QStringLiteral("ρэ/ρ2 = F(7,5; 0,26) = 1,302; E1 = 1,06; K = 3*/2 = 6")).size(), 1);
    for (const Case& c : cases) {
        int checked = 0;
        const QStringList misses = printedarith::misses(QString::fromUtf8(c.line), &checked);
        EXPECT_EQ(checked, c.claims) << c.line;
        EXPECT_EQ(misses.size(), c.misses) << c.line << " " << misses.join(u';').toStdString();
    }
}

// A formula picture read back from its drawing: fractions within fractions, a raised power, an
// index and the text after them, as the report's pictures draw them.
TEST(PictureLines, ReadsAFormulaAsItIsDrawn)
{
    draw::Bitmap bm = NewFormulaBitmap();
    ResetFormulaBitmap(bm, 1000, 120);
    const int y = 60;
    int x = 10;
    DrawCenteredFormulaText(bm, y, QStringLiteral("RГ = "), formula::marksAt({{2, "Sub"}}), x);
    DrawFraction(bm, y, QStringLiteral("100"), QStringLiteral("2*3,1416*10"), x);
    DrawCenteredText(bm, y, QStringLiteral(" * Ln"), x);
    DrawFormulaFraction(bm, y, QStringLiteral("102"), QStringLiteral("0,7*0,02"), formula::marksAt({{3, "Super"}}), {}, x);
    DrawCenteredText(bm, y, QStringLiteral(" + "), x);
    // A fraction over a fraction: the longer bar is the outer one.
    int inner = x + 12;
    DrawFraction(bm, y - 22, QStringLiteral("1"), QStringLiteral("4"), inner);
    draw::line(bm, x + 3, y, x + 43, y);
    int under = x + 12;
    DrawCenteredText(bm, y + 12, QStringLiteral("0,5"), under);
    x += 46;
    DrawCenteredText(bm, y, QStringLiteral(" = 14,62 Ом."), x);
    ASSERT_TRUE(draw::vectorsOf(bm));
    int unsure = 0;
    const QString line = picturelines::line(*draw::vectorsOf(bm), &unsure);
    EXPECT_EQ(line, QStringLiteral("R_{Г} = ((100)/(2*3,1416*10)) * Ln((10^{2})/(0,7*0,02)) + ((((1)/(4)))/(0,5)) = 14,62 Ом."));
    EXPECT_EQ(unsure, 0);
    EXPECT_TRUE(printedarith::unread(line).isEmpty());
    int checked = 0;
    EXPECT_TRUE(printedarith::misses(line, &checked, true).isEmpty()) << printedarith::misses(line, nullptr, true).join(u';').toStdString();
    EXPECT_EQ(checked, 1);
}

}  // namespace
