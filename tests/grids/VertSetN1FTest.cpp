#include "CoefLookup.h"
#include "CreateZUU.h"
#include "Database.h"
#include "EUFrame.h"
#include "GridFixture.h"
#include "LayerGrid.h"
#include "NumText.h"
#include "VertSetN1U.h"
#include "btnFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class VertSetN1 : public GridFixture<TVertSetN1F> {
protected:
    void setLayers(const layers::LayerRows& rows)
    {
        form->LayerGrid1->setRows(rows);
        form->LayerGrid1->afterAction(LayerAction::Edit);
    }
};

const layers::LayerRow kLoam30{"суглинок", "100", "1", "100", "30", "", ""};

}  // namespace

TEST_F(VertSetN1, TablesTakeOneTwoFourOrEightRowsAndNameAMissingCell)
{
    struct Case {
        const char* what;
        coef::Result r;
        int rows;
    };
    const Case cases[] = {
        {"dH on a node", coef::InterpolateVertSet1DH(0.01, 2), 1},
        {"dH between two c/Lв", coef::InterpolateVertSet1DH(0.01, 1.5), 2},
        {"dH in a cell", coef::InterpolateVertSet1DH(0.02, 1.5), 4},
        {"d in a cell", coef::InterpolateVertSet1D(0.04685, 1.5, 1.25), 8},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.r.value) << c.what;
        EXPECT_EQ(c.r.rows, c.rows) << c.what;
    }
    EXPECT_DOUBLE_EQ(*cases[0].r.value, 0.935);
    EXPECT_DOUBLE_EQ(*cases[1].r.value, 0.943);
    // Pairs over M rounded, the two joins over c/Lв unrounded, the last one rounded.
    EXPECT_DOUBLE_EQ(*cases[3].r.value, 0.699);

    ASSERT_TRUE(db::exec("DELETE FROM vertset1_dH WHERE T_S = 0.01 AND A_Lv = 2"));
    const coef::Result missing = coef::InterpolateVertSet1DH(0.01, 1.5);
    EXPECT_FALSE(missing.value);
    EXPECT_TRUE(missing.problem.startsWith("Ошибка. В таблице коэффициентов \"vertset1_dH.DB\" нет ячейки")) << missing.problem.toStdString();
}

TEST_F(VertSetN1, DefaultGeometryAndRangeLabels)
{
    EXPECT_EQ(form->EditS->text(), "150");
    EXPECT_EQ(form->EditLg->text(), "150");
    EXPECT_EQ(form->EditM->text(), "5,124");
    EXPECT_EQ(form->EditNv->text(), "20");
    EXPECT_EQ(form->EditC->text(), "2,5");
    EXPECT_EQ(form->EditC_Lv->text(), "0,5");
    EXPECT_EQ(form->EditLv_S->text(), "0,408248");
    EXPECT_EQ(form->EditT_S->text(), "0,05715");
    EXPECT_EQ(form->lblRangeA->text(), "(8 .. 30)");
    EXPECT_EQ(form->lblRangeNv->text(), "(3 .. 10)");
    EXPECT_EQ(form->lblRangeLv->text(), "(0,625 .. 2,5)");
    EXPECT_EQ(form->lblRangeT->text(), "(0,012 .. 1,225)");
    setLayers({kLoam30});
    rec.clear();
    form->Calculate(true);
    ASSERT_FALSE(rec.texts().isEmpty());
    EXPECT_TRUE(rec.texts().last().contains("c/Lв должно быть в пределах от 1 до 4")) << rec.texts().join("|").toStdString();
}

TEST_F(VertSetN1, BoundsOfTheMethodAreInclusive)
{
    setLayers({kLoam30});
    form->Calculate(false);
    struct Case {
        QLineEdit* field;
        const char *value, *message;
    };
    const Case cases[] = {
        {form->EditT_S, "0,1", nullptr},
        {form->EditT_S, "0,10001", "T/Корень(S)"},
        {form->EditLv_S, "0,5", nullptr},
        {form->EditLv_S, "0,0312", nullptr},
        {form->EditM, "16", nullptr},
        {form->EditM, "16,0001", "число ячеек"},
        {form->EditC_Lv, "4", nullptr},
        {form->EditC_Lv, "0,99999", "c/Lв"},
    };
    for (const Case& c : cases) {
        // Every other check holds: c/Lв 1, m 5, Lв/√S 0,25, T/√S 0,05.
        form->EditC_Lv->setText("1");
        form->EditM->setText("5");
        form->EditLv_S->setText("0,25");
        form->EditT_S->setText("0,05");
        c.field->setText(c.value);
        rec.clear();
        const bool ok = form->CheckInputs(true);
        EXPECT_EQ(ok, c.message == nullptr) << c.value;
        if (c.message) EXPECT_TRUE(!rec.texts().isEmpty() && rec.texts()[0].contains(c.message)) << c.value;
    }
}

TEST_F(VertSetN1, ModelCellsAndTheStoreKeepTheConstruction)
{
    onNextModal([] {
        zu::TCreateZUF* c = zu::CreateZUF();
        c->EditB_->setText("2,5");
        c->EditM_->setText("8");
        c->EditLv_sr_->setText("3");
        c->EditNv_->setText("12");
        c->accept();
    });
    form->btnModelClick();
    EXPECT_EQ(form->EditA->text(), "2,5");
    EXPECT_EQ(form->EditB->text(), "2,5");
    EXPECT_EQ(form->EditNa->text(), "8");
    EXPECT_EQ(form->EditNb->text(), "8");
    EXPECT_FALSE(form->chkAutoScoreNv->isChecked());
    EXPECT_EQ(form->EditNv->text(), "12");
}
