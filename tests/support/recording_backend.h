#pragma once

// A VPN core backend that records every call and answers from a script: the
// next start results and stop results queued by the test, else success with
// fresh ids from 1 up; stops can be held to stand for a slow service. Safe
// to call from several threads.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/singbox_backend.h"

namespace test_support {

class RecordingBackend final : public tarvel::vpn::SingBoxBackend {
public:
    StartResult start(const std::string& config) override {
        std::lock_guard lock(m_mutex);
        m_calls.push_back("start");
        m_configs.push_back(config);
        if (!m_startResults.empty()) {
            StartResult result = m_startResults.front();
            m_startResults.pop_front();
            return result;
        }
        return {true, m_nextId++, ""};
    }
    Result stop(int instanceId) override {
        {
            std::lock_guard lock(m_mutex);
            m_calls.push_back("stop " + std::to_string(instanceId));
        }
        // A service that is slow to answer: the stop waits while held.
        {
            std::unique_lock hold(m_holdMutex);
            ++m_heldStops;
            m_released.wait(hold, [this] { return !m_holding; });
            --m_heldStops;
        }
        std::lock_guard lock(m_mutex);
        return next(m_stopResults);
    }
    // While held, every stop waits (on its caller's thread) until released.
    void holdStops(bool hold) {
        {
            std::lock_guard lock(m_holdMutex);
            m_holding = hold;
        }
        m_released.notify_all();
    }
    int heldStops() const {
        std::lock_guard lock(m_holdMutex);
        return m_heldStops;
    }
    Result stopAll() override {
        std::lock_guard lock(m_mutex);
        m_calls.push_back("stopAll");
        return next(m_stopAllResults);
    }

    void queueStart(StartResult result) {
        std::lock_guard lock(m_mutex);
        m_startResults.push_back(std::move(result));
    }
    void queueStop(Result result) {
        std::lock_guard lock(m_mutex);
        m_stopResults.push_back(std::move(result));
    }
    void queueStopAll(Result result) {
        std::lock_guard lock(m_mutex);
        m_stopAllResults.push_back(std::move(result));
    }
    std::vector<std::string> calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    std::vector<std::string> configs() const {
        std::lock_guard lock(m_mutex);
        return m_configs;
    }
    void clearCalls() {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

private:
    static Result next(std::deque<Result>& queue) {
        if (queue.empty()) return {true, ""};
        Result result = queue.front();
        queue.pop_front();
        return result;
    }

    mutable std::mutex m_mutex;
    mutable std::mutex m_holdMutex;
    std::condition_variable m_released;
    bool m_holding = false;
    int m_heldStops = 0;
    std::vector<std::string> m_calls;
    std::vector<std::string> m_configs;
    std::deque<StartResult> m_startResults;
    std::deque<Result> m_stopResults;
    std::deque<Result> m_stopAllResults;
    int m_nextId = 1;
};

} // namespace test_support
