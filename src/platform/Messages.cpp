#include "Messages.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace msg {
namespace {

Recorder* g_recorder = nullptr;

QString defaultCaption(Kind kind)
{
    switch (kind) {
    case Kind::Error: return QStringLiteral("Ошибка");
    case Kind::Information: return QStringLiteral("Информация");
    case Kind::Warning: return QStringLiteral("Предупреждение");
    case Kind::Question: return QStringLiteral("Подтверждение");
    case Kind::Input: return QString();
    }
    return {};
}

QWidget* parentWindow() { return QApplication::activeWindow(); }

// The width a title bar needs to show the caption whole.
int titleBarWidth(const QString& caption)
{
    // The title bar's own buttons and margins take about this much beside the caption.
    constexpr int titleBarButtons = 140;
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);  // the widest of the usual title fonts
    return QFontMetrics(titleFont).horizontalAdvance(caption) + titleBarButtons;
}

// An input box sets its own minimum size from its layout, so it is widened through its edit:
// for the caption in its title bar and for the text it offers, within the screen.
void widenInputBox(QInputDialog& box)
{
    auto* edit = box.findChild<QLineEdit*>();
    if (!edit || !box.layout()) return;
    const QMargins margins = box.layout()->contentsMargins();
    const int room = ScreenRoom(&box).width() - margins.left() - margins.right();
    HoldTextsWhole(edit, {box.textValue()});
    const int title = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    edit->setMinimumWidth(std::min(std::max(edit->minimumWidth(), title), room));
}

Answer show(Kind kind, const QString& text, const QString& caption, Buttons buttons, bool defaultNo = false)
{
    const Box box{kind, caption.isEmpty() ? defaultCaption(kind) : caption, text};
    if (g_recorder) return g_recorder->take(box);

    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons std = QMessageBox::Ok;
    switch (kind) {
    case Kind::Error: icon = QMessageBox::Critical; break;
    case Kind::Warning: icon = QMessageBox::Warning; break;
    case Kind::Question:
        icon = QMessageBox::Question;
        std = buttons == Buttons::YesNo       ? QMessageBox::Yes | QMessageBox::No
              : buttons == Buttons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                             : QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    default: break;
    }
    QMessageBox box2(icon, box.caption, text, std, parentWindow());
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Yes, "Да"}, {QMessageBox::No, "Нет"}, {QMessageBox::Cancel, "Отмена"}, {QMessageBox::Ok, "OK"}};
    for (const auto& [b, name] : names)
        if (auto* button = box2.button(b)) button->setText(QString::fromUtf8(name));
    if (defaultNo) box2.setDefaultButton(QMessageBox::No);
    switch (box2.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

}  // namespace

void error(const QString& text, const QString& caption) { show(Kind::Error, text, caption, Buttons::OkCancel); }
void information(const QString& text, const QString& caption) { show(Kind::Information, text, caption, Buttons::OkCancel); }
void warning(const QString& text, const QString& caption) { show(Kind::Warning, text, caption, Buttons::OkCancel); }

Answer question(const QString& text, Buttons buttons, const QString& caption)
{
    return show(Kind::Question, text, caption, buttons);
}

bool confirmRemoval(const QString& text)
{
    return show(Kind::Question, text, {}, Buttons::YesNo, true) == Answer::Yes;
}

bool input(const QString& caption, const QString& prompt, QString& value)
{
    if (g_recorder) {
        const auto typed = g_recorder->takeInput(Box{Kind::Input, caption, prompt});
        if (!typed) return false;
        value = *typed;
        return true;
    }
    QInputDialog dlg(parentWindow());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextValue(value);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    widenInputBox(dlg);
    if (dlg.exec() != QDialog::Accepted) return false;
    value = dlg.textValue();
    return true;
}

void widenForTitle(QWidget* window)
{
    window->setMinimumWidth(std::max(window->minimumWidth(), titleBarWidth(window->windowTitle())));
}

Recorder::Recorder() : previous_(g_recorder) { g_recorder = this; }
Recorder::~Recorder() { g_recorder = previous_; }

QStringList Recorder::texts() const
{
    QStringList out;
    for (const auto& b : boxes_) out << b.text;
    return out;
}

QStringList Recorder::texts(Kind kind) const
{
    QStringList out;
    for (const auto& b : boxes_)
        if (b.kind == kind) out << b.text;
    return out;
}

Answer Recorder::take(const Box& box)
{
    boxes_.push_back(box);
    if (box.kind != Kind::Question) return Answer::Ok;
    if (answers_.empty()) return defaultAnswer_;
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> Recorder::takeInput(const Box& box)
{
    boxes_.push_back(box);
    std::optional<QString> typed;
    if (!inputs_.empty()) {
        typed.swap(inputs_.front());
        inputs_.pop_front();
    }
    return typed;
}

}  // namespace msg
