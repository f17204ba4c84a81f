#pragma once

// The machine's own LAN address and the checks of address and host-name
// texts.

#include <string_view>
#include <vector>

// The logger comes before Qt's headers, which define a macro "emit" that is
// also the name of one of the logger's functions.
#include "utils/logs_manager.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QNetworkInterface>
#include <QString>
#include <fmt/format.h>

namespace Utils {

// An address that find_local_ip connects to, over TCP, to learn which local
// address reaches outward.
struct LocalIpProbe {
    QHostAddress address;
    quint16 port = 53;
};

// What find_local_ip reads of a network interface.
struct NetworkInterfaceInfo {
    QString name;
    QString hardware_address;
    QNetworkInterface::InterfaceFlags flags;
    bool valid = true;
    QList<QNetworkAddressEntry> entries;

    static NetworkInterfaceInfo from(const QNetworkInterface& interface);
};

// The probe targets, a node setting: empty by default, in which case no
// connection is made and the first running candidate whose interface name
// is accepted wins.
void set_local_ip_probes(std::vector<LocalIpProbe> probes);
std::vector<LocalIpProbe> local_ip_probes();

// The LAN address entry the node announces, chosen among the IPv4 addresses
// of the machine's interfaces (127.0.0.1 excepted) on a running, valid
// interface that is neither loopback nor point-to-point and whose name starts
// with "wl", "eth", "en" or "wireless" (never "vm"); with probes set, the
// entry must also reach one of them within a second. 0.0.0.0 (logged as
// Critical) when none qualifies. `verbose` 1 logs every candidate.
QNetworkAddressEntry find_local_ip(int verbose);
QNetworkAddressEntry find_local_ip(const std::vector<NetworkInterfaceInfo>& interfaces,
                                   const std::vector<LocalIpProbe>& probes, int verbose);

// IPv4 or IPv6 as QHostAddress parses it.
bool is_valid_ip(const QString& text);
// Not in a private, shared, loopback, link-local, multicast or reserved
// range (IPv4), not ::1, link-local, unique-local or multicast (IPv6).
bool is_public_ip(const QString& text);
// The whole text is a dotted IPv4 address or an IPv6 address without an
// embedded IPv4 part.
bool is_ip_address(std::string_view text);
// Dotted host name of letter/digit/hyphen labels ending in a top-level label
// of at least two letters.
bool is_valid_domain(std::string_view text);

} // namespace Utils

template <>
struct fmt::formatter<QNetworkAddressEntry> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(const QNetworkAddressEntry& entry, fmt::format_context& ctx) const;
};

template <>
struct fmt::formatter<Utils::NetworkInterfaceInfo> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(const Utils::NetworkInterfaceInfo& interface,
                                         fmt::format_context& ctx) const;
};

template <>
struct fmt::formatter<QNetworkInterface> : fmt::formatter<std::string_view> {
    fmt::format_context::iterator format(const QNetworkInterface& interface, fmt::format_context& ctx) const;
};
