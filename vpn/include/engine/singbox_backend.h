#pragma once

// The one way the rest of the system runs VPN core instances: start one from
// a configuration document, stop one, stop all. Implemented in this process
// (SingBoxInProcessBackend) and over the service pipe. Failures come back in
// the result records, never as exceptions. All three operations may be called
// from several threads at once.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tarvel::vpn {

class SingBoxBackend {
public:
    struct StartResult {
        bool ok = false;
        // The created instance, or the library's failure code; -1 when there is none.
        int instanceId = -1;
        std::string error;
        // Which run of the process that runs the instances holds this one; 0
        // when the backend cannot tell.
        std::int64_t serviceRun = 0;
    };

    struct Result {
        bool ok = false;
        std::string error;
    };

    virtual ~SingBoxBackend() = default;

    // Told the id of a new instance the moment it exists, before it is up.
    using CreatedCallback = std::function<void(int instanceId)>;

    virtual StartResult start(const std::string& config) = 0;
    // As start, telling `created` the new instance's id as soon as
    // it exists (it may still fail to come up). A backend that learns the id
    // only at the end tells it then.
    virtual StartResult startNotifying(const std::string& config, const CreatedCallback& created) {
        StartResult result = start(config);
        if (result.ok && result.instanceId >= 0 && created) created(result.instanceId);
        return result;
    }
    virtual Result stop(int instanceId) = 0;
    // The stop of an instance that the given run of the process started (0
    // for any run). A process started again holds none of the instances of
    // the one before and numbers its own afresh, so an id of the old run is
    // not sent to the new one: that stop succeeds with nothing to stop.
    virtual Result stopInRun(int instanceId, std::int64_t serviceRun) {
        (void)serviceRun;
        return stop(instanceId);
    }
    virtual Result stopAll() = 0;
    // Whether the run of the process that started an instance (its
    // StartResult::serviceRun; 0 for any run) still answers within
    // timeoutMs: a process started again holds none of the instances of the
    // one before. Empty when this backend cannot tell.
    virtual std::optional<bool> serviceAnswers(std::int64_t serviceRun, int timeoutMs) {
        (void)serviceRun;
        (void)timeoutMs;
        return std::nullopt;
    }
};

} // namespace tarvel::vpn
