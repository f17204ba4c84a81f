/*
 * Holds the state that VPN back ends share: chain configs, the pool of Reality key pairs, tunnel
 * endpoints and the permission. Each of the first three has its own mutex, and readers get copies
 * made under it. Public and private keys lie in two parallel lists where the same index means the
 * same pair, so both change under one lock. The operations on clients and traffic just answer
 * false or nothing here.
 */
#include "vpn_manager.h"

#include <QDebug>

#include "random_generator.h"

namespace tarvel::vpn {

VPNManager::VPNManager(QObject* parent) : QObject(parent) {
    // The type travels in queued signals of the connector.
    static const int registered = qRegisterMetaType<VPNType>("tarvel::vpn::VPNManager::VPNType");
    (void)registered;
}

VPNManager::~VPNManager() = default;

bool VPNManager::connectLocal(AccessHost) { return false; }

// Empty for every index, which tells the caller there is no endpoint to ask.
std::optional<std::pair<int, std::string>> VPNManager::trafficEndpoint(int) { return std::nullopt; }

std::optional<ChainProbeResult> VPNManager::probeClientChain(int, int) { return std::nullopt; }

bool VPNManager::holdClient(int) { return false; }

bool VPNManager::releaseHeldClient() { return false; }

bool VPNManager::holdsClient() { return false; }

std::set<int> VPNManager::activeChainIndexes() {
    // Printed before the lock is taken, so it shows an attempt and not that the mutex is held.
    qDebug() << "MUTEX 3";
    std::lock_guard lock(m_chainsMutex);
    std::set<int> indexes;
    for (const auto& entry : m_chainConfigs) indexes.insert(entry.first);
    return indexes;
}

std::size_t VPNManager::chainConfigCount() {
    std::lock_guard lock(m_chainsMutex);
    return m_chainConfigs.size();
}

// A copy, so the caller can go through it while the pool changes.
std::vector<std::string> VPNManager::realityPublicKeys() const {
    std::lock_guard lock(m_keysMutex);
    return m_realityPublicKeys;
}

std::optional<std::pair<std::string, std::string>> VPNManager::realityKeyPair(int index) const {
    std::lock_guard lock(m_keysMutex);
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0) return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    // Both lists are checked because a pair needs both halves; with 8 pairs, index 8 gives
    // nothing.
    if (at >= m_realityPublicKeys.size() || at >= m_realityPrivateKeys.size()) return std::nullopt;
    return std::make_pair(m_realityPublicKeys[at], m_realityPrivateKeys[at]);
}

std::vector<std::pair<std::string, std::string>> VPNManager::realityKeyPairs() const {
    std::lock_guard lock(m_keysMutex);
    std::vector<std::pair<std::string, std::string>> pairs;
    // The shorter list sets the count, so no index runs past either one.
    const std::size_t count = std::min(m_realityPublicKeys.size(), m_realityPrivateKeys.size());
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i) pairs.emplace_back(m_realityPublicKeys[i], m_realityPrivateKeys[i]);
    return pairs;
}

// Replaces the whole pool under one lock, so no reader sees a public key beside another pair's
// private key. An empty list empties the pool.
void VPNManager::setRealityKeyPairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::lock_guard lock(m_keysMutex);
    m_realityPublicKeys.clear();
    m_realityPrivateKeys.clear();
    m_realityPublicKeys.reserve(pairs.size());
    m_realityPrivateKeys.reserve(pairs.size());
    for (const auto& [publicKey, privateKey] : pairs) {
        m_realityPublicKeys.push_back(publicKey);
        m_realityPrivateKeys.push_back(privateKey);
    }
}

// An index outside the pool is ignored without a word; the pool never grows here.
void VPNManager::replaceKeyPair(std::size_t index, const std::string& publicKey, const std::string& privateKey) {
    std::lock_guard lock(m_keysMutex);
    if (index >= m_realityPublicKeys.size() || index >= m_realityPrivateKeys.size()) return;
    m_realityPublicKeys[index] = publicKey;
    m_realityPrivateKeys[index] = privateKey;
}

// Adds eight pairs to what is there, so a second call on a full pool makes sixteen. On a failure
// it stops and returns false, and the pairs added before it stay.
bool VPNManager::fillKeyPool(const RandomGenerator& generator) {
    constexpr std::size_t kPairs = 8;
    for (std::size_t i = 0; i < kPairs; ++i) {
        // Generated outside the lock, so readers do not wait for the key arithmetic; they may see
        // the pool partly filled in between.
        const RealityKeyPair pair = generator.generateRealityKeyPair();
        if (!pair.valid) {
            qDebug() << "VPNManagerSingBox::createKeys, cannot create public and private keys.";
            return false;
        }
        {
            std::lock_guard lock(m_keysMutex);
            m_realityPrivateKeys.reserve(kPairs);
            m_realityPublicKeys.reserve(kPairs);
            // Both halves go in under the same lock, which keeps the indexes of the two lists in
            // step.
            m_realityPrivateKeys.push_back(pair.privateKey);
            m_realityPublicKeys.push_back(pair.publicKey);
        }
        // Just the public half is logged; the private key must stay out of the log.
        qDebug() << "Created PublicKey:" << pair.publicKey.c_str();
    }
    return true;
}

void VPNManager::setTunnelEndpoints(TunnelEndpoints endpoints) {
    std::lock_guard lock(m_endpointsMutex);
    m_endpoints = std::move(endpoints);
}

// Returns the whole set as one copy, so its fields come from the same call of the setter.
TunnelEndpoints VPNManager::tunnelEndpoints() const {
    std::lock_guard lock(m_endpointsMutex);
    return m_endpoints;
}

const char* workingTypeName(VPNManager::WorkingType type) {
    // No default case, so a compiler can warn when a new enumerator lacks a name. A value outside
    // the enumeration falls through to the empty text.
    switch (type) {
    case VPNManager::WorkingType::OFF: return "OFF";
    case VPNManager::WorkingType::CLIENT: return "CLIENT";
    case VPNManager::WorkingType::PROXY: return "PROXY";
    case VPNManager::WorkingType::SERVER: return "SERVER";
    case VPNManager::WorkingType::PROXY_SERVER: return "PROXY_SERVER";
    }
    return "";
}

// Takes no mutex; the single store is the whole update.
void VPNManager::setVpnPermission(VPNPermission permission) { m_vpnPermission.store(permission); }

} // namespace tarvel::vpn
