/*
 * Sends one DNS query as an HTTP POST inside TLS and reads the reply by its Content-Length. The
 * stream is taken over by the coroutine, while host and query are only referred to, so the caller
 * must keep both alive until it finishes. The exchanges share one TLS context; the server name and
 * the certificate check are set on each stream, before its handshake.
 */
#include "doh_exchange.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include <boost/asio/read.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

namespace tarvel::standin {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using boost::system::error_code;

namespace {

// Room for the largest accepted body, 65535 bytes, and about 8 KiB of head. It is tested between
// reads, so the buffer can pass it by at most one chunk.
constexpr std::size_t kMaxResponse = 64 * 1024 + 8 * 1024;

// Built once, on first use; the language makes that initialization thread-safe. Without
// verify_peer a client handshake would go through whatever certificate the server showed.
ssl::context& clientContext() {
    static ssl::context context = [] {
        ssl::context made(ssl::context::tls_client);
        made.set_options(ssl::context::no_sslv2 | ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                         ssl::context::no_tlsv1_1);
        made.set_default_verify_paths();
        made.set_verify_mode(ssl::verify_peer);
        return made;
    }();
    return context;
}

bool isAddress(const std::string& host) {
    unsigned char buffer[16];
    return ::inet_pton(AF_INET, host.c_str(), buffer) == 1 || ::inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

// Taking unsigned char matters: std::tolower is undefined for negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

asio::awaitable<std::optional<std::vector<std::uint8_t>>> dohExchange(asio::local::stream_protocol::socket stream,
                                                                     const std::string& host,
                                                                     std::span<const std::uint8_t> query) {
    ssl::stream<asio::local::stream_protocol::socket> tls(std::move(stream), clientContext());
    // The server name, for a name only (SSL_set_tlsext_host_name, without its cast).
    if (!isAddress(host) && SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                                     const_cast<char*>(host.c_str())) != 1)
        co_return std::nullopt;
    tls.set_verify_callback(ssl::host_name_verification(host));
    error_code error;
    // Failures land in the shared error variable instead of being thrown, so it has to be tested
    // after each await, before the next one overwrites it.
    const auto redirect = [&error] { return asio::redirect_error(asio::use_awaitable, error); };
    co_await tls.async_handshake(ssl::stream_base::client, redirect());
    if (error) co_return std::nullopt;
    std::string request = "POST /dns-query HTTP/1.1\r\nHost: " + host +
                          "\r\nContent-Type: application/dns-message\r\nAccept: application/dns-message\r\n"
                          "Content-Length: " +
                          std::to_string(query.size()) + "\r\nConnection: close\r\n\r\n";
    request.append(reinterpret_cast<const char*>(query.data()), query.size());
    co_await asio::async_write(tls, asio::buffer(request), redirect());
    if (error) co_return std::nullopt;

    std::string response;
    std::array<char, 4096> chunk{};
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        // The head is parsed once, when its blank line has arrived; later rounds only wait for the
        // body.
        if (headEnd == std::string::npos && (headEnd = response.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(response.substr(0, headEnd));
            if (head.rfind("http/1.1 200", 0) != 0 && head.rfind("http/1.0 200", 0) != 0) co_return std::nullopt;
            const std::size_t field = head.find("\r\ncontent-length:");
            if (field == std::string::npos) co_return std::nullopt;
            // 17 is the length of the searched text, CR and LF included; strtoul skips the space
            // before the number.
            length = std::strtoul(head.c_str() + field + 17, nullptr, 10);
            if (length == 0 || length > 65535) co_return std::nullopt;
            headEnd += 4;
        }
        // Tested before reading, since the chunk that ended the head may hold the body too. With a
        // 120-byte head and length 45, 120 + 4 + 45 = 169 bytes suffice. The server closing
        // earlier is a failure; bytes beyond are ignored.
        if (headEnd != std::string::npos && response.size() >= headEnd + length) break;
        if (response.size() > kMaxResponse) co_return std::nullopt;
        const std::size_t got = co_await tls.async_read_some(asio::buffer(chunk), redirect());
        if (error) co_return std::nullopt;
        response.append(chunk.data(), got);
    }
    const auto* body = reinterpret_cast<const std::uint8_t*>(response.data() + headEnd);
    co_return std::vector<std::uint8_t>(body, body + length);
}

} // namespace tarvel::standin
