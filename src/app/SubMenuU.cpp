/*
 * Lets the user pick one calculation from a list while a picture, a method text and a list of
 * books follow the current row. FillList loads the entries, and a change of row runs
 * ListBox1Click, which moves the shared tblPrim cursor to the row's record and refills the panes.
 * placeControls derives the layout from the dialog's size and the books' need, so it runs again
 * after a resize, a refill or a new record. The choice leaves through the global
 * ChosenCalculation, set in done().
 */
#include "SubMenuU.h"

#include "AppFiles.h"
#include "CompUnit.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "FocusStyle.h"
#include "FormRegistry.h"
#include "HelpWindow.h"
#include "PrimUnit.h"
#include "ScreenFit.h"
#include "ScrollBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>

QString ChosenCalculation;
int CompareSlot1 = -1;
int CompareSlot2 = -1;
bool CompareAlign = false;
bool CompareLiterNum = true;

TSubMenuF* SubMenuF = nullptr;

TSubMenuF* subMenuF() { return dlg::ensure(SubMenuF); }

namespace {

// The first character alone decides: a calculation whose name began with "-" would count as a
// separator and could not be confirmed with OK or a double click.
bool isSeparator(const QString& text) { return text.startsWith(u'-'); }

// Draws an item as the list box of the calculation lists does: a separator at the corner,
// a calculation with its icon 2 pixels in, a text of no list not at all; the current line ringed
// while the list has the focus.
class CalcItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class's paint is not called, so fill, text and ring all come from here. The ring
    // goes last, or the row's fill would cover it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        paintItem(p, option, index);
        if (option.state & QStyle::State_HasFocus) DrawFocusRing(p, option.rect, option.palette);
    }

    void paintItem(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        p->fillRect(option.rect, selected ? pal.highlight() : pal.button());
        p->setPen(selected ? pal.highlightedText().color() : pal.buttonText().color());
        p->setFont(option.font);
        const QString text = index.data().toString();
        const QRect r = option.rect;
        if (isSeparator(text)) {
            p->drawText(r.adjusted(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            return;
        }
        const QString icon = app::iconOfListText(text);
        if (icon.isEmpty()) return;
        const QPixmap pm = app::listIcon(icon);
        // Without a pixmap the text starts 20 pixels in; with one it clears the icon by 4 pixels,
        // for example 16 + 6 = 22 for an icon 16 wide.
        int x = r.left() + 20;
        if (!pm.isNull()) {
            p->drawPixmap(r.left() + 2, r.top() + 1, pm);
            x = r.left() + pm.width() + 6;
        }
        p->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // As wide as paint() needs: the icon, then the text.
        const QString text = index.data().toString();
        const QPixmap pm = isSeparator(text) ? QPixmap() : app::listIcon(app::iconOfListText(text));
        // Must stay in step with the offsets in paintItem, as FillList takes the longest line's
        // width from this hint. A 200 pixel text behind a 16 pixel icon asks for 22 + 200 + 4 =
        // 226.
        const int indent = isSeparator(text) ? 0 : pm.isNull() ? 20 : pm.width() + 6;
        return QSize(indent + option.fontMetrics.horizontalAdvance(text) + 4, 18);
    }
};

QLabel* titleLabel(const QString& text, QWidget* parent, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(x, y, w, 18);
    return l;
}

}  // namespace

TCalcListBox::TCalcListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CalcItemDelegate(this));
    setUniformItemSizes(true);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    setPalette(pal);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TSubMenuF::TSubMenuF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SubMenuF"));
    setWindowTitle(QStringLiteral("Выбор расчета."));
    // Within a small screen's room the list, the picture and the method text give up height.
    setMinimumSize(800, 480);
    // The dialog is still hidden, so Qt holds the resize event back until it is shown; resizeEvent
    // uses controls that are only created below.
    resize(1080, 703);  // the longest calculation of the lists whole beside the picture

    lblSelScore = new QLabel(QStringLiteral("Одиночные заземлители."), this);
    lblSelScore->setObjectName(QStringLiteral("lblSelScore"));
    lblSelScore->setWordWrap(true);
    QFont tf = lblSelScore->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 1);
    lblSelScore->setFont(tf);
    lblSelScore->setGeometry(8, 4, 593, 18);

    ListBox1 = new TCalcListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(8, 24, 593, 321);

    lblPicture_ = titleLabel(QStringLiteral("Рисунок."), this, 613, 4, 200);
    PanelImage = new QFrame(this);
    PanelImage->setObjectName(QStringLiteral("PanelImage"));
    static_cast<QFrame*>(PanelImage)->setFrameStyle(QFrame::Box | QFrame::Plain);
    PanelImage->setAutoFillBackground(true);
    PanelImage->setBackgroundRole(QPalette::Base);
    PanelImage->setGeometry(613, 24, 321, 321);
    PanelImage->hide();
    Image1 = new QLabel(PanelImage);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setMinimumSize(1, 1);  // no room of its own beyond the panel's
    FitPictureToLabel(Image1);

    lblMethod_ = titleLabel(QStringLiteral("Методика расчета."), this, 8, 354, 160);
    btnScore1 = new QToolButton(this);
    btnScore1->setObjectName(QStringLiteral("btnScore1"));
    btnScore1->setText(QStringLiteral("1"));
    btnScore1->setToolTip(QStringLiteral("Добавить 1-ю методику расчета для сравнения"));
    btnScore1->setGeometry(170, 351, 24, 22);
    btnScore2 = new QToolButton(this);
    btnScore2->setObjectName(QStringLiteral("btnScore2"));
    btnScore2->setText(QStringLiteral("2"));
    btnScore2->setToolTip(QStringLiteral("Добавить 2-ю методику расчета для сравнения"));
    btnScore2->setGeometry(196, 351, 24, 22);
    btnCompare = new QToolButton(this);
    btnCompare->setObjectName(QStringLiteral("btnCompare"));
    btnCompare->setText(QStringLiteral("1 ⇄ 2"));
    btnCompare->setToolTip(QStringLiteral("Сравнить методики расчетов"));
    btnCompare->setGeometry(222, 351, 48, 22);
    for (QToolButton* b : {btnScore1, btnScore2, btnCompare}) b->setStatusTip(b->toolTip());
    chkAlignFormula = new QCheckBox(QStringLiteral("Выравнивание формул по центру"), this);
    chkAlignFormula->setObjectName(QStringLiteral("chkAlignFormula"));
    chkAlignFormula->setGeometry(700, 352, 234, 20);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setGeometry(8, 376, 926, 196);

    lblLiterature_ = titleLabel(QStringLiteral("Используемая литература."), this, 8, 580, 300);
    chkLiterNum = new QCheckBox(QStringLiteral("Нумерация литературы"), this);
    chkLiterNum->setObjectName(QStringLiteral("chkLiterNum"));
    chkLiterNum->setChecked(true);
    chkLiterNum->setGeometry(700, 578, 234, 20);
    MemoLiter = new QPlainTextEdit(this);
    MemoLiter->setObjectName(QStringLiteral("MemoLiter"));
    MemoLiter->setReadOnly(true);
    MemoLiter->setGeometry(8, 600, 926, 62);

    btnOK = new QPushButton(QStringLiteral("ОК"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(686, 670, 80, 25);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(770, 670, 80, 25);
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setGeometry(854, 670, 80, 25);

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    lblStatus->setGeometry(8, 672, 670, 20);

    connect(ListBox1, &QListWidget::currentRowChanged, this, &TSubMenuF::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TSubMenuF::ListBox1DblClick);
    connect(chkAlignFormula, &QCheckBox::toggled, this, &TSubMenuF::chkAlignFormulaClick);
    connect(chkLiterNum, &QCheckBox::toggled, this, &TSubMenuF::chkLiterNumClick);
    connect(btnScore1, &QToolButton::clicked, this, &TSubMenuF::btnScore1Click);
    connect(btnScore2, &QToolButton::clicked, this, &TSubMenuF::btnScore2Click);
    connect(btnCompare, &QToolButton::clicked, this, &TSubMenuF::btnCompareClick);
    // accept() and reject() both end in done(), which records the choice, so neither button needs
    // a slot of its own.
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 905, btnHelp);

    placeControls();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    ListBox1Click();
}

// Works from a base layout 703 pixels high, where the list ends at 345 and the method text is 196
// high; top and middle are what the two gain or lose against it. The list gets only its width
// here: SetListTitle sets its height from listBottom_.
void TSubMenuF::placeControls()
{
    const int w = width(), h = height();
    // Height added goes to the literature as far as its books need, then to the list and the
    // method text alike; height missing is taken from them as far as they keep a few lines each.
    const int books = std::clamp(literatureNeed() - 62, 0, std::max(0, h - 703));
    // At a height of 803 with books needing 102, books is 40 and the other 60 split into 30 and
    // 30. At 480 extra is -223, split into -111 and -112; the method text may lose only 106, so
    // the remaining 6 pass to top, making it -117.
    const int extra = h - 703 - books;
    int top = extra / 2, middle = extra - top;
    if (middle < -106) {
        top += middle + 106;
        middle = -106;
    }
    top = std::max(top, -181);
    listBottom_ = 345 + top;
    // The picture narrows where the longest line of the list needs the room.
    const int pictureWidth = std::clamp(w - 28 - listNeed_, 200, 321);
    // 28 is the left margin of 8, the gap of 12 and the right margin of 8. With listNeed_ at 800
    // in a dialog 1080 wide the picture gets 252; its floor of 200 is reached at 852.
    ListBox1->resize(w - 28 - pictureWidth, ListBox1->height());
    const int pictureX = w - 8 - pictureWidth;
    lblPicture_->move(pictureX, 4);
    PanelImage->setGeometry(pictureX, 24, pictureWidth, 321 + top);
    placePicture();
    const int method = 354 + top;
    lblMethod_->move(8, method);
    btnScore1->move(170, method - 3);
    btnScore2->move(196, method - 3);
    btnCompare->move(222, method - 3);
    chkAlignFormula->setGeometry(w - 8 - chkAlignFormula->sizeHint().width(), method - 2,
                                 chkAlignFormula->sizeHint().width(), 20);
    ScrollBox1->setGeometry(8, method + 22, w - 16, 196 + middle);
    const int literature = 580 + top + middle;  // the books' extra height lies below it
    lblLiterature_->move(8, literature);
    chkLiterNum->setGeometry(w - 8 - chkLiterNum->sizeHint().width(), literature - 2,
                             chkLiterNum->sizeHint().width(), 20);
    MemoLiter->setGeometry(8, literature + 20, w - 16, 62 + books);
    const int buttons = h - 33;
    btnOK->move(w - 256, buttons);
    btnCancel->move(w - 172, buttons);
    btnHelp->move(w - 88, buttons);
    lblStatus->setGeometry(8, buttons - 4, w - 272, 34);  // two lines
}

// Measures the memo's text at the memo's present width, so the text must be in place before the
// call. The scroll bar's width is taken off even while no bar shows, so lines are not undercounted
// once it does.
int TSubMenuF::literatureNeed() const
{
    const int width = MemoLiter->width() - 2 * MemoLiter->frameWidth() - 2 * int(MemoLiter->document()->documentMargin()) -
                      MemoLiter->verticalScrollBar()->sizeHint().width();
    const QFontMetrics fm = MemoLiter->fontMetrics();
    const QRect text = fm.boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, MemoLiter->toPlainText());
    // Rounds up to whole lines. With a line spacing of 16, a document margin of 4 and a frame of
    // 1, five lines need 80 + 8 + 1 + 2 = 91 pixels; three come to 59 and are raised to 62.
    const int lines = (text.height() + fm.lineSpacing() - 1) / fm.lineSpacing();
    // The box shows a line whole only below its margins and one pixel more.
    return std::max(62, lines * fm.lineSpacing() + 2 * int(MemoLiter->document()->documentMargin()) + 1 +
                            2 * MemoLiter->frameWidth());
}

// From 703 pixels up, the height gained here goes to the books alone: a need of 102 turns 703 into
// 743, and placeControls then finds books = 40 and extra = 0.
void TSubMenuF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // On a screen with room the dialog opens tall enough for the chosen calculation's books.
    if (const int more = literatureNeed() - MemoLiter->height(); more > 0)
        resize(width(), std::min(ScreenRoom(this).height(), height() + more));
}

void TSubMenuF::placePicture()
{
    const QSize room = PanelImage->size() - QSize(2, 2);  // within the panel's frame
    // Without a pixmap the label's present size is used, which is why ListBox1Click shrinks the
    // label before it loads the next picture.
    const QSize own = Image1->pixmap().isNull() ? Image1->size() : Image1->pixmap().size();
    // Shrinks but never enlarges. A 640 x 480 picture in a panel of 321 x 321 has 319 x 319 to
    // use, becomes 319 x 239 and lands at (1, 41).
    const QSize shown = own.width() <= room.width() && own.height() <= room.height()
                            ? own
                            : own.scaled(room, Qt::KeepAspectRatio);
    Image1->setGeometry((PanelImage->width() - shown.width()) / 2, (PanelImage->height() - shown.height()) / 2,
                        shown.width(), shown.height());
}

// Wraps the title to the list's width and moves the list's top below it, with the lower edge held
// at listBottom_. For a title 36 high and listBottom_ of 345 the list starts at 4 + 36 + 3 = 43
// and is 302 high.
void TSubMenuF::SetListTitle(const QString& text)
{
    lblSelScore->clear();
    lblSelScore->setFixedWidth(ListBox1->width());
    lblSelScore->setText(text);
    const int h = lblSelScore->heightForWidth(ListBox1->width());
    lblSelScore->setFixedHeight(std::max(18, h));
    const int top = lblSelScore->y() + lblSelScore->height() + 3;
    ListBox1->setGeometry(ListBox1->x(), top, ListBox1->width(), std::max(40, listBottom_ - top));
}

QString TSubMenuF::MakeSeparatorLine() const
{
    const QFontMetrics fm(ListBox1->font());
    // Within the list's inner width, whatever its frame and scroll bar take.
    const int room = ListBox1->width() - 2 * ListBox1->frameWidth() - ListBox1->verticalScrollBar()->sizeHint().width();
    // Starts from one dash, so even a very narrow list yields a line isSeparator recognises. With
    // dashes 5 pixels wide and a room of 500, the line stops at 96 of them.
    QString line = QStringLiteral("-");
    while (fm.horizontalAdvance(line + u'-') < room - 15) line += u'-';
    return line;
}

void TSubMenuF::FillList(const QStringList& entries)
{
    // With signals blocked, clearing and adding do not run ListBox1Click, which would move the
    // table's cursor and redraw the panes for passing states.
    ListBox1->blockSignals(true);
    ListBox1->clear();
    for (const QString& e : entries) ListBox1->addItem(e == QLatin1String("-") ? MakeSeparatorLine() : e);
    ListBox1->blockSignals(false);
    // The longest line whole: the dialog widens as far as the screen lets it, then the picture
    // beside the list narrows.
    listNeed_ = ListBox1->sizeHintForColumn(0) + 2 * ListBox1->frameWidth() +
                ListBox1->verticalScrollBar()->sizeHint().width();
    // Only widens. With listNeed_ at 780 the wish is 1129; a screen room of 1100 caps it there,
    // and placeControls narrows the picture to 292.
    const int wanted = std::min(listNeed_ + 28 + 321, ScreenRoom(this).width());
    if (wanted > width()) resize(wanted, height());
    // Needed besides resize: a hidden dialog gets its resize event later, and at an unchanged
    // width none comes at all.
    placeControls();
}

QString TSubMenuF::selectedText() const
{
    const QListWidgetItem* item = ListBox1->currentItem();
    return item ? item->text() : QString();
}

// Besides answering, moves the shared tblPrim cursor to the record whose MenuName is the selected
// text. No selection, a separator, no data module or a closed table gives false before the cursor
// is touched.
bool TSubMenuF::locateSelected()
{
    const QString text = selectedText();
    DbTable* t = DataModule1 ? DataModule1->tblPrim : nullptr;
    if (text.isEmpty() || isSeparator(text) || !t || !t->isActive()) return false;
    return t->locate(QStringLiteral("MenuName"), text);
}

void TSubMenuF::ListBox1Click()
{
    QStringList status;
    if (locateSelected()) {
        DbTable* t = DataModule1->tblPrim;
        if (t->isNull(QStringLiteral("FileName"))) {
            PanelImage->hide();
        } else {
            Image1->clear();
            Image1->resize(0, 0);
            const QString file = t->asString(QStringLiteral("FileName"));
            if (!app::loadPicture(Image1, file)) status << app::missingPictureText(file);
            PanelImage->move(PanelImage->x(), 24);
            placePicture();
            PanelImage->show();
        }
        TPrimForm::RenderMethodText(ScrollBox1, chkAlignFormula->isChecked());
        // Reads tblPrim1 as it stands after the locate above. The memo must be filled before
        // placeControls, which measures its text.
        FillLiteratureMemo(MemoLiter, chkLiterNum->isChecked());
        placeControls();  // the books take their height from the list and the method text
    } else {
        PanelImage->hide();
        TPrimForm::ClearScrollBox(ScrollBox1);
        MemoLiter->clear();
    }
    // Judged from the text alone, so a calculation without a record still gets its notice, and OK
    // stays available for it.
    const QString text = selectedText();
    if (!text.isEmpty() && !isSeparator(text) && app::calcFormByListText(text) && !app::hasForm(text))
        status.prepend(app::notBuiltText(text));
    lblStatus->setText(status.join(u' '));
    lblStatus->setToolTip(lblStatus->text());
    btnOK->setEnabled(ListBox1->count() > 0 && !text.isEmpty() && !isSeparator(text));
    btnScore1->setEnabled(btnOK->isEnabled());
    btnScore2->setEnabled(btnOK->isEnabled());
    btnCompare->setEnabled(CompareSlot1 != -1 && CompareSlot2 != -1);
}

void TSubMenuF::ListBox1DblClick()
{
    // The same test as for OK, since a double click gets here without that button; on a separator
    // nothing happens.
    const QString text = selectedText();
    if (ListBox1->count() > 0 && !text.isEmpty() && !isSeparator(text)) accept();
}

void TSubMenuF::done(int result)
{
    // Any result but OK empties the variable, so a choice from an earlier use is not taken for a
    // new one.
    ChosenCalculation = result == QDialog::Accepted ? selectedText() : QString();
    QDialog::done(result);
}

void TSubMenuF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Order matters: placeControls sets the list's width and listBottom_, SetListTitle relies on
    // both, and the method text is rendered last, into the resized scroll box. text() returns a
    // copy, so the clear() inside SetListTitle does not wipe its own argument.
    placeControls();
    SetListTitle(lblSelScore->text());
    if (locateSelected()) TPrimForm::RenderMethodText(ScrollBox1, chkAlignFormula->isChecked());
}

void TSubMenuF::chkAlignFormulaClick() { ScrollBox1->alignPictures(chkAlignFormula->isChecked()); }

void TSubMenuF::chkLiterNumClick() { FillLiteratureMemo(MemoLiter, chkLiterNum->isChecked()); }

void TSubMenuF::FillLiteratureMemo(QPlainTextEdit* memo, bool numbered)
{
    memo->clear();
    DbTable* t = DataModule1 ? DataModule1->tblPrim1 : nullptr;
    if (!t || !t->isActive() || t->isEmpty()) return;
    QStringList lines;
    int n = 0;
    for (t->first(); !t->eof(); t->next()) {
        const QString book = t->asString(QStringLiteral("BookName"));
        lines << (numbered ? QString::number(++n) + QStringLiteral(". ") + book : book);
    }
    // The walk ends past the last record; the cursor of this shared table goes back to the start.
    t->first();
    memo->setPlainText(lines.join(u'\n'));
}

// Writes through the reference into one of the two global slots. The display states exist once for
// both: marking the first with centring on and the second with it off leaves CompareAlign false.
void TSubMenuF::storeSlot(int& slot)
{
    DbTable* t = DataModule1 ? DataModule1->tblPrim : nullptr;
    if (!t || !t->isActive() || t->isEmpty()) return;
    slot = t->asInteger(QStringLiteral("Kod"));
    CompareAlign = chkAlignFormula->isChecked();
    CompareLiterNum = chkLiterNum->isChecked();
    btnCompare->setEnabled(CompareSlot1 != -1 && CompareSlot2 != -1);
}

void TSubMenuF::btnScore1Click() { storeSlot(CompareSlot1); }

void TSubMenuF::btnScore2Click() { storeSlot(CompareSlot2); }

void TSubMenuF::btnCompareClick() { compForm()->exec(); }
