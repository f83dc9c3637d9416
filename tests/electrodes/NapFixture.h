#pragma once
// Filling the inputs of a rod form with fill as a user does.
#include "Database.h"
#include "NapRodForm.h"
#include "ReportWindow.h"
#include "SechFrame.h"
#include "UVertFixtureSupport.h"
#include "btnFrame.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <initializer_list>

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

// The two soils, a round steel rod of the size and its length: what every form with fill asks.
template <class Form>
void setFillRod(Form* f, const char* soil, const char* ro0, const char* k, const char* fill, const char* ro0n,
                const char* kn, const char* size, const char* l)
{
    setSoil(f->pFrame, soil, ro0, k);
    setSoil(f->pFrame1, fill, ro0n, kn);
    TfrmSech::selectText(f->frmSech1->cmbSech, QStringLiteral("сталь круглая"));
    f->frmSech1->cmbSechChange();
    TfrmSech::selectText(f->frmSech1->cmbDiam, size);
    f->frmSech1->cmbDiamChange();
    f->EditDlina->setText(l);
}

inline void setNap(TNapRodForm* f, const NapInputs& in)
{
    setFillRod(f, in.soil, in.ro0, in.k, in.fill, in.ro0n, in.kn, in.size, in.l);
    f->EditDa->setText(in.da);
}

// The report without pictures, on a cleared document, as plain text.
template <class Form>
QString textReport(Form* f)
{
    f->ButtonFrame1->btnPicture->setChecked(false);
    if (QTextDocument* doc = ReportWindow::instance().document()) doc->clear();
    f->ButtonFrame1btnReportClick();
    return ReportWindow::instance().document()->toPlainText();
}

// The report with drawn formulas, on a cleared document, as plain text.
template <class Form>
QString pictureReport(Form* f)
{
    ReportWindow::instance().document()->clear();
    f->ButtonFrame1btnNewReportClick();
    return ReportWindow::instance().document()->toPlainText();
}

// The `columns` of the stored calculation of the form code `kodTip`, joined by '|'.
inline QString storedRow(const QString& columns, int kodTip)
{
    QSqlQuery q = db::query(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM hist1 WHERE KodTip = ?"), {kodTip});
    if (!q.next()) return QStringLiteral("no row");
    QStringList row;
    for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
    return row.join('|');
}

inline void expectLines(const QString& text, std::initializer_list<const char*> lines)
{
    for (const char* line : lines)
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

// The worked example: ρ 100 in loam, a fill of 10 Ом м (river water), D 0,016, L 5, Da 0,25.
inline const NapInputs WorkedExample{"суглинок", "100", "1", "вода речная", "10", "1", "0,016", "5", "0,25"};
