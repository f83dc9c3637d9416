/*
 * Waits for the X server and the window manager by making them send a property notice and running
 * the program's events until it arrives. sync has the window manager answer about a fresh probe
 * window, while drain changes a property on a marker window of its own and needs no window
 * manager. Both notices come through nativeEventFilter, which records them for the conditions that
 * until tests. Sending, ending and draining need an X connection.
 */
#include "DesktopSync.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

namespace walk {

bool until(const std::function<bool()>& done, int ms)
{
    if (done()) return true;
    bool late = false;
    // The wait below sleeps until an event comes; this timer's firing is what wakes it when
    // nothing else does.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(ms);
    while (!done()) {
        if (late) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents leaves deleteLater objects alone, so a condition that waits for one to go
        // would not come true without this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

xcb_connection_t* programConnection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

DesktopProbes::DesktopProbes()
{
    xcb_connection_t* own = programConnection();
    if (!own) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(own)).data->root;
    const char* const name = "_NET_REQUEST_FRAME_EXTENTS";
    // The atom is created if the server has none yet. The reply is the caller's to free.
    if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(own, xcb_intern_atom(own, 0, uint16_t(strlen(name)), name), nullptr)) {
        frameRequest_ = r->atom;
        free(r);
    }
    qApp->installNativeEventFilter(this);
}

DesktopProbes::~DesktopProbes()
{
    // Null once the application object is gone, and then there is no filter left to remove.
    xcb_connection_t* own = programConnection();
    if (!own) return;
    qApp->removeNativeEventFilter(this);
    if (marker_) xcb_destroy_window(own, marker_);
    xcb_flush(own);
}

DesktopProbes::Probe DesktopProbes::send()
{
    xcb_connection_t* own = programConnection();
    const xcb_window_t probe = xcb_generate_id(own);
    // The answer is a property set on the probe, so its changes must be selected when it is
    // created. It is not mapped, which keeps it unmanaged.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(own, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t request;
    memset(&request, 0, sizeof request);
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = probe;
    request.type = frameRequest_;
    probes_.insert(probe);
    xcb_send_event(own, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    // Without the flush the request could stay in the output buffer while the caller waits for its
    // answer.
    xcb_flush(own);
    return {probe};
}

void DesktopProbes::end(const Probe& probe)
{
    xcb_connection_t* own = programConnection();
    xcb_destroy_window(own, probe.window);
    xcb_flush(own);
    // Once forgotten here, a late answer to this probe is ignored by the filter.
    probes_.erase(probe.window);
    answered_.erase(probe.window);
}

bool DesktopProbes::sync(int ms)
{
    const Probe probe = send();
    const bool done = until([&] { return answered(probe); }, ms);
    end(probe);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return done;
}

bool DesktopProbes::drain(int ms)
{
    xcb_connection_t* own = programConnection();
    if (!marker_) {
        marker_ = xcb_generate_id(own);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(own, 0, marker_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
    }
    const int marked = marks_;
    // Writing no elements still raises a property notice, and the server sends it behind the
    // events already queued for this connection.
    xcb_change_property(own, XCB_PROP_MODE_REPLACE, marker_, frameRequest_, XCB_ATOM_CARDINAL, 32, 0, nullptr);
    xcb_flush(own);
    return until([&] { return marks_ > marked; }, ms);
}

bool DesktopProbes::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 28 and 156 both give 28, a property
    // notice.
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const xcb_window_t w = reinterpret_cast<const xcb_property_notify_event_t*>(e)->window;
    if (w && w == marker_) ++marks_;
    // Only a probe's first notice counts, so onAnswer runs once for each probe however many
    // properties are set on it.
    if (probes_.count(w) && answered_.insert(w).second && onAnswer) onAnswer();
    // False lets Qt handle the event as usual.
    return false;
}

}  // namespace walk
