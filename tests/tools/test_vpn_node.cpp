// A VPN client node for namespaced chain tests: the real node on its thread
// and the real VPN connector on its own, as the program runs them, driven by
// lines on standard input in place of the VPN page. It starts the node in
// the given data folder on the node port, creates a profile, takes the
// CLIENT role and reports on standard output:
//
//   READY <system actor id> <node identifier>
//   ACTIVE <peer ip> <peer identifier>
//   HANDSHAKE <uuid>                  (a connect request went out)
//   VPN_UP <exit address> <country>   (the connector reports the chain up)
//   CALLBACK <1|0>                    (the connector's page callback)
//   DISCONNECT_SENT <uuid> <next ip>  | DISCONNECT_NONE
//   SHUTDOWN                          (every tunnel ends)
//   STATUS <role or -> <workers> <active chain indexes, comma separated or ->
//   HELD <1|0>                        (a chain's device kept after its end)
//   OFFER <country> <actor> <1|0>     (the connector's country_update)
//
// Commands: "connect <country> direct|proxy" (the handshake the VPN page
// broadcasts), "disconnect" (the page's disconnect: DISCONNECT to the first
// worker's next node, then every tunnel ends), "offers" (the page's ask for
// the peers' offers), "status", "quit".
//
// With --page the real VPN page controller is wired as the root controller
// wires it (its socket count fed from the network's connection count), and
// "connect" and "disconnect" go to it: the page pings the service, sends
// and retries the handshake, and disconnects. It then also reports
//
//   PAGE <status> <shown address or -> <country or -> <download bytes> <upload bytes>
//                                     (-1 while the session has no figure)
//   ROUTE <country>@<address> ...     (the page's route rows, "-" for empty)
//   EXIT_SHOWN <address>              PAGE_ERROR <text>
//
// With --heartbeat as well, a 10 ms timer ticks on the main thread, where
// the page runs (the node and the connector run on threads of their own),
// and "heartbeat" reports and restarts its figures:
//
//   HEARTBEAT <longest gap outside service checks, ms> <longest gap over a
//             service check, ms> <ticks> <service checks>
//
// (the page's pings of the VPN service block the main thread by design; a
// gap during which one ran is counted apart).
//
// Options: --data <folder> (the working and data folder), --first-node <ip>, --page, --heartbeat,
// --camouflage <host1>,<host2> and --resolvers <r1>,<r2> (written into the
// application's settings before the connector reads them). Log lines go to
// standard output too, each as the logger writes it (the connector's
// "Access Hosts: …" line says its probes are done).

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include "SRC/Helper.h"
#include "SRC/vpnpage/connect_controller.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "SRC/connector/vpn_message.h"
#include "SRC/vpnpage/vpn_page_handshake.h"
#include "SRC/vpnpage/vpn_page_wiring.h"
#include "engine/singbox_named_pipe_client.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "support/stdin_lines.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"
#include "utils/system_info.h"
#include "vpn_manager.h"

namespace {

void say(const std::string& line) {
    const std::string text = line + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

struct Options {
    std::string data;
    std::string firstNode;
    std::string camouflage;
    std::string resolvers;
    bool page = false;
    bool heartbeat = false;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--page" || name == "--heartbeat") {
            (name == "--page" ? options.page : options.heartbeat) = true;
            continue;
        }
        if (i + 1 >= argc) break;
        const std::string value = argv[++i];
        if (name == "--data") options.data = value;
        if (name == "--first-node") options.firstNode = value;
        if (name == "--camouflage") options.camouflage = value;
        if (name == "--resolvers") options.resolvers = value;
    }
    return options;
}

std::pair<std::string, std::string> pairOf(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return {text, {}};
    return {text.substr(0, comma), text.substr(comma + 1)};
}

// A 10 ms tick on the main thread and the longest gaps between ticks; a
// gap during which the page pinged the VPN service is counted apart.
class Heartbeat {
public:
    static constexpr int kTickMs = 10;
    static constexpr qint64 kLoggedGapMs = 100;

    Heartbeat() {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(kTickMs);
        m_clock.start();
        m_last = m_clock.elapsed();
    }

    // The page's ping of the VPN service, marked as a service check.
    ConnectController::ServicePing ping() {
        return [this](int timeoutMs, std::string* error) {
            ++m_checks;
            return tarvel::vpn::SingBoxNamedPipeClient::ping(std::string(), timeoutMs, error);
        };
    }

    // Reports the figures since the last report and starts anew.
    void report() {
        say(fmt::format("HEARTBEAT {} {} {} {}", m_longest, m_longestOverCheck, m_ticks, m_checks));
        m_longest = m_longestOverCheck = 0;
        m_ticks = 0;
        m_checks = 0;
        m_checksAtLastTick = 0;
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        const qint64 gap = now - m_last;
        m_last = now;
        ++m_ticks;
        const bool overCheck = m_checks != m_checksAtLastTick;
        if (overCheck)
            m_longestOverCheck = std::max(m_longestOverCheck, gap);
        else
            m_longest = std::max(m_longest, gap);
        // Long gaps are logged with the time, to be matched with the log.
        if (gap >= kLoggedGapMs)
            LOG_MESSAGE(LogLevel::None, "[Heartbeat] main thread gap of {} ms{}", gap,
                        overCheck ? " over a service check" : "");
        m_checksAtLastTick = m_checks;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestOverCheck = 0;
    long long m_ticks = 0;
    long long m_checks = 0;
    long long m_checksAtLastTick = 0;
};

class Client {
public:
    Client(VPNConnectorManager& connector, ConnectController* page, Heartbeat* heartbeat)
        : m_connector(&connector), m_page(page), m_heartbeat(heartbeat) {}

    void runCommand(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "connect") {
            std::string country, route;
            in >> country >> route;
            if (m_page) {
                m_page->setUseProxy(route == "proxy");
                m_page->selectConnectCountry(QString::fromStdString(country));
                m_page->connectToVpnServer();
            } else {
                connect(country, route == "proxy");
            }
        } else if (command == "disconnect") {
            if (m_page)
                m_page->disconnectVpnServer();
            else
                disconnect();
        } else if (command == "status") {
            status();
        } else if (command == "offers") {
            QMetaObject::invokeMethod(m_connector.data(), &VPNConnectorManager::send_vpns_request);
        } else if (command == "heartbeat" && m_heartbeat) {
            m_heartbeat->report();
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        }
    }

private:
    // The VPN page's handshake: a broadcast asking for an exit (or a proxy
    // hop first) in the country.
    void connect(const std::string& country, bool viaProxy) {
        VpnPageHandshakeRequest request;
        request.countryEndpoint = country;
        request.viaProxy = viaProxy;
        request.publicIP = m_connector->link().publicAddress();
        request.ownId = m_connector->link().ownId();
        request.access = m_connector->ownAccessHost();
        request.blockedSenders = m_connector->blockedSenderIds();
        const VPNMessage m = makeVpnPageHandshake(request);
        m_connector->setVpnIsClient(true);
        m_connector->link().sendCustom(packVpnMessage(m), SendMode::Broadcast, MessageStatus::Request, {});
        m_connector->replaceWaitingHandshake(m.uuid, {country, !viaProxy, std::nullopt});
        say("HANDSHAKE " + m.uuid);
    }

    // The VPN page's disconnect, run on the connector's thread where its
    // REST channel lives: DISCONNECT to the next node of the first worker,
    // and every tunnel ends once it went out or two seconds later.
    void disconnect() {
        QPointer<VPNConnectorManager> connector = m_connector;
        QMetaObject::invokeMethod(
            m_connector.data(),
            [connector] {
                VPNConnectorManager* const self = connector.data();
                if (!self) return;
                // The user's disconnect lets go of a device kept after a chain's end.
                if (const auto manager = self->vpnManager(); manager && manager->releaseHeldClient()) say("RELEASED");
                auto once = std::make_shared<std::atomic<bool>>(false);
                auto shutdown = [connector, once] {
                    if (!connector || once->exchange(true)) return;
                    say("SHUTDOWN");
                    emit connector->shutdownAll();
                };
                std::optional<VPNConfigStorage::VPNWorkers> first;
                {
                    auto workers = self->workers().lock();
                    if (!workers->empty()) {
                        first = workers->begin()->second;
                        workers->erase(workers->begin());
                    }
                }
                if (!first) {
                    say("DISCONNECT_NONE");
                    shutdown();
                    return;
                }
                self->sendDisconnect(first->uuid, first->nextNodeID, first->nextNodeIP, [connector, shutdown] {
                    if (connector) QMetaObject::invokeMethod(connector.data(), shutdown, Qt::QueuedConnection);
                });
                self->setCurrentRole(std::nullopt);
                self->setVpnIsClient(false);
                self->clearRecoveryState();
                QTimer::singleShot(2000, self, shutdown);
                say("DISCONNECT_SENT " + first->uuid + " " + first->nextNodeIP);
            },
            Qt::QueuedConnection);
    }

    void status() {
        VPNConnectorManager* const connector = m_connector.data();
        if (!connector) return;
        const auto role = connector->currentRole();
        const std::size_t workers = connector->workers().lock()->size();
        std::string indexes;
        if (const auto manager = connector->vpnManager())
            for (const int index : manager->activeChainIndexes()) {
                if (!indexes.empty()) indexes += ',';
                indexes += std::to_string(index);
            }
        say(fmt::format("STATUS {} {} {}", role ? std::to_string(static_cast<int>(*role)) : std::string("-"), workers,
                        indexes.empty() ? std::string("-") : indexes));
        const auto manager = connector->vpnManager();
        say(std::string("HELD ") + (manager && manager->holdsClient() ? "1" : "0"));
        if (m_page) reportPage(*m_page);
    }

public:
    static void reportPage(const ConnectController& page) {
        const auto text = [](const QString& value) { return value.isEmpty() ? std::string("-") : value.toStdString(); };
        const char* names[] = {"NotConnected", "InProcess", "Connected"};
        say(fmt::format("PAGE {} {} {} {} {}", names[page.connectStatus()], text(page.currentConnectedIpAddress()),
                        text(page.currentCountry()), page.sessionDownloadTotal(), page.sessionUploadTotal()));
    }

private:
    QPointer<VPNConnectorManager> m_connector;
    ConnectController* m_page;
    Heartbeat* m_heartbeat;
};

// The VPN page as the root controller wires it, reporting its changes;
// with `heartbeat`, the heartbeat is made and the page's pings go through it.
std::unique_ptr<ConnectController> makePage(OstrelNode& node, VPNConnectorManager& connector,
                                            std::unique_ptr<Heartbeat>* heartbeat) {
    ConnectController::Options pageOptions;
    if (heartbeat) {
        *heartbeat = std::make_unique<Heartbeat>();
        pageOptions.ping = (*heartbeat)->ping();
    }
    auto page = std::make_unique<ConnectController>(nullptr, std::move(pageOptions));
    VpnPageWiring::connectVpnPage(*page, &node, connector);
    ConnectController* shown = page.get();
    const auto report = [shown] { Client::reportPage(*shown); };
    QObject::connect(shown, &ConnectController::connectStatusChanged, shown, report);
    QObject::connect(shown, &ConnectController::currentConnectedIpAddressChanged, shown, report);
    // The totals refresh every second; a line only when a text changes.
    auto last = std::make_shared<QString>();
    QObject::connect(shown, &ConnectController::sessionStatsChanged, shown, [shown, last, report] {
        const QString now = shown->sessionDownload() + '/' + shown->sessionUpload();
        if (now == *last) return;
        *last = now;
        report();
    });
    QObject::connect(shown, &ConnectController::chainListChanged, shown, [shown] {
        std::string rows;
        const auto text = [](const QString& value) { return value.isEmpty() ? std::string("-") : value.toStdString(); };
        for (const auto& hop : shown->chainList()->hops()) {
            rows += ' ';
            rows += text(hop.countryName);
            rows += '@';
            rows += text(hop.ip);
        }
        say("ROUTE" + rows);
    });
    QObject::connect(shown, &ConnectController::exitIpShown, shown,
                     [](QString ip) { say("EXIT_SHOWN " + ip.toStdString()); });
    QObject::connect(shown, &ConnectController::errorConnectToVpn, shown,
                     [] { say("PAGE_ERROR no exit answered"); });
    QObject::connect(shown, &ConnectController::vpnError, shown,
                     [](QString text) { say("PAGE_ERROR " + text.toStdString()); });
    return page;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("mirelk-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vpn-node"));
    registerConsoleMetaTypes();
    const Options options = parse(argc, argv);
    // The data folder's name under the data root, as the programs use it
    // (the node's country file lies there).
    Utils::data_folder_name(QStringLiteral("public-data"));
    if (options.data.empty() || ::chdir(options.data.c_str()) != 0) {
        std::fprintf(stderr,
                     "usage: %s --data <folder> [--first-node <ip>] [--camouflage <h1>,<h2>] [--resolvers <r1>,<r2>]\n",
                     argv[0]);
        return 2;
    }
    {
        QSettings settings;
        const auto [host1, host2] = pairOf(options.camouflage);
        const auto [resolver1, resolver2] = pairOf(options.resolvers);
        settings.setValue("vpn/camouflageHost1", QString::fromStdString(host1));
        settings.setValue("vpn/camouflageHost2", QString::fromStdString(host2));
        settings.setValue("vpn/resolver1", QString::fromStdString(resolver1));
        settings.setValue("vpn/resolver2", QString::fromStdString(resolver2));
        settings.sync();
    }
    LogsManager::instance().set_console_echo(true);

    // As the program runs them: the node on a thread of its own, the VPN
    // connector (made once the node is set up) on its own, and the page and
    // the heartbeat here on the main thread.
    auto nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, 17593);
    OstrelNode& node = *nodeWrapper->node();
    std::unique_ptr<VPNConnectorManagerWrapper> connectorWrapper;
    std::unique_ptr<Heartbeat> heartbeat;
    std::unique_ptr<ConnectController> page;
    std::unique_ptr<Client> client;
    std::unique_ptr<QSocketNotifier> input;
    // On the node's thread, which owns the account controller.
    QObject::connect(&node, &OstrelNode::ready, &node, [&node] {
        say("READY " + node.account_controller()->system_actor().id_.text() + " " + node.node_identifier());
    });
    QObject::connect(
        &node, &OstrelNode::nodeInitialised, &app,
        [&] {
            if (client) return;
            NetworkManager& network = *node.network_manager();
            if (!options.firstNode.empty() && !network.set_first_node(options.firstNode)) {
                QCoreApplication::exit(2);
                return;
            }
            // The role is given before the connector's thread starts, as the
            // console gives its own, so a saved client chain is restored as one.
            auto* made = new VPNConnectorManager(&node);
            made->setVpnPermission(tarvel::vpn::VPNPermission::CLIENT);
            // The page is wired before the thread starts, as the root
            // controller wires it, so a restored chain's first signals reach it.
            if (options.page) page = makePage(node, *made, options.heartbeat ? &heartbeat : nullptr);
            connectorWrapper = std::make_unique<VPNConnectorManagerWrapper>(made, nullptr);
            VPNConnectorManager& connector = *connectorWrapper->manager();
            QObject::connect(&network, &NetworkManager::newSocketActivatedWithParams, &network,
                             [](const std::string& ip, const std::string& identifier) {
                                 say("ACTIVE " + ip + " " + identifier);
                             });
            QObject::connect(
                &connector, &VPNConnectorManager::vpnConnected, &connector,
                [](std::pair<QString, QString> addressAndCountry, bool) {
                    say("VPN_UP " + addressAndCountry.first.toStdString() + " " +
                        addressAndCountry.second.toStdString());
                },
                Qt::DirectConnection);
            QObject::connect(
                &connector, &VPNConnectorManager::country_update, &connector,
                [](std::string country, ActorId actor, bool status, tarvel::vpn::VPNManager::VPNType) {
                    say("OFFER " + country + " " + actor.text() + (status ? " 1" : " 0"));
                },
                Qt::DirectConnection);
            if (page) {
                // Its socket count comes from the network's connection count.
                QObject::connect(&network, &NetworkManager::connectionsCountChanged, page.get(),
                                 &ConnectController::setCountSocketConnections);
            } else {
                connector.setConnectionCallback(
                    [](bool connected) { say(std::string("CALLBACK ") + (connected ? "1" : "0")); });
            }
            // The profile is made on the node's thread, as the root controller
            // makes it; the node's network starts with it.
            Utils::call_on_owner_thread(&node, [&node] {
                node.account_controller()->create_profile(Utils::calculate_hash(std::string("test-vpn-node")),
                                                          ActorType::User);
                node.post_login();
                return true;
            });
            client = std::make_unique<Client>(connector, page.get(), heartbeat.get());
            input = test_support::read_stdin_lines([&](const std::string& line) { client->runCommand(line); });
        },
        Qt::QueuedConnection);
    nodeWrapper->start(true);

    const int code = QCoreApplication::exec();
    input.reset();
    client.reset();
    page.reset();
    connectorWrapper.reset();
    heartbeat.reset();
    nodeWrapper.reset();
    return code;
}
