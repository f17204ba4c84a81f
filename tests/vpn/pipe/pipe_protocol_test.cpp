/*
 * Runs the length-prefixed messages of the service pipe over real Unix stream socket pairs, then
 * checks the helpers that build requests, parse JSON, word system errors and map pipe names to
 * socket paths. In the socket tests one end writes, through writePipeMessage or as raw bytes, and
 * the other end reads, so wrong lengths and cut frames can be put on the wire by hand. Every such
 * test makes its own pair. The one thing shared beyond a test is the process environment, which
 * the path test sets and then removes.
 */
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "engine/service_pipe_protocol.h"

namespace {

using namespace tarvel::vpn;

struct SocketPair {
    // EXPECT_EQ, because ASSERT_EQ returns from its function and does not compile in a
    // constructor. After a failure the test still runs on.
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0); }
    ~SocketPair() {
        closeEnd(0);
        closeEnd(1);
    }
    // Setting the slot to -1 lets a test close an end early: the destructor then skips it instead
    // of closing a number that may already belong to another descriptor.
    void closeEnd(int end) {
        if (fds[end] >= 0) ::close(fds[end]);
        fds[end] = -1;
    }
    int fds[2] = {-1, -1};
};

// Little-endian, low byte first: 10 becomes 0a 00 00 00 and 258 becomes 02 01 00 00. The braces
// build the string from four chars, so zero bytes are kept.
std::string lengthBytes(std::uint32_t size) {
    return {static_cast<char>(size & 0xff), static_cast<char>((size >> 8) & 0xff),
            static_cast<char>((size >> 16) & 0xff), static_cast<char>((size >> 24) & 0xff)};
}

// A failed ASSERT_EQ here leaves only this helper; the calling test goes on.
void sendRaw(int fd, const std::string& bytes) {
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

TEST(PipeProtocol, FrameRoundTripCarriesTheUtf8ByteCount) {
    SocketPair pair;
    const std::string body = R"({"config":"Grüße, 東京"})";
    std::string error;
    ASSERT_TRUE(writePipeMessage(pair.fds[0], body, error)) << error;
    char length[4];
    // MSG_PEEK leaves the four bytes queued, so readPipeMessage below still finds the whole frame.
    ASSERT_EQ(::recv(pair.fds[1], length, 4, MSG_PEEK), 4);
    // The two low bytes are enough for a body this short. The casts to unsigned char stop a byte
    // of 0x80 or more from being sign-extended where char is signed.
    const std::uint32_t announced = static_cast<unsigned char>(length[0]) |
                                    (static_cast<std::uint32_t>(static_cast<unsigned char>(length[1])) << 8);
    EXPECT_EQ(announced, body.size());
    std::size_t characters = 0;
    // Counts the bytes that do not continue a UTF-8 character (10xxxxxx). This body has 22
    // characters in 28 bytes, so a writer that announced characters would cut it short.
    for (const char byte : body) characters += (static_cast<unsigned char>(byte) & 0xc0) != 0x80 ? 1 : 0;
    EXPECT_GT(announced, characters);
    std::string read;
    ASSERT_TRUE(readPipeMessage(pair.fds[1], read, error)) << error;
    EXPECT_EQ(read, body);
}

TEST(PipeProtocol, EmptyBodyIsAFrame) {
    SocketPair pair;
    // The old text in read proves that an empty frame clears the output rather than leaving it
    // alone.
    std::string error, read = "left over";
    ASSERT_TRUE(writePipeMessage(pair.fds[0], "", error));
    ASSERT_TRUE(readPipeMessage(pair.fds[1], read, error)) << error;
    EXPECT_TRUE(read.empty());
}

TEST(PipeProtocol, LargestFrameIsReadInFull) {
    SocketPair pair;
    const std::string body(kMaxPipeMessageSize, 'x');
    std::string writeError;
    bool written = false;
    // Writes from a second thread because a blocking write of a frame larger than the socket
    // buffer waits for the reader; on one thread it would never return.
    std::thread writer([&] { written = writePipeMessage(pair.fds[0], body, writeError); });
    std::string read, error;
    const bool ok = readPipeMessage(pair.fds[1], read, error);
    // Join comes before the ASSERTs: a failing ASSERT returns from the test, and destroying a
    // thread not yet joined ends the process. It also makes written and writeError ready to read.
    writer.join();
    ASSERT_TRUE(written) << writeError;
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(read.size(), body.size());
}

TEST(PipeProtocol, OversizedFrameIsRefusedBeforeAnyBodyByte) {
    SocketPair pair;
    sendRaw(pair.fds[0], lengthBytes(kMaxPipeMessageSize + 1) + "B");
    std::string read, error;
    EXPECT_FALSE(readPipeMessage(pair.fds[1], read, error));
    EXPECT_EQ(error, kPipeTooLargeText);
    EXPECT_TRUE(read.empty());
    char next = 0;
    // The body byte is still queued, so the reader took the four length bytes and nothing more.
    // MSG_DONTWAIT turns a missing byte into a failure instead of a hang.
    EXPECT_EQ(::recv(pair.fds[1], &next, 1, MSG_DONTWAIT), 1);
    EXPECT_EQ(next, 'B');
}

TEST(PipeProtocol, OversizedBodyIsNotWritten) {
    SocketPair pair;
    std::string error;
    EXPECT_FALSE(writePipeMessage(pair.fds[0], std::string(kMaxPipeMessageSize + 1, 'x'), error));
    EXPECT_EQ(error, kPipeTooLargeText);
    char byte = 0;
    // Nothing was sent, not even the length. EAGAIN means open but empty; a closed peer would give
    // 0.
    EXPECT_EQ(::recv(pair.fds[1], &byte, 1, MSG_DONTWAIT), -1);
    EXPECT_EQ(errno, EAGAIN);
}

TEST(PipeProtocol, PeerClosingEndsTheRead) {
    struct Case {
        const char* what;
        std::string sent;
    };
    // The explicit size 2 keeps the zero byte, at which a string made from the bare literal would
    // stop. All four cuts must give the same error text.
    for (const Case& c : {Case{"after the length", lengthBytes(10)}, Case{"inside the length", std::string("\x05\x00", 2)},
                          Case{"inside the body", lengthBytes(10) + "abc"}, Case{"before anything", ""}}) {
        SocketPair pair;
        if (!c.sent.empty()) sendRaw(pair.fds[0], c.sent);
        // Bytes sent before the close are still delivered, so the reader meets the end of the
        // stream exactly where the case cuts it.
        pair.closeEnd(0);
        std::string read, error;
        EXPECT_FALSE(readPipeMessage(pair.fds[1], read, error)) << c.what;
        EXPECT_EQ(error, kPipeClosedReadingText) << c.what;
    }
}

TEST(PipeProtocol, WriteToAClosedPeerFailsWithoutSignal) {
    SocketPair pair;
    pair.closeEnd(1);
    std::string error;
    // The test installs no SIGPIPE handling, so a signal raised by this write would by default end
    // the whole test process.
    EXPECT_FALSE(writePipeMessage(pair.fds[0], "{}", error));
    EXPECT_EQ(error, kPipeClosedWritingText);
}

TEST(PipeProtocol, ReadStopsAtItsDeadline) {
    SocketPair pair;
    // Four bytes are announced and two sent with the end left open, so neither a full frame nor a
    // close can end the read.
    sendRaw(pair.fds[0], lengthBytes(4) + "ab");
    std::string read, error;
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(readPipeMessage(pair.fds[1], read, error, begun + std::chrono::milliseconds(150)));
    EXPECT_EQ(error, kPipeTimedOutText);
    // The 10 ms below the deadline allow for timer rounding. There is no upper bound, so a slow
    // machine does not fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(140));
}

TEST(PipeProtocol, PingRequestOfANewClient) {
    // Compared as exact text, so key order and the absence of spaces count too, and an empty
    // payload is still written as {}.
    EXPECT_EQ(makePipeRequest(1, "ping", {}), R"({"version":1,"requestId":1,"command":"ping","payload":{}})");
    boost::json::object payload;
    payload["instanceId"] = 7;
    EXPECT_EQ(makePipeRequest(12, "stop", payload),
              R"({"version":1,"requestId":12,"command":"stop","payload":{"instanceId":7}})");
}

TEST(PipeProtocol, StrictJson) {
    struct Case {
        std::string text;
        bool parses;
    };
    // 31 nested arrays must parse and 33 must not; 32 is left unchecked.
    const std::string deep31 = std::string(31, '[') + std::string(31, ']');
    const std::string deep33 = std::string(33, '[') + std::string(33, ']');
    for (const Case& c : {Case{"{}", true}, Case{"", false}, Case{"[1,]", false}, Case{"{} // note", false},
                          Case{"{\"a\":1,}", false}, Case{deep31, true}, Case{deep33, false}, Case{"{} {}", false}}) {
        std::string error;
        EXPECT_EQ(parsePipeJson(c.text, error).has_value(), c.parses) << c.text;
        // The error is empty exactly when a value came back, and it must not carry the name of a
        // library header.
        EXPECT_EQ(error.empty(), c.parses) << c.text;
        EXPECT_EQ(error.find(".hpp"), std::string::npos) << error;
    }
}

TEST(PipeProtocol, SystemErrorTexts) {
    EXPECT_EQ(formatSystemError("connect", ENOENT), "connect failed. System error 2: No such file or directory");
    EXPECT_EQ(systemErrorMessage(EACCES), "13: Permission denied");
}

// Root gets /run whatever the variable says; other users get XDG_RUNTIME_DIR, whose trailing slash
// must not be doubled. An empty name takes the default file name, \\.\pipe\Other becomes
// Other.sock, and an absolute path passes unchanged. Relative paths, and pipe names that are
// empty, ".." or hold a slash, are refused.
TEST(PipeProtocol, PipeNamesMapToSocketPaths) {
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1234/", 1);
    struct Case {
        std::string name;
        bool root;
        std::string path; // empty: refused
    };
    for (const Case& c : {
             Case{"", true, "/run/tarvel-vpn/TarvelVpnService.sock"},
             Case{"", false, "/run/user/1234/tarvel-vpn/TarvelVpnService.sock"},
             Case{R"(\\.\pipe\Other)", true, "/run/tarvel-vpn/Other.sock"},
             Case{"/tmp/x/s.sock", true, "/tmp/x/s.sock"},
             Case{"/tmp/x/s.sock", false, "/tmp/x/s.sock"},
             Case{"relative.sock", true, ""},
             Case{R"(\\.\pipe\a/b)", true, ""},
             Case{R"(\\.\pipe\..)", true, ""},
             Case{R"(\\.\pipe\)", true, ""},
         }) {
        std::string error;
        EXPECT_EQ(pipeSocketPath(c.name, c.root, error), c.path) << c.name;
        EXPECT_EQ(error.empty(), !c.path.empty()) << c.name;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    std::string error;
    // With the variable gone, a user who is not root has no default directory, and the error has
    // to name the variable.
    EXPECT_EQ(pipeSocketPath("", false, error), "");
    EXPECT_NE(error.find("XDG_RUNTIME_DIR"), std::string::npos);
}

} // namespace
