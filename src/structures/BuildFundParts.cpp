/*
 * Ties the building's sides to its area and derives ρэ from a two-layer soil, then writes that
 * derivation as calculation-order lines or as report formulas. A successful derive has to come
 * before orderLines or writeReport, because they print the layers it stored. They put the S and ρэ
 * texts they are given beside those layers without computing ρэ again, so the caller must pass the
 * pair that belongs to the last derivation.
 */
#include "BuildFundParts.h"

#include "BuildFundCalc.h"
#include "DlgCommon.h"
#include "FieldChecks.h"
#include "Messages.h"
#include "Formula.h"
#include "NumText.h"
#include "PekvParts.h"
#include "PekvUnit.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

namespace buildfund {

bool AreaFromSides(QLineEdit* a, QLineEdit* b, QLineEdit* s)
{
    double va = 0, vb = 0;
    if (!PositiveFieldNumber(a, va) || !PositiveFieldNumber(b, vb)) return false;
    // SidesFollowArea compares S with the same AreaText, so the change of S made here leaves the
    // sides in place: 12 by 20 writes the text of 240 and then matches it.
    s->setText(AreaText(va, vb));
    return true;
}

void SidesFollowArea(QLineEdit* a, QLineEdit* b, QLineEdit* s)
{
    // One side alone gives no area, so it is dropped with its partner. If a was empty, b is empty
    // by the second test, and clearing a again changes nothing.
    if (a->text().isEmpty()) b->clear();
    if (b->text().isEmpty()) a->clear();
    double va = 0, vb = 0, vs = 0;
    // Texts are compared, not numbers, so the same area typed in another notation also empties the
    // sides. An S that is empty or not above 0 leaves them alone.
    if (PositiveFieldNumber(a, va) && PositiveFieldNumber(b, vb) && PositiveFieldNumber(s, vs)
        && s->text() != AreaText(va, vb)) {
        a->clear();
        b->clear();
    }
}

bool SweepMayStart(QLineEdit* field, QLineEdit* rtreb, QLineEdit* a, QLineEdit* b, QLineEdit* s)
{
    if (!CheckPositiveFloat(rtreb, QStringLiteral(" допустимого сопротивления растеканию"), true)) return false;
    if (field == a && b->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Перед подбором параметра \"Длина здания, м\" (поле \"а - длина, м\") заполните "
                                  "поле \"b - ширина, м\"."));
        return false;
    }
    if (field == b && a->text().isEmpty()) {
        msg::error(QStringLiteral("Ошибка. Перед подбором параметра \"Ширина здания, м\" (поле \"b - ширина, м\") "
                                  "заполните поле \"а - длина, м\"."));
        return false;
    }
    if (field == s) {
        a->clear();
        b->clear();
    }
    return true;
}

QString TwoLayerSoil::derive(QLineEdit* s, const QString& areaName)
{
    // The reduction divides by √S.
    if (!CheckPositiveFloat(s, areaName, true)) return {};
    const TPekvForm* dialog = pekvparts::runPekvDialog(presets);
    // Cancel returns before the assignments, so p1, p2 and h still describe the previous
    // derivation.
    if (!dialog) return {};
    p1 = num::parseOr(dialog->pFrame1->EditRo->text(), 0);
    p2 = num::parseOr(dialog->pFrame2->EditRo->text(), 0);
    h = num::parseOr(dialog->EditH->text(), 0);
    // p1 = 50, p2 = 100 and h = 2 over S = 400 take the pair 110 and 0.003: 49.999 + 2.955 gives
    // 52.95 after rounding.
    return num::format(QStringLiteral("0.##"), ComputePekv(p1, p2, h, num::parseOr(s->text(), 0)));
}

void TwoLayerSoil::orderLines(const QString& sText, const QString& pekvText, QStringList& m, QStringList& params,
                              bool bracketed) const
{
    // Each value adds three entries, so the list has to be read in steps of three; a single extra
    // entry would shift all that follow.
    const auto param = [&params](const QString& name, const QString& symbol, const QString& value) {
        params << name << symbol << value;
    };
    const Coefficients c = PekvCoefficients(p1, p2);
    const QString r1 = num::general(p1), r2 = num::general(p2), hh = num::general(h);
    const QString a = num::general(c.a), b = num::general(c.b);
    pekvparts::orderLayers(p1, p2, h, m, params);
    m << (p1 >= p2 ? QStringLiteral("так как p1 >= p2, то A = 3,6; B = 0,1;")
                   : QStringLiteral("так как p1 < p2, то A = 110; B = 0,003;"));
    param(QStringLiteral("безразмерный коэффициент A"), QStringLiteral("A"), a);
    param(QStringLiteral("безразмерный коэффициент B"), QStringLiteral("B"), b);
    m << QStringLiteral("- эквивалентное удельное электрическое сопротивление земли:");
    m << QStringLiteral("pэ = p1*(1-е**(-A*H/Корень(S))) + p2*(1-е**(-B*Корень(S)/H)), Ом м;");
    const QString na = bracketed ? QStringLiteral("(-") + a + u')' : u'-' + a;
    const QString nb = bracketed ? QStringLiteral("(-") + b + u')' : u'-' + b;
    m << QStringLiteral("pэ = ") + r1 + QStringLiteral("*(1-e**(") + na + u'*' + hh + QStringLiteral("/Корень(") + sText
             + QStringLiteral("))) + ") + r2 + QStringLiteral("*(1-e**(") + nb + QStringLiteral("*Корень(") + sText
             + QStringLiteral(")/") + hh + QStringLiteral(")) = ") + pekvText + QStringLiteral(" Ом м.");
    param(QStringLiteral("эквивалентное удельное электрическое сопротивление земли"), QStringLiteral("pэ"), pekvText);
}

void TwoLayerSoil::writeReport(ReportWriter& word, bool pictures, int& counter, const QString& sText,
                               const QString& pekvText, bool sameLine) const
{
    const Coefficients c = PekvCoefficients(p1, p2);
    const double s = num::parseOr(sText, 0);
    const QString hh = num::general(h);
    const QString alpha = num::general(c.a), beta = num::general(c.b);
    // The exponents are computed again from the kept layers and the given S: 3.6 with h = 2 and S
    // = 400 gives A = -3.6 * 2 / 20 = -0.36.
    const QString a = pekvparts::exponentText(ExponentA(p1, p2, h, s), pekvText);
    const QString b = pekvparts::exponentText(ExponentB(p1, p2, h, s), pekvText);
    pekvparts::writeLayers(word, p1, p2, h, alpha, beta, sameLine);
    word.alignCenter();
    if (!pictures) {
        WordTypeText(QStringLiteral("A = -"), word);
        WordTypeSymbol(QStringLiteral("a"), word);
        WordTypeText(QStringLiteral(" * H / S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = (-") + alpha + QStringLiteral(") * ") + hh + QStringLiteral(" / ") + sText, word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" = ") + a + QStringLiteral(";\r"), word);
        WordTypeText(QStringLiteral("B = -"), word);
        WordTypeSymbol(QStringLiteral("b"), word);
        WordTypeText(QStringLiteral(" * S"), word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" / H = (-") + beta + QStringLiteral(") * ") + sText, word);
        WordTypeSuperscript(QStringLiteral("1/2"), word);
        WordTypeText(QStringLiteral(" / ") + hh + QStringLiteral(" = ") + b + QStringLiteral(";\r"), word);
    } else {
        // The root is written as a plain tail that the marks raise: S = 400 gives the string
        // 4001/2, drawn as 400 with the exponent 1/2. Without rootMarks it would read as one
        // number.
        const QString sRoot = sText + QStringLiteral("1/2");
        const QString bTop = QStringLiteral("(-") + beta + QStringLiteral(")*") + sRoot;
        // Mark positions count from 1: in -a*H position 2 is the letter that the Symbol font shows
        // as α, and in S1/2 positions 2 to 4 are the exponent.
        pekvparts::insertFraction(word, counter, QStringLiteral("A = "), QStringLiteral("-a*H"),
                                  formula::marksAt({{2, "Symbol"}}), QStringLiteral("S1/2"),
                                  formula::marksAt({{2, "Super"}, {3, "Super"}, {4, "Super"}}), QStringLiteral(";"));
        pekvparts::insertFraction(word, counter, QStringLiteral("A = "),
                                  QStringLiteral("(-") + alpha + QStringLiteral(")*") + hh, {}, sRoot,
                                  pekvparts::rootMarks(sRoot), QStringLiteral(" = ") + a + u';');
        pekvparts::insertFraction(word, counter, QStringLiteral("B = "), QStringLiteral("-b*S1/2"),
                                  formula::marksAt({{2, "Symbol"}, {5, "Super"}, {6, "Super"}, {7, "Super"}}),
                                  QStringLiteral("H"), {}, QStringLiteral(";"));
        pekvparts::insertFraction(word, counter, QStringLiteral("B = "), bTop, pekvparts::rootMarks(bTop), hh, {},
                                  QStringLiteral(" = ") + b + u';');
    }
    pekvparts::writeResult(word, pictures, p1, p2, a, b, pekvText);
}

}  // namespace buildfund
