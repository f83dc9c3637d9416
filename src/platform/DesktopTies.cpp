#include "DesktopTies.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>

namespace desktopties {
namespace {

#if QT_CONFIG(xcb)
xcb_connection_t* xConnection()
{
    // Only on an X display: the offscreen platform answers as X too, with no connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    return x11->connection();
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr)) {
        atom = r->atom;
        free(r);
    }
    return atom;
}

// A property naming one window; none when unset.
xcb_window_t windowProperty(xcb_connection_t* connection, xcb_window_t id, xcb_atom_t property)
{
    xcb_window_t value = XCB_NONE;
    if (xcb_get_property_reply_t* r =
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, property, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
        if (xcb_get_property_value_length(r) == int(sizeof value)) memcpy(&value, xcb_get_property_value(r), sizeof value);
        free(r);
    }
    return value;
}

uint8_t inputOpcode(xcb_connection_t* connection)
{
    static const uint8_t opcode = [connection] {
        uint8_t found = 0;
        const char* const name = "XInputExtension";
        if (xcb_query_extension_reply_t* r =
                xcb_query_extension_reply(connection, xcb_query_extension(connection, uint16_t(strlen(name)), name), nullptr)) {
            if (r->present) found = r->major_opcode;
            free(r);
        }
        return found;
    }();
    return opcode;
}

// A request for the frame of a window the desktop does not manage, and its answer.
class RoundTrip : public QObject, public QAbstractNativeEventFilter {
public:
    RoundTrip(QObject* context, xcb_connection_t* connection, std::function<void()> then)
        : QObject(context), connection_(connection), then_(std::move(then))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        probe_ = xcb_generate_id(connection);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        static const xcb_atom_t request = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
        xcb_client_message_event_t message;
        memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = probe_;
        message.type = request;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection);
        qApp->installNativeEventFilter(this);
        QTimer::singleShot(1000, this, [this] { finish(); });  // a desktop that never answers
    }
    ~RoundTrip() override
    {
        qApp->removeNativeEventFilter(this);
        if (!done_) {
            xcb_destroy_window(connection_, probe_);
            xcb_flush(connection_);
        }
    }

protected:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(e)->window == probe_)
            QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void finish()
    {
        if (done_) return;
        done_ = true;
        xcb_destroy_window(connection_, probe_);
        then_();
        xcb_flush(connection_);
        deleteLater();
    }

    xcb_connection_t* connection_;
    std::function<void()> then_;
    xcb_window_t probe_ = 0;
    bool done_ = false;
};
#endif

}  // namespace

void tie(QWidget* window, QWidget* owner)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = xConnection();
    if (!connection || !window->windowHandle()) return;
    const auto id = xcb_window_t(window->winId());
    if (owner) {
        const auto ownerId = xcb_window_t(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(owner);
#endif
}

bool keepOverProgram(QWidget* dialog)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = xConnection();
    if (!connection || !dialog->windowHandle() || !dialog->windowHandle()->transientParent()) return false;
    const auto id = xcb_window_t(dialog->winId());
    static const xcb_atom_t leaderAtom = atomNamed(connection, "WM_CLIENT_LEADER");
    // Qt's own windows all name the program's leader window; a dialog of no owner is kept over it.
    const xcb_window_t leader = windowProperty(connection, id, leaderAtom);
    if (leader == XCB_NONE || windowProperty(connection, id, XCB_ATOM_WM_TRANSIENT_FOR) == leader) return false;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &leader);
    xcb_flush(connection);
    return true;
#else
    Q_UNUSED(dialog);
    return false;
#endif
}

void afterDesktop(QObject* context, const std::function<void()>& then)
{
#if QT_CONFIG(xcb)
    if (xcb_connection_t* connection = xConnection()) {
        new RoundTrip(context, connection, then);
        return;
    }
#endif
    Q_UNUSED(context);
    then();
}

QWidget* pressedWindow(const QByteArray& eventType, void* message)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = xConnection();
    if (!connection || eventType != "xcb_generic_event_t") return nullptr;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    const int kind = e->response_type & 0x7f;
    xcb_window_t window = XCB_NONE;
    if (kind == XCB_BUTTON_PRESS) {
        window = reinterpret_cast<const xcb_button_press_event_t*>(e)->event;
    } else if (kind == XCB_GE_GENERIC) {
        // The X input extension's button press (Qt takes the mouse through it): its event window
        // stands after the device, time, button and root.
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
        constexpr int kInputButtonPress = 4, kEventWindowAt = 24;
        const uint8_t opcode = inputOpcode(connection);
        if (opcode && ge->extension == opcode && ge->event_type == kInputButtonPress)
            memcpy(&window, reinterpret_cast<const char*>(e) + kEventWindowAt, sizeof window);
    }
    return window != XCB_NONE ? QWidget::find(WId(window)) : nullptr;
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    return nullptr;
#endif
}

}  // namespace desktopties
