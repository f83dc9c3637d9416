/*
 * Lays out a splash window entirely in its constructor: emblem on the left, program name, version
 * and description on the right, a wait line along the bottom. Positions are fixed pixel rectangles
 * with no layout behind them, so a change to one size has to be carried through to its neighbours
 * by hand. The panels and labels are owned through Qt's parent chain.
 */
#include "SplashUn.h"

#include "Emblem.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

QFrame* raisedPanel(QWidget* parent, const QRect& geometry)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // This frame of 2 pixels is why the wait label in the 480 by 26 bottom panel starts at 2,2 and
    // measures 476 by 22.
    panel->setLineWidth(2);
    panel->setGeometry(geometry);
    return panel;
}

}  // namespace

TSplashFm::TSplashFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SplashFm"));
    setWindowTitle(QStringLiteral("Tolmar ZU 3.2."));
    // The panels and their gaps of 8 add up to this size: 8+237+8+235+8 = 496 across, 8+237+8+26+8
    // = 287 down.
    setFixedSize(496, 287);

    QFrame* left = raisedPanel(this, QRect(8, 8, 237, 237));
    left->setObjectName(QStringLiteral("Panel1"));
    auto* image = new QLabel(left);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(4, 4, 229, 229);
    image->setPixmap(app::emblem(229));

    QFrame* right = raisedPanel(this, QRect(253, 8, 235, 237));
    right->setObjectName(QStringLiteral("Panel2"));
    auto* name = new QLabel(QStringLiteral("Tolmar ZU 3.2"), right);
    name->setObjectName(QStringLiteral("ProductName"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(30);
    f.setBold(true);
    name->setFont(f);
    QPalette pal = name->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    name->setPalette(pal);
    name->setAlignment(Qt::AlignCenter);
    name->setGeometry(6, 30, 223, 40);
    auto* version = new QLabel(QStringLiteral("Версия 3.2"), right);
    version->setObjectName(QStringLiteral("Version"));
    version->setAlignment(Qt::AlignCenter);
    version->setGeometry(6, 74, 223, 20);
    auto* memo = new QLabel(QStringLiteral("Программа расчета  сопротивления заземляющих  устройств. "), right);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setWordWrap(true);
    memo->setAlignment(Qt::AlignCenter);
    QFont mf = memo->font();
    mf.setPointSize(mf.pointSize() + 1);
    memo->setFont(mf);
    memo->setGeometry(16, 120, 203, 80);

    QFrame* bottom = raisedPanel(this, QRect(8, 253, 480, 26));
    bottom->setObjectName(QStringLiteral("Panel3"));
    auto* wait = new QLabel(QStringLiteral("Пожалуйста, подождите..."), bottom);
    wait->setObjectName(QStringLiteral("Label1"));
    wait->setAlignment(Qt::AlignCenter);
    wait->setGeometry(2, 2, 476, 22);

    // Centred in the area the desktop leaves free of taskbars; with no screen the window is not
    // moved.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}
