/*
 * Lets the user choose fitting ranges for seven named parameters on top of the grid of
 * TParamGridDialog. The displayed name is the key: paramOf() turns the text of column 0 into a
 * Param, and number kind, defaults, limits and hints follow from it. The host's limits and
 * arrangement are read from globals whenever they are needed, so they must be set before the
 * dialog is shown. OK passes through the base checks and checkLimits(); Save stores the rows as a
 * named set through a callback, and Load replaces the grid, EditR and the offered list from the
 * set picked in PodborFm.
 */
#include "ParamUnt.h"

#include "DbTable.h"
#include "DlgCommon.h"
#include "HistSave.h"
#include "Messages.h"
#include "NumText.h"
#include "PodborFm.h"
#include "SaveName.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <limits>

double FitRoVMax = 0, FitRoVMin = 0, FitRoGMax = 0, FitRoGMin = 0;
int FitNvMin = 0, FitNvMax = 0;
QString FitRazm;

namespace {

TParamFrm* instance = nullptr;

// The seven parameters, in the order of the offer.
enum Param { KoefV, RoV, LengthV, Distance, CountV, KoefG, RoG, ParamCount, None = -1 };

// The order must match Param, since nameOf() indexes this table by it. Saved rows carry these
// texts in their Param column and paramOf() compares them exactly, so a reworded name no longer
// matches rows saved under the old one.
const char* const kNames[ParamCount] = {
    "Поправочный коэффициент грунта вертикальных электродов",
    "Удельное сопротивление грунта вертикальных электродов, Ом м",
    "Длина вертикального электрода, м",
    "Расстояние между вертикальными электродами, м",
    "Количество вертикальных электродов, шт.",
    "Поправочный коэффициент грунта горизонтального проводника",
    "Удельное сопротивление грунта горизонтального проводника, Ом м",
};

QString nameOf(Param p) { return QString::fromUtf8(kNames[p]); }

// An empty or unknown text gives None; for it isInteger() is false, checkLimits() skips the row
// and refreshInfo() clears the hints. None must not be passed to nameOf(), as -1 would index
// before the table.
Param paramOf(const QString& name)
{
    for (int p = 0; p < ParamCount; ++p)
        if (name == nameOf(Param(p))) return Param(p);
    return None;
}

// Resistivities and the count take whole numbers only.
bool isInteger(Param p) { return p == RoV || p == CountV || p == RoG; }
bool isCoefficient(Param p) { return p == KoefV || p == KoefG; }

// Begin, end and step when a parameter is added.
QStringList defaultsOf(Param p)
{
    // Begin may lie above end, since the count of values uses the absolute difference: 2 down to 1
    // by 0,1 is Round(1 / 0.1) + 1 = 11 values, and 1 up to 6 by 1 is 6. An unknown name yields
    // three empty texts.
    switch (p) {
    case KoefV: return {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1")};
    case RoV: return {num::exact(FitRoVMax), num::exact(FitRoVMin), QStringLiteral("1")};
    case LengthV: return {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("1")};
    case Distance: return {QStringLiteral("2"), QStringLiteral("18"), QStringLiteral("1")};
    case CountV: return {QString::number(FitNvMin), QString::number(FitNvMax), QStringLiteral("1")};
    case KoefG: return {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0,1")};
    case RoG: return {num::exact(FitRoGMax), num::exact(FitRoGMin), QStringLiteral("1")};
    default: return {{}, {}, {}};
    }
}

QString range(const QString& min, const QString& max) { return min + QStringLiteral("..") + max; }

QString allowedOf(Param p)
{
    switch (p) {
    case RoV: return range(num::exact(FitRoVMin), num::exact(FitRoVMax));
    case CountV: return range(QString::number(FitNvMin), QString::number(FitNvMax));
    case RoG: return range(num::exact(FitRoGMin), num::exact(FitRoGMax));
    case KoefV:
    case KoefG: return QStringLiteral("не менее 1");
    default: return QStringLiteral("больше 0");
    }
}

QString recommendationOf(Param p)
{
    // Follows the direction of the defaults above. It is advice only: checkLimits() tests begin
    // and end separately and accepts either order.
    return p == LengthV || p == Distance || p == CountV ? QStringLiteral("начальное значение меньше конечного.")
                                                        : QStringLiteral("начальное значение больше конечного.");
}

}  // namespace

TParamFrm* ParamFrm() { return dlg::ensure(instance); }

QStringList TParamFrm::AllParams()
{
    QStringList names;
    for (int p = 0; p < ParamCount; ++p) names << nameOf(Param(p));
    return names;
}

TParamFrm::TParamFrm(QWidget* parent) : TParamGridDialog(QStringLiteral("ParamFrm"), parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    btnSave = new QPushButton(QStringLiteral("Сохранить..."), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnLoad = new QPushButton(QStringLiteral("Загрузить..."), this);
    btnLoad->setObjectName(QStringLiteral("btnLoad"));
    // Save and Load stand before OK, in the row and in the tab order.
    buttonRow_->insertWidget(0, btnSave);
    buttonRow_->insertWidget(1, btnLoad);
    QWidget::setTabOrder(btnDown, btnSave);
    QWidget::setTabOrder(btnSave, btnLoad);
    QWidget::setTabOrder(btnLoad, btnOK);
    lists_->setStretch(0, 2);
    resize(1000, 440);

    connect(btnSave, &QPushButton::clicked, this, &TParamFrm::btnSaveClick);
    connect(btnLoad, &QPushButton::clicked, this, &TParamFrm::btnLoadClick);
    resetChoice();
}

QStringList TParamFrm::offeredNames() const
{
    QStringList offered = AllParams();
    if (FitRazm == u"ряды") offered.removeAll(nameOf(CountV));
    return offered;
}

QStringList TParamFrm::defaultsOf(const QString& name) const { return ::defaultsOf(paramOf(name)); }

bool TParamFrm::rowInteger(int row) const { return isInteger(paramOf(cell(row, 0))); }

void TParamFrm::refreshInfo()
{
    const int row = StringGrid1->currentRow(), column = StringGrid1->currentColumn();
    const Param p = row >= 0 ? paramOf(cell(row, 0)) : None;
    if (column < 1 || !rowNamed(0) || p == None) {
        clearInfo();
        return;
    }
    lblAllowChar->setText(isInteger(p) ? QStringLiteral("0..9") : QStringLiteral("0..9 и запятая"));
    lblDiapazon->setText(allowedOf(p));
    lblRecom->setText(recommendationOf(p));
}

bool TParamFrm::checkLimits()
{
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const Param p = paramOf(cell(row, 0));
        // A coefficient keeps these bounds, so 1 passes and 0,9 is refused, with no upper limit.
        // Length and distance are skipped below, because checkNumbers(), which accept() runs
        // first, already asks for values above 0.
        double min = 1, max = std::numeric_limits<double>::infinity();  // the coefficients
        if (p == CountV) {
            min = FitNvMin;
            max = FitNvMax;
        } else if (p == RoG) {
            min = FitRoGMin;
            max = FitRoGMax;
        } else if (p == RoV) {
            min = FitRoVMin;
            max = FitRoVMax;
        } else if (!isCoefficient(p)) {
            continue;
        }
        // Begin and end are held to the limits, both bounds included; the step in column 3 is left
        // to checkSteps(). The first offending cell is selected before the message, and the search
        // stops there.
        for (int c = 1; c <= 2; ++c) {
            const double v = num::parseOr(cell(row, c), 0);
            if (v >= min && v <= max) continue;
            selectCell(row, c);
            const QString head = QStringLiteral("Ошибка. Для параметра \"%1\" допускаются значения ").arg(cell(row, 0));
            if (isCoefficient(p)) msg::error(head + QStringLiteral("не менее 1."));
            else msg::error(head + allowedOf(p) + QStringLiteral("."));
            return false;
        }
    }
    return true;
}

void TParamFrm::accept()
{
    // checkNumbers() comes first so that the later checks read real numbers, and a failed check
    // keeps the following ones from running. The button's state is tested because this slot can
    // also be called without the button.
    if (!btnOK->isEnabled() || !checkNumbers() || !checkLimits() || !checkSteps()) return;
    QDialog::accept();
}

void TParamFrm::btnSaveClick()
{
    if (EditR->text().isEmpty()) {
        EditR->setFocus();
        msg::error(QStringLiteral("Ошибка. Введите требуемое сопротивление заземляющего устройства."));
        return;
    }
    if (!rowNamed(0)) {
        StringGrid1->setFocus();
        msg::error(QStringLiteral("Ошибка. Введите хотя бы один параметр подбора."));
        return;
    }
    if (!checkNumbers() || !checkSteps()) return;
    const double r = target();
    const std::vector<FitRange> rows = ranges();
    savename::askAndWrite(QStringLiteral("Введите наименование подбора."), QStringLiteral("Наименование подбора:"),
                          QStringLiteral("Подбор 1"), QStringLiteral("Набор параметров подбора"), SavedPodborSet,
                          [r, &rows](const QString& name, savename::Answered& answered) {
                              // On failure the error text is shown unless answered.met is set, and
                              // false is returned. The rows are captured by reference, so the
                              // callback has to run before btnSaveClick() returns.
                              QString error;
                              if (SavePodborSet(name, r, rows, &error, &answered)) return true;
                              if (!answered.met)
                                  msg::error(QStringLiteral("Ошибка. Набор параметров подбора не сохранен.\n") + error);
                              return false;
                          });
}

void TParamFrm::btnLoadClick()
{
    TPodborFm* podbor = PodborFm();
    podbor->Table1->open();
    podbor->Table2->open();
    // The set taken as the list showed it, with its rows (hist::HoldForLoad).
    if (podbor->exec() == QDialog::Accepted && !podbor->Table1->isEmpty() && hist::HoldForLoad(podbor->Table1)) {
        NotePodborSetOpened();
        EditR->setText(podbor->Table1->asString(QStringLiteral("R")));
        DbTable* rows = podbor->Table2;
        StringGrid1->clearContents();
        // One row stays even for a set without rows, as rowNamed(0) and setCurrentCell(0, 0)
        // address row 0.
        StringGrid1->setRowCount(std::max(1, rows->recordCount()));
        // Starts full and loses each loaded name, so fillList() offers just what the grid does not
        // already hold.
        QStringList names = AllParams();
        int row = 0;
        for (rows->first(); !rows->eof(); rows->next(), ++row) {
            const QString name = rows->asString(QStringLiteral("Param"));
            setCell(row, 0, name);
            setCell(row, 1, rows->asString(QStringLiteral("BValue")));
            setCell(row, 2, rows->asString(QStringLiteral("EValue")));
            setCell(row, 3, rows->asString(QStringLiteral("Shag")));
            names.removeAll(name);
        }
        StringGrid1->setCurrentCell(0, 0);
        fillList(names);
        refreshInfo();
        UpdateButtons();
    }
    // Reached after Cancel as well, so the tables opened above are closed either way.
    podbor->Table2->close();
    podbor->Table1->close();
}
