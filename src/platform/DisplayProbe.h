#pragma once
// The display the program's window would open on, asked before the application object exists:
// Qt's own attempt ends the process when it fails.
#include <QByteArray>
#include <QString>

struct xcb_connection_t;

namespace display {

// The platform plugin Qt is to load, as Qt reads it: `-platform NAME` or `-platform=NAME` of the
// command line (its place in argv and the words it takes), else QT_QPA_PLATFORM.
struct Platform {
    QString named;   // as given ("xcb:option=value", "xcb;offscreen"), empty when none is
    QString plugin;  // the first plugin's name ("xcb")
    int at = -1;     // the option's place in argv; -1 when none
    int words = 0;
};
Platform platformOf(int argc, char** argv);
// Whether Qt takes an X display for it: xcb, or none named and no Wayland display.
bool takesX(const Platform& platform);
// The X display Qt connects to: `-display NAME` of the command line, else DISPLAY.
QByteArray displayName(int argc, char** argv);

enum class Finding {
    Usable,
    NotNamed,  // no display is named
    BadName,   // the name is no display name
    NoServer,  // no X server answers there
    Refused,   // the X server refused the connection (its reason in reason())
    NoScreen,  // the X server answers but has no such screen
};

// A connection to the X server `name` names, held while the probe lives: an X server with no
// other client resets as its last one leaves and refuses connections meanwhile, so a probe that
// let go at once could cost the program the connection it makes next.
class Probe {
public:
    explicit Probe(const QByteArray& name);
    ~Probe();
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    Finding finding() const { return finding_; }
    QByteArray name() const { return name_; }
    int screen() const { return screen_; }    // the screen asked for
    int screens() const { return screens_; }  // the screens the server has (0 when it did not answer)
    QString reason() const { return reason_; }  // the server's words for a refusal
    // The finding in English words ("the X server has no screen 9 (it has 1)"); empty when usable.
    QString englishWhy() const;
    // The same in the user's.
    QString russianWhy() const;
    // Lets the connection go (once the program has its own).
    void release();

private:
    QByteArray name_;
    Finding finding_ = Finding::NotNamed;
    int screen_ = 0;
    int screens_ = 0;
    QString reason_;
    xcb_connection_t* connection_ = nullptr;
};

}  // namespace display
