/*
 * Drives the service's request handling directly with JSON texts and compares the replies, the
 * calls that reach the backend and the record of who owns which instance. Most tests need no
 * socket: they call handleRequest with a made-up caller and a backend that records calls or
 * returns queued results. Backends that throw or hold a start cover failures and the time while an
 * instance is coming up. The checks on risky documents run only as root, since they apply to a
 * root service serving another user. The last tests use real child processes, and one runs the
 * server loop to see instances end with their owners.
 */
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/file_descriptor.h"
#include "engine/service_pipe_protocol.h"
#include "owner_process.h"
#include "singbox_named_pipe_server.h"
#include "support/recording_backend.h"
#include "support/temp_dir.h"

namespace {

using tarvel::vpn::OwnerProcess;
using tarvel::vpn::SingBoxBackend;
using tarvel::vpn::SingBoxNamedPipeServer;
using Caller = SingBoxNamedPipeServer::Caller;

// Both start and stop throw, so the test can tell that an exception becomes an error reply instead
// of leaving handleRequest.
class ThrowingBackend final : public SingBoxBackend {
public:
    StartResult start(const std::string&) override { throw std::runtime_error("core went away"); }
    Result stop(int) override { throw std::runtime_error("stop threw"); }
    Result stopAll() override { return {true, ""}; }
};

// The server is declared last because its log callback uses the mutex and the lines: they exist
// before it is built and outlive it when the fixture goes. The callback holds this, so the fixture
// has to stay where it was made.
struct Fixture {
    std::shared_ptr<test_support::RecordingBackend> backend = std::make_shared<test_support::RecordingBackend>();
    std::mutex mutex;
    std::vector<std::string> lines;
    SingBoxNamedPipeServer server{"", backend, [this](const std::string& line) {
                                      std::lock_guard lock(mutex);
                                      lines.push_back(line);
                                  }};

    std::string ask(const std::string& text, const Caller& caller = {}) { return server.handleRequest(text, caller); }
    // Returns a copy made under the lock, so a caller can walk through it while the server adds
    // further lines.
    std::vector<std::string> log() {
        std::lock_guard lock(mutex);
        return lines;
    }
    // Looks for a whole line, not a part of one.
    bool logged(const std::string& line) {
        for (const std::string& entry : log())
            if (entry == line) return true;
        return false;
    }
};

TEST(RequestHandling, EmptyNameMeansTheDefaultPipe) {
    Fixture f;
    EXPECT_EQ(f.server.pipeName(), R"(\\.\pipe\TarvelVpnService)");
    SingBoxNamedPipeServer named("/tmp/x.sock", f.backend, {});
    EXPECT_EQ(named.pipeName(), "/tmp/x.sock");
}

TEST(RequestHandling, EveryMalformedRequestGetsItsReply) {
    Fixture f;
    // The queued results are used up in order by the requests that reach the backend, so the order
    // of the rows below matters: the first valid start gets the empty message, the second the
    // text, and likewise for the two stops. A new row that passes the checks needs its own result
    // here, at the matching place.
    f.backend->queueStart({false, -1, ""});
    f.backend->queueStart({false, -7, "CreateSingBoxInstance failed"});
    f.backend->queueStop({false, ""});
    f.backend->queueStop({false, "StopSingBoxInstance failed. Result: 3"});
    f.backend->queueStopAll({false, ""});
    struct Case {
        std::string request;
        std::string reply;
    };
    // The shared beginning of the error replies; a row adds the message and the closing braces.
    // The first three rows don't use it, because without a request object there is no id to echo.
    const std::string err = R"({"version":1,"requestId":5,"ok":false,"error":{"message":")";
    for (const Case& c : {
             // Two rules show in the rows. An instance id must be a whole number that isn't
             // negative: "3" is a string, 3.0 a floating-point value, and -2 is below zero, so all
             // three count as missing. And when the backend fails without a message the service
             // puts in its own, such as "Failed to stop sing-box", while a message that did come
             // is passed on unchanged.
             Case{"not json", R"({"version":1,"ok":false,"error":{"message":"syntax error"}})"},
             Case{"", R"({"version":1,"ok":false,"error":{"message":"incomplete JSON"}})"},
             Case{R"([{"requestId":5}])", R"({"version":1,"ok":false,"error":{"message":"Request is not an object"}})"},
             Case{R"({"requestId":5})", err + R"(Request command is missing"}})"},
             Case{R"({"requestId":5,"command":7})", err + R"(Request command is missing"}})"},
             Case{R"({"requestId":5,"command":""})", err + R"(Request command is missing"}})"},
             Case{R"({"requestId":5,"command":"Start"})", err + R"(Unknown command: Start"}})"},
             Case{R"({"requestId":5,"command":"start","payload":[1]})", err + R"(Start command misses config"}})"},
             Case{R"({"requestId":5,"command":"start"})", err + R"(Start command misses config"}})"},
             Case{R"({"requestId":5,"command":"start","payload":{"config":""}})",
                  err + R"(Start command misses config"}})"},
             Case{R"({"requestId":5,"command":"start","payload":{"config":{}}})",
                  err + R"(Start command misses config"}})"},
             Case{R"({"requestId":5,"command":"start","payload":{"config":"{}"}})",
                  err + R"(Failed to start sing-box"}})"},
             Case{R"({"requestId":5,"command":"start","payload":{"config":"{}"}})",
                  err + R"(CreateSingBoxInstance failed"}})"},
             Case{R"({"requestId":5,"command":"stop","payload":{"instanceId":"3"}})",
                  err + R"(Stop command misses instance id"}})"},
             Case{R"({"requestId":5,"command":"stop","payload":{"instanceId":3.0}})",
                  err + R"(Stop command misses instance id"}})"},
             Case{R"({"requestId":5,"command":"stop","payload":{"instanceId":-2}})",
                  err + R"(Stop command misses instance id"}})"},
             Case{R"({"requestId":5,"command":"stop"})", err + R"(Stop command misses instance id"}})"},
             Case{R"({"requestId":5,"command":"stop","payload":{"instanceId":3}})", err + R"(Failed to stop sing-box"}})"},
             Case{R"({"requestId":5,"command":"stop","payload":{"instanceId":3}})",
                  err + R"(StopSingBoxInstance failed. Result: 3"}})"},
             Case{R"({"requestId":5,"command":"stopAll"})", err + R"(Failed to stop sing-box instances"}})"},
         }) {
        EXPECT_EQ(f.ask(c.request), c.reply) << c.request;
    }
    // Only the requests that passed their checks reached the backend.
    EXPECT_EQ(f.backend->calls(), (std::vector<std::string>{"start", "start", "stop 3", "stop 3", "stopAll"}));
    // A start that failed must not leave an owner behind, even though the backend returned ids
    // with the failures.
    EXPECT_TRUE(f.server.owners().empty());
}

TEST(RequestHandling, RequestIdIsEchoedWhateverItsType) {
    Fixture f;
    // These are raw JSON texts put into the request without further quoting, so the reply has to
    // hold the same value and type. The payload [1] isn't an object, which doesn't matter to ping.
    for (const std::string id : {"5", R"("five")", R"({"a":[1,2]})", "-3", "null", "true"}) {
        const std::string reply = f.ask(R"({"requestId":)" + id + R"(,"command":"ping","payload":[1]})");
        EXPECT_EQ(reply, R"({"version":1,"requestId":)" + id + R"(,"ok":true,"payload":{"status":"ok"}})");
    }
    // Without an id the reply leaves the member out; this differs from an id of null, which comes
    // back as null.
    EXPECT_EQ(f.ask(R"({"command":"ping","payload":{"x":1}})"), R"({"version":1,"ok":true,"payload":{"status":"ok"}})");
    EXPECT_TRUE(f.backend->calls().empty());
}

TEST(RequestHandling, ThePingOfANewClientByteForByte) {
    Fixture f;
    EXPECT_EQ(f.ask(R"({"version":1,"requestId":1,"command":"ping","payload":{}})"),
              R"({"version":1,"requestId":1,"ok":true,"payload":{"status":"ok"}})");
}

TEST(RequestHandling, ExceptionsWhileACommandRunsAreAnswered) {
    auto backend = std::make_shared<ThrowingBackend>();
    SingBoxNamedPipeServer server("", backend, {});
    // The id has been read before the command runs, so the reply to a failed command still carries
    // it, along with the text of the exception.
    EXPECT_EQ(server.handleRequest(R"({"requestId":2,"command":"start","payload":{"config":"{}"}})", {}),
              R"({"version":1,"requestId":2,"ok":false,"error":{"message":"core went away"}})");
    EXPECT_EQ(server.handleRequest(R"({"requestId":3,"command":"stop","payload":{"instanceId":1}})", {}),
              R"({"version":1,"requestId":3,"ok":false,"error":{"message":"stop threw"}})");
}

TEST(RequestHandling, TheFourCommands) {
    Fixture f;
    // The values are the uid, the pid and the handle on the process. Without a handle the caller
    // is known by its numbers alone.
    const Caller me{0, ::getpid(), nullptr};
    // The document travels as a string inside the request, so its quotes are escaped here; the
    // backend must get it with the escapes removed, as the next check shows.
    EXPECT_EQ(f.ask(R"({"requestId":1,"command":"start","payload":{"config":"{\"a\":1}","ownerProcessId":4242}})", me),
              R"({"version":1,"requestId":1,"ok":true,"payload":{"instanceId":1}})");
    EXPECT_EQ(f.backend->configs().at(0), R"({"a":1})");
    ASSERT_EQ(f.server.owners().size(), 1u);
    // The owner is the connection's peer; the request's own field is ignored.
    EXPECT_EQ(f.server.owners().at(1).pid, ::getpid());
    EXPECT_TRUE(f.logged("Started sing-box instance 1"));

    EXPECT_EQ(f.ask(R"({"requestId":2,"command":"stop","payload":{"instanceId":1}})", me),
              R"({"version":1,"requestId":2,"ok":true,"payload":{}})");
    EXPECT_TRUE(f.server.owners().empty());
    EXPECT_TRUE(f.logged("Stopped sing-box instance 1"));

    // Stopping an id nobody started succeeds, as the backend says.
    EXPECT_EQ(f.ask(R"({"requestId":3,"command":"stop","payload":{"instanceId":77}})", me),
              R"({"version":1,"requestId":3,"ok":true,"payload":{}})");
    EXPECT_TRUE(f.logged("Stopped sing-box instance 77"));

    // Starts another instance so that stopAll has an owner to forget; the one started first is
    // already gone.
    f.ask(R"({"command":"start","payload":{"config":"{}"}})", me);
    EXPECT_EQ(f.ask(R"({"requestId":4,"command":"stopAll","payload":{}})", me),
              R"({"version":1,"requestId":4,"ok":true,"payload":{}})");
    EXPECT_TRUE(f.server.owners().empty());
    EXPECT_TRUE(f.logged("Stopped all sing-box instances"));
    // For root, stopAll is one call to the backend, not a stop for each instance. An ordinary
    // user's stopAll works differently, as the next test shows.
    EXPECT_EQ(f.backend->calls(), (std::vector<std::string>{"start", "stop 1", "stop 77", "start", "stopAll"}));
}

TEST(RequestHandling, ACallerReachesOnlyItsOwnInstances) {
    Fixture f;
    // Two ordinary users and root, with different uids and pids, so that ownership can be told
    // apart by uid.
    const Caller alice{1000, 11, nullptr}, bob{2000, 22, nullptr}, root{0, 33, nullptr};
    // Returns the id from the reply, so the test doesn't depend on how the backend numbers its
    // instances.
    const auto start = [&](const Caller& caller) {
        const boost::json::value reply =
            boost::json::parse(f.ask(R"({"command":"start","payload":{"config":"{}"}})", caller));
        return static_cast<int>(reply.at("payload").at("instanceId").as_int64());
    };
    const int a1 = start(alice), a2 = start(alice), b1 = start(bob), r1 = start(root);
    EXPECT_EQ(f.server.owners().at(a1).uid, 1000u);
    EXPECT_EQ(f.server.owners().at(b1).uid, 2000u);
    // Drops the four starts from the record, so that an empty list below proves the refused stops
    // never reached the backend.
    f.backend->clearCalls();

    const auto stop = [&](int id, const Caller& caller) {
        return f.ask(R"({"command":"stop","payload":{"instanceId":)" + std::to_string(id) + "}}", caller);
    };
    EXPECT_EQ(stop(b1, alice), R"({"version":1,"ok":false,"error":{"message":"Instance belongs to another user"}})");
    // Root's instances are closed to other users just as those of another ordinary user are.
    EXPECT_EQ(stop(r1, alice), R"({"version":1,"ok":false,"error":{"message":"Instance belongs to another user"}})");
    EXPECT_TRUE(f.backend->calls().empty());

    // Alice's stopAll ends her two instances only.
    f.backend->queueStop({true, ""});
    // The results go to a1 and a2 in that order: a1 stops, a2 reports "busy". One failure makes
    // the whole reply an error, yet the loop has gone through both instances, and only the one
    // that really stopped is forgotten.
    f.backend->queueStop({false, "busy"});
    EXPECT_EQ(f.ask(R"({"command":"stopAll"})", alice), R"({"version":1,"ok":false,"error":{"message":"busy"}})");
    EXPECT_EQ(f.backend->calls(), (std::vector<std::string>{"stop " + std::to_string(a1), "stop " + std::to_string(a2)}));
    EXPECT_FALSE(f.server.owners().contains(a1));
    EXPECT_TRUE(f.server.owners().contains(a2)); // its stop failed: still hers
    // No results are queued any more, so this second try at a2 succeeds.
    EXPECT_EQ(f.ask(R"({"command":"stopAll"})", alice), R"({"version":1,"ok":true,"payload":{}})");
    EXPECT_TRUE(f.logged("Stopped all sing-box instances of uid 1000"));
    // Bob's and root's instances are left, untouched by Alice's two requests.
    EXPECT_EQ(f.server.owners().size(), 2u);

    // Root reaches everything; a failed stopAll forgets nobody.
    EXPECT_EQ(stop(b1, root), R"({"version":1,"ok":true,"payload":{}})");
    f.backend->queueStopAll({false, ""});
    EXPECT_EQ(f.ask(R"({"command":"stopAll"})", root),
              R"({"version":1,"ok":false,"error":{"message":"Failed to stop sing-box instances"}})");
    // Bob's instance was stopped just before, so the one entry left is root's own, kept because
    // the stopAll failed.
    EXPECT_EQ(f.server.owners().size(), 1u);
    EXPECT_EQ(f.ask(R"({"command":"stopAll"})", root), R"({"version":1,"ok":true,"payload":{}})");
    EXPECT_TRUE(f.server.owners().empty());
}

TEST(RequestHandling, RootServiceRefusesRiskyDocumentsOfOtherUsers) {
    // Apart from the refusals themselves, handing files to uid 1000 with chown needs root as well.
    if (::geteuid() != 0) GTEST_SKIP() << "the refusals apply to a service running as root";
    test_support::TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    // Four files, one property apart: a regular file of the caller, a regular file of root, a link
    // to root's file, and a fifo that belongs to the caller but isn't a regular file.
    const std::string own = (dir / "own.srs").string(), roots = (dir / "root.srs").string(),
                      link = (dir / "link.srs").string(), fifo = (dir / "fifo.srs").string();
    std::ofstream(own) << "SRS\x01";
    std::ofstream(roots) << "SRS\x01";
    ASSERT_EQ(::chown(own.c_str(), 1000, 1000), 0);
    ASSERT_EQ(::symlink(roots.c_str(), link.c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::chown(fifo.c_str(), 1000, 1000), 0);

    // Builds a whole start request. The log section comes as JSON text so that a row can add an
    // output file, and an empty rule set path leaves the route out altogether. The document is
    // serialized twice in effect: once by itself, then as a string within the request.
    const auto document = [](const std::string& controller, const std::string& log, const std::string& ruleSet) {
        boost::json::object doc;
        doc["experimental"] = {{"clash_api", {{"external_controller", controller}, {"secret", "s"}}}};
        doc["log"] = boost::json::parse(log);
        if (!ruleSet.empty())
            doc["route"] = {{"rule_set", boost::json::array{{{"tag", "t"}, {"type", "local"}, {"path", ruleSet}}}}};
        boost::json::object request{{"command", "start"}, {"payload", {{"config", boost::json::serialize(doc)}}}};
        return boost::json::serialize(request);
    };
    // As the client opens it: the file the request carries for its rule set.
    const auto opened = [](const std::string& path) {
        // O_NONBLOCK matters for the fifo: opening one for reading with no writer would otherwise
        // block the test. The link is followed, so what gets opened is root's file behind it.
        return std::make_shared<tarvel::vpn::FileDescriptor>(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    };
    struct Case {
        std::string request;
        std::string file;    // opened and passed with the request; empty: none
        std::string refusal; // empty: started
    };
    Fixture f;
    const Caller root{0, 45, nullptr};
    const std::string notOwn = " is not a regular file of the caller";
    for (const Case& c : {
             // A row names one path in the document and may open a different file. With own in the
             // document and root's file open, the request is refused because of the file that is
             // open, although the message quotes the path from the document. The last two rows
             // cover a mismatch in number: a rule set without a file, and a file without a rule
             // set.
             Case{document("127.0.0.1:9090", "{}", own), own, ""},
             // The open file counts, not the path: the service never opens it.
             Case{document("127.0.0.1:9090", "{}", (dir / "gone.srs").string()), own, ""},
             Case{document("0.0.0.0:9090", "{}", ""), "", "Configuration refused: the statistics API must listen on 127.0.0.1"},
             Case{document("127.0.0.1:9090", R"({"output":"/etc/cron.d/x"})", ""), "",
                  "Configuration refused: a log output file is not allowed"},
             Case{document("127.0.0.1:9090", "{}", "/etc/shadow"), "/etc/shadow",
                  "Configuration refused: rule set /etc/shadow" + notOwn},
             Case{document("127.0.0.1:9090", "{}", roots), roots, "Configuration refused: rule set " + roots + notOwn},
             Case{document("127.0.0.1:9090", "{}", link), link, "Configuration refused: rule set " + link + notOwn},
             Case{document("127.0.0.1:9090", "{}", own), roots, "Configuration refused: rule set " + own + notOwn},
             Case{document("127.0.0.1:9090", "{}", fifo), fifo, "Configuration refused: rule set " + fifo + notOwn},
             Case{document("127.0.0.1:9090", "{}", dir.path().string()), dir.path().string(),
                  "Configuration refused: rule set " + dir.path().string() + notOwn},
             Case{document("127.0.0.1:9090", "{}", own), "",
                  "Configuration refused: rule set " + own + " came without its open file"},
             Case{document("127.0.0.1:9090", "{}", ""), own,
                  "Configuration refused: more files came than the document has rule sets"},
         }) {
        // Owns the descriptor for the whole row. The list of files holds only its number, so it
        // has to stay open until the checks on the reply are done.
        const auto file = c.file.empty() ? nullptr : opened(c.file);
        if (file) {
            ASSERT_TRUE(file->valid()) << c.file;
        }
        const Caller user{1000, 44, nullptr};
        std::vector<int> files;
        if (file) files.push_back(file->get());
        // Root's request at the end of the previous row reached the backend; without this its call
        // would make a refused row look as if it had started.
        f.backend->clearCalls();
        const boost::json::object reply = boost::json::parse(f.server.handleRequest(c.request, user, files)).as_object();
        if (c.refusal.empty()) {
            ASSERT_TRUE(reply.at("ok").as_bool()) << c.request;
            // The core reads the open file the request brought.
            const std::string config = f.backend->configs().back();
            // The path in the document is replaced by one that names the open descriptor:
            // descriptor 9 becomes "/proc/self/fd/9". The core then reads the file that was
            // checked, even if the original path has since come to mean something else. The
            // closing quote in the search keeps 9 from matching 91.
            EXPECT_NE(config.find("\"path\":\"/proc/self/fd/" + std::to_string(file->get()) + "\""), std::string::npos)
                << config;
        } else {
            EXPECT_EQ(reply.at("error").at("message"), c.refusal.c_str()) << c.request;
            EXPECT_TRUE(f.backend->calls().empty());
        }
        // Root asks for itself: nothing is refused.
        EXPECT_TRUE(boost::json::parse(f.ask(c.request, root)).at("ok").as_bool()) << c.request;
    }
}

TEST(RequestHandling, RootServiceKeepsProxiesOnLoopbackAndTunnelsOnTheirPorts) {
    if (::geteuid() != 0) GTEST_SKIP() << "the refusals apply to a service running as root";
    // The statistics API is given the loopback address and a secret, so the inbound is the only
    // part that can cause a refusal.
    const auto document = [](const std::string& inbound) {
        boost::json::object doc;
        doc["experimental"] = {{"clash_api", {{"external_controller", "127.0.0.1:52900"}, {"secret", "s"}}}};
        // Parsed from text instead of built from fields, which lets a row put in something that
        // isn't an object at all, such as [1].
        doc["inbounds"] = boost::json::array{boost::json::parse(inbound)};
        boost::json::object request{{"command", "start"}, {"payload", {{"config", boost::json::serialize(doc)}}}};
        return boost::json::serialize(request);
    };
    // One refusal for each kind of fault, so a row also shows which rule applied, not just that
    // the request was turned down.
    const std::string proxy = "Configuration refused: a proxy inbound must listen on the loopback address";
    const std::string tunnel = "Configuration refused: a tunnel inbound must listen on a tunnel port";
    const std::string odd = "Configuration refused: an inbound is not an object with a type";
    struct Case {
        std::string inbound;
        std::string refusal; // empty: started
    };
    Fixture f;
    const Caller user{1000, 44, nullptr}, root{0, 45, nullptr};
    for (const Case& c : {
             Case{R"({"type":"mixed","tag":"m","listen":"127.0.0.1","listen_port":2080})", ""},
             Case{R"({"type":"mixed","tag":"m","listen":"::1","listen_port":2080})", ""},
             Case{R"({"type":"mixed","tag":"m","listen":"0.0.0.0","listen_port":80})", proxy},
             Case{R"({"type":"mixed","tag":"m","listen":"::","listen_port":2080})", proxy},
             Case{R"({"type":"mixed","tag":"m","listen_port":2080})", proxy},
             Case{R"({"type":"mixed","tag":"m","listen":"192.0.2.2","listen_port":2080})", proxy},
             Case{R"({"type":"mixed","tag":"m","listen":"127.0.0.1 ","listen_port":2080})", proxy},
             Case{R"({"type":"socks","tag":"s","listen":"0.0.0.0","listen_port":1080})", proxy},
             Case{R"({"type":"http","tag":"h","listen":"0.0.0.0","listen_port":8080})", proxy},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":51800})", ""},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":51899})", ""},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":51900})", ""},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":51901})", ""},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":51902})", tunnel},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":80})", tunnel},
             Case{R"({"type":"vless","tag":"v","listen":"::","listen_port":"51800"})", tunnel},
             Case{R"({"type":"vless","tag":"v","listen":"::"})", tunnel},
             Case{R"({"type":"tun","tag":"t","interface_name":"tarvel0"})", ""},
             Case{R"({"type":"direct","tag":"d","listen":"0.0.0.0","listen_port":53})", proxy},
             Case{R"({"tag":"x"})", odd},
             Case{R"([1])", odd},
         }) {
        const std::string request = document(c.inbound);
        const boost::json::object reply = boost::json::parse(f.ask(request, user)).as_object();
        if (c.refusal.empty()) {
            EXPECT_TRUE(reply.at("ok").as_bool()) << c.inbound << " " << boost::json::serialize(reply);
        } else {
            EXPECT_EQ(reply.at("error").at("message"), c.refusal.c_str()) << c.inbound;
        }
        // The same request from root must start, including the rows that were refused for the
        // user.
        EXPECT_TRUE(boost::json::parse(f.ask(request, root)).at("ok").as_bool()) << c.inbound;
    }
}

TEST(RequestHandling, AReplyTooLargeForAFrameBecomesAnError) {
    Fixture f;
    // The message alone is already one byte over the limit, so no frame could carry the reply
    // whatever surrounds it.
    const std::size_t tooLarge = tarvel::vpn::kMaxPipeMessageSize + 1;
    f.backend->queueStart({false, -1, std::string(tooLarge, 'x')});
    const std::string reply = f.ask(R"({"requestId":5,"command":"start","payload":{"config":"{}"}})");
    // The replacement is short and still has the id, so the client can match it to its request.
    EXPECT_EQ(reply, R"({"version":1,"requestId":5,"ok":false,"error":{"message":"The reply would be too large"}})");
    // An id that fills the request frame leaves no room for it in the reply:
    // the reply goes without it.
    const std::string head = R"({"command":"start","payload":{"config":"{}"},"requestId":")";
    // The 2 stands for the closing quote and brace added below, which makes the request exactly as
    // large as a frame may be. The id needs no escaping, as it is made of plain letters.
    const std::string id(tarvel::vpn::kMaxPipeMessageSize - head.size() - 2, 'a');
    f.backend->queueStart({false, -1, "failed"});
    const std::string request = head + id + R"("})";
    ASSERT_EQ(request.size(), tarvel::vpn::kMaxPipeMessageSize);
    // The request has 60 bytes around the id, the reply with "failed" would have 68, so it is 8
    // bytes over the limit. The error that replaces it would need 90 with the id, which doesn't
    // fit either, so the id is dropped.
    EXPECT_EQ(f.ask(request), R"({"version":1,"ok":false,"error":{"message":"The reply would be too large"}})");
}

// A core whose start holds, once the instance exists, until the test lets it
// go on, and then comes up or not.
class SlowStartBackend final : public SingBoxBackend {
public:
    // Passes an empty callback, which is why startNotifying tests it before the call.
    StartResult start(const std::string& config) override { return startNotifying(config, {}); }
    StartResult startNotifying(const std::string&, const CreatedCallback& created) override {
        // The callback runs before m_created is set. Once waitCreated returns, the server has
        // therefore been told of instance 7, and the test can look at the owners without a race.
        if (created) created(7);
        std::unique_lock lock(m_mutex);
        m_created = true;
        m_changed.notify_all();
        // The start stays here with its id already reported but no result returned, which is the
        // state the test wants to look into.
        m_changed.wait(lock, [this] { return m_release; });
        // The failure returns the id as well, so the server can't tell from the id alone whether
        // the instance is up.
        return m_comesUp ? StartResult{true, 7, ""} : StartResult{false, 7, "sing-box did not come up. State: 3"};
    }
    Result stop(int) override { return {true, ""}; }
    Result stopAll() override { return {true, ""}; }

    // Waits on a flag, not just a notification, so it returns at once if the instance was created
    // before the call.
    void waitCreated() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_created; });
    }
    void release(bool comesUp) {
        std::lock_guard lock(m_mutex);
        m_release = true;
        // Written together with m_release under the lock, so the woken start sees the outcome that
        // belongs to its release.
        m_comesUp = comesUp;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_created = false; // guarded by m_mutex
    bool m_release = false; // guarded by m_mutex
    bool m_comesUp = false; // guarded by m_mutex
};

TEST(RequestHandling, AStartingInstanceBelongsToItsStarterBeforeItIsUp) {
    // Runs both endings, as the ownership made early must stay after a success and go after a
    // failure.
    for (const bool comesUp : {true, false}) {
        SCOPED_TRACE(comesUp ? "comes up" : "fails");
        const auto backend = std::make_shared<SlowStartBackend>();
        SingBoxNamedPipeServer server("", backend, {});
        const Caller starter{1000, 44, nullptr}, other{1001, 45, nullptr};
        std::string reply;
        // The start blocks inside the backend, so it needs a thread of its own while this one asks
        // the server.
        std::thread starting([&] {
            reply = server.handleRequest(R"({"command":"start","payload":{"config":"{}"}})", starter);
        });
        backend->waitCreated();
        // The start hasn't returned yet, so this entry can only come from the callback.
        ASSERT_EQ(server.owners().count(7), 1u);
        EXPECT_EQ(server.owners().at(7).uid, 1000u);
        // Answered while the start is still held: a stop must not have to wait for a start in
        // progress, or this call would never return, since the release comes after it.
        EXPECT_EQ(server.handleRequest(R"({"command":"stop","payload":{"instanceId":7}})", other),
                  R"({"version":1,"ok":false,"error":{"message":"Instance belongs to another user"}})");
        backend->release(comesUp);
        starting.join();
        // The reply is written by the other thread; reading it is sound only after the join above.
        EXPECT_EQ(boost::json::parse(reply).at("ok").as_bool(), comesUp) << reply;
        // A failed start takes back the ownership recorded early, so no entry is left for an
        // instance that didn't come up.
        EXPECT_EQ(server.owners().count(7), comesUp ? 1u : 0u);
    }
}

// Makes a child that does nothing until a signal arrives, to play the owner of an instance. The
// child leaves with _exit, so it doesn't run the exit handlers it has inherited from the test
// process. The caller has to kill it and reap it.
pid_t sleeper() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::pause();
        ::_exit(0);
    }
    return child;
}

// Checks every 20 ms until the limit, and once more at the end in case the condition came true
// during the last sleep.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

TEST(OwnerWatch, AnInstanceEndsWithItsOwner) {
    // The server in this process needs a socket folder of its own.
    test_support::TempDir folder;
    auto backend = std::make_shared<test_support::RecordingBackend>();
    // The log callback is called from the server's thread as well as from this one, so the lines
    // need a lock.
    std::mutex mutex;
    std::vector<std::string> lines;
    SingBoxNamedPipeServer server((folder / "s.sock").string(), backend, [&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    std::atomic<bool> stop{false};
    // The owners are watched from within run(), so the loop has to be going for an instance to end
    // with its process.
    std::thread running([&] { server.run(stop); });

    // Two owners, of which only the first is killed; the second shows that the watch leaves other
    // instances alone.
    const pid_t owner = sleeper(), other = sleeper();
    const Caller ownerCaller{0, owner, OwnerProcess::ofPid(owner)};
    const Caller otherCaller{0, other, OwnerProcess::ofPid(other)};
    ASSERT_TRUE(ownerCaller.process->pinned());
    // The order gives the ids: instance 1 belongs to the process that will be killed, instance 2
    // to the one that lives on.
    server.handleRequest(R"({"command":"start","payload":{"config":"{}"}})", ownerCaller);
    server.handleRequest(R"({"command":"start","payload":{"config":"{}"}})", otherCaller);
    // The first stop fails: the entry stays and the next cycle tries again.
    backend->queueStop({false, "busy"});
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    // The line is written on each attempt. With the first stop failing and the second succeeding,
    // both this line and the call "stop 1" must appear exactly twice.
    const std::string gone = "Owner process " + std::to_string(owner) + " is gone; stopping sing-box instance 1";
    // The entry goes only after a stop that succeeded, so once it is missing both attempts are
    // over and the counts below are final.
    EXPECT_TRUE(waitFor([&] { return !server.owners().contains(1); }, std::chrono::milliseconds(4000)));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), gone), 2);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Stopping sing-box instance 1 failed: busy"), lines.end());
    }
    const std::vector<std::string> calls = backend->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop 1"), 2);
    EXPECT_TRUE(server.owners().contains(2)); // its owner lives
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "stop 2"), 0);

    const auto stopAsked = std::chrono::steady_clock::now();
    stop = true;
    running.join();
    // The loop must notice the stop flag soon and not sleep through it; the clock starts just
    // before the flag is set.
    EXPECT_LT(std::chrono::steady_clock::now() - stopAsked, std::chrono::milliseconds(1500));
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
}

TEST(OwnerProcess, AProcessIsGoneOnceItEnds) {
    const pid_t child = sleeper();
    const auto process = OwnerProcess::ofPid(child);
    // Made while the child is certainly alive, so the handle refers to this very process.
    EXPECT_TRUE(process->pinned());
    // Without this check, a gone() that is true from the beginning would pass the rest of the
    // test.
    EXPECT_FALSE(process->gone());
    ::kill(child, SIGKILL);
    // Ended but not yet reaped already counts as gone.
    EXPECT_TRUE(waitFor([&] { return process->gone(); }, std::chrono::milliseconds(2000)));
    ::waitpid(child, nullptr, 0);
    // Once reaped, the pid is free for another process to take; the answer for the ended one has
    // to stay the same.
    EXPECT_TRUE(process->gone());
}

} // namespace
