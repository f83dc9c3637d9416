// The reports of the multi-ray electrode with vertical electrodes and its formula picture.
#include "LuchVert2U.h"

#include "CountEdit.h"
#include "Formula.h"
#include "FormWidgets.h"
#include "NumText.h"
#include "SechFrame.h"
#include "WordReport.h"
#include "pFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace luchvert2report {

// The letter r in the Symbol font shows as ρ, so a ρ in the text needs this pair of calls instead
// of a plain string.
void rho(ReportWriter& word, const QString& index)
{
    WordTypeSymbol(QStringLiteral("r"), word);
    WordTypeSubscript(index, word);
}

// "R = ρЭ/ρ2 * A * Sв * ρ2/L" drawn with its fractions, then `tail`.
void drawGeneral(draw::Bitmap& bm, const QString& tail)
{
    // x is shared by reference: each draw call starts where the one before it ended, so the calls
    // must stay in reading order.
    DrawFormulaPicture(bm, QStringLiteral("R = "), [&bm, &tail](int y, int& x) {
        DrawCenteredText(bm, y, QStringLiteral("R = "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("rЭ"), QStringLiteral("r2"), formula::greekWithIndex(QStringLiteral("rЭ")),
                            formula::greekWithIndex(QStringLiteral("r2")), x);
        DrawCenteredText(bm, y, QStringLiteral(" * A * Sв * "), x);
        DrawFormulaFraction(bm, y, QStringLiteral("r2"), QStringLiteral("L"), formula::greekWithIndex(QStringLiteral("r2")), {}, x);
        DrawCenteredText(bm, y, tail, x);
    });
}

}  // namespace luchvert2report

// Static, as the picture holds no input values; the report draws the same formula with another
// tail.
void TLuchVert2F::DrawFormulaR(draw::Bitmap& bm) { luchvert2report::drawGeneral(bm, QStringLiteral(", Ом.")); }

void TLuchVert2F::WriteReport(ReportWriter& word, bool pictures, const std::function<void()>& advance)
{
    namespace f = luchvert2report;
    // The numbers are taken as the fields show them, so the report has to follow a finished
    // calculation. ro1 is the upper layer's resistivity and ro2 the lower one's.
    const QString h = EditH->text(), t = EditGlub->text(), l = EditDlina->text(), n = SpinN->text(), lv = EditLv->text(),
                  a = EditA->text(), ro1 = pFrame->EditRo->text(), ro2 = pFrame1->EditRo->text(), ka = EditKoefA->text(),
                  sb = EditSb->text(), pe = EditPe_P2->text(), r = EditVS1->text();
    // Cuts a ratio field to the digits used as a table key: EditLv_N_L may hold 6 decimals, while
    // CalcResistance looks Sв up with 3.
    const auto ratio = [](QLineEdit* e, const char* mask) { return num::format(QString::fromLatin1(mask), FieldNumber(e)); };

    WordTypeText(QStringLiteral("\r"), word);
    // The soil paragraph also receives H, as the upper layer's thickness is not repeated among the
    // geometry lines below.
    soil->writeSoilParagraph(word, h);
    advance();
    WordTypeText(QStringLiteral("\rЗаземляющее устройство представляет собой многолучевой заземлитель с вертикальными "
                                "электродами.\rДлина отдельного луча: L = ")
                     + l + QStringLiteral(" м.\r"),
                 word);
    // This call writes the paragraph and also returns D, which the D/L line below needs.
    const double d = WriteConstructionParagraph(word, frmSech1, QStringLiteral("D"));
    advance();
    WordTypeText(QStringLiteral("Глубина заложения заземлителя: Т = ") + t + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Количество лучей заземляющего устройства: N = ") + n + QStringLiteral(" шт.\r"), word);
    WordTypeText(QStringLiteral("Длина вертикального электрода: Lв = ") + lv + QStringLiteral(" м.\r"), word);
    WordTypeText(QStringLiteral("Расстояние между вертикальными электродами: а = ") + a + QStringLiteral(" м.\r"), word);
    // EditNv already counts the junction's electrode when its box is checked.
    WordTypeText(QStringLiteral("Количество вертикальных электродов: Nв = ") + EditNv->text() + QStringLiteral(" шт.\r\r"), word);
    WordTypeText(QStringLiteral("Отношение удельных сопротивлений верхнего и нижнего слоев земли:\r"), word);
    f::rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = ") + ro1 + u'/' + ro2 + QStringLiteral(" = ") + ratio(EditP1_P2, "0.###") + QStringLiteral(".\r"),
                 word);
    // Formatted once and used twice, in the ratio's own line and as an argument of F( ) further
    // down, so both show the same digits.
    const QString dl = ratio(EditD_L, "0.#####"), lvnl = ratio(EditLv_N_L, "0.###"), alv = ratio(EditA_Lv, "0.###"),
                  htlv = ratio(EditH_T_Lv, "0.###");
    WordTypeText(QStringLiteral("Отношение диаметра луча к его длине:\rD/L = ") + num::general(d) + u'/' + l + QStringLiteral(" = ")
                     + dl + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение длины вертикального электрода к суммарной длине всех лучей:\rLв/(N*L) = ") + lv
                     + QStringLiteral("/(") + n + u'*' + l + QStringLiteral(") = ") + lvnl + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение расстояния между вертикальными электродами к длине вертикального электрода:\rа/Lв = ")
                     + a + u'/' + lv + QStringLiteral(" = ") + alv + QStringLiteral(".\r"),
                 word);
    // With H = 2, T = 0,7 and Lв = 5 this prints (2-0,7)/5 = 0,26.
    WordTypeText(QStringLiteral("Отношение разницы толщины верхнего слоя земли и глубины заложения к длине вертикального "
                                "электрода:\r(H-T)/Lв = (")
                     + h + u'-' + t + QStringLiteral(")/") + lv + QStringLiteral(" = ") + htlv + QStringLiteral(".\r\r"),
                 word);
    WordTypeText(QStringLiteral("Коэффициент А:\rA = F(D/L; N) = F(") + dl + QStringLiteral("; ") + n + QStringLiteral(") = ") + ka
                     + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Коэффициент Sв:\rSв = F(Lв/(N*L); a/Lв) = F(") + lvnl + QStringLiteral("; ") + alv
                     + QStringLiteral(") = ") + sb + QStringLiteral(".\r"),
                 word);
    WordTypeText(QStringLiteral("Отношение эквивалентного удельного сопротивления двухслойной земли к удельному сопротивлению её "
                                "нижнего слоя:\r"),
                 word);
    // With pictures the index is a capital Э, as the drawn formula spells it.
    f::rho(word, pictures ? QStringLiteral("Э") : QStringLiteral("э"));
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral(" = F("), word);
    f::rho(word, QStringLiteral("1"));
    WordTypeText(QStringLiteral("/"), word);
    f::rho(word, QStringLiteral("2"));
    WordTypeText(QStringLiteral("; (H-T)/Lв) = F(") + ratio(EditP1_P2, "0.###") + QStringLiteral("; ") + htlv + QStringLiteral(") = ")
                     + pe + QStringLiteral(".\r\r"),
                 word);
    WordTypeText(QStringLiteral("Сопротивление сложного заземлителя:\r"), word);
    // Centring holds for either branch and is undone after them by alignLeft; without that the
    // text written next would stay centred.
    word.alignCenter();
    // Without pictures the formula is typed in pieces, because its ρ signs have to go through
    // rho().
    if (!pictures) {
        WordTypeText(QStringLiteral("R = "), word);
        f::rho(word, QStringLiteral("Э"));
        WordTypeText(QStringLiteral("/"), word);
        f::rho(word, QStringLiteral("2"));
        WordTypeText(QStringLiteral(" * A * Sв * "), word);
        f::rho(word, QStringLiteral("2"));
        WordTypeText(QStringLiteral("/L, Ом.\r"), word);
        // The factors follow the order of the formula above: ρэ/ρ2, A, Sв, then ρ2 over L.
        WordTypeText(QStringLiteral("R = ") + pe + QStringLiteral(" * ") + ka + QStringLiteral(" * ") + sb + QStringLiteral(" * ") + ro2
                         + u'/' + l + QStringLiteral(" = ") + r + QStringLiteral(" Ом.\r"),
                     word);
    } else {
        int counter = 0;
        draw::Bitmap bm = NewFormulaBitmap();
        // One bitmap serves both pictures, so the first is inserted before the second is drawn
        // over it; counter is handed to both insertions.
        f::drawGeneral(bm, QStringLiteral(", Ом;"));
        WordInsertFormulaBitmap(bm, word, counter);
        // The second picture is the same formula with its numbers, ρ2 over L again as a real
        // fraction.
        DrawFormulaPicture(bm, QStringLiteral("R = "), [&](int y, int& x) {
            DrawCenteredText(bm, y, QStringLiteral("R = ") + pe + QStringLiteral(" * ") + ka + QStringLiteral(" * ") + sb
                                        + QStringLiteral(" * "),
                             x);
            DrawFraction(bm, y, ro2, l, x);
            DrawCenteredText(bm, y, QStringLiteral(" = ") + r + QStringLiteral(" Ом."), x);
        });
        WordInsertFormulaBitmap(bm, word, counter);
    }
    word.alignLeft();
    // advance() is reached three times on either branch: after the soil, after the construction
    // and here.
    advance();
}
