// The manager on the service pipe's client: a running tunnel is told to stop
// through the service, and with no service there stopping everything (as a
// close does) returns at once instead of waiting out the connect time-out.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/singbox_named_pipe_client.h"
#include "manager_fixture.h"
#include "support/frame_server.h"
#include "support/temp_dir.h"

namespace {

using namespace manager_test;
using tarvel::vpn::SingBoxNamedPipeClient;
using Clock = std::chrono::steady_clock;

// Longer than any bound below: a stop that waited it out would fail them.
constexpr std::int64_t kConnectTimeoutMs = 30000;

// Throws when the text is not JSON, has no "command" or holds a command that is not a string, so a
// malformed request cannot pass for a known one.
std::string command(const std::string& request) {
    return std::string(boost::json::parse(request).at("command").as_string());
}

TEST(ManagerOnThePipe, ARunningTunnelIsStoppedThroughTheService) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    // Only a start is given an instance id, so the 7 found in the chain's config and in the later
    // stop can only have come from this reply.
    test_support::FrameServer server(path, [](const std::string& request) -> std::optional<std::string> {
        if (command(request) == "start") return R"({"ok":true,"payload":{"instanceId":7}})";
        return R"({"ok":true})";
    });
    ASSERT_TRUE(server.listening());
    {
        // The manager lives in a block of its own so that its destructor has run, and sent its
        // stopAll, before the requests are counted.
        VPNManagerSingBox manager(std::make_unique<SingBoxNamedPipeClient>(path, kConnectTimeoutMs));
        manager.setTunnelEndpoints(testEndpoints());
        manager.setVpnPermission(VPNPermission::PROXY_SERVER);
        manager.connectAsServer(exitConfig(1), {true, true});
        ASSERT_TRUE(manager.chainSingBoxConfig(1));
        EXPECT_EQ(manager.chainSingBoxConfig(1)->instanceId, 7);
        manager.disconnect(1);
        EXPECT_EQ(manager.workingType(), WorkingType::OFF);
        // The only instance is stopped by now, yet this still sends a stopAll: requests[2] below
        // depends on it.
        EXPECT_TRUE(manager.disconnectAll());
    }
    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(command(requests[0]), "start");
    EXPECT_EQ(command(requests[1]), "stop");
    EXPECT_EQ(boost::json::parse(requests[1]).at("payload").at("instanceId"), 7);
    EXPECT_EQ(command(requests[2]), "stopAll");
    EXPECT_EQ(command(requests[3]), "stopAll") << "the destructor stops everything too";
}

TEST(ManagerOnThePipe, StoppingEverythingWithNoServiceReturnsAtOnce) {
    for (const bool socketFileLeft : {false, true}) {
        SCOPED_TRACE(socketFileLeft ? "a socket file nobody listens on" : "no socket file");
        test_support::TempDir dir;
        const std::string path = (dir / "s.sock").string();
        // The server ends with this block and leaves its socket file behind, so a connect finds
        // the file but no listener.
        if (socketFileLeft) {
            test_support::FrameServer gone(path, [](const std::string&) { return std::nullopt; });
        }
        test_support::QtMessageCapture capture;
        auto begun = Clock::now();
        {
            VPNManagerSingBox manager(std::make_unique<SingBoxNamedPipeClient>(path, kConnectTimeoutMs));
            // The clock starts anew here to leave out the manager's construction; it is declared
            // outside the block so that the destructor's stop is timed too.
            begun = Clock::now();
            EXPECT_FALSE(manager.disconnectAll());
            EXPECT_EQ(manager.workingType(), WorkingType::OFF);
        } // and once more in the destructor
        // The bound covers both stops together: a single wait of 30 s would already break it.
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds(10));
        EXPECT_EQ(capture.containing("disconnectAll, failed to stop all instances:  VPN service pipe is unavailable: ")
                      .size(),
                  2u)
            << capture.all();
    }
}

} // namespace
