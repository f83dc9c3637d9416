/*
 * Builds a captioned box of radio buttons whose ids in an exclusive button group are their
 * positions in the list, so the choice is read, set and signalled by one 0-based index.
 */
#include "RadioGroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget* parent, const QString& name, const QString& caption, const QStringList& items, int index,
                         bool horizontal)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    QBoxLayout* box = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    box->setContentsMargins(6, 2, 6, 2);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(name + QString::number(i));
        group_->addButton(b, i);
        buttons_ << b;
        box->addWidget(b);
    }
    setItemIndex(index);
    // idClicked comes from clicks, not from setChecked, which is why setItemIndex stays silent.
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

// checkedId is -1 while no button is checked, the same value that clears the choice in
// setItemIndex.
int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index)
{
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted while
    // all are cleared.
    group_->setExclusive(false);
    for (auto* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
}

void TRadioGroup::setItemText(int index, const QString& text)
{
    // value() gives null for an index outside the list, and the call then does nothing.
    if (auto* b = buttons_.value(index)) b->setText(text);
}
