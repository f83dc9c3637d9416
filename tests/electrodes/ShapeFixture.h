#pragma once
// A plate, ring or sphere form on the shipped database: the soil set as a user sets it
// (loam, 40 .. 150 Ом м) and sizes typed with the focus, as the link needs them.
#include "EUFrame.h"
#include "ShapeForm.h"
#include "UVertFixtureSupport.h"
#include "VertFixture.h"
#include "pFrame.h"

#include <QLineEdit>

template <class Form>
class ShapeFixture : public VertFixture<Form> {
protected:
    void soil(const QString& ro0, const QString& k = QStringLiteral("1"))
    {
        this->form->pFrame->selectSoil(QStringLiteral("суглинок"));
        this->form->pFrame->ComboGruntChange();
        this->form->pFrame->EditRo0->setText(ro0);
        this->form->pFrame->EditPKV->setText(k);
    }
    // Sets the sizes in row order without the focus (as the program does).
    void sizes(const QStringList& texts)
    {
        this->form->btnScore->setFocus();
        for (int i = 0; i < texts.size(); ++i) this->form->sizes()[size_t(i)].edit->setText(texts[i]);
    }
    void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->setText(text);
    }
    // Calculates with messages; the result text.
    QString calc()
    {
        this->rec.clear();
        this->form->btnScore->click();
        return this->form->EditVS1->text();
    }
};
