// A saved calculation holding a real number its field cannot take, as the user reads it: the
// stored value and the field it went to, named as the form labels it (not as the load dialog
// lists it), then the field's rule, in one message.
#include "CalcForm.h"
#include "Database.h"
#include "ModalSteps.h"
#include "RegisteredFormWalk.h"
#include "ValidCase.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct StoredRealCase {
    int record;  // of the calculation list
    const char *table, *column;
    double value;
    const char* message;
};

const StoredRealCase storedRealCases[] = {
    {17, "hist1", "L", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «L - длина стержня, м» недопустимо. Значение длины заземлителя должно быть "
     "больше 0. Введите значение и повторите расчет."},
    {17, "hist1", "P", 1e308,
     "Ошибка. Сохраненное значение \"1E308\" поля «р - удельное сопротивление грунта (воды), Ом м (при температуре 20 "
     "град. Цельсия)» недопустимо. Значение удельного сопротивления грунта должно быть не больше 1000000. Введите значение "
     "и повторите расчет."},
    // The load dialog lists the field as «Длина стержня, м».
    {22, "hist1", "L", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «L - длина заземлителя, м» недопустимо. Значение длины заземлителя должно "
     "быть больше 0. Введите значение и повторите расчет."},
    // A size the list does not hold.
    {19, "hist1", "D2", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «D - диаметр заземлителя, м» недопустимо. Введите значение и повторите "
     "расчет."},
    // A store of its own: the field named by its label.
    {28, "DGlubNap0", "Da", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «Da - диаметр наполнителя, м» недопустимо. Значение диаметра наполнителя "
     "должно быть больше 0. Введите значение и повторите расчет."},
    // A check of the form's own over several fields.
    {36, "hist1", "B", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «b - ширина горизонтальной сетки, м» недопустимо. Значение ширины "
     "горизонтальной сетки должно быть больше 0. Введите значение и повторите расчет."},
    // Refused in the total the form derives from the field.
    {80, "DGlubNap0", "L", -5,
     "Ошибка. Сохраненное значение \"-5\" поля «L1 - длина горизонтального луча, м» недопустимо. Значение суммарной "
     "длины заземлителя должно быть больше 0. Введите значение и повторите расчет."},
};

class StoredRealValue : public RegisteredFormWalk {};

TEST_P(StoredRealValue, IsNamedWithItsField)
{
    ASSERT_TRUE(testsupport::giveValidCase(form, rec)) << rec.texts().join("|").toStdString();
    rec.queueInput(QStringLiteral("Проверка"));
    form->ButtonFrame1btnSaveClick();
    ASSERT_TRUE(rec.texts(msg::Kind::Error).isEmpty()) << rec.texts().join("|").toStdString();
    for (const StoredRealCase& c : storedRealCases) {
        if (c.record != GetParam()) continue;
        const QString table = QString::fromLatin1(c.table), column = QString::fromLatin1(c.column);
        const QVariant saved = db::scalar("SELECT " + column + " FROM " + table + " WHERE Name = 'Проверка'");
        ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + column + " = ? WHERE Name = 'Проверка'", {c.value}));
        rec.clear();
        loadInDialog(form);
        EXPECT_EQ(rec.texts(), QStringList{QString::fromUtf8(c.message)}) << c.column;
        EXPECT_FALSE(testsupport::showsResult(form)) << c.column;
        ASSERT_TRUE(db::exec("UPDATE " + table + " SET " + column + " = ? WHERE Name = 'Проверка'", {saved}));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredRealValue, ::testing::Values(17, 19, 22, 28, 36, 80), registeredFormName);

}  // namespace
