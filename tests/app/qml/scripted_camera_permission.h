#pragma once

// The camera permission of the QML tests' payment-link parser: its status
// is what the case sets, and a request waits for the answer the case gives,
// as a phone's permission dialog would.

#include <functional>
#include <utility>

#include "SRC/qr/camera_permission.h"

class ScriptedCameraPermission final : public CameraPermission {
public:
    Status status() const override { return m_status; }
    void request(std::function<void(bool)> answered) override {
        ++m_requests;
        m_pending = std::move(answered);
    }

    // A new status starts the script over: no request made, none waiting.
    void setStatus(Status status) {
        m_status = status;
        m_pending = nullptr;
        m_requests = 0;
    }
    int requests() const { return m_requests; }
    // Gives the waiting request its answer; false when none waits.
    bool answer(bool granted) {
        if (!m_pending) return false;
        auto answered = std::move(m_pending);
        m_pending = nullptr;
        m_status = granted ? Status::Granted : Status::Denied;
        answered(granted);
        return true;
    }

private:
    Status m_status = Status::Granted;
    std::function<void(bool)> m_pending;
    int m_requests = 0;
};
