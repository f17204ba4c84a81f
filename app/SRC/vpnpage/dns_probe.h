#pragma once

// The DNS server check of the settings page: which texts name a server that
// may be probed, the one query sent to it, and what counts as its answer.

#include <QByteArray>
#include <QHostAddress>
#include <QString>

namespace DnsProbe {

inline constexpr quint16 kPort = 53;
inline constexpr quint16 kQueryId = 0xABCD;
inline constexpr int kTimeoutMs = 3000;

enum class Target { Refused, HostName, Address };

// An IP address is probed directly; a host name is looked up first; digits
// and dots that make no address, and anything that is no host name, are
// refused. `address` receives the parsed address of an Address.
Target classify(const QString& text, QHostAddress* address);

// A standard query (RFC 1035) of one question: id 0xABCD, recursion
// desired, type A, class IN, for a name reserved for documentation.
const QByteArray& query();

// A reply to that query: at least a header, the same id, the response bit
// set. An error reply still shows a server is there.
bool isReply(const QByteArray& datagram);

} // namespace DnsProbe
