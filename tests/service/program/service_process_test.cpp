// TarvelVpnService as a program: run in console mode on a socket in a folder
// of the test, with the stand-in core beside it, and documents on ports of
// the test's choosing.

#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/service_pipe_protocol.h"
#include "engine/singbox_named_pipe_client.h"
#include "support/listen_port.h"
#include "support/temp_dir.h"
#include "support/srs_writer.h"
#include "support/vpn_documents.h"

namespace {

using tarvel::vpn::SingBoxNamedPipeClient;
using Clock = std::chrono::steady_clock;

// A file that cannot be opened gives an empty string, not an error, so a test can poll a log or
// output file that the service has not created yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A process's exit status keeps the low 8 bits of the code it exits with:
// 1066 is seen as 42, 1063 as 39.
constexpr int exitStatusOf(int code) { return code & 0xff; }

// Checks the condition every 20 ms and once more after the deadline, so something that came true
// during the last sleep still counts and a zero limit still checks once. The condition runs many
// times until it holds and must bear being repeated; after it returns true it is not called again,
// which exitCode() relies on when its condition reaps the child.
bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// The service program, its standard error and output in files of the test.
class ServiceProcess {
public:
    // Output goes to outputPrefix + ".err" and ".out", which the child truncates, so two processes
    // that are to be told apart need different prefixes. An environment pair with an empty value
    // removes the variable instead of setting it to nothing.
    ServiceProcess(const std::vector<std::string>& arguments, const std::string& outputPrefix,
                   const std::vector<std::pair<std::string, std::string>>& environment = {})
        : m_stderr(outputPrefix + ".err"), m_stdout(outputPrefix + ".out") {
        // The program's path and the argument vector are made before the
        // fork: the child only sets up its files and environment and runs it.
        std::vector<std::string> argv{MIRELK_SERVICE_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        // These are pointers into the strings of argv, so argv must not change or go away between
        // here and execv().
        std::vector<char*> raw;
        for (std::string& argument : argv) raw.push_back(argument.data());
        // execv() finds the end of the arguments by this null pointer.
        raw.push_back(nullptr);
        m_pid = ::fork();
        // The child does not leave this branch: either execv() replaces it or _exit(127) ends it.
        // _exit() skips the destructors and exit handlers copied from the test process, which
        // would otherwise run a second time in the child.
        if (m_pid == 0) {
            // The files are opened after the fork, so the parent may ask for errors() before they
            // exist and then reads an empty string.
            const int err = ::open(m_stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int out = ::open(m_stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, STDERR_FILENO);
            ::dup2(out, STDOUT_FILENO);
            // For example, {"NOTIFY_SOCKET", ""} takes away a value that the test run itself may
            // have inherited, while {"NOTIFY_SOCKET", "notify"} replaces it.
            for (const auto& [name, value] : environment) {
                if (value.empty()) ::unsetenv(name.c_str());
                else ::setenv(name.c_str(), value.c_str(), 1);
            }
            ::execv(raw[0], raw.data());
            ::_exit(127);
        }
    }
    // Ends and reaps a process that a test left running, for instance when an ASSERT returned
    // early. Once m_exit is set the pid has been reaped and the system may give it to another
    // process, so it must not be signalled again.
    ~ServiceProcess() {
        if (m_pid > 0 && !m_exit) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // Two copies would both kill and wait for the same pid.
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    pid_t pid() const { return m_pid; }
    std::string errors() const { return readFile(m_stderr); }
    std::string output() const { return readFile(m_stdout); }
    // Rereads the whole error file at each try, so text written before the call is found too.
    bool waitForError(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        return waitFor([&] { return errors().find(text) != std::string::npos; }, limit);
    }
    // Works in console mode, where log lines are echoed to standard error. A service run with
    // --service and a log file leaves standard error empty; the tests of that mode wait for
    // READY=1 on the notify socket instead.
    bool listening() const { return waitForError("Listening on "); }
    // Call this before exitCode() has collected the process: after that the pid no longer belongs
    // to it.
    void signal(int number) const { ::kill(m_pid, number); }
    // The exit code, or nothing when the process still runs after the limit.
    std::optional<int> exitCode(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        // waitpid() hands out a status once, so the first result is kept and later calls return
        // it.
        if (m_exit) return m_exit;
        int status = 0;
        // With WNOHANG, waitpid() returns 0 while the process runs, and the polling goes on. On a
        // timeout m_exit stays empty, so the caller may ask again and the destructor still kills
        // the process.
        if (!waitFor([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit)) return std::nullopt;
        // Death by a signal is told as 128 plus its number, as a shell does: SIGKILL, 9, gives
        // 137. A service that was killed can therefore not pass for one that exited with 0.
        m_exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_exit;
    }
    // Ends it as a crash would, leaving its socket file behind.
    void killNow() {
        ::kill(m_pid, SIGKILL);
        // Reaps the process, so the next service a test starts meets a dead predecessor and not
        // one still going down.
        exitCode();
    }

private:
    std::string m_stderr;
    std::string m_stdout;
    // Stays -1 until fork() returns. The destructor tests for a value above 0 because kill() with
    // -1 would signal every process the test may reach.
    pid_t m_pid = -1;
    // Empty until the process has been reaped.
    std::optional<int> m_exit;
};

// Makes one attempt and returns a descriptor that the caller must close, or -1. Nothing is sent,
// so a connection opened here stays idle until the test writes to it. The path must be shorter
// than sun_path.
int connectTo(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed structure supplies the null byte after the path.
    std::copy(path.begin(), path.end(), address.sun_path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether something listens on the loopback port.
bool portInUse(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    // Makes a real connection and drops it at once, so the listener sees a client that sends
    // nothing. A refused connection means that the port is free.
    const bool used = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return used;
}

// A configuration for the core, ready to send in a start command. Every object draws its own
// ports, id and keys, so several can run in one service at the same time, and the ports stay
// readable for checks with portInUse(). The ports must be set before the constructor body, which
// writes them into the text; their initialisers see to that.
struct ExitDocument {
    int apiPort = test_support::listen_port();
    int inboundPort = test_support::listen_port();
    std::string text;
    ExitDocument() {
        const test_support::RealityKeys keys = test_support::make_reality_keys();
        text = boost::json::serialize(test_support::exit_document(
            apiPort, test_support::random_hex(16),
            {inboundPort, test_support::random_uuid(), {"", "99"}, "exit.test", keys.privateKey}));
    }
};

// Gives each test its own folder with a socket path and a log path in it. A test starts one or
// more services on these paths, waits for listening(), and then talks to them over the socket and
// reads the log. Services started in the same test share both paths, which the tests of restarts,
// appended logs and competing services build on.
class ServiceTest : public ::testing::Test {
protected:
    // Declared first because the paths below are made from it.
    test_support::TempDir dir;
    std::string socketPath = (dir / "s.sock").string();
    std::string logPath = (dir / "service.log").string();

    // Returns as soon as the process is forked; the caller must wait for listening() before
    // connecting, or for exitCode() where the start is meant to fail.
    std::unique_ptr<ServiceProcess> startService(const std::vector<std::string>& extra = {},
                                                 const std::vector<std::pair<std::string, std::string>>& env = {}) {
        std::vector<std::string> arguments{"--console", "--pipe-name", socketPath, "--log-file", logPath};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // The first run writes run1.err and run1.out, the second run2.err and run2.out, so the
        // errors of two services on the same socket can be read apart.
        auto service = std::make_unique<ServiceProcess>(arguments, (dir / ("run" + std::to_string(++m_runs))).string(), env);
        return service;
    }
    std::string log() const { return readFile(logPath); }

private:
    int m_runs = 0;
};

// Uses the frame functions on a bare connection, not the client class, so that the exact bytes of
// the reply and the closing of the connection can be seen.
TEST_F(ServiceTest, PingByteForByteAndTheFrameLimits) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    std::string error, reply;

    int fd = connectTo(socketPath);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(tarvel::vpn::writePipeMessage(fd, R"({"version":1,"requestId":1,"command":"ping","payload":{}})", error));
    ASSERT_TRUE(tarvel::vpn::readPipeMessage(fd, reply, error)) << error;
    EXPECT_EQ(reply, R"({"version":1,"requestId":1,"ok":true,"payload":{"status":"ok"}})");
    // One exchange per connection: the service closes after its reply.
    char byte = 0;
    // read() blocks until the service closes, then returns 0. A stray byte after the reply would
    // make it 1.
    EXPECT_EQ(::read(fd, &byte, 1), 0);
    ::close(fd);

    // The largest frame is read whole and answered.
    fd = connectTo(socketPath);
    // Spaces are valid JSON whitespace, so the parser gets to the end without finding a value. The
    // reply has no requestId because the request held none to give back.
    ASSERT_TRUE(tarvel::vpn::writePipeMessage(fd, std::string(tarvel::vpn::kMaxPipeMessageSize, ' '), error)) << error;
    ASSERT_TRUE(tarvel::vpn::readPipeMessage(fd, reply, error)) << error;
    EXPECT_EQ(reply, R"({"version":1,"ok":false,"error":{"message":"incomplete JSON"}})");
    ::close(fd);

    // One byte more is refused from the length alone: no reply.
    fd = connectTo(socketPath);
    // These four bytes are the length that stands before each message: 0x01000001 is 16777217, one
    // more than the 16777216 allowed. They read the same in either byte order; it is the length of
    // ten further down that needs the lowest byte first.
    const unsigned char tooLarge[4] = {0x01, 0x00, 0x00, 0x01};
    // Only the length is sent. If the service waited for the body before judging the size, the
    // read below would not fail at once.
    ASSERT_TRUE(tarvel::vpn::writePipeBytes(fd, tooLarge, 4, error));
    EXPECT_FALSE(tarvel::vpn::readPipeMessage(fd, reply, error));
    EXPECT_EQ(error, tarvel::vpn::kPipeClosedReadingText);
    ::close(fd);
    // The log is polled because the client can see the connection close before the line is in the
    // file. The space at the front of the text is the one after the timestamp, so the match begins
    // where the message begins.
    EXPECT_TRUE(waitFor([&] { return log().find(" Pipe message is too large\n") != std::string::npos; },
                        std::chrono::seconds(5)));

    // A client that goes away after the length.
    fd = connectTo(socketPath);
    // Announces ten bytes, lowest byte first, and sends none. Read the other way round it would be
    // 167772160, and the service would call it too large instead of waiting for a body.
    const unsigned char ten[4] = {10, 0, 0, 0};
    ASSERT_TRUE(tarvel::vpn::writePipeBytes(fd, ten, 4, error));
    ::close(fd);
    EXPECT_TRUE(waitFor([&] { return log().find(" Pipe closed while reading message\n") != std::string::npos; },
                        std::chrono::seconds(5)));

    // The service still serves.
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error;
}

// Follows an instance from start to stop through its ports and the log. The ports are checked
// without polling, so the service has to answer a start after the core listens and a stop after
// the core has let go of the port.
TEST_F(ServiceTest, StartsAndStopsInstancesOfTheCore) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    SingBoxNamedPipeClient client(socketPath, 5000);
    const ExitDocument document;
    const auto started = client.start(document.text);
    ASSERT_TRUE(started.ok) << started.error;
    EXPECT_GE(started.instanceId, 0);
    EXPECT_TRUE(portInUse(document.inboundPort));
    EXPECT_TRUE(portInUse(document.apiPort));

    // The core's refusal comes back as the backend's text.
    const auto refused = client.start(R"({"not":"a document"})");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "CreateSingBoxInstance failed");

    const auto stopped = client.stop(started.instanceId);
    EXPECT_TRUE(stopped.ok) << stopped.error;
    EXPECT_FALSE(portInUse(document.inboundPort));
    // Stopping an id that does not exist succeeds and is logged like a real stop, so a client may
    // repeat a stop without harm.
    EXPECT_TRUE(client.stop(12345).ok); // nobody's id
    EXPECT_TRUE(client.stopAll().ok);
    // Read once, without waiting: a command's log line has to be in the file by the time its reply
    // arrives.
    const std::string text = log();
    EXPECT_NE(text.find(" Started sing-box instance " + std::to_string(started.instanceId) + "\n"), std::string::npos);
    EXPECT_NE(text.find(" Stopped sing-box instance 12345\n"), std::string::npos);
    EXPECT_NE(text.find(" Stopped all sing-box instances\n"), std::string::npos);
}

// A child process starts the instance and exits without stopping it; the service must notice that
// and stop the instance itself.
TEST_F(ServiceTest, AnInstanceEndsWhenItsOwnerExits) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    const ExitDocument document;
    // Carries the instance id from the child, whose memory the test cannot see.
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // The client is made in the child because the service ties the instance to the process
        // that asked for it. The log line expected below names the child's pid, not the test's.
        SingBoxNamedPipeClient client(socketPath, 5000);
        const auto started = client.start(document.text);
        // -1 stands for a failed start and is caught by the ASSERT_GE below.
        const int id = started.ok ? started.instanceId : -1;
        ::_exit(::write(report[1], &id, sizeof id) == sizeof id ? 0 : 1);
    }
    ::close(report[1]);
    int id = -1;
    // The parent's copy of the write end is closed by now, so a child that dies without writing
    // gives a read of 0 here and not a wait without end.
    ASSERT_EQ(::read(report[0], &id, sizeof id), static_cast<ssize_t>(sizeof id));
    ::close(report[0]);
    ASSERT_GE(id, 0);
    ::waitpid(child, nullptr, 0);
    // Taken after waitpid(), when the child is certainly gone, so the 2.5 seconds below measure
    // how soon the service notices.
    const auto exited = Clock::now();
    const std::string gone =
        " Owner process " + std::to_string(child) + " is gone; stopping sing-box instance " + std::to_string(id) + "\n";
    EXPECT_TRUE(waitFor([&] { return log().find(gone) != std::string::npos; }, std::chrono::seconds(5))) << log();
    EXPECT_LT(Clock::now() - exited, std::chrono::milliseconds(2500));
    // The line says "stopping", so it may be written before the core has closed the ports; they
    // are polled for that reason.
    EXPECT_TRUE(waitFor([&] { return !portInUse(document.inboundPort) && !portInUse(document.apiPort); },
                        std::chrono::seconds(3)));
}

TEST_F(ServiceTest, ClientsAreServedInParallelAndAnIdleOneIsClosed) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    // Sends nothing. If the service handled one client at a time, the pings below would wait
    // behind this connection.
    const int idle = connectTo(socketPath);
    ASSERT_GE(idle, 0);
    // Taken after connecting, so the time measured at the end is not longer than the connection
    // really lasted.
    const auto connected = Clock::now();
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error;

    // Several at once, each on its own connection.
    std::vector<std::thread> clients;
    // Atomic because eight threads count in it. They hold references to it and to the fixture, so
    // they must be joined before it is read and before the test returns.
    std::atomic<int> answered{0};
    for (int i = 0; i < 8; ++i)
        clients.emplace_back([&] {
            if (SingBoxNamedPipeClient::ping(socketPath, 5000, nullptr)) ++answered;
        });
    for (std::thread& thread : clients) thread.join();
    EXPECT_EQ(answered, 8);

    char byte = 0;
    // Blocks until the service gives up on the silent client; 0 is the end of the stream.
    EXPECT_EQ(::read(idle, &byte, 1), 0); // closed by the service
    const auto held = Clock::now() - connected;
    // Both bounds matter: closing before 9.5 seconds would cut off slow clients, and closing after
    // 15 would let an idle one hold its place too long.
    EXPECT_GE(held, std::chrono::milliseconds(9500));
    EXPECT_LT(held, std::chrono::seconds(15));
    ::close(idle);
    EXPECT_TRUE(waitFor([&] { return log().find("; connection closed\n") != std::string::npos; },
                        std::chrono::seconds(2)));
}

TEST_F(ServiceTest, OneUidIsServedOnItsShareOfConnectionsAtOnce) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    std::vector<int> idle;
    // The share of one uid in the service's 64 connections.
    constexpr int kSharePerUid = 16;
    for (int i = 0; i < kSharePerUid; ++i) idle.push_back(connectTo(socketPath));
    // connectTo() returns -1 on failure. All 16 places must really be taken, or an early answer to
    // the next client would prove nothing.
    ASSERT_EQ(std::count(idle.begin(), idle.end(), -1), 0);
    // The next of the same uid waits until one of its own is done.
    std::atomic<bool> answered{false};
    // Runs in a thread of its own because it is meant to block. Connecting can succeed from the
    // listen backlog before the service accepts, so what is held back is the answer.
    std::thread late([&] { answered = SingBoxNamedPipeClient::ping(socketPath, 2000, nullptr); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(answered);
    ::close(idle.back());
    // Taken off the list so that the loop at the end does not close the same descriptor number
    // twice.
    idle.pop_back();
    // The result is final after the join; reading it earlier could miss an answer still on its
    // way.
    late.join();
    EXPECT_TRUE(answered);
    for (const int fd : idle) ::close(fd);
}

// Another local user holds 64 connections idle: this user's ping is still
// answered at once, from the room left beside that user's share.
TEST_F(ServiceTest, AUserHoldingConnectionsIdleDoesNotStallAnothersPing) {
    // Changing to another uid in the child takes root.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a client of another uid";
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    // The other user is a member of the socket's group (root's here).
    ASSERT_EQ(::chmod(dir.path().c_str(), 0750), 0);
    // Two pipes keep the processes in step: the holder reports on ready how many connections it
    // has, then stays alive until the test closes its end of release.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        // The uid goes last, since the process may no longer change its groups once it has given
        // up root. Group 0 is kept on purpose: it lets this user through the folder and the
        // socket, so its connections count as those of a permitted client.
        if (::setgroups(0, nullptr) != 0 || ::setgid(0) != 0 || ::setuid(65534) != 0) ::_exit(2);
        std::vector<int> held;
        // Connections the service has not accepted yet count here too, because connect() succeeds
        // as soon as they are in the backlog.
        for (int i = 0; i < 64; ++i)
            if (const int fd = connectTo(socketPath); fd >= 0) held.push_back(fd);
        // At most 64, so the count fits in one byte.
        const char count = static_cast<char>(held.size());
        if (::write(ready[1], &count, 1) != 1) ::_exit(1);
        // Waits for the end of the release pipe. The held descriptors stay open until the process
        // exits, which closes them together.
        char byte = 0;
        (void)::read(release[0], &byte, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char held = 0;
    // If the holder failed to change its user, it exits without writing, and the read gives 0
    // instead of 1.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 64);
    // Time for the service to take the holder's connections out of the
    // backlog first, as it would have long before a real user's ping.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto asked = Clock::now();
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error;
    // Far less than the idle limit seen in the test above, so the ping cannot have been answered
    // merely because one of the holder's connections ran out of time.
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(1));
    ::close(release[1]);
    ::close(ready[0]);
    ::waitpid(holder, nullptr, 0);
}

TEST_F(ServiceTest, SigintStopsEveryInstanceAndExitsZero) {
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    SingBoxNamedPipeClient client(socketPath, 5000);
    const ExitDocument first, second;
    ASSERT_TRUE(client.start(first.text).ok);
    ASSERT_TRUE(client.start(second.text).ok);
    service->signal(SIGINT);
    // An empty result, for a process still running after the limit, does not equal 0 either, so
    // this also fails on a shutdown that hangs.
    EXPECT_EQ(service->exitCode(), 0);
    EXPECT_FALSE(portInUse(first.inboundPort));
    EXPECT_FALSE(portInUse(second.inboundPort));
    const std::string text = log();
    EXPECT_NE(text.find(" Named pipe server stopped\n"), std::string::npos);
    // Cuts as many characters from the end of the log as the expected text has, so this must be
    // the last line and not just one of the lines.
    EXPECT_EQ(text.substr(text.size() - std::string(" Tarvel VPN service runtime stopped\n").size()),
              " Tarvel VPN service runtime stopped\n");
    struct stat info {};
    EXPECT_NE(::lstat(socketPath.c_str(), &info), 0); // the socket went with the service

    // Each round starts on the same socket path, so it also needs the service before it to have
    // cleaned up. The process must be listening before the signal, so that the shutdown of a
    // working service is tested.
    for (const int number : {SIGTERM, SIGHUP}) {
        auto again = startService();
        ASSERT_TRUE(again->listening()) << again->errors();
        again->signal(number);
        EXPECT_EQ(again->exitCode(), 0) << number;
    }
}

TEST_F(ServiceTest, LogLinesAreAppendedAcrossRunsAndEchoed) {
    // Both rounds use the same log path but separate output files, which makes it possible to
    // compare the log with the echo of one run.
    for (int run = 0; run < 2; ++run) {
        auto service = startService();
        ASSERT_TRUE(service->listening()) << service->errors();
        service->signal(SIGINT);
        // The first service must be gone before the second starts, since two may not serve one
        // socket, and its last lines are then in the file.
        ASSERT_EQ(service->exitCode(), 0);
        // By now the log also holds the first run's lines, so finding the echo of the second in it
        // shows that the file was appended to and that the lines match exactly.
        if (run == 1) {
            // The echo holds this run's lines, as the file does.
            const std::string echoed = service->errors();
            EXPECT_NE(log().find(echoed), std::string::npos);
            // A timestamp such as "2000-01-01 00:00:00" has 19 characters, and a space follows, so
            // the message of the first line begins at 20. rfind() finds the last occurrence, so
            // the text appears in the echo just this once.
            EXPECT_EQ(echoed.rfind("Tarvel VPN service runtime starting\n"), 20u);
        }
    }
    const std::string text = log();
    const std::regex line(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2} [^\n]*\n)");
    std::size_t lines = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it) ++lines;
    // Every newline must end a line that the pattern matched; a line without a timestamp would
    // leave more newlines than matches.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), lines);
    std::size_t starts = 0;
    for (std::size_t at = text.find("runtime starting"); at != std::string::npos; at = text.find("runtime starting", at + 1))
        ++starts;
    // One from each run: a log truncated at the second start would hold just one.
    EXPECT_EQ(starts, 2u);
    EXPECT_NE(text.find(" Pipe: " + socketPath + "\n"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(::stat(logPath.c_str(), &info), 0);
    // The mask leaves out the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(ServiceTest, ALogPathThatIsALinkIsNotFollowed) {
    const std::string target = (dir / "elsewhere").string();
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // service starts.
    std::ofstream(target) << "kept\n";
    ASSERT_EQ(::symlink(target.c_str(), logPath.c_str()), 0);
    auto service = startService();
    // Failing to open the log does not keep the service from running; its lines still reach
    // standard error.
    ASSERT_TRUE(service->listening()) << service->errors();
    service->signal(SIGINT);
    ASSERT_EQ(service->exitCode(), 0);
    EXPECT_EQ(readFile(target), "kept\n");
    // 40 is ELOOP on Linux, the error open() gives when O_NOFOLLOW meets a symbolic link.
    EXPECT_NE(service->errors().find("open(" + logPath + ") failed. System error 40: "), std::string::npos);
}

TEST_F(ServiceTest, WithoutACoreTheRunEndsWith1066) {
    // Points the service to a library in a folder that does not exist, so loading the core must
    // fail. The error is looked for in the log file, which must therefore be open before the core
    // is loaded.
    auto service = startService({}, {{"TARVEL_VPN_CORE", (dir / "missing" / "libtarvel-vpn-core.so").string()}});
    EXPECT_EQ(service->exitCode(), exitStatusOf(1066));
    EXPECT_NE(log().find(" Fatal error: dlopen("), std::string::npos) << log();
    // A name without a slash would make dlopen() search the system's library folders; here it ends
    // the run with the same code.
    auto relative = startService({}, {{"TARVEL_VPN_CORE", "libtarvel-vpn-core.so"}});
    EXPECT_EQ(relative->exitCode(), exitStatusOf(1066));
}

TEST_F(ServiceTest, OneServicePerSocket) {
    auto first = startService();
    ASSERT_TRUE(first->listening()) << first->errors();
    // Shares the socket and the log with the first service but has its own error file, so the
    // message below is certainly from this one.
    auto second = startService();
    EXPECT_EQ(second->exitCode(), exitStatusOf(1066));
    EXPECT_NE(second->errors().find("Fatal error: Another TarvelVpnService already serves " + socketPath), std::string::npos)
        << second->errors();
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error; // the first one's socket stays

    // A socket left behind by a crash is replaced by the next service.
    first->killNow();
    struct stat info {};
    // Makes sure that the killed service did leave its socket file; without it the third start
    // would be an ordinary one.
    ASSERT_EQ(::lstat(socketPath.c_str(), &info), 0);
    auto third = startService();
    ASSERT_TRUE(third->listening()) << third->errors();
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error;
    third->signal(SIGINT);
    // The service removes its socket on the way out, so the path is free for the ordinary file
    // written next.
    EXPECT_EQ(third->exitCode(), 0);

    // Anything else at the path is left alone.
    std::ofstream(socketPath) << "not a socket";
    auto fourth = startService();
    EXPECT_EQ(fourth->exitCode(), exitStatusOf(1066));
    EXPECT_NE(fourth->errors().find(socketPath + " exists and is not a socket"), std::string::npos);
    // The refused start must not have deleted, truncated or replaced the file.
    EXPECT_EQ(readFile(socketPath), "not a socket");
}

TEST_F(ServiceTest, AFolderOthersMayWriteIsRefused) {
    const std::string open = (dir / "open").string();
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    // mkdir() takes the umask off the mode, so 0777 may become 0755; chmod() sets it exactly.
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    // Built directly and not with startService(), because the socket has to lie in the open folder
    // and not at the fixture's path.
    ServiceProcess service({"--console", "--pipe-name", open + "/s.sock"}, (dir / "open-run").string());
    EXPECT_EQ(service.exitCode(), exitStatusOf(1066));
    EXPECT_NE(service.errors().find("Socket folder " + open + " is writable by others"), std::string::npos);
}

// What a client of another uid meets, run in a child process as that uid.
std::string pingAs(uid_t uid, gid_t gid, const std::string& path, const std::string& command = "ping",
                   const boost::json::object& payload = {}) {
    // The answer comes back through this pipe: "ok", the error message, or an empty string when
    // the child could not change its user and exited without writing.
    int report[2];
    if (::pipe(report) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        // Groups first and the uid last, as the first two calls need the root rights that setuid()
        // gives up.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        // Made after the change of user, so the service meets the new uid and group when it looks
        // at who is connecting.
        SingBoxNamedPipeClient client(path, 1000);
        const SingBoxNamedPipeClient::Response response = client.sendCommand(command, payload);
        const std::string text = response.ok ? "ok" : response.message;
        ::_exit(::write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(report[1]);
    std::string text;
    char buffer[512];
    // Reads until the child's exit closes the last write end. A message longer than the buffer is
    // put together from several reads.
    for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

TEST_F(ServiceTest, OtherUsersAreKeptOutByTheFolderAndByThePeerCheck) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run clients of other uids";
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    struct stat info {};
    ASSERT_EQ(::lstat(socketPath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0660u);

    // The test's folder admits nobody else.
    EXPECT_EQ(pingAs(65534, 65534, socketPath), "connect failed. System error 13: Permission denied");

    // With folder and socket opened to all, the peer check alone refuses.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    // connect() on a Unix socket needs write permission on the socket file as well as access to
    // its folder, so both modes have to be opened.
    ASSERT_EQ(::chmod(socketPath.c_str(), 0666), 0);
    // Closed before a reply; the client may still be writing its request.
    const std::string refused = pingAs(65534, 65534, socketPath);
    EXPECT_TRUE(refused == tarvel::vpn::kPipeClosedReadingText || refused == tarvel::vpn::kPipeClosedWritingText)
        << refused;
    // The text stops before the number because the pid of the child is not known here.
    EXPECT_TRUE(waitFor([&] { return log().find(" Refused a client of uid 65534 (pid ") != std::string::npos; },
                        std::chrono::seconds(3)));

    // A member of the socket's group (root's, as this machine has no
    // tarvel-vpn group) is served, but only for its own instances.
    SingBoxNamedPipeClient rootClient(socketPath, 5000);
    const ExitDocument document;
    const auto started = rootClient.start(document.text);
    ASSERT_TRUE(started.ok) << started.error;
    // The same uid was refused above with group 65534; the group alone makes the difference.
    EXPECT_EQ(pingAs(65534, 0, socketPath), "ok");
    boost::json::object stop{{"instanceId", started.instanceId}};
    EXPECT_EQ(pingAs(65534, 0, socketPath, "stop", stop), "Instance belongs to another user");
    // Succeeds, yet reaches just the caller's own instances, of which there are none; the port
    // check that follows shows root's still running.
    EXPECT_EQ(pingAs(65534, 0, socketPath, "stopAll"), "ok");
    EXPECT_TRUE(portInUse(document.inboundPort));
    EXPECT_TRUE(rootClient.stop(started.instanceId).ok);
}

TEST_F(ServiceTest, AUsersRuleSetsTravelAsOpenFilesFromItsClient) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a client of another uid";
    auto service = startService();
    ASSERT_TRUE(service->listening()) << service->errors();
    // The user's own folder, closed to everyone else; the user reaches the
    // socket through the test's folder.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
    const std::string home = (dir / "home").string();
    ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
    const std::string ruleSet = home + "/geo.srs", fifo = home + "/fifo.srs";
    // Written by root and closed here, then handed to the user by the chown below, since the
    // service goes by who owns the file.
    std::ofstream(ruleSet) << test_support::SrsWriter::list({"geo.test"}, {});
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {home, ruleSet, fifo}) ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);

    // Starts the core as the user, with a rule set at the given path. Each call takes a new
    // document and a new port, so a start that succeeded cannot get in the way of the next.
    const auto start = [&](const std::string& path) {
        boost::json::object document = boost::json::parse(ExitDocument().text).as_object();
        const int port = test_support::listen_port();
        // Replaces the inbound list of the exit document with a single one on loopback, turning it
        // into a configuration such as a local user would send.
        document["inbounds"] = boost::json::array{
            {{"type", "mixed"}, {"tag", "local-in"}, {"listen", "127.0.0.1"}, {"listen_port", port}}};
        document["route"].as_object()["rule_set"] =
            boost::json::array{{{"tag", "geo"}, {"type", "local"}, {"format", "binary"}, {"path", path}}};
        // Group 0 is what gets uid 65534 served at all. The configuration travels as a string
        // inside the payload, not as a nested object.
        return pingAs(65534, 0, socketPath, "start", {{"config", boost::json::serialize(document)}});
    };
    EXPECT_EQ(start(ruleSet), "ok");
    // A FIFO is opened without blocking by the client and refused by the
    // service, which never opens the path itself.
    EXPECT_EQ(start(fifo), "Configuration refused: rule set " + fifo + " is not a regular file of the caller");
    // 2 is ENOENT. The wording differs from the FIFO case because the file already fails to open
    // on the client's side, before there is a descriptor to send.
    EXPECT_EQ(start(home + "/missing.srs"), "Rule set " + home + "/missing.srs cannot be opened: 2: No such file or directory");
    EXPECT_EQ(pingAs(65534, 0, socketPath, "stopAll"), "ok");
}

TEST(ServiceCommandLine, HelpAndConflictingOptions) {
    test_support::TempDir dir;
    {
        // Help wins over the other options: nothing is installed, no service stays running, and
        // the code is 0.
        ServiceProcess help({"--install-service", "--help", "--console"}, (dir / "help").string());
        EXPECT_EQ(help.exitCode(), 0);
        const std::string usage = help.output();
        // rfind() with position 0 can match just at the start, so this tests how the text begins.
        EXPECT_EQ(usage.rfind("TarvelVpnService\n\nUsage:\n  TarvelVpnService --console [--log-file <path>]", 0), 0u);
        EXPECT_NE(usage.find("  --pipe-name <name>    Override the socket"), std::string::npos);
        EXPECT_EQ(usage.back(), '\n');
    }
    {
        ServiceProcess both({"--install-service", "--uninstall-service"}, (dir / "both").string());
        // 87 is below 256, so it comes through the exit status unchanged.
        EXPECT_EQ(both.exitCode(), 87);
        EXPECT_EQ(both.errors(), "Use either --install-service or --uninstall-service, not both.\n");
    }
    {
        // The variable is removed, so the service finds no manager to report to even when the
        // tests themselves run under one.
        ServiceProcess service({"--service"}, (dir / "service").string(), {{"NOTIFY_SOCKET", ""}});
        EXPECT_EQ(service.exitCode(), exitStatusOf(1063));
        EXPECT_EQ(service.errors().rfind("Failed to start service dispatcher: 1063: ", 0), 0u);
    }
}

TEST_F(ServiceTest, UnknownArgumentsAreIgnored) {
    auto service = startService({"--verbose", "--startup"});
    ASSERT_TRUE(service->listening()) << service->errors();
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 1000, &error)) << error;
}


// The service manager's end of $NOTIFY_SOCKET: a datagram socket of the test.
class NotifySocket {
public:
    // Binding creates the socket file, so the object must exist before the service that is to
    // report to it is started.
    explicit NotifySocket(std::string path) : m_path(std::move(path)) {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(m_path.begin(), m_path.end(), address.sun_path);
        ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~NotifySocket() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    NotifySocket(const NotifySocket&) = delete;
    NotifySocket& operator=(const NotifySocket&) = delete;

    const std::string& path() const { return m_path; }
    // The next report, or empty when none came within the limit.
    std::string receive(std::chrono::milliseconds limit = std::chrono::seconds(20)) const {
        pollfd ready{m_fd, POLLIN, 0};
        // Both a timeout, 0, and an error, -1, give an empty report, which fails the comparisons
        // in the tests.
        if (::poll(&ready, 1, static_cast<int>(limit.count())) != 1) return {};
        char buffer[4096];
        // A datagram socket delivers one message per call, so two reports cannot run together and
        // the tests can compare the text exactly. Reports sent earlier wait in the queue.
        const ssize_t got = ::recv(m_fd, buffer, sizeof buffer, 0);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

private:
    std::string m_path;
    int m_fd = -1;
};

// Runs the service as a service manager would, with the test's datagram socket in the place of the
// manager. The service reports READY=1 there when it can be used and STOPPING=1 when it begins to
// go down, and the tests wait for these instead of for listening().
class ServiceModeTest : public ServiceTest {
protected:
    // The base class is built first, so its folder already exists when the socket is bound in it.
    NotifySocket notify{(dir / "notify").string()};

    // The output prefix is fixed, so a test should start one such service at a time.
    std::unique_ptr<ServiceProcess> startUnderManager() {
        return std::make_unique<ServiceProcess>(
            std::vector<std::string>{"--service", "--pipe-name", socketPath, "--log-file", logPath},
            (dir / "managed").string(), std::vector<std::pair<std::string, std::string>>{{"NOTIFY_SOCKET", notify.path()}});
    }
};

TEST_F(ServiceModeTest, ReadyOnceListeningStoppingOnSigtermAndEveryInstanceStopped) {
    auto service = startUnderManager();
    ASSERT_EQ(notify.receive(), "READY=1") << service->errors() << log();
    // Ready means listening: one try is enough.
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 0, &error)) << error;

    SingBoxNamedPipeClient client(socketPath, 5000);
    // The documents are kept until the end because their ports are needed once more after the
    // service has stopped.
    std::vector<std::unique_ptr<ExitDocument>> documents;
    for (int i = 0; i < 10; ++i) {
        documents.push_back(std::make_unique<ExitDocument>());
        const auto started = client.start(documents.back()->text);
        ASSERT_TRUE(started.ok) << started.error << log();
    }
    service->signal(SIGTERM);
    // The report must come before the instances have necessarily been stopped, hence the shorter
    // limit here than for the exit below.
    EXPECT_EQ(notify.receive(std::chrono::seconds(5)), "STOPPING=1");
    // Well inside the unit's TimeoutStopSec=60.
    EXPECT_EQ(service->exitCode(std::chrono::seconds(30)), 0);
    for (const auto& document : documents) EXPECT_FALSE(portInUse(document->inboundPort)) << document->inboundPort;
    const std::string text = log();
    EXPECT_NE(text.find(" Tarvel VPN service runtime stopped\n"), std::string::npos);
    // No echo in service mode, and the process's standard error went to the log.
    EXPECT_EQ(service->errors(), "");
}

TEST_F(ServiceModeTest, WithoutALogFileItsLinesGoToStandardErrorWhichSystemdJournals) {
    ServiceProcess service({"--service", "--pipe-name", socketPath}, (dir / "managed").string(),
                           {{"NOTIFY_SOCKET", notify.path()}});
    ASSERT_EQ(notify.receive(), "READY=1") << service.errors();
    std::string error;
    EXPECT_TRUE(SingBoxNamedPipeClient::ping(socketPath, 0, &error)) << error;
    service.signal(SIGTERM);
    EXPECT_EQ(service.exitCode(), 0);
    // Read after the exit, so that the last line, written while stopping, is there as well.
    const std::string lines = service.errors();
    for (const char* line : {" Tarvel VPN service runtime starting\n", " Listening on ",
                             " Tarvel VPN service runtime stopped\n"})
        EXPECT_NE(lines.find(line), std::string::npos) << line << " in: " << lines;
}

TEST_F(ServiceModeTest, TheStandardStreamsLandInTheLogBetweenItsLines) {
    auto service = startUnderManager();
    ASSERT_EQ(notify.receive(), "READY=1") << service->errors() << log();
    SingBoxNamedPipeClient client(socketPath, 5000);
    const ExitDocument document;
    ASSERT_TRUE(client.start(document.text).ok);
    // The core writes a refused hello to its standard error.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(document.inboundPort));
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // A TLS handshake record begins with the byte 0x16; 'x' is 0x78, so the core cannot take this
    // for a hello.
    const std::string junk(64, 'x');
    ASSERT_EQ(::write(fd, junk.data(), junk.size()), static_cast<ssize_t>(junk.size()));
    ::shutdown(fd, SHUT_WR);
    // The service is stopped only after the core's line is in the log, or the shutdown could
    // overtake it.
    ASSERT_TRUE(waitFor([&] { return log().find("refused a hello") != std::string::npos; }, std::chrono::seconds(10))) << log();
    ::close(fd);
    service->signal(SIGTERM);
    EXPECT_EQ(service->exitCode(), 0);

    const std::string text = log();
    const std::size_t listening = text.find(" Listening on ");
    // The line break in front shows that the core's text starts a line of its own, without the
    // timestamp that the service's lines carry.
    const std::size_t core = text.find("\ntarvel-vpn-core: inbound ");
    const std::size_t stopped = text.find(" Tarvel VPN service runtime stopped\n");
    // Checked before the comparisons: npos is the largest value there is, so a missing line would
    // look as if it came after everything else.
    ASSERT_NE(core, std::string::npos) << text;
    EXPECT_LT(listening, core);
    EXPECT_LT(core, stopped);
    EXPECT_EQ(service->errors(), "");
}

TEST(ServiceCommandLine, ServiceWithoutAUsableNotifySocketEndsWith1063) {
    test_support::TempDir dir;
    // A path that is not absolute is no usable address for the manager, and the service ends as it
    // does without the variable.
    ServiceProcess service({"--service"}, (dir / "relative").string(), {{"NOTIFY_SOCKET", "notify"}});
    EXPECT_EQ(service.exitCode(), exitStatusOf(1063));
    EXPECT_EQ(service.errors(),
              "Failed to start service dispatcher: 1063: The service process could not connect to the service controller.\n");
}

TEST(ServiceCommandLine, InstallingWithoutRootFailsWithItsErrorNumber) {
    test_support::TempDir dir;
    const std::string errors = (dir / "install.err").string();
    // Resolved while this process may still read the build's paths file: the
    // child gives up root before it runs the program.
    const std::string program = MIRELK_SERVICE_PROGRAM;
    const bool root = ::geteuid() == 0;
    // 125 and 126 are the child's own reports and 127 a failed exec; they must differ from 13, the
    // code expected from the program itself.
    constexpr int kOutOfReach = 126;
    const pid_t child = ::fork();
    if (child == 0) {
        // Opened before root is given up, since the test's folder may be closed to uid 65534. The
        // descriptor stays usable after the change of user.
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(err, STDERR_FILENO);
        // When the tests do not run as root there is nothing to give up, and the program runs as
        // the present user.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(125);
        // A build in a folder only root may enter (a clone in a mode-0700
        // temporary folder) cannot be run by uid 65534 at all.
        if (::access(program.c_str(), X_OK) != 0) ::_exit(kOutOfReach);
        ::execl(program.c_str(), program.c_str(), "--install-service", "--start", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                   << "; its errors: " << readFile(errors);
    if (WEXITSTATUS(status) == kOutOfReach) GTEST_SKIP() << program << " is out of reach of uid 65534";
    ASSERT_NE(WEXITSTATUS(status), 125) << "could not give up root";
    // The program exits with the error number itself: EACCES is 13, the same number its message
    // shows.
    EXPECT_EQ(WEXITSTATUS(status), EACCES) << "its errors: " << readFile(errors);
    EXPECT_EQ(readFile(errors), "Managing system services needs root: 13: Permission denied\n");
}

} // namespace
