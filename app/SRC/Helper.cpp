/*
 * Chooses between the graphical and the console start-up, routes Qt's messages into the logger,
 * and runs the headless console node from banner to event loop. runConsoleTarvel ties the helpers
 * together: it parses the options, enters and locks the data directory, starts the node, settles
 * storage modes and the account, gives the VPN connector its role, then passes typed lines to a
 * command processor until the loop ends. The order matters: the lock comes before any wipe, the
 * role before the connector is made. The password and its hash are overwritten once the account
 * step has used them.
 */
#include "SRC/Helper.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <fmt/ranges.h>
#include <QHostAddress>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "SRC/app_identity.h"
#include "SRC/shell/app_version.h"
#include "SRC/console/console_input.h"
#include "network/network_manager.h"
#include "SRC/console/console_output.h"
#include "SRC/consolecommandprocessor.h"
#include "SRC/console/console_reports.h"
#include "SRC/data_path_config.h"
#include "SRC/shell/first_node_argument.h"
#include "SRC/shell/node_outside_settings.h"
#include "SRC/console/simple_console.h"
#include "SRC/shell/single_instance_lock.h"
#include "SRC/connector/vpn_connector_manager.h"
#include "SRC/connector/vpn_connector_manager_wrapper.h"
#include "chain/actor.h"
#include "chain/actor_id.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "chain/transaction.h"
#include "encryption/encryption_tools.h"
#include "managers/account_controller.h"
#include "managers/notification.h"
#include "managers/ostrel_node.h"
#include "network/responder.h"
#include "network/socket_types.h"
#include "utils/bignumber.h"
#include "utils/bignumber_float.h"
#include "utils/hash.h"
#include "utils/logs_manager.h"
#include "utils/net_address.h"
#include "utils/ostrel_settings.h"
#include "utils/system_info.h"
#include "vpn_manager.h"

namespace {

constexpr const char* kApplicationVersion = AppVersion::kApplication;
constexpr const char* kCoreVersion = AppVersion::kCore;
// Has the same value as TarvelController::kNodePort, so both start-ups hand the node the same
// port. Change the two together.
constexpr quint16 kNodePort = 17593;
// 2^30, so the thresholds below are in binary gigabytes: 21474836480 free bytes count as 20.0.
constexpr double kBytesPerGb = 1073741824.0;
// Both bounds are exclusive: exactly 16.5 GB still leaves Dag as the options set it, and exactly
// 40.0 GB leaves Dfs so too.
constexpr double kBothLightBelowGb = 16.5;
constexpr double kDfsLightBelowGb = 40.0;

using tarvel::vpn::VPNPermission;

// --- Banner ---------------------------------------------------------------

std::vector<std::string> bannerLines() {
    // Builds 37 lines without line ends: 30 of emblem, a blank one, five of block letters and a
    // closing blank one.
    std::vector<std::string> lines;
    // The emblem: a ring of ':' around a field of '.', 30 lines.
    constexpr int kRows = 30;
    // Twice the row count, because a terminal cell is roughly twice as tall as it is wide. With
    // both axes scaled to the same range, the ring then looks round.
    constexpr int kColumns = 60;
    for (int row = 0; row < kRows; ++row) {
        std::string line;
        for (int column = 0; column < kColumns; ++column) {
            // Maps the cell's centre to about -1..1. Row 0 gives (0 - 14.5) / 15 = -0.967 and
            // column 0 gives (0 - 29.5) / 30 = -0.983, so that corner has r of about 1.38 and
            // stays blank.
            const double y = (row - (kRows - 1) / 2.0) / (kRows / 2.0);
            const double x = (column - (kColumns - 1) / 2.0) / (kColumns / 2.0);
            const double r = std::sqrt(x * x + y * y);
            // The tests run from the outside in: blank beyond 0.98, ring down to 0.80, then a
            // cross, then the dotted field. The cross covers columns 26 to 33 (|x| at most 3.5 /
            // 30 = 0.117) and rows 13 to 16 (|y| at most 1.5 / 15 = 0.1).
            line += r > 0.98 ? ' ' : r > 0.80 ? ':' : (std::abs(x) < 0.12 || std::abs(y) < 0.12) ? ':' : '.';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    lines.emplace_back();
    static const char* const kName[] = {
        "\u2588   \u2588  \u2588\u2588\u2588  \u2588\u2588\u2588\u2588   \u2588\u2588\u2588\u2588\u2588  \u2588      \u2588   \u2588",
        "\u2588\u2588 \u2588\u2588   \u2588   \u2588   \u2588  \u2588      \u2588      \u2588  \u2588 ",
        "\u2588 \u2588 \u2588   \u2588   \u2588\u2588\u2588\u2588   \u2588\u2588\u2588\u2588   \u2588      \u2588\u2588\u2588  ",
        "\u2588   \u2588   \u2588   \u2588  \u2588   \u2588      \u2588      \u2588  \u2588 ",
        "\u2588   \u2588  \u2588\u2588\u2588  \u2588   \u2588  \u2588\u2588\u2588\u2588\u2588  \u2588\u2588\u2588\u2588\u2588  \u2588   \u2588",
    };
    for (const char* line : kName) lines.emplace_back(line);
    lines.emplace_back();
    return lines;
}

void printBanner() {
    for (const std::string& line : bannerLines()) {
        ConsoleOutput::print(line + "\n");
        // The pause makes the banner scroll in. Over 37 lines it holds up the start by at least
        // 185 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// --- Options --------------------------------------------------------------

struct ConsoleOptions {
    // An option with a third argument takes a value, read with value(); the others are plain
    // flags, read with isSet(). The same object is used to register and to query them, so the
    // names stay in one place.
    QCommandLineOption login{"login", "Set login", "login"};
    QCommandLineOption password{"password", "Set password", "password"};
    QCommandLineOption registration{"registration", "Create new profile with login and password"};
    QCommandLineOption showPhrase{"show-phrase", QString()};
    QCommandLineOption showHex{"show-hex", QString()};
    QCommandLineOption importProfile{"import-profile", "Choose profile file for import", "file"};
    QCommandLineOption importPhrase{"import-phrase", "Import seed phrase or hex for wallet recovery"};
    QCommandLineOption dagMode{"dag-mode", "Choose dag mode: full (higher rewards) / light", "mode"};
    QCommandLineOption dfsMode{"dfs-mode", "Choose dfs mode: full (higher rewards) / light", "mode"};
    QCommandLineOption vpnMode{"vpn-mode",
                               "Choose vpn mode: exit-point / proxy (default) <exit-point> mode: higher rewards, "
                               "provides internet access to users, legal liability for exit traffic <proxy> mode: "
                               "lower rewards, only forwards traffic to other nodes",
                               "mode"};
    QCommandLineOption clearData{"clear-data", "Wipe all data"};
    QCommandLineOption initTarvel{"init-tarvel", "Create first tarvel"};
    QCommandLineOption connectToNode{"connect-to-node", "Connect to existing node by IP", "ip"};
    QCommandLineOption logs{"logs", "Enable file logging"};

    // Has to run before the parser processes the command line, since an option not registered by
    // then is rejected as unknown.
    void addTo(QCommandLineParser& parser) const {
        parser.addOptions({login, password, registration, showPhrase, showHex, importProfile, importPhrase});
        parser.addOptions({dagMode, dfsMode, vpnMode, clearData, initTarvel, connectToNode, logs});
    }
};

// Only "light" in any letter case counts. An omitted option or a misspelt word therefore means
// full mode.
bool isLight(const QString& value) { return value.compare("light", Qt::CaseInsensitive) == 0; }

// The seed lines go to the console only, never into the log file. A full
// profile holds no seed: its backup is the export file.
void printSeedLines(AccountController& accounts) {
    if (!ConsoleCommandProcessor::holdsSeed(accounts)) return;
    ConsoleOutput::print("Mnemonic phrase: " + fmt::format("{}", fmt::join(accounts.seed_phrase(), " ")) + "\n");
    ConsoleOutput::print("Hex (encrypted with login and password): " + accounts.seed_hex() + "\n");
}

// The file-store controller keeps the mode and writes it into the node
// settings.
void setDfsMode(OstrelNode* node, DfsMode mode) {
    // Without a controller there is nobody to pass the mode on, so the setting is then written
    // directly.
    if (node->dfs_controller()) {
        node->dfs_controller()->set_mode(mode);
        return;
    }
    Utils::update_settings([mode](OstrelSettings& settings) { settings.dfs_mode = mode; });
}

const char* modeName(bool light) { return light ? "Light" : "Full"; }


// --- Interactive import ---------------------------------------------------

std::string collapsed(const std::string& text) {
    // Trims the ends and turns each inner run of whitespace into one space: "  one   two " becomes
    // "one two". Pasted seed words thus reach the import with single separators.
    return QString::fromStdString(text).simplified().toStdString();
}

bool interactiveImport(ConsoleInput& input, AccountController& accounts, const std::string& login,
                       const std::string& password) {
    // Asks for the kind of seed, reads it and imports it under the given login and password.
    // Returns true only if the account controller accepted the import; an empty entry or an
    // unknown choice ends it at once, with no second prompt.
    LOG_MESSAGE(LogLevel::Info, "What would you like to import?");
    LOG_MESSAGE(LogLevel::Info, "1. Seed phrase (mnemonic words)");
    LOG_MESSAGE(LogLevel::Info, "2. Hex seed");
    LOG_MESSAGE(LogLevel::Info, "Enter choice (1 or 2): ");
    // When readLine yields no value, the choice becomes an empty string and falls through to the
    // invalid-choice branch.
    const std::string choice = QString::fromStdString(input.readLine().value_or(std::string())).trimmed().toStdString();
    bool imported = false;
    if (choice == "1") {
        LOG_MESSAGE(LogLevel::Info, "Enter seed phrase: ");
        std::string phrase = collapsed(input.readLine().value_or(std::string()));
        if (phrase.empty()) {
            LOG_MESSAGE(LogLevel::Info, "Seed phrase cannot be empty");
            return false;
        }
        // A failed check is only reported here. The phrase still goes to import_phrase, and that
        // call's result decides the outcome.
        if (!AccountController::validate_phrase(phrase)) LOG_MESSAGE(LogLevel::Info, "Incorrect phrase");
        LOG_MESSAGE(LogLevel::Info, "Importing seed phrase...");
        imported = accounts.import_phrase(login, password, phrase);
        // The seed gives access to the wallet, so this copy is overwritten whether or not the
        // import succeeded.
        Cryptography::wipe(phrase);
    } else if (choice == "2") {
        LOG_MESSAGE(LogLevel::Info, "Enter hex seed: ");
        std::string hex = collapsed(input.readLine().value_or(std::string()));
        if (hex.empty()) {
            LOG_MESSAGE(LogLevel::Info, "Hex seed cannot be empty");
            return false;
        }
        LOG_MESSAGE(LogLevel::Info, "Importing hex seed...");
        imported = accounts.import_hex(login, password, hex);
        Cryptography::wipe(hex);
    } else {
        LOG_MESSAGE(LogLevel::Info, "Invalid choice: {}. Please enter 1 or 2.", choice);
        return false;
    }
    if (imported) {
        LOG_MESSAGE(LogLevel::Info, "Import completed successfully");
    } else {
        LOG_MESSAGE(LogLevel::Info, "Import failed");
    }
    return imported;
}

} // namespace

// --- Entry helpers ----------------------------------------------------------

void registerConsoleMetaTypes() {
    // A queued connection keeps copies of its arguments until the receiver's event loop takes
    // them, so Qt must know how to copy each type. Call this before such signals are connected,
    // and add any new argument type here.
    qRegisterMetaType<BigNumber>();
    qRegisterMetaType<QHostAddress>();
    qRegisterMetaType<ActorId>();
    qRegisterMetaType<Actor<KeyPublic>>();
    qRegisterMetaType<Transaction>();
    qRegisterMetaType<Notification>();
    qRegisterMetaType<QList<Notification>>();
    qRegisterMetaType<ActorType>();
    qRegisterMetaType<Network::Protocol>();
    qRegisterMetaType<Network::SocketServiceError>();
    qRegisterMetaType<Responder>();
}

bool wantsGui(int argc, char** argv) {
    // Without arguments the program starts as the graphical application. Otherwise the first
    // argument decides, or the window's own command-line test at the end.
    if (argc < 2) return true;
    const std::string first(argv[1]);
    // A payment link opened on the desktop comes as the first argument.
    const auto linkScheme = [&first](const char* scheme) {
        // Compares without regard to case by lowering the argument only, so the scheme passed in
        // must itself be lower case. "KELT:abc" matches "kelt:", while "kel" is too short and
        // fails. The cast to unsigned char is needed because std::tolower is undefined for
        // negative values.
        const std::string prefix(scheme);
        if (first.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(first[i])) != prefix[i]) return false;
        return true;
    };
    // rfind with position 0 can match at the very start only, which makes it a prefix test.
    return first.rfind("-qmljsdebugger", 0) == 0 || linkScheme("kelt:") || linkScheme("mirelk:") ||
           FirstNodeArgument::isWindowCommandLine(argc, argv);
}

QString startupSubject(int argc, char** argv) {
    // There is a word to name only when something follows the first option.
    if (argc < 3) return {};
    const QString option = QString::fromLocal8Bit(argv[1]);
    const QString word = QString::fromLocal8Bit(argv[2]);
    // The word after "--password" is the password itself.
    static const QRegularExpression passwordOption("^--?password(=.*)?$");
    // Both words are checked, since the password can stand in either. "--password abc" and
    // "--login --password=abc" both give "(hidden)", while "--login bob" gives "bob".
    if (option.contains(passwordOption) || word.contains(passwordOption)) return "(hidden)";
    return word;
}

void qtMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    LogLevel level = LogLevel::Info;
    switch (type) {
    case QtDebugMsg:
    case QtWarningMsg: level = LogLevel::None; break;
    case QtCriticalMsg: level = LogLevel::Critical; break;
    case QtFatalMsg: level = LogLevel::Fatal; break;
    case QtInfoMsg: level = LogLevel::Info; break;
    }
    // Leaves before the text is converted, so messages that no output wants cost little.
    if (!LogsManager::instance().goes_anywhere(level)) return;
    // Each thread keeps its own buffers from one message to the next: no lock is needed for them,
    // and their storage can be reused.
    thread_local Logging::Buffer line;
    thread_local Logging::Buffer console;
    thread_local Logging::Buffer fileLine;
    const std::string text = message.toStdString();
    // Qt leaves the file pointer null when message context is not compiled in, as is usual in
    // release builds. Building a string_view from null would be undefined, hence the fixed name.
    Logging::write_line(level, context.file ? std::string_view(context.file) : std::string_view("FromQt"),
                        static_cast<unsigned>(context.line), text, line, console, fileLine);
}

qint64 consoleAvailableDiskBytes() {
    bool ok = false;
    // Parsing decides, not presence: an unset variable or text such as "10GB" leaves ok false and
    // the volume is measured, while "0" is a valid number and is taken as no free space.
    const qint64 injected = qEnvironmentVariable("MIRELK_AVAILABLE_DISK_BYTES").toLongLong(&ok);
    if (ok) return injected;
    return Utils::available_disk_space();
}

// --- Console start-up -------------------------------------------------------

int runConsoleTarvel(int argc, char** argv) {
    printBanner();
    LOG_MESSAGE(LogLevel::Info, "Mirelk VPN version: {} ({})", kApplicationVersion, "Unknown");
    LOG_MESSAGE(LogLevel::Info, "Ostrel Core version: {}\n", kCoreVersion);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(AppIdentity::kConsoleApplication);
    QCoreApplication::setOrganizationName(AppIdentity::kOrganization);
    QCoreApplication::setApplicationVersion(kApplicationVersion);
    AppIdentity::migrateSettings(AppIdentity::kLegacyConsoleApplication);

    registerConsoleMetaTypes();

    auto parser = std::make_unique<QCommandLineParser>();
    parser->setApplicationDescription(QStringLiteral("Tarvel Console Client\n\n") + NodeOutsideSettings::helpText());
    parser->addHelpOption();
    parser->addVersionOption();
    const ConsoleOptions options;
    options.addTo(*parser);
    // Ends the process itself for --help, --version and unknown options. It therefore stands
    // before the lock, the log file and the wipe, and after the version was set, which --version
    // prints.
    parser->process(app);

    LogsManager& logs = LogsManager::instance();
    // Switched on this early so that log lines written while the data directory is being entered
    // also reach the console.
    if (parser->isSet(options.logs)) logs.set_console_echo(true);

    Utils::data_folder_name("public-data");
    QString applyFailure;
    const bool applied = DataPathConfig::apply(false, QString(), &applyFailure);

    logs.remove_old_logs(7);
    logs.enable_file_output();
    if (parser->isSet(options.logs)) logs.set_console_echo(true);
    LOG_MESSAGE(LogLevel::None, "Mirelk {}, core {}", kApplicationVersion, kCoreVersion);
    // Said before the log file was open (and on the console only with
    // --logs): the user and the file get it now, since the node then runs in
    // the folder it was started from.
    if (!applied) LOG_MESSAGE(LogLevel::Info, "{}", applyFailure.toStdString());

    const QString dataDir = DataPathConfig::dataDir();
    // The lock is per data directory and must be held before the wipe below. A second console
    // started on the same directory with --clear-data leaves here, before it can touch the data of
    // the running one.
    if (!SingleInstanceLock::forConsole().tryLock(dataDir)) {
        ConsoleOutput::print(fmt::format("Mirelk Console already running in directory {}\n", dataDir.toStdString()));
        std::exit(0);
    }

    // The directory is named only if it was really entered. After a failed apply the current
    // folder could be anything, so its path is not passed on.
    DataPathConfig::wipeAtStart(parser->isSet(options.clearData), applied ? dataDir : QString());

    const std::string login = parser->value(options.login).toStdString();
    std::string password = parser->value(options.password).toStdString();
    // This check comes after the wipe step, so a run with --clear-data but no login has already
    // been through it when it returns 1.
    if (login.empty()) {
        LOG_MESSAGE(LogLevel::Info, "Login is not set or empty. Please, use --login <login>");
        return 1;
    }
    if (password.empty()) {
        LOG_MESSAGE(LogLevel::Info, "Password is not set or empty. Please, use --password <password>");
        return 1;
    }

    // The country lookup and the port mapping run as the node starts.
    NodeOutsideSettings::fromStore().apply();

    // The account controller is dereferenced right after start(false), so it must exist by the
    // time that call returns. The graphical application passes true instead and waits for
    // nodeInitialised.
    auto* nodeWrapper = new OstrelNodeWrapper(&app, false, true, kNodePort);
    nodeWrapper->start(false);
    OstrelNode* node = nodeWrapper->node();
    AccountController& accounts = *node->account_controller();

    // Storage modes: the options first, then what the disk allows.
    bool dagLight = isLight(parser->value(options.dagMode));
    bool dfsLight = isLight(parser->value(options.dfsMode));
    node->dag()->set_mode(dagLight ? DagMode::Light : DagMode::Full);
    setDfsMode(node, dfsLight ? DfsMode::Light : DfsMode::Full);
    // Free space can only lower a mode, never raise it. With 20.0 GB the second branch applies:
    // Dfs turns light and Dag keeps the option's mode. With 100 GB neither applies, and
    // "--dag-mode light" stays light.
    const double freeGb = static_cast<double>(consoleAvailableDiskBytes()) / kBytesPerGb;
    if (freeGb < kBothLightBelowGb) {
        LOG_MESSAGE(LogLevel::Info, "Warning: available only {} GB, set Dag and Dfs to light mode", freeGb);
        // The flags are changed along with the node's modes because the summary line below prints
        // the flags.
        dagLight = dfsLight = true;
        node->dag()->set_mode(DagMode::Light);
        setDfsMode(node, DfsMode::Light);
    } else if (freeGb < kDfsLightBelowGb) {
        LOG_MESSAGE(LogLevel::Info, "Warning: available only {} GB, set Dfs to light mode", freeGb);
        dfsLight = true;
        setDfsMode(node, DfsMode::Light);
    }
    LOG_MESSAGE(LogLevel::Info, "Dag Mode: {}. Dfs Mode: {}", modeName(dagLight), modeName(dfsLight));

    ConsoleReports reports;
    reports.connectDag(node);

    // Read before any import or login. It later decides, together with roleStep, whether this run
    // gets a VPN role and connects to the first nodes.
    bool hadProfiles = accounts.count() > 0;
    // Taken now, because the login and profile creation below need the hash after the password has
    // been wiped.
    std::string hash = Utils::calculate_hash(login + password);
    bool roleStep = false;

    // With --init-tarvel the import, the login and the profile creation are all skipped, and only
    // accounts that the node already holds count.
    if (!parser->isSet(options.initTarvel)) {
        if (parser->isSet(options.importProfile)) {
            if (!node->import_profile_file(parser->value(options.importProfile).toStdString(), login, password))
                std::exit(0);
        }
        if (parser->isSet(options.importPhrase)) {
            const auto input = ConsoleInput::standardInput();
            if (!interactiveImport(*input, accounts, login, password)) {
                Cryptography::wipe(password);
                Cryptography::wipe(hash);
                return 1;
            }
        }
        // The imports above were the last users of the plain password; from here on only the hash
        // is needed.
        Cryptography::wipe(password);
        password.clear();
        // Tried in order: log in with the hash, report a wrong login if profile files exist,
        // otherwise create a profile. With --registration a failed login goes straight to
        // creation, even beside existing files.
        if (accounts.count() == 0) {
            if (node->login_by_hash(hash)) {
                LOG_MESSAGE(LogLevel::Info, "Login successfully");
                hadProfiles = true;
            } else if (!parser->isSet(options.registration) && !AccountController::profiles_list().empty()) {
                LOG_MESSAGE(LogLevel::Info, "Error: Incorrect login or password");
                std::exit(-1);
            } else {
                // Only a warning: without any profile files a new profile is created even if
                // --registration was not given.
                if (!parser->isSet(options.registration))
                    LOG_MESSAGE(LogLevel::Info, "Warning: No profile files found. Use --registration to create new profile");
                accounts.create_profile(hash, ActorType::User, std::nullopt);
                printSeedLines(accounts);
                // Marks that a profile was created in this run, so that the role step below also
                // runs for a first start.
                roleStep = true;
            }
        }
    }
    // Covers the --init-tarvel path, which skipped the block above. On the other path the password
    // is already empty and only the hash still has to go.
    Cryptography::wipe(password);
    Cryptography::wipe(hash);

    // Stays empty when there is no profile. The connector then keeps the role it was constructed
    // with.
    std::optional<VPNPermission> vpnRole;
    if (roleStep || hadProfiles) {
        VPNPermission permission = parser->value(options.vpnMode) == "proxy" ? VPNPermission::PROXY
                                                                             : VPNPermission::PROXY_SERVER;
        const QString address = node->network_manager()->local_server_ip();
        // Relaying for others needs an address they can reach, so without a public one the role
        // falls back to CLIENT, whatever --vpn-mode asked for.
        if (!Utils::is_public_ip(address)) {
            LOG_MESSAGE(LogLevel::Info, "Warning: Private IP {} detected, VPN {} disabled (requires public IP)",
                        address.toStdString(), permission == VPNPermission::PROXY_SERVER ? "server" : "proxy");
            permission = VPNPermission::CLIENT;
        }
        vpnRole = permission;
        LOG_MESSAGE(LogLevel::None, "[VPN] Set to {}", permission);
        // Stored before reconnect_first_nodes runs further down, so that the reconnect can use the
        // address given.
        if (parser->isSet(options.connectToNode))
            node->network_manager()->set_first_node(parser->value(options.connectToNode).toStdString());
        // Either option prints both the phrase and the hex line, and neither does if the account
        // holds no seed.
        if (parser->isSet(options.showPhrase) || parser->isSet(options.showHex)) printSeedLines(accounts);
    }

    // The connector starts with the node's role already given, so a chain an
    // earlier run saved is restored in that role (its recovery runs as soon
    // as Init is done).
    auto* vpnConnector = new VPNConnectorManager(node);
    if (vpnRole) vpnConnector->setVpnPermission(*vpnRole);
    VPNConnectorManagerWrapper vpnWrapper(vpnConnector, nullptr);
    // A QPointer turns null when its object is deleted. The node may run the destroy callback
    // after the connector has gone, and the check inside then skips the call.
    QPointer<VPNConnectorManager> connector(vpnWrapper.manager());
    node->set_destroy_callback([connector] {
        if (connector) connector->clearAddressSeenByPeers();
    });
    // Connects only when there is a profile to run under, and only after the connector and the
    // destroy callback are in place.
    if (roleStep || hadProfiles) node->network_manager()->reconnect_first_nodes();

    reports.connectNetworkAndTransactions(node);

    std::unique_ptr<ConsoleCommandProcessor> processor;
    // The handler holds the local processor by reference, so it may be called only while this
    // function is still running. The processor itself is made on the first line typed.
    SimpleConsole::instance([node, &processor](const std::string& line) {
        if (!processor) processor = std::make_unique<ConsoleCommandProcessor>(node);
        processor->execute(line);
    });

    const int code = QCoreApplication::exec();
    // The processor was given the node, so it goes first, before the connector wrapper and the
    // application are torn down.
    processor.reset();
    return code;
}
