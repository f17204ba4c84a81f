/*
 * Lets the manager tests run connects without a real tunnel and read back what would have been
 * started. The config builders stack: the proxy's starts from the client's, while the exit's sets
 * almost nothing. ManagerTest gives the manager a handle on the recorder and keeps a second one,
 * through which its helpers return documents and stop calls. Log capture begins after the manager
 * is constructed, so message counts in tests start from zero.
 */
#pragma once

// A sing-box manager on a recording backend, with endpoints of the test's
// own, and the chain configurations the connector would hand it.

#include <cstdlib>
#include <memory>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "support/qt_message_capture.h"
#include "support/recording_backend.h"
#include "support/shared_backend.h"
#include "support/temp_dir.h"
#include "support/vpn_documents.h"
#include "vpn_manager_singbox.h"

namespace manager_test {

using tarvel::vpn::VPNManager;
using tarvel::vpn::VPNManagerSingBox;
using tarvel::vpn::VPNPermission;
using WorkingType = VPNManager::WorkingType;
using AccessHost = VPNManager::AccessHost;

// Filled by position: the two camouflage hosts, the DNS-over-HTTPS name, then the resolvers in the
// same order as the hosts.
inline tarvel::vpn::TunnelEndpoints testEndpoints() {
    return {"camouflage-a.test", "camouflage-b.test", "doh.test", "10.213.250.1", "10.213.250.2"};
}

// Pads to two places, 5 to "05" and 12 to "12", and leaves 100 at three, so it suits chain indexes
// 0 to 99.
inline std::string twoDigits(int chain) { return (chain < 10 ? "0" : "") + std::to_string(chain); }

inline VPNManager::Config clientConfig(int chain, const std::string& nextHopPublicKey) {
    VPNManager::Config config;
    config.chainIndex = chain;
    config.interfaceName = "TARVEL_VPN_" + std::to_string(chain);
    config.localInterface = tarvel::vpn::IPLocalInterface("100.1" + twoDigits(chain) + ".0.1");
    config.singBox.outboundAddress = "10.213.0.2";
    config.singBox.outboundPort = 51800;
    config.singBox.outboundUuid = test_support::random_uuid();
    config.singBox.outboundShortIds = {"a1b2c3d4e5f6", "00"};
    config.singBox.outboundPublicKey = nextHopPublicKey;
    return config;
}

// Drops the interface name and address, which belong to the tun device of a client, and adds the
// inbound side. Chain 12 listens on "51812".
inline VPNManager::Config proxyConfig(int chain, const std::string& nextHopPublicKey) {
    VPNManager::Config config = clientConfig(chain, nextHopPublicKey);
    config.interfaceName.clear();
    config.localInterface = {};
    config.listenPort = "518" + twoDigits(chain);
    config.singBox.inboundUuid = test_support::random_uuid();
    config.singBox.inboundShortIds = {"0123456789ab", "ba9876543210", "55aa55aa55aa"};
    config.singBox.outboundPort = 51900;
    return config;
}

// User id, short ids and keys stay empty, which leaves them to the manager.
inline VPNManager::Config exitConfig(int chain) {
    VPNManager::Config config;
    config.chainIndex = chain;
    return config;
}

using test_support::share;

class ManagerTest : public ::testing::Test {
protected:
    // The data folder is set before the manager exists, so that it cannot pick up the user's own.
    // The permission is raised because a new manager starts as CLIENT, which may not relay.
    void SetUp() override {
        // The manager's state folder (the exit's admission list) is the test's.
        ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
        record = std::make_shared<test_support::RecordingBackend>();
        manager = std::make_unique<VPNManagerSingBox>(share(record));
        manager->setTunnelEndpoints(testEndpoints());
        manager->setVpnPermission(VPNPermission::PROXY_SERVER);
        capture = std::make_unique<test_support::QtMessageCapture>();
    }
    // The capture goes first, so messages from the manager's shutdown are not recorded.
    void TearDown() override {
        capture.reset();
        manager.reset();
    }

    std::vector<std::string> documents() const { return record->configs(); }
    // The ids the backend was asked to stop, in order.
    std::vector<int> stopped() const {
        std::vector<int> ids;
        // The space in the prefix keeps "stopAll" out; "stop 7" yields 7.
        for (const std::string& call : record->calls())
            if (call.rfind("stop ", 0) == 0) ids.push_back(std::stoi(call.substr(5)));
        return ids;
    }
    int stopAllCount() const {
        int count = 0;
        for (const std::string& call : record->calls()) count += call == "stopAll" ? 1 : 0;
        return count;
    }

    boost::json::object lastDocument() const {
        const auto documents = record->configs();
        // An empty object when nothing was started, so a test's at() throws instead of back()
        // reading from an empty vector.
        if (documents.empty()) return {};
        return boost::json::parse(documents.back()).as_object();
    }

    test_support::TempDir dataHome;
    // Shared with the manager's backend, so the recorded calls stay readable after the manager is
    // gone.
    std::shared_ptr<test_support::RecordingBackend> record;
    std::unique_ptr<VPNManagerSingBox> manager;
    std::unique_ptr<test_support::QtMessageCapture> capture;
    test_support::RealityKeys nextHop = test_support::make_reality_keys();
};

} // namespace manager_test
