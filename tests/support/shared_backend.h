#pragma once

// A VPN core backend that passes every call on to one the test keeps a hold
// of, for owners that take their backend as a unique pointer (the VPN
// manager) while the test reads what the backend recorded.

#include <memory>
#include <string>

#include "engine/singbox_backend.h"

namespace test_support {

class SharedBackend final : public tarvel::vpn::SingBoxBackend {
public:
    explicit SharedBackend(std::shared_ptr<tarvel::vpn::SingBoxBackend> backend) : m_backend(std::move(backend)) {}
    StartResult start(const std::string& config) override { return m_backend->start(config); }
    Result stop(int instanceId) override { return m_backend->stop(instanceId); }
    Result stopAll() override { return m_backend->stopAll(); }

private:
    std::shared_ptr<tarvel::vpn::SingBoxBackend> m_backend;
};

inline std::unique_ptr<tarvel::vpn::SingBoxBackend> share(std::shared_ptr<tarvel::vpn::SingBoxBackend> backend) {
    return std::make_unique<SharedBackend>(std::move(backend));
}

} // namespace test_support
