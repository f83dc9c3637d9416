#pragma once
// Steps the structure forms' tests share: a load through the history dialogs and the
// screenshot taken when TOLMAR_SHOTS names a folder.
#include "CalcForm.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "HistGlubU.h"
#include "HistUnt1.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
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
