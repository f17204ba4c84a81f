// Payment links handed from a second start of the program to the running
// one over the local socket: one line each, a link or nothing.

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QUrl>

#include <gtest/gtest.h>

#include "SRC/client/payment_link_channel.h"
#include "support/temp_dir.h"

namespace {

const QString kLink = QStringLiteral("kelt://0123456789abcdef0123456789abcdef01234567?amount=2.5");

// Runs this thread's event loop until done holds or the time is up. The condition is asked once
// more at the end, so a result of the last turn still counts.
bool spinUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Writes `bytes` from a thread of its own, as another process would.
void writeFromOutside(const QString& path, const QByteArray& bytes) {
    // The thread is detached and may outlive the caller, which is why path and bytes are captured
    // by value.
    std::thread([path, bytes] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(2000)) return;
        socket.write(bytes);
        socket.waitForBytesWritten(2000);
        // Holds the connection open for up to three seconds, so a line without its end looks like
        // a sender gone silent and not like one that hung up.
        socket.waitForDisconnected(3000);
    }).detach();
}

} // namespace

TEST(PaymentLinkChannel, OneLineOfALinkReachesTheReceiverOnce) {
    const test_support::TempDir dir;
    const QString path = QString::fromStdString((dir / "links").string());
    // Declared before the channel, whose callback refers to it, so it is also destroyed after it.
    std::vector<QUrl> delivered;
    PaymentLinkChannel channel(path, [&delivered](const QUrl& url) { delivered.push_back(url); });
    ASSERT_TRUE(channel.listening());

    bool sent = false;
    // Sent from a second thread because this one has to keep turning the loop while the link is
    // handed over.
    std::thread sender([&] { sent = PaymentLinkChannel::send(path, kLink); });
    ASSERT_TRUE(spinUntil([&] { return !delivered.empty(); }));
    sender.join();
    // Read only after the join, which makes the sender thread's write to sent visible here.
    EXPECT_TRUE(sent);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered.at(0), QUrl(kLink));

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each entry breaks one rule: the scheme, an empty line, the length (over 5000 bytes against
    // 4096), the closing line break.
    const Case refused[] = {
        {"another scheme", "https://example.test/\n"},
        {"an empty line", "\n"},
        {"over 4 KiB", "kelt://" + QByteArray(5000, 'a') + "\n"},
        {"no end of line", "kelt://0123456789abcdef0123456789abcdef01234567"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        writeFromOutside(path, c.bytes);
    }
    // A last good link, after the others: only it arrives.
    writeFromOutside(path, "MIRELK://0123456789abcdef0123456789abcdef01234567\n");
    ASSERT_TRUE(spinUntil([&] { return delivered.size() >= 2; }));
    // The silent sender is dropped within the read limit; nothing more comes.
    spinUntil([] { return false; }, PaymentLinkChannel::kReadLimitMs + 500);
    ASSERT_EQ(delivered.size(), 2u);
    // Sent as "MIRELK", compared as "mirelk": QUrl lowercases the scheme, so the channel must
    // accept it in either case.
    EXPECT_EQ(delivered.at(1).scheme(), QLatin1String("mirelk"));
}

TEST(PaymentLinkChannel, NothingListeningOrTooLongIsNotHandedOver) {
    const test_support::TempDir dir;
    EXPECT_FALSE(PaymentLinkChannel::send(QString::fromStdString((dir / "none").string()), kLink));
    // An empty path is refused in the same way as a path nobody listens on.
    EXPECT_FALSE(PaymentLinkChannel::send(QString(), kLink));
    const QString path = QString::fromStdString((dir / "links").string());
    PaymentLinkChannel channel(path, [](const QUrl&) {});
    EXPECT_FALSE(PaymentLinkChannel::send(path, "kelt://" + QString(5000, u'a')));
    // A line break inside the text would make two lines out of one link, so send refuses it even
    // though a channel is listening.
    EXPECT_FALSE(PaymentLinkChannel::send(path, kLink + "\nkelt://x"));
}

TEST(PaymentLinkChannel, SocketNamesFollowTheDataFolder) {
    const test_support::TempDir dir;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path().string()));
    const QString a = PaymentLinkChannel::socketPath(QStringLiteral("/data/one"));
    // A trailing slash names the same folder, so it must lead to the same socket, or a second
    // start would miss the running program.
    EXPECT_EQ(a, PaymentLinkChannel::socketPath(QStringLiteral("/data/one/")));
    EXPECT_NE(a, PaymentLinkChannel::socketPath(QStringLiteral("/data/two")));
    EXPECT_TRUE(a.startsWith(QString::fromStdString((dir / "mirelk").string()) + "/links-")) << a.toStdString();
    // A Unix socket address on Linux has 108 bytes for the path, the closing null included, which
    // leaves 107 characters.
    EXPECT_LT(a.size(), 108);
    qputenv("XDG_RUNTIME_DIR", runtime);
    // The scheme is matched whatever its case, and what follows the colon is not judged here.
    EXPECT_TRUE(PaymentLinkChannel::isLinkArgument(QStringLiteral("KeLt:x")));
    EXPECT_FALSE(PaymentLinkChannel::isLinkArgument(QStringLiteral("http://x")));
}
