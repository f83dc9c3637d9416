#pragma once
// Screenshots of a form whose scheme is a star of electrodes, when TOLMAR_SHOTS names a folder:
// the calculated form, its table page and the three views for each count.
#include "CountEdit.h"
#include "RayStar.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <initializer_list>

// The folder, or empty when no screenshots are asked for.
inline QString starShotsFolder()
{
    const QString folder = qEnvironmentVariable("TOLMAR_SHOTS");
    if (!folder.isEmpty()) QDir().mkpath(folder);
    return folder;
}

template <class Form>
void saveStarShots(Form* form, const QString& folder, const QString& name, int tablePage, std::initializer_list<int> counts)
{
    form->btnScore->click();
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + '/' + name + ".png"));
    form->PageControl1->setCurrentIndex(tablePage);
    QApplication::processEvents();
    EXPECT_TRUE(form->grab().save(folder + '/' + name + "-table.png"));
    for (int n : counts) {
        form->SpinN->setValue(n);
        const draw::StarViews v = form->DrawSchemeViews(200);
        const QString tag = QString::number(n);
        EXPECT_TRUE(v.main.image.save(folder + '/' + name + "-main" + tag + ".png"));
        EXPECT_TRUE(v.left.image.save(folder + '/' + name + "-left" + tag + ".png"));
        EXPECT_TRUE(v.top.image.save(folder + '/' + name + "-top" + tag + ".png"));
    }
}
