/*
 * Turns one typed line into one action on the node and reports the outcome as text. execute()
 * collapses the whitespace, picks a handler by exact match or by prefix, and gives a handler that
 * takes arguments the whole simplified line, from which arguments() cuts the command words.
 * Handlers reach accounts, DAG, file store and network through the node's accessors and return
 * nothing, so a refusal is visible only in what they print. The file commands share fileOwner(),
 * and the two seed exports share holdsSeed() and answer through ConsoleOutput.
 */
#include "SRC/consolecommandprocessor.h"

#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include <QCoreApplication>
#include <fmt/ranges.h>
#include <QDateTime>
#include <QFile>

#include "SRC/console/console_output.h"
#include "chain/actor_id.h"
#include "chain/chain_ids.h"
#include "chain/dag.h"
#include "dfs/dfs_controller.h"
#include "managers/account_controller.h"
#include "managers/ostrel_node.h"
#include "network/network_manager.h"
#include "utils/bignumber_float.h"
#include "utils/encoding.h"
#include "utils/logs_manager.h"

namespace {

// Said where a command needs a subsystem this build does not have yet.
constexpr const char* kNoFileStore = "The file store is not available in this build";

std::string utf8(const QString& text) { return text.toStdString(); }

// At most four decimals, cut rather than rounded.
std::string amountText(const BigNumberFloat& amount) {
    // The limit point + 5 covers the integer part, the dot and four digits. For "12.345678" the
    // dot is at 2 and the size is 9, so the text is cut to 7 characters, "12.3456"; "12.3456"
    // itself has exactly 7 and stays as it is. Text without a dot is returned whole.
    std::string text = amount.to_string(NumeralBase::Decimal);
    const auto point = text.find('.');
    if (point != std::string::npos && text.size() > point + 5) text.resize(point + 5);
    return text;
}

} // namespace

ConsoleCommandProcessor::ConsoleCommandProcessor(OstrelNode* node, QObject* parent) : QObject(parent), m_node(node) {}

void ConsoleCommandProcessor::execute(const std::string& line) {
    // simplified() trims the ends and turns each inner run of whitespace into one space, so "
    // wallet   list " still equals "wallet list" below. It also means that a run of spaces inside
    // an argument does not survive.
    const QString simplified = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).simplified();

    if (simplified == "wallet list") return walletList();
    if (simplified == "section count") return sectionCount();
    if (simplified == "dfs count size") return dfsCountSize();
    if (simplified == "help") return help();
    // From here on most commands carry arguments, so they match by prefix and the handler receives
    // the full line. A new command must not start with the text of one tested before it, or the
    // earlier test takes the line.
    if (simplified.startsWith("dfs add")) return dfsAdd(simplified);
    if (simplified.startsWith("dfs remove")) return dfsRemove(simplified);
    if (simplified.startsWith("wallet transfer")) return walletTransfer(simplified);
    if (simplified.startsWith("wallet add")) return walletAdd(simplified);
    if (simplified.startsWith("wallet rename")) return walletRename(simplified);
    if (simplified.startsWith("export file")) return exportFile(simplified);
    // The two seed exports take no arguments; words typed after them are ignored.
    if (simplified.startsWith("export phrase")) return exportPhrase();
    if (simplified.startsWith("export hex")) return exportHex();
    if (simplified == "quit" || simplified == "exit") {
        // quit() only asks the event loop to end, so control comes back here and the return keeps
        // the line from being reported as incorrect.
        QCoreApplication::quit();
        return;
    }
    LOG_MESSAGE(LogLevel::Info, "Incorrect command: \"{}\"", utf8(simplified));
}

// Cuts the command text off the front and splits the rest at spaces. The list comes back only when
// it has exactly `expected` words; otherwise the reason is logged and an empty list is returned,
// so callers need to test only isEmpty(). This works as long as `expected` is above zero. "wallet
// transfer a b" with 3 expected gives two words, hence the message and an empty list. There is no
// quoting: a path with a space in it counts as two words.
QStringList ConsoleCommandProcessor::arguments(const QString& line, const QString& command, int expected) const {
    const QStringList words = line.mid(command.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() == expected) return words;
    if (words.isEmpty()) {
        LOG_MESSAGE(LogLevel::Info, "Arguments were not provided");
    } else {
        LOG_MESSAGE(LogLevel::Info, "<{}> expects {} argument(s). {} were provided", utf8(command), expected,
                    words.size());
    }
    return {};
}

// Profile kind 1 is the one treated as holding a seed, the same test exportFile() uses to choose
// the form of its output. Any other kind is pointed to the export file.
bool ConsoleCommandProcessor::holdsSeed(const AccountController& accounts) {
    if (accounts.profile_kind() == 1) return true;
    LOG_MESSAGE(LogLevel::Info, "Please, use export file <file>");
    return false;
}

// Logs the reason itself, so a caller just returns on false. The node and its account controller
// must exist: neither is checked here.
bool ConsoleCommandProcessor::hasProfile() const {
    if (m_node->account_controller()->has_current_profile()) return true;
    LOG_MESSAGE(LogLevel::Info, "No profile is logged in: start the node with --login and --password");
    return false;
}

std::string ConsoleCommandProcessor::dfsErrorText(std::int64_t code) {
    // The position in the table is the error code, so entries may not be reordered and a new
    // code's text belongs at its own index. The size is written out: with fewer texts than 19 the
    // remaining entries would be null pointers.
    static constexpr std::array<const char*, 19> kTexts = {
        "Unknown error occurred.",
        "The specified file or directory does not exist.",
        "The specified path is not a file.",
        "The file is not readable.",
        "The storage is full.",
        "The file already exists.",
        "There was an error with the directory.",
        "The directory value does not exist.",
        "Duplicate directory entry detected.",
        "Failed to create the collection.",
        "The provided name is invalid.",
        "The provided template is invalid.",
        "The file is not writable.",
        "The wrong template was provided.",
        "The security data is incorrect.",
        "The encryption is incorrect.",
        "No owner actor was provided.",
        "No author actor was provided.",
        "The file exceeds the maximum allowed size.",
    };
    // The unsigned cast lets one comparison cover both ends: -1 becomes 18446744073709551615,
    // which is not below 19, and so falls into the unrecognised case.
    const auto index = static_cast<std::uint64_t>(code);
    return index < kTexts.size() ? kTexts[index] : "Unrecognized error code.";
}

// Both separators count on every platform: "C:\docs/a.txt" gives "a.txt". A path without a
// separator is returned unchanged, and one that ends in a separator gives an empty name.
std::string ConsoleCommandProcessor::fileNameOf(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ConsoleCommandProcessor::walletList() {
    if (!hasProfile()) return;
    AccountController* accounts = m_node->account_controller();
    const std::vector<ActorId> ids = accounts->actor_ids();
    const BalanceMap balances = m_node->dag()->calculate_balances(ids, std::nullopt);
    // With no balances at all the wallets are still listed, each with a literal 0. Otherwise the
    // lines come from the entries of the map, not from the list of ids.
    if (balances.empty()) {
        for (const ActorId& id : ids) LOG_MESSAGE(LogLevel::Info, "{} 0 KELT", id.text());
        return;
    }
    for (const auto& [key, amount] : balances) LOG_MESSAGE(LogLevel::Info, "{} {} KELT", key.first.text(), amountText(amount));
}

void ConsoleCommandProcessor::sectionCount() {
    LOG_MESSAGE(LogLevel::Info, "Sections count: {}", m_node->dag()->current_section().to_string(NumeralBase::Decimal));
}

void ConsoleCommandProcessor::dfsCountSize() {
    // A missing node and a missing file store are treated alike, and both are answered with the
    // same sentence.
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    if (!dfs) {
        LOG_MESSAGE(LogLevel::Info, "{}", kNoFileStore);
        return;
    }
    LOG_MESSAGE(LogLevel::Info, "Total dfs size: {}", dfs->total_size());
}

void ConsoleCommandProcessor::help() {
    // The size has to match the number of lines: std::array fills missing entries with null
    // pointers, and the loop below would pass those to the log.
    static constexpr std::array<const char*, 12> kLines = {
        "Available commands:",
        "  wallet list                          : List of available wallets",
        "  section count                        : Show the number of sections",
        "  dfs count size                       : Show the total Dfs size",
        "  dfs add <file_path>                  : Add a file to the Dfs",
        "  dfs remove <file_id>                 : Remove a file from the Dfs",
        "  wallet transfer <from> <to> <amount> : Transfer funds between wallets",
        "  export file <folder>                 : Export profile",
        "  export phrase                        : Export mnemonic phrase",
        "  export hex                           : Export hex",
        "  exit quit                            : Exit the application",
        "  help                                 : Show this help message",
    };
    for (const char* line : kLines) LOG_MESSAGE(LogLevel::Info, "{}", line);
}

// Each link of the chain may be missing: the node, the account controller, a logged-in profile,
// its main actor. Any gap gives nullopt, so callers need a single test before they use the id.
std::optional<ActorId> ConsoleCommandProcessor::fileOwner() const {
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    if (!accounts || !accounts->has_current_profile()) return std::nullopt;
    const auto main = accounts->current_profile().main();
    if (!main) return std::nullopt;
    return main->get().id_;
}

void ConsoleCommandProcessor::dfsAdd(const QString& line) {
    const QStringList args = arguments(line, "dfs add", 1);
    if (args.isEmpty()) return;
    const std::string path = utf8(args.front());
    const std::string name = fileNameOf(path);
    LOG_MESSAGE(LogLevel::Info, "File path: {}", path);
    LOG_MESSAGE(LogLevel::Info, "File name: {}", name);
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    AccountController* accounts = m_node ? m_node->account_controller() : nullptr;
    // Tested before fileOwner() so that the two failures stay apart: a missing store, controller
    // or profile gets this sentence, while a profile without a main actor gets the NoOwnerActor
    // text below.
    if (!dfs || !accounts || !accounts->has_current_profile()) {
        LOG_MESSAGE(LogLevel::Info, "Failed to add file: {}, error: {}", name, kNoFileStore);
        return;
    }
    const auto found = fileOwner();
    if (!found) {
        LOG_MESSAGE(LogLevel::Info, "Failed to add file: {}, error: {}", name,
                    dfsErrorText(static_cast<std::int64_t>(Dfs::DfsError::NoOwnerActor)));
        return;
    }
    const ActorId owner = *found;
    // The protection mode is passed twice, as this variant and as the enum number in the call, and
    // both say Self. The variant is a local handed over by address, so it has to live until
    // load_file() returns.
    const Dfs::DataSecurityVariant security = Dfs::DataSecuritySelf{owner};
    // The full path says what to read, while only its last component is given as the file's name.
    // The same actor fills both leading id parameters, which is what lets dfsRemove() look the
    // file up under fileOwner().
    const auto row = dfs->load_file(owner, owner, std::filesystem::path(path), "", name,
                                    static_cast<int>(Dfs::DataSecurity::Self), &security);
    if (row)
        LOG_MESSAGE(LogLevel::Info, "File: {} added successfully", name);
    else
        LOG_MESSAGE(LogLevel::Info, "Failed to add file: {}, error: {}", name,
                    dfsErrorText(static_cast<std::int64_t>(row.error())));
}

void ConsoleCommandProcessor::dfsRemove(const QString& line) {
    const QStringList args = arguments(line, "dfs remove", 1);
    if (args.isEmpty()) return;
    const std::string file_id = utf8(args.front());
    DfsController* dfs = m_node ? m_node->dfs_controller() : nullptr;
    const auto owner = fileOwner();
    // The order of the operands matters: the store pointer and the owner are tested before either
    // is dereferenced. A missing store, a missing owner and a refused removal all end in the same
    // failure line.
    const bool removed = dfs && owner && dfs->remove_file(*owner, file_id);
    if (removed)
        LOG_MESSAGE(LogLevel::Info, "File: {} deleted successfully", file_id);
    else
        LOG_MESSAGE(LogLevel::Info, "Failed to remove file: {}", file_id);
}

// Works in stages, each of which ends the command on failure: parse the ids, check the amount, let
// the node create the transaction, find the wallet of its sender, then send. Nothing leaves the
// node before send_transaction().
void ConsoleCommandProcessor::walletTransfer(const QString& line) {
    const QStringList args = arguments(line, "wallet transfer", 3);
    if (args.isEmpty()) return;
    const auto sender = ActorId::from_string(utf8(args[0]));
    const auto receiver = ActorId::from_string(utf8(args[1]));
    if (!sender || !receiver) {
        // Only one id is named: when both are malformed, it is the sender's.
        LOG_MESSAGE(LogLevel::Info, "Incorrect wallet id: {}", utf8(!sender ? args[0] : args[1]));
        LOG_MESSAGE(LogLevel::Info, "Can not create transaction");
        return;
    }
    const BigNumberFloat amount(utf8(args[2]), NumeralBase::Hexadecimal);
    // Zero and negative amounts stop here, before a transaction is created.
    if (!(amount > 0)) {
        LOG_MESSAGE(LogLevel::Info, "Can not create transaction");
        return;
    }
    const auto transaction = m_node->create_transaction(*sender, *receiver, amount, ActorId(std::string(chain::kNativeCoinTokenId)));
    NetworkManager* network = m_node->network_manager();
    // Without a network manager the transfer is given up even though the transaction was created.
    // The error is read only when the transaction failed, since only then does it hold one.
    if (!transaction || !network) {
        if (!transaction) LOG_MESSAGE(LogLevel::None, "[Console] Transfer refused: {}", transaction.error());
        LOG_MESSAGE(LogLevel::Info, "Can not create transaction");
        return;
    }
    // The node's creation only signs: the DAG gives the transfer its section
    // and previous hashes, keeps it as sent (so that the network's verdict
    // reaches the wallet) and broadcasts it as a DagTransaction.
    const auto wallet = m_node->account_controller()->current_profile().find_actor(transaction->sender());
    // A sender that is not among the current profile's actors is turned into a NoSender error of
    // the same result type, so the single check below handles it together with a refused send.
    const auto sent = wallet ? m_node->send_transaction(*transaction, wallet->get())
                             : Utils::expected<Transaction, TransactionError>(Utils::unexpected(TransactionError::NoSender));
    if (!sent) {
        LOG_MESSAGE(LogLevel::None, "[Console] Transfer not sent: {}", sent.error());
        LOG_MESSAGE(LogLevel::Info, "Can not create transaction");
        return;
    }
    LOG_MESSAGE(LogLevel::Info, "Transaction sent");
}

void ConsoleCommandProcessor::walletAdd(const QString& line) {
    if (!hasProfile()) return;
    AccountController* accounts = m_node->account_controller();
    const ActorId profile = accounts->system_actor().id_;
    // The bare command creates a wallet with an empty name. Anything longer has to give exactly
    // one word as the name: "wallet add my savings" has two and creates nothing.
    if (line == "wallet add") {
        const Actor<KeyPrivate> wallet = accounts->create_wallet(profile, std::string());
        LOG_MESSAGE(LogLevel::Info, "Wallet created successfully.\nAddress: {}", wallet.id_.text());
        return;
    }
    const QStringList args = arguments(line, "wallet add", 1);
    if (args.isEmpty()) {
        LOG_MESSAGE(LogLevel::Info, "Wallet was not created");
        return;
    }
    const std::string name = utf8(args.front());
    const Actor<KeyPrivate> wallet = accounts->create_wallet(profile, name);
    LOG_MESSAGE(LogLevel::Info, "Wallet created successfully.\nAddress: {}\nName: {}", wallet.id_.text(), name);
}

void ConsoleCommandProcessor::walletRename(const QString& line) {
    const QStringList args = arguments(line, "wallet rename", 2);
    // The argument count comes first, so a badly typed command is answered with its usage even
    // when no profile is logged in.
    if (args.isEmpty() || !hasProfile()) return;
    const auto wallet = ActorId::from_string(utf8(args[0]));
    if (!wallet) {
        LOG_MESSAGE(LogLevel::Info, "Incorrect wallet id: {}", utf8(args[0]));
        return;
    }
    if (m_node->account_controller()->rename_wallet(ActorId(), *wallet, utf8(args[1])))
        LOG_MESSAGE(LogLevel::Info, "Wallet renamed successfully");
}

void ConsoleCommandProcessor::exportFile(const QString& line) {
    const QStringList args = arguments(line, "export file", 1);
    if (args.isEmpty()) {
        LOG_MESSAGE(LogLevel::Info, "Need folder");
        return;
    }
    // The export is fetched before the target file is touched, so a failure here leaves nothing on
    // disk.
    const auto data = m_node->export_profile();
    if (!data) {
        LOG_MESSAGE(LogLevel::Info, "Can't export profile, error: {}", data.error());
        return;
    }
    // The export file is text: a seed profile's export already is (the seed
    // file's own text), a full profile's sealed record is written as
    // base64url, the form the import reads.
    const std::string content =
        m_node->account_controller()->profile_kind() == 1 ? *data : Utils::to_base64url(*data);
    // The time stamp goes down to the second, so exports made at different seconds get different
    // names; a second export within the same second opens the same file and truncates it.
    const QString fileName = QString("Mirelk_%1.profile").arg(QDateTime::currentDateTime().toString("yyyy_MM_dd_hh_mm_ss"));
    const QString path = args.front() + "/" + fileName;
    QFile file(path);
    // Created for its owner only: the file is an offline password-guessing
    // target. An existing file is narrowed too before it is written.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The permissions given to open() apply only to a file it creates, so setPermissions() is what
    // covers one that already existed. If either step fails, the command ends before any profile
    // data is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !file.setPermissions(ownerOnly)) {
        LOG_MESSAGE(LogLevel::Info, "Can't open {}", utf8(path));
        return;
    }
    file.write(content.data(), static_cast<qint64>(content.size()));
    file.close();
    LOG_MESSAGE(LogLevel::Info, "Exported profile to file {}", utf8(fileName));
}

void ConsoleCommandProcessor::exportPhrase() {
    AccountController* accounts = m_node->account_controller();
    if (!holdsSeed(*accounts)) return;
    // Printed through ConsoleOutput rather than LOG_MESSAGE, unlike the other answers; keep it so
    // when changing this line, because the phrase is a secret. The words are joined by single
    // spaces.
    ConsoleOutput::infoLine("Mnemonic phrase: " + fmt::format("{}", fmt::join(accounts->seed_phrase(), " ")));
}

void ConsoleCommandProcessor::exportHex() {
    AccountController* accounts = m_node->account_controller();
    if (!holdsSeed(*accounts)) return;
    // Takes the same route as the phrase, past LOG_MESSAGE.
    ConsoleOutput::infoLine("Hex (encrypted with login and password): " + accounts->seed_hex());
}
