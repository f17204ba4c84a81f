#pragma once

#include <QMetaType>

// Why the connector's worker thread ended a client chain the user did not end.
enum class VpnChainEnd {
    Broken,          // a hop or the exit no longer opens connections
    ServiceGone,     // the VPN service stopped, and its device went with it
    Offline,         // no usable internet for too long
    Idle,            // no traffic for too long
    RestoredOffline, // a restored chain found no internet
};

Q_DECLARE_METATYPE(VpnChainEnd)
