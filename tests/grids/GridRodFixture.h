#pragma once
// A grid-and-rod form on the shipped database: loam of 100 Ом м without correction, a round
// grid conductor of 0,01 м and round electrodes of 0,016 м.
#include "FieldChecks.h"
#include "FormFixture.h"
#include "GridForms.h"
#include "GridRodForm.h"
#include "Param1Fm.h"
#include "RadioGroup.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>

template <class Form>
class GridRodFixture : public FormFixture<Form, grids::registerForms> {
protected:
    using Base = FormFixture<Form, grids::registerForms>;
    using Base::form;

    void SetUp() override
    {
        Base::SetUp();
        prepare(form);
    }

    static void prepare(TGridRodForm* f)
    {
        f->pFrame->selectSoil(QStringLiteral("суглинок"));
        f->pFrame->ComboGruntChange();
        f->pFrame->EditRo0->setText("100");
        f->pFrame->EditPKV->setText("1");
        for (auto [frame, size] : {std::pair{f->frmSechG, "0,01"}, std::pair{f->frmSechV, "0,016"}}) {
            frame->SetListMode(0);
            TfrmSech::selectText(frame->cmbSech, QStringLiteral("сталь круглая"));
            frame->cmbSechChange();
            TfrmSech::selectText(frame->cmbDiam, QString::fromLatin1(size));
            frame->cmbDiamChange();
        }
    }

    // Types into a field as the user does, with the focus on it.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    void place(int placement)
    {
        form->rdgAutoScoreNe->item(placement)->click();
    }

    static void onNextModal(std::function<void()> action) { testsupport::onNextModal(std::move(action)); }

    static void clearReport()
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
    }
    static QString reportText()
    {
        QTextDocument* doc = ReportWindow::instance().document();
        return doc ? doc->toPlainText() : QString();
    }
};
