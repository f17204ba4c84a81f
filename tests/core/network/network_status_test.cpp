/*
 * Checks how NetworkStatus turns Qt reachability values into its own status and when it emits
 * statusChanged. Two tests look only at the status right after construction, without and with a
 * loaded Qt backend. The others push values straight into the object's handler, so they need no
 * backend and no real network change. They first bring the object to a known status, then attach a
 * recorder, then deliver the value under test, so setup emissions are not counted.
 */
#include "network/network_status.h"

#include <vector>

#include <QMetaObject>
#include <QNetworkInformation>

#include <gtest/gtest.h>

namespace {

using Reachability = QNetworkInformation::Reachability;

// Every status the object emitted, in order.
struct Recorder {
    explicit Recorder(NetworkStatus& status) {
        // The lambda holds this and stays connected as long as status lives, so a recorder must
        // stay in place and status must not emit after it is gone.
        QObject::connect(&status, &NetworkStatus::statusChanged,
                         [this](NetworkStatus::Status s) { emitted.push_back(s); });
    }
    std::vector<NetworkStatus::Status> emitted;
};

// Calls the handler by name, with the argument type spelled in full because Q_ARG passes that
// spelling as text. The direct connection finishes before returning, so callers can check results
// at once. A failed assertion leaves only this helper, not the calling test.
void deliver(NetworkStatus& status, Reachability reachability) {
    ASSERT_TRUE(QMetaObject::invokeMethod(&status, "onReachabilityChanged", Qt::DirectConnection,
                                          Q_ARG(QNetworkInformation::Reachability, reachability)));
}

NetworkStatus::Status expected_for(Reachability reachability) {
    return reachability == Reachability::Online ? NetworkStatus::Online : NetworkStatus::Offline;
}

} // namespace

// Each test runs in a process of its own, so no backend is loaded unless the
// test loads one.
TEST(NetworkStatus, WithoutBackendTheStatusIsUnknownAndStays) {
    ASSERT_EQ(QNetworkInformation::instance(), nullptr);
    NetworkStatus status;
    EXPECT_EQ(status.status(), NetworkStatus::Unknown);
}

TEST(NetworkStatus, FollowsTheLoadedBackend) {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        GTEST_SKIP() << "no network information backend with reachability on this machine";
    }
    QNetworkInformation* information = QNetworkInformation::instance();
    ASSERT_NE(information, nullptr);
    // Constructed after the backend is loaded, so the initial status can come from it.
    NetworkStatus status;
    EXPECT_EQ(status.status(), expected_for(information->reachability()));
}

TEST(NetworkStatus, ReachabilityMapsToOnlineOrOffline) {
    struct Case {
        Reachability reachability;
        NetworkStatus::Status status;
    };
    const std::vector<Case> cases = {
        {Reachability::Unknown, NetworkStatus::Offline},      {Reachability::Disconnected, NetworkStatus::Offline},
        {Reachability::Local, NetworkStatus::Offline},        {Reachability::Site, NetworkStatus::Offline},
        {Reachability::Online, NetworkStatus::Online},
    };
    for (const Case& c : cases) {
        NetworkStatus status;
        // Start from the other status, whatever a loaded backend says.
        deliver(status, c.status == NetworkStatus::Online ? Reachability::Disconnected : Reachability::Online);
        Recorder recorder(status);
        deliver(status, c.reachability);
        EXPECT_EQ(status.status(), c.status) << static_cast<int>(c.reachability);
        // Exactly one emission is expected: for Online, the setup delivers Disconnected, and the
        // list then holds just Online.
        EXPECT_EQ(recorder.emitted, std::vector<NetworkStatus::Status>{c.status});
    }
}

TEST(NetworkStatus, OnlineToDisconnectedEmitsOfflineOnce) {
    NetworkStatus status;
    deliver(status, Reachability::Online);
    Recorder recorder(status);
    deliver(status, Reachability::Disconnected);
    // A repeated value must not emit again.
    deliver(status, Reachability::Disconnected);
    EXPECT_EQ(recorder.emitted, std::vector<NetworkStatus::Status>{NetworkStatus::Offline});
    EXPECT_EQ(status.status(), NetworkStatus::Offline);
}

TEST(NetworkStatus, SiteToLocalEmitsNothing) {
    NetworkStatus status;
    // Site and Local both map to Offline, so moving between them changes nothing.
    deliver(status, Reachability::Site);
    Recorder recorder(status);
    deliver(status, Reachability::Local);
    EXPECT_TRUE(recorder.emitted.empty());
    EXPECT_EQ(status.status(), NetworkStatus::Offline);
}

TEST(NetworkStatus, UnlistedReachabilityLeavesTheStatus) {
    NetworkStatus status;
    deliver(status, Reachability::Online);
    Recorder recorder(status);
    // 9 matches no enumerator; starting from Online makes a fallback to Offline visible.
    deliver(status, static_cast<Reachability>(9));
    EXPECT_TRUE(recorder.emitted.empty());
    EXPECT_EQ(status.status(), NetworkStatus::Online);
}
