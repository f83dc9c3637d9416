/*
 * Writes the WM_TRANSIENT_FOR property straight to the X server and maps native button presses
 * back to widgets. Both entry points first ask for Qt's own X connection and do nothing without
 * one; a build without xcb leaves them as stubs. Presses are recognised in core protocol and X
 * input extension form, the latter by an opcode looked up at run time.
 */
#include "DesktopTies.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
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

uint8_t inputOpcode(xcb_connection_t* connection)
{
    // The query waits for the server's reply, so it runs once and the answer, even 0 for an absent
    // extension, is kept for later events.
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

#endif

}  // namespace

void tie(QWidget* window, QWidget* owner)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = xConnection();
    // A widget with no native window yet is left alone, so a tie has to follow the window's
    // creation.
    if (!connection || !window->windowHandle()) return;
    const auto id = xcb_window_t(window->winId());
    if (owner) {
        const auto ownerId = xcb_window_t(owner->winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    } else {
        xcb_delete_property(connection, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    // xcb buffers requests; unflushed, the change could sit in the program until something else is
    // sent.
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(owner);
#endif
}

QWidget* pressedWindow(const QByteArray& eventType, void* message)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* connection = xConnection();
    if (!connection || eventType != "xcb_generic_event_t") return nullptr;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client: 0x84 and 0x04 both give 4, a button
    // press.
    const int kind = e->response_type & 0x7f;
    xcb_window_t window = XCB_NONE;
    if (kind == XCB_BUTTON_PRESS) {
        window = reinterpret_cast<const xcb_button_press_event_t*>(e)->event;
    } else if (kind == XCB_GE_GENERIC) {
        // The X input extension's button press (Qt takes the mouse through it): its event window
        // stands after the device, time, button and root.
        const auto* ge = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
        // Offset 24 is 10 bytes up to the event type, 2 of device, then 4 each of time, button and
        // root.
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
