#pragma once
// The walks on a real desktop (an X display under a window manager) wait on events, not on the
// clock: the program's events taken in as they come, and the window manager asked to answer
// once it has done with everything sent to it before.
#include <QAbstractNativeEventFilter>
#include <functional>
#include <set>
#include <xcb/xcb.h>

namespace walk {

// Until `done` holds, the program's events taken in as they come (it sleeps only while nothing
// comes); false after `ms` of its not holding.
bool until(const std::function<bool()>& done, int ms);

// The program's own connection to the display (the one Qt reads); null off X.
xcb_connection_t* programConnection();

// The window manager answers a request for the frame of a window it does not manage once it has
// done with everything sent to it before. The window asked about is the program's, so the
// answer comes to the program behind every event the display sent it before, the window
// manager's answers among them, and is seen once the program has taken those in.
class DesktopProbes : public QAbstractNativeEventFilter {
public:
    DesktopProbes();
    ~DesktopProbes() override;

    // In steps, for a walk that never waits inside the program's event loop: the request sent,
    // its answer looked for, the window it asked about destroyed.
    struct Probe {
        xcb_window_t window = 0;
    };
    Probe send();
    bool answered(const Probe& probe) const { return answered_.count(probe.window) > 0; }
    void end(const Probe& probe);
    // Told when a probe is answered.
    std::function<void()> onAnswer;

    // The window manager and the program done with everything before, and what the program
    // posted itself in answer taken in too; false after `ms` without an answer.
    bool sync(int ms);
    // Every event the display sent the program before is taken in: the notice of a change to a
    // window of the program's own comes behind them.
    bool drain(int ms);

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override;

private:
    xcb_window_t root_ = 0, marker_ = 0;
    xcb_atom_t frameRequest_ = 0;
    int marks_ = 0;
    std::set<xcb_window_t> probes_, answered_;
};

}  // namespace walk
