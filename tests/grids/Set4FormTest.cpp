// The contour grid-and-rod device on the shipped database, and what both forms share: the
// scheme, the sibling and its close veto, the touch-voltage check and the bill of materials.
#include "EUFrame.h"
#include "GridRodFixture.h"
#include "Set4_Unt.h"
#include "Set5_Unt.h"
#include "SpecUnit.h"
#include "Upr_dopU.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace {

using Set4 = GridRodFixture<TSet4_Frm>;
using Set4Gauge = GridRodFixture<GridRodGaugeProbe<TSet4_Frm>>;

}  // namespace

// The grid is 4 by 3 cells of 3 by 2 m, so A = 12, B = 6 and the depth ratio is 0,7/√72 = 0,0825.
// Nodes over the whole area number (4 + 1)·(3 + 1) = 20, those on the perimeter 2·(4 + 3) = 14.
TEST_F(Set4, DefaultsDeriveTheGridAndCountTheNodes)
{
    EXPECT_EQ(form->EditA->text(), "12");
    EXPECT_EQ(form->EditB->text(), "6");
    EXPECT_EQ(form->EditS->text(), "72");
    EXPECT_EQ(form->EditL->text(), "78");
    EXPECT_EQ(form->EditE->text(), "2");
    EXPECT_EQ(form->EditKts->text(), "0,0825");
    EXPECT_EQ(form->SpinNv->text(), "20");
    place(gridrod::PerimeterNodes);
    EXPECT_EQ(form->SpinNv->text(), "14");
}

// The electrode count changes R22 alone among the partial resistances; R11 and R12 stay the same
// in all three cases. For 20 electrodes: (5,79·4,78 - 4,87²)/(5,79 + 4,78 - 2·4,87) = 3,96/0,83 =
// 4,77.
TEST_F(Set4, WorkedExampleForThreeElectrodeCounts)
{
    struct Case {
        const char *ne, *r22, *r;
    };
    // This placement takes the count as typed; the two node placements derive it from the grid.
    place(gridrod::AlongPerimeter);
    for (const Case c : {Case{"20", "4,78", "4,77"}, Case{"14", "5,16", "5,09"}, Case{"8", "6,34", "5,44"}}) {
        type(form->SpinNv, c.ne);
        form->btnScore->click();
        EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form->EditR11->text(), "5,79");
        EXPECT_EQ(form->EditR22->text(), c.r22) << c.ne;
        EXPECT_EQ(form->EditR12->text(), "4,87");
        EXPECT_EQ(form->EditVS1->text(), c.r) << c.ne;
    }
    // The memo holds the last calculation, the one for 8 electrodes, hence the 6,34 in the line
    // for the total.
    const QString order = form->Memo1->toPlainText();
    EXPECT_TRUE(order.contains("S = 3 * 2 * 4 * 3 = 72 м2."));
    EXPECT_TRUE(order.contains("Lг = 3 * 4 * (3 + 1) + 2 * 3 * (4 + 1) = 78 м."));
    EXPECT_TRUE(order.contains("R11 = 100/3,142/78 * [Ln(2*78/(2*0,01*0,7)**1/2) + 1,37*78/72**1/2 - 5,6] = 5,79 Ом."));
    EXPECT_TRUE(order.contains("Rо = (5,79*6,34-4,87**2) / (5,79+6,34-2*4,87) = 5,44 Ом."));
}

TEST_F(Set4, ChecksOfTheSideRatioAndTheDepth)
{
    struct Case {
        const char *a, *t;
        QString message;
    };
    // One cell each way makes the typed cell sizes equal to the sides of the grid, so the ratios
    // below can be read directly from the cases.
    type(form->SpinKolGor, "1");
    type(form->SpinKolVert, "1");
    type(form->EditShir, "6");
    // With B = 6, the length 24 gives exactly 4 and passes, while 24,06 gives 4,01 and does not.
    // Depth 2,5 over √72 is 0,295, above 0,167. Zero depth has its own message on this form,
    // whereas the complex device accepts it.
    const Case cases[] = {
        {"24", "0,7", {}},
        {"24,06", "0,7",
         "Ошибка. Отношение большего размера сетки к ее меньшему размеру должно быть в пределах от 1 до 4."},
        {"12", "2,5",
         "Ошибка. Отношение глубины заложения сетки к к корню квадратному из ее площади должно быть в пределах от 0 до "
         "0,167."},
        {"12", "0", "Значение глубины заложения сетки должно быть больше 0."},
    };
    for (const Case& c : cases) {
        rec.clear();
        type(form->EditDlina, c.a);
        type(form->EditT, c.t);
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << c.a << " " << c.t;
        // A result must be present exactly when no message is expected; a refused case may not
        // keep the number of the case before it.
        EXPECT_EQ(form->EditVS1->text().isEmpty(), !c.message.isEmpty());
    }
}

// The grid is 4 by 3 m, so the side ratio is 1,33 and the depth ratio 0,5/√12 = 0,144. Both checks
// pass, and it is the formula's own guard that has to refuse.
TEST_F(Set4, LongRodsOnASmallGridGiveNoResult)
{
    // Numerator and denominator both negative would show a positive 39,23 Ом.
    type(form->EditDlina, "1");
    type(form->EditShir, "1");
    type(form->EditT, "0,5");
    type(form->EditLv, "10");
    place(gridrod::AlongPerimeter);
    type(form->SpinNv, "4");
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts().front().startsWith(
        "Ошибка. При заданных значениях расчетная формула неприменима: числитель формулы общего сопротивления"));
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnSpecifikation->isEnabled());
}

// The hints combine three rules: side ratio 1 to 4, depth ratio up to 0,167, and a total rod
// length not above that of the grid conductors. For A the lower bound is the stricter of 6/4 = 1,5
// and (0,7/0,167)²/6 = 2,93, the upper one 4·6 = 24. For the rods, 78/20 = 3,9 m is the longest
// and 3·20 = 60 m the least conductor length.
TEST_F(Set4, DefaultHintsAndLinkedParameters)
{
    EXPECT_EQ(form->lblRangeAA->text(), "(2,93 .. 24)");
    EXPECT_EQ(form->lblRangeBB->text(), "(3 .. 48)");
    EXPECT_EQ(form->lblRangeNg->text(), "(1 .. 8)");
    EXPECT_EQ(form->lblRangeNv->text(), "(2 .. 24)");
    EXPECT_EQ(form->lblRangeA->text(), "(0,733 .. 6)");
    EXPECT_EQ(form->lblRangeB->text(), "(1 .. 16)");
    EXPECT_EQ(form->lblRangeT->text(), "(... 1,417)");
    EXPECT_EQ(form->lblRangeS->text(), "(17,57 ...)");
    EXPECT_EQ(form->lblRangeLg->text(), "(60 ...)");
    EXPECT_EQ(form->lblRangeLv->text(), "(... 3,9)");
    // Taking the text after the space and dropping the bracket leaves the number. It is held to a
    // range, with 78/3 = 26 as its ceiling.
    const int n = form->lblRangeNe->text().section(u' ', 1).chopped(1).toInt();
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 26);

    form->ButtonFrame1->btnLinkParam->setChecked(true);
    type(form->EditDlina, "10");
    // A becomes 4·10 = 40, so B must be at least 10, and a third of it is 3,333. It is rounded up
    // to 3,34, because 3,33 would give 40/9,99, just over 4.
    EXPECT_EQ(form->EditShir->text(), "3,34");
    EXPECT_EQ(form->EditT->text(), "0,7");

    type(form->EditDlina, "3");
    type(form->EditShir, "2");
    type(form->EditT, "2");
    // Depth 2 needs √S of at least 2/0,167 = 11,98. Cells of 4 by 3 m give 16 by 9 m and √144 =
    // 12, which is enough; the cell counts are left alone.
    EXPECT_EQ(form->EditDlina->text(), "4");
    EXPECT_EQ(form->EditShir->text(), "3");
    EXPECT_EQ(form->SpinKolGor->text(), "4");
    EXPECT_EQ(form->SpinKolVert->text(), "3");
}

TEST_F(Set4, ReportsWriteTheFourFormulaBlocks)
{
    form->btnScore->click();
    clearReport();
    form->ButtonFrame1btnReportClick();
    const QString text = reportText();
    EXPECT_TRUE(text.contains("Контурный заземлитель из горизонтальной сетки и вертикальных электродов в земле."));
    EXPECT_TRUE(text.contains("Длина горизонтальных проводников сетки:"));
    EXPECT_TRUE(text.contains("Глубина заложения горизонтальной сетки: Т = 0,7 м."));
    EXPECT_TRUE(text.contains("Конструкция электрода - сталь круглая диаметром Dв = 0,016 м."));
    EXPECT_TRUE(text.contains("- 5,6] = 5,79 Ом."));
    EXPECT_TRUE(text.contains("= 4,77 Ом."));

    // Both reports go to the same document, so it is emptied between them. The second writes the
    // formulas without the numbers, and the absence of the R11 line proves that only after this
    // clearing.
    clearReport();
    form->ButtonFrame1btnNewReportClick();
    EXPECT_TRUE(reportText().contains("Взаимное сопротивление между горизонтальной сеткой и вертикальными электродами:"));
    EXPECT_FALSE(reportText().contains("- 5,6] = 5,79 Ом."));
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// Both forms draw through their common base class, so the same inputs must give identical images.
// The loop works on base pointers to give the two forms exactly the same steps.
TEST_F(Set4, BothFormsDrawTheSameSchemeForEveryPlacement)
{
    auto* other = new TSet5_Frm;
    other->show();
    formactivation::windowActivated(other);
    prepare(other);
    for (int p : {gridrod::AreaNodes, gridrod::PerimeterNodes, gridrod::AlongPerimeter}) {
        for (TGridRodForm* f : std::initializer_list<TGridRodForm*>{form, other}) {
            type(f->EditDlina, "3");
            type(f->EditShir, "2");
            type(f->SpinKolGor, "4");
            type(f->SpinKolVert, "3");
            f->rdgAutoScoreNe->item(p)->click();
            // The count is typed for this placement alone; for the node placements it follows from
            // the grid.
            if (p == gridrod::AlongPerimeter) type(f->SpinNv, "9");
            f->UpdateGridGeometry();
        }
        const std::vector<draw::Bitmap> a = form->DrawSchemeViews(200), b = other->DrawSchemeViews(200);
        ASSERT_EQ(a.size(), 3u);
        for (int v = 0; v < 3; ++v) {
            EXPECT_TRUE(a[v].image == b[v].image) << p << " " << v;
            EXPECT_GT(a[v].width(), 100);
        }
    }
    // One cell along A, long enough to be drawn shortened: the plan keeps its width bound.
    type(form->EditDlina, "40");
    type(form->SpinKolGor, "1");
    form->UpdateGridGeometry();
    const std::vector<draw::Bitmap> broken = form->DrawSchemeViews(100);
    EXPECT_LT(broken[2].width(), 1500);
    delete other;
}

// The menu's popup handler decides what is enabled, so it is called by hand before each look at
// the item. While the sibling is open the item is off, which prevents a second copy, and the
// sibling's own button is off, so it cannot open forms in turn.
TEST_F(Set4, SiblingOpensOnceAndVetoesTheClose)
{
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    QAction* item = nullptr;
    for (QAction* a : form->ButtonFrame1->PopupMenuScore->actions())
        if (a->objectName() == "popSet5_Frm") item = a;
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    auto* sibling = qobject_cast<TSet5_Frm*>(app::formByClass("TSet5_Frm"));
    ASSERT_TRUE(sibling);
    EXPECT_TRUE(sibling->isVisible());
    EXPECT_FALSE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    form->ButtonFrame1PopupMenuScorePopup(form->ButtonFrame1->PopupMenuScore);
    EXPECT_FALSE(item->isEnabled());

    // QWidget::close returns false when the close event is ignored; that is how the veto shows
    // here.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(rec.texts(), QStringList{"Завершение работы с расчетным диалогом \"Контурный заземлитель из горизонтальной "
                                       "сетки и вертикальных электродов в земле\" возможно только после закрытия всех "
                                       "расчетных диалогов, вызванных из него."});
    sibling->close();
    EXPECT_TRUE(form->close());
    // The sibling has been closed but not deleted, so it can still be read here; both forms go
    // with destroyForms.
    EXPECT_TRUE(sibling->ButtonFrame1->btnShodScore->isEnabled());
    app::destroyForms();
}

TEST_F(Set4, TouchVoltageAndBillOfMaterialsTakeTheGrid)
{
    form->btnScore->click();
    ASSERT_TRUE(form->btnUpr_dop->isEnabled());
    // The values are checked inside the callback because the dialog exists in this state only
    // while it is open. Rejecting it lets btnUpr_dopClick return.
    onNextModal([] {
        TUpr_dopF* d = TUpr_dopF::instance();
        EXPECT_EQ(d->EditLg_->text(), "78");
        EXPECT_EQ(d->EditLv_->text(), "3");
        EXPECT_EQ(d->EditC_->text(), "2,516");  // 78/(4·4 + 3·5): a conductor segment
        EXPECT_EQ(d->EditS_->text(), "72");
        EXPECT_EQ(d->EditP1_->text(), "100");
        EXPECT_EQ(d->EditP1_P2_->text(), "1");
        EXPECT_EQ(d->EditRz->text(), "4,77");
        EXPECT_TRUE(d->EditH_->text().isEmpty());
        d->reject();
    });
    form->btnUpr_dopClick();

    place(gridrod::AlongPerimeter);
    type(form->SpinNv, "10");
    form->btnScore->click();
    // Once the rods stand along the perimeter, the dialog takes the distance between neighbouring
    // rods in place of the conductor segment.
    onNextModal([] {
        EXPECT_EQ(TUpr_dopF::instance()->EditC_->text(), "3,6");  // 2·(12 + 6)/10
        TUpr_dopF::instance()->reject();
    });
    form->btnUpr_dopClick();
}

// The check lives in the fixture, so this form and the complex device are held to the same
// messages.
TEST_F(Set4, CountsAreCheckedOnExit) { expectCountExitMessages(); }

TEST_F(Set4Gauge, ReportsFillTheGaugeExactly) { expectReportGaugesExact(form); }

// The same state, filled inputs without a result, is checked on both forms, because the rule for
// copying differs between them.
TEST_F(Set4, CopyNeedsAShownResultOnThisFormOnly)
{
    // Filled inputs without a result: the calculation may start, copy may not.
    EXPECT_TRUE(form->btnScore->isEnabled());
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_FALSE(form->ButtonFrame1->btnCopy->isEnabled());
    form->btnScore->click();
    EXPECT_TRUE(form->ButtonFrame1->btnCopy->isEnabled());
    // Copy and save must be enabled together, since both need a result.
    EXPECT_EQ(form->ButtonFrame1->btnCopy->isEnabled(), form->ButtonFrame1->btnSave->isEnabled());
    // A refused depth clears the result, and copy goes with it.
    type(form->EditT, "0");
    form->btnScore->click();
    EXPECT_TRUE(form->EditVS1->text().isEmpty());
    EXPECT_TRUE(form->btnScore->isEnabled());
    EXPECT_FALSE(form->ButtonFrame1->btnCopy->isEnabled());

    // The complex device copies whenever its calculation may start.
    auto* other = new TSet5_Frm;
    other->show();
    formactivation::windowActivated(other);
    prepare(other);
    EXPECT_TRUE(other->EditVS1->text().isEmpty());
    EXPECT_TRUE(other->ButtonFrame1->btnCopy->isEnabled());
    delete other;
}

TEST_F(Set4, ModelWritesItsAreaAndLengthBeforeTheGridIsRecounted)
{
    // The model source is replaced before the click, so the handler takes the sample data.
    form->modelSource = sampleModel;
    QStringList areas, lengths;
    // The model's own figures are overwritten before the handler returns, so the final text would
    // not show them. QLineEdit emits textChanged for changes made by the program too, which lets
    // the lists catch each value on its way.
    QObject::connect(form->EditS, &QLineEdit::textChanged, [&areas](const QString& t) { areas << t; });
    QObject::connect(form->EditL, &QLineEdit::textChanged, [&lengths](const QString& t) { lengths << t; });
    form->btnModelClick();
    EXPECT_TRUE(areas.contains("410,5"));
    EXPECT_TRUE(lengths.contains("230,5"));
    // The equivalent 5 × 5 grid of 4 m cells decides what stays.
    EXPECT_EQ(form->EditS->text(), "400");
    // Five cells of 4 m make a side of 20 m: S = 400, and six conductors each way give 2·6·20 =
    // 240 m.
    EXPECT_EQ(form->EditL->text(), "240");
    EXPECT_EQ(form->rdgAutoScoreNe->itemIndex(), 2);
    EXPECT_EQ(form->SpinNv->text(), "16");
    // No button was pressed: taking over the model also calculates.
    EXPECT_FALSE(form->EditVS1->text().isEmpty());
}
