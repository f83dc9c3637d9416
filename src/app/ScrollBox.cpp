/*
 * Keeps a stack of labels on one page widget and works out where they stand for a given width. The
 * labels are direct children of the page, and a dynamic property tells a picture from a text, so
 * no separate lists are kept. After labels are added, finishPage sizes the page; a later change of
 * width makes resizeEvent stack them again.
 */
#include "ScrollBox.h"

#include "FocusRules.h"

#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

namespace {
const char* const kPictureProperty = "methodPicture";
}

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so the width clientWidth takes off for the bar does not depend on the page's
    // height.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundRole(QPalette::Base);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ScrollBoxPage"));
    page->setAutoFillBackground(true);
    page->setBackgroundRole(QPalette::Base);
    setWidget(page);
    page_ = page;
    MakeReadingArea(this);
}

void TScrollBox::clear()
{
    // components() returns a list of its own, so deleting labels does not disturb the loop.
    for (QLabel* l : components()) delete l;
    page_->resize(clientWidth(), 0);
}

int TScrollBox::clientWidth() const
{
    // From the box's own geometry, so a box not shown yet lays out at its final width.
    return std::max(0, width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
}

QList<QLabel*> TScrollBox::components() const
{
    return page_->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QList<QLabel*> TScrollBox::pictures() const
{
    QList<QLabel*> out;
    for (QLabel* l : components())
        if (l->property(kPictureProperty).toBool()) out << l;
    return out;
}

QList<QLabel*> TScrollBox::texts() const
{
    QList<QLabel*> out;
    for (QLabel* l : components())
        if (!l->property(kPictureProperty).toBool()) out << l;
    return out;
}

void TScrollBox::alignPictures(bool centre)
{
    // With a client width of 500, a picture 200 wide goes to x = 150.
    for (QLabel* p : pictures()) p->move(centre ? (clientWidth() - p->width()) / 2 : 4, p->y());
}

void TScrollBox::finishPage(int height) { page_->resize(clientWidth(), height); }

void TScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int width = clientWidth();
    const int was = page_->width();
    const QList<QLabel*> parts = components();
    if (width == was) return;
    if (parts.isEmpty()) {
        page_->resize(width, page_->height());
        return;
    }
    int y = parts.front()->y();
    for (QLabel* l : parts) {
        if (l->property(kPictureProperty).toBool()) {
            const bool centred = l->x() != 4;
            l->setGeometry(centred ? (width - l->width()) / 2 : 4, y, l->width(), l->height());
        } else {
            // A text keeps the margin it was given on its right.
            const int w = std::max(40, l->width() + width - was);
            // A page going from 400 to 350 turns a text 380 wide into 330 and measures its height
            // anew; a label without text keeps its height.
            l->setGeometry(4, y, w, l->text().isEmpty() ? l->height() : l->heightForWidth(w));
        }
        y += l->height();
    }
    page_->resize(width, y + 4);
}
