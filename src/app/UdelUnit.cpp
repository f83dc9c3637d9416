/*
 * Builds the soils dialog around the shared P_udel table: a navigator and grid for the rows, and a
 * swatch with edit, copy and paste buttons for the current soil's colour. Table signals run
 * DataSource1DataChange, which paints the swatch from GruntColor. In the other direction the edit
 * and paste buttons go through storeColour, which writes the field and repaints. The swatch's
 * palette holds the shown colour, and the copy button reads it from there into a global buffer
 * that outlives the dialog. An event filter on the grid limits what the use-flag column accepts
 * from the keyboard.
 */
#include "UdelUnit.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "DlgCommon.h"
#include "DrawSettings.h"
#include "HelpWindow.h"
#include "ReloadOnShow.h"
#include "WinColor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

qint64 UdeColourBuffer = -1;
TUdeForm* UdeForm = nullptr;

namespace {

// Looked up again on every call, so the form keeps no table pointer of its own. The result is null
// without a data module, and code that dereferences it has to test it first.
DbTable* soils() { return DataModule1 ? DataModule1->TableUde : nullptr; }

}  // namespace

TUdeForm::TUdeForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UdeForm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Грунты."));
    resize(800, 482);
    DbTable* t = soils();

    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Удельное электрическое сопротивление грунтов, Ом м."), this));
    DBNavigator1 = dlg::navigator(this, QStringLiteral("DBNavigator1"), t);
    top->addWidget(DBNavigator1);
    DBGrid1 = dlg::grid(this, QStringLiteral("DBGrid1"), t);
    if (t) {
        dlg::Column use = dlg::col(QStringLiteral("Vkl"), QStringLiteral("Использовать"), 83);
        use.centered = true;
        // The same two signs are what eventFilter lets the user type in this column, so a change
        // to the list has to be matched there.
        use.pickList = QStringList{QStringLiteral("+"), QStringLiteral("-")};
        use.pickOnly = true;
        dlg::setColumns(DBGrid1, {dlg::col(QStringLiteral("Grunt"), QStringLiteral("Тип грунта"), 326),
                                  dlg::col(QStringLiteral("PMin"), QStringLiteral("Минимум")),
                                  dlg::col(QStringLiteral("PMax"), QStringLiteral("Максимум")),
                                  dlg::col(QStringLiteral("PDefault"), QStringLiteral("Принятое")), use});
    }
    // Key presses bound for the grid reach this form's eventFilter first; without this the use
    // column would take any key.
    DBGrid1->installEventFilter(this);
    top->addWidget(DBGrid1, 1);

    auto* row = new QHBoxLayout;
    row->addWidget(dlg::noteBox(this, {QStringLiteral("Минимум - минимальное удельное сопротивление грунта, Ом м."),
                                       QStringLiteral("Максимум - максимальное удельное сопротивление грунта, Ом м."),
                                       QStringLiteral("Принятое - удельное сопротивление грунта, принятое по умолчанию, Ом м."),
                                       QStringLiteral("Использовать - использование грунта в текущей работе (\"+\" - использовать, \"-\" - не использовать)."),
                                       QStringLiteral("Цвет грунта - цвет, соответствующий грунту на графических схемах.")}),
                   1);
    auto* colourBox = new QGroupBox(QStringLiteral(" Цвет грунта: "), this);
    auto* cl = new QHBoxLayout(colourBox);
    shpColor = new QFrame(colourBox);
    shpColor->setObjectName(QStringLiteral("shpColor"));
    shpColor->setFixedSize(100, 100);
    shpColor->setFrameShape(QFrame::Box);
    // A plain frame does not paint its palette's Window colour by itself, and setSwatch relies on
    // that colour being painted.
    shpColor->setAutoFillBackground(true);
    cl->addWidget(shpColor);
    auto* cb = new QVBoxLayout;
    btnEdit = dlg::button(colourBox, QStringLiteral("btnEdit"), QStringLiteral("Изменить..."));
    btnEdit->setToolTip(QStringLiteral("Вызов диалога для изменения цвета грунта"));
    btnCopy = dlg::button(colourBox, QStringLiteral("btnCopy"), QStringLiteral("Копировать"));
    btnCopy->setToolTip(QStringLiteral("Копировать цвет грунта"));
    btnPaste = dlg::button(colourBox, QStringLiteral("btnPaste"), QStringLiteral("Вставить"));
    btnPaste->setToolTip(QStringLiteral("Вставить цвет грунта"));
    // The buffer may already hold a colour copied in an earlier instance of this dialog, so the
    // button's first state comes from the buffer and is not simply off.
    btnPaste->setEnabled(UdeColourBuffer != -1);
    for (auto* b : {btnEdit, btnCopy, btnPaste}) cb->addWidget(b);
    cl->addLayout(cb);
    row->addWidget(colourBox);
    top->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button1 = dlg::button(this, QStringLiteral("Button1"), QStringLiteral("Закрыть"));
    Button1->setDefault(true);  // Return closes; the colour is changed on purpose only
    Button2 = dlg::button(this, QStringLiteral("Button2"), QStringLiteral("Справка..."));
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    top->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnEdit, &QPushButton::clicked, this, &TUdeForm::btnEditClick);
    connect(btnCopy, &QPushButton::clicked, this, &TUdeForm::btnCopyClick);
    connect(btnPaste, &QPushButton::clicked, this, &TUdeForm::btnPasteClick);
    help::bind(this, 7, Button2);

    // Four table signals share one slot, which ignores their arguments and reads the current
    // record afresh. Moving to another row, a change of rows or state, and a field edit thus all
    // refresh the swatch the same way.
    if (t) {
        for (auto signal : {&DbTable::afterScroll, &DbTable::rowsChanged, &DbTable::stateChanged})
            connect(t, signal, this, &TUdeForm::DataSource1DataChange);
        connect(t, &DbTable::fieldChanged, this, &TUdeForm::DataSource1DataChange);
    }
    // The signals report later changes only, so the row that is current at opening has to be
    // painted by hand.
    DataSource1DataChange();
}

// The Window role of the frame's palette is both what is painted and what swatchColour reads back;
// the two methods have to use the same role.
void TUdeForm::setSwatch(const QColor& c)
{
    QPalette p = shpColor->palette();
    p.setColor(QPalette::Window, c);
    shpColor->setPalette(p);
}

QColor TUdeForm::swatchColour() const { return shpColor->palette().color(QPalette::Window); }

// A record being inserted counts even while the table has no rows yet. With an empty table outside
// Insert the swatch keeps its last colour.
void TUdeForm::DataSource1DataChange()
{
    DbTable* t = soils();
    if (!t || !t->isActive()) return;
    // The colour the drawings give the soil, one stored without a colour among them.
    if (t->state() == DbState::Insert || !t->isEmpty()) setSwatch(draw::storedSoilColor(t->value(QStringLiteral("GruntColor"))));
}

// Puts the table into edit mode only from Browse; a record already being inserted or edited is
// written as it stands. If edit() refuses, neither field nor swatch changes, so the two stay in
// step. Nothing is posted here: the colour joins the other changes of the open record.
void TUdeForm::storeColour(qint64 value)
{
    DbTable* t = soils();
    if (!t || !t->isActive()) return;
    if (t->state() == DbState::Browse && !t->edit()) return;
    t->setFieldValue(QStringLiteral("GruntColor"), value);
    setSwatch(draw::storedSoilColor(value));
}

void TUdeForm::btnEditClick()
{
    // The same variable carries the dialog's starting colour in and the user's choice out; a
    // cancelled dialog stores nothing.
    QColor c = swatchColour();
    if (dlg::chooseColour(this, c)) storeColour(wincolor::fromColor(c));
}

void TUdeForm::btnCopyClick()
{
    // Copies the colour on show, not the field, so a soil stored without a colour hands on the one
    // the drawings give it.
    UdeColourBuffer = wincolor::fromColor(swatchColour());
    btnPaste->setEnabled(true);
}

void TUdeForm::btnPasteClick()
{
    if (UdeColourBuffer != -1) storeColour(UdeColourBuffer);
}

// Opens the topic number that the constructor binds to Button2; the two have to stay equal.
void TUdeForm::Button2Click() { help::showContext(7); }

// Narrows typing in the use column to plus and minus. Returning false hands the key on to the
// grid, returning true consumes it, and events outside that column go to the base class.
bool TUdeForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && dlg::columnOf(DBGrid1, QStringLiteral("Vkl")) >= 0) {
        DbTable* t = soils();
        // Translates the field into the model's column, which is what currentIndex() reports.
        // Without a table it is -1, and the vkl >= 0 test below then also guards the later use of
        // t.
        const int vkl = t ? DBGrid1->tableModel()->columnOfField(t->fieldIndex(QStringLiteral("Vkl"))) : -1;
        if (DBGrid1->currentIndex().column() == vkl && vkl >= 0) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End:
            case Qt::Key_Home: case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
            case Qt::Key_F2: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
                return false;
            case Qt::Key_Plus: case Qt::Key_Minus:
                // Writes the sign straight into the record without opening a cell editor. The key
                // is consumed even if edit() refuses, so the sign cannot reach the grid as
                // ordinary typing.
                if (t->edit()) t->setFieldText(QStringLiteral("Vkl"), key->text().isEmpty() ? QStringLiteral("+") : key->text());
                return true;
            default: return true;  // every other key is swallowed in this column
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
