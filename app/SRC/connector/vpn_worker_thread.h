#pragma once

// The VPN connector's session-checking thread: a pass every 2 s polls each
// worker's traffic, ends exits and proxy hops that went idle, checks that a
// client still has usable internet (or asks the page to end it), restarts
// peer sockets that leak past a client's tunnel and drops stale handshake
// bookkeeping. Ends when `running` is cleared; the pause and the probes
// wake at once then.
//
// A pass works on a copy of the workers table: the traffic queries and the
// probes take seconds, and the page's status report and the connector's
// REST handling must not wait for them. What the checks change is written
// back by uuid, onto the worker as it then stands. Durations are measured
// on a monotonic clock beside the workers' epoch stamps, so a step of the
// wall clock neither ends sessions nor keeps dead ones.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <QThread>

#include "SRC/connector/vpn_chain_end.h"
#include "SRC/connector/vpn_config_storage.h"

class OstrelNode;
class VPNConnectorManager;

class VPNWorkerThread : public QThread {
    Q_OBJECT

public:
    VPNWorkerThread(VPNConnectorManager* connector, OstrelNode* node);
    ~VPNWorkerThread() override;

    // Clears `running`, wakes the pause and waits for run() to return.
    void stopAndWait();
    bool keepsRunning() const { return running.load(); }

    // One pass: the workers' checks while a role is active, then the stale
    // bookkeeping. run() makes one per pause; tests may call it themselves.
    void pass();
    int passes() const { return m_passes.load(); }

protected:
    void run() override;

private:
    // An epoch stamp of a worker with the monotonic reading it stands for.
    struct Stamp {
        std::int64_t epoch = -1;
        std::int64_t steady = 0;
    };
    struct Clocks {
        Stamp poll;
        Stamp traffic;
        Stamp reachable;
        Stamp restored;
    };
    enum class Next { Continue, EndScan };
    enum class Poll { Done, SkipWorker };

    void scanWorkers();
    Next checkWorker(VPNConfigStorage::VPNWorkers& worker, Clocks& clocks);
    Poll pollTraffic(VPNConfigStorage::VPNWorkers& worker, Clocks& clocks);
    Next checkServingWorker(const VPNConfigStorage::VPNWorkers& worker, Clocks& clocks);
    Next checkClientWorker(VPNConfigStorage::VPNWorkers& worker, Clocks& clocks);
    // Whether a connected client's chain still carries traffic: its probe,
    // and a failed one again at once (a single lost probe ends nothing);
    // empty when the manager cannot tell. `why` says what failed.
    std::optional<bool> chainCarries(const VPNConfigStorage::VPNWorkers& worker, VpnChainEnd& why);
    // A client the checks gave up on: its instance keeps the device and
    // routes (dropping what the chain cannot carry) until the user acts; the
    // page is told once, with why; without a page the connector ends the
    // session itself.
    void endClientSession(const VPNConfigStorage::VPNWorkers& worker, VpnChainEnd why);
    // The checks' members onto the worker as it now stands; false when it
    // is gone.
    bool writeBack(const VPNConfigStorage::VPNWorkers& worker);
    // Milliseconds since `epoch` on the monotonic clock (-1 for none). An
    // epoch value the scan has not seen before is placed by the wall clock
    // once.
    std::int64_t elapsed(Stamp& stamp, std::int64_t epoch) const;
    // Sets a worker's stamp to now, on both clocks.
    void touch(Stamp& stamp, std::int64_t& epoch) const;

    VPNConnectorManager* connector; // not owned
    OstrelNode* node;               // not used by the loop
    std::atomic<bool> running{true};
    std::atomic<int> m_passes{0};
    std::mutex m_pauseMutex;
    std::condition_variable m_pause;
    // Used only by the thread that makes the passes.
    std::map<std::string, Clocks> m_clocks;
    std::set<std::string> m_signalled;
};
