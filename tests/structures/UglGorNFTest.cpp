// The deepened electrodes near a foundation on the shipped database: the kinds and their
// lengths, Ки and Кф by length, the checks, the store and the report.
#include "../electrodes/VertNFixture.h"
#include "CoefLookup.h"
#include "DataUnit.h"
#include "Database.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "HistGlubU.h"
#include "NumText.h"
#include "UglGorCalc.h"
#include "UViewShem.h"
#include "UglGorNU.h"
#include "StructureSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QToolButton>

namespace uglgornftest {

// Drives the form of a horizontal electrode laid near a foundation, and the calculation functions
// beneath it, from typed inputs to resistance, messages, stored record and report. Two cases call
// the uglgor and coef functions directly with literal numbers; the rest fill the form through
// example() and chooseType(), trigger a calculation and read its fields back. The recorder rec,
// shared by a case's steps, gathers message boxes, so it is cleared before a step whose messages
// are counted on their own. Cases that alter coefficient tables do so after example() and before
// the calculation that must notice it.
class UglGor : public VertNFixture<TUglGorNF> {
protected:
    // A single ray of 10 m at 0,7 m in loam 100 Ом м 2 m over clay 50 Ом м 20 m.
    void example()
    {
        setSection();
        chooseType(0);
        form->EditL1->setText("10");
        form->EditGlub->setText("0,7");
        // The total L is brought up to date explicitly here, so a calculation can follow without
        // relying on the fields' change handling.
        form->ComputeTotalLength();
        // The last column is the thickness: the upper layer ends at 2 m, so the conductor at 0,7 m
        // lies inside it with the boundary 1,3 m below.
        setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "20"}});
    }
    void chooseType(int t)
    {
        form->cmbTip->setCurrentIndex(t);
        // The handler is called directly because QComboBox signals no change when the index is
        // already t; this way the kind's captions and lengths are set again even then.
        form->cmbTipChange();
    }
};

}  // namespace uglgornftest

using uglgornftest::UglGor;

// Pins two lengths per kind: the total, as the text the form shows, and the one used to look up Ки
// and Кф. For the rectangle 12 x 8 the total is 2*(12+8) = 40 while the lookup takes the side of
// 8; for the square of side 12 they are 4*12 = 48 and 12.
TEST(UglGorCalc, LengthsByKind)
{
    struct Case {
        int type;
        double l1, l2;
        const char* total;
        double lookup;
    };
    for (const Case& c : {Case{0, 7, 0, "7", 7}, Case{1, 7, 0, "14", 7}, Case{2, 7, 9, "16", 7}, Case{5, 12, 0, "48", 12},
                          Case{6, 12, 8, "40", 8}, Case{8, 6, 6, "12", 6}, Case{8, 9, 6, "15", 6}, Case{9, 10, 0, "31,42", 31.42}}) {
        const QString total = uglgor::TotalLengthText(c.type, c.l1, c.l2, num::general(c.l1));
        EXPECT_EQ(total, QString::fromUtf8(c.total)) << c.type;
        // The lookup receives the total parsed back from its text, so the ring of diameter 10 is
        // looked up at the rounded 31.42, not at 31.4159.
        EXPECT_EQ(uglgor::LookupLength(c.type, c.l1, c.l2, num::parseOr(total, 0)), c.lookup) << c.type;
    }
    // A depth of 0 would stand in the denominator under the logarithm, so the result is NaN. It
    // needs isnan, since NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(uglgor::ComputeR(100, 10, 0, 0.016, 1, 0.3)));
}

TEST(UglGorCalc, KiKfBracketTheLength)
{
    const std::vector<coef::KiKfRow> rows{{5, 1, 0.341}, {7.5, 0.9, 0.319}, {10, 0.8, 0.307}};
    struct Case {
        double x, ki, kf;
    };
    // The smallest length alone is taken as stored; a stored length above it is the upper row of
    // a bracket, so its values come through "0.##".
    for (const Case& c : {Case{5, 1, 0.341}, Case{4, 1, 0.341}, Case{7.5, 0.9, 0.32}, Case{6.25, 0.95, 0.33},
                          Case{20, 0.8, 0.307}}) {
        const coef::KiKf k = coef::interpolateKiKf(rows, "вид", c.x);
        EXPECT_TRUE(k.ok());
        EXPECT_EQ(k.ki, c.ki) << c.x;
        EXPECT_EQ(k.kf, c.kf) << c.x;
    }
    // With no rows there is nothing to clamp to, so the problem text is filled, naming the kind
    // and the length passed in.
    const coef::KiKf none = coef::interpolateKiKf({}, "Кольцевой", 12);
    EXPECT_EQ(none.problem, "Ошибка. В таблице коэффициентов \"ugl_zaz1.DB\" нет коэффициентов Ки и Кф для типа "
                            "заземлителя \"Кольцевой\" и длины 12 м.");
}

TEST_F(UglGor, SingleRayThroughTheModel)
{
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_EQ(form->EditHe1->text(), "2");
    // The ratio of the layers' resistivities, 100/50 = 2.
    EXPECT_EQ(form->EditPe1_Pe2->text(), "2");
    EXPECT_EQ(form->EditPe->text(), "87,2");
    // The form is compared with a direct lookup in the same database, then with literals, so both
    // a wrong lookup in the form and a changed table value show up.
    const coef::KiKf k = coef::InterpolateKiKf(uglgor::TypeText(0), 10);
    ASSERT_TRUE(k.ok());
    EXPECT_EQ(form->EditKi->text(), num::general(k.ki));
    EXPECT_EQ(form->EditKf->text(), num::general(k.kf));
    EXPECT_EQ(form->EditKi->text(), "1");
    EXPECT_EQ(form->EditKf->text(), "0,3");
    EXPECT_EQ(form->EditVS1->text(), "42,08");  // ln(10²/(0,7·0,016))·87,2/(2π·10·1·0,3)
    EXPECT_EQ(form->EditRaschet->text(), "R = 87,2 / (2*3,1416*10*" + form->EditKi->text() + "*" + form->EditKf->text()
                                             + ") * Ln[10*10/ (0,7*0,016)] = " + form->EditVS1->text() + " Ом");
    // The picture is written only when the variable is set; nothing is asserted about it.
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/uglgor-form.png");
}

TEST_F(UglGor, KindsSetTheirLengthsAndCaptions)
{
    example();
    chooseType(9);
    form->EditL1->setFocus();
    form->EditL1->setText("10");
    EXPECT_EQ(form->EditDlina->text(), "31,42");
    EXPECT_FALSE(form->EditL2->isEnabled());
    EXPECT_EQ(form->lblL1->text(), "D1 - диаметр заземлителя, м:");
    EXPECT_EQ(form->lblScoreL->text(), "Длина заземлителя: L = П*D1");
    chooseType(6);
    form->EditL1->setText("12");
    form->EditL2->setText("8");
    EXPECT_TRUE(form->EditL2->isEnabled());
    EXPECT_EQ(form->lblL2->text(), "B - ширина прямоугольника, м:");
    // L is 2*(12+8) = 40 although the test never calls ComputeTotalLength, so editing the fields
    // has to update it.
    EXPECT_EQ(form->EditDlina->text(), "40");
    // With L1 empty no L stands, whatever the kind.
    form->EditL1->setText("");
    EXPECT_EQ(form->EditDlina->text(), "");
    chooseType(5);
    EXPECT_EQ(form->EditDlina->text(), "");
}

TEST_F(UglGor, ChecksAndMissingCoefficients)
{
    struct Case {
        const char *t, *message;
    };
    // The two depths sit just outside the accepted range: 0 itself is refused, and 10,01 is the
    // first hundredth above the limit of 10 m.
    for (const Case& c : {Case{"0", "Значение глубины заложения должно быть больше 0."},
                          Case{"10,01",
                               "Глубина заложения заземлителя превышает максимально допустимую расчетную глубину "
                               "двухслойной модели земли (Нрасч.макс. = 10 м, см. диалог \"Параметры программы\", вкладка "
                               "\"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, "
                               "содержащих только горизонтальные проводники\")."}}) {
        // Each case starts again from valid inputs, so the depth is the one thing wrong and
        // exactly one message is expected.
        example();
        form->EditGlub->setText(c.t);
        rec.clear();
        form->Calculate(true);
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.t;
        EXPECT_EQ(form->EditVS1->text(), "");
    }

    // The depth at the bottom of the layers: no layer holds the conductor.
    example();
    form->EditL1->setText("50");
    form->ComputeTotalLength();
    // A depth of exactly 10 m passes the limit checked above, and equals the layers' 4 + 6 = 10 m,
    // so this reaches the later refusal.
    form->EditGlub->setText("10");
    setLayers({{"суглинок", "100", "1", "100", "4"}, {"глина", "50", "1", "50", "6"}});
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(),
              QStringList{"Ошибка. Глубина заложения заземлителя превышает общую толщину слоев многослойного грунта."});
    EXPECT_EQ(form->EditVS1->text(), "");

    // Кф of 0,004 is 0 to its 2 decimals: refused in the guard's words, R never divided by it.
    example();
    // The update has no WHERE, so both rows of any bracket hold 0.004 and interpolation cannot
    // lift the value above zero.
    db::exec("UPDATE ugl_zaz1 SET Kf = 0.004");
    rec.clear();
    form->btnScore->click();
    // Exactly one box is asserted fatally, because the next lines index the first text.
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: коэффициент "
                                          "использования Кф получается равным нулю в пределах точности формы."))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");

    // A kind whose rows were deleted: the table and the kind are named, no result.
    example();
    // The coefficient rows belong to a kind through Kod0, which holds the Kod of its row in
    // ugl_zaz0; the kind itself stays, only its coefficients go.
    db::exec("DELETE FROM ugl_zaz1 WHERE Kod0 = (SELECT Kod FROM ugl_zaz0 WHERE Tip = ?)", {uglgor::TypeText(0)});
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts()[0].contains("ugl_zaz1.DB")) << rec.texts()[0].toStdString();
    EXPECT_TRUE(rec.texts()[0].contains(uglgor::TypeText(0)));
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->EditKi->text(), "");
}

TEST_F(UglGor, NegativeTableRatioGivesNoResult)
{
    example();
    // One corner of the cell around (2; 0,13) deleted.
    db::exec("DELETE FROM gor_2land1 WHERE P1_P2 = 2 AND H_T_Lv = 0.125");
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}

TEST_F(UglGor, TwoRaysSavedAndLoadedWithOneCalculation)
{
    example();
    chooseType(2);
    form->EditL1->setText("10");
    form->EditL2->setText("7");
    form->ComputeTotalLength();
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    // The answer is queued before the save, which asks for the record's name while it runs.
    rec.queueInput(QString("Два луча"));
    form->ButtonFrame1btnSaveClick();
    // The columns serve this form under other meanings: Grunt_nap holds the kind's text, L and T
    // the two rays, and Da the depth.
    QSqlQuery q = db::query("SELECT Grunt_nap, L, T, Da FROM DGlubNap0 WHERE Tip = 902", {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), uglgor::TypeText(2));
    EXPECT_EQ(q.value(1).toDouble(), 10);
    EXPECT_EQ(q.value(2).toDouble(), 7);
    EXPECT_EQ(q.value(3).toDouble(), 0.7);

    // Kind and soil are changed first, so the checks below can pass only if the load restores
    // them. Automatic calculation is on, so R must reappear without a click, and the switch must
    // survive the load.
    chooseType(9);
    setLayers({{"песок", "500", "1", "500", "30"}});
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    rec.clear();
    loadLayerRecord(form, "Два луча");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->type(), 2);
    EXPECT_EQ(form->EditL2->text(), "7");
    EXPECT_EQ(form->EditDlina->text(), "17");
    EXPECT_EQ(column(0), QStringList({"суглинок", "глина"}));
    EXPECT_EQ(form->EditVS1->text(), r);
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
}

TEST_F(UglGor, OnlyTheDepthAndTheLayersAskForEveryConstructionBeforeASweep)
{
    example();
    chooseType(2);
    form->EditL2->setText("7");
    form->ComputeTotalLength();
    form->frmEU1->EditRtreb->setText("5");
    form->frmSech1->SetListMode(1);  // not every construction listed
    for (QWidget* ray : {static_cast<QWidget*>(form->EditL1), static_cast<QWidget*>(form->EditL2)}) {
        rec.clear();
        // PopupMenu1Popup judges the field set as its source, so the source is set before each
        // call. True means the sweep may be offered; false comes with a message.
        form->setPopupSource(ray);
        EXPECT_TRUE(form->PopupMenu1Popup()) << ray->objectName().toStdString();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    }
    rec.clear();
    form->setPopupSource(form->EditGlub);
    EXPECT_FALSE(form->PopupMenu1Popup());
    EXPECT_EQ(rec.texts(), QStringList{"Для подбора параметра \"Глубина заложения, м\" (поле \"Т - глубина заложения "
                                       "заземлителя, м\") необходимо, чтобы были доступны все конструкции и размеры "
                                       "заземлителей панели выбора конструкции заземлителя."});
}

TEST_F(UglGor, FittingOfTheRayAndReport)
{
    example();
    form->btnScore->click();
    const double r = num::parseOr(form->EditVS1->text(), 0);
    ASSERT_GT(r, 0);
    // The first point (3 m) is far above; a requirement met at 10 m stops there or before.
    form->frmEU1->EditRtreb->setText(num::general(r));
    fitOnly("Длина луча, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_LE(num::parseOr(form->EditL1->text(), 0), 10);
    EXPECT_EQ(form->EditDlina->text(), form->EditL1->text());
    // An unreadable R falls back to 99, well above the required 42 or so, so an empty result fails
    // here instead of passing as 0.
    EXPECT_LE(num::parseOr(form->EditVS1->text(), 99), r);

    // The fitting has changed L1, so the 10 m example is restored and calculated again before the
    // report is compared with its numbers.
    example();
    form->btnScore->click();
    const QString text = reportText();
    for (const char* line : {"Углубленный горизонтальный заземлитель в многослойном грунте.",
                             "Заземляющее устройство представляет собой одиночный горизонтальный луч длиной L1 = 10 м, "
                             "размещенный вдоль стороны фундамента здания в многослойном грунте.",
                             "Суммарная длина лучей заземлителя: L = L1 = 10 м.",
                             "Глубина заложения заземлителя: Т = 0,7 м.", "Hрасч. = 0,2*10+0,7 = 2,7 м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains("Коэффициент использования собственно заземлителя: Ки = " + form->EditKi->text() + "."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("R = 87,2/(2*3,1416*10*" + form->EditKi->text() + "*" + form->EditKf->text() + ") * Ln[10"))
        << text.toStdString();
    const draw::Bitmap bm = form->DrawScheme(200);
    EXPECT_GT(bm.width(), 300);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(UglGor, SchemeOfEveryKindFillsTheThreeViews)
{
    example();
    form->EditL2->setText("7");
    TViewShemF& viewer = TViewShemF::instance();
    // L2 is set once before the loop, while L1 and the total are set anew after each change of
    // kind. R must stand before the scheme is viewed, and a failed kind stops the loop with its
    // index.
    for (int t = 0; t < uglgor::TypeCount; ++t) {
        chooseType(t);
        form->EditL1->setText("10");
        form->ComputeTotalLength();
        form->btnScore->click();
        ASSERT_FALSE(form->EditVS1->text().isEmpty()) << t << rec.texts().join("|").toStdString();
        EXPECT_TRUE(viewScheme(form).complete()) << t;
        EXPECT_EQ(viewer.MemoTip->toPlainText(), uglgor::TypeText(t) + ".");
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
