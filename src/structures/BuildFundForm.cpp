/*
 * Keeps the building's sides, S and ρэ consistent while the user types, and guards the derivation
 * of ρэ and the sweeps. The sides write S and S may clear the sides; these writes go through the
 * fields' textChanged signals, so one handler can run nested inside another. The widgets must
 * exist before connectBuildingInputs and the fit declarations are called, since this class creates
 * none of them.
 */
#include "BuildFundForm.h"

#include "EUFrame.h"
#include "MemoUnit.h"
#include "btnFrame.h"
#include "StructureParts.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

TBuildFundForm::TBuildFundForm(QWidget* parent) : TCalcForm(parent) {}

void TBuildFundForm::EditAChange()
{
    btnPekv->setEnabled(!EditS->text().isEmpty());
    if (buildfund::AreaFromSides(EditA, EditB, EditS)) AutoStep();
}

void TBuildFundForm::EditSChange()
{
    btnPekv->setEnabled(!EditS->text().isEmpty());
    // Clearing a side here runs EditAChange at once; with that side empty AreaFromSides returns
    // false, so the new S is not overwritten.
    buildfund::SidesFollowArea(EditA, EditB, EditS);
    refreshFromSoil();
    // A derived ρэ was reduced over the earlier S, so its derivation no longer matches the form's
    // values.
    if (chkPekv->isEnabled()) {
        chkPekv->setChecked(false);
        chkPekv->setEnabled(false);
    }
    AutoStep();
}

void TBuildFundForm::EditPekvChange()
{
    refreshFromSoil();
    chkPekv->setChecked(false);
    chkPekv->setEnabled(false);
    AutoStep();
    SyncInstallationRo();
}

void TBuildFundForm::btnPekvClick()
{
    const QString pekv = soil.derive(EditS, areaName());
    if (pekv.isEmpty()) return;
    layersDerived();
    // A changed text runs EditPekvChange at once, and that handler disables chkPekv, so enabling
    // the box has to come after this line.
    EditPekv->setText(pekv);
    chkPekv->setEnabled(true);
}

bool TBuildFundForm::ButtonFrame1btnMemoClick()
{
    WriteCalculationOrder();
    ShowMemoLines(Memo1);
    return true;
}

void TBuildFundForm::SweepParameter(QLineEdit* field, bool withTable)
{
    // Besides checking, this call empties a and b when S is swept, so it runs before sweepReady
    // and the base sweep look at the fields.
    if (!buildfund::SweepMayStart(field, frmEU1->EditRtreb, EditA, EditB, EditS)) return;
    if (!sweepReady()) return;
    TCalcForm::SweepParameter(field, withTable);
}

void TBuildFundForm::addPekvFitParam(const QString& name)
{
    addFitParam({name, QStringLiteral("150"), QStringLiteral("40"), QStringLiteral("1"), QStringLiteral("double"), QString(),
                 QString(), QStringLiteral("начальное значение больше конечного"), 2, QStringLiteral("рэ, Ом м"),
                 QStringLiteral("рэ, Ом м - эквивалентное удельное сопротивление грунта, Ом м")},
                EditPekv);
    addFitRangeField(EditPekv, 2, name);
}

void TBuildFundForm::addBuildingFitParams(const QString& lengthName, const QString& widthName, const QString& areaName)
{
    const auto sides = [this] { return !EditA->text().isEmpty() && !EditB->text().isEmpty(); };
    const auto add = [this](QLineEdit* field, const QString& name, const char* from, const char* to, const QString& column,
                            const QString& legend, std::function<bool()> offered) {
        const FitOffer o{name, QString::fromLatin1(from), QString::fromLatin1(to), QStringLiteral("1"), QStringLiteral("double"),
                         QString(), QString(), QStringLiteral("начальное значение меньше конечного"), 2, column, legend};
        // The side fields are read anew at each request: with both filled a and b are offered,
        // with one or none S is. The lambda copies o and offered because both end with the call
        // that made them.
        addDynamicFitParam([o, offered](bool sweep) { return sweep || offered() ? o : FitOffer{}; }, field);
    };
    add(EditA, lengthName, "5", "50", QStringLiteral("a, м"), QStringLiteral("a, м - длина здания, м"), sides);
    add(EditB, widthName, "5", "50", QStringLiteral("b, м"), QStringLiteral("b, м - ширина здания, м"), sides);
    add(EditS, areaName, "50", "2500", QStringLiteral("S, м2"), QStringLiteral("S, м2 - площадь здания, м2"),
        [sides] { return !sides(); });
    addFitRangeField(EditA, 2, lengthName);
    addFitRangeField(EditB, 2, widthName);
    addFitRangeField(EditS, 2, areaName);
}

void TBuildFundForm::addBuildingSiblings(const QString& itemName, const QString& caption, const QString& className)
{
    addSibling(itemName, caption, className,
               QStringLiteral("Руководство по проектированию заземляющих устройств промышленных установок, 1989 г."));
    addSibling(QStringLiteral("popFundNFrm"),
               QStringLiteral("Фундамент у поверхности многослойной земли (2-слойная модель)..."),
               QStringLiteral("TFundNFrm"),
               QStringLiteral("Основы расчета заземляющих устройств: учебное пособие, 2001 г."));
}

void TBuildFundForm::connectBuildingInputs()
{
    for (QLineEdit* e : {EditA, EditB}) connect(e, &QLineEdit::textChanged, this, [this] { EditAChange(); });
    connect(EditS, &QLineEdit::textChanged, this, [this] { EditSChange(); });
    connect(EditPekv, &QLineEdit::textChanged, this, [this] { EditPekvChange(); });
    connect(btnPekv, &QPushButton::clicked, this, [this] { btnPekvClick(); });
    EnableWithOrder(ButtonFrame1->btnMemo, Memo1);
}
