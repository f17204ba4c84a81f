// Country offers on the node network: a peer's offers request is passed on
// and answered by every node that offers an exit, with its own signed-off
// country announcement that travels back to the asker, who lists it. Nodes
// that offer no exit, or know no country of their own, only pass it on.

#include <QSignalSpy>

#include "connector_rig.h"
#include "fake_node_link.h"
#include "SRC/connector/geo_ip_database.h"
#include "support/log_capture.h"
#include "support/mmdb_writer.h"
#include "utils/message_pack.h"

using namespace connector_test;
using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNPermission;

namespace {

// Every id here is 40 characters long: 39 copies of one letter and a final 1, so the letter alone
// tells the nodes apart.
const std::string kExitId = std::string(39, 'e') + "1";
const std::string kAskerId = std::string(39, 'c') + "1";
const std::string kStrangerId = std::string(39, 'f') + "1";
// Inside the country file's German range, and outside it.
const std::string kGermanAddress = "203.0.113.161";
const std::string kUnplacedAddress = "203.0.113.2";

// The process's country database for one case: 203.0.113.160/28 lies in
// Germany. Unloaded again at the end, as this binary otherwise has none.
class CountryFile {
public:
    // Builds the database file in the temporary directory first and opens it afterwards, since the
    // file must be complete on disk before it is read. The result of the open goes to loaded,
    // which each test asserts before anything else; otherwise a missing file would show up as an
    // exit that does not answer.
    CountryFile() {
        test_support::MmdbWriter writer(4, 24);
        writer.insert_at("203.0.113.160", 28, writer.add_value(test_support::MmdbValue::country("DE", "Germany")));
        const std::string path = (m_dir.path() / "ip-to-country.mmdb").string();
        writer.write(path);
        loaded = geoIpDatabase().open(QString::fromStdString(path));
    }
    // The destructor's body runs before m_dir is destroyed, so the database is switched away from
    // the file while its directory still exists.
    ~CountryFile() { geoIpDatabase().open(QString()); }
    bool loaded = false;

private:
    test_support::TempDir m_dir;
};

// One node of the tests: a rig and the fake link it talks through. The link goes into the rig's
// options in the constructor, so it is in place before start() creates the connector.
struct OffersNode {
    OffersNode(const std::string& id, const std::string& address, std::shared_ptr<KeyIndex> index)
        : link(std::make_shared<FakeNodeLink>(id, address, std::move(index))) {
        rig.options.link = link;
    }
    VPNConnectorManager& start(VPNPermission permission) {
        VPNConnectorManager& connector = rig.start();
        connector.setVpnPermission(permission);
        return connector;
    }
    // The country announcements this node sent, with how they went.
    std::vector<std::pair<FakeNodeLink::Sent, VpnCountryCapabilityMessage>> announcements() const {
        // Tries to decode every sent message as a country announcement and skips those that do not
        // decode. Comparing this list's size with link->sent therefore shows whether the node sent
        // anything else.
        std::vector<std::pair<FakeNodeLink::Sent, VpnCountryCapabilityMessage>> out;
        for (const auto& sent : link->sent)
            if (auto capability = MessagePack::deserialize<VpnCountryCapabilityMessage>(sent.data))
                out.emplace_back(sent, *capability);
        return out;
    }
    Rig rig;
    std::shared_ptr<FakeNodeLink> link;
};

int counter = 0;
// Pads the running number with q to 15 characters, so 12 becomes thirteen q's and 12. The counter
// is shared by the whole file, which keeps every delivered message's id different; the fake
// network's own ids use m instead.
std::string nextId() {
    std::string id = std::to_string(++counter);
    return std::string(15 - id.size(), 'q') + id;
}

const std::string kOffersRequest = MessagePack::serialize(true);

} // namespace

// Runs the whole round trip between two joined nodes: request, answer, listing. Then it repeats
// the request and finally tries an announcement that names the exit but comes from another sender.
TEST(ConnectorOffers, AnExitAnswersAnOffersRequestAndTheAskerListsItsCountry) {
    REQUIRE_OWN_NETNS();
    CountryFile countries;
    ASSERT_TRUE(countries.loaded);
    CamouflageHost first{"127.0.0.1"};
    CamouflageHost second{"127.0.0.2"};
    auto index = std::make_shared<KeyIndex>();
    FakeNodeNetwork network;
    OffersNode asker(kAskerId, "198.51.100.1", index);
    OffersNode exit(kExitId, kGermanAddress, index);
    VPNConnectorManager& client = asker.start(VPNPermission::CLIENT);
    network.join(*asker.link, client);
    network.join(*exit.link, exit.start(VPNPermission::PROXY_SERVER));
    // The spy is attached before the request goes out, so an update that arrives quickly is
    // counted too.
    QSignalSpy updates(&client, &VPNConnectorManager::country_update);

    client.send_vpns_request();
    ASSERT_TRUE(spinUntil([&] { return updates.count() > 0; })) << "no country reached the asker";
    ASSERT_EQ(updates.count(), 1);
    // The signal's arguments are read by position: country, the exit's id, whether it is open, and
    // the VPN type. Reordering the signal's parameters breaks these lines.
    EXPECT_EQ(updates.at(0).at(0).value<std::string>(), "Germany");
    EXPECT_EQ(updates.at(0).at(1).value<ActorId>().text(), kExitId);
    EXPECT_TRUE(updates.at(0).at(2).toBool());
    EXPECT_EQ(updates.at(0).at(3).value<VPNManager::VPNType>(), VPNManager::VPNType::SINGBOX);
    // The answer goes back to the request it answers; the request itself
    // is passed on, so exits further away hear it too.
    const auto sent = exit.announcements();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first.status, MessageStatus::Response);
    // (the fake network's first message id: the asker's request)
    EXPECT_EQ(sent[0].first.answering, std::string(14, 'm') + "1");
    EXPECT_EQ(sent[0].second.kind, kVpnCountryCapabilityKind);
    EXPECT_TRUE(sent[0].second.accessFirstHost);
    EXPECT_TRUE(sent[0].second.accessSecondHost);
    EXPECT_EQ(exit.link->resent.size(), 1u);
    EXPECT_TRUE(asker.announcements().empty()) << "a client offers no exit";

    // Asked again, the exit answers again; the asker's list does not change.
    client.send_vpns_request();
    // The second round has to be awaited at the exit, because no further update is expected at the
    // asker. The extra 50 ms then give an unwanted second update time to show itself.
    ASSERT_TRUE(spinUntil([&] { return exit.announcements().size() == 2; }));
    spin(50);
    EXPECT_EQ(updates.count(), 1);
    const auto table = client.countryTable();
    ASSERT_TRUE(table.contains("Germany"));
    EXPECT_EQ(table.at("Germany").size(), 1u);

    // An announcement of the exit made by someone else is not taken.
    VpnCountryCapabilityMessage forged = sent[0].second;
    forged.country = "France";
    deliver(client, envelope(kStrangerId, nextId(), MessageStatus::Response, SendMode::Focused),
            MessagePack::serialize(forged));
    EXPECT_FALSE(client.countryTable().contains("France"));
}

TEST(ConnectorOffers, OnlyANodeOfferingAnExitInAKnownCountryAnswers) {
    REQUIRE_OWN_NETNS();
    CountryFile countries;
    ASSERT_TRUE(countries.loaded);
    struct Case {
        const char* name;
        VPNPermission permission;
        std::string address;
        std::string asker;
        bool answered;
        std::size_t passedOn;
    };
    // Each later case differs from the first in one respect: permission, address or asker. In the
    // last one the asker is the exit itself, and there the request is not even passed on, which
    // would send it round the network again.
    const std::vector<Case> cases{
        {"exit in Germany", VPNPermission::PROXY_SERVER, kGermanAddress, kAskerId, true, 1},
        {"proxy only", VPNPermission::PROXY, kGermanAddress, kAskerId, false, 1},
        {"client only", VPNPermission::CLIENT, kGermanAddress, kAskerId, false, 1},
        {"exit of no known country", VPNPermission::PROXY_SERVER, kUnplacedAddress, kAskerId, false, 1},
        {"its own request come back", VPNPermission::PROXY_SERVER, kGermanAddress, kExitId, false, 0},
    };
    CamouflageHost first{"127.0.0.1"};
    CamouflageHost second{"127.0.0.2"};
    OffersNode exit(kExitId, kGermanAddress, std::make_shared<KeyIndex>());
    VPNConnectorManager& connector = exit.start(VPNPermission::PROXY_SERVER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connector.setVpnPermission(c.permission);
        // One running node serves all cases, so permission and address are switched while it runs.
        // Both records are emptied first, so that the counts below belong to this case alone.
        exit.link->address = c.address;
        exit.link->sent.clear();
        exit.link->resent.clear();
        deliver(connector, envelope(c.asker, nextId(), MessageStatus::NoStatus), kOffersRequest);
        EXPECT_EQ(exit.announcements().size(), c.answered ? 1u : 0u);
        EXPECT_EQ(exit.link->sent.size(), exit.announcements().size()) << "nothing else is sent";
        EXPECT_EQ(exit.link->resent.size(), c.passedOn);
        if (c.answered) {
            EXPECT_EQ(exit.announcements()[0].second.country, "Germany");
            EXPECT_EQ(exit.announcements()[0].second.actor.text(), kExitId);
            EXPECT_TRUE(exit.announcements()[0].second.status);
        }
    }
}

TEST(ConnectorOffers, AnExitThatReachesNeitherCamouflageHostAnnouncesItselfClosed) {
    REQUIRE_OWN_NETNS();
    CountryFile countries;
    ASSERT_TRUE(countries.loaded);
    // No answers on port 80: both probes fail.
    OffersNode exit(kExitId, kGermanAddress, std::make_shared<KeyIndex>());
    VPNConnectorManager& connector = exit.start(VPNPermission::PROXY_SERVER);
    // Makes sure the precondition holds before the request: if something did answer on port 80,
    // the test stops here rather than failing on the flags below.
    ASSERT_FALSE(connector.firstAccessHostIsReachable() || connector.secondAccessHostIsReachable());
    deliver(connector, envelope(kAskerId, nextId(), MessageStatus::NoStatus), kOffersRequest);
    const auto sent = exit.announcements();
    ASSERT_EQ(sent.size(), 1u);
    // A closed exit still answers, with a status of false, instead of staying silent. So the one
    // announcement expected above is part of the rule.
    EXPECT_FALSE(sent[0].second.status);
    EXPECT_FALSE(sent[0].second.accessFirstHost);
    EXPECT_FALSE(sent[0].second.accessSecondHost);
}

TEST(ConnectorOffers, AnAskerIsHeardAFewTimesAMinute) {
    REQUIRE_OWN_NETNS();
    CountryFile countries;
    ASSERT_TRUE(countries.loaded);
    CamouflageHost first{"127.0.0.1"};
    CamouflageHost second{"127.0.0.2"};
    // The clock moves when the test changes this variable and at no other time. It is declared
    // before the exit, so the reference held by the clock function outlives the node that uses it.
    std::int64_t now = 1'000'000;
    OffersNode exit(kExitId, kGermanAddress, std::make_shared<KeyIndex>());
    exit.rig.options.steadyClockMs = [&now] { return now; };
    VPNConnectorManager& connector = exit.start(VPNPermission::PROXY_SERVER);
    // Each ask gets a fresh message id, so a refusal comes from the number of asks and not from a
    // repeated id.
    const auto ask = [&](const std::string& asker) {
        deliver(connector, envelope(asker, nextId(), MessageStatus::NoStatus), kOffersRequest);
    };
    for (int i = 0; i < VPNConnectorManager::kOffersRequestsPerMinute; ++i) ask(kAskerId);
    EXPECT_EQ(exit.announcements().size(), std::size_t(VPNConnectorManager::kOffersRequestsPerMinute));
    {
        // The capture covers just the one ask beyond the limit, so the line found must come from
        // that refusal.
        test_support::LogCapture log;
        ask(kAskerId);
        EXPECT_NE(log.text().find("asked too often"), std::string::npos) << log.text();
    }
    EXPECT_EQ(exit.announcements().size(), std::size_t(VPNConnectorManager::kOffersRequestsPerMinute));
    EXPECT_EQ(exit.link->resent.size(), std::size_t(VPNConnectorManager::kOffersRequestsPerMinute))
        << "a refused ask is not passed on either";
    // Another asker is still heard, and the first one a minute later.
    ask(kStrangerId);
    EXPECT_EQ(exit.announcements().size(), std::size_t(VPNConnectorManager::kOffersRequestsPerMinute) + 1);
    // All earlier asks were made at 1,000,000 ms, so at 1,060,001 they lie more than a full minute
    // back and no longer count against the first asker.
    now += 60'001;
    ask(kAskerId);
    EXPECT_EQ(exit.announcements().size(), std::size_t(VPNConnectorManager::kOffersRequestsPerMinute) + 2);
}
