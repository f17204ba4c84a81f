// Fuzzes the pipe's frame reader: any bytes a peer can send before it closes
// its end. A frame that is read must hold exactly the bytes its length
// field announced.

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/service_pipe_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Within one socket buffer, so the write never waits for the reader.
    if (size > 60000) return 0;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) return 0;
    if (size > 0 && ::send(fds[0], data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size)) __builtin_trap();
    ::close(fds[0]);
    std::string body, error;
    if (tarvel::vpn::readPipeMessage(fds[1], body, error)) {
        std::uint32_t length = 0;
        for (int i = 3; i >= 0; --i) length = (length << 8) | data[i];
        if (body.size() != length || std::memcmp(body.data(), data + 4, length) != 0) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    ::close(fds[1]);
    return 0;
}
