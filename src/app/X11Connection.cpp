/*
 * Makes raw XCB requests over Qt's own X connection for what Qt has no call for: whether a window
 * manager runs, whether it manages a window, whether a mouse button is held, keeping a window
 * above others, and iconifying. Each function starts from connection(), which is null unless the
 * program was built with xcb and runs on Qt's xcb platform, and returns false in that case. Atoms
 * are interned with a blocking round trip, and several are kept in function statics after the
 * first call. Requests meant for the window manager go as client messages to the root window.
 */
#include "app/X11Connection.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>

#if __has_include(<xcb/xcb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
// This is defined only when both the XCB header and Qt's xcb platform support are available at
// build time.
#define VIMORA_HAS_XCB 1
#endif

namespace X11Connection {

xcb_connection_t* connection()
{
#ifdef VIMORA_HAS_XCB
    // A build with xcb may still run on another Qt platform, where there is no X connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

#ifdef VIMORA_HAS_XCB
namespace {

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name)
{
    xcb_atom_t atom = XCB_ATOM_NONE;
    // only_if_exists is 0, so the server creates the atom if it is missing. A failed reply leaves
    // XCB_ATOM_NONE, and the reply is malloc'd by XCB, hence free().
    if (xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr)) {
        atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

}  // namespace
#endif

bool windowManagerRuns()
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // Qt's connection opens the default screen of $DISPLAY.
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype dot = display.lastIndexOf('.');
    const qsizetype colon = display.lastIndexOf(':');
    // For ":0.1" the dot comes after the colon, giving screen "1" and selection WM_S1. For ":0"
    // there is no dot, and for "host.lan:0" the dot comes before the colon, so both give "0".
    const QByteArray screen = dot > colon ? display.mid(dot + 1) : QByteArray("0");
    const xcb_atom_t selection = atom(c, "WM_S" + screen);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    // A missing reply counts as no owner.
    const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
    std::free(reply);
    return owned;
#else
    return false;
#endif
}

bool managedByWindowManager(const QWindow* window)
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return false;
    static const xcb_atom_t wmState = atom(c, "WM_STATE");
    if (wmState == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window->winId()), wmState, wmState, 0, 1), nullptr);
    if (!reply)
        return false;
    // The first word is the state: 0 Withdrawn, 1 Normal, 3 Iconic.
    const bool managed = reply->type == wmState && xcb_get_property_value_length(reply) >= 4
                         && *static_cast<const uint32_t*>(xcb_get_property_value(reply)) != 0;
    std::free(reply);
    return managed;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool noButtonHeld()
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    if (!reply)
        return false;
    // The mask includes buttons 4 and 5, the wheel, so a scroll in progress counts as held.
    const uint16_t buttons =
        XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;
    const bool none = (reply->mask & buttons) == 0;
    std::free(reply);
    return none;
#else
    return false;
#endif
}

#ifdef VIMORA_HAS_XCB
// A client message to the root window, where the window manager takes it.
void sendToWindowManager(xcb_connection_t* c, const xcb_client_message_event_t& event)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // EWMH and ICCCM messages are sent to the root with substructure masks so that the window
    // manager, which selects those, receives them.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}
#endif

bool keepAbove(const QWindow* window)
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* c = connection();
    if (!c || !window || !window->handle())
        return false;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Without a manager nobody honours _NET_WM_STATE. The window is restacked above once, and
    // nothing keeps it there afterwards.
    if (!windowManagerRuns()) {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_flush(c);
        return true;
    }
    static const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    static const xcb_atom_t stateAbove = atom(c, "_NET_WM_STATE_ABOVE");
    // Zero initialisation leaves data32[2], the optional second property, as none.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = state;
    event.data.data32[0] = 1;  // _NET_WM_STATE_ADD
    event.data.data32[1] = stateAbove;
    event.data.data32[3] = 1;  // asked for by the application
    sendToWindowManager(c, event);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

bool iconify(const QWindow* window)
{
#ifdef VIMORA_HAS_XCB
    xcb_connection_t* c = connection();
    // WM_CHANGE_STATE is acted on by a manager, so an unmanaged window returns false instead of
    // sending a message nobody handles.
    if (!c || !window || !window->handle() || !managedByWindowManager(window))
        return false;
    static const xcb_atom_t changeState = atom(c, "WM_CHANGE_STATE");
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = changeState;
    event.data.data32[0] = 3;  // IconicState
    sendToWindowManager(c, event);
    return true;
#else
    Q_UNUSED(window);
    return false;
#endif
}

}  // namespace X11Connection
