#pragma once

// The outside endpoints the tunnel documents name: the two camouflage hosts
// whose TLS handshakes REALITY borrows, the DNS-over-HTTPS resolver and two
// plain resolvers (IPv4 addresses). They come from the application's
// settings; all are empty until configured. An empty camouflage host counts
// as not reachable.

#include <string>

namespace tarvel::vpn {

struct TunnelEndpoints {
    std::string camouflageHost1;
    std::string camouflageHost2;
    std::string dohResolver;
    std::string resolver1;
    std::string resolver2;
};

} // namespace tarvel::vpn
