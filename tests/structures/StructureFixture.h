#pragma once
// A structure form on the real shipped database in a temporary folder, shown and activated
// as the main window does, with every message box recorded.
#include "CalcForm.h"
#include "KitData.h"
#include "Messages.h"
#include "Param1Fm.h"
#include "StructureForms.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class Form>
class StructureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        kitdata::setPictureDir(testsupport::sourceDir() + QStringLiteral("/pictures/"));
        structures::registerForms();
        form = new Form;
        form->show();
        formactivation::windowActivated(form);
    }
    void TearDown() override
    {
        delete form;
        app::tearDownData();
    }

    // Runs `action` when a modal dialog is up (its own loop then runs the timer).
    static void onNextModal(std::function<void()> action)
    {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            if (!QApplication::activeModalWidget()) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start(10);
    }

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

    QTemporaryDir dir;
    msg::Recorder rec;
    Form* form = nullptr;
};
