#pragma once
// Filling the inputs of a rod form as a user does, and answering the next modal dialog.
#include "ModalSteps.h"
#include "Param1Fm.h"
#include "RodForm.h"
#include "SechFrame.h"
#include "TestSupport.h"
#include "pFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

inline void setRod(TRodForm* f, const QString& ro0, const QString& k, const QString& construct, const QString& size,
                   const QString& l)
{
    f->pFrame->selectSoil(QStringLiteral("суглинок"));
    f->pFrame->ComboGruntChange();
    f->pFrame->EditRo0->setText(ro0);
    f->pFrame->EditPKV->setText(k);
    TfrmSech::selectText(f->frmSech1->cmbSech, construct);
    f->frmSech1->cmbSechChange();
    TfrmSech::selectText(f->frmSech1->cmbDiam, size);
    f->frmSech1->cmbDiamChange();
    f->EditDlina->setText(l);
}
