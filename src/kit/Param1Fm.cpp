/*
 * Serves the shared grid dialog with parameters kept as a flat global list of strings, eight per
 * parameter. RunParameterFitting clears and refills that list before it opens the dialog; the base
 * class then asks for names, defaults and integer rows through the virtual methods here, which all
 * look the name up again. On OK the numbers, the limits and the steps are checked in that order,
 * and the dialog closes when all three pass.
 */
#include "Param1Fm.h"

#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

QStringList FitParamList;

TParam1Fm* Param1Fm()
{
    static TParam1Fm* dialog = new TParam1Fm;
    return dialog;
}

TParam1Fm::TParam1Fm(QWidget* parent) : TParamGridDialog(QStringLiteral("Param1Fm"), parent)
{
    BindFloatExitCheck(EditR);
    resize(760, 420);
    // The overrides of this class cannot be reached while the base constructor runs, so the first
    // filling waits until here.
    resetChoice();
}

void TParam1Fm::AddFitParam(const QString& name, const QString& begin, const QString& end, const QString& step,
                            const QString& type, const QString& minimum, const QString& maximum,
                            const QString& recommendation)
{
    FitParamList << name << begin << end << step << type << minimum << maximum << recommendation;
}

int TParam1Fm::paramIndex(const QString& name) const
{
    // Stepping by 8 while i + 7 is in range skips an incomplete last group, so p + 1 to p + 7 are
    // valid for whatever index is returned; 16 strings give i = 0 and 8.
    for (qsizetype i = 0; i + 7 < FitParamList.size(); i += 8)
        if (FitParamList[i] == name) return int(i);
    return -1;
}

QStringList TParam1Fm::offeredNames() const
{
    QStringList names;
    for (qsizetype i = 0; i + 7 < FitParamList.size(); i += 8) names << FitParamList[i];
    return names;
}

QStringList TParam1Fm::defaultsOf(const QString& name) const
{
    const int p = paramIndex(name);
    if (p < 0) return {};
    return {FitParamList[p + 1], FitParamList[p + 2], FitParamList[p + 3]};
}

bool TParam1Fm::rowInteger(int row) const
{
    const int p = paramIndex(cell(row, 0));
    return p >= 0 && FitParamList[p + 4] == "integer";
}

void TParam1Fm::refreshInfo()
{
    const int row = StringGrid1->currentRow(), column = StringGrid1->currentColumn();
    const int p = row >= 0 ? paramIndex(cell(row, 0)) : -1;
    // The name column, an empty row and an unknown name have no limits to describe.
    if (column < 1 || p < 0) {
        clearInfo();
        return;
    }
    lblAllowChar->setText(FitParamList[p + 4] == QLatin1String("integer") ? QStringLiteral("0 .. 9")
                                                                          : QStringLiteral("0 .. 9 и запятая"));
    const QString& min = FitParamList[p + 5];
    const QString& max = FitParamList[p + 6];
    if (!min.isEmpty() && !max.isEmpty()) lblDiapazon->setText(min + QStringLiteral(" .. ") + max);
    else if (!min.isEmpty()) lblDiapazon->setText(QStringLiteral("больше либо равно ") + min);
    else if (!max.isEmpty()) lblDiapazon->setText(QStringLiteral("меньше либо равно ") + max);
    else lblDiapazon->setText(QStringLiteral("без ограничений"));
    lblRecom->setText(FitParamList[p + 7]);
}

bool TParam1Fm::checkLimits()
{
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const int p = paramIndex(cell(row, 0));
        if (p < 0) continue;
        const QString& minText = FitParamList[p + 5];
        const QString& maxText = FitParamList[p + 6];
        double min = 0, max = 0;
        // A limit whose text does not parse counts as absent, and that side is then not checked.
        const bool hasMin = num::tryParse(minText, min), hasMax = num::tryParse(maxText, max);
        for (int c = 1; c <= 2; ++c) {
            // Value and limit are rounded to three places alike: with a minimum of 0.5, 0.4996
            // becomes 0.5 and passes, 0.499 is refused. Columns 1 and 2 are begin and end; the
            // step is left to checkSteps.
            const double v = num::round(num::parseOr(cell(row, c), 0), 3);
            const bool below = hasMin && v < num::round(min, 3), above = hasMax && v > num::round(max, 3);
            if (!below && !above) continue;
            selectCell(row, c);
            const QString head = QStringLiteral("Ошибка. Для параметра \"%1\" допускаются значения ").arg(cell(row, 0));
            if (hasMin && hasMax) msg::error(head + QStringLiteral("в пределах %1 .. %2.").arg(minText, maxText));
            else if (hasMin) msg::error(head + QStringLiteral("не менее %1.").arg(minText));
            else msg::error(head + QStringLiteral("не более %1.").arg(maxText));
            return false;
        }
    }
    return true;
}

void TParam1Fm::accept()
{
    // checkNumbers goes first because the later checks read unparsable text as 0. The chain stops
    // at the first failure, so the user gets one message at a time.
    if (!btnOK->isEnabled() || !checkNumbers() || !checkLimits() || !checkSteps()) return;
    QDialog::accept();
}
