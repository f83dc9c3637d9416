#pragma once
// A grid form on the real shipped database (FormFixture) with loam of 100 Ом м, and the
// helpers its tests share: a modal dialog answered when it shows, typing as the user does.
#include "FormFixture.h"
#include "GridForms.h"
#include "FieldChecks.h"
#include "pFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

template <class Form>
class GridFixture : public FormFixture<Form, grids::registerForms> {
protected:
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
    // Types into an input as the user does: the field has the focus.
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    static void loam(TFrameP* soil)
    {
        soil->selectSoil(QStringLiteral("суглинок"));
        soil->ComboGruntChange();
        soil->EditRo0->setText("100");
        soil->EditPKV->setText("1");
    }
};
