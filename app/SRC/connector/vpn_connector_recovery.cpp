// The connector's recovery store: what roles it holds is mirrored into the
// store, and read back once at start so that the tunnels come up again.

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include "SRC/connector/vpn_connector_manager.h"
#include "utils/logs_manager.h"

using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

namespace {

// Serves both as the prefix of each recovery key and as the group that is removed as a whole, so
// anything stored below it lives and dies with the recovery state.
const QString kGroup = QStringLiteral("vpn/recovery");

// Joins group and name with a slash, so key("version") gives "vpn/recovery/version". Saving and
// recovery both go through it, which keeps their names in step.
QString key(const char* name) { return QStringLiteral("%1/%2").arg(kGroup, QLatin1String(name)); }

// Wall-clock milliseconds since the Unix epoch, so stamps taken with it shift if the system clock
// is changed.
std::int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// For log text only. An absent role and a value outside the enumerators both come out as
// "unknown"; the stored role name comes from nodeRoleName instead.
const char* roleText(std::optional<NodeRole> role) {
    if (!role) return "unknown";
    switch (*role) {
    case NodeRole::CLIENT: return "CLIENT";
    case NodeRole::SERVER: return "SERVER";
    case NodeRole::PROXY: return "PROXY";
    }
    return "unknown";
}

} // namespace

// The private keys leave here in plain form; saveRecoveryState seals them before they reach the
// store. Without a manager the result is an empty array, which callers cannot tell from an empty
// key pool.
QJsonArray VPNConnectorManager::realityKeyPairsToJson() const {
    QJsonArray array;
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (!manager) return array;
    for (const auto& [publicKey, privateKey] : manager->realityKeyPairs())
        array.append(QJsonObject{{"publicKey", QString::fromStdString(publicKey)},
                                 {"privateKey", QString::fromStdString(privateKey)}});
    return array;
}

// All or nothing: the pairs are gathered first and handed to the manager only once each has both
// halves. With three pairs of which the second lacks a private key, it returns false and the
// manager's pool stays as it was. An empty array also counts as failure.
bool VPNConnectorManager::loadRealityKeyPairs(const QJsonArray& array) {
    const std::shared_ptr<VPNManager> manager = vpnManager();
    if (array.isEmpty() || !manager) return false;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        std::string publicKey = object.value("publicKey").toString().toStdString();
        std::string privateKey = object.value("privateKey").toString().toStdString();
        if (publicKey.empty() || privateKey.empty()) return false;
        pairs.emplace_back(std::move(publicKey), std::move(privateKey));
    }
    manager->setRealityKeyPairs(pairs);
    return true;
}

// For callers that do not hold m_saveMutex. Taking it here keeps a clear from landing in the
// middle of a save.
void VPNConnectorManager::clearRecoveryState() {
    std::lock_guard saving(m_saveMutex);
    clearRecoveryStore();
}

// Expects the caller to hold m_saveMutex and does not take it itself, so saveRecoveryState can
// call it under its own guard. It takes the settings lock, so the caller must not be holding that
// one.
void VPNConnectorManager::clearRecoveryStore() {
    auto store = settings->lock();
    store->remove(QStringLiteral("vpn/vpn_workers"));
    store->remove(kGroup);
    store.sync();
}

void VPNConnectorManager::saveRecoveryState() {
    // The table is read under the save lock and written out after its own
    // lock is gone: sealing keys and syncing the file take a while, and the
    // page's status report and the REST channel read the table meanwhile.
    std::lock_guard saving(m_saveMutex);
    std::map<std::string, VPNWorkers> table = *vpnWorkers.lock();
    // No role or no workers means there is nothing to bring back. The store is emptied rather than
    // left alone, or the next start would revive chains that have already ended.
    const std::optional<NodeRole> role = currentRole();
    if (!role || table.empty()) {
        clearRecoveryStore();
        return;
    }
    QJsonArray workersArray;
    for (const auto& [uuid, worker] : table) {
        QJsonObject object = workerToJson(worker);
        // The sealed key replaces whatever workerToJson put under this name. An empty key is not
        // sealed, and recovery mirrors that by unsealing only non-empty ones.
        if (!worker.inboundPrivateKey.empty())
            object["inboundPrivateKey"] = QString::fromStdString(settings->protect(worker.inboundPrivateKey));
        workersArray.append(object);
    }
    QJsonArray pairs = realityKeyPairsToJson();
    // toObject returns a copy, so the sealed key reaches the array only through the assignment
    // back to value at the end of the loop body.
    for (QJsonValueRef value : pairs) {
        QJsonObject object = value.toObject();
        object["privateKey"] =
            QString::fromStdString(settings->protect(object.value("privateKey").toString().toStdString()));
        value = object;
    }
    auto store = settings->lock();
    // Dropping the group first ensures that no key from an earlier save survives beside the new
    // ones.
    store->remove(kGroup);
    // Must match the number runStartupRecovery accepts; a store with any other version is
    // discarded there.
    store->setValue(key("version"), 2);
    store->setValue(key("role"), QString::fromStdString(nodeRoleName(*role)));
    store->setValue(key("workers"), QString::fromUtf8(QJsonDocument(workersArray).toJson(QJsonDocument::Compact)));
    store->setValue(key("reality_key_pairs"), QString::fromUtf8(QJsonDocument(pairs).toJson(QJsonDocument::Compact)));
    store->setValue(key("vpn_is_client"), vpnIsClient.load());
    store.sync();
}

// Works in stages: read the store, check it, load the key pool, reset the live state, then restore
// worker by worker. Failed checks up to the key pool discard the whole store, while a bad worker
// later on costs only itself. At the end the store is either rewritten from what came up or
// cleared.
void VPNConnectorManager::runStartupRecovery() {
    // Leaves before touching the store, so the saved state is still there for the next start.
    if (m_shuttingDown.load()) return;
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Startup recovery started.");
    int version = 0;
    QString roleName, workersText, pairsText;
    bool isClient = false;
    bool nothingSaved = false;
    {
        // The scope ends the settings lock before any abort, because clearRecoveryState locks the
        // settings again.
        auto store = settings->lock();
        // A new data root, or one whose last run ended with no chain up.
        nothingSaved = !store->contains(key("version")) && !store->contains(key("workers")) &&
                       !store->contains(key("reality_key_pairs")) && !store->contains(QStringLiteral("vpn/vpn_workers"));
        version = store->value(key("version"), 0).toInt();
        roleName = store->value(key("role")).toString();
        workersText = store->value(key("workers")).toString();
        pairsText = store->value(key("reality_key_pairs")).toString();
        isClient = store->value(key("vpn_is_client"), false).toBool();
    }
    // Clears the store as well as logging, so the next start finds nothing saved instead of
    // failing on the same data again. It returns void, which lets the checks below write return
    // abort(...).
    const auto abort = [this](const char* message) {
        LOG_MESSAGE(LogLevel::Warning, "{}", message);
        clearRecoveryState();
    };
    if (nothingSaved) {
        LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] No saved state to recover.");
        return;
    }
    // A missing version reads as 0. A store holding only "vpn/vpn_workers" therefore passes the
    // nothingSaved test, fails here and is cleared.
    if (version != 2) return abort("[VPN][RECOVERY] Startup recovery aborted due to invalid recovery version.");
    // Used only for logging. The restore loop goes by each worker's own role, and
    // addRestoredWorker sets the current role from that.
    const std::optional<NodeRole> savedRole = nodeRoleFromName(roleName.toStdString());
    if (!savedRole)
        LOG_MESSAGE(LogLevel::Warning,
                    "[VPN][RECOVERY] Saved global role is missing or invalid. Falling back to per-worker roles.");
    if (workersText.isEmpty())
        return abort("[VPN][RECOVERY] Startup recovery aborted because no saved workers were found.");
    // This catches a missing text only. A saved empty pool is the text "[]", which passes here and
    // is turned down by loadRealityKeyPairs.
    if (pairsText.isEmpty())
        return abort("[VPN][RECOVERY] Startup recovery aborted because no saved key pairs were found.");
    const QJsonDocument workersDocument = QJsonDocument::fromJson(workersText.toUtf8());
    if (!workersDocument.isArray())
        return abort("[VPN][RECOVERY] Startup recovery aborted because saved workers payload is invalid.");
    const QJsonDocument pairsDocument = QJsonDocument::fromJson(pairsText.toUtf8());
    // A document that is not an array yields an empty array here, so the loop is skipped and
    // pairsOpen alone carries the failure.
    QJsonArray pairs = pairsDocument.array();
    bool pairsOpen = pairsDocument.isArray();
    for (QJsonValueRef value : pairs) {
        QJsonObject object = value.toObject();
        const auto privateKey = settings->unprotect(object.value("privateKey").toString().toStdString());
        // One key that does not open rejects the whole pool, unlike a worker's own key below,
        // which costs only that worker.
        if (!privateKey) {
            pairsOpen = false;
            break;
        }
        object["privateKey"] = QString::fromStdString(*privateKey);
        value = object;
    }
    // The order matters: the pool goes to the manager only if every key opened.
    // loadRealityKeyPairs also fails when there is no manager, which the proxy and server restores
    // below rely on having.
    if (!pairsOpen || !loadRealityKeyPairs(pairs))
        return abort("[VPN][RECOVERY] Startup recovery aborted because saved key-pair payload is invalid.");
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Loaded saved key pool. keyCount={}", pairs.size());

    // The live state is reset only after the saved data has passed its checks. From here on
    // addRestoredWorker fills the table and sets the role again.
    vpnWorkers.lock()->clear();
    setCurrentRole(std::nullopt);
    vpnIsClient.store(isClient);
    const QJsonArray saved = workersDocument.array();
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Restoring saved workers. savedRole={}, workerCount={}, isClient={}",
                roleText(savedRole), saved.size(), isClient);

    int restored = 0;
    for (const QJsonValue& value : saved) {
        std::optional<VPNWorkers> worker = workerFromJson(value.toObject());
        if (!worker) {
            LOG_MESSAGE(LogLevel::Warning,
                        "[VPN][RECOVERY] Skipping worker because saved payload could not be deserialized.");
            continue;
        }
        if (!worker->inboundPrivateKey.empty()) {
            const auto privateKey = settings->unprotect(worker->inboundPrivateKey);
            if (!privateKey) {
                LOG_MESSAGE(LogLevel::Warning,
                            "[VPN][RECOVERY] Skipping worker because its sealed key does not open. uuid={}",
                            worker->uuid);
                continue;
            }
            worker->inboundPrivateKey = *privateKey;
        }
        bool ok = false;
        // ok starts as false, so a role that matches no case counts as not restored.
        switch (worker->role) {
        case NodeRole::CLIENT: ok = restoreClientWorker(*worker); break;
        case NodeRole::SERVER: ok = restoreServerWorker(*worker); break;
        case NodeRole::PROXY: ok = restoreProxyWorker(*worker); break;
        }
        LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Worker restore finished. uuid={}, restored={}", worker->uuid, ok);
        if (ok) ++restored;
    }
    // One restored worker is enough for success. Saving again rewrites the store from the live
    // table, so workers that were skipped or failed drop out: of three saved with one failing, two
    // remain stored.
    if (restored > 0) {
        LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Startup recovery completed successfully.");
        saveRecoveryState();
        return;
    }
    // vpnIsClient was loaded from the store above, so it has to be reset along with the table and
    // the role when no worker came up.
    vpnWorkers.lock()->clear();
    setCurrentRole(std::nullopt);
    vpnIsClient.store(false);
    abort("[VPN][RECOVERY] Startup recovery failed. No saved workers were restored.");
}

// Called only after the tunnel for w is up. The table is keyed by uuid, so a second worker with
// the same uuid replaces the first. The current role follows the latest call, so with mixed roles
// the last restored worker decides it.
void VPNConnectorManager::addRestoredWorker(const VPNWorkers& w, NodeRole role) {
    VPNWorkers copy = w;
    // Both stamps start from the moment of restore, so the time the program was not running does
    // not count as silence from the requester or as lost internet.
    const std::int64_t now = nowMs();
    copy.lastUpdateRequesterTS = now;
    copy.lastInternetReachableTS = now;
    // A restored client waits for usable internet before it counts as up.
    copy.restoredTS = role == NodeRole::CLIENT ? now : -1;
    copy.role = role;
    vpnWorkers.lock()->insert_or_assign(copy.uuid, copy);
    setCurrentRole(role);
}

// Returns proxies first, then servers. The temporary lock lasts until the count is done, so both
// numbers come from the same state of the table.
std::pair<int, int> VPNConnectorManager::proxyAndServerCounts() { return countWorkersByRole(*vpnWorkers.lock()); }

// Rebuilds the answer the next node would have sent from the saved fields and passes it to
// setClient, so no new exchange with that node is made here. Flags and table change only after
// setClient succeeds.
bool VPNConnectorManager::restoreClientWorker(const VPNWorkers& w) {
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Restoring CLIENT worker. uuid={}, chainIndex={}, nextNodeID={}, nextNodeIP={}",
                w.uuid, w.chainIndex, w.nextNodeID, w.nextNodeIP);
    if (w.nextPublicKey.empty() || w.nextSingUuid.empty() || w.nextShortIds.empty()) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] CLIENT restore aborted due to incomplete saved state. uuid={}",
                    w.uuid);
        return false;
    }
    VPNMessage answer;
    answer.vpnType = static_cast<std::int32_t>(w.nextNodeType);
    answer.resultChainIndex = w.chainIndex;
    answer.uuid = w.uuid;
    answer.senderID = w.nextNodeID;
    answer.publicIP = w.nextNodeIP;
    answer.publicKey = w.nextPublicKey;
    answer.sing_uuid = w.nextSingUuid;
    answer.short_ids = w.nextShortIds;
    answer.is_client_ios = w.isClientIOS;
    // The exit's access flags as the worker kept them, so the client dials
    // the exit's port for the camouflage host it uses.
    answer.access_google = w.nextAccessGoogle;
    answer.access_yandex = w.nextAccessYandex;
    if (!setClient(answer, w.nextNodeID)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] CLIENT restore failed during setClient. uuid={}", w.uuid);
        return false;
    }
    // Set whatever the saved flag said, since a client worker is now up.
    vpnIsClient.store(true);
    addRestoredWorker(w, NodeRole::CLIENT);
    // Clears any handshake mark and sender blocks, so neither carries over into the restored
    // connection.
    handshakeInProgress.store(false);
    blockedSenders.lock()->clear();
    // Emitted after the worker is in the table and the role is set, so a directly connected slot
    // already sees the restored state.
    emit vpnRecoveryStarted();
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] CLIENT worker restored successfully. uuid={}", w.uuid);
    return true;
}

bool VPNConnectorManager::restoreProxyWorker(const VPNWorkers& w) {
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Restoring PROXY worker. uuid={}, chainIndex={}, requesterID={}, nextNodeID={}",
                w.uuid, w.chainIndex, w.requesterNodeID, w.nextNodeID);
    // A proxy needs both sides of its hop: the requester's key with the inbound identity, and the
    // next node's address, key and ids. Empty allIPsToSet and inboundPrivateKey do not stop the
    // restore at this point; they are only reported in the log.
    if (w.localIPForSetup.empty() || w.requesterPublicKey.empty() || w.nextPublicKey.empty() || w.nextNodeIP.empty() ||
        w.nextSingUuid.empty() || w.nextShortIds.empty() || w.inboundSingUuid.empty() || w.inboundShortIds.empty()) {
        LOG_MESSAGE(LogLevel::Warning,
                    "[VPN][RECOVERY] PROXY restore aborted due to incomplete saved state. uuid={}, localIpEmpty={}, "
                    "requesterKeyEmpty={}, nextKeyEmpty={}, nextIpEmpty={}, allIPsEmpty={}, nextUuidEmpty={}, "
                    "nextShortIdsEmpty={}, inboundUuidEmpty={}, inboundShortIdsEmpty={}, inboundPrivateKeyEmpty={}",
                    w.uuid, w.localIPForSetup.empty(), w.requesterPublicKey.empty(), w.nextPublicKey.empty(),
                    w.nextNodeIP.empty(), w.allIPsToSet.empty(), w.nextSingUuid.empty(), w.nextShortIds.empty(),
                    w.inboundSingUuid.empty(), w.inboundShortIds.empty(), w.inboundPrivateKey.empty());
        return false;
    }
    std::optional<VPNManager::Config> config;
    // An exception from the build is treated like an empty config, so one broken worker fails
    // alone and the loop goes on to the next.
    try {
        config = buildProxyConfig(w);
    } catch (const std::exception&) {
        config.reset();
    }
    if (!config) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] PROXY restore aborted because config build failed. uuid={}",
                    w.uuid);
        return false;
    }
    const std::shared_ptr<VPNManager> manager = vpnManager();
    // The first pair of flags belongs to the requester's side, the second to the next node's side.
    manager->connectAsProxy(*config, {w.requesterAccessGoogle, w.requesterAccessYandex},
                            {w.nextAccessGoogle, w.nextAccessYandex});
    // Success is read back from the manager: it must be working and list this very chain. If chain
    // 3 was asked for and only 1 and 2 are active, the restore fails even though the manager is
    // working.
    if (!manager->isWorking() || !manager->activeChainIndexes().contains(w.chainIndex)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] PROXY restore failed during connectAsProxy. uuid={}", w.uuid);
        return false;
    }
    addRestoredWorker(w, NodeRole::PROXY);
    // Taken after addRestoredWorker, so the counts include this worker.
    const auto [proxies, servers] = proxyAndServerCounts();
    LOG_MESSAGE(LogLevel::None,
                "[VPN][STATE] PROXY restored. uuid={}, chainIndex={}, requesterID={}, nextNodeID={}, nextNodeIP={}, "
                "activeProxy={}, activeServer={}",
                w.uuid, w.chainIndex, w.requesterNodeID, w.nextNodeID, w.nextNodeIP, proxies, servers);
    LOG_MESSAGE(LogLevel::None, "[VPN] changing status");
    updateRewardMultiplier();
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] PROXY worker restored successfully. uuid={}", w.uuid);
    return true;
}

// Follows the same path as the proxy restore: check fields, build the config, connect, confirm
// with the manager, and only then record the worker.
bool VPNConnectorManager::restoreServerWorker(const VPNWorkers& w) {
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] Restoring SERVER worker. uuid={}, chainIndex={}, requesterID={}", w.uuid,
                w.chainIndex, w.requesterNodeID);
    // Unlike a proxy, a server has no next hop to dial, so no next-node field is checked. It does
    // require allIPsToSet, which the proxy check lets pass.
    if (w.requesterPublicKey.empty() || w.allIPsToSet.empty() || w.inboundSingUuid.empty() ||
        w.inboundShortIds.empty()) {
        LOG_MESSAGE(LogLevel::Warning,
                    "[VPN][RECOVERY] SERVER restore aborted due to incomplete saved state. uuid={}, requesterKeyEmpty={}, "
                    "allIPsEmpty={}, inboundUuidEmpty={}, inboundShortIdsEmpty={}",
                    w.uuid, w.requesterPublicKey.empty(), w.allIPsToSet.empty(), w.inboundSingUuid.empty(),
                    w.inboundShortIds.empty());
        return false;
    }
    const auto config = buildServerConfig(w);
    if (!config) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] SERVER restore aborted because config build failed. uuid={}",
                    w.uuid);
        return false;
    }
    const std::shared_ptr<VPNManager> manager = vpnManager();
    manager->connectAsServer(*config, ownAccessHost());
    // A working manager alone proves little, since it may be running for a chain restored earlier
    // in the loop; this chain's index must be active too.
    if (!manager->isWorking() || !manager->activeChainIndexes().contains(w.chainIndex)) {
        LOG_MESSAGE(LogLevel::Warning, "[VPN][RECOVERY] SERVER restore failed during connectAsServer. uuid={}", w.uuid);
        return false;
    }
    addRestoredWorker(w, NodeRole::SERVER);
    const auto [proxies, servers] = proxyAndServerCounts();
    LOG_MESSAGE(LogLevel::None,
                "[VPN][STATE] SERVER restored. uuid={}, chainIndex={}, requesterID={}, activeProxy={}, activeServer={}",
                w.uuid, w.chainIndex, w.requesterNodeID, proxies, servers);
    LOG_MESSAGE(LogLevel::None, "[VPN] changing status");
    // Runs once the table and the role include this worker. The proxy restore does the same; the
    // client restore does not call it.
    updateRewardMultiplier();
    LOG_MESSAGE(LogLevel::None, "[VPN][RECOVERY] SERVER worker restored successfully. uuid={}", w.uuid);
    return true;
}
