#pragma once

// A VPN core backend that runs nothing: it records every start, stop and
// stopAll, hands out instance ids in order from a chosen first one, and fails
// the calls a test asks it to fail. Shares its record with the test through
// a shared pointer, so the record outlives the manager that owns the backend.

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/singbox_backend.h"

namespace test_support {

struct BackendRecord {
    mutable std::mutex mutex;
    std::vector<std::string> starts; // the documents, in order
    std::vector<int> stops;
    int stopAlls = 0;
    int nextId = 0;
    bool failStarts = false;
    bool failStopAll = false;
    std::set<int> failingStops;

    std::vector<std::string> documents() const {
        std::lock_guard lock(mutex);
        return starts;
    }
    std::vector<int> stopped() const {
        std::lock_guard lock(mutex);
        return stops;
    }
    int stopAllCount() const {
        std::lock_guard lock(mutex);
        return stopAlls;
    }
};

class RecordingBackend final : public tarvel::vpn::SingBoxBackend {
public:
    explicit RecordingBackend(std::shared_ptr<BackendRecord> record) : m_record(std::move(record)) {}

    StartResult start(const std::string& config) override {
        std::lock_guard lock(m_record->mutex);
        m_record->starts.push_back(config);
        if (m_record->failStarts) return {false, -1, "start refused by the test"};
        return {true, m_record->nextId++, {}};
    }
    Result stop(int instanceId) override {
        std::lock_guard lock(m_record->mutex);
        m_record->stops.push_back(instanceId);
        if (m_record->failingStops.count(instanceId) != 0) return {false, "stop refused by the test"};
        return {true, {}};
    }
    Result stopAll() override {
        std::lock_guard lock(m_record->mutex);
        ++m_record->stopAlls;
        if (m_record->failStopAll) return {false, "stopAll refused by the test"};
        return {true, {}};
    }

private:
    std::shared_ptr<BackendRecord> m_record;
};

} // namespace test_support
