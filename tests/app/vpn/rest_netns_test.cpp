// The node REST channel between two processes, each in a network namespace
// of its own, on the fixed port 12345 and with the real time limits.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <QJsonDocument>
#include <QJsonObject>

#include "SRC/connector/tcp_rest_handler.h"
#include "support/netns.h"
#include "support/node_process.h"

using test_support::LineProcess;
using test_support::NetnsLab;

namespace {

// Cuts the prefix off by length alone and doesn't check that it is there, so a caller first
// asserts that the line starts with it. Text that is not a JSON object gives an empty object, and
// the value checks that follow then fail.
QJsonObject jsonAfter(const std::string& line, const std::string& prefix) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(line.substr(prefix.size()))).object();
}

} // namespace

TEST(RestBetweenNamespaces, RequestsKeptOpenAnswersAndTimeOuts) {
    NetnsLab lab(2);
    if (!lab.available()) GTEST_SKIP() << lab.error();
    const auto [serverAddress, clientAddress] = lab.link(0, 1);
    ASSERT_TRUE(lab.available()) << lab.error();

    // Both ends run the same test program; the command lines sent to each decide whether it serves
    // or sends.
    LineProcess server({"ip", "netns", "exec", lab.ns(0), MIRELK_TEST_REST});
    LineProcess client({"ip", "netns", "exec", lab.ns(1), MIRELK_TEST_REST});
    ASSERT_TRUE(server.started() && client.started());
    server.send("serve 12345");
    // The client may only send once the server listens, or its first connection would be refused.
    ASSERT_TRUE(server.wait_line("listening 12345", 10000));
    const std::string target = serverAddress + " 12345 ";

    // An immediate answer; the server learns the client's address.
    client.send("send " + target + R"({"vpn_command":"VPN_STATUS"})");
    const auto request = server.wait_line("request ");
    ASSERT_TRUE(request);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // line begins with the client's own address.
    EXPECT_EQ(request->rfind("request " + clientAddress + " ", 0), 0u) << *request;
    const auto answer = client.wait_line("response ");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->rfind("response 1 ", 0), 0u) << *answer;
    const QJsonObject echo = jsonAfter(*answer, "response 1 ").value("echo").toObject();
    EXPECT_EQ(echo.value("vpn_command").toString(), "VPN_STATUS");
    EXPECT_TRUE(TcpRestHandler::isRequestId(echo.value("request_id").toString()));

    // A kept-open request gets its delayed answer.
    client.send("send " + target + R"({"keep":true,"n":1})");
    const auto kept = server.wait_line("kept ");
    ASSERT_TRUE(kept);
    // The id is what follows "kept ", which is five characters long.
    const std::string id = kept->substr(5);
    server.send("answer " + id + R"( {"tunnel":"credentials"})");
    EXPECT_TRUE(server.wait_line("answered " + id + " true"));
    EXPECT_TRUE(client.wait_line(R"(response 1 {"tunnel":"credentials"})"));

    // Nobody answers the next one: 504 after 10 s, and a late answer fails.
    client.send("send " + target + R"({"keep":true,"n":2})");
    const auto unanswered = server.wait_line("kept ");
    ASSERT_TRUE(unanswered);
    const std::string lateId = unanswered->substr(5);
    // The clock starts when the line has reached this process, a little after the server began to
    // count. The lower bound is therefore 9.5 s and not the full 10 s.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(server.wait_line("timed-out " + lateId, 20000));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(9500));
    EXPECT_LT(waited, std::chrono::milliseconds(15000));
    const auto failed = client.wait_line("response ");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->rfind("response 0 ", 0), 0u) << *failed;
    EXPECT_NE(failed->find("Gateway Timeout"), std::string::npos) << *failed;
    // The id was given up at the time-out, so the server must report that this answer went
    // nowhere.
    server.send("answer " + lateId + R"( {"late":true})");
    EXPECT_TRUE(server.wait_line("answered " + lateId + " false"));

    // Fire and forget, and a name instead of an address.
    client.send("fire " + target + R"({"vpn_command":"DISCONNECT"})");
    EXPECT_TRUE(client.wait_line("finished"));
    EXPECT_TRUE(server.wait_line(R"(request )" + clientAddress + R"( {"vpn_command":"DISCONNECT"})"));
    // The client refuses the name by itself, so no line from the server is waited for.
    client.send(R"(send localhost 12345 {"x":1})");
    EXPECT_TRUE(client.wait_line(R"(response 0 {"error":"Invalid REST target"})"));
}
