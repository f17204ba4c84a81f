#pragma once

// One TCP connection a program made into the TUN device, as lwIP holds it,
// joined to one end of a socket pair whose other end the instance relays
// through the route's outbound like a mixed inbound's connection.
//
// lwIP's side of the state (the connection, what arrived, its end) is
// guarded by lwIP's lock; the copying runs on the instance's event loop.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/steady_timer.hpp>

struct tcp_pcb;

namespace tarvel::standin {

struct TunFlowCallbacks;

class TunFlow : public std::enable_shared_from_this<TunFlow> {
public:
    using Side = boost::asio::local::stream_protocol::socket;

    // `live`, read under lwIP's lock, says whether the event loop may still
    // be posted to: the stack clears it when it stops.
    TunFlow(boost::asio::io_context& io, std::shared_ptr<const bool> live);
    ~TunFlow();
    TunFlow(const TunFlow&) = delete;
    TunFlow& operator=(const TunFlow&) = delete;

    // Takes the new connection; under lwIP's lock.
    void attach(struct tcp_pcb* pcb);
    // Copies both ways between the connection and `side` until both have
    // ended, or either failed (the other side then gets a reset).
    boost::asio::awaitable<void> run(Side side);
    // Resets the connection, so that a stream cut on the far side never
    // looks complete to the program.
    void reset();

    // Where the program connected to.
    std::string host;
    std::uint16_t port = 0;

private:
    friend struct TunFlowCallbacks;

    boost::asio::awaitable<void> toSide(Side& side);
    boost::asio::awaitable<void> fromSide(Side& side);
    boost::asio::awaitable<void> wait(boost::asio::steady_timer& timer, bool& pending);
    // Posts a wake-up to the event loop; from lwIP's callbacks.
    void notify();
    void wake();
    // Ends the connection with a reset and wakes both directions.
    void fail(Side& side);
    // Under lwIP's lock: no more callbacks for this flow.
    void detach();

    boost::asio::io_context& m_io;
    std::shared_ptr<const bool> m_live;
    boost::asio::steady_timer m_readable;
    boost::asio::steady_timer m_writable;
    bool m_readPending = false;  // event loop only
    bool m_writePending = false; // event loop only
    std::atomic<bool> m_notified{false};

    // Under lwIP's lock.
    struct tcp_pcb* m_pcb = nullptr;
    std::vector<std::uint8_t> m_received;
    bool m_finished = false; // the program sent its FIN
    bool m_failed = false;   // reset, or lwIP gave the connection up
};

} // namespace tarvel::standin
