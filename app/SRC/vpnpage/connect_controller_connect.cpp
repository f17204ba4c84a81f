// The VPN page controller's connect, retry and disconnect: the service
// check, the handshake and its schedule (retries and the service watchdog
// share one timer), the handshake held for the first peer socket, the
// local filter mode, the user's disconnect and the connector's reports.

#include "SRC/vpnpage/connect_controller.h"

#include <sys/stat.h>

#include <optional>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaEnum>
#include <QTimer>

#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/vpnpage/vpn_page_handshake.h"
#include "engine/singbox_named_pipe_client.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "singbox_filter_rules.h"
#include "utils/logs_manager.h"

namespace {

// "StatusConnect::Connected" and the like.
std::string statusText(ConnectStatus::StatusConnect status) {
    // valueToKey gives null for a value the enum doesn't declare; the "?" keeps a null pointer out
    // of the std::string.
    const char* key = QMetaEnum::fromType<ConnectStatus::StatusConnect>().valueToKey(status);
    return std::string("StatusConnect::") + (key ? key : "?");
}

} // namespace

// A ping injected through Options takes precedence; otherwise the service pipe is asked. The call
// runs on the main thread, so pingTryMs (250 ms by default) also bounds how long the page should
// stall per ping.
bool ConnectController::pingService(std::string* error) const {
    if (options_.ping) return options_.ping(options_.timings.pingTryMs, error);
    return tarvel::vpn::SingBoxNamedPipeClient::ping(std::string(), options_.timings.pingTryMs, error);
}

bool ConnectController::chainUnderWay() const {
    if (!connector_) return false;
    // An answer being turned into a chain counts too: a new handshake then
    // would replace the waiting one that the chain's completion reads.
    if (connector_->clientHandshakeInProgress()) return true;
    // No VPN manager counts as no chain, so the retry schedule goes on.
    const auto manager = connector_->vpnManager();
    return manager && manager->isWorking();
}

// Empty while there is no connector; sendHandshake takes an empty id as "not ready yet" and sends
// nothing.
std::string ConnectController::ownId() const {
    VPNConnectorManager* connector = connector_.data(); // read once: deleted on this thread only
    return connector ? connector->link().ownId() : std::string();
}

// --- connect --------------------------------------------------------------------

void ConnectController::connectToVpnServer(bool random) {
    if (connectStatus_ != ConnectStatus::NotConnected) return;
    // The status stays NotConnected until startConnect has heard from the service, so the test
    // above can't catch a second request made during that wait. This flag does.
    if (startingConnect) {
        LOG_MESSAGE(LogLevel::None, "[VPN] A connect request is already waiting for the VPN service");
        return;
    }
    startConnect(random);
}

// Asks the service until it answers, the wait runs out or a disconnect aborts it, and only then
// sends or holds the handshake. It returns after that whole wait, and other slots of this object
// may run in between, so members read before the loop can differ after it.
void ConnectController::startConnect(bool random) {
    handshakeCount = 0;
    randomTried = false;
    // endSession doesn't stop this timer itself, so a tick left over from an earlier session could
    // otherwise fire during the wait below.
    retryTimer->stop();
    serviceFailures = 0;
    startingConnect = true;
    startAborted = false;

    QElapsedTimer waited;
    waited.start();
    std::string error;
    bool answered = pingService(&error);
    while (!answered && !startAborted) {
        // Tested only after a failed ping, so the wait can overrun by a round: a failure at 4900
        // ms still gets a 250 ms pause and one more ping before the error is shown.
        if (waited.elapsed() >= options_.timings.serviceWaitMs) {
            startingConnect = false;
            LOG_MESSAGE(LogLevel::None, "[VPN] VPN service is unavailable: {}", error);
            setConnectStatus(ConnectStatus::NotConnected);
            setConnectTextButton(tr("Quick connect"));
            setEnableConnectButton(true);
            emit vpnError(tr("Cannot connect: the Tarvel VPN service is not running."));
            return;
        }
        // Timers, queued reports and socket counts go on meanwhile; the
        // user's input waits.
        QEventLoop pause;
        // The local loop is the timer's context object, so a late shot can't reach a loop that is
        // already gone.
        QTimer::singleShot(options_.timings.pingTryMs, &pause, &QEventLoop::quit);
        // endSession can run inside this call and set startAborted, which is why the flag is
        // tested again before the next ping.
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        if (!startAborted) answered = pingService(&error);
    }
    startingConnect = false;
    if (startAborted) {
        // A disconnect came while the service was being asked.
        LOG_MESSAGE(LogLevel::None, "[VPN] The connect request was withdrawn before the VPN service answered");
        setConnectStatus(ConnectStatus::NotConnected);
        setConnectTextButton(tr("Quick connect"));
        setEnableConnectButton(true);
        return;
    }

    // Read after the wait, because setCountSocketConnections may have changed the count while the
    // loop above ran events.
    if (socketCount > 0) {
        sendHandshake(random);
    } else {
        LOG_MESSAGE(LogLevel::None, "[VPN] No peer sockets yet, holding the handshake until the network is up");
        handshakeHeld = true;
        heldRandom = random;
        // The schedule runs from the request, so a network that never comes
        // still ends in the give-up (and the watchdog runs).
        countTry(random);
    }
    // Retries and the early resend act only in this state, so without it the handshake just sent
    // or held would get no further try.
    setConnectStatus(ConnectStatus::InProcess);
    setEnableConnectButton(true);
}

// Builds one handshake, registers it with the connector, broadcasts it and counts the try. Both
// outcomes go through countTry, so the schedule advances even when nothing could be sent.
void ConnectController::sendHandshake(bool random) {
    LOG_MESSAGE(LogLevel::None, "[VPN] Handshake route: {}", useProxy ? "via proxy" : "direct to exit");
    const std::string id = ownId();
    if (!connector_ || !node_ || id.empty()) {
        // The retry timer covers a handshake that did not go out.
        LOG_MESSAGE(LogLevel::None, "[VPN] No node, connector or profile yet: the handshake is not sent");
        countTry(random);
        return;
    }
    VpnPageHandshakeRequest request;
    // "RANDOM" takes the place of the chosen country in the request; the selection itself stays,
    // so the page can show it again later.
    request.countryEndpoint = random ? std::string("RANDOM") : selectedCountry_.toStdString();
    request.viaProxy = useProxy;
    request.publicIP = connector_->link().publicAddress();
    request.ownId = id;
    request.access = connector_->ownAccessHost();
    LOG_MESSAGE(LogLevel::None, "Access Hosts: {}, {}", request.access.google, request.access.yandex);
    request.blockedSenders = connector_->blockedSenderIds();
    const VPNMessage handshake = makeVpnPageHandshake(request);

    connector_->setVpnIsClient(true);
    LOG_MESSAGE(LogLevel::None, "ConnectController::connectToVpnServer, send VPN Handshake for \"{}\" with senderID: {}",
                handshake.countryEndpoint, id);
    LOG_MESSAGE(LogLevel::None, "[VPN] network identifier: {}", connector_->link().nodeIdentifier());
    // Registered first: an answer may come back before the broadcast returns.
    connector_->replaceWaitingHandshake(handshake.uuid, {handshake.countryEndpoint, !useProxy, std::nullopt});
    connector_->link().sendCustom(packVpnMessage(handshake), SendMode::Broadcast, MessageStatus::Request, {});
    lastHandshakeUuid_ = handshake.uuid;
    countTry(random);
}

// Counts a try and restarts the shared timer. With the defaults the first try is followed by a 10
// s wait and each later one by 30 s.
void ConnectController::countTry(bool random) {
    handshakeCount += 1;
    // Only set here, never cleared: once a RANDOM try was made, the schedule's next step after
    // maxTries is to give up.
    if (random) randomTried = true;
    lastHandshakeMs = QDateTime::currentMSecsSinceEpoch();
    retryTimer->setInterval(handshakeCount == 1 ? options_.timings.firstRetryMs : options_.timings.retryMs);
    retryTimer->start();
}

void ConnectController::tryHandshake(bool random) {
    if (!handshakeHeld) {
        sendHandshake(random);
        return;
    }
    // The latest route wins: if the first socket comes up after the schedule has moved on to
    // RANDOM, the held handshake goes out as RANDOM.
    heldRandom = random;
    countTry(random);
    LOG_MESSAGE(LogLevel::None, "[VPN] Still no peer sockets: try {} of the held handshake waits", handshakeCount);
}

// One tick does two jobs: it checks the service during any session, then moves the handshake
// schedule on if the page is still connecting without a chain.
void ConnectController::onRetryTimer() {
    const Timings& t = options_.timings;
    if (connectStatus_ != ConnectStatus::NotConnected) {
        std::string error;
        if (pingService(&error)) {
            // Only failures in a row count; with a limit of 3, two misses and one answer start
            // again from zero.
            serviceFailures = 0;
        } else {
            serviceFailures += 1;
            LOG_MESSAGE(LogLevel::Warning, "[VPN] VPN service did not answer ({}/{}): {}", serviceFailures,
                        t.serviceFailureLimit, error);
            if (serviceFailures >= t.serviceFailureLimit) {
                LOG_MESSAGE(LogLevel::None, "[VPN] VPN service became unavailable: {}", error);
                serviceFailures = 0;
                if (connector_) connector_->resetAfterServiceLoss();
                handshakeCount = 0;
                randomTried = false;
                // Otherwise the next peer socket would send a handshake for an attempt that has
                // already ended.
                handshakeHeld = false;
                setConnectStatus(ConnectStatus::NotConnected);
                setConnectTextButton(tr("Quick connect"));
                setEnableConnectButton(true);
                retryTimer->stop();
                emit vpnError(tr("VPN disconnected. The VPN service stopped unexpectedly."));
                return;
            }
        }
    }
    // A connected session gets only the service check above. During a recovery the status is
    // InProcess too, and there a working chain is what keeps new handshakes back.
    if (!chainUnderWay() && connectStatus_ == ConnectStatus::InProcess) {
        // With the defaults and no answer, tries 1 to 4 go out at 0, 10, 40 and 70 s, since counts
        // 1, 2 and 3 still pass this test. At 100 s the count is 4, so RANDOM is tried, and at 130
        // s the page gives up. A request that began as RANDOM gives up at 100 s.
        if (handshakeCount <= t.maxTries) {
            LOG_MESSAGE(LogLevel::None, "Trying to send VPN connection request, try number: {}", handshakeCount + 1);
            tryHandshake(false);
        } else if (randomTried) {
            LOG_MESSAGE(LogLevel::None, "[VPN] No exit answered the connection requests, giving up");
            if (connector_) connector_->resetHandshakeAttempt();
            handshakeHeld = false;
            setConnectTextButton(tr("Quick connect"));
            // From here on a later tick skips both the ping and the retries, because each needs a
            // session.
            setConnectStatus(ConnectStatus::NotConnected);
            emit errorConnectToVpn();
        } else {
            LOG_MESSAGE(LogLevel::None, "Trying to send VPN connection request for RANDOM country.");
            tryHandshake(true);
        }
    }
    setEnableConnectButton(true);
}

void ConnectController::setCountSocketConnections(int count) {
    LOG_MESSAGE(LogLevel::None, "count connections now: {}", count);
    const int previous = socketCount;
    socketCount = count;
    applyConnectButtonRule();

    // Takes precedence over the early resend and returns, so one new socket can't send two
    // handshakes.
    if (handshakeHeld && count > 0) {
        handshakeHeld = false;
        LOG_MESSAGE(LogLevel::None, "[VPN] First peer socket is up, sending the held handshake");
        // The held try was counted when it fell due; this send is that try.
        handshakeCount -= 1;
        sendHandshake(heldRandom);
        return;
    }
    // Only a rising count matters, and only when the last try is older than 5 s by default. Each
    // resend renews lastHandshakeMs, so several sockets coming up together cause one resend, not
    // one each.
    if (count > previous && connectStatus_ == ConnectStatus::InProcess && handshakeCount > 0 && !chainUnderWay() &&
        QDateTime::currentMSecsSinceEpoch() - lastHandshakeMs > options_.timings.earlyResendAfterMs) {
        LOG_MESSAGE(LogLevel::None, "[VPN] Network socket recovered, resending the handshake early");
        const int before = handshakeCount;
        sendHandshake(randomTried);
        // The resend uses up no try, but countTry has already restarted the timer. With a count of
        // 1 it passes through 2, so the next tick comes 30 s after the resend, not 10 s.
        handshakeCount = before;
    }
}

// --- local filter mode ---------------------------------------------------------------

void ConnectController::connectLocalMode() {
    // startingConnect is tested as well because the status is still NotConnected while
    // startConnect waits for the service.
    if (connectStatus_ != ConnectStatus::NotConnected || startingConnect) return;
    setConnectStatus(ConnectStatus::InProcess);
    setEnableConnectButton(false);
    // Outdates a wait still pending from an earlier local-mode request, so only the newest one can
    // start the filter.
    localModeGeneration += 1;
    startLocalMode(0);
}

// Checks that every filter list is on disk, and if not, calls itself again later with the next
// attempt number. The default 16 retries of 500 ms make 17 checks over about 8 s; after that the
// filter starts with what is there.
void ConnectController::startLocalMode(int attempt) {
    const std::string folder = tarvel::vpn::filterFolder();
    const std::vector<std::string> lists = tarvel::vpn::filterLists();
    bool missing = false;
    for (const std::string& address : lists) {
        struct stat status {};
        // Any stat failure counts as missing, and only existence is checked, not the content. With
        // no lists configured nothing is missing and the filter starts at once.
        if (::stat(tarvel::vpn::filterRuleSetPath(folder, address).c_str(), &status) != 0) {
            missing = true;
            break;
        }
    }
    if (missing) {
        if (attempt < options_.timings.localModeAttempts) {
            // A disconnect or a later request ends this wait.
            const int generation = localModeGeneration;
            QTimer::singleShot(options_.timings.localModeRetryMs, this, [this, attempt, generation] {
                // Both tests are needed: the generation catches a newer request or a disconnect,
                // the status catches a session ended by another path.
                if (generation == localModeGeneration && connectStatus_ == ConnectStatus::InProcess)
                    startLocalMode(attempt + 1);
            });
            return;
        }
        LOG_MESSAGE(LogLevel::None,
                    "[VPN] Local mode: filter lists still not downloaded, starting without the missing ones");
    }
    const auto manager = connector_ ? connector_->vpnManager() : nullptr;
    // A missing connector or manager ends in the same failure as a refused start.
    if (manager && manager->connectLocal(connector_->ownAccessHost())) {
        if (!localModeActive_) {
            localModeActive_ = true;
            emit localModeActiveChanged();
        }
        setConnectStatus(ConnectStatus::Connected);
        setConnectTextButton(tr("Disconnect"));
        // Local mode has no tunnel, so the page shows the machine's own address.
        setCurrentConnectedIpAddress(homeAddressAndCountry().first);
        setEnableConnectButton(true);
        return;
    }
    setConnectStatus(ConnectStatus::NotConnected);
    setConnectTextButton(tr("Quick connect"));
    emit vpnError(tr("Failed to start the local filter"));
    setEnableConnectButton(true);
}

// --- stop and disconnect ---------------------------------------------------------------

bool ConnectController::stopVpnConnection() {
    if (!connector_) {
        LOG_MESSAGE(LogLevel::None, "ConnectController::stopVpnConnection, no VPN connector yet.");
        return false;
    }
    // True means the connector cancelled the handshake. Neither outcome changes the page's state
    // here.
    if (connector_->cancelClientHandshake()) return true;
    LOG_MESSAGE(LogLevel::None, "ConnectController::stopVpnConnection, in this stage stop connection is impossible.");
    return false;
}

void ConnectController::disconnectVpnServer() { endSession(true); }

namespace {

// Uses ConnectController::tr so that the texts stay in the class's translation context although
// this is a free function.
QString chainEndText(VpnChainEnd why) {
    // No default case, so a compiler that warns about unhandled enumerators can point here when
    // VpnChainEnd grows.
    switch (why) {
    case VpnChainEnd::Broken:
        return ConnectController::tr("The VPN connection was lost: its chain no longer reaches the internet.");
    case VpnChainEnd::ServiceGone:
        return ConnectController::tr("The VPN connection was lost: the VPN service stopped.");
    case VpnChainEnd::Offline:
        return ConnectController::tr("The VPN connection was lost: no internet through its chain.");
    case VpnChainEnd::Idle:
        return ConnectController::tr("The VPN connection ended: no traffic passed for too long.");
    case VpnChainEnd::RestoredOffline:
        return ConnectController::tr("The VPN connection could not be restored: no internet through its chain.");
    }
    return {};
}

} // namespace

void ConnectController::chainEndedWithoutUser(VpnChainEnd why) {
    // Taken before endSession, which may itself set NotConnected; it decides below whether the
    // user gets a notice.
    const bool wasConnected = connectStatus_ != ConnectStatus::NotConnected;
    // Must come before endSession, which erases an entry from the worker table that forgetDeadExit
    // searches for the lost chain.
    if (why == VpnChainEnd::Broken && connector_) forgetDeadExit();
    endSession(false);
    // endSession refreshes this only for the user's own disconnect, and the notice below depends
    // on the current value.
    refreshTrafficHeld();
    if (!wasConnected) return;
    // The connector's worker kept the chain's device, unless it was gone
    // already.
    const QString held = trafficHeld_ ? tr("Your traffic stays blocked until you connect again or disconnect.")
                                      : tr("Your traffic is not protected until you connect again.");
    emit vpnError(chainEndText(why) + QLatin1Char(' ') + held);
}

// The caller guarantees a connector. The lost worker is copied under the lock, and the lock is
// released before the country model or the connector is touched.
void ConnectController::forgetDeadExit() {
    std::optional<VPNConfigStorage::VPNWorkers> lost;
    {
        auto workers = connector_->workers().lock();
        for (const auto& [uuid, worker] : *workers)
            if (worker.role == NodeRole::CLIENT) lost = worker;
    }
    if (!lost) return;
    // A direct chain's exit goes from the list at once; behind a proxy the
    // connector first asks which hop still answers.
    if (lost->nextNodeType == NodeRole::SERVER && countryModel_ && countryModel_->removeActor(lost->nextNodeID)) {
        LOG_MESSAGE(LogLevel::None, "[Vpn] Country: remove the offers of the exit that stopped carrying traffic: {}",
                    lost->nextNodeID);
        applyConnectButtonRule();
    }
    // Its own table lets the hop's next announcement count as new.
    QPointer<VPNConnectorManager> connector(connector_);
    // Queued to the connector's thread with its own copy of the worker, because the table entry
    // may be erased before the call runs.
    QMetaObject::invokeMethod(
        connector_.data(),
        [connector, worker = *lost] {
            if (connector) connector->offersOfLostChain(worker);
        },
        Qt::QueuedConnection);
}

// Without a connector or manager nothing is held. The signal goes out only on a real change, so
// calling this repeatedly is harmless.
void ConnectController::refreshTrafficHeld() {
    const auto manager = connector_ ? connector_->vpnManager() : nullptr;
    const bool held = manager && manager->holdsClient();
    if (held == trafficHeld_) return;
    trafficHeld_ = held;
    emit trafficHeldChanged();
}

// Withdraws whatever is pending, then ends the session in one of three ways: without a connector
// only the page is reset; without workers the page is reset at once and shutdownAll sent; with a
// worker the next hop is told first and shutdownAll follows on its answer or the fallback.
void ConnectController::endSession(bool byUser) {
    // Stands outside the status test below, so a disconnect on a page that already shows
    // NotConnected still frees held traffic. A chain that ended by itself keeps its device.
    if (byUser && connector_) {
        // The user's disconnect lets go of a chain's device kept after its end.
        if (const auto manager = connector_->vpnManager()) manager->releaseHeldClient();
        refreshTrafficHeld();
    }
    // Makes startConnect's loop leave at its next test; startConnect then resets the page itself.
    if (startingConnect) startAborted = true;
    handshakeHeld = false;
    localModeGeneration += 1;
    if (connectStatus_ != ConnectStatus::NotConnected) {
        setEnableConnectButton(false);
        if (!connector_) {
            showDisconnected();
        } else {
            auto workers = connector_->workers().lock();
            if (workers->empty()) {
                // No chain yet: an answer still on its way must not build
                // one after the page has let the attempt go.
                connector_->resetHandshakeAttempt();
                emit connector_->shutdownAll();
                setConnectStatus(ConnectStatus::NotConnected);
                setConnectTextButton(tr("Quick connect"));
                setEnableConnectButton(true);
            } else {
                // A copy, because the entry is erased below while the queued call and the log
                // lines still use it.
                const VPNConfigStorage::VPNWorkers first = workers->begin()->second;
                // Shared by the hop's answer and the fallback timer; whichever comes first sends
                // shutdownAll and the other does nothing.
                auto once = std::make_shared<std::atomic<bool>>(false);
                QPointer<ConnectController> self(this);
                QPointer<VPNConnectorManager> connector(connector_);
                // The REST channel lives on the connector's thread.
                QMetaObject::invokeMethod(
                    connector_.data(),
                    [connector, self, once, first] {
                        if (!connector) return;
                        // The completion is queued to the application object, not to this page,
                        // which may be gone by then; self is tested only once it runs on the main
                        // thread.
                        connector->sendDisconnect(first.uuid, first.nextNodeID, first.nextNodeIP, [self, once] {
                            QMetaObject::invokeMethod(
                                QCoreApplication::instance(),
                                [self, once] {
                                    if (self) self->shutdownOnce(once);
                                },
                                Qt::QueuedConnection);
                        });
                    },
                    Qt::QueuedConnection);
                if (byUser)
                    LOG_MESSAGE(LogLevel::None, "VPNDisconnect send because triggered by USER: {}",
                                first.nextNodeNetworkIdentifier);
                else
                    LOG_MESSAGE(LogLevel::None,
                                "VPNDisconnect send because the chain ended without the user's disconnect: {}",
                                first.nextNodeNetworkIdentifier);
                workers->erase(workers->begin());
                connector_->setCurrentRole(std::nullopt);
                connector_->setVpnIsClient(false);
                connector_->clearRecoveryState();
                // Covers a hop that never answers: with the default, shutdownAll goes out after 2
                // s. This branch leaves the status as it is, so the button stays disabled until a
                // later report resets the page.
                QTimer::singleShot(options_.timings.disconnectFallbackMs, this, [this, once] { shutdownOnce(once); });
            }
        }
    }
    LOG_MESSAGE(LogLevel::None, "[ConnectController] Disconnect. Connection status: {}, button enabled: {}",
                statusText(connectStatus_), enableConnectButton_);
}

void ConnectController::shutdownOnce(const std::shared_ptr<std::atomic<bool>>& once) {
    // exchange returns the previous value: false for the first caller, who goes on, and true for
    // any later one.
    if (once->exchange(true)) return;
    LOG_MESSAGE(LogLevel::None, "Send shutdownAll");
    if (connector_) emit connector_->shutdownAll();
}

void ConnectController::showDisconnected() {
    setConnectStatus(ConnectStatus::NotConnected);
    if (chainList_) chainList_->clearHops();
    setCurrentConnectedIpAddress(homeAddressAndCountry().first);
    setCurrentCountry(selectedCountry_);
    // Emitted by hand because clearHops empties the same list object, so the property's pointer
    // doesn't change.
    emit chainListChanged();
    setConnectTextButton(tr("Quick connect"));
    setEnableConnectButton(true);
}

void ConnectController::disconnectVpnOnlyUI() {
    LOG_MESSAGE(LogLevel::None, "VPN disconnected due to Update Connection failure.");
    // A socket coming up later must not send a handshake for the attempt the page has just
    // dropped. The connector and its workers are not touched here.
    handshakeHeld = false;
    showDisconnected();
}

void ConnectController::vpnRecoveryStarted() {
    // Back to InProcess, so the retry timer may send new handshakes if the chain is no longer
    // working, while the button lets the user end the recovery.
    setConnectStatus(ConnectStatus::InProcess);
    setConnectTextButton(tr("Disconnect"));
    setEnableConnectButton(true);
}

void ConnectController::onConnectionState(bool connected) {
    LOG_MESSAGE(LogLevel::None, "VPN disconnected.");
    // Cleared first for either outcome; the machine's own address is filled in below only when the
    // tunnel is down.
    setCurrentConnectedIpAddress(QString());
    setConnectStatus(connected ? ConnectStatus::Connected : ConnectStatus::NotConnected);
    if (chainList_) chainList_->clearHops();
    if (!connected) {
        setCurrentConnectedIpAddress(homeAddressAndCountry().first);
        LOG_MESSAGE(LogLevel::None, "[VPN] Shutdown callback reports disconnected, clearing the saved session");
    }
    // The page falls back to the user's choice, replacing the country shown for the session.
    setCurrentCountry(selectedCountry_);
    emit chainListChanged();
    setConnectTextButton(tr("Quick connect"));
    setEnableConnectButton(true);
}
