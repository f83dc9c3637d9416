// The horizontal electrode in multi-layer soil on the shipped database: the model of a
// horizontal conductor, the checks, the range labels and the link, fitting of L, the store
// and the report.
#include "Database.h"
#include "EUFrame.h"
#include "GorNUnt.h"
#include "HistGlubU.h"
#include "SchemeBase.h"
#include "VertNFixture.h"

#include <QLabel>
#include <QTextDocument>
#include <QToolButton>

namespace gornfrmtest {

// Loam 100 Ом м 2 m over clay 50 Ом м 20 m, T 0,7, L 10, a round bar of 0,016 m.
class GorN : public VertNFixture<TGorNFrm> {
protected:
    // Only fills the fields and the grid. A test starts the calculation itself, by the button or
    // by Calculate(true), so it can still change L or T first. In a layer row the last number is
    // the thickness and the fourth is the resistivity the model takes.
    void example()
    {
        setSection();
        form->EditGlub->setText("0,7");
        form->EditDlina->setText("10");
        setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "20"}});
    }
    // The focus moves before the text changes, so the edit arrives in the field that holds it, as
    // it would from a user typing.
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
};

}  // namespace gornfrmtest

using gornfrmtest::GorN;

// ρэ = 1,645 * 40,21 = 66,14545 enters R as 66,15 (16,23 from the whole number); the order line
// writes the field.
TEST_F(GorN, EquivalentResistivityIsRoundedBeforeTheResistance)
{
    // The upper layer ends at 1 m, so (H1э - T) / L = (1 - 0,7) / 5 = 0,06, and ρ1э/ρ2э = 80,42 /
    // 40,21 = 2. These two values select the factor 1,645.
    setSection();
    form->EditGlub->setText("0,7");
    form->EditDlina->setText("5");
    setLayers({{"суглинок", "80,42", "1", "80,42", "1"}, {"суглинок", "40,21", "1", "40,21", "10"}});
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe1_Pe2->text(), "2");
    EXPECT_EQ(form->EditH_T_L->text(), "0,06");
    EXPECT_EQ(form->EditPe_Pe2->text(), "1,645");
    EXPECT_EQ(form->EditPe->text(), "66,15");
    EXPECT_EQ(form->EditVS1->text(), "16,24");
    EXPECT_EQ(form->EditRaschet->text(), "R = 66,15 / (2*3,1416*5) * Ln[5*5/ (0,7*0,016)] = 16,24 Ом");
}

TEST_F(GorN, WorkedExampleThroughTheModel)
{
    // With (2 - 0,7) / 10 = 0,13 and a ratio of 100 / 50 = 2 the table gives 1,744. Then ρэ =
    // 1,744 * 50 = 87,2, and R = 87,2 / 62,832 * Ln(100 / 0,0112) = 12,63.
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Hрасч = 0,2·10 + 0,7 = 2,7: the conductor's layer 1 whole, the rest in layer 2.
    EXPECT_EQ(form->EditHe1->text(), "2");
    EXPECT_EQ(form->EditPe1->text(), "100");
    EXPECT_EQ(form->EditHe2->text(), "0,7");
    EXPECT_EQ(form->EditPe2->text(), "50");
    // Column 5 holds the length of the conductor lying in each layer. At T = 0,7 the whole 10 m is
    // in the first one, which ends at 2 m.
    EXPECT_EQ(column(5), QStringList({"10", "0"}));
    EXPECT_EQ(form->LayerGrid1->EditRoMin0->text(), "100");
    EXPECT_EQ(form->EditPe1_Pe2->text(), "2");
    EXPECT_EQ(form->EditH_T_L->text(), "0,13");
    // ρэ/ρ2э between the table's points 0,125 and 0,2 on the row p1э/p2э = 2.
    EXPECT_EQ(form->EditPe_Pe2->text(), "1,744");
    EXPECT_EQ(form->EditPe->text(), "87,2");
    EXPECT_EQ(form->EditVS1->text(), "12,63");
    EXPECT_EQ(form->EditRaschet->text(), "R = 87,2 / (2*3,1416*10) * Ln[10*10/ (0,7*0,016)] = 12,63 Ом");
    // Both labels come from L > 4T, each solved for its own field: 4 * 0,7 = 2,8 and 10 / 4 = 2,5.
    EXPECT_EQ(form->lblRangeL->text(), "(L>2,8)");
    EXPECT_EQ(form->lblRangeT->text(), "(T<2,5)");
    // The picture is saved only when the variable is set, so an ordinary run writes no file here.
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/gorn-form.png");
}

TEST_F(GorN, ChecksInOrder)
{
    struct Case {
        const char *l, *t, *message;
    };
    // Each row breaks one rule and keeps the others. T = 10,01 goes with L = 50 because 4T = 40,04
    // would otherwise trip the length rule too. L = 2,8 equals 4 * 0,7 exactly, which shows that
    // the comparison is strict.
    for (const Case& c : {
             Case{"10", "0", "Значение глубины заложения должно быть больше 0."},
             Case{"10", "-1", "Значение глубины заложения должно быть больше 0."},
             Case{"50", "10,01",
                  "Глубина заложения заземлителя превышает максимально допустимую расчетную глубину двухслойной модели "
                  "земли (Нрасч.макс. = 10 м, см. диалог \"Параметры программы\", вкладка \"Двухслойные модели\", "
                  "панель \"Двухслойная модель земли для заземляющих устройств, содержащих только горизонтальные "
                  "проводники\")."},
             Case{"2,8", "0,7",
                  "Ошибка. Длина горизонтального заземлителя должна быть больше глубины заложения более чем в 4 раза."}}) {
        // The whole example is set again for each case, so no value of the previous case is
        // carried over.
        example();
        form->EditDlina->setText(c.l);
        form->EditGlub->setText(c.t);
        // Cleared after the fields are filled, so only messages raised by the calculation are
        // compared.
        rec.clear();
        form->Calculate(true);
        // The list is compared as a whole: a second message after the first would fail the test
        // just as a wrong one would.
        ASSERT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.l << " " << c.t;
        EXPECT_EQ(form->EditVS1->text(), "");
    }
    // The cap itself passes its check; L = 2,81 passes L > 4T.
    example();
    form->EditDlina->setText("2,81");
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // Without layers, and with ρ1э/ρ2э below the table.
    setLayers({});
    // The empty grid has its own message, given while L = 2,81 and T = 0,7 are still valid.
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Заполните таблицу параметров слоев грунта."});
    struct Ratio {
        const char* ro1;
        bool ok;
    };
    // The upper layer lies wholly in the first soil layer, so ρ1э is its ρ. 0,45 / 50 = 0,009 is
    // refused, while 0,5 / 50 = 0,01 is accepted, so the lower bound belongs to the range.
    form->EditDlina->setText("10");
    for (const Ratio& r : {Ratio{"0,45", false}, Ratio{"0,5", true}}) {
        setLayers({{"суглинок", r.ro1, "1", r.ro1, "2"}, {"глина", "50", "1", "50", "20"}});
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts().isEmpty(), r.ok) << r.ro1 << rec.texts().join("|").toStdString();
        if (!r.ok) {
            EXPECT_EQ(rec.texts().value(0), "Ошибка. Отношение эквивалентных удельных сопротивлений верхнего и нижнего "
                                             "слоев двухслойной модели земли p1э/p2э должно быть в пределах от 0,01 до 100.");
        }
    }
}

TEST_F(GorN, ThinGridWaitsForItsLastLayerToBeThickened)
{
    setSection();
    form->EditGlub->setText("0,7");
    form->EditDlina->setText("10");
    // 0,7 m and 1 m end above Hрасч = 2,7: with automatic mode off the model stays empty.
    setLayers({{"суглинок", "100", "1", "100", "0,7"}, {"глина", "50", "1", "50", "1"}});
    // Read before any calculation: filling the grid is enough to update the model fields and the
    // note under the grid.
    EXPECT_EQ(form->EditPe1->text(), "");
    EXPECT_EQ(form->LayerGrid1->lblPrim->text(),
              "Общая толщина слоев многослойного грунта недостаточна для выполнения расчета");
    // The calculation refuses until the last layer is thickened.
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Общая толщина слоев многослойного грунта недостаточна для выполнения расчета. "
                                       "Добавьте слои грунта или увеличьте толщину имеющихся слоев."});
    rec.clear();
    // One click adds 1 m to the last layer, from 1 to 2 m. The total becomes 0,7 + 2 = 2,7,
    // exactly Hрасч, which is accepted.
    form->LayerGrid1->btnIncHClick();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // T on the boundary belongs to layer 2, which reaches Hрасч: H1э = Hрасч.
    EXPECT_EQ(column(4), QStringList({"0,7", "2"}));
    EXPECT_EQ(column(5), QStringList({"0", "10"}));
    EXPECT_EQ(form->EditHe1->text(), "2,7");
    // The layers are averaged by conductance: 2,7 / (0,7/100 + 2/50) = 2,7 / 0,047 = 57,45. A mean
    // weighted by thickness would give 62,96.
    EXPECT_EQ(form->EditPe1->text(), "57,45");
    // The upper layer takes all of Hрасч, so the lower one has no thickness, and R still has to
    // come out.
    EXPECT_EQ(form->EditHe2->text(), "0");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(GorN, LinkAndFittingOfTheLength)
{
    example();
    // With the link on, the edited field corrects the other to keep L > 4T with 0,1 to spare: L =
    // 2 gives T = 2/4 - 0,1 = 0,4, and T = 2 gives L = 4 * 2 + 0,1 = 8,1.
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "2");
    EXPECT_EQ(form->EditGlub->text(), "0,4");
    type(form->EditGlub, "2");
    EXPECT_EQ(form->EditDlina->text(), "8,1");
    form->ButtonFrame1->btnLinkParam->setChecked(false);

    form->EditGlub->setText("0,7");
    form->EditDlina->setText("10");
    form->btnScore->click();
    const FitHost host = form->fitHost();
    // Stops the test before offers[0] is read from an empty list. The start value 2,9 is again 4 *
    // 0,7 + 0,1.
    ASSERT_FALSE(host.offers.empty());
    EXPECT_EQ(host.offers[0].name, "Длина заземлителя, м");
    EXPECT_EQ(host.offers[0].begin, "2,9");

    // L from 2,9 by 1 until R ≤ 25.
    form->frmEU1->EditRtreb->setText("25");
    // The lengths tried are 2,9, 3,9 and 4,9. Hрасч is then at most 0,2 * 4,9 + 0,7 = 1,68, inside
    // the 2 m of loam, so with ρэ = 100 R is about 29,4 at 3,9 and 24,9 at 4,9, the first value
    // within 25.
    fitOnly("Длина заземлителя, м");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditDlina->text(), "4,9");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(GorN, SavedWithItsLayersAndLoaded)
{
    example();
    form->btnScore->click();
    // The name has to be queued before the click, because saving asks for it while the click is
    // being handled.
    rec.queueInput(QString("Полоса 10 м"));
    form->ButtonFrame1btnSaveClick();
    QSqlQuery q = db::query("SELECT Kod, L, T FROM DGlubNap0 WHERE Tip = 21", {});
    ASSERT_TRUE(q.next());
    const QVariant kod = q.value(0);
    // The table stores numbers, so T reads back with a point, not with the comma of the field.
    EXPECT_EQ(q.value(1).toString() + "|" + q.value(2).toString(), "10|0.7");
    // The soil layers are rows of a second table, tied to the electrode by Kod0 = Kod, one row for
    // each of the two layers.
    QSqlQuery n = db::query("SELECT COUNT(*) FROM DGlubNap1 WHERE Kod0 = ?", {kod});
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), 2);

    // Different layers and another L overwrite the form, so the values found after loading can
    // only come from the store.
    setLayers({{"песок", "500", "1", "500", "30"}});
    form->EditDlina->setText("5");
    // Registered before the load button is pressed: the click does not return until the dialog is
    // closed, so the handler must already be waiting.
    onNextModal([] {
        auto* dlg = qobject_cast<THistGlubF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Загрузка горизонтального заземлителя.");
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(column(0), QStringList({"суглинок", "глина"}));
    EXPECT_EQ(form->EditDlina->text(), "10");
    EXPECT_EQ(form->EditVS1->text(), "12,63");
}

TEST_F(GorN, ReportAndScheme)
{
    example();
    form->btnScore->click();
    const QString text = reportText();
    // The lines follow the calculation from Hрасч to R. Plain text loses the superscript, so the
    // square of L reads "10 2".
    for (const char* line :
         {"Горизонтальный заземлитель в многослойном грунте.",
          "горизонтальный заземлитель длиной L = 10 м, расположенный в многослойном грунте.",
          "Глубина заложения заземлителя: Т = 0,7 м.", "толщина слоя Н1 = 2 м; ",
          "Hрасч. = 0,2*L+T, м, но не более 10 м;", "Hрасч. = 0,2*10+0,7 = 2,7 м.",
          "Так как Т<H1, то верхний слой двухслойной модели земли полностью располагается в слое № 1 многослойного грунта.",
          "Нижний слой двухслойной модели земли полностью располагается в слое № 2 многослойного грунта.",
          "ρ2Э = ρ2 = 50 Ом м.", "(H1Э-T)/L = (2-0,7)/10 = 0,13.", "ρЭ = ρЭ/ρ2Э * ρ2Э = 1,744*50 = 87,2 Ом м.",
          "R = 87,2/(2*3,1416*10) * Ln[10 2/(0,7*0,016)] = 12,63 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    const draw::Bitmap bm = form->DrawScheme(200);
    EXPECT_GT(bm.width(), 400);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

TEST_F(GorN, ReportOfALowerLayerOverSeveralSoilLayers)
{
    setSection();
    form->EditGlub->setText("0,7");
    form->EditDlina->setText("50");
    setLayers(kFourLayers);
    form->btnScore->click();
    // The report is built from the calculated values, so the test ends here if there is no R.
    ASSERT_FALSE(form->EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    // Hрасч = 0,2·50 + 0,7 = 10,7 capped at 10; ρ falls from layer 2 to 3, so the weighted mean
    // of the settings.
    EXPECT_EQ(form->EditHe2->text(), "8");
    // The lower layer runs from 2 to 10 m and takes 4, 1 and 3 m of soil layers 2, 3 and 4: (200 +
    // 30 + 600) / 8 = 103,75.
    EXPECT_EQ(form->EditPe2->text(), "103,75");
    const QString text = reportText();
    for (const char* line : {"ρ2Э = (ρ2*H2 + ρ3*H3 + ρ4*H4\") / H2Э, Ом м;",
                             "ρ2Э = (50*4 + 30*1 + 200*3) / 8 = 103,75 Ом м.", "ρ1Э/ρ2Э = 100 / 103,75 = 0,964.",
                             "Hрасч. = 0,2*50+0,7 = 10,7 м.", "Так как Hрасч.>10 м, то Нрасч.=10 м."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // The report window is shared and already holds the text report, so it is emptied before the
    // pictures are counted.
    ReportWindow::instance().document()->clear();
    // This report draws its formulas as pictures, and each picture appears in the plain text as
    // one object replacement character.
    form->ButtonFrame1btnNewReportClick();
    // The mean and the resistance, each with symbols and with numbers.
    EXPECT_EQ(ReportWindow::instance().document()->toPlainText().count(QChar::ObjectReplacementCharacter), 4);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}
