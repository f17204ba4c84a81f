/*
 * Carries one TCP connection between lwIP and a Side socket, with a coroutine for each direction.
 * lwIP's callbacks record what happened and post a wake to the io_context; the coroutines then
 * look at the state again and go on. The connection pointer, the received bytes and the end marks
 * are shared with lwIP and are read and changed under LwipLock, which is let go before any
 * co_await. attach comes before run, and detach comes before closing or aborting, so that lwIP
 * holds no pointer to a flow that is done with it.
 */
#include "tun_flow.h"

#include <algorithm>
#include <array>

#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
// lwIP declares its port's lock functions outside its C linkage block.
extern "C" {
#include <lwip/pbuf.h>
#include <lwip/tcp.h>
}

#include "lwip_lock.h"

namespace tarvel::standin {

namespace asio = boost::asio;
using boost::system::error_code;
using namespace asio::experimental::awaitable_operators;

namespace {

auto redirect(error_code& error) { return asio::redirect_error(asio::use_awaitable, error); }

// Bytes handed to lwIP in one write at most.
constexpr std::size_t kWriteSlice = 0xffff;

} // namespace

// The functions lwIP calls, with the flow as arg. They do no socket work themselves: they change
// the flow's fields and leave the rest to the loop.
struct TunFlowCallbacks {
    static err_t received(void* arg, struct tcp_pcb*, struct pbuf* p, err_t error) {
        auto* flow = static_cast<TunFlow*>(arg);
        if (p == nullptr) {
            // A null pbuf is lwIP's sign that the other end has finished sending; the opposite
            // direction may still go on.
            flow->m_finished = true;
        } else {
            if (error == ERR_OK) {
                const std::size_t at = flow->m_received.size();
                // A pbuf may be a chain, so tot_len, the length of the whole chain, is used and
                // the copy makes it one run. The window is not reopened here but in toSide, so the
                // receive window limits how much can pile up.
                flow->m_received.resize(at + p->tot_len);
                pbuf_copy_partial(p, flow->m_received.data() + at, p->tot_len, 0);
            }
            // Returning ERR_OK means the pbuf was taken, so freeing it is this function's duty,
            // also when error was set.
            pbuf_free(p);
        }
        flow->notify();
        return ERR_OK;
    }

    // Acknowledged data frees room in the send buffer, which a waiting fromSide may need.
    static err_t sent(void* arg, struct tcp_pcb*, u16_t) {
        static_cast<TunFlow*>(arg)->notify();
        return ERR_OK;
    }

    // lwIP has freed the connection already.
    static void failed(void* arg, err_t) {
        auto* flow = static_cast<TunFlow*>(arg);
        // Cleared so that no later close or abort touches the freed connection.
        flow->m_pcb = nullptr;
        flow->m_failed = true;
        flow->notify();
    }
};

TunFlow::TunFlow(asio::io_context& io, std::shared_ptr<const bool> live)
    : m_io(io), m_live(std::move(live)), m_readable(io), m_writable(io) {}

// Detaches before aborting because tcp_abort calls the error callback, which would otherwise run
// on an object being destroyed.
TunFlow::~TunFlow() {
    LwipLock lock;
    if (m_pcb != nullptr) {
        struct tcp_pcb* pcb = m_pcb;
        detach();
        tcp_abort(pcb);
    }
}

// Gives lwIP a bare pointer to this flow, which does not keep it alive; detach or the failed
// callback ends that tie. Takes no lock itself, nor does detach.
void TunFlow::attach(struct tcp_pcb* pcb) {
    m_pcb = pcb;
    tcp_arg(pcb, this);
    tcp_recv(pcb, TunFlowCallbacks::received);
    tcp_sent(pcb, TunFlowCallbacks::sent);
    tcp_err(pcb, TunFlowCallbacks::failed);
}

void TunFlow::detach() {
    if (m_pcb == nullptr) return;
    tcp_arg(m_pcb, nullptr);
    tcp_recv(m_pcb, nullptr);
    tcp_sent(m_pcb, nullptr);
    tcp_err(m_pcb, nullptr);
    m_pcb = nullptr;
}

// Many events before the loop gets to run share one posted wake, as m_notified stays true until
// then. The handler holds a weak pointer, so a queued wake does not prolong the flow's life.
void TunFlow::notify() {
    // lwIP's timer thread may still call in while the loop goes away.
    if (!*m_live || m_notified.exchange(true)) return;
    asio::post(m_io, [weak = weak_from_this()] {
        if (const auto flow = weak.lock()) flow->wake();
    });
}

void TunFlow::wake() {
    // Cleared before the coroutines look at the state, so an event that comes after this posts a
    // new wake and is not lost.
    m_notified = false;
    // Cancelling a timer does nothing when no one waits on it; the flags remember the wake for a
    // coroutine that is busy elsewhere and make its next wait return at once.
    m_readPending = true;
    m_writePending = true;
    m_readable.cancel();
    m_writable.cancel();
}

// The timer is a signal rather than a clock: it is set to the far end of time and ends by being
// cancelled. A wake may bring nothing new, so callers check their condition again.
asio::awaitable<void> TunFlow::wait(asio::steady_timer& timer, bool& pending) {
    if (!pending) {
        timer.expires_at(asio::steady_timer::time_point::max());
        error_code ignored;
        co_await timer.async_wait(redirect(ignored));
    }
    pending = false;
}

// Leaves closing the socket to the coroutines, which find m_failed once woken. It touches the
// timers without a lock, so it belongs on the loop's thread.
void TunFlow::reset() {
    {
        LwipLock lock;
        if (m_pcb != nullptr) {
            struct tcp_pcb* pcb = m_pcb;
            detach();
            tcp_abort(pcb);
        }
        m_failed = true;
    }
    wake();
}

// Ends both directions. Calling it a second time does no harm, as the connection is then null and
// socket errors are ignored.
void TunFlow::fail(Side& side) {
    {
        LwipLock lock;
        if (m_pcb != nullptr) {
            struct tcp_pcb* pcb = m_pcb;
            detach();
            tcp_abort(pcb);
        }
        m_failed = true;
    }
    error_code ignored;
    // Lingering for zero seconds makes close send a reset, so the far end sees a broken connection
    // and not a normal end. Closing also ends a read or write the other coroutine has pending.
    side.set_option(asio::socket_base::linger(true, 0), ignored);
    side.close(ignored);
    m_readPending = true;
    m_writePending = true;
    m_readable.cancel();
    m_writable.cancel();
}

asio::awaitable<void> TunFlow::toSide(Side& side) {
    for (;;) {
        std::vector<std::uint8_t> data;
        bool finished = false;
        bool failed = false;
        {
            LwipLock lock;
            // Takes everything at once and leaves an empty buffer, so the lock is not held during
            // the slow socket write.
            data.swap(m_received);
            finished = m_finished;
            failed = m_failed;
        }
        // Data comes before the end marks, so bytes received ahead of a close or failure are still
        // written.
        if (!data.empty()) {
            error_code error;
            co_await asio::async_write(side, asio::buffer(data), redirect(error));
            if (error) {
                fail(side);
                co_return;
            }
            LwipLock lock;
            // The window opens again as the bytes leave.
            for (std::size_t left = data.size(); m_pcb != nullptr && left > 0;) {
                // tcp_recved takes a 16-bit count: 100000 bytes go as 65535 and then 34465. The
                // connection may have gone during the write, hence the null check in the loop.
                const auto slice = static_cast<u16_t>(std::min<std::size_t>(left, 0xffff));
                tcp_recved(m_pcb, slice);
                left -= slice;
            }
            continue;
        }
        if (failed) {
            fail(side);
            co_return;
        }
        if (finished) {
            error_code ignored;
            // Closes the sending half alone, so fromSide can still bring the rest of the answer.
            side.shutdown(Side::shutdown_send, ignored);
            co_return;
        }
        co_await wait(m_readable, m_readPending);
    }
}

asio::awaitable<void> TunFlow::fromSide(Side& side) {
    std::vector<std::uint8_t> buffer(64 * 1024);
    for (;;) {
        error_code error;
        const std::size_t got = co_await side.async_read_some(asio::buffer(buffer), redirect(error));
        if (error == asio::error::eof) {
            LwipLock lock;
            if (m_pcb != nullptr) {
                // Shuts the sending side (the last argument) and keeps receiving, so toSide can
                // carry on.
                tcp_shutdown(m_pcb, 0, 1);
                tcp_output(m_pcb);
            }
            co_return;
        }
        if (error) {
            fail(side);
            co_return;
        }
        // The socket is not read again until this batch is handed over, which slows the sender to
        // the pace of the program. A full read of 65536 bytes takes at least two writes, as one
        // slice holds 65535 at most.
        for (std::size_t at = 0; at < got;) {
            bool gone = false;
            std::size_t wrote = 0;
            {
                LwipLock lock;
                if (m_pcb == nullptr || m_failed) {
                    gone = true;
                } else if (const std::size_t room = tcp_sndbuf(m_pcb); room > 0) {
                    const std::size_t slice = std::min({room, got - at, kWriteSlice});
                    const err_t written =
                        tcp_write(m_pcb, buffer.data() + at, static_cast<u16_t>(slice), TCP_WRITE_FLAG_COPY);
                    if (written == ERR_OK) {
                        wrote = slice;
                        tcp_output(m_pcb);
                    } else if (written != ERR_MEM) {
                        gone = true;
                    }
                }
            }
            if (gone) {
                fail(side);
                co_return;
            }
            at += wrote;
            // The program has not taken what was sent yet.
            if (wrote == 0) co_await wait(m_writable, m_writePending);
        }
    }
}

asio::awaitable<void> TunFlow::run(Side side) {
    // Keeps the flow alive until both directions end. Declared before the lock below, it is
    // released after it, so a destructor run by this last reference can take the lock itself.
    const std::shared_ptr<TunFlow> self = shared_from_this();
    co_await (toSide(side) && fromSide(side));
    LwipLock lock;
    if (m_pcb != nullptr) {
        struct tcp_pcb* pcb = m_pcb;
        detach();
        // tcp_close can fail for want of memory, and the connection would then stay with no owner,
        // so it is aborted.
        if (tcp_close(pcb) != ERR_OK) tcp_abort(pcb);
    }
}

} // namespace tarvel::standin
