/*
 * Refuses form input before a calculation or a fitting run uses it, and each refusal returns
 * false. The fitting check stops at its first failure and always reports it. The field checks run
 * from number to sign to upper limit, and with show off those here neither report nor move the
 * focus.
 */
#include "InputChecks.h"

#include "KitData.h"
#include "Messages.h"
#include "NumText.h"

#include <cmath>

bool CheckFitPreconditions(QWidget* rtreb, QWidget* soil1, QWidget* coef1, QWidget* soil2, QWidget* coef2,
                           bool allSizes1, bool allSizes2, int korGrunt)
{
    const QString text = FieldText(rtreb);
    if (text.isEmpty()) {
        msg::error(QStringLiteral("Для подбора параметров необходимо, чтобы поле \"Rтреб., Ом\" панели \"Характеристика электроустановки\" имело непустое значение."));
        return false;
    }
    double r = 0;
    if (!num::tryParse(text, r)) {
        msg::error(InvalidValueText(text, QStringLiteral("числового параметра")));
        return false;
    }
    if (r == 0) {
        msg::error(QStringLiteral("Для подбора параметров необходимо, чтобы поле \"Rтреб., Ом\" панели \"Характеристика электроустановки\" имело ненулевое значение."));
        return false;
    }
    // Focus tells which edit is to be fitted, so limited sizes stop the run only while the focus
    // is in one of these edits; a null edit is skipped.
    const auto pair = [&](QWidget* soil, QWidget* coef, bool all) {
        if (soil && HasInputFocus(soil) && !all) {
            msg::error(QStringLiteral("Для подбора параметра \"р - удельное сопротивление грунта (воды)...\" необходимо, чтобы были доступны все конструкции и размеры заземлителей панели выбора конструкции заземлителя."));
            return false;
        }
        // Unlike the resistivity above, the coefficient needs all sizes only when korGrunt is 1.
        if (coef && HasInputFocus(coef) && korGrunt == 1 && !all) {
            msg::error(QStringLiteral("Для подбора параметра \"Коэффициент поправки\" необходимо, чтобы были доступны все конструкции и размеры заземлителей панели выбора конструкции заземлителя."));
            return false;
        }
        return true;
    };
    // The second pair is tested only if the first passes, so one message at most appears.
    return pair(soil1, coef1, allSizes1) && pair(soil2, coef2, allSizes2);
}

bool CheckFitPreconditions(QWidget* rtreb, QWidget* soil1, QWidget* coef1, QWidget* soil2, QWidget* coef2,
                           bool allSizes1, bool allSizes2)
{
    // A settings record without this field reads as 0, which leaves the coefficient test off.
    return CheckFitPreconditions(rtreb, soil1, coef1, soil2, coef2, allSizes1, allSizes2,
                                 kitdata::paramInt(QStringLiteral("KorGrunt")));
}

bool CheckInputMaximum(QWidget* control, const QString& name, bool show)
{
    double v = 0;
    // The magnitude is compared and the limit itself passes: 1000000 is accepted, 1000001 and
    // -1000001 are not.
    if (!num::tryParse(FieldText(control), v) || std::abs(v) <= MaxInputValue) return true;
    if (show) {
        msg::error(FieldMaximumText(name, MaxInputValue));
        FocusField(control);
    }
    return false;
}

QString NegativeDepthText()
{
    return QStringLiteral("Ошибка. Расстояние от поверхности земли до заземлителя не может быть отрицательным.");
}

bool CheckDepth(QWidget* control, const QString& name, bool positive, bool show, const QString& negativeText)
{
    if (!CheckFloat(control, name, show)) return false;
    // Tested before the positive check so that -1 gets the depth message; 0 goes on and is refused
    // only if positive is set.
    if (num::parseOr(FieldText(control), 0) < 0) {
        if (show) {
            msg::error(negativeText.isEmpty() ? NegativeDepthText() : negativeText);
            FocusField(control);
        }
        return false;
    }
    if (positive && !CheckPositiveFloat(control, name, show)) return false;
    return CheckInputMaximum(control, name, show);
}
