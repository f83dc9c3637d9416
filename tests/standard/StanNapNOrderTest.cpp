// The calculation order of the standard device with fill: the fill sizes of both elements by
// placement, the fill soil after the layers and the two resistances with the fill's terms.
#include "EUFrame.h"
#include "FormWidgets.h"
#include "MemoUnit.h"
#include "NumText.h"
#include "SechFrame.h"
#include "StanNapNU.h"
#include "StandNFixture.h"
#include "pFrameGV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Runs the calculation of the device with fill and reads back what it wrote: the lines of Memo1
// and the entries of MemoParamList. The test sets fields, calls calculate() and then reads, first
// for a row, then for a contour with another formula. Sizes are mostly pinned as numbers, while
// the resistances come from the form's own texts, so it is the wording and the agreement of memo
// and fields that are checked, not the resistances themselves.
class StanNapNOrder : public StandNTextFixture<TStanNapNF> {
protected:
    QStringList lines() const { return form->Memo1->toPlainText().split(u'\n'); }
    // `count` lines from the one that begins with `from`.
    QStringList from(const QString& start, int count) const
    {
        // The first line that fits wins, and blank lines count, as split() keeps them. Near the
        // end of the memo mid() gives fewer lines than asked, and without a match the list is
        // empty.
        const QStringList all = lines();
        for (qsizetype i = 0; i < all.size(); ++i)
            if (all[i].startsWith(start)) return all.mid(i, count);
        return {};
    }
    QString triple(const QString& symbol) const
    {
        // The list is flat, three entries a parameter: text, symbol, value. Symbols stand at 1, 4,
        // 7 and so on; a match at 4 joins entries 3 and 5, and the bound i + 1 keeps the value in
        // range.
        for (qsizetype i = 1; i + 1 < MemoParamList.size(); i += 3)
            if (MemoParamList[i] == symbol) return MemoParamList[i - 1] + u'/' + MemoParamList[i + 1];
        return {};
    }
};

}  // namespace

TEST_F(StanNapNOrder, FillLinesByPlacementAndFormula)
{
    form->frmEU1->chkInclude->setChecked(false);
    choose(form->frmSechV, "сталь круглая", "0,016");
    // A single layer of 100 Ом м that holds the whole rod leaves the equivalent resistivity at 100
    // for rod and conductor, hence the 100/ in both formulas below.
    addLayer("суглинок", "100", "50");
    form->pFrameNap->EditRo0->setText("20");
    form->pFrameNap->EditPKV->setText("1,5");
    form->pFrameNap->EditPKG->setText("1");
    calculate();
    const QStringList all = lines();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all[0], "Стандартное заземляющее устройство в многослойной земле с наполнителем.");
    EXPECT_EQ(from("Порядок размещения", 5),
              (QStringList{"Порядок размещения вертикальных электродов: ряд.",
                           "Разность полудлин наполнителя и вертикального электрода: dL_в = 0,15 м.",
                           "Длина наполнителя для вертикального электрода: Lа_в = Lв+2*dL_в = 3+2*0,15 = 3,3 м.",
                           "Диаметр наполнителя для вертикального электрода: Dа_в = 0,25 м.", ""}));
    // Five rods have four intervals of 3, so the conductor is 12 long; the excess of 0,25 counts
    // at both ends and makes the fill 12,5.
    EXPECT_EQ(from("Длина горизонтального проводника", 5),
              (QStringList{"Длина горизонтального проводника: Lг = (Nв - 1) * s = (5 - 1) * 3 = 12 м.",
                           "Разность полудлин наполнителя и горизонтального проводника: dL_г = 0,25 м.",
                           "Длина наполнителя для горизонтального проводника: Lа_г = Lг+2*dL_г = 12+2*0,25 = 12,5 м.",
                           "Диаметр наполнителя для горизонтального проводника: Dа_г = 0,3 м.", ""}));
    // The fill soil after the layers' empty line: a coefficient of "1" takes the short line.
    EXPECT_EQ(from("- длина рабочей части", 10),
              (QStringList{"- длина рабочей части вертикального электрода 1-го слоя: L1_в = 3 м.", "",
                           "Грунт - наполнитель: " + form->pFrameNap->ComboGrunt->currentText() + ".",
                           "Удельное сопротивление грунта-наполнителя: pн_0 = 20 Ом м.",
                           "Удельное сопротивление грунта-наполнителя для горизонтального проводника: pн_г = pн_0 = 20 Ом м.",
                           "Поправочный коэффициент грунта-наполнителя для вертикального электрода: Kпн_в = 1,5.",
                           "Удельное сопротивление грунта-наполнителя для вертикального электрода:",
                           "pн_в = pн_0*Kпн_в = 20*1,5 = 30 Ом м.", "",
                           "Приведение многослойного грунта к двухслойной модели для вертикального электрода."}));
    EXPECT_EQ(triple("pн_в"), "Удельное сопротивление грунта-наполнителя для вертикального электрода/30");
    EXPECT_EQ(triple("Kпн_в"), "Поправочный коэффициент грунта-наполнителя для вертикального электрода/1,5");
    // The factor in front takes the rod's own length 3, the logarithms the fill's 3,3. Tв = 2,2
    // equals 0,7 + 3/2, the depth To and half the rod.
    EXPECT_EQ(from("Сопротивление одного", 3),
              (QStringList{"Сопротивление одного вертикального электрода:",
                           "rв = pэ_в/(2*П*Lв) * [Ln(2*Lа_в/Dа_в) + 0,5*Ln((4*Tв+Lа_в)/(4*Tв-Lа_в)) + "
                           "pн_в/pэ_в*Ln(Dа_в/Dв)], Ом;",
                           "rв = 100/(2*3,1416*3) * [Ln(2*3,3/0,25) + 0,5*Ln((4*2,2+3,3)/(4*2,2-3,3)) + "
                           "30/100*Ln(0,25/0,016)] = " + form->partTexts().rv1 + " Ом."}));
    const QString rg1 = form->partTexts().rg1;
    EXPECT_EQ(from("Сопротивление только", 3),
              (QStringList{"Сопротивление только горизонтального проводника:",
                           "rг = pэ_г/(2*П*Lа_г) * [Ln(2*Lа_г/Dа_г) + Ln((Lа_г+Корень(Lа_г*Lа_г+16*To*To))/(4*To)) + "
                           "pн_г/pэ_г*Ln(Dа_г/Dг)], Ом;",
                           "rг = 100/(2*3,142*12,5) * [Ln(2*12,5/0,3) + Ln((12,5+Корень(12,5*12,5+16*0,7*0,7))/(4*0,7)) + "
                           "20/100*Ln(0,3/" + form->frmSechG->designDiameterText() + ")] = " + rg1 + " Ом."}));
    // Product over sum of the two parts; last() also requires that no line follows the result.
    EXPECT_EQ(lines().last(), "Rо = " + form->partTexts().rv + "*" + form->partTexts().rg + " / (" +
                                  form->partTexts().rv + "+" + form->partTexts().rg + ") = " + form->EditVS1->text() + " Ом.");

    // The first formula divides by Lг; a contour has no fill excess of its conductor.
    form->cmbFormula->setCurrentIndex(0);
    emit form->cmbFormula->activated(0);
    pickLayout("контур");
    calculate();
    // The first 22 characters end just after the opening bracket, so this compares the divisor and
    // leaves out the logarithms. value() gives a null string for a missing line, where an index
    // would run out of range.
    EXPECT_EQ(from("Сопротивление только", 3).value(1).left(22), "rг = pэ_г/(2*П*Lг) * [");
    EXPECT_TRUE(from("Сопротивление только", 3).value(2).startsWith("rг = 100/(2*" + num::pi(form->EditRG1->text()) + "*" + form->EditLg->text() + ") * [Ln(2*" +
                                                                      form->EditLa_g->text() + "/0,3)"));
    EXPECT_EQ(from("Разность полудлин наполнителя и горизонтального", 2),
              (QStringList{"Разность полудлин наполнителя и горизонтального проводника: dL_г = 0 м.",
                           "Длина наполнителя для горизонтального проводника: Lа_г = Lг = " + form->EditLa_g->text() + " м."}));
    // The row's excess was 0,25 and triple() returns the first match, so an old entry left ahead
    // of the new one would fail here.
    EXPECT_EQ(triple("dL_г"), "Разность полудлин наполнителя и горизонтального проводника/0");
}
