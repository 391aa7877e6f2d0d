/*
 * Gives the tests a desktop on the test's X display. It starts and stops openbox and trayer as
 * child processes, reads window state from the X server through xcb, and sends real input by
 * running xdotool. The start and stop calls poll with TestSupport::waitFor until the desktop shows
 * the change. The query helpers take X11Connection's connection and return empty, false or a null
 * point when it has none.
 */
#include "desktop/Desktop.h"

#include "app/X11Connection.h"
#include "support/TestSupport.h"

#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// xcb replies are allocated with malloc and freed by the caller. Reply frees them when it goes out
// of scope, and holds null where the request failed.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The root of the first screen the server lists.
xcb_window_t rootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// XCB_WINDOW_NONE on a failed query, which ends the walk in liesInside.
xcb_window_t parentOf(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr), &std::free);
    return tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
}

// Only XCB_MAP_STATE_VIEWABLE counts: a window that is mapped but has an unmapped ancestor gives
// false.
bool mapped(xcb_connection_t* c, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// True only for exit code 0. QProcess::execute gives -2 when the program cannot start and -1 when
// it crashes.
bool run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

}  // namespace

// Stops the notification area before the window manager.
Desktop::~Desktop()
{
    stop(m_notificationArea);
    stop(m_windowManager);
}

// Sends a terminate request and waits up to 5 s. It returns false if the process is still running
// then; it does not kill it.
bool Desktop::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return true;
    process.terminate();
    return process.waitForFinished(5000);
}

bool Desktop::windowManagerRuns()
{
    return X11Connection::windowManagerRuns();
}

bool Desktop::notificationAreaShown()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Starts only when not already running, so repeated calls share one process. Its errors go to the
// test's stderr.
bool Desktop::startWindowManager()
{
    if (m_windowManager.state() == QProcess::NotRunning) {
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(QStringLiteral("openbox"), {});
    }
    return TestSupport::waitFor(windowManagerRuns, 10000);
}

bool Desktop::stopWindowManager()
{
    stop(m_windowManager);
    return TestSupport::waitFor([] { return !windowManagerRuns(); }, 5000);
}

bool Desktop::startNotificationArea()
{
    if (m_notificationArea.state() == QProcess::NotRunning) {
        m_notificationArea.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A strip at the bottom right, 120 × 24 pixels.
        m_notificationArea.start(QStringLiteral("trayer"),
                                 {QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                                  QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                  QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                                  QStringLiteral("24")});
    }
    return TestSupport::waitFor(notificationAreaShown, 10000);
}

bool Desktop::stopNotificationArea()
{
    stop(m_notificationArea);
    return TestSupport::waitFor([] { return !notificationAreaShown(); }, 5000);
}

namespace {

// only_if_exists is 1, so an unknown name gives XCB_ATOM_NONE rather than creating the atom.
xcb_atom_t atomNamed(xcb_connection_t* c, const QByteArray& name)
{
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(name.size()), name.constData()), nullptr), &std::free);
    return atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (window ids, atoms), empty when it has none.
QList<quint32> valuesOf(xcb_connection_t* c, xcb_window_t window, const char* property, xcb_atom_t type)
{
    QList<quint32> values;
    const xcb_atom_t atom = atomNamed(c, property);
    if (atom == XCB_ATOM_NONE)
        return values;
    Reply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, type, 0, 1024), nullptr), &std::free);
    if (!list || list->format != 32)
        return values;
    const auto* words = static_cast<const uint32_t*>(xcb_get_property_value(list.get()));
    // The length is in bytes: three window ids are 12 bytes, which gives 3 values.
    for (int i = 0; i < xcb_get_property_value_length(list.get()) / 4; ++i)
        values << words[i];
    return values;
}

}  // namespace

QList<quint32> Desktop::clientList()
{
    xcb_connection_t* c = X11Connection::connection();
    return c ? valuesOf(c, rootOf(c), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW) : QList<quint32>();
}

bool Desktop::keptAbove(const QWindow* window)
{
    xcb_connection_t* c = X11Connection::connection();
    if (!c || !window)
        return false;
    const xcb_atom_t above = atomNamed(c, "_NET_WM_STATE_ABOVE");
    return above != XCB_ATOM_NONE
           && valuesOf(c, xcb_window_t(window->winId()), "_NET_WM_STATE", XCB_ATOM_ATOM).contains(above);
}

// Only the root's direct children that are viewable, in the order the tree query returns them.
QList<quint32> Desktop::mappedTopLevels()
{
    xcb_connection_t* c = X11Connection::connection();
    QList<quint32> ids;
    if (!c)
        return ids;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, rootOf(c)), nullptr), &std::free);
    if (!tree)
        return ids;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        if (mapped(c, children[i]))
            ids << children[i];
    }
    return ids;
}

// Walks from the child's X window up through its parents until the ancestor, the root or
// XCB_WINDOW_NONE. Any unmapped window on the way gives false. A widget with no native window
// (internalWinId 0) gives false.
bool Desktop::liesInside(const QWidget* child, const QWidget* ancestor)
{
    xcb_connection_t* c = X11Connection::connection();
    if (!c || !child->internalWinId() || !ancestor->internalWinId())
        return false;
    const auto target = static_cast<xcb_window_t>(ancestor->internalWinId());
    const xcb_window_t root = rootOf(c);
    for (auto w = static_cast<xcb_window_t>(child->internalWinId()); w != XCB_WINDOW_NONE && w != root;
         w = parentOf(c, w)) {
        if (!mapped(c, w))
            return false;
        if (w == target)
            return true;
    }
    return false;
}

bool Desktop::viewable(const QWindow* window)
{
    xcb_connection_t* c = X11Connection::connection();
    // handle() is checked before winId(), because winId() would create a platform window that does
    // not exist yet.
    return c && window && window->handle() && mapped(c, static_cast<xcb_window_t>(window->winId()));
}

bool Desktop::viewable(quint32 window)
{
    xcb_connection_t* c = X11Connection::connection();
    return c && window && mapped(c, xcb_window_t(window));
}

QPoint Desktop::placeOnScreen(const QWindow* window)
{
    xcb_connection_t* c = X11Connection::connection();
    if (!c || !window || !window->handle())
        return {};
    // Translates the window's (0, 0) into root coordinates, asking the server rather than Qt.
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(window->winId()), rootOf(c), 0, 0), nullptr),
        &std::free);
    return at ? QPoint(at->dst_x, at->dst_y) : QPoint();
}

bool Desktop::key(const char* name)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(name)});
}

bool Desktop::clickAt(const QPoint& global, int button, int repeat)
{
    // Moves the pointer, then clicks repeat times with 60 ms between clicks; repeat 2 is a double
    // click.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(repeat), QStringLiteral("--delay"),
                QStringLiteral("60"), QString::number(button)});
}

bool Desktop::minimizeByWindowManager(const QWindow* window)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window->winId())});
}
