// The sphere in the ground and the hemisphere at the surface.
#include "DiagForm.h"
#include "KartaFrm.h"
#include "PSferaUn.h"
#include "ReportWindow.h"
#include "SferaUnt.h"
#include "ShapeFixture.h"
#include "SweepTable.h"

#include <QLabel>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

namespace {

using Sfera = ShapeFixture<TSferaFrm>;
using PSfera = ShapeFixture<TPSferaFm>;

// The form gives this text once the radius reaches the depth, D/2 ≥ T, so equality is refused too.
const QString SferaDepth = "Ошибка. Глубина заложения должна быть больше радиуса сферического заземлителя.";

}  // namespace

// R = ρ/(2πD)·[1 + D/(4T)]: for 100, 0,5 and 0,7 that is 31,831·1,17857 = 37,52. The limits keep
// the sphere below the surface, D < 2T = 1,4 and T > D/2 = 0,25, so the label of one size is
// derived from the other.
TEST_F(Sfera, ResultLineAndLimits)
{
    soil("100");
    sizes({"0,5", "0,7"});
    EXPECT_EQ(calc(), "37,52");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (2*3,1416*0,5) * [1+0,5 / (4*0,7)] = 37,52 Ом");
    EXPECT_EQ(form->lblRangeD->text(), "( D < 1,4 )");
    EXPECT_EQ(form->lblRangeT->text(), "( T > 0,25 )");
    EXPECT_TRUE(form->btnPotencial->isEnabled());
    sizes({"1", "0,7"});
    EXPECT_EQ(calc(), "21,6");
    // An empty depth empties the diameter's label.
    form->EditGlub->setText("");
    EXPECT_EQ(form->lblRangeD->text(), "");
}

TEST_F(Sfera, TheSphereMustLieInTheGround)
{
    soil("100");
    sizes({"1,4", "0,7"});
    // D 1,4 means a radius of 0,7, equal to T, and there is no result; 1,39 means 0,695 and
    // passes.
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(), QStringList{SferaDepth});
    EXPECT_FALSE(form->btnPotencial->isEnabled());
    sizes({"1,39", "0,7"});
    EXPECT_FALSE(calc().isEmpty());
    EXPECT_TRUE(rec.boxes().empty());
    // The soil's checks come first.
    form->pFrame->EditRo0->setText("0");
    sizes({"1,4", "0,7"});
    calc();
    EXPECT_EQ(rec.texts(), QStringList{"Значение удельного сопротивления грунта должно быть больше 0."});
}

// With the link on, a typed size moves the other one and keeps a margin of 0,1: T becomes D/2 +
// 0,1 (2 gives 1,1), D becomes 2T - 0,1 (0,5 gives 0,9). For T 0,04 that D would be -0,02, so D
// stays at 0,5.
TEST_F(Sfera, LinkFollowsTheUsersOwnChanges)
{
    soil("100");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    struct Case {
        const char *d, *t;
        bool typeD;
        const char *typed, *expectD, *expectT;
    };
    for (const Case& c : {Case{"0,5", "0,7", true, "2", "2", "1,1"}, Case{"2", "0,7", false, "0,5", "0,9", "0,5"},
                          Case{"0,5", "0,7", false, "0,04", "0,5", "0,04"}}) {
        // sizes() puts the focus on btnScore and type() puts it into the field. The link acts on
        // the focused field, so the pair set here stays untouched until the typing.
        sizes({c.d, c.t});
        type(c.typeD ? form->EditDiam : form->EditGlub, c.typed);
        EXPECT_EQ(form->EditDiam->text(), c.expectD) << c.typed;
        EXPECT_EQ(form->EditGlub->text(), c.expectT) << c.typed;
    }
    // A pair set by the program stays as it is and is refused.
    sizes({"2", "0,7"});
    EXPECT_EQ(form->EditGlub->text(), "0,7");
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(), QStringList{SferaDepth});
}

// R is the sum of ρ/(2πD) and ρ/(8πT). At T 0,7 the second term is 5,68 and D must stay below 1,4,
// so R cannot fall under about 17,05 and the required 1 is out of reach. A failed fit must leave
// the inputs as they were.
TEST_F(Sfera, FittingTheDiameterSkipsSpheresThatReachTheSurface)
{
    soil("100");
    sizes({"0,5", "0,7"});
    form->frmEU1->EditRtreb->setText("1");
    fitInDialog(form, "Диаметр сферы, м");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditDiam->text(), "0,5");
    EXPECT_EQ(form->EditVS1->text(), "");
    EXPECT_EQ(form->pFrame->EditRo->text(), "100");
}

TEST_F(Sfera, SweepOfTheDiameterWithTheLinkRaisesTheDepth)
{
    soil("100");
    sizes({"0,5", "0,7"});
    form->frmEU1->EditRtreb->setText("15");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    TDiagForm* diag = DiagForm();
    QStringList depths;
    // Queued before N2Click because the sweep window is modal: the table is read while it is open,
    // and btnClose lets N2Click return.
    onNextModal([diag, &depths] {
        depths = testsupport::readSweepTable(diag).column(1);
        diag->btnClose->click();
    });
    ASSERT_TRUE(form->PopupMenu1Popup());
    form->N2Click(form->EditDiam);
    // D 1 with T 0,7 gives R 21,6, above the required 15; D 2 with T 1,1 gives 11,57, so the sweep
    // ends after two rows.
    EXPECT_EQ(diag->lblItog->text(), "подбор параметра успешен.");
    EXPECT_EQ(depths, QStringList({"0,7", "1,1"}));  // D 1, then D 2 pulls T to 1,1
    EXPECT_EQ(form->EditDiam->text(), "2");
    EXPECT_EQ(form->EditGlub->text(), "1,1");
    EXPECT_EQ(form->lblRangeD->text(), "( D < 2,2 )");
}

TEST_F(Sfera, ReportPotentialsAndScheme)
{
    soil("100", "1,5");
    sizes({"1", "0,7"});
    ASSERT_FALSE(calc().isEmpty());
    // The report window is one shared instance, so text left by an earlier test would break the
    // startsWith check below.
    if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    form->ButtonFrame1->btnPicture->setChecked(false);
    form->Report(false);
    const QString text = ReportWindow::instance().document()->toPlainText();
    EXPECT_TRUE(text.startsWith("Сферический заземлитель в земле.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Глубина заложения заземлителя: Т = 0,7 м."));
    EXPECT_TRUE(text.contains("R = 150/(2*3,142*1) * [1 + 1/(4*0,7)] = " + form->EditVS1->text() + " Ом."))
        << text.toStdString();
    QStringList shown;
    onNextModal([&shown] {
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        shown << karta->EditTipZaz->text() << karta->EditRo_->text() << karta->EditD_->text() << karta->EditTo_->text();
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_EQ(shown, QStringList({"Сферический заземлитель в земле", "150", "1", "0,7"}));
    // 1 : 100: D 38 pixels, the centre 27 pixels deep.
    const draw::Bitmap bm = form->DrawScheme(100);
    // A metre is 38 pixels here and 0,7·38 = 26,6 becomes 27; the 19 in the height is the radius.
    EXPECT_EQ(bm.width(), 38 + 125);
    EXPECT_EQ(bm.height(), 27 + 30 + 19 + 70);
}

// The hemisphere has one size and R = ρ/(πD): 100/(3,1416·0,5) = 63,66. With k 1,5 ρ is 150, and D
// 2 gives 23,87.
TEST_F(PSfera, ResultsAndPotentials)
{
    soil("100");
    sizes({"0,5"});
    EXPECT_EQ(calc(), "63,66");
    EXPECT_EQ(form->EditRaschet->text(), "R = 100 / (3,1416*0,5) = 63,66 Ом");
    soil("100", "1,5");
    sizes({"2"});
    EXPECT_EQ(calc(), "23,87");
    QStringList shown;
    onNextModal([&shown] {
        TKartaFrm* karta = TCalcForm::PotentialWindow();
        shown << karta->EditTipZaz->text() << karta->EditRo_->text() << karta->EditD_->text();
        karta->close();
    });
    form->btnPotencial->click();
    EXPECT_EQ(shown, QStringList({"Полусферический заземлитель в земле", "150", "2"}));
    // ρ0 0 is refused by its own check before the range.
    form->pFrame->EditRo0->setText("0");
    EXPECT_EQ(calc(), "");
    EXPECT_EQ(rec.texts(), QStringList{"Значение удельного сопротивления грунта должно быть больше 0."});
}
