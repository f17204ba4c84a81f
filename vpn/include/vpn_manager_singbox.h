#pragma once

// The VPN manager the system runs: every tunnel is one VPN core instance,
// started through a backend (the VPN service over its socket by default, or
// the core inside this process when TARVEL_VPN_INPROCESS is "1"). Keeps per
// chain which instance serves it, in which role, and where its statistics
// API listens with which secret.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "engine/singbox_backend.h"
#include "engine/singbox_templates.h"
#include "exit_admission_file.h"
#include "vpn_manager.h"

namespace tarvel::vpn {

class VPNManagerSingBox : public VPNManager {
public:
    // Where a chain's instance answers traffic requests; the secret never
    // leaves the process except in the document and the request.
    struct StatisticsApi {
        std::uint16_t port = 0;
        std::string secret;
    };

    static constexpr int kFirstApiPort = 52900; // + chain index
    // The shared exit instance outlives the chain that started it, so its
    // API has a port no chain index gives.
    static constexpr int kExitApiPort = 53000;
    static constexpr int kMaxChainIndex = 99;
    // The local filter tunnel's chain and statistics port.
    static constexpr int kLocalChainIndex = 99;
    static constexpr int kLocalApiPort = 52999;
    static constexpr int kPortWaitMs = 3000;
    static constexpr int kServiceConnectTimeoutMs = 5000;
    // The client document's local SOCKS5 and HTTP inbound, and the port its
    // chain probe opens on a camouflage host (the one the exit checks).
    static constexpr std::uint16_t kClientMixedPort = 2080;
    static constexpr std::uint16_t kProbeTargetPort = 80;
    static constexpr int kServicePingMs = 1000;

    // Chooses the backend from TARVEL_VPN_INPROCESS; throws when it, the
    // random source or the key pool cannot be made.
    explicit VPNManagerSingBox(QObject* parent = nullptr);
    // Runs its tunnels on the given backend.
    explicit VPNManagerSingBox(std::unique_ptr<SingBoxBackend> backend, QObject* parent = nullptr);
    ~VPNManagerSingBox() override;

    // True only for the value "1" exactly.
    static bool inProcessRequested(const char* value);
    // The backend TARVEL_VPN_INPROCESS asks for.
    static std::unique_ptr<SingBoxBackend> makeDefaultBackend();

    void connectAsClient(const Config& config, AccessHost access) override;
    void connectAsProxy(const Config& config, const AccessHost& requester, const AccessHost& next) override;
    void connectAsServer(const Config& config, AccessHost access) override;
    // The filter-only tunnel: the user's filters on all traffic, which then
    // goes straight out. Chain 99, a client role; refused unless OFF.
    bool connectLocal(AccessHost access) override;
    bool canActAsServer() override;
    bool canActAsProxy() override;
    std::optional<SingBoxConfig> chainSingBoxConfig(int chainIndex) override;
    std::optional<SingBoxConfig> newInboundAccess() override;
    // Asks the statistics API recorded with the chain's instance (for
    // chains sharing an exit instance: that instance's totals); a chain
    // without an instance is asked at 52900 + index, without a secret.
    std::optional<SingBoxActiveData> getSignBoxActiveData(const int chainIndex) override;
    std::optional<std::pair<int, std::string>> trafficEndpoint(int chainIndex) override;
    // Through the client document's mixed inbound to the first configured
    // camouflage host, port 80; with nothing on the inbound, the backend's
    // service is asked whether the run that started the chain still runs.
    std::optional<ChainProbeResult> probeClientChain(int chainIndex, int limitMs) override;
    bool holdClient(int chainIndex) override;
    bool releaseHeldClient() override;
    bool holdsClient() override;
    void disconnect(std::optional<int> proxyChainIndex = std::nullopt) override;
    bool createKeys() override;

    // Builds the chain's document for the role and starts it. True when an
    // instance serves the chain (for an exit possibly a shared one); false on
    // every reported failure, leaving no entry of its own. Throws
    // std::runtime_error when the chain index is already registered.
    bool connect(const Config& config, WorkingType type, const AccessHost& first, const AccessHost& second);

    int countRole(WorkingType role);
    // serviceRun: the run of the service that started the instance, 0 unknown.
    bool disconnectInstance(int instanceId, std::int64_t serviceRun = 0);
    // The backend's stopAll; forgets every instance and role, keeps the
    // chain configurations.
    bool disconnectAll();
    void eraseChainConfig(int chainIndex);
    std::optional<StatisticsApi> statisticsApi(int chainIndex);

private:
    struct Build; // one connect's working state

    bool buildClient(Build& build);
    bool buildProxy(Build& build);
    bool buildExit(Build& build);
    // The exit instance already serving other chains: joins it (true),
    // admitting the new chain's address first; false when its admission
    // list could not be written; none when no exit runs.
    std::optional<bool> joinRunningExit(Build& build);
    // The sources the exit's chains reach it from, `left` out and `added`
    // in; none when one of them is unknown (the exit then admits any).
    std::optional<std::vector<std::string>> exitSources(std::optional<int> left, const std::string* added);
    // Rewrites the running exit's admission list when `sources` differ
    // from what it holds; false when it could not be written.
    bool admitExit(const std::optional<std::vector<std::string>>& sources);
    // Route rules taking the exit's user ids only from the addresses of its
    // admission list at `path`.
    static void admitExitSources(boost::json::object& document, const std::string& path);
    // A camouflage host of the endpoints, or empty when `access` allows
    // none that is configured.
    std::string reachableHost(const AccessHost& access) const;
    void writePendingKeys(const Build& build);
    bool fail(const Build& build);
    void recomputeWorkingType();
    void logRoles(const char* where);

    std::unique_ptr<RandomGenerator> m_generator;
    std::unique_ptr<SingBoxBackend> m_backend;
    std::mutex m_instancesMutex; // guards the four maps below
    std::map<int, SingBoxConfig> m_chainInstances;
    std::map<int, WorkingType> m_chainRoles;
    std::map<int, StatisticsApi> m_chainApis;
    // The run of the service that started a chain's own instance.
    std::map<int, std::int64_t> m_chainServiceRuns;
    // The instance of a client chain that ended without the user.
    std::optional<int> m_heldClientInstance;
    std::int64_t m_heldClientRun = 0;
    std::unique_ptr<SingBoxTemplates> m_templates;
    // The shared exit's admission list and the sources it holds (none:
    // any). m_exitMutex orders the exit's joins, leaves and rewrites.
    std::mutex m_exitMutex;
    ExitAdmissionFile m_exitAdmission{ExitAdmissionFile::defaultFolder()};
    std::optional<std::vector<std::string>> m_exitAdmitted;
};

} // namespace tarvel::vpn
