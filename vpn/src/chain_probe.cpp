/*
 * Checks whether a chain carries traffic by asking the local SOCKS5 inbound to open a TCP
 * connection to a target and judging its answer. One non-blocking loopback socket goes through the
 * connect, the method greeting and the CONNECT request in that order, and one absolute deadline
 * taken at the start bounds the waits of all three. The helpers report a step as done, closed or
 * late, and these become the probe's result. Nothing is sent to the target itself.
 */
#include "chain_probe.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

namespace tarvel::vpn {

namespace {

using Clock = std::chrono::steady_clock;

// Closed covers socket errors as well as the peer's close; Late comes only from the deadline
// running out in await.
enum class Io { Done, Closed, Late };

// Closes the socket on every return path of the probe. Copying is disabled because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The floor at 0 matters: poll takes a negative timeout as an endless wait.
int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for `events` on fd until the deadline.
Io await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, remainingMs(deadline));
        // An error or hang-up without the requested event counts as closed.
        if (ready > 0) return (entry.revents & events) != 0 ? Io::Done : Io::Closed;
        if (ready == 0) return Io::Late;
        // After a signal the loop computes the time left again, so interruptions do not lengthen
        // the wait.
        if (errno != EINTR) return Io::Closed;
    }
}

// Sends first and polls only when the socket buffer is full.
Io sendAll(int fd, const std::vector<std::uint8_t>& bytes, Clock::time_point deadline) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t wrote = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote > 0) {
            sent += static_cast<std::size_t>(wrote);
            continue;
        }
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (const Io io = await(fd, POLLOUT, deadline); io != Io::Done) return io;
            continue;
        }
        return Io::Closed;
    }
    return Io::Done;
}

// Reads exactly `size` bytes, leaving later ones in the socket; an end of stream before that is
// Closed even when some bytes came.
Io receiveExact(int fd, std::uint8_t* data, std::size_t size, Clock::time_point deadline) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = ::recv(fd, data + got, size - got, 0);
        if (read > 0) {
            got += static_cast<std::size_t>(read);
            continue;
        }
        if (read == 0) return Io::Closed;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (const Io io = await(fd, POLLIN, deadline); io != Io::Done) return io;
            continue;
        }
        return Io::Closed;
    }
    return Io::Done;
}

// Used only once the inbound has accepted the connection, so a close here means Refused, not
// NoInbound.
ChainProbeResult failed(Io io) { return io == Io::Late ? ChainProbeResult::TimedOut : ChainProbeResult::Refused; }

} // namespace

ChainProbeResult probeThroughSocks(std::uint16_t socksPort, const std::string& host, std::uint16_t port, int limitMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    // SOCKS5 gives a host name a one-byte length, hence 255.
    if (host.empty() || host.size() > 255) return ChainProbeResult::Refused;
    const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return ChainProbeResult::NoInbound;
    sockaddr_in inbound{};
    inbound.sin_family = AF_INET;
    inbound.sin_port = htons(socksPort);
    inbound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&inbound), sizeof inbound) != 0) {
        if (errno != EINPROGRESS) return ChainProbeResult::NoInbound;
        if (const Io io = await(socket.get(), POLLOUT, deadline); io != Io::Done)
            return io == Io::Late ? ChainProbeResult::TimedOut : ChainProbeResult::NoInbound;
        // Writable only means that the connect has ended; SO_ERROR tells whether it succeeded.
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return ChainProbeResult::NoInbound;
    }

    // No authentication, then CONNECT; an IPv4 literal goes as an address.
    if (const Io io = sendAll(socket.get(), {5, 1, 0}, deadline); io != Io::Done) return failed(io);
    std::uint8_t choice[2] = {};
    if (const Io io = receiveExact(socket.get(), choice, sizeof choice, deadline); io != Io::Done) return failed(io);
    // The inbound must pick method 0, no authentication; 255 would mean that it accepts none
    // offered.
    if (choice[0] != 5 || choice[1] != 0) return ChainProbeResult::Refused;
    std::vector<std::uint8_t> request{5, 1, 0};
    in_addr literal{};
    if (::inet_pton(AF_INET, host.c_str(), &literal) == 1) {
        request.push_back(1);
        // inet_pton already stores network order, so the four bytes are copied as they lie.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&literal.s_addr);
        request.insert(request.end(), bytes, bytes + 4);
    } else {
        // A name goes unresolved to the inbound: "example.com" adds 3, 11 and its eleven
        // characters.
        request.push_back(3);
        request.push_back(static_cast<std::uint8_t>(host.size()));
        request.insert(request.end(), host.begin(), host.end());
    }
    // High byte first: port 80 becomes 0, 80.
    request.push_back(static_cast<std::uint8_t>(port >> 8));
    request.push_back(static_cast<std::uint8_t>(port & 0xff));
    if (const Io io = sendAll(socket.get(), request, deadline); io != Io::Done) return failed(io);
    // Version and reply code decide the result; the bound address after them stays unread, as the
    // socket is closed next.
    std::uint8_t reply[2] = {};
    if (const Io io = receiveExact(socket.get(), reply, sizeof reply, deadline); io != Io::Done) return failed(io);
    return reply[0] == 5 && reply[1] == 0 ? ChainProbeResult::Carried : ChainProbeResult::Refused;
}

const char* chainProbeResultName(ChainProbeResult result) {
    switch (result) {
    case ChainProbeResult::Carried: return "carried";
    case ChainProbeResult::Refused: return "refused";
    case ChainProbeResult::TimedOut: return "timed out";
    case ChainProbeResult::NoInbound: return "no inbound";
    case ChainProbeResult::ServiceGone: return "service gone";
    }
    return "?";
}

} // namespace tarvel::vpn
