// The node REST channel over real TCP sockets on 127.0.0.1: the server's
// framing, limits and kept-open answers byte for byte, and the client's
// answers, errors and time limits.

#include <sys/resource.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <QUuid>

#include "rest_harness.h"
#include "support/log_capture.h"
#include "SRC/connector/tcp_rest_handler.h"

using rest_test::CannedServer;
using rest_test::RawClient;
using rest_test::spinFor;
using rest_test::spinUntil;

namespace {

// The whole answer is compared byte for byte, so the lengths are written out: the body here has 51
// bytes, the one below 25. The keys stand in alphabetical order because QJsonObject keeps them
// sorted.
const std::string kProcessed = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 51\r\n"
                               "Connection: close\r\n\r\n{\"message\":\"Request processed\",\"status\":\"received\"}";
const std::string kBadRequest = "HTTP/1.1 400 Bad Request\r\nContent-Type: application/json\r\nContent-Length: 25\r\n"
                                "Connection: close\r\n\r\n{\"message\":\"Bad Request\"}";

// Builds the answer expected from the server, with the length taken from the body. The body must
// be written as compact JSON with sorted keys, or the comparison fails on form alone.
std::string http(int code, const std::string& phrase, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(code) + " " + phrase + "\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Each extra header must bring its own line end, since the Content-Length line follows directly.
std::string post(const std::string& body, const std::string& extraHeaders = {}) {
    return "POST / HTTP/1.1\r\nHost: node\r\n" + extraHeaders + "Content-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

// A request asking to be answered later.
std::string keepOpenRequest(const std::string& id) {
    // Both fields are needed: without an id, or without expects_response, the server answers at
    // once even when the handler asks to keep the connection.
    return post(R"({"request_id":")" + id + R"(","expects_response":true})");
}

// Objects compared through this text don't depend on the order in which their keys were inserted,
// because QJsonObject sorts them.
std::string compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// The braces are left out because the server refuses an id written with them.
std::string newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// One call of the request handler as the server made it; the tests read the ids chosen by a client
// from here.
struct Seen {
    QJsonObject request;
    QString requestId;
    QHostAddress peer;
};

// A server on a free port whose handler records what it sees and answers
// as the test sets.
class RestServer : public testing::Test {
protected:
    // Each test begins with a server on the default limits. A test that needs others calls
    // startWith again, which replaces this server and changes the port.
    void SetUp() override { startWith(TcpRestHandler::Limits{}); }

    // Port 0 lets the system choose a free one, read back afterwards. The handler lambda returns
    // `result` as it stands when a request arrives, so a test can change the answer between
    // requests without a restart. Signals must be connected after this call, since they belong to
    // the new object.
    void startWith(const TcpRestHandler::Limits& limits) {
        handler = std::make_unique<TcpRestHandler>(limits, nullptr);
        ASSERT_TRUE(handler->start(0));
        port = handler->port();
        ASSERT_NE(port, 0);
        handler->setRequestHandler([this](const QJsonObject& request, const QString& id, const QHostAddress& peer) {
            seen.push_back({request, id, peer});
            return result;
        });
    }

    // One request on a connection of its own. Client and server share this thread: the client's
    // waits run Qt's events, and that is when the server works. The read ends when the server
    // closes, or after five seconds with whatever came.
    std::string exchange(const std::string& bytes) {
        RawClient client(port);
        EXPECT_TRUE(client.send(bytes));
        return client.readToEnd();
    }

    std::unique_ptr<TcpRestHandler> handler;
    quint16 port = 0;
    std::vector<Seen> seen;
    // The first part asks to keep the connection open, the second makes the body. With no maker,
    // the server sends its standard "Request processed" answer.
    TcpRestHandler::HandlerResult result{false, {}};
};

} // namespace

TEST_F(RestServer, SplitRequestCompletesWhenAllAnnouncedBytesAreIn) {
    for (const std::string header : {"Content-Length", "content-length", "CONTENT-LENGTH", "cOnTeNt-LeNgTh"}) {
        seen.clear();
        RawClient client(port);
        const std::string body = R"({"hello":"world"})";
        // The length is given with two spaces before it and one after, which the server must
        // accept. The header block is not ended yet: its blank line comes with the next piece.
        ASSERT_TRUE(client.send("POST /any/path HTTP/1.1\r\nHost: x\r\n" + header + ":  " +
                                std::to_string(body.size()) + " \r\n"));
        // The pause lets the server read this piece by itself; without it the pieces could arrive
        // together and the split would go untested.
        spinFor(30);
        ASSERT_TRUE(client.send("\r\n" + body.substr(0, 5)));
        spinFor(30);
        // The body has 17 bytes. Five came with the blank line and eight come now, so 13 are in
        // and the request must still wait for the last four.
        ASSERT_TRUE(client.send(body.substr(5, 8)));
        spinFor(50);
        EXPECT_TRUE(seen.empty()) << header;
        EXPECT_FALSE(client.closedByServer());
        ASSERT_TRUE(client.send(body.substr(13)));
        EXPECT_EQ(client.readToEnd(), kProcessed) << header;
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].request.value("hello").toString(), "world");
        EXPECT_EQ(seen[0].peer, QHostAddress(QHostAddress::LocalHost));
    }
}

TEST_F(RestServer, WithoutContentLengthTheHeaderEndCompletesTheRequest) {
    // The body counts here because it is sent in the same write as the header end and is there
    // when the request is judged complete.
    EXPECT_EQ(exchange("POST / HTTP/1.1\r\n\r\n{\"a\":1}"), kProcessed);
    // The body that follows is not waited for: an empty body is refused.
    RawClient late(port);
    ASSERT_TRUE(late.send("POST / HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(late.readToEnd(), kBadRequest);
    EXPECT_EQ(exchange("POST / HTTP/1.1\r\n\r\n{\"a\":"), kBadRequest);
    // Only the Content-Length line counts, not the words inside another one.
    EXPECT_EQ(exchange("POST / HTTP/1.1\r\nX-Note: content-length: 99\r\n\r\n{\"a\":1}"), kProcessed);
    // Only the first and the last exchange reached the handler; the two refused ones did not.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(RestServer, MalformedContentLengthIsRefused) {
    // Seven bytes long, so that cases such as "7x" and "+7" are refused for the way the number is
    // written and not because it disagrees with the body.
    const std::string body = R"({"a":1})";
    const std::string cases[] = {"Content-Length: -7\r\n",
                                 "Content-Length: seven\r\n",
                                 "Content-Length:\r\n",
                                 "Content-Length: 7x\r\n",
                                 "Content-Length: +7\r\n",
                                 "Content-Length: 1048577\r\n",
                                 "Content-Length: 99999999999999999999999999\r\n",
                                 "Content-Length: 7\r\nContent-Length: 8\r\n"};
    for (const std::string& headers : cases) {
        // A new capture for each case, so a log line left by an earlier case can't satisfy the
        // check.
        test_support::LogCapture log;
        EXPECT_EQ(exchange("POST / HTTP/1.1\r\n" + headers + "\r\n" + body), kBadRequest) << headers;
        EXPECT_NE(log.text().find("Invalid Content-Length"), std::string::npos) << headers;
    }
    EXPECT_TRUE(seen.empty());
    // The same length twice is one length.
    EXPECT_EQ(exchange("POST / HTTP/1.1\r\nContent-Length: 7\r\ncontent-length: 007\r\n\r\n" + body), kProcessed);
}

TEST_F(RestServer, OneMebibyteIsTheLimit) {
    // Builds a request of exactly `total` bytes, headers included. It starts with slightly too
    // much padding and takes one byte off at a time, because the header's length depends on the
    // digits of the body's length. For 1048576 the rest takes 64 bytes: the first try is four
    // bytes too long, and the padding ends at 1048512.
    const auto request = [](std::size_t total) {
        for (std::size_t pad = total - 60;; --pad) {
            const std::string text = post("{\"p\":\"" + std::string(pad, 'x') + "\"}");
            if (text.size() == total) return text;
        }
    };
    const std::string largest = request(1048576);
    EXPECT_EQ(exchange(largest), kProcessed);
    ASSERT_EQ(seen.size(), 1u);
    // The padding is worked out from the request itself: all its bytes less the header block and
    // the eight bytes of JSON around the value. Equality shows that nothing was cut off at the
    // limit.
    const std::size_t padding = largest.size() - (largest.find("\r\n\r\n") + 4) - std::string(R"({"p":""})").size();
    EXPECT_EQ(static_cast<std::size_t>(seen[0].request.value("p").toString().size()), padding);
    test_support::LogCapture log;
    // A single byte more is refused, and the log names the size of the whole request, not that of
    // the body.
    EXPECT_EQ(exchange(request(1048577)), kBadRequest);
    EXPECT_NE(log.text().find("Request too large (1048577 bytes), rejecting"), std::string::npos) << log.text();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(RestServer, EmptyAndUnparsableBodiesAreRefused) {
    // "{}" is well-formed JSON but is refused like the broken ones, as are arrays, bare values and
    // an object with text after it.
    for (const std::string body : {"{}", "[1]", "{\"a\":", "null", "\"text\"", "{\"a\":1} trailing"}) {
        test_support::LogCapture log;
        EXPECT_EQ(exchange(post(body)), kBadRequest) << body;
        EXPECT_NE(log.text().find("Failed to parse request"), std::string::npos) << body;
    }
    EXPECT_TRUE(seen.empty());
}

TEST_F(RestServer, ImmediateAnswers) {
    const std::string id = newId();
    // Asked to keep the connection, but without a request id: answered now.
    result = {true, {}};
    EXPECT_EQ(exchange(post(R"({"expects_response":true,"x":1})")), kProcessed);
    // Kept only when the request expects a response.
    EXPECT_EQ(exchange(post(R"({"request_id":")" + id + R"(","x":1})")),
              http(200, "OK", R"({"message":"Request processed","request_id":")" + id + R"(","status":"received"})"));
    // A maker gives the body.
    result = {false, [] { return QJsonObject{{"answer", 42}}; }};
    // The maker's object replaces the standard body, and nothing is added to it.
    EXPECT_EQ(exchange(post(R"({"x":1})")), http(200, "OK", R"({"answer":42})"));
    // All three requests reached the handler; the second is the one that carried an id.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].requestId.toStdString(), id);
}

TEST_F(RestServer, KeptOpenConnectionGetsTheDelayedAnswer) {
    result = {true, {}};
    const std::string id = newId();
    RawClient client(port);
    ASSERT_TRUE(client.send(keepOpenRequest(id)));
    // The handler must have run before the answer is sent, because the id is unknown to the server
    // until then.
    ASSERT_TRUE(spinUntil([&] { return !seen.empty(); }));
    // Gives a wrong early answer or close the time to show before the checks below.
    spinFor(100);
    EXPECT_FALSE(client.closedByServer());
    EXPECT_TRUE(client.received().empty());
    EXPECT_TRUE(handler->sendDelayedResponse(QString::fromStdString(id), QJsonObject{{"tunnel", "data"}}));
    EXPECT_EQ(client.readToEnd(), http(200, "OK", R"({"tunnel":"data"})"));
    test_support::LogCapture log;
    // Answering removes the id, so a second answer finds no connection.
    EXPECT_FALSE(handler->sendDelayedResponse(QString::fromStdString(id), QJsonObject{{"again", 1}}));
    EXPECT_NE(log.text().find("No pending connection found for request_id: " + id), std::string::npos);
}

TEST_F(RestServer, DelayedAnswerToAPeerThatLeft) {
    result = {true, {}};
    const std::string id = newId();
    {
        // The inner block ends the client's life, which closes its socket while the server still
        // holds the request open.
        RawClient client(port);
        ASSERT_TRUE(client.send(keepOpenRequest(id)));
        ASSERT_TRUE(spinUntil([&] { return !seen.empty(); }));
    }
    // The server learns of the close only when its events run.
    spinFor(100);
    test_support::LogCapture log;
    EXPECT_FALSE(handler->sendDelayedResponse(QString::fromStdString(id), QJsonObject{{"x", 1}}));
    // This message differs from the one for an unknown id: the request is still listed here, but
    // its socket is gone.
    EXPECT_NE(log.text().find("Socket no longer connected for request_id: " + id), std::string::npos);
}

TEST_F(RestServer, RepeatedOrMalformedRequestIdsAreRefused) {
    result = {true, {}};
    const std::string id = newId();
    const std::string keep = keepOpenRequest(id);
    RawClient first(port);
    ASSERT_TRUE(first.send(keep));
    // The first request must be pending before the same id is sent again, or there would be
    // nothing to repeat.
    ASSERT_TRUE(spinUntil([&] { return seen.size() == 1; }));
    {
        test_support::LogCapture log;
        EXPECT_EQ(exchange(keep), kBadRequest);
        EXPECT_NE(log.text().find("Duplicate request_id: " + id), std::string::npos);
    }
    // In turn: too short, a last character that is not a hex digit, a UUID in braces, and the UUID
    // of all zeros.
    for (const std::string bad : {"abc", "6f1c0e52-3d9a-4b7e-8f00-0123456789aZ", "{6f1c0e52-3d9a-4b7e-8f00-0123456789ab}",
                                  "00000000-0000-0000-0000-000000000000"})
        EXPECT_EQ(exchange(keepOpenRequest(bad)), kBadRequest) << bad;
    // The repeated and the malformed ids were refused before the handler was called.
    EXPECT_EQ(seen.size(), 1u);
    // The first request keeps its connection and gets its answer.
    EXPECT_TRUE(handler->sendDelayedResponse(QString::fromStdString(id), QJsonObject{{"for", "first"}}));
    EXPECT_EQ(first.readToEnd(), http(200, "OK", R"({"for":"first"})"));
}

TEST_F(RestServer, UnansweredKeptOpenConnectionGets504) {
    TcpRestHandler::Limits limits;
    // Short enough for a test, yet handled by the same timer path as the real limit.
    limits.keptOpen = std::chrono::milliseconds(300);
    startWith(limits);
    result = {true, {}};
    std::vector<QString> timedOut;
    // Connected after startWith, since the server made in SetUp no longer exists.
    QObject::connect(handler.get(), &TcpRestHandler::connectionTimedOut,
                     [&](const QString& id) { timedOut.push_back(id); });
    const std::string id = newId();
    RawClient client(port);
    ASSERT_TRUE(client.send(keepOpenRequest(id)));
    EXPECT_EQ(client.readToEnd(),
              http(504, "Gateway Timeout", R"({"error":"Response timeout","request_id":")" + id + R"("})"));
    // The signal comes once and names the request, so its owner can stop preparing an answer.
    ASSERT_EQ(timedOut.size(), 1u);
    EXPECT_EQ(timedOut[0].toStdString(), id);
    test_support::LogCapture log;
    EXPECT_FALSE(handler->sendDelayedResponse(QString::fromStdString(id), QJsonObject{{"late", true}}));
    EXPECT_NE(log.text().find("No pending connection found for request_id: " + id), std::string::npos);
}

TEST_F(RestServer, IncompleteRequestsAreDroppedAfterTheReadLimit) {
    TcpRestHandler::Limits limits;
    limits.requestRead = std::chrono::milliseconds(300);
    startWith(limits);
    RawClient slow(port);
    // Announces 50 bytes and sends four, so the request stays incomplete.
    ASSERT_TRUE(slow.send("POST / HTTP/1.1\r\nContent-Length: 50\r\n\r\n{\"a\""));
    // An empty result alone could also mean that the three seconds ran out; the next check tells
    // that the server really closed.
    EXPECT_EQ(slow.readToEnd(3000), "");
    EXPECT_TRUE(slow.closedByServer());
    // A fresh connection starts with an empty buffer.
    EXPECT_EQ(exchange(post(R"({"a":1})")), kProcessed);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(RestServer, ConnectionsBeyondTheCapWaitToBeAccepted) {
    TcpRestHandler::Limits limits;
    // Both places are reserved for peers, so the peer check below must accept the clients' address
    // or not even the first two would be let in.
    limits.maxConnections = 2;
    limits.reservedForPeers = 2;
    startWith(limits);
    handler->setPeerCheck([](const QHostAddress& address) { return address == QHostAddress::LocalHost; });
    // Held by pointer so that the test can close this connection while the others live on.
    auto first = std::make_unique<RawClient>(port);
    RawClient second(port);
    // Half a request keeps each of the two places occupied.
    ASSERT_TRUE(first->send("POST / HTTP/1.1\r\n"));
    ASSERT_TRUE(second.send("POST / HTTP/1.1\r\n"));
    spinFor(100);
    // The system completes this connection and takes its bytes although the server has not
    // accepted it; that is why sending succeeds while nothing is answered.
    RawClient third(port);
    ASSERT_TRUE(third.send(post(R"({"third":1})")));
    spinFor(200);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(third.received().empty());
    // Frees one place. The server must then take up the waiting connection by itself, with no new
    // one arriving to prompt it.
    first.reset();
    EXPECT_EQ(third.readToEnd(), kProcessed);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].request.contains("third"));
}

TEST_F(RestServer, ResponseBytes) {
    EXPECT_EQ(TcpRestHandler::httpResponse(200, QJsonObject{{"message", "Request processed"}, {"status", "received"}})
                  .toStdString(),
              kProcessed);
    // The last pair shows what a code without a phrase of its own gets: 500 is sent as "Unknown".
    const std::pair<int, const char*> phrases[] = {{202, "Accepted"}, {404, "Not Found"}, {504, "Gateway Timeout"},
                                                   {500, "Unknown"}};
    for (const auto& [code, phrase] : phrases)
        EXPECT_EQ(TcpRestHandler::httpResponse(code, QJsonObject{{"k", "v"}}).toStdString(),
                  http(code, phrase, R"({"k":"v"})"));
}

TEST_F(RestServer, StartTwiceIsRefused) {
    test_support::LogCapture log;
    EXPECT_FALSE(handler->start(0));
    EXPECT_NE(log.text().find("Server is already running on port " + std::to_string(port)), std::string::npos);
    // A second object on the port in use fails in the system's bind, not in the check for a
    // running server. It reports one error and keeps port 0.
    TcpRestHandler other(nullptr);
    std::vector<QString> errors;
    QObject::connect(&other, &TcpRestHandler::serverError, [&](const QString& e) { errors.push_back(e); });
    EXPECT_FALSE(other.start(port));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(other.port(), 0);
}

// ---------------------------------------------------------------------------
// The client.

namespace {

// What a response callback was given and how often it ran. A test reads `calls` first, since the
// other fields mean nothing while it is 0.
struct Answer {
    int calls = 0;
    QJsonObject response;
    bool ok = false;
    bool onHandlerThread = false;
};

// The callback keeps a reference, so the Answer must outlive the request. The thread it compares
// with is the application's, on which the tests create their handlers.
TcpRestHandler::ResponseCallback recordInto(Answer& answer) {
    return [&answer](const QJsonObject& response, bool ok) {
        ++answer.calls;
        answer.response = response;
        answer.ok = ok;
        answer.onHandlerThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    };
}

} // namespace

TEST_F(RestServer, RequestWithResponseCarriesAFreshIdAndGetsTheAnswer) {
    // The maker runs after the handler has returned, so the last entry of `seen` is the request
    // being answered.
    result = {false, [this] { return QJsonObject{{"seen_id", seen.back().requestId}}; }};
    TcpRestHandler client(nullptr);
    Answer answer;
    // The caller's own "request_id" and "expects_response" are there to be overwritten: the checks
    // below expect a new id and true.
    client.sendRequestWithResponse("127.0.0.1", port,
                                   QJsonObject{{"vpn_command", "CONNECTION"}, {"request_id", "mine"},
                                               {"expects_response", false}},
                                   recordInto(answer));
    ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; }));
    ASSERT_EQ(seen.size(), 1u);
    const QString id = seen[0].requestId;
    EXPECT_TRUE(TcpRestHandler::isRequestId(id)) << id.toStdString();
    EXPECT_EQ(seen[0].request.value("expects_response"), QJsonValue(true));
    EXPECT_EQ(seen[0].request.value("vpn_command").toString(), "CONNECTION");
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(compact(answer.response), compact(QJsonObject{{"seen_id", id}}));
    // Time for a wrong second callback to arrive before the count is checked.
    spinFor(50);
    EXPECT_EQ(answer.calls, 1);
}

TEST_F(RestServer, DelayedAnswerReachesTheWaitingClient) {
    result = {true, {}};
    TcpRestHandler client(nullptr);
    Answer answer;
    client.sendRequestWithResponse("127.0.0.1", port, QJsonObject{{"x", 1}}, recordInto(answer));
    ASSERT_TRUE(spinUntil([&] { return !seen.empty(); }));
    spinFor(50);
    EXPECT_EQ(answer.calls, 0);
    // The id was chosen inside the client, so the test can learn it only from what the server saw.
    EXPECT_TRUE(handler->sendDelayedResponse(seen[0].requestId, QJsonObject{{"credentials", "c"}}));
    ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; }));
    EXPECT_TRUE(answer.ok);
    EXPECT_EQ(compact(answer.response), R"({"credentials":"c"})");
}

TEST_F(RestServer, ClientTimeOutCallsBackOnceAndEndsTheRequest) {
    result = {true, {}};
    TcpRestHandler::Limits limits;
    // Only the client's limit is shortened. The server keeps its longer default, so the client is
    // the one to give up first.
    limits.response = std::chrono::milliseconds(300);
    TcpRestHandler client(limits, nullptr);
    Answer answer;
    test_support::LogCapture log;
    client.sendRequestWithResponse("127.0.0.1", port, QJsonObject{{"x", 1}}, recordInto(answer));
    ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; }));
    ASSERT_EQ(seen.size(), 1u);
    const QString id = seen[0].requestId;
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(compact(answer.response),
              compact(QJsonObject{{"error", "Request timeout"}, {"request_id", id}}));
    // The client gave the request up: the kept-open connection is gone, and
    // nothing reaches the callback again.
    spinFor(100);
    // The id may still be listed at the server, but its connection was closed from the other side,
    // so the answer can't be delivered.
    EXPECT_FALSE(handler->sendDelayedResponse(id, QJsonObject{{"late", true}}));
    spinFor(100);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_NE(log.text().find("Request timeout for request_id: " + id.toStdString()), std::string::npos);
}

TEST_F(RestServer, ErrorsOfTheAnsweringSide) {
    struct Case {
        const char* name;
        std::string answer;
        const char* error; // a part of the error text
    };
    // One byte over one mebibyte. It is sent once with its length announced and once without,
    // where the client can find out only by counting what it reads.
    const std::string big(1048577, ' ');
    // The redirect points at the fixture's own server, so a client that followed it would leave an
    // entry in `seen`.
    const Case cases[] = {
        {"not JSON", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n[1]", "Invalid JSON response"},
        {"gateway timeout", http(504, "Gateway Timeout", R"({"error":"Response timeout"})"), "Gateway Timeout"},
        {"too large", "HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\nConnection: close\r\n\r\n" + big,
         "Response too large"},
        {"too large, no length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, "Response too large"},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(port) +
                         "/\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}",
         "302"},
    };
    for (const Case& c : cases) {
        // A new server for each case, because it answers just its first connection.
        CannedServer canned(c.answer);
        TcpRestHandler client(nullptr);
        Answer answer;
        client.sendRequestWithResponse("127.0.0.1", canned.port(), QJsonObject{{"x", 1}}, recordInto(answer));
        ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; })) << c.name;
        EXPECT_FALSE(answer.ok) << c.name;
        // Looks for a part of the text, since the full error may hold more words around it.
        EXPECT_NE(answer.response.value("error").toString().toStdString().find(c.error), std::string::npos)
            << c.name << ": " << compact(answer.response);
        spinFor(20);
        EXPECT_EQ(answer.calls, 1) << c.name;
    }
    // The redirect was not followed.
    EXPECT_TRUE(seen.empty());
}

TEST_F(RestServer, RefusedConnectionIsANetworkError) {
    // The port is noted before the server goes, so the address is one where nothing listens any
    // more.
    const quint16 closed = port;
    handler.reset();
    TcpRestHandler client(nullptr);
    Answer answer;
    client.sendRequestWithResponse("127.0.0.1", closed, QJsonObject{{"x", 1}}, recordInto(answer));
    ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; }));
    EXPECT_FALSE(answer.ok);
    EXPECT_FALSE(answer.response.value("error").toString().isEmpty());
}

TEST_F(RestServer, OnlyIpv4LiteralsAreTargets) {
    TcpRestHandler client(nullptr);
    // Includes forms that a lenient parser or a name lookup would turn into loopback, such as
    // "127.1" and "localhost". The port belongs to a running server, so a target let through by
    // mistake could be noticed in `seen`.
    for (const char* host : {"localhost", "127.1", "::1", "node.example", "127.0.0.1/", "", "127.0.0.1:80"}) {
        Answer answer;
        client.sendRequestWithResponse(host, port, QJsonObject{{"x", 1}}, recordInto(answer));
        EXPECT_EQ(answer.calls, 0) << host; // called back later, never from inside the call
        ASSERT_TRUE(spinUntil([&] { return answer.calls > 0; })) << host;
        EXPECT_FALSE(answer.ok);
        EXPECT_EQ(compact(answer.response), R"({"error":"Invalid REST target"})");
        int finished = 0;
        client.sendFireAndForget(host, port, QJsonObject{{"x", 1}}, [&] { ++finished; });
        // Unlike the response callback above, this one has already run when the call returns.
        EXPECT_EQ(finished, 1) << host;
    }
    spinFor(50);
    EXPECT_TRUE(seen.empty());
}

TEST_F(RestServer, FireAndForgetSendsTheBodyUnchanged) {
    TcpRestHandler client(nullptr);
    int finished = 0;
    client.sendFireAndForget("127.0.0.1", port, QJsonObject{{"vpn_command", "DISCONNECT"}}, [&] { ++finished; });
    ASSERT_TRUE(spinUntil([&] { return finished > 0; }));
    ASSERT_EQ(seen.size(), 1u);
    // No id and no expects_response were added, unlike in a request that waits for its answer.
    EXPECT_EQ(compact(seen[0].request), R"({"vpn_command":"DISCONNECT"})");
    spinFor(50);
    EXPECT_EQ(finished, 1);
}

TEST_F(RestServer, FireAndForgetHasATimeLimit) {
    // An empty answer makes this server accept the connection and then say nothing, so only the
    // client's limit can end the request.
    CannedServer silent("");
    TcpRestHandler::Limits limits;
    limits.response = std::chrono::milliseconds(300);
    TcpRestHandler client(limits, nullptr);
    int finished = 0;
    client.sendFireAndForget("127.0.0.1", silent.port(), QJsonObject{{"x", 1}}, [&] { ++finished; });
    ASSERT_TRUE(spinUntil([&] { return finished > 0; }, 3000));
    spinFor(50);
    EXPECT_EQ(finished, 1);
}

TEST_F(RestServer, SendsFromOtherThreadsRunOnTheHandlersThread) {
    result = {false, [] { return QJsonObject{{"ok", true}}; }};
    TcpRestHandler client(nullptr);
    constexpr int kThreads = 4;
    // Sized before the threads start, because the callbacks hold references to its elements and
    // growth would move them.
    std::vector<Answer> answers(kThreads);
    std::atomic<int> fired{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            client.sendRequestWithResponse("127.0.0.1", port, QJsonObject{{"thread", i}}, recordInto(answers[i]));
            client.sendFireAndForget("127.0.0.1", port, QJsonObject{{"fire", i}}, [&] {
                // Counts only callbacks on the application's thread. One that ran on a sending
                // thread would leave the count short, and the wait below would fail.
                if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++fired;
            });
        });
    }
    // No Qt events run during these joins, so the sends must return without waiting for the
    // handler's thread; otherwise this would hang.
    for (std::thread& t : threads) t.join();
    ASSERT_TRUE(spinUntil([&] {
        return fired == kThreads && std::all_of(answers.begin(), answers.end(), [](const Answer& a) { return a.calls; });
    }));
    for (const Answer& a : answers) {
        EXPECT_EQ(a.calls, 1);
        EXPECT_TRUE(a.ok);
        EXPECT_TRUE(a.onHandlerThread);
    }
    // Two requests from each of the four threads, eight in all.
    EXPECT_EQ(seen.size(), 2u * kThreads);
}

// One address that opens connections and sends nothing keeps its share of
// the server's connections and no more: the others are closed at once, and
// another address is answered without waiting for the read limit.
TEST_F(RestServer, IdleConnectionsOfOneAddressKeepNoOtherWaiting) {
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 200; ++i) idle.push_back(std::make_unique<RawClient>(port, "127.0.0.3"));
    // Lets the server accept the idle connections and close those over the share before the other
    // address comes.
    spinFor(300);
    RawClient honest(port, "127.0.0.2");
    ASSERT_TRUE(honest.send(post(R"({"honest":1})")));
    // Well inside the 10 s read limit the idle ones would otherwise hold.
    EXPECT_EQ(honest.readToEnd(3000), kProcessed);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].peer, QHostAddress("127.0.0.2"));
    int stillOpen = 0;
    for (const auto& client : idle) stillOpen += client->closedByServer() ? 0 : 1;
    // Equality is meant: fewer would show that an address is denied part of its share, more that
    // the limit doesn't hold.
    EXPECT_EQ(stillOpen, TcpRestHandler::Limits{}.maxConnectionsPerAddress);
}

// Strangers from many addresses and networks hold idle and half-sent
// connections: a connected peer keeps its room and is answered about as fast
// as alone, and no stranger's network holds more than its budget.
TEST_F(RestServer, APeerIsAnsweredBesideTwoThousandStrangersFrom256Addresses) {
    // Both ends of every connection live in this process: the strangers' 2000 sockets, and one
    // more for each connection the server holds. The soft limit is raised as far as the hard one
    // allows, and the test is skipped if that is not enough.
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_cur < 4096) {
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &files), 0);
    }
    if (files.rlim_cur < 2200) GTEST_SKIP() << "needs room for 2200 open files";
    // Makes only the address that exchange() connects from a peer; the strangers bind to other
    // loopback addresses.
    handler->setPeerCheck([](const QHostAddress& address) { return address == QHostAddress::LocalHost; });
    const auto timed = [&] {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(exchange(post(R"({"honest":1})")), kProcessed);
        return std::chrono::steady_clock::now() - start;
    };
    std::chrono::steady_clock::duration alone{};
    // The slowest of five runs is the measure, so one lucky fast run can't make the bound too
    // tight.
    for (int i = 0; i < 5; ++i) alone = std::max(alone, timed());

    // 256 addresses in 64 networks of four.
    std::vector<std::unique_ptr<RawClient>> strangers;
    for (int i = 0; i < 2000; ++i) {
        // The number k picks the address: k / 4 is the network and 1 + k % 4 the host in it. For i
        // = 263, k is 7, which gives network 1 and host 4. Over 2000 rounds each address opens
        // seven or eight connections and each network about 31.
        const int k = i % 256;
        const std::string from = "127.50." + std::to_string(k / 4) + "." + std::to_string(1 + k % 4);
        strangers.push_back(std::make_unique<RawClient>(port, from.c_str()));
        // Every other one starts a request it never finishes.
        if (i % 2 == 1) strangers.back()->send("POST / HTTP/1.1\r\nHost: node\r\n");
    }
    spinFor(300);
    // Measured while all the strangers' sockets are still held, before any of them is looked at.
    const auto beside = timed();
    // Twice the time alone, with a floor for the timer's granularity; a peer
    // kept waiting would need the strangers' 10 s read limit.
    EXPECT_LE(beside, 2 * alone + std::chrono::milliseconds(20))
        << "alone " << std::chrono::duration_cast<std::chrono::microseconds>(alone).count() << " us, beside "
        << std::chrono::duration_cast<std::chrono::microseconds>(beside).count() << " us";
    std::map<std::string, int> openPerNetwork;
    int open = 0;
    for (int i = 0; i < 2000; ++i)
        if (!strangers[i]->closedByServer()) {
            ++open;
            // Derives the network from the index in the same way as the loop that opened the
            // connections; the two must be changed together.
            ++openPerNetwork["127.50." + std::to_string((i % 256) / 4)];
        }
    const TcpRestHandler::Limits limits;
    // Strangers may fill only what is left after the places reserved for peers.
    EXPECT_LE(open, limits.maxConnections - limits.reservedForPeers);
    for (const auto& [network, count] : openPerNetwork) EXPECT_LE(count, limits.maxConnectionsPerNetwork) << network;
}

TEST(RestNetworks, AnAddressCountsInItsSlash24OrSlash64) {
    EXPECT_EQ(TcpRestHandler::networkKey(QHostAddress("198.51.100.77")), "198.51.100.0/24");
    // An IPv4 address written in IPv6 form counts in its IPv4 network, so the same host can't be
    // counted apart under a second spelling.
    EXPECT_EQ(TcpRestHandler::networkKey(QHostAddress("::ffff:203.0.113.9")), "203.0.113.0/24");
    EXPECT_EQ(TcpRestHandler::networkKey(QHostAddress("2001:db8:1:2:3:4:5:6")), "2001:db8:1:2::/64");
}

TEST_F(RestServer, OneAddressOpensAFewConnectionsPerWindow) {
    TcpRestHandler::Limits limits;
    limits.connectionsPerAddressWindow = 5;
    // Far longer than the test runs, so no connection drops out of the window while it counts.
    limits.addressWindow = std::chrono::minutes(10);
    startWith(limits);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Each client is closed before the next one opens, so it is the number within the window
        // that is tested and not the number open at once.
        RawClient client(port, "127.0.0.4");
        ASSERT_TRUE(client.send(post(R"({"n":1})")));
        EXPECT_EQ(client.readToEnd(), kProcessed);
    }
    RawClient over(port, "127.0.0.4");
    // The result is not checked, because the server may have closed the connection before the
    // bytes go out.
    over.send(post(R"({"n":2})"));
    EXPECT_EQ(over.readToEnd(), "");
    // Tells a refused connection from one that was merely silent until the reading time ran out.
    EXPECT_TRUE(over.closedByServer());
    EXPECT_EQ(seen.size(), 5u);
    // Another address has its own allowance.
    EXPECT_EQ(exchange(post(R"({"n":3})")), kProcessed);
    EXPECT_EQ(seen.size(), 6u);
}

// The read limit runs from accept: bytes that trickle in do not renew it.
TEST_F(RestServer, TricklingBytesDoNotRenewTheReadLimit) {
    TcpRestHandler::Limits limits;
    // The request has 61 bytes and one goes out about every 50 ms, so sending takes some three
    // seconds. A limit counted from accept ends it after about a dozen bytes; one renewed by each
    // byte would not end it at all.
    limits.requestRead = std::chrono::milliseconds(600);
    startWith(limits);
    RawClient slow(port);
    const std::string request = post(R"({"slow":1})");
    bool closed = false;
    // Stops one byte short of the end, so the request can't complete and an answer can't be taken
    // for the close.
    for (std::size_t i = 0; i + 1 < request.size() && !closed; ++i) {
        slow.send(request.substr(i, 1));
        spinFor(50);
        closed = slow.closedByServer();
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(seen.empty());
}
