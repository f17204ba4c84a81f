#pragma once

// The tunnel-side IPv4 address of a chain's local interface, split into its
// four numbers: 100, 101 or 102, then 100..199 (the chain), 0 and 1, always
// with a /24 prefix.

#include <cstdint>
#include <string>

namespace tarvel::vpn {

struct IPLocalInterface {
    std::int32_t vpnType = 0;
    std::int32_t proxyChainIndex = 0;
    std::int32_t localIndex = 0;
    std::int32_t lastNumber = 0;
    std::int32_t prefixLength = 24;

    // An empty address: its text is empty.
    IPLocalInterface() = default;
    // Reads "a.b.c.d"; throws std::invalid_argument at the first number out
    // of range (a part that is not a number reads as 0).
    explicit IPLocalInterface(const std::string& address);

    // The four numbers joined by "."; empty when vpnType is 0.
    std::string toString() const;

    bool operator==(const IPLocalInterface&) const = default;
};

// The exit role's local address, 102.100.0.1, made once.
const IPLocalInterface& exitLocalInterface();

} // namespace tarvel::vpn
