#pragma once
// A calculation form on the real shipped database in a temporary folder, shown and
// activated as the main window does, with every message box recorded. `Register` binds the
// forms of the form's library.
#include "CalcForm.h"
#include "KitData.h"
#include "Messages.h"
#include "TestEntry.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class Form, void (*Register)()>
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(app::setUpData(dir.path(), QStringLiteral(":/seed"), &error)) << error.toStdString();
        kitdata::setPictureDir(testsupport::sourceDir() + QStringLiteral("/pictures/"));
        Register();
        form = new Form;
        form->show();
        formactivation::windowActivated(form);
    }
    void TearDown() override
    {
        delete form;
        app::tearDownData();
    }

    // Runs `action` once the modal dialog shows (the dialog's own loop is running then).
    static void whenShown(QWidget* dialog, std::function<void()> action)
    {
        auto* timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, dialog, [dialog, action, timer] {
            if (!dialog->isVisible()) return;
            timer->stop();
            timer->deleteLater();
            action();
        });
        timer->start(10);
    }

    QTemporaryDir dir;
    msg::Recorder rec;
    Form* form = nullptr;
};
