// A real peer: a test node in a namespace of its own, linked to this
// process's namespace by a veth pair. After a login the controller's
// reconnect dials it as the first node; its connection row is read from the
// GUI thread and closed again through the controller.

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <unistd.h>

#include "session_harness.h"
#include "support/netns.h"
#include "support/node_process.h"
#include "support/temp_dir.h"

using session_test::SessionRun;
using session_test::spinUntil;

namespace {

bool run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

QVariantMap rowOf(ClientController& ui, const QString& identifier) {
    for (const QVariant& row : ui.networkConnections())
        if (row.toMap().value("identifier").toString() == identifier) return row.toMap();
    return {};
}

} // namespace

TEST(ClientPeers, ARealPeersRowAndItsRemoval) {
    test_support::NetnsLab lab(1);
    if (!lab.available()) GTEST_SKIP() << "peer test skipped: " << lab.error();
    // This process runs in a namespace of its own (see main); one veth end
    // stays here, the other goes to the peer's namespace.
    const std::string here = "mkc" + std::to_string(::getpid() % 100000) + "a";
    const std::string there = "mkc" + std::to_string(::getpid() % 100000) + "b";
    if (!run("ip link add " + here + " type veth peer name " + there) || !run("ip link set " + there + " netns " + lab.ns(0)) ||
        !run("ip addr add 10.214.7.1/24 dev " + here) || !run("ip link set " + here + " up") ||
        !run("ip -n " + lab.ns(0) + " addr add 10.214.7.2/24 dev " + there) ||
        !run("ip -n " + lab.ns(0) + " link set " + there + " up"))
        GTEST_SKIP() << "peer test skipped: the veth link could not be made";

    test_support::TempDir peerFolder;
    test_support::LineProcess peer({"ip", "netns", "exec", lab.ns(0), MIRELK_TEST_NODE, "--data",
                                    peerFolder.path().string(), "--first-node", "-", "--custom", "0"});
    const auto ready = peer.wait_line("READY ");
    ASSERT_TRUE(ready);
    std::istringstream words(ready->substr(6));
    std::string peerActor, peerIdentifier;
    words >> peerActor >> peerIdentifier;

    SessionRun session;
    ASSERT_TRUE(session.initialised());
    ClientController& ui = session.ui();
    session.createProfile("peer@example.org", "Birch4Meadow");
    ASSERT_TRUE(session.utils().setServerIp("10.214.7.2"));
    ui.welcomePage()->setEmail("peer@example.org");
    ui.welcomePage()->setPassword("Birch4Meadow");
    QSignalSpy ended(&ui, &ClientController::authEnded);
    ui.logIn();
    ASSERT_TRUE(spinUntil([&] { return ended.count() == 1; }));

    const QString identifier = QString::fromStdString(peerIdentifier);
    ASSERT_TRUE(spinUntil([&] { return rowOf(ui, identifier).value("active").toBool(); }, 60000))
        << "rows: " << ui.networkConnections().size();
    const QVariantMap row = rowOf(ui, identifier);
    EXPECT_EQ(row.value("ip").toString(), "10.214.7.2");
    EXPECT_EQ(row.value("serverPort").toInt(), 17593);
    EXPECT_GT(row.value("port").toInt(), 0);
    EXPECT_EQ(row.value("protocol").toString(), "WebSocket");
    EXPECT_EQ(row.value("incoming").typeId(), QMetaType::LongLong);
    EXPECT_EQ(row.value("outgoing").typeId(), QMetaType::LongLong);
    EXPECT_EQ(row.value("compressed").typeId(), QMetaType::LongLong);
    EXPECT_GT(row.value("incoming").toLongLong(), 0);
    EXPECT_GT(row.value("outgoing").toLongLong(), 0);
    EXPECT_EQ(row.size(), 9);

    ui.networkConnectionRemove(QString());
    session_test::spinFor(300);
    EXPECT_TRUE(rowOf(ui, identifier).value("active").toBool());
    ui.networkConnectionRemove(identifier);
    EXPECT_TRUE(spinUntil([&] { return !rowOf(ui, identifier).value("active").toBool(); }, 20000));
    peer.send("quit");
}
