#pragma once

// Form checks of the values peers hand us for a tunnel document: nothing a
// peer wrote reaches a configuration before it passes one of these.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace VpnPeerChecks {

// An IPv4 literal in public address space (not loopback, private, link-local,
// shared, multicast or reserved): a next hop elsewhere would aim the tunnel
// at this host's own services or its LAN.
bool isPublicIPv4(const std::string& text);
// A REALITY key: 43 characters of URL-safe Base64 without padding, 32 bytes.
bool isRealityKey(const std::string& text);
// UUID text 8-4-4-4-12 of hexadecimal digits, no braces.
bool isUuid(const std::string& text);
// A non-empty list of short ids, each 1 to 16 hexadecimal digits.
bool areShortIds(const std::vector<std::string>& ids);
// Chain indexes run from 0 to 99.
bool isChainIndex(int index);

// Outside text as a log line may carry it: at most `limit` bytes, control
// characters as '?', and a longer text cut with a mark saying how much went.
std::string forLog(std::string_view text, std::size_t limit = 96);

} // namespace VpnPeerChecks
