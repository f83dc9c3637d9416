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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <vector>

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
    QStringList memo() const { return this->form->Memo1->toPlainText().split(u'\n'); }

    // One field at a time typed wrong into the filled form: btnScore shows that message alone
    // and leaves the result (and the `cleared` fields) empty; the field gets its text back.
    struct CheckCase {
        QLineEdit* field;
        const char *text, *message;
    };
    void expectCheckMessages(const std::vector<CheckCase>& cases, const std::vector<QLineEdit*>& cleared = {})
    {
        for (const CheckCase& c : cases) {
            const QString kept = c.field->text();
            c.field->setText(QString::fromUtf8(c.text));
            this->rec.clear();
            this->form->btnScore->click();
            EXPECT_EQ(this->rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.text;
            EXPECT_EQ(this->form->EditVS1->text(), "") << c.text;
            for (QLineEdit* field : cleared) EXPECT_EQ(field->text(), "") << c.text;
            c.field->setText(kept);
        }
    }
    QString report(bool pictures)
    {
        if (QTextDocument* open = ReportWindow::instance().document()) open->clear();
        this->form->Report(pictures);
        return ReportWindow::instance().document()->toPlainText();
    }
};
