#pragma once
// Numbers as the user types and reads them: the decimal comma whatever the system locale.
#include <QString>
#include <string>

namespace num {

// Parses "12,5", "-3", "1,5E-3" (surrounding spaces allowed). Never throws; false on anything else.
bool tryParse(const QString& text, double& value);
bool tryParseInt(const QString& text, int& value);
// The number a text writes, exactly as written: its sign, its significant digits without leading
// zeros ("0" for zero) and the power of ten of the last ("-1,250E3": negative, "1250", 0), for
// arithmetic finer than a double's. False where tryParse's syntax is not met.
bool tryDigits(const QString& text, bool& negative, std::string& digits, int& exponent);
// The value, or `fallback` when the text is not a number.
double parseOr(const QString& text, double fallback);

// The text that reads back as the same double, no trailing zeros: its 15 significant digits
// where they do, else the fewest that do ("0,30000000000000004" for 0,1 + 0,2,
// "1,7976931348623157E308" for the largest double, "1E-320" for 1E-320); scientific ("1E-5",
// "1E20") below 0.0001 or from 16 digits before the comma. A value typed or stored is written back
// so, as it is.
QString exact(double value);
// The general format: a number as the program writes it, to 15 significant digits; the last bits
// of binary arithmetic are no digits to show (0,1 + 0,2 gives "0,3", 7 * 5,1 "35,7"). A value
// whose 15 digits pass the largest double, or one below the normal doubles, is written as exact()
// writes it ("1,7976931348623157E308", "1E-320"): the text is a number, and reads back as the
// value to 15 digits.
QString general(double value);
// A number typed, written as exact() writes numbers but with every digit typed: what writes no
// digit goes (blanks, a plus sign, a bare comma, leading and trailing zeros, "E+3" of 1000):
// " 5 " "5", "+5" "5", ",5" "0,5", "5," "5", "1E+3" "1000", "-0" "0", "4,00000000000000000001" as it
// is. A text that is no number stays as it is.
QString written(const QString& text);
// The same, never in scientific notation: every digit in its place ("1E20" "100000000000000000000",
// "1,6E17" "160000000000000000", "1E-5" "0,00001"), as a report writes a number the user gave.
QString plain(const QString& text);
// The general format in decimal notation, as the fields write numbers: every zero in its place
// from 1E-15 to below 1E15 ("0,00001" for 1E-5), beyond that as general() writes it.
QString decimal(double value);
// The general format, by the name the places that work a value out gave it.
QString computed(double value);
// Whether the text is written as a number ("12,5", "-3", "1,5E-3"), a double holding it or not
// ("1E400"): the syntax tryParse takes.
bool isNumberText(const QString& text);

// Decimal masks such as "0.#####", "0.###", "0.##", "0.00", "0": '0' required digits,
// '#' optional ones. Halves go away from zero on the 15-digit decimal text. A number of more
// than 18 digits before the comma is written as computed() writes it.
QString format(const QString& mask, double value);

// Rounds to n decimals: value·10ⁿ to the nearest integer, ties to even, divided back.
double round(double value, int decimals);
// Rounds to n decimals as round() does, but a value other than 0 that they would take to 0 keeps
// its first 4 significant digits, as num::detailed writes a value too small for its decimals: a
// quantity above 0 is never shown as 0 (Rз.доп. 0,000144 to 3 decimals, S 4E-320 to 2).
double roundVisible(double value, int decimals);
// Rounds to n decimals up (towards +∞) or down: the bounds of a range written into it, so the
// written bound is a value the range holds. A value that is one on the grid but for the last
// bits of its binary form stays where it is.
double roundUp(double value, int decimals);
double roundDown(double value, int decimals);

// An intermediate value (an element's resistance, a conductance, ρэ) as the calculation order
// and the reports write it: `decimals` decimals, more where those leave fewer than `digits`
// significant digits (4 at least), so the written numbers still give the shown result.
QString detailed(double value, int decimals, int digits = 4);
// The same value as an operand of a line whose result is written `result`: one significant digit
// more than that result shows (`extra` more where rounded operands meet in a power), so the line
// gives its result from its own numbers to a unit of its last digit.
QString detailed(double value, int decimals, const QString& result, int extra = 1);
// π as a factor of a line whose result is written `result`: the digits that line needs (3,14
// carries three, and a line of a result with more gives another result from its own numbers).
QString pi(const QString& result);
// The significant digits a written number shows: "0,07835" 4, "181,512" 6, "18" 2.
int writtenDigits(const QString& written);

// Writes a number with a point for machine formats (CSV, file names); general precision.
QString machine(double value);

}  // namespace num
