// What a peer can make this node hold: the cache of frames before activation
// and the send queues are bounded, and back-pressure stops the queues while
// the web socket holds 10 MiB unsent.

#include <memory>
#include <semaphore>
#include <string>
#include <vector>

#include <QThread>

#include <gtest/gtest.h>

#include "managers/ostrel_node.h"
#include "network_harness.h"

using Network::SocketServiceError;
using net_test::handshake_for;
using net_test::NodeClient;
using net_test::NodeServer;
using net_test::RawPeer;
using net_test::wait_until;

namespace {

// The teardown clears the global node_enabled switch before it calls settle(), so events that
// settle() still lets through meet a disabled node.
class WebSocketLimitsTest : public ::testing::Test {
protected:
    void SetUp() override { node_enabled = true; }
    void TearDown() override {
        node_enabled = false;
        net_test::settle();
    }
};

// Gives the plain text a peer sees once the sealed frame is opened: the word and the enum's
// integer value, so a code whose value is 8 reads "Error 8".
QByteArray error_frame(SocketServiceError code) {
    return "Error " + QByteArray::number(static_cast<int>(code));
}

} // namespace

// The peer sends its key but no handshake, so the node has to cache what follows. One case passes
// the count bound with 8-byte frames, the other the byte bound with three frames of 12 MiB, 36 MiB
// together.
TEST_F(WebSocketLimitsTest, FramesBeforeActivationAreBounded) {
    struct Case {
        const char* name;
        std::size_t frames;
        qsizetype size;
    };
    const std::vector<Case> cases = {
        {"frame count", WebSocketService::max_cached_frames + 1, 8},
        {"bytes", 3, 12 * 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.connect_to(server.port()));
        ASSERT_TRUE(peer.take_node_key());
        peer.send_key();
        // Sealed once and sent repeatedly; without a handshake no copy may reach the host.
        const QByteArray frame = peer.seal(QByteArray(c.size, 'm'));
        for (std::size_t i = 0; i < c.frames; ++i) peer.send_binary(frame);
        ASSERT_TRUE(peer.wait_closed());
        EXPECT_EQ(peer.opened_texts().back(), error_frame(SocketServiceError::IncorrectFirstMessage));
        const auto errors = server.host.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, SocketServiceError::IncorrectFirstMessage);
        EXPECT_TRUE(server.host.received().empty());
    }
}

// The other side of the bound: exactly max_cached_frames frames have to survive. Their payloads
// count from 0, so a last payload of max_cached_frames - 1 shows that the newest frame was not
// dropped.
TEST_F(WebSocketLimitsTest, FramesUpToTheLimitAreKept) {
    NodeServer server("node-b");
    RawPeer peer;
    ASSERT_TRUE(peer.connect_to(server.port()));
    ASSERT_TRUE(peer.take_node_key());
    peer.send_key();
    for (std::size_t i = 0; i < WebSocketService::max_cached_frames; ++i) {
        peer.send_sealed_binary(QByteArray::number(static_cast<qulonglong>(i)));
    }
    peer.send_handshake(handshake_for("peer"));
    ASSERT_TRUE(wait_until([&] { return server.host.received().size() == WebSocketService::max_cached_frames; }));
    EXPECT_TRUE(server.host.errors().empty());
    EXPECT_EQ(server.host.received().back().message, std::to_string(WebSocketService::max_cached_frames - 1));
}

// In the bytes case, integer division plus one passes the bound whatever the remainder: a bound of
// 64 MiB, say, would give 65 messages of 1 MiB.
TEST_F(WebSocketLimitsTest, SendQueuesAreBounded) {
    struct Case {
        const char* name;
        std::size_t messages;
        qsizetype size;
    };
    const std::vector<Case> cases = {
        {"bytes", WebSocketService::max_queued_bytes / (1024 * 1024) + 1, 1024 * 1024},
        {"message count", WebSocketService::max_queued_messages + 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeServer server("node-b");
        NodeClient client("node-a");
        client.open(QStringLiteral("127.0.0.1"), server.port());
        // Both ends must be active first, because a message sent before activation is dropped and
        // would never fill a queue.
        ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
        ASSERT_TRUE(wait_until([&] { return client.sock().isActive(); }));
        // All queued in one go, before the socket's thread dequeues any.
        const QByteArray message(c.size, 'q');
        for (std::size_t i = 0; i < c.messages; ++i) client.sock().sendMessage(message, 0);
        ASSERT_TRUE(wait_until([&] { return server.host.disconnects() == 1 && client.host.disconnects() == 1; }));
        const auto errors = client.host.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].code, SocketServiceError::CantSend);
        EXPECT_TRUE(server.host.errors().empty()); // it heard the code and closed
    }
}

// Four phases: connect, stall the reader, queue 48 MiB and check that the unsent amount stops near
// the mark, then let the reader go and check that everything arrives whole and in order.
TEST_F(WebSocketLimitsTest, BackPressureHoldsTheQueuesUntilTheWebSocketDrains) {
    // The reading node runs on a thread of its own, which the test can stall.
    QThread reader_thread;
    reader_thread.start();
    QObject reader_context;
    // A functor invoked on this context runs in the reader thread, so the move has to come before
    // the server is created through it.
    reader_context.moveToThread(&reader_thread);
    std::unique_ptr<NodeServer> server;
    QMetaObject::invokeMethod(
        &reader_context, [&] { server = std::make_unique<NodeServer>("node-b"); }, Qt::BlockingQueuedConnection);
    const quint16 port = server->port();
    // The server belongs to the reader thread: it goes there on every way out,
    // a failed assertion included.
    std::binary_semaphore resume(0);
    // False only while the reader is, or soon will be, waiting on the semaphore; the guard below
    // reads it to know whether a release is still owed.
    bool resumed = true;
    struct ServerOnItsThread {
        std::binary_semaphore& resume;
        bool& resumed;
        QObject& context;
        QThread& thread;
        std::unique_ptr<NodeServer>& server;
        // The order matters. A stalled reader could not run the blocking reset, so it is released
        // first; the server then dies on its own thread, and the thread is stopped last, since a
        // QThread must not be destroyed while running. The guard is declared after everything it
        // refers to and so is destroyed before it.
        ~ServerOnItsThread() {
            if (!resumed) resume.release();
            QMetaObject::invokeMethod(&context, [this] { server.reset(); }, Qt::BlockingQueuedConnection);
            thread.quit();
            thread.wait();
        }
    } server_guard{resume, resumed, reader_context, reader_thread, server};

    NodeClient client("node-a");
    client.open(QStringLiteral("127.0.0.1"), port);
    ASSERT_TRUE(wait_until([&] { return client.sock().isActive(); }));
    ASSERT_TRUE(wait_until([&] { return server->host.activations() == 1; }));

    resumed = false;
    // Queued, not blocking: this thread is the one that releases the semaphore, so waiting here
    // for the functor to finish would deadlock.
    QMetaObject::invokeMethod(&reader_context, [&] { resume.acquire(); }, Qt::QueuedConnection);

    constexpr int kMessages = 48;
    const qsizetype size = 1024 * 1024;
    for (int i = 0; i < kMessages; ++i) {
        // The fill letter and the trailing number identify each message: number 27 is 1 MiB of 'b'
        // followed by "27".
        QByteArray message(size, static_cast<char>('a' + i % 26));
        message.append(QByteArray::number(i));
        client.sock().sendMessage(message, 1);
    }
    // The kernel's buffers fill, then the web socket's own.
    ASSERT_TRUE(wait_until([&] { return client.sock().bytesToWrite() >= WebSocketService::max_unsent_bytes; }));
    // More keep queuing meanwhile.
    client.sock().sendMessage("after", 1);
    // A condition that never holds turns this into a plain wait, which gives the queues time to
    // overshoot if nothing held them back.
    net_test::wait_until([] { return false; }, 300);
    // One frame at most went out after the web socket reached the mark.
    EXPECT_LT(client.sock().bytesToWrite(), WebSocketService::max_unsent_bytes + size + 1024);
    EXPECT_LT(server->host.received().size(), static_cast<std::size_t>(kMessages));

    resume.release();
    resumed = true;
    // 48 MiB through the sanitizer build on a busy machine: a generous bound.
    ASSERT_TRUE(wait_until([&] { return server->host.received().size() == kMessages + 1; }, 480000));
    const auto received = server->host.received();
    for (int i = 0; i < kMessages; ++i) {
        // The digits add to the size: message 9 has 1048577 bytes, message 47 has 1048578.
        EXPECT_EQ(received[static_cast<std::size_t>(i)].message.size(), static_cast<std::size_t>(size) + std::to_string(i).size());
        EXPECT_TRUE(received[static_cast<std::size_t>(i)].message.ends_with(std::to_string(i)));
    }
    // It was queued last at the same priority, so it has to arrive last.
    EXPECT_EQ(received.back().message, "after");
    EXPECT_TRUE(client.host.errors().empty());
}

TEST_F(WebSocketLimitsTest, AMessageBeyondTheLargestOneClosesTheConnection) {
    // Whole in one frame (the frame bound) and in Qt's default frames (the
    // message bound); a large message below the bound arrives whole.
    for (const bool one_frame : {false, true}) {
        SCOPED_TRACE(one_frame ? "one frame" : "many frames");
        NodeServer server("node-b");
        RawPeer peer;
        ASSERT_TRUE(peer.join(server.port(), handshake_for("peer")));
        ASSERT_TRUE(wait_until([&] { return server.socket() != nullptr && server.sock().isActive(); }));
        const QByteArray large(4 * 1024 * 1024, 'l');
        peer.send_sealed_binary(large);
        ASSERT_TRUE(wait_until([&] { return server.host.received().size() == 1; }));
        EXPECT_EQ(server.host.received()[0].message.size(), static_cast<std::size_t>(large.size()));

        // Twice the message bound leaves room for the whole oversized message in one frame;
        // otherwise Qt would split it and only the message bound would be tested.
        if (one_frame) peer.ws().setOutgoingFrameSize(WebSocketService::max_incoming_message_bytes * 2);
        // Sent unsealed, since the size alone must end the connection. The peer therefore sees a
        // WebSocket close code here, not a sealed error text.
        peer.send_binary(QByteArray(static_cast<qsizetype>(WebSocketService::max_incoming_message_bytes + 1), 'x'));
        ASSERT_TRUE(peer.wait_closed());
        EXPECT_EQ(peer.close_code(), QWebSocketProtocol::CloseCodeTooMuchData);
        EXPECT_TRUE(wait_until([&] { return server.host.disconnects() == 1; }));
        EXPECT_EQ(server.host.received().size(), 1u);
    }
}
