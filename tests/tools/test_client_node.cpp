// A client node for namespaced end-to-end tests of the client layer: the
// real node on its own thread, as the program runs it, with the client
// controller, the wallet controller and the notifications model under an
// offscreen GUI application, made once the node is initialised and wired by
// the client layer's own registration and wiring functions (no VPN page).
// Lines on standard input stand in for the QML pages. It starts the node in
// the given data folder on the node port, points the network at the first
// node as the settings page does, and logs in (registering a profile the
// first time) unless --no-login is given. It reports on standard output:
//
//   STARTED                             (the node is initialised, objects wired)
//   AUTH <status> <type>                (authEnded of the client controller)
//   LOGIN_ERROR <code>                  (loginError of the client controller)
//   READY <main wallet id>              (logged in, wallet list built)
//   NETWORK <0|1>                       (the client controller's network status)
//   SOCKETS <count>                     (the client controller's socket count)
//   DAG <status>                        (the DAG's status changed)
//   MESSAGE <text>                      (the wallet controller's message)
//   NOTIFY <type> <hash>                (notificationTx)
//   TX_APPROVED <hash> | TX_REJECTED <hash>  (the wallet controller's verdicts)
//   SENT <hash> | SEND_FAILED <reason>  (after "send")
//   UPLOAD <path>\t<result text>       (resultAddFile, after "upload")
//   STORAGE <light|full>                (the storage mode, after "storage")
//   ROW <model> <role>=<value>;...      (one per row, after "rows <model>")
//   ROWS <model> <count>                (after the rows)
//   ERROR <text>                        (a command or model it does not know)
//
// Commands: "login" (the login form's road: registration when the data
// folder holds no profile, else the client controller's login), "show" (the
// main wallet's history, rewards shown), "send <to> <amount>" (from the main
// wallet in the native coin, as the wallet page sends), "upload <path>" (the
// storage page's upload of one file), "storage <light|full>" (the settings
// page's storage mode: a full node fetches the files peers offer), "open
// <actor>" (the storage page's
// listing of that owner's files, as a click on an owner opens it), "rows
// <model>" (the models of the table below; "files" is the storage page's
// listing, of the main actor's files from login on), "quit". Options: --data <folder>,
// --first-node <ip>, --no-login. Log lines go to standard output too.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include "SRC/client/client_controller.h"
#include "SRC/client/client_registration.h"
#include "SRC/client/client_wiring.h"
#include "SRC/storage/dfs_file_filter_model.h"
#include "SRC/storage/dfs_folder_model.h"
#include "SRC/etutils.h"
#include "SRC/wallet/notification_controller.h"
#include "SRC/wallet/wallet_transfer.h"
#include "SRC/wallet/wallet_ui_controller.h"
#include "SRC/client/welcome_page.h"
#include "chain/chain_ids.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "support/stdin_lines.h"
#include "utils/logs_manager.h"
#include "utils/owner_thread.h"

namespace {

// The login form's fields of this node's one profile.
constexpr const char* kLogin = "test-client-node";
constexpr const char* kPassword = "Client-Node1";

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

std::string outcomeText(const TransferOutcome& outcome) {
    using Kind = TransferOutcome::Kind;
    switch (outcome.kind) {
    case Kind::Sent: return "sent";
    case Kind::NoProfile: return "no profile";
    case Kind::UnknownReceiver: return "unknown receiver";
    case Kind::NoWallet: return "no wallet";
    case Kind::CreateFailed:
    case Kind::SendFailed: return OstrelNode::transaction_error_message(outcome.error);
    }
    return "unknown";
}

// The client objects of one run, made on the GUI thread once the node is
// initialised (as the root controller makes them), deleted before the node.
class ClientNode {
public:
    ClientNode(OstrelNode& node, std::shared_ptr<EtUtils> etUtils)
        : m_node(node), m_wallet(&node), m_files(&node, 0), m_folders(&node), m_accounts(*node.account_controller()) {
        m_ui.setNode(&node);
        m_ui.setEtUtils(std::move(etUtils));
        ClientWiring::connectClientLayer({&node, &m_ui, &m_wallet, &m_notifications, nullptr, nullptr});
        reportSignals();
        // The registration form's road, as the root controller takes it.
        QObject::connect(m_ui.welcomePage(), &WelcomePage::regStarted, &m_ui, [this](QByteArray hash) {
            registerProfile(std::move(hash));
        });
        QObject::connect(&m_ui, &ClientController::authEnded, &m_ui, [this](bool status, int) {
            if (status) loggedIn();
        });
    }

    void run(const std::string& line) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        const auto found = commands().find(command);
        if (found == commands().end()) {
            say("ERROR unknown command " + command);
            return;
        }
        found->second(in);
    }

private:
    using Command = std::function<void(std::istringstream&)>;

    const std::map<std::string, Command>& commands() {
        if (m_commands.empty()) {
            m_commands = {
                {"login", [this](std::istringstream&) { login(); }},
                {"show", [this](std::istringstream&) { m_wallet.showWalletTransactions(m_mainId, false); }},
                {"send", [this](std::istringstream& in) { send(in); }},
                {"upload", [this](std::istringstream& in) { upload(in); }},
                {"open", [this](std::istringstream& in) { open(in); }},
                {"storage", [this](std::istringstream& in) { storage(in); }},
                {"rows", [this](std::istringstream& in) { rows(in); }},
                {"quit", [](std::istringstream&) { QCoreApplication::exit(0); }},
            };
        }
        return m_commands;
    }

    // The models "rows <name>" lists, one line each.
    const std::map<std::string, const VariantModel*>& models() {
        if (m_models.empty()) {
            m_models = {
                {"wallets", m_wallet.wallets()},
                {"txs", m_wallet.txs()},
                {"notifications", &m_notifications},
                {"files", &m_files},
                {"folders", &m_folders},
            };
        }
        return m_models;
    }

    void reportSignals() {
        QObject::connect(&m_ui, &ClientController::authEnded, &m_ui, [](bool status, int type) {
            say("AUTH " + std::to_string(status ? 1 : 0) + " " + std::to_string(type));
        });
        QObject::connect(&m_ui, &ClientController::loginError, &m_ui,
                         [](int code) { say("LOGIN_ERROR " + std::to_string(code)); });
        QObject::connect(&m_ui, &ClientController::networkStatusChanged, &m_ui,
                         [](bool status) { say(std::string("NETWORK ") + (status ? "1" : "0")); });
        QObject::connect(&m_ui, &ClientController::networkSocketsChanged, &m_ui,
                         [](int sockets) { say("SOCKETS " + std::to_string(sockets)); });
        QObject::connect(&m_wallet, &WalletUIController::message, &m_wallet,
                         [](QString text) { say("MESSAGE " + text.toStdString()); });
        QObject::connect(&m_wallet, &WalletUIController::notificationTx, &m_wallet, [](Transaction tx, int type) {
            say("NOTIFY " + std::to_string(type) + " " + tx.hash());
        });
        QObject::connect(&m_wallet, &WalletUIController::txApproved, &m_wallet,
                         [](QString hash) { say("TX_APPROVED " + hash.toStdString()); });
        QObject::connect(&m_wallet, &WalletUIController::txRejected, &m_wallet,
                         [](QString hash) { say("TX_REJECTED " + hash.toStdString()); });
        QObject::connect(&m_ui, &ClientController::resultAddFile, &m_ui, [](QString result, QString path) {
            say("UPLOAD " + path.toStdString() + "\t" + result.toStdString());
        });
        QObject::connect(&m_node, &OstrelNode::dagStatus, &m_wallet,
                         [](DagStatus status) { say("DAG " + std::to_string(static_cast<int>(status))); });
    }

    void login() {
        if (AccountController::profiles_list().empty()) {
            m_ui.welcomePage()->startReg(kLogin, kPassword);
            return;
        }
        m_ui.welcomePage()->setEmail(kLogin);
        m_ui.welcomePage()->setPassword(kPassword);
        m_ui.logIn();
    }

    // As the root controller: the profile is made on the node's thread and
    // the client controller told of the new user.
    void registerProfile(QByteArray hash) {
        OstrelNode* node = &m_node;
        const auto made = Utils::call_on_owner_thread(node, [node, &hash]() -> std::optional<ActorId> {
            AccountController* accounts = node->account_controller();
            accounts->create_profile(hash.toStdString(), ActorType::User, std::nullopt);
            if (!accounts->has_current_profile()) return std::nullopt;
            return accounts->system_actor().id_;
        });
        hash.fill('\0');
        if (!made || !*made) {
            say("LOGIN_ERROR registration");
            return;
        }
        m_ui.userRegistrationCompletion(**made, true);
        loggedIn();
    }

    // What the pages do once the session is open: the main actor's data.
    void loggedIn() {
        const ProfileSnapshot profile = m_accounts.snapshot();
        m_mainId = QString::fromStdString(profile.main.text());
        m_wallet.startControl();
        m_files.jumpToFolder(m_mainId);
        say("READY " + profile.main.text());
    }

    void send(std::istringstream& in) {
        std::string to, amount;
        in >> to >> amount;
        const auto receiver = ActorId::from_string(to);
        const auto value = BigNumberFloat::create(amount, NumeralBase::Decimal);
        const auto from = ActorId::from_string(m_mainId.toStdString());
        if (!receiver || !value || !from) {
            say("SEND_FAILED not a receiver id, amount or logged-in wallet");
            return;
        }
        OstrelNode* node = &m_node;
        const ActorId coin{std::string(chain::kNativeCoinTokenId)};
        const auto outcome = Utils::call_on_owner_thread(
            node, [&] { return transferOnNode(node, *from, *receiver, *value, coin); });
        if (!outcome) {
            say("SEND_FAILED the node's thread has ended");
        } else if (outcome->kind == TransferOutcome::Kind::Sent) {
            say("SENT " + outcome->hash);
        } else {
            say("SEND_FAILED " + outcomeText(*outcome));
        }
    }

    void upload(std::istringstream& in) {
        std::string path;
        std::getline(in >> std::ws, path);
        m_ui.addFiles(QStringList{QString::fromStdString(path)});
    }

    void storage(std::istringstream& in) {
        std::string mode;
        in >> mode;
        if (mode != "light" && mode != "full") {
            say("ERROR unknown storage mode " + mode);
            return;
        }
        m_ui.setDfsLight(mode == "light");
        say(std::string("STORAGE ") + (m_ui.isDfsLight() ? "light" : "full"));
    }

    void open(std::istringstream& in) {
        std::string actor;
        in >> actor;
        m_files.jumpToFolder(QString::fromStdString(actor));
    }

    void rows(std::istringstream& in) {
        std::string name;
        in >> name;
        const auto found = models().find(name);
        if (found == models().end()) {
            say("ERROR unknown model " + name);
            return;
        }
        printRows(name, *found->second);
    }

    OstrelNode& m_node;
    ClientController m_ui;
    WalletUIController m_wallet;
    NotificationController m_notifications;
    DfsFileFilterModel m_files;
    DfsFolderModel m_folders;
    AccountController& m_accounts;
    QString m_mainId;
    std::map<std::string, Command> m_commands;
    std::map<std::string, const VariantModel*> m_models;
};

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    std::string data, firstNode;
    bool autoLogin = true;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--no-login") autoLogin = false;
        if (i + 1 >= argc) continue;
        if (name == "--data") data = argv[++i];
        else if (name == "--first-node") firstNode = argv[++i];
    }
    if (data.empty() || ::chdir(data.c_str()) != 0) {
        std::fprintf(stderr, "usage: %s --data <folder> [--first-node <ip>] [--no-login]\n", argv[0]);
        return 2;
    }
    LogsManager::instance().set_console_echo(true);
    registerClientTypes();

    auto nodeWrapper = std::make_unique<OstrelNodeWrapper>(nullptr, true, true, 17593);
    OstrelNode& node = *nodeWrapper->node();
    // Made before the node starts: it learns of the set-up first.
    auto etUtils = std::make_shared<EtUtils>(&node);
    std::unique_ptr<ClientNode> client;
    std::unique_ptr<QSocketNotifier> input;
    QObject::connect(&node, &OstrelNode::nodeInitialised, &app, [&] {
        if (client) return;
        if (!firstNode.empty() && !etUtils->setServerIp(QString::fromStdString(firstNode))) {
            std::fprintf(stderr, "the first node %s is refused\n", firstNode.c_str());
            QCoreApplication::exit(2);
            return;
        }
        client = std::make_unique<ClientNode>(node, etUtils);
        say("STARTED");
        input = test_support::read_stdin_lines([&](const std::string& line) { client->run(line); });
        if (autoLogin) client->run("login");
    }, Qt::QueuedConnection);
    nodeWrapper->start(true);

    const int code = QCoreApplication::exec();
    input.reset();
    client.reset();
    etUtils.reset();
    nodeWrapper.reset();
    return code;
}
