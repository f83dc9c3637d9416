#pragma once
// Steps the structure forms' tests share: a load through the history dialogs and the
// screenshot taken when TOLMAR_SHOTS names a folder.
#include "CalcForm.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "HistGlubU.h"
#include "HistUnt1.h"
#include "PekvUnit.h"
#include "TestSupport.h"
#include "UViewShem.h"
#include "pFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

// Loads the calculation the history dialog shows first.
inline void loadShownRecord(TCalcForm* form)
{
    testsupport::onNextModal([] {
        auto* dlg = qobject_cast<THistFrm1*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dlg);
        dlg->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
}

// Loads the multi-layer calculation saved under `name`.
inline void loadLayerRecord(TCalcForm* form, const QString& name)
{
    testsupport::onNextModal([name] {
        DataModule1->tblDGlubNap0->locate("Name", name);
        HistGlubF->btnOK->click();
    });
    form->ButtonFrame1btnLoadClick();
}

// Accepts the two-layer dialog: loam of ρ0 100 with the coefficients k1 over k2 and the
// thickness `h`.
inline void acceptTwoLayers(const char* k1, const char* k2, const char* h = "2")
{
    TPekvForm* d = PekvForm;
    ASSERT_TRUE(d);
    for (auto [frame, k] : {std::pair{d->pFrame1, k1}, {d->pFrame2, k2}}) {
        frame->selectSoil(QStringLiteral("суглинок"));
        frame->ComboGruntChange();
        frame->EditRo0->setText("100");
        frame->EditPKV->setText(k);
    }
    d->EditH->setText(h);
    d->Button1->click();
}

// The three views of the form's scheme as the viewer shows them.
struct SchemeViews {
    QImage main, left, top;
    bool complete() const { return !main.isNull() && !left.isNull() && !top.isNull(); }
};
inline SchemeViews viewScheme(TCalcForm* form)
{
    TViewShemF& viewer = TViewShemF::instance();
    SchemeViews v;
    testsupport::onNextModal([&] {
        v.main = viewer.view(viewer.ImageMainVid);
        v.left = viewer.view(viewer.ImageVidSleva);
        v.top = viewer.view(viewer.ImageVidSverhu);
        viewer.reject();
    });
    form->ButtonFrame1->btnViewSchema->click();
    return v;
}

// The form calculated and saved as <name>.png in the folder TOLMAR_SHOTS names; the test is
// skipped when it names none.
template <class Form>
void shotWhenAsked(Form* form, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "TOLMAR_SHOTS is not set";
    ASSERT_TRUE(QDir().mkpath(folder));
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + "/" + name + ".png"));
}
