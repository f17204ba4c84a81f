#pragma once

// The host name a connection's first bytes name, as the route's "sniff"
// reads them: the server name of a TLS ClientHello, or the Host header of
// an HTTP request. Empty when they name none (or are not complete).

#include <cstdint>
#include <span>
#include <string>

namespace tarvel::standin {

std::string sniffHost(std::span<const std::uint8_t> first);
// Whether more of the first bytes may still name a host: a TLS record or an
// HTTP head begun and not complete.
bool sniffWantsMore(std::span<const std::uint8_t> first);

} // namespace tarvel::standin
