// The first node (settings, legacy file, seed nodes and their probes), the
// reconnection pass and its backoff, the addresses the manager stops
// dialling, and how it follows connection lists that peers share.

#include <filesystem>
#include <string>
#include <vector>

#include <QTcpServer>

#include <gtest/gtest.h>

#include "manager_harness.h"
#include "support/log_capture.h"
#include "utils/ostrel_settings.h"

using manager_test::free_port;
using manager_test::peer_identifier;
using manager_test::TestNode;
using manager_test::TestPeer;
using node_test::read_text;
using node_test::spin_for;
using node_test::spin_until;
using node_test::write_text;
using test_support::LogCapture;
namespace fs = std::filesystem;

namespace {

// A manager without a node, in a data folder of its own.
class ManagerFolder : public ::testing::Test {
protected:
    // A process-wide flag, set before the test body builds its manager.
    void SetUp() override { node_enabled = false; }
    void TearDown() override {
        // The seed list is static and outlives any manager, so it is emptied here to keep one
        // test's seeds from deciding the first node of the next.
        NetworkManager::set_seed_nodes({});
        net_test::settle();
    }

    // Records every address the manager asks to dial.
    void record_dials(NetworkManager& manager) {
        // The lambda keeps a raw pointer to the vector. Each vector has its own heap allocation,
        // so the pointer stays valid when m_records grows, and the fixture outlives the managers
        // that are local to a test body.
        auto* record = m_records.emplace_back(std::make_unique<std::vector<QString>>()).get();
        QObject::connect(&manager, qOverload<QString, Network::Protocol, bool, bool, bool>(&NetworkManager::connect_to_node),
                         [record](QString ip, Network::Protocol, bool, bool, bool) { record->push_back(ip); });
    }
    // Needs an earlier record_dials call, since back() on an empty list is undefined.
    const std::vector<QString>& last_record() const { return *m_records.back(); }

    // Declared before m_cwd, which takes its path on construction. Destruction runs in reverse, so
    // the process leaves the folder before it is removed.
    test_support::TempDir m_folder;
    test_support::CurrentDirGuard m_cwd{m_folder.path()};
    std::vector<std::unique_ptr<std::vector<QString>>> m_records;
};

// Loopback addresses, so probes and dials stay on this machine. The order matters: the first is
// the default and the second is the fallback.
const std::vector<std::string> kSeeds = {"127.0.0.40", "127.0.0.41"};

} // namespace

// Settles which source wins. A key in the settings is looked at first, then the legacy file, then
// the first seed. A key that is present but unusable goes straight to the seed and leaves the
// legacy file unread and in place.
TEST_F(ManagerFolder, FirstNodeComesFromSettingsLegacyFileOrSeeds) {
    struct Case {
        std::string name;
        std::vector<std::string> seeds;
        std::optional<std::string> settings_first_node; // nullopt: no key
        std::optional<std::string> legacy;              // nullopt: no file
        std::string expected_first;
        std::optional<std::string> expected_setting;
        bool legacy_left;
    };
    // A legacy file is used up once it is consulted: its first line moves into the settings and
    // the file goes. An unusable one is removed too, and the seed then serves without being
    // stored, whereas with no file at all the seed is stored.
    const std::vector<Case> cases = {
        {"nothing stored", kSeeds, std::nullopt, std::nullopt, kSeeds[0], kSeeds[0], false},
        {"legacy address", kSeeds, std::nullopt, "127.0.0.7\nrest", "127.0.0.7", "127.0.0.7", false},
        {"legacy domain", kSeeds, std::nullopt, "node.example.org", "node.example.org", "node.example.org", false},
        {"legacy unusable", kSeeds, std::nullopt, "not an address", kSeeds[0], std::nullopt, false},
        {"stored address wins", kSeeds, "127.0.0.9", "127.0.0.7", "127.0.0.9", "127.0.0.9", true},
        {"stored text unusable", kSeeds, "with spaces", "127.0.0.7", kSeeds[0], kSeeds[0], true},
        {"no seeds, nothing stored", {}, std::nullopt, std::nullopt, "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so the files left by the previous case must go first.
        fs::remove(".settings");
        fs::remove(".first_node");
        OstrelSettings settings;
        settings.node_identifier = std::string(64, 'e');
        settings.first_node = c.settings_first_node;
        ASSERT_TRUE(Utils::save_settings(settings));
        if (c.legacy) write_text(".first_node", *c.legacy);
        // Settings, legacy file and seeds must all be in place before the manager is built,
        // because the constructor picks the first node.
        NetworkManager::set_seed_nodes(c.seeds);

        NetworkManager manager(nullptr, free_port());
        EXPECT_EQ(manager.first_node(), c.expected_first);
        // Read back from disk, to show what a restart would find rather than what the manager
        // holds in memory.
        const OstrelSettings stored = Utils::load_settings();
        EXPECT_EQ(stored.first_node, c.expected_setting);
        EXPECT_EQ(stored.node_identifier, settings.node_identifier); // other keys kept
        EXPECT_EQ(fs::exists(".first_node"), c.legacy_left);
    }
}

// A refused value returns false and is logged; an accepted one takes effect in the manager and in
// the settings file at once.
TEST_F(ManagerFolder, SetFirstNodeTakesAddressesAndDomainsOnly) {
    NetworkManager manager(nullptr, free_port());
    LogCapture log;
    EXPECT_FALSE(manager.set_first_node("localhost"));
    EXPECT_FALSE(manager.set_first_node(""));
    EXPECT_NE(log.text().find("[Network] Incorrect first node: localhost"), std::string::npos);
    EXPECT_TRUE(manager.set_first_node("127.0.0.12"));
    EXPECT_EQ(manager.first_node(), "127.0.0.12");
    EXPECT_EQ(Utils::load_settings().first_node, "127.0.0.12");
}

TEST_F(ManagerFolder, SeedNodesAreProbedInOrderAndTheSecondServesAsFallback) {
    NetworkManager::set_seed_nodes(kSeeds);
    // Kept in a variable because seeds are probed on the manager's own port; the listener further
    // down must use the same one to be found.
    const quint16 port = free_port();
    NetworkManager manager(nullptr, port);
    record_dials(manager);

    {
        LogCapture log;
        // Nobody listens on either seed yet, so both probes fail and no dial may be requested.
        manager.reconnect_first_nodes();
        const std::string& text = log.text();
        EXPECT_NE(text.find("[Network] Failed to connect to 127.0.0.40:"), std::string::npos);
        EXPECT_NE(text.find("[Network] Failed to connect to 127.0.0.41:"), std::string::npos);
        EXPECT_NE(text.find("[Network] First nodes unavailable, waiting for next retry..."), std::string::npos);
        EXPECT_TRUE(last_record().empty());
    }

    QTcpServer second;
    ASSERT_TRUE(second.listen(QHostAddress("127.0.0.41"), port));
    for (int round = 0; round < 2; ++round) {
        LogCapture log;
        manager.reconnect_first_nodes();
        // The first seed node is always asked first.
        EXPECT_NE(log.text().find("[Network] Failed to connect to 127.0.0.40:"), std::string::npos);
        EXPECT_NE(log.text().find("[Network] Reconnect to second node (fallback) 127.0.0.41"), std::string::npos);
    }
    EXPECT_EQ(manager.first_node(), "127.0.0.41");
    EXPECT_EQ(Utils::load_settings().first_node, "127.0.0.41");
    // One dial per round, both to the seed that answered; the failed probes of the other seed are
    // not dials.
    EXPECT_EQ(last_record(), (std::vector<QString>{"127.0.0.41", "127.0.0.41"}));

    // A first node of the user's choosing is dialled without a probe.
    ASSERT_TRUE(manager.set_first_node("127.0.0.50"));
    LogCapture log;
    manager.reconnect_first_nodes();
    EXPECT_EQ(log.text().find("Failed to connect"), std::string::npos);
    EXPECT_EQ(last_record().back(), "127.0.0.50");
}

// Checks what each error does to an address. The refusals for an unavailable peer, another
// network, or a version too old or too new end reconnection and put the address on the ignored
// list; MaxConnections and PhysicalKill change neither list.
TEST_F(ManagerFolder, FourRefusalsStopTheDiallingOfAnAddress) {
    using E = Network::SocketServiceError;
    NetworkManager::set_seed_nodes(kSeeds);
    NetworkManager manager(nullptr, free_port());
    ASSERT_TRUE(manager.set_first_node("127.0.0.60"));
    std::vector<QString> reported;
    QObject::connect(&manager, &NetworkManager::connectionError,
                     [&](E, QString ip, QString, QString) { reported.push_back(ip); });
    struct Case {
        E error;
        std::string ip;
        bool leaves_list;
        bool ignored;
    };
    const std::vector<Case> cases = {
        {E::MaxConnections, "127.0.0.2", false, false},   {E::PeerUnavailable, "127.0.0.3", true, true},
        {E::IncompatibleNetwork, "127.0.0.4", true, true}, {E::VersionTooOld, "127.0.0.5", true, true},
        {E::VersionTooNew, "127.0.0.6", true, true},       {E::IncompatibleNetwork, kSeeds[1], true, false},
        {E::PeerUnavailable, "127.0.0.60", true, false},  {E::PhysicalKill, "127.0.0.8", false, false},
    };
    // All addresses are entered up front, so a missing one afterwards was removed by its error.
    for (const Case& c : cases) NetworkManagerTestAccess::reconnect_list(manager)[c.ip] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip);
        NetworkManagerTestAccess::socket_error(manager, c.error, c.ip);
        EXPECT_EQ(!manager.reconnect_list().contains(c.ip), c.leaves_list);
        EXPECT_EQ(manager.ignored_addresses().contains(c.ip), c.ignored);
    }
    // Eight errors give six reports, as many as there are cases that leave the list.
    EXPECT_EQ(reported.size(), 6u);
}

TEST(ReconnectionTest, LostPeersAreDialledWithGrowingPauses) {
    node_test::run_isolated([&] {
        TestNode node;
        NetworkManager& manager = node.manager();
        ASSERT_TRUE(manager.first_node().empty()); // no seeds: the lost peers are followed
        std::vector<QString> dialled;
        QObject::connect(&manager, qOverload<QString, Network::Protocol, bool, bool, bool>(&NetworkManager::connect_to_node),
                         [&](QString ip, Network::Protocol, bool, bool, bool) { dialled.push_back(ip); });
        auto& list = NetworkManagerTestAccess::reconnect_list(manager);
        list["127.0.0.20"] = {};
        list["127.0.0.21"] = {};
        // This address is due like the other one, so only the ignored list can keep it from being
        // dialled.
        NetworkManagerTestAccess::ignored(manager).insert("127.0.0.21");
        // A peer that is connected is not dialled.
        TestPeer connected(peer_identifier('1'));
        ASSERT_TRUE(connected.join(node.port()));
        list["127.0.0.1"] = {};

        // The pause in milliseconds starts at 10000 and doubles up to a ceiling: 10000, 20000,
        // 40000, then 60000 in place of 80000. The repeated entries show that it stays there.
        const std::vector<std::int64_t> pauses = {10000, 20000, 40000, 60000, 60000, 60000, 60000, 60000, 60000};
        for (std::size_t dial = 0; dial < pauses.size(); ++dial) {
            SCOPED_TRACE(dial);
            LogCapture log;
            // The clock is read on both sides of the pass. The manager's own reading lies between
            // them, so next_attempt_ms must fall between before + pause and after + pause, with no
            // need for a fake clock.
            const auto before = QDateTime::currentMSecsSinceEpoch();
            manager.reconnection();
            const auto after = QDateTime::currentMSecsSinceEpoch();
            // The number in the log grows by one per dial and stops at 8, so dials 7 and 8 of the
            // loop both print 8.
            const auto attempt = std::min<std::size_t>(dial + 1, 8);
            EXPECT_NE(log.text().find("[Network] Reconnect to node: 127.0.0.20 (attempt " + std::to_string(attempt) +
                                      ")"),
                      std::string::npos);
            const auto& entry = list["127.0.0.20"];
            EXPECT_GE(entry.next_attempt_ms, before + pauses[dial]);
            EXPECT_LE(entry.next_attempt_ms, after + pauses[dial]);
            // Before the pause is over, nothing is dialled.
            const std::size_t count = dialled.size();
            // A second pass straight away finds the address not yet due and must request nothing.
            manager.reconnection();
            EXPECT_EQ(dialled.size(), count);
            // Makes the address due again without waiting out the pause; the attempt count is left
            // as it is, so the backoff goes on growing.
            list["127.0.0.20"].next_attempt_ms = 0;
        }
        // After nine dials the stored count stands at 7, one below the highest number logged, so
        // it does not grow without end.
        EXPECT_EQ(list["127.0.0.20"].attempts, 7);
        // Neither the ignored address nor the connected peer was dialled in any pass.
        for (const QString& ip : dialled) EXPECT_EQ(ip, "127.0.0.20");
    });
}

// A shared list is filtered entry by entry and then cut to a fixed number of dials, so a peer
// cannot make this node dial as many addresses as it likes.
TEST(ReconnectionTest, SharedListsAreFollowedWithinBounds) {
    node_test::run_isolated([&] {
        TestNode node;
        NetworkManager& manager = node.manager();
        std::vector<QString> dialled;
        QObject::connect(&manager, qOverload<QString, Network::Protocol, bool, bool, bool>(&NetworkManager::connect_to_node),
                         [&](QString ip, Network::Protocol, bool, bool, bool) { dialled.push_back(ip); });
        TestPeer connected(peer_identifier('1'));
        ASSERT_TRUE(connected.join(node.port()));
        NetworkManagerTestAccess::ignored(manager).insert("127.0.0.30");

        std::set<SocketService::SocketPair> shared = {
            {"127.0.0.1", peer_identifier('7')},         // loopback text
            {"127.0.0.30", peer_identifier('8')},        // ignored
            {"127.0.0.31", node.node().node_identifier()}, // this node
            {"127.0.0.32", connected.identifier()},      // already connected by identifier
        };
        for (int i = 0; i < 12; ++i) shared.insert({"127.0.1." + std::to_string(i + 10), peer_identifier('a')});
        LogCapture log;
        NetworkManagerTestAccess::share(manager, shared);
        // The bound is the full max_connections, although one peer is connected already.
        EXPECT_EQ(dialled.size(), static_cast<std::size_t>(NetworkManager::max_connections));
        for (const QString& ip : dialled) EXPECT_TRUE(ip.startsWith("127.0.1.")) << ip.toStdString();
        // The log counts the list as received: 4 entries to be skipped plus 12 usable ones give
        // 16.
        EXPECT_NE(log.text().find("Shared connection list of 16 entries"), std::string::npos);
    });
}
