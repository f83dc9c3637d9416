/*
 * Checks the grid with vertical rods, first the bare formula in gridvert and then the form that
 * feeds it. Cell size, cell count, rod length Lв and depth To give S, the length of the
 * horizontals and the relative depth Тотн = (Lв + To) / Корень(S), which must not exceed 0,5 and
 * which picks the coefficient in R. Most tests start from the form's defaults, a 2, N 5, Lв 3 and
 * To 0,7, and change one thing at a time. The way a value is entered matters: type() acts as the
 * user and sets off the linked fields, setText() does not. Modal dialogs are answered by a
 * callback that has to be set before the call that opens them.
 */
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "GridVertCalc.h"
#include "HistUnt1.h"
#include "Param1Fm.h"
#include "NumText.h"
#include "ParPodFm.h"
#include "ReportWindow.h"
#include "Set2_Unt.h"
#include "UViewShem.h"
#include "Upr_dopU.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

class Set2 : public GridFixture<TSet2_Frm> {
protected:
    // The base goes first, as the soil is set on the form it prepares. Every test of the fixture
    // then starts from loam.
    void SetUp() override
    {
        GridFixture<TSet2_Frm>::SetUp();
        loam(form->pFrame);
    }
    // Empties the shared report document first, so the returned text is that of this report alone.
    // Before the first report there may be no document to empty.
    QString report(bool pictures)
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        return ReportWindow::instance().document()->toPlainText();
    }
};

}  // namespace

TEST(Set2Calc, CoefficientMeetsAtTheBoundAndTheFormulaRounds)
{
    // K is made of two lines that meet at 0,1: 0,444 - 0,84*0,1 and 0,385 - 0,25*0,1 are both
    // 0,36. The second is compared with a tolerance because the two sums may differ in their last
    // binary digits. A change to one line's numbers would open a step at the bound.
    EXPECT_DOUBLE_EQ(gridvert::K(0.1), 0.444 - 0.084);
    EXPECT_NEAR(0.385 - 0.25 * 0.1, gridvert::K(0.1), 1e-12);
    EXPECT_DOUBLE_EQ(gridvert::K(0.0), 0.444);
    EXPECT_DOUBLE_EQ(gridvert::K(0.5), 0.26);
    // The arguments are resistivity, Тотн, S, length of the horizontals, rod count and rod length:
    // 0,2925*100/10 + 100/(120 + 20*3) = 2,925 + 0,556, rounded to 3,48.
    EXPECT_DOUBLE_EQ(gridvert::Resistance(100, 0.37, 100, 120, 20, 3), 3.48);
}

TEST_F(Set2, DefaultsGiveTheResultLineAndHints)
{
    // The side is 2*5 = 10 m, so S = 100, the horizontals are 2*2*5*6 = 120 m, and Тотн = 3,7/10 =
    // 0,37. The automatic rod count is 4*N = 20, and its field is closed to input while it is
    // automatic.
    EXPECT_EQ(form->EditS->text(), "100");
    EXPECT_EQ(form->EditL->text(), "120");
    EXPECT_EQ(form->EditTotn->text(), "0,37");
    EXPECT_EQ(form->SpinNv->value(), 20);
    EXPECT_FALSE(form->SpinNv->isEnabled());
    // Тотн is checked rounded to 4 decimals: each bound is the last value the check takes.
    EXPECT_EQ(form->lblRangeS->text(), "( S >= 54,75 )");
    EXPECT_EQ(form->lblRangeA->text(), "( a >= 1,4798 )");
    EXPECT_EQ(form->lblRangeLv->text(), "( Lв <= 4,30049 )");
    EXPECT_EQ(form->lblRangeTo->text(), "( To <= 2,00049 )");
    form->btnScore->click();
    EXPECT_EQ(form->EditVS1->text(), "3,48");
    EXPECT_EQ(form->EditRaschet->text(), "R = (0,385-0,25*0,37)*100/ Корень(100) + 100 / (120+20*3) = 3,48 Ом");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(Set2, RelativeDepthBoundAndInputChecks)
{
    struct Case {
        const char *lv, *to, *message, *r;
    };
    const char* totn = "Ошибка. Значение Тотн. должно быть в пределах от 0 до 0,5.";
    // Lв 4,3 with To 0,7 gives Тотн exactly 0,5, which is still allowed; 4,301 gives 0,5001 and is
    // refused. Each refusal must also leave the result empty, so that no R from the case before
    // stays beside the new input.
    for (const Case& c : {Case{"4,3", "0,7", nullptr, "3,09"}, Case{"4,301", "0,7", totn, ""},
                          Case{"", "0,7", "Введите значение длины вертикального электрода.", ""},
                          Case{"3", "0", "Значение глубины заложения вертикального электрода должно быть больше 0.", ""}}) {
        rec.clear();
        type(form->EditLv, c.lv);
        type(form->EditTo, c.to);
        form->Calculate(true);
        EXPECT_EQ(rec.texts(), c.message ? QStringList{c.message} : QStringList{}) << c.lv;
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.lv;
    }
    // An empty a empties the derived values and the hints that need them.
    type(form->EditDlina, "");
    EXPECT_EQ(form->EditS->text(), "");
    EXPECT_EQ(form->EditTotn->text(), "");
    EXPECT_EQ(form->lblRangeLv->text(), "");
    EXPECT_FALSE(form->btnScore->isEnabled());
}

// At the longest rod the hint allows, the hints of the others still hold a 2, To 0,7 and S 100,
// and one step beyond it is refused.
TEST_F(Set2, TheLongestRodTheHintAllowsKeepsTheOtherHints)
{
    type(form->EditLv, "4,30049");
    form->Calculate(true);
    EXPECT_EQ(form->EditVS1->text(), "3,09") << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditTotn->text(), "0,5");
    EXPECT_EQ(form->lblRangeLv->text(), "( Lв <= 4,30049 )");
    // Here Lв + To = 5,00049. With a = 1,99995 the side is 9,99975 and S = 99,995 rounds to 100,
    // so Тотн stays at 0,5. That is why this bound falls a little below the a of 2 that the form
    // holds.
    EXPECT_EQ(form->lblRangeA->text(), "( a >= 1,99995 )");
    EXPECT_EQ(form->lblRangeTo->text(), "( To <= 0,70001 )");
    EXPECT_EQ(form->lblRangeS->text(), "( S >= 100 )");
    // Now Тотн is 0,500051, which rounds to 0,5001.
    type(form->EditLv, "4,30051");
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Значение Тотн. должно быть в пределах от 0 до 0,5."});
}

TEST_F(Set2, LinkedGeometryKeepsTheRodsWithinHalfTheSide)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // With the link on, a longer rod widens the cells until Тотн is 0,5 again: the side must be (6
    // + 0,7)/0,5 = 13,4 m, so a = 13,4/5 = 2,68 and S = 179,56. To is not touched.
    type(form->EditLv, "6");
    EXPECT_EQ(form->EditDlina->text(), "2,68");
    EXPECT_EQ(form->EditS->text(), "179,56");
    EXPECT_EQ(form->EditTo->text(), "0,7");

    form->EditDlina->setText("1");  // by the program: nothing follows
    form->EditLv->setText("3");
    EXPECT_EQ(form->EditLv->text(), "3");
    // The other direction: a shorter side cuts the rods. Half of 5*1 m is 2,5, less To 0,7 leaves
    // 1,8.
    type(form->EditDlina, "1");
    EXPECT_EQ(form->EditLv->text(), "1,8");
    EXPECT_EQ(form->EditTo->text(), "0,7");

    // Half the side shorter than To: the rule writes a negative length, the check refuses it.
    type(form->EditDlina, "0,2");
    EXPECT_EQ(form->EditLv->text(), "-0,2");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Значение длины вертикального электрода должно быть больше 0."});
}

TEST_F(Set2, CountsAreCheckedOnLeavingAndTheAutomaticCountFollowsN)
{
    form->activateWindow();
    // The count is checked when its field loses the focus, and focus moves properly only in an
    // active window. Hence an ASSERT: without activation the checks below would fail for a reason
    // that has nothing to do with the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->SpinKolGor->setFocus();
    // The spin box itself has to let 1001 in. A QSpinBox clamps setValue to its maximum, so a
    // limit of 1000 set there would swallow the error and the message would not appear.
    form->SpinKolGor->setValue(1001);
    form->EditDlina->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения размера сетки в ячейках - 1 .. 1000."});
    EXPECT_TRUE(form->SpinKolGor->hasFocus());
    type(form->SpinKolGor, "1");
    EXPECT_EQ(form->EditS->text(), "4");
    EXPECT_EQ(form->EditL->text(), "8");
    EXPECT_EQ(form->SpinNv->value(), 4);

    // Turning the automatic count off keeps the number it last gave, 4, as the user's starting
    // value. From then on N may change without moving it, until the box is ticked again and 4*5 =
    // 20 replaces it.
    form->chkAutoScoreNv->click();
    EXPECT_TRUE(form->SpinNv->isEnabled());
    EXPECT_EQ(form->SpinNv->value(), 4);
    type(form->SpinKolGor, "5");
    EXPECT_EQ(form->SpinNv->value(), 4);
    form->chkAutoScoreNv->click();
    EXPECT_EQ(form->SpinNv->value(), 20);
}

TEST_F(Set2, SaveLoadAndPasteRecalculate)
{
    form->chkAutoScoreNv->click();
    // 8 differs from the automatic 20, so a store or paste that lost the manual count would show
    // in both the field and R (3,62 against 3,48).
    form->SpinNv->setValue(8);
    form->btnScore->click();
    const QString r8 = form->EditVS1->text();
    for (const char* name : {"Сетка", "СЕТКА"}) {
        rec.queueInput(QString(name));
        form->ButtonFrame1btnSaveClick();
    }
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 21").toInt(), 1);
    // Vert keeps the state of the automatic box, 0 for a count entered by hand, and N keeps the
    // count itself.
    EXPECT_EQ(db::scalar("SELECT Vert FROM hist1 WHERE KodTip = 21").toInt(), 0);
    EXPECT_EQ(db::scalar("SELECT N FROM hist1 WHERE KodTip = 21").toInt(), 8);

    form->ButtonFrame1btnCopyClick();
    EXPECT_TRUE(form->ButtonFrame1->btnPaste->isEnabled());
    form->chkAutoScoreNv->click();
    type(form->EditDlina, "3");
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    // The paste has to undo three changes at once, with automatic calculation on: the box, the
    // count and the cell size. The final R must be that of the whole record, not of a half-filled
    // form, and the automatic calculation must still be on afterwards.
    form->ButtonFrame1btnPasteClick();
    EXPECT_TRUE(form->ButtonFrame1->btnAutoScore->isChecked());
    EXPECT_FALSE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->SpinNv->value(), 8);
    EXPECT_EQ(form->EditDlina->text(), "2");
    EXPECT_EQ(form->EditVS1->text(), r8);

    // A record with the automatic count takes Nв = 4·N whatever N holds.
    db::exec("UPDATE hist1 SET Vert = 1 WHERE KodTip = 21");
    onNextModal([] {
        auto* dlg = qobject_cast<THistFrm1*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_TRUE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->SpinNv->value(), 20);
    EXPECT_EQ(form->EditVS1->text(), "3,48");
}

// A stored Nв counted by hand that the field cannot take: said once with the value, the field
// left empty for the user, no result.
TEST_F(Set2, AStoredRodCountOutOfItsBoundsIsSaidAndLeftEmpty)
{
    form->chkAutoScoreNv->click();
    form->SpinNv->setValue(8);
    form->btnScore->click();
    rec.queueInput(QString("Сетка"));
    form->ButtonFrame1btnSaveClick();
    for (const char* stored : {"-5", "2,7", "text"}) {
        db::exec("UPDATE hist1 SET N = ? WHERE KodTip = 21", {QString(stored)});
        // Each pass starts from a valid count and a fresh result. The field was left empty by the
        // pass before, so without this the emptiness checked below could be a leftover and not the
        // work of the load.
        form->SpinNv->setValue(8);
        form->btnScore->click();
        rec.clear();
        onNextModal([] { qobject_cast<THistFrm1*>(QApplication::activeModalWidget())->btnOK->click(); });
        form->ButtonFrame1btnLoadClick();
        EXPECT_EQ(rec.texts(), QStringList{QString("Ошибка. Сохраненное значение \"") + stored
                                           + "\" поля «Nв - количество вертикальных электродов, шт.» недопустимо. Введите "
                                             "значение и повторите расчет."});
        // cleanText() is read because value() returns a number even when the field shows nothing.
        EXPECT_EQ(form->SpinNv->cleanText(), "") << stored;
        EXPECT_EQ(form->EditVS1->text(), "") << stored;
    }
}

TEST_F(Set2, TouchVoltageGetsTheSpacingAlongThePerimeter)
{
    form->btnScore->click();
    // The rods stand along a perimeter of 4*10 = 40 m, so 20 of them are 2 m apart and 8 are 5 m
    // apart.
    for (int nv : {20, 8}) {
        if (nv == 8) {
            form->chkAutoScoreNv->click();
            form->SpinNv->setValue(8);
            form->btnScore->click();
        }
        QString spacing, p1;
        // The click returns once the dialog is closed, so the callback must reject it, and the
        // locals it captures by reference are still alive when it writes to them.
        onNextModal([&spacing, &p1] {
            TUpr_dopF* d = TUpr_dopF::instance();
            spacing = d->EditC_->text();
            p1 = d->EditP1_P2_->text();
            d->reject();
        });
        form->btnUpr_dopClick();
        EXPECT_EQ(spacing, nv == 20 ? "2" : "5");
        EXPECT_EQ(p1, "1");
    }
}

TEST_F(Set2, ModelTakesTheGridAndItsOwnRodCount)
{
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditB_->setText("2,5");
        c->EditM_->setText("8");
        c->EditLv_sr_->setText("4");
        c->EditNv_->setText("12");
        c->accept();
    });
    form->btnModelClick();
    // The model brings 12 rods, while the automatic count for 8 cells would be 32, so the box has
    // to be cleared for the 12 to stay. The sizes follow from the cell: S = (2,5*8)^2 = 400, L =
    // 2*2,5*8*9 = 360.
    EXPECT_FALSE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->SpinNv->value(), 12);
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_EQ(form->EditL->text(), "360");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Set2, FittingMarksStepsBeyondTheBoundAndLinksInSweeps)
{
    FitHost host = form->fitHost();
    host.start();
    host.setValue("Длина вертикального электрода, м", 5);  // Тотн = 0,57
    EXPECT_FALSE(host.compute().valid);
    host.setValue("Длина вертикального электрода, м", 3);
    const FitStep ok = host.compute();
    ASSERT_TRUE(ok.valid);
    EXPECT_DOUBLE_EQ(ok.r, 3.48);

    // A linked sweep of a shortens Lв to keep Тотн within the bound.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    // At a = 1 the side is 5 m, and rods of 3 m would give Тотн 3,7/5 = 0,74. The link cuts them
    // to 1,8 m, so Тотн is 0,5 and the step counts as valid.
    FitHost sweep = form->fitHost(true);
    sweep.start();
    sweep.setValue("Размер ячейки, м", 1);
    EXPECT_TRUE(sweep.compute().valid);

    // With the automatic count Nв is not offered.
    const auto offered = [this] {
        QStringList names;
        onNextModal([&names] {
            for (int i = 0; i < Param1Fm()->ListBox1->count(); ++i) names << Param1Fm()->ListBox1->item(i)->text();
            Param1Fm()->reject();
        });
        form->ButtonFrame1btnPodborClick();
        return names;
    };
    EXPECT_FALSE(offered().contains("Количество вертикальных электродов, шт."));
    form->chkAutoScoreNv->click();
    EXPECT_TRUE(offered().contains("Количество вертикальных электродов, шт."));
}

// Lв 0 .. 10 by 0,5 over a grid of 100 м2 at 0,7 м: 0 is refused by the length's own check, 4,5 ..
// 10 by the relative depth, which the refusals of a sweep, its failure and the range editor name
// (all thirteen stood under the length's check, and the editor's line named only it).
TEST_F(Set2, EachRefusedLengthStandsUnderTheConditionThatRefusesIt)
{
    const QString lv = QStringLiteral("Длина вертикального электрода, м");
    const QString depth = QStringLiteral("Ошибка. Значение Тотн. должно быть в пределах от 0 до 0,5.");
    std::vector<double> values;
    for (int i = 0; i <= 20; ++i) values.push_back(i * 0.5);
    // One verdict for each value, in the same order: empty where the length is accepted, otherwise
    // the text of the refusal. value_or("R") makes an accepted value fail the comparison below
    // instead of throwing.
    const std::vector<std::optional<QString>> verdicts = form->SweepVerdicts(lv, values);
    ASSERT_EQ(verdicts.size(), values.size());
    EXPECT_EQ(verdicts[0].value_or("R"), "Значение длины вертикального электрода должно быть больше 0.");
    for (int i = 1; i <= 8; ++i) EXPECT_FALSE(verdicts[i]) << values[i];
    // 4 m gives Тотн 0,47, and 4,5 m gives 0,52, so the refusals begin at index 9.
    for (int i = 9; i <= 20; ++i) EXPECT_EQ(verdicts[i].value_or("R"), depth) << values[i];

    FitHost host = form->fitHost(true);
    host.start();
    FitHooks hooks;
    hooks.setValue = host.setValue;
    hooks.compute = host.compute;
    hooks.yield = [] {};
    const FitOutcome out = fit::sweep({lv, 0, 10, 0.5}, 0.0001, hooks);
    host.ended();
    // One refusal at 0 and twelve from 4,5 to 10. The common reason is the one those twelve share,
    // not the first one met.
    EXPECT_EQ(out.violations, 13);
    EXPECT_EQ(out.commonReason, depth);

    EXPECT_EQ(ParPodLimitsLine(lv, values, verdicts),
              "Длина вертикального электрода, м: 0 (значение длины вертикального электрода должно быть больше 0).\n"
              "Длина вертикального электрода, м: 4,5 .. 10 (значение Тотн. должно быть в пределах от 0 до 0,5).");
    // By steps of 0,00001 the editor's line starts the run at its true border, the value beside it
    // taken (it began at the sample after it).
    const ParPodVerdicts fine = ParPodRangeVerdicts({lv, 0, 10, 0.00001}, [&](const std::vector<double>& v) {
        return form->SweepVerdicts(lv, v);
    });
    const QString line = ParPodLimitsLine(lv, fine.values, fine.verdicts);
    // Cuts the start of the last run out of the line, between its last ": " and " .. ". If no
    // number can be read, border becomes -1. That length and the one below it are both refused, so
    // the second check fails and the fault does not pass unseen.
    const qsizetype from = line.lastIndexOf(QStringLiteral(": ")) + 2;
    const double border = num::parseOr(line.mid(from, line.indexOf(QStringLiteral(" .. "), from) - from), -1);
    EXPECT_TRUE(form->SweepVerdicts(lv, {border}).at(0)) << line.toStdString();
    // The subtraction is rounded back to 5 decimals, so the neighbour is a value of the sweep's
    // own step and not one with a binary tail.
    EXPECT_FALSE(form->SweepVerdicts(lv, {num::round(border - 0.00001, 5)}).at(0)) << line.toStdString();
    // A cell or a grid too small for the rods: the relative depth, named.
    for (const auto& [name, value] : {std::pair{QStringLiteral("Размер ячейки, м"), 1.0}, {QStringLiteral("Размер сетки, ячеек"), 2.0}})
        EXPECT_EQ(form->SweepVerdicts(name, {value}).at(0).value_or("R"), depth) << name.toStdString();
    // "Расчет" says the same, in the same place.
    type(form->EditLv, "4,5");
    rec.clear();
    form->btnScore->click();
    EXPECT_EQ(rec.texts().value(0), depth);
}

TEST_F(Set2, ReportsWriteTheConditionOfTheirDepth)
{
    form->btnScore->click();
    const QString text = report(false);
    EXPECT_TRUE(text.contains("При 0,1<Тотн.<=0,5 сопротивление заземляющего устройства:"));
    EXPECT_TRUE(text.contains("+ 100 / (120 + 20 * 3) = 3,48 Ом.")) << text.toStdString();
    EXPECT_TRUE(text.contains("R = (0,385 - 0,25 * 0,37) * 100 / (100)"));
    EXPECT_TRUE(text.contains("Lг = 2 * 2 * 5 * (5 + 1) = 120 м."));
    // (0,3 + 0,7)/10 puts Тотн right on 0,1, which belongs to the lower condition, so the report
    // must change its wording there.
    type(form->EditLv, "0,3");
    form->btnScore->click();  // Тотн = 0,1
    const QString pictures = report(true);
    EXPECT_TRUE(pictures.contains("При 0<=Тотн.<=0,1 сопротивление заземляющего устройства:"));
    EXPECT_TRUE(pictures.contains("Lг = 2*2*5*(5+1) = 120 м."));
}

TEST_F(Set2, SchemeHasThreeViewsForBothPlacements)
{
    form->btnScore->click();
    std::vector<draw::Bitmap> views = form->DrawSchemeViews(200);
    ASSERT_EQ(views.size(), 3u);
    for (const draw::Bitmap& v : views) EXPECT_GT(v.width(), 100);
    form->chkAutoScoreNv->click();
    // Seven rods do not divide evenly among four sides, so this asks for a placement the automatic
    // count, a multiple of 4, does not give. It still has to yield three views.
    form->SpinNv->setValue(7);
    views = form->DrawSchemeViews(200);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_GT(views[2].height(), 100);
}

// S to 2 decimals, which Тотн and R divide by: a cell of 1 mm gives S 0, refused in the guard's
// words (it was taken as 0,000025 and refused as a Тотн of 740).
TEST_F(Set2, AnAreaThatRoundsToZeroIsRefusedNotDividedBy)
{
    form->EditDlina->setFocus();
    form->EditDlina->setText("0,001");
    // The side is 0,005 m, so S = 0,000025 rounds to 0. The field is left empty here, yet the
    // button must still answer with the reason.
    EXPECT_EQ(form->EditS->text(), "");
    rec.clear();
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].startsWith("Ошибка. При заданных значениях расчетная формула неприменима: значение площади сетки S "
                                          "получается равным нулю в пределах точности формы."))
        << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditVS1->text(), "");
}
