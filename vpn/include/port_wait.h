#pragma once

#include <cstdint>

namespace tarvel::vpn {

// Waits until a TCP server can listen on 127.0.0.1:port, trying every
// 100 ms; false when the port is still taken after timeoutMs.
bool waitForFreePort(std::uint16_t port, int timeoutMs);

} // namespace tarvel::vpn
