// Traffic totals of a chain's instance, asked of an HTTP server of the
// test's own in the instance's place on 127.0.0.1.

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/http_test_server.h"
#include "traffic_totals.h"
#include "vpn/manager/manager_fixture.h"

namespace {

using namespace manager_test;
using Clock = std::chrono::steady_clock;

// The three numbers differ, so a test that reads them back also notices two fields that have
// changed places.
const QByteArray kGoodAnswer = R"({"downloadTotal": 10, "uploadTotal": 20, "memory": 30, "connections": []})";

http_test::Response json(int status, QByteArray body) {
    return http_test::Response::of(status, std::move(body), "application/json");
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// Each test connects a chain through the manager, puts its own server on the port recorded for
// that chain, then calls ask(). The order matters for serverFor(), which reads port and secret
// from the manager and so needs the chain connected first.
class TrafficTotals : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so no test meets the null manager that is
    // left behind.
    void SetUp() override {
        // The fixed ports are the binary's own only in its own namespace.
        if (::geteuid() != 0) GTEST_SKIP() << "needs a network namespace of its own (root)";
        record = std::make_shared<test_support::RecordingBackend>();
        manager = std::make_unique<VPNManagerSingBox>(share(record));
        manager->setTunnelEndpoints(testEndpoints());
        manager->setVpnPermission(VPNPermission::PROXY_SERVER);
    }

    // The chain's totals and what was written to the standard error stream.
    std::pair<std::optional<VPNManager::SingBoxActiveData>, std::string> ask(int chain) {
        ::testing::internal::CaptureStderr();
        // The call has to be over before the captured text is fetched. Fetching also ends the
        // capture, and GoogleTest allows only one capture of a stream at a time, so each ask()
        // must finish its own.
        auto totals = manager->getSignBoxActiveData(chain);
        return {totals, ::testing::internal::GetCapturedStderr()};
    }

    // A server that wants the chain's own secret.
    std::unique_ptr<http_test::Server> serverFor(int chain, QByteArray answer = kGoodAnswer) {
        // ASSERT macros need a function returning void, so the checks here are EXPECTs and the
        // code runs on after a failure. The fallbacks for port and secret keep an empty optional
        // from being read.
        const auto api = manager->statisticsApi(chain);
        EXPECT_TRUE(api.has_value());
        auto server = std::make_unique<http_test::Server>(QHostAddress::LocalHost, api ? api->port : 0);
        EXPECT_TRUE(server->listening());
        const QByteArray expected = "Bearer " + QByteArray(api ? api->secret.c_str() : "");
        // The handler outlives this call and therefore holds copies of both values. A request
        // without the exact secret gets a 401 whose body has no totals, so a test that receives
        // totals has also shown that the secret was sent.
        server->handler = [expected, answer](const http_test::Request& request) {
            if (request.header("authorization") != expected) return json(401, R"({"message":"Unauthorized"})");
            return json(200, answer);
        };
        // The caller must hold the server for as long as it asks, and let go of it before another
        // one listens on the same port.
        return server;
    }

    std::shared_ptr<test_support::RecordingBackend> record;
    std::unique_ptr<VPNManagerSingBox> manager;
    test_support::RealityKeys nextHop = test_support::make_reality_keys();
};

TEST_F(TrafficTotals, TheChainsPortSecretAndAnswer) {
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    // The port follows from the index, 52900 + 3 here; chain 99 gets 52999 in the same way, while
    // exit chains share 53000.
    ASSERT_EQ(manager->statisticsApi(3)->port, 52903);
    auto server = serverFor(3);
    const auto [totals, errors] = ask(3);
    ASSERT_TRUE(totals.has_value()) << errors;
    EXPECT_EQ(totals->downloadTotal, 10);
    EXPECT_EQ(totals->memory, 30);
    EXPECT_EQ(totals->uploadTotal, 20);
    // Success must write nothing at all to the error stream.
    EXPECT_EQ(errors, "");
    // An ASSERT, because the lines below index the first request.
    ASSERT_EQ(server->requests.size(), 1u);
    EXPECT_EQ(server->requests[0].method, "GET");
    EXPECT_EQ(server->requests[0].path, "/connections");
    EXPECT_EQ(server->requests[0].header("host"), "127.0.0.1:52903");
}

TEST_F(TrafficTotals, TheLocalTunnelAnswersOn52999) {
    ASSERT_TRUE(manager->connectLocal({true, false}));
    ASSERT_EQ(manager->statisticsApi(99)->port, 52999);
    // The first number is 2^63 - 1, which a detour through a double would round up to 2^63. The -1
    // has to come back unchanged, a zero must not pass for a missing field, and "connections" may
    // be absent.
    auto server = serverFor(99, R"({"downloadTotal": 9223372036854775807, "uploadTotal": -1, "memory": 0})");
    const auto [totals, errors] = ask(99);
    ASSERT_TRUE(totals.has_value()) << errors;
    EXPECT_EQ(totals->downloadTotal, INT64_MAX);
    EXPECT_EQ(totals->memory, 0);
    EXPECT_EQ(totals->uploadTotal, -1);
    ASSERT_EQ(server->requests.size(), 1u);
    EXPECT_EQ(server->requests[0].header("host"), "127.0.0.1:52999");
}

TEST_F(TrafficTotals, AnswersThatAreNoTotalsGiveNothingAndOneLine) {
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    // All of these are sent with status 200 and to the right secret, so only the body can be the
    // reason for refusing them.
    const QByteArray cases[] = {
        R"({"downloadTotal": 10, "memory": 30, "connections": []})",                   // uploadTotal missing
        R"({"downloadTotal": 10, "uploadTotal": 20, "memory": 1.5})",                  // not an integer
        R"({"downloadTotal": "10", "uploadTotal": 20, "memory": 30})",                 // text
        R"({"downloadTotal": 9223372036854775808, "uploadTotal": 20, "memory": 30})",  // beyond 64 bits
        R"([10, 20, 30])",                                                             // not an object
        R"({"downloadTotal": 10, "uploadTotal": 20, "memory": 30)",                    // cut short
        R"({"downloadTotal": 10, /* note */ "uploadTotal": 20, "memory": 30})",        // a comment
        "",
    };
    for (const QByteArray& answer : cases) {
        SCOPED_TRACE(answer.toStdString());
        // The server is destroyed at the end of each round, which frees port 52903 for the next
        // one.
        auto server = serverFor(3, answer);
        const auto [totals, errors] = ask(3);
        EXPECT_FALSE(totals.has_value());
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(errors.rfind("Fetch connections error: ", 0), 0u) << errors;
        // One newline in the whole text, and that one at its end, means exactly one line.
        EXPECT_EQ(count(errors, "\n"), 1u) << errors;
        EXPECT_EQ(errors.back(), '\n');
    }
}

TEST_F(TrafficTotals, ARefusedPortGivesTheNetworkError) {
    // Chain 7 has no instance: it is asked at 52907, where nothing listens.
    const auto [totals, errors] = ask(7);
    EXPECT_FALSE(totals.has_value());
    // The refusal shows that the request was really tried, not dropped because the chain is
    // unknown.
    EXPECT_EQ(errors, "Fetch connections error: Connection refused\n");
}

TEST_F(TrafficTotals, ASilentOrTricklingServerEndsAfterFiveSeconds) {
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    for (const bool trickle : {false, true}) {
        SCOPED_TRACE(trickle ? "trickle" : "silent");
        http_test::Server server(QHostAddress::LocalHost, 52903);
        ASSERT_TRUE(server.listening());
        // The trickling case needs a limit on the whole request: one on idle time alone would
        // start afresh with every piece that arrives.
        server.handler = [trickle](const http_test::Request&) {
            http_test::Response response;
            response.silent = !trickle;
            response.trickle = trickle;
            response.pause_ms = 100;
            return response;
        };
        const auto start = Clock::now();
        const auto [totals, errors] = ask(3);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        EXPECT_FALSE(totals.has_value());
        EXPECT_EQ(errors, "Fetch connections error: Operation canceled\n");
        // The lower bound shows that the limit ended the request, with 100 ms of slack for timers;
        // the wide upper bound leaves room for a busy machine.
        EXPECT_GE(took, tarvel::vpn::kTrafficRequestTimeoutMs - 100);
        EXPECT_LT(took, tarvel::vpn::kTrafficRequestTimeoutMs + 4000);
    }
}

TEST_F(TrafficTotals, AMissingOrWrongSecretIsRefused) {
    // Chain 5 has no instance, so no secret is known and none is sent.
    http_test::Server server(QHostAddress::LocalHost, 52905);
    ASSERT_TRUE(server.listening());
    server.handler = [](const http_test::Request& request) {
        // The answers are the reverse of what a real check would give: any authorization header
        // earns good totals, so sending one would fail the test.
        return request.header("authorization").isEmpty() ? json(401, "{}") : json(200, kGoodAnswer);
    };
    // Not const, since std::tie assigns the second result to the same two names below.
    auto [totals, errors] = ask(5);
    EXPECT_FALSE(totals.has_value());
    EXPECT_EQ(errors.rfind("Fetch connections error: ", 0), 0u) << errors;
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_TRUE(server.requests[0].header("authorization").isEmpty());

    // Chain 3's server wants another secret than the one recorded.
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    http_test::Server other(QHostAddress::LocalHost, 52903);
    other.handler = [](const http_test::Request& request) {
        return request.header("authorization") == "Bearer 00000000000000000000000000000000" ? json(200, kGoodAnswer)
                                                                                          : json(401, "{}");
    };
    std::tie(totals, errors) = ask(3);
    EXPECT_FALSE(totals.has_value());
    EXPECT_NE(errors.find("Fetch connections error: "), std::string::npos);
    ASSERT_EQ(other.requests.size(), 1u);
    // The recorded secret is sent even though this server refuses it, and the single request shows
    // that no second attempt follows.
    EXPECT_EQ(other.requests[0].header("authorization"), "Bearer " + QByteArray(manager->statisticsApi(3)->secret.c_str()));
}

TEST_F(TrafficTotals, TheAnswerIsBoundedAndRedirectsAreNotFollowed) {
    manager->connectAsClient(clientConfig(3, nextHop.publicKey), {true, false});
    {
        QByteArray huge = R"({"downloadTotal": 10, "uploadTotal": 20, "memory": 30, "pad": ")";
        // The padding alone is as long as the limit, so the text around it takes the body past it.
        // The JSON is complete and holds valid totals, which leaves size as the only ground for
        // refusal.
        huge += QByteArray(tarvel::vpn::kMaxTrafficAnswerBytes, 'x') + "\"}";
        auto server = serverFor(3, huge);
        const auto [totals, errors] = ask(3);
        EXPECT_FALSE(totals.has_value());
        EXPECT_EQ(errors, "Fetch connections error: answer larger than 4194304 bytes\n");
    }
    // Declared before the redirecting server, whose handler refers to it, and so destroyed after
    // it. It would give good totals to anyone, so a followed redirect would show both in the
    // result and in its request list.
    http_test::Server elsewhere;
    elsewhere.handler = [](const http_test::Request&) { return json(200, kGoodAnswer); };
    http_test::Server redirecting(QHostAddress::LocalHost, 52903);
    redirecting.handler = [&elsewhere](const http_test::Request&) {
        http_test::Response response = json(302, "");
        response.headers.push_back({"Location", elsewhere.base().toUtf8() + "/connections"});
        return response;
    };
    const auto [totals, errors] = ask(3);
    EXPECT_FALSE(totals.has_value());
    EXPECT_TRUE(elsewhere.requests.empty());
    EXPECT_EQ(redirecting.requests.size(), 1u);
}

TEST_F(TrafficTotals, ChainsSharingAnExitInstanceShareItsTotals) {
    manager->connectAsServer(exitConfig(1), {true, false});
    manager->connectAsServer(exitConfig(2), {true, false});
    ASSERT_EQ(manager->countRole(WorkingType::SERVER), 2);
    EXPECT_EQ(manager->statisticsApi(1)->port, 53000);
    EXPECT_EQ(manager->statisticsApi(2)->secret, manager->statisticsApi(1)->secret);
    // This server accepts only the secret recorded for chain 1, so chain 2 gets totals only by
    // using the same port and secret.
    auto server = serverFor(1);
    const auto first = ask(1).first;
    const auto second = ask(2).first;
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(first->downloadTotal, second->downloadTotal);
    // Each question sends a request of its own; the second is not answered from the first one's
    // result.
    EXPECT_EQ(server->requests.size(), 2u);
}

} // namespace
