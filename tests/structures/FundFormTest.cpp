/*
 * Drives the form that calculates the resistance of prefabricated and pile foundations and
 * compares the texts it shows with worked numbers. The fixture opens a database, adds known
 * foundations, shows the form and collects its messages. The tests then set kind, table row, soil,
 * depth and scheme through the helpers, calculate, and read the result fields, the order in Memo2,
 * the report, the history table and the collected messages. The kind has to be set before a row is
 * chosen, because it decides which catalogue the mark is looked up in. Texts in the fields use a
 * decimal comma, SQL a point.
 */
#include "Database.h"
#include "DataUnit.h"
#include "Canvas.h"
#include "DbTable.h"
#include "EUFrame.h"
#include "FormData.h"
#include "FundCalc.h"
#include "FundUnit.h"
#include "HistUnt1.h"
#include "Messages.h"
#include "NumText.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "StructureForms.h"
#include "pFrame.h"
#include "StructureSteps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using testsupport::onNextModal;

// The form on the shipped database with the foundations of the worked examples added to each
// catalogue: "Т1" (h 2,5, c 0,4, a = b = 1,2, d 0,3), "Т3" (h 2,1, c 0,4, a 1,5, b 1,2, d 0,3) and
// the pile "С1" (h 3, c 0,3).
class FundForm : public ::testing::Test {
protected:
    // The rows are written by plain SQL, so the tables are refreshed before the form is created;
    // otherwise they would not be sure to show the new marks. A failed ASSERT leaves SetUp early,
    // with form still null.
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(data.open(&error)) << error.toStdString();
        ASSERT_TRUE(db::exec("INSERT INTO sb_fund (Marka, DlinaSt, DiamSt, DlinaPl, ShirPl, VusPl) "
                             "VALUES ('Т1', 2.5, 0.4, 1.2, 1.2, 0.3)"));
        ASSERT_TRUE(db::exec("INSERT INTO sb_fund (Marka, DlinaSt, DiamSt, DlinaPl, ShirPl, VusPl) "
                             "VALUES ('Т3', 2.1, 0.4, 1.5, 1.2, 0.3)"));
        ASSERT_TRUE(db::exec("INSERT INTO sv_fund (Marka, Dlina, Diam) VALUES ('С1', 3, 0.3)"));
        // Schemes 2 and 4 get a fixed utilisation factor, so the expected results below (27,52 /
        // (4*0,8) = 8,6) do not hang on the shipped value.
        ASSERT_TRUE(db::exec("UPDATE kifund SET KI = 0.8 WHERE Schema IN (2, 4)"));
        for (DbTable* t : {DataModule1->SbFundTable, DataModule1->SvFundTable, DataModule1->KIFundTable}) t->refresh();
        structures::registerForms();
        form = new TFundForm;
        form->show();
        formactivation::windowActivated(form);
        // Drops whatever was reported while the form opened, so that a test counts only its own
        // messages.
        rec.clear();
    }
    // googletest calls this even after a fatal failure in SetUp; deleting a null form is then
    // harmless. The form goes first and the data is closed after it, because the form works on
    // those tables.
    void TearDown() override
    {
        delete form;
        testsupport::FormData::close();
    }

    // The two numbers are set after the change handler has run, so they hold whatever choosing the
    // soil puts into the fields. The calculation uses their product: ro0 100 with k 1,5 gives 150
    // in EditRo.
    void setSoil(const QString& ro0, const QString& k)
    {
        form->pFrame->selectSoil(QStringLiteral("суглинок"));
        form->pFrame->ComboGruntChange();
        form->pFrame->EditRo0->setText(ro0);
        form->pFrame->EditPKV->setText(k);
    }
    // Calls the handler directly after setting the index, so the form switches its catalogue and
    // fields before the helper returns. Choose the row after this call, not before it.
    void setKind(int index)
    {
        form->rdgTip->setItemIndex(index);
        form->rdgTipClick();
    }
    // An ASSERT inside a helper ends only the helper, not the calling test. A mark that is not
    // found is therefore reported here, and the test goes on with the row that is current.
    void choose(const QString& marka) { ASSERT_TRUE(form->foundationTable()->locate(QStringLiteral("Marka"), marka)); }
    // The worked prefabricated example: depth 2, scheme 2.
    void prefabExample()
    {
        // Full immersion is switched off because it would tie the depth to the row (2,2 for "Т1"),
        // while the example needs 2. The factor comes with scheme 2, so a test that changes kifund
        // must do so before calling this.
        setKind(0);
        form->chkFull->setChecked(false);
        choose(QStringLiteral("Т1"));
        setSoil(QStringLiteral("100"), QStringLiteral("1"));
        form->EditGlub->setText(QStringLiteral("2"));
        form->Image1Click(2);
    }
    // Joins all the texts, so comparing the result with one message also proves that nothing else
    // was reported, and an empty string means no message at all.
    std::string messages() const { return rec.texts().join(QStringLiteral(" | ")).toStdString(); }

    testsupport::FormData data;
    msg::Recorder rec;
    TFundForm* form = nullptr;
};

}  // namespace

TEST_F(FundForm, WorkedExamplesOnTheForm)
{
    // Traced through: Dст = √(4*0,4*0,4/3,142) = 0,45; Rст = 1,75*100/(2*3,1416*2) * Ln(8/0,45) =
    // 40,08; Dпл = 1,35 from the 1,2 m side; Rпл = 175/(2*1,35) = 64,81.
    prefabExample();
    EXPECT_EQ(form->EditN->text(), "4");
    EXPECT_EQ(form->EditKI->text(), "0,8");
    // The lower limit of the spacing in scheme 2 is the larger side of the plate, here 1,2 either
    // way; there is no upper limit.
    EXPECT_EQ(form->lblRangeS->text(), "( 1,2 .. )");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // Only the first element names std::pair; it fixes the type, and the remaining brace lists are
    // converted to it.
    for (auto [e, text] : {std::pair{form->EditDst, "0,45"}, {form->EditRst, "40,08"}, {form->EditDpl, "1,35"},
                           {form->EditRpl, "64,81"}, {form->EditRf, "27,52"}, {form->EditVS1, "8,6"}})
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    EXPECT_TRUE(form->Memo2->toPlainText().contains("\nRр = 27,52 / (4*0,8) = 8,6 Ом.")) << form->Memo2->toPlainText().toStdString();
    EXPECT_TRUE(form->ButtonFrame1->btnSave->isEnabled());

    // The perimeter formula: ρ0 100, K 1,5, l 1,8 on "Т3".
    choose(QStringLiteral("Т3"));
    // ρ becomes 100*1,5 = 150. The depth of 1,8 is exactly h − d = 2,1 − 0,3, the deepest "Т3"
    // allows. By the perimeter, Dст = 4*0,4/3,142 = 0,51 and Dпл = 2*(1,5+1,2)/3,142 = 1,72.
    form->pFrame->EditPKV->setText(QStringLiteral("1,5"));
    form->EditGlub->setText(QStringLiteral("1,8"));
    form->rdgFormulaDekv->setItemIndex(1);
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    for (auto [e, text] : {std::pair{form->pFrame->EditRo, "150"}, {form->EditDst, "0,51"}, {form->EditRst, "61,45"},
                           {form->EditDpl, "1,72"}, {form->EditRpl, "76,31"}, {form->EditRf, "37,82"}, {form->EditVS1, "11,82"}})
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    // Puts formula, K and row back, because the scheme and pile checks below go on with the same
    // form.
    form->rdgFormulaDekv->setItemIndex(0);
    form->pFrame->EditPKV->setText(QStringLiteral("1"));
    choose(QStringLiteral("Т1"));

    // Scheme 4 shows 2·b; scheme 1 hides the spacing and disables it.
    form->Image1Click(4);
    EXPECT_EQ(form->lblRangeS->text(), "( 2,4 .. )");
    form->Image1Click(1);
    EXPECT_TRUE(form->lblRangeS->isHidden());
    EXPECT_FALSE(form->EditRas->isEnabled());

    // The pile at full immersion: the depth follows the row, the plate's fields stay empty.
    setKind(1);
    // In Qt setChecked does not emit clicked, so the handler is called by hand.
    form->chkFull->setChecked(true);
    form->chkFullClick();
    choose(QStringLiteral("С1"));
    EXPECT_EQ(form->EditGlub->text(), "3");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // Dст = 0,3*√(4/3,142) = 0,34, and Rф = 1,75*100/(2*3,1416*3) * Ln(12/0,34) = 33,09. Scheme 1
    // is still chosen, a single foundation, so R equals Rф.
    EXPECT_EQ(form->EditDst->text(), "0,34");
    EXPECT_EQ(form->EditRf->text(), "33,09");
    EXPECT_EQ(form->EditVS1->text(), "33,09");
    for (QLineEdit* e : {form->EditRst, form->EditDpl, form->EditRpl}) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_FALSE(e->isEnabled());
    }
}

TEST_F(FundForm, EachStepReadsTheRoundedStepsBefore)
{
    // ρ 24 on the worked example: Rст, Rпл and Rф to 2 decimals give R 2,07 (kept whole, 2,06),
    // and the order writes the fields' texts.
    prefabExample();
    // ρ = 100*0,24 = 24. With rounded steps R = 6,61/3,2 = 2,066, shown as 2,07; carrying the full
    // digits gives about 6,605/3,2 = 2,064, shown as 2,06. The values are picked so that the two
    // ways differ in the last digit.
    form->pFrame->EditPKV->setText(QStringLiteral("0,24"));
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << messages();
    for (auto [e, text] : {std::pair{form->EditRst, "9,62"}, {form->EditRpl, "15,56"}, {form->EditRf, "6,61"},
                           {form->EditVS1, "2,07"}})
        EXPECT_EQ(e->text(), text) << e->objectName().toStdString();
    const QString order = form->Memo2->toPlainText();
    EXPECT_TRUE(order.contains(QStringLiteral(") = 9,62 Ом.\n"))) << order.toStdString();
    EXPECT_TRUE(order.contains(QStringLiteral("\nRф = 9,62*15,56 / [0,9*(9,62+15,56)] = 6,61 Ом.\n"))) << order.toStdString();
    EXPECT_TRUE(order.contains(QStringLiteral("\nRр = 6,61 / (4*0,8) = 2,07 Ом.\n"))) << order.toStdString();

    // ρ 0,01: Rст comes out 0 and is refused in the guard's words before Rф divides by it.
    form->pFrame->EditPKV->setText(QStringLiteral("0,0001"));
    // Rст is about 0,004 here, which rounds to 0,00. The refusal must also clear the results of
    // the successful run above, or they would stand beside inputs they do not belong to.
    form->btnScore->click();
    ASSERT_EQ(rec.boxes().size(), 1u);
    EXPECT_TRUE(rec.texts().first().startsWith(
        QStringLiteral("Ошибка. При заданных значениях расчетная формула неприменима: сопротивление стержня получается "
                       "равным нулю в пределах точности формы.")))
        << messages();
    for (QLineEdit* e : {form->EditVS1, form->EditRst, form->EditRf}) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
}

TEST_F(FundForm, DepthLimitOfEachKind)
{
    struct Case {
        int kind;
        const char *marka, *depth, *message;
    };
    // Each limit is tested at its value and 0,01 beyond it, so it is inclusive: 2,5 − 0,3 = 2,2
    // for the prefabricated "Т1", and the full height 3 for the pile. A null message marks a depth
    // that must be accepted.
    for (const Case& c : {Case{0, "Т1", "2,2", nullptr},
                          Case{0, "Т1", "2,21",
                               "Ошибка. Для сборных фундаментов глубина заложения не может быть больше разности высоты "
                               "фундамента и высоты его плиты."},
                          Case{1, "С1", "3", nullptr},
                          Case{1, "С1", "3,01",
                               "Ошибка. Для свайных фундаментов глубина заложения не может быть больше высоты фундамента."}}) {
        setKind(c.kind);
        form->chkFull->setChecked(false);
        choose(c.marka);
        setSoil("100", "1");
        // Scheme 1 needs no spacing, so the depth is the only input that can be refused.
        form->Image1Click(1);
        form->EditGlub->setText(c.depth);
        // Cleared after the inputs are set, so that only the calculation's own message is
        // compared.
        rec.clear();
        form->btnScore->click();
        if (c.message) {
            EXPECT_EQ(messages(), c.message);
            EXPECT_TRUE(form->EditVS1->text().isEmpty());
        } else {
            EXPECT_TRUE(rec.boxes().empty()) << messages();
            EXPECT_FALSE(form->EditVS1->text().isEmpty());
        }
    }
}

TEST_F(FundForm, MissingOrZeroCoefficientIsRefused)
{
    // With the filter on and no row for scheme 3, Ки is empty; a KI of 0 would divide by zero.
    ASSERT_TRUE(db::exec("DELETE FROM kifund WHERE Schema = 3"));
    ASSERT_TRUE(db::exec("UPDATE kifund SET KI = 0 WHERE Schema = 5"));
    // The statements above bypass the table object, so it has to reread its rows before the form
    // looks up the factor.
    DataModule1->KIFundTable->refresh();
    prefabExample();
    // Both cases end in the same message, and the result field must be empty each time, although
    // one has no row and the other a row with 0.
    for (int scheme : {3, 5}) {
        form->Image1Click(scheme);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(messages(), "Ошибка. Заполните таблицу фундаментов.") << scheme;
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
    }
    // The loop ends on scheme 5, whose factor is 0; both ways of showing it are accepted.
    EXPECT_TRUE(form->EditKI->text().isEmpty() || form->EditKI->text() == "0");

    // Unfiltered, the grid shows every scheme and Ки is the first row of the scheme.
    form->chkFilter->setChecked(false);
    // Called directly for the same reason as chkFullClick: setChecked alone does not count as a
    // click.
    form->chkFilterClick();
    EXPECT_GE(DataModule1->KIFundTable->recordCount(), 4);
    form->Image1Click(2);
    EXPECT_EQ(form->EditKI->text(), "0,8");
}

TEST_F(FundForm, AutomaticModeRecalculatesOnAnotherRow)
{
    prefabExample();
    form->ButtonFrame1->btnAutoScore->setChecked(true);
    // The handler is not called here; it is the change of row that must pick up the new setting.
    form->chkFull->setChecked(true);
    choose(QStringLiteral("Ф1-А"));
    // Full immersion takes the depth from the new row. With automatic mode on, a result follows
    // without a press of the button; with it off, the same kind of change must clear the result,
    // since it belongs to the former row.
    EXPECT_EQ(form->EditGlub->text(), "1,9");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    form->ButtonFrame1->btnAutoScore->setChecked(false);
    choose(QStringLiteral("Т1"));
    EXPECT_EQ(form->EditGlub->text(), "2,2");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(FundForm, SaveLoadAndPasteOfAVanishedFoundation)
{
    prefabExample();
    form->btnScore->click();
    // The name is queued before the call, because saving asks for it while it runs.
    rec.queueInput(QStringLiteral("Опора 1"));
    form->ButtonFrame1btnSaveClick();
    // The same name in capitals must replace the first record, Cyrillic letters included, hence
    // the count of 1 below.
    rec.queueInput(QStringLiteral("ОПОРА 1"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT count(*) FROM hist1 WHERE KodTip = 34").toInt(), 1);
    // The history keeps the key of the catalogue row in N, not its mark, so deleting that row
    // leaves the record pointing at nothing.
    const int kod = db::scalar("SELECT Kod FROM sb_fund WHERE Marka = 'Т1'").toInt();
    EXPECT_EQ(db::scalar("SELECT N FROM hist1 WHERE KodTip = 34").toInt(), kod);
    EXPECT_EQ(db::scalar("SELECT Schema FROM hist1 WHERE KodTip = 34").toInt(), 2);
    EXPECT_EQ(db::scalar("SELECT R FROM hist1 WHERE KodTip = 34").toDouble(), 8.6);
    // The copy is taken while "Т1" still exists; the paste at the end of the test relies on it.
    form->ButtonFrame1btnCopyClick();

    // The saved mark is deleted: the load says so and calculates with the current row.
    choose(QStringLiteral("Ф2-А"));
    ASSERT_TRUE(db::exec("DELETE FROM sb_fund WHERE Marka = 'Т1'"));
    DataModule1->SbFundTable->refresh();
    // Chosen again after the refresh, so that the current row is known when the record is loaded.
    choose(QStringLiteral("Ф2-А"));
    // Depth and scheme are moved away from the saved 2 and 2; otherwise the checks after the load
    // would pass even if nothing were restored.
    form->EditGlub->setText("1");
    form->Image1Click(1);
    rec.clear();
    loadShownRecord(form);
    EXPECT_EQ(messages(), "Сохраненный в таблице базы данных фундамент не найден в справочной таблице.");
    EXPECT_EQ(form->EditGlub->text(), "2");
    EXPECT_EQ(form->lblTip->text(), "2");
    EXPECT_EQ(form->DBText1->text(), "Ф2-А");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    // The paste restores the kind and reports the vanished mark in its own words.
    setKind(1);
    rec.clear();
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->rdgTip->itemIndex(), 0);
    EXPECT_EQ(messages(), "Сохраненный в оперативной памяти фундамент не найден в справочной таблице.");
}

TEST_F(FundForm, FittingWalksKDownAndRefusesDepthsBeyondTheLimit)
{
    prefabExample();
    setSoil("100", "1,5");
    // With the rounded steps K = 1,2 gives R = 10,32, above the target, and K = 1,1 gives 9,46, so
    // the walk stops at 1,1.
    form->frmEU1->EditRtreb->setText("10");
    form->SweepParameter(form->pFrame->EditPKV, false);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // 2; 1,9; … the first K with R ≤ 10.
    EXPECT_EQ(form->pFrame->EditPKV->text(), "1,1");
    // The expected text is computed from the example's inputs with K = 1,1, so the field must hold
    // the result of the K that was found, not of the last one tried.
    EXPECT_EQ(form->EditVS1->text(), num::general(fund::ComputePrefab(100, 1.1, 2, 0.4, 1.2, 1.2, 4, 0.8, false).r));

    // A foundation whose h − d is below the range's start: every depth is violated, nothing
    // is shown as the answer.
    ASSERT_TRUE(db::exec("INSERT INTO sb_fund (Marka, DlinaSt, DiamSt, DlinaPl, ShirPl, VusPl) VALUES ('Т2', 0.65, 0.4, 1.2, 1.2, 0.3)"));
    DataModule1->SbFundTable->refresh();
    form->chkFull->setChecked(true);
    // Full immersion sets the depth to 0,65 − 0,3 = 0,35, the limit itself, so the plain
    // calculation succeeds and there is a result that the failed fitting must leave in place.
    choose(QStringLiteral("Т2"));
    form->btnScore->click();
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << messages();
    rec.clear();
    form->SweepParameter(form->EditGlub, false);
    EXPECT_TRUE(messages().starts_with("Подбор параметра \"Глубина заложения стержня фундамента, м\" неудачен."));
    EXPECT_FALSE(form->EditVS1->text().isEmpty());  // the result stays with the inputs

    // A stored step of 0 or below is refused before the run.
    for (const char* step : {"0", "-0.1"}) {
        ASSERT_TRUE(db::exec(QStringLiteral("UPDATE sparpod1 SET Shag = %1 WHERE Kod0 = 34").arg(step)));
        // Full immersion is still on, so choosing "Т1" resets the depth to 2,2 and each round
        // starts from the same valid state.
        choose(QStringLiteral("Т1"));
        form->btnScore->click();
        const QString before = form->EditGlub->text();
        rec.clear();
        form->SweepParameter(form->EditGlub, false);
        // Exactly one message of the error kind, and an unchanged depth, show that the run never
        // moved the field.
        ASSERT_EQ(rec.boxes().size(), 1u) << step;
        EXPECT_EQ(rec.boxes()[0].kind, msg::Kind::Error) << messages();
        EXPECT_EQ(form->EditGlub->text(), before);
        EXPECT_NE(form->EditVS1->text(), "-1000");
    }
}

TEST_F(FundForm, ReportsQuoteTheFormByKindAndFormula)
{
    // The first flag picks the report with pictures instead of formula lines, the second adds the
    // drawings of scheme and foundation. The report window is shared, so its document is emptied
    // first; without that, the checks for absent text could find lines of an earlier report.
    const auto report = [this](bool pictures, bool withPictures = false) {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        form->ButtonFrame1->btnPicture->setChecked(withPictures);
        form->frmEU1->chkInclude->setChecked(false);
        if (pictures) form->ButtonFrame1btnNewReportClick();
        else form->ButtonFrame1btnReportClick();
        return ReportWindow::instance().document()->toPlainText();
    };
    prefabExample();
    form->btnScore->click();
    QString text = report(false);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    // The root in Dст is written as the power 1/2, which plain text shows as a bare "1/2" after
    // the bracket.
    for (const char* line : {"Железобетонный фундамент из сборных фундаментов.", "- поперечный размер стержня: с = 0,4 м;",
                             "Dст = (4*0,4*0,4/3,142) 1/2 = 0,45 м.",
                             "Rст = 1,75*100/(2*3,1416*2) * Ln(4*2/0,45) = 40,08 Ом.", "Rпл = 1,75*100 / (2*1,35) = 64,81 Ом.",
                             "Rф = 40,08*64,81 / [0,9*(40,08+64,81)] = 27,52 Ом.", "Коэффициент использования фундаментов: Ки = 0,8.",
                             "R = 27,52 / (4*0,8) = 8,6 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Так как"));

    // The perimeter formula has no root; the picture report puts pictures in place of the lines.
    form->rdgFormulaDekv->setItemIndex(1);
    form->btnScore->click();
    text = report(false);
    EXPECT_TRUE(text.contains("Dпл = 2*(1,2+1,2)/3,142 = 1,53 м.")) << text.toStdString();
    EXPECT_FALSE(text.contains("1/2"));
    text = report(true);
    EXPECT_FALSE(text.contains("Rст = 1,75*100"));
    EXPECT_TRUE(text.contains("Сопротивление всего фундамента:"));

    // A pile: no plate paragraphs; the pictures of scheme and foundation with their captions.
    setKind(1);
    choose(QStringLiteral("С1"));
    // The perimeter formula is still selected, so Dст of the pile is 4*0,3/3,142 = 0,38 in the
    // line checked below, not the 0,34 of the area formula.
    form->EditGlub->setText("3");
    form->Image1Click(3);
    form->btnScore->click();
    text = report(false, true);
    EXPECT_TRUE(rec.boxes().empty()) << messages();
    EXPECT_TRUE(text.startsWith("Железобетонный фундамент из свайных фундаментов.")) << text.toStdString();
    EXPECT_TRUE(text.contains("Схема расположения фундаментов:"));
    EXPECT_TRUE(text.contains("Изображение одиночного фундамента:"));
    EXPECT_TRUE(text.contains("Rф = 1,75*100/(2*3,1416*3) * Ln(4*3/0,38) = "));
    EXPECT_FALSE(text.contains("плиты"));
}

TEST_F(FundForm, SchemeRefusesSpacingsThatDoNotFit)
{
    // Returns an empty string when the views are drawn and the message when they are refused, so
    // both outcomes fit one comparison. The lambda shares its name with the namespace; before ::
    // only namespaces and types are looked up, so draw::Bitmap still finds the right one.
    const auto draw = [this](int kind, const char* marka, int scheme, const char* s) {
        setKind(kind);
        choose(QString::fromUtf8(marka));
        form->Image1Click(scheme);
        form->EditRas->setText(QString::fromUtf8(s));
        rec.clear();
        draw::Bitmap main, left, plan;
        return form->DrawViews(200, main, left, plan) ? std::string() : messages();
    };
    const std::string wide = "Ошибка. Для выбранной схемы расположения фундаментов расстояние между фундаментами должно быть "
                             "не меньше длины и не меньше ширины плиты сборного фундамента.";
    const std::string twice = "Ошибка. Для выбранной схемы расположения фундаментов расстояние между фундаментами должно быть "
                              "не меньше длины плиты и не меньше двойной ширины плиты сборного фундамента.";
    const std::string pile = "Ошибка. Расстояние между фундаментами должно быть больше поперечного размера свайного фундамента.";
    struct Case {
        int kind;
        const char* marka;
        int scheme;
        const char* s;
        std::string message;
    };
    // Т1: a = b = 1,2; С1: c = 0,3.
    for (const Case& c : {Case{0, "Т1", 1, "0,1", ""}, Case{0, "Т1", 2, "1,2", ""}, Case{0, "Т1", 3, "1,19", wide},
                          Case{0, "Т1", 4, "2,4", ""}, Case{0, "Т1", 5, "2,39", twice}, Case{1, "С1", 1, "0,3", ""},
                          Case{1, "С1", 2, "0,3", pile}, Case{1, "С1", 3, "0,31", ""}})
        EXPECT_EQ(draw(c.kind, c.marka, c.scheme, c.s), c.message) << c.scheme << " " << c.s;

    // The left view of scheme 3 is narrower than the main view (two sections, not four).
    setKind(0);
    choose("Т1");
    form->Image1Click(3);
    // 2 m is above the 1,2 m that scheme 3 requires, so the views are drawn and their widths can
    // be compared.
    form->EditRas->setText("2");
    draw::Bitmap main, left, plan;
    ASSERT_TRUE(form->DrawViews(200, main, left, plan));
    EXPECT_GT(main.width(), left.width());
    EXPECT_EQ(plan.width(), main.width());
}

// The schemes are one Tab stop after the kind: the arrows, Home and End choose, as in a group of
// radio buttons, and "S" follows; a click chooses and leaves the focus where it was.
TEST_F(FundForm, TheSchemesAreChosenWithTheKeys)
{
    form->activateWindow();
    // QApplication::focusWidget gives a widget only while a window of the program is active, so
    // the test waits for activation before it relies on the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->rdgTip->item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* strip = form->ScrollBox1->widget();
    ASSERT_EQ(QApplication::focusWidget(), strip);
    ASSERT_EQ(form->scheme(), 1);
    EXPECT_FALSE(form->EditRas->isEnabled());
    struct Step {
        Qt::Key key;
        int scheme;
    };
    // The steps build on one another, each starting from the scheme the one before left. Right at
    // 5 and Left at 1 stay put: the choice does not wrap round.
    for (const Step& s : {Step{Qt::Key_Right, 2}, Step{Qt::Key_Down, 3}, Step{Qt::Key_End, 5}, Step{Qt::Key_Right, 5},
                          Step{Qt::Key_Up, 4}, Step{Qt::Key_Home, 1}, Step{Qt::Key_Left, 1}, Step{Qt::Key_Right, 2}}) {
        QTest::keyClick(strip, s.key);
        EXPECT_EQ(form->scheme(), s.scheme) << s.key;
        EXPECT_EQ(form->lblTip->text(), QString::number(s.scheme));
        EXPECT_EQ(form->EditRas->isEnabled(), s.scheme != 1) << s.scheme;
    }
    EXPECT_EQ(QApplication::focusWidget(), strip);

    // The focus is put on another field first, so that a click which took it would be noticed.
    form->EditGlub->setFocus();
    // Image is indexed from 0 while the schemes count from 1, so element 3 is scheme 4.
    QTest::mouseClick(form->Image[3], Qt::LeftButton);
    EXPECT_EQ(form->scheme(), 4);
    EXPECT_EQ(QApplication::focusWidget(), form->EditGlub);
}
