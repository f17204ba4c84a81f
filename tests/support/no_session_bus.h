#pragma once

// Points the D-Bus session bus at a socket below `home` that nobody listens
// on, so that a connection to it fails at once. Without an address libdbus
// forks a dbus-launch from Qt's bus thread when the accessibility bridge of
// an X window first asks for the bus, while the GUI thread waits; a child
// forked from a many-threaded sanitized process can stall before it executes
// anything, and the window with it. Call it before the application object
// exists.

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

namespace test_support {

inline void useNoSessionBus(const TempDir& home) {
    ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (home / "no-bus").string()).c_str(), 1);
}

} // namespace test_support
