// Both Word reports of the standard device in multi-layer soil: the device and its parts, the
// layers, the two models told from the reductions' step records, the resistances typed or
// drawn, the gauge, the verdict, and the differences of the electrodes from the surface.
#include "Database.h"
#include "NumText.h"
#include "EUFrame.h"
#include "FormWidgets.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "StandNFixture.h"
#include "TempFolder.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QDir>
#include <QProgressBar>
#include <QSpinBox>
#include <QTextDocument>

namespace {

// Adds report reading to the text fixture for both variants of the form. ReportWindow is one
// shared instance, so its document can still hold text from an earlier test; SetUp empties it, and
// the two helpers differ in whether they empty it again. The using declaration is needed because
// form lives in a base that depends on the template parameter.
template <class Form>
class StandNReportFixture : public StandNTextFixture<Form> {
protected:
    using StandNFixture<Form>::form;
    void SetUp() override
    {
        StandNTextFixture<Form>::SetUp();
        // The pointer is null while no report document is open, and there is then nothing to
        // clear.
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    }
    // One report appended to the open document; the document's whole text.
    QString report(bool pictures)
    {
        form->Report(pictures);
        // The document is fetched after Report, since the call may be what opens it. A null
        // document gives an empty string, so the text checks fail instead of crashing.
        QTextDocument* doc = ReportWindow::instance().document();
        return doc ? doc->toPlainText() : QString();
    }
    // Empties the open document first, so the returned text holds this one report and can be
    // checked from its very start. Use report() instead where the appending itself is under test.
    QString fresh(bool pictures)
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        return report(pictures);
    }
};

using StandNReport = StandNReportFixture<TStandNFm>;
using StandN1Report = StandNReportFixture<TStandNFm1>;

}  // namespace

// Runs one device through both report kinds: 12 square rods 3 m long, 5 m apart in rows, over two
// layers. The loop checks the same sentences in each, and the trace tells which kind failed.
TEST_F(StandNReport, BothReportsTellTheDeviceItsPartsAndTheLayers)
{
    ASSERT_TRUE(db::exec("UPDATE params SET MinNvManyRyad = 6, AllowTwoRyad = 0"));
    choose(form->frmSechV, "сталь квадратная", form->frmSechV->cmbDiam->itemText(0));
    // Read back from the list after the choice, so the expected side follows whatever size stands
    // first in it.
    const QString side = form->frmSechV->cmbDiam->currentText();
    choose(form->frmSechG, "сталь полосовая", "0,04x0,004");
    // The fourth argument is the conductor's coefficient and the fifth the vertical electrode's,
    // which is left at its default here. The first layer so covers the "1,0" conductor line beside
    // a plain ρ1_В = ρ1, and the second covers a real factor for the electrode, 300*0,9 = 270.
    addLayer("суглинок", "100", "2", "1,0");
    addLayer("песок", "300", "50", "1", "0,9");
    SetFieldText(form->SpinNV, "12");
    pickLayout("ряды");
    type(form->EditRasV, "5");
    calculate();
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString text = fresh(pictures);
        EXPECT_TRUE(text.startsWith("Стандартное заземляющее устройство в многослойной земле.\n\n")) << text.toStdString();
        EXPECT_TRUE(text.contains("совокупность вертикальных электродов, соединенных между собой горизонтальным проводником.\n"
                                  "Глубина заложения заземляющего устройства: ТO = 0,7 м.\n"));
        EXPECT_TRUE(text.contains("- конструкция электрода: сталь квадратная со стороной " + side
                                  + " м, что соответствует диаметру DВ = " + side + " м;\n"));
        EXPECT_TRUE(text.contains("- расстояние от поверхности земли до середины электрода: Т = LВ/2+TO = 3/2+0,7 = 2,2 м;"));
        EXPECT_TRUE(text.contains("- порядок размещения электродов: ряды; количество электродов в ряду: b = 3 шт.; "
                                  "количество рядов: a = 4 шт.\n"));
        EXPECT_TRUE(text.contains("- конструкция проводника: сталь полосовая 0,04x0,004 м с шириной полосы В = 0,04 м, что "
                                  "соответствует диаметру DГ = 0,5*B =0,02 м;\n"));
        // Four rows of 3 electrodes have 2 gaps each, which makes 8, and 3 gaps between the rows
        // on 3 lines make 9; 17 gaps of 5 m are 85 m. The total is taken from the form, so the
        // report must agree with what the form shows.
        EXPECT_TRUE(text.contains("[(3-1)*4 + (4-1)*3] * 5 = " + form->EditLg->text() + " м.\n"));
        EXPECT_FALSE(text.contains("- глубина заложения проводника"));
        // "1,0" is not "1": the conductor's coefficient and product lines.
        EXPECT_TRUE(text.contains("- удельное сопротивление слоя для вертикального электрода: ρ1_В = ρ1 = 100 Ом м;"));
        EXPECT_TRUE(text.contains("- поправочный коэффициент для горизонтального проводника: 1,0;"));
        EXPECT_TRUE(text.contains("- поправочный коэффициент для вертикального электрода: 0,9; \n"));
        EXPECT_TRUE(text.contains("с учетом поправочного коэффициента: ρ2_В = 300*0,9 = 270 Ом м;"));
        EXPECT_TRUE(text.contains("- длина рабочей части вертикального электрода в слое: L1_B = "));
        // The second argument is the spacing over the electrode length, 5/3 = 1,667. The
        // coefficient itself comes from the form's field.
        EXPECT_TRUE(text.contains("ηВ = F(12; 1,667) = " + form->EditKIV->text() + ".\n"));
        EXPECT_TRUE(text.contains("ηГ = F(12; 1,667) = " + form->EditKIG->text() + ".\n"));
        EXPECT_TRUE(text.contains("Сопротивление горизонтального проводника с учетом влияния вертикальных электродов:"));
        EXPECT_TRUE(text.contains("Так как Т" "O" "<H1, то верхний слой двухслойной модели земли полностью располагается"));
    }
}

// Follows the typed report number by number for the default row of five rods 3 m long and 3 m
// apart. The upper layer ends at 0,5 m, above the conductor at 0,7 m, so the electrodes run from
// 0,7 to 3,7 m wholly in layer 2.
TEST_F(StandNReport, TypedFormulasAndTheirNumbers)
{
    addLayer("суглинок", "100", "0,5");
    addLayer("песок", "50", "50");
    calculate();
    const QString text = fresh(false);
    const QString lv = "3", t = "2,2", dv = form->frmSechV->designDiameterText();
    // The text of π is derived from the result's text, so the expected line must call num::pi with
    // the same rv1 as the result it ends with.
    EXPECT_TRUE(text.contains("rВ = ρЭ_В/(2*П*LВ) * [Ln(2*LВ/DВ)+1/2*Ln((4*Т+LВ)/(4*Т-LВ))], Ом;\nrВ = " + form->partTexts().pev
                              + "/(2*" + num::pi(form->partTexts().rv1) + "*3) * [Ln(2*3/" + dv + ")+1/2*Ln((4*2,2+3)/(4*2,2-3))] = " + form->partTexts().rv1
                              + " Ом.\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("rГ = ρЭ_Г/(2*П*LГ) * Ln[LГ 2/(DГ*ТО)], Ом;"));
    EXPECT_TRUE(text.contains("- длина проводника: LГ = (NB - 1) * s = (5 - 1) * 3 = 12 м.\n"));
    EXPECT_TRUE(text.contains("ηВ = F(NВ; s/LВ);\nηВ = F(5; 1) = " + form->EditKIV->text() + ".\n"));
    EXPECT_TRUE(text.contains("RГ = rГ / ηГ, Ом;\nRГ = " + form->partTexts().rg1 + " / " + form->EditKIG->text() + " = "
                              + form->partTexts().rg + " Ом."));
    EXPECT_TRUE(text.contains("R = RВ*RГ / (RВ+RГ), Ом;\nR = " + form->partTexts().rv + "*" + form->partTexts().rg));
    // The electrodes start and end in layer 2: H1 whole, the part of H2 down to their bottom.
    EXPECT_TRUE(text.contains("Hрасч.в = 1,2*(LВ+TO) = 1,2*(3+0,7) = 4,44 м.\n"));
    EXPECT_TRUE(text.contains("H1Э_В = LВ+TO = 3+0,7 = 3,7 м.\n"));
    // The path to the electrodes' bottom is 0,5 m of layer 1 and 3,2 m of layer 2: 0,005 + 0,064 =
    // 0,069, and 3,7/0,069 = 53,62.
    EXPECT_TRUE(text.contains("ρ1Э_В = H1Э_В / (H1/ρ1_В + H2'/ρ2_В), Ом м;\nρ1Э_В = 3,7 / (0,5/100 + 3,2/50) = 53,62 Ом м.\n"))
        << text.toStdString();
    // The lower model layer reaches from 3,7 to 4,44 m, inside layer 2, so it takes that layer's
    // 50 without averaging.
    EXPECT_TRUE(text.contains("(нижний слой двухслойной модели полностью располагается в слое грунта № 2):\nρ2Э_В = ρ2_В = 50 Ом м."));
    EXPECT_TRUE(text.contains("(H1Э_В-TO)/LB = (3,7-0,7)/3 = " + form->EditH_T_L_v->text() + "."));
    // Two clicks append two equal reports.
    const QString twice = report(false);
    // Holds because report() does not clear the document. It also requires that a report leave no
    // extra line between itself and the one before.
    EXPECT_EQ(twice, text + text);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join(" | ").toStdString();
}

TEST_F(StandNReport, PicturesReportDrawsTheFormulasAndLeavesNoFiles)
{
    addLayer("суглинок", "100", "0,5");
    addLayer("песок", "50", "50");
    calculate();
    QProgressBar* gauge = form->ButtonFrame1->Gauge1;
    const QString text = fresh(true);
    // The gauge must end exactly at its maximum, so a step added to or dropped from the pictures
    // report changes both numbers. It is hidden again once the report is done.
    EXPECT_EQ(gauge->maximum(), 17);
    EXPECT_EQ(gauge->value(), 17);
    EXPECT_TRUE(gauge->isHidden());
    EXPECT_TRUE(QDir(tempfolder::path()).entryList({"myhelp*"}, QDir::Files).isEmpty());
    // The device's picture, ρ1э_в's and ρ1э_г's two each, the resistances' ten; no typed formula of
    // the resistances.
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 15);
    // Here the resistance formulas are images, which plain text shows as replacement characters,
    // while their captions remain searchable text.
    EXPECT_FALSE(text.contains("rВ = ρЭ_В/"));
    EXPECT_TRUE(text.contains("Сопротивление одного вертикального электрода:\n"));
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление верхнего слоя двухслойной модели:\n"));
}

TEST_F(StandNReport, CappedConductorDepthAndEqualModelLayers)
{
    // Set before the calculation so that the limit takes effect: five rods give LГ = 12 m and
    // 0,3*12+0,7 = 4,3 m, just above 4. The report must show both the computed depth and the cut
    // to 4 m, which lies within the 50 m layer.
    ASSERT_TRUE(db::exec("UPDATE params SET HrasMaxGor = 4"));
    addLayer("суглинок", "100", "50");
    calculate();
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString text = fresh(pictures);
        EXPECT_TRUE(text.contains("Hрасч.г = 0,3*LГ+TO, м, но не более 4 м;\nHрасч.г = 0,3*12+0,7 = 4,3 м.\n"
                                  "Так как Hрасч.г > 4 м, то Нрасч.г = 4 м.\n"))
            << text.toStdString();
        EXPECT_TRUE(text.contains("Так как Нрасч.г<=H1, то двухслойная модель земли полностью располагается в слое грунта № 1."));
        EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление грунта (двухслойная модель полностью располагается в "
                                  "слое грунта № 1):\nρЭ_В = ρ1_В = 100 Ом м.\n"));
        // One soil: the models' layers are equal, so no ratio paragraphs.
        EXPECT_FALSE(text.contains("Отношение эквивалентных удельных сопротивлений"));
    }
}

// The report buttons follow the result: off before a calculation, on after it, and off again once
// an input changes.
TEST_F(StandNReport, ReportsOnlyOnAShownResult)
{
    addLayer("суглинок", "100", "50");
    EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());
    calculate();
    EXPECT_TRUE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_TRUE(form->ButtonFrame1->btnNewReport->isEnabled());
    // Automatic calculation is switched off first, as it could fill in a new result right after
    // the edit and hide the cleared state.
    if (form->ButtonFrame1->btnAutoScore->isChecked()) form->ButtonFrame1->btnAutoScore->click();
    type(form->EditLv, "3,5");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnReport->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnNewReport->isEnabled());
}

TEST_F(StandNReport, TwoRealLayersAreNotReduced)
{
    addLayer("суглинок", "100", "5");
    addLayer("песок", "300", "50");
    // Clicked after both layers are in and before the calculation, so the vertical electrode is
    // worked out on the real layers.
    form->chkNoCreateModel->click();
    calculate();
    const QStringList order = form->Memo1->toPlainText().split(u'\n');
    EXPECT_TRUE(order.contains("Двухслойный грунт для вертикального электрода не приводится к двухслойной модели земли."));
    // The form's log and the report spell the symbols differently, H1_в-To here and H1_В-TO in the
    // report, so each needs its own expected string.
    EXPECT_TRUE(order.contains("(H1_в-To)/Lв = (" + form->EditHe1_v->text() + "-0,7)/3 = " + form->EditH_T_L_v->text() + "."));
    // Without a reduction there is no design depth for the electrode, so its line must be absent
    // from the log and from the report.
    EXPECT_TRUE(order.filter("Hрасч.в").isEmpty());
    const QString text = fresh(false);
    EXPECT_TRUE(text.contains("Двухслойный грунт для вертикального электрода не приводится к двухслойной модели земли.\n\n"));
    EXPECT_TRUE(text.contains("(H1_В-TO)/LB = (" + form->EditHe1_v->text() + "-0,7)/3 = " + form->EditH_T_L_v->text() + "."));
    EXPECT_TRUE(text.contains("Эквивалентное удельное сопротивление двухслойного грунта для вертикального электрода :\n"));
    EXPECT_FALSE(text.contains("Hрасч.в"));
}

// Covers what changes when the electrodes start at the surface: To drops out of their depths and
// ratios, and the conductor gets a depth line of its own. The 3 m rods pass 2 m of layer 1 and 1 m
// of layer 2.
TEST_F(StandN1Report, ElectrodesFromTheSurface)
{
    addLayer("суглинок", "100", "2");
    addLayer("глина", "50", "5");
    addLayer("песок", "200", "10");
    calculate();
    for (const bool pictures : {false, true}) {
        SCOPED_TRACE(pictures);
        const QString text = fresh(pictures);
        EXPECT_TRUE(text.contains("горизонтальным проводником. При этом торцы вертикальных электродов выводятся на поверхность "
                                  "земли, горизонтальный проводник размещается в земле.\n\nПараметры вертикальных электродов:"));
        EXPECT_FALSE(text.contains("Глубина заложения заземляющего устройства"));
        EXPECT_FALSE(text.contains("до середины электрода"));
        EXPECT_TRUE(text.contains("- глубина заложения проводника: Т = 0,7 м;\n- длина проводника:"));
        EXPECT_TRUE(text.contains("Hрасч.в = 1,2*LВ = 1,2*3 = 3,6 м.\n"));
        EXPECT_TRUE(text.contains("Hрасч.г = 0,3*LГ+T, м, но не более 100 м;"));
        EXPECT_TRUE(text.contains("Так как Т<H1, то верхний слой"));
        // The upper model layer equals the electrode's 3 m, so there is no depth to subtract and
        // the ratio is 1.
        EXPECT_TRUE(text.contains("H1Э_В/LB = 3/3 = " + form->EditH_T_L_v->text() + "."));
    }
    const QString text = fresh(false);
    // The logarithm has a single term here, without the mid-depth Т that the buried electrodes'
    // formula uses.
    EXPECT_TRUE(text.contains("rВ = ρЭ_В/(2*П*LВ) * Ln(4*LВ/DВ), Ом;\nrВ = " + form->partTexts().pev + "/(2*" + num::pi(form->EditRV1->text()) + "*3) * Ln(4*3/"
                              + form->frmSechV->designDiameterText() + ") = " + form->partTexts().rv1 + " Ом."));
    EXPECT_TRUE(text.contains("rГ = ρЭ_Г/(2*П*LГ) * Ln[LГ 2/(DГ*Т)], Ом;"));
    // The electrodes end in layer 2 from the surface: H1 whole and their working length in layer 2.
    EXPECT_TRUE(text.contains("ρ1Э_В = H1Э_В / (H1/ρ1_В + L2_В/ρ2_В), Ом м;\nρ1Э_В = 3 / (2/100 + 1/50) = "))
        << text.toStdString();
    // The rest of layer 2 (4 m) holds the lower model layer down to Hрасч.в 3,6.
    EXPECT_TRUE(text.contains("(нижний слой двухслойной модели полностью располагается в слое грунта № 2):\nρ2Э_В = ρ2_В = 50 Ом м."));
}
