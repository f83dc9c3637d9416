#pragma once
// A structure form on the real shipped database (FormFixture), with fitting through the
// dialog; the natural grounding devices start from loam of 100 Ом м.
#include "FormFixture.h"
#include "Param1Fm.h"
#include "StructureForms.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

template <class Form>
class StructureFixture : public FormFixture<Form, structures::registerForms> {
protected:
    using FormFixture<Form, structures::registerForms>::form;

    static void onNextModal(std::function<void()> action) { testsupport::onNextModal(std::move(action)); }

    // Fitting through the dialog with the named parameters over their offered ranges.
    void fit(const QStringList& names)
    {
        onNextModal([names] {
            TParam1Fm* dlg = Param1Fm();
            for (const QString& n : names) {
                dlg->ListBox1->setCurrentItem(dlg->ListBox1->findItems(n, Qt::MatchExactly).value(0));
                dlg->btnAdd->click();
            }
            dlg->btnOK->click();
        });
        form->ButtonFrame1btnPodborClick();
    }
};

template <class Form>
class NaturalFixture : public StructureFixture<Form> {
protected:
    void SetUp() override
    {
        StructureFixture<Form>::SetUp();
        TFrameP* soil = this->form->pFrame;
        soil->selectSoil(QStringLiteral("суглинок"));
        soil->ComboGruntChange();
        soil->EditRo0->setText("100");
        soil->EditPKV->setText("1");
    }
};
