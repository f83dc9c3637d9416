#include "ParamUnt.h"

#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "Param1Fm.h"
#include "ParamGridKeys.h"
#include "PodborFm.h"
#include "SpinStep.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

double FitRoVMax = 0, FitRoVMin = 0, FitRoGMax = 0, FitRoGMin = 0;
int FitNvMin = 0, FitNvMax = 0;
QString FitRazm;

namespace {

constexpr int kHelpContext = 34;

TParamFrm* instance = nullptr;

// The seven parameters, in the order of the offer.
enum Param { KoefV, RoV, LengthV, Distance, CountV, KoefG, RoG, ParamCount, None = -1 };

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
    switch (p) {
    case KoefV: return {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0,1")};
    case RoV: return {num::general(FitRoVMax), num::general(FitRoVMin), QStringLiteral("1")};
    case LengthV: return {QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("1")};
    case Distance: return {QStringLiteral("2"), QStringLiteral("18"), QStringLiteral("1")};
    case CountV: return {QString::number(FitNvMin), QString::number(FitNvMax), QStringLiteral("1")};
    case KoefG: return {QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("0,1")};
    case RoG: return {num::general(FitRoGMax), num::general(FitRoGMin), QStringLiteral("1")};
    default: return {{}, {}, {}};
    }
}

QString range(const QString& min, const QString& max) { return min + QStringLiteral("..") + max; }

QString allowedOf(Param p)
{
    switch (p) {
    case RoV: return range(num::general(FitRoVMin), num::general(FitRoVMax));
    case CountV: return range(QString::number(FitNvMin), QString::number(FitNvMax));
    case RoG: return range(num::general(FitRoGMin), num::general(FitRoGMax));
    case KoefV:
    case KoefG: return QStringLiteral("не менее 1");
    default: return QStringLiteral("больше 0");
    }
}

QString recommendationOf(Param p)
{
    return p == LengthV || p == Distance || p == CountV ? QStringLiteral("начальное значение меньше конечного.")
                                                        : QStringLiteral("начальное значение больше конечного.");
}

QLabel* label(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

QPushButton* button(const QString& text, const QString& name, QWidget* parent, const QString& hint = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

QString numberError(const QString& text)
{
    return QStringLiteral("Ошибка. \"%1\" - недопустимое числовое значение.").arg(text);
}

}  // namespace

TParamFrm* ParamFrm() { return dlg::ensure(instance); }

QStringList TParamFrm::AllParams()
{
    QStringList names;
    for (int p = 0; p < ParamCount; ++p) names << nameOf(Param(p));
    return names;
}

TParamFrm::TParamFrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ParamFrm"));
    setWindowTitle(QStringLiteral("Параметры подбора."));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    EditR = new QLineEdit(QStringLiteral("4"), this);
    EditR->setObjectName(QStringLiteral("EditR"));
    InstallFloatKeyFilter(EditR);
    TSpinButton* btnR1 = MakeSpin(this, QStringLiteral("btnR1"), EditR, 1);
    TSpinButton* btnR01 = MakeSpin(this, QStringLiteral("btnR01"), EditR, 0.1);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(
        QStringLiteral("Вызов диалога \"Предельно допустимые сопротивления заземляющих устройств\""));

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSortingEnabled(true);

    StringGrid1 = new QTableWidget(1, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Параметр"), QStringLiteral("Начало"), QStringLiteral("Конец"), QStringLiteral("Шаг")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    const int widths[] = {315, 45, 40, 36};
    for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    StringGrid1->installEventFilter(this);
    StringGrid1->setItemDelegate(
        new ParamGridDelegate([this](int row) { return isInteger(paramOf(cell(row, 0))); }, StringGrid1));

    btnAdd = button(QStringLiteral(">"), QStringLiteral("btnAdd"), this,
                    QStringLiteral("Добавить параметр в таблицу \"Выбранные параметры\""));
    btnDelete = button(QStringLiteral("<"), QStringLiteral("btnDelete"), this,
                       QStringLiteral("Удалить параметр из таблицы \"Выбранные параметры\""));
    btnUp = button(QStringLiteral("↑"), QStringLiteral("btnUp"), this, QStringLiteral("Переместить параметр на строку вверх"));
    btnDown = button(QStringLiteral("↓"), QStringLiteral("btnDown"), this,
                     QStringLiteral("Переместить параметр на строку вниз"));
    lblAllowChar = label({}, this, QStringLiteral("lblAllowChar"));
    lblDiapazon = label({}, this, QStringLiteral("lblDiapazon"));
    lblRecom = label({}, this, QStringLiteral("lblRecom"));
    btnSave = button(QStringLiteral("Сохранить..."), QStringLiteral("btnSave"), this);
    btnLoad = button(QStringLiteral("Загрузить..."), QStringLiteral("btnLoad"), this);
    btnOK = button(QStringLiteral("OK"), QStringLiteral("btnOK"), this);
    btnCancel = button(QStringLiteral("Отмена"), QStringLiteral("btnCancel"), this);
    btnHelp = button(QStringLiteral("Справка..."), QStringLiteral("btnHelp"), this);

    auto* top = new QHBoxLayout;
    top->addWidget(label(QStringLiteral("Требуемое значение сопротивления заземляющего устройства:"), this));
    top->addWidget(EditR);
    top->addWidget(btnR1);
    top->addWidget(btnR01);
    top->addWidget(SpeedButton2);
    auto* moves = new QVBoxLayout;
    for (QPushButton* b : {btnAdd, btnDelete, btnUp, btnDown}) moves->addWidget(b);
    moves->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(label(QStringLiteral("Исходные параметры."), this));
    left->addWidget(ListBox1);
    auto* right = new QVBoxLayout;
    right->addWidget(label(QStringLiteral("Выбранные параметры."), this));
    right->addWidget(StringGrid1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 2);
    lists->addLayout(moves);
    lists->addLayout(right, 3);

    auto* note = new QGroupBox(QStringLiteral("Примечание."), this);
    auto* noteLayout = new QVBoxLayout(note);
    for (const char* t : {"Начало - начальное значение параметра.", "Конец - конечное значение параметра.",
                          "Шаг - шаг изменения значения параметра."})
        noteLayout->addWidget(label(QString::fromUtf8(t), note));
    auto* info = new QGroupBox(QStringLiteral("Внимание!"), this);
    auto* infoLayout = new QGridLayout(info);
    infoLayout->addWidget(label(QStringLiteral("Допустимые символы:"), info), 0, 0);
    infoLayout->addWidget(lblAllowChar, 0, 1);
    infoLayout->addWidget(label(QStringLiteral("Допустимые значения:"), info), 1, 0);
    infoLayout->addWidget(lblDiapazon, 1, 1);
    infoLayout->addWidget(label(QStringLiteral("Рекомендация:"), info), 2, 0);
    infoLayout->addWidget(lblRecom, 2, 1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(note);
    panels->addWidget(info, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSave);
    buttons->addWidget(btnLoad);
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    resize(1000, 440);

    connect(btnAdd, &QPushButton::clicked, this, &TParamFrm::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &TParamFrm::btnDeleteClick);
    connect(btnUp, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(btnSave, &QPushButton::clicked, this, &TParamFrm::btnSaveClick);
    connect(btnLoad, &QPushButton::clicked, this, &TParamFrm::btnLoadClick);
    connect(btnOK, &QPushButton::clicked, this, &TParamFrm::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TParamFrm::reject);
    help::bind(this, kHelpContext, btnHelp);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (!TParam1Fm::allowedResistanceDialog) return;
        if (const auto rdop = TParam1Fm::allowedResistanceDialog(this)) EditR->setText(*rdop);
    });
    connect(EditR, &QLineEdit::textChanged, this, &TParamFrm::UpdateButtons);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TParamFrm::UpdateButtons);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        refreshInfo();
        UpdateButtons();
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TParamFrm::refreshInfo);
    resetChoice();
}

QString TParamFrm::cell(int row, int column) const
{
    const QTableWidgetItem* item = StringGrid1->item(row, column);
    return item ? item->text() : QString();
}

void TParamFrm::setCell(int row, int column, const QString& text)
{
    QTableWidgetItem* item = StringGrid1->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(row, column, item);
    }
    item->setText(text);
}

void TParamFrm::selectCell(int row, int column)
{
    StringGrid1->setCurrentCell(row, column);
    StringGrid1->setFocus();
}

int TParamFrm::namedRows() const
{
    int n = 0;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) n += rowNamed(row);
    return n;
}

void TParamFrm::showEvent(QShowEvent* event)
{
    resetChoice();
    QDialog::showEvent(event);
}

void TParamFrm::fillList(const QStringList& names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
    ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
}

void TParamFrm::resetChoice()
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    StringGrid1->setCurrentCell(0, 0);
    QStringList offered = AllParams();
    if (FitRazm == u"ряды") offered.removeAll(nameOf(CountV));
    fillList(offered);
    lblAllowChar->clear();
    lblDiapazon->clear();
    lblRecom->clear();
    UpdateButtons();
}

void TParamFrm::UpdateButtons()
{
    const int row = StringGrid1->currentRow();
    const int last = StringGrid1->rowCount() - 1;
    btnAdd->setEnabled(ListBox1->currentItem() != nullptr);
    btnDelete->setEnabled(rowNamed(0));
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row < last);
    btnOK->setEnabled(rowNamed(0) && !EditR->text().isEmpty());
}

void TParamFrm::btnAddClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const QString name = item->text();
    int row = 0;
    if (rowNamed(0)) {
        row = StringGrid1->rowCount();
        StringGrid1->insertRow(row);
    }
    const QStringList defaults = defaultsOf(paramOf(name));
    setCell(row, 0, name);
    for (int c = 1; c <= 3; ++c) setCell(row, c, defaults[c - 1]);
    const int index = ListBox1->currentRow();
    delete ListBox1->takeItem(index);
    ListBox1->setCurrentRow(std::min(index, ListBox1->count() - 1));
    StringGrid1->setCurrentCell(row, 0);
    refreshInfo();
    UpdateButtons();
}

void TParamFrm::btnDeleteClick()
{
    if (!rowNamed(0)) return;
    const int row = std::max(0, StringGrid1->currentRow());
    const QString name = cell(row, 0);
    if (!name.isEmpty()) {
        ListBox1->addItem(name);
        ListBox1->setCurrentItem(ListBox1->findItems(name, Qt::MatchExactly).value(0));
    }
    if (StringGrid1->rowCount() >= 2) {
        StringGrid1->removeRow(row);
    } else {
        for (int c = 0; c < 4; ++c) setCell(row, c, {});
    }
    StringGrid1->setCurrentCell(std::min(row, StringGrid1->rowCount() - 1), 0);
    refreshInfo();
    UpdateButtons();
}

void TParamFrm::moveRow(int delta)
{
    const int row = StringGrid1->currentRow();
    const int other = row + delta;
    if (row < 0 || other < 0 || other >= StringGrid1->rowCount()) return;
    for (int c = 0; c < 4; ++c) {
        const QString a = cell(row, c);
        setCell(row, c, cell(other, c));
        setCell(other, c, a);
    }
    StringGrid1->setCurrentCell(other, StringGrid1->currentColumn());
    UpdateButtons();
}

void TParamFrm::refreshInfo()
{
    const int row = StringGrid1->currentRow(), column = StringGrid1->currentColumn();
    const Param p = row >= 0 ? paramOf(cell(row, 0)) : None;
    if (column < 1 || !rowNamed(0) || p == None) {
        lblAllowChar->clear();
        lblDiapazon->clear();
        lblRecom->clear();
        return;
    }
    lblAllowChar->setText(isInteger(p) ? QStringLiteral("0..9") : QStringLiteral("0..9 и запятая"));
    lblDiapazon->setText(allowedOf(p));
    lblRecom->setText(recommendationOf(p));
}

bool TParamFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == StringGrid1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text().isEmpty() || key->modifiers() & Qt::ControlModifier) return false;  // navigation
        if (!rowNamed(0)) {
            msg::error(QStringLiteral("Добавьте параметр."));
            return true;
        }
        if (StringGrid1->currentColumn() == 0) {
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

long long TParamFrm::CountCombinations() const { return fit::countCombinations(ranges()); }

std::vector<FitRange> TParamFrm::ranges() const
{
    std::vector<FitRange> out;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        if (!rowNamed(row)) continue;
        out.push_back({cell(row, 0), num::parseOr(cell(row, 1), 0), num::parseOr(cell(row, 2), 0),
                       num::parseOr(cell(row, 3), 0)});
    }
    return out;
}

double TParamFrm::target() const { return num::parseOr(EditR->text(), 0); }

bool TParamFrm::checkNumbers()
{
    double value = 0;
    if (!num::tryParse(EditR->text(), value)) {
        EditR->setFocus();
        msg::error(numberError(EditR->text()));
        return false;
    }
    const int rows = StringGrid1->rowCount();
    for (int c = 1; c <= 3; ++c) {
        for (int row = 0; row < rows; ++row) {
            const QString text = cell(row, c);
            if (!num::tryParse(text, value)) {
                selectCell(row, c);
                msg::error(numberError(text));
                return false;
            }
            if (value <= 0) {
                selectCell(row, c);
                msg::error(QStringLiteral("Ошибка. Допускаются значения больше 0."));
                return false;
            }
        }
    }
    return true;
}

bool TParamFrm::checkLimits()
{
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        const Param p = paramOf(cell(row, 0));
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

bool TParamFrm::checkSteps()
{
    // A step that the rounding swallows would never end the loop.
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        if (!rowNamed(row)) continue;
        const FitRange range{cell(row, 0), num::parseOr(cell(row, 1), 0), num::parseOr(cell(row, 2), 0),
                             num::parseOr(cell(row, 3), 0)};
        const QString problem = fit::checkRanges({range});
        if (problem.isEmpty()) continue;
        selectCell(row, 3);
        msg::error(problem);
        return false;
    }
    return true;
}

void TParamFrm::accept()
{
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
    QString name = QStringLiteral("Подбор 1");
    if (!msg::input(QStringLiteral("Введите наименование подбора."), QStringLiteral("Наименование подбора:"), name))
        return;
    QString error;
    if (!SavePodborSet(name, target(), ranges(), &error))
        msg::error(QStringLiteral("Ошибка. Набор параметров подбора не сохранен.\n") + error);
}

void TParamFrm::btnLoadClick()
{
    TPodborFm* podbor = PodborFm();
    podbor->Table1->open();
    podbor->Table2->open();
    if (podbor->exec() == QDialog::Accepted && !podbor->Table1->isEmpty()) {
        EditR->setText(podbor->Table1->asString(QStringLiteral("R")));
        DbTable* rows = podbor->Table2;
        StringGrid1->clearContents();
        StringGrid1->setRowCount(std::max(1, rows->recordCount()));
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
    podbor->Table2->close();
    podbor->Table1->close();
}
