/*
 * Steps numeric fields by button or key and keeps typed keys out of chosen grid columns. A button
 * click or a bound key both end in clickUp or clickDown, which focus the field and emit a signal.
 * MakeSpin connects those signals to the step rules, which read the field's text, work out the new
 * value and write it back. The grid part stands apart: an event filter that looks at the current
 * column at each key press.
 */
#include "DlgInputs.h"

#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "SpinKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace dlg {

namespace {

// Child of the grid it watches, so it goes with the grid and grid_ needs no check.
class TypingBlock : public QObject {
public:
    TypingBlock(DbGrid* grid, const QStringList& fields) : QObject(grid), grid_(grid)
    {
        // Lower-cased here and again at the comparison, so the case of a field name does not
        // matter.
        for (const QString& f : fields) fields_ << f.toLower();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        DbTableModel* m = grid_->tableModel();
        const int field = m ? m->fieldOfColumn(grid_->currentIndex().column()) : -1;
        if (field < 0 || !fields_.contains(m->table()->fieldName(field).toLower())) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left:
        case Qt::Key_Right: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:  // the dialog's OK and closing
            return false;
        default:
            // True swallows the key before the grid sees it, Delete and Backspace included.
            return true;
        }
    }

private:
    DbGrid* grid_;
    QStringList fields_;
};

}  // namespace

void BlockTyping(DbGrid* grid, const QStringList& fields)
{
    if (grid) grid->installEventFilter(new TypingBlock(grid, fields));
}

SpinPair::SpinPair(QWidget* parent, const QString& name, QWidget* field, double step)
    : QWidget(parent), field_(field), step_(step), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setObjectName(name);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(up_);
    box->addWidget(down_);
    setToolTip(SpinHint(step));
    connect(up_, &QToolButton::clicked, this, &SpinPair::clickUp);
    connect(down_, &QToolButton::clicked, this, &SpinPair::clickDown);
    // The step is read at each key press, so a later setStep holds for the keys as well.
    spin::bindKeys(field, this, [this] { return step_; }, [this](bool up) { up ? clickUp() : clickDown(); });
}

void SpinPair::clickUp()
{
    // Keys and direct calls also come here, and a disabled pair must ignore them too.
    if (!isEnabled()) return;
    // Focus moves before the signal, so the edit left behind handles its focus loss before this
    // field is stepped.
    if (field_) field_->setFocus();
    emit upClick(this);
}

void SpinPair::clickDown()
{
    if (!isEnabled()) return;
    if (field_) field_->setFocus();
    emit downClick(this);
}

void SpinUp(QWidget* field, double step) { spin::apply(field, spin::up(FieldText(field), step)); }
void SpinDownPositive(QWidget* field, double step) { spin::apply(field, spin::downPositive(FieldText(field), step)); }

SpinPair* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step)
{
    auto* s = new SpinPair(parent, name, field, step);
    QObject::connect(s, &SpinPair::upClick, s, [](SpinPair* p) { SpinUp(p->field(), p->step()); });
    QObject::connect(s, &SpinPair::downClick, s, [](SpinPair* p) { SpinDownPositive(p->field(), p->step()); });
    return s;
}

}  // namespace dlg
