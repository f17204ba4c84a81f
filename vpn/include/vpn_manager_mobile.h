#pragma once

// A manager that keeps the bookkeeping interface but starts no tunnel. The
// factory never makes one.

#include <memory>

#include "vpn_manager.h"

namespace tarvel::vpn {

class VPNManagerMobile : public VPNManager {
public:
    // Throws std::runtime_error when the key pool cannot be made.
    explicit VPNManagerMobile(QObject* parent = nullptr);
    ~VPNManagerMobile() override;

    void connectAsClient(const Config& config, AccessHost access) override;
    void connectAsProxy(const Config& config, const AccessHost& requester, const AccessHost& next) override;
    void connectAsServer(const Config& config, AccessHost access) override;
    bool connectLocal(AccessHost access) override;
    bool canActAsServer() override;
    bool canActAsProxy() override;
    std::optional<SingBoxConfig> chainSingBoxConfig(int chainIndex) override;
    std::optional<SingBoxConfig> newInboundAccess() override;
    std::optional<SingBoxActiveData> getSignBoxActiveData(const int chainIndex) override;
    void disconnect(std::optional<int> proxyChainIndex = std::nullopt) override;
    bool createKeys() override;

private:
    std::unique_ptr<RandomGenerator> m_generator;
};

} // namespace tarvel::vpn
