// The multi-ray electrode in multi-layer soil on the shipped database: the horizontal model with
// L = N·l and the rays' cap, the checks, the ranges and the link, k of the star, fitting and
// sweeps over l, T and N, the store with N in Da, the report and the scheme.
#include "CountEdit.h"
#include "Database.h"
#include "DbGrid.h"
#include "EUFrame.h"
#include "FormRegistry.h"
#include "HistGlubU.h"
#include "LuchNUnt.h"
#include "MissingCoefficient.h"
#include "VertNFixture.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

namespace luchnfrmtest {

// Loam 100 Ом м 2 m over clay 50 Ом м 20 m; l 5, T 0,7, N 3 of round bar 0,01 m.
class LuchN : public VertNFixture<TLuchNFrm> {
protected:
    void example()
    {
        setSection("0,01");
        form->EditGlub->setText("0,7");
        form->EditDlina->setText("5");
        form->SpinN->setText("3");
        setLayers({{"суглинок", "100", "1", "100", "2"}, {"глина", "50", "1", "50", "20"}});
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
};

}  // namespace luchnfrmtest

using luchnfrmtest::LuchN;

TEST_F(LuchN, WorkedExampleThroughTheModel)
{
    EXPECT_EQ(form->EditEL->text(), "15");
    EXPECT_EQ(form->lblRangeL->text(), "(2,8<l<=30)");
    EXPECT_EQ(form->lblRangeT->text(), "(T<1,25)");
    example();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // Hрасч = 0,2·15 + 0,7 = 3,7: the rays' layer 1 whole, the rest in layer 2; the grid's Li is L.
    EXPECT_EQ(form->EditHe1->text(), "2");
    EXPECT_EQ(form->EditPe1->text(), "100");
    EXPECT_EQ(form->EditHe2->text(), "1,7");
    EXPECT_EQ(form->EditPe2->text(), "50");
    EXPECT_EQ(column(5), QStringList({"15", "0"}));
    EXPECT_EQ(form->EditPe1_Pe2->text(), "2");
    EXPECT_EQ(form->EditH_T_L->text(), "0,087");
    EXPECT_EQ(form->EditPe_Pe2->text(), "1,693");
    EXPECT_EQ(form->EditPe->text(), "84,65");
    EXPECT_EQ(form->EditKI->text(), "0,748");
    EXPECT_EQ(form->EditVS1->text(), "9,82");
    EXPECT_EQ(form->EditRaschet->text(), "R = [84,65/(2*3,142*5) * Ln(5*5/(0,7*0,01))] / [3*0,748] = 9,82 Ом");
    if (qEnvironmentVariableIsSet("TOLMAR_SHOTS")) form->grab().save("/tmp/luchn-form.png");
}

// ρэ = 1,5238 * 40,01 = 60,967… enters R as 60,97 (7,07 from the whole number).
TEST_F(LuchN, EquivalentResistivityIsRoundedBeforeTheResistance)
{
    example();
    setLayers({{"суглинок", "80,02", "1", "80,02", "1"}, {"суглинок", "40,01", "1", "40,01", "10"}});
    form->btnScore->click();
    ASSERT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditPe_Pe2->text(), "1,5238");
    EXPECT_EQ(form->EditPe->text(), "60,97");
    EXPECT_EQ(form->EditKI->text(), "0,748");
    EXPECT_EQ(form->EditVS1->text(), "7,08");
    EXPECT_EQ(form->EditRaschet->text(), "R = [60,97/(2*3,142*5) * Ln(5*5/(0,7*0,01))] / [3*0,748] = 7,08 Ом");
}

TEST_F(LuchN, ChecksInOrder)
{
    struct Case {
        const char *l, *t, *n, *message;
    };
    for (const Case& c : {
             Case{"5", "0", "3", "Значение глубины заложения должно быть больше 0."},
             Case{"50", "10,01", "3",
                  "Глубина заложения лучевого заземлителя превышает максимально допустимую расчетную глубину "
                  "двухслойной модели земли (Нрасч.макс. = 10 м, см. диалог \"Параметры программы\", вкладка "
                  "\"Двухслойные модели\", панель \"Двухслойная модель земли для заземляющих устройств, содержащих "
                  "только горизонтальные проводники\")."},
             Case{"2,8", "0,7", "3", "Ошибка. Длина луча должна быть больше глубины заложения более чем в 4 раза."},
             Case{"2,4", "0,5", "3", "Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."},
             Case{"30,01", "0,7", "3", "Ошибка. Длина луча должна быть пределах от 2,5 до 30 м."},
             Case{"5", "0,7", "7", "Ошибка. Количество лучей заземлителя должно быть пределах от 2 до 6 шт."},
             Case{"2,5", "0,5", "3", ""},
             Case{"30", "0,7", "6", ""}}) {
        example();
        form->EditDlina->setText(c.l);
        form->EditGlub->setText(c.t);
        form->SpinN->setText(c.n);
        rec.clear();
        form->Calculate(true);
        EXPECT_EQ(rec.texts().join("|"), QString::fromUtf8(c.message)) << c.l << " " << c.t << " " << c.n;
        EXPECT_EQ(form->EditVS1->text().isEmpty(), *c.message != 0) << c.l;
    }
    setLayers({});
    rec.clear();
    form->Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{"Заполните таблицу параметров слоев грунта."});
}

TEST_F(LuchN, RangesAndTheLinkOfLengthAndDepth)
{
    example();
    form->EditGlub->setText("0,5");
    EXPECT_EQ(form->lblRangeL->text(), "(2,5<l<=30)");
    form->EditGlub->setText("");
    EXPECT_EQ(form->lblRangeL->text(), "(2,5<=l<=30)");
    EXPECT_EQ(form->EditEL->text(), "");
    form->EditGlub->setText("0,7");
    form->SpinN->setText("4");
    EXPECT_EQ(form->EditEL->text(), "20");

    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "2");
    EXPECT_EQ(form->EditGlub->text(), "0,4");
    form->EditDlina->setText("3");
    type(form->EditGlub, "1");
    EXPECT_EQ(form->EditDlina->text(), "4,1");
    EXPECT_EQ(form->lblRangeT->text(), "(T<1,025)");
}

TEST_F(LuchN, MissingCoefficientOfTheStarStopsAndFittingCountsItViolated)
{
    example();
    db::exec("DELETE FROM Kiluch1 WHERE N = 3 AND Diam = 0.01 AND Dlina = 5");
    expectMissingCoefficientStops(form, rec, "Kiluch1.DB", {form->EditVS1, form->EditKI}, "Длина луча, м", 5, 10);
}

// A row of the star's table deleted: the length 5 the other groups have is still bracketed, so
// a length beside it has no coefficient, never the neighbours' interpolation; the message names
// the row, and every fitting step across it is refused in the same words.
TEST_F(LuchN, ADeletedRowOfTheStarIsNamed)
{
    example();
    form->EditDlina->setText("3,5");
    form->btnScore->click();
    EXPECT_EQ(form->EditKI->text(), "0,739");  // 2,5 and 5
    db::exec("DELETE FROM Kiluch1 WHERE N = 3 AND Diam = 0.01 AND Dlina = 5");
    rec.clear();
    form->btnScore->click();
    const QString words = "Ошибка. В таблице коэффициентов \"Kiluch1.DB\" нет ячейки для N, шт. = 3, D, м = 0,01, l, м = 3,5: нет "
                          "строки N, шт. = 3, D, м = 0,01, l, м = 5.";
    EXPECT_EQ(rec.texts(), QStringList{words});
    EXPECT_TRUE(form->EditKI->text().isEmpty());
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    FitHost host = form->fitHost();
    host.start();
    for (double l : {4.0, 5.0, 6.0, 7.0}) {
        host.setValue("Длина луча, м", l);
        const FitStep step = host.compute();
        EXPECT_FALSE(step.valid) << l;
        EXPECT_TRUE(step.missingCoefficient) << l;
        EXPECT_TRUE(step.reason.endsWith(": нет строки N, шт. = 3, D, м = 0,01, l, м = 5.")) << step.reason.toStdString();
    }
    host.setValue("Длина луча, м", 3.5);
    EXPECT_EQ(host.compute().reason, words);
    host.ended();
}

TEST_F(LuchN, FittingStepsOutsideTheMethodAreViolated)
{
    example();
    form->btnScore->click();
    FitHost host = form->fitHost();
    host.start();
    EXPECT_TRUE(host.compute().valid);
    struct Step {
        const char* name;
        double value;
    };
    // A depth above HrasMaxGorLuch (with l long enough for it), l ≤ 4T, l beyond 30, N beyond 6.
    for (const Step& s : {Step{"Глубина заложения, м", 10.5}, Step{"Длина луча, м", 2.8}, Step{"Длина луча, м", 31},
                          Step{"Количество лучей, шт.", 7}}) {
        host.start();
        if (QString::fromUtf8(s.name) == "Глубина заложения, м") host.setValue("Длина луча, м", 45);
        host.setValue(QString::fromUtf8(s.name), s.value);
        EXPECT_FALSE(host.compute().valid) << s.name << " " << s.value;
    }
}

TEST_F(LuchN, FittingTheCountWritesBackTheFoundStar)
{
    example();
    form->btnScore->click();
    form->frmEU1->EditRtreb->setText("9");
    fitOnly("Количество лучей, шт.");
    form->ButtonFrame1btnPodborClick();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->SpinN->text(), "4");
    EXPECT_EQ(form->EditEL->text(), "20");
    EXPECT_EQ(form->EditKI->text(), "0,659");
    EXPECT_EQ(form->EditVS1->text(), "8,17");
    EXPECT_TRUE(form->EditRaschet->text().contains("/ [4*0,659] = 8,17 Ом")) << form->EditRaschet->text().toStdString();
}

TEST_F(LuchN, SavedWithTheCountAndLayersAndLoaded)
{
    example();
    form->SpinN->setText("5");
    form->btnScore->click();
    const QString r = form->EditVS1->text();
    ASSERT_FALSE(r.isEmpty()) << rec.texts().join("|").toStdString();
    rec.queueInput(QString("Звезда"));
    form->ButtonFrame1btnSaveClick();
    QSqlQuery q = db::query("SELECT Kod, L, T, Da FROM DGlubNap0 WHERE Tip = 25", {});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString() + "|" + q.value(2).toString() + "|" + q.value(3).toString(), "5|0.7|5");

    setLayers({{"песок", "500", "1", "500", "30"}});
    form->SpinN->setText("2");
    onNextModal([] {
        auto* dlg = qobject_cast<THistGlubF*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        EXPECT_EQ(dlg->windowTitle(), "Загрузка лучевого заземлителя.");
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
    EXPECT_EQ(column(0), QStringList({"суглинок", "глина"}));
    EXPECT_EQ(form->SpinN->text(), "5");
    EXPECT_EQ(form->EditEL->text(), "25");
    EXPECT_EQ(form->EditVS1->text(), r);

    // The buffer keeps the count too.
    form->ButtonFrame1btnCopyClick();
    form->SpinN->setText("2");
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->SpinN->text(), "5");
    EXPECT_EQ(form->EditVS1->text(), r);
}

TEST_F(LuchN, ReportSchemeAndRegistry)
{
    example();
    form->btnScore->click();
    const QString text = reportText();
    for (const char* line :
         {"Многолучевой заземлитель в многослойном грунте.",
          "Заземляющее устройство представляет собой многолучевой заземлитель, расположенный в многослойном грунте.",
          "Длина отдельного луча: l = 5 м.", "Количество лучей заземлителя: N = 3 шт.",
          "Общая длина лучей: L = N*l = 3*5 = 15 м.", "Hрасч. = 0,2*L+T, м, но не более 10 м;",
          "Hрасч. = 0,2*15+0,7 = 3,7 м.", "(H1Э-T)/L = (2-0,7)/15 = 0,087.", "Коэффициент использования лучей: Ки = 0,748.",
          "R = [84,65/(2*3,142*5) * Ln(5 2/(0,7*0,01))] / [3*0,748] = 9,82 Ом."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();

    const draw::StarViews views = form->DrawSchemeViews(400);
    EXPECT_GT(views.main.width(), 200);
    EXPECT_GT(views.top.height(), 0);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    electrodes::registerLuchNFrm();
    for (const char* d : {"TLuchNFrm.DrawFormulaPe1", "TLuchNFrm.DrawFormulaR1", "TLuchNFrm.DrawFormulaR"})
        EXPECT_TRUE(bool(app::drawer(QString::fromUtf8(d)))) << d;
}

TEST_F(LuchN, TheCoefficientsOfTheStarAreEditedOnTheirOwnPage)
{
    QTabWidget* pages = form->PageControl1;
    ASSERT_EQ(pages->tabText(pages->count() - 1), " КИ ");
    ASSERT_TRUE(form->DBGrid2->model());
    EXPECT_EQ(form->DBGrid2->model()->rowCount(), db::scalar("SELECT COUNT(*) FROM Kiluch1").toInt());
}

