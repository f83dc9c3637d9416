#pragma once
// A coefficient table without the cell a calculation needs: the calculation stops with one
// message naming the table and shows no result, and a fitting step there is refused in the
// lookup's words (naming the table) while a step where the table has its cell is a result.
#include "CalcForm.h"
#include "FitEngine.h"
#include "Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <initializer_list>

template <class Form>
void expectMissingCoefficientStops(Form* form, msg::Recorder& rec, const char* table,
                                   std::initializer_list<QLineEdit*> results, const char* param, double missing,
                                   double present)
{
    form->btnScore->click();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_TRUE(rec.texts()[0].contains(QString::fromUtf8(table))) << rec.texts()[0].toStdString();
    for (QLineEdit* e : results) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    FitHost host = form->fitHost();
    host.start();
    host.setValue(QString::fromUtf8(param), missing);
    const FitStep refused = host.compute();
    EXPECT_FALSE(refused.valid);
    EXPECT_TRUE(refused.missingCoefficient);
    EXPECT_TRUE(refused.reason.contains(QString::fromUtf8(table))) << refused.reason.toStdString();
    host.setValue(QString::fromUtf8(param), present);
    EXPECT_TRUE(host.compute().valid);
}
