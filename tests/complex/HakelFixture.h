#pragma once
// What the tests of both electrolytic electrodes' forms (vertical and horizontal) share: the
// placement picked as the user does, the messages shown, and a calculation of twelve
// electrodes in rows saved under a name.
#include "ComplexFixture.h"
#include "Database.h"
#include "DbTable.h"
#include "HakelParts.h"
#include "LayerGrid.h"
#include "ModalSteps.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <vector>

template <class Form>
class HakelFixture : public ComplexFixture<Form> {
protected:
    void placement(int index)
    {
        this->form->ComboRazm->setCurrentIndex(index);
        this->form->ComboRazmChange();
    }
    std::string messages() const { return this->rec.texts().join(QStringLiteral(" | ")).toStdString(); }
    // A product chosen on the open form, renamed ("TST-4" → "TST-4r") and deleted in this copy as
    // the "Электроды" page does it, then a calculation saved with it loaded: every message names
    // the product by the name it had last, never the one the form showed before (the list kept
    // "TST-4" until "Обновить"), and after the load "Расчет" stays to be pressed, the layers' notes
    // naming the product (they said "Длина заземлителя должна быть больше 0.", "Расчет" disabled).
    void expectGoneProductNamed(DbTable* products, const std::vector<TLayerGrid*>& notes)
    {
        auto* form = this->form;
        auto& rec = this->rec;
        ASSERT_TRUE(products->append());
        for (const auto& [field, value] : {std::pair<const char*, QVariant>{"Name", "TST-4"}, {"Material", "медь"}, {"D", 0.054},
                                           {"L", 3}, {"Massa", 7.5}})
            products->setFieldValue(QString::fromLatin1(field), value);
        if (products->fieldIndex(QStringLiteral("Lv")) >= 0) products->setFieldValue(QStringLiteral("Lv"), 0.5);
        ASSERT_TRUE(products->post());
        form->btnRefreshShifr->click();
        form->cmbShifrElektrod->setCurrentIndex(form->cmbShifrElektrod->findText("TST-4"));
        form->cmbShifrElektrodChange();
        form->btnScore->click();
        ASSERT_TRUE(rec.boxes().empty()) << messages();
        rec.queueInput(QStringLiteral("HAK TST4"));
        form->ButtonFrame1btnSaveClick();

        ASSERT_TRUE(products->locate(QStringLiteral("Name"), QStringLiteral("TST-4")) && products->edit());
        products->setFieldValue(QStringLiteral("Name"), QStringLiteral("TST-4r"));
        ASSERT_TRUE(products->post()) << messages();
        EXPECT_EQ(form->cmbShifrElektrod->currentText(), "TST-4r") << "the list names the product by its name now";
        ASSERT_TRUE(products->locate(QStringLiteral("Name"), QStringLiteral("TST-4r")) && products->deleteRecord()) << messages();
        const QString gone = hakel::MissingCodeText(QStringLiteral("TST-4r"));
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{gone});

        rec.clear();
        loadInDialog(form);
        ASSERT_EQ(rec.texts().size(), 1) << messages();
        EXPECT_TRUE(rec.texts().front().contains(QStringLiteral("\"TST-4r\""))) << messages();
        EXPECT_TRUE(form->btnScore->isEnabled()) << "\"Расчет\" disabled for want of the product's length";
        for (TLayerGrid* grid : notes) EXPECT_EQ(grid->lblPrim->text(), gone);
        rec.clear();
        form->btnScore->click();
        EXPECT_EQ(rec.texts(), QStringList{gone});
        EXPECT_TRUE(form->EditVS1->text().isEmpty());
    }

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
