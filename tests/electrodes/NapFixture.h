#pragma once
// Filling the inputs of a rod form with fill as a user does.
#include "NapRodForm.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>

struct NapInputs {
    const char *soil, *ro0, *k, *fill, *ro0n, *kn, *size, *l, *da;
};

inline void setSoil(TFrameP* f, const QString& soil, const QString& ro0, const QString& k)
{
    f->selectSoil(soil);
    f->ComboGruntChange();
    f->EditRo0->setText(ro0);
    f->EditPKV->setText(k);
}

inline void setNap(TNapRodForm* f, const NapInputs& in)
{
    setSoil(f->pFrame, in.soil, in.ro0, in.k);
    setSoil(f->pFrame1, in.fill, in.ro0n, in.kn);
    TfrmSech::selectText(f->frmSech1->cmbSech, QStringLiteral("сталь круглая"));
    f->frmSech1->cmbSechChange();
    TfrmSech::selectText(f->frmSech1->cmbDiam, in.size);
    f->frmSech1->cmbDiamChange();
    f->EditDlina->setText(in.l);
    f->EditDa->setText(in.da);
}

// The worked example: ρ 100 in loam, a fill of 10 Ом м (river water), D 0,016, L 5, Da 0,25.
inline const NapInputs WorkedExample{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,25"};
