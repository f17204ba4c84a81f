#pragma once

// The first record a TLS client sends: a ClientHello naming `serverName`
// (the one extension), as a sniffer reads it.

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::uint8_t> tls_client_hello(const std::string& serverName) {
    const auto put16 = [](std::vector<std::uint8_t>& out, std::size_t value) {
        out.push_back(static_cast<std::uint8_t>(value >> 8));
        out.push_back(static_cast<std::uint8_t>(value));
    };
    std::vector<std::uint8_t> names{0};
    put16(names, serverName.size());
    names.insert(names.end(), serverName.begin(), serverName.end());
    std::vector<std::uint8_t> extension;
    put16(extension, 0); // server_name
    put16(extension, names.size() + 2);
    put16(extension, names.size());
    extension.insert(extension.end(), names.begin(), names.end());
    std::vector<std::uint8_t> hello{0x03, 0x03};
    hello.insert(hello.end(), 32, 0x5a); // random
    hello.push_back(0);                  // no session id
    put16(hello, 2);
    hello.insert(hello.end(), {0x13, 0x01}); // TLS_AES_128_GCM_SHA256
    hello.insert(hello.end(), {1, 0});       // no compression
    put16(hello, extension.size());
    hello.insert(hello.end(), extension.begin(), extension.end());
    std::vector<std::uint8_t> handshake{1, 0};
    put16(handshake, hello.size());
    handshake.insert(handshake.end(), hello.begin(), hello.end());
    std::vector<std::uint8_t> record{22, 0x03, 0x01};
    put16(record, handshake.size());
    record.insert(record.end(), handshake.begin(), handshake.end());
    return record;
}

} // namespace test_support
