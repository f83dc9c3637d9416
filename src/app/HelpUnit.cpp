/*
 * Shows the calculation method and its literature for the window the user was in. That window's
 * title becomes the heading, and the heading is the key by which render finds the record in the
 * shared tblPrim table. ShowFor sets the heading, lays out the controls below it and then renders.
 * A resize repeats the last two steps, so the heading label is the only place where the chosen
 * method is kept.
 */
#include "HelpUnit.h"

#include "DataUnit.h"
#include "DbTable.h"
#include "DlgCommon.h"
#include "HelpWindow.h"
#include "PrimUnit.h"
#include "ScrollBox.h"
#include "SubMenuU.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

THelpForm* HelpForm = nullptr;

THelpForm* helpForm() { return dlg::ensure(HelpForm); }

void ShowMethodWindow()
{
    // Read before exec, which makes this dialog the active window. Without an active window the
    // heading is empty and the dialog shows no method.
    const QWidget* active = QApplication::activeWindow();
    THelpForm* f = helpForm();
    f->ShowFor(active ? active->windowTitle() : QString());
    f->exec();
}

THelpForm::THelpForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Методика расчета."));
    setMinimumSize(700, 560);
    resize(924, 702);
    lblScore1 = new QLabel(this);
    lblScore1->setObjectName(QStringLiteral("lblScore1"));
    lblScore1->setWordWrap(true);
    QFont f = lblScore1->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    lblScore1->setFont(f);
    lblScore1->move(8, 8);
    lblMetod = new QLabel(QStringLiteral("Методика расчета."), this);
    lblMetod->setObjectName(QStringLiteral("lblMetod"));
    chkAlignFormula = new QCheckBox(QStringLiteral("Выравнивание формул по центру"), this);
    chkAlignFormula->setObjectName(QStringLiteral("chkAlignFormula"));
    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    lblLiter = new QLabel(QStringLiteral("Используемая литература."), this);
    lblLiter->setObjectName(QStringLiteral("lblLiter"));
    for (QLabel* l : {lblMetod, lblLiter}) {
        QFont b = l->font();
        b.setBold(true);
        l->setFont(b);
    }
    lblLiter->setGeometry(8, 560, 300, 18);
    chkLiterNum = new QCheckBox(QStringLiteral("Нумерация литературы"), this);
    chkLiterNum->setObjectName(QStringLiteral("chkLiterNum"));
    // Checked before its signal is connected, so render does not run while the dialog is still
    // being built.
    chkLiterNum->setChecked(true);
    chkLiterNum->setGeometry(660, 558, 256, 20);
    MemoLiter = new QPlainTextEdit(this);
    MemoLiter->setObjectName(QStringLiteral("MemoLiter"));
    MemoLiter->setReadOnly(true);
    MemoLiter->setGeometry(8, 580, 908, 80);
    btnClose = new QPushButton(QStringLiteral("Закрыть"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(752, 670, 80, 25);
    btnHelp = new QPushButton(QStringLiteral("Справка..."), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnHelp->setGeometry(836, 670, 80, 25);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkAlignFormula, &QCheckBox::toggled, this, &THelpForm::chkAlignFormulaClick);
    connect(chkLiterNum, &QCheckBox::toggled, this, &THelpForm::chkLiterNumClick);
    help::bind(this, 904, btnHelp);
    // Needs all the controls to exist. The positions given above agree with it at 924 by 702: the
    // literature label lands at 702 - 142 = 560.
    layoutBelowTitle();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void THelpForm::layoutBelowTitle()
{
    // The method text takes the height the user gives; the literature and buttons stay below.
    const int w = width(), h = height();
    // Placed first, because the height of the method box is measured up to this label at the end.
    lblLiter->move(8, h - 142);
    chkLiterNum->move(w - 264, h - 144);
    MemoLiter->setGeometry(8, h - 122, w - 16, 80);
    btnClose->move(w - 172, h - 32);
    btnHelp->move(w - 88, h - 32);
    lblScore1->setFixedWidth(width() - 16);
    // The wrapped heading grows with its text, and everything down to the method box shifts with
    // it.
    lblScore1->setFixedHeight(std::max(20, lblScore1->heightForWidth(width() - 16)));
    const int bottom = lblScore1->y() + lblScore1->height();
    lblMetod->setGeometry(8, bottom + 19, 300, 18);
    chkAlignFormula->setGeometry(width() - 264, bottom + 15, 256, 20);
    const int top = bottom + 35;
    // With a heading 20 high, bottom is 28 and top 63, so at a height of 702 the box gets 560 - 10
    // - 63 = 487. A long heading cannot press it below 60.
    ScrollBox1->setGeometry(8, top, width() - 16, std::max(60, lblLiter->y() - 10 - top));
}

void THelpForm::render()
{
    DbTable* t = DataModule1 ? DataModule1->tblPrim : nullptr;
    // Window captions are list texts without their last two full stops; MenuName is searched with
    // them put back.
    const QString name = lblScore1->text() + QStringLiteral("..");
    // The checks run left to right, so locate is reached only with an open table and a heading. It
    // moves the current record of a table that others share.
    if (t && t->isActive() && !lblScore1->text().isEmpty() && t->locate(QStringLiteral("MenuName"), name)) {
        TPrimForm::RenderMethodText(ScrollBox1, chkAlignFormula->isChecked());
        TSubMenuF::FillLiteratureMemo(MemoLiter, chkLiterNum->isChecked());
    } else {
        // Both parts are emptied, so the previous method does not stay under a heading that has
        // none.
        TPrimForm::ClearScrollBox(ScrollBox1);
        MemoLiter->clear();
    }
}

void THelpForm::ShowFor(const QString& caption)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblScore1->clear();
    lblScore1->setText(caption);
    // Must follow the new text, whose wrapped height decides where the method box starts.
    layoutBelowTitle();
    render();
    QApplication::restoreOverrideCursor();
}

void THelpForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutBelowTitle();
    // Runs at each size change, so the record is located and the text built again each time.
    render();
}

// Only realigns the pictures already there; the numbering box below renders everything anew.
void THelpForm::chkAlignFormulaClick() { ScrollBox1->alignPictures(chkAlignFormula->isChecked()); }

void THelpForm::chkLiterNumClick() { render(); }
