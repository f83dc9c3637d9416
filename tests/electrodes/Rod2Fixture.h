#pragma once
// A form of one rod with its top at a depth in two-layer soil (EditGlub): the inputs filled as
// a user fills them, and the report's text.
#include "Database.h"
#include "FitEngine.h"
#include "Formula.h"
#include "KartaFrm.h"
#include "SchemeBase.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>

template <class Form>
class Rod2Fixture : public VertFixture<Form> {
protected:
    // Both layers, the construction and the rod as a user fills them; automatic mode off.
    void fill(const char* soil1, const char* ro01, const char* k1, const char* soil2, const char* ro02, const char* k2,
              const char* size, const char* l, const char* h, const char* depth)
    {
        Form* form = this->form;
        form->ButtonFrame1->btnAutoScore->setChecked(false);
        for (auto [frame, soil, ro0, k] : {std::tuple{form->pFrame, soil1, ro01, k1}, {form->pFrame1, soil2, ro02, k2}}) {
            frame->selectSoil(QString::fromUtf8(soil));
            frame->ComboGruntChange();
            frame->EditRo0->setText(QString::fromUtf8(ro0));
            frame->EditPKV->setText(QString::fromUtf8(k));
        }
        form->frmSech1->SetListMode(0);
        TfrmSech::selectText(form->frmSech1->cmbSech, QStringLiteral("сталь круглая"));
        form->frmSech1->cmbSechChange();
        TfrmSech::selectText(form->frmSech1->cmbDiam, QString::fromUtf8(size));
        form->frmSech1->cmbDiamChange();
        form->EditDlina->setText(QString::fromUtf8(l));
        form->EditH->setText(QString::fromUtf8(h));
        form->EditGlub->setText(QString::fromUtf8(depth));
    }
    // Saves the shown calculation under the name "Слои" and reads back the stored inputs of
    // the form's code.
    std::string saveAndReadRow(int kodTip)
    {
        this->rec.queueInput(QString("Слои"));
        this->form->ButtonFrame1btnSaveClick();
        QSqlQuery q = db::query("SELECT Grunt, P, KP, Construct, D1, T, Construct1, Razmer, L, A, D2 FROM hist1 WHERE KodTip = ?",
                                {kodTip});
        if (!q.next()) return "no row";
        QStringList row;
        for (int i = 0; i < 11; ++i) row << q.value(i).toString();
        return row.join("|").toStdString();
    }
    // A spoiled input and the one message the calculation then stops with.
    struct CheckCase {
        std::function<void(Form*)> spoil;
        const char* message;
    };
    // Each case spoils the example (`example` fills it): its message alone, and no result.
    void expectChecks(const std::function<void()>& example, const QList<CheckCase>& cases)
    {
        for (const CheckCase& c : cases) {
            example();
            this->rec.clear();
            c.spoil(this->form);
            this->form->btnScore->click();
            ASSERT_EQ(this->rec.texts().size(), 1) << c.message;
            EXPECT_EQ(this->rec.texts()[0], QString::fromUtf8(c.message));
            EXPECT_EQ(this->form->EditVS1->text(), "");
            EXPECT_EQ(this->form->EditRaschet->text(), "");
        }
    }
    // The example with both soils named and their own K, calculated and saved under `kodTip`
    // (the stored row checked), then To and H changed before it is loaded again; returns R.
    QString saveExampleAndChangeIt(int kodTip)
    {
        fill("суглинок", "100", "1,2", "глина", "50", "1,1", "0,016", "5", "3", "0,7");
        this->form->btnScore->click();
        EXPECT_EQ(saveAndReadRow(kodTip), "суглинок|100|1.2|глина|50|1.1|сталь круглая|0,016|5|3|0.7");
        const QString r = this->form->EditVS1->text();
        this->form->EditGlub->setText("2");
        this->form->EditH->setText("9");
        return r;
    }
    // The saved example is back, with its R.
    void expectExampleLoaded(const QString& r)
    {
        EXPECT_EQ(this->form->EditGlub->text(), "0,7");
        EXPECT_EQ(this->form->EditH->text(), "3");
        EXPECT_EQ(this->form->pFrame1->ComboGrunt->currentText(), "глина");
        EXPECT_EQ(this->form->EditVS1->text(), r);
    }
    // Which layer the construction's resistivity is advised from, case by case (a rod of 5 m
    // with its top at 0,7 m).
    struct AdviceCase {
        const char *ro1, *ro2, *h;
        bool lower;
    };
    void expectAdvice(std::initializer_list<AdviceCase> cases)
    {
        for (const AdviceCase& c : cases) {
            fill("суглинок", c.ro1, "1", "суглинок", c.ro2, "1", "0,016", "5", c.h, "0,7");
            EXPECT_EQ(advisesLowerLayer(), c.lower) << c.ro1 << " " << c.ro2 << " " << c.h;
        }
    }
    // Whether the construction takes its resistivity from the lower layer.
    bool advisesLowerLayer() const
    {
        QLineEdit* ro = this->form->frmSech1->RoEdit;
        return ro == this->form->pFrame1->EditRo || ro == this->form->pFrame1->EditRo0;
    }
    // The fitting range offered for the upper layer's thickness, "begin..end".
    QString thicknessFitRange() const
    {
        for (const FitOffer& o : this->form->fitHost().offers)
            if (o.name == "Толщина (мощность) верхнего слоя земли, м") return o.begin + ".." + o.end;
        return QString();
    }
    // The range of the thickness runs from 5 down to 1 for ρ1 ≥ ρ2 and up for ρ1 < ρ2 (the
    // example's ρ1 = 100, ρ2 = 50 shown).
    void expectThicknessRangeFollowsTheRatio()
    {
        EXPECT_EQ(thicknessFitRange(), "5..1");
        this->form->pFrame->EditRo0->setText("50");
        this->form->pFrame1->EditRo0->setText("100");
        EXPECT_EQ(thicknessFitRange(), "1..5");
    }
    // The calculated example (To = 0,7 m, L = 5 m, ρ2 = 50): the scheme's height and the
    // potentials window with R; `more` checks the form's own potentials inputs.
    void expectSchemeAndPotentials(const char* r, const std::function<void(TKartaFrm*)>& more = {})
    {
        EXPECT_EQ(this->form->DrawScheme(200).height(),
                  draw::MetersToPixels(200, 0.7) + draw::MetersToPixels(200, 5) + 50);
        bool shown = false;
        onNextModal([&shown, r, more] {
            shown = true;
            TKartaFrm* karta = TCalcForm::PotentialWindow();
            EXPECT_EQ(karta->EditTipZaz->text(), "Вертикальный заземлитель в двухслойной земле");
            EXPECT_EQ(karta->EditRo2_->text(), "50");
            EXPECT_EQ(karta->EditTo_->text(), "0,7");
            EXPECT_EQ(karta->EditRz_->text(), r);
            if (more) more(karta);
            karta->close();
        });
        this->form->btnPotencial->click();
        EXPECT_TRUE(shown);
    }
    // Fits the parameter `name` to the required resistance through the fitting dialog.
    void fitInDialog(const char* name) { ::fitInDialog(this->form, name); }
    // Each formula picture is drawn, wider than its symbols alone and within the page.
    static void expectFormulasDrawn(std::initializer_list<void (*)(draw::Bitmap&)> drawers)
    {
        for (auto drawer : drawers) {
            draw::Bitmap f = NewFormulaBitmap();
            drawer(f);
            EXPECT_GT(f.width(), 150);
            EXPECT_LT(f.width(), 1000);
        }
    }
    QString report(bool pictures)
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        this->form->ButtonFrame1->btnPicture->setChecked(false);
        this->form->Report(pictures);
        // Later tests expect an empty report document.
        const QString text = ReportWindow::instance().document()->toPlainText();
        ReportWindow::instance().document()->clear();
        return text;
    }
};
