// Both Word reports of the standard device with fill: the fill sizes and the fill soil, the
// resistances with the fill's terms typed, and the root of rг drawn with its exponents raised.
#include "Formula.h"
#include "NumText.h"
#include "FormWidgets.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "StanNapNReport.h"
#include "StanNapNU.h"
#include "StandNFixture.h"
#include "pFrameGV.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextDocument>

namespace {

// Calculates a device with fill and reads its report back as plain text, in one test with the
// formulas typed and in the other with them drawn. calculate() comes before each report, so that
// the text shows the fields just set. A drawn formula is absent from the plain text, so the second
// test also calls conductorPictures() directly and checks the pieces it returns.
class StanNapNReport : public StandNTextFixture<TStanNapNF> {
protected:
    QString fresh(bool pictures)
    {
        // The report window is shared, so the text of an earlier report is cleared first and
        // cannot satisfy a check meant for the new one.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->Report(pictures);
        // Asked for again, as there may have been no document before Report(). If there is still
        // none, the result is an empty string and the searches for expected text fail.
        QTextDocument* doc = ReportWindow::instance().document();
        return doc ? doc->toPlainText() : QString();
    }
};

}  // namespace

TEST_F(StanNapNReport, TypedReportTellsTheFillAndItsFormulas)
{
    choose(form->frmSechV, "сталь круглая", "0,016");
    addLayer("суглинок", "100", "50");
    form->pFrameNap->EditRo0->setText("20");
    form->pFrameNap->EditPKV->setText("1");
    form->pFrameNap->EditPKG->setText("2");
    calculate();
    // This test sets neither the fill soil nor the conductor's section, so the expected text takes
    // both from the form.
    const QString text = fresh(false), soil = form->pFrameNap->ComboGrunt->currentText();
    const QString dg = form->frmSechG->designDiameterText();
    EXPECT_TRUE(text.startsWith("Стандартное заземляющее устройство в многослойной земле с наполнителем.")) << text.toStdString();
    EXPECT_TRUE(text.contains("располагается в многослойной земле с наполнителем и представляет"));
    EXPECT_TRUE(text.contains("- порядок размещения электродов: ряд;\n"
                              "- разность полудлин наполнителя и электрода: dL_в = 0,15 м;\n"
                              "- длина наполнителя для электрода: Lа_в = LВ+2*dL_в = 3+2*0,15 = 3,3 м;\n"
                              "- диаметр наполнителя для электрода: Dа_в = 0,25 м.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(" = 12 м;\n- разность полудлин наполнителя и горизонтального проводника: dL_г = 0,25 м;\n"
                              "- длина наполнителя для горизонтального проводника: Lа_г = LГ+2*dL_г = 12+2*0,25 = 12,5 м;\n"));
    // The fill soil between the layers and the models, the conductor's first.
    EXPECT_TRUE(text.contains("\n\nГрунт - наполнитель:\n- тип грунта: " + soil
                              + ";\n- удельное сопротивление грунта-наполнителя: ρН_0 = 20 Ом м;\n"
                                "- поправочный коэффициент грунта-наполнителя для горизонтального проводника: Kпн_г = 2;\n"
                                "- удельное сопротивление грунта-наполнителя для горизонтального проводника:ρН_Г = ρH_0*Kпн_г = "
                                "20*2 = 40 Ом м;\n"
                                "- удельное сопротивление грунта-наполнителя для вертикального электрода: ρН_В = ρH_0 = 20 Ом м.\n\n"
                                "Приведение"))
        << text.toStdString();
    // The rod's coefficient 1 leaves its fill at 20, hence 20/100 in the last term; the
    // conductor's 2 makes 20*2 = 40, hence 40/100 in the next formula.
    EXPECT_TRUE(text.contains("rВ = ρЭ_В/(2*П*LВ) * [Ln(2*La_в/Da_в) + 0,5*Ln((4*TВ+La_в)/(4*TВ-La_в)) + ρН_В/ρЭ_В*Ln(Da_в/DВ)], "
                              "Ом;\nrВ = 100/(2*3,1416*3) * [Ln(2*3,3/0,25) + 0,5*Ln((4*2,2+3,3)/(4*2,2-3,3)) + 20/100*Ln(0,25/0,016)] = "
                              + form->partTexts().rv1 + " Ом.\n"));
    // Plain text does not show raised characters: the 2 after La_г and after TО is a square, and
    // the 1/2 after the bracket is the root.
    EXPECT_TRUE(text.contains("rГ = ρЭ_Г/(2*П*La_г) * [Ln(2*La_г/Da_г) + Ln((La_г+(La_г 2+16*TО 2) 1/2)/(4*TО)) + ρН_Г/ρЭ_Г*Ln(Da_г/DГ)], "
                              "Ом;\nrГ = 100/(2*" + num::pi(form->EditRG1->text()) + "*12,5) * [Ln(2*12,5/0,3) + Ln((12,5+(12,5 2+16*0,7 2) 1/2)/(4*0,7)) + 40/100*Ln(0,3/"
                              + dg + ")] = " + form->partTexts().rg1 + " Ом.\n"))
        << text.toStdString();

    // A contour's band is its conductor: no excess, no doubled dL_г; the first formula takes Lг.
    form->cmbFormula->setCurrentIndex(0);
    emit form->cmbFormula->activated(0);
    pickLayout("контур");
    calculate();
    const QString contour = fresh(false), lg = form->EditLg->text();
    EXPECT_TRUE(contour.contains("dL_г = 0 м;\n- длина наполнителя для горизонтального проводника: Lа_г = LГ = " + lg + " м;\n"))
        << contour.toStdString();
    // num::pi() is given the text of the result, so π is expected in the form that goes with rg1,
    // not as a fixed number.
    EXPECT_TRUE(contour.contains("rГ = ρЭ_Г/(2*П*LГ) * [") && contour.contains("rГ = 100/(2*" + num::pi(form->partTexts().rg1) + "*" + lg + ") * [Ln(2*" + lg));
    EXPECT_TRUE(rec.boxes().empty()) << messages();
}

TEST_F(StanNapNReport, PicturesReportDrawsTheFillsFormulas)
{
    addLayer("суглинок", "100", "50");
    form->pFrameNap->EditRo0->setText("20");
    form->pFrameNap->EditPKG->setText("2");
    calculate();
    const QString text = fresh(true);
    EXPECT_TRUE(text.contains("- диаметр наполнителя для горизонтального проводника: Dа_г = 0,3 м.\n"));
    // Here the conductor's product starts a paragraph of its own, as the electrodes' does.
    EXPECT_TRUE(text.contains("- удельное сопротивление грунта-наполнителя для горизонтального проводника:\n"
                              "ρН_Г = ρH_0*Kпн_г = 20*2 = 40 Ом м;\n"))
        << text.toStdString();
    // Finding this would mean the rod's formula was typed although pictures were asked for; the
    // heading over the conductor's formula stays text.
    EXPECT_FALSE(text.contains("rВ = ρЭ_В/"));
    EXPECT_TRUE(text.contains("Сопротивление только горизонтального проводника:\n"));
    EXPECT_TRUE(rec.boxes().empty()) << messages();

    // The root of rг: the exponents after the fill length and after the depth, and 1/2.
    std::vector<standformula::Piece> symbols, numbers;
    // With false as the last value the divisor is the fill length La_г, as the bottom of piece 1
    // shows.
    stanapnreport::conductorPictures({"100", "5,5", "5,5", "0,3", "0,7", "40", "0,01", "9,8", false}, symbols, numbers);
    // Ends the test before piece 5 is read from a shorter list.
    ASSERT_EQ(numbers.size(), 11u);
    EXPECT_EQ(numbers[5].top, "5,5+(5,52+16*0,72)1/2");
    // Positions count from 1: in 5,5+(5,52+16*0,72)1/2 characters 9 and 17 are the squares of 5,5
    // and 0,7, and 19 to 21 are the exponent 1/2; the bracket at 18 stays level.
    EXPECT_EQ(numbers[5].topMarks, formula::marksAt({{9, "Super"}, {17, "Super"}, {19, "Super"}, {20, "Super"}, {21, "Super"}}));
    EXPECT_EQ(numbers[1].bottom, "2*3,142*5,5");
    EXPECT_EQ(symbols[1].bottom, "2*П*La_г");
    EXPECT_EQ(symbols[5].top, "La_г+(La_г2+16*T02)1/2");
}
