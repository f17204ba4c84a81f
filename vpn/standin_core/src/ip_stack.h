#pragma once

// The userspace TCP/IP stack (lwIP) behind one TUN device: it takes the TCP
// segments the device hands over, whatever their destination, answers for
// every address, and hands each new connection to the instance as a
// TunFlow. Its own segments go back into the device.
//
// lwIP keeps one stack per process behind one lock; every call into it here
// holds that lock, and its callbacks run under it too (on the calling
// thread or on lwIP's timer thread).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>

#include <boost/asio/io_context.hpp>

struct netif;
struct pbuf;
struct tcp_pcb;

namespace tarvel::standin {

class TunFlow;

class IpStack {
public:
    // Distinct destination ports the stack listens for at once; SYNs to
    // further ports are answered with a reset.
    static constexpr std::size_t kMaxPorts = 4096;

    using Accept = std::function<void(std::shared_ptr<TunFlow>)>;

    // `deviceFd` stays open for as long as the stack; `peer` is the
    // stack's own address, beside the device's in its range. `accept` runs
    // on `io`'s thread; `admit`, asked under lwIP's lock, says whether one
    // more connection may open.
    IpStack(boost::asio::io_context& io, int deviceFd, std::uint32_t peer, std::uint32_t netmask, int mtu,
            Accept accept, std::function<bool()> admit);
    ~IpStack();
    IpStack(const IpStack&) = delete;
    IpStack& operator=(const IpStack&) = delete;

    // Whether lwIP took the device on.
    bool added() const { return m_added; }
    // A whole IPv4 packet holding a TCP segment, its header checked.
    void input(std::span<const std::uint8_t> packet, std::size_t headerLength);
    // Takes the stack off the device: nothing more is sent into it.
    void stop();

private:
    friend struct IpStackCallbacks;

    bool listenOn(std::uint16_t port);

    boost::asio::io_context& m_io;
    int m_fd;
    int m_mtu;
    Accept m_accept;
    std::function<bool()> m_admit;
    std::unique_ptr<struct netif> m_netif;
    bool m_added = false;
    std::map<std::uint16_t, struct tcp_pcb*> m_listeners; // under lwIP's lock
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true); // under lwIP's lock
};

} // namespace tarvel::standin
