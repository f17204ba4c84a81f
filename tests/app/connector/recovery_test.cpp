// The recovery store: what a save writes, that a later connector brings the
// roles back from it, and that broken stores are cleared.

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>

#include "connector_rig.h"
#include "encryption/data_protection.h"
#include "support/log_capture.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;
using VPNConfigStorage::VPNWorkers;

namespace {

// Keeps the nine permission bits and drops the file type. The structure starts zeroed, so a path
// that stat cannot read gives 0, which matches neither of the modes expected below.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// An exit's worker: it has a requester and inbound access but no next hop. Its chain index 5
// differs from the proxy worker's 7, so both can be told apart after a restore.
VPNWorkers serverWorker() {
    VPNWorkers w;
    w.uuid = kUuidA;
    w.chainIndex = 5;
    w.requesterNodeID = std::string(40, 'c');
    w.requesterPublicKey = kKeyB;
    w.allIPsToSet = {"198.51.100.1"};
    w.inboundSingUuid = kUuidB;
    w.inboundShortIds = {"ab12"};
    w.role = NodeRole::SERVER;
    return w;
}

// A client's worker is the mirror image: a next hop and no requester. With nextAccessYandex set
// and the first host's flag left alone, the restored client must dial 51901 and not 51900.
VPNWorkers clientWorker() {
    VPNWorkers w;
    w.uuid = kUuidB;
    w.chainIndex = 2;
    w.nextNodeID = std::string(40, 'e');
    w.nextNodeIP = kExitIp;
    w.nextPublicKey = kKeyA;
    w.nextSingUuid = kUuidA;
    w.nextShortIds = {"cd34"};
    w.nextNodeType = NodeRole::SERVER;
    w.nextAccessYandex = true; // the exit's second host: port 51901
    w.role = NodeRole::CLIENT;
    return w;
}

// QSettings can be neither copied nor moved, so it has to be built in the return statement itself.
// A named local variable would not compile here.
QSettings storeAt(const Rig& rig) {
    return QSettings(rig.options.recoveryFile, QSettings::NativeFormat);
}

// A store as an older version or another writer left it.
void writeStore(const Rig& rig, int version, const QString& workers, const QString& pairs) {
    // Writes the keys directly, past the connector's own save, so that a test can store a version
    // or payload the connector would not produce. The sync puts everything on disk before a
    // connector opens the same file.
    QSettings store(rig.options.recoveryFile, QSettings::NativeFormat);
    store.setValue("vpn/recovery/version", version);
    store.setValue("vpn/recovery/role", "SERVER");
    store.setValue("vpn/recovery/workers", workers);
    store.setValue("vpn/recovery/reality_key_pairs", pairs);
    store.sync();
}

// Writes the private keys exactly as given. A caller who wants a sealed one must seal it first, as
// the last test of this file does.
QString pairsJson(const std::vector<std::pair<std::string, std::string>>& pairs) {
    QJsonArray array;
    for (const auto& [pub, priv] : pairs)
        array.append(QJsonObject{{"publicKey", QString::fromStdString(pub)}, {"privateKey", QString::fromStdString(priv)}});
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Goes through workerToJson rather than naming fields by hand, so the stored shape follows the
// connector's own when a field is added.
QString workersJson(const std::vector<VPNWorkers>& workers) {
    QJsonArray array;
    for (const auto& w : workers) array.append(workerToJson(w));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Goes by the version key: a store without it counts as empty even if other keys remain. Without
// any group at all it is empty as well.
bool storeIsEmpty(const Rig& rig) {
    QSettings store = storeAt(rig);
    return store.childGroups().isEmpty() || !store.contains("vpn/recovery/version");
}

} // namespace

// Saves one exit worker, checks file modes and stored values, and then reads the raw bytes.
// Afterwards it empties the table and saves again, which must remove what was stored.
TEST(ConnectorRecovery, SaveWritesOneGroupWithSealedKeysInAPrivateFile) {
    Rig rig;
    VPNConnectorManager& connector = rig.start();
    VPNWorkers w = serverWorker();
    w.inboundPrivateKey = "worker-private-key";
    connector.workers().lock()->emplace(w.uuid, w);
    // Saving with an active role but an empty table clears instead.
    connector.setCurrentRole(NodeRole::SERVER);
    connector.saveRecoveryState();
    EXPECT_FALSE(storeIsEmpty(rig));
    const std::filesystem::path file = rig.options.recoveryFile.toStdString();
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);

    QSettings store = storeAt(rig);
    EXPECT_EQ(store.value("vpn/recovery/version").toInt(), 2);
    EXPECT_EQ(store.value("vpn/recovery/role").toString(), "SERVER");
    EXPECT_FALSE(store.value("vpn/recovery/vpn_is_client").toBool());
    const QJsonArray workers = QJsonDocument::fromJson(store.value("vpn/recovery/workers").toByteArray()).array();
    ASSERT_EQ(workers.size(), 1);
    const std::string sealed = workers[0].toObject().value("inboundPrivateKey").toString().toStdString();
    EXPECT_NE(sealed, "worker-private-key");
    // The sealed bytes are stored as base64 text, so they have to be decoded before the check for
    // the sealed form can recognise them.
    EXPECT_TRUE(DataProtection::looks_protected(QByteArray::fromBase64(QByteArray::fromStdString(sealed)).toStdString()));
    const QJsonArray pairs =
        QJsonDocument::fromJson(store.value("vpn/recovery/reality_key_pairs").toByteArray()).array();
    const auto pool = connector.vpnManager()->realityKeyPairs();
    // The sizes are compared and the pool is checked to be filled before the first entries are
    // read; with an empty pool the indexing below would be invalid.
    ASSERT_EQ(static_cast<std::size_t>(pairs.size()), pool.size());
    ASSERT_FALSE(pool.empty());
    EXPECT_EQ(pairs[0].toObject().value("publicKey").toString().toStdString(), pool[0].first);
    EXPECT_NE(pairs[0].toObject().value("privateKey").toString().toStdString(), pool[0].second);
    // The file never holds a private key in the clear.
    QFile raw(rig.options.recoveryFile);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Searches the whole file and not single keys, so a private key that slipped in under any name
    // would be found as well.
    const QByteArray bytes = raw.readAll();
    EXPECT_FALSE(bytes.contains(QByteArray::fromStdString(pool[0].second)));
    EXPECT_FALSE(bytes.contains("worker-private-key"));

    // The role is still SERVER at this point, so it is the empty table alone that makes this save
    // clear the store.
    connector.workers().lock()->clear();
    connector.saveRecoveryState();
    EXPECT_TRUE(storeIsEmpty(rig));
}

// Saves the workers from one connector, then starts a second on the same
// store, as a restarted process would.
struct Restart {
    // The first rig lives in an inner block and is gone before the second connector is made, so
    // the two never work on the store at once. The second is then watched from before Init until
    // the saved number of workers is back, and the log and stamps are kept for the tests to check.
    explicit Restart(const std::vector<VPNWorkers>& saved, NodeRole role, bool client) {
        {
            Rig first(file);
            VPNConnectorManager& connector = first.start();
            // Copied while the first connector still lives, to be compared later with the pool the
            // second one loads.
            pool = connector.vpnManager()->realityKeyPairs();
            for (const auto& w : saved) connector.workers().lock()->emplace(w.uuid, w);
            connector.setCurrentRole(role);
            connector.setVpnIsClient(client);
            connector.saveRecoveryState();
        } // the process ends with its tunnels up
        VPNConnectorManager& connector = rig.make();
        // Attached between make and Init, because the recovery follows from Init and a spy set up
        // later could miss the signal.
        recovering = std::make_unique<QSignalSpy>(&connector, &VPNConnectorManager::vpnRecoveryStarted);
        // The workers as the restore left them: the worker thread's checks
        // may change them at any moment after (a client that finds the
        // internet clears its restored stamp).
        QObject::connect(
            &connector, &VPNConnectorManager::vpnRecoveryStarted, &connector,
            [this, &connector] {
                // The direct connection runs this in the emitting thread before the emit returns,
                // which is why the stamps are those of the restore itself. The workers' lock is
                // taken first and restoredMutex second; restoredStampOf takes the second alone, so
                // the two cannot block each other.
                const auto workers = connector.workers().lock();
                std::lock_guard lock(restoredMutex);
                for (const auto& [uuid, worker] : *workers) restoredStamps.insert_or_assign(uuid, worker.restoredTS);
            },
            Qt::DirectConnection);
        test_support::LogCapture log;
        connector.Init();
        // Goes by the number of workers, so a partial restore leaves this false once the wait runs
        // out. The tests then stop and print the captured log.
        restored = spinUntil([&] { return connector.workers().lock()->size() == saved.size(); });
        spin(50);
        // The capture ends with the constructor, so its text is copied out for the checks that
        // follow.
        text = log.text();
    }
    // The order of these three members matters: the file's path is built from the directory, and
    // the rig from the path. Members are initialised in the order they are declared.
    test_support::TempDir shared;
    std::filesystem::path file = shared.path() / "vpnnet.conf";
    Rig rig{file};
    std::vector<std::pair<std::string, std::string>> pool;
    std::unique_ptr<QSignalSpy> recovering;
    bool restored = false;
    std::string text;

    // The restored stamp a worker had when the restore announced itself;
    // -2 when it was not there.
    std::int64_t restoredStampOf(const std::string& uuid) {
        std::lock_guard lock(restoredMutex);
        const auto found = restoredStamps.find(uuid);
        // A worker without a restored stamp holds -1, so a worker that is missing altogether needs
        // a different value.
        return found == restoredStamps.end() ? -2 : found->second;
    }

private:
    std::mutex restoredMutex;
    std::map<std::string, std::int64_t> restoredStamps;
};

// A proxy's worker has both sides filled, requester and next hop. Its uuid starts with zeros so
// that it comes before the exit's in the table, which the next test relies on when it compares the
// order of the log lines.
VPNWorkers proxyWorker() {
    VPNWorkers w;
    w.uuid = "00000000-1111-4222-8333-444444444444";
    w.chainIndex = 7;
    w.requesterNodeID = std::string(40, 'a');
    w.requesterPublicKey = kKeyB;
    w.requesterAccessGoogle = true;
    w.allIPsToSet = {"198.51.100.1"};
    w.localIPForSetup = "101.107.0.1";
    w.nextPublicKey = kKeyA;
    w.nextSingUuid = kUuidA;
    w.nextShortIds = {"cd34"};
    w.nextNodeID = std::string(40, 'e');
    w.nextNodeIP = kExitIp;
    w.nextNodeType = NodeRole::SERVER;
    w.nextAccessGoogle = true;
    w.inboundSingUuid = kUuidB;
    w.inboundShortIds = {"ab12"};
    w.role = NodeRole::PROXY;
    return w;
}

TEST(ConnectorRecovery, ARestartedExitAndProxyComeBackWithTheirKeyPool) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    Restart restart({serverWorker(), proxyWorker()}, NodeRole::SERVER, false);
    ASSERT_TRUE(restart.restored) << restart.text;
    VPNConnectorManager& connector = *restart.rig.connector;
    EXPECT_NE(restart.text.find("[VPN][RECOVERY] Loaded saved key pool. keyCount=" + std::to_string(restart.pool.size())),
              std::string::npos);
    EXPECT_NE(restart.text.find("[VPN][RECOVERY] Startup recovery completed successfully."), std::string::npos);
    EXPECT_EQ(connector.vpnManager()->realityKeyPairs(), restart.pool);
    // The signal is tied to restoring a client: here, with an exit and a proxy, it stays silent,
    // while the client test below expects it once.
    EXPECT_EQ(restart.recovering->count(), 0);
    // In table order (ascending uuid): the proxy's, then the exit's; the role is the last one's.
    EXPECT_LT(restart.text.find("[VPN][STATE] PROXY restored."), restart.text.find("[VPN][STATE] SERVER restored."));
    EXPECT_EQ(connector.currentRole(), NodeRole::SERVER);
    EXPECT_EQ(connector.rewardMultiplier(), "1.75");
    EXPECT_EQ(connector.vpnManager()->activeChainIndexes(), (std::set<int>{5, 7}));
    for (const auto& [uuid, worker] : *connector.workers().lock()) {
        // Neither of these roles waits for internet after the restore, so no restored stamp
        // remains, while the time of the requester's last update has been set anew.
        EXPECT_EQ(worker.restoredTS, -1);
        EXPECT_NE(worker.lastUpdateRequesterTS, -1);
    }
    // The store is written again from what runs.
    QSettings store = storeAt(restart.rig);
    EXPECT_EQ(QJsonDocument::fromJson(store.value("vpn/recovery/workers").toByteArray()).array().size(), 2);
}

TEST(ConnectorRecovery, ARestartedClientDialsTheExitsSecondHostPortAgain) {
    REQUIRE_OWN_NETNS();
    CamouflageHost first("127.0.0.1");
    CamouflageHost second("127.0.0.2");
    Restart restart({clientWorker()}, NodeRole::CLIENT, true);
    ASSERT_TRUE(restart.restored) << restart.text;
    VPNConnectorManager& connector = *restart.rig.connector;
    EXPECT_EQ(restart.recovering->count(), 1);
    EXPECT_TRUE(connector.isVpnClient());
    EXPECT_EQ(connector.currentRole(), NodeRole::CLIENT);
    EXPECT_EQ(connector.rewardMultiplier(), "1");
    // Restored, the client waits for usable internet before it counts as up.
    EXPECT_GT(restart.restoredStampOf(kUuidB), 0);
    // The restored worker is judged by the configuration that reached the backend, and there must
    // be exactly one. Its port 51901 follows from the saved second-host flag, so this also shows
    // that the flag survived the store.
    const auto configs = restart.rig.backend->configs();
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_NE(configs[0].find("\"server\":\"" + kExitIp + "\""), std::string::npos);
    EXPECT_NE(configs[0].find("\"server_port\":51901"), std::string::npos);
}

// Walks through the steps at which a recovery can stop, from the version to the single workers.
// Whatever the step, the end must be the same: an empty store, no workers and no role.
TEST(ConnectorRecovery, BrokenStoresAreClearedWithTheirWarnings) {
    struct Case {
        const char* name;
        int version;
        std::function<QString()> workers;
        std::function<QString()> pairs;
        std::vector<std::string> warnings;
    };
    // A valid pair list, shared by the cases whose defect lies elsewhere, so that the key pairs
    // cannot be what stops them.
    const QString goodPairs = pairsJson({{kKeyA, "private-a"}});
    VPNWorkers noUuid = serverWorker();
    noUuid.uuid.clear();
    // In the case of the empty private key the first pair is good and the second is not: one bad
    // pair refuses the whole list. With workers it is different, as each unreadable one is skipped
    // and the recovery fails when none is left.
    const std::vector<Case> cases = {
        {"version 1", 1, [] { return workersJson({serverWorker()}); }, [&] { return goodPairs; },
         {"[VPN][RECOVERY] Startup recovery aborted due to invalid recovery version."}},
        // Nothing saved (a new data root): said once, without a warning.
        {"no store", 0, [] { return QString(); }, [] { return QString(); },
         {"[VPN][RECOVERY] No saved state to recover."}},
        {"no workers", 2, [] { return QString(); }, [&] { return goodPairs; },
         {"[VPN][RECOVERY] Startup recovery aborted because no saved workers were found."}},
        {"workers not an array", 2, [] { return QString("{}"); }, [&] { return goodPairs; },
         {"[VPN][RECOVERY] Startup recovery aborted because saved workers payload is invalid."}},
        {"empty private key", 2, [] { return workersJson({serverWorker()}); },
         [] { return pairsJson({{kKeyA, "private-a"}, {kKeyB, ""}}); },
         {"[VPN][RECOVERY] Startup recovery aborted because saved key-pair payload is invalid."}},
        {"three without uuid", 2, [&] { return workersJson({noUuid, noUuid, noUuid}); }, [&] { return goodPairs; },
         {"[VPN][RECOVERY] Skipping worker because saved payload could not be deserialized.",
          "[VPN][RECOVERY] Startup recovery failed. No saved workers were restored."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // Version 0 stands for a data root without any store, so nothing is written and the
        // connector finds no file.
        if (c.version != 0) writeStore(rig, c.version, c.workers(), c.pairs());
        VPNConnectorManager& connector = rig.make();
        connector.Init();
        // The recovery runs once the event loop turns, not inside Init. So this still reads the
        // pool from before it, and a capture started after Init gets all its messages.
        const auto poolBefore = connector.vpnManager()->realityKeyPairs();
        test_support::LogCapture log;
        spin(30);
        const std::string text = log.text();
        for (const std::string& warning : c.warnings) EXPECT_NE(text.find(warning), std::string::npos) << warning;
        if (std::string(c.name) == "three without uuid") {
            std::size_t skips = 0;
            // Searching on from one character past the last hit counts every occurrence: three
            // unreadable workers must give three warnings, not one for all.
            for (auto at = text.find("Skipping worker"); at != std::string::npos; at = text.find("Skipping worker", at + 1))
                ++skips;
            EXPECT_EQ(skips, 3u);
        }
        if (std::string(c.name) == "no store") {
            EXPECT_EQ(text.find("invalid recovery version"), std::string::npos) << text;
        }
        if (std::string(c.name) == "empty private key") {
            // The good first pair must not have been taken over either: the pool is replaced as a
            // whole or not at all.
            EXPECT_EQ(connector.vpnManager()->realityKeyPairs(), poolBefore);
        }
        EXPECT_TRUE(storeIsEmpty(rig));
        EXPECT_TRUE(connector.workers().lock()->empty());
        EXPECT_FALSE(connector.currentRole());
    }
}

TEST(ConnectorRecovery, PlainKeysStillReadButASealedValueThatDoesNotOpenFails) {
    Rig rig;
    VPNConnectorManager& connector = rig.make();
    connector.Init();
    // Lets the recovery scheduled by Init run against the missing store first, so that it cannot
    // interfere with the one started by hand below.
    spin(20);
    // A plain key (an older store) reads as it stands.
    EXPECT_EQ(connector.recoveryStore().unprotect(kKeyA), kKeyA);
    const std::string sealed = connector.recoveryStore().protect("secret");
    EXPECT_EQ(connector.recoveryStore().unprotect(sealed), "secret");
    // Sealed under another user's key: it looks sealed and must not be taken as a key.
    KeyFileDataProtection other(rig.folder.path() / "other.key");
    const auto foreign = other.protect("secret");
    ASSERT_TRUE(foreign);
    // Encoded as base64 like the store's own sealed values, so that it differs from them in the
    // key alone.
    const std::string foreignText = QByteArray::fromStdString(*foreign).toBase64().toStdString();
    // An empty result keeps this apart from a plain key. Returning the text unchanged would put
    // sealed bytes into the pool as if they were a private key.
    EXPECT_FALSE(connector.recoveryStore().unprotect(foreignText));

    writeStore(rig, 2, workersJson({serverWorker()}), pairsJson({{kKeyA, foreignText}}));
    test_support::LogCapture log;
    connector.runStartupRecovery();
    EXPECT_NE(log.text().find("[VPN][RECOVERY] Startup recovery aborted because saved key-pair payload is invalid."),
              std::string::npos);
    EXPECT_TRUE(storeIsEmpty(rig));
}
