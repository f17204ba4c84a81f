// A client node for namespaced end-to-end tests of the wallet page: the real
// node with the wallet controller and the notifications model under an
// offscreen GUI application, driven by lines on standard input in place of
// the QML pages. It starts the node in the given data folder on the node
// port, creates its profile (or logs in to the one made by an earlier run)
// and reports on standard output:
//
//   READY <main wallet id>             (logged in, wallet list built)
//   DAG <status>                        (the DAG's status changed)
//   MESSAGE <text>                      (the wallet controller's message)
//   NOTIFY <type> <hash>                (notificationTx)
//   ROW <model> <role>=<value>;...      (one per row, after "rows <model>")
//   ROWS <model> <count>                (after the rows)
//
// Commands: "show" (the main wallet's history, rewards shown), "rows
// wallets|txs|notifications", "quit". Options: --data <folder>, --first-node
// <ip>. Log lines go to standard output too.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QTimer>

#include "SRC/client_registration.h"
#include "SRC/notification_controller.h"
#include "SRC/wallet_ui_controller.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "support/stdin_lines.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"

namespace {

void say(const std::string& line) {
    const std::string text = line + '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void printRows(const std::string& name, const VariantModel& model) {
    const auto roles = model.roleNames();
    for (int row = 0; row < model.rowCount(); ++row) {
        std::string line = "ROW " + name;
        const QModelIndex index = model.index(row);
        for (auto role = roles.constBegin(); role != roles.constEnd(); ++role)
            line += " " + role.value().toStdString() + "=" + model.data(index, role.key()).toString().toStdString() +
                    ";";
        say(line);
    }
    say("ROWS " + name + " " + std::to_string(model.rowCount()));
}

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    std::string data, firstNode;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--data") data = argv[i + 1];
        if (name == "--first-node") firstNode = argv[i + 1];
    }
    if (data.empty() || ::chdir(data.c_str()) != 0) {
        std::fprintf(stderr, "usage: %s --data <folder> [--first-node <ip>]\n", argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(true);
    registerClientTypes();

    auto nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, false, true, 17593);
    nodeWrapper->start(false);
    OstrelNode& node = *nodeWrapper->node();
    if (!firstNode.empty() && !node.network_manager()->set_first_node(firstNode)) return 2;

    WalletUIController wallet(&node);
    NotificationController notifications;
    QObject::connect(&wallet, &WalletUIController::notificationTx, &notifications,
                     &NotificationController::newTransactionForNotification);
    QObject::connect(&wallet, &WalletUIController::message, [](QString text) { say("MESSAGE " + text.toStdString()); });
    QObject::connect(&wallet, &WalletUIController::notificationTx, [](Transaction tx, int type) {
        say("NOTIFY " + std::to_string(type) + " " + tx.hash());
    });
    QObject::connect(&node, &OstrelNode::dagStatus,
                     [](DagStatus status) { say("DAG " + std::to_string(static_cast<int>(status))); });

    AccountController& accounts = *node.account_controller();
    const std::string credentials = Utils::calculate_hash(std::string("test-client-node"));
    if (AccountController::profiles_list().empty()) {
        accounts.create_profile(credentials, ActorType::User);
    } else if (!accounts.login(credentials)) {
        std::fprintf(stderr, "the profile of an earlier run does not open\n");
        return 3;
    }
    node.post_login();
    wallet.startControl();
    const std::string mainId = accounts.snapshot().main.text();
    QTimer::singleShot(0, [mainId] { say("READY " + mainId); });

    const auto input = test_support::read_stdin_lines([&](const std::string& line) {
        std::istringstream in(line);
        std::string command, what;
        in >> command >> what;
        if (command == "show") {
            wallet.showWalletTransactions(QString::fromStdString(mainId), false);
        } else if (command == "rows") {
            if (what == "wallets") printRows(what, *wallet.wallets());
            if (what == "txs") printRows(what, *wallet.txs());
            if (what == "notifications") printRows(what, notifications);
        } else if (command == "quit") {
            QCoreApplication::exit(0);
        }
    });
    const int code = QCoreApplication::exec();
    return code;
}
