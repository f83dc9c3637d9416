#pragma once
// Every message box and input query of the program goes through here, so tests can
// install a Recorder that captures each box and answers it.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace msg {

enum class Kind { Error, Information, Warning, Question, Input };
enum class Answer { Ok, Cancel, Yes, No };
enum class Buttons { YesNo, YesNoCancel, OkCancel };

void error(const QString& text, const QString& caption = {});
void information(const QString& text, const QString& caption = {});
void warning(const QString& text, const QString& caption = {});
Answer question(const QString& text, Buttons buttons = Buttons::YesNo, const QString& caption = {});
// A question before removing something of the user's: Yes and No with No as the default
// button, so a stray Enter keeps the data. True on Yes.
bool confirmRemoval(const QString& text);
// An input query: true and the typed text in `value` on OK, false on Cancel.
bool input(const QString& caption, const QString& prompt, QString& value);
// Widens a dialog so that its title bar shows the caption whole.
void widenForTitle(QWidget* window);
// From now on, follows which window of the program was active last: a box belongs to the window
// whose action it answers, also while the desktop has not yet made that window active again
// (a file dialog just closed), and gives the focus back there when it closes.
void followActiveWindows();

// The text ended as a sentence, with one full stop: a name or a unit that ends with its own
// ("Rсущ.", "шт.") takes no second, and a comma that closed a clause in the middle of a sentence
// gives way to it ("… при однофазном КЗ," ends "… при однофазном КЗ.").
QString sentence(const QString& text);
// How a list or field names a record the settings or a form hold that its table no longer has.
QString missingFromList(const QString& name);

// The count of boxes said so far (shown or recorded): whether a check said something.
unsigned saidCount();

struct Box {
    Kind kind;
    QString caption;
    QString text;
    QString offered;  // an input query's text as the box opened
};

// While alive, boxes are recorded instead of shown. Questions take the queued answers
// in order, then the default; input queries take queued texts (nullopt = Cancel).
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    const std::vector<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    QStringList texts(Kind kind) const;
    void clear() { boxes_.clear(); }

    void queueAnswer(Answer a) { answers_.push_back(a); }
    void setDefaultAnswer(Answer a) { defaultAnswer_ = a; }
    void queueInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
    // Runs `check` as each box comes, while the windows behind it show what the user would see.
    void whenSaid(std::function<void(const Box&)> check) { whenSaid_ = std::move(check); }
    // Set up while a key types into a field: it takes the boxes that would wait for the edit's end.
    bool takesTyping() const { return takesTyping_; }

    // used by the module
    Answer take(const Box& box);
    std::optional<QString> takeInput(const Box& box);

private:
    std::vector<Box> boxes_;
    std::deque<Answer> answers_;
    std::deque<std::optional<QString>> inputs_;
    std::function<void(const Box&)> whenSaid_;
    Answer defaultAnswer_ = Answer::Yes;
    Recorder* previous_ = nullptr;
    bool takesTyping_ = false;
};

}  // namespace msg
