#include "CalcForm.h"
#include "EUFrame.h"
#include "FieldChecks.h"
#include "KitTestDb.h"
#include "Messages.h"
#include "NumText.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "TestSupport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>
#include <optional>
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
    QLineEdit* EditPe = new QLineEdit(this);
    QLineEdit* EditDepth = new QLineEdit("1", this);
    // R and ρэ as a formula outside its use would give them; R from ρ, L and D when unset.
    std::optional<double> forcedR, forcedPe;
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
        addResultField(EditPe, "эквивалентное удельное сопротивление");
        for (QWidget* f : {static_cast<QWidget*>(pFrame->ComboGrunt), static_cast<QWidget*>(pFrame->EditRo0),
                           static_cast<QWidget*>(pFrame->EditPKV), static_cast<QWidget*>(frmSech1->cmbSech),
                           static_cast<QWidget*>(frmSech1->cmbDiam), static_cast<QWidget*>(EditDlina)})
            addRequiredField(f);
        bindInput(EditDlina);
        addSoilChecks(pFrame);
        addSectionChecks(frmSech1);
        addCheck(EditDlina, Check::PositiveFloat, "длины заземлителя");
        addSoilRangeCheck(pFrame);
        addCheck(EditDepth, Check::PositiveDepth, "глубины заложения");
        // Beyond the method, which the fitting formula knows nothing of.
        addCustomCheck([this](bool show) {
            if (num::parseOr(EditDlina->text(), 0) <= 10) return true;
            if (show) msg::error("Ошибка. Длина заземлителя должна быть не более 10 м.");
            return false;
        }, EditDlina);
        addFitParam(FitOffer{"Длина заземлителя, м", "1", "5", "1", "double", "", "", "", 2, "L, м", "L, м - длина заземлителя, м"},
                    EditDlina);
    }
    int HelpContext() const override { return 25; }

protected:
    bool Compute() override
    {
        const double ro = num::parseOr(pFrame->EditRo->text(), 0);
        const double l = num::parseOr(EditDlina->text(), 0), d = num::parseOr(frmSech1->designDiameterText(), 0);
        EditVS1->setText(num::general(forcedR ? *forcedR : num::round(std::log(4 * l / d) * (ro / 2 / M_PI / l), 2)));
        EditPe->setText(forcedPe ? num::general(*forcedPe) : QString());
        return true;
    }
    // Fitting: R = 20 / L of the working length.
    double fitL = 0;
    void FitStart() override { fitL = num::parseOr(EditDlina->text(), 0); }
    void FitSet(const QString&, double v) override { fitL = v; }
    FitStep FitCompute() override
    {
        if (forcedR) return FitStep::result(*forcedR);
        return fitL > 0 ? FitStep::result(20 / fitL) : FitStep::violated();
    }
    void FitWriteBack(const FitOutcome&) override { EditDlina->setText(num::general(fitL)); }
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
    // Another window of the program that changed no data: the form is left as it is (its own
    // activation would bring its defaults back over what the user typed).
    QWidget sibling;
    formactivation::windowActivated(&sibling);
    EXPECT_FALSE(form.isActiveForm());
    form.pFrame->EditRo0->setText("130");
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.pFrame->EditRo0->text(), "130");
    // One that changed the data (the soils, say): deactivation remembers, activation restores.
    form.pFrame->EditRo0->setText("120");
    formactivation::windowActivated(&sibling);
    form.pFrame->EditRo0->setText("130");
    db.exec("UPDATE P_udel SET PMax = PMax");
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.pFrame->EditRo0->text(), "120");
    // Hiding the form deactivates it.
    form.pFrame->EditRo0->setText("125");
    form.hide();
    EXPECT_FALSE(form.isActiveForm());
    EXPECT_EQ(form.pFrame->SavedRo0, "125");
}

TEST_F(CalcFixture, AnotherWindowLeavesTheResultUnlessItsDataChanged)
{
    form.btnScore->click();
    ASSERT_EQ(form.EditVS1->text(), "34,05");
    QWidget report;  // the report window, closed without saving
    formactivation::windowActivated(&report);
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.EditVS1->text(), "34,05");
    EXPECT_TRUE(form.ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(form.ButtonFrame1->btnNewReport->isEnabled());

    // A table it reads was edited meanwhile: the result stands where a calculation from what the
    // form now shows gives it back, and is cleared where not (calculated again in automatic mode).
    formactivation::windowActivated(&report);
    db.exec("UPDATE P_udel SET PMax = PMax + 1");
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.EditVS1->text(), "34,05");
    EXPECT_TRUE(form.ButtonFrame1->btnSave->isEnabled());
    formactivation::windowActivated(&report);
    db.exec("UPDATE P_udel SET PMax = 90 WHERE Grunt = ?", {"Суглинок"});  // ρ0 100 beyond it
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.EditVS1->text(), "");
    EXPECT_FALSE(form.ButtonFrame1->btnSave->isEnabled());
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
    formactivation::windowActivated(&report);
    db.exec("UPDATE P_udel SET PMax = 150 WHERE Grunt = ?", {"Суглинок"});
    formactivation::windowActivated(&form);
    form.ButtonFrame1->btnAutoScore->click();
    formactivation::windowActivated(&report);
    db.setParam("KorGrunt", 0);
    formactivation::windowActivated(&form);
    EXPECT_EQ(form.EditVS1->text(), "34,05");
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();
}

// A dialog over the form (its soils, materials, norms) that changed the data: the frames read
// their rows again, keeping what the user chose and typed, and the result stands only where a
// calculation from what the form now shows gives it back; else it is cleared, or calculated
// again in automatic mode, with what that calculation says, once.
TEST_F(CalcFixture, ADialogThatChangesTheDataLeavesNoResultOfTheOldData)
{
    const auto overDialog = [this](const QString& sql, const QVariantList& values = {}) {
        QDialog dialog(&form);
        testsupport::onNextModal([&] {
            if (!sql.isEmpty()) db.exec(sql, values);
            dialog.accept();
        });
        rec.clear();
        dialog.exec();
        QCoreApplication::processEvents();
        return QStringList{form.pFrame->ComboGrunt->currentText(), form.pFrame->EditRo0->text(), form.EditVS1->text(),
                           form.ButtonFrame1->btnSave->isEnabled() ? "сохранить" : "-", rec.texts().join(u'|')};
    };
    form.pFrame->EditRo0->setText("120");
    form.btnScore->click();
    ASSERT_EQ(form.EditVS1->text(), "40,86");
    EXPECT_EQ(overDialog(""), QStringList({"Суглинок", "120", "40,86", "сохранить", ""}));
    EXPECT_EQ(overDialog("UPDATE P_udel SET PMax = PMax + 1"), QStringList({"Суглинок", "120", "40,86", "сохранить", ""}));
    EXPECT_EQ(overDialog("UPDATE P_udel SET PMax = 110 WHERE Grunt = ?", {"Суглинок"}),
              QStringList({"Суглинок", "120", "", "-", ""}));

    form.pFrame->EditRo0->setText("100");
    form.ButtonFrame1->btnAutoScore->click();
    ASSERT_EQ(form.EditVS1->text(), "34,05");
    EXPECT_EQ(overDialog("UPDATE P_udel SET PMax = 90 WHERE Grunt = ?", {"Суглинок"}),
              QStringList({"Суглинок", "100", "", "-", "Ошибка. Допустимые значения удельного сопротивления грунта: 40 .. 90."}));
    overDialog("UPDATE P_udel SET PMax = 150 WHERE Grunt = ?", {"Суглинок"});
    form.btnScore->click();
    ASSERT_EQ(form.EditVS1->text(), "34,05");
    // Renamed, the soil chosen is the same record under its new name: it stays chosen with the
    // user's Кп, and the result stands.
    EXPECT_EQ(overDialog("UPDATE P_udel SET Grunt = ? WHERE Grunt = ?", {"Суглинок влажный", "Суглинок"}),
              QStringList({"Суглинок влажный", "100", "34,05", "сохранить", ""}));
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

// Whatever a form's arithmetic gives, no impossible value reaches the screen, Save or fitting.
TEST_F(CalcFixture, ResultGuardRefusesWhatNoFormulaCanGive)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const QString head = "Ошибка. При заданных значениях расчетная формула неприменима: ";
    struct Case {
        std::optional<double> r, pe;
        QString message;  // empty: the result stands
    };
    for (const Case& c : {Case{inf, {}, head + "сопротивление растеканию не выражается конечным числом. Проверьте исходные данные."},
                          Case{nan, {}, head + "сопротивление растеканию не выражается конечным числом. Проверьте исходные данные."},
                          Case{-2.47, {}, head + "сопротивление растеканию получается не больше нуля. Проверьте исходные данные."},
                          // A shown 0 may be a resistance too small for the form's decimals, which a
                          // small ρ or Кп gives as well as the sizes.
                          Case{0, {}, head + "сопротивление растеканию получается равным нулю в пределах точности формы. "
                                             "Проверьте удельное сопротивление грунта, коэффициент поправки и исходные данные."},
                          Case{0.01, nan, head + "эквивалентное удельное сопротивление не выражается конечным числом. Проверьте исходные данные."},
                          Case{0.01, 64.94, {}}}) {
        SCOPED_TRACE(c.message.toStdString());
        form.forcedR = c.r;
        form.forcedPe = c.pe;
        rec.clear();
        form.btnScore->click();
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message}) << rec.texts().join("|").toStdString();
        EXPECT_EQ(form.EditVS1->text().isEmpty(), !c.message.isEmpty());
        EXPECT_EQ(form.ButtonFrame1->btnSave->isEnabled(), c.message.isEmpty());
        EXPECT_EQ(form.ButtonFrame1->btnReport->isEnabled(), c.message.isEmpty());
        if (c.pe && !std::isfinite(*c.pe)) {
            EXPECT_EQ(form.EditPe->text(), "");
        }
        EXPECT_EQ(form.fitHost().compute().valid, std::isfinite(*c.r) && *c.r > 0);
    }
    // A form's own advice replaces the general one.
    form.setInapplicableAdvice("Проверьте длину заземлителя.");
    form.forcedR = -1;
    rec.clear();
    form.Calculate(true);
    EXPECT_EQ(rec.texts(), QStringList{head + "сопротивление растеканию получается не больше нуля. Проверьте длину заземлителя."});
    // A resistance too small to show (Кп 1E-320) names ρ and Кп before the form's own advice.
    for (const auto& [advice, told] :
         {std::pair{"Проверьте размеры заземлителя.", "Проверьте удельное сопротивление грунта, коэффициент поправки и размеры заземлителя."},
          std::pair{"Проверьте длину, диаметр и глубину заложения заземлителя.",
                    "Проверьте удельное сопротивление грунта, коэффициент поправки, длину, диаметр и глубину заложения заземлителя."}}) {
        form.setInapplicableAdvice(advice);
        form.forcedR = 0;
        rec.clear();
        form.Calculate(true);
        EXPECT_EQ(rec.texts(), QStringList{head + "сопротивление растеканию получается равным нулю в пределах точности формы. " + told});
    }
}

// Numbers beyond any earthing input and negative depths are refused before any arithmetic.
// Unsaved, the report is offered under the form's name; saved or loaded, under the name given.
TEST_F(CalcFixture, TheReportIsOfferedUnderTheCalculationsName)
{
    form.setWindowTitle("Вертикальный заземлитель у поверхности земли.");
    form.btnScore->click();
    form.ButtonFrame1->btnReport->click();
    ReportWindow& report = ReportWindow::instance();
    EXPECT_EQ(QFileInfo(report.suggestedPath()).fileName().toStdString(), "Вертикальный заземлитель у поверхности земли.docx");
    report.document()->setModified(false);
    report.close();
}

// R does not follow the installation frame, its verdict does: a change the user makes there after a
// calculation empties the result with automatic mode down and calculates again with it up; a
// report checks the frame as "Расчет" does, whatever set it ("Rсущ. = -0 Ом." was written with
// the existing device sufficient).
TEST_F(CalcFixture, AReportIsNeverWrittenFromAnInstallationTheCalculationRefuses)
{
    const auto typed = [](QLineEdit* field, const QString& text) {
        FocusWithoutExitCheck(field, Qt::OtherFocusReason);
        field->setText(text);
    };
    struct Norms {  // Rдоп. 4 for the installation of the settings
        Norms() { eu::Lookups().before1Zn = [](const QString&, double) { return std::optional<double>(4); }; }
        ~Norms() { eu::Lookups() = {}; }
    } norms;
    ReportWindow& report = ReportWindow::instance();
    const auto emptyReport = [&report] {
        if (!report.hasDocument()) return;
        report.document()->setModified(false);
        report.closeDocument();
    };
    typed(form.eu->EditRsu, "5");
    form.btnScore->click();
    ASSERT_FALSE(form.EditVS1->text().isEmpty());
    typed(form.eu->EditRsu, "0");
    EXPECT_TRUE(form.EditVS1->text().isEmpty());
    EXPECT_FALSE(form.ButtonFrame1->btnReport->isEnabled());
    form.ButtonFrame1->btnAutoScore->setChecked(true);
    typed(form.eu->EditRsu, "20");
    EXPECT_FALSE(form.EditVS1->text().isEmpty());
    EXPECT_EQ(form.eu->EditRtreb->text(), "5");
    typed(form.eu->EditRsu, "-0");  // quietly while typed: "Расчет" names it
    EXPECT_TRUE(form.EditVS1->text().isEmpty());
    EXPECT_TRUE(rec.texts().isEmpty()) << rec.texts().join(u'|').toStdString();
    form.ButtonFrame1->btnAutoScore->setChecked(false);
    typed(form.eu->EditRsu, "5");
    form.btnScore->click();
    ASSERT_FALSE(form.EditVS1->text().isEmpty());
    emptyReport();
    FocusWithoutExitCheck(form.EditDlina, Qt::OtherFocusReason);
    form.eu->EditRsu->setText("-0");  // not by the user: the result stays
    ASSERT_TRUE(form.ButtonFrame1->btnReport->isEnabled());
    form.ButtonFrame1->btnReport->click();
    EXPECT_EQ(rec.texts(), QStringList{"Значение сопротивления растеканию существующего заземляющего устройства Rсущ. должно быть "
                                       "больше 0."});
    EXPECT_FALSE(report.hasDocument());
    emptyReport();
}

TEST_F(CalcFixture, InputMaximumAndDepthChecks)
{
    struct Case {
        QLineEdit* field;
        QString text, message;
    };
    for (const Case& c : {Case{form.EditDlina, "1e308", "Значение длины заземлителя должно быть не больше 1000000."},
                          Case{form.pFrame->EditPKV, "1000000", ""},
                          Case{form.pFrame->EditPKV, "1000001", "Значение коэффициента поправки должно быть не больше 1000000."},
                          Case{form.EditDepth, "-5", "Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным."},
                          Case{form.EditDepth, "-0", "Значение глубины заложения должно быть больше 0."},
                          Case{form.EditDepth, "0", "Значение глубины заложения должно быть больше 0."},
                          Case{form.EditDepth, "2e6", "Значение глубины заложения должно быть не больше 1000000."},
                          Case{form.EditDepth, "1,2,3", "\"1,2,3\" - некорректное значение для глубины заложения."}}) {
        SCOPED_TRACE(c.text.toStdString());
        const QString kept = c.field->text();
        c.field->setText(c.text);
        rec.clear();
        form.Calculate(true);
        EXPECT_EQ(rec.texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(form.EditVS1->text().isEmpty(), !c.message.isEmpty());
        c.field->setText(kept);
    }
}

// A fitting or sweep step is held to the form's own checks with its value in the field that shows
// it, for the moment of the check only: the field's text, its change handlers, the focus and the
// message boxes know nothing of it. A step the checks refuse is no answer and is never written back.
TEST_F(CalcFixture, AStepTheFormsChecksRefuseIsNoAnswer)
{
    form.Calculate(true);
    ASSERT_FALSE(form.EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
    FocusWithoutExitCheck(form.pFrame->EditPKV, Qt::OtherFocusReason);
    int changes = 0;
    QObject::connect(form.EditDlina, &QLineEdit::textChanged, [&changes] { ++changes; });
    rec.clear();

    FitHost sweep = form.fitHost(true);
    sweep.start();
    const QString beyond = "Ошибка. Длина заземлителя должна быть не более 10 м.";
    struct Case {
        double l;
        bool valid;
        QString reason;
    };
    for (const Case& c : {Case{5, true, {}}, Case{10, true, {}}, Case{12, false, beyond}, Case{1e7, false,
                          "Значение длины заземлителя должно быть не больше 1000000."},
                          Case{0, false, "Значение длины заземлителя должно быть больше 0."}}) {
        sweep.setValue("Длина заземлителя, м", c.l);
        const FitStep step = sweep.compute();
        EXPECT_EQ(step.valid, c.valid) << c.l;
        EXPECT_EQ(step.reason, c.reason) << c.l;
    }
    sweep.ended();
    EXPECT_EQ(form.EditDlina->text(), "5");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(form.focusWidget(), form.pFrame->EditPKV);
    EXPECT_TRUE(rec.boxes().empty()) << rec.texts().join("|").toStdString();

    // The fitting of several parameters likewise: from 14 m down, the first length the form takes.
    FitHost fitting = form.fitHost(false);
    fitting.start();
    FitHooks hooks;
    hooks.setValue = fitting.setValue;
    hooks.compute = fitting.compute;
    hooks.yield = [] {};
    const FitOutcome out = fit::run({FitRange{"Длина заземлителя, м", 14, 2, 2}}, 2.5, hooks);
    ASSERT_TRUE(out.found());
    EXPECT_EQ(out.values, std::vector<double>{10});
    EXPECT_EQ(out.violations, 2);
    EXPECT_EQ(out.commonReason, beyond);
    fitting.finish(out);
    fitting.ended();
    EXPECT_EQ(form.EditDlina->text(), "10");
    form.Calculate(true);
    EXPECT_FALSE(form.EditVS1->text().isEmpty()) << rec.texts().join("|").toStdString();
}

TEST_F(CalcFixture, ARelationOfTwoNumbersRefusesAStepInTheConditionsWords)
{
    // Planned as two slots (L > 2T, 4T >= L) and, with a field missing, the condition itself (0 >= L:
    // the missing field reads 0, as "Расчет" reads it): the step and "Расчет" say the same words.
    struct Case {
        StepRelation (*relation)(TestForm&);
        std::vector<double> lengths;
        std::vector<bool> refused;
    };
    int k = 0;
    for (const Case& c : {Case{[](TestForm& f) { return StepRelation{f.EditDlina, 1, false, 2, f.EditDepth}; }, {5, 2, 1.5}, {false, true, true}},
                          Case{[](TestForm& f) { return StepRelation{f.EditDepth, 4, true, 1, f.EditDlina}; }, {4, 5}, {false, true}},
                          Case{[](TestForm& f) { return StepRelation{nullptr, 1, true, 1, f.EditDlina}; }, {5}, {true}}}) {
        const QString words = QString("Ошибка. Отношение %1.").arg(++k);
        TestForm g;
        g.addRelation(c.relation(g), words, g.EditDepth);
        g.show();
        formactivation::windowActivated(&g);
        const auto verdicts = g.SweepVerdicts("Длина заземлителя, м", c.lengths, g.EditDlina);
        ASSERT_EQ(verdicts.size(), c.lengths.size()) << k;
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            EXPECT_EQ(verdicts[i], c.refused[i] ? std::optional<QString>(words) : std::nullopt) << k << " " << c.lengths[i];
            rec.clear();
            g.EditDlina->setText(num::general(c.lengths[i]));
            g.Calculate(true);
            EXPECT_EQ(rec.texts().contains(words), c.refused[i]) << k << " " << c.lengths[i];
            if (c.refused[i]) {
                EXPECT_EQ(g.focusWidget(), g.EditDepth) << k;
            }
        }
    }
}
