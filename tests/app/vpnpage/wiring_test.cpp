// The root controller's wiring of the VPN page: every connector report
// reaches its slot, the country offers are filtered by tunnel type, and the
// connector's callback runs on the page's thread a moment later.

#include <thread>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "page_rig.h"
#include "support/log_capture.h"

using page_test::PageRig;
using page_test::spinUntil;

TEST(VpnPageWiring, CountryOffersAreListedOnlyForUsableTunnelTypes) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    using VPNType = tarvel::vpn::VPNManager::VPNType;
    const ActorId peer(std::string(40, '1'));
    struct Case {
        bool status;
        VPNType type;
        int count;
        const char* log;
    };
    const Case cases[] = {{true, VPNType::SINGBOX, 1, "[Vpn] Country: add Mexico / "},
                          {true, VPNType::WIREGUARD, 0, "[Vpn] Country: remove Mexico / "},
                          {true, VPNType::BOTH, 1, "[Vpn] Country: add Mexico / "},
                          {false, VPNType::SINGBOX, 0, "[Vpn] Country: remove Mexico / "}};
    rig.page->setCountSocketConnections(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        test_support::LogCapture log;
        emit rig.connector->country_update("Mexico", peer, c.status, c.type);
        EXPECT_EQ(rig.page->getCountByIndex(0), c.count);
        EXPECT_NE(log.text().find(c.log + peer.text()), std::string::npos);
        // A withdrawal leaves the button as it is.
        if (c.count > 0) {
            EXPECT_TRUE(rig.page->enableConnectButton());
        }
    }
}

TEST(VpnPageWiring, TheNodeAndConnectorAreHandedOverAndTheCallbackComesBackQueued) {
    PageRig rig;
    ASSERT_TRUE(rig.ready());
    EXPECT_EQ(rig.page->node(), rig.node().node());
    EXPECT_EQ(rig.page->vpnConnectorManager(), rig.connector.get());
    // setNode added the page's own first row.
    EXPECT_EQ(rig.page->chainList()->rowCount(), 1);
    EXPECT_FALSE(rig.page->enableConnectButton());
    QSignalSpy close(rig.page.get(), &ConnectController::closeApp);
    emit rig.connector->closeApp();
    EXPECT_EQ(close.count(), 1);

    rig.page->setConnectStatus(ConnectStatus::InProcess);
    QElapsedTimer clock;
    clock.start();
    QThread* ranOn = nullptr;
    QObject::connect(rig.page.get(), &ConnectController::connectStatusChanged, rig.page.get(),
                     [&] { ranOn = QThread::currentThread(); });
    std::thread other([&] { rig.connector->cancelClientHandshake(); });
    other.join();
    EXPECT_EQ(rig.page->connectStatus(), ConnectStatus::InProcess);
    ASSERT_TRUE(spinUntil([&] { return rig.page->connectStatus() == ConnectStatus::NotConnected; }));
    EXPECT_GE(clock.elapsed(), rig.page->timings().callbackDelayMs);
    EXPECT_EQ(ranOn, QThread::currentThread());
    // The page gone, the connector calls nobody.
    rig.page.reset();
    rig.connector->cancelClientHandshake();
    page_test::spinFor(200);
}
