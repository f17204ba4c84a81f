#pragma once

#include <cstdint>
#include <string>

namespace tarvel::vpn {

// What a connection through a client instance's local SOCKS5 inbound
// showed of its chain. The instance answers a CONNECT only once every hop
// and the exit have opened the target, so a success means the chain still
// carries traffic end to end; the probe closes at once, sending no payload.
enum class ChainProbeResult {
    Carried,   // the chain opened the target
    Refused,   // the instance answered, but the chain did not open it
    TimedOut,  // no answer within the limit
    NoInbound, // nothing listens on the inbound
    // Nothing listens, and the service that ran the instance does not
    // answer either (told by the manager, not the probe).
    ServiceGone,
};

// A SOCKS5 CONNECT to host:port (an IPv4 literal or a name) through
// 127.0.0.1:socksPort, bounded by limitMs as a whole.
ChainProbeResult probeThroughSocks(std::uint16_t socksPort, const std::string& host, std::uint16_t port, int limitMs);

const char* chainProbeResultName(ChainProbeResult result);

} // namespace tarvel::vpn
