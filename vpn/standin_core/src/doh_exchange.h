#pragma once

// One DNS-over-HTTPS exchange (RFC 8484, POST) over a stream the instance
// has already led to the resolver: TLS checked against the system's trust
// store (SSL_CERT_FILE and SSL_CERT_DIR name another, as OpenSSL reads
// them), the server's certificate for `host`.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/local/stream_protocol.hpp>

namespace tarvel::standin {

// The answer's body, or nothing when TLS, HTTP or the size failed.
boost::asio::awaitable<std::optional<std::vector<std::uint8_t>>> dohExchange(
    boost::asio::local::stream_protocol::socket stream, const std::string& host, std::span<const std::uint8_t> query);

} // namespace tarvel::standin
