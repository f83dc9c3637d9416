#pragma once
// What the tests of both electrolytic electrodes' forms (vertical and horizontal) share: the
// placement picked as the user does, the messages shown, and a calculation of twelve
// electrodes in rows saved under a name.
#include "ComplexFixture.h"
#include "Database.h"

#include <gtest/gtest.h>

template <class Form>
class HakelFixture : public ComplexFixture<Form> {
protected:
    void placement(int index)
    {
        this->form->ComboRazm->setCurrentIndex(index);
        this->form->ComboRazmChange();
    }
    std::string messages() const { return this->rec.texts().join(QStringLiteral(" | ")).toStdString(); }
    // Twelve electrodes (`count` their count field) in rows of 4x3, calculated and saved as
    // "Электроды"; `r` the resistance shown.
    template <class Count>
    void saveTwelveInRows(Count* count, QString& r)
    {
        ASSERT_TRUE(db::exec("UPDATE params SET AllowTwoRyad = 0, MinNvManyRyad = 6"));
        QWidget settings;  // back from the settings, the form follows them
        formactivation::windowActivated(&settings);
        formactivation::windowActivated(this->form);
        placement(2);
        count->setValue(12);
        this->form->cmbRazmerRyad->setCurrentIndex(1);  // 4x3
        this->form->cmbRazmerRyadChange();
        this->form->btnScore->click();
        ASSERT_TRUE(this->rec.boxes().empty()) << messages();
        r = this->form->EditVS1->text();
        this->rec.queueInput(QStringLiteral("Электроды"));
        this->form->ButtonFrame1btnSaveClick();
    }
};
