#include "Database.h"
#include "EUFrame.h"
#include "EstakCalc.h"
#include "EstakUt.h"
#include "HistUnt1.h"
#include "NumText.h"
#include "PekvUnit.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "StructureFixture.h"
#include "btnFrame.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTextDocument>
#include <QToolButton>

namespace {

using Estak = StructureFixture<TEstakFm>;

// Reports append to the open document: each test reads what its own report wrote.
void clearReport()
{
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
}

QString reportText()
{
    QTextDocument* doc = ReportWindow::instance().document();
    return doc ? doc->toPlainText() : QString();
}

}  // namespace

// Ro and Rп are rounded to 2 decimals as the method rounds them, Rп before the lookup: the line
// «Rп = (28,33 * 24 + 1,5 * 170) * 0,001 = 0,935 Ом км.» looked the table up at 0,935 (Rвх 1,17
// where the method gives 1,16). A tiny ρэ takes both to 0.
TEST(EstakCalc, TransitionResistanceRoundedBeforeTheLookup)
{
    const std::tuple<double, double, double, double, double> cases[] = {
        // ρэ, D, T, a, Rп
        {170, 2.6, 6, 24, 0.93},      // Ro 28,33; 0,93492
        {37, 2.6, 6, 24, 0.2},        // Ro 6,17
        {100, 2.6, 6, 24, 0.55},      // Ro 16,67
        {0.001, 2.6, 6, 24, 0},       // Ro 0
    };
    for (const auto& [pekv, d, t, a, rp] : cases)
        EXPECT_EQ(estak::ComputeRp(estak::ComputeRo(pekv, d, t), a, pekv), rp) << pekv;
    EXPECT_EQ(estak::RoText(estak::ComputeRo(170, 2.6, 6)), "28,33");
    EXPECT_EQ(estak::RpText(estak::ComputeRp(28.33, 24, 170)), "0,93");
}

TEST_F(Estak, DefaultsGiveRoRpAndTheTableValueWithTheCalculationOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditR0->text(), "16,67");
    EXPECT_EQ(form->EditRp->text(), "0,55");
    EXPECT_EQ(form->EditRvh->text(), "0,89");
    const QStringList memo = form->Memo1->toPlainText().split('\n');
    EXPECT_TRUE(memo.contains("- сопротивление растеканию одного фундамента опоры для случая, когда D < T:"));
    EXPECT_TRUE(memo.contains("Ro = 100 / 6 = 16,67 Ом."));
    EXPECT_TRUE(memo.contains("Rп = (16,67 * 24 + 1,5 * 100) * 0,001 = 0,55 Ом км."));
    EXPECT_TRUE(memo.contains("Эквивалентное удельное сопротивление грунта: pэ = 100 Ом м."));
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnMemo->isEnabled());

    // ρэ 170: the table read at Rп 0,93 as printed.
    form->EditPekv->setText("170");
    form->btnScore->click();
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Rп = (28,33 * 24 + 1,5 * 170) * 0,001 = 0,93 Ом км.")) << form->Memo1->toPlainText().toStdString();
    EXPECT_EQ(form->EditRvh->text(), "1,16");
    form->EditPekv->setText("100");

    // D = T takes 0,3·ρэ/D.
    form->EditRazmer->setText("6");
    form->btnScore->click();
    EXPECT_EQ(form->EditR0->text(), "5");
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Ro = 0,3 * 100 / 6 = 5 Ом."));
}

TEST_F(Estak, TypeAndPipeCountChooseZo)
{
    struct Case {
        int kind;
        const char *pipes, *zo;
    };
    for (const Case& c : {Case{0, "2", "1,5"}, {0, "4", "0,75"}, {0, "5", "0,5"}, {1, "2", "0,5"}, {1, "1", "0,5"},
                          {0, "1", "1,5"}}) {
        form->rdgTip->item(c.kind)->click();
        form->SpinTrub->setText(c.pipes);
        EXPECT_EQ(form->EditZ0->text(), c.zo) << c.kind << " " << c.pipes;
        EXPECT_EQ(form->SpinTrub->isEnabled(), c.kind == 0);
    }
    // The gallery's table is Z05: the default point there differs from Z15's.
    form->rdgTip->item(1)->click();
    form->btnScore->click();
    EXPECT_EQ(form->EditRvh->text(), "0,52");
}

TEST_F(Estak, InputResistanceFromExactTwoAndFourRows)
{
    struct Case {
        const char *l, *pekv, *t, *a, *rp, *rvh;
    };
    // Rп = (ρэ/T·a + 1,5·ρэ)·0,001 lands on or between the grid's nodes.
    for (const Case& c : {Case{"0,3", "20", "20", "20", "0,05", "0,2727"},  // exact row, unrounded
                          Case{"0,5", "20", "20", "30", "0,06", "0,28"},     // two rows along Rп
                          Case{"0,55", "20", "20", "20", "0,05", "0,26"},    // two rows along L
                          Case{"0,07", "10", "10", "5", "0,02", "0,24"},     // two rows at a small L
                          Case{"0,55", "20", "20", "30", "0,06", "0,28"},    // four rows
                          Case{"5", "20", "20", "30", "0,06", "0,28"}}) {    // the last L
        form->EditL->setText(c.l);
        form->EditPekv->setText(c.pekv);
        form->EditGlub->setText(c.t);
        form->EditRas->setText(c.a);
        form->btnScore->click();
        EXPECT_EQ(form->EditRp->text(), c.rp) << c.l;
        EXPECT_EQ(form->EditRvh->text(), c.rvh) << c.l;
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Estak, PointOutsideTheTableKeepsRoAndRpWithoutRvh)
{
    for (const char* l : {"0,04", "5,5"}) {
        rec.clear();
        form->EditL->setText(l);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Значение Rвх для L = " + QString(l)
                                           + " км и Rп = 0,55 Ом км в таблице не определено."});
        EXPECT_EQ(form->EditR0->text(), "16,67");
        EXPECT_EQ(form->EditRp->text(), "0,55");
        EXPECT_EQ(form->EditRvh->text(), "");
        EXPECT_EQ(form->Memo1->toPlainText(), "");
        EXPECT_FALSE(form->ButtonFrame1->btnSave->isEnabled());
        EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());
    }
}

// A foundation as large as its neighbours' lengths go, or a soil of next to no resistivity: Ro
// rounded to 0 is refused in the guard's words before the table is read, and neither Ro nor Rп
// shows 0; a D beyond the range of T and a is refused.
TEST_F(Estak, RoAndRpRoundedToZeroAreRefused)
{
    struct Case {
        const char *d, *pekv, *message;
    };
    const QString zero = QStringLiteral(
        "Ошибка. При заданных значениях расчетная формула неприменима: сопротивление растеканию одного фундамента опоры "
        "получается равным нулю в пределах точности формы.");
    const Case cases[] = {
        {"1000000", "100", ""},
        {"1E308", "100", "Значение наибольшего горизонтального размера фундамента опоры должно быть не больше 1000000."},
        {"2,6", "1E-320", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " / " + c.pekv);
        rec.clear();
        form->EditRazmer->setText(c.d);
        form->EditPekv->setText(c.pekv);
        form->btnScore->click();
        ASSERT_EQ(rec.texts().size(), 1);
        const QString said = rec.texts().first();
        EXPECT_TRUE(*c.message ? said.endsWith(c.message) : said.startsWith(zero)) << said.toStdString();
        for (QLineEdit* e : {form->EditR0, form->EditRp, form->EditRvh}) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    }
}

// A length that is no number is refused before the table of Rвх is read with L = 0: by Return
// in the field and by "Расчет", with nothing calculated.
TEST_F(Estak, ALengthThatIsNoNumberIsRefusedBeforeTheTable)
{
    for (const char* how : {"Return", "Расчет"}) {
        form->EditL->setText("3");
        form->btnScore->click();
        ASSERT_EQ(form->EditRvh->text(), "0,89");
        form->EditL->setFocus();
        form->EditL->selectAll();
        form->EditL->insert("абв");  // as pasted
        rec.clear();
        if (QString(how) == "Return") QTest::keyClick(form->EditL, Qt::Key_Return);
        else form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{"\"абв\" - некорректное значение для длины технологической эстакады (кабельной галереи)."})
            << how;
        for (QLineEdit* result : {form->EditR0, form->EditRp, form->EditRvh}) EXPECT_EQ(result->text(), "") << how;
        EXPECT_EQ(form->focusWidget(), form->EditL) << how;
    }
    // The "..." of ρэ divides by L: the text is refused as such before the two layers are asked for.
    const QString pekv = form->EditPekv->text();
    rec.clear();
    bool asked = false;
    QTimer closer;  // a dialog of the two layers, were it opened, is closed at once
    QObject::connect(&closer, &QTimer::timeout, [&asked] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            asked = true;
            dialog->close();
        }
    });
    closer.start(10);
    form->btnPekvClick();
    closer.stop();
    EXPECT_FALSE(asked);
    EXPECT_EQ(rec.texts(), QStringList{"\"абв\" - некорректное значение для длины технологической эстакады (кабельной галереи)."});
    EXPECT_EQ(form->EditPekv->text(), pekv);
    EXPECT_EQ(form->focusWidget(), form->EditL);
}

TEST_F(Estak, PipeCountIsCheckedOnLeavingAndByTheCalculation)
{
    struct Case {
        const char *text, *message;
    };
    for (const Case& c : {Case{"0", "Ошибка. Допустимые значения количества труб - 1 .. 100."},
                          Case{"101", "Ошибка. Допустимые значения количества труб - 1 .. 100."},
                          Case{"", "Ошибка. Ввод значения обязателен."}, Case{"100", nullptr}}) {
        rec.clear();
        form->SpinTrub->setText(c.text);
        form->SpinTrubExit();
        EXPECT_EQ(rec.texts(), c.message ? QStringList{c.message} : QStringList{}) << c.text;
    }
    // A count typed in without leaving the field is refused by the calculation with the same message.
    for (const char* text : {"-5", "101", "2,7"}) {
        form->SpinTrub->setText("4");
        form->btnScore->click();
        ASSERT_FALSE(form->EditRvh->text().isEmpty()) << rec.texts().join("|").toStdString();
        rec.clear();
        form->SpinTrub->setText(text);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения количества труб - 1 .. 100."}) << text;
        EXPECT_EQ(form->EditRvh->text(), "") << text;
    }
    // An empty count leaves nothing to calculate.
    form->SpinTrub->setText("");
    EXPECT_FALSE(form->btnScore->isEnabled());
    EXPECT_EQ(form->EditZ0->text(), "");
}

TEST_F(Estak, TwoLayerSoilGivesPekvAndItsDerivation)
{
    onNextModal([] { acceptTwoLayers("3", "1"); });  // ρ1 = 300 over ρ2 = 100
    form->btnPekvClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPekv->text(), "101,24");
    ASSERT_TRUE(form->chkPekv->isEnabled());
    EXPECT_FALSE(form->chkPekv->isChecked());
    form->chkPekv->click();
    form->frmEU1->chkInclude->setChecked(false);
    form->btnScore->click();
    const QString memo = form->Memo1->toPlainText();
    EXPECT_TRUE(memo.contains("так как р1 >= р2, то А = 6,2; В = 0,057;")) << memo.toStdString();
    EXPECT_TRUE(memo.contains("pэ = 300*(1-e**(-6,2*2/(1000*3))) + 100*(1-e**(-0,057*1000*3/2)) = 101,24 Ом м."));

    clearReport();
    form->ButtonFrame1btnReportClick();
    const QString text = reportText();
    // A with the digits the line of ρэ needs (-0,004 gave 101,20 there).
    EXPECT_TRUE(text.contains("A = -α * H / (1000*L) = (-6,2) * 2 / (1000*3) = -0,00413333;")) << text.toStdString();
    EXPECT_TRUE(text.contains("B = -β * 1000 * L / H = (-0,057) * 1000 * 3 / 2 = -85,5;"));
    EXPECT_TRUE(text.contains("= 300*(1-e -0,00413333) + 100*(1-e -85,5) = 101,24 Ом м."));

    // Typing ρэ takes the derivation away; the dialog opens with the layers entered last.
    form->EditPekv->setText("101");
    EXPECT_FALSE(form->chkPekv->isEnabled());
    EXPECT_FALSE(form->chkPekv->isChecked());
    onNextModal([] {
        EXPECT_EQ(PekvForm->pFrame1->EditPKV->text(), "3");
        EXPECT_EQ(PekvForm->EditH->text(), "2");
        PekvForm->Button2->click();
    });
    form->btnPekvClick();
    EXPECT_EQ(form->EditPekv->text(), "101");
}

TEST_F(Estak, TwoLayerSoilIsRefusedForAZeroLength)
{
    form->EditL->setText("0");
    onNextModal([] { acceptTwoLayers("3", "1"); });  // ρ1 = 300 over ρ2 = 100
    form->btnPekvClick();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Для расчета эквивалентного удельного сопротивления грунта длина "
                                       "технологической эстакады (кабельной галереи) и толщина верхнего слоя земли "
                                       "должны быть больше 0."});
    EXPECT_EQ(form->EditPekv->text(), "100");
    EXPECT_FALSE(form->chkPekv->isEnabled());
}

TEST_F(Estak, FittingStopsAtTheFirstValueThatMeetsTheRequirementSilently)
{
    struct Case {
        const char *name, *rtreb;
        QLineEdit* TEstakFm::*field;
        double step;  // the value tried before the one found
    };
    for (const Case& c : {Case{"Длина, км", "1", &TEstakFm::EditL, -0.01},
                          Case{"Эквивалентное удельное сопротивление грунта, Ом м", "0,8", &TEstakFm::EditPekv, 1}}) {
        SCOPED_TRACE(c.name);
        form->EditL->setText("3");
        form->EditPekv->setText("100");
        form->frmEU1->EditRtreb->setText(c.rtreb);
        fit({c.name});
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        const double found = num::parseOr((form->*c.field)->text(), 0);
        const QString rvh = form->EditRvh->text();
        ASSERT_FALSE(rvh.isEmpty());
        EXPECT_LE(num::parseOr(rvh, 99), num::parseOr(c.rtreb, 0) + 0.00001);
        // The value before it did not meet the requirement (or lay outside the table).
        (form->*c.field)->setText(num::general(num::round(found + c.step, 2)));
        rec.clear();
        form->btnScore->click();
        if (!form->EditRvh->text().isEmpty()) {
            EXPECT_GT(num::parseOr(form->EditRvh->text(), 0), num::parseOr(c.rtreb, 0));
        }
    }
}

TEST_F(Estak, SavedRecordComesBackAndALowerCaseNameOverwritesIt)
{
    form->rdgTip->item(0)->click();
    form->SpinTrub->setText("4");
    form->EditL->setText("2,5");
    form->btnScore->click();
    rec.queueInput(QString("Эстакада Север"));
    form->ButtonFrame1btnSaveClick();
    form->EditRas->setText("30");
    form->btnScore->click();
    rec.queueInput(QString("эстакада север"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 31").toInt(), 1);
    EXPECT_EQ(db::scalar("SELECT Grunt FROM hist1 WHERE KodTip = 31").toString(), "технологическая эстакада");
    EXPECT_DOUBLE_EQ(db::scalar("SELECT N FROM hist1 WHERE KodTip = 31").toDouble(), 4);
    EXPECT_DOUBLE_EQ(db::scalar("SELECT A FROM hist1 WHERE KodTip = 31").toDouble(), 30);

    form->rdgTip->item(1)->click();
    form->EditL->setText("1");
    loadShownRecord(form);
    EXPECT_EQ(form->rdgTip->itemIndex(), 0);
    EXPECT_EQ(form->SpinTrub->text(), "4");
    EXPECT_EQ(form->EditZ0->text(), "0,75");
    EXPECT_EQ(form->EditL->text(), "2,5");
    EXPECT_EQ(form->EditRas->text(), "30");
    EXPECT_FALSE(form->EditRvh->text().isEmpty());
}

TEST_F(Estak, ReportsFollowTheTypeAndTheInstallationSwitch)
{
    form->rdgTip->item(1)->click();
    form->EditRazmer->setText("6");
    form->frmEU1->EditRtreb->setText("4");
    for (bool include : {true, false}) {
        for (bool pictures : {false, true}) {
            SCOPED_TRACE(include * 2 + pictures);
            form->frmEU1->chkInclude->setChecked(include);
            form->btnScore->click();
            clearReport();
            form->Report(pictures);
            const QString text = reportText();
            EXPECT_TRUE(text.startsWith("Кабельная галерея.")) << text.toStdString();
            EXPECT_FALSE(text.contains("количество проложенных труб"));
            EXPECT_TRUE(text.contains("- сопротивление растеканию одного фундамента опоры для случая, когда D >= T:"));
            EXPECT_TRUE(text.contains("Входное сопротивление галереи (при Zo = 0,5 Ом км, L = 3 км и Rп = "));
            EXPECT_EQ(text.contains("кабельную галерею можно использовать"), include);
            EXPECT_EQ(text.contains("Rп = (5 * 24 + 1,5 * 100) * 0,001 = 0,27 Ом км."), !pictures);
        }
    }
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Estak, ScreenshotWhenAsked)
{
    shotWhenAsked(form, "EstakFm");
}
