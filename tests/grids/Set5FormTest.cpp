// The complex grid-and-rod device on the shipped database.
#include "CoefLookup.h"
#include "Database.h"
#include "DbGrid.h"
#include "DlgCommon.h"
#include "EUFrame.h"
#include "GridRodFixture.h"
#include "HistUnt1.h"
#include "Set5_Unt.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>
#include <memory>

namespace {

using Set5 = GridRodFixture<TSet5_Frm>;
using Set5Gauge = GridRodFixture<GridRodGaugeProbe<TSet5_Frm>>;

// The items a column's editor offers (empty: a plain edit).
QStringList set5PickItems(DbGrid* grid, const QString& field)
{
    // The lookup gives a visual position, negative if the column is not shown. The marker text
    // keeps a hidden column apart from a plain edit, which gives an empty list.
    const int visual = dlg::columnOf(grid, field);
    if (visual < 0) return {QStringLiteral("<hidden>")};
    // Delegates and the model use logical column numbers, which differ from the visual ones once a
    // column has been moved.
    const int logical = grid->horizontalHeader()->logicalIndex(visual);
    QAbstractItemDelegate* delegate = grid->itemDelegateForColumn(logical);
    if (!delegate) return {};
    // The caller owns what createEditor returns, so the editor is destroyed on leaving. Row 0 is
    // used for the index, so the grid should have at least one row.
    std::unique_ptr<QWidget> editor(
        delegate->createEditor(grid->viewport(), QStyleOptionViewItem(), grid->model()->index(0, logical)));
    // The cast gives null for any other kind of editor; the loop then does not run and the list
    // stays empty.
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    QStringList items;
    for (int i = 0; combo && i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}

// For "(... 14)" the part after the space is "14)", and dropping the bracket leaves 14. Text that
// is no number gives 0, which the lower bound of 1 in the test catches.
int set5HintCount(const QString& hint)
{
    // "(... 14)"
    return hint.section(u' ', 1).chopped(1).toInt();
}

}  // namespace

// The grid has 3 by 2 cells of 3 by 2 m: A = 9, B = 4, L = 9·3 + 4·4 = 43, and (3 + 1)·(2 + 1) =
// 12 nodes. The count cannot be edited here because it follows from the nodes.
TEST_F(Set5, DefaultsDeriveTheGridAndCountTheNodes)
{
    EXPECT_EQ(form->EditA->text(), "9");
    EXPECT_EQ(form->EditB->text(), "4");
    EXPECT_EQ(form->EditS->text(), "36");
    EXPECT_EQ(form->EditL->text(), "43");
    EXPECT_EQ(form->EditE->text(), "2,25");
    EXPECT_EQ(form->EditKts->text(), "0,1167");
    EXPECT_EQ(form->SpinNv->text(), "12");
    EXPECT_FALSE(form->SpinNv->isEnabled());

    type(form->SpinKolGor, "1");
    type(form->SpinKolVert, "1");
    place(gridrod::PerimeterNodes);
    EXPECT_EQ(form->SpinNv->text(), "4");
    place(gridrod::AlongPerimeter);
    // Switching to this placement opens the count for typing and keeps the 4 from the nodes as its
    // starting value.
    EXPECT_TRUE(form->SpinNv->isEnabled());
    EXPECT_EQ(form->SpinNv->text(), "4");
}

// The bounds come from the same rules as on the contour form, with B = 4 and A = 9. A reaches 4·4
// = 16, so the cell length ends at 16/3 = 5,333, rounded down to stay in range, and at most 5
// cells of 3 m fit. The depth limit is 0,167·√36 = 1,002.
TEST_F(Set5, DefaultHintsAndTheElectrodeLimit)
{
    // A and B as their fields write them, to 2 decimals.
    EXPECT_EQ(form->lblRangeAA->text(), "(4,39 .. 16)");
    EXPECT_EQ(form->lblRangeBB->text(), "(2,25 .. 36)");
    EXPECT_EQ(form->lblRangeNg->text(), "(2 .. 5)");
    EXPECT_EQ(form->lblRangeNv->text(), "(2 .. 18)");
    // (0,7/0,167)²/4 = 4,39243 and its third 1,46414: lower bounds written up, into the range.
    EXPECT_EQ(form->lblRangeA->text(), "(1,465 .. 5,333)");
    EXPECT_EQ(form->lblRangeB->text(), "(1,125 .. 18)");
    EXPECT_EQ(form->lblRangeT->text(), "(... 1,002)");
    EXPECT_EQ(form->lblRangeS->text(), "(17,57 ...)");
    EXPECT_EQ(form->lblRangeLg->text(), "(36 ...)");
    // The rods together may not exceed the grid conductors: 43/12 = 3,583 m for each rod, or 43/3,
    // that is 14 rods, which is the ceiling used below.
    EXPECT_EQ(form->lblRangeLv->text(), "(... 3,583)");
    const int n = set5HintCount(form->lblRangeNe->text());
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 14);

    form->chkLg->click();
    // QWidget::isHidden reports whether the label itself was hidden, whatever the state of its
    // parents, so the checks do not depend on which page is showing.
    EXPECT_TRUE(form->lblRangeLv->isHidden());
    EXPECT_FALSE(form->lblRangeNe->isHidden());
    // A click on the formula label acts on the check box beside it; with that box off, the last
    // hint of this group disappears as well.
    form->lblFormulaClick();
    EXPECT_FALSE(form->chkFormula->isChecked());
    EXPECT_TRUE(form->lblRangeNe->isHidden());
}

// The diameter is recalculated for the depth: 2·√(0,7·0,01) = 0,167. Written to three decimals the
// depth ratio 0,7/6 reads 0,117, while its field shows 0,1167.
TEST_F(Set5, CalculationShowsTheCoefficientsAndTheOrder)
{
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditK1->text(), "1,07");
    EXPECT_EQ(form->EditK2->text(), "4,75");
    EXPECT_EQ(form->EditVS1->text(), "5,63");
    const QString order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains("Dг' = 2*Корень(0,7*0,01) = 0,167 м.")) << order.toStdString();
    EXPECT_TRUE(order.contains("C12 = Ln(2*Lг/Lв) + K1*Lг/S**1/2 - K2 + 1;"));
    EXPECT_TRUE(order.contains("e = 3*3/(2*2) = 2,25."));
    EXPECT_TRUE(order.contains("Kтs = 0,7/Корень(36) = 0,117."));
    EXPECT_TRUE(form->ButtonFrame1->btnSpecifikation->isEnabled());

    // At the surface no diameter is recalculated.
    type(form->EditT, "0");
    form->btnScore->click();
    EXPECT_TRUE(form->Memo1->toPlainText().contains("Dг' = 0,01 м."));
}

// The limit on the side ratio depends on the depth. A grid of 4,5 by 1 m passes at the surface and
// is refused at 0,1 m, where the limit is 4.
TEST_F(Set5, ChecksOfTheSideRatioDepthRatioAndCount)
{
    type(form->SpinKolGor, "1");
    type(form->SpinKolVert, "1");
    type(form->EditDlina, "4,5");
    type(form->EditShir, "1");
    type(form->EditT, "0");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_FALSE(form->EditVS1->text().isEmpty());

    type(form->EditT, "0,1");
    form->btnScore->click();
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в "
                                       "пределах от 1 до 4."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSpecifikation->isEnabled());

    rec.clear();
    type(form->EditT, "-0,1");
    form->btnScore->click();
    // The sides still have the ratio 4,5, yet the depth message is the one expected, and it comes
    // alone: a calculation stops at its first refusal.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Отношение глубины заложения сетки к к корню квадратному из ее площади "
                                       "должно быть в пределах от 0 до 0,167."});

    // A 31 × 31 grid has more nodes than electrodes may be counted.
    rec.clear();
    type(form->EditDlina, "3");
    type(form->EditShir, "3");
    type(form->EditT, "0,7");
    type(form->SpinKolGor, "31");
    type(form->SpinKolVert, "31");
    place(gridrod::AreaNodes);
    form->btnScore->click();
    // There are 32·32 = 1024 nodes. The field stops at its maximum of 1000, which by itself would
    // be an allowed count, so the refusal has to rest on the number of nodes and not on what the
    // field shows.
    EXPECT_EQ(form->SpinNv->text(), "1000");
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. Допустимые значения количества вертикальных электродов - 1 .. 1000."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

// The lookup interpolates twice: over e within the pair of rows of one depth ratio, then between
// the two depth ratios around the wanted one. Each depth ratio must therefore have exactly two
// rows.
TEST_F(Set5, TheKLookupBracketsTheDepthRatioAndRefusesAnIncompleteTable)
{
    struct Case {
        double kts, e, k1, k2;
    };
    // A key row, e between the pair's rows, Kтs between two keys, the last key.
    for (const Case c : {Case{0.1, 1, 1.15, 4.78}, Case{0.1, 2, 1.1, 4.88}, Case{0.04, 2, 1.24, 5.43},
                         Case{0.167, 4, 0.93, 4.2}}) {
        // A missing value becomes -1, which matches no expected coefficient, so the check fails
        // with its numbers printed instead of reading an empty optional.
        EXPECT_DOUBLE_EQ(coef::InterpolateK(coef::k1(), c.kts, c.e).value.value_or(-1), c.k1) << c.kts << " " << c.e;
        EXPECT_DOUBLE_EQ(coef::InterpolateK(coef::k2(), c.kts, c.e).value.value_or(-1), c.k2) << c.kts << " " << c.e;
    }
    // A depth ratio beyond the table has no upper row pair.
    EXPECT_FALSE(coef::InterpolateK(coef::k1(), 0.2, 2).value);

    // A third e row of one Кts: the query takes exactly the two rows of a depth ratio, so there is no cell.
    ASSERT_TRUE(db::exec("INSERT INTO k1 (H_S, E, K) VALUES (0.1, 2, 1.2)"));
    const coef::Result three = coef::InterpolateK(coef::k1(), 0.1, 3);
    EXPECT_FALSE(three.value);
    EXPECT_TRUE(three.problem.endsWith(": для Ктs = 0,1 в таблице должно быть ровно две строки (два значения e), а их 3."))
        << three.problem.toStdString();
    // The extra row goes out again, so the next step starts from a complete pair and its deletion
    // leaves one row, not two.
    ASSERT_TRUE(db::exec("DELETE FROM k1 WHERE H_S = 0.1 AND E = 2"));

    // One row of a pair deleted: no result, the table named.
    ASSERT_TRUE(db::exec("DELETE FROM k1 WHERE H_S = 0.1 AND E = 4"));
    EXPECT_FALSE(coef::InterpolateK(coef::k1(), 0.1, 2).value);
    form->btnScore->click();
    // The form's depth ratio 0,1167 lies between the keys 0,1 and 0,167, so the calculation needs
    // the damaged pair. The message gives both the wanted ratio and the key whose rows are
    // incomplete.
    EXPECT_EQ(rec.texts(), QStringList{"Ошибка. В таблице коэффициентов \"k1.db\" нет ячейки для Ктs = 0,1167, e = 2,25: "
                                       "для Ктs = 0,1 в таблице должно быть ровно две строки (два значения e), а их 1."});
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->EditK1->text().isEmpty());
}

// Three cells of 20 m make A = 60, which needs B of at least 15, and two cells share it: 7,5 each.
// The depth stays, as 0,7 is far below 0,167·√900.
TEST_F(Set5, LinkedCellLengthAdjustsTheWidth)
{
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "20");
    EXPECT_EQ(form->EditShir->text(), "7,5");
    EXPECT_EQ(form->EditT->text(), "0,7");
    EXPECT_EQ(form->EditA->text(), "60");
    EXPECT_EQ(form->EditB->text(), "15");
}

TEST_F(Set5, SavedCalculationComesBackAndPlacementZeroRecountsTheElectrodes)
{
    form->btnScore->click();
    rec.queueInput(QString("Сетка у подстанции"));
    form->ButtonFrame1btnSaveClick();
    EXPECT_EQ(db::scalar("SELECT COUNT(*) FROM hist1 WHERE KodTip = 44").toInt(), 1);
    // A stored count of a node placement is not read back.
    ASSERT_TRUE(db::exec("UPDATE hist1 SET N = 99 WHERE KodTip = 44"));

    // Two inputs are changed first; otherwise the checks after loading would hold even if nothing
    // had been restored.
    type(form->SpinKolGor, "5");
    type(form->EditLv, "4");
    // The handler for the modal list is set anew for each load, because it serves just the next
    // dialog.
    const auto load = [this] {
        onNextModal([] {
            auto* dlg = qobject_cast<THistFrm1*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            dlg->btnOK->click();
        });
        form->ButtonFrame1btnLoadClick();
    };
    load();
    EXPECT_EQ(form->SpinKolGor->text(), "3");
    EXPECT_EQ(form->EditLv->text(), "3");
    EXPECT_EQ(form->SpinNv->text(), "12");
    EXPECT_EQ(form->EditA->text(), "9");
    EXPECT_EQ(form->EditVS1->text(), "5,63");

    // With the placement along the perimeter nothing can be counted from the nodes, so this time
    // the stored 7 must be taken and the field opened for editing.
    ASSERT_TRUE(db::exec("UPDATE hist1 SET Schema = 2, N = 7 WHERE KodTip = 44"));
    load();
    EXPECT_EQ(form->rdgAutoScoreNe->itemIndex(), 2);
    EXPECT_EQ(form->SpinNv->text(), "7");
    EXPECT_TRUE(form->SpinNv->isEnabled());
}

TEST_F(Set5, CopyAndPasteRestoreTheInputs)
{
    // Nothing has been copied yet, so there is nothing to paste.
    EXPECT_FALSE(form->ButtonFrame1->btnPaste->isEnabled());
    place(gridrod::AlongPerimeter);
    type(form->SpinNv, "9");
    form->ButtonFrame1btnCopyClick();
    type(form->EditDlina, "4");
    type(form->SpinKolVert, "3");
    place(gridrod::AreaNodes);
    form->ButtonFrame1btnPasteClick();
    EXPECT_EQ(form->EditDlina->text(), "3");
    EXPECT_EQ(form->SpinKolVert->text(), "2");
    EXPECT_EQ(form->rdgAutoScoreNe->itemIndex(), 2);
    // The 9 shows that the restored placement did not set off a recount: the nodes of this grid
    // would have given 12.
    EXPECT_EQ(form->SpinNv->text(), "9");
    EXPECT_EQ(form->EditA->text(), "9");
    // The calculation was never started in this test; the result comes from the paste.
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Set5, FittingTheCellLengthStopsAtTheFirstCellThatMeetsTheTarget)
{
    // The dialog is filled in from the callback while btnPodborClick waits. If the parameter is
    // not in the list, value(0) yields a null item instead of reading past the end.
    const auto fitA = [this](const QString& target) {
        onNextModal([target] {
            TParam1Fm* dlg = Param1Fm();
            dlg->EditR->setText(target);
            dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина ячейки, м", Qt::MatchExactly).value(0));
            dlg->btnAdd->click();
            dlg->btnOK->click();
        });
        form->ButtonFrame1btnPodborClick();
    };
    // a = 1 breaks the depth ratio (0,7/√12 > 0,167); a = 2 is the first that counts.
    fitA("100");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    // For a = 2 the grid is 6 by 4 m and 0,7/√24 = 0,143 is within the limit. A target of 100 is
    // met at once, so the fitting must stop here and not look for a lower resistance.
    EXPECT_EQ(form->EditDlina->text(), "2");
    EXPECT_EQ(form->EditA->text(), "6");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->Memo1->toPlainText().isEmpty());

    fitA("0,5");
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметров неудачен.")) << rec.texts()[0].toStdString();
    EXPECT_EQ(form->EditDlina->text(), "2");  // nothing found: the cell as it was
    // The checks accept what the form shows.
    rec.clear();
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// Most cell lengths break the grid's side ratio: the failed fitting names that condition,
// in the words of the form's own check.
TEST_F(Set5, AFailedFittingNamesTheConditionThatRefusedMostSteps)
{
    // The row is filled after btnAdd, which puts the parameter into the table. The columns take
    // the first value, the last value and the step, here 1 to 30 by 1.
    onNextModal([] {
        TParam1Fm* dlg = Param1Fm();
        dlg->EditR->setText("0,5");
        dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems("Длина ячейки, м", Qt::MatchExactly).value(0));
        dlg->btnAdd->click();
        for (auto [column, text] : {std::pair{1, "1"}, std::pair{2, "30"}, std::pair{3, "1"}})
            dlg->StringGrid1->item(0, column)->setText(text);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnPodborClick();
    // a = 1 breaks the depth ratio, a = 6 .. 30 the side ratio (3a against 2·2 m).
    EXPECT_EQ(rec.texts(), QStringList{"Подбор параметров неудачен. Наименьшее полученное сопротивление 4,55 Ом при a = 5 м. "
                                       "Сочетаний, не удовлетворяющих условиям расчета: 26 из 30; чаще всего: отношение "
                                       "большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 4."});
    // The fitting's R is the one "Расчет" gives (it took e to 2 decimals and Kтs to 3 and said 4,58).
    rec.clear();
    type(form->EditDlina, "5");
    form->btnScore->click();
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    EXPECT_EQ(form->EditVS1->text(), "4,55");
}

// With the link on, each step may change the width as well as the length. A sweep without success
// therefore has to restore both, together with the sizes derived from them.
TEST_F(Set5, SweepOfTheCellLengthWithLinksAdjustsTheWidth)
{
    form->frmEU1->EditRtreb->setText("0,5");
    type(form->SpinKolGor, "5");
    form->ButtonFrame1->btnLinkParam->setChecked(true);
    form->N1Click(form->EditDlina);
    ASSERT_EQ(rec.texts().size(), 1) << rec.texts().join("|").toStdString();
    EXPECT_TRUE(rec.texts()[0].startsWith("Подбор параметра \"Длина ячейки, м\" неудачен.")) << rec.texts()[0].toStdString();
    // Nothing met the target: the cell and the linked width stay as entered.
    EXPECT_EQ(form->EditDlina->text(), "3");
    EXPECT_EQ(form->EditShir->text(), "2");
    EXPECT_EQ(form->EditT->text(), "0,7");
    EXPECT_EQ(form->EditB->text(), "4");
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
}

TEST_F(Set5, ReportsWriteTheMethodWithTheCorrectedDiameter)
{
    form->btnScore->click();
    clearReport();
    form->ButtonFrame1btnReportClick();
    const QString text = reportText();
    EXPECT_TRUE(text.contains("Сложный заземлитель из горизонтальной сетки и вертикальных электродов."));
    EXPECT_TRUE(text.contains("Конструкция горизонтального проводника - сталь круглая диаметром Dг = 0,01 м."));
    EXPECT_TRUE(text.contains("Вертикальные электроды устанавливаются в узлах по всей площади сетки."));
    EXPECT_TRUE(text.contains("Количество вертикальных электродов: Nэ = 12 шт."));
    EXPECT_TRUE(text.contains(" = 0,167 м.")) << text.toStdString();
    // 43 is the length of the grid conductors and 3 the rod length, so this fragment proves that
    // the numbers were put into the formula. The second report is recognised by its absence.
    EXPECT_TRUE(text.contains("Ln(2*43/3)"));
    EXPECT_TRUE(text.contains("= 5,63 Ом."));

    clearReport();
    form->ButtonFrame1btnNewReportClick();
    const QString pictures = reportText();
    EXPECT_TRUE(pictures.contains("Общее сопротивление сложного заземляющего устройства:"));
    EXPECT_FALSE(pictures.contains("Ln(2*43/3)"));
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// The sample becomes 5 cells of 4 m along a side, S = 20·20 = 400. The rods are placed along the
// perimeter, so their number, 16, is taken as given and not counted from the nodes.
TEST_F(Set5, ModelSwitchesToPlacementAlongThePerimeter)
{
    form->modelSource = sampleModel;
    // Unlike the contour device, the constructor's area is not written even for a moment.
    QStringList areas;
    QObject::connect(form->EditS, &QLineEdit::textChanged, [&areas](const QString& t) { areas << t; });
    form->btnModelClick();
    EXPECT_FALSE(areas.contains("410,5"));
    EXPECT_EQ(form->rdgAutoScoreNe->itemIndex(), 2);
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditShir->text(), "4");
    EXPECT_EQ(form->SpinKolGor->text(), "5");
    EXPECT_EQ(form->SpinNv->text(), "16");
    EXPECT_EQ(form->EditLv->text(), "2,5");
    EXPECT_EQ(form->EditS->text(), "400");
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}

TEST_F(Set5, CountsAreCheckedOnExit) { expectCountExitMessages(); }

TEST_F(Set5Gauge, ReportsFillTheGaugeExactly) { expectReportGaugesExact(form); }

TEST_F(Set5, CoefficientGridsOfferTheKeyValuesOfTheTables)
{
    for (DbGrid* grid : {form->DBGrid1, form->DBGrid2}) {
        // The helper builds its editor for row 0, so an empty table has to end the test here.
        ASSERT_GT(grid->model()->rowCount(), 0);
        // The key columns offer fixed choices, since the lookup finds its rows by these values;
        // the coefficient itself is typed freely.
        EXPECT_EQ(set5PickItems(grid, "H_S"), QStringList({"0", "0,1", "0,167"})) << grid->objectName().toStdString();
        EXPECT_EQ(set5PickItems(grid, "E"), QStringList({"1", "4", "8"})) << grid->objectName().toStdString();
        EXPECT_TRUE(set5PickItems(grid, "K").isEmpty()) << grid->objectName().toStdString();
    }
    // Both tables call the field K, so the column title is what tells the two coefficients apart
    // on the form.
    for (auto [grid, title] : {std::pair{form->DBGrid1, "К1"}, std::pair{form->DBGrid2, "К2"}}) {
        const int logical = grid->horizontalHeader()->logicalIndex(dlg::columnOf(grid, "K"));
        EXPECT_EQ(grid->model()->headerData(logical, Qt::Horizontal).toString(), QString::fromUtf8(title));
    }
}

// A refusal has one text in "Расчет" and a sweep's step, and none is cut: a rod too short gave the
// numerator's reason in "Расчет" and none in a step; a correction coefficient too small for R to show
// gave "Ошибка. При заданных значениях расчетная формула неприменима:. Проверьте исходные данные."
TEST_F(Set5, ARefusedFormulaSaysOneWholeTextInTheCalculationAndTheSweep)
{
    struct Case {
        QLineEdit* field;
        const char* param;
        const char* value;
        const char* words;
    };
    // Each value passes the form's earlier checks and fails in the formula itself: the tiny rod
    // makes the numerator not greater than zero, and the tiny correction coefficient gives a
    // resistance that rounds to zero.
    const Case cases[] = {
        {form->EditLv, "Длина вертикального электрода, м", "0,00001",
         "Ошибка. При заданных значениях расчетная формула неприменима: числитель формулы общего сопротивления получается не "
         "больше нуля. Проверьте исходные данные."},
        {form->pFrame->EditPKV, "Коэффициент поправки", "0,000001",
         "Ошибка. При заданных значениях расчетная формула неприменима: сопротивление растеканию получается равным нулю в "
         "пределах точности формы. Проверьте удельное сопротивление грунта, коэффициент поправки и исходные данные."},
    };
    for (const Case& c : cases) {
        const QString own = c.field->text();
        // The step is tried while the form still holds its own valid value, so the verdict has to
        // come from the value passed in. One value is passed, so one verdict is expected.
        const std::vector<std::optional<QString>> steps = form->SweepVerdicts(c.param, {num::parseOr(c.value, 0)});
        type(c.field, c.value);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{c.words}) << c.param;
        ASSERT_EQ(steps.size(), 1u) << c.param;
        EXPECT_EQ(steps[0], std::optional<QString>(c.words)) << c.param;
        // The valid value is put back; otherwise the second case would still have the short rod
        // and be refused for the first reason.
        type(c.field, own);
    }
}
