/*
 * Plays the VPN manager in memory. The three connect calls end in start(), which writes a line
 * such as "client 2" to the call list and enters the chain in the inherited table; disconnect()
 * and holdClient() take it out again. Totals, endpoints and probe results come from maps the test
 * fills, whether or not the chain is running. m_mutex guards the call list, those maps and the
 * gate, m_chainsMutex guards the chain table, and no method holds both at once.
 */
#pragma once

// A VPN manager that starts nothing: it records the chains it is asked to
// run and stop, and answers traffic totals from figures the test sets per
// chain (none: no answer), and chain probes from results the test queues per
// chain (none: cannot tell). The test can hold traffic queries at a gate, as
// a slow instance would, and see which are waiting. Safe on several threads.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vpn_manager.h"

namespace test_support {

class RecordingVpnManager final : public tarvel::vpn::VPNManager {
public:
    void connectAsClient(const Config& config, AccessHost) override { start(config, "client", WorkingType::CLIENT); }
    void connectAsProxy(const Config& config, const AccessHost&, const AccessHost&) override {
        start(config, "proxy", WorkingType::PROXY);
    }
    void connectAsServer(const Config& config, AccessHost) override { start(config, "server", WorkingType::SERVER); }
    bool canActAsServer() override { return true; }
    bool canActAsProxy() override { return true; }
    std::optional<SingBoxConfig> chainSingBoxConfig(int chainIndex) override {
        std::lock_guard lock(m_chainsMutex);
        const auto found = m_chainConfigs.find(chainIndex);
        if (found == m_chainConfigs.end()) return std::nullopt;
        return found->second.singBox;
    }
    std::optional<SingBoxConfig> newInboundAccess() override { return SingBoxConfig{}; }
    bool createKeys() override { return true; }

    // Blocks on the caller's thread, without a time limit, while the gate is closed, so a test
    // that holds queries must call hold(false) before it joins their threads. The wait gives up
    // m_mutex meanwhile, and the totals are looked up only afterwards: figures set during the hold
    // are the ones returned.
    std::optional<SingBoxActiveData> getSignBoxActiveData(const int chainIndex) override {
        std::unique_lock lock(m_mutex);
        m_calls.push_back("totals " + std::to_string(chainIndex));
        ++m_waiting;
        // Wakes waitForHeldQueries(), which watches m_waiting. With the gate open the wait below
        // returns without unlocking, so other threads never see a query that passes straight
        // through counted.
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_held; });
        --m_waiting;
        const auto found = m_totals.find(chainIndex);
        if (found == m_totals.end()) return std::nullopt;
        return found->second;
    }

    std::optional<std::pair<int, std::string>> trafficEndpoint(int chainIndex) override {
        std::lock_guard lock(m_mutex);
        const auto found = m_endpoints.find(chainIndex);
        if (found == m_endpoints.end()) return std::nullopt;
        return found->second;
    }
    std::optional<tarvel::vpn::ChainProbeResult> probeClientChain(int chainIndex, int) override {
        std::lock_guard lock(m_mutex);
        m_calls.push_back("probe " + std::to_string(chainIndex));
        // The index creates an empty queue for a chain not seen before, which then answers like a
        // used-up one. With two results queued, the third probe gets nullopt.
        std::deque<tarvel::vpn::ChainProbeResult>& queued = m_probes[chainIndex];
        if (queued.empty()) return std::nullopt;
        const tarvel::vpn::ChainProbeResult result = queued.front();
        queued.pop_front();
        return result;
    }
    bool holdClient(int chainIndex) override {
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back("hold " + std::to_string(chainIndex));
            m_holds = true;
        }
        // The chain leaves the table, so chainSingBoxConfig() no longer finds it, while m_holds
        // stays set until releaseHeldClient(); disconnect() does not clear it.
        std::lock_guard lock(m_chainsMutex);
        m_chainConfigs.erase(chainIndex);
        if (m_chainConfigs.empty()) m_workingType.store(WorkingType::OFF);
        return true;
    }
    bool releaseHeldClient() override {
        std::lock_guard lock(m_mutex);
        m_calls.push_back("release");
        // True only for the first release after a hold; a repeated one is still recorded but
        // returns false.
        return std::exchange(m_holds, false);
    }
    bool holdsClient() override {
        std::lock_guard lock(m_mutex);
        return m_holds;
    }

    void disconnect(std::optional<int> chainIndex = std::nullopt) override {
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back(chainIndex ? "disconnect " + std::to_string(*chainIndex) : std::string("disconnect"));
        }
        std::lock_guard lock(m_chainsMutex);
        if (chainIndex)
            m_chainConfigs.erase(*chainIndex);
        else
            m_chainConfigs.clear();
        // With chains 1 and 2 running, disconnect(1) keeps the working type and disconnect(2) then
        // turns it OFF.
        if (m_chainConfigs.empty()) m_workingType.store(WorkingType::OFF);
    }

    // The totals the chain's instance reports from now on.
    void setTotals(int chainIndex, std::int64_t download, std::int64_t upload, std::int64_t memory = 0) {
        std::lock_guard lock(m_mutex);
        // Memory goes in the middle here, unlike in the parameter list: setTotals(1, 100, 50)
        // stores {100, 0, 50}.
        m_totals[chainIndex] = {download, memory, upload};
    }
    // Where the chain's instance answers traffic requests.
    void setTrafficEndpoint(int chainIndex, int port, const std::string& secret) {
        std::lock_guard lock(m_mutex);
        m_endpoints[chainIndex] = {port, secret};
    }
    // What the chain's next probes answer, in order.
    void queueProbes(int chainIndex, const std::vector<tarvel::vpn::ChainProbeResult>& results) {
        std::lock_guard lock(m_mutex);
        m_probes[chainIndex].insert(m_probes[chainIndex].end(), results.begin(), results.end());
    }
    void dropTotals(int chainIndex) {
        std::lock_guard lock(m_mutex);
        m_totals.erase(chainIndex);
    }
    // Traffic queries wait while held.
    void hold(bool held) {
        std::lock_guard lock(m_mutex);
        m_held = held;
        m_changed.notify_all();
    }
    // Waits up to `ms` until `count` queries wait at the gate.
    bool waitForHeldQueries(int count, int ms) {
        std::unique_lock lock(m_mutex);
        // False when the time runs out first. Queries just let go still count until they have
        // taken the lock again.
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_waiting >= count; });
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    int count(const std::string& call) const {
        std::lock_guard lock(m_mutex);
        int found = 0;
        // Whole texts are compared, so "probe 1" does not count "probe 10".
        for (const std::string& made : m_calls) found += made == call;
        return found;
    }
    // Empties the call list alone; totals, endpoints, queued probes and the gate keep their state.
    void clearCalls() {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

private:
    void start(const Config& config, const char* role, WorkingType type) {
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back(std::string(role) + " " + std::to_string(config.chainIndex));
        }
        std::lock_guard lock(m_chainsMutex);
        // Starting a chain index again replaces its config, and the latest start sets the working
        // type for the whole manager.
        m_chainConfigs[config.chainIndex] = config;
        m_workingType.store(type);
    }

    mutable std::mutex m_mutex;
    // Shared by queries waiting for the gate and tests waiting for queries, hence notify_all:
    // waking a single waiter could pick the wrong kind.
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
    std::map<int, SingBoxActiveData> m_totals;
    std::map<int, std::deque<tarvel::vpn::ChainProbeResult>> m_probes;
    std::map<int, std::pair<int, std::string>> m_endpoints;
    bool m_holds = false;
    bool m_held = false;
    int m_waiting = 0;
};

} // namespace test_support
