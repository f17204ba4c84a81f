#pragma once

// The network set-up of a Linux host for a proxy hop or an exit, as command
// lists carried with the chain's configuration. Each command is a program
// and its arguments, one element each, for whoever runs them to start
// directly (never through a shell); this program does not run them. Every
// interface name is checked before it lands in a command.

#include <optional>
#include <string>
#include <vector>

namespace VpnHostCommands {

using Command = std::vector<std::string>;

// The five kernel settings: IPv4 forwarding, IPv6 forwarding, IPv6 on for
// all interfaces, by default and on the loopback interface.
std::vector<Command> kernelSettings();
// The policy rule that sends traffic arriving on a hop's interface to its
// table (priority 456), and its removal. Nothing for a bad name or table.
std::optional<Command> tableRule(const std::string& interfaceName, const std::string& table, bool add);
// Keeps traffic from source port 22 in the main table, for a host that has
// no such rule yet (the runner checks first).
Command managementRule();
// The exit's forwarding rules (host firewall, related/established accept,
// masquerade on the outgoing interface), or their removal in the reverse
// order. Empty when either name is not acceptable.
std::vector<Command> forwardingRules(const std::string& exitInterface, const std::string& outgoing, bool add);

// The interface of the default IPv4 route, from /proc/net/route; empty
// when there is none.
std::string outgoingInterfaceName();
std::string outgoingInterfaceName(const std::string& routeTable);

// A name fit for a command argument: one of our tunnel tags
// ("TARVEL_VPN_n", "TARVEL_PROXY_n", "TARVEL_SERVER") or the name of an
// interface of this host, and in either case at most 15 characters of
// letters, digits, '_', '-' and '.'.
bool isUsableInterfaceName(const std::string& name);
bool isTunnelTag(const std::string& name);

} // namespace VpnHostCommands
