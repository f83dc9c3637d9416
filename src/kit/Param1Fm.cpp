#include "Param1Fm.h"

#include "HelpWindow.h"
#include "InputChecks.h"
#include "Messages.h"
#include "NumText.h"
#include "ParamGridKeys.h"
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

QStringList FitParamList;

namespace {

constexpr int kHelpContext = 34;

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

}  // namespace

TParam1Fm* Param1Fm()
{
    static TParam1Fm* dialog = new TParam1Fm;
    return dialog;
}

TParam1Fm::TParam1Fm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Param1Fm"));
    setWindowTitle(QStringLiteral("Параметры подбора."));

    EditR = new QLineEdit(QStringLiteral("4"), this);
    EditR->setObjectName(QStringLiteral("EditR"));
    InstallFloatKeyFilter(EditR);
    BindFloatExitCheck(EditR);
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
    StringGrid1->setItemDelegate(new ParamGridDelegate(
        [this](int row) { return paramIndex(cell(row, 0)) >= 0 && FitParamList[paramIndex(cell(row, 0)) + 4] == "integer"; },
        StringGrid1));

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
    btnOK = button(QStringLiteral("OK"), QStringLiteral("btnOK"), this);
    btnCancel = button(QStringLiteral("Отмена"), QStringLiteral("btnCancel"), this);
    btnHelp = button(QStringLiteral("Справка..."), QStringLiteral("btnHelp"), this);

    // Layout.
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
    lists->addLayout(left, 1);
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
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnHelp}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(btnAdd, &QPushButton::clicked, this, &TParam1Fm::btnAddClick);
    connect(btnDelete, &QPushButton::clicked, this, &TParam1Fm::btnDeleteClick);
    connect(btnUp, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(btnDown, &QPushButton::clicked, this, [this] { moveRow(1); });
    connect(btnOK, &QPushButton::clicked, this, &TParam1Fm::accept);
    connect(btnCancel, &QPushButton::clicked, this, &TParam1Fm::reject);
    help::bind(this, kHelpContext, btnHelp);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (!allowedResistanceDialog) return;
        if (const auto rdop = allowedResistanceDialog(this)) EditR->setText(*rdop);
    });
    connect(EditR, &QLineEdit::textChanged, this, &TParam1Fm::UpdateButtons);
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TParam1Fm::UpdateButtons);
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this] {
        refreshInfo();
        UpdateButtons();
    });
    connect(StringGrid1, &QTableWidget::cellClicked, this, &TParam1Fm::refreshInfo);
    resetChoice();
}

void TParam1Fm::AddFitParam(const QString& name, const QString& begin, const QString& end, const QString& step,
                            const QString& type, const QString& minimum, const QString& maximum,
                            const QString& recommendation)
{
    FitParamList << name << begin << end << step << type << minimum << maximum << recommendation;
}

QString TParam1Fm::cell(int row, int column) const
{
    const QTableWidgetItem* item = StringGrid1->item(row, column);
    return item ? item->text() : QString();
}

void TParam1Fm::setCell(int row, int column, const QString& text)
{
    QTableWidgetItem* item = StringGrid1->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(row, column, item);
    }
    item->setText(text);
}

void TParam1Fm::selectCell(int row, int column)
{
    StringGrid1->setCurrentCell(row, column);
    StringGrid1->setFocus();
}

int TParam1Fm::paramIndex(const QString& name) const
{
    for (qsizetype i = 0; i + 7 < FitParamList.size(); i += 8)
        if (FitParamList[i] == name) return int(i);
    return -1;
}

void TParam1Fm::showEvent(QShowEvent* event)
{
    resetChoice();
    QDialog::showEvent(event);
}

void TParam1Fm::resetChoice()
{
    StringGrid1->clearContents();
    StringGrid1->setRowCount(1);
    StringGrid1->setCurrentCell(0, 0);
    ListBox1->clear();
    for (qsizetype i = 0; i + 7 < FitParamList.size(); i += 8) ListBox1->addItem(FitParamList[i]);
    ListBox1->setCurrentRow(ListBox1->count() > 0 ? 0 : -1);
    lblAllowChar->clear();
    lblDiapazon->clear();
    lblRecom->clear();
    UpdateButtons();
}

void TParam1Fm::UpdateButtons()
{
    const int row = StringGrid1->currentRow();
    const int last = StringGrid1->rowCount() - 1;
    btnAdd->setEnabled(ListBox1->currentItem() != nullptr);
    btnDelete->setEnabled(rowNamed(0));
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row < last);
    btnOK->setEnabled(rowNamed(0) && !EditR->text().isEmpty());
}

void TParam1Fm::btnAddClick()
{
    QListWidgetItem* item = ListBox1->currentItem();
    if (!item) return;
    const QString name = item->text();
    int row = 0;
    if (rowNamed(0)) {
        row = StringGrid1->rowCount();
        StringGrid1->insertRow(row);
    }
    const int p = paramIndex(name);
    setCell(row, 0, name);
    for (int c = 1; c <= 3; ++c) setCell(row, c, p >= 0 ? FitParamList[p + c] : QString());
    const int index = ListBox1->currentRow();
    delete ListBox1->takeItem(index);
    ListBox1->setCurrentRow(std::min(index, ListBox1->count() - 1));
    StringGrid1->setCurrentCell(row, 0);
    refreshInfo();
    UpdateButtons();
}

void TParam1Fm::btnDeleteClick()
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

void TParam1Fm::moveRow(int delta)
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

void TParam1Fm::refreshInfo()
{
    const int row = StringGrid1->currentRow(), column = StringGrid1->currentColumn();
    const int p = row >= 0 ? paramIndex(cell(row, 0)) : -1;
    if (column < 1 || p < 0) {
        lblAllowChar->clear();
        lblDiapazon->clear();
        lblRecom->clear();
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

bool TParam1Fm::eventFilter(QObject* watched, QEvent* event)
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

long long TParam1Fm::CountCombinations() const { return fit::countCombinations(ranges()); }

std::vector<FitRange> TParam1Fm::ranges() const
{
    std::vector<FitRange> out;
    for (int row = 0; row < StringGrid1->rowCount(); ++row) {
        if (!rowNamed(row)) continue;
        out.push_back({cell(row, 0), num::parseOr(cell(row, 1), 0), num::parseOr(cell(row, 2), 0),
                       num::parseOr(cell(row, 3), 0)});
    }
    return out;
}

double TParam1Fm::target() const { return num::parseOr(EditR->text(), 0); }

bool TParam1Fm::validate()
{
    double value = 0;
    if (!num::tryParse(EditR->text(), value)) {
        EditR->setFocus();
        msg::error(QStringLiteral("Ошибка. \"%1\" - недопустимое числовое значение.").arg(EditR->text()));
        return false;
    }
    const int rows = StringGrid1->rowCount();
    for (int c = 1; c <= 3; ++c) {
        for (int row = 0; row < rows; ++row) {
            const QString text = cell(row, c);
            if (!num::tryParse(text, value)) {
                selectCell(row, c);
                msg::error(QStringLiteral("Ошибка. \"%1\" - недопустимое числовое значение.").arg(text));
                return false;
            }
            if (value <= 0) {
                selectCell(row, c);
                msg::error(QStringLiteral("Ошибка. Допускаются значения больше 0."));
                return false;
            }
        }
    }
    for (int row = 0; row < rows; ++row) {
        const int p = paramIndex(cell(row, 0));
        if (p < 0) continue;
        const QString& minText = FitParamList[p + 5];
        const QString& maxText = FitParamList[p + 6];
        double min = 0, max = 0;
        const bool hasMin = num::tryParse(minText, min), hasMax = num::tryParse(maxText, max);
        for (int c = 1; c <= 2; ++c) {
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
    // A step that the rounding swallows would never end the loop.
    const std::vector<FitRange> chosen = ranges();
    for (int row = 0; row < int(chosen.size()); ++row) {
        const QString problem = fit::checkRanges({chosen[row]});
        if (problem.isEmpty()) continue;
        selectCell(row, 3);
        msg::error(problem);
        return false;
    }
    return true;
}

void TParam1Fm::accept()
{
    if (!btnOK->isEnabled() || !validate()) return;
    QDialog::accept();
}
