#include "Messages.h"

#include "Database.h"
#include "DbErrors.h"
#include "FieldChecks.h"

#include "ScreenFit.h"
#include "StoredNumber.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QWindow>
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

// The program's windows in the order they were last active, the latest last.
QList<QPointer<QWidget>>& lastActiveWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window a box answers: the active window of the program; while none is (a file dialog just
// closed, the desktop not yet back to the window it belongs to), the one that was active last
// and is still shown.
QWidget* parentWindow()
{
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    const auto& windows = lastActiveWindows();
    for (auto w = windows.crbegin(); w != windows.crend(); ++w)
        if (*w && (*w)->isVisible()) return *w;
    return nullptr;
}

// Runs a box over its window, then gives the focus back to that window where it was: left to
// the desktop, it went to whichever window it liked (the modal form behind its report).
template <class Box>
int execOver(Box& box, QWidget* owner)
{
    const QPointer<QWidget> window(owner);
    const QPointer<QWidget> focus(owner ? owner->focusWidget() : nullptr);
    const int result = box.exec();
    if (window && window->isVisible()) {
        window->activateWindow();
        if (focus && focus->window() == window) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return result;
}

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

// A message box sizes itself to its text and gives its caption only what Qt's own title bar
// needs, so a short text under a longer caption ("Удалить запись?" under "Подтверждение") had
// its title cut by the desktop's. Its row of buttons spans the box: widened, it widens the box.
void widenMessageBox(QMessageBox& box)
{
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!buttons || !box.layout()) return;
    const QMargins margins = box.layout()->contentsMargins();
    const int room = ScreenRoom(&box).width() - margins.left() - margins.right();
    const int title = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    buttons->setMinimumWidth(std::min(std::max(buttons->minimumWidth(), title), room));
}

// A box wraps its text at spaces only, so a word wider than the box (a long file path) ran past
// its edge. Such a word gets invisible break points: after each folder separator, and in a part
// still too long, after every character.
QString breakableText(const QString& text)
{
    constexpr qsizetype longestWord = 30, longestPart = 30;
    constexpr QChar breakPoint(0x200B);  // zero width space
    if (Qt::mightBeRichText(text)) return text;
    QString out;
    out.reserve(text.size() + text.size() / 4);
    qsizetype wordStart = 0;
    const auto addWord = [&](qsizetype end) {
        const QString word = text.mid(wordStart, end - wordStart);
        if (word.size() <= longestWord) {
            out += word;
            return;
        }
        qsizetype partStart = 0;
        const auto addPart = [&](qsizetype partEnd) {
            const QString part = word.mid(partStart, partEnd - partStart);
            if (part.size() <= longestPart) {
                out += part;
                return;
            }
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
            for (qsizetype from = 0, to = graphemes.toNextBoundary(); to > 0; from = to, to = graphemes.toNextBoundary()) {
                if (from > 0) out += breakPoint;
                out += part.mid(from, to - from);
            }
        };
        for (qsizetype i = 0; i < word.size(); ++i)
            if (word[i] == u'/' || word[i] == u'\\') {
                addPart(i + 1);
                out += breakPoint;
                partStart = i + 1;
            }
        addPart(word.size());
    };
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i].isSpace()) {
            addWord(i);
            out += text[i];
            wordStart = i + 1;
        }
    addWord(text.size());
    return out;
}

// A text too tall for the screen (thousands of characters pasted and quoted) is cut at its end
// ("…") where the box, its OK with it, stands on the screen; the wrap is laid out as the box does
// (at most half the screen's width or 500 pixels).
QString fittedBoxText(const QString& text, const QLabel* label, const QWidget* box)
{
    const QString whole = breakableText(text);
    if (!label) return whole;
    const QSize room = ScreenRoom(box);
    const int width = std::min(room.width() / 2, 500);
    const int height = room.height() - 180;  // the title bar, margins and the row of buttons
    const QFontMetrics metrics(label->font());
    const auto fits = [&](const QString& t) {
        return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, t).height() <= height;
    };
    if (fits(whole)) return whole;
    qsizetype shortest = 0, longest = text.size();
    while (longest - shortest > 1) {
        const qsizetype n = (shortest + longest) / 2;
        (fits(breakableText(text.left(n) + QChar(0x2026))) ? shortest : longest) = n;
    }
    return breakableText(text.left(shortest) + QChar(0x2026));
}

unsigned g_said = 0;

// A box said after the file refused a statement of the same action (another copy's lock, a
// damaged file) tells the fault: what the program concluded from a read that failed ("not
// found", "no rows") is not what happened.
// So does a box said after a read met a word where a number belongs: the word is named, not the
// value the program missed for it.
QString toldText(Kind kind, const QString& text)
{
    if (kind == Kind::Question || kind == Kind::Input) return text;
    const std::optional<db::FaultNote> fault = db::takeUntoldFault();
    if (fault) return dberr::isFaultMessage(text) ? text : dberr::faultMessage(fault->error, fault->writing);
    if (kind == Kind::Information || dberr::isFaultMessage(text)) return text;
    const std::optional<QString> word = stored::takeUntoldWord();
    // A list of such words (the start's) is told as it is.
    return word && !text.startsWith(QStringLiteral("В справочных таблицах")) ? *word : text;
}

Answer show(Kind kind, const QString& said, const QString& caption, Buttons buttons, bool defaultNo = false)
{
    ++g_said;
    const QString text = toldText(kind, said);
    // No key is lost to a box: what a typed key's change has to tell waits for the edit's end
    // (a recorder set up for that key, a quiet calculation, takes it first).
    if (kind != Kind::Question && !(g_recorder && g_recorder->takesTyping()) &&
        HoldUntilEditEnds([kind, text, caption, buttons] { show(kind, text, caption, buttons); }))
        return Answer::Ok;
    const Box box{kind, caption.isEmpty() ? defaultCaption(kind) : caption, text, {}};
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
    QWidget* owner = parentWindow();
    QMessageBox box2(icon, box.caption, breakableText(text), std, owner);
    const std::pair<QMessageBox::StandardButton, const char*> names[] = {
        {QMessageBox::Yes, "Да"}, {QMessageBox::No, "Нет"}, {QMessageBox::Cancel, "Отмена"}, {QMessageBox::Ok, "OK"}};
    for (const auto& [b, name] : names)
        if (auto* button = box2.button(b)) button->setText(QString::fromUtf8(name));
    if (defaultNo) box2.setDefaultButton(QMessageBox::No);
    if (auto* label = box2.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) box2.setText(fittedBoxText(text, label, &box2));
    widenMessageBox(box2);
    switch (execOver(box2, owner)) {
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
        const auto typed = g_recorder->takeInput(Box{Kind::Input, caption, prompt, value});
        if (!typed) return false;
        value = *typed;
        return true;
    }
    QWidget* owner = parentWindow();
    QInputDialog dlg(owner);
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setTextValue(value);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Отмена"));
    widenInputBox(dlg);
    if (execOver(dlg, owner) != QDialog::Accepted) return false;
    value = dlg.textValue();
    return true;
}

void widenForTitle(QWidget* window)
{
    window->setMinimumWidth(std::max(window->minimumWidth(), titleBarWidth(window->windowTitle())));
}

void followActiveWindows()
{
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (QWidget* w = widgetOfWindow(window)) {
            auto& windows = lastActiveWindows();
            windows.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
            windows.append(w);
        }
    });
}

QString sentence(const QString& text)
{
    if (text.endsWith(u'.')) return text;
    // A name that closes a clause with its comma ("тока, стекающего … КЗ,") ends the sentence here.
    QString s = text;
    while (s.endsWith(u',') || s.endsWith(u' ')) s.chop(1);
    return s + u'.';
}

QString missingFromList(const QString& name) { return QStringLiteral("«%1» — нет в списке").arg(name); }

QString shownValue(const QString& value)
{
    constexpr qsizetype longest = 60;
    QString line = value;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control) c = u' ';
    if (line.size() <= longest) return line;
    qsizetype cut = longest - 3;
    if (line[cut - 1].isHighSurrogate()) --cut;  // never half a character
    return line.left(cut) + QChar(0x2026);
}

unsigned saidCount() { return g_said; }

Recorder::Recorder() : previous_(g_recorder), takesTyping_(FieldBeingTyped() != nullptr) { g_recorder = this; }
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
    if (whenSaid_) whenSaid_(box);
    if (box.kind != Kind::Question) return Answer::Ok;
    if (answers_.empty()) return defaultAnswer_;
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> Recorder::takeInput(const Box& box)
{
    boxes_.push_back(box);
    if (whenSaid_) whenSaid_(box);
    std::optional<QString> typed;
    if (!inputs_.empty()) {
        typed.swap(inputs_.front());
        inputs_.pop_front();
    }
    return typed;
}

}  // namespace msg
