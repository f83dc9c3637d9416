#include "CalcForm.h"
#include "EUFrame.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "NumText.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A small vertical-electrode form on the skeleton: R = ln(4L/D)·ρ/(2πL).
class TestForm : public TCalcForm {
public:
    TFrameP* pFrame = new TFrameP(this);
    TfrmSech* frmSech1 = new TfrmSech(this);
    TfrmEU* eu = new TfrmEU(this);
    QLineEdit* EditDlina = new QLineEdit("5", this);
    QLineEdit* EditVS1 = new QLineEdit(this);
    QPushButton* btnScore = new QPushButton("Расчет", this);
    int activations = 0, deactivations = 0;

    TestForm()
    {
        auto* box = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(ButtonFrame1), static_cast<QWidget*>(pFrame), static_cast<QWidget*>(frmSech1),
                           static_cast<QWidget*>(EditDlina), static_cast<QWidget*>(btnScore), static_cast<QWidget*>(EditVS1),
                           static_cast<QWidget*>(eu)})
            box->addWidget(w);
        addSoilFrame(pFrame, "1Sloy");
        addSectionFrame(frmSech1, "D", "B", "вертикальный", pFrame);
        setInstallationFrame(eu);
        setResult(EditVS1, btnScore);
        for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                           static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(frmSech1->cmbSech),
                           static_cast<QWidget*>(frmSech1->cmbDiam), static_cast<QWidget*>(EditDlina)})
            addRequiredField(f);
        bindInput(EditDlina);
        addSoilChecks(pFrame);
        addSectionChecks(frmSech1);
        addCheck(EditDlina, Check::PositiveFloat, "длины заземлителя");
        addSoilRangeCheck(pFrame);
    }
    int HelpContext() const override { return 25; }

protected:
    bool Compute() override
    {
        const double ro = num::parseOr(pFrame->EditRo->text(), 0);
        const double l = num::parseOr(EditDlina->text(), 0), d = num::parseOr(frmSech1->designDiameterText(), 0);
        EditVS1->setText(num::general(num::round(std::log(4 * l / d) * (ro / 2 / M_PI / l), 2)));
        return true;
    }
};

struct CalcFixture : ::testing::Test {
    KitTestDb db;
    msg::Recorder rec;
    TestForm form;
    void SetUp() override
    {
        form.show();
        formactivation::windowActivated(&form);
    }
};

}  // namespace

TEST_F(CalcFixture, ActivationFillsTheFramesAndAModalDialogDoesNotRerunIt)
{
    EXPECT_TRUE(form.isActiveForm());
    EXPECT_EQ(form.pFrame->ComboGrunt->currentText(), "Суглинок");
    EXPECT_EQ(form.frmSech1->cmbDiam->currentText(), "0,016");
    EXPECT_EQ(form.eu->EditRtreb->text(), "4");
    form.pFrame->EditRo0->setText("120");
    // A modal dialog of the form comes and goes: nothing is restored.
    QDialog modal(&form);
    modal.setModal(true);
    formactivation::windowActivated(&modal);
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.pFrame->EditRo0->text(), "120");
    // Another window of the program: deactivation remembers, activation restores.
    QWidget sibling;
    formactivation::windowActivated(&sibling);
    EXPECT_FALSE(form.isActiveForm());
    form.pFrame->EditRo0->setText("130");
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.pFrame->EditRo0->text(), "120");
    // Hiding the form deactivates it.
    form.pFrame->EditRo0->setText("125");
    form.hide();
    EXPECT_FALSE(form.isActiveForm());
    EXPECT_EQ(form.pFrame->SavedRo0, "125");
}

TEST_F(CalcFixture, CalculateAutomaticModeAndButtons)
{
    form.pFrame->EditPKV->setText("1,5");
    form.btnScore->click();
    EXPECT_EQ(form.EditVS1->text(), "34,05");
    EXPECT_TRUE(form.ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form.ButtonFrame1->btnReport->isEnabled());
    // Automatic mode up: a change clears the result and the result buttons.
    form.EditDlina->setText("6");
    EXPECT_EQ(form.EditVS1->text(), "");
    EXPECT_FALSE(form.ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form.ButtonFrame1->btnCopy->isEnabled());
    // Pressing automatic mode calculates at once; then changes recalculate.
    form.ButtonFrame1->btnAutoScore->click();
    EXPECT_FALSE(form.EditVS1->text().isEmpty());
    form.EditDlina->setText("");
    EXPECT_EQ(rec.texts(), QStringList({"Введите значение длины заземлителя."}));
    EXPECT_EQ(form.EditVS1->text(), "");
    EXPECT_FALSE(form.btnScore->isEnabled());
    EXPECT_FALSE(form.ButtonFrame1->btnPodbor->isEnabled());
}

TEST_F(CalcFixture, ChecksRunInOrderAndStopAtTheFirst)
{
    form.pFrame->EditPKV->setText("0");
    form.pFrame->EditRo0->setText("500");
    form.Calculate(true);
    form.pFrame->EditPKV->setText("1");
    form.Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList({"Значение коэффициента поправки должно быть больше 0.",
                                        "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 150."}));
    EXPECT_EQ(form.EditVS1->text(), "");
}
