// The committed seeds of the service's fuzz targets say what their names say.

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/service_pipe_protocol.h"
#include "singbox_named_pipe_server.h"
#include "support/file_text.h"
#include "support/recording_backend.h"

namespace {

// The path starts at the source tree's own folder, so the seeds are found whatever directory the
// tests run in.
std::string seed(const std::string& target, const std::string& name) {
    return test_support::file_text(std::filesystem::path(MIRELK_SOURCE_DIR) / "tests/fuzz/corpus" / target / name);
}

TEST(ServiceFuzzSeeds, RequestsReadAsNamed) {
    tarvel::vpn::SingBoxNamedPipeServer server("", std::make_shared<test_support::RecordingBackend>(), {});
    const auto ask = [&](const std::string& name) {
        // The first byte of the seed isn't part of the request: '1' makes the caller uid 1000,
        // anything else makes it root, and the JSON follows from the second byte. An empty seed
        // makes at(0) throw, which fails the test.
        const std::string text = seed("service_handle_request", name);
        const tarvel::vpn::SingBoxNamedPipeServer::Caller caller{text.at(0) == '1' ? 1000u : 0u, 1, nullptr};
        return boost::json::parse(server.handleRequest(text.substr(1), caller)).as_object();
    };
    EXPECT_EQ(ask("ping.json").at("payload").at("status"), "ok");
    EXPECT_TRUE(ask("stop.json").at("ok").as_bool());
    EXPECT_TRUE(ask("stop_all_user.json").at("ok").as_bool());
    const boost::json::object start = ask("start_user.json");
    // The outcome depends on who runs the tests: a service running as root checks the document and
    // refuses its log output file, while under another user the same seed simply starts.
    if (::geteuid() == 0) {
        EXPECT_EQ(start.at("error").at("message"), "Configuration refused: a log output file is not allowed");
    } else {
        EXPECT_TRUE(start.at("ok").as_bool());
    }
}

TEST(ServiceFuzzSeeds, FramesReadAsNamed) {
    struct Case {
        const char* name;
        bool read;
        std::string error;
    };
    for (const Case& c : {Case{"ping.bin", true, ""}, Case{"empty.bin", true, ""},
                          Case{"too_large.bin", false, std::string(tarvel::vpn::kPipeTooLargeText)},
                          Case{"short.bin", false, std::string(tarvel::vpn::kPipeClosedReadingText)}}) {
        const std::string bytes = seed("service_pipe_frame", c.name);
        // The body starts after four bytes; the substr(4) below would throw on a shorter seed.
        ASSERT_GE(bytes.size(), 4u) << c.name;
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        // The whole seed is sent before the read and the sending end is closed, so a frame cut
        // short meets the end of the stream instead of leaving the reader waiting.
        ASSERT_EQ(::send(fds[0], bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
        ::close(fds[0]);
        std::string body, error;
        EXPECT_EQ(tarvel::vpn::readPipeMessage(fds[1], body, error), c.read) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        if (c.read) {
            EXPECT_EQ(body, bytes.substr(4)) << c.name;
        }
        ::close(fds[1]);
    }
}

} // namespace
