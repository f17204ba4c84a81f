/*
 * Drives SingBoxNamedPipeClient over Unix sockets in temporary directories, where a scripted
 * FrameServer or a forked process plays the service when one is needed. The tests follow a request
 * along its path: finding the socket, connecting with or without retries, checking who serves it,
 * sending the JSON and judging the reply by its ok flag. The later ones replace the service behind
 * one living client, to show that an instance belongs to the run that started it and not merely to
 * a socket path. Forked processes report over pipes when they are ready, and the other side must
 * wait for that byte before it goes on.
 */
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/service_pipe_protocol.h"
#include "engine/singbox_named_pipe_client.h"
#include "support/frame_server.h"
#include "support/temp_dir.h"

namespace {

using tarvel::vpn::SingBoxNamedPipeClient;
using Clock = std::chrono::steady_clock;

// Throws on text that is not JSON or not an object, which fails the calling test.
boost::json::object parsed(const std::string& text) { return boost::json::parse(text).as_object(); }

TEST(PipeClient, NoServiceMeansUnavailableAfterTheTimeOut) {
    test_support::TempDir dir;
    const std::string path = (dir / "none.sock").string();
    std::string error;
    const auto begun = Clock::now();
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(path, 250, &error));
    const auto took = Clock::now() - begun;
    // The lower bound shows that the client kept trying for its 250 ms, less 10 ms of slack for
    // the clocks; the upper one that it stopped soon after.
    EXPECT_GE(took, std::chrono::milliseconds(240));
    EXPECT_LT(took, std::chrono::milliseconds(1500));
    // Only the start of the text is compared: 2 is ENOENT, and the system's own wording follows
    // it.
    EXPECT_EQ(error.rfind("VPN service pipe is unavailable: 2: ", 0), 0u) << error;
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(path, 50, nullptr)); // no error pointer: still false
}

TEST(PipeClient, TimeOutZeroStillTriesOnce) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    std::string error;
    const auto begun = Clock::now();
    // With no time to wait, the missing socket must be reported by the first attempt, well inside
    // 100 ms.
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(path, 0, &error));
    EXPECT_LT(Clock::now() - begun, std::chrono::milliseconds(100));
    EXPECT_EQ(error.rfind("VPN service pipe is unavailable: 2: ", 0), 0u) << error;

    // The second half shows that the single attempt is a real one: with a listener on the same
    // path, a time-out of 0 is enough for a whole ping.
    test_support::FrameServer server(path, [](const std::string&) {
        return std::optional<std::string>(R"({"version":1,"requestId":1,"ok":true,"payload":{"status":"ok"}})");
    });
    ASSERT_TRUE(server.listening());
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(path, 0, &error)) << error;
}

TEST(PipeClient, ASocketFileWithoutListenerIsRetriedAsRefused) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    { test_support::FrameServer gone(path, [](const std::string&) { return std::nullopt; }); }
    std::string error;
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(path, 120, &error));
    // 111 is ECONNREFUSED: the ended server's file is still there, but nothing listens behind it.
    // A removed file would give 2 instead.
    EXPECT_EQ(error.rfind("VPN service pipe is unavailable: 111: ", 0), 0u) << error;
}

// A stop finds nothing to stop where no service listens, so it does not wait
// out the connect time-out (30 s here) as a start does.
TEST(PipeClient, StopsDoNotWaitForAServiceThatIsNotThere) {
    // Both ways a service can be absent: connect reports ENOENT (2) without a file and
    // ECONNREFUSED (111) with a stale one, and a stop must give up early on either.
    struct Case {
        const char* name;
        bool socketFileLeft; // by a service that has ended
        const char* error;
    } cases[] = {{"no socket file", false, "VPN service pipe is unavailable: 2: "},
                 {"a socket file nobody listens on", true, "VPN service pipe is unavailable: 111: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string path = (dir / "s.sock").string();
        if (c.socketFileLeft) {
            test_support::FrameServer gone(path, [](const std::string&) { return std::nullopt; });
        }
        // The 30 s time-out is far above the 10 s bound, so a stop that retried until its time-out
        // would be caught even on a slow machine.
        SingBoxNamedPipeClient client(path, 30000);
        auto begun = Clock::now();
        const auto stopped = client.stop(4);
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds(10));
        EXPECT_FALSE(stopped.ok);
        EXPECT_EQ(stopped.error.rfind(c.error, 0), 0u) << stopped.error;
        begun = Clock::now();
        const auto all = client.stopAll();
        EXPECT_LT(Clock::now() - begun, std::chrono::seconds(10));
        EXPECT_FALSE(all.ok);
        EXPECT_EQ(all.error.rfind(c.error, 0), 0u) << all.error;

        // A start still waits for a service that may be coming up.
        SingBoxNamedPipeClient starter(path, 300);
        begun = Clock::now();
        const auto started = starter.start("{}");
        // The starter has 300 ms, and a start that returned before about 290 ms would have given
        // up on a service still coming up.
        EXPECT_GE(Clock::now() - begun, std::chrono::milliseconds(290));
        EXPECT_FALSE(started.ok);
        EXPECT_EQ(started.error.rfind(c.error, 0), 0u) << started.error;
    }
}

// A service that is there but whose accept queue is full is waited for: the
// stop reaches it once it accepts again.
TEST(PipeClient, AStopWaitsForABusyService) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    // Set by the test to let the server's handler go; atomic because the handler reads it while
    // the test's thread writes it.
    std::atomic<bool> release{false};
    test_support::FrameServer server(path, [&](const std::string& request) -> std::optional<std::string> {
        // The first request keeps the server from accepting until released.
        if (request.find(R"("command":"hold")") != std::string::npos)
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return R"({"ok":true})";
    });
    ASSERT_TRUE(server.listening());
    // The hold request needs a thread of its own, since its sender waits for a reply while the
    // handler is kept busy.
    std::thread holder([&] { SingBoxNamedPipeClient(path, 1000).sendCommand("hold", {}); });
    // The server records a request before its handler has finished, so this poll can see the hold
    // while it is in progress. Filling the queue before then would race with a server that still
    // accepts; the 20 s limit keeps a lost request from hanging the test.
    const auto limit = Clock::now() + std::chrono::seconds(20);
    while (server.requests().empty() && Clock::now() < limit) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.requests().size(), 1u);

    // Connections nobody accepts fill the queue until connect says EAGAIN.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(path.begin(), path.end(), address.sun_path);
    // These descriptors stay open to keep their places in the accept queue; they are closed once
    // the stop has been seen waiting.
    std::vector<int> queued;
    int refusal = 0;
    // The cap ends the loop if the queue never fills; refusal then stays 0 and the check for
    // EAGAIN fails.
    while (queued.size() < 1000) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        // A Unix stream connect succeeds as soon as it is queued, without an accept, so a busy
        // server still takes connections up to its backlog.
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            queued.push_back(fd);
            continue;
        }
        // Saved before close, which may overwrite errno.
        refusal = errno;
        ::close(fd);
        break;
    }
    // EAGAIN means a listener with a full queue, unlike ECONNREFUSED, which means no listener. The
    // client must tell the two apart: it waits on the first and gives up on the second.
    EXPECT_EQ(refusal, EAGAIN);

    // Runs on another thread, because the stop can finish only after this one has freed the
    // server.
    auto stopping = std::async(std::launch::async, [&] { return SingBoxNamedPipeClient(path, 30000).stopAll(); });
    // A time-out of this wait is the wanted result: after 300 ms the stop is still trying.
    EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout)
        << "the stop gave up on a busy service";
    // Closed before the release, so that the server reads end of file from these connections and
    // is not held up by them. They carry no request and so are not counted below.
    for (const int fd : queued) ::close(fd);
    release = true;
    const auto result = stopping.get();
    holder.join();
    EXPECT_TRUE(result.ok) << result.error;
    const std::vector<std::string> requests = server.requests();
    // The hold and the one stopAll: the attempts made while the queue was full left no request
    // behind.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(parsed(requests[1]).at("command"), "stopAll");
}

TEST(PipeClient, OtherConnectErrorsFailAtOnce) {
    test_support::TempDir dir;
    // A plain file used as a directory in the path makes connect fail with ENOTDIR (20), which no
    // amount of waiting would cure.
    const std::string notASocket = (dir / "plain").string();
    ::close(::open(notASocket.c_str(), O_CREAT | O_WRONLY, 0600));
    std::string error;
    const auto begun = Clock::now();
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(notASocket + "/s.sock", 2000, &error));
    // A client that retried this error would use up its 2000 ms; the bound of 500 ms tells the two
    // apart.
    EXPECT_LT(Clock::now() - begun, std::chrono::milliseconds(500));
    EXPECT_EQ(error, "connect failed. System error 20: Not a directory");
}

TEST(PipeClient, RepliesAreReadByTheirOkFlag) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    std::string reply;
    // The handler captures reply by reference, so one server serves the whole table: each row sets
    // the text before its requests are sent.
    test_support::FrameServer server(path, [&](const std::string&) { return std::optional<std::string>(reply); });
    ASSERT_TRUE(server.listening());
    struct Case {
        std::string reply;
        bool ok;
        std::string message;
        int instanceId;
    };
    // The rules behind the rows: ok must be a boolean, so "yes" counts as missing. An error may be
    // a string or an object with a message; an empty message or another type falls back to a
    // general text. An instance id that is absent or not a number becomes -1 and does not spoil an
    // ok reply. 4294967297 is 2^32 + 1, and its low 32 bits give 1.
    for (const Case& c : {
             Case{R"({"ok":"yes"})", false, "Service response misses ok flag", -1},
             Case{R"({"version":1})", false, "Service response misses ok flag", -1},
             Case{R"({"ok":false,"error":"boom"})", false, "boom", -1},
             Case{R"({"ok":false,"error":{"message":"Start command misses config"}})", false,
                  "Start command misses config", -1},
             Case{R"({"ok":false,"error":{}})", false, "Service returned an error", -1},
             Case{R"({"ok":false,"error":{"message":""}})", false, "Service returned an error", -1},
             Case{R"({"ok":false,"error":5})", false, "Service returned an error", -1},
             Case{R"({"ok":false})", false, "Service returned an error", -1},
             Case{R"([true])", false, "Service response is not an object", -1},
             Case{R"(not json)", false, "syntax error", -1},
             Case{R"({"ok":true})", true, "", -1},
             Case{R"({"ok":true,"payload":{"instanceId":"4"}})", true, "", -1},
             Case{R"({"ok":true,"payload":{"instanceId":4}})", true, "", 4},
             Case{R"({"ok":true,"payload":{"instanceId":4294967297}})", true, "", 1},
             Case{R"({"ok":true,"payload":[4]})", true, "", -1},
         }) {
        reply = c.reply;
        SingBoxNamedPipeClient client(path, 1000);
        const SingBoxNamedPipeClient::Response response = client.sendCommand("start", {});
        // Delivered says that a reply came back, not that it was usable: it holds even for the row
        // that is not JSON.
        EXPECT_TRUE(response.delivered) << c.reply;
        EXPECT_EQ(response.ok, c.ok) << c.reply;
        EXPECT_EQ(response.message, c.message) << c.reply;
        EXPECT_EQ(response.instanceId, c.instanceId) << c.reply;
        const auto started = client.start("{}");
        EXPECT_EQ(started.ok, c.ok) << c.reply;
        EXPECT_EQ(started.error, c.message) << c.reply;
        // A failed start reports -1 whatever the reply held, so a caller cannot take an id from
        // it.
        EXPECT_EQ(started.instanceId, c.ok ? c.instanceId : -1) << c.reply;
        // The stops judge a reply by the same rules as a start, each row giving the same ok flag
        // and error text.
        EXPECT_EQ(client.stop(3).ok, c.ok) << c.reply;
        EXPECT_EQ(client.stopAll().error, c.message) << c.reply;
    }
}

TEST(PipeClient, RequestsCarryIdsInOrderAlsoAfterAFailure) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    int served = 0;
    // No answer here makes the server end the connection, which the client reports as a pipe
    // closed while reading.
    test_support::FrameServer server(path, [&](const std::string&) -> std::optional<std::string> {
        // The second request is read and left unanswered.
        if (++served == 2) return std::nullopt;
        return R"({"ok":true,"payload":{"instanceId":9}})";
    });
    ASSERT_TRUE(server.listening());
    SingBoxNamedPipeClient client(path, 1000);
    EXPECT_TRUE(client.start("{\"a\":\"ü\"}").ok);
    const auto stopped = client.stop(9);
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.error, tarvel::vpn::kPipeClosedReadingText);
    // The same client works on after the failure: a lost reply costs one request, not the client.
    EXPECT_TRUE(client.stopAll().ok);

    const std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    const boost::json::object first = parsed(requests[0]);
    // Ids start at 1 and are used up even by a request that gets no answer: the stop below takes
    // 2, and the stopAll after it 3.
    EXPECT_EQ(first.at("requestId"), 1);
    EXPECT_EQ(first.at("version"), 1);
    EXPECT_EQ(first.at("command"), "start");
    // The config travels as a string inside the payload, not as nested JSON, so its text, the
    // non-ASCII letter included, must arrive unchanged.
    EXPECT_EQ(first.at("payload").at("config"), "{\"a\":\"ü\"}");
    EXPECT_EQ(first.at("payload").at("ownerProcessId"), static_cast<std::uint64_t>(::getpid()));
    // Compared as whole text, which also fixes the order of the keys and the absence of spaces.
    EXPECT_EQ(requests[1], R"({"version":1,"requestId":2,"command":"stop","payload":{"instanceId":9}})");
    EXPECT_EQ(requests[2], R"({"version":1,"requestId":3,"command":"stopAll","payload":{}})");
}

TEST(PipeClient, AServiceThatDoesNotAnswerTimesOut) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    test_support::FrameServer server(path, [](const std::string&) -> std::optional<std::string> {
        // Longer than the client's wait for a reply, but not by much: a client that waited past
        // 5.6 s would see the connection close and report another error.
        std::this_thread::sleep_for(std::chrono::milliseconds(5600));
        return std::nullopt;
    });
    ASSERT_TRUE(server.listening());
    std::string error;
    const auto begun = Clock::now();
    EXPECT_FALSE(SingBoxNamedPipeClient::ping(path, 250, &error));
    // The time-out passed to ping covers only the connect. The wait for the reply is separate: 250
    // ms were given here, yet at least 4.9 s must pass.
    EXPECT_GE(Clock::now() - begun, std::chrono::milliseconds(4900));
    EXPECT_EQ(error, "VPN service did not answer");
}

TEST(PipeClient, EmptyNameFollowsTarvelVpnPipe) {
    test_support::TempDir dir;
    // An empty name takes the path from the environment variable or, with that unset, the default
    // one. The order of the steps matters, since the variable is shared by the whole process and
    // must be gone before the default is checked.
    const std::string path = (dir / "env.sock").string();
    ::setenv("TARVEL_VPN_PIPE", path.c_str(), 1);
    EXPECT_EQ(SingBoxNamedPipeClient("", 0).socketPath(), path);
    EXPECT_EQ(tarvel::vpn::makeNamedPipeClient("")->socketPath(), path);
    // A name that is given wins over the variable, which is still set here: the part after the
    // pipe prefix becomes the file name under /run/tarvel-vpn.
    EXPECT_EQ(SingBoxNamedPipeClient(R"(\\.\pipe\Other)", 0).socketPath(), "/run/tarvel-vpn/Other.sock");
    ::setenv("TARVEL_VPN_PIPE", "relative.sock", 1);
    std::string error;
    // A relative path is refused with a message that names the variable, rather than being looked
    // up from the working directory.
    EXPECT_FALSE(SingBoxNamedPipeClient::ping("", 0, &error));
    EXPECT_EQ(error, "TARVEL_VPN_PIPE must be an absolute path: relative.sock");
    ::unsetenv("TARVEL_VPN_PIPE");
    EXPECT_EQ(SingBoxNamedPipeClient("", 0).socketPath(), "/run/tarvel-vpn/TarvelVpnService.sock");
    // 201 characters do not fit sun_path, which holds 108 bytes on Linux, so the length must be
    // checked before the path is copied there.
    EXPECT_FALSE(SingBoxNamedPipeClient::ping("/" + std::string(200, 'x'), 0, &error));
    EXPECT_EQ(error.rfind("Socket path is too long: ", 0), 0u);
}

// A service started again on the same socket answers pings, but holds none
// of the instances the one before started: those were started by another run,
// and their ids, which the new run numbers afresh, are not sent to it.
TEST(PipeClient, OnlyTheRunThatStartedAnInstanceAnswersForIt) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    // One client outlives both runs, so whatever it keeps from the first is put to the test
    // against the second.
    SingBoxNamedPipeClient client(path, 1000);
    std::int64_t first = 0;
    {
        test_support::FrameServer server(path, [](const std::string&) {
            return std::optional<std::string>(R"({"ok":true,"payload":{"instanceId":1}})");
        });
        ASSERT_TRUE(server.listening());
        const auto started = client.start("{}");
        ASSERT_TRUE(started.ok) << started.error;
        first = started.serviceRun;
        // FrameServer serves from within the test's process, so the peer's pid is the test's own.
        EXPECT_EQ(first, ::getpid()) << "the run is the process that serves the socket";
        EXPECT_EQ(client.serviceAnswers(first, 1000), true);
    }
    EXPECT_EQ(client.serviceAnswers(first, 100), false) << "no service at all";

    // The next run: another process, listening on the same path.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Another FrameServer in this process would carry the same pid and pass for the same run; a
    // fork gives the second run a pid of its own.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::unlink(path.c_str());
        // The old socket file is unlinked first, because bind fails on a path that already exists.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        // The byte is written only after listen has succeeded, so the parent cannot connect too
        // early. On a failure the child exits, its end of the pipe closes and the parent reads
        // nothing.
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0 || ::write(ready[1], "r", 1) != 1)
            ::_exit(3);
        // Serves one request per connection until the parent kills it; there is no other regular
        // way out.
        for (;;) {
            const int connection = ::accept(listener, nullptr, nullptr);
            if (connection < 0) ::_exit(4);
            // The pipe protocol's own functions do the framing, so the client meets a peer that
            // speaks its format.
            std::string request;
            std::string error;
            // A stop that reaches this run is told apart by its answer.
            if (tarvel::vpn::readPipeMessage(connection, request, error))
                tarvel::vpn::writePipeMessage(connection,
                                              request.find("\"stop\"") != std::string::npos
                                                  ? R"({"ok":false,"error":"the new run was asked to stop"})"
                                                  : R"({"ok":true,"payload":{"instanceId":1}})",
                                              error);
            ::close(connection);
        }
    }
    ASSERT_GT(child, 0);
    ::close(ready[1]);
    char byte = 0;
    // False when the child died before it listened. The checks below still run, so that the child
    // is killed and reaped before the test fails on this flag.
    const bool listening = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    struct Case {
        const char* what;
        std::int64_t run;
        bool answers;
    };
    // Run 0 accepts whichever service answers; any other value must match the pid now serving the
    // socket. The old run therefore gets false although a service is there.
    for (const Case& c : {Case{"the run that started the instance", first, false}, Case{"any run", 0, true},
                          Case{"the new run", child, true}})
        EXPECT_EQ(client.serviceAnswers(c.run, 1000), listening && c.answers) << c.what;
    const auto again = client.start("{}");
    EXPECT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.serviceRun, child);
    // Both runs numbered their instance 1, so the id alone would stop the wrong one. The stop
    // succeeds without being sent, with an error text that tells why; had it been sent, the
    // child's refusal would have come back.
    const auto oldStop = client.stopInRun(1, first);
    EXPECT_TRUE(oldStop.ok) << "the old run's instance ended with it";
    EXPECT_NE(oldStop.error.find("started again"), std::string::npos) << oldStop.error;
    // With the matching run the same id is sent, and the child's refusal proves that it arrived.
    const auto newStop = client.stopInRun(1, child);
    EXPECT_FALSE(newStop.ok) << "a stop of the new run's own instance reaches it";
    EXPECT_NE(newStop.error.find("asked to stop"), std::string::npos) << newStop.error;
    ::kill(child, SIGKILL);
    // Reaped here so that no child is left behind, whatever the last check says.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(listening);
}

// The client's side of the case below, in its own pid namespace: 0 when
// every check holds, else the number of the first that failed. It tells
// the case when it has started its instance and waits for the service's
// restart.
int clientOutOfSight(const std::string& path, int tell, int hear) {
    SingBoxNamedPipeClient client(path, 1000);
    const auto started = client.start("{}");
    // The codes from 10 up mark the client's checks; the case keeps 2 to 4 and 77 for trouble in
    // setting up the namespace.
    if (!started.ok) return 10;
    // No pid names the service here: its socket file does.
    if (started.serviceRun >= 0) return 11;
    if (client.serviceAnswers(started.serviceRun, 1000) != true) return 12;
    // The value must be steady while the same socket file is in place, or an instance would seem
    // lost at the next request.
    if (client.start("{}").serviceRun != started.serviceRun) return 13;
    char byte = 'r';
    // Tells the case that the first run's checks are done, then blocks until the service has been
    // replaced. If the case closes its end instead, the read returns 0 and the check fails rather
    // than hangs.
    if (::write(tell, &byte, 1) != 1 || ::read(hear, &byte, 1) != 1) return 14;
    if (client.serviceAnswers(started.serviceRun, 1000) != false) return 15;
    const auto again = client.start("{}");
    // The new socket file must yield another value, still negative, since the service's pid
    // remains out of sight.
    if (!again.ok || again.serviceRun >= 0 || again.serviceRun == started.serviceRun) return 16;
    const auto oldStop = client.stopInRun(1, started.serviceRun);
    if (!oldStop.ok || oldStop.error.find("started again") == std::string::npos) return 17;
    const auto newStop = client.stopInRun(1, again.serviceRun);
    if (newStop.ok || newStop.error.find("asked to stop") == std::string::npos) return 18;
    return 0;
}

// A service in a pid namespace the client cannot see is named by no pid in
// the socket's credentials. Its socket file, which each run binds afresh,
// tells the runs apart: a service started again holds none of the instances
// of the one before, and the old run's stop is not sent to the new one.
TEST(PipeClient, AServiceOutOfTheClientsPidNamespaceIsToldApartByItsSocketFile) {
    test_support::TempDir dir;
    const std::string path = (dir / "s.sock").string();
    // The quotes around stop matter: they keep the search from matching "stopAll". Both runs use
    // this script and hand out id 1, so only the run can tell their instances apart.
    const auto script = [](const std::string& request) {
        return std::optional<std::string>(request.find("\"stop\"") != std::string::npos
                                              ? R"({"ok":false,"error":"the new run was asked to stop"})"
                                              : R"({"ok":true,"payload":{"instanceId":1}})");
    };
    // Held by pointer so that it can be ended and built again on the same path while the client
    // lives on.
    auto server = std::make_unique<test_support::FrameServer>(path, script);
    ASSERT_TRUE(server->listening());
    // One pipe for each direction: toCase says that the client is ready for the restart, toClient
    // that the restart is done.
    int toCase[2], toClient[2];
    ASSERT_EQ(::pipe(toCase), 0);
    ASSERT_EQ(::pipe(toClient), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(toCase[0]);
        ::close(toClient[1]);
        // The client in a pid namespace of its own (its first process):
        // the service's process lies outside it.
        if (::unshare(CLONE_NEWPID) != 0) ::_exit(77);
        // unshare with CLONE_NEWPID leaves the caller in its old namespace and moves only its
        // later children, so a second fork is needed to put the client inside.
        const pid_t inner = ::fork();
        if (inner < 0) ::_exit(2);
        if (inner == 0) ::_exit(clientOutOfSight(path, toCase[1], toClient[0]));
        // The process in between passes the client's exit code on to the test, and gives 4 if a
        // signal ended the client.
        int status = 0;
        if (::waitpid(inner, &status, 0) != inner) ::_exit(3);
        ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 4);
    }
    ASSERT_GT(child, 0);
    ::close(toCase[1]);
    ::close(toClient[0]);
    char byte = 0;
    // If the client ends early, for instance with 77, no writer is left, the read returns 0 and
    // the restart is skipped instead of waited for.
    if (::read(toCase[0], &byte, 1) == 1) {
        // The service starts again on the same path, a new process's socket
        // (a restart takes longer than a tick of the file clock).
        server.reset();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        server = std::make_unique<test_support::FrameServer>(path, script);
        EXPECT_TRUE(server->listening());
        EXPECT_EQ(::write(toClient[1], "g", 1), 1);
    }
    ::close(toCase[0]);
    ::close(toClient[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Tested before the code is compared with 0, so that a missing right to create the namespace
    // skips the test and does not fail it.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "needs a pid namespace of its own (root)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the client's check that failed";
}

// A server of another uid is not trusted, and learns nothing of the request.
TEST(PipeClient, AServerOfAnotherUidIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a server as another uid";
    test_support::TempDir dir;
    // The child gives up root before it binds, so the directory must be writable for other users.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = (dir / "squat.sock").string();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        // The group goes first: once the uid has been given up, the process may no longer change
        // its gid.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 4) != 0)
            ::_exit(3);
        // Written after listen, so the parent's connect finds the socket in place.
        if (::write(ready[1], "r", 1) != 1) ::_exit(4);
        // The connection itself succeeds, so the refusal has to come from the client's look at the
        // peer's uid, before it writes anything.
        const int client = ::accept(listener, nullptr, nullptr);
        char byte = 0;
        // Exit 0 only when the client closed without sending a byte.
        ::_exit(client >= 0 && ::read(client, &byte, 1) == 0 ? 0 : 5);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    SingBoxNamedPipeClient client(path, 1000);
    const auto started = client.start("{\"private_key\":\"secret\"}");
    EXPECT_FALSE(started.ok);
    // The uid in the text is the one the child switched to, as the kernel reports it for the
    // socket's peer.
    EXPECT_EQ(started.error, "VPN service is not trusted: uid 65534");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    // The child's side of the proof: exit code 0 means it read end of file and not the first byte
    // of the config.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
