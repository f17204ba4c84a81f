#pragma once

// One running configuration of the stand-in core: its listeners, its relayed
// connections and its statistics API, all on one event loop that runs on
// the thread calling run().

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core_config.h"
#include "refusal_log.h"
#include "replay_guard.h"
#include "tun_inbound.h"

#include <vector>

#include <boost/asio/ip/address.hpp>

namespace boost::asio {
class io_context;
}

namespace tarvel::standin {

class Instance : public std::enable_shared_from_this<Instance> {
public:
    // Open connections (relayed and being set up) per instance; more are
    // closed at once.
    static constexpr int kMaxConnections = 512;
    static constexpr int kMaxApiConnections = 16;
    // Links of one address the VLESS inbounds hold at once, hellos and
    // relays alike; more from it are closed at once. A quarter of the
    // instance's: the chains of an exit come from addresses of their own.
    static constexpr int kMaxLinksPerAddress = kMaxConnections / 4;
    // Of those, the ones whose hellos are not checked yet.
    static constexpr int kMaxHelloingPerAddress = 32;
    // DNS queries from TUN devices being answered at once; more are dropped.
    static constexpr int kMaxDnsQueries = 64;

    explicit Instance(CoreConfig config);
    ~Instance();

    // Binds the declared ports and relays until stop(); 0, or -1 when the
    // instance ran or was stopped before.
    int run();
    // 1 up, 0 not up within the time, 2 a port could not be bound, 3 stopped.
    int waitStarted(int timeoutMs);
    void stop();

    struct Connection {
        std::string inbound;
        std::string outbound;
        std::string host;
        std::uint16_t port = 0;
        std::atomic<std::int64_t> upload{0};
        std::atomic<std::int64_t> download{0};
        std::int64_t startMs = 0;
    };

    // What the statistics API answers, as JSON text.
    std::string connectionsReport();

private:
    friend class Session;

    enum class State { Created, Binding, Up, Failed, Stopped };

    std::shared_ptr<Connection> openConnection(const std::string& inbound);
    void closeConnection(const std::shared_ptr<Connection>& connection);

    CoreConfig m_config;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    State m_state = State::Created;        // guarded by m_mutex
    boost::asio::io_context* m_io = nullptr; // guarded by m_mutex; set while run() runs

    std::atomic<std::int64_t> m_upload{0};
    std::atomic<std::int64_t> m_download{0};
    std::atomic<std::int64_t> m_bufferBytes{0};
    std::atomic<int> m_open{0};
    std::atomic<int> m_apiOpen{0};
    DropCounts m_drops;
    int m_dnsQueries = 0; // event loop only
    // With auto_detect_interface and a routed TUN device: the interface
    // the instance's own connections leave by, bypassing its device.
    std::string m_bindInterface;
    // The addresses of its TUN devices; set before the loop runs.
    std::vector<boost::asio::ip::address> m_deviceAddresses;
    ReplayGuard m_replays;
    RefusalLog m_refusals;
    // Address -> its connections before their hellos are checked; used on
    // the event loop only.
    std::map<std::string, int> m_helloing;
    // Address -> its links on the VLESS inbounds; event loop only.
    std::map<std::string, int> m_linked;

    std::mutex m_connectionsMutex;
    std::map<std::uint64_t, std::shared_ptr<Connection>> m_connections; // guarded by m_connectionsMutex
    std::uint64_t m_nextConnection = 1;                                  // guarded by m_connectionsMutex
};

} // namespace tarvel::standin
