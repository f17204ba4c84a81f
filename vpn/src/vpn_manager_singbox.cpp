/*
 * Runs sing-box instances for numbered chains as client, proxy or server, plus a local tunnel that
 * only filters. A connect call stores the chain's configuration, fills a JSON template, starts it
 * through the backend and then records instance, role, statistics API and service run under the
 * chain's index. Server chains share one instance: the first starts it, later ones join by
 * widening its admission list, and the last to leave stops it. m_chainsMutex guards the
 * configurations, m_instancesMutex the running records, and m_exitMutex, taken before either,
 * makes server chains start, join and leave in turn.
 */
#include "vpn_manager_singbox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>
#include <stdexcept>
#include <vector>

#include <QDebug>
#include <boost/json/serialize.hpp>

#include "engine/singbox_inprocess_backend.h"
#include "engine/singbox_named_pipe_client.h"
#include "port_wait.h"
#include "random_generator.h"
#include "singbox_filter_rules.h"
#include "traffic_totals.h"

namespace tarvel::vpn {

namespace json = boost::json;

namespace {

constexpr const char* kNoHostProvider =
    "VPNManagerSingBox::connect, cannot connect because no access to any host providers.";
constexpr const char* kEmptyShortIds = "VPNManagerSingBox::connect, config has empty shortIDs";

json::array stringArray(const std::vector<std::string>& values) {
    json::array array;
    for (const std::string& value : values) array.emplace_back(value);
    return array;
}

// A decimal port 1-65535, nothing else.
std::optional<int> parsePort(const std::string& text) {
    // The length is limited before std::stoi runs, so the conversion cannot overflow: "99999" is
    // converted and then refused by the range check, "123456" is refused here. Signs and spaces
    // fail the digit test, while leading zeros pass, so "00080" gives 80. The parameter is an
    // unsigned char because std::isdigit is undefined for negative values.
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), [](unsigned char c) {
            return std::isdigit(c) != 0;
        }))
        return std::nullopt;
    const int port = std::stoi(text);
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

// Both at() and as_object() throw, so a template without the key, or with another kind of value
// there, ends in an exception instead of silently gaining a new node.
json::object& at(json::object& object, std::string_view key) { return object.at(key).as_object(); }

// The plain resolver of a client-side document: the first when the first
// camouflage host can be used, else the second; empty when not configured.
const std::string& clientResolver(const VPNManager::AccessHost& access, const TunnelEndpoints& endpoints) {
    const bool first = access.google && !endpoints.camouflageHost1.empty();
    // The result refers into `endpoints`, so the caller has to keep that object alive while using
    // it.
    return first ? endpoints.resolver1 : endpoints.resolver2;
}

// The two DNS servers of a client-side document: the user's DNS-over-HTTPS
// provider (resolved by the document's plain server) or `resolver`, then
// `resolver` as the plain server.
void setDnsServers(json::object& document, const std::string& resolver) {
    // Relies on the template's order: entry 0 is the main server, entry 1 the plain one.
    json::array& servers = at(document, "dns").at("servers").as_array();
    json::object& main = servers.at(0).as_object();
    const std::string doh = dnsProvider().first;
    if (!doh.empty()) {
        main["server"] = doh;
        main["domain_resolver"] = "dns-resolver";
    } else {
        main["server"] = resolver;
        // Erasing a missing key does nothing, so this works whether or not the template carries a
        // domain_resolver.
        main.erase("domain_resolver");
    }
    servers.at(1).as_object()["server"] = resolver;
}

// Expects the tunnel device to be the second inbound of the template. The address must include its
// prefix length, and only the first entry of the address list is replaced.
void setTun(json::object& document, const std::string& name, const std::string& address) {
    json::object& tun = document.at("inbounds").as_array().at(1).as_object();
    tun["interface_name"] = name;
    tun["address"].as_array().at(0) = address;
}

// The filter state, read value by value, in the order allowed domains,
// folder, lists.
void injectFilters(json::object& document) {
    const std::vector<std::string> domains = allowedDomains();
    const std::string folder = filterFolder();
    const std::vector<std::string> lists = filterLists();
    injectFilterRuleSets(document, lists, folder, domains);
}

// Throws on an empty array as well as on a missing key, so callers write into the result without
// checking it.
json::object& first(json::object& object, std::string_view key) {
    return object.at(key).as_array().at(0).as_object();
}

} // namespace

// Carries one connect call through its steps. `config` refers to the caller's object, so a Build
// must not outlive that call. `singBox` begins as a copy of the one in `config`, and builders
// change the copy only. connect initialises the fields by position, so a new or moved field has to
// be matched there.
struct VPNManagerSingBox::Build {
    const Config& config;
    WorkingType type;
    // Access for the inbound side: buildProxy and buildExit read it, buildClient does not.
    AccessHost first;
    // Access for the outbound side: buildClient and buildProxy read it, buildExit does not.
    AccessHost second;
    TunnelEndpoints endpoints;
    SingBoxConfig singBox;       // what is recorded for the chain
    StatisticsApi api;           // where the new instance's API listens
    // True only when the config brings both halves of a key pair; otherwise buildProxy and
    // buildExit take pair 0 of the pool.
    bool keysSupplied = false;
    // Number of configurations stored before this chain's own; writePendingKeys uses it as the
    // index of the pair to replace.
    std::size_t chainsBefore = 0;
    bool writeFirstPair = false; // the proxy and exit inbounds use pair 0
    json::object document;
};

VPNManagerSingBox::VPNManagerSingBox(QObject* parent) : VPNManagerSingBox(makeDefaultBackend(), parent) {}

VPNManagerSingBox::VPNManagerSingBox(std::unique_ptr<SingBoxBackend> backend, QObject* parent)
    : VPNManager(parent), m_generator(), m_backend(std::move(backend)) {
    // createKeys dereferences the generator, so it has to exist first.
    m_generator = std::make_unique<RandomGenerator>();
    if (!createKeys())
        throw std::runtime_error("VPNManagerSingBox::VPNManagerSingBox, cannot generate Public and Private keys!");
    qDebug() << "VPN Public and Private keys created.";
    m_templates = std::make_unique<SingBoxTemplates>();
    m_vpnType.store(VPNType::SINGBOX);
}

VPNManagerSingBox::~VPNManagerSingBox() {
    disconnectAll();
    m_workingType.store(WorkingType::OFF);
}

// Exactly "1" selects the in-process engine; "true", "01" or an unset variable leave the
// named-pipe client in use. Null is tested first because std::getenv returns it for an unset
// variable, and a std::string cannot be built from null.
bool VPNManagerSingBox::inProcessRequested(const char* value) { return value != nullptr && std::string(value) == "1"; }

std::unique_ptr<SingBoxBackend> VPNManagerSingBox::makeDefaultBackend() {
    if (inProcessRequested(std::getenv("TARVEL_VPN_INPROCESS"))) return std::make_unique<SingBoxInProcessBackend>();
    return makeNamedPipeClient({});
}

bool VPNManagerSingBox::createKeys() { return fillKeyPool(*m_generator); }

// Fills in just a new user id and three short ids; the other fields keep their defaults.
std::optional<VPNManager::SingBoxConfig> VPNManagerSingBox::newInboundAccess() {
    SingBoxConfig access;
    access.inboundUuid = m_generator->uuidV4();
    for (int i = 0; i < 3; ++i) access.inboundShortIds.push_back(m_generator->randomHex(6));
    return access;
}

// A chain with no recorded API is still queried, at kFirstApiPort + chainIndex and without a
// secret. Server chains and the local tunnel depend on the recorded entry, because their APIs
// listen on kExitApiPort and kLocalApiPort instead.
std::optional<VPNManager::SingBoxActiveData> VPNManagerSingBox::getSignBoxActiveData(const int chainIndex) {
    const std::optional<StatisticsApi> api = statisticsApi(chainIndex);
    return fetchTrafficTotals(api ? api->port : kFirstApiPort + chainIndex, api ? api->secret : std::string());
}

// --- bookkeeping -----------------------------------------------------------

int VPNManagerSingBox::countRole(WorkingType role) {
    // Locks m_instancesMutex itself, so callers must not hold it already. The count is of chains,
    // not instances: three server chains sharing one instance count as three.
    std::lock_guard lock(m_instancesMutex);
    return static_cast<int>(std::count_if(m_chainRoles.begin(), m_chainRoles.end(),
                                          [role](const auto& entry) { return entry.second == role; }));
}

// A running client rules this out, but running proxies do not, so both roles can be active
// together. The limit applies to server chains even though they share an instance.
bool VPNManagerSingBox::canActAsServer() {
    return m_vpnPermission.load() == VPNPermission::PROXY_SERVER && m_workingType.load() != WorkingType::CLIENT &&
           countRole(WorkingType::SERVER) < maxServerInstances;
}

bool VPNManagerSingBox::canActAsProxy() {
    const VPNPermission permission = m_vpnPermission.load();
    return (permission == VPNPermission::PROXY || permission == VPNPermission::PROXY_SERVER) &&
           m_workingType.load() != WorkingType::CLIENT && countRole(WorkingType::PROXY) < maxProxyInstances;
}

std::optional<VPNManager::SingBoxConfig> VPNManagerSingBox::chainSingBoxConfig(int chainIndex) {
    std::lock_guard lock(m_instancesMutex);
    const auto found = m_chainInstances.find(chainIndex);
    if (found == m_chainInstances.end()) return std::nullopt;
    // Handed out as a copy, so it stays valid after the lock is released. For a server chain that
    // joined later, this is the configuration recorded for the shared instance, not the one the
    // chain was connected with.
    return found->second;
}

std::optional<VPNManagerSingBox::StatisticsApi> VPNManagerSingBox::statisticsApi(int chainIndex) {
    std::lock_guard lock(m_instancesMutex);
    const auto found = m_chainApis.find(chainIndex);
    if (found == m_chainApis.end()) return std::nullopt;
    return found->second;
}

// Frees the index for another connect, which throws while the index is still stored. Erasing an
// absent index does nothing.
void VPNManagerSingBox::eraseChainConfig(int chainIndex) {
    std::lock_guard lock(m_chainsMutex);
    m_chainConfigs.erase(chainIndex);
}

// Derives the state from the recorded roles instead of tracking changes, with CLIENT taking
// precedence. One proxy and two server chains give PROXY_SERVER; once the proxy is gone the same
// call gives SERVER, and an empty map gives OFF. Call it after the maps are updated and the lock
// is released.
void VPNManagerSingBox::recomputeWorkingType() {
    bool client = false, proxy = false, server = false;
    {
        std::lock_guard lock(m_instancesMutex);
        for (const auto& entry : m_chainRoles) {
            client = client || entry.second == WorkingType::CLIENT;
            proxy = proxy || entry.second == WorkingType::PROXY;
            server = server || entry.second == WorkingType::SERVER;
        }
    }
    m_workingType.store(client            ? WorkingType::CLIENT
                        : proxy && server ? WorkingType::PROXY_SERVER
                        : proxy           ? WorkingType::PROXY
                        : server          ? WorkingType::SERVER
                                          : WorkingType::OFF);
}

// Each count takes m_instancesMutex on its own, so this is called outside any section that holds
// it.
void VPNManagerSingBox::logRoles(const char* where) {
    const int proxies = countRole(WorkingType::PROXY);
    const int servers = countRole(WorkingType::SERVER);
    qDebug().noquote().nospace() << "VPNManagerSingBox::" << where << " active roles: proxy=" << proxies
                                 << " server=" << servers << " state=" << workingTypeName(m_workingType.load());
}

// --- stopping --------------------------------------------------------------

bool VPNManagerSingBox::disconnectInstance(int instanceId, std::int64_t serviceRun) {
    // A missing backend counts as a failed stop, and for a client or proxy chain that failure
    // sends disconnect on to disconnectAll.
    if (!m_backend) return false;
    qDebug() << "VPNManagerSingBox::disconnectInstance, stopping instanceID: " << instanceId;
    // The id is passed with the service run it was recorded under; callers pass 0 when no run was
    // recorded.
    const SingBoxBackend::Result result = m_backend->stopInRun(instanceId, serviceRun);
    if (result.ok) {
        qDebug() << "VPNManagerSingBox::disconnectInstance, stopped instanceID: " << instanceId
                 << result.error.c_str();
        return true;
    }
    qDebug() << "VPNManagerSingBox::disconnectInstance, failed to stop instanceID: " << instanceId
             << result.error.c_str();
    return false;
}

// Clears the running records and sets the state to OFF even if the backend fails; the return value
// and the log are what report the failure. The stored configurations stay, so connect keeps
// refusing those indices until disconnect removes them.
bool VPNManagerSingBox::disconnectAll() {
    bool ok = false;
    if (m_backend) {
        const SingBoxBackend::Result result = m_backend->stopAll();
        ok = result.ok;
        if (!ok) qDebug() << "VPNManagerSingBox::disconnectAll, failed to stop all instances: " << result.error.c_str();
    }
    {
        std::lock_guard lock(m_instancesMutex);
        m_chainInstances.clear();
        m_chainRoles.clear();
        m_chainApis.clear();
        m_chainServiceRuns.clear();
        m_heldClientInstance.reset();
        m_heldClientRun = 0;
    }
    m_workingType.store(WorkingType::OFF);
    logRoles("disconnectAll");
    return ok;
}

// Without an index this ends all recorded chains. With one, the role decides: a client or proxy
// chain has an instance to itself and takes it down, while a server chain stops the shared
// instance only when it is the last one on it.
void VPNManagerSingBox::disconnect(std::optional<int> proxyChainIndex) {
    if (!proxyChainIndex) {
        {
            std::lock_guard exitLock(m_exitMutex);
            // The record of admitted addresses describes the running server, so it is dropped
            // along with it.
            m_exitAdmitted.reset();
        }
        // Stop each instance once, without holding the lock over the backend.
        std::vector<std::pair<int, std::int64_t>> instances;
        {
            std::lock_guard lock(m_instancesMutex);
            for (const auto& [chain, config] : m_chainInstances) {
                const int id = config.instanceId;
                // Server chains carry the same instance id. If chains 1, 2 and 5 hold ids 7, 8 and
                // 8, the list ends up with 7 and 8, and the third entry is skipped.
                if (std::any_of(instances.begin(), instances.end(), [id](const auto& i) { return i.first == id; }))
                    continue;
                const auto run = m_chainServiceRuns.find(chain);
                instances.emplace_back(id, run != m_chainServiceRuns.end() ? run->second : 0);
            }
            m_chainInstances.clear();
            m_chainRoles.clear();
            m_chainApis.clear();
            m_chainServiceRuns.clear();
        }
        // The maps are already empty, so other callers no longer see these chains while the
        // backend works. An instance kept by holdClient is not in the maps and is therefore not
        // stopped here; releaseHeldClient ends it.
        for (const auto& [instance, run] : instances) disconnectInstance(instance, run);
        {
            std::lock_guard lock(m_chainsMutex);
            // Cleared after the stops, so until then connect still finds these indices taken.
            m_chainConfigs.clear();
        }
        m_workingType.store(WorkingType::OFF);
        logRoles("disconnect(all)");
        return;
    }

    const int chain = *proxyChainIndex;
    WorkingType role{};
    SingBoxConfig running;
    std::int64_t runningRun = 0;
    {
        std::lock_guard lock(m_instancesMutex);
        const auto roleEntry = m_chainRoles.find(chain);
        const auto instanceEntry = m_chainInstances.find(chain);
        // A chain counts as running only when both maps know it.
        if (roleEntry != m_chainRoles.end() && instanceEntry != m_chainInstances.end()) {
            role = roleEntry->second;
            running = instanceEntry->second;
            if (const auto run = m_chainServiceRuns.find(chain); run != m_chainServiceRuns.end())
                runningRun = run->second;
        } else {
            role = WorkingType::OFF;
        }
    }
    if (role == WorkingType::OFF) {
        // Not running; a configuration left behind by disconnectAll goes, so
        // the index can be used again.
        eraseChainConfig(chain);
        return;
    }

    if (role == WorkingType::CLIENT || role == WorkingType::PROXY) {
        // Uses the copies made above, so the mutex is not held while the backend works.
        const bool ok = disconnectInstance(running.instanceId, runningRun);
        if (!ok) qDebug() << "VPNManagerSingBox::disconnect, Failed to stop gracefully instance: " << running.instanceId;
        {
            std::lock_guard lock(m_instancesMutex);
            m_chainInstances.erase(chain);
            m_chainRoles.erase(chain);
            m_chainApis.erase(chain);
            m_chainServiceRuns.erase(chain);
        }
        eraseChainConfig(chain);
        // A failed stop ends everything: disconnectAll drops the records of other chains as well,
        // and the recomputation below then finds no roles and yields OFF.
        if (!ok) {
            qDebug() << "VPNManagerSingBox::disconnect, Failed to stop gracefully, trying force stop all...";
            disconnectAll();
        }
        recomputeWorkingType();
        logRoles("disconnect(chain)");
    } else if (role == WorkingType::SERVER) {
        // Held to the end of this branch, so no server chain can join between the check for
        // remaining chains and the stop of their instance.
        std::lock_guard exitLock(m_exitMutex);
        bool serverLeft = false;
        {
            std::lock_guard lock(m_instancesMutex);
            m_chainInstances.erase(chain);
            m_chainRoles.erase(chain);
            m_chainApis.erase(chain);
            m_chainServiceRuns.erase(chain);
            // Checked in the same locked section as the erasures, so the answer describes the map
            // without this chain.
            serverLeft = std::any_of(m_chainRoles.begin(), m_chainRoles.end(),
                                     [](const auto& entry) { return entry.second == WorkingType::SERVER; });
        }
        eraseChainConfig(chain);
        // With server chains 2 and 4 on one instance, ending 2 leaves it running with a shorter
        // admission list, and ending 4 afterwards stops it.
        if (!serverLeft) {
            disconnectInstance(running.instanceId, runningRun);
            m_exitAdmitted.reset();
        } else {
            qDebug() << "VPNManagerSingBox::disconnect, Server not stopped, active server connections: "
                     << countRole(WorkingType::SERVER);
            // The chain's address is admitted no longer, unless another
            // chain comes from it too.
            if (!admitExit(exitSources(std::nullopt, nullptr)))
                qDebug() << "VPNManagerSingBox::disconnect, the server still admits the ended chain's address";
        }
        recomputeWorkingType();
        logRoles("disconnect(chain)");
    }
}

// --- a client chain ended without the user ----------------------------------

std::optional<std::pair<int, std::string>> VPNManagerSingBox::trafficEndpoint(int chainIndex) {
    // Unlike getSignBoxActiveData, an unknown chain gives nothing here instead of a computed port.
    const std::optional<StatisticsApi> api = statisticsApi(chainIndex);
    if (!api) return std::nullopt;
    return std::pair<int, std::string>(api->port, api->secret);
}

// Sends a probe through the client's local mixed port. The result is empty when the index is not a
// running client chain, is the local filter tunnel, or no camouflage host is configured, so empty
// means that nothing was tested, not that the chain failed.
std::optional<ChainProbeResult> VPNManagerSingBox::probeClientChain(int chainIndex, int limitMs) {
    std::int64_t serviceRun = 0;
    {
        std::lock_guard lock(m_instancesMutex);
        const auto role = m_chainRoles.find(chainIndex);
        if (role == m_chainRoles.end() || role->second != WorkingType::CLIENT || chainIndex == kLocalChainIndex)
            return std::nullopt;
        if (const auto run = m_chainServiceRuns.find(chainIndex); run != m_chainServiceRuns.end())
            serviceRun = run->second;
    }
    const TunnelEndpoints endpoints = tunnelEndpoints();
    // The target is the first configured host, whichever one the chain itself uses. The reference
    // stays valid because `endpoints` lives to the end of the method.
    const std::string& host = !endpoints.camouflageHost1.empty() ? endpoints.camouflageHost1 : endpoints.camouflageHost2;
    if (host.empty()) return std::nullopt;
    const ChainProbeResult result = probeThroughSocks(kClientMixedPort, host, kProbeTargetPort, limitMs);
    // A service restarted since the chain's start answers, but holds none
    // of its instances: the chain ended with the run that started it.
    if (result == ChainProbeResult::NoInbound && m_backend &&
        m_backend->serviceAnswers(serviceRun, kServicePingMs) == false)
        return ChainProbeResult::ServiceGone;
    return result;
}

// Takes a client chain off the books while its instance keeps running: the id and run move from
// the maps to the held members. The working type no longer counts the chain, so a new client may
// connect, and connectAsClient releases the held instance before it starts one. Returns false,
// changing nothing, when the index is not a running client.
bool VPNManagerSingBox::holdClient(int chainIndex) {
    std::optional<int> previous;
    std::int64_t previousRun = 0;
    int held = 0;
    {
        std::lock_guard lock(m_instancesMutex);
        const auto role = m_chainRoles.find(chainIndex);
        const auto instance = m_chainInstances.find(chainIndex);
        if (role == m_chainRoles.end() || role->second != WorkingType::CLIENT || instance == m_chainInstances.end())
            return false;
        held = instance->second.instanceId;
        // Stores the new id and takes out the old one under the same lock, so at most one instance
        // is held at a time.
        previous = std::exchange(m_heldClientInstance, held);
        const auto run = m_chainServiceRuns.find(chainIndex);
        previousRun = std::exchange(m_heldClientRun, run != m_chainServiceRuns.end() ? run->second : 0);
        m_chainInstances.erase(chainIndex);
        m_chainRoles.erase(chainIndex);
        m_chainApis.erase(chainIndex);
        m_chainServiceRuns.erase(chainIndex);
    }
    eraseChainConfig(chainIndex);
    // With 7 held before and 9 held now, 7 is stopped. If both are the same id, stopping it would
    // end the very instance that is to be kept.
    if (previous && *previous != held) disconnectInstance(*previous, previousRun);
    recomputeWorkingType();
    qDebug() << "VPNManagerSingBox::holdClient, chain" << chainIndex << "ended; its instance"
             << held << "keeps the device and drops what it cannot carry";
    return true;
}

bool VPNManagerSingBox::releaseHeldClient() {
    std::optional<int> held;
    std::int64_t heldRun = 0;
    {
        std::lock_guard lock(m_instancesMutex);
        // Emptied under the lock before the stop, so two callers cannot both take the same
        // instance. The later return of true says that one was held, not that the backend managed
        // to stop it.
        held = std::exchange(m_heldClientInstance, std::nullopt);
        heldRun = std::exchange(m_heldClientRun, 0);
    }
    if (!held) return false;
    qDebug() << "VPNManagerSingBox::releaseHeldClient, stopping the held instance" << *held;
    disconnectInstance(*held, heldRun);
    return true;
}

bool VPNManagerSingBox::holdsClient() {
    std::lock_guard lock(m_instancesMutex);
    return m_heldClientInstance.has_value();
}

// --- starting --------------------------------------------------------------

void VPNManagerSingBox::connectAsClient(const Config& config, AccessHost access) {
    // A client runs alone: with any role active this returns without starting anything, and the
    // working type stays as it was.
    if (m_workingType.load() != WorkingType::OFF) return;
    // The new chain's instance takes the held one's device, ports and routes.
    releaseHeldClient();
    if (connect(config, WorkingType::CLIENT, AccessHost{true, false}, access)) m_workingType.store(WorkingType::CLIENT);
}

void VPNManagerSingBox::connectAsProxy(const Config& config, const AccessHost& requester, const AccessHost& next) {
    if (!canActAsProxy()) return;
    // Recomputed instead of set to PROXY, because server chains may be running beside the new one,
    // which makes the state PROXY_SERVER.
    if (connect(config, WorkingType::PROXY, requester, next)) recomputeWorkingType();
}

void VPNManagerSingBox::connectAsServer(const Config& config, AccessHost access) {
    if (!canActAsServer()) return;
    if (connect(config, WorkingType::SERVER, access, AccessHost{true, false})) recomputeWorkingType();
}

// A flag counts only if its host is configured, and the first host wins when both are usable. With
// both flags set but only the second host configured, the second is returned; an empty string
// means that neither can be used.
std::string VPNManagerSingBox::reachableHost(const AccessHost& access) const {
    const TunnelEndpoints endpoints = tunnelEndpoints();
    if (access.google && !endpoints.camouflageHost1.empty()) return endpoints.camouflageHost1;
    if (access.yandex && !endpoints.camouflageHost2.empty()) return endpoints.camouflageHost2;
    return {};
}

// Takes back the index that connect reserved and returns false, so a step can end with `return
// fail(build)`. Use it only after this call has stored its configuration: before that point, the
// erase could remove the entry of another chain with the same index.
bool VPNManagerSingBox::fail(const Build& build) {
    eraseChainConfig(build.config.chainIndex);
    return false;
}

// Runs only after a chain has started or joined, so a failed attempt leaves the key pool as it
// was. A supplied pair goes to the slot numbered by the chains stored before it. For proxies and
// servers it also goes to slot 0, the one buildProxy and buildExit use when a config brings no
// keys. A proxy connected after two other chains therefore fills slots 2 and 0.
void VPNManagerSingBox::writePendingKeys(const Build& build) {
    if (!build.keysSupplied) return;
    replaceKeyPair(build.chainsBefore, build.config.inboundPublicKey, build.config.inboundPrivateKey);
    if (build.writeFirstPair) replaceKeyPair(0, build.config.inboundPublicKey, build.config.inboundPrivateKey);
}

// Checks the index and port, reserves the index, checks the keys, then either joins the running
// server or builds and starts a new document, and records the result last. Each false return after
// the index is reserved goes through fail. A duplicate index throws instead of returning false,
// and leaves the existing entry in place.
bool VPNManagerSingBox::connect(const Config& config, WorkingType type, const AccessHost& first,
                                const AccessHost& second) {
    const int chain = config.chainIndex;
    // Refused before the index is turned into a port, since the cast to sixteen bits would wrap a
    // bad value silently.
    if (chain < 0 || chain > kMaxChainIndex) {
        qDebug() << "VPNManagerSingBox::connect, chain index out of range:" << chain;
        return false;
    }
    const bool exit = type == WorkingType::SERVER;
    const auto chainPort = static_cast<std::uint16_t>(kFirstApiPort + chain);
    // An exit's port is that of the shared instance, waited for only when a
    // new one is to start.
    if (!exit && !waitForFreePort(chainPort, kPortWaitMs)) {
        qDebug() << "VPNManagerSingBox::connect, clash api port still busy:" << chainPort
                 << "- the previous instance has not released it";
        return false;
    }

    qDebug() << "MUTEX linux 2";
    Build build{config, type, first, second, tunnelEndpoints(), config.singBox, {}, false, 0, false, {}};
    {
        // Looking up and inserting under one lock reserves the index: of two calls with the same
        // number, one throws. The size is read before the insertion so that the chain does not
        // count itself.
        std::lock_guard lock(m_chainsMutex);
        build.chainsBefore = m_chainConfigs.size();
        if (m_chainConfigs.count(chain) != 0) throw std::runtime_error("VPNManagerLinux::connect, chain index already exists!");
        m_chainConfigs.emplace(chain, config);
    }

    build.keysSupplied = !config.inboundPublicKey.empty() && !config.inboundPrivateKey.empty();
    // A peer that holds the public half can complete the handshake only with the matching private
    // half, so a mixed-up pair is refused before anything starts.
    if (build.keysSupplied && !RandomGenerator::keysMatch(config.inboundPublicKey, config.inboundPrivateKey)) {
        qDebug() << "VPNManagerSingBox::connect, supplied inbound public key does not belong to its private key";
        return fail(build);
    }
    build.writeFirstPair = build.keysSupplied && (type == WorkingType::PROXY || exit);

    // Exits join, leave and replace the shared instance one at a time.
    std::unique_lock exitLock(m_exitMutex, std::defer_lock);
    // Kept until connect returns, so a second server chain waits here while the first is starting
    // and then finds an instance to join.
    if (exit) {
        exitLock.lock();
        // Three outcomes: an empty result means no server is running and one has to be started
        // below, true means the chain has joined, and false means joining failed and the reserved
        // index is given back.
        if (const std::optional<bool> joined = joinRunningExit(build)) return *joined || fail(build);
    }

    // Server chains share one fixed port because they share one instance. Other chains get their
    // own: chain 3 listens on kFirstApiPort + 3.
    build.api.port = exit ? static_cast<std::uint16_t>(kExitApiPort) : chainPort;
    build.api.secret = m_generator->randomHex(16);
    if (exit && !waitForFreePort(build.api.port, kPortWaitMs)) {
        qDebug() << "VPNManagerSingBox::connect, clash api port still busy:" << build.api.port
                 << "- the previous instance has not released it";
        return fail(build);
    }

    bool built = false;
    switch (type) {
    case WorkingType::CLIENT: built = buildClient(build); break;
    case WorkingType::PROXY: built = buildProxy(build); break;
    case WorkingType::SERVER: built = buildExit(build); break;
    // Any other type leaves `built` false and ends in fail.
    default: break;
    }
    if (!built) return fail(build);

    // The exit takes its chains' user ids only from the addresses its
    // admission list names, rewritten as chains come and go.
    std::optional<std::vector<std::string>> admitted;
    if (exit) {
        // With no source address `admitted` stays without a value, which is what exitSources also
        // returns when a chain names no address. That is not the same as an empty list.
        if (!build.config.singBox.inboundSource.empty())
            admitted = std::vector<std::string>{build.config.singBox.inboundSource};
        // Written before the start, because the document refers to the list by its path.
        if (!m_exitAdmission.write(admitted)) return fail(build);
        admitExitSources(build.document, m_exitAdmission.path());
    }
    const std::string text = json::serialize(build.document);
    build.document = {}; // holds a private key
    if (!m_backend) {
        qDebug() << "VPNManagerSingBox::connect, sing-box backend is not initialized";
        return fail(build);
    }
    const SingBoxBackend::StartResult started = m_backend->start(text);
    if (!started.ok) {
        qDebug() << "VPNManagerSingBox::connect, Failed to start VPN with type: " << workingTypeName(type)
                 << started.error.c_str();
        return fail(build);
    }
    qDebug() << "VPNManagerSingBox::connect, started with instanceID: " << started.instanceId;

    // The id goes into the copy that is recorded for the chain; disconnect and holdClient read it
    // from there to stop or hold the instance.
    build.singBox.instanceId = started.instanceId;
    {
        // The four records are made under one lock, so a reader holding it cannot find a role
        // without its instance.
        std::lock_guard lock(m_instancesMutex);
        m_chainInstances.emplace(chain, build.singBox);
        m_chainRoles.emplace(chain, type);
        m_chainApis.emplace(chain, build.api);
        m_chainServiceRuns[chain] = started.serviceRun;
    }
    // Set only after a successful start, and still under m_exitMutex, so it describes the list of
    // a server that is running.
    if (exit) m_exitAdmitted = std::move(admitted);
    writePendingKeys(build);
    logRoles("connect");
    return true;
}

std::optional<bool> VPNManagerSingBox::joinRunningExit(Build& build) {
    const int chain = build.config.chainIndex;
    // Reads both maps without locking, so it may be called only while m_instancesMutex is held. It
    // is called twice below, each time under that lock.
    const auto sharedChain = [this]() -> std::optional<int> {
        const auto shared = std::find_if(m_chainRoles.begin(), m_chainRoles.end(), [this](const auto& entry) {
            return entry.second == WorkingType::SERVER && m_chainInstances.count(entry.first) != 0;
        });
        return shared == m_chainRoles.end() ? std::nullopt : std::optional<int>(shared->first);
    };
    {
        std::lock_guard lock(m_instancesMutex);
        if (!sharedChain()) return std::nullopt;
    }
    // The running instance reads its admission list again at its next
    // hello: the other chains' connections stay open.
    if (!admitExit(exitSources(std::nullopt, &build.config.singBox.inboundSource))) {
        qDebug() << "VPNManagerSingBox::connect, the shared server could not admit the new chain's address";
        return false;
    }
    {
        std::lock_guard lock(m_instancesMutex);
        // Looked up again because the lock was released while the admission list was written.
        // disconnectAll does not take m_exitMutex and may have emptied the maps in between.
        const std::optional<int> shared = sharedChain();
        if (!shared) return false;
        const SingBoxConfig running = m_chainInstances.at(*shared);
        const auto api = m_chainApis.find(*shared);
        m_chainInstances.emplace(chain, running);
        m_chainRoles.emplace(chain, WorkingType::SERVER);
        if (api != m_chainApis.end()) m_chainApis.emplace(chain, api->second);
        build.singBox = running;
    }
    writePendingKeys(build);
    qDebug() << "VPNManagerSingBox::connect, server already exist. Proceed with instanceID: "
             << build.singBox.instanceId;
    logRoles("connect(reuse-server)");
    return true;
}

// Gathers the addresses the server has to admit: those of the recorded server chains except
// `left`, plus `added`, which is passed separately because a joining chain has no recorded role
// yet. A single chain without an address makes the whole result empty, as no list could cover it.
std::optional<std::vector<std::string>> VPNManagerSingBox::exitSources(std::optional<int> left,
                                                                      const std::string* added) {
    std::vector<int> chains;
    {
        std::lock_guard lock(m_instancesMutex);
        // A plain index never equals an optional without a value, so when `left` is not given no
        // server chain is skipped.
        for (const auto& [index, role] : m_chainRoles)
            if (role == WorkingType::SERVER && index != left) chains.push_back(index);
    }
    std::vector<std::string> sources;
    {
        // The two mutexes are taken one after the other, not nested, so no lock order between them
        // has to be kept. A configuration that has disappeared in between is treated like one
        // without an address.
        std::lock_guard lock(m_chainsMutex);
        for (const int index : chains) {
            const auto found = m_chainConfigs.find(index);
            if (found == m_chainConfigs.end() || found->second.singBox.inboundSource.empty()) return std::nullopt;
            sources.push_back(found->second.singBox.inboundSource);
        }
    }
    if (added != nullptr) {
        if (added->empty()) return std::nullopt;
        sources.push_back(*added);
    }
    // Sorting makes the result independent of chain order, which the comparison in admitExit
    // needs, and std::unique removes only neighbouring duplicates. Two chains from one source give
    // one entry, so when one of them ends the list stays equal and is not rewritten.
    std::sort(sources.begin(), sources.end());
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    return sources;
}

// Call with m_exitMutex held. An unchanged list is not written again. The remembered value changes
// only after a successful write, so a failed one is tried again at the next call with the same
// addresses.
bool VPNManagerSingBox::admitExit(const std::optional<std::vector<std::string>>& sources) {
    if (sources == m_exitAdmitted) return true;
    if (!m_exitAdmission.write(sources)) return false;
    m_exitAdmitted = sources;
    qDebug() << "VPNManagerSingBox, the server admits" << (sources ? static_cast<int>(sources->size()) : -1)
             << "addresses";
    return true;
}

namespace {

void setApi(json::object& document, const VPNManagerSingBox::StatisticsApi& api) {
    json::object& clash = document.at("experimental").as_object().at("clash_api").as_object();
    // Bound to the loopback address, so the statistics API answers only on this machine.
    clash["external_controller"] = "127.0.0.1:" + std::to_string(api.port);
    clash["secret"] = api.secret;
}

// The caller must make sure that outboundShortIds is not empty, because front() on an empty vector
// is undefined; buildClient and buildProxy both check it first. Fields not set here keep their
// template values.
void setOutbound(json::object& outbound, const VPNManager::SingBoxConfig& singBox, const std::string& serverName) {
    outbound["server"] = singBox.outboundAddress;
    outbound["server_port"] = singBox.outboundPort;
    outbound["uuid"] = singBox.outboundUuid;
    json::object& tls = at(outbound, "tls");
    tls["server_name"] = serverName;
    json::object& reality = at(tls, "reality");
    reality["public_key"] = singBox.outboundPublicKey;
    reality["short_id"] = singBox.outboundShortIds.front();
}

// The host is written twice, as TLS server name and as handshake target, so that the two always
// agree. Only the first user's id is replaced; the rest of that entry stays as the template has
// it.
void setInbound(json::object& inbound, int port, const std::string& uuid, const std::string& privateKey,
                const std::vector<std::string>& shortIds, const std::string& host) {
    inbound["listen_port"] = port;
    first(inbound, "users")["uuid"] = uuid;
    json::object& tls = at(inbound, "tls");
    tls["server_name"] = host;
    json::object& reality = at(tls, "reality");
    reality["handshake"].as_object()["server"] = host;
    reality["private_key"] = privateKey;
    reality["short_id"] = stringArray(shortIds);
}

} // namespace

void VPNManagerSingBox::admitExitSources(json::object& document, const std::string& path) {
    constexpr std::string_view tag = "exit-admitted";
    json::array tags;
    // Collects the tags still in the document, so it has to run after buildExit has removed an
    // inbound that cannot be used.
    for (const json::value& inbound : document.at("inbounds").as_array()) tags.push_back(inbound.at("tag"));
    json::object& route = document["route"].as_object();
    json::value& sets = route["rule_set"];
    // An absent rule_set comes back from operator[] as null and is made into an array here.
    // "rules" gets no such help and must already be an array in the template, otherwise as_array()
    // throws.
    if (!sets.is_array()) sets = json::array();
    sets.as_array().push_back(json::object{{"tag", tag}, {"type", "local"}, {"format", "binary"}, {"path", path}});
    json::array& rules = route["rules"].as_array();
    rules.push_back(json::object{{"inbound", tags},
                                 {"rule_set", tag},
                                 {"action", "route"},
                                 {"outbound", first(document, "outbounds").at("tag")}});
    // Has to follow the route rule: rules are tried in order, and placed first this one would
    // reject admitted sources too. It is also the last use of `tags`, which is why they can be
    // moved here but are copied above.
    rules.push_back(json::object{{"inbound", std::move(tags)}, {"action", "reject"}});
}

// Fills the client template step by step. A false return can leave the document half filled, which
// does no harm because connect then drops it without starting it.
bool VPNManagerSingBox::buildClient(Build& build) {
    build.document = m_templates->client();
    json::object& document = build.document;
    setApi(document, build.api);

    const std::string& resolver = clientResolver(build.second, build.endpoints);
    if (resolver.empty()) {
        qDebug() << "VPNManagerSingBox::connect, cannot connect, no DNS resolver configured";
        return false;
    }
    // The DNS-over-HTTPS queries keep the template's detour "proxy": they
    // go through the tunnel.
    setDnsServers(document, resolver);
    setTun(document, build.config.interfaceName, build.config.localInterface.toString() + "/28");

    // clientResolver falls back to the second resolver without looking at the second access flag,
    // so an access value that allows neither host can get this far. This is the check that refuses
    // it.
    const std::string serverName = reachableHost(build.second);
    if (serverName.empty()) {
        qCritical() << kNoHostProvider;
        return false;
    }
    if (build.singBox.outboundShortIds.empty()) {
        qDebug() << kEmptyShortIds;
        return false;
    }
    setOutbound(first(document, "outbounds"), build.singBox, serverName);

    injectFilters(document);
    qDebug() << "VPNManagerSingBox::connect, Starting CLIENT VPN," << filterLists().size() << "filter lists";
    return true;
}

// Joins two hops: the inbound is named after a host usable for build.first, the outbound after one
// usable for build.second. The two are chosen independently and may be the same.
bool VPNManagerSingBox::buildProxy(Build& build) {
    build.document = m_templates->relay();
    json::object& document = build.document;
    setApi(document, build.api);

    const std::optional<int> port = parsePort(build.config.listenPort);
    if (!port) {
        qDebug() << "VPNManagerSingBox::connect, listen port is not a port number:" << build.config.listenPort.c_str();
        return false;
    }
    qDebug() << "Private key index set: 0";
    // A supplied key is taken straight from the config, because writePendingKeys moves it into the
    // pool only after the start.
    const std::string privateKey =
        build.keysSupplied ? build.config.inboundPrivateKey : realityKeyPair(0).value_or(std::pair<std::string, std::string>{}).second;
    const std::string inboundHost = reachableHost(build.first);
    if (inboundHost.empty()) {
        qCritical() << kNoHostProvider;
        return false;
    }
    setInbound(first(document, "inbounds"), *port, build.singBox.inboundUuid, privateKey,
               build.singBox.inboundShortIds, inboundHost);

    const std::string serverName = reachableHost(build.second);
    if (serverName.empty()) {
        qCritical() << kNoHostProvider;
        return false;
    }
    if (build.singBox.outboundShortIds.empty()) {
        qDebug() << kEmptyShortIds;
        return false;
    }
    setOutbound(first(document, "outbounds"), build.singBox, serverName);
    if (!build.singBox.inboundSource.empty()) {
        // Only the hop before this one may use the inbound's user id: the
        // credentials alone, wherever they came from, open nothing.
        const json::value inboundTag = first(document, "inbounds").at("tag");
        const json::value outboundTag = first(document, "outbounds").at("tag");
        // Replaces the template's whole route object. The /32 suffix narrows the match to one IPv4
        // address, and the second rule rejects whatever else arrives on this inbound. Both tags
        // were copied beforehand, since adding a key to the document may move its other values.
        // Unlike the server's admission list, this address is fixed for as long as the instance
        // runs.
        document["route"] = json::object{
            {"rules", json::array{json::object{{"inbound", json::array{inboundTag}},
                                               {"source_ip_cidr", json::array{json::value(build.singBox.inboundSource + "/32")}},
                                               {"action", "route"},
                                               {"outbound", outboundTag}},
                                  json::object{{"inbound", json::array{inboundTag}}, {"action", "reject"}}}}};
    }
    qDebug() << "VPNManagerSingBox::connect, Starting PROXY VPN...";
    return true;
}

// Changes build.singBox as well as the document: a missing user id or missing short ids are
// generated here. connect records that copy, so chainSingBoxConfig can return the generated
// values.
bool VPNManagerSingBox::buildExit(Build& build) {
    build.document = m_templates->exit();
    json::object& document = build.document;
    setApi(document, build.api);

    SingBoxConfig& singBox = build.singBox;
    if (singBox.inboundUuid.empty()) singBox.inboundUuid = m_generator->uuidV4();
    const std::string privateKey =
        build.keysSupplied ? build.config.inboundPrivateKey : realityKeyPair(0).value_or(std::pair<std::string, std::string>{}).second;
    if (singBox.inboundShortIds.empty())
        for (int i = 0; i < 3; ++i) singBox.inboundShortIds.push_back(m_generator->randomHex(6));

    const bool google = build.first.google && !build.endpoints.camouflageHost1.empty();
    const bool yandex = build.first.yandex && !build.endpoints.camouflageHost2.empty();
    if (!google && !yandex) {
        qCritical() << kNoHostProvider;
        return false;
    }
    json::array& inbounds = document.at("inbounds").as_array();
    // Relies on the template's order, with the inbound for the first host at index 0 and for the
    // second at index 1. Both are filled in even if one host is unusable, and they share user id,
    // key and short ids.
    setInbound(inbounds.at(0).as_object(), 51900, singBox.inboundUuid, privateKey, singBox.inboundShortIds,
               build.endpoints.camouflageHost1);
    setInbound(inbounds.at(1).as_object(), 51901, singBox.inboundUuid, privateKey, singBox.inboundShortIds,
               build.endpoints.camouflageHost2);
    const char* kept = "";
    // With both hosts usable both inbounds stay. If only the first is usable, entry 1 goes and
    // port 51900 remains; if only the second is, entry 0 goes and 51901 remains.
    if (google && !yandex) {
        inbounds.erase(inbounds.begin() + 1);
        kept = "YANDEX";
    } else if (!google && yandex) {
        inbounds.erase(inbounds.begin());
        kept = " AND GOOGLE";
    }
    qDebug().noquote().nospace() << "VPNManagerSingBox::connect, Starting SERVER VPN (" << kept << ")...";
    return true;
}

// --- the local filter tunnel -----------------------------------------------

bool VPNManagerSingBox::connectLocal(AccessHost access) {
    // Uses the client template with a direct outbound, so traffic is filtered but not tunnelled.
    // Like connectAsClient it needs an idle manager, and once it runs connectAsClient returns
    // early until disconnect or disconnectAll ends it. No configuration is stored for it in
    // m_chainConfigs.
    if (m_workingType.load() != WorkingType::OFF) return false;
    releaseHeldClient();
    const auto port = static_cast<std::uint16_t>(kLocalApiPort);
    if (!waitForFreePort(port, kPortWaitMs)) {
        qDebug() << "VPNManagerSingBox::connectLocal, clash api port still busy:" << kLocalApiPort;
        return false;
    }

    const TunnelEndpoints endpoints = tunnelEndpoints();
    // Access matters here only for choosing the resolver; no server name is needed, so
    // reachableHost is not asked.
    const std::string& resolver = clientResolver(access, endpoints);
    if (resolver.empty()) {
        qDebug() << "VPNManagerSingBox::connectLocal, cannot connect, no DNS resolver configured";
        return false;
    }
    const StatisticsApi api{port, m_generator->randomHex(16)};
    json::object document = m_templates->client();
    setApi(document, api);
    // Nothing goes through a tunnel here, DNS-over-HTTPS included.
    at(document, "dns").at("servers").as_array().at(0).as_object().erase("detour");
    setDnsServers(document, resolver);
    setTun(document, "TARVEL_LOCAL", "172.19.99.1/28");
    // The replacement keeps the tag "proxy", so whatever refers to the outbound by that name still
    // finds one.
    document.at("outbounds").as_array().at(0) = json::object{{"tag", "proxy"}, {"type", "direct"}};
    injectFilters(document);
    qDebug() << "VPNManagerSingBox::connectLocal, starting the filter-only tunnel," << filterLists().size()
             << "filter lists";

    if (!m_backend) {
        qDebug() << "VPNManagerSingBox::connectLocal, sing-box backend is not initialized";
        return false;
    }
    const SingBoxBackend::StartResult started = m_backend->start(json::serialize(document));
    if (!started.ok) {
        qDebug() << "VPNManagerSingBox::connectLocal, failed:" << started.error.c_str();
        return false;
    }
    // Only the instance id is filled in, since there is no peer and so no credentials to record.
    SingBoxConfig local;
    local.instanceId = started.instanceId;
    {
        std::lock_guard lock(m_instancesMutex);
        m_chainInstances.emplace(kLocalChainIndex, local);
        // Recorded as CLIENT so that the rule of a single client covers it too; probeClientChain
        // tells it apart by its index and leaves it out.
        m_chainRoles.emplace(kLocalChainIndex, WorkingType::CLIENT);
        m_chainApis.emplace(kLocalChainIndex, api);
    }
    m_workingType.store(WorkingType::CLIENT);
    logRoles("connectLocal");
    return true;
}

} // namespace tarvel::vpn
