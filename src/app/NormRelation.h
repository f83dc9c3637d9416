#pragma once
// Rтреб = Rдоп·Rсущ/(Rсущ − Rдоп) between the texts the installation shows, worked out from the
// numbers as written, as the report's line "Rдоп*Rсущ / (Rсущ-Rдоп) = Rтреб" reads them.
#include <QString>
#include <optional>

namespace norms {

// Rсущ and Rтреб take at most the 17 significant digits that tell every double apart: of more, the
// relation's 113 bits no longer give the other to its own digits ("4,0000000000000000001").
constexpr int ExistingDigits = 17;
// The significant digits a number's text writes, trailing zeros left out ("4,10" 2, "1E3" 1).
int SignificantDigits(const QString& text);
// The digits it takes written without a power of ten, as the reports write it ("1E20" 21, "0,00001"
// 5, "4,0000000000000001" 17): Rсущ and Rтреб take at most ExistingDigits of them too.
int PlainDigits(const QString& text);
// Why a resistance of the installation, `name` in the genitive, takes more digits than that, its
// text as the field holds it: "Ошибка. Значение <name> = <text> Ом содержит больше 17 значащих цифр."
// or "... в записи без степени десяти содержит больше 17 цифр."; empty when it does not.
QString DigitsRefusal(const QString& name, const QString& text);

// Rтреб of an existing device Rсущ (not empty): rounded to 2 decimals when Rсущ > Rдоп (finite for
// any Rсущ), every digit in its place, else empty. Nothing when a text is not a number, Rсущ is not
// above 0 (no existing device has such a resistance), has more than ExistingDigits significant or
// plain digits, or lies so near Rдоп that Rтреб to its hundredths takes more than ExistingDigits.
std::optional<QString> RequiredText(const QString& rdop, const QString& rsu);
// Rсущ of Rтреб (not empty), the same relation backwards: empty when Rтреб ≤ Rдоп, else Rсущ to 2
// decimals, or with the further digits (17 at most, written plainly) the printed line needs to give
// Rтреб back to half a unit of what it means: its last decimal, a whole number its unit, however
// written ("1E3" as "1000"). Nothing when a text is not a number, or, `indistinct` set, when no
// Rсущ of those digits gives it back (Rтреб 1E308 over Rдоп 4 leaves Rсущ 4, a line dividing by 0).
std::optional<QString> ExistingText(const QString& rdop, const QString& rtreb, bool* indistinct = nullptr);

}  // namespace norms
