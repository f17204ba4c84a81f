// A VPN client node for namespaced chain tests: the real node and the real
// VPN connector on its thread, driven by lines on standard input in place of
// the VPN page. It starts the node in the given data folder on the node port,
// creates a profile, takes the CLIENT role and reports on standard output:
//
//   READY <system actor id> <node identifier>
//   ACTIVE <peer ip> <peer identifier>
//   HANDSHAKE <uuid>                  (a connect request went out)
//   VPN_UP <exit address> <country>   (the connector reports the chain up)
//   CALLBACK <1|0>                    (the connector's page callback)
//   DISCONNECT_SENT <uuid> <next ip>  | DISCONNECT_NONE
//   SHUTDOWN                          (every tunnel ends)
//   STATUS <role or -> <workers> <active chain indexes, comma separated or ->
//
// Commands: "connect <country> direct|proxy" (the handshake the VPN page
// broadcasts), "disconnect" (the page's disconnect: DISCONNECT to the first
// worker's next node, then every tunnel ends), "status", "quit".
//
// Options: --data <folder> (the working and data folder), --first-node <ip>,
// --camouflage <host1>,<host2> and --resolvers <r1>,<r2> (written into the
// application's settings before the connector reads them). Log lines go to
// standard output too, each as the logger writes it (the connector's
// "Access Hosts: …" line says its probes are done).

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUuid>

#include "SRC/Helper.h"
#include "SRC/vpn_connector_manager.h"
#include "SRC/vpn_connector_manager_wrapper.h"
#include "SRC/vpn_message.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "support/stdin_lines.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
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
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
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

class Client {
public:
    Client(OstrelNode& node, VPNConnectorManager& connector) : m_node(node), m_connector(&connector) {}

    void runCommand(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        if (command == "connect") {
            std::string country, route;
            in >> country >> route;
            connect(country, route == "proxy");
        } else if (command == "disconnect") {
            disconnect();
        } else if (command == "status") {
            status();
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        }
    }

private:
    // The VPN page's handshake: a broadcast asking for an exit (or a proxy
    // hop first) in the country.
    void connect(const std::string& country, bool viaProxy) {
        const std::string ownId = m_node.account_controller()->system_actor().id_.text();
        VPNMessage m;
        m.vpnCommand = static_cast<std::int32_t>(NetworkVPNCommand::HANDSHAKE);
        m.vpnType = static_cast<std::int32_t>(viaProxy ? NodeRole::PROXY : NodeRole::SERVER);
        m.countryEndpoint = country;
        m.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        m.proxyCounter = viaProxy ? 1 : 0;
        m.publicIP = m_node.network_manager()->public_address();
        m.networkIdentifiersToIgnore = {ownId};
        // Peers take a request only when its sender fields name the
        // envelope's signer.
        m.initialSender = ownId;
        m.senderID = ownId;
        const auto access = m_connector->ownAccessHost();
        m.access_google = access.google;
        m.access_yandex = access.yandex;
        m.blockedSenders = m_connector->blockedSenderIds();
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
                if (!connector) return;
                auto once = std::make_shared<std::atomic<bool>>(false);
                auto shutdown = [connector, once] {
                    if (!connector || once->exchange(true)) return;
                    say("SHUTDOWN");
                    emit connector->shutdownAll();
                };
                std::optional<VPNConfigStorage::VPNWorkers> first;
                {
                    auto workers = connector->workers().lock();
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
                connector->sendDisconnect(first->uuid, first->nextNodeID, first->nextNodeIP, [connector, shutdown] {
                    if (connector) QMetaObject::invokeMethod(connector.data(), shutdown, Qt::QueuedConnection);
                });
                connector->setCurrentRole(std::nullopt);
                connector->setVpnIsClient(false);
                connector->clearRecoveryState();
                QTimer::singleShot(2000, connector.data(), shutdown);
                say("DISCONNECT_SENT " + first->uuid + " " + first->nextNodeIP);
            },
            Qt::QueuedConnection);
    }

    void status() {
        const auto role = m_connector->currentRole();
        const std::size_t workers = m_connector->workers().lock()->size();
        std::string indexes;
        if (const auto manager = m_connector->vpnManager())
            for (const int index : manager->activeChainIndexes())
                indexes += (indexes.empty() ? "" : ",") + std::to_string(index);
        say(fmt::format("STATUS {} {} {}", role ? std::to_string(static_cast<int>(*role)) : std::string("-"), workers,
                        indexes.empty() ? std::string("-") : indexes));
    }

    OstrelNode& m_node;
    QPointer<VPNConnectorManager> m_connector;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("mirelk-test"));
    QCoreApplication::setApplicationName(QStringLiteral("vpn-node"));
    registerConsoleMetaTypes();
    const Options options = parse(argc, argv);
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

    auto nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, true, 17593);
    nodeWrapper->start(false);
    OstrelNode& node = *nodeWrapper->node();
    NetworkManager& network = *node.network_manager();
    if (!options.firstNode.empty() && !network.set_first_node(options.firstNode)) return 2;

    // The role is given before the connector's thread starts, as the
    // console gives its own, so a saved client chain is restored as one.
    auto* made = new VPNConnectorManager(&node);
    made->setVpnPermission(tarvel::vpn::VPNPermission::CLIENT);
    auto connectorWrapper = std::make_unique<VPNConnectorManagerWrapper>(made, nullptr);
    VPNConnectorManager& connector = *connectorWrapper->manager();
    QObject::connect(&network, &NetworkManager::newSocketActivatedWithParams,
                     [](const std::string& ip, const std::string& identifier) { say("ACTIVE " + ip + " " + identifier); });
    QObject::connect(
        &connector, &VPNConnectorManager::vpnConnected, &connector,
        [](std::pair<QString, QString> addressAndCountry, bool) {
            say("VPN_UP " + addressAndCountry.first.toStdString() + " " + addressAndCountry.second.toStdString());
        },
        Qt::DirectConnection);
    connector.setConnectionCallback([](bool connected) { say(std::string("CALLBACK ") + (connected ? "1" : "0")); });
    QObject::connect(&node, &OstrelNode::ready, [&] {
        QTimer::singleShot(0, [&] {
            say("READY " + node.account_controller()->system_actor().id_.text() + " " + node.node_identifier());
        });
    });
    node.account_controller()->create_profile(Utils::calculate_hash(std::string("test-vpn-node")), ActorType::User);
    node.post_login();

    Client client(node, connector);
    const auto input = test_support::read_stdin_lines([&client](const std::string& line) { client.runCommand(line); });
    const int code = QCoreApplication::exec();
    connectorWrapper.reset();
    return code;
}
