/*
 * Shows a check list of sizes in a chosen number of columns and gives back the ticked ones. The
 * caller fills the list with setItems and reads checkedItems afterwards; the format line is worked
 * out from the construction's name each time the dialog is shown. OK is enabled only while
 * something is ticked, so each path that changes ticks ends in updateOk. The column count lives in
 * columns_ and is applied again whenever the items or the list's width change.
 */
#include "SelRazUn.h"

#include "DlgCommon.h"
#include "FieldChecks.h"
#include "NumberSpin.h"
#include "HelpWindow.h"
#include "Messages.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

TSelRazFm* SelRazFm = nullptr;

namespace {

const int kMinColumns = 1;
const int kMaxColumns = 10;

QString rangeMessage()
{
    return QStringLiteral("Ошибка. Количество колонок должно быть в пределах от %1 до %2.").arg(kMinColumns).arg(kMaxColumns);
}

}  // namespace

TSelRazFm::TSelRazFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SelRazFm"));
    setWindowTitle(QStringLiteral("Выбор размеров заземлителя."));
    resize(480, 460);

    auto* top = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Конструкция:"), this), 0, 0);
    EditMaterial = new QLineEdit(this);
    EditMaterial->setObjectName(QStringLiteral("EditMaterial"));
    EditMaterial->setReadOnly(true);
    g->addWidget(EditMaterial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Формат данных:"), this), 1, 0);
    EditFormaData = new QLineEdit(this);
    EditFormaData->setObjectName(QStringLiteral("EditFormaData"));
    EditFormaData->setReadOnly(true);
    g->addWidget(EditFormaData, 1, 1);
    top->addLayout(g);
    top->addWidget(new QLabel(QStringLiteral("Размеры заземлителя."), this));
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // Filling downwards with wrapping is what makes columns; Adjust lays the items out again when
    // the list is resized.
    CheckListBox1->setFlow(QListView::TopToBottom);
    CheckListBox1->setWrapping(true);
    CheckListBox1->setResizeMode(QListView::Adjust);
    top->addWidget(CheckListBox1, 1);
    auto* kol = new QHBoxLayout;
    kol->addWidget(new QLabel(QStringLiteral("Количество колонок, шт.:"), this));
    SpinKol = new TNumberSpin(this);
    SpinKol->setObjectName(QStringLiteral("SpinKol"));
    SpinKol->setRange(kMinColumns, kMaxColumns);
    // Set before textChanged is connected, so SpinKolChange does not run on a half-built dialog.
    SpinKol->setValue(2);
    InstallIntegerKeyFilter(SpinKol);
    kol->addWidget(SpinKol);
    kol->addStretch();
    top->addLayout(kol);

    auto* buttons = new QHBoxLayout;
    btnAll = dlg::button(this, QStringLiteral("btnAll"), QStringLiteral("Все"));
    btnNothing = dlg::button(this, QStringLiteral("btnNothing"), QStringLiteral("Ничего"));
    btnInvert = dlg::button(this, QStringLiteral("btnInvert"), QStringLiteral("Обратить"));
    btnOK = dlg::button(this, QStringLiteral("btnOK"), QStringLiteral("ОК"));
    btnOK->setDefault(true);
    btnCancel = dlg::button(this, QStringLiteral("btnCancel"), QStringLiteral("Отмена"));
    Button3 = dlg::button(this, QStringLiteral("Button3"), QStringLiteral("Справка..."));
    for (auto* b : {btnAll, btnNothing, btnInvert}) buttons->addWidget(b);
    buttons->addStretch();
    for (auto* b : {btnOK, btnCancel, Button3}) buttons->addWidget(b);
    top->addLayout(buttons);

    connect(btnAll, &QPushButton::clicked, this, &TSelRazFm::btnAllClick);
    connect(btnNothing, &QPushButton::clicked, this, &TSelRazFm::btnNothingClick);
    connect(btnInvert, &QPushButton::clicked, this, &TSelRazFm::btnInvertClick);
    // Three outcomes: a usable count closes the dialog, an empty field is left to CheckSpinCount,
    // and other text gets the range message with the focus put back in the field. In the last case
    // the dialog stays open.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // The columns are those the count shows: a count out of the range is said again, not taken.
        int n = 0;
        if (SpinCount(SpinKol, n)) accept();
        else if (SpinKol->cleanText().isEmpty()) CheckSpinCount(SpinKol, true);
        else {
            msg::error(rangeMessage());
            FocusField(SpinKol);
        }
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckListBox1, &QListWidget::itemChanged, this, &TSelRazFm::CheckListBox1Click);
    // The text is watched, not the value, because an empty or out-of-range entry has to be seen as
    // typed.
    connect(SpinKol, &QSpinBox::textChanged, this, &TSelRazFm::SpinKolChange);
    help::bind(this, 59, Button3);
    // The columns share the list's width as it is laid out, not as it was when built.
    CheckListBox1->viewport()->installEventFilter(this);
    setColumnsCount(2);
}

// The tests run in order and a later match replaces an earlier one. Most look for a word inside
// the name, so "сталь круглая оцинкованная" and "медь круглая" both give the outer diameter; the
// square and tubular steels must match whole. "трубы для трубопроводов" matches none and keeps
// `previous`.
QString TSelRazFm::formatLine(const QString& construction, const QString& previous)
{
    QString line = previous;
    if (construction.contains(QStringLiteral("угловая")))
        line = QStringLiteral("\"ширина полки\" х \"ширина полки\" х \"толщина полки\", м");
    if (construction == u"сталь квадратная") line = QStringLiteral("\"сторона квадрата\", м");
    if (construction.contains(QStringLiteral("круглая"))) line = QStringLiteral("\"внешний диаметр\", м");
    if (construction == u"сталь трубчатая") line = QStringLiteral("\"внешний диаметр\", м");
    if (construction.contains(QStringLiteral("полосовая")))
        line = QStringLiteral("\"ширина полосы\" х \"толщина полосы\", м");
    return line;
}

void TSelRazFm::setItems(const QStringList& sizes, const QStringList& checked)
{
    // Without the block each new item would run updateOk through itemChanged; it is called once at
    // the end instead.
    QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    for (const QString& s : sizes) {
        auto* item = new QListWidgetItem(s, CheckListBox1);
        // Left without the selectable flag: a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Ticks are matched by exact text, so an entry of `checked` that is not among `sizes` is
        // dropped.
        item->setCheckState(checked.contains(s) ? Qt::Checked : Qt::Unchecked);
    }
    // The widest item may have changed with the new sizes, so the grid is worked out again for the
    // same count.
    setColumnsCount(columns_);
    updateOk();
}

// The answer follows the order of the list, not the order in which the user ticked.
QStringList TSelRazFm::checkedItems() const
{
    QStringList out;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) out << CheckListBox1->item(i)->text();
    return out;
}

void TSelRazFm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // does not count as a new opening.
    if (!e->spontaneous()) FormActivate();
}

void TSelRazFm::FormActivate()
{
    // The line now shown is passed as `previous`, so an unknown construction leaves it as it is.
    EditFormaData->setText(formatLine(EditMaterial->text(), EditFormaData->text()));
    updateOk();
}

void TSelRazFm::updateOk() { btnOK->setEnabled(!checkedItems().isEmpty()); }

void TSelRazFm::btnAllClick()
{
    // As in setItems, one updateOk after the loop replaces a call for each item.
    QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Checked);
    updateOk();
}

void TSelRazFm::btnNothingClick()
{
    QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
    updateOk();
}

void TSelRazFm::btnInvertClick()
{
    QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* item = CheckListBox1->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    updateOk();
}

void TSelRazFm::CheckListBox1Click() { updateOk(); }

// `n` divides the width and must not be zero; the callers pass 2, a typed count already checked
// against 1 to 10, or the count kept from before.
void TSelRazFm::setColumnsCount(int n)
{
    // Items flow top to bottom; the list's width is shared among `n` columns, but a column is
    // never narrower than its widest size with the check box: more columns than fit scroll.
    columns_ = n;
    const int rowHeight = CheckListBox1->fontMetrics().height() + 4;
    // With a viewport 444 wide and 4 columns the share is 110. If the widest size needs 90 the
    // columns are 110 wide; if it needs 130 they are 130, and the fourth is reached by scrolling.
    const int share = (CheckListBox1->viewport()->width() - 4) / n;
    const int widest = CheckListBox1->count() > 0 ? CheckListBox1->sizeHintForColumn(0) + 4 : 0;
    const QSize grid(std::max({40, share, widest}), rowHeight);
    // A new grid lays the items out again, which can show or hide a scroll bar and so resize the
    // viewport, and that comes back here through eventFilter. Leaving an equal grid alone ends the
    // circle.
    if (CheckListBox1->gridSize() != grid) CheckListBox1->setGridSize(grid);
}

void TSelRazFm::SpinKolChange()
{
    const QString text = SpinKol->cleanText();
    // An empty field is a usual moment of typing: nothing is said and the columns stay.
    if (text.isEmpty()) return;
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) return;
    // Typing 11 brings the message, and the list keeps the columns it had.
    if (n < kMinColumns || n > kMaxColumns) {
        msg::error(rangeMessage());
        return;
    }
    setColumnsCount(n);
}

bool TSelRazFm::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the resize still goes on to the viewport, whose width is already the new one
    // here.
    if (watched == CheckListBox1->viewport() && event->type() == QEvent::Resize) setColumnsCount(columns_);
    return QDialog::eventFilter(watched, event);
}

void TSelRazFm::Button3Click() { help::showContext(59); }
