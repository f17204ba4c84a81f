#pragma once

// The one way the rest of the system runs VPN core instances: start one from
// a configuration document, stop one, stop all. Implemented in this process
// (SingBoxInProcessBackend) and over the service pipe. Failures come back in
// the result records, never as exceptions. All three operations may be called
// from several threads at once.

#include <string>

namespace tarvel::vpn {

class SingBoxBackend {
public:
    struct StartResult {
        bool ok = false;
        // The created instance, or the library's failure code; -1 when there is none.
        int instanceId = -1;
        std::string error;
    };

    struct Result {
        bool ok = false;
        std::string error;
    };

    virtual ~SingBoxBackend() = default;

    virtual StartResult start(const std::string& config) = 0;
    virtual Result stop(int instanceId) = 0;
    virtual Result stopAll() = 0;
};

} // namespace tarvel::vpn
