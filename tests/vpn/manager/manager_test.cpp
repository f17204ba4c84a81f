// The manager's face: the factory, permissions and capacity, the key pool,
// the local interface address and the mobile manager.

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include <QMetaMethod>
#include <QMetaType>
#include <gtest/gtest.h>

#include "manager_fixture.h"
#include "support/frame_server.h"
#include "support/temp_dir.h"
#include "vpn_manager_mobile.h"

namespace {

using namespace manager_test;
using tarvel::vpn::IPLocalInterface;

// The other types give null rather than throw. For sing-box the in-process core is requested, so
// no service has to be running.
TEST(VpnManagerFactory, OnlySingBoxMakesAManager) {
    EXPECT_EQ(tarvel::vpn::createVPNManager(VPNManager::VPNType::WIREGUARD), nullptr);
    EXPECT_EQ(tarvel::vpn::createVPNManager(VPNManager::VPNType::BOTH), nullptr);
    ::setenv("TARVEL_VPN_INPROCESS", "1", 1);
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
    const auto manager = tarvel::vpn::createVPNManager(VPNManager::VPNType::SINGBOX);
    ::unsetenv("TARVEL_VPN_INPROCESS");
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(dynamic_cast<VPNManagerSingBox*>(manager.get()), nullptr);
    // The caller owns the manager through the returned pointer; a Qt parent would delete it a
    // second time.
    EXPECT_EQ(manager->parent(), nullptr);
    EXPECT_EQ(manager->vpnType(), VPNManager::VPNType::SINGBOX);
    EXPECT_EQ(manager->workingType(), WorkingType::OFF);
    EXPECT_FALSE(manager->isWorking());
    EXPECT_EQ(manager->realityKeyPairs().size(), 8u);
}

// A core library that cannot be loaded must surface as an exception. A null result would look the
// same as an unsupported type.
TEST(VpnManagerFactory, ConstructionErrorsPassThrough) {
    ::setenv("TARVEL_VPN_INPROCESS", "1", 1);
    ::setenv("TARVEL_VPN_CORE", "/nonexistent/libtarvel-vpn-core.so", 1);
    EXPECT_THROW(tarvel::vpn::createVPNManager(VPNManager::VPNType::SINGBOX), std::runtime_error);
    ::unsetenv("TARVEL_VPN_INPROCESS");
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
}

// The value is compared as text, neither trimmed nor read as a number: "01" and "1 " do not count,
// nor does an unset variable, passed as null.
TEST(VpnManagerFactory, InProcessOnlyForExactlyOne) {
    EXPECT_TRUE(VPNManagerSingBox::inProcessRequested("1"));
    for (const char* value : {"true", "01", " 1", "1 ", "", "0", "yes"})
        EXPECT_FALSE(VPNManagerSingBox::inProcessRequested(value)) << '"' << value << '"';
    EXPECT_FALSE(VPNManagerSingBox::inProcessRequested(nullptr));
}

TEST(VpnManagerTypes, VpnTypeIsAQtMetatypeAndDisconnectASlot) {
    const tarvel::vpn::VPNManagerMobile manager; // a manager registers the type
    EXPECT_TRUE(QMetaType::fromName("tarvel::vpn::VPNManager::VPNType").isValid());
    const QMetaObject& meta = VPNManager::staticMetaObject;
    // Looked up by signature text, so renaming the slot or changing its parameter type breaks
    // callers that connect by string, which the compiler would not notice.
    EXPECT_GE(meta.indexOfSlot("disconnect(std::optional<int>)"), 0);
    EXPECT_GE(meta.indexOfSlot("disconnect()"), 0);
    int own = 0;
    // Starting at methodOffset() skips what QObject contributes and counts only the methods that
    // VPNManager declares itself.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) ++own;
    EXPECT_EQ(own, 2); // the slot and its default-argument form
    EXPECT_EQ(std::string(tarvel::vpn::workingTypeName(WorkingType::PROXY_SERVER)), "PROXY_SERVER");
}

// The tests and callers fill these types by position, so a reordered field would still compile but
// swap values. With {1, 2, 3}, memory is the middle one.
TEST(VpnManagerTypes, ValueTypesHoldTheirFieldsInOrder) {
    const VPNManager::AccessHost access{};
    // Two bools and nothing else; a third flag would change the size and fail here.
    EXPECT_EQ(sizeof access, 2u);
    EXPECT_FALSE(access.google || access.yandex);
    const VPNManager::SingBoxConfig empty{};
    EXPECT_EQ(empty.instanceId, 0);
    EXPECT_TRUE(empty.inboundUuid.empty() && empty.inboundShortIds.empty() && empty.outboundShortIds.empty());
    const VPNManager::SingBoxActiveData data{1, 2, 3};
    EXPECT_EQ(data.downloadTotal, 1);
    EXPECT_EQ(data.memory, 2);
    EXPECT_EQ(data.uploadTotal, 3);
}

// error is the end of the exception's message, after the prefix shared by all cases.
struct AddressCase {
    const char* text;
    const char* error; // nullptr: valid
};

// The four numbers are checked in order and the first bad one names the error. The first may be
// 100 to 102, the second 100 to 199, the third must be 0 and the last 1. Anything but four parts
// is a "format" error, while an empty part, as in "100..0.1", is reported under its own field.
TEST(IPLocalInterfaceTest, ReadsAndChecksInFieldOrder) {
    const IPLocalInterface exit("102.100.0.1");
    EXPECT_EQ(exit.vpnType, 102);
    EXPECT_EQ(exit.proxyChainIndex, 100);
    EXPECT_EQ(exit.localIndex, 0);
    EXPECT_EQ(exit.lastNumber, 1);
    // The prefix length is not part of the text: it is 24 here, and toString() leaves it out.
    EXPECT_EQ(exit.prefixLength, 24);
    EXPECT_EQ(exit.toString(), "102.100.0.1");
    EXPECT_EQ(tarvel::vpn::exitLocalInterface(), exit);
    EXPECT_EQ(IPLocalInterface().toString(), "");

    const std::string prefix = "IPLocalInterface::IPLocalInterface, Invalid IP address ";
    const AddressCase cases[] = {
        {"100.105.0.1", nullptr},
        {"101.199.0.1", nullptr},
        {"100.99.0.1", "proxy chain index"},
        {"100.200.0.1", "proxy chain index"},
        {"100.105.1.1", "local index"},
        {"100.105.0.2", "last number"},
        {"103.100.0.1", "vpn Type"},
        {"abc.100.0.1", "vpn Type"},
        {"100.105.0", "format"},
        {"100.105.0.1.1", "format"},
        {"", "format"},
        {"100..0.1", "proxy chain index"},
    };
    for (const AddressCase& c : cases) {
        if (!c.error) {
            // A valid address must come back from toString() unchanged.
            EXPECT_EQ(IPLocalInterface(c.text).toString(), c.text);
            continue;
        }
        try {
            IPLocalInterface address(c.text);
            // Reached only when the constructor did not throw, so a wrongly accepted address
            // cannot pass unnoticed.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), prefix + c.error) << c.text;
        }
    }
}

TEST_F(ManagerTest, PermissionDecidesTheRelayRoles) {
    // A manager of its own, because SetUp has already raised the permission of the fixture's.
    auto fresh = std::make_unique<VPNManagerSingBox>(share(record));
    EXPECT_EQ(fresh->vpnPermission(), VPNPermission::CLIENT);
    EXPECT_FALSE(fresh->canActAsProxy());
    EXPECT_FALSE(fresh->canActAsServer());
    // PROXY allows relaying but not acting as the exit; PROXY_SERVER allows both.
    fresh->setVpnPermission(VPNPermission::PROXY);
    EXPECT_TRUE(fresh->canActAsProxy());
    EXPECT_FALSE(fresh->canActAsServer());
    fresh->setVpnPermission(VPNPermission::PROXY_SERVER);
    EXPECT_TRUE(fresh->canActAsProxy());
    EXPECT_TRUE(fresh->canActAsServer());
}

// Indexes run from 0 to size - 1, and anything outside gives an empty optional instead of
// throwing.
TEST_F(ManagerTest, KeyPairLookups) {
    const auto pairs = manager->realityKeyPairs();
    ASSERT_EQ(pairs.size(), 8u);
    EXPECT_EQ(manager->realityKeyPair(0), pairs[0]);
    EXPECT_EQ(manager->realityKeyPair(7), pairs[7]);
    EXPECT_FALSE(manager->realityKeyPair(-1));
    EXPECT_FALSE(manager->realityKeyPair(8));
    EXPECT_EQ(manager->realityPublicKeys().size(), 8u);
    EXPECT_EQ(manager->realityPublicKeys()[3], pairs[3].first);

    // Replaces the whole pool rather than adding to it, and the strings are stored without being
    // checked as keys. The valid range follows the new size, so index 2 is now out of range.
    manager->setRealityKeyPairs({{"pub-a", "priv-a"}, {"pub-b", "priv-b"}});
    EXPECT_EQ(manager->realityKeyPairs(), (std::vector<std::pair<std::string, std::string>>{
                                              {"pub-a", "priv-a"}, {"pub-b", "priv-b"}}));
    EXPECT_EQ(manager->realityKeyPair(1), std::make_pair(std::string("pub-b"), std::string("priv-b")));
    EXPECT_FALSE(manager->realityKeyPair(2));
    manager->setRealityKeyPairs({});
    // In an empty pool even index 0 has no pair.
    EXPECT_FALSE(manager->realityKeyPair(0));
}

// The mobile manager keeps a key pool and the permission rules, but connecting records no chain
// and leaves the working type OFF. Its queries therefore answer as if nothing had been asked.
TEST(VpnManagerMobileTest, KeepsBookkeepingAndStartsNothing) {
    tarvel::vpn::VPNManagerMobile mobile;
    EXPECT_EQ(mobile.vpnType(), VPNManager::VPNType::SINGBOX);
    EXPECT_EQ(mobile.realityKeyPairs().size(), 8u);
    EXPECT_FALSE(mobile.canActAsProxy());
    EXPECT_FALSE(mobile.canActAsServer());
    mobile.setVpnPermission(VPNPermission::PROXY);
    EXPECT_TRUE(mobile.canActAsProxy());
    EXPECT_FALSE(mobile.canActAsServer());
    mobile.setVpnPermission(VPNPermission::PROXY_SERVER);
    EXPECT_TRUE(mobile.canActAsServer());

    // "k" is no real key, which does not matter here because nothing is started with it.
    mobile.connectAsClient(clientConfig(1, "k"), {true, false});
    mobile.connectAsServer(exitConfig(2), {true, true});
    EXPECT_EQ(mobile.workingType(), WorkingType::OFF);
    EXPECT_TRUE(mobile.activeChainIndexes().empty());
    EXPECT_FALSE(mobile.connectLocal({true, true}));
    EXPECT_FALSE(mobile.chainSingBoxConfig(1));
    EXPECT_FALSE(mobile.newInboundAccess());
    EXPECT_FALSE(mobile.getSignBoxActiveData(1));
    // Called without an index and with no chain active, which must be accepted.
    mobile.disconnect();
}

} // namespace

namespace {

// Any value but "1" reaches the service over its socket (TARVEL_VPN_PIPE).
TEST(VpnManagerFactory, OtherValuesUseTheServiceSocket) {
    // Declared before the server, so the folder holding the socket is removed only after the
    // server is gone.
    test_support::TempDir folder;
    const std::string path = (folder / "s.sock").string();
    // Gives the same successful reply to every request and keeps the requests, whose number shows
    // that the manager went through the socket.
    test_support::FrameServer server(path, [](const std::string&) {
        return std::optional<std::string>(R"({"version":1,"ok":true,"payload":{}})");
    });
    ASSERT_TRUE(server.listening());
    ::setenv("TARVEL_VPN_PIPE", path.c_str(), 1);
    std::size_t expected = 0;
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile. Null stands for the unset variable.
    for (const char* value : {"true", "01", " 1", "", static_cast<const char*>(nullptr)}) {
        if (value) ::setenv("TARVEL_VPN_INPROCESS", value, 1);
        else ::unsetenv("TARVEL_VPN_INPROCESS");
        // A missing in-process core would make the in-process choice throw.
        ::setenv("TARVEL_VPN_CORE", "/nonexistent/libtarvel-vpn-core.so", 1);
        {
            // The inner scope destroys the manager before the requests are counted, so the stopAll
            // from its destructor is included.
            VPNManagerSingBox manager;
            manager.disconnectAll();
        }
        expected += 2; // disconnectAll here and in the destructor
        const auto requests = server.requests();
        // The server keeps requests from all rounds, so the count grows by two each time: 2, 4, 6,
        // 8, 10. It is fatal because back() below needs at least one request.
        ASSERT_EQ(requests.size(), expected) << (value ? value : "unset");
        EXPECT_NE(requests.back().find("\"command\":\"stopAll\""), std::string::npos) << requests.back();
    }
    ::unsetenv("TARVEL_VPN_PIPE");
    ::setenv("TARVEL_VPN_CORE", MIRELK_VPN_CORE, 1);
}

} // namespace
