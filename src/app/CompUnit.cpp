/*
 * Shows two calculation methods side by side, each half with a title, a picture, the method text
 * and its literature. makeSide builds the widgets of a half, layoutSides places them by hand at
 * creation and again on resize, and showing the window runs FormShow, which has fillSide load both
 * halves. The halves share one cursor, DataModule1->tblPrim, so fillSide has to move it to the
 * method's record before the title and the picture's file name are read.
 */
#include "CompUnit.h"

#include "AppFiles.h"
#include "DataUnit.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "PrimUnit.h"
#include "ScrollBox.h"
#include "SubMenuU.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

TCompForm* CompForm = nullptr;

TCompForm* compForm() { return dlg::ensure(CompForm); }

namespace {

// The parent owns the label. The font is copied, changed and set back because QWidget::font()
// gives no way to alter it in place.
QLabel* boldLabel(const QString& text, QWidget* parent, int x, int y, int w)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(x, y, w, 18);
    return l;
}

}  // namespace

TCompForm::TCompForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CompForm"));
    setWindowTitle(QStringLiteral("Сравнение методик расчетов."));
    // Resizable; at first as large as a 1366 x 768 screen leaves room for.
    setMinimumSize(760, 560);
    resize(1017, 700);
    left = makeSide(1);
    right = makeSide(2);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->resize(80, 25);
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->resize(80, 25);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    help::bind(this, 907, btnHelp);
    // A hidden widget gets its resize event only when it is shown, so the resize above has placed
    // nothing yet. Both sides and both buttons must exist by now, as layoutSides uses their
    // pointers unchecked.
    layoutSides();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// The index ends up in the object names, "Panel1", "lblScore1" and so on. layoutSides finds the
// literature heading by such a name, so the pattern must stay the same in both places.
TCompForm::Side TCompForm::makeSide(int index)
{
    const QString n = QString::number(index);
    Side s;
    s.panel = new QWidget(this);
    s.panel->setObjectName(QStringLiteral("Panel") + n);
    s.lblScore = new QLabel(s.panel);
    s.lblScore->setObjectName(QStringLiteral("lblScore") + n);
    s.lblScore->setWordWrap(true);
    QFont f = s.lblScore->font();
    f.setBold(true);
    s.lblScore->setFont(f);
    s.lblScore->move(0, 0);
    auto* frame = new QFrame(s.panel);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // A plain child widget leaves its background to the parent; without the fill the Base colour
    // would not be painted.
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Base);
    s.PanelImage = frame;
    s.PanelImage->setObjectName(QStringLiteral("PanelImage") + n);
    s.Image = new QLabel(s.PanelImage);
    s.Image->setObjectName(QStringLiteral("Image") + n);
    boldLabel(QStringLiteral("Методика расчета."), s.panel, 0, 358, 200)->setObjectName(QStringLiteral("lblMetod") + n);
    s.ScrollBox = new TScrollBox(s.panel);
    s.ScrollBox->setObjectName(QStringLiteral("ScrollBox") + n);
    boldLabel(QStringLiteral("Используемая литература."), s.panel, 0, 608, 300)
        ->setObjectName(QStringLiteral("lblLiter") + n);
    s.MemoLiter = new QPlainTextEdit(s.panel);
    s.MemoLiter->setObjectName(QStringLiteral("MemoLiter") + n);
    s.MemoLiter->setReadOnly(true);
    return s;
}

// At the first size, 1017 x 700, w = 508 - 12 = 496 and h = 652: the right panel starts at 512,
// the method text is 652 - 472 = 180 high, and the literature box runs from 582 to 650.
void TCompForm::layoutSides()
{
    // The method texts take the height the user gives; pictures and literature keep theirs.
    const int w = width() / 2 - 12, h = height() - 48;
    left.panel->setGeometry(8, 8, w, h);
    right.panel->setGeometry(8 + w + 8, 8, w, h);
    for (Side* s : {&left, &right}) {
        s->PanelImage->setGeometry(0, 22, std::min(478, w), 329);
        s->ScrollBox->setGeometry(0, 378, w, std::max(60, h - 472));
        // Side keeps no pointer to this heading, so its name is derived from the panel's: "Panel2"
        // gives "lblLiter2".
        if (auto* literature = s->panel->findChild<QLabel*>(s->panel->objectName().replace("Panel", "lblLiter")))
            literature->move(0, h - 90);
        s->MemoLiter->setGeometry(0, h - 70, w, 68);
    }
    btnClose->move(width() - 172, height() - 32);
    btnHelp->move(width() - 88, height() - 32);
}

void TCompForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutSides();
}

// The title grows with its wrapped text and the picture frame gives up the height, its lower edge
// staying at 353. A one-line title 18 high puts the frame at 21 with height 332; one 32 high puts
// it at 35 with height 318.
void TCompForm::SetPanelTitle(QLabel* label, QWidget* picturePanel)
{
    DbTable* t = DataModule1 ? DataModule1->tblPrim : nullptr;
    label->clear();
    label->setFixedWidth(picturePanel->width());
    label->setText(t && t->isActive() ? t->asString(QStringLiteral("MenuName")) : QString());
    label->setFixedHeight(std::max(18, label->heightForWidth(picturePanel->width())));
    const int top = label->y() + label->height() + 3;
    picturePanel->setGeometry(picturePanel->x(), top, picturePanel->width(), std::max(40, 353 - top));
}

// An unknown `kod` or a closed table leaves the half as it was.
void TCompForm::fillSide(Side& side, int kod, bool loadPictures)
{
    DbTable* t = DataModule1 ? DataModule1->tblPrim : nullptr;
    if (!t || !t->isActive() || !t->locate(QStringLiteral("Kod"), kod)) return;
    SetPanelTitle(side.lblScore, side.PanelImage);
    if (loadPictures) {
        // Emptied first, so that a method without a picture does not keep the one shown before.
        side.Image->clear();
        side.Image->resize(0, 0);
        if (!t->isNull(QStringLiteral("FileName")) && !t->asString(QStringLiteral("FileName")).isEmpty())
            app::loadPicture(side.Image, t->asString(QStringLiteral("FileName")));
    }
    // Comes after SetPanelTitle, which settles the frame's height. A picture 300 wide in a frame
    // of 478 starts at 89.
    side.Image->move((side.PanelImage->width() - side.Image->width()) / 2,
                     (side.PanelImage->height() - side.Image->height()) / 2);
    TPrimForm::RenderMethodText(side.ScrollBox, CompareAlign);
    if (loadPictures) TSubMenuF::FillLiteratureMemo(side.MemoLiter, CompareLiterNum);
}

// The right half is filled first, so tblPrim is left on the first method's record when both are
// found.
void TCompForm::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fillSide(right, CompareSlot2, true);
    fillSide(left, CompareSlot1, true);
    QApplication::restoreOverrideCursor();
}

void TCompForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}
