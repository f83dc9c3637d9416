#pragma once
// A form of one rod with its top at a depth in two-layer soil (EditGlub): the inputs filled as
// a user fills them, and the report's text.
#include "Database.h"
#include "FitEngine.h"
#include "Formula.h"
#include "Param1Fm.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QStringList>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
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
    // Fits the parameter `name` to the required resistance through the fitting dialog.
    void fitInDialog(const char* name)
    {
        onNextModal([name] {
            TParam1Fm* dlg = Param1Fm();
            dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(name, Qt::MatchExactly).value(0));
            dlg->btnAdd->click();
            dlg->btnOK->click();
        });
        this->form->ButtonFrame1btnPodborClick();
    }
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
