// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/WindowManagerStates.h"

#include <QGuiApplication>
#include <QWidget>

#include <QByteArray>

#include <xcb/xcb.h>

#include <algorithm>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace sw {
namespace {

// Writes window type and state properties to the X server over Qt's own connection, choosing the
// type list by the name of the running window manager. That name is found in two steps, from the
// root window to the check window and from there to its name property; an empty or unlisted name
// gets the general list. Property names and values are first turned into atoms, each a round trip
// that waits for the server's reply.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The name the running window manager gives itself on its check window ("Openbox", "KWin",
// "Mutter", "Xfwm4"), or none.
QByteArray WindowManagerName(xcb_connection_t* connection) {
    // Reads at most 64 four-byte units, so 256 bytes, of a property. A failed request, a missing
    // property or one of another type all give an empty array.
    const auto property = [connection](xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        xcb_get_property_reply_t* reply =
            xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, 64), nullptr);
        QByteArray value;
        if (reply) value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                      xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const QByteArray check = property(root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // A window id is four bytes; with no check window set the array is empty, and copying from it
    // would read past its end.
    if (check.size() != sizeof(xcb_window_t)) return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return property(manager, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
}

} // namespace

void SetOwnedWindowHints(QWidget& window, OwnedWindowKind kind) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so the properties have an id to go
    // on before the first showing.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto set = [&](const char* property, xcb_prop_mode_t mode, std::initializer_list<const char*> names) {
        const xcb_atom_t name = Atom(connection, property);
        std::vector<xcb_atom_t> values;
        for (const char* value : names) values.push_back(Atom(connection, value));
        // One unresolved atom drops the whole property rather than sending a list with a gap in
        // it.
        if (name == XCB_ATOM_NONE || std::find(values.begin(), values.end(), XCB_ATOM_NONE) != values.end()) return;
        xcb_change_property(connection, mode, id, name, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(values.size()),
                            values.data());
    };
    const QByteArray manager = WindowManagerName(connection);
    const bool dialog = kind == OwnedWindowKind::Dialog;
    if (manager == "Openbox") {
        set("_NET_WM_WINDOW_TYPE", XCB_PROP_MODE_REPLACE,
            {"_NET_WM_WINDOW_TYPE_TOOLBAR", dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_UTILITY",
             "_NET_WM_WINDOW_TYPE_NORMAL"});
    } else if (dialog && manager == "KWin") {
        set("_NET_WM_WINDOW_TYPE", XCB_PROP_MODE_REPLACE,
            {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_NORMAL"});
    } else {
        set("_NET_WM_WINDOW_TYPE", XCB_PROP_MODE_REPLACE,
            {dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_NORMAL"});
    }
    set("_NET_WM_STATE", XCB_PROP_MODE_APPEND, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    // xcb only queues the property changes; this sends them without waiting for later traffic.
    xcb_flush(connection);
}

} // namespace sw
