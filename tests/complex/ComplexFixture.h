#pragma once
// A form of the complex devices on the real shipped database (FormFixture), with typing as
// the user does, the soils of the two layers and the report text.
#include "ComplexForms.h"
#include "FieldChecks.h"
#include "FormFixture.h"
#include "ModalSteps.h"
#include "ReportWindow.h"
#include "pFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextDocument>

template <class Form>
class ComplexFixture : public FormFixture<Form, complex::registerForms> {
protected:
    static void type(QWidget* field, const QString& text)
    {
        field->setFocus();
        SetFieldText(field, text);
    }
    static void setSoil(TFrameP* frame, const QString& soil, const QString& ro0, const QString& k = QStringLiteral("1"))
    {
        frame->selectSoil(soil);
        frame->ComboGruntChange();
        frame->EditRo0->setText(ro0);
        frame->EditPKV->setText(k);
    }
    QString report(bool pictures)
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        this->form->Report(pictures);
        return ReportWindow::instance().document()->toPlainText();
    }
};
