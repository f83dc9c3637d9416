#include "DlgInputs.h"

#include "DbGrid.h"
#include "DbTable.h"
#include "DbTableModel.h"
#include "Messages.h"
#include "NumText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace dlg {

QString FieldText(const QWidget* control)
{
    if (auto* e = qobject_cast<const QLineEdit*>(control)) return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(control)) return c->currentText();
    return {};
}

void SetFieldText(QWidget* control, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(control)) e->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->isEditable()) c->setEditText(text);
        else c->setCurrentIndex(c->findText(text));
    }
}

namespace {

class FloatKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || (key->modifiers() & Qt::ControlModifier)) return false;  // navigation, shortcuts
        const QChar c = text.at(0);
        if ((c >= u'0' && c <= u'9') || c == u',' || c == QChar(8) || c == QChar(9)) return false;
        QApplication::beep();
        return true;
    }
};

class ExitCheck : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            auto* field = qobject_cast<QWidget*>(watched);
            // Another window (a message box, a popup) taking the focus is not leaving the field.
            if (field && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) check(field);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void check(QWidget* field)
    {
        double v = 0;
        const QString text = FieldText(field);
        if (num::tryParse(text, v)) return;
        msg::error(u'"' + text + QStringLiteral("\" - некорректное значение для числового параметра."));
        QPointer<QWidget> f(field);
        QTimer::singleShot(0, field, [f] {
            if (f && f->isVisible()) f->setFocus(Qt::OtherFocusReason);
        });
    }
};

class TypingBlock : public QObject {
public:
    TypingBlock(DbGrid* grid, const QStringList& fields) : QObject(grid), grid_(grid)
    {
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
            return false;
        default:
            return true;
        }
    }

private:
    DbGrid* grid_;
    QStringList fields_;
};

void focus(QWidget* control)
{
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus) control->setFocus();
}

bool zeroText(const QString& t) { return t == u"0" || t == u"0,0" || t == u"0,00" || t == u"0,000"; }

const QString kNumeric = QStringLiteral("числового параметра");

}  // namespace

void InstallFloatKeyFilter(QWidget* field)
{
    if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit()) c->lineEdit()->installEventFilter(new FloatKeyFilter(c));
    else if (field) field->installEventFilter(new FloatKeyFilter(field));
}

void BlockTyping(DbGrid* grid, const QStringList& fields)
{
    if (grid) grid->installEventFilter(new TypingBlock(grid, fields));
}

void BindFloatExitCheck(QWidget* field)
{
    if (field) field->installEventFilter(new ExitCheck(field));
}

bool CheckPositiveFloat(QWidget* control, const QString& name, bool show)
{
    const QString text = FieldText(control);
    QString message;
    double v = 0;
    if (text.isEmpty()) message = QStringLiteral("Введите значение ") + name + u'.';
    else if (!num::tryParse(text, v)) message = u'"' + text + QStringLiteral("\" - некорректное значение для ") + name + u'.';
    else if (!(v > 0)) message = QStringLiteral("Значение ") + name + QStringLiteral(" должно быть больше 0.");
    if (message.isEmpty()) return true;
    if (show) {
        msg::error(message);
        focus(control);
    }
    return false;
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
}

void SpinPair::clickUp()
{
    if (!isEnabled()) return;
    if (field_) field_->setFocus();
    emit upClick(this);
}

void SpinPair::clickDown()
{
    if (!isEnabled()) return;
    if (field_) field_->setFocus();
    emit downClick(this);
}

QString SpinHint(double step) { return QStringLiteral("Изменение значения параметра на ") + num::general(step); }

void SpinUp(QWidget* field, double step)
{
    const QString text = FieldText(field);
    if (text.isEmpty() || zeroText(text)) {
        SetFieldText(field, num::general(step));
        return;
    }
    if (!CheckPositiveFloat(field, kNumeric, true)) return;
    SetFieldText(field, num::format(QStringLiteral("0.#####"), num::parseOr(text, 0) + step));
}

void SpinDownPositive(QWidget* field, double step)
{
    const QString text = FieldText(field);
    if (text.isEmpty()) {
        SetFieldText(field, num::general(step));
        return;
    }
    if (!CheckPositiveFloat(field, kNumeric, true)) return;
    const double v = num::parseOr(text, 0);
    if (v > step) SetFieldText(field, num::format(QStringLiteral("0.#####"), v - step));
}

SpinPair* MakeSpin(QWidget* parent, const QString& name, QWidget* field, double step)
{
    auto* s = new SpinPair(parent, name, field, step);
    QObject::connect(s, &SpinPair::upClick, s, [](SpinPair* p) { SpinUp(p->field(), p->step()); });
    QObject::connect(s, &SpinPair::downClick, s, [](SpinPair* p) { SpinDownPositive(p->field(), p->step()); });
    return s;
}

}  // namespace dlg
