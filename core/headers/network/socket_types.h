#pragma once

// Enums of the peer connection layer: the transport of a connection, the
// codes a socket raises (and reports to its peer as "Error N"), which end
// opened a connection and whether it is a light connection.

#include <cstdint>

#include <QMetaType>
#include <QObject>

#include "utils/ostrel_magic.h"

namespace Network {
Q_NAMESPACE

enum class Protocol : std::int32_t {
    Undefined = 0,
    Udp = 1,
    WebSocket = 2,
};
Q_ENUM_NS(Protocol)
OSTREL_REFLECT_ENUM(Protocol, Undefined, Udp, WebSocket)

// The numbers travel in error frames and must never change.
enum class SocketServiceError : std::int32_t {
    Unknown = 0,
    VersionTooOld = 1,
    VersionTooNew = 2,
    IncompatibleNetwork = 3,
    IncompatibleIdentifier = 4,
    DuplicateIdentifier = 5,
    IncorrectPublicKey = 6,
    IncorrectFirstMessage = 7,
    MaxConnections = 8,
    PeerUnavailable = 9,
    EmptyMessage = 10,
    IncorrectMessage = 11,
    CantSend = 12,
    PhysicalKill = 13,
    IncorrectHandshake = 14,
    PongLost = 15,
    Secs10Inactive = 16,
};
Q_ENUM_NS(SocketServiceError)
OSTREL_REFLECT_ENUM(SocketServiceError, Unknown, VersionTooOld, VersionTooNew, IncompatibleNetwork,
                    IncompatibleIdentifier, DuplicateIdentifier, IncorrectPublicKey, IncorrectFirstMessage,
                    MaxConnections, PeerUnavailable, EmptyMessage, IncorrectMessage, CantSend, PhysicalKill,
                    IncorrectHandshake, PongLost, Secs10Inactive)

} // namespace Network

enum class SocketDirection : std::int32_t {
    Outgoing = 0, // this node opened the connection
    Incoming = 1, // this node accepted it
};
OSTREL_REFLECT_ENUM(SocketDirection, Outgoing, Incoming)

// Travels as a number only; a light connection carries Focused messages alone.
enum class SocketMode : std::int32_t {
    Regular = 0,
    Light = 1,
};

Q_DECLARE_METATYPE(SocketDirection)
Q_DECLARE_METATYPE(SocketMode)
