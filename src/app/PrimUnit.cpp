/*
 * Edits the calculation methods' templates and previews them as text mixed with formula pictures.
 * The table's current record feeds the memo; its text is split into lines and marks, and each mark
 * is replaced by the pictures that the calculation form of the same record number binds to it.
 * Changes of the table clear the preview and, in automatic mode, rebuild it once the record is out
 * of editing. A template is checked before the dialog renders it, and closing by any route first
 * tries to store the tables. The rendering works on any scroll box, text and record number it is
 * given.
 */
#include "PrimUnit.h"

#include "DataUnit.h"
#include "DbGrid.h"
#include "DbMemo.h"
#include "DbNavigator.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FormRegistry.h"
#include "HelpWindow.h"
#include "Literature.h"
#include "Messages.h"
#include "MethodTemplate.h"
#include "ReloadOnShow.h"
#include "ScrollBox.h"
#include "TableEdits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QVBoxLayout>

TPrimForm* PrimForm = nullptr;

// Creates the dialog on first use and hands back the same one afterwards.
TPrimForm* primForm() { return dlg::ensure(PrimForm); }

namespace {

// Shared by the template memo and the preview labels, so both show the text in the same type.
QFont methodFont() { return QFont(QStringLiteral("Times New Roman"), 12); }

// Null when there is no data module, so callers have to test it before use.
DbTable* prim() { return DataModule1 ? DataModule1->tblPrim : nullptr; }

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The formula pictures of one mark: the drawers the record binds to mark k (0-based).
const app::MarkDrawers* markDrawers(int record, int k)
{
    const app::CalcForm* form = app::calcFormByRecord(record);
    if (!form || form->marks.empty()) return nullptr;
    // A form with a single set of drawers uses it for every mark, whatever k is. With several
    // sets, k picks one by position: of three sets, k = 2 gives the last and k = 3 gives null.
    if (form->marks.size() == 1) return &form->marks.front();
    return k < int(form->marks.size()) ? &form->marks[k] : nullptr;
}

}  // namespace

void TPrimForm::ClearScrollBox(TScrollBox* box)
{
    if (box) box->clear();
}

// Renders the text as the table holds it, unlike btnPreviewClick, which takes the memo's. With no
// open table or no record it passes an empty text and record 0.
void TPrimForm::RenderMethodText(TScrollBox* box, bool centre)
{
    DbTable* t = prim();
    const bool has = t && t->isActive() && !t->isEmpty();
    RenderText(box, has ? t->asString(QStringLiteral("Prim")) : QString(), has ? t->recNo() : 0, centre);
}

// Lays the items out from top to bottom, y being the running top edge of the next label. The text
// and the record number must belong to the same calculation, since the number alone decides which
// formulas replace the marks.
void TPrimForm::RenderText(TScrollBox* box, const QString& text, int record, bool centre)
{
    if (!box) return;
    box->clear();
    draw::Bitmap bitmap;  // one working bitmap for every mark of the text
    int y = 4;
    // Counts the marks met so far, not the items; it moves on only for forms with several sets of
    // drawers.
    int k = 0;
    const int width = box->clientWidth();

    auto addText = [&](const QString& line) {
        auto* l = new QLabel(line, box->page());
        l->setProperty("methodText", true);  // the method's own words, not a control's caption
        l->setFont(methodFont());
        l->setWordWrap(true);
        l->setAutoFillBackground(true);
        l->setBackgroundRole(QPalette::Base);
        l->setTextFormat(Qt::PlainText);
        // Leaves 35 px of the box's width free beside the text and never goes below 40 px: a
        // client width of 600 gives labels of 565.
        const int w = std::max(40, width - 35);
        // An empty line gets the height of one line of the font, so blank lines in the template
        // stay visible as gaps.
        const int h = line.isEmpty() ? QFontMetrics(l->font()).height() : l->heightForWidth(w);
        l->setGeometry(4, y, w, h);
        // A child added to a parent already on screen stays hidden until it is shown explicitly.
        l->show();
        y += h;
    };
    auto addPicture = [&] {
        auto* p = new QLabel(box->page());
        p->setProperty("methodPicture", true);
        p->setAutoFillBackground(true);
        p->setBackgroundRole(QPalette::Base);
        if (!bitmap.image.isNull()) p->setPixmap(QPixmap::fromImage(bitmap.image));
        // A null image still produces a label, of size 0 by 0, which leaves y unchanged.
        const QSize s = bitmap.image.isNull() ? QSize(0, 0) : bitmap.image.size();
        // Centred, a picture 200 px wide in a 600 px box starts at 200; otherwise it lines up with
        // the text at 4.
        p->setGeometry(centre ? (width - s.width()) / 2 : 4, y, s.width(), s.height());
        p->show();
        y += s.height();
    };

    for (const method::Item& item : method::items(text)) {
        if (!item.isMark) {
            addText(item.text);
            continue;
        }
        const app::CalcForm* form = app::calcFormByRecord(record);
        const bool several = form && form->marks.size() > 1;
        const app::MarkDrawers* drawers = markDrawers(record, k);
        // Advanced after the drawers are looked up, so the first mark uses set 0. It also moves on
        // when no drawer was found, which keeps later marks from shifting.
        if (several) ++k;
        if (!drawers) {  // no drawer: the working bitmap as it stands
            addPicture();
            continue;
        }
        // One mark may stand for several pictures, stacked in the order of its drawers. Each is
        // copied into its label's pixmap before the next drawer runs, so reusing the bitmap does
        // not change pictures already placed.
        for (const app::DrawerRef& ref : *drawers) {
            if (const app::FormulaDrawer d = app::drawer(ref.name))
                d(bitmap, ref.variant);
            else
                bitmap = draw::Bitmap();  // a form not built yet draws nothing
            addPicture();
        }
    }
    // Adds the same 4 px below the last item as the layout left above the first.
    box->finishPage(y + 4);
}

TPrimForm::TPrimForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrimForm"));
    dlg::reloadTablesOnShow(this);
    setWindowTitle(QStringLiteral("Справочник методик расчетов."));
    resize(910, 700);
    setMinimumSize(640, 520);
    setSizeGripEnabled(true);

    auto* root = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(caption(QStringLiteral("Расчеты."), this));
    top->addStretch();
    DBNavigator1 = new DbNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    // Only editing, posting and cancelling are offered: the navigator has no buttons to add or
    // delete calculations, whose record numbers the formula lookup depends on.
    for (int b = 0; b < DbNavigator::ButtonCount; ++b)
        DBNavigator1->setButtonVisible(DbNavigator::Button(b), b == DbNavigator::Cancel || b == DbNavigator::Edit ||
                                                                  b == DbNavigator::Post);
    DBNavigator1->setConfirmDelete(false);
    top->addWidget(DBNavigator1);
    root->addLayout(top);

    DBGrid1 = new DbGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(150);
    root->addWidget(DBGrid1, 2);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Together with the minimum height of 120 on each pane, this keeps the splitter from hiding
    // the template or the preview.
    splitter->setChildrenCollapsible(false);
    auto* upper = new QWidget(splitter);
    upper->setMinimumHeight(120);
    auto* ul = new QVBoxLayout(upper);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->addWidget(caption(QStringLiteral("Шаблон методики расчета."), upper));
    DBMemo1 = new TDBMemo(upper);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setFont(methodFont());
    ul->addWidget(DBMemo1);
    auto* lower = new QWidget(splitter);
    lower->setMinimumHeight(120);
    auto* ll = new QVBoxLayout(lower);
    ll->setContentsMargins(0, 0, 0, 0);
    auto* previewRow = new QHBoxLayout;
    previewRow->addWidget(caption(QStringLiteral("Просмотр методики расчета."), lower));
    previewRow->addSpacing(12);
    btnPreview = new QPushButton(QStringLiteral("Просмотр"), lower);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    previewRow->addWidget(btnPreview);
    chkAutoPreview = new QCheckBox(QStringLiteral("Автоматический просмотр"), lower);
    chkAutoPreview->setObjectName(QStringLiteral("chkAutoPreview"));
    previewRow->addWidget(chkAutoPreview);
    // Read at the moment a preview is rendered; it has no handler of its own here.
    chkAlignFormula = new QCheckBox(QStringLiteral("Выравнивание формул по центру"), lower);
    chkAlignFormula->setObjectName(QStringLiteral("chkAlignFormula"));
    previewRow->addWidget(chkAlignFormula);
    previewRow->addStretch();
    ll->addLayout(previewRow);
    ScrollBox1 = new TScrollBox(lower);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ll->addWidget(ScrollBox1);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setSizes({200, 260});
    root->addWidget(splitter, 5);

    auto* literRow = new QHBoxLayout;
    literRow->addWidget(caption(QStringLiteral("Используемая литература."), this));
    DBNavigator2 = new DbNavigator(this);
    DBNavigator2->setObjectName(QStringLiteral("DBNavigator2"));
    dlg::setupNavigator(DBNavigator2);
    literRow->addWidget(DBNavigator2);
    literRow->addStretch();
    root->addLayout(literRow);
    DBGrid2 = new DbGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(90);
    DBGrid2->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    DBGrid2->installEventFilter(this);
    root->addWidget(DBGrid2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    Button4 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setToolTip(QStringLiteral("Закрыть форму"));
    Button4->setStatusTip(Button4->toolTip());
    Button5 = new QPushButton(QStringLiteral("Справка..."), this);
    Button5->setObjectName(QStringLiteral("Button5"));
    buttons->addWidget(Button4);
    buttons->addWidget(Button5);
    root->addLayout(buttons);

    // Binding comes after all widgets exist, because the handler connected below reads the memo,
    // the check boxes and the preview button. Without the table the dialog is still built, with
    // its upper grid and memo unbound.
    if (DbTable* t = prim()) {
        DBGrid1->setTable(t);
        dlg::Column name, file;
        name.field = QStringLiteral("MenuName");
        name.title = QStringLiteral("Наименование расчета");
        name.width = 560;
        name.fillsRoom = true;  // the calculations' names take the width the window opens with
        file.field = QStringLiteral("FileName");
        file.title = QStringLiteral("Файл графической подсказки");
        file.width = 200;
        dlg::setColumns(DBGrid1, {name, file});
        DBNavigator1->setTable(t);
        DBMemo1->setField(t, QStringLiteral("Prim"));
        // Moving to another record, storing, cancelling, row changes and state changes all lead to
        // the same refresh. The braced list can hold only signals of one pointer type;
        // fieldChanged is connected separately.
        for (auto signal : {&DbTable::afterScroll, &DbTable::afterPost, &DbTable::afterCancel, &DbTable::rowsChanged,
                            &DbTable::stateChanged})
            connect(t, signal, this, &TPrimForm::DataSource1DataChange);
        connect(t, &DbTable::fieldChanged, this, &TPrimForm::DataSource1DataChange);
    }
    if (DataModule1 && DataModule1->tblPrim1) {
        DBGrid2->setTable(DataModule1->tblPrim1);
        dlg::Column book;
        book.field = QStringLiteral("BookName");
        book.title = QStringLiteral("Наименование литературы");
        book.width = 820;
        book.fillsRoom = true;  // the window opens as wide as the books ask (showEvent)
        book.pickList = literature::pickListBooks();
        book.dropDownRows = 21;
        book.pickOnly = true;
        dlg::setColumns(DBGrid2, {book});
        // Where the screen is narrower than a book's name, the name wraps into its row.
        DBGrid2->setWordWrap(true);
        DBGrid2->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        DBNavigator2->setTable(DataModule1->tblPrim1);
    }

    connect(btnPreview, &QPushButton::clicked, this, &TPrimForm::btnPreviewClick);
    connect(chkAutoPreview, &QCheckBox::toggled, this, &TPrimForm::chkAutoPreviewClick);
    connect(Button4, &QPushButton::clicked, this, &QDialog::close);
    help::bind(this, 407, Button5);

    // Centres the dialog within the screen area left free by panels: at 910 by 700 on a free area
    // of 1920 by 1040 starting at 0,0, it moves to 505,170.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // Sets the first state by hand, since the record the table already stands on gives no signal.
    DataSource1DataChange();
}

void TPrimForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not undo a size the user has chosen. Without a model there is no column to measure.
    if (event->spontaneous() || !DBGrid2->model()) return;
    // The books read whole as far as the screen has the room: any book a calculation may name,
    // not only those of the record shown (they ended "- 3-е изд., ..." with the screen unused).
    const int column = dlg::columnOf(DBGrid2, QStringLiteral("BookName"));
    if (column < 0) return;
    const QFontMetrics fm(DBGrid2->font());
    // Room around the text in a cell: the style's focus margin plus 1 on both sides, and 4 px to
    // spare. A style margin of 2 gives 10.
    const int margins = 2 * (DBGrid2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, DBGrid2) + 1) + 4;
    int widest = 0;
    for (const QString& book : literature::pickListBooks()) widest = std::max(widest, fm.horizontalAdvance(book) + margins);
    // The header call turns a visual position into the logical index that the widening takes.
    dlg::openWideForNames(this, DBGrid2, DBGrid2->horizontalHeader()->logicalIndex(column), widest);
    // And as the calculations' names ask, where they ask more.
    dlg::openWideForNames(this, DBGrid1);
}

void TPrimForm::ClearPreview() { ClearScrollBox(ScrollBox1); }

// Checks what the memo shows, saved or not, against the marks expected for the current record. On
// failure it selects the offending line and then shows the message, so callers need only stop on
// false.
bool TPrimForm::CheckTemplate()
{
    DbTable* t = prim();
    const int record = t && t->isActive() ? t->recNo() : 0;
    const method::Check c = method::checkTemplate(DBMemo1->toPlainText(), record);
    if (c.ok) return true;
    // A negative line means the fault belongs to no single line, and the cursor is left where it
    // is.
    if (c.line >= 0) {
        const QTextBlock block = DBMemo1->document()->findBlockByNumber(c.line);
        QTextCursor cursor(block);
        // Keeps the anchor at the start of the block, so the whole line becomes selected.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        DBMemo1->setFocus();
        DBMemo1->setTextCursor(cursor);
    }
    msg::error(c.message);
    return false;
}

// Clears first, so the preview of the previous record or text never stays beside the new one, even
// when nothing is rendered afterwards.
void TPrimForm::DataSource1DataChange()
{
    ClearPreview();
    DbTable* t = prim();
    const bool filled = !DBMemo1->toPlainText().isEmpty();
    // The order of the conditions matters: CheckTemplate can open an error box and take the focus,
    // so it runs last, only when automatic preview is on, the record is not being edited and there
    // is text. Typing in the memo therefore raises no error box from here. In browse state the
    // stored text can be rendered.
    if (chkAutoPreview->isChecked() && t && t->state() == DbState::Browse && filled && CheckTemplate())
        RenderMethodText(ScrollBox1, chkAlignFormula->isChecked());
    btnPreview->setEnabled(filled);
}

// Takes the memo's text, so edits not yet posted can be previewed. When the check fails, the box
// keeps what it showed before.
void TPrimForm::btnPreviewClick()
{
    if (CheckTemplate()) RenderText(ScrollBox1, DBMemo1->toPlainText(), prim() ? prim()->recNo() : 0,
                                    chkAlignFormula->isChecked());
}

// Runs for both directions of the toggle, so switching the box either way renders the current text
// at once.
void TPrimForm::chkAutoPreviewClick() { btnPreviewClick(); }

bool TPrimForm::FormCloseQuery()
{
    // A record being edited is stored through its checks, the template's among them, as any
    // window stores its tables on closing; refused, the check has said why and the dialog stays.
    return tableedits::storeWindow(this);
}

void TPrimForm::closeEvent(QCloseEvent* event)
{
    // For a visible dialog, QDialog's own handler goes on to call reject(), which asks again; the
    // query has to bear being run twice.
    if (FormCloseQuery())
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TPrimForm::reject()
{
    // Escape arrives here without passing through closeEvent, so the tables must be stored on this
    // route as well.
    if (FormCloseQuery()) QDialog::reject();
}

bool TPrimForm::eventFilter(QObject* watched, QEvent* event)
{
    // The literature column takes its books from the pick list only: F2 opens it (the keys then
    // choose in it), Return saves a typed row, as in every table.
    if (watched == DBGrid2 && event->type() == QEvent::KeyPress) {
        // The cast is valid because the event type has just been tested. Keys outside the list
        // below, letters and the left and right arrows among them, are swallowed by returning
        // true; Tab, Escape and the vertical arrows go on to the grid, so moving between rows and
        // leaving it still work.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape && key != Qt::Key_Up &&
            key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_F2)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Lets other code check the current template with or without the dialog. If the dialog exists, its
// memo is checked, unsaved edits included, and the faulty line is selected; otherwise the stored
// text is checked and only the message appears. With no table there is nothing to refuse, so the
// result is true.
bool CheckPrimTemplate()
{
    if (PrimForm) return PrimForm->CheckTemplate();
    DbTable* t = prim();
    if (!t) return true;
    const method::Check c = method::checkTemplate(t->asString(QStringLiteral("Prim")), t->recNo());
    if (!c.ok) msg::error(c.message);
    return c.ok;
}
