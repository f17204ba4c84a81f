#pragma once

// What the console node asks of the node's network: its local address, the
// first node to connect to, and reconnecting to it. The node carries no
// network manager yet; these are the one place the console reaches the
// network, and they become calls to the node's network manager when it has
// one.

#include <string>

#include <QString>

class OstrelNode;

namespace ConsoleNetwork {

// The address of the node's local server: the LAN address the node
// announces (0.0.0.0 when none qualifies).
QString localServerIp(OstrelNode& node);

// Checks the address (IP address or domain name) and stores it as the first
// node in the node settings; false when refused or not written.
bool setFirstNode(OstrelNode& node, const std::string& address);

// Dials the first node; without a network nothing is dialled.
void reconnectFirstNodes(OstrelNode& node);

} // namespace ConsoleNetwork
